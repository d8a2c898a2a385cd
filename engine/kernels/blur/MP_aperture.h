// Aperture pictures of the bokeh kernels: texture slots 68..99 ("Bokeh") and
// 660..677 ("Licht-Bokeh") hold square RGB48 pictures whose green channel is
// the shape of a lens opening. The texture library loads the shipped set;
// where a slot is empty (a build without that library, tests, the kernel
// runner) these generated shapes stand in: a disc, a ring and polygons of 5
// to 9 blades, the same pixels on every machine.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#define MP_APERTURE_BOKEH_FIRST 68
#define MP_APERTURE_BOKEH_LAST 99
#define MP_APERTURE_LIGHT_FIRST 660
#define MP_APERTURE_LIGHT_LAST 677
// Shapes the generator draws: 0 disc, 1 ring, 2..6 polygons of 5..9 blades.
#define MP_APERTURE_SHAPES 7
#define MP_APERTURE_SIZE 64

// A size x size RGB48 picture (malloc'ed, the caller owns it) of shape
// `shape` modulo MP_APERTURE_SHAPES, white on black with soft edges, or null
// when size is outside 1..255 or the memory cannot be had.
unsigned short* MP_MakeApertureTexture(int shape, int size);

// Puts a generated 64 x 64 shape into every empty aperture slot (slot k of a
// range gets shape k modulo MP_APERTURE_SHAPES); returns how many it filled.
int MP_FillEmptyApertureSlots(void);

#ifdef __cplusplus
}
#endif
