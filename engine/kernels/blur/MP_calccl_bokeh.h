// Out-of-focus blur through a shaped lens opening: bright points spread into
// copies of an aperture picture (texture slot, rotated by a control). Both
// kernels blur a down-scaled copy with the aperture-shaped kernel, in which
// bright pixels weigh more, and blend the up-sampled result in.
//
//   "Bokeh"       MP_calcPixelBokehBlur: the blurred picture replaces the
//                 source, with a saturation control.
//   "Licht-Bokeh" MP_calcPixelBokehLight: the blurred highlights are laid as
//                 light over a darkened source.
//
// Controls of both: p[0] "Typ" aperture (slots 68..99 or 660..677), p[1]
// "Unschärfe", p[2] "Winkel", p[3] "Leuchten", p[4] "Sättigung", p[5]
// "Präzision" (scale of the small copy, 0.3..0.5), p[6] combo, p[7] geometry.
//
// Results: MP_SUCCESS; MP_OUTOFMEMORY when a buffer cannot be had;
// MP_EMPTYTEXTURE when the aperture slot holds no usable picture (empty, not
// RGB48, not square, a side outside 1..255); MP_CANCELLED, MP_ZEROPOINTER,
// MP_BADSIZE. Every
// result but MP_SUCCESS leaves the destination untouched; source and
// destination may be one buffer.
#pragma once

#include "MP_calccl_driverframe.h"

struct MP_BokehParamBlock
{
    MP_FrameBlock frame;            // full size: source, destination, blend mode, opacity
    MP_FrameBlock small;            // the small copy (source) and its blurred picture (destination)
    float* highlights;              // R, G, B (0..65535) and highlight weight per small pixel
    const unsigned char* mask;      // aperture bytes tw x th, then left and right bounds per row
    int tw, th;                     // aperture size
    float scale;                    // k: kernel diameter in small pixels per aperture pixel
    float saturation;               // a: above 0 moves the bokeh colours towards grey
    float glow;                     // G of the light bokeh's blend
    int wr, wg, wb;                 // luminance weights x 16384
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelBokehBlur(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelBokehLight(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// The aperture mask of a rotated aperture picture (tw x th RGB48): the high
// byte of green turned by 180 degrees, then per row the first and the last
// column whose byte is 9 or more (tw and 0 for a row without one).
void MP_prepare_calcPixelBokehBlur(const unsigned short* rotated, unsigned char* mask, int tw, int th);
void MP_prepare_calcPixelBokehLight(const unsigned short* rotated, unsigned char* mask, int tw, int th);

// Table passes: highlight weight (and for the light bokeh the two blend
// curves) over table indices y_start..y_end - 1.
void MP_TaskPre1_calcPixelBokehBlur(TaskFuncParams task);
void MP_TaskPre1_calcPixelBokehLight(TaskFuncParams task);
// Highlight buffer over small rows y_start..y_end - 1.
void MP_TaskPre2_calcPixelBokehBlur(TaskFuncParams task);
void MP_TaskPre2_calcPixelBokehLight(TaskFuncParams task);
// Blur pass over small rows.
void MP_Task_calcPixelBokehBlur(TaskFuncParams task);
void MP_Task_calcPixelBokehLight(TaskFuncParams task);
void MP_Task_calcPixelBokehLight_reduced(TaskFuncParams task);
// Blend pass over full-size rows.
void MP_TaskBlend_calcPixelBokehBlur(TaskFuncParams task);
void MP_TaskBlend_calcPixelBokehLight(TaskFuncParams task);
void MP_TaskBlend_calcPixelBokehLight_reduced(TaskFuncParams task);

#ifdef __cplusplus
}
#endif
