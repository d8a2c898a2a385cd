// Small-window kernels over the luminance plane: grey-level erosion and
// dilation (each pass pulls a pixel towards the weighted mean colour of the
// 3 x 3 neighbours darker, or brighter, than itself) and the min/max denoise
// (a flat window moves the pixel's brightness towards the window mean, a
// window spanning an edge leaves it, with one factor for all channels so the
// hue stays).
#include "MP_calc_nb.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_lanes.h"
#include "MP_calc_nbframe.h"
#include "MP_geometry.h"
#include "MP_rgb48_avx2.h"
#include "MP_settings.h"
#include "MP_spline.h"
#include "MP_tasks.h"
#include "MP_temptables.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct FreeDeleter
{
    void operator()(void* p) const { free(p); }
};
template <class T>
using Buffer = std::unique_ptr<T[], FreeDeleter>;

// The pass count of erosion and dilation, 1..10 over the slider: the
// catalogue's overlap of 10 pixels for striped runs covers no more passes of
// the 3 x 3 window.
constexpr int kMaxPasses = 10;

struct MinMaxBlock
{
    MP_NBBlock nb;
    int curveblock;
    // erosion and dilation
    float weight[3][3];          // w(dx, dy) at [dy + 1][dx + 1]
    float lumr, lumg, lumb;      // float luminance of the centre
    const unsigned short* work;  // pass input, RGB48
    unsigned short* result;      // pass output, RGB48
    float* rings;                // the row rings of the pass's tasks, kRingFloats(width) each
    int ringCount;
    int lumw[3];                 // the luminance plane's weights, in 1/16384
    bool narrowLum;              // the plane's weighted sums fit in 32 bits
    bool wide;                   // the row loops in their AVX2 form
    // min/max denoise, from the strength v
    float d;                     // v^4
    float s;                     // v^(1/4), how far a pixel moves to the mean
    float k;                     // gain of the window range
};

MinMaxBlock& blockOf(const TaskFuncParams& t)
{
    return *static_cast<MinMaxBlock*>(t.variables);
}

