// Psychedelic and pop-art: hue turns in HSV space.
#include "MP_calc_artworkfx_hue.h"

#include "MP_calc.h"
#include "MP_calc_artworkfx_tone.h"
#include "MP_geometry.h"
#include "MP_interpol.h"
#include "MP_math.h"
#include "MP_spline.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns hues through HSV, either in place by luminance or on a grid of shrunken copies. The
// entries fill a parameter block and hand it to hueDriver() with their table, full and reduced
// tasks. The driver runs the table pass before the main pass, because psycho() reads its mask from
// MP_temp2_table and popart() its factor from MP_temp_table. These tables are shared globals, so
// two runs must not overlap. The main pass writes the work image, which reaches the destination
// after it has succeeded.
MP_HueParamBlock& blockOf(const TaskFuncParams& task) { return *static_cast<MP_HueParamBlock*>(task.variables); }

// Hue in degrees, saturation and value of c. For (0.2, 0.6, 0.4) the spread is 0.4, so H = (0.5 +
// 2) * 60 = 150, S = 0.667 and V = 0.6.
void toHSV(const float* c, float& H, float& S, float& V)
{
    const float M = MP_max(MP_max(c[0], c[1]), c[2]);
    const float m = MP_min(MP_min(c[0], c[1]), c[2]);
    // A grey has no spread; the floor avoids a division by zero and gives it hue 0. For a very
    // dark grey S can then exceed 1, which turn() clamps.
    float d = M - m;
    if (d <= 0.0f)
        d = 0.001f;
    if (M == 0.0f)
    {
        H = S = V = 0.0f;
        return;
    }
    S = d / M;
    if (c[0] == M)
        H = (c[1] - c[2]) / d;
    else if (c[1] == M)
        H = (c[2] - c[0]) / d + 2.0f;
    else
        H = (c[0] - c[1]) / d + 4.0f;
    H *= 60.0f;
    // Negative when red is largest and blue exceeds green.
    if (H < 0.0f)
        H += 360.0f;
    V = MP_clamp(M, 0.0f, 1.0f);
}

// (H', S', V) back to RGB into `out`, which holds the input colour and keeps
// it for a sector outside 0..5.
void fromHSV(float H, float S, float V, float* out)
{
    const float h = H * 0.016666666f;
    const float kf = std::floor(h);
    // Written negated so that a NaN also leaves here, before the cast to int. A hue of exactly 360
    // still lands in sector 5, as the factor above is slightly below 1/60.
    if (!(kf >= 0.0f && kf <= 5.0f))
        return;
    const int k = static_cast<int>(kf);
    const float f = h - kf;
    const float P = (1.0f - S) * V;
    const float Q = (1.0f - S * f) * V;
    const float R = (1.0f - (1.0f - f) * S) * V;
    // One row per 60 degree sector. H = 150, S = 0.667, V = 0.6 gives k = 2, f = 0.5, P = 0.2, R =
    // 0.4 and thus (0.2, 0.6, 0.4), the colour toHSV() started from.
    const float table[6][3] = {{V, R, P}, {Q, V, P}, {P, V, R}, {P, Q, V}, {R, P, V}, {V, P, Q}};
    out[0] = table[k][0];
    out[1] = table[k][1];
    out[2] = table[k][2];
}

// Brings h into 0..360, both ends included. The cap of 64 rounds ends the loops for an infinite
// value too.
float wrapDegrees(float h)
{
    // The turns are within a few circles; a value that is no number stays.
    for (int i = 0; i < 64 && h < 0.0f; ++i)
        h += 360.0f;
    for (int i = 0; i < 64 && h > 360.0f; ++i)
        h -= 360.0f;
    return h;
}

// Colour c turned by `degrees` with the saturation shifted, into out.
void turn(const float* c, float degrees, float sigma, float* out)
{
    float H, S, V;
    toHSV(c, H, S, V);
    // Set first, because fromHSV() may return without writing.
    out[0] = c[0];
    out[1] = c[1];
    out[2] = c[2];
    fromHSV(wrapDegrees(degrees + H), MP_clamp(S + sigma, 0.001f, 1.0f), V, out);
}

