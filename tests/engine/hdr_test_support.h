// Helpers of the HDR weight kernel tests: a weight map run and the level a
// pixel needs for a given 14-bit luminance.
#pragma once

#include "MP_calc_hdr_weights.h"
#include "tm_test_support.h"

#include <algorithm>
#include <vector>

using WeightMap = std::vector<unsigned short>;

// Runs a weight kernel on a copy of `src` into a map prefilled with 0, which
// no weight kernel writes, so untouched pixels show.
inline WeightMap runWeights(KernelDriver driver, const Picture& src, int w, int h, MP_Params& rec,
                            int* result = nullptr, unsigned short fill = 0)
{
    Picture in = src;
    WeightMap out(static_cast<size_t>(w) * h, fill);
    const int r = driver(w, h, in.data(), out.data(), 6, 2, &rec);
    if (result)
        *result = r;
    else
        EXPECT_EQ(r, MP_SUCCESS);
    return out;
}

// The record of a weight kernel run: full size, loop step 1, the window
// outline of radius `windowRadius`, luminance weights summing to 1.
inline MP_Params weightRecord(int windowRadius = 1)
{
    MP_Params p = baseRecord(windowRadius);
    p.cpu_loopstep_mulitplier = 1000.0f; // step 1 for every radius used here
    return p;
}

inline unsigned short minOf(const WeightMap& m)
{
    return *std::min_element(m.begin(), m.end());
}
