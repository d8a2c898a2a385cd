// The window sums of the edge-preserving smoothers for eight pixels at a time
// on processors with AVX2. Each lane adds its samples in the scalar walk's
// order with the scalar walk's single-precision products and sums (no fused
// multiply-add), so every sum is the scalar one bit for bit. Internal to the
// smoothing kernels.
#pragma once

#include "MP_calc_nbframe.h"

#include <cstddef>

// How the smoothers sum their windows, from plain to fastest: every pixel
// walking its own window; the pixels of a row whose windows are neither
// clipped nor wrapped sharing one list of samples; that list for eight
// pixels at a time with AVX2. All give the same sums to the bit.
enum class MP_NBFXSmoothSumming
{
    PerPixel,
    SampleList,
    Avx2,
};

// The fastest summing allowed (Avx2 unless set lower for a comparison), and
// the one in use: the allowed one, held to what the processor offers.
void MP_NBFXSetSmoothSumming(MP_NBFXSmoothSumming fastest);
MP_NBFXSmoothSumming MP_NBFXSmoothSummingInUse();

// Window sums of n pixels of one row, all inside `samples`' columns, from
// plane index `pixel` on: weights W, weighted variance terms V (when
// `variance`; MP_temp_table) and weighted 16-bit colours C of each pixel,
// the range weight read from MP_temp4_table. Returns the number done, a
// multiple of 8 not above n; the caller does the rest.
struct MP_NBFXSmoothSums
{
    float* W;
    float* V;
    float* C[3];
};
int MP_NBFXSmoothSumsAvx2(const MP_NBRowSamples& samples, const unsigned short* lum, const unsigned short* source,
                          size_t pixel, int n, bool variance, const MP_NBFXSmoothSums& out);
