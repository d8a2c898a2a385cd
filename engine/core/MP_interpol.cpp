/*
 * Reads three-channel interleaved pictures at fractional positions. A coordinate pair becomes taps
 * (two neighbour indices and a fraction per axis), the taps become four sample offsets, and a
 * blend per channel yields an int that is returned as it is, narrowed to 16 bits or scaled to
 * float. The alignment functions replace the plain fraction by a weight from a curve table, and
 * their line forms work out the row pair once per line. A remap table goes further and keeps the
 * column work for reuse on every line, so it has to be built before the functions that take it.
 * Nothing here keeps state between calls.
 */
#include "MP_interpol.h"
#include "MP_defs.h"
#include "MP_interpol_taps.h"
#include "MP_zoom.h"

#include <cmath>
#include <cstdint>

namespace {

using namespace mp_interpol;

// Weight of the alignment curve for a fraction. The index is clamped to the
// table: a negative coordinate has a negative fraction.
int curveWeight(float v)
{
    // The cast cuts towards zero, so 3.5 has fraction 0.5 and index 127, while -0.25 has fraction
    // -0.25 and index -63, which the clamp turns into 0. The coordinate itself must fit an int.
    int i = static_cast<int>((v - static_cast<float>(static_cast<int>(v))) * 255.0f);
    i = i < 0 ? 0 : (i > 255 ? 255 : i);
    return MP_iinterpoltable[i];
}

// The texture-and-map member's own form of the vertical step.
int blend8Delta(const unsigned char* img, const Quad<int>& q, int fx, int fy, int c)
{
    const int p00 = img[q.p00 + c], p01 = img[q.p01 + c], p10 = img[q.p10 + c], p11 = img[q.p11 + c];
    // Interpolates from the difference of the two samples, on a scale of 256 per byte step.
    // Example: 100 and 200 with fy = 8192 give 25600 + (819200 >> 6) = 38400, which is 150 * 256;
    // fy = 16384 would reach the second sample in full.
    const int left = p00 * 256 + (((p01 - p00) * fy) >> 6);
    const int right = p10 * 256 + (((p11 - p10) * fy) >> 6);
    return horizontal(left, right, fx);
}

// Full scale is 65535, so a byte scaled by 256 ends at 255 * 256 = 65280, or about 0.996.
float toFloat(int v)
{
    return static_cast<float>(v) * MP_INV65535;
}

// A resolved position without its picture: the offsets and fractions are worked out once and then
// serve each channel c that is asked for. It fits only pictures of the width and height it was
// made for.
struct Sample16
{
    Quad<int> q;
    int fx, fy;
    int operator()(const unsigned short* img, int c) const { return blend16(img, q, fx, fy, c); }
};

// Position whose neighbours come from the clamping taps; x goes with the width and y with the
// height.
Sample16 clamped16(int w, int h, float x, float y)
{
    const Taps tx = clampTaps(x, w), ty = clampTaps(y, h);
    return {quad<int>(w, tx, ty), tx.f, ty.f};
}

// The same for the repeating picture: only the choice of neighbours differs, the blend is shared.
Sample16 wrapped16(int w, int h, float x, float y)
{
    const Taps tx = wrapTaps(x, w), ty = wrapTaps(y, h);
    return {quad<int>(w, tx, ty), tx.f, ty.f};
}

// Takes only the neighbour indices from the taps. Their linear fractions are ignored, and the
// curve weights handed back through wx and wy take their place.
Quad<int> alignQuad(int w, int h, float x, float y, int* wx, int* wy)
{
    const Taps tx = clampTaps(x, w), ty = clampTaps(y, h);
    *wx = curveWeight(x);
    *wy = curveWeight(y);
    return quad<int>(w, tx, ty);
}

// Writes exactly three consecutive values, so `out` must point at the first channel of a pixel.
void storePixel(unsigned short* out, const unsigned short* img, const Quad<int>& q, int wx, int wy)
{
    for (int c = 0; c < 3; ++c)
        out[c] = static_cast<unsigned short>(blend16(img, q, wx, wy, c));
}

// The fixed row pair of an alignment line: row offsets and the curve weight.
struct LineRows
{
    int r0, r1, wy;
};

// The factors 3 and w are already applied, so adding a column offset of 3 * column gives the
// sample index directly.
LineRows lineRows(int w, int h, float y)
{
    const Taps ty = clampTaps(y, h);
    return {3 * ty.i0 * w, 3 * ty.i1 * w, curveWeight(y)};
}

void storeLinePixel(unsigned short* out, const unsigned short* img, const LineRows& rows, int off0, int off1, int wx)
{
    const Quad<int> q{rows.r0 + off0, rows.r0 + off1, rows.r1 + off0, rows.r1 + off1};
    storePixel(out, img, q, wx, rows.wy);
}

// w is both the source width and the number of output pixels. With Clip, a pixel whose column lies
// outside the source is skipped and `line` keeps what it held; without it every pixel is written.
template <bool Clip>
void alignLine(int w, int h, const unsigned short* img, unsigned short* line, float xStart, float xStep, float y)
{
    const LineRows rows = lineRows(w, h, y);
    float x = xStart;
    // x advances in the loop header so that pixels skipped by `continue` still move the position
    // on. It is a running sum, so its rounding can differ slightly from the remap table, which
    // multiplies.
    for (int i = 0; i < w; ++i, x += xStep) {
        const int xi = static_cast<int>(x);
        // The test uses the cut value: x = -0.4 becomes column 0 and is still drawn, x = -1 is the
        // first to be skipped on the left.
        if (Clip && (xi < 0 || xi > w - 1))
            continue;
        const Taps tx = clampTaps(x, w);
        storeLinePixel(line + 3 * static_cast<int64_t>(i), img, rows, 3 * tx.i0, 3 * tx.i1, curveWeight(x));
    }
}

// The horizontal work is read from the table, which must hold at least w entries made for this
// picture width; only the row pair and its weight are computed here.
template <bool Clip>
void alignLineRemap(int w, int h, const unsigned short* img, unsigned short* line, const MP_RemapTableEntry* table,
                    float y)
{
    const LineRows rows = lineRows(w, h, y);
    for (int i = 0; i < w; ++i) {
        const MP_RemapTableEntry& e = table[i];
        if (Clip && e.valid != 1)
            continue;
        storeLinePixel(line + 3 * static_cast<int64_t>(i), img, rows, e.offset0, e.offset1, e.weight);
    }
}

} // namespace

