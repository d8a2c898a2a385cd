#include "MP_spline.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int kKnots = 6;
// Index of the kernel window's centre row in lx.
constexpr int kWindowCentre = MP_MAX_KERNEL_HEIGHT;

// Coefficients at knots 1..6; index 0 is the unused lead-in the device record
// carries.
struct SplineCoefficients
{
    float a[kKnots + 1];
    float b[kKnots + 1];
    float c[kKnots + 1];
    float d[kKnots + 1];
    float xp[kKnots + 1];
};

// Natural cubic spline through the six points, the ends pinned just outside
// 0..1. Single precision throughout: the device kernels evaluate the same
// numbers, and the CPU tables must match them.
SplineCoefficients buildSpline(const float (&xs)[kKnots], const float (&ys)[kKnots])
{
    SplineCoefficients s{};
    float* x = s.xp;
    float* a = s.a;
    x[0] = -0.02f;
    x[1] = -0.01f;
    for (int i = 2; i <= 5; ++i)
        x[i] = xs[i - 1];
    x[6] = 1.01f;
    for (int i = 1; i <= kKnots; ++i)
        a[i] = ys[i - 1];

    // Knots that share an x leave a segment without width; it counts as a
    // thousandth, so no step below divides by zero (a curve control whose
    // points all lie at 0 would otherwise make every coefficient NaN).
    float h[kKnots + 1] = {};
    for (int i = 1; i <= 5; ++i) {
        h[i] = x[i + 1] - x[i];
        if (h[i] == 0.0f)
            h[i] = 0.001f;
    }

    float alpha[kKnots + 1] = {};
    for (int i = 2; i <= 5; ++i)
        alpha[i] = 3.0f * (a[i + 1] * h[i - 1] - a[i] * (x[i + 1] - x[i - 1]) + a[i - 1] * h[i]) / (h[i] * h[i - 1]);

    float l[kKnots + 1] = {};
    float mu[kKnots + 1] = {};
    float z[kKnots + 1] = {};
    l[1] = 1.0f;
    for (int i = 2; i <= 5; ++i) {
        l[i] = 2.0f * (x[i + 1] - x[i - 1]) - h[i - 1] * mu[i - 1];
        if (l[i] == 0.0f)
            l[i] = 0.001f;
        mu[i] = h[i] / l[i];
        z[i] = (alpha[i] - h[i - 1] * z[i - 1]) / l[i];
    }

    float* b = s.b;
    float* c = s.c;
    float* d = s.d;
    c[6] = 0.0f;
    for (int j = 5; j >= 1; --j) {
        c[j] = z[j] - mu[j] * c[j + 1];
        b[j] = (a[j + 1] - a[j]) / h[j] - h[j] * (c[j + 1] + 2.0f * c[j]) / 3.0f;
        d[j] = (c[j + 1] - c[j]) / (3.0f * h[j]);
    }
    return s;
}

float evaluateSpline(const SplineCoefficients& s, float x)
{
    int idx = 1;
    for (int i = 2; i <= kKnots; ++i)
        if (x >= s.xp[i])
            idx = i;
    const float t = x - s.xp[idx];
    return ((s.d[idx] * t + s.c[idx]) * t + s.b[idx]) * t + s.a[idx];
}

// NaN (a curve from values no control gives, such as an infinite y) comes out
// as 0: the tables it fills are turned into integers.
float clampUnit(float v)
{
    if (!(v > 0.0f))
        return 0.0f;
    if (v > 1.0f)
        return 1.0f;
    return v;
}

} // namespace

extern "C" {

void MP_cubicSplineCoefficients(MP_Params* params, float x1, float x2, float x3, float x4, float x5, float x6,
                                float y1, float y2, float y3, float y4, float y5, float y6)
{
    const SplineCoefficients s = buildSpline({x1, x2, x3, x4, x5, x6}, {y1, y2, y3, y4, y5, y6});
    std::memcpy(params->a, s.a, sizeof s.a);
    std::memcpy(params->b, s.b, sizeof s.b);
    std::memcpy(params->c, s.c, sizeof s.c);
    std::memcpy(params->d, s.d, sizeof s.d);
    std::memcpy(params->xp, s.xp, sizeof s.xp);
}

void MP_cubicSplineTable(int first, int end, float* table, float x1, float x2, float x3, float x4, float x5,
                         float x6, float y1, float y2, float y3, float y4, float y5, float y6)
{
    const SplineCoefficients s = buildSpline({x1, x2, x3, x4, x5, x6}, {y1, y2, y3, y4, y5, y6});
    for (int i = first; i < end; ++i)
        table[i] = clampUnit(evaluateSpline(s, static_cast<float>(i) * MP_INV65535));
}

float MP_cubicSpline(int clamp, float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                     float y2, float y3, float y4, float y5, float y6)
{
    // Six equal y are the constant curve y1, which needs no spline; a clamp
    // asked for holds for it as for every other curve (a curve file may
    // hold any y, and callers turn the clamped value into an integer).
    const bool flat = y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6;
    const float v = flat ? y1 : evaluateSpline(buildSpline({x1, x2, x3, x4, x5, x6}, {y1, y2, y3, y4, y5, y6}), x);
    return clamp != 0 ? clampUnit(v) : v;
}

float MP_cubicSplineOfPoints(int clamp, float x, const float* p)
{
    return MP_cubicSpline(clamp, x, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3], p[5], p[7], p[9], p[11]);
}

void MP_setKernelSuperquadricTable(int size, MP_Params* params)
{
    std::memset(params->lx, 0, sizeof params->lx);
    if (size > MP_MAX_KERNEL_HEIGHT) {
        params->lx_max = MP_MAX_KERNEL_HEIGHT + 1;
        return;
    }
    if (size < 0) {
        params->lx_max = 0;
        return;
    }
    const float e = params->kernel_exponent;
    const float divisor = static_cast<float>(size > 1 ? size : 1);
    short widest = 0;
    for (int i = 0; i <= size; ++i) {
        const float w = std::pow(1.0f - std::pow(static_cast<float>(i) / divisor, 2.0f / e), e / 2.0f);
        int h = static_cast<int>(w * static_cast<float>(size));
        // Odd widths keep every row symmetric about the centre column.
        if (h % 2 == 0)
            h += 1;
        params->lx[kWindowCentre + i] = static_cast<short>(h);
        params->lx[kWindowCentre - i] = static_cast<short>(h);
        if (h > widest)
            widest = static_cast<short>(h);
    }
    params->lx_max = widest;
}

} // extern "C"
