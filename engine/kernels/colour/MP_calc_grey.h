// Whole-picture mixes of RGB48 pictures: the chain's intensity blend of its
// input into its result, and the grey conversion through a colour filter
// chosen on a hue wheel. Both run in row slices on the task pool and return
// only when every slice has finished.
#pragma once

#include "kernelthreads.h"

#ifdef __cplusplus
extern "C" {
#endif

// second = first + factor x (second - first) per sample, in 13-bit fixed
// point (trunc(8192 x factor); negative differences shift with sign, so the
// blend rounds toward minus infinity), clamped to 0..65535. Factor 1 leaves
// second, 0 copies first, 2 doubles the difference. MP_ZEROPOINTER for a
// missing picture; MP_CANCELLED when the cancel request was set on entry
// (second untouched); a started blend completes.
int MP_blendBufferIntensity(const unsigned short* first, unsigned short* second, int width, int height,
                            float factor);

// Grey picture into destination (the same value in R, G and B): filter
// weights of the six hue sectors red, yellow, green, cyan, blue, magenta,
// mixed at `position` (taken round the wheel, so any position is one of 0..6)
// and pulled toward 0.5 by 1 - strength; mode 1 the weighted mean, 2 the
// largest weighted channel, 3 the mid-range, 4 the weighted Rec. 601 luma.
// A mode outside 1..4 leaves the destination as it is (MP_BADSIZE).
int MP_UI_calcGreyConversion(int mode, const unsigned short* source, unsigned short* destination, int width,
                             int height, float position, float strength);

void MP_task_blendBufferIntensity(TaskFuncParams p);
void MP_task_calcGreyConversionMode1(TaskFuncParams p);
void MP_task_calcGreyConversionMode2(TaskFuncParams p);
void MP_task_calcGreyConversionMode3(TaskFuncParams p);
void MP_task_calcGreyConversionMode4(TaskFuncParams p);

#ifdef __cplusplus
}
#endif
