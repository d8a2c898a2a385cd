// The selective painter's layer calculation: the Composite, Texture and
// Standard layers of an SSePa_Data record applied to its destination picture,
// each weighted per pixel by its mask (14-bit weights: mask value m and
// intensity i give (m x int(i x 16,384)) >> 16). The masks may have another
// resolution than the pictures: a column map and a row map give the mask
// pixel of each picture pixel.
//
// Whoever calls this holds the application's engine lock: the steps share the
// engine's lookup tables and scratch buffer with every other engine operation.
#pragma once

#include "MP_calc_sp_data.h"

#ifdef __cplusplus
extern "C" {
#endif

// Applies every active layer over the brush area (the whole picture when the
// brush position is negative). MP_SUCCESS; MP_OUTOFMEMORY when its maps or
// scratch buffer cannot be allocated (the destination untouched);
// MP_ZEROPOINTER for a null record or picture.
int MP_UI_CalcSPEffects(const SSePa_Data* data);

#ifdef __cplusplus
}

// The rectangle a call recomputes (picture pixels, ends exclusive) and the
// maps from picture columns and rows to mask columns and rows.
struct SSePa_Area
{
    int x0, y0, x1, y1;
    const int* colmap;
    const int* rowmap;
};

// Luminance map ((R + G + B) x 5,461 >> 14 of the destination) into the first
// W x H values of `map`, over the area grown by `margin` and cut to the picture.
void MP_CalcSPLuminanceMap(const SSePa_Data* d, unsigned short* map, int x0, int y0, int x1, int y1, int margin);
// Slope pairs of the luminance map (32,768 = flat) behind it, wrapping round
// the picture's edges.
void MP_CalcGradientFromLuminanceMap(const SSePa_Data* d, unsigned short* map, int x0, int y0, int x1, int y1,
                                     float factor, int margin);

// The fourteen Standard effects by slot (0..13); `scratch` is read by Sharpen,
// Blur, Details, Details negative and Beauty.
void MP_CalcSPEffects_Standard(const SSePa_Data* d, int slot, const SSePa_Area& area, const unsigned short* scratch);

// Texture layer t (0..15): its tables, its UV map (the engine's scratch
// buffer; null when it cannot be had) and the layer itself.
void MP_Pre_CalcSPEffects_Texture(const SSePa_Data* d, int t);
unsigned char* MPPreUV_CalcSPEffects_Texture(const SSePa_Data* d, int t);
void MP_sub_CalcSPEffects_Texture_PersHVtab(float* pH, float* pV, int W, int H, const SSePa_Data* d, int t);
void MP_CalcSPEffects_Texture(const SSePa_Data* d, int t, const SSePa_Area& area, const unsigned short* scratch,
                              const unsigned char* uv);

// Composite layer c (0..3): its brightness table, then the layer.
void MP_Pre_CalcSPEffects_Composite(const SSePa_Data* d, int c);
void MP_CalcSPEffects_Composite(const SSePa_Data* d, int c, const SSePa_Area& area);
#endif
