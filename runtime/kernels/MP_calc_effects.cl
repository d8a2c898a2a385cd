// ---------------------------------------------------------------------------
// Relief kernels: the luminance read as a height field, its slope in a
// window gives a surface normal whose cosine with a light vector indexes a
// light curve. The host keeps the luminance plane and the curves in tables;
// here they are computed, so a light value can differ in its last bits.

// The host's luminance plane at 16-bit channels c: 14-bit weights, 0..1.
float MP_reliefLum(__global const ushort* src, long i, STRUCTTYPE Params* params)
{
    const long v = ((long)(int)(16384.0f * params->lumr) * src[i] + (long)(int)(16384.0f * params->lumg) * src[i + 1] +
                    (long)(int)(16384.0f * params->lumb) * src[i + 2]) >> 14;
    return (float)v * MP_INV65535;
}

// The light of the foil and the wax: the slope from offset weights sign(s) r
// / (|s| + 1) in a window of radius 50 x p[0][0], the light at p[2][0..1]
// (height 0.1), the curve (i / 65535)^e (1 + e / 2) with e = 2 p[1][0] +
// 0.001; l0 is the centre level the slope is taken against.
#define MP_RELIEF_MAX_RADIUS 50

float MP_reliefWeight(int s, int radius)
{
    return sign((float)s) * (float)radius / (float)(abs(s) + 1);
}

float MP_reliefLight(__global const ushort* source, int W, int sizey, int x, int y, float l0, STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    const int radius = max(1, MP_truncControl(MP_radiusOf(50.0f, params), 0, MP_RELIEF_MAX_RADIUS));
    const int Y = y + params->y_offset;
    const int panorama = params->panoramamode;
    // Rows of the whole picture within the radius; a stripe's window holds
    // them, and never is read past.
    const int dy0 = max(max(-radius, -Y), -y);
    const int dy1 = min(min(radius, params->height - 1 - Y), sizey - 1 - y);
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
    return pow((float)index * MP_INV65535, e) * (1.0f + e / 2.0f);
}

// The slope of the luminance surface at window pixel (x, y) against its
// level P, from the weights of the derivative of a Gaussian of width r,
// sign(k) / (r^2 pi) exp(-k^2 / r^2), per column and per row: the light
// tuner's and the reflector's. Rows reach the radius, each row its half
// width (held to r + 1); in panorama mode a row that crosses a side wraps
// round.
float MP_slopeWeight(int k, float s)
{
    const float kf = (float)k;
    return sign(kf) / (s * 3.1415927f) * exp(-(kf * kf) / s);
}

float2 MP_gaussianSlope(__global const ushort* source, int W, int sizey, int x, int y, float P, int r,
                        STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    const float s = (float)(r * r);
    const int Y = y + params->y_offset;
    float sx = 0.0f, ax = 0.0f, sy = 0.0f, ay = 0.0f;
    const int dyFirst = max(max(-r, -Y), -y);
    const int dyLast = min(min(r, params->height - 1 - Y), sizey - 1 - y);
    for (int dy = dyFirst; dy <= dyLast; ++dy) {
        const int hw = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, r + 1);
        const long row = (long)(y + dy) * W;
        float rs = 0.0f;
        int count = 0;
        if (params->panoramamode && (x - hw < 0 || x + hw >= W)) {
            for (int dx = -hw; dx <= hw; ++dx) {
                const float dl = P - MP_reliefLum(source, (row + MP_wrapColumn(x + dx, W)) * 3, params);
                const float w = MP_slopeWeight(dx, s);
                sx += dl * w;
                ax += fabs(w);
                rs += dl;
            }
            count = 2 * hw + 1;
        } else {
            const int first = max(-hw, -x);
            const int last = min(hw, W - 1 - x);
            for (int dx = first; dx <= last; ++dx) {
                const float dl = P - MP_reliefLum(source, (row + x + dx) * 3, params);
                const float w = MP_slopeWeight(dx, s);
                sx += dl * w;
                ax += fabs(w);
                rs += dl;
            }
            count = last >= first ? last - first + 1 : 0;
        }
        const float w = MP_slopeWeight(dy, s);
        sy += rs * w;
        ay += (float)count * fabs(w);
    }
    return (float2)(ax > 0.0f ? sx / ax : sx, ay > 0.0f ? sy / ay : sy);
}

