// Mean-of-window denoisers in a fixed 3 x 3 window. The average denoise mixes
// a pixel with its window mean, the more the closer its eight neighbours are
// to it in luminance (edges keep their pixels). The sub-pass average, which
// the operator chain runs after each sub-sharpen of a tone-mapping operator,
// moves a pixel towards its window mean by a fixed share, less where its
// luminance stands out. Both write a buffer of their own and copy it over
// the destination at the end, so they may run in place.
#include "MP_calc_nb.h"

// Eight-lane vectors pass only between this file's functions and lambdas,
// which the AVX2 forms inline whole: no call with them crosses the ABI.
#pragma GCC diagnostic ignored "-Wpsabi"

#include "MP_avx2_switch.h"
#include "MP_calc.h"
#include "MP_calc_lanes.h"
#include "MP_calc_nbframe.h"
#include "MP_geometry.h"
#include "MP_rgb48_avx2.h"
#include "MP_spline.h"
#include "MP_temptables.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <type_traits>
#include <vector>

namespace {

struct AverageBlock
{
    MP_NBBlock nb;          // frame.destination is the kernel's own output buffer
    float exponent;         // average: exponent of the neighbour weight
    int wr, wg, wb;         // integer luminance weights (x 16383)
    float amount;           // sub-pass: A
    float mix;              // sub-pass: B
    int fixedMix;           // sub-pass: P = trunc(B x 16384)
    bool lum32;             // average: luminances in 32 bits (|wr| + |wg| + |wb| <= 32767)
    bool rowsFit;           // sub-pass: whole rows at a time (subRowsFit)
    bool wide;              // both: the row loops in their AVX2 form
    unsigned run;           // tells the runs apart for the threads' row caches
};

std::atomic<unsigned> s_runs{0};

MP_Avx2Switch s_vectorAllowed;

bool vectorLoops()
{
    return s_vectorAllowed.InUse();
}

// The AVX2 forms of the row loops: each the plain loop's template on eight
// lanes, every helper inlined so that all of it is compiled for AVX2. The
// lanes do the same integer and float operations in the same order (no
// fused multiply-add), so both forms give the same bits.
#define MP_AVERAGE_AVX2 MP_AVX2 __attribute__((flatten))

AverageBlock& blockOf(const TaskFuncParams& t)
{
    return *static_cast<AverageBlock*>(t.variables);
}

size_t pixelOf(int width, int x, int y)
{
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
}

// Both kernels weigh luminance with 16383 instead of 16384 parts, so white
// gives 65523 with the usual weights, a few units below the float luminance.
int weight16383(float w)
{
    return static_cast<int>(w * 16383.0f);
}

int luminance16383(const AverageBlock& v, const unsigned short* c)
{
    // 64-bit: a hand-filled record may carry weights that sum above 1.
    return static_cast<int>((int64_t{c[0]} * v.wr + int64_t{c[1]} * v.wg + int64_t{c[2]} * v.wb) >> 14);
}

// The three window rows of one picture row of the average denoise (repeated
// at the top and bottom edges as the 3 x 3 window repeats them), summed per
// column and channel, and their luminance: a pixel reads three column sums
// and eight luminance values instead of weighing nine cells. Integer sums, so
// the order of the additions does not matter. Each thread keeps the rows of
// the picture row it works on.
struct WindowRows
{
    unsigned run = 0;
    int y = -1;
    std::vector<int> sums; // channel ch of column x at [ch * width + x]
    std::vector<int> lum;  // window row i of column x at [i * width + x]
};

// ------------------------------------------------------------ average denoise

// The window rows' column sums and the luminance of window rows `first` on
// (the rows before it kept from the row above), eight columns at a time;
// the last columns as the plain loops do them. The luminances as the
// 64-bit sums of luminance16383 give them: they stay inside 32 bits.
MP_AVX2 void windowRowsAvx2(const AverageBlock& v, const unsigned short* const* rows, int first, WindowRows& r)
{
    const int w = v.nb.walk.width;
    const __m256i wr = _mm256_set1_epi32(v.wr);
    const __m256i wg = _mm256_set1_epi32(v.wg);
    const __m256i wb = _mm256_set1_epi32(v.wb);
    auto* sums = r.sums.data();
    auto* lum = r.lum.data();
    int x = 0;
    for (; x + 8 <= w; x += 8)
    {
        __m256i sum[3] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
        for (int i = 0; i < 3; ++i)
        {
            __m256i c[3];
            MP_RGB48Load8(rows[i] + 3 * x, c);
            for (int ch = 0; ch < 3; ++ch)
                sum[ch] = _mm256_add_epi32(sum[ch], c[ch]);
            if (i < first)
                continue;
            const __m256i q = MP_RGB48WeightedSum8(c, wr, wg, wb);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(lum + static_cast<size_t>(i) * w + x), _mm256_srai_epi32(q, 14));
        }
        for (int ch = 0; ch < 3; ++ch)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums + static_cast<size_t>(ch) * w + x), sum[ch]);
    }
    for (; x < w; ++x)
    {
        for (int ch = 0; ch < 3; ++ch)
            sums[static_cast<size_t>(ch) * w + x] = rows[0][3 * x + ch] + rows[1][3 * x + ch] + rows[2][3 * x + ch];
        for (int i = first; i < 3; ++i)
            lum[static_cast<size_t>(i) * w + x] = luminance16383(v, rows[i] + 3 * x);
    }
}

