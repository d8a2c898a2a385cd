/*
 * Drives the gradient tasks directly, with a hand-filled parameter block in place of a kernel
 * driver. One path turns a picture into a gradient map, the other mixes two pictures under a
 * constant map, so each half is checked without the other. The block holds raw pointers into the
 * fixture's vectors, which must therefore be sized before the block is filled and left alone until
 * the passes end.
 */
#include "MP_calccl_gradient.h"

#include "blur_test_support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace blurtest;

namespace {

class GradientTasks : public BlurKernelTest
{
protected:
    // Runs the table pass, the luminance pass and one map task over a
    // picture; returns the map.
    std::vector<unsigned short> map(const Picture& picture, int w, int h, int radius, bool inverted)
    {
        params = baseRecord();
        MP_setKernelSuperquadricTable(radius, params.get());
        // The call names no destination, so the weights live outside the block; a map with another
        // radius needs its own fill first.
        MP_GradientFillWeights(radius);
        luminance.assign(static_cast<size_t>(w) * h, 0.0f);
        gradient.assign(static_cast<size_t>(w) * h, 0);
        block = MP_GradientParamBlock{};
        // The destination is null because the map tasks deliver their result through
        // block.gradient.
        block.frame = MP_FrameBlock{w, h, picture.data(), nullptr, 0, 1.0f, 6};
        block.radius = radius;
        block.exponent = 1.0f;
        block.luminance = luminance.data();
        block.gradient = gradient.data();
        TaskFuncParams record{};
        record.params = params.get();
        record.variables = &block;
        // EXPECT rather than ASSERT, since a fatal assertion returns void and cannot stand in a
        // function with a result.
        EXPECT_EQ(MP_FrameTablePass(MP_TaskPre1_calcPixelGradient, record), MP_SUCCESS);
        EXPECT_EQ(MP_FrameRunRowSlices(MP_TaskPre2_calcPixelGradient, record, h, 4, MP_FramePass::Committed),
                  MP_SUCCESS);
        EXPECT_EQ(MP_FrameMainPass(inverted ? MP_Task_calcPixelCalcInvertedGradient : MP_Task_calcPixelCalcGradient,
                                   record, h, 0, MP_FramePass::Committed),
                  MP_SUCCESS);
        // Returned by value, so a later call that refills the member leaves earlier maps intact.
        return gradient;
    }

    Picture blend(const Picture& source, const Picture& processed, int w, int h, unsigned short level,
                  float strength, bool full)
    {
        params = baseRecord();
        // One level for all pixels replaces a computed map, so no table or luminance pass is
        // needed here.
        gradient.assign(static_cast<size_t>(w) * h, level);
        Picture out(source.size(), 0);
        block = MP_GradientParamBlock{};
        // Mode 69 selects no blend mode but takes the full path.
        block.frame = MP_FrameBlock{w, h, source.data(), out.data(), full ? 69 : 0, 1.0f, 6};
        block.gradient = gradient.data();
        block.processed = processed.data();
        block.strength = strength;
        TaskFuncParams record{};
        record.params = params.get();
        record.variables = &block;
        EXPECT_EQ(MP_FrameMainPass(full ? MP_Taskblend_calcPixelGradient : MP_Taskblend_calcPixelGradientReduced,
                                   record, h, 0, MP_FramePass::Committed),
                  MP_SUCCESS);
        return out;
    }

    std::unique_ptr<MP_Params> params;
    std::vector<float> luminance;
    std::vector<unsigned short> gradient;
    MP_GradientParamBlock block{};
};

TEST_F(GradientTasks, FlatPicturesGiveEmptyAndFullMaps)
{
    // The channels differ from each other but not between pixels, which must not count as a
    // gradient.
    const Picture flat = flatPicture(20, 15, 30000, 20000, 10000);
    for (unsigned short v : map(flat, 20, 15, 3, false))
        ASSERT_EQ(v, 0);
    for (unsigned short v : map(flat, 20, 15, 3, true))
        ASSERT_EQ(v, 65535);
}

TEST_F(GradientTasks, EdgesAndTheWidestWindow)
{
    // Black left half, white right half: high at the edge, 0 far from it.
    const int w = 120;
    // Fewer rows than the half width of 51, so at radius 50 each window overhangs the top and
    // bottom.
    const int h = 9;
    Picture edge = flatPicture(w, h, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                edge[(y * w + x) * 3 + c] = 65535;
    // Radius 50: half widths of 51, every weight they reach filled.
    const std::vector<unsigned short> m = map(edge, w, h, 50, false);
    EXPECT_GT(m[4 * w + w / 2], 20000);
    const std::vector<unsigned short> small = map(edge, w, h, 2, false);
    // Column 5 lies 55 columns from the first white one at 60, far outside the small window, hence
    // exactly 0.
    EXPECT_EQ(small[4 * w + 5], 0);
    EXPECT_GT(small[4 * w + w / 2], 0);
}

TEST_F(GradientTasks, BlendRows)
{
    const int w = 16;
    const int h = 8;
    // The seeds change only the noise of -3000 to 3000, so the two pictures differ by at most 6000
    // per channel.
    const Picture source = rampPicture(w, h, 1);
    const Picture processed = rampPicture(w, h, 2);
    // Map 0 keeps the source.
    EXPECT_EQ(blend(source, processed, w, h, 0, 1.0f, false), source);
    EXPECT_LE(maxDifference(blend(source, processed, w, h, 0, 1.0f, true), source), 1);
    // Map 65535 at strength 1 gives the processed picture (weight 16383 of
    // 16384 on the reduced path).
    EXPECT_LE(maxDifference(blend(source, processed, w, h, 65535, 1.0f, false), processed), 4);
    // The reduced path is allowed 4 because 1/16384 of the full range 65535 is about 4; the full
    // path is held to 1.
    EXPECT_LE(maxDifference(blend(source, processed, w, h, 65535, 1.0f, true), processed), 1);
    // A strength beyond 1 extrapolates but never wraps round.
    const Picture over = blend(flatPicture(w, h, 100, 100, 100), flatPicture(w, h, 65000, 65000, 65000), w, h,
                               65535, 3.0f, false);
    // Unclamped, the result is near 100 + 3 x 64900 = 194800; wrapped to 16 bits that would be
    // about 63728 instead of 65535.
    for (unsigned short v : over)
        ASSERT_EQ(v, 65535);
}

} // namespace
