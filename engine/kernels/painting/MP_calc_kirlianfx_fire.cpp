// Fire and smoke: the front end is built from a copy lowered in local
// contrast; flames rise from the pixels that stand out, turning from the
// pixel's colour towards a fire colour, and are merged sharp and blurred;
// smoke streaks carry a density that grows along them through a field of
// sine waves, and the softened density covers the picture with its colour.
//
// The streaks run mostly upwards, so both draw on the transposed picture,
// where they run along rows: fire transposes `in` and the map (and turns
// `in` back on every way out), smoke only the map. Their layers are kept in
// the transposed order, cell x * h + y for pixel (x, y), and hold exact
// fixed-point sums.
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

// Owns the working buffers of one fire or smoke run and frees them on whichever return path is
// taken. A buffer given back early must have its pointer set to null, as the drivers do with copy,
// so that the destructor does not free it twice.
struct StreakBuffers
{
    unsigned short* reduced = nullptr; // reduced copy, later the base merge (fire)
    unsigned short* map = nullptr;
    // Fixed-point sums of the streaks, three cells per pixel for fire and one for smoke, in
    // transposed order.
    int64_t* layer = nullptr;
    unsigned short* copy = nullptr;    // the transposition copy
    ~StreakBuffers()
    {
        std::free(reduced);
        std::free(map);
        std::free(layer);
        std::free(copy);
    }
};

// These two give MP_KirlianTransposeRows the plain task signature by fixing its direction flag.
void transposeForward(TaskFuncParams task) { MP_KirlianTransposeRows(task, false); }
void transposeBack(TaskFuncParams task) { MP_KirlianTransposeRows(task, true); }

// Cell of pixel (x, y) in a transposed buffer of a picture h pixels high.
inline size_t transposedCell(int x, int y, int h) { return static_cast<size_t>(x) * h + y; }

// The local contrast reduction and the front end shared by fire and smoke.
int reduceAndFrontEnd(StreakBuffers& buf, unsigned width, unsigned height, unsigned short* source, unsigned srcBpp,
                      unsigned dstBpp, MP_Params* params, size_t channels, int blur, double& stage)
{
    const size_t pixels = MP_FrameBufferBytes(width, height, 1);
    buf.reduced = static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(pixels, 6, 1)));
    if (!buf.reduced)
        return MP_OUTOFMEMORY;
    // The reduction needs settings of its own, so they are written to a copy and the caller's
    // parameters stay as they are for the streaks and the merge.
    auto copy = std::make_unique<MP_Params>(*params);
    MP_Params& c = *copy;
    c.p[0][0] = 0.2f;
    c.p[1][0] = 0.0f;
    // Writes six curve points at 0, 0.2, 0.4, 0.6, 0.8 and 1.0, all with the value 1; k = 3 gives
    // the pair (0.6, 1).
    for (int k = 0; k < 6; ++k)
    {
        c.p[2][2 * k] = 0.2f * static_cast<float>(k);
        c.p[2][2 * k + 1] = 1.0f;
    }
    c.p[3][0] = 0.0f;
    c.p[3][1] = 100.0f;
    std::memset(c.p[4], 0, sizeof c.p[4]);
    // Switched off in the copy only. The geometry of the original parameters takes effect later,
    // through geometryWeight and the final merge.
    c.geometry_needed = 0;
    // The reduction gets the first tenth of the progress span and the rest gets nine tenths: a
    // span of 100 becomes 10, the start moves on by 10, and 10 * 9 leaves 90.
    _progressdelta *= 0.1f;
    // The map is made of the reduced copy: without it there is none.
    if (const int r = MP_calcPixelLocalContrast(width, height, source, buf.reduced, srcBpp, dstBpp, &c);
        r != MP_SUCCESS)
        return r;
    _progressstart += _progressdelta;
    _progressdelta *= 9.0f;
    MP_KirlianStage("reduce LocalContrast", stage);

    // Zeroed because the streaks only ever add to the layer; a cell that no streak touches has to
    // read as 0 in the merge.
    buf.layer = static_cast<int64_t*>(MP_calloc(MP_FrameBufferBytes(pixels, channels, 1), sizeof(int64_t)));
    if (!buf.layer)
        return MP_OUTOFMEMORY;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // Has to come before the streaks, since geometryWeight asks for the opacity of the same
    // geometry slot 9 at their starting pixels.
    if (const int r = MP_calcPrepareGeometry(w, h, 9, params); r != MP_SUCCESS)
        return r;
    // The front end works on the reduced copy, while the flames later take their colours from the
    // unreduced source.
    MP_KirlianFront front{w, h, MP_KirlianRadius(params), buf.reduced, nullptr, nullptr, params};
    if (const int r = MP_KirlianFrontEnd(front, blur, stage); r != MP_SUCCESS)
        return r;
    // From here on buf owns the map and frees it with the other buffers.
    buf.map = front.map;
    return MP_SUCCESS;
}

