// Tone calibration and white correction against the gradation steps they
// are made of, and the curve display on pictures of every small size.
#include "MP_calccl_calibrate.h"
#include "MP_calccl_gradation.h"
#include "tm_test_support.h"

namespace {

class CalibrateKernels : public KernelTest
{
};

MP_Params calibrate(float r, float g, float b, float lum, float display, float level = 0.5f)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = r;
    p.p[1][0] = g;
    p.p[2][0] = b;
    p.p[3][0] = lum;
    p.p[4][0] = 0.5f;
    p.p[5][0] = display;
    p.p[6][2] = p.p[6][3] = p.p[6][4] = level;
    p.p[7][1] = 100.0f;
    return p;
}

MP_Params correction(std::initializer_list<float> values)
{
    MP_Params p = baseRecord(1);
    int b = 0;
    for (float v : values)
        p.p[b++][0] = v;
    p.p[8][1] = 100.0f;
    return p;
}

} // namespace

TEST_F(CalibrateKernels, ToneCalibrationIsTwoCurveSteps)
{
    const Picture src = testPicture(24, 14, 2);
    // At the defaults every curve has its knots (at 0.54 a, 0.9 a,
    // a + 0.1 (1 - a), a + 0.46 (1 - a) for the level a = 0.5) on y = x:
    // the colour curves, then the luminance curve, both near-identities.
    MP_Params rec = calibrate(0.5f, 0.5f, 0.5f, 0.5f, 0.0f);
    const Picture out = runKernel(MP_calcPixelToneCalibrate, src, 24, 14, rec);
    const float knots[6] = {0.0f, 0.27f, 0.45f, 0.55f, 0.73f, 1.0f};
    auto identity = [&knots](MP_Params& p, int block) {
        for (int k = 0; k < 6; ++k)
            p.p[block][2 * k] = p.p[block][2 * k + 1] = knots[k];
    };
    MP_Params colours = baseRecord(1);
    for (int c = 0; c < 3; ++c)
        identity(colours, c);
    colours.p[3][1] = 100.0f;
    Picture expected = runKernel(MP_calcPixelColorGradation, src, 24, 14, colours);
    MP_Params lum = baseRecord(1);
    identity(lum, 0);
    lum.p[1][1] = 100.0f;
    ASSERT_EQ(MP_calcPixelGradationLagrange(24, 14, expected.data(), expected.data(), 6, 6, &lum), MP_SUCCESS);
    EXPECT_EQ(out, expected);
    // "Rot" 1 at a red level of exactly 0.5 (C = 1): red rises, green not.
    MP_Params red = calibrate(1.0f, 0.5f, 0.5f, 0.5f, 0.0f);
    const Picture r = runKernel(MP_calcPixelToneCalibrate, uniformPicture(1, 1, 30000, 30000, 30000), 1, 1, red);
    EXPECT_GT(r[0], r[1] + 3000);
}

TEST_F(CalibrateKernels, CurveDisplayStaysInsideEverySize)
{
    // The strokes reach one pixel beyond their centre; pictures below 3 x 3
    // get none, the rest keep them inside (checked under AddressSanitizer).
    for (const auto& [w, h] : {std::pair{1, 1}, {2, 2}, {1, 7}, {7, 2}, {3, 3}, {40, 25}}) {
        const Picture src = testPicture(w, h, 7);
        MP_Params on = calibrate(0.8f, 0.4f, 0.6f, 0.7f, 1.0f, 0.3f);
        MP_Params off = calibrate(0.8f, 0.4f, 0.6f, 0.7f, 0.0f, 0.3f);
        const Picture shown = runKernel(MP_calcPixelToneCalibrate, src, w, h, on);
        const Picture plain = runKernel(MP_calcPixelToneCalibrate, src, w, h, off);
        if (w < 3 || h < 3)
            EXPECT_EQ(shown, plain) << w << "x" << h;
        else
            EXPECT_NE(shown, plain) << w << "x" << h;
    }
    // The luminance stroke is white-ish at the right end, in all channels.
    const Picture black = uniformPicture(40, 25, 0, 0, 0);
    MP_Params on = calibrate(0.5f, 0.5f, 0.5f, 0.5f, 1.0f);
    const Picture shown = runKernel(MP_calcPixelToneCalibrate, black, 40, 25, on);
    const size_t topRight = (static_cast<size_t>(1) * 40 + 38) * 3;
    EXPECT_GT(shown[topRight], 60000);
    EXPECT_EQ(shown[topRight], shown[topRight + 2]);
}

TEST_F(CalibrateKernels, WhiteCorrectionSteps)
{
    const Picture src = testPicture(30, 21, 5);
    // At the defaults no step runs: the destination is the source.
    MP_Params neutral = correction({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(runKernel(MP_calcPixelBWcorrection, src, 30, 21, neutral), src);
    // "Weiß" 1 alone: one curve step on the light knots, lifted by
    // 0.022, 0.055, 0.11, 0.165. A picture of median counter 8192 has e = 0
    // and the knots 0.2, 0.5, 0.65, 0.8.
    // (32,773 is the grey whose 14-bit luminance is 8,192.)
    Picture mid;
    for (int i = 0; i < 9 * 9; ++i) {
        const unsigned short v = static_cast<unsigned short>(i < 41 ? 32773 : 40000);
        mid.insert(mid.end(), {v, v, v});
    }
    MP_Params white = correction({1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    const Picture out = runKernel(MP_calcPixelBWcorrection, mid, 9, 9, white);
    MP_Params curve = baseRecord(1);
    const float y[6] = {0.0f, 0.2f + 0.022f, 0.5f + 0.055f, 0.65f + 0.11f, 0.8f + 0.165f, 1.0f};
    const float x[6] = {0.0f, 0.2f, 0.5f, 0.65f, 0.8f, 1.0f};
    for (int k = 0; k < 6; ++k) {
        curve.p[0][2 * k] = x[k];
        curve.p[0][2 * k + 1] = y[k];
    }
    curve.p[1][1] = 100.0f;
    EXPECT_EQ(out, runKernel(MP_calcPixelGradationLagrange, mid, 9, 9, curve));
    // A tint of the dark tones changes the darks more than the lights.
    MP_Params cyan = correction({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f});
    Picture ramp;
    for (int i = 0; i < 64; ++i)
        ramp.insert(ramp.end(), 3, static_cast<unsigned short>(i * 1024));
    const Picture t = runKernel(MP_calcPixelBWcorrection, ramp, 64, 1, cyan);
    EXPECT_GT(t[16 * 3 + 1] - t[16 * 3], t[60 * 3 + 1] - t[60 * 3]);
}
