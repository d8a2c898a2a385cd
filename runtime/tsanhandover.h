// Hand-overs ThreadSanitizer cannot see by itself. Debian's Qt is not built
// with it, so the lock inside QThread::wait (and the event queue behind a
// queued signal) is invisible, and every buffer a job thread fills looks
// like a race with whoever reads it after the wait.
// These name exactly the order Qt guarantees: what the giver did before
// handing over happens before the taker's work. They compile to nothing in
// every other build. (The stripe tasks leave Qt's pool in that build
// altogether, see kernelthreads.cpp.)
#pragma once

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
inline void TsanHandOver(void* token) { __tsan_release(token); }
inline void TsanTakeOver(void* token) { __tsan_acquire(token); }
#else
inline void TsanHandOver(void*) {}
inline void TsanTakeOver(void*) {}
#endif

// Declared first in a thread body, it hands over as the body returns, after
// the locals declared behind it are gone: a lock guard's unlock is often the
// body's last touch of its object.
struct TsanHandOverOnReturn
{
    void* token;
    ~TsanHandOverOnReturn() { TsanHandOver(token); }
};

// QWaitCondition::wait unlocks the mutex and locks it again inside Qt,
// unseen, while QMutex::lock and unlock in our own code are announced to
// the sanitizer by Qt's headers. Without naming the two steps, a thread
// waiting on the condition still holds the mutex for the sanitizer: the next
// lock elsewhere reads as a double lock, and what the mutex guards as a race.
template<class Condition, class Mutex>
bool TsanConditionWait(Condition& condition, Mutex* mutex, unsigned long ms)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_mutex_pre_unlock(mutex, 0);
    __tsan_mutex_post_unlock(mutex, 0);
    const bool woken = condition.wait(mutex, ms);
    __tsan_mutex_pre_lock(mutex, 0);
    __tsan_mutex_post_lock(mutex, 0, 0);
    return woken;
#else
    return condition.wait(mutex, ms);
#endif
}
