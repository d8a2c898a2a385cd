// Building blocks of the engine's bilinear sampling, shared by the texture
// samplers (MP_interpol.cpp), the preview zoom and the rotation: where a
// sample's two columns and rows lie under each edge rule, and the 14-bit
// fixed-point blend (vertical step first, then horizontal, each >> 14).
// Engine-internal C++; not part of the plain-linkage interface.
#pragma once

#include <cmath>
#include <cstdint>

namespace mp_interpol {

constexpr int kOne = 16384; // 1.0 in the 14-bit fixed point of the weights

// The two source columns (or rows) of a sample and the weight of the second.
struct Taps
{
    int i0;
    int i1;
    int f;
};

inline int fraction14(float v)
{
    return static_cast<int>(16384.0f * (v - static_cast<float>(static_cast<int>(v))));
}

inline int clampIndex(int i, int n)
{
    return i < 0 ? 0 : (i > n - 1 ? n - 1 : i);
}

// Clamped to the picture; the fraction comes from the unclamped coordinate,
// so a negative coordinate extrapolates from the edge pair.
inline Taps clampTaps(float v, int n)
{
    const int i0 = clampIndex(static_cast<int>(v), n);
    const int i1 = i0 + 1 < n ? i0 + 1 : n - 1;
    return {i0, i1, fraction14(v)};
}

// Unsigned comparison: a negative index counts as beyond the far edge.
inline Taps clampTapsUnsigned(float v, int n)
{
    int i0 = static_cast<int>(v);
    if (static_cast<unsigned>(i0) >= static_cast<unsigned>(n))
        i0 = n - 1;
    int i1 = i0 + 1;
    if (static_cast<unsigned>(i1) >= static_cast<unsigned>(n))
        i1 = n - 1;
    return {i0, i1, fraction14(v)};
}

// Shifts a coordinate onto 0..n. Far coordinates are first reduced with a
// remainder: adding n one step at a time would take millions of steps, and
// beyond 2^24 * n it would never get there, as the sum no longer changes.
inline float wrapCoordinate(float v, int n)
{
    if (!std::isfinite(v))
        return 0.0f;
    const float size = static_cast<float>(n);
    if (std::fabs(v) > 10.0f * size)
        v = std::fmod(v, size);
    while (v < 0.0f)
        v += size;
    return v;
}

// Wrapped around the picture (tiling textures).
inline Taps wrapTaps(float v, int n)
{
    v = wrapCoordinate(v, n);
    int i0 = static_cast<int>(v);
    while (i0 >= n)
        i0 -= n;
    const int i1 = i0 + 1 == n ? 0 : i0 + 1;
    return {i0, i1, fraction14(v)};
}

// Offsets of a sample's four pixels; Index is int, or int64 for the
// members that address pictures above 2^31 samples.
template <typename Index>
struct Quad
{
    Index p00, p10, p01, p11; // (x0, y0), (x1, y0), (x0, y1), (x1, y1)
};

template <typename Index>
Quad<Index> quad(int w, const Taps& tx, const Taps& ty)
{
    const Index r0 = static_cast<Index>(ty.i0) * w;
    const Index r1 = static_cast<Index>(ty.i1) * w;
    return {3 * (r0 + tx.i0), 3 * (r0 + tx.i1), 3 * (r1 + tx.i0), 3 * (r1 + tx.i1)};
}

// The horizontal step in 64 bits: with negative fractions on both axes the
// extrapolated column value times (16384 - fx) leaves the 32-bit range.
inline int horizontal(int left, int right, int fx)
{
    return static_cast<int>((static_cast<int64_t>(fx) * right + static_cast<int64_t>(kOne - fx) * left) >> 14);
}

template <typename Index>
int blend16(const unsigned short* img, const Quad<Index>& q, int fx, int fy, int c)
{
    const int left = (fy * img[q.p01 + c] + (kOne - fy) * img[q.p00 + c]) >> 14;
    const int right = (fy * img[q.p11 + c] + (kOne - fy) * img[q.p10 + c]) >> 14;
    return horizontal(left, right, fx);
}

// 8-bit samples reach the 16-bit scale by shifting the vertical step by 6
// instead of 14 (a factor 256).
inline int blend8(const unsigned char* img, const Quad<int>& q, int fx, int fy, int c)
{
    const int left = (fy * img[q.p01 + c] + (kOne - fy) * img[q.p00 + c]) >> 6;
    const int right = (fy * img[q.p11 + c] + (kOne - fy) * img[q.p10 + c]) >> 6;
    return horizontal(left, right, fx);
}

} // namespace mp_interpol
