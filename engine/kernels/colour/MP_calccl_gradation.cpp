#include "MP_calccl_gradation.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calccl_colour_avx2.h"
#include "MP_calccl_frame.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_tmcolormap.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kTableEntries = 65536;
// i / 65535 as i x 65537 / 2^32 in single precision, the table's scale.
constexpr float kInvScale = 65537.0f / 4294967296.0f;
// Colour map weights: 32,767 stands for 1 (1/32767 as 32769 / 2^30).
constexpr float kInvMapScale = 32769.0f / 1073741824.0f;

struct GradationVars
{
    MP_FrameBlock frame;
    const float* gain[3];         // one table per channel (or one table thrice)
    const unsigned short* colmap; // null: the record's fixed weights
};

// Table index of the pixel at index i from its channels c on the scale
// `scale` (1 for values read as 0..1, 65535 for stored values): the reduced
// task forms L x 65535 straight from the stored values.
inline unsigned short indexAt(const GradationVars& v, const MP_Params* params, size_t i, const float* c, float scale)
{
    float s;
    if (v.colmap) {
        const unsigned short* m = v.colmap + i * 3;
        s = (m[0] * c[0] + m[1] * c[1] + m[2] * c[2]) * kInvMapScale;
    } else {
        s = MP_CCLuminance(params, c);
    }
    s *= scale;
    // The index is taken as an unsigned 16-bit value: a luminance above full
    // scale (map weights summing above 1) wraps as a stored index does.
    return !(s > 0.0f) ? 0 : static_cast<unsigned short>(static_cast<unsigned>(s));
}

void fullTask(TaskFuncParams t)
{
    const GradationVars& v = *static_cast<const GradationVars*>(t.variables);
    const MP_Params* params = t.params;
    MP_CCFullRows<MP_CCRead::Plain>(v.frame, t.params, t.y_start, t.y_end,
                                    [&](size_t i, const unsigned short*, const float* o, float* e) {
                                        const unsigned short n = indexAt(v, params, i, o, 65535.0f);
                                        for (int c = 0; c < 3; ++c) {
                                            const float x = o[c] * v.gain[c][n];
                                            e[c] = x > 1.0f ? 1.0f : x;
                                        }
                                    });
}

// On the stored values: v x G, truncated, capped at full scale.
void reducedTask(TaskFuncParams t)
{
    const GradationVars& v = *static_cast<const GradationVars*>(t.variables);
    const MP_Params* params = t.params;
    MP_CCReducedRows(v.frame, t.y_start, t.y_end, [&](size_t i, const unsigned short* in, unsigned short* out) {
        const float raw[3] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
        const unsigned short n = indexAt(v, params, i, raw, 1.0f);
        for (int c = 0; c < 3; ++c) {
            const float x = raw[c] * v.gain[c][n];
            out[c] = x >= 65535.0f ? 65535 : static_cast<unsigned short>(static_cast<int>(x));
        }
    });
}

// Four single-precision or 32-bit integer lanes, and eight 16-bit samples (a
// third of eight RGB48 pixels). The row loops below run on SSE2 as it is.
using Floats = float __attribute__((vector_size(16)));
using Ints = int __attribute__((vector_size(16)));
using Shorts = unsigned short __attribute__((vector_size(16)));

// The eight 16-bit samples at `in` as two lanes of exact floats.
inline void loadSamples(const unsigned short* in, Floats& lo, Floats& hi)
{
    Shorts a;
    std::memcpy(&a, in, sizeof a);
    const Shorts z = {};
    lo = __builtin_convertvector((Ints)__builtin_shufflevector(a, z, 0, 8, 1, 9, 2, 10, 3, 11), Floats);
    hi = __builtin_convertvector((Ints)__builtin_shufflevector(a, z, 4, 12, 5, 13, 6, 14, 7, 15), Floats);
}

// Red, green and blue of four pixels from their samples a = r0 g0 b0 r1,
// b = g1 b1 r2 g2, c = b2 r3 g3 b3; each shuffle takes two lanes of one
// operand and two of the other, one shufps on SSE2.
inline void planes(Floats a, Floats b, Floats c, Floats& r, Floats& g, Floats& bl)
{
    r = __builtin_shufflevector(a, __builtin_shufflevector(b, c, 2, 2, 5, 5), 0, 3, 4, 6);
    g = __builtin_shufflevector(__builtin_shufflevector(a, b, 1, 1, 4, 4), __builtin_shufflevector(b, c, 3, 3, 6, 6),
                                0, 2, 4, 6);
    bl = __builtin_shufflevector(__builtin_shufflevector(a, b, 2, 2, 5, 5), __builtin_shufflevector(c, c, 0, 0, 3, 3),
                                 0, 2, 4, 6);
}

