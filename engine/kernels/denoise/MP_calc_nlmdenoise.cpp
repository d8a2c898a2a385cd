#include "MP_calc_nlmdenoise.h"
#include "MP_nlm_rows.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_mask.h"
#include "MP_blend.h"
#include "MP_settings.h"
#include "MP_tmcolormap.h"
#include "MP_geometry.h"
#include "MP_settings.h"
#include "MP_spline.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The task values of this file: one kernel of it runs at a time.
MP_NLMParamBlock TaskParamsV;

constexpr int kLumChannels = 4;
constexpr int kRgbChannels = 3;

// Quality index -> patch and search radius of the HD operators.
constexpr int qkerneltab[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
constexpr int qsearchtab[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

const MP_NLMParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<const MP_NLMParamBlock*>(task.variables);
}

// The diamond patch |dx| + |dy| <= K with its Gaussian weights, the offsets
// ordered by ring (equal distance from the centre) for the interior path.
struct Patch
{
    static constexpr int kMaxOffsets = 2 * MP_NLM_RGB_MAX_K * (MP_NLM_RGB_MAX_K + 1) + 1;
    int K = 0;
    int count = 0;
    int dx[kMaxOffsets];
    int dy[kMaxOffsets];
    float g[kMaxOffsets];
    int rings = 0;
    int ringEnd[kMaxOffsets];   // offsets of ring r end before ringEnd[r]
    float ringCoef[kMaxOffsets]; // g(ring) x 65535 / (sum of g over the patch)

    void build(int radius, float a)
    {
        K = radius;
        count = 0;
        // Rings by squared distance 0, 1, 2, ...: the same order on every
        // task, so every pixel sums its differences in the same order.
        float sum = 0.0f;
        rings = 0;
        for (int r2 = 0; r2 <= 2 * K * K; ++r2)
        {
            const int before = count;
            for (int y = -K; y <= K; ++y)
                for (int x = -K; x <= K; ++x)
                    if (std::abs(x) + std::abs(y) <= K && x * x + y * y == r2)
                    {
                        dx[count] = x;
                        dy[count] = y;
                        g[count] = expf(-static_cast<float>(r2) / (a * a));
                        sum += g[count];
                        ++count;
                    }
            if (count > before)
            {
                ringEnd[rings] = count;
                ringCoef[rings] = g[before];
                ++rings;
            }
        }
        for (int r = 0; r < rings; ++r)
            ringCoef[r] = ringCoef[r] * 65535.0f / sum;
    }
};

// The offsets of a patch that stay inside the picture around pixel (x, y),
// as element offsets into the work picture, with their weights.
struct ClippedPatch
{
    int count = 0;
    int64_t offset[Patch::kMaxOffsets];
    float g[Patch::kMaxOffsets];
    float scale = 0.0f; // 65535 / (sum of g)
    int kxs = 0, kxe = 0, kys = 0, kye = 0;

    void clip(const Patch& patch, int x, int y, int width, int height, int channels)
    {
        const int K = patch.K;
        kys = std::max(0, y - K) - y;
        kye = std::min(height - 1, y + K) - y;
        kxs = std::max(0, x - K) - x;
        kxe = std::min(width - 1, x + K) - x;
        count = 0;
        float sum = 0.0f;
        for (int k = 0; k < patch.count; ++k)
        {
            const int ox = patch.dx[k];
            const int oy = patch.dy[k];
            if (ox < kxs || ox > kxe || oy < kys || oy > kye)
                continue;
            offset[count] = (static_cast<int64_t>(oy) * width + ox) * channels;
            g[count] = patch.g[k];
            sum += patch.g[k];
            ++count;
        }
        scale = 65535.0f / sum;
    }
};

// The search window of pixel (x, y): rows and, per row, the columns of the
// positions whose patch (with the pixel's clipped offsets) lies inside.
struct Window
{
    int syFirst, syLast;
    int L, x, y, width, kxs, kxe;

    void columns(int sy, int& first, int& last) const
    {
        const int line = L - std::abs(sy - y);
        first = x + std::max(-line, -(x + kxs));
        last = x + std::min(line, (width - 1) - (x + kxe));
    }
};

Window windowOf(const ClippedPatch& c, int L, int x, int y, int width, int height)
{
    Window w;
    w.syFirst = std::max(y - L, -c.kys);
    w.syLast = std::min(y + L, height - 1 - c.kye);
    w.L = L;
    w.x = x;
    w.y = y;
    w.width = width;
    w.kxs = c.kxs;
    w.kxe = c.kxe;
    return w;
}

bool isInterior(int x, int y, int K, int L, int width, int height)
{
    return x - L - K >= 0 && x + L + K < width && y - L - K >= 0 && y + L + K < height;
}

// Weight of the position at element `s` against the pixel's patch values
// `pv` (one channel of the work picture), by rings. KC: the patch radius when
// known at compile time (1 or 2: rings of 1, 4, 4, 4 offsets, unrolled), else
// 0 and the patch's own rings.
template <int KC>
inline float interiorWeight(const Patch& patch, const int64_t* offset, const float* pv, const float* work, int64_t s)
{
    constexpr int kRingEnd[4] = {1, 5, 9, 13};
    const int rings = KC == 1 ? 2 : (KC == 2 ? 4 : patch.rings);
    float index = 0.0f;
    int k = 0;
    for (int r = 0; r < rings; ++r)
    {
        const int end = KC == 1 || KC == 2 ? kRingEnd[r] : patch.ringEnd[r];
        float ring = 0.0f;
        for (; k < end; ++k)
        {
            const float d = work[s + offset[k]] - pv[k];
            ring += d * d;
        }
        index += patch.ringCoef[r] * ring;
    }
    return MP_temp_table[MP_NLMTableIndex(index)];
}

inline float clippedWeight(const ClippedPatch& c, const float* pv, const float* work, int64_t s)
{
    float z = 0.0f;
    for (int k = 0; k < c.count; ++k)
    {
        const float d = work[s + c.offset[k]] - pv[k];
        z += c.g[k] * (d * d);
    }
    return MP_temp_table[MP_NLMTableIndex(c.scale * z)];
}

// Writes the result of pixel (x, y) with work values c and estimate e: the
// curve's share of the estimate (denoise) or of the value pushed away from
// it (sharpen), then (full) the layer and geometry tail.
template <bool Full>
inline void complete(const MP_NLMParamBlock& v, const float* c, const float* e, float lum, float weight,
                     unsigned short* d)
{
    const float share = MP_temp2_table[MP_NLMTableIndex(65535.0f * lum)];
    float r[3];
    for (int ch = 0; ch < 3; ++ch)
        r[ch] = v.completion == MP_NLM_SHARPEN_LUM   ? MP_NLMCompleted<1>(c[ch], e[ch], share)
                : v.completion == MP_NLM_SHARPEN_RGB ? MP_NLMCompleted<2>(c[ch], e[ch], share)
                                                     : MP_NLMCompleted<0>(c[ch], e[ch], share);
    if constexpr (Full)
    {
        MP_FrameLayerBlend(v.frame, c, r, weight, r);
    }
    else if (v.completion != MP_NLM_DENOISE)
    {
        // Overshoot is clamped, never wrapped; a denoised value is a mean of
        // values within 0..1 and needs no clamp.
        for (int ch = 0; ch < 3; ++ch)
            r[ch] = r[ch] < 0.0f ? 0.0f : (r[ch] > 1.0f ? 1.0f : r[ch]);
    }
    for (int ch = 0; ch < 3; ++ch)
        d[ch] = MP_FrameWriteBack(r[ch]);
}

// Geometry weight of the full worker; a pixel outside every mask is written
// back from its work values and needs no estimate.
template <bool Full>
inline bool geometrySkips(const MP_NLMParamBlock& v, MP_Params* params, int x, int y, const float* c, float& weight,
                          unsigned short* d)
{
    weight = 1.0f;
    if constexpr (Full)
    {
        if (params->geometry_needed)
        {
            weight = MP_FrameGeometryWeight(x, y, v.frame, params);
            if (!(weight > 0.0f))
            {
                for (int ch = 0; ch < 3; ++ch)
                    d[ch] = MP_FrameWriteBack(c[ch]);
                return true;
            }
        }
    }
    return false;
}

// What every worker sets up per task and per pixel: the patch of radius K
// with its interior offsets, and for each pixel its work values, its place in
// the destination, its geometry weight, its clipped patch and its window.
struct PixelWalk
{
    Patch patch;
    int64_t interiorOffset[Patch::kMaxOffsets];
    ClippedPatch clipped;
    int K, L, W, H, channels;

    struct Pixel
    {
        int64_t p;              // element of the pixel in the work picture
        const float* c;         // its work values
        unsigned short* d;      // its destination pixel
        float weight;           // geometry weight
        bool interior;          // window and patches inside the picture
        const int64_t* offset;  // patch offsets in use
        int count;
        Window win;
    };

    PixelWalk(const MP_NLMParamBlock& v, int radius, int search, int elements)
        : K(radius), L(search), W(v.frame.width), H(v.frame.height), channels(elements)
    {
        patch.build(K, v.a);
        for (int k = 0; k < patch.count; ++k)
            interiorOffset[k] = (static_cast<int64_t>(patch.dy[k]) * W + patch.dx[k]) * channels;
    }

    // body(pixel) for every pixel of the task's rows; pixels outside every
    // geometry mask are written back here.
    template <bool Full, class Body>
    void run(const MP_NLMParamBlock& v, const TaskFuncParams& task, Body&& body)
    {
        for (int y = task.y_start; y < task.y_end; ++y)
            columns<Full>(v, task, y, 0, W, body);
    }

    // The same for columns xFirst..xEnd - 1 of row y.
    template <bool Full, class Body>
    void columns(const MP_NLMParamBlock& v, const TaskFuncParams& task, int y, int xFirst, int xEnd, Body&& body)
    {
        for (int x = xFirst; x < xEnd; ++x)
        {
            Pixel px;
            px.p = (static_cast<int64_t>(y) * W + x) * channels;
            px.c = v.work + px.p;
            px.d = v.frame.destination + (static_cast<int64_t>(y) * W + x) * 3;
            if (geometrySkips<Full>(v, task.params, x, y, px.c, px.weight, px.d))
                continue;
            px.interior = isInterior(x, y, K, L, W, H);
            clipped.clip(patch, x, y, W, H, channels);
            px.offset = px.interior ? interiorOffset : clipped.offset;
            px.count = px.interior ? patch.count : clipped.count;
            px.win = windowOf(clipped, L, x, y, W, H);
            body(px);
        }
    }
};

// ---------------------------------------------------------------------------
// Luminance-guided worker. KC: the patch radius, known at compile time so
// that the interior loops unroll.

// Interior pixels are filtered in tiles of up to kRunRows rows (the rows a
// task takes at a time) and kRun columns: one search offset at a time for
// the whole tile, with the tile's scratch small enough to stay in the
// first-level cache, and the copies and squared differences of each row
// shared by the tile's rows.
constexpr int kRun = 128;
constexpr int kRunRows = 8;
// Work pixels (four floats) in a 64-byte cache line.
constexpr int kPixelsPerLine = 4;

// Windows up to this radius take each weight of an offset pair once: the
// weight of offset o at p is that of -o at p + o, bit for bit (the same
// squares of negated differences, summed in the same order). The tile then
// keeps a weight plane per pair, L (L + 1) + 1 of them.
constexpr int kPairedL = 4;

// The scratch of one offset from `distance` on, in floats: the squared
// differences of the tile's rows and patch margin (and the reach of a paired
// tile's weights), then a row of weights and a row of table indices.
// Returns where it ends.
size_t offsetScratch(size_t distance, int K, size_t reach, size_t& weight, size_t& index)
{
    weight = distance + (kRunRows + reach + 2 * K) * (kRun + reach + 2 * K);
    index = weight + kRun + reach;
    return index + kRun + reach;
}

// Where a tile's scratch keeps what, in floats from its start: the luminance
// rows of the tile and its margin of L + K, the R, G and B rows of the tile
// and its margin of L, the squared differences, weights and table indices of
// one offset, four accumulators per pixel, and a paired tile's weight planes
// (the tile and its margin of L above and on both sides).
struct TileReach
{
    size_t M;     // margin of the compared plane: L + K
    bool paired;
    size_t reach; // a paired tile's weights reach L rows above it and L columns across

    TileReach(int L, int K) : M(static_cast<size_t>(L + K)), paired(L <= kPairedL), reach(paired ? L : 0) {}
};

struct TileLayout : TileReach
{
    int lumStride, rgbStride, rgbPlane, planeStride;
    size_t rgb, distance, weight, index, acc, planes, planeSize, total;

    TileLayout(int L, int K) : TileReach(L, K)
    {
        lumStride = kRun + 2 * (L + K);
        rgbStride = kRun + 2 * L;
        rgbPlane = (kRunRows + 2 * L) * rgbStride;
        planeStride = kRun + 2 * L;
        rgb = (kRunRows + 2 * M) * static_cast<size_t>(lumStride);
        distance = rgb + 3 * static_cast<size_t>(rgbPlane);
        acc = offsetScratch(distance, K, reach, weight, index);
        planes = acc + 4 * static_cast<size_t>(kRunRows) * kRun;
        planeSize = paired ? (kRunRows + reach) * static_cast<size_t>(planeStride) : 0;
        total = planes + (paired ? static_cast<size_t>(L * (L + 1) + 1) * planeSize : 0);
    }
};

size_t runFloats(int L, int K)
{
    return TileLayout(L, K).total;
}

// Bytes of a luminance task's scratch: the per-pixel path's distance of
// every window position and its two row-bound arrays, then a tile's scratch.
size_t luminanceTaskBytes(int L, int K)
{
    const size_t side = static_cast<size_t>(2 * L + 1);
    return side * side * sizeof(float) + 2 * side * sizeof(int) + runFloats(L, K) * sizeof(float);
}

template <int K>
void offsetWeights(const MP_NLMOffsetTile& tile, int rows, int n, float* out, int outStride)
{
    if constexpr (K == 1)
        MP_NLMOffsetWeightsK1(tile, rows, n, out, outStride);
    else
        MP_NLMOffsetWeightsK2(tile, rows, n, out, outStride);
}

constexpr int kPairedSide = 2 * kPairedL + 1;

// Paired tiles: the weight plane of the centre and of every offset h =
// (hx, hy) with hy > 0, or hy = 0 and hx > 0, over the tile and the tile
// moved by -h, from the plane the tile compares (`origin`: its value at
// (x0 - K, y0 - K)); planes of planeStride floats a row, planeSize apart.
// at[] then holds, for each offset of the window, where its weight of the
// tile's first pixel lies (h: at the pixel, -h: at the pixel - h).
template <int K>
void pairedWeights(MP_NLMOffsetTile& tile, const float* origin, int L, int rows, int n, float* plane,
                   size_t planeSize, int planeStride, const float** at)
{
    const int ps = planeStride;
    for (int hy = 0; hy <= L; ++hy)
        for (int hx = hy == 0 ? 0 : -(L - hy); hx <= L - hy; ++hx, plane += planeSize)
        {
            const int left = std::max(0, hx);
            tile.pixel = origin - static_cast<ptrdiff_t>(hy) * tile.lumStride - left;
            tile.position = tile.pixel + static_cast<ptrdiff_t>(hy) * tile.lumStride + hx;
            offsetWeights<K>(tile, rows + hy, n + std::abs(hx), plane + static_cast<size_t>(L - hy) * ps + (L - left),
                             ps);
            at[(L + hy) * kPairedSide + (L + hx)] = plane + static_cast<size_t>(L) * ps + L;
            at[(L - hy) * kPairedSide + (L - hx)] = plane + static_cast<size_t>(L - hy) * ps + (L - hx);
        }
    tile.pixel = origin;
}

// The positions of a paired window in window order: where each one's weight
// of the tile's first pixel lies, and the offset of its colour in colour
// planes of `stride` floats a row. Returns their count.
int windowPositions(const float* const* at, int L, int stride, const float** weight, long* colour)
{
    int count = 0;
    for (int oy = -L; oy <= L; ++oy)
    {
        const int line = L - std::abs(oy);
        for (int ox = -line; ox <= line; ++ox, ++count)
        {
            weight[count] = at[(L + oy) * kPairedSide + (L + ox)];
            colour[count] = static_cast<long>(oy) * stride + ox;
        }
    }
    return count;
}

// Pixels x0 .. x0 + n - 1 of rows y0 .. y0 + rows - 1, every one of them
// interior: the same weights and sums as the per-pixel path, search offset
// after search offset in window order for the whole tile. `geometry` (rows
// geometryStride apart) holds each pixel's mask weight; a pixel of weight 0
// lies outside every mask and was written back already.
template <int KC, bool Full>
void interiorTile(const MP_NLMParamBlock& v, const Patch& patch, float* scratch, int L, int y0, int rows, int x0,
                  int n, const float* geometry, int geometryStride)
{
    constexpr int K = KC;
    const int W = v.frame.width;
    const int M = L + K;
    const TileLayout lay(L, K);
    const int lumStride = lay.lumStride;
    const int rgbStride = lay.rgbStride;
    const int rgbPlane = lay.rgbPlane;
    float* lum = scratch;
    float* rgb = scratch + lay.rgb;
    float* sum = scratch + lay.acc;
    const int accPlane = kRunRows * kRun;

    // Planar copies of the rows the tile reads. The rows are far apart in
    // memory and each tile reads only a short piece of each, too short for
    // the processor to see the stream: the piece the next tile along reads is
    // fetched now, while this tile is being filtered.
    const bool prefetch = x0 + n < W - M;
    for (int j = 0; j < rows + 2 * M; ++j)
    {
        const float* src = v.work + (static_cast<int64_t>(y0 - M + j) * W + (x0 - M)) * kLumChannels;
        MP_NLMLuminanceRow(src, n + 2 * M, lum + static_cast<size_t>(j) * lumStride);
        if (prefetch)
            for (int i = n + 2 * M; i < 2 * n + 2 * M; i += kPixelsPerLine)
                __builtin_prefetch(src + kLumChannels * i);
    }
    for (int j = 0; j < rows + 2 * L; ++j)
    {
        const float* src = v.work + (static_cast<int64_t>(y0 - L + j) * W + (x0 - L)) * kLumChannels;
        float* dst = rgb + static_cast<size_t>(j) * rgbStride;
        MP_NLMColourRow(src, n + 2 * L, dst, dst + rgbPlane, dst + 2 * static_cast<size_t>(rgbPlane));
    }
    // The whole window's sums start from 0 by themselves.
    if (!lay.paired)
        std::fill(sum, sum + 4 * accPlane, 0.0f);

    MP_NLMOffsetTile tile{};
    for (int r = 0; r < patch.rings && r < 4; ++r)
        tile.coef[r] = patch.ringCoef[r];
    tile.lumStride = lumStride;
    tile.rgbStride = rgbStride;
    tile.table = MP_temp_table;
    tile.distance = scratch + lay.distance;
    tile.index = reinterpret_cast<int*>(scratch + lay.index);
    tile.weight = scratch + lay.weight;
    tile.sum = sum;
    tile.er = sum + accPlane;
    tile.eg = sum + 2 * accPlane;
    tile.eb = sum + 3 * accPlane;
    tile.accStride = kRun;
    // Luminance at (x0 - K, y0 - K).
    float* const origin = lum + static_cast<size_t>(M - K) * lumStride + (M - K);
    tile.pixel = origin;

    if (lay.paired)
    {
        const float* at[kPairedSide * kPairedSide] = {};
        pairedWeights<K>(tile, origin, L, rows, n, scratch + lay.planes, lay.planeSize, lay.planeStride, at);
        // Every weight is known: each pixel's sums over the whole window at
        // once, in window order.
        const float* weight[kPairedSide * kPairedSide];
        long colour[kPairedSide * kPairedSide];
        const int count = windowPositions(at, L, rgbStride, weight, colour);
        const float* first = rgb + static_cast<size_t>(L) * rgbStride + L;
        const MP_NLMWindowSums window{count,    weight,   lay.planeStride, colour,   first, first + rgbPlane,
                                      first + 2 * static_cast<size_t>(rgbPlane), rgbStride,       sum,
                                      tile.er,  tile.eg,  tile.eb,         kRun};
        MP_NLMAccumulateWindow(window, rows, n);
    }
    else
        for (int oy = -L; oy <= L; ++oy)
        {
            const int line = L - std::abs(oy);
            for (int ox = -line; ox <= line; ++ox)
            {
                tile.position = origin + static_cast<ptrdiff_t>(oy) * lumStride + ox;
                tile.r = rgb + static_cast<size_t>(L + oy) * rgbStride + (L + ox);
                tile.g = tile.r + rgbPlane;
                tile.b = tile.r + 2 * static_cast<size_t>(rgbPlane);
                if constexpr (K == 1)
                    MP_NLMAccumulateOffsetK1(tile, rows, n);
                else
                    MP_NLMAccumulateOffsetK2(tile, rows, n);
            }
        }

    if constexpr (!Full)
    {
        // No geometry: whole rows at a time.
        for (int row = 0; row < rows; ++row)
        {
            const int64_t p = static_cast<int64_t>(y0 + row) * W + x0;
            const int a = row * kRun;
            MP_NLMFinishRow(sum + a, tile.er + a, tile.eg + a, tile.eb + a, v.work + p * kLumChannels,
                            MP_temp2_table, v.completion, v.frame.destination + p * 3, n);
        }
        return;
    }
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < n; ++i)
        {
            // Outside every mask: written back already.
            const float g = geometry[static_cast<size_t>(row) * geometryStride + i];
            if (!(g > 0.0f))
                continue;
            const int64_t p = static_cast<int64_t>(y0 + row) * W + x0 + i;
            const float* c = v.work + p * kLumChannels;
            const int a = row * kRun + i;
            const float e[3] = {tile.er[a] / sum[a], tile.eg[a] / sum[a], tile.eb[a] / sum[a]};
            complete<Full>(v, c, e, c[3], g, v.frame.destination + p * 3);
        }
}

// The rows of a task: interior columns M .. W - M - 1 of the interior rows
// (M = L + K) go by tiles to tile(y0, rows, x0, n, geometry,
// geometryStride), the border pixels one by one to pixel(px). A tile shrinks
// to the rows and columns that hold pixels inside a geometry mask, the
// others are written back here: a small mask costs only about the pixels it
// holds. `geometry` (rows geometryStride apart) holds each tile pixel's mask
// weight, 0 for one written back.
template <bool Full, class Pixel, class Tile>
void interiorTiles(const MP_NLMParamBlock& v, const TaskFuncParams& task, PixelWalk& walk, int M, int channels,
                   Pixel&& pixel, Tile&& tile)
{
    const int W = v.frame.width;
    const int H = v.frame.height;
    const bool tiles = W - M > M;
    const int yInFirst = std::max(task.y_start, M);
    const int yInEnd = std::min(task.y_end, H - M);
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        const bool inside = tiles && y >= yInFirst && y < yInEnd;
        walk.template columns<Full>(v, task, y, 0, inside ? M : W, pixel);
        if (inside)
            walk.template columns<Full>(v, task, y, W - M, W, pixel);
    }
    float geometry[kRunRows * kRun];
    for (int y0 = yInFirst; tiles && y0 < yInEnd; y0 += kRunRows)
        for (int x0 = M; x0 < W - M; x0 += kRun)
        {
            const int rows = std::min(kRunRows, yInEnd - y0);
            const int n = std::min(kRun, W - M - x0);
            int rowFirst = rows, rowEnd = 0, first = n, end = 0;
            for (int row = 0; row < rows; ++row)
                for (int i = 0; i < n; ++i)
                {
                    const int64_t p = static_cast<int64_t>(y0 + row) * W + x0 + i;
                    float& g = geometry[row * kRun + i];
                    if (geometrySkips<Full>(v, task.params, x0 + i, y0 + row, v.work + p * channels, g,
                                            v.frame.destination + p * 3))
                    {
                        g = 0.0f;
                        continue;
                    }
                    rowFirst = std::min(rowFirst, row);
                    rowEnd = row + 1;
                    first = std::min(first, i);
                    end = std::max(end, i + 1);
                }
            if (rowFirst < rowEnd)
                tile(y0 + rowFirst, rowEnd - rowFirst, x0 + first, end - first, geometry + rowFirst * kRun + first,
                     kRun);
        }
}

