/*
 * Renders small 16-bit RGB pictures, weight maps and pixel blocks into 32-bit words and compares
 * the words, which hold alpha, red, green and blue from the top byte down. The preview calls take
 * a target size and pitch, a source size and a source region, so one call covers zoom, cropping
 * and padding. Limit marking, gamma and the manual-weight curve are engine-wide settings that a
 * test makes before rendering. The second half checks the halo that darkens a picture around
 * caption text, using a helper that holds the picture, the crop and the text mask.
 */
#include "MP_alloc.h"
#include "MP_calc_display.h"
#include "MP_defs.h"
#include "MP_pretables.h"
#include "MP_settings.h"
#include "engine_test_support.h"

#include <cmath>
#include <vector>

namespace {

// Rendered pixels carry alpha 0xFF while this has 0x12 in the top byte, so no opaque pixel can be
// mistaken for an unwritten one.
constexpr unsigned kUntouched = 0x12345678u;

class DisplayRenderTest : public EngineTest
{
};

// Sends one pixel through the preview at 1:1. If the engine writes nothing, the caller gets
// kUntouched back and its comparison fails.
unsigned renderOne(unsigned short r, unsigned short g, unsigned short b, int gamma)
{
    const unsigned short px[3] = {r, g, b};
    unsigned out = kUntouched;
    MP_UI_previewColor(px, &out, gamma, 1, 1, 1, 1, 1, 0, 0, 1, 1);
    return out;
}

} // namespace

TEST_F(DisplayRenderTest, NothingWrittenForNullBuffersOrEmptySizes)
{
    std::vector<unsigned short> src(3 * 4, 1000);
    std::vector<short> manual(4, 0);
    std::vector<unsigned> target(4, kUntouched);
    // Each call has one defect: no source, no target, target width 0, target height 0, no manual
    // weights, and a grid of 0 cells. They share one target, which is checked once at the end.
    MP_UI_previewColor(nullptr, target.data(), 0, 2, 2, 2, 2, 2, 0, 0, 2, 2);
    MP_UI_previewColor(src.data(), nullptr, 0, 2, 2, 2, 2, 2, 0, 0, 2, 2);
    MP_UI_previewColor(src.data(), target.data(), 0, 0, 2, 2, 2, 2, 0, 0, 2, 2);
    MP_UI_previewColorSimple(src.data(), target.data(), 2, 0, 2, 2, 2, 0, 0, 2, 2);
    MP_UI_previewWeightmap(src.data(), nullptr, target.data(), 2, 2, 2, 2, 2, 0, 0, 2, 2);
    MP_UI_previewPixelGrid(2, 2, 0, 1, target.data(), target.data());
    for (unsigned v : target)
        EXPECT_EQ(v, kUntouched);
}

TEST_F(DisplayRenderTest, LimitMarkingColoursAndPrecedenceOverGamma)
{
    MP_UI_SetLimitPixelMode(1);
    // With S from 32768 (4 * 8192) up to below 229376 (4 * 57344) the pixel is shown as the grey S
    // / 4. For (57343, 57344, 57344) that is 229375 / 4 = 57343, high byte 0xDF, although green
    // alone would give 0xE0. From 229376 on it turns yellow, and full white red; below 32768 it
    // turns magenta, and black blue.
    struct Case {
        unsigned short r, g, b;
        unsigned expected;
    };
    // S = R + 2G + B at and around both thresholds.
    const Case cases[] = {
        {65535, 65535, 65535, 0xFFFF0000u}, {57344, 57344, 57344, 0xFFFFFF00u}, {57343, 57344, 57344, 0xFFDFDFDFu},
        {8192, 8192, 8192, 0xFF202020u},    {8191, 8192, 8192, 0xFFFF00FFu},    {0, 0, 0, 0xFF0000FFu},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(renderOne(c.r, c.g, c.b, 0), c.expected) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(renderOne(c.r, c.g, c.b, 1), c.expected) << "gamma on must not change limit colours";
    }
    // The mode outlives the call, so it is switched off again for whatever renders next.
    MP_UI_SetLimitPixelMode(0);
}

TEST_F(DisplayRenderTest, PlainAndGammaColour)
{
    MP_UI_SetLimitPixelMode(0);
    // Without gamma a channel is just its high byte: 0x1234 becomes 0x12 and 0xABCD becomes 0xAB,
    // with no rounding up.
    EXPECT_EQ(renderOne(0x1234, 0xABCD, 0xFF00, 0), 0xFF12ABFFu);
    MP_UI_SetHDRGammaValue(2.2f);
    // The product is cut to a whole number before the shift, so both steps round down.
    const auto expect = [](unsigned v) {
        return static_cast<unsigned>(65535.0 * std::pow(v / 65535.0, 2.2)) >> 8;
    };
    // The middle channel is full and the last one 0. Both are fixed points of the curve, so only
    // red shows the effect of gamma.
    const unsigned got = renderOne(32768, 65535, 0, 1);
    EXPECT_EQ(got, 0xFF000000u | expect(32768) << 16 | 0xFF00u);
    EXPECT_EQ(expect(32768), 0x37u); // 65535 * 0.5^2.2 = 14264
}

