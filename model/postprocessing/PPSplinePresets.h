// The built-in curve presets of spline controls: 11 gradation curves and 11
// effect (masking) curves, six points each (x the input level, rising from 0
// to 1; y the output level). A new operator starts from its control's
// preset, and the position picker's preset lists load them.
#pragma once

namespace PPSplinePresets {

constexpr int kSets = 2;    // 0 gradation, 1 effect
constexpr int kPresets = 11; // list entries 1 to 11; entry 0 is "custom"

extern const float kPoints[kSets][kPresets][12];

// The 256-float value block of list entry `entry` (1 to 11) of `set`: its six
// points and zeros. Entry 0 or an unknown set or entry gives all zeros.
void Block(unsigned set, unsigned entry, float* block256);

} // namespace PPSplinePresets
