/*
 * Lets the engine paint its small control widgets into plain 32-bit buffers and checks chosen
 * pixels against values worked out by hand. The painters take a buffer, width, height and pitch,
 * and some also return the value or colour under the marker. Several checks go both ways, from a
 * position to a colour and back to the position. The fixture sets the background and line colours
 * first, since the expected words of curves, frames and dividing lines derive from them.
 */
#include "MP_calc_painters.h"
#include "MP_calc_sp.h"
#include "MP_calc_sp_draw.h"
#include "MP_settings.h"
#include "engine_test_support.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Its top byte, 0x12, differs from the alpha values the painters are expected to write here, 0xFF
// and 0x3F.
constexpr unsigned kUntouched = 0x12345678u;

class WidgetPainterTest : public EngineTest
{
protected:
    // The base class is set up first, so that the two colours are the last word before each test.
    // Changing them changes expected words such as 0xFF202020.
    void SetUp() override
    {
        EngineTest::SetUp();
        MP_UI_SetBackgroundColor(0x202020);
        MP_UI_SetLineColor(0x404040);
    }
};

} // namespace

TEST_F(WidgetPainterTest, NullTargetsAreRefused)
{
    EXPECT_EQ(MP_UI_argb_paintColorCircle(nullptr, 4, 4, 4), -2);
    EXPECT_EQ(MP_UI_argb_paintColorCircleGreyscale(nullptr, 4, 4, 4, 0.3f, 0.6f, 0.1f), -2);
    EXPECT_EQ(MP_UI_argb_paintHDRsigmoidCurve(nullptr, 4, 4, 4, 0.5f), -2);
    EXPECT_EQ(MP_UI_argb_paintOptimizeLatitudeExponent(nullptr, 4, 4, 4, 1.0f), -2);
    EXPECT_EQ(MP_UI_argb_paintSuperquadricKernel(nullptr, 4, 4, 4, 1.0f), -2);
    EXPECT_EQ(MP_UI_argb_clearRadarCompare(nullptr, 4, 4, 4), -2);
    EXPECT_EQ(MP_UI_argb_paintRadarCompare(nullptr, 4, 4, 4, 4, 4, 0.5f, 0.5f, nullptr, nullptr, 0, 0), -2);
    EXPECT_FLOAT_EQ(MP_UI_paintColorTemperatur(nullptr, 4, 4, 4, 2000, 9000, 0.5f), -2.0f);
    // This painter returns a colour rather than a status, so it answers with the grey 0x5F5F5F, as
    // it also does for a position outside the field.
    EXPECT_EQ(MP_UI_paintStyleColorSelect(nullptr, 4, 4, 4, 0, 0.5f, 0.5f), 0x5F5F5F);
}

TEST_F(WidgetPainterTest, ColourCircleAndItsInverse)
{
    std::vector<unsigned> c(64 * 64);
    ASSERT_EQ(MP_UI_argb_paintColorCircle(c.data(), 64, 64, 64), 0);
    // The centre is white; the corners lie outside the circle and are black.
    EXPECT_EQ(c[32 * 64 + 32], 0xFFFFFFFFu);
    EXPECT_EQ(c[0], 0xFF000000u);
    EXPECT_EQ(c[63 * 64 + 63], 0xFF000000u);
    EXPECT_EQ(c[16 * 64 + 32], 0xFF7F3F3Fu); // (0.5, 0.25): (0.5, 0.25, 0.25)
    // The weights apply to red, green and blue in turn: 0.25 * 0.5 + 0.5 * 0.25 + 0.25 * 0.25 =
    // 0.3125, and 255 times that is 79.7, cut to 79 or 0x4F.
    MP_UI_argb_paintColorCircleGreyscale(c.data(), 64, 64, 64, 0.25f, 0.5f, 0.25f);
    EXPECT_EQ(c[16 * 64 + 32], 0xFF4F4F4Fu); // trunc(255 x 0.3125)

    float x = -1, y = -1;
    MP_UI_RGBtoPos(&x, &y, 1, 1, 1);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    // Black has no hue to place on the circle and goes to (0, 0), not to the centre as white does.
    MP_UI_RGBtoPos(&x, &y, 0, 0, 0);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    // A colour of the circle comes back to (nearly) its position.
    float r, g, b;
    MP_UI_PostoRGB(&r, &g, &b, 0.3f, 0.6f);
    MP_UI_RGBtoPos(&x, &y, r, g, b);
    EXPECT_NEAR(x, 0.3f, 1.0f / 256.0f);
    EXPECT_NEAR(y, 0.6f, 1.0f / 256.0f);
}

TEST_F(WidgetPainterTest, TemperatureFactorsAndBar)
{
    float r6500, g6500, b, r6501, g6501;
    MP_UI_GetRGBFromTemperatur(&r6500, &g6500, &b, 6500.0f);
    MP_UI_GetRGBFromTemperatur(&r6501, &g6501, &b, 6501.0f);
    // Up to 6500 green follows a logarithm, above it a power law. The curves do not meet: the
    // squared factor falls from about 0.998 at 6500 to about 0.970 at 6501, so a switch at the
    // wrong temperature shows.
    const float gLog = (100.04f * std::log(6500.0f) - 623.6f) / 255.0f;
    EXPECT_NEAR(g6500, gLog * gLog, 1e-5);
    const float gPow = std::min(255.0f, 35200000.0f * std::pow(6501.0f, -1.5f) + 184.0f) / 255.0f;
    EXPECT_NEAR(g6501, gPow * gPow, 1e-5);
    float r = -1;
    // A caller may pass null for channels it does not want. At 700 red is already 0.
    MP_UI_GetRGBFromTemperatur(&r, nullptr, nullptr, 700.0f);
    EXPECT_EQ(r, 0.0f);
    // No temperature is no light: no division by zero, no logarithm of 0.
    for (float t : {0.0f, -100.0f, std::numeric_limits<float>::quiet_NaN()}) {
        // Starting at -1 shows that each channel is really set to 0 and not left alone.
        float c[3] = {-1, -1, -1};
        MP_UI_GetRGBFromTemperatur(&c[0], &c[1], &c[2], t);
        EXPECT_EQ(c[0], 0.0f);
        EXPECT_EQ(c[1], 0.0f);
        EXPECT_EQ(c[2], 0.0f);
    }

    std::vector<unsigned> bar(10 * 3, kUntouched);
    // The position 0.0 marks column 0, and the return value is the temperature there. The bar
    // steps by (11000 - 1000) / 10 = 1000 per column, so column 1 stands for 2000.
    EXPECT_FLOAT_EQ(MP_UI_paintColorTemperatur(bar.data(), 10, 3, 10, 1000, 11000, 0.0f), 1000.0f);
    float c[3];
    MP_UI_GetRGBFromTemperatur(&c[0], &c[1], &c[2], 1000.0f);
    // The marked column shows the inverted colour, 1 - c, while the others show (c + 0.3) / 2. The
    // low byte is blue, hence c[2].
    EXPECT_EQ(bar[0] & 0xFF, static_cast<unsigned>(255.0f * (1.0f - c[2])));
    MP_UI_GetRGBFromTemperatur(&c[0], &c[1], &c[2], 2000.0f);
    EXPECT_EQ(bar[1] & 0xFF, static_cast<unsigned>(255.0f * ((c[2] + 0.3f) * 0.5f)));
    EXPECT_EQ(bar[2 * 10 + 1], bar[1]); // all rows equal
}

TEST_F(WidgetPainterTest, Curves)
{
    const int w = 50, h = 40;
    std::vector<unsigned> c(w * h);
    ASSERT_EQ(MP_UI_argb_paintHDRsigmoidCurve(c.data(), w, h, w, 0.3f), 0);
    // Column 0 holds lo (empty but for the dotted grid); column w - 1 reaches hi.
    EXPECT_EQ(c[1 * w + 0], 0xFF202020u);
    // The fill brightens from left to right: in the last of 50 columns it is 255 * 49 / 50, cut to
    // 249.
    EXPECT_EQ(c[0 * w + w - 1] & 0xFF, static_cast<unsigned>(255 * (w - 1) / w));
    MP_UI_argb_paintOptimizeLatitudeExponent(c.data(), w, h, w, 0.0f);
    // Exponent 0 fills each column up to the top row, so the empty colour 0xFF2E2E2E must not
    // occur there.
    for (int i = 0; i < w; ++i)
        EXPECT_NE(c[i], 0xFF2E2E2Eu) << i;
    MP_UI_argb_paintOptimizeLatitudeExponent(c.data(), w, h, w, 1.0f);
    EXPECT_EQ(c[(h - 1) * w + 0], 0xFF2E2E2Eu);          // column 0: top = h, nothing filled
    EXPECT_EQ(c[(h / 2 - 1) * w + w / 2], 0xFF2E2E2Eu);  // above the diagonal
    EXPECT_NE(c[(h / 2 + 1) * w + w / 2], 0xFF2E2E2Eu);  // below it
    MP_UI_argb_paintSuperquadricKernel(c.data(), w, h, w, 1.0f);
    EXPECT_EQ(c[(h / 2) * w + 0], 0xFFFFFFFFu);
    EXPECT_EQ(c[(h / 4) * w + w - 1], 0xFF2E2E2Eu); // d = 0.5: half width trunc(25 x 0.866) = 21
    // A row is filled from centre minus half width: 25 - 21 = 4, so column 4 is white and column 3
    // empty. In the middle row the half width is the full 25 and reaches column 0; in the top row
    // it is 0 and leaves only column 25.
    EXPECT_EQ(c[(h / 4) * w + 4], 0xFFFFFFFFu);
    EXPECT_EQ(c[(h / 4) * w + 3], 0xFF2E2E2Eu);
    EXPECT_EQ(c[0 * w + 0], 0xFF2E2E2Eu);
    EXPECT_EQ(c[0 * w + w / 2], 0xFFFFFFFFu);
}