float luminance(const MP_Params* p, const float* c) { return p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]; }

void psycho(const MP_HueParamBlock& b, const MP_Params* p, const float* c, float* e)
{
    const float u = luminance(p, c);
    float n[3];
    // Mid luminance 0.5 gets the plain turn. With spacing 1, black is turned 180 degrees less and
    // white 180 degrees more.
    turn(c, (u - 0.5f) * b.spacing * 360.0f + b.turn * 360.0f, b.saturation, n);
    // The mask is looked up by the luminance before the turn; weight 0 keeps the pixel and 1 takes
    // the turned colour.
    const float w = MP_temp2_table[MP_TableIndex(u)];
    for (int i = 0; i < 3; ++i)
        e[i] = c[i] * (1.0f - w) + n[i] * w;
}

// Pop-art colour of (x, y) before the clamp: the turned sample times the
// posterize factor.
void popart(const MP_HueParamBlock& b, const MP_Params* p, int x, int y, float* e)
{
    const int n = b.copies;
    const float w = static_cast<float>(b.frame.width);
    const float h = static_cast<float>(b.frame.height);
    int tx = 0, ty = 0;
    // Counts the copy borders at or before the pixel, which is x * n / w rounded down. Nine
    // borders suffice for the ten copies MP_PopartCopies() allows; a higher limit there needs a
    // longer loop here. For w = 100, n = 3, x = 40 the product 120 passes one border, so tx = 1
    // and X becomes 20 below.
    for (int k = 1; k <= 9; ++k)
    {
        tx += static_cast<float>(k) * w <= static_cast<float>(x) * static_cast<float>(n);
        ty += static_cast<float>(k) * h <= static_cast<float>(y) * static_cast<float>(n);
    }
    const int copy = tx + n * ty;
    float X = static_cast<float>(x) * static_cast<float>(n);
    float Y = static_cast<float>(y) * static_cast<float>(n);
    while (X > w)
        X -= w;
    while (Y > h)
        Y -= h;
    float s[3];
    MP_tex2D16intBilinearSeemless(b.frame.width, b.frame.height, b.frame.source, X, Y, &s[0], &s[1], &s[2]);
    // Spreads the copies evenly, starting at -0.4 of a circle. With n = 2 and spacing 1 the four
    // turns are -144, -72, 0 and 72 degrees.
    const float offset = (static_cast<float>(copy) * (0.8f * b.spacing / static_cast<float>(n * n)) - 0.4f) * 360.0f;
    turn(s, offset + b.turn * 360.0f, b.saturation, e);
    // Looked up by the luminance of the sample before its turn, so the posterize steps do not move
    // with the hue.
    const float f = MP_temp_table[MP_TableIndex(luminance(p, s))];
    for (int i = 0; i < 3; ++i)
        e[i] *= f;
}

int hueDriver(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, MP_Params* params,
              MP_HueParamBlock& b, int combo, int geometry, TaskFunc table, TaskFunc full, TaskFunc reduced)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    auto* work = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!work)
        return MP_OUTOFMEMORY;
    // The frame's destination is the work image. popart() reads the source far from the pixel it
    // writes, so writing straight into a shared buffer would spoil later samples.
    b.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, work, 0, 1.0f, geometry};
    if (const int r = MP_calcPrepareGeometry(b.frame.width, b.frame.height, geometry, params); r != MP_SUCCESS)
        return r;
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    if (const int r = MP_FrameTablePass(table, record); r != MP_SUCCESS)
        return r;
    const bool isFull = MP_FrameSetLayer(b.frame, params, combo);
    if (const int r = MP_FrameMainPass(isFull ? full : reduced, record, b.frame.height, 8, MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;
    return MP_FrameCopyResult(dest, work, b.frame.width, b.frame.height);
}

} // namespace

int MP_PopartCopies(float count) { return MP_FrameTruncControl(count * 9.01f + 1.0f, 1, 10); }

