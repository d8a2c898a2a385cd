/*
 * Runs operations on 16-bit masks: flood fill, picking by colour, erosion and dilation, smoothing
 * and pasting. Picking works from a blurred reference picture in a shared buffer, which the
 * fixture releases after each test so that none starts from another's. Operations whose result is
 * checked return 0 when done, -1 when an allocation fails, -2 for a missing buffer, -7 for a bad
 * size and -99 for an unknown kind. Tests that inject an allocation failure switch it off with -1
 * before they go on.
 */
#include "MP_alloc.h"
#include "MP_calc_sp.h"
#include "MP_calc_sp_mask.h"
#include "MP_settings.h"
#include "engine_test_support.h"

#include <algorithm>
#include <vector>

namespace {

class MaskOpsTest : public EngineTest
{
protected:
    void TearDown() override
    {
        MP_UI_ReleaseCreateMaskBuffer();
        EngineTest::TearDown();
    }
};

using Mask = std::vector<unsigned short>;

int countOf(const Mask& m, unsigned short v)
{
    return static_cast<int>(std::count(m.begin(), m.end(), v));
}

} // namespace

TEST_F(MaskOpsTest, FillValues)
{
    const int w = 12, h = 9;
    struct Case
    {
        const char* what;
        unsigned short start, opacity;
        int x, y;
        int expectFilled;     // pixels holding the fill value afterwards
        unsigned short value; // the fill value
    };
    // The value written is the opacity less 192: 65535 gives 65343, 30192 gives 30000 and 192
    // gives 0.
    const Case cases[] = {
        {"opacity 192: only the clicked pixel, set to 0", 500, 192, 3, 3, 1, 0},
        {"empty mask, full opacity", 0, 65535, 0, 0, w * h, 65343},
        {"clicked pixel above the value goes down to it", 40000, 30192, 5, 5, 1, 30000},
        {"a seed outside changes nothing", 0, 65535, w, 2, 0, 65343},
        {"a negative seed changes nothing", 0, 65535, -1, 2, 0, 65343},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mask m(w * h, c.start);
        // The clicked pixel takes the value even if it was higher, but the fill spreads only into
        // pixels below the value. With 40000 all round and a value of 30000 it ends after one
        // pixel.
        MP_UI_FillMaskAtPos(c.x, c.y, w, h, m.data(), c.opacity);
        EXPECT_EQ(countOf(m, c.value), c.expectFilled);
        // In each case start and value differ, so the two counts cannot overlap, and their sum
        // proves that no pixel took a third value.
        EXPECT_EQ(countOf(m, c.start) + countOf(m, c.value), w * h);
    }
    // Nothing is compared here; with a null mask the call only has to return.
    MP_UI_FillMaskAtPos(0, 0, w, h, nullptr, 65535);
}

TEST_F(MaskOpsTest, FillIsFourConnectedAndBoundedByWalls)
{
    const int n = 16;
    Mask m(n * n, 0);
    // Neighbouring wall pixels touch only at their corners, so a fill that also stepped diagonally
    // would leak into the lower right half.
    for (int i = 0; i < n; ++i)
        m[i * n + (n - 1 - i)] = 65535; // a diagonal wall
    MP_UI_FillMaskAtPos(0, 0, n, n, m.data(), 20192);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const unsigned short want = x + y < n - 1 ? 20000 : (x + y == n - 1 ? 65535 : 0);
            ASSERT_EQ(m[y * n + x], want) << x << "," << y;
        }
}

TEST_F(MaskOpsTest, FillThroughAMazeOfNarrowGaps)
{
    // Walls every second row with a one-pixel gap at alternating ends, and
    // many single gaps in every wall: fronts grow beyond the usual room.
    const int w = 301, h = 301;
    Mask m(w * h, 0);
    // The gaps shift by one column from wall to wall: row 1 is open at x = 0, 3, 6 and so on, row
    // 3 at 1, 4, 7. The fill must therefore move sideways between walls, with many fronts at once.
    for (int y = 1; y < h; y += 2)
        for (int x = 0; x < w; ++x)
            m[y * w + x] = (x % 3 == ((y / 2) % 3)) ? 0 : 65535;
    MP_UI_FillMaskAtPos(w / 2, 0, w, h, m.data(), 65535);
    // Only even rows are compared, because odd rows also hold wall pixels that stay at 65535.
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(m[y * w + x], 65343) << x << "," << y;
}

TEST_F(MaskOpsTest, PickToleranceAndModes)
{
    const int w = 20, h = 10;
    std::vector<unsigned short> pic(w * h * 3, 10000);
    // Only the right half of row 5 is bright; the seed (2, 2) lies in the dark part, so pixel (19,
    // 5) stands for a colour that must not match.
    for (int x = 10; x < w; ++x)
        for (int c = 0; c < 3; ++c)
            pic[(5 * w + x) * 3 + c] = 60000;
    // 777 is neither 0 nor 65535, so a pixel that the pick failed to write would show.
    Mask m(w * h, 777);
    // Tolerance 0: only distance 0 counts (the blurred reference is flat far
    // from the bright row).
    ASSERT_EQ(MP_UI_CreateMaskAtPos(0, 0, 2, 2, w, h, 0.0f, m.data(), pic.data()), 0);
    EXPECT_EQ(m[0], 65535);
    EXPECT_EQ(m[5 * w + 19], 0);
    // Merge keeps higher values and never lowers.
    Mask merged(w * h, 777);
    // The pick alone gives this pixel 0, as seen above, so only taking the larger of old and new
    // keeps 1234.
    merged[5 * w + 19] = 1234;
    ASSERT_EQ(MP_UI_CreateMaskAtPos(0, 1, 2, 2, w, h, 0.0f, merged.data(), pic.data()), 0);
    EXPECT_EQ(merged[0], 65535);
    EXPECT_EQ(merged[5 * w + 19], 1234);
    // Tolerance 1: everything but the farthest pixels above 0.
    ASSERT_EQ(MP_UI_CreateMaskAtPos(1, 0, 2, 2, w, h, 1.0f, m.data(), pic.data()), 0);
    EXPECT_GT(*std::min_element(m.begin(), m.end()), 0);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(2, 0, 2, 2, w, h, 1.0f, m.data(), pic.data()), -99);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(0, 0, 2, 2, w, h, 1.0f, nullptr, pic.data()), -2);
    // No reference picture: -1 and the mask unchanged.
    MP_UI_ReleaseCreateMaskBuffer();
    // The buffer is released before the failure is set, because a reference still held could spare
    // the pick the allocation that has to fail.
    Mask before = m;
    MP_SetAllocationFailureAfter(0);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(0, 0, 2, 2, w, h, 0.5f, m.data(), pic.data()), -1);
    MP_SetAllocationFailureAfter(-1);
    EXPECT_EQ(m, before);
}

TEST_F(MaskOpsTest, CornerPickAveragesTheRepeatedCorner)
{
    std::vector<unsigned short> pic(4 * 4 * 3, 0);
    // 4900 is 49 x 100, so the average over the 7 x 7 square is exact: 100 x 16 = 1600.
    pic[0] = 4900;
    int r = -1, g = -1, b = -1;
    MP_CreateBlurredRGBFromPos(0, 0, 4, 4, pic.data(), 3, &r, &g, &b);
    EXPECT_EQ(r, 4900 * 16 / 49); // the corner pixel counts 4 x 4 times in the 7 x 7 square
    // Without a picture the colour comes back as 0, and a null output pointer is accepted.
    MP_CreateBlurredRGBFromPos(0, 0, 4, 4, nullptr, 3, &r, &g, nullptr);
    EXPECT_EQ(r, 0);
}