// The stored sample min(65535, trunc(x)) in the low 16 bits of a lane: a lane
// at or above full scale has all bits set, which is 65535 there. Other lanes
// keep the low 16 bits of the truncation, as the scalar store's cast does.
inline Ints storedLanes(Floats x)
{
    return __builtin_convertvector(x, Ints) | (Ints)(x >= 65535.0f);
}

// The low 16 bits of the lanes of a and b, in lane order.
inline Shorts packLow(Ints a, Ints b)
{
    return __builtin_shufflevector((Shorts)a, (Shorts)b, 0, 2, 4, 6, 8, 10, 12, 14);
}

// The weights and tables of a reduced pass with fixed weights.
struct FixedWeights
{
    float lr, lg, lb;
    const float* g0;
    const float* g1;
    const float* g2;
};

// The stored samples of four pixels from their samples a, b, c (as
// planes() takes them): the luminance index of each pixel, its gains from
// the tables and the products, each lane as storedLanes gives it.
template <bool OneCurve>
inline void fourPixels(const FixedWeights& f, Floats a, Floats b, Floats c, Ints& oa, Ints& ob, Ints& oc)
{
    Floats r, g, bl;
    planes(a, b, c, r, g, bl);
    const Floats L = f.lr * r + f.lg * g + f.lb * bl;
    // Lane k's index in the low 16 bits of n[k]; 0 where L is not above 0
    // (NaN included).
    const Ints n = __builtin_convertvector(L, Ints) & (Ints)(L > 0.0f);
    alignas(16) unsigned short low[8];
    std::memcpy(low, &n, sizeof low);
    const unsigned i0 = low[0], i1 = low[2], i2 = low[4], i3 = low[6];
    Floats G0, G1, G2;
    if constexpr (OneCurve) {
        const Floats G = {f.g0[i0], f.g0[i1], f.g0[i2], f.g0[i3]};
        G0 = __builtin_shufflevector(G, G, 0, 0, 0, 1);
        G1 = __builtin_shufflevector(G, G, 1, 1, 2, 2);
        G2 = __builtin_shufflevector(G, G, 2, 3, 3, 3);
    } else {
        G0 = Floats{f.g0[i0], f.g1[i0], f.g2[i0], f.g0[i1]};
        G1 = Floats{f.g1[i1], f.g2[i1], f.g0[i2], f.g1[i2]};
        G2 = Floats{f.g2[i2], f.g0[i3], f.g1[i3], f.g2[i3]};
    }
    oa = storedLanes(a * G0);
    ob = storedLanes(b * G1);
    oc = storedLanes(c * G2);
}

// Rows [first, end): eight pixels at a time in vector lanes (the AVX2 rows
// when `wide`), the rest of a row pixel by pixel, each with the scalar task's
// arithmetic.
template <bool OneCurve>
void fixedRows(const MP_FrameBlock& frame, const FixedWeights& f, int first, int end, int laneEnd, bool wide)
{
    const float lum[3] = {f.lr, f.lg, f.lb};
    const float* const gains[3] = {f.g0, f.g1, f.g2};
    const float lr = f.lr, lg = f.lg, lb = f.lb;
    auto store = [](float x) -> unsigned short {
        return x >= 65535.0f ? 65535 : static_cast<unsigned short>(static_cast<int>(x));
    };
    auto index = [lr, lg, lb](float r, float g, float b) -> unsigned {
        const float s = lr * r + lg * g + lb * b;
        return !(s > 0.0f) ? 0u : static_cast<unsigned short>(static_cast<unsigned>(s));
    };
    const int w = frame.width;
    for (int y = first; y < end; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(w) * 3;
        const unsigned short* in = frame.source + row;
        unsigned short* out = frame.destination + row;
        int x = 0;
        if (wide) {
            x = MP_CCGradationAvx2(lum, gains, in, out, laneEnd);
            in += 3 * x;
            out += 3 * x;
        }
        for (; x < laneEnd; x += 8, in += 24, out += 24) {
            Floats s0, s1, s2, s3, s4, s5;
            loadSamples(in, s0, s1);
            loadSamples(in + 8, s2, s3);
            loadSamples(in + 16, s4, s5);
            Ints o0, o1, o2, o3, o4, o5;
            fourPixels<OneCurve>(f, s0, s1, s2, o0, o1, o2);
            fourPixels<OneCurve>(f, s3, s4, s5, o3, o4, o5);
            const Shorts p0 = packLow(o0, o1), p1 = packLow(o2, o3), p2 = packLow(o4, o5);
            std::memcpy(out, &p0, sizeof p0);
            std::memcpy(out + 8, &p1, sizeof p1);
            std::memcpy(out + 16, &p2, sizeof p2);
        }
        for (; x < w; ++x, in += 3, out += 3) {
            const float r = in[0], g = in[1], b = in[2];
            const unsigned n = index(r, g, b);
            out[0] = store(r * f.g0[n]);
            out[1] = store(g * f.g1[n]);
            out[2] = store(b * f.g2[n]);
        }
    }
}

// The reduced task with the record's fixed weights: the same arithmetic as
// reducedTask, one gain per pixel when the three tables are one.
void reducedFixedTask(TaskFuncParams t)
{
    const GradationVars& v = *static_cast<const GradationVars*>(t.variables);
    const FixedWeights f{t.params->lumr, t.params->lumg, t.params->lumb, v.gain[0], v.gain[1], v.gain[2]};
    // The lanes truncate the luminance to a signed 32-bit integer, which is
    // its unsigned truncation while it stays below 2^31: weights of at most
    // 8192 keep three channels' sum of products below 1.7 x 10^9.
    const bool lanes = MP_fabs(f.lr) <= 8192.0f && MP_fabs(f.lg) <= 8192.0f && MP_fabs(f.lb) <= 8192.0f;
    const int laneEnd = lanes ? v.frame.width - v.frame.width % 8 : 0;
    const bool wide = lanes && MP_CCVectorTasks();
    if (f.g0 == f.g1 && f.g0 == f.g2)
        fixedRows<true>(v.frame, f, t.y_start, t.y_end, laneEnd, wide);
    else
        fixedRows<false>(v.frame, f, t.y_start, t.y_end, laneEnd, wide);
}

// The tonal adjustment's reduced task: on the plainly read values.
void reducedPlainTask(TaskFuncParams t)
{
    const GradationVars& v = *static_cast<const GradationVars*>(t.variables);
    const MP_Params* params = t.params;
    MP_CCReducedRows(v.frame, t.y_start, t.y_end, [&](size_t i, const unsigned short* in, unsigned short* out) {
        const float o[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
        const unsigned short n = indexAt(v, params, i, o, 65535.0f);
        for (int c = 0; c < 3; ++c) {
            const float x = o[c] * v.gain[c][n];
            out[c] = x > 1.0f ? 65535 : MP_FrameWriteBack(x);
        }
    });
}

// Entries [first, end) of a curve table become gains: g[0] = 0, g[i] =
// curve(i / 65535) / (i / 65535).
void toGains(float* table, int first, int end)
{
    for (int i = first; i < end; ++i)
        table[i] = i == 0 ? 0.0f : table[i] / (static_cast<float>(i) * kInvScale);
}

void squareCurve(MP_Params* params, int block)
{
    for (int k = 0; k < 12; ++k)
        params->p[block][k] *= params->p[block][k];
}

// How a kernel gets its per-pixel luminance weights.
enum class MapUse
{
    None,          // the record's fixed weights
    IfAdaptive,    // the colour map in adaptive mode, the fixed weights when
                   // it cannot be had
    Required,      // the colour map is obtained in every call (failure is an
                   // error) and used in adaptive mode
};

// The colour map of the call, or null for the fixed weights. r is set to an
// error when the map is required and cannot be had.
unsigned short* obtainMap(MapUse use, const unsigned short* source, int w, int h, unsigned srcBpp, unsigned dstBpp,
                          int& r)
{
    r = MP_SUCCESS;
    const bool adaptive = MP_TMColmapInUse();
    if (use == MapUse::None || (use == MapUse::IfAdaptive && !adaptive))
        return nullptr;
    auto* map = static_cast<unsigned short*>(
        MP_malloc(MP_ArrayBytes(static_cast<size_t>(w), static_cast<size_t>(h), 3 * sizeof(unsigned short))));
    if (!map) {
        if (use == MapUse::Required)
            r = MP_OUTOFMEMORY;
        return nullptr;
    }
    if (!adaptive) {
        // Obtained, not used.
        std::free(map);
        return nullptr;
    }
    const int built = MP_calcTMcalcColmap(source, map, w, h, static_cast<int>(srcBpp), static_cast<int>(dstBpp), 0.25f);
    if (built != MP_SUCCESS) {
        std::free(map);
        if (use == MapUse::Required)
            r = built;
        return nullptr;
    }
    return map;
}

struct CurveKernel
{
    int curves; // 1 or 3 tables
    int combo;
    int geometry;
    MapUse map;
    bool plainReduced;
};

// The common driver: colour map, scratch tables, geometry, the table pass
// `fill(tables, first, end)`, the row pass.
template <class Fill>
int runCurves(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,
              unsigned dstBpp, MP_Params* params, const CurveKernel& k, Fill&& fill)
{
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // The colour map is built before the scratch buffer is taken: building
    // it runs tasks of its own that may use the same records.
    int r = MP_SUCCESS;
    unsigned short* colmap = obtainMap(k.map, source, w, h, srcBpp, dstBpp, r);
    if (r != MP_SUCCESS)
        return r;
    auto* tables = static_cast<float*>(MP_UpdateBuffer(static_cast<size_t>(k.curves) * kTableEntries * sizeof(float)));
    if (!tables) {
        std::free(colmap);
        return MP_OUTOFMEMORY;
    }
    GradationVars v{};
    v.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, k.geometry};
    for (int c = 0; c < 3; ++c)
        v.gain[c] = tables + (k.curves == 3 ? c * kTableEntries : 0);
    v.colmap = colmap;
    r = MP_calcPrepareGeometry(w, h, k.geometry, params);
    if (r == MP_SUCCESS)
        r = fill(tables);
    if (r == MP_SUCCESS) {
        const bool full = MP_CCChooseFull(v.frame, params, k.combo);
        const TaskFunc reduced = k.plainReduced ? &reducedPlainTask : (colmap ? &reducedTask : &reducedFixedTask);
        r = MP_CCSharedRowPass(full ? &fullTask : reduced, &v, params, h);
    }
    std::free(colmap);
    return r;
}

// Spline curves from the blocks 0 (and 1, 2) turned into gains on the pool.
int splineGains(float* tables, int curves, const MP_Params* params)
{
    auto fill = [tables, curves, params](int first, int end) {
        for (int c = 0; c < curves; ++c) {
            float* table = tables + c * kTableEntries;
            MP_CCFillMaskCurve(table, params, c, first, end);
            toGains(table, first, end);
        }
    };
    return MP_CCTablePass(fill);
}

int gradation(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,
              unsigned dstBpp, MP_Params* params, int curves, MapUse map)
{
    const CurveKernel k{curves, curves == 3 ? 3 : 1, curves == 3 ? 4 : 2, map, false};
    return runCurves(width, height, source, dest, srcBpp, dstBpp, params, k,
                     [curves, params](float* tables) { return splineGains(tables, curves, params); });
}

} // namespace

extern "C" {

int MP_calcPixelGradationLagrange(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                  unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    return gradation(width, height, source, dest, srcBpp, dstBpp, params, 1, MapUse::IfAdaptive);
}

int MP_calcPixelLogGradationLagrange(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                     unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    squareCurve(params, 0);
    return gradation(width, height, source, dest, srcBpp, dstBpp, params, 1, MapUse::Required);
}

int MP_calcPixelColorGradation(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    return gradation(width, height, source, dest, srcBpp, dstBpp, params, 3, MapUse::None);
}

int MP_calcPixelLogColorGradation(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                  unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    for (int block = 0; block < 3; ++block)
        squareCurve(params, block);
    return gradation(width, height, source, dest, srcBpp, dstBpp, params, 3, MapUse::None);
}

int MP_calcPixelAdjustLuminance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    // Ten knots at k / 9: black, the eight sliders, white. The spline reads
    // two entries past the last knot.
    float x[12] = {0.0f, 0.11111111f, 0.22222222f, 0.33333334f, 0.44444445f, 0.5555556f, 0.6666667f, 0.7777778f,
                   0.8888889f, 1.0f, 1.0f, 1.0f};
    static constexpr float kDefaults[8] = {0.112f, 0.223f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f};
    float y[12] = {};
    y[9] = y[10] = y[11] = 1.0f;
    for (int k = 1; k <= 8; ++k)
        y[k] = kDefaults[k - 1] + (params->p[k - 1][0] - kDefaults[k - 1]);
    const CurveKernel k{1, 8, 9, MapUse::Required, true};
    return runCurves(width, height, source, dest, srcBpp, dstBpp, params, k, [&x, &y](float* table) {
        // On the calling thread: the spline of ten knots is one recurrence.
        MP_CubicNPtSplineTable(65535, table, 10, x, y, 0.0f, 1.0f);
        toGains(table, 0, kTableEntries);
        return MP_SUCCESS;
    });
}

} // extern "C"
