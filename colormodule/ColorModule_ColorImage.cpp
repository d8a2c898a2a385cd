/*
 * Draws a ring of hues and saturations and lets the mouse drag the source range of a layer on it.
 * The mouse handlers store the position and the grabbed element and emit SigUpdate; a drag takes
 * effect when Update() is called in answer, which finds the element under the mouse, moves a
 * grabbed one, writes the layer and repaints. The wheels share one pixel buffer and the base,
 * background and grey pictures, so the picture in the buffer belongs to the wheel that drew last.
 * Init() and Exit() count the users, and the shared pictures go with the last one.
 */
#include "ColorModule_ColorImage.h"

#include "ColorModule_Helper.h"

#include "GUI_Helper.h"
#include "Helper_Image.h"
#include "Helper_Math.h"
#include "MP_calc_cm.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace ColorModule {

const float CColorImage::fCC_BORDER = 6.0f;
const float CColorImage::fCC_DISC_EDGE_SIZE = 10.0f;
// Fixed in pixels, whatever the size of the widget. A side of 112 pixels gives an outer radius of
// 56 - 6 = 50 as well and leaves no ring between the two circles.
const float CColorImage::fCC_INNER_RADIUS = 50.0f;
const float CColorImage::fHIT_DIST = 7.5f;
const float CColorImage::fHIT_ANGLE_DIST = 20.0f;
const float CColorImage::fHIT_DELIMITER = 0.0f;
const float CColorImage::fDRAW_VALUE_MIN = 0.25f;
const float CColorImage::fDRAW_ALPHA_MIN = 0.5f;
const float CColorImage::fHANDLE_WIDTH = 3.0f;
const QColor CColorImage::colHANDLE = QColor(159, 159, 159);
const QColor CColorImage::colHANDLE_DARK = QColor(111, 111, 111);
const QColor CColorImage::colHANDLE_HIT = QColor(255, 255, 255);
const QColor CColorImage::colOUTER_EDGE_DARK = QColor(31, 31, 31);
const QColor CColorImage::colOUTER_EDGE_LIGHT = QColor(63, 63, 63);
const QColor CColorImage::colBASE_DISC = QColor(23, 23, 23);

int CColorImage::s_iInstanceCount = 0;
int CColorImage::s_iInitCount = 0;
// One pixel array for all wheels: a wheel's m_Image wraps it instead of holding its own copy, so
// freeing or replacing the array means resetting those pictures too.
Helper::CARGB32Buffer CColorImage::s_ARGB32ImageBuffer;
QImage CColorImage::s_BaseImage;
QImage CColorImage::s_BackgroundImage;
QImage CColorImage::s_GreyscaleImage;
QList<CColorImage*> CColorImage::s_Wheels;

namespace {

constexpr unsigned int kFlagImage = 0x10;
// Includes the 0x10 bit of kFlagImage, so a finished edit redraws the wheel as well as whatever
// the other bits ask for.
constexpr unsigned int kFlagsEdit = 0x73;

float wrap01(float v)
{
    return Helper::MathNormalize<float>(v, 0.0f, 1.0f, true);
}

// Into (-180, 180].
float wrapDelta(float a)
{
    // fmod() keeps the sign and leaves a value between -360 and 360, so one correction is enough:
    // 350 becomes -10.
    a = std::fmod(a, 360.0f);
    if (a <= -180.0f)
        a += 360.0f;
    else if (a > 180.0f)
        a -= 360.0f;
    return a;
}

float distance(const QPointF& a, const QPointF& b)
{
    return static_cast<float>(QLineF(a, b).length());
}

} // namespace

// Freezes at the press how far the mouse is from the centre of the selection, in degrees and
// pixels, and half the spans in the same units. UpdateElement() takes these off again so that the
// grabbed element keeps its distance to the mouse and does not jump.
void CColorImage::SMousePosData::Set(const QPointF& mouse, const QPointF& centre, const QPointF& selectionCentre,
                                     const SLayerData& layer, float lowerSatLimit, float radiusSpan)
{
    const QLineF toMouse(centre, mouse), toSelection(centre, selectionCentre);
    m_fAngleOffset = static_cast<float>(toMouse.angle() - toSelection.angle());
    m_fLengthOffset = static_cast<float>(toMouse.length() - toSelection.length());
    m_fHueSpanHalf = layer.SrcHueSpan() * 0.5f * 360.0f;
    // Converts a saturation span to pixels: with a span of 0.45, a lower limit of 0.1 and 90
    // pixels between the circles this is 0.5 * 0.45 * 90 / 0.9 = 22.5.
    m_fSatSpanHalf = 0.5f * layer.SrcSatSpan() * radiusSpan / (1.0f - lowerSatLimit);
}

CColorImage::CColorImage(QWidget* parent, IColorImageOwner* owner) : GUI::CBaseLabel(parent), m_pLayer(owner)
{
    ++s_iInstanceCount;
    s_Wheels.append(this);
    // Without tracking, Qt sends moves only while a button is down, and hovering would not light
    // the handles.
    setMouseTracking(true);
    Init();
}