const WindowRows& averageRows(const AverageBlock& v, int y)
{
    thread_local WindowRows r;
    if (r.run == v.run && r.y == y)
        return r;
    const int w = v.nb.walk.width;
    const int h = v.nb.walk.height;
    const int rows[3] = {y > 0 ? y - 1 : 0, y, y < h - 1 ? y + 1 : h - 1};
    // The next row down of the same run keeps the luminance of its two upper
    // window rows: they are the last row's lower two.
    const bool next = r.run == v.run && r.y == y - 1 && y > 0;
    r.run = v.run;
    r.y = y;
    r.sums.resize(static_cast<size_t>(w) * 3);
    r.lum.resize(static_cast<size_t>(w) * 3);
    if (next)
        std::memmove(r.lum.data(), r.lum.data() + w, sizeof(int) * 2 * static_cast<size_t>(w));
    const unsigned short* rowAt[3];
    for (int i = 0; i < 3; ++i)
        rowAt[i] = v.nb.frame.source + pixelOf(w, 0, rows[i]) * 3;
    if (v.wide && v.lum32)
    {
        windowRowsAvx2(v, rowAt, next ? 2 : 0, r);
        return r;
    }
    std::fill(r.sums.begin(), r.sums.end(), 0);
    for (int i = 0; i < 3; ++i)
    {
        const unsigned short* n = rowAt[i];
        for (int x = 0; x < w; ++x, n += 3)
        {
            r.sums[x] += n[0];
            r.sums[w + x] += n[1];
            r.sums[2 * w + x] += n[2];
        }
        if (next && i < 2)
            continue;
        n = v.nb.frame.source + pixelOf(w, 0, rows[i]) * 3;
        int* l = r.lum.data() + static_cast<size_t>(i) * w;
        for (int x = 0; x < w; ++x, n += 3)
            l[x] = luminance16383(v, n);
    }
    return r;
}

