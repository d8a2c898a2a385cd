/*
 * Shows the painter's picture on a canvas that can be zoomed and panned, and lets the mouse place,
 * grab and drag clone corrections on it. Input handlers change the zoom, the centre or a record
 * and then signal the change. Update lays the picture out with CalcParam before anything else,
 * because the conversions between widget pixels and picture fractions rest on that rect. A changed
 * correction goes through UpdateStencilData, which searches sources again and may sort. The slots
 * are used from the front without gaps, and adding, deleting and the engine's block count on that.
 */
#include "stencillabel.h"

#include "GUI_Helper.h"
#include "Helper_Math.h"
#include "stencilpainter.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "MP_calc_stencil.h"

namespace {

// log to the base 1.1 of the zoom; 0 below 1.
float zoomSteps(float x) { return x < 1.0f ? 0.0f : std::log(x) / std::log(CStencilLabel::fZOOM_DELTA); }

} // namespace

CStencilLabel::CStencilLabel(CStencilPainter* painter)
    : GUI::CBaseLabel(painter)
    , m_pPainter(painter)
{
    // Without tracking Qt sends move events only while a button is held, and hovering over a
    // handle would go unnoticed.
    setAttribute(Qt::WA_MouseTracking);
    SetBorderSize(fBORDER_SIZE);
    for (CStencil*& s : m_apStencils)
        s = new CStencil(this);
    Reset();
}

CStencilLabel::~CStencilLabel()
{
    for (CStencil*& s : m_apStencils) {
        delete s;
        s = nullptr;
    }
}

// Puts the view and the mouse state back to a fitted, centred picture. The corrections stay; Clear
// empties those.
void CStencilLabel::Reset()
{
    m_bMoveImage = false;
    m_bMouseInside = false;
    m_fZoomFactor = 1.0f;
    m_Center = QPointF(0.5, 0.5);
    m_AspectTransform = QPointF(1.0, 1.0);
    m_MousePosRel = m_LastMousePosRel = QPointF();
    m_rImage = m_rImageAera = QRectF();
    m_XLimit = m_YLimit = SLimit();
    m_ImagePosRel.Reset();
    StencilRawData::Reset(m_RawData);
}

bool CStencilLabel::pictureValid() const
{
    const Helper::SImageMetric& m = m_pPainter->PictureMetric();
    return m.pData && m.size.width() > 0 && m.size.height() > 0;
}

// The picture's size at zoom 1. Without a picture or an area it is a default QSizeF, whose sides
// are -1, so callers must test for a side above 0.
QSizeF CStencilLabel::fittedSize() const
{
    const QRectF s = SafeContentsRect();
    if (!pictureValid() || s.width() <= 0.0 || s.height() <= 0.0)
        return QSizeF();
    const Helper::SImageMetric& m = m_pPainter->PictureMetric();
    return Helper::MathAdjustAspect(s.size(), QSizeF(m.size.width(), m.size.height()));
}

void CStencilLabel::Update()
{
    // Has to come first: each correction clamps itself against the image rect that this call
    // renews.
    CalcParam();
    for (CStencil* s : m_apStencils)
        s->Update();
    update();
}

void CStencilLabel::CalcParam()
{
    // Emptied before the checks, so that an early return leaves no old layout behind. The
    // conversion methods take an empty rect as the sign that there is nothing to convert.
    m_rImage = QRectF();
    m_rImageAera = QRectF();
    const QRectF s = SafeContentsRect();
    if (s.width() <= 0.0 || s.height() <= 0.0 || !pictureValid() || !(m_fZoomFactor > 0.0f))
        return;
    const Helper::SImageMetric& m = m_pPainter->PictureMetric();
    m_rImage = QRectF(0, 0, m.size.width(), m.size.height());
    QRectF a = s;
    a.setSize(Helper::MathAdjustAspect(s.size(), m_rImage.size()));
    // View size over fitted size, taken before the zoom is applied; panning needs it. A view of
    // 800 by 600 with a fitted picture of 800 by 400 gives (1, 1.5).
    m_AspectTransform = QPointF(s.width() / a.width(), s.height() / a.height());
    a.setSize(a.size() * m_fZoomFactor);

    // Lays out one axis. For a view of 100 and an area of 200 the centre may run from 0.25, where
    // the origin is 0 and the near edges meet, to 0.75, where it is -100 and the far edges meet.
    // Beyond these limits a gap would open beside the picture.
    const auto axis = [](double view, double area, SLimit& limit, double& centre, double& origin) {
        const double d = view - area;
        const double a = d - 0.5 * view;
        const double b = 0.5 * view;
        if (d < 0.0) {
            limit.start = Helper::MathPos(a, b, d);
            limit.end = Helper::MathPos(a, b, 0.0);
        } else {
            // A picture that fits can't be panned on this axis: an area of 60 in a view of 100
            // gets the origin 20, with equal margins.
            limit.start = limit.end = 0.5;
        }
        centre = std::clamp(centre, limit.start, limit.end);
        // Puts the picture point at the centre in the middle of the view.
        origin = Helper::MathLerp(a, b, static_cast<float>(1.0 - centre));
    };
    double cx = m_Center.x(), cy = m_Center.y(), ox = 0.0, oy = 0.0;
    axis(s.width(), a.width(), m_XLimit, cx, ox);
    axis(s.height(), a.height(), m_YLimit, cy, oy);
    // The clamped centre is stored back, so a drag beyond the edge doesn't add up and has no
    // distance to undo when the mouse turns round.
    m_Center = QPointF(cx, cy);
    a.moveTopLeft(QPointF(s.x() + ox, s.y() + oy));
    m_rImageAera = a;
}

QPointF CStencilLabel::GetImagePosRel(const QPoint& p) const
{
    const QRectF s = SafeContentsRect();
    const QRectF& a = m_rImageAera;
    // (-1, -1) lies outside the picture, so IsHittingImage rejects it and a press or a cursor
    // drawn without a layout does nothing.
    if (s.isEmpty() || a.width() <= 0.0 || a.height() <= 0.0)
        return QPointF(-1.0, -1.0);
    const QPointF r = MousePosToRel(p);
    const float x = Helper::MathLerp(static_cast<float>(-a.x()), static_cast<float>(-a.x() + s.width() + 6.0),
                                     static_cast<float>(r.x()))
                  / static_cast<float>(a.width());
    const float y = Helper::MathLerp(static_cast<float>(-a.y()), static_cast<float>(-a.y() + s.height() + 6.0),
                                     static_cast<float>(r.y()))
                  / static_cast<float>(a.height());
    return QPointF(x, y);
}

QPointF CStencilLabel::GetImagePos(const QPointF& rel) const
{
    const QRectF& a = m_rImageAera;
    if (a.width() <= 0.0 || a.height() <= 0.0)
        return QPointF();
    return QPointF(static_cast<float>(a.x()) + static_cast<float>(a.width()) * static_cast<float>(rel.x()),
                   static_cast<float>(a.y()) + static_cast<float>(a.height()) * static_cast<float>(rel.y()));
}

// Scales with the smaller side of the zoomed area, so a circle covers the same part of the picture
// at each zoom. A radius of 0.05 on an area of 800 by 600 is 30 pixels.
float CStencilLabel::RadiusRelToRadius(float r) const
{
    const QRectF& a = m_rImageAera;
    if (a.width() <= 0.0 || a.height() <= 0.0)
        return 0.0f;
    return r * static_cast<float>(std::min(a.width(), a.height()));
}

// Editing depends on the zoom: it is on once the smallest permitted radius would be drawn at least
// fRADIUS_MIN pixels large.
bool CStencilLabel::IsStencilEditEnabled() const
{
    return RadiusRelToRadius(SStencilData::fRADIUS_REL_MIN) >= fRADIUS_MIN;
}

