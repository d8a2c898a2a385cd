// HSV adjustment, pastel and chroma balance kernels.
//
//   MP_calcPixelHSL            "Farbton Sättigung Belichtung": p[0] "Farbton"
//                              (turn 360 (p - 0.5) degrees), p[1] "Sättigung"
//                              and p[2] "Belichtung" (offsets 2 p - 1), p[3]
//                              "Maskierung"; p[4] combo, p[5] geometry
//   MP_calcPixelAdjustHSL      "Farbton korrigieren": the same three
//                              adjustments, only for colours near the colour
//                              p[4] ("Farbton", entries 2..4), as near as
//                              p[3] "Toleranz" says; p[5] combo, p[6] geometry
//   MP_calcPixelPastell        "Pastellfarben": p[0] "Stärke" (0.75), p[1]
//                              "Detailtiefe", p[2] "Detailgröße"; p[3] combo,
//                              p[4] geometry. Lightens and desaturates, then
//                              softens the contrast with the soft-contrast
//                              kernel.
//   MP_calcPixelBalanceChroma  "Chrominanz ausgleichen": p[0] "Stärke", p[1]
//                              "Iterationen" (1..20 steps), p[2]
//                              "Maskierung"; p[3] combo, p[4] geometry. Pulls
//                              strong colours towards grey in small steps
//                              that keep the luminance, then a tone curve
//                              that keeps the channel sum.
//
// Results: MP_SUCCESS, MP_OUTOFMEMORY (the pastel's private image, the
// chroma balance's scratch buffer or a step's memory; nothing written),
// MP_CANCELLED (destination untouched) or an argument or geometry error.
// Source and destination may be the same buffer.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelHSL(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,
                    unsigned dstBpp, MP_Params* params);
int MP_calcPixelAdjustHSL(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelPastell(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                        unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelBalanceChroma(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif
