// Weight kernels that rate a pixel by itself: worked values of their tables,
// the weight range, the row cover of the weight pass, cancel.
#include "hdr_test_support.h"

#include "MP_calc_hdr_frame.h"
#include "MP_dispatch.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

class HDRWeightTest : public KernelTest
{
};

// R of a grey-free pixel (R, 0, 0) whose 14-bit luminance with the weight
// lumr = 1 (x 16,383) is `level`.
unsigned short redForLevel(int level)
{
    // Finds the smallest red that lands on the level. The factor 16,383 / 16,384 lowers a value
    // slightly, so the search can start at the level itself: 32,769 still gives 32,766, and 32,770
    // is the first to give 32,767. The top few levels cannot be reached, and 0 is returned for
    // them.
    for (int r = level; r <= 65535; ++r)
        if ((static_cast<int64_t>(16383) * r) >> 14 == level)
            return static_cast<unsigned short>(r);
    return 0;
}

// One row of the table: p1, p2, p3 and p5 go into the record's control rows of the same number,
// and weight is expected at each pixel of a uniform picture. Row 4 keeps what the base record
// holds.
struct WorkedCase
{
    const char* name;
    KernelDriver driver;
    float p1, p2, p3, p5;
    unsigned short r, g, b; // the pixel (lumr = 1)
    unsigned short weight;
};

TEST_F(HDRWeightTest, WorkedValuesOfTheTables)
{
    // These two levels lie on either side of the middle of the 16-bit range; the distance kernel
    // has to weigh them alike.
    const unsigned short mid = redForLevel(32767);
    const unsigned short mid2 = redForLevel(32768);
    // No weight falls below 1, even where a control is 0, and a control above 1 is held at 65535.
    // The red of 24,109 in the peak case is 65,535 / e, where -x ln x is largest. In the last case
    // equal channels leave no colour difference to rate, so grey gets the floor.
    const WorkedCase cases[] = {
        {"average p2=0", MP_calcPixelHDRaverage, 0, 0.0f, 0, 0, 100, 100, 100, 1},
        {"average p2=0.5", MP_calcPixelHDRaverage, 0, 0.5f, 0, 0, 100, 100, 100, 32768},
        {"average p2=1", MP_calcPixelHDRaverage, 0, 1.0f, 0, 0, 100, 100, 100, 65535},
        {"average p2=3", MP_calcPixelHDRaverage, 0, 3.0f, 0, 0, 100, 100, 100, 65535},
        {"entropy black", MP_calcPixelFastHDRentropy, 0, 0.5f, 0.5f, 1.0f, 0, 0, 0, 32768},
        {"entropy from the dock (globalev 0)", MP_calcPixelFastHDRentropy, 0, 0.5f, 0.5f, 0.0f, 20000, 9, 9, 1},
        {"maxentropy peak", MP_calcPixelFastHDRmaxentropy, 0, 0.5f, 0.5f, 1.0f, 24109, 10, 0, 33713},
        {"maxentropy black", MP_calcPixelFastHDRmaxentropy, 0, 0.5f, 0.5f, 1.0f, 0, 0, 0, 1},
        {"maxentropy saturated", MP_calcPixelFastHDRmaxentropy, 0, 0.5f, 0.5f, 1.0f, 3, 65535, 3, 48},
        {"maxentropy globalev 0", MP_calcPixelFastHDRmaxentropy, 0, 0.5f, 0.5f, 0.0f, 24109, 10, 0, 1},
        {"distance 32767", MP_calcPixelFastHDRdistance, 0.49799f, 0.5f, 1.0f, 1.0f, mid, 0, 0, 65533},
        {"distance 32768", MP_calcPixelFastHDRdistance, 0.49799f, 0.5f, 1.0f, 1.0f, mid2, 0, 0, 65533},
        {"distance black", MP_calcPixelFastHDRdistance, 0.49799f, 0.5f, 1.0f, 1.0f, 0, 0, 0, 1},
        {"distance globalev 0", MP_calcPixelFastHDRdistance, 0.49799f, 0.5f, 1.0f, 0.0f, mid, 0, 0, 1},
        {"absdist globalev 0", MP_calcPixelFastHDRabsdist, 0, 0.5f, 0.0f, 0.0f, 100, 0, 0, 1},
        // daynight 0: (1 - x)^2 x globalev x weight, black weighs most.
        {"absdist black", MP_calcPixelFastHDRabsdist, 0, 0.5f, 0.0f, 0.5f, 0, 0, 0, 32768},
        {"rgbabsdist black", MP_calcPixelFastHDRrgbabsdist, 0, 0.5f, 0.0f, 0.5f, 0, 0, 0, 32768},
        {"rgrbgb grey", MP_calcPixelFastHDRrgrbgb, 0.3f, 1.0f, 0.5f, 1.0f, 30000, 30000, 30000, 1},
    };
    for (const WorkedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record for each case keeps controls from leaking into the next one.
        MP_Params p = weightRecord();
        // Red alone makes up the luminance, so the level can be worked out by hand. Kernels that
        // look at the separate channels still see green and blue.
        p.lumr = 1.0f;
        p.lumg = 0.0f;
        p.lumb = 0.0f;
        p.p[1][0] = c.p1;
        p.p[2][0] = c.p2;
        p.p[3][0] = c.p3;
        p.p[5][0] = c.p5;
        const WeightMap m = runWeights(c.driver, uniformPicture(5, 3, c.r, c.g, c.b), 5, 3, p);
        for (unsigned short v : m)
            ASSERT_EQ(v, c.weight);
    }
}

