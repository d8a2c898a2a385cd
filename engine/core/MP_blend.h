// Layer blend modes: how a kernel's result (the effect) is combined with the
// pixel it started from (the source), in one of 66 numbered modes and at an
// opacity. Channels are floats 0.0 to 1.0.
//
// The numbers are what presets and project files store (float 0 of an
// operator's blend-mode block; float 1 is the opacity in percent), so they
// keep their values even where they do not follow the order of the choice.
// 0 and every unknown number (48, 49, 59, above 68, below 0) pass the effect
// unchanged.
#pragma once

#include "MP_rgbf.h"

#define MP_BLENDMODE_COUNT 66

typedef struct MP_BlendModeEntry
{
    int number;       // the mode number stored for the entry
    const char* text; // the entry's untranslated text (UTF-8)
} MP_BlendModeEntry;

#ifdef __cplusplus
extern "C" {
#endif

// The blend-mode choice in the order of its entries.
extern const MP_BlendModeEntry MP_BlendModeTable[MP_BLENDMODE_COUNT];

// The blend of `mode`, unclamped except for the upper limit 1 of modes 45 to
// 47.
MP_RGBf MP_calcLayerMethod(int mode, float sourceR, float sourceG, float sourceB, float effectR, float effectG,
                           float effectB);

// The per-pixel blend of the kernels: the blend of `mode` when mode > 0, mixed
// with the source by `opacity` (0..1) when it is below 1, each channel then
// clamped to 0..1 (a channel that is not a number becomes 0).
MP_RGBf MP_calcLayerMethodOpacity(int mode, float sourceR, float sourceG, float sourceB, float effectR,
                                  float effectG, float effectB, float opacity);

#ifdef __cplusplus
}
#endif
