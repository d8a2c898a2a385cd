// Soft Kirlian and liquify: every pixel becomes the mean colour of a short
// path that starts at its centre and accelerates along the field of the
// gradient data map. The liquify path has twice the horizontal response and
// a constant pull upwards, so the picture seems to run down.
//
// Below 32767 pixels a side the paths run in fixed point (15 fraction bits),
// with the accelerations prepared once into the map's field channels; larger
// pictures take the float form on the blurred map. The liquify paths run
// mostly upwards, so they walk a transposed copy of the picture, where they
// run along rows: `in` holds that copy from the transposition until it is
// turned back, on every way out of the call.
//
// Each pixel's path only reads the source and the map, so the results do not
// depend on the task split.
#include "MP_calc_kirlianfx_front.h"

#include "MP_alloc.h"
#include "MP_blend.h"
#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_settings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

extern "C" {
void MP_TaskRotate1_calcPixelFluidKirlian(TaskFuncParams task);
void MP_TaskRotate2_calcPixelFluidKirlian(TaskFuncParams task);
}

namespace {

constexpr int kFixedBits = MP_KIRLIAN_FIXED_BITS;

struct SoftBlock
{
    MP_FrameBlock frame;        // source: `in` (transposed while the liquify paths run); destination: `out`
    unsigned short* map;        // gradient data map (liquify: transposed with `in`)
    float* layer;               // mean colours, 16-bit units; liquify: cell x * h + y
    float cohesion;             // k
    int length;                 // Ls
    bool fluid;
    bool fixed;                 // fixed-point paths on the prepared map
};

SoftBlock& softOf(const TaskFuncParams& task) { return *static_cast<SoftBlock*>(task.variables); }

// The field's response: the liquify path has twice the horizontal one and
// a pull of 0.15 pixels per step per step towards the top.
float scaleX(const SoftBlock& b) { return b.fluid ? 2.0f * b.cohesion : b.cohesion; }
float pullY(const SoftBlock& b) { return b.fluid ? 0.15f : 0.0f; }

// Field preparation: channels 0 and 2 of the map rows become the
// accelerations in fixed-point units, centred on 32767.
void prepareField(TaskFuncParams task)
{
    const SoftBlock& b = softOf(task);
    const size_t w = static_cast<size_t>(b.frame.width);
    MP_KirlianPrepareField(b.map, task.y_start * w, task.y_end * w, scaleX(b), b.cohesion, pullY(b));
}

void clearLayer(TaskFuncParams task)
{
    const SoftBlock& b = softOf(task);
    const size_t row = static_cast<size_t>(b.frame.width) * 3;
    std::memset(b.layer + task.y_start * row, 0, (task.y_end - task.y_start) * row * sizeof(float));
}

// The path of pixel (x, y) of a w x h picture; `cell(x, y)` is its index in
// `in`, the map and the layer. The liquify path moves its vertical
// coordinate first.
template <typename Cell>
void gatherPixel(const SoftBlock& b, const MP_Params* p, int x, int y, int w, int h, Cell cell)
{
    const float g = p->geometry_needed ? MP_calcGeometryMethodOpacity(x, y, w, h, 4, p) : 1.0f;
    const int n = std::max(1, static_cast<int>(g * static_cast<float>(b.length)));
    int64_t sum[3] = {0, 0, 0};
    int count = 0;
    auto add = [&](size_t at) {
        const unsigned short* c = b.frame.source + at * 3;
        sum[0] += c[0];
        sum[1] += c[1];
        sum[2] += c[2];
        return ++count == n;
    };
    if (b.fixed)
    {
        // Both sides below 32767: positions and speeds stay within 2^31 until
        // the path leaves (a speed grows by at most one pixel a step).
        const int32_t half = 1 << (kFixedBits - 1);
        const int32_t xEnd = w << kFixedBits, yEnd = h << kFixedBits;
        int32_t px = (x << kFixedBits) + half, py = (y << kFixedBits) + half, vx = 0, vy = 0;
        for (;;)
        {
            const size_t at = cell(px >> kFixedBits, py >> kFixedBits);
            if (add(at))
                break;
            const unsigned short* f = b.map + at * 3;
            const int32_t ax = static_cast<int32_t>(f[0]) - 32767, ay = static_cast<int32_t>(f[2]) - 32767;
            if (b.fluid)
            {
                vy += ay;
                py += vy;
                if (py < 0 || py >= yEnd)
                    break;
            }
            vx += ax;
            px += vx;
            if (px < 0 || px >= xEnd)
                break;
            if (!b.fluid)
            {
                vy += ay;
                py += vy;
                if (py < 0 || py >= yEnd)
                    break;
            }
        }
    }
    else
    {
        float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f, vx = 0.0f, vy = 0.0f;
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        for (;;)
        {
            const size_t at = cell(static_cast<int>(px), static_cast<int>(py));
            if (add(at))
                break;
            const unsigned short* f = b.map + at * 3;
            const float ax = MP_KirlianAcceleration(f[0], scaleX(b), 0.0f);
            const float ay = MP_KirlianAcceleration(f[2], b.cohesion, pullY(b));
            if (b.fluid)
            {
                vy += ay;
                py += vy;
                if (!(py >= 0.0f && py < fh))
                    break;
            }
            vx += ax;
            px += vx;
            if (!(px >= 0.0f && px < fw))
                break;
            if (!b.fluid)
            {
                vy += ay;
                py += vy;
                if (!(py >= 0.0f && py < fh))
                    break;
            }
        }
    }
    float* out = b.layer + cell(x, y) * 3;
    for (int k = 0; k < 3; ++k)
        out[k] = static_cast<float>(sum[k]) / static_cast<float>(count);
}

// Soft Kirlian: the band's rows, every thread_count-th column.
void softGather(TaskFuncParams task)
{
    const SoftBlock& b = softOf(task);
    const int w = b.frame.width, h = b.frame.height;
    auto cell = [w](int x, int y) { return static_cast<size_t>(y) * w + x; };
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = task.thread_index; x < w; x += task.thread_count)
            gatherPixel(b, task.params, x, y, w, h, cell);
}

