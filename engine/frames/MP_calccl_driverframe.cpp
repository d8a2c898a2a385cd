/*
 * Splits the rows of a picture, or the entries of a lookup table, into bands of tasks for the
 * thread pool, and holds the argument, conversion and blend helpers around such passes. The pass
 * functions come down to two loops: one hands out fixed slices, the other lets tasks claim rows
 * from a shared counter. Both queue a band, wait for it and then report progress, so bands never
 * overlap in time. Both refuse to start while a cancel is pending; after that only a cancellable
 * pass reacts to one.
 */
#include "MP_calccl_driverframe.h"

#include "MP_blend.h"
#include "MP_geometry.h"
#include "MP_settings.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

// At least 1, because the band count divides by it and the passes queue this many tasks.
int MP_FrameThreadCount()
{
    const int threads = MP_UI_GetIdealThreadCount();
    return threads < 1 ? 1 : threads;
}

int MP_FrameSliceCount()
{
    const int multiplier = MP_UI_GetIdealThreadMultiplier();
    return MP_FrameThreadCount() * (multiplier < 1 ? 1 : multiplier);
}

// Truncates, with a minimum of one band: 3000 rows on 8 threads give 3000 / 512 = 5.86, so 5
// bands, while 300 rows give 1.
int MP_FrameBandCount(int rows)
{
    // About 64 rows per thread and band keeps progress frequent while each
    // band still holds a full set of slices.
    const float bands = static_cast<float>(rows) / (static_cast<float>(MP_FrameThreadCount()) * 64.0f);
    return bands < 1.0f ? 1 : static_cast<int>(bands);
}

// Once a committed pass has started it returns MP_SUCCESS even if a cancel arrives midway, since
// only the cancellable branches set the cancelled flag. MP_CANCELLED from a committed pass
// therefore means that no slice ran.
int MP_FrameRunSlices(TaskFunc task, TaskFuncParams record, int rows, int bands, int slices, int progressEvery,
                      MP_FramePass pass)
{
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    const bool committed = pass == MP_FramePass::Committed;
    bool cancelled = false;
    record.thread_count = slices;
    MP_FrameForEachSlice(
        rows, bands, slices,
        [&](int first, int end, int index) {
            // Slices queued before the cancel was noticed may still be running; the wait at the
            // end of the band collects them.
            if (cancelled)
                return;
            record.y_start = first;
            record.y_end = end;
            record.thread_index = index;
            if (committed)
                // The pool's own entry drops tasks on cancel; a committed
                // pass must not leave its destination half written.
                CKernelThreads::AddTask(task, record);
            else if (MP_UI_GetIsCalculatingCancelRequest())
                cancelled = true;
            else
                C_AddTask(task, record);
        },
        [&](int band, int end) {
            C_WaitTasks();
            // C_AddTask may have dropped a task after the test above; the
            // request is still raised then.
            if (!committed && MP_UI_GetIsCalculatingCancelRequest())
                cancelled = true;
            if (cancelled)
                return false;
            if (progressEvery > 0 && band % progressEvery == 0)
                C_AddMessage(_category,
                             static_cast<float>(end) / static_cast<float>(rows) * _progressdelta + _progressstart);
            return true;
        });
    return cancelled ? MP_CANCELLED : MP_SUCCESS;
}

// One entry for each 16-bit value, in a single band with one slice per thread and no progress
// messages.
int MP_FrameTablePass(TaskFunc task, TaskFuncParams record)
{
    return MP_FrameRunSlices(task, record, 65536, 1, MP_FrameThreadCount(), 0, MP_FramePass::Cancellable);
}

int MP_FrameMainPass(TaskFunc task, TaskFuncParams record, int rows, int progressEvery, MP_FramePass pass)
{
    return MP_FrameRunSlices(task, record, rows, MP_FrameBandCount(rows), MP_FrameSliceCount(), progressEvery, pass);
}

