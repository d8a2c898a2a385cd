// Light and shadow colouring and highlight protection: greys keep their
// value, the ends of the luminance range take the curves, passes build on
// each other only in place.
#include "MP_calccl_colourlight.h"
#include "tm_test_support.h"

#include <cmath>

namespace {

class ColourLightKernels : public KernelTest
{
};

MP_Params colouring(float lights, float shadows)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = lights;
    p.p[1][0] = shadows;
    p.p[2][1] = 100.0f;
    return p;
}

MP_Params protection(float iteration, float strength, float colour)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = iteration;
    p.p[1][0] = strength;
    p.p[2][0] = colour;
    p.p[3][1] = 100.0f;
    return p;
}

double curve(double x, double p)
{
    return std::pow(std::log(1.0 + x) / std::log(2.0), p);
}

} // namespace

TEST_F(ColourLightKernels, ColouringKeepsTheChannelSum)
{
    // Greys keep their value whatever the powers.
    for (float s : {0.0f, 0.5f, 1.0f}) {
        MP_Params rec = colouring(s, 1.0f - s);
        Picture greys;
        for (unsigned short v : {1000, 20000, 32766, 50000, 65535})
            greys.insert(greys.end(), {v, v, v});
        EXPECT_LE(maxDifference(runKernel(MP_calcPixelColorLightShadow, greys, 5, 1, rec), greys), 1) << s;
    }
    // A bright pixel takes the lights' curve by F = 2 (Y - 0.5), rescaled to
    // the channel sum; a pixel just below mid-grey barely changes.
    MP_Params rec = colouring(1.0f, 0.5f); // lights power 6.25
    const Picture bright = uniformPicture(1, 1, 65535, 52000, 45000);
    const Picture out = runKernel(MP_calcPixelColorLightShadow, bright, 1, 1, rec);
    const double x[3] = {1.0, 52000 / 65535.0, 45000 / 65535.0};
    const long long Y = (5461LL * 52000 + 5460LL * 65535 + 5460LL * 45000) >> 14;
    const double F = 2.0 * (Y / 65535.0 - 0.5);
    double t[3], tsum = 0.0;
    for (int c = 0; c < 3; ++c)
        tsum += t[c] = curve(x[c], 6.25);
    const double J = F * (x[0] + x[1] + x[2]) / tsum;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[c], std::min(1.0, x[c] * (1.0 - F) + t[c] * J) * 65535.0, 3.0) << c;
    EXPECT_GT(out[0] - out[2], 65535 - 45000) << "more colourful";
    MP_Params same = colouring(1.0f, 1.0f);
    const Picture mid = uniformPicture(1, 1, 36000, 32000, 30000);
    EXPECT_LE(maxDifference(runKernel(MP_calcPixelColorLightShadow, mid, 1, 1, same), mid), 300);
}

TEST_F(ColourLightKernels, ProtectionPasses)
{
    const Picture src = testPicture(21, 13, 6);
    // Black and white pass unchanged.
    Picture ends = uniformPicture(2, 1, 0, 0, 0);
    for (int c = 0; c < 3; ++c)
        ends[3 + c] = 65535;
    MP_Params rec = protection(1.0f, 1.0f, 1.0f);
    EXPECT_EQ(runKernel(MP_calcPixelHighlightProtect, ends, 2, 1, rec), ends);
    // Dark pixels change very little (weights D^3).
    const Picture dark = uniformPicture(1, 1, 3000, 2000, 1000);
    MP_Params d = protection(0.5f, 1.0f, 0.5f);
    EXPECT_LE(maxDifference(runKernel(MP_calcPixelHighlightProtect, dark, 1, 1, d), dark), 2);
    // With two buffers every pass gives the first one's result; in place
    // the ten passes build on each other.
    MP_Params one = protection(0.0f, 0.9f, 0.7f), ten = protection(1.0f, 0.9f, 0.7f);
    // "Iteration" 1 also lowers the colour power, so compare ten passes of
    // the same curve: out of place (one pass) and in place (ten).
    const Picture apart = runKernel(MP_calcPixelHighlightProtect, src, 21, 13, ten);
    Picture together = src;
    ASSERT_EQ(MP_calcPixelHighlightProtect(21, 13, together.data(), together.data(), 6, 6, &ten), MP_SUCCESS);
    EXPECT_GT(maxDifference(together, apart), 50);
    Picture single = src;
    ASSERT_EQ(MP_calcPixelHighlightProtect(21, 13, single.data(), single.data(), 6, 6, &one), MP_SUCCESS);
    EXPECT_EQ(single, runKernel(MP_calcPixelHighlightProtect, src, 21, 13, one));
}
