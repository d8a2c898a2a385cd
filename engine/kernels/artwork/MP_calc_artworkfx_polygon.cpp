// Polygon mosaic. Edge map from the relief's window gradient, corner points
// on the strongest edge near each grid point, triangles rasterised into a
// cell map, mean colours per cell, optional merging, structure, borders and
// relief, then the blend into the destination.
#include "MP_calc_artworkfx_polygon.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_artworkfx_relief.h"
#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_spline.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Turns a picture into a mosaic of flat triangles or four-sided tiles whose corners are pulled
// towards strong edges. This block is the state the row tasks share: the kernel owns the buffers
// behind its pointers and sets the amount anew between passes. The order of the passes is fixed,
// as each one reads maps that an earlier one has completed, and the later ones rework the same
// layer in place. The destination is written only in the last step, so a failure or cancellation
// before that leaves it as it was.
struct PolygonBlock
{
    MP_ReliefParamBlock relief;   // frame, radius, weights, luminance
    unsigned short* layer;        // the effect layer, RGB48
    unsigned short* edges;        // edge map
    const int* cells;             // cell id per pixel
    const unsigned short* colours; // RGB per cell id
    float amount;                 // structure or border amount of the pass
    int border[3];                // border colour words
};

PolygonBlock& blockOf(const TaskFuncParams& task) { return *static_cast<PolygonBlock*>(task.variables); }

// Memory from MP_malloc goes back through std::free; the default deleter would use delete[] on
// memory that new[] did not provide.
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Buffer = std::unique_ptr<T[], FreeDeleter>;

// A failed allocation gives an empty Buffer, which the kernel tests for. Elements are neither
// constructed nor cleared here, so T has to be a plain type and each array must be written before
// it is read.
template <class T>
Buffer<T> allocate(size_t count)
{
    return Buffer<T>(static_cast<T*>(MP_malloc(MP_ArrayBytes(count, sizeof(T), 1))));
}

void report(float f) { C_AddMessage(_category, f * _progressdelta + _progressstart); }

// Search range [lo, hi) of grid index n of `count` on a side of `size`.
void searchRange(int n, int count, int size, int& lo, int& hi)
{
    // The outermost grid points may search only along their own picture border. If they moved
    // inwards, the tiles would no longer reach the edge.
    if (n == count)
    {
        lo = size - 1;
        hi = size;
    }
    else if (n == 0)
    {
        lo = 0;
        hi = 1;
    }
    else
    {
        const float side = static_cast<float>(size - 1);
        // Nearly half a grid step to each side, so neighbouring ranges do not overlap. With size
        // 101 and count 10, n = 3 searches 25..33 and n = 4 searches 35..43.
        lo = static_cast<int>((static_cast<float>(n) - 0.49f) / static_cast<float>(count) * side);
        hi = static_cast<int>((static_cast<float>(n) + 0.49f) / static_cast<float>(count) * side);
    }
    // The range can be empty when grid steps are about a pixel: size 5, count 5 and n = 2 give lo
    // = hi = 1. The caller then keeps its jittered position.
    lo = std::clamp(lo, 0, size);
    hi = std::clamp(hi, 0, size);
}

// Moves v by up to reach - 1 either way; reach must be at least 1 or the remainder divides by
// zero. Two random numbers are drawn per call, the first for the direction, so changing the number
// or order of calls changes all later points.
int jitter(int v, int reach)
{
    if (MP_rand() & 1)
        return v + MP_rand() % reach;
    return v - MP_rand() % reach;
}

// Position as a fraction of the picture, where 1 is the last column or row.
struct Point
{
    float x, y;
};

