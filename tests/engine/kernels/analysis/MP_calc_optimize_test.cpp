// The optimiser's estimates measure what their names say: a flat picture has
// no noise, edges or texture; grey noise of a known sigma comes back as that
// sigma; grey has (almost) no colour. Pictures too small for a normaliser
// give 0, never a non-finite number.
#include "MP_calc_optimize.h"

#include "MP_calc.h"
#include "engine_test_support.h"
#include "tm_test_support.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Grey noise (the same offset on all three channels) of standard deviation
// sigma around mid-grey, by Box-Muller from the test's own generator.
Picture greyNoise(int w, int h, double sigma, uint32_t seed)
{
    TestNoise noise(seed);
    Picture p(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < p.size(); i += 3) {
        const double u1 = (noise.next() % 1000000 + 1) / 1000001.0;
        const double u2 = (noise.next() % 1000000) / 1000000.0;
        const double n = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2);
        const double v = std::clamp(32768.0 + sigma * n, 0.0, 65535.0);
        p[i] = p[i + 1] = p[i + 2] = static_cast<unsigned short>(v);
    }
    return p;
}

class OptimizeEstimateTest : public EngineTest
{
};

TEST_F(OptimizeEstimateTest, FlatPictureHasNoNoiseEdgesOrTextureAndItsGreyLevel)
{
    const Picture p = uniformPicture(64, 64, 20000, 20000, 20000);
    EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(64, 64, p.data(), 2), 0.0f);
    EXPECT_EQ(MP_UI_CalcOptimizeSharpenValue(64, 64, 3, p.data()), 0.0f);
    EXPECT_EQ(MP_UI_CalcOptimizeContrastValue(64, 64, p.data(), 0.4f), 0.0f);
    MP_UI_SetIdealThreadCount(1);
    EXPECT_NEAR(MP_UI_CalcOptimizeGammaValue(64, 64, p.data()), 20000.0 / 65535.0, 1e-3);
}

TEST_F(OptimizeEstimateTest, GreyHasAboutOneOverItsLevelOfColourAndBlackNone)
{
    MP_UI_SetIdealThreadCount(1);
    // 3V x 0.33333 truncates to V - 1, so each sample adds about 3 / V.
    const Picture grey = uniformPicture(63, 63, 1000, 1000, 1000);
    EXPECT_NEAR(MP_UI_CalcOptimizeColorValue(63, 63, grey.data()), 1.0 / 1000.0, 2e-5);
    const Picture black = uniformPicture(63, 63, 0, 0, 0);
    EXPECT_EQ(MP_UI_CalcOptimizeColorValue(63, 63, black.data()), 0.0f);
    // Pure red: t = trunc(R / 3), c = (2R/3 + R/3 + R/3) / (R/3) = 4.
    const Picture red = uniformPicture(63, 63, 30000, 0, 0);
    EXPECT_NEAR(MP_UI_CalcOptimizeColorValue(63, 63, red.data()), 4.0 * 0.33333, 1e-3);
}

TEST_F(OptimizeEstimateTest, GreyNoiseComesBackAsItsSigma)
{
    // One slice, and a picture large enough that the sampled grid and the
    // grid the normalisers count differ by about 1 %.
    MP_UI_SetIdealThreadCount(1);
    const double sigma = 1000.0;
    const double unit = sigma / 65535.0;
    const Picture big = greyNoise(1024, 1024, sigma, 7);
    // The denoise estimate returns ten times sigma; the 3 x 3 weights have a
    // gain of 6, which its normaliser divides out.
    EXPECT_NEAR(MP_UI_CalcOptimizeDeNoiseValue(1024, 1024, big.data(), 2), 10.0 * unit, 0.3 * unit);
    // 8 x centre minus the neighbours has a gain of sqrt(72); the normaliser's
    // 6 leaves sqrt(2) sigma.
    EXPECT_NEAR(MP_UI_CalcOptimizeSharpenValue(1024, 1024, 3, big.data()), std::sqrt(2.0) * unit, 0.04 * unit);

    // 0.065 MP is below the limit: measured 1:1 with the denoise weights.
    const Picture p = greyNoise(256, 256, sigma, 9);
    EXPECT_NEAR(MP_UI_CalcOptimizeContrastValue(256, 256, p.data(), 0.4f), unit, 0.05 * unit);
    // Above the limit the picture is reduced first, which averages the noise.
    const float reduced = MP_UI_CalcOptimizeContrastValue(256, 256, p.data(), 0.01f);
    EXPECT_GT(reduced, 0.0f);
    EXPECT_LT(reduced, 0.8 * unit);
}

