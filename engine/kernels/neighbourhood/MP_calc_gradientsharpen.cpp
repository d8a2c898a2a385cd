// Gradient sharpen ("Schaerfen HD Gradient") and gradient soften
// ("Entrauschen (soften)"): the local contrast applied only where the picture
// has edges, or only where it has none. An edge map from the luminance slope
// (high at edges, or inverted: high where flat, shaped by "Konturen") weighs
// the local contrast at its strongest (sharpen) or weakest, smoothing end
// (soften) into the source.
//
// The local-contrast call runs with a changed record (its radius, strength,
// curve, blend and geometry blocks) that is put back whole afterwards, also
// when the call fails.
#include "MP_calc_nbfx.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_nb.h"
#include "MP_calc_nbframe.h"
#include "MP_calccl_gradient.h"
#include "MP_dispatch.h"
#include "MP_geometry.h"
#include "MP_spline.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};

template <class T>
std::unique_ptr<T, FreeDeleter> allocate(int width, int height, size_t perPixel)
{
    return std::unique_ptr<T, FreeDeleter>(
        static_cast<T*>(MP_malloc(MP_FrameBufferBytes(width, height, perPixel * sizeof(T)))));
}

// Puts the caller's record back when it leaves scope.
class RecordRestore
{
public:
    RecordRestore(MP_Params* params, const MP_Params& saved) : m_params(params), m_saved(saved) {}
    ~RecordRestore() { std::memcpy(m_params, &m_saved, sizeof(MP_Params)); }
    RecordRestore(const RecordRestore&) = delete;
    RecordRestore& operator=(const RecordRestore&) = delete;

private:
    MP_Params* m_params;
    const MP_Params& m_saved;
};

int runGradient(bool soften, unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    MP_NBBlock nb{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(nb, width, height, source, dest, params, 6, result))
        return result;
    const int w = nb.frame.width;
    const int h = nb.frame.height;
    const float scale = params->previewscalingfactor * params->unit_kernel_multiplier;
    const int radius = MP_FrameTruncControl(50.0f * params->p[0][0] * scale, 1, MP_GRADIENT_MAXRADIUS);
    const float contours = soften ? params->p[1][0] * 0.75f : (1.0f - params->p[1][0]) * 0.75f;

    auto luminance = allocate<float>(w, h, 1);
    auto edges = allocate<unsigned short>(w, h, 1);
    auto contrast = allocate<unsigned short>(w, h, 3);
    auto saved = std::make_unique<MP_Params>(*params);
    if (!luminance || !edges || !contrast)
        return MP_OUTOFMEMORY;

    MP_GradientParamBlock g{};
    g.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 6};
    g.radius = radius;
    g.exponent = contours * contours * 4.0f + 0.001f;
    g.luminance = luminance.get();
    g.gradient = edges.get();
    g.processed = contrast.get();
    g.strength = params->p[2][0];
    TaskFuncParams record{};
    record.params = params;
    record.variables = &g;

    int r = MP_FrameTablePass(MP_TaskPre1_calcPixelGradient, record);
    if (r == MP_SUCCESS)
        r = MP_FrameRunRowSlices(MP_TaskPre2_calcPixelGradient, record, h, MP_FrameSliceCount(),
                                 MP_FramePass::Cancellable);
    if (r != MP_SUCCESS)
        return r;
    MP_GradientFillWeights(radius);
    _progressdelta *= 0.5f;
    r = MP_FrameMainPass(soften ? MP_Task_calcPixelCalcInvertedGradient : MP_Task_calcPixelCalcGradient, record, h,
                         1, MP_FramePass::Cancellable);
    _progressstart += _progressdelta;
    if (r != MP_SUCCESS)
        return r;
    luminance.reset();

    {
        RecordRestore restore(params, *saved);
        params->p[0][0] = 0.1f;
        MP_setKernelSuperquadricTable(static_cast<int>(50.0f * scale), params);
        params->p[1][0] = soften ? 0.0f : 1.0f;
        std::memcpy(params->p[2], saved->p[4], sizeof params->p[2]);
        params->p[3][0] = 0.0f;
        params->p[3][1] = 100.0f;
        std::memset(params->p[4], 0, sizeof params->p[4]);
        r = MP_calcPixelLocalContrast(width, height, source, contrast.get(), srcBpp, dstBpp, params);
    }
    if (r != MP_SUCCESS)
        return r;

    r = MP_calcPrepareGeometry(w, h, 6, params);
    if (r != MP_SUCCESS)
        return r;
    const bool full = MP_FrameSetLayer(g.frame, params, 5);
    return MP_FrameMainPass(full ? MP_Taskblend_calcPixelGradient : MP_Taskblend_calcPixelGradientReduced, record, h,
                            0, MP_FramePass::Committed);
}

} // namespace

extern "C" {

int MP_calcPixelGradientHDSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                  unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    return runGradient(false, width, height, source, dest, srcBpp, dstBpp, params);
}

int MP_calcPixelGradientSoften(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    return runGradient(true, width, height, source, dest, srcBpp, dstBpp, params);
}

} // extern "C"
