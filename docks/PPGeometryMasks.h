// The shapes that limit an operator's effect, seen from the parameter page's
// copy, paste and preset buttons: the clipboard the dock shares between all
// operators and the 56 gradient presets. A shape is 8 floats (kind, extent x,
// extent y, sharpness, roundness, strength, centre x, centre y) held as four
// points of the page's geometry picker.
#pragma once

#include <array>

class HDRPositionPicker;

class PPGeometryMasks
{
public:
    static constexpr unsigned kGeometries = 32;
    static constexpr unsigned kFloats = 8;
    static constexpr int kPresetCount = 56;
    using SGeometry = std::array<float, kFloats>;

    // The preset's one shape; an unused (all-zero) shape outside 0..55.
    static SGeometry GradientPreset(int index);
    // The number of the picker's shapes in use (kind not 0).
    static int CountInUse(const HDRPositionPicker& picker);

    // All 32 shapes of the picker into the clipboard.
    void Copy(const HDRPositionPicker& picker);
    // All 32 rows of the clipboard into the picker, used or not; without
    // emitting its value update.
    void Paste(HDRPositionPicker& picker) const;
    // The picker's shapes reset, then shape 0 from the preset.
    static void ApplyPreset(HDRPositionPicker& picker, int index);
    bool HasContent() const { return m_bWritten; }
    const std::array<SGeometry, kGeometries>& Clipboard() const { return m_afGeometryClipboard; }

private:
    std::array<SGeometry, kGeometries> m_afGeometryClipboard{};
    bool m_bWritten = false;
};
