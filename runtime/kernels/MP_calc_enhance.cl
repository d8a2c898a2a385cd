// ---------------------------------------------------------------------------
// Edge and detail enhancers and the oil painting. The enhancers measure in a
// bilateral window of the luminance plane (range weight 1 / (|dL| / 65535 +
// 0.001)) how much brighter or darker a pixel is than its surroundings and
// scale its colour by a factor built from that measure; the signed powers of
// the differences are negative for a brighter sample (radius 500 x p[0][0],
// thinned by the loop step).

// The factor of the enhancers, or 0 when the pixel keeps its value.
#define MP_ENHANCE 0
#define MP_ENHANCE_COLOUR 1
#define MP_ENHANCE_ARTWORK 2

int MP_enhanceFactor(__global const ushort* source, int W, int x, int y, long d, int full, int kind, float3 s,
                     STRUCTTYPE Params* params, float* k)
{
    const int2 window = MP_settleWindow(MP_radiusOf(500.0f, params), MP_STEP_LOOPSTEP, params);
    const float r2 = (float)(window.x * window.x);
    const int Y = y + params->y_offset;
    const int c = MP_planeLum(source, d, params);
    if (kind == MP_ENHANCE) {
        // Detail p[1][0], micro detail p[2][0], curve block 3.
        const MP_BilateralSums w = MP_bilateralWindow(source, W, x, y, Y, window, 65535.0f / (2.0f * r2), 0.001f,
                                                      0.5f, c, (int3)(0, 0, 0), MP_SUM_SIGNED, params);
        if (!(w.W > 0.0f))
            return 0;
        const float lumdet = (1.0f / w.W) * w.S;
        const float macro = 1.0f + lumdet * MP_TM_MAKRO_MUL;
        const float micro = 1.0f + lumdet * MP_TM_MIKRO_MUL / (MP_magnitude(s) + 0.001f);
        const float m = params->p[2][0];
        const float detail = params->p[1][0];
        const float I = detail * ((1.0f - m) * macro + m * micro) + (1.0f - detail);
        const int index = full ? ((int)((float)c * MP_INV65535 * 65535.0f) & 0xFFFF) : c;
        const float T = MP_cubicSplineAt(index, params);
        *k = (1.0f - T) + T * I;
        return 1;
    }
    if (kind == MP_ENHANCE_COLOUR) {
        // Strength p[1][0], micro detail p[2][0], the chosen colour in
        // block 3: pixels far from its hue keep their value, and are not
        // walked at all.
        const float3 hue =
            MP_normalize3((float3)(params->p[3][2] + 0.001f, params->p[3][3] + 0.001f, params->p[3][4] + 0.001f));
        const float inv = 1.0f / (MP_magnitude(s) + 0.001f);
        const float t = fabs(hue.x - s.x * inv) + fabs(hue.y - s.y * inv) + fabs(hue.z - s.z * inv);
        const int index = (int)((1.0f - 0.333333f * t) * 65535.0f) & 0xFFFF;
        const float h = (MYPOW((float)index * MP_INV65535, 24.0f) - 0.1f) / 0.9f;
        if (!(h > 0.0f))
            return 0;
        const float power = 1.0f - 0.5f * params->p[1][0];
        const MP_BilateralSums w = MP_bilateralWindow(source, W, x, y, Y, window, 65535.0f / (2.0f * r2), 0.001f,
                                                      power, c, (int3)(0, 0, 0), MP_SUM_SIGNED, params);
        const float J = (1.0f / (w.W + 0.0001f)) * w.S;
        const float m = params->p[2][0];
        *k = (1.0f - h) + h * (m * (1.0f + 5.0f * J * inv) + (1.0f - m) * (1.0f + J));
        return 1;
    }
    // Artwork: the signed powers around the window's bilateral mean level
    // (strength p[1][0]).
    const float spatial = 65535.0f / r2;
    const MP_BilateralSums a = MP_bilateralWindow(source, W, x, y, Y, window, spatial, 0.001f, 0.0f, c,
                                                  (int3)(0, 0, 0), MP_SUM_LEVEL, params);
    if (!(a.W > 0.0f))
        return 0;
    // Rounding may not push the mean off the 16-bit range.
    const float mean = ((a.N * MP_INV65535) / a.W) * 65535.0f;
    const int level = mean >= 65535.0f ? 65535 : (mean > 0.0f ? (int)mean : 0);
    const float power = 0.5f - 0.5f * params->p[1][0] + 0.001f;
    const MP_BilateralSums b = MP_bilateralWindow(source, W, x, y, Y, window, spatial, 0.001f, power, level,
                                                  (int3)(0, 0, 0), MP_SUM_SIGNED, params);
    *k = b.S / b.W + 1.0f;
    return 1;
}

