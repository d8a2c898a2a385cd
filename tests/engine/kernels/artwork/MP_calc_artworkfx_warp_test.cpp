/*
 * Runs the warp and cubify kernels on small synthetic pictures and checks the output pixels
 * against bounds worked out by hand. Both go through the shared frame checks first, then each gets
 * cases of its own. The cubify cases also need a texture in slot 3, which the fixture provides
 * once for the whole suite and which one case replaces for a while.
 */
#include "MP_calc_artworkfx_warp.h"

#include "MP_calc.h"
#include "MP_calc_artworkfx_textures.h"
#include "artwork_test_support.h"

#include <set>

using namespace artworktest;

namespace {

const KernelCase kWarp{"MP_calcPixelWarp", 4, 5, true, [](MP_Params& p) {
                           p.p[0][0] = 0.5f;
                           p.p[1][0] = 0.8f;
                           p.p[2][0] = p.p[2][1] = 0.5f;
                           flatCurve(p, 3, 1.0f);
                       }};
const KernelCase kCubify{"MP_calcPixelCubify", 4, 5, true, [](MP_Params& p) {
                             p.p[0][0] = 0.43f;
                             p.p[1][0] = 0.0f;
                             p.p[2][0] = 0.125f;
                             flatCurve(p, 3, 1.0f);
                         }};

class WarpKernels : public BlurKernelTest
{
protected:
    // This static method hides the base class's, and GoogleTest calls just this one, so the base
    // setup has to be called by hand.
    static void SetUpTestSuite()
    {
        BlurKernelTest::SetUpTestSuite();
        MP_FillEmptyArtworkSlots();
    }
};

TEST_F(WarpKernels, FrameRules)
{
    for (const KernelCase& k : {kWarp, kCubify})
        checkFrameRules(k, *defaults(k));
}

TEST_F(WarpKernels, CentreIsHeldInsideThePicture)
{
    const int w = 40, h = 30;
    const Picture source = rampPicture(w, h, 5);
    struct Case
    {
        float x, y;
        float cx, cy;
    };
    // Fractions scale by the picture size, then clamp to the last pixel: 1.0 x 40 = 40 becomes 39,
    // 0.5 x 30 stays 15.
    for (const Case c : {Case{-0.5f, -2.0f, 0, 0}, Case{1.0f, 1.0f, 39, 29}, Case{3.0f, 0.5f, 39, 15}})
    {
        auto p = defaults(kWarp);
        p->p[2][0] = c.x;
        p->p[2][1] = c.y;
        float cx, cy;
        MP_WarpCentre(p.get(), w, h, cx, cy);
        EXPECT_EQ(cx, c.cx);
        EXPECT_EQ(cy, c.cy);
        run(kWarp.name, source, w, h, *p); // no read outside the picture
    }
    // A curve at 0 leaves the picture as it is.
    auto off = defaults(kWarp);
    flatCurve(*off, 3, 0.0f);
    EXPECT_LE(maxDifference(run(kWarp.name, source, w, h, *off), source), 1);
    // Near the centre, with no glow, pixels keep their colour.
    auto still = defaults(kWarp);
    still->p[1][0] = 0.0f;
    const Picture out = run(kWarp.name, source, w, h, *still);
    EXPECT_LE(std::abs(pixel(out, w, 20, 15)[0] - pixel(source, w, 20, 15)[0]), 1);
}

TEST_F(WarpKernels, CubesNeedTheirTexture)
{
    const int w = 40, h = 30;
    // "Transparenz" 0: flat cubes in the average colour, shaded 1.2, 0.9, 0.6.
    const Picture grey = flatPicture(w, h, 20000, 20000, 20000);
    const Picture cubes = run(kCubify.name, grey, w, h, *defaults(kCubify));
    std::set<int> shades;
    for (size_t i = 0; i < cubes.size(); i += 3)
        shades.insert(cubes[i]);
    EXPECT_GE(shades.size(), 3u);
    // The upper bound leaves room for a few values besides the three shades, here about 24000,
    // 18000 and 12000.
    EXPECT_LE(shades.size(), 6u);
    // A cube texture narrower than 50 columns fails.
    void* saved = MP_UI_GetTexturePointer(3);
    const int sx = MP_UI_GetTextureSizeX(3), sy = MP_UI_GetTextureSizeY(3);
    // Same buffer, declared narrower. The checks below are EXPECTs, which don't leave the test, so
    // the real size is restored even when one fails.
    MP_UI_SetTextureData(3, 40, sy, saved, 6);
    Picture picture = grey;
    MP_Params params = *defaults(kCubify);
    EXPECT_EQ(MP_calcPixelCubify(w, h, picture.data(), picture.data(), 6, 6, &params), MP_EMPTYTEXTURE);
    EXPECT_EQ(MP_UI_GetEmptyTextureSlot(), 3);
    // A refused call must leave the picture untouched, although source and target are one buffer.
    EXPECT_EQ(picture, grey);
    MP_UI_SetTextureData(3, sx, sy, saved, 6);
}

} // namespace
