// Local tone-mapping operators: every pixel is compared with a weighted mean
// over a window around it, whose weights fall off with distance (the kernel
// weight table `localexp`) and with luminance difference (MP_temp_table), and
// moved towards a target colour that each operator derives by its own rule.
// All operators then run the same finishing steps: light compression,
// brightness damping and dark compression, edge protection, the masking curve
// ("Maskierung"), blend mode with opacity, and the geometry mask.
//
// Controls of the operators (parameter blocks of MP_Params):
//   p[0][0] radius fraction: kernelsize = trunc(500 p * previewscalingfactor *
//           unit_kernel_multiplier), at most MP_MAX_TM_KERNELSIZE
//   p[1][0] strength, p[2][0] light compression, p[3][0] / p[4][0] macro and
//           micro detail (kept, read by no operator here)
//   p[5][0..11] masking curve, p[6][0..1] blend mode and opacity in percent,
//   p[7] geometry sets.
// The window outline `lx` of the record must be filled by the caller for the
// call's radius (the kernel runner does this).
//
// Results: MP_SUCCESS; MP_OUTOFMEMORY when a buffer cannot be had;
// MP_CANCELLED when the calculation cancel request stops the run. Every result
// but MP_SUCCESS leaves the destination untouched. Source and destination may
// be the same buffer.
#pragma once

#include "MP_params.h"
#include "MP_rgbf.h"
#include "kernelthreads.h"

// Largest window radius: the kernel weight table and the window outline hold
// offsets -500..500.
#define MP_MAX_TM_KERNELSIZE 500
// Brightness damping of the finishing steps.
#define MP_TM_DAMPBRIGHTNESS 0.7f
// Detail gains of the direct detail form.
#define MP_TM_MAKRO_MUL 1.3f
#define MP_TM_MIKRO_MUL 5.0f

