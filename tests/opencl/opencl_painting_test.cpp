// The pencil and comic drawings' device forms against their CPU forms on
// PoCL's CPU device, through the kernel runner: whole picture and forced
// stripes, the reduced path and the full path with blend mode, opacity and
// geometry, panorama wrap. The device evaluates the difference powers, the
// curve, log2 and the comic's folds with its own pow and log2 where the host
// reads 65,536-entry tables indexed by truncated levels, so a value can land
// a few levels off where the curves are steep. Tolerance: 8 levels of
// 65,535 (a thirtieth of an 8-bit step), borders and interior alike.
// Pictures with fully black pixels and black blocks check the comic's
// posterisation, which divides by the luminance, where it is 0.
#include "opencl_test_support.h"

#include "MP_calc.h"
#include "MP_params.h"
#include "MP_spline.h"
#include "../engine/engine_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTolerance = 8;

struct DrawingCase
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
    bool black = false; // black pixels and blocks in the picture
};

bool isComic(const DrawingCase& c) { return std::string(c.kernel) == "MP_calcPixelComicPaint"; }

class OpenCLDrawingKernels : public OpenCLDeviceTest, public ::testing::WithParamInterface<DrawingCase>
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    static void TearDownTestSuite() { MP_UI_Release(); }

    // Pencil: defaults with a curve that is not flat. Comic: radius 8
    // pixels, its defaults, a dark blue ink.
    static std::unique_ptr<MP_Params> record(const DrawingCase& c)
    {
        auto p = std::make_unique<MP_Params>();
        p->loopstep = 1;
        p->lumr = 0.299f;
        p->lumg = 0.587f;
        p->lumb = 0.114f;
        p->previewscalingfactor = 0.4f;
        p->kernel_exponent = 2.0f;
        int combo = 3;
        if (isComic(c)) {
            p->previewscalingfactor = 1.0f;
            p->p[0][0] = 0.16f;
            p->p[1][0] = 0.6f;
            p->p[2][0] = 0.15f;
            p->p[3][0] = 0.48f;
            p->p[4][2] = 0.05f;
            p->p[4][3] = 0.05f;
            p->p[4][4] = 0.3f;
            combo = 5;
        } else {
            p->p[0][0] = 0.75f;
            p->p[1][0] = 0.5f;
            const float y[6] = {1.0f, 0.9f, 0.7f, 0.85f, 1.0f, 0.8f};
            for (int i = 0; i < 6; ++i) {
                p->p[2][2 * i] = 0.2f * static_cast<float>(i);
                p->p[2][2 * i + 1] = y[i];
            }
        }
        p->p[combo][0] = static_cast<float>(c.blendMode);
        p->p[combo][1] = c.opacity;
        if (c.geometry) {
            const float set[8] = {1, 0.35f, 0.3f, 0.5f, 0.5f, 0.9f, 0.45f, 0.5f};
            std::copy(set, set + 8, p->p[combo + 1]);
        }
        return p;
    }

    // Soft steps and edges under noise, and black channels for the comic's
    // posterisation; with `black`, also pixels black in all channels, alone
    // and in blocks wider than the comic's window (radius 8).
    static std::vector<unsigned short> picture(unsigned w, unsigned h, bool black = false)
    {
        TestNoise noise(71);
        std::vector<unsigned short> v(static_cast<size_t>(w) * h * 3);
        for (unsigned y = 0; y < h; ++y)
            for (unsigned x = 0; x < w; ++x)
                for (unsigned c = 0; c < 3; ++c) {
                    int value = static_cast<int>(12000 + 900 * (x / 6) + 40 * (y % 200) + 5000 * c);
                    if ((x / 9 + y / 7) % 3 == 0)
                        value /= 3;
                    value += static_cast<int>(noise.next() % 801) - 400;
                    if (noise.next() % 89 == 0)
                        value = 0;
                    v[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<unsigned short>(std::clamp(value, 0, 65535));
                }
        if (black) {
            auto blacken = [&](unsigned x, unsigned y) {
                if (x < w && y < h)
                    std::fill_n(v.begin() + static_cast<std::ptrdiff_t>((static_cast<size_t>(y) * w + x) * 3), 3, 0);
            };
            for (unsigned y = 0; y < h; ++y)
                for (unsigned x = 0; x < w; ++x)
                    if (noise.next() % 23 == 0)
                        blacken(x, y);
            // A block at the top left corner, one inside, one on the right
            // edge, repeated down tall pictures.
            for (unsigned top = 0; top < h; top += 120)
                for (unsigned y = 0; y < 20; ++y)
                    for (unsigned x = 0; x < 20; ++x) {
                        blacken(x, top + y);
                        blacken(w / 2 + x / 2, top + 24 + y);
                        blacken(w - 1 - x / 3, top + 50 + y);
                    }
        }
        return v;
    }

    static std::vector<unsigned short> run(const DrawingCase& c, const std::vector<unsigned short>& in,
                                           std::string* log)
    {
        return runThroughKernelRunner(c.kernel, c.width, c.height, in, record(c).get(), log);
    }
};

