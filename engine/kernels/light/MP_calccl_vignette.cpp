// Vignette and centre light: pointwise brightness changes by the distance
// from a centre, measured in units of the shorter side (a circle) or of each
// axis's own side (the picture's shape), as the aspect control mixes them.
#include "MP_calccl_vignette.h"

#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cfloat>

namespace {

MP_VignetteParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<MP_VignetteParamBlock*>(task.variables);
}

// The record points to the block and does not copy it, so changes made to the block afterwards,
// such as the layer settings, still reach the tasks. The block must outlive every pass run with
// the record.
TaskFuncParams recordOf(MP_VignetteParamBlock& block, MP_Params* params)
{
    TaskFuncParams record{};
    record.params = params;
    record.variables = &block;
    return record;
}

// Offset (u, v) of pixel (x, y) from the centre.
void offset(const MP_VignetteParamBlock& b, int x, int y, float& u, float& v)
{
    const float W = static_cast<float>(b.frame.width);
    const float H = static_cast<float>(b.frame.height);
    const float m = MP_min(W, H);
    // With aspect 0 both axes are measured in shorter sides, with aspect 1 each in its own. In a
    // 3000 x 2000 picture centred at 0.5, the right edge lies at u = 0.75 for aspect 0 and at 0.5
    // for aspect 1, while the bottom edge stays at v = 0.5.
    u = (static_cast<float>(x) / W - b.px) * ((1.0f - b.aspect) * W / m + b.aspect);
    v = (static_cast<float>(y) / H - b.py) * ((1.0f - b.aspect) * H / m + b.aspect);
}

// The vignette of channel values C (0..1 or 1..65535) at (x, y).
void vignetteEffect(const MP_VignetteParamBlock& b, const MP_Params* params, int x, int y, const float* C, float* e)
{
    float u, v;
    offset(b, x, y, u, v);
    // The ratio height / root is 1 at the centre and falls with distance, faster for a small
    // height. At distance 0.5 a height of 2 still gives 0.97, a height of 0.05 only about 0.1. The
    // table then sharpens this curve.
    const float root = MP_sqrt(u * u + v * v + b.height * b.height);
    const float q = root > 0.0f ? b.height / root : 0.0f;
    // The comparison keeps the cast within int, and the mask keeps the index inside the table's
    // 65536 entries.
    const int index = root > 0.0f && q * 65535.0f < 1.0e9f ? static_cast<int>(q * 65535.0f) & 0xFFFF : 0;
    // A fall-off of 0 would make 1 / T infinite, and 0 times that no number.
    const float T = MP_max(MP_temp_table[index], FLT_MIN);
    // Strength up to 0 darkens by the fall-off, above 0 brightens by its inverse: T = 0.5 gives a
    // factor of 0.5 or 2.
    const float P = b.strength <= 0.0f ? T : 1.0f / T;
    // Share of the pixel's own colour in a tinted vignette: 1 from T = 0.75 up, 0.5 at T = 0.5,
    // and 0 from T = 0.25 down, where only the tint scaled by the luminance V remains.
    const float Q = MP_clamp(2.0f * (T - 0.25f), 0.0f, 1.0f);
    const float V = params->lumr * C[0] + params->lumg * C[1] + params->lumb * C[2];
    for (int c = 0; c < 3; ++c)
    {
        const float X = b.tinted ? Q * C[c] + (1.0f - Q) * b.tint[c] * V : C[c];
        // The mix may exceed 1, so a darkened result can drop below 0: mix 1.5 with P = 0.2 and no
        // tint gives -0.5 C + 0.3 C = -0.2 C. In the reduced task storeClamped turns that into 0.
        e[c] = C[c] * (1.0f - b.mix) + X * b.mix * P;
    }
}

// Exponent for channel values 0..1: below 1 brightens, above 1 darkens. Both branches reach 1 at r
// = 0.5, so there is no visible seam. With centre = 1, r = 0.25 gives 0.5; with edges = 1, r =
// 0.75 gives 1.5 cubed, or 3.375.
float centreExponent(const MP_VignetteParamBlock& b, int x, int y)
{
    float u, v;
    offset(b, x, y, u, v);
    const float r = MP_sqrt(u * u + v * v);
    if (r < 0.5f)
        return 1.0f - MP_clamp(1.0f - 2.0f * r, 0.0f, 1.0f) * b.centre;
    const float e = 1.0f + MP_clamp(2.0f * r - 1.0f, 0.0f, 1.0f) * b.edges;
    return e * e * e;
}

// Takes values on the 0..65535 scale and truncates. Not-a-number fails both comparisons and
// becomes 0.
unsigned short storeClamped(float v)
{
    return v > 65535.0f ? 65535 : (v > 0.0f ? static_cast<unsigned short>(static_cast<int>(v)) : 0);
}

void readPosition(MP_VignetteParamBlock& b, const MP_Params* params)
{
    b.aspect = params->p[2][0];
    b.px = params->p[3][0];
    b.py = params->p[3][1];
}

// The arguments are checked before the parameters are read. The frame starts with blend mode 0 and
// opacity 1; the kernels set the real layer later through MP_FrameSetLayer.
int prepare(MP_VignetteParamBlock& b, unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
            MP_Params* params, int geometryBlock)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    b.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, dest, 0, 1.0f, geometryBlock};
    readPosition(b, params);
    return MP_calcPrepareGeometry(b.frame.width, b.frame.height, geometryBlock, params);
}

} // namespace

extern "C" {

// Here y_start and y_end are table indices, not picture rows. The exponent is read through a
// pointer to a local of MP_calcPixelVignette, which waits for this pass before it goes on.
void MP_TaskPre1_calcPixelVignette(TaskFuncParams task)
{
    const float k = *static_cast<const float*>(task.task_data1);
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_temp_table[i] = MP_pow(static_cast<float>(i) / 65535.0f, k);
}

void MP_Task_calcPixelVignette(TaskFuncParams task)
{
    const MP_VignetteParamBlock& b = blockOf(task);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         vignetteEffect(b, task.params, x, y, s, e);
                     });
}

void MP_Task_calcPixelVignetteReduced(TaskFuncParams task)
{
    const MP_VignetteParamBlock& b = blockOf(task);
    MP_FrameReducedRows(b.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        // Each channel counts as at least 1.
        const float C[3] = {static_cast<float>(std::max<int>(1, c[0])), static_cast<float>(std::max<int>(1, c[1])),
                            static_cast<float>(std::max<int>(1, c[2]))};
        float e[3];
        vignetteEffect(b, task.params, x, y, C, e);
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = storeClamped(e[ch]);
    });
}

void MP_Task_calcPixelCenterLight(TaskFuncParams task)
{
    const MP_VignetteParamBlock& b = blockOf(task);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         const float exponent = centreExponent(b, x, y);
                         for (int c = 0; c < 3; ++c)
                             e[c] = MP_pow(s[c], exponent);
                     });
}

void MP_Task_calcPixelCenterLightReduced(TaskFuncParams task)
{
    const MP_VignetteParamBlock& b = blockOf(task);
    MP_FrameReducedRows(b.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const float exponent = centreExponent(b, x, y);
        // The power curve keeps black and white fixed only on a 0..1 scale, so the channel is
        // scaled down first and back up afterwards.
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = storeClamped(65535.0f * MP_pow(static_cast<float>(c[ch]) / 65535.0f, exponent));
    });
}

int MP_calcPixelVignette(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                         unsigned, MP_Params* params)
{
    MP_VignetteParamBlock b{};
    if (const int r = prepare(b, width, height, source, dest, params, 6); r != MP_SUCCESS)
        return r;
    // For settings 0..1 the strength runs from -1.95 to 1.95, which keeps the height at 0.05 or
    // more. The middle setting 0.5 gives strength 0 and mix 0, and the picture stays unchanged.
    b.strength = (params->p[0][0] - 0.5f) * 3.9f;
    b.height = 2.0f - MP_fabs(b.strength);
    b.mix = MP_sqrt(MP_fabs(2.0f * b.strength));
    const float sharp = 1.0f + 5.0f * params->p[1][0];
    // For settings 0..1 the table exponent runs from 3 to 108; 0.5 gives 3 * 3.5 * 3.5 = 36.75.
    float k = 3.0f * sharp * sharp;
    for (int c = 0; c < 3; ++c)
        b.tint[c] = params->p[4][2 + c];
    // A grey or white tint leaves the colours as they are.
    b.tinted = !(b.tint[0] == b.tint[1] && b.tint[1] == b.tint[2]);
    TaskFuncParams record = recordOf(b, params);
    record.task_data1 = &k;
    if (const int r = MP_FrameTablePass(MP_TaskPre1_calcPixelVignette, record); r != MP_SUCCESS)
        return r;
    const bool full = MP_FrameSetLayer(b.frame, params, 5);
    return MP_FrameMainPass(full ? MP_Task_calcPixelVignette : MP_Task_calcPixelVignetteReduced, record,
                            b.frame.height, 4, MP_FramePass::Committed);
}

int MP_calcPixelCenterLight(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                            unsigned, MP_Params* params)
{
    MP_VignetteParamBlock b{};
    if (const int r = prepare(b, width, height, source, dest, params, 5); r != MP_SUCCESS)
        return r;
    b.centre = 2.0f * params->p[0][0] - 1.0f;
    // Runs opposite to the setting: 0 gives 1 and darkens the edges, 0.5 gives 0 and leaves them,
    // 1 gives -1 and brightens them. The centre setting above runs the direct way, with larger
    // values brightening.
    b.edges = (1.0f - params->p[1][0]) * 2.0f - 1.0f;
    const bool full = MP_FrameSetLayer(b.frame, params, 4);
    return MP_FrameMainPass(full ? MP_Task_calcPixelCenterLight : MP_Task_calcPixelCenterLightReduced,
                            recordOf(b, params), b.frame.height, 4, MP_FramePass::Committed);
}

} // extern "C"
