// The automatic optimiser passes. Each step measures the picture as the
// previous steps left it, shows the estimate in the dock, adds the user's
// trend and runs a fixed sequence of kernels in place. One parameter record
// serves a whole pass: before each kernel only its geometry block is
// cleared, every other block keeps what an earlier kernel of the pass wrote.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "MP_calc_optimize.h"
#include "MP_lumstat.h"
#include "MP_settings.h"
#include "postprocessing/CPostProcessing.h"
#include "postprocessing/CPostProcessing_run.h"
#include "progress/HDRProgressThread.h"

namespace {

// Progress categories of the two passes, each of which sends its own closing 1.0.
constexpr int kPass1Category = 12;
constexpr int kPass2Category = 13;
constexpr int kNoProgress = -1;
constexpr float kNeutralTemperature = PP_kNeutralTemperature;

// Besides keeping estimates in range, this keeps the bases of the fractional powers below from
// going negative.
float clamp01(float x)
{
    return std::clamp(x, 0.0f, 1.0f);
}

// Light/shadow adjustment of a type: "Lichter anpassen" and "Schatten
// anpassen" as a + b t of the clamped tone value t.
struct SLinear
{
    float a, b;
    float at(float t) const { return a + b * t; }
};

enum EClarity
{
    eLC,     // local contrast only
    eLCSD,   // local contrast, then soft detail with 0.25 k^0.333 + 0.5
    eLCSD2,  // local contrast, then soft detail with k^0.333
    eSDOnly, // soft detail with k^0.333 only
};

// One optimisation type: the index is the position in the dock's list.
struct SOptimizeType
{
    // Exponent on the tone value, whose base lies below 1: above 1 it lowers the value and
    // darkens, below 1 it raises it.
    float toneExponent;
    // When false, the light and shadow lines are not read and may stay empty.
    bool lightShadow;
    SLinear light, shadow;
    EClarity clarity;
    float radiusM, radius0;     // LC radius = radiusM M + radius0
    float strengthF, strengthE; // LC strength = strengthF k^strengthE
    float colourF, colourE;     // b' = colourF b^colourE
    // Selects the direction of the shift; its size follows the type's colour value b'.
    int temperature;            // 0 none, 1 cool, 2 warm
};

// The order must match the dock's list, because the list position is the index. A type with
// eSDOnly never reads its radius and strength, so they are 0 there.
constexpr SOptimizeType kTypes[12] = {
    /* natürlich         */ {1.0f, false, {}, {}, eLC, 0.8f, 0.2f, 1.0f, 1.4f, 1.0f, 1.0f, 0},
    /* natürlich kühl    */ {1.1f, false, {}, {}, eLC, 0.8f, 0.2f, 1.0f, 1.1f, 1.0f, 1.0f, 1},
    /* natürlich warm    */ {0.95f, false, {}, {}, eLC, 0.8f, 0.2f, 1.0f, 1.3f, 1.0f, 1.0f, 2},
    /* weich             */ {1.0f, false, {}, {}, eLC, 0.1f, 0.1f, 0.25f, 1.0f, 1.0f, 1.2f, 0},
    /* fein              */ {0.75f, true, {0.5f, -0.4f}, {0.5f, -0.1f}, eLCSD, 0.6f, 0.15f, 1.0f, 1.0f, 1.0f, 1.1f, 0},
    /* brillant          */ {1.1f, false, {}, {}, eSDOnly, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.9f, 0},
    /* intensiv          */ {1.0f, true, {0.5f, 0.1f}, {0.5f, -0.1f}, eLCSD2, 0.8f, 0.2f, 1.0f, 1.4f, 1.0f, 0.83f, 0},
    /* gedeckte Farben   */ {0.9f, false, {}, {}, eLC, 0.6f, 0.2f, 0.4f, 1.5f, 1.0f, 2.0f, 0},
    /* Farbenfroh        */ {0.9f, false, {}, {}, eLC, 0.8f, 0.2f, 1.0f, 1.4f, 1.0f, 0.65f, 0},
    /* High Key          */ {0.4f, true, {0.5f, 0.25f}, {0.5f, 0.0f}, eLC, 0.2f, 0.1f, 0.4f, 1.5f, 0.5f, 2.5f, 0},
    /* Low Key           */ {2.09f, true, {0.5f, 0.0f}, {0.5f, -0.4f}, eLC, 0.8f, 0.2f, 0.4f, 1.5f, 1.0f, 1.5f, 0},
    /* Low Key Farbenfroh*/ {1.8f, true, {0.5f, 0.0f}, {0.5f, -0.4f}, eLC, 0.8f, 0.2f, 0.4f, 1.2f, 1.0f, 0.75f, 0},
};

// An index outside the table falls back to the first type, so callers can use the result
// unchecked.
const SOptimizeType& typeOf(int index)
{
    return kTypes[index >= 0 && index < 12 ? index : 0];
}

// Applies the user's opacity S through the kernel's curve, the same at all six points. Steps using
// it set the layer to 100, since the opacity would otherwise count twice.
void flatCurve(float* block, float S)
{
    PP_SetCurve(block, {S, S, S, S, S, S});
}

// Takes percent, so callers with a 0 to 1 opacity multiply by 100.
void setLayer(float* block, float opacityPercent)
{
    block[0] = 0.0f; // blend mode 0
    block[1] = opacityPercent;
}

using COptimizerPass = CPassRecord;

// Shared by both passes and by every CPostProcessing object. It is never deleted here, so whoever
// sets it must keep the display alive or set null before it goes.
IOptimizerDisplay* s_pOptimizerDisplay = nullptr;

// Shows an estimate unless the run is quiet or a batch run.
void show(bool quiet, EOptimizer optimizer, float value)
{
    if (!quiet && MP_UI_GetIsBatchMode() == 0 && s_pOptimizerDisplay)
        s_pOptimizerDisplay->SetOptimizeSliderValueF(optimizer, value);
}

bool showTitles()
{
    return MP_UI_GetShowExecuteKernelOutput() != 0 && MP_UI_GetAnimMode() != 1;
}

} // namespace

