/*
 * Three point operations on 16-bit RGB pixels, each with a floating-point form and a reduced form
 * that stores 16-bit values itself. An entry point checks its arguments, turns sliders into a
 * small Vars record, prepares the geometry and starts a row pass. The basic tools and the bleach
 * bypass also fill MP_temp_table and MP_temp2_table first; the pixel code reads these shared
 * tables, so their passes must be complete before the rows start, and nothing in them may be
 * relied on from an earlier call. RedEye and Bleach are policy types for MP_CCStandardPass, while
 * the basic tools choose between their two tasks themselves.
 */
#include "MP_calccl_basictools.h"

#include "MP_calccl_frame.h"
#include "MP_math.h"
#include "MP_spline.h"
#include "MP_temptables.h"

#include <cmath>

namespace {

// Indices into params->p, behind the three slider blocks. The geometry index must be the same in
// the frame block and in the call that prepares the geometry.
constexpr int kMaskBlock = 3;
constexpr int kComboBlock = 4;
constexpr int kGeometryBlock = 5;

struct BasicVars
{
    MP_FrameBlock frame;
    float brightness; // -1..1
    float contrast;   // 0..2, 1 neutral
    float gamma;      // exponent of the gamma curve in MP_temp_table
};

// Brightness and contrast inside the mask m, then the gamma curve inside it.
inline void effect(const BasicVars& v, const MP_Params* params, const float* o, float* e)
{
    // The mask is looked up once, by the luminance of the unchanged pixel, so all three channels
    // get the same weight.
    const float m = MP_temp2_table[MP_TableIndex(MP_CCLuminance(params, o))];
    for (int c = 0; c < 3; ++c) {
        // The mask weighs the brightness, this blend and the final one. For o = 0.5, brightness
        // 0.2, contrast 1 and m = 0.5 the bracket gives 0.6 and t = 0.55; with a neutral gamma e
        // is 0.25 + 0.275 = 0.525. With m = 1 it would be 0.7, and with m = 0 the pixel keeps its
        // value.
        const float t = ((o[c] + v.brightness * m - 0.5f) * v.contrast + 0.5f) * m + o[c] * (1.0f - m);
        // Limits the index to the table; the negated test sends NaN to entry 0 as well.
        const int n = !(t >= 0.0f) ? 0 : (t > 1.0f ? 65535 : static_cast<int>(t * 65535.0f));
        e[c] = o[c] * (1.0f - m) + m * MP_temp_table[n];
    }
}

void fullTask(TaskFuncParams t)
{
    const BasicVars& v = *static_cast<const BasicVars*>(t.variables);
    const MP_Params* params = t.params;
    MP_CCFullRows<MP_CCRead::Plain>(v.frame, t.params, t.y_start, t.y_end,
                                    [&](size_t, const unsigned short*, const float* o, float* e) {
                                        effect(v, params, o, e);
                                    });
}

void reducedTask(TaskFuncParams t)
{
    const BasicVars& v = *static_cast<const BasicVars*>(t.variables);
    const MP_Params* params = t.params;
    // Calls the same effect as fullTask, so a change to the formula reaches both paths; only
    // reading and storing are done here.
    MP_CCReducedRows(v.frame, t.y_start, t.y_end, [&](size_t, const unsigned short* in, unsigned short* out) {
        const float o[3] = {MP_CCChannel<MP_CCRead::Plain>(in[0]), MP_CCChannel<MP_CCRead::Plain>(in[1]),
                            MP_CCChannel<MP_CCRead::Plain>(in[2])};
        float e[3];
        effect(v, params, o, e);
        for (int c = 0; c < 3; ++c)
            out[c] = MP_FrameWriteBack(e[c]);
    });
}

// ---------------------------------------------------------------------------
// Red eye

struct RedEyeVars
{
    MP_FrameBlock frame;
    float T; // threshold of red over the mean of green and blue
};

// Red only; the 0.001 guard applies on the scale of the values given.
inline float correctedRed(float T, const float* c)
{
    float h = (c[1] + c[2]) * 0.5f;
    // With green and blue at 0 the ratio below would divide by zero.
    if (!(h > 0.0f))
        h = 0.001f;
    const float u = c[0] / h;
    // Keeps the stored red exactly where it does not outweigh the others enough.
    if (!(u > T))
        return c[0];
    // The pull is complete once u lies 1.33 above T. With T = 2.5 and green and blue at 0.2, a red
    // of 0.6 gives u = 3, w = 0.375 and 0.375 + 0.075 = 0.45; a red of 0.8 gives u = 4, w = 1 and
    // becomes 0.2.
    const float w = MP_min(1.0f, (u - T) * 0.75f);
    return (1.0f - w) * c[0] + w * h;
}

struct RedEye
{
    using Vars = RedEyeVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    static void effect(const Vars& v, const MP_Params*, size_t, const unsigned short*, const float* o, float* e)
    {
        e[0] = correctedRed(v.T, o);
        e[1] = o[1];
        e[2] = o[2];
    }
    // Red is judged by a ratio, which is the same on the 0..65535 scale, so no conversion to 0..1
    // is needed. Green and blue are copied bit for bit.
    static void reduced(const Vars& v, const MP_Params*, size_t, const unsigned short* in, unsigned short* out)
    {
        const float c[3] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
        out[0] = MP_CCStoreScaled(correctedRed(v.T, c));
        out[1] = in[1];
        out[2] = in[2];
    }
};

// ---------------------------------------------------------------------------
// Bleach bypass: MP_temp_table holds the gain of the contrast curve over the
// luminance, MP_temp2_table the mask.

struct BleachVars
{
    MP_FrameBlock frame;
    float keep; // colour keep k
};

struct Bleach
{
    using Vars = BleachVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    // The contrasted colour c' keeps the hue; its grey is mixed in by 1 - k.
    // `top` is full scale (1, or 65535 on the stored scale).
    static void mix(const Vars& v, const MP_Params* params, int n, const float* o, float top, float* e)
    {
        // Gain and mask share the index n, taken from the luminance before the change.
        const float G = MP_temp_table[n];
        const float m = MP_temp2_table[n];
        float c[3];
        // One gain for all channels keeps their ratios; only a channel cut off at top shifts the
        // hue.
        for (int k = 0; k < 3; ++k)
            c[k] = MP_min(top, o[k] * G);
        // The grey comes from the contrasted colour, not from the input. At keep 1 q is 0 and the
        // colour stays, at keep 0 all three channels become the same grey.
        const float q = MP_CCLuminance(params, c) * (1.0f - v.keep);
        for (int k = 0; k < 3; ++k)
            e[k] = o[k] * (1.0f - m) + (c[k] * v.keep + q) * m;
    }
    static void effect(const Vars& v, const MP_Params* params, size_t, const unsigned short*, const float* o,
                       float* e)
    {
        mix(v, params, MP_TableIndex(MP_CCLuminance(params, o)), o, 1.0f, e);
    }
    static void reduced(const Vars& v, const MP_Params* params, size_t, const unsigned short* in,
                        unsigned short* out)
    {
        const float c[3] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
        const float L = MP_CCLuminance(params, c);
        float e[3];
        // On the stored scale the luminance is already the table index once it is truncated and
        // limited; top has to match that scale.
        mix(v, params, L >= 65535.0f ? 65535 : (L > 0.0f ? static_cast<int>(L) : 0), c, 65535.0f, e);
        for (int k = 0; k < 3; ++k)
            out[k] = MP_CCStoreScaled(e[k]);
    }
};

} // namespace

