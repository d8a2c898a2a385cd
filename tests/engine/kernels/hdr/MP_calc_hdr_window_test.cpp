// Neighbourhood weight kernels and the linear blur of a weight map.
#include "hdr_test_support.h"

#include "MP_calc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HDRWindowTest : public KernelTest
{
};

// The name labels failures and also lets the flat picture test leave out one kernel.
struct Named
{
    const char* name;
    KernelDriver driver;
};

const Named kWindowKernels[] = {
    {"linear", MP_calcPixelHDRlinear},         {"detail", MP_calcPixelHDRdetail},
    {"rgbdetail", MP_calcPixelHDRrgbdetail},   {"lumrgb", MP_calcPixelHDRlumrgb},
    {"loglinear", MP_calcPixelHDRloglinear},   {"quadriclinear", MP_calcPixelHDRquadriclinear},
    {"satlig", MP_calcPixelHDRsatlig},         {"lumentropy", MP_calcPixelHDRlumentropy},
};

// p[0][0] for a window radius of r pixels at full size (50 x p).
float radiusControl(int r)
{
    // The small extra keeps float rounding from landing just below the whole number: radius 3
    // gives 0.0601, and 50 x 0.0601 = 3.005 still cuts to 3.
    return static_cast<float>(r) / 50.0f + 0.0001f;
}

TEST_F(HDRWindowTest, FlatGreyPictureGivesWeightOne)
{
    for (int radius : {1, 4}) {
        for (const Named& k : kWindowKernels) {
            if (std::string(k.name) == "lumentropy") // measures each pixel's entropy as well
                continue;
            SCOPED_TRACE(std::string(k.name) + " radius " + std::to_string(radius));
            // The radius is given twice, to the record's tables here and to the control row below,
            // and the two must agree.
            MP_Params p = weightRecord(radius);
            // Weights whose 14-bit parts sum to 16,384 keep a grey pixel's
            // luminance equal to its channels (chroma 0).
            p.lumr = 0.25f;
            p.lumg = 0.5f;
            p.lumb = 0.25f;
            p.p[0][0] = radiusControl(radius);
            p.p[1][0] = 0.4f;
            p.p[2][0] = 1.0f;
            p.p[3][0] = 0.5f;
            p.p[5][0] = 1.0f;
            // At radius 4 the window is taller than the 7 rows, so edge handling must not bring in
            // a difference that the flat picture does not have.
            const WeightMap m = runWeights(k.driver, uniformPicture(9, 7, 30000, 30000, 30000), 9, 7, p);
            for (unsigned short v : m)
                ASSERT_EQ(v, 1);
        }
    }
}

TEST_F(HDRWindowTest, WeightsAreNeverZeroAndDoNotDependOnThreads)
{
    TestNoise noise(5);
    const Picture pic = testPicture(31, 29, 17);
    for (int trial = 0; trial < 4; ++trial) {
        const int radius = 1 + trial;
        MP_Params p = weightRecord(radius);
        p.p[0][0] = radiusControl(radius);
        // Starts at row 1, because row 0 holds the radius and a random value would no longer match
        // the record.
        for (int k = 1; k < 6; ++k)
            p.p[k][0] = static_cast<float>(noise.next() % 1001) / 1000.0f;
        for (const Named& k : kWindowKernels) {
            SCOPED_TRACE(std::string(k.name) + " radius " + std::to_string(radius));
            MP_UI_SetIdealThreadCount(1);
            const WeightMap one = runWeights(k.driver, pic, 31, 29, p);
            MP_UI_SetIdealThreadCount(8);
            const WeightMap eight = runWeights(k.driver, pic, 31, 29, p);
            EXPECT_GE(minOf(one), 1);
            // The maps must be identical to the last bit: a pixel's window may reach into rows
            // that another thread handles, and that must not alter its weight.
            EXPECT_EQ(one, eight);
        }
    }
}

// A radius control far above 1 (edited presets) asks for a window past the
// 500 offsets of the outline and the spatial table; it is held there.
TEST_F(HDRWindowTest, RadiusAboveTheTablesIsHeld)
{
    for (const Named& k : kWindowKernels) {
        SCOPED_TRACE(k.name);
        MP_Params p = weightRecord(500);
        // 50 x 30 asks for 1500 pixels, three times what the tables cover. The 6 x 5 picture is
        // also far smaller than the held window.
        p.p[0][0] = 30.0f;
        p.p[2][0] = 0.5f;
        p.p[5][0] = 1.0f;
        EXPECT_GE(minOf(runWeights(k.driver, testPicture(6, 5, 2), 6, 5, p)), 1);
    }
}

TEST_F(HDRWindowTest, DetailGrowsWithTheRadius)
{
    const Picture pic = testPicture(40, 30, 9);
    auto total = [&](int radius) {
        MP_Params p = weightRecord(radius);
        p.p[0][0] = radiusControl(radius);
        p.p[2][0] = 0.3f;
        p.p[3][0] = 0.5f;
        p.p[5][0] = 1.0f;
        const WeightMap m = runWeights(MP_calcPixelHDRdetail, pic, 40, 30, p);
        // Returns the weight of a single pixel, (20, 15), in the middle of the picture. Both radii
        // fit around it without touching an edge, so the comparison measures the window and not
        // the border handling.
        return m[15 * 40 + 20];
    };
    EXPECT_LT(total(2), total(6));
}

TEST_F(HDRWindowTest, OutOfMemoryAndCancelLeaveTheMapUntouched)
{
    MP_Params p = weightRecord(3);
    p.p[0][0] = radiusControl(3);
    p.p[2][0] = 0.5f;
    // 0 makes the very first allocation fail, and -1 switches the failures off again. Both this
    // setting and the cancel flag are reset before the checks.
    MP_SetAllocationFailureAfter(0);
    int r = 0;
    WeightMap m = runWeights(MP_calcPixelHDRloglinear, testPicture(8, 8, 1), 8, 8, p, &r, 4321);
    MP_SetAllocationFailureAfter(-1);
    EXPECT_EQ(r, MP_OUTOFMEMORY);
    EXPECT_EQ(m, WeightMap(64, 4321));
    for (const Named& k : kWindowKernels) {
        MP_UI_SetIsCalculatingCancelRequest(1);
        m = runWeights(k.driver, testPicture(8, 8, 1), 8, 8, p, &r, 4321);
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(r, MP_CANCELLED) << k.name;
        EXPECT_EQ(m, WeightMap(64, 4321)) << k.name;
    }
}

// ---- linear blur of a weight map ----

WeightMap blur(WeightMap in, int w, int h, float p0, float p1, bool inPlace, int* result = nullptr)
{
    MP_Params p = weightRecord();
    p.p[0][0] = p0;
    p.p[1][0] = p1;
    // The 7 marks values the blur did not write. The input is taken by value, so a blur in place
    // works on a copy and the caller's map can be used again.
    WeightMap out(in.size(), 7);
    unsigned short* dst = inPlace ? in.data() : out.data();
    const int r = MP_calcPixelHDRlinBlurHorVer(w, h, in.data(), dst, 2, 2, &p);
    if (result)
        *result = r;
    return inPlace ? in : out;
}

TEST_F(HDRWindowTest, BlurWorkedValues)
{
    // A constant map is not returned exactly in the first case: each pixel loses 127 levels, edges
    // included. The second case loses nothing, though its radius control is far larger than the 4
    // rows.
    const struct
    {
        int width;
        float p0, p1;
        unsigned short expect;
    } cases[] = {{5, 1.0f, 1.0f, 65408}, {300, 128.0f, 1.0f, 65535}};
    for (const auto& c : cases) {
        const WeightMap m = blur(WeightMap(static_cast<size_t>(c.width) * 4, 65535), c.width, 4, c.p0, c.p1, false);
        for (unsigned short v : m)
            ASSERT_EQ(v, c.expect);
    }
}

TEST_F(HDRWindowTest, BlurRadiusBelowOneWritesNothingAndOneColumnStays)
{
    // Starts at a value no call is expected to return, so the check shows that a result was
    // delivered.
    int r = -9;
    // Too small a radius counts as success although the destination is not filled, so a caller
    // cannot rely on getting a copy of the input.
    EXPECT_EQ(blur(WeightMap(12, 500), 4, 3, 0.06f, 2.0f, false, &r), WeightMap(12, 7));
    EXPECT_EQ(r, MP_SUCCESS);
    const WeightMap column = {1, 2000, 3, 40000, 5};
    // One column also stays unblurred downwards, but here the destination does receive the values.
    EXPECT_EQ(blur(column, 1, 5, 4.0f, 1.0f, false, &r), column);
    EXPECT_EQ(r, MP_SUCCESS);
    EXPECT_EQ(blur(column, 1, 5, 4.0f, 1.0f, true), column);
}

TEST_F(HDRWindowTest, BlurPassesCompoundAlikeInPlaceAndBetweenBuffers)
{
    TestNoise noise(3);
    const WeightMap map = noise.samples<unsigned short>(23 * 17, 1, 65535);
    const WeightMap separate = blur(map, 23, 17, 6.0f, 3.0f, false);
    EXPECT_EQ(separate, blur(map, 23, 17, 6.0f, 3.0f, true));
    // 6 / 3 and 2 / 1 are the same quotient, so a difference shows that the second control does
    // more than divide the first.
    EXPECT_NE(separate, blur(map, 23, 17, 2.0f, 1.0f, false));
}

TEST_F(HDRWindowTest, BlurWrapsColumnsInPanoramaMode)
{
    WeightMap map(10 * 2, 0);
    // In a plain picture column 9 is too far from column 0 to reach it with this radius; once the
    // sides are joined, the two are neighbours.
    map[9] = map[19] = 65535; // the right column only
    const WeightMap plain = blur(map, 10, 2, 2.0f, 1.0f, false);
    MP_UI_SetPanoramaMode(1);
    const WeightMap wrapped = blur(map, 10, 2, 2.0f, 1.0f, false);
    MP_UI_SetPanoramaMode(0);
    EXPECT_EQ(plain[0], 0);
    EXPECT_GT(wrapped[0], 0);
}

} // namespace