#ifndef CL_DISABLE_PixelLightTuner
// Light tuner: every channel times the shading |cos|^e (1 + e / 2) of the
// surface lit from p[2][0..1] (radius 50 x p[0][0], held to 1..50; e = 2
// p[1][0] + 0.001; combo block 3, geometry block 4).
__kernel void MP_calcPixelLightTuner(const uint sizex, const uint sizey, __global const ushort* source,
                                     __global ushort* dest, STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    MP_PIXEL_START(3);
    const int r =
        MP_truncControl(50.0f * params->p[0][0] * (params->previewscalingfactor * params->unit_kernel_multiplier), 1, 50);
    const float2 g = MP_gaussianSlope(source, W, (int)sizey, x, y, MP_reliefLum(source, d, params), r, params);
    const float3 L = (float3)((params->p[2][0] - 0.5f) * 0.5f, 0.5f * (params->p[2][1] - 0.5f), 0.1f);
    const float length = sqrt(L.x * L.x + L.y * L.y + L.z * L.z);
    const float a = (L.x * g.x + L.y * g.y + L.z) / (sqrt(g.y * g.y + g.x * g.x + 1.0f) * length);
    const float e = params->p[1][0] * 2.0f + 0.001f;
    const float gain =
        MYPOW((float)MP_truncControl(fabs(a) * 65535.0f, 0, 65535) * MP_INV65535, e) * (e * 0.5f + 1.0f);
    if (full) {
        const float3 u = MP_tex2D16intNoClip(source, W, x, y).xyz;
        MP_layerAndWriteBack(dest, d, type, u, u * gain, opacity, weight);
        return;
    }
    for (int ch = 0; ch < 3; ++ch)
        dest[d + ch] = MP_clamp16((float)source[d + ch] * gain);
}
#endif

#ifndef CL_DISABLE_PixelWaxPaint
// Wax: every channel times the light (combo block 3, geometry block 4). The
// full path lights by the colour's own luminance, the reduced path by its
// plane level.
__kernel void MP_calcPixelWaxPaint(const uint sizex, const uint sizey, __global const ushort* source,
                                   __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_PIXEL_START(3);
    const float3 c0 = MP_tex2D16intNoClip(source, W, x, y).xyz;
    const float l0 = full ? MP_luminance(c0, params) : MP_reliefLum(source, d, params);
    const float f = MP_reliefLight(source, W, (int)sizey, x, y, l0, params);
    if (full) {
        MP_layerAndWriteBack(dest, d, type, c0, c0 * f, opacity, weight);
        return;
    }
    for (int ch = 0; ch < 3; ++ch) {
        const float v = (float)source[d + ch] * f;
        dest[d + ch] = v > 65535.0f ? 65535 : (ushort)(int)v;
    }
}
#endif

#ifndef CL_DISABLE_PixelPlastics
// Foil ("Folie"): every channel raised to at least the light ("Transparenz"
// block 1; combo block 3, geometry block 4).
__kernel void MP_calcPixelPlastics(const uint sizex, const uint sizey, __global const ushort* source,
                                   __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_PIXEL_START(3);
    const float f = MP_reliefLight(source, W, (int)sizey, x, y, MP_reliefLum(source, d, params), params);
    const float3 c0 = MP_tex2D16intNoClip(source, W, x, y).xyz;
    MP_finishPixel(dest, d, full, type, c0, fmax(c0, f), opacity, weight);
}
#endif

#ifndef CL_DISABLE_PixelAddReflector
// Reflector: coloured light (block 1) added, growing with the pixel's level
// and how directly its surface faces the reflector at p[0][0..1] (radius 25
// x previewscalingfactor, held to 1..50; combo block 2, geometry block 3).
__kernel void MP_calcPixelAddReflector(const uint sizex, const uint sizey, __global const ushort* source,
                                       __global ushort* dest, STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    MP_PIXEL_START(2);
    const int r =
        MP_truncControl(25.0f * (params->previewscalingfactor * params->unit_kernel_multiplier), 1, 50);
    const float P = MP_reliefLum(source, d, params);
    const float2 g = MP_gaussianSlope(source, W, (int)sizey, x, y, P, r, params);
    const float3 L = (float3)((params->p[0][0] - 0.5f) * 0.5f, 0.5f * (params->p[0][1] - 0.5f), 0.15f);
    const float length = sqrt(L.x * L.x + L.y * L.y + L.z * L.z);
    const float3 colour = (float3)(params->p[1][2], params->p[1][3], params->p[1][4]);
    const float scale = 1.0f / (fmax(fmax(colour.x, colour.y), colour.z) + 0.001f);
    const float e = 4.001f;
    const float a = (g.x * L.x + L.y * g.y + L.z * 0.125f) / (sqrt(g.x * g.x + g.y * g.y + 0.015625f) * length);
    const float M = 0.95f * P * (MYPOW(fabs(a), e) * (1.0f + e * 0.5f)) * length;
    const float3 u = MP_tex2D16intNoClip(source, W, x, y).xyz;
    MP_finishPixel(dest, d, full, type, u, u + colour * scale * M, opacity, weight);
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
    MP_PIXEL_START(4);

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

