// Gradation curve kernels: a tone curve applied to each pixel's luminance L,
// every channel multiplied by the gain curve(L) / L so that the channel
// ratios stay (until a channel reaches full scale).
//
//   MP_calcPixelGradationLagrange     "Gradationskurve": p[0] spline of six
//                                     points (x0, y0, ... x5, y5), p[1] combo
//                                     (blend mode, opacity in percent), p[2]
//                                     geometry
//   MP_calcPixelLogGradationLagrange  "Gradationskurve (logarithm.)": as
//                                     above; squares the twelve values of
//                                     p[0] in the caller's record first
//   MP_calcPixelColorGradation        "Farbkanal Gradation": p[0], p[1], p[2]
//                                     the red, green and blue curves, each a
//                                     function of the same luminance; p[3]
//                                     combo, p[4] geometry
//   MP_calcPixelLogColorGradation     "Farbkanal Gradation (logarithm.)": as
//                                     above after squaring p[0..2]
//   MP_calcPixelAdjustLuminance       "Tonwerte justieren": p[0..7] eight
//                                     sliders, the curve's values at k / 9
//                                     (defaults 0.112 .. 0.889); p[8] combo,
//                                     p[9] geometry
//
// The gain tables (65,536 floats each, g[0] = 0) live in the engine's scratch
// buffer. In adaptive-luminance mode the single-curve kernels and the tonal
// adjustment take the luminance weights per pixel from the tone-mapping
// colour map; GradationLagrange then goes on with the fixed weights when the
// map cannot be had, the others fail. Returns MP_SUCCESS, MP_OUTOFMEMORY
// (scratch buffer or colour map), MP_CANCELLED (destination untouched) or an
// argument or geometry error. Source and destination may be the same buffer.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelGradationLagrange(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                  unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelLogGradationLagrange(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                     unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelColorGradation(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelLogColorGradation(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                  unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelAdjustLuminance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif
