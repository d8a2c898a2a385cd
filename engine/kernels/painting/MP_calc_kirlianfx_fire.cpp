// Fire and smoke: the front end is built from a copy lowered in local
// contrast; flames rise from the pixels that stand out, turning from the
// pixel's colour towards a fire colour, and are merged sharp and blurred;
// smoke streaks carry a density that grows along them through a field of
// sine waves, and the softened density covers the picture with its colour.
//
// Both draw in the picture's own orientation into exact fixed-point layers,
// so neither `in` nor anything of the caller's is changed on the way.
#include "MP_calc_kirlianfx_front.h"

#include "MP_alloc.h"
#include "MP_blend.h"
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_calc_nb.h"
#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct StreakBuffers
{
    unsigned short* reduced = nullptr; // reduced copy, later the base merge (fire)
    unsigned short* map = nullptr;
    int64_t* layer = nullptr;
    ~StreakBuffers()
    {
        std::free(reduced);
        std::free(map);
        std::free(layer);
    }
};

// The local contrast reduction and the front end shared by fire and smoke.
int reduceAndFrontEnd(StreakBuffers& buf, unsigned width, unsigned height, unsigned short* source, unsigned srcBpp,
                      unsigned dstBpp, MP_Params* params, size_t channels, int blur, double& stage)
{
    const size_t pixels = MP_FrameBufferBytes(width, height, 1);
    buf.reduced = static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(pixels, 6, 1)));
    if (!buf.reduced)
        return MP_OUTOFMEMORY;
    auto copy = std::make_unique<MP_Params>(*params);
    MP_Params& c = *copy;
    c.p[0][0] = 0.2f;
    c.p[1][0] = 0.0f;
    for (int k = 0; k < 6; ++k)
    {
        c.p[2][2 * k] = 0.2f * static_cast<float>(k);
        c.p[2][2 * k + 1] = 1.0f;
    }
    c.p[3][0] = 0.0f;
    c.p[3][1] = 100.0f;
    std::memset(c.p[4], 0, sizeof c.p[4]);
    c.geometry_needed = 0;
    _progressdelta *= 0.1f;
    // The map is made of the reduced copy: without it there is none.
    if (const int r = MP_calcPixelLocalContrast(width, height, source, buf.reduced, srcBpp, dstBpp, &c);
        r != MP_SUCCESS)
        return r;
    _progressstart += _progressdelta;
    _progressdelta *= 9.0f;
    MP_KirlianStage("reduce LocalContrast", stage);

    buf.layer = static_cast<int64_t*>(MP_calloc(MP_FrameBufferBytes(pixels, channels, 1), sizeof(int64_t)));
    if (!buf.layer)
        return MP_OUTOFMEMORY;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (const int r = MP_calcPrepareGeometry(w, h, 9, params); r != MP_SUCCESS)
        return r;
    MP_KirlianFront front{w, h, MP_KirlianRadius(params), buf.reduced, nullptr, nullptr, params};
    if (const int r = MP_KirlianFrontEnd(front, blur, stage); r != MP_SUCCESS)
        return r;
    buf.map = front.map;
    return MP_SUCCESS;
}

float geometryWeight(const MP_Params* p, int x, int y, int w, int h)
{
    return p->geometry_needed ? MP_calcGeometryMethodOpacity(x, y, w, h, 9, p) : 1.0f;
}

// ---------------------------------------------------------------------------
// Fire

struct FireBlock
{
    MP_FrameBlock frame;        // source: the merge's source; destination: its target
    const unsigned short* colours; // `in`, the flames' start colours
    const unsigned short* map;
    int64_t* glow;
    const float* glowFloat;
    float target[3];
    float w0, q, cohesion, wind;
    float alpha;                // layer factor a of the merge
    int stepLimit;
    float length;               // Lambda
};

FireBlock& fireOf(const TaskFuncParams& task) { return *static_cast<FireBlock*>(task.variables); }

