/*
 * Runs sequences of picture kernels on a private image, one function per operator, and merges the
 * outcome with the source at the end. Both functions check the arguments, allocate the image, then
 * call the steps under one result code, so a failure skips the later kernels and the merge.
 * Settings travel in a step record rebuilt before every kernel, so slider values derived for one
 * step are not left over for the next. The merge reads the source again, which is why the steps
 * write elsewhere.
 */
#include "MP_calccl_chains.h"

#include "MP_alloc.h"
#include "MP_calc_nb.h"
#include "MP_calccl_colourlight.h"
#include "MP_calccl_frame.h"
#include "MP_calccl_gradation.h"
#include "MP_calccl_lightshadow.h"
#include "MP_calccl_points.h"
#include "MP_calccl_softlayer.h"
#include "MP_calccl_weighed.h"
#include "MP_lumstat.h"
#include "MP_math.h"
#include "MP_spline.h"
#include "MP_tasks.h"

#include <cstdlib>
#include <memory>

namespace {

using Picture = std::unique_ptr<unsigned short[], decltype(&std::free)>;

// Six bytes per pixel hold three 16-bit channels. The deleter frees the block on every return
// path; the pointer is null when the allocation fails, so callers test it first.
Picture privateImage(unsigned width, unsigned height)
{
    return {static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(width, height, 6))), &std::free};
}

} // namespace

extern "C" {

int MP_calcPixelPolfilter(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    Picture image = privateImage(width, height);
    if (!image)
        return MP_OUTOFMEMORY;
    unsigned short* p = image.get();
    const float d = params->p[0][0];
    const float l = params->p[1][0];
    const float c = params->p[2][0];
    // Six (x, y) knots: 0 at both ends, 1 at 0.4 and 0.6.
    const float midTones[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};

    // Every step reports over the operator's whole progress span in turn.
    MP_Params step = MP_CCStepRecord(params, 3, 0);
    step.p[0][0] = 1.0f;
    // A slider of 0..1 maps to 0.25..1; 0.5 gives 0.625.
    step.p[1][0] = 0.75f * d + 0.25f;
    MP_CCSetCurve(step, 2, midTones);
    int r = MP_calcPixelLocalContrast(width, height, source, p, srcBpp, dstBpp, &step);
    if (r == MP_SUCCESS) {
        step = MP_CCStepRecord(params, 3, 0);
        step.p[0][0] = 1.0f;
        step.p[1][0] = 0.5f - 0.15f * d;
        MP_CCSetCurve(step, 2, midTones);
        r = MP_calcPixelSoftContrast(width, height, source, p, srcBpp, dstBpp, &step);
    }
    if (r == MP_SUCCESS) {
        // Nothing clipped.
        step = MP_CCStepRecord(params, 4, 0);
        step.p[0][0] = 1.0f;
        step.p[1][0] = 0.0f;
        step.p[2][0] = l;
        step.p[3][0] = 0.5f;
        r = MP_calcPixelLightShadow(width, height, p, p, dstBpp, dstBpp, &step);
    }
    if (r == MP_SUCCESS) {
        step = MP_CCStepRecord(params, 2, 0);
        step.p[0][0] = c;
        step.p[1][0] = 0.5f;
        r = MP_calcPixelColorLightShadow(width, height, p, p, dstBpp, dstBpp, &step);
    }
    if (r == MP_SUCCESS) {
        // The mid-tones darken the more, the brighter the lights were set.
        const float m = 1.0f - 0.4f * l;
        // With l = 0.75, m is 0.7 and the knot at 0.4 drops to 0.28. The end knots stay at 0 and 1
        // whatever m is.
        const float curve[12] = {0.0f, 0.0f, 0.2f, 0.2f * m, 0.4f, 0.4f * m, 0.6f, 0.6f * m, 0.8f, 0.8f * m, 1.0f,
                                 1.0f};
        step = MP_CCStepRecord(params, 1, 0);
        MP_CCSetCurve(step, 0, curve);
        r = MP_calcPixelGradationLagrange(width, height, p, p, dstBpp, dstBpp, &step);
    }
    if (r == MP_SUCCESS) {
        step = MP_CCStepRecord(params, 0, 0);
        // Measured after the curve step, which moves the luminances; extremes taken earlier would
        // no longer match the pixels passed on.
        MP_UI_GetMinMaxLuminance(p, &step.lummin, &step.lummax, static_cast<float>(width), static_cast<float>(height));
        r = MP_calcPixelautomaticbwpoint(width, height, p, p, dstBpp, dstBpp, &step);
    }
    if (r != MP_SUCCESS)
        return r;
    return MP_CCMergeEffect(static_cast<int>(width), static_cast<int>(height), source, p, dest, params, 3, 4);
}

int MP_calcPixelReduceFog(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    Picture image = privateImage(width, height);
    if (!image)
        return MP_OUTOFMEMORY;
    unsigned short* p = image.get();
    const float s = params->p[0][0];
    // Each of the three steps reports within its third of the span.
    _progressdelta /= 3.0f;

    MP_Params step = MP_CCStepRecord(params, 1, 0);
    step.p[0][0] = 0.25f * s;
    // The square root lifts low strengths: s = 0.25 already gives 50.
    step.p[1][1] = 100.0f * MP_sqrt(s);
    int r = MP_calcPixelWeighedBW(width, height, source, p, srcBpp, dstBpp, &step);
    // Advanced outside the success test, so the start moves on even when a step fails or is
    // skipped: a span of 30 becomes three moves of 10.
    _progressstart += _progressdelta;
    if (r == MP_SUCCESS) {
        // Darker lights for more strength, nothing clipped.
        step = MP_CCStepRecord(params, 4, 0);
        step.p[0][0] = 1.0f;
        step.p[1][0] = 0.0f;
        step.p[2][0] = 0.5f - 0.5f * s;
        step.p[3][0] = 0.5f;
        r = MP_calcPixelLightShadow(width, height, p, p, dstBpp, dstBpp, &step);
    }
    _progressstart += _progressdelta;
    // The value in p[1][0] below begins at 0.25, not 0, so near-zero strength skips the step
    // instead of relying on it to fade out.
    if (r == MP_SUCCESS && s >= 0.001f) {
        step = MP_CCStepRecord(params, 3, 0);
        // The size follows the preview scale: at 0.5 with a multiplier of 1 the argument is 125.
        MP_setKernelSuperquadricTable(
            MP_FrameTruncControl(250.0f * params->previewscalingfactor * params->unit_kernel_multiplier, -1, 501),
            &step);
        step.p[0][0] = 0.5f;
        step.p[1][0] = 0.25f + 0.5f * s;
        const float midTones[12] = {0.0f, 0.0f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 0.8f, 0.8f, 0.5f, 1.0f, 0.0f};
        MP_CCSetCurve(step, 2, midTones);
        r = MP_calcPixelLocalContrast(width, height, p, p, dstBpp, dstBpp, &step);
    }
    _progressstart += _progressdelta;
    if (r != MP_SUCCESS)
        return r;
    // Blocks 1 and 2 of the caller's record are the combo and the geometry.
    return MP_CCMergeEffect(static_cast<int>(width), static_cast<int>(height), source, p, dest, params, 1, 2);
}

} // extern "C"
