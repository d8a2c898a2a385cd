// Black and white point kernels: one 65,536-entry point table maps every
// channel value from the record's luminance range lummin..lummax onto the
// full scale (values at or below the black point become 0, at or above the
// white point 65,535, linear and truncated between; an empty range maps every
// value to itself). The table lives in the engine's scratch buffer.
//
//   MP_calcPixelbwpoint           no controls; called by name after operators
//                                 whose definition asks for it
//   MP_calcPixelautomaticbwpoint  "automatischer Schwarz/Weißpunkt":
//                                 p[0] combo (entry 0 blend mode, entry 1
//                                 opacity in percent), p[1] geometry
//
// The caller sets lummin and lummax first, as a rule with
// MP_UI_GetMinMaxLuminance over the picture. Returns MP_SUCCESS,
// MP_OUTOFMEMORY (no scratch buffer; nothing written), MP_CANCELLED (a cancel
// was pending; the destination untouched) or the geometry preparation's
// error. Source and destination may be the same buffer.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelbwpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                        unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelautomaticbwpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif
