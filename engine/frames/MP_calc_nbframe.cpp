#include "MP_calc_nbframe.h"

#include "MP_calc.h"
#include "MP_calc_tm_frame.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "MP_spline.h"

#include <cstdint>
#include <cstring>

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

void MP_NBSettleWindowOfSize(MP_NBWalk& walk, MP_Params* params, float size, MP_NBStepRule rule)
{
    // The spatial weight table and the outline hold offsets up to 500 only.
    const int limit = MP_LOCALEXP_HALF;
    const int kernelsize = !(size > 0.0f) ? 0 : (size >= static_cast<float>(limit) ? limit : static_cast<int>(size));
    int step = 1;
    int radius = kernelsize;
    switch (rule)
    {
    case MP_NBStepRule::Loopstep:
        step = MP_calcLoopstep(params->loopstep, kernelsize, params);
        if (step < 1)
            step = 1;
        radius = kernelsize - kernelsize % step;
        break;
    case MP_NBStepRule::Every:
        break;
    case MP_NBStepRule::Fourth:
        radius = kernelsize - kernelsize % 4;
        step = radius < 1 ? 1 : 4;
        break;
    }
    if (radius <= 0)
        radius = 1;
    // An outline built for a window above the limit is empty; the clamped
    // window takes the outline of the largest window instead.
    if (params->lx_max > limit)
        MP_setKernelSuperquadricTable(limit, params);
    int reach = radius;
    for (int dy = -radius; dy <= radius; ++dy)
    {
        const int h = params->lx[MP_LOCALEXP_HALF + dy];
        if (h > reach)
            reach = h;
    }
    walk.radius = radius;
    walk.step = step;
    walk.reach = reach > limit ? limit : reach;
}

float MP_NBRadiusOf(const MP_Params* params, float scale)
{
    return scale * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier;
}

void MP_NBSettleWindow(MP_NBWalk& walk, MP_Params* params)
{
    MP_NBSettleWindowOfSize(walk, params, MP_NBRadiusOf(params, 500.0f), MP_NBStepRule::Loopstep);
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

size_t MP_NBRowSampleRoom(const MP_NBWalk& v)
{
    // At most 2r / step + 1 grid rows, one more for the off-grid first row of
    // a panorama, and 2h / step + 1 columns in each.
    const size_t rows = static_cast<size_t>(2 * v.radius / v.step + 2);
    const size_t columns = static_cast<size_t>(2 * v.reach / v.step + 1);
    return rows * columns;
}

void MP_NBFillRowSamples(const MP_NBWalk& v, const short* lx, int row, MP_NBRowSamples& s)
{
    int dy, dyEnd;
    MP_NBWindowRows(v, row, dy, dyEnd);
    int widest = 0;
    s.count = 0;
    for (; dy <= dyEnd; dy += v.step)
    {
        const int h = MP_NBHalfWidth(v, lx, dy);
        widest = h > widest ? h : widest;
        for (int dx = -h; dx <= h; dx += v.step)
        {
            s.offset[s.count] = static_cast<ptrdiff_t>(dy) * v.width + dx;
            s.weight[s.count] = MP_NBSpatial(dy, dx);
            ++s.count;
        }
    }
    // A pixel whose widest row reaches from column 0 to column width - 1 at
    // most is neither clipped nor wrapped in any row.
    s.first = widest;
    s.end = v.width - widest > widest ? v.width - widest : widest;
}

TaskFuncParams MP_NBRecord(void* block, MP_Params* params)
{
    TaskFuncParams record{};
    record.params = params;
    record.variables = block;
    return record;
}

int MP_NBCommit(int result, const MP_FrameBlock& frame, unsigned short* dest, const unsigned short* out)
{
    if (result != MP_SUCCESS)
        return result;
    // The copy is the step that writes the destination: all or nothing. On
    // the pool: on one thread, the copy took a third of a 3 x 3 kernel.
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    if (dest == out)
        return MP_SUCCESS;
    return MP_FrameCopyResult(dest, out, frame.width, frame.height);
}

void MP_NBLayerRows(const MP_FrameBlock& frame, MP_Params* params, int first, int end, const unsigned short* result)
{
    MP_FrameFullRows(frame, params, first, end, [&](int x, int y, const unsigned short*, const float*, float* e) {
        const unsigned short* r =
            result + (static_cast<size_t>(y) * static_cast<size_t>(frame.width) + static_cast<size_t>(x)) * 3;
        e[0] = r[0] * MP_INV65535;
        e[1] = r[1] * MP_INV65535;
        e[2] = r[2] * MP_INV65535;
    });
}
