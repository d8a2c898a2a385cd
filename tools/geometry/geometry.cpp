/*
 * Keeps each shape as fractions of the image frame and converts to pixels on demand, so a new
 * frame size needs no change to the record. Mouse events enter through CGeometry, whose state goes
 * from idle over hovered to selected, from there to moving or resizing, and back to selected on
 * release. Moves of a selected or resizing shape go on to CSizeControl and its handles, which
 * write a new radius back through SetRadius. Handles cache their pixel position and hover flag:
 * Update must follow a change of shape or frame, and a hover move must come before the press that
 * grabs a handle.
 */
#include "geometry.h"

#include "GUI_Helper.h"
#include "Helper_Math.h"
#include "geometrylabel.h"
#include "geometrypainter.h"
#include "hdrpositionpicker.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// Without a painter the mode reads as 0, so GetData(float*) then depends on the state of the shape
// alone.
int displayMode() { return g_pGeometryPainter ? g_pGeometryPainter->DisplayMode() : 0; }

bool overlayShown() { return g_pGeometryPainter && g_pGeometryPainter->ShowGeometries(); }

// Distance in whole pixels, as the hit tests compare it.
int pixelDistance(const QPoint& a, const QPoint& b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    // The cast drops the fraction, which makes a hit radius slightly generous: an offset of (7, 7)
    // is 9.9 pixels long, counts as 9 and still passes a limit of 9.
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

} // namespace

// --- SGeometryData ------------------------------------------------------------

void SGeometryData::Reset()
{
    iType = eTYPE_UNUSED;
    fRadiusX = 0.0f;
    fRadiusY = 0.0f;
    fSharpness = 0.0f;
    fExponent = 0.0f;
    fIntensity = 0.0f;
    fCenterX = 0.0f;
    fCenterY = 0.0f;
}

// Resets first and tests all eight floats before storing one, so a failed read leaves an unused
// slot and not a mixture of old and new values.
bool SGeometryData::FromSet(const float* set)
{
    Reset();
    if (!set)
        return false;
    for (int i = 0; i < 8; ++i)
        if (!std::isfinite(set[i]))
            return false;
    const int type = Helper::MathRound(set[0]);
    // Rounding tolerates a kind that is slightly off: 1.2 is read as 1, while 3 gives an unused
    // slot whose other values are still loaded.
    iType = (type == eTYPE_POSITIVE || type == eTYPE_NEGATIVE) ? type : eTYPE_UNUSED;
    fRadiusX = set[1];
    fRadiusY = set[2];
    fSharpness = set[3];
    fExponent = set[4];
    fIntensity = set[5];
    fCenterX = set[6];
    fCenterY = set[7];
    return true;
}

// The caller provides room for eight floats. An unused slot writes kind 0 along with whatever its
// other fields hold.
void SGeometryData::ToSet(float* set) const
{
    set[0] = iType == eTYPE_POSITIVE ? 1.0f : (iType == eTYPE_NEGATIVE ? 2.0f : 0.0f);
    set[1] = fRadiusX;
    set[2] = fRadiusY;
    set[3] = fSharpness;
    set[4] = fExponent;
    set[5] = fIntensity;
    set[6] = fCenterX;
    set[7] = fCenterY;
}

// --- CSizeHandle --------------------------------------------------------------

CSizeHandle::CSizeHandle(CSizeControl* control, unsigned alignment)
    : m_pControl(control)
    , m_uiAlignment(alignment)
{
}

// Alignment and owner stay, as they are fixed for the life of the handle; the rest returns to
// hidden, idle and without a grab.
void CSizeHandle::Reset()
{
    m_bVisible = false;
    m_bMouseOver = false;
    m_bDragging = false;
    m_Pos = QPoint();
    m_GrabOffset = QPoint();
}

// Places the handle on the box cut to the frame and decides whether there is room for it. It is
// hidden first, so the early return for an invalid box or frame leaves it hidden.
void CSizeHandle::Update()
{
    m_bVisible = false;
    const CGeometry* geometry = m_pControl->Geometry();
    const Helper::SRangedRect<int> frame = geometry->Canvas()->GetImageFrame();
    const Helper::SRangedRect<int> dim = geometry->GetDimension();
    if (!QRect(dim).isValid() || !QRect(frame).isValid())
        return;
    const QPoint c = geometry->GetCenter();
    // Where the shape is cut by the picture's edge its corner handles would
    // sit on the centre's hit area sooner, so they need a wider margin.
    const auto margin = [](bool atEdge) { return atEdge ? 22 : 10; };

    bool okX = false;
    if (m_uiAlignment & eLEFT) {
        m_Pos.setX(dim.Left());
        okX = c.x() - dim.Left() >= margin(dim.Left() == frame.Left());
    } else if (m_uiAlignment & eRIGHT) {
        m_Pos.setX(dim.Right());
        okX = dim.Right() - c.x() >= margin(dim.Right() == frame.Right());
    } else {
        m_Pos.setX(c.x());
        // A side handle sits in the middle of its edge and needs more than 42 pixels to at least
        // one end. With the box clear of the frame's edge, a radius of 30 both ways shows the four
        // corners only, while a radius of 50 shows all eight handles.
        okX = std::max(c.x() - dim.Left(), dim.Right() - c.x()) > 42;
    }
    bool okY = false;
    if (m_uiAlignment & eTOP) {
        m_Pos.setY(dim.Top());
        okY = c.y() - dim.Top() >= margin(dim.Top() == frame.Top());
    } else if (m_uiAlignment & eBOTTOM) {
        m_Pos.setY(dim.Bottom());
        okY = dim.Bottom() - c.y() >= margin(dim.Bottom() == frame.Bottom());
    } else {
        m_Pos.setY(c.y());
        okY = std::max(c.y() - dim.Top(), dim.Bottom() - c.y()) > 42;
    }
    // Both axes must have room. A left handle, for instance, needs its margin to the centre in x
    // and the long edge in y.
    m_bVisible = okX && okY;
}

// Takes just under half the gap to the nearest neighbour, held between 10 and 30. A gap of 50
// gives 24, so two such areas reach 48 pixels together and stay apart; a hidden handle gets
// INT_MAX as its gap and ends at 30.
int CSizeHandle::GetHitDistance() const
{
    const int m = m_pControl->GetMinHandleDistance(m_uiAlignment);
    return std::clamp(m / 2 - 1, 10, 30);
}

bool CSizeHandle::IsHitting(const QPoint& p) const { return pixelDistance(p, m_Pos) <= GetHitDistance(); }

void CSizeHandle::OnMousePressEvent(const QMouseEvent* event)
{
    // The hover flag comes from an earlier move without buttons, so the press relies on that
    // result and does not test the position again.
    if (!m_bVisible || !GUI::IsActionButton(event->button()) || !m_bMouseOver)
        return;
    m_bDragging = true;
    // Remembers where inside the hit area the handle was taken, so that it does not jump to the
    // pointer on the first move.
    m_GrabOffset = event->position().toPoint() - m_Pos;
}

void CSizeHandle::OnMouseMoveEvent(const QMouseEvent* event)
{
    CGeometry* geometry = m_pControl->Geometry();
    if (!m_bVisible || !QRect(geometry->Canvas()->GetImageFrame()).isValid())
        return;
    // The offset is zero unless a drag is running, so the hover test below sees the plain pointer
    // position.
    const QPoint q = event->position().toPoint() - m_GrabOffset;
    if (m_bDragging) {
        const QPoint c = geometry->GetCenter();
        QPoint r = geometry->GetRadius();
        // The radius is the distance from the fixed centre, so the opposite edge moves as well.
        // With the centre at x 100, a left handle at 40 taken at 43 and pulled to 33 gives q 30
        // and a radius of 70. Pulling it across the centre gives a negative distance, which ends
        // at iMIN_RADIUS.
        if (m_uiAlignment & eLEFT)
            r.setX(std::max(c.x() - q.x(), CGeometry::iMIN_RADIUS));
        else if (m_uiAlignment & eRIGHT)
            r.setX(std::max(q.x() - c.x(), CGeometry::iMIN_RADIUS));
        if (m_uiAlignment & eTOP)
            r.setY(std::max(c.y() - q.y(), CGeometry::iMIN_RADIUS));
        else if (m_uiAlignment & eBOTTOM)
            r.setY(std::max(q.y() - c.y(), CGeometry::iMIN_RADIUS));
        // A side handle passes the radius of its other axis back as it was read. The minimum of 11
        // lies above the 10 pixel margin in Update, so a handle dragged inwards stays visible as
        // long as its edge is clear of the frame's.
        geometry->SetRadius(r);
    } else if (event->buttons() == Qt::NoButton) {
        // Tested only with no button held, so a drag that passes over other handles does not light
        // them up or arm them.
        m_bMouseOver = geometry->Canvas()->IsHittingFrame(q) && IsHitting(q);
    }
}

