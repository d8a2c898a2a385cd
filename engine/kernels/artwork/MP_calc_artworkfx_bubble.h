// Bubble effects.
//
//   "Bubble-Tea"   MP_calcPixelBubble: p[0] "Raster", p[1] "Struktur", p[2]
//                  "Lichtquelle", p[3] combo, p[4] geometry. A grid of lit
//                  spheres sized by the brightness of their cells.
//   "Seifenblasen" MP_calcPixelSoapBubbles and "Luftblasen"
//                  MP_calcPixelAirBubbles: p[0] "Dichte", p[1] "Größe", p[2]
//                  "Intensität", p[3] "Emitter", p[4] "Position", p[5] combo,
//                  p[6] geometry. Bubble pictures (texture slots 40..45)
//                  scattered from a fixed seed and added onto the picture;
//                  air bubbles drift and rise and add only their light.
//
// All three draw on the calling thread into a work picture in the scratch
// buffer, never into the caller's source, and write the destination only at
// the end. A bubble slot that is empty or sized unlike slot 40 draws no
// bubbles. Results: MP_SUCCESS, MP_OUTOFMEMORY (no scratch buffer or height
// map), MP_CANCELLED, MP_ZEROPOINTER, MP_BADSIZE; every result but
// MP_SUCCESS leaves the destination untouched.
#pragma once

#include "MP_calccl_driverframe.h"

struct MP_BubbleParamBlock
{
    MP_FrameBlock frame;
    const unsigned short* drawn; // the picture with the bubbles
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelBubble(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                       unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelSoapBubbles(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                            unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelAirBubbles(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params);

void MP_TaskLayer_calcPixelSoapBubbles(TaskFuncParams task);
void MP_TaskLayer_calcPixelAirBubbles(TaskFuncParams task);

#ifdef __cplusplus
}
#endif
