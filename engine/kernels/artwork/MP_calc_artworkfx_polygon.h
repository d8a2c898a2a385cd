// "Polygonize" MP_calcPixelPolygonize: a mosaic of flat-coloured triangles or
// quadrilaterals whose corners snap to the strongest edges near a jittered
// grid.
//
//   p[0] "Radius" (edge detector), p[1] "Feinheit" (grid 5..200), p[2]
//   "Relief", p[3] "Ecken" (3 or 4), p[4] "Umranden", p[5] "Struktur", p[6]
//   "Auflösen", p[7] colour "Randfarbe", p[8] combo, p[9] geometry.
//
// The tiles are built on the calling thread from a fixed seed, so the same
// picture and controls give the same mosaic on any thread count. The input
// is the source; the destination is written only by the last pass, so a
// failure (MP_OUTOFMEMORY, MP_CANCELLED) leaves it untouched. Pictures so
// elongated that the grid would have no row or column get one.
#pragma once

#include "MP_calccl_driverframe.h"

#ifdef __cplusplus
extern "C" {
#endif

int MP_calcPixelPolygonize(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params);

void MP_TaskPre1_calcPixelPolygonize(TaskFuncParams task);
void MP_TaskPre2_calcPixelPolygonize(TaskFuncParams task);
void MP_Task_calcPixelPolygonize(TaskFuncParams task);
void MP_Task_calcPixelPolygonizeAvgPaint(TaskFuncParams task);
void MP_TaskStructure_calcPixelPolygonize(TaskFuncParams task);
void MP_Task_calcPixelPolygonizeBorder(TaskFuncParams task);
void MP_Taskblend_calcPixelPolygonize(TaskFuncParams task);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
// Grid of the mosaic for a picture of width x height at "Feinheit" fine:
// squares per row and column, each at least 1.
void MP_PolygonizeGrid(int width, int height, float fine, int& nx, int& ny);
#endif
