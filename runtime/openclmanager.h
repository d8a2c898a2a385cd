// The process-wide owner of the engine's OpenCL objects and the one entry
// through which the application runs a named kernel over an image.
//
// For each OpenCL calculation mode (2 on a CPU device, 3 on the GPU) the
// manager holds one context, one in-order queue and one program. A kernel run
// (executeKernel) completes the kernel's parameter record, chooses the
// calculation mode, runs the kernel on the device on the whole image or in
// stripes, and runs the CPU kernel of the same name whenever no device is
// chosen or any device call fails: the caller never sees an OpenCL error.
//
// The members that need the engine (the run itself, the record preparation,
// the kernel window and multiplier) are defined in the engine's MP_calccl
// unit; this layer holds only the object and its device state. Until the
// device layer sets a mode up, every handle stays null and every run takes
// the CPU path after the same record preparation.
//
// Not re-entrant: the name buffers, err, the resident buffers and the
// engine's calculation mode are shared, so one run at a time.
#pragma once

#include <CL/cl.h>

struct MP_Params;

class OpenCLManager
{
public:
    static OpenCLManager* getInstance();
    // Deletes the instance; a later getInstance makes a fresh, empty one.
    static void destroy();

    // Sets up the context, queue and program of a calculation mode; 0 or -1.
    static int init(unsigned mode);

    // Runs the kernel `name` over width x height pixels of src into dst
    // (srcBpp and dstBpp bytes per pixel; dst may be src). The record is
    // completed for the kernel and changed by the run. Progress goes to
    // category progressId (-1 none) from progressStart over progressRange.
    // writeInput false: the input is already resident on the device from the
    // previous kernel of a chain; readOutput false: leave the output there
    // for the next one. Both matter only on the whole-image device path, and
    // src must hold the input in any case (any failure falls back to the CPU).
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

    // Status of the last OpenCL call that reported one.
    cl_int err = 0;
    cl_context cpu_context = nullptr;
    cl_command_queue cpu_queue = nullptr;
    cl_program cpu_program = nullptr;
    cl_context gpu_context = nullptr;
    cl_command_queue gpu_queue = nullptr;
    cl_program gpu_program = nullptr;
    // Whole-image buffers kept on the device between the kernels of a chain;
    // resident_in names the one holding the next launch's input, resident_out
    // the one receiving its output. Empty slots are null.
    cl_mem resident_buffer[2] = {nullptr, nullptr};
    int resident_in = 0;
    int resident_out = 1;

private:
    OpenCLManager() = default;
    ~OpenCLManager() = default;
    OpenCLManager(const OpenCLManager&) = delete;
    OpenCLManager& operator=(const OpenCLManager&) = delete;

    static OpenCLManager* m_pInstance;
};
