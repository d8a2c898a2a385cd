#include "MP_calccl_points.h"

#include "MP_calc.h"
#include "MP_calccl_frame.h"
#include "MP_defs.h"

namespace {

constexpr int kTableEntries = 65536;
// 1/65535 as the float 65537 / 2^32, the table's scale.
constexpr float kInvScale = 65537.0f / 4294967296.0f;

struct PointVars
{
    MP_FrameBlock frame;
    unsigned short* table;
};

void fillPointTable(unsigned short* table, const MP_Params* params, int first, int end)
{
    const float d = params->lummax - params->lummin;
    if (!(d > 0.0f)) {
        for (int i = first; i < end; ++i)
            table[i] = static_cast<unsigned short>(i);
        return;
    }
    const float inv = 1.0f / d;
    for (int i = first; i < end; ++i) {
        const float v = (static_cast<float>(i) * kInvScale - params->lummin) * inv;
        table[i] = v < 0.0f ? 0 : (v > 1.0f ? 65535 : static_cast<unsigned short>(static_cast<int>(v * 65535.0f)));
    }
}

void lookupTask(TaskFuncParams t)
{
    const PointVars& v = *static_cast<const PointVars*>(t.variables);
    const unsigned short* table = v.table;
    MP_CCReducedRows(v.frame, t.y_start, t.y_end, [table](size_t, const unsigned short* in, unsigned short* out) {
        out[0] = table[in[0]];
        out[1] = table[in[1]];
        out[2] = table[in[2]];
    });
}

void blendTask(TaskFuncParams t)
{
    const PointVars& v = *static_cast<const PointVars*>(t.variables);
    const unsigned short* table = v.table;
    MP_CCFullRows<MP_CCRead::Plain>(v.frame, t.params, t.y_start, t.y_end,
                                    [table](size_t, const unsigned short* in, const float*, float* e) {
                                        e[0] = table[in[0]] * MP_INV65535;
                                        e[1] = table[in[1]] * MP_INV65535;
                                        e[2] = table[in[2]] * MP_INV65535;
                                    });
}

// comboBlock < 0: no layer and no geometry (the plain look-up).
int drive(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, MP_Params* params,
          int comboBlock, int geometryBlock)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    auto* table = static_cast<unsigned short*>(MP_UpdateBuffer(kTableEntries * sizeof(unsigned short)));
    if (!table)
        return MP_OUTOFMEMORY;
    PointVars v{MP_FrameBlock{w, h, source, dest, 0, 1.0f, geometryBlock < 0 ? 0 : geometryBlock}, table};
    if (geometryBlock >= 0)
        if (const int r = MP_calcPrepareGeometry(w, h, geometryBlock, params); r != MP_SUCCESS)
            return r;
    auto fill = [table, params](int first, int end) { fillPointTable(table, params, first, end); };
    if (const int r = MP_CCTablePass(fill); r != MP_SUCCESS)
        return r;
    const bool full = comboBlock >= 0 && MP_CCChooseFull(v.frame, params, comboBlock);
    return MP_CCRowSplit(full ? &blendTask : &lookupTask, &v, params, h);
}

} // namespace

extern "C" {

int MP_calcPixelbwpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                        unsigned, MP_Params* params)
{
    return drive(width, height, source, dest, params, -1, -1);
}

int MP_calcPixelautomaticbwpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned, unsigned, MP_Params* params)
{
    return drive(width, height, source, dest, params, 0, 1);
}

} // extern "C"