void CSizeHandle::OnMouseReleaseEvent(const QMouseEvent* event)
{
    if (!m_bVisible || !GUI::IsActionButton(event->button()))
        return;
    m_bMouseOver = false;
    m_bDragging = false;
    m_GrabOffset = QPoint();
}

// Ends the highlight only. A drag that leaves the canvas keeps m_bDragging and goes on until the
// release.
void CSizeHandle::OnLeaveEvent(const QEvent*) { m_bMouseOver = false; }

void CSizeHandle::Draw(QPainter& painter) const
{
    if (!m_bVisible)
        return;
    painter.setBrush(QBrush(m_bMouseOver ? QColor(255, 255, 255) : QColor(160, 160, 160), Qt::SolidPattern));
    painter.setPen(QPen(QColor(32, 32, 32), 1, Qt::SolidLine));
    switch (m_uiAlignment) {
    // The signs mirror one L for the four corners: 1 leaves an arm pointing right or down, -1
    // turns it left or up.
    case eLEFT | eTOP: DrawCorner(painter, 1, 1); break;
    case eRIGHT | eTOP: DrawCorner(painter, -1, 1); break;
    case eRIGHT | eBOTTOM: DrawCorner(painter, -1, -1); break;
    case eLEFT | eBOTTOM: DrawCorner(painter, 1, -1); break;
    case eLEFT:
    case eRIGHT: DrawSide(painter, false); break;
    // What is left here is top and bottom, whose bar lies along a horizontal edge.
    default: DrawSide(painter, true); break;
    }
}

void CSizeHandle::DrawCorner(QPainter& painter, int sx, int sy) const
{
    // An L whose arms point into the shape.
    static constexpr int piOffsetX[11] = {-1, 7, 9, 9, 7, 3, 3, 1, -1, -3, -3};
    // With the top-left handle at (40, 40) the arms reach x 49 and y 49, and the outer sides lie 3
    // pixels outside the corner.
    static constexpr int piOffsetY[11] = {-3, -3, -1, 1, 3, 3, 7, 9, 9, 7, -1};
    QPoint points[11];
    for (int j = 0; j < 11; ++j)
        points[j] = QPoint(m_Pos.x() + sx * piOffsetX[j], m_Pos.y() + sy * piOffsetY[j]);
    GUI::DrawPolygon(painter, points, 11);
}

void CSizeHandle::DrawSide(QPainter& painter, bool horizontal) const
{
    static constexpr int vx[8] = {-3, -1, 1, 3, 3, 1, -1, -3};
    static constexpr int vy[8] = {-7, -9, -9, -7, 7, 9, 9, 7};
    static constexpr int hx[8] = {-9, -7, 7, 9, 9, 7, -7, -9};
    static constexpr int hy[8] = {-1, -3, -3, -1, 1, 3, 3, 1};
    QPoint points[8];
    for (int j = 0; j < 8; ++j)
        points[j] = horizontal ? m_Pos + QPoint(hx[j], hy[j]) : m_Pos + QPoint(vx[j], vy[j]);
    GUI::DrawPolygon(painter, points, 8);
}

// --- CSizeControl -------------------------------------------------------------

