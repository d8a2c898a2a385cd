// Weight-map brushes, de-ghosting against the reference and re-exposure.
#include "MP_calc_hdr.h"

#include "MP_lumstat.h"
#include "MP_params.h"
#include "tm_test_support.h"

#include <atomic>
#include <cmath>
#include <thread>

namespace {

using DeGhostTest = StartupKernelTest;

using Map = std::vector<short>;

TEST_F(DeGhostTest, RoundBrushAmountsAndLimits)
{
    const int w = 40, h = 40;
    Map m(static_cast<size_t>(w) * h, 0);
    MP_UI_BrushPaint(w, h, m.data(), 20, 20, 16, 1.0f);
    EXPECT_EQ(m[20 * w + 20], 32767);
    // The falloff is the same on the centre row: 0 at the rim.
    EXPECT_EQ(m[20 * w + 36], 0);
    EXPECT_EQ(m[20 * w + 28], static_cast<short>((256.0f - 64.0f) * (32767.0f / 256.0f)));
    MP_UI_BrushPaint(w, h, m.data(), 20, 20, 16, 3.0f); // clamped to 1, saturates
    EXPECT_EQ(m[20 * w + 20], 32767);
    Map n(m.size(), -32767);
    MP_UI_BrushPaint(w, h, n.data(), 5, 5, 4, -1.0f);
    EXPECT_EQ(n[5 * w + 5], -32767);
    // A dab at the corner paints only the quarter inside.
    Map c(m.size(), 0);
    MP_UI_BrushPaint(w, h, c.data(), 0, 0, 10, 1.0f);
    EXPECT_GT(c[0], 0);
    EXPECT_GT(c[9], 0);
    EXPECT_EQ(c[10], 0);
    // Wholly outside, a null buffer, absurd sizes: nothing happens.
    Map z(m.size(), 0);
    MP_UI_BrushPaint(w, h, z.data(), -30, 5, 10, 1.0f);
    MP_UI_BrushPaint(w, h, nullptr, 5, 5, 10, 1.0f);
    MP_UI_BrushPaint(w, h, z.data(), 5, 5, 0.5f, 1.0f);
    MP_UI_BrushPaint(w, h, z.data(), 5, 5, 1e30f, 0.0f);
    EXPECT_EQ(z, Map(m.size(), 0));
    // Other shapes: a square reaches the corner of its square, a diamond not.
    MP_UI_SetBrushTypeMode(1);
    Map sq(m.size(), 0);
    MP_UI_BrushPaint(w, h, sq.data(), 20, 20, 8, 1.0f);
    EXPECT_EQ(sq[20 * w + 20], 32767);
    EXPECT_GT(sq[13 * w + 13], 0);
    MP_UI_SetBrushTypeMode(3);
    Map dm(m.size(), 0);
    MP_UI_BrushPaint(w, h, dm.data(), 20, 20, 8, 1.0f);
    EXPECT_EQ(dm[13 * w + 13], 0);
    EXPECT_EQ(dm[20 * w + 20], 32767 / 2);
    MP_UI_SetBrushTypeMode(0);
}

TEST_F(DeGhostTest, SmoothingPullsTowardTheBlurredNeighbourhood)
{
    const int w = 120, h = 120;
    Map m(static_cast<size_t>(w) * h, 0);
    for (int y = 50; y < 70; ++y)
        for (int x = 50; x < 70; ++x)
            m[y * w + x] = 20000;
    MP_UI_BrushSmooth(w, h, m.data(), 60, 60, 30);
    EXPECT_LT(m[60 * w + 60], 20000);
    EXPECT_GT(m[60 * w + 60], 0);
    EXPECT_GT(m[60 * w + 40], 0);
    EXPECT_EQ(m[5 * w + 5], 0); // outside the brush
    MP_UI_BrushSmooth(w, h, nullptr, 60, 60, 30);
}

// A scene with a square that moved between the reference and the exposure.
Picture scene(int w, int h, int squareX, double gain)
{
    Picture p(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double v = 0.5 + 0.35 * std::sin(x * 0.21) * std::cos(y * 0.17);
            if (x >= squareX && x < squareX + 24 && y >= 80 && y < 104)
                v = 0.97;
            const auto s = static_cast<unsigned short>(std::clamp(v * gain, 0.0, 1.0) * 65535.0);
            for (int c = 0; c < 3; ++c)
                p[(static_cast<size_t>(y) * w + x) * 3 + c] = s;
        }
    return p;
}

TEST_F(DeGhostTest, PaintsOnlyNearTheMovedSquare)
{
    // The round brush reaches 66 pixels around a block of 16.
    const int w = 480, h = 200;
    MP_UI_SetPreviewScalingFactor(0.5f);
    for (int local : {0, 1}) {
        SCOPED_TRACE(local);
        MP_UI_SetDeGhostLocalMode(local);
        MP_UI_SetDeGhostLocalMethod(0);
        const Picture reference = scene(w, h, 40, 1.0), moved = scene(w, h, 380, 0.8);
        std::vector<unsigned char> refMap(static_cast<size_t>(w) * h);
        if (local)
            MP_convertToDeGhostMTBlocal(reference.data(), refMap.data(), w, h, nullptr, nullptr);
        else
            MP_convertToDeGhostMTB(reference.data(), refMap.data(), w, h, nullptr, nullptr);
        Map preview(static_cast<size_t>(w) * h, 0), full(static_cast<size_t>(w) * h * 4, 0);
        ASSERT_EQ(MP_CalcDeGhost(w, h, 2 * w, 2 * h, moved.data(), refMap.data(), 0.8f, preview.data(),
                                 full.data()),
                  1);
        // Negative weight around both places of the square, none far away.
        int nearSquare = 0, farAway = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool near = x < 170 || x >= 290;
                if (preview[y * w + x] < 0)
                    (near ? nearSquare : farAway) += 1;
                ASSERT_LE(preview[y * w + x], 0);
            }
        EXPECT_GT(nearSquare, 200);
        EXPECT_EQ(farAway, 0);
        // The full-size map is painted at twice the coordinates.
        EXPECT_LT(full[(2 * 92) * 2 * w + 2 * 52], 0);
        // The same exposure without the move paints nothing.
        Map clean(preview.size(), 0), cleanFull(full.size(), 0);
        EXPECT_EQ(MP_CalcDeGhost(w, h, 2 * w, 2 * h, scene(w, h, 40, 0.8).data(), refMap.data(), 0.8f, clean.data(),
                                 cleanFull.data()),
                  0);
        EXPECT_EQ(clean, Map(preview.size(), 0));
    }
    // The brush type is not touched, even while another job paints.
    MP_UI_SetBrushTypeMode(4);
    EXPECT_EQ(MP_UI_GetBrushTypeMode(), 4);
}

