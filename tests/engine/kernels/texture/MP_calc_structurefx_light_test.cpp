#include "MP_calc_structurefx.h"
#include "MP_calccl_points.h"
#include "MP_lumstat.h"
#include "structure_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

struct LightCase
{
    FxCase fx;
    int first, last;
    int itemSize;   // texel form the kernel reads
    int minSide;    // smallest usable texture side
};

void hueSaturation(MP_Params& p, int hue, int saturation)
{
    p.p[hue][0] = 0.5f;
    p.p[saturation][0] = 0.5f;
}

const LightCase kFault{{"MP_calcPixelFaultExposure", MP_calcPixelFaultExposure, 8,
                        [](MP_Params& p) {
                            p.p[1][0] = 0.0f;
                            p.p[2][0] = 0.0f;
                            p.p[3][0] = 0.4f;
                            p.p[4][0] = 0.1f;
                            hueSaturation(p, 5, 6);
                            setCurve(p, 7, 1, 1, 1, 1, 1, 1);
                        }},
                       680, 689, 3, 1};
const LightCase kBorder{{"MP_calcPixelLightBorder", MP_calcPixelLightBorder, 8,
                         [](MP_Params& p) {
                             p.p[1][0] = 0.0f;
                             p.p[2][0] = 0.2f;
                             p.p[3][0] = 0.75f;
                             p.p[4][0] = 0.5f;
                             hueSaturation(p, 5, 6);
                             p.p[6][0] = 0.8f; // more saturation: the pull back
                             setCurve(p, 7, 1, 1, 1, 1, 1, 1);
                         }},
                        630, 653, 3, 1};
const LightCase kGlow{{"MP_calcPixelStructureGlow", MP_calcPixelStructureGlow, 8,
                       [](MP_Params& p) {
                           p.p[1][0] = 0.25f;
                           p.p[2][0] = 0.6f;
                           p.p[3][0] = 0.75f;
                           hueSaturation(p, 4, 5);
                           p.p[4][0] = 0.7f;
                           p.p[6][0] = 0.4f, p.p[6][1] = 0.6f;
                           setCurve(p, 7, 0.2f, 0.5f, 1, 1, 0.8f, 0.6f);
                       }},
                      600, 623, 3, 1};
const LightCase kFirework{{"MP_calcPixelStructureFirework", MP_calcPixelStructureFirework, 8,
                           [](MP_Params& p) {
                               p.p[1][0] = 0.5f;
                               p.p[2][0] = 0.5f;
                               p.p[3][0] = 0.5f;
                               hueSaturation(p, 4, 5);
                               p.p[6][0] = 0.5f;
                               p.p[7][0] = 0.5f, p.p[7][1] = 0.25f;
                           }},
                          720, 737, 3, 1};
const LightCase kTone{{"MP_calcPixelStructureTone", MP_calcPixelStructureTone, 8,
                       [](MP_Params& p) {
                           p.p[1][0] = 0.5f;
                           p.p[2][0] = 0.6f;
                           hueSaturation(p, 3, 4);
                           p.p[5][0] = 0.1f;
                           p.p[6][0] = 0.1f;
                           setCurve(p, 7, 1, 1, 1, 1, 1, 1);
                       }},
                      140, 171, 6, 1};
const LightCase kDouble{{"MP_calcPixelStructureDouble", MP_calcPixelStructureDouble, 6,
                         [](MP_Params& p) {
                             p.p[0][0] = 0.1f; // slot 281: a picture of the table
                             p.p[1][0] = 0.5f;
                             p.p[2][0] = 0.5f;
                             p.p[3][0] = 0.7f;
                             p.p[4][0] = 0.5f, p.p[4][1] = 0.5f;
                             setCurve(p, 5, 1, 1, 1, 1, 1, 1);
                         }},
                        281, 291, 3, 1};
const LightCase kSpot{{"MP_calcPixelStructureSpot", MP_calcPixelStructureSpot, 7,
                       [](MP_Params& p) {
                           p.p[1][0] = 0.5f;
                           p.p[2][0] = 0.5f;
                           p.p[3][0] = 0.5f;
                           p.p[4][0] = 0.5f;
                           p.p[5][0] = 0.5f, p.p[5][1] = 0.25f;
                           p.p[6][2] = 1.0f, p.p[6][3] = 0.9f, p.p[6][4] = 0.6f;
                       }},
                      740, 763, 3, 1};
const LightCase kLight{{"MP_calcPixelStructureLight", MP_calcPixelStructureLight, 6,
                        [](MP_Params& p) {
                            p.p[1][0] = 0.5f;
                            hueSaturation(p, 2, 3);
                            p.p[3][0] = 0.6f;
                            p.p[4][0] = 0.5f, p.p[4][1] = 0.5f;
                            setCurve(p, 5, 1, 1, 1, 1, 1, 1);
                        }},
                       110, 139, 6, 1};
const LightCase kDust{{"MP_calcPixelStructureDust", MP_calcPixelStructureDust, 6,
                       [](MP_Params& p) {
                           p.p[1][0] = 0.4f;
                           p.p[2][0] = 0.25f;
                           p.p[3][0] = 0.9f;
                           p.p[4][0] = 0.5f;
                           p.p[5][0] = 0.5f, p.p[5][1] = 0.5f;
                       }},
                      61, 67, 6, 512};

const LightCase kAll[] = {kFault, kBorder, kGlow, kFirework, kTone, kDouble, kSpot, kLight, kDust};

// Colourful light with a black border and black specks inside.
int lightTexel(int x, int y, int c)
{
    if ((x * 3 + y) % 11 == 0)
        return 0;
    return (40 + (x * 9 + y * 4 + c * 70) % 200) << 8;
}

// A dust sheet: white paper with one dark disc per 128 x 128 tile.
int dustTexel(int x, int y, int)
{
    const int dx = x % 128 - 64, dy = y % 128 - 64;
    const int r2 = dx * dx + dy * dy;
    return r2 < 900 ? 8000 + r2 * 40 : 65535;
}

void registerCase(const LightCase& k, int slot)
{
    if (k.minSide >= 512)
        registerTexture(slot, 512, 512, 6, dustTexel);
    else
        registerTexture(slot, 24, 20, k.itemSize, lightTexel);
}

class StructureLight : public KernelTest
{
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        for (const LightCase& k : kAll)
            registerCase(k, k.first);
    }
    void TearDown() override
    {
        for (const LightCase& k : kAll)
        {
            MP_UI_FreeTextureData(k.first);
            MP_UI_FreeTextureData(k.last);
        }
        KernelTest::TearDown();
    }
};

Picture roundTrip(Picture pic)
{
    for (unsigned short& v : pic)
        v = MP_FrameWriteBack(v * MP_INV65535);
    return pic;
}

TEST_F(StructureLight, EveryKernelKeepsTheContract)
{
    for (const LightCase& k : kAll)
        checkContract(k.fx);
}

// The slot ranges; and sheets too small or too large for what the kernel
// samples fail cleanly and name the slot.
TEST_F(StructureLight, TypPicksTheRangeAndUnusableSlotsFail)
{
    for (const LightCase& k : kAll)
        checkSlotRange(
            k.fx, k.first, k.last, [&](int slot) { registerCase(k, slot); },
            [&](int slot) { registerTexture(slot, 24, 20, 9 - k.itemSize, lightTexel); });
    const int w = 9, h = 7;
    const Picture src = testPicture(w, h, 3);
    // A dust sheet under 512 x 512 and a spot over 1099 texels wide.
    registerTexture(61, 511, 512, 6, dustTexel);
    int r = 0;
    MP_Params p = fxRecord(kDust.fx);
    runKernel(kDust.fx.kernel, src, w, h, p, &r);
    EXPECT_EQ(r, MP_OUTOFMEMORY);
    registerTexture(740, 1100, 4, 3, lightTexel);
    p = fxRecord(kSpot.fx);
    runKernel(kSpot.fx.kernel, src, w, h, p, &r);
    EXPECT_EQ(r, MP_OUTOFMEMORY);
    EXPECT_EQ(MP_UI_GetEmptyTextureSlot(), 740);
    registerTexture(740, 1099, 4, 3, lightTexel);
    p = fxRecord(kSpot.fx);
    runKernel(kSpot.fx.kernel, src, w, h, p, &r);
    EXPECT_EQ(r, MP_SUCCESS);
}

// The first "Typ" of the double exposure doubles the picture with itself:
// it needs no texture, and the shared slot is neither read nor written.
TEST_F(StructureLight, DoubleExposureOfThePictureItself)
{
    const int w = 64, h = 48;
    Picture src(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(y * w + x) * 3 + c] = static_cast<unsigned short>(4000 + x * 500 + y * 250 + c * 2000);
    MP_UI_FreeTextureData(280);
    MP_Params p = fxRecord(kDouble.fx);
    p.p[0][0] = 0.0f;
    p.p[1][0] = 1.0f;  // k = 0.75
    p.p[3][0] = 0.5f;  // saturation unchanged
    const Picture out = runKernel(kDouble.fx.kernel, src, w, h, p);
    EXPECT_EQ(MP_UI_GetTexturePointer(280), nullptr);
    // At (0.5, 0.5) each pixel sees the picture at (x / 2 + w / 4, y / 2 +
    // h / 4): the middle half enlarged twice, mixed in by three quarters.
    for (int y = 2; y < h - 2; y += 3)
        for (int x = 2; x < w - 2; x += 3)
            for (int c = 0; c < 3; ++c)
            {
                const float sx = x * 0.5f + w * 0.25f, sy = y * 0.5f + h * 0.25f;
                const float second = 4000 + sx * 500 + sy * 250 + c * 2000;
                const float expected = src[(y * w + x) * 3 + c] * 0.25f + second * 0.75f;
                EXPECT_NEAR(out[(y * w + x) * 3 + c], expected, 700.0f) << x << "," << y;
            }
    // "Kontrast" 0 flattens the second picture to grey 0.5.
    p = fxRecord(kDouble.fx);
    p.p[0][0] = 0.0f;
    p.p[2][0] = 0.0f;
    const Picture flat = runKernel(kDouble.fx.kernel, src, w, h, p);
    const float k = 0.75f * 0.5f;
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(flat[i], (src[i] * MP_INV65535 * (1.0f - k) + 0.5f * k) * 65535.0f, 1.0f) << i;
}

TEST_F(StructureLight, EdgeCases)
{
    const int w = 40, h = 30;
    const Picture src = testPicture(w, h, 12);
    auto run = [&](const LightCase& k, const std::function<void(MP_Params&)>& change) {
        MP_Params p = fxRecord(k.fx);
        change(p);
        return runKernel(k.fx.kernel, src, w, h, p);
    };
    // Spot in black, or at "Intensität" 0: the picture as it was.
    EXPECT_EQ(run(kSpot, [](MP_Params& p) { p.p[6][2] = p.p[6][3] = p.p[6][4] = 0.0f; }), src);
    EXPECT_EQ(run(kSpot, [](MP_Params& p) { p.p[3][0] = 0.0f; }), src);
    // Toning at "Intensität" 0 with both bleaches 0: (source + 0.001) x 0.999.
    {
        const Picture out = run(kTone, [](MP_Params& p) { p.p[1][0] = 0.0f, p.p[5][0] = 0.0f, p.p[6][0] = 0.0f; });
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], std::min(1.0f, (src[i] * MP_INV65535 + 0.001f) * 0.999f) * 65535.0f, 1.0f) << i;
    }
    // Dust of size 0 draws nothing.
    EXPECT_EQ(run(kDust, [](MP_Params& p) { p.p[2][0] = 0.0f; }), src);
    // Light at "Intensität" 0 adds nothing but still ends with the automatic
    // black and white point on the result.
    {
        const Picture out = run(kLight, [](MP_Params& p) { p.p[1][0] = 0.0f; });
        Picture expected = src;
        MP_Params bw = baseRecord(20);
        bw.p[0][1] = 100.0f;
        MP_UI_GetMinMaxLuminance(expected.data(), &bw.lummin, &bw.lummax, w, h);
        ASSERT_EQ(MP_calcPixelautomaticbwpoint(w, h, expected.data(), expected.data(), 6, 6, &bw), MP_SUCCESS);
        EXPECT_EQ(out, expected);
        EXPECT_NE(out, src);
    }
}