void CPostProcessing::SetOptimizerDisplay(IOptimizerDisplay* display)
{
    s_pOptimizerDisplay = display;
}

// Null until a display has been set, and again after null was passed to SetOptimizerDisplay().
IOptimizerDisplay* CPostProcessing::OptimizerDisplay()
{
    return s_pOptimizerDisplay;
}

// Estimates the noise reduction from measured noise and gamma, then runs luminance denoising
// followed by colour denoising with the same d. Does nothing to the picture in quiet, animation or
// preview generation runs, but still reports completion.
void CPostProcessing::ProcessOptimizerPass1(unsigned int fullWidth, unsigned int fullHeight, bool quiet,
                                            unsigned short* B, QSize size)
{
    // Stands in when no host is set, so the dock state can be read the same way in both cases.
    IPostProcessingHost fallbackHost;
    IPostProcessingHost* host = Host() ? Host() : &fallbackHost;
    const SOptimizerDockState o = host->DockState().optimizer;
    const bool skip = quiet || MP_UI_GetAnimMode() == 1 || MP_UI_GetShowPreviewGenerationMode() != 0 ||
                      !o.abActive[eOptimizerDeNoise];
    COptimizerPass pass(fullWidth, fullHeight, B, size);
    if (!skip && B && pass.valid()) {
        const float S = o.fOpacity;
        const int W = size.width(), H = size.height();
        if (showTitles())
            PP_SectionLine("Optimizer DeNoise");
        // Both measurements are taken before any kernel runs, so they describe the picture as it
        // came in.
        const float n = MP_UI_CalcOptimizeDeNoiseValue(W, H, B, 2);
        const float g = MP_UI_CalcOptimizeGammaValue(W, H, B);
        // The square root of F times n. F is the scale of the buffer against the full picture, so
        // a reduced preview gets a smaller estimate. With F = 1, n = 0.25 and g = 0.0625, a is
        // 0.5, b is 0.25 and e about 0.233.
        const float a = clamp01(std::pow(pass.F(), 0.5f) * std::pow(n, 0.5f));
        const float b = clamp01(std::pow(g, 0.25f) * a);
        const float e = std::pow(std::pow(b, 2.1f), 0.5f);
        // The dock shows the bare estimate; the user's trend is added afterwards and is not part
        // of the displayed value.
        show(quiet, eOptimizerDeNoise, e);
        const float d = clamp01(e + o.afTrend[eOptimizerDeNoise]);

        pass.p(0)[0] = d * d;
        pass.p(1)[0] = 0.112f;
        flatCurve(pass.p(2), S);
        setLayer(pass.p(3), 100.0f);
        pass.run("MP_calcPixelDeNoiseLumHD", 4, kPass1Category, 0.0f, 1.0f);

        pass.p(0)[0] = 0.05f;
        // Equals the square root of d, so colour is treated more strongly than luminance: d = 0.5
        // gives about 0.71 here and 0.25 above.
        pass.p(1)[0] = std::pow(d * d, 0.25f);
        flatCurve(pass.p(2), S);
        setLayer(pass.p(3), 100.0f);
        pass.run("MP_calcPixelColorClouds", 4, kPass1Category, 0.0f, 1.0f);
    }
    // Sent outside the condition, so a skipped pass also counts as finished.
    HDRProgressThread::AddMessage(kPass1Category, 1.0f);
}

// Runs up to four steps in a fixed order: tone, clarity, colour, sharpening. Each measures the
// buffer after the previous step has changed it, so moving a step alters the estimates as well as
// the picture.
void CPostProcessing::ProcessOptimizerPass2(unsigned int fullWidth, unsigned int fullHeight, bool quiet,
                                            unsigned short* B, QSize size)
{
    IPostProcessingHost fallbackHost;
    IPostProcessingHost* host = Host() ? Host() : &fallbackHost;
    const SOptimizerDockState o = host->DockState().optimizer;
    const bool tone = o.abActive[eOptimizerGamma];
    const bool clarity = o.abActive[eOptimizerContrast];
    const bool colour = o.abActive[eOptimizerZarod];
    const bool sharpen = o.abActive[eOptimizerSharpen];
    // Sum of the weights of the active steps; each step's progress range is its weight divided by
    // T. With tone and sharpening only, T = 0.7 and the ranges are about 0.14 and 0.86. T = 0
    // means nothing is active, and the check below then also avoids dividing by it.
    const float T = (tone ? 0.1f : 0.0f) + (clarity ? 0.2f : 0.0f) + (colour ? 0.1f : 0.0f) + (sharpen ? 0.6f : 0.0f);

    COptimizerPass pass(fullWidth, fullHeight, B, size);
    if (T > 0.0f && B && pass.valid()) {
        const float S = o.fOpacity;
        const SOptimizeType& type = typeOf(o.iType);
        const int W = size.width(), H = size.height();
        // The picture's full-resolution size relative to 18 megapixels.
        const float M = std::min(static_cast<float>(W) * static_cast<float>(H) / (pass.F() * pass.F()) / 1000000.0f /
                                     18.0f,
                                 1.0f);
        float start = 0.0f;

        if (tone) {
            const float range = 0.1f / T;
            // Stores the luminance limits in the record first, because the black and white point
            // kernel below is run with that same record.
            MP_UI_GetMinMaxLuminance(B, &pass.rec()->lummin, &pass.rec()->lummax, static_cast<float>(W),
                                     static_cast<float>(H));
            if (showTitles())
                PP_SectionLine("Optimizer Gamma");
            setLayer(pass.p(0), 100.0f * S);
            pass.run("MP_calcPixelautomaticbwpoint", 1, kNoProgress, 0.0f, 0.0f);
            // Measured after the black and white points were set, so the estimate refers to the
            // stretched picture.
            const float g = clamp01(1.0f - MP_UI_CalcOptimizeGammaValue(W, H, B));
            show(quiet, eOptimizerGamma, g);
            const float t = clamp01(g + o.afTrend[eOptimizerGamma]);
            // The inner term maps t from 0..1 to 0.3..0.7. At t = 0.5 an exponent of 1 gives G of
            // about 0.476, 0.4 (High Key) about 0.74 and 2.09 (Low Key) about 0.21.
            const float G = std::pow(std::pow(0.4f * t + 0.3f, 1.07f), type.toneExponent);
            // The type exponent can therefore decide the kernel: G from 0.5 up goes to the basic
            // tools, anything below to dynamic luminance.
            if (G >= 0.5f) {
                pass.p(0)[0] = 0.5f;
                pass.p(1)[0] = 0.5f;
                pass.p(2)[0] = G;
                // The opacity enters through the curve, with both ends at 0, so the layer stays at
                // 100 percent.
                PP_SetCurve(pass.p(3), {0.0f, 0.8f * S, S, S, 0.8f * S, 0.0f});
                setLayer(pass.p(4), 100.0f);
                pass.run("MP_calcPixelBasicTools", 5, kPass2Category, start, range);
            } else {
                // Doubles the distance from 0.5, so G = 0.4 becomes 0.3. No curve is written in
                // this branch, hence the opacity goes into the layer.
                pass.p(0)[0] = (G - 0.5f) * 2.0f + 0.5f;
                pass.p(1)[0] = 0.0f;
                setLayer(pass.p(2), 100.0f * S);
                pass.run("MP_calcPixelDynamicLuminance", 3, kPass2Category, start, range);
            }
            if (type.lightShadow) {
                pass.p(0)[0] = 1.0f;
                pass.p(1)[0] = 0.0f;
                // Uses t, the tone value with the trend but without the type exponent: for the
                // type "fein", t = 0.5 gives a light value of 0.3 and a shadow value of 0.45.
                pass.p(2)[0] = type.light.at(t);
                pass.p(3)[0] = type.shadow.at(t);
                setLayer(pass.p(4), 100.0f * S);
                pass.run("MP_calcPixelLightShadow", 5, kPass2Category, start, range);
            }
            start += range;
        }

        if (clarity) {
            const float range = 0.2f / T;
            if (showTitles())
                PP_SectionLine("Optimizer Contrast");
            // Little measured contrast yields a high value: a measurement of 0.025 gives about
            // 0.55, and 0.1 or more gives 0.
            const float c =
                std::pow(1.0f - std::pow(clamp01(10.0f * MP_UI_CalcOptimizeContrastValue(W, H, B, 0.4f)), 0.5f), 0.85f);
            show(quiet, eOptimizerContrast, c);
            const float k = clamp01(c + o.afTrend[eOptimizerContrast]);
            // Both lambdas capture by reference and read start when called, so they have to run
            // before start is advanced below.
            auto localContrast = [&] {
                // The radius grows with the full-resolution size up to 18 megapixels: 6 megapixels
                // give M = 0.33 and, for 0.8 and 0.2, a radius of about 0.47.
                pass.p(0)[0] = type.radiusM * M + type.radius0;
                pass.p(1)[0] = type.strengthF * std::pow(k, type.strengthE);
                PP_SetCurve(pass.p(2), {0.0f, 0.69f * S, 0.95f * S, 0.95f * S, 0.69f * S, 0.0f});
                setLayer(pass.p(3), 100.0f);
                pass.run("MP_calcPixelLocalContrast", 4, kPass2Category, start, range);
            };
            auto softDetail = [&](float s) {
                pass.p(0)[0] = 0.5f;
                pass.p(1)[0] = s;
                // Falls from S to 0 across the six points, unlike the local contrast curve, which
                // is 0 at both ends.
                PP_SetCurve(pass.p(2), {S, 0.9f * S, 0.65f * S, 0.35f * S, 0.1f * S, 0.0f});
                setLayer(pass.p(3), 100.0f);
                pass.run("MP_calcPixelSoftDetail", 4, kPass2Category, start, range);
            };
            // Where both kernels run, local contrast comes first and soft detail works on its
            // result.
            switch (type.clarity) {
            case eLC:
                localContrast();
                break;
            case eLCSD:
                localContrast();
                softDetail(0.25f * std::pow(k, 0.333f) + 0.5f);
                break;
            case eLCSD2:
                localContrast();
                softDetail(std::pow(k, 0.333f));
                break;
            case eSDOnly:
                softDetail(std::pow(k, 0.333f));
                break;
            }
            start += range;
        }

        if (colour) {
            const float range = 0.1f / T;
            if (showTitles())
                PP_SectionLine("Optimizer Zarod");
            // The more colour is measured, the smaller the estimate: 0.25 gives about 0.53. The
            // clamp to 0.01..0.99 keeps it off both extremes.
            const float v = 1.0f - std::pow(std::clamp(MP_UI_CalcOptimizeColorValue(W, H, B), 0.01f, 0.99f), 0.55f);
            show(quiet, eOptimizerZarod, v);
            // Squeezes the result into 0.2 to 0.8, so even the lowest trend leaves some effect and
            // the highest stays below full strength.
            const float b = clamp01(v + o.afTrend[eOptimizerZarod]) * 0.6f + 0.2f;
            // As b is below 1, an exponent above 1 mutes and one below 1 strengthens: b = 0.52
            // gives about 0.27 with 2.0 and about 0.65 with 0.65.
            const float b2 = type.colourF * std::pow(b, type.colourE);
            pass.p(0)[0] = b2;
            flatCurve(pass.p(1), S);
            setLayer(pass.p(2), 100.0f);
            pass.run("MP_calcPixelColorVibrance", 3, kPass2Category, start, range);
            if (type.temperature != 0) {
                const bool cool = type.temperature == 1;
                // The shift follows the vibrance strength and is twice as large for warm: b2 = 0.5
                // gives 0.1 below neutral for cool and 0.2 above it for warm.
                pass.p(0)[0] = cool ? kNeutralTemperature - 0.2f * b2 : kNeutralTemperature + 0.4f * b2;
                flatCurve(pass.p(1), S);
                setLayer(pass.p(2), 100.0f);
                pass.run("MP_calcPixelColorTemperature", 3, cool ? kPass2Category : kNoProgress, start, range);
            }
            start += range;
        }

        // Quiet and animation runs leave out sharpening, though the other three steps still run in
        // them.
        if (sharpen && !quiet && MP_UI_GetAnimMode() != 1) {
            const float range = 0.6f / T;
            if (showTitles())
                PP_SectionLine("Optimizer Sharpen");
            // The measurement runs the other way round: 0 gives the full 1, -0.02 about 0.64, and
            // -0.04 or lower gives 0.
            const float h = std::pow(clamp01(MP_UI_CalcOptimizeSharpenValue(W, H, 3, B) / -0.04f + 1.0f), 0.65f);
            show(quiet, eOptimizerSharpen, h);
            const float d = clamp01(h + o.afTrend[eOptimizerSharpen]);
            pass.p(0)[0] = d;
            pass.p(1)[0] = 0.112f;
            pass.p(2)[0] = 0.75f;
            pass.p(3)[0] = 0.1f;
            pass.p(4)[0] = 0.5f;
            // The zeros must be written, because only the geometry block is cleared and blocks 5
            // and 6 may hold values from an earlier kernel.
            pass.p(5)[0] = 0.0f;
            pass.p(6)[0] = 0.0f;
            flatCurve(pass.p(7), S);
            setLayer(pass.p(8), 100.0f);
            pass.run("MP_calcPixelMaskHDLumSharpen", 9, kPass2Category, start, range);
        }
    }
    // Closes the progress in every case, including when no step is active or the buffer is
    // missing.
    HDRProgressThread::AddMessage(kPass2Category, 1.0f);
}
