/*
 * Keeps the crop rectangle in the label's pixel coordinates and lets nine handles, four corners,
 * four edges and the body, reshape or move it. A frame must be set first; after that a plain mouse
 * move marks the handles under the pointer, a press turns hovering handles active, and further
 * moves drag the first active one until release or leave. Each resize step limits the edges,
 * applies centre crop and a held ratio, then refreshes the handle positions. The result leaves as
 * fractions of the frame. Painting adds the outline, handles and guide overlays.
 */
#include "cropselection.h"

#include "GUI_Helper.h"
#include "croplabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <cmath>

#include "MP_settings.h"

using Helper::MathClamp;
using Helper::MathRound;
using Helper::SRangeFlat;

namespace {

QColor argbColor(int argb)
{
    return QColor::fromRgba(static_cast<QRgb>(static_cast<unsigned>(argb)));
}

QPoint eventPos(const QMouseEvent* event)
{
    return event->position().toPoint();
}

} // namespace

// --- CCropHandle -------------------------------------------------------------

CCropHandle::CCropHandle(CCropSelection* selection)
    : m_pSelection(selection)
{
    Reset();
}

void CCropHandle::Reset()
{
    m_bEnabled = false;
    m_bHover = false;
    m_bActive = false;
    m_ptPos = QPoint();
    m_ptOffset = QPoint();
}

int CCropHandle::HitDistance() const
{
    // The label never reports a handle size below 3, so the radius is at least 9 pixels. With 9, a
    // pointer 6 by 6 pixels away hits (about 8.5) and one 7 by 7 away misses (about 9.9).
    return 3 * m_pSelection->HandleSize();
}

bool CCropHandle::IsHitting(const QPoint& pos) const
{
    if (!m_bEnabled)
        return false;
    const float dx = static_cast<float>(pos.x() - m_ptPos.x());
    const float dy = static_cast<float>(pos.y() - m_ptPos.y());
    return std::sqrt(dx * dx + dy * dy) <= static_cast<float>(HitDistance());
}

void CCropHandle::OnMouseMoveEvent(const QMouseEvent* event)
{
    if (!m_bEnabled || m_bActive || event->buttons() != Qt::NoButton)
        return;
    const QPoint pos = eventPos(event);
    // The body handle sits at the centre but answers to the whole selection.
    if (m_eAlignment == eALIGN_CENTER)
        m_bHover = m_pSelection->IsHitting(pos);
    else
        m_bHover = IsHitting(pos);
}

void CCropHandle::OnMousePressEvent(const QMouseEvent* event)
{
    // A press counts only after a move has set the hover flag, which is why the label needs mouse
    // tracking. Several handles can hover and become active together; GetActiveHandle picks one.
    if (!m_bEnabled || !m_bHover || !GUI::IsActionButton(event->button()))
        return;
    m_bActive = true;
    // Remembers where the handle was grabbed so it doesn't jump to the pointer: grabbed at (104,
    // 47) with its position at (100, 50) the offset is (4, -3), and a move to (110, 50) then aims
    // at (106, 53).
    m_ptOffset = eventPos(event) - m_ptPos;
}

void CCropHandle::clearDrag()
{
    m_bHover = false;
    m_bActive = false;
    m_ptOffset = QPoint();
}

void CCropHandle::OnMouseReleaseEvent(const QMouseEvent* event)
{
    if (!m_bEnabled || !GUI::IsActionButton(event->button()))
        return;
    clearDrag();
    // buttons() no longer holds the released button, so this re-tests hover at once and the handle
    // can be grabbed again without moving; with another button still down it stays off.
    OnMouseMoveEvent(event);
}

void CCropHandle::OnLeaveEvent(const QEvent*)
{
    if (m_bEnabled)
        clearDrag();
}

void CCropHandle::OnPaint(QPainter& painter) const
{
    if (!m_bEnabled || m_eAlignment == eALIGN_CENTER)
        return;
    const int s = m_pSelection->HandleSize();
    const int L = m_pSelection->HandleSizeLarge();
    painter.save();
    painter.setPen(QPen(m_bHover ? QColor(64, 64, 64) : QColor(32, 32, 32), 1, Qt::SolidLine));
    painter.setBrush(QBrush(m_bHover ? QColor(Qt::white) : QColor(160, 160, 160), Qt::SolidPattern));
    const bool left = (m_eAlignment & eALIGN_LEFT) != 0;
    const bool right = (m_eAlignment & eALIGN_RIGHT) != 0;
    const bool top = (m_eAlignment & eALIGN_TOP) != 0;
    const bool bottom = (m_eAlignment & eALIGN_BOTTOM) != 0;
    if ((left || right) && (top || bottom)) {
        // An L whose arms point into the selection.
        const int X[11] = {-(s - 2), L - 2, L, L, L - 2, s, s, s - 2, -(s - 2), -s, -s};
        const int Y[11] = {-s, -s, -(s - 2), s - 2, s, s, L - 2, L, L, L - 2, -(s - 2)};
        // The table describes the top left handle; the signs mirror it. For the bottom right both
        // are -1, so the arms run left and up.
        const int sx = left ? 1 : -1;
        const int sy = top ? 1 : -1;
        QPoint points[11];
        for (int i = 0; i < 11; ++i)
            points[i] = m_ptPos + QPoint(sx * X[i], sy * Y[i]);
        GUI::DrawPolygon(painter, points, 11);
    } else if (top || bottom || left || right) {
        const int X[8] = {-L, -(L - 2), L - 2, L, L, L - 2, -(L - 2), -L};
        const int Y[8] = {-(s - 2), -s, -s, -(s - 2), s - 2, s, s, s - 2};
        const bool horizontal = top || bottom;
        QPoint points[8];
        for (int i = 0; i < 8; ++i)
            points[i] = m_ptPos + (horizontal ? QPoint(X[i], Y[i]) : QPoint(Y[i], X[i]));
        GUI::DrawPolygon(painter, points, 8);
    }
    painter.restore();
}

