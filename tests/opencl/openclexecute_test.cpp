// The device paths of the kernel runner on PoCL's CPU device: whole image and
// stripes against the CPU result, the fallback to the CPU on device errors,
// and results left resident on the device between the kernels of a chain.
//
// The runner is driven with a probe kernel of exact integer arithmetic
// (vertical mean over p[1][0] rows plus a term of the image row), compiled
// beside the real source under the name of a kernel that may run on the
// device but is not in the start-up's program; its CPU twin is installed as
// that name's driver.
#include "opencl_test_support.h"

#include "MP_calc.h"
#include "MP_catalogue.h"
#include "MP_dispatch.h"
#include "MP_params.h"
#include "../engine/engine_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const ::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new OpenCLDeviceEnvironment);

const char* const kProbe = "MP_calcPixelHDRfocusstacklin";
// A kernel the catalogue keeps on the CPU, standing in for the next kernel of
// a chain that runs on the host.
const char* const kHostStep = "MP_calcPixelSharpen";

const char* const kProbeSource = R"CL(
__kernel void MP_calcPixelHDRfocusstacklin(const uint sizex, const uint sizey, __global const ushort* source,
                                           __global ushort* dest, STRUCTTYPE Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int r = (int)params->p[1][0];
    for (int c = 0; c < 3; ++c) {
        uint sum = 0;
        for (int dy = -r; dy <= r; ++dy) {
            const int yy = clamp(y + dy, 0, (int)sizey - 1);
            sum += source[((long)yy * sizex + x) * 3 + c];
        }
        const uint v = sum / (uint)(2 * r + 1) + (uint)(((y + params->y_offset) * 3 + x + c) % 11);
        dest[((long)y * sizex + x) * 3 + c] = (ushort)min(v, 65535u);
    }
}
)CL";

int probeOnCpu(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
               unsigned, MP_Params* params)
{
    const int r = static_cast<int>(params->p[1][0]);
    std::vector<unsigned short> out(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < static_cast<int>(height); ++y)
        for (int x = 0; x < static_cast<int>(width); ++x)
            for (int c = 0; c < 3; ++c) {
                unsigned sum = 0;
                for (int dy = -r; dy <= r; ++dy) {
                    const int yy = std::clamp(y + dy, 0, static_cast<int>(height) - 1);
                    sum += source[(static_cast<size_t>(yy) * width + x) * 3 + c];
                }
                const unsigned v = sum / static_cast<unsigned>(2 * r + 1) + static_cast<unsigned>((y * 3 + x + c) % 11);
                out[(static_cast<size_t>(y) * width + x) * 3 + c] = static_cast<unsigned short>(std::min(v, 65535u));
            }
    std::copy(out.begin(), out.end(), dest);
    return MP_SUCCESS;
}

// Adds 1 to every channel: a host step whose result shows which input it saw.
int plusOneOnCpu(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                 unsigned, MP_Params*)
{
    const size_t n = static_cast<size_t>(width) * height * 3;
    for (size_t i = 0; i < n; ++i)
        dest[i] = static_cast<unsigned short>(std::min(source[i] + 1, 65535));
    return MP_SUCCESS;
}

class OpenCLExecute : public OpenCLDeviceTest
{
protected:
    void SetUp() override
    {
        OpenCLDeviceTest::SetUp();
        if (IsSkipped())
            return;
        m_manager = OpenCLManager::getInstance();
        m_realProgram = m_manager->cpu_program;
        m_probeProgram = buildWithKernelSource(kProbeSource);
        ASSERT_NE(m_probeProgram, nullptr);
        m_manager->cpu_program = m_probeProgram;
        m_oldProbe = MP_SetKernelDriverForTest(kProbe, probeOnCpu);
        m_oldHostStep = MP_SetKernelDriverForTest(kHostStep, plusOneOnCpu);
        // Radius 10 of the runner: kernel size 50 x p[0][0] at quality 0.2.
        MP_UI_SetCalculationQuality(0.2f);
    }
    void TearDown() override
    {
        if (m_manager) {
            m_manager->cpu_program = m_realProgram;
            if (m_probeProgram)
                clReleaseProgram(m_probeProgram);
            MP_SetKernelDriverForTest(kProbe, m_oldProbe);
            MP_SetKernelDriverForTest(kHostStep, m_oldHostStep);
        }
        OpenCLDeviceTest::TearDown();
    }