// Liquify, on the transposed picture: its rows are the picture's columns x,
// and a task takes every thread_count-th of their cells, the rows y.
void fluidGather(TaskFuncParams task)
{
    const SoftBlock& b = softOf(task);
    const int w = b.frame.width, h = b.frame.height;
    auto cell = [h](int x, int y) { return static_cast<size_t>(x) * h + y; };
    for (int x = task.y_start; x < task.y_end; ++x)
        for (int y = task.thread_index; y < h; y += task.thread_count)
            gatherPixel(b, task.params, x, y, w, h, cell);
}

size_t layerCell(const SoftBlock& b, int x, int y)
{
    return b.fluid ? static_cast<size_t>(x) * b.frame.height + y : static_cast<size_t>(y) * b.frame.width + x;
}

// Soft merge: blend mode and opacity only (the geometry acts through the
// path length). Liquify: the frame's full tail with geometry block 4.
void softMerge(TaskFuncParams task)
{
    const SoftBlock& b = softOf(task);
    const MP_FrameBlock& f = b.frame;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < f.width; ++x)
        {
            const size_t at = static_cast<size_t>(y) * f.width + x;
            const unsigned short* c = f.source + at * 3;
            const float* e = b.layer + layerCell(b, x, y) * 3;
            const MP_RGBf r = MP_calcLayerMethodOpacity(f.blendmode, c[0] * MP_INV65535, c[1] * MP_INV65535,
                                                        c[2] * MP_INV65535, e[0] * MP_INV65535, e[1] * MP_INV65535,
                                                        e[2] * MP_INV65535, f.opacity);
            unsigned short* d = f.destination + at * 3;
            d[0] = MP_FrameWriteBack(r.r);
            d[1] = MP_FrameWriteBack(r.g);
            d[2] = MP_FrameWriteBack(r.b);
        }
}

void fluidMerge(TaskFuncParams task)
{
    const SoftBlock& b = softOf(task);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) {
                         const float* l = b.layer + layerCell(b, x, y) * 3;
                         for (int k = 0; k < 3; ++k)
                             e[k] = l[k] * MP_INV65535;
                     });
}

// The buffers of one call.
struct SoftBuffers
{
    unsigned short* map = nullptr;
    float* layer = nullptr;
    unsigned short* copy = nullptr; // liquify: the transposition copy
    ~SoftBuffers()
    {
        std::free(map);
        std::free(layer);
        std::free(copy);
    }
};

// The buffers every later step needs and the front end, before anything of
// the caller's is changed. The soft layer and the transposition copy come
// first: a picture too large for them fails before any work.
int prepare(SoftBuffers& buf, SoftBlock& b, int w, int h, unsigned short* source, MP_Params* params, bool fluid,
            double& stage)
{
    const float psf = params->previewscalingfactor;
    const size_t pixels = MP_FrameBufferBytes(static_cast<size_t>(w), static_cast<size_t>(h), 1);
    buf.layer = static_cast<float*>(MP_malloc(MP_FrameBufferBytes(pixels, 3 * sizeof(float), 1)));
    if (!buf.layer)
        return MP_OUTOFMEMORY;
    if (fluid)
    {
        buf.copy = static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(pixels, 6, 1)));
        if (!buf.copy)
            return MP_OUTOFMEMORY;
    }
    if (const int r = MP_calcPrepareGeometry(w, h, 4, params); r != MP_SUCCESS)
        return r;
    MP_KirlianFront front{w, h, MP_KirlianRadius(params), source, nullptr, nullptr, params};
    front.printStages = !fluid;
    if (const int r = MP_KirlianFrontEnd(front, MP_FrameTruncControl(25.0f * MP_sqrt(psf) * params->p[0][0], 0, 1 << 20),
                                         stage);
        r != MP_SUCCESS)
        return r;
    buf.map = front.map;
    b.frame = MP_FrameBlock{w, h, source, nullptr, 0, 1.0f, 4};
    b.map = buf.map;
    b.layer = buf.layer;
    b.cohesion = (params->p[2][0] - 0.5f) * 2.0f;
    b.length = std::max(1, MP_FrameTruncControl(MP_sqrt(psf) * params->p[1][0] * 100.0f, 0, 1 << 20));
    b.fluid = fluid;
    b.fixed = w < MP_KIRLIAN_FIXED_SIDE && h < MP_KIRLIAN_FIXED_SIDE;
    return MP_SUCCESS;
}