template <int KC, bool Full>
void luminanceRows(const TaskFuncParams& task)
{
    static_assert(KC == 1 || KC == 2, "the run loops exist for the drivers' patch radii");
    const MP_NLMParamBlock& v = blockOf(task);
    const int L = std::clamp(v.L, 0, MP_NLM_LUM_MAX_L);
    const int W = v.frame.width;
    const int side = 2 * L + 1;
    unsigned char* slot = v.taskscratch + static_cast<size_t>(task.thread_index) * v.slotbytes;
    float* distance = reinterpret_cast<float*>(slot);
    int* rowFirst = reinterpret_cast<int*>(slot + static_cast<size_t>(side) * side * sizeof(float));
    int* rowLast = rowFirst + side;
    float* runScratch = reinterpret_cast<float*>(rowLast + side);
    const float* work = v.work;

    auto walk = std::make_unique<PixelWalk>(v, KC, L, kLumChannels);
    float pv[Patch::kMaxOffsets];
    auto pixel = [&](const PixelWalk::Pixel& px) {
        for (int k = 0; k < px.count; ++k)
            pv[k] = work[px.p + 3 + px.offset[k]];
        const Window& win = px.win;

        // First sweep: the weight of every position, row by row.
        int n = 0;
        for (int sy = win.syFirst; sy <= win.syLast; ++sy)
        {
            const int r = sy - win.syFirst;
            win.columns(sy, rowFirst[r], rowLast[r]);
            int64_t s = (static_cast<int64_t>(sy) * W + rowFirst[r]) * kLumChannels + 3;
            for (int sx = rowFirst[r]; sx <= rowLast[r]; ++sx, s += kLumChannels)
                distance[n++] = px.interior ? interiorWeight<KC>(walk->patch, px.offset, pv, work, s)
                                            : clippedWeight(walk->clipped, pv, work, s);
        }
        // Second sweep: the weighted mean in the same order.
        float sum = 0.0f, er = 0.0f, eg = 0.0f, eb = 0.0f;
        n = 0;
        for (int sy = win.syFirst; sy <= win.syLast; ++sy)
        {
            const int r = sy - win.syFirst;
            const float* q = work + (static_cast<int64_t>(sy) * W + rowFirst[r]) * kLumChannels;
            for (int sx = rowFirst[r]; sx <= rowLast[r]; ++sx, q += kLumChannels)
            {
                const float w = distance[n++];
                sum += w;
                er += w * q[0];
                eg += w * q[1];
                eb += w * q[2];
            }
        }
        const float e[3] = {er / sum, eg / sum, eb / sum};
        complete<Full>(v, px.c, e, px.c[3], px.weight, px.d);
    };

    interiorTiles<Full>(v, task, *walk, L + KC, kLumChannels, pixel,
                        [&](int y0, int rows, int x0, int n, const float* geometry, int geometryStride) {
                            interiorTile<KC, Full>(v, walk->patch, runScratch, L, y0, rows, x0, n, geometry,
                                                   geometryStride);
                        });
}