    static std::unique_ptr<MP_Params> probeRecord(int radius)
    {
        auto params = std::make_unique<MP_Params>();
        params->previewscalingfactor = 1.0f;
        params->kernel_exponent = 2.0f;
        params->p[0][0] = 1.0f;
        params->p[1][0] = static_cast<float>(radius);
        return params;
    }

    static std::vector<unsigned short> picture(unsigned width, unsigned height, uint32_t seed)
    {
        return TestNoise(seed).samples<unsigned short>(static_cast<size_t>(width) * height * 3, 0, 65535);
    }

    static int run(const char* name, unsigned width, unsigned height, std::vector<unsigned short>& src,
                   std::vector<unsigned short>& dst, MP_Params* params, bool writeInput = true,
                   bool readOutput = true)
    {
        return OpenCLManager::executeKernel(name, width, height, reinterpret_cast<float*>(src.data()),
                                            reinterpret_cast<float*>(dst.data()), 6, 6, params, -1, 0.0f, 1.0f,
                                            writeInput, readOutput);
    }

    static std::vector<unsigned short> cpuResult(const std::vector<unsigned short>& in, unsigned width,
                                                 unsigned height, int radius)
    {
        std::vector<unsigned short> src = in;
        std::vector<unsigned short> out(in.size());
        auto params = probeRecord(radius);
        probeOnCpu(width, height, src.data(), out.data(), 6, 6, params.get());
        return out;
    }

    OpenCLManager* m_manager = nullptr;
    cl_program m_realProgram = nullptr;
    cl_program m_probeProgram = nullptr;
    MP_KernelDriver m_oldProbe = nullptr;
    MP_KernelDriver m_oldHostStep = nullptr;
};

// Rows checked apart: the image borders, where the window clamps, and the
// interior.
void expectEqualRows(const std::vector<unsigned short>& got, const std::vector<unsigned short>& want,
                     unsigned width, unsigned height, unsigned border)
{
    ASSERT_EQ(got.size(), want.size());
    const size_t row = static_cast<size_t>(width) * 3;
    size_t borderDiffs = 0;
    size_t interiorDiffs = 0;
    for (unsigned y = 0; y < height; ++y)
        for (size_t i = 0; i < row; ++i)
            if (got[y * row + i] != want[y * row + i])
                ++(y < border || y + border >= height ? borderDiffs : interiorDiffs);
    EXPECT_EQ(borderDiffs, 0u);
    EXPECT_EQ(interiorDiffs, 0u);
}

struct PathCase
{
    const char* label;
    unsigned width;
    unsigned height;
    bool stripes;       // limit the device memory so that only stripes fit
    int pixelPack;      // pixels per launch unit (0: the engine's default)
};

class OpenCLExecutePaths : public OpenCLExecute, public ::testing::WithParamInterface<PathCase>
{
};

// The device result equals the CPU result exactly, in place and out of
// place, on the whole image and in stripes with their halo (1234 rows at
// radius 10: three stripes, the last with 234 own rows), and with launches
// that need a remainder column range and several row blocks.
TEST_P(OpenCLExecutePaths, DeviceEqualsCpu)
{
    const PathCase& c = GetParam();
    const int radius = 10;
    if (c.stripes) {
        // Room for one stripe window (kernel size 50: 12 x width x 600
        // bytes) but not for the whole picture.
        useDeviceAllocation(12.0 * c.width * 1000);
    }
    if (c.pixelPack > 0)
        MP_UI_SetPixelPerKernelPack(c.pixelPack);
    const std::vector<unsigned short> input = picture(c.width, c.height, 7);
    const std::vector<unsigned short> want = cpuResult(input, c.width, c.height, radius);

    std::vector<unsigned short> src = input;
    std::vector<unsigned short> dst(input.size(), 0);
    auto params = probeRecord(radius);
    MP_UI_SetShowExecuteKernelOutput(1);
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(run(kProbe, c.width, c.height, src, dst, params.get()), MP_SUCCESS);
    const std::string line = ::testing::internal::GetCapturedStdout();
    MP_UI_SetShowExecuteKernelOutput(0);
    EXPECT_NE(line.find(c.stripes ? "/OCL_CPU/zerlegt(10,500),Err:0" : "/OCL_CPU/komplett(10,500),Err:0"),
              std::string::npos)
        << line;
    EXPECT_EQ(src, input);
    expectEqualRows(dst, want, c.width, c.height, radius);

    std::vector<unsigned short> inPlace = input;
    params = probeRecord(radius);
    ASSERT_EQ(run(kProbe, c.width, c.height, inPlace, inPlace, params.get()), MP_SUCCESS);
    expectEqualRows(inPlace, want, c.width, c.height, radius);
}

INSTANTIATE_TEST_SUITE_P(Paths, OpenCLExecutePaths,
                         ::testing::Values(PathCase{"whole", 67, 123, false, 0},
                                           PathCase{"stripes", 40, 1234, true, 0},
                                           PathCase{"launchBlocks", 300, 90, false, 512}),
                         [](const auto& info) { return std::string(info.param.label); });

// Device failures end on the CPU with the CPU result: a kernel the program
// lacks, and a launch limit below one row of work items.
TEST_F(OpenCLExecute, DeviceFailureFallsBackToCpu)
{
    const unsigned w = 50;
    const unsigned h = 40;
    const std::vector<unsigned short> input = picture(w, h, 3);
    const std::vector<unsigned short> want = cpuResult(input, w, h, 10);

    for (int failure = 0; failure < 2; ++failure) {
        m_manager->cpu_program = failure == 0 ? m_realProgram : m_probeProgram;
        MP_UI_SetPixelPerKernelPack(failure == 1 ? 0 : 8192);
        std::vector<unsigned short> src = input;
        std::vector<unsigned short> dst(input.size(), 0);
        auto params = probeRecord(10);
        MP_UI_SetShowExecuteKernelOutput(1);
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(run(kProbe, w, h, src, dst, params.get()), MP_SUCCESS);
        const std::string log = ::testing::internal::GetCapturedStdout();
        MP_UI_SetShowExecuteKernelOutput(0);
        EXPECT_NE(log.find(failure == 0 ? "ERROR checkErr: clCreateKernel" : "/CPU/komplett"), std::string::npos)
            << log;
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
        EXPECT_EQ(dst, want) << "failure " << failure;
    }
}

// A result left on the device (readOutput false) reaches the next kernel:
// on the device directly, and on the host by being read back into its input
// before a CPU kernel or a stripe run reads it.
TEST_F(OpenCLExecute, ResidentResultReachesTheNextStep)
{
    const unsigned w = 32;
    const unsigned h = 1234;
    const std::vector<unsigned short> input = picture(w, h, 11);
    const std::vector<unsigned short> once = cpuResult(input, w, h, 10);
    const std::vector<unsigned short> twice = cpuResult(once, w, h, 10);

    enum class Next { Device, HostKernel, Stripes };
    for (Next next : {Next::Device, Next::HostKernel, Next::Stripes}) {
        useDeviceAllocation(OpenCLDeviceEnvironment::maxAlloc());
        std::vector<unsigned short> a = input;
        std::vector<unsigned short> b(input.size(), 0);
        auto params = probeRecord(10);
        ASSERT_EQ(run(kProbe, w, h, a, b, params.get(), true, false), MP_SUCCESS);
        // Only the device holds the result: the host buffer is untouched.
        ASSERT_EQ(b, std::vector<unsigned short>(input.size(), 0));

        std::vector<unsigned short> c(input.size(), 0);
        params = probeRecord(10);
        if (next == Next::Device) {
            ASSERT_EQ(run(kProbe, w, h, b, c, params.get(), false, true), MP_SUCCESS);
            EXPECT_EQ(c, twice);
        } else if (next == Next::HostKernel) {
            ASSERT_EQ(run(kHostStep, w, h, b, c, params.get(), false, true), MP_SUCCESS);
            EXPECT_EQ(b, once);
            std::vector<unsigned short> plusOne = once;
            std::vector<unsigned short> copy = once;
            plusOneOnCpu(w, h, copy.data(), plusOne.data(), 6, 6, nullptr);
            EXPECT_EQ(c, plusOne);
        } else {
            useDeviceAllocation(12.0 * w * 1000);
            ASSERT_EQ(run(kProbe, w, h, b, c, params.get(), false, true), MP_SUCCESS);
            EXPECT_EQ(b, once);
            EXPECT_EQ(c, twice);
        }
        EXPECT_FALSE(m_manager->resident_pending);
    }
}

// A cancel request during a device run leaves the destination untouched and
// reports the cancel.
TEST_F(OpenCLExecute, CancelBeforeRunLeavesDestination)
{
    const unsigned w = 16;
    const unsigned h = 16;
    std::vector<unsigned short> src = picture(w, h, 5);
    std::vector<unsigned short> dst(src.size(), 9);
    auto params = probeRecord(10);
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(run(kProbe, w, h, src, dst, params.get()), MP_CANCELLED);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(dst, std::vector<unsigned short>(src.size(), 9));
}

// The record reaches the device byte for byte: device reads of fields spread
// over the record give the host's values.
TEST_F(OpenCLExecute, RecordLayoutMatchesDevice)
{
    const char* layoutProbe = R"CL(
__kernel void layoutProbe(STRUCTTYPE Params* params, __global float* out)
{
    out[0] = (float)params->loopstep;
    out[1] = params->tmedgeprotectmul;
    out[2] = (float)params->geometry_addidx[31];
    out[3] = (float)params->geometry_subam;
    out[4] = (float)params->y_offset;
    out[5] = params->xp[6];
    out[6] = params->p[10][255];
    out[7] = (float)params->lx[1000];
    out[8] = (float)params->lx_max;
    out[9] = (float)params->depthmapheight;
}
)CL";
    cl_program program = buildWithKernelSource(layoutProbe);
    ASSERT_NE(program, nullptr);
    cl_int status = CL_SUCCESS;
    cl_kernel kernel = clCreateKernel(program, "layoutProbe", &status);
    ASSERT_EQ(status, CL_SUCCESS);

    auto params = std::make_unique<MP_Params>();
    params->loopstep = 3;
    params->tmedgeprotectmul = 0.25f;
    params->geometry_addidx[31] = 17;
    params->geometry_subam = 5;
    params->y_offset = 990;
    params->xp[6] = 0.75f;
    params->p[10][255] = 42.5f;
    params->lx[1000] = 123;
    params->lx_max = 321;
    params->depthmapheight = 77;
    cl_mem record = clCreateBuffer(m_manager->cpu_context, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR,
                                   sizeof(MP_Params), params.get(), &status);
    ASSERT_EQ(status, CL_SUCCESS);
    cl_mem out = clCreateBuffer(m_manager->cpu_context, CL_MEM_WRITE_ONLY, 10 * sizeof(float), nullptr, &status);
    ASSERT_EQ(status, CL_SUCCESS);
    clSetKernelArg(kernel, 0, sizeof record, &record);
    clSetKernelArg(kernel, 1, sizeof out, &out);
    const size_t one = 1;
    ASSERT_EQ(clEnqueueNDRangeKernel(m_manager->cpu_queue, kernel, 1, nullptr, &one, nullptr, 0, nullptr, nullptr),
              CL_SUCCESS);
    float values[10] = {};
    ASSERT_EQ(clEnqueueReadBuffer(m_manager->cpu_queue, out, CL_TRUE, 0, sizeof values, values, 0, nullptr, nullptr),
              CL_SUCCESS);
    const float want[10] = {3, 0.25f, 17, 5, 990, 0.75f, 42.5f, 123, 321, 77};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(values[i], want[i]) << "field " << i;
    clReleaseMemObject(out);
    clReleaseMemObject(record);
    clReleaseKernel(kernel);
    clReleaseProgram(program);
}

} // namespace

namespace {

class OpenCLSpeedTest : public OpenCLDeviceTest
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    static void TearDownTestSuite() { MP_UI_Release(); }
};

// The start-up measurement runs through on the device: each measured flag is
// 0 or 1, the sharpen-like HD kernel follows the luminance denoiser, and the
// forced mode and timing switch end at 0 and 1.
TEST_F(OpenCLSpeedTest, MeasurementSetsTheFlags)
{
    int* measured[] = {&forceCPU_MP_calcPixelReExposePicture, &forceCPU_MP_calcPixelSyntheticExposePicture,
                       &forceCPU_MP_calcPixelColorIntensity,  &forceCPU_MP_calcPixelDeNoiseMedian,
                       &forceCPU_MP_calcPixelSharpen,         &forceCPU_MP_calcPixelColorSpaceConversion,
                       &forceCPU_MP_calcPixelDeNoiseLumHD,    &forceCPU_MP_calcPixelHDLumSharpen};
    int saved[8];
    for (int i = 0; i < 8; ++i) {
        saved[i] = *measured[i];
        *measured[i] = 5;
    }
    OpenCLManager::compareKernelSpeeds();
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(*measured[i] == 0 || *measured[i] == 1) << i;
    EXPECT_EQ(forceCPU_MP_calcPixelHDLumSharpen, forceCPU_MP_calcPixelDeNoiseLumHD);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 1);
    for (int i = 0; i < 8; ++i)
        *measured[i] = saved[i];
    OpenCLManager::logOutput = false;
}

} // namespace
