// Colourfulness and colour cast kernels of the post-processing chain. All run
// in the colour kernels' frame (MP_calccl_frame.h): table passes, then the
// banded row pass with the full task (blend mode, opacity, geometry) or the
// reduced one, progress after every 8th band.
//
// Parameter blocks (sliders as relative positions 0..1):
//
//   "Farbleuchtkraft"  MP_calcPixelColorIntensity
//       p[0][0] "Stärke" (-100..300 %, default 0.5625): exponent of the
//               saturation curve; p[1] "Maskierung" curve; p[2] combo
//               (entry 0 blend mode, entry 1 opacity in percent); p[3] geometry
//   "Farbdynamik"      MP_calcPixelColorVibrance
//       p[0][0] "Dynamik" (-100..100 %, default 0.5); p[1] "Maskierung";
//       p[2] combo; p[3] geometry
//   "Farbtemperatur"   MP_calcPixelColorTemperature
//       p[0][0] "Temperatur" (1,000..14,500 K, default 0.353851852, the
//               neutral 5,777 K); p[1] "Maskierung"; p[2] combo; p[3] geometry
//   "graue Tinte"      MP_calcPixelColorTint
//       p[0][0] "Bleichung" (0..100 %, default 0.1); p[1] "Maskierung";
//       p[2] combo; p[3] geometry
//   "Farbfilter"       MP_calcPixelColorFilter
//       p[0][0] "Farbton" (-180..180 degrees, default 0.0); p[1][0]
//               "Intensität" (0..500 %, default 0.30); p[2][0] "Entfärbung"
//               (0..100 %, default 0.0); p[3] combo; p[4] geometry
//
// Every driver reads the luminance weights lumr, lumg, lumb of the record and
// returns MP_SUCCESS, MP_CANCELLED (a cancel was requested before the row
// pass began: the destination is untouched) or the geometry preparation's
// error. Source and destination may be the same buffer.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelColorIntensity(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelColorVibrance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelColorTemperature(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelColorTint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelColorFilter(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                            unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// The normalised logarithmic curve (ln(1 + x) / ln 2)^k, 0 at x = 0 and 1 at
// x = 1, whose power k follows a strength control s: s below 0.5 is first
// quartered, then k = (s - 0.375) x 10 from 0.5 on, else s x 10 (0 at s = 0,
// 1.25 at 0.5, 6.25 at 1).
float MP_calcLogCurveExponent(float strength);
// 1 / (ln 2)^k in double precision, rounded to single.
float MP_calcLogCurveNormaliser(float exponent);
// table[i] = ln(1 + i / 65535)^k x normaliser for first <= i < end.
void MP_calcLogCurveTable(float* table, float exponent, float normaliser, int first, int end);

#ifdef __cplusplus
}
#endif
