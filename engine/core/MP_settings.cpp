// The engine's settings block. No lock: settings are written by the GUI thread
// and by the thread that runs an operation; stripes only read them. The cancel
// request, the calculating flag and the progress are single words, so a
// word-sized store and load is all they need (a reader may see a change one
// stripe late). Operations copy what they need into their parameter record.
#include "MP_settings.h"
#include "MP_defs.h"

#include <atomic>
#include <cmath>
#include <cstdio>

namespace {

// Both limits belong to the allowed range, and lo must not exceed hi. All three arguments share
// one type T, so float callers write their limits as 0.0f and 1.0f. A NaN fails both comparisons
// and comes back unchanged.
template <typename T>
T clampValue(T v, T lo, T hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

} // namespace

// Calculation and threads
int MP_calcmode;
int MP_calcforcemode;
// Indexed by calculation mode. An entry of 0 marks that mode as unusable for MP_UI_SetCalcMode, so
// the sizes have to be stored before an OpenCL mode can be chosen.
double MP_maxmemallocsize[4];
// MP_UI_SetIdealThreadCount keeps this at 1 or more.
int MP_idealThreadCount;
int MP_idealThreadMultiplier = 1;
int MP_pixelperkernelpack;
int MP_useMultithreadingMode;
int MP_show_executeKernel_output;

// Kernel parameters and tone mapping
float MP_kernel_exponent;
int MP_loopstep;
float MP_calculationquality;
float MP_kernelsamplerate;
// Weights in the order red, green, blue. The three presets each add up to 1, and
// MP_UI_SetLuminanzConvRGB scales free values to the same sum when their sum is positive.
float MP_LuminanzConv[3];
int MP_AdaptiveLumPerPixelMode;
// Normally derived from the slider value below by MP_UI_SetTMEdgeProtectExponentBySliderValue, but
// both also have plain setters that change one without the other.
float MP_TMEdgeProtectExponent;
float MP_TMEdgeProtectExponentSlider;
int MP_tm3diterations;
int MP_TonemappingMultipleMode;
int MP_ToneMappingStyleMode;
int MP_ToneMappingStyleIterations;
float MP_ToneMappingStyleSoftness, MP_ToneMappingStyleSoftpow, MP_ToneMappingStyleDetail,
    MP_ToneMappingStyleMicroDetail, MP_ToneMappingStyleBrightness, MP_ToneMappingStyleBrillance,
    MP_ToneMappingStyleShadows, MP_ToneMappingStyleLights, MP_ToneMappingStyleNormShadows,
    MP_ToneMappingStyleNormLights, MP_ToneMappingStyleAura, MP_ToneMappingStyleColor;
int MP_panoramamode;
int MP_PainterPanoramaMode;
float MP_animcount;
int MP_POIAllowMode;
int MP_POIactive;
// MP_UI_SetPOIData limits position and size to 0.0 to 1.0.
float MP_POIposx, MP_POIposy, MP_POIsize;

// Preview and display
float MP_PreviewSize;
int MP_PreviewScaleMode;
float MP_previewscalefactor;
// Has two writers: its plain setter, and MP_UI_CalcImageSizeSigned, which stores the reduction
// factor of the picture it has just measured (1, 2, 4 and so on).
int MP_imagesizemode;
int MP_displayqualitymode;
int MP_limitpixelmode;
int MP_heatmapmode;
int MP_radiusdisplaymode;
float MP_actualradiussize;
int MP_displayHDRGammaMode;
int MP_ShowPreviewGenerationMode;
float MP_PreviewGenerationProgress;
float MP_PreviewGenerationProgressTime;

// HDR, alignment and de-ghosting
float MP_hdrgammavalue;
float MP_latitude_optimize_exponent;
int MP_alignmeshsmooth;
int MP_alignmultipassmode;
// The setter stores 2, 4 or 6. The static value 0 therefore means that it has not run yet.
int MP_align_mtb_size;
int MP_deghostlocalmode;
int MP_deghostlocalmethod;
int MP_hdrnormalizemode;
int MP_focusnormalizemode;
int MP_loadedishdrmode;
int MP_isHDRLuminanceBalanceNeeded;
float MP_IntegralHDRMultiplier;
int MP_IntegralHDRFusionMetric;
float MP_IntegralHDRFusionLightProtect;

// MP_UI_SetAlignQualityValues writes this whole group in one go from a quality level, so the
// values belong together. A new member needs a line there and another in applyStaticValues.
int MP_align_skip_on_no_change;
int MP_align_use_self_congruence;
int MP_align_pass_reduce;
float MP_def_pic_min_equality;
float MP_align_minimum_improvement;
float MP_def_pic_percentil_for_equal;
float MP_align_multipass_minimumimprove;
int MP_align_mulitpass_maxpasses;
float MP_align_scroll_radius;
int MP_align_scroll_equallinesx_stop;
int MP_align_scroll_equallinesy_stop;
int MP_align_scroll_abtastrate;
int MP_align_detail_equallines_stop;
float MP_align_zoom_percent;
int MP_align_zoom_steps;
int MP_align_zoom_centersteps;
int MP_align_zoom_abtastrate;
int MP_align_zoom_abtastrateC;
float MP_align_zoom_centerspan;
int MP_align_zoom_predict_direction;
float MP_align_rotate_maxangle;
int MP_align_rotate_anglesteps;
int MP_align_rotate_centersteps;
int MP_align_rotate_abtastrate;
int MP_align_rotate_abtastrateC;
float MP_align_rotate_centerspan;
int MP_align_rotate_singleskip;

// Application workflow switches
int MP_showRawDevOnLoad;
int MP_askForSaveProjectMode;
int MP_suppressAutoSyntheticsMode;
int MP_filmTypeAfterPPMode;
int MP_animMode;
float MP_lastAnimModeTime;
int MP_blockUserMode;
int MP_keyPressedMode;
int MP_isBatchMode;
int MP_PPStencilCopyMode;
int MP_PPSelectiveCalcMode;
int MP_PPColorModuleCalcMode;
int MP_SaveTimeLineMode;
int MP_BrushTypeMode;
int MP_ShowNoiseAreaMode;
int MP_ShowSmartNoiseTextMode;
int MP_CreateHistoryMode;

// Calculation state
// Written by one thread and read by stripes on others: atomics with relaxed
// order give the word-sized store and load the engine relies on, without a
// data race.
std::atomic<int> MP_isCalculatingMode;
// Stays set until somebody stores 0 again; reading it does not clear it.
std::atomic<int> MP_isCalculatingCancelRequest;
// Raised through a compare-and-swap loop, so stripes that report at the same time cannot move it
// backwards.
std::atomic<float> MP_GlobalCalculationProgress;

// Interface colours
int MP_backgroundcolor;
int MP_highlightcolor;
float MP_highlightopacity;
int MP_buttonbackgroundcolor;
int MP_buttonhovercolor;
int MP_sliderischangedcolor;
int MP_linecolor;
int MP_fillcolor;
int MP_bordercolor;

// Kept for other units
int MP_blurmode;
int MP_compressionLevel;
int MP_bufferCompressionMode;
int MP_DB_size;
int MP_DB_kerneldivstep;

namespace {

// The values every setting has before MP_UI_Init. Kept in one function so
// that the static initial state and a reset for tests cannot drift apart.
void applyStaticValues()
{
    // MP_UI_SetCalcMode has no case that stores this value, so among the functions here only a
    // reset brings it back.
    MP_calcmode = MP_CALCMODE_NONE;
    MP_calcforcemode = 0;
    // The loop needs a reference; a copy would leave the array unchanged. With all sizes at 0, a
    // request for an OpenCL mode ends at the CPU.
    for (double& s : MP_maxmemallocsize)
        s = 0.0;
    MP_idealThreadCount = 32;
    MP_idealThreadMultiplier = 1;
    MP_pixelperkernelpack = 8192;
    MP_useMultithreadingMode = 0;
    MP_show_executeKernel_output = 1;

    MP_kernel_exponent = 1.0f;
    MP_loopstep = 1;
    MP_calculationquality = 0.5f;
    MP_kernelsamplerate = 0.5f;
    // These are the weights of preset 2 in MP_UI_SetLuminanzConv. MP_SetStartupSettings later
    // replaces them with preset 1.
    MP_LuminanzConv[0] = 0.2125f;
    MP_LuminanzConv[1] = 0.7154f;
    MP_LuminanzConv[2] = 0.0721f;
    MP_AdaptiveLumPerPixelMode = 0;
    MP_TMEdgeProtectExponent = 1.0f;
    MP_TMEdgeProtectExponentSlider = 0.0f;
    MP_tm3diterations = 0;
    MP_TonemappingMultipleMode = 0;
    MP_ToneMappingStyleMode = 0;
    MP_ToneMappingStyleIterations = 4;
    MP_ToneMappingStyleSoftness = 3.0f;
    MP_ToneMappingStyleSoftpow = 1.0f;
    MP_ToneMappingStyleDetail = MP_ToneMappingStyleMicroDetail = MP_ToneMappingStyleBrightness =
        MP_ToneMappingStyleBrillance = MP_ToneMappingStyleShadows = MP_ToneMappingStyleLights =
            MP_ToneMappingStyleNormShadows = MP_ToneMappingStyleNormLights = MP_ToneMappingStyleAura =
                MP_ToneMappingStyleColor = 0.0f;
    MP_panoramamode = 0;
    MP_PainterPanoramaMode = 0;
    MP_animcount = 0.0f;
    MP_POIAllowMode = 0;
    MP_POIactive = 0;
    MP_POIposx = 0.5f;
    MP_POIposy = 0.5f;
    MP_POIsize = 0.1f;

    MP_PreviewSize = 1.0f;
    MP_PreviewScaleMode = 0;
    MP_previewscalefactor = 1.0f;
    MP_imagesizemode = 1;
    MP_displayqualitymode = 0;
    MP_limitpixelmode = 0;
    MP_heatmapmode = 0;
    MP_radiusdisplaymode = 0;
    MP_actualradiussize = 1.0f;
    MP_displayHDRGammaMode = 0;
    MP_ShowPreviewGenerationMode = 0;
    MP_PreviewGenerationProgress = 0.0f;
    MP_PreviewGenerationProgressTime = 0.0f;

    MP_hdrgammavalue = 1.0f;
    MP_latitude_optimize_exponent = 1.7f;
    MP_alignmeshsmooth = 1;
    MP_alignmultipassmode = 0;
    // Outside the sizes that MP_UI_SetAlignMTBSize can store, see there.
    MP_align_mtb_size = 0;
    MP_deghostlocalmode = 0;
    MP_deghostlocalmethod = 0;
    MP_hdrnormalizemode = 0;
    MP_focusnormalizemode = 1;
    MP_loadedishdrmode = 1;
    MP_isHDRLuminanceBalanceNeeded = 0;
    MP_IntegralHDRMultiplier = 1.0f;
    MP_IntegralHDRFusionMetric = 0;
    MP_IntegralHDRFusionLightProtect = 0.0f;

    // The alignment group stays at zero until MP_UI_SetAlignQualityValues runs, which
    // MP_SetStartupSettings does as its last step.
    MP_align_skip_on_no_change = MP_align_use_self_congruence = MP_align_pass_reduce = 0;
    MP_def_pic_min_equality = MP_align_minimum_improvement = MP_def_pic_percentil_for_equal = 0.0f;
    MP_align_multipass_minimumimprove = 0.0f;
    MP_align_mulitpass_maxpasses = 0;
    MP_align_scroll_radius = 0.0f;
    MP_align_scroll_equallinesx_stop = MP_align_scroll_equallinesy_stop = 0;
    MP_align_scroll_abtastrate = MP_align_detail_equallines_stop = 0;
    MP_align_zoom_percent = 0.0f;
    MP_align_zoom_steps = MP_align_zoom_centersteps = MP_align_zoom_abtastrate = MP_align_zoom_abtastrateC = 0;
    MP_align_zoom_centerspan = 0.0f;
    MP_align_zoom_predict_direction = 0;
    MP_align_rotate_maxangle = 0.0f;
    MP_align_rotate_anglesteps = MP_align_rotate_centersteps = 0;
    MP_align_rotate_abtastrate = MP_align_rotate_abtastrateC = 0;
    MP_align_rotate_centerspan = 0.0f;
    MP_align_rotate_singleskip = 0;

    MP_showRawDevOnLoad = 0;
    MP_askForSaveProjectMode = 0;
    MP_suppressAutoSyntheticsMode = 0;
    MP_filmTypeAfterPPMode = 0;
    MP_animMode = 0;
    MP_lastAnimModeTime = 0.0f;
    MP_blockUserMode = 0;
    MP_keyPressedMode = 0;
    MP_isBatchMode = 0;
    MP_PPStencilCopyMode = 0;
    MP_PPSelectiveCalcMode = 0;
    MP_PPColorModuleCalcMode = 0;
    MP_SaveTimeLineMode = 0;
    MP_BrushTypeMode = 0;
    MP_ShowNoiseAreaMode = 0;
    MP_ShowSmartNoiseTextMode = 0;
    MP_CreateHistoryMode = 1;

    MP_isCalculatingMode = 0;
    MP_isCalculatingCancelRequest = 0;
    // A direct store is needed here, because MP_UI_SetGlobalCalculationProgress ignores a value
    // below the current one.
    MP_GlobalCalculationProgress = 0.0f;

    MP_backgroundcolor = 0x2E2E2E;
    MP_highlightcolor = 0xFFFFFF;
    MP_highlightopacity = 0.0f;
    MP_buttonbackgroundcolor = 0x2E2E2E;
    MP_buttonhovercolor = 0x5E5E5E;
    MP_sliderischangedcolor = 0xFF8528;
    MP_linecolor = 0x8F8F8F;
    MP_fillcolor = 0x9F9F9F;
    MP_bordercolor = 0x3F3F3F;

    MP_blurmode = 0;
    MP_compressionLevel = 0;
    MP_bufferCompressionMode = 0;
    MP_DB_size = 50;
    MP_DB_kerneldivstep = 53;
}

// Runs before main, so code that reads a setting before MP_UI_Init sees the
// static values.
const bool s_staticValuesApplied = (applyStaticValues(), true);

} // namespace

extern "C" {

// Goes back to the values from before MP_SetStartupSettings, not to the start-up ones: the kernel
// exponent becomes 1.0 and not 4.0, the HDR gamma 1.0 and not 2.2. The allocation sizes are
// cleared too, so they must be stored again before an OpenCL mode can be selected.
void MP_ResetSettingsToStaticValues(void)
{
    applyStaticValues();
}

// ---- Calculation and threads ----

void MP_UI_SetCalcMode(int mode)
{
    // A mode whose maximum allocation is 0 is unusable; the choice falls back
    // towards the CPU. Unknown modes leave the current one.
    switch (mode) {
    // The CPU needs no allocation size, which makes it the end of the fallback chain.
    case MP_CALCMODE_CPU:
        MP_calcmode = MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_GPU:
        // With a GPU size of 0 and an OpenCL CPU size of 2e9, a GPU request falls through and
        // selects the OpenCL CPU mode. With both at 0 it ends at MP_CALCMODE_CPU. The test happens
        // only at this moment; changing a size later does not revise the chosen mode.
        if (MP_maxmemallocsize[MP_CALCMODE_OPENCL_GPU] > 0.0) {
            MP_calcmode = MP_CALCMODE_OPENCL_GPU;
            break;
        }
        [[fallthrough]];
    case MP_CALCMODE_OPENCL_CPU:
        MP_calcmode = MP_maxmemallocsize[MP_CALCMODE_OPENCL_CPU] > 0.0 ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU;
        break;
    default:
        break;
    }
}
int MP_UI_GetCalcMode(void) { return MP_calcmode; }
void MP_UI_SetCalcForceMode(int mode) { MP_calcforcemode = mode; }
int MP_UI_GetCalcForceMode(void) { return MP_calcforcemode; }

void MP_UI_SetMaxMemAllocSize(int mode, double bytes)
{
    // The limit 4 is the length of MP_maxmemallocsize and must change with it. An index outside it
    // is ignored.
    if (mode >= 0 && mode < 4)
        MP_maxmemallocsize[mode] = bytes;
}
double MP_UI_GetMaxMemAllocSize(int mode)
{
    // An index outside the array reads as 0.0, the same answer as for an unusable mode.
    return (mode >= 0 && mode < 4) ? MP_maxmemallocsize[mode] : 0.0;
}
double MP_UI_GetMegapixelMaxMemAllocSize(int mode)
{
    // Counts 12 bytes for each pixel and converts to millions: 1,200,000,000 bytes give 100.0. It
    // goes through the getter above, so an invalid mode gives 0.0.
    return MP_UI_GetMaxMemAllocSize(mode) / 12.0 / 1000000.0;
}

// Zero and negative counts become 1, so there is at least one thread to work with.
void MP_UI_SetIdealThreadCount(int count) { MP_idealThreadCount = count <= 0 ? 1 : count; }
int MP_UI_GetIdealThreadCount(void) { return MP_idealThreadCount; }
int MP_UI_GetIdealThreadMultiplier(void) { return MP_idealThreadMultiplier; }
void MP_UI_SetPixelPerKernelPack(int pixels) { MP_pixelperkernelpack = pixels; }
int MP_UI_GetPixelPerKernelPack(void) { return MP_pixelperkernelpack; }
void MP_UI_SetUseMultithreadingMode(int mode) { MP_useMultithreadingMode = mode; }
int MP_UI_GetUseMultithreadingMode(void) { return MP_useMultithreadingMode; }
void MP_UI_SetShowExecuteKernelOutput(int mode) { MP_show_executeKernel_output = mode; }
int MP_UI_GetShowExecuteKernelOutput(void) { return MP_show_executeKernel_output; }

// ---- Kernel parameters and tone mapping ----

void MP_UI_SetKernelExponent(float e) { MP_kernel_exponent = e; }
float MP_UI_GetKernelExponent(void) { return MP_kernel_exponent; }
void MP_UI_SetLoopstep(int step) { MP_loopstep = step; }
int MP_UI_GetLoopstep(void) { return MP_loopstep; }
void MP_UI_SetCalculationQuality(float q) { MP_calculationquality = q; }
float MP_UI_GetCalculationQuality(void) { return MP_calculationquality; }
void MP_UI_SetKernelSampleRate(float r) { MP_kernelsamplerate = r; }
float MP_UI_GetKernelSampleRate(void) { return MP_kernelsamplerate; }

// Selects one of three fixed weight sets. A type other than 1, 2 or 3 keeps the current weights.
// MP_UI_GetLuminanzConvFromType holds its own copy of the sets, so a change here has to be made
// there as well.
void MP_UI_SetLuminanzConv(int type)
{
    switch (type) {
    case 1:
        // Green takes the rounding remainder, so that the weights add up to 1.0000 and a grey
        // pixel keeps its brightness.
        MP_LuminanzConv[0] = 0.3333f;
        MP_LuminanzConv[1] = 0.3334f;
        MP_LuminanzConv[2] = 0.3333f;
        break;
    case 2:
        MP_LuminanzConv[0] = 0.2125f;
        MP_LuminanzConv[1] = 0.7154f;
        MP_LuminanzConv[2] = 0.0721f;
        break;
    case 3:
        // The Rec. 601 luma weights, which add up to 1.
        MP_LuminanzConv[0] = 0.299f;
        MP_LuminanzConv[1] = 0.587f;
        MP_LuminanzConv[2] = 0.114f;
        break;
    default:
        break;
    }
}

// Stores free weights scaled to a sum of 1, so only their ratio counts: 2, 1, 1 becomes 0.5, 0.25,
// 0.25.
void MP_UI_SetLuminanzConvRGB(float r, float g, float b)
{
    const float sum = r + g + b;
    // Guards the division. When the sum is zero or negative the values are stored as given, so
    // three zeros stay three zeros.
    if (sum > 0.0f) {
        r /= sum;
        g /= sum;
        b /= sum;
    }
    MP_LuminanzConv[0] = r;
    MP_LuminanzConv[1] = g;
    MP_LuminanzConv[2] = b;
}

// Reads the weights in use. Each pointer may be null when the caller does not need that channel.
void MP_UI_GetLuminanzConvRGB(float* r, float* g, float* b)
{
    if (r)
        *r = MP_LuminanzConv[0];
    if (g)
        *g = MP_LuminanzConv[1];
    if (b)
        *b = MP_LuminanzConv[2];
}

// Looks up a preset for display without touching the weights in use. Type 1 differs from
// MP_UI_SetLuminanzConv in the green weight, 0.3333 here against 0.3334 there, so the two must not
// be compared for equality.
void MP_UI_GetLuminanzConvFromType(int type, float* r, float* g, float* b)
{
    float w[3];
    switch (type) {
    case 1: // the options window shows equal weights as 0.3333 each
        w[0] = w[1] = w[2] = 0.3333f;
        break;
    case 2:
        w[0] = 0.2125f;
        w[1] = 0.7154f;
        w[2] = 0.0721f;
        break;
    case 3:
        w[0] = 0.299f;
        w[1] = 0.587f;
        w[2] = 0.114f;
        break;
    // The caller's variables stay untouched for an unknown type, so they need a value before the
    // call.
    default:
        return;
    }
    // As in MP_UI_GetLuminanzConvRGB, a null pointer skips that channel.
    if (r)
        *r = w[0];
    if (g)
        *g = w[1];
    if (b)
        *b = w[2];
}

void MP_UI_SetAdaptiveLumPerPixelMode(int mode) { MP_AdaptiveLumPerPixelMode = mode; }
int MP_UI_GetAdaptiveLumPerPixelMode(void) { return MP_AdaptiveLumPerPixelMode; }
void MP_UI_SetTMEdgeProtectExponent(float e) { MP_TMEdgeProtectExponent = e; }
float MP_UI_GetTMEdgeProtectExponent(void) { return MP_TMEdgeProtectExponent; }
// Records only the slider position; the exponent keeps its value. Use
// MP_UI_SetTMEdgeProtectExponentBySliderValue to move both.
void MP_UI_SetTMEdgeProtectExponentSliderValue(float s) { MP_TMEdgeProtectExponentSlider = s; }
float MP_UI_GetTMEdgeProtectExponentSlider(void) { return MP_TMEdgeProtectExponentSlider; }

// Stores the slider position together with the exponent derived from it, so that the two agree.
void MP_UI_SetTMEdgeProtectExponentBySliderValue(float s)
{
    MP_TMEdgeProtectExponentSlider = s;
    // Maps 0 to 1.0 and 1 to 0.3, falling steeply at first: 0.5 already gives about 0.47. The
    // slider value must not be negative, since powf has no real result for a negative base with
    // the exponent 0.4.
    MP_TMEdgeProtectExponent = 1.0f - 0.7f * powf(s, 0.4f);
}

// Negative counts become 0.
void MP_UI_SetTM3dIterations(int n) { MP_tm3diterations = n < 0 ? 0 : n; }
int MP_UI_GetTM3dIterations(void) { return MP_tm3diterations; }
void MP_UI_SetTonemappingMultipleMode(int mode) { MP_TonemappingMultipleMode = mode; }
int MP_UI_GetTonemappingMultipleMode(void) { return MP_TonemappingMultipleMode; }
void MP_UI_SetToneMappingStyleMode(int mode) { MP_ToneMappingStyleMode = mode; }

// Replaces all style parameters at once, without limits. Ten of the arguments are consecutive
// floats of like kind, so the compiler does not notice two that are swapped; the order has to
// match the getter below. The style mode itself is set separately.
void MP_UI_SetToneMappingStyleModeParameters(int iterations, float softness, float softpow, float detail,
                                             float microDetail, float brightness, float brillance,
                                             float shadows, float lights, float normShadows,
                                             float normLights, float aura, float color)
{
    MP_ToneMappingStyleIterations = iterations;
    MP_ToneMappingStyleSoftness = softness;
    MP_ToneMappingStyleSoftpow = softpow;
    MP_ToneMappingStyleDetail = detail;
    MP_ToneMappingStyleMicroDetail = microDetail;
    MP_ToneMappingStyleBrightness = brightness;
    MP_ToneMappingStyleBrillance = brillance;
    MP_ToneMappingStyleShadows = shadows;
    MP_ToneMappingStyleLights = lights;
    MP_ToneMappingStyleNormShadows = normShadows;
    MP_ToneMappingStyleNormLights = normLights;
    MP_ToneMappingStyleAura = aura;
    MP_ToneMappingStyleColor = color;
}

// Returns the parameters in the order in which the setter takes them. Unlike the getters for the
// weights and the POI data, it writes through each pointer without a test, so none of them may be
// null.
void MP_UI_GetToneMappingStyleModeParameters(int* iterations, float* softness, float* softpow, float* detail,
                                             float* microDetail, float* brightness, float* brillance,
                                             float* shadows, float* lights, float* normShadows,
                                             float* normLights, float* aura, float* color)
{
    *iterations = MP_ToneMappingStyleIterations;
    *softness = MP_ToneMappingStyleSoftness;
    *softpow = MP_ToneMappingStyleSoftpow;
    *detail = MP_ToneMappingStyleDetail;
    *microDetail = MP_ToneMappingStyleMicroDetail;
    *brightness = MP_ToneMappingStyleBrightness;
    *brillance = MP_ToneMappingStyleBrillance;
    *shadows = MP_ToneMappingStyleShadows;
    *lights = MP_ToneMappingStyleLights;
    *normShadows = MP_ToneMappingStyleNormShadows;
    *normLights = MP_ToneMappingStyleNormLights;
    *aura = MP_ToneMappingStyleAura;
    *color = MP_ToneMappingStyleColor;
}

void MP_UI_SetPanoramaMode(int mode) { MP_panoramamode = mode; }
int MP_UI_GetPanoramaMode(void) { return MP_panoramamode; }
void MP_UI_SetPainterPanoramaMode(int mode) { MP_PainterPanoramaMode = mode; }
int MP_UI_GetPainterPanoramaMode(void) { return MP_PainterPanoramaMode; }
void MP_UI_SetAnimCount(float count) { MP_animcount = count; }
float MP_UI_GetAnimCount(void) { return MP_animcount; }
void MP_UI_SetPOIAllowMode(int mode) { MP_POIAllowMode = mode; }
int MP_UI_GetPOIAllowMode(void) { return MP_POIAllowMode; }

// The active value is stored as given, while position and size are limited: an x of 1.3 is stored
// as 1.0 and a y of -0.2 as 0.0.
void MP_UI_SetPOIData(int active, float x, float y, float size)
{
    MP_POIactive = active;
    MP_POIposx = clampValue(x, 0.0f, 1.0f);
    MP_POIposy = clampValue(y, 0.0f, 1.0f);
    MP_POIsize = clampValue(size, 0.0f, 1.0f);
}

// Null pointers are skipped, so a caller can ask for the active value alone.
void MP_UI_GetPOIData(int* active, float* x, float* y, float* size)
{
    if (active)
        *active = MP_POIactive;
    if (x)
        *x = MP_POIposx;
    if (y)
        *y = MP_POIposy;
    if (size)
        *size = MP_POIsize;
}

// ---- Preview and display ----

void MP_UI_SetPreviewSize(float megapixels) { MP_PreviewSize = megapixels < 0.1f ? 0.1f : megapixels; }
float MP_UI_GetPreviewSize(void) { return MP_PreviewSize; }
void MP_UI_SetPreviewScaleMode(int mode) { MP_PreviewScaleMode = mode; }
int MP_UI_GetPreviewScaleMode(void) { return MP_PreviewScaleMode; }
// Values above 1 are cut to 1.0, so the stored factor can shrink a picture but not enlarge it.
void MP_UI_SetPreviewScalingFactor(float f) { MP_previewscalefactor = clampValue(f, 0.0f, 1.0f); }
float MP_UI_GetPreviewScalingFactor(void) { return MP_previewscalefactor; }

// Compares the longer sides, whichever direction they run in: from 4000 x 3000 to 1500 x 2000
// gives 2000 / 4000 = 0.5. The result is only returned, not stored, and exceeds 1 when the new
// picture is larger. The old size must have a side above zero.
float MP_UI_GetPreviewScalingFactorFromResolution(int width, int height, int newWidth, int newHeight)
{
    const int oldMax = width > height ? width : height;
    const int newMax = newWidth > newHeight ? newWidth : newHeight;
    return static_cast<float>(newMax) / static_cast<float>(oldMax);
}

void MP_UI_SetImageSizeMode(int mode) { MP_imagesizemode = mode; }
int MP_UI_GetImageSizeMode(void) { return MP_imagesizemode; }

// Halves a size until it fits the display limits. Besides filling the two outputs, which must not
// be null, it changes MP_imagesizemode, so it is not a pure calculation.
void MP_UI_CalcImageSizeSigned(int width, int height, int* outWidth, int* outHeight)
{
    // Display pictures stay within 16383 pixels a side and 2^29 pixels; the
    // reduction factor is remembered for the status bar and the painters.
    bool doubling = false;
    // Only a picture with a side of at least 500 restarts the factor at 1. A smaller one leaves
    // the remembered factor of an earlier picture alone.
    if (width >= 500 || height >= 500) {
        MP_imagesizemode = 1;
        doubling = true;
    }
    // The product is formed in double because it can exceed the int range: 50000 x 50000 is 2.5e9.
    // A trace with 40000 x 30000: the first pass gives 20000 x 15000, the second 10000 x 7500,
    // which fits, and the factor ends at 4.
    while (width > 16383 || height > 16383 || static_cast<double>(width) * static_cast<double>(height) > 536870911.0) {
        if (doubling)
            MP_imagesizemode *= 2;
        // Both sides are halved in the same pass to keep the proportions. Integer division drops
        // an odd pixel, so 20001 becomes 10000.
        width /= 2;
        height /= 2;
    }
    *outWidth = width;
    *outHeight = height;
}

// The same calculation for callers with unsigned outputs, including the change to
// MP_imagesizemode. Both pointers must be valid.
void MP_UI_CalcImageSize(int width, int height, unsigned* outWidth, unsigned* outHeight)
{
    int w = 0, h = 0;
    MP_UI_CalcImageSizeSigned(width, height, &w, &h);
    *outWidth = static_cast<unsigned>(w);
    *outHeight = static_cast<unsigned>(h);
}

void MP_UI_SetDisplayQualityMode(int mode) { MP_displayqualitymode = mode; }
int MP_UI_GetDisplayQualityMode(void) { return MP_displayqualitymode; }
void MP_UI_SetLimitPixelMode(int mode) { MP_limitpixelmode = mode; }
int MP_UI_GetLimitPixelMode(void) { return MP_limitpixelmode; }
void MP_UI_SetHeatmapMode(int mode) { MP_heatmapmode = mode; }
int MP_UI_GetHeatmapMode(void) { return MP_heatmapmode; }
void MP_UI_SetRadiusDisplayMode(int mode) { MP_radiusdisplaymode = mode; }
int MP_UI_GetRadiusDisplayMode(void) { return MP_radiusdisplaymode; }
void MP_UI_SetActualRadiusSize(float r) { MP_actualradiussize = r; }
float MP_UI_GetActualRadiusSize(void) { return MP_actualradiussize; }
void MP_UI_SetDisplayGammaHDRMode(int mode) { MP_displayHDRGammaMode = mode; }
int MP_UI_GetDisplayGammaHDRMode(void) { return MP_displayHDRGammaMode; }
void MP_UI_SetShowPreviewGenerationMode(int mode) { MP_ShowPreviewGenerationMode = mode; }
int MP_UI_GetShowPreviewGenerationMode(void) { return MP_ShowPreviewGenerationMode; }
void MP_UI_SetPreviewGenerationProgress(float p) { MP_PreviewGenerationProgress = p; }
float MP_UI_GetPreviewGenerationProgress(void) { return MP_PreviewGenerationProgress; }
void MP_UI_SetPreviewGenerationProgressTime(float ms) { MP_PreviewGenerationProgressTime = ms; }
float MP_UI_GetPreviewGenerationProgressTime(void) { return MP_PreviewGenerationProgressTime; }

// ---- HDR, alignment and de-ghosting ----

void MP_UI_SetHDRGammaValue(float g) { MP_hdrgammavalue = clampValue(g, 0.01f, 9.99f); }
float MP_UI_GetHDRGammaValue(void) { return MP_hdrgammavalue; }
void MP_UI_SetLatitudeOptimizeExponent(float e) { MP_latitude_optimize_exponent = e; }
float MP_UI_GetLatitudeOptimizeExponent(void) { return MP_latitude_optimize_exponent; }
void MP_UI_SetAlignMeshSmooth(int mode) { MP_alignmeshsmooth = mode; }
int MP_UI_GetAlignMeshSmooth(void) { return MP_alignmeshsmooth; }
void MP_UI_SetAlignMultiPassMode(int mode) { MP_alignmultipassmode = mode; }
int MP_UI_GetAlignMultiPassMode(void) { return MP_alignmultipassmode; }

void MP_UI_SetAlignMTBSize(int size)
{
    // Sizes other than 2 and 6 become 4, so 0, 3 and 8 are all stored as 4.
    MP_align_mtb_size = (size == 2 || size == 6) ? size : 4;
    if (MP_show_executeKernel_output)
        printf("MP_UI_SetAlignMTBSize: %d\r\n", MP_align_mtb_size);
}
int MP_UI_GetAlignMTBSize(void) { return MP_align_mtb_size; }
// This and the next two getters read values that come from MP_UI_SetAlignQualityValues; before its
// first call they return 0.
int MP_UI_GetAlignMaxPasses(void) { return MP_align_mulitpass_maxpasses; }
float MP_UI_GetAlignMinimumPassImprovement(void) { return MP_align_multipass_minimumimprove; }
int MP_UI_GetAlignSkipUnchanged(void) { return MP_align_skip_on_no_change; }

} // extern "C"

namespace {

// One row of the alignment quality table. The rows are filled by position, so the field order must
// match kAlignLevels; moving a field without its column would silently mix up the numbers.
struct SAlignLevel
{
    int maxpasses;
    float scrollRadius;
    int scrollEqualLinesY;
    int detailEqualLines;
    float zoomPercent;
    int zoomSteps;
    int zoomCenterSteps;
    // Goes to both MP_align_zoom_abtastrate and MP_align_zoom_abtastrateC. The rotation rate below
    // is used twice in the same way.
    int zoomAbtastrate;
    float rotateMaxAngle;
    int rotateAngleSteps;
    int rotateCenterSteps;
    int rotateAbtastrate;
};

// One row for each level from 0 to 4. From row to row no value gets smaller, so a higher level
// searches at least as widely. Another row also needs a new limit in MP_UI_SetAlignQualityValues.
constexpr SAlignLevel kAlignLevels[5] = {
    {4, 0.06f, 20, 20, 0.08f, 10, 2, 80, 4.0f, 8, 1, 80},
    {5, 0.1f, 30, 30, 0.1f, 20, 3, 100, 5.0f, 10, 2, 100},
    {6, 0.16f, 40, 60, 0.12f, 30, 4, 100, 6.0f, 12, 3, 100},
    {7, 0.24f, 50, 90, 0.15f, 40, 5, 100, 7.0f, 14, 4, 100},
    {7, 0.3f, 70, 120, 0.2f, 60, 7, 200, 8.0f, 25, 7, 200},
};

// The name is padded to 31 columns so that the colons line up; the longest name printed,
// MP_align_zoom_predict_direction, has exactly 31 characters.
void printAlignInt(const char* name, int v) { printf("%-31s: %d\r\n", name, v); }
void printAlignFloat(const char* name, float v) { printf("%-31s: %f\r\n", name, v); }

} // namespace

extern "C" {

// Fills the alignment group in three steps: values common to all levels, values from the row of
// the chosen level, then an optional listing. It overwrites the whole group, so a value changed by
// hand is lost with the next call.
void MP_UI_SetAlignQualityValues(unsigned level)
{
    MP_align_skip_on_no_change = 1;
    MP_align_use_self_congruence = 0;
    MP_align_pass_reduce = 0;
    MP_def_pic_min_equality = 0.5f;
    MP_align_minimum_improvement = 0.001f;
    MP_def_pic_percentil_for_equal = 0.99f;
    MP_align_rotate_centerspan = 1.0f;
    MP_align_rotate_singleskip = 1;
    MP_align_zoom_predict_direction = 0;
    MP_align_zoom_centerspan = 1.0f;

    // Falls back to level 1, the start-up level, and not to the nearest one: 5 gives 1, not 4. As
    // the type is unsigned, a negative number passed by a caller arrives as a huge one and is
    // caught here too. The check must come before the table access.
    if (level > 4)
        level = 1;
    const SAlignLevel& l = kAlignLevels[level];
    MP_align_multipass_minimumimprove = 0.002f;
    MP_align_mulitpass_maxpasses = l.maxpasses;
    MP_align_scroll_radius = l.scrollRadius;
    // The largest 32-bit int, so the x direction has in effect no limit of its own, while the y
    // limit comes from the table.
    MP_align_scroll_equallinesx_stop = 2147483647;
    MP_align_scroll_equallinesy_stop = l.scrollEqualLinesY;
    MP_align_scroll_abtastrate = 37;
    MP_align_detail_equallines_stop = l.detailEqualLines;
    MP_align_zoom_percent = l.zoomPercent;
    MP_align_zoom_steps = l.zoomSteps;
    MP_align_zoom_centersteps = l.zoomCenterSteps;
    MP_align_zoom_abtastrate = MP_align_zoom_abtastrateC = l.zoomAbtastrate;
    MP_align_rotate_maxangle = l.rotateMaxAngle;
    MP_align_rotate_anglesteps = l.rotateAngleSteps;
    MP_align_rotate_centersteps = l.rotateCenterSteps;
    MP_align_rotate_abtastrate = MP_align_rotate_abtastrateC = l.rotateAbtastrate;

    // All values are already stored at this point, so switching the output off affects only the
    // listing.
    if (!MP_show_executeKernel_output)
        return;
    const char* rule = "-----------------------------------------";
    printf("%s \r\r\n", rule);
    // Printed after the fallback above, so a request for level 9 shows 1.
    printf("Align Quality: %d\r\n", static_cast<int>(level));
    printf("%s\r\n", rule);
    // The one value in this listing that this function does not set; it shows whatever
    // MP_UI_SetAlignMTBSize stored last.
    printAlignInt("MP_align_mtb_size", MP_UI_GetAlignMTBSize());
    printAlignInt("MP_align_skip_on_no_change", MP_align_skip_on_no_change);
    printAlignInt("MP_align_use_self_congruence", MP_align_use_self_congruence);
    printAlignInt("MP_align_pass_reduce", MP_align_pass_reduce);
    printf("\r\n");
    printAlignFloat("MP_def_pic_min_equality", MP_def_pic_min_equality);
    printAlignFloat("MP_align_minimum_improvement", MP_align_minimum_improvement);
    printAlignFloat("MP_def_pic_percentil_for_equal", MP_def_pic_percentil_for_equal);
    printf("\r\n");
    printAlignInt("MP_align_zoom_predict_direction", MP_align_zoom_predict_direction);
    printf("\r\n");
    printAlignFloat("MP_align_scroll_radius", MP_align_scroll_radius);
    printAlignInt("MP_align_scroll_abtastrate", MP_align_scroll_abtastrate);
    printf("\r\n");
    printAlignFloat("MP_align_zoom_percent", MP_align_zoom_percent);
    printAlignInt("MP_align_zoom_steps", MP_align_zoom_steps);
    printAlignInt("MP_align_zoom_centersteps", MP_align_zoom_centersteps);
    printAlignInt("MP_align_zoom_abtastrate", MP_align_zoom_abtastrate);
    printAlignFloat("MP_align_zoom_centerspan", MP_align_zoom_centerspan);
    printf("\r\n");
    printAlignFloat("MP_align_rotate_maxangle", MP_align_rotate_maxangle);
    printAlignInt("MP_align_rotate_anglesteps", MP_align_rotate_anglesteps);
    printAlignInt("MP_align_rotate_centersteps", MP_align_rotate_centersteps);
    printAlignInt("MP_align_rotate_abtastrate", MP_align_rotate_abtastrate);
    printAlignFloat("MP_align_rotate_centerspan", MP_align_rotate_centerspan);
    printAlignInt("MP_align_rotate_singleskip", MP_align_rotate_singleskip);
    printf("%s\r\n", rule);
}

void MP_UI_SetDeGhostLocalMode(int mode) { MP_deghostlocalmode = mode; }
int MP_UI_GetDeGhostLocalMode(void) { return MP_deghostlocalmode; }
void MP_UI_SetDeGhostLocalMethod(int method)
{
    MP_deghostlocalmethod = method;
    printf("DeGhostLocalMethod: %d\n", method);
}
int MP_UI_GetDeGhostLocalMethod(void) { return MP_deghostlocalmethod; }
void MP_UI_SetHDRNormalizeMode(int mode) { MP_hdrnormalizemode = mode; }
void MP_UI_SetFocusNormalizeMode(int mode) { MP_focusnormalizemode = mode; }
void MP_UI_SetLoadedIsHDRMode(int mode) { MP_loadedishdrmode = mode; }
void MP_UI_SetIsHDRLuminanceBalanceNeeded(int mode) { MP_isHDRLuminanceBalanceNeeded = mode; }
// Limited to 0 to 31; a multiplier of 40 is stored as 31.
void MP_UI_SetIntegralHDRMultiplier(float m) { MP_IntegralHDRMultiplier = clampValue(m, 0.0f, 31.0f); }
float MP_UI_GetIntegralHDRMultiplier(void) { return MP_IntegralHDRMultiplier; }
void MP_UI_SetIntegralHDRFusionMetric(int metric) { MP_IntegralHDRFusionMetric = metric; }
int MP_UI_GetIntegralHDRFusionMetric(void) { return MP_IntegralHDRFusionMetric; }
void MP_UI_SetIntegralHDRFusionLightProtect(float p) { MP_IntegralHDRFusionLightProtect = clampValue(p, 0.0f, 1.0f); }
float MP_UI_GetIntegralHDRFusionLightProtect(void) { return MP_IntegralHDRFusionLightProtect; }

// ---- Application workflow switches ----

void MP_UI_SetRawDevOnLoadMode(int mode) { MP_showRawDevOnLoad = mode; }
int MP_UI_GetRawDevOnLoadMode(void) { return MP_showRawDevOnLoad; }
void MP_UI_SetAskForSaveProjectMode(int mode) { MP_askForSaveProjectMode = mode; }
int MP_UI_GetAskForSaveProjectMode(void) { return MP_askForSaveProjectMode; }
void MP_UI_SetSuppressAutoSyntheticsMode(int mode) { MP_suppressAutoSyntheticsMode = mode; }
int MP_UI_GetSuppressAutoSyntheticsMode(void) { return MP_suppressAutoSyntheticsMode; }
void MP_UI_SetFilmTypeAfterPPMode(int mode) { MP_filmTypeAfterPPMode = mode; }
int MP_UI_GetFilmTypeAfterPPMode(void) { return MP_filmTypeAfterPPMode; }
void MP_UI_SetAnimMode(int mode) { MP_animMode = mode; }
int MP_UI_GetAnimMode(void) { return MP_animMode; }
void MP_UI_SetAnimModeFrameTime(float ms) { MP_lastAnimModeTime = ms; }
void MP_UI_SetBlockUserMode(int mode) { MP_blockUserMode = mode; }
int MP_UI_GetBlockUserMode(void) { return MP_blockUserMode; }
void MP_UI_SetKeyPressedMode(int mode) { MP_keyPressedMode = mode; }
int MP_UI_GetKeyPressedMode(void) { return MP_keyPressedMode; }
void MP_UI_SetIsBatchMode(int mode) { MP_isBatchMode = mode; }
int MP_UI_GetIsBatchMode(void) { return MP_isBatchMode; }
void MP_UI_SetPPStencilCopyMode(int mode) { MP_PPStencilCopyMode = mode; }
int MP_UI_GetPPStencilCopyMode(void) { return MP_PPStencilCopyMode; }
void MP_UI_SetPPSelectiveCalcMode(int mode) { MP_PPSelectiveCalcMode = mode; }
int MP_UI_GetPPSelectiveCalcMode(void) { return MP_PPSelectiveCalcMode; }
void MP_UI_SetPPColorModuleCalcMode(int mode) { MP_PPColorModuleCalcMode = mode; }
int MP_UI_GetPPColorModuleCalcMode(void) { return MP_PPColorModuleCalcMode; }
void MP_UI_SetSaveTimeLineMode(int mode) { MP_SaveTimeLineMode = mode; }
int MP_UI_GetSaveTimeLineMode(void) { return MP_SaveTimeLineMode; }
void MP_UI_SetBrushTypeMode(int mode) { MP_BrushTypeMode = mode; }
int MP_UI_GetBrushTypeMode(void) { return MP_BrushTypeMode; }
void MP_UI_SetShowNoiseAreaMode(int mode) { MP_ShowNoiseAreaMode = mode; }
void MP_UI_SetShowSmartNoiseTextMode(int mode) { MP_ShowSmartNoiseTextMode = mode; }
void MP_UI_SetCreateHistoryMode(int mode) { MP_CreateHistoryMode = mode; }
int MP_UI_GetCreateHistoryMode(void) { return MP_CreateHistoryMode; }

// ---- Calculation state ----

void MP_UI_SetIsCalculatingMode(int mode) { MP_isCalculatingMode.store(mode, std::memory_order_relaxed); }
// Relaxed order covers this one word only. A thread that sees the flag change must not conclude
// that ordinary settings written before it are visible as well.
int MP_UI_GetIsCalculatingMode(void) { return MP_isCalculatingMode.load(std::memory_order_relaxed); }
// Storing 0 withdraws the request. That has to happen before the next operation, or its stripes
// would still read the old request.
void MP_UI_SetIsCalculatingCancelRequest(int request) { MP_isCalculatingCancelRequest.store(request, std::memory_order_relaxed); }
int MP_UI_GetIsCalculatingCancelRequest(void) { return MP_isCalculatingCancelRequest.load(std::memory_order_relaxed); }

void MP_UI_SetGlobalCalculationProgress(float progress)
{
    // The bar only rises until it is reset.
    progress = clampValue(progress, 0.0f, 1.0f);
    // Starting point for the loop below, which refreshes it after a failed exchange.
    float current = MP_GlobalCalculationProgress.load(std::memory_order_relaxed);
    // A failed exchange loads the present value into current, and the comparison is made again.
    // With 0.4 stored and two threads reporting 0.5 and 0.6, the result is 0.6 in either order:
    // the thread with 0.5 gives up once it sees 0.6. The weak form may also fail without cause,
    // which the loop absorbs.
    while (progress > current && !MP_GlobalCalculationProgress.compare_exchange_weak(current, progress, std::memory_order_relaxed)) {
    }
}
// Clamped again on reading, because the variable has external linkage and can be stored to without
// the setter.
float MP_UI_GetGlobalCalculationProgress(void) { return clampValue(MP_GlobalCalculationProgress.load(std::memory_order_relaxed), 0.0f, 1.0f); }
void MP_UI_ResetGlobalCalculationProgress(void) { MP_GlobalCalculationProgress.store(0.0f, std::memory_order_relaxed); }

// ---- Interface colours ----

void MP_UI_SetBackgroundColor(int color) { MP_backgroundcolor = color; }
int MP_UI_GetBackgroundColor(void) { return MP_backgroundcolor; }
void MP_UI_SetHighlightColor(int color) { MP_highlightcolor = color; }
void MP_UI_SetHighlightOpacity(float opacity) { MP_highlightopacity = opacity; }
void MP_UI_SetButtonBackgroundColor(int color) { MP_buttonbackgroundcolor = color; }
int MP_UI_GetButtonBackgroundColor(void) { return MP_buttonbackgroundcolor; }
void MP_UI_SetButtonHoverColor(int color) { MP_buttonhovercolor = color; }
int MP_UI_GetButtonHoverColor(void) { return MP_buttonhovercolor; }
void MP_UI_SetLineColor(int color) { MP_linecolor = color; }
void MP_UI_SetFillColor(int color) { MP_fillcolor = color; }
void MP_UI_SetBorderColor(int color) { MP_bordercolor = color; }

} // extern "C"

namespace {

// The mask leaves 0 to 255 whatever stands in the bits above the channel, including sign bits of a
// negative colour.
int channel(int color, int shift) { return (color >> shift) & 0xFF; }

// Applies f to each of the three channels and packs the results again; bits 24 and up of the input
// are dropped. f must return 0 to 255, because the parts are joined without a mask and a larger
// value would run into the neighbouring channel.
template <typename F>
int mapChannels(int color, F f)
{
    return (f(channel(color, 16)) << 16) | (f(channel(color, 8)) << 8) | f(channel(color, 0));
}

} // namespace

extern "C" {

// Derives a grey or tinted tile from the background, with level as a percentage. For the
// background 0x2E2E2E each channel is 46, and (46 + 60) / 2 = 53: level 100 gives 53, level 50
// gives 26, level 0 gives black.
int MP_UI_GetCheckerBoardColor(int level)
{
    // Limiting the level first keeps the product small, at most 1000 * 157, well inside an int.
    // The clamp in the next line then brings bright results such as 530 down to 255.
    level = clampValue(level, 0, 1000);
    return mapChannels(MP_backgroundcolor, [level](int c) { return clampValue(level * ((c + 60) / 2) / 100, 0, 255); });
}

// Mixes seven parts of the changed-slider colour with three parts of the background, so the result
// follows a new background colour. mapChannels takes only one colour, hence the separate loop.
int MP_UI_GetSliderIsChangedColor(void)
{
    int result = 0;
    // The weights add up to 10, so a channel cannot exceed 255 and needs no clamp. With the static
    // colours 0xFF8528 and 0x2E2E2E the channels become 192, 106 and 41, which is 0xC06A29.
    for (int shift : {16, 8, 0})
        result |= ((7 * channel(MP_sliderischangedcolor, shift) + 3 * channel(MP_backgroundcolor, shift)) / 10) << shift;
    return result;
}

// Variants of the line colour: 0 is half as bright, 2 is one and a half times, 3 is three times,
// and other numbers return it unchanged. A static channel of 143 becomes 71, 214 and 255
// respectively.
int MP_UI_GetLineColor(int variant)
{
    switch (variant) {
    case 0:
        // Shifting each channel separately keeps the lowest bit of one from sliding into the top
        // of the next.
        return mapChannels(MP_linecolor, [](int c) { return c >> 1; });
    case 2:
        // 48 / 32 is 1.5. At 170 the result is exactly 255, at 171 it would be 256, hence the
        // limit.
        return mapChannels(MP_linecolor, [](int c) { return c < 171 ? (c * 48) >> 5 : 255; });
    case 3:
        // 85 * 3 is 255, the largest product that fits a channel; from 86 on the result is held at
        // 255.
        return mapChannels(MP_linecolor, [](int c) { return c < 86 ? 3 * c : 255; });
    default:
        return MP_linecolor;
    }
}

// ---- Kept for other units ----

void MP_UI_SetBlurMode(int mode) { MP_blurmode = mode; }
int MP_UI_GetBlurMode(void) { return MP_blurmode; }
// Levels outside 0 to 5 are moved to the nearer end.
void MP_UI_SetCompressionLevel(int level) { MP_compressionLevel = clampValue(level, 0, 5); }
int MP_UI_GetCompressionLevel(void) { return MP_compressionLevel; }
void MP_UI_SetBufferCompressionMode(int mode) { MP_bufferCompressionMode = mode; }
int MP_UI_GetBufferCompressionMode(void) { return MP_bufferCompressionMode; }
// Limited to 20 to 16383, the upper end being the same side length that MP_UI_CalcImageSizeSigned
// allows.
void MP_UI_SetDeBlurSize(int size) { MP_DB_size = clampValue(size, 20, 16383); }
int MP_UI_GetDeBlurSize(void) { return MP_DB_size; }
// Kept at 1 or more, so the step cannot be zero or negative.
void MP_UI_SetDeBlurKernelDivStep(int step) { MP_DB_kerneldivstep = step < 1 ? 1 : step; }
int MP_UI_GetDeBlurKernelDivStep(void) { return MP_DB_kerneldivstep; }

// The start-up values of MP_UI_Init, in the order in which it stores them.
void MP_SetStartupSettings(void)
{
    // Everything here passes through the setters, so their limits and their output apply. Settings
    // not named in this function keep what they have, among them the calculation mode, the
    // allocation sizes, the thread count, the POI data and the progress.
    MP_UI_SetPreviewSize(1.0f);
    MP_UI_SetPreviewScaleMode(0);
    // Changes from the static weights of preset 2 to equal weights.
    MP_UI_SetLuminanzConv(1);
    MP_UI_SetBlurMode(1);
    MP_UI_SetLatitudeOptimizeExponent(1.7f);
    MP_UI_SetKernelExponent(4.0f);
    MP_UI_SetCalculationQuality(0.5f);
    MP_UI_SetKernelSampleRate(0.65f);
    // Has to come before MP_UI_SetAlignQualityValues, whose listing shows this size. Whether this
    // call prints its own line depends on the output switch as it was before the next lines set
    // it.
    MP_UI_SetAlignMTBSize(4);
    MP_UI_SetLoopstep(1);
    // Switches the output on, so the alignment call at the end prints its full listing.
    MP_UI_SetShowExecuteKernelOutput(1);
    MP_UI_SetAlignMeshSmooth(1);
    MP_UI_SetDisplayQualityMode(0);
    MP_UI_SetLimitPixelMode(0);
    MP_UI_SetHeatmapMode(0);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetRadiusDisplayMode(0);
    MP_UI_SetDeGhostLocalMode(1);
    MP_UI_SetTM3dIterations(0);
    MP_UI_SetHDRNormalizeMode(0);
    MP_UI_SetFocusNormalizeMode(1);
    MP_UI_SetHDRGammaValue(2.2f);
    MP_UI_SetCompressionLevel(1);
    MP_UI_SetRawDevOnLoadMode(1);
    MP_UI_SetAskForSaveProjectMode(1);
    MP_UI_SetBufferCompressionMode(1);
    MP_UI_SetUseMultithreadingMode(1);
    MP_UI_SetSuppressAutoSyntheticsMode(0);
    MP_UI_SetFilmTypeAfterPPMode(1);
    MP_UI_SetAnimMode(0);
    MP_UI_SetBlockUserMode(0);
    MP_UI_SetDisplayGammaHDRMode(0);
    MP_UI_SetBackgroundColor(0x2E2E2E);
    MP_UI_SetHighlightColor(0xFFFFFF);
    MP_UI_SetHighlightOpacity(0.0f);
    MP_UI_SetTonemappingMultipleMode(0);
    MP_UI_SetIsCalculatingMode(0);
    // Clears a cancel request that may be left over, so the first operation does not stop at once.
    MP_UI_SetIsCalculatingCancelRequest(0);
    MP_UI_SetIsBatchMode(0);
    MP_UI_SetPPStencilCopyMode(1);
    MP_UI_SetPPSelectiveCalcMode(0);
    MP_UI_SetSaveTimeLineMode(1);
    MP_UI_SetCreateHistoryMode(1);
    MP_UI_SetBrushTypeMode(0);
    MP_UI_SetPainterPanoramaMode(0);
    MP_UI_SetShowNoiseAreaMode(0);
    MP_UI_SetShowSmartNoiseTextMode(0);
    MP_UI_SetShowPreviewGenerationMode(0);
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    MP_UI_SetToneMappingStyleMode(0);
    // Four iterations, softness 3.0 and softpow 1.0, with the other ten parameters at zero: the
    // same values as in applyStaticValues.
    MP_UI_SetToneMappingStyleModeParameters(4, 3.0f, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    MP_UI_SetIntegralHDRFusionLightProtect(0.0f);
    // Puts the reduction factor back to 1 until a picture is measured.
    MP_UI_SetImageSizeMode(1);
    MP_UI_SetLoadedIsHDRMode(0);
    MP_UI_SetDeBlurSize(50);
    // Differs from the static value, which is 53.
    MP_UI_SetDeBlurKernelDivStep(93);
    // Level 1 gives 5 passes and a scroll radius of 0.1. It stands last because its listing reads
    // the size and the output switch set above.
    MP_UI_SetAlignQualityValues(1);
}

} // extern "C"
