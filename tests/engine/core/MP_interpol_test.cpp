#include "MP_defs.h"
#include "MP_interpol.h"
#include "MP_settings.h"
#include "engine_settings_fixture.h"
#include "MP_zoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The curve table is shared engine state: leave it linear.
class Interpol : public EngineSettingsTest
{
protected:
    void TearDown() override
    {
        MP_UI_CalcZoomTable(1);
        EngineSettingsTest::TearDown();
    }
};

// 4 x 3 RGB48 picture: red = 1000 * x, green = 10000 + 3000 * y, blue = 7.
std::vector<unsigned short> gradient16(int w = 4, int h = 3)
{
    std::vector<unsigned short> img(3 * w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* p = &img[3 * (y * w + x)];
            p[0] = static_cast<unsigned short>(1000 * x);
            p[1] = static_cast<unsigned short>(10000 + 3000 * y);
            p[2] = 7;
        }
    return img;
}

struct Rgb
{
    int r, g, b;
};

Rgb clampedInt(const std::vector<unsigned short>& img, float x, float y, int w = 4, int h = 3)
{
    Rgb v{};
    MP_tex2D16intBilinearToInt(w, h, img.data(), x, y, &v.r, &v.g, &v.b);
    return v;
}

Rgb wrappedInt(const std::vector<unsigned short>& img, float x, float y, int w = 4, int h = 3)
{
    Rgb v{};
    MP_tex2D16intBilinearSeemlessToInt(w, h, img.data(), x, y, &v.r, &v.g, &v.b);
    return v;
}

TEST_F(Interpol, ClampedBilinear16)
{
    const auto img = gradient16();
    struct Case
    {
        float x, y;
        Rgb expected;
    };
    const Case cases[] = {
        {2.0f, 1.0f, {2000, 13000, 7}},  // whole coordinates return the pixel
        {1.5f, 0.5f, {1500, 11500, 7}},  // halfway between four pixels
        {3.5f, 2.5f, {3000, 16000, 7}},  // W - 0.5: the last pixel blended with itself
        {-0.5f, 0.0f, {-500, 10000, 7}}, // negative: the edge pair extrapolated
        {9.0f, -3.0f, {3000, 10000, 7}}, // whole coordinates outside: the edge pixel
    };
    for (const Case& c : cases) {
        const Rgb v = clampedInt(img, c.x, c.y);
        EXPECT_EQ(v.r, c.expected.r) << c.x << "," << c.y;
        EXPECT_EQ(v.g, c.expected.g) << c.x << "," << c.y;
        EXPECT_EQ(v.b, c.expected.b) << c.x << "," << c.y;
    }

    // All other 16-bit clamped members read the same sample.
    float r, g, b;
    MP_tex2D16intBilinear(4, 3, img.data(), 1.5f, 0.5f, &r, &g, &b);
    EXPECT_FLOAT_EQ(r, 1500 * MP_INV65535);
    EXPECT_FLOAT_EQ(g, 11500 * MP_INV65535);
    EXPECT_FLOAT_EQ(MP_tex2D16intBilinearR(4, 3, img.data(), 1.5f, 0.5f), r);
    EXPECT_FLOAT_EQ(MP_tex2D16intBilinearG(4, 3, img.data(), 1.5f, 0.5f), g);
    EXPECT_FLOAT_EQ(MP_tex2D16intBilinearB(4, 3, img.data(), 1.5f, 0.5f), b);
    EXPECT_EQ(MP_tex2D16intBilinearGreenToInt(4, 3, img.data(), 1.5f, 0.5f), 11500);
    unsigned short us[3];
    MP_tex2D16intBilinearToUShort(4, 3, img.data(), 1.5f, 0.5f, &us[0], &us[1], &us[2]);
    EXPECT_EQ(us[0], 1500);
    EXPECT_EQ(us[1], 11500);
    EXPECT_EQ(us[2], 7);
    MP_tex2D16intBilinearToUShortRG(4, 3, img.data(), 2.0f, 1.0f, &us[0], &us[1]);
    EXPECT_EQ(us[0], 2000);
    EXPECT_EQ(us[1], 13000);
    Rgb sum{1, 2, 3};
    MP_tex2D16intBilinearAddToInt(4, 3, img.data(), 2.0f, 1.0f, &sum.r, &sum.g, &sum.b);
    MP_tex2D16intBilinearAddToInt(4, 3, img.data(), 1.0f, 1.0f, &sum.r, &sum.g, &sum.b);
    EXPECT_EQ(sum.r, 1 + 2000 + 1000);
    EXPECT_EQ(sum.g, 2 + 2 * 13000);
    EXPECT_EQ(sum.b, 3 + 14);
}

TEST_F(Interpol, WrappedBilinear16)
{
    const auto img = gradient16();
    // W - 0.5 blends the last column with the first; -0.5 is the same place.
    EXPECT_EQ(wrappedInt(img, 3.5f, 0.0f).r, 1500);
    EXPECT_EQ(wrappedInt(img, -0.5f, 0.0f).r, 1500);
    EXPECT_EQ(wrappedInt(img, 0.0f, 2.5f).g, 13000);
    EXPECT_EQ(wrappedInt(img, 6.0f, -2.0f).r, 2000);
    EXPECT_EQ(wrappedInt(img, 6.0f, -2.0f).g, 13000);
    // Far coordinates are reduced first instead of stepping by the width:
    // -1e12 + 4 is -1e12 again in single precision.
    EXPECT_EQ(wrappedInt(img, 4.0e6f + 1.0f, 0.0f).r, 1000);
    EXPECT_EQ(wrappedInt(img, -1.0e12f, 0.0f).r, wrappedInt(img, std::fmod(-1.0e12f, 4.0f) + 4.0f, 0.0f).r);
    const Rgb nanSample = wrappedInt(img, std::numeric_limits<float>::quiet_NaN(), 1.0f);
    EXPECT_EQ(nanSample.r, 0);
    EXPECT_EQ(nanSample.g, 13000);

    float r, g, b;
    MP_tex2D16intBilinearSeemless(4, 3, img.data(), -0.5f, 0.0f, &r, &g, &b);
    EXPECT_FLOAT_EQ(r, 1500 * MP_INV65535);
    EXPECT_FLOAT_EQ(MP_tex2D16intBilinearSeemlessG(4, 3, img.data(), 0.0f, 2.5f), 13000 * MP_INV65535);
    MP_tex2D16intSeemless(4, 3, img.data(), -1.2f, 3.7f, &r, &g, &b); // nearest: (2.8, 0.7) -> (2, 0)
    EXPECT_FLOAT_EQ(r, 2000 * MP_INV65535);
    EXPECT_FLOAT_EQ(g, 10000 * MP_INV65535);
}

TEST_F(Interpol, EightBitReachesSixteenBitScale)
{
    // 2 x 2 texture: R 255 everywhere, G 0 / 100 by column, B 0 / 200 by row.
    const unsigned char tex[12] = {255, 0, 0, 255, 100, 0, 255, 0, 200, 255, 100, 200};
    float r, g, b;
    MP_tex2D8intBilinear(2, 2, tex, 0.0f, 0.0f, &r, &g, &b);
    EXPECT_FLOAT_EQ(r, 65280 * MP_INV65535); // 255 gives 0.996, not 1.0
    MP_tex2D8intBilinear(2, 2, tex, 0.5f, 0.5f, &r, &g, &b);
    EXPECT_FLOAT_EQ(g, 50 * 256 * MP_INV65535);
    EXPECT_FLOAT_EQ(b, 100 * 256 * MP_INV65535);
    float r2, g2;
    MP_tex2D8intBilinearRG(2, 2, tex, 0.5f, 0.5f, &r2, &g2);
    EXPECT_FLOAT_EQ(g2, g);
    EXPECT_EQ(MP_tex2D8intBilinearGreenToInt(2, 2, tex, 0.75f, 0.0f), 75 * 256);
    // Wrapped: x = 1.5 blends column 1 with column 0.
    EXPECT_EQ(MP_tex2D8intBilinearSeemlessGToInt(2, 2, tex, 1.5f, 0.0f), 50 * 256);
    EXPECT_FLOAT_EQ(MP_tex2D8intBilinearSeemlessG(2, 2, tex, 1.5f, 0.0f), 50 * 256 * MP_INV65535);
    MP_tex2D8intBilinearSeemless(2, 2, tex, 0.0f, -0.5f, &r, &g, &b);
    EXPECT_FLOAT_EQ(b, 100 * 256 * MP_INV65535);

    int acc[5] = {1, 1, 1, 1, 1};
    const unsigned char uv[12] = {10, 0, 20, 10, 0, 20, 30, 0, 40, 30, 0, 40};
    MP_tex2D8intBilinearSeemlessRGBUVaddToInt(2, 2, tex, uv, 0.5f, 1.5f, acc);
    EXPECT_EQ(acc[0], 1 + 65280);
    EXPECT_EQ(acc[1], 1 + 50 * 256);
    EXPECT_EQ(acc[2], 1 + 100 * 256);
    EXPECT_EQ(acc[3], 1 + 20 * 256);
    EXPECT_EQ(acc[4], 1 + 30 * 256);
    // Beyond ten times the size the coordinate is reduced by a remainder.
    int far[5] = {}, near[5] = {};
    MP_tex2D8intBilinearSeemlessRGBUVaddToInt(2, 2, tex, uv, 1000.5f, -60.5f, far);
    MP_tex2D8intBilinearSeemlessRGBUVaddToInt(2, 2, tex, uv, 0.5f, 1.5f, near);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(far[i], near[i]);
}

