#include "MP_calc_nbframe.h"
#include "MP_spline.h"
#include "tm_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace {

using Sample = std::tuple<size_t, int, int>; // plane index, dx, dy

// The window as its rule reads, offset by offset: rows on the step grid from
// -r (in panorama mode from the first row inside the picture), columns on the
// grid of each row's half width, clipped to the picture or wrapped.
std::vector<Sample> referenceWindow(const MP_NBWalk& v, const MP_Params& p, int x, int y)
{
    std::vector<Sample> out;
    const int r = v.radius, d = v.step;
    const int y1 = std::min(r, v.height - 1 - y);
    int y0 = -r;
    if (v.panorama)
        y0 = y - r >= 0 ? -r : -y;
    for (int dy = y0; dy <= y1; dy += d)
    {
        if (!v.panorama && y + dy < 0)
            continue;
        const int h = std::min<int>(p.lx[500 + dy], v.reach);
        for (int dx = -h; dx <= h; dx += d)
        {
            int c = x + dx;
            if (v.panorama)
                c = ((c % v.width) + v.width) % v.width;
            else if (c < 0 || c > v.width - 1)
                continue;
            out.emplace_back(static_cast<size_t>(y + dy) * v.width + c, dx, dy);
        }
    }
    return out;
}

std::vector<Sample> walked(const MP_NBWalk& v, const MP_Params& p, int x, int y)
{
    std::vector<Sample> out;
    MP_NBForEachSample(v, p.lx, x, y, [&](size_t s, int dx, int dy) { out.emplace_back(s, dx, dy); });
    return out;
}

class NeighbourhoodFrame : public KernelTest
{
};

// The walk visits exactly the samples of the rule, in row order, for windows
// wider and taller than the picture, coarse steps and both edge modes.
TEST_F(NeighbourhoodFrame, WalkVisitsTheWindowOfTheRule)
{
    struct Case
    {
        int w, h, radius, step, panorama;
    };
    const Case cases[] = {{9, 7, 3, 1, 0}, {9, 7, 3, 1, 1}, {12, 11, 6, 3, 0}, {12, 11, 6, 3, 1},
                          {3, 2, 8, 2, 0},  {3, 2, 8, 2, 1},  {1, 1, 1, 3, 0},   {20, 4, 4, 4, 1}};
    for (const Case& c : cases)
    {
        MP_Params p = baseRecord(c.radius);
        const MP_NBWalk v{c.w, c.h, c.radius, c.step, std::min<int>(p.lx_max, 500), c.panorama};
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                ASSERT_EQ(walked(v, p, x, y), referenceWindow(v, p, x, y))
                    << c.w << "x" << c.h << " r" << c.radius << " d" << c.step << " pano" << c.panorama << " at "
                    << x << "," << y;
    }
}

// A radius below the loop step becomes 1; a radius is trimmed to a multiple
// of the step; a record asking for more than the weight table holds gets the
// table's largest window.
TEST_F(NeighbourhoodFrame, WindowIsSettledOnTheStepGridAndTheTable)
{
    struct Case
    {
        float control, unit;
        int loopstep, radius, step;
    };
    const Case cases[] = {{0.05f, 1.0f, 1, 24, 3}, {0.001f, 1.0f, 3, 1, 3}, {0.0f, 1.0f, 1, 1, 1},
                          {1.0f, 1.0f, 1, 460, 46}, {1.0f, 4.0f, 1, 460, 46}};
    for (const Case& c : cases)
    {
        MP_Params p = baseRecord(1);
        p.loopstep = c.loopstep;
        p.p[0][0] = c.control;
        p.unit_kernel_multiplier = c.unit;
        MP_setKernelSuperquadricTable(static_cast<int>(500 * c.control * c.unit), &p);
        MP_NBWalk v{};
        MP_NBSettleWindow(v, &p);
        EXPECT_EQ(v.radius, c.radius) << c.control << " x " << c.unit;
        EXPECT_EQ(v.step, c.step);
        EXPECT_LE(v.reach, 500);
        EXPECT_GE(v.reach, v.radius);
    }
}

// The spatial weights: 1 at the centre, e^-1/2 at the ends of the axes and
// e^-1 at the corners for the usual factor.
TEST_F(NeighbourhoodFrame, SpatialWeightsFallWithTheDistance)
{
    const MP_NBWalk v{10, 10, 8, 1, 9, 0};
    ASSERT_EQ(MP_NBSpatialTable(v, MP_NBHalfFactor(8)), MP_SUCCESS);
    EXPECT_FLOAT_EQ(MP_NBSpatial(0, 0), 1.0f);
    EXPECT_NEAR(MP_NBSpatial(0, 8), std::exp(-0.5f), 1e-4f);
    EXPECT_NEAR(MP_NBSpatial(-8, 0), std::exp(-0.5f), 1e-4f);
    EXPECT_NEAR(MP_NBSpatial(8, -8), std::exp(-1.0f), 1e-4f);
    EXPECT_GT(MP_NBSpatial(0, 9), 0.0f); // the reach beyond the radius is filled too
}

// The 3 x 3 window repeats the edge rows and columns, or wraps the columns.
TEST_F(NeighbourhoodFrame, SmallWindowRepeatsOrWrapsTheEdges)
{
    size_t idx[9];
    MP_NBWindow3x3(MP_NBWalk{4, 3, 1, 1, 1, 0}, 0, 0, idx);
    EXPECT_EQ(std::vector<size_t>(idx, idx + 9), (std::vector<size_t>{0, 0, 1, 0, 0, 1, 4, 4, 5}));
    MP_NBWindow3x3(MP_NBWalk{4, 3, 1, 1, 1, 1}, 3, 2, idx);
    EXPECT_EQ(std::vector<size_t>(idx, idx + 9), (std::vector<size_t>{6, 7, 4, 10, 11, 8, 10, 11, 8}));
    MP_NBWindow3x3(MP_NBWalk{1, 1, 1, 1, 1, 1}, 0, 0, idx);
    EXPECT_EQ(std::set<size_t>(idx, idx + 9), std::set<size_t>{0});
}

} // namespace
