#include "MP_calccl_gradation.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calccl_frame.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_tmcolormap.h"

#include <cstdlib>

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

// The reduced task with the record's fixed weights: the same arithmetic as
// reducedTask, with the weights and tables held in registers for the row.
void reducedFixedTask(TaskFuncParams t)
{
    const GradationVars& v = *static_cast<const GradationVars*>(t.variables);
    const float lr = t.params->lumr, lg = t.params->lumg, lb = t.params->lumb;
    const float* g0 = v.gain[0];
    const float* g1 = v.gain[1];
    const float* g2 = v.gain[2];
    auto store = [](float x) -> unsigned short {
        return x >= 65535.0f ? 65535 : static_cast<unsigned short>(static_cast<int>(x));
    };
    auto index = [lr, lg, lb](float r, float g, float b) -> unsigned {
        const float s = lr * r + lg * g + lb * b;
        return !(s > 0.0f) ? 0u : static_cast<unsigned short>(static_cast<unsigned>(s));
    };
    if (g0 == g1 && g0 == g2) {
        // One curve: one gain per pixel.
        MP_FrameReducedRows(v.frame, t.y_start, t.y_end, [&](int, int, const unsigned short* in, unsigned short* out) {
            const float r = in[0], g = in[1], b = in[2];
            const float G = g0[index(r, g, b)];
            out[0] = store(r * G);
            out[1] = store(g * G);
            out[2] = store(b * G);
        });
        return;
    }
    MP_FrameReducedRows(v.frame, t.y_start, t.y_end, [&](int, int, const unsigned short* in, unsigned short* out) {
        const float r = in[0], g = in[1], b = in[2];
        const unsigned n = index(r, g, b);
        out[0] = store(r * g0[n]);
        out[1] = store(g * g1[n]);
        out[2] = store(b * g2[n]);
    });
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
        r = MP_CCRowPass(full ? &fullTask : reduced, &v, params, h);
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
