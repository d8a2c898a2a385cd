#include "MP_defs.h"
#include "MP_settings.h"
#include "engine_settings_fixture.h"
#include "MP_zoom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The curve table is shared engine state: leave it linear.
class Zoom : public EngineSettingsTest
{
protected:
    void TearDown() override
    {
        MP_UI_CalcZoomTable(1);
        EngineSettingsTest::TearDown();
    }
};

using Picture = std::vector<unsigned short>;

// Every channel tells where it came from: red = x, green = y, blue = x + y.
Picture coordinates(int w, int h)
{
    Picture p(3 * static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* q = &p[3 * (static_cast<size_t>(y) * w + x)];
            q[0] = static_cast<unsigned short>(x);
            q[1] = static_cast<unsigned short>(y);
            q[2] = static_cast<unsigned short>(x + y);
        }
    return p;
}

const unsigned short* at(const Picture& p, int stride, int x, int y)
{
    return &p[3 * (static_cast<size_t>(y) * stride + x)];
}

TEST_F(Zoom, PreviewResolution)
{
    float w, h, f = -1.0f;
    MP_UI_calcPreviewResolution(&w, &h, &f, 6000, 4000, 1.0f);
    EXPECT_EQ(w, 1224.0f);
    EXPECT_EQ(h, 816.0f);
    EXPECT_NEAR(f, 0.20405f, 0.00001f);
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), f);

    MP_UI_calcPreviewResolution(&w, &h, nullptr, 800, 600, 1.0f);
    EXPECT_EQ(w, 800.0f);
    EXPECT_EQ(h, 600.0f);
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), 1.0f);
}

TEST_F(Zoom, SimpleCopiesOrSamplesNearest)
{
    const Picture src = coordinates(40, 30);
    Picture dst(3 * 8 * 6, 0);
    // Exact size at (10, 20): a plain copy, written with a stride of 8.
    ASSERT_EQ(MP_UI_zoomPreviewPicture(src.data(), dst.data(), 5, 4, 8, 40, 30, 10, 20, 15, 24), MP_SUCCESS);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(at(dst, 8, x, y)[0], 10 + x);
            EXPECT_EQ(at(dst, 8, x, y)[1], 20 + y);
        }
    EXPECT_EQ(at(dst, 8, 5, 0)[0], 0); // beyond the width, inside the stride: untouched

    // Another size, called directly: nearest neighbour.
    ASSERT_EQ(MP_UI_zoomPreviewPictureSimple(src.data(), dst.data(), 4, 3, 4, 40, 30, 0, 0, 40, 30), MP_SUCCESS);
    EXPECT_EQ(at(dst, 4, 3, 2)[0], 30);
    EXPECT_EQ(at(dst, 4, 3, 2)[1], 20);

    // A rectangle reaching past the picture repeats its edge.
    ASSERT_EQ(MP_UI_zoomPreviewPictureSimple(src.data(), dst.data(), 5, 4, 5, 40, 30, 37, 28, 42, 32), MP_SUCCESS);
    EXPECT_EQ(at(dst, 5, 1, 1)[0], 38);
    EXPECT_EQ(at(dst, 5, 4, 3)[0], 39);
    EXPECT_EQ(at(dst, 5, 4, 3)[1], 29);
}

