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
    MP_PIXEL_START(3);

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

