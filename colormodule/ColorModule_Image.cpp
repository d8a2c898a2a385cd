/*
 * Shows the result or the source picture with zoom, panning, a tinted mask and colour picking.
 * Update() is the centre: by its flags it builds the colour wheel, has the result calculated,
 * converts picture and mask for display and then refreshes cursor, magnifier and colour readout.
 * The mouse handlers change the view state and ask for such a refresh through SigUpdate.
 * Coordinates depend on the painting rectangle that CalcParam() derives from zoom, centre and
 * sizes, so it must run after each change of these. The displayed QImages lie directly over pixel
 * buffers and have to be released before their buffer is recreated; engine calls made here hold
 * EngineLock().
 */
#include "ColorModule_Image.h"

#include "ColorModule_Helper.h"

#include "GUI_Helper.h"
#include "Helper_Exceptions.h"
#include "Helper_Image.h"
#include "Helper_Math.h"
#include "MP_calc_cm.h"
#include "MP_convert.h"
#include "enginelock.h"
#include "hdrcursor.h"
#include "shortcuthelper.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

#include <cmath>
#include <iostream>

namespace ColorModule {

const float CImage::fZOOM_DELTA = 1.1f;
// Zoom is relative to the fitted picture: at 1 the whole picture fits the view, and it goes no
// smaller.
const float CImage::fZOOM_FACTOR_MIN = 1.0f;
// Largest display size of one picture pixel, in widget units; GetZoomFactorMax() converts it to a
// zoom for the current view.
const float CImage::fZOOM_SIZE_MAX = 10.0f;
const float CImage::fZOOM_SIZE_1TO1 = 1.0f;
const float CImage::fCOLOR_WHEEL_BORDER = 10.0f;
const float CImage::fSIZE_CROSS = 16.0f;
const float CImage::fMOUSE_ZOOM_PS_MAX = 5.0f;

namespace {

// Bits for Update() that can be combined. With none set it still refreshes the cursor, the
// magnifier and the colour readout, which is why the mouse handlers emit SigUpdate(0).
constexpr unsigned int kFlagCalc = 0x01;
constexpr unsigned int kFlagImage = 0x02;
constexpr unsigned int kFlagRepaint = 0x04;
constexpr unsigned int kFlagMask = 0x40;
constexpr unsigned int kFlagColorWheel = 0x80;

} // namespace

// --- Magnifier -----------------------------------------------------------------

CImage::CNestedCursorZoomLabel::CNestedCursorZoomLabel(CImage* view)
    : QLabel(view, Qt::ToolTip | Qt::WindowStaysOnTopHint), m_pView(view), m_Image(7, 7, QImage::Format_RGB32)
{
    // Seven cells of 20 and one more for the closing grid line: 7 * 20 + 1 = 141.
    setFixedSize(141, 141);
    m_Image.fill(Qt::black);
    hide();
}

// Samples 7 x 7 widget positions one unit apart around the mouse, not neighbouring picture pixels.
// At a scale of 2 two cells show the same pixel; at 0.5 each step skips one.
void CImage::CNestedCursorZoomLabel::Update(const QPointF& widgetPos)
{
    // Cells beside the picture are skipped in the loop and keep this black.
    m_Image.fill(Qt::black);
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 7; ++j) {
            const QPointF p(widgetPos.x() - 3 + j, widgetPos.y() - 3 + i);
            if (!m_pView->IsHittingImage(p))
                continue;
            QColor c;
            // Fails where a colour cannot be picked, so such cells show the mask tint instead of
            // the picture.
            if (!m_pView->PickMouseColor(c, p, true))
                c = m_pView->m_pControls->GetPickMaskColor();
            m_Image.setPixelColor(j, i, c);
        }
    }
    repaint();
}

