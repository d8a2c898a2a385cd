// The texture effects (unit MP_calc_structurefx): kernels that lay a picture
// of the engine's texture table over the photo. All run in the effect frame
// (MP_calc_fxframe.h). Controls p[k][0] are relative values 0..1; "Typ"
// picks slot first + int((last - first) x v + 0.05) of the kernel's range.
//
// Relief textures (8-bit slots, any size of at least one texel):
//   "Struktur (Puzzle)"   MP_calcPixelStructurePuzzle, slots 33..39:
//                         0 "Typ", 1 "Feinheit" (F = 1 + 3v), 2 "Prägung"
//                         (shading exponent 4v), 3 "Lichtquelle", 4 combo,
//                         5 geometry
//   "Struktur (Wellen)"   MP_calcPixelStructureWave, 400..403: 0 "Typ",
//                         1 "Prägung" (e = 0.4v), 2 "Unschärfe" (R = 256v x
//                         psf), 3 "Lichtquelle", 4 combo, 5 geometry
//   "Struktur (Metalle)"  MP_calcPixelStructureMetal, 25..31: 0 "Typ",
//                         1 "Feinheit" (F = 1 + 1.5v), 2 "Prägung" (e =
//                         0.4v), 3 "Unschärfe" (R = 16v x psf), 4
//                         "Lichtquelle", 5 combo, 6 geometry
//   "Struktur (Papier)"   MP_calcPixelStructurePaper, 18..24: 0 "Typ",
//                         1 "Feinheit" (F = 1 + 5v), 2 "Prägung" (e = v, R =
//                         30v x psf), 3 "Farbton" colour, 4 combo, 5 geometry
//   "Struktur (Risse)", "Struktur (Leinen)", "Struktur (Stoffe)"
//                         MP_calcPixelStructureCrack 11..17, ...Linen 46..52,
//                         ...Cloth 4..10: 0 "Typ", 1 "Feinheit" (F = 1 +
//                         5v), 2 "Prägung" (e = v), 3 "Unschärfe" (R = 20v x
//                         psf), 4 combo, 5 geometry
//   "Struktur (Stein)"    MP_calcPixelStructureStone, 200..227: as the cracks
//                         (F = 1 + 3v) plus 4 "Winkel" (turn 180° x v),
//                         5 "Position" (texture offset), 6 combo, 7 geometry
//   "Struktur (Projektion)" MP_calcPixelStructureProjection, 340..345:
//                         0 "Typ", 1 "Belichtung", 2 "Perspektive",
//                         3 "Spiegelung", 4 combo, 5 geometry
// Texture frames (8-bit slots):
//   "Struktur (Vignette)" MP_calcPixelStructureVignette, 240..260: 0 "Typ",
//                         1 "Vignette" (k = 4v - 2), 2 "Rundung" (q = 1 +
//                         v), 3 "Position", 4 combo, 5 geometry
//   "Struktur (Filmrahmen)" MP_calcPixelStructureFilmframe, 300..329:
//                         0 "Typ", 1 "Intensität", 2 combo, 3 geometry
//
// A slot without a picture of the texel form and size the kernel samples
// counts as empty: the kernel remembers it (MP_UI_GetEmptyTextureSlot) and
// returns MP_OUTOFMEMORY with `out` untouched.
#pragma once

#include "MP_calc_fxframe.h"

// The task values of the unit; one kernel of it runs at a time.
struct MP_StructureBlock
{
    MP_FxBlock fx;
    float W, H;
    const unsigned char* tex8;    // the slot's RGB888 texels
    const unsigned short* tex16;  // RGB48 texels (Stone's turned copy)
    int tw, th;
    float F;                      // fineness: textures across min(W, H)
    float e;                      // emboss
    float R;                      // displacement radius in pixels
    float lx, ly;                 // light direction, or Stone's offset
    float tint[3];                // Paper
    float c, q, mirror;           // Projection: exposure, depth offset, mirror
    float k, px, py;              // Vignette: strength, position; Filmframe: k
};

// The task values of the light overlays (unit MP_calc_structurefx_light).
struct MP_LightOverlayBlock
{
    MP_FxBlock fx;                // fx.layer: the effect layer the workers read
    int comboBlock;
    unsigned short* layerOut;     // the layer the draw pass writes
    float k;                      // strength of the running pass
    float hue, sigma;             // hue shift (turns), saturation shift
    float gamma;                  // exponent of the power table
    bool useMask;                 // mask curve from the luminance (else 1)
    const float* mask;            // the curve block: x0, y0, ... x5, y5
    const unsigned short* tex16;  // tone, light: the texture sampled per pixel
    const unsigned char* tex8;    // double exposure: the second picture
    int tw, th;
    float z;                      // tone: the window of the turned texture
    float bleachShadow, bleachLight;
    float contrast;               // double exposure
    float px, py;
    float colour[3];              // spot: the light colour
    int colour15[3], k15;         // spot: colour and strength in 15 bits
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelStructurePuzzle(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                                unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStructureWave(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStructureMetal(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStructurePaper(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStructureCrack(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStructureLinen(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStructureCloth(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStructureStone(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStructureProjection(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                                    unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStructureVignette(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                                  unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStructureFilmframe(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                                   unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelFaultExposure(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelLightBorder(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                            unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStructureGlow(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStructureFirework(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                                  unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStructureTone(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStructureDouble(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                                unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStructureSpot(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStructureLight(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStructureDust(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);

void MP_TaskPre1_calcPixelFaultExposure(TaskFuncParams task);
void MP_Task_calcPixelFaultExposure(TaskFuncParams task);
void MP_Task_calcPixelFaultExposureReduced(TaskFuncParams task);
void MP_TaskPre1_calcPixelStructureTone(TaskFuncParams task);

#ifdef __cplusplus
}
#endif

// The slot a "Typ" value v picks in first..last.
int MP_StructureSlot(float v, int first, int last);
