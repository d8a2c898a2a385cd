// The intensity blend and the grey conversion.
#include "MP_calc_grey.h"

#include "tm_test_support.h"

namespace {

class GreyTest : public KernelTest
{
};

TEST_F(GreyTest, IntensityBlendInFixedPoint)
{
    struct Case
    {
        unsigned short first, second;
        float factor;
        unsigned short result;
    };
    const Case cases[] = {
        {100, 99, 0.5f, 99},        // negative differences round toward minus infinity
        {1000, 3000, 1.0f, 3000},   // factor 1 keeps the second picture
        {1000, 3000, 0.0f, 1000},   // factor 0 restores the first
        {1000, 3000, 2.0f, 5000},   // factor 2 doubles the difference
        {40000, 60000, 2.0f, 65535},
        {30000, 10000, 2.0f, 0},
    };
    for (const Case& c : cases) {
        Picture first = uniformPicture(5, 3, c.first, c.first, c.first);
        Picture second = uniformPicture(5, 3, c.second, c.second, c.second);
        ASSERT_EQ(MP_blendBufferIntensity(first.data(), second.data(), 5, 3, c.factor), MP_SUCCESS);
        EXPECT_EQ(second, uniformPicture(5, 3, c.result, c.result, c.result)) << c.first << " " << c.factor;
    }
    Picture a = testPicture(9, 7, 1), b = testPicture(9, 7, 2);
    EXPECT_EQ(MP_blendBufferIntensity(nullptr, b.data(), 9, 7, 1.0f), MP_ZEROPOINTER);
}

TEST_F(GreyTest, GreyConversionModesAndFilterWheel)
{
    const Picture p = uniformPicture(4, 2, 30000, 12000, 6000);
    Picture out(p.size(), 1);
    // Strength 0: mode 1 is the plain mean, mode 4 a third of the luma.
    ASSERT_EQ(MP_UI_calcGreyConversion(1, p.data(), out.data(), 4, 2, 0.0f, 0.0f), MP_SUCCESS);
    EXPECT_EQ(out[0], 16000);
    EXPECT_EQ(out[1], 16000);
    ASSERT_EQ(MP_UI_calcGreyConversion(4, p.data(), out.data(), 4, 2, 0.0f, 0.0f), MP_SUCCESS);
    EXPECT_NEAR(out[0], (0.299 * 30000 + 0.587 * 12000 + 0.114 * 6000) / 3.0, 1.0);
    // Red filter at full strength: max of the weighted channels.
    ASSERT_EQ(MP_UI_calcGreyConversion(2, p.data(), out.data(), 4, 2, 0.0f, 1.0f), MP_SUCCESS);
    EXPECT_EQ(out[2], 30000);
    // Half way from red to yellow weights R 1, G 0.55, B 0.1; -5.5 lies on
    // the wheel where 0.5 does.
    Picture half(p.size()), wrapped(p.size());
    ASSERT_EQ(MP_UI_calcGreyConversion(1, p.data(), half.data(), 4, 2, 0.5f, 1.0f), MP_SUCCESS);
    EXPECT_NEAR(half[0], (30000 + 0.55 * 12000 + 0.1 * 6000) / 1.65, 1.0);
    ASSERT_EQ(MP_UI_calcGreyConversion(1, p.data(), wrapped.data(), 4, 2, -5.5f, 1.0f), MP_SUCCESS);
    EXPECT_EQ(half, wrapped);
    // An unknown mode leaves the destination alone.
    Picture keep(p.size(), 3);
    EXPECT_NE(MP_UI_calcGreyConversion(5, p.data(), keep.data(), 4, 2, 0.0f, 1.0f), MP_SUCCESS);
    EXPECT_EQ(keep, Picture(p.size(), 3));
}

} // namespace
