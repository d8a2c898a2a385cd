/*
 * Runs an effect's worker into a scratch buffer and copies the result out only after the passes
 * have succeeded. The workers reach the block that MP_FxRun fills through the record's variables
 * pointer, and the blend pass reads its layer from such a block. Dispatchers that chain other
 * kernels split the progress range first; each step then advances the start by one share.
 */
#include "MP_calc_fxframe.h"

#include "MP_calc.h"
#include "MP_geometry.h"

#include <cstring>

int MP_FxRun(const MP_FxKernel& kernel, MP_FxBlock& block, void* variables, unsigned width, unsigned height,
             const unsigned short* in, unsigned short* out, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    const size_t bytes = MP_FrameBufferBytes(width, height, 3 * sizeof(unsigned short));
    auto* work = static_cast<unsigned short*>(MP_UpdateBuffer(bytes));
    if (!work)
        return MP_OUTOFMEMORY;

    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (const int r = MP_calcPrepareGeometry(w, h, kernel.geometryBlock, params); r != MP_SUCCESS)
        return r;

    TaskFuncParams record{};
    record.params = params;
    record.variables = variables;
    // The pre-pass gets the same task values as the workers, but the block's frame, layer and
    // params are set only below, so it cannot rely on them.
    if (kernel.tablePass)
        if (const int r = MP_FrameTablePass(kernel.tablePass, record); r != MP_SUCCESS)
            return r;

    block.frame.width = w;
    block.frame.height = h;
    block.frame.source = in;
    block.frame.destination = work;
    block.frame.geometryblock = kernel.geometryBlock;
    block.layer = nullptr;
    block.params = params;
    const bool full = MP_FrameSetLayer(block.frame, params, kernel.comboBlock);
    const int every = kernel.progressEvery > 0 ? kernel.progressEvery : 8;
    if (const int r = MP_FrameMainPass(full ? kernel.full : kernel.reduced, record, h, every,
                                       MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;

    std::memcpy(out, work, bytes);
    return MP_SUCCESS;
}

void MP_FxBlendRows(const MP_FxBlock& block, MP_Params* params, int first, int end)
{
    const MP_FrameBlock& f = block.frame;
    MP_FrameFullRows(f, params, first, end, [&](int x, int y, const unsigned short*, const float*, float* e) {
        // Three values per pixel: width 100, x 5, y 2 gives offset 615. The size_t casts keep the
        // row product from overflowing int.
        const unsigned short* l = block.layer + (static_cast<size_t>(y) * static_cast<size_t>(f.width) + x) * 3;
        e[0] = l[0] * MP_INV65535;
        e[1] = l[1] * MP_INV65535;
        e[2] = l[2] * MP_INV65535;
    });
}

void MP_Task_blendPixel(TaskFuncParams task)
{
    MP_FxBlendRows(*static_cast<const MP_FxBlock*>(task.variables), task.params, task.y_start, task.y_end);
}

int MP_FxBlendPass(TaskFuncParams record, int rows, int progressEvery)
{
    return MP_FrameMainPass(MP_Task_blendPixel, record, rows, progressEvery, MP_FramePass::Cancellable);
}

void MP_FxSplitProgress(int steps)
{
    // A range of 0.6 over 3 steps becomes 0.2 each; 0 or 1 steps leave it whole, which also avoids
    // dividing by zero.
    if (steps > 1)
        _progressdelta /= static_cast<float>(steps);
}

void MP_FxStepDone()
{
    _progressstart += _progressdelta;
}

int MP_FxRunStep(MP_KernelDriver driver, unsigned width, unsigned height, unsigned short* buffer, MP_Params record)
{
    // Both sides use 6 bytes per pixel, three 16-bit channels. A null driver gives
    // MP_KERNELNOTBUILT, yet the step still uses up its share of the progress.
    const int r = driver ? driver(width, height, buffer, buffer, 6, 6, &record) : MP_KERNELNOTBUILT;
    MP_FxStepDone();
    return r;
}
