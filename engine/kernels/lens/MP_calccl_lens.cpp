// Chromatic zoom and RAW lens geometry: every output pixel is sampled
// bilinearly from a source position of its own, so both write into the work
// buffer of the effect frame and copy it into the destination at the end.
#include "MP_calccl_lens.h"

#include "MP_calc.h"
#include "MP_interpol.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_tasks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

MP_LensParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<MP_LensParamBlock*>(task.variables);
}

// Channel values of the chromatic zoom at (x, y); a channel whose sample
// falls outside the picture is 0.
void chromaticSample(const MP_LensParamBlock& v, int x, int y, float* out)
{
    const MP_FrameBlock& f = v.fx.frame;
    const float W = static_cast<float>(f.width);
    const float H = static_cast<float>(f.height);
    const float D = MP_sqrt(W * W + H * H);
    const float dx = static_cast<float>(x) - v.cx;
    const float dy = static_cast<float>(y) - v.cy;
    const float r = MP_sqrt(dx * dx + dy * dy) / D;
    for (int c = 0; c < 3; ++c)
    {
        const float k = (r * v.factor[c] + 1.0f) * v.inverseZoom;
        const float X = dx * k + v.cx;
        const float Y = k * dy + v.cy;
        if (!(X >= 0.0f && X < W && Y >= 0.0f && Y < H))
        {
            out[c] = 0.0f;
            continue;
        }
        out[c] = c == 0 ? MP_tex2D16intBilinearR(f.width, f.height, f.source, X, Y)
                        : (c == 1 ? MP_tex2D16intBilinearG(f.width, f.height, f.source, X, Y)
                                  : MP_tex2D16intBilinearB(f.width, f.height, f.source, X, Y));
    }
}

float channelFactor(float value)
{
    const float d = value - 0.5f;
    return MP_sign(d) * (d * d * 2.0f) * 0.05f;
}

// ---------------------------------------------------------------------------
// RAW geometry.

void rawRows(const TaskFuncParams& task)
{
    const MP_LensParamBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < f.width; ++x)
        {
            unsigned short* d = f.destination + (static_cast<size_t>(y) * f.width + x) * 3;
            float sx = 0.0f;
            float sy = 0.0f;
            if (!MP_RAWGeometryPosition(&v, x, y, &sx, &sy))
            {
                d[0] = d[1] = d[2] = 0;
                continue;
            }
            float c[3];
            MP_tex2D16intBilinear(f.width, f.height, f.source, sx, sy, &c[0], &c[1], &c[2]);
            for (int ch = 0; ch < 3; ++ch)
                d[ch] = static_cast<unsigned short>(static_cast<int>(MP_clamp(c[ch], 0.0f, 1.0f) * 65535.0f));
        }
}

// Rows in the RAW geometry's bands: at most 64 tasks a band, each with a
// counter of its own; with `scan` the automatic zoom's border test, which
// stops at the first band whose tasks found a border pixel outside.
int rawBands(TaskFunc task, MP_LensParamBlock& v, MP_Params* params, bool scan, bool& outside)
{
    const int rows = v.fx.frame.height;
    const int slices = std::min(MP_FrameSliceCount(), MP_RAWGEOMETRY_MAXTASKS);
    TaskFuncParams record{};
    record.params = params;
    record.variables = &v;
    record.thread_count = slices;
    outside = false;
    bool cancelled = false;
    MP_FrameForEachSlice(
        rows, MP_FrameBandCount(rows), slices,
        [&](int first, int end, int index) {
            if (cancelled || MP_UI_GetIsCalculatingCancelRequest())
            {
                cancelled = true;
                return;
            }
            v.counters[index] = 0;
            record.y_start = first;
            record.y_end = end;
            record.thread_index = index;
            C_AddTask(task, record);
        },
        [&](int, int end) {
            C_WaitTasks();
            if (cancelled || MP_UI_GetIsCalculatingCancelRequest())
            {
                cancelled = true;
                return false;
            }
            if (scan)
            {
                int sum = 0;
                for (int i = 0; i < slices; ++i)
                    sum += v.counters[i];
                std::fill(v.counters, v.counters + slices, 0);
                outside = sum > 0;
                return !outside;
            }
            C_AddMessage(_category, static_cast<float>(end) / static_cast<float>(rows) * _progressdelta +
                                        _progressstart);
            return true;
        });
    return cancelled ? MP_CANCELLED : MP_SUCCESS;
}

} // namespace

