#include "MP_horblur_avx2.h"

#include "MP_avx2_switch.h"
#include "MP_defs.h"
#include "MP_rgb48_avx2.h"

#include <atomic>
#include <cstring>
#include <immintrin.h>

namespace {

MP_Avx2Switch vectorRows;

// Samples past the right edge beyond the window's reach, so that the last
// eight pixels load whole vectors.
constexpr int kTail = 8;

size_t planeStride(int width, int radius)
{
    return static_cast<size_t>(width) + 2 * static_cast<size_t>(radius) + 2 + kTail;
}

MP_AVX2 inline __m256 toUnit(__m256i v)
{
    return _mm256_mul_ps(_mm256_cvtepi32_ps(v), _mm256_set1_ps(MP_INV65535));
}

// The running sums of eight lanes d on top of `carry`, the sum before them
// in every lane. Sums modulo 2^32: the differences of two of them that the
// rows take are true window sums, which fit.
MP_AVX2 inline __m256i runningSums(__m256i d, __m256i carry)
{
    d = _mm256_add_epi32(d, _mm256_slli_si256(d, 4));
    d = _mm256_add_epi32(d, _mm256_slli_si256(d, 8));
    const __m256i lowLast = _mm256_shuffle_epi32(d, 0xFF);
    d = _mm256_add_epi32(d, _mm256_permute2x128_si256(lowLast, lowLast, 0x08));
    return _mm256_add_epi32(d, carry);
}

// Samples ahead of the one read that are asked for from memory.
constexpr size_t kAhead = 1536;

MP_AVX2 inline __m256i load8(const uint32_t* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// p[i] = base + (i + 1) x step for i below n: the sums over a run of edge
// pixels.
MP_AVX2 inline void ramp(uint32_t* p, size_t n, uint32_t base, uint32_t step)
{
    size_t i = 0;
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(base)),
                                 _mm256_mullo_epi32(_mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 8),
                                                    _mm256_set1_epi32(static_cast<int>(step))));
    const __m256i eight = _mm256_set1_epi32(static_cast<int>(8 * step));
    for (; i + 8 <= n; i += 8, v = _mm256_add_epi32(v, eight))
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + i), v);
    for (; i < n; ++i)
        p[i] = base + static_cast<uint32_t>(i + 1) * step;
}

// The running sums of the source row, one plane per channel, with the edge
// pixels repeated: plane index j + r + 1 holds the sum of columns -r - 1 .. j,
// each clamped to the picture, for j from -r - 1 on. The window sum of
// column x is then the plane's value at x + r less the one at x - r - 1.
MP_AVX2 void fillPlanes(const unsigned short* src, int w, int r, uint32_t* planes, size_t stride)
{
    const size_t first = static_cast<size_t>(r) + 1;
    uint32_t sum[3];
    for (int c = 0; c < 3; ++c) {
        const uint32_t edge = src[c];
        ramp(planes + c * stride, first, 0, edge);
        sum[c] = static_cast<uint32_t>(first) * edge;
    }
    int x = 0;
    __m256i carry[3] = {_mm256_set1_epi32(static_cast<int>(sum[0])), _mm256_set1_epi32(static_cast<int>(sum[1])),
                        _mm256_set1_epi32(static_cast<int>(sum[2]))};
    const __m256i last = _mm256_set1_epi32(7);
    for (; x + 8 <= w; x += 8) {
        const unsigned short* in = src + 3 * static_cast<size_t>(x);
        _mm_prefetch(reinterpret_cast<const char*>(in + kAhead), _MM_HINT_T0);
        __m256i ch[3];
        MP_RGB48Load8(in, ch);
        #pragma GCC unroll 3
        for (int c = 0; c < 3; ++c) {
            const __m256i sums = runningSums(ch[c], carry[c]);
            carry[c] = _mm256_permutevar8x32_epi32(sums, last);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(planes + c * stride + first + x), sums);
        }
    }
    for (int c = 0; c < 3; ++c) {
        uint32_t* p = planes + c * stride;
        sum[c] = static_cast<uint32_t>(_mm256_extract_epi32(carry[c], 0));
        for (int k = x; k < w; ++k) {
            sum[c] += src[3 * static_cast<size_t>(k) + c];
            p[first + k] = sum[c];
        }
        ramp(p + first + w, stride - first - w, sum[c], src[3 * static_cast<size_t>(w - 1) + c]);
    }
}

// The curve value of each of eight pixels' luminance (weights lum, samples
// s), its 16-bit value taken modulo 65,536 (0 where it lies far outside).
MP_AVX2 inline __m256 curveOf(const float* curve, const __m256 s[3], const __m256 lum[3])
{
    const __m256 l = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(lum[0], s[0]), _mm256_mul_ps(lum[1], s[1])),
                                   _mm256_mul_ps(lum[2], s[2]));
    const __m256 scaled = _mm256_mul_ps(l, _mm256_set1_ps(65535.0f));
    const __m256 inside = _mm256_and_ps(_mm256_cmp_ps(scaled, _mm256_set1_ps(-1.0e9f), _CMP_GT_OQ),
                                        _mm256_cmp_ps(scaled, _mm256_set1_ps(1.0e9f), _CMP_LT_OQ));
    const __m256i index = _mm256_and_si256(_mm256_and_si256(_mm256_cvttps_epi32(scaled), _mm256_set1_epi32(0xFFFF)),
                                           _mm256_castps_si256(inside));
    // Eight loads rather than a gather instruction, which holds up the loop
    // here several times as long.
    alignas(32) int k[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(k), index);
    const float* t = curve;
    return _mm256_setr_ps(t[k[0]], t[k[1]], t[k[2]], t[k[3]], t[k[4]], t[k[5]], t[k[6]], t[k[7]]);
}

