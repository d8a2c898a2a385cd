// Preview size and zoomed views: the size of the reduced preview copy from a
// pixel budget, and the resampling of a source rectangle into a destination
// of another size (plain copy, nearest neighbour, bilinear or box average),
// for RGB48 pictures and one-channel 16-bit weight maps.
//
// Zoom rectangle arguments, the same for every zoom operation: source,
// destination, then destination width, height and row stride (pixels),
// source width and height, and the source rectangle x0, y0, x1, y1 (x1, y1
// exclusive). Sizes are whole numbers carried as floats and truncated. Sample
// positions are pixel corners (no half-pixel offset).
//
// MP_UI_ operations run on the calling thread; MP_MT_ operations cut the
// destination rows into stripes on the task pool and compute the same values.
// Each returns MP_SUCCESS (also when the destination is empty),
// MP_ZEROPOINTER for a missing buffer, MP_OUTOFMEMORY when a column table
// cannot be allocated, or, for MP_MT_, MP_CANCELLED when the calculation
// cancel request was set on entry; on any error nothing is written.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The engine's interpolation curve: 256 weights 0..16384 for the fractions
// i / 255, read by the alignment resamplers (MP_interpol.h).
extern int MP_iinterpoltable[256];

// Fills MP_iinterpoltable with curve `type`: 1 linear, 2 square-root S,
// 3 cube-root S, 4 sine S, 5 sine of the square-root S, 6 sine of the
// cube-root S; any other type gives a table of zeros.
void MP_UI_CalcZoomTable(int type);

// Preview size of a width x height picture within `megapixels`; stores the
// scale factor with MP_UI_SetPreviewScalingFactor and in *outFactor when given.
void MP_UI_calcPreviewResolution(float* outWidth, float* outHeight, float* outFactor, float width, float height,
                                 float megapixels);

// RGB48 rectangle into the destination, the method chosen by scale: a
// rectangle of the destination's size goes to MP_UI_zoomPreviewPictureSimple,
// enlarging or shrinking by less than 2 on either axis interpolates
// bilinearly, shrinking by 2 or more on both axes averages boxes.
int MP_MT_zoomPreviewPicture(const unsigned short* src, unsigned short* dst, float dstWidth, float dstHeight,
                             float dstStride, float srcWidth, float srcHeight, float x0, float y0, float x1, float y1);
int MP_UI_zoomPreviewPicture(const unsigned short* src, unsigned short* dst, float dstWidth, float dstHeight,
                             float dstStride, float srcWidth, float srcHeight, float x0, float y0, float x1, float y1);
// A rectangle of exactly the destination size is copied row by row, any
// other is sampled by nearest neighbour.
int MP_UI_zoomPreviewPictureSimple(const unsigned short* src, unsigned short* dst, float dstWidth, float dstHeight,
                                   float dstStride, float srcWidth, float srcHeight, float x0, float y0, float x1,
                                   float y1);
int MP_MT_zoomPreviewPictureInterpolate(const unsigned short* src, unsigned short* dst, float dstWidth,
                                        float dstHeight, float dstStride, float srcWidth, float srcHeight, float x0,
                                        float y0, float x1, float y1);
int MP_UI_zoomPreviewPictureInterpolate(const unsigned short* src, unsigned short* dst, float dstWidth,
                                        float dstHeight, float dstStride, float srcWidth, float srcHeight, float x0,
                                        float y0, float x1, float y1);
int MP_MT_zoomPreviewPictureInterpolateLowQuantize(const unsigned short* src, unsigned short* dst, float dstWidth,
                                                   float dstHeight, float dstStride, float srcWidth, float srcHeight,
                                                   float x0, float y0, float x1, float y1);
int MP_UI_zoomPreviewPictureInterpolateLowQuantize(const unsigned short* src, unsigned short* dst, float dstWidth,
                                                   float dstHeight, float dstStride, float srcWidth, float srcHeight,
                                                   float x0, float y0, float x1, float y1);
// One-channel bilinear.
int MP_MT_zoomWeightBufferInterpolate(const unsigned short* src, unsigned short* dst, float dstWidth,
                                      float dstHeight, float dstStride, float srcWidth, float srcHeight, float x0,
                                      float y0, float x1, float y1);
// One-channel box average; the samples are read as signed 16-bit values and
// the box ends are inclusive.
int MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(const unsigned short* src, unsigned short* dst, float dstWidth,
                                                     float dstHeight, float dstStride, float srcWidth,
                                                     float srcHeight, float x0, float y0, float x1, float y1);

#ifdef __cplusplus
}
#endif
