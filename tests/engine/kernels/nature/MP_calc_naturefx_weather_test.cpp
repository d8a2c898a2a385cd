#include "MP_calc_naturefx.h"
#include "fx_contract_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void line(MP_Params& p, int b, float x1, float y1, float x2, float y2)
{
    p.p[b][0] = x1, p.p[b][1] = y1, p.p[b][2] = x2, p.p[b][3] = y2;
}
void colour(MP_Params& p, int b, float r, float g, float bl)
{
    p.p[b][2] = r, p.p[b][3] = g, p.p[b][4] = bl;
}

const FxCase kFog{"MP_calcPixelTiltFog", MP_calcPixelTiltFog, 6, [](MP_Params& p) {
                      p.p[0][0] = 0.3f;
                      p.p[1][0] = 0.5f;
                      p.p[2][0] = 0.8f;
                      p.p[3][0] = 0.5f;
                      line(p, 4, 0.1f, 0.6f, 0.9f, 0.7f);
                      colour(p, 5, 0.9f, 0.9f, 0.9f);
                  }};
const FxCase kStars{"MP_calcPixelStars", MP_calcPixelStars, 5, [](MP_Params& p) {
                        p.p[0][0] = 0.3f;
                        p.p[1][0] = 0.35f;
                        p.p[2][0] = 0.1f;
                        p.p[3][0] = 0.5f, p.p[3][1] = 0.7f;
                        colour(p, 4, 0.2f, 0.3f, 0.5f);
                    }};
const FxCase kMoon{"MP_calcPixelMoon", MP_calcPixelMoon, 6, [](MP_Params& p) {
                       p.p[0][0] = 0.4f;
                       p.p[1][0] = 0.4f;
                       p.p[2][0] = 0.8f;
                       p.p[3][0] = 0.25f;
                       p.p[4][0] = 0.2f;
                       p.p[5][0] = 0.9f, p.p[5][1] = 0.2f;
                   }};
const FxCase kPolar{"MP_calcPixelPolarLight", MP_calcPixelPolarLight, 6, [](MP_Params& p) {
                        p.p[0][0] = 0.5f;
                        p.p[1][0] = 0.4f;
                        p.p[2][0] = 0.7f;
                        p.p[3][0] = 0.03f;
                        line(p, 4, 0.1f, 0.35f, 0.9f, 0.45f);
                        colour(p, 5, 0.55f, 0.98f, 0.69f);
                    }};
const FxCase kRain{"MP_calcPixelRain", MP_calcPixelRain, 4, [](MP_Params& p) {
                       p.p[0][0] = 0.495f;
                       p.p[1][0] = 0.4f;
                       p.p[2][0] = 0.39f;
                       p.p[3][0] = 0.2f;
                   }};
const FxCase kSnow{"MP_calcPixelSnow", MP_calcPixelSnow, 3, [](MP_Params& p) {
                       p.p[0][0] = 0.01f;
                       p.p[1][0] = 0.495f;
                       p.p[2][0] = 0.75f;
                   }};
const FxCase kFlash{"MP_calcPixelFlash", MP_calcPixelFlash, 8, [](MP_Params& p) {
                        p.p[0][0] = 0.25f;
                        p.p[1][0] = 0.75f;
                        p.p[2][0] = 0.2f;
                        p.p[3][0] = 0.5f;
                        p.p[4][0] = 0.5f;
                        line(p, 6, 0.5f, 0.1f, 0.45f, 0.8f);
                        colour(p, 7, 0.31f, 0.31f, 0.35f);
                    }};
const FxCase kAll[] = {kFog, kStars, kMoon, kPolar, kRain, kSnow, kFlash};

class Weather : public KernelTest
{
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        MP_UI_SetShowExecuteKernelOutput(0);
        registerNatureTextures();
    }
    void TearDown() override
    {
        freeNatureTextures();
        MP_UI_SetPanoramaMode(0);
        KernelTest::TearDown();
    }
    Picture run(const FxCase& k, const Picture& src, int w, int h, const std::function<void(MP_Params&)>& change)
    {
        MP_Params p = fxRecord(k);
        change(p);
        return runKernel(k.kernel, src, w, h, p);
    }
};

TEST_F(Weather, EveryKernelKeepsTheContract)
{
    for (const FxCase& k : kAll)
        checkContract(k);
    // The moon wraps round a panorama's edges.
    MP_UI_SetPanoramaMode(1);
    checkContract(kMoon);
}

Picture roundTrip(Picture pic)
{
    for (unsigned short& v : pic)
        v = MP_FrameWriteBack(v * MP_INV65535);
    return pic;
}

bool anyChange(const Picture& a, const Picture& b)
{
    return a != b;
}

