// Shadow and light normalisation and the combined pre-pass of loaded
// pictures, on pictures whose measured points are known.
#include "MP_calccl_balance.h"
#include "MP_calccl_prepass.h"
#include "MP_settings.h"
#include "tm_test_support.h"

#include <cmath>

namespace {

class BalanceKernels : public KernelTest
{
protected:
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        KernelTest::TearDown();
    }
};

// 100 black pixels, 200 mid-grey ones and 100 of the bright colour
// (0.9, 0.95, 0.98): the darkest and brightest quarter percent are black
// and that colour.
Picture blackMidBright()
{
    Picture p;
    for (int i = 0; i < 400; ++i) {
        if (i < 100)
            p.insert(p.end(), {0, 0, 0});
        else if (i < 300)
            p.insert(p.end(), {30000, 31000, 32000});
        else
            p.insert(p.end(), {58981, 62258, 64224});
    }
    return p;
}

MP_Params balance(float shadows, float lights)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = shadows;
    p.p[1][0] = lights;
    p.p[2][1] = 100.0f;
    return p;
}

} // namespace

TEST_F(BalanceKernels, MeasuredPointsStretchEachChannel)
{
    const Picture src = blackMidBright();
    // The light points are the bright means to the power of their smallest
    // (0.9): 0.9095, 0.9549, 0.9820; the shadow points stay 0.
    MP_Params rec = balance(0.5f, 0.5f);
    const Picture out = runKernel(MP_calcPixelBalanceShadowLight, src, 20, 20, rec);
    const double light[3] = {std::pow(0.9, 0.9), std::pow(0.95, 0.9), std::pow(0.98, 0.9)};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(out[c], 0);
        EXPECT_NEAR(out[399 * 3 + c], src[399 * 3 + c] / light[c], 2.0) << c;
        EXPECT_NEAR(out[150 * 3 + c], src[150 * 3 + c] / light[c], 2.0) << c;
    }
    // Per channel the measured points as they are: the bright colour
    // becomes white.
    MP_Params rgb = baseRecord(1);
    for (int b = 0; b < 6; ++b)
        rgb.p[b][0] = 0.5f;
    rgb.p[6][1] = 100.0f;
    const Picture r = runKernel(MP_calcPixelBalanceRGBShadowLight, src, 20, 20, rgb);
    for (int c = 0; c < 3; ++c)
        EXPECT_GE(r[399 * 3 + c], 65534) << c;
    // Sliders at 0 fade the stretch out: the identity up to truncation.
    MP_Params none = balance(0.0f, 0.0f);
    const Picture same = runKernel(MP_calcPixelBalanceShadowLight, src, 20, 20, none);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_TRUE(same[i] == src[i] || same[i] + 1 == src[i]) << i;
}

TEST_F(BalanceKernels, CombinedPrePassSteps)
{
    auto prepass = [](float smoothing, float dark, float r, float g, float b) {
        MP_Params p = baseRecord(1);
        p.p[0][0] = smoothing;
        p.p[1][0] = dark;
        p.p[2][0] = r;
        p.p[2][1] = g;
        p.p[2][2] = b;
        for (int k = 0; k < 3; ++k) {
            p.p[3][4 * k] = 1.0f;
            p.p[4][4 * k] = 1.0f;
        }
        return p;
    };
    const Picture src = testPicture(17, 11, 21);
    // No step wanted: the gains of 0.99999 only.
    MP_Params none = prepass(-1.0f, 0.0f, 1.0f, 1.0f, 1.0f);
    const Picture same = runKernel(MP_calcPixelCombinedPrePass, src, 17, 11, none);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(same[i], src[i] * 0.99999, 1.0) << i;
    // White value (0.8, 1.0, 1.2): gains 1.19999, 0.99999, 0.79999.
    MP_Params white = prepass(-1.0f, 0.0f, 0.8f, 1.0f, 1.2f);
    const Picture w = runKernel(MP_calcPixelCombinedPrePass, uniformPicture(1, 1, 30000, 30000, 30000), 1, 1, white);
    EXPECT_NEAR(w[0], 30000 * 1.19999, 1.0);
    EXPECT_NEAR(w[1], 30000 * 0.99999, 1.0);
    EXPECT_NEAR(w[2], 30000 * 0.79999, 1.0);
    // The dark-tone step blends a black-red pixel towards its grey by
    // q = ((0.5 - M) x 2)^2, close to 1.
    MP_Params dark = prepass(-1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    const Picture d = runKernel(MP_calcPixelCombinedPrePass, uniformPicture(1, 1, 4000, 0, 0), 1, 1, dark);
    const double M = 4000 * 0.3333 / 65535.0, q = std::pow((0.5 - M) * 2.0, 2.0);
    const double in[3] = {4000, 0, 0};
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(d[c], (in[c] * (1.0 - q) + q * M * 65535.0) * 0.99999, 2.0) << c;
    EXPECT_GT(q, 0.9);
    // Smoothing: a flat area stays, a single brighter pixel and its
    // neighbours move towards their window means.
    Picture spot = uniformPicture(5, 5, 20000, 20000, 20000);
    for (int c = 0; c < 3; ++c)
        spot[12 * 3 + c] = 24000;
    MP_Params smooth = prepass(0.8f, 0.0f, 1.0f, 1.0f, 1.0f);
    const Picture s = runKernel(MP_calcPixelCombinedPrePass, spot, 5, 5, smooth);
    EXPECT_NEAR(s[0], 20000 * 0.99999, 1.0);
    EXPECT_LT(s[12 * 3], 24000 * 0.99999 - 100);
    EXPECT_GT(s[7 * 3], 20000 * 0.99999 + 50);
    // In panorama mode a picture one pixel wide takes its own column thrice.
    MP_UI_SetPanoramaMode(1);
    const Picture column = testPicture(1, 6, 2);
    MP_Params wrap = prepass(0.8f, 0.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_NE(runKernel(MP_calcPixelCombinedPrePass, column, 1, 6, wrap), column);
}
