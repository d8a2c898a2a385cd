// The process-wide owner of the engine's OpenCL objects and the one entry
// through which the application runs a named kernel over an image.
//
// For each OpenCL calculation mode (2 on a CPU device, 3 on the GPU) the
// manager holds one device, context, in-order queue and program. A kernel run
// (executeKernel) completes the kernel's parameter record, chooses the
// calculation mode, runs the kernel on the device on the whole image or in
// stripes, and runs the CPU kernel of the same name whenever no device is
// chosen or any device call fails: the caller never sees an OpenCL error.
//
// Every OpenCL call goes through the manager's own table of entry points
// (ocl), filled once by LoadOpenCL_DLL from the system's OpenCL loader,
// opened at run time. The program does not link the loader, so it starts and
// runs on the CPU on a machine without any OpenCL installed; the device paths
// stay off until the table is complete.
//
// The members that need the engine (set-up, the run itself, the record
// preparation, the speed measurement) are defined in the engine's MP_calccl
// units; this layer holds the object, its device state, the entry-point table,
// the diagnostics and the kernel source. Until a mode is set up, every handle
// stays null and every run takes the CPU path after the same preparation.
//
// Not re-entrant: the name buffers, err, the resident buffers and the
// engine's calculation mode are shared, so one run at a time.
#pragma once

#include <CL/cl.h>

#include <QString>

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

struct MP_Params;
class QLibrary;

// The OpenCL entry points the manager uses, typed as the standard headers
// declare them, in the order LoadOpenCL_DLL resolves them.
struct OpenCLEntryPoints
{
    decltype(&::clGetPlatformIDs) clGetPlatformIDs = nullptr;
    decltype(&::clGetPlatformInfo) clGetPlatformInfo = nullptr;
    decltype(&::clGetDeviceIDs) clGetDeviceIDs = nullptr;
    decltype(&::clGetDeviceInfo) clGetDeviceInfo = nullptr;
    decltype(&::clCreateContext) clCreateContext = nullptr;
    decltype(&::clReleaseContext) clReleaseContext = nullptr;
    decltype(&::clCreateProgramWithSource) clCreateProgramWithSource = nullptr;
    decltype(&::clBuildProgram) clBuildProgram = nullptr;
    decltype(&::clGetProgramBuildInfo) clGetProgramBuildInfo = nullptr;
    decltype(&::clReleaseProgram) clReleaseProgram = nullptr;
    decltype(&::clCreateCommandQueue) clCreateCommandQueue = nullptr;
    decltype(&::clReleaseCommandQueue) clReleaseCommandQueue = nullptr;
    decltype(&::clEnqueueWriteBuffer) clEnqueueWriteBuffer = nullptr;
    decltype(&::clEnqueueReadBuffer) clEnqueueReadBuffer = nullptr;
    decltype(&::clCreateBuffer) clCreateBuffer = nullptr;
    decltype(&::clReleaseMemObject) clReleaseMemObject = nullptr;
    decltype(&::clCreateKernel) clCreateKernel = nullptr;
    decltype(&::clSetKernelArg) clSetKernelArg = nullptr;
    decltype(&::clEnqueueNDRangeKernel) clEnqueueNDRangeKernel = nullptr;
    decltype(&::clReleaseKernel) clReleaseKernel = nullptr;
    decltype(&::clFlush) clFlush = nullptr;
    decltype(&::clFinish) clFinish = nullptr;
};

class OpenCLManager
{
public:
    static OpenCLManager* getInstance();
    // Deletes the instance; a later getInstance makes a fresh, empty one.
    static void destroy();

    // Opens the system's OpenCL loader ("libOpenCL.so.1", searched by the
    // dynamic linker in the system's library folders only) and fills the
    // entry-point table from it, logging one line per entry; false when the
    // library does not load or an entry point is missing (the later ones
    // stay unresolved). The library form takes an absolute path, for tests
    // that stand in for the loader. The library stays loaded for the run.
    static bool LoadOpenCL_DLL();
    static bool LoadOpenCL_DLL(const QString& library);

    // Probes the first device of the mode's type (GPU for 3, CPU for 2) on
    // the first platform and stores its usable largest allocation with
    // MP_UI_SetMaxMemAllocSize; -1 when there is no such device or it is an
    // OpenCL 1.0 one. A device that is not available or has no compiler
    // gives 0 with the allocation left at 0, which init refuses. The probed
    // device becomes the mode's device unless the mode is set up already.
    static int setMaxMemAllocSize(unsigned mode);
    // Sets up the context, queue and program of a calculation mode on the
    // device setMaxMemAllocSize probed; 0 or -1.
    static int init(unsigned mode);
    // The start-up's device steps for one mode: entry points, device probe,
    // mode and program; on failure both OpenCL modes become unusable and the
    // CPU is forced. LUMETRA_FORCE_CPU=1 in the environment forces the CPU
    // without touching OpenCL. With measureKernelSpeeds (the program's
    // start-up) a successful set-up goes on with the per-kernel CPU choices
    // from "kernel.ini" or a new measurement, and the pixels per launch.
    // 0 or -1.
    static int setUpDevice(unsigned mode, bool measureKernelSpeeds = false);

