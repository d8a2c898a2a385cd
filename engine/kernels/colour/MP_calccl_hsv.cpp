/*
 * Recolours 16-bit RGB images in four ways: a masked HSV offset, the same offset limited to
 * colours near a reference, a pastel look and a stepwise reduction of chroma. The entry points
 * check the arguments and turn the sliders into a Vars record. Where a mask or tone curve is
 * needed, they fill the shared MP_temp tables before the pass that reads them. Three of them
 * prepare the geometry and hand MP_CCStandardPass a kernel type that computes one pixel. The
 * pastel kernel instead works in a private buffer and merges it into the destination last.
 */
#include "MP_calccl_hsv.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calccl_colour.h"
#include "MP_calccl_frame.h"
#include "MP_calccl_hue.h"
#include "MP_calccl_softlayer.h"
#include "MP_calccl_weighed.h"
#include "MP_math.h"

#include <cstdlib>
#include <memory>

namespace {

// A hue brought into [0, 360) by one turn either way.
inline float wrapOnce(float h)
{
    // One turn is enough because the callers add at most 180 degrees to a converted hue, for
    // sliders in 0..1: 350 + 20 = 370 gives 10, and 10 - 20 = -10 gives 350.
    if (h < 0.0f)
        return h + 360.0f;
    return h >= 360.0f ? h - 360.0f : h;
}

// Stores the clamped effect colour of K's full effect.
template <class K>
inline void reducedFromEffect(const typename K::Vars& v, const MP_Params* params, size_t i, const unsigned short* in,
                              unsigned short* out)
{
    // The stored 0..65535 values are brought to 0..1 first. Going through K::effect keeps a
    // kernel's formula in one place, so a change there reaches both ways of computing a pixel.
    const float o[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
    float e[3];
    K::effect(v, params, i, in, o, e);
    for (int c = 0; c < 3; ++c)
        out[c] = MP_CCStoreClamped(e[c]);
}

// ---------------------------------------------------------------------------
// Hue, saturation and value

struct HSLVars
{
    MP_FrameBlock frame;
    // The turn in degrees, -180..180, and the offsets of saturation and value, -1..1; 0 is neutral
    // for the three of them.
    float dh, ds, dv;
};

struct HSL
{
    using Vars = HSLVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    static void effect(const Vars& v, const MP_Params* params, size_t, const unsigned short*, const float* o,
                       float* e)
    {
        MP_CCHSV hsv = MP_CCRGBtoHSV(o[0], o[1], o[2]);
        // The offset is added, not multiplied, so it moves pale and strong colours by the same
        // amount. The upper limit keeps V (1 - s), the smallest channel of the way back, from
        // going negative.
        hsv.s = MP_clamp(hsv.s + v.ds, 0.001f, 1.0f);
        hsv.h = wrapOnce(hsv.h + v.dh);
        hsv.v = MP_clamp(hsv.v + v.dv, 0.0f, 1.0f);
        float f[3];
        MP_CCHSVtoRGB(hsv, f);
        // The mask is looked up by the luminance of the source pixel, not of the adjusted one, so
        // moving the three sliders does not shift the area that the mask selects.
        const float m = MP_temp2_table[MP_TableIndex(MP_CCLuminance(params, o))];
        // A mask value of 0 leaves the source colour, 1 takes the adjusted one, and values between
        // them mix the two linearly.
        for (int c = 0; c < 3; ++c)
            e[c] = (1.0f - m) * o[c] + m * f[c];
    }
    static void reduced(const Vars& v, const MP_Params* params, size_t i, const unsigned short* in,
                        unsigned short* out)
    {
        reducedFromEffect<HSL>(v, params, i, in, out);
    }
};

// ---------------------------------------------------------------------------
// Adjustment around a colour

struct AdjustVars
{
    MP_FrameBlock frame;
    float dh, ds, dv;
    float e;          // tolerance 0.55 (soft) .. 0.95 (sharp)
    MP_CCHSV ref;
};

struct AdjustHSL
{
    using Vars = AdjustVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    // J, the nearness to the reference colour, alone decides how far the
    // pixel moves.
    static void effect(const Vars& v, const MP_Params*, size_t, const unsigned short*, const float* o, float* e)
    {
        MP_CCHSV hsv = MP_CCRGBtoHSV(o[0], o[1], o[2]);
        // Hues lie on a circle, so the shorter way round counts: for a reference at 350 and a
        // pixel at 10 the plain difference is 340, but d is 20.
        const float a = MP_fabs(v.ref.h - hsv.h);
        const float d = MP_min(a, 360.0f - a);
        // Zero once d / 360 reaches 1 - e: at tolerance 0.55 hues up to 162 degrees away still
        // take part, at 0.95 just those within 18.
        const float h = MP_max(0.0f, 1.0f - d / 360.0f - v.e);
        // Dividing by 1 - e brings the hue term back to 0..1: with e = 0.75 and d = 45 it is (1 -
        // 0.125 - 0.75) / 0.25 = 0.5. The differences in value and saturation then lower it
        // further. The test on e keeps the division away from zero.
        const float J = v.e < 1.0f ? (1.0f - MP_fabs(v.ref.v - hsv.v)) * (1.0f - MP_fabs(v.ref.s - hsv.s)) * h /
                                         (1.0f - v.e)
                                   : 0.0f;
        const float s = hsv.s;
        // The value moves by at most a quarter of the scale, even at the reference colour itself,
        // where J is 1.
        hsv.v = MP_clamp(hsv.v + 0.25f * v.dv * J, 0.0f, 1.0f);
        // The change is proportional to the saturation the pixel already has, so near-greys stay
        // near grey. With J = 1, ds = 1 triples the saturation and ds = -0.5 takes it down to the
        // floor.
        hsv.s = MP_clamp(s + 2.0f * v.ds * J * s, 0.001f, 1.0f);
        hsv.h = wrapOnce(hsv.h + v.dh * J);
        MP_CCHSVtoRGB(hsv, e);
    }
    static void reduced(const Vars& v, const MP_Params* params, size_t i, const unsigned short* in,
                        unsigned short* out)
    {
        reducedFromEffect<AdjustHSL>(v, params, i, in, out);
    }
};

// ---------------------------------------------------------------------------
// Pastel colours: the stage that lightens and desaturates.

struct PastelVars
{
    MP_FrameBlock frame;
    // Strength of the look, 0..1; 0 makes the power and the total saturation factor in the task 1.
    float s;
};

void pastelStageTask(TaskFuncParams t)
{
    // The row pass hands the record over as an untyped pointer, so the type here must match the
    // one MP_calcPixelPastell passes in.
    const PastelVars& v = *static_cast<const PastelVars*>(t.variables);
    // A power below 1 lifts values between 0 and 1 and leaves both ends in place: at strength 0.75
    // the power is 0.325, and a value of 0.25 becomes about 0.64.
    const float power = 1.0f - 0.9f * v.s;
    const float keep = 1.0f - 0.95f * v.s;
    const float share = 0.95f * v.s * 0.25f;
    MP_CCReducedRows(v.frame, t.y_start, t.y_end, [&](size_t, const unsigned short* in, unsigned short* out) {
        MP_CCHSV hsv = MP_CCRGBtoHSV(in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535);
        hsv.v = MP_clamp(MP_pow(hsv.v, power), 0.0f, 1.0f);
        // The two terms add up to a factor of 1 - 0.7125 s on the saturation, about 0.47 at
        // strength 0.75.
        hsv.s = MP_clamp(hsv.s * keep + share * hsv.s, 0.001f, 1.0f);
        float c[3];
        MP_CCHSVtoRGB(hsv, c);
        for (int k = 0; k < 3; ++k)
            out[k] = MP_CCStoreClamped(c[k]);
    });
}

// ---------------------------------------------------------------------------
// Chroma balance: MP_temp_table the tone curve, MP_temp2_table the mask.

struct ChromaVars
{
    MP_FrameBlock frame;
    float k; // step strength
    int n;   // steps
};

struct BalanceChroma
{
    using Vars = ChromaVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    static void effect(const Vars& v, const MP_Params* params, size_t, const unsigned short*, const float* o,
                       float* e)
    {
        const float L0 = MP_CCLuminance(params, o);
        // The steps act less on pixels darker than luminance 1/15.
        const float w = MP_min(1.0f, 15.0f * L0);
        // The steps work on a copy, because the source colour is needed again for the final mix
        // with the mask.
        float c[3] = {o[0], o[1], o[2]};
        for (int step = 0; step < v.n; ++step) {
            // The 0.001 keeps the squared length of q above zero, so the division below also works
            // for black.
            const float q[3] = {c[0] * c[0] + 0.001f, c[1] * c[1] + 0.001f, c[2] * c[2] + 0.001f};
            // Taken anew in each step, so a step restores the luminance it started from, not that
            // of the source.
            const float L = MP_CCLuminance(params, c);
            // A move of length k sqrt(1 - L) along q: the strongest channels
            // lose most.
            const float size = v.k * MP_sqrt(MP_max(0.0f, 1.0f - L) / (q[0] * q[0] + q[1] * q[1] + q[2] * q[2]));
            // With k = 0.1 and L = 0.64 the move has length 0.06: (1, 0.5, 0) loses about 0.058 in
            // red and 0.015 in green. The floor of 0.001 holds blue up and keeps the luminance
            // that the gain divides by above zero.
            float moved[3];
            for (int k = 0; k < 3; ++k)
                moved[k] = MP_max(0.001f, c[k] - size * q[k]);
            // Back to the luminance L.
            const float gain = w * L / MP_CCLuminance(params, moved);
            // The gain already contains w, so this mixes the old colour and the rescaled one with
            // weights 1 - w and w. The cut at 1 can cost a little luminance.
            for (int k = 0; k < 3; ++k)
                c[k] = MP_min(1.0f, c[k] * (1.0f - w) + moved[k] * gain);
        }
        // The tone curve changes the ratios of the channels, their sum stays.
        float t[3];
        for (int k = 0; k < 3; ++k)
            t[k] = MP_temp_table[MP_TableIndex(c[k])];
        const float T = t[0] + t[1] + t[2];
        // M scales the curve's output back to the old channel sum. If the curve gives three zeros
        // there is nothing to scale, and 1 avoids a division by zero.
        const float M = T > 0.0f ? (c[0] + c[1] + c[2]) / T : 1.0f;
        const float m = MP_temp2_table[MP_TableIndex(L0)];
        for (int k = 0; k < 3; ++k)
            e[k] = (1.0f - m) * o[k] + m * MP_min(1.0f, M * t[k]);
    }
    static void reduced(const Vars& v, const MP_Params* params, size_t i, const unsigned short* in,
                        unsigned short* out)
    {
        reducedFromEffect<BalanceChroma>(v, params, i, in, out);
    }
};

template <class K>
int runPrepared(typename K::Vars& v, MP_Params* params, int combo, int progressEvery = 8)
{
    // The geometry has to be ready before the pass starts; its error code ends the call before a
    // pixel is computed.
    if (const int r = MP_calcPrepareGeometry(v.frame.width, v.frame.height, v.frame.geometryblock, params);
        r != MP_SUCCESS)
        return r;
    return MP_CCStandardPass<K>(v, params, combo, progressEvery);
}

} // namespace

extern "C" {

int MP_calcPixelHSL(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                    unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    HSLVars v{};
    v.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, dest, 0, 1.0f, 5};
    v.dh = 360.0f * (params->p[0][0] - 0.5f);
    v.ds = 2.0f * params->p[1][0] - 1.0f;
    v.dv = 2.0f * params->p[2][0] - 1.0f;
    // Fills entries first to end - 1 from the mask control p[3]. HSL::effect reads this table, so
    // the fill must finish before the pass starts.
    auto mask = [params](int first, int end) { MP_CCFillMaskCurve(MP_temp2_table, params, 3, first, end); };
    if (const int r = MP_CCTablePass(mask); r != MP_SUCCESS)
        return r;
    return runPrepared<HSL>(v, params, 4);
}

int MP_calcPixelAdjustHSL(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                          unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    AdjustVars v{};
    v.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, dest, 0, 1.0f, 6};
    v.dh = 360.0f * (params->p[0][0] - 0.5f);
    v.ds = 2.0f * params->p[1][0] - 1.0f;
    v.dv = 2.0f * params->p[2][0] - 1.0f;
    // The power 0.1 rises steeply near 0, so much of the slider's way lies at the sharp end: 0
    // gives 0.55, 0.5 already about 0.92, and 1 gives 0.95.
    v.e = MP_pow(params->p[3][0], 0.1f) * 0.4f + 0.55f;
    v.ref = MP_CCRGBtoHSV(params->p[4][2], params->p[4][3], params->p[4][4]);
    return runPrepared<AdjustHSL>(v, params, 5);
}

