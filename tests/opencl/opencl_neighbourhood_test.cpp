// The neighbourhood kernels' device forms against their CPU forms on PoCL's
// CPU device, through the kernel runner: whole picture and forced stripes,
// the reduced path and the full path with blend mode, opacity and geometry,
// panorama wrap. The device computes the spatial and range weights, the
// variance and hue terms and the curve (from the host's spline coefficients)
// with its own exp and pow where the host reads tables, so a value can land a
// level or two off: results agree within each case's stated tolerance,
// borders (where the windows clip or wrap) and interior apart.
#include "opencl_test_support.h"

#include "MP_calc.h"
#include "MP_params.h"
#include "../engine/engine_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

struct NeighbourhoodCase
{
    const char* label;
    const char* kernel;
    int blendMode;
    float opacity;   // percent
    bool geometry;
    bool panorama;
    unsigned width;
    unsigned height;
    bool stripes;    // memory limit that leaves only the stripe path
    int border;      // rows and columns counted as border
    int tolerance;
};

// Where a kernel's controls live.
struct Blocks
{
    int curve; // "Maskierung" curve, -1: none
    int combo; // blend mode and opacity; geometry follows it
};

Blocks blocksOf(const std::string& kernel)
{
    if (kernel == "MP_calcPixelDeNoiseMedian")
        return {1, 2};
    if (kernel == "MP_calcPixelChromaticAberration")
        return {-1, 2};
    if (kernel == "MP_calcPixelChannelSmooth")
        return {-1, 4};
    if (kernel == "MP_calcPixelSkySmooth")
        return {-1, 3};
    return {2, 3}; // banding, image smoothing, colour clouds
}

class OpenCLNeighbourhoodKernels : public OpenCLDeviceTest, public ::testing::WithParamInterface<NeighbourhoodCase>
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    static void TearDownTestSuite() { MP_UI_Release(); }

    // Median: share 0.8. Fringes: radius 6 pixels, power 16. The others:
    // radius 10 pixels; banding "Intensität" 0.7, smoothing "Schärfe" 0.6,
    // channel amounts 0.3, 0.6 and 0.9, cloud strength 0.6, the sky's
    // default colour.
    static std::unique_ptr<MP_Params> record(const NeighbourhoodCase& c)
    {
        auto p = std::make_unique<MP_Params>();
        p->loopstep = 1;
        p->lumr = 0.299f;
        p->lumg = 0.587f;
        p->lumb = 0.114f;
        p->previewscalingfactor = 1.0f;
        p->kernel_exponent = 2.0f;
        const std::string k = c.kernel;
        const Blocks b = blocksOf(k);
        p->p[0][0] = 0.02f;
        p->p[1][0] = 0.6f;
        if (k == "MP_calcPixelDeNoiseMedian")
            p->p[0][0] = 0.8f;
        else if (k == "MP_calcPixelDeNoiseBanding")
            p->p[1][0] = 0.7f;
        else if (k == "MP_calcPixelChromaticAberration")
            p->p[0][0] = 0.2f, p->p[1][0] = 0.8f;
        else if (k == "MP_calcPixelChannelSmooth")
            p->p[1][0] = 0.3f, p->p[2][0] = 0.6f, p->p[3][0] = 0.9f;
        else if (k == "MP_calcPixelSkySmooth")
            p->p[2][2] = 0.39f, p->p[2][3] = 0.5f, p->p[2][4] = 0.74f;
        if (b.curve >= 0) {
            const float y[6] = {1.0f, 0.95f, 0.8f, 0.9f, 1.0f, 0.7f};
            for (int i = 0; i < 6; ++i) {
                p->p[b.curve][2 * i] = 0.2f * static_cast<float>(i);
                p->p[b.curve][2 * i + 1] = y[i];
            }
        }
        p->p[b.combo][0] = static_cast<float>(c.blendMode);
        p->p[b.combo][1] = c.opacity;
        if (c.geometry) {
            const float set[8] = {1, 0.35f, 0.3f, 0.5f, 0.5f, 0.9f, 0.45f, 0.5f};
            std::copy(set, set + 8, p->p[b.combo + 1]);
        }
        return p;
    }

    // Soft steps (banding) under noise, and lone outliers for the median.
    static std::vector<unsigned short> picture(unsigned w, unsigned h)
    {
        TestNoise noise(53);
        std::vector<unsigned short> v(static_cast<size_t>(w) * h * 3);
        for (unsigned y = 0; y < h; ++y)
            for (unsigned x = 0; x < w; ++x)
                for (unsigned c = 0; c < 3; ++c) {
                    int value = static_cast<int>(15000 + 250 * (x / 4) + 30 * (y % 300) + 4000 * c);
                    value += static_cast<int>(noise.next() % 601) - 300;
                    if (noise.next() % 97 == 0)
                        value = noise.next() % 2 ? 65535 : 0;
                    v[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<unsigned short>(std::clamp(value, 0, 65535));
                }
        return v;
    }

    static std::vector<unsigned short> run(const NeighbourhoodCase& c, const std::vector<unsigned short>& in,
                                           std::string* log)
    {
        return runThroughKernelRunner(c.kernel, c.width, c.height, in, record(c).get(), log);
    }
};

