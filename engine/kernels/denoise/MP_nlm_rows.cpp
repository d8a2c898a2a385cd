#include "MP_nlm_rows.h"

#include "MP_avx2_switch.h"
#include "MP_rgb48_avx2.h"

#include <atomic>

// Every loop comes twice: a plain form, and an AVX2 form picked at run time
// on processors that have it. The AVX2 form only widens the same additions
// and multiplications lane by lane (no fused multiply-add, no reordering), so
// both give the same bits.
#define MP_NLM_INLINE inline __attribute__((always_inline))

namespace plain {

// Squared differences of the tile's rows + 2K patch rows against the same
// rows at the search offset, n + 2K columns each.
template <int K>
MP_NLM_INLINE void squaredDifferences(const float* __restrict pixel, const float* __restrict position, int stride,
                                      float* __restrict d, int rows, int n)
{
    const int m = n + 2 * K;
    for (int j = 0; j < rows + 2 * K; ++j, pixel += stride, position += stride, d += m)
        for (int i = 0; i < m; ++i)
        {
            const float t = position[i] - pixel[i];
            d[i] = t * t;
        }
}

MP_NLM_INLINE void lookUp(const float* __restrict table, const int* __restrict index, float* __restrict weight, int n)
{
    for (int i = 0; i < n; ++i)
        weight[i] = table[index[i]];
}

MP_NLM_INLINE void accumulate(const float* __restrict weight, const float* __restrict r, const float* __restrict g,
                              const float* __restrict b, float* __restrict sum, float* __restrict er,
                              float* __restrict eg, float* __restrict eb, int n)
{
    for (int i = 0; i < n; ++i)
    {
        const float w = weight[i];
        sum[i] += w;
        er[i] += w * r[i];
        eg[i] += w * g[i];
        eb[i] += w * b[i];
    }
}

// The squared differences of the patch rows of tile row `row` (from
// squaredDifferences<K> in t.distance), and the ring-weighted patch distance
// of its pixel i.
template <int K>
struct PatchRows
{
    const float* up2;
    const float* up;
    const float* mid;
    const float* down;
    const float* down2;

    MP_NLM_INLINE PatchRows(const MP_NLMOffsetTile& t, int row, int n)
    {
        const int m = n + 2 * K;
        up2 = t.distance + static_cast<long>(row) * m + K;
        up = K == 2 ? up2 + m : up2;
        mid = up + m;
        down = mid + m;
        down2 = down + m;
    }

    MP_NLM_INLINE float distance(const float* coef, int i) const
    {
        const float r1 = ((up[i] + mid[i - 1]) + mid[i + 1]) + down[i];
        float value = coef[0] * mid[i];
        value += coef[1] * r1;
        if constexpr (K == 2)
        {
            const float r2 = ((up[i - 1] + up[i + 1]) + down[i - 1]) + down[i + 1];
            const float r3 = ((up2[i] + mid[i - 2]) + mid[i + 2]) + down2[i];
            value += coef[2] * r2;
            value += coef[3] * r3;
        }
        return value;
    }
};

// The weights of one offset for every pixel of the tile, row by row, handed
// to `use(row)` in t.index. The distance index goes ring by ring: K = 1 the
// centre, then (0, -1), (-1, 0), (1, 0), (0, 1); K = 2 also (-1, -1),
// (1, -1), (-1, 1), (1, 1), then (0, -2), (-2, 0), (2, 0), (0, 2).
template <int K, class Use>
MP_NLM_INLINE void offsetWeights(const MP_NLMOffsetTile& t, int rows, int n, Use&& use)
{
    squaredDifferences<K>(t.pixel, t.position, t.lumStride, t.distance, rows, n);
    for (int row = 0; row < rows; ++row)
    {
        const PatchRows<K> d(t, row, n);
        int* __restrict index = t.index;
        for (int i = 0; i < n; ++i)
            index[i] = MP_NLMTableIndex(d.distance(t.coef, i));
        use(row);
    }
}

MP_NLM_INLINE void accumulateRow(const MP_NLMOffsetTile& t, const float* weight, int row, int n)
{
    const long c = static_cast<long>(row) * t.rgbStride;
    const long a = static_cast<long>(row) * t.accStride;
    accumulate(weight, t.r + c, t.g + c, t.b + c, t.sum + a, t.er + a, t.eg + a, t.eb + a, n);
}

// The weights of one offset added to the pixels' sums.
template <int K>
MP_NLM_INLINE void accumulateOffset(const MP_NLMOffsetTile& t, int rows, int n)
{
    offsetWeights<K>(t, rows, n, [&](int row) {
        lookUp(t.table, t.index, t.weight, n);
        accumulateRow(t, t.weight, row, n);
    });
}

template <int K>
MP_NLM_INLINE void storeWeights(const MP_NLMOffsetTile& t, int rows, int n, float* out, int outStride)
{
    offsetWeights<K>(t, rows, n,
                     [&](int row) { lookUp(t.table, t.index, out + static_cast<long>(row) * outStride, n); });
}

// Pixel i of a chunk from its values c, its estimate e and its luminance:
// the share the table gives for the luminance, each channel moved that far
// towards the target of Mode, clamped unless denoised, as 16 bits.
template <int Mode, int Chunk>
MP_NLM_INLINE void finishPixel(const float* c, const float* e, float lum, const float* __restrict shareTable,
                               int (&out)[3][Chunk], int i)
{
    const float share = shareTable[MP_NLMTableIndex(65535.0f * lum)];
    for (int ch = 0; ch < 3; ++ch)
    {
        float r = MP_NLMCompleted<Mode>(c[ch], e[ch], share);
        if constexpr (Mode != 0)
            r = r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
        out[ch][i] = static_cast<int>(r * 65535.0f);
    }
}

// Chunks of up to kFinishChunk pixels' 16-bit values are interleaved into
// the destination at once.
constexpr int kFinishChunk = 64;

MP_NLM_INLINE void storeChunk(const int (&out)[3][kFinishChunk], unsigned short* __restrict row, int m)
{
    for (int i = 0; i < m; ++i)
        for (int ch = 0; ch < 3; ++ch)
            row[3 * i + ch] = static_cast<unsigned short>(out[ch][i]);
}

// The per-channel filter's row: per channel its own mean; the luminance
// from the pixel's values.
template <int Mode>
MP_NLM_INLINE void finishChannelRow(const MP_NLMChannelFinish& f, unsigned short* __restrict d, int n)
{
    int out[3][kFinishChunk];
    for (int first = 0; first < n; first += kFinishChunk)
    {
        const int m = n - first < kFinishChunk ? n - first : kFinishChunk;
        for (int i = 0; i < m; ++i)
        {
            const int p = first + i;
            const float c[3] = {f.value[0][p], f.value[1][p], f.value[2][p]};
            const float e[3] = {f.acc[0][p] / f.sum[0][p], f.acc[1][p] / f.sum[1][p], f.acc[2][p] / f.sum[2][p]};
            const float lum = f.lum[0] * c[0] + f.lum[1] * c[1] + f.lum[2] * c[2];
            finishPixel<Mode>(c, e, lum, f.shareTable, out, i);
        }
        storeChunk(out, d + 3L * first, m);
    }
}

// The values of a row are worked out side by side into planar scratch (the
// part that vectorises), then interleaved into the destination. Each value
// takes the per-pixel completion's operations in its order.
template <int Mode>
MP_NLM_INLINE void finishRow(const float* __restrict sum, const float* __restrict er, const float* __restrict eg,
                             const float* __restrict eb, const float* __restrict work,
                             const float* __restrict shareTable, unsigned short* __restrict d, int n)
{
    int out[3][kFinishChunk];
    for (int first = 0; first < n; first += kFinishChunk)
    {
        const int m = n - first < kFinishChunk ? n - first : kFinishChunk;
        const float* __restrict c = work + 4L * first;
        for (int i = 0; i < m; ++i)
        {
            const float s = sum[first + i];
            const float e[3] = {er[first + i] / s, eg[first + i] / s, eb[first + i] / s};
            finishPixel<Mode>(c + 4 * i, e, c[4 * i + 3], shareTable, out, i);
        }
        storeChunk(out, d + 3L * first, m);
    }
}

// One pixel's sums over the window: its weights at p in the weight planes,
// its colour at c in the colour planes, its accumulators at a.
MP_NLM_INLINE void windowPixel(const MP_NLMWindowSums& w, long p, long c, long a)
{
    float sum = 0.0f, er = 0.0f, eg = 0.0f, eb = 0.0f;
    for (int k = 0; k < w.count; ++k)
    {
        const float weight = w.weight[k][p];
        const long q = c + w.colour[k];
        sum += weight;
        er += weight * w.r[q];
        eg += weight * w.g[q];
        eb += weight * w.b[q];
    }
    w.sum[a] = sum;
    w.er[a] = er;
    w.eg[a] = eg;
    w.eb[a] = eb;
}

// pixel(w, p, c, a) for every pixel of the rows.
template <class Pixel>
MP_NLM_INLINE void windowRows(const MP_NLMWindowSums& w, int rows, int n, Pixel pixel)
{
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < n; ++i)
            pixel(w, static_cast<long>(row) * w.weightStride + i, static_cast<long>(row) * w.rgbStride + i,
                  static_cast<long>(row) * w.accStride + i);
}

MP_NLM_INLINE void accumulateWindow(const MP_NLMWindowSums& w, int rows, int n)
{
    windowRows(w, rows, n, windowPixel);
}

MP_NLM_INLINE void channelPixel(const MP_NLMWindowSums& w, long p, long c, long a)
{
    float sum = 0.0f, acc = 0.0f;
    for (int k = 0; k < w.count; ++k)
    {
        const float weight = w.weight[k][p];
        sum += weight;
        acc += weight * w.r[c + w.colour[k]];
    }
    w.sum[a] = sum;
    w.er[a] = acc;
}

MP_NLM_INLINE void channelWindow(const MP_NLMWindowSums& w, int rows, int n)
{
    windowRows(w, rows, n, channelPixel);
}

MP_NLM_INLINE void luminanceRow(const float* __restrict work, int n, float* __restrict lum)
{
    for (int i = 0; i < n; ++i)
        lum[i] = work[4 * i + 3];
}

// R, G and B of n work pixels of Stride floats each.
template <int Stride>
MP_NLM_INLINE void colourRow(const float* __restrict work, int n, float* __restrict r, float* __restrict g,
                             float* __restrict b)
{
    for (int i = 0; i < n; ++i)
    {
        r[i] = work[Stride * i];
        g[i] = work[Stride * i + 1];
        b[i] = work[Stride * i + 2];
    }
}

} // namespace plain

namespace vec {

// The plain forms' steps for eight neighbouring values at a time, each lane
// with the plain form's operations in its order; the loops finish a row's
// last values with the plain steps.

template <int K>
MP_AVX2 inline void squaredDifferences(const float* __restrict pixel, const float* __restrict position, int stride,
                                       float* __restrict d, int rows, int n)
{
    const int m = n + 2 * K;
    for (int j = 0; j < rows + 2 * K; ++j, pixel += stride, position += stride, d += m)
    {
        int i = 0;
        for (; i + 8 <= m; i += 8)
        {
            const __m256 t = _mm256_sub_ps(_mm256_loadu_ps(position + i), _mm256_loadu_ps(pixel + i));
            _mm256_storeu_ps(d + i, _mm256_mul_ps(t, t));
        }
        for (; i < m; ++i)
        {
            const float t = position[i] - pixel[i];
            d[i] = t * t;
        }
    }
}

MP_AVX2 inline __m256 at(const float* p, int i)
{
    return _mm256_loadu_ps(p + i);
}

MP_AVX2 inline __m256 sum4(__m256 a, __m256 b, __m256 c, __m256 d)
{
    return _mm256_add_ps(_mm256_add_ps(_mm256_add_ps(a, b), c), d);
}

// MP_NLMTableIndex for eight values: max and min take the second operand
// unless the first is strictly above (below) it, so a NaN becomes 0 as there.
MP_AVX2 inline __m256i tableIndex(__m256 value)
{
    value = _mm256_max_ps(value, _mm256_setzero_ps());
    value = _mm256_min_ps(value, _mm256_set1_ps(65535.0f));
    return _mm256_cvttps_epi32(value);
}

// The weights of one offset for row `row` of the tile into `weight`, from
// the squared differences that squaredDifferences<K> left in t.distance.
template <int K>
MP_AVX2 inline void weightRow(const MP_NLMOffsetTile& t, int row, int n, float* __restrict weight)
{
    const plain::PatchRows<K> d(t, row, n);
    const __m256 v0 = _mm256_set1_ps(t.coef[0]), v1 = _mm256_set1_ps(t.coef[1]), v2 = _mm256_set1_ps(t.coef[2]),
                 v3 = _mm256_set1_ps(t.coef[3]);
    int i = 0;
    for (; i + 8 <= n; i += 8)
    {
        const __m256 r1 = sum4(at(d.up, i), at(d.mid, i - 1), at(d.mid, i + 1), at(d.down, i));
        __m256 value = _mm256_mul_ps(v0, at(d.mid, i));
        value = _mm256_add_ps(value, _mm256_mul_ps(v1, r1));
        if constexpr (K == 2)
        {
            const __m256 r2 = sum4(at(d.up, i - 1), at(d.up, i + 1), at(d.down, i - 1), at(d.down, i + 1));
            const __m256 r3 = sum4(at(d.up2, i), at(d.mid, i - 2), at(d.mid, i + 2), at(d.down2, i));
            value = _mm256_add_ps(value, _mm256_mul_ps(v2, r2));
            value = _mm256_add_ps(value, _mm256_mul_ps(v3, r3));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(t.index + i), tableIndex(value));
    }
    // The table is read by single loads once the row's indices are known:
    // on some processors a gather instruction takes longer than its eight
    // loads, and reading an index right after its vector store stalls.
    const int looked = i;
    for (; i < n; ++i)
        weight[i] = t.table[MP_NLMTableIndex(d.distance(t.coef, i))];
    plain::lookUp(t.table, t.index, weight, looked);
}

MP_AVX2 inline void accumulate(const float* __restrict weight, const float* __restrict r, const float* __restrict g,
                               const float* __restrict b, float* __restrict sum, float* __restrict er,
                               float* __restrict eg, float* __restrict eb, int n)
{
    int i = 0;
    for (; i + 8 <= n; i += 8)
    {
        const __m256 w = _mm256_loadu_ps(weight + i);
        _mm256_storeu_ps(sum + i, _mm256_add_ps(_mm256_loadu_ps(sum + i), w));
        _mm256_storeu_ps(er + i, _mm256_add_ps(_mm256_loadu_ps(er + i), _mm256_mul_ps(w, _mm256_loadu_ps(r + i))));
        _mm256_storeu_ps(eg + i, _mm256_add_ps(_mm256_loadu_ps(eg + i), _mm256_mul_ps(w, _mm256_loadu_ps(g + i))));
        _mm256_storeu_ps(eb + i, _mm256_add_ps(_mm256_loadu_ps(eb + i), _mm256_mul_ps(w, _mm256_loadu_ps(b + i))));
    }
    plain::accumulate(weight + i, r + i, g + i, b + i, sum + i, er + i, eg + i, eb + i, n - i);
}

MP_AVX2 inline void accumulateRow(const MP_NLMOffsetTile& t, const float* weight, int row, int n)
{
    const long c = static_cast<long>(row) * t.rgbStride;
    const long a = static_cast<long>(row) * t.accStride;
    accumulate(weight, t.r + c, t.g + c, t.b + c, t.sum + a, t.er + a, t.eg + a, t.eb + a, n);
}

// The weights of one offset added to the pixels' sums, a row at a time
// through the tile's weight row.
template <int K>
MP_AVX2 void accumulateOffset(const MP_NLMOffsetTile& t, int rows, int n)
{
    squaredDifferences<K>(t.pixel, t.position, t.lumStride, t.distance, rows, n);
    for (int row = 0; row < rows; ++row)
    {
        weightRow<K>(t, row, n, t.weight);
        accumulateRow(t, t.weight, row, n);
    }
}

// R, G, B and the luminance of eight work pixels (four floats each).
MP_AVX2 inline void workPixels(const float* c, __m256& r, __m256& g, __m256& b, __m256& lum)
{
    // Register j holds pixels j and j + 4, so that the transposes of the two
    // halves give the pixels in order.
    __m256 y[4];
    for (int j = 0; j < 4; ++j)
        y[j] = _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(c + 4 * j)), _mm_loadu_ps(c + 4 * (j + 4)),
                                    1);
    const __m256 t0 = _mm256_unpacklo_ps(y[0], y[1]), t1 = _mm256_unpackhi_ps(y[0], y[1]);
    const __m256 t2 = _mm256_unpacklo_ps(y[2], y[3]), t3 = _mm256_unpackhi_ps(y[2], y[3]);
    r = _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(1, 0, 1, 0));
    g = _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(3, 2, 3, 2));
    b = _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(1, 0, 1, 0));
    lum = _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(3, 2, 3, 2));
}

