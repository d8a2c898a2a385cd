// The stripe split of the engine's conversion, flip, rotation and zoom
// operations, written once: a driver fills its own argument block, names a
// row body (a TaskFunc reading y_start, y_end and `variables`) and lets these
// runners cut the rows by the engine's stripe rule (MP_StripeEnd), queue the
// stripes with C_AddTask and wait for them.
//
// The pool drops stripes while a calculation cancel is requested. A driver
// must never report success for rows that were not written, and a cancelled
// run must leave its destination as it was, so every runner takes one of the
// ways below to stay consistent.
#pragma once

#include "MP_tasks.h"

enum MP_StripeCancel
{
    // Cancel is honoured only before the first stripe is queued. Stripes the
    // pool drops later run on the calling thread, so a started operation always
    // completes; for the short display and file conversions.
    MP_STRIPES_FINISH,
    // Every stripe tests the cancel request at its start. After a cancel the
    // stripes that did run are run once more, which restores the buffer: the
    // body must be its own inverse (flip, mirror).
    MP_STRIPES_UNDO,
    // The runner reports the cancel and the caller throws its work buffer
    // away, so its destination is untouched (rotation).
    MP_STRIPES_STOP,
    // Cancel is not honoured at all: stripes the pool drops run on the calling
    // thread. For the later steps of an operation that has already begun to
    // write its destination (which must end up complete), for shared tables
    // that later runs trust, and for read-only statistics, whose result would
    // otherwise be invented.
    MP_STRIPES_COMPLETE,
};

// Runs `body` over rows first <= y < end cut into `stripes` stripes (fewer
// than 1 counts as 1) and waits. Each task receives y_start, y_end,
// thread_index (stripe number from 0), thread_count and `variables`.
// Returns MP_SUCCESS when every row was processed, MP_CANCELLED when the
// cancel request was set on entry (nothing ran; not for COMPLETE) or, for
// UNDO and STOP, when a stripe was dropped or skipped.
int MP_RunStripes(TaskFunc body, void* variables, int first, int end, int stripes, MP_StripeCancel onCancel);

// Rows 0 <= y < rows cut into `bands` bands by the stripe rule, each band cut
// into `stripes` stripes; waits after each band and stops between bands on a
// cancel (STOP semantics). Kept for the heavy per-pixel operations so that a
// cancel does not wait for the whole picture.
int MP_RunBandedStripes(TaskFunc body, void* variables, int rows, int bands, int stripes);

// Stripe counts of the stripe rule: light operations use the ideal thread
// count, the others the ideal thread count times the thread multiplier.
int MP_LightStripeCount(void);
int MP_StripeCount(void);
