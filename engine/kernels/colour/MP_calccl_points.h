// Black and white point kernels: point tables of 65,536 entries map every
// channel value from a black point lummin to a white point lummax onto the
// full scale (values at or below the black point become 0, at or above the
// white point 65,535, linear and truncated between; an empty range maps every
// value to itself). The tables live in the engine's scratch buffer.
//
//   MP_calcPixelbwpoint           no controls; called by name after operators
//                                 whose definition asks for it, with lummin
//                                 and lummax set by the caller
//   MP_calcPixelhalfbwpoint       as bwpoint, each value the mean of its
//                                 stretched and its own value (rounded down)
//   MP_calcPixelautomaticbwpoint  "automatischer Schwarz/Weißpunkt": p[0]
//                                 combo (entry 0 blend mode, entry 1 opacity
//                                 in percent), p[1] geometry; lummin and
//                                 lummax set by the caller
//   MP_calcPixelmanualbwpoint     "manueller Schwarz/Weißpunkt": p[0]
//                                 "Schwarzpunkt" (default 0), p[1]
//                                 "Weißpunkt" (default 1), p[2] combo, p[3]
//                                 geometry; stores lummin = 0.499 p[0][0] and
//                                 lummax = 0.499 p[1][0] + 0.501 in the record
//   MP_calcPixelManualRGBpoint    "manueller RGB-Punkt": p[0..5] dark and
//                                 light point of red, green, blue (defaults 0
//                                 and 1), p[6] combo, p[7] geometry; one
//                                 table per channel; the record keeps the
//                                 blue points
//   MP_calcPixelpercentbwpoint    "Percentile justieren": p[0] "Schatten"
//                                 (0), p[1] "Mitteltöne" (0.5), p[2]
//                                 "Lichter" (1), p[3] combo, p[4] geometry.
//                                 Luminance percentiles map to 0, one half
//                                 and full scale along two quadratic arcs;
//                                 every pixel keeps its channel ratios.
//   MP_calcPixelWhitebalance      "manueller Weißabgleich": p[0] colour
//                                 "Farbe" (red, green, blue in entries 2..4,
//                                 default white), p[1] combo, p[2] geometry;
//                                 each channel times (mean + 1 - channel)^2
//
// Results: MP_SUCCESS, MP_OUTOFMEMORY (scratch buffer or histogram; nothing
// written), MP_CANCELLED (a cancel was pending; the destination untouched) or
// an argument or geometry error. Source and destination may be the same
// buffer.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelbwpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                        unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelhalfbwpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                            unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelautomaticbwpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelmanualbwpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelManualRGBpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelpercentbwpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelWhitebalance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif
