/*
 * Checks the tool views that turn 16-bit RGB pictures into 32-bit pixels: comparison with a
 * divider, luminance bar, crop, geometry and texture. Unlike the mask and stencil operations,
 * these calls return 1 when done and 0 when they refuse. Placements come back as left, top, right
 * and bottom in fractions of the view. Calls also depend on shared engine state, such as the
 * calculation flag, the texture slots and the luminance flag table, so the tests set that state
 * before the call that reads it.
 */
#include "MP_calc.h"
#include "MP_calc_toolviews.h"
#include "MP_settings.h"
#include "MP_temptables.h"
#include "engine_test_support.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Rendered pixels have 0xFF in the top byte, so this value cannot be mistaken for one.
constexpr unsigned kUntouched = 0x12345678u;

class ToolViewTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Three different channels (16, 32, 48) keep the background apart from the greys expected
        // below.
        MP_UI_SetBackgroundColor(0x102030);
    }
};

// The views show the high byte of each 16-bit channel, so 0xFF00 appears as 0xFF.
std::vector<unsigned short> flatPicture(int w, int h, unsigned short r, unsigned short g, unsigned short b)
{
    std::vector<unsigned short> p(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < p.size(); i += 3) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
    }
    return p;
}

} // namespace

TEST_F(ToolViewTest, PlacementOfPicturesInAView)
{
    struct Case
    {
        int W, H, w, h;
        float l, t, r, b;
    };
    // The picture first takes the full height: fw = 200 x 400 / 300 = 266. If that is wider than
    // the view, it takes the full width instead: fh = 200 x 300 / 400 = 150, top = (200 - 150) / 2
    // = 25, and 25 / 200 = 0.125.
    const Case cases[] = {
        {200, 200, 400, 300, 0.0f, 0.125f, 1.0f, 0.875f}, // fw 266 > 200: fh 150, top 25
        {200, 200, 300, 400, 0.125f, 0.0f, 0.875f, 1.0f}, // fw 150, left 25
        {200, 200, 0, 300, 0.0f, 0.0f, 0.0f, 0.0f},       // an empty picture has no placement
        {0, 200, 300, 400, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " " << c.w << "x" << c.h);
        // The -1 shows that even the empty cases write their outputs: they return 1 and set all
        // four to 0.
        float l = -1, t = -1, r = -1, b = -1;
        EXPECT_EQ(MP_UI_previewCompareViewCalcValues(c.W, c.H, c.w, c.h, &l, &t, &r, &b), 1);
        EXPECT_FLOAT_EQ(l, c.l);
        EXPECT_FLOAT_EQ(t, c.t);
        EXPECT_FLOAT_EQ(r, c.r);
        EXPECT_FLOAT_EQ(b, c.b);
        EXPECT_EQ(MP_UI_previewGeometryViewCalcValues(c.W, c.H, c.w, c.h, &l, &t, &r, &b), 1);
        EXPECT_FLOAT_EQ(l, c.l);
        EXPECT_FLOAT_EQ(t, c.t);
    }
    // Floating-point placement keeps the fraction the integer one drops.
    float l, t, r, b;
    // The height is 66.67 here, so top is 16.67 / 100 = 0.1667, against 0.17 from the integer
    // version below.
    MP_UI_previewGeometryViewCalcValues(100, 100, 300, 200, &l, &t, &r, &b);
    EXPECT_FLOAT_EQ(t, (100.0f - 200.0f * 100.0f / 300.0f) * 0.5f / 100.0f);
    MP_UI_previewCompareViewCalcValues(100, 100, 300, 200, &l, &t, &r, &b);
    EXPECT_FLOAT_EQ(t, 0.17f); // fh = trunc(66.7) = 66, top = (100 - 66) / 2
}

