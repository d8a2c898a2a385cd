// The mean-difference operator, the reference member of the tone-mapping
// frame: each pixel moves towards the local mean colour, scaled by the ratio
// of its luminance to the local mean luminance. Its window averages the
// neighbours' colours, so it writes into the scratch buffer and copies the
// result into the destination at the end (the destination may be the source).
#include "MP_calc_tm_frame.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_math.h"

#include <cstdlib>
#include <cstring>

namespace {

struct MeanDiff
{
    struct Sums
    {
        float r, g, b; // sum of w x the sample's 16-bit channels
        float w;
        float lum;     // sum of w x N
        float dist;    // sum of w x |L - N|
    };

    static int Centre(const MP_TMVars& v, size_t pixel, const float*, float& lum0)
    {
        const int L = v.lumpic[pixel];
        lum0 = static_cast<float>(L) * MP_INV65535;
        return L;
    }

    static void Add(Sums& s, const MP_TMVars& v, size_t sample, int L, int N, float w)
    {
        const unsigned short* c = v.source + sample * 3;
        s.r += w * static_cast<float>(c[0]);
        s.g += w * static_cast<float>(c[1]);
        s.b += w * static_cast<float>(c[2]);
        s.w += w;
        s.lum += w * static_cast<float>(N);
        s.dist += w * static_cast<float>(std::abs(L - N));
    }

    static float Size1Spatial(int dy, int dx) { return MP_TMLocalexp(dy, dx); }

    static void Map(const MP_TMVars& v, const MP_Params*, const float* x, int L, float lum0, const Sums& s, bool,
                    float* y)
    {
        const float J = (1.0f / s.w) * MP_INV65535;
        // The 0.01 (in 16-bit units) keeps a black mean away from zero.
        const MP_RGBf colora = {(s.r + 0.01f) * J, (s.g + 0.01f) * J, (s.b + 0.01f) * J};
        const float lumsum = s.lum * J;
        const float lumdist = s.dist * J;
        const float vv = 1.0f / MP_sqrt(MP_sqrt(colora.g * colora.r * colora.b + 0.001f));
        const MP_RGBf c0 = {x[0], x[1], x[2]};
        const MP_RGBf c0b = MP_calcTMtonecompressionfromtable(c0, lum0, v.licomp);
        const float ratio = (lum0 + MP_EPSILON) / (lumsum + MP_EPSILON);
        const float st = v.strength;
        MP_RGBf ce = {c0b.r * (1.0f - st) + colora.r * vv * ratio * st,
                      c0b.g * (1.0f - st) + colora.g * vv * ratio * st,
                      c0b.b * (1.0f - st) + colora.b * vv * ratio * st};
        ce = MP_calcTMdampdark(c0b, ce, {v.lumr, v.lumg, v.lumb}, MP_TM_DAMPBRIGHTNESS, lum0);
        if (v.edgeprotect)
            ce = MP_calcTMedgeprotect_table(c0b, ce, lumdist, st);
        const float m = MP_temp3_table[L];
        y[0] = x[0] * (1.0f - m) + ce.r * m;
        y[1] = x[1] * (1.0f - m) + ce.g * m;
        y[2] = x[2] * (1.0f - m) + ce.b * m;
    }
};

} // namespace

extern "C" int MP_calcPixelTMmeandiff(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                      unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    MP_TMWindow window{};
    if (int r = MP_SUCCESS; !MP_TMBegin(width, height, params, window, r))
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const size_t pixels = static_cast<size_t>(width) * height;
    auto* result = static_cast<unsigned short*>(MP_UpdateBuffer(MP_ArrayBytes(pixels, 3, sizeof(unsigned short))));
    auto* lumpic = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 1, sizeof(unsigned short))));
    auto* colmap = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 3, sizeof(unsigned short))));
    int r = MP_OUTOFMEMORY;
    if (result && lumpic && colmap) {
        r = MP_TMPrepareCommon(w, h, source, lumpic, colmap, srcBpp, dstBpp, params, window,
                               MP_TMKernelFactor(window.radius));
        if (r == MP_SUCCESS) {
            auto fill = [params](int first, int end) { MP_TMFillStandardTables(first, end, params, false); };
            r = MP_TMTablePass(fill);
        }
        if (r == MP_SUCCESS) {
            MP_TMPrepareCurveTables(params, true);
            MP_TMVars vars{};
            MP_TMFillVars(vars, w, h, window, params);
            vars.strength = 0.01f + 0.99f * params->p[1][0];
            vars.source = source;
            vars.result = result;
            vars.lumpic = lumpic;
            vars.colmap = colmap;
            r = MP_TMRunWorker<MeanDiff>(vars, params, 1, MP_TMPass::Cancellable);
        }
        if (r == MP_SUCCESS)
            std::memcpy(dest, result, pixels * 3 * sizeof(unsigned short));
    }
    std::free(colmap);
    std::free(lumpic);
    return r;
}
