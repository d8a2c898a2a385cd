#include "MP_settings.h"
#include "MP_tasks.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <thread>
#include <vector>

namespace {

std::atomic<int> g_runs[1024];
std::atomic<int> g_total;

void countTask(TaskFuncParams p)
{
    g_runs[p.thread_index].fetch_add(1);
    g_total.fetch_add(1);
}

void slowTask(TaskFuncParams p)
{
    QThread::msleep(2);
    g_runs[p.thread_index].fetch_add(1);
}

void resetCounters()
{
    for (auto& r : g_runs)
        r = 0;
    g_total = 0;
}

class TaskPool : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToStaticValues();
        resetCounters();
        m_oldMax = QThreadPool::globalInstance()->maxThreadCount();
        QThreadPool::globalInstance()->setMaxThreadCount(GetParam());
    }
    void TearDown() override
    {
        QThreadPool::globalInstance()->setMaxThreadCount(m_oldMax);
        MP_ResetSettingsToStaticValues();
    }
    int m_oldMax = 0;
};

TEST_P(TaskPool, EveryTaskRunsOnceAndTheListIsReusable)
{
    TaskFuncParams params{};
    for (int i = 0; i < 300; ++i) {
        params.thread_index = i;
        C_AddTask(slowTask, params);
    }
    C_WaitTasks();
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(g_runs[i].load(), 1) << "task " << i;

    resetCounters();
    for (int i = 0; i < 10; ++i) {
        params.thread_index = i;
        C_AddTask(countTask, params);
    }
    C_WaitTasks();
    EXPECT_EQ(g_total.load(), 10);
    C_WaitTasks(); // waiting on an empty list returns at once
}

TEST_P(TaskPool, CancelDropsNewTasks)
{
    TaskFuncParams params{};
    params.thread_index = 0;
    C_AddTask(slowTask, params); // queued before the request: still runs
    MP_UI_SetIsCalculatingCancelRequest(1);
    for (int i = 1; i < 20; ++i) {
        params.thread_index = i;
        C_AddTask(countTask, params);
        C_AddTask_tidx(countTask, params, 5);
    }
    C_WaitTasks();
    C_WaitTasks_tidx(5);
    EXPECT_EQ(g_runs[0].load(), 1);
    EXPECT_EQ(g_total.load(), 0);
    MP_UI_SetIsCalculatingCancelRequest(0);
}

TEST_P(TaskPool, JobIndicesWaitOnlyForTheirOwnTasks)
{
    // Two threads use lists 3 and 7 at once; each sees all of its own tasks
    // finished after its wait.
    auto job = [](int list, int base) {
        TaskFuncParams params{};
        for (int i = 0; i < 40; ++i) {
            params.thread_index = base + i;
            C_AddTask_tidx(slowTask, params, list);
        }
        C_WaitTasks_tidx(list);
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(g_runs[base + i].load(), 1);
    };
    std::thread a(job, 3, 0);
    std::thread b(job, 7, 100);
    a.join();
    b.join();
}

TEST_P(TaskPool, PlainEntryPointsOnSeveralThreadsWaitOnlyForTheirOwnTasks)
{
    // The preview, the loaders and the alignment jobs call the plain entry
    // points at the same time. Each caller's wait must return only after all
    // of its own stripes ran, however the others add and wait meanwhile.
    auto caller = [](int base) {
        TaskFuncParams params{};
        for (int round = 0; round < 5; ++round) {
            for (int i = 0; i < 30; ++i) {
                params.thread_index = base + i;
                C_AddTask(slowTask, params);
            }
            C_WaitTasks();
            for (int i = 0; i < 30; ++i)
                EXPECT_EQ(g_runs[base + i].load(), round + 1) << "caller " << base << " task " << i;
        }
    };
    std::vector<std::thread> callers;
    for (int c = 0; c < 6; ++c)
        callers.emplace_back(caller, c * 100);
    for (std::thread& t : callers)
        t.join();
}

