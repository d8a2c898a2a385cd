// Picture frame, halftone dots and the 16-colour retro palette.
//
//   "Rahmen"     MP_calcPixelBorder: p[0] "Rundung", p[1] "Breite", p[2]
//                colour "Randfarbe", p[3] combo, p[4] geometry. A frame of
//                c x max(w, h) pixels on every side, inner corners rounded.
//   "Halftone"   MP_calcPixelHalftone: p[0] "Größe", p[1] "Intensität", p[2]
//                "Schärfe", p[3] combo, p[4] geometry. A staggered grid of
//                dots sized by the darkness under them.
//   "C64 Farben" MP_calcPixelC64: p[0] "Raster", p[1] combo, p[2] geometry.
//                Cells twice as wide as high, each the nearest palette
//                colour of its mean.
//
// The frame is pointwise. Halftone and palette draw on the calling thread
// into a work image in the scratch buffer (MP_OUTOFMEMORY without it) and
// copy it into the destination at the end, so every result but MP_SUCCESS
// (MP_OUTOFMEMORY, MP_CANCELLED, MP_ZEROPOINTER, MP_BADSIZE) leaves the
// destination untouched and source and destination may be one buffer.
#pragma once

#include "MP_calccl_driverframe.h"

struct MP_PaletteParamBlock
{
    MP_FrameBlock frame;
    float exponent;              // frame: rounding curve exponent p
    float width;                 // frame: c
    float colour[3];             // frame colour
    const unsigned short* layer; // halftone / palette: the drawn picture
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelBorder(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                       unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelHalftone(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                         unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelC64(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                    unsigned srcBpp, unsigned dstBpp, MP_Params* params);

void MP_TaskPre1_calcPixelBorder(TaskFuncParams task);
void MP_Task_calcPixelBorder(TaskFuncParams task);
void MP_Task_calcPixelBorderReduced(TaskFuncParams task);
void MP_TaskLayer_calcPixelHalftone(TaskFuncParams task);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
// Index of the palette colour nearest to an 8-bit RGB colour; ties keep the
// lower index.
int MP_C64NearestColour(int r, int g, int b);
// The palette's 16 colours, 8 bits per channel.
extern const unsigned char MP_C64Palette[16][3];
#endif
