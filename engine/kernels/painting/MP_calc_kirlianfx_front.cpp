// The streak front end (luminance layer, distance weights, gradient data
// map) and the Kirlian glow: streaks from the pixels that stand out run
// along the field and fade from the pixel's colour towards a target colour
// into a glow layer, which is normalised and added to the smoothed picture.
#include "MP_calc_kirlianfx_front.h"

#include "MP_alloc.h"
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_calc_artworkfx_relief.h"
#include "MP_calc_nbfx.h"
#include "MP_geometry.h"
#include "MP_localexp.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_spline.h"
#include "MP_stripejobs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <atomic>
#include <memory>
#include <emmintrin.h>

namespace {

MP_KirlianFront& frontOf(const TaskFuncParams& task) { return *static_cast<MP_KirlianFront*>(task.variables); }

void luminanceTask(TaskFuncParams task)
{
    const MP_KirlianFront& f = frontOf(task);
    MP_ReliefLuminanceRows(f.image, f.luminance, f.width, task.y_start, task.y_end, f.params);
}

unsigned short toLevel(float v)
{
    return v < 0.0f ? 0 : (v > 1.0f ? 65535 : static_cast<unsigned short>(static_cast<int>(v * 65535.0f)));
}

void dataTask(TaskFuncParams task)
{
    const MP_KirlianFront& f = frontOf(task);
    const MP_Params* p = f.params;
    const int w = f.width;
    const int h = f.height;
    const int R = f.radius;
    // Signed weights A and absolute weights W at offset d + 50.
    const float* A = localexp + MP_RELIEF_MAX_RADIUS;
    const float* W = localexp + MP_LOCALEXP_SIDE + MP_RELIEF_MAX_RADIUS;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < w; ++x)
        {
            const unsigned short* c = f.image + (static_cast<size_t>(y) * w + x) * 3;
            const float D = (c[0] * p->lumr + c[1] * p->lumg + c[2] * p->lumb) * MP_INV65535;
            float Sx = 0.0f, Tx = 0.0f, Sy = 0.0f, Ty = 0.0f, C = 0.0f;
            int N = 0;
            const int last = std::min(R, h - 1 - y);
            for (int m = std::max(-R, -y); m <= last; ++m)
            {
                // The runtime makes window widths odd, so a row may reach R + 1.
                const int hw = std::clamp<int>(p->lx[m + 500], 0, R + 1);
                const int j0 = std::max(-hw, -x);
                const int j1 = std::min(hw, w - 1 - x);
                const float* row = f.luminance + static_cast<size_t>(y + m) * w + x;
                float sm = 0.0f;
                for (int j = j0; j <= j1; ++j)
                {
                    const float diff = D - row[j];
                    Sx += diff * A[j];
                    Tx += W[j];
                    sm += diff;
                }
                const int columns = j1 - j0 + 1;
                C += sm;
                Sy += sm * A[m];
                N += columns;
                Ty += static_cast<float>(columns) * W[m];
            }
            const float gx = Tx > 0.0f ? 10.0f * Sx / Tx + 0.5f : 0.5f;
            const float gy = Ty > 0.0f ? 10.0f * Sy / Ty + 0.5f : 0.5f;
            const float rel = C / (D + 0.001f) * (1.0f / static_cast<float>(N)) * 0.5f + 0.5f;
            unsigned short* out = f.map + (static_cast<size_t>(y) * w + x) * 3;
            out[0] = toLevel(gx);
            out[1] = toLevel(rel);
            out[2] = toLevel(gy);
        }
}

// ---------------------------------------------------------------------------
// Kirlian glow

struct GlowTile;

struct KirlianBlock
{
    MP_FrameBlock frame;        // source: `in`; destination: `out`
    const unsigned short* smoothed;
    const unsigned short* map;
    const short* field;         // random vector per pixel
    int64_t* glow;              // curved streaks: fixed-point sums, later floats
    float* glowLayer;           // straight streaks in fixed point: the sums, 4 floats a cell
    std::atomic<uint32_t>* glowTop; // their largest sum so far (its bits: sums above 0 order as integers)
    const float* glowFloat;     // the sums as floats, glowStride of them a cell,
    int glowStride;
    float glowFactor;           // times this factor
    float target[3];
    float w0, q, cohesion, direction, unrest, original;
    bool straight;              // no cohesion and no unrest: every streak a line
    int stepLimit;
    float length;               // Lambda
    // The fixed-point form of straight streaks:
    // Pairs for i = 0 .. stepLimit: the sum of the weights of points
    // 0 .. i - 1, and the same of j times the weight of point j.
    const double* weights;
    GlowTile* tiles;
    int tilesX, tilesY;
};