// With a single band the only wait comes after all slices are queued.
int MP_FrameRunRowSlices(TaskFunc task, TaskFuncParams record, int rows, int slices, MP_FramePass pass)
{
    return MP_FrameRunSlices(task, record, rows, 1, slices, 0, pass);
}

namespace {

// The rows of one band of a shared-rows pass; lives on the driver's stack
// until the band's tasks are done.
struct SharedRows
{
    TaskFunc task;
    TaskFuncParams record;
    // Next unclaimed row. Tasks change only this field; the driver sets the others before it
    // queues a band.
    std::atomic<int> next;
    int end;
    bool cancellable;
    int take;
};

// Runs in each queued task and calls the real row function repeatedly. That function receives the
// caller's record, including its own variables pointer, and the thread index names the task, not
// the rows.
void takeSharedRows(TaskFuncParams own)
{
    auto* shared = static_cast<SharedRows*>(own.variables);
    TaskFuncParams record = shared->record;
    record.thread_index = own.thread_index;
    record.thread_count = own.thread_count;
    for (;;)
    {
        // Tested between takes only, so rows already claimed are always finished.
        if (shared->cancellable && MP_UI_GetIsCalculatingCancelRequest())
            return;
        // The atomic add gives every task a distinct range, and relaxed order is enough because no
        // other data is passed through the counter. With rows 0 to 100 and a take of 16, the
        // seventh claim gets 96 and is cut to 96..100; later claims start at 112 or beyond and end
        // their tasks.
        const int y = shared->next.fetch_add(shared->take, std::memory_order_relaxed);
        if (y >= shared->end)
            return;
        record.y_start = y;
        record.y_end = std::min(y + shared->take, shared->end);
        shared->task(record);
    }
}

} // namespace

// Suits rows of uneven cost, as a task that finishes early simply claims more.
int MP_FrameRunSharedRows(TaskFunc task, TaskFuncParams record, int rows, int bands, int progressEvery,
                          MP_FramePass pass, int rowsPerTake)
{
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    if (bands < 1)
        bands = 1;
    const bool committed = pass == MP_FramePass::Committed;
    const int T = MP_FrameThreadCount();
    const float h = static_cast<float>(rows);
    // The tasks hold a pointer to this local object, so every band must be waited for before the
    // function can return.
    SharedRows shared{task, record, {0}, 0, !committed, std::max(1, rowsPerTake)};
    TaskFuncParams own{};
    own.variables = &shared;
    own.thread_count = T;
    for (int b = 0; b < bands; ++b)
    {
        if (!committed && MP_UI_GetIsCalculatingCancelRequest())
            return MP_CANCELLED;
        // Neighbouring bands compute their common edge with the same expression, so no row is
        // skipped or done twice: 1000 rows in 3 bands give 0..333, 333..666 and 666..1000. The
        // last band ends at rows itself, free of rounding.
        const int y0 = std::max(0, static_cast<int>(h * (static_cast<float>(b) / static_cast<float>(bands))));
        const int y1 = b == bands - 1 ? rows
                                      : std::min(rows, static_cast<int>(h * (static_cast<float>(b + 1) /
                                                                             static_cast<float>(bands))));
        // With more bands than rows some bands are empty; they queue nothing but still count for
        // progress.
        if (y0 < y1)
        {
            shared.next.store(y0, std::memory_order_relaxed);
            shared.end = y1;
            for (int j = 0; j < T; ++j)
            {
                own.thread_index = j;
                if (committed)
                    CKernelThreads::AddTask(takeSharedRows, own);
                else
                    C_AddTask(takeSharedRows, own);
            }
            C_WaitTasks();
            // A task that stopped or was dropped at a cancel request left
            // rows undone; the request is still raised.
            if (!committed && MP_UI_GetIsCalculatingCancelRequest())
                return MP_CANCELLED;
        }
        if (progressEvery > 0 && b % progressEvery == 0)
            C_AddMessage(_category,
                         static_cast<float>(b + 1) / static_cast<float>(bands) * _progressdelta + _progressstart);
    }
    return MP_SUCCESS;
}

