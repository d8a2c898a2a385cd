/*
 * Zero-initialised storage for the window weights that kernels fill before reading.
 */
#include "MP_localexp.h"

extern "C" {
float localexp[MP_LOCALEXP_SIDE * MP_LOCALEXP_SIDE];
}
