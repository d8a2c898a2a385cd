// Mandelbrot fractal and under-water tint.
#include "MP_calc_artworkfx_fractal.h"

#include "MP_geometry.h"
#include "MP_math.h"

#include <cmath>
#include <cstring>

namespace {

// Computes two effects whose result at a pixel depends on its position and, for the water tint, on
// that pixel's own colour. An entry function checks its arguments, prepares the geometry, turns
// the raw controls into a parameter block on its stack and starts one main pass. MP_FrameSetLayer
// picks between the full task, which hands float colours to the frame's row helper, and the
// reduced task, which writes 16-bit values itself. Both tasks of an effect share one helper,
// mandelbrot() or keepFactors(), so a change there reaches both.
MP_FractalParamBlock& blockOf(const TaskFuncParams& task) { return *static_cast<MP_FractalParamBlock*>(task.variables); }

// The record holds the block's address, not a copy, so the block has to outlive the pass.
TaskFuncParams recordOf(MP_FractalParamBlock& block, MP_Params* params)
{
    TaskFuncParams record{};
    record.params = params;
    record.variables = &block;
    return record;
}

// Escape count of the fractal point of pixel (x, y), or -1 for a point of
// the set.
int escape(const MP_FractalParamBlock& b, int px, int py)
{
    // The window is 2.6 / zoom high and 3.3 / zoom wide around (cx, cy). At zoom 1 with cx = -0.65
    // the columns start at -2.3 and stop one step short of 1.0.
    const float y0 = b.cy - 1.3f / b.zoom;
    const float sy = ((b.cy + 1.3f / b.zoom) - y0) / static_cast<float>(b.frame.height);
    float ci = static_cast<float>(py) * sy + y0;
    // Rounding can leave the row on the real axis slightly off it. Within half a step ci becomes
    // exactly 0, so y stays 0 along that row.
    if (MP_fabs(ci) < 0.5f * sy)
        ci = 0.0f;
    const float x0 = b.cx - 1.65f / b.zoom;
    const float sx = ((b.cx + 1.65f / b.zoom) - x0) / static_cast<float>(b.frame.width);
    const float cr = static_cast<float>(px) * sx + x0;
    // The loop tests its limit after the first step, so a limit of 0 has to be caught here.
    if (b.iterations <= 0)
        return -1;
    float x = 0.0f, y = 0.0f;
    float savedX = 1.0f, savedY = 1.0f;
    int period = 1, count = 0;
    for (int k = 0;;)
    {
        const float xx = x * x, yy = y * y;
        y = 2.0f * x * y + ci;
        x = xx - yy + cr;
        // A closed orbit never escapes.
        if (MP_fabs(x - savedX) < 1e-8f && MP_fabs(y - savedY) < 1e-8f)
            return -1;
        // The reference point is renewed after steps 1, 3, 6, 10 and so on. As the gap grows by
        // one each time, a cycle of any length is met once the gap reaches it, if the iterations
        // last that long.
        if (++count == period)
        {
            ++period;
            count = 0;
            savedX = x;
            savedY = y;
        }
        if (++k >= b.iterations)
            return -1;
        // Radius 2 is the escape limit. The negated test also ends the loop when r is no longer a
        // number. For cr = -2.3, ci = 0 the first step gives r = 5.29 and the count 1.
        const float r = x * x + y * y;
        if (!(r < 4.0f))
            return k;
    }
}

void mandelbrot(const MP_FractalParamBlock& b, int x, int y, float* e)
{
    const int k = escape(b, x, y);
    if (k < 0)
    {
        e[0] = e[1] = e[2] = 0.0f;
        return;
    }
    // Brightness is a triangle wave over the count: it falls from 1 to 0 and climbs back within
    // 512 counts. With offset 0.5, count 128 gives t = 1 and so black, and count 384 gives t = 0
    // and the full hue.
    const float t = std::fmod(static_cast<float>(k) / 256.0f + b.offset, 2.0f);
    const float K = 1.0f - (t <= 1.0f ? t : 2.0f - t);
    for (int c = 0; c < 3; ++c)
        e[c] = b.hue[c] * K;
}

// Keep factors (14-bit) of the row y.
void keepFactors(const MP_FractalParamBlock& b, int y, int* k)
{
    // The water deepens by 0.2 from the top row to the bottom, on top of the control. At depth 0.5
    // the top row has g = 0.5, absorbs 0.75, 0.375 and 0, and keeps 4096, 10240 and 16384. A
    // factor of 16384 returns the channel unchanged after the shift by 14.
    const float g = static_cast<float>(y) / static_cast<float>(b.frame.height) * 0.2f + b.depth;
    const float a[3] = {MP_clamp(1.5f * g, 0.0f, 1.0f), MP_clamp((g - 0.25f) * 1.5f, 0.0f, 1.0f),
                        MP_clamp(1.5f * (g - 0.5f), 0.0f, 1.0f)};
    for (int c = 0; c < 3; ++c)
        k[c] = 16384 - static_cast<int>(a[c] * 16384.0f);
}

} // namespace

extern "C" {

void MP_MandelbrotDefaults(MP_Params* params)
{
    // Read back by MP_calcPixelMandelbrot, this gives 256 iterations (0.0241 * 9984 + 16 = 256.6,
    // truncated). The zeros and halves below give zoom 1, offset 0.5 and the centre (-0.65, 0).
    params->p[0][0] = 0.0241f;
    params->p[1][0] = 0.0f;
    params->p[2][0] = 0.25f;
    params->p[3][0] = 0.5f;
    params->p[3][1] = 0.5f;
    params->p[4][2] = 0.5f;
    params->p[4][3] = 0.7f;
    params->p[4][4] = 0.7f;
    params->p[5][0] = 0.0f;
    params->p[5][1] = 100.0f;
    std::memset(params->p[6], 0, sizeof params->p[6]);
}

void MP_Task_calcPixelMandelbrot(TaskFuncParams task)
{
    const MP_FractalParamBlock& b = blockOf(task);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) { mandelbrot(b, x, y, e); });
}

void MP_Task_calcPixelMandelbrotReduced(TaskFuncParams task)
{
    const MP_FractalParamBlock& b = blockOf(task);
    MP_FrameReducedRows(b.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short*, unsigned short* d) {
        float e[3];
        mandelbrot(b, x, y, e);
        for (int c = 0; c < 3; ++c)
            d[c] = MP_FrameWriteBack(MP_clamp(e[c], 0.0f, 1.0f));
    });
}

void MP_Task_calcPixelUnderWater(TaskFuncParams task)
{
    const MP_FractalParamBlock& b = blockOf(task);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int, int y, const unsigned short* c, const float*, float* e) {
                         int k[3];
                         keepFactors(b, y, k);
                         // Uses the 16-bit source and the same integer product as the reduced
                         // task, so both round alike. The largest product, 65535 * 16384, still
                         // fits a signed 32-bit int.
                         for (int i = 0; i < 3; ++i)
                             e[i] = static_cast<float>((c[i] * k[i]) >> 14) * MP_INV65535;
                     });
}

void MP_Task_calcPixelUnderWaterReduced(TaskFuncParams task)
{
    const MP_FractalParamBlock& b = blockOf(task);
    // The factors depend on the row alone, so they are worked out once per row, outside the pixel
    // loop.
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        int k[3];
        keepFactors(b, y, k);
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(b.frame.width) * 3;
        const unsigned short* c = b.frame.source + row;
        unsigned short* d = b.frame.destination + row;
        for (int x = 0; x < b.frame.width * 3; x += 3)
            for (int i = 0; i < 3; ++i)
                d[x + i] = static_cast<unsigned short>((c[x + i] * k[i]) >> 14);
    }
}

int MP_calcPixelMandelbrot(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    MP_FractalParamBlock b{};
    b.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, dest, 0, 1.0f, 6};
    if (const int r = MP_calcPrepareGeometry(b.frame.width, b.frame.height, 6, params); r != MP_SUCCESS)
        return r;
    b.iterations = MP_FrameTruncControl(params->p[0][0] * 9984.0f + 16.0f, 16, 10000);
    b.zoom = MP_clamp((params->p[1][0] * 9900.0f + 100.0f) / 100.0f, 1.0f, 100.0f);
    b.offset = params->p[2][0] * 2.0f;
    b.cx = params->p[3][0] * 3.3f - 2.3f;
    b.cy = params->p[3][1] * 2.6f - 1.3f;
    // The small addend keeps a black control from dividing 0 by 0; black then yields the hue (1,
    // 1, 1). Dividing by the largest channel leaves brightness to the bands: 0.5, 0.7, 0.7 becomes
    // about 0.715, 1, 1.
    const float hue[3] = {params->p[4][2] + 0.001f, params->p[4][3] + 0.001f, params->p[4][4] + 0.001f};
    float m = MP_max(MP_max(hue[0], hue[1]), hue[2]);
    if (!(m > 0.0f))
        m = 0.001f;
    for (int c = 0; c < 3; ++c)
        b.hue[c] = hue[c] / m;
    const bool full = MP_FrameSetLayer(b.frame, params, 5);
    return MP_FrameMainPass(full ? MP_Task_calcPixelMandelbrot : MP_Task_calcPixelMandelbrotReduced,
                            recordOf(b, params), b.frame.height, 1, MP_FramePass::Committed);
}

int MP_calcPixelUnderWater(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    MP_FractalParamBlock b{};
    b.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, dest, 0, 1.0f, 2};
    if (const int r = MP_calcPrepareGeometry(b.frame.width, b.frame.height, 2, params); r != MP_SUCCESS)
        return r;
    // Taken unclamped, because keepFactors() clamps the absorption of each channel.
    b.depth = params->p[0][0];
    const bool full = MP_FrameSetLayer(b.frame, params, 1);
    return MP_FrameMainPass(full ? MP_Task_calcPixelUnderWater : MP_Task_calcPixelUnderWaterReduced,
                            recordOf(b, params), b.frame.height, 8, MP_FramePass::Committed);
}

} // extern "C"
