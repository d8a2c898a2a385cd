// Brightness by the distance from a chosen centre.
//
//   "Vignettierung"     MP_calcPixelVignette: p[0] "Intensität" (below 0.5
//                       darkens), p[1] "Schärfe", p[2] "Seitenverhältnis"
//                       (0 a circle, 1 the picture's shape), p[3] "Position",
//                       p[4] colour "Farbton" (entries 2..4), p[5] combo,
//                       p[6] geometry. A power fall-off towards the edges,
//                       optionally tinting the affected area.
//   "Zentrum belichten" MP_calcPixelCenterLight: p[0] "Mitte", p[1]
//                       "Ränder", p[2] "Aspekt", p[3] "Position", p[4] combo,
//                       p[5] geometry. Every channel raised to a power that
//                       depends on the distance.
//
// Both are pointwise and allocate nothing. Results: MP_SUCCESS,
// MP_CANCELLED, MP_ZEROPOINTER, MP_BADSIZE; every result but MP_SUCCESS
// leaves the destination untouched; source and destination may be one buffer.
#pragma once

#include "MP_calccl_driverframe.h"

struct MP_VignetteParamBlock
{
    MP_FrameBlock frame;
    float aspect;         // 0 circle .. 1 the picture's shape
    float px, py;         // centre, fractions of the picture
    // vignette
    float strength;       // c
    float height;         // I
    float mix;            // s
    float tint[3];
    bool tinted;          // the tint is not a grey
    // centre light
    float centre, edges;  // cc, ce
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelVignette(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                         unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelCenterLight(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                            unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// The fall-off (i / 65535)^k into MP_temp_table, k in task_data1.
void MP_TaskPre1_calcPixelVignette(TaskFuncParams task);
void MP_Task_calcPixelVignette(TaskFuncParams task);
void MP_Task_calcPixelVignetteReduced(TaskFuncParams task);
void MP_Task_calcPixelCenterLight(TaskFuncParams task);
void MP_Task_calcPixelCenterLightReduced(TaskFuncParams task);

#ifdef __cplusplus
}
#endif
