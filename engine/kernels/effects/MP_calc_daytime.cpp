// Time of day (a daylight gamma and colour temperature that follow the hour)
// and season (colour palette, temperature and highlights interpolated from
// five dates).
#include "MP_calc_fotostyle.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_sp_draw.h"
#include "MP_dispatch.h"
#include "MP_geometry.h"
#include "MP_lumstat.h"
#include "MP_spline.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

struct MP_DaytimeParamBlock
{
    // fx has to stay the first member: MP_calcPixelYeartime hands this record to
    // MP_Task_calcPixelStyle, which reads it as a different struct that also begins with an
    // MP_FxBlock, and uses only that part.
    MP_FxBlock fx;
    float eLum, eDay; // luminance and day exponents
    float cr, cg, cb; // temperature factors
};

// Both operators below fill this one static record and pass its address to the row tasks, so two
// calls must not overlap and the values must stand still until the pass has returned.
MP_DaytimeParamBlock TaskParamsV;

const MP_DaytimeParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<const MP_DaytimeParamBlock*>(task.variables);
}

// Daylight and relative temperature per full hour 0..24.
constexpr float kDaylight[25] = {0,    0.08f, 0.15f, 0.3f,  0.55f, 0.7f,  0.8f,  0.86f, 0.92f,
                                 0.95f, 0.98f, 1.01f, 1,     0.98f, 0.95f, 0.91f, 0.86f, 0.8f,
                                 0.7f,  0.55f, 0.3f,  0.15f, 0.08f, 0,     0};
// Interpolation also reads entry i + 1, hence 25 entries for 24 hours. MP_calcPixelDaytime turns
// an entry t into t * 15500 + 1000 kelvin: 0.25 gives 4875, 0.3538 at noon about 6484, and 0.45 at
// 17 hours 7975.
constexpr float kTemperature[25] = {0.25f, 0.25f, 0.26f, 0.28f, 0.32f,   0.38f, 0.43f, 0.42f, 0.41f,
                                    0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                                    0.35f, 0.31f, 0.28f, 0.26f, 0.25f,   0.25f, 0.25f};

// Season anchors (January, April, July, October, December) of the palette's
// eight strengths, the temperature and the highlights.
constexpr float kSeason[10][5] = {
    {0.25f, 0.5f, 0.5f, 0.95f, 0.25f}, {0.28f, 0.55f, 0.57f, 0.92f, 0.28f}, {0.3f, 0.8f, 0.62f, 0.8f, 0.3f},
    {0.4f, 0.85f, 0.58f, 0.65f, 0.4f}, {0.5f, 0.55f, 0.5f, 0.43f, 0.5f},    {0.5f, 0.5f, 0.5f, 0.42f, 0.5f},
    {0.46f, 0.5f, 0.5f, 0.47f, 0.46f}, {0.4f, 0.5f, 0.5f, 0.5f, 0.4f},      {0.28f, 0.4f, 0.5f, 0.39f, 0.28f},
    {0.1f, 0.45f, 0.5f, 0.25f, 0.1f},
};

// Integer part of a control position within 0..last - 1 (the slider stays
// within 0..1; outside it the tables would be read past their ends).
int anchorOf(float s, int last)
{
    return MP_FrameTruncControl(s, 0, last - 1);
}

// The effect channels of one pixel, fixed point with 14 fractional bits.
struct DaytimeStripe
{
    int wr, wg, wb, kr, kg, kb;
};

DaytimeStripe daytimeStripe(const MP_DaytimeParamBlock& v, const MP_Params* params)
{
    DaytimeStripe s;
    s.wr = static_cast<int>(params->lumr * 16384.0f);
    s.wg = static_cast<int>(params->lumg * 16384.0f);
    s.wb = static_cast<int>(params->lumb * 16384.0f);
    const int tr = static_cast<int>(v.cr * 16384.0f), tg = static_cast<int>(v.cg * 16384.0f),
              tb = static_cast<int>(v.cb * 16384.0f);
    // Each gain is the mean factor plus one minus the channel's own factor, so equal factors leave
    // the gains at about 16384 (1.0). Factors 1.0, 0.9 and 0.8 have the mean 0.9 and give gains of
    // about 0.9, 1.0 and 1.1: the channel with the largest factor is lowered.
    const int m = static_cast<int>((v.cr + v.cg + v.cb) / 3.0f * 16384.0f);
    s.kr = m + 16384 - tr;
    s.kg = m + 16384 - tg;
    s.kb = m + 16384 - tb;
    return s;
}

