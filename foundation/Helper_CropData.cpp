/*
 * Holds the aspect ratio presets, converts a relative crop rectangle into pixel edges and draws
 * the caption text. The conversion reads fAspectRatio of SCropData, not its aspectRatio object, so
 * a preset chosen there has no effect on the pixels by itself. Both DrawText overloads end in the
 * same drawing code, which takes font size and text box from CaptionLayout; the short one covers
 * the whole paint device and leaves out the band.
 */
#include "Helper_CropData.h"

#include "Helper_Math.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One A : B pair; -1 on both sides stands for no ratio.
struct SAspectPreset
{
    float a;
    float b;
};

// A : B of the 72 presets in the order of CAspectRatio::ERatios. Row 1 (the
// picture's own ratio) is a placeholder: Set takes m_fFixedA / m_fFixedB.
constexpr SAspectPreset kAspectPresets[CAspectRatio::eRATIO_LAST + 1] = {
    {-1.0f, -1.0f},   {1.0f, 1.0f},     {1.0f, 1.0f},     {10.0f, 7.0f},    {7.0f, 10.0f},    {13.0f, 9.0f},
    {9.0f, 13.0f},    {13.0f, 10.0f},   {10.0f, 13.0f},   {15.0f, 10.0f},   {10.0f, 15.0f},   {18.0f, 13.0f},
    {13.0f, 18.0f},   {19.0f, 13.0f},   {13.0f, 19.0f},   {24.0f, 18.0f},   {18.0f, 24.0f},   {30.0f, 20.0f},
    {20.0f, 30.0f},   {4.0f, 3.0f},     {3.0f, 4.0f},     {6.0f, 6.0f},     {7.0f, 6.0f},     {6.0f, 7.0f},
    {9.0f, 6.0f},     {6.0f, 9.0f},     {17.0f, 13.0f},   {13.0f, 17.0f},   {28.0f, 28.0f},   {24.0f, 24.0f},
    {11.0f, 8.0f},    {8.0f, 11.0f},    {2.0f, 1.0f},     {1.0f, 2.0f},     {3.0f, 2.0f},     {2.0f, 3.0f},
    {4.0f, 3.0f},     {3.0f, 4.0f},     {29.7f, 21.0f},   {21.0f, 29.7f},   {35.3f, 25.0f},   {25.0f, 35.3f},
    {32.4f, 22.9f},   {22.9f, 32.4f},   {27.2f, 19.2f},   {19.2f, 27.2f},   {16.18f, 10.0f},  {10.0f, 16.18f},
    {14.8f, 10.0f},   {10.0f, 14.8f},   {23.5f, 12.5f},   {12.5f, 23.5f},   {15.24f, 10.16f}, {10.16f, 15.24f},
    {17.78f, 12.7f},  {12.7f, 17.78f},  {3.0f, 2.0f},     {2.0f, 3.0f},     {4.0f, 3.0f},     {3.0f, 4.0f},
    {5.0f, 3.0f},     {3.0f, 5.0f},     {5.0f, 4.0f},     {4.0f, 5.0f},     {16.0f, 9.0f},    {9.0f, 16.0f},
    {16.0f, 10.0f},   {10.0f, 16.0f},   {17.0f, 10.0f},   {10.0f, 17.0f},   {25.0f, 16.0f},   {16.0f, 25.0f},
};

// The upper bound is applied last and wins if lo exceeds hi, a case std::clamp leaves undefined.
int clampInt(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

} // namespace

void CAspectRatio::Set(ERatios e)
{
    // Cleared first, so that an e past eRATIO_LAST leaves a pair for which Ratio() returns -1;
    // m_eRatio keeps its former value then.
    m_pfValues[0] = -1.0f;
    m_pfValues[1] = -1.0f;
    if (e > eRATIO_LAST)
        return;
    if (e == eRATIO_FREE_AB_FIXED)
        Set(m_fFixedA, m_fFixedB, e);
    else
        Set(kAspectPresets[e].a, kAspectPresets[e].b, e);
}

void CAspectRatio::Set(float a, float b, ERatios e)
{
    SetValue(0, a);
    SetValue(1, b);
    m_eRatio = e;
}

void CAspectRatio::SetValue(unsigned index, float value)
{
    if (index > 1)
        return;
    m_pfValues[index] = std::clamp(value, fASPECT_VALUE_MIN, fASPECT_VALUE_MAX);
}

float CAspectRatio::GetValue(unsigned index) const { return index <= 1 ? m_pfValues[index] : -1.0f; }

float CAspectRatio::Ratio() const
{
    // Tested before the stored pair, so the free mode gives -1 whatever SetValue clamped the
    // numbers to.
    if (m_eRatio == eRATIO_FREE)
        return -1.0f;
    if (m_pfValues[0] > 0.0f && m_pfValues[1] > 0.0f)
        return m_pfValues[0] / m_pfValues[1];
    return -1.0f;
}

// Back to the full picture. The ratio of -1 also switches off the narrowing in
// CreateCropLRTBvaluesFromData, which asks for a value above 0.
void SCropData::Reset()
{
    bIsCropUsed = false;
    rRectCropRel.Set(0.0f, 0.0f, 1.0f, 1.0f);
    fAspectRatio = -1.0f;
    fHelperRatio = -1.0f;
    bCenterEnabled = false;
    bCenterCrop = false;
    bFlipHelperX = false;
    bFlipHelperY = false;
    eHelper = eHELPER_NONE;
    aspectRatio.Reset();
    bIsBottom = true;
    bHasBackground = false;
    eTextSize = eTXT_NORMAL;
    strText.clear();
    strFontName = QStringLiteral("Arial");
}

namespace CropData {

// R and B are exclusive edges, so R - L is the width and R may equal w. A null data leaves the
// outputs untouched, and each output pointer may be null. Example: the full 4000 by 3000 picture
// at 10 : 7 is too high by 200 pixels, so T becomes 100 and B 2900, which gives 4000 by 2800.
void CreateCropLRTBvaluesFromData(const SCropData* data, int w, int h, int* pL, int* pR, int* pT, int* pB, int* pW,
                                  int* pH)
{
    if (!data)
        return;
    const Helper::SRangedRectRel& rel = data->rRectCropRel;
    // The near edge stops one pixel before the far border and the far edge starts at 1, so each
    // edge alone leaves room for a pixel.
    int L = clampInt(static_cast<int>(rel.Left() * static_cast<float>(w)), 0, w - 1);
    int R = clampInt(static_cast<int>(rel.Right() * static_cast<float>(w)), 1, w);
    int T = clampInt(static_cast<int>(rel.Top() * static_cast<float>(h)), 0, h - 1);
    int B = clampInt(static_cast<int>(rel.Bottom() * static_cast<float>(h)), 1, h);

    const float a = data->fAspectRatio;
    if (a > 0.0f) {
        // Single precision throughout, as the crop window's own status label
        // computes it, so both show the same pixel size. The narrowed side's
        // length is rounded to the nearest pixel and its far edge follows
        // from the near one: truncating both edges of a side that the ratio
        // fills exactly (10 : 7 of 4000 pixels is 2800) lost a pixel to a
        // float a hair below the whole number.
        const float wf = static_cast<float>(R - L);
        const float hf = static_cast<float>(B - T);
        const float cx = static_cast<float>(R + L) * 0.5f;
        const float cy = static_cast<float>(B + T) * 0.5f;
        const auto narrow = [](float centre, float size, int& low, int& high) {
            const int n = Helper::MathRound(size);
            // An odd remainder is cut towards zero: 2800 of 3001 rows start at 100.5, so low is
            // 100 and high 2900, with 100 rows above and 101 below.
            low = static_cast<int>(centre - 0.5f * static_cast<float>(n));
            high = low + n;
        };
        // Near 1 the shorter side is taken directly, without dividing by the ratio, so the result
        // is exactly square: 4000 by 3000 becomes L 500 to R 3500.
        if (std::fabs(a - 1.0f) < 0.001f) {
            if (wf > hf)
                narrow(cx, hf, L, R);
            else if (hf > wf)
                narrow(cy, wf, T, B);
        } else {
            // With r above a the rectangle is too wide and loses width, otherwise it loses height.
            // 1000 by 667 at 1.5 is only 0.33 pixels too high (667 - 666.67) and is kept.
            const float r = wf / hf;
            // A ratio that the rectangle already holds to within half a
            // pixel leaves it as it is.
            if (r > a && wf - hf * a >= 0.5f)
                narrow(cx, hf * a, L, R);
            else if (a > r && hf - wf / a >= 0.5f)
                narrow(cy, wf / a, T, B);
        }
        // An edge outside the picture moves the whole span instead of cutting it, which keeps the
        // length: L -1 and R 9 become 0 and 10.
        if (L < 0) {
            R -= L;
            L = 0;
        }
        if (R > w) {
            L -= R - w;
            R = w;
        }
        if (T < 0) {
            B -= T;
            T = 0;
        }
        if (B > h) {
            T -= B - h;
            B = h;
        }
        // Takes effect only on a span longer than the picture, which no shift can fit.
        L = clampInt(L, 0, w);
        R = clampInt(R, 0, w);
        T = clampInt(T, 0, h);
        B = clampInt(B, 0, h);
    }
    if (pL)
        *pL = L;
    if (pR)
        *pR = R;
    if (pT)
        *pT = T;
    if (pB)
        *pB = B;
    if (pW)
        *pW = R - L;
    if (pH)
        *pH = B - T;
}

void DrawText(QPainter& painter, const SCropData& data)
{
    // QPainter returns null here while it is not active.
    const QPaintDevice* device = painter.device();
    if (!device)
        return;
    const int width = device->width();
    const int height = device->height();
    if (width < 1 || height < 1)
        return;
    Helper::SRangedRect<int> rect;
    rect.SetRange(Helper::SRange<int>(0, width), Helper::SRange<int>(0, height));
    rect.Set(0, 0, width, height);
    DrawText(painter, rect, data, false);
}

// Derives the caption's font size from the shorter side of the rectangle and its box from the
// height. For 3000 by 2000 at normal size that is 2000 / 30, about 66.7 points, a margin of 100
// and a box 1800 high. An empty rectangle or an unknown size returns the layout without valid
// being set, and DrawText then draws nothing.
SCaptionLayout CaptionLayout(const Helper::SRangedRect<int>& rect, int textSize, int deviceWidth, int deviceHeight)
{
    SCaptionLayout layout;
    const int rectWidth = rect.Right() - rect.Left();
    const int rectHeight = rect.Bottom() - rect.Top();
    if (rectWidth <= 0 || rectHeight <= 0)
        return layout;
    float divisor = 0.0f;
    switch (textSize) {
    case SCropData::eTXT_SMALL: divisor = 40.0f; break;
    case SCropData::eTXT_NORMAL: divisor = 30.0f; break;
    case SCropData::eTXT_LARGE: divisor = 20.0f; break;
    default: return layout;
    }
    layout.valid = true;
    layout.pointSize = std::max(static_cast<float>(std::min(rectWidth, rectHeight)) / divisor, 0.01f);
    // Rectangles lower than 20 pixels would get a margin of 0, hence the minimum of 1. At a height
    // of 1 or 2 nothing is left between the margins, and the box height stops at 0.
    layout.margin = std::max(rectHeight / 20, 1);
    layout.box = QRect(rect.Left(), rect.Top() + layout.margin, std::min(rectWidth, deviceWidth),
                       std::max(std::min(rectHeight - 2 * layout.margin, deviceHeight), 0));
    return layout;
}

void DrawText(QPainter& painter, const Helper::SRangedRect<int>& rect, const SCropData& data, bool drawBand)
{
    const QPaintDevice* device = painter.device();
    // Stands in for the device size when there is no device, so the limits in CaptionLayout do not
    // apply.
    const int large = std::numeric_limits<int>::max();
    const SCaptionLayout layout = CaptionLayout(rect, static_cast<int>(data.eTextSize), device ? device->width() : large,
                                                device ? device->height() : large);
    if (!layout.valid)
        return;
    const float pointSize = layout.pointSize;
    const QRect box = layout.box;
    const int alignment = Qt::AlignHCenter | (data.bIsBottom ? Qt::AlignBottom : Qt::AlignTop);

    // Paired with restore() at the end, so the caller's font, pen, brush, render hint and
    // composition mode survive.
    painter.save();
    QFont font(data.strFontName);
    font.setPointSizeF(pointSize);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (drawBand && !data.strText.isEmpty() && data.bHasBackground) {
        // Measured after setFont() and with the box and alignment that drawText() uses below, so
        // the band lies where the text will be. At 20 points it extends 7 pixels to the left, 4
        // up, 5 to the right and 3 down, cut off at the rectangle.
        const QRect text = painter.fontMetrics().boundingRect(box, alignment, data.strText);
        // Uneven padding: the glyph box sits high and to the right of what
        // the eye reads as the text.
        QRect band(QPoint(std::max(text.left() - Helper::MathRound(0.35f * pointSize), rect.Left()),
                          std::max(text.top() - Helper::MathRound(0.2f * pointSize), rect.Top())),
                   QPoint(std::min(text.right() + Helper::MathRound(0.25f * pointSize), rect.Right()),
                          std::min(text.bottom() + Helper::MathRound(0.15f * pointSize), rect.Bottom())));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(QColor(64, 64, 64, 128), Qt::SolidPattern));
        // The band is blended at about half opacity (128 of 255), so the picture shows through;
        // the text below switches to replacing.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawRect(band);
    }
    // The writer takes every non-black pixel as caption: the text is drawn
    // opaque white, replacing what is below it.
    painter.setPen(QColor(255, 255, 255, 255));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawText(box, alignment, data.strText);
    painter.restore();
}

} // namespace CropData
