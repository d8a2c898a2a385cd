// Soft contour, intensive glow, border light and highlight recovery: their
// neutral settings, their layers on small pictures and what they do to
// black, grey and bright pixels.
#include "MP_calccl_contour.h"
#include "MP_calccl_highlight.h"
#include "MP_settings.h"
#include "tm_test_support.h"

namespace {

class LayerKernels : public KernelTest
{
protected:
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        KernelTest::TearDown();
    }
};

MP_Params layered(std::initializer_list<float> sliders, int mask, int combo)
{
    MP_Params p = baseRecord(1);
    int b = 0;
    for (float v : sliders)
        p.p[b++][0] = v;
    setCurve(p, mask, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    p.p[combo][1] = 100.0f;
    return p;
}

// The kernels work in place on the destination.
Picture inPlace(KernelDriver k, const Picture& src, int w, int h, MP_Params rec)
{
    Picture p = src;
    EXPECT_EQ(k(w, h, p.data(), p.data(), 6, 6, &rec), MP_SUCCESS);
    return p;
}

} // namespace

TEST_F(LayerKernels, NeutralSettingsKeepThePicture)
{
    const Picture src = testPicture(26, 19, 4);
    struct Row
    {
        const char* what;
        KernelDriver kernel;
        MP_Params rec;
    };
    const Row rows[] = {
        {"contour, strength 0.5", MP_calcPixelSoftContour, layered({0.5f, 0.5f}, 2, 3)},
        {"glow, 0", MP_calcPixelSoftRGBContrast, layered({0.5f, 0.0f}, 2, 3)},
        {"border light, strength 0.5", MP_calcPixelSoftBorderlight, layered({0.75f, 0.5f, 0.25f, 0.25f, 0.25f, 0.25f}, 6, 7)},
        {"highlight recovery, strength 0", MP_calcPixelHighlightRecover, layered({0.0f, 0.5f, 1.0f}, 3, 3)},
    };
    for (const Row& r : rows)
        EXPECT_LE(maxDifference(inPlace(r.kernel, src, 26, 19, r.rec), src), 1) << r.what;
}

TEST_F(LayerKernels, LayersOnSmallAndEdgePictures)
{
    // Contour on one pixel: no neighbours, the level layer 16,384 laid over
    // the pixel's luminance Y = (R + 2 G + B) / 4 at strength 3.
    const Picture one = uniformPicture(1, 1, 20000, 30000, 40000);
    const Picture o = inPlace(MP_calcPixelSoftContour, one, 1, 1, layered({0.5f, 1.0f}, 2, 3));
    const double Y = (20000 + 2 * 30000 + 40000) / 4.0 / 65535.0, level = 16384.0 / 32767.0;
    const double E = 1.0 - 3.0 + 3.0 * (2.0 * Y * level) / (Y + 0.001);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(o[c], one[c] * E, 2.0) << c;
    // A bright spot on a flat field: brighter than its surroundings, so the
    // contour brightens it at positive strength and darkens it at negative.
    Picture spot = uniformPicture(9, 9, 20000, 20000, 20000);
    for (int c = 0; c < 3; ++c)
        spot[40 * 3 + c] = 30000;
    const Picture up = inPlace(MP_calcPixelSoftContour, spot, 9, 9, layered({0.0f, 1.0f}, 2, 3));
    const Picture down = inPlace(MP_calcPixelSoftContour, spot, 9, 9, layered({0.0f, 0.0f}, 2, 3));
    EXPECT_GT(up[40 * 3], 30000);
    EXPECT_LT(down[40 * 3], 30000);

    // Border light at its defaults (hidden strength 0.05: the layer
    // inverted) darkens towards all four edges; "Links" 1 brightens the
    // left edge instead.
    const Picture grey = uniformPicture(60, 40, 30000, 30000, 30000);
    const Picture d = inPlace(MP_calcPixelSoftBorderlight, grey, 60, 40, layered({0.75f, 0.05f, 0.25f, 0.25f, 0.25f, 0.25f}, 6, 7));
    const size_t centre = (20 * 60 + 30) * 3, left = (20 * 60) * 3, top = 30 * 3;
    EXPECT_LT(d[left], d[centre]);
    EXPECT_LT(d[top], d[centre]);
    const Picture b = inPlace(MP_calcPixelSoftBorderlight, grey, 60, 40, layered({0.75f, 0.05f, 1.0f, 0.25f, 0.25f, 0.25f}, 6, 7));
    EXPECT_GT(b[left], b[centre]);
    // One pixel wide and one row high, also in panorama mode.
    MP_UI_SetPanoramaMode(1);
    const Picture column = testPicture(1, 12, 3), row = testPicture(12, 1, 3);
    inPlace(MP_calcPixelSoftBorderlight, column, 1, 12, layered({0.75f, 0.05f, 0.25f, 0.9f, 0.25f, 0.25f}, 6, 7));
    inPlace(MP_calcPixelSoftBorderlight, row, 12, 1, layered({0.75f, 0.05f, 0.25f, 0.25f, 0.25f, 0.9f}, 6, 7));
    inPlace(MP_calcPixelSoftContour, column, 1, 12, layered({0.9f, 0.9f}, 2, 3));
    inPlace(MP_calcPixelSoftRGBContrast, row, 12, 1, layered({0.9f, 0.9f}, 2, 3));
}

TEST_F(LayerKernels, GlowAndHighlightRecovery)
{
    // "Leuchten" 0.5 (k = 1) on a flat picture: each channel becomes
    // overlay(x, x / 2) x / (x + 0.001), the layer being half the channel.
    const Picture flat = uniformPicture(8, 8, 40000, 20000, 10000);
    const Picture g = inPlace(MP_calcPixelSoftRGBContrast, flat, 8, 8, layered({0.5f, 0.5f}, 2, 3));
    for (int c = 0; c < 3; ++c) {
        const double x = flat[c] / 65535.0, layer = (flat[c] >> 1) / 32767.0;
        const double o = x < 0.5 ? 2 * x * layer : 1 - 2 * (1 - x) * (1 - layer);
        EXPECT_NEAR(g[c], o / (x + 0.001) * x * 65535.0, 2.0) << c;
    }
    // Highlight recovery: black stays black, grey stays grey, bright pixels
    // in bright surroundings are pulled down.
    Picture mix = uniformPicture(10, 10, 62000, 62000, 62000);
    for (int c = 0; c < 3; ++c) {
        mix[c] = 0;
        mix[3 + c] = 30000;
    }
    mix[6] = 62000, mix[7] = 50000, mix[8] = 30000;
    const Picture r = inPlace(MP_calcPixelHighlightRecover, mix, 10, 10, layered({1.0f, 0.5f, 1.0f}, 3, 3));
    EXPECT_EQ(r[0], 0);
    EXPECT_EQ(r[3], r[4]);
    EXPECT_EQ(r[4], r[5]);
    EXPECT_LT(r[50 * 3], 62000 - 1000);
    EXPECT_EQ(r[50 * 3], r[50 * 3 + 1]);
}