TEST_F(DisplayRenderTest, RegionAtSourceSizeVisitsEveryPixelInOrderAndKeepsPitchPadding)
{
    const int w = 5, h = 3, pitch = 7;
    std::vector<unsigned short> src(w * h * 3);
    // Pixel k gets k in its high byte, so the rendered grey tells which source pixel was read.
    // This works while w * h stays within 256.
    for (int k = 0; k < w * h; ++k)
        src[k * 3] = src[k * 3 + 1] = src[k * 3 + 2] = static_cast<unsigned short>(k << 8);
    std::vector<unsigned> target(pitch * h, kUntouched);
    MP_UI_previewColorSimple(src.data(), target.data(), w, h, pitch, w, h, 0, 0, w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < pitch; ++x) {
            const unsigned v = target[y * pitch + x];
            // Multiplying by 0x010101 repeats a byte in all three channels: x 3, y 2 is pixel 13
            // and gives 0xFF0D0D0D. Columns 5 and 6 belong to the pitch only and must keep the
            // fill.
            if (x < w)
                EXPECT_EQ(v, 0xFF000000u | static_cast<unsigned>(y * w + x) * 0x010101u);
            else
                EXPECT_EQ(v, kUntouched) << "pitch padding written";
        }
    }
}

TEST_F(DisplayRenderTest, ZoomLevelsSampleNearestNeighbour)
{
    // A 4x2 source: pixel value = column + 10 * row (high byte).
    const int sw = 4, sh = 2;
    std::vector<unsigned short> src(sw * sh * 3);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            for (int c = 0; c < 3; ++c)
                src[(y * sw + x) * 3 + c] = static_cast<unsigned short>((x + 10 * y) << 8);
    const auto grey = [](unsigned v) { return 0xFF000000u | v * 0x010101u; };

    // Zoom in x2: 8x4 target, every source pixel doubled.
    std::vector<unsigned> in(8 * 4);
    // After the buffers come target width, height and pitch, then source width and height, then
    // the region as left, top, right and bottom.
    MP_UI_previewColorSimple(src.data(), in.data(), 8, 4, 8, sw, sh, 0, 0, sw, sh);
    // Integer division gives the nearest source pixel: target (5, 3) comes from column 2, row 1,
    // which holds 12.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(in[y * 8 + x], grey(x / 2 + 10 * (y / 2))) << x << "," << y;

    // Zoom out 1:2: 2x1 target takes columns 0 and 2 of row 0.
    std::vector<unsigned> out(2);
    MP_UI_previewColorSimple(src.data(), out.data(), 2, 1, 2, sw, sh, 0, 0, sw, sh);
    EXPECT_EQ(out[0], grey(0));
    EXPECT_EQ(out[1], grey(2));

    // A region: columns 1..3 of row 1 at 1:1.
    std::vector<unsigned> part(2);
    // Right and bottom are exclusive: columns 1 and 2 of row 1 fill the two target pixels and hold
    // 1 + 10 and 2 + 10.
    MP_UI_previewColorSimple(src.data(), part.data(), 2, 1, 2, sw, sh, 1, 1, 3, 2);
    EXPECT_EQ(part[0], grey(11));
    EXPECT_EQ(part[1], grey(12));
}

TEST_F(DisplayRenderTest, WeightMapGreys)
{
    MP_Pre_calcPixelMWtable(0.0f); // a zero manual-weight curve
    struct Case {
        unsigned short a;
        unsigned expected;
    };
    const Case cases[] = {{0, 0xFF000000u}, {65535, 0xFFFFFFFFu}, {0x8000, 0xFF808080u}};
    for (const Case& c : cases) {
        // Any value would do here, since the zero curve takes away the influence of the manual
        // weight.
        const short manual = 1234;
        unsigned out = kUntouched;
        MP_UI_previewWeightmap(&c.a, &manual, &out, 1, 1, 1, 1, 1, 0, 0, 1, 1);
        EXPECT_EQ(out, c.expected) << c.a;
    }
    // A strongly negative manual weight pulls the grey below 0: black.
    MP_Pre_calcPixelMWtable(1.0f);
    const unsigned short a = 0x4000;
    // The lowest value a short can hold. The sum has to be held at 0, as a negative grey carried
    // into the word would spoil the other channels.
    const short manual = -32768;
    unsigned out = kUntouched;
    MP_UI_previewWeightmap(&a, &manual, &out, 1, 1, 1, 1, 1, 0, 0, 1, 1);
    EXPECT_EQ(out, 0xFF000000u);
}

TEST_F(DisplayRenderTest, PixelGridCellsFramesAndUnwrittenRemainder)
{
    std::vector<unsigned> block(49);
    // Gives each of the 49 cells its own colour with a zero top byte, so the 0xFF alpha expected
    // below has to come from the painter. The product is taken before the mask; cell 8 is 9 *
    // 0x010203 = 0x09121B.
    for (int k = 0; k < 49; ++k)
        block[k] = 0x00010203u * static_cast<unsigned>(k + 1) & 0x00FFFFFFu;

    std::vector<unsigned> t(105 * 105, kUntouched);
    // 105 / 7 gives cells of 15 pixels without a remainder. Cell (1,1) starts at 15 and is block
    // entry 1 * 7 + 1 = 8; the centre cell (3,3) covers 45 to 59 and is entry 24.
    MP_UI_previewPixelGrid(105, 105, 7, 7, block.data(), t.data());
    const auto at = [&](int x, int y) { return t[y * 105 + x]; };
    EXPECT_EQ(at(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(at(104, 50), 0xFFFFFFFFu);
    EXPECT_EQ(at(15, 20), 0xFF2E2E2Eu);       // left edge of cell (1,1)
    EXPECT_EQ(at(20, 20), block[8] | 0xFF000000u); // inside cell (1,1)
    EXPECT_EQ(at(45, 50), 0xFFFFFFFFu);       // left edge of the centre cell
    EXPECT_EQ(at(59, 59), 0xFFFFFFFFu);       // its bottom-right corner
    EXPECT_EQ(at(52, 52), block[24] | 0xFF000000u);
    EXPECT_EQ(at(60, 52), 0xFF2E2E2Eu);       // the next cell's edge

    std::vector<unsigned> s(100 * 100, kUntouched);
    // 100 / 7 is cut to 14, so the cells cover 7 * 14 = 98 pixels and rows and columns 98 and 99
    // stay unwritten.
    MP_UI_previewPixelGrid(100, 100, 7, 7, block.data(), s.data());
    EXPECT_EQ(s[99 * 100 + 99], kUntouched);
    EXPECT_EQ(s[50 * 100 + 98], kUntouched);
    EXPECT_EQ(s[98 * 100 + 50], kUntouched);
    EXPECT_EQ(s[97 * 100 + 50], 0xFF2E2E2Eu); // bottom edge of the last row of cells, not the frame
}

// --- Caption halo -------------------------------------------------------------

namespace {

// A picture of w x h with every sample v; the crop L..R, T..B; a mask of the
// crop's size with the text pixels given in picture coordinates.
struct SHaloCase
{
    // R and B are exclusive, so the crop is 30 x 22. These numbers must stay declared above the
    // two vectors: members are initialised in declaration order, and the constructor sizes the
    // vectors from them.
    int w = 40, h = 30, L = 5, R = 35, T = 4, B = 26;
    std::vector<unsigned short> image;
    std::vector<unsigned short> mask;

    explicit SHaloCase(unsigned short v)
        : image(static_cast<size_t>(w) * h * 3, v), mask(static_cast<size_t>(R - L) * (B - T) * 3, 0)
    {
    }
    // The point must lie inside the crop, as nothing is checked. (20, 15) becomes row 11, column
    // 15 of the mask, pixel 11 * 30 + 15 = 345.
    void text(int x, int y)
    {
        for (int c = 0; c < 3; ++c)
            mask[(static_cast<size_t>(y - T) * (R - L) + (x - L)) * 3 + c] = 65535;
    }
    // Reads the first channel only, which is enough while the channels are equal.
    unsigned short at(int x, int y) const { return image[(static_cast<size_t>(y) * w + x) * 3]; }
    // minX to maxY enclose the text in picture coordinates, with the last column and row included.
    // The image is changed in place, so a second run would darken it again.
    int run(int minX, int maxX, int minY, int maxY)
    {
        return MP_UI_calcCropViewShadowedText(image.data(), mask.data(), w, R - L, B - T, minX, maxX, minY, maxY, L,
                                              R, T, B);
    }
};

// Repeats the engine's fixed-point arithmetic so results can be compared exactly; n is the size of
// the neighbourhood and t the text pixels in it. For 40000, 121 and 2 the factor is 119 / 121 *
// 256 = 251.8, cut to 251, and 40000 * 251 / 256 gives 39218.
unsigned short darkened(unsigned short v, int n, int t)
{
    const unsigned f = static_cast<unsigned>(static_cast<float>(n - t) / static_cast<float>(n) * 256.0f);
    return static_cast<unsigned short>((v * f) >> 8);
}

} // namespace

TEST_F(DisplayRenderTest, CaptionHaloDarkensByTheShareOfTextAroundEachPixel)
{
    SHaloCase c(40000);
    c.text(20, 15);
    c.text(21, 15);
    ASSERT_EQ(c.run(20, 21, 15, 15), MP_SUCCESS);
    EXPECT_EQ(c.at(20, 15), 40000) << "text pixels keep their value";
    // A full neighbourhood reaches 5 pixels each way, 11 * 11 = 121 pixels, and here it holds both
    // text pixels.
    EXPECT_EQ(c.at(19, 15), darkened(40000, 121, 2));
    EXPECT_EQ(c.at(15, 10), darkened(40000, 121, 1)) << "only (20,15) is within 5 pixels of (15,10)";
    EXPECT_EQ(c.at(25, 19), darkened(40000, 121, 2));
    // The shaded columns run from minX - 5 to before maxX + 5, the rows from
    // minY - 5 to before maxY + 5; beyond them untouched, though text is near.
    EXPECT_EQ(c.at(14, 15), 40000);
    // Column 26 is within 5 pixels of the text at 21, but shading covers columns 15 to 25 only.
    EXPECT_EQ(c.at(26, 15), 40000);
    EXPECT_EQ(c.at(20, 9), 40000);
    // In the same way row 20 is within reach of row 15, but the last shaded row is 19.
    EXPECT_EQ(c.at(20, 20), 40000);
    EXPECT_EQ(c.at(26, 20), 40000);
    // Every channel is darkened alike.
    const size_t i = (static_cast<size_t>(15) * c.w + 19) * 3;
    EXPECT_EQ(c.image[i + 1], c.image[i]);
    EXPECT_EQ(c.image[i + 2], c.image[i]);
}

TEST_F(DisplayRenderTest, CaptionHaloCountsOnlyTheCropPartOfANeighbourhood)
{
    SHaloCase c(50000);
    // Text in the crop's top-left corner: the neighbourhood of (L, T + 1) is
    // clipped to 6 columns and 7 rows.
    c.text(c.L + 1, c.T);
    ASSERT_EQ(c.run(c.L + 1, c.L + 1, c.T, c.T), MP_SUCCESS);
    // Around (5, 5) columns 0 to 10 shrink to 5 to 10 and rows 0 to 10 to 4 to 10. Dividing by 42
    // instead of 121 makes the halo stronger near the crop's border.
    EXPECT_EQ(c.at(c.L, c.T + 1), darkened(50000, 6 * 7, 1));
    EXPECT_EQ(c.at(c.L - 1, c.T), 50000) << "outside the crop";
    EXPECT_EQ(c.at(c.L, c.T - 1), 50000) << "outside the crop";
}

TEST_F(DisplayRenderTest, CaptionHaloDoesNotDependOnTheThreadCount)
{
    TestNoise noise(7);
    std::vector<unsigned short> reference;
    for (int threads : {1, 3, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        SHaloCase c(0);
        c.image = noise.samples<unsigned short>(c.image.size(), 0, 65535);
        TestNoise text(11);
        // Columns 5 to 34 and rows 10 to 19 are possible, just the bounds passed to run below.
        // Text outside those bounds could miss part of its halo.
        for (int k = 0; k < 60; ++k)
            c.text(c.L + static_cast<int>(text.next() % 30), c.T + 6 + static_cast<int>(text.next() % 10));
        ASSERT_EQ(c.run(c.L, c.R - 1, c.T + 6, c.T + 15), MP_SUCCESS);
        // The first pass, with a single thread, supplies the reference for the others.
        if (reference.empty())
            reference = c.image;
        else
            EXPECT_EQ(c.image, reference) << threads << " threads";
        // Restarts the generator; otherwise the next thread count would get another picture and
        // the comparison would fail for that reason alone.
        noise = TestNoise(7);
    }
}

TEST_F(DisplayRenderTest, CaptionHaloRefusesNullBuffersAndLeavesTheImageOnAllocationFailure)
{
    SHaloCase c(30000);
    c.text(20, 15);
    EXPECT_EQ(MP_UI_calcCropViewShadowedText(nullptr, c.mask.data(), c.w, 30, 22, 20, 20, 15, 15, 5, 35, 4, 26),
              MP_ZEROPOINTER);
    // Makes the next allocation in the engine fail. The -1 below ends this; without it later
    // allocations would fail too.
    MP_SetAllocationFailureAfter(0);
    EXPECT_EQ(c.run(20, 20, 15, 15), MP_OUTOFMEMORY);
    MP_SetAllocationFailureAfter(-1);
    // The whole image is checked, because a failure halfway could leave some rows darkened
    // already.
    for (unsigned short v : c.image)
        ASSERT_EQ(v, 30000);
}
