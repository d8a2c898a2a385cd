// The kernel runner's engine side: completing a kernel's parameter record,
// choosing the calculation mode, and the CPU path through the dispatcher. The
// OpenCLManager object itself lives in the runtime layer below.
#include "openclmanager.h"

#include "MP_calc.h"
#include "MP_catalogue.h"
#include "MP_defs.h"
#include "MP_dispatch.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "MP_spline.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// 6 bytes per pixel of this many pixels stay just under 2^32 bytes; larger
// images never go to a device, whose byte counts are 32-bit.
constexpr double kMaxDevicePixels = 715827881.0;
// Own rows of one device stripe (MP_KERNELSTRIPE_HEIGHT of the kernel source).
constexpr int kStripeHeight = 500;
// Share of a mode's largest allocation that input and output of a
// whole-image launch may fill together.
constexpr double kWholeImageShare = 0.9;
constexpr float kLoopstepFactor = 17.5f;

// Point-of-interest sets of the geometry block and the kind they get.
constexpr int kPoiBelow = 28;
constexpr int kPoiAbove = 29;
constexpr int kPoiRight = 30;
constexpr int kPoiLeft = 31;
constexpr float kSubtractive = 2.0f;

// Internal results of the device paths; they never reach the caller.
constexpr int kDeviceError = -6;

const char* modeName(int mode)
{
    static const char* const names[] = {"none", "CPU", "OCL_CPU", "OCL_GPU"};
    return mode >= 0 && mode < 4 ? names[mode] : names[0];
}

// Copies the caller's name into the runner's buffer. A name that does not fit
// is refused rather than cut: the shortened text could be another kernel.
bool copyKernelName(const char* name, char (&buffer)[MP_MAX_KERNELNAME + 1])
{
    std::string_view view;
    if (!MP_KernelNameView(name, view))
        return false;
    std::memcpy(buffer, view.data(), view.size());
    buffer[view.size()] = '\0';
    return true;
}

bool cancelRequested()
{
    return MP_UI_GetIsCalculatingCancelRequest() != 0;
}

// Sets the calculation mode for a run whose device footprint is `footprint`
// bytes: the CPU, or the OpenCL mode whose largest allocation exceeds the
// footprint (the GPU preferred), or the forced mode; a forced mode lifts
// neither the pixel limit nor a kernel's CPU-only rule. MP_UI_SetCalcMode
// falls back towards the CPU for a mode that cannot allocate.
void chooseCalcMode(const char* name, double pixels, double footprint)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    if (pixels > kMaxDevicePixels || MP_UI_checkKernelForcesCPU(name))
        return;
    if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > footprint)
        MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
    if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > footprint)
        MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    if (const int forced = MP_UI_GetCalcForceMode())
        MP_UI_SetCalcMode(forced);
}

// The device paths. Launching on a device comes with the device layer; until
// then each reports a device error, and the run falls back to the CPU as after
// any failed device call.
int runWholeImageOnDevice()
{
    return kDeviceError;
}

int runStripesOnDevice()
{
    return kDeviceError;
}

// Radius of the kernel window for the record's unit multiplier, at least 1.
int kernelRadius(int kernelSize, const MP_Params* params)
{
    const int r = static_cast<int>(static_cast<float>(kernelSize) * params->unit_kernel_multiplier);
    return r < 1 ? 1 : r;
}

struct CpuRun
{
    int result;
    int radius;
};

// The CPU path: the dispatcher's driver of the kernel's name.
CpuRun runOnCpu(const char* name, unsigned width, unsigned height, float* src, float* dst, unsigned srcBpp,
                unsigned dstBpp, MP_Params* params, int progressId, float progressStart, float progressRange)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    params->unit_kernel_multiplier = OpenCLManager::getKernelMultiplier(name);
    const int r = kernelRadius(MP_UI_getKernelSize(name, params), params);
    OpenCLManager::setKernelSuperquadricTable(r, params);
    int result = MP_UI_executeKernel(name, width, height, reinterpret_cast<unsigned short*>(src),
                                     reinterpret_cast<unsigned short*>(dst), srcBpp, dstBpp, params, progressId,
                                     progressStart, progressRange);
    // The task pool drops the stripes of a run while a cancel is requested, so
    // a driver can finish "successfully" with rows left undone.
    if (result == MP_SUCCESS && cancelRequested())
        result = MP_CANCELLED;
    return {result, r};
}