// ---------------------------------------------------------------------------
// Per-channel worker: three distances per position, one per channel.

// The channels are independent, so a tile is filtered one channel after the
// other, each the way a luminance tile is on the luminance: planar copies of
// the tile's rows and their margin of L + K, one offset (or one offset pair)
// at a time for the whole tile, then each pixel's sums of the channel.
// Where a tile's scratch keeps what, in floats from its start: the R, G and
// B planes, the squared differences, weights and table indices of one offset,
// two accumulators per channel and pixel, and the weight planes of a paired
// tile (or the weights of one offset).
struct ChannelTileLayout : TileReach
{
    int stride, planeStride;
    size_t channelPlane, distance, weight, index, acc, planes, planeSize, total;

    ChannelTileLayout(int L, int K) : TileReach(L, K)
    {
        stride = kRun + 2 * (L + K);
        planeStride = paired ? kRun + 2 * L : kRun;
        channelPlane = (kRunRows + 2 * M) * static_cast<size_t>(stride);
        distance = 3 * channelPlane;
        acc = offsetScratch(distance, K, reach, weight, index);
        planes = acc + 6 * static_cast<size_t>(kRunRows) * kRun;
        planeSize = (kRunRows + reach) * static_cast<size_t>(planeStride);
        total = planes + (paired ? static_cast<size_t>(L * (L + 1) + 1) : 1) * planeSize;
    }
};

