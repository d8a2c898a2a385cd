// Quality estimates of a finished picture. The sliced ones cut the rows into
// min(stripe count, 32) slices like the optimisation estimates; each slice
// restarts its sampling grid at its first row and writes one weighted sum
// and one weight, added in slice order afterwards.
#include "MP_calc_analysis.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_mask.h"
#include "MP_lumstat.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "MP_stripejobs.h"
#include "MP_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Scores a 16-bit RGB picture with single numbers for brightness balance, colour, saturation,
// noise, sharpness and detail. An entry point checks its input, fills a QualityVars and hands it
// with a task to runSlices, which adds up what the slices found; the entry point then divides the
// weighted sum by the weight. Noise and sharpness first need a luminance map and a detail mask,
// which steer the weights of one shared high-pass filter. The details score runs that same route
// on several reduced copies and keeps the best. Percentiles and the plain detail value are worked
// out without runSlices.
constexpr int kMaxSlices = 32;

// One instance is shared by the slices of a run, which only read it; results go through the sums
// and weights pointers. Those two stay null until runSlices sets them, and lummap and detail are
// filled only for the noise and sharpness tasks.
struct QualityVars
{
    int width, height, step;
    const unsigned short* picture;
    const unsigned short* lummap;
    const unsigned short* detail;
    float exponent;
    float* sums;
    float* weights;
};

const QualityVars& varsOf(const TaskFuncParams& p) { return *static_cast<const QualityVars*>(p.variables); }

bool timingLines() { return MP_UI_GetShowExecuteKernelOutput() && MP_UI_GetAnimMode() != 1; }

// Runs body on every slice (statistics: slices a cancel drops run here) and
// returns the summed weighted sum and weight.
void runSlices(TaskFunc body, QualityVars& v, float* S, float* W)
{
    // The slots live in this stack frame, so no slice may still be running when MP_RunStripes
    // returns; the summing below relies on that too. Afterwards v keeps stale pointers, which is
    // harmless only because the next run sets them again before use.
    float sums[kMaxSlices] = {}, weights[kMaxSlices] = {};
    v.sums = sums;
    v.weights = weights;
    // The upper bound is the length of the slot arrays, since a slice writes at its thread_index.
    // A stripe count of 48 gives 32 slices, and 0 gives 1.
    const int slices = std::clamp(MP_StripeCount(), 1, kMaxSlices);
    MP_RunStripes(body, &v, 0, v.height, slices, MP_STRIPES_COMPLETE);
    *S = 0.0f;
    *W = 0.0f;
    for (int i = 0; i < slices; ++i) {
        *S += sums[i];
        *W += weights[i];
    }
}

// The nine weights add up to 0, so flat areas and even ramps give 0, while a lone pixel that is
// 100 brighter than its surroundings gives 400. The caller must keep x and y at least one pixel
// away from each border. The largest result, 8 x 65,535 = 524,280, fits an int.
inline int highPass(const unsigned short* map, int64_t w, int64_t x, int64_t y)
{
    auto P = [&](int dx, int dy) { return static_cast<int>(map[(y + dy) * w + x + dx]); };
    return std::abs(P(-1, -1) - 2 * P(0, -1) + P(1, -1) - 2 * P(-1, 0) + 4 * P(0, 0) - 2 * P(1, 0) + P(-1, 1) -
                    2 * P(0, 1) + P(1, 1));
}

// One loop serves two opposite questions: with kNoise the smooth areas of the detail mask count,
// without it the detailed ones. A mask value of 13,107 weighs 0.8 for noise and 0.2 for sharpness.
template <bool kNoise>
void maskedHighPass(TaskFuncParams p)
{
    const QualityVars& v = varsOf(p);
    float S = 0.0f, W = 0.0f;
    const int64_t w = v.width;
    // The filter reads one row above and below, so the first slice starts at row 1 and the last
    // one stops before the bottom row. A slice left with no rows still stores 0 in both slots.
    for (int64_t y = std::max(1, p.y_start); y < std::min(p.y_end, v.height - 1); y += v.step)
        for (int64_t x = 1; x < w - 1; x += v.step) {
            const int m = v.detail[y * w + x];
            // These pixels would have weight 0, so leaving them out saves the filter call without
            // changing either sum.
            if (kNoise ? m == 65535 : m == 0)
                continue;
            const float weight = kNoise ? static_cast<float>(65535 - m) / 65535.0f : static_cast<float>(m) / 65535.0f;
            S += static_cast<float>(highPass(v.lummap, w, x, y)) * weight;
            W += weight;
        }
    v.sums[p.thread_index] = S;
    v.weights[p.thread_index] = W;
}

} // namespace