// Point-of-interest window: four subtractive sets just outside a square of
// half-width D around the point cut everything away but that window. In
// panorama mode the horizontal sets cover the image up to the window's edges
// instead, as the image wraps around.
void applyPointOfInterest(MP_Params* params, int g)
{
    int active = 0;
    float x = 0.0f;
    float y = 0.0f;
    float size = 0.0f;
    MP_UI_GetPOIData(&active, &x, &y, &size);
    if (MP_UI_GetPOIAllowMode() != 1 || active != 1)
        return;
    const float R = (1.3f * size + 0.2f) * 0.1f + 1.0f;
    const float D = R - 1.0f;
    if (MP_UI_GetPanoramaMode()) {
        if (x - D > 0.0f)
            OpenCLManager::SetGeometryToParams(params, g, kPoiLeft, kSubtractive, (x - D) * 1.001f * 0.5f, 1, 1, 1,
                                               1, (x - D) * 0.5f, y);
        if (x + D < 1.0f)
            OpenCLManager::SetGeometryToParams(params, g, kPoiRight, kSubtractive,
                                               (1.0f - (x + D)) * 1.001f * 0.5f, 1, 1, 1, 1,
                                               1.0f - 0.5f * (1.0f - (x + D)), y);
    } else {
        OpenCLManager::SetGeometryToParams(params, g, kPoiLeft, kSubtractive, 1, 1, 1, 1, 1, x - R, y);
        OpenCLManager::SetGeometryToParams(params, g, kPoiRight, kSubtractive, 1, 1, 1, 1, 1, x + R, y);
    }
    OpenCLManager::SetGeometryToParams(params, g, kPoiAbove, kSubtractive, 1, 1, 1, 1, 1, x, y - R);
    OpenCLManager::SetGeometryToParams(params, g, kPoiBelow, kSubtractive, 1, 1, 1, 1, 1, x, y + R);
}

// Geometry, curve and engine values of the record for the kernel `name`.
// geometry_needed ends as one more than the last set in use, as the device
// kernels loop over the sets; the CPU kernels recount when they prepare.
void prepareRecord(const char* name, unsigned width, unsigned height, MP_Params* params)
{
    params->geometry_needed = 0;
    const int g = MP_UI_getKernelGeometryIndex(name);
    if (g >= 0 && g < MP_MAX_PARAMETER) {
        applyPointOfInterest(params, g);
        for (int i = 1; i <= MP_MAX_GEOMETRYSETS; ++i)
            if (params->p[g][8 * (i - 1)] != 0.0f)
                params->geometry_needed = i;
    }

    const int s = MP_UI_getKernelSplineIndex(name);
    if (s >= 0 && s < MP_MAX_PARAMETER) {
        const float* c = params->p[s];
        MP_cubicSplineCoefficients(params, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                                   c[11]);
    }

    params->panoramamode = MP_UI_GetPanoramaMode();
    params->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExponent();
    params->tmedgeprotectmul = MP_UI_GetTMEdgeProtectExponentSlider();
    params->width = static_cast<int>(width);
    params->height = static_cast<int>(height);
    params->y_offset = 0;
}

} // namespace

void OpenCLManager::SetGeometryToParams(MP_Params* params, int g, int j, float v0, float v1, float v2, float v3,
                                        float v4, float v5, float v6, float v7)
{
    if (g < 0 || g >= MP_MAX_PARAMETER || j < 0 || j >= MP_MAX_GEOMETRYSETS)
        return;
    float* set = &params->p[g][8 * j];
    const float values[8] = {v0, v1, v2, v3, v4, v5, v6, v7};
    std::memcpy(set, values, sizeof values);
}

void OpenCLManager::setKernelSuperquadricTable(int n, MP_Params* params)
{
    MP_setKernelSuperquadricTable(n, params);
}

float OpenCLManager::getKernelMultiplier(const char* name)
{
    (void)name; // the same for every kernel and mode
    return MP_UI_GetCalculationQuality();
}

int OpenCLManager::partitionLineKernel(cl_kernel kernel, unsigned yOffset, unsigned width, unsigned rows,
                                       unsigned maxItems, cl_command_queue queue, int progressId,
                                       float progressStart, float progressRange)
{
    (void)kernel;
    (void)yOffset;
    (void)width;
    (void)rows;
    (void)maxItems;
    (void)queue;
    (void)progressId;
    (void)progressStart;
    (void)progressRange;
    // Launches come with the device layer; until then none is made.
    return kDeviceError;
}

