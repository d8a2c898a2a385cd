// Non-local-means denoising on RGB48 pictures. The estimate of a pixel is the
// weighted mean of the pixels of a diamond search window around it; each
// position weighs by how much the diamond patch around it differs from the
// patch around the pixel (weight exp(-(D / h)^2) from a 65,536-entry table).
// A "Maskierung" curve decides by luminance how much of the estimate replaces
// the pixel.
//
// Two kinds share the machinery:
//   luminance-guided: patches compared on the luminance, one weight per
//     position for R, G and B;
//   per-channel: each channel compared and averaged on its own.
// Both run their main pass in bands whose rows the cores take a few at a
// time (MP_FrameRunSharedRows), so a slower core holds up no band.
//
// Operators, controls by parameter block:
//   "Entrauschen Luminance (HD)"      MP_calcPixelDeNoiseLumHD
//   "Entrauschen Luminance (UHD)"     MP_calcPixelDeNoiseLumUHD
//   "Entrauschen Luminance (U2HD)"    MP_calcPixelDeNoiseLumU2HD
//   "Entrauschen Chrominance (HD)"    MP_calcPixelDeNoiseHD
//       0 "Schärfe", 1 "Qualität", 2 "Maskierung" curve, 3 combo, 4 geometry
//   "Entrauschen Luminance (HD iter)" MP_calcPixelDeNoiseLumIterHD
//       0 "Schärfe", 1 "Qualität", 2 "Iterationen" (read by the chain, not
//       here), 3 "Maskierung" curve, 4 combo, 5 geometry
//
// The float work picture and the result live in the engine's scratch buffer;
// the result reaches the destination only after the last band, so source and
// destination may be one buffer.
//
// Results: MP_SUCCESS; MP_ZEROPOINTER for a missing buffer or record;
// MP_BADSIZE for an empty picture; MP_OUTOFMEMORY when the scratch buffer or
// the tasks' scratch cannot be had; MP_CANCELLED when a cancel
// request stopped the run. Every result but MP_SUCCESS leaves the destination
// untouched.
#pragma once

#include "MP_calccl_driverframe.h"

// Largest patch and search radii the workers accept: the luminance workers'
// distance scratch and the per-channel workers' patch weight table are sized
// by them.
#define MP_NLM_LUM_MAX_K 5
#define MP_NLM_LUM_MAX_L 100
#define MP_NLM_RGB_MAX_K 20
#define MP_NLM_RGB_MAX_L 20

// What a worker makes of a pixel c and its estimate E, mixed into c by the
// "Maskierung" share: the estimate (denoise), c + 1.2 (c - E) (luminance
// sharpen) or 2c - E (per-channel sharpen). Sharpened values are clamped.
enum MP_NLMCompletion
{
    MP_NLM_DENOISE = 0,
    MP_NLM_SHARPEN_LUM = 1,
    MP_NLM_SHARPEN_RGB = 2,
};

// Task values of the non-local-means kernels.
struct MP_NLMParamBlock
{
    MP_FrameBlock frame;       // destination: the result area of the scratch buffer
    float a;                   // patch Gaussian width
    float h;                   // filter width of the weight table
    int curveblock;            // "Maskierung" curve
    int K;                     // patch radius
    int L;                     // search radius
    float* work;               // 4 (luminance) or 3 (per-channel) floats per pixel
    unsigned char* taskscratch; // slot thread_index of `slotbytes` bytes per task: luminance
    size_t slotbytes;           // tasks (2L + 1)^2 distance floats, 2 x (2L + 1) row bounds,
                                // then the rows of an interior tile (MP_nlm_rows.h);
                                // per-channel tasks the rows of an interior tile
    int completion;             // MP_NLMCompletion
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelDeNoiseLumHD(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelDeNoiseLumUHD(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelDeNoiseLumU2HD(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelDeNoiseLumIterHD(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelDeNoiseHD(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// Sharpening by the same filter: each pixel is pushed away from its estimate,
// the "Maskierung" curve giving the share by luminance. The same controls and
// blocks as the HD, UHD, U2HD and chrominance denoisers:
//   "Schärfen Luminance (HD)"    MP_calcPixelHDLumSharpen    K, L by "Qualität" 1..10
//   "Schärfen Luminance (UHD)"   MP_calcPixelUHDLumSharpen   K 2, L 11..20
//   "Schärfen Luminance (U2HD)"  MP_calcPixelU2HDLumSharpen  K 2, L 1..50
//   "Schärfen Chrominance (HD)"  MP_calcPixelHDSharpen       per channel
//       0 "Stärke", 1 "Qualität", 2 "Maskierung" curve, 3 combo, 4 geometry
// They run the denoisers' passes and workers with the sharpen completion.
int MP_calcPixelHDLumSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelUHDLumSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelU2HDLumSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelHDSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// The HD luminance denoiser and sharpener limited by a detail mask of the
// source: the filter runs into the scratch buffer, a detail mask is made from
// the source's luminance, and the destination becomes c + f (n - c) m with
// the filtered value n, the mask m (0..1) and the gain f = 1 + 0.75 s.
//   "Mask Entrauschen Luminance (HD)" MP_calcPixelMaskDeNoiseLumHD
//   "Mask Schärfen Luminance (HD)"    MP_calcPixelMaskHDLumSharpen
//       0 "Schärfe" / "Stärke", 1 "Qualität", 2 "Details", 3 "Maske glätten",
//       4 "Luminanz addieren", 5 "Maske invertieren", 6 "Maske anzeigen",
//       7 "Maskierung" curve, 8 combo, 9 geometry
// The mask's buffers are taken from the filter's work picture once the filter
// is done, so nothing is allocated after the filter; a failure or cancel
// leaves the destination untouched.
int MP_calcPixelMaskDeNoiseLumHD(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelMaskHDLumSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// Filter width of the weight table for strength s, preview scale psf and the
// operator's constant k (0.09 luminance-guided, 0.27 per-channel).
float MP_NLMFilterWidth(float s, float psf, float k);

// Conversion passes: rows y_start..y_end - 1 of the source into the work
// picture (luminance layout R, G, B, luminance; per-channel layout R, G, B).
void MP_TaskPre1_calcPixelDeNoiseLumHD(TaskFuncParams task);
void MP_TaskPre1_calcPixelDeNoiseHD(TaskFuncParams task);
// Table passes over indices y_start..y_end - 1: the weight table into
// MP_temp_table, the curve of the block's curve control into MP_temp2_table
// (per-channel: block 2).
void MP_TaskPre2_calcPixelDeNoiseLumHD(TaskFuncParams task);
void MP_TaskPre2_calcPixelDeNoiseHD(TaskFuncParams task);
// Luminance workers: every column of rows y_start..y_end - 1; distance
// scratch slot thread_index.
void MP_Task_calcPixelDeNoiseLumHDk1(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseLumHDk2(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseLumHDk1Reduced(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseLumHDk2Reduced(TaskFuncParams task);
// Per-channel workers: every column of rows y_start..y_end - 1.
void MP_Task_calcPixelDeNoiseHD(TaskFuncParams task);
void MP_Task_calcPixelDeNoiseHDReduced(TaskFuncParams task);
// Blend pass of the masked operators: rows y_start..y_end - 1 of the source
// and the filtered picture through the detail mask into the destination, with
// the mask drawn over it when "Maske anzeigen" asks.
void MP_TaskBlend_calcPixelMaskDeNoiseLumHD(TaskFuncParams task);

#ifdef __cplusplus
}
#endif
