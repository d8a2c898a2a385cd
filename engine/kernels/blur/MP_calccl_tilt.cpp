// Tilt-shift, colour gradient and brightness gradient: effects weighed by the
// distance from a line. The tilt-shift gathers a window and runs in the
// effect frame (work buffer, copied at the end); the gradients are pointwise
// and write the destination directly.
#include "MP_calccl_tilt.h"

#include "MP_calc.h"
#include "MP_calccl_window.h"
#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_params.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Varies blur with saturation, a tint or a power curve by the distance of each pixel from a line.
// Each operator checks its arguments, reads the line and its controls into one parameter block,
// and picks a full or a reduced row task; all of these tasks get their distance from lineDistance.
// Tilt-shift and brightness gradient also read curves from the shared MP_temp tables, which a
// table pass has to fill before the rows run. The colour gradient needs no table.
MP_TiltParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<MP_TiltParamBlock*>(task.variables);
}

TaskFuncParams recordOf(MP_TiltParamBlock& block, MP_Params* params)
{
    TaskFuncParams record{};
    record.params = params;
    record.variables = &block;
    return record;
}

// Takes the end points as x1, y1, x2, y2 in fractions of the picture. With both ends in one place
// dx and dy are 0, so the projection in lineDistance is 0 whatever the inverse length is.
void readLine(MP_TiltParamBlock& v, const float* line)
{
    v.x1 = line[0];
    v.y1 = line[1];
    v.dx = line[2] - line[0];
    v.dy = line[3] - line[1];
    const float l2 = v.dx * v.dx + v.dy * v.dy;
    // Both ends in one place: the distance from that point.
    v.inverseLength2 = l2 > 0.0f ? 1.0f / l2 : 999.99994f;
}

// Distance of pixel (x, y) from the line, in fractions of the picture.
float lineDistance(const MP_TiltParamBlock& v, int x, int y)
{
    const float nx = static_cast<float>(x) * (1.0f / static_cast<float>(v.fx.frame.width));
    const float ny = static_cast<float>(y) * (1.0f / static_cast<float>(v.fx.frame.height));
    // t is the position of the foot point along the line, 0 at the first end and 1 at the second.
    // It is not held to that range, so the line runs on beyond both ends.
    const float t = ((nx - v.x1) * v.dx + (ny - v.y1) * v.dy) * v.inverseLength2;
    const float px = nx - (v.dx * t + v.x1);
    const float py = ny - (t * v.dy + v.y1);
    // Width and height each count as 1: for a vertical line at 0.5 in a picture 1000 pixels wide,
    // column 750 is 0.25 away.
    return MP_sqrt(px * px + py * py);
}

// Table index of a value in 0..1 taken modulo 65,536, as the curve tables
// are read; a value that is no number gives 0.
int wrappedIndex(float value)
{
    const float s = value * 65535.0f;
    // The range test comes first because converting a float that does not fit an int is undefined.
    // A value of 1 reads entry 65535, but 2 gives 131070 and wraps to 65534, so a caller that
    // wants saturation must test for it beforehand.
    return s > -1.0e9f && s < 1.0e9f ? static_cast<int>(s) & 0xFFFF : 0;
}

// ---------------------------------------------------------------------------
// Tilt-shift.

// The tilt-shift colour of pixel (x, y) from its source colour c (0..1).
void tiltShiftColour(const MP_TiltParamBlock& v, const MP_Params* params, int x, int y, float* c)
{
    const MP_FrameBlock& f = v.fx.frame;
    const float r2 = 2.0f * lineDistance(v, x, y);
    // The blur share K reaches the end of its curve at a distance of 0.5, half the picture.
    const float K = MP_temp2_table[r2 > 1.0f ? 65535 : wrappedIndex(r2)];
    // Near the line the share is too small to gather a window for; the colour curve further down
    // still applies there.
    if (K > 0.025f)
    {
        uint64_t sum[3] = {0, 0, 0};
        int count = 0;
        MP_WindowWalk(x, y, f.width, f.height, v.u, v.step, params->lx, [&](int, int, size_t n) {
            const unsigned short* p = f.source + n * 3;
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
            ++count;
        });
        // An empty window (a picture one pixel wide with a stride of 2 or
        // more) keeps the colour.
        if (count > 0)
        {
            const float P = 1.0f - K;
            const float scale = MP_INV65535 / static_cast<float>(count);
            for (int ch = 0; ch < 3; ++ch)
            {
                const float A = static_cast<float>(sum[ch]) * scale * K;
                // Mixes the window mean in three times with share K, which leaves P^3 of the
                // pixel's own colour: K = 0.5 keeps 12.5 percent and takes 87.5 percent of the
                // mean.
                c[ch] = ((c[ch] * P + A) * P + A) * P + A;
            }
        }
    }
    // The colour curve keeps the channel sum and spreads the channels apart
    // or together: a saturation change that keeps grey.
    float T[3];
    for (int ch = 0; ch < 3; ++ch)
        T[ch] = MP_temp_table[wrappedIndex(c[ch])];
    const float sumT = T[0] + T[1] + T[2];
    // The factor q brings the channel sum back to what it was before the curve. For a grey pixel
    // the three T are equal, so each channel returns to its own value; a sum of 0 would divide by
    // zero and takes 1 instead.
    const float q = sumT > 0.0f ? (c[0] + c[1] + c[2]) / sumT : 1.0f;
    for (int ch = 0; ch < 3; ++ch)
        c[ch] = q * T[ch];
}

void tiltShiftRows(const TaskFuncParams& task, bool full)
{
    const MP_TiltParamBlock& v = blockOf(task);
    if (full)
    {
        MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                         [&](int x, int y, const unsigned short*, const float* s, float* e) {
                             std::copy(s, s + 3, e);
                             tiltShiftColour(v, task.params, x, y, e);
                             // Spreading the channels at a constant sum can push one above 1, so
                             // the result is capped.
                             for (int ch = 0; ch < 3; ++ch)
                                 e[ch] = MP_min(1.0f, e[ch]);
                         });
        return;
    }
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end,
                        [&](int x, int y, const unsigned short* c, unsigned short* d) {
                            float e[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
                            tiltShiftColour(v, task.params, x, y, e);
                            for (int ch = 0; ch < 3; ++ch)
                                d[ch] = e[ch] > 1.0f ? 65535 : MP_FrameWriteBack(MP_max(0.0f, e[ch]));
                        });
}

// ---------------------------------------------------------------------------
// Colour gradient.

// Tints channels m (0..1 or 0..65535 as `scale` says) towards the colour by
// the distance, keeping the luminance as far as the intensity asks.
void tintedColour(const MP_TiltParamBlock& v, const MP_Params* p, int x, int y, const float* s, float scale, float* m)
{
    // With kw = 1 the tint is complete at a distance of 0.5, with kw = 2 at 0.25; beyond that G
    // stays at 1 and nothing of the source colour is left in the mix.
    float G = 2.0f * v.kw * lineDistance(v, x, y);
    float H;
    if (G > 1.0f)
    {
        G = 1.0f;
        H = 0.0f;
    }
    else
    {
        H = 1.0f - G;
    }
    // Brings the luminance to 0..1 for either scale, so that the constant 0.001 below weighs the
    // same in both paths.
    const float toUnit = scale > 1.0f ? MP_INV65535 : 1.0f;
    const float L = (p->lumr * s[0] + p->lumg * s[1] + p->lumb * s[2]) * toUnit;
    const float Gl = G * L;
    // The tint is multiplied by the pixel's luminance, so dark pixels stay dark under a bright
    // tint.
    for (int c = 0; c < 3; ++c)
        m[c] = s[c] * H + v.tint[c] * scale * Gl;
    const float Lm = (p->lumr * m[0] + p->lumg * m[1] + p->lumb * m[2]) * toUnit;
    // At intensity 1 the factor pulls the tinted luminance back to the original: L = 0.5 and Lm =
    // 0.25 give about 1.99. The 0.001 keeps a black result from dividing by zero. At intensity 0
    // the factor is 1.
    const float f = (1.0f - v.intensity) + (L / (Lm + 0.001f)) * v.intensity;
    for (int c = 0; c < 3; ++c)
        m[c] *= f;
}

// ---------------------------------------------------------------------------
// Brightness gradient.