int OpenCLManager::executeKernelFull(const char* name, unsigned width, unsigned height, float* src, float* dst,
                                     unsigned srcBpp, unsigned dstBpp, MP_Params* params, int progressId,
                                     float progressStart, float progressRange, bool writeInput, bool readOutput)
{
    static char localkernelname[MP_MAX_KERNELNAME + 1];
    if (!copyKernelName(name, localkernelname))
        return MP_UNKNOWNKERNEL;
    (void)writeInput;
    (void)readOutput;

    const double pixels = static_cast<double>(width) * height;
    chooseCalcMode(localkernelname, pixels, pixels * (static_cast<double>(srcBpp) + dstBpp));
    params->unit_kernel_multiplier = getKernelMultiplier(localkernelname);

    const int mode = MP_UI_GetCalcMode();
    if (mode != MP_CALCMODE_CPU && runWholeImageOnDevice() == MP_SUCCESS)
        return MP_SUCCESS;
    return runOnCpu(localkernelname, width, height, src, dst, srcBpp, dstBpp, params, progressId, progressStart,
                    progressRange)
        .result;
}

int OpenCLManager::executeKernel(const char* name, unsigned width, unsigned height, float* src, float* dst,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params, int progressId,
                                 float progressStart, float progressRange, bool writeInput, bool readOutput)
{
    // A run asked for while a cancel is pending does not happen; the caller
    // must not take the untouched destination for a result.
    if (cancelRequested())
        return MP_CANCELLED;

    MP_UI_SetTime();
    static char localkernelname[MP_MAX_KERNELNAME + 1];
    if (!copyKernelName(name, localkernelname))
        return MP_UNKNOWNKERNEL;
    const char* kernel = localkernelname;

    // A no-op kernel is skipped only in place, where skipping leaves dst
    // equal to what the run would give. With separate buffers the kernel runs:
    // most kernels then copy src, but some work on dst and ignore src, so no
    // copy made here could stand in for them.
    if (src == dst && !MP_UI_isKernelExecutionNeeded(kernel, params))
        return MP_SUCCESS;

    prepareRecord(kernel, width, height, params);

    int ks = MP_UI_getKernelSize(kernel, params);
    if (ks < 1)
        ks = 1;

    const double stripeFootprint = (static_cast<double>(srcBpp) + dstBpp) * width * (2.0 * ks + kStripeHeight);
    chooseCalcMode(kernel, static_cast<double>(width) * height, stripeFootprint);

    params->unit_kernel_multiplier = getKernelMultiplier(kernel);
    params->anim_count = MP_UI_GetAnimCount();
    const float loopstep = MP_UI_getSpecificKernelMultiplier(kernel) * MP_UI_GetKernelSampleRate() * kLoopstepFactor;
    params->gpu_loopstep_mulitplier = loopstep;
    params->cpu_loopstep_mulitplier = loopstep;

    int r = kernelRadius(ks, params);
    setKernelSuperquadricTable(r, params);

    const double imageBytes = static_cast<double>(width) * height * (static_cast<double>(srcBpp) + dstBpp);
    const bool wholeImage = static_cast<double>(height) < static_cast<double>(r) + kStripeHeight ||
                            MP_UI_checkKernelNeedFullSize(kernel) ||
                            kWholeImageShare * MP_UI_GetMaxMemAllocSize(MP_UI_GetCalcMode()) > imageBytes;

    int result;
    const char* split = "komplett";
    if (wholeImage) {
        result = executeKernelFull(kernel, width, height, src, dst, srcBpp, dstBpp, params, progressId,
                                   progressStart, progressRange, writeInput, readOutput);
    } else {
        const int mode = MP_UI_GetCalcMode();
        result = mode == MP_CALCMODE_CPU ? kDeviceError : runStripesOnDevice();
        if (mode == MP_CALCMODE_CPU || result != MP_SUCCESS) {
            const CpuRun run = runOnCpu(kernel, width, height, src, dst, srcBpp, dstBpp, params, progressId,
                                        progressStart, progressRange);
            result = run.result;
            r = run.radius;
        } else {
            split = "zerlegt";
        }
    }

    if (MP_UI_GetShowExecuteKernelOutput()) {
        std::printf("%11.4f ms %s/%s/%s(%d,%d),Err:%d\n", MP_UI_GetTimeDifference(), kernel,
                    modeName(MP_UI_GetCalcMode()), split, r, kStripeHeight, result);
        std::fflush(stdout);
    }
    return result;
}
