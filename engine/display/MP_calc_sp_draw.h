// Drawing helpers of the display renderers that the engine core uses: the
// colour of a colour temperature and a dotted line into an ARGB picture.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Factors 0..1 of a light source of `kelvin`: a fit in T^-1.5 and ln T per
// channel, clamped to 0..255, divided by 255 and squared. Null outputs are
// skipped.
void MP_UI_GetRGBFromTemperatur(float* r, float* g, float* b, float kelvin);

// Draws the line (x0, y0)-(x1, y1) as trunc(length) dots (one for a zero
// length, at most `height` dots), dot k at the start plus (k + 0.5) pixel
// steps along the line; dots inside width x height become opaque
// 0xFF000000 + red * 65536 + green * 256 + blue. `pitch` is the row length in
// pixels. Returns -2 for a null picture, else 0.
int MP_lineToArgbPitchBuffer(uint32_t* picture, int pitch, int width, int height, int red, int green, float x0,
                             float y0, float x1, float y1, int blue);

#ifdef __cplusplus
}
#endif