CColorImage::~CColorImage()
{
    s_iInstanceCount = std::max(s_iInstanceCount - 1, 0);
    // RepointImages() and CleanUp() write through the pointers in this list, so a destroyed wheel
    // must not stay in it.
    s_Wheels.removeAll(this);
    Exit();
}

// --- Lifecycle -----------------------------------------------------------------

void CColorImage::Init()
{
    if (m_bInitialized)
        return;
    ++s_iInitCount;
    std::cout << "ColorModule::CColorImage::CColorImage() - Init count: " << s_iInitCount << std::endl;
    Reset();
    m_bInitialized = true;
}

void CColorImage::Reset()
{
    m_bMouseOver = false;
    m_bGreyscaleReady = false;
    m_fPntMousePos = QPointF(0, 0);
    m_eHitElement = eNONE;
    m_eActiveElement = eNONE;
    m_MousePosData.Reset();
}

void CColorImage::Exit()
{
    if (!m_bInitialized)
        return;
    // Lowered before CleanUp(), which reads the count to decide whether this was the last user of
    // the shared pictures.
    s_iInitCount = std::max(s_iInitCount - 1, 0);
    std::cout << "ColorModule::CColorImage::~CColorImage() - Init count: " << s_iInitCount << std::endl;
    CleanUp();
    m_bInitialized = false;
}

void CColorImage::CleanUp()
{
    std::cout << "ColorModule::CColorImage::CleanUp()" << std::endl;
    m_Image = QImage();
    if (s_iInitCount > 0)
        return;
    if (!s_ARGB32ImageBuffer.GetData() && s_BaseImage.isNull() && s_BackgroundImage.isNull()
        && s_GreyscaleImage.isNull()) {
        std::cout << "ColorModule::CColorImage::CleanUp() -> Didn't find any shared resources." << std::endl;
        return;
    }
    // These pictures point into the buffer destroyed next, so they have to go first.
    for (CColorImage* wheel : std::as_const(s_Wheels))
        wheel->m_Image = QImage();
    s_ARGB32ImageBuffer.Destroy();
    s_BaseImage = QImage();
    s_BackgroundImage = QImage();
    s_GreyscaleImage = QImage();
    std::cout << "ColorModule::CColorImage::CleanUp() -> Shared resources destroyed." << std::endl;
}

bool CColorImage::IsEnabled() const
{
    return Layer().m_bActive && m_pLayer->ColorImagePanelEnabled();
}

// --- Geometry ------------------------------------------------------------------

QPointF CColorImage::ColorCircleCenter() const
{
    return QPointF(width() / 2, height() / 2);
}

float CColorImage::ColorCircleRadius() const
{
    return static_cast<float>(Helper::MathRound(std::min(width(), height()) * 0.5f)) - fCC_BORDER;
}

QSize CColorImage::Resolution() const
{
    const int side = std::min(width(), height());
    return QSize(side, side);
}

// Maps saturation 0.1 to 1 linearly onto the ring between the circles; less than 0.1 lands on the
// inner one. With an outer radius of 144, saturation 0.55 gives t = 0.5 and a radius of 50 + 47 =
// 97.
float CColorImage::SatToRadius(float sat) const
{
    sat = Helper::MathClamp(sat, 0.0f, 1.0f);
    const float t = Helper::MathClamp(std::max(sat - 0.1f, 0.0f) / 0.9f, 0.0f, 1.0f);
    return fCC_INNER_RADIUS + t * (ColorCircleRadius() - fCC_INNER_RADIUS);
}

float CColorImage::RadiusToSat(float radius) const
{
    const float outer = ColorCircleRadius();
    // A widget too small for a ring would divide by zero or a negative width below.
    if (outer <= fCC_INNER_RADIUS)
        return 0.1f;
    radius = Helper::MathClamp(radius, fCC_INNER_RADIUS, outer);
    const float t = Helper::MathClamp((radius - fCC_INNER_RADIUS) / (outer - fCC_INNER_RADIUS), 0.0f, 1.0f);
    return 0.1f + 0.9f * t;
}

// Qt angles run counter-clockwise from 3 o'clock, hues run clockwise from 12 o'clock. Hue 0 gives
// 450, that is 90 degrees and straight up; hue 0.25 gives 360, which points to the right. The 450
// keeps the difference positive for hues from 0 to 1.
float CColorImage::HueToAngle(float hue)
{
    return Helper::MathNormalizeAngleDeg(450.0f - 360.0f * hue);
}

float CColorImage::AngleToHue(float angle)
{
    return Helper::MathClamp(Helper::MathNormalizeAngleDeg(450.0f - angle) / 360.0f, 0.0f, 1.0f);
}

