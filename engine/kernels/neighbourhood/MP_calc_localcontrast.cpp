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
#include "MP_calc_nbfx.h"
#include "MP_calc_nbfxrun.h"
#include "MP_math.h"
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
    int curveBlock;             // "Maskierung": block 2, or 7 for the masked variant
    int showAmount;             // masked variant: 14-bit share of the mask shown over the result
};

// The detail mask as the user shapes it (masked variant), or the automatic
// one of the plain kernel.
struct MaskShape
{
    bool user = false;
    float details = 0.8f;    // detail level of the response curve
    float luminance = 0.0f;  // luminance-add factor C, -1..1
    float blur = 0.0f;       // blur radius in pixels
    int invert = 0;
};

// The controls that differ between the plain and the masked local contrast.
struct ContrastLayout
{
    int curveBlock;
    int comboBlock;
    int geometryBlock;
    MaskShape shape;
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
                bool report, Buffer* ownDenoised, const ContrastLayout& layout)
{
    v.curveBlock = layout.curveBlock;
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
    if (buffers.colmap && MP_TMColmapInUse())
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

    // The automatic mask follows the strength's sign (flat areas for a
    // negative one); the user's mask is inverted only on request.
    const MaskShape& shape = layout.shape;
    r = MP_Mask_CalcDetailMask(1, MP_FrameSliceCount(), w, h, plane.get(), buffers.mask, shape.details,
                               shape.luminance, shape.user ? 1.0f : v.strength, params);
    const float blur = shape.user ? shape.blur : params->previewscalingfactor * 20.0f;
    if (r == MP_SUCCESS && blur >= 0.001f)
    {
        r = MP_Mask_Normalize(buffers.mask, w, h, params);
        if (r == MP_SUCCESS)
            r = MP_Mask_Blur(buffers.mask, w, h, blur);
    }
    if (r == MP_SUCCESS)
        r = MP_Mask_Normalize(buffers.mask, w, h, params);
    if (r == MP_SUCCESS && shape.invert)
        r = MP_Mask_Invert(buffers.mask, w, h, 1, params);
    if (r == MP_SUCCESS)
        r = MP_NBSpatialTable(v.nb.walk, MP_NBHalfFactor(v.nb.walk.radius));
    if (r != MP_SUCCESS)
        return r;
    v.mask = buffers.mask;

    if (report)
        C_AddMessage(_category, _progressstart + 0.5f * _progressdelta);
    v.nb.frame.geometryblock = layout.geometryBlock;
    r = MP_calcPrepareGeometry(w, h, layout.geometryBlock, params);
    if (r != MP_SUCCESS)
        return r;
    if (report)
    {
        _progressstart += 0.5f * _progressdelta;
        _progressdelta *= 0.5f;
    }
    const bool full = MP_FrameSetLayer(v.nb.frame, params, layout.comboBlock);
    r = MP_FrameMainPass(full ? MP_Task_calcPixelLocalContrast : MP_Task_calcPixelLocalContrastReduced_split,
                         task, h, report ? 1 : 0, MP_FramePass::Committed);
    // The mask shown over the result: the pixel pass has written every row,
    // so this step runs whole as well.
    if (r == MP_SUCCESS && v.showAmount > 2)
    {
        MP_MaskDetShowVars show{v.nb.frame.destination, v.mask, v.nb.lum, MP_temp2_table, v.showAmount, w, h,
                                layout.geometryBlock, params};
        TaskFuncParams showTask = task;
        showTask.variables = &show;
        r = MP_FrameRunRowSlices(MP_TaskPreDetShow_calcPixelMask, showTask, h, MP_FrameSliceCount(),
                                 MP_FramePass::Committed);
    }
    return r;
}

const ContrastLayout kPlainLayout{2, 3, 4, MaskShape{}};

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelLocalContrast(TaskFuncParams t)
{
    const float* c = t.params->p[blockOf(t).curveBlock];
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

} // extern "C"

