// Stacks of aligned frames: the 32-bit accumulator, calibration with bias,
// dark and flat frames, geometry maps, and sigma clipping. RGB48 pictures;
// every operation runs in row stripes on the task pool, honours a cancel
// request only before it starts (MP_CANCELLED, nothing written) and then
// completes, so no half-changed picture is left behind.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

struct MP_Params;

// accumulator (width x height x 3 unsigned 32-bit sums) += picture.
int MP_UI_calcAddToStack(int width, int height, unsigned int* accumulator, const unsigned short* picture);
// picture = max(0, picture - bias) per sample.
int MP_UI_CalibrateBiasFrame(unsigned short* picture, const unsigned short* bias, int width, int height);
// Repairs the pixels that the dark frame shows hot (a sample above
// `threshold` there or at a direct neighbour): each flagged pixel takes the
// mean of the clear pixels of its window (radius; below 0 counts as 0),
// blended by its own brightness, for max(1, iterations) passes.
// MP_OUTOFMEMORY without its work buffers (picture unchanged).
int MP_UI_CalibrateDarkFrame(int iterations, unsigned short* picture, const unsigned short* dark, unsigned width,
                             int height, int radius, int threshold);
// Divides the picture by the flat frame's relative brightness and corrects
// each channel by the flat's local colour, mixed by strength 0..1.
int MP_UI_CalibrateFlatFrame(unsigned short* picture, const unsigned short* flat, int width, int height,
                             float strength);
// The record's geometry sets as a 16-bit map (65535 everywhere without).
int MP_UI_calcPixelGeomtries(int width, int height, int unused1, unsigned short* map, int unused2, int unused3,
                             struct MP_Params* params);
// Lightens the pixels on the border of the map's zero area halfway to white.
int MP_UI_calcPixelGeomtriesBorder(int width, int height, unsigned short* picture, const unsigned short* map);

// Combines N frames (each holding the band's rows) pixel by pixel into
// output rows first..end-1 (three signed 32-bit values per pixel, rows of the
// whole picture): mode 1 the median (upper middle for even N), 2 the mean of
// the samples within kappa standard deviations around the median, 3 around
// a local mean of up to nine sorted neighbours. The rejected samples per
// channel are added to the three counters. Other modes, a null frame or a
// failed allocation write nothing.
void MP_MT_CalcSigmaClipping(int mode, int count, int firstRow, int endRow, int width,
                             const unsigned short* const* frames, float kappaLow, float kappaHigh, int* output,
                             int* rejectedR, int* rejectedG, int* rejectedB);

#ifdef __cplusplus
}
#endif
