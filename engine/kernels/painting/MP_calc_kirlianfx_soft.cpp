// Soft Kirlian and liquify: every pixel becomes the mean colour of a short
// path that starts at its centre and accelerates along the field of the
// gradient data map. The liquify path has twice the horizontal response and
// a constant pull upwards, so the picture seems to run down.
//
// Each pixel's path only reads the source and the map, so the results do not
// depend on the task split, and the source is never changed (the liquify
// paths walk the picture as it lies, not a transposed copy).
#include "MP_calc_kirlianfx_front.h"

#include "MP_alloc.h"
#include "MP_blend.h"
#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_settings.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct SoftBlock
{
    MP_FrameBlock frame;        // source: `in`; destination: `out`
    const unsigned short* map;
    float* layer;               // mean colours, 16-bit units
    float cohesion;             // k
    int length;                 // Ls
    bool fluid;
};

SoftBlock& softOf(const TaskFuncParams& task) { return *static_cast<SoftBlock*>(task.variables); }

void gather(TaskFuncParams task)
{
    const SoftBlock& b = softOf(task);
    MP_Params* p = task.params;
    const int w = b.frame.width;
    const int h = b.frame.height;
    const float kx = b.fluid ? 2.0f * b.cohesion : b.cohesion;
    const float pull = b.fluid ? 0.15f : 0.0f;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < w; ++x)
        {
            const float g = p->geometry_needed ? MP_calcGeometryMethodOpacity(x, y, w, h, 4, p) : 1.0f;
            const int n = std::max(1, static_cast<int>(g * static_cast<float>(b.length)));
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            float vx = 0.0f, vy = 0.0f;
            int64_t sum[3] = {0, 0, 0};
            int count = 0;
            for (;;)
            {
                const size_t cell = static_cast<size_t>(static_cast<int>(py)) * w + static_cast<int>(px);
                const unsigned short* c = b.frame.source + cell * 3;
                sum[0] += c[0];
                sum[1] += c[1];
                sum[2] += c[2];
                if (++count == n)
                    break;
                const unsigned short* f = b.map + cell * 3;
                const float ax = kx * (static_cast<float>(f[0]) - 32767.0f) / 65535.0f;
                const float ay = b.cohesion * (static_cast<float>(f[2]) - 32767.0f) / 65535.0f - pull;
                if (b.fluid)
                {
                    vy += ay;
                    py += vy;
                    if (!(py >= 0.0f && py < static_cast<float>(h)))
                        break;
                    vx += ax;
                    px += vx;
                    if (!(px >= 0.0f && px < static_cast<float>(w)))
                        break;
                }
                else
                {
                    vx += ax;
                    px += vx;
                    if (!(px >= 0.0f && px < static_cast<float>(w)))
                        break;
                    vy += ay;
                    py += vy;
                    if (!(py >= 0.0f && py < static_cast<float>(h)))
                        break;
                }
            }
            float* out = b.layer + (static_cast<size_t>(y) * w + x) * 3;
            for (int k = 0; k < 3; ++k)
                out[k] = static_cast<float>(sum[k]) / static_cast<float>(count);
        }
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
            const float* e = b.layer + at * 3;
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
                         const float* l = b.layer + (static_cast<size_t>(y) * b.frame.width + x) * 3;
                         for (int k = 0; k < 3; ++k)
                             e[k] = l[k] * MP_INV65535;
                     });
}

int softEffect(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, MP_Params* params,
               bool fluid)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const float psf = params->previewscalingfactor;
    double stage = MP_UI_GetActualTime();
    const size_t pixels = MP_FrameBufferBytes(width, height, 1);
    // The soft layer first: a picture too large for it fails before any work.
    auto* layer = static_cast<float*>(MP_malloc(MP_FrameBufferBytes(pixels, 3 * sizeof(float), 1)));
    if (!layer)
        return MP_OUTOFMEMORY;
    struct Owned
    {
        float* layer;
        unsigned short* map = nullptr;
        ~Owned()
        {
            std::free(layer);
            std::free(map);
        }
    } owned{layer};
    if (const int r = MP_calcPrepareGeometry(w, h, 4, params); r != MP_SUCCESS)
        return r;
    MP_KirlianFront front{w, h, MP_KirlianRadius(params), source, nullptr, nullptr, params};
    if (const int r = MP_KirlianFrontEnd(front, MP_FrameTruncControl(25.0f * MP_sqrt(psf) * params->p[0][0], 0, 1 << 20),
                                         stage);
        r != MP_SUCCESS)
        return r;
    owned.map = front.map;

    SoftBlock b{};
    b.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 4};
    b.map = front.map;
    b.layer = layer;
    b.cohesion = (params->p[2][0] - 0.5f) * 2.0f;
    b.length = std::max(1, MP_FrameTruncControl(MP_sqrt(psf) * params->p[1][0] * 100.0f, 0, 1 << 20));
    b.fluid = fluid;
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    const int T = MP_FrameThreadCount();
    const int bands = std::max(1, fluid ? w / (T * 32) : h / (T * 8));
    if (const int r = MP_FrameRunSlices(gather, record, h, bands, MP_FrameSliceCount(), 1, MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;
    MP_KirlianStage("calc streaks", stage);
    const bool isFull = MP_FrameSetLayer(b.frame, params, 3);
    if (const int r = MP_FrameRunRowSlices(fluid && isFull ? fluidMerge : softMerge, record, h, MP_FrameSliceCount(),
                                           MP_FramePass::Committed);
        r != MP_SUCCESS)
        return r;
    MP_KirlianStage("merge", stage);
    return MP_SUCCESS;
}

} // namespace

extern "C" {

void MP_Task_calcPixelSoftKirlian(TaskFuncParams task) { gather(task); }
void MP_Task_calcPixelSoftKirlianMergeReduced(TaskFuncParams task) { softMerge(task); }
void MP_Task_calcPixelFluidKirlian(TaskFuncParams task) { gather(task); }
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
