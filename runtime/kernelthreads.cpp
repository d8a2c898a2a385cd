#include "kernelthreads.h"

#include <QtConcurrent/QtConcurrentRun>

QVarLengthArray<QFuture<void>, 256> CKernelThreads::s_FutureList[CKernelThreads::s_iListCount];

void CKernelThreads::AddTask(TaskFunc function, TaskFuncParams params)
{
    AddTask_tidx(function, params, 0);
}

void CKernelThreads::WaitTasks()
{
    WaitTasks_tidx(0);
}

void CKernelThreads::AddTask_tidx(TaskFunc function, TaskFuncParams params, int index)
{
    // The record is copied into the runnable, so the caller may refill its
    // static record for the next stripe at once.
    s_FutureList[index].append(QtConcurrent::run(function, params));
}

void CKernelThreads::WaitTasks_tidx(int index)
{
    auto& list = s_FutureList[index];
    for (QFuture<void>& future : list)
        future.waitForFinished();
    // resize(0) keeps grown storage for the next batch.
    list.resize(0);
}
