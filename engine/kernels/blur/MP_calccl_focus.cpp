// Focus: edge-preserving smoothing outside a sharp circle. Both weights of a
// window sample are table lookups: the spatial weight from the shared window
// table `localexp`, the luminance likeness from a 131,072-entry difference
// table; the loop stride thins the window on large radii.
#include "MP_calccl_focus.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calccl_window.h"
#include "MP_math.h"
#include "MP_params.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

// Mixes each pixel with an edge-keeping mean of its window, the mean taking over with the distance
// from a centre. MP_calcPixelFocus turns the controls into a parameter block, runs three
// preparation passes and then hands MP_FxRun two row tasks, which share focusRows. The luminance
// picture, localexp and MP_temp4_table must be filled before a row task runs, because smoothed
// reads all three for each window sample. The function here truncates a control to a radius and
// holds it to 0..MP_LOCALEXP_HALF, so that offsets up to the radius have a place in localexp.
int MP_WindowRadius(float control, const MP_Params* params)
{
    return MP_FrameTruncControl(500.0f * control * params->previewscalingfactor * params->unit_kernel_multiplier, 0,
                                MP_LOCALEXP_HALF);
}

namespace {

MP_FocusParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<MP_FocusParamBlock*>(task.variables);
}

// The smoothed colour of (x, y) on the 16-bit scale; false when the window
// holds no sample (a picture one pixel wide with a stride of 2 or more).
bool smoothed(const MP_FocusParamBlock& v, const MP_Params* params, int x, int y, float* out)
{
    const MP_FrameBlock& f = v.fx.frame;
    const int centre = v.luminance[static_cast<size_t>(y) * f.width + x];
    float sum[3] = {0.0f, 0.0f, 0.0f};
    float weights = 0.0f;
    MP_WindowWalk(x, y, f.width, f.height, v.u, v.step, params->lx, [&](int dy, int dx, size_t n) {
        // The likeness index runs from 1 (centre 65535, neighbour 0) to 131071 (centre 0,
        // neighbour 65535), so no pair of 16-bit luminances leaves the table.
        const float w = localexp[(dy + MP_LOCALEXP_HALF) * MP_LOCALEXP_SIDE + dx + MP_LOCALEXP_HALF] *
                        MP_temp4_table[65536 - centre + v.luminance[n]];
        const unsigned short* p = f.source + n * 3;
        sum[0] += w * p[0];
        sum[1] += w * p[1];
        sum[2] += w * p[2];
        weights += w;
    });
    // The negated test also takes a weight sum that is no number as an empty window.
    if (!(weights > 0.0f))
        return false;
    for (int c = 0; c < 3; ++c)
        out[c] = sum[c] / weights;
    return true;
}

// Share of the pixel in the mix: 1 at the centre, towards 0 far from it.
float sharpness(const MP_FocusParamBlock& v, int x, int y)
{
    const MP_FrameBlock& f = v.fx.frame;
    const float w = static_cast<float>(f.width);
    const float h = static_cast<float>(f.height);
    const float m = MP_min(w, h);
    // The factors w / m and h / m measure both axes in units of the shorter side, which keeps the
    // sharp area round when the picture is not square.
    const float nx = (static_cast<float>(x) * (1.0f / w) - v.cx) * (w / m);
    const float ny = (h / m) * (static_cast<float>(y) * (1.0f / h) - v.cy);
    const float g2 = v.shape * v.shape;
    const float d = nx * nx + ny * ny + g2;
    // At the centre d equals g2 and the share is 1; at a distance equal to shape, d is 2 * g2 and
    // the share is down to 1/4.
    return g2 * g2 / (d * d);
}

void focusRows(const TaskFuncParams& task, bool full)
{
    const MP_FocusParamBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    if (full)
    {
        MP_FrameFullRows(f, task.params, task.y_start, task.y_end,
                         [&](int x, int y, const unsigned short*, const float* s, float* e) {
                             float S[3];
                             if (!smoothed(v, task.params, x, y, S))
                             {
                                 std::copy(s, s + 3, e);
                                 return;
                             }
                             const float q = sharpness(v, x, y);
                             // s is on the 0..1 scale and S on the 16-bit one, so S is scaled
                             // before the two are mixed; the reduced path stays on the 16-bit
                             // scale throughout.
                             for (int c = 0; c < 3; ++c)
                                 e[c] = s[c] * q + (1.0f - q) * (S[c] * MP_INV65535);
                         });
        return;
    }
    MP_FrameReducedRows(f, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        float S[3];
        if (!smoothed(v, task.params, x, y, S))
        {
            std::copy(c, c + 3, d);
            return;
        }
        const float q = sharpness(v, x, y);
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = static_cast<unsigned short>(
                std::clamp(static_cast<int>(static_cast<float>(c[ch]) * q + (1.0f - q) * S[ch]), 0, 65535));
    });
}

} // namespace

extern "C" {

void MP_TaskPre2_calcPixelFocus(TaskFuncParams task)
{
    const MP_FocusParamBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < f.width; ++x)
        {
            const size_t i = static_cast<size_t>(y) * f.width + x;
            const unsigned short* p = f.source + i * 3;
            // Weights that add up to 16384 give at most 65535 * 16384 = 1,073,725,440, which fits
            // 32 bits; the shift by 14 takes the weight scale out again.
            const uint32_t l = static_cast<uint32_t>(v.wg) * p[1] + static_cast<uint32_t>(v.wr) * p[0] +
                               static_cast<uint32_t>(v.wb) * p[2];
            v.luminance[i] = static_cast<unsigned short>(l >> 14);
        }
}

void MP_TaskPre3_calcPixelFocus(TaskFuncParams task)
{
    const MP_FocusParamBlock& v = blockOf(task);
    for (int row = task.y_start; row < task.y_end; ++row)
    {
        const int dy = row - v.u;
        // Points at the middle column of the row, so that dx can index it directly on both sides.
        float* line = localexp + (dy + MP_LOCALEXP_HALF) * MP_LOCALEXP_SIDE + MP_LOCALEXP_HALF;
        for (int dx = -v.columns; dx <= v.columns; ++dx)
        {
            // For a radius of 10, v is 65535 / 200: the offset (10, 0) reads entry 32767 and the
            // corner (10, 10) entry 65535. Columns beyond the radius can go past that and are held
            // at the last entry.
            const float k = static_cast<float>(dx * dx + dy * dy) * v.v;
            line[dx] = MP_exp_table[k >= 65535.0f ? 65535 : static_cast<int>(k)];
        }
    }
}

void MP_TaskPre1_calcPixelFocus(TaskFuncParams task)
{
    // A neighbour of luminance b seen from a pixel of luminance a reads entry
    // 65536 - a + b: 4 for equal luminances, 0.8 for the largest difference.
    for (int i = task.y_start; i < task.y_end; ++i)
    {
        const float w = 1.0f / (static_cast<float>(i) * MP_INV65535 + 0.25f);
        // The two halves are filled outwards from the middle: i = 0 writes entries 65536 and
        // 65535, i = 65535 writes 131071 and 0. Indices 0..65535 together cover the whole table.
        MP_temp4_table[65536 + i] = w;
        MP_temp4_table[65535 - i] = w;
    }
}

void MP_Task_calcPixelFocus(TaskFuncParams task)
{
    focusRows(task, true);
}

void MP_Task_calcPixelFocusReduced_split(TaskFuncParams task)
{
    focusRows(task, false);
}

int MP_calcPixelFocus(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                      unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    MP_FocusParamBlock v{};
    const int r0 = MP_WindowRadius(params->p[0][0], params);
    // At least 1, since the stride divides in the next step.
    v.step = std::max(1, MP_calcLoopstep(params->loopstep, r0, params));
    // Rounds the radius down to a multiple of the stride, so that steps from -r pass through 0:
    // radius 23 with stride 4 becomes 20.
    const int r = r0 - r0 % v.step;
    v.u = r > 0 ? r : 1;
    // A radius rounded down to 0 becomes a window of radius 1, and 32767.5 is what the formula
    // gives for r = 1.
    v.v = r > 0 ? 65535.0f / static_cast<float>(r * (r * 2)) : 32767.5f;
    // A window row may be wider than the radius, so the table covers the widest one, as far as
    // localexp has columns.
    v.columns = std::min(std::max(v.u, static_cast<int>(params->lx_max)), MP_LOCALEXP_HALF);
    const float g0 = MP_pow(MP_max(1.0f - params->p[1][0], 0.0f), 0.33f) * 1.99f;
    // A control of 0 gives about 0.01 and a control of 1 gives 2; the factor 1.99 instead of 2
    // keeps the shape above 0, where sharpness would divide 0 by 0 at the centre.
    v.shape = 2.0f - MP_fabs(g0);
    v.cx = params->p[2][0];
    v.cy = params->p[2][1];
    v.wr = static_cast<int>(params->lumr * 16384.0f);
    v.wg = static_cast<int>(params->lumg * 16384.0f);
    v.wb = static_cast<int>(16384.0f * params->lumb);

    std::unique_ptr<unsigned short[], decltype(&std::free)> luminance(
        static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(width, height, sizeof(unsigned short)))),
        &std::free);
    if (!luminance)
        return MP_OUTOFMEMORY;
    v.luminance = luminance.get();
    // The passes below read the size and source from the block before MP_FxRun is called, so they
    // are set here.
    v.fx.frame.width = static_cast<int>(width);
    v.fx.frame.height = static_cast<int>(height);
    v.fx.frame.source = source;

    TaskFuncParams record{};
    record.params = params;
    record.variables = &v;
    const int T = MP_FrameThreadCount();
    if (const int rc = MP_FrameRunRowSlices(MP_TaskPre2_calcPixelFocus, record, static_cast<int>(height), T,
                                            MP_FramePass::Cancellable);
        rc != MP_SUCCESS)
        return rc;
    // One slice row for each dy from -u to u, hence 2 * u + 1 rows and not the picture height.
    if (const int rc = MP_FrameRunRowSlices(MP_TaskPre3_calcPixelFocus, record, 2 * v.u + 1, T,
                                            MP_FramePass::Cancellable);
        rc != MP_SUCCESS)
        return rc;
    if (const int rc = MP_FrameTablePass(MP_TaskPre1_calcPixelFocus, record); rc != MP_SUCCESS)
        return rc;
    const MP_FxKernel kernel{3, 4, MP_Task_calcPixelFocus, MP_Task_calcPixelFocusReduced_split, nullptr, 1};
    return MP_FxRun(kernel, v.fx, &v, width, height, source, dest, params);
}

} // extern "C"
