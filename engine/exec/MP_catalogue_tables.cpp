// The name lists of the kernel property catalogue, one list per query and
// value, in the order the catalogue documents them. MP_catalogue.cpp folds them
// into one record per name at first use; the lists stay here so that a change
// to a kernel's properties is a change of one list.
#include "MP_catalogue_tables.h"

#include "MP_catalogue.h"

namespace {

// Kernel names are sorted here into static lists that tie each name to a value, a rule or a flag,
// with one table per question the engine asks about a kernel. Lists are gathered into group rows,
// the rows into tables, and the spans at the end of the file expose the tables to other
// translation units. Everything is constant data with static storage, so the spans stay valid for
// the whole run and nothing has to be called first. The tables are independent, so a new kernel
// needs an entry in each one whose default does not suit it.
constexpr const char* s_importance1[] = {
    "MP_calcPixelTMitercontrast", "MP_calcPixelTMiterbrillance", "MP_calcPixelRetinex",
    "MP_calcPixelLumRetinex", "MP_calcPixelMaskRemove", "MP_calcPixelMaskDetail", "MP_calcPixelMaskNonDetail",
    "MP_calcPixelMaskColor", "MP_calcPixelMaskHighlights", "MP_calcPixelMaskMidtones",
    "MP_calcPixelMaskShadows", "MP_calcPixelMaskMinMax", "MP_calcPixelMaskGradation",
    "MP_calcPixelDeNoiseMedian", "MP_calcPixelDeNoiseMinMax", "MP_calcPixelDeNoiseLumHD",
    "MP_calcPixelMaskDeNoiseLumHD", "MP_calcPixelColorClouds", "MP_calcPixelDeNoiseBanding",
    "MP_calcPixelColorIntensity", "MP_calcPixelColorVibrance", "MP_calcPixelColorTemperature",
    "MP_calcPixelWeighedBW", "MP_calcPixelReduceFog", "MP_calcPixelmanualbwpoint", "MP_calcPixelLightShadow",
    "MP_calcPixelColorLightShadow", "MP_calcPixelChromaticAberration", "MP_calcPixelGaussAura",
    "MP_calcPixelLocalContrast", "MP_calcPixelMaskLocalContrast", "MP_calcPixelSkySmooth",
    "MP_calcPixelImageBloom", "MP_calcPixelHDLumSharpen", "MP_calcPixelMaskHDLumSharpen",
    "MP_calcPixelBasicTools", "MP_calcPixelHighlightRecover", "MP_calcPixelAddGrain", "MP_calcPixelHSL",
    "MP_calcPixelVignette", "MP_calcPixelBWcorrection", "MP_calcPixelToneCalibrate",
    "MP_calcPixelRGBTransform", "MP_calcPixelAutoRGBTransform", "MP_calcPixelGradationLagrange",
    "MP_calcPixelColorGradation", "MP_calcPixelDynamicLuminance", "MP_calcPixelSepia",
    "MP_calcPixelColorBalance", "MP_calcPixelBorder", "MP_calcPixelSoftContrast", "MP_calcPixelSoftDetail",
};

// No name stands in both importance lists, and it should stay that way, since a name in two groups
// would carry two values for one question. The tone mappers are split: ten are here, while the two
// iterative ones and the two Retinex kernels are in the first list.
constexpr const char* s_importance2[] = {
    "MP_calcPixelTMfattal", "MP_calcPixelTMgradlum", "MP_calcPixelTMconstgradlum", "MP_calcPixelTMmeanlog",
    "MP_calcPixelTMmeanexp", "MP_calcPixelTMlummeangrad", "MP_calcPixelTMmeanlin", "MP_calcPixelTMsigmoid",
    "MP_calcPixelTMmeandiff", "MP_calcPixelTMintense", "MP_calcPixelEnhance", "MP_calcPixelColorEnhance",
    "MP_calcPixelMaskLuminance", "MP_calcPixelMaskSaturation", "MP_calcPixelMaskChannelR",
    "MP_calcPixelMaskChannelG", "MP_calcPixelMaskChannelB", "MP_calcPixelDeNoiseAverage",
    "MP_calcPixelDeNoiseGapfill", "MP_calcPixelDeNoiseIterative", "MP_calcPixelDeNoiseHD",
    "MP_calcPixelDeNoiseLumIterHD", "MP_calcPixelDeNoiseColor", "MP_calcPixelOriginalBlend",
    "MP_calcPixelLocalWhitebalance", "MP_calcPixelPolfilter", "MP_calcPixelPastell", "MP_calcPixelWeighedRGB",
    "MP_calcPixelFlattenLuminance", "MP_calcPixelbwpoint", "MP_calcPixelautomaticbwpoint",
    "MP_calcPixelManualRGBpoint", "MP_calcPixelExposureValue", "MP_calcPixelBalanceShadowLight",
    "MP_calcPixelBalanceRGBShadowLight", "MP_calcPixelComicPaint", "MP_calcPixelPencilPaint",
    "MP_calcPixelColorPencilPaint", "MP_calcPixelGaussSmooth", "MP_calcPixelVeilingGlare",
    "MP_calcPixelColorContrast", "MP_calcPixelSharpen", "MP_calcPixelHDSharpen", "MP_calcPixelAnalogGrain",
    "MP_calcPixelAdjustHSL", "MP_calcPixelHueShift", "MP_calcPixelHueExpose", "MP_calcPixelLensCorrection",
    "MP_calcPixelFocus", "MP_calcPixelTiltColor", "MP_calcPixelTiltGamma", "MP_calcPixelWhitebalance",
    "MP_calcPixelLogGradationLagrange", "MP_calcPixelLogColorGradation", "MP_calcPixelLightTuner",
    "MP_calcPixelAddReflector", "MP_calcPixelGreyscale", "MP_calcPixelColorFilter", "MP_calcPixelNegative",
    "MP_calcPixelColorExchange", "MP_calcPixelColorPalette", "MP_calcPixelRotate", "MP_calcPixelChromaticZoom",
    "MP_calcPixelTrapez", "MP_calcPixelOffset", "MP_calcPixelPerspective", "MP_calcPixelHorizon",
    "MP_calcPixelHorMirror", "MP_calcPixelVerMirror", "MP_calcPixelGradientSharpen",
    "MP_calcPixelKernelSharpen", "MP_calcPixelKernelRGBSharpen", "MP_calcPixelLuminanceContrast",
    "MP_calcPixelSoftBorderlight", "MP_calcPixelRedEyes",
};

// Each row pairs the value with the list that gets it. No length is written beside a list, so
// adding a name needs no second edit. A list cannot be emptied, because C++ rejects an array with
// an empty initializer; remove the array together with its row instead.
constexpr MP_CatalogueGroup s_importance[] = {{1, s_importance1}, {2, s_importance2}};

// A geometry index is the zero-based place of the geometry sets among a kernel's arguments, so
// these kernels have one argument ahead of them. Related names do not share an index:
// automaticbwpoint is here, manualbwpoint is at 3 and percentbwpoint at 4.
constexpr const char* s_geometry1[] = {
    "MP_calcPixelMaskRemove", "MP_calcPixelautomaticbwpoint", "MP_calcPixelNegative",
};

// The two Lagrange gradations have their curve at 0 and their geometry at 2. Their colour
// counterparts also have the curve at 0 but the geometry at 4, so the geometry place cannot be
// worked out from the curve place alone.
constexpr const char* s_geometry2[] = {
    "MP_calcPixelDitherFS", "MP_calcPixelHistogramEqualize", "MP_calcPixelGradationLagrange",
    "MP_calcPixelLogGradationLagrange", "MP_calcPixelWeighedBW", "MP_calcPixelHalfWeighedBW",
    "MP_calcPixelReduceFog", "MP_calcPixelWhitebalance", "MP_calcPixelC64", "MP_calcPixelYeartime",
    "MP_calcPixelRedEyes", "MP_calcPixelGaussSmooth", "MP_calcPixelOilpaint", "MP_calcPixelColorSolarize",
    "MP_calcPixelPosterize", "MP_calcPixelUnderWater", "MP_calcPixel3dshowz",
};

// Ten of these kernels also have a curve at index 1, two places before the geometry. Sepia is the
// exception that has its curve at 0, and the others, such as MP_calcPixelOffset, have no curve
// entry.
constexpr const char* s_geometry3[] = {
    "MP_calcPixelSharpen", "MP_calcPixelDeNoiseAverage", "MP_calcPixelDeNoiseMedian",
    "MP_calcPixelDeNoiseMinMax", "MP_calcPixelAddFrame", "MP_calcPixelOffset", "MP_calcPixelPointilize",
    "MP_calcPixelHorMirror", "MP_calcPixelVerMirror", "MP_calcPixelLensCorrection",
    "MP_calcPixelExposureValue", "MP_calcPixelBalanceShadowLight", "MP_calcPixelmanualbwpoint",
    "MP_calcPixelDynamicLuminance", "MP_calcPixelDoubleDynamicLuminance", "MP_calcPixelStructureFilmframe",
    "MP_calcPixelFlags", "MP_calcPixelMotiv", "MP_calcPixelHWMotiv", "MP_calcPixelOriginalBlend",
    "MP_calcPixelLocalWhitebalance", "MP_calcPixelChromaticAberration", "MP_calcPixelColorIntensity",
    "MP_calcPixelColorVibrance", "MP_calcPixelColorMix", "MP_calcPixelColorTemperature",
    "MP_calcPixelColorTint", "MP_calcPixelColorLightShadow", "MP_calcPixelAddReflector", "MP_calcPixelSepia",
    "MP_calcPixelAutoRGBTransform", "MP_calcPixelDaytime", "MP_calcPixelRadialBlur",
    "MP_calcPixelArtworkEnhance", "MP_calcPixelSinCity", "MP_calcPixelInvSinCity", "MP_calcPixelPainting",
    "MP_calcPixel3dsmooth", "MP_calcPixel3dstereo",
};

// Every kernel whose curve index is 2 is in this list, for example MP_calcPixelDeNoiseHD with its
// curve at 2 and geometry at 4. If such a kernel gains a slider ahead of its curve, both indices
// move by one, so its name must change lists in both tables.
constexpr const char* s_geometry4[] = {
    "MP_calcPixelDeNoiseVariance", "MP_calcPixelSkySmooth", "MP_calcPixelDeNoiseHD",
    "MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseLumU2HD",
    "MP_calcPixelRemoveArtifacts", "MP_calcPixelDirSharpen", "MP_calcPixelHDSharpen",
    "MP_calcPixelHDLumSharpen", "MP_calcPixelUHDLumSharpen", "MP_calcPixelU2HDLumSharpen",
    "MP_calcPixelHorizon", "MP_calcPixelDissolve", "MP_calcPixelAirbag", "MP_calcPixelGlasStruct",
    "MP_calcPixelHighlightProtect", "MP_calcPixelHighlightRecover", "MP_calcPixelLightTuner",
    "MP_calcPixelColorGradation", "MP_calcPixelLogColorGradation", "MP_calcPixelColorFilter",
    "MP_calcPixelAddGrain", "MP_calcPixelBleachBypass", "MP_calcPixelVeilingGlare",
    "MP_calcPixelLocalContrast", "MP_calcPixelLocalContour", "MP_calcPixelBlackWhite",
    "MP_calcPixelSoftContrast", "MP_calcPixelSoftDetail", "MP_calcPixelSoftContour",
    "MP_calcPixelSoftRGBContrast", "MP_calcPixelpercentbwpoint", "MP_calcPixelErode", "MP_calcPixelDilate",
    "MP_calcPixelDoppler", "MP_calcPixelWeighedRGB", "MP_calcPixelGammaColor", "MP_calcPixelColorBalance",
    "MP_calcPixelColorExchange", "MP_calcPixelHalftone", "MP_calcPixelTiltGamma", "MP_calcPixelPolfilter",
    "MP_calcPixelPastell", "MP_calcPixelColorContrast", "MP_calcPixelColorClouds", "MP_calcPixelBalanceChroma",
    "MP_calcPixelDeNoiseBanding", "MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseFlatten",
    "MP_calcPixelDeNoiseRecover", "MP_calcPixelStyleOrton", "MP_calcPixelStyleInfrared",
    "MP_calcPixelImageSmooth", "MP_calcPixelGaussAura", "MP_calcPixelColorSmooth", "MP_calcPixelFocus",
    "MP_calcPixelDirBlur", "MP_calcPixelHorBlur", "MP_calcPixelVerBlur", "MP_calcPixelWaxPaint",
    "MP_calcPixelSoftKirlian", "MP_calcPixelFluidKirlian", "MP_calcPixelPlastics", "MP_calcPixelPencilPaint",
    "MP_calcPixelColorPencilPaint", "MP_calcPixelBorder", "MP_calcPixelBubble", "MP_calcPixelSnow",
    "MP_calcPixelFotoMosaik", "MP_calcPixelThemeMosaik", "MP_calcPixel3dfocallength", "MP_calcPixel3ddepthfog",
};

// MP_calcPixelDeNoiseLumIterHD belongs here and not with MP_calcPixelDeNoiseLumHD at 4: its curve
// is at 3 instead of 2, and its geometry is later by the same one place.
constexpr const char* s_geometry5[] = {
    "MP_calcPixelEnhance", "MP_calcPixelColorEnhance", "MP_calcPixelDeNoiseGapfill",
    "MP_calcPixelDeNoiseIterative", "MP_calcPixelDeNoiseLumIterHD", "MP_calcPixelRotate", "MP_calcPixelTrapez",
    "MP_calcPixelPerspective", "MP_calcPixelMagnet", "MP_calcPixelTwirl", "MP_calcPixelBasicTools",
    "MP_calcPixelLightShadow", "MP_calcPixelFractalGrain", "MP_calcPixelStructureProjection",
    "MP_calcPixelStructureVignette", "MP_calcPixelStructureCloth", "MP_calcPixelStructureLinen",
    "MP_calcPixelStructureCrack", "MP_calcPixelStructurePaper", "MP_calcPixelStructureWave",
    "MP_calcPixelStructurePuzzle", "MP_calcPixelCenterLight", "MP_calcPixelLuminanceContrast",
    "MP_calcPixelFlattenLuminance", "MP_calcPixelHSL", "MP_calcPixelTiltColor", "MP_calcPixelStyleButtercream",
    "MP_calcPixelStyleHolga", "MP_calcPixelStyleLomo", "MP_calcPixelStyleDragan", "MP_calcPixelStyleLithPrint",
    "MP_calcPixelStyleLowKey", "MP_calcPixelImageBloom", "MP_calcPixelNeonLight", "MP_calcPixelChannelSmooth",
    "MP_calcPixelWarp", "MP_calcPixelOelbild", "MP_calcPixelTiltShift", "MP_calcPixelReflection",
    "MP_calcPixelCubify", "MP_calcPixelRain", "MP_calcPixelHatching", "MP_calcPixelPsycho",
};

// Eleven of the fourteen kernels flagged as masks have their geometry here. MP_calcPixelMaskRemove
// is at 1, and MP_calcPixelMaskColor and MP_calcPixelMaskMinMax are at 7, so a new mask kernel has
// to be placed by its own arguments and not by its prefix.
constexpr const char* s_geometry6[] = {
    "MP_calcPixelMaskDetail", "MP_calcPixelMaskNonDetail", "MP_calcPixelMaskLuminance",
    "MP_calcPixelMaskSaturation", "MP_calcPixelMaskHighlights", "MP_calcPixelMaskMidtones",
    "MP_calcPixelMaskShadows", "MP_calcPixelMaskChannelR", "MP_calcPixelMaskChannelG",
    "MP_calcPixelMaskChannelB", "MP_calcPixelMaskGradation", "MP_calcPixelGradientHDSharpen",
    "MP_calcPixelGradientSoften", "MP_calcPixelChromaticZoom", "MP_calcPixelKaleidoskop",
    "MP_calcPixelChromaticMove", "MP_calcPixelVignette", "MP_calcPixelStructureStone",
    "MP_calcPixelStructureMetal", "MP_calcPixelAdjustHSL", "MP_calcPixelStyleIndianSummer",
    "MP_calcPixelStyleHighKey", "MP_calcPixelLightPaint",
    "MP_calcPixelComicPaint", "MP_calcPixelStars", "MP_calcPixelMandelbrot", "MP_calcPixelAirBubbles",
    "MP_calcPixelSoapBubbles", "MP_calcPixelPopart", "MP_calcPixel3dlight", "MP_calcPixel3dsnowcover",
};

// All fourteen kernels flagged as tone mapping are in this list, and all have their curve at 5.
// The bokeh pair shows how the number is counted: six sliders take 0 to 5, the combo takes 6, and
// the geometry sets come at 7.
constexpr const char* s_geometry7[] = {
    "MP_calcPixelTMfattal", "MP_calcPixelTMgradlum", "MP_calcPixelTMconstgradlum", "MP_calcPixelTMmeanlog",
    "MP_calcPixelTMmeanexp", "MP_calcPixelTMlummeangrad", "MP_calcPixelTMmeanlin", "MP_calcPixelTMsigmoid",
    "MP_calcPixelTMmeandiff", "MP_calcPixelTMintense", "MP_calcPixelTMitercontrast",
    "MP_calcPixelTMiterbrillance", "MP_calcPixelRetinex", "MP_calcPixelLumRetinex", "MP_calcPixelMaskColor",
    "MP_calcPixelMaskMinMax", "MP_calcPixelGradientSharpen", "MP_calcPixelBalanceRGBShadowLight",
    "MP_calcPixelGreyscale", "MP_calcPixelAnalogGrain", "MP_calcPixelStructureDust",
    "MP_calcPixelStructureLight", "MP_calcPixelStructureDouble", "MP_calcPixelSigmoidColor",
    "MP_calcPixelHueShift", "MP_calcPixelHueExpose", "MP_calcPixelManualRGBpoint", "MP_calcPixelStyleCross",
    "MP_calcPixelSoftRelief", "MP_calcPixelChalkPaint", "MP_calcPixelWaveDistort", "MP_calcPixelTiltFog",
    "MP_calcPixelMoon", "MP_calcPixelRegenbogen", "MP_calcPixelPolarLight", "MP_calcPixel3dstructure",
    // The bokeh kernels read their geometry sets after six sliders and the
    // combo, where the operators' control order puts them.
    "MP_calcPixelBokehBlur", "MP_calcPixelBokehLight",
};

// MP_calcPixelSoftBorderlight has six sliders at 0 to 5, its curve at 6 and its geometry here at
// 8. The two kernel sharpeners are here as well, while MP_calcPixelGradientSharpen is one place
// earlier at 7.
constexpr const char* s_geometry8[] = {
    "MP_calcPixelKernelSharpen", "MP_calcPixelKernelRGBSharpen", "MP_calcPixelStructureSpot",
    "MP_calcPixelSoftBorderlight", "MP_calcPixelToneCalibrate", "MP_calcPixelPaintbrush",
    "MP_calcPixelAquaPaintbrush", "MP_calcPixelLensFlare", "MP_calcPixelLensGlow",
};

// The three masked variants have both their curve and their geometry five places later than the
// plain kernels. MP_calcPixelLocalContrast has 2 and 4, MP_calcPixelMaskLocalContrast has 7 and 9.
// Giving a masked variant the indices of its plain kernel would make the engine look among its
// sliders.
constexpr const char* s_geometry9[] = {
    "MP_calcPixelMaskDeNoiseLumHD", "MP_calcPixelPolygonize", "MP_calcPixelMaskHDLumSharpen",
    "MP_calcPixelAdjustLuminance", "MP_calcPixelMaskLocalContrast", "MP_calcPixelLightBorder",
    "MP_calcPixelFaultExposure", "MP_calcPixelStructureTone", "MP_calcPixelStructureGlow",
    "MP_calcPixelStructureFirework", "MP_calcPixelColorPalette", "MP_calcPixelColorSpectrum",
    "MP_calcPixelBWcorrection", "MP_calcPixelKirlian", "MP_calcPixelFire", "MP_calcPixelSmoke",
    "MP_calcPixelFlash", "MP_calcPixelOrnament", "MP_calcPixel3draytrace", "MP_calcPixel3ddof",
    "MP_calcPixel3drotation",
};

// This is the highest geometry index in the table. MP_calcPixelAutoRGBTransform has its geometry
// at 3, so the two transforms cannot share an entry.
constexpr const char* s_geometry10[] = {
    "MP_calcPixelRGBTransform",
};

// The number in a row is what the kernels in its list get, and the digit in the array name only
// mirrors it. Moving a kernel means moving its name between lists; changing the number in a row
// moves the whole list at once.
constexpr MP_CatalogueGroup s_geometry[] = {{1, s_geometry1}, {2, s_geometry2}, {3, s_geometry3}, {4, s_geometry4}, {5, s_geometry5}, {6, s_geometry6}, {7, s_geometry7}, {8, s_geometry8}, {9, s_geometry9}, {10, s_geometry10}};

// Index 0 is a real place here: the curve is the first argument of these kernels. A reader must
// therefore tell 0 apart from a kernel that has no curve, and cannot use 0 to mean none.
constexpr const char* s_spline0[] = {
    "MP_calcPixelGradationLagrange", "MP_calcPixelLogGradationLagrange", "MP_calcPixelColorGradation",
    "MP_calcPixelLogColorGradation", "MP_calcPixelSepia",
};

// With the curve at 1, each of these kernels has its geometry at 3. The same distance of two holds
// for every curve list from 1 to 7, which gives a quick check when a kernel is added to both
// tables.
constexpr const char* s_spline1[] = {
    "MP_calcPixelDeNoiseAverage", "MP_calcPixelDeNoiseMedian", "MP_calcPixelDeNoiseMinMax",
    "MP_calcPixelSharpen", "MP_calcPixelOriginalBlend", "MP_calcPixelColorTint", "MP_calcPixelColorIntensity",
    "MP_calcPixelColorVibrance", "MP_calcPixelColorTemperature", "MP_calcPixelDaytime",
};

// These kernels have two arguments ahead of the curve and their geometry at 4. The list cuts
// across kernel size: MP_calcPixelDeNoiseLumHD has a fixed 80, MP_calcPixelSoftContrast has 0, and
// MP_calcPixelLocalContrast takes its size from its first control.
constexpr const char* s_spline2[] = {
    "MP_calcPixelDeNoiseVariance", "MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseLumHD",
    "MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelDirSharpen",
    "MP_calcPixelHDSharpen", "MP_calcPixelHDLumSharpen", "MP_calcPixelUHDLumSharpen",
    "MP_calcPixelU2HDLumSharpen", "MP_calcPixelBleachBypass", "MP_calcPixelLocalContrast",
    "MP_calcPixelLocalContour", "MP_calcPixelColorContrast",
    "MP_calcPixelColorClouds", "MP_calcPixelBalanceChroma", "MP_calcPixelDeNoiseBanding",
    "MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseFlatten", "MP_calcPixelDeNoiseRecover",
    "MP_calcPixelVeilingGlare", "MP_calcPixelSoftContrast", "MP_calcPixelSoftDetail",
    "MP_calcPixelSoftContour", "MP_calcPixelSoftRGBContrast",
    "MP_calcPixelErode", "MP_calcPixelDilate", "MP_calcPixelDoppler", "MP_calcPixelImageSmooth",
    "MP_calcPixelDirBlur", "MP_calcPixelHorBlur", "MP_calcPixelVerBlur", "MP_calcPixelPencilPaint",
    "MP_calcPixelColorPencilPaint",
};

// The geometry of each of these kernels is at 5. MP_calcPixelColorEnhance also has its geometry at
// 5 but is not listed, so a geometry index does not imply that a curve exists.
constexpr const char* s_spline3[] = {
    "MP_calcPixelEnhance", "MP_calcPixelDeNoiseGapfill", "MP_calcPixelDeNoiseIterative",
    "MP_calcPixelDeNoiseLumIterHD", "MP_calcPixelBasicTools", "MP_calcPixelLuminanceContrast",
    "MP_calcPixelHSL", "MP_calcPixelImageBloom", "MP_calcPixelWarp", "MP_calcPixelPsycho",
};

// Both kernels have their geometry at 6. MP_calcPixelGradientSharpen is a different case despite
// its name: it has geometry at 7 and no curve entry.
constexpr const char* s_spline4[] = {
    "MP_calcPixelGradientHDSharpen", "MP_calcPixelGradientSoften",
};

// The first fourteen names are exactly the kernels flagged as tone mapping. The three after them
// only share the argument layout, with the curve at 5 and the geometry at 7, so this list must not
// be used to recognise a tone mapper.
constexpr const char* s_spline5[] = {
    "MP_calcPixelTMfattal", "MP_calcPixelTMgradlum", "MP_calcPixelTMconstgradlum", "MP_calcPixelTMmeanlog",
    "MP_calcPixelTMmeanexp", "MP_calcPixelTMlummeangrad", "MP_calcPixelTMmeanlin", "MP_calcPixelTMsigmoid",
    "MP_calcPixelTMmeandiff", "MP_calcPixelTMintense", "MP_calcPixelTMitercontrast",
    "MP_calcPixelTMiterbrillance", "MP_calcPixelRetinex", "MP_calcPixelLumRetinex",
    "MP_calcPixelStructureLight", "MP_calcPixelStructureDouble", "MP_calcPixelWaveDistort",
};

// The operator's curve follows its six sliders.
constexpr const char* s_spline6[] = {
    "MP_calcPixelSoftBorderlight",
};

// The masked local contrast's curve follows its seven sliders.
constexpr const char* s_spline7[] = {
    "MP_calcPixelMaskLocalContrast", "MP_calcPixelMaskDeNoiseLumHD", "MP_calcPixelMaskHDLumSharpen", "MP_calcPixelLightBorder",
    "MP_calcPixelFaultExposure", "MP_calcPixelStructureGlow", "MP_calcPixelStructureTone",
};

// The rows start at 0, unlike the geometry table, which starts at 1. Every name in these lists
// also has a geometry index, but many names with a geometry index have no curve.
constexpr MP_CatalogueGroup s_spline[] = {{0, s_spline0}, {1, s_spline1}, {2, s_spline2}, {3, s_spline3}, {4, s_spline4}, {5, s_spline5}, {6, s_spline6}, {7, s_spline7}};

// The value given to these names is 0, so the list holds the kernels that do not allow scaling,
// the reverse of what the table's name suggests at first sight. Adding a name here switches
// scaling off for it.
constexpr const char* s_scaling0[] = {
    "MP_calcPixelRAWGeometry", "MP_calcPixelDeNoiseAverage", "MP_calcPixelSubDeNoiseAverage",
    "MP_calcPixelDeNoiseMedian", "MP_calcPixelDeNoiseGapfill", "MP_calcPixelDeNoiseMinMax",
    "MP_calcPixelRotate", "MP_calcPixelChromaticZoom", "MP_calcPixelKaleidoskop", "MP_calcPixelAddFrame",
    "MP_calcPixelTrapez", "MP_calcPixelOffset", "MP_calcPixelPerspective", "MP_calcPixelHorizon",
    "MP_calcPixelPointilize", "MP_calcPixelDissolve", "MP_calcPixelHorMirror", "MP_calcPixelVerMirror",
    "MP_calcPixelTwirl", "MP_calcPixelMagnet", "MP_calcPixelWarp", "MP_calcPixelDirBlur",
    "MP_calcPixelHorBlur", "MP_calcPixelVerBlur", "MP_calcPixelDirSharpen", "MP_calcPixelGradientSharpen",
    "MP_calcPixelKernelSharpen", "MP_calcPixelKernelRGBSharpen", "MP_calcPixelAirbag",
    "MP_calcPixelRadialBlur",
};

// The other yes-or-no tables have a single row with value 1, and this one has a single row with
// value 0. Copying a row from one of them without changing the number would turn the answer round
// for the whole list.
constexpr MP_CatalogueGroup s_scaling[] = {{0, s_scaling0}};

// The two kernels share this flag and little else. MP_calcPixelOriginalBlend has its curve at 1
// and size 0, while MP_calcPixelDeNoiseRecover has its curve at 2 and a size taken from its first
// control, so code acting on the flag cannot assume one layout.
constexpr const char* s_originalBlend1[] = {
    "MP_calcPixelOriginalBlend", "MP_calcPixelDeNoiseRecover",
};

constexpr MP_CatalogueGroup s_originalBlend[] = {{1, s_originalBlend1}};

// The two Retinex kernels count as tone mapping although their names lack the TM prefix. A test on
// the prefix would miss them, which is why membership is spelled out by name.
constexpr const char* s_tonemapping1[] = {
    "MP_calcPixelTMmeandiff", "MP_calcPixelTMmeanlog", "MP_calcPixelTMmeanlin", "MP_calcPixelTMmeanexp",
    "MP_calcPixelTMfattal", "MP_calcPixelTMgradlum", "MP_calcPixelTMconstgradlum", "MP_calcPixelTMsigmoid",
    "MP_calcPixelTMlummeangrad", "MP_calcPixelTMintense", "MP_calcPixelTMitercontrast",
    "MP_calcPixelTMiterbrillance", "MP_calcPixelRetinex", "MP_calcPixelLumRetinex",
};

constexpr MP_CatalogueGroup s_tonemapping[] = {{1, s_tonemapping1}};

// MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelMaskHDLumSharpen and MP_calcPixelMaskLocalContrast are
// not in this list although Mask is part of their names. Only the fourteen names here get the
// flag, so the prefix must not be used in its place.
constexpr const char* s_mask1[] = {
    "MP_calcPixelMaskRemove", "MP_calcPixelMaskDetail", "MP_calcPixelMaskNonDetail",
    "MP_calcPixelMaskLuminance", "MP_calcPixelMaskSaturation", "MP_calcPixelMaskColor",
    "MP_calcPixelMaskHighlights", "MP_calcPixelMaskMidtones", "MP_calcPixelMaskShadows",
    "MP_calcPixelMaskChannelR", "MP_calcPixelMaskChannelG", "MP_calcPixelMaskChannelB",
    "MP_calcPixelMaskMinMax", "MP_calcPixelMaskGradation",
};

constexpr MP_CatalogueGroup s_mask[] = {{1, s_mask1}};

// All ten kernels take their size from the first control with factor 50. They differ in CPU
// handling: the six without pyramid in their names are in the list that never runs on the CPU, and
// the four pyramid kernels are not.
constexpr const char* s_focusStacking1[] = {
    "MP_calcPixelHDRfocusstacklin", "MP_calcPixelHDRfocusstacklum", "MP_calcPixelHDRfocusstackmce",
    "MP_calcPixelHDRfocusstackmse", "MP_calcPixelHDRfocusstackvar", "MP_calcPixelHDRfocusstackrgb",
    "MP_calcPixelHDRfocusstackpyramidmce", "MP_calcPixelHDRfocusstackpyramidmse",
    "MP_calcPixelHDRfocusstackpyramidvar", "MP_calcPixelHDRfocusstackpyramidrgb",
};

constexpr MP_CatalogueGroup s_focusStacking[] = {{1, s_focusStacking1}};

// This list overlaps the one that switches scaling off but is not the same. Five kernels there,
// such as MP_calcPixelDeNoiseMedian and MP_calcPixelDeNoiseGapfill, are not here, and
// MP_calcPixelVignette and MP_calcPixelFocus are here but not there. A kernel that changes in one
// list has to be checked against the other.
constexpr const char* s_fullSize1[] = {
    "MP_calcPixelRAWGeometry", "MP_calcPixelRotate", "MP_calcPixelChromaticZoom", "MP_calcPixelKaleidoskop",
    "MP_calcPixelAddFrame", "MP_calcPixelTrapez", "MP_calcPixelOffset", "MP_calcPixelPerspective",
    "MP_calcPixelHorizon", "MP_calcPixelPointilize", "MP_calcPixelDissolve", "MP_calcPixelHorMirror",
    "MP_calcPixelVerMirror", "MP_calcPixelTwirl", "MP_calcPixelVignette", "MP_calcPixelMagnet",
    "MP_calcPixelWarp", "MP_calcPixelDirBlur", "MP_calcPixelHorBlur", "MP_calcPixelVerBlur",
    "MP_calcPixelDirSharpen", "MP_calcPixelGradientSharpen", "MP_calcPixelKernelSharpen",
    "MP_calcPixelKernelRGBSharpen", "MP_calcPixelAirbag", "MP_calcPixelFocus", "MP_calcPixelBorder",
    "MP_calcPixelRadialBlur", "MP_calcPixelLensCorrection", "MP_calcPixelChromaticMove",
    "MP_calcPixelUnderWater", "MP_calcPixelWaveDistort", "MP_calcPixelCenterLight", "MP_calcPixelTiltFog",
    "MP_calcPixelFlash", "MP_calcPixelTiltColor", "MP_calcPixelTiltGamma", "MP_calcPixelTiltShift",
    "MP_calcPixelMandelbrot", "MP_calcPixelPopart", "MP_calcPixelOelbild", "MP_calcPixelPaintbrush",
    "MP_calcPixelAquaPaintbrush", "MP_calcPixelChalkPaint", "MP_calcPixelKirlian", "MP_calcPixelFire",
    "MP_calcPixelSmoke", "MP_calcPixelSoftKirlian", "MP_calcPixelFluidKirlian", "MP_calcPixelGaussSmooth",
    "MP_calcPixelGaussAura", "MP_calcPixelFotoMosaik", "MP_calcPixelThemeMosaik", "MP_calcPixelLightPaint",
};

constexpr MP_CatalogueGroup s_fullSize[] = {{1, s_fullSize1}};

// Membership is the whole answer, so there is no value and no group row. Ten of the fourteen tone
// mapping kernels are listed; MP_calcPixelTMsigmoid, MP_calcPixelTMintense and the two Retinex
// kernels are left out, so the tone mapping flag cannot stand in for this list.
constexpr const char* s_reducedMultiplier[] = {
    "MP_calcPixelTMfattal", "MP_calcPixelTMgradlum", "MP_calcPixelTMconstgradlum", "MP_calcPixelTMmeanlog",
    "MP_calcPixelTMmeanexp", "MP_calcPixelTMlummeangrad", "MP_calcPixelTMmeanlin", "MP_calcPixelTMmeandiff",
    "MP_calcPixelTMitercontrast", "MP_calcPixelTMiterbrillance",
};

// Zero is a stated size here, not a sign that the size is unknown. It does not mean the kernel can
// work on a part of the picture: MP_calcPixelRotate and MP_calcPixelMandelbrot have size 0 and are
// also in the full-size list.
constexpr const char* s_sizeConstant0[] = {
    "MP_calcPixelRAWGeometry", "MP_calcPixelOriginalBlend", "MP_calcPixelSyntheticExposePicture",
    "MP_calcPixelReExposePicture", "MP_calcPixelColorIntensity", "MP_calcPixelColorVibrance",
    "MP_calcPixelColorMix", "MP_calcPixelColorTemperature", "MP_calcPixelDaytime", "MP_calcPixelYeartime",
    "MP_calcPixelPastell", "MP_calcPixelWeighedBW", "MP_calcPixelHalfWeighedBW", "MP_calcPixelWeighedRGB",
    "MP_calcPixelFlattenLuminance", "MP_calcPixelColorTint", "MP_calcPixelbwpoint",
    "MP_calcPixelmanualbwpoint", "MP_calcPixelautomaticbwpoint", "MP_calcPixelManualRGBpoint",
    "MP_calcPixelLightShadow", "MP_calcPixelColorLightShadow", "MP_calcPixelExposureValue",
    "MP_calcPixelBalanceShadowLight", "MP_calcPixelBalanceRGBShadowLight", "MP_calcPixelLightPaint",
    "MP_calcPixelGaussSmooth", "MP_calcPixelGaussAura", "MP_calcPixelBalanceChroma", "MP_calcPixelNeonLight",
    "MP_calcPixelBasicTools", "MP_calcPixelHighlightProtect", "MP_calcPixelHighlightRecover",
    "MP_calcPixelAddGrain", "MP_calcPixelFractalGrain", "MP_calcPixelAnalogGrain", "MP_calcPixelHSL",
    "MP_calcPixelAdjustHSL", "MP_calcPixelHueShift", "MP_calcPixelHueExpose", "MP_calcPixelVignette",
    "MP_calcPixelCenterLight", "MP_calcPixelLensCorrection", "MP_calcPixelChromaticMove",
    "MP_calcPixelTiltFog", "MP_calcPixelFlash", "MP_calcPixelTiltColor", "MP_calcPixelTiltGamma",
    "MP_calcPixelBWcorrection", "MP_calcPixelToneCalibrate", "MP_calcPixelRGBTransform",
    "MP_calcPixelAutoRGBTransform", "MP_calcPixelRetinex", "MP_calcPixelLumRetinex",
    "MP_calcPixelHistogramEqualize", "MP_calcPixelWhitebalance", "MP_calcPixelLogGradationLagrange",
    "MP_calcPixelAdjustLuminance", "MP_calcPixelColorGradation", "MP_calcPixelLogColorGradation",
    "MP_calcPixelDynamicLuminance", "MP_calcPixelDoubleDynamicLuminance", "MP_calcPixelBleachBypass",
    "MP_calcPixelPosterize", "MP_calcPixelChalkPaint", "MP_calcPixelUnderWater", "MP_calcPixelColorSolarize",
    "MP_calcPixelGreyscale", "MP_calcPixelColorFilter", "MP_calcPixelNegative", "MP_calcPixelGammaColor",
    "MP_calcPixelSigmoidColor", "MP_calcPixelSepia", "MP_calcPixelColorBalance", "MP_calcPixelColorExchange",
    "MP_calcPixelColorPalette", "MP_calcPixelColorSpectrum", "MP_calcPixelMandelbrot", "MP_calcPixelC64",
    "MP_calcPixelHalftone", "MP_calcPixelPainting", "MP_calcPixelBubble", "MP_calcPixelAirbag",
    "MP_calcPixelRotate", "MP_calcPixelChromaticZoom", "MP_calcPixelKaleidoskop", "MP_calcPixelAddFrame",
    "MP_calcPixelTrapez", "MP_calcPixelOffset", "MP_calcPixelPerspective", "MP_calcPixelHorizon",
    "MP_calcPixelPointilize", "MP_calcPixelDissolve", "MP_calcPixelHorMirror", "MP_calcPixelVerMirror",
    "MP_calcPixelTwirl", "MP_calcPixelMagnet", "MP_calcPixelWaveDistort", "MP_calcPixelBorder",
    "MP_calcPixelColorSpaceConversion", "MP_calcPixelSinCity", "MP_calcPixelInvSinCity", "MP_calcPixelStars",
    "MP_calcPixelOrnament", "MP_calcPixelReflection", "MP_calcPixelMoon", "MP_calcPixelGlasStruct",
    "MP_calcPixelCubify", "MP_calcPixelLightBorder", "MP_calcPixelFaultExposure", "MP_calcPixelStructureTone",
    "MP_calcPixelStructureDust", "MP_calcPixelStructureLight", "MP_calcPixelStructureGlow",
    "MP_calcPixelStructureSpot", "MP_calcPixelStructureFirework", "MP_calcPixelStructureDouble",
    "MP_calcPixelStructureFilmframe", "MP_calcPixelStructureProjection", "MP_calcPixelStructureVignette",
    "MP_calcPixelStructureCloth", "MP_calcPixelStructureLinen", "MP_calcPixelStructureCrack",
    "MP_calcPixelStructureStone", "MP_calcPixelStructurePaper", "MP_calcPixelStructureMetal",
    "MP_calcPixelStructureWave", "MP_calcPixelStructurePuzzle", "MP_calcPixelFlags", "MP_calcPixelMotiv",
    "MP_calcPixelHWMotiv", "MP_calcPixelLensFlare", "MP_calcPixelLensGlow", "MP_calcPixelRain",
    "MP_calcPixelHatching", "MP_calcPixelSnow", "MP_calcPixelAirBubbles", "MP_calcPixelSoapBubbles",
    "MP_calcPixelRegenbogen", "MP_calcPixelPolarLight", "MP_calcPixelPopart", "MP_calcPixelPsycho",
    "MP_calcPixelSoftContrast", "MP_calcPixelLuminanceContrast", "MP_calcPixelSoftDetail",
    "MP_calcPixelSoftContour", "MP_calcPixelSoftRGBContrast", "MP_calcPixelSoftBorderlight",
    "MP_calcPixelRemoveArtifacts", "MP_calcPixelDitherFS", "MP_calcPixelpercentbwpoint", "MP_calcPixelRedEyes",
    "MP_calcPixelFotoMosaik", "MP_calcPixelThemeMosaik", "MP_calcPixelHDRaverage",
    "MP_calcPixelFastHDRentropy", "MP_calcPixelFastHDRmaxentropy", "MP_calcPixelFastHDRrgrbgb",
    "MP_calcPixelFastHDRdistance", "MP_calcPixelFastHDRabsdist", "MP_calcPixelFastHDRrgbabsdist",
};

// All fourteen flagged mask kernels have size 1, followed by five small denoise and sharpen
// kernels. A new mask kernel therefore needs its name both here and in the mask list, as neither
// table is derived from the other.
constexpr const char* s_sizeConstant1[] = {
    "MP_calcPixelMaskRemove", "MP_calcPixelMaskDetail", "MP_calcPixelMaskNonDetail",
    "MP_calcPixelMaskLuminance", "MP_calcPixelMaskSaturation", "MP_calcPixelMaskColor",
    "MP_calcPixelMaskHighlights", "MP_calcPixelMaskMidtones", "MP_calcPixelMaskShadows",
    "MP_calcPixelMaskChannelR", "MP_calcPixelMaskChannelG", "MP_calcPixelMaskChannelB",
    "MP_calcPixelMaskMinMax", "MP_calcPixelMaskGradation", "MP_calcPixelDeNoiseMedian",
    "MP_calcPixelDeNoiseGapfill", "MP_calcPixelDeNoiseMinMax", "MP_calcPixelSharpen", "MP_calcPixelSubSharpen",
};

// MP_calcPixelDeNoiseAverage needs 2 where MP_calcPixelDeNoiseMedian and MP_calcPixelDeNoiseMinMax
// need 1, although the three share their curve and geometry places. MP_calcPixelSubDeNoiseAverage
// has the same 2 as the kernel it is named after.
constexpr const char* s_sizeConstant2[] = {
    "MP_calcPixelCombinedPrePass", "MP_calcPixelDeNoiseAverage", "MP_calcPixelSubDeNoiseAverage",
};

constexpr const char* s_sizeConstant10[] = {
    "MP_calcPixelErode", "MP_calcPixelDilate", "MP_calcPixelDoppler",
};

// The size is fixed and does not follow a control. MP_calcPixelGradientHDSharpen is not part of
// this set; its size grows with its first control.
constexpr const char* s_sizeConstant25[] = {
    "MP_calcPixelGradientSharpen", "MP_calcPixelKernelSharpen", "MP_calcPixelKernelRGBSharpen",
};

// The UHD kernels have the same 80 as the HD ones, and only the U2HD pair goes up to 100. The
// masked variants have the size of their plain kernels even though their argument places differ.
constexpr const char* s_sizeConstant80[] = {
    "MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseLumHD", "MP_calcPixelMaskDeNoiseLumHD",
    "MP_calcPixelDeNoiseLumIterHD", "MP_calcPixelDeNoiseLumUHD", "MP_calcPixelHDSharpen",
    "MP_calcPixelHDLumSharpen", "MP_calcPixelMaskHDLumSharpen", "MP_calcPixelUHDLumSharpen",
};

constexpr const char* s_sizeConstant100[] = {
    "MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelU2HDLumSharpen",
};

// This is the largest constant size. Since the rule is Constant, neither a control nor the scale
// lowers it, so a small preview asks for the same 256 as a full picture.
constexpr const char* s_sizeConstant256[] = {
    "MP_calcPixelBokehBlur", "MP_calcPixelBokehLight",
};

// The size is 500 times the first control times the scale, cut to a whole number. With a control
// of 0.5 and a scale of 0.5 that is 125, and with the control at 0 it is 0. The first argument of
// these kernels must stay the one that sets the reach, as the rule reads p[0][0] and nothing else.
constexpr const char* s_sizeScaledControl500[] = {
    "MP_calcPixelEnhance", "MP_calcPixelColorEnhance", "MP_calcPixelArtworkEnhance", "MP_calcPixelOilpaint",
    "MP_calcPixelTMmeandiff", "MP_calcPixelTMmeanlog", "MP_calcPixelTMmeanlin", "MP_calcPixelTMmeanexp",
    "MP_calcPixelTMfattal", "MP_calcPixelTMgradlum", "MP_calcPixelTMconstgradlum", "MP_calcPixelTMsigmoid",
    "MP_calcPixelTMlummeangrad", "MP_calcPixelTMintense", "MP_calcPixelTMitercontrast",
    "MP_calcPixelTMiterbrillance", "MP_calcPixelLocalWhitebalance", "MP_calcPixelPolfilter",
    "MP_calcPixelReduceFog", "MP_calcPixelChannelSmooth", "MP_calcPixelImageSmooth",
    "MP_calcPixelVeilingGlare", "MP_calcPixelLocalContrast", "MP_calcPixelMaskLocalContrast",
    "MP_calcPixelLocalContour", "MP_calcPixelColorContrast", "MP_calcPixelColorClouds",
    "MP_calcPixelDeNoiseBanding", "MP_calcPixelColorSmooth", "MP_calcPixelSkySmooth", "MP_calcPixelImageBloom",
    "MP_calcPixelFocus", "MP_calcPixelTiltShift", "MP_calcPixelWarp", "MP_calcPixelBlackWhite",
};

// With the first control at 0.25 and a scale of 0.5 the size is 25. This kernel is also in the
// full-size list and has scaling switched off.
constexpr const char* s_sizeScaledControl200[] = {
    "MP_calcPixelRadialBlur",
};

// A control of 0.75 at scale 0.5 gives 18.75, which the cast cuts to 18. The cast drops the
// fraction and does not round, so a product below 1 gives size 0. Six HDR focus stacking kernels
// and their four pyramid forms share the factor with the plain HDR kernels.
constexpr const char* s_sizeScaledControl50[] = {
    "MP_calcPixelDeNoiseVariance", "MP_calcPixelDeNoiseIterative", "MP_calcPixelComicPaint",
    "MP_calcPixelDeNoiseFlatten", "MP_calcPixelDeNoiseRecover", "MP_calcPixelLightTuner",
    "MP_calcPixelWaxPaint", "MP_calcPixelGradientHDSharpen", "MP_calcPixelGradientSoften",
    "MP_calcPixelSoftRelief", "MP_calcPixelOelbild", "MP_calcPixelPlastics", "MP_calcPixelPolygonize",
    "MP_calcPixelHDRlinear", "MP_calcPixelHDRlumrgb", "MP_calcPixelHDRloglinear",
    "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig", "MP_calcPixelHDRlumentropy",
    "MP_calcPixelHDRdetail", "MP_calcPixelHDRrgbdetail", "MP_calcPixelHDRfocusstacklin",
    "MP_calcPixelHDRfocusstacklum", "MP_calcPixelHDRfocusstackrgb", "MP_calcPixelHDRfocusstackvar",
    "MP_calcPixelHDRfocusstackmse", "MP_calcPixelHDRfocusstackmce", "MP_calcPixelHDRfocusstackpyramidmse",
    "MP_calcPixelHDRfocusstackpyramidmce", "MP_calcPixelHDRfocusstackpyramidrgb",
    "MP_calcPixelHDRfocusstackpyramidvar",
};

// The smaller factor makes truncation matter more: a control of 0.5 at scale 0.5 gives 7.5 and so
// a size of 7.
constexpr const char* s_sizeScaledControl30[] = {
    "MP_calcPixelChromaticAberration",
};

constexpr const char* s_sizeScaledControlThird50[] = {
    "MP_calcPixelDeNoiseColor",
};

// The size depends on the scale alone, so no control is read: at scale 0.25 it is 125 whatever the
// sliders say. The directional blurs and MP_calcPixelDirSharpen are in the same group as seven of
// the style kernels.
constexpr const char* s_sizeScaled500[] = {
    "MP_calcPixelDirBlur", "MP_calcPixelHorBlur", "MP_calcPixelVerBlur", "MP_calcPixelDirSharpen",
    "MP_calcPixelStyleIndianSummer", "MP_calcPixelStyleDragan", "MP_calcPixelStyleLithPrint",
    "MP_calcPixelStyleInfrared", "MP_calcPixelStyleHighKey", "MP_calcPixelStyleLowKey",
    "MP_calcPixelStyleCross",
};

// The style kernels are spread over four factors: 500, 100, 80 and 50. A new one has to be placed
// by its own reach and not by the Style prefix.
constexpr const char* s_sizeScaled100[] = {
    "MP_calcPixelStyleOrton", "MP_calcPixelStyleLomo",
};

constexpr const char* s_sizeScaled80[] = {
    "MP_calcPixelStyleHolga",
};

constexpr const char* s_sizeScaled50[] = {
    "MP_calcPixelStyleButtercream",
};

// At scale 0.5 the product is 12.5 and the size 12. MP_calcPixelKirlian, MP_calcPixelFire and
// MP_calcPixelSmoke are full-size kernels too, while the two pencil kernels and
// MP_calcPixelAddReflector are not.
constexpr const char* s_sizeScaled25[] = {
    "MP_calcPixelPencilPaint", "MP_calcPixelColorPencilPaint", "MP_calcPixelKirlian", "MP_calcPixelFire",
    "MP_calcPixelSmoke", "MP_calcPixelSoftKirlian", "MP_calcPixelFluidKirlian", "MP_calcPixelAddReflector",
};

// With so small a factor the result falls to 2 at scale 0.5 and to 0 for a scale below 0.2, so
// code using the size has to cope with 0.
constexpr const char* s_sizeScaled5[] = {
    "MP_calcPixelPaintbrush", "MP_calcPixelAquaPaintbrush",
};

// The first control is itself the size in pixels, cut to a whole number: 7.75 gives 7. No scale is
// applied, so a caller working on a reduced picture has to pass a control that already fits it.
constexpr const char* s_sizeControl1[] = {
    "MP_calcPixelHDRlinBlurHorVer",
};

// A row holds the rule, its number and the kernels. The number means different things by rule: the
// size itself for Constant, a factor for the scaled rules, while Control uses the first argument
// as it is. The number must therefore be changed together with the rule. The trailing notes give
// each result, and they have to be kept in step by hand.
constexpr MP_KernelSizeGroup s_size[] = {
    {MP_KernelSizeRule::Constant, 0.0f, s_sizeConstant0}, // 0
    {MP_KernelSizeRule::Constant, 1.0f, s_sizeConstant1}, // 1
    {MP_KernelSizeRule::Constant, 2.0f, s_sizeConstant2}, // 2
    {MP_KernelSizeRule::Constant, 10.0f, s_sizeConstant10}, // 10
    {MP_KernelSizeRule::Constant, 25.0f, s_sizeConstant25}, // 25
    {MP_KernelSizeRule::Constant, 80.0f, s_sizeConstant80}, // 80
    {MP_KernelSizeRule::Constant, 100.0f, s_sizeConstant100}, // 100
    {MP_KernelSizeRule::Constant, 256.0f, s_sizeConstant256}, // 256
    {MP_KernelSizeRule::ScaledControl, 500.0f, s_sizeScaledControl500}, // (int)(500 * p[0][0] * s)
    {MP_KernelSizeRule::ScaledControl, 200.0f, s_sizeScaledControl200}, // (int)(200 * p[0][0] * s)
    {MP_KernelSizeRule::ScaledControl, 50.0f, s_sizeScaledControl50}, // (int)(50 * p[0][0] * s)
    {MP_KernelSizeRule::ScaledControl, 30.0f, s_sizeScaledControl30}, // (int)(30 * p[0][0] * s)
    {MP_KernelSizeRule::ScaledControlThird, 50.0f, s_sizeScaledControlThird50}, // (int)(50 * p[0][0] / 3 * s)
    {MP_KernelSizeRule::Scaled, 500.0f, s_sizeScaled500}, // (int)(500 * s)
    {MP_KernelSizeRule::Scaled, 100.0f, s_sizeScaled100}, // (int)(100 * s)
    {MP_KernelSizeRule::Scaled, 80.0f, s_sizeScaled80}, // (int)(80 * s)
    {MP_KernelSizeRule::Scaled, 50.0f, s_sizeScaled50}, // (int)(50 * s)
    {MP_KernelSizeRule::Scaled, 25.0f, s_sizeScaled25}, // (int)(25 * s)
    {MP_KernelSizeRule::Scaled, 5.0f, s_sizeScaled5}, // (int)(5 * s)
    {MP_KernelSizeRule::Control, 1.0f, s_sizeControl1}, // (int)p[0][0]
};

// These five kernels have the same layout in the other tables, curve at 1 and geometry at 3, so
// one rule can look at the same argument places for all of them. A kernel with another layout
// should not be added just because its effect is similar.
constexpr const char* s_neededSharpen[] = {
    "MP_calcPixelSharpen", "MP_calcPixelDeNoiseAverage", "MP_calcPixelDeNoiseMedian",
    "MP_calcPixelDeNoiseMinMax", "MP_calcPixelColorTint",
};

constexpr const char* s_neededAddGrain[] = {
    "MP_calcPixelAddGrain",
};

// MP_calcPixelColorLightShadow has its own rule further down. Its geometry is at 3 and not at 5 as
// here, so the two kernels have different numbers of arguments ahead of it.
constexpr const char* s_neededLightShadow[] = {
    "MP_calcPixelLightShadow",
};

// Of the kernels with bwpoint in their names, only this one has an entry. The automatic, percent
// and plain forms are in none of these lists.
constexpr const char* s_neededManualBWPoint[] = {
    "MP_calcPixelmanualbwpoint",
};

constexpr const char* s_neededRedEyes[] = {
    "MP_calcPixelRedEyes",
};

// The plain MP_calcPixelWhitebalance is judged by a separate rule. It has its geometry at 2 and
// size 0, where this one has 3 and a size that follows its first control.
constexpr const char* s_neededLocalWhitebalance[] = {
    "MP_calcPixelLocalWhitebalance",
};

constexpr const char* s_neededColorBalance[] = {
    "MP_calcPixelColorBalance",
};

constexpr const char* s_neededColorMix[] = {
    "MP_calcPixelColorMix",
};

// Both kernels have their geometry at 9, size 0 and no curve, so the rule meets the same argument
// layout for either name.
constexpr const char* s_neededColorPalette[] = {
    "MP_calcPixelColorPalette", "MP_calcPixelColorSpectrum",
};

// MP_calcPixelBasicTools shares the HSL rule and also the HSL layout, with the curve at 3 and the
// geometry at 5. MP_calcPixelAdjustHSL has geometry at 6 and no curve, and is not covered by this
// rule.
constexpr const char* s_neededHSL[] = {
    "MP_calcPixelHSL", "MP_calcPixelBasicTools",
};

// Both kernels have geometry at 7, and so seven arguments ahead of it. If one of them gains a
// control, the shared rule has to be checked as well as the index tables.
constexpr const char* s_neededHueShift[] = {
    "MP_calcPixelHueShift", "MP_calcPixelHueExpose",
};

constexpr const char* s_neededColorLightShadow[] = {
    "MP_calcPixelColorLightShadow",
};

constexpr const char* s_neededWhitebalance[] = {
    "MP_calcPixelWhitebalance",
};

constexpr const char* s_neededImageBloom[] = {
    "MP_calcPixelImageBloom",
};

constexpr const char* s_neededRadialBlur[] = {
    "MP_calcPixelRadialBlur",
};

// The curve and geometry places are those of the kernels under the Sharpen rule, yet the kernel
// has a rule of its own. An equal layout is not enough reason to merge two rules.
constexpr const char* s_neededColorTemperature[] = {
    "MP_calcPixelColorTemperature",
};

constexpr const char* s_neededImageSmooth[] = {
    "MP_calcPixelImageSmooth",
};

// Both kernels start with their curve, at index 0, and have no slider at that place.
// MP_calcPixelColorGradation and its Log form also start with a curve but are not under this rule;
// their geometry is two places later.
constexpr const char* s_neededGradation[] = {
    "MP_calcPixelGradationLagrange", "MP_calcPixelLogGradationLagrange",
};

constexpr const char* s_neededBWCorrection[] = {
    "MP_calcPixelBWcorrection",
};

// MP_calcPixelLocalContour is judged with the Soft kernels, not with the Local ones, and
// MP_calcPixelSoftContour is not listed here. The grouping goes by rule and not by name, so a name
// must not be moved to tidy the list.
constexpr const char* s_neededSoftContrast[] = {
    "MP_calcPixelSoftContrast", "MP_calcPixelSoftDetail", "MP_calcPixelLocalContour",
};

constexpr const char* s_neededSoftRGBContrast[] = {
    "MP_calcPixelSoftRGBContrast",
};

// The two kernels agree in curve place 2, geometry place 4 and in a size that follows the first
// control with factor 500.
constexpr const char* s_neededLocalContrast[] = {
    "MP_calcPixelLocalContrast", "MP_calcPixelColorContrast",
};

// Each row ties a rule to the kernels it decides for, and a name appears in one row only. A new
// rule needs a value in MP_ExecutionNeededRule, code that evaluates it and a row here; adding a
// kernel to an existing rule needs just its name in the list.
constexpr MP_ExecutionNeededGroup s_needed[] = {
    {MP_ExecutionNeededRule::Sharpen, s_neededSharpen},
    {MP_ExecutionNeededRule::AddGrain, s_neededAddGrain},
    {MP_ExecutionNeededRule::LightShadow, s_neededLightShadow},
    {MP_ExecutionNeededRule::ManualBWPoint, s_neededManualBWPoint},
    {MP_ExecutionNeededRule::RedEyes, s_neededRedEyes},
    {MP_ExecutionNeededRule::LocalWhitebalance, s_neededLocalWhitebalance},
    {MP_ExecutionNeededRule::ColorBalance, s_neededColorBalance},
    {MP_ExecutionNeededRule::ColorMix, s_neededColorMix},
    {MP_ExecutionNeededRule::ColorPalette, s_neededColorPalette},
    {MP_ExecutionNeededRule::HSL, s_neededHSL},
    {MP_ExecutionNeededRule::HueShift, s_neededHueShift},
    {MP_ExecutionNeededRule::ColorLightShadow, s_neededColorLightShadow},
    {MP_ExecutionNeededRule::Whitebalance, s_neededWhitebalance},
    {MP_ExecutionNeededRule::ImageBloom, s_neededImageBloom},
    {MP_ExecutionNeededRule::RadialBlur, s_neededRadialBlur},
    {MP_ExecutionNeededRule::ColorTemperature, s_neededColorTemperature},
    {MP_ExecutionNeededRule::ImageSmooth, s_neededImageSmooth},
    {MP_ExecutionNeededRule::Gradation, s_neededGradation},
    {MP_ExecutionNeededRule::BWCorrection, s_neededBWCorrection},
    {MP_ExecutionNeededRule::SoftContrast, s_neededSoftContrast},
    {MP_ExecutionNeededRule::SoftRGBContrast, s_neededSoftRGBContrast},
    {MP_ExecutionNeededRule::LocalContrast, s_neededLocalContrast},
};

// These are five of the nine kernels with size 80. The two UHD kernels are under the next rule,
// and the two masked variants are under none of the three, so the size cannot be used to find this
// group.
constexpr const char* s_slowDetail[] = {
    "MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumIterHD",
    "MP_calcPixelHDSharpen", "MP_calcPixelHDLumSharpen",
};

// The UHD kernels have the same size of 80 as the HD ones, so this separate rule is what sets them
// apart.
constexpr const char* s_slowUltraDetail[] = {
    "MP_calcPixelDeNoiseLumUHD", "MP_calcPixelUHDLumSharpen",
};

// The same pair makes up the size 100 group, so a further kernel of this kind would need its name
// in both lists.
constexpr const char* s_slowUltra2Detail[] = {
    "MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelU2HDLumSharpen",
};

// The table stores a rule and not a yes or no, so the answer for a listed kernel is worked out by
// the code that evaluates the rule. The list a kernel is in decides which of the three tests it
// gets.
constexpr MP_SlowGPUGroup s_slowGPU[] = {
    {MP_SlowGPURule::Detail, s_slowDetail},
    {MP_SlowGPURule::UltraDetail, s_slowUltraDetail},
    {MP_SlowGPURule::Ultra2Detail, s_slowUltra2Detail},
};

// The CPU question is spread over three tables: this one, the flag table and the never list. No
// kernel is in more than one of them, so the order in which they are consulted does not matter as
// long as this holds.
constexpr const char* s_cpuByLuminanceMode[] = {
    "MP_calcPixelTMintense",
};

// Each row stores the address of a flag and not its value. The table can thus be a compile-time
// constant while the flag is read later, and a change to the flag is seen as long as the reader
// follows the pointer at that time. Name and variable must match by hand: a row with the wrong
// flag still compiles.
constexpr MP_ForceCPUFlagEntry s_cpuByFlag[] = {
    {"MP_calcPixelReExposePicture", &forceCPU_MP_calcPixelReExposePicture},
    {"MP_calcPixelSyntheticExposePicture", &forceCPU_MP_calcPixelSyntheticExposePicture},
    {"MP_calcPixelDeNoiseMedian", &forceCPU_MP_calcPixelDeNoiseMedian},
    {"MP_calcPixelColorSpaceConversion", &forceCPU_MP_calcPixelColorSpaceConversion},
    {"MP_calcPixelDeNoiseLumHD", &forceCPU_MP_calcPixelDeNoiseLumHD},
    {"MP_calcPixelHDLumSharpen", &forceCPU_MP_calcPixelHDLumSharpen},
    {"MP_calcPixelHDRlumentropy", &forceCPU_MP_calcPixelHDRlumentropy},
    {"MP_calcPixelHDRlumrgb", &forceCPU_MP_calcPixelHDRlumrgb},
    {"MP_calcPixelHDRlinear", &forceCPU_MP_calcPixelHDRlinear},
    {"MP_calcPixelHDRloglinear", &forceCPU_MP_calcPixelHDRloglinear},
    {"MP_calcPixelHDRquadriclinear", &forceCPU_MP_calcPixelHDRquadriclinear},
    {"MP_calcPixelHDRsatlig", &forceCPU_MP_calcPixelHDRsatlig},
};

// Close relatives are not implied. MP_calcPixelPencilPaint is listed but
// MP_calcPixelColorPencilPaint is not, and MP_calcPixelDeNoiseLumUHD is listed while
// MP_calcPixelDeNoiseLumHD follows its flag. A variant has to be named itself to be covered.
constexpr const char* s_cpuNever[] = {
    "MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelChromaticAberration",
    "MP_calcPixelComicPaint", "MP_calcPixelPencilPaint", "MP_calcPixelChannelSmooth",
    "MP_calcPixelImageSmooth", "MP_calcPixelColorClouds", "MP_calcPixelDeNoiseBanding",
    "MP_calcPixelSkySmooth", "MP_calcPixelPlastics", "MP_calcPixelWarp", "MP_calcPixelHDRfocusstacklin",
    "MP_calcPixelHDRfocusstacklum", "MP_calcPixelHDRfocusstackrgb", "MP_calcPixelHDRfocusstackvar",
    "MP_calcPixelHDRfocusstackmse", "MP_calcPixelHDRfocusstackmce",
};

} // namespace

// A const object at namespace scope has internal linkage by default, so extern is needed for other
// files to link to it. The spans hold only a pointer and a length, and can be set up at compile
// time, so they are ready even for code that runs during static initialization.
extern const std::span<const MP_CatalogueGroup> MP_catalogueImportance{s_importance};
extern const std::span<const MP_CatalogueGroup> MP_catalogueGeometryIndex{s_geometry};
extern const std::span<const MP_CatalogueGroup> MP_catalogueSplineIndex{s_spline};
// The rows behind this span carry 0, so finding a name in it means that scaling is not allowed.
// Code that only tested for presence would get the answer the wrong way round.
extern const std::span<const MP_CatalogueGroup> MP_catalogueAllowsScaling{s_scaling};
extern const std::span<const MP_CatalogueGroup> MP_catalogueIsOriginalBlend{s_originalBlend};
extern const std::span<const MP_CatalogueGroup> MP_catalogueIsTonemapping{s_tonemapping};
extern const std::span<const MP_CatalogueGroup> MP_catalogueIsMask{s_mask};
extern const std::span<const MP_CatalogueGroup> MP_catalogueIsFocusStacking{s_focusStacking};
extern const std::span<const MP_CatalogueGroup> MP_catalogueNeedFullSize{s_fullSize};
// This span runs over names and not over groups. Names have to be compared by their text: C++ does
// not promise that two equal string literals share an address, so comparing pointers could miss a
// match.
extern const std::span<const char* const> MP_catalogueReducedMultiplier{s_reducedMultiplier};
// The rows give a rule and a number, not a finished size. For the rules that use a control or the
// scale, the size must be worked out for each call and cannot be stored once per kernel.
extern const std::span<const MP_KernelSizeGroup> MP_catalogueKernelSize{s_size};
extern const std::span<const MP_ExecutionNeededGroup> MP_catalogueExecutionNeeded{s_needed};
extern const std::span<const MP_SlowGPUGroup> MP_catalogueSlowGPU{s_slowGPU};
extern const std::span<const char* const> MP_catalogueCPUByLuminanceMode{s_cpuByLuminanceMode};
// The element type holds a name and a flag address, so this span cannot be walked by the code that
// reads the plain name lists before and after it.
extern const std::span<const MP_ForceCPUFlagEntry> MP_catalogueCPUByFlag{s_cpuByFlag};
// A missing comma in this or any other name list still compiles, because C++ joins neighbouring
// string literals. Two kernels would then vanish from the list and one long name that matches
// nothing would take their place.
extern const std::span<const char* const> MP_catalogueCPUNever{s_cpuNever};
