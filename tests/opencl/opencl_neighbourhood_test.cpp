// The median and banding denoisers' device forms against their CPU forms on
// PoCL's CPU device, through the kernel runner: whole picture and forced
// stripes, the reduced path and the full path with blend mode, opacity and
// geometry, panorama wrap. The device evaluates the curve from the host's
// spline coefficients and its own exp and pow, so a value can land one level
// off: results agree within the stated tolerance, borders (where the
// windows clip or wrap) and interior apart.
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

bool isMedian(const NeighbourhoodCase& c)
{
    return std::string(c.kernel) == "MP_calcPixelDeNoiseMedian";
}

class OpenCLNeighbourhoodKernels : public OpenCLDeviceTest, public ::testing::WithParamInterface<NeighbourhoodCase>
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    static void TearDownTestSuite() { MP_UI_Release(); }

    // Median: share 0.8, curve block 1, combo 2, geometry 3. Banding:
    // radius 10 pixels, "Intensität" 0.7, curve 2, combo 3, geometry 4.
    static std::unique_ptr<MP_Params> record(const NeighbourhoodCase& c)
    {
        auto p = std::make_unique<MP_Params>();
        p->loopstep = 1;
        p->lumr = 0.299f;
        p->lumg = 0.587f;
        p->lumb = 0.114f;
        p->previewscalingfactor = 1.0f;
        p->kernel_exponent = 2.0f;
        const int curve = isMedian(c) ? 1 : 2;
        const int combo = curve + 1;
        if (isMedian(c)) {
            p->p[0][0] = 0.8f;
        } else {
            p->p[0][0] = 0.02f;
            p->p[1][0] = 0.7f;
        }
        const float y[6] = {1.0f, 0.95f, 0.8f, 0.9f, 1.0f, 0.7f};
        for (int k = 0; k < 6; ++k) {
            p->p[curve][2 * k] = 0.2f * static_cast<float>(k);
            p->p[curve][2 * k + 1] = y[k];
        }
        p->p[combo][0] = static_cast<float>(c.blendMode);
        p->p[combo][1] = c.opacity;
        if (c.geometry) {
            const float set[8] = {1, 0.35f, 0.3f, 0.5f, 0.5f, 0.9f, 0.45f, 0.5f};
            std::copy(set, set + 8, p->p[combo + 1]);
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
                          10, 2}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