// MP_NLMCompleted for eight values, then the clamp of the sharpeners: a value
// below 0 becomes 0, above 1 becomes 1, anything else (a NaN too) stays.
template <int Mode>
MP_AVX2 inline __m256 completed(__m256 c, __m256 e, __m256 share)
{
    __m256 target = e;
    if constexpr (Mode != 0)
    {
        const __m256 pushed = _mm256_sub_ps(_mm256_mul_ps(_mm256_set1_ps(2.0f), c), e);
        target = Mode == 1 ? _mm256_add_ps(pushed, _mm256_mul_ps(_mm256_set1_ps(0.2f), _mm256_sub_ps(pushed, c)))
                           : pushed;
    }
    __m256 r = _mm256_add_ps(_mm256_mul_ps(c, _mm256_sub_ps(_mm256_set1_ps(1.0f), share)),
                             _mm256_mul_ps(target, share));
    if constexpr (Mode != 0)
    {
        const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
        r = _mm256_blendv_ps(r, one, _mm256_cmp_ps(r, one, _CMP_GT_OQ));
        r = _mm256_blendv_ps(r, zero, _mm256_cmp_ps(r, zero, _CMP_LT_OQ));
    }
    return r;
}

MP_AVX2 void luminanceRow(const float* __restrict work, int n, float* __restrict lum)
{
    int i = 0;
    for (; i + 8 <= n; i += 8)
    {
        __m256 r, g, b, l;
        workPixels(work + 4L * i, r, g, b, l);
        _mm256_storeu_ps(lum + i, l);
    }
    plain::luminanceRow(work + 4L * i, n - i, lum + i);
}

MP_AVX2 void colourRow(const float* __restrict work, int n, float* __restrict r, float* __restrict g,
                       float* __restrict b)
{
    int i = 0;
    for (; i + 8 <= n; i += 8)
    {
        __m256 vr, vg, vb, l;
        workPixels(work + 4L * i, vr, vg, vb, l);
        _mm256_storeu_ps(r + i, vr);
        _mm256_storeu_ps(g + i, vg);
        _mm256_storeu_ps(b + i, vb);
    }
    plain::colourRow<4>(work + 4L * i, n - i, r + i, g + i, b + i);
}

// Eight pixels from their values c, estimates e and luminance: the vector
// form of plain::finishPixel, stored as RGB48.
template <int Mode>
MP_AVX2 inline void finishEight(const __m256* c, const __m256* e, __m256 lum, const float* __restrict shareTable,
                                unsigned short* __restrict d)
{
    const __m256 scale = _mm256_set1_ps(65535.0f);
    const __m256 share = _mm256_i32gather_ps(shareTable, tableIndex(_mm256_mul_ps(scale, lum)), 4);
    __m256i out[3];
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = _mm256_cvttps_epi32(_mm256_mul_ps(completed<Mode>(c[ch], e[ch], share), scale));
    MP_RGB48Store8(d, out);
}

template <int Mode>
MP_AVX2 inline void finishRow(const float* __restrict sum, const float* __restrict er, const float* __restrict eg,
                              const float* __restrict eb, const float* __restrict work,
                              const float* __restrict shareTable, unsigned short* __restrict d, int n)
{
    int i = 0;
    for (; i + 8 <= n; i += 8)
    {
        __m256 c[3], lum;
        workPixels(work + 4L * i, c[0], c[1], c[2], lum);
        const __m256 s = _mm256_loadu_ps(sum + i);
        const __m256 e[3] = {_mm256_div_ps(_mm256_loadu_ps(er + i), s), _mm256_div_ps(_mm256_loadu_ps(eg + i), s),
                             _mm256_div_ps(_mm256_loadu_ps(eb + i), s)};
        finishEight<Mode>(c, e, lum, shareTable, d + 3L * i);
    }
    if (i < n)
        plain::finishRow<Mode>(sum + i, er + i, eg + i, eb + i, work + 4L * i, shareTable, d + 3L * i, n - i);
}

template <int Mode>
MP_AVX2 inline void finishChannelRow(const MP_NLMChannelFinish& f, unsigned short* __restrict d, int n)
{
    const __m256 lr = _mm256_set1_ps(f.lum[0]), lg = _mm256_set1_ps(f.lum[1]), lb = _mm256_set1_ps(f.lum[2]);
    int i = 0;
    for (; i + 8 <= n; i += 8)
    {
        __m256 c[3], e[3];
        for (int ch = 0; ch < 3; ++ch)
        {
            c[ch] = _mm256_loadu_ps(f.value[ch] + i);
            e[ch] = _mm256_div_ps(_mm256_loadu_ps(f.acc[ch] + i), _mm256_loadu_ps(f.sum[ch] + i));
        }
        const __m256 lum =
            _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(lr, c[0]), _mm256_mul_ps(lg, c[1])), _mm256_mul_ps(lb, c[2]));
        finishEight<Mode>(c, e, lum, f.shareTable, d + 3L * i);
    }
    if (i < n)
    {
        const MP_NLMChannelFinish rest{{f.sum[0] + i, f.sum[1] + i, f.sum[2] + i},
                                       {f.acc[0] + i, f.acc[1] + i, f.acc[2] + i},
                                       {f.value[0] + i, f.value[1] + i, f.value[2] + i},
                                       {f.lum[0], f.lum[1], f.lum[2]},
                                       f.shareTable,
                                       Mode};
        plain::finishChannelRow<Mode>(rest, d + 3L * i, n - i);
    }
}

MP_AVX2 void finishChannelRowOf(const MP_NLMChannelFinish& f, int mode, unsigned short* d, int n)
{
    if (mode == 1)
        finishChannelRow<1>(f, d, n);
    else if (mode == 2)
        finishChannelRow<2>(f, d, n);
    else
        finishChannelRow<0>(f, d, n);
}

MP_AVX2 void finishRowOf(const float* sum, const float* er, const float* eg, const float* eb, const float* work,
                         const float* shareTable, int mode, unsigned short* d, int n)
{
    if (mode == 1)
        finishRow<1>(sum, er, eg, eb, work, shareTable, d, n);
    else if (mode == 2)
        finishRow<2>(sum, er, eg, eb, work, shareTable, d, n);
    else
        finishRow<0>(sum, er, eg, eb, work, shareTable, d, n);
}

template <int K>
MP_AVX2 void weightsOf(const MP_NLMOffsetTile& tile, int rows, int n, float* out, int outStride)
{
    squaredDifferences<K>(tile.pixel, tile.position, tile.lumStride, tile.distance, rows, n);
    for (int row = 0; row < rows; ++row)
        weightRow<K>(tile, row, n, out + static_cast<long>(row) * outStride);
}

