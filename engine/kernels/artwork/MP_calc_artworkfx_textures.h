// Stand-in pictures for the artwork kernels' texture slots, for the kernel
// runner, the tests and the benchmarks, which load no texture library: the
// cube shading (slot 3), six bubbles (40..45), flags and motifs (360..391,
// 420..429, 480..497, 8-bit RGB), theme mosaics (540..542), the painting
// effects' chalk grain (510..513, 8-bit RGB) and brush stamps (440..471,
// 770..785, RGB48 with the mask in the green channel's high byte).
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Fills every empty slot of those ranges; returns the number of slots
// filled (fewer when memory runs out).
int MP_FillEmptyArtworkSlots(void);

#ifdef __cplusplus
}
#endif
