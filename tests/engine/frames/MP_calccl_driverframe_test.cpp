/*
 * Tests how picture rows are split into bands and slices, run on worker threads, reported,
 * cancelled and written back. The split tests walk the slices directly, while the pass tests run
 * counting tasks that tally visits per row, so a skipped or doubled row shows up as a count other
 * than 1. Progress and mid-pass cancels go through a message handler that shares two globals with
 * the tests, so these must be reset before each run that reads them. The last tests cover the
 * result copy, the choice between full and reduced path, and the pixel arithmetic of the full
 * path.
 */
#include "MP_calccl_driverframe.h"
#include "MP_geometry.h"
#include "MP_settings.h"
#include "MP_tasks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Resets the settings on both sides of a test, so a thread count set in one test does not reach
// the next. The destructor also runs when an ASSERT leaves the test early.
struct SettingsGuard
{
    SettingsGuard() { MP_ResetSettingsToStaticValues(); }
    ~SettingsGuard()
    {
        C_SetMessageHandler(nullptr);
        MP_ResetSettingsToStaticValues();
    }
};

// Checks that the slices of one split cover rows 0..rows-1 exactly once, in
// order, with the last one ending at rows.
void expectExactCover(int rows, int bands, int slices)
{
    int next = 0;
    // Collects faults with |= over all slices, so the assertions run once per split and not once
    // per slice. A failing ASSERT here leaves only this helper; the caller's loop goes on.
    bool gap = false;
    MP_FrameForEachSlice(
        rows, bands, slices,
        [&](int first, int end, int index) {
            gap |= first != next || end <= first || index < 0 || index >= slices;
            next = end;
        },
        [](int, int) { return true; });
    ASSERT_FALSE(gap) << "rows " << rows << " bands " << bands << " slices " << slices;
    ASSERT_EQ(next, rows) << "rows " << rows << " bands " << bands << " slices " << slices;
}

TEST(KernelFrameSplit, EveryRowOnceForEveryHeightAndThreadCount)
{
    SettingsGuard guard;
    for (int threads = 1; threads <= 32; ++threads)
    {
        MP_UI_SetIdealThreadCount(threads);
        // Steps by 1 up to 3000 rows, where band and slice limits lie close together, then by 7 to
        // keep the run short across 32 thread counts.
        for (int rows = 1; rows <= 20000; rows += rows < 3000 ? 1 : 7)
            expectExactCover(rows, MP_FrameBandCount(rows), MP_FrameSliceCount());
    }
}

// 16777217 is 2^24 + 1, the first integer a float cannot hold. A last slice ending at a rounded
// 16777216 would fail the next == rows check.
TEST(KernelFrameSplit, TallPicturesKeepTheirLastRows)
{
    // Beyond 2^24 the single-precision sums fall short of the height.
    for (int rows : {16777217, 20000001, 99999999})
        for (int bands : {1, 3, 97})
            expectExactCover(rows, bands, 3);
}

TEST(KernelFrameSplit, BandCountAndSlicesFollowTheThreadSettings)
{
    SettingsGuard guard;
    MP_UI_SetIdealThreadCount(8);
    EXPECT_EQ(MP_FrameSliceCount(), 8);
    // With 8 threads a band holds 8 x 64 = 512 rows. The quotient is rounded down but never below
    // 1: 511 rows still give one band, and 5000 / 512 = 9.77 gives 9.
    EXPECT_EQ(MP_FrameBandCount(1), 1);
    EXPECT_EQ(MP_FrameBandCount(511), 1);
    EXPECT_EQ(MP_FrameBandCount(512), 1);
    EXPECT_EQ(MP_FrameBandCount(1024), 2);
    EXPECT_EQ(MP_FrameBandCount(5000), 9);
}

TEST(KernelFrameSplit, TablePassCutsIndicesLikeTheStripeRule)
{
    for (int threads : {1, 3, 7, 32})
    {
        std::vector<int> ends;
        // One band only, so the callback runs once per slice and ends[i - 1] is the end of stripe
        // i, which MP_StripeEnd counts from 1.
        MP_FrameForEachSlice(
            65536, 1, threads, [&](int, int end, int) { ends.push_back(end); }, [](int, int) { return true; });
        ASSERT_EQ(static_cast<int>(ends.size()), threads);
        for (int i = 1; i <= threads; ++i)
            EXPECT_EQ(ends[static_cast<size_t>(i - 1)], MP_StripeEnd(i, 65536, threads));
    }
}

// A task that counts the visits of each row.
struct CountingBlock
{
    // Not owned: the array belongs to the function that starts the pass and must outlive its
    // tasks. The counters are atomic because a row handed out twice could be counted from two
    // threads at once.
    std::atomic<int>* rows;
};

void countRows(TaskFuncParams task)
{
    auto* block = static_cast<CountingBlock*>(task.variables);
    for (int y = task.y_start; y < task.y_end; ++y)
        block->rows[y].fetch_add(1);
}

// Global because the message handler is a plain function with no user pointer. Tests clear it
// between passes to count the reports of one pass alone.
std::vector<float> g_progress;
// Stays on until the next SetUp, so while it is set every report raises the cancel request again,
// not just the first.
bool g_cancelAfterFirstReport = false;

void recordProgress(int, float progress)
{
    g_progress.push_back(progress);
    if (g_cancelAfterFirstReport)
        MP_UI_SetIsCalculatingCancelRequest(1);
}

struct MainPassRun
{
    int result;
    std::vector<int> visits;
};

MainPassRun runCountingPass(int rows, int every, MP_FramePass pass)
{
    auto counters = std::make_unique<std::atomic<int>[]>(static_cast<size_t>(rows));
    CountingBlock block{counters.get()};
    TaskFuncParams record{};
    record.variables = &block;
    MainPassRun run;
    // The counters are read right after this call and freed on return, so the pass must not come
    // back before its last task has finished.
    run.result = MP_FrameMainPass(countRows, record, rows, every, pass);
    for (int y = 0; y < rows; ++y)
        run.visits.push_back(counters[static_cast<size_t>(y)].load());
    return run;
}

// Gives each test fresh globals and a progress range. The guard member is built before SetUp and
// destroyed after the test, so the handler is removed even when a test fails.
class KernelFrameMainPass : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_progress.clear();
        g_cancelAfterFirstReport = false;
        C_SetMessageHandler(recordProgress);
        _category = 0;
        // Start and span of the reported range: after band b of n the expected value is 0.25 + 0.5
        // * (b + 1) / n, which ends at 0.75.
        _progressstart = 0.25f;
        _progressdelta = 0.5f;
    }

    SettingsGuard guard;
};

TEST_F(KernelFrameMainPass, RunsEveryRowOnceOnThePool)
{
    struct Case
    {
        int rows;
        int threads;
    };
    // Covers fewer rows than threads (3 on 8) and heights that do not divide evenly: 385 rows on
    // one thread make 385 / 64 = 6 bands with one row left over, while on 32 threads they fit in a
    // single band.
    for (const Case c : {Case{1, 1}, Case{1, 8}, Case{3, 8}, Case{385, 1}, Case{385, 3}, Case{385, 32},
                         Case{2000, 8}, Case{4099, 5}})
    {
        MP_UI_SetIdealThreadCount(c.threads);
        const MainPassRun run = runCountingPass(c.rows, 1, MP_FramePass::Cancellable);
        EXPECT_EQ(run.result, MP_SUCCESS);
        EXPECT_EQ(run.visits, std::vector<int>(static_cast<size_t>(c.rows), 1)) << c.rows << " x " << c.threads;
    }
}

TEST_F(KernelFrameMainPass, ReportsProgressAtTheBandCadence)
{
    MP_UI_SetIdealThreadCount(2);
    // 2 x 64 rows per band: 20 bands.
    ASSERT_EQ(MP_FrameBandCount(2560), 20);
    runCountingPass(2560, 1, MP_FramePass::Cancellable);
    ASSERT_EQ(g_progress.size(), 20u);
    // A report counts the band just finished, so the first value is 0.25 + 0.5 / 20 = 0.275 and
    // not the bare start.
    EXPECT_FLOAT_EQ(g_progress.front(), 0.25f + 0.5f / 20.0f);
    EXPECT_FLOAT_EQ(g_progress.back(), 0.75f);

    g_progress.clear();
    runCountingPass(2560, 8, MP_FramePass::Cancellable);
    // Bands 0, 8 and 16.
    ASSERT_EQ(g_progress.size(), 3u);
    EXPECT_FLOAT_EQ(g_progress[1], 0.25f + 0.5f * 9.0f / 20.0f);

    g_progress.clear();
    // An interval of 0 turns the reports off; the rows are still processed.
    runCountingPass(2560, 0, MP_FramePass::Cancellable);
    EXPECT_TRUE(g_progress.empty());
}

TEST_F(KernelFrameMainPass, PendingCancelRunsNothing)
{
    MP_UI_SetIsCalculatingCancelRequest(1);
    // Committed only protects a pass that has begun. A cancel already pending at the start stops
    // both kinds before the first row.
    for (MP_FramePass pass : {MP_FramePass::Cancellable, MP_FramePass::Committed})
    {
        const MainPassRun run = runCountingPass(300, 1, pass);
        EXPECT_EQ(run.result, MP_CANCELLED);
        EXPECT_EQ(run.visits, std::vector<int>(300, 0));
    }
    EXPECT_TRUE(g_progress.empty());
}

TEST_F(KernelFrameMainPass, CancelDuringThePass)
{
    MP_UI_SetIdealThreadCount(2);
    g_cancelAfterFirstReport = true;
    // A cancellable pass stops after the band in which the cancel came.
    const MainPassRun dropped = runCountingPass(2560, 1, MP_FramePass::Cancellable);
    EXPECT_EQ(dropped.result, MP_CANCELLED);
    // Row 0 lies in the first band, rows 0 to 127, which completes before the cancel is honoured;
    // row 2559 lies in the last band, which must not start.
    EXPECT_EQ(dropped.visits[0], 1);
    EXPECT_EQ(dropped.visits[2559], 0);
    EXPECT_EQ(g_progress.size(), 1u);

    // A committed pass finishes every row and says so.
    MP_UI_SetIsCalculatingCancelRequest(0);
    g_progress.clear();
    // g_cancelAfterFirstReport is still set, so the handler raises a new cancel during this pass
    // too. Success with every row visited shows that the committed pass ignored it.
    const MainPassRun finished = runCountingPass(2560, 1, MP_FramePass::Committed);
    EXPECT_EQ(finished.result, MP_SUCCESS);
    EXPECT_EQ(finished.visits, std::vector<int>(2560, 1));
}

// A task of a shared-rows pass: up to `take` rows a call, a slot of its own.
struct SharedRowsBlock
{
    std::atomic<int>* rows;
    int take = 1;
    // Tasks count broken rules here, and the test thread checks the total once the pass is over.
    std::atomic<int> badCalls{0};
    std::atomic<int> busy[64];
};

void countSharedRow(TaskFuncParams task)
{
    auto* block = static_cast<SharedRowsBlock*>(task.variables);
    // A valid call has at least one row and at most take rows, a slot index within 0..thread_count
    // - 1, and the thread count that MP_FrameThreadCount reports.
    if (task.y_end <= task.y_start || task.y_end > task.y_start + block->take || task.thread_index < 0 ||
        task.thread_index >= task.thread_count ||
        task.thread_count != MP_FrameThreadCount())
        block->badCalls.fetch_add(1);
    // Two tasks of one band never hold the same slot at once.
    if (block->busy[task.thread_index & 63].fetch_add(1) != 0)
        block->badCalls.fetch_add(1);
    for (int y = task.y_start; y < task.y_end; ++y)
        block->rows[y].fetch_add(1);
    // Released only after the rows are counted, so the slot reads as busy for the whole work of
    // the task.
    block->busy[task.thread_index & 63].fetch_sub(1);
}

MainPassRun runSharedRows(int rows, int bands, int every, MP_FramePass pass, int* badCalls = nullptr, int take = 1)
{
    auto counters = std::make_unique<std::atomic<int>[]>(static_cast<size_t>(rows));
    auto block = std::make_unique<SharedRowsBlock>();
    block->rows = counters.get();
    block->take = std::max(1, take); // a take below one row is one row
    for (auto& b : block->busy)
        b = 0;
    TaskFuncParams record{};
    record.variables = block.get();
    MainPassRun run;
    // Receives the unclamped take, so a case with take 0 tests that the pass itself treats it as
    // one row; the block holds the clamped value for the check in countSharedRow.
    run.result = MP_FrameRunSharedRows(countSharedRow, record, rows, bands, every, pass, take);
    for (int y = 0; y < rows; ++y)
        run.visits.push_back(counters[static_cast<size_t>(y)].load());
    if (badCalls)
        *badCalls = block->badCalls.load();
    return run;
}

TEST_F(KernelFrameMainPass, SharedRowsRunEveryRowOnceWhateverTheBands)
{
    // Rows a call: one, or several that never reach past the band's end.
    struct Case
    {
        int rows, bands, threads, take;
    };
    // Includes more bands than rows (385 in 400), a band count of 0, a take larger than the
    // picture (8 of 3 rows) and a take of 0.
    for (const Case c : {Case{1, 1, 1, 1}, Case{1, 5, 8, 1}, Case{3, 1, 8, 1}, Case{385, 7, 1, 1}, Case{385, 7, 3, 1},
                         Case{385, 400, 8, 1}, Case{4099, 13, 5, 1}, Case{2000, 0, 8, 1}, Case{3, 1, 8, 8},
                         Case{385, 7, 3, 8}, Case{385, 400, 8, 8}, Case{4099, 13, 5, 8}, Case{100, 3, 2, 0}})
    {
        MP_UI_SetIdealThreadCount(c.threads);
        // Starts at -1 so that the check for 0 also fails if the count is never written.
        int bad = -1;
        const MainPassRun run = runSharedRows(c.rows, c.bands, 1, MP_FramePass::Cancellable, &bad, c.take);
        EXPECT_EQ(run.result, MP_SUCCESS);
        EXPECT_EQ(bad, 0) << c.rows << " / " << c.bands << " x " << c.threads << " by " << c.take;
        EXPECT_EQ(run.visits, std::vector<int>(static_cast<size_t>(c.rows), 1))
            << c.rows << " / " << c.bands << " x " << c.threads << " by " << c.take;
    }
}

TEST_F(KernelFrameMainPass, SharedRowsReportAndCancelByBand)
{
    MP_UI_SetIdealThreadCount(4);
    runSharedRows(1000, 10, 3, MP_FramePass::Cancellable);
    // Bands 0, 3, 6 and 9; an empty band (more bands than rows) reports too.
    ASSERT_EQ(g_progress.size(), 4u);
    // The second report comes after band 3, the fourth of ten: 0.25 + 0.5 * 4 / 10 = 0.45.
    EXPECT_FLOAT_EQ(g_progress[1], 0.25f + 0.5f * 4.0f / 10.0f);
    EXPECT_FLOAT_EQ(g_progress.back(), 0.75f);
    g_progress.clear();
    runSharedRows(3, 6, 1, MP_FramePass::Cancellable);
    EXPECT_EQ(g_progress.size(), 6u);

    // A cancel raised after the first band stops the pass there.
    g_progress.clear();
    g_cancelAfterFirstReport = true;
    const MainPassRun dropped = runSharedRows(1000, 10, 1, MP_FramePass::Cancellable);
    EXPECT_EQ(dropped.result, MP_CANCELLED);
    EXPECT_EQ(dropped.visits[0], 1);
    // Ten bands of 1000 rows hold 100 each, so row 99 is the last one visited and row 100 the
    // first one dropped.
    EXPECT_EQ(dropped.visits[99], 1);
    EXPECT_EQ(dropped.visits[100], 0);

    // A committed pass runs every row once it has started.
    MP_UI_SetIsCalculatingCancelRequest(0);
    // The handler still requests a cancel at each report, so this pass has to finish against a
    // cancel raised while it runs.
    const MainPassRun finished = runSharedRows(1000, 10, 1, MP_FramePass::Committed);
    EXPECT_EQ(finished.result, MP_SUCCESS);
    EXPECT_EQ(finished.visits, std::vector<int>(1000, 1));

    // A pending cancel runs nothing, committed or not.
    for (MP_FramePass pass : {MP_FramePass::Cancellable, MP_FramePass::Committed})
    {
        MP_UI_SetIsCalculatingCancelRequest(1);
        const MainPassRun none = runSharedRows(50, 2, 1, pass);
        EXPECT_EQ(none.result, MP_CANCELLED);
        EXPECT_EQ(none.visits, std::vector<int>(50, 0));
    }
    MP_UI_SetIsCalculatingCancelRequest(0);
}

