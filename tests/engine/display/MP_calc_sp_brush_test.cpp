/*
 * Checks the soft brush, whose tip is computed into the shared 1024 x 1024 buffer MP_SP_Brush and
 * then applied to 16-bit masks. MP_UI_CalcSPBrush shapes the tip from a picture, a position, a
 * size and an opacity. The add, subtract and blur calls take no tip argument and work with what
 * the buffer holds at that moment. So a test computes a tip or fills the buffer by hand before it
 * applies one, and a later computation replaces the earlier tip.
 */
#include "MP_calc_sp_brush.h"
#include "MP_settings.h"
#include "engine_test_support.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Column and row of the tip's centre in the buffer: tip(kC + 10, kC) lies 10 pixels to the right
// of it.
constexpr int kC = 512;

class BrushTest : public EngineTest
{
protected:
    // One value everywhere, so the picture has no edge that could cut a tip short.
    std::vector<unsigned short> flat = std::vector<unsigned short>(200 * 150 * 3, 20000);
    unsigned short tip(int c, int r) const { return MP_SP_Brush[r * 1024 + c]; }
    int tipPixels() const
    {
        return static_cast<int>(std::count_if(MP_SP_Brush, MP_SP_Brush + 1024 * 1024, [](unsigned short v) { return v; }));
    }
};

// A picture whose right part, from column `edge` on, is bright.
std::vector<unsigned short> stepPicture(int w, int h, int edge)
{
    std::vector<unsigned short> p(static_cast<size_t>(w) * h * 3, 5000);
    for (int y = 0; y < h; ++y)
        for (int x = edge; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[(static_cast<size_t>(y) * w + x) * 3 + c] = 60000;
    return p;
}

} // namespace

TEST_F(BrushTest, GrownTipWithoutEdgesIsTheParaboloid)
{
    const float size = 0.1f, opacity = 0.8f;
    MP_UI_CalcSPBrush(2, 100, 75, 200, 150, flat.data(), size, opacity, 0.0f, 0.0f);
    // Size 0.1 gives R = 51 and R * R = 2601. The weight falls with the squared distance: 52,428
    // at the centre, 52,407 one pixel away and 0 at distance 51.
    const int R = static_cast<int>(size * 510.0f);
    const float scale = opacity * 65535.0f / static_cast<float>(R * R);
    for (int r = 0; r < 1024; ++r)
        for (int c = 0; c < 1024; ++c) {
            const int d2 = (c - kC) * (c - kC) + (r - kC) * (r - kC);
            int want = d2 <= R * R ? static_cast<int>(static_cast<float>(R * R - d2) * scale) : 0;
            // Taken straight from the opacity: R * R times the rounded scale may end just below
            // the whole number and lose a unit when truncated.
            if (c == kC && r == kC)
                want = static_cast<int>(opacity * 65535.0f);
            ASSERT_EQ(tip(c, r), want) << c << "," << r;
        }
}

TEST_F(BrushTest, RayTipWithoutEdgesIsACone)
{
    const float size = 0.2f, opacity = 1.0f;
    MP_UI_CalcSPBrush(1, 100, 75, 200, 150, flat.data(), size, opacity, 0.0f, 0.0f);
    const int R = static_cast<int>(size * 510.0f);
    // With R = 102 the distances are 0, 25, 51 and 76. At 51 the cone stands at half height, about
    // 32,767, and the tolerance is about 1,966 units either way. Four directions are sampled, so a
    // lopsided tip fails too.
    for (int d : {0, R / 4, R / 2, 3 * R / 4}) {
        const float want = 65535.0f * (1.0f - static_cast<float>(d) / R);
        for (auto [c, r] : {std::pair{kC, kC - d}, std::pair{kC + d, kC}, std::pair{kC, kC + d}, std::pair{kC - d, kC}})
            EXPECT_NEAR(tip(c, r), want, 0.03f * 65535.0f) << d;
    }
    EXPECT_EQ(tip(kC, kC - R - 2), 0);
    EXPECT_EQ(tip(kC + R + 2, kC), 0);
}

TEST_F(BrushTest, SmallestSizeZeroOpacityAndBadArguments)
{
    MP_UI_CalcSPBrush(2, 100, 75, 200, 150, flat.data(), 0.0f, 0.5f, 0.0f, 0.0f);
    EXPECT_EQ(tip(kC, kC), static_cast<int>(0.5f * 65535.0f));
    EXPECT_EQ(tipPixels(), 1); // the four neighbours lie on the rim: weight 0
    MP_UI_CalcSPBrush(1, 100, 75, 200, 150, flat.data(), 0.0f, 0.5f, 0.0f, 0.0f);
    EXPECT_GT(tip(kC, kC), 0);
    for (int r = 0; r < 1024; ++r)
        for (int c = 0; c < 1024; ++c) {
            // The ray tip may spread a little at its smallest size, but must stay within the 5 x 5
            // block around the centre.
            if (std::abs(c - kC) > 2 || std::abs(r - kC) > 2) {
                ASSERT_EQ(tip(c, r), 0);
            }
        }
    for (int type : {1, 2}) {
        // Opacity 0 has to clear the buffer, not just skip the work: the tip left by the call
        // above still has a centre weight above 0 when type 1 runs.
        MP_UI_CalcSPBrush(type, 100, 75, 200, 150, flat.data(), 0.3f, 0.0f, 0.5f, 0.5f);
        EXPECT_EQ(tipPixels(), 0) << type;
    }
    // Sizes beyond 1 and NaN are held to the window; a null picture or an
    // empty size keeps the tip.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    MP_UI_CalcSPBrush(2, 100, 75, 200, 150, flat.data(), 7.0f, nan, nan, 3.0f);
    MP_UI_CalcSPBrush(1, 5000, -300, 200, 150, flat.data(), 2.0f, 1.0f, 1.0f, 1.0f);
    // Must be above 0, or the comparison after the two refused calls would also hold for an empty
    // tip.
    const int before = tipPixels();
    EXPECT_GT(before, 0);
    MP_UI_CalcSPBrush(1, 0, 0, 200, 150, nullptr, 0.2f, 1.0f, 0.0f, 0.0f);
    MP_UI_CalcSPBrush(1, 0, 0, 0, 150, flat.data(), 0.2f, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(tipPixels(), before);
}

TEST_F(BrushTest, EdgesStopTheBrush)
{
    const int w = 300, h = 200;
    const auto pic = stepPicture(w, h, 170); // edge 20 pixels right of the centre
    for (int type : {1, 2}) {
        // R is 102 here, so without the edge column kC + 40 would carry weight. The edge lies at
        // kC + 20: the tip must reach kC + 10, stop before kC + 40 and still extend to kC - 40 on
        // the open side.
        MP_UI_CalcSPBrush(type, 150, 100, w, h, pic.data(), 0.2f, 1.0f, 0.5f, 0.0f);
        EXPECT_GT(tip(kC + 10, kC), 0) << type;
        EXPECT_EQ(tip(kC + 40, kC), 0) << type;
        EXPECT_GT(tip(kC - 40, kC), 0) << type;
    }
}

TEST_F(BrushTest, RayTipIsTheSameWithOneAndEightThreads)
{
    TestNoise noise(17);
    auto pic = noise.samples<unsigned short>(400 * 300 * 3, 0, 65535);
    auto smooth = stepPicture(400, 300, 230);
    // Noise of at most 4,095 on top of 2,500 or 30,000: the sum stays within 16 bits and the step
    // at column 230 remains the dominant edge.
    for (size_t i = 0; i < pic.size(); ++i)
        pic[i] = static_cast<unsigned short>((pic[i] >> 4) + smooth[i] / 2);
    std::vector<unsigned short> one, eight;
    MP_UI_SetIdealThreadCount(1);
    MP_UI_CalcSPBrush(1, 200, 150, 400, 300, pic.data(), 0.5f, 0.9f, 0.5f, 0.3f);
    one.assign(MP_SP_Brush, MP_SP_Brush + 1024 * 1024);
    MP_UI_SetIdealThreadCount(8);
    MP_UI_CalcSPBrush(1, 200, 150, 400, 300, pic.data(), 0.5f, 0.9f, 0.5f, 0.3f);
    eight.assign(MP_SP_Brush, MP_SP_Brush + 1024 * 1024);
    // Exact equality, without tolerance: the split into threads may not change a single weight.
    EXPECT_EQ(one, eight);
}

TEST_F(BrushTest, ClipLevelsAreNeverCrossed)
{
    const int w = 300, h = 200;
    TestNoise noise(23);
    const auto start = noise.samples<unsigned short>(w * h, 0, 65535);
    const std::vector<unsigned short> picture(w * h * 3, 20000);
    // This one tip serves all the levels below; only the masks are copied afresh from start.
    MP_UI_CalcSPBrush(2, 150, 100, w, h, picture.data(), 0.3f, 1.0f, 0.0f, 0.5f);
    for (int level : {0, 20000, 45000, 65535}) {
        auto raised = start, lowered = start;
        MP_UI_AddSPBrushToMaskClip(150, 100, w, h, raised.data(), level);
        MP_UI_SubSPBrushToMaskClip(150, 100, w, h, lowered.data(), level);
        // Adding may only raise values and stops at the level; values already there or above stay.
        // Subtracting mirrors this. Level 0 therefore leaves nothing to add, and 65535 nothing to
        // subtract.
        for (size_t i = 0; i < start.size(); ++i) {
            if (start[i] >= level)
                ASSERT_EQ(raised[i], start[i]) << level;
            else
                ASSERT_LE(raised[i], level);
            ASSERT_GE(raised[i], start[i]);
            if (start[i] <= level)
                ASSERT_EQ(lowered[i], start[i]) << level;
            else
                ASSERT_GE(lowered[i], level);
            ASSERT_LE(lowered[i], start[i]);
        }
    }
    // Levels outside the 16-bit range are held to it.
    auto m = start;
    // Held to 0, and no mask value lies below 0, so nothing may change.
    MP_UI_AddSPBrushToMaskClip(150, 100, w, h, m.data(), -5);
    EXPECT_EQ(m, start);
}

TEST_F(BrushTest, SmallTipWeightsAndCornerApplications)
{
    const int w = 200, h = 150;
    // A tip of tiny weights written by hand: 7 of 65,535 must leave the mask exactly as it was
    // after all three kinds of application.
    std::fill(MP_SP_Brush, MP_SP_Brush + 1024 * 1024, 7);
    std::vector<unsigned short> m(w * h, 30000);
    const auto start = m;
    MP_UI_AddSPBrushToMask(100, 75, w, h, m.data());
    MP_UI_SubSPBrushToMask(100, 75, w, h, m.data());
    MP_UI_BlurSPBrushToMask(100, 75, w, h, m.data());
    EXPECT_EQ(m, start);
    // A brush on the corner: only the quarter on the mask is applied.
    MP_UI_CalcSPBrush(2, 0, 0, w, h, flat.data(), 0.05f, 1.0f, 0.0f, 0.0f);
    std::vector<unsigned short> z(w * h, 0);
    MP_UI_AddSPBrushToMask(0, 0, w, h, z.data());
    const int R = static_cast<int>(0.05f * 510.0f);
    int changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (z[y * w + x]) {
                ++changed;
                ASSERT_LE(x * x + y * y, R * R);
            }
    // R is 25, so the quarter disc covers about 491 pixels; the allowance of 62.5 takes in the
    // pixels along its rim.
    EXPECT_NEAR(changed, 3.14159 * R * R / 4, R * 2.5);
    EXPECT_GT(z[0], 40000); // two passes: about three quarters of the way
    MP_UI_AddSPBrushToMask(-2000, 50, w, h, z.data()); // far outside: nothing
    MP_UI_AddSPBrushToMask(0, 0, w, h, nullptr);
}

TEST_F(BrushTest, BlurAndSizeTables)
{
    struct Case
    {
        int w, h, radius;
    };
    // The radius steps up at 8,000,000 and at 33,000,000 pixels. The 4000 x 2000 case shows that
    // the product of the sides counts, not the width alone.
    for (const Case& c : {Case{7999999, 1, 4}, Case{8000000, 1, 5}, Case{32999999, 1, 5}, Case{33000000, 1, 6},
                          Case{4000, 2000, 5}})
        EXPECT_EQ(MP_CalcBlurBrushSizeFromImageSize(c.w, c.h), c.radius) << c.w;
    // At half the reference width and height the size halves; a picture larger than the reference
    // keeps its size instead of growing it.
    EXPECT_FLOAT_EQ(MP_UI_MatchSPBrushSizeToReferenceSize(6000, 4000, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(MP_UI_MatchSPBrushSizeToReferenceSize(3000, 2000, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(MP_UI_MatchSPBrushSizeToReferenceSize(12000, 8000, 0.5f), 0.5f);
    // The mask blur under a full tip smooths a step.
    const int w = 60, h = 40;
    std::vector<unsigned short> m(w * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 30; x < w; ++x)
            m[y * w + x] = 65535;
    std::fill(MP_SP_Brush, MP_SP_Brush + 1024 * 1024, 65535);
    MP_UI_BlurSPBrushToMask(30, 20, w, h, m.data());
    // Columns 29 and 30 are the two sides of the step and must move towards each other, while
    // column 10, 20 pixels away, is out of the blur's reach.
    EXPECT_GT(m[20 * w + 29], 0);
    EXPECT_LT(m[20 * w + 30], 65535);
    EXPECT_EQ(m[20 * w + 10], 0);
}
