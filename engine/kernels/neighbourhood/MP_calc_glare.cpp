// Veiling glare and image bloom.
//   VeilingGlare removes a veil of haze: each channel is pushed away from the
//                bilateral mean of its window (Gaussian of the offset, range
//                weight 1 / (|dL| + 0.01)) along the power curve
//                |m - c|^(1 - strength / 2), mixed in by strength and curve.
//   ImageBloom   adds a glow: the window's mean luminance (Gaussian only)
//                scales the colour, more so for dark pixels, is tinted by a
//                colour temperature, squared and added by strength and curve.
// Both gather their windows from a luminance plane and (glare) the
// neighbours' colours, so they compute into a buffer of their own.
#include "MP_calc_nbfx.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_nbfxrun.h"
#include "MP_calc_sp_draw.h"
#include "MP_calc_tm_frame.h"
#include "MP_calccl_frame.h"
#include "MP_settings.h"
#include "MP_temptables.h"
#include "MP_tmcolormap.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

struct GlareBlock
{
    MP_NBBlock nb;
    float strength;
    float tint[3]; // bloom: V - t per channel
};

const GlareBlock& blockOf(const TaskFuncParams& t)
{
    return *static_cast<const GlareBlock*>(t.variables);
}

// ------------------------------------------------------------ veiling glare

void glareTables(TaskFuncParams t)
{
    const GlareBlock& v = blockOf(t);
    MP_CCFillMaskCurve(MP_temp2_table, t.params, 2, t.y_start, t.y_end);
    const float exponent = 1.0f + v.strength * -0.5f;
    for (int i = t.y_start; i < t.y_end; ++i)
    {
        const float u = static_cast<float>(i) * MP_INV65535;
        MP_temp_table[i] = std::pow(u, exponent);
        MP_temp4_table[65536 + i] = MP_temp4_table[65536 - i] = 1.0f / (u + 0.01f);
    }
}

// Weighted colour sums of the window of (x, y) around centre luminance c;
// false for a window without samples.
bool glareSums(const GlareBlock& v, const short* lx, int x, int y, int c, float& W, float* S)
{
    const unsigned short* src = v.nb.frame.source;
    MP_NBForEachSample(v.nb.walk, lx, x, y, [&](size_t sample, int dx, int dy) {
        const float w = MP_NBSpatial(dy, dx) * MP_temp4_table[MP_NBFXDiff(v.nb.lum[sample], c)];
        const unsigned short* n = src + sample * 3;
        W += w;
        S[0] += w * static_cast<float>(n[0]);
        S[1] += w * static_cast<float>(n[1]);
        S[2] += w * static_cast<float>(n[2]);
    });
    return W > 0.0f;
}

// Channel c0 pushed away from the mean m along the push curve; `scale` is
// the full value of the scale both are on (65535 or 1).
float push(float c0, float m, float scale)
{
    const float invScale = scale > 1.0f ? 1.0f : 65535.0f;
    if (m > c0)
        return c0 - scale * MP_temp_table[MP_NBFXIndex16((m - c0) * invScale)];
    return c0 + scale * MP_temp_table[MP_NBFXIndex16((c0 - m) * invScale)];
}

void glareReduced(TaskFuncParams t)
{
    const GlareBlock& v = blockOf(t);
    MP_FrameReducedRows(v.nb.frame, t.y_start, t.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const int L0 = v.nb.lum[MP_NBFXPixel(v.nb.walk, x, y)];
        float W = 0.0f;
        float S[3] = {0.0f, 0.0f, 0.0f};
        if (!glareSums(v, t.params->lx, x, y, L0, W, S))
        {
            MP_NBCopyPixel(c, d);
            return;
        }
        const float inv = 1.0f / W;
        const float k = MP_temp2_table[L0];
        for (int ch = 0; ch < 3; ++ch)
        {
            const float c0 = static_cast<float>(c[ch]);
            float a = v.strength * push(c0, S[ch] * inv, 65535.0f) + (1.0f - v.strength) * c0;
            a = a < 0.0f ? 0.0f : (a > 65535.0f ? 65535.0f : a);
            d[ch] = MP_NBClamp16(c0 * (1.0f - k) + a * k);
        }
    });
}

void glareFull(TaskFuncParams t)
{
    const GlareBlock& v = blockOf(t);
    MP_FrameFullRows(v.nb.frame, t.params, t.y_start, t.y_end,
                     [&](int x, int y, const unsigned short*, const float* u, float* e) {
                         const int L0 = v.nb.lum[MP_NBFXPixel(v.nb.walk, x, y)];
                         float W = 0.0f;
                         float S[3] = {0.0f, 0.0f, 0.0f};
                         e[0] = u[0];
                         e[1] = u[1];
                         e[2] = u[2];
                         if (!glareSums(v, t.params->lx, x, y, L0, W, S))
                             return;
                         const float P = MP_INV65535 / W;
                         const float k = MP_temp2_table[L0];
                         for (int ch = 0; ch < 3; ++ch)
                         {
                             float a = v.strength * push(u[ch], S[ch] * P, 1.0f) + (1.0f - v.strength) * u[ch];
                             a = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a);
                             e[ch] = u[ch] * (1.0f - k) + k * a;
                         }
                     });
}

