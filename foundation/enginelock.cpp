/*
 * Hands out one process-wide mutex, built thread-safely on the first call.
 */
#include "enginelock.h"

QRecursiveMutex& EngineLock()
{
    static QRecursiveMutex lock;
    return lock;
}
