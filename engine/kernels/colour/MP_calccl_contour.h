// Contour, glow and border-light operators: a blurred layer laid over the
// picture by the overlay rule, limited by a mask curve, with layers built
// three ways.
//
//   MP_calcPixelSoftContour     "Weiche Kontur": p[0] "Glättung" (0.498),
//                               p[1] "Stärke" (0.25), p[2] "Maskierung"; p[3]
//                               combo, p[4] geometry. The layer says whether
//                               each pixel is brighter or darker than its 7 x
//                               7 neighbourhood: soft contour shading.
//   MP_calcPixelSoftRGBContrast "Intensives Leuchten": p[0] "Glättung",
//                               p[1] "Leuchten", p[2] "Maskierung"; p[3]
//                               combo, p[4] geometry. Each channel blurred
//                               and laid over itself: a glow.
//   MP_calcPixelSoftBorderlight "Randlicht-Verteilung": p[0] "Glättung"
//                               (0.75), p[1] "Stärke" (0.05), p[2] "Links",
//                               p[3] "Rechts", p[4] "Oben", p[5] "Unten"
//                               (0.25 each), p[6] "Maskierung"; p[7] combo,
//                               p[8] geometry. Light falling off towards the
//                               four borders.
//
// Each works in place: it reads the picture from `dest` and writes the
// result there; `source` is not read. Results: MP_SUCCESS, MP_OUTOFMEMORY
// (the layer or the blur's work memory), MP_CANCELLED or an argument or
// geometry error; every result but MP_SUCCESS leaves the picture untouched.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelSoftContour(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                            unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelSoftRGBContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelSoftBorderlight(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif
