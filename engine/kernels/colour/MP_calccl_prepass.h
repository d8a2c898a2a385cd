// The development steps of a newly loaded picture in one pass: a luminance
// smoothing of flat areas, a desaturation of the dark tones, a white balance
// by channel gains and a colour-space conversion through two 3 x 3 matrices.
//
//   MP_calcPixelCombinedPrePass  no operator:
//       p[0][0] smoothing strength s (0..1; negative: no smoothing)
//       p[1][0] strength f of the dark-tone step (0..1)
//       p[2][0..2] white value (1, 1, 1: no white balance)
//       p[3][0..8] matrix A (RGB to XYZ), p[4][0..8] matrix B (XYZ to the
//       working RGB), row by row
//
// The rows are written into the engine's scratch buffer and copied into the
// destination at the end, so the 3 x 3 smoothing window always reads the
// unchanged picture. In panorama mode the window wraps around the left and
// right edges. Results: MP_SUCCESS, MP_OUTOFMEMORY (no scratch buffer),
// MP_CANCELLED (destination untouched) or an argument error. Source and
// destination may be the same buffer.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelCombinedPrePass(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif
