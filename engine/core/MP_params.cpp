#include "MP_params.h"

extern "C" int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params* params)
{
    // The record is filled by the kernel runner with a multiplier of at least
    // 1; a hand-filled record below that would divide by zero, so it counts as 1.
    int divisor = static_cast<int>(params->cpu_loopstep_mulitplier);
    if (divisor < 1)
        divisor = 1;
    return loopstep + kernelsize / divisor;
}
