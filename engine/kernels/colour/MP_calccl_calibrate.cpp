/*
 * Builds six-knot tone curves from sliders and runs them through the gradation kernels into a
 * private effect image. The tone calibration bends the curves around a picked level per channel;
 * the white correction places its knots by the median luminance and runs up to four steps, each on
 * the result of the one before. Every step takes its curves from a parameter record of its own,
 * filled by setCurve. The source must stay untouched until MP_CCMergeEffect has combined it with
 * the effect image, and only that last call is given the destination, so earlier failures leave it
 * unchanged.
 */
#include "MP_calccl_calibrate.h"

#include "MP_alloc.h"
#include "MP_calccl_frame.h"
#include "MP_calccl_gradation.h"
#include "MP_calccl_weighed.h"
#include "MP_math.h"
#include "MP_spline.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// One entry for each 16-bit level.
constexpr int kTableEntries = 65536;

template <class T>
std::unique_ptr<T[], decltype(&std::free)> allocate(size_t bytes)
{
    // Takes bytes, not elements. The result is null if MP_malloc returns null, so callers test it
    // before use.
    return {static_cast<T*>(MP_malloc(bytes)), &std::free};
}

using Curve = float[12];

// Knots x0..x5 with y0 = 0 and y5 = 1 at the ends, the inner y given.
void knotsToCurve(const float* x, const float* y, Curve& curve)
{
    // Knot k lies at curve[2k] and curve[2k + 1]. drawCurves depends on this order when it passes
    // the even entries as x and the odd ones as y.
    for (int k = 0; k < 6; ++k) {
        curve[2 * k] = x[k];
        curve[2 * k + 1] = y[k];
    }
}

// The tone curve around level a for slider value v: a positive slider pulls
// the knots towards 1, a negative one towards 0, those next to the level
// most; a level near black brightens weakly and darkens strongly.
void levelCurve(float a, float v, float smoothing, Curve& curve)
{
    // The level itself is no knot; it lies between the third and the fourth. For a = 0.4 the knots
    // are 0, 0.216, 0.36, 0.46, 0.676 and 1. At a = 0 or a = 1 several would coincide, so the
    // caller keeps a within 0.01..0.99.
    const float x[6] = {0.0f, 0.54f * a, 0.9f * a, a + 0.1f * (1.0f - a), a + 0.46f * (1.0f - a), 1.0f};
    const float e = v * 2.0f - 1.0f;
    float C = e > 0.0f ? a : 1.0f - a;
    if (a == 0.5f)
        C = 1.0f;
    // Smoothing 0 moves the outer knots with a weight of 0.05, smoothing 1 with 0.25, against 0.5
    // for the two next to the level.
    const float outer = (smoothing * 0.4f + 0.1f) * 0.5f;
    float y[6] = {0.0f, x[1], x[2], x[3], x[4], 1.0f};
    for (int k = 1; k <= 4; ++k) {
        const float w = k == 1 || k == 4 ? outer : 0.5f;
        // With a = 0.4 and v = 0.75, e is 0.5 and C is 0.4, so the knot at 0.36 rises by 0.5 x 0.5
        // x 0.4 x 0.64 = 0.064 to 0.424. With v = 0.25, C is 0.6 and the same knot falls to 0.36 x
        // 0.85 = 0.306. At v = 0.5 neither branch runs and the curve stays on the diagonal.
        if (e > 0.0f)
            y[k] = x[k] + w * e * C * (1.0f - x[k]);
        else if (e < 0.0f)
            y[k] = x[k] * (1.0f - w * MP_fabs(e) * C);
    }
    knotsToCurve(x, y, curve);
}

void setCurve(MP_Params& record, int block, const Curve& curve)
{
    // Copies all 12 floats, so the block must have room for at least that many.
    std::memcpy(record.p[block], curve, sizeof(Curve));
}

// Draws each curve as a five-pixel cross-shaped stroke in its own channel
// (the luminance curve in all three), from half brightness at the left to
// full brightness at the right, 0 at the bottom row and 1 at the top. The
// strokes reach one pixel beyond their centre, which they keep inside the
// picture; a picture below 3 x 3 pixels has no room and gets none.
void drawCurves(unsigned short* picture, int w, int h, const Curve* curves, float* tables)
{
    if (w < 3 || h < 3)
        return;
    for (int k = 0; k < 4; ++k) {
        // Each curve gets its own 65536 entries, so the scratch memory must hold four such tables.
        const Curve& c = curves[k];
        MP_cubicSplineTable(0, kTableEntries, tables + k * kTableEntries, c[0], c[2], c[4], c[6], c[8], c[10], c[1],
                            c[3], c[5], c[7], c[9], c[11]);
    }
    auto put = [&](int x, int y, int channel, unsigned short q) {
        unsigned short* p = picture + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
        if (channel < 3)
            p[channel] = q;
        else
            p[0] = p[1] = p[2] = q;
    };
    for (int i = 0; i < kTableEntries; ++i) {
        const float fi = static_cast<float>(i) / 65536.0f;
        int x = static_cast<int>(static_cast<float>(w) * fi);
        // The stroke also writes x - 1 and x + 1, so its centre has to stay in 1..w - 2; the same
        // holds for y further down.
        x = x <= 0 ? 1 : (x >= w - 1 ? w - 2 : x);
        const unsigned short q = MP_FrameWriteBack(fi * 0.5f + 0.5f);
        // The luminance curve comes last and therefore covers the channel curves where they cross.
        for (int k = 0; k < 4; ++k) {
            const float value = tables[k * kTableEntries + i];
            // Rows count downwards: with h = 1000 a value of 0.5 gives 999 - 500 = 499. A value of
            // 1 gives -1, which the next line moves to row 1.
            int y = (h - 1) - MP_FrameTruncControl(static_cast<float>(h) * value, -(1 << 30), 1 << 30);
            y = y <= 0 ? 1 : (y >= h - 1 ? h - 2 : y);
            put(x, y, k, q);
            put(x, y - 1, k, q);
            put(x - 1, y, k, q);
            put(x + 1, y, k, q);
            put(x, y + 1, k, q);
        }
    }
}

// The median luminance of every third pixel of every third row as e in
// -1..1 (0 at mid-grey).
float medianLevel(const unsigned short* source, int w, int h, const MP_Params* params)
{
    constexpr int kCounters = 16384;
    unsigned counts[kCounters] = {};
    // Whole-number weights on a scale of 16383. If they add up to 1, white gives 16383 x 65535 >>
    // 16 = 16382, the second highest counter.
    const long long wr = static_cast<long long>(params->lumr * 16383.0f);
    const long long wg = static_cast<long long>(params->lumg * 16383.0f);
    const long long wb = static_cast<long long>(params->lumb * 16383.0f);
    long long n = 0;
    for (int y = 0; y < h; y += 3)
        for (int x = 0; x < w; x += 3) {
            const unsigned short* p = source + (static_cast<size_t>(y) * static_cast<size_t>(w) + x) * 3;
            const long long k = (wr * p[0] + wg * p[1] + wb * p[2]) >> 16;
            // Weights that add up to more than 1 or are negative could leave the counter range,
            // hence the limits.
            ++counts[k < 0 ? 0 : (k >= kCounters ? kCounters - 1 : k)];
            ++n;
        }
    const long long d = n / 2;
    unsigned long long sum = 0;
    for (int j = 0; j < kCounters; ++j) {
        sum += counts[j];
        // The first counter at which half of the samples are reached is the median. Counter 12288
        // gives (0.75 - 0.5) x 2 = 0.5.
        if (static_cast<long long>(sum) >= d)
            return (static_cast<float>(j) / 16384.0f - 0.5f) * 2.0f;
    }
    return 0.0f;
}

} // namespace

