/*
 * Covers painting one picture area over with another, the search for a matching source area, and
 * the grey variation map. Pictures are interleaved 16-bit RGB, while positions and radii are
 * passed as fractions of the picture size, which is why the tests divide pixel numbers by n. A
 * stencil record holds parallel arrays with one entry per stencil. The tables are set up anew
 * before each test.
 */
#include "MP_calc_sp.h"
#include "MP_calc_stencil.h"
#include "MP_settings.h"
#include "engine_test_support.h"

#include <vector>

namespace {

class StencilTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        MP_StencilSetupTables();
    }
};

std::vector<unsigned short> noisePicture(int w, int h, uint32_t seed)
{
    TestNoise noise(seed);
    return noise.samples<unsigned short>(static_cast<size_t>(w) * h * 3, 0, 65535);
}

// Returns a reference, so the tests both write and read pixels through it; c defaults to the first
// channel. Coordinates are not checked and must lie inside the picture.
unsigned short& at(std::vector<unsigned short>& p, int w, int x, int y, int c = 0)
{
    return p[(static_cast<size_t>(y) * w + x) * 3 + c];
}

} // namespace

TEST_F(StencilTest, CopyWeightsAndClipping)
{
    const int n = 32;
    std::vector<unsigned short> target(n * n * 3, 1000), source(n * n * 3, 0);
    at(source, n, 20, 20) = 9000;
    // Radius 0: the copy centre alone, at full weight.
    EXPECT_EQ(MP_UI_StencilCopy(n, n, target.data(), source.data(), 0.25f, 0.25f, 0.0f, 20.0f / n, 20.0f / n), 0);
    EXPECT_EQ(at(target, n, 8, 8), 9000);
    EXPECT_EQ(at(target, n, 9, 8), 1000);
    // Radius 4 pixels: the centre fully copied, the rim (d = r) untouched.
    std::fill(target.begin(), target.end(), 1000);
    MP_UI_StencilCopy(n, n, target.data(), source.data(), 0.5f, 0.5f, 4.0f / n, 0.25f, 0.25f);
    EXPECT_EQ(at(target, n, 16, 16), 0);
    EXPECT_EQ(at(target, n, 20, 16), 1000);
    // (9/16)^2 = 81/256, so a = 2800 of 4096. The source is 0 here, which leaves 1000 x 1296 >> 12
    // = 316 of the old value.
    EXPECT_EQ(at(target, n, 19, 16), (1000 * (4096 - 2800)) >> 12); // d2 = 9: a = trunc((1 - (9/16)^2) x 4096)
    // A stencil at the edge is clipped, never shifted.
    std::fill(target.begin(), target.end(), 1000);
    MP_UI_StencilCopy(n, n, target.data(), source.data(), 0.0f, 0.0f, 4.0f / n, 0.5f, 0.5f);
    EXPECT_EQ(at(target, n, 0, 0), 0);
    // The opposite corner must keep its 1000, which shows that the part cut off does not wrap
    // round.
    EXPECT_EQ(at(target, n, n - 1, n - 1), 1000);
    EXPECT_EQ(MP_UI_StencilCopy(n, n, nullptr, source.data(), 0.5f, 0.5f, 0.1f, 0.2f, 0.2f), -2);
}

TEST_F(StencilTest, CopyAllSkipsStencilsWithoutACopyPoint)
{
    const int n = 16;
    std::vector<unsigned short> target(n * n * 3, 500), source(n * n * 3, 7000);
    SStencilRawData d{};
    d.count = 2;
    d.srcx[0] = 0.25f, d.srcy[0] = 0.25f, d.dstx[0] = -1.0f, d.dsty[0] = -1.0f, d.radius[0] = 0.1f;
    // In the record srcx and srcy name the place that is painted, dstx and dsty the copy point it
    // is taken from. So 0.75 x 16 = 12 is where 7000 appears, and the -1 in entry 0 leaves pixel
    // (4, 4) at 500.
    d.srcx[1] = 0.75f, d.srcy[1] = 0.75f, d.dstx[1] = 0.5f, d.dsty[1] = 0.5f, d.radius[1] = 0.1f;
    MP_UI_StencilCopyAll(d.count, d.srcx, d.srcy, d.radius, d.dstx, d.dsty, n, n, target.data(), source.data());
    EXPECT_EQ(at(target, n, 4, 4), 500);
    EXPECT_EQ(at(target, n, 12, 12), 7000);
    // A count beyond the record's 200 entries reads no further.
    MP_UI_StencilCopyAll(100000, d.srcx, d.srcy, d.radius, d.dstx, d.dsty, n, n, target.data(), source.data());
}

TEST_F(StencilTest, SearchRefusesBadEntriesAndPoints)
{
    const int n = 40;
    const auto pic = noisePicture(n, n, 3);
    SStencilRawData d{};
    d.count = 1;
    d.srcx[0] = d.srcy[0] = 0.5f;
    d.radius[0] = 0.1f;
    // 7 is no possible fraction of the picture, so it shows whether the outputs were written:
    // refused arguments (-2) leave them alone, while a search without a result (-3) sets x to -1.
    float x = 7, y = 7;
    struct Case
    {
        int count, index, result;
    };
    // An index must lie in 0 to count - 1, and a count in 1 to 200.
    for (const Case& c : {Case{1, 1, -2}, Case{1, -1, -2}, Case{201, 0, -2}, Case{0, 0, -2}}) {
        EXPECT_EQ(MP_MT_StencilFindBestMatch(c.count, c.index, d.srcx, d.srcy, d.radius, n, 1.0f, n, pic.data(), &x,
                                             &y),
                  c.result)
            << c.count << "," << c.index;
        EXPECT_EQ(x, 7.0f);
    }
    d.srcx[0] = 1.5f;
    EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 0, d.srcx, d.srcy, d.radius, n, 1.0f, n, pic.data(), &x, &y), -3);
    EXPECT_EQ(x, -1.0f);
    // A circle covering most of the picture leaves no candidate.
    d.srcx[0] = 0.5f;
    // 0.45 x 40 = 18 pixels: a whole circle of this size fits only with its centre at 18 to 22,
    // right on top of the stencil itself.
    d.radius[0] = 0.45f;
    EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 0, d.srcx, d.srcy, d.radius, n, 1.0f, n, pic.data(), &x, &y), -3);
    EXPECT_LT(x, 0.0f);
}

TEST_F(StencilTest, SearchFindsAPlantedPatch)
{
    const int n = 96;
    auto pic = noisePicture(n, n, 11);
    // The ring around the stencil point (24, 24), radius 6, planted at (70, 60).
    const int sx = 24, sy = 24, px = 70, py = 60, reach = 8;
    // The patch reaches 2 pixels beyond the radius of 6, so the surroundings of the circle match
    // too. Source columns 16 to 32 and planted columns 62 to 78 do not overlap, so the loop never
    // reads a pixel it has already replaced.
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            for (int c = 0; c < 3; ++c)
                at(pic, n, px + dx, py + dy, c) = at(pic, n, sx + dx, sy + dy, c);
    SStencilRawData d{};
    d.count = 1;
    d.srcx[0] = static_cast<float>(sx) / n;
    d.srcy[0] = static_cast<float>(sy) / n;
    d.radius[0] = 6.0f / n;
    float first[2] = {0, 0};
    // One thread comes first because its result is the reference: the other counts must give
    // exactly the same floats, not just the same pixel.
    for (int threads : {1, 8, 3}) {
        MP_UI_SetIdealThreadCount(threads);
        float x = -5, y = -5;
        ASSERT_EQ(MP_MT_StencilFindBestMatch(1, 0, d.srcx, d.srcy, d.radius, n, 1.0f, n, pic.data(), &x, &y), 0);
        EXPECT_NEAR(x * n, px, 1.0f);
        EXPECT_NEAR(y * n, py, 1.0f);
        if (threads == 1) {
            first[0] = x;
            first[1] = y;
        } else {
            EXPECT_EQ(x, first[0]) << threads << " threads";
            EXPECT_EQ(y, first[1]) << threads << " threads";
        }
    }
}

TEST_F(StencilTest, VariationMapAtFullIntensityForgetsTheDestination)
{
    const int w = 24, h = 16;
    const auto src = noisePicture(w, h, 5);
    // Two very different destinations go in; equal results prove that nothing of them is mixed in
    // at intensity 1.
    std::vector<unsigned short> a(w * h * 3, 0), b(w * h * 3, 50000);
    MP_UI_StencilCalcVariationToBuffer(w, h, src.data(), a.data(), 1.0f);
    MP_UI_StencilCalcVariationToBuffer(w, h, src.data(), b.data(), 1.0f);
    EXPECT_EQ(a, b);
    // A grey picture: the three channels of each pixel stay equal.
    for (size_t i = 0; i < a.size(); i += 3) {
        ASSERT_EQ(a[i], a[i + 1]);
        ASSERT_EQ(a[i], a[i + 2]);
    }
    // At intensity 0, 11 / 256 of the old destination remain before the stretch.
    std::vector<unsigned short> c(w * h * 3, 0), e(w * h * 3, 60000);
    MP_UI_StencilCalcVariationToBuffer(w, h, src.data(), c.data(), 0.0f);
    MP_UI_StencilCalcVariationToBuffer(w, h, src.data(), e.data(), 0.0f);
    // 60000 x 11 / 256 is about 2578, enough to keep the two results apart even after the stretch.
    EXPECT_NE(c, e);
    // Missing buffers change nothing.
    MP_UI_StencilCalcVariationToBuffer(w, h, nullptr, c.data(), 0.5f);
}
