// Kernels whose strength grows with a pixel's distance from a line drawn
// across the picture (line entries x1, y1, x2, y2 as fractions).
//
//   "Tilt Shift"         MP_calcPixelTiltShift: p[0] "Radius" (1..500 px),
//                        p[1] "Breite", p[2] "Farbe", p[3] line
//                        "Schärfegrenze", p[4] combo, p[5] geometry. The
//                        miniature effect: a window mean over a superquadric
//                        window (the record's lx table) weighed in with the
//                        distance, and a saturation curve over the picture.
//   "Farbverlauf"        MP_calcPixelTiltColor: p[0] "Breite", p[1]
//                        "Intensität", p[2] line "Position", p[3] colour
//                        "Farbton", p[4] combo, p[5] geometry. A tint that
//                        grows with the distance, keeping the luminance as
//                        far as "Intensität" asks.
//   "Helligkeitsverlauf" MP_calcPixelTiltGamma: p[0] "Helligkeit", p[1]
//                        "Weichheit", p[2] line "Position", p[3] combo,
//                        p[4] geometry. A power curve whose share grows with
//                        the distance.
//
// Results: MP_SUCCESS, MP_OUTOFMEMORY (tilt-shift work buffer),
// MP_CANCELLED, MP_ZEROPOINTER, MP_BADSIZE. Every result but MP_SUCCESS
// leaves the destination untouched; source and destination may be one buffer.
#pragma once

#include "MP_calc_fxframe.h"

struct MP_TiltParamBlock
{
    MP_FxBlock fx;
    float x1, y1, dx, dy;   // the line, fractions of the picture
    float inverseLength2;   // 1 / (dx^2 + dy^2), or 1 / 0.001 for a point
    // tilt-shift
    int u;                  // window radius
    int step;               // loop stride t
    float pb, pc;           // blur weight and colour exponents
    // colour gradient
    float kw, intensity;
    float tint[3];
    // brightness gradient
    float softness, exponent;
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelTiltShift(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelTiltColor(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelTiltGamma(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// Tilt-shift tables: the blur weight into MP_temp2_table, the colour curve
// into MP_temp_table.
void MP_TaskPre1_calcPixelTiltShift(TaskFuncParams task);
void MP_Task_calcPixelTiltShift(TaskFuncParams task);
void MP_Task_calcPixelTiltShiftReduced(TaskFuncParams task);
void MP_Task_calcPixelTiltColor(TaskFuncParams task);
void MP_Task_calcPixelTiltColorReduced(TaskFuncParams task);
// Brightness gradient tables: the power curve as floats (full path) into
// MP_temp_table, or as 16-bit values (reduced path) into MP_itemp_table.
void MP_TaskPre1_calcPixelTiltGamma(TaskFuncParams task);
void MP_TaskPre165535_calcPixelTiltGamma(TaskFuncParams task);
void MP_Task_calcPixelTiltGamma(TaskFuncParams task);
void MP_Task_calcPixelTiltGammaReduced(TaskFuncParams task);

#ifdef __cplusplus
}
#endif
