// "Fokus" MP_calcPixelFocus: a sharp circle about a centre, the rest smoothed
// while keeping edges. p[0] "Weichzeichnung" smoothing radius (1..500 px),
// p[1] "Radius" of the sharp area, p[2] position "Zentrum", p[3] combo,
// p[4] geometry. Each pixel's smoothed colour is the mean over a
// superquadric window (the record's lx table, filled by the runner for the
// kernel's radius) weighted by distance and by likeness of luminance; the
// mix with the pixel falls off with the distance from the centre.
//
// Results: MP_SUCCESS, MP_OUTOFMEMORY, MP_CANCELLED, MP_ZEROPOINTER,
// MP_BADSIZE. Every result but MP_SUCCESS leaves the destination untouched;
// source and destination may be one buffer.
#pragma once

#include "MP_calc_fxframe.h"

struct MP_FocusParamBlock
{
    MP_FxBlock fx;
    unsigned short* luminance; // w x h, one 16-bit luminance per pixel
    int wr, wg, wb;            // luminance weights x 16384
    int u;                     // window radius
    int step;                  // loop stride t
    int columns;               // window table columns -columns..columns
    float v;                   // Gaussian coefficient of the window table
    float shape;               // g: size of the sharp area
    float cx, cy;              // centre, fractions of the picture
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelFocus(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,
                      unsigned dstBpp, MP_Params* params);

// Luminance picture over rows y_start..y_end - 1.
void MP_TaskPre2_calcPixelFocus(TaskFuncParams task);
// Window weight table, rows -u + y_start .. -u + y_end - 1.
void MP_TaskPre3_calcPixelFocus(TaskFuncParams task);
// Luminance difference table in MP_temp4_table over indices y_start..y_end - 1.
void MP_TaskPre1_calcPixelFocus(TaskFuncParams task);
void MP_Task_calcPixelFocus(TaskFuncParams task);
void MP_Task_calcPixelFocusReduced_split(TaskFuncParams task);

#ifdef __cplusplus
}
#endif
