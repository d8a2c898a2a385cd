// Row loops of the banded box blur (MP_blur_box.h) over every sample of a
// row, built for the plain x86-64 baseline and for AVX2, chosen at run time
// by the processor. Integer arithmetic: both builds give the same values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace mp_box {

// d[i] = add[i] - sub[i].
void rowDifference(const uint16_t* add, const uint16_t* sub, uint32_t* d, size_t n);
void rowDifference(const int16_t* add, const int16_t* sub, uint32_t* d, size_t n);

// The fixed-point mean (g * (S >> 8)) >> 8 of 32-bit window sums, with a
// logical shift for unsigned and an arithmetic one for signed samples.
void rowMean(const uint32_t* sums, uint16_t* out, size_t n, uint32_t g);
void rowMean(const uint32_t* sums, int16_t* out, size_t n, uint32_t g);

// The fixed-point mean of acc into out as rowMean; then adds `fresh` to and
// takes `old` from the column sums acc.
void rowMeanSlide(uint32_t* acc, uint16_t* out, const uint16_t* fresh, const uint16_t* old, size_t n, uint32_t g);
void rowMeanSlide(uint32_t* acc, int16_t* out, const int16_t* fresh, const int16_t* old, size_t n, uint32_t g);

// Each sample v as trunc((v x 1.5259022e-05) x 65535) in single precision:
// the round trip of a value through 0..1 that loses one on 512 of the
// 65,536 values.
void rowWriteBack(uint16_t* row, size_t n);

// acc[i] += row[i].
void rowAccumulate(uint32_t* acc, const uint16_t* row, size_t n);
void rowAccumulate(uint32_t* acc, const int16_t* row, size_t n);

// Radii up to which rowWindowMeans adds each window's samples straight away:
// 2r + 1 loads a sample beat the running sum's wait for the sum before.
constexpr int kDirectWindowRadius = 6;

// The fixed-point means (as rowMean) of the windows x - r .. x + r of a row
// p of w samples, edges repeated, into q, through the work row `wide` of
// w + 2r + 1 sums. Radii 1 .. kDirectWindowRadius add each window's samples;
// wider windows, with AVX2 only, take the running sum eight sums at a time.
// False (nothing written) where neither applies.
bool rowWindowMeans(const uint16_t* p, uint16_t* q, uint32_t* wide, int w, int r, uint32_t g);

// Whether rowWindowMeans takes its AVX2 form on a processor that has it (the
// tests compare it with the plain form).
void allowWideWindowRows(bool allowed);

} // namespace mp_box
