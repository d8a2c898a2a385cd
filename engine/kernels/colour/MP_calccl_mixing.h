// Kernels that recombine the three channels of each pixel.
//
//   MP_calcPixelGreyscale      "Graustufenumwandlung": p[0..5] the weights of
//                              red, yellow, green, cyan, blue, violet (0..200
//                              %, default 0.5); p[6] combo, p[7] geometry
//   MP_calcPixelSepia          "Sepia Tönung": p[0] "Maskierung", p[1] colour
//                              "Farbton" (entries 2..4); p[2] combo, p[3]
//                              geometry. The pixel's luminance tinted.
//   MP_calcPixelNegative       "Negativ": p[0] combo, p[1] geometry
//   MP_calcPixelColorMix       "Farbton hinzumischen": p[0] "Stärke", p[1]
//                              colour "Farbton"; p[2] combo, p[3] geometry
//   MP_calcPixelOriginalBlend  "Originalbild einblenden": p[0] "Intensität"
//                              (-100..100 %), p[1] "Maskierung"; p[2] combo,
//                              p[3] geometry. Changes the destination in
//                              place; the source holds the original picture
//                              to blend back in.
//   MP_calcPixelColorExchange  "Farbkanäle mischen": p[0] "Rot-Grün", p[1]
//                              "Rot-Blau", p[2] "Grün-Blau"; p[3] combo, p[4]
//                              geometry
//   MP_calcPixelColorBalance   "Farbbalance": p[0] "Cyan-Rot", p[1]
//                              "Magenta-Grün", p[2] "Gelb-Blau"; p[3] combo,
//                              p[4] geometry. A power curve per channel,
//                              each exponent corrected by the other two.
//   MP_calcPixelGammaColor     "Farbkanal Gamma": p[0..2] the gammas of red,
//                              green and blue; p[3] combo, p[4] geometry
//
// Results: MP_SUCCESS, MP_CANCELLED (destination untouched) or an argument or
// geometry error. Source and destination may be the same buffer.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelGreyscale(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelSepia(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,
                      unsigned dstBpp, MP_Params* params);
int MP_calcPixelNegative(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                         unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelColorMix(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                         unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelOriginalBlend(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelColorExchange(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelColorBalance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelGammaColor(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif
