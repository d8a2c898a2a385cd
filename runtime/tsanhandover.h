// Hand-overs ThreadSanitizer cannot see by itself. Debian's Qt is not built
// with it, so the lock inside QThread::wait is invisible, and every buffer a
// job thread fills looks like a race with whoever reads it after the wait.
// These name exactly the order Qt guarantees: what the giver did before
// handing over happens before the taker's work. They compile to nothing in
// every other build. (The stripe tasks leave Qt's pool in that build
// altogether, see kernelthreads.cpp.)
#pragma once

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
inline void TsanHandOver(void* token) { __tsan_release(token); }
inline void TsanTakeOver(void* token) { __tsan_acquire(token); }
#else
inline void TsanHandOver(void*) {}
inline void TsanTakeOver(void*) {}
#endif
