/*
 * Shows the developed picture in the large preview and handles zooming, dragging and the picking
 * of a colour or a rotation angle. Update either starts a calculation or repaints; paintEvent
 * first lets CalcParam turn zoom factor and centre into m_rcImage, then composes picture, grid and
 * rotation line in m_imgFrame. Mouse positions are mapped back through that same m_rcImage, so
 * they refer to the last paint. m_eMode lets only one of dragging, colour picking and rotation
 * picking run at a time, and the handlers report changes through SigUpdate.
 */
#include "rawmoduleimage.h"

#include "rawmodule.h"
#include "rawmodulecontrols.h"
#include "rawmodulepanels.h"

#include "GUI_Helper.h"
#include "Helper_Math.h"
#include "hdrcursor.h"
#include "shortcuthelper.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <iostream>

const float CRawModuleImage::fBORDER_SIZE = 3.0f;
// One wheel step multiplies or divides the zoom by this. It is also the base of the logarithms
// behind the relative zoom strength.
const float CRawModuleImage::fZOOM_DELTA = 1.1f;
const float CRawModuleImage::fZOOM_FACTOR_MIN = 1.0f;
// Largest zoom, in screen pixels per picture pixel.
const float CRawModuleImage::fZOOM_SIZE_MAX = 10.0f;
const float CRawModuleImage::fDOUBLE_CLICK_ZOOM_SIZE = 1.0f;
const float CRawModuleImage::fMIN_ROTATE_VALID_SPAN_RADIUS = 50.0f;
const float CRawModuleImage::fBRIGHTNESS_STRENGTH_MIN = 0.6f;
const float CRawModuleImage::fBRIGHTNESS_STRENGTH_MAX = 1.4f;
// Exponents for strengths below and above 1. They stretch 0.6 to 1.4 into a brightness of 0.36 to
// about 3.84.
const float CRawModuleImage::fLOWER_BRIGHTNESS_EXPONENT = 2.0f;
const float CRawModuleImage::fUPPER_BRIGHTNESS_EXPONENT = 4.0f;

// Shared by all objects of this class and separate from the buffer of the thumbnails.
CRawModuleLabel::CCalcBuffer CRawModuleImage::g_usImageBuffer;

namespace
{
// Written as a negated comparison so that NaN counts as empty as well as zero and negative sizes.
bool isEmpty(const QSizeF& s) { return !(s.width() > 0.0) || !(s.height() > 0.0); }

// Gives null when there is no dialog, so callers need to test only the panel.
CRawModuleControls* controlsPanel(const CRawModule* dialog) { return dialog ? dialog->m_pControls : nullptr; }
} // namespace

CRawModuleImage::CRawModuleImage(CRawModule* rawModule)
    : CRawModuleLabel(rawModule, false)
    , m_pRawModule(rawModule)
{
    // Without tracking, moves would arrive only while a button is held, and the colour under the
    // pointer could not be followed.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    SetBorderSize(fBORDER_SIZE);
    Init();
}

CRawModuleImage::~CRawModuleImage() = default;

void CRawModuleImage::Exit()
{
    m_imgFrame = QImage();
    m_imgOverlay = QImage();
    setPixmap(QPixmap());
}

// Also serves as a reset: it drops the images through Exit and puts zoom, mode, brightness and
// rotation back to their starting values.
void CRawModuleImage::Init()
{
    Exit();
    CRawModuleLabel::Init();
    m_eMode = eMODE_NONE;
    m_bMouseOnImage = false;
    m_bResetZoom = false;
    m_bGridDrawn = false;
    m_fZoomFactor = 1.0f;
    m_fBrightness = 1.0f;
    m_ptZoomCenter = QPointF(0.5, 0.5);
    m_sizeViewRatio = QSizeF(1.0, 1.0);
    m_ptDragLast = QPointF(0.0, 0.0);
    m_rcImage = QRectF(0, 0, 0, 0);
    InitRotate();
    std::fill(std::begin(m_uiBrightnessTable), std::end(m_uiBrightnessTable), 0u);
    // SetBrignessRel does not go below 0.36, so 0 can stand for a table that has not been built
    // and forces SetupBrightnessTable8 to fill it on first use.
    m_fTableBrightness = 0.0f;
}

// Does nothing without a helper, and connects only the shortcuts the helper really creates.
void CRawModuleImage::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    if (QShortcut* s = helper->CreateShortcut(this, QStringLiteral("zoomIn"), CShortcutHelper::eNONE))
        connect(s, &QShortcut::activated, this, &CRawModuleImage::OnZoomIn);
    if (QShortcut* s = helper->CreateShortcut(this, QStringLiteral("zoomOut"), CShortcutHelper::eNONE))
        connect(s, &QShortcut::activated, this, &CRawModuleImage::OnZoomOut);
}

