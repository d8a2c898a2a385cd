#include "MP_calccl_basictools.h"

#include "MP_calccl_frame.h"
#include "MP_temptables.h"

#include <cmath>

namespace {

constexpr int kMaskBlock = 3;
constexpr int kComboBlock = 4;
constexpr int kGeometryBlock = 5;

struct BasicVars
{
    MP_FrameBlock frame;
    float brightness; // -1..1
    float contrast;   // 0..2, 1 neutral
    float gamma;      // exponent of the gamma curve in MP_temp_table
};

// Brightness and contrast inside the mask m, then the gamma curve inside it.
inline void effect(const BasicVars& v, const MP_Params* params, const float* o, float* e)
{
    const float m = MP_temp2_table[MP_TableIndex(MP_CCLuminance(params, o))];
    for (int c = 0; c < 3; ++c) {
        const float t = ((o[c] + v.brightness * m - 0.5f) * v.contrast + 0.5f) * m + o[c] * (1.0f - m);
        const int n = !(t >= 0.0f) ? 0 : (t > 1.0f ? 65535 : static_cast<int>(t * 65535.0f));
        e[c] = o[c] * (1.0f - m) + m * MP_temp_table[n];
    }
}

void fullTask(TaskFuncParams t)
{
    const BasicVars& v = *static_cast<const BasicVars*>(t.variables);
    const MP_Params* params = t.params;
    MP_CCFullRows<MP_CCRead::Plain>(v.frame, t.params, t.y_start, t.y_end,
                                    [&](size_t, const unsigned short*, const float* o, float* e) {
                                        effect(v, params, o, e);
                                    });
}

void reducedTask(TaskFuncParams t)
{
    const BasicVars& v = *static_cast<const BasicVars*>(t.variables);
    const MP_Params* params = t.params;
    MP_CCReducedRows(v.frame, t.y_start, t.y_end, [&](size_t, const unsigned short* in, unsigned short* out) {
        const float o[3] = {MP_CCChannel<MP_CCRead::Plain>(in[0]), MP_CCChannel<MP_CCRead::Plain>(in[1]),
                            MP_CCChannel<MP_CCRead::Plain>(in[2])};
        float e[3];
        effect(v, params, o, e);
        for (int c = 0; c < 3; ++c)
            out[c] = MP_FrameWriteBack(e[c]);
    });
}

} // namespace

extern "C" {

int MP_calcPixelBasicTools(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    BasicVars v{};
    v.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, kGeometryBlock};
    v.brightness = (params->p[0][0] - 0.5f) * 2.0f;
    v.contrast = 2.0f * params->p[1][0];
    const float x = (1.0f - params->p[2][0]) * 1.99f + 0.005f;
    v.gamma = x >= 1.0f ? x * x : x;
    if (const int r = MP_calcPrepareGeometry(w, h, kGeometryBlock, params); r != MP_SUCCESS)
        return r;
    const float gamma = v.gamma;
    auto curve = [gamma](int first, int end) {
        for (int i = first; i < end; ++i)
            MP_temp_table[i] = std::pow(static_cast<float>(i) / 65535.0f, gamma);
    };
    if (const int r = MP_CCTablePass(curve); r != MP_SUCCESS)
        return r;
    auto mask = [params](int first, int end) { MP_CCFillMaskCurve(MP_temp2_table, params, kMaskBlock, first, end); };
    if (const int r = MP_CCTablePass(mask); r != MP_SUCCESS)
        return r;
    const bool full = MP_CCChooseFull(v.frame, params, kComboBlock);
    return MP_CCRowPass(full ? &fullTask : &reducedTask, &v, params, h);
}

} // extern "C"