// The effect colours e (0..1, three a pixel) of the pixels x0 .. x0 + N - 1
// of row y with sources s (0..1). The N sums of weights are kept apart, each
// in its own order, so that their additions overlap instead of waiting on
// each other.
template <int N>
void averagePixels(const AverageBlock& v, const MP_Params* params, int x0, int y, const float* s, float* e)
{
    const WindowRows& rows = averageRows(v, y);
    const int w = v.nb.walk.width;
    int Lc[N];
    int cols[N][3];
    float weights[N];
    for (int k = 0; k < N; ++k)
    {
        const float* c = s + 3 * k;
        Lc[k] = static_cast<int>((params->lumr * c[0] + params->lumg * c[1] + params->lumb * c[2]) * 65535.0f);
        const int x = x0 + k;
        int left = x - 1;
        int right = x + 1;
        if (v.nb.walk.panorama)
        {
            left = left < 0 ? w - 1 : left;
            right = right >= w ? 0 : right;
        }
        else
        {
            left = left < 0 ? 0 : left;
            right = right >= w ? w - 1 : right;
        }
        cols[k][0] = left;
        cols[k][1] = x;
        cols[k][2] = right;
        weights[k] = 0.0f;
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            // The centre cell is not weighed; its repeated copies at the
            // edges are neighbours like any other.
            if (i != 1 || j != 1)
                for (int k = 0; k < N; ++k)
                    weights[k] +=
                        MP_temp_table[std::abs(Lc[k] - rows.lum[static_cast<size_t>(i) * w + cols[k][j]]) & 0xFFFF];
    for (int k = 0; k < N; ++k)
    {
        const float a = weights[k] * 0.11111111f;
        // 1 / (9 x 65535): the window mean on the 0..1 scale.
        const float meanFactor = (1.0f - a) * 1.6954469e-6f;
        const float t = MP_temp2_table[Lc[k] < 0 ? 0 : (Lc[k] > 65535 ? 65535 : Lc[k])];
        for (int ch = 0; ch < 3; ++ch)
        {
            const int* column = rows.sums.data() + static_cast<size_t>(ch) * w;
            const int sum = column[cols[k][0]] + column[cols[k][1]] + column[cols[k][2]];
            const float f = s[3 * k + ch] * a + static_cast<float>(sum) * meanFactor;
            e[3 * k + ch] = s[3 * k + ch] * (1.0f - t) + f * t;
        }
    }
}

MP_AVX2 inline __m256i intsAt(const int* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// Eight table entries. One by one: on the processors at hand, eight loads
// take less time than a gather instruction.
MP_AVX2 inline __m256 tableAt(const float* table, __m256i index)
{
    alignas(32) int at[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
    return _mm256_setr_ps(table[at[0]], table[at[1]], table[at[2]], table[at[3]], table[at[4]], table[at[5]],
                          table[at[6]], table[at[7]]);
}

// The pixels x .. end - 1 of row y (none on a side column) eight at a time,
// as averageLanes does four; gives the first pixel left over.
MP_AVX2 int averageEightsAvx2(const AverageBlock& v, const MP_Params* params, const WindowRows& rows, int x, int end,
                              const unsigned short* c, unsigned short* d)
{
    const int w = v.nb.walk.width;
    const __m256 inv = _mm256_set1_ps(MP_INV65535);
    const __m256 lumr = _mm256_set1_ps(params->lumr);
    const __m256 lumg = _mm256_set1_ps(params->lumg);
    const __m256 lumb = _mm256_set1_ps(params->lumb);
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 top = _mm256_set1_ps(65535.0f);
    const __m256i mask = _mm256_set1_epi32(0xFFFF);
    for (; x + 8 <= end; x += 8)
    {
        __m256i ci[3];
        MP_RGB48Load8(c + 3 * x, ci);
        __m256 s[3];
        for (int ch = 0; ch < 3; ++ch)
            s[ch] = _mm256_mul_ps(_mm256_cvtepi32_ps(ci[ch]), inv);
        const __m256 l = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(lumr, s[0]), _mm256_mul_ps(lumg, s[1])),
                                       _mm256_mul_ps(lumb, s[2]));
        const __m256i Lc = _mm256_cvttps_epi32(_mm256_mul_ps(l, top));
        // The table indices of the eight cells, then each pixel's sum of
        // its eight reads in cell order, one pixel at a time.
        alignas(32) int at[8][8];
        #pragma GCC unroll 8
        for (int k = 0; k < 8; ++k)
        {
            const int cell = k < 4 ? k : k + 1;
            const __m256i n = intsAt(rows.lum.data() + static_cast<size_t>(cell / 3) * w + x - 1 + cell % 3);
            _mm256_store_si256(reinterpret_cast<__m256i*>(at[k]),
                               _mm256_and_si256(_mm256_abs_epi32(_mm256_sub_epi32(Lc, n)), mask));
        }
        alignas(32) float sum[8];
        #pragma GCC unroll 8
        for (int lane = 0; lane < 8; ++lane)
        {
            float s = 0.0f;
            #pragma GCC unroll 8
            for (int k = 0; k < 8; ++k)
                s += MP_temp_table[at[k][lane]];
            sum[lane] = s;
        }
        const __m256 weights = _mm256_load_ps(sum);
        const __m256 a = _mm256_mul_ps(weights, _mm256_set1_ps(0.11111111f));
        const __m256 meanFactor = _mm256_mul_ps(_mm256_sub_ps(one, a), _mm256_set1_ps(1.6954469e-6f));
        const __m256i held = _mm256_min_epi32(_mm256_max_epi32(Lc, _mm256_setzero_si256()), mask);
        const __m256 t = tableAt(MP_temp2_table, held);
        __m256i q[3];
        for (int ch = 0; ch < 3; ++ch)
        {
            const int* column = rows.sums.data() + static_cast<size_t>(ch) * w + x;
            const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(intsAt(column - 1), intsAt(column)), intsAt(column + 1));
            const __m256 f = _mm256_add_ps(_mm256_mul_ps(s[ch], a), _mm256_mul_ps(_mm256_cvtepi32_ps(sum), meanFactor));
            const __m256 e = _mm256_add_ps(_mm256_mul_ps(s[ch], _mm256_sub_ps(one, t)), _mm256_mul_ps(f, t));
            // MP_NBStore: 0 unless above 0, 65535 above 1, else trunc(e x 65535).
            const __m256 scaled = _mm256_blendv_ps(_mm256_mul_ps(e, top), top, _mm256_cmp_ps(e, one, _CMP_GT_OQ));
            q[ch] = _mm256_cvttps_epi32(
                _mm256_blendv_ps(_mm256_setzero_ps(), scaled, _mm256_cmp_ps(e, _mm256_setzero_ps(), _CMP_GT_OQ)));
        }
        MP_RGB48Store8(d + 3 * x, q);
    }
    return x;
}

// The pixels x .. x + 3 of row y, none on a side column (so their window
// columns are x - 1 .. x + 1 in either mode), from the row's samples c into
// the row's samples d: the steps of averagePixels in vectors, each lane's in
// the one-pixel order; the two table reads stay one per lane.
void averageLanes(const AverageBlock& v, const MP_Params* params, int x, int y, const unsigned short* c,
                  unsigned short* d)
{
    using namespace nblanes;
    const WindowRows& rows = averageRows(v, y);
    const int w = v.nb.walk.width;
    Lanes in[3];
    for (int i = 0; i < 3; ++i)
        in[i] = toFloat(samplesAt(c + 3 * x + kLanes * i)) * MP_INV65535;
    Lanes s[3];
    deinterleave(in, s);
    const LaneInts Lc =
        __builtin_convertvector((params->lumr * s[0] + params->lumg * s[1] + params->lumb * s[2]) * 65535.0f, LaneInts);
    Lanes weights{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (i != 1 || j != 1)
            {
                const LaneInts n = lanesAt<int, LaneInts>(rows.lum.data() + static_cast<size_t>(i) * w + x - 1 + j);
                const LaneInts diff = Lc - n;
                const LaneInts at = (diff < 0 ? -diff : diff) & 0xFFFF;
                weights += Lanes{MP_temp_table[at[0]], MP_temp_table[at[1]], MP_temp_table[at[2]], MP_temp_table[at[3]]};
            }
    const Lanes a = weights * 0.11111111f;
    const Lanes meanFactor = (1.0f - a) * 1.6954469e-6f;
    const LaneInts held = Lc < 0 ? 0 : (Lc > 65535 ? 65535 : Lc);
    const Lanes t = {MP_temp2_table[held[0]], MP_temp2_table[held[1]], MP_temp2_table[held[2]], MP_temp2_table[held[3]]};
    Lanes q[3];
    for (int ch = 0; ch < 3; ++ch)
    {
        const int* column = rows.sums.data() + static_cast<size_t>(ch) * w + x;
        const LaneInts sum =
            lanesAt<int, LaneInts>(column - 1) + lanesAt<int, LaneInts>(column) + lanesAt<int, LaneInts>(column + 1);
        const Lanes f = s[ch] * a + toFloat(sum) * meanFactor;
        const Lanes e = s[ch] * (1.0f - t) + f * t;
        // MP_NBStore: 0 unless above 0, 65535 above 1, else trunc(e x 65535).
        q[ch] = e > 0.0f ? (e > 1.0f ? 65535.0f : e * 65535.0f) : 0.0f;
    }
    Lanes o[3];
    interleave(q[0], q[1], q[2], o);
    unsigned short* out = d + 3 * x;
    storeSamples(out, __builtin_convertvector(o[0], LaneInts), __builtin_convertvector(o[1], LaneInts));
    storeSamples(out + 2 * kLanes, __builtin_convertvector(o[2], LaneInts));
}

// ------------------------------------------------------------ sub-pass average

// v / J, truncated towards zero, for the sample counts 3, 6 and 9: divisions
// by constants, which the compiler turns into multiplications.
int64_t divideByCount(int64_t v, int J)
{
    switch (J)
    {
    case 9: return v / 9;
    case 6: return v / 6;
    default: return v / 3;
    }
}

// New 16-bit value (unclamped) of the channels of pixel (x, y).
void subAveragePixel(const AverageBlock& v, int x, int y, const unsigned short* c, float* value)
{
    const MP_NBWalk& w = v.nb.walk;
    int rows[3];
    int cols[3];
    int nr = 0;
    int nc = 0;
    // Outside panorama mode the columns beyond the side edges are left out
    // and the rows repeat at the top and bottom; in panorama mode the rows
    // beyond the picture are left out and the columns wrap.
    if (w.panorama)
    {
        for (int dy = -1; dy <= 1; ++dy)
            if (y + dy >= 0 && y + dy < w.height)
                rows[nr++] = y + dy;
        cols[0] = x > 0 ? x - 1 : w.width - 1;
        cols[1] = x;
        cols[2] = x < w.width - 1 ? x + 1 : 0;
        nc = 3;
    }
    else
    {
        rows[0] = y > 0 ? y - 1 : 0;
        rows[1] = y;
        rows[2] = y < w.height - 1 ? y + 1 : w.height - 1;
        nr = 3;
        for (int dx = -1; dx <= 1; ++dx)
            if (x + dx >= 0 && x + dx < w.width)
                cols[nc++] = x + dx;
    }
    const int J = nr * nc;
    int64_t S[3] = {0, 0, 0};
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j)
        {
            const unsigned short* n = v.nb.frame.source + pixelOf(w.width, cols[j], rows[i]) * 3;
            S[0] += n[0];
            S[1] += n[1];
            S[2] += n[2];
        }
    const int64_t E = luminance16383(v, c);
    // Nine bright values with weights near 16384 pass 2^31 - 1.
    const int64_t Ml = divideByCount(v.wr * S[0] + v.wg * S[1] + v.wb * S[2], J) >> 14;
    const int64_t BL = (Ml * v.fixedMix + E * (16384 - v.fixedMix)) >> 14;
    // The blended luminance divided by J, not the blended luminance itself.
    const int64_t D = E - divideByCount(BL, J);
    const float invJ = 1.0f / static_cast<float>(J);
    const float L = static_cast<float>(D < 0 ? -D : D) * invJ * MP_INV65535;
    const float A = v.amount;
    const float B = v.mix;
    const float k = invJ * B * (1.0f - L) * A;
    const float n = ((1.0f - B) * (1.0f - L) + L) * A + (1.0f - A);
    for (int ch = 0; ch < 3; ++ch)
        value[ch] = static_cast<float>(S[ch]) * k + static_cast<float>(c[ch]) * n;
}

// Whole rows of the sub-pass average: per source row its channels and the
// high (>> 14) and low 14 bits of each pixel's weighted channel sum Q; per
// picture row the sums of these over its window rows, column by column. The
// weighted sum of a window is the sum of its pixels' Q, so its value >> 14
// is the sum of the high parts plus the sum of the low parts >> 14: every
// integer stays inside 32 bits and the window sums need only additions,
// whose order does not matter. The float steps follow the one-pixel code
// operation by operation, four pixels in one vector.
//
// Holds while Q and the blend of step BL stay inside 32 bits: weights not
// below 0 summing to at most 16384 (so that luminances stay below 65536) and
// a fixed mix not below -16384. Other records take the one-pixel code.
bool subRowsFit(const AverageBlock& v)
{
    return v.wr >= 0 && v.wg >= 0 && v.wb >= 0 && int64_t{v.wr} + v.wg + v.wb <= 16384 && v.fixedMix >= -16384;
}