// Shrinking 1000 x 1000 to 500 x 500 averages boxes of source columns 2j-1, 2j
// and rows 2i-1, 2i; the first column and row only see source column and row 0.
TEST_F(Zoom, ShrinkByTwoAveragesBoxes)
{
    const Picture src = coordinates(1000, 1000);
    Picture mt(3 * 500 * 500), ui(3 * 500 * 500);
    ASSERT_EQ(MP_MT_zoomPreviewPicture(src.data(), mt.data(), 500, 500, 500, 1000, 1000, 0, 0, 1000, 1000),
              MP_SUCCESS);
    ASSERT_EQ(MP_UI_zoomPreviewPicture(src.data(), ui.data(), 500, 500, 500, 1000, 1000, 0, 0, 1000, 1000),
              MP_SUCCESS);
    EXPECT_EQ(mt, ui);
    EXPECT_EQ(at(mt, 500, 0, 0)[0], 0);
    EXPECT_EQ(at(mt, 500, 7, 3)[0], (13 + 14) / 2);
    EXPECT_EQ(at(mt, 500, 7, 3)[1], (5 + 6) / 2);
    EXPECT_EQ(at(mt, 500, 499, 0)[0], (997 + 998) / 2);

    // 501 x 501 is a shrink below 2: bilinear.
    Picture chosen(3 * 501 * 501), bilinear(3 * 501 * 501);
    MP_MT_zoomPreviewPicture(src.data(), chosen.data(), 501, 501, 501, 1000, 1000, 0, 0, 1000, 1000);
    MP_UI_zoomPreviewPictureInterpolate(src.data(), bilinear.data(), 501, 501, 501, 1000, 1000, 0, 0, 1000, 1000);
    EXPECT_EQ(chosen, bilinear);
}

TEST_F(Zoom, BoxSumsDoNotOverflow)
{
    // A 256 x 256 box of white sums past 2^31 in 32 bits.
    const Picture white(3 * 512 * 512, 65535);
    Picture dst(3 * 2 * 2);
    ASSERT_EQ(MP_UI_zoomPreviewPictureInterpolateLowQuantize(white.data(), dst.data(), 2, 2, 2, 512, 512, 0, 0, 512,
                                                             512),
              MP_SUCCESS);
    EXPECT_EQ(dst, Picture(12, 65535));
}

TEST_F(Zoom, EnlargingInterpolatesBilinearly)
{
    // Two pixels 0 and 16384 stretched to four: x = 0, 0.5, 1, 1.5; the last
    // column samples the clamped last source column.
    const Picture src = {0, 0, 0, 16384, 100, 65535};
    Picture mt(12), ui(12), chosen(12);
    ASSERT_EQ(MP_MT_zoomPreviewPictureInterpolate(src.data(), mt.data(), 4, 1, 4, 2, 1, 0, 0, 2, 1), MP_SUCCESS);
    MP_UI_zoomPreviewPictureInterpolate(src.data(), ui.data(), 4, 1, 4, 2, 1, 0, 0, 2, 1);
    MP_UI_zoomPreviewPicture(src.data(), chosen.data(), 4, 1, 4, 2, 1, 0, 0, 2, 1);
    EXPECT_EQ(mt, (Picture{0, 0, 0, 8192, 50, 32767, 16384, 100, 65535, 16384, 100, 65535}));
    EXPECT_EQ(ui, mt);
    EXPECT_EQ(chosen, mt);
}

TEST_F(Zoom, MultiThreadedMatchesSingleThreaded)
{
    const Picture src = coordinates(37, 23);
    for (int threads : {1, 3, 64}) {
        MP_UI_SetIdealThreadCount(threads);
        Picture mt(3 * 29 * 17), ui(3 * 29 * 17);
        MP_MT_zoomPreviewPictureInterpolate(src.data(), mt.data(), 29, 17, 29, 37, 23, 1.5f, 2.25f, 36, 22);
        MP_UI_zoomPreviewPictureInterpolate(src.data(), ui.data(), 29, 17, 29, 37, 23, 1.5f, 2.25f, 36, 22);
        EXPECT_EQ(mt, ui) << threads;
        Picture mtBox(3 * 9 * 5), uiBox(3 * 9 * 5);
        MP_MT_zoomPreviewPictureInterpolateLowQuantize(src.data(), mtBox.data(), 9, 5, 9, 37, 23, 0, 0, 37, 23);
        MP_UI_zoomPreviewPictureInterpolateLowQuantize(src.data(), uiBox.data(), 9, 5, 9, 37, 23, 0, 0, 37, 23);
        EXPECT_EQ(mtBox, uiBox) << threads;
    }
}

