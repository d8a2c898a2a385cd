// The engine's settings: one block of global variables, each reached through
// MP_UI_Set<Name> / MP_UI_Get<Name>. The application pushes the user's options
// in; a few entries carry state back (progress, cancel request, display
// reduction). Worker threads only read them; see MP_settings.cpp for the rules.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Calculation and threads
void MP_UI_SetCalcMode(int mode);
// The lists say (void) for the C callers this header admits: empty parentheses in C before C23
// would declare a function whose arguments go unchecked.
int MP_UI_GetCalcMode(void);
void MP_UI_SetCalcForceMode(int mode);
int MP_UI_GetCalcForceMode(void);
// The byte count is a double, which holds whole numbers exactly up to 2^53, so a limit of 6 GiB
// (6442450944) passes where a 32-bit int would overflow. The setter and both getters take a mode,
// unlike the plain pairs around them.
void MP_UI_SetMaxMemAllocSize(int mode, double bytes);
double MP_UI_GetMaxMemAllocSize(int mode);
double MP_UI_GetMegapixelMaxMemAllocSize(int mode);
void MP_UI_SetIdealThreadCount(int count);
int MP_UI_GetIdealThreadCount(void);
// Can only be read here: the header offers no setter for the multiplier, while the thread count
// beside it has one.
int MP_UI_GetIdealThreadMultiplier(void);
void MP_UI_SetPixelPerKernelPack(int pixels);
int MP_UI_GetPixelPerKernelPack(void);
void MP_UI_SetUseMultithreadingMode(int mode);
int MP_UI_GetUseMultithreadingMode(void);
void MP_UI_SetShowExecuteKernelOutput(int mode);
// MP_UI_CalcZoomTable tests this value and, when it is not 0, prints its own name and the table
// type to standard output.
int MP_UI_GetShowExecuteKernelOutput(void);

// Kernel parameters and tone mapping
void MP_UI_SetKernelExponent(float e);
float MP_UI_GetKernelExponent(void);
void MP_UI_SetLoopstep(int step);
int MP_UI_GetLoopstep(void);
void MP_UI_SetCalculationQuality(float q);
float MP_UI_GetCalculationQuality(void);
void MP_UI_SetKernelSampleRate(float r);
float MP_UI_GetKernelSampleRate(void);
// Takes a type number, whereas the getter below returns three floats; no getter here hands the
// type itself back.
void MP_UI_SetLuminanzConv(int type);
void MP_UI_SetLuminanzConvRGB(float r, float g, float b);
void MP_UI_GetLuminanzConvRGB(float* r, float* g, float* b);
void MP_UI_GetLuminanzConvFromType(int type, float* r, float* g, float* b);
void MP_UI_SetAdaptiveLumPerPixelMode(int mode);
int MP_UI_GetAdaptiveLumPerPixelMode(void);
void MP_UI_SetTMEdgeProtectExponent(float e);
float MP_UI_GetTMEdgeProtectExponent(void);
void MP_UI_SetTMEdgeProtectExponentSliderValue(float s);
float MP_UI_GetTMEdgeProtectExponentSlider(void);
// Two setters take a slider value, this one and MP_UI_SetTMEdgeProtectExponentSliderValue. Their
// signatures are equal and their names nearly so, so a mix-up compiles without a warning.
void MP_UI_SetTMEdgeProtectExponentBySliderValue(float s);
void MP_UI_SetTM3dIterations(int n);
int MP_UI_GetTM3dIterations(void);
void MP_UI_SetTonemappingMultipleMode(int mode);
int MP_UI_GetTonemappingMultipleMode(void);
void MP_UI_SetToneMappingStyleMode(int mode);
// Twelve floats in a row follow the iteration count, so the compiler cannot catch two swapped
// arguments. The getter lists its pointers in the same order, and a parameter added or moved here
// has to move there and in every call as well.
void MP_UI_SetToneMappingStyleModeParameters(int iterations, float softness, float softpow, float detail,
                                             float microDetail, float brightness, float brillance,
                                             float shadows, float lights, float normShadows,
                                             float normLights, float aura, float color);
void MP_UI_GetToneMappingStyleModeParameters(int* iterations, float* softness, float* softpow, float* detail,
                                             float* microDetail, float* brightness, float* brillance,
                                             float* shadows, float* lights, float* normShadows,
                                             float* normLights, float* aura, float* color);
void MP_UI_SetPanoramaMode(int mode);
int MP_UI_GetPanoramaMode(void);
void MP_UI_SetPainterPanoramaMode(int mode);
int MP_UI_GetPainterPanoramaMode(void);
void MP_UI_SetAnimCount(float count);
float MP_UI_GetAnimCount(void);
void MP_UI_SetPOIAllowMode(int mode);
int MP_UI_GetPOIAllowMode(void);
// The flag, the position and the size travel in one call; there is no setter for a single one of
// them, so a caller that changes only x has to pass the other three again.
void MP_UI_SetPOIData(int active, float x, float y, float size);
void MP_UI_GetPOIData(int* active, float* x, float* y, float* size);

