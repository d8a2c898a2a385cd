// "Helligkeit ebnen": evens out the brightness of areas whose grey value
// lies near a base colour, and only where the picture is flat. A desaturated,
// detail-flattened version of the picture (colour intensity and soft detail
// as steps) is mixed in by the flatness of each pixel's 7 x 7 surroundings
// and by the nearness of its grey to the base colour's luminance.
//
//   MP_calcPixelFlattenLuminance  p[0] "Stärke" (0.75), p[1] "Glättung"
//                                 (0.2), p[2] "Helligkeit" (0.5: the
//                                 flattened version's brightness curve is the
//                                 identity), p[3] colour "Basisfarbe"
//                                 (entries 2..4, 0.15 each); p[4] combo, p[5]
//                                 geometry
//
// Results: MP_SUCCESS, MP_OUTOFMEMORY (one of its three buffers or a step's
// memory), MP_CANCELLED or another step's error; every result but
// MP_SUCCESS leaves the destination untouched. Source and destination may
// be the same buffer.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelFlattenLuminance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// The base-colour weight table in MP_itemp_table: 16,383 S at the base
// luminance a, falling to 0 at the distance 0.15 G + 0.1.
void MP_table_calcPixelFlattenLuminance(float a, float S, float G);

#ifdef __cplusplus
}
#endif
