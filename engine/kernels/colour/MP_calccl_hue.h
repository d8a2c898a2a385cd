// Hue sector and reference colour kernels: a pixel changes according to
// which colour it has. All sliders default to 0.5, the neutral position.
//
//   MP_calcPixelHueShift     "Farbtöne anpassen": p[0..5] the turn of red,
//                            yellow, green, cyan, blue, violet (360 p - 180
//                            degrees); p[6] combo, p[7] geometry
//   MP_calcPixelHueExpose    "Farbtöne belichten": p[0..5] the exposure of
//                            the same sectors (2 p - 1); p[6] combo, p[7]
//                            geometry
//   MP_calcPixelColorPalette "Farbpalette": p[0..7] the saturation of colours
//                            like red, orange, yellow, green, sky blue, royal
//                            blue, purple, magenta (2 p - 1); p[8] combo,
//                            p[9] geometry
//   MP_calcPixelColorSpectrum  as the palette, and a colour made more
//                            saturated is also made darker; no operator
//
// Results: MP_SUCCESS, MP_CANCELLED (destination untouched) or an argument or
// geometry error. Source and destination may be the same buffer.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelHueShift(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                         unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelHueExpose(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelColorPalette(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelColorSpectrum(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);

#ifdef __cplusplus
}
#endif

// The colour kernels' HSV conversion (hue in degrees, 0..360). Forward from
// non-negative r, g, b: a difference of 0 counts as 0.001, so a grey that is
// not black gets hue 0 and saturation 0.001 / V; black gives (0, 0, 0). The
// hue comes from the first channel, in the order red, green, blue, that
// equals the maximum.
struct MP_CCHSV
{
    float h, s, v;
};
MP_CCHSV MP_CCRGBtoHSV(float r, float g, float b);
// Inverse, for a hue in [0, 360).
void MP_CCHSVtoRGB(const MP_CCHSV& hsv, float* rgb);

// How far a pixel's colour direction lies from a reference colour of unit
// length: the sum of the channel differences of the two unit directions, the
// pixel's taken from (r, g, b) + 0.001. 0 for a pixel whose channels stand in
// the reference's ratios, whatever its brightness.
float MP_CCColourDistance(const float* rgb, const float* reference);
