// Coordinate distortions: every output pixel (x, y) is mapped to a source
// position (sx, sy) and the source is sampled there bilinearly; a position
// outside the picture gives black. All run in the effect frame
// (MP_calc_fxframe.h) with its defaults.
//
// Kernels, controls by parameter block (sliders 0..1, positions x, y):
//   "Drehung"                 MP_calcPixelRotate: 0 "Winkel", 1 "Twist",
//                             2 "Zoom", 3 "Zentrum", 4 combo, 5 geometry
//   "Horizont ausrichten"     MP_calcPixelHorizon: 0 "Bogenminuten", 1 "Zoom",
//                             2 "Zentrum", 3 combo, 4 geometry
//   "Verwirbeln"              MP_calcPixelTwirl: 0 "Größe", 1 "Twist",
//                             2 "Zoom", 3 "Zentrum", 4 combo, 5 geometry
//   "Airbag"                  MP_calcPixelAirbag: 0 "Verzerrung", 1 "Zoom",
//                             2 "Position", 3 combo, 4 geometry
//   "Magnet"                  MP_calcPixelMagnet: 0 "Stärke", 1 "Größe",
//                             2 "Zoom", 3 "Zentrum", 4 combo, 5 geometry
//   "Perspektive korrigieren" MP_calcPixelPerspective: 0 "Vertikal",
//                             1 "Horizontal", 2 "Zoom", 3 "Zentrum", 4 combo,
//                             5 geometry
//   "Motiv verkleinern"       MP_calcPixelAddFrame: 0 "Zoom", 1 "Zentrum",
//                             2 combo, 3 geometry
//   "Trapez entzerren"        MP_calcPixelTrapez: 0, 1 "Trapez" (top/bottom,
//                             left/right), 2, 3 "Strecken", 4 combo, 5 geometry
//   "Linsenkorrektur"         MP_calcPixelLensCorrection: 0 "Stärke",
//                             1 "Position", 2 combo, 3 geometry
//   "Wave Distort"            MP_calcPixelWaveDistort: 0, 1 horizontal and
//                             vertical "Frequenz", 2, 3 "Amplitude", 4 "Zoom",
//                             5 "Wellenreflektion" curve, 6 combo, 7 geometry
//
// Beside them (MP_calc_geometricfx_move.cpp), kernels that move pixels
// without a coordinate mapping of the whole picture:
//   "Spiegelung links-rechts" MP_calcPixelHorMirror: 0 "Richtung",
//                             1 "Position", 2 combo, 3 geometry
//   "Spiegelung oben-unten"   MP_calcPixelVerMirror: as the left-right mirror
//   "Offset"                  MP_calcPixelOffset: 0 "Horizontal",
//                             1 "Vertikal", 2 combo, 3 geometry
//   "Chromatische Verschiebung" MP_calcPixelChromaticMove: 0 "Beugung",
//                             1..3 "Rot", "Grün", "Blau", 4 "Position",
//                             5 combo, 6 geometry
//   "Glasscheibe"             MP_calcPixelGlasStruct: 0 "Struktur",
//                             1 "Brechung", 2 "Lichtquelle", 3 combo,
//                             4 geometry; texture slot 2 (RGB48 slopes in
//                             red and blue, 0.5 flat); MP_EMPTYTEXTURE when
//                             the slot holds no 16-bit picture
//   "Aufloesen"               MP_calcPixelDissolve: 0 "Radius", 1 "Zufall",
//                             2 "Glättung", 3 combo, 4 geometry; two buffers
//                             of its own, 16 fixed stripes with a random
//                             stream each, so the pattern never depends on
//                             the thread count
//
// Results as the effect frame's: MP_SUCCESS, MP_ZEROPOINTER, MP_BADSIZE,
// MP_OUTOFMEMORY (no scratch buffer), MP_CANCELLED; every result but
// MP_SUCCESS leaves `out` untouched. `in` and `out` may be one buffer.
#pragma once

#include "MP_calc_fxframe.h"

// Task values of the distortions.
struct MP_GeometricParamBlock
{
    MP_FxBlock fx;
    float W, H;          // picture size
    float cx, cy;        // centre or position in pixels
    float px, py;        // position as fractions
    float alpha;         // rotation angle
    float tau;           // twist
    float f;             // zoom factor of the mapped radius
    float radius;        // twirl and magnet radius
    float kappa;         // airbag exponent
    float zoom;          // airbag, magnet and wave zoom (1 / (1 + z0))
    float amplitude;     // magnet
    float kv, kh;        // perspective
    float k0, k1, s2, s3; // trapez
    float sigma, c, z;   // lens correction
    float wx, wy, ax, ay, t, kx, ky; // wave
};

