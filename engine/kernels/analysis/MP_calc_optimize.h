// Automatic optimisation estimates: one number per RGB48 picture (three
// unsigned 16-bit channels per pixel, rows without gaps) from which the
// chain's optimiser sets its denoise, gamma, contrast, colour and sharpen
// strengths. None of them writes the picture.
#pragma once

#include "kernelthreads.h"

#ifdef __cplusplus
extern "C" {
#endif

// Every estimate returns 0 for a picture too small for its normaliser (for
// instance fewer than 9 columns or rows with step 2): the formula would divide
// by zero or a negative count there, and the optimiser would turn that into a
// non-finite strength.

// Noise level from the 3 x 3 Laplacian-like sum over every step-th pixel of
// every step-th row (step below 1 counts as 1), times 10.
float MP_UI_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* picture, int step);
// Mean brightness 0..1 of every second pixel of every second row.
float MP_UI_CalcOptimizeGammaValue(int width, int height, const unsigned short* picture);
// High-frequency energy (8 x centre minus the eight neighbours) on the
// step grid; the normaliser always counts a grid of step 3.
float MP_UI_CalcOptimizeSharpenValue(int width, int height, int step, const unsigned short* picture);
// Mean relative colourfulness of every third pixel of every third row.
float MP_UI_CalcOptimizeColorValue(int width, int height, const unsigned short* picture);
// Noise-like texture of a copy reduced to at most `megapixels` in 5 % steps
// per side, on the calling thread; 0.01 when the scratch buffer cannot be had.
float MP_UI_CalcOptimizeContrastValue(int width, int height, const unsigned short* picture, float megapixels);

// Slice bodies of the four sliced estimates.
void MP_task_CalcOptimizeDeNoiseValue(TaskFuncParams params);
void MP_task_CalcOptimizeGammaValue(TaskFuncParams params);
void MP_task_CalcOptimizeSharpenValue(TaskFuncParams params);
void MP_task_CalcOptimizeColorValue(TaskFuncParams params);

#ifdef __cplusplus
}
#endif
