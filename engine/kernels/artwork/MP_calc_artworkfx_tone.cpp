// Posterize, solarize and adaptive black-and-white.
#include "MP_calc_artworkfx_tone.h"

#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_spline.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Computes three tonal effects on RGB48 pictures, driven by a pixel's weighted luminance. An entry
// point checks its arguments, prepares the geometry, fills an MP_ToneParamBlock on its stack and
// runs passes that reach the block through the task record. Posterize fills MP_temp_table
// beforehand; black-and-white fills MP_temp2_table and a luminance map. These must be complete
// before the main pass reads them. MP_FrameSetLayer decides between the full task, which hands
// back float colours, and the reduced task, which writes 16-bit values itself.
MP_ToneParamBlock& blockOf(const TaskFuncParams& task) { return *static_cast<MP_ToneParamBlock*>(task.variables); }

// The record holds the address of the block, not a copy. The block must therefore outlive the
// passes run with the record, and a field set after this call still reaches the tasks.
TaskFuncParams recordOf(MP_ToneParamBlock& block, MP_Params* params)
{
    TaskFuncParams record{};
    record.params = params;
    record.variables = &block;
    return record;
}

// Arguments are checked before the block is touched, so a caller can return the error code at once
// with nothing allocated or written.
int prepare(MP_ToneParamBlock& b, unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
            MP_Params* params, int geometryBlock)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    b.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, dest, 0, 1.0f, geometryBlock};
    return MP_SUCCESS;
}

// Drops the fraction, so 100.9 is stored as 100. Just the upper bound is tested: v must not be
// negative, which holds for a 16-bit channel times a posterize factor.
unsigned short storeClamped(float v)
{
    return v > 65535.0f ? 65535 : static_cast<unsigned short>(static_cast<int>(v));
}

// Solarized colour of r, g, b in 0..1 into e.
void solarize(float k, const MP_Params* p, const float* c, float* e)
{
    const float u = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
    // The wave has period 2. Two subtractions are enough because the strength is at most 5.999 for
    // a control of 0..1, which keeps s below 6 for a luminance up to 1.
    float s = u * k;
    if (s >= 2.0f)
        s -= 2.0f;
    if (s >= 2.0f)
        s -= 2.0f;
    // Black and the zero points of the wave keep their colour. The negated test also sends NaN
    // down this path.
    if (!(s > 0.0f && u > 0.0f))
    {
        e[0] = c[0];
        e[1] = c[1];
        e[2] = c[2];
        return;
    }
    // The 0.001 keeps the root above zero for very dark colours. Since n is a factor of both c[i]
    // * n and m, it cancels out below: the result is c[i] * t / max(c).
    const float n = 1.0f / MP_sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2] + 0.001f);
    const float m = MP_max(MP_max(c[0] * n, c[1] * n), c[2] * n);
    // Folds the falling half of the wave back. With the control at 0.5, k is 3.499; a luminance of
    // 0.5 gives s = 1.7495 and t = 0.2505, which becomes the value of the brightest channel.
    const float t = s <= 1.0f ? s : 2.0f - s;
    for (int i = 0; i < 3; ++i)
        e[i] = m > 0.0f ? c[i] * n * t / m : 0.0f;
}

