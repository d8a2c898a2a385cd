// Whether a kernel takes the AVX2 form of its loops: the processor has AVX2,
// and the tests have not asked for the plain form, which every kernel keeps
// for processors without it and holds to the same bits.
#pragma once

#include <atomic>

class MP_Avx2Switch
{
public:
    bool InUse() const
    {
        static const bool avx2 = __builtin_cpu_supports("avx2");
        return avx2 && m_bAllowed.load(std::memory_order_relaxed);
    }
    void Allow(bool allowed) { m_bAllowed.store(allowed, std::memory_order_relaxed); }

private:
    std::atomic<bool> m_bAllowed{true};
};