// --- CCropSelection ----------------------------------------------------------

CCropSelection::CCropSelection(CCropLabel* label)
    : m_pLabel(label)
{
    // The order is a contract: Update fills its positions in the same order and enables 0 to 3 as
    // corners, 4 and 5 as top and bottom, 6 and 7 as left and right. It also sets the priority in
    // GetActiveHandle.
    static constexpr unsigned alignments[iNUM_HANDLES] = {
        CCropHandle::eALIGN_LEFT | CCropHandle::eALIGN_TOP,     CCropHandle::eALIGN_TOP | CCropHandle::eALIGN_RIGHT,
        CCropHandle::eALIGN_RIGHT | CCropHandle::eALIGN_BOTTOM, CCropHandle::eALIGN_LEFT | CCropHandle::eALIGN_BOTTOM,
        CCropHandle::eALIGN_TOP,                                CCropHandle::eALIGN_BOTTOM,
        CCropHandle::eALIGN_LEFT,                               CCropHandle::eALIGN_RIGHT,
        CCropHandle::eALIGN_CENTER};
    for (int i = 0; i < iNUM_HANDLES; ++i) {
        m_pHandles[i] = new CCropHandle(this);
        m_pHandles[i]->SetAlignment(alignments[i]);
    }
    m_bSelectionAllowed = false;
    Reset();
}

CCropSelection::~CCropSelection()
{
    for (CCropHandle* handle : m_pHandles)
        delete handle;
}

void CCropSelection::Reset()
{
    m_fAspectMin = 1.0f;
    m_fAspectMax = 1.0f;
    // -1 means undecided, so the next spiral picks its direction from the shape alone.
    m_iSpiralStart = -1;
    m_rFrame = Helper::SRangedRect<int>();
    m_rDefault = Helper::SRangedRect<int>();
    m_rSelection = Helper::SRangedRect<int>();
    m_vecLinesX.clear();
    m_vecLinesY.clear();
    for (CCropHandle* handle : m_pHandles)
        handle->Reset();
}

const SCropData& CCropSelection::CropData() const
{
    return m_pLabel->GetCropData();
}

int CCropSelection::HandleSize() const
{
    return m_pLabel->HandleSize();
}

// The ratio is width over height, and a value above zero means it is held. The raw value is
// written even when the answer is false, so callers must check one or the other.
bool CCropSelection::KeepAspect(float* ratio) const
{
    const float a = CropData().fAspectRatio;
    if (ratio)
        *ratio = a;
    return a > 0.0f;
}

QPoint CCropSelection::Center() const
{
    return QPoint((m_rSelection.Left() + m_rSelection.Right()) / 2, (m_rSelection.Top() + m_rSelection.Bottom()) / 2);
}

void CCropSelection::SetFrame(const Helper::SRangedRect<int>& rect)
{
    // A frame is taken once per reset, so the selection survives re-layouts.
    if (!m_rFrame.IsEmpty())
        return;
    // Frame edges are the outermost pixels of the picture, not one past them, so that an edge
    // clamped to the frame still lies on the picture: 6 to 106 becomes 6 to 105.
    m_rFrame.SetRange(Helper::SRange<int>(rect.Left(), rect.Right() - 1),
                      Helper::SRange<int>(rect.Top(), rect.Bottom() - 1));
    m_rFrame.Set(rect.Left(), rect.Top(), rect.Right() - 1, rect.Bottom() - 1);
    m_rDefault = GetDefaultSelection(m_rFrame);
    m_rSelection = m_rDefault;
    const float sizeMin = static_cast<float>(SizeMin());
    m_fAspectMin = rect.Height() > 0 ? sizeMin / static_cast<float>(rect.Height()) : 1.0f;
    m_fAspectMax = static_cast<float>(rect.Width()) / sizeMin;
}

