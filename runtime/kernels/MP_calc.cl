// The engine's device kernels. Each kernel computes what the CPU kernel of the
// same name computes; a kernel missing here, or any device failure, makes the
// host run the CPU kernel instead, so the two must agree to the 16-bit result.
//
// The host puts its switches in front of this text: the FEATURE_FILTERLIST_*
// lines bring in the blend and geometry steps, each CL_DISABLE_Pixel<Name>
// line leaves out the kernel MP_calcPixel<Name>.

// ---------------------------------------------------------------------------
// Compile switches. The HDR fusion, focus-stacking and tone-mapping kernels
// run on the CPU only; they are never compiled here.
// #define CL_COMPILE_ALG_HDR
// #define CL_COMPILE_ALG_FOCUS
// #define CL_COMPILE_ALG_TONEMAPPING

// ---------------------------------------------------------------------------
// Tuning macros.
#define DN_K1 1
#define DN_K2 2
#define DN_K3 2
#define KERNEL_EXPONENT (params->kernel_exponent)
// The record lives in global memory: it is larger than many devices' constant
// buffers.
#define STRUCTTYPE __global
#define HDR_WEIGHT_POWER 3.0f

// ---------------------------------------------------------------------------
// Constants shared with the host.
#define MP_WB_EXPONENT 2.0f
#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
#define MP_MAX_HDR_KERNELSIZE 50
#define MP_MAX_TM_KERNELSIZE 500
#define MP_MAX_EH_KERNELSIZE 500
#define MP_MAX_BL_KERNELSIZE 500
#define MP_MAX_WH_KERNELSIZE 500
#define MP_MAX_LT_KERNELSIZE 50
#define MP_MAX_PA_KERNELSIZE 50
#define MP_MAX_DN_KERNELSIZE 50
#define MP_MAX_CA_KERNELSIZE 30
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500
#define MP_MAX_RB_KERNELSIZE 200
#define MP_MAX_WARP_KERNELSIZE 500
#define MP_HDR_MUL 65534.0f
#define MP_HDR_ADD 1.0f
#define MP_TM_MAKRO_MUL 1.3f
#define MP_TM_MIKRO_MUL 5.0f
#define MP_TM_DAMPBRIGHTNESS 0.7f
#define MP_PI 3.14159265358979f
#define MP_EPSILON 0.001f
// The float nearest 1 / 65535, the engine's 16-bit to 0..1 factor.
#define MP_INV65535 1.5259022e-05f

#define PIX_SORT(a, b) { if ((a) > (b)) { float t_ = (a); (a) = (b); (b) = t_; } }

// ---------------------------------------------------------------------------
// The kernel parameter record: the host's MP_Params field for field, so that
// the host copy is used as it is. The trailing depth-map fields are never
// read here; the pointer is carried as 64 bits.
struct Params
{
    int loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[MP_MAX_GEOMETRYSETS];
    int geometry_addam;
    int geometry_subidx[MP_MAX_GEOMETRYSETS];
    int geometry_subam;
    int width;
    int height;
    int y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    short lx_max;
    int depthmapwidth;
    int depthmapheight;
    ulong depthmap;
};
typedef struct Params Params;

// ---------------------------------------------------------------------------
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

// x wrapped around by one width (panoramas), y clamped to the window.
float4 MP_tex2D16intSeemless(__global const ushort* src, int sizex, int sizey, int x, int y)
{
    if (x < 0)
        x += sizex;
    else if (x >= sizex)
        x -= sizex;
    x = clamp(x, 0, sizex - 1);
    y = clamp(y, 0, sizey - 1);
    return MP_tex2D16intNoClip(src, sizex, x, y);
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
    return y < 0.0f ? 0.0f : (y > 1.0f ? 1.0f : y);
}

// Curve value at luminance v (0..1): the entry of the truncated 16-bit index.
float MP_cubicSplineFromCoefficients(float v, STRUCTTYPE Params* params)
{
    return MP_cubicSplineAt(v * 65535.0f > 0.0f ? (v * 65535.0f < 65535.0f ? (int)(v * 65535.0f) : 65535) : 0, params);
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

// ---------------------------------------------------------------------------
// The kernels. Every kernel takes (sizex, sizey, source, dest, params); work
// item (x, y) computes output pixel x of window row y. Image row = y +
// params->y_offset.

// ---------------------------------------------------------------------------
// Colour-space conversion through two 3 x 3 matrices (block 3: the
// picture's RGB to XYZ, block 4: XYZ to the working RGB, row by row), in the
// host's fixed point: coefficients in 1/1024, X four times A . RGB, so both
// sides give the same 16-bit result.
__kernel void MP_calcPixelColorSpaceConversion(const uint sizex, const uint sizey, __global const ushort* source,
                                               __global ushort* dest, STRUCTTYPE Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const long i = ((long)y * sizex + x) * 3;
    const long rgb[3] = {source[i], source[i + 1], source[i + 2]};
    long X[3];
    for (int k = 0; k < 3; ++k)
        X[k] = ((long)MP_truncControl(params->p[3][3 * k] * 1024.0f, -(1 << 24), 1 << 24) * rgb[0] +
                (long)MP_truncControl(params->p[3][3 * k + 1] * 1024.0f, -(1 << 24), 1 << 24) * rgb[1] +
                (long)MP_truncControl(params->p[3][3 * k + 2] * 1024.0f, -(1 << 24), 1 << 24) * rgb[2]) >> 8;
    for (int k = 0; k < 3; ++k) {
        const long v = ((long)MP_truncControl(params->p[4][3 * k] * 1024.0f, -(1 << 24), 1 << 24) * X[0] +
                        (long)MP_truncControl(params->p[4][3 * k + 1] * 1024.0f, -(1 << 24), 1 << 24) * X[1] +
                        (long)MP_truncControl(params->p[4][3 * k + 2] * 1024.0f, -(1 << 24), 1 << 24) * X[2]) >> 12;
        dest[i + k] = (ushort)clamp(v, (long)0, (long)65535);
    }
}

#if !defined(CL_DISABLE_PixelDeNoiseLumHD) || !defined(CL_DISABLE_PixelHDLumSharpen)
// ---------------------------------------------------------------------------
// Luminance-guided non-local means (the three luminance denoise operators and
// the HD luminance sharpener): the estimate of a pixel is the mean of the
// diamond search window of radius L, each position weighed by how far its
// diamond patch of radius K differs on the luminance from the pixel's; the
// "Maskierung" curve (block 2) gives by luminance the share of the estimate
// (denoise) or of the pixel pushed away from it, c + 1.2 (c - E) (sharpen);
// combo block 3, geometry block 4.
#define MP_NLM_MAX_PATCH 13

float MP_nlmLum(__global const ushort* src, int sizex, int x, int y, STRUCTTYPE Params* params)
{
    const float4 c = MP_tex2D16intNoClip(src, sizex, x, y);
    return params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
}

void MP_nlmDenoiseLum(const uint sizex, const uint sizey, __global const ushort* source, __global ushort* dest,
                      STRUCTTYPE Params* params, int K, int L, int sharpen)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int W = (int)sizex;
    const int H = (int)sizey;
    K = clamp(K, 1, 2);
    L = clamp(L, 0, 100);
    const float4 c = MP_tex2D16intNoClip(source, W, x, y);
    const float lumc = params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
    const long d = ((long)y * W + x) * 3;

    // Layer and geometry of the full path.
    const int type = MP_truncControl(params->p[3][0], 0, 1 << 20);
    const float opacity = params->p[3][1] * 0.01f;
    const int full = type > 0 || opacity < 1.0f || params->geometry_needed != 0;
    float weight = 1.0f;
    if (full && params->geometry_needed) {
        weight = MP_calcGeometryMethodOpacity(x, y + params->y_offset, 4, params);
        if (!(weight > 0.0f)) {
            dest[d] = MP_writeBack(c.x);
            dest[d + 1] = MP_writeBack(c.y);
            dest[d + 2] = MP_writeBack(c.z);
            return;
        }
    }

    // The pixel's patch, clipped to the picture, with its Gaussian weights.
    const float psf = params->previewscalingfactor;
    const float s = params->p[0][0];
    const float h = (1.0f - pow(1.0f - psf, 0.5f)) * (s * s * psf * 0.09f) + 0.000001f;
    const float invH2 = 1.0f / (h * h);
    const int kys = max(0, y - K) - y;
    const int kye = min(H - 1, y + K) - y;
    const int kxs = max(0, x - K) - x;
    const int kxe = min(W - 1, x + K) - x;
    int ox[MP_NLM_MAX_PATCH];
    int oy[MP_NLM_MAX_PATCH];
    float g[MP_NLM_MAX_PATCH];
    float pv[MP_NLM_MAX_PATCH];
    int count = 0;
    float gsum = 0.0f;
    for (int r2 = 0; r2 <= 2 * K * K; ++r2)
        for (int dy = -K; dy <= K; ++dy)
            for (int dx = -K; dx <= K; ++dx)
                if (abs(dx) + abs(dy) <= K && dx * dx + dy * dy == r2 && dx >= kxs && dx <= kxe && dy >= kys &&
                    dy <= kye) {
                    ox[count] = dx;
                    oy[count] = dy;
                    g[count] = exp(-(float)r2);
                    gsum += g[count];
                    pv[count] = MP_nlmLum(source, W, x + dx, y + dy, params);
                    ++count;
                }
    const float scale = 65535.0f / gsum;

    // Positions whose patch lies inside the picture.
    const int syFirst = max(y - L, -kys);
    const int syLast = min(y + L, H - 1 - kye);
    float sum = 0.0f;
    float3 e = (float3)(0.0f, 0.0f, 0.0f);
    for (int sy = syFirst; sy <= syLast; ++sy) {
        const int line = L - abs(sy - y);
        const int first = x + max(-line, -(x + kxs));
        const int last = x + min(line, (W - 1) - (x + kxe));
        for (int sx = first; sx <= last; ++sx) {
            float z = 0.0f;
            for (int k = 0; k < count; ++k) {
                const float dv = MP_nlmLum(source, W, sx + ox[k], sy + oy[k], params) - pv[k];
                z += g[k] * (dv * dv);
            }
            const float index = scale * z;
            const int i = index > 0.0f ? (index < 65535.0f ? (int)index : 65535) : 0;
            const float fi = (float)i;
            const float w = exp(-(fi * (fi * MP_INV65535)) * MP_INV65535 * invH2);
            const float4 q = MP_tex2D16intNoClip(source, W, sx, sy);
            sum += w;
            e += w * q.xyz;
        }
    }
    e /= sum;

    const float share = MP_cubicSplineFromCoefficients(lumc, params);
    float3 target = e;
    if (sharpen) {
        const float3 pushed = 2.0f * c.xyz - e;
        target = pushed + 0.2f * (pushed - c.xyz);
    }
    float3 r = c.xyz * (1.0f - share) + target * share;
    if (full) {
        r = MP_calcLayerMethodOpacity(type, c.xyz, r, opacity);
        if (weight < 1.0f)
            r = MP_calcGeometryMethodBlend(c.xyz, r, weight);
    } else if (sharpen) {
        // Overshoot is clamped, never wrapped.
        r = clamp(r, 0.0f, 1.0f);
    }
    dest[d] = MP_writeBack(r.x);
    dest[d + 1] = MP_writeBack(r.y);
    dest[d + 2] = MP_writeBack(r.z);
}

#endif

#ifndef CL_DISABLE_PixelDeNoiseLumHD
__kernel void MP_calcPixelDeNoiseLumHD(const uint sizex, const uint sizey, __global const ushort* source,
                                       __global ushort* dest, STRUCTTYPE Params* params)
{
    // Quality index: patch radius 1 for the two lowest, else 2; search
    // radius index + 1.
    const int i = MP_truncControl(9.0f * params->p[1][0] + 0.1f, 0, 9);
    MP_nlmDenoiseLum(sizex, sizey, source, dest, params, i < 2 ? 1 : 2, i + 1, 0);
}

__kernel void MP_calcPixelDeNoiseLumUHD(const uint sizex, const uint sizey, __global const ushort* source,
                                        __global ushort* dest, STRUCTTYPE Params* params)
{
    const int i = MP_truncControl(9.0f * params->p[1][0] + 0.1f, 0, 9);
    MP_nlmDenoiseLum(sizex, sizey, source, dest, params, 2, i + 11, 0);
}

__kernel void MP_calcPixelDeNoiseLumU2HD(const uint sizex, const uint sizey, __global const ushort* source,
                                         __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_nlmDenoiseLum(sizex, sizey, source, dest, params, 2,
                     MP_truncControl(1.0f + 49.0f * params->p[1][0] + 0.001f, 1, 50), 0);
}
#endif

#ifndef CL_DISABLE_PixelHDLumSharpen
__kernel void MP_calcPixelHDLumSharpen(const uint sizex, const uint sizey, __global const ushort* source,
                                       __global ushort* dest, STRUCTTYPE Params* params)
{
    const int i = MP_truncControl(9.0f * params->p[1][0] + 0.1f, 0, 9);
    MP_nlmDenoiseLum(sizex, sizey, source, dest, params, i < 2 ? 1 : 2, i + 1, 1);
}
#endif

// ---------------------------------------------------------------------------
// Exposure of whole pictures and the black and white point: per-pixel forms
// of the host's 65,536-entry tables, each entry computed for the value it
// would be looked up by.

// Brightens (p[0][0] above 0.5) or darkens every channel by a factor of the
// pixel's luminance, and shifts it.
__kernel void MP_calcPixelSyntheticExposePicture(const uint sizex, const uint sizey, __global const ushort* source,
                                                 __global ushort* dest, STRUCTTYPE Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const long i = ((long)y * sizex + x) * 3;
    const float v = params->p[0][0];
    const int brighter = v > 0.5f;
    const float u = brighter ? (v - 0.5f) * 2.0f : (0.5f - v) * 2.0f;
    const float exponent = brighter ? 1.0f / (1.0f + 2.0f * u) : 1.0f + 2.0f * u;
    const float offset = brighter ? 0.5f * u : -0.125f * u;
    const float3 c = (float3)(source[i] * MP_INV65535, source[i + 1] * MP_INV65535, source[i + 2] * MP_INV65535);
    const float L = params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
    const float s = (L + 0.001f) * 65535.0f;
    const int index = s > 0.0f ? (s < 65535.0f ? (int)s : 65535) : 0;
    const float f = pow((float)index * MP_INV65535, exponent - 1.0f);
    const float3 r = c * f + offset;
    dest[i] = MP_writeBack(MP_clamp01(r.x));
    dest[i + 1] = MP_writeBack(MP_clamp01(r.y));
    dest[i + 2] = MP_writeBack(MP_clamp01(r.z));
}

// Every value v becomes (v / 65535)^q with q = (1.5 - new)^1.3 / (1.5 -
// old)^1.3 for the old exposure value p[0][0] and the new one p[1][0].
__kernel void MP_calcPixelReExposePicture(const uint sizex, const uint sizey, __global const ushort* source,
                                          __global ushort* dest, STRUCTTYPE Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const long i = ((long)y * sizex + x) * 3;
    const float q = pow(1.5f - params->p[1][0], 1.3f) / pow(1.5f - params->p[0][0], 1.3f);
    for (int k = 0; k < 3; ++k) {
        const float v = pow((float)source[i + k] * MP_INV65535, q) * 65535.0f;
        dest[i + k] = v > 0.0f ? (v < 65535.0f ? (ushort)(int)v : 65535) : 0;
    }
}

// Every channel from the black point lummin to the white point lummax onto
// the full scale; an empty range (a one-colour picture) keeps every value,
// as the host's table does.
__kernel void MP_calcPixelbwpoint(const uint sizex, const uint sizey, __global const ushort* source,
                                  __global ushort* dest, STRUCTTYPE Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const long i = ((long)y * sizex + x) * 3;
    const float d = params->lummax - params->lummin;
    if (!(d > 0.0f)) {
        dest[i] = source[i];
        dest[i + 1] = source[i + 1];
        dest[i + 2] = source[i + 2];
        return;
    }
    const float inv = 1.0f / d;
    // 1/65535 as the float 65537 / 2^32, the host table's scale.
    const float scale = 65537.0f / 4294967296.0f;
    for (int k = 0; k < 3; ++k) {
        const float v = ((float)source[i + k] * scale - params->lummin) * inv;
        dest[i + k] = v < 0.0f ? 0 : (v > 1.0f ? 65535 : (ushort)(int)(v * 65535.0f));
    }
}

// ---------------------------------------------------------------------------
// Neighbourhood denoisers. Rows and columns are those of the whole picture
// (params->width x params->height, window row y = image row y + y_offset);
// a stripe's window holds the kernel radius above and below its own rows.

// 16-bit channel of a value on the 16-bit scale: 0 below 0, 65535 above,
// else truncated.
ushort MP_clamp16(float v)
{
    return v > 0.0f ? (v < 65535.0f ? (ushort)(int)v : (ushort)65535) : (ushort)0;
}

// The full path's tail: the effect r blended with the source c by mode and
// opacity, mixed with it by a geometry weight below 1, written back.
void MP_layerAndWriteBack(__global ushort* dest, long d, int type, float3 c, float3 r, float opacity, float weight)
{
    r = MP_calcLayerMethodOpacity(type, c, r, opacity);
    if (weight < 1.0f)
        r = MP_calcGeometryMethodBlend(c, r, weight);
    dest[d] = MP_writeBack(r.x);
    dest[d + 1] = MP_writeBack(r.y);
    dest[d + 2] = MP_writeBack(r.z);
}

// The last step of an effect kernel with a reduced path: the full path
// blends and mixes the result r with the source c, the reduced one writes r
// clamped to 0..1.
void MP_finishPixel(__global ushort* dest, long d, int full, int type, float3 c, float3 r, float opacity,
                    float weight)
{
    if (full) {
        MP_layerAndWriteBack(dest, d, type, c, r, opacity, weight);
        return;
    }
    dest[d] = MP_writeBack(MP_clamp01(r.x));
    dest[d + 1] = MP_writeBack(MP_clamp01(r.y));
    dest[d + 2] = MP_writeBack(MP_clamp01(r.z));
}

// The luminance plane value of the host: 14-bit integer weights.
int MP_planeLum(__global const ushort* src, long i, STRUCTTYPE Params* params)
{
    return (src[i] * (int)(16384.0f * params->lumr) + src[i + 1] * (int)(16384.0f * params->lumg) +
            src[i + 2] * (int)(16384.0f * params->lumb)) >> 14;
}

// Column x of a window row: repeated at the side edges, or wrapped round in
// panorama mode.
int MP_sideColumn(int x, int width, int panorama)
{
    if (panorama)
        return x < 0 ? x + width : (x >= width ? x - width : x);
    return clamp(x, 0, width - 1);
}

// The 3 x 3 median of channel ch of pixel (x, y), rows repeated at the window
// edges: nine values gathered row by row and the 19-step network.
float MP_median9(__global const ushort* src, int W, int H, int x, int y, int ch, int panorama)
{
    float v[9];
    for (int r = 0; r < 3; ++r) {
        const int row = clamp(y - 1 + r, 0, H - 1);
        for (int c = 0; c < 3; ++c)
            v[3 * r + c] = src[((long)row * W + MP_sideColumn(x - 1 + c, W, panorama)) * 3 + ch];
    }
    PIX_SORT(v[1], v[2]); PIX_SORT(v[4], v[5]); PIX_SORT(v[7], v[8]);
    PIX_SORT(v[0], v[1]); PIX_SORT(v[3], v[4]); PIX_SORT(v[6], v[7]);
    PIX_SORT(v[1], v[2]); PIX_SORT(v[4], v[5]); PIX_SORT(v[7], v[8]);
    PIX_SORT(v[0], v[3]); PIX_SORT(v[5], v[8]); PIX_SORT(v[4], v[7]);
    PIX_SORT(v[3], v[6]); PIX_SORT(v[1], v[4]); PIX_SORT(v[2], v[5]);
    PIX_SORT(v[4], v[7]); PIX_SORT(v[4], v[2]); PIX_SORT(v[6], v[4]);
    PIX_SORT(v[4], v[2]);
    return v[4];
}

// Median denoise: each channel mixed with its window median by the share
// p[0][0], then with the pixel by the "Maskierung" curve (block 1) at the
// centre luminance; combo block 2, geometry block 3.
__kernel void MP_calcPixelDeNoiseMedian(const uint sizex, const uint sizey, __global const ushort* source,
                                        __global ushort* dest, STRUCTTYPE Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int W = (int)sizex;
    const int H = (int)sizey;
    const long d = ((long)y * W + x) * 3;
    const float s = params->p[0][0];
    const int panorama = params->panoramamode;
    float M[3];
    for (int ch = 0; ch < 3; ++ch)
        M[ch] = MP_median9(source, W, H, x, y, ch, panorama);

    const int type = MP_truncControl(params->p[2][0], 0, 1 << 20);
    const float opacity = params->p[2][1] * 0.01f;
    if (!(type > 0 || opacity < 1.0f || params->geometry_needed != 0)) {
        // The reduced path, on the 16-bit scale.
        const float C[3] = {source[d], source[d + 1], source[d + 2]};
        const int L = (int)(params->lumr * C[0] + params->lumg * C[1] + params->lumb * C[2]);
        const float t = MP_cubicSplineAt(L & 0xFFFF, params);
        for (int ch = 0; ch < 3; ++ch) {
            const float m = M[ch] * s + C[ch] * (1.0f - s);
            dest[d + ch] = MP_clamp16(t < 1.0f ? C[ch] * (1.0f - t) + m * t : m);
        }
        return;
    }
    const float3 c = MP_tex2D16intNoClip(source, W, x, y).xyz;
    float weight = 1.0f;
    if (params->geometry_needed)
        weight = MP_calcGeometryMethodOpacity(x, y + params->y_offset, 3, params);
    if (!(weight > 0.0f)) {
        dest[d] = MP_writeBack(c.x);
        dest[d + 1] = MP_writeBack(c.y);
        dest[d + 2] = MP_writeBack(c.z);
        return;
    }
    const float3 m = (float3)(M[0], M[1], M[2]) * s * MP_INV65535 + c * (1.0f - s);
    const int L = (int)((params->lumr * c.x + params->lumg * c.y + params->lumb * c.z) * 65535.0f);
    const float t = MP_cubicSplineAt(L & 0xFFFF, params);
    MP_layerAndWriteBack(dest, d, type, c, t < 1.0f ? c * (1.0f - t) + m * t : m, opacity, weight);
}

// Half width of window row dy: the host's outline, or for a window above the
// outline's 500 rows the outline of radius 500, as the host rebuilds it.
int MP_windowHalfWidth(int dy, STRUCTTYPE Params* params)
{
    int h;
    if (params->lx_max > MP_MAX_KERNEL_HEIGHT) {
        const float e = params->kernel_exponent;
        const float w = pow(1.0f - pow((float)abs(dy) / 500.0f, 2.0f / e), e / 2.0f);
        h = (int)(w * 500.0f);
        if (h % 2 == 0)
            h += 1;
    } else {
        h = params->lx[MP_MAX_KERNEL_HEIGHT + dy];
    }
    return clamp(h, 0, MP_MAX_KERNEL_HEIGHT);
}

// ---------------------------------------------------------------------------
// Bilateral windows: the banding and colour-cloud denoisers, the edge-
// preserving smoothers and the fringe correction weigh each sample of a
// superquadric window by a Gaussian of its offset and by a range weight
// 1 / (|dL| / 65535 + offset) of its luminance-plane difference to the
// centre. The host reads both weights from tables; here they are computed,
// so a weight can differ in its last bits.

// The window of a kernel whose radius is `size` pixels, as the host settles
// it: truncated, held to 1..500, and with `thinned` the loop step, the radius
// trimmed to a multiple of it.
int2 MP_settleWindow(float size, int thinned, STRUCTTYPE Params* params)
{
    const int ks = size > 0.0f ? (size >= 500.0f ? 500 : (int)size) : 0;
    int step = 1;
    int radius = ks;
    if (thinned) {
        step = max(1, MP_calcLoopstep(params->loopstep, ks, params));
        radius = ks - ks % step;
    }
    return (int2)(radius <= 0 ? 1 : radius, step);
}

// The radius control in pixels: scale x p[0][0] x previewscalingfactor x
// unit_kernel_multiplier, multiplied in that order.
float MP_radiusOf(float scale, STRUCTTYPE Params* params)
{
    return scale * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier;
}

// What a walk adds up besides the weights.
#define MP_SUM_VARIANCE 1 // (|dL| / 65535)^exponent
#define MP_SUM_COLOUR 2   // the sample's colour, 16-bit units
#define MP_SUM_ABSDIFF 4  // |dL|
#define MP_SUM_COLOURDIFF 8 // |dR| + |dG| + |dB| to the centre colour

typedef struct
{
    float W;  // weights
    float V;  // weighted variance terms
    float A;  // weighted luminance differences
    float D;  // weighted colour differences
    float3 C; // weighted colours
} MP_BilateralSums;

// The sums over the window of window pixel (x, y) (image row Y) around plane
// level c and 16-bit colour c3. Rows run from -radius to the picture's last
// row in steps of `step`; outside panorama mode the first row and column are
// the first grid offsets inside the picture, in panorama mode the first row
// is max(-radius, -Y) and the columns of a row that crosses a side wrap
// round; the host's walk, row for row.
MP_BilateralSums MP_bilateralWindow(__global const ushort* source, int W, int x, int y, int Y, int2 window,
                                    float spatial, float offset, float exponent, int c, int3 c3, int what,
                                    STRUCTTYPE Params* params)
{
    MP_BilateralSums s;
    s.W = s.V = s.A = s.D = 0.0f;
    s.C = (float3)(0.0f, 0.0f, 0.0f);
    const int radius = window.x;
    const int step = window.y;
    const int panorama = params->panoramamode;
    int dy = -radius;
    if (Y + dy < 0)
        dy = panorama ? -Y : dy + ((-Y - dy + step - 1) / step) * step;
    const int dyEnd = min(radius, params->height - 1 - Y);
    for (; dy <= dyEnd; dy += step) {
        const int h = MP_windowHalfWidth(dy, params);
        const long row = (long)(y + dy) * W;
        int dx = -h;
        int dxEnd = h;
        const int wrap = panorama && (x - h < 0 || x + h >= W);
        if (!wrap) {
            if (x + dx < 0)
                dx += ((-x - dx + step - 1) / step) * step;
            dxEnd = min(h, W - 1 - x);
        }
        for (; dx <= dxEnd; dx += step) {
            int col = x + dx;
            if (wrap) {
                col %= W;
                if (col < 0)
                    col += W;
            }
            const long i = (row + col) * 3;
            const int diff = abs(MP_planeLum(source, i, params) - c);
            const int t = min(65535, (int)((float)(dx * dx + dy * dy) * spatial));
            const float u = (float)diff * MP_INV65535;
            const float w = exp(-(float)t / 65535.0f) * (1.0f / (u + offset));
            s.W += w;
            if (what & MP_SUM_VARIANCE)
                s.V += w * pow(u, exponent);
            if (what & MP_SUM_ABSDIFF)
                s.A += w * (float)diff;
            if (what & MP_SUM_COLOUR)
                s.C += w * (float3)(source[i], source[i + 1], source[i + 2]);
            if (what & MP_SUM_COLOURDIFF)
                s.D += w * (float)(abs(c3.x - (int)source[i]) + abs(c3.y - (int)source[i + 1]) +
                                   abs(c3.z - (int)source[i + 2]));
        }
    }
    return s;
}

// The start of every bilateral kernel's pixel: blend mode and opacity of
// the combo block, whether the full path runs, and the geometry weight of
// block combo + 1. False when the pixel keeps its source (weight not above
// 0), which is then written.
int MP_bilateralPixel(__global const ushort* source, __global ushort* dest, int W, int x, int y, int combo,
                      STRUCTTYPE Params* params, int* type, float* opacity, int* full, float* weight)
{
    *type = MP_truncControl(params->p[combo][0], 0, 1 << 20);
    *opacity = params->p[combo][1] * 0.01f;
    *full = *type > 0 || *opacity < 1.0f || params->geometry_needed != 0;
    *weight = 1.0f;
    if (!(*full && params->geometry_needed))
        return 1;
    *weight = MP_calcGeometryMethodOpacity(x, y + params->y_offset, combo + 1, params);
    if (*weight > 0.0f)
        return 1;
    const long d = ((long)y * W + x) * 3;
    const float3 c = MP_tex2D16intNoClip(source, W, x, y).xyz;
    dest[d] = MP_writeBack(c.x);
    dest[d + 1] = MP_writeBack(c.y);
    dest[d + 2] = MP_writeBack(c.z);
    return 0;
}

// The end of a bilateral kernel's pixel: the result r (16-bit scale on the
// reduced path, 0..1 on the full path) stored, on the full path through the
// blend with the source c (0..1).
void MP_bilateralStore(__global ushort* dest, long d, int full, int type, float opacity, float weight, float3 c,
                       float3 r)
{
    if (!full) {
        dest[d] = MP_clamp16(r.x);
        dest[d + 1] = MP_clamp16(r.y);
        dest[d + 2] = MP_clamp16(r.z);
        return;
    }
    MP_layerAndWriteBack(dest, d, type, c, r, opacity, weight);
}

#ifndef CL_DISABLE_PixelDeNoiseBanding
// Banding denoise: the bilateral mean colour of a wide window thinned by the
// loop step, taken where the weighted mean luminance difference is small
// (radius block 0, "Intensität" block 1, curve block 2, combo block 3,
// geometry block 4).
__kernel void MP_calcPixelDeNoiseBanding(const uint sizex, const uint sizey, __global const ushort* source,
                                         __global ushort* dest, STRUCTTYPE Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int W = (int)sizex;
    const long d = ((long)y * W + x) * 3;
    int type, full;
    float opacity, weight;
    if (!MP_bilateralPixel(source, dest, W, x, y, 3, params, &type, &opacity, &full, &weight))
        return;
    const int2 window = MP_settleWindow(MP_radiusOf(500.0f, params), 1, params);
    const float exponent = params->p[1][0] * 1.45f + 0.05f;
    const float3 c0 = MP_tex2D16intNoClip(source, W, x, y).xyz;
    int c;
    if (full)
        c = clamp((int)(65535.0f * (params->lumr * c0.x + params->lumg * c0.y + params->lumb * c0.z)), 0, 65535);
    else
        c = MP_planeLum(source, d, params);
    const MP_BilateralSums s =
        MP_bilateralWindow(source, W, x, y, y + params->y_offset, window,
                           65535.0f / (float)(2 * window.x * window.x), 0.01f, 0.0f, c, (int3)(0, 0, 0),
                           MP_SUM_COLOUR | MP_SUM_ABSDIFF, params);

    // The reduced path keeps the 16-bit values as they are.
    float3 r = full ? c0 : (float3)(source[d], source[d + 1], source[d + 2]);
    if (s.W > 0.0f) {
        const float index = 32.0f * (s.A / s.W);
        const float K = pow((index > 65535.0f ? 65535.0f : (float)(int)index) * MP_INV65535, exponent);
        const float v = MP_cubicSplineAt(c, params);
        const float3 m = full ? s.C / s.W * MP_INV65535 : s.C / s.W;
        r = r * (1.0f - v) + (m * (1.0f - K) + r * K) * v;
    }
    MP_bilateralStore(dest, d, full, type, opacity, weight, c0, r);
}
#endif

#ifndef CL_DISABLE_PixelColorClouds
// Colour clouds: the bilateral mean colour where the window holds little
// luminance detail, the pixel's own where it holds much, scaled back to the
// pixel's luminance (radius block 0, strength block 1, curve block 2, combo
// block 3, geometry block 4). The full path centres the window on the
// pixel's own luminance, the reduced path on its plane level.
__kernel void MP_calcPixelColorClouds(const uint sizex, const uint sizey, __global const ushort* source,
                                      __global ushort* dest, STRUCTTYPE Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int W = (int)sizex;
    const long d = ((long)y * W + x) * 3;
    int type, full;
    float opacity, weight;
    if (!MP_bilateralPixel(source, dest, W, x, y, 3, params, &type, &opacity, &full, &weight))
        return;
    const int2 window = MP_settleWindow(MP_radiusOf(500.0f, params), 1, params);
    const float exponent = params->p[1][0] * 1.95f + 0.05f;
    const float3 c0 = MP_tex2D16intNoClip(source, W, x, y).xyz;
    const float3 in = (float3)(source[d], source[d + 1], source[d + 2]);
    const float lum0 = params->lumr * c0.x + params->lumg * c0.y + params->lumb * c0.z;
    const int c = full ? MP_truncControl(lum0 * 65535.0f, 0, 65535) : MP_planeLum(source, d, params);
    const MP_BilateralSums s =
        MP_bilateralWindow(source, W, x, y, y + params->y_offset, window,
                           65535.0f / (float)(2 * window.x * window.x), 0.01f, 0.0f, c, (int3)(0, 0, 0),
                           MP_SUM_COLOUR | MP_SUM_ABSDIFF, params);
    float3 r = full ? c0 : in;
    if (s.W > 0.0f) {
        const float m = MP_cubicSplineAt(c, params);
        if (full) {
            const float P = (1.0f / s.W) * MP_INV65535;
            const float sh = pow((float)MP_truncControl(P * s.A * 32.0f * 65535.0f, 0, 65535) * MP_INV65535, exponent);
            const float k = sh * sh;
            const float3 mix = s.C * P * (1.0f - k) + k * c0;
            const float gain = lum0 / (params->lumr * mix.x + params->lumg * mix.y + params->lumb * mix.z + 0.001f);
            r = c0 * (1.0f - m) + fmin(1.0f, mix * gain) * m;
        } else {
            const float inv = 1.0f / s.W;
            const float sh = pow((float)MP_truncControl(s.A * inv * 32.0f, 0, 65535) * MP_INV65535, exponent);
            const float k = sh * sh;
            const float3 mix = s.C * ((1.0f - k) * inv) + k * in;
            const float gain = (float)c / (params->lumr * mix.x + params->lumg * mix.y + params->lumb * mix.z + 0.001f) * m;
            r = in * (1.0f - m) + mix * gain;
        }
    }
    MP_bilateralStore(dest, d, full, type, opacity, weight, c0, r);
}
#endif

// Edge-preserving smoothing: the bilateral mean (range offset 0.05) of a
// window of radius 500 x p[0][0] thinned by the loop step.
#define MP_SMOOTH_IMAGE 0   // pulled back by the variance term, scaled by the curve of block 2
#define MP_SMOOTH_CHANNEL 1 // mixed into each channel by its amount (blocks 1 to 3)
#define MP_SMOOTH_SKY 2     // pulled back by the variance term, scaled by the hue weight

