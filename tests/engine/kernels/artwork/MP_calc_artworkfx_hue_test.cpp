/*
 * Checks the psychedelic and the pop-art kernel through the shared fixture. A case ties a kernel's
 * name to a function that fills in its default parameters. The tests take a fresh set from
 * defaults(), change the few values they are about, and compare what run() returns with the source
 * picture, with fixed limits or with its own first pixel.
 */
#include "MP_calc_artworkfx_hue.h"

#include "artwork_test_support.h"

using namespace artworktest;

namespace {

const KernelCase kPsycho{"MP_calcPixelPsycho", 4, 5, true, [](MP_Params& p) {
                             p.p[0][0] = 0.5f;
                             p.p[1][0] = 0.5f;
                             p.p[2][0] = 0.25f;
                             flatCurve(p, 3, 1.0f);
                         }};
const KernelCase kPopart{"MP_calcPixelPopart", 5, 6, true, [](MP_Params& p) {
                             p.p[0][0] = 0.12f;
                             p.p[1][0] = 0.5f;
                             p.p[2][0] = 0.5f;
                             p.p[3][0] = 0.0f;
                             p.p[4][0] = 1.0f;
                         }};

class ArtworkHueKernels : public BlurKernelTest
{
};

TEST_F(ArtworkHueKernels, FrameRules)
{
    checkFrameRules(kPsycho, *defaults(kPsycho));
    checkFrameRules(kPopart, *defaults(kPopart));
}

TEST_F(ArtworkHueKernels, PopartCopiesPerSide)
{
    struct Case
    {
        float count;
        int copies;
    };
    // The expected counts fit 1 + floor(9 x count), held at 10: 0.12 gives 1 + 1 = 2, 0.5 gives 1
    // + 4 = 5, and 7.0 stops at 10.
    for (const Case c : {Case{0.0f, 1}, Case{0.12f, 2}, Case{0.5f, 5}, Case{1.0f, 10}, Case{7.0f, 10}})
        EXPECT_EQ(MP_PopartCopies(c.count), c.copies) << c.count;

    // A grey picture stays grey in every copy: the saturation floor of
    // 0.001 tints each copy's own hue by at most 0.1 %.
    const int w = 40, h = 20;
    const Picture grey = flatPicture(w, h, 30000, 30000, 30000);
    for (float count : {0.0f, 0.12f, 1.0f})
    {
        auto p = defaults(kPopart);
        p->p[0][0] = count;
        const Picture out = run(kPopart.name, grey, w, h, *p);
        // Only red is compared, and with the first pixel rather than with 30000, so an even change
        // of brightness would pass.
        for (size_t i = 0; i < out.size(); i += 3)
            ASSERT_NEAR(out[i], out[0], 70) << count;
    }
    // A black pixel stays black.
    EXPECT_EQ(run(kPopart.name, flatPicture(w, h, 0, 0, 0), w, h, *defaults(kPopart))[0], 0);
}

TEST_F(ArtworkHueKernels, NeutralPsychedelicKeepsColours)
{
    const int w = 30, h = 20;
    const Picture source = rampPicture(w, h, 8);
    auto p = defaults(kPsycho);
    p->p[2][0] = 0.0f; // no spacing, no turn, no saturation shift
    EXPECT_LE(maxDifference(run(kPsycho.name, source, w, h, *p), source), 2);
    // A turn of 120 degrees moves red to green.
    p->p[0][0] = 0.5f + 120.0f / 360.0f;
    // The turn counts from 0.5 as a fraction of a full circle. p[2][0] is still 0 here, so the
    // turn is the only change.
    const Picture red = run(kPsycho.name, flatPicture(4, 4, 50000, 0, 0), 4, 4, *p);
    EXPECT_LT(red[0], 100);
    EXPECT_GT(red[1], 49000);
}

} // namespace