// Planes of a split source row, and of the window sums of a picture row.
enum SubPlane
{
    kRed,
    kGreen,
    kBlue,
    kHigh,
    kLow,
    kSubPlanes
};

// Pixels x0 .. x1 - 1 of source row p into the planes of a split row.
void splitSubPixels(const AverageBlock& v, const unsigned short* p, int* planes, int w, int x0, int x1)
{
    for (int x = x0; x < x1; ++x)
    {
        const int r = p[3 * x];
        const int g = p[3 * x + 1];
        const int b = p[3 * x + 2];
        const int q = r * v.wr + g * v.wg + b * v.wb;
        planes[kRed * w + x] = r;
        planes[kGreen * w + x] = g;
        planes[kBlue * w + x] = b;
        planes[kHigh * w + x] = q >> 14;
        planes[kLow * w + x] = q & 16383;
    }
}

void splitSubRow(const AverageBlock& v, int y, int* planes)
{
    const int w = v.nb.walk.width;
    const unsigned short* p = v.nb.frame.source + pixelOf(w, 0, y) * 3;
    int* r = planes + kRed * w;
    int* g = planes + kGreen * w;
    int* b = planes + kBlue * w;
    int* hi = planes + kHigh * w;
    int* lo = planes + kLow * w;
    for (int x = 0; x < w; ++x)
    {
        r[x] = p[3 * x];
        g[x] = p[3 * x + 1];
        b[x] = p[3 * x + 2];
    }
    for (int x = 0; x < w; ++x)
    {
        const int q = r[x] * v.wr + g[x] * v.wg + b[x] * v.wb;
        hi[x] = q >> 14;
        lo[x] = q & 16383;
    }
}

MP_AVX2 void splitSubRowAvx2(const AverageBlock& v, int y, int* planes)
{
    const int w = v.nb.walk.width;
    const unsigned short* p = v.nb.frame.source + pixelOf(w, 0, y) * 3;
    const __m256i wr = _mm256_set1_epi32(v.wr);
    const __m256i wg = _mm256_set1_epi32(v.wg);
    const __m256i wb = _mm256_set1_epi32(v.wb);
    const __m256i low = _mm256_set1_epi32(16383);
    int x = 0;
    for (; x + 8 <= w; x += 8)
    {
        __m256i c[3];
        MP_RGB48Load8(p + 3 * x, c);
        const __m256i q = MP_RGB48WeightedSum8(c, wr, wg, wb);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(planes + kRed * w + x), c[0]);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(planes + kGreen * w + x), c[1]);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(planes + kBlue * w + x), c[2]);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(planes + kHigh * w + x), _mm256_srai_epi32(q, 14));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(planes + kLow * w + x), _mm256_and_si256(q, low));
    }
    splitSubPixels(v, p, planes, w, x, w);
}

// step(lanes, x) for the columns x0 .. x1 - 1: eight at a time where I
// has eight lanes, then four, then one by one (lanes: an int).
template <class I, class Step>
void eachLanes(int x0, int x1, Step& step)
{
    using namespace nblanes;
    int x = x0;
    if constexpr (Wide<I>)
        for (; x + 2 * kLanes <= x1; x += 2 * kLanes)
            step(I{}, x);
    for (; x + kLanes <= x1; x += kLanes)
        step(LaneInts{}, x);
    for (; x < x1; ++x)
        step(int{}, x);
}

// The window sums of a picture row: plane by plane the sum of its `count`
// split rows, column x at x + 1 of `sums` (planes of width + 2 entries).
template <class I>
void sumWindowRows(const int* const* split, int count, int w, int* sums)
{
    using namespace nblanes;
    for (int p = 0; p < kSubPlanes; ++p)
    {
        int* s = sums + p * (w + 2) + 1;
        const size_t at = static_cast<size_t>(p) * w;
        auto add = [&](auto lanes, int x) {
            using L = decltype(lanes);
            L sum = lanesAt<int, L>(split[0] + at + x);
            for (int i = 1; i < count; ++i)
                sum += lanesAt<int, L>(split[i] + at + x);
            storeLanes(s + x, sum);
        };
        eachLanes<I>(0, w, add);
    }
}

MP_AVERAGE_AVX2 void sumWindowRowsAvx2(const int* const* split, int count, int w, int* sums)
{
    sumWindowRows<nblanes::LaneInts8>(split, count, w, sums);
}

// The pixel formula for windows of J samples. values() gives the new 16-bit
// values (unclamped) r, g, b of pixels with window sums S0, S1, S2, window
// luminance sum >> 14 `high`, centre luminance E and centre channels c0, c1,
// c2: of one pixel (int, float) or of four (lanes).
template <int J>
struct SubAverageTerms
{
    static constexpr float invJ = 1.0f / static_cast<float>(J);

    // The controls' terms that do not change from pixel to pixel, each
    // computed as the one-pixel code computes it.
    int P;
    float A;
    float kFactor; // 1 / J x B
    float keep;    // 1 - B
    float rest;    // 1 - A

    explicit SubAverageTerms(const AverageBlock& v)
        : P(v.fixedMix), A(v.amount), kFactor(invJ * v.mix), keep(1.0f - v.mix), rest(1.0f - v.amount)
    {
    }