// Scales the length of a streak, not its brightness: a weight of 0 brings K below 1, so no streak
// starts at that pixel. Streaks that start elsewhere may still run through it.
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
    // Shared by all streak tasks and written through MP_KirlianAdd only, because flames of
    // different tasks can cross the same cell.
    int64_t* glow;
    // The layer after MP_KirlianToFloat, valid only once all streaks are drawn; the merges read
    // this one.
    const float* glowFloat;
    float target[3];
    // A flame's point number i, counted from 0, is added with the weight w0 * q^i; wind is added
    // once, to the starting horizontal speed.
    float w0, q, cohesion, wind;
    float alpha;                // layer factor a of the merge
    int stepLimit;
    // The fourth root of the picture's area, about 31.6 for 1000 x 1000 pixels.
    float length;               // Lambda
    bool fixed;                 // fixed-point streaks on the prepared map
};

// The block lives on the driver's stack, so it is valid only while the driver waits for its
// passes.
FireBlock& fireOf(const TaskFuncParams& task) { return *static_cast<FireBlock*>(task.variables); }

// One flame from pixel (x, y), on the transposed picture and map.
void fireStreak(const FireBlock& b, const MP_Params* p, int x, int y)
{
    const int w = b.frame.width;
    const int h = b.frame.height;
    const size_t at = transposedCell(x, y, h);
    const unsigned short* g = b.map + at * 3;
    // The middle channel says how far the pixel stands out; 0.5 is neutral, and deviations to both
    // sides count alike.
    const float c = g[1] * MP_INV65535;
    // The number of steps before the limit. At 1000 x 1000 pixels and full geometry weight, c =
    // 0.51 gives (0.02 - 0.005) * 31.6 * 1000, about 474 steps; at c = 0.502 the bracket is
    // negative and no flame starts.
    const float K =
        (MP_fabs(c - 0.5f) * 2.0f - 0.005f) * b.length * static_cast<float>(w) * geometryWeight(p, x, y, w, h);
    if (K < 1.0f)
        return;
    const float Kc = MP_min(static_cast<float>(b.stepLimit), K);
    const int n = static_cast<int>(Kc);
    // Catches a step limit below 1. Past this point Kc is at least 1, so the division for the
    // colour steps cannot meet a zero.
    if (n < 1)
        return;
    // The flame starts with the blurred field's horizontal value at every
    // size; the prepared map gives it back from its acceleration (to within
    // 1 / (32768 kf)).
    const float f0 = b.fixed ? (static_cast<float>(g[0]) - 32767.0f) / (32768.0f * b.cohesion) - 0.5f / 65535.0f
                             : g[0] * MP_INV65535 - 0.5f;
    // Every flame sets out towards smaller y, at 0.8 pixels per step.
    float vy = -0.8f;
    float vx = f0 + b.wind;
    float colour[3], delta[3];
    // The colour moves in equal steps from the pixel's own towards the target, timed by Kc, so a
    // flame cut short at the border ends before reaching the fire colour.
    for (int k = 0; k < 3; ++k)
    {
        colour[k] = b.colours[at * 3 + k] * MP_INV65535;
        delta[k] = (b.target[k] - colour[k]) / Kc;
    }
    float v = b.w0;
    // Adds the point at cell `cell`; false after the last one.
    int left = n;
    // Draws one point, then fades the weight and shifts the colour for the next. The count starts
    // at n, so false comes with the n-th point and the walk ends without another move.
    auto add = [&](size_t cell) {
        for (int k = 0; k < 3; ++k)
            MP_KirlianAdd(b.glow + cell * 3 + k, v * colour[k]);
        v *= b.q;
        for (int k = 0; k < 3; ++k)
            colour[k] += delta[k];
        return --left > 0;
    };
    if (b.fixed)
    {
        constexpr int bits = MP_KIRLIAN_FIXED_BITS;
        // These shifts are reached only when both sides are below MP_KIRLIAN_FIXED_SIDE, so that
        // limit and the number of fraction bits must together fit 32 bits.
        const int32_t xEnd = w << bits, yEnd = h << bits;
        int32_t px = x << bits, py = y << bits;
        int32_t fvx = static_cast<int32_t>(std::lround(vx * (1 << bits)));
        int32_t fvy = static_cast<int32_t>(std::lround(vy * (1 << bits)));
        for (;;)
        {
            const size_t cell = transposedCell(px >> bits, py >> bits, h);
            if (!add(cell))
                break;
            const unsigned short* f = b.map + cell * 3;
            // The prepared map already holds the acceleration in fixed-point units around 32767,
            // with the cohesion multiplied in, so one subtraction is enough. Speed changes before
            // position, and both axes use the map entry of the cell just drawn.
            fvy += static_cast<int32_t>(f[2]) - 32767;
            py += fvy;
            // Each axis is tested right after its move, so a cell index is formed only from a
            // position inside the picture.
            if (py < 0 || py >= yEnd)
                break;
            fvx += static_cast<int32_t>(f[0]) - 32767;
            px += fvx;
            if (px < 0 || px >= xEnd)
                break;
        }
        return;
    }
    float px = static_cast<float>(x), py = static_cast<float>(y);
    // The same walk for larger pictures, on the unprepared map: here the cohesion is applied at
    // every step.
    for (;;)
    {
        const size_t cell = transposedCell(static_cast<int>(px), static_cast<int>(py), h);
        if (!add(cell))
            break;
        const unsigned short* f = b.map + cell * 3;
        vy += MP_KirlianAcceleration(f[2], b.cohesion, 0.0f);
        py += vy;
        // Tested on the float, before truncation: -0.5 would be cut to 0 and pass as inside. The
        // negated form also ends the walk on a NaN.
        if (!(py >= 0.0f && py < static_cast<float>(h)))
            break;
        vx += MP_KirlianAcceleration(f[0], b.cohesion, 0.0f);
        px += vx;
        if (!(px >= 0.0f && px < static_cast<float>(w)))
            break;
    }
}

