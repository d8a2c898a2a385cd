#include "MP_calc_nbframe.h"

#include "MP_calc.h"
#include "MP_calc_tm_frame.h"
#include "MP_settings.h"

#include <cstdint>

bool MP_NBOpen(MP_NBBlock& block, unsigned width, unsigned height, const unsigned short* source,
               unsigned short* dest, const MP_Params* params, int geometryBlock, int& result)
{
    result = MP_SUCCESS;
    if (!source || !dest || !params)
        result = MP_ZEROPOINTER;
    else if (width > INT32_MAX || height > INT32_MAX)
        result = MP_BADSIZE;
    if (result != MP_SUCCESS || width == 0 || height == 0)
        return false;
    block.frame.width = static_cast<int>(width);
    block.frame.height = static_cast<int>(height);
    block.frame.source = source;
    block.frame.destination = dest;
    block.frame.geometryblock = geometryBlock;
    block.walk.width = block.frame.width;
    block.walk.height = block.frame.height;
    block.walk.radius = 1;
    block.walk.step = 1;
    block.walk.reach = 1;
    block.walk.panorama = MP_UI_GetPanoramaMode() != 0;
    return true;
}

void MP_NBSettleWindow(MP_NBWalk& walk, MP_Params* params)
{
    // The tone-mapping operators settle their window by the same rule.
    const MP_TMWindow w = MP_TMWindowOf(params);
    walk.radius = w.radius;
    walk.step = w.step;
    walk.reach = w.reach;
}

unsigned short* MP_NBScratchPlane(int width, int height)
{
    return static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, sizeof(unsigned short))));
}

int MP_NBLuminancePlane(const unsigned short* picture, unsigned short* plane, const unsigned short* colmap,
                        int width, int height, MP_Params* params)
{
    return MP_calcPixelTMlumpic(width, height, picture, plane, colmap, params);
}

int MP_NBSpatialTable(const MP_NBWalk& walk, float factor)
{
    return MP_calcPixelTMkernelexptable(walk.reach, factor);
}

TaskFuncParams MP_NBRecord(void* block, MP_Params* params)
{
    TaskFuncParams record{};
    record.params = params;
    record.variables = block;
    return record;
}
