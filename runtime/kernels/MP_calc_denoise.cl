// ---------------------------------------------------------------------------
// Denoisers: the 3 x 3 median, the non-local-means filters and the variance
// denoise.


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


#ifndef CL_DISABLE_PixelDeNoiseHD
// Each channel weighed by its own patches: patch radius 1 for the two lowest
// qualities, else 2; search radius quality + 1 (curve block 2, combo 3,
// geometry 4).
__kernel void MP_calcPixelDeNoiseHD(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, STRUCTTYPE Params* params)
{
    const int i = MP_nlmQuality(params);
    MP_nlmDenoise(sizex, sizey, source, dest, params, i < 2 ? 1 : 2, i + 1, 1, MP_NLM_DENOISE, 3, 0.27f);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseLumHD
// Luminance-guided: patch radius 1 for the two lowest qualities, else 2;
// search radius quality + 1 (curve block 2, combo 3, geometry 4).
__kernel void MP_calcPixelDeNoiseLumHD(const uint sizex, const uint sizey, __global const ushort* source,
                                       __global ushort* dest, STRUCTTYPE Params* params)
{
    const int i = MP_nlmQuality(params);
    MP_nlmDenoise(sizex, sizey, source, dest, params, i < 2 ? 1 : 2, i + 1, 0, MP_NLM_DENOISE, 3, 0.09f);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseLumIterHD
// Patch radius 1, search radius quality + 1 (curve block 3, combo 4,
// geometry 5).
__kernel void MP_calcPixelDeNoiseLumIterHD(const uint sizex, const uint sizey, __global const ushort* source,
                                           __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_nlmDenoise(sizex, sizey, source, dest, params, 1, MP_nlmQuality(params) + 1, 0, MP_NLM_DENOISE, 4, 0.09f);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseLumHD
// Patch radius 2, search radius quality + 11.
__kernel void MP_calcPixelDeNoiseLumUHD(const uint sizex, const uint sizey, __global const ushort* source,
                                        __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_nlmDenoise(sizex, sizey, source, dest, params, 2, MP_nlmQuality(params) + 11, 0, MP_NLM_DENOISE, 3, 0.09f);
}

// Patch radius 2, search radius up to 50.
__kernel void MP_calcPixelDeNoiseLumU2HD(const uint sizex, const uint sizey, __global const ushort* source,
                                         __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_nlmDenoise(sizex, sizey, source, dest, params, 2, MP_nlmWideRadius(params), 0, MP_NLM_DENOISE, 3, 0.09f);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseVariance
// The bilateral mean colour (range offset 0.05) of a window of radius 50 x
// p[0][0] with every pixel, kept back by the weighted mean of the range
// differences to the power p[1][0] (curve block 2, combo 3, geometry 4).
__kernel void MP_calcPixelDeNoiseVariance(const uint sizex, const uint sizey, __global const ushort* source,
                                          __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_smoothIn(sizex, source, dest, params, MP_SMOOTH_IMAGE,
                MP_settleWindow(MP_radiusOf(50.0f, params), MP_STEP_EVERY, params), params->p[1][0] * 0.999f + 0.001f);
}
#endif
