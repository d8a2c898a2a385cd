#include "nb_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const NBKernel& kEnhance = kNBKernels[0];
const NBKernel& kColorEnhance = kNBKernels[1];
const NBKernel& kArtwork = kNBKernels[2];

class EnhanceKernels : public KernelTest
{
};

// The plane luminance of a grey value with the test record's weights.
int planeLum(int v)
{
    return (5460 * v + 5462 * v + 5460 * v) >> 14;
}

// A 3 x 3 picture with a bright centre, radius 1: the centre's factor worked
// out from the walk's sums in double precision with exp and sqrt.
TEST_F(EnhanceKernels, EnhanceBrightensABrightCentreByTheBilateralDetail)
{
    const Picture src = greyPicture(3, 3, [](int x, int y) { return x == 1 && y == 1 ? 40000 : 30000; });
    MP_Params rec = nbRecord(kEnhance, 0.002f);
    const Picture out = runKernel(kEnhance.driver, src, 3, 3, rec);

    const double c = planeLum(40000), n = planeLum(30000);
    const double d = (c - n) / 65535.0;
    const double ring = 4 * std::exp(-0.5) + 4 * std::exp(-1.0);
    const double W = 1000.0 + ring / (d + 0.001);
    const double D = ring / (d + 0.001) * std::sqrt(d);
    const double lumdet = D / W;
    const double C = 40000 / 65535.0;
    const double inner = 0.9 * (1 + 1.3 * lumdet) + 0.1 * (1 + 5 * lumdet / (std::sqrt(3.0) * C + 0.001));
    const double expected = 40000 * (0.6 * inner + 0.4);
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_NEAR(at(out, 3, 1, 1, ch), expected, 3.0);
    EXPECT_LT(at(out, 3, 0, 0), 30000); // the darker ring gets darker
}

// A flat picture and the neutral controls give the picture back.
TEST_F(EnhanceKernels, NeutralCasesLeaveThePicture)
{
    const int w = 12, h = 9;
    const Picture flat = uniformPicture(w, h, 20000, 30000, 40000);
    for (const NBKernel* k : {&kEnhance, &kColorEnhance})
        EXPECT_LE(maxDifference(runKernel(k->driver, flat, w, h, *std::make_unique<MP_Params>(nbRecord(*k))), flat), 1)
            << k->name;

    const Picture src = testPicture(w, h, 2);
    MP_Params rec = nbRecord(kEnhance);
    rec.p[1][0] = 0.0f; // no macro detail
    EXPECT_LE(maxDifference(runKernel(kEnhance.driver, src, w, h, rec), src), 1);
    rec = nbRecord(kEnhance);
    setCurve(rec, 3, 0, 0, 0, 0, 0, 0); // curve 0 everywhere
    EXPECT_LE(maxDifference(runKernel(kEnhance.driver, src, w, h, rec), src), 1);
}

// ColorEnhance changes only pixels near the chosen hue; black is never
// changed and far hues are copied exactly.
TEST_F(EnhanceKernels, ColorEnhanceActsOnlyNearTheChosenHue)
{
    const int w = 8, h = 8;
    Picture src(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            unsigned short* p = &src[(static_cast<size_t>(y) * w + x) * 3];
            const bool near = x < 4;
            const unsigned short v = static_cast<unsigned short>((x + y) % 2 ? 30000 : 50000);
            p[0] = near ? v : 0;                               // near: the hue (0.9, 0.5, 0.3)
            p[1] = near ? static_cast<unsigned short>(v * 5 / 9) : static_cast<unsigned short>(y == 0 ? 0 : v);
            p[2] = near ? static_cast<unsigned short>(v * 3 / 9) : 0; // far: pure green, or black
        }
    MP_Params rec = nbRecord(kColorEnhance);
    const Picture out = runKernel(kColorEnhance.driver, src, w, h, rec);
    int changedNear = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                if (x >= 4)
                    EXPECT_EQ(at(out, w, x, y, c), at(src, w, x, y, c)) << x << "," << y;
                else
                    changedNear += at(out, w, x, y, c) != at(src, w, x, y, c);
            }
    EXPECT_GT(changedNear, 0);
}

// ArtworkEnhance measures the samples against the window's bilateral mean,
// which beside an edge leans towards the other side: most samples of the
// bright side lie above it, so the bright side darkens and the dark side
// brightens, flattening the edge into painted bands; far from the edge the
// picture stays.
TEST_F(EnhanceKernels, ArtworkEnhanceMeasuresAgainstTheWindowMean)
{
    const int w = 16, h = 6;
    const Picture src = greyPicture(w, h, [](int x, int) { return x < 8 ? 20000 : 45000; });
    const Picture out = runKernel(kArtwork.driver, src, w, h, *std::make_unique<MP_Params>(nbRecord(kArtwork, 0.006f)));
    EXPECT_LT(at(out, w, 8, 3), 45000 - 1000);
    EXPECT_GT(at(out, w, 7, 3), 20000 + 1000);
    EXPECT_NEAR(at(out, w, 0, 3), 20000, 20000 * 0.07);
}

// A radius below the loop step becomes 1, and with a step of 4 the window of
// (x, y) is the one sample (x - 1, y - 1): the first row and column have
// none, and keep their pixels exactly instead of dividing 0 by 0.
TEST_F(EnhanceKernels, EmptyWindowsKeepThePixel)
{
    const int w = 7, h = 5;
    const Picture src = testPicture(w, h, 8);
    for (const NBKernel* k : {&kEnhance, &kArtwork})
    {
        MP_Params rec = nbRecord(*k, 0.001f);
        rec.loopstep = 4;
        const Picture out = runKernel(k->driver, src, w, h, rec);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(at(out, w, x, 0, c), at(src, w, x, 0, c)) << k->name;
        for (int y = 0; y < h; ++y)
            EXPECT_EQ(at(out, w, 0, y), at(src, w, 0, y)) << k->name;
    }
}

} // namespace