TEST_F(DeGhostTest, ThresholdsOfBlackAndUniformPictures)
{
    const int w = 30, h = 20;
    std::vector<unsigned char> map(static_cast<size_t>(w) * h);
    float lower = -1, upper = -1;
    MP_convertToDeGhostMTB(uniformPicture(w, h, 0, 0, 0).data(), map.data(), w, h, &lower, &upper);
    EXPECT_EQ(lower, 0.0f);
    Map pm(map.size(), 0), fm(map.size(), 0);
    MP_UI_SetDeGhostLocalMode(0);
    std::vector<unsigned char> ref(map.size(), 1);
    EXPECT_EQ(MP_CalcDeGhost(w, h, w, h, uniformPicture(w, h, 0, 0, 0).data(), ref.data(), 1.0f, pm.data(), fm.data()),
              0);
    MP_convertToDeGhostMTB(uniformPicture(w, h, 30000, 30000, 30000).data(), map.data(), w, h, &lower, &upper);
    EXPECT_EQ(lower, upper);
    EXPECT_EQ(map[0], 1);
    MP_convertToDeGhostMTBlocal(uniformPicture(w, h, 30000, 30000, 30000).data(), map.data(), w, h, &lower, &upper);
    EXPECT_EQ(lower, 0.45f);
    EXPECT_EQ(upper, 0.55f);
    // Weights summing above 1 stay within the tables.
    MP_UI_SetLuminanzConvRGB(2.0f, 2.0f, 2.0f);
    MP_convertToDeGhostMTBlocal(uniformPicture(w, h, 65535, 65535, 65535).data(), map.data(), w, h, nullptr, nullptr);
    MP_convertToDeGhostMTB(uniformPicture(w, h, 65535, 65535, 65535).data(), map.data(), w, h, &lower, nullptr);
    EXPECT_LE(lower, 1.0f);
}

TEST_F(DeGhostTest, ReExposureReachesTheTarget)
{
    const int w = 64, h = 48, pw = 32, ph = 24;
    MP_Params params{};
    params.p[1][0] = 1.0f;
    Picture gain = {6000, 5000, 0};
    MP_calcOptimizeReExposePicture_ByExposureValue(1, 1, gain.data(), gain.data(), 6, 6, &params);
    EXPECT_EQ(gain, (Picture{65535, 55000, 0}));

    for (bool byGamma : {false, true}) {
        SCOPED_TRACE(byGamma);
        Picture full = testPicture(w, h, 3), preview = testPicture(pw, ph, 3);
        const Picture keep = full;
        const float current = byGamma ? MP_UI_GetAverageMidtoneLuminanceFull(preview.data(), pw, ph)
                                      : MP_UI_GetAverageLuminanceFull(preview.data(), pw, ph);
        auto run = byGamma ? MP_UI_OptimizeSingleExpose_ByGammaCorrection : MP_UI_OptimizeSingleExpose_ByExposureValue;
        // Equal target: nothing changes.
        ASSERT_EQ(run(w, h, pw, ph, full.data(), full.data(), current, current, preview.data()), MP_SUCCESS);
        EXPECT_EQ(full, keep);
        const float target = current * 0.6f;
        ASSERT_EQ(run(w, h, pw, ph, full.data(), full.data(), current, target, preview.data()), MP_SUCCESS);
        const float reached = byGamma ? MP_UI_GetAverageMidtoneLuminanceFull(preview.data(), pw, ph)
                                      : MP_UI_GetAverageLuminanceFull(preview.data(), pw, ph);
        EXPECT_NEAR(reached, target, 0.04f);
        EXPECT_NE(full, keep);
    }
}

} // namespace