// Interior pixels x0 .. x0 + n - 1 of rows y0 .. y0 + rows - 1: per channel
// the same weights and sums, in the same order, as the per-pixel path.
template <int KC, bool Full>
void channelTile(const MP_NLMParamBlock& v, const MP_Params* params, const Patch& patch, float* scratch, int L,
                 int y0, int rows, int x0, int n, const float* geometry, int geometryStride)
{
    constexpr int K = KC;
    const int W = v.frame.width;
    const int M = L + K;
    const ChannelTileLayout lay(L, K);
    const int stride = lay.stride;
    const size_t accPlane = static_cast<size_t>(kRunRows) * kRun;
    float* const channel[3] = {scratch, scratch + lay.channelPlane, scratch + 2 * lay.channelPlane};
    for (int j = 0; j < rows + 2 * M; ++j)
    {
        const float* src = v.work + (static_cast<int64_t>(y0 - M + j) * W + (x0 - M)) * kRgbChannels;
        const size_t at = static_cast<size_t>(j) * stride;
        MP_NLMChannelRows(src, n + 2 * M, channel[0] + at, channel[1] + at, channel[2] + at);
    }

    MP_NLMOffsetTile tile{};
    for (int r = 0; r < patch.rings && r < 4; ++r)
        tile.coef[r] = patch.ringCoef[r];
    tile.lumStride = stride;
    tile.table = MP_temp_table;
    tile.distance = scratch + lay.distance;
    tile.index = reinterpret_cast<int*>(scratch + lay.index);
    tile.weight = scratch + lay.weight;
    float* const planes = scratch + lay.planes;
    for (int ch = 0; ch < 3; ++ch)
    {
        float* const sum = scratch + lay.acc + 2 * ch * accPlane;
        float* const acc = sum + accPlane;
        // The channel at (x0 - K, y0 - K) and at (x0, y0).
        const float* origin = channel[ch] + static_cast<size_t>(M - K) * stride + (M - K);
        const float* first = channel[ch] + static_cast<size_t>(M) * stride + M;
        tile.pixel = origin;
        if (lay.paired)
        {
            const float* at[kPairedSide * kPairedSide] = {};
            pairedWeights<K>(tile, origin, L, rows, n, planes, lay.planeSize, lay.planeStride, at);
            const float* weight[kPairedSide * kPairedSide];
            long colour[kPairedSide * kPairedSide];
            const int count = windowPositions(at, L, stride, weight, colour);
            const MP_NLMWindowSums window{count,   weight, lay.planeStride, colour, first, nullptr, nullptr,
                                          stride,  sum,    acc,             nullptr, nullptr, kRun};
            MP_NLMChannelWindow(window, rows, n);
            continue;
        }
        std::fill(sum, sum + 2 * accPlane, 0.0f);
        for (int oy = -L; oy <= L; ++oy)
        {
            const int line = L - std::abs(oy);
            for (int ox = -line; ox <= line; ++ox)
            {
                tile.position = origin + static_cast<ptrdiff_t>(oy) * stride + ox;
                offsetWeights<K>(tile, rows, n, planes, kRun);
                const float* value = first + static_cast<ptrdiff_t>(oy) * stride + ox;
                for (int row = 0; row < rows; ++row)
                {
                    const size_t a = static_cast<size_t>(row) * kRun;
                    MP_NLMAddChannelWeights(planes + a, value + static_cast<size_t>(row) * stride, sum + a, acc + a,
                                            n);
                }
            }
        }
    }

    const float* const sums = scratch + lay.acc;
    if constexpr (!Full)
    {
        // No geometry: whole rows at a time.
        for (int row = 0; row < rows; ++row)
        {
            const size_t a = static_cast<size_t>(row) * kRun;
            const size_t c = static_cast<size_t>(M + row) * stride + M;
            const MP_NLMChannelFinish finish{{sums + a, sums + 2 * accPlane + a, sums + 4 * accPlane + a},
                                             {sums + accPlane + a, sums + 3 * accPlane + a, sums + 5 * accPlane + a},
                                             {channel[0] + c, channel[1] + c, channel[2] + c},
                                             {params->lumr, params->lumg, params->lumb},
                                             MP_temp2_table,
                                             v.completion};
            MP_NLMFinishChannelRow(finish, v.frame.destination + (static_cast<int64_t>(y0 + row) * W + x0) * 3, n);
        }
        return;
    }
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < n; ++i)
        {
            // Outside every mask: written back already.
            const float g = geometry[static_cast<size_t>(row) * geometryStride + i];
            if (!(g > 0.0f))
                continue;
            const int64_t p = static_cast<int64_t>(y0 + row) * W + x0 + i;
            const float* c = v.work + p * kRgbChannels;
            const size_t a = static_cast<size_t>(row) * kRun + i;
            const float e[3] = {sums[accPlane + a] / sums[a], sums[3 * accPlane + a] / sums[2 * accPlane + a],
                                sums[5 * accPlane + a] / sums[4 * accPlane + a]};
            const float lum = params->lumr * c[0] + params->lumg * c[1] + params->lumb * c[2];
            complete<Full>(v, c, e, lum, g, v.frame.destination + p * 3);
        }
}

size_t channelTaskBytes(int L, int K)
{
    return ChannelTileLayout(L, K).total * sizeof(float);
}

template <int KC, bool Full>
void channelRows(const TaskFuncParams& task)
{
    const MP_NLMParamBlock& v = blockOf(task);
    const int K = KC > 0 ? KC : std::clamp(v.K, 0, MP_NLM_RGB_MAX_K);
    const int L = std::clamp(v.L, 0, MP_NLM_RGB_MAX_L);
    const int W = v.frame.width;
    const float* work = v.work;
    const MP_Params* params = task.params;

    auto walk = std::make_unique<PixelWalk>(v, K, L, kRgbChannels);
    auto pv = std::make_unique<float[]>(3 * Patch::kMaxOffsets);
    auto pixel = [&](const PixelWalk::Pixel& px) {
        for (int ch = 0; ch < 3; ++ch)
            for (int k = 0; k < px.count; ++k)
                pv[ch * Patch::kMaxOffsets + k] = work[px.p + ch + px.offset[k]];
        const Window& win = px.win;

        float sum[3] = {0.0f, 0.0f, 0.0f};
        float acc[3] = {0.0f, 0.0f, 0.0f};
        for (int sy = win.syFirst; sy <= win.syLast; ++sy)
        {
            int first, last;
            win.columns(sy, first, last);
            int64_t s = (static_cast<int64_t>(sy) * W + first) * kRgbChannels;
            for (int sx = first; sx <= last; ++sx, s += kRgbChannels)
                for (int ch = 0; ch < 3; ++ch)
                {
                    const float* pvc = pv.get() + ch * Patch::kMaxOffsets;
                    const float w = px.interior ? interiorWeight<KC>(walk->patch, px.offset, pvc, work, s + ch)
                                                : clippedWeight(walk->clipped, pvc, work, s + ch);
                    sum[ch] += w;
                    acc[ch] += w * work[s + ch];
                }
        }
        const float e[3] = {acc[0] / sum[0], acc[1] / sum[1], acc[2] / sum[2]};
        const float lum = params->lumr * px.c[0] + params->lumg * px.c[1] + params->lumb * px.c[2];
        complete<Full>(v, px.c, e, lum, px.weight, px.d);
    };
    // Any other patch radius (not one the drivers give) goes pixel by pixel.
    if constexpr (KC == 0)
    {
        walk->template run<Full>(v, task, pixel);
    }
    else
    {
        float* runScratch =
            reinterpret_cast<float*>(v.taskscratch + static_cast<size_t>(task.thread_index) * v.slotbytes);
        interiorTiles<Full>(v, task, *walk, L + KC, kRgbChannels, pixel,
                            [&](int y0, int rows, int x0, int n, const float* geometry, int geometryStride) {
                                channelTile<KC, Full>(v, params, walk->patch, runScratch, L, y0, rows, x0, n,
                                                      geometry, geometryStride);
                            });
    }
}

// The drivers give K = 1 or 2, for which the patch loops unroll.
template <bool Full>
void channelRowsByRadius(const TaskFuncParams& task)
{
    switch (blockOf(task).K)
    {
    case 1: channelRows<1, Full>(task); break;
    case 2: channelRows<2, Full>(task); break;
    default: channelRows<0, Full>(task); break;
    }
}

// ---------------------------------------------------------------------------
// Driver steps.

TaskFuncParams recordOf(MP_Params* params)
{
    TaskFuncParams record{};
    record.params = params;
    record.variables = &TaskParamsV;
    return record;
}

// Bytes of the scratch buffer: the work picture and, behind it, the RGB48
// result; SIZE_MAX when that does not fit.
size_t scratchBytes(unsigned width, unsigned height, int channels)
{
    const size_t work = MP_FrameBufferBytes(width, height, static_cast<size_t>(channels) * sizeof(float));
    const size_t result = MP_FrameBufferBytes(width, height, 3 * sizeof(unsigned short));
    if (work == SIZE_MAX || result == SIZE_MAX || work > SIZE_MAX - result)
        return SIZE_MAX;
    return work + result;
}

// Fresh task values for a call: the frame fields, the work picture at the
// start of the scratch buffer and the result behind it, the filter width.
MP_NLMParamBlock& startBlock(unsigned char* scratch, unsigned width, unsigned height, const unsigned short* source,
                             const MP_Params* params, int channels, int geometryBlock, int curveBlock, float k, int K,
                             int L, int completion)
{
    MP_NLMParamBlock& v = TaskParamsV;
    v = MP_NLMParamBlock{};
    v.frame.width = static_cast<int>(width);
    v.frame.height = static_cast<int>(height);
    v.frame.source = source;
    v.frame.geometryblock = geometryBlock;
    v.work = reinterpret_cast<float*>(scratch);
    v.frame.destination = reinterpret_cast<unsigned short*>(
        scratch + MP_FrameBufferBytes(width, height, static_cast<size_t>(channels) * sizeof(float)));
    v.a = 1.0f;
    v.h = MP_NLMFilterWidth(params->p[0][0], params->previewscalingfactor, k);
    v.curveblock = curveBlock;
    v.K = K;
    v.L = L;
    v.completion = completion;
    return v;
}

// The table pass, then the conversion pass over S row slices; both write
// only the call's own tables and work picture, so a cancel drops them.
int prePasses(TaskFunc table, TaskFunc convert, TaskFuncParams record, int height)
{
    if (const int r = MP_FrameTablePass(table, record); r != MP_SUCCESS)
        return r;
    return MP_FrameRunRowSlices(convert, record, height, MP_FrameSliceCount(), MP_FramePass::Cancellable);
}

struct FreeDeleter
{
    void operator()(void* p) const { free(p); }
};

// One scratch slot of `bytes` bytes per task thread, from `first` on.
struct TaskSlots
{
    std::unique_ptr<unsigned char, FreeDeleter> memory;
    unsigned char* first = nullptr;
    size_t bytes = 0;
};

// Slots of at least `perTask` bytes, taken before anything runs so that no
// task can fail half-way; no memory when they cannot be had.
TaskSlots takeTaskSlots(size_t perTask)
{
    // Each slot starts on a line of its own and fills whole lines: slots that
    // shared a line had the tasks of a band write into one line at every
    // search position. 128 bytes also keeps the neighbouring line, which a
    // core fetches in pairs, out of another task's slot.
    constexpr size_t kSlotAlign = 128;
    TaskSlots slots;
    slots.bytes = (perTask + kSlotAlign - 1) / kSlotAlign * kSlotAlign;
    const size_t slotsBytes = MP_FrameBufferBytes(static_cast<size_t>(MP_FrameThreadCount()), slots.bytes, 1);
    slots.memory.reset(
        static_cast<unsigned char*>(MP_malloc(slotsBytes > SIZE_MAX - kSlotAlign ? SIZE_MAX : slotsBytes + kSlotAlign)));
    if (slots.memory)
    {
        const uintptr_t base = reinterpret_cast<uintptr_t>(slots.memory.get());
        slots.first = slots.memory.get() + ((kSlotAlign - base % kSlotAlign) % kSlotAlign);
    }
    return slots;
}

// The luminance main pass: bands of about 64 rows per thread (more for the
// wide windows), the cores sharing each band's rows a tile's height at a
// time; progress after every band, also an empty one. A cancel request stops
// it.
int luminanceMainPass(TaskFunc task, TaskFuncParams record, int width, int height, int bandFactor)
{
    const int T = MP_FrameThreadCount();
    const float perThread = sqrtf(static_cast<float>(width) * static_cast<float>(height)) / static_cast<float>(T * 64);
    const int bands = (perThread < 1.0f ? 1 : static_cast<int>(perThread)) * bandFactor;
    return MP_FrameRunSharedRows(task, record, height, bands, 1, MP_FramePass::Cancellable, kRunRows);
}

struct LuminanceOperator
{
    int K;           // patch radius
    int L;           // search radius
    int bandFactor;  // 1, or max(1, L / 8) for the wide windows
    int curveBlock;
    int comboBlock;
    int geometryBlock;
    int completion;  // MP_NLMCompletion
};

// Steps shared by the luminance-guided drivers once K and L are known, up to
// the finished result in the scratch buffer (TaskParamsV.frame.destination).
int filterLuminance(unsigned width, unsigned height, const unsigned short* source, MP_Params* params,
                    const LuminanceOperator& op)
{
    const int W = static_cast<int>(width);
    const int H = static_cast<int>(height);
    const int K = std::clamp(op.K, 1, 2);
    const int L = std::clamp(op.L, 0, MP_NLM_LUM_MAX_L);

    // Every buffer before anything runs: the scratch buffer and each task's
    // distance scratch.
    auto* scratch = static_cast<unsigned char*>(MP_UpdateBuffer(scratchBytes(width, height, kLumChannels)));
    if (!scratch)
        return MP_OUTOFMEMORY;
    const TaskSlots slots = takeTaskSlots(luminanceTaskBytes(L, K));
    if (!slots.memory)
        return MP_OUTOFMEMORY;

    if (const int r = MP_calcPrepareGeometry(W, H, op.geometryBlock, params); r != MP_SUCCESS)
        return r;

    MP_NLMParamBlock& v = startBlock(scratch, width, height, source, params, kLumChannels, op.geometryBlock,
                                     op.curveBlock, 0.09f, K, L, op.completion);
    v.taskscratch = slots.first;
    v.slotbytes = slots.bytes;

    const TaskFuncParams record = recordOf(params);
    if (const int r = prePasses(MP_TaskPre2_calcPixelDeNoiseLumHD, MP_TaskPre1_calcPixelDeNoiseLumHD, record, H);
        r != MP_SUCCESS)
        return r;

    const bool full = MP_FrameSetLayer(v.frame, params, op.comboBlock);
    TaskFunc worker = nullptr;
    if (K == 1)
        worker = full ? MP_Task_calcPixelDeNoiseLumHDk1 : MP_Task_calcPixelDeNoiseLumHDk1Reduced;
    else
        worker = full ? MP_Task_calcPixelDeNoiseLumHDk2 : MP_Task_calcPixelDeNoiseLumHDk2Reduced;
    return luminanceMainPass(worker, record, W, H, op.bandFactor);
}

int runLuminance(unsigned width, unsigned height, const unsigned short* source, unsigned short* dest,
                 MP_Params* params, const LuminanceOperator& op)
{
    if (const int r = filterLuminance(width, height, source, params, op); r != MP_SUCCESS)
        return r;
    return MP_FrameCopyResult(dest, TaskParamsV.frame.destination, static_cast<int>(width),
                              static_cast<int>(height));
}

// Quality index of the "Qualität" control: (int)(9 v + 0.1), held to the ten
// entries of the radius tables (a preset may hold any value).
int qualityIndex(const MP_Params* params)
{
    return MP_FrameTruncControl(9.0f * params->p[1][0] + 0.1f, 0, 9);
}

