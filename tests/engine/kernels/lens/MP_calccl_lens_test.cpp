/*
 * Runs the chromatic zoom and the raw geometry kernels by name on ramp pictures and compares the
 * results with the source. Each kernel has a case that holds its name and a function setting its
 * controls; a test takes a record from that case, or builds one from the base record, changes a
 * few controls and runs it. Neutral settings come first, so that a later difference can be put
 * down to the control that was moved. For the raw geometry, black pixels mark places that map
 * outside the source.
 */
#include "MP_calccl_lens.h"

#include "kernels/blur/blur_test_support.h"

#include <gtest/gtest.h>

using namespace blurtest;

namespace {

// The three zoom controls sit on both sides of 0.5, their neutral value, so the frame rules are
// checked with the channels moving apart.
const KernelCase kChromatic{"MP_calcPixelChromaticZoom", 5, 6, true, [](MP_Params& p) {
                                p.p[0][0] = 0.6f;
                                p.p[1][0] = 0.45f;
                                p.p[2][0] = 0.8f;
                                p.p[4][0] = 0.5f;
                                p.p[4][1] = 0.5f;
                            }};

// Must run before a test sets its own controls, since it overwrites the first four values in all
// ten rows. Rows 4 and 8 are the exceptions where 0, not 0.5, means no effect.
void neutralRaw(MP_Params& p)
{
    for (int b = 0; b < 10; ++b)
        for (int i = 0; i < 4; ++i)
            p.p[b][i] = 0.5f;
    p.p[4][0] = 0.0f; // zoom - 0.5
    p.p[8][0] = 0.0f; // no automatic zoom
}

const KernelCase kRaw{"MP_calcPixelRAWGeometry", -1, -1, true, [](MP_Params& p) {
                          neutralRaw(p);
                          p.p[0][0] = 0.3f;
                          p.p[1][0] = 0.6f;
                          p.p[3][0] = 0.55f;
                          p.p[9][0] = 0.4f;
                          p.p[9][3] = 0.7f;
                      }};

class LensKernels : public BlurKernelTest
{
};

TEST_F(LensKernels, FrameRules)
{
    checkFrameRules(kChromatic, *defaults(kChromatic));
    checkFrameRules(kRaw, *defaults(kRaw));
    // The automatic zoom is off in the case's own settings, so the rules are checked a second time
    // with it on.
    auto fit = defaults(kRaw);
    fit->p[8][0] = 1.0f;
    checkFrameRules(kRaw, *fit);
}

// i is the index of the pixel's first sample, not of the pixel, so callers multiply by 3.
bool blackPixel(const Picture& p, size_t i)
{
    return p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 0;
}

TEST_F(LensKernels, ChromaticZoomRows)
{
    const int w = 40;
    const int h = 30;
    const Picture source = rampPicture(w, h, 5);
    auto neutral = defaults(kChromatic);
    neutral->p[0][0] = neutral->p[1][0] = neutral->p[2][0] = 0.5f;
    Picture expected = source;
    // Neutral settings still pass through the float scale and are cut back to integers, which can
    // lower a value by 1. The expected picture takes the same route, so the comparison can be
    // exact.
    for (auto& v : expected)
        v = static_cast<unsigned short>(static_cast<int>(v * MP_INV65535 * 65535.0f));
    EXPECT_EQ(run(kChromatic.name, source, w, h, *neutral), expected);

    // Red at 1: green and blue are zoomed by 1 / 1.015, red shrinks towards
    // the centre; the centre pixel stays.
    auto red = defaults(kChromatic);
    red->p[0][0] = red->p[1][0] = 0.5f;
    red->p[2][0] = 1.0f;
    const Picture out = run(kChromatic.name, source, w, h, *red);
    const size_t centre = (15 * 40 + 20) * 3;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[centre + c], source[centre + c], 1);
    // The centre hardly moves under a zoom, so this check looks for the change over the whole
    // picture.
    EXPECT_GT(maxDifference(out, source), 500);
}

TEST_F(LensKernels, RawGeometryRows)
{
    const int w = 60;
    const int h = 40;
    const Picture source = rampPicture(w, h, 6);
    // Neutral: 0.9995 about the centre, so no pixel turns black.
    auto neutral = baseRecord();
    neutralRaw(*neutral);
    const Picture same = run(kRaw.name, source, w, h, *neutral);
    for (size_t i = 0; i < same.size(); i += 3)
        ASSERT_FALSE(blackPixel(same, i)) << i / 3;
    // The slight shrink blends neighbouring pixels, so the picture is close to the source but not
    // equal to it.
    EXPECT_LE(maxDifference(same, source), 1500);

    // Strong barrel correction leaves black corners; the automatic zoom
    // enlarges the picture until no border pixel maps outside.
    auto barrel = baseRecord();
    neutralRaw(*barrel);
    barrel->p[0][0] = 0.0f;
    const Picture corners = run(kRaw.name, source, w, h, *barrel);
    EXPECT_TRUE(blackPixel(corners, 0));
    EXPECT_TRUE(blackPixel(corners, (static_cast<size_t>(h) * w - 1) * 3));
    // The same barrel record is used again with just the automatic zoom added, so the corners can
    // be filled by nothing else.
    barrel->p[8][0] = 1.0f;
    const Picture fitted = run(kRaw.name, source, w, h, *barrel);
    // Only the border is checked, as the pixels farthest from the centre are the first to map
    // outside.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (y == 0 || y == h - 1 || x == 0 || x == w - 1)
            {
                ASSERT_FALSE(blackPixel(fitted, (static_cast<size_t>(y) * w + x) * 3)) << x << "," << y;
            }
}

} // namespace