// Rows of the triangle t rasterised into the cell map with `id`.
void fillTriangle(int* cells, int w, int h, const Point* const v[3], int id)
{
    int X[3], Y[3];
    for (int i = 0; i < 3; ++i)
    {
        // Points were divided by the side minus 1 but are multiplied by the full side. A point in
        // the last column thus becomes X = w, and the half-open span below still fills that
        // column.
        X[i] = static_cast<int>(static_cast<float>(w) * v[i]->x);
        Y[i] = static_cast<int>(static_cast<float>(h) * v[i]->y);
    }
    const int ymin = std::clamp(std::min({Y[0], Y[1], Y[2]}), 0, h);
    const int ymax = std::clamp(std::max({Y[0], Y[1], Y[2]}), 0, h);
    for (int y = ymin; y < ymax; ++y)
    {
        int lo = 0, hi = 0;
        bool any = false;
        for (int e = 0; e < 3; ++e)
        {
            const int a = e, b = (e + 1) % 3;
            // Horizontal edges add nothing, since the other two edges supply their end points, and
            // skipping them keeps the division below from hitting zero.
            if (Y[a] == Y[b] || y < std::min(Y[a], Y[b]) || y > std::max(Y[a], Y[b]))
                continue;
            // Interpolation starts at the upper end whatever the winding. Two triangles that share
            // an edge therefore compute the same x on each row and leave no gap between them.
            const int t = Y[a] < Y[b] ? a : b;
            const int o = t == a ? b : a;
            const int x = static_cast<int>(static_cast<float>(X[t]) + static_cast<float>(y - Y[t]) *
                                                                          static_cast<float>(X[o] - X[t]) /
                                                                          static_cast<float>(Y[o] - Y[t]));
            lo = any ? std::min(lo, x) : x;
            hi = any ? std::max(hi, x) : x;
            any = true;
        }
        if (!any)
            continue;
        lo = std::clamp(lo, 0, w);
        hi = std::clamp(hi, 0, w);
        int* row = cells + static_cast<size_t>(y) * static_cast<size_t>(w);
        // The right end is left out. For (0,0), (10,0), (0,10), row 4 meets the edges at 0 and 6
        // and fills 0..5; the neighbour (10,0), (10,10), (0,10) then fills 6..9. Where triangles
        // do overlap, the one drawn later wins.
        for (int x = lo; x < hi; ++x)
            row[x] = id;
    }
}

// Mean colour of every cell id 0..ids-1 over the cell map.
void cellColours(const unsigned short* image, const int* cells, size_t pixels, int ids, float* sums,
                 unsigned short* colours)
{
    std::fill(sums, sums + static_cast<size_t>(ids) * 4, 0.0f);
    for (size_t i = 0; i < pixels; ++i)
    {
        // Four floats per id: three channel sums and the pixel count. Each value in the cell map
        // must be below ids, or this writes outside the array.
        float* s = sums + static_cast<size_t>(cells[i]) * 4;
        s[0] += image[i * 3];
        s[1] += image[i * 3 + 1];
        s[2] += image[i * 3 + 2];
        s[3] += 1.0f;
    }
    for (int t = 0; t < ids; ++t)
    {
        // An id that owns no pixels gets black instead of a division by zero. This happens to tiny
        // triangles and to cells that were merged away, and no pixel looks that colour up.
        const float* s = sums + static_cast<size_t>(t) * 4;
        for (int c = 0; c < 3; ++c)
            colours[static_cast<size_t>(t) * 3 + c] =
                s[3] > 0.0f ? static_cast<unsigned short>(static_cast<int>(s[c] * (1.0f / s[3]))) : 0;
    }
}

int runRows(TaskFunc task, TaskFuncParams record, int rows, bool banded)
{
    if (banded)
        return MP_FrameRunSlices(task, record, rows, MP_FrameBandCount(rows), MP_FrameSliceCount(), 0,
                                 MP_FramePass::Cancellable);
    return MP_FrameRunRowSlices(task, record, rows, MP_FrameSliceCount(), MP_FramePass::Cancellable);
}

} // namespace

void MP_PolygonizeGrid(int width, int height, float fine, int& nx, int& ny)
{
    // Steps along the longer side, from 5 to 200, growing with the square of the setting. With
    // fine = 0.5, 195 * 0.25 + 5 gives 53; a 1000 x 500 picture then gets 53 x 26 squares. The
    // lower limit of 1 below keeps very narrow pictures from having no square at all.
    const int n = std::clamp(static_cast<int>(195.0f * fine * fine + 5.0f), 5, 200);
    const float m = static_cast<float>(std::max(width, height));
    nx = std::max(1, static_cast<int>(static_cast<float>(width) / m * static_cast<float>(n)));
    ny = std::max(1, static_cast<int>(static_cast<float>(n) * (static_cast<float>(height) / m)));
}

extern "C" {

// Works on table entries, not rows, and stores a square root curve. MP_temp_table is shared with
// other kernels, the picture frame among them, so it has to be filled on each run before the edge
// pass.
void MP_TaskPre1_calcPixelPolygonize(TaskFuncParams task)
{
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_temp_table[i] = MP_pow(static_cast<float>(i) * MP_INV65535, 0.5f);
}

void MP_TaskPre2_calcPixelPolygonize(TaskFuncParams task)
{
    const PolygonBlock& b = blockOf(task);
    // The relief block exposes the map as const for its readers; this pass is the one that fills
    // it, hence the cast. The memory is the kernel's own luminance buffer.
    MP_ReliefLuminanceRows(b.relief.frame.source, const_cast<float*>(b.relief.luminance), b.relief.frame.width,
                           task.y_start, task.y_end, task.params);
}

void MP_Task_calcPixelPolygonize(TaskFuncParams task)
{
    const PolygonBlock& b = blockOf(task);
    const MP_Params* p = task.params;
    const int w = b.relief.frame.width;
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        const unsigned short* c = b.relief.frame.source + static_cast<size_t>(y) * static_cast<size_t>(w) * 3;
        unsigned short* e = b.edges + static_cast<size_t>(y) * static_cast<size_t>(w);
        for (int x = 0; x < w; ++x, c += 3)
        {
            const float l0 = p->lumr * c[0] * MP_INV65535 + p->lumg * c[1] * MP_INV65535 + p->lumb * c[2] * MP_INV65535;
            float gx, gy;
            MP_ReliefGradient(b.relief, p, x, y, l0, gx, gy);
            // Sum of the absolute slopes, capped at 1 so that the index stays inside the table.
            // The square root lifts weak edges: a sum of 0.25 is stored as about half of full
            // scale.
            const float d = MP_fabs(gx) + MP_fabs(gy);
            const int k = d > 1.0f ? 65535 : static_cast<int>(d * 65535.0f);
            e[x] = static_cast<unsigned short>(static_cast<int>(MP_temp_table[k] * 65535.0f));
        }
    }
}

void MP_Task_calcPixelPolygonizeAvgPaint(TaskFuncParams task)
{
    const PolygonBlock& b = blockOf(task);
    const size_t w = static_cast<size_t>(b.relief.frame.width);
    // Rows lie back to back, so the slice is walked as one run of pixels. The 6 bytes are one RGB
    // pixel.
    for (size_t i = static_cast<size_t>(task.y_start) * w; i < static_cast<size_t>(task.y_end) * w; ++i)
        std::memcpy(b.layer + i * 3, b.colours + static_cast<size_t>(b.cells[i]) * 3, 6);
}

void MP_TaskStructure_calcPixelPolygonize(TaskFuncParams task)
{
    const PolygonBlock& b = blockOf(task);
    const MP_Params* p = task.params;
    const size_t w = static_cast<size_t>(b.relief.frame.width);
    const float s = b.amount;
    for (size_t i = static_cast<size_t>(task.y_start) * w; i < static_cast<size_t>(task.y_end) * w; ++i)
    {
        unsigned short* e = b.layer + i * 3;
        const unsigned short* o = b.relief.frame.source + i * 3;
        const float le = p->lumr * e[0] + p->lumg * e[1] + p->lumb * e[2];
        const float lo = p->lumr * o[0] + p->lumg * o[1] + p->lumb * o[2];
        // Scales the cell colour so that its luminance moves towards the source's by the share s,
        // while the ratio of the channels stays. With le = 20000, lo = 30000 and s = 0.5 the
        // target is 25000 and the factor 1.25. The 0.001 avoids dividing by zero, and a black cell
        // stays black because its channels are 0.
        const float factor = (lo * s + le * (1.0f - s)) / (le > 0.0f ? le : 0.001f);
        for (int c = 0; c < 3; ++c)
        {
            const float v = e[c] * factor;
            e[c] = v > 65535.0f ? 65535 : static_cast<unsigned short>(static_cast<int>(v));
        }
    }
}

void MP_Task_calcPixelPolygonizeBorder(TaskFuncParams task)
{
    const PolygonBlock& b = blockOf(task);
    const int w = b.relief.frame.width;
    const int h = b.relief.frame.height;
    // Share of the cell colour in 14-bit fixed point: an amount of 0.25 gives 12288, three
    // quarters. The amount must not exceed 1; within 0..1 the mix below peaks at 65535 * 16384,
    // which still fits an int.
    const int k = static_cast<int>((1.0f - b.amount) * 16384.0f);
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < w; ++x)
        {
            // Neighbours outside the picture are clamped to the pixel itself, so the picture's own
            // edge gets no line.
            const auto at = [&](int xx, int yy) {
                return b.cells[static_cast<size_t>(std::clamp(yy, 0, h - 1)) * static_cast<size_t>(w) +
                               static_cast<size_t>(std::clamp(xx, 0, w - 1))];
            };
            const int id = at(x, y);
            // Pixels on both sides of a boundary fail this test, so a line is two pixels wide. The
            // test looks at cell ids and not at the layer, so lines already painted do not affect
            // it, and merged cells show no line between them.
            if (id == at(x, y - 1) && id == at(x, y + 1) && id == at(x - 1, y) && id == at(x + 1, y))
                continue;
            unsigned short* e = b.layer + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
            for (int c = 0; c < 3; ++c)
                e[c] = static_cast<unsigned short>((e[c] * k + b.border[c] * (16384 - k)) >> 14);
        }
}