KirlianBlock& kirlianOf(const TaskFuncParams& task) { return *static_cast<KirlianBlock*>(task.variables); }

// What a start pixel's streak needs before its first point.
struct GlowStreak
{
    int n;                      // points at most
    float dx, dy;
    float colour[3], delta[3];
};

bool describeStreak(const KirlianBlock& b, int x, int y, GlowStreak& s)
{
    const size_t at = static_cast<size_t>(y) * b.frame.width + x;
    const unsigned short* g = b.map + at * 3;
    const float c = g[1] * MP_INV65535;
    const float K = (MP_fabs(c - 0.5f) * 2.0f - 0.005f) * b.length * 5000.0f;
    if (K < 1.0f)
        return false;
    const float Kc = MP_min(static_cast<float>(b.stepLimit), K);
    s.n = static_cast<int>(Kc);
    if (s.n < 1)
        return false;
    s.dx = (g[0] * MP_INV65535 - 0.5f) * b.direction;
    s.dy = (g[2] * MP_INV65535 - 0.5f) * b.direction;
    const unsigned short* c0 = b.smoothed + at * 3;
    for (int k = 0; k < 3; ++k)
    {
        s.colour[k] = c0[k] * MP_INV65535;
        s.delta[k] = (b.target[k] - s.colour[k]) / Kc;
    }
    return true;
}

// Point by point, added atomically: curved streaks, and straight ones of
// pictures too large for the fixed-point form.
void pointStreak(const KirlianBlock& b, int x, int y, GlowStreak s)
{
    const int w = b.frame.width;
    const int h = b.frame.height;
    const bool straight = b.straight;
    float v = b.w0;
    float px = static_cast<float>(x), py = static_cast<float>(y);
    for (int i = 0; i < s.n; ++i)
    {
        const int cx = static_cast<int>(px), cy = static_cast<int>(py);
        const size_t cell = static_cast<size_t>(cy) * w + cx;
        int64_t* out = b.glow + cell * 3;
        for (int k = 0; k < 3; ++k)
            MP_KirlianAdd(out + k, v * s.colour[k]);
        v *= b.q;
        for (int k = 0; k < 3; ++k)
            s.colour[k] += s.delta[k];
        if (i + 1 == s.n)
            break;
        if (straight)
        {
            px += s.dx;
            py += s.dy;
            if (!(px >= 0.0f && px < static_cast<float>(w) && py >= 0.0f && py < static_cast<float>(h)))
                break;
            continue;
        }
        const unsigned short* fm = b.map + cell * 3;
        const short* r = b.field + cell * 2;
        s.dx += b.cohesion * (static_cast<float>(fm[0]) - 32767.0f) / 65535.0f + b.unrest * r[0] / 65535.0f;
        px += s.dx;
        if (!(px >= 0.0f && px < static_cast<float>(w)))
            break;
        s.dy += b.cohesion * (static_cast<float>(fm[2]) - 32767.0f) / 65535.0f + b.unrest * r[1] / 65535.0f;
        py += s.dy;
        if (!(py >= 0.0f && py < static_cast<float>(h)))
            break;
    }
}

// The band's rows, every thread_count-th column.
void kirlianStreaks(TaskFuncParams task)
{
    const KirlianBlock& b = kirlianOf(task);
    GlowStreak s;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = task.thread_index; x < b.frame.width; x += task.thread_count)
            if (describeStreak(b, x, y, s))
                pointStreak(b, x, y, s);
}

// Straight streaks in fixed point. An atomic addition costs as much as ten
// plain ones, and the streaks, hundreds of pixels long on a large photo,
// would fetch a cache line for nearly every point. So each task owns a
// block of the layer and draws there, with plain additions, the part of
// every streak that crosses the block, a run of points in one cell at a
// time (the weights of a run are sums of a table). Which streaks can cross
// a block follows from the cells each tile of start pixels reaches.
constexpr int kGlowTile = 32;
std::atomic<bool> g_runWalkAllowed{true};
// Rows of a band of blocks, and the widest block: the fewer blocks a streak
// crosses, the fewer times it is looked at; the smaller a block, the more
// of it stays in the cache.
constexpr int kGlowBandRows = 512;
constexpr int kGlowBlockSide = 256;

struct GlowTile
{
    int x0, x1, y0, y1;         // the cells reached, inclusive; none when x0 > x1
};

MP_KirlianLine lineOf(int x, int y, const GlowStreak& s)
{
    constexpr float one = static_cast<float>(1 << MP_KIRLIAN_FIXED_BITS);
    return MP_KirlianLine{{static_cast<int64_t>(x) << MP_KIRLIAN_FIXED_BITS,
                           static_cast<int64_t>(y) << MP_KIRLIAN_FIXED_BITS},
                          {std::lround(s.dx * one), std::lround(s.dy * one)}};
}

// The points a streak draws: it stops at the first one outside the picture.
int64_t pointsInside(const KirlianBlock& b, const MP_KirlianLine& line, int n)
{
    int64_t first = 0, end = n;
    MP_KirlianLineClip(line, 0, b.frame.width, 0, b.frame.height, first, end);
    return end;
}

void glowTiles(TaskFuncParams task)
{
    const KirlianBlock& b = kirlianOf(task);
    const int w = b.frame.width, h = b.frame.height;
    GlowStreak s;
    for (int ty = task.y_start; ty < task.y_end; ++ty)
        for (int tx = 0; tx < b.tilesX; ++tx)
        {
            GlowTile box{w, -1, h, -1};
            for (int y = ty * kGlowTile; y < std::min(h, (ty + 1) * kGlowTile); ++y)
                for (int x = tx * kGlowTile; x < std::min(w, (tx + 1) * kGlowTile); ++x)
                {
                    if (!describeStreak(b, x, y, s))
                        continue;
                    const MP_KirlianLine line = lineOf(x, y, s);
                    const int64_t count = pointsInside(b, line, s.n);
                    int last[2];
                    MP_KirlianLineCell(line, count - 1, last);
                    box.x0 = std::min({box.x0, x, last[0]});
                    box.x1 = std::max({box.x1, x, last[0]});
                    box.y0 = std::min({box.y0, y, last[1]});
                    box.y1 = std::max({box.y1, y, last[1]});
                }
            b.tiles[static_cast<size_t>(ty) * b.tilesX + tx] = box;
        }
}

// The band's rows, columns [i w / S, (i + 1) w / S) for task i of S.
//
// The layer holds plain float sums, as the point-by-point form's layer
// would, yet they come out the same at every thread count: a streak adds
// to a cell once, one run, whichever block the cell lies in, and every
// block adds its streaks in the same order, tile by tile and pixel by
// pixel, so each cell sums the same values in the same order.
void glowBlock(TaskFuncParams task)
{
    const KirlianBlock& b = kirlianOf(task);
    const int w = b.frame.width, h = b.frame.height;
    const int x0 = static_cast<int>(static_cast<int64_t>(w) * task.thread_index / task.thread_count);
    const int x1 = static_cast<int>(static_cast<int64_t>(w) * (task.thread_index + 1) / task.thread_count);
    const int y0 = task.y_start, y1 = task.y_end;
    if (x0 >= x1)
        return;
    const double* P = b.weights;
    float* const layer = b.glowLayer;
    GlowStreak s;
    for (int ty = 0; ty < b.tilesY; ++ty)
    {
        // The band's wait reports the cancel; the layer is thrown away.
        if (MP_UI_GetIsCalculatingCancelRequest())
            return;
        for (int tx = 0; tx < b.tilesX; ++tx)
        {
            const GlowTile& box = b.tiles[static_cast<size_t>(ty) * b.tilesX + tx];
            if (box.x0 >= x1 || box.x1 < x0 || box.y0 >= y1 || box.y1 < y0)
                continue;
            for (int y = ty * kGlowTile; y < std::min(h, (ty + 1) * kGlowTile); ++y)
                for (int x = tx * kGlowTile; x < std::min(w, (tx + 1) * kGlowTile); ++x)
                {
                    if (!describeStreak(b, x, y, s))
                        continue;
                    const MP_KirlianLine line = lineOf(x, y, s);
                    // Most streaks of a tile that reaches the block miss it:
                    // their box tells without a division.
                    int last[2];
                    MP_KirlianLineCell(line, s.n - 1, last);
                    if (std::max(x, last[0]) < x0 || std::min(x, last[0]) >= x1 || std::max(y, last[1]) < y0 ||
                        std::min(y, last[1]) >= y1)
                        continue;
                    // The points in the block are among those inside the
                    // picture, which run from the start without a gap.
                    int64_t first = 0, end = s.n;
                    MP_KirlianLineClip(line, x0, x1, y0, y1, first, end);
                    if (first >= end)
                        continue;
                    MP_KirlianAddRuns(layer, w, line, first, end, P, s.colour, s.delta);
                }
        }
    }
    // The largest sum, while the block is still in the cache.
    __m128 top = _mm_setzero_ps();
    for (int y = y0; y < y1; ++y)
    {
        const float* row = layer + static_cast<size_t>(y) * w * 4;
        for (const float* c = row + x0 * 4; c < row + x1 * 4; c += 4)
            top = _mm_max_ps(top, _mm_load_ps(c));
    }
    alignas(16) float lanes[4];
    _mm_store_ps(lanes, top);
    const float largest = std::max({lanes[0], lanes[1], lanes[2]});
    uint32_t bits;
    std::memcpy(&bits, &largest, sizeof bits);
    uint32_t seen = b.glowTop->load(std::memory_order_relaxed);
    while (bits > seen && !b.glowTop->compare_exchange_weak(seen, bits, std::memory_order_relaxed))
    {
    }
}

float effectChannel(const KirlianBlock& b, size_t at, int k)
{
    return b.smoothed[at * 3 + k] * MP_INV65535 * b.original + b.glowFloat[at * b.glowStride + k] * b.glowFactor;
}

void kirlianMergeReduced(TaskFuncParams task)
{
    const KirlianBlock& b = kirlianOf(task);
    const int w = b.frame.width;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < w; ++x)
        {
            const size_t at = static_cast<size_t>(y) * w + x;
            for (int k = 0; k < 3; ++k)
                b.frame.destination[at * 3 + k] = toLevel(effectChannel(b, at, k));
        }
}

void kirlianMergeFull(TaskFuncParams task)
{
    const KirlianBlock& b = kirlianOf(task);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) {
                         const size_t at = static_cast<size_t>(y) * b.frame.width + x;
                         for (int k = 0; k < 3; ++k)
                             e[k] = MP_min(1.0f, effectChannel(b, at, k));
                     });
}

// The buffers of one Kirlian call.
struct KirlianBuffers
{
    unsigned short* smoothed = nullptr;
    unsigned short* map = nullptr;
    void* glow = nullptr;       // int64_t sums of the curved streaks, or floats
    void* tables = nullptr;     // weight sums and tiles of the fixed-point streaks
    ~KirlianBuffers()
    {
        std::free(smoothed);
        std::free(map);
        std::free(glow);
        std::free(tables);
    }
};

} // namespace

void MP_KirlianAllowRunWalk(bool allowed) { g_runWalkAllowed.store(allowed, std::memory_order_relaxed); }

void MP_KirlianAddRuns(float* layer, int width, const MP_KirlianLine& line, int64_t first, int64_t end,
                       const double* sums, const float* colour, const float* delta)
{
    // The fourth float of a cell stays 0.
    const __m128 c = _mm_setr_ps(colour[0], colour[1], colour[2], 0.0f);
    const __m128 d = _mm_setr_ps(delta[0], delta[1], delta[2], 0.0f);
    __m128d before = _mm_loadu_pd(sums + 2 * first);
    MP_KirlianLineRuns(line, first, end, 4 * static_cast<int64_t>(width), 4, [&](int64_t cell, int64_t i, int64_t r) {
        const __m128d after = _mm_loadu_pd(sums + 2 * (i + r));
        const __m128 AB = _mm_cvtpd_ps(_mm_sub_pd(after, before));
        before = after;
        const __m128 A = _mm_castsi128_ps(_mm_shuffle_epi32(_mm_castps_si128(AB), 0x00));
        const __m128 B = _mm_castsi128_ps(_mm_shuffle_epi32(_mm_castps_si128(AB), 0x55));
        const __m128 v = _mm_add_ps(_mm_mul_ps(c, A), _mm_mul_ps(d, B));
        float* out = layer + cell;
        _mm_store_ps(out, _mm_add_ps(_mm_load_ps(out), v));
    });
}

int MP_KirlianRadius(const MP_Params* params)
{
    const int R = MP_FrameTruncControl(25.0f * params->previewscalingfactor * params->unit_kernel_multiplier, 0,
                                       MP_KIRLIAN_MAX_RADIUS);
    return std::max(1, R);
}

namespace {

struct Transposition
{
    const unsigned short* from; // the copy
    unsigned short* to;         // the picture
    int width, height;          // of the untransposed picture
};

} // namespace

void MP_KirlianPrepareField(unsigned short* map, size_t first, size_t end, float scaleX, float scaleY, float pullY)
{
    auto fixed = [](float a) {
        return static_cast<unsigned short>(
            std::clamp<long>(32767 + std::lround(a * (1 << MP_KIRLIAN_FIXED_BITS)), 0, 65535));
    };
    for (unsigned short* f = map + first * 3; f < map + end * 3; f += 3)
    {
        f[0] = fixed(MP_KirlianAcceleration(f[0], scaleX, 0.0f));
        f[2] = fixed(MP_KirlianAcceleration(f[2], scaleY, pullY));
    }
}

namespace {

// Division rounding down and up, for a divisor above 0.
int64_t floorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

} // namespace

void MP_KirlianLineClip(const MP_KirlianLine& line, int x0, int x1, int y0, int y1, int64_t& first, int64_t& end)
{
    const int lo[2] = {x0, y0}, hi[2] = {x1, y1};
    for (int a = 0; a < 2; ++a)
    {
        // The cell of p lies in [lo, hi) when L <= p < U.
        const int64_t L = static_cast<int64_t>(lo[a]) << MP_KIRLIAN_FIXED_BITS;
        const int64_t U = static_cast<int64_t>(hi[a]) << MP_KIRLIAN_FIXED_BITS;
        const int64_t p = line.start[a], d = line.step[a];
        if (d > 0)
        {
            first = std::max(first, ceilDiv(L - p, d));
            end = std::min(end, ceilDiv(U - p, d));
        }
        else if (d < 0)
        {
            first = std::max(first, floorDiv(p - U, -d) + 1);
            end = std::min(end, floorDiv(p - L, -d) + 1);
        }
        else if (p < L || p >= U)
            end = first;
    }
    end = std::max(end, first);
}

void MP_KirlianTransposeRows(TaskFuncParams task, bool back)
{
    const auto& t = *static_cast<const Transposition*>(task.variables);
    const size_t w = static_cast<size_t>(t.width), h = static_cast<size_t>(t.height);
    for (size_t y = static_cast<size_t>(task.y_start); y < static_cast<size_t>(task.y_end); ++y)
        for (size_t x = 0; x < w; ++x)
        {
            const size_t pixel = (y * w + x) * 3, cell = (x * h + y) * 3;
            const unsigned short* s = t.from + (back ? cell : pixel);
            unsigned short* d = t.to + (back ? pixel : cell);
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
}

void MP_KirlianTranspose(unsigned short* picture, unsigned short* copy, int w, int h, TaskFunc rows)
{
    std::memcpy(copy, picture, static_cast<size_t>(w) * h * 6);
    Transposition t{copy, picture, w, h};
    MP_RunStripes(rows, &t, 0, h, MP_FrameSliceCount(), MP_STRIPES_COMPLETE);
}

void MP_KirlianStage(const char* what, double& stage)
{
    // With the engine's kernel output, as the dispatcher's own lines.
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("%8.2f ms %s\r\n", static_cast<double>(static_cast<float>(MP_UI_CalcTimeDifference(stage))),
                    what);
    stage = MP_UI_GetActualTime();
}

void MP_KirlianNormalizeStage(float factor, double& stage)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("%8.2f ms normalize glow - %f\r\n",
                    static_cast<double>(static_cast<float>(MP_UI_CalcTimeDifference(stage))),
                    static_cast<double>(factor));
    stage = MP_UI_GetActualTime();
}

