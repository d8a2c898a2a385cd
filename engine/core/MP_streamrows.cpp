/*
 * Copies samples with SSE2 streaming stores between scalar head and tail loops, and supplies the
 * fence a thread runs after its last copy.
 */
#include "MP_streamrows.h"

#include <cstdint>
#include <emmintrin.h>

void MP_StreamStore(unsigned short* dst, const unsigned short* src, size_t n)
{
    size_t i = 0;
    // _mm_stream_si128 faults on an address that is not 16-byte aligned.
    while (i < n && (reinterpret_cast<uintptr_t>(dst + i) & 15) != 0) {
        dst[i] = src[i];
        ++i;
    }
    if ((reinterpret_cast<uintptr_t>(dst + i) & 15) == 0)
        for (; i + 8 <= n; i += 8)
            _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)));
    for (; i < n; ++i)
        dst[i] = src[i];
}

void MP_StreamFence()
{
    _mm_sfence();
}
