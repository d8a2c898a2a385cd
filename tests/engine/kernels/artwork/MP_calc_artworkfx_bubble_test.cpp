/*
 * Runs three bubble kernels by name on small flat pictures and checks what they draw: kSoap and
 * kAir may only add light to the source, while kTea builds spheres whose size follows the
 * brightness of a cell. Each case carries a function that fills in the kernel's parameters, and
 * defaults() supplies the result to run() and checkFrameRules(). Texture slots and the panorama
 * mode outlive a single call, so a test that changes them has to put them back.
 */
#include "MP_calc_artworkfx_bubble.h"

#include "MP_calc.h"
#include "MP_calc_artworkfx_textures.h"
#include "MP_settings.h"
#include "artwork_test_support.h"

#include <cstdlib>

using namespace artworktest;

namespace {

const KernelCase kTea{"MP_calcPixelBubble", 3, 4, true, [](MP_Params& p) {
                          p.p[0][0] = 0.25f;
                          p.p[1][0] = 0.5f;
                          p.p[2][0] = 0.65f;
                          p.p[2][1] = 0.35f;
                      }};
const KernelCase kSoap{"MP_calcPixelSoapBubbles", 5, 6, true, [](MP_Params& p) {
                           p.p[0][0] = 0.495f;
                           p.p[1][0] = 0.8f;
                           p.p[2][0] = 0.5f;
                           p.p[3][0] = 1.0f;
                           p.p[4][0] = p.p[4][1] = 0.5f;
                       }};
const KernelCase kAir{"MP_calcPixelAirBubbles", 5, 6, true, [](MP_Params& p) {
                          p.p[0][0] = 0.495f;
                          p.p[1][0] = 0.495f;
                          p.p[2][0] = 0.3f;
                          p.p[3][0] = 0.1f;
                          p.p[4][0] = p.p[4][1] = 0.5f;
                      }};

class BubbleKernels : public BlurKernelTest
{
protected:
    static void SetUpTestSuite()
    {
        BlurKernelTest::SetUpTestSuite();
        // Runs once for the suite, so a slot changed by one test stays changed for the next.
        MP_FillEmptyArtworkSlots();
    }
};

TEST_F(BubbleKernels, FrameRules)
{
    for (const KernelCase& k : {kTea, kSoap, kAir})
        checkFrameRules(k, *defaults(k));
}

TEST_F(BubbleKernels, ScatteredBubblesDrawIntoTheDestinationOnly)
{
    const int w = 80, h = 60;
    const Picture source = flatPicture(w, h, 10000, 10000, 10000);
    for (const KernelCase& k : {kSoap, kAir})
    {
        // run() checks that the source stays as it was.
        const Picture out = run(k.name, source, w, h, *defaults(k));
        EXPECT_NE(out, source) << k.name;
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_GE(out[i], source[i]) << k.name; // light is only added
        // Panorama wraps bubbles across the left and right edges.
        MP_UI_SetPanoramaMode(1);
        const Picture wrapped = run(k.name, source, w, h, *defaults(k));
        // Reset inside the loop, or the next kernel's first picture would be drawn wrapped too.
        MP_UI_SetPanoramaMode(0);
        EXPECT_EQ(wrapped.size(), out.size());
    }
    // A bubble slot sized unlike slot 40 counts as missing: no bubbles.
    void* saved = MP_UI_GetTexturePointer(43);
    const int sx = MP_UI_GetTextureSizeX(43), sy = MP_UI_GetTextureSizeY(43);
    auto* small = static_cast<unsigned short*>(std::calloc(8 * 8 * 3, 2));
    MP_UI_SetTextureData(43, 8, 8, small, 6);
    // EXPECT rather than ASSERT: a failure must still reach the lines that restore the slot.
    EXPECT_EQ(run(kSoap.name, source, w, h, *defaults(kSoap)), source);
    // The small texture is freed while it still occupies the slot; after the restore this call
    // would hit the saved one.
    MP_UI_FreeTextureData(43);
    MP_UI_SetTextureData(43, sx, sy, saved, 6);
    EXPECT_NE(run(kSoap.name, source, w, h, *defaults(kSoap)), source);
}

TEST_F(BubbleKernels, TeaSpheresLeaveGapsBlack)
{
    const int w = 40, h = 30;
    // Dark cells get small spheres that leave gaps.
    const Picture grey = flatPicture(w, h, 5000, 5000, 5000);
    const Picture out = run(kTea.name, grey, w, h, *defaults(kTea));
    size_t black = 0, lit = 0;
    // Only red is sampled, one step of 3 per pixel, so 1200 pixels are counted.
    for (size_t i = 0; i < out.size(); i += 3)
        (out[i] == 0 ? black : lit) += 1;
    EXPECT_GT(black, 0u);
    EXPECT_GT(lit, 0u);
    // Bright cells get spheres that cover their whole cell.
    const Picture bright = run(kTea.name, flatPicture(w, h, 60000, 60000, 60000), w, h, *defaults(kTea));
    for (size_t i = 0; i < bright.size(); i += 3)
        ASSERT_GT(bright[i], 0) << i / 3;
    // A cell step larger than the picture: one sphere, centred.
    auto big = defaults(kTea);
    big->p[0][0] = 1.0f;
    const Picture one = run(kTea.name, flatPicture(4, 4, 30000, 30000, 30000), 4, 4, *big);
    EXPECT_GT(pixel(one, 4, 2, 2)[0], 0);
}

} // namespace