void MP_Taskblend_calcPixelPolygonize(TaskFuncParams task)
{
    const PolygonBlock& b = blockOf(task);
    const size_t w = static_cast<size_t>(b.relief.frame.width);
    MP_FrameFullRows(b.relief.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) {
                         // The layer serves as the effect on the 0..1 scale, with the source in
                         // the frame block as the base.
                         const unsigned short* l = b.layer + (static_cast<size_t>(y) * w + static_cast<size_t>(x)) * 3;
                         for (int c = 0; c < 3; ++c)
                             e[c] = l[c] * MP_INV65535;
                     });
}

int MP_calcPixelPolygonize(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    const float psf = params->previewscalingfactor;
    const float ukm = params->unit_kernel_multiplier;
    int nx = 1, ny = 1;
    MP_PolygonizeGrid(w, h, params->p[1][0], nx, ny);
    // A setting of 0 gives 3, triangles; a setting of 1 gives 4, and both halves of a square then
    // share one id.
    const int quads = MP_FrameTruncControl(3.01f + params->p[3][0], 3, 4) != 3;
    const size_t points = static_cast<size_t>(nx + 1) * static_cast<size_t>(ny + 1);
    const int triangles = 2 * nx * ny;

    // Per-cell arrays are sized for triangles, the larger number of ids, so they also fit when
    // tiles are squares. The buffers free themselves on each return path.
    Buffer<unsigned short> layer = allocate<unsigned short>(pixels * 3);
    Buffer<float> luminance = allocate<float>(pixels);
    Buffer<unsigned short> edges = allocate<unsigned short>(pixels);
    Buffer<int> cells = allocate<int>(pixels);
    Buffer<Point> grid = allocate<Point>(points);
    Buffer<int> groups = allocate<int>(static_cast<size_t>(triangles));
    Buffer<float> sums = allocate<float>(static_cast<size_t>(triangles) * 4);
    Buffer<unsigned short> colours = allocate<unsigned short>(static_cast<size_t>(triangles) * 3);
    if (!layer || !luminance || !edges || !cells || !grid || !groups || !sums || !colours)
        return MP_OUTOFMEMORY;
    // The relief lights the layer through the wax kernel, whose luminance
    // map lives in the scratch buffer: take it now, before anything runs.
    const bool relief = params->p[2][0] > 0.0f;
    if (relief && !MP_UpdateBuffer(MP_FrameBufferBytes(width, height, sizeof(float))))
        return MP_OUTOFMEMORY;
    // The wax kernel needs other values in the same parameter slots, so it gets a copy and the
    // caller's parameters stay valid for the final blend.
    auto local = std::make_unique<MP_Params>(*params);
    std::fill(layer.get(), layer.get() + pixels * 3, 0);

    PolygonBlock b{};
    b.relief.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 9};
    b.relief.luminance = luminance.get();
    b.relief.gradientScale = 5.0f;
    b.relief.wrap = false;
    // Follows the preview scale: a setting of 0.2 with psf 0.5 and ukm 1 gives a radius of 5. At
    // least 1 is kept so that the gradient window is not empty.
    b.relief.radius = std::max(1, MP_FrameTruncControl(50.0f * params->p[0][0] * psf * ukm, 0, MP_RELIEF_MAX_RADIUS));
    b.layer = layer.get();
    b.edges = edges.get();
    b.cells = cells.get();
    b.colours = colours.get();
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;

    if (const int r = MP_FrameTablePass(MP_TaskPre1_calcPixelPolygonize, record); r != MP_SUCCESS)
        return r;
    // The map has to be complete before the edge pass starts, because a gradient window also
    // reaches into rows handled by other slices.
    if (const int r = runRows(MP_TaskPre2_calcPixelPolygonize, record, h, false); r != MP_SUCCESS)
        return r;
    // The weights depend on the radius, so they are set after it is fixed and before any gradient
    // is taken.
    MP_ReliefOffsetWeights(b.relief.radius);
    if (const int r = runRows(MP_Task_calcPixelPolygonize, record, h, true); r != MP_SUCCESS)
        return r;
    report(0.25f);

    // Corner points: the strongest edge pixel of each grid point's search
    // rectangle, else its jittered grid position.
    MP_UI_SetRandomSeed(305419896);
    // Two fifths of a grid step, seeded above with a constant so that equal settings repeat the
    // same mosaic. For w = 101 and nx = 10 the reach is 4, so points move by at most 3 pixels.
    const int jx = std::max(1, static_cast<int>(static_cast<float>(w - 1) / static_cast<float>(nx) * 0.4f));
    const int jy = std::max(1, static_cast<int>(static_cast<float>(h - 1) / static_cast<float>(ny) * 0.4f));
    // A picture one pixel wide or high would otherwise divide by zero when the points are
    // normalised.
    const float sideX = static_cast<float>(std::max(1, w - 1));
    const float sideY = static_cast<float>(std::max(1, h - 1));
    for (int m = 0; m <= ny; ++m)
        for (int n = 0; n <= nx; ++n)
        {
            int x0, x1, y0, y1;
            searchRange(n, nx, w, x0, x1);
            searchRange(m, ny, h, y0, y1);
            int px = std::clamp(static_cast<int>(static_cast<float>(n) / static_cast<float>(nx) * static_cast<float>(w - 1)), 0, w - 1);
            int py = std::clamp(static_cast<int>(static_cast<float>(m) / static_cast<float>(ny) * static_cast<float>(h - 1)), 0, h - 1);
            // Taken at the grid position before jitter. A pixel must be stronger than this to
            // attract the point, so in flat areas the jittered position stays.
            int best = edges[static_cast<size_t>(py) * static_cast<size_t>(w) + static_cast<size_t>(px)];
            // Border points keep their coordinate on that axis and corners do not move. The jitter
            // is drawn whether or not an edge is found later, so the random sequence depends on
            // the grid alone and not on the picture.
            if (n > 0 && n < nx)
                px = jitter(px, jx);
            if (m > 0 && m < ny)
                py = jitter(py, jy);
            px = std::clamp(px, 0, w - 1);
            py = std::clamp(py, 0, h - 1);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                {
                    const int e = edges[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
                    // On equal strength the first pixel in row order is kept.
                    if (e > best)
                    {
                        best = e;
                        px = x;
                        py = y;
                    }
                }
            grid[static_cast<size_t>(m) * static_cast<size_t>(nx + 1) + static_cast<size_t>(n)] =
                Point{static_cast<float>(px) / sideX, static_cast<float>(py) / sideY};
        }
    report(0.3f);

    // Tiles: two triangles per grid square, one cell each or one per square.
    std::fill(cells.get(), cells.get() + pixels, 0);
    // Cells start at 0, so a pixel that no triangle covers still has a valid id and takes the
    // colour of cell 0.
    int maxid = -1;
    for (int l = 0; l < ny; ++l)
        for (int m = 0; m < nx; ++m)
        {
            const int q = l * nx + m;
            const Point* p00 = &grid[static_cast<size_t>(l) * (nx + 1) + m];
            const Point* p10 = p00 + 1;
            const Point* p01 = p00 + (nx + 1);
            const Point* p11 = p01 + 1;
            const Point* const t0[3] = {p00, p10, p01};
            const Point* const t1[3] = {p10, p11, p01};
            // With nx = 53, the square at l = 2, m = 1 has q = 107: its triangles get ids 214 and
            // 215, or both get 107 as one tile. The halves meet along the diagonal from p10 to
            // p01.
            const int id0 = quads ? q : 2 * q;
            const int id1 = quads ? q : 2 * q + 1;
            fillTriangle(cells.get(), w, h, t0, id0);
            fillTriangle(cells.get(), w, h, t1, id1);
            maxid = std::max(maxid, id1);
        }
    report(0.35f);
    const int ids = maxid + 1;
    report(0.4f);
    cellColours(source, cells.get(), pixels, ids, sums.get(), colours.get());

    // Merging: a cell joins the first earlier leader whose colour is within
    // the threshold in every channel; merged cells gather no others.
    const int threshold = MP_FrameTruncControl(params->p[6][0] * 16.0f * 256.0f, 0, 4096);
    // The threshold is on the 16-bit scale: a setting of 0.1 gives 409, under two steps of 8-bit
    // colour. At 0 the merging is skipped.
    if (threshold > 0 && maxid >= 0)
    {
        for (int i = 0; i <= maxid; ++i)
            groups[i] = i;
        for (int l = 0; l <= maxid; ++l)
        {
            if (groups[l] != l)
                continue;
            const unsigned short* cl = &colours[static_cast<size_t>(l) * 3];
            // Candidates are compared with the leader's own colour, not with a group mean. With
            // grey values 1000, 1300, 1600 and threshold 409, cell 1 joins cell 0, but cell 2 is
            // 600 away from it and stays a leader, although it is only 300 from cell 1.
            for (int i = l + 1; i <= maxid; ++i)
            {
                if (groups[i] != i)
                    continue;
                const unsigned short* ci = &colours[static_cast<size_t>(i) * 3];
                if (std::abs(ci[0] - cl[0]) < threshold && std::abs(ci[1] - cl[1]) < threshold &&
                    std::abs(ci[2] - cl[2]) < threshold)
                    groups[i] = l;
            }
        }
        // One lookup is enough, because each entry names a leader directly and a leader names
        // itself.
        for (size_t i = 0; i < pixels; ++i)
            cells[i] = groups[cells[i]];
        // Averages again over the merged areas, since the leader's old colour covered only its own
        // pixels. Ids are not renumbered, so the arrays keep their size.
        cellColours(source, cells.get(), pixels, ids, sums.get(), colours.get());
    }

    // The first pass to put colours in the layer; structure, borders and relief build on it and
    // have to follow in this order.
    if (const int r = runRows(MP_Task_calcPixelPolygonizeAvgPaint, record, h, false); r != MP_SUCCESS)
        return r;
    report(0.43f);
    b.amount = params->p[5][0];
    if (b.amount > 0.0f)
        if (const int r = runRows(MP_TaskStructure_calcPixelPolygonize, record, h, true); r != MP_SUCCESS)
            return r;
    report(0.47f);
    // The amount is reused once the structure pass has returned. Line width is fixed in pixels, so
    // a smaller preview gets fainter lines instead: psf 0.5 with a setting of 0.6 gives 0.3.
    b.amount = psf * params->p[4][0];
    for (int c = 0; c < 3; ++c)
        b.border[c] = static_cast<int>(MP_clamp(params->p[7][2 + c], 0.0f, 1.0f) * 65535.0f);
    if (b.amount > 0.0f)
    {
        // Keeps the fixed-point share in the border task from going negative when psf times the
        // setting is above 1.
        b.amount = MP_min(b.amount, 1.0f);
        if (const int r = runRows(MP_Task_calcPixelPolygonizeBorder, record, h, false); r != MP_SUCCESS)
            return r;
    }
    report(0.5f);

    if (relief)
    {
        // The layer lit in place by the wax kernel on its reduced path:
        // radius 12.5 x psf x ukm, light from the upper left.
        local->p[0][0] = 0.25f;
        MP_setKernelSuperquadricTable(static_cast<int>(12.5f * psf * ukm), local.get());
        local->p[1][0] = params->p[2][0];
        local->p[2][0] = local->p[2][1] = 0.42f;
        local->p[3][0] = 0.0f;
        local->p[3][1] = 100.0f;
        std::fill(local->p[4], local->p[4] + MP_MAX_PARAMETERSETS, 0.0f);
        // Source and destination are both the layer, so the finished mosaic is lit, borders
        // included, and the caller's picture is not touched.
        if (const int r = MP_calcPixelWaxPaint(width, height, layer.get(), layer.get(), srcBpp, dstBpp, local.get());
            r != MP_SUCCESS)
            return r;
    }
    report(0.85f);
    // Uses the caller's parameters, not the copy changed for the wax kernel; 9 is the geometry set
    // also given to the frame block.
    if (const int r = MP_calcPrepareGeometry(w, h, 9, params); r != MP_SUCCESS)
        return r;
    int result;
    // The blend writes straight into the destination, so it runs as Committed, unlike the earlier
    // passes, which wrote to working buffers and could be cancelled. Without a blend the layer is
    // copied as it stands.
    if (MP_FrameSetLayer(b.relief.frame, params, 8))
        result = MP_FrameRunSlices(MP_Taskblend_calcPixelPolygonize, record, h, MP_FrameBandCount(h),
                                   MP_FrameSliceCount(), 0, MP_FramePass::Committed);
    else
        result = MP_FrameCopyResult(dest, layer.get(), w, h);
    if (result == MP_SUCCESS)
        report(1.0f);
    return result;
}

} // extern "C"
