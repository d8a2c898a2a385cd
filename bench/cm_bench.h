// The colour replacement layer the colour-module benchmarks time: the
// module's reset layer with source hue 0.95 to 0.05 and saturation 0.4 to 1
// sent to hue 0.62, so reds turn blue. Further slots repeat it with other
// destination hues, for the six-layer case.
#pragma once

#include "MP_calc_cm.h"

namespace Bench {

ColorModule::SDataRecord RedsToBlueRecord(unsigned short* src, unsigned short* dst, int width, int height,
                                          int layers);

} // namespace Bench
