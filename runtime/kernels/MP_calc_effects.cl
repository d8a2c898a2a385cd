// ---------------------------------------------------------------------------
// Focus and tilt-shift blurs, the relief kernels, rotation and warp, and the
// directional and radial blurs and sharpening.

// The window of the focus and tilt-shift blurs: rows -u, -u + step, ... and
// in each row the columns of its half width, on the grid of the step, cut at
// the picture's edges (no wrap). Sums the colours, plainly or weighed by a
// Gaussian of the offset (spatial factor `spatial`) and the focus's
// luminance likeness around plane level `centre`.
int MP_windowFirst(int pos, int reach, int step)
{
    int d = -reach;
    if (pos + d < 0)
        d += (-(pos + d) + step - 1) / step * step;
    return d;
}

// The focus's luminance plane: 14-bit weights, the low 16 bits kept.
int MP_focusLum(__global const ushort* src, long i, STRUCTTYPE Params* params)
{
    const uint l = (uint)(int)(params->lumg * 16384.0f) * src[i + 1] + (uint)(int)(params->lumr * 16384.0f) * src[i] +
                   (uint)(int)(16384.0f * params->lumb) * src[i + 2];
    return (int)((l >> 14) & 0xFFFF);
}

float4 MP_focusWindow(__global const ushort* source, int W, int x, int y, int u, int step, int weighed, float spatial,
                      int centre, STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    const int Y = y + params->y_offset;
    float4 s = (float4)(0.0f, 0.0f, 0.0f, 0.0f);
    ulong3 plain = (ulong3)(0, 0, 0);
    int count = 0;
    const int dyEnd = min(u, params->height - 1 - Y);
    for (int dy = MP_windowFirst(Y, u, step); dy <= dyEnd; dy += step) {
        const int reach = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_MAX_KERNEL_HEIGHT);
        const int dxEnd = min(reach, W - 1 - x);
        const long row = (long)(y + dy) * W;
        for (int dx = MP_windowFirst(x, reach, step); dx <= dxEnd; dx += step) {
            const long n = (row + x + dx) * 3;
            if (!weighed) {
                plain += (ulong3)(source[n], source[n + 1], source[n + 2]);
                ++count;
                continue;
            }
            const float k = (float)(dx * dx + dy * dy) * spatial;
            const int t = k >= 65535.0f ? 65535 : (int)k;
            // The likeness reads the host's table at 65536 - centre + level,
            // which it fills one entry apart on either side.
            const int level = MP_focusLum(source, n, params);
            const int i = level >= centre ? level - centre : centre - level - 1;
            const float w = exp(-(float)t / 65535.0f) * (1.0f / ((float)i * MP_INV65535 + 0.25f));
            s.xyz += w * (float3)(source[n], source[n + 1], source[n + 2]);
            s.w += w;
        }
    }
    if (!weighed)
        return (float4)((float)plain.x, (float)plain.y, (float)plain.z, (float)count);
    return s;
}

// Radius u (at least 1) and step of the windows of 500 x p[0][0], thinned
// by the loop step, and the radius r trimmed to the step (which may be 0).
int3 MP_blurWindow(STRUCTTYPE Params* params)
{
    const int r0 = MP_truncControl(500.0f * params->p[0][0] * params->previewscalingfactor *
                                       params->unit_kernel_multiplier,
                                   0, MP_MAX_KERNEL_HEIGHT);
    const int step = max(1, MP_calcLoopstep(params->loopstep, r0, params));
    const int r = r0 - r0 % step;
    return (int3)(r > 0 ? r : 1, step, r);
}

