#include "MP_calc_sp_draw.h"
#include "MP_defs.h"
#include "MP_lumstat.h"
#include "engine_test_support.h"

#include <cmath>
#include <algorithm>
#include <cstring>
#include <vector>

// The engine's weights as stored, to model weights that add up to a hair
// above 1.
extern float MP_LuminanzConv[3];

namespace {

using Picture = std::vector<unsigned short>;

Picture uniform(int w, int h, unsigned short r, unsigned short g, unsigned short b)
{
    Picture p(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < p.size(); i += 3) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
    }
    return p;
}

void setPixel(Picture& p, int w, int x, int y, unsigned short r, unsigned short g, unsigned short b)
{
    unsigned short* q = &p[(static_cast<size_t>(y) * w + x) * 3];
    q[0] = r;
    q[1] = g;
    q[2] = b;
}

class LuminanceStatistics : public EngineTest
{
};

TEST_F(LuminanceStatistics, MeansOfWhite)
{
    MP_UI_SetLuminanzConv(1);
    const Picture white = uniform(16, 12, 65535, 65535, 65535);
    // 8-bit weights 85, 85, 85 add up to 255 / 256.
    EXPECT_NEAR(MP_UI_GetAverageLuminance(white.data(), 16, 12), 255.0f / 256.0f, 1e-4f);
    EXPECT_NEAR(MP_UI_GetAverageLuminanceFull(white.data(), 16, 12), 1.0f, 1e-5f);
    EXPECT_NEAR(MP_MT_GetAverageLuminanceFull(white.data(), 16, 12), 1.0f, 1e-5f);
    EXPECT_EQ(MP_UI_GetAverageLuminance(nullptr, 16, 12), 0.0f);
    EXPECT_EQ(MP_UI_GetAverageLuminanceFull(white.data(), 0, 12), 0.0f);
    EXPECT_EQ(MP_MT_GetAverageLuminanceFull(nullptr, 16, 12), 0.0f);
}

// The threaded means add per-row sums in row order: the same value as the
// single-threaded mean for any stripe count, in both row paths (integer sums
// below 30,000 pixels a row, float sums above).
TEST_F(LuminanceStatistics, ThreadedMeansEqualTheSingleThreadedMean)
{
    MP_UI_SetLuminanzConv(2);
    struct Size
    {
        int w, h;
    };
    for (const Size s : {Size{37, 29}, Size{30001, 3}}) {
        TestNoise noise(static_cast<uint32_t>(s.w));
        const Picture pic = noise.samples<unsigned short>(static_cast<size_t>(s.w) * s.h * 3, 0, 65535);
        double sum[3] = {0, 0, 0};
        for (size_t i = 0; i < pic.size(); ++i)
            sum[i % 3] += pic[i] / 65535.0;
        const double pixels = static_cast<double>(s.w) * s.h;
        const double lum = (0.2125 * sum[0] + 0.7154 * sum[1] + 0.0721 * sum[2]) / pixels;
        const float single = MP_UI_GetAverageLuminanceFull(pic.data(), s.w, s.h);
        EXPECT_NEAR(single, lum, 1e-4);
        for (int threads : {1, 3, 8}) {
            MP_UI_SetIdealThreadCount(threads);
            EXPECT_EQ(MP_MT_GetAverageLuminanceFull(pic.data(), s.w, s.h), single) << threads;
            float l = -1, r = -1, g = -1, b = -1;
            MP_MT_GetAverageLumRGBFull(pic.data(), &l, &r, &g, &b, s.w, s.h);
            EXPECT_EQ(l, single);
            EXPECT_NEAR(r, sum[0] / pixels, 1e-4);
            EXPECT_NEAR(g, sum[1] / pixels, 1e-4);
            EXPECT_NEAR(b, sum[2] / pixels, 1e-4);
        }
        MP_MT_GetAverageLumRGBFull(pic.data(), nullptr, nullptr, nullptr, nullptr, s.w, s.h);
    }
    // Without memory for the row sums the means are 0.
    const Picture grey = uniform(8, 8, 30000, 30000, 30000);
    float l = -1, r = -1, g = -1, b = -1;
    MP_SetAllocationFailureAfter(0);
    EXPECT_EQ(MP_MT_GetAverageLuminanceFull(grey.data(), 8, 8), 0.0f);
    MP_MT_GetAverageLumRGBFull(grey.data(), &l, &r, &g, &b, 8, 8);
    EXPECT_EQ(l + r + g + b, 0.0f);
}

TEST_F(LuminanceStatistics, FastMeanSamplesEveryFourthPixel)
{
    MP_UI_SetLuminanzConv(1);
    // 8 x 8: samples at (0,0), (4,0), (0,4), (4,4) only.
    Picture pic = uniform(8, 8, 65535, 65535, 65535);
    for (int y : {0, 4})
        for (int x : {0, 4})
            setPixel(pic, 8, x, y, 0, 0, 0);
    setPixel(pic, 8, 4, 4, 65535, 65535, 65535);
    EXPECT_NEAR(MP_UI_GetAverageLuminance(pic.data(), 8, 8), 0.25f * 255.0f / 256.0f, 1e-4f);
    // Below 4 pixels a side the mean divides by the samples taken instead of
    // by an empty count: a 2 x 2 picture gives its first pixel.
    Picture tiny = uniform(2, 2, 0, 0, 0);
    setPixel(tiny, 2, 0, 0, 65535, 65535, 65535);
    EXPECT_NEAR(MP_UI_GetAverageLuminance(tiny.data(), 2, 2), 255.0f / 256.0f, 1e-4f);
    EXPECT_NEAR(MP_UI_GetAverageLuminance(tiny.data(), 2.9f, 1), 255.0f / 256.0f, 1e-4f);
}

TEST_F(LuminanceStatistics, MidtoneMeanFavoursMidGrey)
{
    MP_UI_SetLuminanzConv(1);
    Picture pic = uniform(4, 4, 32768, 32768, 32768);
    EXPECT_NEAR(MP_UI_GetAverageMidtoneLuminanceFull(pic.data(), 4, 4), 0.5f, 1e-4f);
    // Black and white weigh nothing: only the quarter grey pixel counts.
    Picture mixed = uniform(2, 2, 0, 0, 0);
    setPixel(mixed, 2, 1, 0, 65535, 65535, 65535);
    setPixel(mixed, 2, 1, 1, 65535, 65535, 65535);
    setPixel(mixed, 2, 0, 1, 16384, 16384, 16384);
    EXPECT_NEAR(MP_UI_GetAverageMidtoneLuminanceFull(mixed.data(), 2, 2), 0.25f, 1e-3f);
    // Weights adding up to a hair above 1 leave white a hair above 1.0: it
    // still weighs 0 instead of turning the mean into not-a-number.
    MP_LuminanzConv[0] = MP_LuminanzConv[1] = MP_LuminanzConv[2] = 0.33334f;
    EXPECT_NEAR(MP_UI_GetAverageMidtoneLuminanceFull(mixed.data(), 2, 2), 0.25f, 1e-3f);
    EXPECT_EQ(MP_UI_GetAverageMidtoneLuminanceFull(nullptr, 2, 2), 0.0f);
}

TEST_F(LuminanceStatistics, MinimumAndMaximum)
{
    MP_UI_SetLuminanzConv(1);
    Picture pic = uniform(5, 3, 30000, 30000, 30000);
    setPixel(pic, 5, 4, 2, 65535, 65535, 65535);
    setPixel(pic, 5, 1, 1, 0, 0, 6553);
    float lo = -1, hi = -1;
    MP_UI_GetMinMaxLuminance(pic.data(), &lo, &hi, 5, 3);
    // 14-bit weights of 0.3333, 0.3334, 0.3333: 5460, 5462, 5460.
    EXPECT_FLOAT_EQ(lo, 5460.0f * 6553 / 1073725440.0f);
    EXPECT_FLOAT_EQ(hi, 16382.0f / 16384.0f);
    MP_UI_GetMinMaxLuminance(nullptr, &lo, &hi, 5, 3);
    EXPECT_FLOAT_EQ(lo, 2147483647.0f / 1073725440.0f);
    EXPECT_EQ(hi, 0.0f);
    MP_UI_GetMinMaxLuminance(pic.data(), nullptr, nullptr, 5, 3);
}