CSizeControl::CSizeControl(CGeometry* geometry)
    : m_pGeometry(geometry)
{
    static constexpr unsigned alignments[iNUM_HANDLES] = {3, 6, 12, 9, 1, 2, 4, 8};
    for (unsigned i = 0; i < iNUM_HANDLES; ++i)
        m_apHandles[i] = std::make_unique<CSizeHandle>(this, alignments[i]);
}

CSizeControl::~CSizeControl() = default;

// Compares the fixed alignment, so it finds hidden handles too, unlike a search by GetAlignment,
// which reads 0 for them.
CSizeHandle* CSizeControl::HandleByAlignment(unsigned alignment) const
{
    for (const auto& h : m_apHandles)
        if (h->Alignment() == alignment)
            return h.get();
    return nullptr;
}

void CSizeControl::Reset()
{
    for (auto& h : m_apHandles)
        h->Reset();
}

void CSizeControl::Update()
{
    for (auto& h : m_apHandles)
        h->Update();
}

void CSizeControl::Draw(QPainter& painter) const
{
    for (const auto& h : m_apHandles)
        h->Draw(painter);
}

// Goes to every handle; each one checks its own visibility and hover flag, so no search for the
// hit handle is needed here.
void CSizeControl::OnMousePressEvent(const QMouseEvent* event)
{
    for (auto& h : m_apHandles)
        h->OnMousePressEvent(event);
}

void CSizeControl::OnMouseMoveEvent(const QMouseEvent* event)
{
    for (auto& h : m_apHandles)
        h->OnMouseMoveEvent(event);
}

void CSizeControl::OnMouseReleaseEvent(const QMouseEvent* event)
{
    for (auto& h : m_apHandles)
        h->OnMouseReleaseEvent(event);
}

void CSizeControl::OnLeaveEvent(const QEvent* event)
{
    for (auto& h : m_apHandles)
        h->OnLeaveEvent(event);
}

// Meaningful right after a press has been forwarded: CGeometry uses it to choose between resizing
// and moving.
bool CSizeControl::IsActive() const
{
    return std::any_of(m_apHandles.begin(), m_apHandles.end(), [](const auto& h) { return h->IsActive(); });
}

bool CSizeControl::IsMouseOver() const
{
    return std::any_of(m_apHandles.begin(), m_apHandles.end(), [](const auto& h) { return h->IsMouseOver(); });
}

int CSizeControl::GetMinHandleDistance(unsigned alignment) const
{
    constexpr unsigned verticalBits = CSizeHandle::eTOP | CSizeHandle::eBOTTOM;
    constexpr unsigned horizontalBits = CSizeHandle::eLEFT | CSizeHandle::eRIGHT;
    int m = INT_MAX;
    const CSizeHandle* self = nullptr;
    // Hidden handles report alignment 0, so an argument of 0 would match one of them and has to be
    // excluded.
    for (const auto& h : m_apHandles)
        if (h->GetAlignment() == alignment && alignment != 0)
            self = h.get();
    if (!self)
        return m;
    const QPoint c = m_pGeometry->GetCenter();
    const QPoint p = self->GetPos();
    // The middle handles of the left and right edges are also measured against the centre in x,
    // those of the top and bottom edges in y. Corners skip both tests, having a bit in each group.
    if ((alignment & verticalBits) == 0)
        m = std::min(m, std::abs(c.x() - p.x()));
    if ((alignment & horizontalBits) == 0)
        m = std::min(m, std::abs(c.y() - p.y()));
    for (const auto& h : m_apHandles) {
        const unsigned other = h->GetAlignment();
        if (h.get() == self || other == 0)
            continue;
        const QPoint q = h->GetPos();
        // Equal vertical bits mean the same horizontal edge, so the gap is measured in x. Top-left
        // (3) and top (2) share the top bit; if they stand at x 40 and x 100, the gap is 60. The
        // test below does the same in y for handles sharing the left or right edge.
        if (DetermineMinDistane(alignment, other, verticalBits))
            m = std::min(m, std::abs(p.x() - q.x()));
        if (DetermineMinDistane(alignment, other, horizontalBits))
            m = std::min(m, std::abs(p.y() - q.y()));
    }
    return std::max(m, 0);
}

