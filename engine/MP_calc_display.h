// Picture display renderers: a 16-bit RGB picture (or an exposure's weight
// maps) into 32-bit display words 0xAARRGGBB at display size. They run on the
// caller's thread, allocate nothing and write only trunc(width) words in each
// of trunc(height) target rows. Sampling is nearest neighbour; the region is
// not clamped to the picture, the caller keeps it inside.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Colour display of the region (x0, y0)..(x1, y1) in source pixels. The
// engine's limit-pixel mode marks clipped highlights and shadows and takes
// precedence over the gamma switch; otherwise a non-zero switch applies the
// display gamma (rebuilt into MP_itemp_table on each such call).
void MP_UI_previewColor(const unsigned short* source, unsigned int* target, int gamma, float width, float height,
                        float pitch, float sourceWidth, float sourceHeight, float x0, float y0, float x1, float y1);
// The high byte of each channel, no gamma, no limit marking.
void MP_UI_previewColorSimple(const unsigned short* source, unsigned int* target, float width, float height,
                              float pitch, float sourceWidth, float sourceHeight, float x0, float y0, float x1,
                              float y1);
// Grey display of one exposure's fusion weight: automatic weight plus twice
// the manual weight passed through MP_mwtemp_table.
void MP_UI_previewWeightmap(const unsigned short* autoWeight, const short* manualWeight, unsigned int* target,
                            float width, float height, float pitch, float sourceWidth, float sourceHeight, float x0,
                            float y0, float x1, float y1);
// Enlarges a block of columns x rows display words into a grid of cells of
// (targetWidth / columns) x (targetHeight / rows), framed dark grey, the
// centre cell and the outer frame white.
void MP_UI_previewPixelGrid(int targetWidth, int targetHeight, int columns, int rows, const unsigned int* source,
                            unsigned int* target);

#ifdef __cplusplus
}
#endif