// Sums of eight pixels, kept in registers over the whole window: of the
// weights and the weighted R, G and B, or (one channel) of the channel's
// weights and its weighted values. add() takes in position k, store() writes
// them out, pixel() is the plain form for one pixel.
struct Sums8
{
    __m256 sum, er, eg, eb;

    static void pixel(const MP_NLMWindowSums& w, long p, long c, long a) { plain::windowPixel(w, p, c, a); }
};

struct ChannelSums8
{
    __m256 sum, acc;

    static void pixel(const MP_NLMWindowSums& w, long p, long c, long a) { plain::channelPixel(w, p, c, a); }
};

MP_AVX2 inline void add(Sums8& a, const MP_NLMWindowSums& w, int k, long p, long c)
{
    const __m256 weight = _mm256_loadu_ps(w.weight[k] + p);
    const long q = c + w.colour[k];
    a.sum = _mm256_add_ps(a.sum, weight);
    a.er = _mm256_add_ps(a.er, _mm256_mul_ps(weight, _mm256_loadu_ps(w.r + q)));
    a.eg = _mm256_add_ps(a.eg, _mm256_mul_ps(weight, _mm256_loadu_ps(w.g + q)));
    a.eb = _mm256_add_ps(a.eb, _mm256_mul_ps(weight, _mm256_loadu_ps(w.b + q)));
}

MP_AVX2 inline void store(const Sums8& a, const MP_NLMWindowSums& w, long at)
{
    _mm256_storeu_ps(w.sum + at, a.sum);
    _mm256_storeu_ps(w.er + at, a.er);
    _mm256_storeu_ps(w.eg + at, a.eg);
    _mm256_storeu_ps(w.eb + at, a.eb);
}

MP_AVX2 inline void add(ChannelSums8& a, const MP_NLMWindowSums& w, int k, long p, long c)
{
    const __m256 weight = _mm256_loadu_ps(w.weight[k] + p);
    a.sum = _mm256_add_ps(a.sum, weight);
    a.acc = _mm256_add_ps(a.acc, _mm256_mul_ps(weight, _mm256_loadu_ps(w.r + c + w.colour[k])));
}

MP_AVX2 inline void store(const ChannelSums8& a, const MP_NLMWindowSums& w, long at)
{
    _mm256_storeu_ps(w.sum + at, a.sum);
    _mm256_storeu_ps(w.er + at, a.acc);
}

// Each row's pixels Chains x 8 at a time, each eight with its own chain of
// sums (enough chains to hide the additions' latency), then eight at a time,
// then one by one. The sums start at +0.
template <class Sums, int Chains>
MP_AVX2 inline void windowRows(const MP_NLMWindowSums& w, int rows, int n)
{
    for (int row = 0; row < rows; ++row)
    {
        const long c0 = static_cast<long>(row) * w.rgbStride;
        const long p0 = static_cast<long>(row) * w.weightStride;
        const long a0 = static_cast<long>(row) * w.accStride;
        int i = 0;
        for (; i + 8 * Chains <= n; i += 8 * Chains)
        {
            // Unrolled, so that the chains stay in registers.
            Sums a[Chains] = {};
            for (int k = 0; k < w.count; ++k)
#pragma GCC unroll 8
                for (int j = 0; j < Chains; ++j)
                    add(a[j], w, k, p0 + i + 8 * j, c0 + i + 8 * j);
#pragma GCC unroll 8
            for (int j = 0; j < Chains; ++j)
                store(a[j], w, a0 + i + 8 * j);
        }
        for (; i + 8 <= n; i += 8)
        {
            Sums a = {};
            for (int k = 0; k < w.count; ++k)
                add(a, w, k, p0 + i, c0 + i);
            store(a, w, a0 + i);
        }
        for (; i < n; ++i)
            Sums::pixel(w, p0 + i, c0 + i, a0 + i);
    }
}

MP_AVX2 void accumulateWindow(const MP_NLMWindowSums& w, int rows, int n)
{
    windowRows<Sums8, 2>(w, rows, n);
}

