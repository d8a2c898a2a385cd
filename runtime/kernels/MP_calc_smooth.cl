// ---------------------------------------------------------------------------
// Smoothing, glare, local contrast and the bilateral denoisers.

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

#ifndef CL_DISABLE_PixelVeilingGlare
// Veiling glare: each channel pushed away from the bilateral mean colour of
// its window (radius 500 x p[0][0] thinned by the loop step, range offset
// 0.01) along |m - c|^(1 - strength / 2), mixed in by the strength p[1][0]
// and the curve of block 2 (combo block 3, geometry block 4). `scale` is the
// full value of the scale c and m are on.
float MP_glarePush(float c, float m, float scale, float exponent)
{
    const float invScale = scale > 1.0f ? 1.0f : 65535.0f;
    const float t = (float)MP_truncControl(fabs(m - c) * invScale, 0, 65535) * MP_INV65535;
    return m > c ? c - scale * MYPOW(t, exponent) : c + scale * MYPOW(t, exponent);
}

__kernel void MP_calcPixelVeilingGlare(const uint sizex, const uint sizey, __global const ushort* source,
                                       __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_PIXEL_START(3);
    const int2 window = MP_settleWindow(MP_radiusOf(500.0f, params), MP_STEP_LOOPSTEP, params);
    const int L0 = MP_planeLum(source, d, params);
    const MP_BilateralSums s = MP_bilateralWindow(source, W, x, y, y + params->y_offset, window,
                                                  65535.0f / (float)(2 * window.x * window.x), 0.01f, 0.0f, L0,
                                                  (int3)(0, 0, 0), MP_SUM_COLOUR, params);
    const float3 u = MP_tex2D16intNoClip(source, W, x, y).xyz;
    if (!(s.W > 0.0f))
        MP_KEEP_PIXEL(u);
    const float strength = params->p[1][0];
    const float exponent = 1.0f + strength * -0.5f;
    const float k = MP_cubicSplineAt(L0, params);
    const float scale = full ? 1.0f : 65535.0f;
    const float3 c0 = full ? u : (float3)(source[d], source[d + 1], source[d + 2]);
    const float3 m = full ? s.C * (MP_INV65535 / s.W) : s.C * (1.0f / s.W);
    float3 r;
    for (int ch = 0; ch < 3; ++ch) {
        const float c = ch == 0 ? c0.x : (ch == 1 ? c0.y : c0.z);
        const float mc = ch == 0 ? m.x : (ch == 1 ? m.y : m.z);
        const float a = clamp(strength * MP_glarePush(c, mc, scale, exponent) + (1.0f - strength) * c, 0.0f, scale);
        const float v = c * (1.0f - k) + a * k;
        if (ch == 0)
            r.x = v;
        else if (ch == 1)
            r.y = v;
        else
            r.z = v;
    }
    MP_bilateralStore(dest, d, full, type, opacity, weight, u, r);
}
#endif

#ifndef CL_DISABLE_PixelLocalContrast
// Local contrast: the luminance pushed away from (a negative strength:
// pulled towards) its bilateral local mean (radius 500 x p[0][0] thinned by
// the loop step, range offset 0.01) by the gain curve d^(1 + 4d), the colour
// scaled by new over old luminance, weighed by the curve of block 2 ("Stärke"
// p[1][0]; combo block 3, geometry block 4). The luminance is that of a
// min/max-denoised copy, as on the host. The host also weighs the effect by a
// detail mask that it normalises over the whole picture, twice around a blur:
// a work item sees its pixel's neighbourhood only and cannot form those
// picture-wide extremes. Every pixel here takes the effect the host gives
// where its mask is full; elsewhere the two differ, so the kernel stays out
// of the program.

