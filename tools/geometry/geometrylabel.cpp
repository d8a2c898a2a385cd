/*
 * Keeps the fixed array of shape slots, renders the preview picture behind them and passes mouse
 * events on to them. Update() computes the picture's rectangle, refreshes the shapes, collects
 * their floats and has the engine render into a buffer that becomes the label's pixmap; paintEvent
 * then draws that pixmap and the shapes on top. Nothing is rendered until SetWorkingSize has been
 * given the size of the current result picture, and without a pixmap painting, mouse handling and
 * the timer do nothing. The commands work on slot indices, with uiNONE standing for no slot.
 */
#include "geometrylabel.h"

#include "GUI_Helper.h"
#include "geometrypainter.h"
#include "hdrpositionpicker.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <iostream>

#include "MP_calc_toolviews.h"

// Creates all slots up front; adding or deleting a shape later only changes a slot's contents, so
// the pointers and their connections last as long as the canvas.
CGeometryLabel::CGeometryLabel(CGeometryPainter* painter)
    : GUI::CBaseLabel(painter)
    , m_pPainter(painter)
{
    for (unsigned i = 0; i < iNUM_GEOMETRIES; ++i) {
        m_apGeometries[i] = new CGeometry(this, i);
        connect(m_apGeometries[i], &CGeometry::SigUpdateGeometry, painter, &CGeometryPainter::OnUpdateGeometry);
        connect(m_apGeometries[i], &CGeometry::SigSelectionChanged, painter, &CGeometryPainter::OnSelectionChanged);
    }
    // Delivers move events even when no button is held.
    setMouseTracking(true);
    Reset();
}

// Deletes the slots in the destructor body, while the canvas's own members still exist.
CGeometryLabel::~CGeometryLabel()
{
    for (CGeometry*& g : m_apGeometries) {
        delete g;
        g = nullptr;
    }
}

// Empties all slots and clears the working size, so Update() returns early until a new size is
// set.
void CGeometryLabel::Reset()
{
    m_fPhase = 0.0f;
    m_WorkingSize = QSize(0, 0);
    m_rFrame.Clr();
    m_rImageFrame.Clr();
    for (CGeometry* g : m_apGeometries)
        g->Reset();
    m_afSets.fill(0.0f);
}

bool CGeometryLabel::IsHittingFrame(const QPoint& p) const
{
    const QRect r = m_rFrame;
    return r.isValid() && r.contains(p);
}

// For contents 800 wide, a picture spanning 6 to 793 gives a hit frame from 0 to 799.
void CGeometryLabel::SetImageFrame(const Helper::SRangedRect<int>& frame, int width, int height)
{
    m_rImageFrame = frame;
    m_rImageFrame.InheritRange();
    m_rFrame = Helper::SRangedRect<int>();
    m_rFrame.SetRange(Helper::SRange<int>(0, width - 1), Helper::SRange<int>(0, height - 1));
    m_rFrame.Set(frame.Left() - iMARGIN, frame.Top() - iMARGIN, frame.Right() + iMARGIN, frame.Bottom() + iMARGIN);
    m_rFrame.InheritRange();
}

// Each early return leaves the previous pixmap in place. One of them is taken when the result
// picture no longer has the working size.
void CGeometryLabel::Update()
{
    int w = 0, h = 0;
    const unsigned short* picture = m_pPainter->ResultPicture(&w, &h);
    if (m_WorkingSize.width() <= 0 || m_WorkingSize.height() <= 0 || !picture || QSize(w, h) != m_WorkingSize)
        return;
    const QRect contents = contentsRect();
    const int wc = contents.width();
    const int hc = contents.height();
    if (wc <= 2 * iMARGIN || hc <= 2 * iMARGIN)
        return;

    // The view is the contents without the margins: 800 pixels give a view of 788, covering canvas
    // columns 6 to 793.
    const int viewW = wc - 2 * iMARGIN;
    const int viewH = hc - 2 * iMARGIN;
    float l = 0, t = 0, r = 0, b = 0;
    MP_UI_previewGeometryViewCalcValues(viewW, viewH, w, h, &l, &t, &r, &b);
    Helper::SRangedRect<int> view;
    view.SetRange(Helper::SRange<int>(iMARGIN, viewW + iMARGIN - 1), Helper::SRange<int>(iMARGIN, viewH + iMARGIN - 1));
    view.Maximise();
    Helper::SRangedRectRel rel;
    rel.Set(l, t, r, b);
    SetImageFrame(Helper::CombineRects(view, rel), wc, hc);

    // Comes after SetImageFrame, so a shape that asks the canvas for its frame gets the one from
    // this pass.
    for (CGeometry* g : m_apGeometries)
        g->Update();

    // The engine gets no sets in mode 0 or while the shapes are hidden, and then renders the
    // picture without them. Otherwise the array is zeroed first, so floats that no shape writes
    // stay 0.
    const float* sets = nullptr;
    int count = 0;
    if (m_pPainter->ShowGeometries() && m_pPainter->DisplayMode() != 0) {
        m_afSets.fill(0.0f);
        for (const CGeometry* g : m_apGeometries)
            g->GetData(m_afSets.data());
        sets = m_afSets.data();
        count = static_cast<int>(iNUM_FLOATS);
    }
    m_iLastSetCount = count;

    m_bufView.tCreate(Helper::CSize(viewW, viewH));
    unsigned int* buffer = m_bufView.GetData();
    if (MP_UI_previewGeometryViewGeometries(viewW, viewH, buffer, w, h, picture, m_pPainter->DisplayStrength(), sets,
                                            count)
        != 1)
        return;
    // The image only wraps the buffer, with rows of 4 bytes per pixel and no padding. The pixmap
    // takes its own copy, so the next pass can reuse the buffer.
    const QImage image(reinterpret_cast<const uchar*>(buffer), viewW, viewH, 4 * viewW, QImage::Format_ARGB32);
    setPixmap(QPixmap::fromImage(image));
}

