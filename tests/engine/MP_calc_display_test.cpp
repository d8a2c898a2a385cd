/*
 * Renders tiny images through the preview functions and compares the packed 32-bit pixels with
 * exact expected values. Sources hold 16 bits per channel or weight, and the targets are ints with
 * alpha in the top byte, then red, green and blue. Limit marking, the gamma value and the
 * manual-weight curve are not arguments of the render calls but are set beforehand through
 * separate calls, so a test that depends on one must set it before it renders. Where a test must
 * prove that memory was left alone, it fills the target with a marker first.
 */
#include "MP_calc_display.h"
#include "MP_pretables.h"
#include "MP_settings.h"
#include "engine_test_support.h"

#include <cmath>
#include <vector>

namespace {

// The rendered pixels expected in these tests have 0xFF in the top byte, so this value with 0x12
// there cannot be mistaken for one.
constexpr unsigned kUntouched = 0x12345678u;

class DisplayRenderTest : public EngineTest
{
};

// Renders a 1x1 source into a 1x1 target. If the call writes nothing, the marker comes back and
// the comparison in the test fails.
unsigned renderOne(unsigned short r, unsigned short g, unsigned short b, int gamma)
{
    const unsigned short px[3] = {r, g, b};
    unsigned out = kUntouched;
    MP_UI_previewColor(px, &out, gamma, 1, 1, 1, 1, 1, 0, 0, 1, 1);
    return out;
}

} // namespace

// The six calls share one target, so the loop at the end covers them all: a write by any of them
// replaces a marker.
TEST_F(DisplayRenderTest, NothingWrittenForNullBuffersOrEmptySizes)
{
    std::vector<unsigned short> src(3 * 4, 1000);
    std::vector<short> manual(4, 0);
    std::vector<unsigned> target(4, kUntouched);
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
    struct Case {
        unsigned short r, g, b;
        unsigned expected;
    };
    // S = R + 2G + B at and around both thresholds.
    const Case cases[] = {
        {65535, 65535, 65535, 0xFFFF0000u}, {57344, 57344, 57344, 0xFFFFFF00u}, {57343, 57344, 57344, 0xFFDFDFDFu},
        {8192, 8192, 8192, 0xFF202020u},    {8191, 8192, 8192, 0xFFFF00FFu},    {0, 0, 0, 0xFF0000FFu},
    };
    // The third case sums to 57343 + 2 * 57344 + 57344 = 229375, one below the upper threshold of
    // 229376. It is shown as grey 229375 / 4 = 57343, high byte 0xDF, although green alone would
    // give 0xE0: in this mode unmarked pixels also come from the sum.
    for (const Case& c : cases) {
        EXPECT_EQ(renderOne(c.r, c.g, c.b, 0), c.expected) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(renderOne(c.r, c.g, c.b, 1), c.expected) << "gamma on must not change limit colours";
    }
    // The mode outlasts the render call, so it is put back for code that expects plain colours.
    MP_UI_SetLimitPixelMode(0);
}

TEST_F(DisplayRenderTest, PlainAndGammaColour)
{
    MP_UI_SetLimitPixelMode(0);
    // Without gamma each channel is cut to its high byte: 0x1234 gives 0x12 and 0xABCD gives 0xAB.
    EXPECT_EQ(renderOne(0x1234, 0xABCD, 0xFF00, 0), 0xFF12ABFFu);
    MP_UI_SetHDRGammaValue(2.2f);
    // The power is taken at 16 bits and the result is cut to its high byte afterwards, so rounding
    // at 8 bits would not match.
    const auto expect = [](unsigned v) {
        return static_cast<unsigned>(65535.0 * std::pow(v / 65535.0, 2.2)) >> 8;
    };
    const unsigned got = renderOne(32768, 65535, 0, 1);
    EXPECT_EQ(got, 0xFF000000u | expect(32768) << 16 | 0xFF00u);
    // Pins the helper itself to a number worked out by hand: 14264 / 256 is 55.7, cut to 55 or
    // 0x37.
    EXPECT_EQ(expect(32768), 0x37u); // 65535 * 0.5^2.2 = 14264
}

TEST_F(DisplayRenderTest, RegionAtSourceSizeVisitsEveryPixelInOrderAndKeepsPitchPadding)
{
    // The pitch counts pixels, not bytes. With 7 against a width of 5, two entries at the end of
    // each row must keep the marker.
    const int w = 5, h = 3, pitch = 7;
    std::vector<unsigned short> src(w * h * 3);
    // The pixel's index goes into the high byte, so the output names its source: pixel (2,1) is
    // index 7 and must appear as 0xFF070707.
    for (int k = 0; k < w * h; ++k)
        src[k * 3] = src[k * 3 + 1] = src[k * 3 + 2] = static_cast<unsigned short>(k << 8);
    std::vector<unsigned> target(pitch * h, kUntouched);
    MP_UI_previewColorSimple(src.data(), target.data(), w, h, pitch, w, h, 0, 0, w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < pitch; ++x) {
            const unsigned v = target[y * pitch + x];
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
    MP_UI_previewColorSimple(src.data(), in.data(), 8, 4, 8, sw, sh, 0, 0, sw, sh);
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
    // The region's right and bottom ends are exclusive: from (1,1) to (3,2) covers columns 1 and 2
    // of row 1, with the values 11 and 12.
    MP_UI_previewColorSimple(src.data(), part.data(), 2, 1, 2, sw, sh, 1, 1, 3, 2);
    EXPECT_EQ(part[0], grey(11));
    EXPECT_EQ(part[1], grey(12));
}

TEST_F(DisplayRenderTest, WeightMapGreys)
{
    // With this curve the manual weight of 1234 has no effect, and the grey is the high byte of
    // the weight: 0x8000 gives 0x80.
    MP_Pre_calcPixelMWtable(0.0f); // a zero manual-weight curve
    struct Case {
        unsigned short a;
        unsigned expected;
    };
    const Case cases[] = {{0, 0xFF000000u}, {65535, 0xFFFFFFFFu}, {0x8000, 0xFF808080u}};
    for (const Case& c : cases) {
        const short manual = 1234;
        unsigned out = kUntouched;
        MP_UI_previewWeightmap(&c.a, &manual, &out, 1, 1, 1, 1, 1, 0, 0, 1, 1);
        EXPECT_EQ(out, c.expected) << c.a;
    }
    // A strongly negative manual weight pulls the grey below 0: black.
    MP_Pre_calcPixelMWtable(1.0f);
    // On its own this weight would give grey 0x40, so black can come only from the manual weight.
    const unsigned short a = 0x4000;
    const short manual = -32768;
    unsigned out = kUntouched;
    MP_UI_previewWeightmap(&a, &manual, &out, 1, 1, 1, 1, 1, 0, 0, 1, 1);
    EXPECT_EQ(out, 0xFF000000u);
}

TEST_F(DisplayRenderTest, PixelGridCellsFramesAndUnwrittenRemainder)
{
    // Every cell gets a different colour with an empty top byte, so the checks show both which
    // cell was drawn and that alpha was added.
    std::vector<unsigned> block(49);
    for (int k = 0; k < 49; ++k)
        block[k] = 0x00010203u * static_cast<unsigned>(k + 1) & 0x00FFFFFFu;

    // 105 / 7 gives cells of 15 pixels. The centre cell (3,3) therefore spans 45 to 59 in both
    // directions and takes entry 3 * 7 + 3 = 24.
    std::vector<unsigned> t(105 * 105, kUntouched);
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

    // 100 / 7 is cut to 14, so the cells end at 7 * 14 = 98 and rows and columns 98 and 99 stay
    // unwritten.
    std::vector<unsigned> s(100 * 100, kUntouched);
    MP_UI_previewPixelGrid(100, 100, 7, 7, block.data(), s.data());
    EXPECT_EQ(s[99 * 100 + 99], kUntouched);
    EXPECT_EQ(s[50 * 100 + 98], kUntouched);
    EXPECT_EQ(s[98 * 100 + 50], kUntouched);
    EXPECT_EQ(s[97 * 100 + 50], 0xFF2E2E2Eu); // bottom edge of the last row of cells, not the frame
}