// --- CGeometry ----------------------------------------------------------------

CGeometry::CGeometry(CGeometryLabel* canvas, unsigned index)
    : m_uiIndex(index)
    , m_pCanvas(canvas)
    , m_pSizeControl(std::make_unique<CSizeControl>(this))
{
    // Runs in the body because Reset also resets the size control, which must exist by then.
    Reset();
}

CGeometry::~CGeometry() = default;

void CGeometry::Reset()
{
    m_iState = eSTATE_IDLE;
    m_GrabOffset = QPoint();
    m_Data.Reset();
    m_pSizeControl->Reset();
}

// The Reset before the values also drops a selection or drag, so a shape with defaults starts
// idle.
void CGeometry::SetDefaults(bool positive)
{
    Reset();
    m_Data.iType = positive ? SGeometryData::eTYPE_POSITIVE : SGeometryData::eTYPE_NEGATIVE;
    m_Data.fRadiusX = 0.25f;
    m_Data.fRadiusY = 0.25f;
    m_Data.fSharpness = 0.5f;
    m_Data.fExponent = 0.5f;
    m_Data.fIntensity = 1.0f;
    SetDefaultPosition();
}

void CGeometry::SetDefaultPosition()
{
    m_Data.fCenterX = 0.5f;
    m_Data.fCenterY = 0.5f;
}

// Takes over the record only; index, canvas and idle state remain this shape's own. The argument
// must be a different shape, because Reset empties this record before the copy is made.
void CGeometry::CopyData(const CGeometry& other)
{
    Reset();
    m_Data = other.m_Data;
}

// A null picker empties the slot. The result of FromSet can be ignored, since a rejected set has
// already left the slot unused.
void CGeometry::SetData(const HDRPositionPicker* picker)
{
    Reset();
    if (!picker)
        return;
    float v[8] = {};
    picker->GetGeometry(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], m_uiIndex);
    m_Data.FromSet(v);
}

void CGeometry::GetData(HDRPositionPicker* picker) const
{
    if (!picker)
        return;
    float v[8];
    m_Data.ToSet(v);
    picker->SetGeometry(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], m_uiIndex);
}

// Writes into the shape's own eight floats of a block for all shapes: index 3 fills floats 24 to
// 31. Outside display mode 2 an idle shape leaves its floats as the caller prepared them.
void CGeometry::GetData(float* sets) const
{
    if (!sets)
        return;
    if (displayMode() == 2 || (m_iState >= eSTATE_HOVERED && m_iState <= eSTATE_RESIZING))
        m_Data.ToSet(sets + 8 * m_uiIndex);
}

// The signal goes out on selecting only; deselecting changes the state silently.
void CGeometry::Select(bool select)
{
    if (select) {
        m_iState = eSTATE_SELECTED;
        emit SigSelectionChanged();
    } else {
        m_iState = eSTATE_IDLE;
    }
}

// Acts from idle only, so a repeated call sends no second signal and does not break off a move or
// resize.
void CGeometry::Select()
{
    if (m_iState == eSTATE_IDLE)
        Select(true);
}

void CGeometry::Deselect()
{
    if (m_iState != eSTATE_IDLE)
        Select(false);
}

void CGeometry::Drag(bool start, const QPoint& p)
{
    if (start) {
        m_iState = eSTATE_MOVING;
        // Keeps the distance from pointer to centre, so the shape does not jump when it is taken
        // away from its middle.
        m_GrabOffset = p - GetCenter();
    } else {
        m_iState = eSTATE_SELECTED;
        m_GrabOffset = QPoint();
    }
}

void CGeometry::Resizing(bool resizing) { m_iState = resizing ? eSTATE_RESIZING : eSTATE_SELECTED; }

// Refused during a drag, where the pointer decides the position. The step is made in whole pixels:
// on a frame 200 wide at left 0, centre 0.25 is pixel 50, and a delta of 1 stores 51 / 200 =
// 0.255.
void CGeometry::Move(const QPoint& delta)
{
    if (m_iState == eSTATE_SELECTED)
        SetPos(GetCenter() + delta);
}

QPoint CGeometry::GetCenter() const
{
    const Helper::SRangedRect<int>& f = m_pCanvas->GetImageFrame();
    if (f.IsEmpty())
        return QPoint();
    // Scale first, then shift by the frame's origin: 0.25 on a frame 200 wide starting at x 10
    // gives 60. SetPos undoes the two in reverse order.
    const int x = Helper::MathRound(m_Data.fCenterX * static_cast<float>(f.Width())) + f.Left();
    const int y = Helper::MathRound(m_Data.fCenterY * static_cast<float>(f.Height())) + f.Top();
    return QPoint(std::clamp(x, f.GetXRange().min, f.GetXRange().max),
                  std::clamp(y, f.GetYRange().min, f.GetYRange().max));
}

QPoint CGeometry::GetRadius() const
{
    const Helper::SRangedRect<int>& f = m_pCanvas->GetImageFrame();
    if (f.IsEmpty())
        return QPoint();
    // The radius is a fraction of the full frame size, not of half of it: 0.25 of 200 pixels is 50
    // to each side. Equal fractions in x and y therefore give different pixel radii on a frame
    // that is not square.
    return QPoint(std::clamp(Helper::MathRound(m_Data.fRadiusX * static_cast<float>(f.Width())), 0, f.Width()),
                  std::clamp(Helper::MathRound(m_Data.fRadiusY * static_cast<float>(f.Height())), 0, f.Height()));
}

Helper::SRangedRect<int> CGeometry::GetDimension() const
{
    const Helper::SRangedRect<int>& f = m_pCanvas->GetImageFrame();
    Helper::SRangedRect<int> dim;
    if (f.IsEmpty())
        return dim;
    // The frame's range is taken over before the edges are set, because the box is meant to be cut
    // at the frame; CSizeHandle::Update compares the two to recognise such an edge.
    dim.CopyRange(f);
    const QPoint c = GetCenter();
    const QPoint r = GetRadius();
    dim.Set(c.x() - r.x(), c.y() - r.y(), c.x() + r.x(), c.y() + r.y());
    return dim;
}

void CGeometry::SetPos(const QPoint& p)
{
    const Helper::SRangedRect<int>& f = m_pCanvas->GetImageFrame();
    // An empty frame would mean a division by zero, so the old fractions are kept.
    if (f.IsEmpty())
        return;
    m_Data.fCenterX = static_cast<float>(p.x() - f.Left()) / static_cast<float>(f.Width());
    m_Data.fCenterY = static_cast<float>(p.y() - f.Top()) / static_cast<float>(f.Height());
}

void CGeometry::SetRadius(const QPoint& r)
{
    const Helper::SRangedRect<int>& f = m_pCanvas->GetImageFrame();
    if (f.IsEmpty())
        return;
    m_Data.fRadiusX = std::max(static_cast<float>(r.x()) / static_cast<float>(f.Width()), 0.0f);
    m_Data.fRadiusY = std::max(static_cast<float>(r.y()) / static_cast<float>(f.Height()), 0.0f);
}

// Only for shapes not yet selected, where the centre is the one spot that reacts to the pointer; a
// selected shape is hit through its box and handles.
bool CGeometry::IsHittingCenter(const QPoint& p) const
{
    return m_pCanvas->IsHittingFrame(p) && m_iState < eSTATE_SELECTED
        && pixelDistance(p, GetCenter()) <= iCENTER_HIT_DISTANCE;
}

bool CGeometry::IsHittingDimension(const QPoint& p) const
{
    const QRect r = GetDimension();
    return r.isValid() && r.contains(p);
}

// A handle's hit area reaches beyond the box, so without the first test a press on its outer part
// would deselect the shape instead of resizing it.
bool CGeometry::IsHitting(const QPoint& p) const { return m_pSizeControl->IsMouseOver() || IsHittingDimension(p); }

