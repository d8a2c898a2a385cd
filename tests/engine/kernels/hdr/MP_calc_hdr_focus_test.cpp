// Focus-stacking weights: thresholds, the window mean's sliding sum against
// the direct form, flat and tiny pictures.
#include "hdr_test_support.h"

#include "MP_calccl_driverframe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

class HDRFocusTest : public KernelTest
{
};

// The flat, tiny-size and cancel tests loop over this table, so a kernel added here gets those
// checks at once.
const KernelDriver kFocusKernels[] = {
    MP_calcPixelHDRfocusstacklin,        MP_calcPixelHDRfocusstacklum,        MP_calcPixelHDRfocusstackmce,
    MP_calcPixelHDRfocusstackmse,        MP_calcPixelHDRfocusstackvar,        MP_calcPixelHDRfocusstackrgb,
    MP_calcPixelHDRfocusstackpyramidmce, MP_calcPixelHDRfocusstackpyramidmse, MP_calcPixelHDRfocusstackpyramidvar,
    MP_calcPixelHDRfocusstackpyramidrgb,
};

TEST_F(HDRFocusTest, ThresholdByResolution)
{
    EXPECT_FLOAT_EQ(CalcThresholdByResolution(1000, 1000, 0.07f, 0.08f), 0.07f);
    EXPECT_FLOAT_EQ(CalcThresholdByResolution(640, 480, 0.07f, 0.08f), 0.07f);
    // The threshold falls as the picture grows past 1000 x 1000: 4000 x 4000 has 16 times the
    // pixels, and 16 to the power 0.08 is 1.2483. Smaller pictures keep the base value, and an
    // exponent of 0 switches the scaling off.
    EXPECT_NEAR(CalcThresholdByResolution(4000, 4000, 0.07f, 0.08f), 0.07f / 1.2483f, 1e-5f);
    EXPECT_FLOAT_EQ(CalcThresholdByResolution(6000, 4000, 0.13f, 0.0f), 0.13f);
    EXPECT_FLOAT_EQ(CalcFocusScaling(3.0f, 0.4f, 100, 100), 1.0f);
}

TEST_F(HDRFocusTest, SumElementsFollowRadiusAndKernelExponent)
{
    // The count depends on this global exponent as well as on the argument, so it is set before
    // the calls: at exponent 4, 100 gives 8 and 3 gives 4.
    MP_UI_SetKernelExponent(4.0f);
    SetFocusSumElements(100);
    EXPECT_EQ(FOCUS_SUM_ELEMENTS, 8);
    SetFocusSumElements(3);
    EXPECT_EQ(FOCUS_SUM_ELEMENTS, 4);
}

TEST_F(HDRFocusTest, FlatPictureAndZeroGainGiveWeightOne)
{
    for (float threshold : {0.0f, 0.6f}) {
        for (KernelDriver d : kFocusKernels) {
            MP_Params p = weightRecord(3);
            p.p[0][0] = 0.06f;
            p.p[2][0] = 1.0f;
            p.p[3][0] = threshold;
            const WeightMap flat = runWeights(d, uniformPicture(13, 9, 9000, 20000, 41000), 13, 9, p);
            EXPECT_EQ(*std::max_element(flat.begin(), flat.end()), 1);
            // A gain of 0 must flatten even a textured picture to the lowest weight, with the rest
            // of the record unchanged.
            p.p[2][0] = 0.0f;
            const WeightMap m = runWeights(d, testPicture(13, 9, 4), 13, 9, p);
            EXPECT_EQ(*std::max_element(m.begin(), m.end()), 1);
        }
    }
}

