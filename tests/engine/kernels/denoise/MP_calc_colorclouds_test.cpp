// Colour clouds: blotchy colour on an area of even brightness goes, the
// brightness stays; a uniform area, an empty mask and a pending cancel keep
// the picture.
#include "MP_calc_nb.h"
#include "tm_test_support.h"

#include <cmath>

namespace {

class ColorClouds : public KernelTest
{
};

MP_Params cloudsRecord(float radius, float strength, float mask = 1.0f, float opacityPercent = 100.0f)
{
    MP_Params p = baseRecord(static_cast<int>(500.0f * radius));
    p.p[0][0] = radius;
    p.p[1][0] = strength;
    setCurve(p, 2, mask, mask, mask, mask, mask, mask);
    p.p[3][0] = 0.0f;
    p.p[3][1] = opacityPercent;
    return p;
}

// Mid-grey with colour blotches of equal channel sum: the luminance (equal
// weights) is the same everywhere, only the colour varies.
Picture blotches(int w, int h)
{
    TestNoise noise(17);
    Picture p(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < p.size(); i += 3) {
        const int d = static_cast<int>(noise.next() % 6001) - 3000;
        const int e = static_cast<int>(noise.next() % 6001) - 3000;
        p[i] = static_cast<unsigned short>(30000 + d);
        p[i + 1] = static_cast<unsigned short>(30000 + e);
        p[i + 2] = static_cast<unsigned short>(30000 - d - e);
    }
    return p;
}

// Mean |R - G| + |G - B| over the picture: its colourfulness.
double colourSpread(const Picture& p)
{
    double s = 0.0;
    for (size_t i = 0; i < p.size(); i += 3)
        s += std::abs(p[i] - p[i + 1]) + std::abs(p[i + 1] - p[i + 2]);
    return s / static_cast<double>(p.size() / 3);
}

double meanSum(const Picture& p)
{
    double s = 0.0;
    for (unsigned short v : p)
        s += v;
    return s / static_cast<double>(p.size() / 3);
}

} // namespace

TEST_F(ColorClouds, BlotchyColourGoesAndBrightnessStays)
{
    const int w = 48, h = 32;
    const Picture src = blotches(w, h);
    MP_Params rec = cloudsRecord(0.01f, 1.0f);
    const Picture out = runKernel(MP_calcPixelColorClouds, src, w, h, rec);
    EXPECT_LT(colourSpread(out), 0.4 * colourSpread(src));
    EXPECT_NEAR(meanSum(out), meanSum(src), 0.002 * meanSum(src));
    // In place gives the same picture: the window reads unprocessed colours.
    Picture inPlace = src;
    ASSERT_EQ(MP_calcPixelColorClouds(w, h, inPlace.data(), inPlace.data(), 6, 6, &rec), MP_SUCCESS);
    EXPECT_EQ(inPlace, out);
    // Half the opacity (the full path) lands between source and result.
    MP_Params half = cloudsRecord(0.01f, 1.0f, 1.0f, 50.0f);
    const Picture blended = runKernel(MP_calcPixelColorClouds, src, w, h, half);
    const double spread = colourSpread(blended);
    EXPECT_GT(spread, colourSpread(out));
    EXPECT_LT(spread, colourSpread(src));
}

TEST_F(ColorClouds, UniformAreaDetailAndEmptyMaskKeepThePicture)
{
    const int w = 24, h = 16;
    const Picture grey = uniformPicture(w, h, 20000, 24000, 28000);
    // The pixel takes its own colour back; the 14-bit luminance plane against
    // the float weights costs a few units.
    MP_Params rec = cloudsRecord(0.01f, 0.5f);
    EXPECT_LE(maxDifference(runKernel(MP_calcPixelColorClouds, grey, w, h, rec), grey), 6);
    // A mask of 0 everywhere stores the source exactly.
    const Picture src = blotches(w, h);
    MP_Params none = cloudsRecord(0.01f, 1.0f, 0.0f);
    EXPECT_EQ(runKernel(MP_calcPixelColorClouds, src, w, h, none), src);
    // "Stärke" 0 lets a pixel keep much of its own colour, 1 almost none.
    MP_Params weak = cloudsRecord(0.01f, 0.0f);
    MP_Params strong = cloudsRecord(0.01f, 1.0f);
    EXPECT_GT(colourSpread(runKernel(MP_calcPixelColorClouds, src, w, h, weak)),
              1.5 * colourSpread(runKernel(MP_calcPixelColorClouds, src, w, h, strong)));
}

TEST_F(ColorClouds, PendingCancelAndNoMemoryLeaveTheDestination)
{
    const Picture src = blotches(16, 12);
    MP_Params rec = cloudsRecord(0.01f, 1.0f);
    MP_UI_SetIsCalculatingCancelRequest(1);
    int result = MP_SUCCESS;
    const Picture out = runKernel(MP_calcPixelColorClouds, src, 16, 12, rec, &result);
    EXPECT_EQ(result, MP_CANCELLED);
    EXPECT_EQ(out, Picture(src.size(), 4321));

    // The result buffer comes from the engine's allocator, like every other.
    MP_UI_SetIsCalculatingCancelRequest(0);
    MP_SetAllocationFailureAfter(0);
    const Picture none = runKernel(MP_calcPixelColorClouds, src, 16, 12, rec, &result);
    MP_SetAllocationFailureAfter(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(none, Picture(src.size(), 4321));
}