void curveTable(const TaskFuncParams& t)
{
    const float* c = t.params->p[blockOf(t).curveblock];
    MP_cubicSplineTable(t.y_start, t.y_end, MP_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
}

size_t pixelOf(int width, int x, int y)
{
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
}

// ------------------------------------------------------- erosion, dilation

// Four pixels side by side: the same sums in the same order, a cell that
// takes no part adding +0 instead of being skipped (which leaves every sum as
// it was), so the result is the one pixel's to the bit.
using nblanes::kLanes;
using nblanes::LaneInts;
using nblanes::Lanes;
using nblanes::lanesAt;

// A pass's cells take part by the luminance plane value P (erosion: P < Ic,
// dilation: P > Ic, Ic the centre's float luminance truncated).
template <bool Erode, class T>
auto takesPart(T P, T Ic)
{
    if constexpr (Erode)
        return P < Ic;
    else
        return P > Ic;
}

// One picture row split into its channels and its plane values, so that
// neighbouring pixels lie side by side.
struct MorphRow
{
    float* ch[3];
    int* plane;
};

// Floats of one task's ring of three rows: three channels and the plane.
size_t ringFloats(int width)
{
    return static_cast<size_t>(width) * 12;
}

// The plane value of a pixel is the luminance plane's integer rule,
// (wr R + wg G + wb B) >> 14 held to 16 bits, computed here from the row
// itself so that no pass over the whole picture writes it first. In 32 bits
// where the weights allow, which gives the same integers.
template <class I>
void fillMorphRowAs(const MinMaxBlock& v, const unsigned short* p, MorphRow& row, int from)
{
    const int w = v.nb.walk.width;
    const I wr = v.lumw[0];
    const I wg = v.lumw[1];
    const I wb = v.lumw[2];
    for (int x = from; x < w; ++x)
    {
        const unsigned short r = p[3 * x];
        const unsigned short g = p[3 * x + 1];
        const unsigned short b = p[3 * x + 2];
        row.ch[0][x] = r;
        row.ch[1][x] = g;
        row.ch[2][x] = b;
        const I l = (wr * r + wg * g + wb * b) >> 14;
        row.plane[x] = static_cast<int>(l < 0 ? 0 : (l > 65535 ? 65535 : l));
    }
}

// The 32-bit rule four pixels at a time, the rest of the row one by one.
void fillMorphRowLanes(const MinMaxBlock& v, const unsigned short* p, MorphRow& row)
{
    const int w = v.nb.walk.width;
    int x = 0;
    for (; x + kLanes <= w; x += kLanes)
    {
        const unsigned short* q = p + 3 * x;
        const Lanes in[3] = {nblanes::toFloat(nblanes::samplesAt(q)), nblanes::toFloat(nblanes::samplesAt(q + 4)),
                             nblanes::toFloat(nblanes::samplesAt(q + 8))};
        Lanes c[3];
        nblanes::deinterleave(in, c);
        for (int ch = 0; ch < 3; ++ch)
            nblanes::storeLanes(row.ch[ch] + x, c[ch]);
        const LaneInts l = (v.lumw[0] * __builtin_convertvector(c[0], LaneInts) +
                            v.lumw[1] * __builtin_convertvector(c[1], LaneInts) +
                            v.lumw[2] * __builtin_convertvector(c[2], LaneInts)) >>
                           14;
        const LaneInts zero = {};
        const LaneInts top = zero + 65535;
        nblanes::storeLanes(row.plane + x, l < zero ? zero : (l > top ? top : l));
    }
    fillMorphRowAs<int>(v, p, row, x);
}

// The same eight pixels at a time, for the AVX2 form.
MP_AVX2 void fillMorphRowAvx2(const MinMaxBlock& v, const unsigned short* p, MorphRow& row)
{
    const int w = v.nb.walk.width;
    const __m256i wr = _mm256_set1_epi32(v.lumw[0]);
    const __m256i wg = _mm256_set1_epi32(v.lumw[1]);
    const __m256i wb = _mm256_set1_epi32(v.lumw[2]);
    const __m256i top = _mm256_set1_epi32(65535);
    // The channel rows held in locals: read through the row on every store,
    // the split channels went to the stack and back.
    float* const r = row.ch[0];
    float* const g = row.ch[1];
    float* const b = row.ch[2];
    int x = 0;
    for (; x + 8 <= w; x += 8)
    {
        __m256i c[3];
        MP_RGB48Load8(p + 3 * x, c);
        _mm256_storeu_ps(r + x, _mm256_cvtepi32_ps(c[0]));
        _mm256_storeu_ps(g + x, _mm256_cvtepi32_ps(c[1]));
        _mm256_storeu_ps(b + x, _mm256_cvtepi32_ps(c[2]));
        const __m256i l = _mm256_srai_epi32(MP_RGB48WeightedSum8(c, wr, wg, wb), 14);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row.plane + x),
                            _mm256_min_epi32(_mm256_max_epi32(l, _mm256_setzero_si256()), top));
    }
    fillMorphRowAs<int>(v, p, row, x);
}

template <bool Wide>
void fillMorphRow(const MinMaxBlock& v, int y, MorphRow& row)
{
    const unsigned short* p = v.work + pixelOf(v.nb.walk.width, 0, y) * 3;
    if (Wide && v.narrowLum)
        fillMorphRowAvx2(v, p, row);
    else if (v.narrowLum)
        fillMorphRowLanes(v, p, row);
    else
        fillMorphRowAs<long long>(v, p, row, 0);
}

// One pixel of a pass: the cells of the 3 x 3 window that take part pull the
// pixel towards their weighted mean colour. The window cells outside the
// picture are left out (columns wrap in panorama mode).
template <bool Erode>
void morphPixel(const MinMaxBlock& v, int x, int y, const MorphRow* const* rows, const int* dys, int count,
                const MorphRow& centre)
{
    const int w = v.nb.walk.width;
    const float c[3] = {centre.ch[0][x], centre.ch[1][x], centre.ch[2][x]};
    const float Lc = v.lumr * c[0] + v.lumg * c[1] + v.lumb * c[2];
    const int Ic = static_cast<int>(Lc);
    float W = 0.0f;
    float S[3] = {0.0f, 0.0f, 0.0f};
    for (int k = 0; k < count; ++k)
    {
        const MorphRow& r = *rows[k];
        for (int dx = -1; dx <= 1; ++dx)
        {
            int xx = x + dx;
            if (xx < 0 || xx >= w)
            {
                if (!v.nb.walk.panorama)
                    continue;
                xx = ((xx % w) + w) % w;
            }
            if (!takesPart<Erode>(r.plane[xx], Ic))
                continue;
            const float weight = v.weight[dys[k] + 1][dx + 1];
            W += weight;
            S[0] += weight * r.ch[0][xx];
            S[1] += weight * r.ch[1][xx];
            S[2] += weight * r.ch[2][xx];
        }
    }
    unsigned short* out = v.result + pixelOf(w, x, y) * 3;
    if (!(W > 0.0f))
    {
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = static_cast<unsigned short>(c[ch]);
        return;
    }
    // The curve is read at the centre's luminance, held to the table.
    const float q = MP_temp2_table[Ic < 0 ? 0 : (Ic > 65535 ? 65535 : Ic)];
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = static_cast<unsigned short>(static_cast<int>(c[ch] * (1.0f - q) + S[ch] * (q / W)));
}

// The outputs of four or eight pixels, each value cut to 16 bits as the
// one-pixel store cuts it.
void storeMorphed(unsigned short* out, const LaneInts& r, const LaneInts& g, const LaneInts& b)
{
    for (int i = 0; i < kLanes; ++i)
    {
        out[3 * i] = static_cast<unsigned short>(r[i]);
        out[3 * i + 1] = static_cast<unsigned short>(g[i]);
        out[3 * i + 2] = static_cast<unsigned short>(b[i]);
    }
}

MP_AVX2 inline void storeMorphed(unsigned short* out, const nblanes::LaneInts8& r, const nblanes::LaneInts8& g,
                                 const nblanes::LaneInts8& b)
{
    const __m256i ch[3] = {reinterpret_cast<__m256i>(r), reinterpret_cast<__m256i>(g), reinterpret_cast<__m256i>(b)};
    MP_RGB48Store8(out, ch);
}

// The curve at the centres' luminance Ic, held to the table.
void curveAt(const LaneInts& Ic, Lanes& Q)
{
    for (int i = 0; i < kLanes; ++i)
    {
        const int I = Ic[i];
        Q[i] = MP_temp2_table[I < 0 ? 0 : (I > 65535 ? 65535 : I)];
    }
}

// Eight table reads in one gather instead of eight lane extracts and
// inserts.
MP_AVX2 inline void curveAt(const nblanes::LaneInts8& Ic, nblanes::Lanes8& Q)
{
    const __m256i I = _mm256_min_epi32(_mm256_max_epi32(reinterpret_cast<__m256i>(Ic), _mm256_setzero_si256()),
                                       _mm256_set1_epi32(65535));
    Q = reinterpret_cast<nblanes::Lanes8>(_mm256_i32gather_ps(MP_temp2_table, I, 4));
}

// Lanes from p on, by reference: a function that returned eight would pass
// them in another way where AVX2 is not enabled.
template <class V, class T>
void loadLanes(V& v, const T* p)
{
    std::memcpy(&v, p, sizeof v);
}

