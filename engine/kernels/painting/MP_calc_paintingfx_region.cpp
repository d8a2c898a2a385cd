// Stroke paintings of flat regions: a region grows from a seed over pixels
// of similar colour (Painting: four neighbours, a tolerance to the seed that
// shrinks with every step) or similar luminance (Oelbild: eight neighbours,
// darker first, compared with the pixel they were reached from); every pixel
// then takes its region's mean colour. Oelbild lays a relief over the result.
//
// The growing is a depth-first walk of up to 1,001 steps. It runs with an
// explicit stack in the order a recursion would take, so that it needs no
// deep thread stack.
#include "MP_calc_paintingfx.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_artworkfx_relief.h"
#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_settings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The state of the walks, set by the dispatcher before each seed.
int rec_sizex = 0;
int rec_sizey = 0;
int* rec_buffer = nullptr;
const unsigned short* rec_ssource = nullptr;
int rec_ir0 = 0, rec_ig0 = 0, rec_ib0 = 0;
int rec_sharpness = 0;
int rec_maxiter = 1;
int rec_n = 0;
constexpr int rec_xa[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int rec_ya[8] = {-1, -1, -1, 0, 0, 1, 1, 1};

int& regionAt(int x, int y) { return rec_buffer[static_cast<size_t>(y) * rec_sizex + x]; }

// ---------------------------------------------------------------------------
// Painting: visit(x, y, d, t) ends at d >= limit or a colour further than
// int(t) from the seed; else claims the pixel and visits up, left, right,
// down with d + 1 and 0.998 t, each still unclaimed at its turn.

struct PaintingFrame
{
    int x, y, depth;
    float tolerance;
    int next; // neighbour to try next, 0..3
};

bool paintingEnter(std::vector<PaintingFrame>& stack, int x, int y, int region, int depth, int limit, float t)
{
    if (depth >= limit)
        return false;
    const unsigned short* c = rec_ssource + (static_cast<size_t>(y) * rec_sizex + x) * 3;
    const int tol = static_cast<int>(t);
    if (std::abs(rec_ir0 - c[0]) > tol || std::abs(rec_ig0 - c[1]) > tol || std::abs(rec_ib0 - c[2]) > tol)
        return false;
    regionAt(x, y) = region;
    stack.push_back({x, y, depth + 1, 0.998f * t, 0});
    return true;
}

void paintingWalk(int x, int y, int region, int depth, int limit, float tolerance, bool wrap)
{
    static constexpr int dx[4] = {0, -1, 1, 0};
    static constexpr int dy[4] = {-1, 0, 0, 1};
    std::vector<PaintingFrame> stack;
    stack.reserve(64);
    if (!paintingEnter(stack, x, y, region, depth, limit, tolerance))
        return;
    while (!stack.empty())
    {
        PaintingFrame& f = stack.back();
        if (f.next == 4)
        {
            stack.pop_back();
            continue;
        }
        const int k = f.next++;
        int nx = f.x + dx[k];
        const int ny = f.y + dy[k];
        if (ny < 0 || ny >= rec_sizey)
            continue;
        if (nx < 0 || nx >= rec_sizex)
        {
            if (!wrap)
                continue;
            nx = nx < 0 ? rec_sizex - 1 : 0;
        }
        if (regionAt(nx, ny) != -1)
            continue;
        const PaintingFrame copy = f; // the push may move the stack
        paintingEnter(stack, nx, ny, region, copy.depth, limit, copy.tolerance);
    }
}

// ---------------------------------------------------------------------------
// Oelbild: visit(x, y, d, v) ends outside the picture, at d >= limit, on a
// claimed pixel, or when |v - L| > S - d; else claims the pixel, lists its
// unclaimed neighbours with their luminance, sorts them darkest first
// (stable) and visits them with d + 1 and value L.

struct OelbildFrame
{
    int depth;     // of the listed neighbours' visits
    int value;     // L of this pixel
    int count;
    int next;
    int nx[8], ny[8], lum[8];
};

bool oelbildEnter(std::vector<OelbildFrame>& stack, int x, int y, int depth, int value, bool wrap)
{
    if (wrap)
    {
        if (x == -1)
            x = rec_sizex - 1;
        else if (x == rec_sizex)
            x = 0;
    }
    if (x < 0 || y < 0 || x >= rec_sizex || y >= rec_sizey || depth >= rec_maxiter || regionAt(x, y) != -1)
        return false;
    const int L = rec_ssource[static_cast<size_t>(y) * rec_sizex + x];
    if (std::abs(value - L) > rec_sharpness - depth)
        return false;
    regionAt(x, y) = rec_n;
    OelbildFrame f{};
    f.depth = depth + 1;
    f.value = L;
    for (int k = 0; k < 8; ++k)
    {
        int cx = x + rec_xa[k];
        const int cy = y + rec_ya[k];
        if (cy < 0 || cy >= rec_sizey)
            continue;
        if (cx < 0 || cx >= rec_sizex)
        {
            if (!wrap)
                continue;
            cx = cx < 0 ? rec_sizex - 1 : 0;
        }
        if (regionAt(cx, cy) != -1)
            continue;
        f.nx[f.count] = cx;
        f.ny[f.count] = cy;
        f.lum[f.count] = rec_ssource[static_cast<size_t>(cy) * rec_sizex + cx];
        ++f.count;
    }
    // Bubble sort, lowest luminance first; equal ones keep their order.
    for (int i = 0; i < f.count; ++i)
        for (int j = 0; j + 1 < f.count - i; ++j)
            if (f.lum[j] > f.lum[j + 1])
            {
                std::swap(f.nx[j], f.nx[j + 1]);
                std::swap(f.ny[j], f.ny[j + 1]);
                std::swap(f.lum[j], f.lum[j + 1]);
            }
    stack.push_back(f);
    return true;
}

void oelbildWalk(int x, int y, int depth, int value, bool wrap)
{
    std::vector<OelbildFrame> stack;
    stack.reserve(64);
    if (!oelbildEnter(stack, x, y, depth, value, wrap))
        return;
    while (!stack.empty())
    {
        OelbildFrame& f = stack.back();
        if (f.next == f.count)
        {
            stack.pop_back();
            continue;
        }
        const int k = f.next++;
        const int nx = f.nx[k], ny = f.ny[k], d = f.depth, v = f.value;
        oelbildEnter(stack, nx, ny, d, v, wrap);
    }
}

// ---------------------------------------------------------------------------
// The common dispatcher steps.

struct RegionBlock
{
    MP_FrameBlock frame;      // source: `in`; destination: the result picture
    const int* regions;
    const float* sums;        // three per region
    const int* counts;
    unsigned short* luminance; // Oelbild's plane
};

RegionBlock& regionOf(const TaskFuncParams& task) { return *static_cast<RegionBlock*>(task.variables); }

void regionFull(TaskFuncParams task)
{
    const RegionBlock& b = regionOf(task);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) {
                         const int r = b.regions[static_cast<size_t>(y) * b.frame.width + x];
                         const float k = MP_INV65535 / static_cast<float>(b.counts[r]);
                         for (int c = 0; c < 3; ++c)
                             e[c] = b.sums[3 * static_cast<size_t>(r) + c] * k;
                     });
}