// ------------------------------------------------------------ image bloom

void bloomTables(TaskFuncParams t)
{
    MP_CCFillMaskCurve(MP_temp2_table, t.params, 3, t.y_start, t.y_end);
}

// Bloom colour of one pixel (channels u on 0..1) from its window's mean
// luminance; false for a window without samples.
bool bloom(const GlareBlock& v, const short* lx, int x, int y, const float* u, float* r)
{
    const int L0 = v.nb.lum[MP_NBFXPixel(v.nb.walk, x, y)];
    float W = 0.0f;
    float SL = 0.0f;
    MP_NBForEachSample(v.nb.walk, lx, x, y, [&](size_t sample, int dx, int dy) {
        const float w = MP_NBSpatial(dy, dx);
        W += w;
        SL += w * static_cast<float>(v.nb.lum[sample]);
    });
    if (!(W > 0.0f))
        return false;
    const float A = SL * ((1.0f / W) * MP_INV65535);
    const float E = MP_sqrt_table[L0];
    const float k = MP_temp2_table[L0];
    const float I = E / (static_cast<float>(L0) * MP_INV65535 + 0.001f);
    for (int ch = 0; ch < 3; ++ch)
    {
        const float j = (u[ch] * I + (1.0f - E)) * A * v.tint[ch];
        r[ch] = u[ch] * (1.0f - k) + (u[ch] * (1.0f - v.strength) + 1.7f * j * j * v.strength) * k;
    }
    return true;
}

void bloomReduced(TaskFuncParams t)
{
    const GlareBlock& v = blockOf(t);
    MP_FrameReducedRows(v.nb.frame, t.y_start, t.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const float u[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
        float r[3];
        if (!bloom(v, t.params->lx, x, y, u, r))
        {
            MP_NBCopyPixel(c, d);
            return;
        }
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = MP_NBStore(r[ch]);
    });
}

void bloomFull(TaskFuncParams t)
{
    const GlareBlock& v = blockOf(t);
    MP_FrameFullRows(v.nb.frame, t.params, t.y_start, t.y_end,
                     [&](int x, int y, const unsigned short*, const float* u, float* e) {
                         if (!bloom(v, t.params->lx, x, y, u, e))
                         {
                             e[0] = u[0];
                             e[1] = u[1];
                             e[2] = u[2];
                         }
                     });
}

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};

} // namespace

// The tint of the bloom at `kelvin`: V - t per channel, t the temperature's
// colour and V = 1 + its mean.
void MP_NBFXBloomTint(float kelvin, float* tint)
{
    float t[3];
    MP_UI_GetRGBFromTemperatur(&t[0], &t[1], &t[2], kelvin);
    const float V = (t[0] + t[1] + t[2]) * 0.33333f + 1.0f;
    for (int ch = 0; ch < 3; ++ch)
        tint[ch] = V - t[ch];
}

extern "C" {

int MP_calcPixelVeilingGlare(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                             unsigned, MP_Params* params)
{
    GlareBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 4, result))
        return result;
    MP_NBSettleWindowOfSize(v.nb.walk, params, MP_NBRadiusOf(params, 500.0f), MP_NBStepRule::Loopstep);
    v.strength = params->p[1][0];
    MP_NBFXPlan plan;
    plan.spatialFactor = MP_NBHalfFactor(v.nb.walk.radius);
    plan.table = glareTables;
    plan.full = glareFull;
    plan.reduced = glareReduced;
    plan.comboBlock = 3;
    return MP_NBFXRun(v.nb, &v, params, plan);
}

int MP_calcPixelImageBloom(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    GlareBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 5, result))
        return result;
    MP_NBSettleWindowOfSize(v.nb.walk, params, MP_NBRadiusOf(params, 500.0f), MP_NBStepRule::Loopstep);
    v.strength = params->p[1][0] * 0.5f;
    MP_NBFXBloomTint(params->p[2][0] * 15500.0f + 1000.0f, v.tint);
    const int w = v.nb.frame.width;
    const int h = v.nb.frame.height;
    // In adaptive-luminance mode the plane takes each pixel's own weights; a
    // colour map that cannot be had leaves the record's weights. A mode of
    // blur or detail bits alone gives the map no weights of its own (it would
    // keep what the fresh allocation held), so the record's weights serve
    // then too.
    std::unique_ptr<unsigned short, FreeDeleter> colmap;
    MP_NBFXPlan plan;
    if (MP_TMColmapInUse())
    {
        colmap.reset(static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(w, h, 6))));
        if (colmap)
        {
            const int r = MP_calcTMcalcColmap(source, colmap.get(), w, h, static_cast<int>(srcBpp),
                                              static_cast<int>(dstBpp), params->p[0][0]);
            if (r == MP_CANCELLED)
                return r;
            if (r == MP_SUCCESS)
                plan.colmap = colmap.get();
        }
    }
    plan.spatialFactor = MP_TMKernelFactor(v.nb.walk.radius);
    plan.table = bloomTables;
    plan.full = bloomFull;
    plan.reduced = bloomReduced;
    plan.comboBlock = 4;
    // The bloom reads only the plane and its own pixel: it may write the
    // destination directly.
    plan.ownOutput = false;
    return MP_NBFXRun(v.nb, &v, params, plan);
}

} // extern "C"
