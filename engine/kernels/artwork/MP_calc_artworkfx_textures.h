// Stand-in pictures for the artwork kernels' texture slots, for the kernel
// runner, the tests and the benchmarks, which load no texture library: the
// cube shading (slot 3), six bubbles (40..45), flags and motifs (360..391,
// 420..429, 480..497, 8-bit RGB) and theme mosaics (540..542).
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