// The plane level of window pixel (x, y) after the host's min/max denoise
// pre-pass (strength 0.5, its curve 1 everywhere): the colour scaled by the
// factor of the 3 x 3 window of plane levels (rows held to the window,
// columns to the picture or wrapped round in panorama mode).
int MP_minMaxLevel(__global const ushort* source, int W, int H, int x, int y, STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    const long i = ((long)y * W + x) * 3;
    const int L = MP_planeLum(source, i, params);
    float m = 1.0f;
    if (L != 0) {
        int lo = 65535, hi = 0, sum = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            const long row = (long)clamp(y + dy, 0, H - 1) * W;
            for (int dx = -1; dx <= 1; ++dx) {
                const int n = MP_planeLum(source, (row + MP_sideColumn(x + dx, W, params->panoramamode)) * 3, params);
                lo = min(lo, n);
                hi = max(hi, n);
                sum += n;
            }
        }
        if (hi != lo) {
            const float strength = 0.99f * pow(0.5f, 0.25f);
            const float s = pow(strength, 0.25f);
            const float k = (1.0f - pow(strength, 4.0f)) * 10.0f + 1.0f;
            const float spread = fmin((float)(hi - lo) * MP_INV65535 * k, 1.0f);
            m = (1.0f - s) + ((float)sum * (0.111111f / ((float)L + 0.001f)) * (1.0f - spread) + spread) * s;
        }
    }
    long v[3];
    for (int ch = 0; ch < 3; ++ch) {
        const float o = (float)source[i + ch] * m;
        v[ch] = !(o > 0.0f) ? 0 : (o > 65535.0f ? 65535 : (int)o);
    }
    return (int)(((long)(int)(16384.0f * params->lumr) * v[0] + (long)(int)(16384.0f * params->lumg) * v[1] +
                  (long)(int)(16384.0f * params->lumb) * v[2]) >> 14) & 0xFFFF;
}

__kernel void MP_calcPixelLocalContrast(const uint sizex, const uint sizey, __global const ushort* source,
                                        __global ushort* dest, STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    MP_PIXEL_START(3);
    const int H = (int)sizey;
    const int2 window = MP_settleWindow(MP_radiusOf(500.0f, params), MP_STEP_LOOPSTEP, params);
    const int radius = window.x;
    const int step = window.y;
    const float spatial = 65535.0f / (float)(2 * radius * radius);
    const int lum0 = MP_minMaxLevel(source, W, H, x, y, params);
    const int Y = y + params->y_offset;
    const int panorama = params->panoramamode;
    float Sw = 0.0f, SL = 0.0f;
    int dy = -radius;
    if (Y + dy < 0)
        dy = panorama ? -Y : dy + ((-Y - dy + step - 1) / step) * step;
    for (; dy <= min(min(radius, params->height - 1 - Y), H - 1 - y); dy += step) {
        const int h = MP_windowHalfWidth(dy, params);
        const int wrap = panorama && (x - h < 0 || x + h >= W);
        int dx = -h;
        int dxEnd = h;
        if (!wrap) {
            if (x + dx < 0)
                dx += ((-x - dx + step - 1) / step) * step;
            dxEnd = min(h, W - 1 - x);
        }
        for (; dx <= dxEnd; dx += step) {
            const int n = MP_minMaxLevel(source, W, H, wrap ? MP_wrapColumn(x + dx, W) : x + dx, y + dy, params);
            const int t = min(65535, (int)((float)(dx * dx + dy * dy) * spatial));
            const float w = exp(-(float)t / 65535.0f) * (1.0f / ((float)abs(n - lum0) * MP_INV65535 + 0.01f));
            Sw += w;
            SL += w * (float)n;
        }
    }
    const float mean = Sw > 0.0f ? SL / Sw : (float)lum0;
    float a = params->p[1][0] - 0.25f;
    if (a > 0.0f)
        a = 1.5f * pow(a / 0.75f, 0.75f);
    const float strength = 5.0f * a;
    // The mask at its full 65535.
    const float X = 65535.0f * MP_cubicSplineAt(lum0, params) * MP_INV65535;
    if (!full) {
        const int t = MP_truncControl(fabs((float)lum0 - mean), 0, 65535);
        const float u = (float)t * MP_INV65535;
        const float g = strength * 65535.0f * MYPOW(u, 1.0f + 4.0f * u);
        const float lum1 = mean <= (float)lum0 ? (float)lum0 + g : (float)lum0 - g;
        const float f = fmax((1.0f - X) + (lum1 / ((float)lum0 + 65.536f)) * X, 0.0f);
        for (int ch = 0; ch < 3; ++ch) {
            const float o = (float)source[d + ch] * f;
            dest[d + ch] = o > 65535.0f ? 65535 : (ushort)(int)o;
        }
        return;
    }
    const float l0 = (float)lum0 * MP_INV65535;
    const float m = mean * MP_INV65535;
    const float u = (float)MP_truncControl(fabs(l0 - m) * 65535.0f, 0, 65535) * MP_INV65535;
    const float g = strength * MYPOW(u, 1.0f + 4.0f * u);
    const float l1 = m <= l0 ? l0 + g : l0 - g;
    const float R = l1 / (l0 + 0.001f);
    const float3 c = MP_tex2D16intNoClip(source, W, x, y).xyz;
    MP_layerAndWriteBack(dest, d, type, c, c * (1.0f - X) + X * clamp(c * R, 0.0f, 1.0f), opacity, weight);
}
#endif

#ifndef CL_DISABLE_PixelBalanceChroma
// Chroma balance: the colour moved in n = 1 + 19 x p[1][0] steps of
// strength 0.1 x p[0][0] along its squared channels, back to its luminance
// each time (pixels darker than 1/15 less), then a log tone curve that keeps
// the channels' sum, mixed in by the curve of block 2 (combo block 3,
// geometry block 4).
__kernel void MP_calcPixelBalanceChroma(const uint sizex, const uint sizey, __global const ushort* source,
                                        __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_PIXEL_START(3);
    const float3 o = MP_tex2D16intNoClip(source, W, x, y).xyz;
    const float k = 0.1f * params->p[0][0];
    const int n = MP_truncControl(19.0f * params->p[1][0] + 0.1f, 0, 19) + 1;
    const float L0 = MP_luminance(o, params);
    const float w = fmin(1.0f, 15.0f * L0);
    float3 c = o;
    for (int step = 0; step < n; ++step) {
        const float3 q = c * c + 0.001f;
        const float L = MP_luminance(c, params);
        const float size = k * MYSQRT(fmax(0.0f, 1.0f - L) / (q.x * q.x + q.y * q.y + q.z * q.z));
        const float3 moved = fmax(0.001f, c - size * q);
        const float gain = w * L / MP_luminance(moved, params);
        c = fmin(1.0f, c * (1.0f - w) + moved * gain);
    }
    // The curve's power grows with the strength and the number of steps.
    const float P = (k * 1.5f * (float)n / 20.0f + 0.5f - 0.375f) * 10.0f;
    const float3 t = MP_logCurve(c, P);
    const float T = t.x + t.y + t.z;
    const float M = T > 0.0f ? (c.x + c.y + c.z) / T : 1.0f;
    float m;
    SPLINECALL(m, L0);
    MP_finishPixel(dest, d, full, type, o, (1.0f - m) * o + m * fmin(1.0f, M * t), opacity, weight);
}
#endif

#ifndef CL_DISABLE_PixelLocalContour
// Local contour: each channel grows (or, with a negative strength, shrinks)
// by 20 x strength x |L - mean| x c^2, the mean the bilateral mean level of
// the window (radius 500 x p[0][0] thinned by the loop step, range offset
// 0.01), mixed in by the curve of block 2 (strength 3 (p[1][0] - 0.5), combo
// block 3, geometry block 4).
__kernel void MP_calcPixelLocalContour(const uint sizex, const uint sizey, __global const ushort* source,
                                       __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_PIXEL_START(3);
    const int2 window = MP_settleWindow(MP_radiusOf(500.0f, params), MP_STEP_LOOPSTEP, params);
    const int lum0 = MP_planeLum(source, d, params);
    const MP_BilateralSums s = MP_bilateralWindow(source, W, x, y, y + params->y_offset, window,
                                                  65535.0f / (float)(2 * window.x * window.x), 0.01f, 0.0f, lum0,
                                                  (int3)(0, 0, 0), MP_SUM_LEVEL, params);
    // A window without samples has the pixel's own level as its mean.
    const float mean = (s.W > 0.0f ? s.N / s.W : (float)lum0) * MP_INV65535;
    const float dl = (float)lum0 * MP_INV65535 - mean;
    const float strength = (params->p[1][0] - 0.5f) * 3.0f;
    const float k = 1.0f - (1.0f - fabs(dl) * 20.0f * strength);
    const float F = MP_cubicSplineAt(lum0, params);
    const float3 u = MP_tex2D16intNoClip(source, W, x, y).xyz;
    const float3 c = clamp(u * k * u + u, 0.0f, 1.0f);
    MP_finishPixel(dest, d, full, type, u, u * (1.0f - F) + c * F, opacity, weight);
}
#endif

