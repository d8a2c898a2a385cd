// Black and white points and brightness-contrast-gamma on pictures whose
// results are known in closed form.
#include "MP_calccl_basictools.h"
#include "MP_calccl_points.h"
#include "tm_test_support.h"

#include <algorithm>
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

TEST_F(PointKernels, HalfManualAndChannelPoints)
{
    const Picture src = greys({0, 16383, 30000, 49151, 65535});
    const int w = 5;
    // The half point: the mean of the stretched and the own value, rounded
    // down; a value stretched to 65,535 gives (65535 + v) / 2.
    MP_Params half = pointRecord(0.25f, 0.75f);
    const Picture stretched = runKernel(MP_calcPixelbwpoint, src, w, 1, half);
    const Picture h = runKernel(MP_calcPixelhalfbwpoint, src, w, 1, half);
    for (size_t i = 0; i < src.size(); ++i)
        EXPECT_EQ(h[i], (stretched[i] + src[i]) >> 1) << i;
    EXPECT_EQ(h[12], 65535);

    auto manual = [](float black, float white) {
        MP_Params p = baseRecord(1);
        p.p[0][0] = black;
        p.p[1][0] = white;
        p.p[2][1] = 100.0f;
        return p;
    };
    struct Row
    {
        float black, white, lummin, lummax;
    };
    // The record keeps the points the sliders give; "Schwarzpunkt" 1 and
    // "Weißpunkt" 0 make a hard threshold at one half.
    for (const Row& r : {Row{0.0f, 1.0f, 0.0f, 1.0f}, Row{0.5f, 0.5f, 0.2495f, 0.7505f},
                         Row{1.0f, 0.0f, 0.499f, 0.501f}}) {
        MP_Params rec = manual(r.black, r.white);
        const Picture out = runKernel(MP_calcPixelmanualbwpoint, src, w, 1, rec);
        EXPECT_FLOAT_EQ(rec.lummin, r.lummin);
        EXPECT_FLOAT_EQ(rec.lummax, r.lummax);
        MP_Params same = pointRecord(r.lummin, r.lummax);
        EXPECT_EQ(out, runKernel(MP_calcPixelbwpoint, src, w, 1, same));
    }
    MP_Params threshold = manual(1.0f, 0.0f);
    EXPECT_EQ(runKernel(MP_calcPixelmanualbwpoint, greys({32700, 32900}), 2, 1, threshold),
              greys({0, 65535}));

    // The RGB point: each channel through its own pair; the record keeps
    // blue's points.
    MP_Params rgb = baseRecord(1);
    const float sliders[6] = {0.2f, 1.0f, 0.0f, 0.5f, 0.4f, 0.8f};
    for (int b = 0; b < 6; ++b)
        rgb.p[b][0] = sliders[b];
    rgb.p[6][1] = 100.0f;
    const Picture colour = uniformPicture(1, 1, 20000, 50000, 40000);
    const Picture c = runKernel(MP_calcPixelManualRGBpoint, colour, 1, 1, rgb);
    EXPECT_FLOAT_EQ(rgb.lummin, 0.499f * 0.4f);
    EXPECT_FLOAT_EQ(rgb.lummax, 0.501f + 0.499f * 0.8f);
    const double lo[3] = {0.0998, 0.0, 0.1996}, hi[3] = {1.0, 0.7505, 0.9002};
    for (int k = 0; k < 3; ++k) {
        const double v = std::min(1.0, std::max(0.0, (colour[k] / 65535.0 - lo[k]) / (hi[k] - lo[k])));
        EXPECT_NEAR(c[k], v * 65535.0, 2.0) << k;
    }
}

TEST_F(PointKernels, PercentilesAndWhiteBalance)
{
    auto percent = [](float s, float m, float l) {
        MP_Params p = baseRecord(1);
        p.lumr = 0.299f;
        p.lumg = 0.587f;
        p.lumb = 0.114f;
        p.p[0][0] = s;
        p.p[1][0] = m;
        p.p[2][0] = l;
        p.p[3][1] = 100.0f;
        return p;
    };
    // One grey value: all three points at its bin, every pixel takes the arc
    // above the light point with I = 1: v becomes D / (D + 0.001).
    struct Row
    {
        unsigned short in, out;
    };
    for (const Row& r : {Row{32768, 65404}, Row{100, 39589}}) {
        MP_Params rec = percent(0.0f, 0.5f, 1.0f);
        EXPECT_EQ(runKernel(MP_calcPixelpercentbwpoint, uniformPicture(4, 3, r.in, r.in, r.in), 4, 3, rec)[0], r.out)
            << r.in;
    }
    // A ramp at the defaults: the darkest pixel goes to 0 (the shadow point
    // is bin 0), the median to about one half, channel ratios stay.
    Picture ramp;
    for (int i = 0; i < 101; ++i)
        ramp.insert(ramp.end(), {static_cast<unsigned short>(i * 600), static_cast<unsigned short>(i * 300),
                                 static_cast<unsigned short>(i * 150)});
    MP_Params rec = percent(0.0f, 0.5f, 1.0f);
    const Picture out = runKernel(MP_calcPixelpercentbwpoint, ramp, 101, 1, rec);
    EXPECT_EQ(out[0], 0);
    const size_t mid = 50 * 3;
    const double D = (0.299 * ramp[mid] + 0.587 * ramp[mid + 1] + 0.114 * ramp[mid + 2]) / 65535.0;
    EXPECT_NEAR((0.299 * out[mid] + 0.587 * out[mid + 1] + 0.114 * out[mid + 2]) / 65535.0 / D * (D + 0.001), 0.5,
                0.02);
    EXPECT_NEAR(static_cast<double>(out[mid]) / out[mid + 1], 2.0, 0.001);

    // White balance: a grey pick leaves the full task's gains at 1; the
    // reduced task's mean (0.33333) lowers full scale by one or two steps.
    auto white = [](float r, float g, float b, float opacity) {
        MP_Params p = baseRecord(1);
        p.p[0][2] = r;
        p.p[0][3] = g;
        p.p[0][4] = b;
        p.p[1][1] = opacity;
        return p;
    };
    const Picture bright = uniformPicture(2, 2, 65535, 30000, 10000);
    MP_Params reduced = white(1.0f, 1.0f, 1.0f, 100.0f);
    const Picture r = runKernel(MP_calcPixelWhitebalance, bright, 2, 2, reduced);
    EXPECT_GE(r[0], 65533);
    EXPECT_LT(r[0], 65535);
    // A reddish pick lowers red and raises blue: gains (A - c)^2.
    MP_Params warm = white(0.9f, 0.6f, 0.3f, 100.0f);
    const Picture mid2 = uniformPicture(1, 1, 30000, 30000, 30000);
    const Picture wb = runKernel(MP_calcPixelWhitebalance, mid2, 1, 1, warm);
    const double A = (0.9 + 0.6 + 0.3) * 0.33333 + 1.0;
    EXPECT_NEAR(wb[0], 30000.0 * (A - 0.9) * (A - 0.9), 2.0);
    EXPECT_NEAR(wb[2], 30000.0 * (A - 0.3) * (A - 0.3), 2.0);
}
