// Relief lighting kernels: the gradient of the luminance in a window gives a
// surface normal (Gx, Gy, 1); its cosine with the light vector indexes the
// light curve (i / 65535)^e (1 + e / 2).
#include "MP_calc_artworkfx_relief.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_localexp.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns a picture's luminance into a lit surface and applies the light to its colours. Both
// effects go through relief(), which fills a luminance map, the offset weights and the light
// curve, then starts the main pass. There each pixel gets a window gradient from the map and the
// weights, and lighting() turns it into a factor through the curve. The weights and the curve sit
// in the global tables localexp and MP_temp_table, so both must be complete before the main pass
// and stay unchanged while it runs.
MP_ReliefParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<MP_ReliefParamBlock*>(task.variables);
}

// The pointer is moved to the middle of the row, so it can be indexed directly with offsets from
// -50 to 50.
const float* offsetWeight() { return localexp + MP_RELIEF_MAX_RADIUS; }
const float* offsetWeightAbs() { return localexp + MP_LOCALEXP_SIDE + MP_RELIEF_MAX_RADIUS; }

// Lighting value f of pixel (x, y) with centre luminance l0.
float lighting(const MP_ReliefParamBlock& b, const MP_Params* params, int x, int y, float l0)
{
    float gx = 0.0f;
    float gy = 0.0f;
    MP_ReliefGradient(b, params, x, y, l0, gx, gy);
    // The normal's z is 1, so the root is at least 1. With the light at (-0.5, -0.5, 0.1), flat
    // ground gives 0.1 / 0.714 = 0.14, about entry 9176.
    const float c = (gx * b.lx + gy * b.ly + b.lz) / (MP_sqrt(gx * gx + gy * gy + 1.0f) * b.length);
    // The absolute value lights a slope facing away from the light like one facing it, and keeps
    // the index from going negative.
    const float k = MP_fabs(c * 65535.0f);
    // Rounding can push the cosine slightly past 1; such values, and a NaN, fail the comparison
    // and take the last entry.
    return MP_temp_table[k < 65535.0f ? static_cast<int>(k) : 65535];
}

// Reads the same map as the neighbours, so on an even area all differences are exactly 0 and the
// gradient vanishes.
float centreLuminance(const MP_ReliefParamBlock& b, int x, int y)
{
    return b.luminance[static_cast<size_t>(y) * static_cast<size_t>(b.frame.width) + static_cast<size_t>(x)];
}

void luminanceTask(TaskFuncParams task)
{
    const MP_ReliefParamBlock& b = blockOf(task);
    // The block holds the map as const for its readers; this pass is the one writer, and each
    // slice fills just its own rows.
    MP_ReliefLuminanceRows(b.frame.source, const_cast<float*>(b.luminance), b.frame.width, task.y_start, task.y_end,
                           task.params);
}

// Here the task's y range counts table entries, not picture rows.
void curveTask(TaskFuncParams task)
{
    const float e = blockOf(task).exponent;
    // The peak grows with the exponent: e = 2 gives 2 at the last entry, so lighting values can
    // exceed 1.
    const float top = 1.0f + e / 2.0f;
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_temp_table[i] = MP_pow(static_cast<float>(i) * MP_INV65535, e) * top;
}

