// The eleven photo styles: each a list of steps run by the style frame.
#include "MP_calc_fotostyle.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_dispatch.h"
#include "MP_geometry.h"
#include "MP_params.h"
#include "MP_spline.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

namespace {

// Task values of the map and blend passes; one style runs at a time.
struct MP_StyleParamBlock
{
    // fx has to come first, since MP_calcPixelYeartime passes its own record, which shares only
    // this leading member, to MP_Task_calcPixelStyle.
    MP_FxBlock fx;
    float I, s, v; // Indian summer: intensity, saturation and value offsets
};

MP_StyleParamBlock TaskParamsV;

const MP_StyleParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<const MP_StyleParamBlock*>(task.variables);
}

// One step of a style: the kernel, where its combo and geometry blocks lie,
// the blend it runs with, the superquadric table radius it needs (0: the
// record's own) and the values it gets.
struct Step
{
    const char* kernel;
    // Parameter blocks 0 to combo - 1 hold the kernel's own values, block combo the method and
    // opacity, and block combo + 1 the geometry. A wrong number here makes runStep overwrite one
    // of the values that fill has just set.
    int combo;
    float method = 0.0f;
    float opacity = 100.0f;
    float tableRadius = 0.0f;
    // The lambdas capture by value, because they run in runStep after the function that built the
    // step has returned.
    std::function<void(MP_Params&)> fill;
};

void slider(MP_Params& p, int block, float value)
{
    p.p[block][0] = value;
}

// A curve of six points at x = 0, 0.2, ..., 1.
void curve(MP_Params& p, int block, std::initializer_list<float> ys)
{
    int k = 0;
    for (float y : ys)
    {
        p.p[block][2 * k] = 0.2f * static_cast<float>(k);
        p.p[block][2 * k + 1] = y;
        ++k;
    }
}

void flatMask(MP_Params& p, int block) { curve(p, block, {1, 1, 1, 1, 1, 1}); }
// Full weight in the middle tones, falling to zero at black and white, so a step with this mask
// leaves both ends of the range alone.
void midMask(MP_Params& p, int block) { curve(p, block, {0, 0.8f, 1, 1, 0.8f, 0}); }

// Colours occupy slots 2 to 4 of a block; slots 0 and 1 keep what they held. The styles read the
// caller's colour from the same slots.
void colour(MP_Params& p, int block, float r, float g, float b)
{
    p.p[block][2] = r;
    p.p[block][3] = g;
    p.p[block][4] = b;
}

void position(MP_Params& p, int block, float x, float y)
{
    p.p[block][0] = x;
    p.p[block][1] = y;
}

// Runs one step on `src` into `dst` with the private record.
int runStep(const Step& step, unsigned width, unsigned height, unsigned short* src, unsigned short* dst,
            MP_Params& record)
{
    // The order matters: fill writes the kernel's values, then the blend and an all-zero geometry
    // are set over them. The operator's method, opacity and geometry therefore do not reach the
    // steps through these blocks; they act in finishStyle. Blocks that neither part touches keep
    // what the caller or an earlier step left there.
    step.fill(record);
    record.p[step.combo][0] = step.method;
    record.p[step.combo][1] = step.opacity;
    std::memset(record.p[step.combo + 1], 0, sizeof record.p[step.combo + 1]);
    // The radius is given for full size and scaled to the current preview. A step with radius
    // slider 0.1 asks for 50; at a preview factor of 0.5 and a unit multiplier of 1 that becomes
    // 25. With 0 the table is left as it is.
    if (step.tableRadius > 0.0f)
        MP_setKernelSuperquadricTable(
            static_cast<int>(step.tableRadius * record.previewscalingfactor * record.unit_kernel_multiplier), &record);
    const MP_KernelDriver driver = MP_UI_getKernelDriver(step.kernel);
    const int result = driver ? driver(width, height, src, dst, 6, 6, &record) : MP_KERNELNOTBUILT;
    // The progress moves on by one share even when the step fails or its kernel was not found.
    _progressstart += _progressdelta;
    return result;
}