extern "C" {

bool MP_RAWGeometryPosition(const MP_LensParamBlock* b, int x, int y, float* outX, float* outY)
{
    const MP_LensParamBlock& v = *b;
    const float W = static_cast<float>(v.fx.frame.width);
    const float H = static_cast<float>(v.fx.frame.height);
    const float J = MP_min(W, H);
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    float X = fx;
    float Y = fy;
    if (v.lensSign != 0.0f)
    {
        const float ax = (fx - v.cx) / J;
        const float ay = (fy - v.cy) / J;
        const float d = MP_sqrt(ax * ax + ay * ay + v.lensF * v.lensF);
        const float s = (v.lensSign > 0.0f ? v.lensF / d : d / v.lensF) * v.lensQ;
        X = (fx - 0.5f * W) * s + 0.5f * W;
        Y = (fy - 0.5f * H) * s + 0.5f * H;
    }
    const float e1 = MP_log(v.pv * (Y - v.cy) / H + 1.0f);
    X = X - (X - v.cx) * e1;
    const float e2 = MP_log(v.ph * (X - v.cx) / W + 1.0f);
    Y = Y - (Y - v.cy) * e1;
    const float dy = Y - (Y - v.cy) * e2 - v.cy;
    const float dx = X - (X - v.cx) * e2 - v.cx;

    const float phi = std::atan2(dy, dx);
    const float r = 0.9995f * MP_sqrt(dx * dx + dy * dy) / v.zoom;
    float Q = r * MP_cos(phi + v.theta) + v.cy;
    float P = v.cx - r * MP_sin(phi + v.theta);

    if (v.t < 0.0f)
    {
        Q = (2.0f / (2.0f - Q / H) - 1.0f) * (-v.t) * H + (1.0f + v.t) * Q;
        const float S = -v.t * W / 4.0f * (1.0f - Q / H);
        P = S + P / W * (W - 2.0f * S);
    }
    else if (v.t > 0.0f)
    {
        Q = (1.0f - (2.0f / (Q / H + 1.0f) - 1.0f)) * v.t * H + (1.0f - v.t) * Q;
        const float S = Q / H * W / 4.0f * v.t;
        P = S + P / W * (W - 2.0f * S);
    }
    if (v.u < 0.0f)
    {
        P = (2.0f / (2.0f - P / W) - 1.0f) * (-v.u) * W + (1.0f + v.u) * P;
        const float S = -v.u * H / 4.0f * (1.0f - P / W);
        Q = S + Q / H * (H - 2.0f * S);
    }
    else if (v.u > 0.0f)
    {
        P = (1.0f - (2.0f / (P / W + 1.0f) - 1.0f)) * v.u * W + (1.0f - v.u) * P;
        const float S = P / W * H / 4.0f * v.u;
        Q = S + Q / H * (H - 2.0f * S);
    }
    if (v.vs < 0.0f)
        Q = H - (H - Q) * (1.0f + 0.5f * v.vs);
    if (v.hs < 0.0f)
        P = W - (W - P) * (1.0f + 0.5f * v.hs);
    if (v.hs > 0.0f)
        P = P * (1.0f - 0.5f * v.hs);
    if (v.vs > 0.0f)
        Q = Q * (1.0f - 0.5f * v.vs);

    const float sxp = (P - v.cx) / (1.0f + v.aspect) + v.cx - v.sx * W;
    const float syp = (Q - v.cy) * (1.0f + v.aspect) + v.cy - v.sy * H;
    *outX = sxp;
    *outY = syp;
    // The last column and row count as outside: the bilinear sample needs a
    // right and a lower neighbour.
    return sxp >= 0.0f && sxp < W - 1.0f && syp >= 0.0f && syp < H - 1.0f;
}

void MP_Task_calcPixelChromaticZoom(TaskFuncParams task)
{
    const MP_LensParamBlock& v = blockOf(task);
    MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) { chromaticSample(v, x, y, e); });
}

void MP_Task_calcPixelChromaticZoomReduced(TaskFuncParams task)
{
    const MP_LensParamBlock& v = blockOf(task);
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short*, unsigned short* d) {
        float c[3];
        chromaticSample(v, x, y, c);
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = MP_FrameWriteBack(MP_clamp(c[ch], 0.0f, 1.0f));
    });
}

void MP_Task_calcPixelRAWGeometry(TaskFuncParams task)
{
    rawRows(task);
}

