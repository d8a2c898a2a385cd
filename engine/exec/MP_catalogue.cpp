#include "MP_catalogue.h"

#include "MP_catalogue_tables.h"
#include "MP_dispatch.h"
#include "MP_settings.h"
#include "MP_spline.h"

#include <cmath>
#include <unordered_map>

extern "C" {
int forceCPU_MP_calcPixelReExposePicture = 0;
int forceCPU_MP_calcPixelSyntheticExposePicture = 0;
int forceCPU_MP_calcPixelColorIntensity = 0;
int forceCPU_MP_calcPixelDeNoiseMedian = 0;
int forceCPU_MP_calcPixelSharpen = 0;
int forceCPU_MP_calcPixelColorSpaceConversion = 0;
int forceCPU_MP_calcPixelDeNoiseLumHD = 0;
int forceCPU_MP_calcPixelHDLumSharpen = 0;
int forceCPU_MP_calcPixelHDRlumentropy = 0;
int forceCPU_MP_calcPixelHDRlumrgb = 0;
int forceCPU_MP_calcPixelHDRlinear = 0;
int forceCPU_MP_calcPixelHDRloglinear = 0;
int forceCPU_MP_calcPixelHDRquadriclinear = 0;
int forceCPU_MP_calcPixelHDRsatlig = 0;
int forceCPU_MP_loaded = 0;
}

namespace {

enum class ForceCPURule
{
    Never,
    Always,
    LuminanceMode, // when adaptive luminance per pixel is on
    Flag,
};

// Every property of one kernel name. A default-constructed record holds each
// query's answer for names it does not list.
struct KernelProperties
{
    int importance = 3;
    float multiplier = 1.0f;
    int geometryIndex = -1;
    int splineIndex = -1;
    MP_KernelSizeRule sizeRule = MP_KernelSizeRule::Constant;
    float sizeFactor = 500.0f;
    int allowsScaling = 1;
    int isOriginalBlend = 0;
    int isTonemapping = 0;
    int isMask = 0;
    int isFocusStacking = 0;
    int needFullSize = 0;
    MP_ExecutionNeededRule needed = MP_ExecutionNeededRule::Always;
    MP_SlowGPURule slowGPU = MP_SlowGPURule::None;
    ForceCPURule forceCPU = ForceCPURule::Never;
    const int* forceCPUFlag = nullptr;
};

const float kReducedMultiplier = 0.9f;

// The catalogue's lists folded into one record per name, built at the first
// query; every later query is one hash look-up. The lists hold string literals,
// so the views stay valid.
class Catalogue
{
public:
    Catalogue()
    {
        // Names of the driver table run on the CPU unless a list below says
        // otherwise; names outside it (the 3d effects) never force the CPU.
        for (const MP_KernelEntry& entry : MP_KernelTable)
            m_byName[entry.name].forceCPU = ForceCPURule::Always;

        setGroups(MP_catalogueImportance, &KernelProperties::importance);
        setGroups(MP_catalogueGeometryIndex, &KernelProperties::geometryIndex);
        setGroups(MP_catalogueSplineIndex, &KernelProperties::splineIndex);
        setGroups(MP_catalogueAllowsScaling, &KernelProperties::allowsScaling);
        setGroups(MP_catalogueIsOriginalBlend, &KernelProperties::isOriginalBlend);
        setGroups(MP_catalogueIsTonemapping, &KernelProperties::isTonemapping);
        setGroups(MP_catalogueIsMask, &KernelProperties::isMask);
        setGroups(MP_catalogueIsFocusStacking, &KernelProperties::isFocusStacking);
        setGroups(MP_catalogueNeedFullSize, &KernelProperties::needFullSize);
        for (const char* name : MP_catalogueReducedMultiplier)
            m_byName[name].multiplier = kReducedMultiplier;
        for (const MP_KernelSizeGroup& group : MP_catalogueKernelSize)
            for (const char* name : group.names)
            {
                KernelProperties& k = m_byName[name];
                k.sizeRule = group.rule;
                k.sizeFactor = group.factor;
            }
        for (const MP_ExecutionNeededGroup& group : MP_catalogueExecutionNeeded)
            for (const char* name : group.names)
                m_byName[name].needed = group.rule;
        for (const MP_SlowGPUGroup& group : MP_catalogueSlowGPU)
            for (const char* name : group.names)
                m_byName[name].slowGPU = group.rule;
        for (const char* name : MP_catalogueCPUByLuminanceMode)
            m_byName[name].forceCPU = ForceCPURule::LuminanceMode;
        for (const MP_ForceCPUFlagEntry& entry : MP_catalogueCPUByFlag)
        {
            KernelProperties& k = m_byName[entry.name];
            k.forceCPU = ForceCPURule::Flag;
            k.forceCPUFlag = entry.flag;
        }
        for (const char* name : MP_catalogueCPUNever)
            m_byName[name].forceCPU = ForceCPURule::Never;
    }

    const KernelProperties& find(const char* name) const
    {
        static const KernelProperties defaults;
        std::string_view key;
        if (!MP_KernelNameView(name, key))
            return defaults;
        const auto it = m_byName.find(key);
        return it == m_byName.end() ? defaults : it->second;
    }

private:
    void setGroups(std::span<const MP_CatalogueGroup> groups, int KernelProperties::*field)
    {
        for (const MP_CatalogueGroup& group : groups)
            for (const char* name : group.names)
                m_byName[name].*field = group.value;
    }

    std::unordered_map<std::string_view, KernelProperties> m_byName;
};

const KernelProperties& propertiesOf(const char* name)
{
    static const Catalogue catalogue;
    return catalogue.find(name);
}

// The parameter tests, all in single precision.
bool isOff(float x) { return x <= 0.001f; }
bool isFull(float x) { return x >= 0.999f; }
bool aboutHalf(float x) { return x >= 0.499f && x <= 0.501f; }
bool nearHalf(float x) { return x >= 0.4999f && x <= 0.5001f; }
bool approx(float x, float c) { return std::fabs(x - c) <= 0.001f; }

// The clamped spline of a curve block stays within 0.02 of the identity at
// 17 levels over 0..1. The spline pins its ends just outside 0..1, so the
// curve of points on the diagonal is off the identity by up to 0.01 there.
bool curveIsIdentity(const float* c)
{
    for (int i = 0; i <= 16; ++i)
    {
        const float x = static_cast<float>(i) / 16.0f;
        const float y = MP_cubicSplineOfPoints(1, x, c);
        if (!(std::fabs(y - x) <= 0.02f))
            return false;
    }
    return true;
}

// First value of each parameter block from `first` to `last` passes `test`.
template <typename Test>
bool allBlocks(const MP_Params* params, int first, int last, Test test)
{
    for (int k = first; k <= last; ++k)
        if (!test(params->p[k][0]))
            return false;
    return true;
}

// True when the parameters make the kernel leave the image unchanged.
bool isNoOp(MP_ExecutionNeededRule rule, const MP_Params* params)
{
    auto v = [params](int k) { return params->p[k][0]; };
    using R = MP_ExecutionNeededRule;
    switch (rule)
    {
    case R::Always: return false;
    case R::Sharpen: return isOff(v(0)) && isOff(v(2));
    case R::AddGrain: return isOff(v(0)) && isOff(v(3));
    case R::LightShadow:
        return isFull(v(0)) && isOff(v(1)) && aboutHalf(v(2)) && aboutHalf(v(3)) && isOff(v(4));
    case R::ManualBWPoint: return isOff(v(0)) && isFull(v(1)) && isOff(v(2));
    case R::RedEyes: return isOff(v(0)) && isOff(v(1));
    case R::LocalWhitebalance: return isOff(v(1)) && isOff(v(2));
    case R::ColorBalance: return allBlocks(params, 0, 2, aboutHalf) && isOff(v(3));
    // The mix amount is tested against 0, not against 0.001.
    case R::ColorMix: return v(0) <= 0.0f && isOff(v(2));
    case R::ColorPalette: return allBlocks(params, 0, 7, aboutHalf) && isOff(v(8));
    // Block 3 does not change the image on its own.
    case R::HSL: return allBlocks(params, 0, 2, aboutHalf) && isOff(v(4));
    case R::HueShift: return allBlocks(params, 0, 5, aboutHalf) && isOff(v(6));
    case R::ColorLightShadow: return allBlocks(params, 0, 1, aboutHalf) && isOff(v(2));
    case R::Whitebalance:
    {
        const float* colour = params->p[0];
        return approx(colour[2], colour[3]) && approx(colour[2], colour[4]) && approx(colour[3], colour[4]) &&
               isOff(v(1));
    }
    case R::ImageBloom: return isOff(v(1)) && isOff(v(4));
    case R::RadialBlur: return isOff(v(0)) && aboutHalf(v(1)) && isOff(v(2));
    // 0.35385185 is the neutral position of the temperature slider.
    case R::ColorTemperature: return approx(v(0), 0.35385185f) && isOff(v(2));
    case R::ImageSmooth: return isOff(v(1)) && isOff(v(3));
    case R::Gradation:
    {
        // The six curve points lie on the diagonal, and the curve the kernel
        // lays through them is the diagonal too: points that share a spot (a
        // block left at zero, several points put on one) give a flat or
        // wild curve, which the kernel applies.
        const float* curve = params->p[0];
        for (int i = 0; i < 12; i += 2)
            if (!approx(curve[i], curve[i + 1]))
                return false;
        return isOff(v(1)) && curveIsIdentity(curve);
    }
    case R::BWCorrection: return allBlocks(params, 0, 7, nearHalf) && isOff(v(8));
    case R::SoftContrast: return approx(v(1), 0.5f) && isOff(v(3));
    case R::SoftRGBContrast: return approx(v(1), 0.0f) && isOff(v(3));
    case R::LocalContrast: return approx(v(1), 0.25f) && isOff(v(3));
    }
    return false;
}

// Work items of one device launch by the kernel radius s (scaled by the
// kernel's multiplier): wider kernels do more work per pixel.
int workItemsForSize(int s)
{
    struct Step
    {
        int maxSize;
        int items;
    };
    static constexpr Step steps[] = {{2, 128},   {10, 112},  {20, 96},  {30, 88},  {50, 80},  {70, 72},
                                     {110, 64},  {150, 56},  {250, 48}, {350, 40}, {450, 36}};
    for (const Step& step : steps)
        if (s <= step.maxSize)
            return step.items;
    return 32;
}

} // namespace

extern "C" {

int MP_UI_getKernelImportance(const char* name)
{
    return propertiesOf(name).importance;
}

float MP_UI_getSpecificKernelMultiplier(const char* name)
{
    return propertiesOf(name).multiplier;
}

int MP_UI_getKernelGeometryIndex(const char* name)
{
    return propertiesOf(name).geometryIndex;
}

int MP_UI_getKernelSplineIndex(const char* name)
{
    return propertiesOf(name).splineIndex;
}

int MP_UI_getKernelSize(const char* name, const MP_Params* params)
{
    const KernelProperties& k = propertiesOf(name);
    const float f = k.sizeFactor;
    switch (k.sizeRule)
    {
    case MP_KernelSizeRule::Constant: return static_cast<int>(f);
    case MP_KernelSizeRule::ScaledControl:
        return static_cast<int>(f * params->p[0][0] * params->previewscalingfactor);
    case MP_KernelSizeRule::ScaledControlThird:
        return static_cast<int>(f * params->p[0][0] / 3.0f * params->previewscalingfactor);
    case MP_KernelSizeRule::Scaled: return static_cast<int>(f * params->previewscalingfactor);
    case MP_KernelSizeRule::Control: return static_cast<int>(params->p[0][0]);
    }
    return static_cast<int>(f);
}

int MP_UI_checkKernelAllowsScaling(const char* name)
{
    return propertiesOf(name).allowsScaling;
}

int MP_UI_checkKernelIsOriginalBlend(const char* name)
{
    return propertiesOf(name).isOriginalBlend;
}

int MP_UI_checkKernelIsTonemapping(const char* name)
{
    return propertiesOf(name).isTonemapping;
}

int MP_UI_checkKernelIsFocusStacking(const char* name)
{
    return propertiesOf(name).isFocusStacking;
}

int MP_UI_checkKernelIsMask(const char* name)
{
    return propertiesOf(name).isMask;
}

int MP_UI_checkKernelNeedFullSize(const char* name)
{
    return propertiesOf(name).needFullSize;
}

int MP_UI_isKernelExecutionNeeded(const char* name, const MP_Params* params)
{
    return isNoOp(propertiesOf(name).needed, params) ? 0 : 1;
}

int MP_UI_checkKernelForcesSlowGPUExecution(const char* name, const MP_Params* params)
{
    switch (propertiesOf(name).slowGPU)
    {
    case MP_SlowGPURule::None: return 0;
    case MP_SlowGPURule::Detail:
    {
        const int level = static_cast<int>(9.0f * params->p[1][0] + 0.1f);
        if (level < 2)
            return 64;
        if (level < 4)
            return 32;
        if (level < 6)
            return 16;
        if (level < 8)
            return 8;
        return 4;
    }
    case MP_SlowGPURule::UltraDetail: return 4;
    case MP_SlowGPURule::Ultra2Detail:
        return static_cast<int>(49.0f * params->p[1][0] + 1.0f + 0.001f) < 15 ? 16 : 8;
    }
    return 0;
}

int MP_UI_checkKernelForcesCPU(const char* name)
{
    const KernelProperties& k = propertiesOf(name);
    switch (k.forceCPU)
    {
    case ForceCPURule::Never: return 0;
    case ForceCPURule::Always: return 1;
    case ForceCPURule::LuminanceMode: return MP_UI_GetAdaptiveLumPerPixelMode() >= 1 ? 1 : 0;
    case ForceCPURule::Flag: return *k.forceCPUFlag;
    }
    return 0;
}

int MP_UI_getMaxPixelPerKernel(const char* name, const MP_Params* params)
{
    const int s = static_cast<int>(static_cast<float>(MP_UI_getKernelSize(name, params)) *
                                   params->unit_kernel_multiplier);
    int n = workItemsForSize(s);
    if (s > 2)
        n = static_cast<int>(static_cast<float>(n) * ((1.0f + params->kernel_exponent) * 0.5f));
    const int fixed = MP_UI_checkKernelForcesSlowGPUExecution(name, params);
    if (fixed > 0)
        n = fixed;
    if (n < 2)
        n = 2;
    if (n > 256)
        n = 256;
    return n * MP_UI_GetPixelPerKernelPack();
}

} // extern "C"
