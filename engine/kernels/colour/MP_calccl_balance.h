// Shadow and light normalisation: automatic levels that measure the
// picture's darkest and brightest colours on a sample grid and stretch each
// channel so that they become black and white.
//
//   MP_calcPixelBalanceShadowLight     "Normalisieren": p[0] "Schatten",
//                                      p[1] "Lichter" (default 0.5 each,
//                                      internal 2 p), p[2] combo, p[3]
//                                      geometry. The measured points are
//                                      moved towards 0 and 1 by an exponent,
//                                      so a colour cast goes only in part.
//   MP_calcPixelBalanceRGBShadowLight  "Normalisieren (RGB)": p[0], p[2],
//                                      p[4] the shadow sliders of red, green,
//                                      blue; p[1], p[3], p[5] the light
//                                      sliders; p[6] combo, p[7] geometry.
//                                      The measured points as they are.
//
// A slider from 0 to 0.5 fades the stretch in (0: none); from 0.5 to 1 the
// points are taken from a larger share of the samples (0.25 % to 0.5 %).
// Results: MP_SUCCESS, MP_OUTOFMEMORY (histogram and tables; nothing
// written), MP_CANCELLED (destination untouched) or an argument or geometry
// error. Source and destination may be the same buffer.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelBalanceShadowLight(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                   unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelBalanceRGBShadowLight(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                      unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif
