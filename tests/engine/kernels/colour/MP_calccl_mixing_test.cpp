// Greyscale, sepia, negative, colour mix, original blend, channel exchange,
// colour balance, channel gamma, red eye and bleach bypass, row by row from
// the results their formulas give.
#include "MP_calccl_basictools.h"
#include "MP_calccl_mixing.h"
#include "tm_test_support.h"

#include <cmath>

namespace {

class MixingKernels : public KernelTest
{
};

MP_Params sliders(std::initializer_list<float> values, int combo)
{
    MP_Params p = baseRecord(1);
    int b = 0;
    for (float v : values)
        p.p[b++][0] = v;
    p.p[combo][1] = 100.0f;
    return p;
}

Picture pixel(unsigned short r, unsigned short g, unsigned short b)
{
    return uniformPicture(1, 1, r, g, b);
}

} // namespace

TEST_F(MixingKernels, GreyscaleSepiaNegativeAndMix)
{
    struct Row
    {
        const char* what;
        KernelDriver kernel;
        MP_Params rec;
        Picture in;
        Picture out;
        int tolerance;
    };
    MP_Params redWeighted = sliders({1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 6);
    MP_Params sepiaOff = sliders({}, 2);
    setCurve(sepiaOff, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    sepiaOff.p[1][2] = 0.9f;
    sepiaOff.p[1][3] = 0.8f;
    sepiaOff.p[1][4] = 0.6f;
    MP_Params sepiaOn = sepiaOff;
    setCurve(sepiaOn, 0, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    MP_Params mixBlack = sliders({1.0f}, 2); // colour control left black
    const unsigned short L = static_cast<unsigned short>(0.3333 * 20000 + 0.3334 * 40000 + 0.3333 * 60000);
    const Row rows[] = {
        // Defaults: 0.9999 x the mean; white gives 65,528.
        {"grey white", MP_calcPixelGreyscale, sliders({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 6), pixel(65535, 65535, 65535),
         pixel(65528, 65528, 65528), 0},
        {"grey mean", MP_calcPixelGreyscale, sliders({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 6), pixel(10000, 20000, 30000),
         pixel(19998, 19998, 19998), 1},
        // Saturated red with "Rotanteil" 1: twice the default grey.
        {"grey red", MP_calcPixelGreyscale, redWeighted, pixel(30000, 0, 0), pixel(19998, 19998, 19998), 1},
        {"sepia outside the mask", MP_calcPixelSepia, sepiaOff, pixel(10000, 20000, 30000), pixel(10000, 20000, 30000), 1},
        // Inside: the luminance tinted by (1.1333, 1.0333, 0.8333).
        {"sepia", MP_calcPixelSepia, sepiaOn, pixel(20000, 40000, 60000),
         pixel(static_cast<unsigned short>(L * 1.13333), static_cast<unsigned short>(L * 1.03333),
               static_cast<unsigned short>(L * 0.83333)), 16}, // the reduced task's 14-bit arithmetic
        {"negative", MP_calcPixelNegative, sliders({}, 0), pixel(0, 12345, 65535), pixel(65535, 53190, 0), 0},
        // A black colour mixes the normalised grey: at strength 1 the pixel
        // becomes grey at its luminance (over the grey's luminance + 0.001).
        {"mix black", MP_calcPixelColorMix, mixBlack, pixel(20000, 40000, 60000),
         pixel(static_cast<unsigned short>(L * 0.57735 / (0.57735 + 0.001)),
               static_cast<unsigned short>(L * 0.57735 / (0.57735 + 0.001)),
               static_cast<unsigned short>(L * 0.57735 / (0.57735 + 0.001))), 2},
    };
    for (Row r : rows) {
        const Picture out = runKernel(r.kernel, r.in, 1, 1, r.rec);
        EXPECT_LE(maxDifference(out, r.out), r.tolerance) << r.what << ": " << out[0] << " " << out[1] << " " << out[2];
    }
    // Twice "Rotanteil" doubles the grey of a saturated red.
    MP_Params plain = sliders({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 6);
    const int once = runKernel(MP_calcPixelGreyscale, pixel(30000, 0, 0), 1, 1, plain)[0];
    EXPECT_NEAR(once, 9999, 1);
    // The reduced negative twice is the identity.
    const Picture src = testPicture(13, 7, 5);
    MP_Params neg = sliders({}, 0);
    Picture twice = runKernel(MP_calcPixelNegative, src, 13, 7, neg);
    EXPECT_EQ(runKernel(MP_calcPixelNegative, twice, 13, 7, neg), src);
}

TEST_F(MixingKernels, BlendExchangeBalanceAndGamma)
{
    const Picture picture = testPicture(11, 6, 8);
    const Picture original = testPicture(11, 6, 9);
    auto blend = [&](float amount, float mask) {
        MP_Params p = sliders({amount}, 2);
        setCurve(p, 1, mask, mask, mask, mask, mask, mask);
        Picture dest = picture;
        Picture src = original;
        EXPECT_EQ(MP_calcPixelOriginalBlend(11, 6, src.data(), dest.data(), 6, 6, &p), MP_SUCCESS);
        return dest;
    };
    // Amount 0 keeps the picture, amount 1 under a full mask copies the
    // original back.
    EXPECT_LE(maxDifference(blend(0.5f, 1.0f), picture), 1);
    EXPECT_LE(maxDifference(blend(1.0f, 1.0f), original), 1);
    EXPECT_LE(maxDifference(blend(1.0f, 0.0f), picture), 1);

    // "Rot-Grün" 1 swaps red and green exactly.
    MP_Params swap = sliders({1.0f, 0.0f, 0.0f}, 3);
    const Picture s = runKernel(MP_calcPixelColorExchange, picture, 11, 6, swap);
    for (size_t i = 0; i < picture.size(); i += 3) {
        ASSERT_EQ(s[i], picture[i + 1]);
        ASSERT_EQ(s[i + 1], picture[i]);
        ASSERT_EQ(s[i + 2], picture[i + 2]);
    }
    // Balance and gamma at the defaults: every exponent 1, values stay (or
    // drop one step).
    for (KernelDriver k : {MP_calcPixelColorBalance, MP_calcPixelGammaColor}) {
        MP_Params neutral = sliders({0.5f, 0.5f, 0.5f}, 3);
        const Picture out = runKernel(k, picture, 11, 6, neutral);
        for (size_t i = 0; i < picture.size(); ++i)
            ASSERT_TRUE(out[i] == picture[i] || out[i] + 1 == picture[i]) << i;
    }
    // Channel gamma "Gamma Rotanteil" 1: exponent 0.005; balance corrects the
    // other two by half the red's distance from 1.
    MP_Params gamma = sliders({1.0f, 0.5f, 0.5f}, 3);
    const Picture g = runKernel(MP_calcPixelGammaColor, pixel(1000, 1000, 1000), 1, 1, gamma);
    EXPECT_NEAR(g[0], std::pow(1000.0 / 65535.0, 0.005) * 65535.0, 2.0);
    EXPECT_LE(std::abs(g[1] - 1000), 1);
    MP_Params balance = sliders({1.0f, 0.5f, 0.5f}, 3);
    const Picture b = runKernel(MP_calcPixelColorBalance, pixel(1000, 1000, 1000), 1, 1, balance);
    const double corrected = 1.0 - 0.5 * 0.995; // green and blue
    EXPECT_NEAR(b[1], std::pow(1000.0 / 65535.0, corrected) * 65535.0, 2.0);
}

TEST_F(MixingKernels, RedEyeAndBleachBypass)
{
    struct Row
    {
        float correction;
        Picture in, out;
    };
    // Threshold (1 - "Korrektur") x 5; above it red moves to the mean h of
    // green and blue by w = min(1, 0.75 (u - T)) with u = red / h. Greys
    // never change (they move towards their own value).
    const Row rows[] = {
        {1.0f, pixel(60000, 10000, 20000), pixel(15000, 10000, 20000)},
        {1.0f, pixel(30000, 30000, 30000), pixel(30000, 30000, 30000)},
        {0.5f, pixel(40000, 10000, 10000), pixel(10000, 10000, 10000)},
        {0.5f, pixel(28000, 10000, 10000), pixel(23950, 10000, 10000)}, // w = 0.225
        {0.5f, pixel(20000, 10000, 10000), pixel(20000, 10000, 10000)}, // u = 2 < 2.5
    };
    for (const Row& r : rows) {
        MP_Params rec = sliders({r.correction}, 1);
        EXPECT_LE(maxDifference(runKernel(MP_calcPixelRedEyes, r.in, 1, 1, rec), r.out), 1) << r.in[0];
    }
    // Bleach bypass with "Entfärbung" 1 under a full mask: every pixel grey.
    MP_Params grey = sliders({0.25f, 1.0f}, 3);
    setCurve(grey, 2, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    const Picture out = runKernel(MP_calcPixelBleachBypass, testPicture(9, 5, 3), 9, 5, grey);
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_LE(std::abs(out[i] - out[i + 1]), 1) << i;
        ASSERT_LE(std::abs(out[i] - out[i + 2]), 1) << i;
    }
    // A mask of 0 leaves the picture.
    MP_Params off = sliders({0.8f, 0.5f}, 3);
    setCurve(off, 2, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    const Picture src = testPicture(9, 5, 3);
    EXPECT_LE(maxDifference(runKernel(MP_calcPixelBleachBypass, src, 9, 5, off), src), 1);
}