void regionReduced(TaskFuncParams task)
{
    const RegionBlock& b = regionOf(task);
    MP_FrameReducedRows(b.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short*, unsigned short* d) {
        const int r = b.regions[static_cast<size_t>(y) * b.frame.width + x];
        const float k = 1.0f / static_cast<float>(b.counts[r]);
        for (int c = 0; c < 3; ++c)
            d[c] = static_cast<unsigned short>(static_cast<int>(b.sums[3 * static_cast<size_t>(r) + c] * k));
    });
}

void oelbildLuminance(TaskFuncParams task)
{
    const RegionBlock& b = regionOf(task);
    const int w = b.frame.width;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < w; ++x)
        {
            const size_t i = static_cast<size_t>(y) * w + x;
            const unsigned short* c = b.frame.source + i * 3;
            b.luminance[i] = static_cast<unsigned short>((c[0] + 2 * c[1] + c[2]) >> 2);
        }
}

// The buffers of one call; freed by the destructor.
struct RegionBuffers
{
    int* regions = nullptr;
    int* counts = nullptr;
    unsigned short* luminance = nullptr;
    unsigned short* result = nullptr;
    float* sums = nullptr; // the scratch buffer, not owned
    ~RegionBuffers()
    {
        std::free(regions);
        std::free(counts);
        std::free(luminance);
        std::free(result);
    }
};

