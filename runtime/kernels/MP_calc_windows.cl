// ---------------------------------------------------------------------------
// What the kernel families share: the tails of the full and reduced paths,
// the luminance plane value, and the window walks of the neighbourhood,
// bilateral, drawing and non-local-means kernels. Rows and columns are those
// of the whole picture (params->width x params->height, window row y = image
// row y + y_offset); a stripe's window holds the kernel radius above and
// below its own rows.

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

// How a window kernel thins its window.
#define MP_STEP_EVERY 0    // every pixel
#define MP_STEP_LOOPSTEP 1 // the record's loop step; the radius a multiple of it
#define MP_STEP_FOURTH 2   // every fourth row and column; below 4 every pixel of radius 1

// The window (radius, step) of a kernel whose radius is `size` pixels, as
// the host settles it: truncated, held to 1..500, thinned by `rule`.
int2 MP_settleWindow(float size, int rule, STRUCTTYPE Params* params)
{
    const int ks = size > 0.0f ? (size >= 500.0f ? 500 : (int)size) : 0;
    int step = 1;
    int radius = ks;
    if (rule == MP_STEP_LOOPSTEP) {
        step = max(1, MP_calcLoopstep(params->loopstep, ks, params));
        radius = ks - ks % step;
    } else if (rule == MP_STEP_FOURTH) {
        radius = ks - ks % 4;
        step = radius < 1 ? 1 : 4;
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
#define MP_SUM_VARIANCE 1   // (|dL| / 65535)^exponent
#define MP_SUM_COLOUR 2     // the sample's colour, 16-bit units
#define MP_SUM_ABSDIFF 4    // |dL|
#define MP_SUM_COLOURDIFF 8 // |dR| + |dG| + |dB| to the centre colour
#define MP_SUM_SIGNED 16    // (|dL| / 65535)^exponent, negative for a brighter sample
#define MP_SUM_LEVEL 32     // the sample's plane level
#define MP_SUM_PLAIN 64     // unweighted: levels, differences and samples, in integers
#define MP_SUM_BALANCE 128  // the signed differences centre - sample

typedef struct
{
    float W;  // weights
    float V;  // weighted variance terms
    float A;  // weighted luminance differences
    float D;  // weighted colour differences
    float S;  // weighted signed powers of the differences
    float N;  // weighted plane levels
    float B;  // weighted signed differences
    float3 C; // weighted colours
    long levels;      // unweighted: plane levels,
    long differences; // |dL|,
    int samples;      // and the samples
} MP_BilateralSums;

// The host's table of a power of the difference: square roots where the
// power is one half.
float MP_differencePower(float u, float exponent)
{
    return exponent == 0.5f ? MYSQRT(u) : MYPOW(u, exponent);
}

// The sums over the window of window pixel (x, y) (image row Y) around plane
// level c and 16-bit colour c3; a range offset that is not above 0 leaves out
// the range weight. Rows run from -radius to the picture's last row in steps
// of `step`; outside panorama mode the first row and column are the first
// grid offsets inside the picture, in panorama mode the first row is
// max(-radius, -Y) and the columns of a row that crosses a side wrap round;
// the host's walk, row for row.
MP_BilateralSums MP_bilateralWindow(__global const ushort* source, int W, int x, int y, int Y, int2 window,
                                    float spatial, float offset, float exponent, int c, int3 c3, int what,
                                    STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    MP_BilateralSums s;
    s.W = s.V = s.A = s.D = s.S = s.N = s.B = 0.0f;
    s.levels = s.differences = 0;
    s.samples = 0;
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
            const int n = MP_planeLum(source, i, params);
            const int diff = abs(n - c);
            const int t = min(65535, (int)((float)(dx * dx + dy * dy) * spatial));
            const float u = (float)diff * MP_INV65535;
            float w = exp(-(float)t / 65535.0f);
            if (offset > 0.0f)
                w *= 1.0f / (u + offset);
            s.W += w;
            if (what & MP_SUM_VARIANCE)
                s.V += w * pow(u, exponent);
            if (what & MP_SUM_SIGNED)
                s.S += w * (n > c ? -MP_differencePower(u, exponent) : MP_differencePower(u, exponent));
            if (what & MP_SUM_LEVEL)
                s.N += w * (float)n;
            if (what & MP_SUM_BALANCE)
                s.B += w * (float)(c - n);
            if (what & MP_SUM_PLAIN) {
                s.levels += n;
                s.differences += diff;
                s.samples += 1;
            }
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

// The opening of every effect kernel: the work item's window column x and
// row y, the window width W, the index d of the pixel's first channel and
// the full path's state (blend mode `type`, `opacity`, `full`, the geometry
// `weight`) from combo block `combo` and geometry block combo + 1. A pixel
// outside every geometry mask is written back from its source and the work
// item ends.
#define MP_PIXEL_START(combo)                                                                                  \
    const int x = get_global_id(0);                                                                            \
    const int y = get_global_id(1);                                                                            \
    const int W = (int)sizex;                                                                                  \
    const long d = ((long)y * W + x) * 3;                                                                      \
    int type, full;                                                                                            \
    float opacity, weight;                                                                                     \
    if (!MP_bilateralPixel(source, dest, W, x, y, (combo), params, &type, &opacity, &full, &weight))            \
        return

// The end of a pixel whose window holds no sample: it keeps its value; the
// reduced path copies it, the full path blends it with itself.
#define MP_KEEP_PIXEL(u)                                                                                       \
    {                                                                                                          \
        if (!full) {                                                                                           \
            dest[d] = source[d];                                                                               \
            dest[d + 1] = source[d + 1];                                                                       \
            dest[d + 2] = source[d + 2];                                                                       \
        } else {                                                                                               \
            MP_layerAndWriteBack(dest, d, type, (u), (u), opacity, weight);                                    \
        }                                                                                                      \
        return;                                                                                                \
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


// ---------------------------------------------------------------------------
// Edge-preserving smoothing: the bilateral mean (range offset 0.05) of a
// window, mixed into the pixel. The smoothers' window has the radius 500 x
// p[0][0] thinned by the loop step, the variance denoise's 50 x p[0][0] with
// every pixel.
#define MP_SMOOTH_IMAGE 0   // pulled back by the variance term, scaled by the curve of block 2
#define MP_SMOOTH_CHANNEL 1 // mixed into each channel by its amount (blocks 1 to 3)
#define MP_SMOOTH_SKY 2     // pulled back by the variance term, scaled by the hue weight
#define MP_SMOOTH_COLOUR 3  // the same, the hue weight's table read the same way on both paths

// Hue weight of a window whose colour sum is C: (t / 65535)^24 for the table
// index t of the distance d of C's direction from the reference colour of
// block 2; the sky's reduced path indexes by (3 - d) x 21845.
float MP_hueWeight(float3 C, int reducedSky, STRUCTTYPE Params* params)
{
    const float3 ref =
        MP_normalize3((float3)(params->p[2][2] + 0.001f, params->p[2][3] + 0.001f, params->p[2][4] + 0.001f));
    const float3 n = MP_normalize3(C + 0.001f);
    const float dist = fabs(ref.x - n.x) + fabs(ref.y - n.y) + fabs(ref.z - n.z);
    const float t = reducedSky ? (3.0f - dist) * 21845.0f : (1.0f + dist * -0.33333f) * 65535.0f;
    return pow((float)MP_truncControl(t, 0, 65535) * MP_INV65535, 24.0f);
}

// The smoothing of window pixel (x, y) in a window of (radius, step), the
// variance term a power `exponent` of the range difference.
void MP_smoothIn(const uint sizex, __global const ushort* source, __global ushort* dest, STRUCTTYPE Params* params,
                 int kind, int2 window, float exponent)
{
    const int combo = kind == MP_SMOOTH_CHANNEL ? 4 : 3;
    MP_PIXEL_START(combo);
    const int lum0 = MP_planeLum(source, d, params);
    const int what = kind == MP_SMOOTH_CHANNEL ? MP_SUM_COLOUR : MP_SUM_COLOUR | MP_SUM_VARIANCE;
    const MP_BilateralSums s =
        MP_bilateralWindow(source, W, x, y, y + params->y_offset, window,
                           65535.0f / (float)(2 * window.x * window.x), 0.05f, exponent, lum0, (int3)(0, 0, 0),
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
                                                    : MP_hueWeight(s.C, !full && kind == MP_SMOOTH_SKY, params);
            r = colour0 * (1.0f - k) + (H * colour0 + (1.0f - H) * m) * k;
        }
    }
    MP_bilateralStore(dest, d, full, type, opacity, weight, c0, r);
}

// The smoothers: radius 500 x p[0][0] thinned by the loop step, sharpness
// p[1][0].
void MP_smooth(const uint sizex, __global const ushort* source, __global ushort* dest, STRUCTTYPE Params* params,
               int kind)
{
    const int2 window = MP_settleWindow(MP_radiusOf(500.0f, params), MP_STEP_LOOPSTEP, params);
    MP_smoothIn(sizex, source, dest, params, kind, window, (params->p[1][0] * 0.999f + 0.001f) * 2.0f);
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

// ---------------------------------------------------------------------------
// Non-local means: the estimate of a pixel is the mean of the diamond search
// window of radius L, each position weighed by how far its diamond patch of
// radius K differs from the pixel's, on the luminance (one weight per
// position) or on each channel alone (three); the curve of the kernel's
// curve block (its coefficients in the record) gives by luminance the share
// of the estimate (denoise) or of the pixel pushed away from it (sharpen).
// `combo` names the combo block, the geometry block follows it.
#define MP_NLM_MAX_PATCH 13
#define MP_NLM_DENOISE 0
#define MP_NLM_SHARPEN_LUM 1 // c + 1.2 (c - E)
#define MP_NLM_SHARPEN_RGB 2 // c + (c - E)

float MP_nlmLum(__global const ushort* src, int sizex, int x, int y, STRUCTTYPE Params* params)
{
    const float4 c = MP_tex2D16intNoClip(src, sizex, x, y);
    return params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
}

// Weight of a position from its patch distance z, scaled to the table the
// host reads it from.
float MP_nlmWeight(float z, float scale, float invH2)
{
    const float index = scale * z;
    const int i = index > 0.0f ? (index < 65535.0f ? (int)index : 65535) : 0;
    const float fi = (float)i;
    return MYEXP(-(fi * (fi * MP_INV65535)) * MP_INV65535 * invH2);
}

void MP_nlmDenoise(const uint sizex, const uint sizey, __global const ushort* source, __global ushort* dest,
                   STRUCTTYPE Params* params, int K, int L, int perChannel, int mode, int combo, float k)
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
    const int type = MP_truncControl(params->p[combo][0], 0, 1 << 20);
    const float opacity = params->p[combo][1] * 0.01f;
    const int full = type > 0 || opacity < 1.0f || params->geometry_needed != 0;
    float weight = 1.0f;
    if (full && params->geometry_needed) {
        weight = MP_calcGeometryMethodOpacity(x, y + params->y_offset, combo + 1, params);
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
    const float h = (1.0f - pow(1.0f - psf, 0.5f)) * (s * s * psf * k) + 0.000001f;
    const float invH2 = 1.0f / (h * h);
    const int kys = max(0, y - K) - y;
    const int kye = min(H - 1, y + K) - y;
    const int kxs = max(0, x - K) - x;
    const int kxe = min(W - 1, x + K) - x;
    int ox[MP_NLM_MAX_PATCH];
    int oy[MP_NLM_MAX_PATCH];
    float g[MP_NLM_MAX_PATCH];
    float3 pv[MP_NLM_MAX_PATCH];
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
                    pv[count] = perChannel ? MP_tex2D16intNoClip(source, W, x + dx, y + dy).xyz
                                           : (float3)(MP_nlmLum(source, W, x + dx, y + dy, params));
                    ++count;
                }
    const float scale = 65535.0f / gsum;

    // Positions whose patch lies inside the picture.
    const int syFirst = max(y - L, -kys);
    const int syLast = min(y + L, H - 1 - kye);
    float3 sum = (float3)(0.0f, 0.0f, 0.0f);
    float3 e = (float3)(0.0f, 0.0f, 0.0f);
    for (int sy = syFirst; sy <= syLast; ++sy) {
        const int line = L - abs(sy - y);
        const int first = x + max(-line, -(x + kxs));
        const int last = x + min(line, (W - 1) - (x + kxe));
        for (int sx = first; sx <= last; ++sx) {
            const float3 q = MP_tex2D16intNoClip(source, W, sx, sy).xyz;
            if (perChannel) {
                float3 z = (float3)(0.0f, 0.0f, 0.0f);
                for (int i = 0; i < count; ++i) {
                    const float3 dv = MP_tex2D16intNoClip(source, W, sx + ox[i], sy + oy[i]).xyz - pv[i];
                    z += g[i] * (dv * dv);
                }
                const float3 w = (float3)(MP_nlmWeight(z.x, scale, invH2), MP_nlmWeight(z.y, scale, invH2),
                                          MP_nlmWeight(z.z, scale, invH2));
                sum += w;
                e += w * q;
            } else {
                float z = 0.0f;
                for (int i = 0; i < count; ++i) {
                    const float dv = MP_nlmLum(source, W, sx + ox[i], sy + oy[i], params) - pv[i].x;
                    z += g[i] * (dv * dv);
                }
                const float w = MP_nlmWeight(z, scale, invH2);
                sum += w;
                e += w * q;
            }
        }
    }
    e /= sum;

    const float share = MP_cubicSplineFromCoefficients(lumc, params);
    float3 target = e;
    if (mode != MP_NLM_DENOISE) {
        const float3 pushed = 2.0f * c.xyz - e;
        target = mode == MP_NLM_SHARPEN_LUM ? pushed + 0.2f * (pushed - c.xyz) : pushed;
    }
    float3 r = c.xyz * (1.0f - share) + target * share;
    if (full) {
        r = MP_calcLayerMethodOpacity(type, c.xyz, r, opacity);
        if (weight < 1.0f)
            r = MP_calcGeometryMethodBlend(c.xyz, r, weight);
    } else if (mode != MP_NLM_DENOISE) {
        // Overshoot is clamped, never wrapped.
        r = clamp(r, 0.0f, 1.0f);
    }
    dest[d] = MP_writeBack(r.x);
    dest[d + 1] = MP_writeBack(r.y);
    dest[d + 2] = MP_writeBack(r.z);
}

// Quality index of the "Qualität" control (block 1), held to 0..9.
int MP_nlmQuality(STRUCTTYPE Params* params)
{
    return MP_truncControl(9.0f * params->p[1][0] + 0.1f, 0, 9);
}

// Search radius of the widest operators: 1 + 49 x "Qualität", 1..50.
int MP_nlmWideRadius(STRUCTTYPE Params* params)
{
    return MP_truncControl(1.0f + 49.0f * params->p[1][0] + 0.001f, 1, 50);
}
