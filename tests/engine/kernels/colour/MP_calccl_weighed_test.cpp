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

TEST_F(ToneKernels, HalfPointsChannelPointsAndTransforms)
{
    // The half weighed point of a flat grey: the mean of 65,535 and g.
    const Picture flat = uniformPicture(5, 4, 20000, 20000, 20000);
    MP_Params half = weighedRecord(0.0f);
    EXPECT_EQ(runKernel(MP_calcPixelHalfWeighedBW, flat, 5, 4, half), Picture(flat.size(), (65535 + 20000) >> 1));
    EXPECT_FLOAT_EQ(half.lummin, 19999.0f / 65535.0f);

    // Weighed channels: a channel with more zeros than its share keeps its
    // values; the others lose their darkest share to 0, full scale stays.
    Picture src;
    for (int i = 0; i < 100; ++i)
        src.insert(src.end(), {static_cast<unsigned short>(i < 60 ? 0 : 30000 + i * 300),
                               static_cast<unsigned short>(1000 + i * 600), static_cast<unsigned short>(65535)});
    MP_Params rgb = baseRecord(1);
    rgb.p[0][0] = rgb.p[1][0] = rgb.p[2][0] = 0.5f; // t = 0.0885
    rgb.p[3][1] = 100.0f;
    const Picture w = runKernel(MP_calcPixelWeighedRGB, src, 100, 1, rgb);
    for (size_t i = 0; i < src.size(); i += 3) {
        EXPECT_EQ(w[i], src[i]) << i;
        EXPECT_EQ(w[i + 2], 65535);
    }
    // Green: 8 of the 100 values lie at or below the share 0.0885.
    EXPECT_EQ(w[1], 0);
    EXPECT_EQ(w[7 * 3 + 1], 0);
    EXPECT_GT(w[8 * 3 + 1], 0);

    // The RGB transform at its defaults: v or v - 1.
    MP_Params transform = baseRecord(1);
    for (int c = 0; c < 3; ++c) {
        transform.p[3 * c + 1][0] = 0.5f;
        transform.p[3 * c + 2][0] = 1.0f;
    }
    transform.p[9][1] = 100.0f;
    const Picture pic = testPicture(20, 9, 4);
    const Picture t = runKernel(MP_calcPixelRGBTransform, pic, 20, 9, transform);
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_TRUE(t[i] == pic[i] || t[i] + 1 == pic[i]) << i;
    // A white point below the black point: a steep ramp that ends at w'.
    MP_Params steep = transform;
    steep.p[0][0] = 0.8f;
    steep.p[2][0] = 0.4f;
    const double white = 0.001 + 0.999 * 0.4, black = 0.975 * (white - 0.001);
    const Picture ramp = runKernel(MP_calcPixelRGBTransform, uniformPicture(1, 1, 26000, 0, 0), 1, 1, steep);
    EXPECT_NEAR(ramp[0], std::min(1.0, (26000 / 65535.0 - black) / (white - black)) * 65535.0, 2.0);

    // The automatic transform moves each channel's median towards the target.
    MP_Params automatic = baseRecord(1);
    automatic.p[0][0] = 0.5f;
    automatic.p[1][0] = 0.0f; // 5 iterations
    automatic.p[2][1] = 100.0f;
    const Picture dark = testPicture(40, 30, 6);
    Picture darker = dark;
    for (unsigned short& v : darker)
        v = static_cast<unsigned short>(v / 4);
    const Picture a = runKernel(MP_calcPixelAutoRGBTransform, darker, 40, 30, automatic);
    auto median = [](const Picture& p, int c) {
        std::vector<unsigned short> v;
        for (size_t i = c; i < p.size(); i += 3)
            v.push_back(p[i]);
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return static_cast<int>(v[v.size() / 2]);
    };
    for (int c = 0; c < 3; ++c)
        EXPECT_LT(std::abs(median(a, c) - 32768), std::abs(median(darker, c) - 32768) / 2) << c;
}

TEST_F(ToneKernels, HistogramEqualisationCurve)
{
    auto equalise = [](float strength) {
        MP_Params p = baseRecord(1);
        p.lumr = 0.299f;
        p.lumg = 0.587f;
        p.lumb = 0.114f;
        p.p[0][0] = strength;
        p.p[1][1] = 100.0f;
        return p;
    };
    // All black, all white: no sample in the counted range; the identity
    // points, not a curve of no numbers.
    for (unsigned short v : {0, 65535}) {
        const Picture flat = uniformPicture(9, 9, v, v, v);
        MP_Params rec = equalise(1.0f);
        const Picture out = runKernel(MP_calcPixelHistogramEqualize, flat, 9, 9, rec);
        for (int k = 0; k < 12; k += 2)
            EXPECT_FLOAT_EQ(rec.p[0][k + 1], rec.p[0][k]) << k;
        MP_Params identity = equalise(0.0f);
        setCurve(identity, 0, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f);
        EXPECT_EQ(out, runKernel(MP_calcPixelGradationLagrange, flat, 9, 9, identity)) << v;
    }
    // A dark picture: the curve is left in block 0 and lifts the mid-tones
    // towards the cumulative distribution, 70 % of the way at strength 1.
    Picture dark;
    for (int i = 0; i < 81 * 81; ++i) {
        const unsigned short v = static_cast<unsigned short>((i * 7919) % 20000);
        dark.insert(dark.end(), {v, v, v});
    }
    MP_Params rec = equalise(1.0f);
    runKernel(MP_calcPixelHistogramEqualize, dark, 81, 81, rec);
    EXPECT_FLOAT_EQ(rec.p[0][4], 0.4f);
    EXPECT_NEAR(rec.p[0][5], 0.4f + 0.7f * (1.0f - 0.4f), 0.01f);
    EXPECT_NEAR(rec.p[0][3], 0.2f + 0.35f * (0.65f - 0.2f), 0.02f);
}

TEST_F(ToneKernels, DynamicBrightnessKeepsTheSourceOutsideItsGeometry)
{
    const int w = 40, h = 30;
    const Picture src = testPicture(w, h, 12);
    MP_Params rec = dynamicRecord(0.9f, 0.0f);
    setGeometryEllipse(rec.p[3], 0.2f, 0.2f, 0.5f, 0.5f);
    const Picture out = runKernel(MP_calcPixelDynamicLuminance, src, w, h, rec);
    MP_Params plain = dynamicRecord(0.9f, 0.0f);
    const Picture effect = runKernel(MP_calcPixelDynamicLuminance, src, w, h, plain);
    // The corners lie outside the ellipse, the centre inside.
    EXPECT_EQ(out[0], src[0]);
    const size_t centre = (static_cast<size_t>(h / 2) * w + w / 2) * 3;
    EXPECT_NEAR(out[centre], effect[centre], 2);
    EXPECT_GT(std::abs(out[centre] - src[centre]), 100);
}
