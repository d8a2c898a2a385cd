// Motif and flag overlays from the texture table (8-bit RGB pictures).
//
//   "Motive (Halloween)" MP_calcPixelHWMotiv (slots 480..497) and
//   "Motive (Fußball)"   MP_calcPixelMotiv (slots 420..429): the motif
//                        fitted to cover the picture and multiplied in.
//   "Flaggen"            MP_calcPixelFlags (slots 360..391): the flag
//                        stretched over the picture and mixed in.
//   p[0] "Typ", p[1] "Intensität", p[2] combo, p[3] geometry.
//
// The result goes to the scratch buffer and is copied into the destination
// at the end. Results: MP_SUCCESS, MP_OUTOFMEMORY (no scratch buffer, or
// the slot empty or of size 0), MP_CANCELLED, MP_ZEROPOINTER, MP_BADSIZE;
// every result but MP_SUCCESS leaves the destination untouched.
#pragma once

#include "MP_calccl_driverframe.h"

struct MP_OverlayParamBlock
{
    MP_FrameBlock frame;          // destination = the scratch buffer
    float strength;               // I
    int tw, th;                   // texture size
    float sx, sy;                 // motif cover fit
    bool stretch;                 // flag: stretched, plain mix
    const unsigned char* texture; // RGB, 8 bits
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelHWMotiv(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                        unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelMotiv(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                      unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelFlags(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                      unsigned srcBpp, unsigned dstBpp, MP_Params* params);

void MP_Task_calcPixelHWMotiv(TaskFuncParams task);
void MP_Task_calcPixelHWMotivReduced(TaskFuncParams task);
void MP_Task_calcPixelMotiv(TaskFuncParams task);
void MP_Task_calcPixelMotivReduced(TaskFuncParams task);
void MP_Task_calcPixelFlags(TaskFuncParams task);
void MP_Task_calcPixelFlagsReduced(TaskFuncParams task);

#ifdef __cplusplus
}
#endif
