// The RAW development record the RAW adjust window hands to the main window
// and the series: 88 consecutive 32-bit fields, passed by value.
#pragma once

#include <cstdint>

struct MP_RAWADJUST_DATA
{
    // The development values 0 to 75 (relative positions 0..1).
    float afValues[76];
    // Fit the picture after a lens distortion correction (0 or 1).
    std::int32_t iDistortionAutofit;
    // The ten effect values in their storage order: fog, highlights, sepia,
    // grain, Gaussian blur, aura, graduated top, bottom, left, right.
    float afEffects[10];
    // Panorama mode (0 or 1).
    std::int32_t iPanoramaMode;
};

static_assert(sizeof(MP_RAWADJUST_DATA) == 352, "the record is 88 fields of 32 bits");
