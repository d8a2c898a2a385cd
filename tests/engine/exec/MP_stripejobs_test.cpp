#include "MP_defs.h"
#include "MP_settings.h"
#include "engine_settings_fixture.h"
#include "MP_stripejobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

using StripeJobs = EngineSettingsTest;

struct RowCounts
{
    std::vector<std::atomic<int>> visits;
    int raiseCancelAtRow = -1; // a stripe starting here raises the cancel request
    explicit RowCounts(int rows) : visits(static_cast<size_t>(rows)) {}
};

// Counts each row; run twice, a row returns to 0, which makes it its own inverse
// the way flip and mirror are.
void toggleRows(TaskFuncParams p)
{
    auto* counts = static_cast<RowCounts*>(p.variables);
    if (p.y_start == counts->raiseCancelAtRow)
        MP_UI_SetIsCalculatingCancelRequest(1);
    for (int y = p.y_start; y < p.y_end; ++y)
        counts->visits[y] ^= 1;
}

TEST_F(StripeJobs, EveryRowOnceForAnySplit)
{
    struct Case
    {
        int first, end, stripes;
    };
    const Case cases[] = {{0, 1, 1}, {0, 7, 3}, {0, 5, 32}, {3, 10, 4}, {0, 100, 0}, {0, 1000, 7}, {5, 5, 4}};
    for (const Case& c : cases)
        for (MP_StripeCancel policy : {MP_STRIPES_FINISH, MP_STRIPES_UNDO, MP_STRIPES_STOP, MP_STRIPES_COMPLETE}) {
            RowCounts counts(c.end);
            EXPECT_EQ(MP_RunStripes(toggleRows, &counts, c.first, c.end, c.stripes, policy), MP_SUCCESS);
            for (int y = 0; y < c.end; ++y)
                ASSERT_EQ(counts.visits[y], y >= c.first ? 1 : 0) << c.first << ".." << c.end << " / " << c.stripes;
        }
}

TEST_F(StripeJobs, BandsCoverEveryRowOnce)
{
    for (int bands : {1, 3, 50}) {
        RowCounts counts(37);
        EXPECT_EQ(MP_RunBandedStripes(toggleRows, &counts, 37, bands, 4), MP_SUCCESS);
        for (int y = 0; y < 37; ++y)
            ASSERT_EQ(counts.visits[y], 1) << bands;
    }
}

TEST_F(StripeJobs, CancelOnEntryRunsNothing)
{
    MP_UI_SetIsCalculatingCancelRequest(1);
    for (MP_StripeCancel policy : {MP_STRIPES_FINISH, MP_STRIPES_UNDO, MP_STRIPES_STOP}) {
        RowCounts counts(64);
        EXPECT_EQ(MP_RunStripes(toggleRows, &counts, 0, 64, 8, policy), MP_CANCELLED);
        for (int y = 0; y < 64; ++y)
            ASSERT_EQ(counts.visits[y], 0);
    }
    RowCounts counts(64);
    EXPECT_EQ(MP_RunBandedStripes(toggleRows, &counts, 64, 4, 4), MP_CANCELLED);
    for (int y = 0; y < 64; ++y)
        ASSERT_EQ(counts.visits[y], 0);
    // COMPLETE does not look at the request: every row runs.
    EXPECT_EQ(MP_RunStripes(toggleRows, &counts, 0, 64, 8, MP_STRIPES_COMPLETE), MP_SUCCESS);
    for (int y = 0; y < 64; ++y)
        ASSERT_EQ(counts.visits[y], 1);
}

// A cancel raised while the stripes run: which stripes the pool drops or skip
// depends on timing, but FINISH and COMPLETE always complete every row and
// UNDO either completes or leaves every row as it was.
TEST_F(StripeJobs, CancelDuringRunIsAllOrNothing)
{
    for (int attempt = 0; attempt < 40; ++attempt) {
        for (MP_StripeCancel policy : {MP_STRIPES_FINISH, MP_STRIPES_UNDO, MP_STRIPES_COMPLETE}) {
            MP_UI_SetIsCalculatingCancelRequest(0);
            RowCounts counts(256);
            counts.raiseCancelAtRow = 0;
            const int result = MP_RunStripes(toggleRows, &counts, 0, 256, 64, policy);
            const int expected = result == MP_SUCCESS ? 1 : 0;
            if (policy != MP_STRIPES_UNDO)
                ASSERT_EQ(result, MP_SUCCESS);
            else
                ASSERT_TRUE(result == MP_SUCCESS || result == MP_CANCELLED);
            for (int y = 0; y < 256; ++y)
                ASSERT_EQ(counts.visits[y], expected) << "row " << y << " policy " << policy;
        }
    }
}

TEST_F(StripeJobs, StopReportsDroppedStripes)
{
    // The stripe of the second band raises the cancel; the third band never runs.
    RowCounts counts(30);
    counts.raiseCancelAtRow = 10;
    EXPECT_EQ(MP_RunBandedStripes(toggleRows, &counts, 30, 3, 1), MP_CANCELLED);
    for (int y = 0; y < 30; ++y)
        EXPECT_EQ(counts.visits[y], y < 20 ? 1 : 0) << y;
}

} // namespace