// Search radius of the U2HD operators: (int)(1 + 49 v + 0.001), 1..50.
int u2hdRadius(const MP_Params* params)
{
    return MP_FrameTruncControl(1.0f + 49.0f * params->p[1][0] + 0.001f, 1, 50);
}

int runChannels(unsigned width, unsigned height, const unsigned short* source, unsigned short* dest,
                MP_Params* params, int completion);
int runMasked(unsigned width, unsigned height, const unsigned short* source, unsigned short* dest, unsigned srcBpp,
              unsigned dstBpp, MP_Params* params, int completion);

} // namespace

extern "C" {

float MP_NLMFilterWidth(float s, float psf, float k)
{
    const float noisefaktor = s * s * psf;
    return (1.0f - powf(1.0f - psf, 0.5f)) * (noisefaktor * k) + 0.000001f;
}

void MP_TaskPre1_calcPixelDeNoiseLumHD(TaskFuncParams task)
{
    const MP_NLMParamBlock& v = blockOf(task);
    const MP_Params* params = task.params;
    const int64_t first = static_cast<int64_t>(task.y_start) * v.frame.width;
    const int64_t end = static_cast<int64_t>(task.y_end) * v.frame.width;
    for (int64_t i = first; i < end; ++i)
    {
        const unsigned short* s = v.frame.source + i * 3;
        float* w = v.work + i * kLumChannels;
        w[0] = s[0] * MP_INV65535;
        w[1] = s[1] * MP_INV65535;
        w[2] = s[2] * MP_INV65535;
        w[3] = params->lumr * w[0] + params->lumg * w[1] + params->lumb * w[2];
    }
}

void MP_TaskPre1_calcPixelDeNoiseHD(TaskFuncParams task)
{
    const MP_NLMParamBlock& v = blockOf(task);
    const int64_t first = static_cast<int64_t>(task.y_start) * v.frame.width * 3;
    const int64_t end = static_cast<int64_t>(task.y_end) * v.frame.width * 3;
    for (int64_t i = first; i < end; ++i)
        v.work[i] = v.frame.source[i] * MP_INV65535;
}

void MP_TaskPre2_calcPixelDeNoiseLumHD(TaskFuncParams task)
{
    const MP_NLMParamBlock& v = blockOf(task);
    const float c = MP_INV65535;
    const float inv = 1.0f / (v.h * v.h);
    for (int i = task.y_start; i < task.y_end; ++i)
    {
        const float fi = static_cast<float>(i);
        MP_temp_table[i] = expf(-(fi * (fi * c)) * c * inv);
    }
    const float* p = task.params->p[v.curveblock];
    MP_cubicSplineTable(task.y_start, task.y_end, MP_temp2_table, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3],
                        p[5], p[7], p[9], p[11]);
}

void MP_TaskPre2_calcPixelDeNoiseHD(TaskFuncParams task)
{
    // The chrominance operator's curve is always block 2; the driver stores it.
    MP_TaskPre2_calcPixelDeNoiseLumHD(task);
}

void MP_Task_calcPixelDeNoiseLumHDk1(TaskFuncParams task)
{
    luminanceRows<1, true>(task);
}

void MP_Task_calcPixelDeNoiseLumHDk2(TaskFuncParams task)
{
    luminanceRows<2, true>(task);
}

void MP_Task_calcPixelDeNoiseLumHDk1Reduced(TaskFuncParams task)
{
    luminanceRows<1, false>(task);
}

void MP_Task_calcPixelDeNoiseLumHDk2Reduced(TaskFuncParams task)
{
    luminanceRows<2, false>(task);
}

void MP_Task_calcPixelDeNoiseHD(TaskFuncParams task)
{
    channelRowsByRadius<true>(task);
}

void MP_Task_calcPixelDeNoiseHDReduced(TaskFuncParams task)
{
    channelRowsByRadius<false>(task);
}

int MP_calcPixelDeNoiseLumHD(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int i = qualityIndex(params);
    return runLuminance(width, height, source, dest, params, {qkerneltab[i], qsearchtab[i], 1, 2, 3, 4, MP_NLM_DENOISE});
}

int MP_calcPixelDeNoiseLumUHD(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int L = qualityIndex(params) + 11;
    return runLuminance(width, height, source, dest, params, {2, L, std::max(1, L / 8), 2, 3, 4, MP_NLM_DENOISE});
}

int MP_calcPixelDeNoiseLumU2HD(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int L = u2hdRadius(params);
    return runLuminance(width, height, source, dest, params, {2, L, std::max(1, L / 8), 2, 3, 4, MP_NLM_DENOISE});
}

int MP_calcPixelDeNoiseLumIterHD(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    return runLuminance(width, height, source, dest, params, {1, qsearchtab[qualityIndex(params)], 1, 3, 4, 5, MP_NLM_DENOISE});
}

int MP_calcPixelDeNoiseHD(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                          unsigned, MP_Params* params)
{
    return runChannels(width, height, source, dest, params, MP_NLM_DENOISE);
}

int MP_calcPixelHDLumSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int i = qualityIndex(params);
    return runLuminance(width, height, source, dest, params,
                        {qkerneltab[i], qsearchtab[i], 1, 2, 3, 4, MP_NLM_SHARPEN_LUM});
}

int MP_calcPixelUHDLumSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int L = qualityIndex(params) + 11;
    return runLuminance(width, height, source, dest, params, {2, L, std::max(1, L / 8), 2, 3, 4, MP_NLM_SHARPEN_LUM});
}

int MP_calcPixelU2HDLumSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int L = u2hdRadius(params);
    return runLuminance(width, height, source, dest, params, {2, L, std::max(1, L / 8), 2, 3, 4, MP_NLM_SHARPEN_LUM});
}

int MP_calcPixelHDSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                          unsigned, MP_Params* params)
{
    return runChannels(width, height, source, dest, params, MP_NLM_SHARPEN_RGB);
}

int MP_calcPixelMaskDeNoiseLumHD(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    return runMasked(width, height, source, dest, srcBpp, dstBpp, params, MP_NLM_DENOISE);
}

int MP_calcPixelMaskHDLumSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    return runMasked(width, height, source, dest, srcBpp, dstBpp, params, MP_NLM_SHARPEN_LUM);
}

} // extern "C"

namespace {

int runChannels(unsigned width, unsigned height, const unsigned short* source, unsigned short* dest,
                MP_Params* params, int completion)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    constexpr int kCurve = 2, kCombo = 3, kGeometry = 4;
    const int W = static_cast<int>(width);
    const int H = static_cast<int>(height);
    const int i = qualityIndex(params);

    auto* scratch = static_cast<unsigned char*>(MP_UpdateBuffer(scratchBytes(width, height, kRgbChannels)));
    if (!scratch)
        return MP_OUTOFMEMORY;
    // The drivers' radii are in range of the workers' clamps.
    const TaskSlots slots = takeTaskSlots(channelTaskBytes(qsearchtab[i], qkerneltab[i]));
    if (!slots.memory)
        return MP_OUTOFMEMORY;
    if (const int r = MP_calcPrepareGeometry(W, H, kGeometry, params); r != MP_SUCCESS)
        return r;

    MP_NLMParamBlock& v = startBlock(scratch, width, height, source, params, kRgbChannels, kGeometry, kCurve, 0.27f,
                                     qkerneltab[i], qsearchtab[i], completion);
    v.taskscratch = slots.first;
    v.slotbytes = slots.bytes;

