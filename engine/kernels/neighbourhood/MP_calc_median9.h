// The median of nine values in fixed compare-exchange steps, the two forms
// the small-window denoisers use: no sort of the whole window, no histogram,
// no allocation. Both give the exact fifth smallest of the nine.
#pragma once

#include <algorithm>

// Smaller value to a, larger to b.
template <class T>
inline void MP_CompareExchange(T& a, T& b)
{
    const T lo = a < b ? a : b;
    b = a < b ? b : a;
    a = lo;
}

// The median of three values.
template <class T>
inline T MP_Median3(T a, T b, T c)
{
    MP_CompareExchange(a, b);
    MP_CompareExchange(b, c);
    MP_CompareExchange(a, b);
    return b;
}

// Window in row order (v[0..2] the row above, v[3..5] the own row, v[6..8]
// the row below): each row sorted (centre/right, left/centre, centre/right);
// the largest row minimum, the median of the row medians and the smallest
// row maximum hold the median of the nine as their own median.
template <class T>
inline T MP_Median9Rows(const T* v)
{
    T lo[3], mid[3], hi[3];
    for (int r = 0; r < 3; ++r)
    {
        T a = v[3 * r], b = v[3 * r + 1], c = v[3 * r + 2];
        MP_CompareExchange(b, c);
        MP_CompareExchange(a, b);
        MP_CompareExchange(b, c);
        lo[r] = a;
        mid[r] = b;
        hi[r] = c;
    }
    const T maxLo = std::max(std::max(lo[0], lo[1]), lo[2]);
    const T minHi = std::min(std::min(hi[0], hi[1]), hi[2]);
    return MP_Median3(maxLo, MP_Median3(mid[0], mid[1], mid[2]), minHi);
}

// The nine values in slots 0..8 row by row, exchanged pair by pair in the
// order of the classic 19-step network; the median ends in slot 4. The slots
// are reordered in place.
template <class T>
inline T MP_Median9Network(T* p)
{
    static constexpr int kPairs[19][2] = {{1, 2}, {4, 5}, {7, 8}, {0, 1}, {3, 4}, {6, 7}, {1, 2},
                                          {4, 5}, {7, 8}, {0, 3}, {5, 8}, {4, 7}, {3, 6}, {1, 4},
                                          {2, 5}, {4, 7}, {4, 2}, {6, 4}, {4, 2}};
    for (const auto& pair : kPairs)
        MP_CompareExchange(p[pair[0]], p[pair[1]]);
    return p[4];
}
