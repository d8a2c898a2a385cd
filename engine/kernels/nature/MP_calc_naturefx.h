// Weather, sky and light effects. Each dispatcher reads its controls from
// the record's blocks (sliders 0..1, positions x, y, lines x1, y1, x2, y2,
// colours r, g, b in entries 2..4), runs in the effect frame
// (MP_calc_fxframe.h) and returns MP_SUCCESS or an MP_* error; every error
// leaves `out` untouched, and `in` is never written: kernels that draw onto
// the picture first copy `in` into `out` when the two differ.
//
//   "Nebel"            MP_calcPixelTiltFog: 0 "Typ" (texture 520..527, RGB888),
//                      1 "Breite", 2 "Dichte", 3 "Struktur", 4 "Position" line,
//                      5 "Farbton", 6 combo, 7 geometry
//   "Sternenhimmel"    MP_calcPixelStars: 0 "Dichte", 1 "Größe",
//                      2 "Himmelschärfe", 3 "Horizont" position,
//                      4 "Himmelfarbe", 5 combo, 6 geometry
//   "Mond"             MP_calcPixelMoon: 0 "Größe", 1 "Phase", 2 "Intensität",
//                      3 "Farbe", 4 "Leuchten", 5 "Position", 6 combo,
//                      7 geometry; texture 1 (RGB888)
//   "Polarlicht"       MP_calcPixelPolarLight: 0 "Intensität", 1 "Höhe",
//                      2 "Fluktuation", 3 "Variante", 4 "Position" line,
//                      5 "Farbton", 6 combo, 7 geometry
//   "Regen"            MP_calcPixelRain: 0 "Dichte", 1 "Länge", 2 "Richtung",
//                      3 "Transparenz", 4 combo, 5 geometry
//   "Schnee"           MP_calcPixelSnow: 0 "Dichte", 1 "Größe",
//                      2 "Intensität", 3 combo, 4 geometry; texture 32
//                      (RGB48 flake tiles, at least 576 x 640)
//   "Blitz"            MP_calcPixelFlash: 0 "Breite", 1 "Energie",
//                      2 "Teilung", 3 "Aura", 4 "Dynamik", 5 "Variation",
//                      6 "Position" line, 7 "Farbton", 8 combo, 9 geometry
//   "Regenbogen"       MP_calcPixelRegenbogen: 0 "Intensität", 1 "Radius",
//                      2 "Breite", 3 "Bogen links", 4 "Bogen rechts",
//                      5 "Position", 6 combo, 7 geometry
//   "Linsenreflexion"  MP_calcPixelLensFlare and "Lichtschein"
//                      MP_calcPixelLensGlow: 0 "Intensität", 1 "Größe",
//                      2 "Form", 3 "Strahlen", 4 "Stärke", 5 "Lichtquelle",
//                      6 "Farbton", 7 combo, 8 geometry
//   "Spiegelung"       MP_calcPixelReflection: 0 "Intensität", 1 "Winkel",
//                      2 "Brechung", 3 "Horizont" position, 4 combo,
//                      5 geometry
//
// A texture slot that holds no picture of the form and size the kernel
// samples counts as empty: the moon reports MP_EMPTYTEXTURE, the fog and the
// snow leave the picture as it is.
#pragma once

#include "MP_calc_fxframe.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelTiltFog(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                        unsigned dstBpp, MP_Params* params);
int MP_calcPixelStars(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                      unsigned dstBpp, MP_Params* params);
int MP_calcPixelMoon(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                     unsigned dstBpp, MP_Params* params);
int MP_calcPixelPolarLight(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                           unsigned dstBpp, MP_Params* params);
int MP_calcPixelRain(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                     unsigned dstBpp, MP_Params* params);
int MP_calcPixelSnow(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                     unsigned dstBpp, MP_Params* params);
int MP_calcPixelFlash(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                      unsigned dstBpp, MP_Params* params);
int MP_calcPixelRegenbogen(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                           unsigned dstBpp, MP_Params* params);
int MP_calcPixelLensFlare(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                          unsigned dstBpp, MP_Params* params);
int MP_calcPixelLensGlow(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                         unsigned dstBpp, MP_Params* params);
int MP_calcPixelReflection(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                           unsigned dstBpp, MP_Params* params);

// Stripe tasks (rows y_start..y_end - 1 unless said otherwise).
void MP_Task_calcPixelTiltFog(TaskFuncParams task);
void MP_Task_calcPixelTiltFogReduced(TaskFuncParams task);
void MP_TaskPre1_calcPixelStars(TaskFuncParams task); // table indices y_start..y_end - 1
void MP_Task_calcPixelStars(TaskFuncParams task);
void MP_Task_calcPixelStarsReduced(TaskFuncParams task);
void MP_Task_calcPixelMoonBase(TaskFuncParams task); // row offsets from the moon centre
void MP_Task_calcPixelMoonGlow(TaskFuncParams task);
void MP_Task_calcPixelMoon(TaskFuncParams task);
void MP_Task_calcPixelMoonReduced(TaskFuncParams task);
void MP_Task_calcPixelPolarLight(TaskFuncParams task);
void MP_TaskLayer_calcPixelPolarLight(TaskFuncParams task);
void MP_task_calcPixelAddRain(TaskFuncParams task); // the drops of group thread_index
void MP_TaskLayer_calcPixelRain(TaskFuncParams task);
void MP_Task_calcPixelSnow(TaskFuncParams task);
void MP_TaskLayer_calcPixelSnow(TaskFuncParams task);
void MP_TaskAddGlow_calcPixelFlash(TaskFuncParams task);
void MP_TaskLayer_calcPixelFlash(TaskFuncParams task);
void MP_TaskPre1_calcPixelRegenbogen(TaskFuncParams task);
void MP_Task_calcPixelRegenbogen(TaskFuncParams task);
void MP_Task_calcPixelRegenbogenReduced(TaskFuncParams task);
void MP_Task_calcPixelLensFlare(TaskFuncParams task);
void MP_Task_blendPixelLensFlare(TaskFuncParams task);
void MP_Task_calcPixelLensGlow(TaskFuncParams task);
void MP_Task_blendPixelLensGlow(TaskFuncParams task);
void MP_Task_calcPixelReflection(TaskFuncParams task); // columns x_start..x_end - 1, all rows
void MP_Task_calcPixelReflectionReduced(TaskFuncParams task);

#ifdef __cplusplus
}
#endif