void CImage::CNestedCursorZoomLabel::paintEvent(QPaintEvent* event)
{
    const QRect r = contentsRect();
    const int cw = Helper::MathRound(r.width() / 7.0f), ch = Helper::MathRound(r.height() / 7.0f);
    {
        // The painter must end with this block, because QLabel::paintEvent() may open its own on
        // the same widget and Qt allows one at a time.
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(r, m_Image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(QPen(Qt::black, 1));
        for (int k = 1; k <= 8; ++k) {
            painter.drawLine(r.left(), r.top() + k * ch, r.right(), r.top() + k * ch);
            painter.drawLine(r.left() + k * cw, r.top(), r.left() + k * cw, r.bottom());
        }
        painter.setPen(QPen(Qt::white, 1));
        // Frames the middle cell, the one under the mouse. drawRect() paints one unit past the
        // rectangle's size, so the frame runs from 61 to 79, just inside the grid lines at 60 and
        // 80.
        painter.drawRect(QRect(QPoint(r.left() + 3 * cw + 1, r.top() + 3 * ch + 1),
                               QPoint(r.left() + 4 * cw - 2, r.top() + 4 * ch - 2)));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    QLabel::paintEvent(event);
}

// --- Lifecycle -----------------------------------------------------------------

CImage::CImage(QWidget* parent, IImageViewOwner* owner) : GUI::CBaseLabel(parent), m_pControls(owner)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Without tracking, move events arrive only while a button is held, and the cursor, magnifier
    // and colour readout would not follow a hovering mouse.
    setMouseTracking(true);
    m_pCursorZoomLabel = new CNestedCursorZoomLabel(this);
    Reset();
}

CImage::~CImage()
{
    CleanUp();
}

void CImage::Reset()
{
    m_bMouseOverImage = m_bShowSource = m_bDragging = m_bMoved = m_bShowColorWheel = false;
    m_fZoom = 1.0f;
    // Negative means that no zoom is waiting to be restored; a real zoom is at least 1.
    m_fSavedZoom = -1.0f;
    m_fProjectionScale = m_fProjectionScaleFit = 1.0f;
    m_fPntMousePos = m_fPntOffset = QPointF(0, 0);
    m_fPntZoomCenterRel = QPointF(0.5, 0.5);
    m_fSizeFitRatio = QSizeF(1, 1);
    m_fPntDragPosRel = QPointF(0, 0);
    m_fRectPainting = m_fRectZoomAreaRel = QRectF();
}

// The images go first because they point into the buffers destroyed below. m_Image can lie over
// either the picture buffer or the colour wheel buffer.
void CImage::CleanUp()
{
    std::cout << "ColorModule::CImage::CleanUp()" << std::endl;
    m_Image = QImage();
    m_MaskImage = QImage();
    m_ColorWheelImage = QImage();
    m_ImageBuffer.Destroy();
    m_MaskBuffer.Destroy();
    m_MaskImageBuffer.Destroy();
    m_ColorWheelBuffer.Destroy();
}

// Does nothing without a helper, and an action for which no shortcut is returned is skipped.
void CImage::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    const struct
    {
        const char* action;
        void (CImage::*slot)();
    } shortcuts[] = {{"zoomIn", &CImage::OnZoomIn}, {"zoomOut", &CImage::OnZoomOut}, {"zoom1To1", &CImage::OnZoom1To1}};
    for (const auto& s : shortcuts)
        if (QShortcut* shortcut = helper->CreateShortcut(this, s.action, CShortcutHelper::eNONE))
            connect(shortcut, &QShortcut::activated, this, s.slot);
}

// --- Zoom ----------------------------------------------------------------------

float CImage::CalcProjectionScale(const QSizeF& size) const
{
    // Widget units per picture pixel, as the mean of both axes, which differ little while the
    // aspect is kept. A 2000 x 1000 picture shown at 1000 x 500 gives 0.5.
    const QSize p = PictureSize();
    if (size.isEmpty() || p.isEmpty())
        return 1.0f;
    return static_cast<float>((size.width() / p.width() + size.height() / p.height()) / 2.0);
}

