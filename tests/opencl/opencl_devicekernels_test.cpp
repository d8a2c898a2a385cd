// Every device kernel against its CPU form on PoCL's CPU device, through the
// kernel runner: whole picture and stripes, plain and with blend mode,
// opacity and geometry. The device may fuse multiply-adds and uses its own
// exp/pow, so a weight can land on the neighbouring table entry: results
// agree within kTolerance 16-bit steps, checked apart on the borders (where
// the windows clip) and the interior.
#include "opencl_test_support.h"

#include "MP_calc.h"
#include "MP_catalogue.h"
#include "MP_dispatch.h"
#include "MP_params.h"
#include "../engine/engine_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTolerance = 2;

struct DeviceKernelCase
{
    const char* label;
    const char* kernel;
    float quality;    // p[1][0]
    int blendMode;    // p[3][0]
    float opacity;    // p[3][1], percent
    bool geometry;    // an additive ellipse in block 4
    unsigned width;
    unsigned height;
    bool stripes;     // memory limit that leaves only the stripe path
    int border;       // rows and columns counted as border
    // The sharpener pushes a pixel 1.2 times its distance from the estimate
    // further, so a step of the estimate's truncation becomes up to 2.2.
    int tolerance = kTolerance;
};

class OpenCLDeviceKernels : public OpenCLDeviceTest, public ::testing::WithParamInterface<DeviceKernelCase>
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    static void TearDownTestSuite() { MP_UI_Release(); }

    static std::unique_ptr<MP_Params> record(const DeviceKernelCase& c)
    {
        auto p = std::make_unique<MP_Params>();
        p->loopstep = 1;
        p->lumr = 0.3333f;
        p->lumg = 0.3334f;
        p->lumb = 0.3333f;
        p->previewscalingfactor = 1.0f;
        p->kernel_exponent = 2.0f;
        p->p[0][0] = 0.6f;
        p->p[1][0] = c.quality;
        // "Maskierung": more of the estimate in the darks than in the lights.
        const float curve[6] = {1.0f, 0.9f, 0.8f, 0.6f, 0.5f, 0.4f};
        for (int k = 0; k < 6; ++k) {
            p->p[2][2 * k] = 0.2f * static_cast<float>(k);
            p->p[2][2 * k + 1] = curve[k];
        }
        p->p[3][0] = static_cast<float>(c.blendMode);
        p->p[3][1] = c.opacity;
        if (c.geometry) {
            const float set[8] = {1, 0.35f, 0.3f, 0.5f, 0.5f, 0.9f, 0.45f, 0.5f};
            std::copy(set, set + 8, p->p[4]);
        }
        return p;
    }

    // A gradient with noise: similar patches exist, so the weights matter.
    static std::vector<unsigned short> picture(unsigned w, unsigned h)
    {
        TestNoise noise(29);
        std::vector<unsigned short> v(static_cast<size_t>(w) * h * 3);
        for (unsigned y = 0; y < h; ++y)
            for (unsigned x = 0; x < w; ++x)
                for (unsigned c = 0; c < 3; ++c) {
                    const int base = static_cast<int>(20000 + 300 * x + 20 * (y % 200) + 5000 * c);
                    const int n = static_cast<int>(noise.next() % 6001) - 3000;
                    v[(static_cast<size_t>(y) * w + x) * 3 + c] =
                        static_cast<unsigned short>(std::clamp(base + n, 0, 65535));
                }
        return v;
    }

    static std::vector<unsigned short> run(const DeviceKernelCase& c, const std::vector<unsigned short>& in,
                                           std::string* log)
    {
        return runThroughKernelRunner(c.kernel, c.width, c.height, in, record(c).get(), log);
    }
};

TEST_P(OpenCLDeviceKernels, DeviceMatchesCpu)
{
    const DeviceKernelCase& c = GetParam();
    const std::vector<unsigned short> input = picture(c.width, c.height);

    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    const std::vector<unsigned short> cpu = run(c, input, nullptr);
    ASSERT_NE(cpu, input); // the case does change the picture

    MP_UI_SetCalcForceMode(0);
    if (c.stripes)
        useDeviceAllocation(12.0 * c.width * 1000);
    std::string log;
    const std::vector<unsigned short> device = run(c, input, &log);
    EXPECT_NE(log.find(c.stripes ? "/OCL_CPU/zerlegt" : "/OCL_CPU/komplett"), std::string::npos) << log;

    int worstBorder = 0;
    int worstInterior = 0;
    for (unsigned y = 0; y < c.height; ++y)
        for (unsigned x = 0; x < c.width; ++x) {
            const bool border = static_cast<int>(std::min({x, y, c.width - 1 - x, c.height - 1 - y})) < c.border;
            for (int ch = 0; ch < 3; ++ch) {
                const size_t i = (static_cast<size_t>(y) * c.width + x) * 3 + ch;
                const int d = std::abs(static_cast<int>(device[i]) - static_cast<int>(cpu[i]));
                (border ? worstBorder : worstInterior) = std::max(border ? worstBorder : worstInterior, d);
            }
        }
    RecordProperty("worstBorder", worstBorder);
    RecordProperty("worstInterior", worstInterior);
    EXPECT_LE(worstBorder, c.tolerance);
    EXPECT_LE(worstInterior, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Kernels, OpenCLDeviceKernels,
    ::testing::Values(
        DeviceKernelCase{"LumHD_low", "MP_calcPixelDeNoiseLumHD", 0.0f, 0, 100.0f, false, 41, 29, false, 2},
        DeviceKernelCase{"LumHD_blend_geometry", "MP_calcPixelDeNoiseLumHD", 0.5f, 13, 70.0f, true, 41, 29, false, 7},
        DeviceKernelCase{"LumHD_stripes", "MP_calcPixelDeNoiseLumHD", 0.5f, 0, 100.0f, false, 24, 1234, true, 7},
        DeviceKernelCase{"LumUHD", "MP_calcPixelDeNoiseLumUHD", 0.1f, 0, 100.0f, false, 37, 31, false, 14},
        DeviceKernelCase{"LumUHD_hsl", "MP_calcPixelDeNoiseLumUHD", 0.0f, 62, 100.0f, true, 37, 31, false, 13},
        DeviceKernelCase{"LumU2HD", "MP_calcPixelDeNoiseLumU2HD", 0.2f, 0, 100.0f, false, 33, 27, false, 13},
        DeviceKernelCase{"HDLumSharpen_low", "MP_calcPixelHDLumSharpen", 0.0f, 0, 100.0f, false, 41, 29, false, 2,
                         5},
        DeviceKernelCase{"HDLumSharpen", "MP_calcPixelHDLumSharpen", 0.223f, 0, 100.0f, false, 45, 31, false, 5,
                         5},
        DeviceKernelCase{"HDLumSharpen_blend_geometry", "MP_calcPixelHDLumSharpen", 0.5f, 13, 70.0f, true, 41, 29,
                         false, 7, 5},
        DeviceKernelCase{"HDLumSharpen_stripes", "MP_calcPixelHDLumSharpen", 0.5f, 0, 100.0f, false, 24, 1234,
                         true, 7, 5}),
    [](const auto& info) { return std::string(info.param.label); });

// A device run that fails (here: a launch limit below one row of work
// items) ends on the CPU with the CPU result.
class OpenCLDeviceFallback : public OpenCLDeviceKernels
{
};

TEST_F(OpenCLDeviceFallback, HDLumSharpenFallsBackToTheCpuResult)
{
    const DeviceKernelCase c{"fallback", "MP_calcPixelHDLumSharpen", 0.223f, 0, 100.0f, false, 50, 40, false, 0};
    const std::vector<unsigned short> input = picture(c.width, c.height);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    const std::vector<unsigned short> cpu = run(c, input, nullptr);
    MP_UI_SetCalcForceMode(0);
    MP_UI_SetPixelPerKernelPack(0);
    std::string log;
    const std::vector<unsigned short> device = run(c, input, &log);
    EXPECT_NE(log.find("/CPU/komplett"), std::string::npos) << log;
    EXPECT_EQ(device, cpu);
}

} // namespace

namespace {

// CPU kernels that the start-up's program does not hold: its switches leave
// Enhance, ColorEnhance, ArtworkEnhance, ColorIntensity, Sharpen,
// LocalContrast, Rotate, DeNoiseHD, DeNoiseVariance, DeNoiseFlatten,
// DeNoiseColor, Focus, TiltShift, DirBlur and RadialBlur out of it, and the
// others have no device form in its text. The catalogue must keep them on
// the CPU, so a run in device mode neither tries the device (no failed
// kernel creation on the way) nor differs from the CPU run by a single bit.
const char* const kCpuOnlyKernels[] = {
    "MP_calcPixelColorIntensity", "MP_calcPixelColorVibrance", "MP_calcPixelColorTemperature",
    "MP_calcPixelColorTint",      "MP_calcPixelColorFilter",   "MP_calcPixelEnhance",
    "MP_calcPixelColorEnhance",   "MP_calcPixelArtworkEnhance", "MP_calcPixelSharpen",
    "MP_calcPixelSubSharpen",     "MP_calcPixelErode",         "MP_calcPixelDilate",
    "MP_calcPixelDeNoiseMinMax",  "MP_calcPixelLocalContrast", "MP_calcPixelRotate",
    "MP_calcPixelHorizon",        "MP_calcPixelTwirl",         "MP_calcPixelMagnet",
    "MP_calcPixelLensCorrection", "MP_calcPixelWaveDistort",   "MP_calcPixelDeNoiseHD",
    // Switched off in the kernel source by its start-up switches.
    "MP_calcPixelFocus",          "MP_calcPixelTiltShift",     "MP_calcPixelDirBlur",
    "MP_calcPixelRadialBlur",
    "MP_calcPixelDeNoiseAverage", "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelDeNoiseGapfill",
    "MP_calcPixelDeNoiseVariance", "MP_calcPixelDeNoiseFlatten", "MP_calcPixelDeNoiseColor",
    "MP_calcPixelDeNoiseIterative",
};

class OpenCLCpuOnlyKernels : public OpenCLDeviceTest
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    static void TearDownTestSuite() { MP_UI_Release(); }

    static std::unique_ptr<MP_Params> record()
    {
        auto p = std::make_unique<MP_Params>();
        p->loopstep = 1;
        p->lumr = 0.3333f;
        p->lumg = 0.3334f;
        p->lumb = 0.3333f;
        p->previewscalingfactor = 1.0f;
        p->kernel_exponent = 2.0f;
        for (int b = 0; b < 3; ++b)
            for (int k = 0; k < 8; ++k)
                p->p[b][k] = 0.3f + 0.05f * static_cast<float>(k);
        return p;
    }

    static std::vector<unsigned short> run(const char* kernel, unsigned w, unsigned h,
                                           const std::vector<unsigned short>& in, std::string* log)
    {
        std::vector<unsigned short> src = in;
        std::vector<unsigned short> dst(in.size(), 0);
        auto p = record();
        MP_UI_SetShowExecuteKernelOutput(log ? 1 : 0);
        if (log)
            ::testing::internal::CaptureStdout();
        const int result = OpenCLManager::executeKernel(kernel, w, h, reinterpret_cast<float*>(src.data()),
                                                        reinterpret_cast<float*>(dst.data()), 6, 6, p.get(), -1,
                                                        0.0f, 1.0f, true, true);
        if (log)
            *log = ::testing::internal::GetCapturedStdout();
        MP_UI_SetShowExecuteKernelOutput(0);
        EXPECT_EQ(result, MP_SUCCESS);
        return dst;
    }
};

TEST_F(OpenCLCpuOnlyKernels, RunOnTheCpuWithTheCpuResult)
{
    const unsigned w = 37;
    const unsigned h = 23;
    TestNoise noise(41);
    std::vector<unsigned short> input(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < input.size(); ++i)
        input[i] = static_cast<unsigned short>(std::clamp(static_cast<int>(8000 + 90 * (i % 301)) +
                                                              static_cast<int>(noise.next() % 4001) - 2000,
                                                          0, 65535));
    const OpenCLManager* m = OpenCLManager::getInstance();
    for (const char* kernel : kCpuOnlyKernels) {
        SCOPED_TRACE(kernel);
        EXPECT_EQ(MP_UI_isKernelBuilt(kernel), 1);
        EXPECT_EQ(MP_UI_checkKernelForcesCPU(kernel), 1);
        cl_int status = CL_SUCCESS;
        EXPECT_EQ(clCreateKernel(m->cpu_program, kernel, &status), nullptr);

        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        const std::vector<unsigned short> cpu = run(kernel, w, h, input, nullptr);
        MP_UI_SetCalcForceMode(0);
        std::string log;
        const std::vector<unsigned short> device = run(kernel, w, h, input, &log);
        EXPECT_NE(log.find("/CPU/"), std::string::npos) << log;
        EXPECT_EQ(log.find("clCreateKernel"), std::string::npos) << log;
        EXPECT_EQ(device, cpu);
    }
}

} // namespace