// Returns the largest centred rectangle of the held ratio, or the whole rect if none is held. A
// 300 by 100 rect with ratio 2 keeps the height, takes width 200 and an offset of 50, so it runs
// from left + 50 to left + 250.
Helper::SRangedRect<int> CCropSelection::GetDefaultSelection(const Helper::SRangedRect<int>& rect) const
{
    float a = -1.0f;
    KeepAspect(&a);
    if (a <= 0.0f || rect.Height() == 0)
        return rect;
    const float W = static_cast<float>(rect.Width());
    const float H = static_cast<float>(rect.Height());
    float w = W;
    float h = H;
    if (W / H >= a) {
        w = H * a;
        h = H;
    } else {
        w = W;
        h = W / a;
    }
    const float ox = std::max((W - w) * 0.5f, 0.0f);
    const float oy = std::max((H - h) * 0.5f, 0.0f);
    Helper::SRangedRect<int> result;
    result.CopyRange(rect);
    result.SetLeft(MathRound(static_cast<float>(rect.Left()) + ox));
    result.SetRight(MathRound(static_cast<float>(rect.Left()) + w + ox));
    result.SetTop(MathRound(static_cast<float>(rect.Top()) + oy));
    result.SetBottom(MathRound(static_cast<float>(rect.Top()) + h + oy));
    return result;
}

// Must follow every change of m_rSelection, since hit tests and drags work from the stored handle
// positions; SetFrame, SetRel and OnMoveSelection don't make this call themselves.
void CCropSelection::Update()
{
    if (m_rFrame.IsEmpty())
        return;
    const int L = m_rSelection.Left();
    const int T = m_rSelection.Top();
    const int R = m_rSelection.Right();
    const int B = m_rSelection.Bottom();
    const QPoint c = Center();
    const QPoint positions[iNUM_HANDLES] = {QPoint(L, T),   QPoint(R, T),   QPoint(R, B),
                                            QPoint(L, B),   QPoint(c.x(), T), QPoint(c.x(), B),
                                            QPoint(L, c.y()), QPoint(R, c.y()), c};
    for (int i = 0; i < iNUM_HANDLES; ++i)
        m_pHandles[i]->SetPos(positions[i]);
    const bool widthOK = m_rSelection.Width() >= SizeMin();
    const bool heightOK = m_rSelection.Height() >= SizeMin();
    // With a held ratio a corner would have to move two edges at once against
    // the ratio, so only the edges resize.
    const bool corners = widthOK && heightOK && !KeepAspect();
    for (int i = 0; i < 4; ++i)
        m_pHandles[i]->SetEnable(corners);
    m_pHandles[4]->SetEnable(heightOK);
    m_pHandles[5]->SetEnable(heightOK);
    m_pHandles[6]->SetEnable(widthOK);
    m_pHandles[7]->SetEnable(widthOK);
    m_pHandles[iHANDLE_BODY]->SetEnable(true);
}

// Gives the crop as fractions of the frame, independent of the size on screen: with the frame at 6
// and 200 wide, an edge at 56 yields 0.25. Without a selection it returns the full picture, so
// callers need no special case.
Helper::SRangedRectRel CCropSelection::GetRel() const
{
    Helper::SRangedRectRel rel;
    rel.Set(0.0f, 0.0f, 1.0f, 1.0f);
    const float W = static_cast<float>(m_rFrame.Width());
    const float H = static_cast<float>(m_rFrame.Height());
    if (!HasSelection() || W <= 0.0f || H <= 0.0f)
        return rel;
    const int FL = m_rFrame.Left();
    const int FT = m_rFrame.Top();
    rel.Set(static_cast<float>(std::max(m_rSelection.Left() - FL, 0)) / W,
            static_cast<float>(std::max(m_rSelection.Top() - FT, 0)) / H,
            static_cast<float>(std::max(m_rSelection.Right() - FL, 0)) / W,
            static_cast<float>(std::max(m_rSelection.Bottom() - FT, 0)) / H);
    return rel;
}

void CCropSelection::SetRel(const Helper::SRangedRectRel& rel)
{
    const float W = static_cast<float>(m_rFrame.Width());
    const float H = static_cast<float>(m_rFrame.Height());
    if (W <= 0.0f || H <= 0.0f)
        return;
    m_rSelection.SetLeft(MathRound(rel.Left() * W) + m_rFrame.Left());
    m_rSelection.SetRight(MathRound(rel.Right() * W) + m_rFrame.Left());
    m_rSelection.SetTop(MathRound(rel.Top() * H) + m_rFrame.Top());
    m_rSelection.SetBottom(MathRound(rel.Bottom() * H) + m_rFrame.Top());
}

bool CCropSelection::HasDefaultSelection() const
{
    return !m_rFrame.IsEmpty() && m_rSelection == m_rDefault;
}

bool CCropSelection::HasSelection() const
{
    if (m_rFrame.IsEmpty())
        return false;
    // With this ratio kind the untouched state is the centred default, which may be smaller than
    // the frame. For the others, anything short of the full frame counts as a selection, a default
    // narrowed by a held ratio included.
    if (m_pLabel->AspectRatio().m_eRatio == CAspectRatio::eRATIO_FREE_AB_FIXED)
        return !HasDefaultSelection();
    return m_rSelection != m_rFrame;
}

bool CCropSelection::IsHitting(const QPoint& pos) const
{
    return HasSelection() && m_rSelection.Left() <= pos.x() && pos.x() <= m_rSelection.Right()
        && m_rSelection.Top() <= pos.y() && pos.y() <= m_rSelection.Bottom();
}

