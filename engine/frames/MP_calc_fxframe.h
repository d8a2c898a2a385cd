// The frame of the effect kernels (geometric, photo-style, nature, structure,
// glow and painting effects): the kernel driver frame with the effects'
// defaults written once. A dispatcher reads its controls into its source
// file's task values, then MP_FxRun gets the work buffer (the engine's
// scratch buffer), prepares the geometry block, runs the table pre-pass,
// chooses the full or reduced worker, runs it in bands of stripes into the
// work buffer (progress after every 8th band unless the effect says
// otherwise) and copies the work buffer into `out`.
//
// `in` is only read and `out` written only by the final copy, so both may be
// one buffer. A failed or cancelled run returns MP_OUTOFMEMORY or
// MP_CANCELLED and leaves `out` untouched.
//
// Effects that draw an effect layer blend it with MP_FxBlendPass; effects
// that run other kernels as steps hand each a private copy of their record
// through MP_FxRunStep, which also splits the progress range.
#pragma once

#include "MP_calccl_driverframe.h"
#include "MP_dispatch.h"

#include <type_traits>

// The task values every effect reads: each effect source file's block starts
// with one of these.
struct MP_FxBlock
{
    MP_FrameBlock frame;          // source: `in`; destination: the work buffer
    const unsigned short* layer;  // effect layer of a blend pass (RGB48)
    MP_Params* params;            // the call's record
};

// What the default dispatcher needs of an effect.
struct MP_FxKernel
{
    int comboBlock;
    int geometryBlock;
    TaskFunc full;         // effect, blend mode, opacity and geometry weight
    TaskFunc reduced;      // effect only
    TaskFunc tablePass;    // table pre-pass over 0..65535, or null
    int progressEvery;     // report after bands 0, n, 2n, ... (8 by default)
};

// The default dispatcher, steps 2 to 10 of the frame, after the argument
// check of the driver frame. `block` lies at the
// start of `variables`, the source file's task values, which the workers
// receive. The work buffer holds three 16-bit values per pixel whatever the
// bytes-per-pixel arguments say, since every worker addresses it so.
int MP_FxRun(const MP_FxKernel& kernel, MP_FxBlock& block, void* variables, unsigned width, unsigned height,
             const unsigned short* in, unsigned short* out, MP_Params* params);

// A dispatcher's shared steps for a source file whose task values `v` start
// with an MP_FxBlock `fx` followed by the picture size `W`, `H`: the argument
// check, fresh task values with the picture size, the kernel's own values
// (fill), then MP_FxRun. A fill that returns a result ends the call with it
// unless it is MP_SUCCESS.
template <class Block, class Fill>
int MP_FxDispatch(const MP_FxKernel& kernel, Block& v, unsigned width, unsigned height, const unsigned short* in,
                  unsigned short* out, MP_Params* params, Fill&& fill)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    v = Block{};
    v.W = static_cast<float>(width);
    v.H = static_cast<float>(height);
    if constexpr (std::is_void_v<std::invoke_result_t<Fill&, Block&>>) {
        fill(v);
    } else if (const int r = fill(v); r != MP_SUCCESS) {
        return r;
    }
    return MP_FxRun(kernel, v.fx, &v, width, height, in, out, params);
}

// Blend of an effect layer with the source over rows [first, end): the full
// worker's tail with the effect colour read from block.layer, written into
// block.frame.destination.
void MP_FxBlendRows(const MP_FxBlock& block, MP_Params* params, int first, int end);

// The blend pass over the whole picture in the frame's bands; `record`
// carries the params and the task values (starting with an MP_FxBlock).
int MP_FxBlendPass(TaskFuncParams record, int rows, int progressEvery);

#ifdef __cplusplus
extern "C" {
#endif
// The blend pass's task: MP_FxBlendRows over the stripe.
void MP_Task_blendPixel(TaskFuncParams task);
#ifdef __cplusplus
}
#endif

// Progress of a dispatcher that runs `steps` kernels as its steps: divides
// the progress range among them. Each step (run or skipped) then moves the
// start on by one share with MP_FxStepDone.
void MP_FxSplitProgress(int steps);
void MP_FxStepDone();

// Runs `driver` as a step in place on `buffer` with `record`, a private copy
// of the caller's record whose blocks the caller filled for the step; moves
// the progress on and returns the step's result.
int MP_FxRunStep(MP_KernelDriver driver, unsigned width, unsigned height, unsigned short* buffer, MP_Params record);
