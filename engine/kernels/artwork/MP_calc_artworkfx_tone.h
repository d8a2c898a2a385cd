// Tone kernels of the artwork family.
//
//   "Posterize"    MP_calcPixelPosterize: p[0] "Abstufungen", p[1] combo,
//                  p[2] geometry. Every colour scaled to the luminance cut
//                  down to a multiple of a step.
//   "Solarize"     MP_calcPixelColorSolarize: p[0] "Stärke", p[1] combo,
//                  p[2] geometry. The luminance drives a triangle wave; the
//                  brightest channel follows it, the hue stays.
//   "Schwarz-Weiß" MP_calcPixelBlackWhite: p[0] "Radius", p[1] "Weißpunkt",
//                  p[2] curve "Maskierung", p[3] combo, p[4] geometry. Black
//                  or white by the quantile of the window's luminance, mixed
//                  with the colour by the curve.
//
// Posterize and solarize are pointwise and allocate nothing. The
// black-and-white kernel keeps its 8-bit luminance map in the scratch
// buffer (MP_OUTOFMEMORY without it) and reads the caller's lx window (its
// radius clamped to the 500 rows the table holds). Results: MP_SUCCESS,
// MP_OUTOFMEMORY, MP_CANCELLED, MP_ZEROPOINTER, MP_BADSIZE; every result but
// MP_SUCCESS leaves the destination untouched; source and destination may be
// one buffer.
#pragma once

#include "MP_calccl_driverframe.h"

struct MP_ToneParamBlock
{
    MP_FrameBlock frame;
    float step;             // posterize step q
    float strength;         // solarize k
    int radius, loopstep;   // black-and-white window
    float white;            // white point
    const unsigned short* map; // 8-bit luminance per pixel
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelPosterize(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelColorSolarize(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelBlackWhite(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// The posterize table of step *(float*)task_data1 into MP_temp_table.
void MP_TaskPre1_calcPixelPosterize(TaskFuncParams task);
void MP_Task_calcPixelPosterize(TaskFuncParams task);
void MP_Task_calcPixelPosterizeReduced(TaskFuncParams task);
void MP_Task_calcPixelColorSolarize(TaskFuncParams task);
void MP_Task_calcPixelColorSolarizeReduced(TaskFuncParams task);
void MP_TaskPre1_calcPixelBlackWhite(TaskFuncParams task);
void MP_TaskPre2_calcPixelBlackWhite(TaskFuncParams task);
void MP_Task_calcPixelBlackWhite(TaskFuncParams task);
void MP_Task_calcPixelBlackWhiteReduced(TaskFuncParams task);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
// Index luminance (wr R + wg G + wb B) >> 14 of one RGB48 pixel, weights
// (int)(16384 x lum*); 0..65535 for weights summing to at most 1.
int MP_ArtworkIndexLuminance(const unsigned short* c, const MP_Params* params);
// Fills MP_temp_table with the posterize factors of step q in a table pass.
int MP_PosterizeTable(float q, MP_Params* params);
#endif
