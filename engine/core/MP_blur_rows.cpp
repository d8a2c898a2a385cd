#include "MP_blur_rows.h"

#include "MP_avx2_switch.h"
#include "MP_defs.h"
#include "MP_rgb48_avx2.h"

// The sums are exact integers kept modulo 2^32 (the true window sums fit), so
// the vector and the scalar builds agree bit for bit.
// A clone is picked by a resolver the loader runs before ThreadSanitizer's
// runtime is set up, and the instrumented resolver crashes there: that build
// keeps the plain form.
#if defined(__SANITIZE_THREAD__)
#define MP_ROW_CLONES
#else
#define MP_ROW_CLONES __attribute__((target_clones("avx2", "default")))
#endif

namespace mp_box {

namespace {

template <typename T>
inline void difference(const T* __restrict add, const T* __restrict sub, uint32_t* __restrict d, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        d[i] = static_cast<uint32_t>(static_cast<int32_t>(add[i]) - static_cast<int32_t>(sub[i]));
}

inline uint16_t meanOf(uint32_t sum, uint32_t g)
{
    return static_cast<uint16_t>((g * (sum >> 8)) >> 8);
}

inline int16_t meanOf(uint32_t sum, int32_t g)
{
    return static_cast<int16_t>((g * (static_cast<int32_t>(sum) >> 8)) >> 8);
}

template <typename T, typename G>
inline void meanSlide(uint32_t* __restrict acc, T* __restrict out, const T* __restrict fresh,
                      const T* __restrict old, size_t n, G g)
{
    for (size_t i = 0; i < n; ++i) {
        out[i] = meanOf(acc[i], g);
        acc[i] += static_cast<uint32_t>(static_cast<int32_t>(fresh[i]) - static_cast<int32_t>(old[i]));
    }
}

template <typename T>
inline void accumulate(uint32_t* __restrict acc, const T* __restrict row, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        acc[i] += static_cast<uint32_t>(static_cast<int32_t>(row[i]));
}

// The means of the windows x - R .. x + R for from <= x < to, which lie
// inside the row: the 2R + 1 samples are added straight from the widened row,
// so no sum waits for the one before it.
template <int R>
[[gnu::always_inline]] inline void interiorMeans(const uint32_t* __restrict wide, uint16_t* __restrict q, size_t from,
                                                 size_t to, uint32_t g)
{
    for (size_t x = from; x < to; ++x) {
        uint32_t s = wide[x - R];
        #pragma GCC unroll 16
        for (int k = 1 - R; k <= R; ++k)
            s += wide[x + k];
        q[x] = meanOf(s, g);
    }
}

template <int R>
[[gnu::always_inline]] inline void windowMeans(const uint16_t* __restrict p, uint16_t* __restrict q,
                                               uint32_t* __restrict wide, int w, uint32_t g)
{
    for (int x = 0; x < w; ++x)
        wide[x] = p[x];
    // The first and last R columns repeat the edge sample.
    auto edge = [&](int x) {
        uint32_t s = 0;
        for (int k = -R; k <= R; ++k)
            s += wide[x + k < 0 ? 0 : (x + k >= w ? w - 1 : x + k)];
        q[x] = meanOf(s, g);
    };
    const int lo = R < w ? R : w;
    const int hi = w - R > lo ? w - R : lo;
    for (int x = 0; x < lo; ++x)
        edge(x);
    interiorMeans<R>(wide, q, static_cast<size_t>(lo), static_cast<size_t>(hi), g);
    for (int x = hi; x < w; ++x)
        edge(x);
}

using WindowMeans = void (*)(const uint16_t*, uint16_t*, uint32_t*, int, uint32_t);

template <int R>
void windowMeansPlain(const uint16_t* p, uint16_t* q, uint32_t* wide, int w, uint32_t g)
{
    windowMeans<R>(p, q, wide, w, g);
}

template <int R>
MP_AVX2 void windowMeansAvx2(const uint16_t* p, uint16_t* q, uint32_t* wide, int w, uint32_t g)
{
    windowMeans<R>(p, q, wide, w, g);
}

template <int... R>
constexpr WindowMeans pick(int r, bool avx2, std::integer_sequence<int, R...>)
{
    WindowMeans f = nullptr;
    ((r == R + 1 ? (f = avx2 ? &windowMeansAvx2<R + 1> : &windowMeansPlain<R + 1>) : f), ...);
    return f;
}

// The running sum of a row, eight sums a step: within a step each lane adds
// the differences of the lanes below it (three shifted adds), then the sum
// before the step; only that last add waits for the step before. The sums are
// exact integers below 2^32, the same as one at a time.
MP_AVX2 void scanMeansAvx2(const uint16_t* p, uint16_t* q, uint32_t* ext, int w, int r, uint32_t g)
{
    // ext[i] = p[i - r - 1], edges repeated: the sum of x is the one of
    // x - 1 plus ext[x + 2r + 1] less ext[x].
    const int span = 2 * r + 1;
    for (int i = 0; i <= r; ++i)
        ext[i] = p[0];
    for (int x = 0; x < w; ++x)
        ext[r + 1 + x] = p[x];
    for (int i = r + 1 + w; i < w + span; ++i)
        ext[i] = p[w - 1];
    uint32_t s = 0;
    for (int i = 0; i < span; ++i)
        s += ext[i];
    const __m256i gv = _mm256_set1_epi32(static_cast<int>(g));
    const __m256i lastLane = _mm256_set1_epi32(7);
    __m256i carry = _mm256_set1_epi32(static_cast<int>(s));
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        __m256i d = _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(ext + x + span)),
                                     _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ext + x)));
        d = _mm256_add_epi32(d, _mm256_slli_si256(d, 4));
        d = _mm256_add_epi32(d, _mm256_slli_si256(d, 8));
        const __m256i low = _mm256_shuffle_epi32(d, 0xff);
        d = _mm256_add_epi32(d, _mm256_permute2x128_si256(low, low, 0x08));
        d = _mm256_add_epi32(d, carry);
        carry = _mm256_permutevar8x32_epi32(d, lastLane);
        const __m256i m = _mm256_srli_epi32(_mm256_mullo_epi32(gv, _mm256_srli_epi32(d, 8)), 8);
        const __m128i packed = _mm_packus_epi32(_mm256_castsi256_si128(m), _mm256_extracti128_si256(m, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(q + x), packed);
    }
    s = static_cast<uint32_t>(_mm256_cvtsi256_si32(carry));
    for (; x < w; ++x) {
        s += ext[x + span] - ext[x];
        q[x] = meanOf(s, g);
    }
}

