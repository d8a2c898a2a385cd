// Light and shadow curves: highlights above the clip level are scaled down to
// it, shadows below theirs go to black, then each channel is bent by the
// highlight curve T1 (weight L^2) and the shadow curve T2 (weight (1 - L) / 2).
// The reduced path works on the stored scale with the tables scaled by 65535.
#include "MP_calccl_lightshadow.h"

#include "MP_alloc.h"
#include "MP_calc_tm_frame.h"
#include "MP_calccl_frame.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_tmcolormap.h"

#include <cstdlib>

namespace {

constexpr int kGeometryBlock = 5;
constexpr int kComboBlock = 4;

struct LightShadowVars
{
    MP_FrameBlock frame;
    const unsigned short* colmap;
    int adaptive;
    int clip; // the iterative variant leaves out the clipping
    float hc; // highlight clip level
    float sc; // shadow clip level
    float lumr, lumg, lumb;
};

inline int storedIndex(float s)
{
    return !(s > 0.0f) ? 0 : (s >= 65535.0f ? 65535 : static_cast<int>(s));
}

// The curves of one pixel, channels on the scale `unit` (1 or 65535) with
// tables on that scale; L is the pixel's luminance on 0..1.
inline void bend(const LightShadowVars& v, float L, float unit, float* ch)
{
    if (v.clip && L > v.hc)
        for (int c = 0; c < 3; ++c)
            ch[c] *= v.hc / L;
    const bool dark = v.clip && L < v.sc;
    const float w = L * L;
    const float M = (1.0f - L) / 2.0f;
    // Table index: trunc(x * 65535) of a channel on 0..1, the truncated value
    // itself on the stored scale.
    const float toIndex = unit == 1.0f ? 65535.0f : 1.0f;
    for (int c = 0; c < 3; ++c) {
        const float x = dark ? 0.0f : ch[c];
        const float x1 = x * (1.0f - w) + w * MP_temp_table[storedIndex(x * toIndex)];
        ch[c] = x1 * (1.0f - M) + M * MP_temp2_table[storedIndex(x1 * toIndex)];
    }
}

void taskFull(TaskFuncParams t)
{
    const LightShadowVars& v = *static_cast<const LightShadowVars*>(t.variables);
    MP_CCFullRows<MP_CCRead::Plain>(v.frame, t.params, t.y_start, t.y_end,
                                    [&](size_t i, const unsigned short*, const float* x, float* e) {
        const float L = MP_TMPixelLuminance(v.adaptive, v.colmap + i * 3, x, v.lumr, v.lumg, v.lumb);
        e[0] = x[0];
        e[1] = x[1];
        e[2] = x[2];
        bend(v, L, 1.0f, e);
    });
}

void taskReduced(TaskFuncParams t)
{
    const LightShadowVars& v = *static_cast<const LightShadowVars*>(t.variables);
    MP_CCReducedRows(v.frame, t.y_start, t.y_end, [&](size_t i, const unsigned short* in, unsigned short* out) {
        const float x[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
        const float L = MP_TMPixelLuminance(v.adaptive, v.colmap + i * 3, x, v.lumr, v.lumg, v.lumb);
        float X[3] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
        bend(v, L, 65535.0f, X);
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<unsigned short>(storedIndex(X[c]));
    });
}

int run(int w, int h, const unsigned short* source, unsigned short* dest, unsigned srcBpp, unsigned dstBpp,
        MP_Params* params, unsigned short* colmap, bool clip)
{
    LightShadowVars v{};
    v.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, kGeometryBlock};
    v.colmap = colmap;
    v.adaptive = MP_TMColmapInUse();
    v.clip = clip;
    if (v.adaptive) {
        const int r = MP_calcTMcalcColmap(source, colmap, w, h, static_cast<int>(srcBpp), static_cast<int>(dstBpp),
                                          0.25f);
        if (r != MP_SUCCESS)
            return r;
    }
    if (const int r = MP_calcPrepareGeometry(w, h, kGeometryBlock, params); r != MP_SUCCESS)
        return r;
    const bool full = MP_CCChooseFull(v.frame, params, kComboBlock);

    const float a = (1.0f - params->p[2][0]) * 1.9f + 0.05f;
    const float b = (1.0f - params->p[3][0]) * 1.9f + 0.05f;
    // The reduced path reads the curves on the stored scale.
    const float unit = full ? 1.0f : 65535.0f;
    auto fill = [a, b, unit](int first, int end) {
        for (int i = first; i < end; ++i) {
            const float x = static_cast<float>(i) * MP_INV65535;
            MP_temp_table[i] = MP_clamp(MP_pow(x, a * a), 0.0f, 1.0f) * unit;
            MP_temp2_table[i] = MP_clamp(MP_pow(0.001f + 0.999f * x, b), 0.0f, 1.0f) * unit;
        }
    };
    if (const int r = MP_CCTablePass(fill); r != MP_SUCCESS)
        return r;

    v.hc = 0.5f + 0.5f * params->p[0][0];
    v.sc = 0.5f * params->p[1][0];
    v.lumr = params->lumr;
    v.lumg = params->lumg;
    v.lumb = params->lumb;
    return MP_CCRowPass(full ? taskFull : taskReduced, &v, params, h);
}

} // namespace

extern "C" {

int MP_calcPixelLightShadow(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                            unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (w <= 0 || h <= 0)
        return MP_SUCCESS;
    unsigned short* colmap = nullptr;
    if (MP_TMColmapInUse()) {
        colmap = static_cast<unsigned short*>(
            MP_malloc(MP_ArrayBytes(static_cast<size_t>(width) * height, 3, sizeof(unsigned short))));
        if (!colmap)
            return MP_OUTOFMEMORY;
    }
    const int r = run(w, h, source, dest, srcBpp, dstBpp, params, colmap, true);
    std::free(colmap);
    return r;
}

int MP_ITER_calcPixelLightShadow(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params, unsigned short* layer,
                                 unsigned short* colmap)
{
    if (!layer || !colmap)
        return MP_ZEROPOINTER;
    if (width == 0 || height == 0)
        return MP_SUCCESS;
    return run(static_cast<int>(width), static_cast<int>(height), source, dest, srcBpp, dstBpp, params, colmap,
               false);
}

} // extern "C"
