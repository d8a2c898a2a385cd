// The exposure-fusion record and the false-colour luminance map of the HDR
// step. The record is a plain block that the caller zeroes and fills, then
// hands over by pointer; it has one exposure slot (a series holds one
// loaded picture).
#pragma once

#include "MP_defs.h"
#include "kernelthreads.h"

struct FIBITMAP;
struct MP_Params;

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
    // The whole series for the detail weight operations, which compare the
    // exposures at every pixel: n (picture, weight map) pairs, n passed
    // beside the record.
    struct MP_HDR_EXPOSURE* exposures;
    // The float fusions fuse the first `exposurecount` entries of that list
    // (each with its manual weight map) when it is above 0, else the slot
    // above.
    int exposurecount;
} MP_HDR_DATA;

// One exposure of the series list: its RGB48 picture and its 16-bit weight
// map, both of the record's size; the fusions also read its signed manual
// weight map (the detail weights do not).
typedef struct MP_HDR_EXPOSURE
{
    unsigned short* image;
    unsigned short* weight;
    short* mweight;
} MP_HDR_EXPOSURE;

#ifdef __cplusplus
extern "C" {
#endif

// ---- Detail weights of a whole series ----
// At every pixel the exposures' local means over a (2 radius + 1) square
// (brightness, saturation or channel means, through the detail compression
// curve of `compression`) are compared and the member's rule marks the
// chosen exposures with 65,535 in their weight maps (0 elsewhere); the
// median members and the rest then run `radius` majority passes over each
// map. Form A: record, radius, n, progress category, spread (sigma only),
// compression, progress start and span. Form B: record, tolerance p, radius,
// n, category, compression, progress start and span.
// Results: MP_SUCCESS; MP_ZEROPOINTER without record, list, picture or map;
// MP_OUTOFMEMORY when the working memory cannot be had and MP_CANCELLED on a
// pending cancel (the maps then untouched).
int MP_calcPixelHDRDetailCreateSaturationMaximum(MP_HDR_DATA* data, int radius, int n, int category, float spread,
                                                 float compression, float progressStart, float progressSpan);
int MP_calcPixelHDRDetailCreateBright(MP_HDR_DATA* data, int radius, int n, int category, float spread,
                                      float compression, float progressStart, float progressSpan);
int MP_calcPixelHDRDetailCreateDark(MP_HDR_DATA* data, int radius, int n, int category, float spread,
                                    float compression, float progressStart, float progressSpan);
int MP_calcPixelHDRDetailSimpleMedian(MP_HDR_DATA* data, int radius, int n, int category, float spread,
                                      float compression, float progressStart, float progressSpan);
int MP_calcPixelHDRDetailSigma(MP_HDR_DATA* data, int radius, int n, int category, float spread, float compression,
                               float progressStart, float progressSpan);
int MP_calcPixelHDRDetailLumBubble(MP_HDR_DATA* data, int p, int radius, int n, int category, float compression,
                                   float progressStart, float progressSpan);
// Consensus members: the largest run of exposures whose means agree within
// p x 208 (widened up to p times while only single exposures agree).
int MP_calcPixelHDRDetailMedian(MP_HDR_DATA* data, int p, int radius, int n, int category, float compression,
                                float progressStart, float progressSpan);
int MP_calcPixelHDRDetailRGBMedian(MP_HDR_DATA* data, int p, int radius, int n, int category, float compression,
                                   float progressStart, float progressSpan);
int MP_calcPixelHDRDetailMultiMedian(MP_HDR_DATA* data, int p, int radius, int n, int category, float compression,
                                     float progressStart, float progressSpan);
// Weights grow with the square of the distance outside the band; no
// majority pass.
int MP_calcPixelHDRDetailRevealLum(MP_HDR_DATA* data, int p, int radius, int n, int category, float compression,
                                   float progressStart, float progressSpan);
// The parameter block of the RGB reveal stripe task: the record, whose
// list holds the n exposures, the window radius and the tolerance p.
typedef struct MP_HDR_DETAIL_TASKBLOCK
{
    MP_HDR_DATA* data;
    int radius;
    int n;
    int p;
} MP_HDR_DETAIL_TASKBLOCK;
// RGB reveal, rows task.y_start..y_end-1, task.variables the block above: at
// every pixel the exposures' plain window means of brightness and R, G, B
// (rows clamped to the picture, columns cut at its edges) form the consensus
// band; an exposure outside it gets a weight growing with the square of its
// brightness distance, one inside keeps its map value. No driver queues it;
// a stripe whose working memory cannot be had writes nothing.
void MP_Task_calcPixelHDRDetailRevealRGB(TaskFuncParams task);
// The compression curve into MP_itemp_table[0..65535]: strength 0 keeps the
// level (some entries one lower), a positive strength pulls the levels
// towards the middle.
void MP_calcDetailCompressionTable(float strength);

// Rows firstRow..endRow-1 of the output become a false-colour map of the
// slot picture's luminance: the mean of R, G and B, shifted right by 8,
// indexes a 256-entry palette running magenta, blue, cyan, green, yellow,
// red. MP_ZEROPOINTER (nothing written) without record, picture or output;
// rows are clipped to the picture.
int MP_UI_calcHDRLuminanceMap(const MP_HDR_DATA* data, int firstRow, int endRow);
// Rows of the output become a false-colour map of how much R + G + B varies
// over the exposures (none with the record's single slot: entry 0).
int MP_UI_calcMotionMap(const MP_HDR_DATA* data, int firstRow, int endRow);
// Depth samples of the rows become 0, or 65535 with invert; needs the
// output, the depth output and a complete slot (else MP_ZEROPOINTER).
int MP_UI_calcDepthMapFusion(MP_HDR_DATA* data, int firstRow, int endRow, int invert);

// A slot is complete when its image and both weight maps are set; only
// complete slots are fused. A slot's weight at a pixel is the automatic
// weight plus twice the manual-weight curve (MP_mwtemp_table) at the painted
// value; each pixel is the weighted mean of the slots' samples.

// Fuses rows firstRow..endRow-1 into the record's float RGB bitmap (bottom-up
// rows, of the record's size), stretches them from their darkest to their
// brightest pixel mean (scale 1 when all means are equal) and raises them to
// the HDR gamma, so that gamma-encoded samples become linear floats.
// Progress goes to `category` (none below 0). MP_ZEROPOINTER without record
// or bitmap, MP_BADSIZE for a bitmap of another size or type,
// MP_OUTOFMEMORY when the row buffer cannot be had (the bitmap must then not
// be saved).
int MP_UI_calcHDRfusionIntegralf32toFiBitmap(MP_HDR_DATA* data, int firstRow, int endRow, int category);
// The same in double precision, stretched over the channel values; prints
// the range and the contrast of the result.
int MP_UI_calcHDRfusionf64toFiBitmap(MP_HDR_DATA* data, int firstRow, int endRow, int category);
// The fusion contrast curve of value s: slope, offset and the raw curve at
// x = 0 and x = 1.
void MP_calcHDRSigmoidCoefficients(float* slope, float* offset, float* low, float* high, float s);
// Weight of a colour (0..1 each) by fusion metric 0..6, lifted by the light
// protection share.
float MP_calcHDRfusionMetricValue(int metric, float r, float g, float b);

// 16-bit fusions into the record's RGB48 output: 64-bit and 32-bit integer
// accumulation, and integer weights with float accumulation. MP_UI_calcHDRfusion
// runs the 64-bit one. MP_ZEROPOINTER without output.
int MP_UI_calcHDRfusion(MP_HDR_DATA* data, int firstRow, int endRow);
int MP_UI_64_calcHDRfusion(MP_HDR_DATA* data, int firstRow, int endRow);
int MP_UI_32_calcHDRfusion(MP_HDR_DATA* data, int firstRow, int endRow);
int MP_UI_calcHDRfusionIntegral(MP_HDR_DATA* data, int firstRow, int endRow);
int MP_UI_normalizeWeightmaps(MP_HDR_DATA* data, int firstRow, int endRow, int unused);

// Fusion sums of `count` RGB48 pictures of one size into `out`, in row
// stripes on the task pool: the plain mean, and the mean weighted per
// channel by local sharpness. MP_ZEROPOINTER for a missing picture,
// MP_BADSIZE for an empty size or count, MP_CANCELLED when the cancel
// request was set on entry (out untouched); a started run completes.
int MP_MT_calcFusionSums_Average(unsigned short** images, unsigned short* out, int width, int height, int count);
int MP_MT_calcFusionSums_Sharpest(unsigned short** images, unsigned short* out, int width, int height, int count);
// The stripe bodies; sharpness, maxsharpness, normmaxsharpness and
// normminmaxsharpness weigh by the squared differences of R + G + B to the
// eight neighbours.
void MP_task_calcFusionSums_average(TaskFuncParams p);
void MP_task_calcFusionSums_sharpness(TaskFuncParams p);
void MP_task_calcFusionSums_rgbsharpness(TaskFuncParams p);
void MP_task_calcFusionSums_maxsharpness(TaskFuncParams p);
void MP_task_calcFusionSums_normmaxsharpness(TaskFuncParams p);
void MP_task_calcFusionSums_normminmaxsharpness(TaskFuncParams p);


// ---- Weight-map brushes (signed 16-bit maps, values kept in +-32767) ----

// Adds one dab of the engine's brush type (0 round, 1..9 the other shapes)
// at (x, y) of `size` pixels; value -1..1 (clamped). The round dab gives
// value x 32767 x (r^2 - dx^2 - dy^2) / size^2. Nothing for a null buffer or
// a dab wholly outside.
void MP_UI_BrushPaint(int width, int height, short* buffer, float x, float y, float size, float value);
// The round dab, whatever the engine's brush type.
void MP_UI_BrushPaintRound(int width, int height, short* buffer, float x, float y, float size, float value);
// Blends a box blur (radius 35) of the map into the pixels under the brush.
void MP_UI_BrushSmooth(int width, int height, short* buffer, float x, float y, float size);

// ---- De-ghosting ----

// Threshold maps: 0 dark, 1 bright, 2 middle band or uncertain. The global
// map takes the 45 % and 55 % luminance levels of the whole picture, the
// local one those of a diamond around each pixel (reporting 0.45 and 0.55).
void MP_convertToDeGhostMTB(const unsigned short* picture, unsigned char* map, int width, int height, float* lower,
                            float* upper);
void MP_convertToDeGhostMTBlocal(const unsigned short* picture, unsigned char* map, int width, int height,
                                 float* lower, float* upper);
// Compares the exposure's preview with the reference map in blocks of 16
// down to 4 pixels and paints negative manual weight where they disagree,
// into the preview and the full-size manual map. 1 when something was
// painted, 0 when nothing was (or the exposure is too dark or bright to
// compare), MP_OUTOFMEMORY, MP_ZEROPOINTER without picture or reference map.
int MP_CalcDeGhost(int width, int height, int fullWidth, int fullHeight, const unsigned short* picture,
                   const unsigned char* referenceMap, float strength, short* manualPreview, short* manualFull);

// Arguments of the two stripe bodies below (no dispatcher uses them).
typedef struct MP_DeGhostSumVars
{
    int width;
    int count;
    const short* const* maps; // manual weight maps
    short* out;
} MP_DeGhostSumVars;
typedef struct MP_DeGhostBalanceVars
{
    int width;
    unsigned short* picture;
    const unsigned short* reference;
    const short* weights;
} MP_DeGhostBalanceVars;
void MP_task_CalcDeGhostSumManualWeights(TaskFuncParams p);
void MP_task_CalcDeGhostLuminanceBalance(TaskFuncParams p);
int MP_CalcDeGhostLuminanceBalance(void);

// ---- Re-exposure toward a target luminance ----

// Gain curve of parameter p = params->p[1][0] (0.5 neutral, 0 gives 1/11,
// 1 gives 11); source and destination may be the same.
int MP_calcOptimizeReExposePicture_ByExposureValue(int width, int height, const unsigned short* source,
                                                   unsigned short* destination, int, int, struct MP_Params* params);
// Mean luminance 0..1 the picture would have after that curve.
float MP_getAvgLum_OptimizeReExposePicture_ByExposureValue(int width, int height, const unsigned short* picture,
                                                           struct MP_Params* params);
// Power curve (1.5 - p)^1.3 / (1.5 - a)^1.3 with a = params->p[0][0].
int MP_calcOptimizeReExposePicture_ByGammaCorrection(int width, int height, const unsigned short* source,
                                                     unsigned short* destination, int, int, struct MP_Params* params);
// Search the curve parameter on a quarter-size copy of the preview that
// brings its luminance nearest to target, then apply it in place to the full
// picture and the preview. Nothing changes when current and target are
// within 0.001 or the best parameter is neutral. MP_OUTOFMEMORY when the
// copies cannot be made (nothing changed).
int MP_UI_OptimizeSingleExpose_ByExposureValue(int fullWidth, int fullHeight, int previewWidth, int previewHeight,
                                               unsigned short* full, unsigned short* unused, float current,
                                               float target, unsigned short* preview);
int MP_UI_OptimizeSingleExpose_ByGammaCorrection(int fullWidth, int fullHeight, int previewWidth, int previewHeight,
                                                 unsigned short* full, unsigned short* unused, float current,
                                                 float target, unsigned short* preview);

#ifdef __cplusplus
}
#endif
