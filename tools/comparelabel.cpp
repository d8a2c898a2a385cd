/*
 * Shows two pictures of the same size in one label, split by a line the user can drag. Update fits
 * the picture into the label, gives the resulting frame to the divider, and passes the divider's
 * relative end points to the engine, which renders the combined image for the pixmap. The divider
 * stores its place as a fraction of a rail at right angles to the line; drawing, hit tests and
 * drags all work from that fraction and the frame. Mouse events reach it only while a pixmap
 * exists, and they emit SigUpdate rather than render anything themselves.
 */
#include "comparelabel.h"

#include "GUI_Helper.h"
#include "Helper_Math.h"
#include "MP_calc_toolviews.h"
#include "MP_settings.h"
#include "enginelock.h"
#include "luminancelabel.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {
QColor LineColor(int variant)
{
    // This fromRgb overload ignores the alpha byte of the engine's value, so the colour is opaque.
    return QColor::fromRgb(static_cast<QRgb>(MP_UI_GetLineColor(variant)));
}
} // namespace

// --- Divider -----------------------------------------------------------------

void CCompareDivider::Reset()
{
    m_bMouseOver = false;
    m_bActive = false;
    m_eOrientation = eORIENTATION_NONE;
    m_GrabOffset = QPoint(0, 0);
    m_fPosRel = 0.0f;
    m_ImageFrame = Helper::SRangedRect<int>();
}

// Choosing an orientation also puts the divider back in the middle, even if the same one is set
// again.
void CCompareDivider::SetOrientation(EOrientation orientation)
{
    m_eOrientation = orientation;
    m_fPosRel = 0.5f;
}

// Takes the picture's rectangle in label pixels and keeps it one shorter at the right and bottom,
// so that a frame of 0 to 100 is kept as 0 to 99 and its edges can be tested inclusively. A frame
// of 9 or less in either direction leaves the default rectangle.
void CCompareDivider::SetImageFrame(const Helper::SRangedRect<int>& frame)
{
    m_ImageFrame = Helper::SRangedRect<int>();
    // Too small a picture leaves no room to grab the divider.
    if (frame.Width() <= 9 || frame.Height() <= 9)
        return;
    Helper::SRangedRect<int> inner;
    inner.SetRange(Helper::SRange<int>(frame.Left(), frame.Right() - 1),
                   Helper::SRange<int>(frame.Top(), frame.Bottom() - 1));
    inner.Set(frame.Left(), frame.Top(), frame.Right() - 1, frame.Bottom() - 1);
    inner.InheritRange();
    m_ImageFrame = inner;
}

// Gives the line as it runs through the middle of the frame, before the stored position is
// applied. The order of the end points matters: GetDividerPoints derives the direction of the rail
// from it, and GetDistance its sign.
QLineF CCompareDivider::GetDividerBase() const
{
    if (!IsAvailable())
        return QLineF();
    const float left = static_cast<float>(m_ImageFrame.Left());
    const float top = static_cast<float>(m_ImageFrame.Top());
    const float right = static_cast<float>(m_ImageFrame.Right());
    const float bottom = static_cast<float>(m_ImageFrame.Bottom());
    switch (m_eOrientation) {
    case eORIENTATION_VERTICAL: {
        const float cx = left + 0.5f * static_cast<float>(m_ImageFrame.Width());
        return QLineF(cx, top, cx, bottom);
    }
    case eORIENTATION_HORIZONTAL: {
        const float cy = top + 0.5f * static_cast<float>(m_ImageFrame.Height());
        return QLineF(left, cy, right, cy);
    }
    case eORIENTATION_DIAGONAL1:
        return QLineF(right, top, left, bottom);
    case eORIENTATION_DIAGONAL2:
        return QLineF(left, top, right, bottom);
    default:
        return QLineF();
    }
}

// Length of the path the divider can travel, measured at right angles to it: the width for a
// vertical line, the height for a horizontal one. It converts between pixels and the stored
// fraction, and callers take 0 as no divider to move.
float CCompareDivider::GetDividerRailLen() const
{
    if (!IsAvailable())
        return 0.0f;
    const float w = static_cast<float>(m_ImageFrame.Width());
    const float h = static_cast<float>(m_ImageFrame.Height());
    switch (m_eOrientation) {
    case eORIENTATION_VERTICAL:
        return w;
    case eORIENTATION_HORIZONTAL:
        return h;
    case eORIENTATION_DIAGONAL1:
    case eORIENTATION_DIAGONAL2: {
        if (w <= 0.0f || h <= 0.0f)
            return 0.0f;
        // The frame's extent across its diagonal, built from the corner
        // triangles the diagonal cuts off.
        const float s = Helper::MathMin(w, h);
        const float g = Helper::MathMax(w, h);
        const float a = s * s / g;
        const float b = (g - a) / 2.0f;
        const float c = (s / g) * b;
        const float d = std::sqrt(b * b + c * c);
        float len = std::sqrt(a * a + s * s);
        if (b > 0.0f && c > 0.0f && d > 0.0f)
            len += 2.0f * std::sqrt((b * b / d) * (c * c / d));
        return len;
    }
    default:
        return 0.0f;
    }
}

// Shifts the base line along the rail to the stored position, rounds it to pixels and cuts it to
// the frame. Hit tests and painting use this result, so the line that is grabbed is the line that
// is seen.
QLine CCompareDivider::GetDividerPoints() const
{
    if (!IsAvailable())
        return QLine();
    const float len = GetDividerRailLen();
    const QLineF base = GetDividerBase();
    const float dx = static_cast<float>(base.dx());
    const float dy = static_cast<float>(base.dy());
    const QPointF mid = base.center();
    const float norm = std::sqrt(dx * dx + dy * dy);
    // The base direction turned by a quarter. Growing positions move a vertical line right, a
    // horizontal line up, the first diagonal down to the right and the second up to the right.
    const QPointF unit = norm > 0.0f ? QPointF(dy / norm, -dx / norm) : QPointF(0.0, 0.0);
    const QPointF railStart = mid - unit * (len / 2.0f);
    const bool diagonal = m_eOrientation == eORIENTATION_DIAGONAL1 || m_eOrientation == eORIENTATION_DIAGONAL2;
    const float margin = diagonal ? 20.0f : 10.0f;
    QPointF centre = mid;
    // The margin keeps the line off the ends of the rail, where little or nothing of it would be
    // left to grab. On a vertical line's rail of 200, a fraction of 0 gives position 10 and 0.25
    // gives 50, which is 50 left of the middle. A rail no longer than both margins leaves the line
    // in the middle.
    if (len > 2.0f * margin) {
        const float pos = Helper::MathClamp(m_fPosRel * len, margin, Helper::MathMax(len - margin, margin));
        centre = railStart + unit * pos;
    }
    const QPointF shift = centre - mid;
    const QLine moved(Helper::MathRound(static_cast<float>(base.x1() + shift.x())),
                      Helper::MathRound(static_cast<float>(base.y1() + shift.y())),
                      Helper::MathRound(static_cast<float>(base.x2() + shift.x())),
                      Helper::MathRound(static_cast<float>(base.y2() + shift.y())));
    return ClipToRect(moved, m_ImageFrame);
}

// Moves each end that lies outside back along the line to the edge it crossed, so the slope is
// kept up to whole pixels.
QLine CCompareDivider::ClipToRect(const QLine& line, const Helper::SRangedRect<int>& rect) const
{
    const float dx = static_cast<float>(line.dx());
    const float dy = static_cast<float>(line.dy());
    // Horizontal and vertical lines get a slope of 0 instead of a division by zero; their ends are
    // then simply set to the edge.
    const float kx = dy != 0.0f ? dx / dy : 0.0f;
    const float ky = dx != 0.0f ? dy / dx : 0.0f;
    auto clip = [&](QPoint p) {
        int x = p.x();
        int y = p.y();
        if (x < rect.Left()) {
            // With ky = 1 and a left edge of 0, the point (-10, 0) becomes (0, 10).
            y -= static_cast<int>(static_cast<float>(x - rect.Left()) * ky);
            x = rect.Left();
        }
        if (y < rect.Top()) {
            x -= static_cast<int>(static_cast<float>(y - rect.Top()) * kx);
            y = rect.Top();
        }
        if (x > rect.Right()) {
            y -= static_cast<int>(static_cast<float>(x - rect.Right()) * ky);
            x = rect.Right();
        }
        if (y > rect.Bottom()) {
            x -= static_cast<int>(static_cast<float>(y - rect.Bottom()) * kx);
            y = rect.Bottom();
        }
        return QPoint(x, y);
    };
    return QLine(clip(line.p1()), clip(line.p2()));
}

