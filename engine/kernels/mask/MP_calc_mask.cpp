#include "MP_calc_mask.h"

#include "MP_blur.h"
#include "MP_calc_lanes.h"
#include "MP_calccl_driverframe.h"
#include "MP_defs.h"
#include "MP_settings.h"
#include "MP_temptables.h"
#include "MP_tmcolormap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// 1 / (65535^2 x 16): scales the weighted squared spread of 16-bit values
// (weights summing to 16) onto 0..1.
constexpr float kDetailInnerScale = 1.4552359e-11f;

const MP_MaskParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<const MP_MaskParamBlock*>(task.variables);
}

size_t rowStart(int y, int width)
{
    return static_cast<size_t>(y) * static_cast<size_t>(width);
}

// trunc(v) limited to 0..65535; NaN gives 0. Keeps the conversion of an
// out-of-range float defined.
int clampToUShort(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 65535.0f ? 65535 : static_cast<int>(v);
}

bool cancelPending()
{
    return MP_UI_GetIsCalculatingCancelRequest() != 0;
}

// Every service pass: the engine's row slices, one wait, committed so that
// a mask or picture written in place is never left half done.
void runRows(TaskFunc task, MP_MaskParamBlock& block, MP_Params* params, int height, int slices)
{
    TaskFuncParams record{};
    record.params = params;
    record.variables = &block;
    MP_FrameRunRowSlices(task, record, height, slices, MP_FramePass::Committed);
}

// The same, but each thread takes the next untaken rows until none is left:
// the passes are short, and fixed slices leave every core waiting for the one
// that started last. A task given a thread index adds to that thread's range.
void runSharedRows(TaskFunc task, MP_MaskParamBlock& block, MP_Params* params, int height)
{
    TaskFuncParams record{};
    record.params = params;
    record.variables = &block;
    MP_FrameRunSharedRows(task, record, height, 1, 0, MP_FramePass::Committed, MP_MASK_SHAREDROWS);
}

bool emptySize(int width, int height)
{
    return width <= 0 || height <= 0;
}

// Whether a service runs: not for an empty picture (nothing to do, result
// MP_SUCCESS) and not while a cancel is pending (MP_CANCELLED, nothing
// written).
bool mayRun(int width, int height, int& result)
{
    result = MP_SUCCESS;
    if (emptySize(width, height))
        return false;
    if (cancelPending())
    {
        result = MP_CANCELLED;
        return false;
    }
    return true;
}

MP_MaskParamBlock blockFor(int width, int height)
{
    MP_MaskParamBlock block{};
    block.width = width;
    block.height = height;
    return block;
}

// A service of one pass over the engine's slices.
int singlePass(TaskFunc task, MP_MaskParamBlock& block, MP_Params* params)
{
    int result;
    if (mayRun(block.width, block.height, result))
        runRows(task, block, params, block.height, MP_FrameSliceCount());
    return result;
}

// Value of the detail pass before the luminance term, from the weighted
// spread t of the pixel's neighbourhood.
int detailResponse(float t)
{
    return MP_itemp_table[static_cast<int>(t * static_cast<float>(MP_MASK_DETAILTABLE_SIZE)) & 0x7FFFF];
}

