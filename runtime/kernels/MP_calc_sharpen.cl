// ---------------------------------------------------------------------------
// Bloom and the sharpeners.

#ifndef CL_DISABLE_PixelImageBloom
// Bloom: the window's mean level (radius 500 x p[0][0] thinned by the loop
// step, spatial weights only) scales the colour, more so for dark pixels,
// tinted by the colour of the temperature 1000 + 15500 x p[2][0] K, squared
// and added by half the strength p[1][0] and the curve of block 3 (combo
// block 4, geometry block 5).
__kernel void MP_calcPixelImageBloom(const uint sizex, const uint sizey, __global const ushort* source,
                                     __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_PIXEL_START(4);
    const int2 window = MP_settleWindow(MP_radiusOf(500.0f, params), MP_STEP_LOOPSTEP, params);
    const int L0 = MP_planeLum(source, d, params);
    const MP_BilateralSums s = MP_bilateralWindow(source, W, x, y, y + params->y_offset, window,
                                                  65535.0f / (float)(window.x * window.x), 0.0f, 0.0f, L0,
                                                  (int3)(0, 0, 0), MP_SUM_LEVEL, params);
    const float3 u = MP_tex2D16intNoClip(source, W, x, y).xyz;
    if (!(s.W > 0.0f))
        MP_KEEP_PIXEL(u);
    const float A = s.N * ((1.0f / s.W) * MP_INV65535);
    const float E = MYSQRT((float)L0 / 65535.0f);
    const float k = MP_cubicSplineAt(L0, params);
    const float I = E / ((float)L0 * MP_INV65535 + 0.001f);
    const float3 t = GetRGBFromTemperatur(params->p[2][0] * 15500.0f + 1000.0f);
    const float3 tint = (t.x + t.y + t.z) * 0.33333f + 1.0f - t;
    const float strength = params->p[1][0] * 0.5f;
    const float3 j = (u * I + (1.0f - E)) * A * tint;
    MP_finishPixel(dest, d, full, type, u, u * (1.0f - k) + (u * (1.0f - strength) + 1.7f * j * j * strength) * k,
                   opacity, weight);
}
#endif

#ifndef CL_DISABLE_PixelSharpen
// Sharpen: the centre level stretched against the extremes of its 3 x 3
// window of plane levels (rows held to the picture, columns too or wrapped
// round in panorama mode), faded in with the window's range and the
// strength p[0][0], weighed by the curve of block 1 (combo block 2, geometry
// block 3); the colour is scaled by the stretch.
__kernel void MP_calcPixelSharpen(const uint sizex, const uint sizey, __global const ushort* source,
                                  __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_PIXEL_START(2);
    const int lum0 = MP_planeLum(source, d, params);
    int lo = lum0;
    int hi = lum0;
    for (int dy = -1; dy <= 1; ++dy) {
        const long row = (long)clamp(y + dy, 0, (int)sizey - 1) * W;
        for (int dx = -1; dx <= 1; ++dx) {
            const int n = MP_planeLum(source, (row + MP_sideColumn(x + dx, W, params->panoramamode)) * 3, params);
            lo = min(lo, n);
            hi = max(hi, n);
        }
    }
    const float strength = params->p[0][0];
    float U = 1.0f;
    if (hi - lo > 0) {
        const float q = fmin((float)(hi - lo) * 0.00030518044f, 1.0f);
        const int a = lum0 - (lo >> 1);
        const int b = (hi >> 1) + 32768 - (lo >> 1);
        // A black centre has a = 0; the epsilon only keeps 0 / 0 away.
        const float l0 = lum0 > 0 ? (float)lum0 * MP_INV65535 : 0.001f;
        const float f = (float)a / (l0 * (float)b);
        U = (f * q + (1.0f - q)) * strength + (1.0f - strength);
    }
    const float m = MP_cubicSplineAt(lum0, params);
    const float3 u = MP_tex2D16intNoClip(source, W, x, y).xyz;
    MP_finishPixel(dest, d, full, type, u, u * (1.0f - m) + u * U * m, opacity, weight);
}
#endif

#ifndef CL_DISABLE_PixelHDSharpen
// Each channel weighed by its own patches, pushed away from its estimate
// (curve block 2, combo 3, geometry 4).
__kernel void MP_calcPixelHDSharpen(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, STRUCTTYPE Params* params)
{
    const int i = MP_nlmQuality(params);
    MP_nlmDenoise(sizex, sizey, source, dest, params, i < 2 ? 1 : 2, i + 1, 1, MP_NLM_SHARPEN_RGB, 3, 0.27f);
}
#endif

#ifndef CL_DISABLE_PixelHDLumSharpen
// The luminance-guided non-local means, pushing the pixel away from its
// estimate (curve block 2, combo 3, geometry 4).
__kernel void MP_calcPixelHDLumSharpen(const uint sizex, const uint sizey, __global const ushort* source,
                                       __global ushort* dest, STRUCTTYPE Params* params)
{
    const int i = MP_nlmQuality(params);
    MP_nlmDenoise(sizex, sizey, source, dest, params, i < 2 ? 1 : 2, i + 1, 0, MP_NLM_SHARPEN_LUM, 3, 0.09f);
}
#endif

#ifndef CL_DISABLE_PixelUHDLumSharpen
// Patch radius 2, search radius quality + 11.
__kernel void MP_calcPixelUHDLumSharpen(const uint sizex, const uint sizey, __global const ushort* source,
                                        __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_nlmDenoise(sizex, sizey, source, dest, params, 2, MP_nlmQuality(params) + 11, 0, MP_NLM_SHARPEN_LUM, 3, 0.09f);
}
#endif

#ifndef CL_DISABLE_PixelU2HDLumSharpen
// Patch radius 2, search radius up to 50.
__kernel void MP_calcPixelU2HDLumSharpen(const uint sizex, const uint sizey, __global const ushort* source,
                                         __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_nlmDenoise(sizex, sizey, source, dest, params, 2, MP_nlmWideRadius(params), 0, MP_NLM_SHARPEN_LUM, 3, 0.09f);
}
#endif
