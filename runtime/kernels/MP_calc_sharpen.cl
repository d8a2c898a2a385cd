// ---------------------------------------------------------------------------
// Bloom and the sharpeners.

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