int MP_KirlianFrontEnd(MP_KirlianFront& front, int blur, double& stage)
{
    front.map = nullptr;
    const size_t pixels = static_cast<size_t>(front.width) * front.height;
    front.luminance = static_cast<float*>(MP_UpdateBuffer(MP_FrameBufferBytes(pixels, sizeof(float), 1)));
    if (!front.luminance)
        return MP_OUTOFMEMORY;
    auto* map = static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(pixels, 6, 1)));
    if (!map)
        return MP_OUTOFMEMORY;
    front.map = map;
    TaskFuncParams record{};
    record.params = const_cast<MP_Params*>(front.params);
    record.variables = &front;
    int r = MP_FrameRunRowSlices(luminanceTask, record, front.height, MP_FrameSliceCount(), MP_FramePass::Cancellable);
    if (r == MP_SUCCESS)
    {
        MP_ReliefOffsetWeights(front.radius);
        if (front.printStages)
            MP_KirlianStage("create tables", stage);
        r = MP_FrameMainPass(dataTask, record, front.height, 0, MP_FramePass::Cancellable);
    }
    if (r == MP_SUCCESS)
    {
        if (front.printStages)
            MP_KirlianStage("create gradient data", stage);
        if (blur > 0)
            r = MP_MT_BlurUnsignedShort3RBBufferKernelSize(5 * blur, 5, front.width, front.height, map, map, 6, 6);
        if (r == MP_SUCCESS && MP_UI_GetIsCalculatingCancelRequest())
            r = MP_CANCELLED;
        if (front.printStages)
            MP_KirlianStage("smooth gradient data", stage);
    }
    if (r != MP_SUCCESS)
    {
        std::free(map);
        front.map = nullptr;
    }
    return r;
}

float MP_KirlianLargest(const int64_t* layer, size_t count)
{
    int64_t top = 0;
    for (size_t i = 0; i < count; ++i)
        top = std::max(top, layer[i]);
    return static_cast<float>(top) / MP_KIRLIAN_FIXED;
}

float* MP_KirlianToFloat(int64_t* layer, size_t count, float factor)
{
    // Front to back: float i lands on bytes 4i, never past the sums not yet read.
    auto* bytes = reinterpret_cast<unsigned char*>(layer);
    for (size_t i = 0; i < count; ++i)
    {
        int64_t v;
        std::memcpy(&v, bytes + 8 * i, sizeof v);
        const float f = static_cast<float>(v) / MP_KIRLIAN_FIXED * factor;
        std::memcpy(bytes + 4 * i, &f, sizeof f);
    }
    return reinterpret_cast<float*>(layer);
}

int MP_KirlianStreakBands(TaskFunc task, TaskFuncParams record, int rows, int bands, int slices, int indexStep,
                          int count)
{
    if (bands < 1)
        bands = 1;
    int first = 0;
    for (int j = 1; j <= bands; ++j)
    {
        if (MP_UI_GetIsCalculatingCancelRequest())
            return MP_CANCELLED;
        const int end = std::min(rows, static_cast<int>(static_cast<float>(j) / static_cast<float>(bands) *
                                                        static_cast<float>(rows)));
        const int bandEnd = j == bands ? rows : end;
        if (bandEnd > first)
        {
            for (int i = 0; i < slices; ++i)
            {
                record.y_start = first;
                record.y_end = bandEnd;
                record.thread_index = i * indexStep;
                record.thread_count = count;
                C_AddTask(task, record);
            }
            C_WaitTasks();
            if (MP_UI_GetIsCalculatingCancelRequest())
                return MP_CANCELLED;
            first = bandEnd;
        }
        C_AddMessage(_category, _progressstart + static_cast<float>(bandEnd) / static_cast<float>(rows) * _progressdelta);
    }
    return MP_SUCCESS;
}

int MP_KirlianStepLimit(float w0, float q, int cap)
{
    int n = 0;
    for (float v = w0; v >= 0.0001f && n < cap; v *= q)
        ++n;
    return n;
}

