// The tone-mapping colour map and two stripe bodies shared by the mask and
// neighbourhood kernels.
//
// Colour map: an RGB48 buffer of the picture's size holding, per pixel, each
// channel's share of a norm of the pixel's colour on the scale 0..32767. The
// adaptive-luminance mode (MP_UI_GetAdaptiveLumPerPixelMode) chooses it by
// bits: the norm 0x100/0x200/0x400/0x800 (sum of the channels, of their
// squares, cubes, fourth powers; the highest set bit decides), blur passes
// 0x20/0x40/0x80 (2, 3, 4; none: 1), blur size 0x1000..0x8000 (0.025 ..
// 0.1 of the picture's shorter side; none: no blur) and detail protection
// 0x10000..0x80000 (0.025 .. 0.1; none: 0).
#pragma once

#include "MP_params.h"
#include "kernelthreads.h"

#ifdef __cplusplus
extern "C" {
#endif

// Work buffers of the colour map, grown with the largest picture and kept
// until MP_free_TMcalcColmap: luminance and detail pictures (Grey16) and two
// RGB48 maps, for st_sizex x st_sizey pixels.
extern unsigned short* st_lumpic;
extern unsigned short* st_detpic;
extern unsigned short* st_colmap2;
extern unsigned short* st_colmapb;
extern int st_sizex;
extern int st_sizey;

// Fills `colmap` from the RGB48 `source` as the adaptive-luminance mode says;
// `radius` is the kernel's radius control 0..1; the two byte counts are not
// read. Mode 0 touches and allocates nothing. Returns MP_SUCCESS;
// MP_OUTOFMEMORY; MP_CANCELLED when a cancel request stops it before it
// writes the map; MP_KERNELNOTBUILT when the mode asks for detail protection
// and no detail picture builder is registered; MP_ZEROPOINTER / MP_BADSIZE
// for missing pictures or an empty size. Every result but MP_SUCCESS leaves
// the map untouched: callers must not use it then.
int MP_calcTMcalcColmap(const unsigned short* source, unsigned short* colmap, int width, int height,
                        int srcBytesPerPixel, int dstBytesPerPixel, float radius);

// True when the adaptive-luminance mode chooses a colour norm (0x100 ..
// 0x800): only then does MP_calcTMcalcColmap give each pixel weights of its
// own. Blur and detail bits alone leave the map as it was.
int MP_TMColmapHasNorm(int mode);

// True when the current adaptive-luminance mode is on and chooses a colour
// norm: the one test for every kernel that builds or reads a colour map.
// Without a norm the map would keep whatever its memory held, so luminance
// is weighed by the record's weights, as with the mode off.
int MP_TMColmapInUse(void);

// Box blur of an RGB48 buffer on the task pool: `passes` passes of radius
// radius / passes (limited to width - 1) with windows of 2r pixels (x - r + 1
// .. x + r), edges repeated. Source and destination may be one buffer. Does
// nothing when radius / passes is 0 or less. Returns MP_SUCCESS,
// MP_ZEROPOINTER without a scratch buffer, MP_OUTOFMEMORY or MP_CANCELLED
// (destination untouched in both).
int MP_MT_BlurColmap(int radius, int passes, int width, int height, const unsigned short* src, unsigned short* dst,
                     unsigned short* scratch);

// Makes the work buffers hold at least width x height pixels. Returns
// MP_SUCCESS or MP_OUTOFMEMORY (then all four are freed).
int MP_alloc_TMcalcColmap(int width, int height);
// Frees the work buffers. Called when a project is reset.
void MP_free_TMcalcColmap(void);

// Builds the normalised detail picture of the detail protection: fills
// `detpic` (Grey16, width x height) from `source` using `lumpic` and
// `scratch` (Grey16 room each) as work space, with protection `detail`
// (0.025 .. 0.1) and the prepared `record` (loop step 1, the engine's
// luminance weights, kernel exponent 2, preview scaling 1). The mask kernels
// provide it (luminance map, detail mask of strength 0.5, normalise, blur by
// min(width, height) x detail when that is at least 0.001, normalise again)
// and register it at start-up. Returns an MP_* code.
typedef int (*MP_TMColmapDetailFunc)(const unsigned short* source, unsigned short* lumpic, unsigned short* detpic,
                                     unsigned short* scratch, int width, int height, float detail,
                                     MP_Params* record);
void MP_SetTMColmapDetailFunc(MP_TMColmapDetailFunc func);

// Stripe bodies of the colour map: the norm, the two blur steps and the
// detail blend.
void MP_task_calcTMcalcColmap(TaskFuncParams params);
void MP_hor_BlurColmap(TaskFuncParams params);
void MP_vert_BlurColmap(TaskFuncParams params);
void MP_task_calcTMblendDetailBlurColmap(TaskFuncParams params);

// Variables of MP_TaskPreLumPic_calcPixelMask, reached through `variables`.
typedef struct MP_MaskLumPicVars
{
    const unsigned short* source; // RGB48
    unsigned short* luminance;    // Grey16 output
    const unsigned short* colmap; // RGB48 colour map, or null
    int width;
    int height;
    const MP_Params* record;      // its luminance weights
} MP_MaskLumPicVars;

// Luminance picture of rows y_start..y_end - 1: with a colour map and an
// adaptive mode above 0, (mapR R + mapG G + mapB B) >> 15; otherwise the
// record's weights in 14-bit fixed point, (wR R + wG G + wB B) >> 14.
void MP_TaskPreLumPic_calcPixelMask(TaskFuncParams params);

// Variables of MP_TaskPreDetShow_calcPixelMask, reached through `variables`.
typedef struct MP_MaskDetShowVars
{
    unsigned short* image;           // RGB48, updated in place
    const unsigned short* mask;      // Grey16
    const unsigned short* luminance; // Grey16
    const float* table;              // 65,536 entries, indexed by luminance
    int strength;                    // 0..16384
    int width;
    int height;
    int geometryBlock;
    const MP_Params* record; // the kernel's record, its geometry prepared
} MP_MaskDetShowVars;

// Shows a mask over rows y_start..y_end - 1 of the image: each channel moves
// toward strength x mask x table[luminance], within the geometry weight of the
// record's prepared sets when it has any.
void MP_TaskPreDetShow_calcPixelMask(TaskFuncParams params);

#ifdef __cplusplus
}
#endif