void fireStreaks(TaskFuncParams task)
{
    const FireBlock& b = fireOf(task);
    const MP_Params* p = task.params;
    const int w = b.frame.width;
    const int h = b.frame.height;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = task.thread_index; x < w; x += task.thread_count)
        {
            const size_t at = static_cast<size_t>(y) * w + x;
            const unsigned short* g = b.map + at * 3;
            const float c = g[1] * MP_INV65535;
            const float K =
                (MP_fabs(c - 0.5f) * 2.0f - 0.005f) * b.length * static_cast<float>(w) * geometryWeight(p, x, y, w, h);
            if (K < 1.0f)
                continue;
            const float Kc = MP_min(static_cast<float>(b.stepLimit), K);
            const int n = static_cast<int>(Kc);
            if (n < 1)
                continue;
            float vy = -0.8f;
            float vx = (g[0] * MP_INV65535 - 0.5f) + b.wind;
            float colour[3], delta[3];
            for (int k = 0; k < 3; ++k)
            {
                colour[k] = b.colours[at * 3 + k] * MP_INV65535;
                delta[k] = (b.target[k] - colour[k]) / Kc;
            }
            float v = b.w0;
            float px = static_cast<float>(x), py = static_cast<float>(y);
            for (int i = 0; i < n; ++i)
            {
                const size_t cell = static_cast<size_t>(static_cast<int>(py)) * w + static_cast<int>(px);
                for (int k = 0; k < 3; ++k)
                    MP_KirlianAdd(b.glow + cell * 3 + k, v * colour[k]);
                v *= b.q;
                for (int k = 0; k < 3; ++k)
                    colour[k] += delta[k];
                if (i + 1 == n)
                    break;
                const unsigned short* f = b.map + cell * 3;
                vy += b.cohesion * (static_cast<float>(f[2]) - 32767.0f) / 65535.0f;
                py += vy;
                if (!(py >= 0.0f && py < static_cast<float>(h)))
                    break;
                vx += b.cohesion * (static_cast<float>(f[0]) - 32767.0f) / 65535.0f;
                px += vx;
                if (!(px >= 0.0f && px < static_cast<float>(w)))
                    break;
            }
        }
}

template <bool Full>
void alphaMerge(TaskFuncParams task)
{
    const FireBlock& b = fireOf(task);
    const MP_FrameBlock& f = b.frame;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < f.width; ++x)
        {
            const size_t at = static_cast<size_t>(y) * f.width + x;
            const unsigned short* c = f.source + at * 3;
            const float s[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
            float gl[3];
            for (int k = 0; k < 3; ++k)
                gl[k] = b.alpha * b.glowFloat[at * 3 + k];
            const float t = (gl[0] + gl[1] + gl[2] + 1.0f) / (s[0] + s[1] + s[2] + 1.0f);
            float e[3];
            for (int k = 0; k < 3; ++k)
                e[k] = s[k] + t * gl[k];
            unsigned short* d = f.destination + at * 3;
            if (Full)
            {
                const MP_RGBf r = MP_calcLayerMethodOpacity(f.blendmode, s[0], s[1], s[2], e[0], e[1], e[2], f.opacity);
                d[0] = MP_FrameWriteBack(r.r);
                d[1] = MP_FrameWriteBack(r.g);
                d[2] = MP_FrameWriteBack(r.b);
            }
            else
                for (int k = 0; k < 3; ++k)
                    d[k] = MP_FrameWriteBack(MP_clamp(e[k], 0.0f, 1.0f));
        }
}

// ---------------------------------------------------------------------------
// Smoke

struct SmokeBlock
{
    MP_FrameBlock frame;        // source: `in`; destination: `out`
    const unsigned short* map;
    const float* swirl;         // A0..A3 per pixel
    int64_t* density;
    const float* densityFloat;
    float w0, q, wind;
    int stepLimit;
    float length;
    float colour[3];
};

SmokeBlock& smokeOf(const TaskFuncParams& task) { return *static_cast<SmokeBlock*>(task.variables); }

