// Exposure alignment. Every picture is reduced to a median threshold bitmap
// (one byte per pixel: the luminance band the pixel lies in, the band limits
// being percentiles of the picture's own histogram), so that two shots of one
// scene at different exposures give nearly the same bitmap. Congruence, the
// share of equal bytes of two bitmaps, is the one quality measure; the
// searches (shift, rotation, zoom, local mesh) maximise it and replace the
// picture by its aligned version only when it rose.
//
// Pictures are RGB48 (R, G, B unsigned 16-bit, interleaved, rows top-down,
// no padding). Bitmaps are width x height bytes.
//
// `job` selects the task list the stripes of an operation run on: 0..31, one
// per alignment job running at once (two jobs running together must use
// different indices); -1, or any index outside 0..31, runs everything in the
// calling thread. Each call keeps its stripe arguments on its own stack, so
// jobs share nothing but the read-only reference bitmap and the settings.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Result codes of the alignment searches.
#define MP_ALIGN_OK 0
#define MP_ALIGN_NOBUFFER (-1)    // a work buffer or the reference bitmap is missing
#define MP_ALIGN_NOPICTURE (-2)   // the picture or the reference picture is null
#define MP_ALIGN_NOINFO (-3)      // the picture carries too little information
#define MP_ALIGN_CONGRUENT (-4)   // already congruent, nothing to do
#define MP_ALIGN_NOIMPROVE (-5)   // nothing found, or the result was not better
// The calculation cancel request was raised during the search: the picture
// is left as it was (a half-built bitmap or work copy is never copied back).
#define MP_ALIGN_CANCELLED (-6)

// ---- Median threshold bitmaps ----

// Builds the bitmap with the level count of MP_UI_GetAlignMTBSize (2, 6, else
// 4). low, mid and high (each may be null) receive the reported band limits
// as fractions 0..1 of the luminance range.
void MP_convertToMTB(int job, const unsigned short* picture, unsigned char* bitmap, int width, int height,
                     float* low, float* mid, float* high);
void MP_convertToMTB2(int job, const unsigned short* picture, unsigned char* bitmap, int width, int height,
                      float* low, float* mid, float* high);
void MP_convertToMTB4(int job, const unsigned short* picture, unsigned char* bitmap, int width, int height,
                      float* low, float* mid, float* high);
void MP_convertToMTB6(int job, const unsigned short* picture, unsigned char* bitmap, int width, int height,
                      float* low, float* mid, float* high);
void MP_convertToMTB12(int job, const unsigned short* picture, unsigned char* bitmap, int width, int height,
                       float* low, float* mid, float* high);
// bitmap[p] = table[L(p)] with L = (R * WR + G * WG + B * WB) >> 16, limited
// to the table's 16,384 entries.
void MP_remapMTBfromtable(int job, const unsigned short* picture, unsigned char* bitmap, int width, int height,
                          int WR, int WG, int WB, const unsigned char* table);
void MP_remapMTB(const unsigned short* picture, unsigned char* bitmap, int width, int firstRow, int endRow, int WR,
                 int WG, int WB, const unsigned char* table);

// Smooths the bitmap in place; scratch is width x height bytes. Radius 2 on a
// picture larger than 4 x 4 takes the 4 x 4 box (window x-1..x+2), anything
// else the N x N box. Without memory for its column sums the bitmap stays.
void MP_smoothMTB(int job, int radius, int width, int height, unsigned char* bitmap, unsigned char* scratch);
void MP_smoothMTB4x4(int job, int width, int height, unsigned char* bitmap, unsigned char* scratch);
void MP_smoothMTBNxN(int job, int radius, int width, int height, unsigned char* bitmap, unsigned char* scratch);
void MP_hor_smoothMTB4x4(int width, int height, int firstRow, int endRow, const unsigned char* source,
                         unsigned char* destination);
void MP_smoothmedianMTB3x3(int job, int width, int height, unsigned char* bitmap, unsigned char* scratch);

// ---- Congruence ----

// Share of equal bytes at rows and columns 0, 4, 8, ...; 0 for a null bitmap.
float MP_calcMTBcongruence(const unsigned char* a, const unsigned char* b, int width, int height);
// Share of equal bytes over every pixel; 0 for a null bitmap.
float MP_calcMTBcongruenceFull(const unsigned char* a, const unsigned char* b, int width, int height);
// The same counted on the task pool; 0 for a null bitmap or no memory.
float MP_MT_calcMTBcongruenceFull(const unsigned char* a, const unsigned char* b, int width, int height);
// Straight congruence and that of b turned by 180 degrees; nothing is written
// for a null bitmap or without memory.
void MP_MT_calcMTBcongruenceFull_plusRotate180(const unsigned char* a, const unsigned char* b, int width, int height,
                                               float* straight, float* rotated);
// Full congruence of the picture's smoothed bitmap (built into `bitmap`, with
// `scratch` for the smoothing) with a fixed reference bitmap.
float MP_UI_CalcImageCongruenceConstantSrc(int job, const unsigned char* reference, unsigned char* scratch,
                                           unsigned char* bitmap, const unsigned short* picture, int width,
                                           int height);