// Derives offset, painting rectangle, scales and visible area from the zoom, the centre and both
// sizes. It starts from neutral values, so an early return leaves an empty painting rectangle and
// nothing is drawn or hit.
void CImage::CalcParam()
{
    m_fProjectionScale = m_fProjectionScaleFit = 1.0f;
    m_fPntOffset = QPointF(0, 0);
    m_fSizeFitRatio = QSizeF(1, 1);
    m_fRectPainting = m_fRectZoomAreaRel = QRectF();
    const QRectF s = SafeContentsRect();
    const QSize p = PictureSize();
    if (m_fZoom <= 0.0f || s.isEmpty() || p.isEmpty())
        return;
    const QSizeF f = Helper::MathAdjustAspect(s.size(), QSizeF(p));
    if (f.width() <= 0.0 || f.height() <= 0.0)
        return;
    // View size over fitted size: a fitted 800 x 400 in a view of 800 x 600 gives 1 and 1.5.
    // mouseMoveEvent() needs it to convert a drag into picture units.
    m_fSizeFitRatio = QSizeF(s.width() / f.width(), s.height() / f.height());
    const QSizeF z = f * m_fZoom;
    // A picture larger than the view always covers it: its centre keeps half
    // the view away from the picture's edges.
    auto axis = [](double view, double zoomed, double centre) {
        // For a view of 800 and a zoomed width of 1600 the centre is held between 0.25 and 0.75.
        if (zoomed > view)
            return static_cast<double>(Helper::MathClamp(static_cast<float>(centre),
                                                         Helper::MathPos(0.0, zoomed, view / 2),
                                                         Helper::MathPos(0.0, zoomed, zoomed - view / 2)));
        // An axis that fits into the view is centred, whatever centre was asked for.
        return 0.5;
    };
    // The corrected centre is written back, so dragging past the edge does not build up a hidden
    // distance that would have to be dragged back.
    m_fPntZoomCenterRel = QPointF(axis(s.width(), z.width(), m_fPntZoomCenterRel.x()),
                                  axis(s.height(), z.height(), m_fPntZoomCenterRel.y()));
    // Negative where the picture is larger than the view: 800 / 2 - 1600 * 0.5 = -400. Positive
    // where it leaves a margin: 600 / 2 - 400 * 0.5 = 100 on either side.
    m_fPntOffset = QPointF(s.width() / 2 - z.width() * m_fPntZoomCenterRel.x(),
                           s.height() / 2 - z.height() * m_fPntZoomCenterRel.y());
    m_fRectPainting = QRectF(s.x() + m_fPntOffset.x(), s.y() + m_fPntOffset.y(), z.width(), z.height());
    m_fProjectionScale = CalcProjectionScale(z);
    m_fProjectionScaleFit = CalcProjectionScale(f);
    // Returns start and length of the visible part as fractions of the picture. An offset of -400
    // with view 800 and zoomed 1600 gives start 0.25 and length 0.5; a margin of 100 around 400 in
    // a view of 600 gives 0 and 1.
    auto visible = [](double view, double zoomed, double offset) {
        if (offset >= 0)
            return QPair<double, double>(0.0, (view - 2 * offset) / zoomed);
        return QPair<double, double>(-offset / zoomed, view / zoomed);
    };
    const auto vx = visible(s.width(), z.width(), m_fPntOffset.x());
    const auto vy = visible(s.height(), z.height(), m_fPntOffset.y());
    m_fRectZoomAreaRel = QRectF(vx.first, vy.first, vx.second, vy.second);
}

// The zoom at which a picture pixel reaches fZOOM_SIZE_MAX. A 2000 x 1000 picture in a view of
// 1000 x 500 gives 2 * 10 = 20. Without a picture or view it returns 0, which SetZoomParamRel()
// raises to the minimum.
float CImage::GetZoomFactorMax() const
{
    const QRectF s = SafeContentsRect();
    const QSize p = PictureSize();
    if (s.isEmpty() || p.isEmpty())
        return 0.0f;
    return static_cast<float>(std::max({p.width() / s.width() * fZOOM_SIZE_MAX,
                                        p.height() / s.height() * fZOOM_SIZE_MAX, 1.0}));
}

// The zoom at which one picture pixel covers `size` widget units: 2 for size 1 when the picture is
// twice as large as the view. The floor of 1 applies when the picture is smaller than the view.
float CImage::SizeToZoomFactor(float size) const
{
    const QRectF s = SafeContentsRect();
    const QSize p = PictureSize();
    if (s.isEmpty() || p.isEmpty())
        return 1.0f;
    return static_cast<float>(std::max({p.width() / s.width() * size, p.height() / s.height() * size, 1.0}));
}

bool CImage::Is1To1Zoom() const
{
    return Helper::MathIsEqualFlt(m_fZoom, SizeToZoomFactor(fZOOM_SIZE_1TO1));
}

// The common path for zooming and panning. CalcParam() must run before the signal, since it
// corrects the centre and computes the area being sent.
void CImage::SetZoomParamRel(const QPointF& centreRel, float zoom)
{
    m_fPntZoomCenterRel = centreRel;
    // Without a picture the maximum is 0; the inner max keeps the upper bound from falling below
    // the lower one.
    m_fZoom = Helper::MathClamp(zoom, fZOOM_FACTOR_MIN, std::max(GetZoomFactorMax(), fZOOM_FACTOR_MIN));
    CalcParam();
    emit SigSetZoomArea(m_fRectZoomAreaRel);
    update();
}

// Logarithmic, so equal steps of strength are equal zoom ratios: with a maximum of 1.1^20, a zoom
// of 1.1^5 has strength 0.25.
float CImage::GetZoomStrengthRel() const
{
    return Helper::MathPos(0.0f, Helper::MathLogB(fZOOM_DELTA, GetZoomFactorMax()), Helper::MathLogB(fZOOM_DELTA, m_fZoom));
}

