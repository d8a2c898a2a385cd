// Shared device functions.

// Sampling step of a neighbourhood loop, as the host computes it.
int MP_calcLoopstep(int loopstep, int kernelsize, STRUCTTYPE Params* params)
{
    int divisor = (int)params->cpu_loopstep_mulitplier;
    if (divisor < 1)
        divisor = 1;
    return loopstep + kernelsize / divisor;
}

// Pixel fetches: the three channels scaled to 0..1, the fourth 0. Windows are
// sizex x sizey pixels of three 16-bit channels, rows back to back.
float4 MP_tex2D16intNoClip(__global const ushort* src, int sizex, int x, int y)
{
    const long i = ((long)y * sizex + x) * 3;
    return (float4)(src[i] * MP_INV65535, src[i + 1] * MP_INV65535, src[i + 2] * MP_INV65535, 0.0f);
}

// Coordinates clamped to the window.
float4 MP_tex2D16intClip(__global const ushort* src, int sizex, int sizey, int x, int y)
{
    x = clamp(x, 0, sizex - 1);
    y = clamp(y, 0, sizey - 1);
    return MP_tex2D16intNoClip(src, sizex, x, y);
}

// x wrapped around by one width (panoramas), y clamped to the window (or
// wrapped too, for panoramas that close vertically).
float4 MP_tex2D16intSeemless(__global const ushort* src, int sizex, int sizey, int x, int y)
{
    if (x < 0)
        x += sizex;
    else if (x >= sizex)
        x -= sizex;
    x = clamp(x, 0, sizex - 1);
#ifdef MP_PANORAMA_VERTIKAL
    if (y < 0)
        y += sizey;
    else if (y >= sizey)
        y -= sizey;
#endif
    y = clamp(y, 0, sizey - 1);
    return MP_tex2D16intNoClip(src, sizex, x, y);
}

// Pixel (x1, y1) minus pixel (x2, y2), both inside the window.
float4 MP_tex2D16intdiffNoClip(__global const ushort* src, int sizex, int x1, int y1, int x2, int y2)
{
    return MP_tex2D16intNoClip(src, sizex, x1, y1) - MP_tex2D16intNoClip(src, sizex, x2, y2);
}

// Bilinear samples at fractional positions, in the host's 14-bit fixed
// point: the vertical step first, then the horizontal one, each >> 14; the
// horizontal step in 64 bits, as negative fractions on both axes leave the
// 32-bit range. The fraction comes from the unclamped coordinate, so a
// negative coordinate extrapolates from the edge pair.
int MP_bilinearFraction(float v)
{
    return (int)(16384.0f * (v - (float)(int)v));
}

int4 MP_bilinearBlend(__global const ushort* src, long p00, long p10, long p01, long p11, int fx, int fy)
{
    int v[3];
    for (int c = 0; c < 3; ++c) {
        const int left = (fy * src[p01 + c] + (16384 - fy) * src[p00 + c]) >> 14;
        const int right = (fy * src[p11 + c] + (16384 - fy) * src[p10 + c]) >> 14;
        v[c] = (int)(((long)fx * right + (long)(16384 - fx) * left) >> 14);
    }
    return (int4)(v[0], v[1], v[2], 0);
}

// The sample as 16-bit values (the host's ...ToUShort and ...ToInt forms).
int4 MP_tex2D16intBilinearInt(__global const ushort* src, int sizex, int sizey, float x, float y)
{
    const int x0 = clamp((int)x, 0, sizex - 1);
    const int x1 = x0 + 1 < sizex ? x0 + 1 : sizex - 1;
    const int y0 = clamp((int)y, 0, sizey - 1);
    const int y1 = y0 + 1 < sizey ? y0 + 1 : sizey - 1;
    const long r0 = (long)y0 * sizex;
    const long r1 = (long)y1 * sizex;
    return MP_bilinearBlend(src, 3 * (r0 + x0), 3 * (r0 + x1), 3 * (r1 + x0), 3 * (r1 + x1), MP_bilinearFraction(x),
                            MP_bilinearFraction(y));
}

float4 MP_tex2D16intBilinear(__global const ushort* src, int sizex, int sizey, float x, float y)
{
    const int4 v = MP_tex2D16intBilinearInt(src, sizex, sizey, x, y);
    return (float4)(v.x * MP_INV65535, v.y * MP_INV65535, v.z * MP_INV65535, 0.0f);
}

