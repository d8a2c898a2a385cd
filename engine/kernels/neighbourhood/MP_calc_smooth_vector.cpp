/*
 * Sums the weighted smoothing windows of a row's interior pixels eight at a time with AVX2. The
 * pixels of a batch share one list of offsets and spatial weights, so the code loops over samples
 * outside and pixels inside, and each lane adds its samples in list order like the one-pixel loop.
 * A process-wide setting, lowered to what the processor supports, tells the row code whether to
 * call in here.
 */
#include "MP_calc_smooth_vector.h"

#include "MP_rgb48_avx2.h"
#include "MP_temptables.h"

#include <atomic>

namespace {

std::atomic<MP_NBFXSmoothSumming> allowed{MP_NBFXSmoothSumming::Avx2};

// The running sums of eight pixels.
struct Lanes
{
    __m256 W, V, C[3];
};

// Adds sample q (plane index of the first pixel's sample) to the sums of the
// eight pixels of centre luminances `centre`.
template <bool Variance>
MP_AVX2 inline void addSample(Lanes& a, const unsigned short* lum, const unsigned short* source, size_t q,
                              __m256i centre, __m256 spatial)
{
    // Tables of a luminance difference, looked up at their middle entry
    // plus the (signed) difference.
    const float* range = MP_temp4_table + 65536;
    const float* spread = MP_temp_table + 65536;
    // Widened to 32 bits before subtracting, so the difference keeps its sign: -65535..65535
    // reaches entries 1..131071 of the mirrored tables.
    const __m256i n16 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lum + q)));
    const __m256i d = _mm256_sub_epi32(n16, centre);
    const __m256 w = _mm256_mul_ps(spatial, _mm256_i32gather_ps(range, d, 4));
    a.W = _mm256_add_ps(a.W, w);
    if constexpr (Variance)
        a.V = _mm256_add_ps(a.V, _mm256_mul_ps(w, _mm256_i32gather_ps(spread, d, 4)));
    __m256i c[3];
    MP_RGB48Load8(source + q * 3, c);
    #pragma GCC unroll 3
    for (int ch = 0; ch < 3; ++ch)
        a.C[ch] = _mm256_add_ps(a.C[ch], _mm256_mul_ps(w, _mm256_cvtepi32_ps(c[ch])));
}

template <bool Variance>
MP_AVX2 inline void store(const Lanes& a, const MP_NBFXSmoothSums& out, int i)
{
    _mm256_storeu_ps(out.W + i, a.W);
    // Without variance out.V stays unwritten; the reader of the sums must supply 0 itself, as
    // RowSums::at does.
    if constexpr (Variance)
        _mm256_storeu_ps(out.V + i, a.V);
    #pragma GCC unroll 3
    for (int ch = 0; ch < 3; ++ch)
        _mm256_storeu_ps(out.C[ch] + i, a.C[ch]);
}

MP_AVX2 inline __m256i centres(const unsigned short* lum, size_t p)
{
    return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lum + p)));
}

MP_AVX2 inline Lanes zero()
{
    const __m256 z = _mm256_setzero_ps();
    return {z, z, {z, z, z}};
}

// Handles only whole groups of eight and returns how many pixels it did: n = 29 takes one round of
// sixteen and one of eight, returns 24, and the caller's scalar loop sums the last 5.
template <bool Variance>
MP_AVX2 int sums8(const MP_NBRowSamples& s, const unsigned short* lum, const unsigned short* source, size_t pixel,
                  int n, const MP_NBFXSmoothSums& out)
{
    int i = 0;
    // Sixteen pixels at a time: two independent chains of sums keep the adds
    // and the loads of both in flight.
    for (; i + 16 <= n; i += 16)
    {
        const size_t p = pixel + static_cast<size_t>(i);
        const __m256i c0 = centres(lum, p), c1 = centres(lum, p + 8);
        Lanes a = zero(), b = zero();
        for (int k = 0; k < s.count; ++k)
        {
            // A negative offset wraps in size_t and the addition wraps it back: p = 1000 with
            // offset -3 gives 997.
            const size_t q = p + static_cast<size_t>(s.offset[k]);
            const __m256 spatial = _mm256_set1_ps(s.weight[k]);
            addSample<Variance>(a, lum, source, q, c0, spatial);
            addSample<Variance>(b, lum, source, q + 8, c1, spatial);
        }
        store<Variance>(a, out, i);
        store<Variance>(b, out, i + 8);
    }
    for (; i + 8 <= n; i += 8)
    {
        const size_t p = pixel + static_cast<size_t>(i);
        const __m256i c0 = centres(lum, p);
        Lanes a = zero();
        for (int k = 0; k < s.count; ++k)
            addSample<Variance>(a, lum, source, p + static_cast<size_t>(s.offset[k]), c0,
                                _mm256_set1_ps(s.weight[k]));
        store<Variance>(a, out, i);
    }
    return i;
}

} // namespace

void MP_NBFXSetSmoothSumming(MP_NBFXSmoothSumming fastest)
{
    // Relaxed order is enough because the value publishes no other data. A RowSums reads it once
    // when built, so a change reaches only those built later.
    allowed.store(fastest, std::memory_order_relaxed);
}

MP_NBFXSmoothSumming MP_NBFXSmoothSummingInUse()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    const MP_NBFXSmoothSumming a = allowed.load(std::memory_order_relaxed);
    // Only the Avx2 choice depends on the processor; the other settings pass through unchanged.
    return a == MP_NBFXSmoothSumming::Avx2 && !avx2 ? MP_NBFXSmoothSumming::SampleList : a;
}

// Call only when MP_NBFXSmoothSummingInUse gives Avx2. All n pixels must be interior, and out must
// already point at the first one's entries.
int MP_NBFXSmoothSumsAvx2(const MP_NBRowSamples& samples, const unsigned short* lum, const unsigned short* source,
                          size_t pixel, int n, bool variance, const MP_NBFXSmoothSums& out)
{
    return variance ? sums8<true>(samples, lum, source, pixel, n, out)
                    : sums8<false>(samples, lum, source, pixel, n, out);
}
