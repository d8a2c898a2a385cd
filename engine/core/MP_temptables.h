// The engine's shared work tables: global lookup tables with no content of
// their own. A kernel fills the entries it reads in its own table passes,
// before its row pass, and never relies on what another kernel left there.
// No lock guards them: one kernel operation of the engine runs at a time.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// 65,536 entries indexed by a 16-bit level, plus 128 spare entries.
#define MP_TEMPTABLE_SIZE (65536 + 128)
// Tables that also serve as tables of a signed difference d of two levels at
// entry 65,536 + d.
#define MP_TEMPTABLE_SIGNED_SIZE (2 * 65536 + 128)
// The detail response curve is indexed at 2^19 steps (entry 524,288 is the
// top), so the integer table needs that room.
#define MP_ITEMPTABLE_SIZE (524288 + 128)

extern float MP_temp_table[MP_TEMPTABLE_SIGNED_SIZE];
extern float MP_temp2_table[MP_TEMPTABLE_SIZE];
extern float MP_temp3_table[MP_TEMPTABLE_SIZE];
extern float MP_temp4_table[MP_TEMPTABLE_SIGNED_SIZE];
extern float MP_temp5_table[MP_TEMPTABLE_SIZE];
extern int MP_itemp_table[MP_ITEMPTABLE_SIZE];
extern int MP_itemp2_table[MP_TEMPTABLE_SIGNED_SIZE];

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
// Entry of a value x on 0..1 in a 65,536-entry table: trunc(x * 65535), held
// to the table, so a luminance of weights that do not sum to 1 cannot read
// past it; a value that is no number gives entry 0.
inline int MP_TableIndex(float x)
{
    const float s = x * 65535.0f;
    return !(s > 0.0f) ? 0 : (s >= 65535.0f ? 65535 : static_cast<int>(s));
}
#endif
