// The CPU kernel dispatcher: runs a kernel by its name ("MP_calcPixelSharpen")
// through the driver of the same name, within the progress range the caller
// gives. The kernel runner calls it whenever a kernel runs on the CPU.
#pragma once

#include "MP_params.h"

#ifdef __cplusplus
extern "C" {
#endif

// Every CPU kernel driver has this signature and is named after its kernel.
// The buffers hold 16-bit channel values (RGB48 images, 16-bit weight maps);
// source and dest may be the same buffer. Returns MP_SUCCESS or a negative
// MP_* code.
typedef int (*MP_KernelDriver)(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params);

// Stores category, start and span into _category, _progressstart and
// _progressdelta (also when the call then fails), then runs the driver named
// `name` (compared byte for byte, case-sensitively, over the whole length).
// Returns the driver's result; MP_ZEROPOINTER when source or dest is null;
// MP_UNKNOWNKERNEL for a name that is no kernel of the engine (also a null
// name or one longer than MP_MAX_KERNELNAME); MP_KERNELNOTBUILT for a kernel
// whose driver is not part of this build. Neither of the last two touches the
// destination, and both print a diagnostic line when timing output is on, so
// that no run pretends to have happened.
int MP_UI_executeKernel(const char* name, unsigned width, unsigned height, unsigned short* source,
                        unsigned short* dest, unsigned srcBpp, unsigned dstBpp, MP_Params* params, int category,
                        float progressStart, float progressDelta);

// The driver of `name` as the dispatcher calls it, or null (unknown name or
// not built). For kernels that run other kernels as steps of their own, which
// must not reset the running kernel's progress range.
MP_KernelDriver MP_UI_getKernelDriver(const char* name);

// 1 when `name` is in the driver table, else 0.
int MP_UI_isKernelKnown(const char* name);
// 1 when `name` is in the driver table and its driver is built, else 0.
int MP_UI_isKernelBuilt(const char* name);
// The driver table in its fixed order: its size, and the name of entry
// `index` (null outside 0 .. count - 1). With MP_UI_isKernelBuilt this lists
// the kernels that can run.
int MP_UI_getKernelCount(void);
const char* MP_UI_getKernelName(int index);

// For tests only: puts `driver` (null allowed) into the entry of `name` and
// returns the driver it replaces; for a name outside the table it changes
// nothing and returns null. A test restores the old driver when it is done.
// Not thread-safe: call it while no kernel runs.
MP_KernelDriver MP_SetKernelDriverForTest(const char* name, MP_KernelDriver driver);

#ifdef __cplusplus
}

#include <span>
#include <string_view>

// One entry of the driver table (MP_dispatch_tables.cpp).
struct MP_KernelEntry
{
    const char* name;
    MP_KernelDriver driver; // null: the kernel is not built yet
};

extern const std::span<const MP_KernelEntry> MP_KernelTable;

// A kernel name as the dispatcher and the catalogue compare it: false for a
// null name and for one longer than MP_MAX_KERNELNAME (no kernel has such a
// name), else true with `out` covering the name up to its terminating zero.
bool MP_KernelNameView(const char* name, std::string_view& out);

// Index of `name` in MP_KernelTable, or -1.
int MP_FindKernel(const char* name);
#endif