// The part of the picture that the view shows, as fractions of the picture. The result is empty
// while there is no layout.
QRectF CStencilLabel::GetZoomRect() const
{
    const QRectF s = SafeContentsRect();
    const QRectF& a = m_rImageAera;
    if (s.width() <= 0.0 || s.height() <= 0.0 || a.width() <= 0.0 || a.height() <= 0.0)
        return QRectF();
    const auto axis = [](double sPos, double sExt, double aPos, double aExt, double& start, double& extent) {
        const double m = aPos - sPos;
        // With a margin the whole axis is visible: a view of 400 and an area of 200 at 100 give
        // start 0 and extent 1. This counts the margin twice, so it needs the centring done by
        // CalcParam. Otherwise part is cut off: an area of 800 at -200 gives start 0.25 and extent
        // 0.5.
        if (m >= 0.0) {
            start = 0.0;
            extent = (sExt - 2.0 * m) / aExt;
        } else {
            start = -m / aExt;
            extent = sExt / aExt;
        }
    };
    double x = 0, w = 0, y = 0, h = 0;
    axis(s.x(), s.width(), a.x(), a.width(), x, w);
    axis(s.y(), s.height(), a.y(), a.height(), y, h);
    return QRectF(x, y, w, h);
}

bool CStencilLabel::ShowSources() const { return m_pPainter->IsShowSources(); }

// --- Zoom -------------------------------------------------------------------------

float CStencilLabel::GetZoomFactorMax() const
{
    const QRectF s = SafeContentsRect();
    if (!pictureValid() || s.width() <= 0.0 || s.height() <= 0.0)
        return 1.0f;
    const Helper::SImageMetric& m = m_pPainter->PictureMetric();
    // The larger of the two ratios undoes the fitting, so at the limit one picture pixel covers
    // fZOOM_MAX widget pixels. A picture 4000 wide that fills a view of 1000 may be zoomed to 4
    // times fZOOM_MAX.
    const float zx = static_cast<float>(m.size.width() / s.width()) * fZOOM_MAX;
    const float zy = static_cast<float>(m.size.height() / s.height()) * fZOOM_MAX;
    // Never below 1, as SetZoomFactor clamps between 1 and this value and std::clamp needs its
    // bounds in order.
    return std::max({zx, zy, 1.0f});
}

// Changes only the factor; the picture's rect stays as it was until CalcParam runs.
void CStencilLabel::SetZoomFactor(float z) { m_fZoomFactor = std::clamp(z, 1.0f, GetZoomFactorMax()); }

void CStencilLabel::Zoom(float factor)
{
    const QRectF s = SafeContentsRect();
    if (s.width() <= 0.0 || s.height() <= 0.0 || m_rImage.width() <= 0.0 || m_rImage.height() <= 0.0)
        return;
    SetZoomFactor(factor * m_fZoomFactor);
    // Laid out at once and not at the next Update, because OnWheel converts the mouse position
    // right after this call.
    CalcParam();
}

float CStencilLabel::CalcEnableZoomFactor() const
{
    const QSizeF f = fittedSize();
    const double side = std::min(f.width(), f.height());
    // Written as a negated test so that a side of -1 from an empty fitted size, or one that is not
    // a number, ends here too and never reaches the division.
    if (!(side > 0.0))
        return 1.0f;
    // The zoom at which the smallest radius reaches fRADIUS_MIN pixels.
    return std::max(static_cast<float>((fRADIUS_MIN / SStencilData::fRADIUS_REL_MIN) / side), 1.0f);
}

void CStencilLabel::SetInitialZoom()
{
    const float z = CalcEnableZoomFactor();
    // The extra tenth draws the smallest radius at 1.1 times fRADIUS_MIN, clear of the limit that
    // IsStencilEditEnabled tests, unless the maximum zoom cuts it short.
    SetZoomFactor(z > 1.0f ? z * 1.1f : 1.0f);
}

// Measures the zoom on a logarithmic scale, so equal steps of strength multiply the zoom by equal
// factors. With a maximum of 16, a zoom of 4 is a strength of 0.5.
float CStencilLabel::GetZoomStrengthRel() const
{
    return Helper::MathPos(0.0f, zoomSteps(GetZoomFactorMax()), zoomSteps(m_fZoomFactor));
}

// The inverse of GetZoomStrengthRel: with a maximum of 16, a strength of 0.5 sets the zoom to 4.
void CStencilLabel::SetZoomStrengthRel(float s)
{
    SetZoomFactor(std::pow(fZOOM_DELTA, Helper::MathLerp(0.0f, zoomSteps(GetZoomFactorMax()), s)));
}

