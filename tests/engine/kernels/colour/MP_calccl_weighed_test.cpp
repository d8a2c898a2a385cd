// Gradation curve, weighed black and white points and dynamic brightness on
// pictures whose results follow from the curve points and the value
// distribution.
#include "MP_alloc.h"
#include "MP_calccl_gradation.h"
#include "MP_calccl_weighed.h"
#include "MP_dispatch.h"
#include "tm_test_support.h"

#include <algorithm>

namespace {

class ToneKernels : public KernelTest
{
protected:
    void TearDown() override
    {
        MP_SetAllocationFailureAfter(-1);
        MP_UI_SetIsCalculatingCancelRequest(0);
        KernelTest::TearDown();
    }
};

MP_Params curveRecord(float y1, float y2, float y3, float y4, float opacity = 100.0f)
{
    MP_Params p = baseRecord(1);
    setCurve(p, 0, 0.0f, y1, y2, y3, y4, 1.0f);
    p.p[1][1] = opacity;
    return p;
}

MP_Params dynamicRecord(float intensity, float compression, float opacity = 100.0f)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = intensity;
    p.p[1][0] = compression;
    p.p[2][1] = opacity;
    return p;
}

MP_Params weighedRecord(float spread, float opacity = 100.0f)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = spread;
    p.p[1][1] = opacity;
    return p;
}

// A grey ramp over every 16-bit value step 7, one pixel each.
Picture greyRamp(int n)
{
    Picture p(static_cast<size_t>(n) * 3);
    for (int i = 0; i < n; ++i)
        p[i * 3] = p[i * 3 + 1] = p[i * 3 + 2] = static_cast<unsigned short>(std::min(65535, i * 7));
    return p;
}

} // namespace

TEST_F(ToneKernels, IdentityCurveKeepsMidTonesAndLiftsTheEnds)
{
    const Picture src = greyRamp(9363); // 0 .. 65534
    MP_Params rec = curveRecord(0.2f, 0.4f, 0.6f, 0.8f);
    const Picture out = runKernel(MP_calcPixelGradationLagrange, src, 9363, 1, rec);
    EXPECT_EQ(out[0], 0) << "black stays black";
    // Mid-grey: the curve goes through 0.5.
    const size_t mid = 4681 * 3; // 32767
    EXPECT_NEAR(out[mid], src[mid], 3);
    // Full scale ends near 0.9906, the deepest shadows are lifted.
    EXPECT_NEAR(out.back() / 65535.0, 0.9906, 0.002);
    EXPECT_GT(out[3], src[3] * 10);
    // Channel ratios stay: a coloured pixel keeps its hue.
    const Picture colour = uniformPicture(2, 2, 30000, 15000, 7500);
    MP_Params bright = curveRecord(0.36f, 0.61f, 0.79f, 0.94f);
    const Picture c = runKernel(MP_calcPixelGradationLagrange, colour, 2, 2, bright);
    EXPECT_GT(c[0], 30000);
    EXPECT_NEAR(c[0] / static_cast<double>(c[1]), 2.0, 0.001);
    EXPECT_NEAR(c[1] / static_cast<double>(c[2]), 2.0, 0.001);
}

TEST_F(ToneKernels, WeighedPointsStretchAFlatPictureToFullScale)
{
    // One grey value g: black point (g - 1)/65535, white point g/65535.
    const Picture flat = uniformPicture(8, 6, 20000, 20000, 20000);
    MP_Params rec = weighedRecord(0.0f);
    EXPECT_EQ(runKernel(MP_calcPixelWeighedBW, flat, 8, 6, rec), Picture(flat.size(), 65535));
    EXPECT_FLOAT_EQ(rec.lummin, 19999.0f / 65535.0f);
    EXPECT_FLOAT_EQ(rec.lummax, 20000.0f / 65535.0f);
    // All black stays black.
    const Picture black = uniformPicture(8, 6, 0, 0, 0);
    MP_Params b = weighedRecord(0.0f);
    EXPECT_EQ(runKernel(MP_calcPixelWeighedBW, black, 8, 6, b), black);
    // Blend mode 0 at 50 %: the integer mean of source and stretched.
    const Picture src = testPicture(30, 20, 3);
    MP_Params full = weighedRecord(0.6f);
    const Picture stretched = runKernel(MP_calcPixelWeighedBW, src, 30, 20, full);
    EXPECT_GT(maxDifference(stretched, src), 1000);
    MP_Params half = weighedRecord(0.6f, 50.0f);
    const Picture mixed = runKernel(MP_calcPixelWeighedBW, src, 30, 20, half);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(mixed[i], (src[i] + stretched[i]) >> 1) << i;
}

TEST_F(ToneKernels, DynamicBrightnessCurveAndStretch)
{
    // A flat picture: whatever the curve, the point step makes it white.
    const Picture flat = uniformPicture(6, 5, 12000, 12000, 12000);
    for (float i : {0.0f, 0.5f, 1.0f}) {
        MP_Params rec = dynamicRecord(i, 0.0f);
        EXPECT_EQ(runKernel(MP_calcPixelDynamicLuminance, flat, 6, 5, rec), Picture(flat.size(), 65535)) << i;
    }
    // On a ramp: the result equals the curve step with the curve the
    // controls define, stretched by the weighed points.
    const int n = 9363;
    const Picture ramp = greyRamp(n);
    struct Case
    {
        float intensity, compression, y1, y2, y3, y4;
    };
    const Case cases[] = {
        {0.5f, 0.7f, 0.2f, 0.4f, 0.6f, 0.8f},   // k = 0: points on y = x
        {1.0f, 0.0f, 0.36f, 0.61f, 0.79f, 0.94f},
        {0.0f, 0.0f, 0.05f, 0.16f, 0.34f, 0.61f},
        {1.0f, 1.0f, 0.52f, 0.69f, 0.71f, 0.78f}, // flatter mid-tones
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.intensity << "/" << c.compression);
        MP_Params curve = curveRecord(c.y1, c.y2, c.y3, c.y4);
        Picture expected = runKernel(MP_calcPixelGradationLagrange, ramp, n, 1, curve);
        MP_Params points = weighedRecord(0.0f);
        ASSERT_EQ(MP_calcPixelWeighedBW(n, 1, expected.data(), expected.data(), 6, 6, &points), MP_SUCCESS);
        MP_Params rec = dynamicRecord(c.intensity, c.compression);
        const Picture out = runKernel(MP_calcPixelDynamicLuminance, ramp, n, 1, rec);
        // The listed points are rounded; the kernel's differ in the last bits.
        EXPECT_LE(maxDifference(out, expected), 2);
        EXPECT_GE(out.back(), 65534) << "stretched to full range";
    }
    // The double variant: the same curve twice, then the points.
    {
        MP_Params curve = curveRecord(0.36f, 0.61f, 0.79f, 0.94f);
        Picture expected = runKernel(MP_calcPixelGradationLagrange, ramp, n, 1, curve);
        MP_Params again = curveRecord(0.36f, 0.61f, 0.79f, 0.94f);
        ASSERT_EQ(MP_calcPixelGradationLagrange(n, 1, expected.data(), expected.data(), 6, 6, &again), MP_SUCCESS);
        MP_Params points = weighedRecord(0.0f);
        ASSERT_EQ(MP_calcPixelWeighedBW(n, 1, expected.data(), expected.data(), 6, 6, &points), MP_SUCCESS);
        MP_Params rec = dynamicRecord(1.0f, 0.0f);
        EXPECT_LE(maxDifference(runKernel(MP_calcPixelDoubleDynamicLuminance, ramp, n, 1, rec), expected), 2);
    }
    // Brighter at 1 than at 0 in the mid-tones.
    MP_Params up = dynamicRecord(1.0f, 0.0f), down = dynamicRecord(0.0f, 0.0f);
    const size_t mid = 4681 * 3;
    EXPECT_GT(runKernel(MP_calcPixelDynamicLuminance, ramp, n, 1, up)[mid],
              runKernel(MP_calcPixelDynamicLuminance, ramp, n, 1, down)[mid] + 10000);
}