// The last pass of every style: the layer into `out` through the caller's
// combo block and geometry block k, or a plain copy when neither asks for a
// blend.
int finishStyle(unsigned width, unsigned height, const unsigned short* in, unsigned short* out,
                const unsigned short* layer, MP_Params* params, int combo)
{
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // Preparing the geometry comes before MP_FrameSetLayer, which then decides from the caller's
    // parameters whether a blend is needed. This works on the caller's own record, unlike the
    // steps.
    if (const int r = MP_calcPrepareGeometry(w, h, combo + 1, params); r != MP_SUCCESS)
        return r;
    MP_StyleParamBlock& v = TaskParamsV;
    // The record is static and still holds the previous style's values, so it is cleared before
    // the frame is described.
    v = MP_StyleParamBlock{};
    v.fx.frame.width = w;
    v.fx.frame.height = h;
    v.fx.frame.source = in;
    v.fx.frame.destination = out;
    v.fx.frame.geometryblock = combo + 1;
    v.fx.layer = layer;
    v.fx.params = params;
    if (!MP_FrameSetLayer(v.fx.frame, params, combo))
        return MP_FrameCopyResult(out, layer, w, h);
    TaskFuncParams record{};
    record.params = params;
    record.variables = &v;
    return MP_FrameMainPass(MP_Task_calcPixelStyle, record, h, 0, MP_FramePass::Committed);
}

// The style frame: the layer, the steps in order (the first from `in`), the
// final blend.
int runStyle(unsigned width, unsigned height, unsigned short* in, unsigned short* out, MP_Params* params, int combo,
             const std::vector<Step>& steps)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    auto* layer = static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(width, height, 6)));
    if (!layer)
        return MP_OUTOFMEMORY;
    // The steps change this copy only, so the caller's sliders, blend and geometry are intact when
    // finishStyle reads them.
    MP_Params record = *params;
    MP_FxSplitProgress(static_cast<int>(steps.size()));
    int result = MP_SUCCESS;
    // The first step fills the layer from the input; the later ones run with source and
    // destination the same, so their kernels have to work in place. The list must not be empty,
    // because nothing else gives the layer its content. The first failure ends the loop and leaves
    // the output unwritten.
    for (size_t i = 0; i < steps.size() && result == MP_SUCCESS; ++i)
        result = runStep(steps[i], width, height, i == 0 ? in : layer, layer, record);
    if (result == MP_SUCCESS)
        result = finishStyle(width, height, in, out, layer, params, combo);
    std::free(layer);
    return result;
}

// Steps that recur.
Step localContrast(float radius, float strength, std::function<void(MP_Params&, int)> mask, bool table = true)
{
    return {"MP_calcPixelLocalContrast", 3, 0, 100, table ? 500.0f * radius : 0.0f, [=](MP_Params& p) {
                slider(p, 0, radius);
                slider(p, 1, strength);
                mask(p, 2);
            }};
}

Step dynamicLuminance(float H)
{
    return {"MP_calcPixelDynamicLuminance", 2, 0, 100, 0, [=](MP_Params& p) {
                slider(p, 0, H);
                slider(p, 1, 0.0f);
            }};
}

Step addGrain(float K, std::function<void(MP_Params&, int)> mask = midMask)
{
    return {"MP_calcPixelAddGrain", 3, 0, 100, 0, [=](MP_Params& p) {
                slider(p, 0, K);
                slider(p, 1, 0.1f);
                mask(p, 2);
            }};
}

Step gradation(std::initializer_list<float> ys)
{
    // The values are copied into a vector because the array behind an initializer_list is gone by
    // the time the lambda runs. Exactly six are needed, since y[0] to y[5] are read unchecked.
    // imageBloom and sepia do the same.
    std::vector<float> y(ys);
    return {"MP_calcPixelGradationLagrange", 1, 0, 100, 0,
            [=](MP_Params& p) { curve(p, 0, {y[0], y[1], y[2], y[3], y[4], y[5]}); }};
}

