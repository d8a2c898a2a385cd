// Chromatic zoom and RAW lens geometry: every output pixel is sampled
// bilinearly from a source position of its own, so both write into the work
// buffer of the effect frame and copy it into the destination at the end.
#include "MP_calccl_lens.h"

#include "MP_calc.h"
#include "MP_interpol.h"
#include "MP_interpol_taps.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_tasks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace {

MP_LensParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<MP_LensParamBlock*>(task.variables);
}

// Channel values of the chromatic zoom at (x, y); a channel whose sample
// falls outside the picture is 0.
void chromaticSample(const MP_LensParamBlock& v, int x, int y, float* out)
{
    const MP_FrameBlock& f = v.fx.frame;
    const float W = static_cast<float>(f.width);
    const float H = static_cast<float>(f.height);
    const float D = MP_sqrt(W * W + H * H);
    const float dx = static_cast<float>(x) - v.cx;
    const float dy = static_cast<float>(y) - v.cy;
    const float r = MP_sqrt(dx * dx + dy * dy) / D;
    for (int c = 0; c < 3; ++c)
    {
        const float k = (r * v.factor[c] + 1.0f) * v.inverseZoom;
        const float X = dx * k + v.cx;
        const float Y = k * dy + v.cy;
        if (!(X >= 0.0f && X < W && Y >= 0.0f && Y < H))
        {
            out[c] = 0.0f;
            continue;
        }
        out[c] = c == 0 ? MP_tex2D16intBilinearR(f.width, f.height, f.source, X, Y)
                        : (c == 1 ? MP_tex2D16intBilinearG(f.width, f.height, f.source, X, Y)
                                  : MP_tex2D16intBilinearB(f.width, f.height, f.source, X, Y));
    }
}

float channelFactor(float value)
{
    const float d = value - 0.5f;
    return MP_sign(d) * (d * d * 2.0f) * 0.05f;
}

// ---------------------------------------------------------------------------
// RAW geometry.

// What all positions of one call share.
struct GeometryFrame
{
    float W, H, J;
    float halfW, halfH;
    float lensFF; // f squared
};

GeometryFrame geometryFrame(const MP_LensParamBlock& v)
{
    const float W = static_cast<float>(v.fx.frame.width);
    const float H = static_cast<float>(v.fx.frame.height);
    return {W, H, MP_min(W, H), 0.5f * W, 0.5f * H, v.lensF * v.lensF};
}

// The lens step's terms of one column (or row): they depend on that
// coordinate alone, so a block of rows computes each column's once.
struct AxisTerm
{
    float at;
    float squared;    // ((at - centre) / J)^2
    float fromMiddle; // at - size / 2
};

AxisTerm axisTerm(int at, float centre, float J, float half)
{
    const float f = static_cast<float>(at);
    const float a = (f - centre) / J;
    return {f, a * a, f - half};
}

// Four neighbouring pixels of a row go through the geometry side by side.
// Every step is the one-pixel step lane by lane (same operations, same
// order), so a position has the same bits on either path. The library calls
// stay one lane at a time: their vector forms round differently, and the
// vector extensions have no square root.
using Lanes = float __attribute__((vector_size(16)));
constexpr int kLanes = 4;

template <typename F>
Lanes eachLane(Lanes a, F&& f)
{
    Lanes r;
    for (int k = 0; k < kLanes; ++k)
        r[k] = f(a[k]);
    return r;
}

template <typename T>
T splat(float a)
{
    if constexpr (std::is_same_v<T, float>)
        return a;
    else
        return T{a, a, a, a};
}

float squareRoot(float a)
{
    return MP_sqrt(a);
}

Lanes squareRoot(Lanes a)
{
    return eachLane(a, [](float x) { return MP_sqrt(x); });
}

// ln of a perspective term. With the perspective at neutral the argument is
// exactly 1 for every pixel, and ln 1 is +0: the call is left out, not the
// value.
float perspectiveLog(float argument)
{
    return argument == 1.0f ? 0.0f : MP_log(argument);
}