TEST_F(OptimizeEstimateTest, TooSmallPicturesGiveZeroNeverNaN)
{
    struct Size
    {
        int w, h;
    };
    // Denoise with step 2 needs 8 columns and rows; sharpen 11 (its
    // normaliser counts step 3); contrast more than 4 after the reduction;
    // colour 9 pixels; gamma 2 columns.
    for (const Size s : {Size{1, 1}, Size{2, 2}, Size{3, 3}, Size{7, 7}, Size{7, 200}, Size{200, 7}, Size{1, 500},
                         Size{500, 1}}) {
        const Picture p = greyNoise(s.w, s.h, 3000.0, 3);
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(s.w, s.h, p.data(), 2), 0.0f);
        EXPECT_EQ(MP_UI_CalcOptimizeSharpenValue(s.w, s.h, 3, p.data()), 0.0f);
        EXPECT_TRUE(std::isfinite(MP_UI_CalcOptimizeGammaValue(s.w, s.h, p.data())));
        EXPECT_TRUE(std::isfinite(MP_UI_CalcOptimizeColorValue(s.w, s.h, p.data())));
        EXPECT_TRUE(std::isfinite(MP_UI_CalcOptimizeContrastValue(s.w, s.h, p.data(), 0.4f)));
    }
    const Picture tiny = greyNoise(4, 4, 3000.0, 3);
    EXPECT_EQ(MP_UI_CalcOptimizeContrastValue(4, 4, tiny.data(), 0.4f), 0.0f);
    EXPECT_EQ(MP_UI_CalcOptimizeColorValue(2, 4, tiny.data()), 0.0f);
    EXPECT_EQ(MP_UI_CalcOptimizeGammaValue(1, 4, tiny.data()), 0.0f);
    // A step larger than the picture leaves no positive normaliser either.
    const Picture p = greyNoise(40, 40, 3000.0, 3);
    EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(40, 40, p.data(), 20), 0.0f);

    // The smallest sizes that have a normaliser measure.
    const Picture eight = greyNoise(8, 8, 3000.0, 5);
    EXPECT_GT(MP_UI_CalcOptimizeDeNoiseValue(8, 8, eight.data(), 2), 0.0f);
    const Picture eleven = greyNoise(11, 11, 3000.0, 5);
    EXPECT_GT(MP_UI_CalcOptimizeSharpenValue(11, 11, 3, eleven.data()), 0.0f);
    EXPECT_GT(MP_UI_CalcOptimizeContrastValue(5, 5, eleven.data(), 0.4f), 0.0f);
}

TEST_F(OptimizeEstimateTest, StepBelowOneCountsAsOne)
{
    const Picture p = greyNoise(64, 64, 2000.0, 11);
    EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(64, 64, p.data(), 0), MP_UI_CalcOptimizeDeNoiseValue(64, 64, p.data(), 1));
    EXPECT_EQ(MP_UI_CalcOptimizeSharpenValue(64, 64, -3, p.data()), MP_UI_CalcOptimizeSharpenValue(64, 64, 1, p.data()));
}

TEST_F(OptimizeEstimateTest, PendingCancelStillMeasuresTheWholePicture)
{
    // The pool drops slices while a cancel is requested; a read-only estimate
    // runs them itself rather than count them as 0.
    MP_UI_SetIdealThreadCount(4);
    const Picture p = greyNoise(128, 96, 1500.0, 13);
    const float denoise = MP_UI_CalcOptimizeDeNoiseValue(128, 96, p.data(), 2);
    const float gamma = MP_UI_CalcOptimizeGammaValue(128, 96, p.data());
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(128, 96, p.data(), 2), denoise);
    EXPECT_EQ(MP_UI_CalcOptimizeGammaValue(128, 96, p.data()), gamma);
}

} // namespace