int MP_calcPixelPastell(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                        unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // Six bytes a pixel, three 16-bit channels. The deleter is std::free, to go with MP_malloc,
    // and it runs on the early returns too.
    std::unique_ptr<unsigned short[], decltype(&std::free)> effect(
        static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(width, height, 6))), &std::free);
    if (!effect) {
        C_AddMessage(_category, _progressstart + _progressdelta);
        return MP_OUTOFMEMORY;
    }
    const float s = params->p[0][0];
    const float d = params->p[1][0];
    const float z = params->p[2][0];

    // The stage writes to the private image, not to dest. Source and destination may be one
    // buffer, and the merge at the end still needs the source unchanged.
    PastelVars v{MP_FrameBlock{w, h, source, effect.get(), 0, 1.0f, 4}, s};
    if (const int r = MP_CCRowPass(&pastelStageTask, &v, params, h, 0, MP_FramePass::Cancellable); r != MP_SUCCESS)
        return r;
    C_AddMessage(_category, _progressstart + 0.4f * _progressdelta);

    MP_Params soft = MP_CCStepRecord(params, 3, 0);
    // Squaring gives fine control at the low end: the slider at 0 gives 0.05, at 0.5 about 0.29,
    // at 1 the full 1.
    soft.p[0][0] = 0.95f * z * z + 0.05f;
    // Falls from 0.5 as strength and depth grow: strength 0.75 and depth 0.5 give 0.35, both at 1
    // give 0.125. At strength 0 it stays 0.5 whatever the depth.
    soft.p[1][0] = 0.5f - 0.25f * s * (1.4f * d + 0.1f);
    // Six points from 0 to 1, each of height 1, for the curve control p[2] of the step.
    const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    MP_CCSetCurve(soft, 2, flat);
    // A failed step leaves no defined picture to merge: its code is the
    // kernel's, the destination untouched.
    if (const int r = MP_calcPixelSoftContrast(width, height, source, effect.get(), srcBpp, dstBpp, &soft);
        r != MP_SUCCESS)
        return r;
    C_AddMessage(_category, _progressstart + 0.9f * _progressdelta);

    const int r = MP_CCMergeEffect(w, h, source, effect.get(), dest, params, 3, 4);
    if (r == MP_SUCCESS)
        C_AddMessage(_category, _progressstart + _progressdelta);
    return r;
}

