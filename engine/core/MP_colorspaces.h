// The RGB working spaces a loaded picture can be declared to be in, as 3 x 3
// matrices from linear RGB to CIE XYZ and back, row by row. The index is the
// one of the RAW loading options' colour-space list:
//   0 sRGB, 1 Adobe RGB, 2 ProPhoto RGB, 3 Apple RGB, 4 Best RGB,
//   5 Wide Gamut RGB, 6 Colormatch RGB, 7 NTSC RGB, 8 PAL/SECAM RGB,
//   9 Beta RGB, 10 Bruce RGB, 11 CIE RGB, 12 Don RGB 4, 13 ECI RGB,
//   14 Ekta Space PS5, 15 SMPTE-C RGB (0..15 all seen from a D50 white),
//   16 sRGB, 17 Adobe RGB, 18 Apple RGB, 19 Bruce RGB, 20 PAL/SECAM RGB,
//   21 SMPTE-C RGB (D65), 22 NTSC RGB (white C), 23 CIE RGB (white E)
//   (16..23 with their own white point).
// Entry 0's back matrix is the working space the loader converts into.
#pragma once

#include <array>

constexpr int MP_COLORSPACE_COUNT = 24;

using MP_ColorSpaceMatrix = std::array<float, 9>;
extern const std::array<MP_ColorSpaceMatrix, MP_COLORSPACE_COUNT> ColorSpacesRGBXYZ;
extern const std::array<MP_ColorSpaceMatrix, MP_COLORSPACE_COUNT> ColorSpacesXYZRGB;
