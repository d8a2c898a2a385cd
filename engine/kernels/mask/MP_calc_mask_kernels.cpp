#include "MP_calc_mask_kernels.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_mask.h"
#include "MP_calc_sp_mask.h"
#include "MP_calccl_driverframe.h"
#include "MP_defs.h"
#include "MP_settings.h"
#include "MP_spline.h"
#include "MP_temptables.h"
#include "MP_tmcolormap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The task values of the mask kernels (one of them runs at a time).
MP_MaskParamBlock TaskParamsV;

const MP_MaskParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<const MP_MaskParamBlock*>(task.variables);
}

int clampToUShort(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 65535.0f ? 65535 : static_cast<int>(v);
}

// value + luminance term, clamped; the selection passes never invert (the
// kernel inverts its finished mask).
inline unsigned short storeSelection(const MP_MaskParamBlock& v, int value, int c)
{
    if (v.lumamount != 0.0f)
        value += MP_Mask_LuminanceTerm(c, v.lumamount);
    return static_cast<unsigned short>(std::clamp(value, 0, 65535));
}

// A selection pass over rows: q(c, pixel) gives the selection value from the
// luminance c and the source pixel; the response curve follows unless Raw,
// in which case q returns the stored value itself.
template <bool Raw, class Select>
void selectionRows(const TaskFuncParams& task, Select&& q)
{
    const MP_MaskParamBlock& v = blockOf(task);
    const size_t w = static_cast<size_t>(v.width);
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        const size_t row = static_cast<size_t>(y) * w;
        const unsigned short* lum = v.lummap + row;
        const unsigned short* src = v.source + row * 3;
        unsigned short* out = v.mask + row;
        for (size_t x = 0; x < w; ++x, src += 3)
        {
            const int c = lum[x];
            if constexpr (Raw)
                out[x] = storeSelection(v, static_cast<int>(q(c, src)), c);
            else
                out[x] = storeSelection(v, MP_Mask_SelectionResponse(q(c, src), v.strength), c);
        }
    }
}

// Share of one channel in the pixel's sum, squared; a black pixel gives 0.
template <int Channel>
void channelRows(const TaskFuncParams& task)
{
    selectionRows<false>(task, [](int, const unsigned short* s) {
        const float share = static_cast<float>(s[Channel]) / static_cast<float>(s[0] + s[1] + s[2] + 1);
        return share * share;
    });
}

// ---------------------------------------------------------------------------
// The kernel steps.

enum class Selection
{
    Luminance,
    Shadows,
    Midtones,
    Highlights,
    Color,
    Saturation,
    ChannelR,
    ChannelG,
    ChannelB,
    MinMax,
    Gradation,
    Detail,
    NonDetail,
};

// Blocks of the shared controls.
struct MaskControls
{
    int smooth;
    int lumAdd;
    int invert;
    int show;
};

MaskControls controlsOf(Selection s)
{
    switch (s)
    {
    case Selection::MinMax: return {2, 3, 4, 5};
    case Selection::Gradation: return {0, 1, 2, 3};
    default: return {1, 2, 3, 4};
    }
}

TaskFunc selectionTask(Selection s)
{
    switch (s)
    {
    case Selection::Luminance: return MP_Mask_TaskPre_Luminance;
    case Selection::Shadows: return MP_Mask_TaskPre_Shadows;
    case Selection::Midtones: return MP_Mask_TaskPre_Midtones;
    case Selection::Highlights: return MP_Mask_TaskPre_Highlights;
    case Selection::Color: return MP_Mask_TaskPre_Color;
    case Selection::Saturation: return MP_Mask_TaskPre_Saturation;
    case Selection::ChannelR: return MP_Mask_TaskPre_ChannelR;
    case Selection::ChannelG: return MP_Mask_TaskPre_ChannelG;
    case Selection::ChannelB: return MP_Mask_TaskPre_ChannelB;
    case Selection::MinMax: return MP_Mask_TaskPre_MinMax;
    case Selection::Gradation: return MP_Mask_TaskPre_Gradation;
    default: return nullptr;
    }
}

