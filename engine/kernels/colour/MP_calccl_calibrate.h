// Tone calibration and white correction: small sets of curves built from the
// sliders and a picked or measured tone, applied with the gradation kernels
// into an effect image that is then blended into the destination.
//
//   MP_calcPixelToneCalibrate  "Farbwert kalibrieren": p[0] "Rot", p[1]
//                              "Grün", p[2] "Blau", p[3] "Luminanz" (0.5
//                              each), p[4] "Glättung", p[5] "Anzeige" (on at
//                              0.5 or more: the curves are drawn over the
//                              picture), p[6] colour "Farbton" (the levels,
//                              entries 2..4); p[7] combo, p[8] geometry
//   MP_calcPixelBWcorrection   "Weißkorrektur": p[0] "Weiß", p[1..3] "Cyan",
//                              "Magenta", "Gelb" of the light tones, p[4]
//                              "Schwarz", p[5..7] the tints of the dark
//                              tones; p[8] combo, p[9] geometry. The curve
//                              knots follow the picture's median luminance.
//
// Results: MP_SUCCESS, MP_OUTOFMEMORY (effect image, display tables or a
// step's memory; nothing written), MP_CANCELLED (destination untouched) or
// an argument or geometry error. Source and destination may be the same
// buffer.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelToneCalibrate(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelBWcorrection(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif
