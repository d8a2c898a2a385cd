// Photo styles, time of day and season: compositions of colour, tone,
// neighbourhood and lens kernels, plus the daylight curve of the time of day.
//
// A style runs a fixed list of other kernels one after the other on an
// effect layer of its own (the first reads `in`), each with a private copy of
// the caller's record whose blocks the style fills, and finally mixes the
// layer into `out` through its combo and geometry blocks. Steps are looked up
// by name in the driver table (MP_UI_getKernelDriver), so the table decides
// which kernel a step runs. A step that fails stops the style: the layer is
// freed, `out` is untouched and the step's result (MP_OUTOFMEMORY for a
// failed allocation) is returned. The caller's record changes only in its
// geometry block, which the style prepares once after the last step.
//
// Operators, controls (blocks 0.., sliders 0..1) and their combo block
// (geometry: the block after it):
//   "Fotostil: Indian Summer"  MP_calcPixelStyleIndianSummer: Intensität,
//       Helligkeit, Sättigung, Körnung, Leuchten; combo 5
//   "Fotostil: Cross-Entwicklung" MP_calcPixelStyleCross: Rot, Grün, Blau,
//       Helligkeit, Körnung, Vignette; combo 6
//   "Fotostil: Low-Key"  MP_calcPixelStyleLowKey: Intensität, Details, Farbe,
//       Glättung; combo 4
//   "Fotostil: High-Key" MP_calcPixelStyleHighKey: as low key plus Bleichen;
//       combo 5
//   "Fotostil: Infrarot" MP_calcPixelStyleInfrared, "Fotostil: Orton"
//       MP_calcPixelStyleOrton: Intensität, Helligkeit, Körnung; combo 3
//   "Fotostil: Lith-Print" MP_calcPixelStyleLithPrint, "Fotostil:
//       Buttercream" MP_calcPixelStyleButtercream: Intensität, Helligkeit,
//       Körnung, colour Farbton; combo 4
//   "Fotostil: Dragan" MP_calcPixelStyleDragan: Intensität, Helligkeit,
//       Detail, Farbe; combo 4
//   "Fotostil: Lomo" MP_calcPixelStyleLomo, "Fotostil: Holga"
//       MP_calcPixelStyleHolga: Intensität, Helligkeit, Körnung, position
//       Zentrum; combo 4
//   "Tageszeit" MP_calcPixelDaytime: Uhrzeit, curve Maskierung; combo 2;
//       writes `out` directly and allocates nothing
//   "Jahreszeit" MP_calcPixelYeartime: Tag; combo 1; colour palette, colour
//       temperature and light/shadow steps on a layer of its own
#pragma once

#include "MP_calc_fxframe.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelStyleIndianSummer(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                                  unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStyleCross(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                           unsigned dstBpp, MP_Params* params);
int MP_calcPixelStyleLowKey(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                            unsigned dstBpp, MP_Params* params);
int MP_calcPixelStyleHighKey(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                             unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStyleInfrared(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStyleLithPrint(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelStyleDragan(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                            unsigned dstBpp, MP_Params* params);
int MP_calcPixelStyleLomo(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                          unsigned dstBpp, MP_Params* params);
int MP_calcPixelStyleOrton(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                           unsigned dstBpp, MP_Params* params);
int MP_calcPixelStyleHolga(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                           unsigned dstBpp, MP_Params* params);
int MP_calcPixelStyleButtercream(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelDaytime(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                        unsigned dstBpp, MP_Params* params);
int MP_calcPixelYeartime(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned srcBpp,
                         unsigned dstBpp, MP_Params* params);

// The Indian-summer hue shift, one pixel at a time from the source into the
// layer.
void MP_TaskMap_calcPixelStyleIndianSummer(TaskFuncParams task);
// The styles' blend of the layer into `out` (one body; the styles differ
// only in their geometry block, which travels in the task values).
void MP_Task_calcPixelStyle(TaskFuncParams task);
void MP_TaskPre1_calcPixelDaytime(TaskFuncParams task);
void MP_Task_calcPixelDaytime(TaskFuncParams task);
void MP_Task_calcPixelDaytimeReduced(TaskFuncParams task);

#ifdef __cplusplus
}
#endif