// The luminance gamma is applied first, so the weight lookup and the unweighted share N both work
// on corrected values; a weight of 0 still leaves that gamma in the result. Only the temperature
// gain and the day curve are masked.
void daytimePixel(const DaytimeStripe& s, const unsigned short* c, int* e)
{
    const int R = static_cast<int>(MP_temp_table[c[0]]);
    const int G = static_cast<int>(MP_temp_table[c[1]]);
    const int B = static_cast<int>(MP_temp_table[c[2]]);
    // The product stays within int while k is at most 32768 (a gain of 2). The clamp is needed
    // because the result indexes a table of 65536 entries.
    auto shifted = [](int k, int v) { return std::clamp((k * v) >> 14, 0, 65535); };
    const int y = std::clamp((s.wg * G + s.wr * R + s.wb * B) >> 14, 0, 65535);
    const int M = MP_itemp_table[y];
    const int N = 32767 - M;
    // M and N add up to 32767, so with M in 0..32767 the sum is at most 32767 * 65535, just below
    // the int limit. The shift divides by 32768, so full white comes out as 65533.
    e[0] = (M * MP_itemp2_table[shifted(s.kr, R)] + N * R) >> 15;
    e[1] = (M * MP_itemp2_table[shifted(s.kg, G)] + N * G) >> 15;
    e[2] = (M * MP_itemp2_table[shifted(s.kb, B)] + N * B) >> 15;
}

// Runs a season step on `src` into `dst` with the private record.
int seasonStep(const char* kernel, unsigned width, unsigned height, unsigned short* src, unsigned short* dst,
               MP_Params& record)
{
    const MP_KernelDriver driver = MP_UI_getKernelDriver(kernel);
    return driver ? driver(width, height, src, dst, 6, 6, &record) : MP_KERNELNOTBUILT;
}

} // namespace

extern "C" {

// Here y_start and y_end count table entries, not picture rows. The tables are shared with
// daytimePixel, so this pass must be complete before the main pass starts. The mask curve from
// parameter block 1 is stored in 0..32767, the colour tables in 0..65535.
void MP_TaskPre1_calcPixelDaytime(TaskFuncParams task)
{
    const MP_DaytimeParamBlock& v = blockOf(task);
    const float* p = task.params->p[1];
    for (int j = task.y_start; j < task.y_end; ++j)
    {
        const float x = static_cast<float>(j) / 65535.0f;
        MP_temp_table[j] = std::pow(x, v.eLum) * 65535.0f;
        MP_itemp2_table[j] = static_cast<int>(std::pow(x, v.eDay) * 65535.0f);
        const float m = MP_cubicSplineOfPoints(1, x, p);
        MP_itemp_table[j] = static_cast<int>(m * 32767.0f);
    }
}

void MP_Task_calcPixelDaytime(TaskFuncParams task)
{
    const MP_DaytimeParamBlock& v = blockOf(task);
    const DaytimeStripe s = daytimeStripe(v, task.params);
    MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                     [&](int, int, const unsigned short* c, const float*, float* e) {
                         int ei[3];
                         daytimePixel(s, c, ei);
                         for (int ch = 0; ch < 3; ++ch)
                             e[ch] = static_cast<float>(ei[ch]) * (1.0f / 65535.0f);
                     });
}

// Used when MP_FrameSetLayer reports that no layer blend is wanted: the pixel goes out directly as
// 16-bit values instead of floats. The clamp stops a value outside the range from wrapping in the
// narrowing cast.
void MP_Task_calcPixelDaytimeReduced(TaskFuncParams task)
{
    const MP_DaytimeParamBlock& v = blockOf(task);
    const DaytimeStripe s = daytimeStripe(v, task.params);
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end, [&](int, int, const unsigned short* c, unsigned short* d) {
        int e[3];
        daytimePixel(s, c, e);
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = static_cast<unsigned short>(std::clamp(e[ch], 0, 65535));
    });
}

int MP_calcPixelDaytime(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned, unsigned,
                        MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // The factor 0.9999 keeps a slider at 1 below 24: s is 23.9976, i is 23 and the upper
    // neighbour is the last entry, 24.
    const float s = 24.0f * params->p[0][0] * 0.9999f;
    const int i = anchorOf(s, 24);
    const float f = s - static_cast<float>(i);
    const float d = (1.0f - f) * kDaylight[i] + f * kDaylight[i + 1];
    MP_DaytimeParamBlock& v = TaskParamsV;
    v = MP_DaytimeParamBlock{};
    // More daylight means a smaller exponent. Full night (d = 0) gives 1.995, squared to about
    // 3.98, which darkens strongly; d = 1 gives 1.0; the peak 1.01 gives about 0.990, which is not
    // squared and brightens slightly.
    v.eDay = (1.0f - 0.5f * d) * 1.99f + 0.005f;
    if (v.eDay >= 1.0f)
        v.eDay *= v.eDay;
    const float kelvin = ((1.0f - f) * kTemperature[i] + f * kTemperature[i + 1]) * 15500.0f + 1000.0f;
    MP_UI_GetRGBFromTemperatur(&v.cr, &v.cg, &v.cb, kelvin);
    if (const int r = MP_calcPrepareGeometry(w, h, 3, params); r != MP_SUCCESS)
        return r;
    const float a = MP_UI_GetAverageLuminance(in, static_cast<float>(width), static_cast<float>(height));
    // An average luminance of 0.5 gives the exponent 1 and changes nothing. An average of 0.7
    // gives 1.34 and darkens, 0.3 gives 0.66 and brightens, so pictures start the day curve from a
    // similar level.
    v.eLum = (a - 0.5f) * 1.7f + 1.0f;
    TaskFuncParams record{};
    record.params = params;
    record.variables = &v;
    // Both exponents must be set by now, because the table pass reads them through the record.
    if (const int r = MP_FrameTablePass(MP_TaskPre1_calcPixelDaytime, record); r != MP_SUCCESS)
        return r;
    v.fx.frame.width = w;
    v.fx.frame.height = h;
    v.fx.frame.source = in;
    v.fx.frame.destination = out;
    v.fx.frame.geometryblock = 3;
    v.fx.params = params;
    const bool full = MP_FrameSetLayer(v.fx.frame, params, 2);
    return MP_FrameMainPass(full ? MP_Task_calcPixelDaytime : MP_Task_calcPixelDaytimeReduced, record, h, 8,
                            MP_FramePass::Committed);
}