// Hue weight of a window whose colour sum is C: (t / 65535)^24 for the table
// index t of the distance d of C's direction from the reference colour of
// block 2; the sky's reduced path indexes by (3 - d) x 21845.
float MP_hueWeight(float3 C, int reducedSky, STRUCTTYPE Params* params)
{
    float3 ref = (float3)(params->p[2][2] + 0.001f, params->p[2][3] + 0.001f, params->p[2][4] + 0.001f);
    float len = sqrt(ref.x * ref.x + ref.y * ref.y + ref.z * ref.z);
    ref = len > 0.0f ? ref / len : (float3)(0.57735f, 0.57735f, 0.57735f);
    float3 n = C + 0.001f;
    len = sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    n = len > 0.0f ? n / len : (float3)(0.57735f, 0.57735f, 0.57735f);
    const float dist = fabs(ref.x - n.x) + fabs(ref.y - n.y) + fabs(ref.z - n.z);
    const float t = reducedSky ? (3.0f - dist) * 21845.0f : (1.0f + dist * -0.33333f) * 65535.0f;
    return pow((float)MP_truncControl(t, 0, 65535) * MP_INV65535, 24.0f);
}

void MP_smooth(const uint sizex, __global const ushort* source, __global ushort* dest, STRUCTTYPE Params* params,
               int kind)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int W = (int)sizex;
    const long d = ((long)y * W + x) * 3;
    const int combo = kind == MP_SMOOTH_CHANNEL ? 4 : 3;
    int type, full;
    float opacity, weight;
    if (!MP_bilateralPixel(source, dest, W, x, y, combo, params, &type, &opacity, &full, &weight))
        return;
    const int2 window = MP_settleWindow(MP_radiusOf(500.0f, params), 1, params);
    const float smoothsharp = (params->p[1][0] * 0.999f + 0.001f) * 2.0f;
    const int lum0 = MP_planeLum(source, d, params);
    const int what = kind == MP_SMOOTH_CHANNEL ? MP_SUM_COLOUR : MP_SUM_COLOUR | MP_SUM_VARIANCE;
    const MP_BilateralSums s =
        MP_bilateralWindow(source, W, x, y, y + params->y_offset, window,
                           65535.0f / (float)(2 * window.x * window.x), 0.05f, smoothsharp, lum0, (int3)(0, 0, 0),
                           what, params);
    const float3 c0 = MP_tex2D16intNoClip(source, W, x, y).xyz;
    const float3 colour0 = full ? c0 : (float3)(source[d], source[d + 1], source[d + 2]);
    float3 r = colour0;
    if (s.W > 0.0f) {
        const float3 m = s.C * (full ? MP_INV65535 : 1.0f) / s.W;
        if (kind == MP_SMOOTH_CHANNEL) {
            const float3 amount = (float3)(params->p[1][0], params->p[2][0], params->p[3][0]);
            r = colour0 * (1.0f - amount) + m * amount;
        } else {
            const float H = s.V / s.W;
            const float k = kind == MP_SMOOTH_IMAGE ? MP_cubicSplineAt(lum0, params)
                                                    : MP_hueWeight(s.C, !full, params);
            r = colour0 * (1.0f - k) + (H * colour0 + (1.0f - H) * m) * k;
        }
    }
    MP_bilateralStore(dest, d, full, type, opacity, weight, c0, r);
}

#ifndef CL_DISABLE_PixelChannelSmooth
__kernel void MP_calcPixelChannelSmooth(const uint sizex, const uint sizey, __global const ushort* source,
                                        __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_smooth(sizex, source, dest, params, MP_SMOOTH_CHANNEL);
}
#endif

#ifndef CL_DISABLE_PixelImageSmooth
__kernel void MP_calcPixelImageSmooth(const uint sizex, const uint sizey, __global const ushort* source,
                                      __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_smooth(sizex, source, dest, params, MP_SMOOTH_IMAGE);
}
#endif

#ifndef CL_DISABLE_PixelSkySmooth
__kernel void MP_calcPixelSkySmooth(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_smooth(sizex, source, dest, params, MP_SMOOTH_SKY);
}
#endif

#ifndef CL_DISABLE_PixelChromaticAberration
// Fringe correction: where the samples of similar luminance (range offset
// 0.05) differ strongly in colour from the pixel, it moves towards its own
// plane grey (radius 30 x p[0][0], every sample; power 20 x p[1][0]; combo
// block 2, geometry block 3).
__kernel void MP_calcPixelChromaticAberration(const uint sizex, const uint sizey, __global const ushort* source,
                                              __global ushort* dest, STRUCTTYPE Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int W = (int)sizex;
    const long d = ((long)y * W + x) * 3;
    int type, full;
    float opacity, weight;
    if (!MP_bilateralPixel(source, dest, W, x, y, 2, params, &type, &opacity, &full, &weight))
        return;
    const int2 window = MP_settleWindow(MP_radiusOf(30.0f, params), 0, params);
    const int Lc = MP_planeLum(source, d, params);
    const float3 c0 = MP_tex2D16intNoClip(source, W, x, y).xyz;
    // The full path compares the colour of its 0..1 round trip.
    const int3 c3 = full ? (int3)((int)(65535.0f * c0.x), (int)(65535.0f * c0.y), (int)(65535.0f * c0.z))
                         : (int3)(source[d], source[d + 1], source[d + 2]);
    const MP_BilateralSums s = MP_bilateralWindow(source, W, x, y, y + params->y_offset, window,
                                                  65535.0f / (float)(window.x * window.x), 0.05f, 0.0f, Lc, c3,
                                                  MP_SUM_COLOURDIFF, params);
    float t = 0.0f;
    if (s.W > 0.0f)
        t = clamp((s.D * 5.085832e-6f / s.W - 0.02f) * (20.0f * params->p[1][0]), 0.0f, 1.0f);
    const float3 r = full ? c0 * (1.0f - t) + (float)Lc * t * MP_INV65535
                          : (float3)(source[d], source[d + 1], source[d + 2]) * (1.0f - t) + (float)Lc * t;
    MP_bilateralStore(dest, d, full, type, opacity, weight, c0, r);
}
#endif

#ifndef CL_DISABLE_PixelPlastics
// ---------------------------------------------------------------------------
// Relief foil ("Folie"): the luminance read as a height field; the window
// gradient gives a surface normal whose cosine with the light vector indexes
// the light curve, and every channel is raised to at least that light
// (radius block 0, "Transparenz" block 1, light position block 2, combo
// block 3, geometry block 4). The host keeps the luminance plane and the
// curve in tables; here they are computed, so a light value can differ in
// its last bits.
#define MP_RELIEF_MAX_RADIUS 50

// The host's luminance plane at 16-bit channels c: 14-bit weights, 0..1.
float MP_reliefLum(__global const ushort* src, long i, STRUCTTYPE Params* params)
{
    const long v = ((long)(int)(16384.0f * params->lumr) * src[i] + (long)(int)(16384.0f * params->lumg) * src[i + 1] +
                    (long)(int)(16384.0f * params->lumb) * src[i + 2]) >> 14;
    return (float)v * MP_INV65535;
}