extern "C" {

void MP_TaskPre1_calcPixelPsycho(TaskFuncParams task)
{
    const MP_Params* p = task.params;
    // p[3] holds six pairs interleaved; the first members go in ahead of the second ones.
    MP_cubicSplineTable(task.y_start, task.y_end, MP_temp2_table, p->p[3][0], p->p[3][2], p->p[3][4], p->p[3][6],
                        p->p[3][8], p->p[3][10], p->p[3][1], p->p[3][3], p->p[3][5], p->p[3][7], p->p[3][9],
                        p->p[3][11]);
}

void MP_TaskPre1_calcPixelPopart(TaskFuncParams task)
{
    const MP_Params* p = task.params;
    // Maps the control 0..1 onto 0.5 down to 0.005. The record then points at this local, which is
    // valid because the call below returns before q goes out of scope; the record is a by-value
    // copy, so the caller's is unchanged.
    float q = (p->p[4][0] * -0.5f + 0.5f) * 0.99f + 0.005f;
    task.task_data1 = &q;
    MP_TaskPre1_calcPixelPosterize(task);
}

void MP_Task_calcPixelPsycho(TaskFuncParams task)
{
    const MP_HueParamBlock& b = blockOf(task);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int, int, const unsigned short*, const float* s, float* e) { psycho(b, task.params, s, e); });
}

void MP_Task_calcPixelPsychoReduced(TaskFuncParams task)
{
    const MP_HueParamBlock& b = blockOf(task);
    MP_FrameReducedRows(b.frame, task.y_start, task.y_end, [&](int, int, const unsigned short* c, unsigned short* d) {
        const float s[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
        float e[3];
        psycho(b, task.params, s, e);
        for (int i = 0; i < 3; ++i)
            d[i] = MP_FrameWriteBack(MP_clamp(e[i], 0.0f, 1.0f));
    });
}

void MP_Task_calcPixelPopart(TaskFuncParams task)
{
    const MP_HueParamBlock& b = blockOf(task);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) {
                         popart(b, task.params, x, y, e);
                         for (int i = 0; i < 3; ++i)
                             e[i] = MP_min(1.0f, e[i]);
                     });
}

void MP_Task_calcPixelPopartReduced(TaskFuncParams task)
{
    const MP_HueParamBlock& b = blockOf(task);
    MP_FrameReducedRows(b.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short*, unsigned short* d) {
        float e[3];
        popart(b, task.params, x, y, e);
        // Overshoot from the posterize factor becomes full white level here, matching the minimum
        // with 1 in the full task.
        for (int i = 0; i < 3; ++i)
            d[i] = e[i] > 1.0f ? 65535 : MP_FrameWriteBack(MP_max(e[i], 0.0f));
    });
}

int MP_calcPixelPsycho(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                       unsigned, MP_Params* params)
{
    MP_HueParamBlock b{};
    // hueDriver() does the argument check, so a null params must be survived here; the block then
    // stays zero and the driver returns the error.
    if (params)
    {
        b.turn = params->p[0][0] - 0.5f;
        b.saturation = params->p[1][0] * 2.0f - 1.0f;
        b.spacing = params->p[2][0] * 10.0f;
    }
    return hueDriver(width, height, source, dest, params, b, 4, 5, MP_TaskPre1_calcPixelPsycho,
                     MP_Task_calcPixelPsycho, MP_Task_calcPixelPsychoReduced);
}

int MP_calcPixelPopart(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                       unsigned, MP_Params* params)
{
    MP_HueParamBlock b{};
    if (params)
    {
        b.copies = MP_PopartCopies(params->p[0][0]);
        b.turn = params->p[1][0] - 0.5f;
        b.saturation = params->p[2][0] * 2.0f - 1.0f;
        // Runs from 1 to 11, so the copies differ in hue even at control 0.
        b.spacing = 1.0f + params->p[3][0] * 10.0f;
    }
    return hueDriver(width, height, source, dest, params, b, 5, 6, MP_TaskPre1_calcPixelPopart,
                     MP_Task_calcPixelPopart, MP_Task_calcPixelPopartReduced);
}

} // extern "C"
