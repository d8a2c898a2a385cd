// Lens kernels: radial resampling of the colour channels and the lens
// geometry of RAW development.
//
//   "Chromatische Korrektur" MP_calcPixelChromaticZoom: p[0] "Beugung Grün",
//                            p[1] "Beugung Blau", p[2] "Beugung Rot" (0.5 =
//                            none), p[3] hidden zoom (not read), p[4] position
//                            "Zentrum", p[5] combo, p[6] geometry. Each
//                            channel resampled about the centre with a
//                            magnification that grows with the distance; the
//                            picture is zoomed in so that the channels stay
//                            inside.
//   MP_calcPixelRAWGeometry  (RAW development, CPU only, no blend or geometry
//                            sets): p[0] lens distortion, p[1] vertical and
//                            p[2] horizontal perspective, p[3] rotation, p[4]
//                            zoom (added to the fit zoom), p[5] aspect, p[6]
//                            shift (entries 0, 1), p[7] centre (entries 0, 1),
//                            p[8] automatic zoom (on when not 0), p[9]
//                            trapezoids and stretches (entries 0..3); all
//                            centred on 0.5. Positions outside the source
//                            give black.
//
// Results: MP_SUCCESS, MP_OUTOFMEMORY, MP_CANCELLED, MP_ZEROPOINTER,
// MP_BADSIZE. Every result but MP_SUCCESS leaves the destination untouched;
// source and destination may be one buffer.
#pragma once

#include "MP_calc_fxframe.h"

// The most tasks a band of the RAW geometry has: one out-of-range counter each.
#define MP_RAWGEOMETRY_MAXTASKS 64

struct MP_LensParamBlock
{
    MP_FxBlock fx;
    // chromatic zoom
    float factor[3];        // k for red, green, blue
    float inverseZoom;      // 1 / Z
    float cx, cy;           // centre in pixels
    // RAW geometry
    float lensSign;         // 0: no lens correction
    float lensF, lensQ;     // f and the radial factor as used
    float pv, ph, theta, zoom, aspect, sx, sy;
    float t, u, vs, hs;     // trapezoids, vertical and horizontal stretch
    int counters[MP_RAWGEOMETRY_MAXTASKS];
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelChromaticZoom(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelRAWGeometry(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                            unsigned srcBpp, unsigned dstBpp, MP_Params* params);

void MP_Task_calcPixelChromaticZoom(TaskFuncParams task);
void MP_Task_calcPixelChromaticZoomReduced(TaskFuncParams task);
// Resampling of rows y_start..y_end - 1 into the work buffer.
void MP_Task_calcPixelRAWGeometry(TaskFuncParams task);
// Counts the border pixels of its rows that map outside the source into
// counters[thread_index], stopping after the first row that finds one.
void MP_Coord_calcPixelRAWGeometry(TaskFuncParams task);

// Source position of output pixel (x, y) under the RAW geometry of the
// block (for the block's width and height); false when it is outside.
bool MP_RAWGeometryPosition(const struct MP_LensParamBlock* block, int x, int y, float* sx, float* sy);

#ifdef __cplusplus
}
#endif
