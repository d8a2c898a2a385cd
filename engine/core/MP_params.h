// The kernel parameter record: the one record through which every kernel
// receives its settings. The OpenCL source declares `struct Params` with the
// same fields in the same order, so the host copy goes to the device as it is.
#pragma once

#include "MP_defs.h"

#ifdef __cplusplus
#include <cstddef>
#endif

typedef struct MP_Params
{
    int loopstep;                    // 1 maximal, 2 high, 3 medium, 4 low quality
    float lumr;                      // luminance weights of the run
    float lumg;
    float lumb;
    float lummin;                    // luminance range of the input, 0..1
    float lummax;
    float previewscalingfactor;      // processed size / full size, 0..1
    float kernel_exponent;           // superquadric window exponent
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[MP_MAX_GEOMETRYSETS];
    int geometry_addam;
    int geometry_subidx[MP_MAX_GEOMETRYSETS];
    int geometry_subam;
    int width;
    int height;
    int y_offset;                    // first full-image row of a device stripe
    float a[7];                      // natural cubic spline of the curve control,
    float b[7];                      // knots 1..6 (index 0 of xp is not evaluated)
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1]; // window half-width per row offset, centre at 500
    short lx_max;
    // Not read by the kernels; kept last so that every field above keeps its
    // place on host and device.
    int depthmapwidth;
    int depthmapheight;
    unsigned short* depthmap;
} MP_Params;

#ifdef __cplusplus
extern "C" {
#endif

// Sampling step of a neighbourhood loop: the loop step plus the kernel size
// divided by the integer part of the CPU multiplier.
int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params* params);

#ifdef __cplusplus
}
#endif
