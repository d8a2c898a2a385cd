// Ornament: dot pass over the path's steps, then a column-sliced mix of the
// colour by the brightness map.
#include "MP_calc_artworkfx_ornament.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

// Draws curved rays of soft dots into a 16-bit brightness map and then uses that map as the weight
// for mixing one colour into the picture. The driver seeds the random numbers, clears the map, and
// fills the radius and pull profiles and the falloff table before any dot task starts, because the
// tasks only read them. Dot tasks share the map and may hit the same pixels, so writes go through
// setGroup under a lock and keep the brighter value. The mix starts after the last dot task has
// been waited for and is the first step to write the destination.
MP_OrnamentParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<MP_OrnamentParamBlock*>(task.variables);
}

// Striped locks over the mirror groups: the four words of a group form one
// orbit of the picture's mirror symmetry, named by its top-left member, so
// two updates that share a word take the same lock.
constexpr int s_lockCount = 1024;
std::mutex s_locks[s_lockCount];

std::mutex& lockOf(int w, int h, int x, int y)
{
    // Folding x and y onto the nearer edge gives all four mirror members one key: at a width of
    // 100, columns 3 and 96 both become 3. Unrelated groups may share a lock, which costs only
    // waiting, since setGroup holds one lock at a time.
    const unsigned key = static_cast<unsigned>(std::min(x, w - 1 - x)) * 2654435761u +
                         static_cast<unsigned>(std::min(y, h - 1 - y)) * 40503u;
    return s_locks[(key >> 7) % s_lockCount];
}

void setGroup(const MP_OrnamentParamBlock& b, int x, int y, unsigned short v)
{
    const int w = b.frame.width;
    const int h = b.frame.height;
    const size_t W = static_cast<size_t>(w);
    std::lock_guard<std::mutex> guard(lockOf(w, h, x, y));
    // The four members always hold the same value, as the map starts at zero and is written only
    // here, so testing one is enough. Keeping the maximum also makes the outcome independent of
    // the order in which threads arrive.
    if (b.map[static_cast<size_t>(y) * W + x] >= v)
        return;
    b.map[static_cast<size_t>(y) * W + x] = v;
    b.map[static_cast<size_t>(y) * W + (w - 1 - x)] = v;
    b.map[static_cast<size_t>(h - 1 - y) * W + x] = v;
    b.map[static_cast<size_t>(h - 1 - y) * W + (w - 1 - x)] = v;
}

void drawDot(const MP_OrnamentParamBlock& b, float x, float y, float R)
{
    const int w = b.frame.width;
    const int h = b.frame.height;
    // Half-width of the square that is scanned; pixels of it outside the circle are skipped below.
    const int Z = static_cast<int>(R + 0.5f);
    const float r2 = R * R;
    const float scale = 65535.0f / r2;
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    for (int yy = std::max(0, iy - Z); yy <= iy + Z; ++yy)
        for (int xx = std::max(0, ix - Z); xx <= ix + Z; ++xx)
        {
            // Measured from the unrounded centre, so dots keep their sub-pixel position.
            const float dx = static_cast<float>(xx) - x;
            const float dy = static_cast<float>(yy) - y;
            const float d2 = dx * dx + dy * dy;
            if (!(d2 < r2))
                continue;
            // Maps the squared distance 0 to R squared onto the table's 65536 entries. For R = 10
            // and a distance of 5, 25 x 655.35 gives entry 16383, which holds about 46340.
            const int k = std::clamp(static_cast<int>(scale * d2), 0, 65535);
            const auto v = static_cast<unsigned short>(MP_itemp_table[k]);
            // The pixel and its diagonal image are bounds-checked separately, because in a picture
            // that is not square one can lie inside while the other does not. Each call sets four
            // mirrored pixels, eight in all.
            if (xx < w && yy < h)
                setGroup(b, xx, yy, v);
            if (yy < w && xx < h)
                setGroup(b, yy, xx, v);
        }
}

void report(float f) { C_AddMessage(_category, f * _progressdelta + _progressstart); }

} // namespace

extern "C" {

// Each task walks every ray, but only over its own range of steps.
void MP_TaskDots_calcPixelOrnament(TaskFuncParams task)
{
    const MP_OrnamentParamBlock& b = blockOf(task);
    const float pi = 3.1415927f;
    const float w = static_cast<float>(b.frame.width);
    const float h = static_cast<float>(b.frame.height);
    const int rays = static_cast<int>(b.rays);
    for (int k = 0; k < rays; ++k)
    {
        const float kt = static_cast<float>(k) / b.rays;
        // Later rays swing faster: with 10 rays, ray 0 has a factor of 1 and ray 5 has (2.5 + 1.9)
        // x 0.5 + 1 = 3.2.
        const float E = (0.5f * static_cast<float>(k) + 1.9f) * kt + 1.0f;
        float om[6];
        for (int m = 0; m < 5; ++m)
            om[m] = b.f[m] * E * b.unit * pi;
        om[5] = pi * (E * b.f[5] * b.unit);
        // The reach grows from half the spread for the first ray towards one and a half times the
        // spread for the last.
        const float V = (0.5f + kt) * b.spread;
        // Far outside the picture, so that the first step passes the distance test.
        float lx = -1e8f, ly = -1e8f;
        for (int j = task.y_start; j < task.y_end; ++j)
        {
            const float fj = static_cast<float>(j);
            // Only x has a term that grows steadily with the step; y is made of swings alone, so a
            // ray advances along x while it sways in y.
            const float x = 0.5f * V *
                            (0.4f * std::sin(fj * om[0]) + fj * b.unit + 0.2f * std::sin(fj * om[2]) +
                             0.1f * std::sin(fj * om[4])) *
                            w;
            const float y = 0.25f * V *
                            (0.2f * std::sin(fj * om[3]) + 0.4f * std::sin(fj * om[1]) + 0.1f * std::sin(fj * om[5])) *
                            b.pull[j] * h;
            // Steps that moved at most half a pixel on both axes since the last accepted one are
            // skipped, as their dots would nearly coincide.
            if (!(MP_fabs(x - lx) > 0.5f || MP_fabs(y - ly) > 0.5f))
                continue;
            lx = x;
            ly = y;
            // A zero radius, as at step 0, must not reach drawDot, which divides by its square.
            if (b.radius[j] > 0.0f)
                drawDot(b, x, y, b.radius[j]);
        }
    }
}

void MP_Task_calcPixelOrnament(TaskFuncParams task)
{
    const MP_OrnamentParamBlock& b = blockOf(task);
    const size_t W = static_cast<size_t>(b.frame.width);
    for (int y = 0; y < b.frame.height; ++y)
        MP_FrameFullSpan(b.frame, task.params, y, task.y_start, task.y_end,
                         [&](int x, int yy, const unsigned short*, const float* s, float* e) {
                             const float m = b.map[static_cast<size_t>(yy) * W + static_cast<size_t>(x)] * MP_INV65535;
                             for (int c = 0; c < 3; ++c)
                                 e[c] = s[c] * (1.0f - m) + b.colour[c] * m;
                         });
}

void MP_Task_calcPixelOrnament_reduced(TaskFuncParams task)
{
    const MP_OrnamentParamBlock& b = blockOf(task);
    const size_t W = static_cast<size_t>(b.frame.width);
    for (int y = 0; y < b.frame.height; ++y)
        for (int x = task.y_start; x < task.y_end; ++x)
        {
            const size_t at = static_cast<size_t>(y) * W + static_cast<size_t>(x);
            // The weight is cut to 14 bits so that the sum stays within a 32-bit int: 65535 x
            // 16384 is below 2^31. A full map value becomes 16383, so a trace of the source
            // remains.
            const int m = b.map[at] >> 2;
            const unsigned short* s = b.frame.source + at * 3;
            unsigned short* d = b.frame.destination + at * 3;
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<unsigned short>((s[c] * (16384 - m) + b.colourWord[c] * m) >> 14);
        }
}

int MP_calcPixelOrnament(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                         unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    auto* map = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 2)));
    std::unique_ptr<float[], decltype(&std::free)> radius(
        static_cast<float*>(MP_malloc(MP_ORNAMENT_STEPS * sizeof(float))), &std::free);
    std::unique_ptr<float[], decltype(&std::free)> pull(
        static_cast<float*>(MP_malloc(MP_ORNAMENT_STEPS * sizeof(float))), &std::free);
    if (!map || !radius || !pull)
        return MP_OUTOFMEMORY;

    MP_UI_SetRandomSeed(static_cast<int>(2271560481u));
    // The setting chooses how far to walk along a fixed chain of seeds: 0 makes one round, 1 makes
    // 10001. Equal settings thus end at the same seed.
    const int reseeds = MP_FrameTruncControl(params->p[6][0] * 10000.0f, 0, 20000) + 1;
    for (int i = 0; i < reseeds; ++i)
    {
        const int r = MP_rand();
        const int r2 = MP_rand();
        // Two 15-bit draws are packed into one seed; the mask keeps the shifted half from reaching
        // the sign bit.
        MP_UI_SetRandomSeed(((r & 0x7FFF) << 16) + (r2 & 0x7FFF));
    }
    MP_OrnamentParamBlock b{};
    b.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 9};
    if (const int r = MP_calcPrepareGeometry(w, h, 9, params); r != MP_SUCCESS)
        return r;
    // Needed on each call, because setGroup only ever raises values.
    std::memset(map, 0, static_cast<size_t>(width) * height * 2);
    b.map = map;
    b.radius = radius.get();
    b.pull = pull.get();

    int rnd[6];
    for (int& r : rnd)
        r = MP_rand();
    const float pi = 3.1415927f;
    b.spread = 1.5f * params->p[2][0];
    // The step count grows with length and spread: a length of 0.5 at full spread gives 1 + 0.5 x
    // 50000 x 1.5 = 37501.
    const float c = 1.0f + params->p[0][0] * 50000.0f * b.spread;
    // Edited presets can ask for more steps than the profiles hold.
    b.steps = MP_FrameTruncControl(c, 1, MP_ORNAMENT_STEPS);
    const float s = (params->p[4][0] * 2.0f + 0.05f) * 2.0f;
    const float lo[3] = {0.25f, 0.5f, 1.0f};
    const float span[3] = {0.75f, 1.5f, 2.0f};
    // The frequencies come in pairs with rising ranges, 0.25 to 1, 0.5 to 2 and 1 to 3, each
    // multiplied by s.
    for (int m = 0; m < 6; ++m)
        b.f[m] = (static_cast<float>(rnd[m] & 0x7FFF) / 32767.0f * span[m / 2] + lo[m / 2]) * s;
    const float attraction = params->p[5][0];
    const float dotSize = (1.0f + 49.0f * params->p[1][0]) * params->previewscalingfactor;
    for (int i = 0; i < b.steps; ++i)
    {
        // Divides by the unlimited count c, so a path held to the profile size stops before t
        // comes near 1.
        const float t = static_cast<float>(i) / c;
        // Dots swell from nothing to full size halfway along the path and shrink again. The
        // preview factor in dotSize scales them with the preview.
        radius[i] = MP_sqrt(MP_max(0.0f, std::sin(pi * t))) * dotSize;
        // Narrows the y swing along the path, from 1 at the start towards 1 - attraction: with 0.8
        // and t = 0.0625 it is 0.5 x 0.8 + 0.2 = 0.6.
        pull[i] = (1.0f - std::pow(MP_max(t, 0.0f), 0.25f)) * attraction + (1.0f - attraction);
    }
    MP_itemp_table[0] = 65535;
    for (int i = 1; i < 65536; ++i)
        MP_itemp_table[i] =
            static_cast<int>(MP_sqrt(MP_max(0.0f, 1.0f - MP_sqrt(static_cast<float>(i) * (1.0f / 65535.0f)))) * 65535.0f);
    b.rays = params->p[3][0] * 39.0f + 1.1f;
    // At least one ray is drawn and the divisor stays above zero. The tasks truncate the value for
    // the ray count but divide by the fraction: 20.6 means 20 rays.
    b.rays = MP_clamp(b.rays, 1.0f, 40.99f);
    b.unit = 0.00002f;

    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    const int T = MP_FrameThreadCount();
    const float N = static_cast<float>(b.steps);
    // Working in quarters gives four points at which to report progress and honour a cancel.
    for (int q = 0; q < 4; ++q)
    {
        for (int t = 0; t < T; ++t)
        {
            record.y_start = static_cast<int>(static_cast<float>(q) * 0.25f * N +
                                              static_cast<float>(t) * N / (4.0f * static_cast<float>(T)));
            record.y_end = std::min(b.steps, static_cast<int>(static_cast<float>(q) * 0.25f * N +
                                                               static_cast<float>(t + 1) * N /
                                                                   (4.0f * static_cast<float>(T))));
            // Short paths leave some threads with an empty range, which is not queued.
            if (record.y_end > record.y_start)
                C_AddTask(MP_TaskDots_calcPixelOrnament, record);
        }
        C_WaitTasks();
        if (MP_UI_GetIsCalculatingCancelRequest())
            return MP_CANCELLED;
        report(static_cast<float>(q + 1) * 0.25f);
    }

    for (int k = 0; k < 3; ++k)
    {
        b.colour[k] = params->p[7][2 + k];
        // The integer copy for the reduced task is clamped, so that its mix cannot leave the
        // 16-bit range.
        b.colourWord[k] = static_cast<int>(MP_clamp(b.colour[k], 0.0f, 1.0f) * 65535.0f);
    }
    const bool full = MP_FrameSetLayer(b.frame, params, 8);
    // Column slices, each task over all rows of its columns (the slice
    // range arrives as y_start..y_end); the band count follows the height.
    return MP_FrameRunSlices(full ? MP_Task_calcPixelOrnament : MP_Task_calcPixelOrnament_reduced, record, w,
                             MP_FrameBandCount(h), MP_FrameSliceCount(), 0, MP_FramePass::Committed);
}

} // extern "C"
