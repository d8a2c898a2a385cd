// Median denoisers in a fixed 3 x 3 window. The median denoise blends each
// channel with the channel's window median, which removes isolated outliers
// and keeps straight edges. The gap-fill denoise replaces a pixel by a blend
// of window median and mean only where the window's luminance spread is
// moderate (above a floor, below a threshold), in up to ten passes whose
// threshold and softening fall from pass to pass. Both may run in place:
// the gap fill writes buffers of its own and copies the result over the
// destination at the end; the median writes the destination directly and
// keeps copies of the original rows its windows still need.
#include "MP_calc_nb.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_median9.h"
#include "MP_calc_nbframe.h"
#include "MP_geometry.h"
#include "MP_spline.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <memory>

namespace {

struct FreeDeleter
{
    void operator()(void* p) const { free(p); }
};
using Buffer = std::unique_ptr<unsigned short[], FreeDeleter>;

struct MedianBlock
{
    MP_NBBlock nb;              // frame.source: pass input, frame.destination: pass output
    int curveblock;
    float strength;             // median: share of the median, 0..1
    float threshold;            // gap fill: spread below which a pixel is filled
    float softening;            // gap fill: share of the mean in the fill
    int wr, wg, wb;             // gap fill: 14-bit luminance weights
    const unsigned short* result; // gap fill: the last pass output, for the layer pass
    // Median in place: the first row of every slice of the pass (ascending),
    // and per slice four rows: the original rows above and below it, taken
    // before the pass, and two rows in which its task keeps the original of
    // the row it is writing and of the one before.
    const int* sliceFirst;
    int slices;
    unsigned short* sliceRows;
};

MedianBlock& blockOf(const TaskFuncParams& t)
{
    return *static_cast<MedianBlock*>(t.variables);
}

void curveTable(const TaskFuncParams& t)
{
    const float* c = t.params->p[blockOf(t).curveblock];
    MP_cubicSplineTable(t.y_start, t.y_end, MP_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
}

// ------------------------------------------------------------ row medians

// Pixels of a row whose medians are taken in one go.
constexpr int kChunk = 256;

// The sign bit flipped: unsigned order becomes signed order, so the signed
// 16-bit minimum and maximum of every x86-64 vector unit serve.
inline int16_t ordered(unsigned short v)
{
    return static_cast<int16_t>(v ^ 0x8000u);
}

inline unsigned short unordered(int16_t v)
{
    return static_cast<unsigned short>(static_cast<unsigned short>(v) ^ 0x8000u);
}

inline int16_t min16(int16_t a, int16_t b)
{
    return a < b ? a : b;
}

inline int16_t max16(int16_t a, int16_t b)
{
    return a < b ? b : a;
}

// The window's channel medians of `n` pixels from column x0 on of the row
// whose window rows (above, itself, below) are `rows`, into med (n x 3
// values). The three window columns of a pixel are sorted
// once and shared by its neighbours; per pixel the largest column minimum,
// the median of the column medians and the smallest column maximum give the
// median of the nine (MP_Median9Rows on the transposed window). Rows repeat
// at the top and bottom, columns repeat at the sides or wrap in panorama
// mode, without any table.
void medianChunk(const MP_NBWalk& w, const unsigned short* const rows[3], int x0, int n, unsigned short* med)
{
    int16_t lo[(kChunk + 2) * 3];
    int16_t mid[(kChunk + 2) * 3];
    int16_t hi[(kChunk + 2) * 3];
    int left = x0 - 1;
    int right = x0 + n;
    if (w.panorama)
    {
        left = left < 0 ? w.width - 1 : left;
        right = right >= w.width ? 0 : right;
    }
    else
    {
        left = left < 0 ? 0 : left;
        right = right >= w.width ? w.width - 1 : right;
    }
    const int m = (n + 2) * 3;
    int16_t* column[3] = {lo, mid, hi};
    for (int r = 0; r < 3; ++r)
    {
        int16_t* c = column[r];
        const unsigned short* row = rows[r];
        for (int ch = 0; ch < 3; ++ch)
        {
            c[ch] = ordered(row[left * 3 + ch]);
            c[m - 3 + ch] = ordered(row[right * 3 + ch]);
        }
        const unsigned short* inner = row + static_cast<size_t>(x0) * 3;
        for (int i = 0; i < n * 3; ++i)
            c[3 + i] = ordered(inner[i]);
    }
    for (int i = 0; i < m; ++i)
    {
        const int16_t a = lo[i], b = mid[i], c = hi[i];
        const int16_t ab = min16(a, b), ba = max16(a, b);
        lo[i] = min16(ab, c);
        const int16_t top = max16(ab, c);
        mid[i] = min16(ba, top);
        hi[i] = max16(ba, top);
    }
    for (int i = 0; i < n * 3; ++i)
    {
        const int16_t maxLo = max16(max16(lo[i], lo[i + 3]), lo[i + 6]);
        const int16_t minHi = min16(min16(hi[i], hi[i + 3]), hi[i + 6]);
        const int16_t a = mid[i], b = mid[i + 3], c = mid[i + 6];
        const int16_t medMid = max16(min16(a, b), min16(max16(a, b), c));
        med[i] = unordered(max16(min16(maxLo, medMid), min16(max16(maxLo, medMid), minHi)));
    }
}

// Visits rows [first, end) chunk by chunk with their window medians:
// visit(y, x0, n, med, c) for the n pixels from column x0 on, c being their
// original values. Rows repeat at the top and bottom. Out of place the rows
// come from the source. In place the task's rows are overwritten as it goes
// and its neighbours' rows by other tasks, so the window rows come from the
// slice's copies: the original row above and below the slice, taken before
// the pass, and the task's own copy of each row before it is written.
template <class Visit>
void medianChunks(const MedianBlock& v, int first, int end, Visit&& visit)
{
    unsigned short med[kChunk * 3];
    const MP_FrameBlock& f = v.nb.frame;
    const int width = f.width;
    const int height = f.height;
    const size_t rowSamples = static_cast<size_t>(width) * 3;
    const bool inPlace = v.sliceRows != nullptr;
    unsigned short* slice = nullptr;
    if (inPlace)
    {
        const int* at = std::upper_bound(v.sliceFirst, v.sliceFirst + v.slices, first);
        slice = v.sliceRows + static_cast<size_t>(at - v.sliceFirst - 1) * 4 * rowSamples;
    }
    const unsigned short* previous = nullptr;
    for (int y = first; y < end; ++y)
    {
        const int above = y > 0 ? y - 1 : 0;
        const int below = y < height - 1 ? y + 1 : height - 1;
        const unsigned short* rows[3];
        if (!inPlace)
        {
            rows[0] = f.source + static_cast<size_t>(above) * rowSamples;
            rows[1] = f.source + static_cast<size_t>(y) * rowSamples;
            rows[2] = f.source + static_cast<size_t>(below) * rowSamples;
        }
        else
        {
            unsigned short* own = slice + (2 + ((y - first) & 1)) * rowSamples;
            std::memcpy(own, f.source + static_cast<size_t>(y) * rowSamples, rowSamples * sizeof(unsigned short));
            rows[0] = above == y ? own : (above < first ? slice : previous);
            rows[1] = own;
            rows[2] = below == y      ? own
                      : below >= end ? slice + rowSamples
                                     : f.source + static_cast<size_t>(below) * rowSamples;
            previous = own;
        }
        for (int x0 = 0; x0 < width; x0 += kChunk)
        {
            const int n = width - x0 < kChunk ? width - x0 : kChunk;
            medianChunk(v.nb.walk, rows, x0, n, med);
            visit(y, x0, n, med, rows[1] + static_cast<size_t>(x0) * 3);
        }
    }
}

// The median denoise's blend on either scale: the curve value t at the
// centre luminance L mixes the pixel c with m, its mix with the median.
inline void medianBlend(const float* c, const float* m, int L, float* e)
{
    const float t = MP_temp2_table[L & 0xFFFF];
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = t < 1.0f ? c[ch] * (1.0f - t) + m[ch] * t : m[ch];
}

// Works on the 16-bit scale, without blend calls, a chunk of a row at a
// time: the curve value of each pixel first, then every channel value in one
// loop the compiler can run on vectors.
void medianReducedRows(const TaskFuncParams& t)
{
    const MedianBlock& v = blockOf(t);
    const MP_Params* p = t.params;
    const float s = v.strength;
    const float keep = 1.0f - s;
    float curve[kChunk * 3];
    medianChunks(v, t.y_start, t.y_end, [&](int y, int x0, int n, const unsigned short* med,
                                            const unsigned short* __restrict c) {
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(v.nb.frame.width) + static_cast<size_t>(x0)) * 3;
        unsigned short* __restrict d = v.nb.frame.destination + at;
        for (int k = 0; k < n; ++k)
        {
            const float L = p->lumr * static_cast<float>(c[3 * k]) + p->lumg * static_cast<float>(c[3 * k + 1]) +
                            p->lumb * static_cast<float>(c[3 * k + 2]);
            // A share of 1 or more takes m itself: C x 0 + m x 1 is m.
            const float q = MP_temp2_table[static_cast<int>(L) & 0xFFFF];
            const float share = q < 1.0f ? q : 1.0f;
            curve[3 * k] = share;
            curve[3 * k + 1] = share;
            curve[3 * k + 2] = share;
        }
        for (int i = 0; i < n * 3; ++i)
        {
            const float C = static_cast<float>(c[i]);
            const float share = curve[i];
            const float m = static_cast<float>(med[i]) * s + C * keep;
            // Between the pixel and its median; a hand-filled strength
            // beyond 0..1 is held to the 16-bit range.
            d[i] = MP_NBClamp16(C * (1.0f - share) + m * share);
        }
    });
}

void medianFullRows(const TaskFuncParams& t)
{
    const MedianBlock& v = blockOf(t);
    MP_Params* p = t.params;
    const float s = v.strength;
    // The span reads each pixel before it writes it, so in place it still
    // sees the original.
    medianChunks(v, t.y_start, t.y_end, [&](int y, int x0, int n, const unsigned short* med, const unsigned short*) {
        MP_FrameFullSpan(v.nb.frame, p, y, x0, x0 + n, [&](int x, int, const unsigned short*, const float* c, float* e) {
            const unsigned short* M = med + (x - x0) * 3;
            float m[3];
            for (int ch = 0; ch < 3; ++ch)
                m[ch] = M[ch] * s * MP_INV65535 + c[ch] * (1.0f - s);
            medianBlend(c, m, static_cast<int>((p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]) * 65535.0f), e);
        });
    });
}

