/*
 * Draws a small copy of the source picture and translates between widget pixels and relative
 * picture positions. Update with bit 0x02 set renders the source into the label's pixmap; painting
 * then places that pixmap, centred, in m_rectImage and marks the zoom area on it. Mouse input is
 * mapped through the same rectangle and leaves as signals, so it depends on a paint having
 * computed the rectangle first. The zoom area itself comes in from outside as relative values.
 */
#include "SePa_Radar.h"

#include "enginelock.h"
#include "selectivepainter.h"

#include "GUI_Helper.h"
#include "Helper_ImageBuffer.h"
#include "Helper_Math.h"

#include "MP_convert.h"
#include "MP_zoom.h"

#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

CSePa_Radar::CSePa_Radar(CSelectivePainter* painter) : GUI::iCBaseLabel(painter), m_pSelectivePainter(painter)
{
    // With tracking on, move events arrive without a pressed button too, which is why m_bMouseHeld
    // has to gate the dragging.
    setMouseTracking(true);
    iSetBorderSize(3);
    Reset();
}

void CSePa_Radar::Reset()
{
    m_bMouseHeld = false;
    m_rectImage = QRect();
    m_rectfZoomArea = Helper::CRectF(0, 0, 1, 1);
}

void CSePa_Radar::Exit()
{
    setPixmap(QPixmap());
}

void CSePa_Radar::Init()
{
    Exit();
    Reset();
}

void CSePa_Radar::Update(quint32 flags)
{
    // Other bits cause a plain repaint of the existing pixmap; bit 0x02 is needed when the source
    // picture changed. A std::exception while rendering goes to the painter, and the repaint still
    // takes place.
    if (flags & 0x02) {
        try {
            UpdateImage();
        } catch (const std::exception& e) {
            m_pSelectivePainter->ProcessException(e, false);
        }
    }
    update();
}

void CSePa_Radar::UpdateImage()
{
    const Helper::SImageMetric s = m_pSelectivePainter->GetSourceImage();
    const QRect C = iContentsRect();
    if (!s.IsValid() || C.isEmpty())
        return;
    QSize T = Helper::MathAdjustAspect(C.size(), QSize(s.size));
    // A very long, thin picture: one pixel on its short side.
    T = QSize(std::max(1, T.width()), std::max(1, T.height()));
    Helper::CRGB48Buffer rgb;
    rgb.tCreate(T);
    QImage image(T, QImage::Format_ARGB32);
    {
        // Both engine calls run under one hold of the engine lock; the pixmap is built after its
        // release to keep the lock short.
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        MP_MT_zoomPreviewPicture(s.pData, rgb.GetData(), float(T.width()), float(T.height()), float(T.width()),
                                 float(s.size.width()), float(s.size.height()), 0.0f, 0.0f, float(s.size.width()),
                                 float(s.size.height()));
        // Writes straight into the image memory. This fits because ARGB32 uses four bytes per
        // pixel, so QImage adds no padding at the end of a row.
        MP_UI_ConvertRGB48toARGB8888(T.width(), T.height(), rgb.GetData(), reinterpret_cast<unsigned*>(image.bits()));
    }
    setPixmap(QPixmap::fromImage(image));
}

void CSePa_Radar::CalcParam()
{
    m_rectImage = QRect();
    const QRect C = iSafeContentsRect();
    const QPixmap pm = pixmap();
    if (C.isEmpty() || pm.isNull())
        return;
    QSize fit = Helper::MathAdjustAspect(C.size(), pm.size());
    fit = QSize(std::max(1, fit.width()), std::max(1, fit.height()));
    // Starts at the top left and is then moved by half of the free space: a 200x100 picture in a
    // 200x150 area goes down by 25.
    m_rectImage = QRect(C.topLeft(), fit);
    m_rectImage.translate(Helper::MathRound(std::max(0, C.width() - fit.width()) * 0.5f),
                          Helper::MathRound(std::max(0, C.height() - fit.height()) * 0.5f));
}

QPoint CSePa_Radar::iMapToImageAera(const QPointF& p) const
{
    if (m_rectImage.width() <= 1 && m_rectImage.height() <= 1)
        return QPoint(0, 0);
    // right() and bottom() of a QRect name the last pixel inside. With left 10 and width 100,
    // position 0 maps to 10 and position 1 to 109.
    const int x1 = m_rectImage.left(), y1 = m_rectImage.top(), x2 = m_rectImage.right(), y2 = m_rectImage.bottom();
    return QPoint(x1 + Helper::MathRound(float((x2 - x1) * p.x())), y1 + Helper::MathRound(float((y2 - y1) * p.y())));
}

QRect CSePa_Radar::iMapToImageAera(const Helper::CRectF& r) const
{
    return QRect(iMapToImageAera(r.topLeft()), iMapToImageAera(QPointF(r.x() + r.width(), r.y() + r.height())));
}

// Returns (-1, -1) without a picture. A point in the margin is not clamped: at the left edge of
// the area, with the picture starting at 50 and 100 wide, x is -50 / 100 = -0.5, so receivers have
// to expect values outside 0..1.
QPointF CSePa_Radar::GetImagePosRel(const Helper::CPoint& p) const
{
    const QRect C = iContentsRect();
    if (m_rectImage.isEmpty() || C.isEmpty())
        return QPointF(-1.0, -1.0);
    const QPointF r = iMousePosToRel(p);
    const int qx = Helper::MathLerp(-m_rectImage.left(), -m_rectImage.left() + C.width() - 1, float(r.x()));
    const int qy = Helper::MathLerp(-m_rectImage.top(), -m_rectImage.top() + C.height() - 1, float(r.y()));
    return QPointF(double(qx) / m_rectImage.width(), double(qy) / m_rectImage.height());
}

void CSePa_Radar::paintEvent(QPaintEvent*)
{
    CalcParam();
    const QRect C = iContentsRect();
    if (m_rectImage.isEmpty() || C.isEmpty())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(C, iBackgroundColor());
    const QPixmap pm = pixmap();
    if (GUI::IsPixmapValid(&pm))
        painter.drawPixmap(m_rectImage, pm);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    const QRect R = iMapToImageAera(m_rectfZoomArea);
    // An area under 5 pixels on either side would be unreadable as a frame and becomes a cross at
    // its centre. The frame is drawn one pixel smaller because a one-pixel pen covers an extra
    // column and row.
    if (R.width() >= 5 && R.height() >= 5)
        painter.drawRect(R.adjusted(0, 0, -1, -1));
    else
        GUI::DrawCross(painter, QPointF((R.left() + R.right()) / 2, (R.top() + R.bottom()) / 2), 6.0f);
}

void CSePa_Radar::mousePressEvent(QMouseEvent* e)
{
    m_bMouseHeld = true;
    emit SigSetZoomCenter(GetImagePosRel(e->position().toPoint()));
    iCBaseLabel::mousePressEvent(e);
}

void CSePa_Radar::mouseMoveEvent(QMouseEvent* e)
{
    if (m_bMouseHeld)
        emit SigSetZoomCenter(GetImagePosRel(e->position().toPoint()));
    iCBaseLabel::mouseMoveEvent(e);
}

void CSePa_Radar::mouseReleaseEvent(QMouseEvent* e)
{
    m_bMouseHeld = false;
    iCBaseLabel::mouseReleaseEvent(e);
}

void CSePa_Radar::wheelEvent(QWheelEvent* e)
{
    // Passes on the vertical angle, commonly 120 per notch with the sign giving the direction; a
    // purely horizontal wheel movement yields 0.
    emit SigWheel(e->angleDelta().y());
    iCBaseLabel::wheelEvent(e);
}
