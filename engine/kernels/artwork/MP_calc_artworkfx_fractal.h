// Pointwise artwork kernels that follow the frame exactly.
//
//   "Mandelbrot"   MP_calcPixelMandelbrot: p[0] "Iterationen", p[1] "Zoom",
//                  p[2] "FarbOffset", p[3] "Position", p[4] colour
//                  "Farbton", p[5] combo, p[6] geometry. Escaping points in
//                  bands of a hue by their escape count, the set black; the
//                  reduced path ignores the picture. Start-up renders the
//                  position picker's picture with it.
//   "Unter Wasser" MP_calcPixelUnderWater: p[0] "Wassertiefe", p[1] combo,
//                  p[2] geometry. Red, then green, then blue absorbed by a
//                  depth growing down the picture.
//
// Both allocate nothing. Results: MP_SUCCESS, MP_CANCELLED, MP_ZEROPOINTER,
// MP_BADSIZE; every result but MP_SUCCESS leaves the destination untouched.
#pragma once

#include "MP_calccl_driverframe.h"

struct MP_FractalParamBlock
{
    MP_FrameBlock frame;
    int iterations;         // M
    float zoom;             // Z
    float offset;           // o
    float cx, cy;           // centre of the window
    float hue[3];           // r / m, g / m, b / m
    float depth;            // UnderWater's D
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelMandelbrot(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelUnderWater(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params);

void MP_Task_calcPixelMandelbrot(TaskFuncParams task);
void MP_Task_calcPixelMandelbrotReduced(TaskFuncParams task);
void MP_Task_calcPixelUnderWater(TaskFuncParams task);
void MP_Task_calcPixelUnderWaterReduced(TaskFuncParams task);

// The operator's default controls of "Mandelbrot" into a record (no blend
// mode, opacity 100 %, no geometry), as start-up renders the picker with.
void MP_MandelbrotDefaults(MP_Params* params);

#ifdef __cplusplus
}
#endif