void CGeometry::OnMousePressEvent(const QMouseEvent* event, bool forced)
{
    if (!IsInUse() || !GUI::IsActionButton(event->button()))
        return;
    const QPoint p = event->position().toPoint();
    if (m_iState == eSTATE_HOVERED) {
        // The others go first: Deselect turns every state but idle into idle, so this shape may be
        // selected only afterwards.
        m_pCanvas->DeselectGeometries();
        Select(true);
        // Handles the same press again as one on a selected shape, so a single click selects and
        // starts the move. It is forced because the centre reacts within 30 pixels, which can lie
        // outside the box of a small shape. The state is now selected, so it does not recurse
        // further.
        OnMousePressEvent(event, true);
    } else if (m_iState == eSTATE_SELECTED) {
        if (IsHitting(p) || forced) {
            m_pSizeControl->OnMousePressEvent(event);
            // The handles must see the press first; whether one of them took it decides between
            // resizing and moving.
            if (m_pSizeControl->IsActive())
                Resizing(true);
            else
                Drag(true, p);
        } else {
            Select(false);
        }
    }
}

void CGeometry::moveHandling(const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    switch (m_iState) {
    case eSTATE_IDLE:
    case eSTATE_HOVERED:
        // With a button held the hover state is frozen, so dragging another shape across this one
        // does not change it.
        if (event->buttons() == Qt::NoButton)
            m_iState = IsHittingCenter(p) ? eSTATE_HOVERED : eSTATE_IDLE;
        break;
    case eSTATE_SELECTED:
    // The same call serves both states: it refreshes the hover flags while selected and changes
    // the radius while a handle is dragged.
    case eSTATE_RESIZING: m_pSizeControl->OnMouseMoveEvent(event); break;
    case eSTATE_MOVING: SetPos(p - m_GrabOffset); break;
    default: break;
    }
}

void CGeometry::OnMouseMoveEvent(const QMouseEvent* event)
{
    if (IsInUse())
        moveHandling(event);
}

void CGeometry::OnMouseReleaseEvent(const QMouseEvent* event)
{
    if (!IsInUse())
        return;
    // Ends the handle's drag before the move handling below, which would otherwise resize once
    // more with the release position.
    m_pSizeControl->OnMouseReleaseEvent(event);
    const bool left = GUI::IsActionButton(event->button());
    if (m_iState == eSTATE_MOVING && left) {
        // The state returns to selected first, so moveHandling only refreshes handle hovering and
        // the position stays at the last move. The signal is sent once per finished drag, not
        // during it, and also for a click without movement.
        Drag(false);
        moveHandling(event);
        emit SigUpdateGeometry();
    } else if (m_iState == eSTATE_RESIZING && left) {
        Resizing(false);
        moveHandling(event);
        emit SigUpdateGeometry();
    } else {
        moveHandling(event);
    }
}

void CGeometry::OnLeaveEvent(const QEvent* event)
{
    if (IsInUse())
        m_pSizeControl->OnLeaveEvent(event);
}

void CGeometry::Update()
{
    if (IsInUse())
        m_pSizeControl->Update();
}

// --- Drawing --------------------------------------------------------------------

QColor CGeometry::lineColor() const
{
    // White marks a shape being worked on. OnPaint uses the result as a test too, so black also
    // means that no outline is drawn.
    return (m_iState >= eSTATE_HOVERED && m_iState <= eSTATE_RESIZING) ? QColor(Qt::white) : QColor(Qt::black);
}

void CGeometry::OnPaint(QPainter& painter) const
{
    if (!IsInUse() || !overlayShown())
        return;
    painter.save();
    if (lineColor() != QColor(Qt::black)) {
        // Difference keeps the outline visible on light and dark pictures
        // while a shape is worked on; the centre dot keeps its own colours
        // and its black ring, so the lines alone take that mode.
        const QPainter::CompositionMode mode = painter.compositionMode();
        // A hovered shape gets its lines in plain white; the mode changes only from selected on.
        if (m_iState >= eSTATE_SELECTED)
            painter.setCompositionMode(QPainter::CompositionMode_Difference);
        DrawBoundery(painter);
        DrawDimension(painter);
        painter.setCompositionMode(mode);
    }
    DrawCenter(painter);
    // Comes last so that the handles lie above the lines and the dot.
    DrawSizeControls(painter);
    painter.restore();
}

