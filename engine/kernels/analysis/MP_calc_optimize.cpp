// Automatic optimisation estimates. The four sliced ones cut the rows into
// min(stripe count, 32) slices; each slice restarts its sampling grid at its
// own first row and sums into its own single-precision slot, and the slots
// are added in slice order afterwards. The sampled rows therefore depend on
// the slice count, and so does the last digit of the result: the optimiser
// only needs a stable strength per machine, not a bit-exact one across them.
#include "MP_calc_optimize.h"

#include "MP_calc.h"
#include "MP_settings.h"
#include "MP_stripejobs.h"
#include "MP_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kMaxSlices = 32;
constexpr float kThird = 0.33333f;
constexpr float kInv65535 = 1.5259022e-5f;
constexpr float kSqrtHalfPi = 1.2533141f; // sqrt(pi / 2): mean |x| to sigma of a normal distribution

struct OptimizeVars
{
    int width;
    int height;
    int step;
    const unsigned short* picture;
    float* sums;
};

OptimizeVars TaskParamsV;

const OptimizeVars& varsOf(const TaskFuncParams& p)
{
    return *static_cast<const OptimizeVars*>(p.variables);
}

// R + G + B of the pixel, 0..196,605.
inline int channelSum(const unsigned short* picture, int width, int x, int y)
{
    const unsigned short* p = picture + (static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 3;
    return p[0] + p[1] + p[2];
}

// |3 x 3 sum with the weights 1 -2 1 / -2 4 -2 / 1 -2 1| around (x, y).
inline int noiseResponse(const unsigned short* picture, int width, int x, int y)
{
    auto P = [&](int dx, int dy) { return channelSum(picture, width, x + dx, y + dy); };
    const int s = P(-1, -1) - 2 * P(0, -1) + P(1, -1) - 2 * P(-1, 0) + 4 * P(0, 0) - 2 * P(1, 0) + P(-1, 1) -
                  2 * P(0, 1) + P(1, 1);
    return std::abs(s);
}

// |8 x centre minus the eight neighbours| at (x, y).
inline int edgeResponse(const unsigned short* picture, int width, int x, int y)
{
    auto P = [&](int dx, int dy) { return channelSum(picture, width, x + dx, y + dy); };
    const int s = 8 * P(0, 0) - P(-1, -1) - P(0, -1) - P(1, -1) - P(-1, 0) - P(1, 0) - P(-1, 1) - P(0, 1) - P(1, 1);
    return std::abs(s);
}

// Sum of a 3 x 3 response over rows max(1, first), +step, ... below
// min(end, h - 1) and columns 1, 1 + step, ... below w - 1 of one slice.
template <int (*response)(const unsigned short*, int, int, int)>
void sumInnerGrid(const TaskFuncParams& p)
{
    const OptimizeVars& v = varsOf(p);
    const int end = std::min(p.y_end, v.height - 1);
    float sum = 0.0f;
    for (int y = std::max(1, p.y_start); y < end; y += v.step)
        for (int x = 1; x < v.width - 1; x += v.step)
            sum += static_cast<float>(response(v.picture, v.width, x, y));
    v.sums[p.thread_index] = sum;
}

// R + G + B of a pixel as float.
inline float brightness(const unsigned short* q)
{
    return static_cast<float>(q[0] + q[1] + q[2]);
}

// Distance of the channels from their truncated mean, relative to the mean;
// a black pixel gives 0 (denominator 0.001).
inline float colourfulness(const unsigned short* q)
{
    const float m = static_cast<float>(q[0] + q[1] + q[2]) * kThird;
    const int t = static_cast<int>(m);
    return static_cast<float>(std::abs(t - q[0]) + std::abs(t - q[1]) + std::abs(t - q[2])) / (m + 0.001f);
}

// Sum of a pixel value over rows first, first + step, ... and columns 0,
// step, ... of one slice.
template <int step, float (*value)(const unsigned short*)>
void sumWholeGrid(const TaskFuncParams& p)
{
    const OptimizeVars& v = varsOf(p);
    float sum = 0.0f;
    for (int y = p.y_start; y < p.y_end; y += step)
        for (int x = 0; x < v.width; x += step)
            sum += value(v.picture + (static_cast<size_t>(y) * static_cast<size_t>(v.width) + x) * 3);
    v.sums[p.thread_index] = sum;
}

// Runs `body` over the picture's rows in slices and adds the slots in order.
// Slices the pool drops during a cancel run on the calling thread: a read-only
// estimate has nothing to undo, and a slot left at 0 would give a false value.
float sliceSum(TaskFunc body, int width, int height, int step, const unsigned short* picture)
{
    float sums[kMaxSlices] = {};
    const int slices = std::clamp(MP_StripeCount(), 1, kMaxSlices);
    TaskParamsV = OptimizeVars{width, height, step, picture, sums};
    MP_RunStripes(body, &TaskParamsV, 0, height, slices, MP_STRIPES_COMPLETE);
    float total = 0.0f;
    for (int i = 0; i < slices; ++i)
        total += sums[i];
    return total;
}

bool timingWanted()
{
    return MP_UI_GetShowExecuteKernelOutput() != 0 && MP_UI_GetAnimMode() != 1;
}

} // namespace