TEST_F(Zoom, WeightMaps)
{
    // One channel, bilinear: 3 x 1 map stretched to 5 columns, stride 6.
    const std::vector<unsigned short> map = {0, 1000, 3000};
    std::vector<unsigned short> dst(12, 7);
    ASSERT_EQ(MP_MT_zoomWeightBufferInterpolate(map.data(), dst.data(), 5, 2, 6, 3, 1, 0, 0, 2.5f, 1), MP_SUCCESS);
    const std::vector<unsigned short> row = {0, 500, 1000, 2000, 3000};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(dst[6 * y + x], row[x]) << x;
        EXPECT_EQ(dst[6 * y + 5], 7);
    }

    // Box average of signed samples, box ends inclusive: 6 x 2 map to 3 x 1;
    // box of column j spans source columns 2j - 1 .. 2j + 1, rows 0 and 1.
    const std::vector<short> weights = {-4, 2, 10, -30, 6, 6, -4, 2, 10, -30, 6, 6};
    std::vector<unsigned short> out(3);
    ASSERT_EQ(MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(
                  reinterpret_cast<const unsigned short*>(weights.data()), out.data(), 3, 1, 3, 6, 2, 0, 0, 6, 2),
              MP_SUCCESS);
    EXPECT_EQ(static_cast<short>(out[0]), (-4 + 2) * 2 / 4);
    EXPECT_EQ(static_cast<short>(out[1]), (2 + 10 - 30) * 2 / 6);
    EXPECT_EQ(static_cast<short>(out[2]), (-30 + 6 + 6) * 2 / 6);
}

TEST_F(Zoom, ArgumentsAndCancel)
{
    const Picture src = coordinates(4, 4);
    Picture dst(3 * 4 * 4, 9);
    EXPECT_EQ(MP_MT_zoomPreviewPicture(nullptr, dst.data(), 2, 2, 2, 4, 4, 0, 0, 4, 4), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_zoomPreviewPicture(src.data(), nullptr, 2, 2, 2, 4, 4, 0, 0, 4, 4), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_zoomPreviewPictureInterpolate(src.data(), dst.data(), 0, 2, 2, 4, 4, 0, 0, 4, 4), MP_SUCCESS);
    EXPECT_EQ(MP_UI_zoomPreviewPictureInterpolate(src.data(), dst.data(), 2, 2, 2, 0, 4, 0, 0, 4, 4), MP_BADSIZE);
    EXPECT_EQ(dst, Picture(3 * 4 * 4, 9));

    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_MT_zoomPreviewPictureInterpolate(src.data(), dst.data(), 3, 3, 3, 4, 4, 0, 0, 4, 4), MP_CANCELLED);
    EXPECT_EQ(MP_MT_zoomPreviewPictureInterpolateLowQuantize(src.data(), dst.data(), 2, 2, 2, 4, 4, 0, 0, 4, 4),
              MP_CANCELLED);
    EXPECT_EQ(dst, Picture(3 * 4 * 4, 9));
}

TEST_F(Zoom, InterpolationCurves)
{
    struct Case
    {
        int type;
        int entry;
        int expected;
    };
    // Type 3 uses the exponent 0.333: entry 64 would be 1698 with one third.
    const Case cases[] = {{1, 0, 0},     {1, 255, 16384}, {1, 128, 8224}, {2, 0, 0}, {2, 255, 16384},
                          {3, 64, 1697}, {4, 0, 0},       {4, 255, 16384}, {7, 255, 0}, {0, 128, 0}};
    for (const Case& c : cases) {
        MP_UI_CalcZoomTable(c.type);
        EXPECT_EQ(MP_iinterpoltable[c.entry], c.expected) << "type " << c.type << " entry " << c.entry;
    }
    // Every S-curve rises from 0 to 1 and passes the middle near 8192.
    for (int type = 2; type <= 6; ++type) {
        MP_UI_CalcZoomTable(type);
        for (int i = 1; i < 256; ++i)
            ASSERT_GE(MP_iinterpoltable[i], MP_iinterpoltable[i - 1]) << type;
        EXPECT_NEAR(MP_iinterpoltable[127] + MP_iinterpoltable[128], 16384, 2 * 1024) << type;
    }
}

} // namespace
