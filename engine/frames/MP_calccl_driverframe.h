// The frame every CPU kernel driver of the blur, lens, light, grain, detail
// and artwork families runs in: how rows are cut into bands and slices on the
// task pool, the table passes, progress, the choice between the full and the
// reduced path, and the per-pixel tail of the full path (geometry weight,
// blend mode with opacity, geometry blend, write-back).
//
// A driver: reads its controls, allocates every buffer it needs (returning
// MP_OUTOFMEMORY before anything runs), prepares its geometry block, runs its
// table passes and pre-passes, decides the path with MP_FrameSetLayer and
// runs its main pass with MP_FrameMainPass. Cancel: a pass that writes the
// destination either does not start (MP_CANCELLED, destination untouched) or
// runs to its end; work before it is dropped at the first cancel request.
// A kernel whose pixels gather other source pixels writes its main pass into
// the scratch buffer as a Cancellable pass and copies the result into the
// destination only when the pass returned MP_SUCCESS.
#pragma once

#include "MP_defs.h"
#include "MP_params.h"
#include "MP_tasks.h"

#include <cstddef>

// How a pass treats the engine's cancel request.
enum class MP_FramePass
{
    // Queues nothing more once a cancel is requested and reports
    // MP_CANCELLED. For work whose output the driver throws away on cancel:
    // its own buffers, shared tables, a scratch result that is not copied.
    Cancellable,
    // Does not start when a cancel is pending (MP_CANCELLED); once started,
    // every slice runs, so a destination written in place is never left
    // half done.
    Committed,
};

// The part of a kernel family's task values that the frame reads: every
// family's block starts with one of these.
struct MP_FrameBlock
{
    int width;
    int height;
    const unsigned short* source;   // RGB48
    unsigned short* destination;    // RGB48, may be the source
    int blendmode;                  // > 0: blend the effect with the source by this mode
    float opacity;                  // below 1: mix the blended effect with the source
    int geometryblock;              // parameter block holding the geometry sets
};

// Visits the slices of rows [0, rows) cut into `bands` bands of `slices`
// slices each, in single precision as the engine's stripe rule does: band b
// starts at rows * (b / bands), slice j of it ends at
// min(rows, trunc(j * rows / (slices * bands) + start)). An empty slice is
// skipped and the next one starts where the last queued one ended, so rows
// are visited exactly once; the very last slice always ends at `rows` (the
// single-precision sum can fall short of it for tall pictures).
// slice(first, end, index) for every non-empty slice, index = its number
// 0..slices-1 within its band; bandDone(band, end) after each band, end being
// the computed end of the band's last slice. bandDone returns false to stop.
template <class Slice, class BandDone>
void MP_FrameForEachSlice(int rows, int bands, int slices, Slice&& slice, BandDone&& bandDone)
{
    if (rows <= 0 || bands < 1 || slices < 1)
        return;
    const float h = static_cast<float>(rows);
    const float perBand = static_cast<float>(slices) * static_cast<float>(bands);
    int first = 0;
    for (int b = 0; b < bands; ++b)
    {
        const float start = h * (static_cast<float>(b) / static_cast<float>(bands));
        int end = first;
        for (int j = 1; j <= slices; ++j)
        {
            const float e = static_cast<float>(j) * h / perBand + start;
            end = e >= h ? rows : static_cast<int>(e);
            if (b == bands - 1 && j == slices)
                end = rows;
            if (end <= first)
                continue;
            slice(first, end, j - 1);
            first = end;
        }
        if (!bandDone(b, end))
            return;
    }
}

// T: the ideal thread count (at least 1).
int MP_FrameThreadCount();
// S: slices per band, T times the thread multiplier (at least 1).
int MP_FrameSliceCount();
// Bands of a main pass over `rows` rows: max(1, trunc(rows / (T * 64))).
int MP_FrameBandCount(int rows);

// Queues `task` for every slice of rows [0, rows) in `bands` bands of
// `slices` slices (record.y_start/y_end = the slice, thread_index/
// thread_count = its number within the band and `slices`), waits after each
// band and, when progressEvery > 0, reports progress after every band whose
// index is a multiple of progressEvery: _progressstart + end / rows *
// _progressdelta under _category. Returns MP_SUCCESS or MP_CANCELLED as
// `pass` says.
int MP_FrameRunSlices(TaskFunc task, TaskFuncParams record, int rows, int bands, int slices, int progressEvery,
                      MP_FramePass pass);

// A main pass for work that fixed slices share out badly: rows that cost
// very different amounts, or cores that run at different speeds (other
// programs, a core's second hardware thread, power limits). Fixed slices make
// every band wait for the slowest slice; here T tasks per band (thread_index
// 0..T-1, thread_count T) each take the band's next untaken `rowsPerTake`
// rows (y_start = y, y_end = min(y + rowsPerTake, band end)) until none is
// left, so a band ends at most one take after its last core ran dry. Band b holds rows [trunc(rows * b /
// bands), trunc(rows * (b + 1) / bands)), the last band ends at `rows`; a
// band without rows queues nothing. Progress _progressstart + (b + 1) / bands
// x _progressdelta after every band b with b % progressEvery == 0 (none for
// progressEvery < 1). Cancellable: tasks stop taking rows at a cancel
// request and the pass returns MP_CANCELLED; Committed: every row runs once
// the pass has started.
int MP_FrameRunSharedRows(TaskFunc task, TaskFuncParams record, int rows, int bands, int progressEvery,
                          MP_FramePass pass, int rowsPerTake = 1);

