// The painting effects: drawings whose lines follow the local contrast,
// comic pictures, light drawing and hatching, regions of flat colour, chalk
// on a board, brush stamps and oil dabs.
//
//   "Bleistiftzeichnung"  MP_calcPixelPencilPaint, "Buntstiftzeichnung"
//                         MP_calcPixelColorPencilPaint: p[0] "Linienstärke",
//                         p[1] "Linienhärte", p[2] "Maskierung", p[3] combo,
//                         p[4] geometry.
//   "Comic-Stil"          MP_calcPixelComicPaint: p[0] "Radius", p[1]
//                         "Linienstärke", p[2] "Solarisierung", p[3]
//                         "Abstufungen", p[4] "Farbe" (ink), p[5] combo,
//                         p[6] geometry.
//   "Lichtzeichnung"      MP_calcPixelLightPaint: p[0] "Intensität", p[1]
//                         "Kontrast", p[2] "Sättigung", p[3] "Glätten", p[4]
//                         "Blenden", p[5] combo, p[6] geometry.
//   "Schraffur"           MP_calcPixelHatching: p[0] "Dichte", p[1] "Länge",
//                         p[2] "Richtung", p[3] "Intensität", p[4] combo,
//                         p[5] geometry. Its strokes follow the thread count
//                         (a stroke that crosses a stripe border is drawn
//                         after the others).
//   "Pinselzeichnung"     MP_calcPixelPainting: p[0] "Pinsel", p[1]
//                         "Schärfe", p[2] combo, p[3] geometry.
//   "Barock Gemälde"      MP_calcPixelOelbild: p[0] "Relief", p[1] "Pinsel",
//                         p[2] "Schärfe", p[3] "Lichtquelle", p[4] combo,
//                         p[5] geometry.
//   "Kreidezeichnung"     MP_calcPixelChalkPaint: p[0] "Typ" (textures
//                         510..513), p[1] "Details", p[2] "Feinheit", p[3]
//                         "Bleichen", p[4] "Blenden", p[5] "Farbton", p[6]
//                         combo, p[7] geometry.
//   "Pinselstriche"       MP_calcPixelPaintbrush: p[0] "Typ" (stamps
//                         440..471), p[1] "Schichten", p[2] "Größe", p[3]
//                         "Deckkraft", p[4] "Zufall", p[5] "Relief", p[6]
//                         "Position", p[7] combo, p[8] geometry.
//   "Pinselstriche (Aquarell)" MP_calcPixelAquaPaintbrush: p[0] "Typ"
//                         (stamps 770..785), p[1] "Schichten", p[2]
//                         "Deckkraft", p[3] "Detail", p[4] "Feinheit", p[5]
//                         "Glätten", p[6] "Zufall", p[7] combo, p[8] geometry.
//   "Gemälde"             MP_calcPixelOilpaint: p[0] "Radius", p[1] combo,
//                         p[2] geometry.
//
// Every kernel computes into buffers of its own and writes the destination
// once at the end, so source and destination may be one buffer, and a
// cancelled or failed run (MP_CANCELLED, MP_OUTOFMEMORY, MP_EMPTYTEXTURE)
// leaves the destination untouched.
#pragma once

#include "MP_calccl_driverframe.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MP_PAINTING_DRIVER(name)                                                                                       \
    int name(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,           \
             unsigned dstBpp, MP_Params* params)

MP_PAINTING_DRIVER(MP_calcPixelPencilPaint);
MP_PAINTING_DRIVER(MP_calcPixelColorPencilPaint);
MP_PAINTING_DRIVER(MP_calcPixelComicPaint);
MP_PAINTING_DRIVER(MP_calcPixelLightPaint);
MP_PAINTING_DRIVER(MP_calcPixelHatching);
MP_PAINTING_DRIVER(MP_calcPixelPainting);
MP_PAINTING_DRIVER(MP_calcPixelOelbild);
MP_PAINTING_DRIVER(MP_calcPixelChalkPaint);
MP_PAINTING_DRIVER(MP_calcPixelPaintbrush);
MP_PAINTING_DRIVER(MP_calcPixelAquaPaintbrush);
MP_PAINTING_DRIVER(MP_calcPixelOilpaint);

// Region growing of the stroke paintings, on the dispatcher's thread.
void MP_calcPaintingRecursion(int x, int y, int region, int depth, int limit, float tolerance);
void MP_calcPaintingRecursionPanorama(int x, int y, int region, int depth, int limit, float tolerance);
void MP_calcOelbildRecursion(int x, int y, int depth, int value);
void MP_calcOelbildRecursionPanorama(int x, int y, int depth, int value);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
// Depth limit of the region growing: "Pinsel" 1 at full size gives 1,001;
// edited presets cannot ask for more.
#define MP_PAINTING_MAX_DEPTH 1001

// Column x + dx of a window that may reach past the picture's sides, taken
// round the picture (panorama mode): a window wider than the picture sees
// columns more than once, as the wrapped picture repeats.
inline int MP_PaintWrapColumn(int column, int width)
{
    column %= width;
    return column < 0 ? column + width : column;
}

// The 14-bit luminance plane of rows [first, end) of an RGB48 picture:
// (wr R + wg G + wb B) >> 14 with wr = trunc(16384 lumr) etc.
void MP_PaintLuminanceRows(const unsigned short* picture, unsigned short* plane, int width, int first, int end,
                           const MP_Params* params);
#endif
