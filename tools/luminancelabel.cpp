/*
 * Shows a luminance bar with two draggable handles that mark a lower and an upper threshold.
 * Update has the engine render the bar into the label's pixmap, and paintEvent draws the pixmap,
 * the marks and the handles over it. The handles store relative positions from 0 to 1 and turn
 * them into pixels on demand, so a resize does not alter the thresholds. Without a valid pixmap
 * nothing is painted and the handles ignore the mouse. The mouse handlers announce changes through
 * SigUpdate and do not render the bar themselves.
 */
#include "luminancelabel.h"

#include "GUI_Helper.h"
#include "Helper_Math.h"
#include "MP_calc_toolviews.h"
#include "MP_settings.h"
#include "enginelock.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <cstdlib>

const float CLuminanceLabel::fHANDLE_OFFSET = 1.0f / 22.0f;
const float CLuminanceLabel::fHANDLE_MIN_DIST_REL = 0.05f;
// Both defaults lie equally far from the ends: on a bar 220 pixels wide, 10 pixels from the left
// and 10 from the right.
const float CLuminanceLabel::pfHANDLE_DEFAULT_POS[2] = {1.0f / 22.0f, 21.0f / 22.0f};

namespace {
QColor LineColor(int variant)
{
    // fromRgb ignores the alpha byte, so the colour is opaque whatever the engine puts there.
    return QColor::fromRgb(static_cast<QRgb>(MP_UI_GetLineColor(variant)));
}
} // namespace

CLuminanceHandle::CLuminanceHandle(CLuminanceLabel* label) : m_pLabel(label)
{
    Reset();
}

void CLuminanceHandle::Reset()
{
    m_bMouseOver = false;
    m_bActive = false;
    m_iGrabOffset = 0;
    m_fPosRel = 0.0f;
}

int CLuminanceHandle::GetPos() const
{
    return m_pLabel->GetPos(m_fPosRel);
}

bool CLuminanceHandle::IsHitting(int x) const
{
    // The zone reaches 8 pixels to each side. On a bar 200 pixels wide the handles may be only 10
    // pixels apart, so both can be hit at once.
    return std::abs(x - GetPos()) <= 8;
}

void CLuminanceHandle::OnMouseMove(int x, bool hover)
{
    // Frozen during a drag and while a button is held, so sweeping over a handle with a pressed
    // button does not pick it up.
    if (!m_bActive && hover)
        m_bMouseOver = IsHitting(x);
}

void CLuminanceHandle::OnMousePressEvent(const QMouseEvent* e)
{
    // Relies on the hover flag from an earlier move event; the press position itself is not
    // tested.
    if (m_bMouseOver && GUI::IsActionButton(e->button())) {
        // Keeps the handle from jumping to the pointer. Handle at 100, press at 103 gives -3, so
        // moving the pointer to 110 puts the handle at 107.
        m_iGrabOffset = GetPos() - e->position().toPoint().x();
        m_bActive = true;
    }
}

void CLuminanceHandle::OnMouseMoveEvent(const QMouseEvent* e)
{
    OnMouseMove(e->position().toPoint().x(), e->buttons() == Qt::NoButton);
}

void CLuminanceHandle::OnMouseReleaseEvent(const QMouseEvent* e)
{
    if (!GUI::IsActionButton(e->button()))
        return;
    m_bMouseOver = false;
    m_bActive = false;
    m_iGrabOffset = 0;
    // The flags are cleared first because OnMouseMove skips an active handle. This call then finds
    // out whether the pointer still rests on the handle, without waiting for the next move.
    OnMouseMove(e->position().toPoint().x(), true);
}

// Ends a drag as well as the highlight.
void CLuminanceHandle::OnLeaveEvent(const QEvent*)
{
    m_bMouseOver = false;
    m_bActive = false;
    m_iGrabOffset = 0;
}

void CLuminanceHandle::OnPaint(QPainter& painter)
{
    const QRect gradient = m_pLabel->GetGradientRect();
    const int x = GetPos();
    painter.setPen(m_bMouseOver ? QColor(255, 0, 0) : QColor(192, 0, 0));
    painter.drawLine(x, gradient.top(), x, gradient.bottom());
    DrawGrip(painter, QPoint(x, gradient.bottom()));
}

void CLuminanceHandle::DrawGrip(QPainter& painter, const QPoint& apex)
{
    // Both handles are painted with the same painter; without save and restore the antialiasing
    // and the brush would carry over to the second one.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor pen = LineColor(m_bMouseOver ? 1 : 0);
    const QColor brush = LineColor(m_bMouseOver ? 2 : 1);
    painter.setPen(QPen(pen, 1, Qt::SolidLine));
    painter.setBrush(QBrush(brush, Qt::SolidPattern));
    const QPolygon triangle({apex, QPoint(apex.x() - 4, apex.y() + 8), QPoint(apex.x() + 4, apex.y() + 8)});
    painter.drawPolygon(triangle);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(triangle[0], triangle[1]);
    painter.drawLine(triangle[1], triangle[2]);
    painter.drawLine(triangle[2], triangle[0]);
    painter.restore();
}

CLuminanceLabel::CLuminanceLabel(QWidget* parent) : GUI::CBaseLabel(parent)
{
    m_pHandles[0] = new CLuminanceHandle(this);
    m_pHandles[1] = new CLuminanceHandle(this);
    // Ignoring the width hint stops the pixmap from dictating the label's width to the layout.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Needed for move events without a pressed button, which set the hover flag that a press
    // depends on.
    setMouseTracking(true);
    Reset();
}

CLuminanceLabel::~CLuminanceLabel()
{
    delete m_pHandles[0];
    delete m_pHandles[1];
}

void CLuminanceLabel::Reset()
{
    m_pHandles[0]->Reset();
    m_pHandles[1]->Reset();
    m_pHandles[0]->SetPosRel(Helper::SRangedValueRel(pfHANDLE_DEFAULT_POS[0]));
    m_pHandles[1]->SetPosRel(Helper::SRangedValueRel(pfHANDLE_DEFAULT_POS[1]));
}

Helper::SRangedValueRel CLuminanceLabel::GetPosRel(unsigned int index) const
{
    if (index < 2 && m_pHandles[index])
        return m_pHandles[index]->GetPosRel();
    return Helper::SRangedValueRel(0.0f);
}

void CLuminanceLabel::SetHandlePos(unsigned int index, float value)
{
    if (!m_pHandles[0] || !m_pHandles[1] || index > 1)
        return;
    value = Helper::MathClamp(value, 0.0f, 1.0f);
    CLuminanceHandle* moved = m_pHandles[index];
    CLuminanceHandle* other = m_pHandles[1 - index];
    moved->SetPosRel(Helper::SRangedValueRel(value));
    // The dragged handle pushes the other one so the band never gets thinner
    // than the minimum distance.
    const float otherPos = other->GetPosRel();
    // With index 0 at 0.5 and the other at 0.52, the other moves to 0.55; if it was at 0.8 it
    // stays. For index 1 the push goes downwards in the same way.
    const float pushed = index == 0 ? Helper::MathClamp(otherPos, value + fHANDLE_MIN_DIST_REL, 1.0f)
                                    : Helper::MathClamp(otherPos, 0.0f, value - fHANDLE_MIN_DIST_REL);
    other->SetPosRel(Helper::SRangedValueRel(pushed));
}

void CLuminanceLabel::Update(unsigned int mode)
{
    const QRect gradient = GetGradientRect();
    const int w = gradient.width();
    const int h = gradient.height();
    if (w < 1 || h < 1)
        return;
    m_Buffer.tCreate(Helper::CSize(QSize(w, h)));
    int ok = 0;
    {
        // Held for the engine call only; the pixmap is made after the release.
        QMutexLocker lock(&EngineLock());
        ok = MP_UI_previewCompareViewBarLumMode(w, h, m_Buffer.GetData(), static_cast<int>(mode), 2,
                                                GetPosRel(0), GetPosRel(1));
    }
    // After a failed rendering the previous pixmap stays in place.
    if (!ok)
        return;
    // The image only refers to the buffer's memory. The pixmap gets its own pixels, so the buffer
    // can be refilled by the next call.
    const QImage image(reinterpret_cast<const uchar*>(m_Buffer.GetData()), w, h, 4 * w, QImage::Format_ARGB32);
    // GUI thread: the copy into a pixmap is made here directly.
    setPixmap(QPixmap::fromImage(image));
}

QRect CLuminanceLabel::GetGradientRect() const
{
    // Corners are inclusive: a label 100 wide and 40 high gives columns 4 to 95 and rows 1 to 28.
    // The margins make room for the grips, which reach 4 pixels to each side and 8 below the bar.
    return QRect(QPoint(4, 1), QPoint(width() - 5, height() - 12));
}

int CLuminanceLabel::GetPos(const Helper::SRangedValueRel& rel) const
{
    const QRect gradient = GetGradientRect();
    const int left = gradient.left();
    const int right = gradient.right();
    // With columns 4 to 95 the span is 92, so 0.5 gives 50. 1.0 gives 96, one past the bar, and is
    // clamped to 95.
    const int pos = Helper::MathRound(static_cast<float>(left) + static_cast<float>(right - left + 1) * rel);
    return Helper::MathClamp(pos, left, right);
}

Helper::SRangedValueRel CLuminanceLabel::GetXPosRel(int x) const
{
    const QRect gradient = GetGradientRect();
    const int left = gradient.left();
    const int right = gradient.right();
    const int span = right - left + 1;
    // A label too narrow for the margins has no columns; this avoids dividing by zero.
    if (span <= 0)
        return Helper::SRangedValueRel(0.0f);
    return Helper::SRangedValueRel(static_cast<float>(Helper::MathClamp(x, left, right) - left)
                                   / static_cast<float>(span));
}

unsigned int CLuminanceLabel::GetMouseOverHandle() const
{
    for (unsigned int i = 0; i < 2; ++i)
        if (m_pHandles[i]->IsMouseOver())
            return i;
    // Becomes the largest unsigned value, so callers test for < 2. If both handles qualify, the
    // lower one wins.
    return static_cast<unsigned int>(-1);
}

unsigned int CLuminanceLabel::GetActiveHandle() const
{
    for (unsigned int i = 0; i < 2; ++i)
        if (m_pHandles[i]->IsActive())
            return i;
    return static_cast<unsigned int>(-1);
}

QColor CLuminanceLabel::AdjustColor(QColor color) const
{
    // Divides the brightness by 2.55 for a disabled label, so 200 becomes about 78.
    return isEnabled() ? color : color.darker(255);
}

bool CLuminanceLabel::HasPixmap() const
{
    // The local copy gives the check below an address that stays valid during the call.
    const QPixmap current = pixmap();
    return GUI::IsPixmapValid(&current);
}

void CLuminanceLabel::mousePressEvent(QMouseEvent* e)
{
    if (HasPixmap()) {
        m_pHandles[0]->OnMousePressEvent(e);
        m_pHandles[1]->OnMousePressEvent(e);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(e);
}

void CLuminanceLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (HasPixmap()) {
        m_pHandles[0]->OnMouseReleaseEvent(e);
        m_pHandles[1]->OnMouseReleaseEvent(e);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(e);
}

void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (HasPixmap()) {
        const unsigned int over = GetMouseOverHandle();
        if (over < 2) {
            // Can push the other handle too, if it is closer than the minimum distance to the
            // default place.
            SetHandlePos(over, pfHANDLE_DEFAULT_POS[over]);
            emit SigUpdate();
        }
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(e);
}

void CLuminanceLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (HasPixmap()) {
        const unsigned int active = GetActiveHandle();
        if (active < 2) {
            // Adding the grab offset keeps the handle at the distance from the pointer it had when
            // it was pressed. The limits below leave room for the minimum distance beside the
            // dragged handle.
            const float rel = GetXPosRel(e->position().toPoint().x() + m_pHandles[active]->GetGrabOffset());
            if (active == 0)
                SetHandlePos(0, Helper::MathClamp(rel, 0.0f, 0.95f));
            else
                SetHandlePos(1, Helper::MathClamp(rel, fHANDLE_MIN_DIST_REL, 1.0f));
        } else {
            m_pHandles[0]->OnMouseMoveEvent(e);
            m_pHandles[1]->OnMouseMoveEvent(e);
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(e);
}

void CLuminanceLabel::leaveEvent(QEvent* e)
{
    if (HasPixmap()) {
        m_pHandles[0]->OnLeaveEvent(e);
        m_pHandles[1]->OnLeaveEvent(e);
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(e);
}

void CLuminanceLabel::paintEvent(QPaintEvent*)
{
    if (!HasPixmap())
        return;
    const QRect gradient = GetGradientRect();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Scaled to the current bar, so after a resize the old picture is stretched until the next
    // Update.
    painter.drawPixmap(gradient, pixmap());
    if (isEnabled()) {
        // The default places of the two thresholds, for orientation while dragging.
        const int lower = GetPos(Helper::SRangedValueRel(pfHANDLE_DEFAULT_POS[0]));
        const int upper = GetPos(Helper::SRangedValueRel(pfHANDLE_DEFAULT_POS[1]));
        painter.setPen(QColor(192, 0, 255));
        painter.drawLine(lower, gradient.top(), lower, gradient.bottom());
        painter.setPen(QColor(255, 192, 0));
        painter.drawLine(upper, gradient.top(), upper, gradient.bottom());
    }
    painter.setPen(AdjustColor(LineColor(1)));
    painter.setBrush(Qt::NoBrush);
    // An outline one pixel wide is drawn one column and row beyond the rectangle's own size; the
    // -1 makes it end on the bar's last column and row.
    painter.drawRect(QRect(QPoint(gradient.left(), gradient.top()), QPoint(gradient.right() - 1, gradient.bottom() - 1)));
    if (isEnabled()) {
        m_pHandles[0]->OnPaint(painter);
        // Painted last, so the upper handle lies on top where the two overlap.
        m_pHandles[1]->OnPaint(painter);
    }
}
