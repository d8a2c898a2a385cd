#include "MP_calc_artworkfx_tone.h"

#include "MP_temptables.h"
#include "artwork_test_support.h"

#include <cmath>

using namespace artworktest;

namespace {

const KernelCase kPosterize{"MP_calcPixelPosterize", 1, 2, false, [](MP_Params& p) { p.p[0][0] = 0.48f; }};
const KernelCase kSolarize{"MP_calcPixelColorSolarize", 1, 2, false, [](MP_Params& p) { p.p[0][0] = 0.2f; }};
const KernelCase kBlackWhite{"MP_calcPixelBlackWhite", 3, 4, true, [](MP_Params& p) {
                                 p.p[0][0] = 0.02f;
                                 p.p[1][0] = 0.5f;
                                 flatCurve(p, 2, 0.8f);
                             }};

class ArtworkToneKernels : public BlurKernelTest
{
};

TEST_F(ArtworkToneKernels, FrameRules)
{
    checkFrameRules(kPosterize, *defaults(kPosterize));
    checkFrameRules(kSolarize, *defaults(kSolarize));
    checkFrameRules(kBlackWhite, *withWindow(kBlackWhite, 10));
}

// Grey pixels of luminance v: at the fewest levels (q = 0.302) the factor
// cuts v down to a multiple of q, squeezed into 0.005..0.995.
TEST_F(ArtworkToneKernels, PosterizeCutsTheLuminanceIntoBands)
{
    struct Case
    {
        unsigned short grey;
        float band; // v cut down to a multiple of q
    };
    const float q = 0.302f;
    auto p = defaults(kPosterize);
    p->p[0][0] = 0.0f;
    p->lumr = 0.25f;
    p->lumg = 0.5f;
    p->lumb = 0.25f;
    for (const Case c : {Case{0, 0.0f}, Case{15000, 0.0f}, Case{25000, q}, Case{45000, 2 * q}, Case{64000, 3 * q}})
    {
        const Picture out = run(kPosterize.name, flatPicture(2, 2, c.grey, c.grey, c.grey), 2, 2, *p);
        const float v = c.grey / 65535.0f;
        const float factor = c.grey == 0 ? 0.0f : (c.band / v) * 0.99f + 0.005f;
        EXPECT_NEAR(out[0], c.grey * factor, 3.0f) << c.grey;
    }
    // "alle": bright greys keep 98.5..99.5 % of their value.
    p->p[0][0] = 1.0f;
    const Picture all = run(kPosterize.name, flatPicture(2, 2, 50000, 50000, 50000), 2, 2, *p);
    EXPECT_GE(all[0], 0.985 * 50000);
    EXPECT_LE(all[0], 0.995 * 50000);
}

TEST_F(ArtworkToneKernels, SolarizeKeepsTheHue)
{
    const int w = 32, h = 16;
    const Picture source = rampPicture(w, h, 21);
    for (float strength : {0.0f, 0.2f, 0.7f, 1.0f})
    {
        auto p = defaults(kSolarize);
        p->p[0][0] = strength;
        const Picture out = run(kSolarize.name, source, w, h, *p);
        for (size_t i = 0; i < out.size(); i += 3 * 7)
        {
            // Channel ratios stay (the colour is only scaled).
            const double s = static_cast<double>(source[i]) + source[i + 1] + source[i + 2];
            const double o = static_cast<double>(out[i]) + out[i + 1] + out[i + 2];
            if (o < 3000)
                continue;
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(source[i + c] / s, out[i + c] / o, 0.01) << strength << " at " << i;
        }
    }
    // "Stärke" 0: the largest channel becomes the luminance x 0.999; grey
    // stays grey, black stays black.
    auto p = defaults(kSolarize);
    p->p[0][0] = 0.0f;
    const Picture grey = run(kSolarize.name, flatPicture(2, 1, 30000, 30000, 30000), 2, 1, *p);
    EXPECT_NEAR(grey[0], 30000 * 0.999f, 3.0f);
    EXPECT_EQ(grey[0], grey[1]);
    EXPECT_EQ(run(kSolarize.name, flatPicture(2, 1, 0, 0, 0), 2, 1, *p)[0], 0);
}

TEST_F(ArtworkToneKernels, BlackWhiteThresholdsByTheWindow)
{
    const int w = 30, h = 30;
    const Picture source = rampPicture(w, h, 4);
    // A mask curve of 0 returns the colour picture.
    auto none = withWindow(kBlackWhite, 10);
    flatCurve(*none, 2, 0.0f);
    EXPECT_LE(maxDifference(run(kBlackWhite.name, source, w, h, *none), source), 1);
    // White point 0: the threshold is one bin above the darkest occupied
    // one, so a flat picture turns black (colour x (1 - mask)).
    auto low = withWindow(kBlackWhite, 10);
    low->p[1][0] = 0.0f;
    EXPECT_NEAR(run(kBlackWhite.name, flatPicture(w, h, 20000, 20000, 20000), w, h, *low)[0], 20000 * 0.2f, 2.0f);
    // Dark left, bright from column 26, white point 0.5: the first bright
    // column sees a mostly dark window and turns white, the last dark one
    // stays below the window's median bin and turns black.
    Picture halves = flatPicture(w, h, 10000, 10000, 10000);
    for (int y = 0; y < h; ++y)
        for (int x = 26; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                halves[(static_cast<size_t>(y) * w + x) * 3 + c] = 50000;
    const Picture split = run(kBlackWhite.name, halves, w, h, *withWindow(kBlackWhite, 10));
    EXPECT_NEAR(pixel(split, w, 26, 15)[0], (50000 / 65535.0f * 0.2f + 0.8f) * 65535.0f, 2.0f);
    EXPECT_NEAR(pixel(split, w, 25, 15)[0], 10000 * 0.2f, 2.0f);
    // White point 100 %: every pixel below full luminance turns black.
    auto high = withWindow(kBlackWhite, 10);
    high->p[1][0] = 1.0f;
    const Picture dark = run(kBlackWhite.name, flatPicture(w, h, 60000, 60000, 60000), w, h, *high);
    EXPECT_NEAR(dark[0], 60000 * 0.2f, 2.0f);
    // Radii above the window table are held to it.
    auto huge = withWindow(kBlackWhite, 500);
    huge->p[0][0] = 1.0f;
    huge->unit_kernel_multiplier = 8.0f;
    run(kBlackWhite.name, source, w, h, *huge);
}

} // namespace
