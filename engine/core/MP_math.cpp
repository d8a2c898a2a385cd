#include "MP_math.h"

#include <utility>

namespace {

// Ranges of at most this many values are finished by insertion sort.
constexpr int kInsertionSortLimit = 16;

} // namespace

extern "C" {

void MP_normalize(float* x, float* y, float* z)
{
    const float len = MP_length(*x, *y, *z);
    if (len > 0.0f) {
        *x /= len;
        *y /= len;
        *z /= len;
    } else {
        *x = *y = *z = 0.57735f;
    }
}

void MP_UI_RGBtoHSV(float* h, float* s, float* v, float r, float g, float b)
{
    // Sorts the channels so that r is the largest, tracking through K which
    // sextant the hue lies in; the 1e-20 terms keep black and greys finite.
    float K = 0.0f;
    if (g < b) {
        std::swap(g, b);
        K = -1.0f;
    }
    if (r < g) {
        std::swap(r, g);
        K = -0.33333334f - K;
    }
    const float chroma = r - MP_min(g, b);
    *h = MP_fabs(K + (g - b) / (6.0f * chroma + 1e-20f));
    *s = chroma / (r + 1e-20f);
    *v = r;
}

void MP_UI_HSVtoRGB(float* r, float* g, float* b, float h, float s, float v)
{
    if (s == 0.0f) {
        *r = *g = *b = v;
        return;
    }
    const float h6 = 6.0f * h;
    const float fl = floorf(h6);
    const float f = h6 - fl;
    // Hue is an angle: a value outside one turn names the same colour as its
    // remainder, so every hue gets an output.
    int i = static_cast<int>(fmodf(fl, 6.0f));
    if (i < 0)
        i += 6;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
    case 0: *r = v; *g = t; *b = p; break;
    case 1: *r = q; *g = v; *b = p; break;
    case 2: *r = p; *g = v; *b = t; break;
    case 3: *r = p; *g = q; *b = v; break;
    case 4: *r = t; *g = p; *b = v; break;
    default: *r = v; *g = p; *b = q; break;
    }
}

void MP_UI_RGBtoHSL(float* h, float* s, float* l, float r, float g, float b)
{
    const float mx = MP_max(MP_max(r, g), b);
    const float mn = MP_min(MP_min(r, g), b);
    *l = (mx + mn) / 2.0f;
    if (mx == mn) {
        *h = *s = 0.0f;
        return;
    }
    const float d = mx - mn;
    *s = *l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
    float hue;
    if (mx == r)
        hue = (g - b) / d + (g < b ? 6.0f : 0.0f);
    else if (mx == g)
        hue = (b - r) / d + 2.0f;
    else
        hue = (r - g) / d + 4.0f;
    *h = hue / 6.0f;
}

