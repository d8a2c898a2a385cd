// Gradient map and gradient-weighted blend: tasks without an operator of
// their own, queued by the gradient soften and gradient sharpen kernels. The
// caller fills the block below and the window weights, then runs
//   MP_TaskPre1_calcPixelGradient   output curve (i / 65535)^P into MP_temp_table (table pass),
//   MP_TaskPre2_calcPixelGradient   luminance map (rows),
//   MP_Task_calcPixelCalcGradient or MP_Task_calcPixelCalcInvertedGradient
//                                   gradient map, high at edges or where flat (rows),
//   MP_Taskblend_calcPixelGradient or MP_Taskblend_calcPixelGradientReduced
//                                   processed picture blended in by the map (rows).
//
// Window weights: two runs of `localexp` centred on entry MP_LOCALEXP_HALF,
// the signed weight of offset k in the first, its absolute value in the
// second. The map tasks reach offsets up to the window's widest half width,
// which is odd and so one more than an even radius: MP_GradientFillWeights
// fills every offset they can reach. The radius is held to 1..50.
#pragma once

#include "MP_calccl_driverframe.h"
#include "MP_localexp.h"

#define MP_GRADIENT_MAXRADIUS 50

struct MP_GradientParamBlock
{
    MP_FrameBlock frame;              // size, source, destination, blend mode, opacity, geometry block
    int radius;                       // r: half height of the window
    float exponent;                   // P: shape of the output curve
    float* luminance;                 // one float 0..1 per pixel
    unsigned short* gradient;         // the gradient map, one value per pixel
    const unsigned short* processed;  // RGB48, blended in by the map
    float strength;                   // weight of the processed picture
};

// The two weight runs, each indexed by the offset k (-51..51) itself; the
// relief kernels keep their own weights in the same place.
inline float* MP_GradientSignedWeights()
{
    return localexp + MP_LOCALEXP_HALF;
}
inline float* MP_GradientAbsoluteWeights()
{
    return localexp + MP_LOCALEXP_SIDE + MP_LOCALEXP_HALF;
}

#ifdef __cplusplus
extern "C" {
#endif

// Fills both weight runs for radius r (held to 1..50): offset k gets
// sign(k) r / (|k| + 1), for every offset a window of that radius reaches.
void MP_GradientFillWeights(int radius);

void MP_TaskPre1_calcPixelGradient(TaskFuncParams task);
void MP_TaskPre2_calcPixelGradient(TaskFuncParams task);
void MP_Task_calcPixelCalcGradient(TaskFuncParams task);
void MP_Task_calcPixelCalcInvertedGradient(TaskFuncParams task);
void MP_Taskblend_calcPixelGradient(TaskFuncParams task);
void MP_Taskblend_calcPixelGradientReduced(TaskFuncParams task);

#ifdef __cplusplus
}
#endif
