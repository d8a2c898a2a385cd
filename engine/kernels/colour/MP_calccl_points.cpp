/*
 * Computes a change of tone or colour once per call, as look-up tables, percentile points or
 * channel gains, and then applies it to the rows of the picture. The table operators hand their
 * points to the table fill through lummin and lummax of the record, so these must be set before
 * the table pass. The percentile and white balance operators keep their values in a struct that
 * the row tasks read through t.variables. Operators with a geometry prepare it first and then
 * choose between a full row task, which passes its effect on for combination, and a reduced one,
 * which stores it directly.
 */
#include "MP_calccl_points.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calccl_frame.h"
#include "MP_defs.h"
#include "MP_math.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int kTableEntries = 65536;
// 1/65535 as the float 65537 / 2^32, the table's scale.
constexpr float kInvScale = 65537.0f / 4294967296.0f;

// How a point table treats an empty range (white point not above black).
enum class EmptyRange
{
    Identity,  // every value stays
    UnitScale, // the black point is still subtracted, with factor 1
};

// Entries [first, end) of a point table from black point `black` to white
// point `white`. `half` stores the mean of the stretched and the own value.
void fillPointTable(unsigned short* table, float black, float white, EmptyRange empty, bool half, int first,
                    int end)
{
    const float d = white - black;
    // Written as a negation so that a NaN range also ends in the identity table instead of
    // reaching the conversion to int below.
    if (!(d > 0.0f) && empty == EmptyRange::Identity) {
        for (int i = first; i < end; ++i)
            table[i] = static_cast<unsigned short>(i);
        return;
    }
    // A range with d <= 0 gets here only with UnitScale; the factor 1 avoids a division by zero
    // and a falling, inverted ramp.
    const float inv = d > 0.0f ? 1.0f / d : 1.0f;
    for (int i = first; i < end; ++i) {
        // With black 0.25 and white 0.75, entry 16384 comes out just above 0 and entry 49152 just
        // above 1, so they store 0 and 65535.
        const float v = (static_cast<float>(i) * kInvScale - black) * inv;
        // Both ends are cut off before the cast, because converting a float outside the int range
        // is undefined. The cast itself truncates.
        const unsigned t =
            v < 0.0f ? 0u : (v > 1.0f ? 65535u : static_cast<unsigned>(static_cast<int>(v * 65535.0f)));
        // The sum is at most 131070, so it needs the unsigned type and not the 16-bit one. In the
        // example above, entry 49152 with half set stores (65535 + 49152) >> 1 = 57343.
        table[i] = static_cast<unsigned short>(half ? (t + static_cast<unsigned>(i)) >> 1 : t);
    }
}

// Selects the variant that runPoints carries out. The two numbers are block indices into the
// record, so they must agree with the operator's order of controls.
struct PointKernel
{
    int combo;    // < 0: no layer and no geometry (the plain look-up)
    // A negative value skips the geometry preparation; the frame is then given block 0 instead.
    int geometry;
    bool half;
};

// The point table pass for the record's lummin and lummax, then the look-up
// in one split of the rows.
int runPoints(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, MP_Params* params,
              PointKernel k)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    auto* table = static_cast<unsigned short*>(MP_UpdateBuffer(kTableEntries * sizeof(unsigned short)));
    if (!table)
        return MP_OUTOFMEMORY;
    // One table serves the three channels, so a grey pixel stays grey.
    MP_CCLookupVars v{MP_FrameBlock{w, h, source, dest, 0, 1.0f, k.geometry < 0 ? 0 : k.geometry},
                      {table, table, table}};
    if (k.geometry >= 0)
        if (const int r = MP_calcPrepareGeometry(w, h, k.geometry, params); r != MP_SUCCESS)
            return r;
    // lummin and lummax are read through the record when the fill runs, not when the lambda is
    // made, so they must not change until the table pass has returned.
    auto fill = [table, params, k](int first, int end) {
        fillPointTable(table, params->lummin, params->lummax, EmptyRange::Identity, k.half, first, end);
    };
    if (const int r = MP_CCTablePass(fill); r != MP_SUCCESS)
        return r;
    // The test for a combo comes first: without one, no block of the record is consulted and the
    // plain look-up task is used.
    const bool full = k.combo >= 0 && MP_CCChooseFull(v.frame, params, k.combo);
    return MP_CCRowSplit(full ? &MP_CCLookupBlendTask : &MP_CCLookupTask, &v, params, h);
}

