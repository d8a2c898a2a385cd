// The attenuation operator: each pixel's tone-compressed colour is scaled by
// a power law of the window's mean luminance against the strength e, so dark
// surroundings lift the pixel and bright ones lower it. The plain operator
// grows the exponent with the window's mean luminance distance; the step of
// the iterative tone mapping fixes it at 0.0625 and looks the power law up in
// MP_temp5_table. Both read only the luminance picture around a pixel and the
// source at the pixel itself, so they write straight into the destination.
#include "MP_calc_tm_frame.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_math.h"

#include <cstdlib>

namespace {

// Exponent of the iterative step's power law.
constexpr float kIterExponent = 0.0625f;

template <bool Iter>
struct Attenuation
{
    struct Sums
    {
        float w;
        float lum;  // sum of w x N
        float dist; // sum of w x |L - N|
    };

    // The centre comes from the source pixel itself: the colour map's weights
    // (which sum to at most 32767) in the adaptive mode, else the record's.
    static int Centre(const MP_TMVars& v, size_t pixel, const float* x, float& lum0)
    {
        lum0 = MP_TMPixelLuminance(v.adaptive, v.colmap + pixel * 3, x, v.lumr, v.lumg, v.lumb);
        return MP_TableIndex(lum0);
    }

    static void Add(Sums& s, const MP_TMVars&, size_t, int L, int N, float w)
    {
        s.w += w;
        s.lum += static_cast<float>(N) * w;
        s.dist += static_cast<float>(std::abs(L - N)) * w;
    }

    // The iterative radius-1 step weighs its neighbours with fixed constants
    // (exp(-1/65535) and exp(-2/65535)) instead of the kernel weight table.
    static float Size1Spatial(int dy, int dx)
    {
        if (!Iter)
            return MP_TMLocalexp(dy, dx);
        const int n = (dy != 0) + (dx != 0);
        return n == 0 ? 1.0f : (n == 1 ? 0.999985f : 0.999969f);
    }

    static void Map(const MP_TMVars& v, const MP_Params*, const float* x, int L, float lum0, const Sums& s,
                    bool size1, float* y)
    {
        const float lumsum = s.lum / s.w / 65535.0f;
        const float lumdist = s.dist / s.w / 65535.0f;
        const float e = v.attenuation;
        float phi;
        if (Iter) {
            // Without edge protection the radius-1 step skips the distance and
            // indexes by the unscaled mean.
            const float scaled = size1 && !v.edgeprotect ? s.lum / s.w : lumsum * 65535.0f;
            phi = MP_temp5_table[MP_TMIndex16(scaled)];
        } else {
            phi = lumsum > 0.0f ? e * (e / lumsum) * MP_pow(lumsum * (1.0f / e), lumdist + 0.05f) + (1.0f - e)
                                : 1.0f - e;
        }
        const MP_RGBf c0 = {x[0], x[1], x[2]};
        const MP_RGBf c0b = MP_calcTMtonecompressionfromtable(c0, lum0, v.licomp);
        const MP_RGBf P = {phi * c0b.r, phi * c0b.g, phi * c0b.b};
        MP_RGBf ce = MP_calcTMdampdark(c0b, P, {v.lumr, v.lumg, v.lumb}, MP_TM_DAMPBRIGHTNESS, lum0);
        if (v.edgeprotect)
            ce = MP_calcTMedgeprotect_table(c0b, ce, lumdist, e);
        const float m = MP_temp3_table[L];
        y[0] = x[0] * (1.0f - m) + ce.r * m;
        y[1] = x[1] * (1.0f - m) + ce.g * m;
        y[2] = x[2] * (1.0f - m) + ce.b * m;
    }
};

// The iterative step's extra tables: MP_temp4_table of a signed luminance
// difference d at 65536 + d, and the power law by mean luminance in
// MP_temp5_table.
struct IterTables
{
    const MP_Params* params;
    float e;
    void operator()(int first, int end) const
    {
        MP_TMFillStandardTables(first, end, params, true);
        for (int i = first; i < end; ++i) {
            const float w = MP_temp_table[i];
            MP_temp4_table[65536 + i] = w;
            MP_temp4_table[65536 - i] = w;
            if (i == 0) {
                MP_temp5_table[0] = 1.0f - e;
            } else {
                const float xk = static_cast<float>(i) * MP_INV65535;
                MP_temp5_table[i] = (e * e / xk) * MP_pow(xk / e, kIterExponent) + (1.0f - e);
            }
        }
    }
};

template <bool Iter>
int runAttenuation(int w, int h, unsigned short* source, unsigned short* dest, unsigned srcBpp, unsigned dstBpp,
                   MP_Params* params, const MP_TMWindow& window, unsigned short* lumpic, unsigned short* colmap)
{
    int r = MP_TMPrepareCommon(w, h, source, lumpic, colmap, srcBpp, dstBpp, params, window,
                               MP_TMKernelFactor(window.radius));
    if (r != MP_SUCCESS)
        return r;
    MP_TMVars vars{};
    MP_TMFillVars(vars, w, h, window, params);
    if (Iter) {
        vars.attenuation = params->p[1][0] * 0.999f + 0.001f;
        IterTables fill{params, vars.attenuation};
        r = MP_TMTablePass(fill);
    } else {
        vars.attenuation = params->p[1][0] + 0.001f;
        auto fill = [params](int first, int end) { MP_TMFillStandardTables(first, end, params, true); };
        r = MP_TMTablePass(fill);
    }
    if (r != MP_SUCCESS)
        return r;
    MP_TMPrepareCurveTables(params, !Iter);
    vars.strength = params->p[1][0];
    vars.source = source;
    vars.result = dest;
    vars.lumpic = lumpic;
    vars.colmap = colmap;
    return MP_TMRunWorker<Attenuation<Iter>>(vars, params, Iter ? 0 : 1, MP_TMPass::Committed);
}

} // namespace

extern "C" int MP_calcPixelTMfattal(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                    unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    MP_TMWindow window{};
    if (int r = MP_SUCCESS; !MP_TMBegin(width, height, params, window, r))
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const size_t pixels = static_cast<size_t>(width) * height;
    auto* lumpic = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 1, sizeof(unsigned short))));
    auto* colmap = static_cast<unsigned short*>(MP_UpdateBuffer(MP_ArrayBytes(pixels, 3, sizeof(unsigned short))));
    int r = MP_OUTOFMEMORY;
    if (lumpic && colmap)
        r = runAttenuation<false>(w, h, source, dest, srcBpp, dstBpp, params, window, lumpic, colmap);
    std::free(lumpic);
    return r;
}

extern "C" int MP_ITER_calcPixelTMfattal(unsigned width, unsigned height, unsigned short* source,
                                         unsigned short* dest, unsigned srcBpp, unsigned dstBpp, MP_Params* params,
                                         unsigned short* lumpic, unsigned short* colmap)
{
    MP_TMWindow window{};
    if (int r = MP_SUCCESS; !MP_TMBegin(width, height, params, window, r))
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (!lumpic || !colmap)
        return MP_OUTOFMEMORY;
    return runAttenuation<true>(w, h, source, dest, srcBpp, dstBpp, params, window, lumpic, colmap);
}