// ------------------------------------------------------------ gap fill

int luminance14(const MedianBlock& v, const unsigned short* c)
{
    return static_cast<int>((int64_t{c[0]} * v.wr + int64_t{c[1]} * v.wg + int64_t{c[2]} * v.wb) >> 14);
}

// One gap-fill pass over rows [first, end) from the frame's source (the pass
// input) into its destination (the pass output). With `geometry`, a pixel of
// geometry weight 0 keeps its value; `panorama` wraps the side columns and
// takes the median with the slot network.
template <bool Geometry, bool Panorama>
void gapfillRows(const TaskFuncParams& t)
{
    const MedianBlock& v = blockOf(t);
    const MP_FrameBlock& f = v.nb.frame;
    MP_Params* p = t.params;
    MP_NBWalk walk = v.nb.walk;
    walk.panorama = Panorama;
    const float T = v.threshold;
    const float S = v.softening;
    const float floor = 0.25f * T < 0.02f ? 0.25f * T : 0.02f;
    MP_FrameReducedRows(f, t.y_start, t.y_end, [&](int x, int y, const unsigned short* in, unsigned short* out) {
        const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
        float value[3] = {c[0], c[1], c[2]};
        const bool keep = Geometry && p->geometry_needed && !(MP_FrameGeometryWeight(x, y, f, p) > 0.0f);
        if (!keep)
        {
            const int Lc = static_cast<int>((p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]) * 65535.0f);
            size_t idx[9];
            MP_NBWindow3x3(walk, x, y, idx);
            int spread = 0;
            for (size_t i : idx)
            {
                const int d = std::abs(luminance14(v, f.source + i * 3) - Lc);
                spread = d > spread ? d : spread;
            }
            const float Z = static_cast<float>(spread) * MP_INV65535;
            // A spread equal to the threshold reads as detail; one equal to
            // the floor is filled.
            if (Z < T && Z >= floor)
            {
                const float w = MP_temp2_table[Lc & 0xFFFF];
                for (int ch = 0; ch < 3; ++ch)
                {
                    unsigned short window[9];
                    int sum = 0;
                    for (int i = 0; i < 9; ++i)
                    {
                        window[i] = f.source[idx[i] * 3 + ch];
                        sum += window[i];
                    }
                    const int med = Panorama ? MP_Median9Network(window) : MP_Median9Rows(window);
                    const float fill = static_cast<float>(sum) * (S * MP_INV65535 * 0.11111111f) +
                                       static_cast<float>(med) * (1.0f - S) * MP_INV65535;
                    value[ch] = c[ch] * (1.0f - w) + fill * w;
                }
            }
        }
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = MP_NBStore(value[ch]);
    });
}

} // namespace