Lanes perspectiveLog(Lanes argument)
{
    const auto one = argument == 1.0f;
    if (one[0] && one[1] && one[2] && one[3])
        return Lanes{};
    return eachLane(argument, [](float x) { return perspectiveLog(x); });
}

void sineCosine(float a, float& s, float& c)
{
    s = MP_sin(a);
    c = MP_cos(a);
}

void sineCosine(Lanes a, Lanes& s, Lanes& c)
{
    for (int k = 0; k < kLanes; ++k)
        sineCosine(a[k], s[k], c[k]);
}

// The perspective term's argument; with a neutral control the numerator is
// a signed zero (or NaN), which the division by H would leave as it is.
template <typename T>
T perspectiveArgument(float control, T offset, float size)
{
    const T n = control * offset;
    return (control == 0.0f ? n : n / size) + 1.0f;
}

// Lens and perspective: the offsets from the centre that the rotation turns.
// colAt, colSquared and colMiddle are the column's AxisTerm.
template <bool Lens, typename T>
void geometryOffsets(const MP_LensParamBlock& v, const GeometryFrame& g, T colAt, T colSquared, T colMiddle,
                     const AxisTerm& row, T& outDx, T& outDy)
{
    const float W = g.W;
    const float H = g.H;
    T X = colAt;
    T Y = splat<T>(row.at);
    if constexpr (Lens)
    {
        const T d = squareRoot(colSquared + row.squared + g.lensFF);
        const T s = (v.lensSign > 0.0f ? v.lensF / d : d / v.lensF) * v.lensQ;
        X = colMiddle * s + g.halfW;
        Y = row.fromMiddle * s + g.halfH;
    }
    const T e1 = perspectiveLog(perspectiveArgument(v.pv, Y - v.cy, H));
    X = X - (X - v.cx) * e1;
    const T e2 = perspectiveLog(perspectiveArgument(v.ph, X - v.cx, W));
    Y = Y - (Y - v.cy) * e1;
    outDy = Y - (Y - v.cy) * e2 - v.cy;
    outDx = X - (X - v.cx) * e2 - v.cx;
}

// A trapezoid of strength t along one axis: `a` runs along the axis of
// size A, `b` across it (size B). The horizontal one bends rows, the
// vertical one the same with the axes exchanged.
template <typename T>
void trapezoid(float t, float A, float B, T& a, T& b)
{
    if (t < 0.0f)
    {
        a = (2.0f / (2.0f - a / A) - 1.0f) * (-t) * A + (1.0f + t) * a;
        const T S = -t * B / 4.0f * (1.0f - a / A);
        b = S + b / B * (B - 2.0f * S);
    }
    else if (t > 0.0f)
    {
        a = (1.0f - (2.0f / (a / A + 1.0f) - 1.0f)) * t * A + (1.0f - t) * a;
        const T S = a / A * B / 4.0f * t;
        b = S + b / B * (B - 2.0f * S);
    }
}

// Rotation and zoom of the offsets at angle phi, then the trapezoids,
// stretches, aspect and shift. Returns whether the position is inside (a
// lane mask for Lanes).
template <typename T>
auto geometryPlace(const MP_LensParamBlock& v, const GeometryFrame& g, T dx, T dy, T phi, T& outX, T& outY)
{
    const float W = g.W;
    const float H = g.H;
    const T r = 0.9995f * squareRoot(dx * dx + dy * dy) / v.zoom;
    T sine, cosine;
    sineCosine(phi + v.theta, sine, cosine);
    T Q = r * cosine + v.cy;
    T P = v.cx - r * sine;

    trapezoid(v.t, H, W, Q, P);
    trapezoid(v.u, W, H, P, Q);
    if (v.vs < 0.0f)
        Q = H - (H - Q) * (1.0f + 0.5f * v.vs);
    if (v.hs < 0.0f)
        P = W - (W - P) * (1.0f + 0.5f * v.hs);
    if (v.hs > 0.0f)
        P = P * (1.0f - 0.5f * v.hs);
    if (v.vs > 0.0f)
        Q = Q * (1.0f - 0.5f * v.vs);

    const T sxp = (P - v.cx) / (1.0f + v.aspect) + v.cx - v.sx * W;
    const T syp = (Q - v.cy) * (1.0f + v.aspect) + v.cy - v.sy * H;
    outX = sxp;
    outY = syp;
    // The last column and row count as outside: the bilinear sample needs a
    // right and a lower neighbour.
    return sxp >= 0.0f && sxp < W - 1.0f && syp >= 0.0f && syp < H - 1.0f;
}

unsigned short rawSample(int value)
{
    return static_cast<unsigned short>(
        static_cast<int>(MP_clamp(static_cast<float>(value) * MP_INV65535, 0.0f, 1.0f) * 65535.0f));
}

// Columns a block of rows resamples together: under a rotation an output
// row runs across many source rows, and a narrow block keeps the source
// rows it reads in cache for the next output row.
constexpr int kRawBlock = 64;

Lanes lanesAt(const float* p)
{
    Lanes l;
    std::memcpy(&l, p, sizeof l);
    return l;
}

void storeLanes(float* p, Lanes l)
{
    std::memcpy(p, &l, sizeof l);
}

template <bool Lens>
[[gnu::flatten]] void rawRowsOf(const MP_LensParamBlock& v, int yStart, int yEnd)
{
    using namespace mp_interpol;
    const MP_FrameBlock& f = v.fx.frame;
    const GeometryFrame g = geometryFrame(v);
    for (int x0 = 0; x0 < f.width; x0 += kRawBlock)
    {
        const int n = std::min(kRawBlock, f.width - x0);
        const int laned = n / kLanes * kLanes;
        float colAt[kRawBlock], colSquared[kRawBlock], colMiddle[kRawBlock];
        for (int i = 0; i < n; ++i)
        {
            const AxisTerm c = axisTerm(x0 + i, v.cx, g.J, g.halfW);
            colAt[i] = c.at;
            colSquared[i] = c.squared;
            colMiddle[i] = c.fromMiddle;
        }
        for (int y = yStart; y < yEnd; ++y)
        {
            const AxisTerm row = axisTerm(y, v.cy, g.J, g.halfH);
            float sx[kRawBlock];
            float sy[kRawBlock];
            float phi[kRawBlock];
            bool inside[kRawBlock];
            // In steps over the whole block, so that the independent calls
            // of neighbouring pixels overlap instead of waiting each for the
            // chain before it.
            for (int i = 0; i < laned; i += kLanes)
            {
                Lanes dx, dy;
                geometryOffsets<Lens>(v, g, lanesAt(colAt + i), lanesAt(colSquared + i), lanesAt(colMiddle + i),
                                      row, dx, dy);
                storeLanes(sx + i, dx);
                storeLanes(sy + i, dy);
            }
            for (int i = laned; i < n; ++i)
                geometryOffsets<Lens>(v, g, colAt[i], colSquared[i], colMiddle[i], row, sx[i], sy[i]);
            for (int i = 0; i < n; ++i)
                phi[i] = std::atan2(sy[i], sx[i]);
            for (int i = 0; i < laned; i += kLanes)
            {
                Lanes px, py;
                const auto in = geometryPlace(v, g, lanesAt(sx + i), lanesAt(sy + i), lanesAt(phi + i), px, py);
                storeLanes(sx + i, px);
                storeLanes(sy + i, py);
                for (int k = 0; k < kLanes; ++k)
                    inside[i + k] = in[k] != 0;
            }
            for (int i = laned; i < n; ++i)
                inside[i] = geometryPlace(v, g, sx[i], sy[i], phi[i], sx[i], sy[i]);
            unsigned short* d = f.destination + (static_cast<size_t>(y) * f.width + x0) * 3;
            for (int i = 0; i < n; ++i, d += 3)
            {
                if (!inside[i])
                {
                    d[0] = d[1] = d[2] = 0;
                    continue;
                }
                // Inside, both taps lie in the picture and the fractions are
                // not negative: the clamps of the general sampler never bite.
                const Taps tx = clampTaps(sx[i], f.width);
                const Taps ty = clampTaps(sy[i], f.height);
                const Quad<int> q = quad<int>(f.width, tx, ty);
                for (int ch = 0; ch < 3; ++ch)
                    d[ch] = rawSample(blend16(f.source, q, tx.f, ty.f, ch));
            }
        }
    }
}