// Depth limit from a "Pinsel" value: edited presets may hold values past 1.
int depthLimit(float brush, float psf)
{
    return MP_FrameTruncControl(MP_pow(brush, 1.2f) * 1000.0f * psf * psf + 1.0f, 1, MP_PAINTING_MAX_DEPTH);
}

// Walks the square rings round the centre and starts a region at every
// pixel still unclaimed; grow(x, y, region) grows one. Returns the number of
// regions, or -1 on a cancel request (tested between rings).
template <class Grow>
int seedScan(int w, int h, float progressShare, Grow&& grow)
{
    const int cx = w >> 1;
    const int cy = h >> 1;
    const int rings = (std::max(w, h) >> 1) + 1;
    int n = 0;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h || regionAt(x, y) != -1)
            return;
        grow(x, y, n);
        ++n;
    };
    for (int i = 0; i < rings; ++i)
    {
        if (MP_UI_GetIsCalculatingCancelRequest())
            return -1;
        for (int y = cy - i; y <= cy + i; ++y)
        {
            if (y < 0 || y >= h)
                continue;
            if (y == cy - i || y == cy + i)
            {
                for (int x = std::max(cx - i, 0); x <= std::min(cx + i, w - 1); ++x)
                    visit(x, y);
            }
            else
            {
                visit(cx - i, y);
                if (i > 0)
                    visit(cx + i, y);
            }
        }
        if (i % 511 == 0)
            C_AddMessage(_category, _progressstart + static_cast<float>(i) / static_cast<float>(rings) *
                                                         _progressdelta * progressShare);
    }
    return n;
}

int allocateRegions(RegionBuffers& buf, unsigned width, unsigned height, bool plane)
{
    const size_t pixels = MP_FrameBufferBytes(width, height, 1);
    buf.regions = static_cast<int*>(MP_malloc(MP_FrameBufferBytes(pixels, sizeof(int), 1)));
    buf.counts = buf.regions ? static_cast<int*>(MP_malloc(MP_FrameBufferBytes(pixels, sizeof(int), 1))) : nullptr;
    buf.result = buf.counts ? static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(pixels, 6, 1))) : nullptr;
    if (plane && buf.result)
        buf.luminance = static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(pixels, 2, 1)));
    buf.sums = buf.result && (!plane || buf.luminance)
                   ? static_cast<float*>(MP_UpdateBuffer(MP_FrameBufferBytes(pixels, 3 * sizeof(float), 1)))
                   : nullptr;
    if (!buf.sums)
        return MP_OUTOFMEMORY;
    std::fill(buf.regions, buf.regions + pixels, -1);
    return MP_SUCCESS;
}

// Means of the n regions and the final colour pass into buf.result.
int paintRegions(RegionBuffers& buf, RegionBlock& b, int n, const unsigned short* source, MP_Params* params, int combo)
{
    const size_t pixels = static_cast<size_t>(b.frame.width) * b.frame.height;
    std::fill(buf.sums, buf.sums + 3 * static_cast<size_t>(n), 0.0f);
    std::fill(buf.counts, buf.counts + n, 0);
    for (size_t i = 0; i < pixels; ++i)
    {
        const int r = buf.regions[i];
        for (int c = 0; c < 3; ++c)
            buf.sums[3 * static_cast<size_t>(r) + c] += static_cast<float>(source[3 * i + c]);
        ++buf.counts[r];
    }
    b.frame.source = source;
    b.frame.destination = buf.result;
    b.regions = buf.regions;
    b.sums = buf.sums;
    b.counts = buf.counts;
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    const bool isFull = MP_FrameSetLayer(b.frame, params, combo);
    return MP_FrameMainPass(isFull ? regionFull : regionReduced, record, b.frame.height, 0, MP_FramePass::Cancellable);
}

} // namespace

