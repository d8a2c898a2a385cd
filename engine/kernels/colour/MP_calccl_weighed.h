// Kernels that compute a whole effect image first and then blend it into the
// destination.
//
//   MP_calcPixelWeighedBW         "gewogener Schwarz/Weißpunkt": p[0]
//                                 "Spreizung", p[1] combo, p[2] geometry.
//                                 Measures black and white points from the
//                                 distribution of all channel values, leaves
//                                 them in lummin/lummax of the record and
//                                 stretches the picture with them.
//   MP_calcPixelDynamicLuminance  "Dynamische Helligkeit": p[0]
//                                 "Intensität", p[1] "Kompression", p[2]
//                                 combo, p[3] geometry. A fixed brightening
//                                 or darkening curve, then the weighed points
//                                 stretch the result to full range.
//   MP_calcPixelDoubleDynamicLuminance  as above with the curve applied
//                                 twice; reached by its name only.
//
// Returns MP_SUCCESS, MP_OUTOFMEMORY (nothing written), MP_CANCELLED
// (destination untouched) or the geometry preparation's error. Source and
// destination may be the same buffer.
#pragma once

#include "MP_params.h"
#include "MP_tasks.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelWeighedBW(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelDynamicLuminance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelDoubleDynamicLuminance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                       unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif

// The effect-image blend pass: per pixel the effect image's colour blended
// with the source by blend mode `blendmode` and `opacity`, then by the
// geometry weight of block `geometryBlock` (prepared by the caller), stored
// into the destination; rows in bands, no progress. Returns MP_SUCCESS or
// MP_CANCELLED (a cancel was pending; nothing written).
int MP_CCEffectBlendPass(int width, int height, const unsigned short* source, const unsigned short* effect,
                         unsigned short* dest, int blendmode, float opacity, int geometryBlock, MP_Params* params);