// Starts a calculation when one is asked for or still pending, and otherwise repaints. The
// pointer's cursor and colour are brought up to date afterwards, because the picture under a
// resting mouse can change.
void CRawModuleImage::Update(bool bCalc, unsigned int iExposure, const SRawModuleData& data)
{
    bool started = false;
    if (bCalc) {
        SetNeedsCalc(true);
        if (NeedsCalc()) {
            StartCalc(iExposure, data);
            started = true;
        }
    } else if (NeedsCalc()) {
        StartCalc(iExposure, data);
        started = true;
    } else {
        // repaint() paints a visible widget before it returns, so m_rcImage is current for the
        // position tests below. The need for a calculation is then asked again, as its state may
        // differ after painting.
        repaint();
        if (NeedsCalc()) {
            StartCalc(iExposure, data);
            started = true;
        }
    }
    // Only an override cursor that is already set is changed; the picking cursor turns into the
    // forbidden sign beside the picture.
    if (!started && (m_eMode == eMODE_PICK_COLOR || m_eMode == eMODE_PICK_ROTATE) && QApplication::overrideCursor()) {
        const bool over = IsOnImage(mapFromGlobal(QCursor::pos()));
        if (!over)
            QApplication::changeOverrideCursor(QCursor(Qt::ForbiddenCursor));
        else
            QApplication::changeOverrideCursor(m_eMode == eMODE_PICK_COLOR ? HDRCursor::Pipette : HDRCursor::Cross);
    }
    MouseColor();
}

// ---- Geometry ----

QRectF CRawModuleImage::SafeRect() const { return SafeContentsRect(); }

QSizeF CRawModuleImage::PixmapSize() const
{
    const QPixmap p = pixmap();
    return QSizeF(p.width(), p.height());
}

// Guards the zoom methods, which divide by the sizes of the view and the pixmap.
bool CRawModuleImage::HasView() const { return !isEmpty(SafeRect().size()) && !isEmpty(PixmapSize()); }

// Fits the pixmap into the view, applies the zoom and stores the resulting rectangle in widget
// coordinates. It has to run before anything is drawn or a mouse position is mapped.
void CRawModuleImage::CalcParam()
{
    // Emptied first, so that an early return leaves a rectangle which GetImagePosRel recognises as
    // no picture.
    m_rcImage = QRectF(0, 0, 0, 0);
    const QRectF s = SafeRect();
    const QSizeF p = PixmapSize();
    if (isEmpty(s.size()) || isEmpty(p) || !(m_fZoomFactor > 0.0f))
        return;
    const QSizeF fitted = Helper::MathAdjustAspect(s.size(), p);
    if (isEmpty(fitted))
        return;
    // Kept for dragging, where a move across the view has to be converted into a part of the
    // fitted picture.
    m_sizeViewRatio = QSizeF(s.width() / fitted.width(), s.height() / fitted.height());
    const QSizeF z = fitted * m_fZoomFactor;
    // Limits the centre so that a picture larger than the view leaves no empty margin. With view
    // 1000 and zoomed 2000 the centre may run from 0.25 to 0.75; 0.1 becomes 0.25 and the offset
    // is 500 - 500 = 0, flush with the near edge. A picture of 800 is held at 0.5 and gets the
    // offset 100.
    auto axis = [](double view, double zoomed, double& centre) {
        const double d = view - zoomed;
        double lo = 0.5, hi = 0.5;
        if (d < 0.0) {
            lo = (view / 2.0) / zoomed;
            hi = 1.0 - lo;
        }
        centre = std::clamp(centre, lo, hi);
        return view / 2.0 - centre * zoomed;
    };
    double cx = m_ptZoomCenter.x(), cy = m_ptZoomCenter.y();
    const double ox = axis(s.width(), z.width(), cx);
    const double oy = axis(s.height(), z.height(), cy);
    // The limited centre is written back, so dragging past an edge does not build up a distance
    // that must be dragged back first.
    m_ptZoomCenter = QPointF(cx, cy);
    m_rcImage = QRectF(s.x() + ox, s.y() + oy, z.width(), z.height());
}

// A 6000 x 4000 pixmap in a 1200 x 800 view gives 5 * 10 = 50. The minimum is part of the maximum,
// which keeps the range for clamping in order even for a tiny picture; 0 means there is no view.
float CRawModuleImage::GetZoomFactorMax() const
{
    const QRectF s = SafeRect();
    const QSizeF p = PixmapSize();
    if (isEmpty(s.size()) || isEmpty(p))
        return 0.0f;
    return std::max({static_cast<float>(p.width() / s.width()) * fZOOM_SIZE_MAX,
                     static_cast<float>(p.height() / s.height()) * fZOOM_SIZE_MAX, fZOOM_FACTOR_MIN});
}