// The first or last column (lines: the rows above, of and below the pixel's):
// only the samples that exist (rows above and below only inside the picture;
// columns beside it only inside, or across the seam in panorama mode).
float detailEdgeSpread(const MP_MaskParamBlock& v, const unsigned short* const (&lines)[3], int x, int y)
{
    int values[9];
    int weights[9];
    int count = 0;
    int sum = 0;
    for (int dy = -1; dy <= 1; ++dy)
    {
        const int ry = y + dy;
        if (ry < 0 || ry >= v.height)
            continue;
        const unsigned short* row = lines[dy + 1];
        for (int dx = -1; dx <= 1; ++dx)
        {
            int cx = x + dx;
            // A picture one column wide has no neighbour across the seam
            // other than itself; it keeps only its own column.
            if (dx != 0 && v.width == 1)
                continue;
            if (cx < 0 || cx >= v.width)
            {
                if (!v.panorama)
                    continue;
                cx = cx < 0 ? v.width - 1 : 0;
            }
            values[count] = row[cx];
            weights[count] = (dy == 0 ? 2 : 1) * (dx == 0 ? 2 : 1);
            sum += values[count];
            ++count;
        }
    }
    const float m = static_cast<float>(sum) / static_cast<float>(count);
    float d = 0.0f;
    int weightSum = 0;
    for (int k = 0; k < count; ++k)
    {
        const float diff = m - static_cast<float>(values[k]);
        d += static_cast<float>(weights[k]) * diff * diff;
        weightSum += weights[k];
    }
    return d * MP_INV65535 * MP_INV65535 / static_cast<float>(weightSum) * (1.0f - v.detailfloor) + v.detailfloor;
}

// Stores a detail value: plus the luminance term, clamped, inverted when
// asked. The plain variant (no term, no inversion) stores the same values.
template <bool Plain>
unsigned short detailStore(const MP_MaskParamBlock& v, int base, int c)
{
    if (Plain)
        return static_cast<unsigned short>(base);
    const int value = std::clamp(base + MP_Mask_LuminanceTerm(c, v.lumamount), 0, 65535);
    return static_cast<unsigned short>(v.invertsign < 0.0f ? 65535 - value : value);
}

// The luminance rows of a run of detail rows: from the luminance map, or
// made from the source row by row where there is none (the three rows a
// window needs, so the map plane is never written); as floats (each row
// converted once, not once per window it is in); and the sums of each
// column's three samples, which the neighbouring windows share.
struct DetailRows
{
    DetailRows(int width, MP_Params* record)
        : params(record), lines(3 * static_cast<size_t>(width)), values(3 * static_cast<size_t>(width)),
          sums(static_cast<size_t>(width))
    {
    }

    const unsigned short* lum(const MP_MaskParamBlock& v, int y)
    {
        if (v.lummap)
            return v.lummap + rowStart(y, v.width);
        const int slot = y % 3;
        unsigned short* l = lines.data() + static_cast<size_t>(slot) * static_cast<size_t>(v.width);
        if (lineHeld[slot] != y)
        {
            const size_t first = rowStart(y, v.width);
            MP_MaskLumPicVars vars{v.source + 3 * first, l, v.colmap ? v.colmap + 3 * first : nullptr, v.width, 1,
                                   params};
            TaskFuncParams row{};
            row.y_start = 0;
            row.y_end = 1;
            row.params = params;
            row.variables = &vars;
            MP_TaskPreLumPic_calcPixelMask(row);
            lineHeld[slot] = y;
        }
        return l;
    }

    const float* row(const MP_MaskParamBlock& v, int y)
    {
        const int slot = y % 3;
        float* f = values.data() + static_cast<size_t>(slot) * static_cast<size_t>(v.width);
        if (held[slot] != y)
        {
            const unsigned short* l = lum(v, y);
            for (int x = 0; x < v.width; ++x)
                f[x] = static_cast<float>(l[x]);
            held[slot] = y;
        }
        return f;
    }

    MP_Params* params;
    std::vector<unsigned short> lines;
    std::vector<float> values;
    std::vector<int> sums;
    int lineHeld[3] = {-1, -1, -1};
    int held[3] = {-1, -1, -1};
};