// Common driver of both effects; they differ just in the two row functions passed in. The
// destination is handed to the main pass alone, so the early returns leave it unwritten.
int relief(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, MP_Params* params,
           TaskFunc full, TaskFunc reduced)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    MP_ReliefParamBlock b{};
    b.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, dest, 0, 1.0f, 4};
    auto* luminance = static_cast<float*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, sizeof(float))));
    if (!luminance)
        return MP_OUTOFMEMORY;
    b.luminance = luminance;
    b.wrap = MP_UI_GetPanoramaMode() != 0;
    b.gradientScale = 10.0f;
    if (const int r = MP_calcPrepareGeometry(b.frame.width, b.frame.height, 4, params); r != MP_SUCCESS)
        return r;

    TaskFuncParams record{};
    record.params = params;
    // The record points at the local block, so values assigned to b further down are seen by the
    // passes started after them.
    record.variables = &b;
    if (const int r = MP_FrameRunRowSlices(luminanceTask, record, b.frame.height, MP_FrameSliceCount(),
                                           MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;
    // Radii past the weight table come only from preview and quality factors
    // above 1; the window stops at the table's edge.
    const float scaled = 50.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier;
    // A control of 0.5 with both factors at 1 gives 25. The lower limit of 1 keeps the
    // neighbouring rows in the window.
    b.radius = std::max(1, MP_FrameTruncControl(scaled, 0, MP_RELIEF_MAX_RADIUS));
    MP_ReliefOffsetWeights(b.radius);
    // The small addend keeps the exponent above 0 when the control is 0; the curve is then almost
    // flat near 1.
    b.exponent = 2.0f * params->p[1][0] + 0.001f;
    b.lx = params->p[2][0] - 0.5f;
    b.ly = params->p[2][1] - 0.5f;
    // A fixed height keeps the vector's length at 0.1 or more, so lighting() can divide by it even
    // with the light at the centre (0.5, 0.5).
    b.lz = 0.1f;
    b.length = MP_sqrt(b.lx * b.lx + b.ly * b.ly + b.lz * b.lz);
    // Needs the exponent set above, and must finish before the main pass looks up the curve.
    if (const int r = MP_FrameTablePass(curveTask, record); r != MP_SUCCESS)
        return r;
    const bool isFull = MP_FrameSetLayer(b.frame, params, 3);
    return MP_FrameMainPass(isFull ? full : reduced, record, b.frame.height, 1, MP_FramePass::Committed);
}

} // namespace

void MP_ReliefLuminanceRows(const unsigned short* picture, float* map, int width, int first, int end,
                            const MP_Params* params)
{
    // Weights are 14-bit fixed point, cut to whole numbers. With 0.299, 0.587 and 0.114 they are
    // 4898, 9617 and 1867, sum 16382, so white maps to 65527 / 65535, not quite 1.
    const int wr = static_cast<int>(16384.0f * params->lumr);
    const int wg = static_cast<int>(16384.0f * params->lumg);
    const int wb = static_cast<int>(16384.0f * params->lumb);
    for (int y = first; y < end; ++y)
    {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
        const unsigned short* c = picture + row * 3;
        float* m = map + row;
        for (int x = 0; x < width; ++x, c += 3)
            m[x] = static_cast<float>((static_cast<int64_t>(wr) * c[0] + static_cast<int64_t>(wg) * c[1] +
                                        static_cast<int64_t>(wb) * c[2]) >> 14) *
                   MP_INV65535;
    }
}

// Near offsets weigh more: for radius 10, offsets 1 and 4 get 5 and 2, and -4 gets -2. All 101
// entries are filled whatever the radius, because row widths come from the lx table and may reach
// 50.
void MP_ReliefOffsetWeights(int radius)
{
    float* w = localexp + MP_RELIEF_MAX_RADIUS;
    float* a = localexp + MP_LOCALEXP_SIDE + MP_RELIEF_MAX_RADIUS;
    for (int s = -MP_RELIEF_MAX_RADIUS; s <= MP_RELIEF_MAX_RADIUS; ++s)
    {
        const float v = MP_sign(static_cast<float>(s)) * static_cast<float>(radius) /
                        static_cast<float>(std::abs(s) + 1);
        w[s] = v;
        a[s] = MP_fabs(v);
    }
}