TEST_F(MaskOpsTest, ErosionAndDilation)
{
    const int n = 9;
    // A flat mask must come through unchanged up to its borders, so pixels beyond the edge may not
    // count as 0.
    Mask flat(n * n, 3000);
    EXPECT_EQ(MP_MT_CalcSPGrey16Erode(5, n, n, flat.data()), 0);
    EXPECT_EQ(countOf(flat, 3000), n * n);
    Mask dot(n * n, 0);
    dot[4 * n + 4] = 9700;
    Mask eroded = dot, dilated = dot;
    EXPECT_EQ(MP_MT_CalcSPGrey16Erode(1, n, n, eroded.data()), 0);
    // With zeros all round, the lone pixel keeps one part in 97: 9700 / 97 = 100.
    EXPECT_EQ(eroded[4 * n + 4], 9700 / 97);
    EXPECT_EQ(MP_MT_CalcSPGrey16Dilate(2, n, n, dilated.data()), 0);
    EXPECT_GT(dilated[3 * n + 4], 0);
    EXPECT_EQ(dilated[4 * n + 4], 9700);
    Mask zero = dot;
    EXPECT_EQ(MP_MT_CalcSPGrey16Erode(0, n, n, zero.data()), 0);
    EXPECT_EQ(zero, dot);
    // Null mask first, then the size.
    EXPECT_EQ(MP_MT_CalcSPGrey16Erode(1, 0, n, nullptr), -2);
    EXPECT_EQ(MP_MT_CalcSPGrey16Dilate(1, 0, n, dot.data()), -7);
    // Repeat and thread count give the same result.
    TestNoise noise(9);
    const Mask random = noise.samples<unsigned short>(64 * 48, 0, 65535);
    Mask one = random, eight = random;
    MP_UI_SetIdealThreadCount(1);
    MP_MT_CalcSPGrey16Erode(5, 64, 48, one.data());
    MP_UI_SetIdealThreadCount(8);
    MP_MT_CalcSPGrey16Erode(5, 64, 48, eight.data());
    EXPECT_EQ(one, eight);
}

TEST_F(MaskOpsTest, SmoothReportsAFailedBlur)
{
    Mask m(40 * 30, 0);
    m[15 * 40 + 20] = 65535;
    // Here the size is checked before the pointer, the reverse of erosion: a width of 0 with a
    // null mask gives -7, not -2.
    EXPECT_EQ(MP_MT_CalcSPGrey16Smooth(0, 0, 30, nullptr), -7);
    EXPECT_EQ(MP_MT_CalcSPGrey16Smooth(0, 40, 30, nullptr), -2);
    const Mask before = m;
    MP_SetAllocationFailureAfter(0);
    EXPECT_EQ(MP_MT_CalcSPGrey16Smooth(1, 40, 30, m.data()), -1);
    MP_SetAllocationFailureAfter(-1);
    EXPECT_EQ(m, before);
    EXPECT_EQ(MP_MT_CalcSPGrey16Smooth(1, 40, 30, m.data()), 0);
    // Blurring spreads the single bright pixel over its neighbours, so its own value must drop.
    EXPECT_LT(m[15 * 40 + 20], 65535);
}

TEST_F(MaskOpsTest, PasteModes)
{
    const Mask src = {0, 100, 500, 65535};
    struct Case
    {
        int mode;
        Mask want;
    };
    // Against a target of 300, mode 0 copies, 1 keeps the larger value, 2 the smaller, 3 takes the
    // absolute difference (|100 - 300| = 200, 65535 - 300 = 65235) and 4 leaves the target alone.
    const Case cases[] = {
        {0, {0, 100, 500, 65535}},
        {1, {300, 300, 500, 65535}},
        {2, {0, 100, 300, 300}},
        {3, {300, 200, 200, 65235}},
        {4, {300, 300, 300, 300}},
    };
    for (const Case& c : cases) {
        Mask dst(4, 300);
        EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(c.mode, 2, 2, src.data(), dst.data()), 0);
        EXPECT_EQ(dst, c.want) << "mode " << c.mode;
    }
    Mask same = src;
    // The difference of a mask with an equal one is 0 everywhere.
    MP_MT_CalcSPGrey16PasteBoolean(3, 2, 2, src.data(), same.data());
    EXPECT_EQ(countOf(same, 0), 4);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 0, 2, nullptr, same.data()), -2);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 0, 2, src.data(), same.data()), -7);
}
