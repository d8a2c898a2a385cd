// The 32-bit float fusion of the record's slot, the curve and metric, the
// 16-bit fusions, the fusion sums and the side maps.
#include "MP_calc_hdr.h"

#include "MP_alloc.h"
#include "MP_pretables.h"
#include "tm_test_support.h"

#include <FreeImage.h>

#include <cmath>
#include <memory>

namespace {

class FusionTest : public KernelTest
{
protected:
    // The expected values below are raised to this same 2.2. The base set-up runs first, so these
    // two settings are applied last.
    void SetUp() override
    {
        KernelTest::SetUp();
        MP_UI_SetHDRGammaValue(2.2f);
        MP_Pre_calcPixelMWtable(0.0f);
    }
};

// Owns the picture and both weight maps of one exposure. A record made from it holds raw pointers
// into these vectors, so the slot must outlive the record. Member order matters: manual takes its
// size from automatic, which has to be built before it.
struct Slot
{
    int w, h;
    Picture image;
    std::vector<unsigned short> automatic;
    std::vector<short> manual;
    Slot(int width, int height, Picture picture)
        : w(width), h(height), image(std::move(picture)), automatic(static_cast<size_t>(width) * height, 0),
          manual(automatic.size(), 0)
    {
    }
    // Fields not set here are zero or null, such as the depth output, which the side map test
    // fills in itself. Leaving out the bitmap or the output gives the null destination that the
    // failure checks need.
    MP_HDR_DATA record(FIBITMAP* bitmap = nullptr, unsigned short* output = nullptr)
    {
        MP_HDR_DATA d{};
        d.width = w;
        d.height = h;
        d.image = image.data();
        d.aweight = automatic.data();
        d.mweight = manual.data();
        d.bitmap = bitmap;
        d.output = output;
        return d;
    }
};

using Bitmap = std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)>;
// The deleter frees the bitmap when the pointer goes out of scope, also after a failed ASSERT
// leaves the test early.
Bitmap floatBitmap(int w, int h) { return Bitmap(FreeImage_AllocateT(FIT_RGBF, w, h), &FreeImage_Unload); }

float at(FIBITMAP* b, int h, int x, int y, int c)
{
    return reinterpret_cast<float*>(FreeImage_GetScanLine(b, h - 1 - y))[x * 3 + c];
}

TEST_F(FusionTest, OneSlotIsItsOwnPictureStretchedAndLinearised)
{
    const int w = 5, h = 3;
    Picture p(static_cast<size_t>(w) * h * 3);
    // The 45 samples climb from 1000 to 62,600, so they never wrap and the first and last pixels
    // have the smallest and largest means.
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = static_cast<unsigned short>(1000 + 1400 * i);
    Slot slot(w, h, p);
    slot.automatic[3] = 60000; // weights do not matter with one slot
    slot.manual[4] = -2000;
    Bitmap b = floatBitmap(w, h);
    MP_HDR_DATA d = slot.record(b.get());
    ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&d, 0, h, -1), MP_SUCCESS);
    // Pixel means run from the first to the last pixel: those map to 0 and
    // to the last mean, the rest in between, then raised to 2.2.
    const float minMean = (1000 + 1400 * 1) / 65535.0f, maxMean = (1000 + 1400 * 43) / 65535.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // The first pixel (1000, 2400, 3800) has mean 2400 and the last has 61,200. Sample
                // 1000 lies below the smallest mean and is held at 0. The last sample exceeds the
                // largest mean and is not cut: 60,200 / 58,800 = 1.024, which becomes about 1.053
                // after the power.
                const float v = p[(y * w + x) * 3 + c] / 65535.0f;
                const float expected = std::pow(std::max(0.0f, (v - minMean) / (maxMean - minMean)), 2.2f);
                ASSERT_NEAR(at(b.get(), h, x, y, c), expected, 1e-4) << x << "," << y << "," << c;
            }
}

TEST_F(FusionTest, EqualMeansAndFailuresGiveNoFalsePicture)
{
    // A uniform picture: minimum = maximum; scale 1 instead of a division by
    // zero, so every value is finite (0).
    Slot flat(4, 4, uniformPicture(4, 4, 30000, 30000, 30000));
    Bitmap b = floatBitmap(4, 4);
    MP_HDR_DATA d = flat.record(b.get());
    ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&d, 0, 4, -1), MP_SUCCESS);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            ASSERT_TRUE(std::isfinite(at(b.get(), 4, x, y, 0)));
    // An incomplete slot counts as absent: all zero, still finite.
    MP_HDR_DATA noWeights = flat.record(b.get());
    // Losing one of the two weight maps is enough to drop the slot, yet the call still reports
    // success.
    noWeights.mweight = nullptr;
    ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&noWeights, 0, 4, -1), MP_SUCCESS);
    EXPECT_EQ(at(b.get(), 4, 2, 2, 1), 0.0f);
    // No bitmap, a bitmap of another size.
    MP_HDR_DATA none = flat.record(nullptr);
    EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&none, 0, 4, -1), MP_ZEROPOINTER);
    Bitmap small = floatBitmap(3, 4);
    MP_HDR_DATA wrong = flat.record(small.get());
    EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&wrong, 0, 4, -1), MP_BADSIZE);
}