void CRawModuleImage::SetZoomFactor(float f)
{
    if (!HasView())
        return;
    m_fZoomFactor = Helper::MathClamp(f, fZOOM_FACTOR_MIN, GetZoomFactorMax());
}

// fPixelSize is the wanted number of screen pixels per picture pixel and ptCenter a position from
// 0 to 1 in the picture. For 6000 x 4000 in 1200 x 800, size 1 gives factor 5. The centre is
// limited only at the next paint, by CalcParam.
void CRawModuleImage::SetZoom(const QPointF& ptCenter, float fPixelSize)
{
    if (!HasView())
        return;
    const QRectF s = SafeRect();
    const QSizeF p = PixmapSize();
    SetZoomFactor(std::max(static_cast<float>(p.width() / s.width()) * fPixelSize,
                           static_cast<float>(p.height() / s.height()) * fPixelSize));
    m_ptZoomCenter = ptCenter;
}

void CRawModuleImage::Zoom(float f)
{
    if (HasView())
        SetZoomFactor(f * m_fZoomFactor);
}

bool CRawModuleImage::IsZoomEnabled() const
{
    if (!HasView())
        return false;
    const QRectF s = SafeRect();
    const QSizeF p = PixmapSize();
    // False once the view offers 7.5 or more screen pixels per picture pixel: a 100 x 100 picture
    // in an 800 x 800 view reaches 8.
    return std::min(s.width() / p.width(), s.height() / p.height()) < 7.5;
}

// Logarithmic, so equal steps of the result are equal zoom ratios. With a maximum of 50, factor 5
// lies at log 5 / log 50, about 0.41. SetZoomStrengthRel is the inverse.
float CRawModuleImage::GetZoomStrengthRel() const
{
    return Helper::MathPos(0.0f, Helper::MathLogB(fZOOM_DELTA, GetZoomFactorMax()),
                           Helper::MathLogB(fZOOM_DELTA, m_fZoomFactor));
}

void CRawModuleImage::SetZoomStrengthRel(float r)
{
    SetZoomFactor(std::pow(fZOOM_DELTA, Helper::MathLerp(0.0f, Helper::MathLogB(fZOOM_DELTA, GetZoomFactorMax()), r)));
}

// Only the sign of the delta counts, which lets the shortcuts pass 1 and -1. Zooming is blocked
// while dragging or picking.
void CRawModuleImage::OnWheel(int iDelta)
{
    if (m_eMode != eMODE_NONE)
        return;
    Zoom(iDelta < 0 ? 1.0f / fZOOM_DELTA : fZOOM_DELTA);
    emit SigUpdate(CRawModule::eUPDATE_CONTROLS);
}

void CRawModuleImage::OnZoomIn() { OnWheel(1); }
void CRawModuleImage::OnZoomOut() { OnWheel(-1); }
// Only notes the request. SpecialUpdate carries it out, since a zoom to picture pixels depends on
// the size of the pixmap.
void CRawModuleImage::OnResetZoom() { m_bResetZoom = true; }

void CRawModuleImage::SpecialUpdate(const SRawModuleImageParam& param)
{
    if (m_pRawModule && m_pRawModule->m_pTopControls)
        m_pRawModule->m_pTopControls->UpdateHistogramm(param);
    if (m_bResetZoom) {
        // Preview mode, also assumed without a dialog, shows the whole picture; otherwise one
        // picture pixel is set to one screen pixel around the middle.
        if (m_pRawModule ? m_pRawModule->PreviewMode() : true)
            SetZoomFactor(1.0f);
        else
            SetZoom(QPointF(0.5, 0.5), 1.0f);
        m_bResetZoom = false;
    }
}

// Maps a widget position to a fraction of the picture. With a border of 3, a view 994 wide and a
// picture at x = 100 with width 800, the relative mouse position 0.5 gives -100 + 500 = 400 and so
// 0.5. Points beside the picture fall outside 0 to 1, and -1, -1 is returned when there is no
// picture.
QPointF CRawModuleImage::GetImagePosRel(const QPoint& p) const
{
    const QRectF s = SafeRect();
    if (isEmpty(s.size()) || isEmpty(m_rcImage.size()))
        return QPointF(-1.0, -1.0);
    const QPointF m = MousePosToRel(p);
    const double b2 = 2.0 * GetBorderSize();
    const double x = Helper::MathLerp(-m_rcImage.x(), -m_rcImage.x() + s.width() + b2, static_cast<float>(m.x()));
    const double y = Helper::MathLerp(-m_rcImage.y(), -m_rcImage.y() + s.height() + b2, static_cast<float>(m.y()));
    return QPointF(x / m_rcImage.width(), y / m_rcImage.height());
}