void MP_task_CalcOptimizeDeNoiseValue(TaskFuncParams p)
{
    sumInnerGrid<noiseResponse>(p);
}

void MP_task_CalcOptimizeGammaValue(TaskFuncParams p)
{
    sumWholeGrid<2, brightness>(p);
}

void MP_task_CalcOptimizeSharpenValue(TaskFuncParams p)
{
    sumInnerGrid<edgeResponse>(p);
}

void MP_task_CalcOptimizeColorValue(TaskFuncParams p)
{
    sumWholeGrid<3, colourfulness>(p);
}

float MP_UI_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* picture, int step)
{
    const double t0 = MP_UI_GetActualTime();
    step = std::max(step, 1);
    if (!picture || width <= 2 || height <= 2 || (width - 2) / step <= 2 || (height - 2) / step <= 2)
        return 0.0f;
    const long long count = 6LL * ((width - 2) / step - 2) * ((height - 2) / step - 2);
    const float S = sliceSum(&MP_task_CalcOptimizeDeNoiseValue, width, height, step, picture);
    const float v = S * kThird * kInv65535 * kSqrtHalfPi / static_cast<float>(count);
    if (timingWanted())
        std::printf("%11.4f ms Estimate DeNoise - %f\r\n", MP_UI_CalcTimeDifference(t0), v);
    return 10.0f * v;
}

float MP_UI_CalcOptimizeGammaValue(int width, int height, const unsigned short* picture)
{
    const double t0 = MP_UI_GetActualTime();
    if (!picture || width < 2 || height < 1)
        return 0.0f;
    const long long count = (static_cast<long long>(height) * (width / 2)) / 2;
    if (count <= 0)
        return 0.0f;
    const float S = sliceSum(&MP_task_CalcOptimizeGammaValue, width, height, 2, picture);
    const float g = S * kThird * kInv65535 / static_cast<float>(count);
    if (timingWanted())
        std::printf("%11.4f ms Estimate Gamma - %f\r\n", MP_UI_CalcTimeDifference(t0), g);
    return g;
}

float MP_UI_CalcOptimizeSharpenValue(int width, int height, int step, const unsigned short* picture)
{
    const double t0 = MP_UI_GetActualTime();
    step = std::max(step, 1);
    // The normaliser counts a grid of step 3, the optimiser's step, whatever
    // grid was sampled.
    const long long rows = (height - 2) / 3 - 2;
    const long long columns = 6LL * ((width - 2) / 3) - 12;
    if (!picture || width <= 2 || height <= 2 || rows <= 0 || columns <= 0)
        return 0.0f;
    const float S = sliceSum(&MP_task_CalcOptimizeSharpenValue, width, height, step, picture);
    const float e = S * kThird * kInv65535 * kSqrtHalfPi / static_cast<float>(rows * columns);
    if (timingWanted())
        std::printf("%11.4f ms Estimate Sharpen - %f\r\n", MP_UI_CalcTimeDifference(t0), e);
    return e;
}

float MP_UI_CalcOptimizeColorValue(int width, int height, const unsigned short* picture)
{
    const double t0 = MP_UI_GetActualTime();
    if (!picture || width < 1 || height < 1)
        return 0.0f;
    const long long count = (static_cast<long long>(width) * height) / 9;
    if (count <= 0)
        return 0.0f;
    const float S = sliceSum(&MP_task_CalcOptimizeColorValue, width, height, 3, picture);
    const float c = S * kThird / static_cast<float>(count);
    if (timingWanted())
        std::printf("%11.4f ms Estimate Zarod - %f\r\n", MP_UI_CalcTimeDifference(t0), c);
    return c;
}

float MP_UI_CalcOptimizeContrastValue(int width, int height, const unsigned short* picture, float megapixels)
{
    const double t0 = MP_UI_GetActualTime();
    if (!picture || width < 1 || height < 1)
        return 0.0f;
    float W = static_cast<float>(width);
    float H = static_cast<float>(height);
    while (megapixels * 1000000.0f < W * H) {
        W *= 0.95f;
        H *= 0.95f;
    }
    const int w = static_cast<int>(W);
    const int h = static_cast<int>(H);
    if (w <= 4 || h <= 4)
        return 0.0f;
    auto* reduced = static_cast<unsigned short*>(MP_UpdateBuffer(static_cast<size_t>(w) * static_cast<size_t>(h) * 6));
    if (!reduced)
        return 0.01f;
    MP_MT_zoomPreviewPicture(picture, reduced, static_cast<float>(w), static_cast<float>(h), static_cast<float>(w), static_cast<float>(width),
                             static_cast<float>(height), 0.0f, 0.0f, static_cast<float>(width),
                             static_cast<float>(height));
    float S = 0.0f;
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x)
            S += static_cast<float>(noiseResponse(reduced, w, x, y));
    const float c = S * kThird * kInv65535 * kSqrtHalfPi / static_cast<float>(static_cast<long long>(h - 4) * (6LL * w - 24));
    if (timingWanted())
        std::printf("%11.4f ms Estimate Contrast (%f MP) - %f\r\n", MP_UI_CalcTimeDifference(t0), megapixels, c);
    return c;
}