// Streaks of the columns of [y_start, y_end) (the band; every second one from
// the band's first) and the rows thread_index, + thread_count, ... (every
// second row).
void smokeStreaks(TaskFuncParams task)
{
    const SmokeBlock& b = smokeOf(task);
    const MP_Params* p = task.params;
    const int w = b.frame.width;
    const int h = b.frame.height;
    for (int x = task.y_start; x < task.y_end; x += 2)
        for (int y = task.thread_index; y < h; y += task.thread_count)
        {
            const size_t at = static_cast<size_t>(y) * w + x;
            const unsigned short* g = b.map + at * 3;
            const float c = g[1] * MP_INV65535;
            const float K =
                (MP_fabs(c - 0.5f) * 2.0f - 0.001f) * b.length * static_cast<float>(w) * geometryWeight(p, x, y, w, h);
            if (K < 1.0f)
                continue;
            const float Kc = MP_min(static_cast<float>(b.stepLimit), K);
            const int n = static_cast<int>(Kc);
            if (n < 1)
                continue;
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            float vy = -0.8f;
            float vx = (g[0] * MP_INV65535 - 0.5f) + b.wind;
            float ramp = 0.0f;
            float v = b.w0;
            for (int i = 0; i < n; ++i)
            {
                const size_t cell = static_cast<size_t>(static_cast<int>(py)) * w + static_cast<int>(px);
                MP_KirlianAdd(b.density + cell, ramp * v);
                const float* A = b.swirl + cell * 4;
                v *= b.q;
                if (i + 1 == n)
                    break;
                const float r2 = ramp * ramp;
                vy = 0.998f * (vy + A[1] + A[3] * r2 * r2) - 0.008f * (1.0f - r2);
                py += vy;
                if (!(py >= 0.0f && py < static_cast<float>(h)))
                    break;
                vx = 0.998f * (vx + A[0] + A[2] * r2 * r2);
                px += vx;
                if (!(px >= 0.0f && px < static_cast<float>(w)))
                    break;
                ramp += 1.0f / Kc;
            }
        }
}

void darkenMerge(TaskFuncParams task)
{
    const SmokeBlock& b = smokeOf(task);
    const MP_FrameBlock& f = b.frame;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < f.width; ++x)
        {
            const size_t at = static_cast<size_t>(y) * f.width + x;
            const unsigned short* c = f.source + at * 3;
            const float s[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
            const float m = MP_max(0.0f, 1.0f - MP_sqrt(MP_max(0.0f, 3.0f * b.densityFloat[at])));
            float e[3];
            for (int k = 0; k < 3; ++k)
                e[k] = s[k] * m + b.colour[k] * (1.0f - m);
            const MP_RGBf r = MP_calcLayerMethodOpacity(f.blendmode, s[0], s[1], s[2], e[0], e[1], e[2], f.opacity);
            unsigned short* d = f.destination + at * 3;
            d[0] = MP_FrameWriteBack(r.r);
            d[1] = MP_FrameWriteBack(r.g);
            d[2] = MP_FrameWriteBack(r.b);
        }
}

// A0..A3 of every pixel: the blurred field times ks, and the sine waves.
void fillSwirl(float* swirl, const unsigned short* map, int w, int h, float ks, float W, const float* f)
{
    const size_t entries = static_cast<size_t>(w) + h;
    std::unique_ptr<float[]> table(new (std::nothrow) float[entries * 8]);
    auto wave = [&](size_t i, int k) -> float {
        const float a = static_cast<float>(i);
        switch (k)
        {
        case 0: return -std::sin(f[0] * a);
        case 1: return std::cos(f[1] * a);
        case 2: return std::sin(f[2] * a);
        case 4: return std::cos(f[3] * a);
        case 5: return std::sin(f[4] * a);
        default: return std::cos(f[5] * a);
        }
    };
    if (table)
        for (size_t i = 0; i < entries; ++i)
            for (int k : {0, 1, 2, 4, 5, 6})
                table[i * 8 + k] = wave(i, k);
    auto at = [&](size_t i, int k) { return table ? table[i * 8 + k] : wave(i, k); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const size_t u = static_cast<size_t>(x + y);
            const size_t v = static_cast<size_t>(x - y + h);
            const size_t i = static_cast<size_t>(y) * w + x;
            const unsigned short* g = map + i * 3;
            float* A = swirl + i * 4;
            A[0] = (g[0] * MP_INV65535 - 0.5f) * ks;
            A[1] = (g[2] * MP_INV65535 - 0.5f) * ks;
            A[2] = 0.333f * 1.4f * W * (at(u, 0) + at(v, 1) + at(v, 2));
            A[3] = 1.4f * W * (0.333f * (at(v, 4) + at(u, 5) + at(u, 6)) - 0.2f);
        }
}

} // namespace

extern "C" {

void MP_Task_calcPixelFireStreaks(TaskFuncParams task) { fireStreaks(task); }
void MP_Task_calcPixelKirlianMergeAlpha(TaskFuncParams task) { alphaMerge<true>(task); }
void MP_Task_calcPixelKirlianMergeAlphaReduced(TaskFuncParams task) { alphaMerge<false>(task); }
void MP_Task_calcPixelSmokeStreaks(TaskFuncParams task) { smokeStreaks(task); }
void MP_Task_calcPixelKirlianMergeDarkenReduced(TaskFuncParams task) { darkenMerge(task); }

int MP_calcPixelFire(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,
                     unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const size_t pixels = static_cast<size_t>(w) * h;
    const float psf = params->previewscalingfactor;
    const float heat = params->p[2][0];
    double stage = MP_UI_GetActualTime();
    StreakBuffers buf;
    if (const int r = reduceAndFrontEnd(buf, width, height, source, srcBpp, dstBpp, params, 3,
                                        MP_FrameTruncControl(25.0f * MP_sqrt(psf) * params->p[0][0], 0, 1 << 20), stage);
        r != MP_SUCCESS)
        return r;

    FireBlock b{};
    b.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 9};
    b.colours = source;
    b.map = buf.map;
    b.glow = buf.layer;
    MP_KirlianTargetColour(&params->p[7][2], b.target);
    b.w0 = 0.012f * heat / MP_sqrt(psf) + 0.001f;
    b.q = 0.989f + 0.01f * MP_sqrt(params->p[1][0]) * MP_sqrt(psf);
    b.wind = (2.0f * params->p[4][0] - 1.0f) * 1.5f;
    b.cohesion = (params->p[5][0] + 0.1f) * 0.1f;
    b.stepLimit = MP_KirlianStepLimit(b.w0, b.q, w);
    b.length = MP_sqrt(MP_sqrt(static_cast<float>(w) * static_cast<float>(h)));
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    const int T = MP_FrameThreadCount();
    const int S = MP_FrameSliceCount();
    if (const int r = MP_KirlianStreakBands(fireStreaks, record, h, h / (T * 8), S, 1, S); r != MP_SUCCESS)
        return r;
    MP_KirlianStage("calc streaks", stage);

    const float top = MP_KirlianLargest(buf.layer, 3 * pixels);
    const float f = top > 0.0f ? (10.0f * heat * heat * (1.0f + psf) + 0.25f) / top : 0.0f;
    b.glowFloat = MP_KirlianToFloat(buf.layer, 3 * pixels, f);
    MP_KirlianNormalizeStage(f, stage);

    const float aura = params->p[3][0];
    const int Ra = MP_FrameTruncControl(static_cast<float>(w + h) * 0.2f * MP_sqrt(psf), 0, 1 << 20);
    MP_FrameSetLayer(b.frame, params, 8);
    b.alpha = 1.0f - 0.5f * aura;
    if (Ra < 1)
    {
        // The only merge: blend mode and opacity, straight into `out`.
        const int r = MP_FrameRunRowSlices(alphaMerge<true>, record, h, S, MP_FramePass::Committed);
        MP_KirlianStage("merge base", stage);
        return r;
    }
    // The sharp merge goes to a picture of our own (the reduced copy's
    // buffer), so that `out` is written once, by the aura merge.
    b.frame.destination = buf.reduced;
    if (const int r = MP_FrameRunRowSlices(alphaMerge<false>, record, h, S, MP_FramePass::Cancellable); r != MP_SUCCESS)
        return r;
    MP_KirlianStage("merge base", stage);
    auto* glow = const_cast<float*>(b.glowFloat);
    if (const int r = MP_MT_BlurFloat3BufferKernelSize(Ra, 5, w, h, glow, glow, 12, 12); r != MP_SUCCESS)
        return r;
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    MP_KirlianStage("soften", stage);
    b.alpha = 2.0f * aura;
    b.frame.source = buf.reduced;
    b.frame.destination = dest;
    if (const int r = MP_FrameRunRowSlices(alphaMerge<true>, record, h, S, MP_FramePass::Committed); r != MP_SUCCESS)
        return r;
    MP_KirlianStage("merge", stage);
    return MP_SUCCESS;
}

int MP_calcPixelSmoke(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,
                      unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const size_t pixels = static_cast<size_t>(w) * h;
    const float psf = params->previewscalingfactor;
    const int Rb = MP_FrameTruncControl(25.0f * MP_sqrt(psf) * params->p[0][0], 0, 1 << 20);
    double stage = MP_UI_GetActualTime();
    StreakBuffers buf;
    if (const int r = reduceAndFrontEnd(buf, width, height, source, srcBpp, dstBpp, params, 1, Rb, stage);
        r != MP_SUCCESS)
        return r;
    std::free(buf.reduced);
    buf.reduced = nullptr;

    auto* swirl = static_cast<float*>(MP_UpdateBuffer(MP_FrameBufferBytes(pixels, 4 * sizeof(float), 1)));
    if (!swirl)
        return MP_OUTOFMEMORY;
    MP_UI_SetRandomSeed(305419896);
    const int reseeds = MP_FrameTruncControl(params->p[6][0] * 100.0f + 9.0f, 0, 1 << 20);
    for (int i = 0; i < reseeds; ++i)
    {
        const int r1 = MP_rand();
        const int r2 = MP_rand();
        MP_UI_SetRandomSeed((r1 & 32767) * 65536 + (r2 & 32767));
    }
    const float W = params->p[5][0] + 0.1f;
    const float base = 3.1415927f * W / static_cast<float>(w + h);
    const float C[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
    float freq[6];
    for (int k = 0; k < 6; ++k)
        freq[k] = (static_cast<float>(MP_rand() % 32767) / 32767.0f + 1.5f) * C[k] * base;
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    fillSwirl(swirl, buf.map, w, h, (params->p[4][0] + 0.1f) * 0.2f, W, freq);
    MP_KirlianStage("create alldata vector field", stage);

    SmokeBlock b{};
    b.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 9};
    b.map = buf.map;
    b.swirl = swirl;
    b.density = buf.layer;
    const float dense = 1.2f * params->p[2][0];
    b.w0 = 0.012f * dense * dense / MP_sqrt(psf) + 0.001f;
    b.q = 0.989f + 0.01f * 0.70710677f * MP_sqrt(psf);
    b.wind = (2.0f * params->p[3][0] - 1.0f) * 1.5f;
    b.stepLimit = MP_KirlianStepLimit(b.w0, b.q, w);
    b.length = MP_sqrt(MP_sqrt(static_cast<float>(w) * static_cast<float>(h)));
    for (int k = 0; k < 3; ++k)
        b.colour[k] = params->p[7][2 + k];
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    const int T = MP_FrameThreadCount();
    const int S = MP_FrameSliceCount();
    // Bands of columns, as the streaks run along them.
    if (const int r = MP_KirlianStreakBands(smokeStreaks, record, w, w / (T * 8), S, 2, 2 * S); r != MP_SUCCESS)
        return r;
    MP_KirlianStage("calc streaks", stage);

    b.densityFloat = MP_KirlianToFloat(buf.layer, pixels, 1.0f);
    auto* density = const_cast<float*>(b.densityFloat);
    if (const int r = MP_BlurFloatBufferKernelSize(2 * Rb + 6, 3, w, h, density, density, 4, 4); r != MP_SUCCESS)
        return r;
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    MP_KirlianStage("soften", stage);
    MP_FrameSetLayer(b.frame, params, 8);
    if (const int r = MP_FrameRunRowSlices(darkenMerge, record, h, S, MP_FramePass::Committed); r != MP_SUCCESS)
        return r;
    MP_KirlianStage("merge", stage);
    return MP_SUCCESS;
}

} // extern "C"