    template <class I, class F>
    void values(I S0, I S1, I S2, I high, I E, F c0, F c1, F c2, F& r, F& g, F& b) const
    {
        using nblanes::toFloat;
        const I Ml = nblanes::divideNonNegative<J>(high);
        // Ml x P + E x (16384 - P), one product fewer; the sum and its terms
        // stay inside 32 bits (subRowsFit).
        const I BL = ((Ml - E) * P + (E << 14)) >> 14;
        const I D = E - BL / J;
        const F L = toFloat(D < 0 ? -D : D) * invJ * MP_INV65535;
        const F k = kFactor * (1.0f - L) * A;
        const F n = (keep * (1.0f - L) + L) * A + rest;
        r = toFloat(S0) * k + c0 * n;
        g = toFloat(S1) * k + c1 * n;
        b = toFloat(S2) * k + c2 * n;
    }
};

// Pixels x0 .. x1 - 1 of a row with J samples each: `sums` holds the window
// sums of column x at x + 1 of each plane of `stride` entries (its columns
// -1 and width are 0 or, in panorama mode, wrapped), `centre` the split
// row itself; the values go to `out`, three a pixel. Widest: the widest lanes.
template <int J, class Widest>
void subAverageSpan(const AverageBlock& v, const int* sums, int stride, const int* centre, int x0, int x1,
                    float* out)
{
    using namespace nblanes;
    const int w = v.nb.walk.width;
    const int* sr = sums + kRed * stride;
    const int* sg = sums + kGreen * stride;
    const int* sb = sums + kBlue * stride;
    const int* sh = sums + kHigh * stride;
    const int* sl = sums + kLow * stride;
    const int* cr = centre + kRed * w;
    const int* cg = centre + kGreen * w;
    const int* cb = centre + kBlue * w;
    const int* ch = centre + kHigh * w;
    const SubAverageTerms<J> terms(v);
    auto run = [&](auto lanes, int x) {
        using I = decltype(lanes);
        auto window = [x](const int* s) {
            return lanesAt<int, I>(s + x) + lanesAt<int, I>(s + x + 1) + lanesAt<int, I>(s + x + 2);
        };
        auto at = [x](const int* s) { return lanesAt<int, I>(s + x); };
        using F = decltype(toFloat(at(cr)));
        F r, g, b;
        terms.values(window(sr), window(sg), window(sb), window(sh) + (window(sl) >> 14), at(ch), toFloat(at(cr)),
                     toFloat(at(cg)), toFloat(at(cb)), r, g, b);
        float* d = out + 3 * static_cast<size_t>(x);
        if constexpr (std::is_same_v<F, float>)
        {
            d[0] = r;
            d[1] = g;
            d[2] = b;
        }
        else
            storeInterleaved(d, r, g, b);
    };
    eachLanes<Widest>(x0, x1, run);
}

template <int J>
MP_AVERAGE_AVX2 void subAverageSpanAvx2(const AverageBlock& v, const int* sums, int stride, const int* centre, int x0,
                                        int x1, float* out)
{
    subAverageSpan<J, nblanes::LaneInts8>(v, sums, stride, centre, x0, x1, out);
}

// The values of a row, held to the 16-bit range, as samples.
template <class I>
void storeHeld(const float* value, unsigned short* d, size_t n)
{
    using namespace nblanes;
    size_t i = 0;
    if constexpr (Wide<I>)
        for (; i + 2 * kLanes <= n; i += 2 * kLanes)
            storeSamples(d + i, clampSample(lanesAt<float, Lanes8>(value + i)));
    for (; i + 2 * kLanes <= n; i += 2 * kLanes)
        storeSamples(d + i, clampSample(lanesAt<float, Lanes>(value + i)),
                     clampSample(lanesAt<float, Lanes>(value + i + kLanes)));
    for (; i < n; ++i)
        d[i] = MP_NBClamp16(value[i]);
}

MP_AVERAGE_AVX2 void storeHeldAvx2(const float* value, unsigned short* d, size_t n)
{
    storeHeld<nblanes::LaneInts8>(value, d, n);
}

// The rows of one task: a ring of three split source rows (row r in slot
// r % 3) and the values of the last picture row asked for, in buffers each
// thread keeps from task to task.
class SubAverageRows
{
  public:
    explicit SubAverageRows(const AverageBlock& v) : m_v(v), m_w(v.nb.walk.width)
    {
        thread_local std::vector<int> split;
        thread_local std::vector<int> sums;
        thread_local std::vector<float> values;
        split.resize(static_cast<size_t>(m_w) * kSubPlanes * 3);
        sums.resize(static_cast<size_t>(m_w + 2) * kSubPlanes);
        values.resize(static_cast<size_t>(m_w) * 3);
        m_split = split.data();
        m_sums = sums.data();
        m_values = values.data();
    }

    // The values of row y, three a pixel.
    const float* values(int y)
    {
        if (y == m_y)
            return m_values;
        m_y = y;
        const MP_NBWalk& walk = m_v.nb.walk;
        int rows[3];
        int count = 0;
        // As in the one-pixel code: outside panorama mode the rows repeat
        // at the top and bottom and the side columns are left out; in
        // panorama mode the rows beyond the picture are left out and the
        // columns wrap.
        if (walk.panorama)
        {
            for (int dy = -1; dy <= 1; ++dy)
                if (y + dy >= 0 && y + dy < walk.height)
                    rows[count++] = y + dy;
        }
        else
        {
            rows[0] = y > 0 ? y - 1 : 0;
            rows[1] = y;
            rows[2] = y < walk.height - 1 ? y + 1 : walk.height - 1;
            count = 3;
        }
        const int* split[3];
        for (int i = 0; i < count; ++i)
            split[i] = splitRow(rows[i]);
        const int stride = m_w + 2;
        if (m_v.wide)
            sumWindowRowsAvx2(split, count, m_w, m_sums);
        else
            sumWindowRows<nblanes::LaneInts>(split, count, m_w, m_sums);
        for (int p = 0; p < kSubPlanes; ++p)
        {
            int* s = m_sums + p * stride + 1;
            s[-1] = walk.panorama ? s[m_w - 1] : 0;
            s[m_w] = walk.panorama ? s[0] : 0;
        }
        const int* centre = splitRow(y);
        if (walk.panorama)
            span(3 * count, centre, 0, m_w);
        else if (m_w == 1)
            span(3, centre, 0, 1);
        else
        {
            span(6, centre, 0, 1);
            span(9, centre, 1, m_w - 1);
            span(6, centre, m_w - 1, m_w);
        }
        return m_values;
    }

  private:
    const int* splitRow(int r)
    {
        const int slot = r % 3;
        int* planes = m_split + static_cast<size_t>(slot) * kSubPlanes * m_w;
        if (m_rowIn[slot] != r)
        {
            if (m_v.wide)
                splitSubRowAvx2(m_v, r, planes);
            else
                splitSubRow(m_v, r, planes);
            m_rowIn[slot] = r;
        }
        return planes;
    }

    void span(int J, const int* centre, int x0, int x1)
    {
        const int stride = m_w + 2;
        auto run = [&](auto count) {
            constexpr int n = decltype(count)::value;
            if (m_v.wide)
                subAverageSpanAvx2<n>(m_v, m_sums, stride, centre, x0, x1, m_values);
            else
                subAverageSpan<n, nblanes::LaneInts>(m_v, m_sums, stride, centre, x0, x1, m_values);
        };
        if (J == 9)
            run(std::integral_constant<int, 9>{});
        else if (J == 6)
            run(std::integral_constant<int, 6>{});
        else
            run(std::integral_constant<int, 3>{});
    }

    const AverageBlock& m_v;
    int m_w;
    int* m_split;
    int* m_sums;
    float* m_values;
    int m_rowIn[3] = {-1, -1, -1};
    int m_y = -1;
};

} // namespace

void MP_NBAllowVectorLoops(bool allowed)
{
    s_vectorAllowed.Allow(allowed);
}

bool MP_NBVectorLoopsInUse()
{
    return vectorLoops();
}

extern "C" {

void MP_TaskPre1_calcPixelDeNoiseAverage(TaskFuncParams t)
{
    const float exponent = blockOf(t).exponent;
    for (int i = t.y_start; i < t.y_end; ++i)
        MP_temp_table[i] = std::pow(static_cast<float>(i) * MP_INV65535, exponent);
}

void MP_TaskPre2_calcPixelDeNoiseAverage(TaskFuncParams t)
{
    const float* c = t.params->p[1];
    MP_cubicSplineTable(t.y_start, t.y_end, MP_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
}

void MP_Task_calcPixelDeNoiseAverage(TaskFuncParams t)
{
    const AverageBlock& v = blockOf(t);
    MP_FrameFullRows(v.nb.frame, t.params, t.y_start, t.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         averagePixels<1>(v, t.params, x, y, s, e);
                     });
}

void MP_Task_calcPixelDeNoiseAverageReduced(TaskFuncParams t)
{
    const AverageBlock& v = blockOf(t);
    const MP_FrameBlock& f = v.nb.frame;
    for (int y = t.y_start; y < t.y_end; ++y)
    {
        const unsigned short* c = f.source + pixelOf(f.width, 0, y) * 3;
        unsigned short* d = f.destination + pixelOf(f.width, 0, y) * 3;
        auto run = [&](auto group, int x) {
            constexpr int n = decltype(group)::value;
            float s[3 * n];
            float e[3 * n];
            for (int k = 0; k < n; ++k)
                for (int ch = 0; ch < 3; ++ch)
                    s[3 * k + ch] = c[3 * (x + k) + ch] * MP_INV65535;
            averagePixels<n>(v, t.params, x, y, s, e);
            for (int k = 0; k < n; ++k)
                for (int ch = 0; ch < 3; ++ch)
                    d[3 * (x + k) + ch] = MP_NBStore(e[3 * k + ch]);
        };
        int x = 0;
        if (f.width > 2)
        {
            run(std::integral_constant<int, 1>{}, 0);
            x = v.wide ? averageEightsAvx2(v, t.params, averageRows(v, y), 1, f.width - 1, c, d) : 1;
            for (; x + nblanes::kLanes <= f.width - 1; x += nblanes::kLanes)
                averageLanes(v, t.params, x, y, c, d);
        }
        for (; x < f.width; ++x)
            run(std::integral_constant<int, 1>{}, x);
    }
}

int MP_calcPixelDeNoiseAverage(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned, unsigned, MP_Params* params)
{
    AverageBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 3, result))
        return result;
    const int w = v.nb.frame.width;
    const int h = v.nb.frame.height;
    auto* out = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(w, h, 6)));
    if (!out)
        return MP_OUTOFMEMORY;
    if (const int r = MP_calcPrepareGeometry(w, h, 3, params); r != MP_SUCCESS)
        return r;
    v.exponent = params->p[0][0] + 0.005f;
    v.run = ++s_runs;
    v.wr = weight16383(params->lumr);
    v.wg = weight16383(params->lumg);
    v.wb = weight16383(params->lumb);
    v.lum32 = int64_t{std::abs(v.wr)} + std::abs(v.wg) + std::abs(v.wb) <= 32767;
    v.wide = vectorLoops();
    const TaskFuncParams record = MP_NBRecord(&v, params);
    int r = MP_FrameTablePass(MP_TaskPre1_calcPixelDeNoiseAverage, record);
    if (r == MP_SUCCESS)
        r = MP_FrameTablePass(MP_TaskPre2_calcPixelDeNoiseAverage, record);
    if (r != MP_SUCCESS)
        return r;
    const bool full = MP_FrameSetLayer(v.nb.frame, params, 2);
    v.nb.frame.destination = out;
    // Runs of 32 rows taken as the tasks come free: a band waits for no slow
    // slice, and a run's two extra window rows cost little.
    r = MP_FrameRunSharedRows(full ? MP_Task_calcPixelDeNoiseAverage : MP_Task_calcPixelDeNoiseAverageReduced, record,
                              h, MP_FrameBandCount(h), 4, MP_FramePass::Cancellable, 32);
    return MP_NBCommit(r, v.nb.frame, dest, out);
}

