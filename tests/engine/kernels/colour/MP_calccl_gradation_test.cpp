// The logarithmic and per-channel gradation curves and the tonal adjustment,
// against the single-curve kernel and the curves' own values.
#include "MP_calccl_gradation.h"
#include "MP_spline.h"
#include "tm_test_support.h"

#include <algorithm>
#include <cmath>

namespace {

class GradationKernels : public KernelTest
{
};

MP_Params curves(int count, const float (*y)[4])
{
    MP_Params p = baseRecord(1);
    for (int c = 0; c < count; ++c)
        setCurve(p, c, 0.0f, y[c][0], y[c][1], y[c][2], y[c][3], 1.0f);
    p.p[count == 3 ? 3 : 1][1] = 100.0f;
    return p;
}

// The spline value of curve block `block` at x.
float curveAt(const MP_Params& p, int block, float x)
{
    const float* c = p.p[block];
    return MP_cubicSpline(1, x, -0.01f, c[2], c[4], c[6], c[8], 1.01f, c[1], c[3], c[5], c[7], c[9], c[11]);
}

} // namespace

TEST_F(GradationKernels, LogarithmicCurvesSquareTheirPoints)
{
    const Picture src = testPicture(31, 17, 9);
    const float y[1][4] = {{0.5f, 0.7f, 0.8f, 0.9f}};
    MP_Params log = curves(1, y);
    const Picture viaLog = runKernel(MP_calcPixelLogGradationLagrange, src, 31, 17, log);
    // The record keeps the squared points; the plain kernel with them gives
    // the same picture.
    EXPECT_FLOAT_EQ(log.p[0][3], 0.25f);
    EXPECT_FLOAT_EQ(log.p[0][2], 0.04f);
    MP_Params squared = log;
    EXPECT_EQ(runKernel(MP_calcPixelGradationLagrange, src, 31, 17, squared), viaLog);
    // A second call squares them again.
    runKernel(MP_calcPixelLogGradationLagrange, src, 31, 17, log);
    EXPECT_FLOAT_EQ(log.p[0][3], 0.0625f);

    const float ys[3][4] = {{0.3f, 0.5f, 0.7f, 0.9f}, {0.2f, 0.4f, 0.6f, 0.8f}, {0.1f, 0.3f, 0.5f, 0.7f}};
    MP_Params logColour = curves(3, ys);
    const Picture c = runKernel(MP_calcPixelLogColorGradation, src, 31, 17, logColour);
    EXPECT_FLOAT_EQ(logColour.p[2][3], 0.01f);
    MP_Params plain = logColour;
    EXPECT_EQ(runKernel(MP_calcPixelColorGradation, src, 31, 17, plain), c);
}

TEST_F(GradationKernels, PerChannelCurvesOnGreys)
{
    // A grey pixel: each channel becomes its own curve's value at L.
    const float ys[3][4] = {{0.35f, 0.55f, 0.75f, 0.9f}, {0.2f, 0.4f, 0.6f, 0.8f}, {0.1f, 0.3f, 0.5f, 0.7f}};
    MP_Params rec = curves(3, ys);
    struct Row
    {
        unsigned short grey;
    };
    for (const Row& r : {Row{6553}, Row{26214}, Row{52428}}) {
        const Picture grey = uniformPicture(2, 1, r.grey, r.grey, r.grey);
        MP_Params p = rec;
        const Picture out = runKernel(MP_calcPixelColorGradation, grey, 2, 1, p);
        const float L = r.grey / 65535.0f;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[c] / 65535.0, curveAt(rec, c, L), 0.0005) << r.grey << " " << c;
        // A red curve above the identity turns the grey reddish.
        EXPECT_GT(out[0], out[1]);
        EXPECT_GT(out[1], out[2]);
    }
    // Black stays black whatever the curves.
    MP_Params p = rec;
    EXPECT_EQ(runKernel(MP_calcPixelColorGradation, uniformPicture(1, 1, 0, 0, 0), 1, 1, p), Picture(3, 0));
}

// Curves as a curve file may hold them, the inner x out of order and points
// beyond 0..1: each grey of a ramp takes the clamped spline through the
// points as they stand. Two neighbours whose x changed places leave a
// picture of many levels; a curve thrown about clips most of the ramp.
TEST_F(GradationKernels, CurvesOutOfOrderGiveTheirClampedSpline)
{
    struct Case
    {
        float points[12];
        int levels; // at least this many different greys
    } const cases[] = {
        {{0.0f, 0.0f, 0.2f, 0.2f, 0.5f, 0.5f, 0.45f, 0.45f, 0.8f, 0.8f, 1.0f, 1.0f}, 200},
        {{0.0f, 0.0f, 0.5f, 1.5f, 0.45f, -0.25f, 0.6f, 0.6f, 0.1f, 0.5f, 1.0f, 1.0f}, 2},
    };
    Picture ramp;
    for (int i = 0; i < 256; ++i)
        ramp.insert(ramp.end(), 3, static_cast<unsigned short>(i * 257));
    for (const Case& c : cases) {
        MP_Params rec = baseRecord(1);
        std::copy(c.points, c.points + 12, rec.p[0]);
        rec.p[1][1] = 100.0f;
        MP_Params p = rec;
        const Picture out = runKernel(MP_calcPixelGradationLagrange, ramp, 256, 1, p);
        std::vector<unsigned short> levels;
        for (int i = 1; i < 256; ++i) {
            EXPECT_NEAR(out[3 * i] / 65535.0, curveAt(rec, 0, i / 255.0f), 0.0005) << c.points[5] << " at " << i;
            levels.push_back(out[3 * i]);
        }
        std::sort(levels.begin(), levels.end());
        EXPECT_GE(std::unique(levels.begin(), levels.end()) - levels.begin(), c.levels) << c.points[5];
    }
}

TEST_F(GradationKernels, TonalAdjustmentFromEightSliders)
{
    Picture ramp;
    for (int i = 0; i < 256; ++i)
        ramp.insert(ramp.end(), 3, static_cast<unsigned short>(i * 257));
    auto adjust = [](const float (&s)[8]) {
        MP_Params p = baseRecord(1);
        for (int k = 0; k < 8; ++k)
            p.p[k][0] = s[k];
        p.p[8][1] = 100.0f;
        return p;
    };
    // The defaults lift the identity by less than a thousandth.
    MP_Params neutral = adjust({0.112f, 0.223f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f});
    const Picture same = runKernel(MP_calcPixelAdjustLuminance, ramp, 256, 1, neutral);
    for (size_t i = 3; i < ramp.size(); ++i) {
        EXPECT_GE(same[i] + 1, ramp[i]) << i;
        EXPECT_LE(same[i], ramp[i] + 0.0012 * 65535.0 + 1.0) << i;
    }
    // A slider sets the curve's value at its knot: "Schatten" (x = 2/9).
    MP_Params lifted = adjust({0.112f, 0.4f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f});
    const unsigned short knot = static_cast<unsigned short>(2.0 / 9.0 * 65535.0);
    const Picture k = runKernel(MP_calcPixelAdjustLuminance, uniformPicture(1, 1, knot, knot, knot), 1, 1, lifted);
    EXPECT_NEAR(k[0] / 65535.0, 0.4, 0.002);
    // Black stays black.
    EXPECT_EQ(runKernel(MP_calcPixelAdjustLuminance, Picture(3, 0), 1, 1, lifted), Picture(3, 0));
}
