// Straight lines drawn into RGB48 pictures of width x height (rows without
// padding): trunc(length) points, point i at the start plus (i + 0.5) unit
// steps along the line, one point for a line of length 0, none for a line
// shorter than 1. Points outside the picture are skipped. Each returns 0, or
// -2 for a null picture.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

int MP_lineToBuffer(unsigned short* buffer, int width, int height, unsigned short red, unsigned short green,
                    unsigned short blue, float x0, float y0, float x1, float y1);
// Each channel becomes trunc(old x (1 - opacity) + colour x opacity).
int MP_lineToBufferOpacity(unsigned short* buffer, int width, int height, unsigned short red, unsigned short green,
                           unsigned short blue, float x0, float y0, float x1, float y1, float opacity);
// The 3 x 3 block around each point.
int MP_lineToBuffer3x3(unsigned short* buffer, int width, int height, unsigned short red, unsigned short green,
                       unsigned short blue, float x0, float y0, float x1, float y1);

#ifdef __cplusplus
}
#endif
