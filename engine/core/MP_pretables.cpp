#include "MP_pretables.h"

#include "MP_defs.h"
#include "MP_settings.h"
#include "MP_tasks.h"

#include <cmath>
#include <cstdint>
#include <limits>

extern "C" {
float MP_litemp_table[MP_PRETABLE_SIZE];
float MP_eptemp_table[MP_PRETABLE_SIZE];
int MP_mwtemp_table[MP_PRETABLE_SIZE];
}

namespace {

// Inputs of the running build, handed to the stripe bodies through the task
// record. One engine operation builds at a time.
struct PreTableValues
{
    float value;      // light compression, or manual-weight strength
    float exponent;   // edge protection
    float multiplier; // edge protection
};

PreTableValues s_values;

// Cuts the table into one slice per ideal thread, slice j (1-based) ending at
// j * size / T, runs them on the task pool and waits. Returns false when the
// calculation cancel request dropped slices, so the table may be incomplete.
bool runTableSlices(TaskFunc body)
{
    int slices = MP_UI_GetIdealThreadCount();
    if (slices < 1)
        slices = 1;
    int start = 0;
    for (int j = 1; j <= slices; ++j) {
        int end = static_cast<int>(static_cast<int64_t>(j) * MP_PRETABLE_SIZE / slices);
        if (end > MP_PRETABLE_SIZE)
            end = MP_PRETABLE_SIZE;
        TaskFuncParams task{};
        task.y_start = start;
        task.y_end = end;
        task.thread_index = j - 1;
        task.thread_count = slices;
        task.variables = &s_values;
        C_AddTask(body, task);
        start = end;
    }
    C_WaitTasks();
    return MP_UI_GetIsCalculatingCancelRequest() == 0;
}

const PreTableValues& valuesOf(const TaskFuncParams& task)
{
    return *static_cast<const PreTableValues*>(task.variables);
}

// A remembered input that no call can match, so the next call rebuilds.
constexpr float kForgotten = std::numeric_limits<float>::quiet_NaN();

} // namespace

extern "C" {

void MP_TaskPre_calcPixelLItable(TaskFuncParams task)
{
    const float p = valuesOf(task).value * 0.999f + 1.0f + 0.001f;
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_litemp_table[i] = std::pow(static_cast<float>(i) * MP_INV65535, p);
}

void MP_TaskPre_calcPixelEPtable(TaskFuncParams task)
{
    const PreTableValues& v = valuesOf(task);
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_eptemp_table[i] = 1.0f - std::pow(static_cast<float>(i) * MP_INV65535, v.exponent) * v.multiplier;
}

void MP_TaskPre_calcPixelMWtable(TaskFuncParams task)
{
    const float c = 2.0f * valuesOf(task).value;
    for (int i = task.y_start; i < task.y_end; ++i) {
        const float u = static_cast<float>(i - 32768) * 3.0517578e-05f;
        float w;
        if (c < 1.0f) {
            const float sign = u > 0.0f ? 1.0f : (u < 0.0f ? -1.0f : 0.0f);
            w = c * sign * std::pow(std::fabs(u), 0.5f + 0.5f * c);
        } else {
            w = c * u;
            if (w < -1.0f)
                w = -1.0f;
            else if (w > 1.0f)
                w = 1.0f;
        }
        MP_mwtemp_table[i] = static_cast<int>(w * 32767.0f);
    }
}

void MP_Pre_calcPixelLItable(float value)
{
    static float licomp_act = -1.0f;
    if (value == licomp_act)
        return;
    s_values.value = value;
    // A build cut short by a cancel must not count as done: the next call with
    // the same value would keep the incomplete table.
    licomp_act = runTableSlices(MP_TaskPre_calcPixelLItable) ? value : kForgotten;
}

void MP_Pre_calcPixelEPtable(float exponent, float multiplier)
{
    static float exponent_act = -1.0f;
    static float multiplier_act = -1.0f;
    bool complete = true;
    if ((exponent != exponent_act || multiplier != multiplier_act) && multiplier >= 0.001f) {
        s_values.exponent = exponent;
        s_values.multiplier = multiplier;
        complete = runTableSlices(MP_TaskPre_calcPixelEPtable);
    }
    exponent_act = complete ? exponent : kForgotten;
    multiplier_act = multiplier;
}

void MP_Pre_calcPixelMWtable(float strength)
{
    s_values.value = strength;
    runTableSlices(MP_TaskPre_calcPixelMWtable);
}

} // extern "C"
