// Brightness-contrast-gamma, red-eye and bleach bypass kernels.
//
//   MP_calcPixelBasicTools  "Helligkeit Kontrast Gamma": brightness and
//       contrast around mid-grey, then a gamma curve, both inside the
//       luminance mask
//       p[0][0] "Helligkeit" (-100..100 %, default 0.5): b = 2 (v - 0.5)
//       p[1][0] "Kontrast" (-100..100 %, default 0.5): k = 2 v
//       p[2][0] "Gamma Korrektur" (-100..100 %, default 0.5): x = (1 - v)
//               1.99 + 0.005, exponent x^2 from x = 1 on, else x
//       p[3] "Maskierung" curve; p[4] combo (entry 0 blend mode, entry 1
//       opacity in percent); p[5] geometry
//   MP_calcPixelRedEyes  "Rote Augen": p[0] "Korrektur" (default 0.5); p[1]
//       combo, p[2] geometry. Red pulled towards the mean of green and blue
//       where it outweighs them by more than the threshold (1 - p) x 5.
//   MP_calcPixelBleachBypass  "Bleach Bypass": p[0] "Stärke" (0.25), p[1]
//       "Entfärbung" (0.5), p[2] "Maskierung"; p[3] combo, p[4] geometry. An
//       S-shaped contrast curve on the luminance that keeps the hue, then the
//       colour pulled towards the grey of the result.
//
// Returns MP_SUCCESS, MP_CANCELLED (a cancel was pending; the destination
// untouched) or an argument or geometry error. Source and destination may be
// the same buffer.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelBasicTools(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelRedEyes(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                        unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelBleachBypass(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif
