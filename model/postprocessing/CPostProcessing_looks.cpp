// The two ready-made looks: a mood from seven sliders and a clean-up of
// photographed documents from ten. Each is a fixed kernel sequence in place
// on the buffer through one parameter record, so a kernel sees what an
// earlier kernel of the same look left in the blocks it does not write.
#include <cmath>
#include <cstdio>

#include "MP_settings.h"
#include "postprocessing/CPostProcessing.h"
#include "postprocessing/CPostProcessing_run.h"
#include "progress/HDRProgressThread.h"

namespace {

// Categories under which progress is reported; kNoProgress stands in for one when a kernel should
// report nothing.
constexpr unsigned kEmotionCategory = 20;
constexpr unsigned kDocumentsCategory = 21;
constexpr unsigned kSharpenCategory = 12;
constexpr int kNoProgress = -1;
constexpr int kDoubleStrength = 6; // blend mode "Blendmode Doppelte Stärke"

using Curve = float[6];
// The names describe where a curve drops: kInner is 0 at both ends, kOpenTop only at the last
// point, kOpenBottom only at the first.
constexpr Curve kUnit = {1, 1, 1, 1, 1, 1};
constexpr Curve kInner = {0, 1, 1, 1, 1, 0};
constexpr Curve kOpenTop = {1, 1, 1, 1, 1, 0};
constexpr Curve kOpenBottom = {0, 1, 1, 1, 1, 1};
constexpr Curve kSoftTop = {0, 1, 1, 1, 0.8f, 0};
constexpr Curve kFade = {1, 1, 0.9f, 0.8f, 0.3f, 0};

// Fills parameter blocks by index and starts kernels on them. Nothing is reset between kernels
// except the geometry block, so each helper has to write every control its kernel depends on. The
// setters do not check the record; callers must test rec() first.
class CLookPass : public CPassRecord
{
public:
    using CPassRecord::CPassRecord;

    void value(int k, float v) { p(k)[0] = v; }
    void curve(int k, const Curve& y) { PP_SetCurve(p(k), y); }
    void position(int k, float x, float y)
    {
        p(k)[0] = x;
        p(k)[1] = y;
    }
    // Slots 2 to 4 hold the colour; slots 0 and 1 of the block keep their former content.
    void colour(int k, float r, float g, float b)
    {
        p(k)[2] = r;
        p(k)[3] = g;
        p(k)[4] = b;
    }
    // Runs a kernel whose controls end before `layerBlock`: the layer
    // combination goes there, the geometry block after it is cleared.
    void kernel(const char* name, int layerBlock, float opacity = 100.0f, int blendMode = 0,
                int category = kNoProgress)
    {
        // Without a valid pass the kernel is skipped silently, while the calling look still runs
        // through and reports its progress.
        if (!valid())
            return;
        p(layerBlock)[0] = static_cast<float>(blendMode);
        p(layerBlock)[1] = opacity;
        // The block right after the layer block is the geometry block. For local contrast the
        // layer is block 3 and the geometry block 4, so a wrong layerBlock would misplace both.
        run(name, layerBlock + 1, category, 0.0f, 1.0f);
    }

    // Local contrast with radius, strength and its effect-area curve.
    void localContrast(float radius, float strength, const Curve& area)
    {
        value(0, radius);
        value(1, strength);
        curve(2, area);
        kernel("MP_calcPixelLocalContrast", 3);
    }
    void colourBalance(float r, float g, float b)
    {
        value(0, r);
        value(1, g);
        value(2, b);
        kernel("MP_calcPixelColorBalance", 3);
    }
    // The two arguments set the light in the middle and at the edge; the third value and the
    // centre of the picture are fixed.
    void centerLight(float centre, float edge)
    {
        value(0, centre);
        value(1, edge);
        value(2, 0.8f);
        position(3, 0.5f, 0.5f);
        kernel("MP_calcPixelCenterLight", 4);
    }
    void temperature(float t)
    {
        value(0, t);
        curve(1, kUnit);
        kernel("MP_calcPixelColorTemperature", 2);
    }
    // A gradation curve through (0, 0) and (1, 1) whose inner points lie
    // at y = x - a, x - b, x + b, x + a.
    void gradation(float a, float b)
    {
        // a = 0.12 and b = 0.06 give 0, 0.08, 0.34, 0.66, 0.92, 1, a steeper middle. Negative
        // arguments flatten it.
        curve(0, {0.0f, 0.2f - a, 0.4f - b, 0.6f + b, 0.8f + a, 1.0f});
        kernel("MP_calcPixelGradationLagrange", 1);
    }
    void softRGBContrast(float strength)
    {
        value(0, 1.0f);
        value(1, strength);
        curve(2, kSoftTop);
        kernel("MP_calcPixelSoftRGBContrast", 3);
    }
    void bleachBypass(float a, float b)
    {
        value(0, a);
        value(1, b);
        curve(2, kUnit);
        kernel("MP_calcPixelBleachBypass", 3);
    }
    void colourIntensity(float v, const Curve& area)
    {
        value(0, v);
        curve(1, area);
        kernel("MP_calcPixelColorIntensity", 2);
    }
    void histogramEqualize(float v)
    {
        value(0, v);
        kernel("MP_calcPixelHistogramEqualize", 1);
    }
    // Only block 2 varies. Blocks 0 and 1, which the film look fills with its brightness and
    // contrast, stay at 0.5.
    void basicTools(float contrast)
    {
        value(0, 0.5f);
        value(1, 0.5f);
        value(2, contrast);
        curve(3, kOpenBottom);
        kernel("MP_calcPixelBasicTools", 4);
    }
    void softContrast(float v, const Curve& area)
    {
        value(0, 1.0f);
        value(1, v);
        curve(2, area);
        kernel("MP_calcPixelSoftContrast", 3);
    }
};

// The lower (E < 0.5) and upper (E > 0.5) side of a bipolar slider, each
// 0 to 1 from the middle outwards.
struct SSides
{
    // e = 0.2 gives lower with u = 0.6, e = 0.9 gives upper with u = 0.8. At exactly 0.5 neither
    // side is set and u is 0. The initialiser of u reads upper, so upper must stay declared before
    // u.
    explicit SSides(float e) : lower(e < 0.5f), upper(e > 0.5f), u(upper ? 2.0f * (e - 0.5f) : 2.0f * (0.5f - e)) {}
    bool lower;
    bool upper;
    float u;
};

// Allows a tolerance of 0.001, whereas SSides reacts to any difference from 0.5.
bool awayFromMiddle(float v)
{
    return std::fabs(v - 0.5f) > 0.001f;
}

// Flushes at once so that the line shows before the kernels start; quiet runs and animation mode 1
// print nothing.
void title(bool quiet, const char* line)
{
    if (quiet || MP_UI_GetAnimMode() == 1)
        return;
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

// Works through the sliders in order, e0 to e6. Each is neutral at 0.5, and its two sides choose
// different kernels whose strength grows with u. As all of them change the same buffer, swapping
// sliders changes the result.
void CPostProcessing::ProcessEmotion(unsigned int fullWidth, unsigned int fullHeight, bool quiet, unsigned short* B,
                                     QSize size, float e0, float e1, float e2, float e3, float e4, float e5, float e6)
{
    title(quiet, "Emotions --------------------------------------------------------");
    CLookPass L(fullWidth, fullHeight, B, size);
    if (!L.rec())
        return;
    auto progress = [](float v) { HDRProgressThread::AddMessage(kEmotionCategory, v); };

    if (const SSides s(e0); s.upper) {
        // Offsets from the neutral 0.5 at full deflection: the first three values rise, to 0.7,
        // 0.8 and 0.63, and the other five fall, the lowest to 0.2.
        static constexpr float kPalette[8] = {0.2f, 0.3f, 0.13f, -0.09f, -0.23f, -0.3f, -0.27f, -0.16f};
        for (int i = 0; i < 8; ++i)
            L.value(i, 0.5f + s.u * kPalette[i]);
        L.kernel("MP_calcPixelColorPalette", 8);
    }
    // Acts on both sides, unlike the palette above: e0 = 1 shifts the temperature by about +0.167,
    // e0 = 0 by the same amount down.
    if (awayFromMiddle(e0))
        L.temperature(PP_kNeutralTemperature + 0.333f * (e0 - 0.5f));
    progress(1.0f / 6.0f);

    // Both branches start at a local contrast strength of 0.25, the lower one falling to 0 and the
    // upper one rising to 1. With e1 = 0.25, u is 0.5: strength 0.125, soft RGB contrast 0.25,
    // light 0.65 in the centre and 0.35 at the edge.
    if (const SSides s(e1); s.lower) {
        L.localContrast(0.2f, 0.25f - 0.25f * s.u, kInner);
        L.softRGBContrast(0.5f * s.u);
        L.centerLight(0.5f + 0.3f * s.u, 0.5f - 0.3f * s.u);
    } else if (s.upper) {
        L.localContrast(1.0f, 0.25f + 0.75f * s.u, kInner);
        L.bleachBypass(0.0f, 0.5f * s.u);
    }
    progress(1.0f / 3.0f);

    if (const SSides s(e2); s.lower) {
        L.localContrast(0.2f, 0.25f - 0.25f * s.u, kInner);
        L.colourBalance(0.5f - 0.22f * s.u, 0.5f + 0.1f * s.u, 0.5f + 0.2f * s.u);
    } else if (s.upper) {
        // The gradation comes first, so the local contrast works on the already steeper picture.
        L.gradation(0.12f * s.u, 0.06f * s.u);
        L.localContrast(0.65f, 0.25f + 0.5f * s.u, kInner);
        L.colourBalance(0.5f + 0.25f * s.u, 0.5f - 0.07f * s.u, 0.5f - 0.05f * s.u);
    }
    if (const SSides s(e3); s.lower) {
        L.bleachBypass(0.1f * s.u, 0.7f * s.u);
        // Negative arguments flatten the curve: at u = 1 its points are 0, 0.32, 0.46, 0.54, 0.68,
        // 1.
        L.gradation(-0.12f * s.u, -0.06f * s.u);
    } else if (s.upper) {
        L.colourIntensity(0.5f + 0.08f * s.u, kUnit);
        L.histogramEqualize(0.5f * s.u);
        L.softRGBContrast(0.25f * s.u);
    }
    // Progress goes in sixths for seven sliders, so e2 and e3 share one step.
    progress(0.5f);

    if (const SSides s(e4); s.lower) {
        L.localContrast(0.5f, 0.25f + 0.5f * s.u, kOpenTop);
        L.basicTools(0.5f - 0.2f * s.u);
        // kFade lets the reduction of colour weaken towards the last curve points, while kOpenTop
        // above drops out only at the very last one.
        L.colourIntensity(0.5f - 0.3f * s.u, kFade);
        L.colourBalance(0.5f - 0.05f * s.u, 0.5f - 0.05f * s.u, 0.5f + 0.05f * s.u);
    } else if (s.upper) {
        L.localContrast(0.15f, 0.25f - 0.25f * s.u, kOpenTop);
        L.basicTools(0.5f + 0.15f * s.u);
        L.colourBalance(0.5f + 0.1f * s.u, 0.5f, 0.5f - 0.1f * s.u);
        L.value(0, 0.15f);
        L.value(1, 0.4f * s.u);
        L.value(2, PP_kNeutralTemperature);
        L.curve(3, kOpenTop);
        L.kernel("MP_calcPixelImageBloom", 4);
    }
    progress(2.0f / 3.0f);

    if (const SSides s(e5); s.lower) {
        // The kernel values are fixed here and the slider acts through the layer opacity: u = 0.3
        // blends the smoothed picture in at 30 percent.
        L.value(0, 0.35f);
        L.value(1, 1.0f);
        L.curve(2, kUnit);
        L.kernel("MP_calcPixelImageSmooth", 3, 100.0f * s.u);
        L.softContrast(0.5f - 0.3f * s.u, kInner);
        L.centerLight(0.5f - 0.1f * s.u, 0.5f + 0.15f * s.u);
    } else if (s.upper) {
        L.value(0, 0.2f);
        L.value(1, 0.8f);
        L.position(2, 0.5f, 0.5f);
        L.kernel("MP_calcPixelFocus", 3, 100.0f * s.u);
        L.value(0, 0.43f);
        L.value(1, 0.3f);
        L.value(2, 0.8f);
        // Block 3 still holds the blend mode and opacity of the focus kernel; position()
        // overwrites both slots before the vignette uses them as its centre.
        L.position(3, 0.5f, 0.5f);
        L.colour(4, 1.0f, 1.0f, 1.0f);
        L.kernel("MP_calcPixelVignette", 5, 100.0f * s.u);
        L.histogramEqualize(0.5f * s.u);
    }
    progress(5.0f / 6.0f);

    if (const SSides s(e6); s.lower) {
        L.value(0, 0.9f * s.u);
        L.colour(1, 229.0f / 255.0f, 178.0f / 255.0f, 108.0f / 255.0f);
        L.kernel("MP_calcPixelColorMix", 2);
        L.centerLight(0.5f, 0.5f - 0.25f * s.u);
    } else if (s.upper) {
        L.softContrast(0.5f - 0.2f * s.u, kUnit);
        // Two radii work against each other: the contrast at the small one fades to 0 while that
        // at the large one rises to 0.65.
        L.localContrast(0.05f, 0.25f - 0.25f * s.u, kInner);
        L.localContrast(0.5f, 0.25f + 0.4f * s.u, kInner);
        L.temperature(PP_kNeutralTemperature - 0.03f * s.u);
    }
    progress(1.0f);

    // Runs whatever the sliders say, even with all seven at 0.5, and is always the last kernel on
    // the picture.
    L.value(0, 0.0f);
    L.kernel("MP_calcPixelWeighedBW", 1);
    progress(1.0f);
}

// Straightens the geometry first, then cleans, balances and sharpens, so that later kernels work
// on the final pixel positions. d0 to d3 and d7 are neutral at 0.5, the other sliders at 0. Note
// that d7 is applied before d6.
void CPostProcessing::ProcessDocuments(unsigned int fullWidth, unsigned int fullHeight, bool quiet, unsigned short* B,
                                       QSize size, float d0, float d1, float d2, float d3, float d4, float d5,
                                       float d6, float d7, float d8, float d9)
{
    title(quiet, "Documents --------------------------------------------------------");
    CLookPass L(fullWidth, fullHeight, B, size);
    if (!L.rec())
        return;
    auto progress = [](float v) { HDRProgressThread::AddMessage(kDocumentsCategory, v); };
    // Kernels given this category report their own progress; the others leave it to the progress()
    // calls between the steps.
    const int reported = static_cast<int>(kDocumentsCategory);

    if (awayFromMiddle(d0)) {
        L.value(0, d0);
        L.value(1, 0.0f);
        L.position(2, 0.5f, 0.5f);
        L.kernel("MP_calcPixelHorizon", 3, 100.0f, 0, reported);
    }
    progress(0.0f);
    // The three sliders feed one kernel, so all are written as soon as one has moved. The third is
    // passed centred on 0: d3 = 0.7 becomes 0.2.
    if (awayFromMiddle(d1) || awayFromMiddle(d2) || awayFromMiddle(d3)) {
        L.value(0, d1);
        L.value(1, d2);
        L.value(2, d3 - 0.5f);
        L.position(3, 0.5f, 0.5f);
        L.kernel("MP_calcPixelPerspective", 4, 100.0f, 0, reported);
    }
    progress(0.125f);
    if (d4 > 0.0f) {
        L.value(0, 0.8f * d4);
        L.value(1, 0.334f);
        L.curve(2, kUnit);
        L.kernel("MP_calcPixelDeNoiseLumHD", 3, 100.0f, 0, reported);
        // Lowers local contrast at two radii after the noise reduction: d4 = 0.6 gives a strength
        // of 0.1 in both.
        L.localContrast(0.15f, 0.25f - 0.25f * d4, kUnit);
        L.localContrast(0.4f, 0.25f - 0.25f * d4, kUnit);
    }
    progress(0.25f);
    if (d5 > 0.0f) {
        L.value(0, 0.5f);
        L.value(1, d5);
        L.kernel("MP_calcPixelLocalWhitebalance", 2);
    }
    progress(0.375f);
    // The distance from 0.5 becomes the opacity of one of two opposite kernels sharing the same
    // values: d7 = 0.8 erodes at 60 percent, d7 = 0.3 dilates at 40 percent.
    if (d7 != 0.5f) {
        L.value(0, 0.112f);
        L.value(1, 0.0f);
        L.curve(2, kUnit);
        if (d7 > 0.5f)
            L.kernel("MP_calcPixelErode", 3, (d7 - 0.5f) * 2.0f * 100.0f);
        else
            L.kernel("MP_calcPixelDilate", 3, (1.0f - 2.0f * d7) * 100.0f);
    }
    progress(0.5f);
    if (d6 > 0.0f) {
        // At d6 = 1, b is 0.2 and the curve is 0, 0.02, 0.2, 0.8, 0.98, 1. The factor 0.9 keeps
        // the outer points just inside 0 to 1.
        const float b = 0.2f * d6;
        L.gradation(0.9f * b, b);
    }
    progress(0.625f);
    if (d8 > 0.0f) {
        // Written out because the localContrast() helper always uses blend mode 0 and this step
        // needs another. The strength starts at 0.25 and reaches 1 at d8 = 1.
        L.value(0, 0.25f);
        L.value(1, 0.25f + 0.75f * d8);
        L.curve(2, kInner);
        L.kernel("MP_calcPixelLocalContrast", 3, 100.0f, kDoubleStrength);
    }
    progress(0.75f);
    if (d9 > 0.0f) {
        L.value(0, d9);
        L.value(1, 0.334f);
        L.curve(2, kUnit);
        // Reports under the sharpening category, not the documents one.
        L.kernel("MP_calcPixelHDLumSharpen", 3, 100.0f, kDoubleStrength, static_cast<int>(kSharpenCategory));
    }
    progress(0.875f);
    progress(1.0f);
}