// cond ? a : b
MP_AVX2 inline __m256 select(__m256 cond, __m256 a, __m256 b)
{
    return _mm256_blendv_ps(b, a, cond);
}

// How a row finds each pixel's curve value: looked up, the one value of a
// flat curve, or a flat curve at 1 without glow, where the mix
// s x (1 - 1) + a x 1 is the blurred sample a itself (s is a sample, so
// s x 0 is +0 and +0 + a is a).
enum class Curve
{
    Table,
    Flat,
    BlurOnly
};

template <bool Glow, Curve C>
MP_AVX2 inline void row(const MP_HorBlurRowControls& c, unsigned short* dst, const uint32_t* planes, size_t stride)
{
    const int w = c.width;
    const int r = c.radius;
    const uint32_t* p[3];
    #pragma GCC unroll 3
    for (int ch = 0; ch < 3; ++ch)
        p[ch] = planes + ch * stride + r + 1;
    const __m256i g = _mm256_set1_epi32(static_cast<int>(c.g));
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 glow = _mm256_set1_ps(c.glow);
    const __m256 keep = _mm256_set1_ps(1.0f - c.glow);
    const __m256 lum[3] = {_mm256_set1_ps(c.lum[0]), _mm256_set1_ps(c.lum[1]), _mm256_set1_ps(c.lum[2])};
    const __m256 full = _mm256_set1_ps(65535.0f);
    const __m256 flatValue = _mm256_set1_ps(c.curve[0]);
    for (int x = 0; x < w; x += 8) {
        __m256 s[3];
        __m256 a[3];
        #pragma GCC unroll 3
        for (int ch = 0; ch < 3; ++ch) {
            const __m256i sums = _mm256_sub_epi32(load8(p[ch] + x + r), load8(p[ch] + x - r - 1));
            // (g x (S >> 8)) >> 8: the box step's 16-bit mean.
            const __m256i mean = _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(sums, 8), g), 8);
            a[ch] = toUnit(mean);
            if constexpr (C != Curve::BlurOnly)
                s[ch] = toUnit(_mm256_sub_epi32(load8(p[ch] + x), load8(p[ch] + x - 1)));
        }
        // A flat curve's value is its first, whatever the luminance.
        __m256 m = flatValue;
        if constexpr (C == Curve::Table)
            m = curveOf(c.curve, s, lum);
        const __m256 l = _mm256_sub_ps(one, m);
        __m256i out[3];
        #pragma GCC unroll 3
        for (int ch = 0; ch < 3; ++ch) {
            __m256 e;
            if constexpr (Glow) {
                const __m256 t =
                    _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(s[ch], s[ch]), _mm256_mul_ps(a[ch], a[ch])),
                                  _mm256_set1_ps(0.707f));
                const __m256 q = select(_mm256_cmp_ps(one, t, _CMP_LE_OQ), one, t);
                e = _mm256_add_ps(_mm256_mul_ps(s[ch], l),
                                  _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(a[ch], keep), _mm256_mul_ps(q, glow)), m));
                // Clamped to 0..1; a NaN passes both bounds.
                e = select(_mm256_cmp_ps(e, one, _CMP_GT_OQ), one, e);
                e = select(_mm256_cmp_ps(e, zero, _CMP_LT_OQ), zero, e);
            } else if constexpr (C == Curve::BlurOnly) {
                e = a[ch];
            } else {
                // Without glow the mix lies in 0..1 but for a few ulp, which
                // truncate to the clamped value's samples.
                e = _mm256_add_ps(_mm256_mul_ps(s[ch], l), _mm256_mul_ps(a[ch], m));
            }
            out[ch] = _mm256_cvttps_epi32(_mm256_mul_ps(e, full));
        }
        unsigned short* q = dst + 3 * static_cast<size_t>(x);
        __builtin_prefetch(q + kAhead, 1);
        if (x + 8 <= w) {
            MP_RGB48Store8(q, out);
        } else {
            unsigned short rest[24];
            MP_RGB48Store8(rest, out);
            std::memcpy(q, rest, 3 * static_cast<size_t>(w - x) * sizeof(unsigned short));
        }
    }
}

} // namespace

bool MP_HorBlurVectorRows()
{
    return vectorRows.InUse();
}

void MP_HorBlurAllowVectorRows(bool allowed)
{
    vectorRows.Allow(allowed);
}

size_t MP_HorBlurPlaneSamples(int width, int radius)
{
    return 3 * planeStride(width, radius) * (sizeof(uint32_t) / sizeof(unsigned short));
}

MP_AVX2 void MP_HorBlurRowAvx2(const MP_HorBlurRowControls& c, const unsigned short* src, unsigned short* dst,
                               unsigned short* planes)
{
    const size_t stride = planeStride(c.width, c.radius);
    // The whole source row is in the planes before the first pixel is
    // written, so in place is safe.
    auto* sums = reinterpret_cast<uint32_t*>(planes);
    fillPlanes(src, c.width, c.radius, sums, stride);
    if (c.glow != 0.0f)
        c.curveFlat ? row<true, Curve::Flat>(c, dst, sums, stride) : row<true, Curve::Table>(c, dst, sums, stride);
    else if (!c.curveFlat)
        row<false, Curve::Table>(c, dst, sums, stride);
    else if (c.curve[0] == 1.0f)
        row<false, Curve::BlurOnly>(c, dst, sums, stride);
    else
        row<false, Curve::Flat>(c, dst, sums, stride);
}

bool MP_HorBlurCurveFlat(const float* curve)
{
    uint32_t first;
    std::memcpy(&first, curve, sizeof first);
    for (int i = 1; i < 65536; ++i) {
        uint32_t v;
        std::memcpy(&v, curve + i, sizeof v);
        if (v != first)
            return false;
    }
    return true;
}