// The liquify effect prints no stage times.
void printStage(const SoftBlock& b, const char* what, double& timer)
{
    if (!b.fluid)
        MP_KirlianStage(what, timer);
}

int softEffect(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, MP_Params* params,
               bool fluid)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    double timer = MP_UI_GetActualTime();
    SoftBuffers buf;
    SoftBlock b{};
    if (const int r = prepare(buf, b, w, h, source, params, fluid, timer); r != MP_SUCCESS)
        return r;
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    const int T = MP_FrameThreadCount();
    const int S = MP_FrameSliceCount();
    if (b.fixed)
        if (const int r = MP_FrameRunRowSlices(prepareField, record, h, S, MP_FramePass::Cancellable); r != MP_SUCCESS)
            return r;
    printStage(b, "mul gradients", timer);

    int r = MP_SUCCESS;
    if (!fluid)
    {
        if ((r = MP_FrameRunRowSlices(clearLayer, record, h, S, MP_FramePass::Cancellable)) != MP_SUCCESS)
            return r;
        printStage(b, "clear particles", timer);
        r = MP_KirlianStreakBands(softGather, record, h, h / (T * 8), S, 1, S);
    }
    else
    {
        // From here `in` is the transposed picture until it is turned back,
        // also when the paths are cancelled.
        MP_KirlianTranspose(source, buf.copy, w, h, MP_TaskRotate1_calcPixelFluidKirlian);
        MP_KirlianTranspose(buf.map, buf.copy, w, h, MP_TaskRotate1_calcPixelFluidKirlian);
        std::memset(buf.layer, 0, static_cast<size_t>(w) * h * 3 * sizeof(float));
        r = MP_KirlianStreakBands(fluidGather, record, w, w / (T * 32), S, 1, S);
        std::free(buf.map);
        buf.map = b.map = nullptr;
        MP_KirlianTranspose(source, buf.copy, w, h, MP_TaskRotate2_calcPixelFluidKirlian);
    }
    if (r != MP_SUCCESS)
        return r;
    printStage(b, "calc streaks", timer);
    b.frame.destination = dest;
    const bool isFull = MP_FrameSetLayer(b.frame, params, 3);
    if ((r = MP_FrameRunRowSlices(fluid && isFull ? fluidMerge : softMerge, record, h, S, MP_FramePass::Committed)) !=
        MP_SUCCESS)
        return r;
    printStage(b, "merge", timer);
    return MP_SUCCESS;
}

} // namespace

extern "C" {

void MP_Task_calcPixelSoftKirlianMulGradient(TaskFuncParams task) { prepareField(task); }
void MP_Task_calcPixelSoftKirlianClearParticles(TaskFuncParams task) { clearLayer(task); }
void MP_Task_calcPixelSoftKirlian(TaskFuncParams task) { softGather(task); }
void MP_Task_calcPixelSoftKirlianMergeReduced(TaskFuncParams task) { softMerge(task); }
void MP_TaskGradPrep_calcPixelFluidKirlian(TaskFuncParams task) { prepareField(task); }
void MP_TaskRotate1_calcPixelFluidKirlian(TaskFuncParams task) { MP_KirlianTransposeRows(task, false); }
void MP_Task_calcPixelFluidKirlian(TaskFuncParams task) { fluidGather(task); }
void MP_TaskRotate2_calcPixelFluidKirlian(TaskFuncParams task) { MP_KirlianTransposeRows(task, true); }
void MP_Task_calcPixelFluidKirlianMergeReduced(TaskFuncParams task) { fluidMerge(task); }

int MP_calcPixelSoftKirlian(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                            unsigned, MP_Params* params)
{
    return softEffect(width, height, source, dest, params, false);
}

int MP_calcPixelFluidKirlian(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                             unsigned, MP_Params* params)
{
    return softEffect(width, height, source, dest, params, true);
}

} // extern "C"
