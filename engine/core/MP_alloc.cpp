#include "MP_alloc.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>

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
    // Picture-sized buffers are written once from end to end right after
    // they are allocated; on 4 KiB pages the first touch of every page costs
    // more than the kernel's own work. Huge pages cut those faults 512-fold.
    constexpr size_t kHugePage = size_t(2) << 20;
    if (bytes >= 16 * kHugePage && bytes < SIZE_MAX - kHugePage) {
        void* p = std::aligned_alloc(kHugePage, (bytes + kHugePage - 1) / kHugePage * kHugePage);
        if (p)
            madvise(p, bytes, MADV_HUGEPAGE);
        return p;
    }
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