int MP_calcPixelYeartime(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned, unsigned,
                         MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    auto* E = static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(width, height, 6)));
    if (!E)
        return MP_OUTOFMEMORY;
    auto finish = [&](int result) {
        std::free(E);
        return result;
    };
    // At slider 1, s is 3.9996, so i stays at 3 and column 4 is the last one read. The first and
    // last columns are equal, so both ends of the slider give practically the same season.
    const float s = 4.0f * params->p[0][0] * 0.9999f;
    const int i = anchorOf(s, 4);
    const float f = s - static_cast<float>(i);
    float season[10];
    for (int row = 0; row < 10; ++row)
        season[row] = (1.0f - f) * kSeason[row][i] + f * kSeason[row][i + 1];

    MP_Params copy = *params;
    float geometry[MP_MAX_PARAMETERSETS];
    // The geometry is saved separately because the palette strengths overwrite block 2 of the
    // private record, and before MP_calcPrepareGeometry gets the caller's parameters.
    std::memcpy(geometry, params->p[2], sizeof geometry);
    if (const int r = MP_calcPrepareGeometry(w, h, 2, params); r != MP_SUCCESS)
        return finish(r);

    // Every step gets the operator's geometry sets, as they arrived.
    for (int k = 0; k < 8; ++k)
        copy.p[k][0] = season[k];
    // Steps run with method 0 and opacity 100; the caller's own blend is applied once, in the last
    // pass.
    copy.p[8][0] = 0.0f;
    copy.p[8][1] = 100.0f;
    std::memcpy(copy.p[9], geometry, sizeof geometry);
    if (const int r = seasonStep("MP_calcPixelColorPalette", width, height, in, E, copy); r != MP_SUCCESS)
        return finish(r);

    copy.p[0][0] = season[8];
    for (int k = 0; k < 6; ++k)
    {
        copy.p[1][2 * k] = 0.2f * static_cast<float>(k);
        copy.p[1][2 * k + 1] = 1.0f;
    }
    copy.p[2][0] = 0.0f;
    copy.p[2][1] = 100.0f;
    std::memcpy(copy.p[3], geometry, sizeof geometry);
    // From here the steps work in place on E. The caller's output is written only after all three
    // have succeeded.
    if (const int r = seasonStep("MP_calcPixelColorTemperature", width, height, E, E, copy); r != MP_SUCCESS)
        return finish(r);

    copy.p[0][0] = 1.0f;
    copy.p[1][0] = 0.0f;
    copy.p[2][0] = season[9];
    copy.p[3][0] = 0.5f;
    copy.p[4][0] = 0.0f;
    copy.p[4][1] = 100.0f;
    std::memcpy(copy.p[5], geometry, sizeof geometry);
    if (const int r = seasonStep("MP_calcPixelLightShadow", width, height, E, E, copy); r != MP_SUCCESS)
        return finish(r);

    MP_FxBlock& block = TaskParamsV.fx;
    block = MP_FxBlock{};
    block.frame.width = w;
    block.frame.height = h;
    block.frame.source = in;
    block.frame.destination = out;
    block.frame.geometryblock = 2;
    block.layer = E;
    block.params = params;
    if (!MP_FrameSetLayer(block.frame, params, 1))
        return finish(MP_FrameCopyResult(out, E, w, h));
    TaskFuncParams record{};
    record.params = params;
    record.variables = &TaskParamsV;
    // The pass is evaluated before finish is entered, so E is still allocated while the rows read
    // it as the layer.
    return finish(MP_FrameMainPass(MP_Task_calcPixelStyle, record, h, 0, MP_FramePass::Committed));
}

} // extern "C"
