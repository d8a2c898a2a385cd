/*
 * Checks the kernel that cuts a picture into flat tiles. The grid helper is tested on its own with
 * a table of sizes. For the kernel itself, relief and border are switched off and the distinct
 * colours of the result are counted, which limits how many tiles there can be. The last test keeps
 * one parameter set and changes it step by step, so each stage starts from the values left by the
 * one before.
 */
#include "MP_calc_artworkfx_polygon.h"

#include "artwork_test_support.h"

#include <set>
#include <tuple>

using namespace artworktest;

namespace {

const KernelCase kPolygon{"MP_calcPixelPolygonize", 8, 9, true, [](MP_Params& p) {
                              p.p[0][0] = 0.0f;
                              p.p[1][0] = 0.505f;
                              p.p[2][0] = 0.5f;
                              p.p[3][0] = 1.0f;
                              p.p[4][0] = 0.25f;
                              p.p[7][2] = p.p[7][3] = p.p[7][4] = 0.1f;
                          }};

class PolygonKernel : public BlurKernelTest
{
};

// Collects the distinct RGB triples of a picture. Tiles that share a colour count once, so for
// flat tiles the size is at most the number of tiles.
std::set<std::tuple<int, int, int>> colours(const Picture& p)
{
    std::set<std::tuple<int, int, int>> s;
    for (size_t i = 0; i < p.size(); i += 3)
        s.insert({p[i], p[i + 1], p[i + 2]});
    return s;
}

TEST_F(PolygonKernel, FrameRules)
{
    checkFrameRules(kPolygon, *withWindow(kPolygon, 1));
    // A very elongated strip has a grid of one row.
    auto p = withWindow(kPolygon, 1);
    run(kPolygon.name, rampPicture(3, 2000, 2), 3, 2000, *p);
    run(kPolygon.name, rampPicture(2000, 3, 2), 2000, 3, *p);
}

TEST_F(PolygonKernel, GridFollowsFinenessAndShape)
{
    struct Case
    {
        int w, h;
        float fine;
        int nx, ny;
    };
    // The long side gets 5 cells at fineness 0 and 200 at 1; the short side follows in proportion
    // but never drops below 1. So 300 x 200 gives 200 x 200 / 300 = 133, and 3 x 2000 gives 0.3,
    // raised to 1.
    for (const Case c : {Case{100, 100, 0.0f, 5, 5}, Case{100, 100, 1.0f, 200, 200}, Case{300, 200, 1.0f, 200, 133},
                         Case{200, 300, 1.0f, 133, 200}, Case{3, 2000, 1.0f, 1, 200}, Case{2000, 3, 0.0f, 5, 1}})
    {
        int nx = 0, ny = 0;
        MP_PolygonizeGrid(c.w, c.h, c.fine, nx, ny);
        EXPECT_EQ(nx, c.nx) << c.w << "x" << c.h;
        EXPECT_EQ(ny, c.ny) << c.w << "x" << c.h;
    }
}

TEST_F(PolygonKernel, TilesAreFlatRepeatableAndMergeable)
{
    const int w = 60, h = 60;
    const Picture source = rampPicture(w, h, 9);
    auto p = withWindow(kPolygon, 1);
    p->p[1][0] = 0.0f; // 5 x 5 squares
    p->p[2][0] = 0.0f; // no relief
    p->p[4][0] = 0.0f; // no border
    const Picture quads = run(kPolygon.name, source, w, h, *p);
    EXPECT_EQ(run(kPolygon.name, source, w, h, *p), quads);
    EXPECT_LE(colours(quads).size(), 25u);
    // The lower limit rules out a result that is nearly uniform, which the upper one would accept.
    EXPECT_GT(colours(quads).size(), 10u);
    p->p[3][0] = 0.0f; // triangles
    // Two triangles for each of the 25 squares make at most 50 colours.
    EXPECT_LE(colours(run(kPolygon.name, source, w, h, *p)).size(), 50u);
    EXPECT_GT(colours(run(kPolygon.name, source, w, h, *p)).size(), colours(quads).size());

    // Two flat halves whose colours differ by less than 4096 (tiles on the
    // seam mix them): "Auflösen" 1 merges every tile into the first.
    Picture halves = flatPicture(w, h, 20000, 20000, 20000);
    // Half of the values are the top 30 rows. The five tile rows are 12 pixels high, so the middle
    // one covers rows 24 to 35 and straddles the seam, which adds mixed colours to the two flat
    // ones.
    for (size_t i = 0; i < halves.size() / 2; ++i)
        halves[i] = 22000;
    p->p[3][0] = 1.0f;
    EXPECT_GT(colours(run(kPolygon.name, halves, w, h, *p)).size(), 2u);
    p->p[6][0] = 1.0f;
    EXPECT_EQ(colours(run(kPolygon.name, halves, w, h, *p)).size(), 1u);
    // A border in pure red marks the tile edges only.
    p->p[6][0] = 0.0f;
    p->p[4][0] = 1.0f;
    p->p[7][2] = 1.0f;
    p->p[7][3] = p->p[7][4] = 0.0f;
    const Picture bordered = run(kPolygon.name, source, w, h, *p);
    size_t red = 0;
    for (size_t i = 0; i < bordered.size(); i += 3)
        red += bordered[i] == 65535 && bordered[i + 1] == 0;
    // Of 3600 pixels, more than 60 but fewer than 1800 must be red: edges are drawn, yet the tiles
    // are not covered.
    EXPECT_GT(red, static_cast<size_t>(w));
    EXPECT_LT(red, static_cast<size_t>(w * h / 2));
}

} // namespace
