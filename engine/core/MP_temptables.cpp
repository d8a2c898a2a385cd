/*
 * Defines the shared work tables, zero at program start, with C linkage to match their
 * declarations.
 */
#include "MP_temptables.h"

extern "C" {

float MP_temp_table[MP_TEMPTABLE_SIGNED_SIZE];
float MP_temp2_table[MP_TEMPTABLE_SIZE];
float MP_temp3_table[MP_TEMPTABLE_SIZE];
float MP_temp4_table[MP_TEMPTABLE_SIGNED_SIZE];
float MP_temp5_table[MP_TEMPTABLE_SIZE];
int MP_itemp_table[MP_ITEMPTABLE_SIZE];
int MP_itemp2_table[MP_TEMPTABLE_SIGNED_SIZE];

} // extern "C"