template <bool Plain>
void detailRows(const MP_MaskParamBlock& v, int first, int end, DetailRows& rows)
{
    const int w = v.width;
    // Spread of the inner columns scaled onto 0..1 and lifted by the floor.
    const float innerScale = (1.0f - v.detailfloor) * kDetailInnerScale;
    for (int y = first; y < end; ++y)
    {
        const int yUp = y > 0 ? y - 1 : 0;
        const int yDown = y < v.height - 1 ? y + 1 : y;
        const unsigned short* up = rows.lum(v, yUp);
        const unsigned short* mid = rows.lum(v, y);
        const unsigned short* down = rows.lum(v, yDown);
        unsigned short* out = v.mask + rowStart(y, w);
        const float* fu = rows.row(v, yUp);
        const float* fm = rows.row(v, y);
        const float* fd = rows.row(v, yDown);
        int* sums = rows.sums.data();
        int x = 0;
        for (; x + nblanes::kLanes <= w; x += nblanes::kLanes)
            nblanes::storeLanes(sums + x,
                                nblanes::samplesAt(up + x) + nblanes::samplesAt(mid + x) + nblanes::samplesAt(down + x));
        for (; x < w; ++x)
            sums[x] = up[x] + mid[x] + down[x];
        x = 1;
        // Four columns at a time, each lane with the one-column operations
        // in their order (the nine samples' integer sum is the same in any
        // order); the table look-ups and stores stay per column.
        for (; x + nblanes::kLanes <= w - 1; x += nblanes::kLanes)
        {
            using nblanes::Lanes;
            using nblanes::LaneInts;
            const LaneInts sum = nblanes::lanesAt<int, LaneInts>(sums + x - 1) + nblanes::lanesAt<int, LaneInts>(sums + x) +
                                 nblanes::lanesAt<int, LaneInts>(sums + x + 1);
            const Lanes m = nblanes::toFloat(sum) * 0.11111111f;
            auto sq = [m](const float* p) {
                const Lanes diff = m - nblanes::lanesAt<float, Lanes>(p);
                return diff * diff;
            };
            const Lanes d = sq(fu + x - 1) + 2.0f * sq(fu + x) + sq(fu + x + 1) + 2.0f * sq(fm + x - 1) +
                            4.0f * sq(fm + x) + 2.0f * sq(fm + x + 1) + sq(fd + x - 1) + 2.0f * sq(fd + x) +
                            sq(fd + x + 1);
            const Lanes t = d * innerScale + v.detailfloor;
            const LaneInts index =
                __builtin_convertvector(t * static_cast<float>(MP_MASK_DETAILTABLE_SIZE), LaneInts) & 0x7FFFF;
            for (int k = 0; k < nblanes::kLanes; ++k)
                out[x + k] = detailStore<Plain>(v, MP_itemp_table[index[k]], mid[x + k]);
        }
        for (; x < w - 1; ++x)
        {
            const int a0 = up[x - 1], a1 = up[x], a2 = up[x + 1];
            const int b0 = mid[x - 1], b1 = mid[x], b2 = mid[x + 1];
            const int c0 = down[x - 1], c1 = down[x], c2 = down[x + 1];
            const float m = static_cast<float>(a0 + a1 + a2 + b0 + b1 + b2 + c0 + c1 + c2) * 0.11111111f;
            auto sq = [m](int value) {
                const float diff = m - static_cast<float>(value);
                return diff * diff;
            };
            const float d = sq(a0) + 2.0f * sq(a1) + sq(a2) + 2.0f * sq(b0) + 4.0f * sq(b1) + 2.0f * sq(b2) + sq(c0) +
                            2.0f * sq(c1) + sq(c2);
            out[x] = detailStore<Plain>(v, detailResponse(d * innerScale + v.detailfloor), b1);
        }
        const unsigned short* const lines[3] = {y > 0 ? up : nullptr, mid, y < v.height - 1 ? down : nullptr};
        out[0] = detailStore<Plain>(v, detailResponse(detailEdgeSpread(v, lines, 0, y)), mid[0]);
        if (w > 1)
            out[w - 1] = detailStore<Plain>(v, detailResponse(detailEdgeSpread(v, lines, w - 1, y)), mid[w - 1]);
    }
}

