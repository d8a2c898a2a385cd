// The engine's shared lookup tables: global arrays with no content of their
// own. A kernel fills the entries it reads in its own table passes before its
// row passes and never relies on what another kernel left in them; two
// kernels that use the same table never run at once (no locks).
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Capacities: the 65,536 entries a 16-bit index reaches, twice that where
// kernels keep two curves in one table, and 128 entries of slack past the end
// for the lifted reads of the tone kernels. The detail mask's response table
// uses 524,288 entries of MP_itemp_table (eight times the usual range).
#define MP_TEMPTABLE_SIZE (65536 + 128)
#define MP_TEMPTABLE_DOUBLESIZE (2 * 65536 + 128)
#define MP_ITEMPTABLE_SIZE (524288 + 128)

extern float MP_temp_table[MP_TEMPTABLE_DOUBLESIZE];
extern float MP_temp2_table[MP_TEMPTABLE_SIZE];
extern float MP_temp3_table[MP_TEMPTABLE_SIZE];
extern float MP_temp4_table[MP_TEMPTABLE_DOUBLESIZE];
extern float MP_temp5_table[MP_TEMPTABLE_SIZE];
extern int MP_itemp_table[MP_ITEMPTABLE_SIZE];
extern int MP_itemp2_table[MP_TEMPTABLE_SIZE];

#ifdef __cplusplus
}
#endif