TEST(KernelFrameCopyResult, CopiesEveryRowOrNothing)
{
    SettingsGuard guard;
    for (const int threads : {1, 3, 8})
        for (const int rows : {1, 7, 301})
        {
            MP_UI_SetIdealThreadCount(threads);
            const int width = 5;
            std::vector<unsigned short> result(static_cast<size_t>(width) * rows * 3);
            // The largest case has 4515 samples, so values reach 4514 * 7 + 1 = 31599 without
            // wrapping. None is 0, so a sample left uncopied differs from the zeroed destination.
            for (size_t i = 0; i < result.size(); ++i)
                result[i] = static_cast<unsigned short>(i * 7 + 1);
            std::vector<unsigned short> dest(result.size(), 0);
            ASSERT_EQ(MP_FrameCopyResult(dest.data(), result.data(), width, rows), MP_SUCCESS);
            EXPECT_EQ(dest, result) << rows << " rows on " << threads;

            // A pending cancel copies nothing.
            std::vector<unsigned short> untouched(result.size(), 0);
            MP_UI_SetIsCalculatingCancelRequest(1);
            EXPECT_EQ(MP_FrameCopyResult(untouched.data(), result.data(), width, rows), MP_CANCELLED);
            MP_UI_SetIsCalculatingCancelRequest(0);
            EXPECT_EQ(untouched, std::vector<unsigned short>(result.size(), 0));
        }
}

