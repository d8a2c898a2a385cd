// Luminance statistics of RGB48 pictures (three unsigned 16-bit channels per
// pixel, rows without gaps) and the histogram picture of the histogram docks.
// None of them changes the picture; every luminance uses the engine's
// luminance weights of the moment, read once per call.
#pragma once

#include "kernelthreads.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Fast mean luminance 0..1 from every 4th pixel of every 4th row, with 8-bit
// fixed-point weights. 0 for a null picture or an empty size.
float MP_UI_GetAverageLuminance(const unsigned short* rgb48Picture, float width, float height);
// Mean luminance 0..1 of every pixel, float weights.
float MP_UI_GetAverageLuminanceFull(const unsigned short* rgb48Picture, float width, float height);
// The same on the task pool; the same value as the single-threaded mean for
// any thread count. 0 when its row sums cannot be allocated.
float MP_MT_GetAverageLuminanceFull(const unsigned short* rgb48Picture, float width, float height);
// Mean luminance, red, green and blue 0..1 on the task pool; null outputs are
// skipped; all 0 when the row sums cannot be allocated.
void MP_MT_GetAverageLumRGBFull(const unsigned short* rgb48Picture, float* luminance, float* red, float* green,
                                float* blue, float width, float height);
// Mean luminance weighted toward mid-tones (weight sqrt(1 - 2 |0.5 - L|)).
float MP_UI_GetAverageMidtoneLuminanceFull(const unsigned short* rgb48Picture, float width, float height);
// Smallest and largest luminance 0..1 with 14-bit weights; with no pixels the
// minimum is 2147483647 / 1073725440 (about 2.0) and the maximum 0.
void MP_UI_GetMinMaxLuminance(const unsigned short* rgb48Picture, float* minimum, float* maximum, float width,
                              float height);
// Up to three luminance percentiles 0..1 from a 16,384-bin histogram of every
// step-th pixel of every step-th row: output k is i / 16384 for the first bin
// i at which the running count reaches int(fraction_k x samples). Fractions
// are taken within 0..1, a step below 1 as 1.
void MP_UI_CalcHistogramPercentil(const unsigned short* rgb48Picture, int width, int height, float* p1, float* p2,
                                  float* p3, float fraction1, float fraction2, float fraction3, int step);
// White value for white balance: the colour of `temperature` (kelvin, 0 or
// more, or not a number) or, for a negative temperature, the squared mean
// channels of the picture (MP_GetWhiteValueFromPicture).
void MP_UI_GetWhiteValue(const unsigned short* rgb48Picture, float* red, float* green, float* blue, float temperature,
                         float width, float height);
// Squares of the mean red, green and blue (0..1) of every 4th pixel of every
// 4th row; not a number when there is no sample.
void MP_GetWhiteValueFromPicture(const unsigned short* rgb48Picture, float* red, float* green, float* blue,
                                 float width, float height);
// Mean colour of the border bands (up to 10 rows and columns, a 25th of the
// picture) of a 0xAARRGGBB picture; 0 when the picture has no border sample.
void MP_UI_GetBorderColorFromBuffer(int width, int height, const uint32_t* argbPicture, unsigned char* red,
                                    unsigned char* green, unsigned char* blue);
// Sets the engine's luminance weights from the mid-grey-weighted mean colour
// of the picture (1/3 each without picture or when the result is unusable).
// Threaded: every 2nd pixel of every 2nd row on the task pool; otherwise every
// 4th pixel of every 4th row on the calling thread.
void MP_UI_SetLuminanceRGBFromBuffer(const unsigned short* rgb48Picture, int width, int height, int threaded);
// Draws the RGB and luminance histogram of the picture into the
// histogramWidth x histogramHeight area of an ARGB picture with row pitch
// outPitch (pixels): background, dotted grid, filled channels, outlines.
// Returns 0; -1 (out of memory, nothing drawn); -2 without output picture
// (nothing drawn) or without input picture (background and grid drawn).
int MP_UI_calcHistogram(const unsigned short* rgb48Picture, uint32_t* argbOut, int outPitch, int pictureWidth,
                        int pictureHeight, int histogramWidth, int histogramHeight, int showLuminance, int showRed,
                        int showGreen, int showBlue, int cumulative, int fullGrid);

// Stripe bodies: per-row sums of the full means and of the weight estimate.
void MP_task_GetAverageLuminanceFull(TaskFuncParams params);
void MP_task_GetAverageLumRGBFull(TaskFuncParams params);
void MP_task_SetLuminanceRGBFromBuffer(TaskFuncParams params);

#ifdef __cplusplus
}
#endif
