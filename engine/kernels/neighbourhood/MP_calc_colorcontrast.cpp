// Colour contrast ("Zarod Contrast"): each channel is pushed away from the
// bilateral mean colour of its window by strength x |d|^(1 + 4|d|), its base
// level moved between the pixel's luminance and the mean by strength / 7,
// and rescaled by the pixel's luminance so that its brightness stays. A
// negative strength pulls the channels towards the mean.
#include "MP_calc_nbfx.h"

#include "MP_calc_nbfxrun.h"
#include "MP_calccl_frame.h"
#include "MP_temptables.h"

#include <cmath>

namespace {

struct ContrastBlock
{
    MP_NBBlock nb;
    float strength;
};

const ContrastBlock& blockOf(const TaskFuncParams& t)
{
    return *static_cast<const ContrastBlock*>(t.variables);
}

void tableTask(TaskFuncParams t)
{
    const ContrastBlock& v = blockOf(t);
    MP_CCFillMaskCurve(MP_temp2_table, t.params, 2, t.y_start, t.y_end);
    for (int i = t.y_start; i < t.y_end; ++i)
    {
        const float u = static_cast<float>(i) * MP_INV65535;
        MP_temp_table[65536 + i] = MP_temp_table[65536 - i] = 1.0f / (u + 0.01f);
        MP_temp4_table[i] = std::pow(u, 4.0f * u + 1.0f) * v.strength;
    }
}

// The contrasted colour (0..1) of a pixel of colour c0 (0..1) and luminance
// lum0 (0..1), whose window is weighed around the plane level `centre`;
// false for a window without samples.
bool contrasted(const ContrastBlock& v, const short* lx, int x, int y, int centre, float lum0, const float* c0,
                float* val)
{
    float W = 0.0f;
    float S[3] = {0.0f, 0.0f, 0.0f};
    const unsigned short* src = v.nb.frame.source;
    MP_NBForEachSample(v.nb.walk, lx, x, y, [&](size_t sample, int dx, int dy) {
        const float w = MP_NBSpatial(dy, dx) * MP_temp_table[MP_NBFXDiff(v.nb.lum[sample], centre)];
        const unsigned short* n = src + sample * 3;
        W += w;
        S[0] += w * static_cast<float>(n[0]);
        S[1] += w * static_cast<float>(n[1]);
        S[2] += w * static_cast<float>(n[2]);
    });
    if (!(W > 0.0f))
        return false;
    const float P = (1.0f / W) * MP_INV65535;
    const float f = v.strength / 7.0f;
    const float keep = 1.0f / (lum0 + 0.001f);
    for (int ch = 0; ch < 3; ++ch)
    {
        const float m = S[ch] * P;
        const float base = f * m + (1.0f - f) * lum0;
        const float d = c0[ch] - m;
        const float q = d < 0.0f ? base - MP_temp4_table[MP_NBFXIndex16(-d * 65535.0f)]
                                 : base + MP_temp4_table[MP_NBFXIndex16(d * 65535.0f)];
        const float r = q * c0[ch] * keep;
        val[ch] = r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
    }
    return true;
}

void reducedTask(TaskFuncParams t)
{
    const ContrastBlock& v = blockOf(t);
    MP_FrameReducedRows(v.nb.frame, t.y_start, t.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const int L0 = v.nb.lum[MP_NBFXPixel(v.nb.walk, x, y)];
        const float c0[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
        float val[3];
        if (!contrasted(v, t.params->lx, x, y, L0, static_cast<float>(L0) * MP_INV65535, c0, val))
        {
            MP_NBCopyPixel(c, d);
            return;
        }
        const float V = 65535.0f * MP_temp2_table[L0];
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = MP_NBClamp16(c0[ch] * (65535.0f - V) + val[ch] * V);
    });
}

void fullTask(TaskFuncParams t)
{
    const ContrastBlock& v = blockOf(t);
    const MP_Params* p = t.params;
    MP_FrameFullRows(v.nb.frame, t.params, t.y_start, t.y_end,
                     [&](int x, int y, const unsigned short*, const float* u, float* e) {
                         // The full path takes the centre from the colour itself.
                         const float lum0 = p->lumr * u[0] + p->lumg * u[1] + p->lumb * u[2];
                         const int I0 = MP_TableIndex(lum0);
                         float val[3];
                         e[0] = u[0];
                         e[1] = u[1];
                         e[2] = u[2];
                         if (!contrasted(v, p->lx, x, y, I0, lum0, u, val))
                             return;
                         const float k = MP_temp2_table[I0];
                         for (int ch = 0; ch < 3; ++ch)
                             e[ch] = u[ch] * (1.0f - k) + k * val[ch];
                     });
}

} // namespace

extern "C" int MP_calcPixelColorContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                         unsigned, unsigned, MP_Params* params)
{
    ContrastBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 4, result))
        return result;
    MP_NBSettleWindowOfSize(v.nb.walk, params, MP_NBRadiusOf(params, 500.0f), MP_NBStepRule::Loopstep);
    v.strength = (params->p[1][0] - 0.25f) * 8.0f;
    MP_NBFXPlan plan;
    plan.spatialFactor = MP_NBHalfFactor(v.nb.walk.radius);
    plan.table = tableTask;
    plan.full = fullTask;
    plan.reduced = reducedTask;
    plan.comboBlock = 3;
    return MP_NBFXRun(v.nb, &v, params, plan);
}
