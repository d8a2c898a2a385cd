// Kaleidoscope and abstract painting.
#include "MP_calc_artworkfx_kaleido.h"

#include "MP_alloc.h"
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_calccl_weighed.h"
#include "MP_geometry.h"
#include "MP_interpol.h"
#include "MP_math.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Builds two effects by repeated passes between two scratch pictures, each pass reading the last
// one's output. The kaleidoscope turns the picture about a centre and keeps the lighter value,
// then stretches the contrast; the painting lets colours spread from pixels of high priority. The
// block's input and output pointers are switched between passes, so a pass must end before the
// next is set up. finish() then blends or copies the last picture into the destination, which
// nothing before it writes.
MP_KaleidoParamBlock& blockOf(const TaskFuncParams& task) { return *static_cast<MP_KaleidoParamBlock*>(task.variables); }

// Pairs std::free with the memory from MP_malloc, so each early return releases the buffers.
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
using Words = std::unique_ptr<unsigned short[], FreeDeleter>;

// Two bytes per word. A failed allocation gives an empty pointer, which the entries test before
// use.
Words allocate(size_t words) { return Words(static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(words, 2, 1)))); }

// Maps a fraction 0..1 of this kernel's work onto the part of the progress range set by the two
// globals.
void report(float f) { C_AddMessage(_category, f * _progressdelta + _progressstart); }

// For passes that write scratch pictures: they may be cancelled midway without harm to the
// destination.
int bandedPass(TaskFunc task, TaskFuncParams record, int rows)
{
    return MP_FrameRunSlices(task, record, rows, MP_FrameBandCount(rows), MP_FrameSliceCount(), 0,
                             MP_FramePass::Cancellable);
}

// Blends `result` into the destination, or copies it when no blend is
// needed; geometry prepared first.
int finish(MP_KaleidoParamBlock& b, MP_Params* params, TaskFunc blend, int combo, const unsigned short* result,
           bool banded)
{
    if (const int r = MP_calcPrepareGeometry(b.frame.width, b.frame.height, b.frame.geometryblock, params);
        r != MP_SUCCESS)
        return r;
    // The blend task reads the finished picture through b.input, so this must be set before the
    // pass starts.
    b.input = result;
    int r;
    if (MP_FrameSetLayer(b.frame, params, combo))
    {
        TaskFuncParams record{};
        record.params = params;
        record.variables = &b;
        // These passes write the destination itself and therefore run as Committed, unlike the
        // scratch passes.
        r = banded ? MP_FrameRunSlices(blend, record, b.frame.height, MP_FrameBandCount(b.frame.height),
                                       MP_FrameSliceCount(), 0, MP_FramePass::Committed)
                   : MP_FrameRunRowSlices(blend, record, b.frame.height, MP_FrameSliceCount(),
                                          MP_FramePass::Committed);
    }
    else
        r = MP_FrameCopyResult(b.frame.destination, result, b.frame.width, b.frame.height);
    if (r == MP_SUCCESS)
        report(1.0f);
    return r;
}

void blendRows(TaskFuncParams task)
{
    const MP_KaleidoParamBlock& b = blockOf(task);
    const size_t w = static_cast<size_t>(b.frame.width);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) {
                         // The finished picture stands in for the effect colour; the row helper's
                         // own pixel arguments are not needed. The index is built in size_t so
                         // large pictures do not overflow an int.
                         const unsigned short* l = b.input + (static_cast<size_t>(y) * w + static_cast<size_t>(x)) * 3;
                         for (int c = 0; c < 3; ++c)
                             e[c] = l[c] * MP_INV65535;
                     });
}

} // namespace

int MP_KaleidoskopCorners(float corners)
{
    // Control 0 gives 3.051 and thus 3, control 1 gives 16.051 and thus 16. The extra 0.051 keeps
    // rounding from dropping a whole step.
    return MP_FrameTruncControl((corners * 13.0f + 3.05f) + 0.001f, 3, 16);
}

int MP_PointilizePasses(float brush, float psf)
{
    // A pass carries colour one pixel further, so this sets the size of the dabs. A full brush
    // gives 50 passes at scale 1 and 13 at scale 0.5 (13.25, truncated).
    return MP_FrameTruncControl(1.0f + brush * 49.0f * psf * psf, 1, 50);
}

extern "C" {

void MP_TaskPre1_calcPixelKaleidoskop(TaskFuncParams task)
{
    // One circle of sine over the 65536 entries; the cosine is read from the same table a quarter
    // circle, 16384 entries, further on.
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_temp_table[i] = std::sin(static_cast<float>(i) * 9.5875264e-5f);
}

void MP_Task_calcPixelKaleidoskop(TaskFuncParams task)
{
    const MP_KaleidoParamBlock& b = blockOf(task);
    const int w = b.frame.width;
    const int h = b.frame.height;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < w; ++x)
        {
            const float dx = static_cast<float>(x) - b.cx;
            const float dy = static_cast<float>(y) - b.cy;
            const float r = MP_sqrt(dx * dx + dy * dy) * b.distance;
            // Twist adds an angle that grows with the distance from the centre, so it bends
            // straight lines into spirals.
            const float phi = std::atan2(dy, dx) + b.angle + b.twist * r;
            const float turns = phi * 10430.378f;
            // Any angle maps into the table: the index wraps at 65536.
            const int64_t i = std::isfinite(turns) ? static_cast<int64_t>(turns) : 0;
            const unsigned index = static_cast<unsigned>(i) & 0xFFFFu;
            const float s = MP_temp_table[index];
            const float c = MP_temp_table[(index + 16384u) & 0xFFFFu];
            int rgb[3];
            // The point (-sin, cos) lies a quarter circle beyond phi; b.angle is set to allow for
            // that. Samples come from anywhere in the input, so input and output must be different
            // buffers.
            MP_tex2D16intBilinearSeemlessToInt(w, h, b.input, b.cx - r * s, b.cy + r * c, &rgb[0], &rgb[1], &rgb[2]);
            const size_t at = (static_cast<size_t>(y) * w + x) * 3;
            // The lighter value wins in each channel, so earlier copies survive later passes.
            for (int k = 0; k < 3; ++k)
                b.output[at + k] = static_cast<unsigned short>(std::clamp(std::max<int>(b.input[at + k], rgb[k]), 0, 65535));
        }
}

void MP_Taskblend_calcPixelKaleidoskop(TaskFuncParams task) { blendRows(task); }

void MP_TaskPreSat_calcPixelPointilize(TaskFuncParams task)
{
    const MP_KaleidoParamBlock& b = blockOf(task);
    const MP_Params* p = task.params;
    const int64_t wr = static_cast<int>(p->lumr * 16384.0f);
    const int64_t wg = static_cast<int>(p->lumg * 16384.0f);
    const int64_t wb = static_cast<int>(p->lumb * 16384.0f);
    const size_t w = static_cast<size_t>(b.frame.width);
    // The block holds the map as const because the painting passes just read it; this task is the
    // one that fills it.
    auto* map = const_cast<unsigned short*>(b.priority);
    for (size_t i = static_cast<size_t>(task.y_start) * w; i < static_cast<size_t>(task.y_end) * w; ++i)
    {
        const unsigned short* c = b.frame.source + i * 3;
        const int spread = std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]});
        // Half the luminance plus half the channel spread: the shift by 15 removes the 14-bit
        // weights and halves. With weights summing to 1, white scores about 32767, while pure red
        // gets 32767 from its spread alone and its luminance on top.
        const int64_t v = ((wg * c[1] + wr * c[0] + wb * c[2]) >> 15) + (spread >> 1);
        map[i] = static_cast<unsigned short>(std::clamp<int64_t>(v, 0, 65535));
    }
}

void MP_Task_calcPixelPointilize(TaskFuncParams task)
{
    const MP_KaleidoParamBlock& b = blockOf(task);
    const int w = b.frame.width;
    const int h = b.frame.height;
    static const int order[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < w; ++x)
        {
            size_t chosen = static_cast<size_t>(y) * w + x;
            const size_t own = chosen;
            // Border pixels lack some neighbours and keep their own colour.
            if (x > 0 && x < w - 1 && y > 0 && y < h - 1)
            {
                int best = b.priority[own];
                for (const auto& o : order)
                {
                    const size_t at = static_cast<size_t>(y + o[1]) * w + static_cast<size_t>(x + o[0]);
                    // Strictly greater, so on a tie the pixel itself wins, then the neighbour
                    // listed first. The map does not change between passes, so a pixel draws from
                    // the same neighbour each time and colours flow outward from the local peaks.
                    if (b.priority[at] > best)
                    {
                        best = b.priority[at];
                        chosen = at;
                    }
                }
            }
            for (int c = 0; c < 3; ++c)
                b.output[own * 3 + c] = static_cast<unsigned short>(
                    (b.own * b.input[own * 3 + c] + (256 - b.own) * b.input[chosen * 3 + c]) >> 8);
        }
}

void MP_Taskblend_calcPixelPointilize(TaskFuncParams task) { blendRows(task); }