float MP_hue2rgb(float p, float q, float t)
{
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 0.5f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

void MP_UI_HSLtoRGB(float* r, float* g, float* b, float h, float s, float l)
{
    if (s == 0.0f) {
        *r = *g = *b = l;
        return;
    }
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    *r = MP_hue2rgb(p, q, h + 0.33333334f);
    *g = MP_hue2rgb(p, q, h);
    *b = MP_hue2rgb(p, q, h - 0.33333334f);
}

void MP_UI_RGBtoSV(float* s, float* v, float r, float g, float b)
{
    const float mx = MP_max(MP_max(r, g), b);
    const float mn = MP_min(MP_min(r, g), b);
    if (mx == 0.0f) {
        *s = *v = 0.0f;
        return;
    }
    float d = mx - mn;
    if (d <= 0.0f)
        d = 0.001f;
    *v = mx;
    *s = d / mx;
}

void MP_CubicNPtSplineTable(int count, float* table, int n, const float* x, const float* y, float from, float to)
{
    if (count < 0 || !table || !x || !y)
        return;
    n = MP_iclamp(n, 0, MP_SPLINE_MAXPOINTS);

    // 1-based knots as the recurrences are written; index n + 1 and n + 2
    // hold the two trailing entries the caller's arrays carry.
    constexpr int kSize = MP_SPLINE_MAXPOINTS + 3;
    float X[kSize], Y[kSize], H[kSize], A[kSize], L[kSize], MU[kSize], Z[kSize], B[kSize], C[kSize], D[kSize];
    for (int k = 1; k <= n + 2; ++k) {
        X[k] = x[k - 1];
        Y[k] = y[k - 1];
    }

    if (n < 2) {
        // No segment: the table is the first value.
        const float v = Y[1] < 0.0f ? 0.0f : Y[1];
        for (int j = 0; j <= count; ++j)
            table[j] = v;
        return;
    }

    for (int k = 1; k <= n - 1; ++k)
        H[k] = X[k + 1] - X[k];
    for (int k = 2; k <= n - 1; ++k)
        A[k] = 3.0f * (Y[k + 1] * H[k - 1] - Y[k] * (X[k + 1] - X[k - 1]) + Y[k - 1] * H[k]) / (H[k - 1] * H[k]);

    L[1] = 1.0f;
    MU[1] = 0.0f;
    Z[1] = 0.0f;
    for (int k = 2; k <= n - 1; ++k) {
        L[k] = 2.0f * (X[k + 1] - X[k - 1]) - H[k - 1] * MU[k - 1];
        if (L[k] == 0.0f)
            L[k] = 0.001f;
        MU[k] = H[k] / L[k];
        Z[k] = (A[k] - H[k - 1] * Z[k - 1]) / L[k];
    }

    // Natural ends: no curvature at the first and last knot.
    Z[n] = 0.0f;
    C[n] = 0.0f;
    for (int k = n - 1; k >= 1; --k) {
        C[k] = Z[k] - MU[k] * C[k + 1];
        if (H[k] == 0.0f)
            H[k] = 0.001f;
        B[k] = (Y[k + 1] - Y[k]) / H[k] - 0.333333f * H[k] * (2.0f * C[k] + C[k + 1]);
        D[k] = 0.333333f * (C[k + 1] - C[k]) / H[k];
    }
    B[n] = 0.0f;
    D[n] = 0.0f;

    const float step = (to - from) / static_cast<float>(count);
    float pos = from;
    int k = 1;
    for (int j = 0; j <= count; ++j) {
        // Positions before the first knot extend segment 1; positions at or
        // past the last knot take the last knot's value.
        while (k < n && X[k + 1] <= pos)
            ++k;
        while (k > 1 && X[k] > pos)
            --k;
        const float dx = pos - X[k];
        const float v = ((D[k] * dx + C[k]) * dx + B[k]) * dx + Y[k];
        table[j] = v < 0.0f ? 0.0f : v;
        pos += step;
    }
}

void MP_UI_insertionSort_ushort_single(unsigned short* values, int first, int endExclusive)
{
    for (int pos = first + 1; pos < endExclusive; ++pos) {
        const unsigned short v = values[pos];
        int k = pos;
        // Bounded by first: a sub-range sort never moves values of its
        // neighbours, whether or not the range was partitioned before.
        while (k > first && values[k - 1] > v) {
            values[k] = values[k - 1];
            --k;
        }
        values[k] = v;
    }
}

void MP_UI_quickSortInsertion_ushort_single(unsigned short* values, int first, int end)
{
    if (first >= end)
        return;
    // Recurses into the left part only and loops on the right part, so the
    // stack stays shallow for the short sample arrays it is given.
    while (end - first >= kInsertionSortLimit) {
        const unsigned short pivot = values[(first + end) / 2];
        int i = first;
        int j = end;
        for (;;) {
            while (values[i] < pivot)
                ++i;
            while (values[j] > pivot)
                --j;
            if (j < i)
                break;
            std::swap(values[i], values[j]);
            --j;
            ++i;
            if (j < i)
                break;
        }
        if (first < j)
            MP_UI_quickSortInsertion_ushort_single(values, first, j);
        if (i >= end)
            return;
        first = i;
    }
    MP_UI_insertionSort_ushort_single(values, first, end + 1);
}

} // extern "C"