#ifndef CL_DISABLE_PixelFocus
// Focus: edge-preserving smoothing (likeness 1 / (d + 0.25)) outside a sharp
// circle around p[2][0..1] whose falloff "Schärfe" p[1][0] sets (combo block
// 3, geometry block 4). The whole picture at once.
__kernel void MP_calcPixelFocus(const uint sizex, const uint sizey, __global const ushort* source,
                                __global ushort* dest, STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    MP_PIXEL_START(3);
    const int3 window = MP_blurWindow(params);
    const int r = window.z;
    const float spatial = r > 0 ? 65535.0f / (float)(r * (r * 2)) : 32767.5f;
    const float4 S = MP_focusWindow(source, W, x, y, window.x, window.y, 1, spatial, MP_focusLum(source, d, params),
                                    params);
    const float3 u = MP_tex2D16intNoClip(source, W, x, y).xyz;
    if (!(S.w > 0.0f))
        MP_KEEP_PIXEL(u);
    const float3 m = S.xyz / S.w;
    const float w = (float)params->width;
    const float h = (float)params->height;
    const float mn = fmin(w, h);
    const float nx = ((float)x * (1.0f / w) - params->p[2][0]) * (w / mn);
    const float ny = (h / mn) * ((float)(y + params->y_offset) * (1.0f / h) - params->p[2][1]);
    const float shape = 2.0f - fabs(pow(fmax(1.0f - params->p[1][0], 0.0f), 0.33f) * 1.99f);
    const float g2 = shape * shape;
    const float dd = nx * nx + ny * ny + g2;
    const float q = g2 * g2 / (dd * dd);
    if (full) {
        MP_layerAndWriteBack(dest, d, type, u, u * q + (1.0f - q) * (m * MP_INV65535), opacity, weight);
        return;
    }
    for (int ch = 0; ch < 3; ++ch) {
        const float mc = ch == 0 ? m.x : (ch == 1 ? m.y : m.z);
        dest[d + ch] = (ushort)clamp((int)((float)source[d + ch] * q + (1.0f - q) * mc), 0, 65535);
    }
}
#endif

#ifndef CL_DISABLE_PixelTiltShift
// Tilt-shift: the colour blurred (the plain mean of the window, three times
// over) by a power of the distance from the line of block 3 ("Verlauf"
// p[1][0]), then through a log colour curve that keeps the channels' sum
// ("Farbe" p[2][0]; combo block 4, geometry block 5). The whole picture at
// once.
__kernel void MP_calcPixelTiltShift(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    MP_PIXEL_START(4);
    STRUCTTYPE const float* line = params->p[3];
    const float ldx = line[2] - line[0];
    const float ldy = line[3] - line[1];
    const float l2 = ldx * ldx + ldy * ldy;
    // Both ends in one place: the distance from that point.
    const float inverseLength2 = l2 > 0.0f ? 1.0f / l2 : 999.99994f;
    const float nx = (float)x * (1.0f / (float)params->width);
    const float ny = (float)(y + params->y_offset) * (1.0f / (float)params->height);
    const float t = ((nx - line[0]) * ldx + (ny - line[1]) * ldy) * inverseLength2;
    const float px = nx - (ldx * t + line[0]);
    const float py = ny - (t * ldy + line[1]);
    const float r2 = 2.0f * sqrt(px * px + py * py);
    const float pb = params->p[1][0] * 3.99f + 0.001f;
    const float K = pow((float)(r2 > 1.0f ? 65535 : MP_wrappedIndex(r2)) * MP_INV65535, pb);
    float3 c = MP_tex2D16intNoClip(source, W, x, y).xyz;
    const float3 u = c;
    if (K > 0.025f) {
        const int3 window = MP_blurWindow(params);
        const float4 S = MP_focusWindow(source, W, x, y, window.x, window.y, 0, 0.0f, 0, params);
        // An empty window keeps the colour.
        if (S.w > 0.0f) {
            const float P = 1.0f - K;
            const float3 A = S.xyz * (MP_INV65535 / S.w) * K;
            c = ((c * P + A) * P + A) * P + A;
        }
    }
    const float cp = params->p[2][0];
    const float pc = 10.0f * (cp < 0.5f ? 0.25f * cp : cp - 0.375f);
    const float norm = 1.0f / pow(log(2.0f), pc);
    const float3 T = (float3)(pow(log((float)MP_wrappedIndex(c.x) * MP_INV65535 + 1.0f), pc),
                              pow(log((float)MP_wrappedIndex(c.y) * MP_INV65535 + 1.0f), pc),
                              pow(log((float)MP_wrappedIndex(c.z) * MP_INV65535 + 1.0f), pc)) *
                     norm;
    const float sumT = T.x + T.y + T.z;
    c = (sumT > 0.0f ? (c.x + c.y + c.z) / sumT : 1.0f) * T;
    if (full) {
        MP_layerAndWriteBack(dest, d, type, u, fmin(1.0f, c), opacity, weight);
        return;
    }
    dest[d] = c.x > 1.0f ? 65535 : MP_writeBack(fmax(0.0f, c.x));
    dest[d + 1] = c.y > 1.0f ? 65535 : MP_writeBack(fmax(0.0f, c.y));
    dest[d + 2] = c.z > 1.0f ? 65535 : MP_writeBack(fmax(0.0f, c.z));
}
#endif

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
    const float scale = params->previewscalingfactor * params->unit_kernel_multiplier;
    const int r = MP_truncControl(50.0f * params->p[0][0] * scale, 1, 50);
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

#ifndef CL_DISABLE_PixelRotate
// Rotation: the polar angle around the centre of block 3 turned by p[0][0]
// of a turn, twisted with the radius by p[1][0], the radius scaled by 1 /
// (1 + p[2][0]); sampled bilinearly, black outside the picture (combo block
// 4, geometry block 5). The whole picture at once.
__kernel void MP_calcPixelRotate(const uint sizex, const uint sizey, __global const ushort* source,
                                 __global ushort* dest, STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    MP_PIXEL_START(4);
    const float fw = (float)params->width;
    const float fh = (float)params->height;
    const float cx = fw * params->p[3][0];
    const float cy = fh * params->p[3][1];
    const float alpha = (1.0f - params->p[0][0] - 0.75f) * (2.0f * 3.1415927f);
    // A preview scale of 0 makes the twist infinite; the phase then counts as 0.
    const float tau = (1.0f - params->p[1][0] - 0.5f) * 0.01f / params->previewscalingfactor;
    const float f = (1.0f / (1.0f + params->p[2][0])) * 0.9995f;
    const float dx = (float)x - cx;
    const float dy = (float)(y + params->y_offset) - cy;
    const float theta = atan2(dy, dx);
    const float L = sqrt(dx * dx + dy * dy) * f;
    const float phase = (tau * L + (theta + alpha)) * 10430.378f;
    const int n = fabs(phase) < 2.0e9f ? (int)phase & 0xFFFF : 0;
    // The host's sine table: 65,536 steps of one turn.
    const float sx = cx - sin((float)n * 9.5875264e-5f) * L;
    const float sy = sin((float)((n + 16384) & 0xFFFF) * 9.5875264e-5f) * L + cy;
    const int inside = sx >= 0.0f && sx < fw && sy >= 0.0f && sy < fh;
    if (full) {
        const float3 u = MP_tex2D16intNoClip(source, W, x, y).xyz;
        const float3 e = inside ? MP_tex2D16intBilinear(source, W, (int)sizey, sx, sy - (float)params->y_offset).xyz
                                : (float3)(0.0f, 0.0f, 0.0f);
        MP_layerAndWriteBack(dest, d, type, u, e, opacity, weight);
        return;
    }
    const int4 v = inside ? MP_tex2D16intBilinearInt(source, W, (int)sizey, sx, sy - (float)params->y_offset)
                          : (int4)(0, 0, 0, 0);
    dest[d] = (ushort)v.x;
    dest[d + 1] = (ushort)v.y;
    dest[d + 2] = (ushort)v.z;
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

#ifndef CL_DISABLE_PixelDirBlur
// Directional blur: the mean of the samples along a quarter of the line of
// block 1, centred on the pixel, with the glow p[0][0] and the curve of
// block 2 (combo block 3, geometry block 4). A sample lies at the floor of
// pixel + offset; one before or past the picture takes the edge column, or in
// panorama mode the column round the picture. The whole picture at once.
float MP_finite(float v)
{
    return isfinite(v) ? v : 0.0f;
}

// The streaks' glow and curve mix of the source s with the blurred a.
float3 MP_streakEffect(float3 s, float3 a, float glow, STRUCTTYPE Params* params)
{
    const float m = MP_cubicSplineAt(MP_wrappedIndex(MP_luminance(s, params)), params);
    const float3 q = fmin(1.0f, (s * s + a * a) * 0.707f);
    return s * (1.0f - m) + (a * (1.0f - glow) + q * glow) * m;
}

__kernel void MP_calcPixelDirBlur(const uint sizex, const uint sizey, __global const ushort* source,
                                  __global ushort* dest, STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    MP_PIXEL_START(3);
    const int H = (int)sizey;
    STRUCTTYPE const float* line = params->p[1];
    const float fw = (float)params->width;
    const float fh = (float)params->height;
    const float dx = MP_finite(MP_finite(line[2]) * fw - MP_finite(line[0]) * fw);
    const float dy = MP_finite(MP_finite(line[3]) * fh - MP_finite(line[1]) * fh);
    const float quarter = sqrt((0.25f * dx) * (0.25f * dx) + (0.25f * dy) * (0.25f * dy));
    // The sums hold N x 65535 in 32 bits.
    const int L0 = MP_truncControl(quarter, 0, 65535);
    const int maxLength = MP_truncControl(params->previewscalingfactor * 500.0f, 0, 65535);
    const int L = max(1, min(L0, maxLength));
    const int st = max(1, (int)pow(fmax((float)(L0 - 1000), 0.0f), 0.125f));
    const int taps = (L + st - 1) / st;
    const MP_real stepX = (MP_real)0.25 * dx * st / L;
    const MP_real stepY = (MP_real)0.25 * dy * st / L;
    uint3 sum = (uint3)(0, 0, 0);
    for (int k = 0; k < taps; ++k) {
        const MP_real ox = (MP_real)-0.125 * dx + k * stepX;
        const MP_real oy = (MP_real)-0.125 * dy + k * stepY;
        const int tx = (int)floor(ox);
        const int row = clamp(y + (int)floor(oy), 0, H - 1);
        int col = x + tx;
        if (col < 0 || col >= W) {
            if (!params->panoramamode) {
                col = col < 0 ? 0 : W - 1;
            } else {
                // Truncation, not floor, of a negative position.
                if (col < 0 && floor(ox) != ox)
                    ++col;
                col = MP_wrapColumn(col, W);
            }
        }
        const long q = ((long)row * W + col) * 3;
        sum += (uint3)(source[q], source[q + 1], source[q + 2]);
    }
    // The mean of the samples taken, also when the thinning step does not
    // divide the length.
    const float meanscale = MP_INV65535 / (float)taps;
    const float3 a = (float3)((float)sum.x * meanscale, (float)sum.y * meanscale, (float)sum.z * meanscale);
    const float3 s = MP_tex2D16intNoClip(source, W, x, y).xyz;
    const float3 e = MP_streakEffect(s, a, params->p[0][0], params);
    MP_finishPixel(dest, d, full, type, s, e, opacity, weight);
}
#endif

#ifndef CL_DISABLE_PixelDirSharpen
// Directional sharpen: every pixel pushed away from the mean colour of a
// segment through it (a quarter of the line of block 1, at most 500 x
// previewscalingfactor samples) by |mean - c|^0.65, by the strength p[0][0]
// and the curve of block 2 (combo block 3, geometry block 4). The segment's
// samples clamp to the picture, or wrap round it in panorama mode; the whole
// picture at once, always through the blend.
long MP_cellOffset(float offset)
{
    const float kFar = 1073741824.0f;
    const float f = floor(offset);
    if (!(f > -kFar))
        return -(long)kFar;
    return f > kFar ? (long)kFar : (long)f;
}

__kernel void MP_calcPixelDirSharpen(const uint sizex, const uint sizey, __global const ushort* source,
                                     __global ushort* dest, STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    MP_PIXEL_START(3);
    const long H = (long)sizey;
    const float fw = (float)params->width;
    const float fh = (float)params->height;
    const float Dx = params->p[1][2] * fw - params->p[1][0] * fw;
    const float Dy = params->p[1][3] * fh - params->p[1][1] * fh;
    // The segment runs from -D/8 to +D/8 around the pixel.
    const float Sx = Dx * 0.125f - Dx * -0.125f;
    const float Sy = Dy * 0.125f - Dy * -0.125f;
    const float length = sqrt(Sx * Sx + Sy * Sy);
    const int len = length >= 1e9f || !(length >= 0.0f) ? 1000000000 : (int)length;
    const int step = max(1, (int)pow(fmax((float)(len - 1000), 0.0f), 0.125f));
    const int n = max(1, min(len, MP_truncControl(params->previewscalingfactor * 500.0f, 0, 500)));
    const float a = (float)step / (float)n;
    const float incx = Sx * a;
    const float incy = Sy * a;
    const int samples = (n + step - 1) / step;
    long3 sum = (long3)(0, 0, 0);
    for (int k = 0; k < samples; ++k) {
        long col = x + MP_cellOffset(Dx * -0.125f + (float)k * incx);
        const long row = clamp((long)y + MP_cellOffset(Dy * -0.125f + (float)k * incy), (long)0, H - 1);
        col = params->panoramamode ? ((col % W) + W) % W : clamp(col, (long)0, (long)W - 1);
        const long q = (row * W + col) * 3;
        sum += (long3)(source[q], source[q + 1], source[q + 2]);
    }
    const float mean = MP_INV65535 / (float)samples;
    const float3 c = MP_tex2D16intNoClip(source, W, x, y).xyz;
    float Y;
    SPLINECALL(Y, MP_luminance(c, params));
    const float strength = params->p[0][0];
    const float3 m = (float3)((float)sum.x * mean, (float)sum.y * mean, (float)sum.z * mean);
    const float3 t = (float3)(MP_truncControl(fabs(m.x - c.x) * 65535.0f, 0, 65535),
                              MP_truncControl(fabs(m.y - c.y) * 65535.0f, 0, 65535),
                              MP_truncControl(fabs(m.z - c.z) * 65535.0f, 0, 65535)) *
                     MP_INV65535;
    const float3 dd = (float3)(MYPOW(t.x, 0.65f), MYPOW(t.y, 0.65f), MYPOW(t.z, 0.65f));
    const float3 sharpened = (float3)(m.x >= c.x ? c.x - dd.x : c.x + dd.x, m.y >= c.y ? c.y - dd.y : c.y + dd.y,
                                      m.z >= c.z ? c.z - dd.z : c.z + dd.z);
    MP_layerAndWriteBack(dest, d, type, c,
                         c * (1.0f - Y) + (sharpened * strength + c * (1.0f - strength)) * Y, opacity, weight);
}
#endif

#ifndef CL_DISABLE_PixelRadialBlur
// Radial blur: the mean of the samples along an arc round the picture's
// centre through the pixel, "Länge" p[0][0] long (at most 200 samples) in
// steps of the angle p[1][0] (combo block 2, geometry block 3); samples off
// the picture are left out. The whole picture at once, always through the
// blend.
__kernel void MP_calcPixelRadialBlur(const uint sizex, const uint sizey, __global const ushort* source,
                                     __global ushort* dest, STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    MP_PIXEL_START(2);
    const int H = (int)sizey;
    const float psf = params->previewscalingfactor;
    const float angle = ((1.0f - params->p[1][0]) - 0.5f) * 2.0f * 3.1415927f;
    // 2670136 = 65535 x 256 / (2 pi): an angle in radians as a sine-table
    // index with 8 fractional bits.
    const MP_real toIndex = 2670136.0;
    const int samples = MP_truncControl(params->p[0][0] * 200.0f * psf, 0, 200);
    long anglestep = 0;
    if (samples > 0) {
        const MP_real step = (MP_real)1.0 / psf * (MP_real)0.002 * angle * toIndex;
        anglestep = isfinite(step) ? (long)(int)clamp(step, (MP_real)-1.0e9, (MP_real)1.0e9) : 0;
    }
    const float cx = 0.5f * (float)params->width;
    const float cy = 0.5f * (float)params->height;
    const float dx = (float)x - cx;
    const float dy = (float)(y + params->y_offset) - cy;
    const float r = sqrt(dx * dx + dy * dy);
    const float theta = atan2(dy, dx);
    long K = (long)((theta - 1.5707964f) * toIndex);
    ulong3 sum = (ulong3)(0, 0, 0);
    int counted = 0;
    for (int k = 0; k < samples; ++k, K += anglestep) {
        const long index = K >> 8;
        const float sv = sin((float)(index & 0xFFFF) * MP_INV65535 * 2.0f * 3.1415927f);
        const float cv = sin((float)((index + 16384) & 0xFFFF) * MP_INV65535 * 2.0f * 3.1415927f);
        const float col = cx - sv * r;
        const float row = r * cv + cy - (float)params->y_offset;
        // Truncation towards zero, as the positions are taken: -0.5 is
        // column 0.
        if (!(col > -1.0f && row > -1.0f))
            continue;
        const int ic = (int)col;
        const int ir = (int)row;
        if (ic >= W || ir >= H)
            continue;
        const long q = ((long)ir * W + ic) * 3;
        sum += (ulong3)(source[q], source[q + 1], source[q + 2]);
        ++counted;
    }
    const float3 s = MP_tex2D16intNoClip(source, W, x, y).xyz;
    float3 e = s;
    if (counted > 0) {
        const float scale = MP_INV65535 / (float)counted;
        e = (float3)((float)sum.x * scale, (float)sum.y * scale, (float)sum.z * scale);
    }
    MP_layerAndWriteBack(dest, d, type, s, e, opacity, weight);
}
#endif
