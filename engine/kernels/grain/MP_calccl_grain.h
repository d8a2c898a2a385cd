// Film grain on RGB48 pictures: added grain (smoothed noise that follows the
// picture size), fractal grain (noise summed over levels from coarse to fine)
// and analogue grain (grain shapes scattered in seven jittered layers). All
// three are repeatable: the same size, controls and engine seed give the same
// picture on every run and with any number of threads, since every random
// value depends on its position or on a fixed stream, never on the slicing.
//
// Controls, by parameter block:
//   added grain:    0 "Körnung" strength, 1 "Glättung" smoothing,
//                   2 "Maskierung" curve, 3 combo, 4 geometry
//   fractal grain:  0 "ISO" strength, 1 "Zufall" pattern, 2 "Iterationen"
//                   levels, 3 "Maskierung" curve, 4 combo, 5 geometry
//   analogue grain: 0 "Typ" shape (texture slot 900..917), 1 "ISO" strength,
//                   2 "Größe" grain size, 3 "Zufall" pattern, 4 "Maskierung"
//                   curve, 5 "Farbton" tint (entries 2..4), 6 combo, 7 geometry
// The curve weighs the grain by the pixel's luminance; the combo block holds
// blend mode and opacity.
//
// Results: MP_SUCCESS; MP_OUTOFMEMORY when a buffer cannot be had;
// MP_EMPTYTEXTURE when the analogue grain's texture slot is empty;
// MP_CANCELLED for a run stopped by a cancel request. Every result but
// MP_SUCCESS leaves the destination untouched.
#pragma once

#include "MP_calccl_driverframe.h"
#include "kernelthreads.h"

// Texture slots of the 18 grain shapes.
#define MP_GRAIN_TEXTURE_FIRST 900
#define MP_GRAIN_TEXTURE_LAST 917
// Neutral value of the fractal grain map and of each analogue layer.
#define MP_GRAIN_NEUTRAL 32639
#define MP_GRAIN_LAYERS 7
// Engine seed that the fractal and analogue grain start their streams from.
#define MP_GRAIN_SEED 305419896

// Task values of the grain kernels.
struct MP_GrainParamBlock
{
    MP_FrameBlock frame;
    int curveblock;                   // "Maskierung" curve
    int wr, wg, wb;                   // luminance weights x 16383, truncated
    // added grain
    short* noise;                     // w x h signed offsets
    int amplitude;                    // A of the noise and level passes
    unsigned seed;                    // engine seed the noise depends on
    // fractal grain
    unsigned short* grainmap;         // map around MP_GRAIN_NEUTRAL, stride levelwidth
    short* levelnoise;                // noise of the running level, stride levelwidth
    int levelwidth;
    unsigned streams[8];              // stream seeds, one per level stripe
    // analogue grain
    unsigned short* layers;           // seven layer maps, interleaved per pixel
    const unsigned short* shape;      // grain shape, shapewidth x shapeheight
    int shapewidth, shapeheight;
    float grainsize;                  // s0
    float layeramplitude;             // m
    int tint[3];                      // tint factors x 16384
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelAddGrain(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                         unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelFractalGrain(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelAnalogGrain(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                            unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// Table passes: the curve into MP_temp_table and as 14-bit weights into
// MP_itemp_table over table indices y_start..y_end - 1.
void MP_TaskPre1_calcPixelAddGrain(TaskFuncParams task);
void MP_TaskPre1_calcPixelFractalGrain(TaskFuncParams task);
void MP_TaskPre1_calcPixelAnalogGrain(TaskFuncParams task);
// Added grain: noise of rows y_start..y_end - 1.
void MP_TaskPre2_calcPixelAddGrain(TaskFuncParams task);
// Fractal grain: noise of one level stripe with stream thread_index.
void MP_TaskPre2_calcPixelFractalGrain(TaskFuncParams task);
// Fractal grain: adds the level noise to the map over its rows.
void MP_Task_calcPixelFractalGrainAddToMap(TaskFuncParams task);
// Analogue grain: layer thread_index of thread_count interleaved layers.
void MP_Task_calcPixelAnalogGrainNoiseMap(TaskFuncParams task);
// Main passes, full and reduced path.
void MP_Task_calcPixelAddGrain(TaskFuncParams task);
void MP_Task_calcPixelFractalGrain(TaskFuncParams task);
void MP_Task_calcPixelAnalogGrain(TaskFuncParams task);
void MP_Task_calcPixelAddGrainReduced(TaskFuncParams task);
void MP_Task_calcPixelFractalGrainReduced(TaskFuncParams task);
void MP_Task_calcPixelAnalogGrainReduced(TaskFuncParams task);

#ifdef __cplusplus
}
#endif
