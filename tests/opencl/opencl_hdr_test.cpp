// The HDR weight "Durchschnitt" on PoCL's CPU device against its CPU form,
// and a tone-mapping operator that the start-up's program does not hold
// staying on the CPU while a device is there.
//
// The catalogue keeps the weight kernels on the CPU in the runner, so the
// device form is launched straight from the program, on the whole map and on
// row windows as stripes would hand them over. Its value is one product and
// one sum per call: device and CPU agree exactly.
#include "opencl_test_support.h"

#include "MP_calc.h"
#include "MP_calc_hdr_weights.h"
#include "MP_catalogue.h"
#include "MP_params.h"
#include "../engine/engine_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Picture = std::vector<unsigned short>;

Picture exposure(unsigned w, unsigned h)
{
    TestNoise noise(17);
    Picture v(static_cast<size_t>(w) * h * 3);
    for (unsigned short& c : v)
        c = static_cast<unsigned short>(noise.next() % 65536);
    return v;
}

class OpenCLHDRWeights : public OpenCLDeviceTest
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    static void TearDownTestSuite() { MP_UI_Release(); }
};

TEST_F(OpenCLHDRWeights, AverageOnTheDeviceEqualsTheCpuExactly)
{
    const unsigned w = 37, h = 23;
    const Picture input = exposure(w, h);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelHDRaverage"), 1);

    // The slider's range with its ends, values past them and not a number,
    // then values spread over 0..1.
    std::vector<float> values = {0.0f, 0.5f, 1.0f, 1e-7f, 0.99999994f, 1.5f, -0.25f,
                                 std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < 40; ++i)
        values.push_back(unit(random));

    for (const float value : values) {
        SCOPED_TRACE(testing::Message() << "p[2][0] = " << value);
        MP_Params p{};
        p.p[2][0] = value;
        Picture source = input;
        Picture cpu(static_cast<size_t>(w) * h, 0);
        ASSERT_EQ(MP_calcPixelHDRaverage(w, h, source.data(), cpu.data(), 6, 2, &p), MP_SUCCESS);
        EXPECT_EQ(launchProgramKernel("MP_calcPixelHDRaverage", input, w, 0, h, 2, p), cpu);
        // Windows of 10 rows, as stripes.
        Picture stitched;
        for (unsigned first = 0; first < h; first += 10) {
            const Picture part = launchProgramKernel("MP_calcPixelHDRaverage", input, w, first,
                                                     std::min(10u, h - first), 2, p);
            stitched.insert(stitched.end(), part.begin(), part.end());
        }
        EXPECT_EQ(stitched, cpu);
    }
}

// TMintense is not in the start-up's program (its group is not compiled).
// With a device present it still runs on the
// CPU with the CPU's result: in the plain luminance mode the device is
// tried and its missing kernel sends the run back, in the adaptive modes the
// catalogue keeps it on the CPU from the start (here with the colour norm of
// the channel sum, 0x100).
class OpenCLToneMappingOnTheCpu : public OpenCLDeviceTest, public ::testing::WithParamInterface<int>
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    static void TearDownTestSuite() { MP_UI_Release(); }
};

TEST_P(OpenCLToneMappingOnTheCpu, IntenseRunsOnTheCpuWithTheCpuResult)
{
    const int adaptiveMode = GetParam();
    MP_UI_SetAdaptiveLumPerPixelMode(adaptiveMode);
    const unsigned w = 48, h = 36;
    TestNoise noise(23);
    Picture input(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < input.size(); ++i)
        input[i] = static_cast<unsigned short>(
            std::clamp(static_cast<int>(3000 + 700 * (i % 97)) + static_cast<int>(noise.next() % 3001) - 1500, 0,
                       65535));
    const auto record = [] {
        auto p = deviceTestRecord(0.3333f, 0.3334f, 0.3333f);
        p->p[0][0] = 0.02f; // radius 10
        p->p[1][0] = 0.7f;
        p->p[2][0] = 0.4f;
        for (int k = 0; k < 6; ++k) {
            p->p[5][2 * k] = 0.2f * static_cast<float>(k);
            p->p[5][2 * k + 1] = 1.0f;
        }
        p->p[6][1] = 100.0f;
        return p;
    };

    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    const Picture cpu = runThroughKernelRunner("MP_calcPixelTMintense", w, h, input, record().get(), nullptr);
    ASSERT_NE(cpu, input);

    MP_UI_SetCalcForceMode(0);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelTMintense"), adaptiveMode >= 1 ? 1 : 0);
    std::string log;
    const Picture device = runThroughKernelRunner("MP_calcPixelTMintense", w, h, input, record().get(), &log);
    EXPECT_NE(log.find("MP_calcPixelTMintense/CPU/komplett"), std::string::npos) << log;
    // Only the plain mode asks the device, which does not have the kernel.
    EXPECT_EQ(log.find("clCreateKernel") != std::string::npos, adaptiveMode == 0) << log;
    EXPECT_EQ(device, cpu);
}

INSTANTIATE_TEST_SUITE_P(AdaptiveLuminance, OpenCLToneMappingOnTheCpu, ::testing::Values(0, 0x100),
                         [](const auto& info) { return "mode" + std::to_string(info.param); });

} // namespace