MP_AVX2 void channelWindow(const MP_NLMWindowSums& w, int rows, int n)
{
    windowRows<ChannelSums8, 4>(w, rows, n);
}

} // namespace vec

namespace {

MP_Avx2Switch vectorAllowed;

bool vector()
{
    return vectorAllowed.InUse();
}

} // namespace

void MP_NLMAllowVectorLoops(bool allowed)
{
    vectorAllowed.Allow(allowed);
}

bool MP_NLMVectorLoopsInUse()
{
    return vector();
}

void MP_NLMAccumulateWindow(const MP_NLMWindowSums& w, int rows, int n)
{
    if (vector())
        vec::accumulateWindow(w, rows, n);
    else
        plain::accumulateWindow(w, rows, n);
}

void MP_NLMChannelWindow(const MP_NLMWindowSums& w, int rows, int n)
{
    if (vector())
        vec::channelWindow(w, rows, n);
    else
        plain::channelWindow(w, rows, n);
}

void MP_NLMAddChannelWeights(const float* __restrict weight, const float* __restrict value, float* __restrict sum,
                             float* __restrict acc, int n)
{
    for (int i = 0; i < n; ++i)
    {
        sum[i] += weight[i];
        acc[i] += weight[i] * value[i];
    }
}

void MP_NLMChannelRows(const float* work, int n, float* r, float* g, float* b)
{
    plain::colourRow<3>(work, n, r, g, b);
}

void MP_NLMLuminanceRow(const float* work, int n, float* lum)
{
    if (vector())
        vec::luminanceRow(work, n, lum);
    else
        plain::luminanceRow(work, n, lum);
}

void MP_NLMColourRow(const float* work, int n, float* r, float* g, float* b)
{
    if (vector())
        vec::colourRow(work, n, r, g, b);
    else
        plain::colourRow<4>(work, n, r, g, b);
}

void MP_NLMFinishRow(const float* sum, const float* er, const float* eg, const float* eb, const float* work,
                     const float* shareTable, int mode, unsigned short* d, int n)
{
    if (vector())
        vec::finishRowOf(sum, er, eg, eb, work, shareTable, mode, d, n);
    else if (mode == 1)
        plain::finishRow<1>(sum, er, eg, eb, work, shareTable, d, n);
    else if (mode == 2)
        plain::finishRow<2>(sum, er, eg, eb, work, shareTable, d, n);
    else
        plain::finishRow<0>(sum, er, eg, eb, work, shareTable, d, n);
}

void MP_NLMFinishChannelRow(const MP_NLMChannelFinish& f, unsigned short* d, int n)
{
    if (vector())
        vec::finishChannelRowOf(f, f.mode, d, n);
    else if (f.mode == 1)
        plain::finishChannelRow<1>(f, d, n);
    else if (f.mode == 2)
        plain::finishChannelRow<2>(f, d, n);
    else
        plain::finishChannelRow<0>(f, d, n);
}

void MP_NLMAccumulateOffsetK1(const MP_NLMOffsetTile& tile, int rows, int n)
{
    if (vector())
        vec::accumulateOffset<1>(tile, rows, n);
    else
        plain::accumulateOffset<1>(tile, rows, n);
}

void MP_NLMAccumulateOffsetK2(const MP_NLMOffsetTile& tile, int rows, int n)
{
    if (vector())
        vec::accumulateOffset<2>(tile, rows, n);
    else
        plain::accumulateOffset<2>(tile, rows, n);
}

void MP_NLMOffsetWeightsK1(const MP_NLMOffsetTile& tile, int rows, int n, float* out, int outStride)
{
    if (vector())
        vec::weightsOf<1>(tile, rows, n, out, outStride);
    else
        plain::storeWeights<1>(tile, rows, n, out, outStride);
}

void MP_NLMOffsetWeightsK2(const MP_NLMOffsetTile& tile, int rows, int n, float* out, int outStride)
{
    if (vector())
        vec::weightsOf<2>(tile, rows, n, out, outStride);
    else
        plain::storeWeights<2>(tile, rows, n, out, outStride);
}