// Offset weight sign(s) r / (|s| + 1).
float MP_reliefWeight(int s, int radius)
{
    return sign((float)s) * (float)radius / (float)(abs(s) + 1);
}

__kernel void MP_calcPixelPlastics(const uint sizex, const uint sizey, __global const ushort* source,
                                   __global ushort* dest, STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int W = (int)sizex;
    const long d = ((long)y * W + x) * 3;
    int type, full;
    float opacity, weight;
    if (!MP_bilateralPixel(source, dest, W, x, y, 3, params, &type, &opacity, &full, &weight))
        return;

    const int radius = max(1, MP_truncControl(MP_radiusOf(50.0f, params), 0, MP_RELIEF_MAX_RADIUS));
    const int Y = y + params->y_offset;
    const int panorama = params->panoramamode;
    const float l0 = MP_reliefLum(source, d, params);
    // Rows of the whole picture within the radius; a stripe's window holds
    // them, and never is read past.
    const int dy0 = max(max(-radius, -Y), -y);
    const int dy1 = min(min(radius, params->height - 1 - Y), (int)sizey - 1 - y);
    float sx = 0.0f, sy = 0.0f, nx = 0.0f, ny = 0.0f;
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int l = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_RELIEF_MAX_RADIUS);
        const long row = (long)(y + dy) * W;
        const float wy = MP_reliefWeight(dy, radius);
        int dx0 = -l, dx1 = l;
        if (!panorama) {
            dx0 = max(-l, -x);
            dx1 = min(l, W - 1 - x);
        }
        for (int dx = dx0; dx <= dx1; ++dx) {
            int column = x + dx;
            if (panorama)
                column = ((column % W) + W) % W;
            const float dl = l0 - MP_reliefLum(source, (row + column) * 3, params);
            const float wx = MP_reliefWeight(dx, radius);
            sx += dl * wx;
            sy += dl * wy;
            nx += fabs(wx);
        }
        ny += (float)(dx1 - dx0 + 1) * fabs(wy);
    }
    if (nx > 0.0f)
        sx = sx * 10.0f / nx;
    if (ny > 0.0f)
        sy = sy * 10.0f / ny;

    const float lx = params->p[2][0] - 0.5f;
    const float ly = params->p[2][1] - 0.5f;
    const float lz = 0.1f;
    const float length = sqrt(lx * lx + ly * ly + lz * lz);
    const float c = (sx * lx + sy * ly + lz) / (sqrt(sx * sx + sy * sy + 1.0f) * length);
    const float k = fabs(c * 65535.0f);
    const int index = k < 65535.0f ? (int)k : 65535;
    const float e = 2.0f * params->p[1][0] + 0.001f;
    const float f = pow((float)index * MP_INV65535, e) * (1.0f + e / 2.0f);

    const float3 c0 = MP_tex2D16intNoClip(source, W, x, y).xyz;
    const float3 lit = (float3)(fmax(c0.x, f), fmax(c0.y, f), fmax(c0.z, f));
    MP_finishPixel(dest, d, full, type, c0, lit, opacity, weight);
}
#endif

#ifndef CL_DISABLE_PixelWarp
// ---------------------------------------------------------------------------
// Warp streaks: every pixel averages the picture along its way towards the
// centre (block 2, held inside the picture), with a glow (block 1), faded in
// by the "Maskierung" curve of its luminance (block 3; combo block 4,
// geometry block 5). The streaks cross the whole picture, so the host runs
// this kernel on the whole picture only; a window of rows would be read
// within its own rows.
__kernel void MP_calcPixelWarp(const uint sizex, const uint sizey, __global const ushort* source,
                               __global ushort* dest, STRUCTTYPE Params* params)
{
    // Sample positions are truncated to whole pixels: fused steps could move
    // one across a pixel edge.
#pragma OPENCL FP_CONTRACT OFF
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int W = (int)sizex;
    const long d = ((long)y * W + x) * 3;
    int type, full;
    float opacity, weight;
    if (!MP_bilateralPixel(source, dest, W, x, y, 4, params, &type, &opacity, &full, &weight))
        return;

    const float width = (float)params->width;
    const float height = (float)params->height;
    float cx = clamp(width * params->p[2][0], 0.0f, width - 1.0f);
    float cy = clamp(height * params->p[2][1], 0.0f, height - 1.0f);
    if (!(cx == cx))
        cx = 0.0f;
    if (!(cy == cy))
        cy = 0.0f;
    const float L = fmax(1.0f, (float)MP_truncControl(1.0f + params->p[0][0] * 500.0f, 1, 501));
    const float G = params->p[1][0];
    const float diagonal = sqrt(width * width + height * height);
    const float fx = (float)x;
    const float fy = (float)(y + params->y_offset);
    const int n = (int)(L / diagonal * sqrt((cx - fx) * (cx - fx) + (cy - fy) * (cy - fy)));

    const float3 s = MP_tex2D16intNoClip(source, W, x, y).xyz;
    float3 avg = s;
    if (n >= 1) {
        const float a = L * 0.003f / (float)n;
        int3 sum = (int3)(source[d], source[d + 1], source[d + 2]);
        float px = fx, py = fy;
        for (int i = 1; i < n; ++i) {
            px += (cx - px) * a;
            py += (cy - py) * a;
            const int row = clamp((int)py - params->y_offset, 0, (int)sizey - 1);
            const long q = ((long)row * W + clamp((int)px, 0, W - 1)) * 3;
            sum += (int3)(source[q], source[q + 1], source[q + 2]);
        }
        avg = convert_float3(sum) / 65535.0f / (float)n;
    }
    const float lum = params->lumr * s.x + params->lumg * s.y + params->lumb * s.z;
    const float m = MP_cubicSplineAt((ushort)MP_truncControl(lum * 65535.0f, -65536, 131071), params);
    const float3 g = fmin(1.0f, (s * s + avg * avg) * 0.707f);
    const float3 e = avg * (1.0f - G) + g * G;
    const float3 out = s * (1.0f - m) + e * m;
    MP_finishPixel(dest, d, full, type, s, out, opacity, weight);
}
#endif

// ---------------------------------------------------------------------------
// HDR weight "Durchschnitt": the constant weight of the exposure in every
// pixel of its weight map. The destination is the map, one 16-bit value per
// pixel (index y x sizex + x), not RGB48; the source is not read.

// Metric value v (0..1) as a weight 1..65535: v x 65534 + 1, truncated;
// below 0 (or not a number) 1, above 1 65535. Product and sum are rounded
// apart, as on the host, so that the truncation lands on the same integer.
ushort MP_HDRWeight(float v)
{
#pragma OPENCL FP_CONTRACT OFF
    if (!(v >= 0.0f))
        return 1;
    if (v > 1.0f)
        return 65535;
    const float scaled = v * MP_HDR_MUL;
    return (ushort)(int)(scaled + MP_HDR_ADD);
}

__kernel void MP_calcPixelHDRaverage(const uint sizex, const uint sizey, __global const ushort* source,
                                     __global ushort* dest, STRUCTTYPE Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    // The host's clamp: a value that is not a number stays one.
    const float v = params->p[2][0];
    dest[(long)y * sizex + x] = MP_HDRWeight(v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v));
}