int MP_calcPixelKaleidoskop(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                            unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const size_t words = static_cast<size_t>(width) * height * 3;
    // A private copy, so the contrast settings made further down leave the caller's controls
    // alone.
    auto contrast = std::make_unique<MP_Params>(*params);
    Words one = allocate(words);
    Words two = allocate(words);
    if (!one || !two)
        return MP_OUTOFMEMORY;
    MP_KaleidoParamBlock b{};
    b.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 6};
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    if (const int r = MP_FrameTablePass(MP_TaskPre1_calcPixelKaleidoskop, record); r != MP_SUCCESS)
        return r;
    const int n = MP_KaleidoskopCorners(params->p[0][0]);
    const float pi = 3.1415927f;
    const float psf = params->previewscalingfactor > 0.0f ? params->previewscalingfactor : 1.0f;
    // Works out to -(1/4 + 1/n) of a circle. With the quarter circle added by the sampling this is
    // a net turn of 1/n: for n = 4 the angle is -180 degrees and the net turn -90.
    b.angle = ((1.0f - (1.0f / static_cast<float>(n) + 0.5f)) - 0.75f) * 2.0f * pi;
    // Control 0.5 means no twist. Distances are in pixels, so dividing by the preview scale gives
    // a half-size picture the same bend.
    b.twist = ((1.0f - params->p[1][0]) - 0.5f) * 0.0007f / psf;
    const float zoom = std::pow(MP_max(params->p[2][0], 0.0f), 1.8f) + 1.0f;
    b.distance = (1.0f / zoom) * 0.9995f;
    b.cx = static_cast<float>(w) * params->p[4][0];
    b.cy = static_cast<float>(h) * params->p[4][1];
    b.input = source;
    // After n - 1 passes the picture holds the start and n - 1 further turns, since each pass also
    // turns what the previous ones gathered; n = 3 needs two. The distance factor compounds in the
    // same way.
    for (int pass = 1; pass < n; ++pass)
    {
        b.output = pass % 2 ? one.get() : two.get();
        if (const int r = bandedPass(MP_Task_calcPixelKaleidoskop, record, h); r != MP_SUCCESS)
            return r;
        b.input = b.output;
        report(static_cast<float>(pass) * 0.8f / static_cast<float>(n));
    }
    // Black and white points stretched into picture 2.
    contrast->p[0][0] = 0.01f + 0.99f * params->p[3][0];
    // No blend mode, full opacity and zeroed geometry for the inner call, so the caller's own
    // settings take effect once, in finish().
    contrast->p[1][0] = 0.0f;
    contrast->p[1][1] = 100.0f;
    std::fill(contrast->p[2], contrast->p[2] + MP_MAX_PARAMETERSETS, 0.0f);
    // For an odd n the last pass wrote `two`, so this call works in place; for an even n it reads
    // `one`.
    if (const int r = MP_calcPixelWeighedBW(width, height, const_cast<unsigned short*>(b.input), two.get(), srcBpp,
                                            dstBpp, contrast.get());
        r != MP_SUCCESS)
        return r;
    report(0.9f);
    return finish(b, params, MP_Taskblend_calcPixelKaleidoskop, 5, two.get(), true);
}

int MP_calcPixelPointilize(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const size_t pixels = static_cast<size_t>(width) * height;
    Words map = allocate(pixels);
    Words one = allocate(pixels * 3);
    Words two = allocate(pixels * 3);
    if (!map || !one || !two)
        return MP_OUTOFMEMORY;
    MP_KaleidoParamBlock b{};
    b.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 3};
    b.priority = map.get();
    // Control 1 gives 250.88 and thus 250, so at least 6/256 of the chosen neighbour still flows
    // in.
    b.own = MP_FrameTruncControl(std::pow(MP_clamp(params->p[1][0], 0.0f, 1.0f), 0.9f) * 0.98f * 256.0f, 0, 250);
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    if (const int r = MP_FrameRunRowSlices(MP_TaskPreSat_calcPixelPointilize, record, h, MP_FrameSliceCount(),
                                           MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;
    // Smoothing the map flattens single-pixel peaks, so neighbouring pixels tend towards a common
    // source. It must come before the passes, which follow the map.
    if (const int r = MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, w, h, map.get(), map.get(), 2, 2); r != MP_SUCCESS)
        return r;
    const int n = MP_PointilizePasses(params->p[0][0], params->previewscalingfactor);
    b.input = source;
    // At least one pass runs, so b.input ends on a scratch picture and not on the source.
    for (int pass = 1; pass <= n; ++pass)
    {
        b.output = pass % 2 ? two.get() : one.get();
        if (const int r = MP_FrameRunRowSlices(MP_Task_calcPixelPointilize, record, h, MP_FrameSliceCount(),
                                               MP_FramePass::Cancellable);
            r != MP_SUCCESS)
            return r;
        b.input = b.output;
        if (pass % 8 == 1)
            report(static_cast<float>(pass) * 0.9f / static_cast<float>(n));
    }
    return finish(b, params, MP_Taskblend_calcPixelPointilize, 2, b.input, false);
}

} // extern "C"