    // Runs the kernel `name` over width x height pixels of src into dst
    // (srcBpp and dstBpp bytes per pixel; dst may be src). The record is
    // completed for the kernel and changed by the run. Progress goes to
    // category progressId (-1 none) from progressStart over progressRange.
    // writeInput false: the input is already resident on the device from the
    // previous kernel of a chain; readOutput false: leave the output there
    // for the next one. Both matter only on the whole-image device path. A
    // run with writeInput false that ends on the host (CPU, stripes or a
    // device failure) first reads the resident input back into src, so src
    // must have room for it.
    // Returns MP_SUCCESS, MP_CANCELLED when a cancel request stopped the run,
    // MP_UNKNOWNKERNEL for a name longer than MP_MAX_KERNELNAME, or the CPU
    // kernel's result.
    static int executeKernel(const char* name, unsigned width, unsigned height, float* src, float* dst,
                             unsigned srcBpp, unsigned dstBpp, MP_Params* params, int progressId,
                             float progressStart, float progressRange, bool writeInput, bool readOutput);
    // The whole-image path of executeKernel; called by executeKernel only.
    static int executeKernelFull(const char* name, unsigned width, unsigned height, float* src, float* dst,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params, int progressId,
                                 float progressStart, float progressRange, bool writeInput, bool readOutput);
    // Launches `kernel` over width x rows work items from row yOffset, at
    // most maxItems per launch, draining the queue after each; 0 or -6.
    static int partitionLineKernel(cl_kernel kernel, unsigned yOffset, unsigned width, unsigned rows,
                                   unsigned maxItems, cl_command_queue queue, int progressId, float progressStart,
                                   float progressRange);

    // Stores eight values as geometry set j of parameter block g.
    static void SetGeometryToParams(MP_Params* params, int g, int j, float v0, float v1, float v2, float v3,
                                    float v4, float v5, float v6, float v7);
    // Fills lx and lx_max of the record for the kernel radius n (n >= 1).
    static void setKernelSuperquadricTable(int n, MP_Params* params);
    // The kernel-size multiplier of a kernel: the engine's calculation quality.
    static float getKernelMultiplier(const char* name);

    // Kernel speed measurement and its settings file "kernel.ini".
    static void compareKernelSpeeds();
    static int checkKernelSpeed(const char* name, int width, int height, float* src, float* dst, int srcBpp,
                                int dstBpp, MP_Params* params, bool writeInput, bool readOutput, double copyTime);
    static bool kernelSpeedFromSettings();
    static void kernelSpeedToSettings();
    static void calcPixelPerKernelPack();

    // Diagnostics to standard output while logOutput is set; each returns
    // true when there is no error.
    static bool checkErr(cl_int status, const char* name);
    static bool checkBuildErr(cl_int status, const char* name, cl_device_id device, cl_program program);
    static bool checkFuncPtr(const void* pointer, const char* name);
    // Set from the engine's timing-output switch before the device paths run.
    static bool logOutput;

    // The program text handed to OpenCL: the start-up defines in front of
    // the compiled-in kernel source. Empty when the source does not open.
    static std::string programSource();
    // The defines put in front of the kernel source, in the order applied
    // (so the last one ends up first in the text).
    static const char* const s_programDefines[];
    static const int s_programDefineCount;

    // The device of a mode, probed by setMaxMemAllocSize (null: none).
    cl_device_id deviceOf(unsigned mode) const;
    cl_context contextOf(unsigned mode) const;
    cl_command_queue queueOf(unsigned mode) const;
    cl_program programOf(unsigned mode) const;

    // Status of the last OpenCL call that reported one.
    cl_int err = 0;
    cl_context cpu_context = nullptr;
    cl_command_queue cpu_queue = nullptr;
    cl_program cpu_program = nullptr;
    cl_context gpu_context = nullptr;
    cl_command_queue gpu_queue = nullptr;
    cl_program gpu_program = nullptr;
    // The device and its platform of each OpenCL mode, probed at set-up;
    // every later call of that mode uses them.
    cl_platform_id cpu_platform = nullptr;
    cl_device_id cpu_device = nullptr;
    cl_platform_id gpu_platform = nullptr;
    cl_device_id gpu_device = nullptr;
    // Whole-image buffers kept on the device between the kernels of a chain;
    // resident_in names the one holding the next launch's input, resident_out
    // the one receiving its output. Empty slots are null.
    cl_mem resident_buffer[2] = {nullptr, nullptr};
    size_t resident_bytes[2] = {0, 0};
    int resident_in = 0;
    int resident_out = 1;
    // True while resident_in holds a result that was left on the device
    // (readOutput false) and exists nowhere on the host; the queue it lives on.
    bool resident_pending = false;
    cl_command_queue resident_queue = nullptr;

    // The loader the entry points were taken from; empty until loaded.
    std::unique_ptr<QLibrary> m_pLibrary;
    // The entry points; complete once LoadOpenCL_DLL succeeded.
    OpenCLEntryPoints ocl;
    bool ocl_loaded = false;

private:
    OpenCLManager() = default;
    ~OpenCLManager();
    OpenCLManager(const OpenCLManager&) = delete;
    OpenCLManager& operator=(const OpenCLManager&) = delete;

    static OpenCLManager* m_pInstance;
};
