// Whole-mask operations of the selective painter on Grey16 masks (one
// unsigned short per pixel, 0 no effect .. 65,535 full effect): flood fill,
// pick by colour or luminance around a clicked position, soft erosion and
// dilation, smoothing and pasting one mask onto another. They run in row
// stripes on the task pool and share the engine's scratch buffer, the shared
// integer table and the cached pick reference picture: one at a time.
#pragma once

#ifdef __cplusplus
// The erosion and dilation run their rows in an AVX2 form on processors that
// have it; a test turns that off to hold the plain form to the same bits.
void MP_SPMaskAllowVectorLoops(bool allowed);
bool MP_SPMaskVectorLoopsInUse();

extern "C" {
#endif

// Sets to max(0, opacity - 192) the 4-connected area of pixels below that
// value around (x, y), and (x, y) itself. A position outside the mask, a
// null mask or a failed allocation changes nothing.
void MP_UI_FillMaskAtPos(int x, int y, int width, int height, unsigned short* mask, unsigned short opacity);

// Pick: a mask from the distance of every pixel's colour (mode 1) or
// luminance (mode 0) to the mean around (x, y), falling to 0 at the
// tolerance. add 1 merges by maximum, any other value overwrites. 0; -1 no
// scratch buffer or reference picture; -2 null mask or picture; -99 another
// mode.
int MP_UI_CreateMaskAtPos(int mode, int add, int x, int y, int width, int height, float tolerance,
                          unsigned short* mask, const unsigned short* picture);
int MP_CreateMaskAtPosFromColor(int overwrite, int x, int y, int width, int height, unsigned short* mask,
                                float tolerance, const unsigned short* picture);
int MP_CreateMaskAtPosFromLuminance(int overwrite, int x, int y, int width, int height, unsigned short* mask,
                                    float tolerance, const unsigned short* picture);

// The pick's reference picture (blurred copy for mode 0, blurred colour
// direction for mode 1), built once per size and mode and kept until
// MP_UI_ReleaseCreateMaskBuffer; null when it cannot be built.
unsigned short* MP_UI_AllocCreateMaskBuffer(int width, int height, const unsigned short* picture, int mode);

// Mean colour of the square of side 2 x radius + 1 around (x, y), the
// coordinates held to the picture. 0, 0, 0 for a null picture.
void MP_CreateBlurredRGBFromPos(int x, int y, int width, int height, const unsigned short* picture, int radius,
                                int* red, int* green, int* blue);

// Passes of soft erosion (towards darker neighbours) or dilation (towards
// brighter ones). 0; -2 null mask; -7 empty size; -1 no scratch buffer.
int MP_MT_CalcSPGrey16Erode(int passes, int width, int height, unsigned short* mask);
int MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, unsigned short* mask);

// Box blur of the mask in place, light (strong 0) or strong. 0, -7 empty
// size, -2 null mask, or the blur's own failure (the mask then unchanged).
int MP_MT_CalcSPGrey16Smooth(int strong, int width, int height, unsigned short* mask);

// destination = source (mode 0), max (1), min (2) or |destination - source|
// (3); other modes change nothing. 0, -7 empty size, -2 a null mask.
int MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const unsigned short* source,
                                   unsigned short* destination);

#ifdef __cplusplus
}
#endif
