#include "nb_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const NBKernel& kSharpen = kNBKernels[7];
const NBKernel& kSubSharpen = kNBKernels[8];

class SharpenKernels : public KernelTest
{
};

int planeLum(int v)
{
    return (5460 * v + 5462 * v + 5460 * v) >> 14;
}

// Sharpen's stretch of a centre against its window, from the rule's integer
// terms: (lum0 - min/2) / ((1/2 + max/2 - min/2) lum0), faded in by 20 x the
// range, at strength 1 and curve 1.
double sharpened(int centre, int ring, double strength)
{
    const int L = planeLum(centre), N = planeLum(ring);
    const int lo = std::min(L, N), hi = std::max(L, N);
    const double q = std::min(1.0, (hi - lo) * 20.0 / 65535.0);
    const double f = (L - (lo >> 1)) / ((L / 65535.0) * ((hi >> 1) + 32768 - (lo >> 1)));
    return centre * ((f * q + 1 - q) * strength + 1 - strength);
}

TEST_F(SharpenKernels, SharpenStretchesTheCentreAgainstItsWindow)
{
    struct Case
    {
        int centre, ring;
        float strength;
    };
    for (const Case c : {Case{40000, 30000, 1.0f}, Case{40000, 39000, 1.0f}, Case{20000, 26000, 0.8f},
                         Case{60000, 10000, 0.5f}})
    {
        const Picture src = greyPicture(3, 3, [&](int x, int y) { return x == 1 && y == 1 ? c.centre : c.ring; });
        MP_Params rec = nbRecord(kSharpen);
        rec.p[0][0] = c.strength;
        const Picture out = runKernel(kSharpen.driver, src, 3, 3, rec);
        const double expected = std::min(65535.0, sharpened(c.centre, c.ring, c.strength));
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(at(out, 3, 1, 1, ch), expected, 2.0) << c.centre << " in " << c.ring;
    }
}

// Neutral cases keep the picture up to the one level of the 0..1 round trip;
// a black centre in a bright window stays black instead of dividing by 0.
TEST_F(SharpenKernels, NeutralCasesAndABlackCentre)
{
    const int w = 9, h = 6;
    const Picture flat = uniformPicture(w, h, 1000, 30000, 65535);
    EXPECT_LE(maxDifference(runKernel(kSharpen.driver, flat, w, h, *std::make_unique<MP_Params>(nbRecord(kSharpen))),
                            flat),
              1);
    const Picture src = testPicture(w, h, 12);
    MP_Params rec = nbRecord(kSharpen);
    rec.p[0][0] = 0.0f;
    EXPECT_LE(maxDifference(runKernel(kSharpen.driver, src, w, h, rec), src), 1);
    rec = nbRecord(kSharpen);
    setCurve(rec, 1, 0, 0, 0, 0, 0, 0);
    EXPECT_LE(maxDifference(runKernel(kSharpen.driver, src, w, h, rec), src), 1);

    const Picture hole = greyPicture(3, 3, [](int x, int y) { return x == 1 && y == 1 ? 0 : 50000; });
    rec = nbRecord(kSharpen);
    EXPECT_EQ(at(runKernel(kSharpen.driver, hole, 3, 3, rec), 3, 1, 1), 0);
    rec.p[2][1] = 50.0f; // full path
    EXPECT_EQ(at(runKernel(kSharpen.driver, hole, 3, 3, rec), 3, 1, 1), 0);
}

// One-row and one-column pictures repeat the edge; panorama mode makes the
// first and last columns neighbours.
TEST_F(SharpenKernels, EdgesRepeatOrWrap)
{
    const Picture row = greyPicture(5, 1, [](int x, int) { return x == 0 ? 40000 : (x == 4 ? 30000 : 40000); });
    MP_Params rec = nbRecord(kSharpen);
    rec.p[0][0] = 1.0f;
    EXPECT_LE(std::abs(at(runKernel(kSharpen.driver, row, 5, 1, rec), 5, 0, 0) - 40000), 1);
    MP_UI_SetPanoramaMode(1);
    EXPECT_GT(at(runKernel(kSharpen.driver, row, 5, 1, rec), 5, 0, 0), 40100);
    MP_UI_SetPanoramaMode(0);
    const Picture column = greyPicture(1, 4, [](int, int y) { return y == 2 ? 40000 : 30000; });
    EXPECT_GT(at(runKernel(kSharpen.driver, column, 1, 4, rec), 1, 0, 2), 40100);
}

// Sub-sharpen with window weight 0 scales every channel by
// 1 - s + s v / (v + 65.535) (16-bit units); a strength above 1 may make the
// factor negative, which stores 0 rather than wrapping round.
TEST_F(SharpenKernels, SubSharpenFactor)
{
    const int w = 6, h = 4;
    const Picture src = testPicture(w, h, 14);
    MP_Params rec = nbRecord(kSubSharpen);
    rec.p[1][0] = 0.0f;
    const Picture out = runKernel(kSubSharpen.driver, src, w, h, rec);
    for (size_t i = 0; i < src.size(); i += 3)
    {
        const int v = (5460 * src[i] + 5462 * src[i + 1] + 5460 * src[i + 2]) >> 14;
        const double F = 0.5 + 0.5 * (v / 65535.0) / (v / 65535.0 + 0.001);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[i + c], std::min(65535.0, src[i + c] * F), 1.5);
    }
    const Picture edge = greyPicture(w, h, [](int x, int) { return x < 3 ? 2000 : 60000; });
    rec.p[0][0] = 3.0f;
    rec.p[1][0] = 1.0f;
    const Picture strong = runKernel(kSubSharpen.driver, edge, w, h, rec);
    for (int y = 0; y < h; ++y)
    {
        EXPECT_LE(at(strong, w, 2, y), 2000);
        EXPECT_EQ(at(strong, w, 3, y), 65535);
    }
}

} // namespace
