// Retinex: scales, the recursive Gaussian, the stretch of a flat picture,
// masking, threads and in place, failures.
#include "MP_calc_tm.h"
#include "tm_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Exercises the retinex kernels from the blur helpers up to whole runs. The first cases call the
// scale distribution and the one-row Gaussian directly and compare them with closed forms. The
// later ones build a parameter record, push a small picture through a kernel driver and compare
// pictures, so a result is judged against its source, another run or the destination's fill value.
// Thread count, cancel request and allocation failures are settings outside the record, so each
// must be set before the run it is meant for.
class Retinex : public KernelTest
{
};

// The flat curve at 1 in block 5 and the 100 in block 6 let the effect through at full weight, so
// a test that wants masking or a geometry changes the returned record afterwards.
MP_Params retinexRecord(float scales, float strength, float spread)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = scales;
    p.p[1][0] = strength;
    p.p[2][0] = spread;
    setCurve(p, 5, 1, 1, 1, 1, 1, 1);
    p.p[6][1] = 100.0f;
    return p;
}

TEST_F(Retinex, ScalesAndTheirLimits)
{
    float s[8] = {};
    MP_RX_retinex_scales_distribution(s, 1, 250);
    EXPECT_FLOAT_EQ(s[0], 2.0f);
    MP_RX_retinex_scales_distribution(s, 5, 250);
    // With several scales the i-th of n is 2 + (250 / 2) * (i / (n - 1))^2: for i = 1 of 5 that is
    // 2 + 125 / 16 = 9.8125. A single scale gets just the base value 2.
    const float expect[5] = {2.0f, 2.0f + 250.0f / 32.0f, 2.0f + 250.0f / 8.0f, 2.0f + 9.0f * 250.0f / 32.0f,
                             2.0f + 125.0f};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(s[i], expect[i], 1e-4f);

    // The scale follows the longer side / 20, held to 20..250.
    const struct
    {
        int w, h;
        // Half the held size plus 2: 300 / 20 = 15 is raised to 20 and gives 12, while 6000 / 20 =
        // 300 is cut to 250 and gives 127.
        float largest;
    } sizes[] = {{1000, 6, 2.0f + 25.0f}, {300, 2, 2.0f + 10.0f}, {6000, 2, 2.0f + 125.0f}};
    for (const auto& c : sizes) {
        const Picture src = testPicture(c.w, c.h, 3);
        MP_Params rec = retinexRecord(1.0f, 1.0f, 0.0f);
        runKernel(MP_calcPixelRetinex, src, c.w, c.h, rec);
        // The run leaves its scales in this global table, so it must be read before the next run
        // overwrites it.
        EXPECT_NEAR(RetinexScales[4], c.largest, 1e-4f) << c.w;
    }
}

// The recursive Gaussian keeps the sum of an impulse and spreads it with a
// deviation close to sigma (these coefficients give 8 to 13 % more).
TEST_F(Retinex, RecursiveGaussianImpulseResponse)
{
    for (float sigma : {2.0f, 5.0f, 20.0f}) {
        // The impulse sits 400 samples from either end, 20 deviations at the largest sigma, so no
        // noticeable tail is lost at the borders.
        const int n = 801, centre = 400;
        std::vector<float> in(n, 0.0f), out(n), w(n + 3), y(n + 3);
        in[centre] = 1.0f;
        MP_RXcoefs c;
        MP_RX_compute_coefs3(&c, sigma);
        MP_RX_gausssmooth_hor(in.data(), out.data(), w.data(), y.data(), n, &c);
        double sum = 0, mean = 0, var = 0;
        for (int i = 0; i < n; ++i) {
            sum += out[i];
            mean += out[i] * i;
        }
        // Dividing by the measured sum keeps a gain error out of the mean and deviation; the sum
        // has its own check.
        mean /= sum;
        for (int i = 0; i < n; ++i)
            var += out[i] * (i - mean) * (i - mean);
        var /= sum;
        EXPECT_NEAR(sum, 1.0, 1e-3) << sigma;
        EXPECT_NEAR(mean, centre, 0.05) << sigma;
        EXPECT_NEAR(std::sqrt(var), sigma, 0.15 * sigma) << sigma;
    }
}