    const TaskFuncParams record = recordOf(params);
    if (const int r = prePasses(MP_TaskPre2_calcPixelDeNoiseHD, MP_TaskPre1_calcPixelDeNoiseHD, record, H);
        r != MP_SUCCESS)
        return r;

    const bool full = MP_FrameSetLayer(v.frame, params, kCombo);
    // 16 rows per thread and band, not 64: the per-channel estimate is slow.
    // The cores take a tile's height of rows at a time.
    const float perThread = static_cast<float>(H) / static_cast<float>(MP_FrameThreadCount() * 16);
    const int bands = perThread < 1.0f ? 1 : static_cast<int>(perThread);
    if (const int r = MP_FrameRunSharedRows(full ? MP_Task_calcPixelDeNoiseHD : MP_Task_calcPixelDeNoiseHDReduced,
                                            record, H, bands, i > 4 ? 1 : 4, MP_FramePass::Cancellable, kRunRows);
        r != MP_SUCCESS)
        return r;

    return MP_FrameCopyResult(dest, v.frame.destination, W, H);
}

// ---------------------------------------------------------------------------
// The detail-masked operators.

// Values of the blend pass.
struct MaskedBlend
{
    MP_FrameBlock frame;               // source, destination, geometry block
    const unsigned short* filtered;    // the filter's result, RGB48
    const unsigned short* lummap;      // the source's luminance
    const unsigned short* detail;      // the finished detail mask
    int gain;                          // trunc(256 f), f = 1 + 0.75 s
    int show;                          // "Maske anzeigen", 0..16384
};

MaskedBlend BlendParamsV;

float luminanceAmount(float v)
{
    v = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
    const float d = 2.0f * (v - 0.5f);
    return d > 0.0f ? d * d : -(d * d);
}

int runMasked(unsigned width, unsigned height, const unsigned short* source, unsigned short* dest, unsigned srcBpp,
              unsigned dstBpp, MP_Params* params, int completion)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int W = static_cast<int>(width);
    const int H = static_cast<int>(height);
    const int i = qualityIndex(params);
    // The gain only: a preset's strength outside 0..1 must not overflow the
    // fixed-point blend.
    const float s = std::clamp(params->p[0][0], 0.0f, 1.0f);
    const float details = params->p[2][0];
    const float radius = params->previewscalingfactor * (params->p[3][0] * 50.0f);
    const float lumAmount = luminanceAmount(params->p[4][0]);
    const int invert = MP_FrameTruncControl(params->p[5][0] + 0.4f, 0, 1);
    const int show = MP_FrameTruncControl(16384.0f * params->p[6][0], 0, 16384);
    constexpr int kCurve = 7, kCombo = 8, kGeometry = 9;

    // The filter, into the scratch buffer's result area. Every buffer of the
    // call is taken before its first task: the scratch buffer holds the work
    // picture, the result, and later the mask's buffers.
    if (const int r = filterLuminance(width, height, source, params,
                                      {qkerneltab[i], qsearchtab[i], 1, kCurve, kCombo, kGeometry, completion});
        r != MP_SUCCESS)
        return r;
    const MP_NLMParamBlock& v = TaskParamsV;

    // The work picture (16 bytes a pixel) is no longer read: it takes the
    // luminance map, the detail mask and the colour map (10 bytes a pixel).
    const size_t pixels = static_cast<size_t>(width) * height;
    auto* lummap = reinterpret_cast<unsigned short*>(v.work);
    unsigned short* detail = lummap + pixels;
    unsigned short* colmap = detail + pixels;
    if (MP_TMColmapInUse())
    {
        const int r = MP_calcTMcalcColmap(source, colmap, W, H, static_cast<int>(srcBpp), static_cast<int>(dstBpp), s);
        if (r == MP_CANCELLED)
            return r;
        // A colour map that cannot be made is not used.
        if (r != MP_SUCCESS)
            colmap = nullptr;
    }
    int r = MP_Mask_LuminanceMap(source, colmap, lummap, W, H, params);
    if (r == MP_SUCCESS)
        r = MP_Mask_CalcDetailMask(1, MP_FrameSliceCount(), W, H, lummap, detail, details, lumAmount, 1.0f, params);
    if (r == MP_SUCCESS && radius >= 0.001f)
    {
        r = MP_Mask_Normalize(detail, W, H, params);
        if (r == MP_SUCCESS)
            r = MP_Mask_Blur(detail, W, H, radius);
    }
    if (r == MP_SUCCESS)
        r = MP_Mask_Normalize(detail, W, H, params);
    if (r == MP_SUCCESS)
        r = MP_Mask_Invert(detail, W, H, invert, params);
    if (r != MP_SUCCESS)
        return r;

    // Blend and show in one committed pass: the destination is either
    // untouched or complete.
    MaskedBlend& b = BlendParamsV;
    b.frame = v.frame;
    b.frame.source = source;
    b.frame.destination = dest;
    b.filtered = v.frame.destination;
    b.lummap = lummap;
    b.detail = detail;
    b.gain = static_cast<int>(256.0f * (0.75f * s + 1.0f));
    b.show = show;
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    return MP_FrameRunSlices(MP_TaskBlend_calcPixelMaskDeNoiseLumHD, record, H, MP_FrameBandCount(H),
                             MP_FrameSliceCount(), 0, MP_FramePass::Committed);
}

} // namespace

extern "C" {

void MP_TaskBlend_calcPixelMaskDeNoiseLumHD(TaskFuncParams task)
{
    const MaskedBlend& b = *static_cast<const MaskedBlend*>(task.variables);
    MP_Params* params = task.params;
    const int W = b.frame.width;
    const int A = b.show;
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(W);
        const unsigned short* c = b.frame.source + row * 3;
        const unsigned short* n = b.filtered + row * 3;
        unsigned short* d = b.frame.destination + row * 3;
        for (int x = 0; x < W; ++x, c += 3, n += 3, d += 3)
        {
            const int m0 = b.detail[row + x];
            const int m = (b.gain * m0) >> 10;
            int out[3];
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = std::clamp(c[ch] + (((n[ch] - c[ch]) * m) >> 14), 0, 65535);
            if (A > 2)
            {
                // The mask weighted by the "Maskierung" curve at the pixel's
                // luminance, as grey over the result.
                const int g = A * ((static_cast<int>(16383.0f * MP_temp2_table[b.lummap[row + x]]) * m0) >> 14);
                float kept[3], shown[3];
                for (int ch = 0; ch < 3; ++ch)
                {
                    kept[ch] = static_cast<float>(out[ch]) * MP_INV65535;
                    shown[ch] = static_cast<float>((g + out[ch] * (16384 - A)) >> 14) * MP_INV65535;
                }
                float w = 1.0f;
                if (params->geometry_needed)
                    w = MP_FrameGeometryWeight(x, y, b.frame, params);
                if (w > 0.0f)
                {
                    const MP_RGBf mixed = MP_calcGeometryMethodBlend(kept[0], kept[1], kept[2], shown[0], shown[1],
                                                                     shown[2], w < 1.0f ? w : 1.0f);
                    out[0] = MP_FrameWriteBack(mixed.r);
                    out[1] = MP_FrameWriteBack(mixed.g);
                    out[2] = MP_FrameWriteBack(mixed.b);
                }
            }
            d[0] = static_cast<unsigned short>(out[0]);
            d[1] = static_cast<unsigned short>(out[1]);
            d[2] = static_cast<unsigned short>(out[2]);
        }
    }
}

} // extern "C"