// A press near a corner can activate corner, edge and body together. The lowest index wins, so
// corners beat edges and edges beat the body, which would otherwise swallow each grab inside the
// selection.
int CCropSelection::GetActiveHandle() const
{
    for (int i = 0; i < iNUM_HANDLES; ++i) {
        if (m_pHandles[i]->IsActive())
            return i;
    }
    return -1;
}

bool CCropSelection::IsHandleActive() const
{
    const int index = GetActiveHandle();
    return index >= 0 && index < iNUM_HANDLES;
}

void CCropSelection::OnMousePressEvent(const QMouseEvent* event)
{
    if (m_rFrame.IsEmpty())
        return;
    for (CCropHandle* handle : m_pHandles)
        handle->OnMousePressEvent(event);
}

void CCropSelection::OnMouseReleaseEvent(const QMouseEvent* event)
{
    if (m_rFrame.IsEmpty())
        return;
    for (CCropHandle* handle : m_pHandles)
        handle->OnMouseReleaseEvent(event);
}

void CCropSelection::OnLeaveEvent(const QEvent* event)
{
    if (m_rFrame.IsEmpty())
        return;
    for (CCropHandle* handle : m_pHandles)
        handle->OnLeaveEvent(event);
}

void CCropSelection::OnMouseMoveEvent(const QMouseEvent* event)
{
    if (m_rFrame.IsEmpty())
        return;
    const int active = GetActiveHandle();
    if (active < 0) {
        for (CCropHandle* handle : m_pHandles)
            handle->OnMouseMoveEvent(event);
        return;
    }
    const CCropHandle& handle = *m_pHandles[active];
    QPoint p = eventPos(event) - handle.GetOffset();
    p.setX(MathClamp(p.x(), m_rFrame.Left(), m_rFrame.Right()));
    p.setY(MathClamp(p.y(), m_rFrame.Top(), m_rFrame.Bottom()));
    const unsigned alignment = handle.GetAlignment();
    if (alignment == CCropHandle::eALIGN_CENTER) {
        // The body handle's position is the selection's centre, so the difference is the step
        // still to go. Update then moves the handle along; without it the next event would apply
        // the same distance again.
        OnMoveSelection(p - handle.GetPos());
        Update();
        return;
    }
    SRangeFlat<int> left{}, right{}, top{}, bottom{};
    CalcCropRanges(left, right, top, bottom);
    QRect r = m_rSelection;
    if (KeepAspect()) {
        const bool corner = (alignment & (CCropHandle::eALIGN_LEFT | CCropHandle::eALIGN_RIGHT))
            && (alignment & (CCropHandle::eALIGN_TOP | CCropHandle::eALIGN_BOTTOM));
        if (!corner) {
            r = CalcOnEdge(alignment, r, left, right, top, bottom, p);
            r = AdjustAspectOnEdge(alignment, r);
        }
    } else {
        for (unsigned edge : {CCropHandle::eALIGN_LEFT, CCropHandle::eALIGN_TOP, CCropHandle::eALIGN_RIGHT,
                              CCropHandle::eALIGN_BOTTOM}) {
            if (alignment & edge)
                r = CalcOnEdge(edge, r, left, right, top, bottom, p);
        }
    }
    // The ranges have the last word on all four sides, as the ratio step may have moved sides
    // CalcOnEdge did not limit.
    m_rSelection.SetLeft(MathClamp(r.left(), left));
    m_rSelection.SetTop(MathClamp(r.top(), top));
    m_rSelection.SetRight(MathClamp(r.right(), right));
    m_rSelection.SetBottom(MathClamp(r.bottom(), bottom));
    Update();
}