int maskBlur(unsigned short* mask, int width, int height, unsigned short* work, bool sharedSplit, float radius)
{
    if (!mask)
        return MP_ZEROPOINTER;
    int result = MP_SUCCESS;
    if (!(radius >= 1.0f) || !mayRun(width, height, result))
        return result;
    const int passes = radius > 1.0f ? 2 : 1;
    if (MP_UI_GetPanoramaMode() != 0)
    {
        auto record = std::make_unique<MP_Params>();
        record->p[0][0] = radius;
        record->p[1][0] = static_cast<float>(passes);
        return MP_BlurUnsignedShortBufferNoClip(width, height, mask, mask, 2, 2, record.get());
    }
    const int r = MP_FrameTruncControl(radius, 1, INT32_MAX);
    if (sharedSplit)
        return MP_MT_BlurUnsignedShortBufferKernelSizeWork(r, passes, width, height, mask, mask, work);
    return MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(r, passes, width, height, mask, mask, 2, 2, work);
}

} // namespace

void MP_Mask_RangeOf(const unsigned short* values, size_t count, int& low, int& high)
{
    // Eight values a lane, offset by 32768 into signed shorts, whose minimum
    // and maximum the baseline target has as single instructions.
    using Shorts = short __attribute__((vector_size(16)));
    constexpr size_t kWidth = sizeof(Shorts) / sizeof(short);
    Shorts lo0 = Shorts{} + static_cast<short>(32767), lo1 = lo0;
    Shorts hi0 = Shorts{} + static_cast<short>(-32768), hi1 = hi0;
    size_t i = 0;
    for (; i + 2 * kWidth <= count; i += 2 * kWidth)
    {
        const Shorts a = nblanes::lanesAt<unsigned short, Shorts>(values + i) ^ static_cast<short>(-32768);
        const Shorts b = nblanes::lanesAt<unsigned short, Shorts>(values + i + kWidth) ^ static_cast<short>(-32768);
        lo0 = a < lo0 ? a : lo0;
        hi0 = a > hi0 ? a : hi0;
        lo1 = b < lo1 ? b : lo1;
        hi1 = b > hi1 ? b : hi1;
    }
    int l = 65535;
    int h = 0;
    for (size_t k = 0; k < kWidth; ++k)
    {
        l = std::min({l, lo0[k] + 32768, lo1[k] + 32768});
        h = std::max({h, hi0[k] + 32768, hi1[k] + 32768});
    }
    for (; i < count; ++i)
    {
        l = std::min<int>(l, values[i]);
        h = std::max<int>(h, values[i]);
    }
    low = l;
    high = h;
}

void MP_Mask_Range(const unsigned short* mask, int width, int height, MP_Params* params, int& minimum, int& maximum)
{
    // Slices that do not run keep the neutral entries and so drop out of
    // the range.
    int minima[MP_MASK_MAXSLICES];
    int maxima[MP_MASK_MAXSLICES];
    std::fill(std::begin(minima), std::end(minima), 65535);
    std::fill(std::begin(maxima), std::end(maxima), 0);
    MP_MaskParamBlock block = blockFor(width, height);
    // Only read by the pass.
    block.mask = const_cast<unsigned short*>(mask);
    block.sliceminima = minima;
    block.slicemaxima = maxima;
    if (MP_FrameThreadCount() <= MP_MASK_MAXSLICES)
        runSharedRows(MP_Mask_TaskPreMinMax_calcPixelMask, block, params, height);
    else
        runRows(MP_Mask_TaskPreMinMax_calcPixelMask, block, params, height, MP_MASK_MAXSLICES);
    minimum = *std::min_element(std::begin(minima), std::end(minima));
    maximum = *std::max_element(std::begin(maxima), std::end(maxima));
}

void MP_Mask_NormalizeRange(unsigned short* mask, int width, int height, int minimum, int maximum, MP_Params* params)
{
    MP_MaskParamBlock block = blockFor(width, height);
    block.mask = mask;
    block.minimum = minimum;
    block.maximum = maximum;
    if (block.minimum < block.maximum)
    {
        // A table of every stored value replaces a division per pixel.
        std::vector<unsigned short> table(65536);
        MP_Mask_NormalizeTable(block.minimum, block.maximum, table.data());
        block.lookup = table.data();
        runSharedRows(MP_Mask_TaskPreNorm_calcPixelMask, block, params, height);
    }
}

namespace {

// The detail mask; with range, also its least and greatest value.
int detailMask(int rebuild, int slices, int width, int height, const unsigned short* lummap,
               const unsigned short* source, const unsigned short* colmap, unsigned short* detailmask, float strength,
               float lumamount, float invertsign, MP_Params* params, int* minimum, int* maximum)
{
    if (!(lummap || (source && params)) || !detailmask)
        return MP_ZEROPOINTER;
    int result;
    if (!mayRun(width, height, result))
        return result;
    MP_MaskParamBlock block = blockFor(width, height);
    if (rebuild)
    {
        // The exponent runs from 0.8 at strength 0 to about 0.005 at 1.
        strength *= 0.99f;
        block.detailexponent = powf(strength, 0.5f) * -0.799f + 0.8f;
        TaskFuncParams record{};
        record.params = params;
        record.variables = &block;
        MP_FrameRunSlices(MP_MaskTable_TaskPre_Details_opt, record, MP_MASK_DETAILTABLE_SIZE, 1,
                          MP_FrameThreadCount(), 0, MP_FramePass::Committed);
    }
    block.strength = strength;
    block.lumamount = lumamount;
    block.invertsign = invertsign;
    block.lummap = lummap;
    block.source = source;
    block.colmap = colmap;
    block.mask = detailmask;
    block.panorama = MP_UI_GetPanoramaMode() != 0;
    block.detailfloor = ((1.0f - strength) * 0.99f + 0.01f) * 0.0001f;
    // With a range, the rows are shared out as they are taken, one range per
    // thread.
    std::vector<int> minima(minimum && slices > 0 ? static_cast<size_t>(MP_FrameThreadCount()) : 0, 65535);
    std::vector<int> maxima(minima.size(), 0);
    if (!minima.empty())
    {
        block.sliceminima = minima.data();
        block.slicemaxima = maxima.data();
    }
    if (slices > 0 && !minima.empty())
        runSharedRows(MP_Mask_TaskPre_Details_opt, block, params, height);
    else if (slices > 0)
        runRows(MP_Mask_TaskPre_Details_opt, block, params, height, slices);
    if (minimum)
    {
        *minimum = minima.empty() ? 65535 : *std::min_element(minima.begin(), minima.end());
        *maximum = maxima.empty() ? 0 : *std::max_element(maxima.begin(), maxima.end());
    }
    return MP_SUCCESS;
}

} // namespace

int MP_Mask_CalcDetailMaskFromSource(int rebuild, int slices, int width, int height, const unsigned short* source,
                                     const unsigned short* colmap, unsigned short* detailmask, float strength,
                                     float lumamount, float invertsign, MP_Params* params, int& minimum, int& maximum)
{
    minimum = 65535;
    maximum = 0;
    return detailMask(rebuild, slices, width, height, nullptr, source, MP_TMColmapInUse() ? colmap : nullptr,
                      detailmask, strength, lumamount, invertsign, params, &minimum, &maximum);
}