TEST_F(WidgetPainterTest, NavigatorCentresASmallPicture)
{
    const int W = 20, H = 10, w = 6, h = 4;
    // White before and mid-grey after, so a pixel tells which of the two pictures it came from.
    std::vector<unsigned short> before(w * h * 3, 0xFF00), after(w * h * 3, 0x8000);
    std::vector<unsigned> v(W * H, kUntouched);
    ASSERT_EQ(MP_UI_argb_paintRadarCompare(v.data(), W, H, W, w, h, 0.5f, 0.5f, before.data(), after.data(), 0, 0), 0);
    // ox = (6 - 20) / 2 = -7, oy = (4 - 10) / 2 = -3: picture columns 7..12, rows 3..6.
    EXPECT_EQ(v[4 * W + 7], 0xFFFFFFFFu);   // before
    // View column 12 is picture column 5, the last one. It lies right of the dividing column W / 2
    // = 10 and so comes from the after picture.
    EXPECT_EQ(v[4 * W + 12], 0xFF808080u);  // after
    EXPECT_EQ(v[4 * W + 6], 0x3F000000u);   // outside
    EXPECT_EQ(v[2 * W + 8], 0x3F000000u);
    EXPECT_EQ(v[0], 0x3F000000u); // border: halved, alpha of the last pixel (outside)
    // The middle column is mixed with the line colour.
    const unsigned line = static_cast<unsigned>(MP_UI_GetLineColor(2));
    // Averages two colours in one word. Clearing the low bit of each byte first keeps the shift
    // from pushing it into the channel below.
    EXPECT_EQ(v[4 * W + 10], 0xFF000000u | (((0x808080u & 0xFEFEFEu) >> 1) + ((line & 0xFEFEFEu) >> 1)));
    // Other modes draw no picture.
    std::fill(v.begin(), v.end(), 0xFF102030u);
    // Mode 7 stands for a mode without a picture: the inside keeps its fill, while the border is
    // still halved, 0x102030 to 0x081018.
    MP_UI_argb_paintRadarCompare(v.data(), W, H, W, w, h, 0.5f, 0.5f, before.data(), after.data(), 7, 0);
    EXPECT_EQ(v[4 * W + 7], 0xFF102030u);
    EXPECT_EQ(v[0], 0xFF081018u);
}

// Where the navigator's window lies in the picture: centred on the position,
// kept inside near the borders, the side-by-side layout showing one region
// twice; the dashed frame and the empty navigator.
TEST_F(WidgetPainterTest, NavigatorWindowsFrameAndClear)
{
    const int W = 20, H = 10;
    // Each pixel stores its own position, x in red and y in green, and blue tells the two pictures
    // apart. One view pixel thus reveals which source pixel it shows.
    auto picture = [](int w, int h, unsigned blue) {
        std::vector<unsigned short> p(static_cast<size_t>(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned short* s = &p[(static_cast<size_t>(y) * w + x) * 3];
                s[0] = static_cast<unsigned short>(x << 8);
                s[1] = static_cast<unsigned short>(y << 8);
                s[2] = static_cast<unsigned short>(blue << 8);
            }
        return p;
    };
    auto word = [](int x, int y, unsigned blue) {
        return 0xFF000000u | static_cast<unsigned>(x) << 16 | static_cast<unsigned>(y) << 8 | blue;
    };
    // ox and oy are the picture coordinates expected at the view's top-left pixel; a negative ox
    // means the picture starts further right.
    struct Case
    {
        int w, h, mode;
        float px, py;
        int ox, oy;
    };
    // In mode 0 the window is 20 wide: at 0.5 it starts at 40 / 2 - 10 = 10, and at 1.0 it is held
    // at 40 - 20 = 20. In mode 1 each half is a window 10 wide, so the starts are 20 - 5 = 15 and
    // 40 - 10 = 30.
    const Case cases[] = {
        {40, 30, 0, 0.5f, 0.5f, 10, 10}, {40, 30, 0, 0.0f, 0.0f, 0, 0},   {40, 30, 0, 1.0f, 1.0f, 20, 20},
        {40, 30, 1, 0.5f, 0.5f, 15, 10}, {40, 30, 1, 1.0f, 0.0f, 30, 0},   {8, 30, 1, 0.5f, 0.5f, -3, 10},
    };
    std::vector<unsigned> v(W * H);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.px << ", " << c.py << " in " << c.w);
        const auto before = picture(c.w, c.h, 10), after = picture(c.w, c.h, 200);
        ASSERT_EQ(MP_UI_argb_paintRadarCompare(v.data(), W, H, W, c.w, c.h, c.px, c.py, before.data(), after.data(),
                                               c.mode, 0),
                  0);
        const int x = 3, y = 2;
        // In mode 0 the right half carries on where the left half stops, in mode 1 it starts over
        // at ox. For the first case that is 10 + 10 + 3 = 23, for the fourth 15 + 3 = 18.
        const int afterX = c.mode == 0 ? c.ox + W / 2 + x : c.ox + x;
        if (c.ox + x >= 0)
            EXPECT_EQ(v[y * W + x], word(c.ox + x, c.oy + y, 10));
        else
            EXPECT_EQ(v[y * W + x], 0x3F000000u);
        EXPECT_EQ(v[y * W + W / 2 + x], afterX >= 0 && afterX < c.w ? word(afterX, c.oy + y, 200) : 0x3F000000u);
    }

    const auto before = picture(40, 30, 10), after = picture(40, 30, 200);
    // The last argument, 1, adds the dashed frame. A frame pixel is drawn in line colour depending
    // on (x + y) mod 8, so the dashes run on around the corners.
    MP_UI_argb_paintRadarCompare(v.data(), W, H, W, 40, 30, 0.5f, 0.5f, before.data(), after.data(), 0, 1);
    const unsigned line3 = 0xFF000000u | static_cast<unsigned>(MP_UI_GetLineColor(3));
    EXPECT_EQ(v[0], line3);
    EXPECT_EQ(v[1 * W + 1], line3);
    EXPECT_NE(v[0 * W + 4], line3);          // (x + y) mod 8 = 4: a gap of the dashes
    EXPECT_EQ(v[(H - 3) * W + W - 1], line3); // (19 + 7) mod 8 = 2
    // Inside the frame the picture is unchanged: the window starts at (10, 10), so view pixel (5,
    // 5) shows (15, 15) of the before picture.
    EXPECT_EQ(v[5 * W + 5], word(15, 15, 10));

    std::vector<unsigned> c(W * H, kUntouched);
    ASSERT_EQ(MP_UI_argb_clearRadarCompare(c.data(), W, H, W), 0);
    const unsigned bg = 0xFF202020u;
    const unsigned line2 = static_cast<unsigned>(MP_UI_GetLineColor(2));
    EXPECT_EQ(c[0], bg);
    EXPECT_EQ(c[(H - 1) * W + W - 1], bg);
    // The empty navigator keeps its dividing line, mixed half and half with the background.
    EXPECT_EQ(c[3 * W + W / 2], 0xFF000000u | (((bg & 0xFEFEFEu) >> 1) + ((line2 & 0xFEFEFEu) >> 1)));
}

TEST_F(WidgetPainterTest, StyleColourField)
{
    const int W = 60, H = 30;
    std::vector<unsigned> f(W * H);
    // The position 1.5 is outside the field, so there is no colour to return, yet the field itself
    // is painted, as the next check shows.
    EXPECT_EQ(MP_UI_paintStyleColorSelect(f.data(), W, H, W, 0, 1.5f, 0.5f), 0x5F5F5F);
    // Top-left is the first control colour: 100, 54, 54 of 256.
    EXPECT_EQ(f[0], 0xFF633535u);
    const int colour = MP_UI_paintStyleColorSelect(f.data(), W, H, W, 0, 0.25f, 0.2f);
    // The marker sits at 0.25 * 60 = 15 and 0.2 * 30 = 6: light at the position itself, dark three
    // rows above it.
    EXPECT_EQ(f[6 * W + 15], 0xFFE5E5E5u);
    EXPECT_EQ(f[3 * W + 15], 0xFF191919u);
    float x, y;
    // The returned colour must be the field's own and not the marker's, or this search could not
    // lead back to the position. Two pixels of error are allowed, as neighbouring colours are
    // close.
    MP_UI_getStyleColorSelectPos(W, H, colour, 0, &x, &y);
    EXPECT_NEAR(x, 0.25f, 2.0f / W);
    EXPECT_NEAR(y, 0.2f, 2.0f / H);
}