// End points as fractions of the frame, the form in which Update hands them to the engine. Without
// a divider both are (0, 0).
std::pair<Helper::SRangedPointRel, Helper::SRangedPointRel> CCompareDivider::GetDividerPointsRel() const
{
    if (!IsAvailable())
        return {Helper::SRangedPointRel(0.0f, 0.0f), Helper::SRangedPointRel(0.0f, 0.0f)};
    const QLine points = GetDividerPoints();
    const float w = static_cast<float>(m_ImageFrame.Width());
    const float h = static_cast<float>(m_ImageFrame.Height());
    auto rel = [&](const QPoint& p) {
        return Helper::SRangedPointRel(static_cast<float>(p.x() - m_ImageFrame.Left()) / w,
                                       static_cast<float>(p.y() - m_ImageFrame.Top()) / h);
    };
    return {rel(points.p1()), rel(points.p2())};
}

QPoint CCompareDivider::GetDividerCenterPos() const
{
    const QLine points = GetDividerPoints();
    // Dividing by 2.0 keeps the half, and floor after adding 0.5 rounds it up: 3 and 6 give 4.5
    // and then 5.
    return QPoint(static_cast<int>(std::floor((points.x1() + points.x2()) / 2.0 + 0.5)),
                  static_cast<int>(std::floor((points.y1() + points.y2()) / 2.0 + 0.5)));
}

// Signed distance of a point from the drawn line, from the cross product divided by the line's
// length. It is negative on the side towards which the rail position grows: 20 pixels right of a
// vertical line gives -20. This is why the callers subtract it from the position.
float CCompareDivider::GetDistance(const QPoint& p) const
{
    const QLine points = GetDividerPoints();
    const float ax = static_cast<float>(points.dx());
    const float ay = static_cast<float>(points.dy());
    const float len = std::sqrt(ax * ax + ay * ay);
    // A line without length has no direction to measure against. The huge value stands for no
    // distance, and the callers' tests against 1.0e9 sort it out.
    if (len == 0.0f)
        return std::numeric_limits<float>::max();
    const float bx = static_cast<float>(p.x() - points.x1());
    const float by = static_cast<float>(p.y() - points.y1());
    return (ax * by - ay * bx) / len;
}

bool CCompareDivider::IsHittingFrame(const QPoint& p) const
{
    return IsAvailable() && p.x() >= m_ImageFrame.Left() && p.x() <= m_ImageFrame.Right()
        && p.y() >= m_ImageFrame.Top() && p.y() <= m_ImageFrame.Bottom();
}

bool CCompareDivider::IsHittingDivider(const QPoint& p) const
{
    const float distance = GetDistance(p);
    // Checked before the cast below, because a float this large does not fit into an int.
    if (!(std::fabs(distance) < 1.0e9f))
        return false;
    // The cast drops the fraction, so 12.9 pixels still counts as a hit and 13 does not.
    return std::abs(static_cast<int>(distance)) <= 12;
}

bool CCompareDivider::Activate(const QPoint& p)
{
    if (m_bActive)
        return true;
    if (!IsHittingDivider(p))
        return false;
    // Remembers where beside the centre the line was taken, so that it does not jump to the
    // pointer on the first move.
    m_GrabOffset = p - GetDividerCenterPos();
    m_bActive = true;
    return true;
}

// Either drags or updates the highlight, never both: during a drag m_bMouseOver keeps its value.
void CCompareDivider::OnMouseMove(const QPoint& p, bool hover)
{
    const float len = GetDividerRailLen();
    if (m_bActive && len > 0.0f) {
        const float distance = GetDistance(p - m_GrabOffset);
        // Pixels become a fraction of the rail: on a rail of 200, a distance of -20 moves the
        // position from 0.5 to 0.6.
        if (std::fabs(distance) < 1.0e9f)
            m_fPosRel = m_fPosRel - distance / len;
    } else if (!m_bActive && hover) {
        m_bMouseOver = IsHittingFrame(p) && IsHittingDivider(p);
    }
}

void CCompareDivider::OnMouseMoveEvent(const QMouseEvent* e)
{
    // Hover counts only with no button held, so a pointer dragged across from elsewhere does not
    // light up the divider.
    if (IsAvailable())
        OnMouseMove(e->position().toPoint(), e->buttons() == Qt::NoButton);
}

