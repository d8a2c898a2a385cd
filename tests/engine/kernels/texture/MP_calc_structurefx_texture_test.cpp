#include "MP_calc_structurefx.h"
#include "structure_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A kernel of the one-pass texture family with its slot range and defaults.
struct TextureCase
{
    FxCase fx;
    int first, last;
};

const TextureCase kPuzzle{{"MP_calcPixelStructurePuzzle", MP_calcPixelStructurePuzzle, 4,
                           [](MP_Params& p) {
                               p.p[1][0] = 0.0f;
                               p.p[2][0] = 0.5f;
                               p.p[3][0] = 0.9f, p.p[3][1] = 0.1f;
                           }},
                          33, 39};
const TextureCase kWave{{"MP_calcPixelStructureWave", MP_calcPixelStructureWave, 4,
                         [](MP_Params& p) {
                             p.p[1][0] = 0.5f;
                             p.p[2][0] = 0.5f;
                             p.p[3][0] = 0.75f, p.p[3][1] = 0.25f;
                         }},
                        400, 403};
const TextureCase kMetal{{"MP_calcPixelStructureMetal", MP_calcPixelStructureMetal, 5,
                          [](MP_Params& p) {
                              p.p[1][0] = 0.1f;
                              p.p[2][0] = 0.5f;
                              p.p[3][0] = 0.25f;
                              p.p[4][0] = 0.75f, p.p[4][1] = 0.25f;
                          }},
                         25, 31};
const TextureCase kPaper{{"MP_calcPixelStructurePaper", MP_calcPixelStructurePaper, 4,
                          [](MP_Params& p) {
                              p.p[1][0] = 0.1f;
                              p.p[2][0] = 0.5f;
                              p.p[3][2] = 1.0f, p.p[3][3] = 0.8f, p.p[3][4] = 0.6f;
                          }},
                         18, 24};

void heightDefaults(MP_Params& p)
{
    p.p[1][0] = 0.1f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.25f;
}

const TextureCase kCrack{{"MP_calcPixelStructureCrack", MP_calcPixelStructureCrack, 4, heightDefaults}, 11, 17};
const TextureCase kLinen{{"MP_calcPixelStructureLinen", MP_calcPixelStructureLinen, 4, heightDefaults}, 46, 52};
const TextureCase kCloth{{"MP_calcPixelStructureCloth", MP_calcPixelStructureCloth, 4, heightDefaults}, 4, 10};
const TextureCase kStone{{"MP_calcPixelStructureStone", MP_calcPixelStructureStone, 6,
                          [](MP_Params& p) {
                              p.p[1][0] = 0.25f;
                              p.p[2][0] = 0.5f;
                              p.p[3][0] = 0.25f;
                              p.p[4][0] = 0.3f;
                              p.p[5][0] = 0.5f, p.p[5][1] = 0.5f;
                          }},
                         200, 227};
const TextureCase kProjection{{"MP_calcPixelStructureProjection", MP_calcPixelStructureProjection, 4,
                               [](MP_Params& p) {
                                   p.p[1][0] = 0.498f;
                                   p.p[2][0] = 0.7f;
                                   p.p[3][0] = 1.0f;
                               }},
                              340, 345};
const TextureCase kVignette{{"MP_calcPixelStructureVignette", MP_calcPixelStructureVignette, 4,
                             [](MP_Params& p) {
                                 p.p[1][0] = 0.75f;
                                 p.p[2][0] = 0.3f;
                                 p.p[3][0] = 0.5f, p.p[3][1] = 0.5f;
                             }},
                            240, 260};
const TextureCase kFilmframe{{"MP_calcPixelStructureFilmframe", MP_calcPixelStructureFilmframe, 2,
                              [](MP_Params& p) { p.p[1][0] = 0.7f; }},
                             300, 329};

const TextureCase kAll[] = {kPuzzle, kWave,  kMetal,      kPaper,    kCrack,    kLinen,
                            kCloth,  kStone, kProjection, kVignette, kFilmframe};

// Every channel varies, so slopes, heights and depths are all exercised.
int rampTexel(int x, int y, int c)
{
    return ((x * 7 + y * 5 + c * 40) % 256) << 8;
}

void registerRamp(int slot)
{
    registerTexture(slot, 32, 24, 3, rampTexel);
}

class StructureTexture : public KernelTest
{
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        for (const TextureCase& k : kAll)
            registerRamp(k.first);
    }
    void TearDown() override
    {
        for (const TextureCase& k : kAll)
        {
            MP_UI_FreeTextureData(k.first);
            MP_UI_FreeTextureData(k.last);
        }
        KernelTest::TearDown();
    }
};

TEST_F(StructureTexture, EveryKernelKeepsTheContract)
{
    for (const TextureCase& k : kAll)
        checkContract(k.fx);
}

TEST_F(StructureTexture, TypPicksTheRangeAndUnusableSlotsFail)
{
    for (const TextureCase& k : kAll)
        checkSlotRange(k.fx, k.first, k.last, registerRamp,
                       [](int slot) { registerTexture(slot, 32, 24, 6, rampTexel); });
}

