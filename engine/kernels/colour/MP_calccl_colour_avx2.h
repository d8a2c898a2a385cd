// The reduced row tasks of intensity, vibrance, colour filter and the
// gradation curves for eight pixels at a time on processors with AVX2. Every
// operation is the scalar task's own, in the same order and in single
// precision (IEEE division and square root round the same in vectors), and
// the comparisons and selections follow the scalar code's, so the stored
// pixels are the scalar task's bit for bit. Internal to the colour kernels.
#pragma once

#include <cstddef>

// Whether the processor runs the AVX2 tasks (false on other processors and
// when switched off for a comparison).
bool MP_CCVectorTasks();
void MP_CCSetVectorTasksEnabled(bool enabled);

// Controls of the reduced tasks, as the scalar tasks use them.
struct MP_CCVectorControls
{
    float lum[3];        // luminance weights of the mask index
    const float* mask;   // mask curve, 65,536 entries
    bool maskFlat;       // every entry of the mask curve is mask[0] (no look-up needed)
    const float* curve;  // saturation: curve value of each stored value, 65,536 entries
    float strength;      // vibrance s0
    float filter[3];     // colour filter F
    float filterNorm;
    float keep;
};

// Each writes n pixels of `out` from n pixels of `in` (RGB48) and returns the
// number it did, a multiple of 8 below n; the caller does the rest.
int MP_CCIntensityAvx2(const MP_CCVectorControls& c, const unsigned short* in, unsigned short* out, int n);
int MP_CCVibranceAvx2(const MP_CCVectorControls& c, const unsigned short* in, unsigned short* out, int n);
int MP_CCFilterAvx2(const MP_CCVectorControls& c, const unsigned short* in, unsigned short* out, int n);

// The gradation curves' reduced rows with fixed weights: per pixel the
// table index of lum[0] x r + lum[1] x g + lum[2] x b (taken as an unsigned
// 16-bit value, 0 unless the sum is above 0) and each stored channel v as
// min(65535, trunc(v x gain[c][index])); the three tables may be one. The
// weights must be at most 8192 in size, which keeps the sum below 2^31.
int MP_CCGradationAvx2(const float* lum, const float* const* gain, const unsigned short* in, unsigned short* out,
                       int n);
