// Doppler contrast filter: a luminance-difference-weighted window mean. The
// spatial weights are tabulated once per task; in panorama mode the column
// of a neighbour is taken modulo the width, also when the window is wider
// than the picture.
#include "MP_calccl_doppler.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_spline.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Replaces each pixel by a mix of itself and a mean of its surroundings in which neighbours count
// more the further their luminance lies from the pixel's own. One pass stores a luminance plane
// and another tabulates the curve of p[2]; both have to be complete before the main pass, which
// reads them for each window. Results go to a work buffer and reach the destination only after
// everything has succeeded, because windows still need unchanged source pixels when both are one
// buffer.
constexpr int kSide = 2 * MP_DOPPLER_MAXRADIUS + 1;

MP_DopplerParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<MP_DopplerParamBlock*>(task.variables);
}

// Sized for the largest radius with offset (0, 0) in the middle, so an entry's place does not
// depend on the radius in use. Offsets passed to `at` must stay within the radius given to
// buildWeights, as the other entries are never set.
struct Weights
{
    float w[kSide * kSide];
    float at(int dy, int dx) const
    {
        return w[(dy + MP_DOPPLER_MAXRADIUS) * kSide + dx + MP_DOPPLER_MAXRADIUS];
    }
};

// Blends a Gaussian with a flat window: mix 0 gives every offset the same weight, mix 1 the pure
// bell. With sigma 2 and mix 1 the offset (2, 0) gets exp(-1), about 0.37. The division by 65535
// brings 16-bit luminance differences down to 0..1.
void buildWeights(const MP_DopplerParamBlock& v, Weights& t)
{
    const int R = v.radius;
    const float s2 = v.sigma * v.sigma;
    for (int dy = -R; dy <= R; ++dy)
        for (int dx = -R; dx <= R; ++dx)
        {
            const float g = s2 > 0.0f ? MP_exp(-static_cast<float>(dx * dx + dy * dy) / s2) : 0.0f;
            t.w[(dy + MP_DOPPLER_MAXRADIUS) * kSide + dx + MP_DOPPLER_MAXRADIUS] =
                (g * v.mix + (1.0f - v.mix)) / 65535.0f;
        }
}

// The effect at (x, y) from its channels s (0..1).
void dopplerEffect(const MP_DopplerParamBlock& v, const MP_Params* params, const Weights& t, int x, int y,
                   const float* s, float* e)
{
    const MP_FrameBlock& f = v.fx.frame;
    // Clamped before the cast because a float that does not fit an int has no defined conversion.
    const int L0 = static_cast<int>(MP_clamp((params->lumr * s[0] + params->lumg * s[1] + params->lumb * s[2]) *
                                                 65535.0f,
                                             -1.0e9f, 1.0e9f));
    const int R = v.radius;
    double sum[3] = {0.0, 0.0, 0.0};
    double total = 0.0;
    // Rows are cut at the picture in both modes; the panorama wraps columns only.
    const int y0 = std::max(0, y - R);
    const int y1 = std::min(f.height - 1, y + R);
    for (int yy = y0; yy <= y1; ++yy)
    {
        const size_t row = static_cast<size_t>(yy) * f.width;
        const int dy = yy - y;
        for (int dx = -R; dx <= R; ++dx)
        {
            int xx = x + dx;
            if (v.panorama)
            {
                // The remainder of a negative number is negative in C++, hence the correction.
                // With width 4, column -9 gives -1 and then 3.
                xx %= f.width;
                if (xx < 0)
                    xx += f.width;
            }
            else if (xx < 0 || xx >= f.width)
            {
                continue;
            }
            const int K = v.luminance[row + xx];
            // Equal luminance would get a weight of 0 anyway, so skipping it leaves the sums
            // unchanged.
            if (K == L0)
                continue;
            // A neighbour 10000 levels away weighs twice as much as one 5000 away at the same
            // spatial weight, so edges pull the mean towards their other side.
            const float q = static_cast<float>(std::abs(K - L0)) * t.at(dy, dx);
            const unsigned short* p = f.source + (row + xx) * 3;
            sum[0] += q * p[0];
            sum[1] += q * p[1];
            sum[2] += q * p[2];
            total += q;
        }
    }
    // In an even area all weights are 0. The pixel's own colour then stands in for the mean and a
    // division by zero is avoided.
    float avg[3] = {s[0], s[1], s[2]};
    if (total > 0.0)
        for (int c = 0; c < 3; ++c)
            avg[c] = static_cast<float>(sum[c] / 65535.0 / total);
    // The curve sets the strength by the pixel's luminance: 0 keeps the source, 1 takes the mean.
    // The mask keeps the lookup inside the table.
    const float I = MP_temp2_table[L0 & 0xFFFF];
    for (int c = 0; c < 3; ++c)
        e[c] = s[c] * (1.0f - I) + avg[c] * I;
}