TEST_F(StructureTexture, EdgeCases)
{
    const int w = 40, h = 30;
    const Picture src = testPicture(w, h, 21);
    auto run = [&](const TextureCase& k, const std::function<void(MP_Params&)>& change) {
        MP_Params p = fxRecord(k.fx);
        change(p);
        return runKernel(k.fx.kernel, src, w, h, p);
    };
    // Puzzle at "Prägung" 0: every shading entry is 1.2, the photo is
    // brightened by 20 % and held at 65535.
    {
        const Picture out = run(kPuzzle, [](MP_Params& p) { p.p[2][0] = 0.0f; });
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ(out[i], std::min(65535, static_cast<int>(static_cast<float>(src[i]) * 1.2f))) << i;
    }
    // No emboss ("Prägung" 0): no displacement and a brightness factor of 1.
    for (auto [k, emboss] : {std::pair{&kMetal, 2}, {&kWave, 1}, {&kPaper, 2}})
    {
        const int block = emboss;
        EXPECT_LE(maxDifference(run(*k, [block](MP_Params& p) { p.p[block][0] = 0.0f; }), src), 1) << k->fx.name;
    }
    // Height maps still move the photo without emboss; without blur too
    // they give it back.
    for (const TextureCase* k : {&kCrack, &kLinen, &kCloth, &kStone})
    {
        EXPECT_LE(maxDifference(run(*k, [](MP_Params& p) { p.p[2][0] = 0.0f, p.p[3][0] = 0.0f; }), src), 1)
            << k->fx.name;
        EXPECT_GT(maxDifference(run(*k, [](MP_Params& p) { p.p[2][0] = 0.0f, p.p[3][0] = 1.0f; }), src), 100)
            << k->fx.name;
    }
    // Film frame at "Intensität" 0: the photo.
    EXPECT_LE(maxDifference(run(kFilmframe, [](MP_Params& p) { p.p[1][0] = 0.0f; }), src), 1);
    // Vignette at the slider's middle (k = 0): the photo exactly.
    EXPECT_EQ(run(kVignette, [](MP_Params& p) { p.p[1][0] = 0.5f; }), src);
}

// Stone at "Winkel" 1 reads its texture turned by 180° about its centre:
// the same as "Winkel" 0 with a texture turned by hand. Without blur the
// photo is only brightened by the height, so the outputs compare directly.
TEST_F(StructureTexture, StoneTurnsItsTexture)
{
    const int w = 48, h = 36, tw = 32, th = 32;
    const Picture src = uniformPicture(w, h, 30000, 30000, 30000);
    auto height = [](int x, int y) {
        return static_cast<int>(32768 + 16000 * std::sin(x * 6.2831853 / 32) + 12000 * std::cos(y * 6.2831853 / 32 * 2));
    };
    auto stone = [&](float winkel, bool turnedByHand) {
        registerTexture(200, tw, th, 3, [&](int x, int y, int) {
            return turnedByHand ? height((tw - x) % tw, (th - y) % th) : height(x, y);
        });
        MP_Params p = fxRecord(kStone.fx);
        p.p[1][0] = 0.4f;
        p.p[2][0] = 1.0f;
        p.p[3][0] = 0.0f;
        p.p[4][0] = winkel;
        return runKernel(kStone.fx.kernel, src, w, h, p);
    };
    const Picture turned = stone(1.0f, false);
    EXPECT_LE(maxDifference(turned, stone(0.0f, true)), 400);
    EXPECT_GT(maxDifference(turned, stone(0.0f, false)), 4000);
}

// Projection at full perspective over a flat surface of depth 0: the photo
// (read a hair beside each pixel, so within the sampler's last level)
// at full size, upright with the mirror off and turned by 180° with it on,
// where the first row and column fall outside and take black.
TEST_F(StructureTexture, ProjectionMirror)
{
    const int w = 20, h = 16;
    const Picture src = testPicture(w, h, 8);
    registerTexture(340, 8, 8, 3, [](int, int, int c) { return c == 0 ? 100 << 8 : 0; });
    const float t0 = 100.0f * 256.0f / 65535.0f;
    for (bool mirror : {false, true})
    {
        SCOPED_TRACE(mirror);
        MP_Params p = fxRecord(kProjection.fx);
        p.p[1][0] = 0.5f; // c = 0.5
        p.p[2][0] = 1.0f; // q = 0
        p.p[3][0] = mirror ? 1.0f : 0.0f;
        const Picture out = runKernel(kProjection.fx.kernel, src, w, h, p);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                {
                    float P = 0.0f;
                    if (!mirror)
                        P = src[(y * w + x) * 3 + c] * MP_INV65535;
                    else if (x > 0 && y > 0)
                        P = src[((h - y) * w + (w - x)) * 3 + c] * MP_INV65535;
                    EXPECT_NEAR(out[(y * w + x) * 3 + c], (P * 0.5f + 0.5f * t0) * 65535.0f, 3.0f) << x << "," << y;
                }
    }
}

// Vignette at full strength (k = 2): a black texture turns the picture
// black, a white one (0.996) leaves 1 - 2 x 0.0039 of it.
TEST_F(StructureTexture, VignetteAtFullStrength)
{
    const int w = 16, h = 12;
    const Picture src = testPicture(w, h, 4);
    MP_Params p = fxRecord(kVignette.fx);
    p.p[1][0] = 1.0f;
    registerTexture(240, 8, 8, 3, [](int, int, int) { return 0; });
    EXPECT_EQ(runKernel(kVignette.fx.kernel, src, w, h, p), Picture(src.size(), 0));
    registerTexture(240, 8, 8, 3, [](int, int, int) { return 255 << 8; });
    p = fxRecord(kVignette.fx);
    p.p[1][0] = 1.0f;
    const Picture out = runKernel(kVignette.fx.kernel, src, w, h, p);
    const float f = 1.0f - 2.0f * (1.0f - 65280.0f / 65535.0f);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], src[i] * f, 1.0f) << i;
}

} // namespace
