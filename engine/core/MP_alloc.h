// Allocation entry of the engine units that must report a failed allocation
// as MP_OUTOFMEMORY. Tests arm a failure to prove that a failed operation
// leaves its destination untouched.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// malloc, unless an armed failure has run out (then null).
void* MP_malloc(size_t bytes);

// Zero-filled memory of count x size bytes, under the same failure hook. Large
// blocks come straight from the system, whose fresh pages are zero already,
// so only the pages an operation touches cost anything.
void* MP_calloc(size_t count, size_t size);

// Product of three counts in bytes; SIZE_MAX when it does not fit, so that
// the allocation of an impossible size fails instead of wrapping round.
size_t MP_ArrayBytes(size_t a, size_t b, size_t c);

// Test hook: the next `successes` calls of MP_malloc succeed, every later one
// fails. A negative value disarms the hook (the state at start).
void MP_SetAllocationFailureAfter(int successes);

#ifdef __cplusplus
}
#endif
