#include "MP_calc.h"
#include "MP_dispatch.h"
#include "nb_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const NBKernel& kContrast = kNBKernels[6];
const NBKernel& kMinMax = kNBKernels[5];

class LocalContrast : public KernelTest
{
};

Picture stepPicture(int w, int h)
{
    return greyPicture(w, h, [w](int x, int) { return x < w / 2 ? 20000 : 40000; });
}

// A positive strength pushes the two sides of an edge apart where the detail
// mask marks the edge; a negative one (below 0.25 on the slider) pulls the
// flat areas beside it towards their local mean; 0.25 keeps the luminance.
TEST_F(LocalContrast, StrengthMovesPixelsAgainstTheirLocalMean)
{
    const int w = 24, h = 10;
    const Picture src = stepPicture(w, h);
    // A small preview: the mask is not blurred (radius 20 x 0.025 < 1), so
    // it marks exactly the two columns beside the edge.
    MP_Params rec = nbRecord(kContrast);
    rec.previewscalingfactor = 0.025f;
    rec.p[0][0] = 0.48f;
    MP_setKernelSuperquadricTable(6, &rec);
    const Picture up = runKernel(kContrast.driver, src, w, h, rec);
    EXPECT_GT(at(up, w, 12, 5), at(src, w, 12, 5) + 200);
    EXPECT_LT(at(up, w, 11, 5), at(src, w, 11, 5) - 200);

    rec.p[1][0] = 0.0f;
    const Picture down = runKernel(kContrast.driver, src, w, h, rec);
    EXPECT_LT(at(down, w, 13, 5), at(src, w, 13, 5));
    EXPECT_GT(at(down, w, 10, 5), at(src, w, 10, 5));
    EXPECT_EQ(at(down, w, 12, 5), at(src, w, 12, 5)); // the edge itself is masked out

    rec.p[1][0] = 0.25f;
    const Picture neutral = runKernel(kContrast.driver, src, w, h, rec);
    for (size_t i = 0; i < src.size(); ++i)
    {
        EXPECT_LE(neutral[i], src[i]);
        EXPECT_GE(neutral[i], src[i] * 0.996);
    }
}

// A flat picture stays flat: the mask cannot be stretched and the window
// mean is the pixel itself.
TEST_F(LocalContrast, FlatPictureStaysFlat)
{
    const int w = 13, h = 9;
    const Picture flat = uniformPicture(w, h, 30000, 30000, 30000);
    const Picture out = runKernel(kContrast.driver, flat, w, h, *std::make_unique<MP_Params>(nbRecord(kContrast)));
    for (size_t i = 0; i < out.size(); ++i)
    {
        EXPECT_EQ(out[i], out[0]);
        EXPECT_NEAR(out[i], 30000, 60);
    }
}

// Each buffer that cannot be had fails the run with the destination
// untouched; the iterative form refuses missing buffers of its caller and
// otherwise gives the driver's result, leaving the denoised picture behind.
TEST_F(LocalContrast, BuffersAndTheIterativeForm)
{
    const int w = 12, h = 8;
    const Picture src = testPicture(w, h, 17);
    for (int failAfter : {0, 1, 2})
    {
        int result = 0;
        MP_SetAllocationFailureAfter(failAfter);
        EXPECT_EQ(runKernel(kContrast.driver, src, w, h, *std::make_unique<MP_Params>(nbRecord(kContrast)), &result),
                  Picture(src.size(), 4321));
        EXPECT_EQ(result, MP_OUTOFMEMORY) << failAfter;
        MP_SetAllocationFailureAfter(-1);
    }

    const Picture expected = runKernel(kContrast.driver, src, w, h, *std::make_unique<MP_Params>(nbRecord(kContrast)));
    std::vector<unsigned short> mask(static_cast<size_t>(w) * h), denoised(src.size());
    Picture in = src, out(src.size(), 4321);
    auto rec = std::make_unique<MP_Params>(nbRecord(kContrast));
    EXPECT_EQ(MP_ITER_calcPixelLocalContrast(w, h, in.data(), out.data(), 6, 6, rec.get(), nullptr, nullptr,
                                             denoised.data()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(out, Picture(src.size(), 4321));
    ASSERT_EQ(MP_ITER_calcPixelLocalContrast(w, h, in.data(), out.data(), 6, 6, rec.get(), mask.data(), nullptr,
                                             denoised.data()),
              MP_SUCCESS);
    EXPECT_EQ(out, expected);
    MP_Params denoise = nbRecord(kMinMax);
    EXPECT_EQ(Picture(denoised), runKernel(kMinMax.driver, src, w, h, denoise));
}

// The denoise takes the first tenth of the progress range, the pixel pass
// the second half, which the range keeps afterwards.
TEST_F(LocalContrast, ProgressRange)
{
    static std::vector<float> reports;
    reports.clear();
    C_SetMessageHandler([](int, float p) { reports.push_back(p); });
    const int w = 10, h = 8;
    Picture pic = testPicture(w, h, 1);
    auto rec = std::make_unique<MP_Params>(nbRecord(kContrast));
    ASSERT_EQ(MP_UI_executeKernel(kContrast.name, w, h, pic.data(), pic.data(), 6, 6, rec.get(), 2, 0.0f, 1.0f),
              MP_SUCCESS);
    ASSERT_GE(reports.size(), 4u);
    EXPECT_LE(reports.front(), 0.1f);
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
    EXPECT_FLOAT_EQ(_progressstart, 0.5f);
    EXPECT_FLOAT_EQ(_progressdelta, 0.5f);
}

} // namespace