// The weight table is a local of each call, so parallel slices share nothing they write to.
void dopplerRows(const TaskFuncParams& task, bool full)
{
    const MP_DopplerParamBlock& v = blockOf(task);
    Weights table;
    buildWeights(v, table);
    if (full)
    {
        MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                         [&](int x, int y, const unsigned short*, const float* s, float* e) {
                             dopplerEffect(v, task.params, table, x, y, s, e);
                         });
        return;
    }
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end,
                        [&](int x, int y, const unsigned short* c, unsigned short* d) {
                            // The reduced path hands over raw samples, so they are scaled to 0..1
                            // here and the result is clamped before it is written back.
                            const float s[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
                            float e[3];
                            dopplerEffect(v, task.params, table, x, y, s, e);
                            for (int ch = 0; ch < 3; ++ch)
                                d[ch] = MP_FrameWriteBack(MP_clamp(e[ch], 0.0f, 1.0f));
                        });
}

} // namespace

extern "C" {

// Has to cover the whole picture before the main pass starts, since windows reach into rows of
// other slices.
void MP_TaskPre2_calcPixelDoppler(TaskFuncParams task)
{
    const MP_DopplerParamBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < f.width; ++x)
        {
            const size_t i = static_cast<size_t>(y) * f.width + x;
            const unsigned short* p = f.source + i * 3;
            // The weights are scaled by 16384, so the shift by 14 returns the sum to 16 bits.
            const uint32_t l = static_cast<uint32_t>(v.wr) * p[0] + static_cast<uint32_t>(v.wg) * p[1] +
                               static_cast<uint32_t>(v.wb) * p[2];
            v.luminance[i] = static_cast<unsigned short>(l >> 14);
        }
}

void MP_TaskPre1_calcPixelDoppler(TaskFuncParams task)
{
    const float* c = task.params->p[2];
    // The block holds the curve's six points as pairs; the call takes the even entries first and
    // then the odd ones.
    MP_cubicSplineTable(task.y_start, task.y_end, MP_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3],
                        c[5], c[7], c[9], c[11]);
}

void MP_Task_calcPixelDoppler(TaskFuncParams task)
{
    dopplerRows(task, true);
}

void MP_Task_calcPixelDopplerReduced(TaskFuncParams task)
{
    dopplerRows(task, false);
}

int MP_calcPixelDoppler(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                        unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    std::unique_ptr<unsigned short[], decltype(&std::free)> luminance(
        static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(width, height, sizeof(unsigned short)))),
        &std::free);
    if (!luminance)
        return MP_OUTOFMEMORY;
    // Work area for the result, kept apart from the source so that finished rows do not alter what
    // later windows read.
    const size_t bytes = MP_FrameBufferBytes(width, height, 3 * sizeof(unsigned short));
    auto* work = static_cast<unsigned short*>(MP_UpdateBuffer(bytes));
    if (!work)
        return MP_OUTOFMEMORY;
    constexpr int kGeometry = 4;
    if (const int r = MP_calcPrepareGeometry(w, h, kGeometry, params); r != MP_SUCCESS)
        return r;

    MP_DopplerParamBlock v{};
    v.fx.frame = MP_FrameBlock{w, h, source, work, 0, 1.0f, kGeometry};
    v.fx.params = params;
    v.luminance = luminance.get();
    v.wr = static_cast<int>(params->lumr * 16384.0f);
    v.wg = static_cast<int>(params->lumg * 16384.0f);
    v.wb = static_cast<int>(params->lumb * 16384.0f);
    // Gives a radius of 1 at control 0 and 10 at control 1, limited to MP_DOPPLER_MAXRADIUS; 0.5
    // gives 5.51, so 5.
    const int n = MP_FrameTruncControl(9.0f * params->p[0][0] + 1.01f, 1, MP_DOPPLER_MAXRADIUS);
    const float sharp = MP_clamp(params->p[1][0], 0.0f, 1.0f);
    // Sigma runs from half the radius to the full radius. With n = 5 and sharp = 0.5 it is 3.75.
    // It never reaches 0, as n is at least 1.
    v.sigma = static_cast<float>(n) * (0.5f * sharp + 0.5f);
    v.mix = MP_pow(sharp, 0.75f);
    v.radius = n;
    v.panorama = MP_UI_GetPanoramaMode() != 0;

    TaskFuncParams record{};
    record.params = params;
    record.variables = &v;
    if (const int r = MP_FrameRunRowSlices(MP_TaskPre2_calcPixelDoppler, record, h, MP_FrameSliceCount(),
                                           MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;
    if (const int r = MP_FrameTablePass(MP_TaskPre1_calcPixelDoppler, record); r != MP_SUCCESS)
        return r;
    const bool full = MP_FrameSetLayer(v.fx.frame, params, 3);
    // 16 rows per thread and band, not 64: the window makes rows costly.
    const float perBand = static_cast<float>(h) / (static_cast<float>(MP_FrameThreadCount()) * 16.0f);
    // With 2000 rows and 8 threads this is 2000 / 128 = 15.6, so 15 bands; small pictures still
    // get one.
    const int bands = perBand < 1.0f ? 1 : static_cast<int>(perBand);
    if (const int r = MP_FrameRunSlices(full ? MP_Task_calcPixelDoppler : MP_Task_calcPixelDopplerReduced, record, h,
                                        bands, MP_FrameSliceCount(), n > 4 ? 4 : 8, MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;
    // Reached only when all passes succeeded, so a cancelled run leaves the destination as it was.
    std::memcpy(dest, work, bytes);
    return MP_SUCCESS;
}

} // extern "C"
