// Shared set-up of the device tests: one OpenCL CPU device (PoCL) for the
// whole test binary, its compiled programs cached in one folder of the build
// tree, and a fixture that gives each case the device mode back after the
// settings reset.
#pragma once

#include "MP_defs.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "engine_settings_fixture.h"
#include "openclmanager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

class OpenCLDeviceEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Programs are compiled once per build tree, not per run.
        setenv("POCL_CACHE_DIR", LUMETRA_BUILD_DIR "/pocl-cache", 1);
        // The harness keeps every other test on the CPU; these ask for a
        // device.
        unsetenv("LUMETRA_FORCE_CPU");
        MP_ResetSettingsToStaticValues();
        MP_UI_SetShowExecuteKernelOutput(0);
        s_available = OpenCLManager::setUpDevice(MP_CALCMODE_OPENCL_CPU) == 0;
        s_maxAlloc = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
        MP_ResetSettingsToStaticValues();
    }
    void TearDown() override { OpenCLManager::destroy(); }

    static bool available() { return s_available; }
    static double maxAlloc() { return s_maxAlloc; }

private:
    static inline bool s_available = false;
    static inline double s_maxAlloc = 0.0;
};

// Runs `kernel` in place on a copy of `in` through the kernel runner, as the
// operator chain does; with `log`, the runner's log line goes there. The run
// must succeed.
inline std::vector<unsigned short> runThroughKernelRunner(const char* kernel, unsigned width, unsigned height,
                                                           const std::vector<unsigned short>& in, MP_Params* params,
                                                           std::string* log)
{
    std::vector<unsigned short> work = in;
    MP_UI_SetShowExecuteKernelOutput(log ? 1 : 0);
    if (log)
        ::testing::internal::CaptureStdout();
    const int result = OpenCLManager::executeKernel(kernel, width, height, reinterpret_cast<float*>(work.data()),
                                                    reinterpret_cast<float*>(work.data()), 6, 6, params, -1, 0.0f,
                                                    1.0f, true, true);
    if (log)
        *log = ::testing::internal::GetCapturedStdout();
    MP_UI_SetShowExecuteKernelOutput(0);
    EXPECT_EQ(result, MP_SUCCESS);
    return work;
}

// A kernel record as the chain starts it for a run at full size: loop step
// 1, the given luminance weights, exponent 2; every block zero.
inline std::unique_ptr<MP_Params> deviceTestRecord(float lumr, float lumg, float lumb)
{
    auto p = std::make_unique<MP_Params>();
    p->loopstep = 1;
    p->lumr = lumr;
    p->lumg = lumg;
    p->lumb = lumb;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = 2.0f;
    return p;
}

// Launches the kernel `name` of the start-up's program (or of `program`)
// straight on the CPU device (no runner, no catalogue) over `rows` rows of
// the RGB48 picture `in` of width w from row `first`, as a stripe window with
// y_offset `first`; returns the window's output of `outBpp` bytes per pixel
// (6: RGB48, 2: a weight map).
inline std::vector<unsigned short> launchProgramKernel(const char* name, const std::vector<unsigned short>& in,
                                                       unsigned w, unsigned first, unsigned rows, unsigned outBpp,
                                                       MP_Params& params, cl_program program = nullptr)
{
    OpenCLManager* m = OpenCLManager::getInstance();
    cl_int status = CL_SUCCESS;
    cl_kernel kernel = clCreateKernel(program ? program : m->cpu_program, name, &status);
    EXPECT_EQ(status, CL_SUCCESS) << name;
    const size_t inBytes = static_cast<size_t>(w) * rows * 6;
    const size_t outBytes = static_cast<size_t>(w) * rows * outBpp;
    std::vector<unsigned short> out(outBytes / sizeof(unsigned short), 0);
    cl_mem src = clCreateBuffer(m->cpu_context, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, inBytes,
                                const_cast<unsigned short*>(in.data()) + static_cast<size_t>(first) * w * 3, &status);
    cl_mem dst = clCreateBuffer(m->cpu_context, CL_MEM_WRITE_ONLY, outBytes, nullptr, &status);
    params.y_offset = static_cast<int>(first);
    cl_mem rec = clCreateBuffer(m->cpu_context, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, sizeof(MP_Params), &params,
                                &status);
    const cl_uint sizex = w, sizey = rows;
    clSetKernelArg(kernel, 0, sizeof sizex, &sizex);
    clSetKernelArg(kernel, 1, sizeof sizey, &sizey);
    clSetKernelArg(kernel, 2, sizeof src, &src);
    clSetKernelArg(kernel, 3, sizeof dst, &dst);
    clSetKernelArg(kernel, 4, sizeof rec, &rec);
    const size_t global[2] = {w, rows};
    // Work groups of one row, as the runner launches them (up to 256 items):
    // the device compiles a kernel once per group shape, and windows of any
    // height share it.
    const size_t local[2] = {w, 1};
    EXPECT_EQ(clEnqueueNDRangeKernel(m->cpu_queue, kernel, 2, nullptr, global, w <= 256 ? local : nullptr, 0, nullptr,
                                     nullptr),
              CL_SUCCESS);
    EXPECT_EQ(clEnqueueReadBuffer(m->cpu_queue, dst, CL_TRUE, 0, outBytes, out.data(), 0, nullptr, nullptr),
              CL_SUCCESS);
    clReleaseMemObject(rec);
    clReleaseMemObject(dst);
    clReleaseMemObject(src);
    clReleaseKernel(kernel);
    return out;
}

// The names of the kernels a built program holds.
inline std::set<std::string> kernelNames(cl_program program)
{
    size_t size = 0;
    EXPECT_EQ(clGetProgramInfo(program, CL_PROGRAM_KERNEL_NAMES, 0, nullptr, &size), CL_SUCCESS);
    std::string names(size, '\0');
    EXPECT_EQ(clGetProgramInfo(program, CL_PROGRAM_KERNEL_NAMES, size, names.data(), nullptr), CL_SUCCESS);
    names.resize(std::strlen(names.c_str()));
    std::set<std::string> out;
    std::istringstream in(names);
    for (std::string name; std::getline(in, name, ';');)
        if (!name.empty())
            out.insert(name);
    return out;
}

// Cases that run kernels on the CPU device; skipped when the machine has no
// OpenCL platform with a CPU device.
class OpenCLDeviceTest : public EngineSettingsTest
{
protected:
    void SetUp() override
    {
        EngineSettingsTest::SetUp();
        if (!OpenCLDeviceEnvironment::available())
            GTEST_SKIP() << "no OpenCL platform with a CPU device";
        useDeviceAllocation(OpenCLDeviceEnvironment::maxAlloc());
    }

    // The kernel source with `extra` kernels after it, built for the CPU
    // device as the start-up builds it; null when it does not build.
    static cl_program buildWithKernelSource(const char* extra)
    {
        OpenCLManager* m = OpenCLManager::getInstance();
        const std::string text = OpenCLManager::programSource() + extra;
        const char* strings[] = {text.c_str()};
        cl_int status = CL_SUCCESS;
        cl_program program = clCreateProgramWithSource(m->cpu_context, 1, strings, nullptr, &status);
        if (status != CL_SUCCESS)
            return nullptr;
        if (clBuildProgram(program, 1, &m->cpu_device, "-cl-mad-enable", nullptr, nullptr) != CL_SUCCESS) {
            clReleaseProgram(program);
            return nullptr;
        }
        return program;
    }

    // The CPU device may take runs up to `bytes`; the GPU mode stays off.
    static void useDeviceAllocation(double bytes)
    {
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, bytes);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        MP_UI_SetCalcForceMode(0);
    }
};
