/*
 * Checks the building blocks behind the mask kernels on small planes with expected values derived
 * by hand: luminance map, detail mask, normalising, blurring, inverting, combining, showing and
 * blending. They work on plain 16-bit planes supplied by the caller and report a status code.
 * Thread count, panorama mode, adaptive mode and the cancel request are global settings, which the
 * fixture resets around each test. The detail mask also reads a global response table, rebuilt
 * only when its first argument asks for it, so the order of calls with different strengths
 * matters.
 */
#include "MP_blur.h"
#include "MP_calc_mask.h"
#include "MP_defs.h"
#include "MP_settings.h"
#include "MP_temptables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

using Plane = std::vector<unsigned short>;

// The weights 0.25, 0.5 and 0.25 add up to 1 and are exact in binary, so expected luminance values
// can be calculated without rounding doubts.
struct MaskServices : ::testing::Test
{
    void SetUp() override
    {
        MP_ResetSettingsToStaticValues();
        MP_UI_SetIdealThreadCount(4);
        params = std::make_unique<MP_Params>();
        params->lumr = 0.25f;
        params->lumg = 0.5f;
        params->lumb = 0.25f;
    }
    void TearDown() override { MP_ResetSettingsToStaticValues(); }

    std::unique_ptr<MP_Params> params;
};

Plane randomPlane(size_t count, unsigned seed)
{
    // The output of std::mt19937 is fixed by the standard, so a seed gives the same plane on each
    // platform.
    std::mt19937 generator(seed);
    Plane plane(count);
    for (auto& v : plane)
        v = static_cast<unsigned short>(generator() & 0xFFFF);
    return plane;
}

// The detail response of a strength passed with a rebuild, at table index i.
int detailTableValue(float strength, int index)
{
    const float s = 0.99f * strength;
    // The exponent falls from 0.8 at strength 0 to about 0.005 at strength 1, where even small
    // detail is lifted close to 65535. Index 52 at strength 0 gives (52 / 524288)^0.8 * 65535 =
    // 41.
    const float e = powf(s, 0.5f) * -0.799f + 0.8f;
    return static_cast<int>(powf(static_cast<float>(index) * (1.0f / 524288.0f), e) * 65535.0f);
}

TEST_F(MaskServices, LuminanceMapFromWeightsOrColourMap)
{
    const Plane rgb = {1000, 2000, 3000, 65535, 65535, 65535, 0, 65535, 0};
    Plane lum(3);
    ASSERT_EQ(MP_Mask_LuminanceMap(rgb.data(), nullptr, lum.data(), 3, 1, params.get()), MP_SUCCESS);
    // First pixel: 250 + 1000 + 750 = 2000. Pure green: 65535 * 0.5 = 32767.5, truncated to 32767.
    EXPECT_EQ(lum, (Plane{2000, 65535, 32767}));

    // The colour map counts only while the adaptive mode is on.
    const Plane colmap = {32767, 0, 0, 0, 0, 32767, 0, 16384, 16383};
    MP_Mask_LuminanceMap(rgb.data(), colmap.data(), lum.data(), 3, 1, params.get());
    EXPECT_EQ(lum, (Plane{2000, 65535, 32767}));
    MP_UI_SetAdaptiveLumPerPixelMode(0x100);
    MP_Mask_LuminanceMap(rgb.data(), colmap.data(), lum.data(), 3, 1, params.get());
    // The map holds one weight per channel and pixel on a scale of 32768, so 32767 is slightly
    // less than 1: 1000 * 32767 / 32768 = 999.97 becomes 999, and 65535 becomes 65533.
    EXPECT_EQ(lum, (Plane{999, 65533, 32767}));

    // Weights summing to more than one clamp instead of wrapping.
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    params->lumr = params->lumg = params->lumb = 1.0f;
    MP_Mask_LuminanceMap(rgb.data(), nullptr, lum.data(), 3, 1, params.get());
    // 1000 + 2000 + 3000 = 6000 fits; white adds up to 196605 and is limited to 65535.
    EXPECT_EQ(lum, (Plane{6000, 65535, 65535}));
}

TEST_F(MaskServices, FlatMapGivesTheFloorEntryEverywhere)
{
    // Strength 0 has to come last: the table check after the loop reads what the final rebuild
    // left behind.
    for (float strength : {1.0f, 0.5f, 0.0f})
    {
        const Plane lum(7 * 5, 30000);
        Plane mask(lum.size());
        ASSERT_EQ(MP_Mask_CalcDetailMask(1, 4, 7, 5, lum.data(), mask.data(), strength, 0.0f, 1.0f, params.get()),
                  MP_SUCCESS);
        const float s = 0.99f * strength;
        // Without any detail the input of the response is this floor. At strength 1 it is
        // 0.00000199, which still gives index 1; at strength 0.5 it gives index 26.
        const float floor = ((1.0f - s) * 0.99f + 0.01f) * 0.0001f;
        const int expected = detailTableValue(strength, static_cast<int>(floor * 524288.0f));
        EXPECT_EQ(mask, Plane(lum.size(), static_cast<unsigned short>(expected))) << strength;
    }
    // Strength 0: the floor 0.0001 lands on index 52.
    EXPECT_EQ(MP_itemp_table[52], 41);
}

TEST_F(MaskServices, DetailNeighbourhoodAtTheEdges)
{
    // 4 x 3 map, flat except where a test puts a bump; the corner pixel (0, 0)
    // sees the bump only where its neighbourhood reaches.
    auto cornerValue = [&](int bx, int by, int panorama) {
        Plane lum(12, 20000);
        lum[static_cast<size_t>(by * 4 + bx)] = 60000;
        Plane mask(12);
        // The mode is set on each call because it is global and would otherwise carry over from
        // the previous case.
        MP_UI_SetPanoramaMode(panorama);
        MP_Mask_CalcDetailMask(1, 3, 4, 3, lum.data(), mask.data(), 0.5f, 0.0f, 1.0f, params.get());
        return mask[0];
    };
    // The reference for a map without any bump. Comparing with it shows whether the bump was seen
    // by pixel (0, 0), whatever its exact effect.
    const unsigned short flat = [&] {
        Plane lum(12, 20000);
        Plane mask(12);
        MP_Mask_CalcDetailMask(1, 3, 4, 3, lum.data(), mask.data(), 0.5f, 0.0f, 1.0f, params.get());
        return mask[0];
    }();
    EXPECT_NE(cornerValue(1, 1, 0), flat);   // below-right
    EXPECT_NE(cornerValue(1, 0, 0), flat);   // right
    EXPECT_EQ(cornerValue(0, 2, 0), flat);   // two rows down
    EXPECT_EQ(cornerValue(3, 0, 0), flat);   // last column without panorama
    EXPECT_NE(cornerValue(3, 0, 1), flat);   // ... and across the seam with it
    EXPECT_NE(cornerValue(3, 1, 1), flat);
    // Across the seam the neighbourhood reaches one column, from 0 to 3, and not on to column 2.
    EXPECT_EQ(cornerValue(2, 0, 1), flat);

    // Pixel (0, 0): centre, right, below, below-right with weights 4, 2, 2, 1.
    Plane lum(12, 0);
    lum[1] = 65535;
    Plane mask(12);
    // The last case above left panorama on. Column 3 would then join the neighbourhood and the
    // four-pixel sum below would no longer apply.
    MP_UI_SetPanoramaMode(0);
    MP_Mask_CalcDetailMask(1, 3, 4, 3, lum.data(), mask.data(), 0.0f, 0.0f, 1.0f, params.get());
    // The mean is unweighted, (0 + 65535 + 0 + 0) / 4; the weights enter only in the squared
    // differences that follow.
    const float m = 65535.0f / 4.0f;
    const float d = 4 * m * m + 2 * (m - 65535.0f) * (m - 65535.0f) + 2 * m * m + m * m;
    const float floor = ((1.0f - 0.0f) * 0.99f + 0.01f) * 0.0001f;
    // The weights add up to 9. In units of 65535 the sum is 0.25 + 1.125 + 0.125 + 0.0625 =
    // 1.5625, so the input is about 0.174 before the floor is mixed in.
    const float t = d * MP_INV65535 * MP_INV65535 / 9.0f * (1.0f - floor) + floor;
    EXPECT_EQ(mask[0], detailTableValue(0.0f, static_cast<int>(t * 524288.0f)));
}

TEST_F(MaskServices, DetailOfSingleRowAndColumnPictures)
{
    // One row: the inner columns use the row itself above and below; the
    // edges use only their row. Nothing is read outside the map.
    const Plane row = {100, 40000, 100, 40000, 100};
    Plane mask(5);
    ASSERT_EQ(MP_Mask_CalcDetailMask(1, 8, 5, 1, row.data(), mask.data(), 0.5f, 0.0f, 1.0f, params.get()),
              MP_SUCCESS);
    // The row is a mirror image of itself, so the result must be as well; a neighbour taken from
    // the wrong side would break this.
    EXPECT_EQ(mask[1], mask[3]);
    EXPECT_EQ(mask[0], mask[4]);
    EXPECT_GT(mask[2], 0);

    const Plane column = {100, 40000, 100};
    Plane columnMask(3);
    // With a width of 1 the first column is also the last, so wrapping around has to lead back to
    // the same pixel.
    MP_UI_SetPanoramaMode(1);
    MP_Mask_CalcDetailMask(1, 8, 1, 3, column.data(), columnMask.data(), 0.5f, 0.0f, 1.0f, params.get());
    EXPECT_EQ(columnMask[0], columnMask[2]);
}

TEST_F(MaskServices, DetailLuminanceTermAndInversion)
{
    EXPECT_EQ(MP_Mask_LuminanceTerm(0, -1.0f), -65534);
    EXPECT_EQ(MP_Mask_LuminanceTerm(65535, 1.0f), 65534);
    EXPECT_EQ(MP_Mask_LuminanceTerm(65535, -1.0f), 0);
    EXPECT_EQ(MP_Mask_LuminanceTerm(0, 1.0f), 0);
    // A positive amount raises bright values and a negative one lowers dark ones, each beyond a
    // threshold: at 0.5, 40000 lies 7232 above 32768; at -0.5, 10000 lies 22767 below 32767.
    // Values on the other side get 0.
    EXPECT_EQ(MP_Mask_LuminanceTerm(40000, 0.5f), 7232);
    EXPECT_EQ(MP_Mask_LuminanceTerm(10000, -0.5f), -22767);
    EXPECT_EQ(MP_Mask_LuminanceTerm(10000, 0.0f), 0);

    // A negative amount on black drives the mask to 0, never round to a
    // high value; inverted it becomes 65535.
    const Plane black(16, 0);
    Plane mask(16);
    MP_Mask_CalcDetailMask(1, 2, 4, 4, black.data(), mask.data(), 1.0f, -1.0f, 1.0f, params.get());
    EXPECT_EQ(mask, Plane(16, 0));
    // The first argument 0 reuses the response table of the call above, which is valid because the
    // strength is the same. The inversion comes after the limiting, so 0 turns into 65535.
    MP_Mask_CalcDetailMask(0, 2, 4, 4, black.data(), mask.data(), 1.0f, -1.0f, -1.0f, params.get());
    EXPECT_EQ(mask, Plane(16, 65535));

    const Plane white(16, 65535);
    // Flat white at strength 0 has the response 41, and the term adds 65534. The sum 65575 must
    // stop at 65535; wrapped to 16 bits it would be 39.
    MP_Mask_CalcDetailMask(1, 2, 4, 4, white.data(), mask.data(), 0.0f, 1.0f, 1.0f, params.get());
    EXPECT_EQ(mask, Plane(16, 65535));
}

TEST_F(MaskServices, DetailMaskDoesNotDependOnThreadsOrSlices)
{
    const Plane lum = randomPlane(37 * 29, 7);
    Plane one(lum.size());
    Plane many(lum.size());
    MP_UI_SetIdealThreadCount(1);
    MP_Mask_CalcDetailMask(1, 1, 37, 29, lum.data(), one.data(), 0.3f, 0.4f, -1.0f, params.get());
    MP_UI_SetIdealThreadCount(8);
    // 64 slices for 29 rows leave some slices without any row, and both runs rebuild the table
    // with the same strength.
    MP_Mask_CalcDetailMask(1, 64, 37, 29, lum.data(), many.data(), 0.3f, 0.4f, -1.0f, params.get());
    EXPECT_EQ(one, many);
}

