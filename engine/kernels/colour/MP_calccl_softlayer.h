// Soft luminance-layer operators: every pixel's luminance is compared with a
// blurred copy of the picture's luminance (the layer), and the pixel's colour
// is scaled by the result, limited to a tonal range by the masking curve.
//
//   "Weiche Details"    MP_calcPixelSoftDetail: p[0] smoothing, p[1] detail,
//                       p[2] masking curve, p[3] blend mode, p[4] geometry
//   "Weicher Kontrast"  MP_calcPixelSoftContrast: p[0] smoothing,
//                       p[1] strength, p[2] masking curve, p[3] blend mode,
//                       p[4] geometry
//   "Luminanz Kontrast" MP_calcPixelLuminanceContrast: p[0] strength,
//                       p[1] detail, p[2] brightness, p[3] masking curve,
//                       p[4] blend mode, p[5] geometry
//
// The drivers work in place on `dest`: they read the picture from it and
// write the result there; `source` is not read. Results: MP_SUCCESS,
// MP_OUTOFMEMORY (layer, colour map or blur memory), MP_CANCELLED; every
// result but MP_SUCCESS leaves the picture untouched.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelSoftDetail(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelSoftContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelLuminanceContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                  unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// The same with the caller's buffers: the layer (width x height signed
// 16-bit), the colour map (width x height x 3) and the blur's work buffer
// (width x height x 2 bytes at least). MP_OUTOFMEMORY when the layer or the
// colour map is missing, or the blur's work buffer (the blur needs one).
// SoftDetail reports progress once at the end, SoftContrast per band.
int MP_ITER_calcPixelSoftDetail(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                unsigned srcBpp, unsigned dstBpp, MP_Params* params, unsigned short* layer,
                                unsigned short* colmap, unsigned short* blurWork);
int MP_ITER_calcPixelSoftContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                  unsigned srcBpp, unsigned dstBpp, MP_Params* params, unsigned short* layer,
                                  unsigned short* colmap, unsigned short* blurWork);

#ifdef __cplusplus
}
#endif

// The overlay of a blurred layer value b (0..1) on a luminance L (0..1).
inline float MP_CCOverlay(float L, float b)
{
    return L < 0.5f ? 2.0f * L * b : 1.0f - 2.0f * (1.0f - L) * (1.0f - b);
}

// Blurs a signed 16-bit layer of width x height in place with a box blur of
// size `size` in `passes` passes; with `wrap` the edges meet (panoramas).
// `work` (width x height x 2 bytes) or null to let the blur allocate its
// own. MP_OUTOFMEMORY when the blur has no work memory: the layer is then
// unblurred and must not be used.
int MP_CCBlurSignedLayer(short* layer, int width, int height, int size, int passes, bool wrap, short* work);
