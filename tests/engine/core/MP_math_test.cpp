/*
 * Pins the engine's small numeric helpers: rounding, clamping, vector normalising, the colour
 * conversions, the cubic spline table and the in-place sort of unsigned short values. The tests
 * share no fixture and no engine state, so they can run in any order. Expected values come from
 * literals worked out by hand, from a closed formula, or from std::sort as the reference.
 * Randomised inputs use fixed seeds, so a failing run can be repeated. Exact comparisons mark
 * results callers may rely on bit for bit, and tolerances mark those that carry float rounding.
 */
#include "MP_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

TEST(EngineMath, RoundingClampingAndSign)
{
    // Halves round away from zero on both sides. Adding 0.5 and truncating would pass for 2.5 but
    // turn -2.5 into -2, so the negative cases are needed too.
    EXPECT_EQ(MP_f2int(2.5f), 3);
    EXPECT_EQ(MP_f2int(-2.5f), -3);
    EXPECT_EQ(MP_f2int(2.49f), 2);
    EXPECT_EQ(MP_f2int(-2.49f), -2);
    EXPECT_EQ(MP_f2int(0.0f), 0);

    EXPECT_EQ(MP_clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(MP_clamp(-5.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(MP_clamp(0.25f, 0.0f, 1.0f), 0.25f);
    // NaN passes through the clamp, so a clamped result is not guaranteed to lie within the
    // limits.
    EXPECT_TRUE(std::isnan(MP_clamp(NAN, 0.0f, 1.0f)));
    EXPECT_EQ(MP_iclamp(-3, 0, 10), 0);
    EXPECT_EQ(MP_iclamp(12, 0, 10), 10);

    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit needs its own check on the next
    // line.
    EXPECT_EQ(MP_sign(-0.0f), 0.0f);
    EXPECT_FALSE(std::signbit(MP_sign(-0.0f)));
    EXPECT_EQ(MP_sign(3.0f), 1.0f);
    // There is no dead zone around zero: even -1e-30 gives a full -1.
    EXPECT_EQ(MP_sign(-1e-30f), -1.0f);

    EXPECT_EQ(MP_log2(8.0f), 3.0f);
    EXPECT_FLOAT_EQ(MP_logb(81.0f, 3.0f), 4.0f);
    float a = 1.0f, b = 2.0f;
    MP_swapf(&a, &b);
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST(EngineMath, NormalizeGivesUnitVectorsOrTheGreyDiagonal)
{
    // The length is sqrt(9 + 0 + 16) = 5, which gives 3/5, 0 and 4/5.
    float x = 3.0f, y = 0.0f, z = 4.0f;
    MP_normalize(&x, &y, &z);
    EXPECT_FLOAT_EQ(x, 0.6f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_FLOAT_EQ(z, 0.8f);

    // Neither a zero nor a NaN vector has a direction to keep. Both become the diagonal with equal
    // parts, 1/sqrt(3) each, and the comparison is exact because the result is a constant rather
    // than a quotient.
    for (float v : {0.0f, NAN}) {
        x = y = z = v;
        MP_normalize(&x, &y, &z);
        EXPECT_EQ(x, 0.57735f);
        EXPECT_EQ(y, 0.57735f);
        EXPECT_EQ(z, 0.57735f);
    }
}

struct Rgb
{
    float r, g, b;
};

TEST(EngineColour, RgbToHsvOfPrimariesAndGreys)
{
    struct Case
    {
        Rgb rgb;
        float h, s, v;
    };
    // Hue is a fraction of a turn, so neighbouring primaries and mixed colours lie 1/6 apart.
    // Saturation is (max - min) / max and value is max: (0.5, 0.25, 0.25) gives 0.25 / 0.5 = 0.5.
    // Greys have no hue and black would divide by 0, so these cases are pinned to 0.
    const Case cases[] = {
        {{1, 0, 0}, 0.0f, 1.0f, 1.0f},
        {{1, 1, 0}, 1.0f / 6, 1.0f, 1.0f},
        {{0, 1, 0}, 2.0f / 6, 1.0f, 1.0f},
        {{0, 1, 1}, 3.0f / 6, 1.0f, 1.0f},
        {{0, 0, 1}, 4.0f / 6, 1.0f, 1.0f},
        {{1, 0, 1}, 5.0f / 6, 1.0f, 1.0f},
        {{0.5f, 0.25f, 0.25f}, 0.0f, 0.5f, 0.5f},
        {{0, 0, 0}, 0.0f, 0.0f, 0.0f},
        {{0.4f, 0.4f, 0.4f}, 0.0f, 0.0f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b);
        float h, s, v;
        MP_UI_RGBtoHSV(&h, &s, &v, c.rgb.r, c.rgb.g, c.rgb.b);
        EXPECT_NEAR(h, c.h, 1e-6);
        EXPECT_NEAR(s, c.s, 1e-6);
        EXPECT_FLOAT_EQ(v, c.v);
    }
}

TEST(EngineColour, HsvToRgbBySextant)
{
    struct Case
    {
        float h, s, v;
        Rgb rgb;
    };
    // For hue 0.25 at s = v = 0.5, six times the hue is 1.5: sextant 1, halfway through. Green is
    // v = 0.5, blue is v(1 - s) = 0.25 and falling red is v(1 - 0.5s) = 0.375. A hue of -0.5 wraps
    // upwards to 0.5, cyan.
    const Case cases[] = {
        {0.0f, 1, 1, {1, 0, 0}},      {0.5f, 1, 1, {0, 1, 1}},     {1.0f / 6, 1, 1, {1, 1, 0}},
        {2.0f / 3, 1, 1, {0, 0, 1}},  {0.75f, 1, 1, {0.5f, 0, 1}}, {0.25f, 0.5f, 0.5f, {0.375f, 0.5f, 0.25f}},
        {0.3f, 0, 0.7f, {0.7f, 0.7f, 0.7f}},
        // A hue past one turn names the colour of its remainder.
        {1.0f, 1, 1, {1, 0, 0}},      {1.5f, 1, 1, {0, 1, 1}},     {-0.5f, 1, 1, {0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << "," << c.s << "," << c.v);
        float r = -1, g = -1, b = -1;
        MP_UI_HSVtoRGB(&r, &g, &b, c.h, c.s, c.v);
        EXPECT_NEAR(r, c.rgb.r, 1e-6);
        EXPECT_NEAR(g, c.rgb.g, 1e-6);
        EXPECT_NEAR(b, c.rgb.b, 1e-6);
    }
}

TEST(EngineColour, HslConversions)
{
    float h, s, l;
    MP_UI_RGBtoHSL(&h, &s, &l, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(l, 0.5f);
    // Red with blue above green wraps into the last sextant.
    MP_UI_RGBtoHSL(&h, &s, &l, 1.0f, 0.0f, 0.5f);
    // Green minus blue over the spread is -0.5, a sixth of that is -1/12, and adding one turn
    // gives 11/12.
    EXPECT_FLOAT_EQ(h, 11.0f / 12.0f);
    EXPECT_FLOAT_EQ(s, 1.0f);
    EXPECT_FLOAT_EQ(l, 0.5f);
    // Lightness above one half uses the other saturation formula.
    MP_UI_RGBtoHSL(&h, &s, &l, 1.0f, 0.8f, 0.6f);
    EXPECT_FLOAT_EQ(h, 1.0f / 12.0f);
    // The spread is 0.4 and max + min is 1.6, so saturation is 0.4 / (2 - 1.6) = 1. The formula
    // for dark colours would give 0.4 / 1.6 = 0.25.
    EXPECT_FLOAT_EQ(s, 1.0f);
    EXPECT_FLOAT_EQ(l, 0.8f);

    float r, g, b;
    MP_UI_HSLtoRGB(&r, &g, &b, 0.0f, 1.0f, 0.5f);
    EXPECT_NEAR(r, 1.0f, 1e-6);
    EXPECT_NEAR(g, 0.0f, 1e-6);
    EXPECT_NEAR(b, 0.0f, 1e-6);
    // Without saturation the hue of 0.3 has no effect, and the lightness reaches each channel
    // unchanged.
    MP_UI_HSLtoRGB(&r, &g, &b, 0.3f, 0.0f, 0.25f);
    EXPECT_EQ(r, 0.25f);
    EXPECT_EQ(g, 0.25f);
    EXPECT_EQ(b, 0.25f);
}

TEST(EngineColour, RoundTripsThroughHsvAndHsl)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    for (int n = 0; n < 2000; ++n) {
        const float r = u(rng), g = u(rng), b = u(rng);
        float h, s, v, r2, g2, b2;
        MP_UI_RGBtoHSV(&h, &s, &v, r, g, b);
        ASSERT_GE(h, 0.0f);
        // The upper bound includes 1.0, a hue that MP_UI_HSVtoRGB must take as red just like 0.
        ASSERT_LE(h, 1.0f);
        MP_UI_HSVtoRGB(&r2, &g2, &b2, h, s, v);
        ASSERT_NEAR(r2, r, 2e-5) << r << " " << g << " " << b;
        ASSERT_NEAR(g2, g, 2e-5);
        ASSERT_NEAR(b2, b, 2e-5);

        float l;
        MP_UI_RGBtoHSL(&h, &s, &l, r, g, b);
        MP_UI_HSLtoRGB(&r2, &g2, &b2, h, s, l);
        ASSERT_NEAR(r2, r, 2e-5) << r << " " << g << " " << b;
        ASSERT_NEAR(g2, g, 2e-5);
        ASSERT_NEAR(b2, b, 2e-5);
    }
}

TEST(EngineColour, SaturationValueRanksGreysByTheirValue)
{
    float s, v;
    MP_UI_RGBtoSV(&s, &v, 0.5f, 0.5f, 0.5f);
    // Unlike the HSV conversion, a grey gets a tiny saturation here instead of 0; only black stays
    // at exactly 0. Coloured input keeps the usual ratio, (0.8 - 0.2) / 0.8 = 0.75 below.
    EXPECT_FLOAT_EQ(s, 0.002f);
    EXPECT_EQ(v, 0.5f);
    MP_UI_RGBtoSV(&s, &v, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(v, 0.0f);
    MP_UI_RGBtoSV(&s, &v, 0.2f, 0.8f, 0.4f);
    EXPECT_FLOAT_EQ(s, 0.75f);
    EXPECT_EQ(v, 0.8f);
}

// Arrays carry two entries past the last knot, which the spline reads.
TEST(EngineSpline, TwoKnotsGiveAStraightLine)
{
    const float x[] = {0, 1, 0, 0};
    const float y[] = {0, 1, 0, 0};
    // The first argument of MP_CubicNPtSplineTable is the last index, not the size: 4 fills five
    // entries, spaced (1 - 0) / 4 apart.
    float table[5];
    MP_CubicNPtSplineTable(4, table, 2, x, y, 0.0f, 1.0f);
    const float expected[] = {0, 0.25f, 0.5f, 0.75f, 1.0f};
    for (int j = 0; j < 5; ++j)
        EXPECT_FLOAT_EQ(table[j], expected[j]) << j;
}

TEST(EngineSpline, NaturalCurveThroughThreeKnots)
{
    // The natural spline through (0,0), (1,1), (2,0) is -x^3/2 + 3x/2 on the
    // first segment and mirrors it on the second; outside it stays level.
    const float x[] = {0, 1, 2, 0, 0};
    const float y[] = {0, 1, 0, 0, 0};
    float table[9];
    // Eight steps over -0.5..3.5 are 0.5 wide, so entries 1, 3 and 5 fall on the knots and entries
    // 2 and 4 on s(0.5) = 0.6875.
    MP_CubicNPtSplineTable(8, table, 3, x, y, -0.5f, 3.5f);
    auto s = [](double t) { return -0.5 * t * t * t + 1.5 * t; };
    const double expected[] = {0.0 /* extension of segment 1 below 0 is negative */, 0.0, s(0.5), 1.0, s(0.5), 0.0, 0.0, 0.0, 0.0};
    for (int j = 0; j < 9; ++j)
        EXPECT_NEAR(table[j], expected[j], 1e-5) << j;
}

TEST(EngineSpline, NegativeStretchesAreCutToZero)
{
    // Through (0,0), (1,0), (2,1) the curve dips below 0 between the first
    // two knots: 0.25 (x^3 - x) there.
    const float x[] = {0, 1, 2, 0, 0};
    const float y[] = {0, 0, 1, 0, 0};
    float table[5];
    MP_CubicNPtSplineTable(4, table, 3, x, y, 0.0f, 2.0f);
    EXPECT_EQ(table[0], 0.0f);
    // At x = 0.5 the raw curve is 0.25 (0.125 - 0.5) = -0.09375, so this exact 0 comes from the
    // cut.
    EXPECT_EQ(table[1], 0.0f);
    EXPECT_NEAR(table[2], 0.0f, 1e-6);
    // Second segment at 1.5: y1 + b dx + c dx^2 + d dx^3 with b = 0.5,
    // c = 0.75, d = -0.25.
    EXPECT_NEAR(table[3], 0.5 * 0.5 + 0.75 * 0.25 - 0.25 * 0.125, 1e-5);
    EXPECT_NEAR(table[4], 1.0f, 1e-6);
}

TEST(EngineSpline, DegenerateCountsAndKnots)
{
    const float x[] = {0.3f, 0, 0};
    const float yPos[] = {0.7f, 0, 0};
    const float yNeg[] = {-0.7f, 0, 0};
    float table[4] = {9, 9, 9, 9};
    // A single knot leaves nothing to interpolate: its height fills the table, and a negative
    // height is cut to 0 as well.
    MP_CubicNPtSplineTable(3, table, 1, x, yPos, 0.0f, 1.0f);
    for (float v : table)
        EXPECT_EQ(v, 0.7f);
    MP_CubicNPtSplineTable(3, table, 1, x, yNeg, 0.0f, 1.0f);
    for (float v : table)
        EXPECT_EQ(v, 0.0f);

    float untouched[2] = {9, 9};
    // A last index of -1 writes nothing, while 0 writes exactly one entry; the second 9 would
    // expose a write past it.
    MP_CubicNPtSplineTable(-1, untouched, 2, x, yPos, 0.0f, 1.0f);
    EXPECT_EQ(untouched[0], 9.0f);
    MP_CubicNPtSplineTable(0, untouched, 1, x, yPos, 0.0f, 1.0f);
    EXPECT_EQ(untouched[0], 0.7f);
    EXPECT_EQ(untouched[1], 9.0f);
}

TEST(EngineSpline, LuminanceCurveTableOfTenKnots)
{
    // The size the luminance curve uses: ten knots, 65,536 entries over 0..1.
    float x[12], y[12];
    // Fills the ten knots plus the two extra entries the spline reads, so the loop runs to 12
    // although 10 is passed as the count.
    for (int k = 0; k < 12; ++k) {
        x[k] = k / 9.0f;
        y[k] = std::pow(k / 9.0f, 0.5f);
    }
    std::vector<float> table(65536);
    MP_CubicNPtSplineTable(65535, table.data(), 10, x, y, 0.0f, 1.0f);
    EXPECT_EQ(table[0], 0.0f);
    EXPECT_NEAR(table[65535], 1.0f, 1e-3);
    // The curve passes through its knots (positions accumulate in single
    // precision, so a knot is hit to within a sample).
    for (int k = 1; k < 9; ++k)
        EXPECT_NEAR(table[static_cast<int>(k / 9.0 * 65535 + 0.5)], y[k], 2e-3) << k;
}

// Takes the vector by value, so the caller's copy stays unsorted for comparison. Here end is the
// index of the last element, not one past it as with std::sort.
std::vector<unsigned short> sortedRange(std::vector<unsigned short> v, int first, int end)
{
    MP_UI_quickSortInsertion_ushort_single(v.data(), first, end);
    return v;
}

TEST(EngineSort, SmallRangeByInsertion)
{
    EXPECT_EQ(sortedRange({5, 3, 3, 9, 0}, 0, 4), (std::vector<unsigned short>{0, 3, 3, 5, 9}));
    EXPECT_EQ(sortedRange({7}, 0, 0), (std::vector<unsigned short>{7}));
}

TEST(EngineSort, PartitionPathMatchesStdSort)
{
    std::mt19937 rng(11);
    for (int size : {17, 18, 33, 100, 1000, 5000}) {
        // A maximum of 3 leaves only four distinct values, so large inputs consist mostly of
        // duplicates, a hard case for partitioning.
        for (int maxValue : {3, 255, 65535}) {
            SCOPED_TRACE(testing::Message() << size << " values up to " << maxValue);
            std::uniform_int_distribution<int> u(0, maxValue);
            std::vector<unsigned short> v(size);
            for (auto& e : v)
                e = static_cast<unsigned short>(u(rng));
            std::vector<unsigned short> expected = v;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(sortedRange(v, 0, size - 1), expected);
        }
    }
    // Already sorted, reversed and constant inputs.
    std::vector<unsigned short> asc(500), desc(500), flat(500, 42);
    for (int i = 0; i < 500; ++i) {
        asc[i] = static_cast<unsigned short>(i);
        desc[i] = static_cast<unsigned short>(500 - i);
    }
    EXPECT_EQ(sortedRange(asc, 0, 499), asc);
    EXPECT_EQ(sortedRange(desc, 0, 499), (std::vector<unsigned short>(desc.rbegin(), desc.rend())));
    EXPECT_EQ(sortedRange(flat, 0, 499), flat);
}

TEST(EngineSort, SubRangeLeavesItsNeighboursAlone)
{
    // Values outside first..end must stay where they are, even when the left
    // neighbour is larger than the values being sorted.
    std::mt19937 rng(3);
    for (int size : {5, 40}) {
        std::vector<unsigned short> v(size + 4);
        for (auto& e : v)
            e = static_cast<unsigned short>(rng() % 1000);
        // The borders are chosen to be pulled in by an overrun: 60000 in front exceeds every value
        // sorted (0 to 999), and the zeros behind are no larger than any of them.
        v[0] = v[1] = 60000;
        v[size + 2] = v[size + 3] = 0;
        std::vector<unsigned short> expected = v;
        std::sort(expected.begin() + 2, expected.begin() + 2 + size);
        // The range starts at 2 and its last index is size + 1, which matches the half-open range
        // given to std::sort above. The whole vector is compared, so a changed neighbour fails
        // too.
        EXPECT_EQ(sortedRange(v, 2, size + 1), expected) << size;
    }
}

} // namespace
