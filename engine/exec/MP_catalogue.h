// The kernel property catalogue: fixed properties of every kernel by its name,
// which the kernel runner, the operator chain and the operator lists need
// before or instead of running it. Names are compared byte for byte,
// case-sensitively, over the whole length; a name a query does not list gets
// that query's default. No query changes anything.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

// Level 1, 2 or 3 by which the operator lists are filtered; default 3.
int MP_UI_getKernelImportance(const char* name);
// Factor of the loop-step multipliers; default 1.0.
float MP_UI_getSpecificKernelMultiplier(const char* name);
// Parameter block of the kernel's geometry control, or -1 (default).
int MP_UI_getKernelGeometryIndex(const char* name);
// Parameter block of the kernel's curve control, or -1 (default).
int MP_UI_getKernelSplineIndex(const char* name);
// Radius of the kernel's neighbourhood in pixels; default 500. `params` is
// read only for kernels whose radius follows a control or the preview scale.
int MP_UI_getKernelSize(const char* name, const MP_Params* params);
// 0 or 1; default 1.
int MP_UI_checkKernelAllowsScaling(const char* name);
// 0 or 1; default 0.
int MP_UI_checkKernelIsOriginalBlend(const char* name);
int MP_UI_checkKernelIsTonemapping(const char* name);
// True for the ten focus-stacking weight kernels.
int MP_UI_checkKernelIsFocusStacking(const char* name);
int MP_UI_checkKernelIsMask(const char* name);
// 1 for kernels that must see the whole image at once; default 0.
int MP_UI_checkKernelNeedFullSize(const char* name);
// 0 when the parameters make the kernel leave the image unchanged; default 1.
int MP_UI_isKernelExecutionNeeded(const char* name, const MP_Params* params);
// Fixed work-item count of the slow detail kernels, or 0 (default).
int MP_UI_checkKernelForcesSlowGPUExecution(const char* name, const MP_Params* params);
// Non-zero: the kernel never runs on the device. 0 for names outside the
// driver table.
int MP_UI_checkKernelForcesCPU(const char* name);
// Pixels one device launch of the kernel may take.
int MP_UI_getMaxPixelPerKernel(const char* name, const MP_Params* params);

// Force-CPU flags (1 = run that kernel on the CPU), all 0 at start; the kernel
// speed measurement and the kernel settings file set them. The Sharpen and
// ColorIntensity flags are kept although those kernels always run on the CPU.
extern int forceCPU_MP_calcPixelReExposePicture;
extern int forceCPU_MP_calcPixelSyntheticExposePicture;
extern int forceCPU_MP_calcPixelColorIntensity;
extern int forceCPU_MP_calcPixelDeNoiseMedian;
extern int forceCPU_MP_calcPixelSharpen;
extern int forceCPU_MP_calcPixelColorSpaceConversion;
extern int forceCPU_MP_calcPixelDeNoiseLumHD;
extern int forceCPU_MP_calcPixelHDLumSharpen;
extern int forceCPU_MP_calcPixelHDRlumentropy;
extern int forceCPU_MP_calcPixelHDRlumrgb;
extern int forceCPU_MP_calcPixelHDRlinear;
extern int forceCPU_MP_calcPixelHDRloglinear;
extern int forceCPU_MP_calcPixelHDRquadriclinear;
extern int forceCPU_MP_calcPixelHDRsatlig;
// Starts counted since the last kernel speed measurement (kept in the kernel
// settings file).
extern int forceCPU_MP_loaded;

#ifdef __cplusplus
}
#endif