extern "C" {

int MP_calcPixelBasicTools(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    BasicVars v{};
    v.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, kGeometryBlock};
    v.brightness = (params->p[0][0] - 0.5f) * 2.0f;
    // Slider 0 gives contrast 0, which turns each fully masked channel into mid-grey before the
    // gamma curve.
    v.contrast = 2.0f * params->p[1][0];
    // Slider 0.5 gives x = 1 and a straight curve, 0.25 gives 1.4975 and the exponent 2.24, which
    // darkens, and 1 gives 0.005. For sliders in 0..1 the exponent stays above 0, so black stays
    // black.
    const float x = (1.0f - params->p[2][0]) * 1.99f + 0.005f;
    v.gamma = x >= 1.0f ? x * x : x;
    if (const int r = MP_calcPrepareGeometry(w, h, kGeometryBlock, params); r != MP_SUCCESS)
        return r;
    const float gamma = v.gamma;
    // Writes only the entries from first up to end, so separate ranges do not touch each other.
    auto curve = [gamma](int first, int end) {
        for (int i = first; i < end; ++i)
            MP_temp_table[i] = std::pow(static_cast<float>(i) / 65535.0f, gamma);
    };
    if (const int r = MP_CCTablePass(curve); r != MP_SUCCESS)
        return r;
    auto mask = [params](int first, int end) { MP_CCFillMaskCurve(MP_temp2_table, params, kMaskBlock, first, end); };
    if (const int r = MP_CCTablePass(mask); r != MP_SUCCESS)
        return r;
    const bool full = MP_CCChooseFull(v.frame, params, kComboBlock);
    return MP_CCRowPass(full ? &fullTask : &reducedTask, &v, params, h);
}

} // extern "C"

extern "C" {

int MP_calcPixelRedEyes(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                        unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    RedEyeVars v{};
    v.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, dest, 0, 1.0f, 2};
    // Slider 0 gives T = 5, slider 1 gives T = 0. At T = 0 a red below the mean is also pulled,
    // and so rises.
    v.T = (1.0f - params->p[0][0]) * 5.0f;
    if (const int r = MP_calcPrepareGeometry(v.frame.width, v.frame.height, 2, params); r != MP_SUCCESS)
        return r;
    return MP_CCStandardPass<RedEye>(v, params, 1);
}

int MP_calcPixelBleachBypass(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    BleachVars v{};
    v.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, dest, 0, 1.0f, 4};
    v.keep = 1.0f - params->p[1][0];
    const float s = params->p[0][0];
    // Strength 0 puts the inner knots on the diagonal. At 0.25 y1 is 0.2^1.25 = 0.134 and y2 is
    // 0.318, mirrored to 0.682 and 0.866 in the upper half.
    const float y1 = MP_pow(0.2f, 1.0f + s);
    const float y2 = MP_pow(0.4f, 1.0f + s);
    if (const int r = MP_calcPrepareGeometry(v.frame.width, v.frame.height, 4, params); r != MP_SUCCESS)
        return r;
    auto fill = [params, y1, y2](int first, int end) {
        // The loop below divides these entries in place, so the spline must be written first and
        // each entry divided just once. At luminance 0.2 the curve value 0.134 becomes a gain of
        // 0.67.
        MP_cubicSplineTable(first, end, MP_temp_table, -0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f, 0.0f, y1, y2,
                            1.0f - y2, 1.0f - y1, 1.0f);
        // The curve as a gain of the luminance; entry 0 over one step.
        for (int i = first; i < end; ++i)
            MP_temp_table[i] /= static_cast<float>(i == 0 ? 1 : i) * MP_INV65535;
        MP_CCFillMaskCurve(MP_temp2_table, params, 2, first, end);
    };
    if (const int r = MP_CCTablePass(fill); r != MP_SUCCESS)
        return r;
    return MP_CCStandardPass<Bleach>(v, params, 3);
}

} // extern "C"
