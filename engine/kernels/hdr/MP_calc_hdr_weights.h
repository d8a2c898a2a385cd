// HDR weight kernels: each turns one exposure of a series (RGB48) into a
// weight map, one unsigned 16-bit value per pixel from 1 to 65,535, that says
// how much the exposure counts at that pixel in the fusion. Reached by name
// through the dispatcher, with the exposure as source and its map as
// destination (different buffers); the bytes per pixel are not read, except
// by the linear blur, which works on a map on both sides.
//
// Results: MP_SUCCESS; MP_OUTOFMEMORY when scratch memory cannot be had;
// MP_CANCELLED when the cancel request stops the run; MP_ZEROPOINTER /
// MP_BADSIZE for a missing buffer or a size beyond the int range. Every
// result but MP_SUCCESS leaves the map untouched.
#pragma once

#include "MP_params.h"
#include "kernelthreads.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MP_HDR_WEIGHT_KERNEL(name)                                                                                   \
    int name(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,        \
             unsigned dstBpp, MP_Params* params)

// Constant weight int(clamp(p[2][0], 0, 1) x 65534 + 1) ("Durchschnitt").
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRaverage);
// Lookup-table metrics of the pixel alone: entropy over the luminance
// ("Entropie"), entropy of the brightest channel, distance from a shifted
// white point (luminance, brightest channel), closeness to mid-grey and
// colour saturation by channel differences.
MP_HDR_WEIGHT_KERNEL(MP_calcPixelFastHDRentropy);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelFastHDRmaxentropy);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelFastHDRabsdist);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelFastHDRrgbabsdist);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelFastHDRdistance);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelFastHDRrgrbgb);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Neighbourhood metrics: local structure of the exposure around each pixel
// over the superquadric window of radius 50 x p[0][0] (the four direct
// neighbours at radius 1); the window outline `lx` of the record must be
// filled for that radius. Plain window sums: mean difference of the
// exposure-corrected luminance, local contrast of the luminance and of the
// three channels.
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRlinear);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRdetail);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRrgbdetail);
// Range-weighted window means (spatial weight x brightness-difference
// weight): colourfulness, logarithmic differences, fourth power of the
// differences, saturation and lightness differences, entropy and differences.
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRlumrgb);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRloglinear);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRquadriclinear);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRsatlig);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRlumentropy);

// Box blur of a 16-bit map (source and destination one value per pixel,
// may be the same): int(p[1][0]) passes of radius int(p[0][0] / p[1][0]),
// each along the rows, then along the columns; columns wrap in panorama
// mode. A radius below 1 writes nothing; a map one pixel wide is left as it
// is (copied when the buffers differ). Runs on the calling thread.
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRlinBlurHorVer);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Focus-stacking weights: a sharpness measure per pixel, its mean over the
// superquadric window of radius 50 x p[0][0], times the contrast gain
// (2 p[2][0])^3, less a threshold from p[3][0] that shrinks slightly for
// pictures above one megapixel. lin and lum sum the luminance over the whole
// window at every pixel; the others measure against the nearest neighbours
// (mce: cubic grey difference to 8, mse: root mean square colour difference
// to 4, var: mean absolute colour difference to 4, rgb: luminance deviation
// of a 5-point cross) and slide the window sum along the row; the pyramid
// forms average the weights of the picture at full, half and quarter size.
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRfocusstacklin);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRfocusstacklum);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRfocusstackmce);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRfocusstackmse);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRfocusstackvar);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRfocusstackrgb);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRfocusstackpyramidmce);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRfocusstackpyramidmse);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRfocusstackpyramidvar);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRfocusstackpyramidrgb);
// The drivers behind them, by measure type 0..3 (mce, mse, var, rgb).
int MP_calcPixelHDRfocusstack_selector(int type, unsigned width, unsigned height, unsigned short* source,
                                       unsigned short* dest, unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelHDRfocusstackpyramid_selector(int type, unsigned width, unsigned height, unsigned short* source,
                                              unsigned short* dest, unsigned srcBpp, unsigned dstBpp,
                                              MP_Params* params);

// Working scale of the focus kernels (they work at full size: 1).
float CalcFocusScaling(float detail, float radius, int width, int height);
// Values per block sum of the measure cells: max(4, int(radius x 0.33 /
// kernel exponent)).
extern int FOCUS_SUM_ELEMENTS;
void SetFocusSumElements(int radius);
// c / M^e for a picture of M > 1 megapixels, else c.
float CalcThresholdByResolution(int width, int height, float c, float e);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
// The window-mean tasks over measure cells (two floats per pixel: the
// sharpness value and the block sum of FOCUS_SUM_ELEMENTS values from it),
// for callers that hold the cells themselves.
struct MP_FocusVars
{
    int width;
    int height;
    int radius;
    int reach;          // largest half width of a window row
    float gain;
    float threshold;
    const float* cells;
    const unsigned short* picture; // for the luminance-weighted form
    unsigned short* weights;
    const MP_Params* params;
};
extern "C" {
// Sliding sums along the row (border columns summed directly by blocks).
void MP_Task_focuscalcweightsincremental(TaskFuncParams t);
// The same window mean formed directly at every pixel.
void MP_Task_focuscalcweights(TaskFuncParams t);
// As the direct form, the mean divided by the pixel's own luminance + 0.001.
void MP_Task_focuscalcweights_lumweight(TaskFuncParams t);
}
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Earlier fusion metrics, on the calling thread: per pixel a bilateral mean
// (spatial closeness over luminance difference) of a measure over the window
// of radius 50 x p[0][0] (held to 500): luminance x (1 - luminance)^e,
// channel differences, gradient to the centre, and entropy. No kernel name
// reaches them.
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRdistance);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRrgrbgb);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRgradient);
MP_HDR_WEIGHT_KERNEL(MP_calcPixelHDRentropy);

#ifdef __cplusplus
}
#endif
