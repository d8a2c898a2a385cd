// Black and white points and brightness-contrast-gamma on pictures whose
// results are known in closed form.
#include "MP_calccl_basictools.h"
#include "MP_calccl_points.h"
#include "tm_test_support.h"

#include <cmath>

namespace {

class PointKernels : public KernelTest
{
};

MP_Params pointRecord(float black, float white, float opacityPercent = 100.0f)
{
    MP_Params p = baseRecord(1);
    p.lummin = black;
    p.lummax = white;
    p.p[0][0] = 0.0f;
    p.p[0][1] = opacityPercent;
    return p;
}

// One grey row of the given values.
Picture greys(std::initializer_list<unsigned short> values)
{
    Picture p;
    for (unsigned short v : values)
        p.insert(p.end(), {v, v, v});
    return p;
}

} // namespace

TEST_F(PointKernels, RangeIsStretchedOntoTheFullScale)
{
    const Picture src = greys({0, 16383, 16384, 32768, 49151, 49152, 65535});
    const int w = 7;
    // An empty range is the identity.
    MP_Params same = pointRecord(0.4f, 0.4f);
    EXPECT_EQ(runKernel(MP_calcPixelbwpoint, src, w, 1, same), src);
    // 0..1: every value stays or drops by one step, never rises.
    MP_Params whole = pointRecord(0.0f, 1.0f);
    const Picture out = runKernel(MP_calcPixelbwpoint, src, w, 1, whole);
    for (size_t i = 0; i < src.size(); ++i) {
        EXPECT_LE(out[i], src[i]);
        EXPECT_GE(out[i] + 1, src[i]);
    }
    // 0.25..0.75: at or below the black point 0, at or above the white point
    // full scale, mid-grey stays mid-grey.
    MP_Params quarter = pointRecord(0.25f, 0.75f);
    const Picture q = runKernel(MP_calcPixelautomaticbwpoint, src, w, 1, quarter);
    EXPECT_EQ(q[0], 0);
    EXPECT_EQ(q[3], 0);
    EXPECT_NEAR(q[9], 32768, 2);
    EXPECT_EQ(q[18], 65535);
    EXPECT_EQ(q[20], 65535);
    // The automatic kernel at mode 0 and 100 % is the plain look-up, in place too.
    EXPECT_EQ(runKernel(MP_calcPixelbwpoint, src, w, 1, quarter), q);
    Picture inPlace = src;
    ASSERT_EQ(MP_calcPixelautomaticbwpoint(w, 1, inPlace.data(), inPlace.data(), 6, 6, &quarter), MP_SUCCESS);
    EXPECT_EQ(inPlace, q);
}

TEST_F(PointKernels, AutomaticPointBlendsWithItsOpacity)
{
    const Picture src = testPicture(40, 30, 5);
    MP_Params full = pointRecord(0.2f, 0.8f);
    const Picture stretched = runKernel(MP_calcPixelautomaticbwpoint, src, 40, 30, full);
    MP_Params half = pointRecord(0.2f, 0.8f, 50.0f);
    const Picture blended = runKernel(MP_calcPixelautomaticbwpoint, src, 40, 30, half);
    for (size_t i = 0; i < src.size(); ++i)
        EXPECT_NEAR(blended[i], (src[i] + stretched[i]) / 2.0, 2.0) << i;
    // A pending cancel writes nothing.
    MP_UI_SetIsCalculatingCancelRequest(1);
    int result = 0;
    const Picture cancelled = runKernel(MP_calcPixelautomaticbwpoint, src, 40, 30, full, &result);
    EXPECT_EQ(result, MP_CANCELLED);
    EXPECT_EQ(cancelled, Picture(src.size(), 4321));
}

TEST_F(PointKernels, BrightnessContrastGammaInsideTheMask)
{
    const Picture src = greys({1000, 20000, 32768, 50000, 65535});
    const int w = 5;
    auto record = [](float brightness, float contrast, float gamma, float mask) {
        MP_Params p = baseRecord(1);
        p.p[0][0] = brightness;
        p.p[1][0] = contrast;
        p.p[2][0] = gamma;
        setCurve(p, 3, mask, mask, mask, mask, mask, mask);
        p.p[4][1] = 100.0f;
        return p;
    };
    // Defaults: unchanged up to truncation.
    MP_Params neutral = record(0.5f, 0.5f, 0.5f, 1.0f);
    const Picture same = runKernel(MP_calcPixelBasicTools, src, w, 1, neutral);
    EXPECT_LE(maxDifference(same, src), 2);
    // No contrast: every pixel inside a full mask becomes mid-grey.
    MP_Params flat = record(0.5f, 0.0f, 0.5f, 1.0f);
    for (unsigned short v : runKernel(MP_calcPixelBasicTools, src, w, 1, flat))
        EXPECT_NEAR(v, 32767, 2);
    // Full brightness lifts every channel to the top of the gamma table.
    MP_Params bright = record(1.0f, 0.5f, 0.5f, 1.0f);
    for (unsigned short v : runKernel(MP_calcPixelBasicTools, src, w, 1, bright))
        EXPECT_GE(v, 65534);
    // Gamma to the left: exponent 3.98 darkens mid-grey to 0.5^3.98.
    MP_Params dark = record(0.5f, 0.5f, 0.0f, 1.0f);
    const Picture d = runKernel(MP_calcPixelBasicTools, src, w, 1, dark);
    EXPECT_NEAR(d[6], std::pow(0.5, 1.995 * 1.995) * 65535.0, 4.0);
    // Outside the mask nothing happens.
    MP_Params masked = record(1.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_LE(maxDifference(runKernel(MP_calcPixelBasicTools, src, w, 1, masked), src), 1);
}
