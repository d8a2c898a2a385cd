// The engine's plain-linkage entry points to the stripe task pool and its
// progress messages, and the stripe rule every multi-threaded operation uses.
#pragma once

#include "kernelthreads.h"

#ifdef __cplusplus
extern "C" {
#endif

// Queue a task unless a calculation cancel is requested; then the task is
// neither started nor recorded, and the caller learns of it by polling
// MP_UI_GetIsCalculatingCancelRequest.
void C_AddTask(TaskFunc function, TaskFuncParams params);
void C_WaitTasks(void);
void C_AddTask_tidx(TaskFunc function, TaskFuncParams params, int index);
void C_WaitTasks_tidx(int index);

// Progress entry of the engine: stores the progress with
// MP_UI_SetGlobalCalculationProgress, then hands a non-negative category to
// the handler the application registered (none: nothing more happens).
void C_AddMessage(int category, float progress);
typedef void (*C_MessageHandler)(int category, float progress);
void C_SetMessageHandler(C_MessageHandler handler);

// End row (exclusive) of stripe k (1..stripes) of rows split into stripes:
// min(rows, trunc(k * rows / stripes)) computed in single precision; each
// stripe starts where the previous one ended.
int MP_StripeEnd(int k, int rows, int stripes);

// Progress range of the running kernel, set by the CPU dispatcher and read by
// every driver when it reports.
extern int _category;
extern float _progressstart;
extern float _progressdelta;

#ifdef __cplusplus
}
#endif