// Inverse of GetZoomStrengthRel(): strength 0.5 with a maximum of 1.1^20 sets 1.1^10, about 2.59.
void CImage::SetZoomStrengthRel(float strength)
{
    const float top = Helper::MathLogB(fZOOM_DELTA, GetZoomFactorMax());
    SetZoomParamRel(m_fPntZoomCenterRel, std::pow(fZOOM_DELTA, Helper::MathLerp(0.0f, top, strength)));
    emit SigUpdate(0);
}

// The size of iDelta does not matter, so one event is one step; OnZoomIn() and OnZoomOut() rely on
// this by passing 1 and -1. The zoom keeps the centre of the view, not the mouse position.
void CImage::OnWheel(int iDelta)
{
    if (!isVisible())
        return;
    SetZoomParamRel(m_fPntZoomCenterRel, m_fZoom * (iDelta < 0 ? 1.0f / fZOOM_DELTA : fZOOM_DELTA));
    emit SigUpdate(0);
}

void CImage::OnZoomIn()
{
    OnWheel(1);
}

void CImage::OnZoomOut()
{
    OnWheel(-1);
}

void CImage::OnZoom1To1()
{
    if (!isVisible())
        return;
    SetZoomParamRel(m_fPntZoomCenterRel, SizeToZoomFactor(fZOOM_SIZE_1TO1));
    emit SigUpdate(0);
}

// The centre is still corrected in CalcParam(), so the area signalled back can differ from the
// request: at zoom 2 in a view filled by the fitted picture, 0.1 becomes 0.25.
void CImage::OnSetZoomCenter(QPointF fPntCenterRel)
{
    if (!isVisible())
        return;
    SetZoomParamRel(fPntCenterRel, m_fZoom);
}

void CImage::OnDoubleClick(QPointF rfPntPos)
{
    if (!isVisible() || !IsHittingImage(rfPntPos))
        return;
    // Toggles between the fitted picture and 1:1. Zooming in centres on the clicked point, as far
    // as the edges allow; zooming out needs no new centre.
    if (Helper::MathIsEqualFlt(m_fZoom, 1.0f))
        SetZoomParamRel(GetImagePosRel(rfPntPos), SizeToZoomFactor(fZOOM_SIZE_1TO1));
    else
        SetZoomParamRel(m_fPntZoomCenterRel, 1.0f);
}

// --- Coordinates ---------------------------------------------------------------

QPointF CImage::GetImagePosRel(const QPointF& widgetPos) const
{
    return ImagePosRel(ContentsRect(), m_fRectPainting, widgetPos);
}

QPoint CImage::GetImagePos(const QPointF& rel) const
{
    const QSize p = PictureSize();
    if (p.isEmpty())
        return QPoint(0, 0);
    // Truncated to a whole pixel and held inside the picture: for a size of 100, 0.503 gives 50,
    // 1.0 gives 99 and a negative position gives 0.
    auto axis = [](int size, double r) {
        const double v = std::trunc(size * r);
        return static_cast<int>(Helper::MathClamp(v, 0.0, static_cast<double>(size - 1)));
    };
    return QPoint(axis(p.width(), rel.x()), axis(p.height(), rel.y()));
}

// Both tests are needed: a zoomed picture extends beyond the contents, and a fitted one can leave
// margins inside them.
bool CImage::IsHittingImage(const QPointF& pos) const
{
    return ContentsRect().toRect().contains(pos.toPoint()) && m_fRectPainting.contains(pos);
}

// --- Pictures ------------------------------------------------------------------

bool CImage::UpdateImage()
{
    if (!m_bShowColorWheel) {
        // Back from the colour wheel, the zoom set aside when it appeared is restored, once.
        if (m_fSavedZoom > 0.0f) {
            m_fZoom = m_fSavedZoom;
            m_fSavedZoom = -1.0f;
        }
        const Helper::SImageMetric pic = m_bShowSource ? m_pControls->GetSourceImage() : m_pControls->GetDestImage();
        if (!pic.IsValid())
            return false;
        // Released before tCreate(), because this image uses the buffer's pixels without a copy
        // and would point at memory the buffer may give up.
        m_Image = QImage();
        m_ImageBuffer.tCreate(pic.size);
        {
            // The lock covers the conversion, which reads engine pixels, and is released before
            // the geometry is computed.
            QMutexLocker lock(&EngineLock());
            MP_UI_ConvertRGB48toARGB8888(pic.size.width(), pic.size.height(), pic.pData, m_ImageBuffer.GetData());
        }
        m_Image = ImageOver(m_ImageBuffer, QImage::Format_ARGB32);
        // The new picture may have another size, so the geometry is derived again before it is
        // painted.
        CalcParam();
        return true;
    }
    if (m_ColorWheelImage.isNull())
        return false;
    // Only the first refresh after the wheel appears keeps the zoom to
    // restore; later ones would store the wheel's own zoom of 1.
    if (m_fSavedZoom <= 0.0f)
        m_fSavedZoom = m_fZoom;
    m_fZoom = 1.0f;
    // Shares the pixels of the wheel buffer, which CreateColorWheelImage() has to consider when it
    // rebuilds the wheel.
    m_Image = m_ColorWheelImage;
    CalcParam();
    return true;
}