TEST_F(FusionTest, ProgressOnlyEvery128RowsFromRowZero)
{
    // Static, because a lambda without captures can still reach it and so remains convertible to a
    // plain function pointer.
    static std::vector<float> seen;
    seen.clear();
    C_SetMessageHandler([](int category, float value) {
        if (category == 4)
            seen.push_back(value);
    });
    const int w = 2, h = 300;
    Slot slot(w, h, testPicture(w, h, 5));
    Bitmap b = floatBitmap(w, h);
    MP_HDR_DATA d = slot.record(b.get());
    // The last argument is the category the handler filters on; the other tests pass -1 here.
    ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&d, 0, h, 4), MP_SUCCESS);
    // Rows 0, 128, 256 in each pass, plus 0.25 and 0.8.
    ASSERT_EQ(seen.size(), 8u);
    // The order is three rows of the first pass, 0.25, three rows of the second pass, then 0.8.
    // Row 128 of 300 in the first pass reports 0.4 x 128 / 300, about 0.171.
    EXPECT_FLOAT_EQ(seen[1], 0.4f * 128 / 300);
    EXPECT_FLOAT_EQ(seen[3], 0.25f);
    EXPECT_FLOAT_EQ(seen[7], 0.8f);
}

TEST_F(FusionTest, CurveAndMetric)
{
    float a, b, lo, hi;
    MP_calcHDRSigmoidCoefficients(&a, &b, &lo, &hi, 0.5f);
    EXPECT_NEAR(a, 0.1f, 1e-6);
    EXPECT_NEAR(b, 0.871f, 1e-6);
    EXPECT_NEAR(lo, 1.0f / (0.871f * std::exp(0.5f) + 1.0f), 1e-6);
    // Null is accepted for outputs the caller does not need. The first coefficient is 0.8 at both
    // ends of the control and dips to 0.1 at 0.5.
    MP_calcHDRSigmoidCoefficients(&a, nullptr, nullptr, nullptr, 0.0f);
    EXPECT_NEAR(a, 0.8f, 1e-6);
    MP_calcHDRSigmoidCoefficients(&a, nullptr, nullptr, nullptr, 1.0f);
    EXPECT_NEAR(a, 0.8f, 1e-6);

    // Metric 0 subtracts 0.9, the sum of the three channels, times 0.33333 from 1, which gives
    // about 0.7. The unknown metric 7 returns 0, while metric 9 ignores the pixel and returns the
    // light protection set just before.
    EXPECT_NEAR(MP_calcHDRfusionMetricValue(0, 0.3f, 0.3f, 0.3f), 1.0f - 0.9f * 0.33333f, 1e-6);
    EXPECT_NEAR(MP_calcHDRfusionMetricValue(2, 0.2f, 0.5f, 0.9f), 0.8f, 1e-6);
    EXPECT_EQ(MP_calcHDRfusionMetricValue(7, 0.2f, 0.5f, 0.9f), 0.0f);
    MP_UI_SetIntegralHDRFusionLightProtect(0.25f);
    EXPECT_EQ(MP_calcHDRfusionMetricValue(9, 0.2f, 0.5f, 0.9f), 0.25f);
}

TEST_F(FusionTest, SixteenBitFusionsGiveTheSlotsPicture)
{
    const int w = 6, h = 4;
    Slot slot(w, h, testPicture(w, h, 11));
    slot.automatic[0] = 0; // the floor weight 32
    using Fusion = int (*)(MP_HDR_DATA*, int, int);
    // With a single slot a weighted mean gives back the slot's own values whatever the weight, so
    // the three fusions can share one expectation. The tolerance of 8 covers their rounding.
    for (Fusion f : {MP_UI_calcHDRfusion, MP_UI_32_calcHDRfusion, MP_UI_calcHDRfusionIntegral}) {
        Picture out(slot.image.size(), 7);
        MP_HDR_DATA d = slot.record(nullptr, out.data());
        // The range is half open: rows 1 and 2 are written, rows 0 and 3 must keep the 7 filled in
        // above.
        ASSERT_EQ(f(&d, 1, 3), MP_SUCCESS);
        for (size_t i = 0; i < out.size(); ++i) {
            const size_t row = i / (w * 3);
            if (row < 1 || row >= 3)
                ASSERT_EQ(out[i], 7) << "outside the rows";
            else
                ASSERT_NEAR(out[i], slot.image[i], 8) << i;
        }
    }
    MP_HDR_DATA none = slot.record();
    EXPECT_EQ(MP_UI_calcHDRfusion(&none, 0, h), MP_ZEROPOINTER);
}

