// The artwork kernels with a device form against their CPU forms on PoCL's
// CPU device, through the kernel runner: the relief foil (whole picture,
// stripes, panorama wrap, blend mode with opacity and geometry) and the warp
// streaks (whole picture only; reduced and full path, centres outside the
// picture). The device computes the light curve with its own pow where the
// host reads a table, and its streak averages divide on the device: results
// agree within kTolerance 16-bit steps.
#include "opencl_test_support.h"

#include "MP_calc.h"
#include "MP_catalogue.h"
#include "MP_params.h"
#include "../engine/engine_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTolerance = 2;

using Picture = std::vector<unsigned short>;

struct ArtworkCase
{
    const char* label;
    const char* kernel;
    std::function<void(MP_Params&)> controls;
    unsigned width;
    unsigned height;
    bool stripes;        // a device allocation that leaves only the stripe path
    const char* runsAs;  // the runner's mode and split for the device run
    bool panorama = false;
};

void PrintTo(const ArtworkCase& c, std::ostream* os)
{
    *os << c.label;
}

// Relief foil: "Details", "Transparenz", light position, combo block 3,
// geometry block 4.
std::function<void(MP_Params&)> foil(float details, float transparency, float lx, float ly, int mode, float opacity,
                                     bool geometry)
{
    return [=](MP_Params& p) {
        p.p[0][0] = details;
        p.p[1][0] = transparency;
        p.p[2][0] = lx;
        p.p[2][1] = ly;
        p.p[3][0] = static_cast<float>(mode);
        p.p[3][1] = opacity;
        if (geometry) {
            const float set[8] = {1, 0.35f, 0.3f, 0.5f, 0.5f, 0.9f, 0.45f, 0.5f};
            std::copy(set, set + 8, p.p[4]);
        }
    };
}

// Warp: "Länge", "Leuchten", centre, a rising "Maskierung" curve in block 3,
// combo block 4, geometry block 5.
std::function<void(MP_Params&)> warp(float length, float glow, float cx, float cy, int mode, float opacity,
                                     bool geometry)
{
    return [=](MP_Params& p) {
        p.p[0][0] = length;
        p.p[1][0] = glow;
        p.p[2][0] = cx;
        p.p[2][1] = cy;
        const float curve[6] = {0.2f, 0.4f, 0.7f, 0.9f, 1.0f, 1.0f};
        for (int k = 0; k < 6; ++k) {
            p.p[3][2 * k] = 0.2f * static_cast<float>(k);
            p.p[3][2 * k + 1] = curve[k];
        }
        p.p[4][0] = static_cast<float>(mode);
        p.p[4][1] = opacity;
        if (geometry) {
            const float set[8] = {1, 0.4f, 0.35f, 0.5f, 0.5f, 0.9f, 0.55f, 0.45f};
            std::copy(set, set + 8, p.p[5]);
        }
    };
}

class OpenCLArtworkKernels : public OpenCLDeviceTest, public ::testing::WithParamInterface<ArtworkCase>
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    static void TearDownTestSuite() { MP_UI_Release(); }

    static std::unique_ptr<MP_Params> record(const ArtworkCase& c)
    {
        auto p = deviceTestRecord(0.299f, 0.587f, 0.114f);
        c.controls(*p);
        return p;
    }

    // Soft shapes over a gradient, with noise: slopes in every direction.
    static Picture picture(unsigned w, unsigned h)
    {
        TestNoise noise(31);
        Picture v(static_cast<size_t>(w) * h * 3);
        for (unsigned y = 0; y < h; ++y)
            for (unsigned x = 0; x < w; ++x) {
                const float wave = std::sin(0.21f * static_cast<float>(x)) * std::cos(0.13f * static_cast<float>(y));
                for (unsigned ch = 0; ch < 3; ++ch) {
                    const int base = static_cast<int>(25000.0f + 15000.0f * wave) + static_cast<int>(140 * x) +
                                     static_cast<int>(3000 * ch) - static_cast<int>(7 * (y % 300));
                    const int n = static_cast<int>(noise.next() % 2001) - 1000;
                    v[(static_cast<size_t>(y) * w + x) * 3 + ch] =
                        static_cast<unsigned short>(std::clamp(base + n, 0, 65535));
                }
            }
        return v;
    }

    static Picture run(const ArtworkCase& c, const Picture& in, std::string* log)
    {
        return runThroughKernelRunner(c.kernel, c.width, c.height, in, record(c).get(), log);
    }
};

TEST_P(OpenCLArtworkKernels, DeviceMatchesCpu)
{
    const ArtworkCase& c = GetParam();
    MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
    const Picture input = picture(c.width, c.height);

    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    const Picture cpu = run(c, input, nullptr);
    ASSERT_NE(cpu, input); // the case does change the picture

    MP_UI_SetCalcForceMode(0);
    if (c.stripes)
        useDeviceAllocation(12.0 * c.width * 1000);
    std::string log;
    const Picture device = run(c, input, &log);
    EXPECT_NE(log.find(c.runsAs), std::string::npos) << log;

    int worst = 0;
    size_t differing = 0;
    for (size_t i = 0; i < cpu.size(); ++i) {
        const int d = std::abs(static_cast<int>(device[i]) - static_cast<int>(cpu[i]));
        worst = std::max(worst, d);
        differing += d != 0;
    }
    RecordProperty("worst", worst);
    RecordProperty("differing", static_cast<int>(differing));
    EXPECT_LE(worst, kTolerance);
    MP_UI_SetPanoramaMode(0);
}