// Share of the power curve at pixel (x, y): the distance to the power of
// softness + 1, at most 1.
float curveShare(const MP_TiltParamBlock& v, int x, int y)
{
    const float r = lineDistance(v, x, y);
    // Half the exponent on the squared distance is the full exponent on the distance. Softness 0
    // gives F = r; softness 1 gives r * r, so 0.25 at a distance of 0.5.
    const float F = MP_pow(r * r, (v.softness + 1.0f) * 0.5f);
    return F > 1.0f ? 1.0f : F;
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelTiltShift(TaskFuncParams task)
{
    const MP_TiltParamBlock& v = blockOf(task);
    // Dividing by the curve's value at x = 1 makes the last entry 1.
    const float norm = 1.0f / MP_pow(MP_log(2.0f), v.pc);
    for (int i = task.y_start; i < task.y_end; ++i)
    {
        const float x = static_cast<float>(i) * MP_INV65535;
        // One pass fills both curves of tiltShiftColour: this one gives the blur share over the
        // distance, the next the colour curve over the channel value.
        MP_temp2_table[i] = MP_pow(x, v.pb);
        MP_temp_table[i] = MP_pow(MP_log(x + 1.0f), v.pc) * norm;
    }
}

void MP_Task_calcPixelTiltShift(TaskFuncParams task)
{
    tiltShiftRows(task, true);
}

void MP_Task_calcPixelTiltShiftReduced(TaskFuncParams task)
{
    tiltShiftRows(task, false);
}

void MP_Task_calcPixelTiltColor(TaskFuncParams task)
{
    const MP_TiltParamBlock& v = blockOf(task);
    MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         tintedColour(v, task.params, x, y, s, 1.0f, e);
                         // The luminance correction can raise a channel above 1.
                         for (int c = 0; c < 3; ++c)
                             e[c] = MP_min(1.0f, e[c]);
                     });
}

void MP_Task_calcPixelTiltColorReduced(TaskFuncParams task)
{
    const MP_TiltParamBlock& v = blockOf(task);
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end,
                        [&](int x, int y, const unsigned short* c, unsigned short* d) {
                            const float s[3] = {static_cast<float>(c[0]), static_cast<float>(c[1]),
                                                static_cast<float>(c[2])};
                            float m[3];
                            tintedColour(v, task.params, x, y, s, 65535.0f, m);
                            // The upper bound is tested on the float and the lower one applied
                            // before the conversion, so the value handed to the 16-bit type is in
                            // range.
                            for (int ch = 0; ch < 3; ++ch)
                                d[ch] = m[ch] > 65535.0f ? 65535
                                                         : static_cast<unsigned short>(
                                                               static_cast<int>(MP_max(0.0f, m[ch])));
                        });
}

void MP_TaskPre1_calcPixelTiltGamma(TaskFuncParams task)
{
    const float m = blockOf(task).exponent;
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_temp_table[i] = MP_pow(static_cast<float>(i) * MP_INV65535, m);
}

void MP_TaskPre165535_calcPixelTiltGamma(TaskFuncParams task)
{
    // max(1, i): 0 maps to the curve at 1 / 65535, never to a power of 0.
    const float m = blockOf(task).exponent;
    // Integer entries, indexed directly by a 16-bit channel, let the reduced task blend without
    // floats per channel.
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_itemp_table[i] = std::clamp(
            static_cast<int>(MP_pow(static_cast<float>(std::max(1, i)) * MP_INV65535, m) * 65535.0f), 0, 65535);
}

void MP_Task_calcPixelTiltGamma(TaskFuncParams task)
{
    const MP_TiltParamBlock& v = blockOf(task);
    MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         const float F = curveShare(v, x, y);
                         // On the line F is 0 and the colour stays as it is; from a distance of 1
                         // the curve applies in full.
                         for (int c = 0; c < 3; ++c)
                             e[c] = F * MP_temp_table[wrappedIndex(s[c])] + (1.0f - F) * s[c];
                     });
}

void MP_Task_calcPixelTiltGammaReduced(TaskFuncParams task)
{
    const MP_TiltParamBlock& v = blockOf(task);
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end,
                        [&](int x, int y, const unsigned short* c, unsigned short* d) {
                            const float F = curveShare(v, x, y);
                            // 14-bit weights; F >= 1 (and a distance that is no
                            // number) takes the whole curve.
                            const int64_t k = F < 1.0f ? static_cast<int64_t>(MP_max(F, 0.0f) * 16384.0f) : 16384;
                            // The weights add up to 16384 and both values are 16-bit, so the
                            // result needs no clamp. With F = 0.25, k is 4096: a channel of 1000
                            // whose curve value is 5000 becomes 2000.
                            for (int ch = 0; ch < 3; ++ch)
                                d[ch] = static_cast<unsigned short>(((16384 - k) * c[ch] + k * MP_itemp_table[c[ch]]) >> 14);
                        });
}

