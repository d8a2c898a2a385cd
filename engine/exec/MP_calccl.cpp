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

#include "MP_tasks.h"

#include <algorithm>
#include <cstdio>
#include <vector>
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
// Least time between two progress messages of one launch series, and the
// largest work-group width used.
constexpr double kProgressIntervalMs = 100.0;
constexpr size_t kMaxWorkGroup = 256;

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

// Internal result of a device path whose buffers could not be allocated.
constexpr int kAllocError = -1;

bool checked(cl_int status, const char* name)
{
    OpenCLManager::getInstance()->err = status;
    return OpenCLManager::checkErr(status, name);
}

void releaseMem(cl_mem& buffer)
{
    if (buffer) {
        checked(OpenCLManager::getInstance()->ocl.clReleaseMemObject(buffer), "clReleaseMemObject");
        buffer = nullptr;
    }
}

void releaseKernel(cl_kernel& kernel)
{
    if (kernel) {
        checked(OpenCLManager::getInstance()->ocl.clReleaseKernel(kernel), "clReleaseKernel");
        kernel = nullptr;
    }
}

void releaseResident(OpenCLManager* m)
{
    for (int i = 0; i < 2; ++i) {
        releaseMem(m->resident_buffer[i]);
        m->resident_bytes[i] = 0;
    }
    m->resident_pending = false;
    m->resident_queue = nullptr;
}

// Brings a result that the previous kernel left on the device (readOutput
// false) into src, the host input of the run that is about to work on the
// host, and ends the chain's device residence. Nothing to do when no result
// is pending; a pending result of another size is not this run's input.
void restoreResidentInput(void* src, size_t bytes)
{
    OpenCLManager* m = OpenCLManager::getInstance();
    if (!m->resident_pending)
        return;
    const cl_mem buffer = m->resident_buffer[m->resident_in];
    if (buffer && m->resident_queue && m->resident_bytes[m->resident_in] == bytes)
        checked(m->ocl.clEnqueueReadBuffer(m->resident_queue, buffer, CL_TRUE, 0, bytes, src, 0, nullptr, nullptr),
                "clEnqueueReadBuffer");
    releaseResident(m);
}

// The objects of the current calculation mode; all null outside a set-up
// OpenCL mode.
struct ModeObjects
{
    cl_context context = nullptr;
    cl_command_queue queue = nullptr;
    cl_program program = nullptr;

    bool usable() const { return context && queue && program; }
};

ModeObjects currentModeObjects()
{
    const OpenCLManager* m = OpenCLManager::getInstance();
    const unsigned mode = static_cast<unsigned>(MP_UI_GetCalcMode());
    if (!m->ocl_loaded)
        return {};
    return {m->contextOf(mode), m->queueOf(mode), m->programOf(mode)};
}

cl_mem createBuffer(cl_context context, cl_mem_flags flags, size_t bytes)
{
    OpenCLManager* m = OpenCLManager::getInstance();
    cl_mem buffer = m->ocl.clCreateBuffer(context, flags, bytes, nullptr, &m->err);
    if (!OpenCLManager::checkErr(m->err, "clCreateBuffer"))
        return nullptr;
    return buffer;
}

bool writeBuffer(cl_command_queue queue, cl_mem buffer, size_t offset, size_t bytes, const void* data)
{
    return checked(OpenCLManager::getInstance()->ocl.clEnqueueWriteBuffer(queue, buffer, CL_TRUE, offset, bytes,
                                                                          data, 0, nullptr, nullptr),
                   "clEnqueueWriteBuffer");
}

bool readBuffer(cl_command_queue queue, cl_mem buffer, size_t offset, size_t bytes, void* data)
{
    return checked(OpenCLManager::getInstance()->ocl.clEnqueueReadBuffer(queue, buffer, CL_TRUE, offset, bytes,
                                                                         data, 0, nullptr, nullptr),
                   "clEnqueueReadBuffer");
}