void CImage::CreateColorWheelImage()
{
    const int n = static_cast<int>(std::min(SafeContentsRect().width(), SafeContentsRect().height()));
    std::cout << "ColorModule::CImage::CreateColorWheelImage() -> Size: " << n << std::endl;
    // Thrown before anything is released, so an existing wheel survives a view that has no area
    // yet.
    if (n < 1)
        throw Helper::CExceptionInvalidParameter();
    // True when the wheel is on display, with both images over the same pixels. The first test
    // rules out two null images, whose null pointers would compare equal. In that case m_Image
    // must also let go before the buffer is recreated.
    const bool shown = m_Image.constBits() && m_Image.constBits() == m_ColorWheelImage.constBits();
    m_ColorWheelImage = QImage();
    if (shown)
        m_Image = QImage();
    m_ColorWheelBuffer.tCreate(Helper::CSize(n, n));
    // Pixels the circle does not cover stay black, and IsColorPickable() refuses black as a
    // destination colour.
    std::fill_n(m_ColorWheelBuffer.GetData(), static_cast<size_t>(n) * n, 0u);
    m_ColorWheelImage = ImageOver(m_ColorWheelBuffer, QImage::Format_RGB32);
    Helper::DrawColorCircle(m_ColorWheelImage, fCOLOR_WHEEL_BORDER, 0.0f, QPair<float, float>(0.0f, 1.0f), 1.0f,
                            true, true);
    // Shared again only after drawing, because writing to a QImage that has a second holder would
    // detach it into a copy of its own.
    if (shown)
        m_Image = m_ColorWheelImage;
}

// Writes into m_MaskBuffer, which GenerateModifiedMask() uses as well, so each call replaces the
// other's mask. The engine reports success as 0.
bool CImage::GeneratePickableMask()
{
    std::cout << "ColorModule::CImage::GeneratePickableMask()" << std::endl;
    const Helper::SImageMetric dst = m_pControls->GetDestImage();
    if (!dst.IsValid())
        return false;
    m_MaskBuffer.tCreate(dst.size);
    std::fill_n(m_MaskBuffer.GetData(), static_cast<size_t>(dst.size.width()) * dst.size.height(), 0);
    QMutexLocker lock(&EngineLock());
    return MP_CM_CreateGrey16MaskByPickablilty(dst.pData, m_MaskBuffer.GetData(), dst.size.width(),
                                               dst.size.height(), SLayerData::fLOWER_SAT_LIMIT, 1.0f,
                                               SLayerData::fLOWER_VAL_LIMIT, 1.0f)
        == 0;
}

// Needs an open layer that exists and is active; otherwise it returns false before touching
// m_MaskBuffer.
bool CImage::GenerateModifiedMask()
{
    const int open = m_pControls->OpenLayer();
    if (!m_pControls->IsLayerIdxValid(open))
        return false;
    const SLayerData l = m_pControls->GetLayerData(open);
    if (!l.m_bActive)
        return false;
    const Helper::SImageMetric mask = m_pControls->GetMaskImage();
    if (!mask.IsValid())
        return false;
    m_MaskBuffer.tCreate(mask.size);
    std::fill_n(m_MaskBuffer.GetData(), static_cast<size_t>(mask.size.width()) * mask.size.height(), 0);
    // Has to succeed before mask.pData is read below. On failure the buffer remains at the new
    // size, filled with zeros.
    if (!m_pControls->CalcMask(open))
        return false;
    QMutexLocker lock(&EngineLock());
    return MP_CM_CreateGrey16MaskBySelection(l.m_bInverted ? 1 : 0, mask.pData, m_MaskBuffer.GetData(),
                                             mask.size.width(), mask.size.height(), l.m_fSrcHueMin, l.m_fSrcHueMax,
                                             l.m_fSrcSatMin, l.m_fSrcSatMax, l.m_fSrcVal, l.m_fSrcSoftness)
        == 0;
}

bool CImage::UpdateMask()
{
    const Helper::SImageMetric dst = m_pControls->GetDestImage();
    const Helper::SImageMetric mask = m_pControls->GetMaskImage();
    // The mask is drawn into the same rectangle as the picture, so unequal sizes would not line
    // up.
    if (!dst.IsValid() || !mask.IsValid() || dst.size != mask.size)
        return false;
    QColor tint;
    // Picking a source colour takes precedence over the modified mask, and the tint follows the
    // mask that was built.
    if (m_pControls->PickingSrcColorLayer() >= 0) {
        if (!GeneratePickableMask())
            return false;
        tint = m_pControls->GetPickMaskColor();
    } else if (m_pControls->IsShowingModfiedMask() && GenerateModifiedMask()) {
        tint = m_pControls->GetModifiedMaskColor();
    } else {
        return false;
    }
    if (!m_MaskBuffer.GetData() || m_MaskBuffer.GetWidth() < 1 || m_MaskBuffer.GetHeight() < 1)
        return false;
    const int w = m_MaskBuffer.GetWidth(), h = m_MaskBuffer.GetHeight();
    // As with the picture, the image lets go of its pixels before the buffer below it is
    // recreated.
    m_MaskImage = QImage();
    m_MaskImageBuffer.tCreate(Helper::CSize(w, h));
    {
        QMutexLocker lock(&EngineLock());
        MP_MT_ConvertGrey16toARGB8888(w, h, 0, 0, w, h, 1.0f, w, h, m_MaskBuffer.GetData(),
                                      m_MaskImageBuffer.GetData(), 1, tint.red(), tint.green(), tint.blue());
    }
    m_MaskImage = ImageOver(m_MaskImageBuffer, QImage::Format_ARGB32);
    return true;
}

// Builds the mask anew from the open layer's current parameters. The mask on display has its own
// buffer and does not change.
void CImage::OnSaveModifiedMask()
{
    if (GenerateModifiedMask() && m_MaskBuffer.GetData() && m_MaskBuffer.GetWidth() > 0
        && m_MaskBuffer.GetHeight() > 0)
        m_pControls->SaveGrey16BufferToImage(m_MaskBuffer.GetWidth(), m_MaskBuffer.GetHeight(),
                                             m_MaskBuffer.GetData());
}

bool CImage::CalcImage(int count)
{
    return m_pControls->CalcResult(count);
}

// --- Picking -------------------------------------------------------------------

bool CImage::PickColor(QColor& colour, const QImage& picture, bool withAlpha, const QPointF& rel) const
{
    // Callers get black when there is no picture.
    colour = QColor(Qt::black);
    if (picture.isNull())
        return false;
    const QSize p = picture.size();
    auto axis = [](int size, double r) {
        // Positions outside 0..1 take the nearest edge pixel, so a caller that must not pick
        // beside the picture has to test that itself.
        return static_cast<int>(Helper::MathClamp(std::trunc(size * r), 0.0, static_cast<double>(size - 1)));
    };
    QColor c = picture.pixelColor(axis(p.width(), rel.x()), axis(p.height(), rel.y()));
    if (!withAlpha)
        c.setAlpha(255);
    colour = c;
    return true;
}

// Keeps the alpha, which IsColorPickable() evaluates.
bool CImage::PickMaskColor(QColor& colour, const QPointF& rel) const
{
    return PickColor(colour, m_MaskImage, true, rel);
}

bool CImage::PickImageColor(QColor& colour, const QPointF& rel) const
{
    return PickColor(colour, m_Image, false, rel);
}

bool CImage::IsColorPickable(const QPointF& rel) const
{
    QColor c;
    // The mask covers what cannot be picked, so a mostly transparent pixel is free. Without a mask
    // image nothing can be picked.
    if (m_pControls->PickingSrcColorLayer() >= 0)
        return PickMaskColor(c, rel) && c.alphaF() < 0.5f;
    if (m_pControls->PickingDstColorLayer() >= 0)
        return PickImageColor(c, rel) && c.valueF() > 0.0f; // black is never a destination
    return false;
}

bool CImage::PickMouseColor(QColor& colour, const QPointF& widgetPos, bool checkPickable) const
{
    // This flag comes from the last mouse event, not from widgetPos; the magnifier therefore tests
    // its sample positions with IsHittingImage(). On the early returns the caller's colour stays
    // untouched.
    if (!m_bMouseOverImage)
        return false;
    const QPointF rel = GetImagePosRel(widgetPos);
    if (checkPickable && !IsColorPickable(rel))
        return false;
    return PickImageColor(colour, rel);
}

// --- Cursor and magnifier ------------------------------------------------------

void CImage::SetCursor(const QCursor& cursor)
{
    // Qt keeps override cursors on a stack. Changing the existing entry instead of pushing another
    // lets a single restore bring back the normal cursor.
    const QCursor* current = QApplication::overrideCursor();
    if (!current)
        QApplication::setOverrideCursor(cursor);
    else if (current->shape() != cursor.shape() || cursor.shape() == Qt::BitmapCursor)
        QApplication::changeOverrideCursor(cursor);
}

void CImage::UpdateCursor()
{
    const bool picking = m_pControls->PickingSrcColorLayer() >= 0 || m_pControls->PickingDstColorLayer() >= 0;
    if (!m_bMouseOverImage || !picking) {
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        return;
    }
    SetCursor(IsColorPickable(GetImagePosRel(m_fPntMousePos)) ? HDRCursor::Pipette : QCursor(Qt::ForbiddenCursor));
}

// The magnifier appears for source picks, up to a scale of 5 widget units per picture pixel;
// beyond that the pixels are large enough on their own.
bool CImage::IsCursorZoomActive() const
{
    return m_fProjectionScale <= fMOUSE_ZOOM_PS_MAX && m_pControls->PickingSrcColorLayer() >= 0;
}

void CImage::UpdateCursorZoom()
{
    if (m_bMouseOverImage && IsCursorZoomActive()) {
        m_pCursorZoomLabel->show();
        // The distance keeps the label from covering the point being picked.
        m_pCursorZoomLabel->move(QCursor::pos() + QPoint(10, 10));
        m_pCursorZoomLabel->Update(m_fPntMousePos);
    } else {
        m_pCursorZoomLabel->hide();
    }
}

// --- Updates, the mouse and painting -------------------------------------------

void CImage::Update(unsigned int flags)
{
    // The steps build on each other: the wheel image must exist before UpdateImage() shows it, and
    // the result must be calculated before picture and mask read it.
    if (flags & kFlagColorWheel)
        CreateColorWheelImage();
    if (flags & kFlagCalc) {
        // -1 stands for no limit. Picking for layer 2 gives 2, so layers 0 and 1 count; with layer
        // 2 merely open it is 3, which includes the layer itself.
        int n = -1;
        const int picking = m_pControls->PickingSrcColorLayer();
        const int open = m_pControls->OpenLayer();
        // While a source colour is picked the result shows what that layer
        // receives from the layers before it.
        if (m_pControls->IsLayerIdxValid(picking))
            n = picking;
        else if (m_pControls->IsLayerIdxValid(open))
            n = open + 1;
        CalcImage(n);
    }
    bool changed = false;
    if (flags & kFlagImage)
        changed = UpdateImage();
    if ((flags & kFlagMask) && UpdateMask())
        changed = true;
    // Runs after picture and mask were renewed, since whether a colour can be picked is read from
    // those images.
    UpdateCursor();
    UpdateCursorZoom();
    if ((flags & kFlagRepaint) || changed)
        repaint();
    QColor colour(Qt::black);
    // Asks for the real cursor position, because the picture may have changed under a mouse that
    // did not move. The readout also covers colours that cannot be picked.
    const bool picked = PickMouseColor(colour, mapFromGlobal(QCursor::pos().toPointF()), false);
    emit SigMouseColor(picked, colour);
}

void CImage::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    if (!IsHittingImage(pos))
        return;
    if ((event->button() == Qt::LeftButton || event->button() == Qt::RightButton) && !m_bDragging) {
        // Start of the first drag step; mouseMoveEvent() advances it with each move.
        m_fPntDragPosRel = MousePosToRel(pos);
        m_bDragging = true;
        m_bMoved = false;
    }
    if (event->button() == Qt::RightButton && !m_bShowSource) {
        // The source stays visible until a button is released.
        m_bShowSource = true;
        emit SigUpdate(kFlagImage);
    }
}

void CImage::mouseMoveEvent(QMouseEvent* event)
{
    m_fPntMousePos = event->position();
    m_bMouseOverImage = IsHittingImage(m_fPntMousePos);
    if (m_bDragging && m_fZoom > 0.0f) {
        const QPointF rel = MousePosToRel(m_fPntMousePos);
        const QPointF d = rel - m_fPntDragPosRel;
        m_fPntDragPosRel = rel;
        // Subtracted because pulling the picture to the right moves the centre of the view to the
        // left in it. A step of 0.1 of the view with fit ratio 1.5 and zoom 3 shifts the centre by
        // 0.1 * 1.5 / 3 = 0.05.
        SetZoomParamRel(QPointF(m_fPntZoomCenterRel.x() - d.x() * m_fSizeFitRatio.width() / m_fZoom,
                                m_fPntZoomCenterRel.y() - d.y() * m_fSizeFitRatio.height() / m_fZoom),
                        m_fZoom);
        // From here on, releasing the button no longer picks a colour.
        m_bMoved = true;
    }
    emit SigUpdate(0);
}

void CImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    // A click picks; the end of a drag does not.
    if (event->button() == Qt::LeftButton && m_bDragging && !m_bMoved && IsHittingImage(pos)
        && Helper::MathIsEqualFlt(MousePosToRel(pos), m_fPntDragPosRel)) {
        QColor colour;
        if (m_pControls->PickingSrcColorLayer() >= 0) {
            // Checks pickability again, so a click on a masked pixel sends no signal.
            if (PickMouseColor(colour, pos, true))
                emit SigSetSrcColor(colour, GetImagePosRel(pos));
        } else if (m_pControls->PickingDstColorLayer() >= 0) {
            if (PickMouseColor(colour, pos, true))
                emit SigSetDstColor(colour, GetImagePosRel(pos));
        }
    }
    // Cleared after the pick test above, which needs it. Releasing either button ends both the
    // drag and the source view.
    m_bDragging = false;
    if (m_bShowSource) {
        m_bShowSource = false;
        emit SigUpdate(kFlagImage);
    }
}

void CImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The colour wheel is kept at zoom 1, so a double click does not zoom it.
    if (m_bShowColorWheel || !IsHittingImage(event->position()))
        return;
    OnDoubleClick(event->position());
    emit SigUpdate(0);
}

void CImage::wheelEvent(QWheelEvent* event)
{
    if (!m_bShowColorWheel)
        OnWheel(event->angleDelta().y());
}

void CImage::leaveEvent(QEvent* /*event*/)
{
    // Cleared first, because both calls below read it to take away the picking cursor and the
    // magnifier.
    m_bMouseOverImage = false;
    UpdateCursor();
    UpdateCursorZoom();
    emit SigUpdate(0);
}

void CImage::hideEvent(QHideEvent* event)
{
    m_pCursorZoomLabel->hide();
    // The override cursor applies to the whole application and would stay on after the view is
    // gone. UpdateCursor() would not do here, as the mouse flag can still be set.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    GUI::CBaseLabel::hideEvent(event);
}

void CImage::DrawImage(QPainter& painter)
{
    if (m_Image.isNull() || m_fRectPainting.isEmpty() || SafeContentsRect().isEmpty())
        return;
    // Replaces the pixels below instead of blending, unlike the mask, which has to let the picture
    // show through.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setOpacity(1.0);
    painter.drawImage(m_fRectPainting, m_Image);
}

void CImage::DrawMask(QPainter& painter)
{
    if (m_MaskImage.isNull() || m_fRectPainting.isEmpty() || SafeContentsRect().isEmpty())
        return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(1.0);
    painter.drawImage(m_fRectPainting, m_MaskImage);
}

void CImage::DrawCross(QPainter& painter, const QPointF& rel)
{
    // The half-open range also sorts out pntfIMAGE_POS_NONE, so a layer without a pick gets no
    // cross.
    if ((m_fRectPainting.width() == 0 && m_fRectPainting.height() == 0) || rel.x() < 0 || rel.x() >= 1
        || rel.y() < 0 || rel.y() >= 1)
        return;
    const QPoint q = GetImagePos(rel);
    // The added 0.5 puts the cross on the middle of the picked pixel: pixel 50 at scale 4 lies 202
    // units from the picture's left edge.
    const QPointF at(m_fRectPainting.x() + (q.x() + 0.5) * m_fProjectionScale,
                     m_fRectPainting.y() + (q.y() + 0.5) * m_fProjectionScale);
    const int width = painter.pen().width();
    painter.setPen(QPen(Qt::white, width));
    GUI::DrawShadowedCross2(painter, at, fSIZE_CROSS, width);
}

void CImage::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    DrawImage(painter);
    const int src = m_pControls->PickingSrcColorLayer();
    const int dst = m_pControls->PickingDstColorLayer();
    // While a destination colour is picked the mask is left out, so the picture's own colours are
    // visible.
    if (dst < 0 && (src >= 0 || m_pControls->IsShowingModfiedMask()))
        DrawMask(painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Marks the last pick stored for the layer being picked; with no pick in progress there is no
    // cross.
    if (m_pControls->IsLayerIdxValid(src))
        DrawCross(painter, m_pControls->GetLayerData(src).m_pntSrcImagePosRel);
    else if (m_pControls->IsLayerIdxValid(dst))
        DrawCross(painter, m_pControls->GetLayerData(dst).m_pntDstImagePosRel);
}

} // namespace ColorModule
