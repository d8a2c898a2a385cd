#include "nb_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const NBKernel& kErode = kNBKernels[3];
const NBKernel& kDilate = kNBKernels[4];
const NBKernel& kMinMax = kNBKernels[5];
const NBKernel& kIterative = nbKernel("MP_calcPixelDeNoiseIterative");
const NBKernel& kVariance = nbKernel("MP_calcPixelDeNoiseVariance");

class MinMaxKernels : public KernelTest
{
};

int planeLum(int v)
{
    return (5460 * v + 5462 * v + 5460 * v) >> 14;
}

// One erosion (or dilation) pass of a grey picture by its rule, in double
// precision: the cells whose plane luminance is below (above) the centre's
// pull it to their weighted mean.
Picture referencePass(const Picture& src, int w, int h, float sharpness, bool erode)
{
    const double a = 0.98 * sharpness + 0.5;
    Picture out = src;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int v = at(src, w, x, y);
            const float f = static_cast<float>(v);
            const int Ic = static_cast<int>(0.3333f * f + 0.3334f * f + 0.3333f * f);
            double W = 0, S = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                {
                    const int xx = x + dx, yy = y + dy;
                    if (xx < 0 || yy < 0 || xx >= w || yy >= h)
                        continue;
                    const int n = at(src, w, xx, yy);
                    const int P = planeLum(n);
                    if (erode ? P < Ic : P > Ic)
                    {
                        const double wt = std::exp(-(dx * dx + dy * dy) * a);
                        W += wt;
                        S += wt * n;
                    }
                }
            if (W > 0)
                for (int c = 0; c < 3; ++c)
                    out[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<unsigned short>(S / W);
        }
    return out;
}

// One pass against the rule computed directly, and against the brute-force
// 3 x 3 minimum and maximum: erosion lies between the window minimum and the
// pixel, dilation between the pixel and the window maximum.
TEST_F(MinMaxKernels, OnePassFollowsTheRuleWithinTheWindowExtremes)
{
    const int w = 16, h = 11;
    TestNoise noise(21);
    const auto values = noise.samples<unsigned short>(static_cast<size_t>(w) * h, 1000, 64000);
    const Picture src = greyPicture(w, h, [&](int x, int y) { return values[static_cast<size_t>(y) * w + x]; });
    for (const NBKernel* k : {&kErode, &kDilate})
    {
        SCOPED_TRACE(k->name);
        MP_Params rec = nbRecord(*k);
        rec.p[0][0] = 0.0f; // one pass
        const Picture out = runKernel(k->driver, src, w, h, rec);
        EXPECT_LE(maxDifference(out, referencePass(src, w, h, 0.75f, k == &kErode)), 1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                int lo = 65535, hi = 0;
                for (int yy = std::max(0, y - 1); yy <= std::min(h - 1, y + 1); ++yy)
                    for (int xx = std::max(0, x - 1); xx <= std::min(w - 1, x + 1); ++xx)
                    {
                        lo = std::min<int>(lo, at(src, w, xx, yy));
                        hi = std::max<int>(hi, at(src, w, xx, yy));
                    }
                const int v = at(src, w, x, y), o = at(out, w, x, y);
                if (k == &kErode)
                    EXPECT_TRUE(o >= lo && o <= v) << x << "," << y;
                else
                    EXPECT_TRUE(o >= v && o <= hi) << x << "," << y;
            }
    }
}

// Isolated pixels: dilation keeps a bright one and fills a dark one with the
// bright field; erosion does the opposite. Each further pass grows the bright
// spot of a dilation by one pixel; in panorama mode across the side edges.
TEST_F(MinMaxKernels, IsolatedPixelsAndPasses)
{
    const int w = 15, h = 15;
    const Picture spot = greyPicture(w, h, [](int x, int y) { return x == 7 && y == 7 ? 50000 : 10000; });
    const Picture hole = greyPicture(w, h, [](int x, int y) { return x == 7 && y == 7 ? 10000 : 50000; });
    MP_Params one = nbRecord(kDilate);
    one.p[0][0] = 0.0f;
    EXPECT_EQ(at(runKernel(kDilate.driver, spot, w, h, one), w, 7, 7), 50000);
    EXPECT_NEAR(at(runKernel(kDilate.driver, hole, w, h, one), w, 7, 7), 50000, 1);
    EXPECT_NEAR(at(runKernel(kErode.driver, hole, w, h, one), w, 7, 7), 10000, 1);
    // Erosion of the spot: itself (weight 1) and eight darker neighbours.
    const double a = 0.98 * 0.75 + 0.5, ws = std::exp(-a), wc = std::exp(-2 * a);
    EXPECT_NEAR(at(runKernel(kErode.driver, spot, w, h, one), w, 7, 7),
                (50000 + 10000 * 4 * (ws + wc)) / (1 + 4 * (ws + wc)), 1.0);

    MP_Params three = nbRecord(kDilate);
    three.p[0][0] = 0.25f; // int(9 x 0.25 + 1.01) = 3 passes
    const Picture grown = runKernel(kDilate.driver, spot, w, h, three);
    EXPECT_NEAR(at(grown, w, 10, 7), 50000, 1);
    EXPECT_NEAR(at(grown, w, 4, 10), 50000, 1);
    EXPECT_EQ(at(grown, w, 11, 7), 10000);

    const Picture edge = greyPicture(w, h, [](int x, int y) { return x == 0 && y == 7 ? 50000 : 10000; });
    EXPECT_EQ(at(runKernel(kDilate.driver, edge, w, h, one), w, w - 1, 7), 10000);
    MP_UI_SetPanoramaMode(1);
    EXPECT_NEAR(at(runKernel(kDilate.driver, edge, w, h, one), w, w - 1, 7), 50000, 1);
    MP_UI_SetPanoramaMode(0);
}