void MP_enhance(const uint sizex, __global const ushort* source, __global ushort* dest, STRUCTTYPE Params* params,
                int kind)
{
    MP_PIXEL_START(kind == MP_ENHANCE_ARTWORK ? 2 : 4);
    const float3 s = MP_tex2D16intNoClip(source, W, x, y).xyz;
    float k = 1.0f;
    if (!MP_enhanceFactor(source, W, x, y, d, full, kind, s, params, &k)) {
        if (!full) {
            dest[d] = source[d];
            dest[d + 1] = source[d + 1];
            dest[d + 2] = source[d + 2];
            return;
        }
        k = 1.0f;
    }
    MP_finishPixel(dest, d, full, type, s, s * k, opacity, weight);
}

#ifndef CL_DISABLE_PixelEnhance
__kernel void MP_calcPixelEnhance(const uint sizex, const uint sizey, __global const ushort* source,
                                  __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_enhance(sizex, source, dest, params, MP_ENHANCE);
}
#endif

#ifndef CL_DISABLE_PixelColorEnhance
__kernel void MP_calcPixelColorEnhance(const uint sizex, const uint sizey, __global const ushort* source,
                                       __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_enhance(sizex, source, dest, params, MP_ENHANCE_COLOUR);
}
#endif

#ifndef CL_DISABLE_PixelArtworkEnhance
__kernel void MP_calcPixelArtworkEnhance(const uint sizex, const uint sizey, __global const ushort* source,
                                         __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_enhance(sizex, source, dest, params, MP_ENHANCE_ARTWORK);
}
#endif

#ifndef CL_DISABLE_PixelOilpaint
// Oil painting: a pixel brighter or darker than three quarters of its window
// (radius 500 x p[0][0], thinned by the loop step; sums of R + G + B) takes
// the window's mean colour, the others keep theirs (combo block 1, geometry
// block 2). In panorama mode every column wraps round.
__kernel void MP_calcPixelOilpaint(const uint sizex, const uint sizey, __global const ushort* source,
                                   __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_PIXEL_START(1);
    const int Y = y + params->y_offset;
    const int wrap = params->panoramamode;
    int e = MP_truncControl(500.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier,
                            0, 500);
    const int step = max(1, MP_calcLoopstep(params->loopstep, e, params));
    e -= e % step;
    const int radius = e <= 0 ? 1 : e;
    const float3 s = MP_tex2D16intNoClip(source, W, x, y).xyz;
    const int centre = full ? (int)(65535.0f * (s.x + s.y + s.z)) : source[d] + source[d + 1] + source[d + 2];

    long3 sum = (long3)(0, 0, 0);
    int n = 0;
    int darker = 0;
    const int lastRow = min(radius, params->height - 1 - Y);
    int dy = -radius;
    if (Y - radius < 0)
        dy = wrap ? -Y : -radius + ((radius - Y + step - 1) / step) * step;
    for (; dy <= lastRow; dy += step) {
        const int l = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, 500);
        const long row = (long)(y + dy) * W;
        int dx = -l;
        int last = l;
        if (!wrap) {
            if (x + dx < 0)
                dx += ((-x - dx + step - 1) / step) * step;
            last = min(l, W - 1 - x);
        }
        for (; dx <= last; dx += step) {
            const long q = (row + (wrap ? MP_wrapColumn(x + dx, W) : x + dx)) * 3;
            sum += (long3)(source[q], source[q + 1], source[q + 2]);
            ++n;
            if (source[q] + source[q + 1] + source[q + 2] < centre)
                ++darker;
        }
    }
    // A pixel without samples (radius 1 below a step of 3 at the top rows)
    // keeps its colour.
    const int mean = n > 0 && !((n >> 2) < darker && darker < ((3 * n) >> 2));
    if (!full) {
        const float k = 1.0f / (float)n;
        for (int ch = 0; ch < 3; ++ch) {
            const long v = ch == 0 ? sum.x : (ch == 1 ? sum.y : sum.z);
            dest[d + ch] = mean ? (ushort)(int)((float)v * k) : source[d + ch];
        }
        return;
    }
    const float k = MP_INV65535 / (float)n;
    const float3 m = (float3)((float)sum.x * k, (float)sum.y * k, (float)sum.z * k);
    MP_layerAndWriteBack(dest, d, type, s, mean ? m : s, opacity, weight);
}
#endif
