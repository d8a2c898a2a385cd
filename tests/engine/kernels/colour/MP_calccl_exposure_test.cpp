// Exposure value, re-exposure, synthetic exposure and colour-space conversion
// on pictures whose results follow from the curves.
#include "MP_calccl_exposure.h"
#include "tm_test_support.h"

#include <cmath>

namespace {

class ExposureKernels : public KernelTest
{
};

// Every 16-bit value once, as a grey.
Picture allValues()
{
    Picture p(65536 * 3);
    for (int i = 0; i < 65536; ++i)
        p[i * 3] = p[i * 3 + 1] = p[i * 3 + 2] = static_cast<unsigned short>(i);
    return p;
}

MP_Params exposure(float ev, float adjust)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = ev;
    p.p[1][0] = adjust;
    p.p[2][1] = 100.0f;
    return p;
}

MP_Params values(float a, float b = 0.0f)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = a;
    p.p[1][0] = b;
    return p;
}

} // namespace

TEST_F(ExposureKernels, ExposureValueCurves)
{
    const Picture all = allValues();
    // Both sliders at 0.5: the identity up to truncation.
    MP_Params neutral = exposure(0.5f, 0.5f);
    const Picture same = runKernel(MP_calcPixelExposureValue, all, 256, 256, neutral);
    for (size_t i = 0; i < all.size(); ++i)
        ASSERT_TRUE(same[i] == all[i] || same[i] + 1 == all[i]) << i;

    struct Row
    {
        float ev;
        unsigned short in;
        double expected; // 16-bit
    };
    // Brightening at "Belichtung" 1.0: x = 1 / 1.1, gain 1 + 5.5 x, exponent
    // 1 / (1 + 0.5 x^2); bright values go past 1 and are stored as 65,535.
    const double x = 1.0 / 1.1;
    const double g = 1.0 + 5.5 * x, e = 1.0 / (1.0 + 0.5 * x * x);
    const Row rows[] = {
        {1.0f, 1000, std::pow(1000.0 / 65535.0 * g, e) * 65535.0},
        {1.0f, 5000, std::pow(5000.0 / 65535.0 * g, e) * 65535.0},
        {1.0f, 30000, 65535.0},
        {1.0f, 0, 0.0},
    };
    for (const Row& r : rows) {
        const Picture in = uniformPicture(2, 2, r.in, r.in, r.in);
        MP_Params rec = exposure(r.ev, 0.5f);
        EXPECT_NEAR(runKernel(MP_calcPixelExposureValue, in, 2, 2, rec)[0], r.expected, 2.0) << r.in;
    }
    // Darkening a one-colour picture: the range is empty, hi = lo + 0.001,
    // and the stretch keeps (1 - k) s with k = 0.1 |x|.
    const Picture flat = uniformPicture(3, 3, 40000, 40000, 40000);
    MP_Params dark = exposure(0.0f, 0.5f);
    const double xd = 1.0 / 1.1;
    const double s = std::pow(40000.0 / 65535.0 / (1.0 + 3.75 * xd), 1.0 / (1.0 - 0.5 * xd * xd));
    EXPECT_NEAR(runKernel(MP_calcPixelExposureValue, flat, 3, 3, dark)[0], (1.0 - 0.1 * xd) * s * 65535.0, 2.0);
}

TEST_F(ExposureKernels, ReExposureAndSyntheticExposure)
{
    const Picture all = allValues();
    // Equal exposure values: q is exactly 1, and 512 of the 65,536 values
    // come out one step lower.
    MP_Params same = values(0.5f, 0.5f);
    const Picture out = runKernel(MP_calcPixelReExposePicture, all, 256, 256, same);
    int lower = 0;
    for (size_t i = 0; i < all.size(); i += 3) {
        ASSERT_LE(all[i] - out[i], 1) << i;
        lower += out[i] != all[i];
    }
    EXPECT_EQ(lower, 512);
    // A larger new value brightens; black and white stay.
    MP_Params brighter = values(0.5f, 0.8f);
    const Picture b = runKernel(MP_calcPixelReExposePicture, all, 256, 256, brighter);
    const double q = std::pow(0.7, 1.3) / std::pow(1.0, 1.3);
    EXPECT_NEAR(b[32768 * 3], std::pow(32768.0 / 65535.0, q) * 65535.0, 1.0);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b.back(), 65535);

    struct Row
    {
        float value;
        unsigned short in;
        double expected;
    };
    const Row rows[] = {
        {0.5f, 30000, 30000.0}, // unchanged up to truncation
        {0.0f, 65535, (1.0 - 0.125) * 65535.0}, // darkening a white pixel: factor 1, offset -0.125
        {0.25f, 65535, (1.0 - 0.0625) * 65535.0},
        {1.0f, 60000, 65535.0}, // brightening past full scale
    };
    for (const Row& r : rows) {
        const Picture in = uniformPicture(2, 2, r.in, r.in, r.in);
        MP_Params rec = values(r.value);
        EXPECT_NEAR(runKernel(MP_calcPixelSyntheticExposePicture, in, 2, 2, rec)[0], r.expected, 1.0) << r.value;
    }
}

TEST_F(ExposureKernels, ColourSpaceConversionInFixedPoint)
{
    const Picture src = testPicture(16, 9, 3);
    MP_Params identity = baseRecord(1);
    for (int k = 0; k < 3; ++k) {
        identity.p[3][4 * k] = 1.0f;
        identity.p[4][4 * k] = 1.0f;
    }
    EXPECT_EQ(runKernel(MP_calcPixelColorSpaceConversion, src, 16, 9, identity), src);
    // Channel swap and clipping: red takes blue, green doubled, blue negative.
    MP_Params swap = identity;
    swap.p[3][0] = 0.0f;
    swap.p[3][2] = 1.0f;
    swap.p[4][4] = 2.0f;
    swap.p[4][8] = -1.0f;
    const Picture px = uniformPicture(1, 1, 1000, 40000, 3000);
    const Picture out = runKernel(MP_calcPixelColorSpaceConversion, px, 1, 1, swap);
    EXPECT_EQ(out, (Picture{3000, 65535, 0}));
}
