// "Spitzlichter wiederherstellen": detail comes back in bright areas. Four
// times in a row a contrast-raised luminance layer of a working copy is
// blurred, and the channels of bright pixels in bright surroundings are
// pulled towards their squares, keeping the colour of weakly saturated
// pixels; the result is blended over the picture.
//
//   MP_calcPixelHighlightRecover  p[0] "Stärke" (0.5), p[1] "Glättung"
//                                 (0.5), p[2] "Kontrast" (1.0, hidden: the
//                                 layer's exponent 1 + p); p[3] combo, p[4]
//                                 geometry
//
// Works in place: reads the picture from `dest` and writes the result there;
// `source` is not read. The working copy lives in the engine's scratch
// buffer. Results: MP_SUCCESS, MP_OUTOFMEMORY (layer, colour map, working
// copy or the blur's work memory), MP_CANCELLED or an argument or geometry
// error; every result but MP_SUCCESS leaves the picture untouched.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelHighlightRecover(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif
