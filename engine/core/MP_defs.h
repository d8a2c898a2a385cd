// Result codes, calculation modes and record sizes shared by every engine unit.
#pragma once

// Results of engine operations. Every operation returns one of these; only
// MP_SUCCESS means the destination holds a complete result.
#define MP_SUCCESS 0
#define MP_OUTOFMEMORY (-1)
#define MP_ZEROPOINTER (-2)
// A run stopped because the calculation cancel request was raised; the
// destination is left as it was.
#define MP_CANCELLED (-3)
// The kernel name is known but its calculation is not part of this build.
#define MP_KERNELNOTBUILT (-4)
// The kernel name is not a kernel of the engine.
#define MP_UNKNOWNKERNEL (-5)
// A texture slot the kernel reads holds no picture (the texture loader has
// not filled it); MP_UI_GetEmptyTextureSlot names the slot.
#define MP_EMPTYTEXTURE (-6)
// A picture size of 0 or less given to a blur driver.
#define MP_BADSIZE (-99)

#define MP_CALCMODE_NONE 0
#define MP_CALCMODE_CPU 1
#define MP_CALCMODE_OPENCL_CPU 2
#define MP_CALCMODE_OPENCL_GPU 3

// Sizes of the kernel parameter record; the OpenCL source declares the same.
#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_MAX_KERNEL_HEIGHT 500

// Longest kernel name, without its terminating zero.
#define MP_MAX_KERNELNAME 255

// 1 / 65535 as the float the kernels use to map 16-bit values onto 0..1.
#define MP_INV65535 1.5259022e-05f