// A table pass: indices [0, 65536) in T slices, one wait, no progress.
int MP_FrameTablePass(TaskFunc task, TaskFuncParams record);

// The main pass: the rows of the picture in the frame's bands of S slices,
// progress after every progressEvery-th band (1, 4 or 8; band 0 always).
int MP_FrameMainPass(TaskFunc task, TaskFuncParams record, int rows, int progressEvery, MP_FramePass pass);

// Row passes without bands and progress: rows [0, rows) in `slices` slices
// and one wait.
int MP_FrameRunRowSlices(TaskFunc task, TaskFuncParams record, int rows, int slices, MP_FramePass pass);

// Copies a finished RGB48 result of `width` x `rows` pixels from `result` into
// `dest` in row slices on the task pool (one core cannot move a picture at the
// memory's speed). A committed pass: MP_CANCELLED with `dest` untouched when a
// cancel is pending before it starts; once started, every row is copied.
int MP_FrameCopyResult(unsigned short* dest, const unsigned short* result, int width, int rows);

// Reads blend mode (entry 0, truncated) and opacity (entry 1 x 0.01) of the
// combo block into the frame block and returns true when the full path runs:
// blend mode above 0, opacity below 1 (NaN is not below) or active geometry
// sets (read after the geometry preparation).
bool MP_FrameSetLayer(MP_FrameBlock& frame, const MP_Params* params, int comboBlock);

// Checks a driver's arguments once, so that its passes can trust them:
// MP_ZEROPOINTER for a missing buffer or record, MP_BADSIZE for an empty
// picture or a side beyond the int range, else MP_SUCCESS.
int MP_FrameCheckArguments(unsigned width, unsigned height, const unsigned short* source,
                           const unsigned short* dest, const MP_Params* params);

// Truncates a control value towards zero and clamps it to low..high; NaN
// gives low. Controls are floats of any value; a cast of one outside the int
// range would be undefined.
int MP_FrameTruncControl(float value, int low, int high);

// Checked byte count of a buffer of a x b x c elements; SIZE_MAX when the
// product does not fit, so that the allocation fails instead of wrapping.
size_t MP_FrameBufferBytes(size_t a, size_t b, size_t c);

// The per-pixel tail of the full path: geometry weight of pixel (x, y) (1
// without geometry sets), the blend of the effect with the source by the
// block's blend mode and opacity, and the geometry blend. `s` is the source
// pixel in 0..1, `e` the effect; the result goes to `out` in 0..1.
float MP_FrameGeometryWeight(int x, int y, const MP_FrameBlock& frame, MP_Params* params);
void MP_FrameLayerBlend(const MP_FrameBlock& frame, const float* s, const float* e, float weight, float* out);

// Write-back of a channel value v in 0..1: trunc(v x 65535).
inline unsigned short MP_FrameWriteBack(float v)
{
    return static_cast<unsigned short>(static_cast<int>(v * 65535.0f));
}

// Full path over the pixels [x0, x1) of row y: per pixel the source floats
// s, the geometry weight w; when w is above 0, effect(x, y, c, s, e) fills
// the effect e from the 16-bit source pixel c, which is then blended and
// written back; a pixel with w not above 0 is written back from s.
template <class Effect>
void MP_FrameFullSpan(const MP_FrameBlock& f, MP_Params* params, int y, int x0, int x1, Effect&& effect)
{
    const size_t first = (static_cast<size_t>(y) * static_cast<size_t>(f.width) + static_cast<size_t>(x0)) * 3;
    const unsigned short* c = f.source + first;
    unsigned short* d = f.destination + first;
    for (int x = x0; x < x1; ++x, c += 3, d += 3)
    {
        const float s[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
        const float w = params->geometry_needed ? MP_FrameGeometryWeight(x, y, f, params) : 1.0f;
        float out[3] = {s[0], s[1], s[2]};
        if (w > 0.0f)
        {
            float e[3];
            effect(x, y, c, s, e);
            MP_FrameLayerBlend(f, s, e, w, out);
        }
        d[0] = MP_FrameWriteBack(out[0]);
        d[1] = MP_FrameWriteBack(out[1]);
        d[2] = MP_FrameWriteBack(out[2]);
    }
}

// Full path over rows [first, end), every pixel as MP_FrameFullSpan.
template <class Effect>
void MP_FrameFullRows(const MP_FrameBlock& f, MP_Params* params, int first, int end, Effect&& effect)
{
    for (int y = first; y < end; ++y)
        MP_FrameFullSpan(f, params, y, 0, f.width, effect);
}

// Reduced path over rows [first, end): effect(x, y, c, d) writes the pixel d
// of the destination from the 16-bit source pixel c.
template <class Effect>
void MP_FrameReducedRows(const MP_FrameBlock& f, int first, int end, Effect&& effect)
{
    for (int y = first; y < end; ++y)
    {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(f.width) * 3;
        const unsigned short* c = f.source + row;
        unsigned short* d = f.destination + row;
        for (int x = 0; x < f.width; ++x, c += 3, d += 3)
            effect(x, y, c, d);
    }
}
