// "Licht/Schatten anpassen": highlights and shadows clipped at adjustable
// luminance levels, then each channel bent by a highlight curve (weighted by
// the square of the luminance) and a shadow curve (weighted by darkness).
//
// Blocks: p[0] highlight clip, p[1] shadow clip, p[2] lights, p[3] shadows,
// p[4] blend mode, p[5] geometry. Reads `source`, writes `dest` (may be one
// buffer). Results: MP_SUCCESS, MP_OUTOFMEMORY (colour map of the adaptive
// luminance mode), MP_CANCELLED; every result but MP_SUCCESS leaves the
// destination untouched.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelLightShadow(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                            unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// Without the clipping, with the caller's buffers: `layer` is only required
// to be present, `colmap` (width x height x 3) takes the colour map.
// MP_ZEROPOINTER when either is missing.
int MP_ITER_calcPixelLightShadow(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params, unsigned short* layer,
                                 unsigned short* colmap);

#ifdef __cplusplus
}
#endif
