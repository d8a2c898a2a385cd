// The exposure-fusion record and the false-colour luminance map of the HDR
// step. The record is a plain block that the caller zeroes and fills, then
// hands over by pointer; it has one exposure slot (a series holds one
// loaded picture).
#pragma once

#include "MP_defs.h"

struct FIBITMAP;

typedef struct MP_HDR_DATA
{
    int width;
    int height;
    // The exposure slot.
    unsigned short* image;          // RGB48
    unsigned short* aweight;        // automatic weight map, one value per pixel
    short* mweight;                 // manual weight map, signed, 0 neutral
    int synthetic;
    float globalweight;
    float avgluminance;
    unsigned short* reference;      // RGB48 picture of the reference (master)
    unsigned short* output;         // RGB48 result
    unsigned short* depthoutput;    // one value per pixel
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    float previewscaling;           // 1 at full size
    float sigmoid;                  // contrast-curve value 0..1
    struct FIBITMAP* bitmap;        // float RGB output of the 32-bit fusions
} MP_HDR_DATA;

#ifdef __cplusplus
extern "C" {
#endif

// Rows firstRow..endRow-1 of the output become a false-colour map of the
// slot picture's luminance: the mean of R, G and B, shifted right by 8,
// indexes a 256-entry palette running magenta, blue, cyan, green, yellow,
// red. MP_ZEROPOINTER (nothing written) without record, picture or output;
// rows are clipped to the picture.
int MP_UI_calcHDRLuminanceMap(const MP_HDR_DATA* data, int firstRow, int endRow);

#ifdef __cplusplus
}
#endif
