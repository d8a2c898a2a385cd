// The colour replacement module's engine side: a layer selects colours by a
// hue range (which may wrap past red), a saturation range, a value below which
// the selection fades out and a soft edge, and moves the selected colours
// towards a destination colour.
//
// The selection runs through tables rather than per-pixel HSV tests: the
// RGB-to-HSV table (MP_calc_sp.h, built once at start-up), a value fall-off
// table in MP_temp_table and a 128 x 128 x 128 weight table per layer. All of
// them are engine globals shared with the calculation kernels, so whoever
// calls these functions holds the application's engine lock for the call.
#pragma once

#include "MP_calc_sp.h"

#include <cstdint>

namespace ColorModule {

// The flat record MP_UI_CalcCMEffects reads: up to six layers and two RGB48
// pictures. It owns no memory. The colour module's SData derives from it and
// adds its filling and comparing operations.
struct SDataRecord
{
    enum EUsage
    {
        eNONE = 0,
        eEXTERNAL = 1,
        eRESULT = 2,
        eMASK = 3,
    };
    static const int iLAYER_SLOTS = 6;

    int iWidth;
    int iHeight;
    unsigned short* pSrcBuffer;
    // May be the source buffer itself.
    unsigned short* pDstBuffer;
    int iActive[iLAYER_SLOTS];
    float fSrcHueMin[iLAYER_SLOTS];
    // Below the minimum the range runs across hue 0.
    float fSrcHueMax[iLAYER_SLOTS];
    float fSrcSatMin[iLAYER_SLOTS];
    float fSrcSatMax[iLAYER_SLOTS];
    // Colours darker than this fall out of the selection.
    float fSrcVal[iLAYER_SLOTS];
    float fSrcSoftness[iLAYER_SLOTS];
    int iInverted[iLAYER_SLOTS];
    float fDstHue[iLAYER_SLOTS];
    float fDstSat[iLAYER_SLOTS];
    float fDstVal[iLAYER_SLOTS];
    float fDstSatContrast[iLAYER_SLOTS];
    float fDstValContrast[iLAYER_SLOTS];
    // What the record was prepared for; the engine does not read it.
    EUsage eUsage;
};

} // namespace ColorModule

extern "C" {

// Selection weights (0..65535) of the layer prepared last, indexed like the
// RGB-to-HSV table: (r * 128 + g) * 128 + b for 7-bit levels.
extern unsigned short MP_CM_RGBtable[MP_CM_RGB2HSV_LEVELS * MP_CM_RGB2HSV_LEVELS * MP_CM_RGB2HSV_LEVELS];

// Value fall-off of a layer into MP_temp_table (65,536 entries by a 16-bit
// value): 1 at or above vl, 1 - ((vl - x) / max(0.001, vl))^4 below.
void MP_CM_CreateVTable(float vl);

// Fills MP_CM_RGBtable for one layer from the RGB-to-HSV table and the
// fall-off table, which must have been built for the same value before.
void MP_CM_CreateRGBTable(int inverted, float hueMin, float hueMax, float satMin, float satMax, float value,
                          float softness);

// Selection weight 0..1 of one colour (channels 0..1), computed directly
// without the tables; with print set it writes its inputs to standard output.
float MP_CM_GetColorIntensityFromRGB(float r, float g, float b, float hueMin, float hueMax, float satMin,
                                     float satMax, float value, float softness, int inverted, int print);

// Grey16 mask of the layer's selection weight per pixel of an RGB48 picture.
// MP_SUCCESS; MP_ZEROPOINTER for a null picture; MP_BADSIZE (nothing
// written) for a size below 1.
int MP_CM_CreateGrey16MaskBySelection(int inverted, const unsigned short* src, unsigned short* dst, int width,
                                      int height, float hueMin, float hueMax, float satMin, float satMax, float value,
                                      float softness);

// Grey16 mask: 0 where a pixel's saturation and value lie in the ranges (a
// hue can be picked there), 65535 elsewhere. Returns as the selection mask.
int MP_CM_CreateGrey16MaskByPickablilty(const unsigned short* src, unsigned short* dst, int width, int height,
                                        float satMin, float satMax, float valMin, float valMax);

} // extern "C"

// Applies the record's active layers in slot order: the first reads the
// source and writes the destination, every later one works on the
// destination in place; with no active layer the source is copied over.
// MP_SUCCESS; MP_ZEROPOINTER for a null record or picture; MP_BADSIZE
// (nothing written) for a size below 1.
int MP_UI_CalcCMEffects(const ColorModule::SDataRecord* data);
