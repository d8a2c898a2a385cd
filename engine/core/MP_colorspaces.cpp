#include "MP_colorspaces.h"

namespace {

using Matrix = std::array<double, 9>;
using Vector = std::array<double, 3>;

// Chromaticities (x, y) of the red, green and blue primaries, and the white
// point's XYZ with Y = 1.
struct SColorSpace
{
    double xr, yr, xg, yg, xb, yb;
    Vector white;
    bool toD50; // seen from a D50 white through a Bradford adaptation
};

// Reference whites as tabulated with four and five decimals (ASTM E308);
// the published matrices of these spaces are computed from them, not from
// the white's own chromaticity.
constexpr Vector kD65{0.95047, 1.0, 1.08883};
constexpr Vector kD50{0.96422, 1.0, 0.82521};
constexpr Vector kC{0.98074, 1.0, 1.18232};
constexpr Vector kE{1.0, 1.0, 1.0};

constexpr std::array<SColorSpace, MP_COLORSPACE_COUNT> kSpaces{{
    {0.6400, 0.3300, 0.3000, 0.6000, 0.1500, 0.0600, kD65, true},   // sRGB
    {0.6400, 0.3300, 0.2100, 0.7100, 0.1500, 0.0600, kD65, true},   // Adobe RGB (1998)
    {0.7347, 0.2653, 0.1596, 0.8404, 0.0366, 0.0001, kD50, true},   // ProPhoto RGB
    {0.6250, 0.3400, 0.2800, 0.5950, 0.1550, 0.0700, kD65, true},   // Apple RGB
    {0.7347, 0.2653, 0.2150, 0.7750, 0.1300, 0.0350, kD50, true},   // Best RGB
    {0.7350, 0.2650, 0.1150, 0.8260, 0.1570, 0.0180, kD50, true},   // Wide Gamut RGB
    {0.6300, 0.3400, 0.2950, 0.6050, 0.1500, 0.0750, kD50, true},   // ColorMatch RGB
    {0.6700, 0.3300, 0.2100, 0.7100, 0.1400, 0.0800, kC, true},     // NTSC RGB
    {0.6400, 0.3300, 0.2900, 0.6000, 0.1500, 0.0600, kD65, true},   // PAL/SECAM RGB
    {0.6888, 0.3112, 0.1986, 0.7551, 0.1265, 0.0352, kD50, true},   // Beta RGB
    {0.6400, 0.3300, 0.2800, 0.6500, 0.1500, 0.0600, kD65, true},   // Bruce RGB
    {0.7350, 0.2650, 0.2740, 0.7170, 0.1670, 0.0090, kE, true},     // CIE RGB
    {0.6960, 0.3000, 0.2150, 0.7650, 0.1300, 0.0350, kD50, true},   // Don RGB 4
    {0.6700, 0.3300, 0.2100, 0.7100, 0.1400, 0.0800, kD50, true},   // ECI RGB v2
    {0.6950, 0.3050, 0.2600, 0.7000, 0.1100, 0.0050, kD50, true},   // Ekta Space PS5
    {0.6300, 0.3400, 0.3100, 0.5950, 0.1550, 0.0700, kD65, true},   // SMPTE-C RGB
    {0.6400, 0.3300, 0.3000, 0.6000, 0.1500, 0.0600, kD65, false},  // sRGB
    {0.6400, 0.3300, 0.2100, 0.7100, 0.1500, 0.0600, kD65, false},  // Adobe RGB (1998)
    {0.6250, 0.3400, 0.2800, 0.5950, 0.1550, 0.0700, kD65, false},  // Apple RGB
    {0.6400, 0.3300, 0.2800, 0.6500, 0.1500, 0.0600, kD65, false},  // Bruce RGB
    {0.6400, 0.3300, 0.2900, 0.6000, 0.1500, 0.0600, kD65, false},  // PAL/SECAM RGB
    {0.6300, 0.3400, 0.3100, 0.5950, 0.1550, 0.0700, kD65, false},  // SMPTE-C RGB
    {0.6700, 0.3300, 0.2100, 0.7100, 0.1400, 0.0800, kC, false},    // NTSC RGB
    {0.7350, 0.2650, 0.2740, 0.7170, 0.1670, 0.0090, kE, false},    // CIE RGB
}};

constexpr Matrix multiply(const Matrix& a, const Matrix& b)
{
    Matrix m{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m[3 * r + c] = a[3 * r] * b[c] + a[3 * r + 1] * b[3 + c] + a[3 * r + 2] * b[6 + c];
    return m;
}

constexpr Vector apply(const Matrix& a, const Vector& v)
{
    return {a[0] * v[0] + a[1] * v[1] + a[2] * v[2], a[3] * v[0] + a[4] * v[1] + a[5] * v[2],
            a[6] * v[0] + a[7] * v[1] + a[8] * v[2]};
}

constexpr Matrix invert(const Matrix& m)
{
    const double c00 = m[4] * m[8] - m[5] * m[7];
    const double c01 = m[5] * m[6] - m[3] * m[8];
    const double c02 = m[3] * m[7] - m[4] * m[6];
    const double d = 1.0 / (m[0] * c00 + m[1] * c01 + m[2] * c02);
    return {c00 * d,
            (m[2] * m[7] - m[1] * m[8]) * d,
            (m[1] * m[5] - m[2] * m[4]) * d,
            c01 * d,
            (m[0] * m[8] - m[2] * m[6]) * d,
            (m[2] * m[3] - m[0] * m[5]) * d,
            c02 * d,
            (m[1] * m[6] - m[0] * m[7]) * d,
            (m[0] * m[4] - m[1] * m[3]) * d};
}

// The primaries' XYZ (Y = 1) as columns, each scaled so that RGB 1, 1, 1
// lands on the white point.
constexpr Matrix rgbToXyz(const SColorSpace& s)
{
    const Matrix p{s.xr / s.yr,
                   s.xg / s.yg,
                   s.xb / s.yb,
                   1.0,
                   1.0,
                   1.0,
                   (1.0 - s.xr - s.yr) / s.yr,
                   (1.0 - s.xg - s.yg) / s.yg,
                   (1.0 - s.xb - s.yb) / s.yb};
    const Vector k = apply(invert(p), s.white);
    return {p[0] * k[0], p[1] * k[1], p[2] * k[2], p[3] * k[0], p[4] * k[1],
            p[5] * k[2], p[6] * k[0], p[7] * k[1], p[8] * k[2]};
}

constexpr Matrix kBradford{0.8951, 0.2664, -0.1614, -0.7502, 1.7135, 0.0367, 0.0389, -0.0685, 1.0296};

// Bradford adaptation from one white to another.
constexpr Matrix adaptation(const Vector& from, const Vector& to)
{
    const Vector a = apply(kBradford, from);
    const Vector b = apply(kBradford, to);
    const Matrix scale{b[0] / a[0], 0.0, 0.0, 0.0, b[1] / a[1], 0.0, 0.0, 0.0, b[2] / a[2]};
    return multiply(invert(kBradford), multiply(scale, kBradford));
}

constexpr Matrix forward(const SColorSpace& s)
{
    const Matrix m = rgbToXyz(s);
    return s.toD50 ? multiply(adaptation(s.white, kD50), m) : m;
}

using Table = std::array<MP_ColorSpaceMatrix, MP_COLORSPACE_COUNT>;

constexpr Table buildTable(bool back)
{
    Table t{};
    for (int i = 0; i < MP_COLORSPACE_COUNT; ++i) {
        const Matrix m = back ? invert(forward(kSpaces[i])) : forward(kSpaces[i]);
        for (int k = 0; k < 9; ++k)
            t[i][k] = static_cast<float>(m[k]);
    }
    return t;
}

} // namespace

// Computed by the compiler, so that a loader thread started during static
// initialisation reads finished values.
constinit const Table ColorSpacesRGBXYZ = buildTable(false);
constinit const Table ColorSpacesXYZRGB = buildTable(true);
