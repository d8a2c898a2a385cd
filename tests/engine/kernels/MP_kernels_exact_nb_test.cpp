// The 3 x 3 averages give the same bits as their earlier loops with controls
// beyond the defaults of the shared table, on one thread and on all, in
// place or into a second buffer, in the AVX2 form of their row loops and in
// the plain one.
#include "exact_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

MP_Params subRecord(float amount, float mix)
{
    MP_Params p = nbRecord(nbKernel("MP_calcPixelSubDeNoiseAverage"));
    p.p[0][0] = amount;
    p.p[1][0] = mix;
    return p;
}

MP_Params averageRecord(float sharpness, float opacity)
{
    MP_Params p = nbRecord(nbKernel("MP_calcPixelDeNoiseAverage"));
    p.p[0][0] = sharpness;
    p.p[2][1] = opacity;
    return p;
}

const exact::ExactCase kCases[] = {
    // Overshooting the window mean with the rows beyond the picture left out.
    {"MP_calcPixelSubDeNoiseAverage", MP_calcPixelSubDeNoiseAverage, [](MP_Params& p) { p = subRecord(1.0f, 1.6f); },
     true, 0x78a300883495d6a1ull},
    // A weak mix through a soft ellipse, the side columns left out.
    {"MP_calcPixelSubDeNoiseAverage", MP_calcPixelSubDeNoiseAverage,
     [](MP_Params& p) {
         p = subRecord(0.8f, 0.3f);
         // An added ellipse: kind, radii, hardness, shape, opacity, centre.
         const float set[8] = {1.0f, 0.4f, 0.3f, 0.2f, 0.5f, 1.0f, 0.4f, 0.6f};
         std::copy(set, set + 8, p.p[2]);
     },
     false, 0x7123a27ee179523bull},
    // Another weight exponent, plain and wrapped at 60 %.
    {"MP_calcPixelDeNoiseAverage", MP_calcPixelDeNoiseAverage, [](MP_Params& p) { p = averageRecord(0.2f, 100.0f); },
     false, 0x40f5ba48b03719caull},
    {"MP_calcPixelDeNoiseAverage", MP_calcPixelDeNoiseAverage, [](MP_Params& p) { p = averageRecord(0.2f, 60.0f); },
     true, 0x699c895b8adf8e5cull},
};

class KernelsExactNb : public KernelsExactTest
{
protected:
    void TearDown() override
    {
        MP_NBAllowVectorLoops(true);
        KernelsExactTest::TearDown();
    }
};

TEST_F(KernelsExactNb, SameBitsAsBeforeAtEveryThreadCountAndInPlace)
{
    expectSameBits(kCases);
}

// On a processor without AVX2 the row loops take their plain form.
TEST_F(KernelsExactNb, PlainLoopsGiveTheSameBits)
{
    MP_NBAllowVectorLoops(false);
    EXPECT_FALSE(MP_NBVectorLoopsInUse());
    expectSameBits(kCases);
}

// Rows that end in a part of an eight-pixel step, or hold less than one.
TEST_F(KernelsExactNb, BothFormsAgreeOnRaggedWidths)
{
    const int widths[] = {125, 13};
    expectFormsAgreeOnRaggedWidths(kCases, widths, MP_NBAllowVectorLoops);
}

} // namespace