namespace {

// Rows y_start..y_end - 1 of x_end RGB48 pixels from task_data2 to task_data1.
void copyResultRows(TaskFuncParams task)
{
    const size_t row = static_cast<size_t>(task.x_end) * 3;
    const size_t first = static_cast<size_t>(task.y_start) * row;
    const size_t count = static_cast<size_t>(task.y_end - task.y_start) * row;
    std::memcpy(static_cast<unsigned short*>(task.task_data1) + first,
                static_cast<const unsigned short*>(task.task_data2) + first, count * sizeof(unsigned short));
}

} // namespace

// The two buffers must not overlap, as the rows go through memcpy. If a cancel is already pending,
// dest stays untouched.
int MP_FrameCopyResult(unsigned short* dest, const unsigned short* result, int width, int rows)
{
    TaskFuncParams record{};
    record.x_end = width;
    record.task_data1 = dest;
    // The cast only fits the record's pointer type; the copy task reads through it as const.
    record.task_data2 = const_cast<unsigned short*>(result);
    return MP_FrameRunRowSlices(copyResultRows, record, rows, MP_FrameThreadCount(), MP_FramePass::Committed);
}

int MP_FrameCheckArguments(unsigned width, unsigned height, const unsigned short* source,
                           const unsigned short* dest, const MP_Params* params)
{
    if (!source || !dest || !params)
        return MP_ZEROPOINTER;
    // The upper limit lets both sizes be converted to int without changing value.
    if (width < 1 || height < 1 || width > INT32_MAX || height > INT32_MAX)
        return MP_BADSIZE;
    return MP_SUCCESS;
}

// Truncates toward zero within the limits, so 2.9 becomes 2. The negated comparison also sends a
// value that is no number to low, and both tests precede the cast because converting an
// out-of-range float is undefined.
int MP_FrameTruncControl(float value, int low, int high)
{
    if (!(value >= static_cast<float>(low)))
        return low;
    if (value >= static_cast<float>(high))
        return high;
    return static_cast<int>(value);
}

// Returns true when the full path is needed. An opacity of 100 percent rounds to exactly 1.0f in
// float arithmetic, so it does not trigger that path by itself.
bool MP_FrameSetLayer(MP_FrameBlock& frame, const MP_Params* params, int comboBlock)
{
    // Mode numbers above 68 select no mode but still take the full path;
    // the clamp only keeps the conversion defined.
    frame.blendmode = MP_FrameTruncControl(params->p[comboBlock][0], 0, 1 << 20);
    frame.opacity = params->p[comboBlock][1] * 0.01f;
    return frame.blendmode > 0 || frame.opacity < 1.0f || params->geometry_needed != 0;
}

// Product of the three factors, or SIZE_MAX if it overflows, so that a wrapped, too small size is
// never returned.
size_t MP_FrameBufferBytes(size_t a, size_t b, size_t c)
{
    size_t ab = 0;
    size_t abc = 0;
    if (__builtin_mul_overflow(a, b, &ab) || __builtin_mul_overflow(ab, c, &abc))
        return SIZE_MAX;
    return abc;
}

float MP_FrameGeometryWeight(int x, int y, const MP_FrameBlock& frame, MP_Params* params)
{
    return MP_calcGeometryMethodOpacity(x, y, frame.width, frame.height, frame.geometryblock, params);
}

// The layer blend comes first and the geometry weight then mixes its result with s; a weight of 1
// skips that second step. Since out is written last, it may be the same array as s or e.
void MP_FrameLayerBlend(const MP_FrameBlock& frame, const float* s, const float* e, float weight, float* out)
{
    MP_RGBf result = MP_calcLayerMethodOpacity(frame.blendmode, s[0], s[1], s[2], e[0], e[1], e[2], frame.opacity);
    if (weight < 1.0f)
        result = MP_calcGeometryMethodBlend(s[0], s[1], s[2], result.r, result.g, result.b, weight);
    out[0] = result.r;
    out[1] = result.g;
    out[2] = result.b;
}
