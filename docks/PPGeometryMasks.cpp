/*
 * Expands a compact table into gradient presets and moves shapes between a geometry picker and a
 * clipboard. SGeometry is the common form: its eight floats stand in the argument order of the
 * picker's GetGeometry and SetGeometry, so the order may change only in all of them together. Copy
 * and Paste transfer the full set of shapes, whereas a preset resets the picker and fills the
 * first shape.
 */
#include "PPGeometryMasks.h"

#include "hdrpositionpicker.h"

namespace {

// Four presets per row: kind, centre, and the four values of each column
// that varies along the row. A negative extent y repeats extent x.
struct SPresetRow
{
    float kind;
    float centreX, centreY;
    std::array<float, 4> extentX, extentY, sharpness, roundness;
};

constexpr std::array<float, 4> all(float v)
{
    return {v, v, v, v};
}

constexpr std::array<float, 4> kSameAsX = {-1.0f, -1.0f, -1.0f, -1.0f};

// One row per four indices, so kPresetCount must stay a multiple of 4 and match the number of
// rows; a missing row would be zero-filled, which reads as unused shapes.
const SPresetRow kPresetRows[PPGeometryMasks::kPresetCount / 4] = {
    {1, 0.5f, 0.0f, all(1), {1, 0.75f, 0.5f, 0.25f}, all(0.1f), {0.9f, 0.8f, 0.7f, 0.6f}},
    {1, 0.5f, 1.0f, all(1), {0.25f, 0.5f, 0.75f, 1}, all(0.1f), {0.6f, 0.7f, 0.8f, 0.9f}},
    {1, 0.0f, 0.5f, {1, 0.75f, 0.5f, 0.25f}, all(1), all(0.1f), {0.9f, 0.8f, 0.7f, 0.6f}},
    {1, 1.0f, 0.5f, {0.25f, 0.5f, 0.75f, 1}, all(1), all(0.1f), {0.6f, 0.7f, 0.8f, 0.9f}},
    {1, 0.0f, 0.0f, {1, 0.85f, 0.7f, 0.6f}, kSameAsX, {0.3f, 0.2f, 0.1f, 0.1f}, {0.5f, 0.4f, 0.3f, 0.2f}},
    {1, 1.0f, 0.0f, {0.6f, 0.7f, 0.85f, 1}, kSameAsX, {0.1f, 0.1f, 0.2f, 0.3f}, {0.2f, 0.3f, 0.4f, 0.5f}},
    {1, 0.0f, 1.0f, {1, 0.85f, 0.7f, 0.6f}, kSameAsX, {0.3f, 0.2f, 0.1f, 0.1f}, {0.5f, 0.4f, 0.3f, 0.2f}},
    {1, 1.0f, 1.0f, {0.6f, 0.7f, 0.85f, 1}, kSameAsX, {0.1f, 0.1f, 0.2f, 0.3f}, {0.2f, 0.3f, 0.4f, 0.5f}},
    {1, 0.5f, 0.5f, all(1), {0.5f, 0.4f, 0.3f, 0.2f}, all(0.1f), all(0.8f)},
    {2, 0.5f, 0.5f, all(1), {0.2f, 0.3f, 0.4f, 0.5f}, all(0.1f), all(0.8f)},
    {1, 0.5f, 0.5f, {0.5f, 0.4f, 0.3f, 0.2f}, all(1), all(0.1f), all(0.8f)},
    {2, 0.5f, 0.5f, {0.2f, 0.3f, 0.4f, 0.5f}, all(1), all(0.1f), all(0.8f)},
    {1, 0.5f, 0.5f, {0.8f, 0.65f, 0.5f, 0.35f}, kSameAsX, all(0.1f), all(0.5f)},
    {2, 0.5f, 0.5f, {0.35f, 0.5f, 0.65f, 0.8f}, kSameAsX, all(0.1f), all(0.5f)},
};

} // namespace

PPGeometryMasks::SGeometry PPGeometryMasks::GradientPreset(int index)
{
    if (index < 0 || index >= kPresetCount)
        return {};
    // Index 17 is row 4, column 1: kind 1, extent x 0.85, extent y repeated as 0.85, sharpness
    // 0.2, roundness 0.4, centre 0/0.
    const SPresetRow& row = kPresetRows[index / 4];
    const auto k = static_cast<size_t>(index % 4);
    const float ex = row.extentX[k];
    const float ey = row.extentY[k] < 0.0f ? ex : row.extentY[k];
    // The table holds the centre before the extents; here the values go into SGeometry's order,
    // with a strength of 1 for every preset.
    return {row.kind, ex, ey, row.sharpness[k], row.roundness[k], 1.0f, row.centreX, row.centreY};
}

int PPGeometryMasks::CountInUse(const HDRPositionPicker& picker)
{
    int n = 0;
    for (unsigned g = 0; g < kGeometries; ++g) {
        float kind = 0.0f;
        // Only the kind is wanted, and GetGeometry is given null for the other outputs.
        picker.GetGeometry(&kind, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, g);
        n += kind != 0.0f ? 1 : 0;
    }
    return n;
}

void PPGeometryMasks::Copy(const HDRPositionPicker& picker)
{
    for (unsigned g = 0; g < kGeometries; ++g) {
        SGeometry& v = m_afGeometryClipboard[g];
        picker.GetGeometry(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], g);
    }
    m_bWritten = true;
}

// Before the first Copy the clipboard is all zeros, so pasting then clears the picker's shapes;
// HasContent tells that case apart.
void PPGeometryMasks::Paste(HDRPositionPicker& picker) const
{
    for (unsigned g = 0; g < kGeometries; ++g) {
        const SGeometry& v = m_afGeometryClipboard[g];
        picker.SetGeometry(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], g);
    }
}

void PPGeometryMasks::ApplyPreset(HDRPositionPicker& picker, int index)
{
    // The reset has to come first, or it would wipe the preset again. An index outside the table
    // leaves shape 0 unused.
    picker.ResetToDefaultValues(true);
    const SGeometry v = GradientPreset(index);
    picker.SetGeometry(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], 0);
}
