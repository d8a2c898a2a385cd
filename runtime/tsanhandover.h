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

// Qt queues a thread's finished() to receivers on other threads after run()
// has returned, on the finishing thread, and reads the thread object's
// meta-object through its moc code to do so: an access of ours behind the
// hand-over at the end of run(). Connected after those receivers, and
// direct, this hands the object over once more behind that read, so the
// taker's TsanTakeOver after QThread::wait orders it before the delete. A
// thread object deleted while it still runs is reported as before.
#if defined(__SANITIZE_THREAD__)
#include <QThread>
inline void TsanHandOverAfterFinished(QThread* thread)
{
    QObject::connect(thread, &QThread::finished, thread, [thread] { TsanHandOver(thread); }, Qt::DirectConnection);
}
#else
class QThread;
inline void TsanHandOverAfterFinished(QThread*) {}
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