// A curve of 0 leaves erosion and dilation without effect; a failed
// allocation of any of their three buffers writes nothing.
TEST_F(MinMaxKernels, CurveZeroAndMissingBuffers)
{
    const int w = 9, h = 7;
    const Picture src = testPicture(w, h, 4);
    for (const NBKernel* k : {&kErode, &kDilate})
    {
        MP_Params rec = nbRecord(*k);
        setCurve(rec, 2, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(runKernel(k->driver, src, w, h, rec), src) << k->name;
        for (int failAfter : {0, 1})
        {
            int result = 0;
            MP_SetAllocationFailureAfter(failAfter);
            rec = nbRecord(*k);
            EXPECT_EQ(runKernel(k->driver, src, w, h, rec, &result), Picture(src.size(), 4321));
            EXPECT_EQ(result, MP_OUTOFMEMORY);
            MP_SetAllocationFailureAfter(-1);
        }
    }
}

// The min/max factor of a centre in a flat-ish window, worked out by hand
// from its rule; flat windows, black pixels and strength 0 keep the pixel.
TEST_F(MinMaxKernels, DeNoiseMovesAFlatCentreTowardsTheMean)
{
    const Picture src = greyPicture(3, 3, [](int x, int y) { return x == 1 && y == 1 ? 30000 : 30300; });
    MP_Params rec = nbRecord(kMinMax);
    const Picture out = runKernel(kMinMax.driver, src, 3, 3, rec);
    const double v = 0.99 * std::pow(0.5, 0.25);
    const double d = std::pow(v, 4), s = std::pow(v, 0.25), k = (1 - d) * 10 + 1;
    const int L = planeLum(30000), N = planeLum(30300);
    const double H = (N - L) / 65535.0 * k;
    const double m = (1 - s) + ((8.0 * N + L) * (0.111111 / L) * (1 - H) + H) * s;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(at(out, 3, 1, 1, c), 30000 * m, 1.5);
    EXPECT_GT(at(out, 3, 1, 1), 30000);

    const int w = 10, h = 6;
    const Picture flat = uniformPicture(w, h, 12000, 30000, 50000);
    EXPECT_LE(maxDifference(runKernel(kMinMax.driver, flat, w, h, rec), flat), 1);
    const Picture dark = greyPicture(w, h, [](int x, int) { return x == 3 ? 0 : 900; });
    const Picture darkOut = runKernel(kMinMax.driver, dark, w, h, rec);
    EXPECT_EQ(at(darkOut, w, 3, 2), 0);
    const Picture noisy = testPicture(w, h, 6);
    rec.p[0][0] = 0.0f;
    EXPECT_LE(maxDifference(runKernel(kMinMax.driver, noisy, w, h, rec), noisy), 1);
}

// The iterative denoise is the variance denoise of its own radius, sharpness
// and curve, then N min/max runs with strengths s0, s0 - s0 / N, ..., s0 / N
// (s0 = 0.99 x "Schärfe"): the same chain built from the two kernels (the
// min/max strength v from its control as (v / 0.99)^4) agrees within a
// level per run.
TEST_F(MinMaxKernels, IterativeIsVarianceThenFallingMinMaxRuns)
{
    const int w = 17, h = 12;
    const Picture src = testPicture(w, h, 15);
    for (const float iterations : {0.0f, 0.25f, 1.0f})
    {
        const int runs = static_cast<int>(9.0f * iterations + 1.0f);
        SCOPED_TRACE(runs);
        MP_Params rec = nbRecord(kIterative);
        rec.p[1][0] = iterations;
        rec.p[2][0] = 0.6f;
        setCurve(rec, 3, 1, 1, 0.9f, 0.9f, 1, 1);
        const Picture out = runKernel(kIterative.driver, src, w, h, rec);

        MP_Params variance = nbRecord(kVariance);
        variance.p[0][0] = rec.p[0][0];
        variance.p[1][0] = 0.6f;
        setCurve(variance, 2, 1, 1, 0.9f, 0.9f, 1, 1);
        Picture chain = runKernel(kVariance.driver, src, w, h, variance);
        const float s0 = 0.99f * 0.6f;
        for (int r = 0; r < runs; ++r)
        {
            const float v = s0 - static_cast<float>(r) * s0 / static_cast<float>(runs);
            MP_Params minmax = nbRecord(kMinMax);
            minmax.p[0][0] = std::pow(v / 0.99f, 4.0f);
            setCurve(minmax, 1, 1, 1, 0.9f, 0.9f, 1, 1);
            chain = runKernel(kMinMax.driver, chain, w, h, minmax);
        }
        EXPECT_LE(maxDifference(out, chain), runs + 1);
        EXPECT_GT(maxDifference(out, runKernel(kVariance.driver, src, w, h, variance)), runs + 1);
    }
}

// Its first step failing for want of memory fails the whole run: the
// destination is untouched.
TEST_F(MinMaxKernels, IterativeStopsWhenTheVarianceStepFails)
{
    const int w = 9, h = 7;
    const Picture src = testPicture(w, h, 8);
    MP_Params rec = nbRecord(kIterative);
    int result = 0;
    // The iterative denoise's own two buffers, then the variance denoise's
    // luminance plane, which fails.
    MP_SetAllocationFailureAfter(2);
    EXPECT_EQ(runKernel(kIterative.driver, src, w, h, rec, &result), Picture(src.size(), 4321));
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    MP_SetAllocationFailureAfter(-1);
}

} // namespace
