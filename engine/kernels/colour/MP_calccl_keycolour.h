// Channel sigmoid and key colour kernels: colour reshaped by fixed curves.
//
//   MP_calcPixelSigmoidColor  "Farbkanal Sigmoid": p[0] "Rotwert" (exponent
//                             1.5 - p), p[1] "Spreizung" (steepness 3 p + 1),
//                             likewise p[2], p[3] for green and p[4], p[5]
//                             for blue; p[6] combo, p[7] geometry. An S-curve
//                             per channel that keeps 0 and 1; the defaults
//                             are a mild S-curve, not the identity.
//   MP_calcPixelSinCity       "Sin City": p[0] "Gradationskurve" (the grey
//                             curve over luminance), p[1] colour "Farbton"
//                             (the key colour, entries 2..4); p[2] combo,
//                             p[3] geometry. Colours near the key colour keep
//                             a strengthened colour, the rest turn grey.
//   MP_calcPixelInvSinCity    "Sin City Invers": the opposite selection.
//
// Results: MP_SUCCESS, MP_CANCELLED (destination untouched) or an argument or
// geometry error. Source and destination may be the same buffer.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelSigmoidColor(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelSinCity(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                        unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelInvSinCity(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif
