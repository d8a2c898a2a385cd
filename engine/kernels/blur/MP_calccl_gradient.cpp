// The gradient map: for each pixel the luminance differences to its window,
// weighed by signed distance along each axis and normalised by the weights
// of the cells inside the picture, so border pixels use only what they have.
#include "MP_calccl_gradient.h"

#include "MP_localexp.h"
#include "MP_math.h"
#include "MP_params.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cstdint>

namespace {

// Measures how strongly luminance changes around each pixel and blends a processed picture in by
// that measure. The luminance pass feeds gradientAt, whose strength mapRows sends through the
// output curve into the gradient map, which the blend tasks then read. The tasks share the
// caller's block, the two weight runs in localexp and the curve in MP_temp_table, so weights,
// curve and luminance must be ready before a map task runs, and the map before a blend task.
float* signedRun()
{
    return MP_GradientSignedWeights();
}

float* absoluteRun()
{
    return MP_GradientAbsoluteWeights();
}

const MP_GradientParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<const MP_GradientParamBlock*>(task.variables);
}

// Filling and reading both pass the radius through here; if they held it differently, gradientAt
// could read weights that were not filled for this radius.
int heldRadius(int r)
{
    return std::clamp(r, 1, MP_GRADIENT_MAXRADIUS);
}

// Gradient strength g of pixel (x, y).
float gradientAt(const MP_GradientParamBlock& v, const MP_Params* params, int x, int y)
{
    const MP_FrameBlock& f = v.frame;
    const float* sw = signedRun();
    const float* aw = absoluteRun();
    // The pixel's luminance from the same map as its neighbours': a flat
    // picture then has no gradient at all, also where the window is cut.
    const float C = v.luminance[static_cast<size_t>(y) * f.width + x];
    const int r = heldRadius(v.radius);
    float gx = 0.0f, gy = 0.0f, nx = 0.0f, ny = 0.0f;
    // Rows above and below the picture are cut off here and columns further down, so the luminance
    // map is not read outside its bounds.
    for (int dy = std::max(-r, -y); dy <= std::min(r, f.height - 1 - y); ++dy)
    {
        // A half width is at most one more than the radius (it is odd).
        const int hw = std::clamp(static_cast<int>(params->lx[MP_LOCALEXP_HALF + dy]), 0, r + 1);
        const int first = std::max(-hw, -x);
        const int last = std::min(hw, f.width - 1 - x);
        const float* row = v.luminance + static_cast<size_t>(y + dy) * f.width + x;
        for (int dx = first; dx <= last; ++dx)
        {
            const float d = C - row[dx];
            // The signed weights have opposite signs on the two sides of the pixel, so a ramp adds
            // up while a change that is alike on both sides cancels out.
            gx += d * sw[dx];
            gy += d * sw[dy];
            nx += aw[dx];
        }
        // The row weight is the same for each cell of a row, so it is added once, times the number
        // of cells.
        if (last >= first)
            ny += static_cast<float>(last - first + 1) * aw[dy];
    }
    // Beside a straight vertical edge of height h, in a symmetric window inside the picture, half
    // the weight sees the difference h, so gx comes to 2.5 * h in size; a step of 0.4 already
    // reaches 1. A weight sum of 0 skips the division.
    if (nx > 0.0f)
        gx = 5.0f * gx / nx;
    if (ny > 0.0f)
        gy = 5.0f * gy / ny;
    return MP_fabs(gx) + MP_fabs(gy);
}

void mapRows(const TaskFuncParams& task, bool inverted)
{
    const MP_GradientParamBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.frame;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < f.width; ++x)
        {
            const float g = gradientAt(v, task.params, x, y);
            int index;
            // Strengths above 1 are caught before the index is formed. Inverted, an edge reads
            // entry 0 and a flat area entry 65535.
            if (inverted)
                index = g > 1.0f ? 0 : MP_TableIndex(1.0f - g);
            else
                index = g > 1.0f ? 65535 : MP_TableIndex(g);
            v.gradient[static_cast<size_t>(y) * f.width + x] =
                static_cast<unsigned short>(std::clamp(static_cast<int>(MP_temp_table[index] * 65535.0f), 0, 65535));
        }
}

} // namespace