extern "C" {

// Averages the channel samples of every second pixel in every second row, each sample weighted by
// its distance from the ends of the range, so that clipped shadows and highlights hardly pull the
// mean.
void MP_task_CalcQualityGammaValue(TaskFuncParams p)
{
    const QualityVars& v = varsOf(p);
    float S = 0.0f, W = 0.0f;
    for (int64_t y = p.y_start; y < p.y_end; y += 2)
        for (int64_t x = 0; x < v.width; x += 2)
            for (int c = 0; c < 3; ++c) {
                const float s = v.picture[(y * v.width + x) * 3 + c];
                const float a = std::abs(s - 32768.0f) / 32768.0f;
                // The eighth power keeps the weight near 1 over most of the range: a sample of
                // 49,152 has a = 0.5 and weight 0.996. A sample of 0 has a = 1 and drops out, and
                // 65,535 keeps only about 0.0002.
                const float weight = 1.0f - std::pow(a, 8.0f);
                S += s * weight;
                W += weight;
            }
    v.sums[p.thread_index] = S;
    v.weights[p.thread_index] = W;
}

// Weights the colour spread of each pixel by its mean brightness, so that tinted noise in dark
// areas counts little. It visits every pixel, so the slicing does not change which ones are
// sampled.
void MP_task_CalcQualityColorValue(TaskFuncParams p)
{
    const QualityVars& v = varsOf(p);
    float S = 0.0f, W = 0.0f;
    for (int64_t i = static_cast<int64_t>(p.y_start) * v.width; i < static_cast<int64_t>(p.y_end) * v.width; ++i) {
        const float r = v.picture[i * 3], g = v.picture[i * 3 + 1], b = v.picture[i * 3 + 2];
        const float t = 0.33333f * (r + g + b);
        // The largest of the three pairwise differences equals the highest channel minus the
        // lowest; a grey pixel gives 0 but still adds its brightness to the weight.
        const float o = std::max(std::abs(r - g), std::max(std::abs(r - b), std::abs(g - b)));
        W += t;
        S += o * t;
    }
    // Only the sum is scaled, because the weight has to stay in the same raw units as t for the
    // later division to cancel them.
    v.sums[p.thread_index] = 0.33333f * S / 65535.0f;
    v.weights[p.thread_index] = W;
}

// Takes the mean of the saturation s weighted by s to the given exponent, so a higher exponent
// favours strongly coloured pixels. With exponent 1, two pixels of 0.5 and 1 give 1.25 / 1.5 =
// 0.833 instead of the plain 0.75. The exponent should be 0 or more, since grey pixels have s = 0.
void MP_task_CalcQualitySaturationValue(TaskFuncParams p)
{
    const QualityVars& v = varsOf(p);
    float S = 0.0f, W = 0.0f;
    for (int64_t y = p.y_start; y < p.y_end; y += 2)
        for (int64_t x = 0; x < v.width; x += 2) {
            const unsigned short* q = v.picture + (y * v.width + x) * 3;
            const int hi = std::max(q[0], std::max(q[1], q[2])), lo = std::min(q[0], std::min(q[1], q[2]));
            // The lower bound of 1 turns a black pixel into 0 / 1 = 0 instead of a division by
            // zero.
            const float s = static_cast<float>(hi - lo) / static_cast<float>(std::max(1, hi));
            const float u = std::pow(s, v.exponent);
            W += u;
            S += s * u;
        }
    v.sums[p.thread_index] = S;
    v.weights[p.thread_index] = W;
}

void MP_task_CalcQualityDeNoiseValue(TaskFuncParams p) { maskedHighPass<true>(p); }
void MP_task_CalcQualitySharpenValue(TaskFuncParams p) { maskedHighPass<false>(p); }

float MP_UI_CalcQualityGammaValue(int width, int height, const unsigned short* picture)
{
    if (!picture || width <= 0 || height <= 0)
        return 0.0f;
    const double start = MP_UI_GetActualTime();
    QualityVars v{width, height, 2, picture, nullptr, nullptr, 0.0f, nullptr, nullptr};
    float S, W;
    runSlices(MP_task_CalcQualityGammaValue, v, &S, &W);
    // A fully black picture leaves both sums at 0; the floor of 0.001 makes the result 0 rather
    // than not a number.
    const float result = (S / 65535.0f) / std::max(W, 0.001f);
    if (timingLines())
        std::printf("%11.4f ms Quality Estimate Gamma - %f\r\n", MP_UI_CalcTimeDifference(start), result);
    return result;
}

float MP_UI_CalcQualityColorValue(int width, int height, const unsigned short* picture)
{
    if (!picture || width <= 0 || height <= 0)
        return 0.0f;
    const double start = MP_UI_GetActualTime();
    QualityVars v{width, height, 1, picture, nullptr, nullptr, 0.0f, nullptr, nullptr};
    float S, W;
    runSlices(MP_task_CalcQualityColorValue, v, &S, &W);
    // A picture of pure red has a spread of 65,535 everywhere, which the task's third turns into
    // 0.333, and the root lifts that to about 0.577. The root spreads out the low values of weakly
    // coloured pictures.
    const float result = std::sqrt(S / std::max(W, 0.001f));
    if (timingLines())
        std::printf("%11.4f ms Quality Estimate Zarod - %f\r\n", MP_UI_CalcTimeDifference(start), result);
    return result;
}

float MP_UI_CalcQualitySaturationValue(int width, int height, const unsigned short* picture, float exponent)
{
    if (!picture || width <= 0 || height <= 0)
        return 0.0f;
    const double start = MP_UI_GetActualTime();
    QualityVars v{width, height, 2, picture, nullptr, nullptr, exponent, nullptr, nullptr};
    float S, W;
    runSlices(MP_task_CalcQualitySaturationValue, v, &S, &W);
    const float result = S / std::max(W, 0.001f);
    if (timingLines())
        std::printf("%11.4f ms Quality Estimate Saturation - %f\r\n", MP_UI_CalcTimeDifference(start), result);
    return result;
}

// Brilliance is the distance between the 25 % and 75 % points of the histogram, and brightness is
// the 50 % point: quartiles of 0.3 and 0.7 give 0.4. Either output may be null, and for an
// unusable picture both receive 0.
void MP_UI_CalcQualityBrillanceBrightnessValue(int width, int height, const unsigned short* picture,
                                               float* brilliance, float* brightness)
{
    const double start = MP_UI_GetActualTime();
    float l25 = 0.0f, l50 = 0.0f, l75 = 0.0f;
    if (picture && width > 0 && height > 0)
        MP_UI_CalcHistogramPercentil(picture, width, height, &l25, &l50, &l75, 0.25f, 0.5f, 0.75f, 3);
    if (brilliance)
        *brilliance = std::abs(l75 - l25);
    if (brightness)
        *brightness = l50;
    if (timingLines())
        std::printf("%11.4f ms Quality Estimate Brillance - %6.3f, %6.3f, %6.3f\r\n", MP_UI_CalcTimeDifference(start),
                    l25, l50, l75);
}

// Builds the luminance map and detail mask once and runs up to two weighted passes over them. A
// null noise or sharpness pointer skips its pass. Unusable input or a failed allocation leaves the
// values at 0, and they are still written at the end.
void MP_UI_CalcQualityDenoiseSharpenValue(int width, int height, const unsigned short* picture,
                                          unsigned short* display, int step, int rebuild, float* noise,
                                          float* sharpness, int print)
{
    const double start = MP_UI_GetActualTime();
    float noiseValue = 0.0f, sharpValue = 0.0f;
    // A size of 0 or less gives 0 pixels, hence no allocation and a skipped main block.
    // Multiplying as size_t matters because 60,000 x 40,000 no longer fits an int.
    const size_t pixels = width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
    unsigned short* lummap = pixels ? static_cast<unsigned short*>(MP_malloc(pixels * sizeof(unsigned short))) : nullptr;
    unsigned short* detail = pixels ? static_cast<unsigned short*>(MP_malloc(pixels * sizeof(unsigned short))) : nullptr;
    if (picture && lummap && detail) {
        MP_Params params{};
        params.loopstep = 1;
        MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
        params.previewscalingfactor = 1.0f;
        params.kernel_exponent = 2.0f;
        const int slices = std::clamp(MP_StripeCount(), 1, kMaxSlices);
        // The order matters: the detail mask is derived from the luminance map, then normalised in
        // place, and only then displayed or used as weights.
        MP_Mask_LuminanceMap(picture, nullptr, lummap, width, height, &params);
        MP_Mask_CalcDetailMask(rebuild, slices, width, height, lummap, detail, 0.5f, 0.0f, 1.0f, &params);
        MP_Mask_Normalize(detail, width, height, &params);
        if (display)
            MP_Mask_Show(display, detail, width, height, 0, &params);
        // A step of 0 would keep the sampling loops from advancing, so it is raised to 1.
        QualityVars v{width, height, std::max(1, step), picture, lummap, detail, 0.0f, nullptr, nullptr};
        float S, W;
        if (noise) {
            runSlices(MP_task_CalcQualityDeNoiseValue, v, &S, &W);
            // The weighted mean response is given relative to full scale, so a mean of 6,553.5
            // gives 0.1. The filter can reach eight times full scale, so the value is not limited
            // to 1.
            noiseValue = (S / 65535.0f) / std::max(W, 0.001f);
        }
        if (sharpness) {
            runSlices(MP_task_CalcQualitySharpenValue, v, &S, &W);
            sharpValue = (S / 65535.0f) / std::max(W, 0.001f);
        }
    }
    // Freeing null does nothing, so this also covers the case where only one of the two
    // allocations succeeded.
    std::free(lummap);
    std::free(detail);
    if (print && timingLines())
        std::printf("%11.4f ms Quality Estimate DeNoise: %f - Sharpen: %f | (%d/%d) \r\n",
                    MP_UI_CalcTimeDifference(start), noiseValue, sharpValue, width, height);
    if (noise)
        *noise = noiseValue;
    if (sharpness)
        *sharpness = sharpValue;
}

// Measures the sharpness of copies reduced by 4, 8, 16, 32 and 64 and returns the highest, so
// detail counts at whichever scale it is strongest.
float MP_UI_CalcQualityDetailsValue(int width, int height, const unsigned short* picture)
{
    if (!picture || width <= 0 || height <= 0)
        return 0.0f;
    const double start = MP_UI_GetActualTime();
    // Sized for the largest copy, a quarter of each side with three channels, and reused for the
    // smaller ones. A 4000 x 3000 picture needs 3000 x 750 values.
    const size_t values = static_cast<size_t>(std::max(48, 3 * (width / 4))) * static_cast<size_t>(std::max(16, height / 4));
    auto* buffer = static_cast<unsigned short*>(MP_UpdateBuffer(values * sizeof(unsigned short)));
    if (!buffer)
        return 0.01f;
    float best = 0.0f;
    for (int k : {4, 8, 16, 32, 64}) {
        const int w = width / k, h = height / k;
        // Each copy must be at least 16 pixels on both sides. A 1000 x 700 picture is used down to
        // 31 x 21 at 32, while 15 x 10 at 64 is left out; below 64 pixels on a side nothing
        // qualifies and the result is 0.
        if (w <= 15 || h <= 15)
            continue;
        // After a failed reduction the buffer does not hold this size, so it must not be scored.
        if (MP_MT_zoomPreviewPicture(picture, buffer, static_cast<float>(w), static_cast<float>(h),
                                     static_cast<float>(w), static_cast<float>(width), static_cast<float>(height),
                                     0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)) != MP_SUCCESS)
            continue;
        float sharp = 0.0f;
        MP_UI_CalcQualityDenoiseSharpenValue(w, h, buffer, nullptr, 1, k == 4 ? 1 : 0, nullptr, &sharp, 1);
        best = std::max(best, sharp);
    }
    if (timingLines())
        std::printf("%11.4f ms Quality Estimate Details - %f\r\n", MP_UI_CalcTimeDifference(start), best);
    return best;
}