// The outermost pixels of the contents do not count, and neither does the position 1.0, so a hit
// always lies inside the pixmap.
bool CRawModuleImage::IsOnImage(const QPoint& p) const
{
    const QRect c = contentsRect();
    if (!(p.x() > c.left() && p.x() < c.right() && p.y() > c.top() && p.y() < c.bottom()))
        return false;
    const QPointF r = GetImagePosRel(p);
    return r.x() >= 0.0 && r.x() < 1.0 && r.y() >= 0.0 && r.y() < 1.0;
}

// ---- Mouse ----

void CRawModuleImage::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // The action button starts whatever the mode calls for, but only on the picture. The context
    // button works anywhere: it shows the source picture while held, or cancels rotation picking.
    if (GUI::IsActionButton(event->button()) && IsOnImage(pos)) {
        if (m_eMode == eMODE_PICK_COLOR) {
            PickColor(GetImagePosRel(pos));
        } else if (m_eMode == eMODE_PICK_ROTATE) {
            PickRotate(pos);
        } else if (m_eMode == eMODE_NONE) {
            m_eMode = eMODE_DRAG;
            // The first move is measured from here; without it the picture would jump by the
            // distance to the previous drag.
            m_ptDragLast = MousePosToRel(pos);
        }
    } else if (GUI::IsContextButton(event->button())) {
        if (m_eMode == eMODE_NONE)
            ShowSourceImage();
        else if (m_eMode == eMODE_PICK_ROTATE)
            emit SigPickRotate(false);
    }
    emit SigUpdate(CRawModule::eUPDATE_CONTROLS);
    CRawModuleLabel::mousePressEvent(event);
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (GUI::IsActionButton(event->button())) {
        // A drag ends wherever the button is released, even off the picture, so the mode cannot
        // get stuck.
        if (m_eMode == eMODE_DRAG) {
            m_eMode = eMODE_NONE;
        } else if (m_eMode == eMODE_PICK_ROTATE) {
            // Releasing beside the picture abandons the rotation without setting an angle.
            if (IsOnImage(pos))
                PickRotate(pos);
            else
                emit SigPickRotate(false);
        }
    } else if (GUI::IsContextButton(event->button()) && m_eMode == eMODE_NONE) {
        ShowCalcImage();
    }
    emit SigUpdate(CRawModule::eUPDATE_CONTROLS);
    CRawModuleLabel::mouseReleaseEvent(event);
}

// Toggles between the fitted picture and one screen pixel per picture pixel at the clicked spot.
// Any zoom other than 1 goes back to fitted first.
void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (GUI::IsActionButton(event->button())) {
        if (!Helper::MathIsEqualFlt(m_fZoomFactor, 1.0f))
            SetZoomFactor(1.0f);
        else if (IsOnImage(pos))
            SetZoom(GetImagePosRel(pos), fDOUBLE_CLICK_ZOOM_SIZE);
        emit SigUpdate(CRawModule::eUPDATE_CONTROLS);
    }
    CRawModuleLabel::mouseDoubleClickEvent(event);
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QPointF m = MousePosToRel(pos);
    m_bMouseOnImage = IsOnImage(pos);
    if (m_eMode == eMODE_DRAG) {
        const QPointF previous = m_ptDragLast;
        // Stored even when the pointer is off the picture, so that dragging resumes without a jump
        // when it returns.
        m_ptDragLast = m;
        // Subtracting makes the picture follow the pointer. With a view ratio of 1 and zoom 5, a
        // move of 0.1 to the right shifts the centre by 0.02 to the left.
        if (m_bMouseOnImage)
            m_ptZoomCenter -= QPointF((m.x() - previous.x()) * m_sizeViewRatio.width() / m_fZoomFactor,
                                      (m.y() - previous.y()) * m_sizeViewRatio.height() / m_fZoomFactor);
    } else if (m_eMode == eMODE_PICK_ROTATE && m_eRotateState == eROTATE_LINE) {
        // The angle is taken from the moves alone; PickRotate later uses the values stored here.
        m_lineRotate.setP2(pos);
        m_iRotatePicked = CalcRotate();
        m_bRotateInRange = IsRotateInRange(m_iRotatePicked);
    }
    emit SigUpdate(0);
    CRawModuleLabel::mouseMoveEvent(event);
}

void CRawModuleImage::wheelEvent(QWheelEvent* event)
{
    OnWheel(event->angleDelta().y());
    CRawModuleLabel::wheelEvent(event);
}

void CRawModuleImage::leaveEvent(QEvent* event)
{
    // No move event reports the exit, so without this the last colour would still count as being
    // under the pointer.
    m_bMouseOnImage = false;
    emit SigUpdate(0);
    CRawModuleLabel::leaveEvent(event);
}

// ---- Colour picking ----