TEST(KernelFrameLayer, FullOrReducedPath)
{
    struct Case
    {
        float mode;
        float opacity;
        int geometry;
        bool full;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The reduced path needs all three: a mode that truncates to 0, an opacity of at least 100 and
    // no geometry. Negative and NaN modes count as 0, and a NaN opacity counts as full opacity.
    for (const Case c : {Case{0.0f, 100.0f, 0, false}, Case{0.9f, 100.0f, 0, false}, Case{-3.0f, 100.0f, 0, false},
                         Case{nan, 100.0f, 0, false}, Case{0.0f, 150.0f, 0, false}, Case{0.0f, nan, 0, false},
                         Case{1.0f, 100.0f, 0, true}, Case{1e30f, 100.0f, 0, true}, Case{0.0f, 99.9f, 0, true},
                         Case{0.0f, 100.0f, 1, true}})
    {
        auto params = std::make_unique<MP_Params>();
        params->p[3][0] = c.mode;
        params->p[3][1] = c.opacity;
        params->geometry_needed = c.geometry;
        MP_FrameBlock frame{};
        EXPECT_EQ(MP_FrameSetLayer(frame, params.get(), 3), c.full) << c.mode << " " << c.opacity << " " << c.geometry;
    }
}

TEST(KernelFrameLayer, ControlTruncation)
{
    EXPECT_EQ(MP_FrameTruncControl(0.9f, 0, 10), 0);
    EXPECT_EQ(MP_FrameTruncControl(3.99f, 0, 10), 3);
    // Truncation goes towards zero, giving -2 where rounding down would give -3.
    EXPECT_EQ(MP_FrameTruncControl(-2.5f, -5, 10), -2);
    // Converting an out-of-range float or a NaN to int is undefined in C++, so the limits must
    // apply before the cast. NaN gives the lower limit here.
    EXPECT_EQ(MP_FrameTruncControl(1e20f, 0, 10), 10);
    EXPECT_EQ(MP_FrameTruncControl(-1e20f, 0, 10), 0);
    EXPECT_EQ(MP_FrameTruncControl(std::numeric_limits<float>::quiet_NaN(), 0, 10), 0);
    // 2^40 * 2^30 * 2 = 2^71 does not fit a 64-bit size_t and would wrap to 0. The result
    // saturates instead, so an oversized request cannot turn into a tiny buffer.
    EXPECT_EQ(MP_FrameBufferBytes(size_t{1} << 40, size_t{1} << 30, 2), std::numeric_limits<size_t>::max());
    EXPECT_EQ(MP_FrameBufferBytes(3, 5, 6), 90u);
}

// The full path around a negative effect on a 4 x 2 picture.
struct FullPathRun
{
    std::vector<unsigned short> source;
    std::vector<unsigned short> result;
};

FullPathRun runNegative(MP_Params& params, float mode, float opacity)
{
    FullPathRun run;
    // 4 x 2 pixels with 3 channels make 24 samples; the last is 1000 + 2500 * 23 = 58500, still
    // within 16 bits.
    for (int i = 0; i < 24; ++i)
        run.source.push_back(static_cast<unsigned short>(1000 + 2500 * i));
    run.result.assign(24, 0);
    // The frame keeps raw pointers into both vectors, so they must have their final size before
    // this line.
    MP_FrameBlock frame{4, 2, run.source.data(), run.result.data(), 0, 0.0f, 5};
    params.p[3][0] = mode;
    params.p[3][1] = opacity;
    EXPECT_EQ(MP_calcPrepareGeometry(4, 2, 5, &params), MP_SUCCESS);
    // Callers must pass a non-zero mode or an opacity below 100, otherwise the reduced path is
    // chosen and this check fails.
    EXPECT_TRUE(MP_FrameSetLayer(frame, &params, 3));
    MP_FrameFullRows(frame, &params, 0, 2, [](int, int, const unsigned short*, const float* s, float* e) {
        for (int c = 0; c < 3; ++c)
            e[c] = 1.0f - s[c];
    });
    return run;
}

TEST(KernelFrameFullPath, OpacityAndGeometryAroundTheEffect)
{
    SettingsGuard guard;
    auto params = std::make_unique<MP_Params>();
    const FullPathRun half = runNegative(*params, 0.0f, 50.0f);
    for (size_t i = 0; i < 24; ++i)
    {
        // Negative and source at half weight add up to about 0.5, so each sample lands near 32767.
        // The expected value repeats the same float steps because the cast truncates, and a tiny
        // difference could shift the result by one.
        const float s = half.source[i] * MP_INV65535;
        EXPECT_EQ(half.result[i], static_cast<int>(((1.0f - s) * 0.5f + s * 0.5f) * 65535.0f)) << i;
    }
    // Above 100 % the effect is not mixed at all; unknown modes pass it on.
    const FullPathRun over = runNegative(*params, 69.0f, 250.0f);
    for (size_t i = 0; i < 24; ++i)
        EXPECT_EQ(over.result[i], static_cast<int>((1.0f - over.source[i] * MP_INV65535) * 65535.0f)) << i;

    // One hard additive set over the left column: the others keep their
    // source through the float write-back, the left column moves towards the
    // effect by the set's weight.
    float* set = params->p[5];
    const float geometry[8] = {1.0f, 0.1f, 1.0f, 1.0f, 0.5f, 1.0f, 0.0f, 0.5f};
    std::copy(geometry, geometry + 8, set);
    const FullPathRun masked = runNegative(*params, 69.0f, 100.0f);
    for (size_t i = 0; i < 24; ++i)
    {
        const float s = masked.source[i] * MP_INV65535;
        // Three samples make a pixel and twelve a row: i = 17 is pixel 5, so column 1 of row 1.
        const int x = static_cast<int>(i / 3) % 4;
        // Takes the weight from the library, so the test fixes only that it exceeds 0.9 in the
        // left column and checks the mixing with the actual value.
        const float w = MP_calcGeometryMethodOpacity(x, static_cast<int>(i / 12), 4, 2, 5, params.get());
        // Outside column 0 the expected value repeats the trip through float, since scaling down
        // and up again may fall just below the source and truncate to one less.
        if (x == 0)
        {
            EXPECT_GT(w, 0.9f);
            EXPECT_EQ(masked.result[i], static_cast<int>((s * (1.0f - w) + (1.0f - s) * w) * 65535.0f)) << i;
        }
        else
            EXPECT_EQ(masked.result[i], static_cast<int>(s * 65535.0f)) << i;
    }
}

} // namespace
