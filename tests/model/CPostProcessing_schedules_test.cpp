/*
 * Runs one operator at a time through the post-processing chain and checks how it is split into
 * kernel calls: how many there are, their parameters, their slice of the progress and where the
 * picture is uploaded or read back. The run() helper fills the shared picture buffer, hands the
 * operator to a new chain and processes it; the tests then read the recorded calls. The tone
 * mapping settings are global, so the test sets them before the runs that depend on them.
 */
#include "postprocessing/CPostProcessing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MP_settings.h"
#include "model_test_app.h"

namespace {

class ScheduleTest : public ChainTest
{
protected:
    // Clears the recorded calls first, so calls[0] belongs to this run even when a test runs
    // several. It has to return void, because ASSERT_TRUE leaves the function with a bare return.
    void run(const SOperator& op, bool thumbnail = false)
    {
        calls.clear();
        picture = TestPicture(16, 8);
        ASSERT_TRUE(CPostProcessing::InitBuffer(picture.data(), {16, 8}, {0, 0}, thumbnail));
        CPostProcessing chain;
        chain.m_veOperators = {op};
        chain.Process(16, 8, thumbnail);
    }
    SOperator toneMapping(float intensity) const
    {
        SOperator op = PlainOperator("MP_calcPixelTMmeandiff", 8);
        op.vParameters[0].pfValues[0] = 0.3f;
        op.vParameters[1].pfValues[0] = intensity;
        // Groups 3 and 4 get different values, 0.2 and 0.6, so the test can tell which of them the
        // sharpening calls take.
        op.vParameters[3].pfValues[0] = 0.2f;
        op.vParameters[4].pfValues[0] = 0.6f;
        op.vParameters[6].eType = eCOMBO;
        op.vParameters[6].pfValues[1] = 100.0f;
        op.vParameters[7].eType = eGEO;
        return op;
    }
    std::vector<unsigned short> picture;
};

TEST_F(ScheduleTest, ToneMappingRepeatsAndIterations)
{
    MP_UI_SetTonemappingMultipleMode(0);
    MP_UI_SetTM3dIterations(0);
    run(toneMapping(0.4f));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(calls[0].p10, 0.4f);
    EXPECT_NEAR(calls[0].range, 20.0f / 21.0f, 1e-6);

    MP_UI_SetTonemappingMultipleMode(2);
    run(toneMapping(0.4f));
    ASSERT_EQ(calls.size(), 3u);
    // 0.4 to the power 2.71 is about 0.0835, so the first repeat gets 0.0334 + 0.24 = 0.273. Each
    // later repeat halves the value before it and adds 0.25, which gives 0.387 and then 0.443.
    const float first = 0.4f * std::pow(0.4f, 2.71f) + 0.6f * 0.4f;
    EXPECT_FLOAT_EQ(calls[0].p10, first);
    EXPECT_NEAR(calls[0].range, 18.0f / 21.0f, 1e-6);
    EXPECT_FLOAT_EQ(calls[1].p10, 0.5f * first + 0.25f);
    EXPECT_FLOAT_EQ(calls[2].p10, 0.5f * (0.5f * first + 0.25f) + 0.25f);
    EXPECT_FLOAT_EQ(calls[1].p00, 0.0f);
    EXPECT_FALSE(calls[0].readOutput);
    EXPECT_FALSE(calls[1].readOutput); // only the last repeat reads back
    EXPECT_TRUE(calls[2].readOutput);

    // Repeats are off again, so the extra calls come from the iterations alone: two pairs of
    // sharpening and denoising plus a closing sharpening, six calls with the kernel itself.
    MP_UI_SetTonemappingMultipleMode(0);
    MP_UI_SetTM3dIterations(2);
    run(toneMapping(0.4f));
    const std::vector<std::string> expected = {"MP_calcPixelTMmeandiff", "MP_calcPixelSubSharpen",
                                               "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelSubSharpen",
                                               "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelSubSharpen"};
    EXPECT_EQ(names(), expected);
    EXPECT_FLOAT_EQ(calls[1].p10, 1.0f / 3.4f);
    EXPECT_FLOAT_EQ(calls[3].p10, 2.0f / 3.4f);
    EXPECT_FLOAT_EQ(calls[1].p00, 0.6f); // the larger detail value
    EXPECT_NEAR(calls[5].start, 24.0f / 25.0f, 1e-6);
}

TEST_F(ScheduleTest, DeNoisePassesFollowTheKernel)
{
    SOperator op = PlainOperator("MP_calcPixelDeNoiseLumHD", 5);
    op.vParameters[0].pfValues[0] = 0.6f;
    op.vParameters[1].pfValues[0] = 0.8f;
    op.vParameters[3].eType = eCOMBO;
    op.vParameters[3].pfValues[1] = 40.0f;
    run(op);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FLOAT_EQ(calls[0].p31, 100.0f); // first pass blends normally at 100 %
    EXPECT_FLOAT_EQ(calls[1].p31, 40.0f);
    // The second pass works with a third of the first value, 0.2, and half of the second, 0.4.
    EXPECT_FLOAT_EQ(calls[1].p00, 0.6f * 0.33333f);
    EXPECT_FLOAT_EQ(calls[1].p10, 0.4f);
    EXPECT_NEAR(calls[1].start, 0.75f, 1e-6);

    op.Kernel = QStringLiteral("MP_calcPixelDeNoiseLumU2HD");
    run(op);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].name, "MP_calcPixelDeNoiseLumHD");
    // This kernel hands its second pass to the plain HD kernel and raises the value instead of
    // halving it: 0.64 + 0.2 = 0.84.
    EXPECT_FLOAT_EQ(calls[1].p10, 0.8f * 0.8f + 0.2f);
    EXPECT_NEAR(calls[1].start, 0.85f, 1e-6);

    run(op, true); // thumbnails run the kernel once with the operator's values
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(calls[0].p31, 40.0f);
}

TEST_F(ScheduleTest, IterativeDeNoisePassCount)
{
    SOperator op = PlainOperator("MP_calcPixelDeNoiseLumIterHD", 6);
    op.vParameters[4].eType = eCOMBO;
    op.vParameters[4].pfValues[1] = 30.0f;
    // Either value at zero gives a single pass. An iteration value of 7 gives the same 133 passes
    // as 1.
    const struct { float sharpness, iterations; size_t passes; } cases[] = {
        {0.0f, 1.0f, 1}, {0.1f, 1.0f, 133}, {0.1f, 0.0f, 1}, {0.1f, 7.0f, 133}, // iteration value clamped
    };
    for (const auto& c : cases) {
        op.vParameters[0].pfValues[0] = c.sharpness;
        op.vParameters[2].pfValues[0] = c.iterations;
        run(op);
        ASSERT_EQ(calls.size(), c.passes) << c.sharpness << " " << c.iterations;
        if (c.passes > 1) {
            EXPECT_FLOAT_EQ(calls[0].p00, c.sharpness);
            EXPECT_FLOAT_EQ(calls[1].p00, c.sharpness * 0.9659f);
            // The picture is uploaded before the first pass and read back after the last; the
            // sharpness shrinks from 0.1 to 0.09659 for the second pass.
            EXPECT_TRUE(calls[0].writeInput);
            EXPECT_FALSE(calls[1].writeInput);
            EXPECT_FALSE(calls[0].readOutput);
        }
        EXPECT_TRUE(calls.back().readOutput);
    }
}

} // namespace