TEST_F(ToolViewTest, CompareViewDividers)
{
    const int n = 40;
    const auto red = flatPicture(n, n, 0xFF00, 0, 0);
    const auto blue = flatPicture(n, n, 0, 0, 0xFF00);
    std::vector<unsigned> view(n * n), other(n * n);
    // Counts the pure red pixels from the left edge of a row, which gives the column where the
    // second picture begins.
    auto firstColumns = [&](const std::vector<unsigned>& v, int row) {
        int k = 0;
        while (k < n && v[row * n + k] == 0xFFFF0000u)
            ++k;
        return k;
    };
    // Vertical divider at left + trunc((FW - 1) x 0.5) = 19.
    ASSERT_EQ(MP_UI_previewCompareViewLumMode(n, n, view.data(), n, n, red.data(), 0.5f, 0, 0.5f, 1, 0, 0,
                                              blue.data(), 0, 0, 0, 0, 1),
              1);
    // 39 x 0.5 = 19.5 is cut to 19, so columns 0 to 18 show the first picture and column 19
    // already shows the second.
    for (int row = 0; row < n; ++row)
        EXPECT_EQ(firstColumns(view, row), 19);
    EXPECT_EQ(view[n - 1], 0xFF0000FFu);
    // The points in the other order give the same picture.
    MP_UI_previewCompareViewLumMode(n, n, other.data(), n, n, red.data(), 0.5f, 1, 0.5f, 0, 0, 0, blue.data(), 0, 0,
                                    0, 0, 1);
    EXPECT_EQ(view, other);
    // Horizontal divider: upper rows the first picture except the last column.
    MP_UI_previewCompareViewLumMode(n, n, view.data(), n, n, red.data(), 0, 0.5f, 1, 0.5f, 0, 0, blue.data(), 0, 0, 0,
                                    0, 1);
    // The last column belongs to the second picture even above the divider, hence n - 1 and not n.
    EXPECT_EQ(firstColumns(view, 0), n - 1);
    EXPECT_EQ(view[n - 1], 0xFF0000FFu);
    EXPECT_EQ(firstColumns(view, 19), 0); // row1 = trunc(39 x 0.5) = 19
    EXPECT_EQ(firstColumns(view, 18), n - 1);
    // Swap puts the right picture first; colour 0 renders grey.
    MP_UI_previewCompareViewLumMode(n, n, view.data(), n, n, red.data(), 0.5f, 0, 0.5f, 1, 0, 0, blue.data(), 0, 0, 1,
                                    0, 1);
    EXPECT_EQ(view[0], 0xFF0000FFu);
    MP_UI_previewCompareViewLumMode(n, n, view.data(), n, n, red.data(), 0.5f, 0, 0.5f, 1, 0, 0, blue.data(), 0, 0, 1,
                                    0, 0);
    // Grey is the mean of the three channels: 255 / 3 = 85 = 0x55, the same for pure red and pure
    // blue.
    EXPECT_EQ(view[0], 0xFF555555u);
    EXPECT_EQ(view[n - 1], 0xFF555555u);
}

TEST_F(ToolViewTest, CompareViewHatchesTheSelectedLuminance)
{
    const int n = 8;
    const auto mid = flatPicture(n, n, 32768, 32768, 32768); // level 32768
    std::vector<unsigned> view(n * n);
    MP_UI_previewCompareViewLumMode(n, n, view.data(), n, n, mid.data(), 0.5f, 0, 0.5f, 1, 0.5f, 0.9f, mid.data(), 0,
                                    0, 0, 1, 1);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Two sets of diagonals, each repeating every 4 pixels: (0, 0) is on the first, (2, 0)
            // on the second, (1, 0) on neither. A negative x - y does no harm, as a multiple of 4
            // still leaves 0. A hatched pixel shows 255 - 128 = 127 instead of 128.
            const bool hatched = (x - y) % 4 == 0 || (x + y) % 4 == 2;
            EXPECT_EQ(view[y * n + x], hatched ? 0xFF7F7F7Fu : 0xFF808080u) << x << "," << y;
        }
    // Mode 0: nothing hatched.
    MP_UI_previewCompareViewLumMode(n, n, view.data(), n, n, mid.data(), 0.5f, 0, 0.5f, 1, 0.5f, 0.9f, mid.data(), 0,
                                    0, 0, 0, 1);
    for (unsigned v : view)
        EXPECT_EQ(v, 0xFF808080u);
    EXPECT_EQ(MP_UI_previewCompareViewLumMode(n, n, view.data(), n, n, nullptr, 0, 0, 1, 1, 0, 0, mid.data(), 0, 0, 0,
                                              0, 1),
              0);
}

TEST_F(ToolViewTest, LuminanceBarFlagsAndTicks)
{
    std::vector<unsigned> bar(110 * 6, kUntouched);
    // The call leaves one flag per level in the shared MP_itemp2_table. 0.2 x 255 = 51 is the
    // first level not flagged at the dark end, and 0.8 x 255 = 204 the first flagged at the bright
    // end.
    ASSERT_EQ(MP_UI_previewCompareViewBarLumMode(110, 6, bar.data(), 3, 2, 0.2f, 0.8f), 1);
    // Mode 3 with 0.2 and 0.8: levels 0..50 and 204..255.
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(MP_itemp2_table[i], (i <= 50 || i >= 204) ? 1 : 0) << i;
    // Column 10 is a tick (trunc(110 / 11) = 10): grey (303 - 23) / 2 where not hatched.
    const int a = 10 * 255 / 110;
    // a = 2550 / 110 = 23, so the tick is (303 - 23) / 2 = 140; the mask compares the lowest
    // channel only.
    EXPECT_EQ(bar[1 * 110 + 10] & 0xFF, static_cast<unsigned>((303 - a) / 2));
    EXPECT_EQ(MP_UI_previewCompareViewBarLumMode(0, 6, bar.data(), 3, 2, 0.2f, 0.8f), 0);
}

