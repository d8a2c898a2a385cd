// Geometry masks: soft superellipse areas (32 sets of 8 floats in one
// parameter block) that limit a kernel to parts of the picture. A CPU kernel
// prepares its block once with MP_calcPrepareGeometry, which turns the sets
// into per-column, per-row and per-set tables; its pixel tasks then read the
// mask weight of each pixel from those tables.
//
// Set layout as the operator chain writes it (relative values 0..1): kind (0
// none, 1 additive, 2 subtractive), horizontal and vertical radius, hardness,
// shape (0 diamond, 0.5 ellipse, 1 nearly a rectangle), opacity, centre x,
// centre y. Preparation rewrites floats 1..4, 6 and 7 of each active set into
// derived values (reciprocal radii in pixels, edge power, shape exponent,
// centre in pixels), so a block is prepared once per fill.
#pragma once

#include "MP_params.h"
#include "MP_rgbf.h"
#include "kernelthreads.h"

#ifndef MP_EPSILON
#define MP_EPSILON 0.001f
#endif
// Shapes the fall-off of a set's edge profile.
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
// Weights below this count as outside.
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
// Entries of a set's edge profile.
#define MP_GEOMETRY_PROFILE_SIZE 16384

#ifdef __cplusplus
extern "C" {
#endif

// Engine-wide tables of the last preparation, grown with the largest picture
// and kept until MP_geometryFreeBuffers. Only one kernel prepares and reads
// them at a time.
//
// Per set: pairs of 32-bit ints, entry 2c the column term of column c, entry
// 2r + 1 the row term of row r: distance^E * 2^28 inside the radius, 2^29
// outside.
extern int* MP_geo_table[MP_MAX_GEOMETRYSETS];
extern int MP_geo_size[MP_MAX_GEOMETRYSETS];
// Per set: the edge profile, indexed by (column term + row term) >> 14.
extern float MP_geo_exponent2[MP_MAX_GEOMETRYSETS * MP_GEOMETRY_PROFILE_SIZE];
// Per set: edge power, shape exponent and opacity of the profile built last.
extern float MP_geo_exponent2_par[MP_MAX_GEOMETRYSETS * 3];
// Per row: indices of the additive / subtractive sets that reach the row (32
// entries a row) and their number.
extern signed char* MP_geo_lineaddidx;
extern int* MP_geo_lineaddam;
extern signed char* MP_geo_linesubidx;
extern int* MP_geo_linesubam;
// Rows for which the four row buffers are allocated.
extern int MP_geo_lineaddsize;

// Ensures room for a picture of width x height: every set table holds at least
// max(width, height) pairs and the row buffers at least `height` rows.
// Returns MP_SUCCESS or MP_OUTOFMEMORY; after a failure the tables that could
// not grow are freed (size 0) and no preparation is valid.
int MP_geometryAllocBuffers(int width, int height);

// Frees every geometry table. Called by engine start-up and release.
void MP_geometryFreeBuffers(void);

// Prepares the geometry sets of parameter block `block` of `params` for a
// picture of width x height: rewrites the active sets into derived values,
// fills geometry_addidx/addam, geometry_subidx/subam and geometry_needed (the
// number of active sets) and builds the tables. Returns MP_SUCCESS;
// MP_OUTOFMEMORY; MP_CANCELLED when a cancel request is pending at the call;
// MP_ZEROPOINTER for a null record or a block outside 0..MP_MAX_PARAMETER - 1;
// MP_BADSIZE for a width or height below 1. Every result but MP_SUCCESS
// leaves the record untouched; a preparation that has started runs to its
// end.
int MP_calcPrepareGeometry(int width, int height, int block, MP_Params* params);

// Mask weight 0.0 .. 1.0 of pixel (x, y) from the tables of the last
// preparation; width, height and block are not read.
float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int block, const MP_Params* params);

// (1 - weight) * source + weight * result per channel, unclamped.
MP_RGBf MP_calcGeometryMethodBlend(float sourceR, float sourceG, float sourceB, float resultR, float resultG,
                                   float resultB, float weight);

// Stripe bodies of the preparation: the profile of one set, its column terms,
// its row terms, and the row lists.
void MP_TaskPre_calcPrepareGeometry(TaskFuncParams params);
void MP_TaskPre_calcPrepareGeometryXTable(TaskFuncParams params);
void MP_TaskPre_calcPrepareGeometryYTable(TaskFuncParams params);
void MP_TaskPre_calcPrepareGeometryLineTable(TaskFuncParams params);

#ifdef __cplusplus
}
#endif
