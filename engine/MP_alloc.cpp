/*
 * Wraps malloc with an optional failure countdown and computes array sizes with overflow checks.
 */
#include "MP_alloc.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {
// Negative: no failure armed. Otherwise the number of allocations that may
// still succeed.
std::atomic<int> s_allocationsLeft{-1};
} // namespace

extern "C" void* MP_malloc(size_t bytes)
{
    int left = s_allocationsLeft.load(std::memory_order_relaxed);
    while (left >= 0) {
        if (left == 0)
            return nullptr;
        // A failed exchange reloads left, so two threads never use up the same permitted
        // allocation.
        if (s_allocationsLeft.compare_exchange_weak(left, left - 1, std::memory_order_relaxed))
            break;
    }
    return std::malloc(bytes);
}

extern "C" size_t MP_ArrayBytes(size_t a, size_t b, size_t c)
{
    size_t ab = 0;
    size_t abc = 0;
    // On overflow the result is SIZE_MAX, a size malloc cannot satisfy.
    if (__builtin_mul_overflow(a, b, &ab) || __builtin_mul_overflow(ab, c, &abc))
        return SIZE_MAX;
    return abc;
}

// Zero fails every allocation from the next one until set again.
extern "C" void MP_SetAllocationFailureAfter(int successes)
{
    s_allocationsLeft.store(successes < 0 ? -1 : successes, std::memory_order_relaxed);
}