// Luminance weights that sum above 1 would lift white past level 65,535
// and wrap to a dark pixel's weight; the level is held at the top.
TEST_F(HDRWeightTest, LevelAboveTheTopIsHeldThere)
{
    MP_Params p = weightRecord();
    p.lumr = p.lumg = p.lumb = 1.0f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.5f;
    p.p[5][0] = 1.0f;
    const WeightMap m = runWeights(MP_calcPixelFastHDRentropy, uniformPicture(4, 2, 65535, 65535, 65535), 4, 2, p);
    // The table above gives black 32768 under the same p2, p3 and p5, so a weight of 1 shows that
    // the level did not fall to the dark end.
    EXPECT_EQ(m[0], 1);
    // The weighted sum is 196,593 after the shift and is held at 65,535. Before the shift it is
    // about 3.2 billion, more than a signed 32-bit int can hold.
    EXPECT_EQ(MP_HDRLevel(std::array<unsigned short, 3>{65535, 65535, 65535}.data(), 16383, 16383, 16383), 65535);
}

TEST_F(HDRWeightTest, WeightsAreNeverZeroOnRandomPicturesAndControls)
{
    const KernelDriver drivers[] = {MP_calcPixelHDRaverage,        MP_calcPixelFastHDRentropy,
                                    MP_calcPixelFastHDRmaxentropy, MP_calcPixelFastHDRabsdist,
                                    MP_calcPixelFastHDRrgbabsdist, MP_calcPixelFastHDRdistance,
                                    MP_calcPixelFastHDRrgrbgb};
    // The fixed seed makes a failing trial repeatable.
    TestNoise noise(7);
    const Picture pic = testPicture(37, 23, 11);
    for (int trial = 0; trial < 12; ++trial) {
        MP_Params p = weightRecord();
        // Each control is drawn from 0 to 1 in steps of a thousandth, both ends included, so
        // extreme settings can come up as well.
        for (int k = 0; k < 6; ++k)
            p.p[k][0] = static_cast<float>(noise.next() % 1001) / 1000.0f;
        for (KernelDriver d : drivers) {
            SCOPED_TRACE(trial);
            EXPECT_GE(minOf(runWeights(d, pic, 37, 23, p)), 1);
        }
    }
}

TEST_F(HDRWeightTest, WeightPassWritesEveryRowOnceForEveryHeightAndThreadCount)
{
    const struct
    {
        int height, threads;
    } cases[] = {{385, 1}, {1, 1}, {63, 8}, {64, 1}, {1000, 3}, {517, 8}, {2049, 2}};
    // The heights include 64, one below it and one past a multiple of it (385 = 6 x 64 + 1, 2049 =
    // 32 x 64 + 1). Several do not divide evenly by the thread count: 517 rows on 8 threads leave
    // 5 over. A lost remainder would show as rows without the expected weight.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " rows, " + std::to_string(c.threads) + " threads");
        MP_UI_SetIdealThreadCount(c.threads);
        MP_Params p = weightRecord();
        p.p[2][0] = 0.5f;
        const WeightMap m = runWeights(MP_calcPixelHDRaverage, uniformPicture(3, c.height, 1, 2, 3), 3, c.height, p);
        for (unsigned short v : m)
            ASSERT_EQ(v, 32768);
    }
}

TEST_F(HDRWeightTest, EmptyPictureAndMissingBuffers)
{
    MP_Params p = weightRecord();
    unsigned short one[3] = {1, 2, 3};
    unsigned short map[1] = {7};
    // The 6 and 2 are bytes per pixel: three 16-bit channels in, one 16-bit weight out. A width of
    // 0 is a success with nothing to do, while a null picture or record is an error; in each case
    // the map keeps its 7.
    EXPECT_EQ(MP_calcPixelFastHDRentropy(0, 5, one, map, 6, 2, &p), MP_SUCCESS);
    EXPECT_EQ(MP_calcPixelFastHDRentropy(1, 1, nullptr, map, 6, 2, &p), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPixelFastHDRentropy(1, 1, one, map, 6, 2, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(map[0], 7);
}

TEST_F(HDRWeightTest, CancelLeavesTheMapUntouched)
{
    const KernelDriver drivers[] = {MP_calcPixelHDRaverage, MP_calcPixelFastHDRentropy, MP_calcPixelFastHDRrgrbgb};
    for (KernelDriver d : drivers) {
        MP_Params p = weightRecord();
        p.p[2][0] = 0.5f;
        MP_UI_SetIsCalculatingCancelRequest(1);
        int r = 0;
        const WeightMap m = runWeights(d, testPicture(8, 8, 3), 8, 8, p, &r, 4321);
        // Cleared before the assertions, because a failing ASSERT leaves the test at once and
        // would otherwise keep the request set.
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(r, MP_CANCELLED);
        for (unsigned short v : m)
            ASSERT_EQ(v, 4321);
    }
}

TEST_F(HDRWeightTest, DispatcherReachesTheKernelsByName)
{
    MP_Params p = weightRecord();
    p.p[2][0] = 1.0f;
    Picture pic = uniformPicture(4, 4, 5, 5, 5);
    WeightMap m(16, 0);
    ASSERT_EQ(MP_UI_executeKernel("MP_calcPixelHDRaverage", 4, 4, pic.data(), m.data(), 6, 2, &p, -1, 0, 0),
              MP_SUCCESS);
    // The last pixel is checked, so the named kernel must have covered the whole picture; the map
    // started at 0.
    EXPECT_EQ(m[15], 65535);
}

} // namespace
