// Glow kernels on a blurred layer.
//
//   "Neon Leuchten" MP_calcPixelNeonLight: p[0] strength, p[1] softness,
//                   p[2] darken, p[3] glow colour (entries 2..4), p[4] blend
//                   mode, p[5] geometry. Pixels whose colour direction is
//                   close to the glow colour make a match map, which is
//                   blurred and added as a glow over the darkened picture.
//   "Aura"          MP_calcPixelGaussAura: p[0] radius, p[1] intensity,
//                   p[2] darken, p[3] blend mode, p[4] geometry. A darkened
//                   copy screened with a wide blur of the picture, then
//                   stretched to the full luminance range by the automatic
//                   black and white point. Afterwards the record holds the
//                   black and white point's settings, not the aura's.
//
// Results: MP_SUCCESS, MP_OUTOFMEMORY, MP_CANCELLED, MP_KERNELNOTBUILT (the
// aura's black and white point is not part of the build); every result but
// MP_SUCCESS leaves the destination untouched. Source and destination may be
// one buffer.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelNeonLight(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelGaussAura(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// The aura with `passes` blur passes.
int MP_calcPixelGaussAura_Calc(int passes, unsigned width, unsigned height, unsigned short* source,
                               unsigned short* dest, unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// The aura on the caller's buffers: the blurred copy and the blur's work
// buffer, width x height RGB48 each. MP_OUTOFMEMORY when either is null.
int MP_ITER_calcPixelGaussAura_SoftenIterations(int passes, unsigned width, unsigned height, unsigned short* source,
                                                unsigned short* dest, unsigned srcBpp, unsigned dstBpp,
                                                MP_Params* params, unsigned short* blurred,
                                                unsigned short* blurWork);
int MP_ITER_calcPixelGaussAura_Calc(int passes, unsigned width, unsigned height, unsigned short* source,
                                    unsigned short* dest, unsigned srcBpp, unsigned dstBpp, MP_Params* params,
                                    unsigned short* blurred, unsigned short* blurWork);

#ifdef __cplusplus
}
#endif
