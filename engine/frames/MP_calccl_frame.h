// The frame the colour and tone kernels of MP_calccl run in: a driver reads
// its controls, prepares its geometry block, fills its 65,536-entry tables in
// table passes, chooses the full or the reduced row task once, and runs the
// row task over the picture in bands. The band split, the pass runner and the
// per-pixel blend tail are the kernel driver frame's (MP_calccl_driverframe.h);
// this file adds what the colour kernels do differently: the lifted channel
// read, the luminance mask curve, and a full task that keeps the (possibly
// lifted) input colour wherever the geometry mask leaves a pixel out.
//
// Per-call values: every family's task block starts with an MP_FrameBlock
// (width, height, source, destination, blend mode, opacity, geometry block)
// followed by its own values; it lives on the driver's stack and is written
// only between passes.
//
// Cancel: table passes stop queueing at a cancel and report MP_CANCELLED; the
// row pass does not start while a cancel is pending (MP_CANCELLED, the
// destination untouched) and, once started, runs every band, so a picture
// changed in place is never left half done.
#pragma once

#include "MP_calccl_driverframe.h"
#include "MP_geometry.h"
#include "MP_temptables.h"

#include <cstddef>

// How a task turns a stored channel value into 0..1.
enum class MP_CCRead
{
    // v / 65535, 0..1
    Plain,
    // v / 65535 x 0.999 + 0.001, 0.001..1: for kernels that divide by
    // channels or take their logarithms. Writing it back unchanged turns
    // black into 65.
    Lifted,
};

template <MP_CCRead Read>
inline float MP_CCChannel(unsigned short v)
{
    if constexpr (Read == MP_CCRead::Lifted)
        return v * MP_INV65535 * 0.999f + MP_EPSILON;
    else
        return v * MP_INV65535;
}

// Stored value of a channel on the stored scale 0..65535: 0 below, 65535
// above, truncated between (a value that is no number gives 0).
inline unsigned short MP_CCStoreScaled(float v)
{
    return !(v > 0.0f) ? 0 : (v > 65535.0f ? 65535 : static_cast<unsigned short>(static_cast<int>(v)));
}

// Luminance of a pixel on 0..1 by the record's weights.
inline float MP_CCLuminance(const MP_Params* params, const float* c)
{
    return params->lumr * c[0] + params->lumg * c[1] + params->lumb * c[2];
}

// Table pass: entries [0, 65536) in one slice per ideal thread and one wait;
// fill(first, end) writes the slice of every table the kernel fills.
// MP_CANCELLED when a cancel dropped slices (the tables are then incomplete
// and the driver must not run its row pass).
int MP_CCRunTablePass(TaskFunc body, void* variables);
template <class Fill>
int MP_CCTablePass(Fill& fill)
{
    return MP_CCRunTablePass([](TaskFuncParams t) { (*static_cast<Fill*>(t.variables))(t.y_start, t.y_end); },
                             &fill);
}

// The luminance mask curve ("Maskierung"): entries [first, end) of `table`
// from the six curve points of block `splineBlock`, clamped to 0..1.
void MP_CCFillMaskCurve(float* table, const MP_Params* params, int splineBlock, int first, int end);

// Reads blend mode and opacity of the combo block into the frame and says
// whether the full row task runs (a blend mode, an opacity below 1 or active
// geometry sets). Blend mode 0.9 counts as 0.
inline bool MP_CCChooseFull(MP_FrameBlock& frame, const MP_Params* params, int comboBlock)
{
    return MP_FrameSetLayer(frame, params, comboBlock);
}

// Whether a kernel will blend its effect (blend mode above 0, opacity below
// 1 or a geometry set in use), told from the record before its geometry is
// prepared: composite kernels choose their road before their steps run.
bool MP_CCLayered(const MP_Params* params, int comboBlock, int geometryBlock);

// Whether the reduced tasks may read per-channel values from tables filled
// once per call (on by default). Tests switch it off to compare the
// look-ups with the per-pixel task.
bool MP_CCChannelTablesEnabled();
void MP_CCSetChannelTablesEnabled(bool enabled);

// The standard row pass: `task` over rows [0, height) in bands of T x M
// tasks, waiting after each band and reporting progress after bands 0, 8,
// 16, ... within the dispatcher's progress range (progressEvery 0: none).
// The task's record carries `variables` (the family's task block) and
// `params`. A pass into the kernel's own buffers may be Cancellable.
int MP_CCRowPass(TaskFunc task, void* variables, MP_Params* params, int height, int progressEvery = 8,
                 MP_FramePass pass = MP_FramePass::Committed);

// The row pass of tasks whose rows all cost the same little (table
// look-ups): the bands and the wait after each are the standard pass's, but
// the band's T tasks take its rows in runs of a few as they come free, so a
// core that another program holds back does not keep the others waiting at
// every band. Progress after bands 0, 8, 16, ...; a committed pass.
int MP_CCSharedRowPass(TaskFunc task, void* variables, MP_Params* params, int height);

// The plain split: rows [0, height) in T x M tasks, one wait, no progress.
int MP_CCRowSplit(TaskFunc task, void* variables, MP_Params* params, int height);

// Full task over rows [first, end): per pixel the input colour o (read as
// `Read` says) and its geometry weight; a pixel the geometry leaves out is
// stored from o; every other gets effect(pixel, in, o, e) (pixel index,
// stored input, input colour, effect colour out), blended with o by blend
// mode and opacity, then with o by the geometry weight, and stored.
template <MP_CCRead Read, class Effect>
void MP_CCFullRows(const MP_FrameBlock& f, MP_Params* params, int first, int end, Effect&& effect)
{
    const bool geometry = params->geometry_needed != 0;
    for (int y = first; y < end; ++y)
    {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(f.width);
        for (int x = 0; x < f.width; ++x)
        {
            const size_t i = row + static_cast<size_t>(x);
            const unsigned short* in = f.source + i * 3;
            unsigned short* out = f.destination + i * 3;
            const float o[3] = {MP_CCChannel<Read>(in[0]), MP_CCChannel<Read>(in[1]), MP_CCChannel<Read>(in[2])};
            const float gm = geometry ? MP_FrameGeometryWeight(x, y, f, params) : 1.0f;
            float c[3] = {o[0], o[1], o[2]};
            if (gm > 0.0f)
            {
                float e[3];
                effect(i, in, o, e);
                MP_FrameLayerBlend(f, o, e, gm, c);
            }
            out[0] = MP_FrameWriteBack(c[0]);
            out[1] = MP_FrameWriteBack(c[1]);
            out[2] = MP_FrameWriteBack(c[2]);
        }
    }
}

// Per-call values of the look-up passes: stored channel value v of channel c
// becomes table[c][v] (the three pointers may name one table).
struct MP_CCLookupVars
{
    MP_FrameBlock frame;
    const unsigned short* table[3];
};
// The reduced task of a look-up kernel, streamed to the destination.
void MP_CCLookupTask(TaskFuncParams t);
// Its full task: the looked-up colour as the effect, read plainly, blended
// with the source by blend mode, opacity and geometry.
void MP_CCLookupBlendTask(TaskFuncParams t);

// The effect-image blend pass: per pixel the effect image's colour blended
// with the source by blend mode `blendmode` and `opacity`, then by the
// geometry weight of block `geometryBlock` (prepared by the caller), stored
// into the destination; rows in bands, no progress. Returns MP_SUCCESS or
// MP_CANCELLED (a cancel was pending; nothing written).
int MP_CCEffectBlendPass(int width, int height, const unsigned short* source, const unsigned short* effect,
                         unsigned short* dest, int blendmode, float opacity, int geometryBlock, MP_Params* params);

// The last step of a kernel that computed a complete effect image: prepares
// the geometry of block `geometryBlock` on the caller's record and blends the
// effect with the source by the combo block `comboBlock` (blend mode,
// opacity, geometry), or copies the effect into the destination when none of
// them applies. A cancel pending before the copy returns MP_CANCELLED with the
// destination untouched.
int MP_CCMergeEffect(int width, int height, const unsigned short* source, const unsigned short* effect,
                     unsigned short* dest, MP_Params* params, int comboBlock, int geometryBlock);

// Reduced task over rows [first, end): effect(pixel, in, out) writes the
// stored output pixel from the stored input pixel.
template <class Effect>
void MP_CCReducedRows(const MP_FrameBlock& f, int first, int end, Effect&& effect)
{
    MP_FrameReducedRows(f, first, end, [&](int x, int y, const unsigned short* in, unsigned short* out) {
        effect(static_cast<size_t>(y) * static_cast<size_t>(f.width) + static_cast<size_t>(x), in, out);
    });
}

// The standard row tasks of a kernel given as a policy K:
//   using Vars = ...;   its task block, with an MP_FrameBlock `frame` first
//   static constexpr MP_CCRead read;
//   static void effect(const Vars&, const MP_Params*, size_t pixel,
//                      const unsigned short* in, const float* o, float* e);
//   static void reduced(const Vars&, const MP_Params*, size_t pixel,
//                       const unsigned short* in, unsigned short* out);
template <class K>
void MP_CCFullTask(TaskFuncParams t)
{
    const typename K::Vars& v = *static_cast<const typename K::Vars*>(t.variables);
    const MP_Params* params = t.params;
    MP_CCFullRows<K::read>(v.frame, t.params, t.y_start, t.y_end,
                           [&](size_t i, const unsigned short* in, const float* o, float* e) {
                               K::effect(v, params, i, in, o, e);
                           });
}

template <class K>
void MP_CCReducedTask(TaskFuncParams t)
{
    const typename K::Vars& v = *static_cast<const typename K::Vars*>(t.variables);
    const MP_Params* params = t.params;
    MP_CCReducedRows(v.frame, t.y_start, t.y_end, [&](size_t i, const unsigned short* in, unsigned short* out) {
        K::reduced(v, params, i, in, out);
    });
}

// Chooses the full or the reduced task of K by the combo block and runs it
// over the rows in bands with progress every progressEvery-th band.
template <class K>
int MP_CCStandardPass(typename K::Vars& v, MP_Params* params, int comboBlock, int progressEvery = 8)
{
    const bool full = MP_CCChooseFull(v.frame, params, comboBlock);
    return MP_CCRowPass(full ? &MP_CCFullTask<K> : &MP_CCReducedTask<K>, &v, params, v.frame.height,
                        progressEvery);
}

// A channel on 0..1 stored as 0 below 0, 65,535 above 1, else truncated.
inline unsigned short MP_CCStoreClamped(float x)
{
    return x < 0.0f ? 0 : (x > 1.0f ? 65535 : MP_FrameWriteBack(x));
}
