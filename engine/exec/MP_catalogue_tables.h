// The name lists behind the kernel property catalogue (MP_catalogue_tables.cpp).
// MP_catalogue.cpp folds them into one record per kernel name; tests and tools
// read them to check the lists against the driver table.
#pragma once

#include <span>

// Kernels that share the value of one query.
struct MP_CatalogueGroup
{
    int value;
    std::span<const char* const> names;
};

// How a kernel's radius follows from its parameters; s is previewscalingfactor,
// p00 the first value of parameter block 0, f the group's factor. Every result
// is computed in single precision and truncated towards zero.
enum class MP_KernelSizeRule
{
    Constant,           // f
    ScaledControl,      // f * p00 * s
    ScaledControlThird, // f * p00 / 3 * s
    Scaled,             // f * s
    Control,            // p00 (the caller passes the radius itself)
};

struct MP_KernelSizeGroup
{
    MP_KernelSizeRule rule;
    float factor;
    std::span<const char* const> names;
};

// Parameter tests under which a kernel would leave the image unchanged, named
// after the first kernel that uses each (MP_catalogue.cpp has the conditions).
enum class MP_ExecutionNeededRule
{
    Always,
    Sharpen,
    AddGrain,
    LightShadow,
    ManualBWPoint,
    RedEyes,
    LocalWhitebalance,
    ColorBalance,
    ColorMix,
    ColorPalette,
    HSL,
    HueShift,
    ColorLightShadow,
    Whitebalance,
    ImageBloom,
    RadialBlur,
    ColorTemperature,
    ImageSmooth,
    Gradation,
    BWCorrection,
    SoftContrast,
    SoftRGBContrast,
    LocalContrast,
};

struct MP_ExecutionNeededGroup
{
    MP_ExecutionNeededRule rule;
    std::span<const char* const> names;
};

// The slow detail kernels whose device launches take a fixed work-item count.
enum class MP_SlowGPURule
{
    None,
    Detail,       // by quality level: 64, 32, 16, 8, 4
    UltraDetail,  // always 4
    Ultra2Detail, // 16 or 8
};

struct MP_SlowGPUGroup
{
    MP_SlowGPURule rule;
    std::span<const char* const> names;
};

// A kernel that runs on the CPU when its force-CPU flag says so.
struct MP_ForceCPUFlagEntry
{
    const char* name;
    const int* flag;
};

extern const std::span<const MP_CatalogueGroup> MP_catalogueImportance;
extern const std::span<const MP_CatalogueGroup> MP_catalogueGeometryIndex;
extern const std::span<const MP_CatalogueGroup> MP_catalogueSplineIndex;
extern const std::span<const MP_CatalogueGroup> MP_catalogueAllowsScaling;
extern const std::span<const MP_CatalogueGroup> MP_catalogueIsOriginalBlend;
extern const std::span<const MP_CatalogueGroup> MP_catalogueIsTonemapping;
extern const std::span<const MP_CatalogueGroup> MP_catalogueIsMask;
// The focus-stacking weight kernels.
extern const std::span<const MP_CatalogueGroup> MP_catalogueIsFocusStacking;
extern const std::span<const MP_CatalogueGroup> MP_catalogueNeedFullSize;
// The tone-mapping kernels whose loop-step multiplier is reduced.
extern const std::span<const char* const> MP_catalogueReducedMultiplier;
extern const std::span<const MP_KernelSizeGroup> MP_catalogueKernelSize;
extern const std::span<const MP_ExecutionNeededGroup> MP_catalogueExecutionNeeded;
extern const std::span<const MP_SlowGPUGroup> MP_catalogueSlowGPU;
// Force-CPU answers for names of the driver table; every other name of that
// table always runs on the CPU.
extern const std::span<const char* const> MP_catalogueCPUByLuminanceMode;
extern const std::span<const MP_ForceCPUFlagEntry> MP_catalogueCPUByFlag;
extern const std::span<const char* const> MP_catalogueCPUNever;
