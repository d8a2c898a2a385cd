// The streak effects: a luminance layer and a gradient data map (which way
// the neighbourhood gets brighter, and how much a pixel stands out) drive
// streaks that push colour out from the pixels that stand out (Kirlian
// glow, fire, smoke) or paths that gather colour (soft Kirlian, liquify).
//
//   "Kirlian Leuchten"       MP_calcPixelKirlian: p[0] "Glättung", p[1]
//                            "Länge", p[2] "Leuchten", p[3] "Original", p[4]
//                            "Basis", p[5] "Kohäsion", p[6] "Unruhe", p[7]
//                            "Farbton", p[8] combo, p[9] geometry.
//   "Kirlian Weichzeichnung" MP_calcPixelSoftKirlian and "Verflüssigen"
//                            MP_calcPixelFluidKirlian: p[0] "Glättung", p[1]
//                            "Länge", p[2] "Kohäsion", p[3] combo, p[4]
//                            geometry.
//   "Feuer"                  MP_calcPixelFire: p[0] "Flammen", p[1] "Länge",
//                            p[2] "Hitze", p[3] "Aura", p[4] "Wind", p[5]
//                            "Kohäsion", p[7] "Farbton", p[8] combo, p[9]
//                            geometry.
//   "Rauch"                  MP_calcPixelSmoke: p[0] "Glättung", p[2]
//                            "Dichte", p[3] "Wind", p[4] "Kohäsion", p[5]
//                            "Wirbel", p[6] "Variation", p[7] "Farbton", p[8]
//                            combo, p[9] geometry. Which pixels start smoke
//                            follows the thread count (every second column
//                            counted from each band's first).
//
// Streaks of many tasks add into one layer; the layer holds fixed-point
// integers, added atomically or (the glow's straight streaks) by the one
// task that owns the layer's block, so every addition lands and the sum
// does not depend on the order (nor on the thread count). Every kernel writes the
// destination only in its last pass and never changes its source; a
// cancelled or failed run leaves the destination untouched. Each prints the
// time of its stages on standard output.
#pragma once

#include "MP_calccl_driverframe.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MP_KIRLIAN_DRIVER(name)                                                                                        \
    int name(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,           \
             unsigned dstBpp, MP_Params* params)

MP_KIRLIAN_DRIVER(MP_calcPixelKirlian);
MP_KIRLIAN_DRIVER(MP_calcPixelSoftKirlian);
MP_KIRLIAN_DRIVER(MP_calcPixelFluidKirlian);
MP_KIRLIAN_DRIVER(MP_calcPixelFire);
MP_KIRLIAN_DRIVER(MP_calcPixelSmoke);

#ifdef __cplusplus
}
#endif
