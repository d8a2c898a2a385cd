// The selective painter's brush: a 1,024 x 1,024 Grey16 tip that follows the
// picture's edges, built around a picture position either by casting rays
// from the centre that lose strength at edges (type 1) or by growing a region
// that stops at edges (type 2), then softened; and the operations that lay
// the tip into a Grey16 mask of the picture's resolution. Brush pixel
// (512, 512) lies on the given position, one brush pixel per picture pixel.
// The brush buffers are engine globals: one brush operation at a time.
#pragma once

#include <stdint.h>

#define MP_SP_BRUSH_SIZE 1024

#ifdef __cplusplus
extern "C" {
#endif

// The tip, weight 0..65,535 per brush pixel, row-major.
extern unsigned short MP_SP_Brush[MP_SP_BRUSH_SIZE * MP_SP_BRUSH_SIZE];

// Rebuilds the tip. size (diameter / 1,024), opacity, edge detection and
// softness are held to 0..1 (NaN as 0) and the centre to the picture; a null
// picture or an empty size leaves the tip as it was. Types other than 1 and 2
// keep the shape and only soften it.
void MP_UI_CalcSPBrush(int type, int x, int y, int width, int height, const unsigned short* picture, float size,
                       float opacity, float edge, float softness);
void MP_UI_ClearSPBrush(void);
unsigned short* MP_UI_GetSPBrushPointer(void);
// size x min(1, sqrt(width x height / 24,000,000)).
float MP_UI_MatchSPBrushSizeToReferenceSize(int width, int height, float size);

// The tip laid into the width x height mask centred at (x, y): raise towards
// 65,535 or a level (never above it), lower towards 0 or a level (never
// below it), or, for the common form, towards `target` in `direction` (1
// raise, -1 lower, else nothing). Two passes, each moving a pixel by tip / 8
// of 16,384 of the way. A null mask changes nothing.
void MP_UI_AddSPBrushToMask(int x, int y, int width, int height, unsigned short* mask);
void MP_UI_AddSPBrushToMaskClip(int x, int y, int width, int height, unsigned short* mask, int level);
void MP_UI_SubSPBrushToMask(int x, int y, int width, int height, unsigned short* mask);
void MP_UI_SubSPBrushToMaskClip(int x, int y, int width, int height, unsigned short* mask, int level);
void MP_UI_ClrSPBrushToMask(int x, int y, int width, int height, unsigned short* mask, unsigned short target,
                            int direction);
// Blurs the mask under the tip, weighted by the tip.
void MP_UI_BlurSPBrushToMask(int x, int y, int width, int height, unsigned short* mask);
// Box radius of that blur: 4 below 8 megapixels, 5 below 33, else 6.
int MP_CalcBlurBrushSizeFromImageSize(int width, int height);

#ifdef __cplusplus
}
#endif
