// Spatial weights of the neighbourhood windows: the weight of row offset dy
// and column offset dx (-500..500 each) at (500 + dy) * MP_LOCALEXP_SIDE +
// 500 + dx. A kernel fills the square its windows reach before it reads it;
// like the other work tables it belongs to one operation at a time.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#define MP_LOCALEXP_HALF 500
#define MP_LOCALEXP_SIDE (2 * MP_LOCALEXP_HALF + 1)
extern float localexp[MP_LOCALEXP_SIDE * MP_LOCALEXP_SIDE];

#ifdef __cplusplus
}
#endif
