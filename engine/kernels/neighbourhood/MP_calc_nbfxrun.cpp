/*
 * Runs one neighbourhood effect from a plan: buffers, geometry and tables first, then a single
 * pixel pass over the rows. A failed step ends the run before that pass starts. The pass writes
 * either straight to the destination or into a private buffer that is copied over afterwards.
 */
#include "MP_calc_nbfxrun.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_geometry.h"

#include <cstdlib>
#include <memory>

namespace {

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};

} // namespace

int MP_NBFXRun(MP_NBBlock& nb, void* block, MP_Params* params, const MP_NBFXPlan& plan)
{
    const int w = nb.frame.width;
    const int h = nb.frame.height;
    unsigned short* dest = nb.frame.destination;
    std::unique_ptr<unsigned short, FreeDeleter> output;
    if (plan.ownOutput)
    {
        output.reset(static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(w, h, 6))));
        if (!output)
            return MP_OUTOFMEMORY;
    }
    unsigned short* plane = nullptr;
    if (plan.plane)
    {
        plane = MP_NBScratchPlane(w, h);
        if (!plane)
            return MP_OUTOFMEMORY;
    }
    int r = MP_calcPrepareGeometry(w, h, nb.frame.geometryblock, params);
    if (r != MP_SUCCESS)
        return r;
    nb.lum = plane;
    if (plane)
        r = MP_NBLuminancePlane(nb.frame.source, plane, plan.colmap, w, h, params);
    if (r == MP_SUCCESS && plan.spatialFactor > 0.0f)
        r = MP_NBSpatialTable(nb.walk, plan.spatialFactor);
    const TaskFuncParams record = MP_NBRecord(block, params);
    if (r == MP_SUCCESS && plan.table)
        r = MP_FrameTablePass(plan.table, record);
    if (r != MP_SUCCESS)
        return r;
    const bool full = MP_FrameSetLayer(nb.frame, params, plan.comboBlock);
    const TaskFunc task = full || !plan.reduced ? plan.full : plan.reduced;
    // Here the rows land in the destination itself, so the pass runs as Committed: stopping midway
    // would leave a half-written picture.
    if (!plan.ownOutput)
        return MP_FrameMainPass(task, record, h, 1, MP_FramePass::Committed);
    // The pass writes only the kernel's own buffer, so a cancel may stop it
    // anywhere; the destination is written after a whole pass only.
    nb.frame.destination = output.get();
    r = MP_FrameMainPass(task, record, h, 1, MP_FramePass::Cancellable);
    // Restored before the result is checked, so that after a cancel too the block points at the
    // caller's picture, not at a buffer freed on return.
    nb.frame.destination = dest;
    if (r != MP_SUCCESS)
        return r;
    return MP_FrameCopyResult(dest, output.get(), w, h);
}
