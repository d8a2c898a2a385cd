/*
 * Derives from the picture size and the parameter record the block of values that the weight
 * passes read, and may rebuild the record's window outline on the way, so the record is written
 * here as well as read.
 */
#include "MP_calc_hdr_frame.h"

#include "MP_math.h"

#include <cstdint>

bool MP_HDROpen(MP_HDRVars& vars, unsigned width, unsigned height, const unsigned short* source,
                unsigned short* dest, MP_Params* params, float lumScale, int& result)
{
    result = MP_SUCCESS;
    if (!source || !dest || !params)
        result = MP_ZEROPOINTER;
    else if (width > INT32_MAX || height > INT32_MAX)
        result = MP_BADSIZE;
    if (result != MP_SUCCESS || width == 0 || height == 0)
        return false;
    // An early return above leaves the caller's block as it was.
    vars = MP_HDRVars{};
    vars.width = static_cast<int>(width);
    vars.height = static_cast<int>(height);
    vars.source = source;
    vars.dest = dest;
    vars.params = params;
    vars.weight = MP_pow(2.0f * params->p[2][0], HDR_WEIGHT_POWER);
    vars.daynight = params->p[3][0];
    vars.globalev = params->p[5][0];
    // A control of 0 gives 1.991 and a control of 1 gives 0.001, so the power stays above zero
    // across 0..1.
    vars.bilateralpower = (1.0f - params->p[1][0]) * 1.99f + 0.001f;
    vars.lr = MP_HDRLumWeight(params->lumr, lumScale);
    vars.lg = MP_HDRLumWeight(params->lumg, lumScale);
    vars.lb = MP_HDRLumWeight(params->lumb, lumScale);
    vars.walk.width = vars.width;
    vars.walk.height = vars.height;
    vars.walk.panorama = 0;
    // The window outline and the spatial table hold offsets up to 500 only:
    // a radius control above 1 from an edited preset is held there.
    MP_NBSettleWindowOfSize(vars.walk, params, MP_NBRadiusOf(params, static_cast<float>(MP_MAX_HDR_KERNELSIZE)),
                            MP_NBStepRule::Loopstep);
    return true;
}
