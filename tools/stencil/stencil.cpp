/*
 * Edits and draws one clone correction, shown on the canvas as two handles joined by a line. The
 * handles keep just their hover, selection and grab state; their positions live in the
 * correction's record and are turned into widget pixels by the label on each call, so the label
 * must have laid out its picture first. A mouse move sets the hover flag, a press turns hover into
 * selection, and further moves then drag the selected handle by writing to the record. While a
 * correction is not valid, it ignores selection, mouse input and painting.
 */
#include "stencil.h"

#include "GUI_Helper.h"
#include "stencillabel.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

QPoint rounded(const QPointF& p) { return p.toPoint(); }

float distance(const QPointF& a, const QPointF& b)
{
    const float dx = static_cast<float>(a.x() - b.x());
    const float dy = static_cast<float>(a.y() - b.y());
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

// Zeroing the bytes also sets count to 0, which makes the block an empty one.
void StencilRawData::Reset(SStencilRawData& block) { std::memset(&block, 0, sizeof(block)); }

// --- CStencilElement ----------------------------------------------------------

CStencilElement::CStencilElement(CStencil* stencil, EType type)
    : m_pStencil(stencil)
    , m_eType(type)
{
}

void CStencilElement::Reset()
{
    m_bMouseOver = false;
    m_bSelected = false;
    m_GrabOffset = QPointF();
}

QPointF CStencilElement::PosRel() const
{
    const SStencilData& d = m_pStencil->GetData();
    if (m_eType == eTYPE_DESTINATION)
        return QPointF(d.dDstX, d.dDstY);
    if (m_eType == eTYPE_SOURCE)
        return QPointF(d.dSrcX, d.dSrcY);
    return QPointF();
}

QPointF CStencilElement::Pos() const
{
    return m_eType == eTYPE_DESTINATION ? m_pStencil->DstPos() : m_pStencil->SrcPos();
}

float CStencilElement::Radius() const { return m_pStencil->Radius(); }

// Goes through the setters and not straight to the record, because SetSrcPosRel also ends the
// automatic search.
void CStencilElement::SetPosRel(const QPointF& p)
{
    if (m_eType == eTYPE_DESTINATION)
        m_pStencil->SetDstPosRel(p);
    else if (m_eType == eTYPE_SOURCE)
        m_pStencil->SetSrcPosRel(p);
}

// Relies on the hover flag left by the last OnMouseMove. A press off the handle drops its
// selection; a press on it with another button changes nothing.
void CStencilElement::OnMousePress(const CImagePosRel& q, bool action)
{
    if (!m_bMouseOver) {
        m_bSelected = false;
        m_GrabOffset = QPointF();
    } else if (action) {
        m_bSelected = true;
        // Remembers how far from the centre the handle was grabbed. With the centre at 0.50 and
        // the press at 0.52 the offset is 0.02, and a move to 0.60 puts the centre at 0.58.
        // Without it the handle would jump to the mouse.
        m_GrabOffset = q.ToPointF() - PosRel();
    }
}

void CStencilElement::OnMouseMove(const QPoint& p, const CImagePosRel& q, bool action)
{
    const CStencilLabel* label = m_pStencil->Label();
    // A hidden source must not react, so its hover flag is tested only while sources are shown or
    // this correction is selected. When the test is skipped the old flag stays, which is why the
    // label clears all flags before each round.
    if ((q.IsHittingImage() && m_eType == eTYPE_DESTINATION) || label->ShowSources() || m_pStencil->IsSelected())
        m_bMouseOver = distance(QPointF(p), Pos()) <= Radius();
    // Hover is not asked for here, so a fast drag goes on even when the mouse has left the circle.
    if (m_bSelected && action)
        SetPosRel(q.ToPointF() - m_GrabOffset);
}

QPen CStencilElement::Pen() const
{
    // One rule for the circle and the connection line.
    return m_pStencil->LinePen();
}

void CStencilElement::OnPaint(QPainter& painter) const
{
    painter.save();
    painter.setPen(Pen());
    const QPoint c = rounded(Pos());
    const float radius = Radius();
    const int r = static_cast<int>(radius);
    // Below the zoom at which editing is possible the circles would be too small to use, so both
    // handles shrink to a cross of fixed size.
    if (m_pStencil->Label()->IsStencilEditEnabled()) {
        if (m_eType == eTYPE_DESTINATION) {
            GUI::DrawShadowedEllipse(painter, c, r, 2);
        } else {
            // A dashed circle: eight arcs of 22 degrees, one every 45.
            for (int start = -11; start < 349; start += 45)
                GUI::DrawShadowedArc(painter, c, r, start, 22, 2);
            if (!m_pStencil->GetData().bFindBestMatch) {
                // Four ticks mark a source placed by hand.
                for (const QPointF d : {QPointF(1, 1), QPointF(1, -1), QPointF(-1, 1), QPointF(-1, -1)}) {
                    // The tick starts at the corner of the square around the circle and goes
                    // halfway to the centre, so it crosses the rim. With a radius of 20 it runs
                    // from about 28 down to about 14 pixels from the centre.
                    const QPointF from = QPointF(c) + d * radius;
                    const QPointF to = from + (QPointF(c) - from) * 0.5;
                    GUI::DrawShadowedLine(painter, QLine(rounded(from), rounded(to)), 2);
                }
            }
        }
    } else {
        GUI::DrawShadowedCross(painter, Pos(), fCROSS_SIZE, 2);
    }
    painter.restore();
}

// --- CStencil -------------------------------------------------------------------

CStencil::CStencil(CStencilLabel* label)
    : m_pLabel(label)
{
    // Slot 0 is the corrected spot and slot 1 the source; Select, MouseOverElement and OnPaint
    // depend on this order.
    m_apElements[0] = std::make_unique<CStencilElement>(this, CStencilElement::eTYPE_DESTINATION);
    m_apElements[1] = std::make_unique<CStencilElement>(this, CStencilElement::eTYPE_SOURCE);
    Reset();
}

CStencil::~CStencil() = default;

void CStencil::Reset()
{
    m_bValid = false;
    m_Data.Reset();
    for (auto& e : m_apElements)
        e->Reset();
}

// Leaves the handles alone, so a correction that is selected stays selected when a search writes a
// new source into it. The values are taken as they are; holding them to their ranges is left to
// Update or the caller.
void CStencil::SetData(const SStencilData& data)
{
    m_Data = data;
    m_bValid = true;
}

// Hover and selection are not copied: the reset clears them here, and the label selects anew after
// it has shifted its slots.
void CStencil::CopyData(const CStencil& other)
{
    Reset();
    m_Data = other.m_Data;
    m_bValid = other.m_bValid;
}

void CStencil::SetDstPosRel(const QPointF& p)
{
    m_Data.dDstX = p.x();
    m_Data.dDstY = p.y();
}

void CStencil::SetSrcPosRel(const QPointF& p)
{
    m_Data.dSrcX = p.x();
    m_Data.dSrcY = p.y();
    // A source placed by hand ends the automatic search.
    m_Data.bFindBestMatch = false;
}

QPointF CStencil::DstPos() const { return m_pLabel->GetImagePos(QPointF(m_Data.dDstX, m_Data.dDstY)); }

QPointF CStencil::SrcPos() const { return m_pLabel->GetImagePos(QPointF(m_Data.dSrcX, m_Data.dSrcY)); }

float CStencil::Radius() const { return m_pLabel->RadiusRelToRadius(m_Data.fRadius); }

// Selecting a correction as a whole means selecting its corrected spot. The result is false for an
// empty slot, by which the label's SelectOther knows to go on to the next.
bool CStencil::Select(bool select)
{
    if (!m_bValid)
        return false;
    m_apElements[0]->m_bSelected = select;
    m_apElements[1]->m_bSelected = false;
    return true;
}

bool CStencil::IsSelected() const
{
    return m_bValid && (m_apElements[0]->m_bSelected || m_apElements[1]->m_bSelected);
}

// Gives 0 for none, 1 for the corrected spot and 2 for the source. The source is asked first, so
// it wins where both circles overlap.
int CStencil::MouseOverElement() const
{
    if (!m_bValid)
        return 0;
    if (m_apElements[1]->m_bMouseOver)
        return 2;
    return m_apElements[0]->m_bMouseOver ? 1 : 0;
}

void CStencil::ClrMouseOver()
{
    if (!m_bValid)
        return;
    for (auto& e : m_apElements)
        e->m_bMouseOver = false;
}

void CStencil::Move(const QPoint& delta)
{
    if (!m_bValid)
        return;
    const QRectF image = m_pLabel->ImageRect();
    if (image.width() <= 0.0 || image.height() <= 0.0)
        return;
    // Turns the distance into a fraction of the image: 10 on a width of 500 adds 0.02. Only the
    // corrected spot moves, and the result may leave the picture until Update clamps it.
    m_Data.dDstX += delta.x() / image.width();
    m_Data.dDstY += delta.y() / image.height();
}

void CStencil::Update()
{
    if (!m_bValid)
        return;
    // Without a laid-out picture (the painter closed, the canvas has no
    // area yet) the image rect is empty and only the ranges are held.
    const QRectF image = m_pLabel->ImageRect();
    m_Data.Clamp(static_cast<int>(image.width()), static_cast<int>(image.height()));
}

void CStencil::OnMousePress(const CImagePosRel& q, bool action)
{
    if (!m_bValid)
        return;
    // The label's selection is asked again before each handle. Once the corrected spot has taken
    // the press the source is passed over, so one press can't grab both.
    for (auto& e : m_apElements)
        if (!m_pLabel->IsSelected())
            e->OnMousePress(q, action);
}

void CStencil::OnMouseMove(const QPoint& p, const CImagePosRel& q, bool action)
{
    if (!m_bValid)
        return;
    for (auto& e : m_apElements)
        e->OnMouseMove(p, q, action);
}

// The test has a direction: it compares this source with the other's corrected spot, not the
// reverse. With radii of 20 and 30, centres 50 apart still count as touching.
bool CStencil::DetectCollision(const CStencil& other) const
{
    if (!m_bValid || !other.m_bValid)
        return false;
    // This stencil copies from the area the other one changes.
    return distance(SrcPos(), other.DstPos()) <= Radius() + other.Radius();
}

QPen CStencil::LinePen() const
{
    QColor colour = RGB_IDLE;
    // Selection wins over hover, and while editing is off the idle colour is used whatever the
    // state.
    if (m_pLabel->IsStencilEditEnabled()) {
        if (IsSelected())
            colour = RGB_SELECTED;
        else if (IsMouseOver())
            colour = RGB_MOUSE_OVER;
    }
    return QPen(colour, 1, Qt::SolidLine);
}

void CStencil::OnPaint(QPainter& painter) const
{
    if (!m_bValid)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF s = SrcPos();
    const QPointF d = DstPos();
    QPointF from = s;
    QPointF to = d;
    if (m_pLabel->IsStencilEditEnabled()) {
        // The line runs between the rims, not through the circles.
        const float r = Radius();
        const QLineF sd(s, d);
        if (sd.length() > 0.0)
            from = s + (d - s) / sd.length() * r;
        const QLineF fd(from, d);
        // With the centres 100 apart and a radius of 20, from lies at 20, 80 remain, and keeping
        // 60 of them ends the line at 80. When the circles overlap keep is held at 0, so the line
        // shrinks to a point and doesn't turn round.
        const double keep = std::max(0.0, fd.length() - r);
        to = fd.length() > 0.0 ? from + (d - from) / fd.length() * keep : from;
    }
    if (m_pLabel->ShowSources() || IsMouseOver() || IsSelected()) {
        painter.setPen(LinePen());
        GUI::DrawShadowedLine(painter, QLine(rounded(from), rounded(to)), 2);
        m_apElements[1]->OnPaint(painter);
    }
    // Painted last, so the corrected spot lies over the line and the source.
    m_apElements[0]->OnPaint(painter);
    painter.restore();
}