void CRawModuleImage::OnPickColor(bool bState)
{
    std::cout << "CRawModuleImage::OnPickColor: " << bState << std::endl;
    // Each direction is accepted only from the matching mode, so repeated calls change nothing and
    // a drag or rotation is not interrupted.
    if (bState && m_eMode == eMODE_NONE) {
        m_eMode = eMODE_PICK_COLOR;
        if (m_pRawModule)
            m_pRawModule->DisableControls(this);
    } else if (!bState && m_eMode == eMODE_PICK_COLOR) {
        m_eMode = eMODE_NONE;
        if (m_pRawModule)
            m_pRawModule->EnableControls();
        if (QWidget* w = QApplication::widgetAt(QCursor::pos()))
            w->update();
    }
}

// Reads one pixel of the pixmap, so the brightness set for the display has no influence on the
// colour. On failure the colour is opaque black.
bool CRawModuleImage::PickColor(QColor& colour, const QPointF& rel) const
{
    colour = QColor(0, 0, 0, 255);
    const QPixmap p = pixmap();
    if (!GUI::IsPixmapValid(&p) || p.width() <= 0 || p.height() <= 0)
        return false;
    // The clamp turns a relative position of 1.0 into the last pixel instead of one past it.
    const int x = Helper::MathClamp(static_cast<int>(p.width() * rel.x()), 0, p.width() - 1);
    const int y = Helper::MathClamp(static_cast<int>(p.height() * rel.y()), 0, p.height() - 1);
    // Copying a single pixel before the conversion spares converting the whole pixmap for each
    // mouse position.
    const QImage pixel = p.copy(x, y, 1, 1).toImage();
    if (pixel.width() != 1 || pixel.height() != 1)
        return false;
    colour = pixel.pixelColor(0, 0);
    return true;
}

// If the pixel cannot be read, picking stays on. Otherwise its end is signalled first and the
// colour second.
void CRawModuleImage::PickColor(const QPointF& rel)
{
    QColor colour;
    if (!PickColor(colour, rel))
        return;
    emit SigPickColor(false);
    emit SigSetColor(colour);
}

// Takes the position from the cursor and not from an event, because Update calls it without one.
// While dragging or picking a rotation, false and black are sent.
void CRawModuleImage::MouseColor()
{
    QColor colour(0, 0, 0, 255);
    bool valid = false;
    if ((m_eMode == eMODE_NONE || m_eMode == eMODE_PICK_COLOR) && m_bMouseOnImage) {
        PickColor(colour, GetImagePosRel(mapFromGlobal(QCursor::pos())));
        valid = true;
    }
    emit SigMouseColor(valid, colour);
}

// ---- Rotation picking ----

void CRawModuleImage::InitRotate()
{
    // The next PickRotate call sets the first point of the line.
    m_eRotateState = eROTATE_START;
    m_iRotateStart = 0;
    m_iRotatePicked = 0;
    m_iRotateMax = 0;
    m_iRotateQuadrant = 0;
    m_bRotateInRange = false;
    m_lineRotate = QLineF();
}

void CRawModuleImage::OnPickRotate(bool bState)
{
    std::cout << "CRawModuleImage::OnPickRotate: " << bState << std::endl;
    if (bState && m_eMode == eMODE_NONE)
        StartPickingRotate();
    else if (!bState && m_eMode == eMODE_PICK_ROTATE)
        StopPickingRotate();
}

// Takes the present angle and its limit from the rotation slider. InitRotate comes first, since it
// would clear both values; without a slider they stay 0.
void CRawModuleImage::StartPickingRotate()
{
    InitRotate();
    m_eMode = eMODE_PICK_ROTATE;
    if (m_pRawModule)
        m_pRawModule->DisableControls(this);
    CRawModuleControls* controls = controlsPanel(m_pRawModule);
    auto* slider = controls ? dynamic_cast<GUI::CSlider*>(controls->FindControlPrivate(
                                  CRawModuleGroupData::eITEM_DISTORTION_ROTATE))
                            : nullptr;
    if (slider) {
        m_iRotateStart = slider->GetValue();
        // The smaller side counts, so the limit holds in both directions. The values are sixtieths
        // of a degree: -2700 to 2700 would give plus or minus 45 degrees.
        m_iRotateMax = std::min(std::abs(slider->GetMinimum()), std::abs(slider->GetMaximum()));
        std::cout << "CRawModuleImage::StartPickingRotate() -> Max rotate: +-" << m_iRotateMax << std::endl;
    }
}

// Ends the mode whether an angle was set or not, and gives the controls back.
void CRawModuleImage::StopPickingRotate()
{
    m_eRotateState = eROTATE_NONE;
    m_eMode = eMODE_NONE;
    if (m_pRawModule)
        m_pRawModule->EnableControls();
    if (QWidget* w = QApplication::widgetAt(QCursor::pos()))
        w->update();
}

// Called twice for one line: the first call fixes the starting point, the second hands over the
// angle and ends picking. Without a valid pixmap nothing changes.
void CRawModuleImage::PickRotate(const QPoint& p)
{
    const QPixmap pm = pixmap();
    if (!GUI::IsPixmapValid(&pm) || pm.width() <= 0 || pm.height() <= 0)
        return;
    if (m_eRotateState == eROTATE_START) {
        m_lineRotate = QLineF(p, p);
        m_eRotateState = eROTATE_LINE;
        // Returns before the signal below, which would end picking after the first point.
        return;
    }
    if (m_eRotateState == eROTATE_LINE) {
        m_eRotateState = eROTATE_NONE;
        // The flag comes from the last mouse move and starts as false, so a click without any
        // movement sets no angle.
        if (m_bRotateInRange)
            emit SigSetRotate(m_iRotatePicked);
        else
            std::cout << "CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds." << std::endl;
    }
    emit SigPickRotate(false);
}

// Turns the drawn line into the new slider value that makes it level or upright, whichever is
// nearer. From start 120, a line at 2 degrees gives d = -120 and the result 240; at 358 degrees d
// is 120 and the result 0.
int CRawModuleImage::CalcRotate()
{
    // Counter-clockwise from three o'clock, as QLineF measures it.
    const double a = m_lineRotate.angle();
    // The start angle is added so that the quadrant refers to the unrotated picture. It only
    // places the pie in DrawRotateValidSpan.
    const double b = m_iRotateStart / 60.0 + a;
    if (b < 45.0 || b >= 315.0)
        m_iRotateQuadrant = 0;
    else if (b < 135.0)
        m_iRotateQuadrant = 1;
    else if (b < 225.0)
        m_iRotateQuadrant = 2;
    else
        m_iRotateQuadrant = 3;
    // 0 and 360 are separate targets: a line at 358 degrees is 2 degrees short of 360, not 358
    // degrees past 0.
    double axis = -1.0;
    if (a >= 0.0 && a < 45.0)
        axis = 0.0;
    else if (a >= 45.0 && a < 135.0)
        axis = 90.0;
    else if (a >= 135.0 && a < 225.0)
        axis = 180.0;
    else if (a >= 225.0 && a < 315.0)
        axis = 270.0;
    else if (a >= 315.0 && a < 360.0)
        axis = 360.0;
    const double d = axis < 0.0 ? 0.0 : (axis - a) * 60.0;
    return m_iRotateStart - Helper::MathRound(static_cast<float>(d));
}

// ---- Brightness ----

void CRawModuleImage::SetBrignessRel(float r)
{
    // For example, 0.75 gives strength 1.2 and brightness 1.2 to the fourth, about 2.07, while
    // 0.25 gives 0.8 and its square 0.64.
    const float s = Helper::MathLerp(fBRIGHTNESS_STRENGTH_MIN, fBRIGHTNESS_STRENGTH_MAX, r);
    m_fBrightness = std::pow(s, s >= 1.0f ? fUPPER_BRIGHTNESS_EXPONENT : fLOWER_BRIGHTNESS_EXPONENT);
}

// Inverse of SetBrignessRel. The roots 0.25 and 0.5 belong to the exponents 4 and 2 and have to
// change with them.
float CRawModuleImage::GetBrightnessRel() const
{
    const float b = m_fBrightness;
    return Helper::MathPos(fBRIGHTNESS_STRENGTH_MIN, fBRIGHTNESS_STRENGTH_MAX,
                           b >= 1.0f ? std::pow(b, 0.25f) : std::pow(b, 0.5f));
}

// Builds a gamma curve with exponent 1 / brightness, and only when the brightness has changed. At
// brightness 2 the value 64 becomes 127, while 0 and 255 stay as they are.
void CRawModuleImage::SetupBrightnessTable8()
{
    if (Helper::MathIsEqualFlt(m_fTableBrightness, m_fBrightness))
        return;
    for (int i = 0; i < 256; ++i)
        m_uiBrightnessTable[i] = static_cast<unsigned>(
            Helper::MathClamp(static_cast<int>(std::pow(i / 255.0f, 1.0f / m_fBrightness) * 255.0f), 0, 255));
    m_fTableBrightness = m_fBrightness;
}

// Changes only the overlay, never the pixmap, so the developed picture keeps its values.
// Brightness 1 would map each value to itself and is skipped.
void CRawModuleImage::AdjustBrightness()
{
    if (Helper::MathIsEqualFlt(m_fBrightness, 1.0f) || m_imgOverlay.isNull())
        return;
    SetupBrightnessTable8();
    for (int y = 0; y < m_imgOverlay.height(); ++y) {
        // The cast relies on the 32 bit format given to the overlay in paintEvent. Its colours are
        // not premultiplied, so they can change while alpha is kept.
        auto* line = reinterpret_cast<QRgb*>(m_imgOverlay.scanLine(y));
        for (int x = 0; x < m_imgOverlay.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(static_cast<int>(m_uiBrightnessTable[qRed(p)]),
                            static_cast<int>(m_uiBrightnessTable[qGreen(p)]),
                            static_cast<int>(m_uiBrightnessTable[qBlue(p)]), qAlpha(p));
        }
    }
}

// ---- Painting ----

void CRawModuleImage::paintEvent(QPaintEvent* event)
{
    // Comes first because the drawing below and the mouse handlers rely on its rectangle.
    CalcParam();
    const QRect contents = contentsRect();
    // The frame is kept from paint to paint and renewed only when the size changes. It therefore
    // still shows the last picture while a new one is needed.
    if (m_imgFrame.isNull() || m_imgFrame.size() != contents.size()) {
        m_imgFrame = QImage(contents.size(), QImage::Format_RGB32);
        m_imgFrame.fill(BackgroundColor());
        std::cout << "CRawModuleImage::paintEvent -> Image created ( " << contents.width() << " x "
                  << contents.height() << " )" << std::endl;
    }
    const QRectF s = SafeRect();
    const QSize overlaySize(qRound(s.width()), qRound(s.height()));
    if (m_imgOverlay.isNull() || m_imgOverlay.size() != overlaySize) {
        m_imgOverlay = QImage(overlaySize, QImage::Format_ARGB32);
        std::cout << "CRawModuleImage::paintEvent -> Overlay image created ( " << overlaySize.width() << " x "
                  << overlaySize.height() << " )" << std::endl;
    }
    m_bGridDrawn = false;
    // An image of zero size is null, and no painter may be opened on it.
    if (!m_imgFrame.isNull()) {
        QPainter painter(&m_imgFrame);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // The frame's painter works in contents coordinates moved to 0, 0.
        painter.translate(-contents.topLeft());
        if (!NeedsCalc()) {
            painter.fillRect(contents, BackgroundColor());
            DrawBorder(painter);
            DrawImage(painter);
            m_bGridDrawn = DrawGrid(painter);
        }
        if (m_eMode == eMODE_PICK_ROTATE) {
            // Keeps the line and the pie off the border and the background around the picture.
            painter.setClipRect(m_rcImage);
            if (m_eRotateState == eROTATE_LINE && m_bMouseOnImage && !m_lineRotate.isNull()) {
                DrawRotateValidSpan(painter);
                DrawRotateLine(painter);
            }
        }
    }
    // The frame's painter has ended with its block, so the finished image can now be copied to the
    // widget in one step.
    if (!m_imgFrame.isNull()) {
        QPainter widget(this);
        widget.drawImage(contents.topLeft(), m_imgFrame);
    }
    CRawModuleLabel::paintEvent(event);
}

void CRawModuleImage::DrawImage(QPainter& painter)
{
    const QRectF s = SafeRect();
    const QPixmap p = pixmap();
    if (isEmpty(s.size()) || !GUI::IsPixmapValid(&p) || isEmpty(PixmapSize()) || m_imgOverlay.isNull())
        return;
    painter.save();
    // Removes the picture of the previous paint, which would otherwise show beside a smaller or
    // shifted one.
    m_imgOverlay.fill(Qt::transparent);
    {
        // Lives in its own block, so that it has ended before AdjustBrightness writes to the
        // pixels.
        QPainter overlay(&m_imgOverlay);
        overlay.setCompositionMode(QPainter::CompositionMode_Source);
        const bool smooth = m_pRawModule && m_pRawModule->m_pOptions && m_pRawModule->m_pOptions->m_bSmoothTransform;
        overlay.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        // The overlay begins at the corner of the safe rectangle, hence the shift. Parts of a
        // zoomed picture outside it are cut off by the image's edges.
        overlay.drawPixmap(m_rcImage.translated(-s.x(), -s.y()), p, QRectF(0, 0, p.width(), p.height()));
    }
    AdjustBrightness();
    // Puts the picture over the background already in the frame; where the overlay is transparent,
    // that background stays.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(s.topLeft(), m_imgOverlay);
    painter.restore();
}

// Squaring t gives finer control over narrow grids. For a side of 600 the limits are 10 and 120:
// size 1 gives 120, size 0 about 10 + 110 * 0.0225, roughly 12. At least 3 pixels are kept for
// small views.
int CRawModuleImage::CalcGridSpacing(int shorterSide, float sizeRel)
{
    const float t = Helper::MathLerp(0.15f, 1.0f, sizeRel);
    const int a = std::max(shorterSide / 60, 3);
    const int b = std::max(shorterSide / 5, 3);
    return Helper::MathLerp(a, b, t * t);
}

bool CRawModuleImage::DrawGrid(QPainter& painter)
{
    const QRect c = contentsRect();
    CRawModuleControls* controls = controlsPanel(m_pRawModule);
    if (!c.isValid() || !controls || !controls->IsGridEnabled())
        return false;
    painter.save();
    // QRect's right() and bottom() are the last pixels inside, so 1 is added to get the length.
    const int e = std::min(c.right() - c.left() + 1, c.bottom() - c.top() + 1);
    const int spacing = CalcGridSpacing(e, controls->GetGridSizeRel());
    painter.setClipRect(SafeRect());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(controls->GetGridOpacityRel());
    DrawCenter(painter, Qt::white);
    // The shadow, shifted by one pixel, has to come before the white lines or it would cover them.
    DrawGrid(painter, GUI::kShadowColor, QPoint(1, 1), spacing);
    DrawGrid(painter, Qt::white, QPoint(0, 0), spacing);
    painter.restore();
    return true;
}

void CRawModuleImage::DrawGrid(QPainter& painter, const QColor& colour, const QPoint& offset, int spacing)
{
    // The loops below end only when a line leaves the rectangle, which a spacing of 0 would never
    // bring about.
    if (spacing <= 0)
        return;
    painter.setPen(QPen(colour, 1, Qt::SolidLine));
    const QRect r = contentsRect();
    const QPoint c((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2);
    for (int direction : {-1, 1}) {
        for (int k = 0;; ++k) {
            // Starts half a spacing from the middle, which puts the centre inside a cell: with
            // centre 500 and spacing 100 the lines are at 550, 650 and so on, and at 450, 350 and
            // so on.
            const int x = c.x() + direction * (spacing / 2 + k * spacing);
            if (!r.contains(QPoint(x, c.y())))
                break;
            painter.drawLine(QPoint(x, r.top()) + offset, QPoint(x, r.bottom()) + offset);
        }
        for (int k = 0;; ++k) {
            const int y = c.y() + direction * (spacing / 2 + k * spacing);
            if (!r.contains(QPoint(c.x(), y)))
                break;
            painter.drawLine(QPoint(r.left(), y) + offset, QPoint(r.right(), y) + offset);
        }
    }
}

void CRawModuleImage::DrawCenter(QPainter& painter, const QColor& colour)
{
    // At zoom 1 the picture is centred, so the cross marks its middle; at other zooms the middle
    // of the view can be anywhere in it.
    if (!Helper::MathIsEqualFlt(m_fZoomFactor, 1.0f))
        return;
    painter.setPen(QPen(colour, 1, Qt::DotLine));
    const QRect r = contentsRect();
    const QPoint c((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2);
    GUI::DrawShadowedLine(painter, QLine(r.left(), c.y(), r.right(), c.y()), 1);
    GUI::DrawShadowedLine(painter, QLine(c.x(), r.top(), c.x(), r.bottom()), 1);
}

void CRawModuleImage::DrawRotateLine(QPainter& painter)
{
    CRawModuleControls* controls = controlsPanel(m_pRawModule);
    if (!controls)
        return;
    painter.save();
    const int t = controls->GetRotateLineThickness();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing);
    // Two pixels wider than the line drawn over it, which leaves a dark rim of one pixel on each
    // side. The line is red while the angle is out of range.
    painter.setPen(QPen(GUI::kShadowColor, t + 2, Qt::SolidLine));
    painter.drawLine(m_lineRotate);
    painter.setPen(QPen(m_bRotateInRange ? QColor(Qt::white) : QColor(Qt::red), t, Qt::SolidLine));
    painter.drawLine(m_lineRotate);
    painter.restore();
}

void CRawModuleImage::DrawRotateValidSpan(QPainter& painter)
{
    CRawModuleControls* controls = controlsPanel(m_pRawModule);
    if (!controls || !controls->IsRotateValidSpanEnabled())
        return;
    const double length = m_lineRotate.length();
    if (length < fMIN_ROTATE_VALID_SPAN_RADIUS)
        return;
    painter.save();
    // Grows with a fifth of the length beyond 50: a line of 150 gives 50 + 20 = 70. Shorter lines
    // than 50 show no pie.
    const double r = fMIN_ROTATE_VALID_SPAN_RADIUS + std::max(length - fMIN_ROTATE_VALID_SPAN_RADIUS, 0.0) * 0.2;
    const QRectF square(m_lineRotate.p1().x() - r, m_lineRotate.p1().y() - r, 2 * r, 2 * r);
    // The pie spans 40 degrees around the axis, turned back by the start angle. Quadrant 1 with a
    // start of 600, which is 10 degrees, begins at 90 - 20 - 10 = 60 and so is centred on 80.
    const int start = m_iRotateQuadrant * 90 - 20 - Helper::MathRound(m_iRotateStart / 60.0f);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(GUI::kShadowColor, 3, Qt::SolidLine));
    // drawPie counts in sixteenths of a degree, so 640 is the span of 40 degrees. The wider dark
    // outline goes first and the white one on top.
    painter.drawPie(square, start * 16, 640);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.drawPie(square, start * 16, 640);
    painter.restore();
}
