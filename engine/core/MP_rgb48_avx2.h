// Eight interleaved RGB48 pixels to and from three AVX2 registers of one
// channel each (32-bit integers), for the vector tasks of the kernels. Only
// callable from code compiled for AVX2 (MP_AVX2) on a processor that has it.
#pragma once

#include <immintrin.h>

#define MP_AVX2 __attribute__((target("avx2")))

// Byte shuffles from three registers of eight interleaved RGB48 pixels
// (samples 0..23) to three registers of one channel each.
struct MP_RGB48Shuffles
{
    alignas(16) unsigned char split[3][3][16]; // [channel][register]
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

// The weighted sum w[0] x red + w[1] x green + w[2] x blue of eight pixels in
// 32-bit lanes (the integer luminance before its shift).
MP_AVX2 inline __m256i MP_RGB48WeightedSum8(const __m256i* ch, __m256i wr, __m256i wg, __m256i wb)
{
    return _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(ch[0], wr), _mm256_mullo_epi32(ch[1], wg)),
                            _mm256_mullo_epi32(ch[2], wb));
}

// Byte shuffles that put the low 16 bits of each 32-bit lane of three
// channel registers (four pixels per 128-bit half) in RGB order: the first
// eight samples of a half's four pixels, then the last four.
struct MP_RGB48StoreMasks
{
    alignas(32) unsigned char m[2][3][32]; // [piece][channel]
    constexpr MP_RGB48StoreMasks() : m{}
    {
        for (int piece = 0; piece < 2; ++piece)
            for (int c = 0; c < 3; ++c)
                for (int b = 0; b < 32; ++b) {
                    const int p = (b % 16) / 2;
                    const int q = 8 * piece + p; // sample of the half's 12
                    const bool here = p < (piece ? 4 : 8) && q % 3 == c;
                    m[piece][c][b] = here ? static_cast<unsigned char>(4 * (q / 3) + b % 2) : 0x80;
                }
    }
};
inline constexpr MP_RGB48StoreMasks kRGB48StoreMasks;

MP_AVX2 inline __m256i MP_RGB48StoreShuffle(__m256i ch, int piece, int c)
{
    return _mm256_shuffle_epi8(ch, _mm256_load_si256(reinterpret_cast<const __m256i*>(kRGB48StoreMasks.m[piece][c])));
}

MP_AVX2 inline __m256i MP_RGB48StorePiece(const __m256i* ch, int piece)
{
    return _mm256_or_si256(_mm256_or_si256(MP_RGB48StoreShuffle(ch[0], piece, 0), MP_RGB48StoreShuffle(ch[1], piece, 1)),
                           MP_RGB48StoreShuffle(ch[2], piece, 2));
}

// Eight pixels of three channels, the low 16 bits of each 32-bit value (as a
// cast to unsigned short), stored as 24 interleaved samples.
MP_AVX2 inline void MP_RGB48Store8(unsigned short* out, const __m256i* ch)
{
    const __m256i first = MP_RGB48StorePiece(ch, 0);
    const __m256i last = MP_RGB48StorePiece(ch, 1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(first));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 8), _mm256_castsi256_si128(last));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 12), _mm256_extracti128_si256(first, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 20), _mm256_extracti128_si256(last, 1));
}
