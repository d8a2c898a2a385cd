#include "MP_aperture.h"
#include "MP_calccl_bokeh.h"

#include "blur_test_support.h"

#include <gtest/gtest.h>

#include <string>

#include <cstdlib>
#include <cstring>

using namespace blurtest;

namespace {

const KernelCase kBokeh{"MP_calcPixelBokehBlur", 6, 7, true, [](MP_Params& p) {
                            p.p[0][0] = 0.0f;
                            p.p[1][0] = 0.5f;
                            p.p[2][0] = 0.5f;
                            p.p[3][0] = 0.25f;
                            p.p[4][0] = 0.5f;
                            p.p[5][0] = 0.5f;
                        }};
const KernelCase kLight{"MP_calcPixelBokehLight", 6, 7, true, [](MP_Params& p) {
                            p.p[0][0] = 0.0f;
                            p.p[1][0] = 0.5f;
                            p.p[2][0] = 0.5f;
                            p.p[3][0] = 0.625f;
                            p.p[4][0] = 0.5f;
                            p.p[5][0] = 0.5f;
                        }};

// The generated shapes in every aperture slot, taken out again after each
// case so that no other test finds them.
class BokehKernels : public BlurKernelTest
{
protected:
    void SetUp() override
    {
        BlurKernelTest::SetUp();
        EXPECT_EQ(MP_FillEmptyApertureSlots(), 32 + 18);
    }
    void TearDown() override
    {
        for (int s = MP_APERTURE_BOKEH_FIRST; s <= MP_APERTURE_BOKEH_LAST; ++s)
            MP_UI_FreeTextureData(s);
        for (int s = MP_APERTURE_LIGHT_FIRST; s <= MP_APERTURE_LIGHT_LAST; ++s)
            MP_UI_FreeTextureData(s);
        BlurKernelTest::TearDown();
    }
};

TEST_F(BokehKernels, GeneratedAperturesAreShapesInGreen)
{
    for (int shape = 0; shape < MP_APERTURE_SHAPES; ++shape)
    {
        unsigned short* t = MP_MakeApertureTexture(shape, 64);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t[(32 * 64 + 32) * 3 + 1] == 65535, shape != 1) << shape; // the ring is open
        EXPECT_EQ(t[1], 0) << shape;                                        // corners are dark
        std::free(t);
    }
    EXPECT_EQ(MP_MakeApertureTexture(0, 0), nullptr);
    EXPECT_EQ(MP_MakeApertureTexture(0, 256), nullptr);
}

TEST_F(BokehKernels, FrameRules)
{
    for (const KernelCase& k : {kBokeh, kLight})
    {
        checkFrameRules(k, *defaults(k));
        // Reduced light bokeh with an odd diameter of 13 (tw k = 64 x 0.2)
        // on a small copy of 12 x 8: the window must stop at the edges.
        auto odd = defaults(k);
        odd->p[1][0] = 13.5f / 64.0f / (5.0f * 0.4f);
        checkFrameRules(k, *odd, 30, 20);
    }
}

TEST_F(BokehKernels, ApertureSlotsThatCannotServeFail)
{
    const Picture source = rampPicture(20, 16, 1);
    struct Row
    {
        int sizeX, sizeY, itemSize;
    };
    for (const Row row : {Row{0, 0, 0}, Row{64, 32, 6}, Row{64, 64, 3}, Row{300, 300, 6}})
    {
        for (int slot : {MP_APERTURE_BOKEH_FIRST, MP_APERTURE_LIGHT_FIRST})
        {
            MP_UI_FreeTextureData(slot);
            if (row.sizeX > 0)
                MP_UI_AllocTextureData(slot, row.sizeX, row.sizeY, row.itemSize, 0);
        }
        for (const KernelCase& k : {kBokeh, kLight})
        {
            Picture picture = source;
            auto params = defaults(k);
            EXPECT_EQ(MP_UI_getKernelDriver(k.name)(20, 16, picture.data(), picture.data(), 6, 6, params.get()),
                      MP_EMPTYTEXTURE)
                << k.name << " " << row.sizeX << "x" << row.sizeY << " " << row.itemSize;
            EXPECT_EQ(MP_UI_GetEmptyTextureSlot(),
                      std::string(k.name) == kBokeh.name ? MP_APERTURE_BOKEH_FIRST : MP_APERTURE_LIGHT_FIRST);
            EXPECT_EQ(picture, source);
        }
    }
}

TEST_F(BokehKernels, ControlRows)
{
    const int w = 40;
    const int h = 30;
    const Picture flat = flatPicture(w, h, 40000, 30000, 20000);
    const Picture source = rampPicture(w, h, 2);
    // "Unschärfe" 0 on a flat picture: the down- and up-sampled picture.
    auto still = defaults(kBokeh);
    still->p[1][0] = 0.0f;
    EXPECT_LE(maxDifference(run(kBokeh.name, flat, w, h, *still), flat), 1);
    // Glow 0: every highlight weight is 1, a flat picture stays flat.
    auto plain = defaults(kBokeh);
    plain->p[3][0] = 0.0f;
    EXPECT_LE(maxDifference(run(kBokeh.name, flat, w, h, *plain), flat), 2);
    // "Sättigung" 0 turns the bokeh grey.
    auto grey = defaults(kBokeh);
    grey->p[4][0] = 0.0f;
    const Picture g = run(kBokeh.name, source, w, h, *grey);
    for (size_t i = 0; i < g.size(); i += 3)
    {
        EXPECT_NEAR(g[i], g[i + 1], 2) << i;
        EXPECT_NEAR(g[i], g[i + 2], 2) << i;
    }
    // The light bokeh darkens a dark picture and keeps white.
    const Picture white = flatPicture(w, h, 65535, 65535, 65535);
    EXPECT_LE(maxDifference(run(kLight.name, white, w, h, *defaults(kLight)), white), 1);
}

} // namespace