TEST_P(TaskPool, EmptyStripeStillStarts)
{
    TaskFuncParams params{};
    params.y_start = params.y_end = 42;
    params.thread_index = 9;
    C_AddTask(countTask, params);
    C_WaitTasks();
    EXPECT_EQ(g_runs[9].load(), 1);
}

std::atomic<std::thread::id> g_ranOn;
void recordThreadTask(TaskFuncParams p)
{
    g_ranOn = std::this_thread::get_id();
    countTask(p);
}

// An index that names no list is refused: the task runs on the caller's
// thread before the call returns, and the wait on it returns at once.
TEST_P(TaskPool, IndexOutsideTheListsRunsOnTheCaller)
{
    TaskFuncParams params{};
    for (int index : {-1, 32, 1000, -2147483647 - 1}) {
        g_ranOn = std::thread::id();
        const int before = g_total.load();
        C_AddTask_tidx(recordThreadTask, params, index);
        EXPECT_EQ(g_total.load(), before + 1) << index;
        EXPECT_EQ(g_ranOn.load(), std::this_thread::get_id()) << index;
        C_WaitTasks_tidx(index);
    }
    // The lists at both ends still work as lists.
    for (int index : {0, 31}) {
        C_AddTask_tidx(slowTask, params, index);
        C_WaitTasks_tidx(index);
    }
    EXPECT_EQ(g_runs[0].load(), 6);
}

// A thread that asks to be woken while it waits runs its callback every
// 50 ms or so until its stripes are done, and only that thread: another
// thread's wait, and its own after the callback is cleared, stay quiet.
std::atomic<int> g_wakes;
void countWake() { g_wakes.fetch_add(1); }
void longTask(TaskFuncParams p)
{
    QThread::msleep(260);
    g_runs[p.thread_index].fetch_add(1);
}

TEST_P(TaskPool, AWaitWithACallbackRunsItWhileItsStripesRun)
{
    g_wakes = 0;
    TaskFuncParams params{};
    CKernelThreads::SetWaitCallback(&countWake);
    for (int i = 0; i < 2; ++i) {
        params.thread_index = i;
        C_AddTask(longTask, params);
    }
    QElapsedTimer clock;
    clock.start();
    std::thread other([] {
        TaskFuncParams own{};
        own.thread_index = 2;
        C_AddTask(longTask, own);
        C_WaitTasks();
    });
    C_WaitTasks();
    const qint64 waited = clock.elapsed();
    other.join();
    EXPECT_EQ(g_runs[0].load() + g_runs[1].load() + g_runs[2].load(), 3);
    const int wakes = g_wakes.load();
#if !defined(__SANITIZE_THREAD__)
    // At least 260 ms of waiting: a wake per 50 ms of it, none after.
    EXPECT_GE(wakes, 3) << GetParam();
    EXPECT_LE(wakes, waited / CKernelThreads::kWaitCallbackMs + 1) << GetParam();
#endif
    CKernelThreads::SetWaitCallback(nullptr);
    params.thread_index = 3;
    C_AddTask(longTask, params);
    C_WaitTasks();
    EXPECT_EQ(g_wakes.load(), wakes);
    EXPECT_EQ(g_runs[3].load(), 1);
}

INSTANTIATE_TEST_SUITE_P(Workers, TaskPool, ::testing::Values(1, 2, 32));

TEST(StripeRule, StripesCoverEveryRowOnce)
{
    for (int rows : {1, 2, 7, 385, 1000, 4000, 100003}) {
        for (int stripes : {1, 2, 3, 8, 32, 500}) {
            int start = 0;
            int covered = 0;
            for (int k = 1; k <= stripes; ++k) {
                const int end = MP_StripeEnd(k, rows, stripes);
                ASSERT_GE(end, start);
                covered += end - start;
                start = end;
            }
            EXPECT_EQ(start, rows);
            EXPECT_EQ(covered, rows);
        }
    }
}

} // namespace
