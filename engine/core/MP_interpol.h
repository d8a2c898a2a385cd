// Sampling of interleaved three-channel pictures at fractional positions:
// nearest-pixel and bilinear reads of RGB48 (16 bits per channel) and 8-bit
// textures, with the position clamped to the picture or wrapped around it
// ("Seemless", for tiling textures), and the line resamplers of the exposure
// alignment, which take their weights from MP_iinterpoltable (MP_zoom.h).
//
// Pixel (x, y) of a W x H picture starts at index 3 * (y * W + x). Weights are
// 14-bit fixed point (16384 = 1.0); the blend runs vertically first, then
// horizontally, each step shifted right by 14. Float results are the 16-bit
// value times MP_INV65535. 8-bit sources reach the 16-bit scale in the
// vertical step (factor 256, so 255 becomes 65280).
//
// Clamped members take the fraction from the unclamped coordinate: a negative
// coordinate extrapolates from the edge pair. All are pure functions and may
// run in any number of stripes at once.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// One output column of an alignment remap table.
typedef struct MP_RemapTableEntry
{
    int offset0; // index of the left source pixel (column * 3)
    int offset1; // index of its right neighbour
    int weight;  // 0..16384, from MP_iinterpoltable
    int valid;   // 1 inside the source row, 0 outside
} MP_RemapTableEntry;

// Bilinear, clamped, 16-bit source.
void MP_tex2D16intBilinear(int w, int h, const unsigned short* img, float x, float y, float* r, float* g, float* b);
float MP_tex2D16intBilinearR(int w, int h, const unsigned short* img, float x, float y);
float MP_tex2D16intBilinearG(int w, int h, const unsigned short* img, float x, float y);
float MP_tex2D16intBilinearB(int w, int h, const unsigned short* img, float x, float y);
void MP_tex2D16intBilinearToInt(int w, int h, const unsigned short* img, float x, float y, int* r, int* g, int* b);
// Adds R, G, B to the three ints, to accumulate several samples.
void MP_tex2D16intBilinearAddToInt(int w, int h, const unsigned short* img, float x, float y, int* r, int* g, int* b);
void MP_tex2D16intBilinearToUShort(int w, int h, const unsigned short* img, float x, float y, unsigned short* r,
                                   unsigned short* g, unsigned short* b);
void MP_tex2D16intBilinearToUShortRG(int w, int h, const unsigned short* img, float x, float y, unsigned short* r,
                                     unsigned short* g);
int MP_tex2D16intBilinearGreenToInt(int w, int h, const unsigned short* img, float x, float y);
// As MP_tex2D16intBilinearToInt, but a negative coordinate counts as beyond
// the far edge and offsets are 64-bit, for pictures above 715 million pixels.
void MP_ui64_tex2D16intBilinearToInt(int w, int h, const unsigned short* img, float x, float y, int* r, int* g, int* b);

// Bilinear, clamped, 8-bit source; results on the 16-bit scale.
void MP_tex2D8intBilinear(int w, int h, const unsigned char* img, float x, float y, float* r, float* g, float* b);
void MP_tex2D8intBilinearRG(int w, int h, const unsigned char* img, float x, float y, float* r, float* g);
int MP_tex2D8intBilinearGreenToInt(int w, int h, const unsigned char* img, float x, float y);

// Bilinear, wrapped.
void MP_tex2D16intBilinearSeemless(int w, int h, const unsigned short* img, float x, float y, float* r, float* g,
                                   float* b);
float MP_tex2D16intBilinearSeemlessG(int w, int h, const unsigned short* img, float x, float y);
void MP_tex2D16intBilinearSeemlessToInt(int w, int h, const unsigned short* img, float x, float y, int* r, int* g,
                                        int* b);
void MP_tex2D8intBilinearSeemless(int w, int h, const unsigned char* img, float x, float y, float* r, float* g,
                                  float* b);
float MP_tex2D8intBilinearSeemlessG(int w, int h, const unsigned char* img, float x, float y);
int MP_tex2D8intBilinearSeemlessGToInt(int w, int h, const unsigned char* img, float x, float y);
// Adds five values on the 16-bit scale to acc[0..4]: R, G, B of the texture
// and channels 0 and 2 of the second map (same size), sampled at one place.
void MP_tex2D8intBilinearSeemlessRGBUVaddToInt(int w, int h, const unsigned char* img, const unsigned char* uv,
                                               float x, float y, int* acc);

// Nearest pixel ((int)x, (int)y).
void MP_tex2D16intToInt(int w, int h, const unsigned short* img, float x, float y, int* r, int* g, int* b);
void MP_ui64_tex2D16intToInt(int w, int h, const unsigned short* img, float x, float y, int* r, int* g, int* b);
void MP_tex2D8intToInt(int w, int h, const unsigned char* img, float x, float y, int* r, int* g, int* b);
void MP_tex2D16intSeemless(int w, int h, const unsigned short* img, float x, float y, float* r, float* g, float* b);

// Exposure alignment: bilinear with both weights from MP_iinterpoltable,
// looked up by the fraction quantised to 1/255. pixel receives R, G, B.
void MP_tex2D16intAlignToUShort(int w, int h, const unsigned short* img, float x, float y, unsigned short* pixel);
// w output pixels of row y, the first at x = xStart, each next one step on.
void MP_line2D16intAlignToUShort(int w, int h, const unsigned short* img, unsigned short* line, float xStart,
                                 float xStep, float y);
// As above, but output pixels whose (int)x lies outside 0..w-1 stay unwritten.
void MP_lineclip2D16intAlignToUShort(int w, int h, const unsigned short* img, unsigned short* line, float xStart,
                                     float xStep, float y);
// count entries for the positions xStart + i * xStep in a row of count pixels.
void MP_calcremaptablezoomAlignToUShort(int count, MP_RemapTableEntry* table, float xStart, float xStep);
// w output pixels of row y through a remap table of w entries, all taken as valid.
void MP_line2D16intAlignToUShortRemapTable(int w, int h, const unsigned short* img, unsigned short* line,
                                           const MP_RemapTableEntry* table, float y);
// As above, skipping entries whose valid flag is not 1.
void MP_lineclip2D16intAlignToUShortRemapTable(int w, int h, const unsigned short* img, unsigned short* line,
                                               const MP_RemapTableEntry* table, float y);

#ifdef __cplusplus
}
#endif
