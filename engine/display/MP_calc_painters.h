// Widget painters: small pictures of the application's controls (colour
// circles, temperature bar, curves, the before-and-after navigator, the style
// colour field) painted into a caller's buffer of display words 0xAARRGGBB
// with a pitch in words. They run on the caller's thread and allocate
// nothing. Results: 0, or -2 for a null target, unless stated.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The colour-circle position whose colour is nearest to (red, green, blue),
// 0..1 each: a coarse search every fourth of 256 steps, then a fine one.
void MP_UI_RGBtoPos(float* x, float* y, float red, float green, float blue);

int MP_UI_argb_paintColorCircle(unsigned int* target, int width, int height, int pitch);
// The circle's grey under the luminance weights.
int MP_UI_argb_paintColorCircleGreyscale(unsigned int* target, int width, int height, int pitch, float redWeight,
                                         float greenWeight, float blueWeight);

// Temperature bar from `lowest` to `highest` kelvin with the column under the
// marker (0..1) inverted; returns the temperature at the marker, -2.0 for a
// null target.
float MP_UI_paintColorTemperatur(unsigned int* target, int width, int height, int pitch, float lowest, float highest,
                                 float marker);

int MP_UI_argb_paintHDRsigmoidCurve(unsigned int* target, int width, int height, int pitch, float sigmoid);
int MP_UI_argb_paintOptimizeLatitudeExponent(unsigned int* target, int width, int height, int pitch,
                                             float exponent);
int MP_UI_argb_paintSuperquadricKernel(unsigned int* target, int width, int height, int pitch, float exponent);

// The post-processing dock's navigator: the pictures before and after around
// the position (fractions), split at the middle (mode 0) or side by side
// (mode 1); the frame switch draws a dashed frame.
int MP_UI_argb_clearRadarCompare(unsigned int* target, int width, int height, int pitch);
int MP_UI_argb_paintRadarCompare(unsigned int* target, int width, int height, int pitch, int pictureWidth,
                                 int pictureHeight, float x, float y, const unsigned short* before,
                                 const unsigned short* after, int mode, int frame);

// The style colour field with a marker; returns the colour under the marker
// as 0xRRGGBB, 0x5F5F5F for a null target or a marker outside the field.
int MP_UI_paintStyleColorSelect(unsigned int* target, int width, int height, int pitch, int bright, float markerX,
                                float markerY);
// Position (fractions) in a width x height field whose colour is nearest to
// `colour` (0xRRGGBB). Both outputs are required.
void MP_UI_getStyleColorSelectPos(int width, int height, int colour, int bright, float* x, float* y);

#ifdef __cplusplus
}
#endif
