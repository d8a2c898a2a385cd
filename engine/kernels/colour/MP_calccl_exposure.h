// Exposure and colour-space kernels: a whole picture made brighter or darker,
// or converted into another colour space.
//
//   MP_calcPixelExposureValue  "Belichtung einstellen": p[0] "Belichtung"
//                   (-10..10 EV, default 0.5), p[1] "Justieren" (-100..100 %,
//                   default 0.5), p[2] combo (blend mode, opacity in
//                   percent), p[3] geometry. A power curve with a gain into
//                   a float image in the scratch buffer; darkening also
//                   stretches the darkened range a little back towards 0..1.
//   MP_calcPixelReExposePicture  no operator: p[0][0] the picture's current
//                   exposure value, p[1][0] the new one (0..1, 0.5 as
//                   loaded); every value v becomes trunc((v/65535)^q 65535)
//                   with q = (1.5 - new)^1.3 / (1.5 - old)^1.3.
//   MP_calcPixelSyntheticExposePicture  no operator: p[0][0] exposure value
//                   (0..1, 0.5 unchanged); channels scaled by a factor of
//                   their luminance and shifted.
//   MP_calcPixelColorSpaceConversion  no operator: p[3][0..8] the matrix
//                   from the picture's RGB to XYZ, p[4][0..8] from XYZ to the
//                   working RGB, row by row; fixed point, coefficients in
//                   1/1024.
//
// Only the exposure value has geometry, blend mode and progress. Results:
// MP_SUCCESS, MP_OUTOFMEMORY (scratch buffer or private table; nothing
// written), MP_CANCELLED (a cancel was pending; the destination untouched) or
// an argument or geometry error. Source and destination may be the same
// buffer.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelExposureValue(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelReExposePicture(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelSyntheticExposePicture(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                       unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelColorSpaceConversion(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                     unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif
