#include "hdrpreviewlabel.h"

#include "hdrcursor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "MP_settings.h"

_QPreviewLabel::_QPreviewLabel(QWidget* parent) : QLabel(parent), m_pParentWidget(parent)
{
    m_pMagnifier = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    m_pMagnifier->setFixedSize(105, 105);
    m_pMagnifier->hide();
    setMouseTracking(true);
}

_QPreviewLabel::~_QPreviewLabel()
{
    delete m_pMagnifier;
}

QPoint _QPreviewLabel::ToPixmapPosition(QPointF p) const
{
    const QPixmap pm = pixmap();
    if (pm.isNull() || width() <= 0)
        return QPoint(0, 0);
    const float s = static_cast<float>(pm.width()) / static_cast<float>(width());
    return QPoint(static_cast<int>(static_cast<float>(p.x()) * s), static_cast<int>(static_cast<float>(p.y()) * s));
}

void _QPreviewLabel::paintEvent(QPaintEvent*)
{
    const QPixmap pm = pixmap();
    if (pm.isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, MP_UI_GetDisplayQualityMode() == 1);
    painter.drawPixmap(QRect(0, 0, width(), height()), pm);
    paintNavigator(painter);
}

void _QPreviewLabel::paintNavigator(QPainter& painter)
{
    const auto* area = qobject_cast<_QScrollArea*>(m_pParentWidget);
    const QPixmap pm = pixmap();
    const int PW = m_pParentWidget->width(), PH = m_pParentWidget->height();
    const int LW = width(), LH = height();
    const bool dragging = area && area->m_bPressed && (LW > PW || LH > PH) &&
                          (m_bNavigatorVisible || area->m_bLeftPress || area->m_iDragDistance2 > 24);
    if (!dragging) {
        m_bNavigatorVisible = false;
        return;
    }
    m_bNavigatorVisible = true;
    const int pw = pm.width(), ph = pm.height();
    int tw = std::clamp(static_cast<int>(PW * 0.3), 0, pw);
    int th = std::clamp(static_cast<int>(PH * 0.3), 0, ph);
    if (tw <= 0 || th <= 0 || tw > pw || th > ph) {
        tw = pw;
        th = ph;
    } else if (static_cast<float>(tw) / th >= static_cast<float>(pw) / ph) {
        tw = static_cast<int>(static_cast<float>(pw) * th / ph);
    } else {
        th = static_cast<int>(static_cast<float>(ph) * tw / pw);
    }
    const QPoint p = mapFromParent(QPoint(25, PH - th - 25));
    const int tx = p.x() < 0 ? 25 : p.x();
    const int ty = p.y() <= LH - th - 22 ? p.y() : LH - th - 25;

    QPen pen(Qt::gray);
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(pen);
    painter.drawRect(QRect(QPoint(tx - 6, ty - 6), QPoint(tx + tw + 4, ty + th + 4)));
    pen.setColor(Qt::darkGray);
    painter.setPen(pen);
    const QRect inner(QPoint(tx - 5, ty - 5), QPoint(tx + tw + 4, ty + th + 4));
    painter.drawRect(inner);
    painter.fillRect(inner, QColor(QRgb(MP_UI_GetBackgroundColor())).darker(300));

    const QPixmap thumb = pm.scaled(2 * tw, 2 * th, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .scaled(tw, th, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QRect(tx, ty, tw, th), thumb);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(QRect(QPoint(tx, ty), QPoint(tx + tw - 1, ty + th - 1)), QColor(0, 0, 0, 128));

    QPoint a = mapFromParent(QPoint(0, 0));
    a = QPoint(std::max(0, a.x()), std::max(0, a.y()));
    QPoint b = mapFromParent(QPoint(PW, PH));
    b = QPoint(std::min(LW, b.x()), std::min(LH, b.y()));
    const int left = static_cast<int>(static_cast<float>(a.x()) / LW * tw);
    const int top = static_cast<int>(static_cast<float>(a.y()) / LH * th);
    const int right = static_cast<int>(static_cast<float>(tw) * b.x() / LW);
    const int bottom = static_cast<int>(static_cast<float>(th) * b.y() / LH);
    QPen frame(QColor(224, 224, 255));
    frame.setWidth(2);
    painter.setPen(frame);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRect part(left, top, right - left, bottom - top);
    painter.drawPixmap(part.translated(tx, ty), thumb, part);
    painter.drawRect(QRect(QPoint(tx + left, ty + top), QPoint(tx + right - 1, ty + bottom - 1)));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void _QPreviewLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPixmap pm = pixmap();
    if (!pm.isNull()) {
        const QPoint p = ToPixmapPosition(event->position());
        const QRgb rgb = pm.copy(p.x(), p.y(), 1, 1).toImage().pixel(0, 0);
        emit moveSignal(p, rgb);
    }
    // Colour picking from the picture belongs to the position picker, which
    // this build does not have: the magnifier stays hidden.
    m_pMagnifier->hide();
    QLabel::mouseMoveEvent(event);
}

void _QPreviewLabel::wheelEvent(QWheelEvent* event)
{
    // Not passed on: the wheel zooms and never scrolls the view.
    emit wheelZoom(event->angleDelta().y(), ToPixmapPosition(event->position()));
    event->accept();
}

void _QPreviewLabel::enterEvent(QEnterEvent* event)
{
    m_bMouseInside = true;
    m_pMagnifier->hide();
    QLabel::enterEvent(event);
}

void _QPreviewLabel::leaveEvent(QEvent* event)
{
    m_bMouseInside = false;
    emit leaveSignal();
    m_pMagnifier->hide();
    QLabel::leaveEvent(event);
}

_QScrollArea::_QScrollArea(QWidget* parent) : QScrollArea(parent) {}

void _QScrollArea::mousePressEvent(QMouseEvent* event)
{
    setCursor(HDRCursor::ClosedHand);
    m_ptPress = event->position().toPoint();
    m_iDragDistance2 = 0;
    m_bLeftPress = event->button() == Qt::LeftButton;
    m_uiScrollStartX = static_cast<quint32>(horizontalScrollBar()->value());
    m_uiScrollStartY = static_cast<quint32>(verticalScrollBar()->value());
    if (!m_bPressed) {
        m_bPressed = true;
        if (widget())
            widget()->update();
    }
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(true);
    QScrollArea::mousePressEvent(event);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    // A picking tool that holds an override cursor owns the mouse.
    if (!QApplication::overrideCursor()) {
        const QPoint p = event->position().toPoint();
        const int dx = m_ptPress.x() - p.x();
        const int dy = m_ptPress.y() - p.y();
        m_iDragDistance2 = dx * dx + dy * dy;
        emit cursorDrag(dx, dy, m_uiScrollStartX, m_uiScrollStartY);
    }
    QScrollArea::mouseMoveEvent(event);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    setCursor(HDRCursor::OpenHand);
    if (m_bPressed) {
        m_bPressed = false;
        if (widget())
            widget()->update();
    }
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(false);
    QScrollArea::mouseReleaseEvent(event);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void _QScrollArea::resizeEvent(QResizeEvent* event)
{
    emit sizeUpdated();
    QScrollArea::resizeEvent(event);
}