// Adds the elapsed time and wraps it at fFLASH_TIME: 1950 plus 100 gives 2050, which becomes 50.
// The max keeps rounding from producing a negative phase.
void CGeometryLabel::OnTimer(float ms)
{
    if (!hasPixmap())
        return;
    m_fPhase += ms;
    m_fPhase = std::max(m_fPhase - std::floor(m_fPhase / fFLASH_TIME) * fFLASH_TIME, 0.0f);
}

unsigned CGeometryLabel::GetNumGeometries() const
{
    unsigned n = 0;
    for (const CGeometry* g : m_apGeometries)
        n += g->IsInUse() ? 1u : 0u;
    return n;
}

// Returns the lowest free slot, so new shapes fill the array from the front.
unsigned CGeometryLabel::GetUnusedGeometry() const
{
    for (unsigned i = 0; i < iNUM_GEOMETRIES; ++i)
        if (!m_apGeometries[i]->IsInUse())
            return i;
    return uiNONE;
}

unsigned CGeometryLabel::GetHighestUsedGeometry() const
{
    // The test happens before the decrement, so the unsigned index runs from 31 down to 0 and
    // stops without wrapping.
    for (unsigned i = iNUM_GEOMETRIES; i-- > 0;)
        if (m_apGeometries[i]->IsInUse())
            return i;
    return uiNONE;
}

unsigned CGeometryLabel::GetSelectedGeometry() const
{
    for (unsigned i = 0; i < iNUM_GEOMETRIES; ++i)
        if (m_apGeometries[i]->IsSelected())
            return i;
    return uiNONE;
}

void CGeometryLabel::DeselectGeometries()
{
    for (CGeometry* g : m_apGeometries)
        g->Deselect();
}

// An unused or out-of-range slot, uiNONE included, leaves the current selection alone. Otherwise
// all slots are deselected first, so one remains selected.
void CGeometryLabel::SelectGeometry(unsigned i)
{
    if (i >= iNUM_GEOMETRIES || !m_apGeometries[i]->IsInUse())
        return;
    DeselectGeometries();
    m_apGeometries[i]->Select();
}

// Steps through the used slots in a circle. With slots 0 to 3 used, next from 3 reaches 4 and
// returns to 0, and previous from 0 lands on 3. This relies on the used slots being packed from 0,
// because SelectGeometry refuses an empty target.
void CGeometryLabel::SelectOther(bool next)
{
    const unsigned hi = GetHighestUsedGeometry();
    if (hi == uiNONE)
        return;
    const unsigned s = GetSelectedGeometry();
    unsigned t = 0;
    if (next) {
        t = s + 1; // no selection (all bits set) wraps to 0
        if (t > hi)
            t = 0;
    } else {
        t = s - 1; // slot 0 or no selection wraps to a huge value
        if (t > hi)
            t = hi;
    }
    SelectGeometry(t);
}

void CGeometryLabel::AddGeometry(bool positive)
{
    const unsigned f = GetUnusedGeometry();
    if (f == uiNONE)
        return;
    DeselectGeometries();
    // Must precede SelectGeometry, which rejects a slot that is not in use.
    m_apGeometries[f]->SetDefaults(positive);
    SelectGeometry(f);
}

