// Photo mosaics: the picture rebuilt from small rectangular tiles, each the
// candidate block that differs least from the picture under it, tinted
// towards the tile's average colour.
//
//   "Foto Mosaik"        MP_calcPixelFotoMosaik: p[0] "Feinheit", p[1]
//                        "Ausschnitte", p[2] "Tonung", p[3] combo, p[4]
//                        geometry. Candidates are cut-outs of the picture in
//                        five gammas, mirrored and flipped.
//   "Foto Themen-Mosaik" MP_calcPixelThemeMosaik: p[0] "Typ" (texture slot
//                        540..542), p[1] "Feinheit", p[2] "Tonung", p[3]
//                        combo, p[4] geometry. Candidates are the 6 x 6
//                        pieces of a theme texture in five gammas.
//
// The effect layer is built in buffers of the driver's own and blended into
// the destination at the end. Results: MP_SUCCESS, MP_OUTOFMEMORY (a buffer,
// or a theme texture missing or smaller than 6 x 6), MP_CANCELLED,
// MP_ZEROPOINTER, MP_BADSIZE; every result but MP_SUCCESS leaves the
// destination untouched.
#pragma once

#include "MP_calccl_driverframe.h"

struct MP_MosaicParamBlock
{
    MP_FrameBlock frame;
    int blocks;                  // candidates in the store
    int tileWidth, tileHeight;   // tw, th
    size_t blockLength;          // 3 x tw x th words
    float tint;                  // T
    unsigned short* layer;       // effect layer
    const unsigned short* store; // candidate blocks
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelFotoMosaik(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelThemeMosaik(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                            unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// The tile pass over the tile row starting at y_start.
void MP_Task_calcPixelFotoMosaik(TaskFuncParams task);
void MP_TaskLayer_calcPixelFotoMosaik(TaskFuncParams task);
void MP_TaskLayer_calcPixelThemeMosaik(TaskFuncParams task);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
// Writes block k and on of the store from the rectangle (x0, y0)-(x1, y1)
// (fractions) of an RGB48 picture scaled to tw x th: the five gammas 0.25
// ... 4, each followed by its mirrored, flipped and turned block when
// `variants` is set. Returns the next free block, or -1 when the scaling
// failed (cancel).
int mosaic_createblock(int first, int tw, int th, int sw, int sh, size_t blockLength, float x0, float y0, float x1,
                       float y1, const unsigned short* src, unsigned short* tile, unsigned short* store,
                       bool variants);
void mosaic_gamma(int width, int height, const unsigned short* src, unsigned short* dst, float exponent);
void mosaic_mirror(int width, int height, const unsigned short* src, unsigned short* dst, float exponent);
void mosaic_flip(int width, int height, const unsigned short* src, unsigned short* dst, float exponent);
void mosaic_mirrorflip(int width, int height, const unsigned short* src, unsigned short* dst, float exponent);
#endif
