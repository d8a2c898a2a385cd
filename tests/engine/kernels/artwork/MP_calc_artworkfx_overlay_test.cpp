/*
 * Checks three kernels that blend a stored texture into the picture and share one set of defaults:
 * p[0][0] picks the texture slot and p[1][0] is the strength. The slots are filled once for the
 * whole suite before a kernel runs. One test empties a slot for a moment to see the error path,
 * then restores it.
 */
#include "MP_calc_artworkfx_overlay.h"

#include "MP_calc.h"
#include "MP_calc_artworkfx_textures.h"
#include "artwork_test_support.h"

using namespace artworktest;

namespace {

const auto kOverlayDefaults = [](MP_Params& p) {
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.25f;
};
const KernelCase kHW{"MP_calcPixelHWMotiv", 2, 3, true, kOverlayDefaults};
const KernelCase kMotiv{"MP_calcPixelMotiv", 2, 3, true, kOverlayDefaults};
const KernelCase kFlags{"MP_calcPixelFlags", 2, 3, true, kOverlayDefaults};

class OverlayKernels : public BlurKernelTest
{
protected:
    static void SetUpTestSuite()
    {
        // This function hides the base one, so the base set-up has to be called by name. Without
        // filled slots the kernels could return MP_EMPTYTEXTURE.
        BlurKernelTest::SetUpTestSuite();
        MP_FillEmptyArtworkSlots();
    }
};

TEST_F(OverlayKernels, FrameRules)
{
    for (const KernelCase& k : {kHW, kMotiv, kFlags})
        checkFrameRules(k, *defaults(k));
}

TEST_F(OverlayKernels, StrengthAndSlots)
{
    const int w = 50, h = 30;
    const Picture source = rampPicture(w, h, 12);
    for (const KernelCase& k : {kHW, kMotiv, kFlags})
    {
        auto none = defaults(k);
        none->p[1][0] = 0.0f;
        EXPECT_LE(maxDifference(run(k.name, source, w, h, *none), source), 1) << k.name;
    }
    // A full flag is the flag: its top left texel (200, 30, 40) in 16 bits.
    auto flag = defaults(kFlags);
    flag->p[1][0] = 1.0f;
    const Picture out = run(kFlags.name, source, w, h, *flag);
    // The 8-bit texel is scaled by 256: 200 becomes 51200 and 30 becomes 7680.
    EXPECT_NEAR(out[0], 200 * 256, 2);
    EXPECT_NEAR(out[1], 30 * 256, 2);
    // "Typ" 1 takes the group's last slot; an empty or sizeless slot fails.
    auto last = defaults(kFlags);
    last->p[0][0] = 1.0f;
    void* saved = MP_UI_GetTexturePointer(391);
    // The sizes must be read before the slot is set to 0 x 0, or the restore below would put zeros
    // back.
    const int sx = MP_UI_GetTextureSizeX(391), sy = MP_UI_GetTextureSizeY(391);
    MP_UI_SetTextureData(391, 0, 0, saved, 3);
    Picture picture = source;
    MP_Params params = *last;
    EXPECT_EQ(MP_calcPixelFlags(w, h, picture.data(), picture.data(), 6, 6, &params), MP_EMPTYTEXTURE);
    EXPECT_EQ(MP_UI_GetEmptyTextureSlot(), 391);
    EXPECT_EQ(picture, source);
    MP_UI_SetTextureData(391, sx, sy, saved, 3);
    EXPECT_EQ(MP_calcPixelFlags(w, h, picture.data(), picture.data(), 6, 6, &params), MP_SUCCESS);
}

} // namespace