// The pixels x .. x + n - 1 of row y, n the lanes of L, none of them at a
// side edge: `rows` are the window rows inside the picture in top-down
// order, `centre` the row y among them. Rows: their count where every row
// of the window is inside the picture (the cells then unrolled), else 0.
template <bool Erode, class L, int Rows = 0>
void morphLanes(const MinMaxBlock& v, int x, int y, const MorphRow* const* rows, const int* dys, int count,
                const MorphRow& centre)
{
    if constexpr (Rows > 0)
        count = Rows;
    using LI = decltype(L{} < L{});
    L cr, cg, cb;
    loadLanes(cr, centre.ch[0] + x);
    loadLanes(cg, centre.ch[1] + x);
    loadLanes(cb, centre.ch[2] + x);
    const L Lc = v.lumr * cr + v.lumg * cg + v.lumb * cb;
    const LI Ic = __builtin_convertvector(Lc, LI);
    // The curve read before the cells, so that its wait overlaps them.
    L Q;
    curveAt(Ic, Q);
    L W = {};
    L S0 = {};
    L S1 = {};
    L S2 = {};
#pragma GCC unroll 3
    for (int k = 0; k < count; ++k)
    {
        const MorphRow& r = *rows[k];
#pragma GCC unroll 3
        for (int dx = -1; dx <= 1; ++dx)
        {
            LI P;
            loadLanes(P, r.plane + x + dx);
            const float weight = v.weight[dys[k] + 1][dx + 1];
            int wb;
            std::memcpy(&wb, &weight, sizeof wb);
            LI part;
            if constexpr (Erode)
                part = P < Ic;
            else
                part = P > Ic;
            const LI bits = part & wb;
            L wt;
            std::memcpy(&wt, &bits, sizeof wt);
            W += wt;
            L c0, c1, c2;
            loadLanes(c0, r.ch[0] + x + dx);
            loadLanes(c1, r.ch[1] + x + dx);
            loadLanes(c2, r.ch[2] + x + dx);
            S0 += wt * c0;
            S1 += wt * c1;
            S2 += wt * c2;
        }
    }
    const L keep = 1.0f - Q;
    // A pixel that no cell pulls keeps its colour; dividing by 1 there keeps
    // its unused lane finite.
    const LI any = W > 0.0f;
    const L one = L{} + 1.0f;
    const L QW = Q / (any ? W : one);
    const LI o0 = __builtin_convertvector(any ? cr * keep + S0 * QW : cr, LI);
    const LI o1 = __builtin_convertvector(any ? cg * keep + S1 * QW : cg, LI);
    const LI o2 = __builtin_convertvector(any ? cb * keep + S2 * QW : cb, LI);
    storeMorphed(v.result + pixelOf(v.nb.walk.width, x, y) * 3, o0, o1, o2);
}

// One pass over rows y_start..y_end - 1. Each picture row is split once into
// a ring of three; the side columns and the last few pixels of a row take
// the one-pixel path.
template <bool Erode, bool Wide>
void morphRows(const TaskFuncParams& t)
{
    const MinMaxBlock& v = blockOf(t);
    const int w = v.nb.walk.width;
    const int h = v.nb.walk.height;
    float* ringBase = v.rings + ringFloats(w) * static_cast<size_t>(t.thread_index);
    auto* planes = reinterpret_cast<int*>(ringBase + static_cast<size_t>(w) * 9);
    MorphRow ring[3];
    for (int i = 0; i < 3; ++i)
    {
        float* c = ringBase + static_cast<size_t>(w) * (3 * i);
        ring[i] = {{c, c + w, c + 2 * static_cast<size_t>(w)}, planes + static_cast<size_t>(w) * i};
    }
    auto slot = [&](int yy) -> MorphRow& { return ring[yy % 3]; };
    int filled = t.y_start - 2; // rows up to here are in the ring
    for (int y = t.y_start; y < t.y_end; ++y)
    {
        const MorphRow* rows[3];
        int dys[3];
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy)
        {
            const int yy = y + dy;
            if (yy < 0 || yy >= h)
                continue;
            if (yy > filled)
            {
                fillMorphRow<Wide>(v, yy, slot(yy));
                filled = yy;
            }
            rows[count] = &slot(yy);
            dys[count] = dy;
            ++count;
        }
        // The row split next is fetched into the cache while this row is
        // worked: read all at once when its turn comes, it waited on memory.
        const unsigned short* ahead = v.work + pixelOf(w, 0, y + 2 < h ? y + 2 : h - 1) * 3;
        int x = 0;
        if (w > 2)
        {
            morphPixel<Erode>(v, 0, y, rows, dys, count, slot(y));
            x = 1;
            if constexpr (Wide)
            {
                if (count == 3)
                    for (; x + 2 * kLanes <= w - 1; x += 2 * kLanes)
                    {
                        __builtin_prefetch(ahead + 3 * x);
                        morphLanes<Erode, nblanes::Lanes8, 3>(v, x, y, rows, dys, count, slot(y));
                    }
                for (; x + 2 * kLanes <= w - 1; x += 2 * kLanes)
                {
                    __builtin_prefetch(ahead + 3 * x);
                    morphLanes<Erode, nblanes::Lanes8>(v, x, y, rows, dys, count, slot(y));
                }
            }
            for (; x + kLanes <= w - 1; x += kLanes)
            {
                __builtin_prefetch(ahead + 3 * x);
                morphLanes<Erode, Lanes>(v, x, y, rows, dys, count, slot(y));
            }
        }
        for (; x < w; ++x)
            morphPixel<Erode>(v, x, y, rows, dys, count, slot(y));
    }
}

