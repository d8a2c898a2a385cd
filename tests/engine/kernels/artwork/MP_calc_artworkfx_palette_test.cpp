/*
 * Checks the frame, halftone and C64 palette kernels. Most tests use flat pictures, so that the
 * expected value of a pixel can be worked out by hand from the parameters: inside or outside the
 * frame, at the centre of a dot, or as a palette entry. Ramp pictures serve where the result is
 * compared with the source or within a cell.
 */
#include "MP_calc_artworkfx_palette.h"

#include "artwork_test_support.h"

using namespace artworktest;

namespace {

const KernelCase kBorder{"MP_calcPixelBorder", 3, 4, false, [](MP_Params& p) {
                             p.p[0][0] = 0.4f;
                             p.p[1][0] = 0.05f;
                             p.p[2][2] = p.p[2][3] = p.p[2][4] = 1.0f;
                         }};
const KernelCase kHalftone{"MP_calcPixelHalftone", 3, 4, true, [](MP_Params& p) {
                               p.p[0][0] = 0.1f;
                               p.p[1][0] = 0.5f;
                               p.p[2][0] = 0.5f;
                           }};
const KernelCase kC64{"MP_calcPixelC64", 1, 2, true, [](MP_Params& p) { p.p[0][0] = 0.2222f; }};

class PaletteKernels : public BlurKernelTest
{
};

TEST_F(PaletteKernels, FrameRules)
{
    for (const KernelCase& k : {kBorder, kHalftone, kC64})
        checkFrameRules(k, *defaults(k));
}

// The frame is c x max(w, h) pixels wide on every side, whatever the shape.
TEST_F(PaletteKernels, FrameWidthFollowsTheLongSide)
{
    struct Case
    {
        int w, h;
    };
    const float c = 0.1f;
    for (const Case s : {Case{200, 100}, Case{100, 200}, Case{150, 150}})
    {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        auto p = defaults(kBorder);
        p->p[0][0] = 0.0f; // square corners
        // This inverts c = 0.001 + 0.32 x p[1][0]: for c = 0.1 the control is 0.099 / 0.32 =
        // 0.309.
        p->p[1][0] = (c - 0.001f) / 0.32f;
        p->p[2][2] = 1.0f;
        p->p[2][3] = p->p[2][4] = 0.0f;
        const Picture source = flatPicture(s.w, s.h, 20000, 20000, 20000);
        const Picture out = run(kBorder.name, source, s.w, s.h, *p);
        const int band = static_cast<int>(c * std::max(s.w, s.h));
        // The probes lie on the centre lines, a pixel or two away from the frame's edge to leave
        // room for rounding. For 200 x 100 the band is 0.1 x 200 = 20 pixels: x = 18 is framed, x
        // = 22 is not, and x = 181 is framed again on the far side.
        for (const auto& [x, y, framed] :
             {std::tuple{band - 2, s.h / 2, true}, std::tuple{band + 2, s.h / 2, false},
              std::tuple{s.w / 2, band - 2, true}, std::tuple{s.w / 2, band + 2, false},
              std::tuple{s.w - band + 1, s.h / 2, true}, std::tuple{s.w / 2, s.h - band + 1, true}})
        {
            const unsigned short* px = pixel(out, s.w, x, y);
            // The frame is pure red and the picture grey, so red rises to 65535 and green falls to
            // 0 inside the frame.
            EXPECT_EQ(px[0], framed ? 65535 : 20000) << x << "," << y;
            EXPECT_EQ(px[1], framed ? 0 : 20000) << x << "," << y;
        }
    }
    // "Breite" 0 still leaves a frame of 0.001 x max(w, h): at most a pixel
    // or two here.
    auto thin = defaults(kBorder);
    thin->p[1][0] = 0.0f;
    thin->p[2][3] = 0.0f;
    const Picture out = run(kBorder.name, flatPicture(1000, 500, 20000, 20000, 20000), 1000, 500, *thin);
    // The frame colour has no green, so a framed pixel would show 0 here. At 0.001 x 1000 = 1
    // pixel wide, the frame must not reach x = 3.
    EXPECT_EQ(pixel(out, 1000, 3, 250)[1], 20000);
}

TEST_F(PaletteKernels, HalftoneDotsFollowTheDarkness)
{
    const int w = 60, h = 40;
    // White: no dot. "Intensität" 0: every factor 1.
    EXPECT_EQ(run(kHalftone.name, flatPicture(w, h, 65535, 65535, 65535), w, h, *defaults(kHalftone)),
              flatPicture(w, h, 65535, 65535, 65535));
    auto none = defaults(kHalftone);
    none->p[1][0] = 0.0f;
    const Picture source = rampPicture(w, h, 3);
    EXPECT_LE(maxDifference(run(kHalftone.name, source, w, h, *none), source), 1);
    // A dark grey gets dots darkest at their centres (factor 1 - intensity).
    const Picture dots = run(kHalftone.name, flatPicture(w, h, 20000, 20000, 20000), w, h, *defaults(kHalftone));
    // Where the dot centres lie is not assumed; the lowest red value stands for them. With the
    // default intensity of 0.5 it is 20000 x (1 - 0.5) = 10000.
    int darkest = 65535;
    for (size_t i = 0; i < dots.size(); i += 3)
        darkest = std::min<int>(darkest, dots[i]);
    EXPECT_NEAR(darkest, 10000, 50);
}

TEST_F(PaletteKernels, C64TakesTheNearestPaletteColour)
{
    struct Case
    {
        int r, g, b, index;
    };
    for (const Case c : {Case{128, 128, 128, 12}, Case{0, 0, 0, 0}, Case{255, 255, 255, 1}, Case{150, 150, 150, 15},
                         Case{60, 60, 0, 9}, Case{100, 160, 180, 3}})
        EXPECT_EQ(MP_C64NearestColour(c.r, c.g, c.b), c.index) << c.r << "," << c.g << "," << c.b;
    // Mid-grey picture: entry 12; "Raster" 1 gives 20 x 10 cells.
    const Picture grey = run(kC64.name, flatPicture(40, 20, 32768, 32768, 32768), 40, 20, *defaults(kC64));
    // 32768 is 128 x 256, the grey of the first case above, so entry 12 is taken; its red of 108
    // comes back as 27648.
    EXPECT_EQ(grey[0], 108 * 256);
    auto coarse = defaults(kC64);
    coarse->p[0][0] = 1.0f;
    const int w = 40, h = 20;
    const Picture source = rampPicture(w, h, 6);
    const Picture cells = run(kC64.name, source, w, h, *coarse);
    // Integer division leads each pixel to the top left one of its cell: (33, 14) is compared with
    // (20, 10).
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(pixel(cells, w, x, y)[0], pixel(cells, w, (x / 20) * 20, (y / 10) * 10)[0]);
}

} // namespace
