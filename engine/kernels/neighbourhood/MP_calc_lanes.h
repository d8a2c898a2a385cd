// Four pixels side by side in one vector for the small-window kernels:
// GCC's generic vectors, which the baseline x86-64 target runs on SSE2. A
// lane does the operations of the one-pixel code in the same order, so a
// lane's result is the one pixel's to the bit. Internal to the kernels.
#pragma once

#include <cstring>

namespace nblanes {

constexpr int kLanes = 4;
using Lanes = float __attribute__((vector_size(4 * kLanes)));
using LaneInts = int __attribute__((vector_size(4 * kLanes)));

// kLanes values from p on, aligned or not.
template <class T, class V>
inline V lanesAt(const T* p)
{
    V r;
    std::memcpy(&r, p, sizeof r);
    return r;
}

template <class T, class V>
inline void storeLanes(T* p, const V& v)
{
    std::memcpy(p, &v, sizeof v);
}

// The channels r, g, b of four pixels in their order in a row: o[0..2].
template <class V>
inline void interleave(V r, V g, V b, V (&o)[3])
{
    const V rg = __builtin_shufflevector(r, g, 0, 4, 1, 5);
    const V gr = __builtin_shufflevector(r, g, 5, 2, 6, 3);
    const V gb = __builtin_shufflevector(g, b, 2, 6, 3, 7);
    o[0] = __builtin_shufflevector(rg, b, 0, 1, 4, 2);
    o[1] = __builtin_shufflevector(gr, b, 0, 5, 1, 2);
    o[2] = __builtin_shufflevector(gb, r, 1, 7, 2, 3);
}

// The inverse: three lanes of a row's pixel-ordered channels into r, g, b.
inline void deinterleave(const Lanes (&in)[3], Lanes (&o)[3])
{
    const Lanes r = __builtin_shufflevector(in[0], in[1], 0, 3, 6, 6);
    const Lanes g = __builtin_shufflevector(in[0], in[1], 1, 4, 7, 7);
    const Lanes b = __builtin_shufflevector(in[0], in[1], 2, 5, 5, 5);
    o[0] = __builtin_shufflevector(r, in[2], 0, 1, 2, 5);
    o[1] = __builtin_shufflevector(g, in[2], 0, 1, 2, 6);
    o[2] = __builtin_shufflevector(b, in[2], 0, 1, 4, 7);
}

template <class T, class V>
inline void storeInterleaved(T* d, V r, V g, V b)
{
    V o[3];
    interleave(r, g, b, o);
    for (int i = 0; i < 3; ++i)
        storeLanes(d + kLanes * i, o[i]);
}

// Lanes of 16-bit values as ints, held as the one-pixel store holds them: 0
// below 0 (and for not a number), 65535 above, else truncated.
inline LaneInts clampSample(Lanes v)
{
    const Lanes low = v > 0.0f ? v : 0.0f;
    return __builtin_convertvector(low < 65535.0f ? low : 65535.0f, LaneInts);
}

// Samples 0..65535 of two lanes (or one) into eight (four) 16-bit samples
// at d. Offset by 32768 they pack as signed 16-bit values.
inline void storeSamples(unsigned short* d, LaneInts a, LaneInts b)
{
    using Shorts8 = short __attribute__((vector_size(8 * sizeof(short))));
    const Shorts8 s = __builtin_convertvector(__builtin_shufflevector(a - 32768, b - 32768, 0, 1, 2, 3, 4, 5, 6, 7),
                                              Shorts8);
    storeLanes(d, s ^ static_cast<short>(-32768));
}

inline void storeSamples(unsigned short* d, LaneInts a)
{
    using Shorts4 = short __attribute__((vector_size(4 * sizeof(short))));
    const Shorts4 s = __builtin_convertvector(a - 32768, Shorts4);
    storeLanes(d, s ^ static_cast<short>(-32768));
}

// Four 16-bit samples from p on as ints.
inline LaneInts samplesAt(const unsigned short* p)
{
    using Shorts4 = unsigned short __attribute__((vector_size(4 * sizeof(short))));
    return __builtin_convertvector(lanesAt<unsigned short, Shorts4>(p), LaneInts);
}

// int to float for one value and for lanes, so that a formula written once
// serves both.
inline float toFloat(int i)
{
    return static_cast<float>(i);
}

inline Lanes toFloat(LaneInts i)
{
    return __builtin_convertvector(i, Lanes);
}

// v / J of values not below 0: unsigned, which divides by a constant in
// fewer steps than signed.
template <int J>
inline int divideNonNegative(int v)
{
    return static_cast<int>(static_cast<unsigned>(v) / J);
}

template <int J>
inline LaneInts divideNonNegative(LaneInts v)
{
    using LaneUnsigned = unsigned __attribute__((vector_size(4 * kLanes)));
    return reinterpret_cast<LaneInts>(reinterpret_cast<LaneUnsigned>(v) / static_cast<unsigned>(J));
}

// Eight lanes, for the forms compiled for AVX2 (MP_AVX2 of MP_rgb48_avx2.h):
// the helpers below take them only inside such forms, which inline them.
using Lanes8 = float __attribute__((vector_size(32)));
using LaneInts8 = int __attribute__((vector_size(32)));

template <class V>
concept Wide = sizeof(V) == 32;

template <Wide I>
inline Lanes8 toFloat(I i)
{
    return __builtin_convertvector(i, Lanes8);
}

template <int J, Wide I>
inline I divideNonNegative(I v)
{
    using LaneUnsigned = unsigned __attribute__((vector_size(32)));
    return reinterpret_cast<I>(reinterpret_cast<LaneUnsigned>(v) / static_cast<unsigned>(J));
}

// The lower and upper four lanes.
template <Wide V>
inline auto lowHalf(V v)
{
    return __builtin_shufflevector(v, v, 0, 1, 2, 3);
}

template <Wide V>
inline auto highHalf(V v)
{
    return __builtin_shufflevector(v, v, 4, 5, 6, 7);
}

template <class T, Wide V>
inline void storeInterleaved(T* d, V r, V g, V b)
{
    storeInterleaved(d, lowHalf(r), lowHalf(g), lowHalf(b));
    storeInterleaved(d + 3 * kLanes, highHalf(r), highHalf(g), highHalf(b));
}

template <Wide F>
inline LaneInts8 clampSample(F v)
{
    const F low = v > 0.0f ? v : 0.0f;
    return __builtin_convertvector(low < 65535.0f ? low : 65535.0f, LaneInts8);
}

template <Wide I>
inline void storeSamples(unsigned short* d, I a)
{
    storeSamples(d, lowHalf(a), highHalf(a));
}

} // namespace nblanes
