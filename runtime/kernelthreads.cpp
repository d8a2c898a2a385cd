#include "kernelthreads.h"

#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

QVarLengthArray<QFuture<void>, 256> CKernelThreads::s_FutureList[CKernelThreads::s_iListCount];

namespace {
// The plain entry points' list belongs to the calling thread. The preview,
// the loading threads and the alignment jobs all run engine operations at the
// same time; with one shared list their appends would race and one caller's
// wait would empty the list while another caller's stripes, which read that
// caller's stack, were still running.
thread_local QVarLengthArray<QFuture<void>, 256> t_PlainList;

void waitAll(QVarLengthArray<QFuture<void>, 256>& list)
{
    for (QFuture<void>& future : list)
        future.waitForFinished();
    // resize(0) keeps grown storage for the next batch.
    list.resize(0);
}
} // namespace

void CKernelThreads::AddTask(TaskFunc function, TaskFuncParams params)
{
    t_PlainList.append(QtConcurrent::run(function, params));
}

void CKernelThreads::WaitTasks()
{
    waitAll(t_PlainList);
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
    // The record is copied into the runnable, so the caller may refill its
    // static record for the next stripe at once.
    s_FutureList[index].append(QtConcurrent::run(function, params));
}

void CKernelThreads::WaitTasks_tidx(int index)
{
    if (!isListIndex(index))
        return;
    waitAll(s_FutureList[index]);
}
