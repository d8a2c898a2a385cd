// The HDR presets of the fusion settings dock: one row per preset, the
// operator's list row (as a float, -1 for none) and the relative values of
// its parameter slots 0 to 4. Row 0 is the empty preset; row r >= 1 belongs
// to entry r - 1 of the preset combo box when its operator exists. The rows
// are ordered by operator, so those whose operator a smaller operator file
// lacks form the end of the table.
#pragma once

inline constexpr int kHDRPresetRows = 79;
inline constexpr int kHDRPresetColumns = 6;
// Slots 0 to 4 carry values; the operator file's sliders beyond them keep
// their own values when a preset is applied.
inline constexpr int kHDRPresetSlots = 5;

extern const float HDRpresets[kHDRPresetRows][kHDRPresetColumns];
// The untranslated combo box text of each row (null for row 0); translated
// in the context "HDROperatorDockWidget".
extern const char* const HDRpresetTexts[kHDRPresetRows];