cl_kernel createKernel(cl_program program, const char* name)
{
    OpenCLManager* m = OpenCLManager::getInstance();
    cl_kernel kernel = m->ocl.clCreateKernel(program, name, &m->err);
    if (!OpenCLManager::checkErr(m->err, "clCreateKernel"))
        return nullptr;
    return kernel;
}

// The five arguments every kernel of the source takes.
bool setKernelArgs(cl_kernel kernel, unsigned width, unsigned rows, cl_mem in, cl_mem out, cl_mem params)
{
    const OpenCLEntryPoints& cl = OpenCLManager::getInstance()->ocl;
    const cl_uint w = width;
    const cl_uint h = rows;
    return checked(cl.clSetKernelArg(kernel, 0, sizeof w, &w), "clSetKernelArg") &&
           checked(cl.clSetKernelArg(kernel, 1, sizeof h, &h), "clSetKernelArg") &&
           checked(cl.clSetKernelArg(kernel, 2, sizeof in, &in), "clSetKernelArg") &&
           checked(cl.clSetKernelArg(kernel, 3, sizeof out, &out), "clSetKernelArg") &&
           checked(cl.clSetKernelArg(kernel, 4, sizeof params, &params), "clSetKernelArg");
}

bool drainQueue(cl_command_queue queue)
{
    const OpenCLEntryPoints& cl = OpenCLManager::getInstance()->ocl;
    const bool flushed = checked(cl.clFlush(queue), "clFlush");
    return checked(cl.clFinish(queue), "clFinish") && flushed;
}

// Makes the resident slot `slot` a buffer of `bytes`, keeping one of that
// size; false when the device cannot allocate it.
bool prepareResidentSlot(OpenCLManager* m, cl_context context, int slot, size_t bytes)
{
    if (m->resident_buffer[slot] && m->resident_bytes[slot] != bytes) {
        releaseMem(m->resident_buffer[slot]);
        m->resident_bytes[slot] = 0;
    }
    if (!m->resident_buffer[slot]) {
        m->resident_buffer[slot] = createBuffer(context, CL_MEM_READ_WRITE, bytes);
        if (!m->resident_buffer[slot])
            return false;
        m->resident_bytes[slot] = bytes;
    }
    return true;
}

// The whole image on the device of the current mode, through the resident
// buffers. MP_SUCCESS, MP_CANCELLED, or an internal error that sends the run
// to the CPU.
int runWholeImageOnDevice(const char* name, unsigned width, unsigned height, float* src, float* dst,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params, int progressId, float progressStart,
                          float progressRange, bool writeInput, bool readOutput)
{
    OpenCLManager* m = OpenCLManager::getInstance();
    const ModeObjects mode = currentModeObjects();
    if (!mode.usable())
        return kDeviceError;
    const size_t pixels = static_cast<size_t>(width) * height;
    const size_t inBytes = pixels * srcBpp;
    const size_t outBytes = pixels * dstBpp;

    // Buffers of another mode's context are of no use here. A pending result
    // serves as this run's input only when the caller says so and it fits;
    // otherwise it goes back to the host input (or is dropped when the caller
    // supplies a fresh input).
    if (m->resident_queue && m->resident_queue != mode.queue) {
        if (!writeInput)
            restoreResidentInput(src, inBytes);
        releaseResident(m);
    }
    if (m->resident_pending && (writeInput || m->resident_bytes[m->resident_in] != inBytes)) {
        if (!writeInput)
            restoreResidentInput(src, inBytes);
        m->resident_pending = false;
    }
    const bool inputOnDevice = m->resident_pending;

    if (!prepareResidentSlot(m, mode.context, m->resident_in, inBytes) ||
        !prepareResidentSlot(m, mode.context, m->resident_out, outBytes))
        return kAllocError;
    m->resident_queue = mode.queue;
    const cl_mem in = m->resident_buffer[m->resident_in];
    const cl_mem out = m->resident_buffer[m->resident_out];
    cl_mem paramBuffer = createBuffer(mode.context, CL_MEM_READ_ONLY, sizeof(MP_Params));
    if (!paramBuffer)
        return kAllocError;

    int result = kDeviceError;
    cl_kernel kernel = nullptr;
    // A slot without a resident result is uploaded even when the caller
    // thought its input was on the device: a fresh buffer holds nothing.
    if ((inputOnDevice || writeBuffer(mode.queue, in, 0, inBytes, src)) &&
        writeBuffer(mode.queue, paramBuffer, 0, sizeof(MP_Params), params) &&
        (kernel = createKernel(mode.program, name)) && setKernelArgs(kernel, width, height, in, out, paramBuffer)) {
        result = OpenCLManager::partitionLineKernel(kernel, 0, width, height,
                                                    static_cast<unsigned>(MP_UI_getMaxPixelPerKernel(name, params)),
                                                    mode.queue, progressId, progressStart, progressRange);
        if (result == MP_SUCCESS && cancelRequested())
            result = MP_CANCELLED;
        if (result == MP_SUCCESS && readOutput && !readBuffer(mode.queue, out, 0, outBytes, dst))
            result = kDeviceError;
    }
    if (!drainQueue(mode.queue) && result == MP_SUCCESS)
        result = kDeviceError;
    releaseKernel(kernel);
    releaseMem(paramBuffer);

    if (result == MP_SUCCESS) {
        if (readOutput) {
            releaseResident(m);
        } else {
            // The output just made is the next kernel's input.
            m->resident_in = (m->resident_in + 1) % 2;
            m->resident_out = (m->resident_out + 1) % 2;
            m->resident_pending = true;
        }
    }
    return result;
}

// Rows of the image in device stripes of 500 own rows with r halo rows above
// and below, each read back into a staging image that reaches dst only after
// the last stripe (dst may be src, whose rows later stripes still read).
int runStripesOnDevice(const char* name, unsigned width, unsigned height, float* src, float* dst, unsigned srcBpp,
                       unsigned dstBpp, MP_Params* params, int r, bool writeInput, float progressStart,
                       float progressRange, int progressId)
{
    const ModeObjects mode = currentModeObjects();
    if (!mode.usable())
        return kDeviceError;
    // The stripes read the input from the host.
    if (!writeInput)
        restoreResidentInput(src, static_cast<size_t>(width) * height * srcBpp);

    const size_t srcRow = static_cast<size_t>(width) * srcBpp;
    const size_t dstRow = static_cast<size_t>(width) * dstBpp;
    auto* staging = static_cast<unsigned char*>(MP_UpdateBuffer(dstRow * height));
    if (!staging)
        return kAllocError;
    const size_t windowRows = 2 * static_cast<size_t>(r) + kStripeHeight;
    cl_mem in = createBuffer(mode.context, CL_MEM_READ_ONLY, srcRow * windowRows);
    cl_mem out = in ? createBuffer(mode.context, CL_MEM_WRITE_ONLY, dstRow * windowRows) : nullptr;
    cl_mem paramBuffer = out ? createBuffer(mode.context, CL_MEM_READ_ONLY, sizeof(MP_Params)) : nullptr;
    cl_kernel kernel = paramBuffer ? createKernel(mode.program, name) : nullptr;
    int result = paramBuffer ? (kernel ? MP_SUCCESS : kDeviceError) : kAllocError;

    const unsigned maxItems = static_cast<unsigned>(MP_UI_getMaxPixelPerKernel(name, params));
    const auto* source = reinterpret_cast<const unsigned char*>(src);
    for (long k = 0; result == MP_SUCCESS && k * kStripeHeight < static_cast<long>(height); ++k) {
        const long end = kStripeHeight * (k + 1);
        const long origin = kStripeHeight * k - r;
        const long top = origin < 0 ? 0 : origin;
        long rows = origin < 0 ? r + kStripeHeight : 2L * r + kStripeHeight;
        if (static_cast<long>(height) < end + r)
            rows = static_cast<long>(height) - top; // the window ends at the image end
        const long halo = origin < 0 ? 0 : r;
        const long own = std::min<long>(kStripeHeight, static_cast<long>(height) - kStripeHeight * k);

        params->y_offset = static_cast<int>(top);
        if (!writeBuffer(mode.queue, in, 0, srcRow * rows, source + srcRow * top) ||
            !writeBuffer(mode.queue, paramBuffer, 0, sizeof(MP_Params), params) ||
            !setKernelArgs(kernel, width, static_cast<unsigned>(rows), in, out, paramBuffer)) {
            result = kDeviceError;
            break;
        }
        result = OpenCLManager::partitionLineKernel(kernel, static_cast<unsigned>(halo), width,
                                                    static_cast<unsigned>(own), maxItems, mode.queue, -1, 0.0f,
                                                    0.0f);
        if (result == MP_SUCCESS && cancelRequested())
            result = MP_CANCELLED;
        if (result == MP_SUCCESS &&
            !readBuffer(mode.queue, out, dstRow * halo, dstRow * own, staging + dstRow * kStripeHeight * k))
            result = kDeviceError;
        if (!drainQueue(mode.queue) && result == MP_SUCCESS)
            result = kDeviceError;

        const float progress = static_cast<float>(end) * progressRange / static_cast<float>(height) + progressStart;
        if (progressId >= 0)
            C_AddMessage(progressId, progress);
        else
            MP_UI_SetGlobalCalculationProgress(progress);
    }
    params->y_offset = 0;
    if (result == MP_SUCCESS)
        std::memcpy(dst, staging, dstRow * height);
    releaseKernel(kernel);
    releaseMem(in);
    releaseMem(out);
    releaseMem(paramBuffer);
    return result;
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

// The CPU path: the dispatcher's driver of the kernel's name. A run whose
// input was left on the device by the previous kernel first brings it back
// into src: the host copy is stale, and the CPU kernel reads only the host.
CpuRun runOnCpu(const char* name, unsigned width, unsigned height, float* src, float* dst, unsigned srcBpp,
                unsigned dstBpp, MP_Params* params, int progressId, float progressStart, float progressRange,
                bool writeInput)
{
    if (!writeInput)
        restoreResidentInput(src, static_cast<size_t>(width) * height * srcBpp);
    params->y_offset = 0;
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
    if (cancelRequested())
        return MP_SUCCESS;
    OpenCLManager* m = getInstance();
    double interval = MP_UI_GetActualTime();

    // The device that owns the queue, as set-up chose it; not whatever the
    // first platform lists first.
    const cl_device_id device = queue == m->cpu_queue ? m->cpu_device : queue == m->gpu_queue ? m->gpu_device : nullptr;
    if (!device || width == 0)
        return kDeviceError;
    cl_uint dimensions = 0;
    m->err = m->ocl.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof dimensions, &dimensions,
                                    nullptr);
    if (!checkErr(m->err, "max_work_item_dimensions") || dimensions == 0)
        return kDeviceError;
    std::vector<size_t> itemSizes(dimensions, 0);
    m->err = m->ocl.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, dimensions * sizeof(size_t),
                                    itemSizes.data(), nullptr);
    if (!checkErr(m->err, "max_work_item_sizes"))
        return kDeviceError;
    size_t groupSize = 0;
    m->err = m->ocl.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof groupSize, &groupSize, nullptr);
    if (!checkErr(m->err, "max_work_group_size"))
        return kDeviceError;
    groupSize = std::min<size_t>(groupSize, kMaxWorkGroup);

    const size_t local = std::max<size_t>(1, std::min({itemSizes[0], groupSize, static_cast<size_t>(width)}));
    const size_t covered = (width / local) * local;
    const double total = static_cast<double>(width) * rows;
    double done = 0.0;

    // One column range in launches of at most maxItems work items. A range
    // wider than the launch limit cannot be launched at all: a device error,
    // so the run goes to the CPU.
    const auto launchColumns = [&](size_t x0, size_t columns, size_t localWidth) {
        const size_t perLaunch = std::min<size_t>(rows, maxItems / columns);
        if (perLaunch == 0)
            return kDeviceError;
        for (size_t row = 0; row < rows;) {
            if (cancelRequested())
                return static_cast<int>(MP_SUCCESS);
            const size_t count = std::min(perLaunch, rows - row);
            const size_t offset[2] = {x0, yOffset + row};
            const size_t global[2] = {columns, count};
            const size_t localSize[2] = {localWidth, 1};
            m->err = m->ocl.clEnqueueNDRangeKernel(queue, kernel, 2, offset, global, localSize, 0, nullptr, nullptr);
            if (!checkErr(m->err, "clEnqueueNDRangeKernel"))
                return kDeviceError;
            row += count;
            done += static_cast<double>(columns) * count;
            const float p = progressStart + progressRange * static_cast<float>(done / total);
            if (progressId >= 0 && MP_UI_CalcTimeDifference(interval) >= kProgressIntervalMs) {
                C_AddMessage(progressId, p);
                interval = MP_UI_GetActualTime();
            } else {
                MP_UI_SetGlobalCalculationProgress(p);
            }
            m->err = m->ocl.clFinish(queue);
            if (!checkErr(m->err, "clFinish"))
                return kDeviceError;
        }
        return static_cast<int>(MP_SUCCESS);
    };

    int result = launchColumns(0, covered, local);
    if (result == MP_SUCCESS && covered < width && !cancelRequested())
        result = launchColumns(covered, width - covered, width - covered);
    return result;
}