// Sheet texels of green 65000 are paper, 64999 already dust.
TEST_F(StructureLight, DustThreshold)
{
    const int w = 64, h = 48;
    const Picture src = uniformPicture(w, h, 40000, 40000, 40000);
    for (int green : {65000, 64999})
    {
        registerTexture(61, 512, 512, 6, [green](int, int, int c) { return c == 1 ? green : 0; });
        MP_Params p = fxRecord(kDust.fx);
        const Picture out = runKernel(kDust.fx.kernel, src, w, h, p);
        if (green == 65000)
            EXPECT_EQ(out, src);
        else
            EXPECT_LT(*std::min_element(out.begin(), out.end()), 40000);
    }
}

// Random pictures and textures: the light overlays only ever add light.
TEST_F(StructureLight, LightOverlaysNeverDarken)
{
    const int w = 37, h = 29;
    for (uint32_t seed = 1; seed <= 4; ++seed)
    {
        const Picture src = testPicture(w, h, seed * 11);
        TestNoise noise(seed);
        for (const LightCase* k : {&kFault, &kBorder, &kGlow, &kFirework, &kSpot})
        {
            SCOPED_TRACE(k->fx.name);
            registerTexture(k->first, 19, 23, 3, [&](int, int, int) { return static_cast<int>(noise.next() % 65536); });
            MP_Params p = fxRecord(k->fx);
            for (int b = 1; b <= 6; ++b)
                p.p[b][0] = static_cast<float>(noise.next() % 1000) / 1000.0f;
            const Picture out = runKernel(k->fx.kernel, src, w, h, p);
            for (size_t i = 0; i < out.size(); ++i)
                ASSERT_GE(out[i], src[i]) << i;
        }
    }
}

// The scatter of the sparks is the same on every run; at "Zufall" 0 the
// sparks lie where the texture puts them (a shift of 0.00015 texel), the
// next step moves them by at most 0.005 texel, and at 1 by up to 5 texels.
TEST_F(StructureLight, FireworkScatter)
{
    const int w = 64, h = 64;
    const Picture src = uniformPicture(w, h, 5000, 5000, 5000);
    // Sparks in a checkerboard away from the texture's outer ring, which a
    // shift can move a pixel on or off (and the ring is never drawn).
    registerTexture(720, 32, 32, 3, [](int x, int y, int) {
        return x > 3 && x < 28 && y > 3 && y < 28 && ((x / 4 + y / 4) % 2) ? 60000 : 0;
    });
    auto firework = [&](float zufall) {
        MP_Params p = fxRecord(kFirework.fx);
        p.p[1][0] = 1.0f;
        p.p[7][1] = 0.5f;
        p.p[6][0] = zufall;
        return runKernel(kFirework.fx.kernel, src, w, h, p);
    };
    const Picture still = firework(0.0f);
    EXPECT_EQ(still, firework(0.0f));
    EXPECT_EQ(still, firework(0.0009f));
    EXPECT_LE(maxDifference(still, firework(0.001f)), 1000);
    EXPECT_GT(maxDifference(still, firework(1.0f)), 10000);
    EXPECT_EQ(firework(1.0f), firework(1.0f));
}

} // namespace
