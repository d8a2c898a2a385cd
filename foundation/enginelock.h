// The engine is not re-entrant: its settings, tables and shared buffers are
// process-wide. Every engine operation started by the application (on the
// GUI thread or a worker) holds this one lock. Recursive, because a command
// that holds it may run another that takes it again.
#pragma once

#include <QRecursiveMutex>

QRecursiveMutex& EngineLock();
