#include "MP_calc_artworkfx_mosaic.h"

#include "MP_calc.h"
#include "MP_calc_artworkfx_textures.h"
#include "artwork_test_support.h"

#include <cstdlib>

using namespace artworktest;

namespace {

const KernelCase kFoto{"MP_calcPixelFotoMosaik", 3, 4, true, [](MP_Params& p) {
                           p.p[0][0] = 0.75f;
                           p.p[1][0] = 0.0f;
                           p.p[2][0] = 0.5f;
                       }};
const KernelCase kTheme{"MP_calcPixelThemeMosaik", 3, 4, true, [](MP_Params& p) {
                            p.p[0][0] = 0.0f;
                            p.p[1][0] = 0.75f;
                            p.p[2][0] = 0.5f;
                        }};

class MosaicKernels : public BlurKernelTest
{
protected:
    static void SetUpTestSuite()
    {
        BlurKernelTest::SetUpTestSuite();
        MP_FillEmptyArtworkSlots();
    }
};

TEST_F(MosaicKernels, FrameRules)
{
    for (const KernelCase& k : {kFoto, kTheme})
        checkFrameRules(k, *defaults(k));
}

// A flat picture: the gamma-1 block and its three mirror images match
// exactly (total 0); the first of them wins, so the picture comes back
// (up to the gamma's rounding) in every tile, partial tiles included.
TEST_F(MosaicKernels, TiesTakeTheFirstBlockAndPartialTilesAreFilled)
{
    struct Case
    {
        int w, h;
    };
    for (const Case c : {Case{23, 17}, Case{3, 40}, Case{64, 48}})
    {
        auto p = defaults(kFoto);
        p->p[2][0] = 0.0f; // the block itself
        const Picture flat = flatPicture(c.w, c.h, 30000, 20000, 10000);
        EXPECT_LE(maxDifference(run(kFoto.name, flat, c.w, c.h, *p), flat), 1) << c.w << "x" << c.h;
        p->p[2][0] = 1.0f; // the block's pattern in the tile's colour
        EXPECT_LE(maxDifference(run(kFoto.name, flat, c.w, c.h, *p), flat), 2) << c.w << "x" << c.h;
    }
    // A black picture stays black with full tint (E = 0.001).
    auto p = defaults(kFoto);
    p->p[2][0] = 1.0f;
    EXPECT_EQ(run(kFoto.name, flatPicture(20, 20, 0, 0, 0), 20, 20, *p), flatPicture(20, 20, 0, 0, 0));
}

TEST_F(MosaicKernels, GammaBlocksAndTheirMirrors)
{
    // A 2 x 2 block, rows reversed by the mirror, columns by the flip.
    const unsigned short tile[12] = {65535, 0, 0, 0, 65535, 0, 0, 0, 65535, 16384, 16384, 16384};
    unsigned short out[12];
    mosaic_mirror(2, 2, tile, out, 1.0f);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[2], 65535);
    mosaic_flip(2, 2, tile, out, 1.0f);
    EXPECT_EQ(out[1], 65535);
    mosaic_mirrorflip(2, 2, tile, out, 1.0f);
    EXPECT_EQ(out[0], 16384);
    mosaic_gamma(2, 2, tile, out, 0.5f);
    EXPECT_NEAR(out[9], 32768, 1);
}

TEST_F(MosaicKernels, ThemeNeedsItsTexture)
{
    const int w = 30, h = 20;
    const Picture source = rampPicture(w, h, 2);
    auto p = defaults(kTheme);
    p->p[0][0] = 1.0f; // slot 542
    void* saved = MP_UI_GetTexturePointer(542);
    const int sx = MP_UI_GetTextureSizeX(542), sy = MP_UI_GetTextureSizeY(542);
    MP_UI_SetTextureData(542, 0, 0, nullptr, 6);
    Picture picture = source;
    MP_Params params = *p;
    EXPECT_EQ(MP_calcPixelThemeMosaik(w, h, picture.data(), picture.data(), 6, 6, &params), MP_EMPTYTEXTURE);
    EXPECT_EQ(MP_UI_GetEmptyTextureSlot(), 542);
    // Smaller than its 6 x 6 pieces.
    auto* tiny = static_cast<unsigned short*>(std::calloc(5 * 5 * 3, 2));
    MP_UI_SetTextureData(542, 5, 5, tiny, 6);
    EXPECT_EQ(MP_calcPixelThemeMosaik(w, h, picture.data(), picture.data(), 6, 6, &params), MP_EMPTYTEXTURE);
    EXPECT_EQ(picture, source);
    MP_UI_FreeTextureData(542);
    MP_UI_SetTextureData(542, sx, sy, saved, 6);
}

} // namespace