// Finds how far each side may travel, from the selection as it stands. Without centre crop a side
// runs from the frame to SizeMin() short of its opposite: with frame 0 to 399, selection 100 to
// 300 and a minimum of 20, left gets 0 to 280 and right 120 to 399.
void CCropSelection::CalcCropRanges(SRangeFlat<int>& left, SRangeFlat<int>& right, SRangeFlat<int>& top,
                                    SRangeFlat<int>& bottom) const
{
    const float SM = static_cast<float>(SizeMin());
    const QPoint c = Center();
    const int cx = c.x();
    const int cy = c.y();
    const int FL = m_rFrame.Left(), FR = m_rFrame.Right(), FT = m_rFrame.Top(), FB = m_rFrame.Bottom();
    const SCropData& data = CropData();
    if (!data.bCenterCrop) {
        left = {FL, MathRound(static_cast<float>(m_rSelection.Right()) - SM)};
        right = {MathRound(static_cast<float>(m_rSelection.Left()) + SM), FR};
        top = {FT, MathRound(static_cast<float>(m_rSelection.Bottom()) - SM)};
        bottom = {MathRound(static_cast<float>(m_rSelection.Top()) + SM), FB};
    } else {
        // Here both sides move together, so a side may go only as far as its mirror image stays in
        // the frame. With the centre at 100 and frame 0 to 399, right stops at 200 and left's -199
        // is clamped to 0.
        left = {2 * cx - FR, MathRound(static_cast<float>(cx) - SM * 0.5f)};
        right = {MathRound(static_cast<float>(cx) + SM * 0.5f), 2 * cx - FL};
        top = {2 * cy - FB, MathRound(static_cast<float>(cy) - SM * 0.5f)};
        bottom = {MathRound(static_cast<float>(cy) + SM * 0.5f), 2 * cy - FT};
    }
    const auto clampAll = [&] {
        for (SRangeFlat<int>* x : {&left, &right}) {
            x->min = MathClamp(x->min, FL, FR);
            x->max = MathClamp(x->max, FL, FR);
        }
        for (SRangeFlat<int>* y : {&top, &bottom}) {
            y->min = MathClamp(y->min, FT, FB);
            y->max = MathClamp(y->max, FT, FB);
        }
    };
    clampAll();
    float a = -1.0f;
    // Only centre crop with a held ratio needs more, since both axes then grow from a fixed
    // centre; without centre crop AdjustAspectOnEdge corrects the dragged side afterwards.
    if (!data.bCenterCrop || !KeepAspect(&a))
        return;
    const float minW = static_cast<float>(right.min - left.max);
    const float maxW = static_cast<float>(right.max - left.min);
    const float minH = static_cast<float>(bottom.min - top.max);
    const float maxH = static_cast<float>(bottom.max - top.min);
    const float fcx = static_cast<float>(cx);
    const float fcy = static_cast<float>(cy);
    // Each axis is narrowed to what the other can follow, using extents measured before any of
    // these changes. With ratio 2, minima of 20 by 20 and maxima of 200 by 60, the width range
    // becomes 40 to 120 and the height keeps 20 to 60.
    if (minH > minW / a) {
        right.min = MathRound(fcx + a * minH * 0.5f);
        left.max = MathRound(fcx - a * minH * 0.5f);
    }
    if (maxW / a > maxH) {
        right.max = MathRound(fcx + a * maxH * 0.5f);
        left.min = MathRound(fcx - a * maxH * 0.5f);
    }
    if (minW / a > minH) {
        bottom.min = MathRound(fcy + (minW / a) * 0.5f);
        top.max = MathRound(fcy - (minW / a) * 0.5f);
    }
    if (maxH > maxW / a) {
        bottom.max = MathRound(fcy + (maxW / a) * 0.5f);
        top.min = MathRound(fcy - (maxW / a) * 0.5f);
    }
    clampAll();
}

// Places one edge at the pointer within its range. In centre mode the opposite edge is mirrored
// about the centre of the stored selection, not of r: centre 100 and left 60 give right 140.
QRect CCropSelection::CalcOnEdge(unsigned edge, QRect r, const SRangeFlat<int>& left, const SRangeFlat<int>& right,
                                 const SRangeFlat<int>& top, const SRangeFlat<int>& bottom, const QPoint& p) const
{
    const bool centre = CropData().bCenterCrop;
    const QPoint c = Center();
    switch (edge) {
    case CCropHandle::eALIGN_LEFT:
        r.setLeft(MathClamp(p.x(), left));
        if (centre)
            r.setRight(MathClamp(2 * c.x() - r.left(), right));
        break;
    case CCropHandle::eALIGN_TOP:
        r.setTop(MathClamp(p.y(), top));
        if (centre)
            r.setBottom(MathClamp(2 * c.y() - r.top(), bottom));
        break;
    case CCropHandle::eALIGN_RIGHT:
        r.setRight(MathClamp(p.x(), right));
        if (centre)
            r.setLeft(MathClamp(2 * c.x() - r.right(), left));
        break;
    case CCropHandle::eALIGN_BOTTOM:
        r.setBottom(MathClamp(p.y(), bottom));
        if (centre)
            r.setTop(MathClamp(2 * c.y() - r.bottom(), top));
        break;
    default: break;
    }
    return r;
}