TEST_P(OpenCLDrawingKernels, DeviceMatchesCpu)
{
    const DrawingCase& c = GetParam();
    const std::vector<unsigned short> input = picture(c.width, c.height, c.black);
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

    const int border = 10;
    int worstBorder = 0;
    int worstInterior = 0;
    for (unsigned y = 0; y < c.height; ++y)
        for (unsigned x = 0; x < c.width; ++x) {
            const bool atBorder = static_cast<int>(std::min({x, y, c.width - 1 - x, c.height - 1 - y})) < border;
            int& worst = atBorder ? worstBorder : worstInterior;
            for (int ch = 0; ch < 3; ++ch) {
                const size_t i = (static_cast<size_t>(y) * c.width + x) * 3 + ch;
                worst = std::max(worst, std::abs(static_cast<int>(device[i]) - static_cast<int>(cpu[i])));
            }
        }
    RecordProperty("worstBorder", worstBorder);
    RecordProperty("worstInterior", worstInterior);
    EXPECT_LE(worstBorder, kTolerance);
    EXPECT_LE(worstInterior, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Kernels, OpenCLDrawingKernels,
    ::testing::Values(DrawingCase{"Pencil", "MP_calcPixelPencilPaint", 0, 100.0f, false, false, 53, 41, false},
                      DrawingCase{"Pencil_blend_geometry", "MP_calcPixelPencilPaint", 13, 70.0f, true, false, 53, 41,
                                  false},
                      DrawingCase{"Pencil_panorama", "MP_calcPixelPencilPaint", 0, 100.0f, false, true, 53, 41, false},
                      DrawingCase{"Pencil_stripes", "MP_calcPixelPencilPaint", 0, 100.0f, false, false, 24, 1234, true},
                      DrawingCase{"Comic", "MP_calcPixelComicPaint", 0, 100.0f, false, false, 53, 41, false},
                      DrawingCase{"Comic_blend_geometry", "MP_calcPixelComicPaint", 13, 70.0f, true, false, 53, 41,
                                  false},
                      DrawingCase{"Comic_panorama", "MP_calcPixelComicPaint", 0, 100.0f, false, true, 53, 41, false},
                      DrawingCase{"Comic_stripes", "MP_calcPixelComicPaint", 0, 100.0f, false, false, 24, 1234, true},
                      DrawingCase{"Pencil_black", "MP_calcPixelPencilPaint", 0, 100.0f, false, false, 53, 41, false,
                                  true},
                      DrawingCase{"Comic_black", "MP_calcPixelComicPaint", 0, 100.0f, false, false, 53, 41, false,
                                  true},
                      DrawingCase{"Comic_black_blend_geometry", "MP_calcPixelComicPaint", 13, 70.0f, true, false, 53,
                                  41, false, true},
                      DrawingCase{"Comic_black_stripes", "MP_calcPixelComicPaint", 0, 100.0f, false, false, 24, 1234,
                                  true, true}),
    [](const auto& info) { return std::string(info.param.label); });

// A device run that fails (a launch limit below one row of work items) ends
// on the CPU with the CPU result.
TEST_F(OpenCLDrawingKernels, DeviceFailureGivesTheCpuResult)
{
    const int pack = MP_UI_GetPixelPerKernelPack();
    for (const char* kernel : {"MP_calcPixelPencilPaint", "MP_calcPixelComicPaint"}) {
        const DrawingCase c{"fallback", kernel, 0, 100.0f, false, false, 50, 40, false};
        const std::vector<unsigned short> input = picture(c.width, c.height);
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        const std::vector<unsigned short> cpu = run(c, input, nullptr);
        MP_UI_SetCalcForceMode(0);
        MP_UI_SetPixelPerKernelPack(0);
        std::string log;
        const std::vector<unsigned short> device = run(c, input, &log);
        EXPECT_NE(log.find("/CPU/komplett"), std::string::npos) << log;
        EXPECT_EQ(device, cpu) << kernel;
        MP_UI_SetPixelPerKernelPack(pack);
    }
}

} // namespace
