// The reduced horizontal blur's row for processors with AVX2: the box step
// and the streak mix in one sweep over eight pixels at a time, each channel
// in a lane of its own. The window sums are exact integers (any order of
// additions gives the same values) and every float operation per sample is
// the baseline row's, in its order and in single precision without fused
// multiply-add, so the stored pixels are the baseline row's bit for bit.
// Internal to the blur kernels.
#pragma once

#include <cstddef>
#include <cstdint>

// Whether the processor runs the AVX2 rows (false on other processors and
// when switched off for a comparison).
bool MP_HorBlurVectorRows();
void MP_HorBlurAllowVectorRows(bool allowed);

// What one row needs of the kernel's controls.
struct MP_HorBlurRowControls
{
    int width;
    int radius;          // 1 .. width - 1
    uint32_t g;          // 65536 / (2 radius + 1), the fixed-point mean factor
    float lum[3];        // luminance weights of the curve index
    float glow;          // "Leuchten"
    const float* curve;  // curve value of each 16-bit luminance, 65,536 entries
    bool curveFlat;      // every entry of the curve has the bits of curve[0] (no look-up needed)
};

// Whether the 65,536 entries of a curve all have the bits of its first.
bool MP_HorBlurCurveFlat(const float* curve);

// Samples of the work rows of one row: the source row in three planes, each
// with its edge pixels repeated past both ends.
size_t MP_HorBlurPlaneSamples(int width, int radius);

// Blurs and mixes one RGB48 row of `c.width` pixels from `src` into `dst`
// (which may be `src`), through the work rows `planes`.
void MP_HorBlurRowAvx2(const MP_HorBlurRowControls& c, const unsigned short* src, unsigned short* dst,
                       unsigned short* planes);