// A flat 32,768 restores to about 20.78 per channel, just above the stretch
// centre 20, which a = 1 stretches to about 41,334; black stays black.
TEST_F(Retinex, FlatPicturesStretchAroundTheCentre)
{
    const int w = 30, h = 20;
    MP_Params flatRecord = retinexRecord(0.0f, 1.0f, 0.0f);
    Picture out = runKernel(MP_calcPixelRetinex, uniformPicture(w, h, 32768, 32768, 32768), w, h,
                            flatRecord);
    EXPECT_NEAR(out[0], 41334, 60);
    // Also shows that the blur does not darken towards the borders, which would make edge pixels
    // differ from the first.
    EXPECT_EQ(maxDifference(out, uniformPicture(w, h, out[0], out[0], out[0])), 0);
    MP_Params rec = retinexRecord(0.0f, 1.0f, 0.0f);
    out = runKernel(MP_calcPixelRetinex, uniformPicture(w, h, 0, 0, 0), w, h, rec);
    EXPECT_EQ(out[0], 0);
}

TEST_F(Retinex, MaskAtZeroKeepsTheSourceAndRunsAgreeAcrossThreadsAndInPlace)
{
    const int w = 41, h = 29;
    const Picture src = testPicture(w, h, 12);
    const KernelDriver drivers[] = {MP_calcPixelRetinex, MP_calcPixelLumRetinex};
    for (KernelDriver d : drivers) {
        MP_Params rec = retinexRecord(0.6f, 0.0f, 0.5f);
        EXPECT_EQ(runKernel(d, src, w, h, rec), src);
        // Strength is back up here, so only the zero curve can hold the source.
        rec = retinexRecord(0.6f, 0.8f, 0.5f);
        setCurve(rec, 5, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(runKernel(d, src, w, h, rec), src);

        rec = retinexRecord(0.6f, 0.8f, 0.5f);
        MP_UI_SetIdealThreadCount(1);
        const Picture one = runKernel(d, src, w, h, rec);
        MP_UI_SetIdealThreadCount(8);
        const Picture eight = runKernel(d, src, w, h, rec);
        EXPECT_EQ(one, eight);
        // Without this, a kernel that merely copied its input would pass the equality checks
        // around it.
        EXPECT_NE(one, src);
        Picture inPlace = src;
        ASSERT_EQ(d(w, h, inPlace.data(), inPlace.data(), 6, 6, &rec), MP_SUCCESS);
        EXPECT_EQ(inPlace, eight);

        // Full path (geometry over everything) within one step of the reduced.
        setGeometryEllipse(rec.p[7], 4.0f, 4.0f, 0.5f, 0.5f);
        EXPECT_LE(maxDifference(runKernel(d, src, w, h, rec), eight), 1);
    }
}

TEST_F(Retinex, FailuresLeaveTheDestinationUntouched)
{
    const int w = 12, h = 9;
    const Picture src = testPicture(w, h, 4);
    for (KernelDriver d : {MP_calcPixelRetinex, MP_calcPixelLumRetinex}) {
        MP_Params rec = retinexRecord(0.5f, 0.8f, 0.5f);
        int r = 0;
        MP_SetAllocationFailureAfter(0);
        Picture out = runKernel(d, src, w, h, rec, &r);
        // Must be switched off before the cancel run, which would otherwise report the memory
        // failure instead.
        MP_SetAllocationFailureAfter(-1);
        EXPECT_EQ(r, MP_OUTOFMEMORY);
        EXPECT_EQ(out, Picture(src.size(), 4321));
        MP_UI_SetIsCalculatingCancelRequest(1);
        out = runKernel(d, src, w, h, rec, &r);
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(r, MP_CANCELLED);
        EXPECT_EQ(out, Picture(src.size(), 4321));
    }
    Picture in = src, out(src.size(), 4321);
    MP_Params rec = retinexRecord(0.5f, 0.8f, 0.5f);
    EXPECT_EQ(MP_ITER_calcPixelRetinex(w, h, in.data(), out.data(), 6, 6, &rec, nullptr), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_ITER_calcPixelLumRetinex(w, h, in.data(), out.data(), 6, 6, &rec, out.data(), nullptr),
              MP_OUTOFMEMORY);
}

} // namespace