void MP_KirlianTargetColour(const float* rgb, float* t)
{
    const float l = MP_sqrt(MP_max(rgb[0] * rgb[0] + rgb[1] * rgb[1] + rgb[2] * rgb[2], 0.001f));
    for (int k = 0; k < 3; ++k)
        t[k] = rgb[k] / l;
}

extern "C" {

void MP_TaskPre2_calcPixelKirlian(TaskFuncParams task) { luminanceTask(task); }
void MP_Task_calcPixelKirlianData(TaskFuncParams task) { dataTask(task); }
void MP_Task_calcPixelKirlianStreaks(TaskFuncParams task) { kirlianStreaks(task); }
void MP_Task_calcPixelKirlianMergeAdditive(TaskFuncParams task) { kirlianMergeFull(task); }
void MP_Task_calcPixelKirlianMergeAdditiveReduced(TaskFuncParams task) { kirlianMergeReduced(task); }

int MP_calcPixelKirlian(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                        unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const float psf = params->previewscalingfactor;
    const float G = params->p[0][0];
    const float E = params->p[2][0];
    const float basis = 1.0f - 2.0f * params->p[4][0];
    const float cohesion = 0.05f * (2.0f * params->p[5][0] - 1.0f) * -MP_sign(basis);
    const float unrest = 0.02f * params->p[6][0];
    const bool straight = MP_fabs(cohesion) < 0.001f && unrest < 0.001f;
    const bool runs = straight && w < MP_KIRLIAN_FIXED_SIDE && h < MP_KIRLIAN_FIXED_SIDE &&
                      g_runWalkAllowed.load(std::memory_order_relaxed);

    auto smoothing = std::make_unique<MP_Params>(*params);
    MP_Params& s = *smoothing;
    s.p[0][0] = 0.1f;
    s.p[1][0] = G;
    for (int k = 0; k < 6; ++k)
    {
        s.p[2][2 * k] = 0.2f * static_cast<float>(k);
        s.p[2][2 * k + 1] = 1.0f;
    }
    s.p[3][0] = 0.0f;
    s.p[3][1] = 100.0f;
    std::memset(s.p[4], 0, sizeof s.p[4]);
    s.geometry_needed = 0;
    MP_setKernelSuperquadricTable(MP_FrameTruncControl(50.0f * psf * params->unit_kernel_multiplier, 0, 500), &s);
    double stage = MP_UI_GetActualTime();

    const size_t pixels = MP_FrameBufferBytes(width, height, 1);
    KirlianBuffers buf;
    buf.smoothed = static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(pixels, 6, 1)));
    if (!buf.smoothed)
        return MP_OUTOFMEMORY;
    _progressdelta *= 0.1f;
    // The streaks and the merge read the smoothed picture: without it there
    // is nothing to draw.
    if (const int r = MP_calcPixelImageSmooth(width, height, source, buf.smoothed, srcBpp, dstBpp, &s); r != MP_SUCCESS)
        return r;
    _progressstart += _progressdelta;
    _progressdelta *= 9.0f;
    MP_KirlianStage("reduce LocalContrast", stage);

    // calloc's blocks are 16-byte aligned, as the float layer's cells of
    // four need.
    buf.glow = MP_calloc(MP_FrameBufferBytes(pixels, runs ? 4 : 3, 1), runs ? sizeof(float) : sizeof(int64_t));
    if (!buf.glow)
        return MP_OUTOFMEMORY;
    if (const int r = MP_calcPrepareGeometry(w, h, 9, params); r != MP_SUCCESS)
        return r;
    MP_KirlianFront front{w, h, MP_KirlianRadius(params), buf.smoothed, nullptr, nullptr, params};
    if (const int r = MP_KirlianFrontEnd(front, MP_FrameTruncControl(25.0f * MP_sqrt(psf) * G, 0, 1 << 20), stage);
        r != MP_SUCCESS)
        return r;
    buf.map = front.map;

    auto* field = static_cast<short*>(MP_UpdateBuffer(MP_FrameBufferBytes(pixels, 2 * sizeof(short), 1)));
    if (!field)
        return MP_OUTOFMEMORY;
    MP_UI_SetRandomSeed(305419896);
    for (size_t i = 0; i < 2 * pixels; ++i)
        field[i] = static_cast<short>(2 * MP_rand() - 32767);
    MP_KirlianStage("create random vector field", stage);

    KirlianBlock b{};
    b.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 9};
    b.smoothed = buf.smoothed;
    b.map = buf.map;
    b.field = field;
    b.glow = static_cast<int64_t*>(buf.glow);
    b.glowLayer = static_cast<float*>(buf.glow);
    std::atomic<uint32_t> glowTop{0};
    b.glowTop = &glowTop;
    MP_KirlianTargetColour(&params->p[7][2], b.target);
    b.w0 = 0.012f * E / MP_sqrt(psf) + 0.001f;
    b.q = 0.989f + 0.01f * MP_sqrt(params->p[1][0]) * MP_sqrt(psf);
    b.direction = 5.0f * basis;
    b.cohesion = cohesion;
    b.straight = straight;
    b.unrest = unrest;
    b.original = params->p[3][0];
    b.stepLimit = MP_KirlianStepLimit(b.w0, b.q, 5000);
    b.length = 0.5f * MP_sqrt(MP_sqrt(static_cast<float>(w) * static_cast<float>(h)));
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    const int T = MP_FrameThreadCount();
    const int S = MP_FrameSliceCount();
    if (runs)
    {
        b.tilesX = (w + kGlowTile - 1) / kGlowTile;
        b.tilesY = (h + kGlowTile - 1) / kGlowTile;
        const size_t sums = static_cast<size_t>(b.stepLimit) + 2;
        const size_t tiles = static_cast<size_t>(b.tilesX) * b.tilesY;
        buf.tables = MP_malloc(2 * sums * sizeof(double) + tiles * sizeof(GlowTile));
        if (!buf.tables)
            return MP_OUTOFMEMORY;
        auto* P = static_cast<double*>(buf.tables);
        b.tiles = reinterpret_cast<GlowTile*>(P + 2 * sums);
        b.weights = P;
        // The weights as the point-by-point form makes them.
        P[0] = P[1] = 0.0;
        float v = b.w0;
        for (size_t i = 0; i + 1 < sums; ++i, v *= b.q)
        {
            P[2 * i + 2] = P[2 * i] + static_cast<double>(v);
            P[2 * i + 3] = P[2 * i + 1] + static_cast<double>(i) * static_cast<double>(v);
        }
        if (const int r = MP_FrameRunRowSlices(glowTiles, record, b.tilesY, S, MP_FramePass::Cancellable);
            r != MP_SUCCESS)
            return r;
        // Whole rounds of S blocks, each about a band high and wide.
        // Bands of a few hundred rows, each cut into more blocks than
        // threads, so a slow block holds up little.
        const int blocks = S * std::max(4, (w / kGlowBlockSide + S - 1) / S);
        if (const int r = MP_KirlianStreakBands(glowBlock, record, h, h / kGlowBandRows, blocks, 1, blocks);
            r != MP_SUCCESS)
            return r;
    }
    else if (const int r = MP_KirlianStreakBands(kirlianStreaks, record, h, h / (2 * T), S, 1, S); r != MP_SUCCESS)
        return r;
    std::free(buf.map);
    buf.map = nullptr;
    MP_KirlianStage("calc streaks", stage);

    float top;
    if (runs)
    {
        const uint32_t bits = glowTop.load();
        std::memcpy(&top, &bits, sizeof top);
    }
    else
        top = MP_KirlianLargest(b.glow, 3 * pixels);
    const float f = top > 0.0f ? (12.0f * E * E * (1.0f + psf) + 0.25f) / top : 0.0f;
    // The merge scales the float layer as it reads it.
    b.glowFloat = runs ? b.glowLayer : MP_KirlianToFloat(b.glow, 3 * pixels, f);
    b.glowStride = runs ? 4 : 3;
    b.glowFactor = runs ? f : 1.0f;
    MP_KirlianNormalizeStage(f, stage);

    const bool isFull = MP_FrameSetLayer(b.frame, params, 8);
    if (const int r = MP_FrameRunRowSlices(isFull ? kirlianMergeFull : kirlianMergeReduced, record, h, S,
                                           MP_FramePass::Committed);
        r != MP_SUCCESS)
        return r;
    MP_KirlianStage("merge", stage);
    return MP_SUCCESS;
}

} // extern "C"
