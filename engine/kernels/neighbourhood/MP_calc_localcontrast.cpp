// Local contrast: the luminance of each pixel is pushed away from (or, with a
// negative strength, pulled towards) its bilateral local mean by a gain curve
// of the difference, and the colour is scaled by new over old luminance. An
// automatic detail mask weighs the effect (detailed areas for a positive
// strength, flat ones for a negative), and the luminance comes from a
// min/max-denoised copy so that noise is not amplified.
#include "MP_calc_nb.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_mask.h"
#include "MP_calc_nbframe.h"
#include "MP_geometry.h"
#include "MP_settings.h"
#include "MP_spline.h"
#include "MP_tasks.h"
#include "MP_temptables.h"
#include "MP_tmcolormap.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

struct FreeDeleter
{
    void operator()(void* p) const { free(p); }
};
using Buffer = std::unique_ptr<unsigned short[], FreeDeleter>;

Buffer allocate(int width, int height, size_t channels)
{
    return Buffer(static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(width, height, 2 * channels))));
}

struct ContrastBlock
{
    MP_NBBlock nb;
    float strength;
    const unsigned short* mask; // detail mask, width x height
};

ContrastBlock& blockOf(const TaskFuncParams& t)
{
    return *static_cast<ContrastBlock*>(t.variables);
}

// Mask values below this skip the window: the effect would not show.
constexpr int kMaskFloor = 256;

// The bilateral mean luminance of the window of (x, y) around lum0; lum0
// itself when the window holds no sample.
float windowMean(const ContrastBlock& v, const MP_Params* params, int x, int y, int lum0)
{
    float Sw = 0.0f;
    float SL = 0.0f;
    MP_NBForEachSample(v.nb.walk, params->lx, x, y, [&](size_t sample, int dx, int dy) {
        const int L = v.nb.lum[sample];
        const float w = MP_NBSpatial(dy, dx) * MP_temp4_table[65536 + L - lum0];
        Sw += w;
        SL += w * static_cast<float>(L);
    });
    return Sw > 0.0f ? SL / Sw : static_cast<float>(lum0);
}

int gainIndex(float difference)
{
    const float t = std::fabs(difference);
    return t >= 65535.0f ? 65535 : static_cast<int>(t);
}

size_t pixelOf(const MP_NBWalk& w, int x, int y)
{
    return static_cast<size_t>(y) * static_cast<size_t>(w.width) + static_cast<size_t>(x);
}

// A copy of the caller's record for the min/max denoise: strength 0.5
// everywhere, no blend mode, full opacity, no geometry sets.
std::unique_ptr<MP_Params> denoiseRecord(const MP_Params* params)
{
    auto record = std::make_unique<MP_Params>(*params);
    record->p[0][0] = 0.5f;
    for (int k = 0; k < 6; ++k)
    {
        record->p[1][2 * k] = 0.2f * static_cast<float>(k);
        record->p[1][2 * k + 1] = 1.0f;
    }
    record->p[2][0] = 0.0f;
    record->p[2][1] = 100.0f;
    for (float& value : record->p[3])
        value = 0.0f;
    return record;
}

// Buffers of one run: the caller's (iterative form) or the driver's own.
struct ContrastBuffers
{
    unsigned short* mask;
    unsigned short* denoised;
    unsigned short* colmap; // may be null
};

// The whole kernel once its buffers exist; `report` says whether it reports
// progress (and moves the progress range for the pixel pass).
int runContrast(ContrastBlock& v, unsigned srcBpp, unsigned dstBpp, MP_Params* params, ContrastBuffers buffers,
                bool report, Buffer* ownDenoised)
{
    const int w = v.nb.frame.width;
    const int h = v.nb.frame.height;
    // The driver signature takes a writable source; the denoise only reads it.
    auto* source = const_cast<unsigned short*>(v.nb.frame.source);
    MP_NBSettleWindow(v.nb.walk, params);
    float a = params->p[1][0] - 0.25f;
    if (a > 0.0f)
        a = 1.5f * std::pow(a / 0.75f, 0.75f);
    v.strength = 5.0f * a;

    auto record = denoiseRecord(params);
    if (report)
        _progressdelta /= 10.0f;
    int r = MP_calcPixelDeNoiseMinMax(w, h, source, buffers.denoised, srcBpp, dstBpp, record.get());
    if (report)
        _progressdelta *= 10.0f;
    if (r != MP_SUCCESS)
        return r;
    // The denoise held its plane in the scratch buffer, which is big enough
    // to matter on large pictures.
    MP_ClearBuffer();
    Buffer plane = allocate(w, h, 1);
    if (!plane)
        return MP_OUTOFMEMORY;
    v.nb.lum = plane.get();

    const unsigned short* colmap = nullptr;
    if (buffers.colmap && MP_UI_GetAdaptiveLumPerPixelMode() > 0)
    {
        r = MP_calcTMcalcColmap(buffers.denoised, buffers.colmap, w, h, static_cast<int>(srcBpp),
                                static_cast<int>(dstBpp), params->p[0][0]);
        if (r == MP_CANCELLED)
            return r;
        // Without a colour map the plane takes the record's weights.
        if (r == MP_SUCCESS)
            colmap = buffers.colmap;
    }
    const TaskFuncParams task = MP_NBRecord(&v, params);
    r = MP_FrameTablePass(MP_TaskPre1_calcPixelLocalContrast, task);
    if (r == MP_SUCCESS)
        r = MP_NBLuminancePlane(buffers.denoised, plane.get(), colmap, w, h, params);
    if (r != MP_SUCCESS)
        return r;
    if (ownDenoised)
        ownDenoised->reset();
    if (report)
        C_AddMessage(_category, _progressstart + 0.2f * _progressdelta);

    r = MP_Mask_CalcDetailMask(1, MP_FrameSliceCount(), w, h, plane.get(), buffers.mask, 0.8f, 0.0f, v.strength,
                               params);
    const float blur = params->previewscalingfactor * 20.0f;
    if (r == MP_SUCCESS && blur >= 0.001f)
    {
        r = MP_Mask_Normalize(buffers.mask, w, h, params);
        if (r == MP_SUCCESS)
            r = MP_Mask_Blur(buffers.mask, w, h, blur);
    }
    if (r == MP_SUCCESS)
        r = MP_Mask_Normalize(buffers.mask, w, h, params);
    if (r == MP_SUCCESS)
        r = MP_NBSpatialTable(v.nb.walk, MP_NBHalfFactor(v.nb.walk.radius));
    if (r != MP_SUCCESS)
        return r;
    v.mask = buffers.mask;

    if (report)
        C_AddMessage(_category, _progressstart + 0.5f * _progressdelta);
    r = MP_calcPrepareGeometry(w, h, 4, params);
    if (r != MP_SUCCESS)
        return r;
    if (report)
    {
        _progressstart += 0.5f * _progressdelta;
        _progressdelta *= 0.5f;
    }
    const bool full = MP_FrameSetLayer(v.nb.frame, params, 3);
    return MP_FrameMainPass(full ? MP_Task_calcPixelLocalContrast : MP_Task_calcPixelLocalContrastReduced_split,
                            task, h, report ? 1 : 0, MP_FramePass::Committed);
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelLocalContrast(TaskFuncParams t)
{
    const float* c = t.params->p[2];
    MP_cubicSplineTable(t.y_start, t.y_end, MP_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
    for (int i = t.y_start; i < t.y_end; ++i)
    {
        const float u = static_cast<float>(i) * MP_INV65535;
        MP_temp3_table[i] = std::pow(u, 1.0f + 4.0f * u);
        MP_temp4_table[65536 + i] = MP_temp4_table[65536 - i] = 1.0f / (u + 0.01f);
    }
}

void MP_Task_calcPixelLocalContrastReduced_split(TaskFuncParams t)
{
    const ContrastBlock& v = blockOf(t);
    MP_FrameReducedRows(v.nb.frame, t.y_start, t.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const size_t pixel = pixelOf(v.nb.walk, x, y);
        const int mask = v.mask[pixel];
        if (mask < kMaskFloor)
        {
            MP_NBCopyPixel(c, d);
            return;
        }
        const int lum0 = v.nb.lum[pixel];
        const float mean = windowMean(v, t.params, x, y, lum0);
        const float g = v.strength * 65535.0f * MP_temp3_table[gainIndex(static_cast<float>(lum0) - mean)];
        const float lum1 = mean <= static_cast<float>(lum0) ? static_cast<float>(lum0) + g : static_cast<float>(lum0) - g;
        const float X = static_cast<float>(mask) * MP_temp2_table[lum0] * MP_INV65535;
        float f = (1.0f - X) + (lum1 / (static_cast<float>(lum0) + 65.536f)) * X;
        if (f < 0.0f)
            f = 0.0f;
        for (int ch = 0; ch < 3; ++ch)
        {
            const float o = c[ch] * f;
            d[ch] = o > 65535.0f ? 65535 : static_cast<unsigned short>(static_cast<int>(o));
        }
    });
}

void MP_Task_calcPixelLocalContrast(TaskFuncParams t)
{
    const ContrastBlock& v = blockOf(t);
    MP_FrameFullRows(v.nb.frame, t.params, t.y_start, t.y_end,
                     [&](int x, int y, const unsigned short*, const float* u, float* e) {
                         const size_t pixel = pixelOf(v.nb.walk, x, y);
                         const int mask = v.mask[pixel];
                         e[0] = u[0];
                         e[1] = u[1];
                         e[2] = u[2];
                         if (mask < kMaskFloor)
                             return;
                         const int lum0 = v.nb.lum[pixel];
                         const float l0 = static_cast<float>(lum0) * MP_INV65535;
                         const float m = windowMean(v, t.params, x, y, lum0) * MP_INV65535;
                         const float g = v.strength * MP_temp3_table[gainIndex((l0 - m) * 65535.0f)];
                         const float l1 = m <= l0 ? l0 + g : l0 - g;
                         const float X = static_cast<float>(mask) * MP_temp2_table[lum0] * MP_INV65535;
                         const float R = l1 / (l0 + 0.001f);
                         for (int ch = 0; ch < 3; ++ch)
                         {
                             float s = u[ch] * R;
                             s = s < 0.0f ? 0.0f : (s > 1.0f ? 1.0f : s);
                             e[ch] = u[ch] * (1.0f - X) + X * s;
                         }
                     });
}

int MP_calcPixelLocalContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    ContrastBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 4, result))
        return result;
    const int w = v.nb.frame.width;
    const int h = v.nb.frame.height;
    Buffer mask = allocate(w, h, 1);
    Buffer denoised = allocate(w, h, 3);
    if (!mask || !denoised)
        return MP_OUTOFMEMORY;
    // A colour map that cannot be had is no failure: the record's weights
    // serve instead.
    Buffer colmap = MP_UI_GetAdaptiveLumPerPixelMode() > 0 ? allocate(w, h, 3) : Buffer();
    return runContrast(v, srcBpp, dstBpp, params, {mask.get(), denoised.get(), colmap.get()}, true, &denoised);
}

int MP_ITER_calcPixelLocalContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                   unsigned srcBpp, unsigned dstBpp, MP_Params* params, unsigned short* detailmask,
                                   unsigned short* colmap, unsigned short* denoised)
{
    ContrastBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 4, result))
        return result;
    if (!detailmask || !denoised)
        return MP_OUTOFMEMORY;
    return runContrast(v, srcBpp, dstBpp, params, {detailmask, denoised, colmap}, false, nullptr);
}

} // extern "C"
