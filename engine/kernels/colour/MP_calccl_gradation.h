// Gradation curve kernel: a tone curve applied to each pixel's luminance,
// every channel multiplied by curve(L) / L so that the channel ratios stay.
//
//   MP_calcPixelGradationLagrange  "Gradationskurve": p[0] spline of six
//                                  points (x0, y0, ... x5, y5), p[1] combo
//                                  (blend mode, opacity in percent), p[2]
//                                  geometry
//
// The gain table (65,536 floats, g[0] = 0) lives in the engine's scratch
// buffer. In adaptive-luminance mode the luminance weights come per pixel
// from the tone-mapping colour map; when that map cannot be had the fixed
// weights are used. Returns MP_SUCCESS, MP_OUTOFMEMORY (no scratch buffer),
// MP_CANCELLED (destination untouched) or the geometry preparation's error.
// Source and destination may be the same buffer.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelGradationLagrange(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                  unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif
