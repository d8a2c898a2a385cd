/*
 * Renders sequence blends, film strips, panoramas and enlargement comparisons, then reads back
 * single pixels. Most inputs are flat pictures with a grey of their own, so the high byte of one
 * output pixel tells which picture it came from. Calls whose result is checked return 0 when done,
 * -2 for missing input and -99 when the sizes cannot give a view. Output buffers are often filled
 * with 7, which no rendered pixel equals as its top byte is 0xFF.
 */
#include "MP_calc_views.h"
#include "MP_pretables.h"
#include "MP_settings.h"
#include "engine_test_support.h"

#include <cmath>
#include <vector>

namespace {

class ViewsTest : public EngineTest
{
};

using Picture = std::vector<unsigned short>;

Picture flat(int w, int h, unsigned short v)
{
    return Picture(static_cast<size_t>(w) * h * 3, v);
}

} // namespace

TEST_F(ViewsTest, SequenceBlendSwitchesAndBlends)
{
    const int w = 8, h = 6;
    const Picture first = flat(w, h, 0x4000), second = flat(w, h, 0xC000);
    const std::vector<unsigned short> weights(w * h, 0);
    const std::vector<short> manual(w * h, 0);
    std::vector<unsigned> view(16 * 12, 7);
    // The table is shared engine state. With it and both kinds of weights at 0, no pixel has a
    // weight, which the black picture further down relies on.
    for (int i = 0; i < MP_PRETABLE_SIZE; ++i)
        MP_mwtemp_table[i] = 0;
    struct Case
    {
        float position;
        int blend;
        unsigned want;
    };
    // Without blending, the second picture takes over at exactly 0.5. With blending, the same
    // position gives the mean: (0x40 + 0xC0) / 2 = 0x80.
    for (const Case& c : {Case{0.49f, 0, 0xFF404040u}, Case{0.5f, 0, 0xFFC0C0C0u}, Case{0.5f, 1, 0xFF808080u}}) {
        ASSERT_EQ(MP_UI_previewSequenceBlend(w, h, first.data(), weights.data(), manual.data(), second.data(),
                                             c.position, 0.0f, weights.data(), manual.data(), 16, 12, view.data(),
                                             c.blend),
                  0);
        // Strength is 0 in these calls, so the zero weights do not darken the result.
        EXPECT_EQ(view[5 * 16 + 3], c.want) << c.position << " blend " << c.blend;
    }
    // Full strength with no weight anywhere turns the picture black.
    MP_UI_previewSequenceBlend(w, h, first.data(), weights.data(), manual.data(), second.data(), 0.0f, 1.0f,
                               weights.data(), manual.data(), 16, 12, view.data(), 1);
    EXPECT_EQ(view[0], 0xFF000000u);
    std::fill(view.begin(), view.end(), 7u);
    // Only the last of the inputs is missing, and the view must still be left as it was.
    EXPECT_EQ(MP_UI_previewSequenceBlend(w, h, first.data(), weights.data(), manual.data(), second.data(), 0.0f, 1.0f,
                                         weights.data(), nullptr, 16, 12, view.data(), 1),
              -2);
    EXPECT_EQ(view[0], 7u);
}

TEST_F(ViewsTest, FilmStripPlacesItsThumbnails)
{
    // 1000 x 100 of 400 x 300 pictures: thumbnails 133 wide, 7 of them.
    const int pw = 400, ph = 300, W = 1000, H = 100;
    std::vector<Picture> frames;
    std::vector<const unsigned short*> list;
    // The frames get the greys 0x40, 0x60 and 0x80; the largest value, 0x2000 x 4 = 0x8000, still
    // fits 16 bits.
    for (int f = 0; f < 3; ++f)
        frames.push_back(flat(pw, ph, static_cast<unsigned short>(0x2000 * (f + 2))));
    for (const Picture& f : frames)
        list.push_back(f.data());
    std::vector<unsigned> strip(W * H);
    // 100 x 400 / 300 gives a width of 133, and 1000 / 133 gives 7 thumbnails. The last one ends
    // at the right edge, so it starts at 1000 - 133 = 867.
    ASSERT_EQ(MP_UI_previewSequenceTimeline(pw, ph, W, H, 3, list.data(), strip.data(), 0), 0);
    auto at = [&](int x, int y) { return strip[y * W + x] & 0xFF; };
    EXPECT_EQ(at(10, 50), 0x40u);           // frame 0 at column 0
    EXPECT_EQ(at(W - 10, 50), 0x80u);       // the last thumbnail starts at 867: frame 2
    EXPECT_EQ(at(10, 2), 0x2Eu);            // film edge
    EXPECT_EQ(at(10, 4), 0x40u);            // 10 mod 8 = 2: a sprocket hole
    EXPECT_EQ(at(8, 4), 0x2Eu);
    // One frame: every thumbnail shows it, with or without blending.
    ASSERT_EQ(MP_UI_previewSequenceTimeline(pw, ph, W, H, 1, list.data(), strip.data(), 1), 0);
    EXPECT_EQ(at(500, 50), 0x40u);
    EXPECT_EQ(MP_UI_previewSequenceTimeline(pw, ph, W, H, 0, list.data(), strip.data(), 0), -2);
    // The thumbnail would be 100 x 400 / 100000 = 0.4 pixels wide, which leaves nothing to draw.
    EXPECT_EQ(MP_UI_previewSequenceTimeline(pw, 100000, W, H, 1, list.data(), strip.data(), 0), -99);
}

TEST_F(ViewsTest, PanoramaLooksAtAQuarterOfTheWidth)
{
    const int pw = 360, ph = 180;
    Picture pic(static_cast<size_t>(pw) * ph * 3);
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x) {
            unsigned short* p = &pic[(static_cast<size_t>(y) * pw + x) * 3];
            // The factors spread the coordinates over the 16-bit range without overflow: 359 x 180
            // = 64620 and 179 x 360 = 64440.
            p[0] = static_cast<unsigned short>(x * 180); // red tells the column
            p[1] = static_cast<unsigned short>(y * 360); // green the row
            p[2] = 0;
        }
    std::vector<unsigned> view(64 * 64, 7);
    MP_MT_CalcPanoramaView(64, 64, 64, pw, ph, pic.data(), 0.0f, 0.0f, 1.0f, view.data());
    const unsigned centre = view[32 * 64 + 32];
    // Column 90 has red 90 x 180 = 16200, and >> 8 makes that 63. Row 90 has green 32400, which
    // gives 126. The tolerance leaves room for a neighbouring column or row.
    EXPECT_NEAR(static_cast<int>((centre >> 16) & 0xFF), (pw / 4) * 180 >> 8, 2);
    EXPECT_NEAR(static_cast<int>((centre >> 8) & 0xFF), (ph / 2) * 360 >> 8, 3);
    // Rows past the last multiple of 32 stay; a zoom of 0 draws nothing.
    std::vector<unsigned> tall(64 * 40, 7);
    // Of the 40 rows only the first 32 are drawn, so row 35 keeps its 7 while row 3 is
    // overwritten.
    MP_MT_CalcPanoramaView(64, 40, 64, pw, ph, pic.data(), 0.3f, 0.2f, 1.0f, tall.data());
    EXPECT_EQ(tall[35 * 64 + 3], 7u);
    EXPECT_NE(tall[3 * 64 + 3], 7u);
    std::vector<unsigned> none(64 * 64, 7);
    MP_MT_CalcPanoramaView(64, 64, 64, pw, ph, pic.data(), 0.0f, 0.0f, 0.0f, none.data());
    EXPECT_EQ(none[0], 7u);
}

TEST_F(ViewsTest, SuperResolutionCompareModes)
{
    const int sw = 10, sh = 10, ew = 40, eh = 40, ow = 20, oh = 10;
    const Picture source = flat(sw, sh, 0x1000), enlarged = flat(ew, eh, 0xF000);
    std::vector<unsigned> out(ow * oh);
    MP_SRCOMPARE_DATA d{};
    // The record only points to the pictures and the output, so the vectors must outlive each
    // call.
    d.source = source.data();
    d.sourceWidth = sw;
    d.sourceHeight = sh;
    d.enlarged = enlarged.data();
    d.enlargedWidth = ew;
    d.enlargedHeight = eh;
    d.output = out.data();
    d.outputWidth = ow;
    d.outputHeight = oh;
    // Half of the 20 output columns, so column 2 lies left of the divider and column 15 right of
    // it.
    d.divider = 10;
    d.top = 0.0f, d.left = 0.0f, d.bottom = 1.0f, d.right = 1.0f;
    for (uint32_t mode : {0u, 1u, 2u, 3u})
        for (int interpolation : {0, 1}) {
            d.mode = mode;
            d.interpolation = interpolation;
            ASSERT_EQ(MP_UI_CalcSRCompareViewBitmap(&d), 0);
            // Modes 0 and 2 put the enlarged picture on the left, modes 1 and 3 the source. Flat
            // pictures make the two interpolation settings give the same values.
            const bool enlargedLeft = mode == 0 || mode == 2;
            EXPECT_EQ(out[5 * ow + 2], enlargedLeft ? 0xFFF0F0F0u : 0xFF101010u) << mode;
            EXPECT_EQ(out[5 * ow + 15], enlargedLeft ? 0xFF101010u : 0xFFF0F0F0u) << mode;
        }
    d.enlarged = nullptr;
    EXPECT_EQ(MP_UI_CalcSRCompareViewBitmap(&d), -2);
}
