#include "MP_calccl_colour_avx2.h"

#include "MP_avx2_switch.h"
#include "MP_defs.h"
#include "MP_geometry.h"
#include "MP_rgb48_avx2.h"

#include <atomic>
#include <cstdint>
#include <immintrin.h>

namespace {

MP_Avx2Switch vectorTasks;

MP_AVX2 inline __m256 splat(float v)
{
    return _mm256_set1_ps(v);
}

// a <= b ? a : b, and a >= b ? a : b, as the scalar helpers select.
MP_AVX2 inline __m256 minOf(__m256 a, __m256 b)
{
    return _mm256_blendv_ps(b, a, _mm256_cmp_ps(a, b, _CMP_LE_OQ));
}
MP_AVX2 inline __m256 maxOf(__m256 a, __m256 b)
{
    return _mm256_blendv_ps(b, a, _mm256_cmp_ps(a, b, _CMP_GE_OQ));
}
// cond ? a : b
MP_AVX2 inline __m256 select(__m256 cond, __m256 a, __m256 b)
{
    return _mm256_blendv_ps(b, a, cond);
}

// The 65,536-entry table index of a value on 0..1: 0 for s = x * 65535 not
// above 0 (no number too), 65535 from 65535 on, else s truncated.
MP_AVX2 inline __m256i tableIndex(__m256 x)
{
    const __m256 s = _mm256_mul_ps(x, splat(65535.0f));
    __m256i i = _mm256_cvttps_epi32(s);
    i = _mm256_castps_si256(select(_mm256_cmp_ps(s, splat(65535.0f), _CMP_GE_OQ),
                                   _mm256_castsi256_ps(_mm256_set1_epi32(65535)), _mm256_castsi256_ps(i)));
    return _mm256_and_si256(i, _mm256_castps_si256(_mm256_cmp_ps(s, _mm256_setzero_ps(), _CMP_GT_OQ)));
}

// The stored value of a float on the stored scale: 0 unless above 0, 65535
// above 65535, else truncated.
MP_AVX2 inline __m256i storeScaled(__m256 v)
{
    __m256i i = _mm256_cvttps_epi32(v);
    i = _mm256_castps_si256(select(_mm256_cmp_ps(v, splat(65535.0f), _CMP_GT_OQ),
                                   _mm256_castsi256_ps(_mm256_set1_epi32(65535)), _mm256_castsi256_ps(i)));
    return _mm256_and_si256(i, _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ)));
}

// The lifted read: v / 65535 x 0.999 + 0.001.
MP_AVX2 inline __m256 lifted(__m256i v)
{
    return _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(v), splat(MP_INV65535)), splat(0.999f)),
                         splat(MP_EPSILON));
}

MP_AVX2 inline __m256 luminance(const MP_CCVectorControls& c, const __m256* o)
{
    return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(splat(c.lum[0]), o[0]), _mm256_mul_ps(splat(c.lum[1]), o[1])),
                         _mm256_mul_ps(splat(c.lum[2]), o[2]));
}

// The saturation curve masked by the mask curve (saturateWith).
MP_AVX2 inline void saturate(const MP_CCVectorControls& c, const __m256* o, const __m256* t, __m256* e)
{
    const __m256 S = _mm256_add_ps(_mm256_add_ps(t[0], t[1]), t[2]);
    const __m256 sumO = _mm256_add_ps(_mm256_add_ps(o[0], o[1]), o[2]);
    const __m256 a = select(_mm256_cmp_ps(S, _mm256_setzero_ps(), _CMP_GT_OQ), _mm256_div_ps(sumO, S), splat(1.0f));
    const __m256 m = c.maskFlat ? splat(c.mask[0]) : _mm256_i32gather_ps(c.mask, tableIndex(luminance(c, o)), 4);
    const __m256 keep = _mm256_sub_ps(splat(1.0f), m);
    #pragma GCC unroll 3
    for (int k = 0; k < 3; ++k)
        e[k] = _mm256_add_ps(_mm256_mul_ps(o[k], keep), _mm256_mul_ps(minOf(splat(1.0f), _mm256_mul_ps(a, t[k])), m));
}

// Lifted channels and their curve values of eight pixels.
MP_AVX2 inline void readLifted(const MP_CCVectorControls& c, const unsigned short* in, __m256* o, __m256* t)
{
    __m256i v[3];
    MP_RGB48Load8(in, v);
    #pragma GCC unroll 3
    for (int k = 0; k < 3; ++k) {
        o[k] = lifted(v[k]);
        t[k] = _mm256_i32gather_ps(c.curve, v[k], 4);
    }
}

} // namespace

bool MP_CCVectorTasks()
{
    return vectorTasks.InUse();
}

void MP_CCSetVectorTasksEnabled(bool enabled)
{
    vectorTasks.Allow(enabled);
}

MP_AVX2 int MP_CCIntensityAvx2(const MP_CCVectorControls& c, const unsigned short* in, unsigned short* out, int n)
{
    int i = 0;
    for (; i + 8 <= n; i += 8, in += 24, out += 24) {
        __m256 o[3], t[3], e[3];
        readLifted(c, in, o, t);
        saturate(c, o, t, e);
        __m256i s[3];
        #pragma GCC unroll 3
        for (int k = 0; k < 3; ++k)
            s[k] = _mm256_cvttps_epi32(_mm256_mul_ps(e[k], splat(65535.0f)));
        MP_RGB48Store8(out, s);
    }
    return i;
}

MP_AVX2 int MP_CCVibranceAvx2(const MP_CCVectorControls& c, const unsigned short* in, unsigned short* out, int n)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 signless = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    int i = 0;
    for (; i + 8 <= n; i += 8, in += 24, out += 24) {
        __m256 o[3], t[3], s[3];
        readLifted(c, in, o, t);
        // The share of the saturated colour (weight).
        const __m256 mx = maxOf(maxOf(o[0], o[1]), o[2]);
        const __m256 mn = minOf(minOf(o[0], o[1]), o[2]);
        __m256 d = _mm256_sub_ps(mx, mn);
        d = select(_mm256_cmp_ps(d, zero, _CMP_LE_OQ), splat(0.001f), d);
        const __m256 S = _mm256_div_ps(d, mx);
        const __m256 isR = _mm256_cmp_ps(mx, o[0], _CMP_EQ_OQ);
        const __m256 isG = _mm256_cmp_ps(mx, o[1], _CMP_EQ_OQ);
        const __m256 num = select(isR, _mm256_sub_ps(o[1], o[2]),
                                  select(isG, _mm256_sub_ps(o[2], o[0]), _mm256_sub_ps(o[0], o[1])));
        const __m256 q0 = _mm256_div_ps(num, d);
        const __m256 h = select(isR, q0, select(isG, _mm256_add_ps(q0, splat(2.0f)), _mm256_add_ps(q0, splat(4.0f))));
        __m256 H = _mm256_mul_ps(splat(60.0f), h);
        H = select(_mm256_cmp_ps(H, zero, _CMP_LT_OQ), _mm256_add_ps(H, splat(360.0f)), H);
        // The scalar code divides whichever distance it picks by 180: one
        // division of the picked one is the same.
        const __m256 far = _mm256_and_ps(_mm256_sub_ps(splat(210.0f), H), signless);
        const __m256 near = _mm256_add_ps(splat(150.0f), H);
        const __m256 q = _mm256_div_ps(select(_mm256_cmp_ps(H, splat(30.0f), _CMP_GE_OQ), far, near), splat(180.0f));
        __m256 w;
        if (c.strength >= 0.5f)
            w = _mm256_sub_ps(splat(1.0f), _mm256_mul_ps(splat(0.5f), _mm256_add_ps(_mm256_sqrt_ps(q), S)));
        else
            w = _mm256_sub_ps(splat(1.0f), _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(splat(0.6f), S), S),
                                                         splat(0.4f * c.strength)));
        saturate(c, o, t, s);
        const __m256 w65535 = _mm256_sub_ps(splat(65535.0f), _mm256_mul_ps(w, splat(65535.0f)));
        __m256i r[3];
        #pragma GCC unroll 3
        for (int k = 0; k < 3; ++k)
            r[k] = storeScaled(_mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(s[k], w), splat(65535.0f)),
                                             _mm256_mul_ps(o[k], w65535)));
        MP_RGB48Store8(out, r);
    }
    return i;
}