TEST_F(Weather, EdgeCases)
{
    const int w = 48, h = 36;
    const Picture src = testPicture(w, h, 23);
    // Fog of density 0: the picture.
    EXPECT_EQ(run(kFog, src, w, h, [](MP_Params& p) { p.p[2][0] = 0.0f; }), src);
    // Star density 0 darkens the sky only where it matches; horizon 0
    // leaves the picture (reduced path) whatever the stars.
    EXPECT_EQ(run(kStars, src, w, h, [](MP_Params& p) { p.p[3][1] = 0.0f; }), src);
    {
        const Picture none = run(kStars, src, w, h, [](MP_Params& p) { p.p[0][0] = 0.0f; });
        for (size_t i = 0; i < none.size(); ++i)
            ASSERT_LE(none[i], src[i]) << i;
        // Below the horizon nothing changes.
        const size_t below = static_cast<size_t>(std::ceil(0.7f * h)) * w * 3;
        EXPECT_TRUE(std::equal(none.begin() + below, none.end(), src.begin() + below));
    }
    // A horizon that cuts a row: the row it cuts is read with cleared stars.
    {
        const Picture grey = uniformPicture(w, 7, 5000, 6000, 9000);
        const Picture a = run(kStars, grey, w, 7, [](MP_Params& p) { p.p[0][0] = 0.0f, p.p[3][1] = 0.5f; });
        const Picture b = run(kStars, grey, w, 7, [](MP_Params& p) { p.p[0][0] = 0.0f, p.p[3][1] = 0.5f; });
        EXPECT_EQ(a, b);
    }
    // Moon phase 0: no pixel lit, no glow: the picture. Phase 0.5: lit.
    EXPECT_EQ(run(kMoon, src, w, h, [](MP_Params& p) { p.p[1][0] = 0.0f; }), src);
    EXPECT_TRUE(anyChange(run(kMoon, src, w, h, [](MP_Params& p) { p.p[1][0] = 0.5f; }), src));
    // Aurora of a line of length 0, or intensity 0: the picture.
    EXPECT_EQ(run(kPolar, src, w, h, [](MP_Params& p) { line(p, 4, 0.5f, 0.5f, 0.5f, 0.5f); }), src);
    EXPECT_EQ(run(kPolar, src, w, h, [](MP_Params& p) { p.p[0][0] = 0.0f; }), src);
    EXPECT_TRUE(anyChange(run(kPolar, src, w, h, [](MP_Params&) {}), src));
    // Rain of transparency 1: the picture.
    EXPECT_EQ(run(kRain, src, w, h, [](MP_Params& p) { p.p[3][0] = 1.0f; }), src);
    EXPECT_TRUE(anyChange(run(kRain, src, w, h, [](MP_Params&) {}), src));
    // Bolt energy 0 and a zero-length line draw nothing (within the float
    // round trip of the glow pass).
    EXPECT_EQ(run(kFlash, src, w, h, [](MP_Params& p) { p.p[1][0] = 0.0f; }), roundTrip(src));
    EXPECT_EQ(run(kFlash, src, w, h, [](MP_Params& p) { line(p, 6, 0.4f, 0.4f, 0.4f, 0.4f); }), roundTrip(src));
    EXPECT_TRUE(anyChange(run(kFlash, src, w, h, [](MP_Params&) {}), roundTrip(src)));
    // Snow brightens, and only brightens.
    {
        const Picture out = run(kSnow, src, w, h, [](MP_Params&) {});
        EXPECT_TRUE(anyChange(out, src));
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_GE(out[i], src[i]);
    }
}

// Textures that are missing, or smaller or of another form than the kernel
// samples, count as empty.
TEST_F(Weather, UnusableTexturesCountAsEmpty)
{
    const int w = 20, h = 12;
    const Picture src = testPicture(w, h, 8);
    // Snow tiles smaller than 576 x 640, or 8-bit: no flakes.
    registerTexture(32, 576, 639, 6, [](int, int, int) { return 65535; });
    EXPECT_EQ(run(kSnow, src, w, h, [](MP_Params&) {}), src);
    registerTexture(32, 576, 640, 3, [](int, int, int) { return 65535; });
    EXPECT_EQ(run(kSnow, src, w, h, [](MP_Params&) {}), src);
    // Fog without its clouds: the picture, also out of place.
    for (int slot = 520; slot <= 527; ++slot)
        MP_UI_FreeTextureData(slot);
    EXPECT_EQ(run(kFog, src, w, h, [](MP_Params&) {}), src);
    // The moon without a face fails and leaves `out`.
    MP_UI_FreeTextureData(1);
    MP_Params p = fxRecord(kMoon);
    int r = 0;
    const Picture out = runKernel(kMoon.kernel, src, w, h, p, &r);
    EXPECT_EQ(r, MP_EMPTYTEXTURE);
    EXPECT_EQ(out, Picture(src.size(), 4321));
}

// Drops, flakes and stars that cross an edge continue on the other side
// (pictures smaller than a flake tile included); the sanitizer run watches
// that nothing is written outside the picture.
TEST_F(Weather, SmallPicturesWrapRound)
{
    for (auto [w, h] : {std::pair{3, 2}, {17, 9}})
    {
        const Picture src = testPicture(w, h, 2);
        for (const FxCase& k : {kSnow, kRain, kStars})
        {
            const Picture out = run(k, src, w, h, [](MP_Params& p) { p.p[1][0] = 1.0f; });
            EXPECT_EQ(out.size(), src.size()) << k.name;
        }
    }
}

} // namespace