#ifndef CL_DISABLE_PixelColorContrast
// Colour contrast: each channel pushed away from the bilateral mean colour of
// its window (radius 500 x p[0][0] thinned by the loop step, range offset
// 0.01) by strength x |d|^(1 + 4|d|), its base moved between the pixel's
// luminance and the mean by strength / 7, rescaled by the luminance, mixed in
// by the curve of block 2 (strength 8 (p[1][0] - 0.25), combo block 3,
// geometry block 4). The full path centres the window on the colour's own
// luminance, the reduced path on its plane level.
__kernel void MP_calcPixelColorContrast(const uint sizex, const uint sizey, __global const ushort* source,
                                        __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_PIXEL_START(3);
    const int2 window = MP_settleWindow(MP_radiusOf(500.0f, params), MP_STEP_LOOPSTEP, params);
    const float3 u = MP_tex2D16intNoClip(source, W, x, y).xyz;
    const float lumf = params->lumr * u.x + params->lumg * u.y + params->lumb * u.z;
    const int centre = full ? MP_truncControl(lumf * 65535.0f, 0, 65535) : MP_planeLum(source, d, params);
    const float lum0 = full ? lumf : (float)centre * MP_INV65535;
    const MP_BilateralSums s = MP_bilateralWindow(source, W, x, y, y + params->y_offset, window,
                                                  65535.0f / (float)(2 * window.x * window.x), 0.01f, 0.0f, centre,
                                                  (int3)(0, 0, 0), MP_SUM_COLOUR, params);
    if (!(s.W > 0.0f))
        MP_KEEP_PIXEL(u);
    const float strength = (params->p[1][0] - 0.25f) * 8.0f;
    const float3 m = s.C * ((1.0f / s.W) * MP_INV65535);
    const float f = strength / 7.0f;
    const float keep = 1.0f / (lum0 + 0.001f);
    const float3 base = f * m + (1.0f - f) * lum0;
    const float3 dc = u - m;
    const float3 t = (float3)(MP_truncControl(fabs(dc.x) * 65535.0f, 0, 65535),
                              MP_truncControl(fabs(dc.y) * 65535.0f, 0, 65535),
                              MP_truncControl(fabs(dc.z) * 65535.0f, 0, 65535)) *
                     MP_INV65535;
    const float3 push = (float3)(MYPOW(t.x, 4.0f * t.x + 1.0f), MYPOW(t.y, 4.0f * t.y + 1.0f),
                                 MYPOW(t.z, 4.0f * t.z + 1.0f)) *
                        strength;
    const float3 q = (float3)(dc.x < 0.0f ? base.x - push.x : base.x + push.x,
                              dc.y < 0.0f ? base.y - push.y : base.y + push.y,
                              dc.z < 0.0f ? base.z - push.z : base.z + push.z);
    const float3 val = clamp(q * u * keep, 0.0f, 1.0f);
    const float k = MP_cubicSplineAt(centre, params);
    if (full) {
        MP_layerAndWriteBack(dest, d, type, u, u * (1.0f - k) + k * val, opacity, weight);
        return;
    }
    const float V = 65535.0f * k;
    const float3 r = u * (65535.0f - V) + val * V;
    dest[d] = MP_clamp16(r.x);
    dest[d + 1] = MP_clamp16(r.y);
    dest[d + 2] = MP_clamp16(r.z);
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
    MP_PIXEL_START(3);
    const int2 window = MP_settleWindow(MP_radiusOf(500.0f, params), MP_STEP_LOOPSTEP, params);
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


#ifndef CL_DISABLE_PixelDeNoiseBanding
// Banding denoise: the bilateral mean colour of a wide window thinned by the
// loop step, taken where the weighted mean luminance difference is small
// (radius block 0, "Intensität" block 1, curve block 2, combo block 3,
// geometry block 4).
__kernel void MP_calcPixelDeNoiseBanding(const uint sizex, const uint sizey, __global const ushort* source,
                                         __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_PIXEL_START(3);
    const int2 window = MP_settleWindow(MP_radiusOf(500.0f, params), MP_STEP_LOOPSTEP, params);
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


#ifndef CL_DISABLE_PixelDeNoiseColor
// Colour noise: the chromaticity of the bilateral mean colour (radius 50 x
// p[0][0] / 3, every fourth row and column, range offset 0.001) at the
// pixel's own luminance, by the strength p[1][0] and the curve of block 2
// (combo block 3, geometry block 4).
__kernel void MP_calcPixelDeNoiseColor(const uint sizex, const uint sizey, __global const ushort* source,
                                       __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_PIXEL_START(3);
    const int2 window = MP_settleWindow(
        ((50.0f * params->p[0][0]) / 3.0f) * params->previewscalingfactor * params->unit_kernel_multiplier,
        MP_STEP_FOURTH, params);
    const int L = MP_planeLum(source, d, params);
    const MP_BilateralSums s = MP_bilateralWindow(source, W, x, y, y + params->y_offset, window,
                                                  65535.0f / (float)(2 * window.x * window.x), 0.001f, 0.0f, L,
                                                  (int3)(0, 0, 0), MP_SUM_COLOUR, params);
    const float3 u = MP_tex2D16intNoClip(source, W, x, y).xyz;
    // With a step of 4 the centre column is never on the grid: a picture one
    // pixel wide gives a window without samples, which keeps the pixel.
    if (!(s.W > 0.0f))
        MP_KEEP_PIXEL(u);
    const float strength = params->p[1][0];
    const float q = MP_cubicSplineAt(L, params);
    if (!full) {
        const float3 m = s.C / s.W;
        const float J = (float)L / (MP_luminance(m, params) + 0.001f) * strength;
        const float3 c = (float3)(source[d], source[d + 1], source[d + 2]);
        const float3 r = c * ((1.0f - q) + q * (1.0f - strength)) + m * J * q;
        dest[d] = MP_clamp16(r.x);
        dest[d + 1] = MP_clamp16(r.y);
        dest[d + 2] = MP_clamp16(r.z);
        return;
    }
    const float3 m = s.C / s.W * MP_INV65535;
    const float J = ((float)L * MP_INV65535) / (MP_luminance(m, params) + 0.001f) * strength;
    const float3 r = fmin(m * J + (1.0f - strength) * u, 1.0f);
    MP_layerAndWriteBack(dest, d, type, u, r * q + u * (1.0f - q), opacity, weight);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseFlatten
// Flatten: the pixel's colour scaled to the window's mean level (radius 50 x
// p[0][0] thinned by the loop step, every sample alike) where the mean
// absolute difference is small ("Intensität" p[1][0], curve block 2, combo
// block 3, geometry block 4). The full path centres on the colour's own
// luminance.
__kernel void MP_calcPixelDeNoiseFlatten(const uint sizex, const uint sizey, __global const ushort* source,
                                         __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_PIXEL_START(3);
    const int2 window = MP_settleWindow(MP_radiusOf(50.0f, params), MP_STEP_LOOPSTEP, params);
    const float3 u = MP_tex2D16intNoClip(source, W, x, y).xyz;
    float l = params->lumr * u.x + params->lumg * u.y + params->lumb * u.z;
    int c;
    if (full) {
        c = clamp((int)(65535.0f * l), 0, 65535);
    } else {
        c = MP_planeLum(source, d, params);
        l = (float)c * MP_INV65535;
    }
    const MP_BilateralSums s = MP_bilateralWindow(source, W, x, y, y + params->y_offset, window, 0.0f, 0.0f, 0.0f, c,
                                                  (int3)(0, 0, 0), MP_SUM_PLAIN, params);
    // A window that the loop step thins to nothing has no mean: the pixel
    // keeps its value.
    if (s.samples == 0)
        MP_KEEP_PIXEL(u);
    const float perSample = MP_INV65535 / (float)s.samples;
    const float mean = (float)s.levels * perSample;
    const float index = (float)s.differences * perSample * 1048560.0f;
    const float exponent = params->p[1][0] * 1.49f + 0.01f;
    const float detail = MYPOW((float)(index > 65535.0f ? 65535 : (int)index) * MP_INV65535, exponent);
    const float q = MP_cubicSplineAt(c, params);
    const float factor = (1.0f - q) + q * (mean / (l + 0.001f) * (1.0f - detail) + detail);
    if (full) {
        MP_layerAndWriteBack(dest, d, type, u, fmin(u * factor, 1.0f), opacity, weight);
        return;
    }
    dest[d] = MP_clamp16((float)source[d] * factor);
    dest[d + 1] = MP_clamp16((float)source[d + 1] * factor);
    dest[d + 2] = MP_clamp16((float)source[d + 2] * factor);
}
#endif

#ifndef CL_DISABLE_PixelColorSmooth
__kernel void MP_calcPixelColorSmooth(const uint sizex, const uint sizey, __global const ushort* source,
                                      __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_smooth(sizex, source, dest, params, MP_SMOOTH_COLOUR);
}
#endif

#ifndef CL_DISABLE_PixelSkySmooth
__kernel void MP_calcPixelSkySmooth(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_smooth(sizex, source, dest, params, MP_SMOOTH_SKY);
}
#endif
