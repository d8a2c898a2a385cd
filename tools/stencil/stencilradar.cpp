/*
 * Draws the whole picture into the widget with a marker for the canvas's view, and turns mouse
 * input into signals. CalcParam fits the picture inside the border and keeps the result in
 * rectangles that painting and mouse mapping share; they are empty until it has run with a
 * picture. Positions leave as fractions of the picture's width and height, and the painter's zoom
 * rectangle is read as such fractions.
 */
#include "stencilradar.h"

#include "GUI_Helper.h"
#include "Helper_Math.h"
#include "stencilpainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

CStencilPainterRadarLabel::CStencilPainterRadarLabel(CStencilPainter* painter)
    : GUI::CBaseLabel(painter)
    , m_pPainter(painter)
{
    setAttribute(Qt::WA_MouseTracking);
    Reset();
}

void CStencilPainterRadarLabel::Reset()
{
    m_bMousePressed = false;
    m_rContents = m_rImage = m_rImageAera = QRectF();
}

void CStencilPainterRadarLabel::Update()
{
    CalcParam();
    update();
}

void CStencilPainterRadarLabel::CalcParam()
{
    // Cleared first, so an early return leaves empty rectangles, which paintEvent and both
    // mappings test for.
    m_rContents = m_rImage = m_rImageAera = QRectF();
    const QRect c = contentsRect();
    const Helper::SImageMetric& m = m_pPainter->PictureMetric();
    if (c.width() < 0 || c.height() < 0 || !m.pData || m.size.width() <= 0 || m.size.height() <= 0)
        return;
    m_rContents = QRectF(c);
    m_rImage = QRectF(0, 0, m.size.width(), m.size.height());
    const QSizeF size = Helper::MathAdjustAspect(
        QSizeF(c.width() - 2.0 * fBORDER, c.height() - 2.0 * fBORDER), m_rImage.size());
    // Centres the fitted picture: in contents 200 wide, a fitted width of 160 starts at 20.
    m_rImageAera = QRectF(std::max(c.width() - size.width(), 0.0) / 2.0,
                          std::max(c.height() - size.height(), 0.0) / 2.0, size.width(), size.height());
}

QPointF CStencilPainterRadarLabel::MapToImageAera(const QPointF& p) const
{
    const QRectF& a = m_rImageAera;
    if (a.isEmpty())
        return QPointF();
    return QPointF(a.x() + a.width() * p.x(), a.y() + a.height() * p.y());
}

QRectF CStencilPainterRadarLabel::MapToImageAera(const QRectF& r) const
{
    return QRectF(MapToImageAera(r.topLeft()), MapToImageAera(r.bottomRight()));
}

QPointF CStencilPainterRadarLabel::GetImagePosRel(const QPoint& q) const
{
    const QRectF& a = m_rImageAera;
    if (a.isEmpty())
        return QPointF(-1.0, -1.0);
    const QPointF r = MousePosToRel(q);
    // The area is centred, so the widget runs from -a.x() to a.width() + a.x() as seen from the
    // picture's left edge. With x 20 and width 160, a relative 0.5 gives 80 / 160 = 0.5, and a
    // relative 0 gives -20 / 160 = -0.125: positions in the margin are not clamped.
    const float x = Helper::MathLerp(static_cast<float>(-a.x()), static_cast<float>(a.width() + a.x()),
                                     static_cast<float>(r.x()))
                  / static_cast<float>(a.width());
    const float y = Helper::MathLerp(static_cast<float>(-a.y()), static_cast<float>(a.height() + a.y()),
                                     static_cast<float>(r.y()))
                  / static_cast<float>(a.height());
    return QPointF(x, y);
}

void CStencilPainterRadarLabel::mousePressEvent(QMouseEvent* event)
{
    m_bMousePressed = true;
    emit SigSetZoomCenter(GetImagePosRel(event->position().toPoint()));
    QLabel::mousePressEvent(event);
}

void CStencilPainterRadarLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking also delivers moves without a button, so the flag set by a press is what
    // makes a move a drag.
    if (m_bMousePressed)
        emit SigSetZoomCenter(GetImagePosRel(event->position().toPoint()));
    QLabel::mouseMoveEvent(event);
}

void CStencilPainterRadarLabel::mouseReleaseEvent(QMouseEvent* event)
{
    m_bMousePressed = false;
    QLabel::mouseReleaseEvent(event);
}

void CStencilPainterRadarLabel::wheelEvent(QWheelEvent* event)
{
    emit SigWheel(event->angleDelta().y(), event->position().toPoint());
    QWidget::wheelEvent(event);
}

void CStencilPainterRadarLabel::paintEvent(QPaintEvent*)
{
    const QPixmap* pixmap = m_pPainter->GetPixmap(1);
    if (!GUI::IsPixmapValid(pixmap) || m_rImage.isEmpty() || m_rImageAera.isEmpty())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(m_rContents, BackgroundColor());
    painter.drawPixmap(m_rImageAera, *pixmap, m_rImage);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    const QRectF r = MapToImageAera(m_pPainter->GetZoomRect());
    // A one-pixel outline covers one pixel more than its rectangle. A view 6 pixels wide and high
    // gives 5 and still gets the frame; a smaller one gets the cross at its centre.
    const double w = r.width() - 1.0;
    const double h = r.height() - 1.0;
    // A deep zoom still shows where the view is.
    if (w >= fZOOM_RECT_MIN_SIZE && h >= fZOOM_RECT_MIN_SIZE)
        painter.drawRect(QRectF(r.x(), r.y(), w, h));
    else
        GUI::DrawCross(painter, QPointF(r.x() + w / 2.0, r.y() + h / 2.0), fCROSS_SIZE);
}