namespace {

// The driver of the plain and the masked kernel: its own buffers, then the
// whole run.
int contrastDriver(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,
                   unsigned dstBpp, MP_Params* params, const ContrastLayout& layout, int showAmount)
{
    ContrastBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, layout.geometryBlock, result))
        return result;
    v.showAmount = showAmount;
    const int w = v.nb.frame.width;
    const int h = v.nb.frame.height;
    Buffer mask = allocate(w, h, 1);
    Buffer denoised = allocate(w, h, 3);
    if (!mask || !denoised)
        return MP_OUTOFMEMORY;
    // A colour map that cannot be had is no failure: the record's weights
    // serve instead.
    Buffer colmap = MP_TMColmapInUse() ? allocate(w, h, 3) : Buffer();
    return runContrast(v, srcBpp, dstBpp, params, {mask.get(), denoised.get(), colmap.get()}, true, &denoised,
                       layout);
}

// Local contour: each channel grows (or, with a negative strength, shrinks)
// by 20 x strength x |L - mean| x u^2, the mean being the bilateral mean of
// the pixel's window on the source's own luminance.
void contourRows(const TaskFuncParams& t, bool full)
{
    const ContrastBlock& v = blockOf(t);
    const auto effect = [&](int x, int y, const float* u, float* e) {
        const int lum0 = v.nb.lum[pixelOf(v.nb.walk, x, y)];
        // A window without samples has the pixel's own level as its mean.
        const float mean = windowMean(v, t.params, x, y, lum0) * MP_INV65535;
        const float d = static_cast<float>(lum0) * MP_INV65535 - mean;
        const float k = 1.0f - (1.0f - std::fabs(d) * 20.0f * v.strength);
        const float F = MP_temp2_table[lum0];
        for (int ch = 0; ch < 3; ++ch)
        {
            float c = u[ch] * k * u[ch] + u[ch];
            c = c < 0.0f ? 0.0f : (c > 1.0f ? 1.0f : c);
            e[ch] = u[ch] * (1.0f - F) + c * F;
        }
    };
    if (full)
    {
        MP_FrameFullRows(v.nb.frame, t.params, t.y_start, t.y_end,
                         [&](int x, int y, const unsigned short*, const float* u, float* e) { effect(x, y, u, e); });
        return;
    }
    MP_FrameReducedRows(v.nb.frame, t.y_start, t.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const float u[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
        float e[3];
        effect(x, y, u, e);
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = MP_FrameWriteBack(e[ch]);
    });
}

void contourFull(TaskFuncParams t) { contourRows(t, true); }
void contourReduced(TaskFuncParams t) { contourRows(t, false); }

} // namespace

extern "C" {

int MP_calcPixelLocalContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    return contrastDriver(width, height, source, dest, srcBpp, dstBpp, params, kPlainLayout, 0);
}

int MP_calcPixelMaskLocalContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                  unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (!params)
        return MP_ZEROPOINTER;
    ContrastLayout layout{7, 8, 9, MaskShape{}};
    MaskShape& shape = layout.shape;
    shape.user = true;
    shape.details = params->p[2][0];
    shape.blur = params->previewscalingfactor * (params->p[3][0] * 50.0f);
    const float a = 2.0f * (params->p[4][0] - 0.5f);
    shape.luminance = MP_sign(params->p[4][0] - 0.5f) * (a * a);
    shape.invert = MP_FrameTruncControl(params->p[5][0] + 0.4f, 0, 1);
    const int show = MP_FrameTruncControl(16384.0f * params->p[6][0], 0, 16384);
    return contrastDriver(width, height, source, dest, srcBpp, dstBpp, params, layout, show);
}

int MP_calcPixelLocalContour(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                             unsigned, MP_Params* params)
{
    ContrastBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 4, result))
        return result;
    MP_NBSettleWindow(v.nb.walk, params);
    v.strength = (params->p[1][0] - 0.5f) * 3.0f;
    v.curveBlock = 2;
    MP_NBFXPlan plan;
    plan.spatialFactor = MP_NBHalfFactor(v.nb.walk.radius);
    plan.table = MP_TaskPre1_calcPixelLocalContrast;
    plan.full = contourFull;
    plan.reduced = contourReduced;
    plan.comboBlock = 3;
    // The pixels read only the plane and their own colour.
    plan.ownOutput = false;
    return MP_NBFXRun(v.nb, &v, params, plan);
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
    return runContrast(v, srcBpp, dstBpp, params, {detailmask, denoised, colmap}, false, nullptr, kPlainLayout);
}

} // extern "C"
