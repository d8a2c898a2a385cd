// The neighbourhood kernels of the operator chain: each output pixel comes
// from a window of the picture around it (MP_calc_nbframe.h). All take RGB48
// pictures (the bytes-per-pixel arguments are not read), may run in place and
// return MP_SUCCESS; MP_OUTOFMEMORY when a buffer cannot be had;
// MP_CANCELLED when a cancel request stopped the run; MP_ZEROPOINTER /
// MP_BADSIZE for bad arguments. Every result but MP_SUCCESS leaves the
// destination untouched.
//
// Controls by parameter block (curve: six points, x at even, y at odd
// entries; combo: blend mode at entry 0, opacity in percent at entry 1):
//   Enhance:          0 radius, 1 macro detail, 2 micro detail, 3 curve,
//                     4 combo, 5 geometry
//   ColorEnhance:     0 radius, 1 macro detail, 2 micro detail, 3 hue colour
//                     (entries 2..4), 4 combo, 5 geometry
//   ArtworkEnhance:   0 radius, 1 detail, 2 combo, 3 geometry
//   Erode, Dilate:    0 passes, 1 sharpness, 2 curve, 3 combo, 4 geometry
//   DeNoiseMinMax:    0 strength, 1 curve, 2 combo, 3 geometry
//   LocalContrast:    0 radius, 1 strength, 2 curve, 3 combo, 4 geometry
//   ColorClouds:      0 radius, 1 strength, 2 curve, 3 combo, 4 geometry
//   Sharpen:          0 strength, 1 curve, 2 combo, 3 geometry
//   SubSharpen:       0 strength, 1 window weight, 2 geometry
//   DeNoiseAverage:   0 sharpness, 1 curve, 2 combo, 3 geometry
//   SubDeNoiseAverage: 0 amount, 1 mix, 2 geometry
//   DeNoiseMedian:    0 sharpness (share of the median), 1 curve, 2 combo,
//                     3 geometry
//   DeNoiseGapfill:   0 threshold, 1 passes, 2 softening, 3 curve, 4 combo,
//                     5 geometry
//   DeNoiseVariance, DeNoiseFlatten, DeNoiseBanding, DeNoiseColor,
//   DeNoiseRecover:   0 radius, 1 sharpness or intensity, 2 curve, 3 combo,
//                     4 geometry
//   DeNoiseIterative: 0 radius, 1 iterations, 2 sharpness, 3 curve, 4 combo,
//                     5 geometry
// The radius controls give C x p[0][0] x previewscalingfactor x
// unit_kernel_multiplier pixels, at most 500, with C = 500 (enhancers, local
// contrast, colour clouds, banding), 50 (variance, iterative, flatten,
// recovery) or 50 / 3 (colour noise); the record's window outline (lx,
// lx_max) must be filled for that radius (MP_setKernelSuperquadricTable; the
// kernel runner does it). The detail recovery reads the picture before
// processing from its source and the processed picture from its destination,
// which receives the result.
#pragma once

#include "MP_params.h"
#include "kernelthreads.h"

#ifdef __cplusplus
// Erosion, dilation and the 3 x 3 averages run their row loops in an AVX2
// form on processors that have it; a test turns that off to hold the plain
// form to the same bits.
void MP_NBAllowVectorLoops(bool allowed);
bool MP_NBVectorLoopsInUse();

extern "C" {
#endif

int MP_calcPixelEnhance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                        unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelColorEnhance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelArtworkEnhance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelColorClouds(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                            unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// Table passes (entries y_start..y_end - 1) and pixel passes (rows) of the
// enhance kernels.
void MP_TaskPre1_calcPixelEnhance(TaskFuncParams task);
void MP_TaskPre1_calcPixelColorEnhance(TaskFuncParams task);
void MP_TaskPre1_calcPixelArtworkEnhance(TaskFuncParams task);
void MP_Task_calcPixelEnhance(TaskFuncParams task);
void MP_Task_calcPixelColorEnhance(TaskFuncParams task);
void MP_Task_calcPixelArtworkEnhance(TaskFuncParams task);
void MP_Task_calcPixelEnhanceReduced_split(TaskFuncParams task);
void MP_Task_calcPixelColorEnhanceReduced_split(TaskFuncParams task);
void MP_Task_calcPixelArtworkEnhanceReduced_split(TaskFuncParams task);

int MP_calcPixelErode(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                      unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelDilate(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                       unsigned srcBpp, unsigned dstBpp, MP_Params* params);
// Also a step of the local-contrast kernels, which call it with a record of
// their own (strength, a flat curve, no blend mode, no geometry sets).
int MP_calcPixelDeNoiseMinMax(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// Tasks of erosion, dilation and the min/max denoise: table passes (entries
// y_start..y_end - 1), one erosion or dilation pass from the working copy
// into the pass result, the layer pass into the destination, and the min/max
// pixel passes (rows).
void MP_TaskPre1_calcPixelErode(TaskFuncParams task);
void MP_TaskPre1_calcPixelDilate(TaskFuncParams task);
void MP_Task_calcPixelErodeReduced(TaskFuncParams task);
void MP_Task_calcPixelDilateReduced(TaskFuncParams task);
void MP_TaskLayer_calcPixelErode(TaskFuncParams task);
void MP_TaskLayer_calcPixelDilate(TaskFuncParams task);
void MP_TaskPre1_calcPixelDeNoiseMinMax(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseMinMax(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseMinMaxReduced(TaskFuncParams task);

int MP_calcPixelLocalContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
// The local contrast inside an iteration of another kernel: the caller's
// detail mask (width x height x 2 bytes), colour map (x 6, may be null) and
// denoise buffer (x 6), no progress. MP_OUTOFMEMORY when the mask or the
// denoise buffer is null. After the call the denoise buffer holds the
// min/max-denoised picture and the mask buffer the final detail mask.
int MP_ITER_calcPixelLocalContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                   unsigned srcBpp, unsigned dstBpp, MP_Params* params, unsigned short* detailmask,
                                   unsigned short* colmap, unsigned short* denoised);
void MP_TaskPre1_calcPixelLocalContrast(TaskFuncParams task);
void MP_Task_calcPixelLocalContrast(TaskFuncParams task);
void MP_Task_calcPixelLocalContrastReduced_split(TaskFuncParams task);

int MP_calcPixelSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                        unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelSubSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params);
void MP_TaskPre1_calcPixelSharpen(TaskFuncParams task);
void MP_Task_calcPixelSharpen(TaskFuncParams task);
void MP_Task_calcPixelSharpenReduced(TaskFuncParams task);
void MP_Task_calcPixelSubSharpen(TaskFuncParams task);
void MP_Task_calcPixelSubSharpenReduced(TaskFuncParams task);

int MP_calcPixelDeNoiseAverage(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelSubDeNoiseAverage(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                  unsigned srcBpp, unsigned dstBpp, MP_Params* params);
void MP_TaskPre1_calcPixelDeNoiseAverage(TaskFuncParams task);
void MP_TaskPre2_calcPixelDeNoiseAverage(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseAverage(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseAverageReduced(TaskFuncParams task);
void MP_Task_calcPixelSubDeNoiseAverage(TaskFuncParams task);
void MP_Task_calcPixelSubDeNoiseAverageReduced(TaskFuncParams task);

int MP_calcPixelDeNoiseMedian(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelDeNoiseGapfill(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
void MP_TaskPre2_calcPixelDeNoiseMedian(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseMedian(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseMedianReduced(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseMedianPanorama(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseMedianReducedPanorama(TaskFuncParams task);
void MP_TaskPre2_calcPixelDeNoiseGapfill(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseGapfill(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseGapfillReduced(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseGapfillPanorama(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseGapfillReducedPanorama(TaskFuncParams task);
void MP_TaskLayer_calcPixelDeNoiseGapfill(TaskFuncParams task);

int MP_calcPixelDeNoiseVariance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelDeNoiseFlatten(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelDeNoiseBanding(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelDeNoiseColor(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelDeNoiseRecover(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
void MP_TaskPre1_calcPixelDeNoiseVariance(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseVariance(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseVarianceReduced_split(TaskFuncParams task);
void MP_TaskPre1_calcPixelDeNoiseFlatten(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseFlatten(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseFlattenReduced_split(TaskFuncParams task);
void MP_TaskPre1_calcPixelDeNoiseBanding(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseBanding(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseBandingReduced_split(TaskFuncParams task);
void MP_TaskPre1_calcPixelDeNoiseColor(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseColor(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseColorReduced(TaskFuncParams task);
void MP_TaskPre1_calcPixelDeNoiseRecover(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseRecover(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseRecoverReduced(TaskFuncParams task);

// The variance denoise, then runs of the min/max step with a strength
// falling from run to run, blended over the source at the end.
int MP_calcPixelDeNoiseIterative(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params);
void MP_TaskPre1_calcPixelDeNoiseIterative(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseIterative(TaskFuncParams task);
void MP_Task_blendPixelDeNoiseIterative(TaskFuncParams task);

#ifdef __cplusplus
}
#endif