extern "C" {

int MP_calcPixelToneCalibrate(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    float level[3];
    // Keeps the picked colour off 0 and 1, where the knots of levelCurve would fall together.
    for (int c = 0; c < 3; ++c)
        level[c] = MP_clamp(params->p[6][2 + c], 0.01f, 0.99f);
    // Three 16-bit channels make 6 bytes per pixel.
    auto effect = allocate<unsigned short>(MP_ArrayBytes(width, height, 6));
    auto tables = allocate<float>(4 * kTableEntries * sizeof(float));
    // If just one of the two allocations worked, its owner releases it on return.
    if (!effect || !tables) {
        C_AddMessage(_category, _progressstart + _progressdelta);
        return MP_OUTOFMEMORY;
    }
    const float smoothing = params->p[4][0];
    Curve curves[4];
    MP_Params step = MP_CCStepRecord(params, 3, 0);
    // The record needs all three channel curves before the gradation call below.
    for (int c = 0; c < 3; ++c) {
        levelCurve(level[c], params->p[c][0], smoothing, curves[c]);
        setCurve(step, c, curves[c]);
    }
    if (const int r = MP_calcPixelColorGradation(width, height, source, effect.get(), srcBpp, dstBpp, &step);
        r != MP_SUCCESS)
        return r;
    // The luminance curve is centred on the mean of the three levels, which stays within
    // 0.01..0.99 as they do.
    levelCurve((level[0] + level[1] + level[2]) / 3.0f, params->p[3][0], smoothing, curves[3]);
    step = MP_CCStepRecord(params, 1, 0);
    setCurve(step, 0, curves[3]);
    // Reads and writes the effect image in place, so the luminance curve acts on top of the
    // channel curves.
    if (const int r = MP_calcPixelGradationLagrange(width, height, effect.get(), effect.get(), dstBpp, dstBpp, &step);
        r != MP_SUCCESS)
        return r;
    // Comes after both gradations, which would otherwise recolour the strokes, and before the
    // merge, which treats them as part of the effect.
    if (params->p[5][0] >= 0.5f)
        drawCurves(effect.get(), w, h, curves, tables.get());
    C_AddMessage(_category, _progressstart + 0.9f * _progressdelta);
    const int r = MP_CCMergeEffect(w, h, source, effect.get(), dest, params, 7, 8);
    if (r == MP_SUCCESS)
        C_AddMessage(_category, _progressstart + _progressdelta);
    return r;
}

int MP_calcPixelBWcorrection(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    auto effect = allocate<unsigned short>(MP_ArrayBytes(width, height, 6));
    if (!effect) {
        C_AddMessage(_category, _progressstart + _progressdelta);
        return MP_OUTOFMEMORY;
    }
    // A bright picture moves the light knots up and the dark knots down.
    const float e = medianLevel(source, w, h, params);
    // For e = 0.5 the inner light knots are 0.225, 0.56, 0.695 and 0.82, the dark ones 0.18,
    // 0.305, 0.44 and 0.775. Both sets stay in rising order for every e in -1..1.
    const float light[6] = {0.0f, 0.2f + 0.05f * e, 0.5f + 0.12f * e, 0.65f + 0.09f * e, 0.8f + 0.04f * e, 1.0f};
    const float dark[6] = {0.0f, 0.2f - 0.04f * e, 0.35f - 0.09f * e, 0.5f - 0.12f * e, 0.8f - 0.05f * e, 1.0f};
    // The zeros at both ends keep black and white fixed. The light tones move most at the knot
    // near 0.8, the dark tones at the one near 0.2, there by at most 0.15 x 1.1 = 0.165.
    static constexpr float kLightLift[6] = {0.0f, 0.02f, 0.05f, 0.1f, 0.15f, 0.0f};
    static constexpr float kDarkLift[6] = {0.0f, 0.15f, 0.1f, 0.05f, 0.02f, 0.0f};

    // Amounts -1.1..1.1, 0 at the default: a slider below 0.5 is positive.
    auto tint = [params](int block) { return 1.1f * ((1.0f - params->p[block][0]) * 2.0f - 1.0f); };
    // Runs opposite to tint: a slider above 0.5 is positive here and raises the curve.
    auto lift = [params](int block) { return (params->p[block][0] * 2.0f - 1.0f) * 1.1f; };
    const float cw = tint(1), mw = tint(2), yw = tint(3);
    const float cb = tint(5), mb = tint(6), yb = tint(7);
    const float W = lift(0), S = lift(4);

    auto curveOn = [](const float* knots, const float* raise, float t, Curve& curve) {
        float y[6];
        for (int k = 0; k < 6; ++k)
            y[k] = knots[k] + raise[k] * t;
        knotsToCurve(knots, y, curve);
    };
    // Until a step has run, the effect image holds no picture and must not be read.
    bool stepRan = false;
    // Each step reads the effect image once an earlier step has written it.
    auto runTint = [&](const float* knots, const float* raise, const float (&t)[3]) {
        MP_Params step = MP_CCStepRecord(params, 3, 0);
        for (int c = 0; c < 3; ++c) {
            Curve curve;
            curveOn(knots, raise, t[c], curve);
            setCurve(step, c, curve);
        }
        const int r = MP_calcPixelColorGradation(width, height, stepRan ? effect.get() : source, effect.get(),
                                                 dstBpp, dstBpp, &step);
        stepRan = true;
        return r;
    };
    auto runLevel = [&](const float* knots, const float* raise, float t) {
        MP_Params step = MP_CCStepRecord(params, 1, 0);
        Curve curve;
        curveOn(knots, raise, t, curve);
        setCurve(step, 0, curve);
        const int r = MP_calcPixelGradationLagrange(width, height, stepRan ? effect.get() : source, effect.get(),
                                                    dstBpp, dstBpp, &step);
        // Set even if the kernel failed, which does no harm because the callers return at once on
        // an error.
        stepRan = true;
        return r;
    };
    // A slider at its default gives an amount of 0 or a rounding error close to it, and its step
    // is left out.
    auto active = [](float a) { return MP_fabs(a) > 0.001f; };
    // The complementary pairs: red from magenta and yellow, green from cyan
    // and yellow, blue from cyan and magenta.
    int r = MP_SUCCESS;
    // The list is in the order red, green, blue. With only cyan moved, to 1, cw is -1.1, so green
    // and blue get -0.55 and red gets 0.
    if (active(cw) || active(mw) || active(yw))
        r = runTint(light, kLightLift, {(mw + yw) / 2.0f, (cw + yw) / 2.0f, (cw + mw) / 2.0f});
    if (r != MP_SUCCESS)
        return r;
    C_AddMessage(_category, _progressstart + 0.3f * _progressdelta);
    // The kernel runs only if the slider is active; otherwise r keeps the success of the step
    // before.
    if (active(W) && (r = runLevel(light, kLightLift, W)) != MP_SUCCESS)
        return r;
    C_AddMessage(_category, _progressstart + 0.5f * _progressdelta);
    if (active(cb) || active(mb) || active(yb))
        r = runTint(dark, kDarkLift, {(mb + yb) / 2.0f, (yb + cb) / 2.0f, (cb + mb) / 2.0f});
    if (r != MP_SUCCESS)
        return r;
    C_AddMessage(_category, _progressstart + 0.8f * _progressdelta);
    if (active(S) && (r = runLevel(dark, kDarkLift, S)) != MP_SUCCESS)
        return r;
    C_AddMessage(_category, _progressstart + 0.9f * _progressdelta);

    // With all sliders at their defaults no step has run, and the source itself serves as the
    // effect.
    r = MP_CCMergeEffect(w, h, source, stepRan ? effect.get() : source, dest, params, 8, 9);
    if (r == MP_SUCCESS)
        C_AddMessage(_category, _progressstart + _progressdelta);
    return r;
}

} // extern "C"
