// Oil painting: a pixel brighter or darker than three quarters of its
// window takes the window's mean colour; pixels in the middle of the local
// brightness range keep theirs. The window is the caller's window table,
// sampled every d-th row and column for large radii.
#include "MP_calc_paintingfx.h"

#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_settings.h"

#include <algorithm>
#include <cstdint>

namespace {

struct OilBlock
{
    MP_FrameBlock frame; // source: `in`; destination: the work buffer
    int radius;          // e, a multiple of the step (or 1)
    int step;            // d
    bool wrap;
};

struct OilSums
{
    int64_t rgb[3] = {0, 0, 0};
    int n = 0;       // samples
    int darker = 0;  // samples whose R + G + B is below the centre's
};

OilSums gather(const OilBlock& b, const MP_Params* p, int x, int y, int centre)
{
    const int w = b.frame.width;
    const int h = b.frame.height;
    const int e = b.radius;
    const int d = b.step;
    OilSums s;
    const int lastRow = std::min(e, h - 1 - y);
    int dy = -e;
    if (y - e < 0)
        dy = b.wrap ? -y : -e + ((e - y + d - 1) / d) * d;
    for (; dy <= lastRow; dy += d)
    {
        const int l = std::clamp<int>(p->lx[500 + dy], 0, 500);
        const unsigned short* row = b.frame.source + static_cast<size_t>(y + dy) * static_cast<size_t>(w) * 3;
        int dx = -l;
        int last = l;
        if (!b.wrap)
        {
            if (x + dx < 0)
                dx += ((-x - dx + d - 1) / d) * d;
            last = std::min(l, w - 1 - x);
        }
        for (; dx <= last; dx += d)
        {
            const int column = b.wrap ? MP_PaintWrapColumn(x + dx, w) : x + dx;
            const unsigned short* q = row + static_cast<size_t>(column) * 3;
            s.rgb[0] += q[0];
            s.rgb[1] += q[1];
            s.rgb[2] += q[2];
            ++s.n;
            if (q[0] + q[1] + q[2] < centre)
                ++s.darker;
        }
    }
    return s;
}

// True when the pixel takes the mean: fewer than a quarter or at least three
// quarters of its samples are darker. A pixel without any sample (radius 1
// below a step of 3 or more at the top rows) keeps its colour.
bool takesMean(const OilSums& s)
{
    return s.n > 0 && !((s.n >> 2) < s.darker && s.darker < ((3 * s.n) >> 2));
}

OilBlock& blockOf(const TaskFuncParams& task) { return *static_cast<OilBlock*>(task.variables); }

} // namespace

extern "C" {

void MP_Task_calcPixelOilpaint(TaskFuncParams task)
{
    const OilBlock& b = blockOf(task);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         const int centre = static_cast<int>(65535.0f * (s[0] + s[1] + s[2]));
                         const OilSums sums = gather(b, task.params, x, y, centre);
                         const float k = MP_INV65535 / static_cast<float>(sums.n);
                         for (int c = 0; c < 3; ++c)
                             e[c] = takesMean(sums) ? static_cast<float>(sums.rgb[c]) * k : s[c];
                     });
}

void MP_Task_calcPixelOilpaintReduced(TaskFuncParams task)
{
    const OilBlock& b = blockOf(task);
    MP_FrameReducedRows(b.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const OilSums sums = gather(b, task.params, x, y, c[0] + c[1] + c[2]);
        const bool mean = takesMean(sums);
        const float k = 1.0f / static_cast<float>(sums.n);
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = mean ? static_cast<unsigned short>(static_cast<int>(static_cast<float>(sums.rgb[ch]) * k)) : c[ch];
    });
}

int MP_calcPixelOilpaint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                         unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    auto* work = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!work)
        return MP_OUTOFMEMORY;
    OilBlock b{};
    b.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, work, 0, 1.0f, 2};
    b.wrap = MP_UI_GetPanoramaMode() != 0;
    int e = MP_FrameTruncControl(500.0f * params->p[0][0] * params->previewscalingfactor *
                                     params->unit_kernel_multiplier,
                                 0, 500);
    b.step = std::max(1, MP_calcLoopstep(params->loopstep, e, params));
    e -= e % b.step;
    b.radius = e <= 0 ? 1 : e;
    if (const int r = MP_calcPrepareGeometry(b.frame.width, b.frame.height, 2, params); r != MP_SUCCESS)
        return r;
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    const bool isFull = MP_FrameSetLayer(b.frame, params, 1);
    if (const int r = MP_FrameMainPass(isFull ? MP_Task_calcPixelOilpaint : MP_Task_calcPixelOilpaintReduced, record,
                                       b.frame.height, 1, MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;
    return MP_FrameCopyResult(dest, work, b.frame.width, b.frame.height);
}

} // extern "C"
