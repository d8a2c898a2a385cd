// The curve of a kernel's six-point curve control as a natural cubic spline,
// and the superquadric outline of a neighbourhood kernel's window.
//
// A curve control holds six points in the first 12 floats of its parameter
// block, x at even and y at odd places. The spline pins the first point's x
// at -0.01 and the last point's at 1.01, so the curve always spans the whole
// input range slightly beyond both ends; only the four inner points keep
// their x. Knots are indexed 1..6; on [xp[i], xp[i+1]) the curve is
// a[i] + b[i]t + c[i]t^2 + d[i]t^3 with t = x - xp[i], and from knot 6 on it
// is constant at y6.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

// Stores the spline of the six points into a, b, c, d and xp of the record
// (x1 and x6 are ignored). Index 0 holds 0 and xp[0] = -0.02; the device
// kernels evaluate these coefficients.
void MP_cubicSplineCoefficients(MP_Params* params, float x1, float x2, float x3, float x4, float x5, float x6,
                                float y1, float y2, float y3, float y4, float y5, float y6);

// table[i] = the spline at i / 65535, clamped to 0..1, for first <= i < end.
// The CPU kernels' table tasks each fill their slice of a 65,536-entry table.
void MP_cubicSplineTable(int first, int end, float* table, float x1, float x2, float x3, float x4, float x5,
                         float x6, float y1, float y2, float y3, float y4, float y5, float y6);

// One evaluation at x, clamped to 0..1 when clamp is not 0 (not a number
// then gives 0). A curve whose six y are equal is y1 everywhere, without
// building the spline.
float MP_cubicSpline(int clamp, float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                     float y2, float y3, float y4, float y5, float y6);

// The same of a curve block's six points stored x1, y1, x2, y2, ... x6, y6.
float MP_cubicSplineOfPoints(int clamp, float x, const float* points);

// Fills lx and lx_max of the record for a window of half-height size, with the
// record's kernel_exponent e: the row at offset dy spans -lx[500 + dy] ..
// lx[500 + dy], the outline of |x|^(2/e) + |y|^(2/e) = 1 scaled to the size
// (e = 1 a circle, 2 a diamond, above 2 a star, towards 0 a square). Every
// used entry is odd and at least 1. A size above 500 leaves the table zero
// with lx_max 501 (kernels of that size do not use it); a negative size leaves
// it zero with lx_max 0.
void MP_setKernelSuperquadricTable(int size, MP_Params* params);

#ifdef __cplusplus
}
#endif