extern "C" {

void MP_GradientFillWeights(int radius)
{
    const int r = heldRadius(radius);
    float* sw = signedRun();
    float* aw = absoluteRun();
    // Goes one past the radius because gradientAt allows half widths up to r + 1. For r = 10,
    // offset 1 gets 10 / 2 = 5, offset -1 gets -5 and offset 4 gets 10 / 5 = 2.
    for (int k = -(r + 1); k <= r + 1; ++k)
    {
        const float w = MP_sign(static_cast<float>(k)) * static_cast<float>(r) / static_cast<float>(std::abs(k) + 1);
        sw[k] = w;
        aw[k] = MP_fabs(w);
    }
}

void MP_TaskPre1_calcPixelGradient(TaskFuncParams task)
{
    const float P = blockOf(task).exponent;
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_temp_table[i] = MP_pow(static_cast<float>(i) / 65535.0f, P);
}

void MP_TaskPre2_calcPixelGradient(TaskFuncParams task)
{
    const MP_GradientParamBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.frame;
    const int64_t wr = static_cast<int>(task.params->lumr * 16384.0f);
    const int64_t wg = static_cast<int>(task.params->lumg * 16384.0f);
    const int64_t wb = static_cast<int>(task.params->lumb * 16384.0f);
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < f.width; ++x)
        {
            const size_t i = static_cast<size_t>(y) * f.width + x;
            const unsigned short* p = f.source + i * 3;
            // The sum is formed in 64 bits and cut to 16-bit steps before it becomes a float, so
            // luminances lie on the grid of n / 65535.
            v.luminance[i] = static_cast<float>((wr * p[0] + wg * p[1] + wb * p[2]) >> 14) / 65535.0f;
        }
}

void MP_Task_calcPixelCalcGradient(TaskFuncParams task)
{
    mapRows(task, false);
}

void MP_Task_calcPixelCalcInvertedGradient(TaskFuncParams task)
{
    mapRows(task, true);
}

void MP_Taskblend_calcPixelGradient(TaskFuncParams task)
{
    const MP_GradientParamBlock& v = blockOf(task);
    MP_FrameFullRows(v.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         const size_t i = static_cast<size_t>(y) * v.frame.width + x;
                         // A map value of 0 keeps the source colour, and 65535 at strength 1 takes
                         // the processed one.
                         const float A = v.gradient[i] / 65535.0f * v.strength;
                         const unsigned short* pr = v.processed + i * 3;
                         for (int c = 0; c < 3; ++c)
                             e[c] = pr[c] / 65535.0f * A + s[c] * (1.0f - A);
                     });
}

void MP_Taskblend_calcPixelGradientReduced(TaskFuncParams task)
{
    const MP_GradientParamBlock& v = blockOf(task);
    // 14-bit weights; a strength beyond 0..1 must not wrap the channels.
    const int64_t k = MP_FrameTruncControl(16384.0f * v.strength, -(1 << 20), 1 << 20);
    MP_FrameReducedRows(v.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const size_t i = static_cast<size_t>(y) * v.frame.width + x;
        // The map is cut to 14 bits, so at strength 1 the weight e reaches 16383 of 16384: a
        // source of 10000 and a processed value of 20000 then give 19999. Holding k to 2^20 allows
        // strengths up to 64 either way.
        const int64_t e = (k * (v.gradient[i] >> 2)) >> 14;
        const unsigned short* pr = v.processed + i * 3;
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = static_cast<unsigned short>(std::clamp<int64_t>((c[ch] * (16384 - e) + e * pr[ch]) >> 14, 0, 65535));
    });
}

} // extern "C"