TEST_P(OpenCLNeighbourhoodKernels, DeviceMatchesCpu)
{
    const NeighbourhoodCase& c = GetParam();
    const std::vector<unsigned short> input = picture(c.width, c.height);
    MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);

    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    const std::vector<unsigned short> cpu = run(c, input, nullptr);
    ASSERT_NE(cpu, input);

    MP_UI_SetCalcForceMode(0);
    if (c.stripes)
        useDeviceAllocation(12.0 * c.width * 1000);
    std::string log;
    const std::vector<unsigned short> device = run(c, input, &log);
    MP_UI_SetPanoramaMode(0);
    EXPECT_NE(log.find(c.stripes ? "/OCL_CPU/zerlegt" : "/OCL_CPU/komplett"), std::string::npos) << log;

    int worstBorder = 0;
    int worstInterior = 0;
    for (unsigned y = 0; y < c.height; ++y)
        for (unsigned x = 0; x < c.width; ++x) {
            const bool border = static_cast<int>(std::min({x, y, c.width - 1 - x, c.height - 1 - y})) < c.border;
            int& worst = border ? worstBorder : worstInterior;
            for (int ch = 0; ch < 3; ++ch) {
                const size_t i = (static_cast<size_t>(y) * c.width + x) * 3 + ch;
                worst = std::max(worst, std::abs(static_cast<int>(device[i]) - static_cast<int>(cpu[i])));
            }
        }
    RecordProperty("worstBorder", worstBorder);
    RecordProperty("worstInterior", worstInterior);
    EXPECT_LE(worstBorder, c.tolerance);
    EXPECT_LE(worstInterior, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Kernels, OpenCLNeighbourhoodKernels,
    ::testing::Values(
        NeighbourhoodCase{"Median", "MP_calcPixelDeNoiseMedian", 0, 100.0f, false, false, 53, 41, false, 1, 1},
        NeighbourhoodCase{"Median_blend_geometry", "MP_calcPixelDeNoiseMedian", 13, 70.0f, true, false, 53, 41, false,
                          1, 1},
        NeighbourhoodCase{"Median_panorama", "MP_calcPixelDeNoiseMedian", 0, 100.0f, false, true, 53, 41, false, 1,
                          1},
        NeighbourhoodCase{"Median_stripes", "MP_calcPixelDeNoiseMedian", 0, 100.0f, false, false, 24, 1234, true, 1,
                          1},
        NeighbourhoodCase{"Banding", "MP_calcPixelDeNoiseBanding", 0, 100.0f, false, false, 47, 39, false, 10, 2},
        NeighbourhoodCase{"Banding_blend_geometry", "MP_calcPixelDeNoiseBanding", 13, 70.0f, true, false, 47, 39,
                          false, 10, 2},
        NeighbourhoodCase{"Banding_panorama", "MP_calcPixelDeNoiseBanding", 0, 100.0f, false, true, 47, 39, false, 10,
                          2},
        NeighbourhoodCase{"Banding_stripes", "MP_calcPixelDeNoiseBanding", 0, 100.0f, false, false, 24, 1234, true,
                          10, 2},
        NeighbourhoodCase{"Fringes", "MP_calcPixelChromaticAberration", 0, 100.0f, false, false, 47, 39, false, 6, 2},
        NeighbourhoodCase{"Fringes_blend_geometry", "MP_calcPixelChromaticAberration", 13, 70.0f, true, false, 47, 39,
                          false, 6, 2},
        NeighbourhoodCase{"Fringes_panorama", "MP_calcPixelChromaticAberration", 0, 100.0f, false, true, 47, 39,
                          false, 6, 2},
        NeighbourhoodCase{"Fringes_stripes", "MP_calcPixelChromaticAberration", 0, 100.0f, false, false, 24, 1234,
                          true, 6, 2},
        NeighbourhoodCase{"ChannelSmooth", "MP_calcPixelChannelSmooth", 0, 100.0f, false, false, 47, 39, false, 10,
                          2},
        NeighbourhoodCase{"ChannelSmooth_blend_geometry", "MP_calcPixelChannelSmooth", 13, 70.0f, true, false, 47,
                          39, false, 10, 2},
        NeighbourhoodCase{"ChannelSmooth_panorama", "MP_calcPixelChannelSmooth", 0, 100.0f, false, true, 47, 39,
                          false, 10, 2},
        NeighbourhoodCase{"ChannelSmooth_stripes", "MP_calcPixelChannelSmooth", 0, 100.0f, false, false, 24, 1234,
                          true, 10, 2},
        NeighbourhoodCase{"ImageSmooth", "MP_calcPixelImageSmooth", 0, 100.0f, false, false, 47, 39, false, 10, 2},
        NeighbourhoodCase{"ImageSmooth_blend_geometry", "MP_calcPixelImageSmooth", 13, 70.0f, true, false, 47, 39,
                          false, 10, 2},
        NeighbourhoodCase{"ImageSmooth_panorama", "MP_calcPixelImageSmooth", 0, 100.0f, false, true, 47, 39, false,
                          10, 2},
        NeighbourhoodCase{"ImageSmooth_stripes", "MP_calcPixelImageSmooth", 0, 100.0f, false, false, 24, 1234, true,
                          10, 2},
        NeighbourhoodCase{"ColorClouds", "MP_calcPixelColorClouds", 0, 100.0f, false, false, 47, 39, false, 10, 2},
        NeighbourhoodCase{"ColorClouds_blend_geometry", "MP_calcPixelColorClouds", 13, 70.0f, true, false, 47, 39,
                          false, 10, 2},
        NeighbourhoodCase{"ColorClouds_panorama", "MP_calcPixelColorClouds", 0, 100.0f, false, true, 47, 39, false,
                          10, 2},
        NeighbourhoodCase{"ColorClouds_stripes", "MP_calcPixelColorClouds", 0, 100.0f, false, false, 24, 1234, true,
                          10, 2},
        // The hue weight is the 24th power of a truncated table index: where
        // the device's colour sum puts the index one entry off, the weight
        // moves by 24 / 60000 of itself, a few levels on a pixel the
        // smoothing moves far.
        NeighbourhoodCase{"SkySmooth", "MP_calcPixelSkySmooth", 0, 100.0f, false, false, 47, 39, false, 10, 4},
        NeighbourhoodCase{"SkySmooth_blend_geometry", "MP_calcPixelSkySmooth", 13, 70.0f, true, false, 47, 39, false,
                          10, 4},
        NeighbourhoodCase{"SkySmooth_panorama", "MP_calcPixelSkySmooth", 0, 100.0f, false, true, 47, 39, false, 10,
                          4},
        NeighbourhoodCase{"SkySmooth_stripes", "MP_calcPixelSkySmooth", 0, 100.0f, false, false, 24, 1234, true, 10,
                          4}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