// Sums centre minus neighbour times the signed weight, then divides by the summed absolute
// weights. The radius factor in the weights cancels there, so the radius acts through the window's
// extent. The result points towards the darker side: luminance rising 0.01 per column gives gx =
// -0.1 at scale 10 in a window one column wide on each side.
void MP_ReliefGradient(const MP_ReliefParamBlock& b, const MP_Params* params, int x, int y, float l0, float& gx,
                       float& gy)
{
    const int w = b.frame.width;
    const int h = b.frame.height;
    const float* wt = offsetWeight();
    const float* wa = offsetWeightAbs();
    float sx = 0.0f, sy = 0.0f, nx = 0.0f, ny = 0.0f;
    // Rows are cut at the top and bottom edge even in panorama mode; only columns wrap.
    const int dy0 = std::max(-b.radius, -y);
    const int dy1 = std::min(b.radius, h - 1 - y);
    for (int dy = dy0; dy <= dy1; ++dy)
    {
        // Entry 500 + dy is the half width of the window in that row; the clamp keeps dx inside
        // the weight table.
        const int l = std::clamp<int>(params->lx[500 + dy], 0, MP_RELIEF_MAX_RADIUS);
        const float* row = b.luminance + static_cast<size_t>(y + dy) * static_cast<size_t>(w);
        const float wy = wt[dy];
        int dx0 = -l, dx1 = l;
        if (!b.wrap)
        {
            dx0 = std::max(-l, -x);
            dx1 = std::min(l, w - 1 - x);
        }
        for (int dx = dx0; dx <= dx1; ++dx)
        {
            int column = x + dx;
            // The second modulo handles negative columns, also those more than one width away:
            // with w = 10, column -23 becomes -3, then 7.
            if (b.wrap)
                column = ((column % w) + w) % w;
            const float d = l0 - row[column];
            sx += d * wt[dx];
            sy += d * wy;
            nx += wa[dx];
        }
        // Every pixel of a row has the same vertical weight, so the row's share is its pixel count
        // times that weight.
        ny += static_cast<float>(dx1 - dx0 + 1) * wa[dy];
    }
    // The sum is 0 when no column beside the centre was read, as in a picture one pixel wide
    // without wrap; gx then stays 0 instead of becoming 0 / 0. The same holds for rows below.
    if (nx > 0.0f)
        sx = sx * b.gradientScale / nx;
    if (ny > 0.0f)
        sy = sy * b.gradientScale / ny;
    gx = sx;
    gy = sy;
}

extern "C" {

void MP_TaskPre1_calcPixelWaxPaint(TaskFuncParams task) { curveTask(task); }
void MP_TaskPre2_calcPixelWaxPaint(TaskFuncParams task) { luminanceTask(task); }
void MP_TaskPre1_calcPixelPlastics(TaskFuncParams task) { curveTask(task); }
void MP_TaskPre2_calcPixelPlastics(TaskFuncParams task) { luminanceTask(task); }

void MP_Task_calcPixelWaxPaint(TaskFuncParams task)
{
    const MP_ReliefParamBlock& b = blockOf(task);
    const MP_Params* p = task.params;
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         // The full path lights by the pixel's float luminance.
                         const float l0 = p->lumr * s[0] + p->lumg * s[1] + p->lumb * s[2];
                         const float f = lighting(b, p, x, y, l0);
                         for (int c = 0; c < 3; ++c)
                             e[c] = s[c] * f;
                     });
}

void MP_Task_calcPixelWaxPaintReduced(TaskFuncParams task)
{
    const MP_ReliefParamBlock& b = blockOf(task);
    MP_FrameReducedRows(b.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const float f = lighting(b, task.params, x, y, centreLuminance(b, x, y));
        for (int ch = 0; ch < 3; ++ch)
        {
            // The factor is never negative but can pass 1, so just the upper end is limited: 40000
            // times 2 is stored as 65535 instead of wrapping to 14464.
            const float v = static_cast<float>(c[ch]) * f;
            d[ch] = v > 65535.0f ? 65535 : static_cast<unsigned short>(static_cast<int>(v));
        }
    });
}

void MP_Task_calcPixelPlastics(TaskFuncParams task)
{
    const MP_ReliefParamBlock& b = blockOf(task);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         const float f = lighting(b, task.params, x, y, centreLuminance(b, x, y));
                         for (int c = 0; c < 3; ++c)
                             e[c] = MP_max(s[c], f);
                     });
}

void MP_Task_calcPixelPlasticsReduced(TaskFuncParams task)
{
    const MP_ReliefParamBlock& b = blockOf(task);
    MP_FrameReducedRows(b.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const float f = lighting(b, task.params, x, y, centreLuminance(b, x, y));
        // The maximum comes before the clamp because the lighting value itself can be above 1.
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = MP_FrameWriteBack(MP_clamp(MP_max(static_cast<float>(c[ch]) * MP_INV65535, f), 0.0f, 1.0f));
    });
}

int MP_calcPixelWaxPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                         unsigned, MP_Params* params)
{
    return relief(width, height, source, dest, params, MP_Task_calcPixelWaxPaint, MP_Task_calcPixelWaxPaintReduced);
}

int MP_calcPixelPlastics(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                         unsigned, MP_Params* params)
{
    return relief(width, height, source, dest, params, MP_Task_calcPixelPlastics, MP_Task_calcPixelPlasticsReduced);
}

} // extern "C"