// A coordinate of a seamless sample shifted onto 0..n (far ones first
// reduced by a remainder: stepping by n would never get there), its pixel
// and the next one round the edge, and the fraction of the shifted value.
int3 MP_tex2D16intForBilinearSeemless(float v, int n)
{
    if (!isfinite(v))
        v = 0.0f;
    const float size = (float)n;
    if (fabs(v) > 10.0f * size)
        v = fmod(v, size);
    while (v < 0.0f)
        v += size;
    int i0 = (int)v;
    while (i0 >= n)
        i0 -= n;
    return (int3)(i0, i0 + 1 == n ? 0 : i0 + 1, MP_bilinearFraction(v));
}

float4 MP_tex2D16intBilinearSeemless(__global const ushort* src, int sizex, int sizey, float x, float y)
{
    const int3 tx = MP_tex2D16intForBilinearSeemless(x, sizex);
    const int3 ty = MP_tex2D16intForBilinearSeemless(y, sizey);
    const long r0 = (long)ty.x * sizex;
    const long r1 = (long)ty.y * sizex;
    const int4 v = MP_bilinearBlend(src, 3 * (r0 + tx.x), 3 * (r0 + tx.y), 3 * (r1 + tx.x), 3 * (r1 + tx.y), tx.z,
                                    ty.z);
    return (float4)(v.x * MP_INV65535, v.y * MP_INV65535, v.z * MP_INV65535, 0.0f);
}

// Stores one result pixel: each channel clamped to 0..1, times 65535,
// truncated.
void MP_storePixel(__global ushort* dest, int sizex, int x, int y, float4 v)
{
    const long i = ((long)y * sizex + x) * 3;
    dest[i] = (ushort)(clamp(v.x, 0.0f, 1.0f) * 65535.0f);
    dest[i + 1] = (ushort)(clamp(v.y, 0.0f, 1.0f) * 65535.0f);
    dest[i + 2] = (ushort)(clamp(v.z, 0.0f, 1.0f) * 65535.0f);
}

// Colour spaces, components 0..1 (the host's MP_UI_RGBtoHSV and its kin).
void MP_RGBtoHSV(float* h, float* s, float* v, float r, float g, float b)
{
    float K = 0.0f;
    float t;
    if (g < b) {
        t = g; g = b; b = t;
        K = -1.0f;
    }
    if (r < g) {
        t = r; r = g; g = t;
        K = -0.33333334f - K;
    }
    const float chroma = r - fmin(g, b);
    *h = fabs(K + (g - b) / (6.0f * chroma + 1e-20f));
    *s = chroma / (r + 1e-20f);
    *v = r;
}

void MP_HSVtoRGB(float* r, float* g, float* b, float h, float s, float v)
{
    if (s == 0.0f) {
        *r = *g = *b = v;
        return;
    }
    const float h6 = 6.0f * h;
    const float fl = floor(h6);
    const float f = h6 - fl;
    int i = (int)fmod(fl, 6.0f);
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

void MP_RGBtoHSL(float* h, float* s, float* l, float r, float g, float b)
{
    const float mx = fmax(fmax(r, g), b);
    const float mn = fmin(fmin(r, g), b);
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

void MP_HSLtoRGB(float* r, float* g, float* b, float h, float s, float l)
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

// ---------------------------------------------------------------------------
// Layer blend modes: the kernel's result e combined with the source s by mode
// `type` (the host's MP_calcLayerMethod); each family only when the host
// switches it on. Unknown modes pass the result.
#define MP_BLEND_EPS 0.001f

float MP_blendVividLight(float a, float b)
{
    return a <= 0.5f ? 1.0f - (1.0f - b) / (2.0f * a + MP_BLEND_EPS) : b / (2.0f * (1.0f - a) + MP_BLEND_EPS);
}

float MP_blendChannel(int type, float a, float b)
{
    float c, lo, hi, d;
    switch (type) {
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
    case 1: return a > b ? a : b;
    case 2: return a < b ? a : b;
    case 3: return a * b;
    case 4: return (a + b) * 0.5f;
    case 5: return sqrt(a * b * (a + b) * 0.5f);
    case 6: return a + 2.0f * (b - a);
    case 7: return fabs(b - a);
    case 8: return 1.0f - fabs(1.0f - b - a);
    case 9: return 1.0f - (1.0f - a) * (1.0f - b);
    case 10: return a + b - 2.0f * a * b;
    case 11: return a <= b ? a * a / (b + MP_BLEND_EPS) : b * b / (a + MP_BLEND_EPS);
    case 12:
        c = b > 0.0f ? b : 0.0f;
        return a <= 0.5f ? c + (2.0f * a - 1.0f) * (c - c * c) : c + (2.0f * a - 1.0f) * (sqrt(c) - c);
    case 13: return a <= 0.5f ? 2.0f * a * b : 1.0f - 2.0f * (1.0f - a) * (1.0f - b);
    case 14: return b / (1.0f - a + MP_BLEND_EPS);
    case 15: return 1.0f - (1.0f - b) / (a + MP_BLEND_EPS);
    case 16: return a + b;
    case 17: return a + b - 1.0f;
    case 18: return b + 2.0f * a - 1.0f;
    case 19: return MP_blendVividLight(a, b);
    case 20:
        lo = 2.0f * a - 1.0f;
        hi = 2.0f * a;
        return b < lo ? lo : (b > hi ? hi : b);
    case 21: return MP_blendVividLight(a, b) < 0.5f ? 0.0f : 1.0f;
    case 22: return b * b / (1.0f - a + MP_BLEND_EPS);
    case 23:
        d = 1.0f - b;
        return a * a / ((d > 0.0f ? d : 0.0f) + MP_BLEND_EPS);
    case 24: return (a < b ? a : b) - (a > b ? a : b) + 1.0f;
    case 25: return b / (a + MP_BLEND_EPS);
    case 26: return sqrt(a * a * a + b * b * b);
    case 27: return sqrt((a * a + b * b) * 0.5f);
    case 31: return a + b * (1.0f - b);
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT2
    case 45: return fmin(a + b, 1.0f);
    case 47: return fmin(b + fabs(b - a), 1.0f);
#endif
    default: return b;
    }
}

float3 MP_blendColourSpace(int hsl, int k, float3 s, float3 e)
{
    float hs, ss, xs, he, se, xe;
    if (hsl) {
        MP_RGBtoHSL(&hs, &ss, &xs, s.x, s.y, s.z);
        MP_RGBtoHSL(&he, &se, &xe, e.x, e.y, e.z);
    } else {
        MP_RGBtoHSV(&hs, &ss, &xs, s.x, s.y, s.z);
        MP_RGBtoHSV(&he, &se, &xe, e.x, e.y, e.z);
    }
    float h = hs, sat = ss, x = xs;
    switch (k) {
    case 0: h = he; break;
    case 1: sat = se; break;
    case 2: h = he; sat = se; break;
    case 3: x = xe; break;
    case 4:
        sat = sqrt(se * ss);
        x = sqrt(xe * xs);
        break;
    case 5: x = xe < xs ? xe : xs; break;
    case 6: x = xe > xs ? xe : xs; break;
    case 7: sat = se < ss ? se : ss; break;
    default: sat = se > ss ? se : ss; break;
    }
    float r, g, b;
    if (hsl)
        MP_HSLtoRGB(&r, &g, &b, h, sat, x);
    else
        MP_HSVtoRGB(&r, &g, &b, h, sat, x);
    return (float3)(r, g, b);
}

float3 MP_calcLayerMethod(int type, float3 s, float3 e)
{
    float ms, me, t, rr, grey;
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
    if (type == 28 || type == 29) {
        me = 0.333f * (e.x + e.y + e.z);
        const float sign = type == 28 ? -0.5f : 0.5f;
        return (float3)(e.x + sign * (me - s.x), e.y + sign * (me - s.y), e.z + sign * (me - s.z));
    }
    if (type == 30) {
        // One decision for the whole pixel, from the result's mean.
        const int multiply = 0.33333f * (e.x + e.y + e.z) < 0.5f;
        return multiply ? 2.0f * s * e : 1.0f - 2.0f * (1.0f - s) * (1.0f - e);
    }
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT
    if ((type >= 32 && type <= 36)
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT2
        || type == 43 || type == 44
#endif
    ) {
        ms = 0.333f * (s.x + s.y + s.z);
        if (type == 32)
            t = 1.0f - ms;
        else if (type == 33)
            t = 1.0f - 2.0f * fabs(0.5f - ms);
        else if (type == 34)
            t = ms;
        else if (type == 43)
            t = (1.0f - ms) * (1.0f - ms);
        else if (type == 44)
            t = ms * ms;
        else {
            rr = 0.333f * (fabs(ms - s.x) + fabs(ms - s.y) + fabs(ms - s.z));
            grey = 1.0f - rr;
            t = type == 35 ? grey * grey * grey * grey : pow(rr, 0.25f);
        }
        return s * (1.0f - t) + e * t;
    }
    switch (type) {
    case 37: return (float3)(e.x, s.y, s.z);
    case 38: return (float3)(s.x, e.y, s.z);
    case 39: return (float3)(s.x, s.y, e.z);
    case 40: return (float3)(s.x, e.y, e.z);
    case 41: return (float3)(e.x, s.y, e.z);
    case 42: return (float3)(e.x, e.y, s.z);
    default: break;
    }
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT2
    if (type == 46) {
        ms = 0.333f * (s.x + s.y + s.z);
        return fmin(s + e * (1.0f - ms), 1.0f);
    }
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV
    if (type >= 50 && type <= 58)
        return MP_blendColourSpace(0, type - 50, s, e);
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL
    if (type >= 60 && type <= 68)
        return MP_blendColourSpace(1, type - 60, s, e);
#endif
    return (float3)(MP_blendChannel(type, s.x, e.x), MP_blendChannel(type, s.y, e.y),
                    MP_blendChannel(type, s.z, e.z));
}

// v scaled to length 1, as the host's MP_normalize: a vector without length
// becomes the grey direction.
float3 MP_normalize3(float3 v)
{
    const float len = MYSQRT(v.x * v.x + v.y * v.y + v.z * v.z);
    return len > 0.0f ? v / len : (float3)(0.57735f, 0.57735f, 0.57735f);
}

// Luminance of a colour by the record's weights, summed in the host's order.
float MP_luminance(float3 c, STRUCTTYPE Params* params)
{
    return params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
}

// Length of a colour.
float MP_magnitude(float3 v)
{
    return MYSQRT(v.x * v.x + v.y * v.y + v.z * v.z);
}

// 0..1; not a number becomes 0.
float MP_clamp01(float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// The per-pixel blend of the kernels: mode `type` when above 0, mixed with the
// source by `opacity` (0..1) when below 1, each channel clamped to 0..1.
float3 MP_calcLayerMethodOpacity(int type, float3 s, float3 e, float opacity)
{
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
    if (type > 0)
        e = MP_calcLayerMethod(type, s, e);
    if (opacity < 1.0f)
        e = e * opacity + s * (1.0f - opacity);
#endif
    return (float3)(MP_clamp01(e.x), MP_clamp01(e.y), MP_clamp01(e.z));
}

// ---------------------------------------------------------------------------
// Geometry masks, straight from the raw sets of block g (the host prepares
// tables instead; the values follow the same steps). Image position (x, y)
// in the whole picture of params->width x params->height.
#define MP_GEOMETRY_INSIDE_LIMIT ((1 << 28) - 1)
#define MP_GEOMETRY_OUTSIDE (1 << 29)
#define MP_GEOMETRY_PROFILE_STEP 6.1038882e-05f

int MP_geometryTerm(float d, float exponent)
{
    if (!(d <= 1.0f))
        return MP_GEOMETRY_OUTSIDE;
    return (int)(pow(d, exponent) * 268435456.0f);
}

// Edge profile of one set at (x, y), or -1 outside it.
float MP_geometrySetValue(STRUCTTYPE const float* set, int x, int y, int width, int height, int panorama)
{
    const float invRx = 1.0f / ((0.999f * set[1] + MP_EPSILON) * (float)width);
    const float invRy = 1.0f / ((0.999f * set[2] + MP_EPSILON) * (float)height);
    const float power = (1.0f - set[3]) * 1.999f + MP_EPSILON;
    const float sh = 0.999f * set[4] + MP_EPSILON;
    const float exponent = sh < 0.5f ? 2.0f * sh + 1.0f : ((sh - 0.5f) * 8.0f) * ((sh - 0.5f) * 8.0f) + 2.0f;
    const float cx = set[6] * (float)width;
    const float cy = set[7] * (float)height;

    float dx = fabs((float)x - cx);
    if (panorama)
        dx = fmin(dx, fmin(fabs((float)(x - width) - cx), fabs((float)(x + width) - cx)));
    const int column = MP_geometryTerm(dx * invRx, exponent);
    if (column > MP_GEOMETRY_INSIDE_LIMIT)
        return -1.0f;
    const int sum = column + MP_geometryTerm(fabs((float)y - cy) * invRy, exponent);
    if (sum > MP_GEOMETRY_INSIDE_LIMIT)
        return -1.0f;
    const float t = (float)(sum >> 14) * MP_GEOMETRY_PROFILE_STEP;
    const float shape = 1.0f / (MP_GEOMETRY_SHARPNESS_EXP * exponent + 0.92f);
    return pow(1.0f - pow(t, shape), power) * set[5];
}

// Mask weight 0..1 of image pixel (x, y) from geometry block g.
float MP_calcGeometryMethodOpacity(int x, int y, int g, STRUCTTYPE Params* params)
{
#ifdef FEATURE_FILTERLIST_GEOMETRY
    float add = -1.0f;
    float sub = -1.0f;
    int additive = 0;
    for (int i = 0; i < params->geometry_needed && i < MP_MAX_GEOMETRYSETS; ++i) {
        STRUCTTYPE const float* set = &params->p[g][8 * i];
        const float kind = set[0];
        if (kind != 1.0f && kind != 2.0f)
            continue;
        additive |= kind == 1.0f;
        const float v = MP_geometrySetValue(set, x, y, params->width, params->height, params->panoramamode);
        if (kind == 1.0f)
            add = fmax(add, v);
        else
            sub = fmax(sub, v);
    }
    if (add < 0.0f)
        add = additive ? 0.0f : 1.0f;
    const float w = sub >= 0.0f ? add - sub : add;
    if (w < MP_GEOMETRY_LOW_CLIPPING)
        return 0.0f;
    return w < 1.0f ? w : 1.0f;
#else
    return 1.0f;
#endif
}

// (1 - weight) * source + weight * result.
float3 MP_calcGeometryMethodBlend(float3 s, float3 r, float weight)
{
    return s * (1.0f - weight) + r * weight;
}

// The result r mixed with the source s by the geometry weight of image pixel
// (x, y) from block g.
float3 MP_calcGeometryMethod(int x, int y, int g, float3 s, float3 r, STRUCTTYPE Params* params)
{
    return MP_calcGeometryMethodBlend(s, r, MP_calcGeometryMethodOpacity(x, y, g, params));
}

// Curve value at the 16-bit index i (0..65535) from the coefficients the host
// prepared: the host's table entry i, clamped to 0..1.
float MP_cubicSplineAt(int i, STRUCTTYPE Params* params)
{
    const float x = (float)i * MP_INV65535;
    int idx = 1;
    for (int k = 2; k <= 6; ++k)
        if (x >= params->xp[k])
            idx = k;
    const float t = x - params->xp[idx];
    const float y = ((params->d[idx] * t + params->c[idx]) * t + params->b[idx]) * t + params->a[idx];
    return !(y > 0.0f) ? 0.0f : (y > 1.0f ? 1.0f : y);
}

// Curve value at luminance v (0..1): the entry of the truncated 16-bit index.
float MP_cubicSplineFromCoefficients(float v, STRUCTTYPE Params* params)
{
    return MP_cubicSplineAt(v * 65535.0f > 0.0f ? (v * 65535.0f < 65535.0f ? (int)(v * 65535.0f) : 65535) : 0, params);
}

// The natural cubic spline through the six points of a curve control (x at
// the even, y at the odd entries of c), the first and last x pinned just
// outside 0..1, evaluated at x; built as the host builds it, in single
// precision.
float MP_splineThrough(const float* c, float x)
{
#pragma OPENCL FP_CONTRACT OFF
    float X[7], A[7], h[7], alpha[7], l[7], mu[7], z[7], b[7], cc[7], d[7];
    X[1] = -0.01f;
    for (int i = 2; i <= 5; ++i)
        X[i] = c[2 * (i - 1)];
    X[6] = 1.01f;
    for (int i = 1; i <= 6; ++i)
        A[i] = c[2 * (i - 1) + 1];
    // Knots that share an x leave a segment without width; it counts as a
    // thousandth, so that nothing below divides by zero.
    for (int i = 1; i <= 5; ++i) {
        h[i] = X[i + 1] - X[i];
        if (h[i] == 0.0f)
            h[i] = 0.001f;
    }
    for (int i = 2; i <= 5; ++i)
        alpha[i] = 3.0f * (A[i + 1] * h[i - 1] - A[i] * (X[i + 1] - X[i - 1]) + A[i - 1] * h[i]) / (h[i] * h[i - 1]);
    mu[1] = 0.0f;
    z[1] = 0.0f;
    for (int i = 2; i <= 5; ++i) {
        l[i] = 2.0f * (X[i + 1] - X[i - 1]) - h[i - 1] * mu[i - 1];
        if (l[i] == 0.0f)
            l[i] = 0.001f;
        mu[i] = h[i] / l[i];
        z[i] = (alpha[i] - h[i - 1] * z[i - 1]) / l[i];
    }
    cc[6] = 0.0f;
    b[6] = 0.0f;
    d[6] = 0.0f;
    for (int j = 5; j >= 1; --j) {
        cc[j] = z[j] - mu[j] * cc[j + 1];
        b[j] = (A[j + 1] - A[j]) / h[j] - h[j] * (cc[j + 1] + 2.0f * cc[j]) / 3.0f;
        d[j] = (cc[j + 1] - cc[j]) / (3.0f * h[j]);
    }
    int idx = 1;
    for (int i = 2; i <= 6; ++i)
        if (x >= X[i])
            idx = i;
    const float t = x - X[idx];
    return ((d[idx] * t + cc[idx]) * t + b[idx]) * t + A[idx];
}

// One evaluation of the curve through (x1, y1) .. (x6, y6), as the host's
// MP_cubicSpline: a curve whose six y are one value is that value, else the
// spline at x; clamped to 0..1 when `clamped` is set, flat or not.
float MP_cubicSpline(int clamped, float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                     float y2, float y3, float y4, float y5, float y6)
{
    float v = y1;
    if (!(y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6)) {
        const float c[12] = {x1, y1, x2, y2, x3, y3, x4, y4, x5, y5, x6, y6};
        v = MP_splineThrough(c, x);
    }
    return clamped ? MP_clamp01(v) : v;
}

// Result of the host's truncating 16-bit write-back.
ushort MP_writeBack(float v)
{
    return (ushort)(int)(v * 65535.0f);
}

// Control value truncated into low..high (not a number: low).
int MP_truncControl(float value, int low, int high)
{
    if (!(value >= (float)low))
        return low;
    if (value >= (float)high)
        return high;
    return (int)value;
}

// 16-bit table index of a value on 0..1 taken modulo 65,536, as a luminance
// of weights summing above 1 wraps round on the host; a value that is no
// number (or far off) gives 0.
int MP_wrappedIndex(float v)
{
    const float s = v * 65535.0f;
    if (!(s > -1.0e9f && s < 1.0e9f))
        return 0;
    return (int)s & 0xFFFF;
}

// The saturation curve of the colour kernels, log(1 + c)^k / (ln 2)^k, per
// channel at its 16-bit table index.
float3 MP_logCurve(float3 c, float k)
{
    // pow, not powr: the curve of power 0 is 1 also at 0.
    const float normaliser = 1.0f / pow(MYLOG(2.0f), k);
    return (float3)(pow(MYLOG(1.0f + (float)MP_truncControl(c.x * 65535.0f, 0, 65535) * MP_INV65535), k),
                    pow(MYLOG(1.0f + (float)MP_truncControl(c.y * 65535.0f, 0, 65535) * MP_INV65535), k),
                    pow(MYLOG(1.0f + (float)MP_truncControl(c.z * 65535.0f, 0, 65535) * MP_INV65535), k)) *
           normaliser;
}

// The colour of light at `kelvin` (the host's MP_UI_GetRGBFromTemperatur):
// each channel the square of a fitted 0..255 value over 255. No temperature
// gives no light; the fit's logarithm and power are undefined there.
float MP_temperatureFactor(float v)
{
    v = !(v > 0.0f) ? 0.0f : (v > 255.0f ? 255.0f : v);
    const float f = v / 255.0f;
    return f * f;
}

float3 GetRGBFromTemperatur(float kelvin)
{
    if (!(kelvin > 0.0f))
        return (float3)(0.0f, 0.0f, 0.0f);
    const float a = pow(kelvin, -1.5f);
    const float l = log(kelvin);
    const float red = kelvin >= 800.0f ? a * 56100000.0f + 148.0f : l * 36.09f - 2204.0f;
    const float green = kelvin > 6500.0f ? a * 35200000.0f + 184.0f : l * 100.04f - 623.6f;
    const float blue = l * 194.18f - 1448.6f;
    return (float3)(MP_temperatureFactor(red), MP_temperatureFactor(green), MP_temperatureFactor(blue));
}

#ifdef CL_COMPILE_ALG_TONEMAPPING
// The finishing steps of the tone-mapping operators. The host reads the light
// compression and the edge protection from tables at the 16-bit index of
// their argument; here the entry of that index is computed.

// 16-bit index of a value already scaled to 0..65535, taken modulo 65536 as
// the host takes it; a value that is no number gives 0.
int MP_TMIndex16(float scaled)
{
    if (!(scaled > -2147483520.0f && scaled < 2147483520.0f))
        return 0;
    return ((int)scaled) & 0xFFFF;
}

// Highlight compression by p: only pixels brighter than 1 - q (q = 0.01 +
// 0.99 p) change, fully at luminance 1, towards c^(1.001 + 0.999 p).
float3 MP_calcTMtonecompression(float3 c, float lum, float p)
{
    const float q = 0.01f + 0.99f * p;
    float g = lum - (1.0f - q);
    if (!(g > 0.0f))
        return c;
    g = g / q;
    const float e = p * 0.999f + 1.0f + 0.001f;
    const float3 t = (float3)(MYPOW((float)MP_TMIndex16(c.x * 65535.0f) * MP_INV65535, e),
                              MYPOW((float)MP_TMIndex16(c.y * 65535.0f) * MP_INV65535, e),
                              MYPOW((float)MP_TMIndex16(c.z * 65535.0f) * MP_INV65535, e));
    return (1.0f - g) * c + g * t;
}

// ((0.5 - lum) 2)^6: 1 at black and white, 0 at mid-grey.
float MP_TMdarkFactor(float lum)
{
    return pown((0.5f - lum) * 2.0f, 6);
}

// c0 mixed towards ce by 1 - ((0.5 - lum) 2)^6: pixels near black or white
// keep c0.
float3 MP_calcTMdarkcompression(float3 c0, float3 ce, float lum)
{
    const float t = 1.0f - MP_TMdarkFactor(lum);
    return (1.0f - t) * c0 + t * ce;
}

// Share of the target ce by its brightness: 1 - k clamp(ce . weights).
float MP_TMdampFactor(float3 ce, float3 w, float k)
{
    return 1.0f - k * clamp(w.x * ce.x + w.y * ce.y + w.z * ce.z, 0.0f, 1.0f);
}

// c0 mixed towards ce by that share: bright targets move less.
float3 MP_calcTMdampbrightness(float3 c0, float3 ce, float3 weights, float k)
{
    const float t = MP_TMdampFactor(ce, weights, k);
    return (1.0f - t) * c0 + t * ce;
}

// Both in one step, as the operators take them: brightness damping, then
// dark compression.
float3 MP_calcTMdampdark(float3 c0, float3 ce, float3 weights, float k, float lum)
{
    const float a = MP_TMdampFactor(ce, weights, k);
    const float q = MP_TMdarkFactor(lum);
    const float f0 = (1.0f - a) * (1.0f - q) + q;
    const float fe = a * (1.0f - q);
    return f0 * c0 + fe * ce;
}

// Edge protection: c0 mixed towards ce by 1 - (distance x strength)^exponent
// x multiplier (the record's tmedgeprotectexp and tmedgeprotectmul).
float3 MP_calcTMedgeprotect(float3 c0, float3 ce, float distance, float strength, STRUCTTYPE Params* params)
{
    const int i = MP_TMIndex16(distance * strength * 65535.0f);
    const float e = 1.0f - MYPOW((float)i * MP_INV65535, params->tmedgeprotectexp) * params->tmedgeprotectmul;
    return (1.0f - e) * c0 + e * ce;
}
#endif
