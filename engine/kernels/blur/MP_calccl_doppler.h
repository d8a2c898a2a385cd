// "Doppler" MP_calcPixelDoppler: each pixel replaced by a mean of its
// neighbours in which a neighbour counts the more, the more its luminance
// differs from the pixel's own (equal ones not at all), mixed in through a
// luminance curve: contrast at edges, fine structure doubled. p[0]
// "Qualität" (window radius 1..10), p[1] "Schärfe" (spatial fall-off and
// mix), p[2] "Maskierung" curve, p[3] combo, p[4] geometry. Panorama
// pictures wrap left to right.
//
// Results: MP_SUCCESS, MP_OUTOFMEMORY, MP_CANCELLED, MP_ZEROPOINTER,
// MP_BADSIZE. Every result but MP_SUCCESS leaves the destination untouched;
// source and destination may be one buffer.
#pragma once

#include "MP_calc_fxframe.h"

// Largest window radius: the weight table has room for 41 x 41.
#define MP_DOPPLER_MAXRADIUS 20

struct MP_DopplerParamBlock
{
    MP_FxBlock fx;
    unsigned short* luminance; // w x h
    int wr, wg, wb;            // luminance weights x 16384
    int radius;                // R
    float sigma;               // spatial fall-off
    float mix;                 // m
    int panorama;
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelDoppler(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                        unsigned srcBpp, unsigned dstBpp, MP_Params* params);

void MP_TaskPre2_calcPixelDoppler(TaskFuncParams task);
// The "Maskierung" curve into MP_temp2_table.
void MP_TaskPre1_calcPixelDoppler(TaskFuncParams task);
void MP_Task_calcPixelDoppler(TaskFuncParams task);
void MP_Task_calcPixelDopplerReduced(TaskFuncParams task);

#ifdef __cplusplus
}
#endif
