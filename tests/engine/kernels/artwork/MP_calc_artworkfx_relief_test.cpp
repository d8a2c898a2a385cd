#include "MP_calc_artworkfx_relief.h"

#include "MP_settings.h"
#include "artwork_test_support.h"

#include <cmath>

using namespace artworktest;

namespace {

const KernelCase kWax{"MP_calcPixelWaxPaint", 3, 4, true, [](MP_Params& p) {
                          p.p[0][0] = 0.5f;
                          p.p[1][0] = 0.5f;
                          p.p[2][0] = 0.4f;
                          p.p[2][1] = 0.4f;
                      }};
const KernelCase kFoil{"MP_calcPixelPlastics", 3, 4, true, [](MP_Params& p) {
                           p.p[0][0] = 0.5f;
                           p.p[1][0] = 0.6f;
                           p.p[2][0] = 0.75f;
                           p.p[2][1] = 0.25f;
                       }};

class ReliefKernels : public BlurKernelTest
{
};

TEST_F(ReliefKernels, FrameRules)
{
    for (const KernelCase& k : {kWax, kFoil})
        checkFrameRules(k, *withWindow(k, 25));
}

// A uniform picture has no gradient: c = Lz / |L| everywhere, and the
// lighting value is the light curve there.
TEST_F(ReliefKernels, UniformPictureIsLitByTheCosineOfTheLight)
{
    struct Case
    {
        float px, py, sharp;
    };
    const int w = 24, h = 17;
    const unsigned short level = 20000;
    const Picture flat = flatPicture(w, h, level, level, level);
    for (const Case c : {Case{0.5f, 0.5f, 0.5f}, Case{0.4f, 0.4f, 0.5f}, Case{0.9f, 0.2f, 1.0f}, Case{0.5f, 0.5f, 0.0f}})
    {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py << " e " << c.sharp);
        auto p = withWindow(kWax, 25);
        p->p[1][0] = c.sharp;
        p->p[2][0] = c.px;
        p->p[2][1] = c.py;
        const float lx = c.px - 0.5f, ly = c.py - 0.5f, lz = 0.1f;
        const float cosine = lz / std::sqrt(lx * lx + ly * ly + lz * lz);
        const float e = 2.0f * c.sharp + 0.001f;
        const float f = std::pow(static_cast<float>(static_cast<int>(cosine * 65535.0f)) / 65535.0f, e) * (1 + e / 2);
        const Picture wax = run(kWax.name, flat, w, h, *p);
        for (int i = 0; i < w * h * 3; i += 97)
            EXPECT_NEAR(wax[i], std::min(65535.0f, level * f), 2.0f);
        auto foil = withWindow(kFoil, 25);
        foil->p[2][0] = c.px;
        foil->p[2][1] = c.py;
        foil->p[1][0] = c.sharp;
        const Picture plastic = run(kFoil.name, flat, w, h, *foil);
        EXPECT_NEAR(plastic[5], std::clamp(std::max(level / 65535.0f, f), 0.0f, 1.0f) * 65535.0f, 2.0f);
    }
    // Light at the centre, full "Schärfe": curve top 1 + e / 2 saturates.
    auto p = withWindow(kWax, 25);
    p->p[1][0] = 1.0f;
    p->p[2][0] = p->p[2][1] = 0.5f;
    EXPECT_EQ(run(kWax.name, flatPicture(w, h, 50000, 50000, 50000), w, h, *p)[0], 65535);
}

TEST_F(ReliefKernels, SlopesFacingTheLightBrighten)
{
    // A ramp rising to the right, lit from the right: the wax result is
    // brighter than a ramp lit from the left.
    const int w = 40, h = 20;
    Picture ramp(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ramp[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<unsigned short>(10000 + 1000 * x);
    auto right = withWindow(kWax, 25);
    right->p[2][0] = 0.9f;
    right->p[2][1] = 0.5f;
    auto left = withWindow(kWax, 25);
    left->p[2][0] = 0.1f;
    left->p[2][1] = 0.5f;
    const Picture lr = run(kWax.name, ramp, w, h, *right);
    const Picture ll = run(kWax.name, ramp, w, h, *left);
    // The pixel's luminance is below its neighbours to the right: d < 0
    // times positive weights, so Gx < 0 and the light from the left wins.
    EXPECT_GT(pixel(ll, w, 20, 10)[0], pixel(lr, w, 20, 10)[0]);
}

TEST_F(ReliefKernels, RadiusBeyondTheTableIsClamped)
{
    // Preview and quality factors above 1 would ask for radius 200.
    const int w = 60, h = 50;
    const Picture source = rampPicture(w, h, 11);
    auto big = withWindow(kWax, 50);
    big->p[0][0] = 1.0f;
    big->unit_kernel_multiplier = 4.0f;
    auto capped = withWindow(kWax, 50);
    capped->p[0][0] = 1.0f;
    EXPECT_EQ(run(kWax.name, source, w, h, *big), run(kWax.name, source, w, h, *capped));
}

TEST_F(ReliefKernels, PanoramaWrapsColumnsOnly)
{
    const int w = 30, h = 20;
    Picture source = flatPicture(w, h, 30000, 30000, 30000);
    // A bright column at the right edge reaches the left edge only when the
    // picture wraps round.
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            source[(static_cast<size_t>(y) * w + w - 1) * 3 + c] = 60000;
    auto p = withWindow(kWax, 10);
    p->p[0][0] = 0.2f;
    const Picture plain = run(kWax.name, source, w, h, *p);
    MP_UI_SetPanoramaMode(1);
    const Picture pano = run(kWax.name, source, w, h, *p);
    MP_UI_SetPanoramaMode(0);
    EXPECT_NE(pixel(plain, w, 0, 10)[0], pixel(pano, w, 0, 10)[0]);
    EXPECT_EQ(pixel(plain, w, 15, 10)[0], pixel(pano, w, 15, 10)[0]);
}

} // namespace