// The stored samples of eight pixels as floats in X, and their sum weighted
// as the scalar tasks form it: (w0 x red + w1 x green) + w2 x blue.
MP_AVX2 inline __m256 weighedSamples(const unsigned short* in, __m256 w0, __m256 w1, __m256 w2, __m256* X)
{
    __m256i v[3];
    MP_RGB48Load8(in, v);
    #pragma GCC unroll 3
    for (int k = 0; k < 3; ++k)
        X[k] = _mm256_cvtepi32_ps(v[k]);
    return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(w0, X[0]), _mm256_mul_ps(w1, X[1])), _mm256_mul_ps(w2, X[2]));
}

MP_AVX2 int MP_CCFilterAvx2(const MP_CCVectorControls& c, const unsigned short* in, unsigned short* out, int n)
{
    const __m256 f0 = splat(c.filter[0]), f1 = splat(c.filter[1]), f2 = splat(c.filter[2]);
    const __m256 keep = splat(c.keep);
    const __m256 rest = splat(1.0f - c.keep);
    int i = 0;
    for (; i + 8 <= n; i += 8, in += 24, out += 24) {
        __m256 X[3];
        const __m256 sum = weighedSamples(in, f0, f1, f2, X);
        const __m256 b = minOf(_mm256_mul_ps(sum, splat(c.filterNorm)), splat(65535.0f));
        const __m256 a = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(X[0], X[1]), X[2]), splat(0.33333f));
        const __m256 gain = _mm256_div_ps(b, maxOf(splat(0.001f), a));
        const __m256 lift = _mm256_mul_ps(b, rest);
        __m256i r[3];
        #pragma GCC unroll 3
        for (int k = 0; k < 3; ++k)
            r[k] = storeScaled(_mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(X[k], gain), keep), lift));
        MP_RGB48Store8(out, r);
    }
    return i;
}

MP_AVX2 int MP_CCGradationAvx2(const float* lum, const float* const* gain, const unsigned short* in, unsigned short* out,
                               int n)
{
    const __m256 w0 = splat(lum[0]), w1 = splat(lum[1]), w2 = splat(lum[2]);
    const __m256 full = splat(65535.0f);
    const __m256i low = _mm256_set1_epi32(0xffff);
    const bool oneCurve = gain[0] == gain[1] && gain[0] == gain[2];
    int i = 0;
    for (; i + 8 <= n; i += 8, in += 24, out += 24) {
        __m256 X[3];
        const __m256 L = weighedSamples(in, w0, w1, w2, X);
        // The truncation's low 16 bits, 0 where L is not above 0 (no number
        // included).
        const __m256i index = _mm256_and_si256(
            _mm256_and_si256(_mm256_cvttps_epi32(L), _mm256_castps_si256(_mm256_cmp_ps(L, _mm256_setzero_ps(), _CMP_GT_OQ))),
            low);
        __m256 G[3];
        G[0] = _mm256_i32gather_ps(gain[0], index, 4);
        if (oneCurve) {
            G[1] = G[2] = G[0];
        } else {
            G[1] = _mm256_i32gather_ps(gain[1], index, 4);
            G[2] = _mm256_i32gather_ps(gain[2], index, 4);
        }
        // min(65535, trunc(x)) in the low 16 bits: a lane at or above full
        // scale gets all bits set; the others keep the truncation's low bits,
        // as the scalar store's cast does.
        __m256i r[3];
        #pragma GCC unroll 3
        for (int k = 0; k < 3; ++k) {
            const __m256 x = _mm256_mul_ps(X[k], G[k]);
            r[k] = _mm256_or_si256(_mm256_cvttps_epi32(x), _mm256_castps_si256(_mm256_cmp_ps(x, full, _CMP_GE_OQ)));
        }
        MP_RGB48Store8(out, r);
    }
    return i;
}
