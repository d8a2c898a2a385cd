#include "kernelthreads.h"

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#if defined(__SANITIZE_THREAD__)
#include <deque>
#include <thread>
#else
#include <QFuture>
#include <QVarLengthArray>
#include <QtConcurrent/QtConcurrentRun>
#endif

namespace {
#if defined(__SANITIZE_THREAD__)
// ThreadSanitizer cannot see the locks of Debian's Qt, which is not built
// with it: Qt's pool and futures hand work over through futexes, so every
// stripe would look like a race with the caller that filled its record. In
// that build each stripe runs on a thread of its own, whose start and join
// the sanitizer understands, and what it reports is about our own code.
// Stripes of one batch still run at the same time, at most this many.
constexpr std::size_t s_MaxRunningStripes = 16;
using TaskList = std::deque<std::thread>;

void start(TaskList& list, TaskFunc function, TaskFuncParams params)
{
    if (list.size() >= s_MaxRunningStripes) {
        list.front().join();
        list.pop_front();
    }
    list.emplace_back(function, params);
}

void waitAll(TaskList& list)
{
    for (std::thread& thread : list)
        thread.join();
    list.clear();
}

// The threads that run stripes wait without waking: a wait callback is not
// served in this build.
void waitAll(TaskList& list, CKernelThreads::WaitCallback) { waitAll(list); }
#else
// Counts the unfinished stripes of one list, so that a waiter with a
// callback can wait with a timeout; the last stripe of a batch wakes it.
struct SPending
{
    std::atomic<int> count{0};
    std::mutex mutex;
    std::condition_variable done;

    void finishOne()
    {
        if (count.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            const std::lock_guard<std::mutex> lock(mutex);
            done.notify_all();
        }
    }
};

struct TaskList
{
    QVarLengthArray<QFuture<void>, 256> futures;
    std::shared_ptr<SPending> pending = std::make_shared<SPending>();
};

// The record is copied into the runnable, so the caller may refill its
// static record for the next stripe at once.
void start(TaskList& list, TaskFunc function, TaskFuncParams params)
{
    SPending* pending = list.pending.get();
    pending->count.fetch_add(1, std::memory_order_relaxed);
    list.futures.append(QtConcurrent::run([function, params, pending] {
        function(params);
        pending->finishOne();
    }));
}

void waitAll(TaskList& list)
{
    for (QFuture<void>& future : list.futures)
        future.waitForFinished();
    // resize(0) keeps grown storage for the next batch.
    list.futures.resize(0);
}

void waitAll(TaskList& list, CKernelThreads::WaitCallback callback)
{
    if (callback) {
        SPending& pending = *list.pending;
        std::unique_lock<std::mutex> lock(pending.mutex);
        while (!pending.done.wait_for(lock, std::chrono::milliseconds(CKernelThreads::kWaitCallbackMs),
                                      [&] { return pending.count.load(std::memory_order_acquire) == 0; })) {
            lock.unlock();
            callback();
            lock.lock();
        }
    }
    waitAll(list);
}
#endif

TaskList s_JobLists[CKernelThreads::s_iListCount];

// The plain entry points' list belongs to the calling thread. The preview,
// the loading threads and the alignment jobs all run engine operations at the
// same time; with one shared list their appends would race and one caller's
// wait would empty the list while another caller's stripes, which read that
// caller's stack, were still running.
thread_local TaskList t_PlainList;
thread_local CKernelThreads::WaitCallback t_WaitCallback = nullptr;
} // namespace

void CKernelThreads::SetWaitCallback(WaitCallback callback)
{
    t_WaitCallback = callback;
}

void CKernelThreads::AddTask(TaskFunc function, TaskFuncParams params)
{
    start(t_PlainList, function, params);
}

void CKernelThreads::WaitTasks()
{
    waitAll(t_PlainList, t_WaitCallback);
}

namespace {
// An index outside 0..s_iListCount-1 names no list: its tasks run at once on
// the calling thread and its wait returns at once.
bool isListIndex(int index)
{
    return index >= 0 && index < CKernelThreads::s_iListCount;
}
} // namespace

void CKernelThreads::AddTask_tidx(TaskFunc function, TaskFuncParams params, int index)
{
    if (!isListIndex(index)) {
        // No list to record it in: the stripe runs here and now, as the
        // callers without a job index do their work, so nothing is lost
        // and the wait that follows has nothing to wait for.
        static std::atomic<bool> s_warned{false};
        if (!s_warned.exchange(true))
            qWarning("CKernelThreads: task list %d does not exist (0..%d); running its tasks on the caller's thread",
                     index, s_iListCount - 1);
        function(params);
        return;
    }
    start(s_JobLists[index], function, params);
}

void CKernelThreads::WaitTasks_tidx(int index)
{
    if (!isListIndex(index))
        return;
    waitAll(s_JobLists[index]);
}