// Black-and-white effect of the pixel (x, y) with channels c in 0..1.
void blackWhite(const MP_ToneParamBlock& b, const MP_Params* p, int x, int y, const float* c, float* e)
{
    const int w = b.frame.width;
    const int h = b.frame.height;
    const int r = b.radius;
    const int s = b.loopstep;
    uint32_t histogram[256] = {};
    int samples = 0;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    // In panorama mode the window is cut at the top edge and its row grid then starts at row 0;
    // only columns wrap around.
    int dy = wrap ? std::max(-r, -y) : -r;
    // Moves the start down by whole steps, so the sampled rows keep their distance pattern from
    // the pixel. For y = 2, r = 8 and s = 4, dy goes from -8 to 0, because -4 would still lie
    // above the picture.
    if (!wrap && y + dy < 0)
        dy += ((-(y + dy)) + s - 1) / s * s;
    const int dyEnd = std::min(r, h - 1 - y);
    for (; dy <= dyEnd; dy += s)
    {
        // Half the window's width in this row, looked up by row offset with 500 as the centre
        // entry. The radius limit of 500 keeps the index from going negative.
        const int l = p->lx[500 + dy];
        const unsigned short* row = b.map + static_cast<size_t>(y + dy) * static_cast<size_t>(w);
        int dx = -l;
        if (wrap)
        {
            for (; dx <= l; dx += s)
            {
                // The second modulo is needed because % keeps the sign in C++: with w = 100,
                // column -7 becomes 93. A window wider than the picture counts columns more than
                // once.
                ++histogram[row[((x + dx) % w + w) % w]];
                ++samples;
            }
            continue;
        }
        if (x + dx < 0)
            dx += ((-(x + dx)) + s - 1) / s * s;
        const int dxEnd = std::min(l, w - 1 - x);
        for (; dx <= dxEnd; dx += s)
        {
            ++histogram[row[x + dx]];
            ++samples;
        }
    }
    // The quantile of the window: bins added until their sum passes it. At
    // a white point of 100 % no prefix passes it: every bin counts (1.0).
    const int target = static_cast<int>(static_cast<float>(samples) * b.white);
    // For 100 samples and a white point of 0.5 the target is 50, so bins are added until at least
    // 51 samples are covered. A negative target leaves bins at 0, and the threshold 0 then makes
    // the pixel white.
    int bins = 0;
    if (target >= 0)
    {
        int64_t sum = 0;
        while (bins < 256 && sum <= target)
            sum += histogram[bins++];
    }
    // bins is one past the last bin added, so the threshold is that bin's upper edge: stopping
    // after bin 127 gives 128 / 256 = 0.5.
    const float a = static_cast<float>(bins) / 256.0f;
    const float u = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
    const float mask = MP_temp2_table[MP_TableIndex(u) & 65535];
    // White contributes the mask itself and black contributes nothing. A mask of 1 gives pure
    // black or white, a mask of 0 leaves the colour as it was.
    const float v = u >= a ? mask : 0.0f;
    for (int i = 0; i < 3; ++i)
        e[i] = c[i] * (1.0f - mask) + v;
}

} // namespace

int MP_ArtworkIndexLuminance(const unsigned short* c, const MP_Params* params)
{
    // Truncating the weights can lose a little brightness: 0.299, 0.587 and 0.114 become 4898,
    // 9617 and 1867, together 16382 instead of 16384, so white yields 65527. Callers mask the
    // result with 65535 before using it as an index.
    const int64_t wr = static_cast<int>(16384.0f * params->lumr);
    const int64_t wg = static_cast<int>(16384.0f * params->lumg);
    const int64_t wb = static_cast<int>(16384.0f * params->lumb);
    return static_cast<int>((wr * c[0] + wg * c[1] + wb * c[2]) >> 14);
}

int MP_PosterizeTable(float q, MP_Params* params)
{
    TaskFuncParams record{};
    record.params = params;
    // Points at this function's own parameter, so the record is good only until the function
    // returns.
    record.task_data1 = &q;
    return MP_FrameTablePass(MP_TaskPre1_calcPixelPosterize, record);
}

extern "C" {

void MP_TaskPre1_calcPixelPosterize(TaskFuncParams task)
{
    const float q = *static_cast<const float*>(task.task_data1);
    // The task's row range counts table entries here, not picture rows.
    for (int i = task.y_start; i < task.y_end; ++i)
    {
        // Entry 0 is set by hand because the formula below divides by v.
        if (i == 0)
        {
            MP_temp_table[0] = 0.0f;
            continue;
        }
        const float v = static_cast<float>(i) * MP_INV65535;
        // The factor that takes v down to a multiple of q, squeezed into 0.005..0.995. For q =
        // 0.302 and v = 0.5 the multiple is 0.302, the ratio 0.604 and the factor about 0.603.
        // Below q the multiple is 0, which leaves 0.005.
        MP_temp_table[i] = ((v - std::fmod(v, q)) / v) * 0.99f + 0.005f;
    }
}

void MP_Task_calcPixelPosterize(TaskFuncParams task)
{
    const MP_ToneParamBlock& b = blockOf(task);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int, int, const unsigned short* c, const float*, float* e) {
                         // One factor, chosen by luminance, scales the three channels alike, so
                         // their ratios survive.
                         const float a = MP_temp_table[MP_ArtworkIndexLuminance(c, task.params) & 65535];
                         for (int i = 0; i < 3; ++i)
                             e[i] = MP_min(1.0f, c[i] * (a * MP_INV65535));
                     });
}

void MP_Task_calcPixelPosterizeReduced(TaskFuncParams task)
{
    const MP_ToneParamBlock& b = blockOf(task);
    MP_FrameReducedRows(b.frame, task.y_start, task.y_end, [&](int, int, const unsigned short* c, unsigned short* d) {
        const float a = MP_temp_table[MP_ArtworkIndexLuminance(c, task.params) & 65535];
        for (int i = 0; i < 3; ++i)
            d[i] = storeClamped(c[i] * a);
    });
}

void MP_Task_calcPixelColorSolarize(TaskFuncParams task)
{
    const MP_ToneParamBlock& b = blockOf(task);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int, int, const unsigned short*, const float* s, float* e) {
                         solarize(b.strength, task.params, s, e);
                     });
}

void MP_Task_calcPixelColorSolarizeReduced(TaskFuncParams task)
{
    const MP_ToneParamBlock& b = blockOf(task);
    MP_FrameReducedRows(b.frame, task.y_start, task.y_end, [&](int, int, const unsigned short* c, unsigned short* d) {
        const float s[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
        float e[3];
        solarize(b.strength, task.params, s, e);
        for (int i = 0; i < 3; ++i)
            d[i] = MP_FrameWriteBack(e[i]);
    });
}

void MP_TaskPre1_calcPixelBlackWhite(TaskFuncParams task)
{
    // The curve's values lie interleaved in block 2; the even entries are passed first, then the
    // odd ones.
    const MP_Params* p = task.params;
    MP_cubicSplineTable(task.y_start, task.y_end, MP_temp2_table, p->p[2][0], p->p[2][2], p->p[2][4], p->p[2][6],
                        p->p[2][8], p->p[2][10], p->p[2][1], p->p[2][3], p->p[2][5], p->p[2][7], p->p[2][9],
                        p->p[2][11]);
}

void MP_TaskPre2_calcPixelBlackWhite(TaskFuncParams task)
{
    const MP_ToneParamBlock& b = blockOf(task);
    const size_t w = static_cast<size_t>(b.frame.width);
    // The block shows the map as read-only to the main pass. This pass is its writer, and the
    // memory is the scratch buffer taken in MP_calcPixelBlackWhite.
    auto* map = const_cast<unsigned short*>(b.map);
    for (size_t i = static_cast<size_t>(task.y_start) * w; i < static_cast<size_t>(task.y_end) * w; ++i)
        map[i] = static_cast<unsigned short>((MP_ArtworkIndexLuminance(b.frame.source + i * 3, task.params) & 65535) >> 8);
}

void MP_Task_calcPixelBlackWhite(TaskFuncParams task)
{
    const MP_ToneParamBlock& b = blockOf(task);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         // The window is read from the map, not from the source, so rows already
                         // written to a shared source and destination buffer cannot change later
                         // windows.
                         blackWhite(b, task.params, x, y, s, e);
                     });
}

void MP_Task_calcPixelBlackWhiteReduced(TaskFuncParams task)
{
    const MP_ToneParamBlock& b = blockOf(task);
    MP_FrameReducedRows(b.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const float s[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
        float e[3];
        blackWhite(b, task.params, x, y, s, e);
        for (int i = 0; i < 3; ++i)
            d[i] = MP_FrameWriteBack(e[i]);
    });
}

int MP_calcPixelPosterize(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                          unsigned, MP_Params* params)
{
    MP_ToneParamBlock b{};
    if (const int r = prepare(b, width, height, source, dest, params, 2); r != MP_SUCCESS)
        return r;
    if (const int r = MP_calcPrepareGeometry(b.frame.width, b.frame.height, 2, params); r != MP_SUCCESS)
        return r;
    // Maps the control to a step from 0.302 at 0 down to 0.005 at 1. It stays above zero in that
    // range, which the fmod in the table task depends on.
    b.step = (-0.3f * params->p[0][0] + 0.3f) * 0.99f + 0.005f;
    if (const int r = MP_PosterizeTable(b.step, params); r != MP_SUCCESS)
        return r;
    const bool full = MP_FrameSetLayer(b.frame, params, 1);
    return MP_FrameMainPass(full ? MP_Task_calcPixelPosterize : MP_Task_calcPixelPosterizeReduced,
                            recordOf(b, params), b.frame.height, 4, MP_FramePass::Committed);
}

int MP_calcPixelColorSolarize(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                              unsigned, MP_Params* params)
{
    MP_ToneParamBlock b{};
    if (const int r = prepare(b, width, height, source, dest, params, 2); r != MP_SUCCESS)
        return r;
    if (const int r = MP_calcPrepareGeometry(b.frame.width, b.frame.height, 2, params); r != MP_SUCCESS)
        return r;
    // Gives 0.999 at 0, where the wave just rises, and 5.999 at 1, where it runs through almost
    // three periods.
    b.strength = params->p[0][0] * 5.0f + 0.999f;
    const bool full = MP_FrameSetLayer(b.frame, params, 1);
    return MP_FrameMainPass(full ? MP_Task_calcPixelColorSolarize : MP_Task_calcPixelColorSolarizeReduced,
                            recordOf(b, params), b.frame.height, 8, MP_FramePass::Committed);
}

int MP_calcPixelBlackWhite(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    MP_ToneParamBlock b{};
    if (const int r = prepare(b, width, height, source, dest, params, 4); r != MP_SUCCESS)
        return r;
    // The lx window holds 500 rows on each side; larger radii come only from
    // preview and quality factors above 1.
    int r = MP_FrameTruncControl(500.0f * params->p[0][0] * params->previewscalingfactor *
                                     params->unit_kernel_multiplier,
                                 0, 500);
    const int s = std::max(1, MP_calcLoopstep(params->loopstep, r, params));
    // Rounded down to a multiple of the step so that the row offsets pass through 0: 250 with step
    // 4 becomes 248. A result of 0 is raised to 1.
    b.radius = std::max(1, r - r % s);
    b.loopstep = s;
    b.white = params->p[1][0];
    auto* map = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 4)));
    if (!map)
        return MP_OUTOFMEMORY;
    b.map = map;
    if (const int e = MP_calcPrepareGeometry(b.frame.width, b.frame.height, 4, params); e != MP_SUCCESS)
        return e;
    const TaskFuncParams record = recordOf(b, params);
    // Must finish for the whole picture before the main pass, since a window reaches into rows of
    // other slices. It writes just the map, so it may be cancelled.
    if (const int e = MP_FrameRunRowSlices(MP_TaskPre2_calcPixelBlackWhite, record, b.frame.height,
                                           MP_FrameSliceCount(), MP_FramePass::Cancellable);
        e != MP_SUCCESS)
        return e;
    if (const int e = MP_FrameTablePass(MP_TaskPre1_calcPixelBlackWhite, record); e != MP_SUCCESS)
        return e;
    const bool full = MP_FrameSetLayer(b.frame, params, 3);
    // This pass writes the destination, so it runs as Committed once the cancellable work is done.
    return MP_FrameMainPass(full ? MP_Task_calcPixelBlackWhite : MP_Task_calcPixelBlackWhiteReduced, record,
                            b.frame.height, 4, MP_FramePass::Committed);
}

} // extern "C"