int MP_calcPixelBalanceChroma(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    // The kernel holds room for a 16-bit plane, which its tasks do not use.
    if (!MP_UpdateBuffer(MP_ArrayBytes(width, height, 2)))
        return MP_OUTOFMEMORY;
    ChromaVars v{};
    v.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, dest, 0, 1.0f, 4};
    v.k = 0.1f * params->p[0][0];
    // The 0.1 keeps a product that lands just under a whole number from losing a step. A slider at
    // 0.5 gives 9.6, cut to 9, so 10 steps; the limits hold the count to 1..20.
    v.n = MP_FrameTruncControl(19.0f * params->p[1][0] + 0.1f, 0, 19) + 1;
    if (const int r = MP_calcPrepareGeometry(v.frame.width, v.frame.height, 4, params); r != MP_SUCCESS)
        return r;
    // The curve's power grows with the strength and the number of steps:
    // 1.25 at strength 0, 2.75 at full strength with 20 steps.
    const float P = (v.k * 1.5f * static_cast<float>(v.n) / 20.0f + 0.5f - 0.375f) * 10.0f;
    // Depends on P alone, so it is computed once and shared by the ranges that the table pass
    // fills.
    const float normaliser = MP_calcLogCurveNormaliser(P);
    auto fill = [params, P, normaliser](int first, int end) {
        MP_calcLogCurveTable(MP_temp_table, P, normaliser, first, end);
        MP_CCFillMaskCurve(MP_temp2_table, params, 2, first, end);
    };
    if (const int r = MP_CCTablePass(fill); r != MP_SUCCESS)
        return r;
    return MP_CCStandardPass<BalanceChroma>(v, params, 3, 1);
}

} // extern "C"
