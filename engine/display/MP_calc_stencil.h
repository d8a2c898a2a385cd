// Clone stencils: up to 200 circles on a picture, each painted over with the
// pixels of a copy circle, faded towards the rim; the search for the copy
// point whose ring best matches the ring around a stencil; and the variation
// map, a grey picture of local detail. Positions are fractions 0..1 of the
// picture (pixel trunc(x x width), trunc(y x height)); a radius r stands for
// r x min(width, height) pixels and is held to 0..1.
#pragma once

#include <stdint.h>

#define MP_STENCIL_MAX 200

#ifdef __cplusplus
extern "C" {
#endif

// The stencils as the engine takes them: the count, then the five arrays.
typedef struct SStencilRawData
{
    int32_t count;
    float srcx[MP_STENCIL_MAX];   // stencil point x
    float srcy[MP_STENCIL_MAX];   // stencil point y
    float dstx[MP_STENCIL_MAX];   // copy point x
    float dsty[MP_STENCIL_MAX];   // copy point y
    float radius[MP_STENCIL_MAX]; // radius
} SStencilRawData;

// Marks with 1 every byte of the width x height mask inside the circle.
// 0, or -2 for a null mask.
int MP_StencilSetForbidden(int width, int height, unsigned char* mask, float x, float y, float radius);

// Paints the circle around the stencil point in the target with the circle
// around the copy point of the source (weight 4,096 at the centre, 0 at the
// rim); target and source may be one buffer. 0, or -2 for a null buffer.
int MP_UI_StencilCopy(int width, int height, unsigned short* target, const unsigned short* source, float stencilX,
                      float stencilY, float radius, float copyX, float copyY);

// MP_UI_StencilCopy for the first `count` stencils (at most 200) in order,
// skipping those whose stencil or copy point lies outside 0..1.
void MP_UI_StencilCopyAll(int count, const float* stencilX, const float* stencilY, const float* radius,
                          const float* copyX, const float* copyY, int width, int height, unsigned short* target,
                          const unsigned short* source);

// Grey picture of the local spread of brightness of the source into the
// destination (which may be the source), stretched to the full range.
void MP_UI_StencilCalcVariationToBuffer(int width, int height, const unsigned short* source, unsigned short* dest,
                                        float intensity);

// The copy point (fractions, into *outX and *outY) for stencil `index` of the
// first `count` stencils whose ring of the radius best matches the ring
// around the stencil point, avoiding every stencil circle. reduction < 1
// searches a smaller copy of the picture. 0 found; -1 out of memory; -2 a
// null pointer, an index outside 0..count - 1 or a count above 200 (outputs
// untouched); -3 nothing found or the stencil point outside the picture.
int MP_MT_StencilFindBestMatch(int count, int index, const float* stencilX, const float* stencilY,
                               const float* radius, int width, float reduction, int height,
                               const unsigned short* picture, float* outX, float* outY);

#ifdef __cplusplus
}
#endif
