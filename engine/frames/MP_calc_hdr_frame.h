// The frame the HDR weight kernels share: each turns one exposure (RGB48)
// into a weight map of one unsigned 16-bit value per pixel, 1..65535, higher
// meaning more weight in the fusion.
//
// A driver: opens the call (MP_HDROpen: arguments, the derived controls and,
// for the window kernels, the window), takes its scratch memory (returning
// MP_OUTOFMEMORY before anything runs), runs its table passes over the 65,536
// levels and its plane passes over row stripes (both cancellable: they write
// only tables and scratch), and then the weight pass in the bands of the
// driver frame. The weight pass is the only one that writes the map: it
// either does not start (MP_CANCELLED, map untouched) or runs every row.
//
// Controls (first value of each parameter block):
//   p[0][0] radius: r0 = trunc(50 x p x previewscalingfactor x
//           unit_kernel_multiplier), held to 500 (the window outline and the
//           spatial table reach no further)
//   p[1][0] bilateralpower = (1 - p) x 1.99 + 0.001
//   p[2][0] weight = (2 p)^3, the gain of the map
//   p[3][0] daynight, the favoured brightness
//   p[5][0] globalev, exponent (or factor) of the level before the metric
#pragma once

#include "MP_calc_nbframe.h"
#include "MP_calccl_driverframe.h"
#include "MP_defs.h"
#include "MP_params.h"
#include "MP_temptables.h"

#include <cstddef>
#include <cstdint>

// The radius scale of the weight kernels and the exponent of their gain.
#define MP_MAX_HDR_KERNELSIZE 50
#define HDR_WEIGHT_POWER 3.0f
// Weight mapping: a metric value v on 0..1 becomes trunc(v x MUL + ADD).
#define MP_HDR_MUL 65534.0f
#define MP_HDR_ADD 1.0f

// Per-call values every task of a weight kernel reads (the kernel variables
// block). The driver fills it between passes only.
struct MP_HDRVars
{
    int width;
    int height;
    MP_NBWalk walk;      // window: radius, step and reach (no panorama)
    float daynight;
    float weight;
    float bilateralpower;
    float globalev;
    int lr, lg, lb;      // luminance weights x 16,384 (or 16,383), truncated
    const unsigned short* source; // RGB48
    unsigned short* dest;         // the weight map
    void* plane;         // plane or table in the scratch buffer
    void* plane2;        // further plane (private block)
    const MP_Params* params;
};

// Weight of a metric value: 1 below 0 (and for no number), 65535 above 1,
// else trunc(v x 65534 + 1).
inline unsigned short MP_HDRWeight(float v)
{
    if (!(v >= 0.0f))
        return 1;
    if (v > 1.0f)
        return 65535;
    return static_cast<unsigned short>(static_cast<int>(v * MP_HDR_MUL + MP_HDR_ADD));
}

// Luminance weight x scale, truncated; a weight outside 0..1 is held there so
// that the products below stay in range.
inline int MP_HDRLumWeight(float w, float scale)
{
    const float held = !(w > 0.0f) ? 0.0f : (w > 1.0f ? 1.0f : w);
    return static_cast<int>(held * scale);
}

// Luminance level (w_r R + w_g G + w_b B) >> 14. Weights that sum above 1
// could reach 65,536 and more, which as a table index would wrap to a black
// pixel's entry: the level is held to 65,535.
inline int MP_HDRLevel(const unsigned short* c, int lr, int lg, int lb)
{
    const int64_t s = (static_cast<int64_t>(lr) * c[0] + static_cast<int64_t>(lg) * c[1] +
                       static_cast<int64_t>(lb) * c[2]) >> 14;
    return s > 65535 ? 65535 : static_cast<int>(s);
}

inline int MP_HDRMax3(const unsigned short* c)
{
    const int m = c[0] > c[1] ? c[0] : c[1];
    return m > c[2] ? m : c[2];
}

// Opening of every weight driver: checks the arguments, fills the derived
// controls (weight, daynight, globalev, bilateralpower) and the window
// (radius 50 x p[0][0] ..., held to 500, trimmed to the loop step, at least 1)
// and the luminance weights x `lumScale`. Returns false when the driver ends
// at once with `result`: MP_ZEROPOINTER without buffer or record, MP_BADSIZE
// beyond the int range, MP_SUCCESS for a picture without pixels.
bool MP_HDROpen(MP_HDRVars& vars, unsigned width, unsigned height, const unsigned short* source,
                unsigned short* dest, MP_Params* params, float lumScale, int& result);

// Level value of table index i: i x (1/65535) in single precision.
inline float MP_HDRLevelValue(int i)
{
    return static_cast<float>(i) * MP_INV65535;
}

// Table pass over the 65,536 levels: fill(first, end) per slice (cancellable).
template <class Fill>
int MP_HDRTablePass(Fill& fill, int entries = 65536)
{
    TaskFuncParams record{};
    record.variables = &fill;
    if (entries == 65536)
        return MP_FrameTablePass([](TaskFuncParams t) { (*static_cast<Fill*>(t.variables))(t.y_start, t.y_end); },
                                 record);
    return MP_FrameRunRowSlices([](TaskFuncParams t) { (*static_cast<Fill*>(t.variables))(t.y_start, t.y_end); },
                                record, entries, MP_FrameThreadCount(), MP_FramePass::Cancellable);
}

// Plane pass: rows(first, end) over the picture in T x M stripes (cancellable).
template <class Rows>
int MP_HDRPlanePass(Rows& rows, int height)
{
    TaskFuncParams record{};
    record.variables = &rows;
    return MP_FrameRunRowSlices([](TaskFuncParams t) { (*static_cast<Rows*>(t.variables))(t.y_start, t.y_end); },
                                record, height, MP_FrameSliceCount(), MP_FramePass::Cancellable);
}

// Weight pass: rows(first, end) in the frame's bands; writes the map, so it
// is committed (does not start on a pending cancel, else runs every row).
template <class Rows>
int MP_HDRWeightPass(Rows& rows, int height)
{
    TaskFuncParams record{};
    record.variables = &rows;
    return MP_FrameMainPass([](TaskFuncParams t) { (*static_cast<Rows*>(t.variables))(t.y_start, t.y_end); },
                            record, height, 0, MP_FramePass::Committed);
}

// Per pixel of rows [first, end): weight(pixel index, source pixel) -> the
// 16-bit weight stored into the map.
template <class PixelWeight>
inline void MP_HDRPointRows(const MP_HDRVars& v, int first, int end, PixelWeight&& weight)
{
    for (int y = first; y < end; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(v.width);
        const unsigned short* c = v.source + row * 3;
        unsigned short* d = v.dest + row;
        for (int x = 0; x < v.width; ++x, c += 3)
            d[x] = weight(row + static_cast<size_t>(x), c);
    }
}

// Row spans of the window of centre (x, y) with sampling step s:
// span(row base index, first column, last column, dy) per window row, the
// columns sampled from the first in steps of s (see MP_HDRForEachSample).
template <class Span>
inline void MP_HDRForEachSpan(const MP_HDRVars& v, int x, int y, int step, Span&& span)
{
    const MP_NBWalk& k = v.walk;
    const short* lx = v.params->lx;
    const int dyEnd = k.radius < v.height - 1 - y ? k.radius : v.height - 1 - y;
    for (int dy = -k.radius > -y ? -k.radius : -y; dy <= dyEnd; dy += step) {
        int D = lx[MP_LOCALEXP_HALF + dy];
        D = D < 0 ? 0 : (D > k.reach ? k.reach : D);
        const size_t base = static_cast<size_t>(y + dy) * static_cast<size_t>(v.width);
        span(base, x - (D < x ? D : x), x + (D < v.width - 1 - x ? D : v.width - 1 - x), dy);
    }
}

// Window of centre (x, y) with sampling step s: rows dy from max(-r, -y) to
// min(r, height - 1 - y) in steps of s, starting at the lower bound; per row
// columns dx from max(-D, -x) to min(D, width - 1 - x) in steps of s, D =
// lx[500 + dy] held to the reach. visit(sample index, dx, dy).
template <class Visit>
inline void MP_HDRForEachSample(const MP_HDRVars& v, int x, int y, int step, Visit&& visit)
{
    MP_HDRForEachSpan(v, x, y, step, [&](size_t base, int x0, int x1, int dy) {
        for (int c = x0; c <= x1; c += step)
            visit(base + static_cast<size_t>(c), c - x, dy);
    });
}

// Rows [first, end) of a window kernel: the full-window weight when the
// radius is above 1, else the four-neighbour one; weight(x, y, pixel).
template <class Full, class Size1>
inline void MP_HDRWindowRows(const MP_HDRVars& v, int first, int end, Full&& full, Size1&& size1)
{
    const bool window = v.walk.radius > 1;
    for (int y = first; y < end; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(v.width);
        for (int x = 0; x < v.width; ++x)
            v.dest[row + static_cast<size_t>(x)] =
                window ? full(x, y, row + static_cast<size_t>(x)) : size1(x, y, row + static_cast<size_t>(x));
    }
}

// The four neighbours of (x, y), edges repeating the edge pixel: up, down,
// left, right.
inline void MP_HDRNeighbours4(int width, int height, int x, int y, size_t* n)
{
    const size_t w = static_cast<size_t>(width);
    n[0] = static_cast<size_t>(y > 0 ? y - 1 : 0) * w + static_cast<size_t>(x);
    n[1] = static_cast<size_t>(y < height - 1 ? y + 1 : height - 1) * w + static_cast<size_t>(x);
    n[2] = static_cast<size_t>(y) * w + static_cast<size_t>(x > 0 ? x - 1 : 0);
    n[3] = static_cast<size_t>(y) * w + static_cast<size_t>(x < width - 1 ? x + 1 : width - 1);
}
