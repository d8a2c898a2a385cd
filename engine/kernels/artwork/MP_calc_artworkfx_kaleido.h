// Kernels that repeat one pass over a pair of work pictures.
//
//   "Kaleidoskop"       MP_calcPixelKaleidoskop: p[0] "Ecken", p[1]
//                       "Twist", p[2] "Zoom", p[3] "Kontrast", p[4]
//                       "Zentrum", p[5] combo, p[6] geometry. Each pass
//                       keeps the brighter of a pixel and its turn by one
//                       sector; n - 1 passes give n-fold symmetry, then a
//                       black and white point stretch.
//   "Abstrakte Malerei" MP_calcPixelPointilize: p[0] "Pinsel", p[1]
//                       "Glättung", p[2] combo, p[3] geometry. Each pass
//                       moves a colour towards that of its neighbour of the
//                       highest priority (half luminance, half colour
//                       spread).
//
// The work pictures are the driver's own; the destination is written by the
// final blend only. Results: MP_SUCCESS, MP_OUTOFMEMORY (a work picture, or
// the contrast step's own buffer), MP_CANCELLED, MP_ZEROPOINTER, MP_BADSIZE;
// every result but MP_SUCCESS leaves the destination untouched.
#pragma once

#include "MP_calccl_driverframe.h"

struct MP_KaleidoParamBlock
{
    MP_FrameBlock frame;             // the final blend: source, destination
    const unsigned short* input;     // the pass's input picture
    unsigned short* output;          // and its output
    float angle, twist, distance;    // A, tau, k
    float cx, cy;
    const unsigned short* priority;  // Pointilize's map
    int own;                         // g, own colour in 1/256
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelKaleidoskop(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                            unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelPointilize(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params);

void MP_TaskPre1_calcPixelKaleidoskop(TaskFuncParams task);
void MP_Task_calcPixelKaleidoskop(TaskFuncParams task);
void MP_Taskblend_calcPixelKaleidoskop(TaskFuncParams task);
void MP_TaskPreSat_calcPixelPointilize(TaskFuncParams task);
void MP_Task_calcPixelPointilize(TaskFuncParams task);
void MP_Taskblend_calcPixelPointilize(TaskFuncParams task);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
// Pass counts: the kaleidoscope's corners n ("Ecken" e) runs n - 1 passes;
// the painting runs (int)(1 + "Pinsel" x 49 x psf^2) passes.
int MP_KaleidoskopCorners(float corners);
int MP_PointilizePasses(float brush, float psf);
#endif
