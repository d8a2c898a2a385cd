// Two-colour toning: a tone colour picked on a six-colour hue wheel, its
// complement half a turn away, and a saturated form of either that keeps
// unit length so both tonings weigh the same.
#pragma once

namespace ColorTones {

// The tone colour and the complementary colour of hue h (0..1, both ends
// red). Every output may be null.
void Colors(float h, float* r1, float* g1, float* b1, float* r2, float* g2, float* b2);

// The colour with each channel raised to power + 0.01, scaled to unit
// length (at least 0.001, so black stays black). Every output may be null.
void Saturate(float r, float g, float b, float power, float* outR, float* outG, float* outB);

} // namespace ColorTones