// Derives the other axis from the dragged one and grows it evenly about the selection's middle. h
// and w are half extents: at ratio 2 a width of 200 gives h = 50.
QRect CCropSelection::AdjustAspectOnEdge(unsigned edge, QRect r) const
{
    float a = -1.0f;
    if (!KeepAspect(&a))
        return r;
    const float SM = static_cast<float>(SizeMin());
    const int FL = m_rFrame.Left(), FR = m_rFrame.Right(), FT = m_rFrame.Top(), FB = m_rFrame.Bottom();
    const bool centre = CropData().bCenterCrop;
    const bool horizontalEdge = edge == CCropHandle::eALIGN_LEFT || edge == CCropHandle::eALIGN_RIGHT;
    const bool verticalEdge = edge == CCropHandle::eALIGN_TOP || edge == CCropHandle::eALIGN_BOTTOM;
    if (horizontalEdge) {
        const int cy = (m_rSelection.Top() + m_rSelection.Bottom()) / 2;
        float h = static_cast<float>(r.right() + 1 - r.left()) / (2.0f * a);
        h = MathClamp(h, SM * 0.5f, static_cast<float>(std::min(FB - cy, cy - FT)));
        r.setTop(MathRound(static_cast<float>(cy) - h));
        r.setBottom(MathRound(static_cast<float>(cy) + h));
    } else if (verticalEdge) {
        const int cx = (m_rSelection.Left() + m_rSelection.Right()) / 2;
        int w = MathRound(0.5f * a * static_cast<float>(r.bottom() + 1 - r.top()));
        w = MathClamp(w, MathRound(SM * 0.5f), std::min(FR - cx, cx - FL));
        r.setLeft(MathRound(static_cast<float>(cx - w)));
        r.setRight(MathRound(static_cast<float>(cx + w)));
    }
    // Centre crop stops here: its ranges already respect the ratio, and moving one edge alone
    // would break the symmetry.
    if (centre)
        return r;
    // The dragged extent follows the cross extent just computed, so the ratio
    // holds after every move event, not one event late.
    const float crossH = static_cast<float>(r.bottom() + 1 - r.top());
    const float crossW = static_cast<float>(r.right() + 1 - r.left());
    switch (edge) {
    // If h was cut to 40, crossH is 81 and at ratio 2 the left edge lands 162 pixels from the
    // right one, however far the pointer went.
    case CCropHandle::eALIGN_LEFT: r.setLeft(MathRound(static_cast<float>(r.right()) - crossH * a)); break;
    case CCropHandle::eALIGN_RIGHT: r.setRight(MathRound(static_cast<float>(r.left()) + crossH * a)); break;
    case CCropHandle::eALIGN_TOP: r.setTop(MathRound(static_cast<float>(r.bottom()) - crossW / a)); break;
    case CCropHandle::eALIGN_BOTTOM: r.setBottom(MathRound(static_cast<float>(r.top()) + crossW / a)); break;
    default: break;
    }
    return r;
}

// Shifts the rectangle without resizing it. At a border one side is pinned and the other rebuilt
// from the old extent: in a frame of 0 to 399, moving 300 to 380 by 50 gives 319 to 399. Mouse
// drags and key steps both end here.
void CCropSelection::OnMoveSelection(const QPoint& d)
{
    if (d.isNull() || m_rFrame.IsEmpty() || m_rSelection.IsEmpty())
        return;
    const int width = m_rSelection.Right() - m_rSelection.Left();
    const int height = m_rSelection.Bottom() - m_rSelection.Top();
    int L = m_rSelection.Left() + d.x();
    int R = L + width;
    if (L < m_rFrame.Left()) {
        L = m_rFrame.Left();
        R = L + width;
    }
    int T = m_rSelection.Top() + d.y();
    int B = T + height;
    if (T < m_rFrame.Top()) {
        T = m_rFrame.Top();
        B = T + height;
    }
    if (R > m_rFrame.Right()) {
        R = m_rFrame.Right();
        L = R - width;
    }
    if (B > m_rFrame.Bottom()) {
        B = m_rFrame.Bottom();
        T = B - height;
    }
    m_rSelection.Set(L, T, R, B);
}

void CCropSelection::OnPaint(QPainter& painter)
{
    if (m_rFrame.IsEmpty())
        return;
    painter.save();
    painter.setPen(QPen(argbColor(MP_UI_GetLineColor(1)), 1, Qt::DashDotLine));
    const int L = m_rSelection.Left(), T = m_rSelection.Top(), R = m_rSelection.Right(), B = m_rSelection.Bottom();
    painter.drawLine(L, T, R, T);
    painter.drawLine(L, T, L, B);
    painter.drawLine(R, T, R, B);
    painter.drawLine(L, B, R, B);
    DrawHelper(painter);
    if (!IsHandleActive()) {
        for (const CCropHandle* handle : m_pHandles)
            handle->OnPaint(painter);
    }
    painter.restore();
}

// --- Overlays ----------------------------------------------------------------

void CCropSelection::DrawHelper(QPainter& painter)
{
    const SCropData& data = CropData();
    if (data.bCenterEnabled)
        DrawCenter(painter, data);
    if (data.eHelper == SCropData::eHELPER_LINES)
        DrawHelpLines(painter, data);
    else if (data.eHelper == SCropData::eHELPER_SPIRAL)
        DrawHelpSpiral(painter, data);
}

void CCropSelection::DrawCenter(QPainter& painter, const SCropData& data) const
{
    const int L = m_rSelection.Left(), T = m_rSelection.Top(), R = m_rSelection.Right(), B = m_rSelection.Bottom();
    const QPoint c(MathRound(static_cast<float>(L + R) / 2.0f), MathRound(static_cast<float>(T + B) / 2.0f));
    // Below this size the guides would crowd the ring; with an overlay on,
    // even the ring would hide it.
    const bool small = std::min(m_rSelection.Width(), m_rSelection.Height()) < 120;
    if (data.eHelper != SCropData::eHELPER_NONE && small)
        return;
    DrawCenterMark(painter, c);
    if (!small)
        DrawCenterLines(painter, c, QPoint(L, T), QPoint(R, B));
}

void CCropSelection::DrawCenterMark(QPainter& painter, const QPoint& centre) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(GUI::kShadowColor, 5, Qt::SolidLine));
    GUI::DrawEllipse(painter, centre, 6);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine));
    GUI::DrawEllipse(painter, centre, 6);
    painter.restore();
}

void CCropSelection::DrawCenterLines(QPainter& painter, const QPoint& centre, const QPoint& p1,
                                     const QPoint& p2) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(0.5);
    const QPointF c(centre);
    QLineF lines[4] = {QLineF(c, QPointF(p1.x(), p1.y())), QLineF(c, QPointF(p2.x(), p1.y())),
                       QLineF(c, QPointF(p1.x(), p2.y())), QLineF(c, QPointF(p2.x(), p2.y()))};
    for (QLineF& line : lines) {
        if (line.length() <= 0.0)
            continue;
        // Kept 18 pixels off the ring and off the corner handle.
        line.setLength(line.length() - 18.0);
        // setLength moves only the end point, so the line is turned round to trim its other end:
        // 100 becomes 82, then 64. As guides start at a 120 pixel side, each half diagonal is
        // about 84 or more and survives both cuts.
        line = QLineF(line.p2(), line.p1());
        line.setLength(line.length() - 18.0);
    }
    painter.setPen(QPen(GUI::kShadowColor, 3, Qt::SolidLine));
    painter.drawLines(lines, 4);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.drawLines(lines, 4);
    painter.restore();
}

void CCropSelection::DrawHelpLines(QPainter& painter, const SCropData& data) const
{
    if (!(data.fHelperRatio > 0.0f))
        return;
    // Draws the ratio and its complement as a pair: 0.618 across 300 pixels puts lines at 185 and
    // 115. The clamp keeps them off the selection's edges.
    const float r = MathClamp(data.fHelperRatio, 0.1f, 0.9f);
    const float s = MathClamp(1.0f - data.fHelperRatio, 0.1f, 0.9f);
    const int L = m_rSelection.Left(), T = m_rSelection.Top(), R = m_rSelection.Right(), B = m_rSelection.Bottom();
    const float W = static_cast<float>(std::max(R - L, 0));
    const float H = static_cast<float>(std::max(B - T, 0));
    painter.save();
    painter.setPen(QPen(QColor(Qt::lightGray), 1, Qt::DashLine));
    for (float t : {r, s}) {
        const int x = L + MathRound(t * W);
        GUI::DrawShadowedLine(painter, QLine(x, T, x, B), 0);
    }
    for (float t : {r, s}) {
        const int y = T + MathRound(t * H);
        GUI::DrawShadowedLine(painter, QLine(L, y, R, y), 0);
    }
    painter.restore();
}

void CCropSelection::DrawHelpSpiral(QPainter& painter, const SCropData& data)
{
    const int w = m_rSelection.Width();
    const int h = m_rSelection.Height();
    if (w < 1 || h < 1)
        return;
    const float q = static_cast<float>(w) / static_cast<float>(h);
    // The spiral starts with a vertical split (0) for wide shapes and a horizontal one (1) for
    // tall ones. Near a square the previous choice holds until the ratio passes the margin, so the
    // spiral doesn't flip back and forth during a drag. This state lives across paints, which is
    // why painting isn't const.
    if (m_iSpiralStart == 0)
        m_iSpiralStart = q < 1.0f - fSPIRAL_FLIP_MARGIN ? 1 : 0;
    else if (m_iSpiralStart == 1)
        m_iSpiralStart = q <= 1.0f + fSPIRAL_FLIP_MARGIN ? 1 : 0;
    else
        m_iSpiralStart = q < 1.0f ? 1 : 0;
    // The record of drawn lines belongs to one paint; left over, it would make the frames
    // disappear on the next.
    m_vecLinesX.clear();
    m_vecLinesY.clear();
    DrawSpiralSegment(m_iSpiralStart, painter, QRect(m_rSelection), data, 0);
}

// Both portions contain the split column xs: 0 to 100 at t = 0.618 gives 0 to 62 and 62 to 100.
// The shared position lets DrawSegmentFrame draw the border once.
QRect CCropSelection::GetVerticalPortion(const QRect& rect, float t, bool first)
{
    const int x1 = rect.left(), x2 = rect.right();
    const int xs = MathClamp(x1 + MathRound(t * static_cast<float>(std::max(x2 - x1, 0))), x1, x2);
    return first ? QRect(QPoint(x1, rect.top()), QPoint(xs, rect.bottom()))
                 : QRect(QPoint(xs, rect.top()), QPoint(x2, rect.bottom()));
}

QRect CCropSelection::GetHorizontalPortion(const QRect& rect, float t, bool first)
{
    const int y1 = rect.top(), y2 = rect.bottom();
    const int ys = MathClamp(y1 + MathRound(t * static_cast<float>(std::max(y2 - y1, 0))), y1, y2);
    return first ? QRect(QPoint(rect.left(), y1), QPoint(rect.right(), ys))
                 : QRect(QPoint(rect.left(), ys), QPoint(rect.right(), y2));
}

// Splits rect in two, draws a quarter arc in B and recurses into A with the next direction, so the
// cuts alternate between vertical and horizontal. It ends when the shorter side falls below
// fSPIRAL_SEGMENT_MIN or after 32 levels.
void CCropSelection::DrawSpiralSegment(int direction, QPainter& painter, const QRect& rect, const SCropData& data,
                                       unsigned depth)
{
    if (rect.left() > rect.right() || rect.top() > rect.bottom() || !(data.fHelperRatio > 0.0f) || depth > 31)
        return;
    const float side = static_cast<float>(
        std::min(rect.right() + 1 - rect.left(), rect.bottom() + 1 - rect.top()));
    if (side < fSPIRAL_SEGMENT_MIN)
        return;
    const float r = MathClamp(data.fHelperRatio, 0.1f, 0.9f);
    const float s = MathClamp(1.0f - data.fHelperRatio, 0.1f, 0.9f);
    const bool fx = data.bFlipHelperX;
    const bool fy = data.bFlipHelperY;
    // B is the square that receives the arc, A the rest the spiral winds into.
    QRect B(QPoint(1, 1), QPoint(0, 0));
    QRect A(QPoint(1, 1), QPoint(0, 0));
    // B takes the s share and A the r share in each case; a flip only changes the side. With a
    // ratio of 0.382 direction 0 puts B in the left 0.618, or in the right 0.618 when flipped.
    switch (direction) {
    case 0:
        B = fx ? GetVerticalPortion(rect, r, false) : GetVerticalPortion(rect, s, true);
        A = fx ? GetVerticalPortion(rect, r, true) : GetVerticalPortion(rect, s, false);
        break;
    case 1:
        B = fy ? GetHorizontalPortion(rect, r, false) : GetHorizontalPortion(rect, s, true);
        A = fy ? GetHorizontalPortion(rect, r, true) : GetHorizontalPortion(rect, s, false);
        break;
    case 2:
        B = fx ? GetVerticalPortion(rect, s, true) : GetVerticalPortion(rect, r, false);
        A = fx ? GetVerticalPortion(rect, s, false) : GetVerticalPortion(rect, r, true);
        break;
    case 3:
        B = fy ? GetHorizontalPortion(rect, s, true) : GetHorizontalPortion(rect, r, false);
        A = fy ? GetHorizontalPortion(rect, s, false) : GetHorizontalPortion(rect, r, true);
        break;
    default: break;
    }
    if (B.left() > B.right() || B.top() > B.bottom())
        return;
    DrawSegmentFrame(painter, A);
    DrawSegmentFrame(painter, B);
    // The arc type names the quarter of the ellipse, clockwise from the top left, and a mirror
    // swaps neighbours. Flipped in x, direction 0 becomes 1 and 1 becomes 0; flipped in y, 0
    // becomes -1, which wraps to 3. Both together turn it by two.
    int f = 0;
    const bool even = direction == 0 || direction == 2;
    if (!fx && fy)
        f = even ? -1 : 1;
    else if (fx && !fy)
        f = even ? 1 : -1;
    else if (fx && fy)
        f = 2;
    DrawSpiralArc(painter, B, Helper::MathLoop(direction + f, 0, 3));
    DrawSpiralSegment(Helper::MathLoop(direction + 1, 0, 3), painter, A, data, depth + 1);
}

void CCropSelection::DrawSpiralArc(QPainter& painter, const QRect& b, int type) const
{
    const int w = b.right() + 1 - b.left();
    const int h = b.bottom() + 1 - b.top();
    static constexpr int starts[4] = {90, 0, 270, 180};
    const int ox[4] = {0, -w, -w, 0};
    const int oy[4] = {0, 0, -h, -h};
    if (type < 0 || type > 3)
        return;
    // b is one quarter of the ellipse, so the box is about twice as large and shifted to put the
    // rest outside b. For type 0, b at (10, 20) sized 50 by 30 gives a box from (10, 20) to (108,
    // 78), centred on b's last pixel (59, 49).
    const QPoint topLeft(b.left() + ox[type], b.top() + oy[type]);
    const QRect ellipse(topLeft, QPoint(topLeft.x() + 2 * w - 2, topLeft.y() + 2 * h - 2));
    painter.save();
    painter.setPen(QPen(QColor(Qt::lightGray), 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    GUI::DrawShadowedArc(painter, ellipse, starts[type], 90, -1);
    painter.restore();
}

void CCropSelection::DrawSegmentFrame(QPainter& painter, const QRect& rect)
{
    // The bookkeeping stores only the coordinate, not the extent, so the first segment to reach a
    // position decides how long its line is. Redrawing a dotted line from another start could fill
    // its gaps.
    const int x1 = rect.left(), y1 = rect.top(), x2 = rect.right(), y2 = rect.bottom();
    painter.save();
    painter.setPen(QPen(QColor(Qt::gray), 1, Qt::DotLine));
    // Neighbouring segments share edges; each line position is drawn once.
    if (!m_vecLinesY.contains(y1)) {
        painter.drawLine(x1, y1, x2, y1);
        m_vecLinesY.append(y1);
    }
    if (!m_vecLinesX.contains(x2)) {
        painter.drawLine(x2, y1, x2, y2);
        m_vecLinesX.append(x2);
    }
    if (!m_vecLinesY.contains(y2)) {
        painter.drawLine(x2, y2, x1, y2);
        m_vecLinesY.append(y2);
    }
    if (!m_vecLinesX.contains(x1)) {
        painter.drawLine(x1, y2, x1, y1);
        m_vecLinesX.append(x1);
    }
    painter.restore();
}
