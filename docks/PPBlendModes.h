// The blend-mode choice of the operator pages and the selective painter's
// mask controls: the engine's 66 blend modes in their on-screen order, in 16
// groups parted by separators, each entry carrying its mode number as item
// data (user role).
#pragma once

class QComboBox;

namespace PPBlendModes {

// Entries per group, in the order of the engine's blend-mode table.
inline constexpr int kGroupSizes[16] = {4, 3, 6, 4, 6, 4, 5, 3, 5, 2, 3, 3, 4, 5, 4, 5};

// Appends the 66 entries and 15 separators at the end of the box; neither
// clears it nor sets its current index. The texts are translated each time
// (context "HDRPostProcessingDockWidget"). Does nothing for a null box.
void FillLayerEffectComboBox(QComboBox* comboBox);

// The index of the entry whose mode number is `mode`, or -1 (48, 49 and 59
// and every number outside 0..68 match none).
int IndexOfMode(const QComboBox* comboBox, int mode);

} // namespace PPBlendModes