extern "C" {

void MP_TaskPre2_calcPixelDeNoiseMedian(TaskFuncParams t)
{
    curveTable(t);
}

void MP_Task_calcPixelDeNoiseMedian(TaskFuncParams t)
{
    medianFullRows(t);
}

void MP_Task_calcPixelDeNoiseMedianReduced(TaskFuncParams t)
{
    medianReducedRows(t);
}

// The panorama forms: the same row medians with the side columns wrapped
// (the walk of the block says which); no table of wrapped columns is built.
void MP_Task_calcPixelDeNoiseMedianPanorama(TaskFuncParams t)
{
    medianFullRows(t);
}

void MP_Task_calcPixelDeNoiseMedianReducedPanorama(TaskFuncParams t)
{
    medianReducedRows(t);
}

int MP_calcPixelDeNoiseMedian(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned, unsigned, MP_Params* params)
{
    MedianBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 3, result))
        return result;
    const int w = v.nb.frame.width;
    const int h = v.nb.frame.height;
    // The pass writes the destination directly: a scratch picture and its
    // copy over the destination doubled the memory traffic of this
    // memory-bound kernel. In place, each slice keeps four rows (see
    // medianChunks) in the engine's scratch buffer, behind the slices' first
    // rows.
    // One band of eight slices a thread: the pool hands the slices to the
    // threads as they come free, so a thread slowed by other programs holds
    // up no band wait (seven waits made up half the run at 8 threads).
    const int bands = 1;
    const int slices = MP_FrameThreadCount() * 8;
    const bool inPlace = source == dest;
    const size_t count = inPlace ? static_cast<size_t>(bands) * static_cast<size_t>(slices) : 0;
    const size_t indexBytes = (count * sizeof(int) + 63) / 64 * 64;
    const size_t rowsBytes = MP_ArrayBytes(count * 4, static_cast<size_t>(w) * 3, sizeof(unsigned short));
    if (inPlace)
    {
        auto* scratch = rowsBytes > SIZE_MAX - indexBytes
                            ? nullptr
                            : static_cast<unsigned char*>(MP_UpdateBuffer(indexBytes + rowsBytes));
        if (!scratch)
            return MP_OUTOFMEMORY;
        v.sliceFirst = reinterpret_cast<int*>(scratch);
        v.sliceRows = reinterpret_cast<unsigned short*>(scratch + indexBytes);
    }
    if (const int r = MP_calcPrepareGeometry(w, h, 3, params); r != MP_SUCCESS)
        return r;
    v.curveblock = 1;
    v.strength = params->p[0][0];
    const TaskFuncParams record = MP_NBRecord(&v, params);
    if (const int r = MP_FrameTablePass(MP_TaskPre2_calcPixelDeNoiseMedian, record); r != MP_SUCCESS)
        return r;
    const bool full = MP_FrameSetLayer(v.nb.frame, params, 2);
    if (inPlace)
    {
        // The original rows next to every slice, before any is written.
        const size_t rowSamples = static_cast<size_t>(w) * 3;
        int* first = const_cast<int*>(v.sliceFirst);
        MP_FrameForEachSlice(
            h, bands, slices,
            [&](int y0, int y1, int) {
                unsigned short* rows = v.sliceRows + static_cast<size_t>(v.slices) * 4 * rowSamples;
                const int above = y0 > 0 ? y0 - 1 : 0;
                const int below = y1 < h ? y1 : h - 1;
                std::memcpy(rows, source + static_cast<size_t>(above) * rowSamples, rowSamples * sizeof(unsigned short));
                std::memcpy(rows + rowSamples, source + static_cast<size_t>(below) * rowSamples,
                            rowSamples * sizeof(unsigned short));
                first[v.slices++] = y0;
            },
            [](int, int) { return true; });
    }
    TaskFunc task = full ? MP_Task_calcPixelDeNoiseMedian : MP_Task_calcPixelDeNoiseMedianReduced;
    if (v.nb.walk.panorama)
        task = full ? MP_Task_calcPixelDeNoiseMedianPanorama : MP_Task_calcPixelDeNoiseMedianReducedPanorama;
    // Once a row is written the pass must finish; a cancel pending before it
    // still leaves the destination untouched.
    return MP_FrameRunSlices(task, record, h, bands, slices, 1, MP_FramePass::Committed);
}

