/*
 * Holds the preset values and their texts as two constant arrays joined only by row index. The
 * dock turns a combo box entry into a row, selects the operator in column 0 and puts columns 1 to
 * 5 into the sliders of slots 0 to 4: entry 4 is row 5, so operator 1 gets 0.01, 0.5, 0.1, 0.5 and
 * 0.5. Within an operator the rows rise in the last column, the smoothing slot. Projects store the
 * entry number and ResetPreset uses a fixed one, so inserting or moving rows changes which preset
 * those numbers mean. The included header's extern declarations give these const arrays external
 * linkage.
 */
#include "hdroperatorpresets.h"

#include <QtGlobal>

// clang-format off
const float HDRpresets[kHDRPresetRows][kHDRPresetColumns] = {
    {-1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},  // 0
    {0.0f, 0.01f, 0.0f, 0.2f, 0.5f, 0.0f},  // 1
    {1.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.0f},  // 2
    {1.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.1f},  // 3
    {1.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.2f},  // 4
    {1.0f, 0.01f, 0.5f, 0.1f, 0.5f, 0.5f},  // 5
    {2.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.0f},  // 6
    {2.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.1f},  // 7
    {2.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.2f},  // 8
    {2.0f, 0.01f, 0.5f, 0.1f, 0.5f, 0.5f},  // 9
    {3.0f, 0.01f, 0.2f, 0.0f, 0.5f, 0.25f},  // 10
    {3.0f, 0.01f, 0.2f, 0.0f, 0.5f, 0.5f},  // 11
    {3.0f, 0.01f, 0.2f, 0.1f, 0.5f, 1.0f},  // 12
    {4.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},  // 13
    {4.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},  // 14
    {4.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},  // 15
    {5.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},  // 16
    {5.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},  // 17
    {5.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},  // 18
    {6.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},  // 19
    {6.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},  // 20
    {6.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},  // 21
    {7.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},  // 22
    {7.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},  // 23
    {7.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},  // 24
    {8.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},  // 25
    {8.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},  // 26
    {8.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},  // 27
    {9.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},  // 28
    {9.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},  // 29
    {9.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},  // 30
    {10.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.0f},  // 31
    {10.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.1f},  // 32
    {10.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.2f},  // 33
    {10.0f, 0.01f, 0.5f, 0.1f, 0.5f, 0.5f},  // 34
    {11.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},  // 35
    {11.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},  // 36
    {11.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},  // 37
    {12.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},  // 38
    {12.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},  // 39
    {12.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},  // 40
    {13.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.0f},  // 41
    {13.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},  // 42
    {13.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},  // 43
    {13.0f, 0.01f, 0.5f, 0.1f, 0.5f, 0.75f},  // 44
    {14.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},  // 45
    {14.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},  // 46
    {14.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.75f},  // 47
    {14.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},  // 48
    {15.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.25f},  // 49
    {15.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.5f},  // 50
    {15.0f, 0.75f, 0.0f, 0.0f, 0.0f, 1.0f},  // 51
    {16.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.25f},  // 52
    {16.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.5f},  // 53
    {16.0f, 0.75f, 0.0f, 0.0f, 0.0f, 1.0f},  // 54
    {17.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.25f},  // 55
    {17.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f},  // 56
    {17.0f, 0.5f, 0.5f, 0.0f, 0.0f, 1.0f},  // 57
    {18.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.25f},  // 58
    {18.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f},  // 59
    {18.0f, 0.5f, 0.5f, 0.0f, 0.0f, 1.0f},  // 60
    {19.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.25f},  // 61
    {19.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.5f},  // 62
    {19.0f, 0.75f, 0.0f, 0.0f, 0.0f, 1.0f},  // 63
    {20.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.25f},  // 64
    {20.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.5f},  // 65
    {20.0f, 0.75f, 0.0f, 0.0f, 0.0f, 1.0f},  // 66
    {21.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.25f},  // 67
    {21.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.5f},  // 68
    {21.0f, 0.75f, 0.0f, 0.0f, 0.0f, 1.0f},  // 69
    {22.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.25f},  // 70
    {22.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.5f},  // 71
    {22.0f, 0.75f, 0.0f, 0.0f, 0.0f, 1.0f},  // 72
    {23.0f, 0.0f, 0.6f, 0.0f, 0.0f, 0.05f},  // 73
    {23.0f, 0.05f, 0.6f, 0.0f, 0.0f, 0.1f},  // 74
    {23.0f, 0.1f, 0.6f, 0.0f, 0.0f, 0.2f},  // 75
    {24.0f, 0.0f, 0.6f, 0.0f, 0.0f, 0.05f},  // 76
    {24.0f, 0.05f, 0.6f, 0.0f, 0.0f, 0.1f},  // 77
    {24.0f, 0.1f, 0.6f, 0.0f, 0.0f, 0.2f},  // 78
};

// Text r names row r of HDRpresets, so both arrays must change together: text 4, "Entropie weich",
// goes with operator 1 and a smoothing of 0.2. Too many texts for kHDRPresetRows do not compile,
// but too few leave null pointers at the end without an error. QT_TRANSLATE_NOOP only marks a
// literal for the translation tools; FillPresetComboBox translates it with tr(), whose context is
// the class name given here. The literal is the lookup key, so changing its spelling detaches it
// from existing translations. The null of row 0 never reaches tr(), since that loop starts at row
// 1.
const char* const HDRpresetTexts[kHDRPresetRows] = {
    nullptr,
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Durchschintt"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM weich"),
};
// clang-format on
