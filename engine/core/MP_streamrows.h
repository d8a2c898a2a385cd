// Writing a kernel's output rows past the caches. A kernel that reads one
// picture and writes another of the same size moves three streams through
// memory with ordinary stores (read the source, read the destination's lines
// to own them, write them back); streaming stores drop the middle one. The
// picture-sized buffers of the engine are far larger than the caches, so the
// written lines would leave them before anyone read them again anyway.
#pragma once

#include <cstddef>

// Pixels per chunk of MP_StreamRows: a few KiB that stay in the first-level
// cache between computing and storing.
constexpr int MP_STREAM_CHUNK = 512;

// Copies n samples from src to dst, with streaming stores for the part of
// dst that is 16-byte aligned.
void MP_StreamStore(unsigned short* dst, const unsigned short* src, size_t n);

// Orders the streaming stores of this thread before whatever it does next;
// every task that streams ends with it, before its batch is reported done.
void MP_StreamFence();

// Rows [first, end) of an RGB48 picture of `width` pixels: chunk(in, out, n)
// writes the n output pixels of the input pixels `in` into `out` (a chunk
// buffer), which are then streamed to the destination. The source may be the
// destination: a chunk is read before it is stored.
template <class Chunk>
void MP_StreamRows(const unsigned short* source, unsigned short* destination, int width, int first, int end,
                   Chunk&& chunk)
{
    alignas(64) unsigned short buffer[MP_STREAM_CHUNK * 3];
    for (int y = first; y < end; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width) * 3;
        for (int x = 0; x < width; x += MP_STREAM_CHUNK) {
            const int n = width - x < MP_STREAM_CHUNK ? width - x : MP_STREAM_CHUNK;
            const size_t at = row + static_cast<size_t>(x) * 3;
            chunk(source + at, buffer, n);
            MP_StreamStore(destination + at, buffer, static_cast<size_t>(n) * 3);
        }
    }
    MP_StreamFence();
}
