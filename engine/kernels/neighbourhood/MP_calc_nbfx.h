// The neighbourhood effects of the operator chain: edge-preserving smoothing,
// glare and bloom, colour contrast, local contour, colour fringes and local
// white balance, directional and gradient sharpening, the relief kernels and
// artifact removal. Same contract as MP_calc_nb.h: RGB48 pictures (the
// bytes-per-pixel arguments are not read), in place or not with one result,
// MP_SUCCESS; MP_OUTOFMEMORY when a buffer cannot be had; MP_CANCELLED when
// a cancel request stopped the run; MP_ZEROPOINTER / MP_BADSIZE for bad
// arguments. Every result but MP_SUCCESS leaves the destination untouched.
//
// Controls by parameter block (curve: six points, x at even, y at odd
// entries; combo: blend mode at entry 0, opacity in percent at entry 1;
// colour: r, g, b at entries 2..4; position: x, y at entries 0, 1; line: x1,
// y1, x2, y2 at entries 0..3):
//   ImageSmooth:        0 radius, 1 sharpness, 2 curve, 3 combo, 4 geometry
//   ChannelSmooth:      0 radius, 1..3 red, green, blue amount, 4 combo,
//                       5 geometry
//   ColorSmooth, SkySmooth: 0 radius, 1 sharpness, 2 reference colour,
//                       3 combo, 4 geometry
//   VeilingGlare:       0 radius, 1 strength, 2 curve, 3 combo, 4 geometry
//   ImageBloom:         0 radius, 1 strength, 2 temperature, 3 curve,
//                       4 combo, 5 geometry
//   ColorContrast:      0 radius, 1 strength, 2 curve, 3 combo, 4 geometry
//   MaskLocalContrast:  0 radius, 1 strength, 2 details, 3 mask smoothing,
//                       4 luminance add, 5 invert, 6 show mask, 7 curve,
//                       8 combo, 9 geometry
//   LocalContour:       0 radius, 1 strength, 2 curve, 3 combo, 4 geometry
//   GradientHDSharpen, GradientSoften: 0 radius, 1 contours, 2 strength,
//                       3 quality (not read), 4 curve, 5 combo, 6 geometry
//   DirSharpen:         0 strength, 1 direction line, 2 curve, 3 combo,
//                       4 geometry
//   ChromaticAberration, LocalWhitebalance: 0 radius, 1 strength, 2 combo,
//                       3 geometry
//   LightTuner:         0 radius, 1 light sharpness, 2 light position,
//                       3 combo, 4 geometry
//   AddReflector:       0 reflector position, 1 colour, 2 combo, 3 geometry
//   SoftRelief:         0 radius, 1 sharpness, 2 smoothing, 3 tint amount,
//                       4 light position, 5 tint colour, 6 combo, 7 geometry
//   RemoveArtifacts:    0 correction, 1 spread, 2 dither, 3 combo, 4 geometry
// Radius controls give C x p[0][0] x previewscalingfactor x
// unit_kernel_multiplier pixels with C = 500 (smoothing, glare, bloom,
// contrast, contour, white balance), 50 (light tuner, soft relief, gradient
// kernels; held to 50) or 30 (chromatic aberration); the reflector's radius
// is 25 x previewscalingfactor x unit_kernel_multiplier. The record's window
// outline (lx, lx_max) must be filled for that radius
// (MP_setKernelSuperquadricTable; the kernel runner does it).
#pragma once

#include "MP_params.h"
#include "kernelthreads.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MP_NBFX_DRIVER(name)                                                                                           \
    int name(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,           \
             unsigned dstBpp, MP_Params* params)

MP_NBFX_DRIVER(MP_calcPixelImageSmooth);
MP_NBFX_DRIVER(MP_calcPixelChannelSmooth);
MP_NBFX_DRIVER(MP_calcPixelColorSmooth);
MP_NBFX_DRIVER(MP_calcPixelSkySmooth);
MP_NBFX_DRIVER(MP_calcPixelVeilingGlare);
MP_NBFX_DRIVER(MP_calcPixelImageBloom);
MP_NBFX_DRIVER(MP_calcPixelColorContrast);
MP_NBFX_DRIVER(MP_calcPixelMaskLocalContrast);
MP_NBFX_DRIVER(MP_calcPixelLocalContour);
MP_NBFX_DRIVER(MP_calcPixelGradientHDSharpen);
MP_NBFX_DRIVER(MP_calcPixelGradientSoften);
MP_NBFX_DRIVER(MP_calcPixelDirSharpen);
MP_NBFX_DRIVER(MP_calcPixelChromaticAberration);
MP_NBFX_DRIVER(MP_calcPixelLocalWhitebalance);
MP_NBFX_DRIVER(MP_calcPixelLightTuner);
MP_NBFX_DRIVER(MP_calcPixelAddReflector);
MP_NBFX_DRIVER(MP_calcPixelSoftRelief);
MP_NBFX_DRIVER(MP_calcPixelRemoveArtifacts);

#undef MP_NBFX_DRIVER

#ifdef __cplusplus
}

// Tint of the bloom at a colour temperature of `kelvin`: per channel 1 + the
// mean of the temperature's colour minus the channel's own.
void MP_NBFXBloomTint(float kelvin, float* tint);
#endif