float MP_UI_CalcImageCongruence(const unsigned short* a, const unsigned short* b, int width, int height);
// 1 when the picture has enough light and shade to be compared, else 0.
int MP_UI_CalcImageCongruencePossible(const unsigned short* picture, int width, int height);
// 1 minus the mean distance of the two pictures' colour directions.
float MP_calcRGBcongruenceFull(const unsigned short* a, const unsigned short* b, int width, int height);

// ---- Shift search and the shared copy ----

// Finds the shift (dx, dy) under which the picture's bitmap best matches the
// reference bitmap and shifts the picture in place. workBuffer, when not
// null, holds width x height x 8 bytes (bitmap, smoothing scratch, shifted
// picture); else the operation allocates them. before receives the
// congruence before, after (may be null) the one after; left..bottom the part
// of the picture that still holds content. Result: MP_ALIGN_*.
int MP_UI_buildAlignmentScroll(int job, unsigned char* workBuffer, const unsigned short* reference,
                               unsigned short* picture, int width, int height, float quality, float radius,
                               float* before, float* after, int* left, int* top, int* right, int* bottom,
                               const unsigned char* referenceBitmap);
// Rows firstRow..endRow-1 of the picture shifted by (dx, dy): destination
// (x, y) = source (x + dx, y + dy), coordinates clamped to the picture.
void MP_UI_remapAlignmentScroll(int dx, int dy, int width, int height, int firstRow, int endRow,
                                unsigned short* destination, const unsigned short* source);
// Copies an RGB48 picture, on the job's task list in `threads` stripes.
void MP_UI_CopyBufferForAlignment(int threads, int job, int width, int height, const unsigned short* source,
                                  unsigned short* destination);

// ---- Detail alignment ----

// Moves the nodes of a regular mesh (cellSize pixels apart) to where a
// diamond window of the bitmap best matches the reference, smooths the moves
// and warps the picture through the mesh. quality 0..1 sets the window,
// radius the largest move, threshold (0.8..0.9999999) the share of equal
// samples a node needs to move; interpolation > 0 samples bilinearly.
int MP_UI_buildAlignmentDetail(int job, unsigned char* workBuffer, const unsigned short* reference,
                               unsigned short* picture, int width, int height, float quality, float radius,
                               float threshold, int interpolation, int cellSize, float* before, float* after,
                               const unsigned char* referenceBitmap);
// Detail alignment with a fine mesh (10 pixels) and a small window.
int MP_UI_buildAlignmentMicroDetail(int job, unsigned char* workBuffer, const unsigned short* reference,
                                    unsigned short* picture, int width, int height, int interpolation,
                                    float* before, float* after, const unsigned char* referenceBitmap);

// ---- Rotation and zoom ----

int MP_UI_buildAlignmentRotate(int pass, int job, unsigned char* workBuffer, const unsigned short* reference,
                               unsigned short* picture, int width, int height, int interpolation, float* before,
                               float* after, int* left, int* top, int* right, int* bottom,
                               const unsigned char* referenceBitmap);
// Congruence of one rotation candidate (angle in radians, centre in pixels);
// best is the best so far, for stopping early.
float MP_buildAlignmentRotateSingle(int job, const unsigned char* reference, const unsigned char* bitmap, int width,
                                    int height, float angle, float cx, float cy, float best);
// Rows firstRow..endRow-1 of the turned picture; the corners are the source
// positions of the destination corners (0,0), (w,0), (0,h) and (w,h).
void MP_calc_remapAlignmentRotate(int mode, int width, int height, int firstRow, int endRow,
                                  unsigned short* destination, float x00, float y00, float x10, float y10, float x01,
                                  float y01, float x11, float y11, const unsigned short* source);

int MP_UI_buildAlignmentZoom(int pass, int job, unsigned char* workBuffer, const unsigned short* reference,
                             unsigned short* picture, int width, int height, int interpolation, float* before,
                             float* after, int* left, int* top, int* right, int* bottom,
                             const unsigned char* referenceBitmap);
// Congruence of one zoom candidate; columnTable holds 30,000 ints.
float MP_buildAlignmentZoomSingle(int* columnTable, const unsigned char* reference, const unsigned char* bitmap,
                                  int width, int height, float factor, float cx, float cy, float best);

// ---- The winning candidate ----

// What the last search on the calling thread found (its own thread only, so
// parallel jobs never see each other's): the shift, the angle in degrees and
// its centre, the zoom factor and its centre. Reset at the start of every
// search; a search that ends before it searched leaves the neutral values.
typedef struct MP_AlignCandidate
{
    int dx, dy;
    float angle, rotateCx, rotateCy;
    float zoom, zoomCx, zoomCy;
} MP_AlignCandidate;
void MP_UI_GetLastAlignCandidate(MP_AlignCandidate* candidate);

#ifdef __cplusplus
}
#endif
