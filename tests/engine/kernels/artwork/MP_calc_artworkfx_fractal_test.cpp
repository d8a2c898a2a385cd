#include "MP_calc_artworkfx_fractal.h"

#include "MP_calc.h"
#include "artwork_test_support.h"

using namespace artworktest;

namespace {

const KernelCase kMandelbrot{"MP_calcPixelMandelbrot", 5, 6, false, [](MP_Params& p) { MP_MandelbrotDefaults(&p); }};
const KernelCase kUnderWater{"MP_calcPixelUnderWater", 1, 2, false, [](MP_Params& p) { p.p[0][0] = 0.3f; }};

class FractalKernels : public BlurKernelTest
{
};

TEST_F(FractalKernels, FrameRules)
{
    for (const KernelCase& k : {kMandelbrot, kUnderWater})
        checkFrameRules(k, *defaults(k));
}

// At 10,000 iterations the black share of the 3.3 x 2.6 window is the set's
// area (about 1.5066); a colour offset of 0.5 / 256 keeps every escaping
// point off black.
TEST_F(FractalKernels, MandelbrotBlackShareIsTheSetsArea)
{
    const int side = 1000;
    auto p = defaults(kMandelbrot);
    p->p[0][0] = 1.0f;            // 10,000 iterations
    p->p[2][0] = 0.25f / 256.0f;  // offset 0.5 / 256
    const Picture out = run(kMandelbrot.name, flatPicture(side, side, 0, 0, 0), side, side, *p);
    size_t black = 0;
    for (size_t i = 0; i < out.size(); i += 3)
        black += out[i] == 0 && out[i + 1] == 0 && out[i + 2] == 0;
    const double area = static_cast<double>(black) / (static_cast<double>(side) * side) * 3.3 * 2.6;
    EXPECT_NEAR(area, 1.5066, 0.015066);
}

TEST_F(FractalKernels, StartUpRendersThePicker)
{
    MP_UI_Init("", 4);
    std::vector<unsigned short> direct(sizeof(MP_pic_mandelbrot) / sizeof(MP_pic_mandelbrot[0]), 1);
    auto p = defaults(kMandelbrot);
    MP_Params params = *p;
    ASSERT_EQ(MP_calcPixelMandelbrot(MP_MANDELBROT_SIZE, MP_MANDELBROT_SIZE, direct.data(), direct.data(), 6, 6,
                                     &params),
              MP_SUCCESS);
    EXPECT_TRUE(std::equal(direct.begin(), direct.end(), MP_pic_mandelbrot));
    // The defaults: 256 iterations, the window -2.3..1.0 x -1.3..1.3, so
    // the point (-0.25, 0) of the set is black and the far corner is not.
    const int x = static_cast<int>((-0.25 + 2.3) / 3.3 * MP_MANDELBROT_SIZE);
    const int y = MP_MANDELBROT_SIZE / 2;
    EXPECT_EQ(direct[(static_cast<size_t>(y) * MP_MANDELBROT_SIZE + x) * 3], 0);
    EXPECT_GT(direct[1], 0);
}

TEST_F(FractalKernels, UnderWaterAbsorbsRedThenGreenThenBlue)
{
    const int w = 4, h = 100;
    const Picture white = flatPicture(w, h, 65535, 65535, 65535);
    struct Case
    {
        float depth;
        int row;
        int r, g, b; // expected 14-bit keep factors
    };
    // g = y / h x 0.2 + D; keep = 16384 - (int)(clamped absorption x 16384).
    for (const Case c : {Case{0.0f, 0, 16384, 16384, 16384}, Case{0.0f, 99, 16384 - 4866, 16384, 16384},
                         Case{1.0f, 0, 0, 0, 16384 - 12288}, Case{1.0f, 99, 0, 0, 0}})
    {
        auto p = defaults(kUnderWater);
        p->p[0][0] = c.depth;
        const Picture out = run(kUnderWater.name, white, w, h, *p);
        const unsigned short* px = pixel(out, w, 0, c.row);
        EXPECT_NEAR(px[0], (65535 * c.r) >> 14, 4) << c.depth << " row " << c.row;
        EXPECT_NEAR(px[1], (65535 * c.g) >> 14, 4) << c.depth << " row " << c.row;
        EXPECT_NEAR(px[2], (65535 * c.b) >> 14, 4) << c.depth << " row " << c.row;
    }
}

} // namespace
