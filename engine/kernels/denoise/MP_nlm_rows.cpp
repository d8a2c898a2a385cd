#include "MP_nlm_rows.h"

// The vector forms only widen the same additions and multiplications lane by
// lane (no fused multiply-add, no reordering), so every clone gives the same
// bits. A clone is picked by a resolver the loader runs before
// ThreadSanitizer's runtime is set up, and the instrumented resolver crashes
// there: that build keeps the plain form.
#if defined(__SANITIZE_THREAD__)
#define MP_NLM_CLONES
#else
#define MP_NLM_CLONES __attribute__((target_clones("avx2", "default")))
#endif

// The helpers are folded into each clone, so that each is built for its
// clone's instruction set.
#define MP_NLM_INLINE inline __attribute__((always_inline))

namespace {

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

// The weights of one offset for every pixel of the tile, row by row, added
// to the pixels' sums. The distance index goes ring by ring: K = 1, the centre,
// then (0, -1), (-1, 0), (1, 0), (0, 1); K = 2 also (-1, -1), (1, -1),
// (-1, 1), (1, 1), then (0, -2), (-2, 0), (2, 0), (0, 2).
// The weights of one offset for every pixel of the tile, row by row, handed
// to `use(row, weights)`. The distance index goes ring by ring: K = 1 the
// centre, then (0, -1), (-1, 0), (1, 0), (0, 1); K = 2 also (-1, -1),
// (1, -1), (-1, 1), (1, 1), then (0, -2), (-2, 0), (2, 0), (0, 2).
template <int K, class Use>
MP_NLM_INLINE void offsetWeights(const MP_NLMOffsetTile& t, int rows, int n, Use&& use)
{
    squaredDifferences<K>(t.pixel, t.position, t.lumStride, t.distance, rows, n);
    const int m = n + 2 * K;
    const float c0 = t.coef[0], c1 = t.coef[1], c2 = t.coef[2], c3 = t.coef[3];
    for (int row = 0; row < rows; ++row)
    {
        const float* __restrict up2 = t.distance + static_cast<long>(row) * m + K;
        const float* __restrict up = K == 2 ? up2 + m : up2;
        const float* __restrict mid = up + m;
        const float* __restrict down = mid + m;
        const float* __restrict down2 = down + m;
        int* __restrict index = t.index;
        for (int i = 0; i < n; ++i)
        {
            const float r1 = ((up[i] + mid[i - 1]) + mid[i + 1]) + down[i];
            float value = c0 * mid[i];
            value += c1 * r1;
            if constexpr (K == 2)
            {
                const float r2 = ((up[i - 1] + up[i + 1]) + down[i - 1]) + down[i + 1];
                const float r3 = ((up2[i] + mid[i - 2]) + mid[i + 2]) + down2[i];
                value += c2 * r2;
                value += c3 * r3;
            }
            index[i] = MP_NLMTableIndex(value);
        }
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

// The values of a row are worked out side by side into planar scratch (the
// part that vectorises), then interleaved into the destination. Each value
// takes the per-pixel completion's operations in its order.
template <int Mode>
MP_NLM_INLINE void finishRow(const float* __restrict sum, const float* __restrict er, const float* __restrict eg,
                             const float* __restrict eb, const float* __restrict work,
                             const float* __restrict shareTable, unsigned short* __restrict d, int n)
{
    constexpr int kChunk = 64;
    int out[3][kChunk];
    for (int first = 0; first < n; first += kChunk)
    {
        const int m = n - first < kChunk ? n - first : kChunk;
        const float* __restrict c = work + 4L * first;
        for (int i = 0; i < m; ++i)
        {
            const float s = sum[first + i];
            const float e[3] = {er[first + i] / s, eg[first + i] / s, eb[first + i] / s};
            const float share = shareTable[MP_NLMTableIndex(65535.0f * c[4 * i + 3])];
            for (int ch = 0; ch < 3; ++ch)
            {
                float r = MP_NLMCompleted<Mode>(c[4 * i + ch], e[ch], share);
                if constexpr (Mode != 0)
                    r = r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
                out[ch][i] = static_cast<int>(r * 65535.0f);
            }
        }
        unsigned short* __restrict row = d + 3L * first;
        for (int i = 0; i < m; ++i)
            for (int ch = 0; ch < 3; ++ch)
                row[3 * i + ch] = static_cast<unsigned short>(out[ch][i]);
    }
}

} // namespace

MP_NLM_CLONES void MP_NLMFinishRow(const float* sum, const float* er, const float* eg, const float* eb,
                                   const float* work, const float* shareTable, int mode, unsigned short* d, int n)
{
    if (mode == 1)
        finishRow<1>(sum, er, eg, eb, work, shareTable, d, n);
    else if (mode == 2)
        finishRow<2>(sum, er, eg, eb, work, shareTable, d, n);
    else
        finishRow<0>(sum, er, eg, eb, work, shareTable, d, n);
}

MP_NLM_CLONES void MP_NLMAccumulateOffsetK1(const MP_NLMOffsetTile& tile, int rows, int n)
{
    accumulateOffset<1>(tile, rows, n);
}

MP_NLM_CLONES void MP_NLMAccumulateOffsetK2(const MP_NLMOffsetTile& tile, int rows, int n)
{
    accumulateOffset<2>(tile, rows, n);
}

MP_NLM_CLONES void MP_NLMOffsetWeightsK1(const MP_NLMOffsetTile& tile, int rows, int n, float* out, int outStride)
{
    storeWeights<1>(tile, rows, n, out, outStride);
}

MP_NLM_CLONES void MP_NLMOffsetWeightsK2(const MP_NLMOffsetTile& tile, int rows, int n, float* out, int outStride)
{
    storeWeights<2>(tile, rows, n, out, outStride);
}

MP_NLM_CLONES void MP_NLMAccumulateWeights(const MP_NLMOffsetTile& tile, const float* weight, int weightStride,
                                           int rows, int n)
{
    for (int row = 0; row < rows; ++row)
        accumulateRow(tile, weight + static_cast<long>(row) * weightStride, row, n);
}