TEST_F(ToolViewTest, CropViewDimsOutsideTheCrop)
{
    const int n = 20;
    const auto white = flatPicture(n, n, 0xFFFF, 0xFFFF, 0xFFFF);
    std::vector<unsigned> view(n * n, kUntouched);
    ASSERT_EQ(MP_UI_previewCropView(n, n, view.data(), n, n, white.data(), 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                    nullptr),
              1);
    // The dimmed colour lies halfway to 32 in all three channels, not halfway to the background
    // set in SetUp.
    const unsigned dim = 0xFF000000u | 0x8F8F8Fu; // ((255 + 32) >> 1) = 143
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Even a crop of the whole picture, 0 to 1, leaves the outermost pixels dimmed.
            const bool edge = x == 0 || y == 0 || x == n - 1 || y == n - 1;
            EXPECT_EQ(view[y * n + x], edge ? dim : 0xFFFFFFFFu) << x << "," << y;
        }
    // Asking for the placement renders nothing.
    std::fill(view.begin(), view.end(), kUntouched);
    float l, t, r, b;
    // In a view of 20 x 40 the square picture takes 20 rows with 10 free above it: 10 / 40 = 0.25.
    EXPECT_EQ(MP_UI_previewCropView(n, 2 * n, view.data(), n, n, white.data(), 0, 0, 1, 1, &l, &t, &r, &b), 1);
    EXPECT_FLOAT_EQ(t, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.75f);
    EXPECT_EQ(view[0], kUntouched);
    // Null buffers: 0 and -1 in every given output.
    EXPECT_EQ(MP_UI_previewCropView(n, n, nullptr, n, n, white.data(), 0, 0, 1, 1, &l, &t, nullptr, &b), 0);
    EXPECT_FLOAT_EQ(l, -1.0f);
    EXPECT_FLOAT_EQ(b, -1.0f);
}

TEST_F(ToolViewTest, GeometryViewStrengthAndCalculationGuard)
{
    const int n = 16;
    const auto grey = flatPicture(n, n, 0x8000, 0x8000, 0x8000);
    std::vector<unsigned> view(n * n, kUntouched);
    MP_UI_SetIsCalculatingMode(1);
    EXPECT_EQ(MP_UI_previewGeometryViewGeometries(n, n, view.data(), n, n, grey.data(), 0.5f, nullptr, 0), 0);
    EXPECT_EQ(view[0], kUntouched);
    // Must be reset before the next call, which would otherwise be refused like the one above.
    MP_UI_SetIsCalculatingMode(0);
    ASSERT_EQ(MP_UI_previewGeometryViewGeometries(n, n, view.data(), n, n, grey.data(), 0.5f, nullptr, 0), 1);
    EXPECT_EQ(view[5 * n + 5], 0xFF808080u);
    // A description without an active set: half brightness, less as k grows.
    std::vector<float> sets(256, 0.0f);
    MP_UI_previewGeometryViewGeometries(n, n, view.data(), n, n, grey.data(), 0.0f, sets.data(), 256);
    EXPECT_EQ(view[5 * n + 5], 0xFF404040u);
    MP_UI_previewGeometryViewGeometries(n, n, view.data(), n, n, grey.data(), 0.5f, sets.data(), 256);
    EXPECT_EQ(view[5 * n + 5], 0xFF202020u);
    // A hard set over the whole view: full overlay weight at the centre.
    setGeometryEllipse(sets.data(), 1.0f, 1.0f, 0.5f, 0.5f);
    MP_UI_previewGeometryViewGeometries(n, n, view.data(), n, n, grey.data(), 1.0f, sets.data(), 256);
    // One below the plain 0x80 and far above the dimmed values, so the result shows that the set
    // was applied.
    EXPECT_EQ(view[8 * n + 8], 0xFF7F7F7Fu);
}

TEST_F(ToolViewTest, TextureViewByTypeAndSlot)
{
    std::vector<unsigned> view(32 * 32, kUntouched);
    // Empties the slot first, since a texture left there would make the next call succeed. Slots
    // run from 0 to 1023, so 1024 and -1 are refused as well.
    MP_UI_FreeTextureData(5);
    EXPECT_EQ(MP_UI_previewTextureView(32, 32, view.data(), 5), 0);
    EXPECT_EQ(MP_UI_previewTextureView(32, 32, view.data(), 1024), 0);
    EXPECT_EQ(MP_UI_previewTextureView(32, 32, view.data(), -1), 0);
    EXPECT_EQ(view[0], kUntouched);
    // A type 1 texture of pure magenta shows only the checkerboard.
    auto* texels = static_cast<unsigned char*>(std::malloc(4 * 4 * 3));
    for (int i = 0; i < 16; ++i) {
        texels[i * 3] = 255;
        texels[i * 3 + 1] = 0;
        texels[i * 3 + 2] = 255;
    }
    MP_UI_SetTextureData(5, 4, 4, texels, 3);
    // Type 1 makes pure magenta transparent, which is why no texel shows in the view.
    MP_textureTyp[5] = 1;
    ASSERT_EQ(MP_UI_previewTextureView(32, 32, view.data(), 5), 1);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The board has squares of 8 pixels: (0, 0) is dark, (8, 0) light and (8, 8) dark
            // again.
            const bool odd = ((x % 16) < 8) != ((y % 16) < 8);
            ASSERT_EQ(view[y * 32 + x], odd ? 0xFF4F4F4Fu : 0xFF2F2F2Fu) << x << "," << y;
        }
    // The slot is shared between tests, and the test does not free the texels itself, so it
    // releases the slot here.
    MP_UI_FreeTextureData(5);
}