// The band's rows of the transposed picture are the picture's columns x; a
// task takes every thread_count-th of their cells, the rows y.
void fireStreaks(TaskFuncParams task)
{
    // The split shares out the starting cells only. A flame soon leaves its own row and column, so
    // tasks do write to each other's cells.
    const FireBlock& b = fireOf(task);
    for (int x = task.y_start; x < task.y_end; ++x)
        for (int y = task.thread_index; y < b.frame.height; y += task.thread_count)
            fireStreak(b, task.params, x, y);
}

// Adds the glow to the source picture, with blend mode and opacity when Full, otherwise just held
// to 0..1. Source and destination are in picture order while the glow is transposed, hence the two
// indices per pixel.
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
            const size_t cell = transposedCell(x, y, f.height);
            for (int k = 0; k < 3; ++k)
                gl[k] = b.alpha * b.glowFloat[cell * 3 + k];
            // Strengthens the glow over dark pixels and weakens it over bright ones. A glow of 0.5
            // per channel gives t = 2.5 over black and 2.5 / 4 = 0.625 over white. The added 1
            // keeps the divisor above zero.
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
    // Laid out in the same transposed order as the map and the density, so one cell index serves
    // all three.
    const float* swirl;         // A0..A3 per pixel
    int64_t* density;
    const float* densityFloat;
    // As in FireBlock: starting weight, its factor per step, and the sideways push given at the
    // start.
    float w0, q, wind;
    int stepLimit;
    float length;
    float colour[3];
};

SmokeBlock& smokeOf(const TaskFuncParams& task) { return *static_cast<SmokeBlock*>(task.variables); }

// Streaks on the transposed picture: of its rows [y_start, y_end) (the
// band, the picture's columns x; every second one from the band's first)
// the cells thread_index, + thread_count, ... (every second row y).
void smokeStreaks(TaskFuncParams task)
{
    const SmokeBlock& b = smokeOf(task);
    const MP_Params* p = task.params;
    const int w = b.frame.width;
    const int h = b.frame.height;
    // Steps from the band's own first column, so moving the band borders changes which pixels give
    // off smoke.
    for (int x = task.y_start; x < task.y_end; x += 2)
        for (int y = task.thread_index; y < h; y += task.thread_count)
        {
            const unsigned short* g = b.map + transposedCell(x, y, h) * 3;
            const float c = g[1] * MP_INV65535;
            // A lower threshold than for fire: at 1000 x 1000 pixels c = 0.501 still gives (0.002
            // - 0.001) * 31.6 * 1000, about 31 steps, where a flame would not start.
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
            // Climbs by 1 / Kc per step from 0 towards 1 and multiplies the weight, so the
            // starting pixel gets no density and the smoke thickens along its way.
            float ramp = 0.0f;
            float v = b.w0;
            for (int i = 0; i < n; ++i)
            {
                const size_t cell = transposedCell(static_cast<int>(px), static_cast<int>(py), h);
                MP_KirlianAdd(b.density + cell, ramp * v);
                const float* A = b.swirl + cell * 4;
                v *= b.q;
                // The last point is drawn; another move would have no use.
                if (i + 1 == n)
                    break;
                const float r2 = ramp * ramp;
                // The waves enter with the fourth power of the ramp: halfway they count for
                // 0.0625, so smoke leaves the pixel along the blurred field and swirls only later.
                // The last term lifts it towards smaller y and fades out as the ramp nears 1, and
                // 0.998 damps the speed.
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

// Covers the source with the smoke colour by density, then applies blend mode and opacity.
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
            const float D = b.densityFloat[transposedCell(x, y, f.height)];
            // The share of the picture that stays visible: density 0 gives 1, 1/12 gives 0.5, and
            // 1/3 or more gives 0, which is plain smoke colour. The inner maximum keeps a negative
            // value out of the root.
            const float m = MP_max(0.0f, 1.0f - MP_sqrt(MP_max(0.0f, 3.0f * D)));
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

// A0..A3 of every pixel, in the transposed order: the blurred field (read
// from the map as it lies) times ks, and the sine waves.
void fillSwirl(float* swirl, const unsigned short* map, int w, int h, float ks, float W, const float* f)
{
    // Enough for both diagonal indices: x + y reaches at most w + h - 2, and x - y + h runs from 1
    // to w + h - 1.
    const size_t entries = static_cast<size_t>(w) + h;
    // The table only saves time. If it cannot be allocated, `at` computes the same waves for each
    // pixel, so this is no error. Of the 8 slots per entry, 3 and 7 stay unused.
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
            // Adding h keeps the index of the falling diagonal positive.
            const size_t v = static_cast<size_t>(x - y + h);
            // Reads the map in picture order, so this must run before the map is transposed; only
            // the result is written transposed.
            const unsigned short* g = map + (static_cast<size_t>(y) * w + x) * 3;
            float* A = swirl + transposedCell(x, y, h) * 4;
            A[0] = (g[0] * MP_INV65535 - 0.5f) * ks;
            A[1] = (g[2] * MP_INV65535 - 0.5f) * ks;
            // Roughly the mean of three waves along the two diagonals, scaled by 1.4 * W.
            A[2] = 0.333f * 1.4f * W * (at(u, 0) + at(v, 1) + at(v, 2));
            // The -0.2 shifts the vertical waves towards smaller y: for W = 1 the value lies
            // between about -1.68 and 1.12.
            A[3] = 1.4f * W * (0.333f * (at(v, 4) + at(u, 5) + at(u, 6)) - 0.2f);
        }
}

} // namespace

extern "C" {

// Entry points with C linkage to the tasks above; the drivers below pass the inner functions
// directly.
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
    // Heat 0.5 at a preview scale of 1 gives 0.006 + 0.001 = 0.007. The small constant leaves a
    // faint flame even at heat 0.
    b.w0 = 0.012f * heat / MP_sqrt(psf) + 0.001f;
    // At a preview scale of 1 the length setting 0 gives 0.989, where the weight halves in about
    // 63 steps, and 1 gives 0.999, where that takes about 693.
    b.q = 0.989f + 0.01f * MP_sqrt(params->p[1][0]) * MP_sqrt(psf);
    // Settings 0, 0.5 and 1 become -1.5, 0 and 1.5 pixels per step.
    b.wind = (2.0f * params->p[4][0] - 1.0f) * 1.5f;
    b.cohesion = (params->p[5][0] + 0.1f) * 0.1f;
    // Needs w0 and q, so both have to be set before it.
    b.stepLimit = MP_KirlianStepLimit(b.w0, b.q, w);
    b.length = MP_sqrt(MP_sqrt(static_cast<float>(w) * static_cast<float>(h)));
    b.fixed = w < MP_KIRLIAN_FIXED_SIDE && h < MP_KIRLIAN_FIXED_SIDE;
    // The copy is taken before `in` changes, and kept until it is restored.
    buf.copy = static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(pixels, 6, 1)));
    if (!buf.copy)
        return MP_OUTOFMEMORY;
    // Works the cohesion into the map once for all steps. fireStreak takes its starting value back
    // out with b.cohesion, so both must use the same number.
    if (b.fixed)
        MP_KirlianPrepareField(buf.map, 0, pixels, b.cohesion, b.cohesion, 0.0f);
    // Turns the caller's source in place. There must be no return between here and the
    // transposition back, or the caller would keep a turned picture.
    MP_KirlianTranspose(source, buf.copy, w, h, transposeForward);
    MP_KirlianTranspose(buf.map, buf.copy, w, h, transposeForward);
    MP_KirlianStage("Rotate Buffer", stage);
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    const int T = MP_FrameThreadCount();
    const int S = MP_FrameSliceCount();
    const int streaks = MP_KirlianStreakBands(fireStreaks, record, w, w / (T * 8), S, 1, S);
    if (streaks == MP_SUCCESS)
        MP_KirlianStage("calc streaks", stage);
    // Runs before the result of the streaks is looked at, so that a cancelled or failed pass also
    // restores the source.
    MP_KirlianTranspose(source, buf.copy, w, h, transposeBack);
    std::free(buf.copy);
    buf.copy = nullptr;
    if (streaks != MP_SUCCESS)
        return streaks;
    MP_KirlianStage("rotate Back", stage);

    const float top = MP_KirlianLargest(buf.layer, 3 * pixels);
    // Scales the layer so that its largest cell reaches a level set by the heat: heat 0.5 at
    // preview scale 1 gives 10 * 0.25 * 2 + 0.25 = 5.25. Without any flame the factor is 0 instead
    // of a division by zero.
    const float f = top > 0.0f ? (10.0f * heat * heat * (1.0f + psf) + 0.25f) / top : 0.0f;
    b.glowFloat = MP_KirlianToFloat(buf.layer, 3 * pixels, f);
    MP_KirlianNormalizeStage(f, stage);

    const float aura = params->p[3][0];
    // 400 for a 1000 x 1000 picture at preview scale 1. At that scale it falls below 1 only when
    // the sides add up to less than 5, and then there is nothing to blur.
    const int Ra = MP_FrameTruncControl(static_cast<float>(w + h) * 0.2f * MP_sqrt(psf), 0, 1 << 20);
    // Must precede the merges, since alphaMerge<true> reads blend mode and opacity from the frame.
    MP_FrameSetLayer(b.frame, params, 8);
    // The sharp glow gives way as the aura grows, from full strength at 0 to half at 1, while the
    // blurred glow further down rises from 0 to 2.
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
    // Height and width change places because the layer is transposed. The blur works in place, so
    // the sharp glow is gone afterwards and the sharp merge has to be finished first.
    if (const int r = MP_MT_BlurFloat3BufferKernelSize(Ra, 5, h, w, glow, glow, 12, 12); r != MP_SUCCESS)
        return r;
    // The last cancel check before the pass that writes the destination.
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
    // Smoke needs the reduced copy only for the map, so its memory goes back before the larger
    // buffers are requested.
    std::free(buf.reduced);
    buf.reduced = nullptr;

    // Comes from the shared scratch buffer, so it is not part of StreakBuffers and is not freed
    // here.
    auto* swirl = static_cast<float*>(MP_UpdateBuffer(MP_FrameBufferBytes(pixels, 4 * sizeof(float), 1)));
    if (!swirl)
        return MP_OUTOFMEMORY;
    // A fixed starting seed makes the same variation setting yield the same waves on every run.
    // The setting picks the number of reseeding rounds: 0.5 gives 59.
    MP_UI_SetRandomSeed(305419896);
    const int reseeds = MP_FrameTruncControl(params->p[6][0] * 100.0f + 9.0f, 0, 1 << 20);
    for (int i = 0; i < reseeds; ++i)
    {
        const int r1 = MP_rand();
        const int r2 = MP_rand();
        // Joins two 15-bit draws; the largest result, 32767 * 65536 + 32767, still fits a 32-bit
        // int.
        MP_UI_SetRandomSeed((r1 & 32767) * 65536 + (r2 & 32767));
    }
    const float W = params->p[5][0] + 0.1f;
    // Dividing by w + h ties the waves to the picture's size: across the whole diagonal range a
    // factor C of 5.71 with a random part of 2 and W = 1 makes 5.71 full waves at any resolution.
    const float base = 3.1415927f * W / static_cast<float>(w + h);
    const float C[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
    float freq[6];
    // The random part runs from 1.5 to just under 2.5, so no frequency drops to zero.
    for (int k = 0; k < 6; ++k)
        freq[k] = (static_cast<float>(MP_rand() % 32767) / 32767.0f + 1.5f) * C[k] * base;
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    fillSwirl(swirl, buf.map, w, h, (params->p[4][0] + 0.1f) * 0.2f, W, freq);
    MP_KirlianStage("create alldata vector field", stage);
    buf.copy = static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(pixels, 6, 1)));
    if (!buf.copy)
        return MP_OUTOFMEMORY;
    MP_KirlianTranspose(buf.map, buf.copy, w, h, transposeForward);
    // Unlike fire, smoke never turns its source, so nothing has to be turned back and the copy can
    // go.
    std::free(buf.copy);
    buf.copy = nullptr;
    MP_KirlianStage("Rotate Buffer", stage);

    SmokeBlock b{};
    b.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 9};
    b.map = buf.map;
    b.swirl = swirl;
    b.density = buf.layer;
    const float dense = 1.2f * params->p[2][0];
    // The density setting enters squared: 0.5 gives 0.6 * 0.6 = 0.36 and, at preview scale 1, a
    // weight of about 0.0053.
    b.w0 = 0.012f * dense * dense / MP_sqrt(psf) + 0.001f;
    // The same fading as fire at length setting 0.5, whose root is 0.7071; smoke has no setting
    // for it.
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
    // Bands of the rows of the transposed picture, its columns.
    if (const int r = MP_KirlianStreakBands(smokeStreaks, record, w, w / (T * 8), S, 2, 2 * S); r != MP_SUCCESS)
        return r;
    MP_KirlianStage("calc streaks", stage);

    // The factor is 1, with no scaling to the largest cell as in fire, so the density setting
    // decides directly how opaque the smoke gets.
    b.densityFloat = MP_KirlianToFloat(buf.layer, pixels, 1.0f);
    auto* density = const_cast<float*>(b.densityFloat);
    // Softens the transposed density in place, height and width exchanged again. Even with
    // smoothing 0 the size is 6, which closes the gaps left by starting only at every second
    // pixel.
    if (const int r = MP_BlurFloatBufferKernelSize(2 * Rb + 6, 3, h, w, density, density, 4, 4); r != MP_SUCCESS)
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