void CStencilLabel::OnWheel(int iDelta, const QPoint& rPos)
{
    Zoom(iDelta >= 0 ? fZOOM_DELTA : 1.0f / fZOOM_DELTA);
    m_MousePosRel = MousePosToRel(rPos);
    m_ImagePosRel = GetImagePosRel(rPos);
    // Zooming out can make the circles too small to edit; the mode for placing a new correction
    // then ends as well.
    if (!IsStencilEditEnabled())
        emit SigSetNewStencil(false);
    emit SigUpdate();
}

// Takes the same path as the wheel with the cursor's present position. Only the sign of the delta
// counts, so 1 stands for a whole step.
void CStencilLabel::OnZoomIn() { OnWheel(1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::OnZoomOut() { OnWheel(-1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::OnSetZoomCenter(const QPointF& rfPosRel)
{
    // Stored as given; CalcParam holds it to the limits at the next layout.
    m_Center = rfPosRel;
    emit SigUpdate();
}

// --- Stencil list -----------------------------------------------------------------

unsigned CStencilLabel::GetNumStencils() const
{
    unsigned n = 0;
    for (const CStencil* s : m_apStencils)
        n += s->IsValid() ? 1u : 0u;
    return n;
}

const SStencilData& CStencilLabel::GetStencilData(unsigned i) const
{
    if (IsStencilValid(i))
        return m_apStencils[i]->GetData();
    // One shared record serves all invalid indices and is reset on each such call, so a caller
    // must not keep the reference for long.
    m_DefaultData.Reset();
    return m_DefaultData;
}

void CStencilLabel::SetStencilData(unsigned i, const SStencilData& data)
{
    if (i >= iNUM_STENCILS)
        return;
    // Records from a project are held to the picture at once, so the chain
    // and the next save never carry a value the painter would not keep (a
    // radius far out of range stalls the copy).
    SStencilData held = data;
    // Comes before the clamping because comparisons with a NaN are false, and a range check could
    // let it through.
    held.ReplaceNonFinite();
    const Helper::SImageMetric& m = m_pPainter->PictureMetric();
    if (pictureValid())
        held.Clamp(m.size.width(), m.size.height());
    else
        held.Clamp(0, 0);
    m_apStencils[i]->SetData(held);
}

unsigned CStencilLabel::AddStencil(const QPointF& rel)
{
    const unsigned n = GetNumStencils();
    // A full list returns iNUM_STENCILS, which is no slot; callers must compare before they use
    // the result as an index. Otherwise n is the first free slot, as the used ones sit in front.
    if (n >= iNUM_STENCILS)
        return n;
    SStencilData data = m_pPainter->NewStencilData();
    data.dDstX = rel.x();
    data.dDstY = rel.y();
    // The pointer is kept because SortStencils swaps pointers: it still names the new correction
    // when the index n no longer does.
    CStencil* added = m_apStencils[n];
    added->SetData(data);
    UpdateStencilData(n, true);
    // The sort may have moved the new stencil to an earlier slot: the caller
    // grabs the stencil just placed, wherever it now sits.
    for (unsigned i = 0; i < iNUM_STENCILS; ++i)
        if (m_apStencils[i] == added)
            return i;
    return n;
}

void CStencilLabel::DeleteSelected()
{
    const unsigned s = SelectedIdx();
    if (s >= iNUM_STENCILS)
        return;
    // Closes the gap by moving each later record one slot down, then empties the last. A hole
    // would make the count of used slots point AddStencil at an occupied one.
    for (unsigned i = s + 1; i < iNUM_STENCILS; ++i)
        m_apStencils[i - 1]->CopyData(*m_apStencils[i]);
    m_apStencils[iNUM_STENCILS - 1]->Reset();
    // Selects the correction before the deleted one. Deleting slot 2 selects slot 1; deleting slot
    // 0 wraps to the end and goes down to the last used slot.
    SelectOther(s, false);
    emit SigCreatePixmap();
}

void CStencilLabel::Clear()
{
    for (CStencil* s : m_apStencils)
        s->Reset();
}

void CStencilLabel::MoveSelected(const QPoint& delta)
{
    const unsigned s = SelectedIdx();
    if (s >= iNUM_STENCILS)
        return;
    m_apStencils[s]->Move(delta);
    // No sorting here, so the index stays the same through a series of moves.
    UpdateStencilData(s, false);
}

bool CStencilLabel::Select(unsigned i)
{
    // Clearing first keeps the selection to one correction. An index beyond the list or an empty
    // slot thus leaves nothing selected and returns false.
    Deselect();
    return i < iNUM_STENCILS && m_apStencils[i]->Select(true);
}

void CStencilLabel::Deselect()
{
    for (CStencil* s : m_apStencils)
        s->Select(false);
}

void CStencilLabel::SelectOther(unsigned from, bool next)
{
    for (unsigned step = 0; step < iNUM_STENCILS; ++step) {
        // Stepping back from 0 wraps the unsigned index to its largest value, which the range
        // check turns into the last slot. After iNUM_STENCILS tries each slot has been visited, so
        // an empty list ends the loop with nothing selected.
        from = next ? from + 1 : from - 1;
        if (from >= iNUM_STENCILS)
            from = next ? 0 : iNUM_STENCILS - 1;
        if (Select(from))
            return;
    }
}

unsigned CStencilLabel::SelectedIdx() const
{
    for (unsigned i = 0; i < iNUM_STENCILS; ++i)
        if (m_apStencils[i]->IsSelected())
            return i;
    return uiNONE;
}

unsigned CStencilLabel::MouseOverIdx() const
{
    for (unsigned i = 0; i < iNUM_STENCILS; ++i)
        if (m_apStencils[i]->IsMouseOver())
            return i;
    return uiNONE;
}

// Looks for a new source for one correction, but only while its automatic search is on; one placed
// by hand is left alone.
void CStencilLabel::FindBestMatch(unsigned i)
{
    if (!IsStencilValid(i) || !pictureValid() || !m_apStencils[i]->GetData().bFindBestMatch)
        return;
    const SStencilRawData& block = GetStencilRawData();
    // The block is packed without empty slots, so entry i is slot i only if no gap lies before it.
    // This check keeps the index inside the filled part.
    if (i >= static_cast<unsigned>(block.count))
        return;
    const Helper::SImageMetric& m = m_pPainter->PictureMetric();
    float x = -1.0f, y = -1.0f;
    // The search gets the corrected spots, which the block holds in srcx and srcy, and returns a
    // source in x and y. These are used only when the result is 0.
    const int result = MP_MT_StencilFindBestMatch(block.count, static_cast<int>(i), block.srcx, block.srcy,
                                                  block.radius, m.size.width(), 1.0f, m.size.height(), m.pData, &x,
                                                  &y);
    SStencilData data = m_apStencils[i]->GetData();
    if (result == 0) {
        data.dSrcX = x;
        data.dSrcY = y;
    } else {
        // Any failure alike: the source stays where it is, placed by hand.
        data.bFindBestMatch = false;
    }
    m_apStencils[i]->SetData(data);
    emit SigCreatePixmap();
}

// Searches again for each correction that copies from the area correction i changes, as its source
// pixels are no longer what they were. It goes one level deep: FindBestMatch does not come back
// here, so two corrections that copy from each other can't loop.
void CStencilLabel::DetectCollisions(unsigned i)
{
    if (!IsStencilValid(i))
        return;
    for (unsigned j = 0; j < iNUM_STENCILS; ++j)
        if (j != i && m_apStencils[j]->DetectCollision(*m_apStencils[i]))
            FindBestMatch(j);
}

bool CStencilLabel::UpdateStencilData(unsigned i, bool sort)
{
    if (!IsStencilValid(i))
        return false;
    FindBestMatch(i);
    DetectCollisions(i);
    // Last, because sorting can put another correction into slot i, and both steps above work by
    // index.
    if (sort)
        SortStencils();
    return true;
}

// Orders by falling radius, so small circles are painted after large ones and are also asked first
// by the mouse. Swapping the pointers takes hover and selection along, but an index held from
// before may now name another correction.
void CStencilLabel::SortStencils()
{
    for (unsigned i = 0; i + 1 < iNUM_STENCILS; ++i) {
        if (!m_apStencils[i]->IsValid())
            continue;
        for (unsigned j = i + 1; j < iNUM_STENCILS; ++j)
            if (m_apStencils[j]->IsValid()
                && m_apStencils[j]->GetData().fRadius > m_apStencils[i]->GetData().fRadius)
                std::swap(m_apStencils[i], m_apStencils[j]);
    }
}

const SStencilRawData& CStencilLabel::GetStencilRawData() const
{
    // The block is a shared member that is rebuilt on each call: the reference shows the new
    // content after the next call, so copy it if the old one is needed.
    StencilRawData::Reset(m_RawData);
    for (const CStencil* s : m_apStencils) {
        if (!s->IsValid())
            continue;
        const SStencilData& d = s->GetData();
        const int k = m_RawData.count++;
        // The names run crosswise: the block's srcx and srcy take the corrected spot, dstx and
        // dsty the spot the pixels come from. Matching them up by name would copy in the wrong
        // direction.
        m_RawData.srcx[k] = static_cast<float>(d.dDstX);
        m_RawData.srcy[k] = static_cast<float>(d.dDstY);
        m_RawData.dstx[k] = static_cast<float>(d.dSrcX);
        m_RawData.dsty[k] = static_cast<float>(d.dSrcY);
        m_RawData.radius[k] = d.fRadius;
    }
    return m_RawData;
}

// --- Mouse ------------------------------------------------------------------------

void CStencilLabel::OnMouseMove(const QPoint& p, const CImagePosRel& q, bool action)
{
    // All hover flags are cleared first, since a handle may skip its own test and keep the old
    // value.
    for (CStencil* s : m_apStencils)
        s->ClrMouseOver();
    const unsigned selected = SelectedIdx();
    // The selected correction goes first, so it gets the drag and keeps the hover even when
    // another lies above it. The loop below stops once something is hovered, which leaves one
    // correction hovered at most.
    if (selected < iNUM_STENCILS)
        m_apStencils[selected]->OnMouseMove(p, q, action);
    // The highest slot under the mouse wins: it is drawn last.
    for (unsigned i = iNUM_STENCILS; i-- > 0 && !IsMouseOver();)
        m_apStencils[i]->OnMouseMove(p, q, action);
}

void CStencilLabel::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_MousePosRel = MousePosToRel(p);
    m_ImagePosRel = GetImagePosRel(p);
    const bool action = GUI::IsActionButton(event->button());
    // Each press starts without a selection, so a click on the bare picture drops it. The handles
    // rely on this too, as CStencil::OnMousePress passes nothing on while something is selected.
    Deselect();
    if (m_ImagePosRel.IsHittingImage()) {
        if (m_pPainter->IsNewStencil()) {
            // One press places one stencil.
            emit SigSetNewStencil(false);
            if (IsStencilEditEnabled() && action) {
                const unsigned i = AddStencil(m_ImagePosRel.ToPointF());
                if (i < iNUM_STENCILS) {
                    // A handle can be grabbed only when it is hovered, so the move sets that flag
                    // for the correction just placed. The same press can then go on to drag it.
                    OnMouseMove(p, m_ImagePosRel, true);
                    m_apStencils[i]->OnMousePress(m_ImagePosRel, true);
                }
            }
        } else if (IsMouseOver()) {
            if (IsStencilEditEnabled())
                m_apStencils[MouseOverIdx()]->OnMousePress(m_ImagePosRel, action);
        } else if (!IsSelected() && action) {
            // The start of a pan; each move measures its step from this position.
            m_LastMousePosRel = m_MousePosRel;
            m_bMoveImage = true;
        }
    }
    emit SigUpdate();
    GUI::CBaseLabel::mousePressEvent(event);
}

void CStencilLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_MousePosRel = MousePosToRel(p);
    m_ImagePosRel = GetImagePosRel(p);
    if (m_bMoveImage) {
        if (m_fZoomFactor > 0.0f) {
            // Turns a step in view fractions into picture fractions: a step of 0.1 with a
            // transform of 1.5 and a zoom of 2 shifts the centre by 0.075. It is subtracted
            // because the picture follows the mouse, so the centre goes the other way.
            m_Center.rx() -= (m_MousePosRel.x() - m_LastMousePosRel.x()) * m_AspectTransform.x() / m_fZoomFactor;
            m_Center.ry() -= (m_MousePosRel.y() - m_LastMousePosRel.y()) * m_AspectTransform.y() / m_fZoomFactor;
            m_LastMousePosRel = m_MousePosRel;
        }
    } else if (IsStencilEditEnabled()) {
        OnMouseMove(p, m_ImagePosRel, GUI::IsActionButtonPressed(event->buttons()));
    }
    emit SigUpdate();
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A pan changes no correction, so nothing is recomputed after it. After a drag the source
    // search runs here, once, and not on every move.
    if (!m_bMoveImage) {
        if (IsSelected())
            UpdateStencilData(SelectedIdx(), false);
        emit SigCreatePixmap();
    }
    m_bMoveImage = false;
    m_LastMousePosRel = QPointF();
    emit SigUpdate();
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CStencilLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (IsStencilEditEnabled() && IsMouseOver()) {
        // On a source handle a double click switches the automatic search; on a corrected spot it
        // does nothing. Elsewhere, or while editing is off, it returns to the fitted view.
        if (m_apStencils[MouseOverIdx()]->MouseOverElement() == 2)
            emit SigToggleBestMatch();
    } else {
        SetZoomFactor(1.0f);
        emit SigUpdate();
    }
    QWidget::mouseDoubleClickEvent(event);
}

void CStencilLabel::wheelEvent(QWheelEvent* event)
{
    OnWheel(event->angleDelta().y(), event->position().toPoint());
    GUI::CBaseLabel::wheelEvent(event);
}

void CStencilLabel::enterEvent(QEnterEvent* event)
{
    m_bMouseInside = true;
    emit SigUpdate();
    GUI::CBaseLabel::enterEvent(event);
}

void CStencilLabel::leaveEvent(QEvent* event)
{
    m_bMouseInside = false;
    emit SigUpdate();
    GUI::CBaseLabel::leaveEvent(event);
}

// --- Painting ---------------------------------------------------------------------

void CStencilLabel::paintEvent(QPaintEvent*)
{
    const QPixmap* pixmap = m_pPainter->GetPixmap(0);
    const QRectF s = SafeContentsRect();
    const QRectF& a = m_rImageAera;
    if (!GUI::IsPixmapValid(pixmap) || s.width() <= 0.0 || s.height() <= 0.0 || a.width() <= 0.0
        || a.height() <= 0.0 || m_rImage.width() <= 0.0 || m_rImage.height() <= 0.0)
        return;
    QPainter painter(this);
    // Source mode makes the background and the picture replace what was there, with no blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(ContentsRect(), BackgroundColor());
    DrawBorder(painter);
    painter.setClipRect(s);
    // The whole picture is scaled into its rect, which can be much larger than the view; the clip
    // cuts off what lies outside.
    painter.drawPixmap(a, *pixmap, m_rImage);
    if (m_pPainter->IsMouseInside()) {
        // The clip is narrowed to the picture, so circles near its edge don't spill into the
        // margin.
        painter.setClipRect(s.intersected(a));
        // Back to blending before the handles: in Source mode a half-transparent colour would
        // replace the picture under it.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        DrawStencils(painter);
        DrawNewStencilCursor(painter);
    }
}

void CStencilLabel::DrawStencils(QPainter& painter) const
{
    // Idle first, then hovered, then selected: the ones being worked on lie
    // on top.
    for (const CStencil* s : m_apStencils)
        if (!s->IsMouseOver() && !s->IsSelected())
            s->OnPaint(painter);
    for (const CStencil* s : m_apStencils)
        if (s->IsMouseOver())
            s->OnPaint(painter);
    for (const CStencil* s : m_apStencils)
        if (s->IsSelected())
            s->OnPaint(painter);
}

void CStencilLabel::DrawNewStencilCursor(QPainter& painter) const
{
    // The preview needs placing mode, the mouse inside this widget and a position on the picture;
    // a press elsewhere would place nothing.
    if (!m_pPainter->IsNewStencil() || !m_bMouseInside || !m_ImagePosRel.IsHittingImage())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(CStencil::RGB_NEW, 1, Qt::SolidLine));
    // Takes the radius from NewStencilData, as AddStencil does, so the circle shows the size a
    // press would place.
    GUI::DrawShadowedEllipse(painter, GetImagePos(m_ImagePosRel.ToPointF()).toPoint(),
                             static_cast<int>(RadiusRelToRadius(m_pPainter->NewStencilData().fRadius)), 2);
    painter.restore();
}
