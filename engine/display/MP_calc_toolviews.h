// Tool view renderers: a picture fitted into a tool window's label (compare
// dock, crop window, geometry painter, texture selector) rendered into a
// buffer of view width x view height display words 0xAARRGGBB (pitch = view
// width) that the widget owns. The renderers run row stripes on the task pool
// and share the engine's flag and gamma tables: one at a time.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Integer fitted placement of a picture in the view as fractions of the view
// (left / W, top / H, right / W, bottom / H); null outputs are skipped; 1.
int MP_UI_previewCompareViewCalcValues(int viewWidth, int viewHeight, int pictureWidth, int pictureHeight,
                                       float* left, float* top, float* right, float* bottom);

// Two pictures of one size split by the line through the divider points
// (fractions of the placement); pixels whose luminance level lies in the
// selected band (mode 1 two bands around the positions, 2 between them, 3
// outside them, 0 none) are cross-hatched. Colour 0 renders grey; swap puts
// the right picture first. 1, or 0 for a null buffer or a failed row table.
int MP_UI_previewCompareViewLumMode(int viewWidth, int viewHeight, unsigned int* target, int pictureWidth,
                                    int pictureHeight, const unsigned short* leftPicture, float x1, float y1,
                                    float x2, float y2, float band1, float band2,
                                    const unsigned short* rightPicture, int leftGamma, int rightGamma, int swap,
                                    int lumMode, int colour);

// Grey ramp with ten tick columns and the selected luminance bands hatched in
// diagonal stripes that move with `phase`. 1, or 0 for a null target or empty
// size.
int MP_UI_previewCompareViewBarLumMode(int width, int height, unsigned int* target, int lumMode, int phase,
                                       float band1, float band2);

// The picture with everything outside the crop rectangle (fractions of the
// picture) dimmed to grey. With the first three outputs given it renders
// nothing and writes the placement fractions. 1; 0 with -1 written to every
// given output for a null target or picture.
int MP_UI_previewCropView(int viewWidth, int viewHeight, unsigned int* target, int pictureWidth, int pictureHeight,
                          const unsigned short* picture, float cropLeft, float cropTop, float cropRight,
                          float cropBottom, float* left, float* top, float* right, float* bottom);

// Placement computed in floating point, as fractions of the view; 1.
int MP_UI_previewGeometryViewCalcValues(int viewWidth, int viewHeight, int pictureWidth, int pictureHeight,
                                        float* left, float* top, float* right, float* bottom);

// The picture, darkened by the overlay strength, with the weight of the
// geometry sets (`count` floats, up to 32 sets of 8) laid over it. 1; 0 while
// a calculation runs, for a null target or picture, or when the geometry
// tables cannot be prepared.
int MP_UI_previewGeometryViewGeometries(int viewWidth, int viewHeight, unsigned int* target, int pictureWidth,
                                        int pictureHeight, const unsigned short* picture, float strength,
                                        const float* geometry, int count);

// Texture `slot` of the engine's texture table, fitted into the view and shown
// by its type code. 1; 0 for a null target, a slot outside the table or an
// empty slot.
int MP_UI_previewTextureView(int viewWidth, int viewHeight, unsigned int* target, int slot);

#ifdef __cplusplus
}
#endif