void rawRows(const TaskFuncParams& task)
{
    const MP_LensParamBlock& v = blockOf(task);
    if (v.lensSign != 0.0f)
        rawRowsOf<true>(v, task.y_start, task.y_end);
    else
        rawRowsOf<false>(v, task.y_start, task.y_end);
}

// Rows in the RAW geometry's bands: at most 64 tasks a band, each with a
// counter of its own; with `scan` the automatic zoom's border test, which
// stops at the first band whose tasks found a border pixel outside.
int rawBands(TaskFunc task, MP_LensParamBlock& v, MP_Params* params, bool scan, bool& outside)
{
    const int rows = v.fx.frame.height;
    const int slices = std::min(MP_FrameSliceCount(), MP_RAWGEOMETRY_MAXTASKS);
    TaskFuncParams record{};
    record.params = params;
    record.variables = &v;
    record.thread_count = slices;
    outside = false;
    bool cancelled = false;
    MP_FrameForEachSlice(
        rows, MP_FrameBandCount(rows), slices,
        [&](int first, int end, int index) {
            if (cancelled || MP_UI_GetIsCalculatingCancelRequest())
            {
                cancelled = true;
                return;
            }
            v.counters[index] = 0;
            record.y_start = first;
            record.y_end = end;
            record.thread_index = index;
            C_AddTask(task, record);
        },
        [&](int, int end) {
            C_WaitTasks();
            if (cancelled || MP_UI_GetIsCalculatingCancelRequest())
            {
                cancelled = true;
                return false;
            }
            if (scan)
            {
                int sum = 0;
                for (int i = 0; i < slices; ++i)
                    sum += v.counters[i];
                std::fill(v.counters, v.counters + slices, 0);
                outside = sum > 0;
                return !outside;
            }
            C_AddMessage(_category, static_cast<float>(end) / static_cast<float>(rows) * _progressdelta +
                                        _progressstart);
            return true;
        });
    return cancelled ? MP_CANCELLED : MP_SUCCESS;
}

} // namespace

extern "C" {

bool MP_RAWGeometryPosition(const MP_LensParamBlock* b, int x, int y, float* outX, float* outY)
{
    const MP_LensParamBlock& v = *b;
    const GeometryFrame g = geometryFrame(v);
    const AxisTerm col = axisTerm(x, v.cx, g.J, g.halfW);
    const AxisTerm row = axisTerm(y, v.cy, g.J, g.halfH);
    float dx, dy;
    if (v.lensSign != 0.0f)
        geometryOffsets<true>(v, g, col.at, col.squared, col.fromMiddle, row, dx, dy);
    else
        geometryOffsets<false>(v, g, col.at, col.squared, col.fromMiddle, row, dx, dy);
    return geometryPlace(v, g, dx, dy, std::atan2(dy, dx), *outX, *outY);
}

void MP_Task_calcPixelChromaticZoom(TaskFuncParams task)
{
    const MP_LensParamBlock& v = blockOf(task);
    MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) { chromaticSample(v, x, y, e); });
}

void MP_Task_calcPixelChromaticZoomReduced(TaskFuncParams task)
{
    const MP_LensParamBlock& v = blockOf(task);
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short*, unsigned short* d) {
        float c[3];
        chromaticSample(v, x, y, c);
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = MP_FrameWriteBack(MP_clamp(c[ch], 0.0f, 1.0f));
    });
}

void MP_Task_calcPixelRAWGeometry(TaskFuncParams task)
{
    rawRows(task);
}

void MP_Coord_calcPixelRAWGeometry(TaskFuncParams task)
{
    MP_LensParamBlock& v = blockOf(task);
    const int w = v.fx.frame.width;
    const int h = v.fx.frame.height;
    int& counter = v.counters[task.thread_index];
    counter = 0;
    for (int y = task.y_start; y < task.y_end && counter == 0; ++y)
    {
        const bool wholeRow = y == 0 || y == h - 1;
        for (int x = 0; x < w; x = wholeRow || x == w - 1 ? x + 1 : w - 1)
        {
            float sx, sy;
            if (!MP_RAWGeometryPosition(&v, x, y, &sx, &sy))
                ++counter;
        }
    }
}

int MP_calcPixelChromaticZoom(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    MP_LensParamBlock v{};
    // Blocks 0, 1, 2 hold green, blue and red.
    const float green = params->p[0][0];
    const float blue = params->p[1][0];
    const float red = params->p[2][0];
    v.factor[0] = channelFactor(red);
    v.factor[1] = channelFactor(green);
    v.factor[2] = channelFactor(blue);
    float W = 0.0f;
    for (float value : {green, blue, red})
        if (value > 0.5f)
        {
            const float a = 2.0f * MP_fabs(value - 0.5f);
            W = MP_max(W, a * a);
        }
    v.inverseZoom = 1.0f / (1.0f + W * 0.015f);
    v.cx = static_cast<float>(width) * params->p[4][0];
    v.cy = params->p[4][1] * static_cast<float>(height);
    const MP_FxKernel kernel{5, 6, MP_Task_calcPixelChromaticZoom, MP_Task_calcPixelChromaticZoomReduced, nullptr, 8};
    return MP_FxRun(kernel, v.fx, &v, width, height, source, dest, params);
}

int MP_calcPixelRAWGeometry(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                            unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const size_t bytes = MP_FrameBufferBytes(width, height, 3 * sizeof(unsigned short));
    auto* work = static_cast<unsigned short*>(MP_UpdateBuffer(bytes));
    if (!work)
        return MP_OUTOFMEMORY;
    MP_LensParamBlock v{};
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    v.fx.frame = MP_FrameBlock{w, h, source, work, 0, 1.0f, -1};
    v.fx.params = params;
    const float lens = params->p[0][0] - 0.5f;
    if (lens != 0.0f)
    {
        const float amount = 2.0f * MP_fabs(lens);
        v.lensSign = lens > 0.0f ? 1.0f : -1.0f;
        v.lensF = 10.0f - 9.5f * MP_pow(amount, 0.125f);
        const float q = 1.0f / (0.4f * amount * amount * amount * amount + 1.0f);
        v.lensQ = lens > 0.0f ? 1.0f / q : q;
    }
    v.pv = params->p[1][0] - 0.5f;
    v.ph = params->p[2][0] - 0.5f;
    v.theta = (0.75f - (params->p[3][0] - 0.5f) / 9.0f) * 2.0f * 3.1415927f;
    v.aspect = (params->p[5][0] - 0.5f) * 0.4f;
    v.sx = (params->p[6][0] - 0.5f) * 0.4f;
    v.sy = (params->p[6][1] - 0.5f) * 0.4f;
    v.cx = static_cast<float>(w) * params->p[7][0];
    v.cy = static_cast<float>(h) * params->p[7][1];
    v.t = (0.5f - params->p[9][0]) * 2.0f;
    v.u = (0.5f - params->p[9][1]) * 2.0f;
    v.vs = (0.5f - params->p[9][2]) * 2.0f;
    v.hs = (0.5f - params->p[9][3]) * 2.0f;

    float fit = 1.0f;
    if (MP_FrameTruncControl(params->p[8][0], -1, 1) != 0)
    {
        // Bisection for the least zoom whose border stays inside the source.
        float zoom = 5.01f;
        float step = 5.0f;
        fit = 5.01f;
        for (int i = 0; i < 20; ++i)
        {
            v.zoom = zoom;
            bool outside = false;
            if (const int r = rawBands(MP_Coord_calcPixelRAWGeometry, v, params, true, outside); r != MP_SUCCESS)
                return r;
            if (outside)
            {
                zoom += step;
            }
            else
            {
                fit = zoom;
                zoom -= step;
            }
            step *= 0.5f;
        }
    }
    v.zoom = params->p[4][0] + fit;
    bool unused = false;
    if (const int r = rawBands(MP_Task_calcPixelRAWGeometry, v, params, false, unused); r != MP_SUCCESS)
        return r;
    std::memcpy(dest, work, bytes);
    return MP_SUCCESS;
}

} // extern "C"
