// Shared pieces of the artwork kernel tests: the blur family's frame checks,
// a record with a filled window table, and the luminance the kernels index.
#pragma once

#include "MP_spline.h"
#include "kernels/blur/blur_test_support.h"

namespace artworktest {

using namespace blurtest;

// The operator's defaults with the window half widths of `radius`, as the
// chain fills them from the catalogue's kernel size.
inline std::unique_ptr<MP_Params> withWindow(const KernelCase& k, int radius)
{
    auto p = defaults(k);
    MP_setKernelSuperquadricTable(radius, p.get());
    return p;
}

inline const unsigned short* pixel(const Picture& p, int width, int x, int y)
{
    return p.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
}

} // namespace artworktest
