/*
 * Packs a caller's task block and parameter record into one task record and hands it to the band
 * and slice runner, whose slices reach their values through that block. The block must stay alive
 * and unchanged until the pass returns, which waits for its slices. Blend mode, opacity and
 * geometry together decide whether look-ups or a finished effect image are blended per pixel or
 * written straight out. The choice reads the geometry flag, so geometry has to be prepared, or
 * probed on a copy, first.
 */
#include "MP_calccl_frame.h"

#include "MP_alloc.h"
#include "MP_settings.h"

#include "MP_spline.h"
#include "MP_streamrows.h"

#include <atomic>
#include <cstring>

namespace {
// Relaxed access is enough, since the flag publishes no other data that a reader would have to see
// with it.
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

bool MP_CCLayered(const MP_Params* params, int comboBlock, int geometryBlock)
{
    MP_FrameBlock frame{};
    MP_Params probe = *params;
    // Clears what an earlier preparation left in the flag; a set then counts as in use when the
    // first of its eight entries is not zero. Working on a copy keeps the caller's record
    // unchanged.
    probe.geometry_needed = 0;
    for (int i = 0; i < MP_MAX_GEOMETRYSETS; ++i)
        if (params->p[geometryBlock][8 * i] != 0.0f)
            probe.geometry_needed = 1;
    return MP_CCChooseFull(frame, &probe, comboBlock);
}

int MP_CCRunTablePass(TaskFunc body, void* variables)
{
    // The record's params stay null here, so a table body has to take everything it needs from its
    // variables.
    TaskFuncParams record{};
    record.variables = variables;
    return MP_FrameTablePass(body, record);
}

void MP_CCFillMaskCurve(float* table, const MP_Params* params, int splineBlock, int first, int end)
{
    const float* c = params->p[splineBlock];
    // The block stores the points as alternating pairs, while the spline takes the six even
    // entries first and then the six odd ones.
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

int MP_CCSharedRowPass(TaskFunc task, void* variables, MP_Params* params, int height)
{
    // Eight rows of a 6000-pixel picture are about 0.1 ms of one core's
    // work: the band ends at most that long after its first task ran dry.
    constexpr int kRowsPerTake = 8;
    // With T = 8, 4000 rows give trunc(4000 / 512) = 7 bands; band 0 holds rows 0 to 570, taken as
    // 71 runs of eight and a last one of three.
    return MP_FrameRunSharedRows(task, rowRecord(variables, params), height, MP_FrameBandCount(height), 8,
                                 MP_FramePass::Committed, kRowsPerTake);
}

int MP_CCRowSplit(TaskFunc task, void* variables, MP_Params* params, int height)
{
    return MP_FrameRunRowSlices(task, rowRecord(variables, params), height, MP_FrameSliceCount(),
                                MP_FramePass::Committed);
}

void MP_CCLookupTask(TaskFuncParams t)
{
    const MP_CCLookupVars& v = *static_cast<const MP_CCLookupVars*>(t.variables);
    const unsigned short* r = v.table[0];
    const unsigned short* g = v.table[1];
    const unsigned short* b = v.table[2];
    const MP_FrameBlock& f = v.frame;
    MP_StreamRows(f.source, f.destination, f.width, t.y_start, t.y_end,
                  [&](const unsigned short* in, unsigned short* out, int n) {
                      // n counts pixels, so the index runs over 3 * n channels. Any 16-bit value
                      // can be an index, so the tables need 65,536 entries.
                      for (int i = 0; i < 3 * n; i += 3) {
                          out[i] = r[in[i]];
                          out[i + 1] = g[in[i + 1]];
                          out[i + 2] = b[in[i + 2]];
                      }
                  });
}

void MP_CCLookupBlendTask(TaskFuncParams t)
{
    const MP_CCLookupVars& v = *static_cast<const MP_CCLookupVars*>(t.variables);
    MP_CCFullRows<MP_CCRead::Plain>(v.frame, t.params, t.y_start, t.y_end,
                                    [&v](size_t, const unsigned short* in, const float*, float* e) {
                                        for (int c = 0; c < 3; ++c)
                                            e[c] = v.table[c][in[c]] * MP_INV65535;
                                    });
}

namespace {

struct EffectVars
{
    MP_FrameBlock frame;
    const unsigned short* effect;
};

void effectBlendTask(TaskFuncParams t)
{
    const EffectVars& v = *static_cast<const EffectVars*>(t.variables);
    const unsigned short* effect = v.effect;
    MP_CCFullRows<MP_CCRead::Plain>(v.frame, t.params, t.y_start, t.y_end,
                                    [effect](size_t i, const unsigned short*, const float*, float* e) {
                                        // i is a pixel index: at width 100, pixel (5, 2) is 205
                                        // and its colour starts at element 615. It is read before
                                        // that pixel is stored, so the effect image may be the
                                        // destination itself.
                                        const unsigned short* p = effect + i * 3;
                                        e[0] = p[0] * MP_INV65535;
                                        e[1] = p[1] * MP_INV65535;
                                        e[2] = p[2] * MP_INV65535;
                                    });
}

} // namespace

int MP_CCEffectBlendPass(int width, int height, const unsigned short* source, const unsigned short* effect,
                         unsigned short* dest, int blendmode, float opacity, int geometryBlock, MP_Params* params)
{
    EffectVars v{MP_FrameBlock{width, height, source, dest, blendmode, opacity, geometryBlock}, effect};
    return MP_CCRowPass(&effectBlendTask, &v, params, height, 0);
}

int MP_CCMergeEffect(int width, int height, const unsigned short* source, const unsigned short* effect,
                     unsigned short* dest, MP_Params* params, int comboBlock, int geometryBlock)
{
    // Has to run before the path is chosen, because the choice depends on the active geometry
    // sets; a failure returns with the destination not yet written.
    if (const int r = MP_calcPrepareGeometry(width, height, geometryBlock, params); r != MP_SUCCESS)
        return r;
    // Mode 0 and opacity 1 are neutral starting values that the choice below replaces from the
    // combo block.
    MP_FrameBlock frame{width, height, source, dest, 0, 1.0f, geometryBlock};
    if (MP_CCChooseFull(frame, params, comboBlock))
        return MP_CCEffectBlendPass(width, height, source, effect, dest, frame.blendmode, frame.opacity,
                                    geometryBlock, params);
    // Only the copy needs this check, as the blend pass tests for a pending cancel itself before
    // it starts.
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    // An effect built in the destination is already in place, and memcpy must not be given
    // overlapping buffers. Six bytes are three 16-bit channels.
    if (effect != dest)
        std::memcpy(dest, effect, MP_ArrayBytes(static_cast<size_t>(width), static_cast<size_t>(height), 6));
    return MP_SUCCESS;
}