// Preview and display
void MP_UI_SetPreviewSize(float megapixels);
// In megapixels, the unit MP_UI_calcPreviewResolution takes for its pixel budget: 2.5 stands for
// 2500000 pixels.
float MP_UI_GetPreviewSize(void);
void MP_UI_SetPreviewScaleMode(int mode);
int MP_UI_GetPreviewScaleMode(void);
// MP_UI_calcPreviewResolution stores its result here on every call, so a value set earlier is
// overwritten by it. It is a ratio of side lengths, not of areas: 6000 pixels of width reduced to
// 3000 give 0.5, and a picture that fits its budget gives 1.
void MP_UI_SetPreviewScalingFactor(float f);
float MP_UI_GetPreviewScalingFactor(void);
// Four ints in a row, the old size before the new one; exchanging the two pairs compiles without a
// warning.
float MP_UI_GetPreviewScalingFactorFromResolution(int width, int height, int newWidth, int newHeight);
void MP_UI_SetImageSizeMode(int mode);
int MP_UI_GetImageSizeMode(void);
void MP_UI_CalcImageSize(int width, int height, unsigned* outWidth, unsigned* outHeight);
// C linkage rules out overloading, so the variant with signed results needs a name of its own.
void MP_UI_CalcImageSizeSigned(int width, int height, int* outWidth, int* outHeight);
void MP_UI_SetDisplayQualityMode(int mode);
int MP_UI_GetDisplayQualityMode(void);
void MP_UI_SetLimitPixelMode(int mode);
int MP_UI_GetLimitPixelMode(void);
void MP_UI_SetHeatmapMode(int mode);
int MP_UI_GetHeatmapMode(void);
void MP_UI_SetRadiusDisplayMode(int mode);
int MP_UI_GetRadiusDisplayMode(void);
void MP_UI_SetActualRadiusSize(float r);
float MP_UI_GetActualRadiusSize(void);
void MP_UI_SetDisplayGammaHDRMode(int mode);
int MP_UI_GetDisplayGammaHDRMode(void);
void MP_UI_SetShowPreviewGenerationMode(int mode);
int MP_UI_GetShowPreviewGenerationMode(void);
void MP_UI_SetPreviewGenerationProgress(float p);
float MP_UI_GetPreviewGenerationProgress(void);
// In milliseconds. Progress and time are stored by separate calls, so a reader that fetches both
// may get them from two different updates.
void MP_UI_SetPreviewGenerationProgressTime(float ms);
float MP_UI_GetPreviewGenerationProgressTime(void);

// HDR, alignment and de-ghosting
void MP_UI_SetHDRGammaValue(float g);
float MP_UI_GetHDRGammaValue(void);
void MP_UI_SetLatitudeOptimizeExponent(float e);
float MP_UI_GetLatitudeOptimizeExponent(void);
void MP_UI_SetAlignMeshSmooth(int mode);
int MP_UI_GetAlignMeshSmooth(void);
void MP_UI_SetAlignMultiPassMode(int mode);
int MP_UI_GetAlignMultiPassMode(void);
void MP_UI_SetAlignMTBSize(int size);
int MP_UI_GetAlignMTBSize(void);
// No getter returns the level itself; its effect on the passes is read through the three getters
// below.
void MP_UI_SetAlignQualityValues(unsigned level);
// What the quality level set for the series' passes: the most passes, the
// least summed improvement of a pass that earns another, and whether a
// picture that did not change in a pass sits out the later ones (1).
int MP_UI_GetAlignMaxPasses(void);
float MP_UI_GetAlignMinimumPassImprovement(void);
int MP_UI_GetAlignSkipUnchanged(void);
void MP_UI_SetDeGhostLocalMode(int mode);
int MP_UI_GetDeGhostLocalMode(void);
void MP_UI_SetDeGhostLocalMethod(int method);
int MP_UI_GetDeGhostLocalMethod(void);
// This setter and the three after it have no getter in this header, so a caller that wants to
// restore the old value later has to remember it.
void MP_UI_SetHDRNormalizeMode(int mode);
void MP_UI_SetFocusNormalizeMode(int mode);
void MP_UI_SetLoadedIsHDRMode(int mode);
void MP_UI_SetIsHDRLuminanceBalanceNeeded(int mode);
void MP_UI_SetIntegralHDRMultiplier(float m);
float MP_UI_GetIntegralHDRMultiplier(void);
void MP_UI_SetIntegralHDRFusionMetric(int metric);
int MP_UI_GetIntegralHDRFusionMetric(void);
void MP_UI_SetIntegralHDRFusionLightProtect(float p);
float MP_UI_GetIntegralHDRFusionLightProtect(void);

// Application workflow switches
void MP_UI_SetRawDevOnLoadMode(int mode);
int MP_UI_GetRawDevOnLoadMode(void);
void MP_UI_SetAskForSaveProjectMode(int mode);
int MP_UI_GetAskForSaveProjectMode(void);
void MP_UI_SetSuppressAutoSyntheticsMode(int mode);
int MP_UI_GetSuppressAutoSyntheticsMode(void);
void MP_UI_SetFilmTypeAfterPPMode(int mode);
int MP_UI_GetFilmTypeAfterPPMode(void);
void MP_UI_SetAnimMode(int mode);
int MP_UI_GetAnimMode(void);
// In milliseconds, and without a getter, unlike the animation mode above.
void MP_UI_SetAnimModeFrameTime(float ms);
void MP_UI_SetBlockUserMode(int mode);
int MP_UI_GetBlockUserMode(void);
void MP_UI_SetKeyPressedMode(int mode);
int MP_UI_GetKeyPressedMode(void);
void MP_UI_SetIsBatchMode(int mode);
int MP_UI_GetIsBatchMode(void);
void MP_UI_SetPPStencilCopyMode(int mode);
int MP_UI_GetPPStencilCopyMode(void);
void MP_UI_SetPPSelectiveCalcMode(int mode);
int MP_UI_GetPPSelectiveCalcMode(void);
void MP_UI_SetPPColorModuleCalcMode(int mode);
int MP_UI_GetPPColorModuleCalcMode(void);
void MP_UI_SetSaveTimeLineMode(int mode);
int MP_UI_GetSaveTimeLineMode(void);
void MP_UI_SetBrushTypeMode(int mode);
int MP_UI_GetBrushTypeMode(void);
void MP_UI_SetShowNoiseAreaMode(int mode);
void MP_UI_SetShowSmartNoiseTextMode(int mode);
void MP_UI_SetCreateHistoryMode(int mode);
int MP_UI_GetCreateHistoryMode(void);

// Calculation state
void MP_UI_SetIsCalculatingMode(int mode);
int MP_UI_GetIsCalculatingMode(void);
// A request is a stored value and interrupts nothing by itself: running work stops only where it
// reads the value and acts on it.
void MP_UI_SetIsCalculatingCancelRequest(int request);
int MP_UI_GetIsCalculatingCancelRequest(void);
void MP_UI_SetGlobalCalculationProgress(float progress);
float MP_UI_GetGlobalCalculationProgress(void);
void MP_UI_ResetGlobalCalculationProgress(void);

// Interface colours, 0xRRGGBB
void MP_UI_SetBackgroundColor(int color);
// With this layout 0xFF8000 is red 255, green 128, blue 0. A Windows COLORREF keeps red in the
// lowest byte instead, so red and blue have to change places before a value goes to GDI.
int MP_UI_GetBackgroundColor(void);
void MP_UI_SetHighlightColor(int color);
void MP_UI_SetHighlightOpacity(float opacity);
void MP_UI_SetButtonBackgroundColor(int color);
int MP_UI_GetButtonBackgroundColor(void);
void MP_UI_SetButtonHoverColor(int color);
int MP_UI_GetButtonHoverColor(void);
void MP_UI_SetLineColor(int color);
// The setter takes a colour alone, but reading needs a variant too, so the two are not a plain
// store and fetch pair.
int MP_UI_GetLineColor(int variant);
void MP_UI_SetFillColor(int color);
void MP_UI_SetBorderColor(int color);
// Neither this colour nor the slider colour below has a setter here.
int MP_UI_GetCheckerBoardColor(int level);
int MP_UI_GetSliderIsChangedColor(void);

// Kept here, used by the blur, compression and deblur units.
void MP_UI_SetBlurMode(int mode);
int MP_UI_GetBlurMode(void);
void MP_UI_SetCompressionLevel(int level);
int MP_UI_GetCompressionLevel(void);
void MP_UI_SetBufferCompressionMode(int mode);
int MP_UI_GetBufferCompressionMode(void);
void MP_UI_SetDeBlurSize(int size);
int MP_UI_GetDeBlurSize(void);
void MP_UI_SetDeBlurKernelDivStep(int step);
int MP_UI_GetDeBlurKernelDivStep(void);

// Restores every setting to the value it has before start-up. Tests use it to
// start each case from a known block.
void MP_ResetSettingsToStaticValues(void);
// Stores the start-up values (the second column of the settings tables).
void MP_SetStartupSettings(void);

#ifdef __cplusplus
}
#endif