extern "C" {

void MP_tex2D16intBilinear(int w, int h, const unsigned short* img, float x, float y, float* r, float* g, float* b)
{
    const Sample16 s = clamped16(w, h, x, y);
    *r = toFloat(s(img, 0));
    *g = toFloat(s(img, 1));
    *b = toFloat(s(img, 2));
}

// The single-channel forms skip the blends of the other two channels but resolve the position on
// each call; for several channels at one point the combined form does that once.
float MP_tex2D16intBilinearR(int w, int h, const unsigned short* img, float x, float y)
{
    return toFloat(clamped16(w, h, x, y)(img, 0));
}

float MP_tex2D16intBilinearG(int w, int h, const unsigned short* img, float x, float y)
{
    return toFloat(clamped16(w, h, x, y)(img, 1));
}

float MP_tex2D16intBilinearB(int w, int h, const unsigned short* img, float x, float y)
{
    return toFloat(clamped16(w, h, x, y)(img, 2));
}

void MP_tex2D16intBilinearToInt(int w, int h, const unsigned short* img, float x, float y, int* r, int* g, int* b)
{
    const Sample16 s = clamped16(w, h, x, y);
    *r = s(img, 0);
    *g = s(img, 1);
    *b = s(img, 2);
}

// Adds to the caller's sums, which must be set beforehand. At full scale 65535 an int holds 32768
// samples before it overflows.
void MP_tex2D16intBilinearAddToInt(int w, int h, const unsigned short* img, float x, float y, int* r, int* g, int* b)
{
    const Sample16 s = clamped16(w, h, x, y);
    *r += s(img, 0);
    *g += s(img, 1);
    *b += s(img, 2);
}

void MP_tex2D16intBilinearToUShort(int w, int h, const unsigned short* img, float x, float y, unsigned short* r,
                                   unsigned short* g, unsigned short* b)
{
    const Sample16 s = clamped16(w, h, x, y);
    *r = static_cast<unsigned short>(s(img, 0));
    *g = static_cast<unsigned short>(s(img, 1));
    *b = static_cast<unsigned short>(s(img, 2));
}

// Leaves the third channel unread, for pictures whose first two channels carry the data.
void MP_tex2D16intBilinearToUShortRG(int w, int h, const unsigned short* img, float x, float y, unsigned short* r,
                                     unsigned short* g)
{
    const Sample16 s = clamped16(w, h, x, y);
    *r = static_cast<unsigned short>(s(img, 0));
    *g = static_cast<unsigned short>(s(img, 1));
}

int MP_tex2D16intBilinearGreenToInt(int w, int h, const unsigned short* img, float x, float y)
{
    return clamped16(w, h, x, y)(img, 1);
}

// Offsets are 64-bit here: a picture of 40000 x 20000 has 2400000000 samples, more than an int can
// index.
void MP_ui64_tex2D16intBilinearToInt(int w, int h, const unsigned short* img, float x, float y, int* r, int* g, int* b)
{
    const Taps tx = clampTapsUnsigned(x, w), ty = clampTapsUnsigned(y, h);
    const Quad<int64_t> q = quad<int64_t>(w, tx, ty);
    *r = blend16(img, q, tx.f, ty.f, 0);
    *g = blend16(img, q, tx.f, ty.f, 1);
    *b = blend16(img, q, tx.f, ty.f, 2);
}

void MP_tex2D8intBilinear(int w, int h, const unsigned char* img, float x, float y, float* r, float* g, float* b)
{
    const Taps tx = clampTaps(x, w), ty = clampTaps(y, h);
    const Quad<int> q = quad<int>(w, tx, ty);
    *r = toFloat(blend8(img, q, tx.f, ty.f, 0));
    *g = toFloat(blend8(img, q, tx.f, ty.f, 1));
    *b = toFloat(blend8(img, q, tx.f, ty.f, 2));
}

// Shares taps and blend with the three-channel form, so both give identical values for the first
// two channels.
void MP_tex2D8intBilinearRG(int w, int h, const unsigned char* img, float x, float y, float* r, float* g)
{
    const Taps tx = clampTaps(x, w), ty = clampTaps(y, h);
    const Quad<int> q = quad<int>(w, tx, ty);
    *r = toFloat(blend8(img, q, tx.f, ty.f, 0));
    *g = toFloat(blend8(img, q, tx.f, ty.f, 1));
}

int MP_tex2D8intBilinearGreenToInt(int w, int h, const unsigned char* img, float x, float y)
{
    const Taps tx = clampTaps(x, w), ty = clampTaps(y, h);
    return blend8(img, quad<int>(w, tx, ty), tx.f, ty.f, 1);
}

// Differs from MP_tex2D16intBilinear only in the taps, which continue at the opposite edge instead
// of stopping at the border.
void MP_tex2D16intBilinearSeemless(int w, int h, const unsigned short* img, float x, float y, float* r, float* g,
                                   float* b)
{
    const Sample16 s = wrapped16(w, h, x, y);
    *r = toFloat(s(img, 0));
    *g = toFloat(s(img, 1));
    *b = toFloat(s(img, 2));
}

float MP_tex2D16intBilinearSeemlessG(int w, int h, const unsigned short* img, float x, float y)
{
    return toFloat(wrapped16(w, h, x, y)(img, 1));
}

void MP_tex2D16intBilinearSeemlessToInt(int w, int h, const unsigned short* img, float x, float y, int* r, int* g,
                                        int* b)
{
    const Sample16 s = wrapped16(w, h, x, y);
    *r = s(img, 0);
    *g = s(img, 1);
    *b = s(img, 2);
}

void MP_tex2D8intBilinearSeemless(int w, int h, const unsigned char* img, float x, float y, float* r, float* g,
                                  float* b)
{
    const Taps tx = wrapTaps(x, w), ty = wrapTaps(y, h);
    const Quad<int> q = quad<int>(w, tx, ty);
    *r = toFloat(blend8(img, q, tx.f, ty.f, 0));
    *g = toFloat(blend8(img, q, tx.f, ty.f, 1));
    *b = toFloat(blend8(img, q, tx.f, ty.f, 2));
}

// Scales the result of the integer form, so the two cannot drift apart.
float MP_tex2D8intBilinearSeemlessG(int w, int h, const unsigned char* img, float x, float y)
{
    return toFloat(MP_tex2D8intBilinearSeemlessGToInt(w, h, img, x, y));
}

int MP_tex2D8intBilinearSeemlessGToInt(int w, int h, const unsigned char* img, float x, float y)
{
    const Taps tx = wrapTaps(x, w), ty = wrapTaps(y, h);
    return blend8(img, quad<int>(w, tx, ty), tx.f, ty.f, 1);
}

// One set of offsets serves both pictures, so `uv` must have the size and layout of `img`. `acc`
// needs five entries that the caller has set: 0 to 2 gather the channels of `img`, 3 and 4 the
// channels 0 and 2 of `uv`, whose channel 1 is not read.
void MP_tex2D8intBilinearSeemlessRGBUVaddToInt(int w, int h, const unsigned char* img, const unsigned char* uv,
                                               float x, float y, int* acc)
{
    const Taps tx = wrapTaps(x, w), ty = wrapTaps(y, h);
    const Quad<int> q = quad<int>(w, tx, ty);
    acc[0] += blend8Delta(img, q, tx.f, ty.f, 0);
    acc[1] += blend8Delta(img, q, tx.f, ty.f, 1);
    acc[2] += blend8Delta(img, q, tx.f, ty.f, 2);
    acc[3] += blend8Delta(uv, q, tx.f, ty.f, 0);
    acc[4] += blend8Delta(uv, q, tx.f, ty.f, 2);
}

// Takes one pixel without blending. The coordinates are cut, not rounded: 7.9 reads column 7.
void MP_tex2D16intToInt(int w, int h, const unsigned short* img, float x, float y, int* r, int* g, int* b)
{
    const int i = 3 * (clampIndex(static_cast<int>(y), h) * w + clampIndex(static_cast<int>(x), w));
    *r = img[i];
    *g = img[i + 1];
    *b = img[i + 2];
}

// Widens the row index before multiplying by the width, so the product is formed in 64 bits.
void MP_ui64_tex2D16intToInt(int w, int h, const unsigned short* img, float x, float y, int* r, int* g, int* b)
{
    const Taps tx = clampTapsUnsigned(x, w), ty = clampTapsUnsigned(y, h);
    const int64_t i = 3 * (static_cast<int64_t>(ty.i0) * w + tx.i0);
    *r = img[i];
    *g = img[i + 1];
    *b = img[i + 2];
}

// The shift brings bytes to the 16-bit range of the other integer results; 255 becomes 65280, not
// 65535.
void MP_tex2D8intToInt(int w, int h, const unsigned char* img, float x, float y, int* r, int* g, int* b)
{
    const int i = 3 * (clampIndex(static_cast<int>(y), h) * w + clampIndex(static_cast<int>(x), w));
    *r = img[i] << 8;
    *g = img[i + 1] << 8;
    *b = img[i + 2] << 8;
}

// Uses just the first neighbour of each axis and drops the fractions, so the picture repeats but
// is not smoothed.
void MP_tex2D16intSeemless(int w, int h, const unsigned short* img, float x, float y, float* r, float* g, float* b)
{
    const int i = 3 * (wrapTaps(y, h).i0 * w + wrapTaps(x, w).i0);
    *r = toFloat(img[i]);
    *g = toFloat(img[i + 1]);
    *b = toFloat(img[i + 2]);
}

void MP_tex2D16intAlignToUShort(int w, int h, const unsigned short* img, float x, float y, unsigned short* pixel)
{
    int wx, wy;
    const Quad<int> q = alignQuad(w, h, x, y, &wx, &wy);
    storePixel(pixel, img, q, wx, wy);
}

void MP_line2D16intAlignToUShort(int w, int h, const unsigned short* img, unsigned short* line, float xStart,
                                 float xStep, float y)
{
    alignLine<false>(w, h, img, line, xStart, xStep, y);
}

// Fill `line` before the call, since positions outside the source are not written.
void MP_lineclip2D16intAlignToUShort(int w, int h, const unsigned short* img, unsigned short* line, float xStart,
                                     float xStep, float y)
{
    alignLine<true>(w, h, img, line, xStart, xStep, y);
}

// `count` is the number of entries and also the source width that bounds the columns. The table
// does not depend on y, so one build serves all lines with the same start and step.
void MP_calcremaptablezoomAlignToUShort(int count, MP_RemapTableEntry* table, float xStart, float xStep)
{
    for (int i = 0; i < count; ++i) {
        const float x = xStart + static_cast<float>(i) * xStep;
        const int xi = static_cast<int>(x);
        if (xi < 0 || xi > count - 1) {
            // The zero offsets stay readable: a caller that ignores `valid` gets column 0 with
            // weight 0.
            table[i] = MP_RemapTableEntry{0, 0, 0, 0};
            continue;
        }
        // The last column is its own right neighbour: with count 4 and x = 3.5 both offsets are 9,
        // which keeps the read inside the row.
        const int x1 = xi + 1 < count ? xi + 1 : count - 1;
        table[i] = MP_RemapTableEntry{3 * xi, 3 * x1, curveWeight(x), 1};
    }
}

// Ignores `valid` and writes all w pixels, including those whose entry is marked invalid.
void MP_line2D16intAlignToUShortRemapTable(int w, int h, const unsigned short* img, unsigned short* line,
                                           const MP_RemapTableEntry* table, float y)
{
    alignLineRemap<false>(w, h, img, line, table, y);
}

// Leaves pixels with an invalid entry as they were in `line`.
void MP_lineclip2D16intAlignToUShortRemapTable(int w, int h, const unsigned short* img, unsigned short* line,
                                               const MP_RemapTableEntry* table, float y)
{
    alignLineRemap<true>(w, h, img, line, table, y);
}

} // extern "C"
