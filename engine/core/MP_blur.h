// The engine's separable box blurs: passes of a horizontal and a vertical
// running-sum box filter, for 16-bit, signed 16-bit, RGB48 and float pictures.
//
// Multi-pass drivers take (radius R, passes P, width, height, source,
// destination, source bytes per pixel (not read), destination bytes per
// pixel (not read: the work buffer is sized by the layout)); the NoAlloc
// variants take the caller's work buffer of width x height pixels of the
// layout as 9th argument. The single-threaded parameter variants take
// (width, height, source, destination, source and destination bytes per pixel
// (not read), record) with R in p[0][0] and P in p[1][0].
//
// Source and destination may be one buffer or two of the same size; the
// result is the same. Results: MP_SUCCESS; MP_OUTOFMEMORY when a buffer
// cannot be allocated or a NoAlloc work buffer is null; MP_BADSIZE (RGB48
// drivers and single steps) for a width or height of 0 or less;
// MP_ZEROPOINTER for a null picture; MP_CANCELLED when a cancel request stops
// the blur before it writes the destination. Every result but MP_SUCCESS
// leaves the destination untouched; a blur that has begun to write its
// destination finishes, whatever the cancel request says.
#pragma once

#include "MP_params.h"
#include "kernelthreads.h"

#ifdef __cplusplus
extern "C" {
#endif

// Grey16, task pool. Radius per pass: ceiling split (R = 10, P = 3 gives 4, 4, 2).
int MP_MT_BlurUnsignedShortBufferKernelSize(int radius, int passes, int width, int height, const unsigned short* src,
                                            unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel);
// The same with the caller's work buffer of width x height x 2 bytes (null:
// one of its own), which spares a fresh buffer's first touch.
int MP_MT_BlurUnsignedShortBufferKernelSizeWork(int radius, int passes, int width, int height, const unsigned short* src,
                                                unsigned short* dst, unsigned short* work);
// Signed 16, task pool. Radius per pass: R / P in each pass (equal split), as
// in every driver below unless stated.
int MP_MT_BlurSignedShortBufferKernelSize(int radius, int passes, int width, int height, const short* src, short* dst,
                                          int srcBytesPerPixel, int dstBytesPerPixel);
int MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(int radius, int passes, int width, int height,
                                                   const unsigned short* src, unsigned short* dst,
                                                   int srcBytesPerPixel, int dstBytesPerPixel, unsigned short* work);
int MP_MT_BlurSignedShortBufferKernelSizeNoAlloc(int radius, int passes, int width, int height, const short* src,
                                                 short* dst, int srcBytesPerPixel, int dstBytesPerPixel, short* work);
// RGB48, task pool. With R / P of 0 or less a separate destination becomes a
// copy of the source.
int MP_MT_BlurUnsignedShort3BufferKernelSize(int radius, int passes, int width, int height, const unsigned short* src,
                                             unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel);
int MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(int radius, int passes, int width, int height,
                                                    const unsigned short* src, unsigned short* dst,
                                                    int srcBytesPerPixel, int dstBytesPerPixel, unsigned short* work);
// As NoAlloc, and the last pass writes every sample v as
// trunc((v x 1.5259022e-05) x 65535) in single precision (the frames' write-back
// of a value in 0..1) where it can: *mapped then says true, else the caller
// still has to write the destination back.
int MP_MT_BlurUnsignedShort3BufferKernelSizeWriteBack(int radius, int passes, int width, int height,
                                                      const unsigned short* src, unsigned short* dst,
                                                      unsigned short* work, bool* mapped);
// RGB48 red and blue only; green of the destination is never written.
int MP_MT_BlurUnsignedShort3RBBufferKernelSize(int radius, int passes, int width, int height,
                                               const unsigned short* src, unsigned short* dst, int srcBytesPerPixel,
                                               int dstBytesPerPixel);
// Three floats per pixel, task pool; means in float.
int MP_MT_BlurFloat3BufferKernelSize(int radius, int passes, int width, int height, const float* src, float* dst,
                                     int srcBytesPerPixel, int dstBytesPerPixel);
// One float per pixel, calling thread; the vertical step clips below 0.
int MP_BlurFloatBufferKernelSize(int radius, int passes, int width, int height, const float* src, float* dst,
                                 int srcBytesPerPixel, int dstBytesPerPixel);
// Signed 16, calling thread, edges repeated: trunc(p[0][0] / p[1][0]) in
// trunc(p[1][0]) passes.
int MP_BlurSignedShortBuffer(int width, int height, const short* src, short* dst, int srcBytesPerPixel,
                             int dstBytesPerPixel, const MP_Params* params);
// As MP_BlurSignedShortBuffer with wrap-around at all four edges.
int MP_BlurSignedShortBufferNoClip(int width, int height, const short* src, short* dst, int srcBytesPerPixel,
                                   int dstBytesPerPixel, const MP_Params* params);
// Grey16, calling thread, wrap-around edges; radius e = trunc(p[0][0]) spread
// over f = trunc(p[1][0]) passes in shares of (e + 1) / f.
int MP_BlurUnsignedShortBufferNoClip(int width, int height, const unsigned short* src, unsigned short* dst,
                                     int srcBytesPerPixel, int dstBytesPerPixel, const MP_Params* params);
// One horizontal or one vertical RGB48 step straight into the destination;
// the radius is limited to width - 1 (for the vertical step too). A radius of
// 0 or less leaves the destination untouched.
int MP_MT_HorBlurUnsignedShort3BufferKernelSize(int radius, int width, int height, const unsigned short* src,
                                                unsigned short* dst, int bytesPerPixel);
int MP_MT_VerBlurUnsignedShort3BufferKernelSize(int radius, int width, int height, const unsigned short* src,
                                                unsigned short* dst, int bytesPerPixel);
// The vertical step with the radius limited to height - 1, the window's own
// axis, as the vertical blur operator needs it on narrow pictures.
int MP_MT_ColumnBlurUnsignedShort3BufferKernelSize(int radius, int width, int height, const unsigned short* src,
                                                   unsigned short* dst, int bytesPerPixel);

// Step bodies queued on the task pool. Horizontal bodies cover the rows
// y_start..y_end - 1, vertical ones the columns y_start..y_end - 1;
// `variables` points to the unit's step variables.
void MP_hor_BlurUnsignedShortBufferKernelSize(TaskFuncParams params);
void MP_hor_BlurSignedShortBufferKernelSize(TaskFuncParams params);
void MP_hor_BlurUnsignedShort3BufferKernelSize(TaskFuncParams params);
void MP_hor_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams params);
void MP_hor_BlurFloat3BufferKernelSize(TaskFuncParams params);
void MP_vert_BlurUnsignedShortBufferKernelSize(TaskFuncParams params);
void MP_vert_BlurSignedShortBufferKernelSize(TaskFuncParams params);
void MP_vert_BlurUnsignedShort3BufferKernelSize(TaskFuncParams params);
void MP_vert_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams params);
void MP_vert_BlurFloat3BufferKernelSize(TaskFuncParams params);

#ifdef __cplusplus
}
#endif
