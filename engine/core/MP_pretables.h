// Lookup tables that kernels build from one or two values before they touch
// pixels: the light-compression curve and the edge-protection factor of the
// tone-mapping kernels, and the manual-weight curve of the exposure fusion.
// Each has 65,536 entries, is engine-wide, and is filled on the stripe task
// pool by the builder below; kernels read it only after the builder returned.
#pragma once

#include "kernelthreads.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MP_PRETABLE_SIZE 65536

// (i / 65535)^(1.001 + 0.999 v), v the value of the last rebuild.
extern float MP_litemp_table[MP_PRETABLE_SIZE];
// 1 - (i / 65535)^exponent * multiplier.
extern float MP_eptemp_table[MP_PRETABLE_SIZE];
// Weight correction of the signed input (i - 32768) / 32768 on the scale
// +-32,767; a signed value v is looked up at v + 32768.
extern int MP_mwtemp_table[MP_PRETABLE_SIZE];

// Rebuilds MP_litemp_table when the value differs from the last build's (a
// NaN always differs).
void MP_Pre_calcPixelLItable(float value);
// Rebuilds MP_eptemp_table when the pair differs from the previous call's and
// the multiplier is at least 0.001; the pair is remembered in every case.
// Below 0.001 the kernels skip edge protection and the table is left alone.
void MP_Pre_calcPixelEPtable(float exponent, float multiplier);
// Rebuilds MP_mwtemp_table on every call: strength 0 gives a zero table, 0.5
// the identity line, larger strengths a steeper line saturating at +-32,767.
void MP_Pre_calcPixelMWtable(float strength);

// Stripe bodies of the builders: each fills table entries y_start .. y_end - 1.
void MP_TaskPre_calcPixelLItable(TaskFuncParams task);
void MP_TaskPre_calcPixelEPtable(TaskFuncParams task);
void MP_TaskPre_calcPixelMWtable(TaskFuncParams task);

#ifdef __cplusplus
}
#endif
