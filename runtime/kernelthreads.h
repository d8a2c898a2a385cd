// The stripe task pool: engine operations run their rows as short tasks on the
// application's global thread pool and then block until they are done.
#pragma once

struct MP_Params;

// Handed to every task function by value. A field that an operation does not
// need is left as it was; task functions read only what their caller fills.
struct TaskFuncParams
{
    int x_start;       // first column (tasks that split both ways)
    int x_end;         // end column, exclusive
    int y_start;       // first row of the stripe, or first table index
    int y_end;         // end row, exclusive
    int thread_index;  // number of this task within its batch
    int thread_count;  // tasks in the batch
    void* task_data1;  // per-task data chosen by the caller
    void* task_data2;
    MP_Params* params; // the running kernel's parameter record
    void* variables;   // the calling unit's block of kernel variables
};

typedef void (*TaskFunc)(TaskFuncParams);

// Static only. The plain entry points use a list of the calling thread's own,
// so operations on different threads never wait for (or empty) each other's
// stripes; list k serves the job-index entry points with index k, so
// concurrent alignment jobs wait only for their own stripes. A job-index list
// is used by one thread at a time.
class CKernelThreads
{
public:
    static constexpr int s_iListCount = 32;

    static void AddTask(TaskFunc function, TaskFuncParams params);
    static void WaitTasks();
    static void AddTask_tidx(TaskFunc function, TaskFuncParams params, int index);
    static void WaitTasks_tidx(int index);

    // A function that the calling thread runs about every kWaitCallbackMs
    // while it waits for its own stripes (the plain entry points' list), or
    // null. A thread that keeps a window answering during a long kernel (the
    // GUI thread under a progress window with a stop button) sets one; every
    // other thread waits without waking.
    using WaitCallback = void (*)();
    static constexpr int kWaitCallbackMs = 50;
    static void SetWaitCallback(WaitCallback callback);

private:
    CKernelThreads() = delete;
};
