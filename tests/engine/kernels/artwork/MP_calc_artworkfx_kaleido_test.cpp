/*
 * Checks the kaleidoscope and the painting kernel, both of which build their result in repeated
 * passes. The helpers that turn a control value into a number of corners or passes are tested on
 * their own with fixed tables. The kernels then run on small pictures whose outcome can be told by
 * counting bright pixels or by comparing the border with the source.
 */
#include "MP_calc_artworkfx_kaleido.h"

#include "artwork_test_support.h"

using namespace artworktest;

namespace {

const KernelCase kKaleido{"MP_calcPixelKaleidoskop", 5, 6, true, [](MP_Params& p) {
                              p.p[0][0] = 0.25f;
                              p.p[1][0] = 0.5f;
                              p.p[2][0] = 0.0f;
                              p.p[3][0] = 0.5f;
                              p.p[4][0] = p.p[4][1] = 0.5f;
                          }};
const KernelCase kPaint{"MP_calcPixelPointilize", 2, 3, true, [](MP_Params& p) {
                            p.p[0][0] = 0.1f;
                            p.p[1][0] = 0.0f;
                        }};

class KaleidoKernels : public BlurKernelTest
{
};

TEST_F(KaleidoKernels, FrameRules)
{
    for (const KernelCase& k : {kKaleido, kPaint})
        checkFrameRules(k, *defaults(k));
}

TEST_F(KaleidoKernels, PassCounts)
{
    struct Case
    {
        float control, psf;
        int count;
    };
    // These counts fit 3 + floor(13 x control), held at 16: 0.25 gives 3 + 3 = 6.
    for (const Case c : {Case{0.0f, 1, 3}, Case{0.25f, 1, 6}, Case{1.0f, 1, 16}, Case{5.0f, 1, 16}})
        EXPECT_EQ(MP_KaleidoskopCorners(c.control), c.count) << c.control; // n - 1 passes
    // At control 1, halving the second argument takes 50 passes down to 13, about a quarter, so
    // the count follows its square and is not proportional to it.
    for (const Case c : {Case{0.0f, 1, 1}, Case{1.0f, 0.5f, 13}, Case{1.0f, 1, 50}, Case{0.5f, 1, 25}})
        EXPECT_EQ(MP_PointilizePasses(c.control, c.psf), c.count) << c.control << " at " << c.psf;
}

TEST_F(KaleidoKernels, PassesKeepTheBrighterAndGrowPatches)
{
    const int w = 40, h = 40;
    // Each kaleidoscope pass keeps the brighter value: a picture with one
    // bright spot gains bright copies.
    Picture spot = flatPicture(w, h, 5000, 5000, 5000);
    for (int y = 8; y < 12; ++y)
        for (int x = 28; x < 32; ++x)
            for (int c = 0; c < 3; ++c)
                spot[(static_cast<size_t>(y) * w + x) * 3 + c] = 60000;
    auto p = defaults(kKaleido);
    p->p[3][0] = 0.0f;
    const Picture out = run(kKaleido.name, spot, w, h, *p);
    size_t bright = 0;
    for (size_t i = 0; i < out.size(); i += 3)
        bright += out[i] > 50000;
    // The spot covers 4 x 4 = 16 pixels, so more than 32 bright ones need over one full copy
    // besides the original.
    EXPECT_GT(bright, 16u * 2);
    // One painting pass with "Glättung" 0: each inner pixel takes the colour
    // of its highest-priority neighbour, the border keeps its own.
    auto one = defaults(kPaint);
    one->p[0][0] = 0.0f;
    const Picture source = rampPicture(w, h, 3);
    const Picture painted = run(kPaint.name, source, w, h, *one);
    for (int x = 0; x < w; ++x)
        EXPECT_EQ(pixel(painted, w, x, 0)[0], pixel(source, w, x, 0)[0]);
    // The border check would also pass if the kernel changed nothing; this rules that out.
    EXPECT_NE(painted, source);
}

} // namespace
