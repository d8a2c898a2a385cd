/*
 * Cuts a row range into stripes, queues them on the task pool and, after the wait, settles what a
 * cancel left incomplete. Each queued stripe goes through a guard task that sets its flag once the
 * body has returned. The runner then reads the flags to choose which stripes to run again itself.
 * The banded runner repeats this cycle band by band.
 */
#include "MP_stripejobs.h"
#include "MP_defs.h"
#include "MP_settings.h"

#include <cstddef>
#include <vector>

namespace {

// What the guard task needs besides the operation's own block. Lives on the
// runner's stack; the runner waits before it returns.
struct StripeRun
{
    TaskFunc body;
    bool testCancelAtStart;
    unsigned char* ran; // one flag per stripe, written only by that stripe
};

void MP_task_RunStripe(TaskFuncParams p)
{
    const StripeRun* run = static_cast<const StripeRun*>(p.task_data2);
    if (run->testCancelAtStart && MP_UI_GetIsCalculatingCancelRequest())
        return;
    run->body(p);
    run->ran[p.thread_index] = 1;
}

TaskFuncParams stripeParams(const StripeRun* run, void* variables, int k, int stripes, int yStart, int yEnd)
{
    TaskFuncParams p{};
    p.y_start = yStart;
    p.y_end = yEnd;
    p.thread_index = k;
    p.thread_count = stripes;
    p.task_data2 = const_cast<StripeRun*>(run);
    p.variables = variables;
    return p;
}

} // namespace

int MP_RunStripes(TaskFunc body, void* variables, int first, int end, int stripes, MP_StripeCancel onCancel)
{
    const bool finish = onCancel == MP_STRIPES_FINISH || onCancel == MP_STRIPES_COMPLETE;
    // Tested before the empty range, so a pending cancel gives MP_CANCELLED even when there are no
    // rows.
    if (onCancel != MP_STRIPES_COMPLETE && MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    if (end <= first)
        return MP_SUCCESS;
    if (stripes < 1)
        stripes = 1;

    const int rows = end - first;
    std::vector<unsigned char> ran(static_cast<std::size_t>(stripes), 0);
    std::vector<int> bounds(static_cast<std::size_t>(stripes) + 1);
    bounds[0] = first;
    // 10 rows from row 100 in 4 stripes give the bounds 100, 102, 105, 107, 110; with fewer rows
    // than stripes some stripes are empty.
    for (int k = 1; k <= stripes; ++k)
        bounds[k] = first + MP_StripeEnd(k, rows, stripes);

    const StripeRun run{body, onCancel == MP_STRIPES_UNDO, ran.data()};
    for (int k = 0; k < stripes; ++k) {
        if (bounds[k + 1] <= bounds[k]) {
            ran[k] = 1; // an empty stripe has nothing to do
            continue;
        }
        C_AddTask(MP_task_RunStripe, stripeParams(&run, variables, k, stripes, bounds[k], bounds[k + 1]));
    }
    // The queued tasks hold pointers to run and, through it, ran, so the function must not return
    // before this wait.
    C_WaitTasks();

    bool complete = true;
    for (unsigned char r : ran)
        complete = complete && r;
    if (complete)
        return MP_SUCCESS;

    for (int k = 0; k < stripes; ++k) {
        const bool redo = finish ? !ran[k] : (onCancel == MP_STRIPES_UNDO && ran[k]);
        // Calls the body directly, since C_AddTask would drop the stripe again while the cancel is
        // still requested. The bounds test keeps out empty stripes, which are flagged as run and
        // which UNDO would otherwise select.
        if (redo && bounds[k + 1] > bounds[k])
            body(stripeParams(&run, variables, k, stripes, bounds[k], bounds[k + 1]));
    }
    return finish ? MP_SUCCESS : MP_CANCELLED;
}

int MP_RunBandedStripes(TaskFunc body, void* variables, int rows, int bands, int stripes)
{
    if (bands < 1)
        bands = 1;
    for (int j = 0; j < bands; ++j) {
        const int start = j == 0 ? 0 : MP_StripeEnd(j, rows, bands);
        const int end = MP_StripeEnd(j + 1, rows, bands);
        // Bands finished before a cancel stay written, so the caller has to discard the buffer.
        const int result = MP_RunStripes(body, variables, start, end, stripes, MP_STRIPES_STOP);
        if (result != MP_SUCCESS)
            return result;
    }
    return MP_SUCCESS;
}

int MP_LightStripeCount(void)
{
    return MP_UI_GetIdealThreadCount();
}

int MP_StripeCount(void)
{
    return MP_UI_GetIdealThreadCount() * MP_UI_GetIdealThreadMultiplier();
}
