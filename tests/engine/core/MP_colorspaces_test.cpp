#include "MP_colorspaces.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using M = std::array<double, 9>;

void expectNear(const MP_ColorSpaceMatrix& got, const M& want, double tolerance)
{
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(got[k], want[k], tolerance) << "entry " << k;
}

std::array<double, 3> apply(const MP_ColorSpaceMatrix& m, double r, double g, double b)
{
    return {m[0] * r + m[1] * g + m[2] * b, m[3] * r + m[4] * g + m[5] * b, m[6] * r + m[7] * g + m[8] * b};
}

// The published matrices of the common spaces, from linear RGB to XYZ, with
// their own white (D65, D50 for ProPhoto) and seen from D50.
TEST(ColorSpaces, MatricesEqualThePublishedOnes)
{
    const struct
    {
        int index;
        M matrix;
    } cases[] = {
        {16, {0.4124564, 0.3575761, 0.1804375, 0.2126729, 0.7151522, 0.0721750, 0.0193339, 0.1191920, 0.9503041}},
        {0, {0.4360747, 0.3850649, 0.1430804, 0.2225045, 0.7168786, 0.0606169, 0.0139322, 0.0971045, 0.7141733}},
        {17, {0.5767309, 0.1855540, 0.1881852, 0.2973769, 0.6273491, 0.0752741, 0.0270343, 0.0706872, 0.9911085}},
        {1, {0.6097559, 0.2052401, 0.1492240, 0.3111242, 0.6256560, 0.0632197, 0.0194811, 0.0608902, 0.7448387}},
        {2, {0.7976749, 0.1351917, 0.0313534, 0.2880402, 0.7118741, 0.0000857, 0.0, 0.0, 0.8252100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        expectNear(ColorSpacesRGBXYZ[c.index], c.matrix, 1e-4);
    }
}

// Back and forth is the identity; white goes to the space's reference white
// (D50 for the first sixteen), and its luminance is 1.
TEST(ColorSpaces, EveryPairIsInverseAndKeepsWhite)
{
    const std::array<double, 3> d50{0.96422, 1.0, 0.82521}, d65{0.95047, 1.0, 1.08883}, c{0.98074, 1.0, 1.18232},
        e{1.0, 1.0, 1.0};
    for (int i = 0; i < MP_COLORSPACE_COUNT; ++i) {
        SCOPED_TRACE(i);
        const MP_ColorSpaceMatrix& a = ColorSpacesRGBXYZ[i];
        const MP_ColorSpaceMatrix& b = ColorSpacesXYZRGB[i];
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col) {
                const double v = b[3 * r] * a[col] + b[3 * r + 1] * a[3 + col] + b[3 * r + 2] * a[6 + col];
                EXPECT_NEAR(v, r == col ? 1.0 : 0.0, 1e-5);
            }
        const std::array<double, 3>& white = i < 16 ? d50 : (i < 22 ? d65 : (i == 22 ? c : e));
        const auto xyz = apply(a, 1.0, 1.0, 1.0);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(xyz[k], white[k], 1e-5);
    }
}

} // namespace