void CCompareDivider::OnMousePressEvent(const QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (!IsAvailable() || !IsHittingFrame(p) || !GUI::IsActionButton(e->button()))
        return;
    if (Activate(p))
        return;
    const float len = GetDividerRailLen();
    if (len > 0.0f) {
        // A press beside the divider brings it under the pointer and drags it from there.
        const float distance = GetDistance(p);
        if (std::fabs(distance) < 1.0e9f)
            m_fPosRel = m_fPosRel - distance / len;
        // Has to come before Activate: the highlight is only refreshed while no drag is active.
        OnMouseMove(p, true);
        Activate(p);
    }
}

void CCompareDivider::OnMouseReleaseEvent(const QMouseEvent* e)
{
    if (!IsAvailable() || !GUI::IsActionButton(e->button()))
        return;
    m_bMouseOver = false;
    m_bActive = false;
    m_GrabOffset = QPoint(0, 0);
    // With the drag already ended, this leaves the position alone and only works out whether the
    // pointer still rests on the divider.
    OnMouseMove(e->position().toPoint(), true);
}

void CCompareDivider::OnLeaveEvent(const QEvent*)
{
    if (!IsAvailable())
        return;
    m_bMouseOver = false;
    m_bActive = false;
    m_GrabOffset = QPoint(0, 0);
}