TEST_F(MaskServices, DetailMaskNeedsBothBuffers)
{
    Plane lum(4, 1);
    Plane mask(4, 7);
    EXPECT_EQ(MP_Mask_CalcDetailMask(1, 2, 2, 2, nullptr, mask.data(), 0.5f, 0, 1, params.get()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_Mask_CalcDetailMask(1, 2, 2, 2, lum.data(), nullptr, 0.5f, 0, 1, params.get()), MP_ZEROPOINTER);
    EXPECT_EQ(mask, Plane(4, 7));
}

TEST_F(MaskServices, NormalizeStretchesTheRange)
{
    // With equal minimum and maximum there is no range to divide by, so the plane must stay as it
    // is.
    Plane constant(50, 1234);
    MP_Mask_Normalize(constant.data(), 10, 5, params.get());
    EXPECT_EQ(constant, Plane(50, 1234));

    Plane two = {1000, 2000, 1500, 1000};
    MP_Mask_Normalize(two.data(), 2, 2, params.get());
    // The range is 1000 to 2000. For 1500, 500 * 16383 / 1000 is 8191 in integers, times 4 gives
    // 32764; the maximum gives 4 * 16383 = 65532.
    EXPECT_EQ(two, (Plane{0, 65532, 4 * (500 * 16383 / 1000), 0}));

    // Fewer rows than slices: the empty slices take no part in the range.
    MP_UI_SetIdealThreadCount(32);
    Plane tall = {300, 400, 500};
    MP_Mask_Normalize(tall.data(), 1, 3, params.get());
    EXPECT_EQ(tall, (Plane{0, 32764, 65532}));
}

TEST_F(MaskServices, BlurPassesFollowTheRadius)
{
    const Plane mask = randomPlane(24 * 16, 11);
    auto blurred = [&](float radius, bool noAlloc) {
        Plane m = mask;
        Plane work(m.size());
        EXPECT_EQ(noAlloc ? MP_Mask_BlurNoAlloc(m.data(), 24, 16, work.data(), radius)
                          : MP_Mask_Blur(m.data(), 24, 16, radius),
                  MP_SUCCESS);
        return m;
    };
    auto boxBlur = [&](int radius, int passes) {
        Plane m = mask;
        MP_MT_BlurUnsignedShortBufferKernelSize(radius, passes, 24, 16, m.data(), m.data(), 2, 2);
        return m;
    };
    // A radius below 1, like NaN on the next line, counts as no blur: the call succeeds and the
    // mask is unchanged.
    EXPECT_EQ(blurred(0.5f, false), mask);
    EXPECT_EQ(blurred(std::nanf(""), false), mask);
    EXPECT_EQ(blurred(1.0f, false), boxBlur(1, 1));
    // The radius is truncated to 3 and two passes are made, while radius 1 above gets a single
    // pass.
    EXPECT_EQ(blurred(3.7f, false), boxBlur(3, 2));
    EXPECT_EQ(blurred(4.2f, true), blurred(4.2f, false));

    MP_UI_SetPanoramaMode(1);
    auto record = std::make_unique<MP_Params>();
    record->p[0][0] = 3.7f;
    record->p[1][0] = 2.0f;
    Plane wrapped = mask;
    MP_BlurUnsignedShortBufferNoClip(24, 16, wrapped.data(), wrapped.data(), 2, 2, record.get());
    EXPECT_EQ(blurred(3.7f, false), wrapped);
    // Shows that panorama really takes another path here; if both blurs agreed, the check before
    // would prove nothing about the mode.
    EXPECT_NE(wrapped, boxBlur(3, 2));

    // Without a work buffer nothing is blurred, and the caller hears of it.
    MP_UI_SetPanoramaMode(0);
    Plane untouched = mask;
    EXPECT_EQ(MP_Mask_BlurNoAlloc(untouched.data(), 24, 16, nullptr, 3.0f), MP_OUTOFMEMORY);
    EXPECT_EQ(untouched, mask);
}

TEST_F(MaskServices, InvertNarrowShowAndBlend)
{
    Plane mask = {0, 1, 65535, 30000};
    MP_Mask_Invert(mask.data(), 2, 2, 0, params.get());
    EXPECT_EQ(mask, (Plane{0, 1, 65535, 30000}));
    // The last number acts as a switch: 0 leaves the mask alone, and 5 inverts it fully, each
    // value v becoming 65535 - v.
    MP_Mask_Invert(mask.data(), 2, 2, 5, params.get());
    EXPECT_EQ(mask, (Plane{65535, 65534, 0, 35535}));

    Plane final = {100, 65535, 7, 40000};
    MP_Mask_ToFinal(final.data(), mask.data(), 2, 2, params.get());
    // The running mask keeps the smaller value at each pixel, so it can shrink but never grow.
    EXPECT_EQ(final, (Plane{100, 65534, 0, 35535}));

    const Plane picture = randomPlane(12, 3);
    for (int amount : {0, 1, 2})
    {
        Plane shown = picture;
        MP_Mask_Show(shown.data(), mask.data(), 2, 2, amount, params.get());
        EXPECT_EQ(shown, picture);
    }
    Plane grey = picture;
    // 16384 is the full amount: the picture is replaced by the mask, the same value in all three
    // channels of a pixel.
    MP_Mask_Show(grey.data(), mask.data(), 2, 2, 16384, params.get());
    for (size_t i = 0; i < 12; ++i)
        EXPECT_NEAR(grey[i], mask[i / 3], 1) << i;
    // Half way, through the single-precision round trip.
    Plane half = {0, 0, 65535, 65535, 65535, 65535};
    const Plane halfMask = {65535, 0};
    MP_Mask_Show(half.data(), halfMask.data(), 2, 1, 8192, params.get());
    // Half of 65535 is 32767.5 and is truncated, while 65535 mixed with 65535 has to come back as
    // 65535 and lose nothing.
    EXPECT_EQ(half, (Plane{32767, 32767, 65535, 32767, 32767, 32767}));

    const Plane before = randomPlane(3 * 64, 4);
    const Plane result = randomPlane(3 * 64, 5);
    // A fully selected mask (as freshly created) keeps the result exactly,
    // an empty one restores the picture from before, half way mixes evenly.
    Plane kept = result;
    // Weights run to 16384. A plain 65535 >> 2 gives 16383 and would let a trace of the earlier
    // picture through, which the exact comparison below rules out.
    MP_MT_BlendMaskToImage(8, 8, before.data(), kept.data(), Plane(64, 65535).data());
    EXPECT_EQ(kept, result);
    Plane mixed = result;
    MP_MT_BlendMaskToImage(8, 8, before.data(), mixed.data(), Plane(64, 32768).data());
    // The mask value 32768 >> 2 = 8192 is half of 16384, so both pictures get the same weight. The
    // largest sum, 65535 * 16384, still fits a 32-bit int.
    for (size_t i = 0; i < mixed.size(); ++i)
        EXPECT_EQ(mixed[i], (before[i] * 8192 + result[i] * 8192) >> 14) << i;
    Plane restored = result;
    MP_MT_BlendMaskToImage(8, 8, before.data(), restored.data(), Plane(64, 0).data());
    EXPECT_EQ(restored, before);
    Plane untouched = result;
    EXPECT_EQ(MP_MT_BlendMaskToImage(8, 8, before.data(), untouched.data(), nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(untouched, result);
}

TEST_F(MaskServices, PendingCancelWritesNothing)
{
    const Plane rgb = randomPlane(3 * 16, 9);
    Plane plane = randomPlane(16, 10);
    const Plane original = plane;
    Plane image = rgb;
    // The request stays pending: none of the calls below clears it, so each has to notice it
    // independently and return before its first write.
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_Mask_LuminanceMap(rgb.data(), nullptr, plane.data(), 4, 4, params.get()), MP_CANCELLED);
    // The picture data doubles as luminance input: the 4 x 4 map needs 16 values and rgb holds 48.
    EXPECT_EQ(MP_Mask_CalcDetailMask(1, 4, 4, 4, rgb.data(), plane.data(), 0.5f, 0, 1, params.get()), MP_CANCELLED);
    EXPECT_EQ(MP_Mask_Normalize(plane.data(), 4, 4, params.get()), MP_CANCELLED);
    EXPECT_EQ(MP_Mask_Blur(plane.data(), 4, 4, 2.0f), MP_CANCELLED);
    EXPECT_EQ(MP_Mask_Invert(plane.data(), 4, 4, 1, params.get()), MP_CANCELLED);
    EXPECT_EQ(MP_Mask_ToFinal(plane.data(), Plane(16, 0).data(), 4, 4, params.get()), MP_CANCELLED);
    EXPECT_EQ(MP_Mask_Show(image.data(), plane.data(), 4, 4, 16384, params.get()), MP_CANCELLED);
    EXPECT_EQ(MP_MT_BlendMaskToImage(4, 4, rgb.data(), image.data(), Plane(16, 0).data()), MP_CANCELLED);
    EXPECT_EQ(plane, original);
    EXPECT_EQ(image, rgb);
}

} // namespace
