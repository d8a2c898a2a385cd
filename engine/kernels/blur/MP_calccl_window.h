// The superquadric window walk of the focus and tilt-shift blurs: rows dy =
// -u, -u + t, ... and in each row columns dx = -w, -w + t, ... with w the
// row's half width from the record's lx table, cut at the picture's edges
// (no mirroring, no wrap). Offsets that fall before the picture are skipped
// in steps of t, so the samples keep their grid.
#pragma once

#include "MP_localexp.h"

#include <algorithm>
#include <cstddef>

// Radius of a window from its control, r0 = trunc(500 x control x preview
// scale x unit multiplier): the window tables cover offsets up to 500, so a
// larger radius is held to 500.
int MP_WindowRadius(float control, const struct MP_Params* params);

// First offset of the grid -half, -half + step, ... at which pos + offset is
// not below 0.
inline int MP_WindowFirst(int pos, int half, int step)
{
    int d = -half;
    if (pos + d < 0)
        d += (-(pos + d) + step - 1) / step * step;
    return d;
}

// Calls visit(dy, dx, index of the sample pixel) for every sample of the
// window of pixel (x, y); u and step at least 1, u at most 500.
template <class Visit>
inline void MP_WindowWalk(int x, int y, int width, int height, int u, int step, const short* lx, Visit&& visit)
{
    const int dyEnd = std::min(u, height - 1 - y);
    for (int dy = MP_WindowFirst(y, u, step); dy <= dyEnd; dy += step)
    {
        const int half = std::clamp(static_cast<int>(lx[MP_LOCALEXP_HALF + dy]), 0, MP_LOCALEXP_HALF);
        const int dxEnd = std::min(half, width - 1 - x);
        const size_t row = static_cast<size_t>(y + dy) * static_cast<size_t>(width);
        for (int dx = MP_WindowFirst(x, half, step); dx <= dxEnd; dx += step)
            visit(dy, dx, row + static_cast<size_t>(x + dx));
    }
}
