// Waits for a state instead of a fixed time: the events run until `done`
// holds or `milliseconds` have passed. A loaded machine stretches every step,
// so the limit is generous; a state that comes in time ends the wait at once.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace TestSupport {

inline bool waitUntil(const std::function<bool()>& done, int milliseconds = 60000)
{
#if defined(__SANITIZE_THREAD__)
    milliseconds *= 10; // the thread sanitizer's build runs many times slower
#endif
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace TestSupport
