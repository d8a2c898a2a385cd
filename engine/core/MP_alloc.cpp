#include "MP_alloc.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {
// Negative: no failure armed. Otherwise the number of allocations that may
// still succeed.
std::atomic<int> s_allocationsLeft{-1};

// Counts one allocation against an armed failure; false once it has run out.
bool allocationAllowed()
{
    int left = s_allocationsLeft.load(std::memory_order_relaxed);
    while (left >= 0) {
        if (left == 0)
            return false;
        if (s_allocationsLeft.compare_exchange_weak(left, left - 1, std::memory_order_relaxed))
            break;
    }
    return true;
}
} // namespace

extern "C" void* MP_malloc(size_t bytes)
{
    if (!allocationAllowed())
        return nullptr;
    // No huge pages for picture-sized buffers: where the system hands large
    // free blocks back to a virtual machine's host, or has to compact memory
    // to find them, the first touch of a fresh huge page costs many times a
    // 4 KiB fault, and a pass that writes a fresh buffer keeps the user's stop
    // waiting for seconds.
    return std::malloc(bytes);
}

extern "C" void* MP_calloc(size_t count, size_t size)
{
    if (!allocationAllowed())
        return nullptr;
    return std::calloc(count, size);
}

extern "C" size_t MP_ArrayBytes(size_t a, size_t b, size_t c)
{
    size_t ab = 0;
    size_t abc = 0;
    if (__builtin_mul_overflow(a, b, &ab) || __builtin_mul_overflow(ab, c, &abc))
        return SIZE_MAX;
    return abc;
}

extern "C" void MP_SetAllocationFailureAfter(int successes)
{
    s_allocationsLeft.store(successes < 0 ? -1 : successes, std::memory_order_relaxed);
}
