// Blurs of the whole picture and blurs along a path.
//
//   "Gauss-Weichzeichnung"       MP_calcPixelGaussSmooth: p[0] "Radius",
//                                p[1] combo, p[2] geometry. Four box passes
//                                of radius r / 4 approximate a Gaussian,
//                                r = trunc(p00^1.3 x min(w, h) x 0.48).
//   "horizontale Weichzeichnung" MP_calcPixelHorBlur and
//   "vertikale Weichzeichnung"   MP_calcPixelVerBlur: p[0] "Leuchten" glow,
//                                p[1] line "Länge" (only the length along the
//                                blur direction counts: radius = an eighth of
//                                it), p[2] "Maskierung" curve, p[3] combo,
//                                p[4] geometry. One box pass, a glow that lifts
//                                bright parts, the curve weighing the blur by
//                                the pixel's luminance.
//   "gerichtete Weichzeichnung"  MP_calcPixelDirBlur: p[0] glow, p[1] line
//                                "Richtung", p[2] curve, p[3] combo, p[4]
//                                geometry. The mean along a segment of a
//                                quarter of the line's length centred on the
//                                pixel, with the glow and curve of the
//                                horizontal blur; panorama pictures wrap.
//   "Kreis-Weichzeichnung"       MP_calcPixelRadialBlur: p[0] "Länge", p[1]
//                                "Winkel", p[2] combo, p[3] geometry. The mean
//                                along an arc about the picture's centre.
//
// Results: MP_SUCCESS, MP_OUTOFMEMORY, MP_CANCELLED; MP_ZEROPOINTER and
// MP_BADSIZE for missing buffers or an empty picture. Every result but
// MP_SUCCESS leaves the destination untouched; source and destination may be
// one buffer.
#pragma once

#include "MP_calccl_driverframe.h"
#include "MP_calc_fxframe.h"

// Task values of the blur kernels.
struct MP_BlurParamBlock
{
    MP_FxBlock fx;                  // frame; destination = where the main pass writes
    const unsigned short* blurred;  // Gaussian, horizontal, vertical: the box-blurred picture
    // horizontal blur a row at a time: the radius and each slice's blurred
    // row and running sums (3 x width samples each)
    int radius;
    unsigned short* rowblur;
    unsigned int* rowsums;
    unsigned short* rowplanes;      // the same in AVX2 rows: each slice's work rows (else null)
    bool curveflat;                 // AVX2 rows: every curve entry is the first
    float glow;                     // "Leuchten"
    int curveblock;                 // "Maskierung" curve
    // directional blur: sample offsets relative to the pixel
    int taps;                       // sample count N
    const int* tapx;                // floor of the column offset of each sample
    const int* tapy;                // floor of the row offset
    const unsigned char* tapfrac;   // 1 where the column offset is not whole
    float meanscale;                // 1 / (65535 N)
    int panorama;                   // columns wrap around
    // radial blur
    int samples;                    // n
    int anglestep;                  // E for a preview scale of 1, 24.8 fixed point
    float previewscale;
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelGaussSmooth(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                            unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelHorBlur(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                        unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelVerBlur(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                        unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelDirBlur(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                        unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelRadialBlur(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// Table passes: the curve of block `curveblock` (horizontal, vertical and
// directional blur) or one period of the sine (radial blur) into
// MP_temp_table over table indices y_start..y_end - 1.
void MP_TaskPre1_calcPixelHorBlur(TaskFuncParams task);
void MP_TaskPre1_calcPixelVerBlur(TaskFuncParams task);
void MP_TaskPre1_calcPixelDirBlur(TaskFuncParams task);
void MP_TaskPre1_calcPixelRadialBlur(TaskFuncParams task);
// Main passes over rows y_start..y_end - 1.
void MP_Task_calcPixelGaussSmooth(TaskFuncParams task);
void MP_Task_calcPixelGaussSmoothReduced(TaskFuncParams task);
void MP_Task_calcPixelHorBlur(TaskFuncParams task);
void MP_Task_calcPixelHorBlur_reduced(TaskFuncParams task);
void MP_Task_calcPixelVerBlur(TaskFuncParams task);
void MP_Task_calcPixelVerBlur_reduced(TaskFuncParams task);
void MP_Task_calcPixelDirBlur(TaskFuncParams task);
void MP_Task_calcPixelDirBlur_reduced(TaskFuncParams task);
void MP_Task_calcPixelRadialBlur(TaskFuncParams task);

#ifdef __cplusplus
}
#endif