TEST_F(FusionTest, FusionSums)
{
    const int w = 7, h = 5;
    const Picture a = testPicture(w, h, 1), b = testPicture(w, h, 2), c = testPicture(w, h, 3);
    // The fusion sums take non-const pointers, hence the casts.
    std::vector<unsigned short*> images = {const_cast<unsigned short*>(a.data()), const_cast<unsigned short*>(b.data()),
                                           const_cast<unsigned short*>(c.data())};
    Picture mean(a.size());
    ASSERT_EQ(MP_MT_calcFusionSums_Average(images.data(), mean.data(), w, h, 3), MP_SUCCESS);
    // The mean is cut, not rounded: samples 1, 2 and 2 would give 5 / 3 = 1. The sum is formed in
    // int, so three 16-bit samples cannot overflow.
    for (size_t i = 0; i < mean.size(); ++i)
        ASSERT_EQ(mean[i], (a[i] + b[i] + c[i]) / 3);
    // Sharpest: a flat picture against a textured one leans to the texture.
    const Picture flat = uniformPicture(w, h, 20000, 20000, 20000);
    std::vector<unsigned short*> pair = {const_cast<unsigned short*>(flat.data()), const_cast<unsigned short*>(a.data())};
    Picture sharp(a.size());
    ASSERT_EQ(MP_MT_calcFusionSums_Sharpest(pair.data(), sharp.data(), w, h, 2), MP_SUCCESS);
    // Counts samples closer to the texture than to the flat picture. Of the 105 samples more than
    // 78 must lean that way, since a blend need not reach the texture exactly.
    int nearer = 0;
    for (size_t i = 0; i < sharp.size(); ++i)
        nearer += std::abs(sharp[i] - a[i]) < std::abs(sharp[i] - flat[i]);
    EXPECT_GT(nearer, static_cast<int>(sharp.size() * 3 / 4));
    // A missing picture, a cancel on entry: the output stays.
    Picture keep(a.size(), 5);
    images[1] = nullptr;
    EXPECT_EQ(MP_MT_calcFusionSums_Average(images.data(), keep.data(), w, h, 3), MP_ZEROPOINTER);
    // The picture is put back first, so that the cancel is the sole reason for the next call to
    // fail.
    images[1] = const_cast<unsigned short*>(b.data());
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_MT_calcFusionSums_Average(images.data(), keep.data(), w, h, 3), MP_CANCELLED);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(keep, Picture(a.size(), 5));
}

TEST_F(FusionTest, SideMapsOverRowRanges)
{
    const int w = 4, h = 6;
    Slot slot(w, h, uniformPicture(w, h, 0, 0, 0));
    std::vector<unsigned short> depth(static_cast<size_t>(w) * h, 9);
    Picture out(slot.image.size(), 9);
    MP_HDR_DATA d = slot.record(nullptr, out.data());
    d.depthoutput = depth.data();
    // A final argument of 1 fills the rows of this single exposure with 65535, and 0 fills them
    // with 0. Rows outside the range keep the 9.
    ASSERT_EQ(MP_UI_calcDepthMapFusion(&d, 2, 4, 1), MP_SUCCESS);
    for (int i = 0; i < w * h; ++i)
        ASSERT_EQ(depth[i], (i / w >= 2 && i / w < 4) ? 65535 : 9);
    ASSERT_EQ(MP_UI_calcDepthMapFusion(&d, 0, 2, 0), MP_SUCCESS);
    EXPECT_EQ(depth[0], 0);
    // The pointer stays null for the rest of the test, so the motion and heat maps below also show
    // that they run without automatic weights.
    d.aweight = nullptr;
    EXPECT_EQ(MP_UI_calcDepthMapFusion(&d, 4, 6, 0), MP_ZEROPOINTER);
    EXPECT_EQ(depth[5 * w], 9);
    // Motion map of one exposure: entry 0 of its palette (0.7, 0.5, 0.7).
    ASSERT_EQ(MP_UI_calcMotionMap(&d, 1, 3), MP_SUCCESS);
    // The conversion cuts the fraction: 0.7 gives 45,874 and 0.5 gives 32,767. Index w * 3 is the
    // first pixel of row 1, where the range starts.
    EXPECT_EQ(out[w * 3], static_cast<unsigned short>(0.7f * 65535.0f));
    EXPECT_EQ(out[w * 3 + 1], static_cast<unsigned short>(0.5f * 65535.0f));
    EXPECT_EQ(out[0], 9);
    // Heat map: black is entry 0 (magenta), the last range ends at the height.
    ASSERT_EQ(MP_UI_calcHDRLuminanceMap(&d, 3, 6), MP_SUCCESS);
    // This is the last pixel of the picture, so a range that stopped one row short would leave the
    // 9 here.
    EXPECT_EQ(out[(5 * w + 3) * 3], 65535);
    EXPECT_EQ(out[(5 * w + 3) * 3 + 1], 0);
}

} // namespace
