// Conversions between the engine's pixel formats and those of the display and
// of the image-file library, and whole-picture rotation, flip and mirror.
//
// RGB48: three 16-bit channels R, G, B per pixel, rows top to bottom without
// gaps. ARGB8888: one word per pixel, alpha in bits 24..31, red 16..23,
// green 8..15, blue 0..7. RGB888: bytes R, G, B. Float RGB: three floats.
// Image-file bitmaps run bottom-up: scan line i pairs with row height-1-i.
//
// Every operation splits its rows into stripes on the task pool and returns
// an MP_ code: MP_SUCCESS (also for an empty picture), MP_ZEROPOINTER for a
// missing buffer or bitmap, MP_BADSIZE for a bitmap that is not of the stated
// type and size, MP_OUTOFMEMORY, or MP_CANCELLED when the calculation cancel
// request was set. On any error the destination is left as it was.
#pragma once

struct FIBITMAP;

#ifdef __cplusplus
extern "C" {
#endif

// Display words: the high byte of every channel, alpha 255.
int MP_UI_ConvertRGB48toARGB8888(int width, int height, const unsigned short* src, unsigned int* dst);
int MP_UI_ConvertRGB48toRGB888(int width, int height, const unsigned short* src, unsigned char* dst);

// Mask overlay: the rectangle x0 <= x < x1, y0 <= y < y1 of a Grey16 mask
// (cut to the source) becomes gamma-corrected ARGB words tinted by the red,
// green and blue multipliers (0..256, 256 keeps a channel); with
// alphaFromGrey the alpha equals the grey value, otherwise 255. Destination
// row y - y0 starts at (y - y0) * dstStride; rows and columns beyond
// dstHeight and dstStride are not written.
int MP_MT_ConvertGrey16toARGB8888(int srcWidth, int srcHeight, int x0, int y0, int x1, int y1, float gamma,
                                  int dstStride, int dstHeight, const unsigned short* src, unsigned int* dst,
                                  int alphaFromGrey, int red, int green, int blue);

// Float RGB bitmap (FIT_RGBF, created by the caller at the picture's size)
// from float RGB or RGB48, each sample raised to the HDR gamma setting.
int MP_own_FreeImage_torgbf_fromf32(int width, int height, struct FIBITMAP* bitmap, const float* src);
int MP_own_FreeImage_torgbf(int width, int height, struct FIBITMAP* bitmap, const unsigned short* src);
// RGB48 from a 24- or 32-bit FIT_BITMAP (bytes B, G, R, [A]); each byte
// becomes the high byte of its channel. pitch is not read.
int MP_own_FreeImage_frombitmap(int width, int height, struct FIBITMAP* bitmap, int pitch, unsigned short* dst);
// RGB48 from FIT_RGB16, unchanged; scan lines pitch bytes apart.
int MP_own_FreeImage_fromrgb16(int width, int height, struct FIBITMAP* bitmap, int pitch, unsigned short* dst);
// RGB48 from FIT_RGBF: negative samples are set to 0 in the bitmap itself,
// then the sample range is mapped onto 0..65535 with the HDR gamma, softened
// for ranges above 1. Prints the range found.
int MP_own_FreeImage_fromrgbf(int width, int height, struct FIBITMAP* bitmap, int pitch, unsigned short* dst);

// Turns, twists and zooms a picture about a centre (fractions of the picture):
// angle in turns (0.5 leaves the picture as it is, 0 and 1 turn it by half a
// turn), twist 0.5 none, zoom 0 none. Pixels that fall outside the source are
// black, or with `wrap` taken from the repeated picture. src and dst may be
// the same buffer.
int MP_UI_RotateBuffer(int width, int height, const unsigned short* src, unsigned short* dst, int wrap, float angle,
                       float twist, float zoom, float centreX, float centreY);

// Upside down / left to right, in place.
int MP_MT_FlipImageBuffer_ushort3(unsigned short* buffer, int width, int height);
int MP_MT_MirrorImageBuffer_ushort3(unsigned short* buffer, int width, int height);

// sin(2 pi i / 65535) for i = 0..65535 in single precision (i x 1/65535 x
// 2 x pi), the table of the rotations and distortions; the cosine of phase n
// is entry (n + 16384) & 0xFFFF. Built at first use, read-only afterwards.
const float* MP_SineTable(void);
// Table index of a phase already scaled to 65536 steps a turn: its integer
// part taken modulo 65536 (negative values wrap); a phase too large for an
// int, or not a number, gives 0.
int MP_PhaseIndex(float v);

#ifdef __cplusplus
}
#endif
