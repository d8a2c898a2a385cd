// "Ornament" MP_calcPixelOrnament: glowing rays of soft dots that swing
// along sums of sines, each dot drawn eight times (mirrored across both
// centre lines and the diagonal) into a brightness map that mixes a colour
// into the picture.
//
//   p[0] "Länge", p[1] "Radius", p[2] "Ausdehnung", p[3] "Strahlen", p[4]
//   "Fluktuation", p[5] "Anziehung", p[6] "Zufall", p[7] colour "Farbe",
//   p[8] combo, p[9] geometry.
//
// The random generator is reseeded from "Zufall" on every call. The dot
// tasks split the path's steps by the thread count and the first step of
// each range always draws, so a different thread count can add a few dots:
// the result is repeatable at a fixed thread count. Each dot's update of a
// mirror group (one compare, four writes) is atomic. Results: MP_SUCCESS,
// MP_OUTOFMEMORY, MP_CANCELLED, MP_ZEROPOINTER, MP_BADSIZE; every result but
// MP_SUCCESS leaves the destination untouched.
#pragma once

#include "MP_calccl_driverframe.h"

// Entries of the radius and pull profiles: the path's step count is held
// to them.
#define MP_ORNAMENT_STEPS 100000

struct MP_OrnamentParamBlock
{
    MP_FrameBlock frame;
    float spread;                 // A
    float f[6];                   // swing frequencies
    float rays;                   // T
    float unit;                   // u
    int steps;                    // N
    unsigned short* map;          // brightness map
    const float* radius;          // per step
    const float* pull;            // per step
    float colour[3];
    int colourWord[3];
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelOrnament(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                         unsigned srcBpp, unsigned dstBpp, MP_Params* params);

void MP_TaskDots_calcPixelOrnament(TaskFuncParams task);
void MP_Task_calcPixelOrnament(TaskFuncParams task);
void MP_Task_calcPixelOrnament_reduced(TaskFuncParams task);

#ifdef __cplusplus
}
#endif
