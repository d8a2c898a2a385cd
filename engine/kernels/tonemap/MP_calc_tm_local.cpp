// Eight local tone-mapping operators on the frame's window of luminance
// sums. Each scales the light-compressed colour of a pixel by its own rule
// and runs the frame's finishing steps (damping, edge protection, masking
// curve). Their windows read only the luminance picture, so they write
// straight into the destination, which may be the source.
//
//   meanlog       gain (log2(1 + pw) / log2(1 + window mean))^pw
//   meanlin       towards a colour of normalised length, by the ratio of the
//                 pixel to the window mean corrected by a signed detail
//   meanexp       power of the ratio of the pixel to the window mean
//   sigmoid       the pixel's luminance over a logistic of its log
//                 luminance, shifted by its mean signed difference
//   lummeangrad   inverse window mean plus a signed power of that difference
//   constgradlum  mix of 1 and an inverse window mean by the mean distance
//   gradlum       gain rising in dark pixels, towards the normalised colour
//                 where the window holds structure
//   intense       a per-pixel power curve (the window serves edge protection)
// e = p[1][0] + 0.001 in every operator.
#include "MP_calc_tm_frame.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_math.h"

#include <cmath>
#include <cstdlib>

namespace {

struct Sums
{
    float w;
    float lum;    // sum of w x N
    float signed_; // sum of w x (L - N)
    float dist;   // sum of w x |L - N|
    float detail; // sum of w x sign x sqrt(|L - N| / 65535), sign -1 for a brighter sample
};

// Sums, centre and radius-1 weights every operator here shares.
struct LuminanceWindow
{
    using Sums = ::Sums;
    static int Centre(const MP_TMVars& v, size_t pixel, const float*, float& lum0)
    {
        const int L = v.lumpic[pixel];
        lum0 = static_cast<float>(L) * MP_INV65535;
        return L;
    }
    static void Add(Sums& s, const MP_TMVars&, size_t, int L, int N, float w)
    {
        const int d = L - N;
        s.w += w;
        s.lum += w * static_cast<float>(N);
        s.signed_ += w * static_cast<float>(d);
        s.dist += w * static_cast<float>(std::abs(d));
        s.detail += w * (N > L ? -1.0f : 1.0f) * MP_temp2_table[std::abs(d)];
    }
    static float Size1Spatial(int dy, int dx) { return MP_TMLocalexp(dy, dx); }
};

// Damping, edge protection and the masking mix of P into x.
inline void finish(const MP_TMVars& v, const float* x, MP_RGBf c0b, MP_RGBf P, float lum0, float lumdist, int mask,
                   float* y)
{
    MP_RGBf ce = MP_calcTMdampdark(c0b, P, {v.lumr, v.lumg, v.lumb}, MP_TM_DAMPBRIGHTNESS, lum0);
    if (v.edgeprotect)
        ce = MP_calcTMedgeprotect_table(c0b, ce, lumdist, v.strength);
    const float s = MP_temp3_table[mask];
    y[0] = x[0] * (1.0f - s) + ce.r * s;
    y[1] = x[1] * (1.0f - s) + ce.g * s;
    y[2] = x[2] * (1.0f - s) + ce.b * s;
}

inline MP_RGBf scaled(MP_RGBf c, float f)
{
    return {c.r * f, c.g * f, c.b * f};
}

inline float length(MP_RGBf c)
{
    return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + 0.001f);
}

// The masking-curve index of the operators whose full and reduced workers
// look it up at trunc(lum0 x 65535) (one below L for some values): L in the
// radius-1 worker.
inline int truncatedMask(int L, float lum0, bool size1)
{
    return size1 ? L : MP_TMIndex16(lum0 * 65535.0f);
}

// ---- operators: Map(v, x, L, lum0, sums, size1, y) with the frame's names

struct MeanLog : LuminanceWindow
{
    static void Map(const MP_TMVars& v, const MP_Params*, const float* x, int L, float lum0, const Sums& s,
                    bool size1, float* y)
    {
        const float J = (1.0f / s.w) * MP_INV65535;
        const int m = size1 ? MP_TMIndex16(s.lum / s.w) : MP_TMIndex16(s.lum * J * 65535.0f);
        const MP_RGBf c0b = MP_calcTMtonecompressionfromtable({x[0], x[1], x[2]}, lum0, v.licomp);
        finish(v, x, c0b, scaled(c0b, MP_temp4_table[m]), lum0, s.dist * J, truncatedMask(L, lum0, size1), y);
    }
};

struct MeanLin : LuminanceWindow
{
    static void Map(const MP_TMVars& v, const MP_Params*, const float* x, int L, float lum0, const Sums& s,
                    bool size1, float* y)
    {
        const float J = (1.0f / s.w) * MP_INV65535;
        const float lumsum = s.lum * J;
        const float lumdet = s.detail / s.w;
        const float mean = MP_clamp(lumsum - lumdet, 0.0f, 1.0f);
        const float e = v.strength;
        const MP_RGBf c0b = MP_calcTMtonecompressionfromtable({x[0], x[1], x[2]}, lum0, v.licomp);
        const float k = (lum0 + 1.0f) / length(c0b) / (1.0f + mean) * e + (1.0f - e);
        finish(v, x, c0b, scaled(c0b, k), lum0, s.dist * J, truncatedMask(L, lum0, size1), y);
    }
};

struct MeanExp : LuminanceWindow
{
    static void Map(const MP_TMVars& v, const MP_Params*, const float* x, int L, float lum0, const Sums& s,
                    bool size1, float* y)
    {
        const float J = (1.0f / s.w) * MP_INV65535;
        const float lumsum = s.lum * J;
        const float n = 0.999f * v.strength;
        const float f = lumsum > 0.0f ? powf(((lum0 + n) * 0.75f) / lumsum, 1.5f * n) : 1.0f;
        const MP_RGBf c0b = MP_calcTMtonecompressionfromtable({x[0], x[1], x[2]}, lum0, v.licomp);
        finish(v, x, c0b, scaled(c0b, f), lum0, s.dist * J, truncatedMask(L, lum0, size1), y);
    }
};

struct Sigmoid : LuminanceWindow
{
    static void Map(const MP_TMVars& v, const MP_Params*, const float* x, int L, float lum0, const Sums& s, bool,
                    float* y)
    {
        const float J = (1.0f / s.w) * MP_INV65535;
        const float delta = s.signed_ * J;
        const float e = v.strength;
        const MP_RGBf c0b = MP_calcTMtonecompressionfromtable({x[0], x[1], x[2]}, lum0, v.licomp);
        const float lambda = MP_log2_table[L];
        const float z = 16.0f * delta - (8.0f * lambda - 4.0f);
        const float f = (1.0f - e) + e * 0.5f * (1.0f + 1.0f / length(c0b)) * (1.0f + expf(z)) * lum0;
        finish(v, x, c0b, scaled(c0b, f), lum0, s.dist * J, L, y);
    }
};

struct LumMeanGrad : LuminanceWindow
{
    static void Map(const MP_TMVars& v, const MP_Params*, const float* x, int L, float lum0, const Sums& s, bool,
                    float* y)
    {
        const float J = (1.0f / s.w) * MP_INV65535;
        const float lumsum = s.lum * J;
        const float delta = s.signed_ * J;
        const float e = v.strength;
        const float g = MP_temp4_table[MP_TMIndex16(MP_fabs(delta) * 65535.0f)];
        const float G = 1.0f / (lumsum + 0.01f) + (delta >= 0.0f ? g : -g);
        const MP_RGBf c0b = MP_calcTMtonecompressionfromtable({x[0], x[1], x[2]}, lum0, v.licomp);
        finish(v, x, c0b, scaled(c0b, (1.0f - e) + e * G), lum0, s.dist * J, L, y);
    }
};

struct ConstGradLum : LuminanceWindow
{
    static void Map(const MP_TMVars& v, const MP_Params*, const float* x, int L, float lum0, const Sums& s, bool,
                    float* y)
    {
        const float J = (1.0f / s.w) * MP_INV65535;
        const float lumsum = s.lum * J;
        const float lumdist = s.dist * J;
        const float t = std::sqrt(std::sqrt(lumdist));
        const float G = t + (1.0f - t) * 0.75f / (lumsum + 0.01f);
        const float e = v.strength;
        const MP_RGBf c0b = MP_calcTMtonecompressionfromtable({x[0], x[1], x[2]}, lum0, v.licomp);
        finish(v, x, c0b, scaled(c0b, (1.0f - e) + e * G), lum0, lumdist, L, y);
    }
};

struct GradLum : LuminanceWindow
{
    static void Map(const MP_TMVars& v, const MP_Params*, const float* x, int L, float lum0, const Sums& s,
                    bool size1, float* y)
    {
        const float lumsum = s.lum / s.w / 65535.0f;
        const float lumdist = s.dist / s.w / 65535.0f;
        const float tm = 0.99f * v.strength;
        const float vv = lumsum * lumdist / (lum0 + 0.01f);
        const MP_RGBf c0b = MP_calcTMtonecompressionfromtable({x[0], x[1], x[2]}, lum0, v.licomp);
        const float gain = ((1.0f - tm) + 0.75f * tm / (lum0 + 0.01f)) * (1.0f - vv) + vv / length(c0b);
        finish(v, x, c0b, scaled(c0b, gain), lum0, lumdist, truncatedMask(L, lum0, size1), y);
    }
};

struct Intense : LuminanceWindow
{
    // The window feeds edge protection alone.
    static bool WindowNeeded(const MP_TMVars& v) { return v.edgeprotect != 0; }
    static void Map(const MP_TMVars& v, const MP_Params*, const float* x, int L, float lum0, const Sums& s, bool,
                    float* y)
    {
        const float lumdist = s.w > 0.0f ? s.dist / s.w / 65535.0f : 0.0f;
        const float e = v.strength;
        const float q = lum0 > 0.0f ? 1.5f * (0.4f * e + 0.1f) / lum0 : 0.0f;
        const float p = 1.5f - lum0;
        const MP_RGBf c0b = MP_calcTMtonecompressionfromtable({x[0], x[1], x[2]}, lum0, v.licomp);
        const MP_RGBf P = {powf(q * c0b.r, p), powf(q * c0b.g, p), powf(q * c0b.b, p)};
        finish(v, x, c0b, P, lum0, lumdist, L, y);
    }
};

// Operator tables beyond the standard ones (range weights, square roots,
// masking curve).
enum class ExtraTable
{
    None,
    LogGain,    // meanlog: MP_temp4_table by window mean
    SignedPower // lummeangrad: MP_temp4_table = x^(1 - e/2)
};

struct Tables
{
    const MP_Params* params;
    float e;
    ExtraTable extra;
    void operator()(int first, int end) const
    {
        MP_TMFillStandardTables(first, end, params, true);
        if (extra == ExtraTable::LogGain) {
            const float pw = 0.999f * e;
            const float G0 = MP_pow(MP_log2_table[MP_TMIndex16(pw * 65535.0f)], pw);
            for (int i = first; i < end; ++i)
                MP_temp4_table[i] = G0 / MP_pow(MP_log2_table[i], pw);
        } else if (extra == ExtraTable::SignedPower) {
            for (int i = first; i < end; ++i)
                MP_temp4_table[i] = powf(static_cast<float>(i) * MP_INV65535, 1.0f - 0.5f * e);
        }
    }
};

template <class Op>
int runOperator(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,
                unsigned dstBpp, MP_Params* params, bool halfFactor, ExtraTable extra)
{
    MP_TMWindow window{};
    if (int r = MP_SUCCESS; !MP_TMBegin(width, height, params, window, r))
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const size_t pixels = static_cast<size_t>(width) * height;
    auto* lumpic = static_cast<unsigned short*>(MP_UpdateBuffer(MP_ArrayBytes(pixels, 1, sizeof(unsigned short))));
    auto* colmap = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 3, sizeof(unsigned short))));
    int r = MP_OUTOFMEMORY;
    if (lumpic && colmap) {
        const int radius = window.radius;
        const float factor = halfFactor ? 65535.0f / static_cast<float>(radius * (radius + radius))
                                        : MP_TMKernelFactor(radius);
        r = MP_TMPrepareCommon(w, h, source, lumpic, colmap, srcBpp, dstBpp, params, window, factor);
        const float e = params->p[1][0] + 0.001f;
        if (r == MP_SUCCESS) {
            Tables fill{params, e, extra};
            r = MP_TMTablePass(fill);
        }
        if (r == MP_SUCCESS) {
            MP_TMPrepareCurveTables(params, false);
            MP_TMVars vars{};
            MP_TMFillVars(vars, w, h, window, params);
            vars.strength = e;
            vars.source = source;
            vars.result = dest;
            vars.lumpic = lumpic;
            vars.colmap = colmap;
            r = MP_TMRunWorker<Op>(vars, params, 1, MP_TMPass::Committed);
        }
    }
    std::free(colmap);
    return r;
}

} // namespace

#define TM_OPERATOR(name, op, half, extra)                                                                           \
    extern "C" int name(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,              \
                        unsigned srcBpp, unsigned dstBpp, MP_Params* params)                                         \
    {                                                                                                                \
        return runOperator<op>(width, height, source, dest, srcBpp, dstBpp, params, half, extra);                   \
    }

TM_OPERATOR(MP_calcPixelTMmeanlog, MeanLog, true, ExtraTable::LogGain)
TM_OPERATOR(MP_calcPixelTMmeanlin, MeanLin, true, ExtraTable::None)
TM_OPERATOR(MP_calcPixelTMmeanexp, MeanExp, true, ExtraTable::None)
TM_OPERATOR(MP_calcPixelTMsigmoid, Sigmoid, false, ExtraTable::None)
TM_OPERATOR(MP_calcPixelTMlummeangrad, LumMeanGrad, false, ExtraTable::SignedPower)
TM_OPERATOR(MP_calcPixelTMconstgradlum, ConstGradLum, false, ExtraTable::None)
TM_OPERATOR(MP_calcPixelTMgradlum, GradLum, false, ExtraTable::None)
TM_OPERATOR(MP_calcPixelTMintense, Intense, false, ExtraTable::None)