MP_Avx2Switch WideWindowRowsV;

} // namespace

bool rowWindowMeans(const uint16_t* p, uint16_t* q, uint32_t* wide, int w, int r, uint32_t g)
{
    const bool avx2 = WideWindowRowsV.InUse();
    if (const WindowMeans f = pick(r, avx2, std::make_integer_sequence<int, kDirectWindowRadius>())) {
        f(p, q, wide, w, g);
        return true;
    }
    if (!avx2 || r < 1)
        return false;
    scanMeansAvx2(p, q, wide, w, r, g);
    return true;
}

void allowWideWindowRows(bool allowed)
{
    WideWindowRowsV.Allow(allowed);
}

MP_ROW_CLONES void rowDifference(const uint16_t* add, const uint16_t* sub, uint32_t* d, size_t n)
{
    difference(add, sub, d, n);
}

MP_ROW_CLONES void rowDifference(const int16_t* add, const int16_t* sub, uint32_t* d, size_t n)
{
    difference(add, sub, d, n);
}

MP_ROW_CLONES void rowMean(const uint32_t* __restrict sums, uint16_t* __restrict out, size_t n, uint32_t g)
{
    for (size_t i = 0; i < n; ++i)
        out[i] = meanOf(sums[i], g);
}

MP_ROW_CLONES void rowMean(const uint32_t* __restrict sums, int16_t* __restrict out, size_t n, uint32_t g)
{
    const int32_t gs = static_cast<int32_t>(g);
    for (size_t i = 0; i < n; ++i)
        out[i] = meanOf(sums[i], gs);
}

MP_ROW_CLONES void rowMeanSlide(uint32_t* acc, uint16_t* out, const uint16_t* fresh, const uint16_t* old,
                                size_t n, uint32_t g)
{
    meanSlide(acc, out, fresh, old, n, g);
}

MP_ROW_CLONES void rowMeanSlide(uint32_t* acc, int16_t* out, const int16_t* fresh, const int16_t* old,
                                size_t n, uint32_t g)
{
    meanSlide(acc, out, fresh, old, n, static_cast<int32_t>(g));
}

MP_ROW_CLONES void rowWriteBack(uint16_t* row, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        row[i] = static_cast<uint16_t>(static_cast<int>(static_cast<float>(row[i]) * MP_INV65535 * 65535.0f));
}

MP_ROW_CLONES void rowAccumulate(uint32_t* acc, const uint16_t* row, size_t n)
{
    accumulate(acc, row, n);
}

MP_ROW_CLONES void rowAccumulate(uint32_t* acc, const int16_t* row, size_t n)
{
    accumulate(acc, row, n);
}

} // namespace mp_box