extern "C" {

void MP_calcPaintingRecursion(int x, int y, int region, int depth, int limit, float tolerance)
{
    paintingWalk(x, y, region, depth, limit, tolerance, false);
}

void MP_calcPaintingRecursionPanorama(int x, int y, int region, int depth, int limit, float tolerance)
{
    paintingWalk(x, y, region, depth, limit, tolerance, true);
}

void MP_calcOelbildRecursion(int x, int y, int depth, int value) { oelbildWalk(x, y, depth, value, false); }

void MP_calcOelbildRecursionPanorama(int x, int y, int depth, int value) { oelbildWalk(x, y, depth, value, true); }

void MP_Task_calcPixelPainting(TaskFuncParams task) { regionFull(task); }
void MP_Task_calcPixelPaintingReduced(TaskFuncParams task) { regionReduced(task); }
void MP_Task_calcPixelOelbild(TaskFuncParams task) { regionFull(task); }
void MP_Task_calcPixelOelbildReduced(TaskFuncParams task) { regionReduced(task); }
void MP_TaskPre2_calcPixelOelbild(TaskFuncParams task) { oelbildLuminance(task); }

int MP_calcPixelPainting(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                         unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    RegionBuffers buf;
    if (const int r = allocateRegions(buf, width, height, false); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    RegionBlock b{};
    b.frame = MP_FrameBlock{w, h, source, buf.result, 0, 1.0f, 3};
    if (const int r = MP_calcPrepareGeometry(w, h, 3, params); r != MP_SUCCESS)
        return r;
    const int limit = depthLimit(params->p[0][0], params->previewscalingfactor);
    const float tolerance = 0.6f * params->p[1][0] * 65535.0f;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    rec_sizex = w;
    rec_sizey = h;
    rec_buffer = buf.regions;
    rec_ssource = source;
    const int n = seedScan(w, h, 1.0f, [&](int x, int y, int region) {
        const unsigned short* c = source + (static_cast<size_t>(y) * w + x) * 3;
        rec_ir0 = c[0];
        rec_ig0 = c[1];
        rec_ib0 = c[2];
        paintingWalk(x, y, region, 0, limit, tolerance, wrap);
    });
    if (n < 0)
        return MP_CANCELLED;
    if (const int r = paintRegions(buf, b, n, source, params, 2); r != MP_SUCCESS)
        return r;
    return MP_FrameCopyResult(dest, buf.result, w, h);
}

int MP_calcPixelOelbild(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                        unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    RegionBuffers buf;
    if (const int r = allocateRegions(buf, width, height, true); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // The relief step gets the record as it came in: the preparation below
    // rewrites the geometry block in place.
    auto relief = std::make_unique<MP_Params>(*params);
    if (const int r = MP_calcPrepareGeometry(w, h, 5, params); r != MP_SUCCESS)
        return r;
    RegionBlock b{};
    b.frame = MP_FrameBlock{w, h, source, buf.result, 0, 1.0f, 5};
    b.luminance = buf.luminance;
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    if (const int r =
            MP_FrameRunRowSlices(oelbildLuminance, record, h, MP_FrameSliceCount(), MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;
    rec_sizex = w;
    rec_sizey = h;
    rec_buffer = buf.regions;
    rec_ssource = buf.luminance;
    rec_sharpness = static_cast<int>(0.04f * params->p[2][0] * 3.0f * 65535.0f);
    rec_maxiter = depthLimit(params->p[1][0], params->previewscalingfactor);
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    const int n = seedScan(w, h, 0.5f, [&](int x, int y, int region) {
        rec_n = region;
        oelbildWalk(x, y, 0, buf.luminance[static_cast<size_t>(y) * w + x], wrap);
    });
    if (n < 0)
        return MP_CANCELLED;
    if (const int r = paintRegions(buf, b, n, source, params, 4); r != MP_SUCCESS)
        return r;
    C_AddMessage(_category, _progressstart + 0.75f * _progressdelta);

    // The relief over the painted picture, with the operator's blend mode,
    // opacity and geometry sets once more.
    MP_Params& copy = *relief;
    const float light[2] = {params->p[3][0], params->p[3][1]};
    copy.p[0][0] = params->p[0][0];
    copy.p[1][0] = 0.5f;
    copy.p[2][0] = 0.35f + 0.3f * light[0];
    copy.p[2][1] = 0.35f + 0.3f * light[1];
    copy.p[3][0] = static_cast<float>(b.frame.blendmode);
    copy.p[3][1] = b.frame.opacity * 100.0f;
    std::memcpy(copy.p[4], relief->p[5], sizeof copy.p[4]);
    if (const int r = MP_calcPixelWaxPaint(width, height, buf.result, buf.result, srcBpp, dstBpp, &copy);
        r != MP_SUCCESS)
        return r;
    return MP_FrameCopyResult(dest, buf.result, w, h);
}

} // extern "C"
