// Colour fringes and local colour casts, both seen through a bilateral
// window (Gaussian of the offset times a range weight of the luminance
// difference to the centre):
//   ChromaticAberration pulls a pixel towards its own grey where the cells of
//                similar luminance differ strongly in colour from it (a
//                fringe);
//   LocalWhitebalance   takes the window's mean colour as the local cast and
//                damps its dominant channel.
// Both gather their neighbours' colours and compute into a buffer of their
// own.
#include "MP_calc_nbfx.h"

#include "MP_calc_nbfxrun.h"
#include "MP_calc_tm_frame.h"
#include "MP_temptables.h"

#include <cstdlib>

namespace {

struct FringeBlock
{
    MP_NBBlock nb;
    float strength; // CA: power P = 20 x p[1][0]; white balance: 0.45 x p[1][0]
};

const FringeBlock& blockOf(const TaskFuncParams& t)
{
    return *static_cast<const FringeBlock*>(t.variables);
}

// ------------------------------------------------------------ chromatic aberration

void caTables(TaskFuncParams t)
{
    for (int i = t.y_start; i < t.y_end; ++i)
        MP_temp_table[65536 + i] = MP_temp_table[65536 - i] = 1.0f / (static_cast<float>(i) * MP_INV65535 + 0.05f);
}

// Share of grey of pixel (x, y) with 16-bit colour c and plane level Lc; -1
// for a window without samples.
float fringeShare(const FringeBlock& v, const short* lx, int x, int y, const int* c, int Lc)
{
    const unsigned short* src = v.nb.frame.source;
    float S = 0.0f;
    float W = 0.0f;
    MP_NBForEachSample(v.nb.walk, lx, x, y, [&](size_t sample, int dx, int dy) {
        const float w = MP_NBSpatial(dy, dx) * MP_temp_table[MP_NBFXDiff(v.nb.lum[sample], Lc)];
        const unsigned short* n = src + sample * 3;
        const int D = std::abs(c[0] - n[0]) + std::abs(c[1] - n[1]) + std::abs(c[2] - n[2]);
        S += static_cast<float>(D) * w;
        W += w;
    });
    if (!(W > 0.0f))
        return -1.0f;
    // The mean difference on 0..1, a third of the channel sum.
    const float t = (S * 5.085832e-6f / W - 0.02f) * v.strength;
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

void caReduced(TaskFuncParams t)
{
    const FringeBlock& v = blockOf(t);
    MP_FrameReducedRows(v.nb.frame, t.y_start, t.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const int Lc = v.nb.lum[MP_NBFXPixel(v.nb.walk, x, y)];
        const int ci[3] = {c[0], c[1], c[2]};
        const float s = fringeShare(v, t.params->lx, x, y, ci, Lc);
        if (s < 0.0f)
        {
            MP_NBCopyPixel(c, d);
            return;
        }
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = static_cast<unsigned short>(
                MP_NBFXIndex16(static_cast<float>(c[ch]) * (1.0f - s) + static_cast<float>(Lc) * s));
    });
}

void caFull(TaskFuncParams t)
{
    const FringeBlock& v = blockOf(t);
    MP_FrameFullRows(v.nb.frame, t.params, t.y_start, t.y_end,
                     [&](int x, int y, const unsigned short*, const float* u, float* e) {
                         const int Lc = v.nb.lum[MP_NBFXPixel(v.nb.walk, x, y)];
                         const int ci[3] = {static_cast<int>(65535.0f * u[0]), static_cast<int>(65535.0f * u[1]),
                                            static_cast<int>(65535.0f * u[2])};
                         float s = fringeShare(v, t.params->lx, x, y, ci, Lc);
                         if (s < 0.0f)
                             s = 0.0f;
                         for (int ch = 0; ch < 3; ++ch)
                             e[ch] = u[ch] * (1.0f - s) + static_cast<float>(Lc) * s * MP_INV65535;
                     });
}

// ------------------------------------------------------------ local white balance

void wbTables(TaskFuncParams t)
{
    for (int i = t.y_start; i < t.y_end; ++i)
    {
        const float u = static_cast<float>(i) * MP_INV65535;
        MP_temp4_table[65536 + i] = MP_temp4_table[65536 - i] = 1.0f / (u + 0.001f);
        MP_temp_table[i] = u * u;
    }
}

// Channel factors of a local mean colour (16-bit): the dominant channel of
// the cast gets the smallest.
void whitebalanceFactors(const int* mean, float strength, float* f)
{
    float a[3] = {MP_temp_table[mean[0]], MP_temp_table[mean[1]], MP_temp_table[mean[2]]};
    float top = a[0] > a[1] ? a[0] : a[1];
    top = top > a[2] ? top : a[2];
    const float n = top > 0.0f ? 1.0f / top : 0.0f;
    for (float& c : a)
        c *= n;
    const float V = (a[0] + a[1] + a[2]) * 0.33333f + 1.0f;
    for (int ch = 0; ch < 3; ++ch)
        f[ch] = (V - a[ch]) * (V - a[ch]) * strength + (1.0f - strength);
}

// Channel factors of pixel (x, y) with plane level Lc; false for a window
// without samples.
bool wbFactors(const FringeBlock& v, const short* lx, int x, int y, int Lc, float* f)
{
    const unsigned short* src = v.nb.frame.source;
    float W = 0.0f;
    float S[3] = {0.0f, 0.0f, 0.0f};
    MP_NBForEachSample(v.nb.walk, lx, x, y, [&](size_t sample, int dx, int dy) {
        const float w = MP_NBSpatial(dy, dx) * MP_temp4_table[MP_NBFXDiff(v.nb.lum[sample], Lc)];
        const unsigned short* n = src + sample * 3;
        W += w;
        S[0] += w * static_cast<float>(n[0]);
        S[1] += w * static_cast<float>(n[1]);
        S[2] += w * static_cast<float>(n[2]);
    });
    if (!(W > 0.0f))
        return false;
    const int mean[3] = {MP_NBFXIndex16(S[0] / W), MP_NBFXIndex16(S[1] / W), MP_NBFXIndex16(S[2] / W)};
    whitebalanceFactors(mean, v.strength, f);
    return true;
}

void wbReduced(TaskFuncParams t)
{
    const FringeBlock& v = blockOf(t);
    MP_FrameReducedRows(v.nb.frame, t.y_start, t.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        float f[3];
        if (!wbFactors(v, t.params->lx, x, y, v.nb.lum[MP_NBFXPixel(v.nb.walk, x, y)], f))
        {
            MP_NBCopyPixel(c, d);
            return;
        }
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = MP_NBStore(c[ch] * MP_INV65535 * f[ch]);
    });
}

void wbFull(TaskFuncParams t)
{
    const FringeBlock& v = blockOf(t);
    MP_FrameFullRows(v.nb.frame, t.params, t.y_start, t.y_end,
                     [&](int x, int y, const unsigned short*, const float* u, float* e) {
                         float f[3] = {1.0f, 1.0f, 1.0f};
                         wbFactors(v, t.params->lx, x, y, v.nb.lum[MP_NBFXPixel(v.nb.walk, x, y)], f);
                         for (int ch = 0; ch < 3; ++ch)
                             e[ch] = u[ch] * f[ch];
                     });
}

} // namespace

extern "C" {

int MP_calcPixelChromaticAberration(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                    unsigned, unsigned, MP_Params* params)
{
    FringeBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 3, result))
        return result;
    // Every cell of the small window is read.
    MP_NBSettleWindowOfSize(v.nb.walk, params, MP_NBRadiusOf(params, 30.0f), MP_NBStepRule::Every);
    v.strength = 20.0f * params->p[1][0];
    MP_NBFXPlan plan;
    plan.spatialFactor = MP_TMKernelFactor(v.nb.walk.radius);
    plan.table = caTables;
    plan.full = caFull;
    plan.reduced = caReduced;
    plan.comboBlock = 2;
    return MP_NBFXRun(v.nb, &v, params, plan);
}

int MP_calcPixelLocalWhitebalance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                  unsigned, unsigned, MP_Params* params)
{
    FringeBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 3, result))
        return result;
    MP_NBSettleWindowOfSize(v.nb.walk, params, MP_NBRadiusOf(params, 500.0f), MP_NBStepRule::Loopstep);
    v.strength = 0.45f * params->p[1][0];
    MP_NBFXPlan plan;
    plan.spatialFactor = MP_NBHalfFactor(v.nb.walk.radius);
    plan.table = wbTables;
    plan.full = wbFull;
    plan.reduced = wbReduced;
    plan.comboBlock = 2;
    return MP_NBFXRun(v.nb, &v, params, plan);
}

} // extern "C"
