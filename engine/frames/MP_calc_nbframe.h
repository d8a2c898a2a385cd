// The frame of the neighbourhood kernels (enhance, local contrast, erosion and
// dilation, min/max denoise, sharpen): each output pixel comes from a window
// of source pixels around it, read through a 16-bit luminance plane built
// before the pixel pass, so that a kernel may run in place (source =
// destination) and still see only unprocessed neighbours.
//
// A driver: checks its arguments (MP_NBCheck), settles its window
// (MP_NBSettleWindow), takes the shared scratch buffer for the luminance
// plane (returning MP_OUTOFMEMORY before anything else happens), prepares
// its geometry block, runs its pre-passes (plane, spatial weights, tables;
// all cancellable, they write only scratch and shared tables), chooses the
// full or the reduced path (MP_FrameSetLayer) and runs the pixel pass in the
// bands of the driver frame (MP_FrameMainPass). The pixel pass writes the
// destination, so it either does not start (MP_CANCELLED, destination
// untouched) or runs to its end.
//
// The bands, slices and progress are those of MP_calccl_driverframe.h; the
// full-path tail (geometry weight, blend mode, opacity) is its
// MP_FrameFullRows.
#pragma once

#include "MP_calccl_driverframe.h"
#include "MP_geometry.h"
#include "MP_localexp.h"

#include <cstddef>

// The window of one call, as every pixel task walks it.
struct MP_NBWalk
{
    int width;
    int height;
    int radius;   // window rows -radius..radius, at least 1
    int step;     // sampling step of rows and columns, at least 1
    int reach;    // largest column offset of any row, at most MP_LOCALEXP_HALF
    int panorama; // columns wrap around the left and right edges
};

// Spatial weight of offset (dx, dy) as the spatial-weight pre-pass filled it.
inline float MP_NBSpatial(int dy, int dx)
{
    return localexp[static_cast<size_t>(MP_LOCALEXP_HALF + dy) * MP_LOCALEXP_SIDE + MP_LOCALEXP_HALF + dx];
}

// The window rows of pixel row `row`: dy from `first` to `last` in steps of
// `step`. Outside panorama mode the first row is the first grid offset inside
// the picture, in panorama mode it is max(-radius, -row) exactly (off the
// grid); the last is min(radius, height - 1 - row).
inline void MP_NBWindowRows(const MP_NBWalk& v, int row, int& first, int& last)
{
    const int r = v.radius;
    const int d = v.step;
    first = -r;
    if (row + first < 0)
        first = v.panorama ? -row : first + ((-row - first + d - 1) / d) * d;
    last = r < v.height - 1 - row ? r : v.height - 1 - row;
}

// Half width of window row dy: lx[500 + dy], held to 0..reach.
inline int MP_NBHalfWidth(const MP_NBWalk& v, const short* lx, int dy)
{
    const int h = lx[MP_LOCALEXP_HALF + dy];
    return h < 0 ? 0 : (h > v.reach ? v.reach : h);
}

// Visits the samples of the window of pixel (col, row): visit(sample, dx,
// dy) with the sample's index into a width x height plane, over the rows of
// MP_NBWindowRows and the columns -h..h of each (h = MP_NBHalfWidth) in steps
// of `step`; outside panorama mode the first column is the first grid offset
// inside the picture, in panorama mode every column is walked, wrapping
// modulo the width.
template <class Visit>
inline void MP_NBForEachSample(const MP_NBWalk& v, const short* lx, int col, int row, Visit&& visit)
{
    const int d = v.step;
    const int w = v.width;
    int dy, dyEnd;
    MP_NBWindowRows(v, row, dy, dyEnd);
    for (; dy <= dyEnd; dy += d)
    {
        const int h = MP_NBHalfWidth(v, lx, dy);
        const size_t rowBase = static_cast<size_t>(row + dy) * static_cast<size_t>(w);
        if (v.panorama && (col - h < 0 || col + h >= w))
        {
            for (int dx = -h; dx <= h; dx += d)
            {
                int c = (col + dx) % w;
                if (c < 0)
                    c += w;
                visit(rowBase + static_cast<size_t>(c), dx, dy);
            }
            continue;
        }
        // Inside the row (always so for interior pixels): no wrap, no clip
        // beyond the two bounds.
        int dx = -h;
        if (col + dx < 0)
            dx += ((-col - dx + d - 1) / d) * d;
        const int dxEnd = h < w - 1 - col ? h : w - 1 - col;
        for (; dx <= dxEnd; dx += d)
            visit(rowBase + static_cast<size_t>(col + dx), dx, dy);
    }
}

// The window of the pixels of one row whose every window row lies inside the
// picture's columns (first <= col < end): MP_NBForEachSample clips and wraps
// nothing there, so all of them have the same `count` samples, in the same
// order, sample k at plane index pixel + offset[k] with spatial weight
// weight[k].
struct MP_NBRowSamples
{
    int first;
    int end;
    int count;
    ptrdiff_t* offset;
    float* weight;
};

// Room the offset and weight lists need for any row of the walk.
size_t MP_NBRowSampleRoom(const MP_NBWalk& v);

// Fills `s` (lists of MP_NBRowSampleRoom entries) for pixel row `row`, the
// spatial weights as the spatial-weight pre-pass filled them.
void MP_NBFillRowSamples(const MP_NBWalk& v, const short* lx, int row, MP_NBRowSamples& s);

// The 3 x 3 window of the small kernels: the nine plane indices of rows
// row - 1..row + 1 and columns col - 1..col + 1, a row or column outside the
// picture replaced by the edge one; in panorama mode the columns wrap.
// Row-major order, centre at index 4.
inline void MP_NBWindow3x3(const MP_NBWalk& v, int col, int row, size_t* index)
{
    const int w = v.width;
    const int rows[3] = {row > 0 ? row - 1 : 0, row, row < v.height - 1 ? row + 1 : v.height - 1};
    int left = col - 1;
    int right = col + 1;
    if (v.panorama)
    {
        left = left < 0 ? w - 1 : left;
        right = right >= w ? 0 : right;
    }
    else
    {
        left = left < 0 ? 0 : left;
        right = right >= w ? w - 1 : right;
    }
    const int cols[3] = {left, col, right};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            index[i * 3 + j] = static_cast<size_t>(rows[i]) * static_cast<size_t>(w) + static_cast<size_t>(cols[j]);
}

// Task values every neighbourhood kernel's block starts with.
struct MP_NBBlock
{
    MP_FrameBlock frame;
    MP_NBWalk walk;
    const unsigned short* lum; // luminance plane, width x height
};

// Opening of every driver: checks its arguments once and fills the frame
// part of the block (size, buffers, geometry block; the walk gets the size,
// the engine's panorama mode and a 1 x 1 window). Returns false when the
// driver ends at once with `result`: MP_ZEROPOINTER for a missing buffer or
// record, MP_BADSIZE for a size outside the int range, MP_SUCCESS for a
// picture without pixels.
bool MP_NBOpen(MP_NBBlock& block, unsigned width, unsigned height, const unsigned short* source,
               unsigned short* dest, const MP_Params* params, int geometryBlock, int& result);

// How a window kernel thins its window.
enum class MP_NBStepRule
{
    // The record's quality step plus one for every int(cpu_loopstep_mulitplier)
    // pixels of radius (MP_calcLoopstep); the radius is trimmed to a multiple
    // of it.
    Loopstep,
    // Every pixel of the window, whatever the quality setting.
    Every,
    // Every fourth row and column; the radius is trimmed to a multiple of 4,
    // and a radius below 4 becomes 1 with every pixel.
    Fourth,
};

// Settles the window of a kernel whose radius is `size` pixels (the kernel's
// own product of its radius control, its constant, previewscalingfactor and
// unit_kernel_multiplier, in the kernel's order): truncated, held to the
// spatial weight table and the window outline (500 offsets), thinned by
// `rule`, at least 1; and the column reach of the record's window outline.
// A record whose outline was built for a radius above 500 gets the outline
// of radius 500.
void MP_NBSettleWindowOfSize(MP_NBWalk& walk, MP_Params* params, float size, MP_NBStepRule rule);

// The window of the kernels whose radius is 500 x p[0][0] x
// previewscalingfactor x unit_kernel_multiplier, thinned by the loop step.
void MP_NBSettleWindow(MP_NBWalk& walk, MP_Params* params);

// The radius control in pixels as most window kernels read it: scale x
// p[0][0] x previewscalingfactor x unit_kernel_multiplier, in that order.
float MP_NBRadiusOf(const MP_Params* params, float scale);

// The luminance plane in the shared scratch buffer (width x height 16-bit
// values), or null when it cannot be had.
unsigned short* MP_NBScratchPlane(int width, int height);

// Fills the plane from the RGB48 picture with the record's 14-bit weights, or
// with the colour map's weights when `colmap` is given and the adaptive
// luminance mode is above 0. MP_SUCCESS or MP_CANCELLED.
int MP_NBLuminancePlane(const unsigned short* picture, unsigned short* plane, const unsigned short* colmap,
                        int width, int height, MP_Params* params);

// The spatial weight pre-pass: localexp over every offset the window reaches
// with MP_exp_table[min(65535, trunc((dx^2 + dy^2) x factor))]. MP_SUCCESS or
// MP_CANCELLED.
int MP_NBSpatialTable(const MP_NBWalk& walk, float factor);

// 65535 / (2 r^2), the spatial factor of most kernels: weights fall from 1 at
// the centre to e^-1/2 at the ends of the axes.
inline float MP_NBHalfFactor(int radius)
{
    return 65535.0f / static_cast<float>(2 * radius * radius);
}

// Copies a pixel that keeps its value on a reduced path.
inline void MP_NBCopyPixel(const unsigned short* c, unsigned short* d)
{
    d[0] = c[0];
    d[1] = c[1];
    d[2] = c[2];
}

// The last step of a kernel whose passes wrote a buffer of its own (`out`,
// an RGB48 picture of the frame's size): after a pass result `result` of
// MP_SUCCESS and no cancel request since, the buffer is copied over the
// destination, all or nothing. Any other result is returned as it is and the
// destination stays untouched.
int MP_NBCommit(int result, const MP_FrameBlock& frame, unsigned short* dest, const unsigned short* out);

// The layer pass of kernels that compute into a picture of their own: over
// rows [first, end), `result` (RGB48 of the frame's size) is the effect that
// the frame's full-path tail blends over the frame's source into its
// destination.
void MP_NBLayerRows(const MP_FrameBlock& frame, MP_Params* params, int first, int end, const unsigned short* result);

// 16-bit channel value of a float on the 16-bit scale: 0 below 0 (and for
// not a number), 65535 above 65535, else truncated.
inline unsigned short MP_NBClamp16(float v)
{
    // Selects, not branches, so that loops of it run on vectors.
    const float held = v > 0.0f ? (v < 65535.0f ? v : 65535.0f) : 0.0f;
    return static_cast<unsigned short>(static_cast<int>(held));
}

// Full path of the kernels that work on the 16-bit scale and have no blend
// mode (the sub-pass kernels of the operator chain), over rows [first, end):
// a pixel of geometry weight 0 is copied exactly; otherwise value(x, y, c, v)
// gives the new 16-bit values v of source pixel c, which a weight below 1
// mixes with the source, held to 0..65535.
template <class Value>
void MP_NBGeometryRows16(const MP_FrameBlock& f, MP_Params* params, int first, int end, Value&& value)
{
    MP_FrameReducedRows(f, first, end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const float g = params->geometry_needed ? MP_FrameGeometryWeight(x, y, f, params) : 1.0f;
        if (!(g > 0.0f))
        {
            MP_NBCopyPixel(c, d);
            return;
        }
        float v[3];
        value(x, y, c, v);
        if (g < 1.0f)
        {
            const MP_RGBf b = MP_calcGeometryMethodBlend(c[0], c[1], c[2], v[0], v[1], v[2], g);
            v[0] = b.r;
            v[1] = b.g;
            v[2] = b.b;
        }
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = MP_NBClamp16(v[ch]);
    });
}

// A task record naming the block and the parameter record.
TaskFuncParams MP_NBRecord(void* block, MP_Params* params);

// Channel value in 0..1 as the reduced path stores it: 0 below 0, 65535
// above 1, else truncated.
inline unsigned short MP_NBStore(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v > 1.0f)
        return 65535;
    return static_cast<unsigned short>(static_cast<int>(v * 65535.0f));
}
