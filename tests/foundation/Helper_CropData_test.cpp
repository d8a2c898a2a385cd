/*
 * Checks how a crop selection in relative coordinates becomes a pixel rectangle, and which values
 * the crop data and its aspect ratio take by default, on presets, on bad input and after a reset.
 * The rectangle cases go through one helper that fills the crop data, runs the conversion and
 * hands back the edges for comparison with a table. A positive aspect shrinks one side of the
 * selection around its centre, while the table's 0 and -1 leave the selection as it is.
 */
#include "Helper_CropData.h"

#include <gtest/gtest.h>

namespace {

// The order L, R, T, B follows the out parameters of the conversion, not the left, top, right,
// bottom order in which the relative rectangle is set.
struct SRect
{
    int L, R, T, B;
};

SRect pixelRect(float left, float top, float right, float bottom, float aspect, int w, int h)
{
    SCropData data;
    data.rRectCropRel.Set(left, top, right, bottom);
    data.fAspectRatio = aspect;
    SRect r{};
    int W = 0, H = 0;
    CropData::CreateCropLRTBvaluesFromData(&data, w, h, &r.L, &r.R, &r.T, &r.B, &W, &H);
    // Width and height must agree with the edges after truncation, so right and bottom are
    // exclusive.
    EXPECT_EQ(W, r.R - r.L);
    EXPECT_EQ(H, r.B - r.T);
    return r;
}

} // namespace

TEST(CropDataTest, PixelRectangleOfRelativeEdgesAndAspect)
{
    struct Case
    {
        const char* what;
        float left, top, right, bottom, aspect;
        int w, h;
        SRect expected;
    };
    // Edges are cut down, not rounded: 0.9 * 1001 = 900.9 gives 900. In the 16:9 case the edges
    // 1500 - 562.5 and 1500 + 562.5 become 937 and 2062.
    const Case cases[] = {
        {"whole picture, free", 0.0f, 0.0f, 1.0f, 1.0f, -1.0f, 4000, 3000, {0, 4000, 0, 3000}},
        {"truncated edges", 0.1f, 0.1f, 0.9f, 0.9f, 0.0f, 1001, 501, {100, 900, 50, 450}},
        // Square on a landscape selection: the height stays, the width
        // shrinks around the centre (cx = 2000).
        {"square, landscape", 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 4000, 3000, {500, 3500, 0, 3000}},
        {"square, portrait", 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 3000, 4000, {0, 3000, 500, 3500}},
        // 16:9 on a selection that is too tall: the height shrinks around
        // the centre (cy = 1500, 2000 * 9 / 16 = 1125).
        {"16:9, too tall", 0.25f, 0.0f, 0.75f, 1.0f, 16.0f / 9.0f, 4000, 3000, {1000, 3000, 937, 2062}},
        // 1:2 on a landscape picture: the width shrinks to 300 * 0.5 around
        // cx = 200.
        {"1:2 on landscape", 0.0f, 0.0f, 1.0f, 1.0f, 0.5f, 400, 300, {125, 275, 0, 300}},
        {"empty selection", 0.5f, 0.5f, 0.5f, 0.5f, -1.0f, 400, 300, {200, 200, 150, 150}},
    };
    for (const Case& c : cases) {
        const SRect r = pixelRect(c.left, c.top, c.right, c.bottom, c.aspect, c.w, c.h);
        EXPECT_EQ(r.L, c.expected.L) << c.what;
        EXPECT_EQ(r.R, c.expected.R) << c.what;
        EXPECT_EQ(r.T, c.expected.T) << c.what;
        EXPECT_EQ(r.B, c.expected.B) << c.what;
    }
}

TEST(CropDataTest, NullOutPointersAreSkipped)
{
    SCropData data;
    int W = 0;
    CropData::CreateCropLRTBvaluesFromData(&data, 640, 480, nullptr, nullptr, nullptr, nullptr, &W, nullptr);
    EXPECT_EQ(W, 640);
    // Null data has no result to compare; the call just has to return.
    CropData::CreateCropLRTBvaluesFromData(nullptr, 640, 480, nullptr, nullptr, nullptr, nullptr, &W, nullptr);
}

TEST(CropDataTest, ResetValuesAndAspectPresets)
{
    SCropData data;
    EXPECT_FALSE(data.bIsCropUsed);
    EXPECT_EQ(data.rRectCropRel.Right(), 1.0f);
    EXPECT_EQ(data.rRectCropRel.Bottom(), 1.0f);
    EXPECT_EQ(data.fAspectRatio, -1.0f);
    EXPECT_TRUE(data.bIsBottom);
    EXPECT_EQ(data.eTextSize, SCropData::eTXT_NORMAL);
    EXPECT_EQ(data.strFontName, QStringLiteral("Arial"));
    EXPECT_TRUE(SCropResult().bIsRejected);

    CAspectRatio a;
    EXPECT_EQ(a.Ratio(), -1.0f);
    EXPECT_FALSE(a.InputAvailable());
    EXPECT_EQ(a.GetValue(0), 1.0f) << "the free mode's -1 is clamped";
    a.Set(static_cast<CAspectRatio::ERatios>(3));
    EXPECT_FLOAT_EQ(a.Ratio(), 10.0f / 7.0f);
    a.Set(static_cast<CAspectRatio::ERatios>(47));
    EXPECT_EQ(a.GetValue(1), 16.18f);
    // The fixed pair is stored first and takes effect once its mode is selected: 1.5 / 1.0 gives
    // the ratio 1.5.
    a.SetFixedAB(1.5f, 1.0f);
    a.Set(CAspectRatio::eRATIO_FREE_AB_FIXED);
    EXPECT_FLOAT_EQ(a.Ratio(), 1.5f);
    EXPECT_FALSE(a.InputAvailable());
    // Values are limited to 1 to 999.99. Only the indices 0 and 1 exist: writing index 2 changes
    // neither of them, and reading index 5 gives -1.
    a.SetValue(0, 0.2f);
    a.SetValue(1, 5000.0f);
    a.SetValue(2, 3.0f);
    EXPECT_EQ(a.GetValue(0), 1.0f);
    EXPECT_EQ(a.GetValue(1), 999.99f);
    EXPECT_EQ(a.GetValue(5), -1.0f);
    a.Set(static_cast<CAspectRatio::ERatios>(72));
    EXPECT_EQ(a.m_eRatio, CAspectRatio::eRATIO_FREE_AB_FIXED);
    EXPECT_EQ(a.Ratio(), -1.0f);

    data.aspectRatio = a;
    data.Reset();
    // A reset returns to the free mode but keeps the fixed pair set earlier.
    EXPECT_EQ(data.aspectRatio.m_eRatio, CAspectRatio::eRATIO_FREE);
    EXPECT_EQ(data.aspectRatio.m_fFixedA, 1.5f);
}