TEST_F(Interpol, NearestPixel)
{
    const auto img = gradient16();
    Rgb v{};
    MP_tex2D16intToInt(4, 3, img.data(), 2.9f, 1.2f, &v.r, &v.g, &v.b);
    EXPECT_EQ(v.r, 2000);
    EXPECT_EQ(v.g, 13000);
    MP_tex2D16intToInt(4, 3, img.data(), -5.0f, 8.0f, &v.r, &v.g, &v.b);
    EXPECT_EQ(v.r, 0);
    EXPECT_EQ(v.g, 16000);
    // The 64-bit members compare unsigned: a negative index is past the far edge.
    MP_ui64_tex2D16intToInt(4, 3, img.data(), -2.0f, 1.0f, &v.r, &v.g, &v.b);
    EXPECT_EQ(v.r, 3000);
    MP_ui64_tex2D16intBilinearToInt(4, 3, img.data(), -1.0f, 1.5f, &v.r, &v.g, &v.b);
    EXPECT_EQ(v.r, 3000);
    EXPECT_EQ(v.g, 14500);
    MP_ui64_tex2D16intBilinearToInt(4, 3, img.data(), 1.5f, 1.0f, &v.r, &v.g, &v.b);
    EXPECT_EQ(v.r, 1500);
    const unsigned char tex[6] = {1, 2, 3, 4, 5, 6};
    MP_tex2D8intToInt(2, 1, tex, 1.9f, 0.0f, &v.r, &v.g, &v.b);
    EXPECT_EQ(v.r, 4 << 8);
    EXPECT_EQ(v.b, 6 << 8);
}

// One row of RGB48, red = the given values, green and blue 0.
std::vector<unsigned short> row16(std::initializer_list<int> reds)
{
    std::vector<unsigned short> img;
    for (int r : reds)
        img.insert(img.end(), {static_cast<unsigned short>(r), 0, 0});
    return img;
}

TEST_F(Interpol, AlignmentWeightsComeFromTheCurveTable)
{
    const auto img = row16({0, 16384, 32768, 49152});
    unsigned short px[3];
    MP_UI_CalcZoomTable(7); // all weights 0: always the left pixel
    MP_tex2D16intAlignToUShort(4, 1, img.data(), 1.9f, 0.0f, px);
    EXPECT_EQ(px[0], 16384);
    MP_UI_CalcZoomTable(1); // linear: weight table[(int)(0.5 * 255)] = table[127]
    MP_tex2D16intAlignToUShort(4, 1, img.data(), 1.5f, 0.0f, px);
    EXPECT_EQ(px[0], 16384 + ((16384 * MP_iinterpoltable[127]) >> 14));
    // A negative fraction clamps to the first table entry (weight 0 here).
    MP_tex2D16intAlignToUShort(4, 1, img.data(), -0.5f, 0.0f, px);
    EXPECT_EQ(px[0], 0);
}

TEST_F(Interpol, AlignmentLines)
{
    MP_UI_CalcZoomTable(1);
    const auto img = row16({0, 1000, 2000, 3000});
    const unsigned short untouched = 4242;
    std::vector<unsigned short> line(12, untouched), clipped(12, untouched);
    MP_line2D16intAlignToUShort(4, 1, img.data(), line.data(), -2.0f, 1.0f, 0.0f);
    MP_lineclip2D16intAlignToUShort(4, 1, img.data(), clipped.data(), -2.0f, 1.0f, 0.0f);
    const int expectedLine[4] = {0, 0, 0, 1000}; // x = -2, -1 clamp to pixel 0
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(line[3 * i], expectedLine[i]) << i;
        EXPECT_EQ(clipped[3 * i], i < 2 ? untouched : expectedLine[i]) << i;
    }

    // Remap table: positions 1.5 + i in a row of 4 pixels; 4.5 lies outside.
    MP_RemapTableEntry table[4];
    MP_calcremaptablezoomAlignToUShort(4, table, 1.5f, 1.0f);
    EXPECT_EQ(table[0].valid, 1);
    EXPECT_EQ(table[0].offset0, 3);
    EXPECT_EQ(table[0].offset1, 6);
    EXPECT_EQ(table[0].weight, MP_iinterpoltable[127]);
    EXPECT_EQ(table[2].offset0, 9); // x = 3.5: the right neighbour clamps to the last pixel
    EXPECT_EQ(table[2].offset1, 9);
    EXPECT_EQ(table[3].valid, 0);
    std::vector<unsigned short> remapped(12, untouched), remapClipped(12, untouched), direct(12, untouched);
    MP_line2D16intAlignToUShortRemapTable(4, 1, img.data(), remapped.data(), table, 0.0f);
    MP_lineclip2D16intAlignToUShortRemapTable(4, 1, img.data(), remapClipped.data(), table, 0.0f);
    MP_line2D16intAlignToUShort(4, 1, img.data(), direct.data(), 1.5f, 1.0f, 0.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(remapped[3 * i], direct[3 * i]) << i;
        EXPECT_EQ(remapClipped[3 * i], direct[3 * i]) << i;
    }
    EXPECT_EQ(remapClipped[9], untouched);
}

} // namespace
