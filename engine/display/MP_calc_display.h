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

#ifdef __cplusplus
extern "C" {
#endif

// The soft dark halo of a burnt-in caption. `mask` is the crop's RGB48 buffer
// (cropWidth x cropHeight, crop coordinates; a pixel is text when its red
// sample is non-zero). In `image` (imageWidth pixels per row, picture
// coordinates) every non-text pixel of the columns minX - 5 <= x < maxX + 5
// and rows minY - 5 <= y < maxY + 5 (minX..maxX, minY..maxY: the text
// rectangle, inclusive), clipped to the crop left..right, top..bottom
// (exclusive), is darkened by (n - t) / n, where n is
// the pixel count of its 11 x 11 neighbourhood clipped to the crop and t the
// text pixels in it. Returns MP_ZEROPOINTER for null buffers, MP_OUTOFMEMORY
// when the count table cannot be made (the image is then untouched), else
// MP_SUCCESS; a rectangle outside the crop changes nothing.
int MP_UI_calcCropViewShadowedText(unsigned short* image, const unsigned short* mask, int imageWidth, int cropWidth,
                                   int cropHeight, int minX, int maxX, int minY, int maxY, int left, int right,
                                   int top, int bottom);

#ifdef __cplusplus
}
#endif