// A range with its minimum at or above its maximum passes through hue 0, so a full turn is added
// before halving. For 0.9 to 0.2 this gives (1.1 + 1) / 2 = 1.05, wrapped to 0.05; without it the
// middle would be 0.55 on the far side.
float CColorImage::HueMedium() const
{
    const SLayerData& l = Layer();
    return wrap01((l.m_fSrcHueMin + l.m_fSrcHueMax + (l.m_fSrcHueMin >= l.m_fSrcHueMax ? 1.0f : 0.0f)) / 2.0f);
}

float CColorImage::SatMedium() const
{
    return (Layer().m_fSrcSatMin + Layer().m_fSrcSatMax) / 2.0f;
}

QPointF CColorImage::ColorSelectionCenter() const
{
    return QLineF::fromPolar(SatToRadius(SatMedium()), HueToAngle(HueMedium())).translated(ColorCircleCenter()).p2();
}

// --- Range changes -------------------------------------------------------------

bool CColorImage::UpdateHueMax(float hue)
{
    SLayerData& l = Layer();
    const float s = SLayerData::CalcCyclicalSpanRel(l.m_fSrcHueMin, hue);
    float v = hue;
    // Beyond three quarters the edge is taken as having crossed the minimum.
    if (s > 0.75f || s < SLayerData::fMIN_HUE_SPAN)
        v = l.m_fSrcHueMin + SLayerData::fMIN_HUE_SPAN;
    else if (s > 0.5f)
        v = l.m_fSrcHueMin + 0.5f;
    v = wrap01(v);
    if (v == l.m_fSrcHueMax)
        return false;
    l.SetSrcHueMax(v);
    l.UpdateSrcColor();
    return true;
}

bool CColorImage::UpdateHueMin(float hue)
{
    SLayerData& l = Layer();
    const float s = SLayerData::CalcCyclicalSpanRel(hue, l.m_fSrcHueMax);
    float v = hue;
    if (s > 0.75f || s < SLayerData::fMIN_HUE_SPAN)
        v = l.m_fSrcHueMax - SLayerData::fMIN_HUE_SPAN;
    else if (s > 0.5f)
        v = l.m_fSrcHueMax - 0.5f;
    v = wrap01(v);
    if (v == l.m_fSrcHueMin)
        return false;
    l.SetSrcHueMin(v);
    l.UpdateSrcColor();
    return true;
}

bool CColorImage::UpdateSatMax(float sat)
{
    SLayerData& l = Layer();
    const float v = Helper::MathClamp(sat, std::min(l.m_fSrcSatMin + SLayerData::fMIN_SAT_SPAN, 1.0f), 1.0f);
    if (v == l.m_fSrcSatMax)
        return false;
    l.SetSrcSatMax(v);
    l.UpdateSrcColor();
    return true;
}

bool CColorImage::UpdateSatMin(float sat)
{
    SLayerData& l = Layer();
    const float v = Helper::MathClamp(sat, SLayerData::fLOWER_SAT_LIMIT,
                                      std::max(l.m_fSrcSatMax - SLayerData::fMIN_SAT_SPAN, 0.0f));
    if (v == l.m_fSrcSatMin)
        return false;
    l.SetSrcSatMin(v);
    l.UpdateSrcColor();
    return true;
}

void CColorImage::UpdateColorSelection(float hue, float sat)
{
    SLayerData& l = Layer();
    // Both half spans are read before the first setter runs, since the setters change the edges
    // they come from.
    const float hh = l.SrcHueSpan() / 2.0f;
    const float hs = l.SrcSatSpan() / 2.0f;
    // Keeps both edges within 0.1 to 1 without shrinking the span: with a span of 0.3 the centre
    // stays between 0.25 and 0.85.
    sat = Helper::MathClamp(sat, hs + 0.1f, 1.0f - hs);
    l.SetSrcSatMin(sat - hs);
    l.SetSrcSatMax(sat + hs);
    l.SetSrcHueMin(wrap01(hue - hh));
    l.SetSrcHueMax(wrap01(hue + hh));
    l.UpdateSrcColor();
}

// --- Hit tests -----------------------------------------------------------------

bool CColorImage::IsHittingHue(const QPointF& p, float tolerance, float hue) const
{
    const QPointF c = ColorCircleCenter();
    const QRectF bar(QPointF(c.x() + fCC_INNER_RADIUS, c.y() - tolerance),
                     QPointF(c.x() + ColorCircleRadius() + tolerance, c.y() + tolerance));
    // Qt applies the last call first: the centre moves to the origin, the bar is turned, then
    // moved back. The angle is negated because rotate() turns clockwise on a screen with y
    // pointing down.
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(-HueToAngle(hue));
    t.translate(-c.x(), -c.y());
    return t.map(QPolygonF(bar)).containsPoint(p, Qt::OddEvenFill);
}

bool CColorImage::IsHittingHueMin(const QPointF& p, float tolerance) const
{
    return IsHittingHue(p, tolerance, Layer().m_fSrcHueMin);
}

bool CColorImage::IsHittingHueMax(const QPointF& p, float tolerance) const
{
    return IsHittingHue(p, tolerance, Layer().m_fSrcHueMax);
}

bool CColorImage::IsHittingHueEdge(const QPointF& p, float tolerance) const
{
    return IsHittingHueMin(p, tolerance) || IsHittingHueMax(p, tolerance);
}

// The sector runs clockwise from the hue minimum (included) to the hue
// maximum, that is counter-clockwise from the maximum's direction.
bool CColorImage::InHueSector(const QPointF& p) const
{
    const QPointF c = ColorCircleCenter();
    const float a = HueToAngle(Layer().m_fSrcHueMax);
    const float b = HueToAngle(Layer().m_fSrcHueMin);
    float q = p == c ? 180.0f : static_cast<float>(QLineF(c, p).angle());
    q = Helper::MathNormalizeAngleDeg(q);
    // Angles at or below the start get a full turn so that a sector across 0 degrees compares as
    // one interval. Maximum at 315 and minimum at 45 give b2 = 405; a point at 10 becomes 370 and
    // lies inside. A point exactly on the maximum becomes 675 and is outside.
    const float q2 = q <= a ? q + 360.0f : q;
    const float b2 = a >= b ? b + 360.0f : b;
    return a <= q2 && q2 <= b2;
}

bool CColorImage::IsHittingHueArea(const QPointF& p, float tolerance, bool edgesOnly) const
{
    const bool inside = !edgesOnly && InHueSector(p);
    if (tolerance > fHIT_DELIMITER && !inside)
        return IsHittingHueEdge(p, tolerance);
    return inside;
}

bool CColorImage::IsHittingSat(const QPointF& p, float tolerance, float sat) const
{
    // Near a hue edge the arc gives way, so at a corner of the selection the hue edge is grabbed
    // although UpdateHitStatus() asks for the saturation edges first.
    if (!InHueSector(p) || IsHittingHueEdge(p, fHIT_DIST))
        return false;
    const float d = distance(ColorCircleCenter(), p);
    const float r = SatToRadius(sat);
    return r - tolerance <= d && d <= r + tolerance;
}

bool CColorImage::IsHittingSatMin(const QPointF& p, float tolerance) const
{
    return IsHittingSat(p, tolerance, Layer().m_fSrcSatMin);
}

bool CColorImage::IsHittingSatMax(const QPointF& p, float tolerance) const
{
    return IsHittingSat(p, tolerance, Layer().m_fSrcSatMax);
}

bool CColorImage::IsHittingSatEdge(const QPointF& p, float tolerance) const
{
    return IsHittingSatMin(p, tolerance) || IsHittingSatMax(p, tolerance);
}

bool CColorImage::IsHittingSatArea(const QPointF& p, float tolerance, bool edgesOnly) const
{
    const float d = distance(ColorCircleCenter(), p);
    const bool inside = !edgesOnly && SatToRadius(Layer().m_fSrcSatMin) <= d && d <= SatToRadius(Layer().m_fSrcSatMax);
    if (tolerance > fHIT_DELIMITER && !inside)
        return IsHittingSatEdge(p, tolerance);
    return inside;
}

bool CColorImage::IsHittingColorSelection(const QPointF& p) const
{
    return IsHittingHueArea(p, 0.0f, false) && IsHittingSatArea(p, 0.0f, false);
}

// --- Pictures ------------------------------------------------------------------

bool CColorImage::IsImageBufferValid(const QSize& size) const
{
    return s_ARGB32ImageBuffer.GetData() && s_ARGB32ImageBuffer.GetWidth() > 0
        && s_ARGB32ImageBuffer.GetHeight() > 0 && QSize(s_ARGB32ImageBuffer.GetSize()) == size;
}

bool CColorImage::IsImageValid(const QSize& size) const
{
    // Comparing the addresses catches a picture that has detached into its own memory or still
    // wraps an earlier buffer; UpdateImage() then wraps the buffer anew. constBits() reads the
    // address without detaching.
    return !m_Image.isNull() && m_Image.size() == size && IsImageBufferValid(size)
        && m_Image.constBits() == reinterpret_cast<const uchar*>(s_ARGB32ImageBuffer.GetData());
}

bool CColorImage::IsBaseImageValid(const QSize& size)
{
    return !s_BaseImage.isNull() && s_BaseImage.size() == size;
}

bool CColorImage::IsBackgroundImageValid(const QSize& size)
{
    return !s_BackgroundImage.isNull() && s_BackgroundImage.size() == size;
}

bool CColorImage::IsGreyscaleImageValid(const QSize& size)
{
    return !s_GreyscaleImage.isNull() && s_GreyscaleImage.size() == size;
}

void CColorImage::RepointImages()
{
    const QSize size = s_ARGB32ImageBuffer.GetSize();
    for (CColorImage* wheel : std::as_const(s_Wheels)) {
        if (wheel->m_Image.isNull())
            continue;
        // A wheel of the new buffer's size can go on with it; the memory behind any other picture
        // is gone, so that picture is cleared and made again by its wheel's next UpdateImage().
        if (s_ARGB32ImageBuffer.GetData() && wheel->m_Image.size() == size)
            wheel->m_Image = ImageOver(s_ARGB32ImageBuffer, QImage::Format_ARGB32);
        else
            wheel->m_Image = QImage();
    }
}

bool CColorImage::UpdateImage()
{
    const QSize res = Resolution();
    if (!IsBaseImageValid(res)) {
        s_BaseImage = QImage(res, QImage::Format_ARGB32);
        if (s_BaseImage.isNull()
            || !Helper::DrawColorCircle(s_BaseImage, fCC_BORDER, fCC_INNER_RADIUS, QPair<float, float>(0.1f, 1.0f),
                                        1.0f, true, false)) {
            s_BaseImage = QImage();
            return false;
        }
        std::cout << "ColorModule::CColorImage(): Base color circle image generated." << std::endl;
    }
    if (!IsImageValid(res)) {
        if (!IsImageBufferValid(res)) {
            const unsigned int* before = s_ARGB32ImageBuffer.GetData();
            s_ARGB32ImageBuffer.tCreate(Helper::CSize(res.width(), res.height()));
            std::fill_n(s_ARGB32ImageBuffer.GetData(), static_cast<size_t>(res.width()) * res.height(), 0u);
            // Every wheel's picture refers to the shared memory; a new array
            // leaves the others pointing into freed memory.
            if (s_ARGB32ImageBuffer.GetData() != before)
                RepointImages();
            std::cout << "ColorModule::CColorImage(): Image buffer created." << std::endl;
        }
        m_Image = ImageOver(s_ARGB32ImageBuffer, QImage::Format_ARGB32);
        // DrawColorCircle() skips pixels that are transparent in the base picture, so they have to
        // be cleared here.
        m_Image.fill(Qt::transparent);
        std::cout << "ColorModule::CColorImage(): image object created." << std::endl;
    }
    // Drawn even when nothing was created above, because the layer may have changed or another
    // wheel may have drawn into the shared pixels.
    return DrawColorCircle(Layer().m_fSrcVal);
}

bool CColorImage::DrawColorCircle(float value)
{
    const QSize res = Resolution();
    if (!IsImageValid(res) || !IsBaseImageValid(res))
        return false;
    const SLayerData& l = Layer();
    const float brightness = Helper::MathLerp(fDRAW_VALUE_MIN, 1.0f, value);
    const QRect rect = m_Image.rect();
    const int mx = (rect.left() + rect.right()) / 2, my = (rect.top() + rect.bottom()) / 2;
    const float outer = ColorCircleRadius() + 2.0f;
    const float inner = fCC_INNER_RADIUS - 2.0f;
    for (int y = 0; y < res.height(); ++y) {
        const QRgb* base = reinterpret_cast<const QRgb*>(s_BaseImage.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(m_Image.scanLine(y));
        for (int x = 0; x < res.width(); ++x) {
            const QRgb p = base[x];
            if (qAlpha(p) == 0)
                continue;
            const float d2 = static_cast<float>((x - mx) * (x - mx) + (y - my) * (y - my));
            if (d2 >= inner * inner && d2 <= outer * outer) {
                const float r = qRed(p) / 255.0f, g = qGreen(p) / 255.0f, b = qBlue(p) / 255.0f;
                // The colour's own value as the limit: the wheel shows hue and
                // saturation only, so the value fall-off never applies.
                const float v = std::max({r, g, b});
                const float i = MP_CM_GetColorIntensityFromRGB(r, g, b, l.m_fSrcHueMin, l.m_fSrcHueMax, l.m_fSrcSatMin,
                                                               l.m_fSrcSatMax, v, l.m_fSrcSoftness,
                                                               l.m_bInverted ? 1 : 0, 0);
                // Unselected colours drop to half. With layer value 0 and intensity 0 the factor
                // is 0.25 * 0.5 = 0.125, and a red of 255 becomes 31.
                const float f = brightness * Helper::MathLerp(fDRAW_ALPHA_MIN, 1.0f, i);
                out[x] = qRgba(static_cast<int>(qRed(p) * f), static_cast<int>(qGreen(p) * f),
                               static_cast<int>(qBlue(p) * f), 255);
            } else {
                out[x] = p | 0xFF000000u;
            }
        }
    }
    return true;
}

bool CColorImage::UpdateBackgroundImage()
{
    const QSize res = Resolution();
    if (IsBackgroundImageValid(res) || res.isEmpty())
        return false;
    s_BackgroundImage = QImage(res, QImage::Format_ARGB32);
    s_BackgroundImage.fill(Qt::black);
    QPainter painter(&s_BackgroundImage);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fg = ForegroundColor();
    const QPointF c = ColorCircleCenter();
    const float r = ColorCircleRadius();
    const float d = distance(c, ContentsRect().topLeft());
    auto disc = [&painter, c](float radius, const QColor& colour) {
        painter.setPen(QPen(colour, 1.0));
        painter.setBrush(colour);
        GUI::DrawEllipse(painter, c, radius);
    };
    // The discs shrink from the corner inwards and each covers the middle of the one before, which
    // leaves a gradient of 32 steps; painting from small to large would hide everything but the
    // last. Squaring t holds the foreground colour longer near the corner.
    for (int i = 0; i < 32; ++i) {
        const float t = i / 32.0f;
        disc(Helper::MathLerp(d, r + fCC_DISC_EDGE_SIZE, t), Helper::MathLerp(fg, colBASE_DISC, t * t));
    }
    disc(r + fCC_DISC_EDGE_SIZE, colBASE_DISC);
    for (int i = 0; i < 32; ++i) {
        const float t = i / 32.0f;
        disc(Helper::MathLerp(fCC_INNER_RADIUS - fCC_DISC_EDGE_SIZE, 0.0f, t), Helper::MathLerp(colBASE_DISC, fg, t));
    }
    return true;
}

// --- Updates and the mouse -----------------------------------------------------

void CColorImage::Update(unsigned int flags)
{
    // The order matters: the hit state and the drag come first, so the picture and the paint below
    // already use the changed layer.
    const bool hit = UpdateHitStatus();
    const bool dragged = UpdateElement();
    if (flags & kFlagImage) {
        const bool background = UpdateBackgroundImage();
        const bool picture = UpdateImage();
        if (picture || dragged || background || hit)
            repaint();
    } else if (dragged || hit) {
        repaint();
    }
}

bool CColorImage::UpdateHitStatus()
{
    const EElement before = m_eHitElement;
    if (m_eActiveElement != eNONE) {
        // During a drag the highlight stays on the grabbed element, even if the mouse runs off it.
        m_eHitElement = m_eActiveElement;
    } else {
        m_eHitElement = eNONE;
        if (m_bMouseOver) {
            const QPointF& p = m_fPntMousePos;
            // Edges are asked before the area, because their tolerance reaches into the selection
            // and would otherwise be covered by it.
            if (IsHittingSatMin(p, fHIT_DIST))
                m_eHitElement = eSAT_MIN;
            else if (IsHittingSatMax(p, fHIT_DIST))
                m_eHitElement = eSAT_MAX;
            else if (IsHittingHueMin(p, fHIT_DIST))
                m_eHitElement = eHUE_MIN;
            else if (IsHittingHueMax(p, fHIT_DIST))
                m_eHitElement = eHUE_MAX;
            else if (IsHittingColorSelection(p))
                m_eHitElement = eSELECTION;
        }
    }
    return m_eHitElement != before;
}

bool CColorImage::UpdateElement()
{
    if (m_eActiveElement == eNONE)
        return false;
    const QPointF c = ColorCircleCenter();
    QLineF line(c, m_fPntMousePos);
    const QLineF selection(c, ColorSelectionCenter());
    const float delta = wrapDelta(static_cast<float>(line.angle() - selection.angle()));
    const float length = static_cast<float>(line.length());
    if (length == 0.0f)
        return false;
    const SMousePosData& m = m_MousePosData;
    float newLength = length;
    switch (m_eActiveElement) {
    case eHUE_MIN:
        if (length <= fCC_INNER_RADIUS)
            return false;
        // The minimum lies half a span counter-clockwise of the centre. With the centre at 90, a
        // half span of 45 and a press at 137 the offset is 47; at 147 the edge goes to 147 - (47 -
        // 45) = 145, still 2 degrees behind the mouse.
        line.setAngle(line.angle() - (m.m_fAngleOffset - m.m_fHueSpanHalf));
        break;
    case eHUE_MAX:
        if (length <= fCC_INNER_RADIUS)
            return false;
        line.setAngle(line.angle() - (m.m_fAngleOffset + m.m_fHueSpanHalf));
        break;
    case eSAT_MIN:
        // A saturation edge follows only near its arc: with a half span of 45 degrees the mouse
        // must be less than 65 degrees from the centre of the selection, otherwise the edge stays
        // where it is.
        if (std::fabs(delta) >= fHIT_ANGLE_DIST + m.m_fHueSpanHalf)
            return false;
        newLength = length - (m.m_fLengthOffset + m.m_fSatSpanHalf);
        break;
    case eSAT_MAX:
        if (std::fabs(delta) >= fHIT_ANGLE_DIST + m.m_fHueSpanHalf)
            return false;
        newLength = length - (m.m_fLengthOffset - m.m_fSatSpanHalf);
        break;
    case eSELECTION:
        if (length <= fCC_INNER_RADIUS)
            return false;
        line.setAngle(line.angle() - m.m_fAngleOffset);
        newLength = length - m.m_fLengthOffset;
        break;
    default:
        return false;
    }
    // A negative length puts the end on the opposite side of the centre.
    if (newLength < 0.0f) {
        line.setAngle(line.angle() + 180.0);
        newLength = -newLength;
    }
    line.setLength(Helper::MathClamp(newLength, fCC_INNER_RADIUS, ColorCircleRadius()));
    const float sat = RadiusToSat(static_cast<float>(line.length()));
    const float hue = AngleToHue(static_cast<float>(line.angle()));
    switch (m_eActiveElement) {
    case eHUE_MIN:
        UpdateHueMin(hue);
        break;
    case eHUE_MAX:
        UpdateHueMax(hue);
        break;
    case eSAT_MIN:
        UpdateSatMin(sat);
        break;
    case eSAT_MAX:
        UpdateSatMax(sat);
        break;
    default:
        UpdateColorSelection(hue, sat);
        break;
    }
    return true;
}

void CColorImage::mouseMoveEvent(QMouseEvent* event)
{
    m_bMouseOver = true;
    m_fPntMousePos = event->position();
    // Hovering needs a hit test and no new picture. A drag sends the full edit flags only with
    // realtime updates on; otherwise the other bits wait for the release.
    if (m_eActiveElement == eNONE)
        emit SigUpdate(0);
    else
        emit SigUpdate(m_pLayer->ColorImageRealtimeUpdate() ? kFlagsEdit : kFlagImage);
}

void CColorImage::mousePressEvent(QMouseEvent* event)
{
    // Takes the element that the last Update() found under the mouse; no hit test happens here, so
    // a hover update must have run before the press.
    m_eActiveElement = m_eHitElement;
    // Has to be filled before the signal, because an update that answers it already moves the
    // active element by these offsets.
    m_MousePosData.Set(event->position(), ColorCircleCenter(), ColorSelectionCenter(), Layer(),
                       SLayerData::fLOWER_SAT_LIMIT, ColorCircleRadius() - fCC_INNER_RADIUS);
    emit SigUpdate(0);
    GUI::CBaseLabel::mousePressEvent(event);
}

void CColorImage::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    m_eActiveElement = eNONE;
    emit SigUpdate(kFlagsEdit);
}

void CColorImage::mouseDoubleClickEvent(QMouseEvent* /*event*/)
{
    bool changed = false;
    // The double click opens the saturation range to its limits: one end on an edge, both ends on
    // the selection. The update stands left of the || so that it runs even when changed is already
    // true.
    if (m_eHitElement == eSAT_MIN || m_eHitElement == eSELECTION)
        changed = UpdateSatMin(SLayerData::fLOWER_SAT_LIMIT) || changed;
    if (m_eHitElement == eSAT_MAX || m_eHitElement == eSELECTION)
        changed = UpdateSatMax(1.0f) || changed;
    if (changed)
        emit SigUpdate(kFlagsEdit);
}

void CColorImage::leaveEvent(QEvent* /*event*/)
{
    m_bMouseOver = false;
    // PaintWheel() runs its hit tests on this point without asking m_bMouseOver, so it is moved to
    // the corner, away from the handles.
    m_fPntMousePos = QPointF(0, 0);
    emit SigUpdate(0);
}

void CColorImage::showEvent(QShowEvent* event)
{
    // The grey picture is shared but this flag is not: another wheel may have painted its layer
    // into it while this one was hidden.
    m_bGreyscaleReady = false;
    GUI::CBaseLabel::showEvent(event);
}

// --- Painting ------------------------------------------------------------------

void CColorImage::PaintWheel(QPainter& painter, bool enabled)
{
    const QRectF contents = ContentsRect();
    const QSize res = Resolution();
    // In Source mode the transparent fill replaces the old pixels; blended over them it would
    // change nothing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (enabled) {
        painter.fillRect(contents, Qt::black);
        if (IsBackgroundImageValid(res))
            painter.drawImage(contents, s_BackgroundImage);
    } else {
        painter.fillRect(contents, Qt::transparent);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (IsImageValid(res))
        painter.drawImage(contents, m_Image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawOuterEdge(painter);
    DrawSatCircles(painter);
    // The hovered kind of handle lies on top.
    if (IsHittingHueEdge(m_fPntMousePos, fHIT_DIST)) {
        DrawSatEdge(painter, eSAT_MIN);
        DrawSatEdge(painter, eSAT_MAX);
        DrawHueEdge(painter, eHUE_MIN);
        DrawHueEdge(painter, eHUE_MAX);
    } else if (IsHittingSatEdge(m_fPntMousePos, fHIT_DIST)) {
        DrawHueEdge(painter, eHUE_MIN);
        DrawHueEdge(painter, eHUE_MAX);
        DrawSatEdge(painter, eSAT_MIN);
        DrawSatEdge(painter, eSAT_MAX);
    } else {
        DrawHueEdge(painter, eHUE_MIN);
        DrawSatEdge(painter, eSAT_MIN);
        DrawHueEdge(painter, eHUE_MAX);
        DrawSatEdge(painter, eSAT_MAX);
    }
}

void CColorImage::paintEvent(QPaintEvent* /*event*/)
{
    const QRectF contents = ContentsRect();
    if (contents.isEmpty())
        return;
    const QSize size = contents.size().toSize();
    const bool enabled = IsEnabled();
    if (enabled) {
        m_bGreyscaleReady = false;
        QPainter painter(this);
        PaintWheel(painter, true);
        return;
    }
    if (!IsGreyscaleImageValid(size)) {
        s_GreyscaleImage = QImage(size, QImage::Format_ARGB32);
        m_bGreyscaleReady = false;
    }
    // Once made, the grey picture stays until the wheel is enabled, shown again, reset or resized;
    // a layer changed meanwhile does not show.
    if (!m_bGreyscaleReady && !s_GreyscaleImage.isNull()) {
        {
            // The block ends the painter before the picture is converted.
            QPainter painter(&s_GreyscaleImage);
            PaintWheel(painter, false);
        }
        if (Helper::ConvertToGreyscale(s_GreyscaleImage)) {
            m_bGreyscaleReady = true;
            std::cout << "ColorModule::CColorImage::paintEvent(): Greyscale image generated." << std::endl;
        }
    }
    if (m_bGreyscaleReady && IsGreyscaleImageValid(size)) {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(contents, Qt::black);
        if (IsBackgroundImageValid(Resolution()))
            painter.drawImage(contents, s_BackgroundImage);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(contents, s_GreyscaleImage);
    }
}

void CColorImage::DrawOuterEdge(QPainter& painter)
{
    const QPointF c = ColorCircleCenter();
    const float r = ColorCircleRadius();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colOUTER_EDGE_DARK, 3.0));
    GUI::DrawEllipse(painter, c, r);
    GUI::DrawEllipse(painter, c, fCC_INNER_RADIUS);
    painter.setPen(QPen(colOUTER_EDGE_LIGHT, 1.0));
    GUI::DrawEllipse(painter, c, r);
    GUI::DrawEllipse(painter, c, fCC_INNER_RADIUS);
}

void CColorImage::DrawSatCircles(QPainter& painter)
{
    // Saved because the opacity would otherwise carry over to the handles drawn afterwards.
    painter.save();
    painter.setOpacity(0.25);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 0, Qt::DotLine));
    const QPointF c = ColorCircleCenter();
    const float rMin = SatToRadius(Layer().m_fSrcSatMin), rMax = SatToRadius(Layer().m_fSrcSatMax);
    if (rMin > fCC_INNER_RADIUS + 5.0f)
        GUI::DrawEllipse(painter, c, rMin);
    if (rMax < ColorCircleRadius() - 5.0f)
        GUI::DrawEllipse(painter, c, rMax);
    painter.restore();
}

void CColorImage::DrawSatEdge(QPainter& painter, EElement element)
{
    if (element != eSAT_MIN && element != eSAT_MAX)
        return;
    const SLayerData& l = Layer();
    const float r = SatToRadius(element == eSAT_MIN ? l.m_fSrcSatMin : l.m_fSrcSatMax);
    const float start = HueToAngle(l.m_fSrcHueMax);
    // Counter-clockwise from the maximum to the minimum. With 315 and 45 the difference is -270,
    // which normalises to a span of 90.
    const float span = Helper::MathNormalizeAngleDeg(HueToAngle(l.m_fSrcHueMin) - start);
    const bool hit = m_eHitElement == eSELECTION || m_eHitElement == element;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(hit ? colHANDLE_HIT : colHANDLE, fHANDLE_WIDTH));
    GUI::DrawArc(painter, ColorCircleCenter(), r, start, span);
}

void CColorImage::DrawHueEdge(QPainter& painter, EElement element)
{
    if (element != eHUE_MIN && element != eHUE_MAX)
        return;
    const SLayerData& l = Layer();
    const float angle = HueToAngle(element == eHUE_MIN ? l.m_fSrcHueMin : l.m_fSrcHueMax);
    const QPointF c = ColorCircleCenter();
    auto at = [c, angle](float radius) { return QLineF::fromPolar(radius, angle).translated(c).p2(); };
    const QPointF p0 = at(fCC_INNER_RADIUS), p1 = at(SatToRadius(l.m_fSrcSatMin)),
                  p2 = at(SatToRadius(l.m_fSrcSatMax)), p3 = at(ColorCircleRadius());
    // The edge has three pieces. The middle one, between the saturation arcs, belongs to the frame
    // of the selection and lights up with it; the inner and outer ones light up only when this
    // edge itself is hit.
    const bool own = m_eHitElement == element;
    const QColor outer = own ? colHANDLE_HIT : colHANDLE_DARK;
    const QColor middle = own || m_eHitElement == eSELECTION ? colHANDLE_HIT : colHANDLE;
    painter.setPen(QPen(outer, fHANDLE_WIDTH));
    painter.drawLine(p0, p1);
    painter.drawLine(p2, p3);
    painter.setPen(QPen(middle, fHANDLE_WIDTH));
    painter.drawLine(p1, p2);
}

} // namespace ColorModule
