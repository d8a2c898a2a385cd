// Operators that run a fixed chain of other kernels on a private copy of the
// picture, each step with values derived from the operator's sliders, and
// then merge the result with the source.
//
//   MP_calcPixelPolfilter  "Polfilter": p[0] "Details" (0.5), p[1] "Lichter"
//                          (0.75), p[2] "Farbe" (0.75); p[3] combo, p[4]
//                          geometry. Local contrast, soft contrast, lights,
//                          coloured lights, darker mid-tones and a full
//                          black-to-white range: a polarising filter. The
//                          local-contrast step uses the record's window
//                          (lx, lx_max) as the caller prepared it.
//   MP_calcPixelReduceFog  "Nebel reduzieren": p[0] "Stärke" (0); p[1]
//                          combo, p[2] geometry. Weighed black and white
//                          points, darker lights and local contrast in the
//                          mid-tones.
//
// Results: MP_SUCCESS, MP_OUTOFMEMORY (the private image or a step's
// memory), MP_CANCELLED or another step's error: the chain stops at the first
// step that fails, the destination untouched. Source and destination may be
// the same buffer.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelPolfilter(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelReduceFog(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif
