// Warp streaks and cube tiles.
#include "MP_calc_artworkfx_warp.h"

#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_spline.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cstring>

namespace {

// Computes streaks towards a centre and a picture of staggered cubes, both blended over the source
// by a brightness curve in MP_temp_table. The entry points check their input, take the scratch
// buffer and fill the curve table before the main pass reads it. Warp renders into the scratch
// buffer and copies the result to the destination at the end, because its streaks read source
// pixels far from the one being written. Cubify draws the cube picture into the scratch buffer
// first, and its main pass then mixes it pixel by pixel with the source.
MP_WarpParamBlock& blockOf(const TaskFuncParams& task) { return *static_cast<MP_WarpParamBlock*>(task.variables); }

void curveTask(TaskFuncParams task)
{
    // The curve's values are interleaved in block 3; even entries go first, then odd ones. The row
    // range counts table entries.
    const MP_Params* p = task.params;
    MP_cubicSplineTable(task.y_start, task.y_end, MP_temp_table, p->p[3][0], p->p[3][2], p->p[3][4], p->p[3][6],
                        p->p[3][8], p->p[3][10], p->p[3][1], p->p[3][3], p->p[3][5], p->p[3][7], p->p[3][9],
                        p->p[3][11]);
}

// The bounds keep the conversion to int in range, and the cast to unsigned short then keeps the
// index within 0..65535.
float maskOf(float v) { return MP_temp_table[static_cast<unsigned short>(MP_FrameTruncControl(v * 65535.0f, -65536, 131071))]; }

// Warp result of pixel (x, y), s its channels in 0..1.
void warp(const MP_WarpParamBlock& b, const MP_Params* p, int x, int y, const float* s, float* out)
{
    const int w = b.frame.width;
    const float L = MP_max(1.0f, b.length);
    const float diagonal = MP_sqrt(static_cast<float>(w) * static_cast<float>(w) +
                                   static_cast<float>(b.frame.height) * static_cast<float>(b.frame.height));
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // The sample count grows with the distance from the centre. In a 4000 x 3000 picture the
    // diagonal is 5000; with L = 251 a pixel 2500 away gets 125 samples. With the centre inside
    // the picture, n cannot exceed L.
    const int n = static_cast<int>(L / diagonal * MP_sqrt((b.cx - fx) * (b.cx - fx) + (b.cy - fy) * (b.cy - fy)));
    float avg[3] = {s[0], s[1], s[2]};
    // Next to the centre n is 0: the average stays the pixel's own colour and the divisions by n
    // are skipped.
    if (n >= 1)
    {
        // Share of the remaining distance covered per step. For L up to 501 it is at most 0.7515
        // at n = 2, the first count that takes a step. Staying below 1 keeps the path from
        // overshooting the centre and leaving the picture.
        const float a = L * 0.003f / static_cast<float>(n);
        const unsigned short* own = b.frame.source + (static_cast<size_t>(y) * w + x) * 3;
        // The pixel itself is the first sample and the loop adds n - 1 more, which is why the sum
        // is divided by n. At most 501 samples of 65535 fit easily into an int.
        int sum[3] = {own[0], own[1], own[2]};
        float px = fx, py = fy;
        for (int i = 1; i < n; ++i)
        {
            // Steps shrink as the path nears the centre. In the example of 125 samples, a is about
            // 0.006 and the last sample still lies at roughly 47 % of the original distance.
            px += (b.cx - px) * a;
            py += (b.cy - py) * a;
            // Between the pixel and the centre, both inside the picture.
            const unsigned short* q = b.frame.source + (static_cast<size_t>(py) * w + static_cast<size_t>(px)) * 3;
            sum[0] += q[0];
            sum[1] += q[1];
            sum[2] += q[2];
        }
        for (int c = 0; c < 3; ++c)
            avg[c] = static_cast<float>(sum[c]) / 65535.0f / static_cast<float>(n);
    }
    // The curve is read at the luminance of the pixel itself, not of its streak, so the source
    // decides where the effect shows.
    const float m = maskOf(p->lumr * s[0] + p->lumg * s[1] + p->lumb * s[2]);
    for (int c = 0; c < 3; ++c)
    {
        // Squaring raises contrast: where both inputs equal v the glow is 1.414 * v * v, so 0.5
        // falls to about 0.354 while 0.9 is capped at 1.
        const float g = MP_min(1.0f, (s[c] * s[c] + avg[c] * avg[c]) * 0.707f);
        const float e = avg[c] * (1.0f - b.glow) + g * b.glow;
        out[c] = s[c] * (1.0f - m) + e * m;
    }
}

// Cubify result of a pixel: source and cube picture mixed by the curve of
// the mean channel; values above 1 stay for the reduced task to clamp.
void cubify(const unsigned short* c, const unsigned short* cube, float* out)
{
    // The factor 0.33333 lies just under a third, so even white, with a sum of 196605, gives index
    // 65534 and stays inside the table.
    const float m = MP_temp_table[static_cast<unsigned short>(
        static_cast<int>(static_cast<float>(c[0] + c[1] + c[2]) * 0.33333f))];
    for (int i = 0; i < 3; ++i)
        out[i] = (static_cast<float>(c[i]) * (1.0f - m) + static_cast<float>(cube[i]) * m) / 65535.0f;
}

// Draws the staggered cubes into `cubes` (zeroed), each in the average
// colour of the picture under its cube texels.
void cubePass(const unsigned short* src, unsigned short* cubes, int w, int h, const unsigned short* texture, int tw,
              int size, int border, float transparency)
{
    // P is half the side of a cell. At the largest size and border, both 8, it is 25, so a cell
    // spans 50 x 50 texels, which is what the caller's texture check provides for.
    const int P = border + 2 * size + 1;
    // Rows of cells overlap by `size` lines. For size 3 and border 2, P is 9, a cell is 18 high
    // and the next row starts 15 lines lower. The step is positive for the sizes passed in, so the
    // loop ends.
    const int step = 2 * P - size;
    // Each size has its own band of 64 texture rows; size 8 starts at row 448 and reads up to row
    // 497.
    const int textureTop = 64 * (size - 1);
    for (int i = 0;; ++i)
    {
        const int y0 = -3 * P + i * step;
        if (y0 >= h)
            break;
        // Cells wholly above the picture are skipped, as are those wholly to the left further
        // down.
        if (y0 + 2 * P - 1 < 0)
            continue;
        for (int k = 0;; ++k)
        {
            // Odd rows are shifted by half a cell, P pixels, which staggers the cubes.
            const int x0 = P * (i % 2) - 3 * P + 2 * P * k;
            if (x0 >= w)
                break;
            if (x0 + 2 * P - 1 < 0)
                continue;
            // Clips the cell to the picture. Texels are still addressed from the unclipped x0 and
            // y0, so a cube cut by the edge keeps its shape.
            const int ya = std::max(0, y0), yb = std::min(h, y0 + 2 * P);
            const int xa = std::max(0, x0), xb = std::min(w, x0 + 2 * P);
            long long sum[3] = {0, 0, 0};
            long long count = 0;
            for (int y = ya; y < yb; ++y)
                for (int x = xa; x < xb; ++x)
                {
                    const unsigned short* t = texture + (static_cast<size_t>(textureTop + y - y0) * tw + (x - x0)) * 3;
                    // A zero in the first channel marks a texel outside the cube. Both loops must
                    // use the same test, so that the average covers exactly the pixels that are
                    // drawn.
                    if (t[0] == 0)
                        continue;
                    const unsigned short* s = src + (static_cast<size_t>(y) * w + x) * 3;
                    sum[0] += s[0];
                    sum[1] += s[1];
                    sum[2] += s[2];
                    ++count;
                }
            // With no cube texel inside the picture the average is 0, which avoids a division by
            // zero; the drawing loop then writes nothing either.
            const long long avg[3] = {count ? sum[0] / count : 0, count ? sum[1] / count : 0,
                                      count ? sum[2] / count : 0};
            for (int y = ya; y < yb; ++y)
                for (int x = xa; x < xb; ++x)
                {
                    const unsigned short* t = texture + (static_cast<size_t>(textureTop + y - y0) * tw + (x - x0)) * 3;
                    if (t[0] == 0)
                        continue;
                    const unsigned short* s = src + (static_cast<size_t>(y) * w + x) * 3;
                    // Where cells overlap, the one drawn later replaces the earlier one, so the
                    // loop order decides which cube lies on top. Averages come from src and are
                    // not affected by cubes already drawn.
                    unsigned short* o = cubes + (static_cast<size_t>(y) * w + x) * 3;
                    for (int c = 0; c < 3; ++c)
                    {
                        // Transparency 1 keeps the source pixel and 0 uses the flat average. The
                        // texel then shades it by up to 1.5: a channel of 43690 leaves the
                        // brightness unchanged, brighter ones lift it and may need the cap.
                        const float v = (static_cast<float>(s[c]) * transparency +
                                         (1.0f - transparency) * static_cast<float>(avg[c])) *
                                        (static_cast<float>(t[c]) * 1.5f / 65535.0f);
                        o[c] = v > 65535.0f ? 65535 : static_cast<unsigned short>(static_cast<int>(MP_max(v, 0.0f)));
                    }
                }
        }
    }
}

} // namespace

void MP_WarpCentre(const MP_Params* params, int width, int height, float& cx, float& cy)
{
    // A centre outside the picture would send the streaks outside it too.
    cx = MP_clamp(static_cast<float>(width) * params->p[2][0], 0.0f, static_cast<float>(width - 1));
    // The upper limit is the last pixel, not the size: a setting of 1 in a picture 3000 high gives
    // 2999.
    cy = MP_clamp(static_cast<float>(height) * params->p[2][1], 0.0f, static_cast<float>(height - 1));
    // Only NaN differs from itself. It is replaced by 0 because the centre ends up in the pixel
    // addresses of the streaks.
    if (!(cx == cx))
        cx = 0.0f;
    if (!(cy == cy))
        cy = 0.0f;
}

extern "C" {

void MP_TaskPre1_calcPixelWarp(TaskFuncParams task) { curveTask(task); }
void MP_TaskPre1_calcPixelCubify(TaskFuncParams task) { curveTask(task); }

void MP_Task_calcPixelWarp(TaskFuncParams task)
{
    const MP_WarpParamBlock& b = blockOf(task);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) { warp(b, task.params, x, y, s, e); });
}

void MP_Task_calcPixelWarpReduced(TaskFuncParams task)
{
    const MP_WarpParamBlock& b = blockOf(task);
    MP_FrameReducedRows(b.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const float s[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
        float e[3];
        warp(b, task.params, x, y, s, e);
        // Clamped before the conversion to 16 bits, since a curve value outside 0..1 would push
        // the mix beyond the range.
        for (int i = 0; i < 3; ++i)
            d[i] = MP_FrameWriteBack(MP_clamp(e[i], 0.0f, 1.0f));
    });
}

void MP_Task_calcPixelCubify(TaskFuncParams task)
{
    const MP_WarpParamBlock& b = blockOf(task);
    const size_t w = static_cast<size_t>(b.frame.width);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short* c, const float*, float* e) {
                         cubify(c, b.cubes + (static_cast<size_t>(y) * w + static_cast<size_t>(x)) * 3, e);
                         // cubify leaves values above 1 in place, so this task limits them itself.
                         for (int i = 0; i < 3; ++i)
                             e[i] = MP_min(e[i], 1.0f);
                     });
}

void MP_Task_calcPixelCubifyReduced(TaskFuncParams task)
{
    const MP_WarpParamBlock& b = blockOf(task);
    const size_t w = static_cast<size_t>(b.frame.width);
    MP_FrameReducedRows(b.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        float e[3];
        cubify(c, b.cubes + (static_cast<size_t>(y) * w + static_cast<size_t>(x)) * 3, e);
        // Values above 1 go straight to full scale and negative ones are raised to 0 before the
        // conversion.
        for (int i = 0; i < 3; ++i)
            d[i] = e[i] > 1.0f ? 65535 : MP_FrameWriteBack(MP_max(e[i], 0.0f));
    });
}

int MP_calcPixelWarp(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                     unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    auto* work = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!work)
        return MP_OUTOFMEMORY;
    MP_WarpParamBlock b{};
    // The frame's destination is the scratch buffer, so the main pass never writes over source
    // pixels that other streaks still need.
    b.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, work, 0, 1.0f, 5};
    if (const int r = MP_calcPrepareGeometry(b.frame.width, b.frame.height, 5, params); r != MP_SUCCESS)
        return r;
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    if (const int r = MP_FrameTablePass(MP_TaskPre1_calcPixelWarp, record); r != MP_SUCCESS)
        return r;
    // Length runs from 1 to 501, with 251 at a control of 0.5. It is set after the record was
    // built, which works because the record points to b; it must be set before the main pass.
    b.length = static_cast<float>(MP_FrameTruncControl(1.0f + params->p[0][0] * 500.0f, 1, 501));
    b.glow = params->p[1][0];
    MP_WarpCentre(params, b.frame.width, b.frame.height, b.cx, b.cy);
    const bool full = MP_FrameSetLayer(b.frame, params, 4);
    // Can be cancelled even this late, because the caller's destination is first written by the
    // copy below.
    if (const int r = MP_FrameMainPass(full ? MP_Task_calcPixelWarp : MP_Task_calcPixelWarpReduced, record,
                                       b.frame.height, 1, MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;
    return MP_FrameCopyResult(dest, work, b.frame.width, b.frame.height);
}

int MP_calcPixelCubify(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                       unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    // The texture is checked before the scratch buffer is requested, so an unusable slot ends the
    // call early.
    const auto* texture = static_cast<const unsigned short*>(MP_UI_GetTexturePointer(3));
    const int tw = MP_UI_GetTextureSizeX(3);
    // Cells read up to 50 columns of eight 64-row bands.
    if (!texture || tw < 50 || MP_UI_GetTextureSizeY(3) < 512)
        return MP_UnusableTextureSlot(3);
    auto* cubes = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!cubes)
        return MP_OUTOFMEMORY;
    MP_WarpParamBlock b{};
    b.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, dest, 0, 1.0f, 5};
    b.cubes = cubes;
    if (const int r = MP_calcPrepareGeometry(b.frame.width, b.frame.height, 5, params); r != MP_SUCCESS)
        return r;
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    if (const int r = MP_FrameTablePass(MP_TaskPre1_calcPixelCubify, record); r != MP_SUCCESS)
        return r;
    // The cube pass leaves pixels outside the cubes alone. Without clearing, old buffer content
    // would show in the gaps; zero makes them fade to black where the curve is high.
    std::memset(cubes, 0, static_cast<size_t>(width) * height * 6);
    // Size is held to 1..8 and border to 0..8. cubePass relies on these limits to stay within the
    // texture.
    cubePass(source, cubes, b.frame.width, b.frame.height, texture, tw,
             MP_FrameTruncControl(params->p[0][0] * 7.0f + 1.0f, 1, 8),
             MP_FrameTruncControl(params->p[2][0] * 8.0f + 0.05f, 0, 8), params->p[1][0]);
    // Last chance to cancel: the cube pass has no check of its own, and the pass below writes the
    // destination.
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    const bool full = MP_FrameSetLayer(b.frame, params, 4);
    return MP_FrameMainPass(full ? MP_Task_calcPixelCubify : MP_Task_calcPixelCubifyReduced, record, b.frame.height,
                            8, MP_FramePass::Committed);
}

} // extern "C"