TEST_F(HDRFocusTest, WeightsOnStructureAreNeverZeroAndTinyPicturesRun)
{
    // The first four sizes are too small in at least one direction to hold a window of radius 2,
    // so its edge handling runs at nearly each pixel.
    const int sizes[][2] = {{1, 1}, {3, 2}, {1, 9}, {9, 1}, {40, 31}};
    for (const auto& s : sizes) {
        for (KernelDriver d : kFocusKernels) {
            SCOPED_TRACE(std::to_string(s[0]) + "x" + std::to_string(s[1]));
            MP_Params p = weightRecord(2);
            p.p[0][0] = 0.04f;
            p.p[2][0] = 0.9f;
            p.p[3][0] = 0.1f;
            const WeightMap m = runWeights(d, testPicture(s[0], s[1], 8), s[0], s[1], p);
            EXPECT_GE(minOf(m), 1);
        }
    }
    // Sharp structure under a high gain saturates the weights.
    MP_Params p = weightRecord(1);
    p.p[2][0] = 1.0f;
    const WeightMap m = runWeights(MP_calcPixelHDRfocusstackmse, testPicture(20, 20, 8), 20, 20, p);
    EXPECT_EQ(*std::max_element(m.begin(), m.end()), 65535);
}

// The sliding window sum of the middle columns equals the direct sum
// (within the rounding of the float sums), also where a row is too narrow
// for a middle part (width below 2 x c0 + 3).
TEST_F(HDRFocusTest, SlidingWindowSumEqualsTheDirectForm)
{
    // With radius 4 the limit is 2 x 4 + 3 = 11: width 11 is the narrowest row with a middle part,
    // and width 5 has none.
    for (int width : {60, 11, 5}) {
        SCOPED_TRACE(width);
        const int height = 17;
        const int radius = 4;
        MP_Params p = weightRecord(radius);
        TestNoise noise(21);
        // This global must match the four terms added up in the cells below.
        FOCUS_SUM_ELEMENTS = 4;
        // Each cell is a pair of floats: the pixel's value, then the sum of the values at x to x +
        // 3. Values stay below 0.25, so a sum stays below 1.
        std::vector<float> cells(static_cast<size_t>(width) * height * 2);
        for (int y = 0; y < height; ++y) {
            float* row = cells.data() + static_cast<size_t>(y) * width * 2;
            for (int x = 0; x < width; ++x)
                row[2 * x] = static_cast<float>(noise.next() % 10000) / 40000.0f;
            // Sums stop at column width - 6 and the later ones stay 0; at width 5 the loop does
            // not run at all.
            for (int x = 0; x <= width - 4 - 2; ++x)
                row[2 * x + 1] = row[2 * x] + row[2 * x + 2] + row[2 * x + 4] + row[2 * x + 6];
        }
        WeightMap sliding(static_cast<size_t>(width) * height, 0), direct = sliding;
        MP_FocusVars v{width, height, radius, p.lx[500], 1.0f, 0.0f, cells.data(), nullptr, sliding.data(), &p};
        TaskFuncParams t{};
        t.variables = &v;
        t.y_start = 0;
        t.y_end = height;
        MP_Task_focuscalcweightsincremental(t);
        // Both tasks read the same cells and settings; just the destination changes, so a
        // difference can come from the summing alone.
        v.weights = direct.data();
        MP_Task_focuscalcweights(t);
        for (size_t i = 0; i < sliding.size(); ++i)
            ASSERT_LE(std::abs(sliding[i] - direct[i]), 2) << i;
        // Two maps stuck at the floor weight would also agree, so the direct form must have
        // produced something larger.
        EXPECT_GT(*std::max_element(direct.begin(), direct.end()), 1);
    }
}

TEST_F(HDRFocusTest, CancelLeavesTheMapUntouched)
{
    for (KernelDriver d : kFocusKernels) {
        MP_Params p = weightRecord(2);
        p.p[0][0] = 0.04f;
        p.p[2][0] = 0.5f;
        MP_UI_SetIsCalculatingCancelRequest(1);
        int r = 0;
        const WeightMap m = runWeights(d, testPicture(9, 9, 1), 9, 9, p, &r, 4321);
        // The request is a global flag. It is cleared before the checks so that later kernels are
        // not cancelled too.
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(r, MP_CANCELLED);
        EXPECT_EQ(m, WeightMap(81, 4321));
    }
}

} // namespace