// Draws the line twice, a 3 pixel outline and a 1 pixel core on top, so it stands out against
// light and dark pictures. Under the pointer both move up one colour index.
void CCompareDivider::DrawDivider(QPainter& painter)
{
    const QLine line = GetDividerPoints();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(LineColor(m_bMouseOver ? 1 : 0), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(LineColor(m_bMouseOver ? 2 : 1), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
}

void CCompareDivider::OnPaint(QPainter& painter)
{
    if (!IsAvailable())
        return;
    painter.save();
    const int left = m_ImageFrame.Left();
    const int top = m_ImageFrame.Top();
    const int right = m_ImageFrame.Right();
    const int bottom = m_ImageFrame.Bottom();
    painter.setClipRect(QRect(QPoint(left, top), QPoint(right, bottom)));
    DrawDivider(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(LineColor(0), 1, Qt::SolidLine, Qt::FlatCap));
    // A rectangle drawn with a 1 pixel pen reaches one pixel past its QRect at the right and
    // bottom. The corners are therefore pulled in by one more, so that this inner outline ends at
    // right - 1 and the outer one below at right, inside the clip.
    painter.drawRect(QRect(QPoint(left + 1, top + 1), QPoint(right - 2, bottom - 2)));
    painter.setPen(QPen(LineColor(1), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    painter.restore();
}

// --- Label -------------------------------------------------------------------

CCompareLabel::CCompareLabel(QWidget* parent) : GUI::CBaseLabel(parent), m_pDivider(new CCompareDivider)
{
    // Without tracking, Qt sends move events only while a button is held, and the divider could
    // not light up on hover.
    setMouseTracking(true);
    setMinimumSize(100, 100);
    // The pixmap is made to the label's own size; ignoring the size hint keeps it from feeding
    // back into the layout and stopping the label from shrinking.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Reset();
}

CCompareLabel::~CCompareLabel()
{
    delete m_pDivider;
}

void CCompareLabel::Reset()
{
    m_pDivider->Reset();
}

void CCompareLabel::SetOrientation(CCompareDivider::EOrientation orientation)
{
    m_pDivider->SetOrientation(orientation);
}

const unsigned short* CCompareLabel::GetLeftBuffer(int& width, int& height) const
{
    // Cleared first, so that the caller gets a size of 0 x 0 along with the null pointer when
    // there are no sources.
    width = height = 0;
    return m_pSources ? m_pSources->GetLeftBuffer(width, height) : nullptr;
}

const unsigned short* CCompareLabel::GetRightBuffer(int& width, int& height) const
{
    width = height = 0;
    return m_pSources ? m_pSources->GetRightBuffer(width, height) : nullptr;
}

bool CCompareLabel::GetLeftShowGamma() const
{
    return m_pSources && m_pSources->GetLeftShowGamma();
}

bool CCompareLabel::GetRightShowGamma() const
{
    return m_pSources && m_pSources->GetRightShowGamma();
}

bool CCompareLabel::IsCompareAvailable() const
{
    return m_pDivider->IsAvailable();
}

std::pair<Helper::SRangedPointRel, Helper::SRangedPointRel> CCompareLabel::GetDividerPointsRel() const
{
    return m_pDivider->GetDividerPointsRel();
}

// Renders the comparison for the current label size and divider position. Missing buffers,
// differing sizes or an empty label end it early, and the previous pixmap stays.
void CCompareLabel::Update(unsigned int mode, bool flip, bool grey, const CLuminanceLabel* luminance)
{
    int leftWidth = 0, leftHeight = 0, rightWidth = 0, rightHeight = 0;
    const unsigned short* left = GetLeftBuffer(leftWidth, leftHeight);
    const unsigned short* right = GetRightBuffer(rightWidth, rightHeight);
    if (!left || !right || leftWidth != rightWidth || leftHeight != rightHeight || leftWidth < 1 || leftHeight < 1)
        return;
    const int w = contentsRect().width();
    const int h = contentsRect().height();
    if (w < 1 || h < 1)
        return;

    // Held until the function returns, so it covers both engine calls and the conversion of the
    // buffer.
    QMutexLocker lock(&EngineLock());
    Helper::SRangedRectRel rel;
    float relLeft = 0.0f, relTop = 0.0f, relRight = 0.0f, relBottom = 0.0f;
    MP_UI_previewCompareViewCalcValues(w, h, leftWidth, leftHeight, &relLeft, &relTop, &relRight, &relBottom);
    rel.Set(relLeft, relTop, relRight, relBottom);
    Helper::SRangedRect<int> view;
    view.SetRange(Helper::SRange<int>(0, w), Helper::SRange<int>(0, h));
    view.Maximise();
    // Must come before GetDividerPointsRel below, which measures against this frame; otherwise the
    // split would follow the previous label size.
    m_pDivider->SetImageFrame(Helper::CombineRects(view, rel));

    m_Buffer.tCreate(Helper::CSize(QSize(w, h)));
    const auto points = m_pDivider->GetDividerPointsRel();
    // Without a luminance label the full range from 0 to 1 is used.
    const float lower = luminance ? static_cast<float>(luminance->GetPosRel(0)) : 0.0f;
    const float upper = luminance ? static_cast<float>(luminance->GetPosRel(1)) : 1.0f;
    const int ok = MP_UI_previewCompareViewLumMode(
        w, h, m_Buffer.GetData(), leftWidth, leftHeight, left, points.first.X(), points.first.Y(), points.second.X(),
        points.second.Y(), lower, upper, right, GetLeftShowGamma() ? 1 : 0, GetRightShowGamma() ? 1 : 0, flip ? 1 : 0,
        static_cast<int>(mode), grey ? 0 : 1);
    if (!ok)
        return;
    // QImage wraps the memory without copying it, so m_Buffer must outlive the image. The stride
    // of 4 * w means rows of 32 bit pixels without padding.
    const QImage image(reinterpret_cast<const uchar*>(m_Buffer.GetData()), w, h, 4 * w, QImage::Format_ARGB32);
    // GUI thread: the pixmap is made here directly.
    setPixmap(QPixmap::fromImage(image));
}

bool CCompareLabel::HasPixmap() const
{
    // The local copy is needed because the check takes a pointer.
    const QPixmap current = pixmap();
    return GUI::IsPixmapValid(&current);
}

void CCompareLabel::mousePressEvent(QMouseEvent* e)
{
    if (HasPixmap()) {
        m_pDivider->OnMousePressEvent(e);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(e);
}

void CCompareLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (HasPixmap()) {
        m_pDivider->OnMouseReleaseEvent(e);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(e);
}

// The signal goes out on each move, even if the divider did not change, so whatever is connected
// to it runs often.
void CCompareLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (HasPixmap()) {
        m_pDivider->OnMouseMoveEvent(e);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(e);
}

void CCompareLabel::leaveEvent(QEvent* e)
{
    if (HasPixmap()) {
        m_pDivider->OnLeaveEvent(e);
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(e);
}

void CCompareLabel::paintEvent(QPaintEvent*)
{
    if (!HasPixmap())
        return;
    QPainter painter(this);
    // Source mode copies the pixmap's pixels, alpha included, instead of blending them with the
    // background. The divider needs SourceOver again, as its smoothed edges have to blend with the
    // picture.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap current = pixmap();
    painter.drawPixmap(QPoint(0, 0), current);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_pDivider->OnPaint(painter);
}
