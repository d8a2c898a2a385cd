#include "MP_calccl_lightshadow.h"
#include "tm_test_support.h"

#include <cmath>

namespace {

MP_Params lightShadowRecord(float hc, float sc, float lights, float shadows)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = hc;
    p.p[1][0] = sc;
    p.p[2][0] = lights;
    p.p[3][0] = shadows;
    p.p[4][1] = 100.0f;
    return p;
}

Picture run(const Picture& src, int w, int h, MP_Params rec, int* result = nullptr)
{
    return runKernel(MP_calcPixelLightShadow, src, w, h, rec, result);
}

// The curves of one grey pixel on 0..1 with exponents a and b.
float curves(float x, float L, float a, float b)
{
    const float w = L * L, M = (1.0f - L) / 2.0f;
    const float t1 = std::pow(static_cast<float>(static_cast<int>(x * 65535.0f)) * MP_INV65535, a * a);
    const float x1 = x * (1.0f - w) + w * t1;
    const float t2 = std::pow(0.001f + 0.999f * static_cast<float>(static_cast<int>(x1 * 65535.0f)) * MP_INV65535, b);
    return x1 * (1.0f - M) + M * t2;
}

class LightShadow : public KernelTest
{
};

} // namespace

// Closed forms on grey pixels: the defaults lift each channel by about
// M x 0.001; a highlight clip of 0.5 first scales bright pixels to luminance
// 0.5; a shadow clip of 0.5 turns dark pixels into M x 0.001^b.
TEST_F(LightShadow, GreyPixelsFollowTheCurves)
{
    struct Case
    {
        float hc, sc, lights, shadows;
        int value;
    };
    const Case cases[] = {{1, 0, 0.5f, 0.5f, 20000}, {1, 0, 0.5f, 0.5f, 60000}, {0, 0, 0.5f, 0.5f, 60000},
                          {1, 1, 0.5f, 0.5f, 10000}, {1, 0, 1.0f, 0.2f, 40000}, {1, 0, 0.0f, 1.0f, 5000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hc << " " << c.sc << " " << c.lights << " " << c.shadows << " "
                                        << c.value);
        const Picture src = uniformPicture(3, 2, c.value, c.value, c.value);
        float x = c.value * MP_INV65535;
        const float L = x * (0.3333f + 0.3334f + 0.3333f);
        const float hc = 0.5f + 0.5f * c.hc, sc = 0.5f * c.sc;
        if (L > hc)
            x *= hc / L;
        if (L < sc)
            x = 0.0f;
        const float a = (1.0f - c.lights) * 1.9f + 0.05f, b = (1.0f - c.shadows) * 1.9f + 0.05f;
        const float expected = curves(x, L, a, b);
        for (float opacity : {100.0f, 99.9999f}) { // reduced and full path
            MP_Params rec = lightShadowRecord(c.hc, c.sc, c.lights, c.shadows);
            rec.p[4][1] = opacity;
            EXPECT_NEAR(run(src, 3, 2, rec)[0], 65535.0f * expected, 1.5f);
        }
    }
}

// Thread count and in place do not change the result; the iteration variant
// leaves out the clipping.
TEST_F(LightShadow, ThreadsInPlaceAndIterationVariant)
{
    const int w = 21, h = 200;
    const Picture src = testPicture(w, h, 17);
    const MP_Params rec = lightShadowRecord(0.0f, 0.6f, 0.8f, 0.3f);
    MP_UI_SetIdealThreadCount(1);
    const Picture one = run(src, w, h, rec);
    MP_UI_SetIdealThreadCount(8);
    const Picture eight = run(src, w, h, rec);
    EXPECT_EQ(one, eight);
    Picture inPlace = src;
    MP_Params copy = rec;
    ASSERT_EQ(MP_calcPixelLightShadow(w, h, inPlace.data(), inPlace.data(), 6, 6, &copy), MP_SUCCESS);
    EXPECT_EQ(inPlace, eight);

    std::vector<unsigned short> layer(w * h), map(w * h * 3);
    Picture iter = src;
    copy = rec;
    ASSERT_EQ(MP_ITER_calcPixelLightShadow(w, h, iter.data(), iter.data(), 6, 6, &copy, layer.data(), map.data()),
              MP_SUCCESS);
    EXPECT_EQ(iter, run(src, w, h, lightShadowRecord(1.0f, 0.0f, 0.8f, 0.3f)));
    copy = rec;
    Picture untouched = src;
    EXPECT_EQ(MP_ITER_calcPixelLightShadow(w, h, untouched.data(), untouched.data(), 6, 6, &copy, layer.data(),
                                           nullptr),
              MP_ZEROPOINTER);
    EXPECT_EQ(untouched, src);
}

// The adaptive luminance mode needs a colour map: without memory for it the
// run reports MP_OUTOFMEMORY instead of success; a cancel reports
// MP_CANCELLED. The destination stays as it was.
TEST_F(LightShadow, FailuresAreReported)
{
    const Picture src = testPicture(8, 6, 1);
    const Picture untouched(src.size(), 4321);
    MP_UI_SetAdaptiveLumPerPixelMode(0x100);
    MP_SetAllocationFailureAfter(0);
    int result = 0;
    EXPECT_EQ(run(src, 8, 6, lightShadowRecord(1, 0, 0.7f, 0.5f), &result), untouched);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    MP_SetAllocationFailureAfter(-1);
    EXPECT_NE(run(src, 8, 6, lightShadowRecord(1, 0, 0.7f, 0.5f)), untouched);
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(run(src, 8, 6, lightShadowRecord(1, 0, 0.7f, 0.5f), &result), untouched);
    EXPECT_EQ(result, MP_CANCELLED);
}
