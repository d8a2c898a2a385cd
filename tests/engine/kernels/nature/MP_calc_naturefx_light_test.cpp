#include "MP_calc_naturefx.h"
#include "fx_contract_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void lensDefaults(MP_Params& p, float x, float y)
{
    p.p[0][0] = 0.6f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.15f;
    p.p[4][0] = 0.2f;
    p.p[5][0] = x;
    p.p[5][1] = y;
    p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
}

const FxCase kRainbow{"MP_calcPixelRegenbogen", MP_calcPixelRegenbogen, 6, [](MP_Params& p) {
                          p.p[0][0] = 0.5f;
                          p.p[1][0] = 0.5f;
                          p.p[2][0] = 0.4f;
                          p.p[3][0] = 0.1f;
                          p.p[4][0] = 0.9f;
                          p.p[5][0] = 0.5f;
                          p.p[5][1] = 0.5f;
                      }};
const FxCase kFlare{"MP_calcPixelLensFlare", MP_calcPixelLensFlare, 7, [](MP_Params& p) { lensDefaults(p, 0.75f, 0.35f); }};
const FxCase kGlow{"MP_calcPixelLensGlow", MP_calcPixelLensGlow, 7, [](MP_Params& p) {
                       lensDefaults(p, 0.5f, 0.5f);
                       p.p[3][0] = 0.5f; // 26.5 rays: the seam case
                       p.p[6][2] = 0.9f, p.p[6][3] = 0.9f, p.p[6][4] = 0.7f;
                   }};
const FxCase kReflection{"MP_calcPixelReflection", MP_calcPixelReflection, 4, [](MP_Params& p) {
                             p.p[0][0] = 0.5f;
                             p.p[1][0] = 0.25f;
                             p.p[2][0] = 0.25f;
                             p.p[3][0] = 0.5f;
                             p.p[3][1] = 0.5f;
                         }};

using NatureLight = KernelTest;

TEST_F(NatureLight, EveryKernelKeepsTheContract)
{
    for (const FxCase& k : {kRainbow, kFlare, kGlow, kReflection})
        checkContract(k);
}

Picture roundTrip(Picture pic)
{
    for (unsigned short& v : pic)
        v = MP_FrameWriteBack(v * MP_INV65535);
    return pic;
}

TEST_F(NatureLight, EdgeCases)
{
    const int w = 40, h = 30;
    const Picture src = testPicture(w, h, 17);
    auto run = [&](const FxCase& k, const std::function<void(MP_Params&)>& change) {
        MP_Params p = fxRecord(k);
        change(p);
        return runKernel(k.kernel, src, w, h, p);
    };
    // Rainbow of radius 0, or of intensity 0: the picture unchanged.
    EXPECT_EQ(run(kRainbow, [](MP_Params& p) { p.p[1][0] = 0.0f; }), src);
    EXPECT_EQ(run(kRainbow, [](MP_Params& p) { p.p[0][0] = 0.0f; }), src);
    // The rainbow only brightens, and reaches the band's outer edge without
    // reading past its colour table (the sanitizer run watches that).
    {
        const Picture out = run(kRainbow, [](MP_Params& p) { p.p[0][0] = 1.0f, p.p[2][0] = 1.0f; });
        bool changed = false;
        for (size_t i = 0; i < out.size(); ++i)
        {
            EXPECT_GE(out[i], src[i]);
            changed |= out[i] != src[i];
        }
        EXPECT_TRUE(changed);
    }
    // Flare with the light at the centre (20, 20 of a 40 x 40 picture): the
    // axis has length 0, every element sits on the light, and without rays
    // the light is symmetric about it.
    {
        const Picture grey = uniformPicture(40, 40, 8000, 8000, 8000);
        MP_Params p = fxRecord(kFlare);
        p.p[5][0] = 0.5f, p.p[5][1] = 0.5f;
        p.p[4][0] = 0.0f;
        const Picture out = runKernel(kFlare.kernel, grey, 40, 40, p);
        const auto at = [&](int x, int y) { return out[(y * 40 + x) * 3]; };
        for (int d = 1; d < 15; ++d)
        {
            EXPECT_EQ(at(20 + d, 20), at(20 - d, 20)) << d;
            EXPECT_EQ(at(20, 20 + d), at(20, 20 - d)) << d;
            EXPECT_GT(at(20 + d, 20), 8000) << d;
        }
    }
    // Size 0 or intensity 0: nothing drawn, only the float round trip.
    EXPECT_EQ(run(kFlare, [](MP_Params& p) { p.p[1][0] = 0.0f; }), roundTrip(src));
    EXPECT_EQ(run(kGlow, [](MP_Params& p) { p.p[0][0] = 0.0f; }), roundTrip(src));
    // Reflection with the horizon at the bottom: nothing below it.
    EXPECT_EQ(run(kReflection, [](MP_Params& p) { p.p[3][1] = 1.0f; }), roundTrip(src));
    // Horizon at the top: each pixel mixes with the top row of its column,
    // fading with sqrt(y / H).
    {
        const Picture out = run(kReflection, [](MP_Params& p) { p.p[3][1] = 0.0f; });
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; x += 7)
                for (int c = 0; c < 3; ++c)
                {
                    const float s = src[(y * w + x) * 3 + c] * MP_INV65535;
                    const float top = src[x * 3 + c] * MP_INV65535;
                    const float a = (1.0f - std::sqrt(static_cast<float>(y) / h)) * 0.5f;
                    EXPECT_NEAR(out[(y * w + x) * 3 + c], (s * 0.5f + a * top) * 65535.0f, 2.0f) << x << "," << y;
                }
    }
    // No ripple at the default angle: an exact mirror about the horizon.
    {
        const Picture out = run(kReflection, [](MP_Params& p) { p.p[0][0] = 1.0f, p.p[2][0] = 0.0f; });
        const int t = h / 2;
        for (int y = t + 1; y < h; ++y)
        {
            const float a = 1.0f - std::sqrt(static_cast<float>(y - t) / h);
            EXPECT_NEAR(out[(y * w + 5) * 3], a * src[((2 * t - y) * w + 5) * 3], 2.0f) << y;
        }
    }
}

} // namespace
