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


#ifndef CL_DISABLE_PixelSkySmooth
__kernel void MP_calcPixelSkySmooth(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_smooth(sizex, source, dest, params, MP_SMOOTH_SKY);
}
#endif