// A control value held to 0..1 (presets may hold anything; NaN gives 0), so
// that the response exponent stays defined.
float unitControl(float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// "Luminanz addieren": sign(v - 0.5) x (2 (v - 0.5))^2 within -1..1.
float luminanceAmount(float v)
{
    const float d = 2.0f * (unitControl(v) - 0.5f);
    return d > 0.0f ? d * d : -(d * d);
}

struct FreeDeleter
{
    void operator()(void* p) const { free(p); }
};
using Buffer = std::unique_ptr<unsigned short, FreeDeleter>;

// Copies the source into an out-of-place destination and draws the running
// mask over it: one committed pass, so the picture is either untouched or
// complete.
void MP_Mask_TaskShowOrCopy(TaskFuncParams task)
{
    const MP_MaskParamBlock& v = blockOf(task);
    if (v.source != v.destination)
    {
        const size_t row = static_cast<size_t>(v.width) * 3;
        std::memcpy(v.destination + static_cast<size_t>(task.y_start) * row,
                    v.source + static_cast<size_t>(task.y_start) * row,
                    static_cast<size_t>(task.y_end - task.y_start) * row * sizeof(unsigned short));
    }
    if (v.showamount > 2)
        MP_Mask_TaskPreShow_calcPixelMask(task);
}

int finishPicture(int width, int height, const unsigned short* source, unsigned short* dest,
                  const unsigned short* mask, int amount, MP_Params* params)
{
    amount = std::clamp(amount, 0, 16384);
    if (source == dest && amount <= 2)
        return MP_SUCCESS;
    MP_MaskParamBlock& v = TaskParamsV;
    v = MP_MaskParamBlock{};
    v.width = width;
    v.height = height;
    v.source = source;
    v.destination = dest;
    v.mask = const_cast<unsigned short*>(mask);
    v.showamount = amount;
    TaskFuncParams record{};
    record.params = params;
    record.variables = &v;
    return MP_FrameRunRowSlices(MP_Mask_TaskShowOrCopy, record, height, MP_FrameSliceCount(),
                                MP_FramePass::Committed);
}

// The blurred mask stretched to its range, inverted when asked and narrowed
// by the running mask, in one pass; each slice notes the range of what it
// wrote for the second stretch.
template <bool Stretch, bool Invert>
void narrowRows(const MP_MaskParamBlock& v, int first, int end)
{
    const size_t w = static_cast<size_t>(v.width);
    int& low = v.sliceminima[0];
    int& high = v.slicemaxima[0];
    for (int y = first; y < end; ++y)
    {
        unsigned short* m = v.mask + static_cast<size_t>(y) * w;
        const unsigned short* running = v.lummap + static_cast<size_t>(y) * w;
        for (size_t x = 0; x < w; ++x)
        {
            int value = Stretch ? v.lookup[m[x]] : m[x];
            if (Invert)
                value = 65535 - value;
            m[x] = static_cast<unsigned short>(std::min<int>(value, running[x]));
        }
        int l, h;
        MP_Mask_RangeOf(m, w, l, h);
        low = std::min(low, l);
        high = std::max(high, h);
    }
}

void MP_Mask_TaskNarrow(TaskFuncParams task)
{
    MP_MaskParamBlock v = blockOf(task);
    v.sliceminima += task.thread_index;
    v.slicemaxima += task.thread_index;
    const bool invert = v.invertsign < 0.0f;
    if (v.lookup)
        invert ? narrowRows<true, true>(v, task.y_start, task.y_end) : narrowRows<true, false>(v, task.y_start, task.y_end);
    else
        invert ? narrowRows<false, true>(v, task.y_start, task.y_end)
               : narrowRows<false, false>(v, task.y_start, task.y_end);
}

// The second stretch, written straight to the running mask (the
// calculation buffer is spent then), or back into the calculation buffer
// when the caller finishes the mask first.
void MP_Mask_TaskStretchPublish(TaskFuncParams task)
{
    const MP_MaskParamBlock& v = blockOf(task);
    const size_t w = static_cast<size_t>(v.width);
    const size_t first = static_cast<size_t>(task.y_start) * w;
    const size_t end = static_cast<size_t>(task.y_end) * w;
    const unsigned short* m = v.mask;
    unsigned short* out = v.destination ? v.destination : v.mask;
    if (v.lookup)
        for (size_t i = first; i < end; ++i)
            out[i] = v.lookup[m[i]];
    else if (out != m)
        std::memcpy(out + first, m + first, (end - first) * sizeof(unsigned short));
}

// Stretch, inversion, narrowing by the running mask and the second stretch
// of the finished mask; with publish, the last stretch is written to the
// running mask, otherwise back to calc. Nothing reaches the running mask on
// a cancel.
int narrowRunning(unsigned short* calc, unsigned short* running, int W, int H, bool invert, bool publish,
                  MP_Params* params)
{
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    MP_MaskParamBlock& v = TaskParamsV;
    v = MP_MaskParamBlock{};
    v.width = W;
    v.height = H;
    MP_Mask_Range(calc, W, H, params, v.minimum, v.maximum);
    std::vector<unsigned short> table;
    if (v.minimum < v.maximum)
    {
        table.resize(65536);
        MP_Mask_NormalizeTable(v.minimum, v.maximum, table.data());
        v.lookup = table.data();
    }
    const int slices = MP_FrameSliceCount();
    std::vector<int> minima(static_cast<size_t>(slices), 65535);
    std::vector<int> maxima(static_cast<size_t>(slices), 0);
    v.mask = calc;
    v.lummap = running;
    v.invertsign = invert ? -1.0f : 1.0f;
    v.sliceminima = minima.data();
    v.slicemaxima = maxima.data();
    TaskFuncParams record{};
    record.params = params;
    record.variables = &v;
    if (const int r = MP_FrameRunSharedRows(MP_Mask_TaskNarrow, record, H, 1, 0, MP_FramePass::Committed,
                                            MP_MASK_SHAREDROWS);
        r != MP_SUCCESS)
        return r;
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    const int low = *std::min_element(minima.begin(), minima.end());
    const int high = *std::max_element(maxima.begin(), maxima.end());
    v.lookup = nullptr;
    if (low < high)
    {
        table.resize(65536);
        MP_Mask_NormalizeTable(low, high, table.data());
        v.lookup = table.data();
    }
    v.destination = publish ? running : nullptr;
    if (!v.lookup && !v.destination)
        return MP_SUCCESS;
    return MP_FrameRunSharedRows(MP_Mask_TaskStretchPublish, record, H, 1, 0, MP_FramePass::Committed,
                                 MP_MASK_SHAREDROWS);
}

// The luminance selection's value for each luminance, filled in slices of
// the table.
struct SelectionTable
{
    const MP_MaskParamBlock* block;
    unsigned short* table;
};

void MP_Mask_TaskLuminanceTable(TaskFuncParams task)
{
    const SelectionTable& t = *static_cast<const SelectionTable*>(task.variables);
    const MP_MaskParamBlock& v = *t.block;
    for (int c = task.y_start; c < task.y_end; ++c)
        t.table[c] = storeSelection(v, MP_Mask_SelectionResponse(static_cast<float>(c) * MP_INV65535, v.strength), c);
}

// The luminance selection straight from the source: a few rows'
// luminances into a buffer of the slice's own, then their values through the
// selection table while they are in cache; each slice notes the range of
// what it wrote.
void MP_Mask_TaskLuminanceRows(TaskFuncParams task)
{
    const MP_MaskParamBlock& v = blockOf(task);
    const size_t w = static_cast<size_t>(v.width);
    constexpr int kRows = 8;
    std::vector<unsigned short> lum(kRows * w);
    TaskFuncParams rows = task;
    int low = 65535;
    int high = 0;
    for (int y = task.y_start; y < task.y_end; y += kRows)
    {
        const size_t first = static_cast<size_t>(y) * w;
        const int count = std::min(kRows, task.y_end - y);
        MP_MaskLumPicVars vars{v.source + 3 * first, lum.data(), v.colmap ? v.colmap + 3 * first : nullptr, v.width,
                               count, task.params};
        rows.variables = &vars;
        rows.y_start = 0;
        rows.y_end = count;
        MP_TaskPreLumPic_calcPixelMask(rows);
        unsigned short* out = v.mask + first;
        const size_t n = static_cast<size_t>(count) * w;
        for (size_t i = 0; i < n; ++i)
            out[i] = v.lookup[lum[i]];
        int l, h;
        MP_Mask_RangeOf(out, n, l, h);
        low = std::min(low, l);
        high = std::max(high, h);
    }
    v.sliceminima[task.thread_index] = std::min(v.sliceminima[task.thread_index], low);
    v.slicemaxima[task.thread_index] = std::max(v.slicemaxima[task.thread_index], high);
}

// The FX buffers a mask kernel works on; null when one is missing or was made
// for a picture of another size (the kernels would write past them).
bool fxBuffers(int width, int height, unsigned short*& calc, unsigned short*& running)
{
    calc = MP_FXMaskBufferGetCalcBuffer();
    running = MP_FXMaskBufferGetMask();
    return calc && running && MP_FXMaskBufferGetWidth() == width && MP_FXMaskBufferGetHeight() == height;
}

int runMaskKernel(Selection sel, unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                  unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int W = static_cast<int>(width);
    const int H = static_cast<int>(height);
    const MaskControls ctl = controlsOf(sel);
    const float strength = unitControl(params->p[0][0]);
    const float radius = params->p[ctl.smooth][0] * 50.0f * params->previewscalingfactor;
    const float lumAmount = luminanceAmount(params->p[ctl.lumAdd][0]);
    const int invert = MP_FrameTruncControl(params->p[ctl.invert][0] + 0.4f, 0, 1);
    const int amount = MP_FrameTruncControl(params->p[ctl.show][0] * 16384.0f, 0, 16384);

    unsigned short* calc = nullptr;
    unsigned short* running = nullptr;
    if (!fxBuffers(W, H, calc, running))
        return MP_ZEROPOINTER;

    // The buffers of the call before anything runs; the erosion of the
    // non-detail mask takes the engine's scratch buffer. (The smoothing blur
    // takes its own; when it cannot, the call fails before the running mask
    // is touched.)
    const size_t greyBytes = MP_FrameBufferBytes(width, height, sizeof(unsigned short));
    Buffer lummap(static_cast<unsigned short*>(MP_malloc(greyBytes)));
    if (!lummap)
        return MP_OUTOFMEMORY;
    if (sel == Selection::NonDetail && !MP_UpdateBuffer(greyBytes))
        return MP_OUTOFMEMORY;
    Buffer colmap;
    if (MP_TMColmapInUse())
    {
        colmap.reset(static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(width, height, 6))));
        // A colour map that cannot be made is not used.
        if (colmap && MP_calcTMcalcColmap(source, colmap.get(), W, H, static_cast<int>(srcBpp),
                                          static_cast<int>(dstBpp), 0.25f) != MP_SUCCESS)
            colmap.reset();
        if (MP_UI_GetIsCalculatingCancelRequest())
            return MP_CANCELLED;
    }

    // The luminance and detail masks take their luminances in the same pass
    // as they read them, while they are still in cache, and note their range
    // there; the map buffer serves only as the blur's work buffer then.
    const bool ownLuminance = sel == Selection::Luminance;
    const bool detail = sel == Selection::Detail || sel == Selection::NonDetail;
    int r = MP_SUCCESS;
    if (!ownLuminance && !detail)
    {
        r = MP_Mask_LuminanceMap(source, colmap.get(), lummap.get(), W, H, params);
        colmap.reset();
        if (r != MP_SUCCESS)
            return r;
    }
    int low = 65535;
    int high = 0;

    // The kernel's own mask, in the calculation buffer.
    if (sel == Selection::Detail || sel == Selection::NonDetail)
    {
        r = MP_Mask_CalcDetailMaskFromSource(1, MP_FrameSliceCount(), W, H, source, colmap.get(), calc,
                                             sel == Selection::Detail ? strength : 1.0f - strength, lumAmount, 1.0f,
                                             params, low, high);
        colmap.reset();
    }
    else
    {
        MP_MaskParamBlock& v = TaskParamsV;
        v = MP_MaskParamBlock{};
        v.width = W;
        v.height = H;
        v.invertsign = 1.0f;
        v.strength = strength;
        v.lumamount = lumAmount;
        v.targetr = params->p[5][2];
        v.targetg = params->p[5][3];
        v.targetb = params->p[5][4];
        v.lowerbound = unitControl(params->p[0][0]) * 0.999f;
        v.upperbound = unitControl(params->p[1][0]) * 0.999f + 0.001f;
        if (v.upperbound <= v.lowerbound)
            v.upperbound = v.lowerbound + 0.001f;
        v.source = source;
        v.lummap = lummap.get();
        v.mask = calc;
        TaskFuncParams record{};
        record.params = params;
        record.variables = &v;
        if (sel == Selection::Gradation)
        {
            // The curve, in the call's own table.
            const float* c = params->p[4];
            MP_cubicSplineTable(0, 65536, MP_temp_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                                c[7], c[9], c[11]);
        }
        // The luminance selection reads the luminance alone: its value for
        // each of the 65,536 luminances once, instead of a power per pixel.
        std::vector<unsigned short> table;
        if (sel == Selection::Luminance)
        {
            table.resize(65536);
            SelectionTable fill{&v, table.data()};
            TaskFuncParams tableRecord = record;
            tableRecord.variables = &fill;
            if ((r = MP_FrameTablePass(MP_Mask_TaskLuminanceTable, tableRecord)) != MP_SUCCESS)
                return r;
            v.lookup = table.data();
        }
        const int slices = MP_FrameSliceCount();
        std::vector<int> minima(ownLuminance ? static_cast<size_t>(slices) : 0, 65535);
        std::vector<int> maxima(minima.size(), 0);
        if (ownLuminance)
        {
            v.colmap = MP_TMColmapInUse() ? colmap.get() : nullptr;
            v.sliceminima = minima.data();
            v.slicemaxima = maxima.data();
        }
        r = ownLuminance ? MP_FrameRunSharedRows(MP_Mask_TaskLuminanceRows, record, H, 1, 0,
                                                 MP_FramePass::Cancellable, MP_MASK_SHAREDROWS)
                         : MP_FrameRunRowSlices(selectionTask(sel), record, H, slices, MP_FramePass::Cancellable);
        colmap.reset();
        v.lookup = nullptr;
        if (ownLuminance)
        {
            low = *std::min_element(minima.begin(), minima.end());
            high = *std::max_element(maxima.begin(), maxima.end());
        }
    }
    if (r != MP_SUCCESS)
        return r;
    // The luminance and detail passes found the range as they wrote.
    if (!ownLuminance && !detail)
        r = MP_Mask_Normalize(calc, W, H, params);
    else if (MP_UI_GetIsCalculatingCancelRequest())
        r = MP_CANCELLED;
    else
        MP_Mask_NormalizeRange(calc, W, H, low, high, params);
    if (r != MP_SUCCESS)
        return r;
    // The luminance map is spent by now (or, for the masks that made their
    // luminances row by row, never written): it serves as the blur's work
    // buffer instead of a fresh one.
    if ((r = MP_Mask_BlurWith(calc, W, H, lummap.get(), radius)) != MP_SUCCESS)
        return r;
    // The narrowed running mask, still in the calculation buffer: the
    // minimum is the same whichever buffer it is written to.
    const bool erodes = sel == Selection::NonDetail;
    if ((r = narrowRunning(calc, running, W, H, invert != 0, !erodes, params)) != MP_SUCCESS)
        return r;
    if (erodes)
    {
        if (MP_UI_GetIsCalculatingCancelRequest())
            return MP_CANCELLED;
        if ((r = MP_MT_CalcSPGrey16Erode(1, W, H, calc)) != MP_SUCCESS)
            return r;
        if ((r = MP_Mask_Invert(calc, W, H, 1, params)) != MP_SUCCESS)
            return r;
        if (MP_UI_GetIsCalculatingCancelRequest())
            return MP_CANCELLED;
        std::memcpy(running, calc, greyBytes);
    }
    return finishPicture(W, H, source, dest, running, amount, params);
}

} // namespace

extern "C" {

int MP_Mask_SelectionResponse(float q, float strength)
{
    const float floor = ((1.0f - strength) * 0.99f + 0.01f) * 0.0001f;
    float exponent;
    if (strength >= 0.5f)
    {
        const float d = (strength - 0.5f) * 1.999f;
        exponent = 1.0f - d * d;
    }
    else
    {
        const float d = (0.5f - strength) * 1.999f;
        exponent = 1.0f + 4.0f * d * d;
    }
    return clampToUShort(powf(q * (1.0f - floor) + floor, exponent) * 65535.0f);
}

void MP_Mask_TaskPre_Luminance(TaskFuncParams task)
{
    const MP_MaskParamBlock& v = blockOf(task);
    if (v.lookup)
    {
        const size_t w = static_cast<size_t>(v.width);
        const unsigned short* lum = v.lummap + static_cast<size_t>(task.y_start) * w;
        const unsigned short* end = v.lummap + static_cast<size_t>(task.y_end) * w;
        unsigned short* out = v.mask + static_cast<size_t>(task.y_start) * w;
        for (; lum < end; ++lum, ++out)
            *out = v.lookup[*lum];
        return;
    }
    selectionRows<false>(task, [](int c, const unsigned short*) { return static_cast<float>(c) * MP_INV65535; });
}

void MP_Mask_TaskPre_Shadows(TaskFuncParams task)
{
    selectionRows<false>(task, [](int c, const unsigned short*) {
        const float x = static_cast<float>(c) * MP_INV65535;
        return std::max(0.0f, 2.0f * (1.0f - x) - 1.0f);
    });
}

void MP_Mask_TaskPre_Midtones(TaskFuncParams task)
{
    selectionRows<false>(task, [](int c, const unsigned short*) {
        const float x = static_cast<float>(c) * MP_INV65535;
        return 1.0f - 2.0f * std::fabs(0.5f - x);
    });
}

void MP_Mask_TaskPre_Highlights(TaskFuncParams task)
{
    selectionRows<false>(task, [](int c, const unsigned short*) {
        const float x = static_cast<float>(c) * MP_INV65535;
        return std::max(0.0f, 2.0f * x - 1.0f);
    });
}

void MP_Mask_TaskPre_Color(TaskFuncParams task)
{
    const MP_MaskParamBlock& v = blockOf(task);
    const float t[3] = {v.targetr, v.targetg, v.targetb};
    selectionRows<false>(task, [&t](int, const unsigned short* s) {
        float q = 0.0f;
        for (int k = 0; k < 3; ++k)
        {
            const float d = 1.0f - std::fabs(t[k] - static_cast<float>(s[k]) * MP_INV65535);
            q += d * d;
        }
        q /= 3.0f;
        const float q2 = q * q;
        return q2 * q2;
    });
}

void MP_Mask_TaskPre_Saturation(TaskFuncParams task)
{
    selectionRows<false>(task, [](int, const unsigned short* s) {
        const float r = static_cast<float>(s[0]) * MP_INV65535;
        const float g = static_cast<float>(s[1]) * MP_INV65535;
        const float b = static_cast<float>(s[2]) * MP_INV65535;
        const float M = std::max({r, g, b});
        const float N = std::min({r, g, b});
        if (!(M > 0.0f))
            return 0.0f;
        float d = M - N;
        if (!(d > 0.0f))
            d = 0.001f;
        return std::clamp(d / M, 0.0f, 1.0f);
    });
}

void MP_Mask_TaskPre_ChannelR(TaskFuncParams task)
{
    channelRows<0>(task);
}

void MP_Mask_TaskPre_ChannelG(TaskFuncParams task)
{
    channelRows<1>(task);
}

void MP_Mask_TaskPre_ChannelB(TaskFuncParams task)
{
    channelRows<2>(task);
}

void MP_Mask_TaskPre_MinMax(TaskFuncParams task)
{
    const MP_MaskParamBlock& v = blockOf(task);
    const float lo = v.lowerbound;
    const float hi = v.upperbound;
    selectionRows<true>(task, [lo, hi](int c, const unsigned short*) {
        const float x = static_cast<float>(c) * MP_INV65535;
        return x < lo ? 0 : (x <= hi ? 65535 : 0);
    });
}

void MP_Mask_TaskPre_Gradation(TaskFuncParams task)
{
    selectionRows<true>(task, [](int c, const unsigned short*) { return clampToUShort(65535.0f * MP_temp_table[c]); });
}

int MP_calcPixelMaskLuminance(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned sb, unsigned db,
                              MP_Params* p)
{
    return runMaskKernel(Selection::Luminance, w, h, s, d, sb, db, p);
}

int MP_calcPixelMaskShadows(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned sb, unsigned db,
                            MP_Params* p)
{
    return runMaskKernel(Selection::Shadows, w, h, s, d, sb, db, p);
}

int MP_calcPixelMaskMidtones(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned sb, unsigned db,
                             MP_Params* p)
{
    return runMaskKernel(Selection::Midtones, w, h, s, d, sb, db, p);
}

int MP_calcPixelMaskHighlights(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned sb,
                               unsigned db, MP_Params* p)
{
    return runMaskKernel(Selection::Highlights, w, h, s, d, sb, db, p);
}

int MP_calcPixelMaskColor(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned sb, unsigned db,
                          MP_Params* p)
{
    return runMaskKernel(Selection::Color, w, h, s, d, sb, db, p);
}

int MP_calcPixelMaskSaturation(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned sb,
                               unsigned db, MP_Params* p)
{
    return runMaskKernel(Selection::Saturation, w, h, s, d, sb, db, p);
}

int MP_calcPixelMaskChannelR(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned sb, unsigned db,
                             MP_Params* p)
{
    return runMaskKernel(Selection::ChannelR, w, h, s, d, sb, db, p);
}

int MP_calcPixelMaskChannelG(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned sb, unsigned db,
                             MP_Params* p)
{
    return runMaskKernel(Selection::ChannelG, w, h, s, d, sb, db, p);
}

int MP_calcPixelMaskChannelB(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned sb, unsigned db,
                             MP_Params* p)
{
    return runMaskKernel(Selection::ChannelB, w, h, s, d, sb, db, p);
}

int MP_calcPixelMaskMinMax(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned sb, unsigned db,
                           MP_Params* p)
{
    return runMaskKernel(Selection::MinMax, w, h, s, d, sb, db, p);
}

int MP_calcPixelMaskGradation(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned sb,
                              unsigned db, MP_Params* p)
{
    return runMaskKernel(Selection::Gradation, w, h, s, d, sb, db, p);
}

int MP_calcPixelMaskDetail(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned sb, unsigned db,
                           MP_Params* p)
{
    return runMaskKernel(Selection::Detail, w, h, s, d, sb, db, p);
}

int MP_calcPixelMaskNonDetail(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned sb,
                              unsigned db, MP_Params* p)
{
    return runMaskKernel(Selection::NonDetail, w, h, s, d, sb, db, p);
}

int MP_calcPixelMaskRemove(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned, unsigned,
                           MP_Params* p)
{
    if (const int r = MP_FrameCheckArguments(w, h, s, d, p); r != MP_SUCCESS)
        return r;
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    MP_FXMaskBufferFree();
    // The picture passes unchanged; out of place it is copied.
    return s == d ? MP_SUCCESS : MP_FrameCopyResult(d, s, static_cast<int>(w), static_cast<int>(h));
}

} // extern "C"
