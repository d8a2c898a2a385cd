// Measurements and detections of an RGB48 picture that the program keeps in
// its engine for later use: circle detection, quality estimates, noise
// measured in flat sample rectangles, and scene structure masks. Each
// operation reads its pictures and writes only the outputs it names.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// ---- Circles of one radius (circular Hough transform) ----
// The effective radius of all of them is min(max(1, radius), min(w, h) / 2).

// Edge mask (-1 on an edge, else 0): Sobel magnitude of (R + G + B) / 3,
// mirrored at the borders, at least `threshold`.
void MP_HoughCircle_CreateSobelEdges(const unsigned short* picture, short* edges, int width, int height,
                                     int threshold);
// Counts, for every centre, the edge pixels on its circle (saturating at
// 65535); the map is cleared first.
void MP_HoughCircle_Detect(const short* edges, unsigned short* houghMap, int width, int height, int radius);
void MP_HoughCircle_AccumulateCircle(unsigned short* houghMap, int width, int height, int cx, int cy, int r);
void MP_HoughCircle_AccumulatePixel(unsigned short* houghMap, int width, int height, int x, int y);
// entry x 65535 / (2 pi r), limited to 65535: a full circle scores about 65535.
void MP_HoughCircle_NormalizeHoughMap(unsigned short* houghMap, int width, int height, int radius);
// Paints the mean colour of the source disc around every centre above the
// threshold into the destination, by how far it lies above.
void MP_HoughCircle_PaintCircles(unsigned short* destination, const unsigned short* source,
                                 const unsigned short* houghMap, int width, int height, int radius, int threshold);
// Each map value into R, G and B.
void MP_HoughCircle_Map2RGB(unsigned short* destination, const short* map, int width, int height);

// ---- Quality estimates ----

float MP_UI_CalcQualityGammaValue(int width, int height, const unsigned short* picture);
float MP_UI_CalcQualityColorValue(int width, int height, const unsigned short* picture);
float MP_UI_CalcQualitySaturationValue(int width, int height, const unsigned short* picture, float exponent);
void MP_UI_CalcQualityBrillanceBrightnessValue(int width, int height, const unsigned short* picture,
                                               float* brilliance, float* brightness);
// Noise measured where the picture is flat, sharpness where it has detail
// (by its detail mask); a null output skips that measure; both 0 when the
// work images cannot be had.
void MP_UI_CalcQualityDenoiseSharpenValue(int width, int height, const unsigned short* picture,
                                          unsigned short* display, int step, int rebuild, float* noise,
                                          float* sharpness, int print);
// The largest sharpness over copies reduced by 4, 8, 16, 32 and 64.
float MP_UI_CalcQualityDetailsValue(int width, int height, const unsigned short* picture);
// Mean 3 x 3 high-pass energy of R + G + B; prints its line always.
float MP_UI_CalcDetailValue(int width, int height, const unsigned short* picture, int step);

// ---- Noise in flat sample rectangles ----

#define MP_NOISEGRID_CAPACITY 3000
extern int NoiseGridam;
extern int NoiseGridk[MP_NOISEGRID_CAPACITY];
extern float NoiseGridx1[MP_NOISEGRID_CAPACITY];
extern float NoiseGridx2[MP_NOISEGRID_CAPACITY];
extern float NoiseGridy1[MP_NOISEGRID_CAPACITY];
extern float NoiseGridy2[MP_NOISEGRID_CAPACITY];
extern float NoiseGridv[MP_NOISEGRID_CAPACITY];
extern int NoiseGridkmin;
extern int NoiseGridkspread;
extern float VarianceSum;

// Fills the store with square cells of moderate brightness and small range,
// ranked 1 (flattest) to 7.
void MP_UI_FindBestDeNoiseRectangles(int width, int height, const unsigned short* picture);
// Noise estimate 0..1.999 from the stored rectangles (or the whole picture).
float MP_MT_GetOptimizeDeNoiseValue(int width, int height, const unsigned short* picture, int step);
// Whole-picture high-pass estimate with a 3 x 3, 5 x 5 or 7 x 7 window.
float MP_MT_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* picture, int step, int window);
// Noise of one rectangle (pixel bounds); 0 for one too small to measure.
float MP_CalcOptimizeDeNoiseValuePattern3x3(int left, int right, int top, int bottom, int width, int height,
                                            int step, const unsigned short* picture);
// Greys the picture outside the stored rectangles and outlines them.
void MP_UI_ShowDeNoiseRectangles(int width, int height, unsigned short* picture);

// ---- Scene structure ----

// Sorts every pixel into up to four classes of the structure type (1..7
// scenes, 8 sharpness, 9 luminance, 10 saturation) as masks of 0 / 32767,
// softened by the smoothness (0..1). Masks untouched without scratch memory.
void MP_calcStructureDetection(int type, const unsigned short* source, const unsigned short* second, int width,
                               int height, unsigned short* mask1, unsigned short* mask2, unsigned short* mask3,
                               unsigned short* mask4, float smoothness);
// Per pixel L, D, cr, cg, cb (five unsigned 16-bit values).
void MP_calcStructureBuffer(const unsigned short* source, int width, int height, unsigned short* structure);
void MP_showStructureDetection(const unsigned short* source, unsigned short* destination, int width, int height,
                               const unsigned short* mask1, const unsigned short* mask2, const unsigned short* mask3,
                               const unsigned short* mask4, float f1, float f2, float f3, float f4, int c1, int c2,
                               int c3, int c4);
void MP_blendStructureDetection(const unsigned short* base, unsigned short* processed, int width, int height,
                                const unsigned short* mask1, const unsigned short* mask2,
                                const unsigned short* mask3, const unsigned short* mask4, float f1, float f2, float f3,
                                float f4);
void MP_showStructureChrominance(const unsigned short* ignored, unsigned short* destination, int width, int height,
                                 const unsigned short* structure);
void MP_showStructureDetail(const unsigned short* ignored, unsigned short* destination, int width, int height,
                            const unsigned short* structure);
void MP_showStructureLuminance(const unsigned short* ignored, unsigned short* destination, int width, int height,
                               const unsigned short* structure);

#ifdef __cplusplus
}
#endif
