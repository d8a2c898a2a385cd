// Hue sector, reference colour, HSV, pastel, chroma balance, sigmoid and
// key-colour kernels on pixels whose colours the formulas fix.
#include "MP_calccl_hsv.h"
#include "MP_calccl_hue.h"
#include "MP_calccl_keycolour.h"
#include "tm_test_support.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

class HueKernels : public KernelTest
{
};

MP_Params sliders(int count, float value, int combo)
{
    MP_Params p = baseRecord(1);
    for (int b = 0; b < count; ++b)
        p.p[b][0] = value;
    p.p[combo][1] = 100.0f;
    return p;
}

Picture pixel(unsigned short r, unsigned short g, unsigned short b)
{
    return uniformPicture(1, 1, r, g, b);
}

// A few colours of every kind: black, white, greys, saturated and pale.
Picture palette()
{
    Picture p;
    const unsigned short c[][3] = {{0, 0, 0},         {65535, 65535, 65535}, {20000, 20000, 20000},
                                   {65535, 0, 0},     {0, 65535, 0},         {0, 0, 65535},
                                   {50000, 30000, 10000}, {12000, 40000, 45000}, {30000, 20000, 50000}};
    for (const auto& v : c)
        p.insert(p.end(), {v[0], v[1], v[2]});
    return p;
}

} // namespace

TEST_F(HueKernels, HsvConversionRoundTrip)
{
    // Greys that are not black: hue 0, saturation 0.001 / V.
    const MP_CCHSV grey = MP_CCRGBtoHSV(0.5f, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(grey.h, 0.0f);
    EXPECT_FLOAT_EQ(grey.s, 0.002f);
    const MP_CCHSV black = MP_CCRGBtoHSV(0.0f, 0.0f, 0.0f);
    EXPECT_EQ(black.v, 0.0f);
    for (const std::array<float, 3>& c : {std::array<float, 3>{0.9f, 0.2f, 0.1f}, {0.3f, 0.8f, 0.5f}, {0.2f, 0.4f, 0.7f}}) {
        float back[3];
        MP_CCHSVtoRGB(MP_CCRGBtoHSV(c[0], c[1], c[2]), back);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(back[k], c[k], 1e-5);
    }
}

TEST_F(HueKernels, SectorKernels)
{
    // Black stays black in the hue shift, the hue exposure and the palette.
    for (KernelDriver k : {MP_calcPixelHueShift, MP_calcPixelHueExpose}) {
        MP_Params rec = sliders(6, 0.8f, 6);
        EXPECT_EQ(runKernel(k, pixel(0, 0, 0), 1, 1, rec), pixel(0, 0, 0));
    }
    MP_Params pal = sliders(8, 0.9f, 8);
    EXPECT_EQ(runKernel(MP_calcPixelColorPalette, pixel(0, 0, 0), 1, 1, pal), pixel(0, 0, 0));
    // The spectrum lifts black to at least 65 in every channel.
    MP_Params spec = sliders(8, 0.2f, 8);
    for (unsigned short v : runKernel(MP_calcPixelColorSpectrum, pixel(0, 0, 0), 1, 1, spec))
        EXPECT_GE(v, 65);
    // A red turn of +180 degrees makes pure red cyan.
    MP_Params turn = sliders(6, 0.5f, 6);
    turn.p[0][0] = 1.0f;
    EXPECT_LE(maxDifference(runKernel(MP_calcPixelHueShift, pixel(65535, 0, 0), 1, 1, turn), pixel(0, 65535, 65535)), 1);
    // At the neutral settings the palette and spectrum reproduce a coloured
    // pixel; a grey has the difference 0.001 of the HSV conversion, which
    // takes 0.001 off its green and blue.
    const Picture colours = palette();
    MP_Params neutral = sliders(8, 0.5f, 8);
    for (KernelDriver k : {MP_calcPixelColorPalette, MP_calcPixelColorSpectrum}) {
        const Picture out = runKernel(k, colours, 9, 1, neutral);
        EXPECT_LE(maxDifference(Picture(out.begin() + 9, out.end()), Picture(colours.begin() + 9, colours.end())), 1);
        EXPECT_EQ(out[3], 65535);
        EXPECT_NEAR(out[4], 65535 - 65.5, 1.0);
    }
    MP_Params neutralShift = sliders(6, 0.5f, 6);
    EXPECT_LE(maxDifference(runKernel(MP_calcPixelHueShift, colours, 9, 1, neutralShift), colours), 256);
    MP_Params neutralExpose = sliders(6, 0.5f, 6);
    const Picture e = runKernel(MP_calcPixelHueExpose, colours, 9, 1, neutralExpose);
    EXPECT_LE(maxDifference(e, colours), 400);
    EXPECT_NEAR(e[6], 20000.0 * (20000.0 / 65535.0) / (20000.0 / 65535.0 + 0.001), 1.0);
    // Exposure -1 in a sector darkens a saturated pixel at its centre to black.
    MP_Params down = sliders(6, 0.5f, 6);
    down.p[2][0] = 0.0f;
    EXPECT_EQ(runKernel(MP_calcPixelHueExpose, pixel(0, 65535, 0), 1, 1, down), pixel(0, 0, 0));
}

TEST_F(HueKernels, HsvAdjustmentsPastelAndChroma)
{
    const Picture colours = palette();
    // HSL at the defaults keeps every pixel (a grey's saturation floor
    // aside); with the value slider at 1 every pixel gets V = 1.
    MP_Params neutral = sliders(3, 0.5f, 4);
    setCurve(neutral, 3, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_LE(maxDifference(runKernel(MP_calcPixelHSL, colours, 9, 1, neutral), colours), 66);
    MP_Params bright = neutral;
    bright.p[2][0] = 1.0f;
    const Picture b = runKernel(MP_calcPixelHSL, colours, 9, 1, bright);
    for (size_t i = 0; i < b.size(); i += 3)
        EXPECT_GE(std::max({b[i], b[i + 1], b[i + 2]}), 65534) << i;
    MP_Params masked = bright;
    setCurve(masked, 3, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_LE(maxDifference(runKernel(MP_calcPixelHSL, colours, 9, 1, masked), colours), 1);

    // The adjustment around red leaves a cyan pixel (180 degrees away) and
    // moves red itself fully.
    MP_Params adjust = sliders(3, 0.5f, 5);
    adjust.p[1][0] = 0.0f; // saturation amount -1
    adjust.p[3][0] = 0.5f;
    adjust.p[4][2] = 1.0f;
    EXPECT_EQ(runKernel(MP_calcPixelAdjustHSL, pixel(0, 50000, 50000), 1, 1, adjust), pixel(0, 50000, 50000));
    const Picture red = runKernel(MP_calcPixelAdjustHSL, pixel(65535, 0, 0), 1, 1, adjust);
    EXPECT_GE(red[1], 65000) << "saturation down to its floor";

    // The pastel kernel at strength 0 with the soft contrast at rest.
    MP_Params pastel = sliders(3, 0.0f, 3);
    EXPECT_LE(maxDifference(runKernel(MP_calcPixelPastell, colours, 9, 1, pastel), colours), 66);
    // More strength: less saturated, the darkest channel lighter.
    MP_Params strong = sliders(3, 0.8f, 3);
    const Picture p = runKernel(MP_calcPixelPastell, pixel(40000, 10000, 5000), 1, 1, strong);
    EXPECT_GT(p[2], 5000 * 2);
    EXPECT_LT((p[0] - p[2]) / static_cast<double>(p[0]), (40000 - 5000) / 40000.0 - 0.2);

    // Chroma balance: greys and black keep their values; at strength 0 the
    // tone curve still changes colours.
    MP_Params chroma = sliders(2, 0.5f, 3);
    chroma.p[1][0] = 0.49f;
    setCurve(chroma, 2, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_LE(maxDifference(runKernel(MP_calcPixelBalanceChroma, pixel(30000, 30000, 30000), 1, 1, chroma),
                            pixel(30000, 30000, 30000)),
              2);
    EXPECT_EQ(runKernel(MP_calcPixelBalanceChroma, pixel(0, 0, 0), 1, 1, chroma), pixel(0, 0, 0));
    MP_Params weak = chroma;
    weak.p[0][0] = 0.0f;
    EXPECT_GT(maxDifference(runKernel(MP_calcPixelBalanceChroma, colours, 9, 1, weak), colours), 100);
}

TEST_F(HueKernels, SigmoidAndKeyColour)
{
    // The sigmoid at the defaults is a mild S-curve: 0.25 -> 0.235, 0.5 and
    // the ends stay.
    MP_Params sigmoid = baseRecord(1);
    for (int c = 0; c < 3; ++c)
        sigmoid.p[2 * c][0] = 0.5f;
    sigmoid.p[6][1] = 100.0f;
    Picture in;
    for (unsigned short v : {0, 16384, 32768, 65535})
        in.insert(in.end(), {v, v, v});
    const Picture s = runKernel(MP_calcPixelSigmoidColor, in, 4, 1, sigmoid);
    EXPECT_EQ(s[0], 0);
    EXPECT_NEAR(s[3] / 65535.0, 0.235, 0.001);
    EXPECT_NEAR(s[6], 32768, 2);
    EXPECT_GE(s[9], 65534);

    // The key colour (0.43, 0.2, 0.2): a pixel of its direction keeps the
    // strengthened colour in Sin City and turns grey in the inverse.
    auto key = [] {
        MP_Params p = baseRecord(1);
        setCurve(p, 0, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f);
        p.p[1][2] = 0.43f;
        p.p[1][3] = 0.2f;
        p.p[1][4] = 0.2f;
        p.p[2][1] = 100.0f;
        return p;
    };
    const Picture keyed = pixel(43000, 20000, 20000);
    MP_Params a = key(), b = key();
    const Picture kept = runKernel(MP_calcPixelSinCity, keyed, 1, 1, a);
    const Picture grey = runKernel(MP_calcPixelInvSinCity, keyed, 1, 1, b);
    EXPECT_GT(kept[0] - kept[1], 23000 - 100) << "colour kept (and strengthened)";
    EXPECT_LE(std::abs(grey[0] - grey[1]), 1);
    EXPECT_LE(std::abs(grey[1] - grey[2]), 1);
    // A grey pixel: the strengthened colour is the grey itself.
    MP_Params c = key();
    const Picture g = runKernel(MP_calcPixelSinCity, pixel(30000, 30000, 30000), 1, 1, c);
    EXPECT_LE(std::abs(g[0] - g[1]), 1);
    // A far colour (blue) turns grey in Sin City and keeps colour in the inverse.
    MP_Params d = key(), e = key();
    const Picture blueGrey = runKernel(MP_calcPixelSinCity, pixel(5000, 10000, 50000), 1, 1, d);
    const Picture blueKept = runKernel(MP_calcPixelInvSinCity, pixel(5000, 10000, 50000), 1, 1, e);
    EXPECT_LT(std::abs(blueGrey[2] - blueGrey[0]), 4000);
    EXPECT_GT(blueKept[2] - blueKept[0], 30000);
}
