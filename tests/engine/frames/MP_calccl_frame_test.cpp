#include "MP_calccl_frame.h"
#include "MP_settings.h"
#include "MP_tasks.h"
#include "engine_test_support.h"

#include <atomic>
#include <memory>
#include <vector>

namespace {

// Counts how often each row (or table index) was visited.
struct Visits
{
    explicit Visits(int n) : count(std::make_unique<std::atomic<int>[]>(static_cast<size_t>(n) + 1)), size(n) {}
    std::unique_ptr<std::atomic<int>[]> count;
    int size;
    std::atomic<int> tasks{0};
};

void visitRows(TaskFuncParams t)
{
    Visits& v = *static_cast<Visits*>(t.variables);
    ++v.tasks;
    for (int i = t.y_start; i < t.y_end; ++i)
        ++v.count[i];
}

struct Progress
{
    std::vector<float> values;
    std::vector<int> categories;
};
Progress s_progress;

void recordProgress(int category, float progress)
{
    s_progress.categories.push_back(category);
    s_progress.values.push_back(progress);
}

class ColourFrame : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        s_progress = {};
        C_SetMessageHandler(recordProgress);
        _category = 4;
        _progressstart = 0.25f;
        _progressdelta = 0.5f;
    }
    void TearDown() override
    {
        C_SetMessageHandler(nullptr);
        MP_UI_SetIsCalculatingCancelRequest(0);
        EngineTest::TearDown();
    }
};

MP_FrameBlock frameOf(int height)
{
    return MP_FrameBlock{1, height, nullptr, nullptr, 0, 1.0f, 3};
}

} // namespace

// Every row once, for heights below the task count, one band and several
// bands; progress after bands 0, 8, 16, ... and for a picture of one band
// exactly once, at the end of the dispatcher's range.
TEST_F(ColourFrame, RowPassVisitsEveryRowOnce)
{
    struct Case
    {
        int height, threads;
    };
    const Case cases[] = {{1, 1}, {385, 1}, {3074, 8}, {5, 8}, {127, 1}, {1000, 3}, {20000, 2}, {1, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " rows, " << c.threads << " threads");
        MP_UI_SetIdealThreadCount(c.threads);
        s_progress = {};
        Visits v(c.height);
        ASSERT_EQ(MP_CCRowPass(visitRows, &v, nullptr, c.height), MP_SUCCESS);
        for (int y = 0; y < c.height; ++y)
            ASSERT_EQ(v.count[y], 1) << "row " << y;
        const int bands = c.height / (c.threads * 64) < 1 ? 1 : c.height / (c.threads * 64);
        EXPECT_EQ(static_cast<int>(s_progress.values.size()), (bands + 7) / 8);
        ASSERT_FALSE(s_progress.values.empty());
        EXPECT_EQ(s_progress.categories[0], 4);
        if (bands == 1) {
            EXPECT_FLOAT_EQ(s_progress.values[0], 0.75f);
        }
        EXPECT_LE(v.tasks, bands * c.threads);
    }
}

TEST_F(ColourFrame, EmptyPictureQueuesNothing)
{
    Visits v(0);
    EXPECT_EQ(MP_CCRowPass(visitRows, &v, nullptr, 0), MP_SUCCESS);
    EXPECT_EQ(MP_CCRowSplit(visitRows, &v, nullptr, 0), MP_SUCCESS);
    EXPECT_EQ(v.tasks, 0);
}

// The plain split: no bands and no progress, every row once.
TEST_F(ColourFrame, PlainSplitVisitsEveryRowOnce)
{
    MP_UI_SetIdealThreadCount(8);
    Visits v(3);
    ASSERT_EQ(MP_CCRowSplit(visitRows, &v, nullptr, 3), MP_SUCCESS);
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(v.count[y], 1);
    EXPECT_TRUE(s_progress.values.empty());
}

// The table pass fills indices 0..65535 once each, never 65536.
TEST_F(ColourFrame, TablePassCoversTheTable)
{
    for (int threads : {1, 7, 32}) {
        MP_UI_SetIdealThreadCount(threads);
        Visits v(65536);
        auto fill = [&v](int first, int end) {
            for (int i = first; i < end; ++i)
                ++v.count[i];
        };
        ASSERT_EQ(MP_CCTablePass(fill), MP_SUCCESS);
        for (int i = 0; i < 65536; ++i)
            ASSERT_EQ(v.count[i], 1) << "index " << i << ", threads " << threads;
        EXPECT_EQ(v.count[65536], 0);
    }
}

// A pending cancel: neither pass runs a task, both report MP_CANCELLED.
TEST_F(ColourFrame, CancelRunsNothing)
{
    MP_UI_SetIsCalculatingCancelRequest(1);
    Visits v(65536);
    auto fill = [&v](int, int) { ++v.tasks; };
    EXPECT_EQ(MP_CCTablePass(fill), MP_CANCELLED);
    EXPECT_EQ(MP_CCRowPass(visitRows, &v, nullptr, 100), MP_CANCELLED);
    EXPECT_EQ(MP_CCRowSplit(visitRows, &v, nullptr, 100), MP_CANCELLED);
    EXPECT_EQ(v.tasks, 0);
}

// Blend mode is truncated, opacity read in percent; geometry forces the
// full task.
TEST_F(ColourFrame, ChoiceOfTheRowTask)
{
    struct Case
    {
        float mode, opacity;
        int geometry;
        bool full;
    };
    const Case cases[] = {{0.0f, 100.0f, 0, false}, {0.9f, 100.0f, 0, false}, {1.0f, 100.0f, 0, true},
                          {0.0f, 99.0f, 0, true},   {0.0f, 100.0f, 1, true},  {0.0f, 120.0f, 0, false}};
    for (const Case& c : cases) {
        auto params = std::make_unique<MP_Params>();
        *params = MP_Params{};
        params->p[2][0] = c.mode;
        params->p[2][1] = c.opacity;
        params->geometry_needed = c.geometry;
        MP_FrameBlock frame = frameOf(1);
        EXPECT_EQ(MP_CCChooseFull(frame, params.get(), 2), c.full) << c.mode << " " << c.opacity << " " << c.geometry;
    }
}

// The two reads: plain v / 65535, lifted 0.999 of that plus 0.001, whose
// write-back turns black into 65 and keeps white.
TEST(ColourFrameRead, PlainAndLifted)
{
    EXPECT_EQ(MP_CCChannel<MP_CCRead::Plain>(0), 0.0f);
    EXPECT_EQ(MP_FrameWriteBack(MP_CCChannel<MP_CCRead::Lifted>(0)), 65);
    EXPECT_EQ(MP_FrameWriteBack(MP_CCChannel<MP_CCRead::Lifted>(65535)), 65535);
    EXPECT_EQ(MP_FrameWriteBack(MP_CCChannel<MP_CCRead::Lifted>(30000)), static_cast<int>(0.999 * 30000 + 65.535));
    EXPECT_EQ(MP_CCStoreScaled(-3.0f), 0);
    EXPECT_EQ(MP_CCStoreScaled(70000.0f), 65535);
    EXPECT_EQ(MP_CCStoreScaled(123.9f), 123);
}