void CGeometry::DrawBoundery(QPainter& painter) const
{
    const QRect r = GetDimension();
    if (!r.isValid())
        return;
    painter.setBrush(Qt::NoBrush);
    const auto edge = [&](const QPoint& a, const QPoint& b, int length) {
        QPen pen(lineColor(), 1, Qt::CustomDashLine);
        // The same number of dashes on every edge, whatever its length.
        const qreal l = std::max(length, 1);
        // Custom dash lengths count in pen widths, here one pixel. An edge of 192 pixels gets
        // dashes of 3 and gaps of 6, about 21 of them, and the minimum length of 1 keeps the
        // pattern from being all zero.
        pen.setDashPattern({l / 64.0, l / 32.0});
        painter.setPen(pen);
        painter.drawLine(a, b);
    };
    edge(r.topLeft(), r.topRight(), r.width());
    edge(r.bottomLeft(), r.bottomRight(), r.width());
    edge(r.topLeft(), r.bottomLeft(), r.height());
    edge(r.topRight(), r.bottomRight(), r.height());
}

void CGeometry::DrawDimension(QPainter& painter) const
{
    if (m_pCanvas->GetImageFrame().IsEmpty())
        return;
    const Helper::SRangedRect<int> d = GetDimension();
    const QPoint c = GetCenter();
    painter.setPen(QPen(lineColor(), 1, Qt::DotLine));
    // Four separate lines, since the centre need not lie in the middle of a box that is cut by the
    // frame.
    painter.drawLine(c, QPoint(d.Left(), c.y()));
    painter.drawLine(c, QPoint(d.Right(), c.y()));
    painter.drawLine(c, QPoint(c.x(), d.Top()));
    painter.drawLine(c, QPoint(c.x(), d.Bottom()));
}

void CGeometry::DrawCenter(QPainter& painter) const
{
    const QPoint c = GetCenter();
    const QColor kind = m_Data.iType == SGeometryData::eTYPE_POSITIVE ? QColor(128, 255, 128) : QColor(255, 128, 128);
    QColor fill = kind;
    QColor ring = Qt::black;
    // Only an idle dot is animated by the canvas phase; in the other states it keeps the full
    // colour of its kind and a black ring.
    if (m_iState == eSTATE_IDLE) {
        const float phase = m_pCanvas->Phase();
        fill = Helper::MathCycle(QColor(64, 64, 64), kind, Helper::MathLimitToMax(phase, CGeometryLabel::fFLASH_TIME, 0.0f));
        ring = Helper::MathCycle(QColor(Qt::black), QColor(128, 128, 128),
                                 Helper::MathLimitToMax(phase, CGeometryLabel::fFLASH_TIME, 0.5f));
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ring);
    GUI::DrawEllipse(painter, c, 6);
    painter.setBrush(fill);
    GUI::DrawEllipse(painter, c, 5);
    painter.setBrush(fill.lighter(120));
    GUI::DrawEllipse(painter, c, 3);

    painter.setRenderHint(QPainter::Antialiasing, false);
    // Left set for the handles drawn next; the save and restore in OnPaint keep it from the
    // caller's painter.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(0.4);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(c + QPoint(-3, 0), c + QPoint(3, 0));
    // The second stroke turns the minus into a plus, so the kinds differ by sign as well as
    // colour.
    if (m_Data.iType == SGeometryData::eTYPE_POSITIVE)
        painter.drawLine(c + QPoint(0, -3), c + QPoint(0, 3));
    painter.setOpacity(1.0);
}

void CGeometry::DrawSizeControls(QPainter& painter) const
{
    // Handles are left out while the shape is moved and return with the release.
    if (m_iState == eSTATE_SELECTED || m_iState == eSTATE_RESIZING)
        m_pSizeControl->Draw(painter);
}