// Averages the high-pass response of R + G + B over the inner step grid on the calling thread.
// Doubles carry the sums, so small responses are not lost on large pictures.
float MP_UI_CalcDetailValue(int width, int height, const unsigned short* picture, int step)
{
    const double start = MP_UI_GetActualTime();
    step = std::max(1, step);
    double E = 0.0, P = 0.0;
    int64_t n = 0;
    if (picture && width > 2 && height > 2) {
        const int64_t w = width;
        auto S = [&](int64_t x, int64_t y) {
            const unsigned short* q = picture + (y * w + x) * 3;
            return static_cast<int64_t>(q[0]) + q[1] + q[2];
        };
        for (int64_t y = 1; y < height - 1; y += step)
            for (int64_t x = 1; x < w - 1; x += step) {
                const int64_t h = S(x - 1, y - 1) - 2 * S(x, y - 1) + S(x + 1, y - 1) - 2 * S(x - 1, y) + 4 * S(x, y) -
                                  2 * S(x + 1, y) + S(x - 1, y + 1) - 2 * S(x, y + 1) + S(x + 1, y + 1);
                E += static_cast<double>(h < 0 ? -h : h);
                P += static_cast<double>(S(x, y));
                ++n;
            }
    }
    // The divisor 196,605 is 3 x 65,535, the largest channel sum, so a mean response of 19,660.5
    // gives 0.1.
    float detail = static_cast<float>(E / 196605.0), L = static_cast<float>(P / 3.0 / 65535.0);
    if (n >= 1) {
        detail /= static_cast<float>(n);
        L /= static_cast<float>(n);
    }
    // The last printed number allows for exposure: the divisor is 1 at a mean brightness of 0.5
    // and falls to 0.5 at black or white, so it cannot reach 0. The function returns the
    // unadjusted detail.
    std::printf("%11.4f ms MP_UI_CalcDetailValue - %f L:%f -> %f\r\n", MP_UI_CalcTimeDifference(start), detail, L,
                detail / (1.0f - std::abs(0.5f - L)));
    return detail;
}

} // extern "C"
