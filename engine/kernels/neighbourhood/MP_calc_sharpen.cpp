// Sharpening in a 3 x 3 window: the centre luminance is stretched against
// the window's extremes and the colour scaled by the resulting luminance
// ratio, so hue and saturation stay and only local contrast grows. Sharpen
// fades the stretch in with the window's range and weighs it by a curve;
// the sub-sharpen of the tone-mapping iterations first mixes the extremes
// with the centre, which makes the stretch as gentle as the caller wants.
#include "MP_calc_nb.h"

#include "MP_calc.h"
#include "MP_calc_nbframe.h"
#include "MP_geometry.h"
#include "MP_spline.h"
#include "MP_temptables.h"

#include <cstdint>

namespace {

struct SharpenBlock
{
    MP_NBBlock nb;
    float strength;
    int k;                // sub-sharpen: 14-bit weight of the window extremes
    int wr, wg, wb;       // sub-sharpen: 14-bit luminance weights
};

SharpenBlock& blockOf(const TaskFuncParams& t)
{
    return *static_cast<SharpenBlock*>(t.variables);
}

// Centre, minimum and maximum luminance of the 3 x 3 window of (x, y).
void windowRange(const MP_NBBlock& nb, int x, int y, int& lum0, int& lo, int& hi)
{
    size_t idx[9];
    MP_NBWindow3x3(nb.walk, x, y, idx);
    lum0 = nb.lum[idx[4]];
    lo = lum0;
    hi = lum0;
    for (size_t i : idx)
    {
        const int n = nb.lum[i];
        lo = n < lo ? n : lo;
        hi = n > hi ? n : hi;
    }
}

// Sharpen's colour on 0..1 from the source colour s.
void sharpenPixel(const SharpenBlock& v, int x, int y, const float* s, float* out)
{
    int lum0 = 0, lo = 0, hi = 0;
    windowRange(v.nb, x, y, lum0, lo, hi);
    float U = 1.0f;
    if (hi - lo > 0)
    {
        float q = static_cast<float>(hi - lo) * 0.00030518044f;
        if (q > 1.0f)
            q = 1.0f;
        const int a = lum0 - (lo >> 1);
        const int b = (hi >> 1) + 32768 - (lo >> 1);
        // A black centre has a = 0; the epsilon only keeps 0 / 0 away.
        const float l0 = lum0 > 0 ? static_cast<float>(lum0) * MP_INV65535 : 0.001f;
        const float f = static_cast<float>(a) / (l0 * static_cast<float>(b));
        U = (f * q + (1.0f - q)) * v.strength + (1.0f - v.strength);
    }
    const float m = MP_temp2_table[lum0];
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = s[ch] * (1.0f - m) + s[ch] * U * m;
}

// Sub-sharpen's factor F of a source pixel c.
float subSharpenFactor(const SharpenBlock& v, int x, int y, const unsigned short* c)
{
    int lum0 = 0, lo = 0, hi = 0;
    windowRange(v.nb, x, y, lum0, lo, hi);
    const int64_t lum = (int64_t{v.wr} * c[0] + int64_t{v.wg} * c[1] + int64_t{v.wb} * c[2]) >> 14;
    const int64_t k = v.k;
    const int64_t kk = 16384 - k;
    const float low = static_cast<float>(kk * lum + k * lo) * 4.656684e-10f;
    const float high = static_cast<float>(kk * lum + k * hi) * 4.656684e-10f + 0.5f;
    const float l = static_cast<float>(lum) * MP_INV65535;
    return 1.0f - v.strength + ((l - low) / ((high - low) * (l + 0.001f))) * v.strength;
}

// A 16-bit channel times F, capped at 65535; a strength above 1 can make F
// negative, which stores 0.
float scaledChannel(unsigned short c, float F)
{
    const float o = static_cast<float>(c) * F;
    return o > 65535.0f ? 65535.0f : (o > 0.0f ? o : 0.0f);
}

// Steps of both drivers after their geometry and scratch buffer: the plane,
// the table pass (Sharpen) and the pixel pass.
int runSharpen(SharpenBlock& v, unsigned short* plane, MP_Params* params, TaskFunc tables, bool full,
               TaskFunc fullTask, TaskFunc reducedTask)
{
    v.nb.lum = plane;
    const TaskFuncParams record = MP_NBRecord(&v, params);
    int r = MP_NBLuminancePlane(v.nb.frame.source, plane, nullptr, v.nb.frame.width, v.nb.frame.height, params);
    if (r == MP_SUCCESS && tables)
        r = MP_FrameTablePass(tables, record);
    if (r != MP_SUCCESS)
        return r;
    return MP_FrameMainPass(full ? fullTask : reducedTask, record, v.nb.frame.height, 8, MP_FramePass::Committed);
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelSharpen(TaskFuncParams t)
{
    const float* c = t.params->p[1];
    MP_cubicSplineTable(t.y_start, t.y_end, MP_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
}

void MP_Task_calcPixelSharpen(TaskFuncParams t)
{
    const SharpenBlock& v = blockOf(t);
    MP_FrameFullRows(v.nb.frame, t.params, t.y_start, t.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) { sharpenPixel(v, x, y, s, e); });
}

void MP_Task_calcPixelSharpenReduced(TaskFuncParams t)
{
    const SharpenBlock& v = blockOf(t);
    MP_FrameReducedRows(v.nb.frame, t.y_start, t.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const float s[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
        float out[3];
        sharpenPixel(v, x, y, s, out);
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = MP_NBStore(out[ch]);
    });
}

void MP_Task_calcPixelSubSharpenReduced(TaskFuncParams t)
{
    const SharpenBlock& v = blockOf(t);
    MP_FrameReducedRows(v.nb.frame, t.y_start, t.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const float F = subSharpenFactor(v, x, y, c);
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = static_cast<unsigned short>(static_cast<int>(scaledChannel(c[ch], F)));
    });
}

// Full path of the sub-sharpen: the geometry weight only, on 16-bit values.
void MP_Task_calcPixelSubSharpen(TaskFuncParams t)
{
    const SharpenBlock& v = blockOf(t);
    MP_NBGeometryRows16(v.nb.frame, t.params, t.y_start, t.y_end,
                        [&](int x, int y, const unsigned short* c, float* e) {
                            const float F = subSharpenFactor(v, x, y, c);
                            for (int ch = 0; ch < 3; ++ch)
                                e[ch] = scaledChannel(c[ch], F);
                        });
}

int MP_calcPixelSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                        unsigned, MP_Params* params)
{
    SharpenBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 3, result))
        return result;
    const int w = v.nb.frame.width;
    const int h = v.nb.frame.height;
    v.strength = params->p[0][0];
    unsigned short* plane = MP_NBScratchPlane(w, h);
    if (!plane)
        return MP_OUTOFMEMORY;
    if (const int r = MP_calcPrepareGeometry(w, h, 3, params); r != MP_SUCCESS)
        return r;
    const bool full = MP_FrameSetLayer(v.nb.frame, params, 2);
    return runSharpen(v, plane, params, MP_TaskPre1_calcPixelSharpen, full, MP_Task_calcPixelSharpen,
                      MP_Task_calcPixelSharpenReduced);
}

int MP_calcPixelSubSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    SharpenBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 2, result))
        return result;
    const int w = v.nb.frame.width;
    const int h = v.nb.frame.height;
    v.strength = params->p[0][0];
    // Held to +-2, where the weights' products stay meaningful.
    v.k = MP_FrameTruncControl(params->p[1][0] * 16384.0f, -32768, 32767);
    v.wr = static_cast<int>(16384.0f * params->lumr);
    v.wg = static_cast<int>(16384.0f * params->lumg);
    v.wb = static_cast<int>(16384.0f * params->lumb);
    if (const int r = MP_calcPrepareGeometry(w, h, 2, params); r != MP_SUCCESS)
        return r;
    unsigned short* plane = MP_NBScratchPlane(w, h);
    if (!plane)
        return MP_OUTOFMEMORY;
    return runSharpen(v, plane, params, nullptr, params->geometry_needed != 0, MP_Task_calcPixelSubSharpen,
                      MP_Task_calcPixelSubSharpenReduced);
}

} // extern "C"