// One result for 1 and 8 threads, in place and out of place, with and
// without a layer.
TEST_F(ToneKernels, ThreadCountAndInPlaceDoNotMatter)
{
    const int w = 23, h = 301;
    const Picture src = testPicture(w, h, 41);
    struct Kernel
    {
        const char* name;
        KernelDriver driver;
        MP_Params (*record)(float opacity, float mode);
    };
    const Kernel kernels[] = {
        {"gradation", MP_calcPixelGradationLagrange,
         [](float o, float m) { MP_Params p = curveRecord(0.3f, 0.5f, 0.7f, 0.85f, o); p.p[1][0] = m; return p; }},
        {"weighed", MP_calcPixelWeighedBW,
         [](float o, float m) { MP_Params p = weighedRecord(0.4f, o); p.p[1][0] = m; return p; }},
        {"dynamic", MP_calcPixelDynamicLuminance,
         [](float o, float m) { MP_Params p = dynamicRecord(0.8f, 0.3f, o); p.p[2][0] = m; return p; }},
        {"double dynamic", MP_calcPixelDoubleDynamicLuminance,
         [](float o, float m) { MP_Params p = dynamicRecord(0.3f, 0.3f, o); p.p[2][0] = m; return p; }},
    };
    for (const Kernel& k : kernels)
        for (float opacity : {100.0f, 60.0f})
            for (float mode : {0.0f, 3.0f}) {
                SCOPED_TRACE(testing::Message() << k.name << ", opacity " << opacity << ", mode " << mode);
                MP_UI_SetIdealThreadCount(1);
                MP_Params one = k.record(opacity, mode);
                const Picture single = runKernel(k.driver, src, w, h, one);
                EXPECT_GT(maxDifference(single, src), 500);
                MP_UI_SetIdealThreadCount(8);
                MP_Params eight = k.record(opacity, mode);
                EXPECT_EQ(runKernel(k.driver, src, w, h, eight), single);
                Picture inPlace = src;
                MP_Params same = k.record(opacity, mode);
                ASSERT_EQ(k.driver(w, h, inPlace.data(), inPlace.data(), 6, 6, &same), MP_SUCCESS);
                EXPECT_EQ(inPlace, single);
            }
}

// A pending cancel and a failed allocation leave the destination untouched.
TEST_F(ToneKernels, CancelAndAllocationFailureWriteNothing)
{
    const int w = 20, h = 15;
    const Picture src = testPicture(w, h, 8);
    const Picture untouched(src.size(), 4321);
    const KernelDriver drivers[] = {MP_calcPixelGradationLagrange, MP_calcPixelWeighedBW,
                                    MP_calcPixelDynamicLuminance, MP_calcPixelDoubleDynamicLuminance};
    for (KernelDriver d : drivers) {
        int result = 0;
        MP_UI_SetIsCalculatingCancelRequest(1);
        MP_Params rec = dynamicRecord(0.8f, 0.0f);
        EXPECT_EQ(runKernel(d, src, w, h, rec, &result), untouched);
        EXPECT_EQ(result, MP_CANCELLED);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    for (KernelDriver d : {MP_calcPixelWeighedBW, MP_calcPixelDynamicLuminance, MP_calcPixelDoubleDynamicLuminance})
        for (int successes : {0, 1, 2}) {
            MP_SetAllocationFailureAfter(successes);
            int result = 0;
            MP_Params rec = dynamicRecord(0.8f, 0.0f, 50.0f);
            const Picture out = runKernel(d, src, w, h, rec, &result);
            MP_SetAllocationFailureAfter(-1);
            if (result == MP_SUCCESS)
                continue; // every allocation of this run was had
            EXPECT_EQ(result, MP_OUTOFMEMORY) << successes;
            EXPECT_EQ(out, untouched) << successes;
        }
    // The dispatcher now runs the dynamic brightness.
    EXPECT_NE(MP_UI_getKernelDriver("MP_calcPixelDynamicLuminance"), nullptr);
}