// The pass with every helper inlined, so that all of it is compiled for
// AVX2. The lanes do the plain form's float operations in the same order (no
// fused multiply-add), so both forms give the same bits.
template <bool Erode>
MP_AVX2 __attribute__((flatten)) void morphRowsAvx2(const TaskFuncParams& t)
{
    morphRows<Erode, true>(t);
}

template <bool Erode>
void morphPass(const TaskFuncParams& t)
{
    if (blockOf(t).wide)
        morphRowsAvx2<Erode>(t);
    else
        morphRows<Erode, false>(t);
}

// The layer pass: the last pass result blended over the source by blend
// mode, opacity and geometry weight.
void morphLayerRows(const TaskFuncParams& t)
{
    const MinMaxBlock& v = blockOf(t);
    MP_NBLayerRows(v.nb.frame, t.params, t.y_start, t.y_end, v.result);
}

int copyPicture(unsigned short* to, const unsigned short* from, int w, int h)
{
    std::memcpy(to, from, MP_FrameBufferBytes(w, h, 6));
    return MP_SUCCESS;
}

int runMorph(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, MP_Params* params,
             TaskFunc tables, TaskFunc pass, TaskFunc layer)
{
    MinMaxBlock v{};
    int opened = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 4, opened))
        return opened;
    const int w = v.nb.frame.width;
    const int h = v.nb.frame.height;
    v.curveblock = 2;
    const float c = 0.98f * params->p[1][0];
    const float a = (2.0f * c + 1.0f) * 0.5f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            v.weight[dy + 1][dx + 1] = std::exp(-static_cast<float>(dx * dx + dy * dy) * a) * MP_INV65535;
    v.lumr = params->lumr;
    v.lumg = params->lumg;
    v.lumb = params->lumb;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    long long reach = 0;
    for (int i = 0; i < 3; ++i)
    {
        v.lumw[i] = static_cast<int>(lum[i] * 16384.0f);
        reach += std::llabs(v.lumw[i]);
    }
    v.narrowLum = reach * 65535 <= 0x7FFFFFFFLL;
    v.wide = MP_NBVectorLoopsInUse();

    // The rows of a task's ring, one ring per task of a pass; the second
    // pass buffer is reserved before anything runs, and its pages cost
    // nothing where a run writes its last pass straight into the destination.
    v.ringCount = MP_FrameThreadCount();
    Buffer<float> rings(
        static_cast<float*>(MP_malloc(ringFloats(w) * static_cast<size_t>(v.ringCount) * sizeof(float))));
    auto* result = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(w, h, 6)));
    Buffer<unsigned short> work(static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(w, h, 6))));
    if (!rings || !result || !work)
        return MP_OUTOFMEMORY;
    v.rings = rings.get();

    if (const int r = MP_calcPrepareGeometry(w, h, 4, params); r != MP_SUCCESS)
        return r;
    const TaskFuncParams record = MP_NBRecord(&v, params);
    if (const int r = MP_FrameTablePass(tables, record); r != MP_SUCCESS)
        return r;
    const int passes = MP_FrameTruncControl(9.0f * params->p[0][0] + 1.01f, 1, kMaxPasses);
    const bool layered = MP_FrameSetLayer(v.nb.frame, params, 3);
    // Without a layer pass the last pass writes the destination itself,
    // unless it would read the picture it writes (a single pass in place).
    const bool direct = !layered && (passes > 1 || dest != source);
    // The first pass reads the source, which no pass but a direct last one
    // writes; later passes read the one before, the two buffers taking turns.
    const unsigned short* in = source;
    unsigned short* out = result;
    for (int i = 1; i <= passes; ++i)
    {
        const bool last = i == passes;
        v.work = in;
        v.result = last && direct ? dest : out;
        // Rows are taken in runs of 16 as the tasks come free, in one band:
        // the pass reports no progress of its own, and each band's end left
        // cores idle until its last run was done. The pass into the
        // destination runs whole.
        const int r = MP_FrameRunSharedRows(pass, record, h, 1, 0,
                                            last && direct ? MP_FramePass::Committed : MP_FramePass::Cancellable,
                                            16);
        if (r != MP_SUCCESS)
            return r;
        in = out;
        out = out == result ? work.get() : result;
        C_AddMessage(_category, static_cast<float>(i) / static_cast<float>(passes) * _progressdelta + _progressstart);
    }
    if (layered)
        return MP_FrameMainPass(layer, record, h, 0, MP_FramePass::Committed);
    if (direct)
        return MP_SUCCESS;
    // The copy is the pass that writes the destination: all or nothing.
    return MP_FrameCopyResult(dest, v.result, w, h);
}

// ------------------------------------------------------- min/max denoise

// The min/max factor m of pixel (x, y) and its curve weight q. meanRatio(Σ,
// L) gives the window mean over the centre luminance L from the integer sum
// Σ of the nine plane values.
template <class MeanRatio>
void minMaxFactor(const MinMaxBlock& v, int x, int y, float& m, float& q, MeanRatio&& meanRatio)
{
    const float s = v.s;
    const float k = v.k;
    const int L = v.nb.lum[pixelOf(v.nb.walk.width, x, y)];
    q = MP_temp2_table[L];
    m = 1.0f;
    if (L == 0)
        return;
    size_t idx[9];
    MP_NBWindow3x3(v.nb.walk, x, y, idx);
    int lo = 65535;
    int hi = 0;
    int sum = 0;
    for (size_t i : idx)
    {
        const int n = v.nb.lum[i];
        lo = n < lo ? n : lo;
        hi = n > hi ? n : hi;
        sum += n;
    }
    if (hi == lo)
        return;
    float H = static_cast<float>(hi - lo) * MP_INV65535 * k;
    if (H > 1.0f)
        H = 1.0f;
    m = (1.0f - s) + (meanRatio(sum, L) * (1.0f - H) + H) * s;
}

// The min/max denoise reads the mean ratio from its reciprocal table.
void minMaxFactor(const MinMaxBlock& v, int x, int y, float& m, float& q)
{
    minMaxFactor(v, x, y, m, q, [](int sum, int L) { return static_cast<float>(sum) * MP_temp_table[L]; });
}

// The strength values of one min/max run.
void setStrength(MinMaxBlock& v, float strength)
{
    v.d = std::pow(strength, 4.0f);
    v.s = std::pow(strength, 0.25f);
    v.k = (1.0f - v.d) * 10.0f + 1.0f;
}

// ------------------------------------------------------- iterative denoise

// Runs of the iterative denoise: at most ten, as its slider gives.
constexpr int kMaxRuns = 10;

// The variance denoise's view of the iterative denoise's record: radius,
// sharpness and curve moved to its blocks, normal blending at 100 % and no
// geometry sets (the geometry acts in the final blend only).
void varianceRecord(const MP_Params& params, MP_Params& v)
{
    std::memcpy(&v, &params, sizeof v);
    v.p[0][0] = params.p[0][0];
    v.p[1][0] = params.p[2][0];
    std::memcpy(v.p[2], params.p[3], sizeof v.p[2]);
    v.p[3][0] = 0.0f;
    v.p[3][1] = 100.0f;
    std::memset(v.p[4], 0, sizeof v.p[4]);
}
} // namespace

extern "C" {

void MP_TaskPre1_calcPixelErode(TaskFuncParams t)
{
    curveTable(t);
}

void MP_TaskPre1_calcPixelDilate(TaskFuncParams t)
{
    curveTable(t);
}

void MP_Task_calcPixelErodeReduced(TaskFuncParams t)
{
    morphPass<true>(t);
}

void MP_Task_calcPixelDilateReduced(TaskFuncParams t)
{
    morphPass<false>(t);
}

void MP_TaskLayer_calcPixelErode(TaskFuncParams t)
{
    morphLayerRows(t);
}

void MP_TaskLayer_calcPixelDilate(TaskFuncParams t)
{
    morphLayerRows(t);
}

int MP_calcPixelErode(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                      unsigned, MP_Params* params)
{
    return runMorph(width, height, source, dest, params, MP_TaskPre1_calcPixelErode, MP_Task_calcPixelErodeReduced,
                    MP_TaskLayer_calcPixelErode);
}

int MP_calcPixelDilate(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                       unsigned, MP_Params* params)
{
    return runMorph(width, height, source, dest, params, MP_TaskPre1_calcPixelDilate,
                    MP_Task_calcPixelDilateReduced, MP_TaskLayer_calcPixelDilate);
}

void MP_TaskPre1_calcPixelDeNoiseMinMax(TaskFuncParams t)
{
    curveTable(t);
    for (int i = t.y_start; i < t.y_end; ++i)
        MP_temp_table[i] = 0.111111f / (static_cast<float>(i) + 0.001f);
}

void MP_Task_calcPixelDeNoiseMinMax(TaskFuncParams t)
{
    const MinMaxBlock& v = blockOf(t);
    MP_FrameFullRows(v.nb.frame, t.params, t.y_start, t.y_end,
                     [&](int x, int y, const unsigned short*, const float* u, float* e) {
                         float m = 1.0f;
                         float q = 0.0f;
                         minMaxFactor(v, x, y, m, q);
                         for (int ch = 0; ch < 3; ++ch)
                             e[ch] = u[ch] * (1.0f - q) + (u[ch] * m) * q;
                     });
}

void MP_Task_calcPixelDeNoiseMinMaxReduced(TaskFuncParams t)
{
    const MinMaxBlock& v = blockOf(t);
    MP_FrameReducedRows(v.nb.frame, t.y_start, t.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        float m = 1.0f;
        float q = 0.0f;
        minMaxFactor(v, x, y, m, q);
        const float f = (1.0f - q) + q * m;
        for (int ch = 0; ch < 3; ++ch)
        {
            const float o = c[ch] * f;
            d[ch] = !(o > 0.0f) ? 0 : (o > 65535.0f ? 65535 : static_cast<unsigned short>(static_cast<int>(o)));
        }
    });
}

int MP_calcPixelDeNoiseMinMax(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned, unsigned, MP_Params* params)
{
    MinMaxBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 3, result))
        return result;
    const int w = v.nb.frame.width;
    const int h = v.nb.frame.height;
    v.curveblock = 1;
    setStrength(v, 0.99f * std::pow(params->p[0][0], 0.25f));
    unsigned short* plane = MP_NBScratchPlane(w, h);
    if (!plane)
        return MP_OUTOFMEMORY;
    v.nb.lum = plane;
    if (const int r = MP_calcPrepareGeometry(w, h, 3, params); r != MP_SUCCESS)
        return r;
    const bool full = MP_FrameSetLayer(v.nb.frame, params, 2);
    const TaskFuncParams record = MP_NBRecord(&v, params);
    int r = MP_NBLuminancePlane(source, plane, nullptr, w, h, params);
    if (r == MP_SUCCESS)
        r = MP_FrameTablePass(MP_TaskPre1_calcPixelDeNoiseMinMax, record);
    if (r != MP_SUCCESS)
        return r;
    return MP_FrameMainPass(full ? MP_Task_calcPixelDeNoiseMinMax : MP_Task_calcPixelDeNoiseMinMaxReduced, record,
                            h, 8, MP_FramePass::Committed);
}

void MP_TaskPre1_calcPixelDeNoiseIterative(TaskFuncParams t)
{
    curveTable(t);
}

// One run of the min/max step from the working picture (frame source) into
// the run output (frame destination), the mean ratio divided directly.
void MP_Task_calcPixelDeNoiseIterative(TaskFuncParams t)
{
    const MinMaxBlock& v = blockOf(t);
    MP_FrameReducedRows(v.nb.frame, t.y_start, t.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        float m = 1.0f;
        float q = 0.0f;
        minMaxFactor(v, x, y, m, q, [](int sum, int L) {
            return (static_cast<float>(sum) * 0.111111f) / (static_cast<float>(L) + 0.001f);
        });
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = MP_NBClamp16(c[ch] * (1.0f - q) + (c[ch] * m) * q);
    });
}

// The final blend of the source and the last run's result (the block's
// result picture) by blend mode, opacity and geometry weight.
void MP_Task_blendPixelDeNoiseIterative(TaskFuncParams t)
{
    morphLayerRows(t);
}

int MP_calcPixelDeNoiseIterative(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned, unsigned, MP_Params* params)
{
    MinMaxBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 5, result))
        return result;
    const int w = v.nb.frame.width;
    const int h = v.nb.frame.height;
    const float s0 = 0.99f * params->p[2][0];

    // The working picture A, the run output B and the luminance plane of A.
    Buffer<unsigned short> work(static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(w, h, 14))));
    std::unique_ptr<MP_Params, FreeDeleter> variance(static_cast<MP_Params*>(MP_malloc(sizeof(MP_Params))));
    if (!work || !variance)
        return MP_OUTOFMEMORY;
    unsigned short* A = work.get();
    unsigned short* B = A + MP_FrameBufferBytes(w, h, 3);
    unsigned short* plane = B + MP_FrameBufferBytes(w, h, 3);
    varianceRecord(*params, *variance);

    // The variance denoise reports over the first half of the range, the
    // runs over the second.
    _progressdelta *= 0.5f;
    if (const int r = MP_calcPixelDeNoiseVariance(width, height, source, A, 6, 6, variance.get()); r != MP_SUCCESS)
        return r;
    _progressstart += _progressdelta;

    if (const int r = MP_calcPrepareGeometry(w, h, 5, params); r != MP_SUCCESS)
        return r;
    v.curveblock = 3;
    v.nb.lum = plane;
    const TaskFuncParams record = MP_NBRecord(&v, params);
    if (const int r = MP_FrameTablePass(MP_TaskPre1_calcPixelDeNoiseIterative, record); r != MP_SUCCESS)
        return r;
    const int runs = MP_FrameTruncControl(9.0f * params->p[1][0] + 1.0f, 1, kMaxRuns);
    v.nb.frame.source = A;
    v.nb.frame.destination = B;
    for (int run = 0; run < runs; ++run)
    {
        // The first run at full strength, the last at s0 / N.
        setStrength(v, s0 - (static_cast<float>(run) * s0) / static_cast<float>(runs));
        int r = MP_NBLuminancePlane(A, plane, nullptr, w, h, params);
        if (r == MP_SUCCESS)
            r = MP_FrameMainPass(MP_Task_calcPixelDeNoiseIterative, record, h, 0, MP_FramePass::Cancellable);
        if (r != MP_SUCCESS)
            return r;
        copyPicture(A, B, w, h);
        C_AddMessage(_category,
                     static_cast<float>(run + 1) / static_cast<float>(runs) * _progressdelta + _progressstart);
    }

    // The blend always runs, also at normal blending and full opacity.
    MP_FrameSetLayer(v.nb.frame, params, 4);
    v.nb.frame.source = source;
    v.nb.frame.destination = dest;
    v.result = A;
    return MP_FrameMainPass(MP_Task_blendPixelDeNoiseIterative, record, h, 0, MP_FramePass::Committed);
}

} // extern "C"