INSTANTIATE_TEST_SUITE_P(
    Kernels, OpenCLArtworkKernels,
    ::testing::Values(
        ArtworkCase{"foil", "MP_calcPixelPlastics", foil(0.5f, 0.6f, 0.75f, 0.25f, 0, 100.0f, false), 53, 41, false,
                    "/OCL_CPU/komplett"},
        ArtworkCase{"foil_sharp_light", "MP_calcPixelPlastics", foil(0.2f, 1.0f, 0.3f, 0.8f, 0, 100.0f, false), 47,
                    39, false, "/OCL_CPU/komplett"},
        ArtworkCase{"foil_blend_geometry", "MP_calcPixelPlastics", foil(0.5f, 0.6f, 0.75f, 0.25f, 13, 70.0f, true),
                    53, 41, false, "/OCL_CPU/komplett"},
        ArtworkCase{"foil_panorama", "MP_calcPixelPlastics", foil(0.4f, 0.5f, 0.1f, 0.5f, 0, 100.0f, false), 29, 37,
                    false, "/OCL_CPU/komplett", true},
        // 50 x 0.4 x 0.5 = 10 rows of radius, which the stripes' halo holds.
        ArtworkCase{"foil_stripes", "MP_calcPixelPlastics", foil(0.4f, 0.6f, 0.75f, 0.25f, 0, 100.0f, false), 24,
                    1234, true, "/OCL_CPU/zerlegt"},
        ArtworkCase{"foil_stripes_blend", "MP_calcPixelPlastics", foil(0.4f, 0.6f, 0.75f, 0.25f, 9, 60.0f, true),
                    24, 1234, true, "/OCL_CPU/zerlegt"},
        ArtworkCase{"warp", "MP_calcPixelWarp", warp(0.5f, 0.8f, 0.5f, 0.5f, 0, 100.0f, false), 61, 47, false,
                    "/OCL_CPU/komplett"},
        ArtworkCase{"warp_long_off_centre", "MP_calcPixelWarp", warp(1.0f, 0.3f, 0.8f, 0.2f, 0, 100.0f, false), 61,
                    47, false, "/OCL_CPU/komplett"},
        ArtworkCase{"warp_blend_geometry", "MP_calcPixelWarp", warp(0.5f, 0.8f, 0.4f, 0.6f, 13, 70.0f, true), 61, 47,
                    false, "/OCL_CPU/komplett"},
        // Centres outside the picture are held to its edge, on both sides.
        ArtworkCase{"warp_centre_before_the_picture", "MP_calcPixelWarp",
                    warp(0.7f, 0.5f, -0.4f, -1.5f, 0, 100.0f, false), 61, 47, false, "/OCL_CPU/komplett"},
        ArtworkCase{"warp_centre_past_the_picture", "MP_calcPixelWarp",
                    warp(0.7f, 0.5f, 1.0f, 2.5f, 0, 100.0f, false), 61, 47, false, "/OCL_CPU/komplett"},
        // The streaks cross the picture: no stripes, so a device with room
        // for stripes only leaves the run to the CPU.
        ArtworkCase{"warp_whole_picture_only", "MP_calcPixelWarp", warp(0.5f, 0.8f, 0.5f, 0.5f, 0, 100.0f, false),
                    24, 1234, true, "MP_calcPixelWarp/CPU/komplett"}),
    [](const auto& info) { return std::string(info.param.label); });

// A device run that fails (a launch limit below one row of work items) ends
// on the CPU with the CPU result.
TEST_F(OpenCLArtworkKernels, DeviceFailureGivesTheCpuResult)
{
    for (const ArtworkCase& c :
         {ArtworkCase{"foil", "MP_calcPixelPlastics", foil(0.5f, 0.6f, 0.75f, 0.25f, 0, 100.0f, false), 50, 40,
                      false, ""},
          ArtworkCase{"warp", "MP_calcPixelWarp", warp(0.5f, 0.8f, 0.5f, 0.5f, 0, 100.0f, false), 50, 40, false,
                      ""}}) {
        SCOPED_TRACE(c.label);
        const Picture input = picture(c.width, c.height);
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        const Picture cpu = run(c, input, nullptr);
        MP_UI_SetCalcForceMode(0);
        const int pack = MP_UI_GetPixelPerKernelPack();
        MP_UI_SetPixelPerKernelPack(0);
        std::string log;
        const Picture device = run(c, input, &log);
        MP_UI_SetPixelPerKernelPack(pack);
        EXPECT_NE(log.find("/CPU/komplett"), std::string::npos) << log;
        EXPECT_EQ(device, cpu);
    }
}

} // namespace
