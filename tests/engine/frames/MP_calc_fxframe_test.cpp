/*
 * Checks the shared frame that runs a per-pixel effect over a picture in bands, using a simple
 * negative as the effect. runNegative hands MP_FxRun the workers and g_block; the workers get the
 * block back through task.variables and find the picture in its fx.frame. The tests compare the
 * output with values computed apart from the frame, and also cover progress, failures, the blend
 * pass and effects built from several steps. g_block, MP_temp_table and the progress globals are
 * shared, so the runs must follow one another.
 */
#include "MP_calc_fxframe.h"
#include "MP_temptables.h"
#include "tm_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A test effect in the frame: the negative, in floats on the full path and
// in integers on the reduced one.
struct NegativeBlock
{
    MP_FxBlock fx;
    int tableCalls;
};
// Passed to MP_FxRun twice, as the fx part the frame works with and as the whole block the workers
// cast back to.
NegativeBlock g_block;

// Writes only the plain effect to e; mixing it with the source by opacity is left to the frame.
void negativeFull(TaskFuncParams task)
{
    const auto& v = *static_cast<const NegativeBlock*>(task.variables);
    MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                     [](int, int, const unsigned short*, const float* s, float* e) {
                         for (int c = 0; c < 3; ++c)
                             e[c] = 1.0f - s[c];
                     });
}

void negativeReduced(TaskFuncParams task)
{
    const auto& v = *static_cast<const NegativeBlock*>(task.variables);
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end,
                        [](int, int, const unsigned short* c, unsigned short* d) {
                            // The subtraction is done in int and stays within 0 to 65535, so the
                            // cast loses nothing: 10000 becomes 55535.
                            for (int ch = 0; ch < 3; ++ch)
                                d[ch] = static_cast<unsigned short>(65535 - c[ch]);
                        });
}

// The table pass fills MP_temp_table with its index; the effect itself does
// not read it, the test does.
void indexTable(TaskFuncParams task)
{
    // Here the task's range counts table entries, not picture rows. A float holds each of these
    // whole numbers exactly, so the test can compare with ==.
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_temp_table[i] = static_cast<float>(i);
}

int runNegative(unsigned w, unsigned h, unsigned short* in, unsigned short* out, MP_Params* params,
                int progressEvery = 8)
{
    return MP_FxRun({0, 1, negativeFull, negativeReduced, indexTable, progressEvery}, g_block.fx, &g_block, w, h, in,
                    out, params);
}

class EffectFrame : public KernelTest
{
protected:
    // Puts the mode in p[0][0] and the opacity, in percent, in p[0][1]. The defaults give the
    // effect unmixed.
    static MP_Params record(float opacity = 100.0f, float mode = 0.0f)
    {
        MP_Params p = baseRecord(1);
        p.p[0][0] = mode;
        p.p[0][1] = opacity;
        return p;
    }
};

Picture negative(const Picture& src)
{
    Picture out = src;
    for (auto& v : out)
        v = static_cast<unsigned short>(65535 - v);
    return out;
}

TEST_F(EffectFrame, RunsTheReducedWorkerIntoTheOutput)
{
    const Picture src = testPicture(19, 23, 1);
    // A mark the table pass cannot write, so finding 40000 there afterwards proves that this run
    // filled the table.
    MP_temp_table[40000] = -1.0f;
    MP_Params p = record();
    EXPECT_EQ(runKernel([](unsigned w, unsigned h, unsigned short* i, unsigned short* o, unsigned, unsigned,
                           MP_Params* q) { return runNegative(w, h, i, o, q); },
                        src, 19, 23, p),
              negative(src));
    EXPECT_EQ(MP_temp_table[40000], 40000.0f);
    // The last entry, which shows that the pass reaches the end of the 16-bit range.
    EXPECT_EQ(MP_temp_table[65535], 65535.0f);
}

// At opacity 40 the mix needs the source value of a pixel that the in-place run overwrites, so a
// frame that read it too late would differ from the run with a separate output.
TEST_F(EffectFrame, SameResultInPlaceAndForAnyThreadCount)
{
    const Picture src = testPicture(31, 200, 2);
    for (int threads : {1, 3, 8})
    {
        MP_UI_SetIdealThreadCount(threads);
        for (float opacity : {100.0f, 40.0f})
        {
            Picture picture = src;
            MP_Params p = record(opacity);
            ASSERT_EQ(runNegative(31, 200, picture.data(), picture.data(), &p), MP_SUCCESS);
            Picture out(src.size());
            Picture in = src;
            MP_Params q = record(opacity);
            ASSERT_EQ(runNegative(31, 200, in.data(), out.data(), &q), MP_SUCCESS);
            EXPECT_EQ(picture, out) << threads;
            EXPECT_EQ(in, src);
        }
    }
}

TEST_F(EffectFrame, OpacityMixesOnTheFullPath)
{
    // Opacity 50: the negative mixed half with the source, 0.5 everywhere.
    const Picture src = testPicture(8, 6, 3);
    MP_Params p = record(50.0f);
    Picture out(src.size());
    Picture in = src;
    ASSERT_EQ(runNegative(8, 6, in.data(), out.data(), &p), MP_SUCCESS);
    // Half of s plus half of 1 - s is 0.5 for each s, and 0.5 * 65535 = 32767.5 may end on either
    // side, hence the tolerance of 1.
    for (unsigned short v : out)
        EXPECT_NEAR(v, 32767, 1);
}

std::vector<float> g_reports;
void recordProgress(int, float progress)
{
    g_reports.push_back(progress);
}

TEST_F(EffectFrame, ReportsProgressAfterEveryEighthBand)
{
    // One thread: 64 rows a band, 20 bands.
    MP_UI_SetIdealThreadCount(1);
    const Picture src = testPicture(2, 20 * 64, 4);
    Picture out(src.size());
    Picture in = src;
    MP_Params p = record();
    g_reports.clear();
    C_SetMessageHandler(recordProgress);
    _category = 0;
    _progressstart = 0.5f;
    _progressdelta = 0.25f;
    ASSERT_EQ(runNegative(2, 20 * 64, in.data(), out.data(), &p), MP_SUCCESS);
    C_SetMessageHandler(nullptr);
    ASSERT_EQ(g_reports.size(), 3u);
    // Reports come after bands 1, 9 and 17, which gives 0.5125, 0.6125 and 0.7125. The next would
    // be band 25 of 20, so there are three, and the last stays below the range's end of 0.75.
    EXPECT_FLOAT_EQ(g_reports[0], 0.5f + 0.25f * 1.0f / 20.0f);
    EXPECT_FLOAT_EQ(g_reports[1], 0.5f + 0.25f * 9.0f / 20.0f);
    EXPECT_FLOAT_EQ(g_reports[2], 0.5f + 0.25f * 17.0f / 20.0f);
}

TEST_F(EffectFrame, FailuresLeaveTheOutput)
{
    const Picture src = testPicture(12, 300, 5);
    // The runs that get this buffer as input also write to it, so a single pixel written before
    // the failure would show in the comparison.
    Picture picture = src;
    MP_Params p = record();
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(runNegative(12, 300, picture.data(), picture.data(), &p), MP_CANCELLED);
    // The request must be cleared, or the runs below could report the cancel instead of their own
    // errors.
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(picture, src);

    MP_Params q = record();
    // 2^60 pixels, a product that would wrap to 0 in 32 bits. The buffer holds only 12 x 300
    // pixels, so the call must fail before it touches any.
    EXPECT_EQ(runNegative(1u << 30, 1u << 30, picture.data(), picture.data(), &q), MP_OUTOFMEMORY);
    EXPECT_EQ(picture, src);

    MP_Params r = record();
    EXPECT_EQ(runNegative(12, 300, nullptr, picture.data(), &r), MP_ZEROPOINTER);
    EXPECT_EQ(runNegative(0, 300, picture.data(), picture.data(), &r), MP_BADSIZE);
}

TEST_F(EffectFrame, BlendPassMixesTheLayer)
{
    const int w = 10, h = 7;
    const Picture src = uniformPicture(w, h, 10000, 20000, 30000);
    const Picture layer = uniformPicture(w, h, 50000, 40000, 30000);
    // Filled with 1, so a pixel the pass skips is far from the expected 30000.
    Picture out(src.size(), 1);
    MP_Params p = record(50.0f);
    // MP_FxRun is not used here, so the test fills in by hand what the pass reads. The opacity of
    // 50 appears in the frame as the fraction 0.5.
    NegativeBlock block{};
    block.fx.frame = {w, h, src.data(), out.data(), 0, 0.5f, 1};
    block.fx.layer = layer.data();
    block.fx.params = &p;
    TaskFuncParams rec{};
    rec.params = &p;
    rec.variables = &block;
    ASSERT_EQ(MP_FxBlendPass(rec, h, 8), MP_SUCCESS);
    for (size_t i = 0; i < out.size(); i += 3)
    {
        // Halfway between source and layer is 30000 in each channel: 10000 with 50000, 20000 with
        // 40000, and 30000 with itself.
        EXPECT_NEAR(out[i], 30000, 1);
        EXPECT_NEAR(out[i + 1], 30000, 1);
        EXPECT_NEAR(out[i + 2], 30000, 1);
    }
}

MP_Params g_seen;
int g_stepCalls = 0;
int recordingStep(unsigned, unsigned, unsigned short* in, unsigned short* out, unsigned, unsigned, MP_Params* params)
{
    ++g_stepCalls;
    // Copies the record before the line below changes it, so the test sees what the step was
    // given.
    g_seen = *params;
    // A step works in place: MP_FxRunStep passes its one buffer as both input and output.
    EXPECT_EQ(in, out);
    params->p[0][0] = 99.0f; // a step may scribble on its copy
    return MP_SUCCESS;
}

TEST_F(EffectFrame, StepsRunOnPrivateCopiesAndShareTheProgress)
{
    _progressstart = 0.2f;
    _progressdelta = 0.4f;
    // Divides the range among four steps, 0.4 / 4 = 0.1 each. The start then moves by 0.1 per
    // step, from 0.2 to 0.3, 0.4 and 0.5.
    MP_FxSplitProgress(4);
    EXPECT_FLOAT_EQ(_progressdelta, 0.1f);
    MP_Params mine = record();
    MP_Params step = mine;
    step.p[3][0] = 0.75f;
    Picture buffer = testPicture(3, 3, 6);
    g_stepCalls = 0;
    EXPECT_EQ(MP_FxRunStep(recordingStep, 3, 3, buffer.data(), step), MP_SUCCESS);
    EXPECT_EQ(g_stepCalls, 1);
    EXPECT_EQ(g_seen.p[3][0], 0.75f);
    EXPECT_EQ(mine.p[0][0], 0.0f);
    EXPECT_FLOAT_EQ(_progressstart, 0.3f);
    MP_FxStepDone(); // a skipped step moves on too
    EXPECT_FLOAT_EQ(_progressstart, 0.4f);
    // A step without a driver reports its error but still uses up its share of the progress.
    EXPECT_EQ(MP_FxRunStep(nullptr, 3, 3, buffer.data(), step), MP_KERNELNOTBUILT);
    EXPECT_FLOAT_EQ(_progressstart, 0.5f);
}

} // namespace
