#include "MP_tasks.h"
#include "MP_settings.h"

#include <atomic>

namespace {
std::atomic<C_MessageHandler> s_messageHandler{nullptr};
}

extern "C" {

int _category = -1;
float _progressstart = 0.0f;
float _progressdelta = 0.0f;

void C_AddTask(TaskFunc function, TaskFuncParams params)
{
    if (MP_UI_GetIsCalculatingCancelRequest())
        return;
    CKernelThreads::AddTask(function, params);
}

void C_WaitTasks(void)
{
    CKernelThreads::WaitTasks();
}

void C_AddTask_tidx(TaskFunc function, TaskFuncParams params, int index)
{
    if (MP_UI_GetIsCalculatingCancelRequest())
        return;
    // There are only CKernelThreads::s_iListCount lists; a task of any other
    // index runs at once in the calling thread (as job -1 does).
    if (index < 0 || index >= CKernelThreads::s_iListCount) {
        function(params);
        return;
    }
    CKernelThreads::AddTask_tidx(function, params, index);
}

void C_WaitTasks_tidx(int index)
{
    if (index < 0 || index >= CKernelThreads::s_iListCount)
        return;
    CKernelThreads::WaitTasks_tidx(index);
}

void C_SetMessageHandler(C_MessageHandler handler)
{
    s_messageHandler.store(handler);
}

void C_AddMessage(int category, float progress)
{
    MP_UI_SetGlobalCalculationProgress(progress);
    if (category < 0)
        return;
    if (C_MessageHandler handler = s_messageHandler.load())
        handler(category, progress);
}

int MP_StripeEnd(int k, int rows, int stripes)
{
    // The last stripe always reaches the end: for very tall pictures the
    // single-precision product could round below it and lose rows.
    if (k >= stripes)
        return rows;
    const int end = static_cast<int>(static_cast<float>(k) * static_cast<float>(rows) / static_cast<float>(stripes));
    return end < rows ? end : rows;
}

} // extern "C"
