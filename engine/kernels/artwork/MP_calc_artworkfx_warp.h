// Effects faded in by a brightness curve ("Maskierung", block 3).
//
//   "Warp"   MP_calcPixelWarp: p[0] "Länge", p[1] "Leuchten", p[2]
//            "Zentrum", p[3] curve, p[4] combo, p[5] geometry. Streaks from
//            every pixel towards the centre, with a glow.
//   "Würfel" MP_calcPixelCubify: p[0] "Größe", p[1] "Transparenz", p[2]
//            "Rand", p[3] curve, p[4] combo, p[5] geometry. Staggered shaded
//            cubes (texture slot 3) in the average colour under them.
//
// Both keep their result in the scratch buffer until the last pass (Warp:
// the streaks; Cubify: the cube picture), so source and destination may be
// one buffer. The centre is held inside the picture. Results: MP_SUCCESS,
// MP_OUTOFMEMORY (no scratch buffer; Cubify: slot 3 empty or smaller than
// 50 x 512), MP_CANCELLED, MP_ZEROPOINTER, MP_BADSIZE; every result but
// MP_SUCCESS leaves the destination untouched.
#pragma once

#include "MP_calccl_driverframe.h"

struct MP_WarpParamBlock
{
    MP_FrameBlock frame;
    float length;               // L before the max
    float glow;                 // G
    float cx, cy;               // centre, pixels
    const unsigned short* cubes; // Cubify's cube picture
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelWarp(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,
                     unsigned dstBpp, MP_Params* params);
int MP_calcPixelCubify(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                       unsigned srcBpp, unsigned dstBpp, MP_Params* params);

void MP_TaskPre1_calcPixelWarp(TaskFuncParams task);
void MP_TaskPre1_calcPixelCubify(TaskFuncParams task);
void MP_Task_calcPixelWarp(TaskFuncParams task);
void MP_Task_calcPixelWarpReduced(TaskFuncParams task);
void MP_Task_calcPixelCubify(TaskFuncParams task);
void MP_Task_calcPixelCubifyReduced(TaskFuncParams task);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
// Warp's centre in pixels from block 2, held to the picture.
void MP_WarpCentre(const MP_Params* params, int width, int height, float& cx, float& cy);
#endif
