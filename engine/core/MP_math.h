// Small math, colour-space and curve helpers of the engine. Everything works
// in single precision on plain values; nothing allocates or keeps state.
// The wrappers exist so that per-pixel code names one set of functions; they
// are inline so that naming them costs no call.
#pragma once

#include <math.h>

#ifdef __cplusplus
extern "C" {
#endif

static inline float MP_fabs(float x) { return fabsf(x); }
static inline float MP_sqrt(float x) { return sqrtf(x); }
static inline float MP_pow(float base, float exponent) { return powf(base, exponent); }
static inline float MP_exp(float x) { return expf(x); }
static inline float MP_log(float x) { return logf(x); }
static inline float MP_log2(float x) { return logf(x) / logf(2.0f); }
static inline float MP_logb(float a, float b) { return logf(a) / logf(b); }
static inline float MP_sin(float x) { return sinf(x); }
static inline float MP_cos(float x) { return cosf(x); }
static inline float MP_min(float a, float b) { return a <= b ? a : b; }
static inline float MP_max(float a, float b) { return a >= b ? a : b; }
static inline int MP_imin(int a, int b) { return a <= b ? a : b; }
static inline int MP_imax(int a, int b) { return a >= b ? a : b; }
// A NaN value fails both comparisons and comes back unchanged.
static inline float MP_clamp(float value, float low, float high)
{
    return value < low ? low : (value > high ? high : value);
}
static inline int MP_iclamp(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}
// -0.0 and NaN give 0.0.
static inline float MP_sign(float x) { return x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f); }
// Rounds halves away from zero.
static inline int MP_f2int(float x) { return x >= 0.0f ? (int)(x + 0.5f) : (int)(x - 0.5f); }
static inline void MP_swapf(float* a, float* b)
{
    const float t = *a;
    *a = *b;
    *b = t;
}

static inline float MP_length(float x, float y, float z) { return sqrtf(x * x + y * y + z * z); }
// Normalises (x, y, z) in place. A vector without a direction (zero length,
// or a NaN length) becomes the grey diagonal (0.57735, 0.57735, 0.57735).
void MP_normalize(float* x, float* y, float* z);

// Colour components are 0..1; hue is one full turn on 0..1.
void MP_UI_RGBtoHSV(float* h, float* s, float* v, float r, float g, float b);
// A hue outside 0..1 is taken modulo one turn.
void MP_UI_HSVtoRGB(float* r, float* g, float* b, float h, float s, float v);
void MP_UI_RGBtoHSL(float* h, float* s, float* l, float r, float g, float b);
void MP_UI_HSLtoRGB(float* r, float* g, float* b, float h, float s, float l);
float MP_hue2rgb(float p, float q, float t);
// Saturation and value; a grey of value v gets the small saturation 0.001 / v,
// so that the mask picker can still rank it.
void MP_UI_RGBtoSV(float* s, float* v, float r, float g, float b);

// Most knots a spline table takes.
#define MP_SPLINE_MAXPOINTS 501

// Samples the natural cubic spline through n knots (x strictly increasing)
// into count + 1 table entries from `from` to `to`. Reads n + 2 entries of x
// and y; n is limited to MP_SPLINE_MAXPOINTS. Negative values are stored as 0.
void MP_CubicNPtSplineTable(int count, float* table, int n, const float* x, const float* y, float from, float to);

// Sorts values[first..end] (both inclusive) ascending in place.
void MP_UI_quickSortInsertion_ushort_single(unsigned short* values, int first, int end);
// Insertion sort of values[first..endExclusive - 1].
void MP_UI_insertionSort_ushort_single(unsigned short* values, int first, int endExclusive);

#ifdef __cplusplus
}
#endif