// ---------------------------------------------------------------------------
// Pencil and comic drawings: the mean over the window of |neighbour
// luminance - own luminance|^power. Luminances are the host's 14-bit plane
// values, so that the differences are the host's; the powers, the curve and
// the comic's tables are evaluated here where the host reads tables. Window
// rows are clipped to the picture and to the stripe's window.

// Column x + dx taken round the picture (panorama mode).
int MP_wrapColumn(int c, int W)
{
    c %= W;
    return c < 0 ? c + W : c;
}

typedef struct
{
    float S;   // sum of the difference powers
    float3 C;  // sum of the colours (comic), 16-bit units
    int N;     // samples
} MP_DrawingSums;

// The window of window pixel (x, y) around plane level l0, every `step`-th
// row and column from the first inside.
MP_DrawingSums MP_drawingWindow(__global const ushort* source, int W, int sizey, int x, int y, int r, int step,
                                float power, int l0, int colour, STRUCTTYPE Params* params)
{
    MP_DrawingSums s;
    s.S = 0.0f;
    s.C = (float3)(0.0f, 0.0f, 0.0f);
    s.N = 0;
    const int Y = y + params->y_offset;
    const int panorama = params->panoramamode;
    const int lastRow = min(min(r, params->height - 1 - Y), sizey - 1 - y);
    int dy = max(-r, -Y);
    // A stripe's window may start below the first row the host reads; keep
    // to the host's grid.
    while (y + dy < 0)
        dy += step;
    for (; dy <= lastRow; dy += step) {
        const int h = MP_windowHalfWidth(dy, params);
        const long row = (long)(y + dy) * W;
        const int first = panorama ? -h : max(-h, -x);
        const int last = panorama ? h : min(h, W - 1 - x);
        for (int dx = first; dx <= last; dx += step) {
            const int col = panorama ? MP_wrapColumn(x + dx, W) : x + dx;
            const long i = (row + col) * 3;
            const int d = abs(MP_planeLum(source, i, params) - l0);
            s.S += pow((float)d * MP_INV65535, power + 0.001f);
            if (colour)
                s.C += (float3)(source[i], source[i + 1], source[i + 2]);
            s.N += 1;
        }
    }
    return s;
}

// Radius of a drawing window from its scale: trunc(scale x psf x unit
// multiplier), held to 500, at least `least`.
int MP_drawingRadius(float scale, int least, STRUCTTYPE Params* params)
{
    const int r = MP_truncControl(scale * params->previewscalingfactor * params->unit_kernel_multiplier, 0, 500);
    return r < least ? least : r;
}

#ifndef CL_DISABLE_PixelPencilPaint
// Pencil drawing ("Linienstärke" block 0, "Linienhärte" block 1, curve
// block 2, combo block 3, geometry block 4). The colour pencil stays on the
// host.
__kernel void MP_calcPixelPencilPaint(const uint sizex, const uint sizey, __global const ushort* source,
                                      __global ushort* dest, STRUCTTYPE Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int W = (int)sizex;
    const long d = ((long)y * W + x) * 3;
    int type, full;
    float opacity, weight;
    if (!MP_bilateralPixel(source, dest, W, x, y, 3, params, &type, &opacity, &full, &weight))
        return;
    int r = MP_drawingRadius(25.0f, 0, params);
    if (r <= 1)
        r = 2;
    const float power = 1.0f - (0.16f * params->p[0][0] + 0.74f);
    const float strength = (1.0f - params->p[1][0]) * 0.5f + 0.4f;
    const int l0 = MP_planeLum(source, d, params);
    const MP_DrawingSums s = MP_drawingWindow(source, W, (int)sizey, x, y, r, 1, power, l0, 0, params);
    const float a = (s.S / (float)s.N - 0.4f) * 1.66666f;
    const float v = a < 0.0f ? 1.0f : 1.0f - pow(a, strength);
    const float m = MP_cubicSplineAt(l0, params);
    const float3 c0 = MP_tex2D16intNoClip(source, W, x, y).xyz;
    const float3 res = c0 * (1.0f - m) + (float3)(v, v, v) * m;
    MP_finishPixel(dest, d, full, type, c0, res, opacity, weight);
}
#endif

#ifndef CL_DISABLE_PixelComicPaint
// Comic style ("Radius" block 0, "Linienstärke" 1, "Solarisierung" 2,
// "Abstufungen" 3, ink colour 4, combo 5, geometry 6). The posterisation
// divides by the luminance with the host's 0.001 floor, so a black pixel
// stays finite.
__kernel void MP_calcPixelComicPaint(const uint sizex, const uint sizey, __global const ushort* source,
                                     __global ushort* dest, STRUCTTYPE Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int W = (int)sizex;
    const long d = ((long)y * W + x) * 3;
    int type, full;
    float opacity, weight;
    if (!MP_bilateralPixel(source, dest, W, x, y, 5, params, &type, &opacity, &full, &weight))
        return;
    const int r = MP_drawingRadius(50.0f * params->p[0][0], 1, params);
    const float power = 1.0f - (0.08f * params->p[1][0] + 0.82f);
    const float strength = 1.0f + 2.0f * params->p[2][0];
    const float steps = fmax((0.3f - 0.3f * params->p[3][0]) * 0.99f + 0.005f, 0.001f);
    const float3 ink = (float3)(params->p[4][2], params->p[4][3], params->p[4][4]);
    const float3 c0 = MP_tex2D16intNoClip(source, W, x, y).xyz;
    int l0;
    float l0f;
    if (full) {
        l0f = c0.x * params->lumr + c0.y * params->lumg + c0.z * params->lumb;
        l0 = MP_truncControl(l0f * 65535.0f, 0, 65535);
    } else {
        l0 = MP_planeLum(source, d, params);
        l0f = (float)l0 * MP_INV65535;
    }
    const MP_DrawingSums s = MP_drawingWindow(source, W, (int)sizey, x, y, r, 2, power, l0, 1, params);
    float3 A = s.C / (float)s.N * MP_INV65535;
    const float e = (s.S / (float)s.N - 0.5f) * 2.0f;
    const float v = (float)l0 * MP_INV65535;
    const float t = fmod(v * strength, 2.0f);
    const float J = t <= 1.0f ? t : 1.0f - (t - 1.0f);
    if (J > 0.0f && l0f > 0.0f) {
        const float len = length(A);
        A = len > 0.0f ? A / len : (float3)(0.57735f, 0.57735f, 0.57735f);
        A = A * (1.0f / fmax(A.x, fmax(A.y, A.z))) * J;
    }
    float K = 1.0f;
    if (e >= 0.0f) {
        const float q = 1.0f - sqrt(sqrt(e));
        K = q * q;
    }
    const float poster = fmax(0.001f, v - fmod(v, steps)) / fmax(0.001f, v);
    const float3 lg = (float3)(log2(1.0f + A.x), log2(1.0f + A.y), log2(1.0f + A.z));
    const float3 res = (ink * (1.0f - K) + K * lg) * poster;
    MP_finishPixel(dest, d, full, type, c0, res, opacity, weight);
}
#endif