int MP_calcPixelTiltShift(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                          unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    MP_TiltParamBlock v{};
    readLine(v, params->p[3]);
    const int r0 = MP_WindowRadius(params->p[0][0], params);
    v.step = std::max(1, MP_calcLoopstep(params->loopstep, r0, params));
    // Same rule as in the focus kernel: the radius becomes a multiple of the stride, and a radius
    // of 0 becomes 1.
    const int r = r0 - r0 % v.step;
    v.u = r < 1 ? 1 : r;
    // The added 0.001 keeps the exponent above 0. At control 0 the blur share is nearly 1 right
    // beside the line; at control 1 the exponent is 3.991 and the share at half the reach is about
    // 0.06.
    v.pb = params->p[1][0] * 3.99f + 0.001f;
    const float c = params->p[2][0];
    // The two branches meet at control 0.5 with exponent 1.25, where the colour curve is close to
    // a straight line and saturation hardly changes. Above it the exponent climbs four times as
    // fast, up to 6.25, and drives the channels apart; towards 0 the curve flattens and the
    // channels approach grey.
    v.pc = 10.0f * (c < 0.5f ? 0.25f * c : c - 0.375f);
    // The parameters from the line onwards are p[3], p[4] and p[5]. MP_FxRun is given the table
    // task too, so no pass is started here.
    const MP_FxKernel kernel{4, 5, MP_Task_calcPixelTiltShift, MP_Task_calcPixelTiltShiftReduced,
                             MP_TaskPre1_calcPixelTiltShift, 1};
    return MP_FxRun(kernel, v.fx, &v, width, height, source, dest, params);
}

int MP_calcPixelTiltColor(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                          unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    constexpr int kGeometry = 5;
    if (const int r = MP_calcPrepareGeometry(w, h, kGeometry, params); r != MP_SUCCESS)
        return r;
    MP_TiltParamBlock v{};
    v.fx.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, kGeometry};
    v.fx.params = params;
    readLine(v, params->p[2]);
    v.kw = 2.0f * params->p[0][0];
    v.intensity = params->p[1][0];
    // The tint is taken from elements 2 to 4 of p[3].
    v.tint[0] = params->p[3][2];
    v.tint[1] = params->p[3][3];
    v.tint[2] = params->p[3][4];
    // Its result selects the row task, so it has to come before the main pass is set up.
    const bool full = MP_FrameSetLayer(v.fx.frame, params, 4);
    return MP_FrameMainPass(full ? MP_Task_calcPixelTiltColor : MP_Task_calcPixelTiltColorReduced,
                            recordOf(v, params), h, 8, MP_FramePass::Committed);
}

int MP_calcPixelTiltGamma(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                          unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    constexpr int kGeometry = 4;
    if (const int r = MP_calcPrepareGeometry(w, h, kGeometry, params); r != MP_SUCCESS)
        return r;
    MP_TiltParamBlock v{};
    v.fx.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, kGeometry};
    v.fx.params = params;
    readLine(v, params->p[2]);
    // Control 0.5 gives exponent 1 and leaves the picture as it is. Control 1 gives 0.1, which
    // brightens; control 0 gives 1.9, cubed to about 6.86, which darkens. Cubing leaves 1 in
    // place, so there is no jump between the two ranges.
    float m = (1.0f - params->p[0][0]) * 1.8f + 0.1f;
    v.exponent = m > 1.0f ? m * m * m : m;
    v.softness = 2.0f * params->p[1][0];
    // The path decides the table: floats for the full task, 16-bit values
    // for the reduced one.
    const bool full = MP_FrameSetLayer(v.fx.frame, params, 3);
    const TaskFuncParams record = recordOf(v, params);
    // Table task and row task must follow the same flag, since the full task reads MP_temp_table
    // and the reduced one MP_itemp_table. A failure here returns before the main pass is started.
    if (const int r = MP_FrameTablePass(full ? MP_TaskPre1_calcPixelTiltGamma : MP_TaskPre165535_calcPixelTiltGamma,
                                        record);
        r != MP_SUCCESS)
        return r;
    return MP_FrameMainPass(full ? MP_Task_calcPixelTiltGamma : MP_Task_calcPixelTiltGammaReduced, record, h, 8,
                            MP_FramePass::Committed);
}

} // extern "C"