extern "C" {

int MP_Mask_Blur(unsigned short* mask, int width, int height, float radius)
{
    return maskBlur(mask, width, height, nullptr, true, radius);
}

int MP_Mask_BlurNoAlloc(unsigned short* mask, int width, int height, unsigned short* work, float radius)
{
    return maskBlur(mask, width, height, work, false, radius);
}

int MP_Mask_BlurWith(unsigned short* mask, int width, int height, unsigned short* work, float radius)
{
    return maskBlur(mask, width, height, work, true, radius);
}

int MP_Mask_LuminanceTerm(int c, float lumamount)
{
    float term = 0.0f;
    if (lumamount > 0.0f)
        term = lumamount * static_cast<float>(2 * std::max(0, c - 32768));
    else if (lumamount < 0.0f)
        term = lumamount * static_cast<float>(2 * (32767 - std::min(32767, c)));
    // Any term beyond +-131070 pushes every mask value to the same end of
    // 0..65535; the limit only keeps the conversion defined.
    return static_cast<int>(std::clamp(term, -131070.0f, 131070.0f));
}

void MP_Mask_TaskPreLumPic_calcPixelMask(TaskFuncParams task)
{
    // The pre-pass of the colour-map preparation computes the same map; its
    // row body serves both.
    const MP_MaskParamBlock& v = blockOf(task);
    MP_MaskLumPicVars vars{v.source, v.mask, v.colmap, v.width, v.height, task.params};
    task.variables = &vars;
    MP_TaskPreLumPic_calcPixelMask(task);
}

int MP_Mask_LuminanceMap(const unsigned short* source, const unsigned short* colmap, unsigned short* lummap,
                         int width, int height, MP_Params* params)
{
    if (!source || !lummap || !params)
        return MP_ZEROPOINTER;
    MP_MaskParamBlock block = blockFor(width, height);
    block.source = source;
    block.colmap = MP_TMColmapInUse() ? colmap : nullptr;
    block.mask = lummap;
    return singlePass(MP_Mask_TaskPreLumPic_calcPixelMask, block, params);
}

void MP_MaskTable_TaskPre_Details_opt(TaskFuncParams task)
{
    const MP_MaskParamBlock& v = blockOf(task);
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_itemp_table[i] = clampToUShort(powf(static_cast<float>(i) * (1.0f / 524288.0f), v.detailexponent) * 65535.0f);
}

void MP_Mask_TaskPre_Details_opt(TaskFuncParams task)
{
    const MP_MaskParamBlock& v = blockOf(task);
    const bool plain = v.lumamount == 0.0f && !(v.invertsign < 0.0f);
    DetailRows rows(v.width, task.params);
    if (!v.sliceminima)
    {
        plain ? detailRows<true>(v, task.y_start, task.y_end, rows)
              : detailRows<false>(v, task.y_start, task.y_end, rows);
        return;
    }
    // A few rows at a time, whose range is taken while they are in cache.
    constexpr int kRows = 8;
    int low = 65535;
    int high = 0;
    for (int y = task.y_start; y < task.y_end; y += kRows)
    {
        const int end = std::min(y + kRows, task.y_end);
        plain ? detailRows<true>(v, y, end, rows) : detailRows<false>(v, y, end, rows);
        int l, h;
        MP_Mask_RangeOf(v.mask + rowStart(y, v.width), rowStart(end, v.width) - rowStart(y, v.width), l, h);
        low = std::min(low, l);
        high = std::max(high, h);
    }
    v.sliceminima[task.thread_index] = std::min(v.sliceminima[task.thread_index], low);
    v.slicemaxima[task.thread_index] = std::max(v.slicemaxima[task.thread_index], high);
}

int MP_Mask_CalcDetailMask(int rebuild, int slices, int width, int height, const unsigned short* lummap,
                           unsigned short* detailmask, float strength, float lumamount, float invertsign,
                           MP_Params* params)
{
    return detailMask(rebuild, slices, width, height, lummap, nullptr, nullptr, detailmask, strength, lumamount,
                      invertsign, params, nullptr, nullptr);
}

void MP_Mask_TaskPreMinMax_calcPixelMask(TaskFuncParams task)
{
    const MP_MaskParamBlock& v = blockOf(task);
    const size_t first = rowStart(task.y_start, v.width);
    int low, high;
    MP_Mask_RangeOf(v.mask + first, rowStart(task.y_end, v.width) - first, low, high);
    v.sliceminima[task.thread_index] = std::min(v.sliceminima[task.thread_index], low);
    v.slicemaxima[task.thread_index] = std::max(v.slicemaxima[task.thread_index], high);
}

namespace {
int normalized(int value, int minimum, int range)
{
    return std::clamp(4 * ((value - minimum) * 16383 / range), 0, 65535);
}
} // namespace

void MP_Mask_TaskPreNorm_calcPixelMask(TaskFuncParams task)
{
    const MP_MaskParamBlock& v = blockOf(task);
    const int range = v.maximum - v.minimum;
    unsigned short* m = v.mask + rowStart(task.y_start, v.width);
    unsigned short* end = v.mask + rowStart(task.y_end, v.width);
    if (v.lookup)
        for (; m < end; ++m)
            *m = v.lookup[*m];
    else
        for (; m < end; ++m)
            *m = static_cast<unsigned short>(normalized(*m, v.minimum, range));
}

void MP_Mask_NormalizeTable(int minimum, int maximum, unsigned short* table)
{
    // Below the minimum the quotient is 0 or negative and every entry 0; from
    // it on, (i - minimum) x 16383 / range steps by the whole and the rest of
    // 16383 / range, which spares a division per entry on the calling thread.
    const int range = maximum - minimum;
    const int first = std::clamp(minimum, 0, 65536);
    std::fill(table, table + first, static_cast<unsigned short>(0));
    const int step = 16383 / range;
    const int stepRest = 16383 % range;
    int quotient = (first - minimum) * 16383 / range;
    int rest = (first - minimum) * 16383 % range;
    for (int i = first; i < 65536; ++i)
    {
        // Limited before the product, which could leave int for a tiny range.
        table[i] = static_cast<unsigned short>(std::clamp(4 * std::min(quotient, 16384), 0, 65535));
        quotient += step;
        rest += stepRest;
        if (rest >= range)
        {
            rest -= range;
            ++quotient;
        }
    }
}

int MP_Mask_Normalize(unsigned short* mask, int width, int height, MP_Params* params)
{
    if (!mask)
        return MP_ZEROPOINTER;
    int result;
    if (!mayRun(width, height, result))
        return result;
    int minimum, maximum;
    MP_Mask_Range(mask, width, height, params, minimum, maximum);
    MP_Mask_NormalizeRange(mask, width, height, minimum, maximum, params);
    return MP_SUCCESS;
}

void MP_Mask_TaskPreInvert_calcPixelMask(TaskFuncParams task)
{
    const MP_MaskParamBlock& v = blockOf(task);
    unsigned short* m = v.mask + rowStart(task.y_start, v.width);
    unsigned short* end = v.mask + rowStart(task.y_end, v.width);
    for (; m < end; ++m)
        *m = static_cast<unsigned short>(65535 - *m);
}

int MP_Mask_Invert(unsigned short* mask, int width, int height, int invert, MP_Params* params)
{
    if (!mask)
        return MP_ZEROPOINTER;
    if (!invert)
        return MP_SUCCESS;
    MP_MaskParamBlock block = blockFor(width, height);
    block.mask = mask;
    return singlePass(MP_Mask_TaskPreInvert_calcPixelMask, block, params);
}

void MP_Mask_TaskPreToFinal_calcPixelMask(TaskFuncParams task)
{
    const MP_MaskParamBlock& v = blockOf(task);
    const size_t first = rowStart(task.y_start, v.width);
    const size_t end = rowStart(task.y_end, v.width);
    for (size_t i = first; i < end; ++i)
        v.destination[i] = std::min(v.destination[i], v.mask[i]);
}

int MP_Mask_ToFinal(unsigned short* finalmask, const unsigned short* mask, int width, int height, MP_Params* params)
{
    if (!finalmask || !mask)
        return MP_ZEROPOINTER;
    MP_MaskParamBlock block = blockFor(width, height);
    block.destination = finalmask;
    // Only read by the pass.
    block.mask = const_cast<unsigned short*>(mask);
    return singlePass(MP_Mask_TaskPreToFinal_calcPixelMask, block, params);
}

void MP_Mask_TaskPreShow_calcPixelMask(TaskFuncParams task)
{
    const MP_MaskParamBlock& v = blockOf(task);
    const int amount = v.showamount;
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        const size_t row = rowStart(y, v.width);
        const unsigned short* m = v.mask + row;
        unsigned short* c = v.destination + row * 3;
        for (int x = 0; x < v.width; ++x, c += 3)
        {
            const int g = m[x] * amount;
            for (int k = 0; k < 3; ++k)
            {
                const int value = (g + c[k] * (16384 - amount)) >> 14;
                // The single-precision round trip lowers some values by one;
                // shown masks have always looked like this.
                c[k] = static_cast<unsigned short>(static_cast<int>(static_cast<float>(value) * MP_INV65535 * 65535.0f));
            }
        }
    }
}

int MP_Mask_Show(unsigned short* image, const unsigned short* mask, int width, int height, int amount,
                 MP_Params* params)
{
    if (!image || !mask)
        return MP_ZEROPOINTER;
    if (amount <= 2)
        return MP_SUCCESS;
    MP_MaskParamBlock block = blockFor(width, height);
    block.destination = image;
    block.mask = const_cast<unsigned short*>(mask);
    // Above 16384 the picture's weight would turn negative.
    block.showamount = std::min(amount, 16384);
    return singlePass(MP_Mask_TaskPreShow_calcPixelMask, block, params);
}

void MP_Mask_TaskBlendMask(TaskFuncParams task)
{
    const MP_MaskParamBlock& v = blockOf(task);
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        const size_t row = rowStart(y, v.width);
        const unsigned short* m = v.mask + row;
        const unsigned short* b = v.source + row * 3;
        unsigned short* r = v.destination + row * 3;
        for (int x = 0; x < v.width; ++x, b += 3, r += 3)
        {
            // The mask scaled onto 0..16384 with rounding: a plain shift by
            // two would map a full mask to 16383 and leak up to four units of
            // the picture from before into a fully selected result.
            const int k = (m[x] * 16384 + 32767) / 65535;
            for (int c = 0; c < 3; ++c)
                r[c] = static_cast<unsigned short>((b[c] * (16384 - k) + r[c] * k) >> 14);
        }
    }
}

int MP_MT_BlendMaskToImage(int width, int height, const unsigned short* before, unsigned short* result,
                           const unsigned short* mask)
{
    if (!before || !result || !mask)
        return MP_ZEROPOINTER;
    MP_MaskParamBlock block = blockFor(width, height);
    block.source = before;
    block.destination = result;
    block.mask = const_cast<unsigned short*>(mask);
    return singlePass(MP_Mask_TaskBlendMask, block, nullptr);
}

int MP_Mask_ColmapDetail(const unsigned short* source, unsigned short* lumpic, unsigned short* detpic,
                         unsigned short* scratch, int width, int height, float detail, MP_Params* record)
{
    // The luminance comes from the record's weights: the colour map this
    // picture protects is the one being built.
    int r = MP_Mask_LuminanceMap(source, nullptr, lumpic, width, height, record);
    if (r == MP_SUCCESS)
        r = MP_Mask_CalcDetailMask(1, MP_FrameSliceCount(), width, height, lumpic, detpic, 0.5f, 0.0f, 1.0f, record);
    const float radius = static_cast<float>(std::min(width, height)) * detail;
    if (r == MP_SUCCESS && radius >= 0.001f) {
        r = MP_Mask_Normalize(detpic, width, height, record);
        if (r == MP_SUCCESS)
            r = MP_Mask_BlurNoAlloc(detpic, width, height, scratch, radius);
    }
    if (r == MP_SUCCESS)
        r = MP_Mask_Normalize(detpic, width, height, record);
    return r;
}

} // extern "C"
