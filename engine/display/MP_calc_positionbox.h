// The position picker's box: the current picture (or a built-in one) with an
// operator's position, line, triangle, gradation curve or colour drawn over
// it, rendered in an RGB48 working picture (the engine's scratch buffer) and
// converted into box width x box height display words. The drawing helpers
// work on RGB48 buffers with a pitch in pixels and skip pixels outside.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

void MP_paintPixel(int x, int y, int width, int height, int pitch, unsigned short* buffer, unsigned short red,
                   unsigned short green, unsigned short blue);
// Square of (2r + 1)^2 pixels around (x, y), the centre held to
// 1..width - 2 and 1..height - 2: outline 0x3FFF, white inside.
void MP_paintPoint(int x, int y, int width, int height, int pitch, int r, unsigned short* buffer);
// The same square mixed in with trunc(256 x opacity) / 256.
void MP_paintPointOpacity(int x, int y, int width, int height, int pitch, int r, unsigned short* buffer,
                          float opacity);
// n + 1 dotted rows and columns dividing the buffer into n parts.
void MP_UI_paintGrid(unsigned short* buffer, int width, int height, int pitch, int n);
// The six-point gradation curve (points: x1, y1 .. x6, y6) over a grid of 5
// divisions. 0, or -2 for a null buffer.
int MP_UI_paintGradationsSpline(unsigned short* buffer, int width, int height, int pitch, const float* points,
                                int channelMode);

// Renders the box. Exactly one mode switch is set: 0 one position (drawn by
// positionType: 0 crosshair, 1 sun, 2 over the fractal picture, 3 with a
// horizontal guide), 1 a line through two points, 2 a triangle, 3 a gradation
// curve, 4 a colour on the colour circle. 0, or -2 for a null target, a null
// point array or no working picture.
int MP_UI_positionBox(int pictureWidth, int pictureHeight, const unsigned short* picture, int width, int height,
                      unsigned int* target, const float* points, unsigned short backgroundRed,
                      unsigned short backgroundGreen, unsigned short backgroundBlue, int clear, int showPicture,
                      int mode0, int mode1, int mode2, int mode3, int mode4, int positionType, int colourMode,
                      int diagonal);

#ifdef __cplusplus
}
#endif
