// The front end shared by the streak effects, and their exact streak layer.
#pragma once

#include "MP_calc_kirlianfx.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// Largest radius of the gradient data pass: window rows may be one wider
// than the radius, and the weight tables hold offsets -50..50.
#define MP_KIRLIAN_MAX_RADIUS 49

struct MP_KirlianFront
{
    int width, height;
    int radius;                 // R
    const unsigned short* image; // the picture the map is made of (RGB48)
    float* luminance;           // w x h, the scratch buffer
    unsigned short* map;        // gradient data map: gx, relief c, gy
    const MP_Params* params;
    bool printStages = true;    // the stage lines of MP_KirlianStage
};

// R = max(1, trunc(25 psf unit_kernel_multiplier)), held to the tables.
int MP_KirlianRadius(const MP_Params* params);

// The front end over front.image: luminance layer (scratch buffer), distance
// weights, gradient data map (allocated here into front.map; the caller
// frees it), blur of its field channels with radius blur (none below 1).
// Prints the stage times from `stage`. MP_OUTOFMEMORY, MP_CANCELLED or
// MP_SUCCESS; on failure front.map is null.
int MP_KirlianFrontEnd(MP_KirlianFront& front, int blur, double& stage);

// Prints one stage line ("%8.2f ms <what>") when the engine shows its
// kernel output, and starts the next stage; the normalisation's line also
// gives the factor.
void MP_KirlianStage(const char* what, double& stage);
void MP_KirlianNormalizeStage(float factor, double& stage);

// The fixed-point form of the paths and streaks: 15 fraction bits, for
// pictures whose sides are both below 32767. The soft Kirlian's, liquify's
// and fire's paths keep positions and speeds in 32-bit integers, which such
// sides keep in range until a path leaves the picture; the glow's straight
// streaks and their run walk (MP_KirlianLine, MP_KirlianLineRuns) work in
// 64-bit integers, positions, point numbers and layer offsets alike.
#define MP_KIRLIAN_FIXED_BITS 15
#define MP_KIRLIAN_FIXED_SIDE 32767

// The per-step acceleration of a blurred field value f (0..65535).
inline float MP_KirlianAcceleration(unsigned short f, float scale, float pull)
{
    return scale * (static_cast<float>(f) - 32767.0f) / 65535.0f - pull;
}

// Field preparation of the map pixels [first, end): channels 0 and 2 become
// their accelerations (scaleX, and scaleY with pullY) in fixed-point units,
// stored centred on 32767.
void MP_KirlianPrepareField(unsigned short* map, size_t first, size_t end, float scaleX, float scaleY, float pullY);

// Transposes the RGB48 `picture` (w x h) in place through `copy` (as large):
// with forward rows, pixel (x, y) goes to cell x * h + y; with backward rows
// the cell goes back to the pixel. The rows are the h picture rows, in one
// band of slices. Every slice runs whatever a cancel request says, so a
// transposed picture of the caller's is always turned back.
void MP_KirlianTranspose(unsigned short* picture, unsigned short* copy, int w, int h, TaskFunc rows);
// The rows [y_start, y_end) of a transposition (for the task functions).
void MP_KirlianTransposeRows(TaskFuncParams task, bool back);

// A straight streak in the fixed-point form: point i lies at start + i step
// (both axes, MP_KIRLIAN_FIXED_BITS fraction bits), in the cell of its
// coordinates shifted right. As the cells follow from the start and the
// step, the points of a box and the runs of points in one cell are found
// without visiting every point.
struct MP_KirlianLine
{
    int64_t start[2];
    int64_t step[2];
};

// Narrows [first, end) to the points whose cells lie in [x0, x1) x [y0, y1).
void MP_KirlianLineClip(const MP_KirlianLine& line, int x0, int x1, int y0, int y1, int64_t& first, int64_t& end);

// The cell (x, y) of point i.
inline void MP_KirlianLineCell(const MP_KirlianLine& line, int64_t i, int* cell)
{
    for (int a = 0; a < 2; ++a)
        cell[a] = static_cast<int>((line.start[a] + i * line.step[a]) >> MP_KIRLIAN_FIXED_BITS);
}

// Calls run(cell, i, r) for the points [first, end) in runs of r points
// i .. i + r - 1 in one cell, in order; the cell (x, y) comes as
// y * pitch + x * unit.
//
// A streak is a few hundred runs, each waiting for the one before, so the
// walk from run to run is kept short: when the next cell border comes on
// an axis follows from the last one by an integer recurrence (steps of a
// cell or less), without a multiplication or a division, and the cell
// moves by a fixed offset.
template <typename Run>
void MP_KirlianLineRuns(const MP_KirlianLine& line, int64_t first, int64_t end, int64_t pitch, int64_t unit,
                        Run&& run)
{
    constexpr int bits = MP_KIRLIAN_FIXED_BITS;
    constexpr int64_t one = int64_t{1} << bits;
    if (first >= end)
        return;
    int64_t p[2] = {line.start[0] + first * line.step[0], line.start[1] + first * line.step[1]};
    const int64_t s0 = line.step[0] < 0 ? -line.step[0] : line.step[0];
    const int64_t s1 = line.step[1] < 0 ? -line.step[1] : line.step[1];
    if (std::max(s0, s1) > one)
    {
        // A new cell at every point.
        for (int64_t i = first; i < end; ++i, p[0] += line.step[0], p[1] += line.step[1])
            run((p[1] >> bits) * pitch + (p[0] >> bits) * unit, i, int64_t{1});
        return;
    }
    // Per axis, the point at which the cell changes next (none: past every
    // point). A falling coordinate p is walked as the rising -p - 1, whose
    // cell is -cell - 1. With e = next step - distance to the next cell
    // border (0 <= e < step) and a cell of q step + r, the border after it
    // is q or q + 1 points on. (Locals of the walk, which stay in registers.)
    struct Axis
    {
        int64_t next, e, q, r, s, move;
    };
    auto axis = [&](int a, int64_t stride) {
        const int64_t d = line.step[a];
        const int64_t s = d > 0 ? d : (d < 0 ? -d : 1);
        const int64_t rising = d >= 0 ? p[a] : -p[a] - 1;
        const int64_t left = one - (rising & (one - 1));
        const int64_t k = (left + s - 1) / s;
        if (!d)
            return Axis{end, 0, 0, 0, s, 0};
        return Axis{first + k, k * s - left, one / s, one % s, s, d > 0 ? stride : -stride};
    };
    Axis x = axis(0, unit), y = axis(1, pitch);
    int64_t cell = (p[1] >> bits) * pitch + (p[0] >> bits) * unit;
    // Which axis moves is well guessed; whether its next cell takes one
    // point more is not, and is a mask.
    auto move = [&cell](Axis& a) {
        const int64_t rest = a.e - a.r;
        const int64_t longer = rest >> 63;
        a.e = rest + (longer & a.s);
        a.next += a.q - longer;
        cell += a.move;
    };
    int64_t i = first;
    for (;;)
    {
        const int64_t n = x.next < y.next ? x.next : y.next;
        if (n >= end)
            break;
        run(cell, i, n - i);
        i = n;
        if (x.next == n)
            move(x);
        if (y.next == n)
            move(y);
    }
    run(cell, i, end - i);
}

// Adds the points [first, end) of a straight streak into a layer of four
// floats a cell (the fourth kept 0, 16-byte aligned, `width` cells a row),
// a run at a time: point j adds its weight times colour + j delta. `sums`
// holds pairs for i = 0, 1, ...: the sum of the weights of points 0 .. i - 1
// and the same of j times the weight of point j, so that a run's two sums
// are differences of the table.
void MP_KirlianAddRuns(float* layer, int width, const MP_KirlianLine& line, int64_t first, int64_t end,
                       const double* sums, const float* colour, const float* delta);

// Whether the glow draws its straight streaks by the run walk where the
// picture's sides allow the fixed-point form (the default), or point by
// point as its curved ones: for tests that hold the walk to the points.
void MP_KirlianAllowRunWalk(bool allowed);

// A layer of fixed-point sums, 2^28 units to 1, added atomically.
#define MP_KIRLIAN_FIXED 268435456.0f
inline void MP_KirlianAdd(int64_t* cell, float value)
{
    __atomic_fetch_add(cell, static_cast<int64_t>(value * MP_KIRLIAN_FIXED), __ATOMIC_RELAXED);
}

// Turns `count` fixed-point sums into floats in place (the floats fill the
// first half of the block) times `factor`, and returns the largest sum as a
// float before the factor (0 when none is above 0).
float MP_KirlianLargest(const int64_t* layer, size_t count);
float* MP_KirlianToFloat(int64_t* layer, size_t count, float factor);

// The streak passes: rows [0, rows) in bands; each band's rows go to
// `slices` tasks at once, task i taking stripe index `index(i)` and stripe
// count `count` of the record. Waits after every band and reports progress.
int MP_KirlianStreakBands(TaskFunc task, TaskFuncParams record, int rows, int bands, int slices, int indexStep,
                          int count);

// Steps n of multiplying w0 by q until it falls below 0.0001, at most cap.
int MP_KirlianStepLimit(float w0, float q, int cap);

// Target colour (r, g, b) / sqrt(max(r^2 + g^2 + b^2, 0.001)).
void MP_KirlianTargetColour(const float* rgb, float* t);
