/*
 * Checks a windowed neighbourhood kernel with and without panorama mode: the shared frame checks,
 * pictures it must not change, and neighbours taken across the left and right edges. Panorama mode
 * is global state, so each case that turns it on turns it off again before it ends.
 */
#include "MP_calccl_doppler.h"

#include "blur_test_support.h"

#include <gtest/gtest.h>

using namespace blurtest;

namespace {

const KernelCase kDoppler{"MP_calcPixelDoppler", 3, 4, true, [](MP_Params& p) {
                              p.p[0][0] = 0.223f;
                              p.p[1][0] = 0.3f;
                              flatCurve(p, 2, 1.0f);
                          }};

class DopplerKernel : public BlurKernelTest
{
};

TEST_F(DopplerKernel, FrameRules)
{
    checkFrameRules(kDoppler, *defaults(kDoppler));
    MP_UI_SetPanoramaMode(1);
    checkFrameRules(kDoppler, *defaults(kDoppler));
    // A panorama narrower than the window (21 columns).
    auto wide = defaults(kDoppler);
    wide->p[0][0] = 1.0f;
    // The result is dropped; what matters is that a window over four times the picture's width can
    // be run at all.
    run(kDoppler.name, rampPicture(5, 9, 1), 5, 9, *wide);
    MP_UI_SetPanoramaMode(0);
}

TEST_F(DopplerKernel, KeepsFlatPicturesAndZeroCurves)
{
    const Picture flat = flatPicture(30, 20, 20000, 40000, 9000);
    EXPECT_EQ(run(kDoppler.name, flat, 30, 20, *defaults(kDoppler)), flat);
    auto none = defaults(kDoppler);
    flatCurve(*none, 2, 0.0f);
    const Picture source = rampPicture(30, 20, 2);
    Picture expected = source;
    // The round trip through float truncates, so a value may come back one lower; the expected
    // picture takes the same path.
    for (auto& v : expected)
        v = static_cast<unsigned short>(static_cast<int>(v * MP_INV65535 * 65535.0f));
    EXPECT_EQ(run(kDoppler.name, source, 30, 20, *none), expected);
}

TEST_F(DopplerKernel, PanoramaNeighboursAcrossTheSeam)
{
    // Dark picture, bright right column: with a 3 x 3 window the left
    // column sees it only in panorama mode.
    const int w = 10;
    Picture picture = flatPicture(w, 5, 1000, 1000, 1000);
    for (int y = 0; y < 5; ++y)
        picture[(y * w + w - 1) * 3] = picture[(y * w + w - 1) * 3 + 1] = picture[(y * w + w - 1) * 3 + 2] = 60000;
    auto params = defaults(kDoppler);
    params->p[0][0] = 0.0f;
    EXPECT_NEAR(run(kDoppler.name, picture, w, 5, *params)[2 * w * 3], 1000, 1);
    MP_UI_SetPanoramaMode(1);
    // Row 2 keeps the window's rows 1 to 3 inside the picture. A plain mean would give (3 x 60000
    // + 6 x 1000) / 9 = 20667, so passing 30000 also needs the bright neighbours to outweigh the
    // dark ones.
    EXPECT_GT(run(kDoppler.name, picture, w, 5, *params)[2 * w * 3], 30000);
    MP_UI_SetPanoramaMode(0);
}

} // namespace
