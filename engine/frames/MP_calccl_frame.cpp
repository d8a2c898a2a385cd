#include "MP_calccl_frame.h"

#include "MP_spline.h"

#include <atomic>

namespace {
std::atomic<bool> channelTables{true};
}

bool MP_CCChannelTablesEnabled()
{
    return channelTables.load(std::memory_order_relaxed);
}

void MP_CCSetChannelTablesEnabled(bool enabled)
{
    channelTables.store(enabled, std::memory_order_relaxed);
}

int MP_CCRunTablePass(TaskFunc body, void* variables)
{
    TaskFuncParams record{};
    record.variables = variables;
    return MP_FrameTablePass(body, record);
}

void MP_CCFillMaskCurve(float* table, const MP_Params* params, int splineBlock, int first, int end)
{
    const float* c = params->p[splineBlock];
    MP_cubicSplineTable(first, end, table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                        c[11]);
}

namespace {

TaskFuncParams rowRecord(void* variables, MP_Params* params)
{
    TaskFuncParams record{};
    record.params = params;
    record.variables = variables;
    return record;
}

} // namespace

int MP_CCRowPass(TaskFunc task, void* variables, MP_Params* params, int height, int progressEvery, MP_FramePass pass)
{
    return MP_FrameMainPass(task, rowRecord(variables, params), height, progressEvery, pass);
}

int MP_CCRowSplit(TaskFunc task, void* variables, MP_Params* params, int height)
{
    return MP_FrameRunRowSlices(task, rowRecord(variables, params), height, MP_FrameSliceCount(),
                                MP_FramePass::Committed);
}
