// Kernels that compute a whole effect image first and then blend it into the
// destination, or that build a curve from the picture and run a curve kernel.
//
//   MP_calcPixelWeighedBW         "gewogener Schwarz/Weißpunkt": p[0]
//                                 "Spreizung", p[1] combo, p[2] geometry.
//                                 Measures black and white points from the
//                                 distribution of all channel values, leaves
//                                 them in lummin/lummax of the record and
//                                 stretches the picture with them.
//   MP_calcPixelHalfWeighedBW     as above, the stretched values averaged
//                                 with the input; reached by its name only.
//   MP_calcPixelWeighedRGB        "gewogene Farbkanäle": p[0..2] "Spreizung"
//                                 of red, green, blue; p[3] combo, p[4]
//                                 geometry. Moves each channel's black point
//                                 to 0, full scale stays.
//   MP_calcPixelRGBTransform      "RGB Transformation": p[3c..3c+2] black
//                                 point, gamma and white point of channel c;
//                                 p[9] combo, p[10] geometry.
//   MP_calcPixelAutoRGBTransform  "RGB Transformation (autom.)": p[0]
//                                 "Helligkeit", p[1] "Iterationen"; p[2]
//                                 combo, p[3] geometry. Searches the gammas
//                                 that bring each channel's median to the
//                                 target brightness.
//   MP_calcPixelDynamicLuminance  "Dynamische Helligkeit": p[0]
//                                 "Intensität", p[1] "Kompression", p[2]
//                                 combo, p[3] geometry. A fixed brightening
//                                 or darkening curve, then the weighed points
//                                 stretch the result to full range.
//   MP_calcPixelDoubleDynamicLuminance  as above with the curve applied
//                                 twice; reached by its name only.
//   MP_calcPixelHistogramEqualize "Histogramm Abgleich": p[0] "Stärke", p[1]
//                                 combo, p[2] geometry. Bends the gradation
//                                 curve towards the picture's cumulative
//                                 luminance distribution; leaves the curve in
//                                 p[0] and the layer in p[1] of the record.
//
// Returns MP_SUCCESS, MP_OUTOFMEMORY (nothing written), MP_CANCELLED
// (destination untouched) or an argument or geometry error. Source and
// destination may be the same buffer.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelWeighedBW(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelHalfWeighedBW(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelWeighedRGB(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelRGBTransform(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelAutoRGBTransform(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelDynamicLuminance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelDoubleDynamicLuminance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                       unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelHistogramEqualize(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                  unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif

// A private copy of a record for a kernel run as a step: the blocks from
// `clearFrom` on cleared, blend mode 0 and opacity 100 in `comboBlock`, so
// that the step writes its plain effect without geometry.
MP_Params MP_CCStepRecord(const MP_Params* params, int comboBlock, int clearFrom);
// Six curve points (x, y pairs) into block `block` of a record.
void MP_CCSetCurve(MP_Params& record, int block, const float (&points)[12]);
