/*
 * Holds the fixed curves as a table and copies one of them into a control's value block on
 * request. Callers may index the table directly, counting rows from 0, or go through the function,
 * which takes list entries counted from 1 and checks both numbers.
 */
#include "postprocessing/PPSplinePresets.h"

#include <algorithm>

namespace PPSplinePresets {

// Row i is list entry i + 1, so a row inserted in the middle renumbers the entries after it. The x
// values are not always multiples of 0.2 (one row has 0.27 and 0.73), so a reader must use the
// stored x.
const float kPoints[kSets][kPresets][12] = {
    {
        {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1},           // linear
        {0, 0, 0.2f, 0.27f, 0.4f, 0.52f, 0.6f, 0.74f, 0.8f, 0.9f, 1, 1},        // over exposed
        {0, 0, 0.2f, 0.08f, 0.4f, 0.2f, 0.6f, 0.39f, 0.8f, 0.7f, 1, 1},         // under exposed
        {0, 0, 0.2f, 0.26f, 0.4f, 0.45f, 0.6f, 0.55f, 0.8f, 0.75f, 1, 1},       // compress
        {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1},         // expand
        {0, 0, 0.2f, 0.4f, 0.4f, 0.49f, 0.6f, 0.51f, 0.8f, 0.6f, 1, 1},         // compress intense
        {0, 0.2f, 0.2f, 0, 0.4f, 0.3f, 0.6f, 0.7f, 0.8f, 1, 1, 0.8f},           // overexpand
        {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.65f, 0.8f, 0.88f, 1, 1},         // bright light
        {0, 0, 0.2f, 0.12f, 0.4f, 0.35f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1},         // deep shadow
        {0, 0, 0.2f, 0.16f, 0.27f, 0.33f, 0.73f, 0.67f, 0.8f, 0.84f, 1, 1},     // Artwork
        {0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0},           // inverted
    },
    {
        {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1},                       // flat
        {0, 0, 0.2f, 0.02f, 0.4f, 0.04f, 0.6f, 0.2f, 0.8f, 0.8f, 1, 1},         // lights
        {0, 0, 0.2f, 0.15f, 0.4f, 0.85f, 0.6f, 0.85f, 0.8f, 0.15f, 1, 0},       // midtones
        {0, 1, 0.2f, 0.8f, 0.4f, 0.2f, 0.6f, 0.04f, 0.8f, 0.02f, 1, 0},         // shadows
        {0, 1, 0.15f, 0.8f, 0.3f, 0.3f, 0.7f, 0.3f, 0.85f, 0.8f, 1, 1},         // extremes
        {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1},         // constant low
        {0, 1, 0.2f, 0.9f, 0.4f, 0.65f, 0.6f, 0.35f, 0.8f, 0.1f, 1, 0},         // cut extremes
        {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0},                    // protect light
        {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1},                    // protect shadow
        {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0},                 // protect light&shadow
        {0, 0.5f, 0.2f, 0.9f, 0.4f, 1, 0.6f, 1, 0.8f, 0.9f, 1, 0.5f},           // centered
    },
};

void Block(unsigned set, unsigned entry, float* block256)
{
    // Cleared before the range check, so a rejected request also leaves a defined block; the
    // caller must provide room for all 256 floats.
    std::fill(block256, block256 + 256, 0.0f);
    if (set >= static_cast<unsigned>(kSets) || entry == 0 || entry > static_cast<unsigned>(kPresets))
        return;
    // Entry 1 reads row 0 and entry 11 row 10; entry 0 had to be turned away above because the
    // unsigned subtraction would wrap.
    std::copy(kPoints[set][entry - 1], kPoints[set][entry - 1] + 12, block256);
}

} // namespace PPSplinePresets