TEST_F(LuminanceStatistics, Percentiles)
{
    MP_UI_SetLuminanzConv(2);
    const Picture black = uniform(10, 10, 0, 0, 0);
    float a = -1, b = -1, c = -1;
    MP_UI_CalcHistogramPercentil(black.data(), 10, 10, &a, &b, &c, 0.1f, 0.5f, 0.99f, 1);
    EXPECT_EQ(a + b + c, 0.0f);
    Picture half = uniform(10, 10, 0, 0, 0);
    for (int y = 5; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            setPixel(half, 10, x, y, 65535, 65535, 65535);
    MP_UI_CalcHistogramPercentil(half.data(), 10, 10, &a, &b, nullptr, 0.25f, 0.75f, 0.5f, 1);
    EXPECT_EQ(a, 0.0f);
    EXPECT_NEAR(b, 1.0f, 0.001f);
    // A step below 1 samples every pixel; fractions beyond 0..1 are pinned.
    MP_UI_CalcHistogramPercentil(half.data(), 10, 10, &a, &b, &c, -3.0f, 7.0f, NAN, 0);
    EXPECT_EQ(a, 0.0f);
    EXPECT_NEAR(b, 1.0f, 0.001f);
    EXPECT_EQ(c, 0.0f);
    MP_UI_CalcHistogramPercentil(half.data(), 10, 0, &a, &b, &c, 0.5f, 0.5f, 0.5f, 1);
    EXPECT_EQ(a + b + c, 0.0f);
}

TEST_F(LuminanceStatistics, WhiteValueFromTemperatureOrPicture)
{
    float r = -1, g = -1, b = -1;
    MP_UI_GetWhiteValue(nullptr, &r, &g, &b, 1000.0f, 0, 0);
    EXPECT_FLOAT_EQ(r, 1.0f);
    // ln(1000) x 100.04 - 623.6 = 67.46 of 255, squared.
    EXPECT_NEAR(g, std::pow((std::log(1000.0) * 100.04 - 623.6) / 255.0, 2), 1e-4);
    EXPECT_EQ(b, 0.0f);
    float r2, g2, b2;
    MP_UI_GetRGBFromTemperatur(&r2, &g2, &b2, 9000.0f);
    MP_UI_GetWhiteValue(nullptr, &r, &g, &b, 9000.0f, 0, 0);
    EXPECT_EQ(r, r2);
    EXPECT_EQ(g, g2);
    EXPECT_EQ(b, b2);
    EXPECT_LT(r, 1.0f); // warm light has less red above 6,500 K
    MP_UI_GetRGBFromTemperatur(nullptr, nullptr, nullptr, 5000.0f);

    Picture pic = uniform(8, 8, 65535, 0, 0);
    for (int y : {0, 4})
        for (int x : {0, 4})
            setPixel(pic, 8, x, y, 32767, 65535, 0);
    MP_UI_GetWhiteValue(pic.data(), &r, &g, &b, -1.0f, 8, 8);
    EXPECT_NEAR(r, std::pow(32767 / 65535.0, 2), 1e-6);
    EXPECT_FLOAT_EQ(g, 1.0f);
    EXPECT_EQ(b, 0.0f);
    MP_UI_GetWhiteValue(pic.data(), &r, &g, &b, -1.0f, 0, 8);
    EXPECT_TRUE(std::isnan(r) && std::isnan(g) && std::isnan(b));
}

// At 0 K and below (and for NaN) the curve has no value: every factor is 0, not
// NaN, since the painting colours turn them into integers.
TEST_F(LuminanceStatistics, TemperatureWithoutALogarithmGivesZeroFactors)
{
    for (float kelvin : {-5.0f, std::nanf(""), 0.0f}) {
        float r = -1, g = -1, b = -1;
        MP_UI_GetRGBFromTemperatur(&r, &g, &b, kelvin);
        EXPECT_EQ(r, 0.0f) << kelvin;
        EXPECT_EQ(g, 0.0f) << kelvin;
        EXPECT_EQ(b, 0.0f) << kelvin;
    }
}

TEST_F(LuminanceStatistics, BorderColourAveragesTheBands)
{
    const int w = 1000, h = 500;
    std::vector<uint32_t> pic(static_cast<size_t>(w) * h, 0xFF102030u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (y < 10 || y >= h - 10 || x < 10 || x >= w - 10)
                pic[static_cast<size_t>(y) * w + x] = 0xFFC88040u;
    unsigned char r = 0, g = 0, b = 0;
    MP_UI_GetBorderColorFromBuffer(w, h, pic.data(), &r, &g, &b);
    EXPECT_EQ(r, 0xC8);
    EXPECT_EQ(g, 0x80);
    EXPECT_EQ(b, 0x40);
    // Below 25 pixels in both directions there is no band: black, no fault.
    MP_UI_GetBorderColorFromBuffer(20, 20, pic.data(), &r, &g, &b);
    EXPECT_EQ(r + g + b, 0);
    MP_UI_GetBorderColorFromBuffer(w, h, pic.data(), nullptr, nullptr, nullptr);
}

TEST_F(LuminanceStatistics, WeightsFromAPicture)
{
    float r, g, b;
    for (int threaded : {0, 1}) {
        MP_UI_SetLuminanzConv(2);
        const Picture grey = uniform(40, 30, 30000, 30000, 30000);
        MP_UI_SetLuminanceRGBFromBuffer(grey.data(), 40, 30, threaded);
        MP_UI_GetLuminanzConvRGB(&r, &g, &b);
        EXPECT_NEAR(r, 1.0f / 3, 1e-5f);
        EXPECT_NEAR(g, 1.0f / 3, 1e-5f);
        EXPECT_NEAR(b, 1.0f / 3, 1e-5f);
        MP_UI_SetLuminanzConv(2);
        MP_UI_SetLuminanceRGBFromBuffer(grey.data(), 0, 30, threaded);
        MP_UI_GetLuminanzConvRGB(&r, &g, &b);
        EXPECT_NEAR(r, 1.0f / 3, 1e-5f);
    }
    MP_UI_SetLuminanzConv(2);
    MP_UI_SetLuminanceRGBFromBuffer(nullptr, 40, 30, 1);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_NEAR(b, 1.0f / 3, 1e-5f);

    // A reddish picture: the stronger channel gains weight; the threaded
    // estimate is the same for every stripe count.
    TestNoise noise(9);
    Picture tint(static_cast<size_t>(41) * 33 * 3);
    for (size_t i = 0; i < tint.size(); i += 3) {
        tint[i] = static_cast<unsigned short>(30000 + noise.next() % 20000);
        tint[i + 1] = static_cast<unsigned short>(20000 + noise.next() % 10000);
        tint[i + 2] = static_cast<unsigned short>(15000 + noise.next() % 10000);
    }
    float first[3] = {};
    for (int threads : {1, 5, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        MP_UI_SetLuminanceRGBFromBuffer(tint.data(), 41, 33, 1);
        MP_UI_GetLuminanzConvRGB(&r, &g, &b);
        if (threads == 1) {
            first[0] = r;
            first[1] = g;
            first[2] = b;
            EXPECT_GT(r, g);
            EXPECT_GT(g, b);
            EXPECT_NEAR(r + g + b, 1.0f, 1e-5f);
        }
        EXPECT_EQ(r, first[0]);
        EXPECT_EQ(g, first[1]);
        EXPECT_EQ(b, first[2]);
    }
}

// ---- drawing ----------------------------------------------------------------

class HistogramPicture : public EngineTest
{
protected:
    static constexpr uint32_t kBackground = 0xFF202020u;
    static constexpr uint32_t kGrid = 0xFF606060u;
};

TEST_F(HistogramPicture, GridLines)
{
    const int W = 256, H = 100, pitch = 260;
    for (int full : {1, 0}) {
        std::vector<uint32_t> out(static_cast<size_t>(pitch) * H, 0xDEADBEEFu);
        EXPECT_EQ(MP_UI_calcHistogram(nullptr, out.data(), pitch, 0, 0, W, H, 1, 1, 1, 1, 0, full), -2);
        std::vector<int> rows, columns;
        for (int y = 0; y < H; ++y)
            if (out[static_cast<size_t>(y) * pitch + 2] == kGrid) // a column off every vertical line
                rows.push_back(y);
        for (int x = 0; x < W; ++x)
            if (out[static_cast<size_t>(50) * pitch + x] == kGrid) // an even row off every line
                columns.push_back(x);
        if (full) {
            EXPECT_EQ(rows, (std::vector<int>{19, 39, 59, 79, 99}));
            EXPECT_EQ(columns, (std::vector<int>{0, 51, 102, 153, 204, 255}));
        } else {
            EXPECT_EQ(rows, (std::vector<int>{99}));
            EXPECT_EQ(columns, (std::vector<int>{0, 255}));
        }
        EXPECT_EQ(out[static_cast<size_t>(50) * pitch + 3], kBackground); // dotted: every 2nd pixel
        EXPECT_EQ(out[static_cast<size_t>(50) * pitch + 256], 0xDEADBEEFu); // beyond the area
    }
    // Areas below 5 x 5 have a grid spacing of 0: one line each way.
    std::vector<uint32_t> small(12, 0);
    EXPECT_EQ(MP_UI_calcHistogram(nullptr, small.data(), 4, 0, 0, 4, 3, 1, 1, 1, 1, 0, 1), -2);
    EXPECT_EQ(small[2 * 4 + 2], kGrid);
    EXPECT_EQ(small[0 * 4 + 1], kBackground);
    const Picture pic = uniform(8, 8, 1000, 2000, 3000);
    EXPECT_EQ(MP_UI_calcHistogram(pic.data(), small.data(), 4, 8, 8, 4, 3, 1, 1, 1, 1, 1, 1), 0);
    EXPECT_EQ(MP_UI_calcHistogram(pic.data(), nullptr, 4, 8, 8, 4, 3, 1, 1, 1, 1, 0, 1), -2);
}

TEST_F(HistogramPicture, ChannelsOfAUniformPicture)
{
    MP_UI_SetLuminanzConv(1);
    const int W = 256, H = 100;
    const Picture grey = uniform(300, 200, 32768, 32768, 32768);
    std::vector<uint32_t> out(static_cast<size_t>(W) * H);
    ASSERT_EQ(MP_UI_calcHistogram(grey.data(), out.data(), W, 300, 200, W, H, 1, 1, 1, 1, 0, 0), 0);
    // The channels fall into bin 128, the luminance (8-bit weights of 255 /
    // 256) into bin 127: a full column there, grey of its level below the
    // luminance top, background elsewhere.
    EXPECT_EQ(out[50 * W + 127], 0xFF7E7E7Eu);
    EXPECT_EQ(out[50 * W + 10], kBackground);
    EXPECT_EQ(out[50 * W + 200], kBackground);
    // Colour channels without luminance: the background raised by the
    // column's grey level where every channel covers the pixel.
    ASSERT_EQ(MP_UI_calcHistogram(grey.data(), out.data(), W, 300, 200, W, H, 0, 1, 1, 1, 0, 0), 0);
    EXPECT_EQ(out[50 * W + 128], 0xFF9F9F9Fu);
    // Cumulative: every column right of the step is full.
    ASSERT_EQ(MP_UI_calcHistogram(grey.data(), out.data(), W, 300, 200, W, H, 1, 0, 0, 0, 1, 0), 0);
    EXPECT_EQ(out[50 * W + 200], 0xFF000000u | 0x010101u * static_cast<uint32_t>(200.0f / 256 * 255));
    EXPECT_EQ(out[50 * W + 10], kBackground);
}

TEST_F(HistogramPicture, OutOfMemoryDrawsNothing)
{
    const Picture grey = uniform(30, 20, 32768, 32768, 32768);
    std::vector<uint32_t> out(64 * 40, 0x12345678u);
    MP_SetAllocationFailureAfter(0);
    EXPECT_EQ(MP_UI_calcHistogram(grey.data(), out.data(), 64, 30, 20, 64, 40, 1, 1, 1, 1, 0, 1), -1);
    EXPECT_EQ(out, std::vector<uint32_t>(64 * 40, 0x12345678u));
}

TEST(LineDrawing, DotsAlongTheLine)
{
    std::vector<uint32_t> tall(8 * 8, 0);
    ASSERT_EQ(MP_lineToArgbPitchBuffer(tall.data(), 8, 8, 8, 1, 2, 0.0f, 2.0f, 5.0f, 2.0f, 3), 0);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(tall[2 * 8 + x], x < 5 ? 0xFF010203u : 0u) << x;
    std::vector<uint32_t> pic(8 * 4, 0);
    // At most as many dots as the picture has rows; one for a zero length.
    std::fill(pic.begin(), pic.end(), 0);
    MP_lineToArgbPitchBuffer(pic.data(), 8, 8, 4, 255, 0, 0.0f, 0.0f, 7.0f, 0.0f, 0);
    EXPECT_EQ(std::count(pic.begin(), pic.end(), 0xFFFF0000u), 4);
    std::fill(pic.begin(), pic.end(), 0);
    MP_lineToArgbPitchBuffer(pic.data(), 8, 8, 4, 0, 0, 3.2f, 1.7f, 3.2f, 1.7f, 255);
    EXPECT_EQ(pic[1 * 8 + 3], 0xFF0000FFu);
    EXPECT_EQ(std::count(pic.begin(), pic.end(), 0u), 31);
    // Dots outside the picture are dropped.
    std::fill(pic.begin(), pic.end(), 0);
    MP_lineToArgbPitchBuffer(pic.data(), 8, 8, 4, 9, 9, -30.0f, -30.0f, -20.0f, 1e30f, 9);
    EXPECT_EQ(std::count(pic.begin(), pic.end(), 0u), 32);
    EXPECT_EQ(MP_lineToArgbPitchBuffer(nullptr, 8, 8, 4, 1, 1, 0, 0, 1, 1, 1), -2);
}

} // namespace
