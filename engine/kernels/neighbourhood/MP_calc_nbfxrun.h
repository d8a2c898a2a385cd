// The driver steps the neighbourhood effects share (MP_calc_nbfx.h), once
// the window is settled: take the luminance plane and, for kernels whose pixels gather
// the colours of their neighbours, an output buffer of their own; prepare
// the geometry; build plane, spatial weights and tables; run the pixel pass
// on the full or the reduced path; and, with an own output, copy it over the
// destination only once the pass is complete.
#pragma once

#include "MP_calc_nbframe.h"

struct MP_NBFXPlan
{
    float spatialFactor = 0.0f;   // spatial weight table for the walk; 0: none
    TaskFunc table = nullptr;      // table pass (entries 0..65535), or none
    TaskFunc full = nullptr;       // pixel pass, full path
    TaskFunc reduced = nullptr;    // pixel pass, reduced path; none: always the full path
    int comboBlock = 0;            // blend mode and opacity
    bool ownOutput = true;         // pixels gather neighbour colours: compute into an own buffer
    bool plane = true;             // 16-bit luminance plane of the source in the scratch buffer
    const unsigned short* colmap = nullptr; // colour map of the plane (adaptive luminance), or null
};

// Runs a kernel whose block starts with `nb` (opened by MP_NBOpen, window
// settled by MP_NBSettleWindowOfSize) through the steps above; `block` is what the tasks receive.
// Returns MP_SUCCESS, MP_OUTOFMEMORY (before anything is prepared),
// MP_CANCELLED or the geometry preparation's error; the destination is
// written only on MP_SUCCESS.
int MP_NBFXRun(MP_NBBlock& nb, void* block, MP_Params* params, const MP_NBFXPlan& plan);

// Index of a luminance difference in a mirrored table of 131,072 entries.
inline size_t MP_NBFXDiff(int sample, int centre)
{
    return static_cast<size_t>(65536 + sample - centre);
}

// Entry of a value on the 16-bit scale in a 65,536-entry table: truncated,
// held to 0..65535 (NaN: 0).
inline int MP_NBFXIndex16(float v)
{
    return !(v > 0.0f) ? 0 : (v >= 65535.0f ? 65535 : static_cast<int>(v));
}

// Plane index of pixel (x, y).
inline size_t MP_NBFXPixel(const MP_NBWalk& w, int x, int y)
{
    return static_cast<size_t>(y) * static_cast<size_t>(w.width) + static_cast<size_t>(x);
}
