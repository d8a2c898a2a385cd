// Eight interleaved RGB48 pixels to and from three AVX2 registers of one
// channel each (32-bit integers), for the vector tasks of the kernels. Only
// callable from code compiled for AVX2 (MP_AVX2) on a processor that has it.
#pragma once

#include <immintrin.h>

#define MP_AVX2 __attribute__((target("avx2")))

// Byte shuffles between three registers of eight interleaved RGB48 pixels
// (samples 0..23) and three registers of one channel each.
struct MP_RGB48Shuffles
{
    alignas(16) unsigned char split[3][3][16]; // [channel][register]
    alignas(16) unsigned char merge[3][3][16]; // [register][channel]
    MP_RGB48Shuffles()
    {
        #pragma GCC unroll 3
        for (int c = 0; c < 3; ++c)
            #pragma GCC unroll 3
            for (int j = 0; j < 3; ++j)
                for (int lane = 0; lane < 8; ++lane) {
                    const int k = 3 * lane + c; // sample of pixel `lane`, channel c
                    const bool here = k / 8 == j;
                    split[c][j][2 * lane] = here ? static_cast<unsigned char>(2 * (k % 8)) : 0x80;
                    split[c][j][2 * lane + 1] = here ? static_cast<unsigned char>(2 * (k % 8) + 1) : 0x80;
                }
        #pragma GCC unroll 3
        for (int j = 0; j < 3; ++j)
            #pragma GCC unroll 3
            for (int c = 0; c < 3; ++c)
                for (int lane = 0; lane < 8; ++lane) {
                    const int k = 8 * j + lane; // sample k is pixel k / 3, channel k % 3
                    const bool here = k % 3 == c;
                    merge[j][c][2 * lane] = here ? static_cast<unsigned char>(2 * (k / 3)) : 0x80;
                    merge[j][c][2 * lane + 1] = here ? static_cast<unsigned char>(2 * (k / 3) + 1) : 0x80;
                }
    }
};
inline const MP_RGB48Shuffles kRGB48Shuffles;

MP_AVX2 inline __m128i MP_RGB48Mask(const unsigned char* m)
{
    return _mm_load_si128(reinterpret_cast<const __m128i*>(m));
}

// The three channels of eight pixels as 32-bit integers.
MP_AVX2 inline void MP_RGB48Load8(const unsigned short* in, __m256i* ch)
{
    const __m128i r[3] = {_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16))};
    #pragma GCC unroll 3
    for (int c = 0; c < 3; ++c) {
        const __m128i v =
            _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(r[0], MP_RGB48Mask(kRGB48Shuffles.split[c][0])),
                                      _mm_shuffle_epi8(r[1], MP_RGB48Mask(kRGB48Shuffles.split[c][1]))),
                         _mm_shuffle_epi8(r[2], MP_RGB48Mask(kRGB48Shuffles.split[c][2])));
        ch[c] = _mm256_cvtepu16_epi32(v);
    }
}

// Stores the low 16 bits of each 32-bit value, as a cast to unsigned short.
MP_AVX2 inline void MP_RGB48Store8(unsigned short* out, const __m256i* ch)
{
    __m128i c16[3];
    const __m256i low = _mm256_set1_epi32(0xffff);
    #pragma GCC unroll 3
    for (int c = 0; c < 3; ++c) {
        const __m256i v = _mm256_and_si256(ch[c], low);
        c16[c] = _mm_packus_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
    }
    #pragma GCC unroll 3
    for (int j = 0; j < 3; ++j) {
        const __m128i v =
            _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(c16[0], MP_RGB48Mask(kRGB48Shuffles.merge[j][0])),
                                      _mm_shuffle_epi8(c16[1], MP_RGB48Mask(kRGB48Shuffles.merge[j][1]))),
                         _mm_shuffle_epi8(c16[2], MP_RGB48Mask(kRGB48Shuffles.merge[j][2])));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8 * j), v);
    }
}
