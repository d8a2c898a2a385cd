// Services on one-channel 16-bit masks (Grey16: one value per pixel, rows
// without gaps, 65535 = the effect applies fully, 0 = not at all): the
// luminance map of an RGB48 picture, the detail mask, normalising, smoothing,
// inverting and narrowing a mask, drawing a mask over a picture, and blending
// an operator's result with the picture from before it through a mask.
//
// Every service runs on the calling thread, cuts the rows into the engine's
// slices (the ideal thread count times the thread multiplier, one wait, no
// progress) and is complete when it returns. Results: MP_SUCCESS;
// MP_ZEROPOINTER for a missing buffer; MP_CANCELLED when a cancel request was
// pending at the call, and then nothing is written. Once a service has begun
// it runs to its end, so a mask is never left half written. Sizes of 0 or
// less leave everything as it is. Masks, maps and pictures are width x height
// pixels; one service of this unit runs at a time.
#pragma once

#include "MP_params.h"
#include "kernelthreads.h"

// The task values of the mask services and the mask kernels, handed to their
// tasks through TaskFuncParams::variables. A call fills what its passes read.
struct MP_MaskParamBlock
{
    int width;
    int height;
    float invertsign;                 // below 0: detail and selection passes store 65535 - value
    float targetr, targetg, targetb;  // colour of the hue mask, 0..1
    float strength;                   // main slider or detail strength
    float detailexponent;             // exponent of the detail response table
    float lumamount;                  // L of the luminance term, -1..1
    float lowerbound, upperbound;     // band of the MinMax mask
    int showamount;                   // 14-bit opacity of MP_Mask_Show
    int minimum, maximum;             // range found by MP_Mask_Normalize
    const unsigned short* source;     // RGB48 read, or the picture from before an operator
    unsigned short* destination;      // RGB48 written, or the mask narrowed by MP_Mask_ToFinal
    const unsigned short* lummap;     // Grey16 luminance map
    unsigned short* mask;             // Grey16 mask a pass works on
    const unsigned short* colmap;     // RGB48 colour map, or null
    int* sliceminima;                 // per-slice results of the minimum and maximum pass
    int* slicemaxima;
    float detailfloor;                // E of the detail response
    int panorama;                     // the picture's left and right edges are neighbours
    const unsigned short* lookup;     // result by stored value of a pass that reads nothing else, or null
};

// Largest number of slices of the minimum and maximum pass.
#define MP_MASK_MAXSLICES 32
// Rows a thread takes at a time in the passes whose rows are shared out as
// they are taken (a multiple of the eight rows the row passes work in).
#define MP_MASK_SHAREDROWS 32
// Entries of the detail response table in MP_itemp_table.
#define MP_MASK_DETAILTABLE_SIZE 524288

#ifdef __cplusplus
extern "C" {
#endif

// Fills the luminance map from the RGB48 source: with a colour map while the
// adaptive per-pixel luminance mode is above 0, (g cg + r cr + b cb) >> 15
// with the map's weights of the pixel; otherwise (g wg + r wr + b wb) >> 14
// with w = trunc(lum x 16384) of params. Values above 65535 (weights that sum
// to more than one) are stored as 65535.
int MP_Mask_LuminanceMap(const unsigned short* source, const unsigned short* colmap, unsigned short* lummap,
                         int width, int height, MP_Params* params);

// Fills the detail mask from the luminance map (two different buffers): the
// weighted 3 x 3 variance of each pixel through the response table, plus the
// luminance term of lumamount, inverted when invertsign is below 0. With
// rebuild not 0 it first rebuilds the response table in MP_itemp_table for
// 0.99 x strength and uses that strength; with rebuild 0 it relies on the
// table of an earlier call with the same strength. `slices` cuts the rows (0
// or less: nothing is written). A missing buffer: nothing done.
int MP_Mask_CalcDetailMask(int rebuild, int slices, int width, int height, const unsigned short* lummap,
                           unsigned short* detailmask, float strength, float lumamount, float invertsign,
                           MP_Params* params);

// Stretches the mask's range to 0..65532 in place; a constant mask stays.
int MP_Mask_Normalize(unsigned short* mask, int width, int height, MP_Params* params);
// The stretch of MP_Mask_Normalize for the range minimum < maximum, by
// stored value: table of 65,536 entries.
void MP_Mask_NormalizeTable(int minimum, int maximum, unsigned short* table);

// Box-blurs the mask in place with the radius in pixels: nothing below 1
// (or NaN), one pass of radius 1 at 1, above it two passes sharing the
// truncated radius; in panorama mode the rows wrap around. Returns the box
// blur's result (MP_OUTOFMEMORY when its work buffer cannot be had, and
// then the mask is unblurred).
int MP_Mask_Blur(unsigned short* mask, int width, int height, float radius);
// The same with the caller's work buffer of width x height x 2 bytes
// (null: MP_OUTOFMEMORY outside panorama mode, mask unblurred).
int MP_Mask_BlurNoAlloc(unsigned short* mask, int width, int height, unsigned short* work, float radius);
// MP_Mask_Blur with the caller's work buffer of width x height x 2 bytes, or
// one of its own for null.
int MP_Mask_BlurWith(unsigned short* mask, int width, int height, unsigned short* work, float radius);

// The detail picture of the tone-mapping colour map's detail protection
// (MP_TMColmapDetailFunc): luminance map, detail mask of strength 0.5,
// normalised, blurred by min(width, height) x detail where that reaches
// 0.001, normalised again. MP_UI_Init registers it.
int MP_Mask_ColmapDetail(const unsigned short* source, unsigned short* lumpic, unsigned short* detpic,
                         unsigned short* scratch, int width, int height, float detail, MP_Params* record);

// Inverts the mask in place (65535 - v) when invert is not 0.
int MP_Mask_Invert(unsigned short* mask, int width, int height, int invert, MP_Params* params);

// Narrows the final mask by the mask: final = min(final, mask), in place.
int MP_Mask_ToFinal(unsigned short* finalmask, const unsigned short* mask, int width, int height, MP_Params* params);

// Draws the mask as grey over the RGB48 image in place with the 14-bit
// opacity amount (0..16384; 2 or less changes nothing).
int MP_Mask_Show(unsigned short* image, const unsigned short* mask, int width, int height, int amount,
                 MP_Params* params);

// Blends the RGB48 result towards the picture from before the operator, in
// place in the result: where the mask is 65535 the result stays (up to one
// unit), where it is 0 the picture from before comes back.
int MP_MT_BlendMaskToImage(int width, int height, const unsigned short* before, unsigned short* result,
                           const unsigned short* mask);

// Tasks of the services; each works on rows y_start..y_end - 1 (the table
// task on table indices) with the MP_MaskParamBlock in `variables`.
void MP_Mask_TaskPreLumPic_calcPixelMask(TaskFuncParams task);
void MP_MaskTable_TaskPre_Details_opt(TaskFuncParams task);
void MP_Mask_TaskPre_Details_opt(TaskFuncParams task);
void MP_Mask_TaskPreMinMax_calcPixelMask(TaskFuncParams task);
void MP_Mask_TaskPreNorm_calcPixelMask(TaskFuncParams task);
void MP_Mask_TaskPreInvert_calcPixelMask(TaskFuncParams task);
void MP_Mask_TaskPreToFinal_calcPixelMask(TaskFuncParams task);
void MP_Mask_TaskPreShow_calcPixelMask(TaskFuncParams task);
void MP_Mask_TaskBlendMask(TaskFuncParams task);

// The luminance term added to a mask value for the luminance c: a positive
// amount L raises the bright half by 2 (c - 32768) x L, a negative one lowers
// the dark half by 2 (32767 - c) x |L|, truncated towards zero; 0 for L = 0.
int MP_Mask_LuminanceTerm(int c, float lumamount);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
#include <cstddef>
// The least and greatest of count values (65535 and 0 for none).
void MP_Mask_RangeOf(const unsigned short* values, size_t count, int& low, int& high);
// The same over a width x height mask in the engine's slices (one wait).
void MP_Mask_Range(const unsigned short* mask, int width, int height, MP_Params* params, int& minimum, int& maximum);
// MP_Mask_CalcDetailMask with the luminance map's rows made from the RGB48
// source (and colour map, as MP_Mask_LuminanceMap makes them) as the pass
// needs them, instead of from a map; also gives the least and greatest value
// it wrote (65535 and 0 when it wrote nothing).
int MP_Mask_CalcDetailMaskFromSource(int rebuild, int slices, int width, int height, const unsigned short* source,
                                     const unsigned short* colmap, unsigned short* detailmask, float strength,
                                     float lumamount, float invertsign, MP_Params* params, int& minimum, int& maximum);
// MP_Mask_Normalize's stretch for the mask's range found before.
void MP_Mask_NormalizeRange(unsigned short* mask, int width, int height, int minimum, int maximum, MP_Params* params);
#endif