// Task values of the mirrors, offset, chromatic shift, glass pane and
// dissolve.
struct MP_GeometricMoveBlock
{
    MP_FxBlock fx;
    float W, H;
    float d;             // mirror direction -1..1
    int m;               // mirror column or row
    float ox, oy;        // offset as fractions of the size
    float r8, sc[3];     // chromatic: diffraction, channel strengths
    float px, py;        // chromatic position
    float scale, b, lx, ly; // glass: texture scale, refraction, light
    int tw, th;
    const unsigned short* texture;
    int g;               // dissolve smoothing 0..64
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelRotate(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                       unsigned dstBpp, MP_Params* params);
int MP_calcPixelHorizon(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                        unsigned dstBpp, MP_Params* params);
int MP_calcPixelTwirl(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                      unsigned dstBpp, MP_Params* params);
int MP_calcPixelAirbag(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                       unsigned dstBpp, MP_Params* params);
int MP_calcPixelMagnet(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                       unsigned dstBpp, MP_Params* params);
int MP_calcPixelPerspective(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                            unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelAddFrame(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                         unsigned dstBpp, MP_Params* params);
int MP_calcPixelTrapez(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                       unsigned dstBpp, MP_Params* params);
int MP_calcPixelLensCorrection(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelWaveDistort(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                            unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelHorMirror(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                          unsigned dstBpp, MP_Params* params);
int MP_calcPixelVerMirror(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                          unsigned dstBpp, MP_Params* params);
int MP_calcPixelOffset(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                       unsigned dstBpp, MP_Params* params);
int MP_calcPixelChromaticMove(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelGlasStruct(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                           unsigned dstBpp, MP_Params* params);
int MP_calcPixelDissolve(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                         unsigned dstBpp, MP_Params* params);

// Table pre-passes over indices y_start..y_end - 1.
void MP_TaskPre1_calcPixelRotate(TaskFuncParams task);     // sine table into MP_temp_table
void MP_TaskPre1_calcPixelAirbag(TaskFuncParams task);     // radius power curve into MP_temp_table
void MP_TaskPre1_calcPixelWaveDistort(TaskFuncParams task); // curve, cosine into MP_temp_table, MP_temp3_table

// Workers over rows y_start..y_end - 1.
void MP_Task_calcPixelRotate(TaskFuncParams task);
void MP_Task_calcPixelRotateReduced(TaskFuncParams task);
void MP_Task_calcPixelHorizon(TaskFuncParams task);
void MP_Task_calcPixelHorizonReduced(TaskFuncParams task);
void MP_Task_calcPixelTwirl(TaskFuncParams task);
void MP_Task_calcPixelTwirlReduced(TaskFuncParams task);
void MP_Task_calcPixelAirbag(TaskFuncParams task);
void MP_Task_calcPixelAirbagReduced(TaskFuncParams task);
void MP_Task_calcPixelMagnet(TaskFuncParams task);
void MP_Task_calcPixelMagnetReduced(TaskFuncParams task);
void MP_Task_calcPixelPerspective(TaskFuncParams task);
void MP_Task_calcPixelPerspectiveReduced(TaskFuncParams task);
void MP_Task_calcPixelAddFrame(TaskFuncParams task);
void MP_Task_calcPixelAddFrameReduced(TaskFuncParams task);
void MP_Task_calcPixelTrapez(TaskFuncParams task);
void MP_Task_calcPixelTrapezReduced(TaskFuncParams task);
void MP_Task_calcPixelLensCorrection(TaskFuncParams task);
void MP_Task_calcPixelLensCorrectionReduced(TaskFuncParams task);
void MP_Task_calcPixelWaveDistort(TaskFuncParams task);
void MP_Task_calcPixelWaveDistortReduced(TaskFuncParams task);
void MP_Task_calcPixelHorMirror(TaskFuncParams task);
void MP_Task_calcPixelHorMirrorReduced(TaskFuncParams task);
void MP_Task_calcPixelVerMirror(TaskFuncParams task);
void MP_Task_calcPixelVerMirrorReduced(TaskFuncParams task);
void MP_Task_calcPixelOffset(TaskFuncParams task);
void MP_Task_calcPixelOffsetReduced(TaskFuncParams task);
void MP_Task_calcPixelChromaticMove(TaskFuncParams task);
void MP_Task_calcPixelChromaticMoveReduced(TaskFuncParams task);
void MP_Task_calcPixelGlasStruct(TaskFuncParams task);
void MP_Task_calcPixelGlasStructReduced(TaskFuncParams task);
// One effect pass of the dissolve over a stripe; the stripe's random stream
// is entry thread_index of MP_arrayrandomseed.
void MP_Task_calcPixelDissolve(TaskFuncParams task);
void MP_Taskblend_calcPixelDissolve(TaskFuncParams task);

#ifdef __cplusplus
}
#endif
