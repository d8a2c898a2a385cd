// Relief lighting: the picture's luminance read as a height field, lit from
// a movable point.
//
//   "Wachsbild" MP_calcPixelWaxPaint: p[0] "Radius", p[1] "Schärfe", p[2]
//               "Position" (light), p[3] combo, p[4] geometry. Every channel
//               times the lighting value.
//   "Folie"     MP_calcPixelPlastics: p[0] "Details", p[1] "Transparenz",
//               p[2] "Position", p[3] combo, p[4] geometry. Every channel
//               raised to at least the lighting value.
//
// The window per row is the caller's lx table (its radius clamped to the 50
// offsets the weight table holds). A pixel reads only its own colour and the
// luminance map, which is complete before the main pass, so source and
// destination may be one buffer. Results: MP_SUCCESS, MP_OUTOFMEMORY (no
// scratch buffer), MP_CANCELLED, MP_ZEROPOINTER, MP_BADSIZE; every result
// but MP_SUCCESS leaves the destination untouched.
#pragma once

#include "MP_calccl_driverframe.h"

// Offsets the relief's weight table holds on each side.
#define MP_RELIEF_MAX_RADIUS 50

struct MP_ReliefParamBlock
{
    MP_FrameBlock frame;
    int radius;          // r, 1..50
    float lx, ly, lz;    // light vector
    float length;        // |L|
    float exponent;      // e of the light curve
    float gradientScale; // 10 for the relief, 5 for the mosaic's edge map
    bool wrap;           // columns wrap round (panorama)
    const float* luminance; // w x h, index luminance / 65535
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelWaxPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                         unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelPlastics(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                         unsigned srcBpp, unsigned dstBpp, MP_Params* params);

void MP_TaskPre1_calcPixelWaxPaint(TaskFuncParams task);
void MP_TaskPre2_calcPixelWaxPaint(TaskFuncParams task);
void MP_Task_calcPixelWaxPaint(TaskFuncParams task);
void MP_Task_calcPixelWaxPaintReduced(TaskFuncParams task);
void MP_TaskPre1_calcPixelPlastics(TaskFuncParams task);
void MP_TaskPre2_calcPixelPlastics(TaskFuncParams task);
void MP_Task_calcPixelPlastics(TaskFuncParams task);
void MP_Task_calcPixelPlasticsReduced(TaskFuncParams task);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
// Shared with the polygon mosaic, which builds its edge map from the same
// window gradient.

// Index luminance of rows [first, end) of an RGB48 picture into `map` as
// ((wr R + wg G + wb B) >> 14) / 65535, weights (int)(16384 x lum*).
void MP_ReliefLuminanceRows(const unsigned short* picture, float* map, int width, int first, int end,
                            const MP_Params* params);
// Fills the first two rows of localexp with the offset weights of radius r:
// entry 50 + s = sign(s) r / (|s| + 1) and its absolute value, s = -50..50.
void MP_ReliefOffsetWeights(int radius);
// Window gradient (Gx, Gy) at (x, y) about the centre luminance l0, scaled
// by block.gradientScale over the summed weights.
void MP_ReliefGradient(const MP_ReliefParamBlock& block, const MP_Params* params, int x, int y, float l0, float& gx,
                       float& gy);
#endif