void MP_TaskPre2_calcPixelDeNoiseGapfill(TaskFuncParams t)
{
    curveTable(t);
}

void MP_Task_calcPixelDeNoiseGapfill(TaskFuncParams t)
{
    gapfillRows<true, false>(t);
}

void MP_Task_calcPixelDeNoiseGapfillReduced(TaskFuncParams t)
{
    gapfillRows<false, false>(t);
}

void MP_Task_calcPixelDeNoiseGapfillPanorama(TaskFuncParams t)
{
    gapfillRows<true, true>(t);
}

void MP_Task_calcPixelDeNoiseGapfillReducedPanorama(TaskFuncParams t)
{
    gapfillRows<false, true>(t);
}

// Blend mode, opacity and geometry weight of the final pass result over the
// source, into the destination.
void MP_TaskLayer_calcPixelDeNoiseGapfill(TaskFuncParams t)
{
    const MedianBlock& v = blockOf(t);
    MP_NBLayerRows(v.nb.frame, t.params, t.y_start, t.y_end, v.result);
}

int MP_calcPixelDeNoiseGapfill(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned, unsigned, MP_Params* params)
{
    MedianBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 5, result))
        return result;
    const int w = v.nb.frame.width;
    const int h = v.nb.frame.height;
    auto* first = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(w, h, 6)));
    Buffer second(first ? static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(w, h, 6))) : nullptr);
    if (!first || !second)
        return MP_OUTOFMEMORY;
    if (const int r = MP_calcPrepareGeometry(w, h, 5, params); r != MP_SUCCESS)
        return r;
    v.curveblock = 3;
    v.wr = static_cast<int>(params->lumr * 16384.0f);
    v.wg = static_cast<int>(params->lumg * 16384.0f);
    v.wb = static_cast<int>(params->lumb * 16384.0f);
    const TaskFuncParams record = MP_NBRecord(&v, params);
    int r = MP_FrameTablePass(MP_TaskPre2_calcPixelDeNoiseGapfill, record);
    if (r != MP_SUCCESS)
        return r;

    const int passes = MP_FrameTruncControl(params->p[1][0] * 9.0f + 0.1f, 0, 9) + 1;
    const bool geometry = params->geometry_needed != 0;
    const bool panorama = v.nb.walk.panorama != 0;
    TaskFunc pass = geometry ? (panorama ? MP_Task_calcPixelDeNoiseGapfillPanorama : MP_Task_calcPixelDeNoiseGapfill)
                             : (panorama ? MP_Task_calcPixelDeNoiseGapfillReducedPanorama
                                         : MP_Task_calcPixelDeNoiseGapfillReduced);
    unsigned short* outputs[2] = {first, second.get()};
    const unsigned short* input = source;
    for (int j = 0; j < passes; ++j)
    {
        const float left = static_cast<float>(passes - j);
        v.threshold = params->p[0][0] * left / static_cast<float>(passes);
        v.softening = left * params->p[2][0] / static_cast<float>(passes);
        v.nb.frame.source = input;
        v.nb.frame.destination = outputs[j % 2];
        r = MP_FrameMainPass(pass, record, h, 0, MP_FramePass::Cancellable);
        if (r != MP_SUCCESS)
            return r;
        C_AddMessage(_category, static_cast<float>(j + 1) / static_cast<float>(passes) * _progressdelta +
                                    _progressstart);
        input = outputs[j % 2];
    }

    v.result = input;
    v.nb.frame.source = source;
    v.nb.frame.destination = dest;
    if (MP_FrameSetLayer(v.nb.frame, params, 4))
        return MP_FrameMainPass(MP_TaskLayer_calcPixelDeNoiseGapfill, record, h, 0, MP_FramePass::Committed);
    return MP_NBCommit(MP_SUCCESS, v.nb.frame, dest, input);
}

} // extern "C"