void MP_Coord_calcPixelRAWGeometry(TaskFuncParams task)
{
    MP_LensParamBlock& v = blockOf(task);
    const int w = v.fx.frame.width;
    const int h = v.fx.frame.height;
    int& counter = v.counters[task.thread_index];
    counter = 0;
    for (int y = task.y_start; y < task.y_end && counter == 0; ++y)
    {
        const bool wholeRow = y == 0 || y == h - 1;
        for (int x = 0; x < w; x = wholeRow || x == w - 1 ? x + 1 : w - 1)
        {
            float sx, sy;
            if (!MP_RAWGeometryPosition(&v, x, y, &sx, &sy))
                ++counter;
        }
    }
}

int MP_calcPixelChromaticZoom(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    MP_LensParamBlock v{};
    // Blocks 0, 1, 2 hold green, blue and red.
    const float green = params->p[0][0];
    const float blue = params->p[1][0];
    const float red = params->p[2][0];
    v.factor[0] = channelFactor(red);
    v.factor[1] = channelFactor(green);
    v.factor[2] = channelFactor(blue);
    float W = 0.0f;
    for (float value : {green, blue, red})
        if (value > 0.5f)
        {
            const float a = 2.0f * MP_fabs(value - 0.5f);
            W = MP_max(W, a * a);
        }
    v.inverseZoom = 1.0f / (1.0f + W * 0.015f);
    v.cx = static_cast<float>(width) * params->p[4][0];
    v.cy = params->p[4][1] * static_cast<float>(height);
    const MP_FxKernel kernel{5, 6, MP_Task_calcPixelChromaticZoom, MP_Task_calcPixelChromaticZoomReduced, nullptr, 8};
    return MP_FxRun(kernel, v.fx, &v, width, height, source, dest, params);
}

int MP_calcPixelRAWGeometry(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                            unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const size_t bytes = MP_FrameBufferBytes(width, height, 3 * sizeof(unsigned short));
    auto* work = static_cast<unsigned short*>(MP_UpdateBuffer(bytes));
    if (!work)
        return MP_OUTOFMEMORY;
    MP_LensParamBlock v{};
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    v.fx.frame = MP_FrameBlock{w, h, source, work, 0, 1.0f, -1};
    v.fx.params = params;
    const float lens = params->p[0][0] - 0.5f;
    if (lens != 0.0f)
    {
        const float amount = 2.0f * MP_fabs(lens);
        v.lensSign = lens > 0.0f ? 1.0f : -1.0f;
        v.lensF = 10.0f - 9.5f * MP_pow(amount, 0.125f);
        const float q = 1.0f / (0.4f * amount * amount * amount * amount + 1.0f);
        v.lensQ = lens > 0.0f ? 1.0f / q : q;
    }
    v.pv = params->p[1][0] - 0.5f;
    v.ph = params->p[2][0] - 0.5f;
    v.theta = (0.75f - (params->p[3][0] - 0.5f) / 9.0f) * 2.0f * 3.1415927f;
    v.aspect = (params->p[5][0] - 0.5f) * 0.4f;
    v.sx = (params->p[6][0] - 0.5f) * 0.4f;
    v.sy = (params->p[6][1] - 0.5f) * 0.4f;
    v.cx = static_cast<float>(w) * params->p[7][0];
    v.cy = static_cast<float>(h) * params->p[7][1];
    v.t = (0.5f - params->p[9][0]) * 2.0f;
    v.u = (0.5f - params->p[9][1]) * 2.0f;
    v.vs = (0.5f - params->p[9][2]) * 2.0f;
    v.hs = (0.5f - params->p[9][3]) * 2.0f;

    float fit = 1.0f;
    if (MP_FrameTruncControl(params->p[8][0], -1, 1) != 0)
    {
        // Bisection for the least zoom whose border stays inside the source.
        float zoom = 5.01f;
        float step = 5.0f;
        fit = 5.01f;
        for (int i = 0; i < 20; ++i)
        {
            v.zoom = zoom;
            bool outside = false;
            if (const int r = rawBands(MP_Coord_calcPixelRAWGeometry, v, params, true, outside); r != MP_SUCCESS)
                return r;
            if (outside)
            {
                zoom += step;
            }
            else
            {
                fit = zoom;
                zoom -= step;
            }
            step *= 0.5f;
        }
    }
    v.zoom = params->p[4][0] + fit;
    bool unused = false;
    if (const int r = rawBands(MP_Task_calcPixelRAWGeometry, v, params, false, unused); r != MP_SUCCESS)
        return r;
    std::memcpy(dest, work, bytes);
    return MP_SUCCESS;
}

} // extern "C"
