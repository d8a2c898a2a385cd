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

} // namespace nblanes