Step imageBloom(float radius, float strength, float temperature, std::initializer_list<float> ys)
{
    std::vector<float> y(ys);
    return {"MP_calcPixelImageBloom", 4, 0, 100, 500.0f * radius, [=](MP_Params& p) {
                slider(p, 0, radius);
                slider(p, 1, strength);
                slider(p, 2, temperature);
                curve(p, 3, {y[0], y[1], y[2], y[3], y[4], y[5]});
            }};
}

Step basicTools(float brightness, float contrast, float gamma, std::function<void(MP_Params&, int)> mask)
{
    return {"MP_calcPixelBasicTools", 4, 0, 100, 0, [=](MP_Params& p) {
                slider(p, 0, brightness);
                slider(p, 1, contrast);
                slider(p, 2, gamma);
                mask(p, 3);
            }};
}

Step centerLight(float middle, float edges, float px, float py)
{
    return {"MP_calcPixelCenterLight", 4, 0, 100, 0, [=](MP_Params& p) {
                slider(p, 0, middle);
                slider(p, 1, edges);
                slider(p, 2, 1.0f);
                position(p, 3, px, py);
            }};
}

// Uses blend method 6 rather than 0. Callers tie the opacity to their intensity slider, so at
// intensity 0 the step still runs but with opacity 0.
Step focus(float blur, float px, float py, float opacity)
{
    return {"MP_calcPixelFocus", 3, 6, opacity, 0, [=](MP_Params& p) {
                slider(p, 0, blur);
                slider(p, 1, 0.7f);
                position(p, 2, px, py);
            }};
}

// The first two sliders are fixed at 1 and 0, the values MP_calcPixelYeartime also gives this
// kernel. The styles move highlights and shadows away from 0.5 as their intensity rises.
Step lightShadow(float highlights, float shadows)
{
    return {"MP_calcPixelLightShadow", 4, 0, 100, 0, [=](MP_Params& p) {
                slider(p, 0, 1.0f);
                slider(p, 1, 0.0f);
                slider(p, 2, highlights);
                slider(p, 3, shadows);
            }};
}

Step sepia(std::initializer_list<float> ys, float r, float g, float b, float opacity = 100.0f)
{
    std::vector<float> y(ys);
    return {"MP_calcPixelSepia", 2, 0, opacity, 0, [=](MP_Params& p) {
                curve(p, 0, {y[0], y[1], y[2], y[3], y[4], y[5]});
                colour(p, 1, r, g, b);
            }};
}

Step sharpen(float strength)
{
    return {"MP_calcPixelSharpen", 2, 0, 100, 0, [=](MP_Params& p) {
                slider(p, 0, strength);
                flatMask(p, 1);
            }};
}

Step colourFilter(float hue, float intensity, float bleach)
{
    return {"MP_calcPixelColorFilter", 3, 0, 100, 0, [=](MP_Params& p) {
                slider(p, 0, hue);
                slider(p, 1, intensity);
                slider(p, 2, bleach);
            }};
}

// Low and high key share their first ten steps; they differ in the mask of
// the local-contrast steps and in the tone curve.
std::vector<Step> keySteps(const MP_Params* params, std::initializer_list<float> mask, float c1, float c2, float c3,
                           float c4)
{
    const float I = params->p[0][0], D = params->p[1][0], F = params->p[2][0], G = params->p[3][0];
    // L1 falls from 0.25 to 0.05 as G goes from 0 to 1, and L2 rises from 0.25 to 0.75 with D. L1
    // goes to the two flat-masked steps, L2 to the three that use the key mask.
    const float L1 = 0.25f - 0.2f * G, L2 = 0.25f + 0.5f * D;
    std::vector<float> m(mask);
    auto keyMask = [m](MP_Params& p, int block) { curve(p, block, {m[0], m[1], m[2], m[3], m[4], m[5]}); };
    const Step tone = gradation({0.0f, 0.2f + c1 * I, 0.4f + c2 * I, 0.6f + c3 * I, 0.8f + c4 * I, 1.0f});
    return {
        {"MP_calcPixelColorIntensity", 2, 0, 100, 0, [=](MP_Params& p) {
             slider(p, 0, 0.5f * F);
             flatMask(p, 1);
         }},
        localContrast(0.05f, L1, flatMask),
        localContrast(0.1f, L2, keyMask),
        tone,
        localContrast(0.2f, L2, keyMask),
        tone,
        localContrast(0.3f, L2, keyMask),
        tone,
        localContrast(0.1f, L1, flatMask),
        {"MP_calcPixelWeighedBW", 1, 0, 100, 0, [](MP_Params& p) { slider(p, 0, 0.0f); }},
    };
}

// Indian summer's pixel: greens and yellows move towards red, the more the
// darker they are.
void indianSummerPixel(const MP_StyleParamBlock& v, const unsigned short* src, unsigned short* dst)
{
    const float r = src[0] * MP_INV65535, g = src[1] * MP_INV65535, b = src[2] * MP_INV65535;
    const float V = std::fmax(r, std::fmax(g, b));
    // Pixels where blue is the largest channel, near-black ones and near-grey ones are copied
    // unchanged. This also protects the divisions below: V is at least 0.001, and since some pair
    // of channels differs by 0.05 or more, delta cannot be zero.
    if (b >= std::fmax(r, g) || V < 0.001f ||
        (std::fabs(r - g) < 0.05f && std::fabs(r - b) < 0.05f && std::fabs(g - b) < 0.05f))
    {
        dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
        return;
    }
    const float mn = std::fmin(r, std::fmin(g, b));
    const float delta = V - mn;
    float sat = delta / V;
    // Blue cannot be the maximum any more, so the red and green cases are enough. Only the red
    // case can go negative, when blue exceeds green. Example: (0.4, 0.5, 0.1) has V = 0.5 and
    // delta = 0.4, so sat is 0.8 and hue is 60 * (2 - 0.75) = 75.
    float hue = r == V ? 60.0f * (g - b) / delta : 60.0f * (2.0f + (b - r) / delta);
    if (hue < 0.0f)
        hue += 360.0f;
    float val = V;
    if (sat > 0.1f && hue >= 50.0f && hue < 130.0f)
    {
        // The weight grows from 0 at hue 50 to 1 at hue 75, so oranges next to the band are not
        // split by a hard edge; hue 60 gets 0.4.
        const float w = hue < 75.0f ? (hue - 50.0f) / 25.0f : 1.0f;
        // The shift is a share of the hue itself, scaled by the square root of the missing
        // brightness, so a pixel with V = 1 keeps its hue. For hue 75, V = 0.5 and v.I = 1 it is
        // 75 * 0.707, about 53, which leaves 22, an orange red. With v.I in 0..1 the hue stays
        // non-negative and the wraps below do nothing.
        hue = hue - v.I * hue * w * std::sqrt(1.0f - V);
        if (hue < 0.0f)
            hue += 360.0f;
        if (hue >= 360.0f)
            hue -= 360.0f;
        val = std::fmin(1.0f, std::fmax(0.0f, val + v.v));
        sat = sat + v.s;
        sat = sat > 1.0f ? 1.0f : (sat < 0.001f ? 0.001f : sat);
    }
    const float h = hue / 60.0f;
    const float fi = std::floor(h);
    const float f = h - fi;
    // Back from hue, saturation and value: within a sector of 60 degrees p is the lowest channel,
    // q the falling one and t the rising one. The example at hue 22, with sat 0.8 and val 0.5,
    // lies in sector 0 with f about 0.37, giving p = 0.1, t about 0.25 and the pixel (0.5, 0.25,
    // 0.1).
    const float p = (1.0f - sat) * val, q = (1.0f - f * sat) * val, t = (1.0f - (1.0f - f) * sat) * val;
    float out[3];
    switch (static_cast<int>(fi))
    {
    case 0: out[0] = val, out[1] = t, out[2] = p; break;
    case 1: out[0] = q, out[1] = val, out[2] = p; break;
    case 2: out[0] = p, out[1] = val, out[2] = t; break;
    case 3: out[0] = p, out[1] = q, out[2] = val; break;
    case 4: out[0] = t, out[1] = p, out[2] = val; break;
    default: out[0] = val, out[1] = p, out[2] = q; break;
    }
    for (int c = 0; c < 3; ++c)
        dst[c] = MP_FrameWriteBack(out[c]);
}

} // namespace

extern "C" {

void MP_TaskMap_calcPixelStyleIndianSummer(TaskFuncParams task)
{
    const MP_StyleParamBlock& v = blockOf(task);
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end,
                        [&](int, int, const unsigned short* c, unsigned short* d) { indianSummerPixel(v, c, d); });
}

// Final blend shared by finishStyle and MP_calcPixelYeartime. Only fx may be read here, because
// the latter passes a record that is not an MP_StyleParamBlock beyond that member.
void MP_Task_calcPixelStyle(TaskFuncParams task)
{
    MP_FxBlendRows(blockOf(task).fx, task.params, task.y_start, task.y_end);
}

int MP_calcPixelStyleIndianSummer(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                                  unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const float I = params->p[0][0], H = params->p[1][0], S = params->p[2][0], K = params->p[3][0],
                L = params->p[4][0];
    // Taken before the geometry is prepared, so the bloom and grain steps start from the
    // parameters as they arrived. The second copy, saved, puts the caller's record back before
    // finishStyle prepares the geometry again, so that it does not start from an already prepared
    // one.
    MP_Params record = *params;
    const MP_Params saved = *params;
    MP_FxSplitProgress(3);
    if (const int r = MP_calcPrepareGeometry(w, h, 6, params); r != MP_SUCCESS)
        return r;
    MP_StyleParamBlock& v = TaskParamsV;
    v = MP_StyleParamBlock{};
    v.fx.frame.geometryblock = 6;
    const bool blend = MP_FrameSetLayer(v.fx.frame, params, 5);
    // Sliders at or below 0.001 count as off, and their step is skipped altogether.
    const bool glow = L > 0.001f, grain = K > 0.001f;
    // The map writes straight into `out` only when nothing can fail after
    // it; a step that fails must leave `out` as it was.
    unsigned short* layer = nullptr;
    if (blend || glow || grain)
    {
        layer = static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(width, height, 6)));
        if (!layer)
            return MP_OUTOFMEMORY;
    }
    // Without a layer the pointer is null and free does nothing, so every exit after the
    // allocation can go through here.
    auto finish = [&](int result) {
        std::free(layer);
        return result;
    };
    v.fx.frame.width = w;
    v.fx.frame.height = h;
    v.fx.frame.source = in;
    v.fx.frame.destination = layer ? layer : out;
    v.I = I;
    // Sliders at 0.5 mean no change; the ends 0 and 1 shift saturation and value by -0.2 and +0.2.
    v.s = (S - 0.5f) * 0.4f;
    v.v = (H - 0.5f) * 0.4f;
    TaskFuncParams task{};
    task.params = params;
    task.variables = &v;
    // With a layer the map may still be cancelled, because the output is untouched. Without one it
    // writes the final picture and runs as the committed pass.
    if (const int r = MP_FrameMainPass(MP_TaskMap_calcPixelStyleIndianSummer, task, h, 0,
                                       layer ? MP_FramePass::Cancellable : MP_FramePass::Committed);
        r != MP_SUCCESS)
        return finish(r);
    _progressstart += _progressdelta;

    // A wanted glow or grain implies that the layer was allocated above, so the steps can work on
    // it in place. A skipped step still uses up its third of the progress.
    if (glow)
    {
        const Step step = imageBloom(0.05f, 0.75f * L, 0.348148f, {0, 0.6f, 1, 1, 0.6f, 0});
        if (const int r = runStep(step, width, height, layer, layer, record); r != MP_SUCCESS)
            return finish(r);
    }
    else
        _progressstart += _progressdelta;
    if (grain)
    {
        const Step step = addGrain(K, [](MP_Params& p, int block) { curve(p, block, {0.3f, 0.8f, 1, 1, 0.8f, 0.3f}); });
        if (const int r = runStep(step, width, height, layer, layer, record); r != MP_SUCCESS)
            return finish(r);
    }
    else
        _progressstart += _progressdelta;

    *params = saved;
    // The map has already written the output, so no blend follows. The geometry is prepared once
    // more because the restored parameters would otherwise leave here unprepared, unlike on the
    // path through finishStyle.
    if (!layer)
        return MP_calcPrepareGeometry(w, h, 6, params);
    return finish(finishStyle(width, height, in, out, layer, params, 5));
}

int MP_calcPixelStyleCross(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                           unsigned, MP_Params* params)
{
    const float R = params->p[0][0] - 0.5f, G = params->p[1][0] - 0.5f, B = params->p[2][0] - 0.5f;
    const float Hl = params->p[3][0], K = params->p[4][0], Vg = params->p[5][0];
    // Each channel gets its own offset less a quarter of the sum of the other two. Sliders 1, 0.5,
    // 0.5 give u = 0.5, -0.125, -0.125. Red's inner curve points become 0.2975, 0.4475, 0.5525 and
    // 0.7025, so its shadows rise and its highlights fall, while green and blue get slightly
    // steeper curves.
    const float u[3] = {R - (G + B) / 4.0f, G - (B + R) / 4.0f, B - (R + G) / 4.0f};
    return runStyle(width, height, in, out, params, 6,
                    {
                        {"MP_calcPixelColorGradation", 3, 0, 100, 0,
                         [=](MP_Params& p) {
                             for (int c = 0; c < 3; ++c)
                                 curve(p, c, {0.0f, 0.2f + 0.195f * u[c], 0.4f + 0.095f * u[c], 0.6f - 0.095f * u[c],
                                              0.8f - 0.195f * u[c], 1.0f});
                         }},
                        dynamicLuminance(Hl),
                        addGrain(K),
                        {"MP_calcPixelSoftBorderlight", 7, 0, 100, 0,
                         [=](MP_Params& p) {
                             slider(p, 0, 0.75f);
                             slider(p, 1, 0.05f);
                             // One slider drives blocks 2 to 5 alike.
                             for (int b = 2; b <= 5; ++b)
                                 slider(p, b, Vg);
                             flatMask(p, 6);
                         }},
                    });
}

int MP_calcPixelStyleLowKey(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                            unsigned, MP_Params* params)
{
    // This mask peaks at the second point, so the contrast steps act mainly on the shadows; the
    // one for high key peaks at the fifth and acts on the highlights.
    return runStyle(width, height, in, out, params, 4,
                    keySteps(params, {0, 1, 0.35f, 0.1f, 0.05f, 0}, -0.13f, -0.22f, -0.24f, -0.08f));
}

int MP_calcPixelStyleHighKey(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                             unsigned, MP_Params* params)
{
    std::vector<Step> steps = keySteps(params, {0, 0.1f, 0.25f, 0.65f, 1, 0}, 0.08f, 0.24f, 0.22f, 0.13f);
    const float bleach = params->p[4][0];
    // The tint is added after the ten shared steps, so it works on the result of the
    // black-and-white conversion. High key has this one slider more than low key, which moves its
    // blend block from 4 to 5.
    steps.push_back({"MP_calcPixelColorTint", 2, 0, 100, 0, [=](MP_Params& p) {
                         slider(p, 0, 0.5f * bleach);
                         flatMask(p, 1);
                     }});
    return runStyle(width, height, in, out, params, 5, steps);
}

int MP_calcPixelStyleInfrared(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                              unsigned, MP_Params* params)
{
    const float I = params->p[0][0], H = params->p[1][0], K = params->p[2][0];
    return runStyle(width, height, in, out, params, 3,
                    {
                        localContrast(0.1f, 0.25f - 0.25f * I, flatMask),
                        dynamicLuminance(H),
                        colourFilter(0.0f, 0.5f * I, 0.0f),
                        colourFilter(0.291f, 0.95f * I, 1.0f),
                        imageBloom(0.1f, 0.3f * I, 0.348148f, {0, 0.6f, 1, 1, 0.6f, 0}),
                        addGrain(K),
                    });
}

int MP_calcPixelStyleLithPrint(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                               unsigned, MP_Params* params)
{
    const float I = params->p[0][0], H = params->p[1][0], K = params->p[2][0];
    const float r = params->p[3][2], g = params->p[3][3], b = params->p[3][4];
    // With I = 1 the curve runs through 0.02, 0.28, 0.65 and 0.9, darkening shadows and lifting
    // highlights. The two contrast steps then move in opposite directions: the one at radius 0.1
    // drops to 0, the one at radius 1.0 rises to 0.75.
    return runStyle(width, height, in, out, params, 4,
                    {
                        gradation({0.0f, 0.2f - 0.18f * I, 0.4f - 0.12f * I, 0.6f + 0.05f * I, 0.8f + 0.1f * I, 1.0f}),
                        localContrast(0.1f, 0.25f - 0.25f * I, midMask),
                        localContrast(1.0f, 0.25f + 0.5f * I, midMask),
                        sepia({1, 1, 1, 1, 1, 1}, r, g, b),
                        imageBloom(0.15f, I, 0.353852f, {0, 0.04f, 0.1f, 0.6f, 0.8f, 1}),
                        dynamicLuminance(H),
                        addGrain(K),
                    });
}

int MP_calcPixelStyleDragan(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                            unsigned, MP_Params* params)
{
    const float I = params->p[0][0], H = params->p[1][0], D = params->p[2][0], F = params->p[3][0];
    const float L = 0.25f + 0.5f * I;
    // F is passed on inverted, so F = 1 gives the bleach step 0. The enhance step names its table
    // radius outright: 50 is 500 times its radius slider of 0.1, the relation localContrast uses.
    // The noise step sits between two sharpening steps of equal strength.
    return runStyle(width, height, in, out, params, 4,
                    {
                        {"MP_calcPixelBleachBypass", 3, 0, 100, 0,
                         [=](MP_Params& p) {
                             slider(p, 0, 0.3f * I);
                             slider(p, 1, 1.0f - F);
                             midMask(p, 2);
                         }},
                        localContrast(0.1f, 0.25f - 0.125f * I, flatMask),
                        {"MP_calcPixelEnhance", 4, 0, 100, 50.0f,
                         [=](MP_Params& p) {
                             slider(p, 0, 0.1f);
                             slider(p, 1, 0.1f * I + 0.5f * D);
                             slider(p, 2, I);
                             flatMask(p, 3);
                         }},
                        localContrast(0.3f, L, midMask),
                        localContrast(1.0f, L, midMask),
                        sharpen(I),
                        {"MP_calcPixelDeNoiseAverage", 2, 0, 100, 0,
                         [=](MP_Params& p) {
                             slider(p, 0, I);
                             flatMask(p, 1);
                         }},
                        sharpen(I),
                        dynamicLuminance(H),
                    });
}

int MP_calcPixelStyleLomo(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                          unsigned, MP_Params* params)
{
    const float I = params->p[0][0], H = params->p[1][0], K = params->p[2][0];
    const float px = params->p[3][0], py = params->p[3][1];
    // The light and the focus get the same position, so the bright area and the sharp area share a
    // centre. With I = 1 the three colour gammas become 0.65, 0.6 and 0.425; with I = 0 they are
    // all 0.5 and the tone curve is a straight line.
    return runStyle(width, height, in, out, params, 4,
                    {
                        centerLight(0.5f + 0.15f * I, 0.5f - 0.5f * I, px, py),
                        basicTools(0.5f - 0.05f * I, 0.5f + 0.25f * I, 0.5f, midMask),
                        focus(0.2f, px, py, 100.0f * I),
                        {"MP_calcPixelGammaColor", 3, 0, 100, 0,
                         [=](MP_Params& p) {
                             slider(p, 0, 0.5f + 0.15f * I);
                             slider(p, 1, 0.5f + 0.1f * I);
                             slider(p, 2, 0.5f - 0.075f * I);
                         }},
                        gradation({0.0f, 0.2f + 0.04f * I, 0.4f + 0.03f * I, 0.6f, 0.8f, 1.0f}),
                        dynamicLuminance(H),
                        addGrain(K),
                    });
}

int MP_calcPixelStyleOrton(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                           unsigned, MP_Params* params)
{
    const float I = params->p[0][0], H = params->p[1][0], K = params->p[2][0];
    // The smoothing sliders are fixed and its strength comes from the opacity alone, 100 * I. The
    // contrast step does not request a superquadric table, so it uses the one already in the
    // record.
    return runStyle(width, height, in, out, params, 3,
                    {
                        basicTools(0.5f, 0.5f, 0.5f + 0.1f * I, midMask),
                        {"MP_calcPixelImageSmooth", 3, 0, 100.0f * I, 0,
                         [](MP_Params& p) {
                             slider(p, 0, 0.2f);
                             slider(p, 1, 0.5f);
                             midMask(p, 2);
                         }},
                        localContrast(0.2f, 0.25f + 0.5f * I, midMask, false),
                        {"MP_calcPixelSoftRGBContrast", 3, 0, 100, 0,
                         [=](MP_Params& p) {
                             slider(p, 0, 0.5f);
                             slider(p, 1, I);
                             curve(p, 2, {0, 0.8f, 1, 0.9f, 0.5f, 0});
                         }},
                        dynamicLuminance(H),
                        addGrain(K),
                    });
}

int MP_calcPixelStyleHolga(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                           unsigned, MP_Params* params)
{
    const float I = params->p[0][0], H = params->p[1][0], K = params->p[2][0];
    const float px = params->p[3][0], py = params->p[3][1];
    // The colour shift, the focus and the centre light share one position. The first two keep
    // fixed sliders and fade in through their opacity, whereas the other steps change their slider
    // values. The shift has five value blocks, which puts its blend in block 5.
    return runStyle(width, height, in, out, params, 4,
                    {
                        {"MP_calcPixelChromaticMove", 5, 1, 100.0f * I, 0,
                         [=](MP_Params& p) {
                             slider(p, 0, 1.0f);
                             slider(p, 1, 1.0f);
                             slider(p, 2, 0.0f);
                             slider(p, 3, 0.0f);
                             position(p, 4, px, py);
                         }},
                        focus(0.16f, px, py, 100.0f * I),
                        lightShadow(0.5f - 0.3f * I, 0.5f + 0.25f * I),
                        centerLight(0.5f + 0.25f * I, 0.5f - 0.4f * I, px, py),
                        dynamicLuminance(H),
                        addGrain(K),
                    });
}

int MP_calcPixelStyleButtercream(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                                 unsigned, MP_Params* params)
{
    const float I = params->p[0][0], H = params->p[1][0], K = params->p[2][0];
    const float r = params->p[3][2], g = params->p[3][3], b = params->p[3][4];
    // The caller's colour goes to the mix step only. The sepia step has a fixed, mostly blue
    // colour and a curve that falls from 1 at black to 0.04 at the fourth point, so it acts mainly
    // on the shadows, at opacity 100 * I.
    return runStyle(width, height, in, out, params, 4,
                    {
                        lightShadow(0.5f - 0.25f * I, 0.5f + 0.25f * I),
                        {"MP_calcPixelColorMix", 2, 0, 100, 0,
                         [=](MP_Params& p) {
                             slider(p, 0, 0.8f * I);
                             colour(p, 1, r, g, b);
                         }},
                        sepia({1, 0.8f, 0.2f, 0.04f, 0.02f, 0}, 0.1f, 0.1f, 0.8f, 100.0f * I),
                        localContrast(0.1f, 0.25f - 0.25f * I, midMask, false),
                        basicTools(0.5f, 0.5f, 0.5f + 0.25f * I, flatMask),
                        dynamicLuminance(H),
                        addGrain(K),
                    });
}

} // extern "C"
