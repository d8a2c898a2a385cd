/*
 * Runs two light kernels by name and checks their 16-bit output pictures against known properties
 * instead of stored images. Each test takes the record from defaults() for a kernel case,
 * overrides the few controls it is about, and passes it with a synthetic ramp or flat picture to
 * run(). Neutral settings must give the source back, and paired runs that differ in one control
 * show whether that control matters.
 */
#include "MP_calccl_vignette.h"

#include "kernels/blur/blur_test_support.h"

#include <gtest/gtest.h>

using namespace blurtest;

namespace {

// The first control sits at 0.45, just below its neutral 0.5, so the default record already
// darkens. The three equal values in row 4 form a grey, which acts as no tint.
const KernelCase kVignette{"MP_calcPixelVignette", 5, 6, false, [](MP_Params& p) {
                               p.p[0][0] = 0.45f;
                               p.p[1][0] = 0.10f;
                               p.p[2][0] = 0.5f;
                               p.p[3][0] = 0.5f;
                               p.p[3][1] = 0.5f;
                               p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f;
                           }};
const KernelCase kCenter{"MP_calcPixelCenterLight", 4, 5, false, [](MP_Params& p) {
                             p.p[0][0] = 0.6f;
                             p.p[1][0] = 0.4f;
                             p.p[2][0] = 0.5f;
                             p.p[3][0] = 0.5f;
                             p.p[3][1] = 0.5f;
                         }};

class VignetteKernels : public BlurKernelTest
{
};

TEST_F(VignetteKernels, FrameRules)
{
    for (const KernelCase& k : {kVignette, kCenter})
        checkFrameRules(k, *defaults(k));
}

TEST_F(VignetteKernels, NeutralControlsAndTints)
{
    const int w = 40;
    const int h = 30;
    const Picture source = rampPicture(w, h, 3);
    // "Intensität" 0.5: the full path returns the source, the reduced one
    // too but for channels of 0, which count as 1.
    auto neutral = defaults(kVignette);
    neutral->p[0][0] = 0.5f;
    Picture expected = source;
    for (auto& v : expected)
        v = std::max<unsigned short>(v, 1);
    // Makes sure the ramp contains channels of 0. Without them the raised picture would equal the
    // source, and the next check would no longer cover the lift from 0 to 1.
    ASSERT_NE(expected, source);
    EXPECT_EQ(run(kVignette.name, source, w, h, *neutral), expected);
    neutral->p[5][1] = 99.999f;
    EXPECT_LE(maxDifference(run(kVignette.name, source, w, h, *neutral), source), 1);
    // Both centre-light sliders at 0.5: exponent 1 everywhere.
    auto flat = defaults(kCenter);
    flat->p[0][0] = 0.5f;
    flat->p[1][0] = 0.5f;
    EXPECT_LE(maxDifference(run(kCenter.name, source, w, h, *flat), source), 1);

    // Any grey tint is no tint; a colour tints the darkened area by the
    // pixel's luminance.
    auto white = defaults(kVignette);
    auto grey = defaults(kVignette);
    grey->p[4][2] = grey->p[4][3] = grey->p[4][4] = 0.4f;
    const Picture plain = run(kVignette.name, source, w, h, *white);
    EXPECT_EQ(run(kVignette.name, source, w, h, *grey), plain);
    auto orange = defaults(kVignette);
    orange->p[0][0] = 0.3f;
    orange->p[4][2] = 1.0f;
    orange->p[4][3] = 0.5f;
    orange->p[4][4] = 0.0f;
    const Picture tinted = run(kVignette.name, flatPicture(w, h, 30000, 30000, 30000), w, h, *orange);
    EXPECT_GT(tinted[0], tinted[2] + 1000); // a corner: red above blue
}

TEST_F(VignetteKernels, SquarePicturesIgnoreTheAspect)
{
    const Picture source = rampPicture(32, 32, 4);
    for (const KernelCase& k : {kVignette, kCenter})
    {
        // Controls at 0 and 1 are the two extremes of the shape setting; with width equal to
        // height both must give identical pictures.
        auto circle = defaults(k);
        circle->p[2][0] = 0.0f;
        auto shape = defaults(k);
        shape->p[2][0] = 1.0f;
        EXPECT_EQ(run(k.name, source, 32, 32, *circle), run(k.name, source, 32, 32, *shape)) << k.name;
    }
    // Darkening grows towards the edges.
    const Picture grey = flatPicture(40, 30, 40000, 40000, 40000);
    const Picture dark = run(kVignette.name, grey, 40, 30, *defaults(kVignette));
    // Index (15 * 40 + 20) * 3 = 1860 is the red value of pixel (20, 15), the middle of the 40 x
    // 30 picture; index 0 is the corner.
    EXPECT_LT(dark[0], dark[(15 * 40 + 20) * 3]);
    // "Mitte" 1 makes the centre white.
    auto bright = defaults(kCenter);
    bright->p[0][0] = 1.0f;
    EXPECT_EQ(run(kCenter.name, grey, 40, 30, *bright)[(15 * 40 + 20) * 3], 65535);
}

} // namespace
