// Light and shadow colouring and highlight protection: each channel is
// replaced by the normalised logarithmic curve (ln(1 + x) / ln 2)^p,
// rescaled so that the channel sum stays, and mixed with the unchanged
// channel by a weight that grows towards the light or dark end.
//
//   MP_calcPixelColorLightShadow  "Licht/Schatten färben": p[0] "Lichter
//                                 färben", p[1] "Schatten färben" (0.5 each;
//                                 "farblos" .. "farbig"); p[2] combo, p[3]
//                                 geometry. Lights (luminance at or above
//                                 half) and shadows have their own curves,
//                                 mixed in with the distance from mid-grey.
//   MP_calcPixelHighlightProtect  "_Highlight Recover": p[0] "Iteration"
//                                 (1..10 passes), p[1] "Stärke", p[2]
//                                 "Farbe"; p[3] combo, p[4] geometry. One
//                                 curve mixed in with the cube of the
//                                 luminance after a gain towards a weighted
//                                 mean of the channels. When source and
//                                 destination are one buffer the passes
//                                 build on each other; with two buffers each
//                                 pass gives the same result.
//
// Results: MP_SUCCESS, MP_OUTOFMEMORY (the working copy of passes that build
// on each other), MP_CANCELLED (destination untouched) or an argument or
// geometry error.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelColorLightShadow(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelHighlightProtect(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif
