// "Dither (Floyd Steinberg)": every channel reduced to a number of levels
// set by the slider, the quantisation error spread to the neighbours in the
// Floyd-Steinberg pattern.
//
//   MP_calcPixelDitherFS  p[0] "Intensität" (0.5: about 77 levels; 0: 65,535
//                         levels, 1: 32); p[1] combo, p[2] geometry
//
// Every pixel depends on the errors of the pixels before it, so the kernel
// runs on the calling thread alone. It reads the picture from `dest` and
// overwrites it row by row; `source` is not read. A neighbour's share of an
// error grows with its own brightness (a black neighbour gets none). Results:
// MP_SUCCESS, MP_OUTOFMEMORY (no scratch buffer for the working copy),
// MP_CANCELLED (a cancel was pending; nothing written) or an argument or
// geometry error.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelDitherFS(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                         unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif
