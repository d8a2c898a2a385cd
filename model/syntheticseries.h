// The pictures of an artificial exposure series made from one image: from
// darker to brighter by the exposure operator or by a gamma correction.
#pragma once

#include <vector>

namespace SyntheticSeries {

enum EMethod { eEXPOSURE_VALUE = 0, eGAMMA = 1 };

// The range choices 0..3 stand for +-1, +-2, +-4 and +-6 EV.
// Exponent of picture i of n of the gamma method.
float Gamma(int range, int i, int n);
// Exposure value of picture i of n of the exposure method.
float ExposureValue(int range, int i, int n);

// Writes picture i of n of the width x height RGB48 source into
// destination. seriesWidth x seriesHeight is the full size of the series
// (the exposure operator's preview scaling). table is the caller's 65536
// entries, reused between pictures. MP_SUCCESS, or the exposure kernel's
// code (MP_CANCELLED on a cancel request): destination is then not
// written.
int MakePicture(EMethod method, int range, int i, int n, const unsigned short* source, unsigned short* destination,
                int width, int height, int seriesWidth, int seriesHeight, std::vector<unsigned short>& table);

} // namespace SyntheticSeries