// With slots 0 to 3 used and 1 selected, 2 moves to 1 and 3 to 2, and slot 2 ends up selected as
// the highest one in use.
void CGeometryLabel::DeleteSelectedGeometry()
{
    const unsigned s = GetSelectedGeometry();
    if (s == uiNONE)
        return;
    DeselectGeometries();
    // Keep the shapes packed from slot 0 so that slot indices and picker
    // points stay in step.
    for (unsigned i = s + 1; i < iNUM_GEOMETRIES; ++i)
        m_apGeometries[i - 1]->CopyData(*m_apGeometries[i]);
    // The last slot has no successor to copy from; without the reset a full array would keep its
    // last shape twice.
    m_apGeometries[iNUM_GEOMETRIES - 1]->Reset();
    const unsigned hi = GetHighestUsedGeometry();
    if (hi != uiNONE)
        SelectGeometry(hi);
}

// Both indices are read before the deselection, which would otherwise lose the source. The copy
// gets the default position instead of the source's.
void CGeometryLabel::DuplicateSelectedGeometry()
{
    const unsigned s = GetSelectedGeometry();
    const unsigned f = GetUnusedGeometry();
    if (s == uiNONE || f == uiNONE)
        return;
    DeselectGeometries();
    m_apGeometries[f]->CopyData(*m_apGeometries[s]);
    m_apGeometries[f]->SetDefaultPosition();
    SelectGeometry(f);
}

// Swaps positive and negative and keeps the other data. The guard lets InvertAll pass empty slots
// and InvertSelectedGeometry pass uiNONE.
void CGeometryLabel::InvertGeometry(unsigned i)
{
    if (i >= iNUM_GEOMETRIES || !m_apGeometries[i]->IsInUse())
        return;
    SGeometryData d = m_apGeometries[i]->GetData();
    d.iType = d.iType == SGeometryData::eTYPE_POSITIVE ? SGeometryData::eTYPE_NEGATIVE : SGeometryData::eTYPE_POSITIVE;
    m_apGeometries[i]->SetData(d);
}

void CGeometryLabel::InvertAll()
{
    for (unsigned i = 0; i < iNUM_GEOMETRIES; ++i)
        InvertGeometry(i);
}

void CGeometryLabel::InvertSelectedGeometry() { InvertGeometry(GetSelectedGeometry()); }

void CGeometryLabel::MoveSelectedGeometry(const QPoint& delta)
{
    const unsigned s = GetSelectedGeometry();
    if (s != uiNONE)
        m_apGeometries[s]->Move(delta);
}

// Returns a reference to one static object that the next call overwrites, so callers that keep or
// change the data must copy it. Without a selection it holds the reset values.
const SGeometryData& CGeometryLabel::GetSelectedData() const
{
    static SGeometryData ret;
    ret.Reset();
    const unsigned s = GetSelectedGeometry();
    if (s != uiNONE)
        ret = m_apGeometries[s]->GetData();
    return ret;
}

void CGeometryLabel::SetSelectedData(const SGeometryData& data)
{
    const unsigned s = GetSelectedGeometry();
    if (s != uiNONE)
        m_apGeometries[s]->SetData(data);
}

void CGeometryLabel::SetGeometries(const HDRPositionPicker* picker)
{
    if (!picker)
        return;
    for (CGeometry* g : m_apGeometries)
        g->SetData(picker);
}

// Resets the picker first, so points left by shapes that have since been deleted do not survive.
void CGeometryLabel::GetGeometries(HDRPositionPicker* picker) const
{
    if (!picker)
        return;
    picker->ResetToDefaultValues(true);
    for (const CGeometry* g : m_apGeometries)
        g->GetData(picker);
}

bool CGeometryLabel::hasPixmap() const
{
    const QPixmap pm = pixmap();
    return GUI::IsPixmapValid(&pm);
}

void CGeometryLabel::paintEvent(QPaintEvent*)
{
    if (!hasPixmap())
        return;
    const QPixmap pm = pixmap();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The offset by the margin matches the view rectangle used in Update(), so picture and shapes
    // line up.
    painter.drawPixmap(QRect(iMARGIN, iMARGIN, pm.width(), pm.height()), pm);
    for (const CGeometry* g : m_apGeometries)
        g->OnPaint(painter);
}

// Every shape sees every mouse event and decides for itself whether it is concerned. SigUpdate
// then makes the painter render again; the move, release and leave handlers follow the same
// pattern.
void CGeometryLabel::mousePressEvent(QMouseEvent* event)
{
    if (hasPixmap()) {
        for (CGeometry* g : m_apGeometries)
            g->OnMousePressEvent(event, false);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CGeometryLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (hasPixmap()) {
        for (CGeometry* g : m_apGeometries)
            g->OnMouseMoveEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CGeometryLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (hasPixmap()) {
        for (CGeometry* g : m_apGeometries)
            g->OnMouseReleaseEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CGeometryLabel::leaveEvent(QEvent* event)
{
    if (hasPixmap()) {
        for (CGeometry* g : m_apGeometries)
            g->OnLeaveEvent(event);
        emit SigUpdate();
    }
    QWidget::leaveEvent(event);
}