int OpenCLManager::executeKernelFull(const char* name, unsigned width, unsigned height, float* src, float* dst,
                                     unsigned srcBpp, unsigned dstBpp, MP_Params* params, int progressId,
                                     float progressStart, float progressRange, bool writeInput, bool readOutput)
{
    static char localkernelname[MP_MAX_KERNELNAME + 1];
    if (!copyKernelName(name, localkernelname))
        return MP_UNKNOWNKERNEL;

    const double pixels = static_cast<double>(width) * height;
    chooseCalcMode(localkernelname, pixels, pixels * (static_cast<double>(srcBpp) + dstBpp));
    params->unit_kernel_multiplier = getKernelMultiplier(localkernelname);

    if (MP_UI_GetCalcMode() != MP_CALCMODE_CPU) {
        const int result = runWholeImageOnDevice(localkernelname, width, height, src, dst, srcBpp, dstBpp, params,
                                                 progressId, progressStart, progressRange, writeInput, readOutput);
        if (result == MP_SUCCESS || result == MP_CANCELLED)
            return result;
    }
    return runOnCpu(localkernelname, width, height, src, dst, srcBpp, dstBpp, params, progressId, progressStart,
                    progressRange, writeInput)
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
    logOutput = MP_UI_GetShowExecuteKernelOutput() != 0;
    static char localkernelname[MP_MAX_KERNELNAME + 1];
    if (!copyKernelName(name, localkernelname))
        return MP_UNKNOWNKERNEL;
    const char* kernel = localkernelname;

    // A no-op kernel is skipped only in place, where skipping leaves dst
    // equal to what the run would give. With separate buffers the kernel runs:
    // most kernels then copy src, but some work on dst and ignore src, so no
    // copy made here could stand in for them. A skipped run still owes the
    // host its input when that was left on the device.
    if (src == dst && !MP_UI_isKernelExecutionNeeded(kernel, params)) {
        if (!writeInput)
            restoreResidentInput(src, static_cast<size_t>(width) * height * srcBpp);
        return MP_SUCCESS;
    }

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
        result = mode == MP_CALCMODE_CPU ? kDeviceError
                                         : runStripesOnDevice(kernel, width, height, src, dst, srcBpp, dstBpp,
                                                              params, r, writeInput, progressStart, progressRange,
                                                              progressId);
        if (result != MP_SUCCESS && result != MP_CANCELLED) {
            const CpuRun run = runOnCpu(kernel, width, height, src, dst, srcBpp, dstBpp, params, progressId,
                                        progressStart, progressRange, writeInput);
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
