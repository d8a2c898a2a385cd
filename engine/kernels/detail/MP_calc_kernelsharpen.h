// Deblur and adaptive gradient sharpening.
//
// Deblur ("Verwacklungen reduzieren", MP_calcPixelKernelSharpen, and
// "Verwacklungen reduzieren (Farbe)", MP_calcPixelKernelRGBSharpen): a
// sequence of passes with falling radius. Before each pass a point-spread
// function is estimated from a 16-bit plane of the working picture (its
// luminance, or one colour channel) by how much the plane resembles itself
// shifted by every offset within the radius; the pass multiplies every pixel
// by a gain that pushes its plane value away from the kernel-weighted mean of
// its neighbourhood, damped in flat areas ("Rauschreduktion") and where the
// change would be strong ("Artefakte"). Blend mode, opacity and geometry
// apply once, after the last pass. Controls by block:
//   0 "Verwacklung" (start radius), 1 "Typ" (plane / detail mask), 2 "Stärke",
//   3 "Feinheit" (radius ratio), 4 "Qualität" (share of kernel cells kept),
//   5 "Artefakte", 6 "Rauschreduktion", 7 combo, 8 geometry
//
// Adaptive sharpen ("adaptive Bildschärfe", MP_calcPixelGradientSharpen):
// each pixel against the mean of two short lines of samples through it, one
// along the gradient of a strongly blurred luminance and one across it; the
// lines shrink to the pixel where that luminance is flat. Controls:
//   0 "Radius", 1 "Stärke", 2 "Glättung", 3 "Artefakte", 4 "Rauschreduktion",
//   5 "Farbkorrektur", 6 combo, 7 geometry
//
// Results: MP_SUCCESS; MP_ZEROPOINTER / MP_BADSIZE for bad arguments;
// MP_OUTOFMEMORY when a buffer cannot be had; MP_CANCELLED when a cancel
// request stopped the call. Every buffer is taken before the first task and
// the passes work on a copy in the scratch buffer, so every result but
// MP_SUCCESS leaves the destination untouched. Pictures narrower or lower
// than 4 pixels pass through the deblur unchanged.
#pragma once

#include "MP_calccl_driverframe.h"

#include <cstdint>
#include <vector>

// Task values of this unit.
struct MP_KSParamBlock
{
    MP_FrameBlock frame;       // layer / main pass: source, destination, blend, opacity, geometry block
    int radius;                // R of the pass or the adaptive sharpen's R
    int samplingstep;          // step of the estimate's sample grid
    float strength;            // s of one pass / of the adaptive sharpen
    float noisereduction;      // "Rauschreduktion"
    float artefactreduction;   // "Artefakte"
    float type;                // "Typ"
    float colourcorrection;    // "Farbkorrektur"
    int channel;               // colour deblur: the channel of the pass
    unsigned short* work;      // deblur: the working picture the passes change in place (RGB48)
    unsigned short* plane;     // plane of the pass / luminance
    unsigned short* detailmask; // detail mask of the plane / blurred luminance
    const unsigned short* colmap; // colour map of the adaptive luminance, or null
    bool gradientexact;        // adaptive sharpen: the gradient rows add up exactly in float
    float* fkernel;            // (2D + 1)^2 float cells
    int* ikernel;              // (2D + 1)^2 integer cells, 0..255
    int* rowstart;             // 2D + 1 per kernel row
    int* rowend;
    int dbsize;                // D: layout size of the kernel buffers
};

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelKernelSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelKernelRGBSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params);
int MP_calcPixelGradientSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// Noise table into MP_temp_table: (1 - nr) + sqrt(i / 65535) nr, indices
// y_start..y_end - 1.
void MP_TaskPre4_calcPixelKernelSharpen(TaskFuncParams task);
// Planes of rows y_start..y_end - 1: the luminance of the working picture
// (from the colour map while the adaptive mode is on), or its channel.
void MP_TaskPre2_calcPixelKernelSharpen(TaskFuncParams task);
void MP_TaskPre2_calcPixelKernelRGBSharpen(TaskFuncParams task);
// Estimate: the float kernel rows y_start - R .. y_end - 1 - R (kernel row r
// at index r + R of the task's range).
void MP_Task_calcPixelCreatePSF(TaskFuncParams task);
// Pass tasks: rows y_start..y_end - 1 of the working picture; task
// thread_index of thread_count takes the columns thread_index,
// thread_index + thread_count, ... (full) or the 8-column blocks starting at
// 8 thread_index, 8 (thread_index + thread_count), ... (fast).
void MP_Task_calcPixelKernelSharpen(TaskFuncParams task);
void MP_Task_calcPixelKernelSharpen_reduced_8px(TaskFuncParams task);
void MP_Task_calcPixelKernelRGBSharpen(TaskFuncParams task);
void MP_Task_calcPixelKernelRGBSharpen_reduced_8px(TaskFuncParams task);
// Layer pass: the input (frame.source) and the working picture through blend
// mode, opacity and geometry into frame.destination.
void MP_TaskLayer_calcPixelKernelSharpen(TaskFuncParams task);

void MP_TaskPre2_calcPixelGradientSharpen(TaskFuncParams task);
void MP_Task_calcPixelGradientSharpen(TaskFuncParams task);
void MP_Task_calcPixelGradientSharpenReduced(TaskFuncParams task);

#ifdef __cplusplus
}
#endif

// The adaptive gradient sharpen's AVX2 loops: whether they run (on
// processors that have AVX2, unless turned off), and turning them off and on
// again, for tests that compare them with the plain loops.
bool MP_GradientSharpenVectorLoopsInUse();
void MP_GradientSharpenAllowVectorLoops(bool allowed);

// The pass radii of a deblur operator: (int) of o0 V^m for m = 0 and every
// following value of at least 1.4, with o0 = 1 + Verwacklung (D - 1) psf and
// V = 0.6 Feinheit + 0.2. Consecutive equal radii make one pass.
std::vector<int> MP_DeblurRadii(float verwacklung, float feinheit, float previewScale, int dbSize);
// The number of different radii of a schedule (the passes it runs).
int MP_DeblurPassCount(const std::vector<int>& radii);
// The radius a pass uses: at least 1, at most a quarter of the picture's
// smaller side and at most D (a preview scale above 1 must not reach past
// the kernel buffers).
int MP_DeblurPassRadius(int radius, int width, int height, int dbSize);

// Estimates and shapes the deblur kernel of radius R (1..D) from a plane and
// its detail mask into the block's kernel buffers (layout D = block.dbsize,
// block.radius, samplingstep and type set by the caller), with "Qualität"
// `quality`. Returns the number of cells kept. Runs the estimate on the task
// pool.
int MP_DeblurEstimateKernel(MP_KSParamBlock& block, float quality);