// ---------------------------------------------------------------------------
// Percentiles

struct PercentVars
{
    MP_FrameBlock frame;
    float S, M, L; // shadow, mid and light points on 0..1
    float lum[3];
};

// The pixel's effect colour: luminance S to 0, M to one half and L to full
// scale along two quadratic arcs, the channel ratios kept.
inline void percentEffect(const PercentVars& v, const float* c, float* e)
{
    // The branches below run from the top down, so where points coincide the higher one decides.
    // With S = 0, M = 0.5 and L = 1, D = 0.25 gives I = 0.1245 and D = 0.75 gives I = 0.8755.
    const float D = v.lum[0] * c[0] + v.lum[1] * c[1] + v.lum[2] * c[2];
    float I;
    if (D >= v.L) {
        const float q = v.L - D;
        I = (1.0f - q * q) * 0.5f + 0.5f;
    } else if (D >= v.M) {
        // H runs from 1 at M down to nearly 0 at L, which makes the arc flatten towards the light
        // point. The 0.001 keeps the quotient finite when M and L are equal.
        const float H = 1.0f - (D - v.M) * (1.0f / (v.L - v.M + 0.001f));
        I = (1.0f - H * H) * 0.5f + 0.5f;
    } else if (D >= v.S) {
        const float H = (D - v.S) * (1.0f / (v.M - v.S + 0.001f));
        I = H * H * 0.5f;
    } else {
        e[0] = e[1] = e[2] = 0.0f;
        return;
    }
    // One common factor for the three channels keeps their ratios; the 0.001 avoids a division by
    // zero for a black pixel when S is 0.
    const float f = I / (D + 0.001f);
    for (int k = 0; k < 3; ++k)
        e[k] = c[k] * f;
}

void percentFullTask(TaskFuncParams t)
{
    const PercentVars& v = *static_cast<const PercentVars*>(t.variables);
    MP_CCFullRows<MP_CCRead::Plain>(v.frame, t.params, t.y_start, t.y_end,
                                    [&v](size_t, const unsigned short*, const float* o, float* e) {
                                        percentEffect(v, o, e);
                                    });
}

// Here the effect is the final value. A strongly coloured pixel has a channel well above its
// luminance, so the common factor can lift that channel past 1, and the result goes through the
// clamping store.
void percentReducedTask(TaskFuncParams t)
{
    const PercentVars& v = *static_cast<const PercentVars*>(t.variables);
    MP_CCReducedRows(v.frame, t.y_start, t.y_end, [&v](size_t, const unsigned short* in, unsigned short* out) {
        const float o[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
        float e[3];
        percentEffect(v, o, e);
        for (int k = 0; k < 3; ++k)
            out[k] = MP_CCStoreClamped(e[k]);
    });
}

// A count threshold trunc(x) held to 0 .. 2^62 (x may be any float).
long long threshold(float x)
{
    // Catches zero, negative values and NaN alike. A threshold of 0 is already met at table entry
    // 0.
    if (!(x > 0.0f))
        return 0;
    // The limit lies just below 2^62, so the cast never sees a value that long long cannot hold.
    return x >= 4.6e18f ? (1LL << 62) : static_cast<long long>(x);
}

// Counts the luminance of the whole source, then walks the cumulative counts once and writes S, M
// and L into v. It has to finish before the row tasks start: they read these points, and they may
// overwrite the source when both buffers are the same.
int percentPoints(int w, int h, unsigned short* source, MP_Params* params, PercentVars& v)
{
    // 256 KiB: on the heap, not on a task thread's stack.
    std::unique_ptr<unsigned[], decltype(&std::free)> counts(
        static_cast<unsigned*>(MP_malloc(kTableEntries * sizeof(unsigned))), &std::free);
    if (!counts)
        return MP_OUTOFMEMORY;
    unsigned* c = counts.get();
    std::memset(c, 0, kTableEntries * sizeof(unsigned));
    // Weights with 14 fractional bits, held in 64 bits so that the products below cannot overflow
    // for ordinary weights. With weights that sum to 1, a white pixel lands at entry 65531 at
    // most, since 16383 is divided by 16384.
    const long long wr = static_cast<long long>(params->lumr * 16383.0f);
    const long long wg = static_cast<long long>(params->lumg * 16383.0f);
    const long long wb = static_cast<long long>(params->lumb * 16383.0f);
    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    for (size_t i = 0; i < pixels; ++i) {
        const unsigned short* p = source + i * 3;
        const long long index = (wr * p[0] + wg * p[1] + wb * p[2]) >> 14;
        // Weights that do not sum to 1 must not count outside the table.
        ++c[index < 0 ? 0 : (index > 65535 ? 65535 : index)];
    }
    // Cumulative counts in 64 bits: a picture may hold more than 2^32 pixels.
    const float N = static_cast<float>(pixels);
    const float s = params->p[0][0], m = params->p[1][0], l = params->p[2][0];
    // For controls within 0..1 the shares of N stay in separate bands: 0 to 0.33, 0.335 to 0.665
    // and 0.67 to 1. The thresholds therefore rise in order, which guarantees S <= M <= L. Raising
    // the mid control lowers its share and so moves M down.
    const long long A[3] = {threshold(MP_pow(s, 4.0f) * 0.33f * N), threshold(((1.0f - m) * 0.33f + 0.335f) * N),
                            threshold((0.33f * MP_pow(l, 0.25f) + 0.67f) * N)};
    float* points[3] = {&v.S, &v.M, &v.L};
    bool found[3] = {false, false, false};
    unsigned long long cum = 0;
    for (int i = 0; i < kTableEntries; ++i) {
        cum += c[i];
        // Each point takes the first entry whose cumulative count reaches its threshold. One entry
        // may settle several points: if all pixels share entry 32768, M and L both become 0.5,
        // while a shadow control of 0 leaves S at 0.
        for (int k = 0; k < 3; ++k)
            if (!found[k] && static_cast<long long>(cum) >= A[k]) {
                *points[k] = static_cast<float>(i) / 65536.0f;
                found[k] = true;
            }
    }
    // A threshold above the count (N rounded to single precision) is never
    // reached: the point is the top of the table.
    for (int k = 0; k < 3; ++k)
        if (!found[k])
            *points[k] = 65535.0f / 65536.0f;
    return MP_SUCCESS;
}

// ---------------------------------------------------------------------------
// White balance

struct WhiteVars
{
    MP_FrameBlock frame;
    float gainFull[3];
    float gainReduced[3];
};

// The products are passed on without a clamp; gains above 1 can push a channel over full scale
// here.
void whiteFullTask(TaskFuncParams t)
{
    const WhiteVars& v = *static_cast<const WhiteVars*>(t.variables);
    MP_CCFullRows<MP_CCRead::Plain>(v.frame, t.params, t.y_start, t.y_end,
                                    [&v](size_t, const unsigned short*, const float* o, float* e) {
                                        for (int k = 0; k < 3; ++k)
                                            e[k] = o[k] * v.gainFull[k];
                                    });
}

void whiteReducedTask(TaskFuncParams t)
{
    const WhiteVars& v = *static_cast<const WhiteVars*>(t.variables);
    MP_CCReducedRows(v.frame, t.y_start, t.y_end, [&v](size_t, const unsigned short* in, unsigned short* out) {
        for (int k = 0; k < 3; ++k)
            out[k] = MP_CCStoreClamped(in[k] * MP_INV65535 * v.gainReduced[k]);
    });
}

} // namespace

extern "C" {

int MP_calcPixelbwpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                        unsigned, MP_Params* params)
{
    return runPoints(width, height, source, dest, params, PointKernel{-1, -1, false});
}

int MP_calcPixelhalfbwpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                            unsigned, MP_Params* params)
{
    return runPoints(width, height, source, dest, params, PointKernel{-1, -1, true});
}

int MP_calcPixelautomaticbwpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned, unsigned, MP_Params* params)
{
    return runPoints(width, height, source, dest, params, PointKernel{0, 1, false});
}

int MP_calcPixelmanualbwpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned, unsigned, MP_Params* params)
{
    // Checked here as well as in runPoints, because the record is written before runPoints is
    // called.
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    // Black point 0..0.499, white point 0.501..1: the range is never empty.
    params->lummin = 0.499f * params->p[0][0];
    // Controls of 0.2 and 0.8 give the range 0.0998 to 0.9002.
    params->lummax = 0.499f * params->p[1][0] + 0.501f;
    return runPoints(width, height, source, dest, params, PointKernel{2, 3, false});
}

int MP_calcPixelManualRGBpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    auto* tables = static_cast<unsigned short*>(MP_UpdateBuffer(3 * kTableEntries * sizeof(unsigned short)));
    if (!tables)
        return MP_OUTOFMEMORY;
    MP_CCLookupVars v{MP_FrameBlock{w, h, source, dest, 0, 1.0f, 7},
                      {tables, tables + kTableEntries, tables + 2 * kTableEntries}};
    if (const int r = MP_calcPrepareGeometry(w, h, 7, params); r != MP_SUCCESS)
        return r;
    // The channels share lummin and lummax, so each table pass must be complete before the next
    // turn overwrites them. Channel c takes its dark point from block 2c and its light point from
    // block 2c + 1.
    for (int c = 0; c < 3; ++c) {
        params->lummin = 0.499f * params->p[2 * c][0];
        params->lummax = 0.501f + 0.499f * params->p[2 * c + 1][0];
        unsigned short* table = tables + c * kTableEntries;
        // The range is empty only if the dark control exceeds the light one by about 1.004 or
        // more, which controls within 0..1 cannot do.
        auto fill = [table, params](int first, int end) {
            fillPointTable(table, params->lummin, params->lummax, EmptyRange::UnitScale, false, first, end);
        };
        if (const int r = MP_CCTablePass(fill); r != MP_SUCCESS)
            return r;
    }
    const bool full = MP_CCChooseFull(v.frame, params, 6);
    return MP_CCRowSplit(full ? &MP_CCLookupBlendTask : &MP_CCLookupTask, &v, params, h);
}

int MP_calcPixelpercentbwpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    PercentVars v{};
    v.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 4};
    v.lum[0] = params->lumr;
    v.lum[1] = params->lumg;
    v.lum[2] = params->lumb;
    if (const int r = MP_calcPrepareGeometry(w, h, 4, params); r != MP_SUCCESS)
        return r;
    // Fills the points in v from the still unchanged source, so it must stay ahead of the row
    // pass.
    if (const int r = percentPoints(w, h, source, params, v); r != MP_SUCCESS)
        return r;
    const bool full = MP_CCChooseFull(v.frame, params, 3);
    return MP_CCRowSplit(full ? &percentFullTask : &percentReducedTask, &v, params, h);
}

int MP_calcPixelWhitebalance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    WhiteVars v{};
    v.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 2};
    const float* colour = params->p[0] + 2;
    // The two tasks take the mean differently (a third, 0.33333): the
    // reduced task's gains of a grey pick are a little below 1.
    const float meanFull = (colour[0] + colour[1] + colour[2]) / 3.0f + 1.0f;
    const float meanReduced = (colour[0] + colour[1] + colour[2]) * 0.33333f + 1.0f;
    for (int k = 0; k < 3; ++k) {
        // A pick of 1, 0.5, 0 has the mean 0.5 and gives the gains 0.25, 1 and 2.25: the channel
        // that dominates the pick is lowered and the weak one is raised.
        v.gainFull[k] = (meanFull - colour[k]) * (meanFull - colour[k]);
        v.gainReduced[k] = (meanReduced - colour[k]) * (meanReduced - colour[k]);
    }
    if (const int r = MP_calcPrepareGeometry(w, h, 2, params); r != MP_SUCCESS)
        return r;
    const bool full = MP_CCChooseFull(v.frame, params, 1);
    return MP_CCRowPass(full ? &whiteFullTask : &whiteReducedTask, &v, params, h);
}

} // extern "C"