#ifdef __cplusplus
extern "C" {
#endif

// Tone-mapping style values, copied from the engine settings at the start of
// every iterative tone-mapping run: passes, softness and its exponent, and the
// strengths of the optional steps of each pass.
extern int TM_ITER_AM;
extern float TM_ITER_SOFTNESS;
extern float TM_ITER_SOFTPOW;
extern float TM_ITER_DETAIL;
extern float TM_ITER_MICRODETAIL;
extern float TM_ITER_BRIGHTNESS;
extern float TM_ITER_BRILLANCE;
extern float TM_ITER_SHADOWS;
extern float TM_ITER_LIGHTS;
extern float TM_ITER_NORMSHADOWS;
extern float TM_ITER_NORMLIGHTS;
extern float TM_ITER_AURA;
extern float TM_ITER_COLOR;

// Fills the TM_ITER_* globals from MP_UI_GetToneMappingStyleModeParameters.
void MP_SetToneStyleParameters(void);

// The operators, kernel signature (RGB48 source and destination; the bytes per
// pixel are not read).
int MP_calcPixelTMmeandiff(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelTMmeanlog(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelTMmeanlin(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelTMmeanexp(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelTMsigmoid(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelTMlummeangrad(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelTMconstgradlum(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelTMgradlum(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelTMintense(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelTMfattal(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                         unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// The attenuation operator as a step of the iterative tone mapping: the power
// law of the attenuation is a table with a fixed exponent, the luminance
// picture (width x height 16-bit) and the colour map (width x height x 3
// 16-bit) are the caller's, and no progress is reported. MP_OUTOFMEMORY when
// either buffer is null (the caller could not get it).
int MP_ITER_calcPixelTMfattal(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params, unsigned short* lumpic,
                              unsigned short* colmap);

// Iterative tone mapping: several weak attenuation passes, each followed by
// the corrections the style values ask for, then masking and the blend into
// the destination. Base type 0 is the attenuation step, 1 the luminance
// Retinex and 2 the colour Retinex.
int MP_calcPixelTMiter(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                       unsigned srcBpp, unsigned dstBpp, MP_Params* params, int brilliance, int contrast,
                       int basetype);
int MP_calcPixelTMitercontrast(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelTMiterbrillance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// Retinex: multi-scale Retinex with colour restoration, per channel or from
// the luminance. Controls: p[0][0] scales N = 1 + 4 p (1..5), p[1][0]
// strength, p[2][0] spread of the stretch, p[5] curve over the mean
// brightness, p[6] layer method and opacity, p[7] geometry. The ITER forms
// keep their result (and the colour map) in buffers the caller lends:
// MP_OUTOFMEMORY when one is null.
int MP_calcPixelRetinex(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                        unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelLumRetinex(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_ITER_calcPixelRetinex(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned srcBpp, unsigned dstBpp, MP_Params* params, unsigned short* result);
int MP_ITER_calcPixelLumRetinex(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                unsigned srcBpp, unsigned dstBpp, MP_Params* params, unsigned short* result,
                                unsigned short* colmap);
// The multi-scale step into `result` (RGB48 of the stretched Retinex values).
int MP_MultiscaleRetinex(const unsigned short* source, unsigned short* result, int width, int height, int channels,
                         int scales, float spread, float progressStart, float progressStep, int category,
                         const MP_Params* params);
int MP_MultiscaleLumRetinex(const unsigned short* source, unsigned short* result, int width, int height, int channels,
                            int scales, float spread, float progressStart, float progressStep, int category,
                            const MP_Params* params, const unsigned short* colmap);
// Gaussian sigmas of the run: 2 + (i / max(1, count - 1))^2 x scale / 2.
extern float RetinexScales[8];
void MP_RX_retinex_scales_distribution(float* sigmas, int count, int scale);
// Recursive Gaussian (Young and van Vliet): coefficients of a sigma (at least
// 2), and one line of n samples read and written with a stride, using two
// line buffers of n + 3 floats.
typedef struct MP_RXcoefs
{
    float B, b0, b1, b2, b3;
} MP_RXcoefs;
void MP_RX_compute_coefs3(MP_RXcoefs* coefs, float sigma);
void MP_RX_gausssmooth(const float* in, float* out, float* forward, float* backward, int n, int stride,
                       const MP_RXcoefs* coefs);
void MP_RX_gausssmooth_hor(const float* in, float* out, float* forward, float* backward, int n,
                           const MP_RXcoefs* coefs);
// Mean of the first three floats of every stride-spaced element and their
// deviation from it.
void MP_RX_compute_mean_var(const float* values, float* mean, float* deviation, int count, int stride);

// Frame services shared by the operators.
// Fills localexp for offsets -radius..radius (both directions) with
// MP_exp_table[min(65535, trunc((dx^2 + dy^2) * factor))]; radius is limited
// to 1..MP_MAX_TM_KERNELSIZE. Returns MP_SUCCESS or MP_CANCELLED.
int MP_calcPixelTMkernelexptable(int radius, float factor);
// Luminance picture of the source: 14-bit fixed-point weights of the record,
// or the colour map's weights when the adaptive luminance mode is above 0.
// Returns MP_SUCCESS or MP_CANCELLED.
int MP_calcPixelTMlumpic(int width, int height, const unsigned short* source, unsigned short* lumpic,
                         const unsigned short* colmap, MP_Params* params);

// Per-pixel finishing steps; colours 0..1, lum a luminance 0..1.
// Light compression: pixels brighter than 1 - q (q = 0.01 + 0.99 p) move
// towards the light-compression table MP_litemp_table, fully at lum = 1.
MP_RGBf MP_calcTMtonecompressionfromtable(MP_RGBf c, float lum, float p);
void MP_calcTMtonecompressionfromtable_Pointer(const MP_RGBf* c, MP_RGBf* result, float lum, float p);
// Brightness damping of the target ce by k, then dark compression (pixels near
// black or white keep c0).
MP_RGBf MP_calcTMdampdark(MP_RGBf c0, MP_RGBf ce, MP_RGBf weights, float k, float lum);
void MP_calcTMdampdark_Pointer(const MP_RGBf* c0, MP_RGBf* ce, const MP_RGBf* weights, float k, float lum);
// Edge protection from MP_eptemp_table by distance * strength.
MP_RGBf MP_calcTMedgeprotect_table(MP_RGBf c0, MP_RGBf ce, float distance, float strength);

// Direct forms of the finishing steps (no tables).
MP_RGBf MP_calcTMtonecompression(MP_RGBf c, float lum, float p);
MP_RGBf MP_calcTMedgeprotect(MP_RGBf c0, MP_RGBf ce, float distance, float strength, float exponent,
                             float multiplier);
MP_RGBf MP_calcTMdarkcompression(MP_RGBf c0, MP_RGBf ce, float lum);
MP_RGBf MP_calcTMdampbrightness(MP_RGBf c0, MP_RGBf ce, MP_RGBf weights, float k);
MP_RGBf MP_calcTMdetail(MP_RGBf c, float lumdet, float detail, float microdetail);
MP_RGBf MP_calcTMdampdetdark(MP_RGBf c0, MP_RGBf ce, MP_RGBf weights, float k, float lum, float detailfactor);

#ifdef __cplusplus
}
#endif
