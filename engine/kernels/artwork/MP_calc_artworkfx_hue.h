// Hue-cycling kernels: every pixel's hue turned in HSV space.
//
//   "Psychedelic" MP_calcPixelPsycho: p[0] "Farbton", p[1] "Sättigung", p[2]
//                 "Farbabstand", p[3] curve "Maskierung", p[4] combo, p[5]
//                 geometry. The turn grows with the luminance; the curve
//                 mixes the result with the pixel's own colour.
//   "Pop-Art"     MP_calcPixelPopart: p[0] "Anzahl", p[1] "Farbton", p[2]
//                 "Sättigung", p[3] "Farbabstand", p[4] "Abstufungen", p[5]
//                 combo, p[6] geometry. An n x n grid of small copies, each
//                 with its own turn, posterized.
//
// Both write into a work image in the scratch buffer and copy it into the
// destination at the end, so source and destination may be one buffer.
// Results: MP_SUCCESS, MP_OUTOFMEMORY (no scratch buffer), MP_CANCELLED,
// MP_ZEROPOINTER, MP_BADSIZE; every result but MP_SUCCESS leaves the
// destination untouched.
#pragma once

#include "MP_calccl_driverframe.h"

struct MP_HueParamBlock
{
    MP_FrameBlock frame;   // destination = the work image
    float turn;            // T / 360
    float saturation;      // sigma
    float spacing;         // D
    int copies;            // n
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelPsycho(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                       unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelPopart(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                       unsigned srcBpp, unsigned dstBpp, MP_Params* params);

void MP_TaskPre1_calcPixelPsycho(TaskFuncParams task);
void MP_TaskPre1_calcPixelPopart(TaskFuncParams task);
void MP_Task_calcPixelPsycho(TaskFuncParams task);
void MP_Task_calcPixelPsychoReduced(TaskFuncParams task);
void MP_Task_calcPixelPopart(TaskFuncParams task);
void MP_Task_calcPixelPopartReduced(TaskFuncParams task);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
// Copies per side of "Anzahl" a: (int)(a x 9.01 + 1), 1..10.
int MP_PopartCopies(float count);
#endif