void MP_Task_calcPixelSubDeNoiseAverageReduced(TaskFuncParams t)
{
    const AverageBlock& v = blockOf(t);
    const MP_FrameBlock& f = v.nb.frame;
    // A mix above 1 (the chain's last passes of a long series) overshoots
    // the window mean; the values are held to the 16-bit range instead of
    // wrapping.
    if (!v.rowsFit)
    {
        MP_FrameReducedRows(f, t.y_start, t.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
            float value[3];
            subAveragePixel(v, x, y, c, value);
            for (int ch = 0; ch < 3; ++ch)
                d[ch] = MP_NBClamp16(value[ch]);
        });
        return;
    }
    SubAverageRows rows(v);
    const size_t n = static_cast<size_t>(f.width) * 3;
    for (int y = t.y_start; y < t.y_end; ++y)
    {
        const float* value = rows.values(y);
        unsigned short* d = f.destination + pixelOf(f.width, 0, y) * 3;
        if (v.wide)
            storeHeldAvx2(value, d, n);
        else
            storeHeld<nblanes::LaneInts>(value, d, n);
    }
}

// The full path has no blend mode: only the geometry weight, on the 16-bit
// scale, and a pixel outside the geometry is copied exactly.
void MP_Task_calcPixelSubDeNoiseAverage(TaskFuncParams t)
{
    const AverageBlock& v = blockOf(t);
    // Whole rows even where the geometry keeps some pixels: the row's values
    // come at its first pixel that needs one.
    std::optional<SubAverageRows> rows;
    if (v.rowsFit)
        rows.emplace(v);
    MP_NBGeometryRows16(v.nb.frame, t.params, t.y_start, t.y_end,
                        [&](int x, int y, const unsigned short* c, float* value) {
                            if (!rows)
                            {
                                subAveragePixel(v, x, y, c, value);
                                return;
                            }
                            const float* row = rows->values(y);
                            for (int ch = 0; ch < 3; ++ch)
                                value[ch] = row[3 * static_cast<size_t>(x) + ch];
                        });
}

int MP_calcPixelSubDeNoiseAverage(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                  unsigned, unsigned, MP_Params* params)
{
    AverageBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 2, result))
        return result;
    const int w = v.nb.frame.width;
    const int h = v.nb.frame.height;
    if (const int r = MP_calcPrepareGeometry(w, h, 2, params); r != MP_SUCCESS)
        return r;
    auto* out = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(w, h, 6)));
    if (!out)
        return MP_OUTOFMEMORY;
    v.amount = params->p[0][0];
    v.mix = params->p[1][0];
    // Held to +-2, where the 14-bit products stay meaningful.
    v.fixedMix = MP_FrameTruncControl(params->p[1][0] * 16384.0f, -32768, 32767);
    v.wr = weight16383(params->lumr);
    v.wg = weight16383(params->lumg);
    v.wb = weight16383(params->lumb);
    v.rowsFit = subRowsFit(v);
    v.wide = vectorLoops();
    v.nb.frame.destination = out;
    const TaskFuncParams record = MP_NBRecord(&v, params);
    // Runs of 32 rows taken as the tasks come free, as in the average
    // denoise: on busy cores a band no longer waits for its slowest slice.
    const int r = MP_FrameRunSharedRows(params->geometry_needed ? MP_Task_calcPixelSubDeNoiseAverage
                                                                : MP_Task_calcPixelSubDeNoiseAverageReduced,
                                        record, h, MP_FrameBandCount(h), 8, MP_FramePass::Cancellable, 32);
    return MP_NBCommit(r, v.nb.frame, dest, out);
}

} // extern "C"
