// Picture frame, halftone and C64 palette kernels.
#include "MP_calc_artworkfx_palette.h"

#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Draws three effects on 16-bit RGB pictures: a coloured frame with rounded corners, a grid of
// halftone dots, and cells filled from 16 fixed colours. The frame kernel fills MP_temp_table with
// its corner curve and then weighs each pixel against the frame colour in row tasks. The other two
// draw into a work image in the scratch buffer and hand it to finishLayer, which copies it out or
// first blends it with the source. A parameter block on the kernel's stack carries the settings to
// the tasks.
const unsigned char MP_C64Palette[16][3] = {
    {0, 0, 0},       {255, 255, 255}, {104, 55, 43},   {112, 164, 178}, {111, 61, 134},  {88, 141, 67},
    {53, 40, 121},   {184, 199, 111}, {111, 79, 37},   {67, 57, 0},     {154, 103, 89},  {68, 68, 68},
    {108, 108, 108}, {154, 210, 132}, {108, 94, 181},  {149, 149, 149},
};

namespace {

MP_PaletteParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<MP_PaletteParamBlock*>(task.variables);
}

// The record keeps only the block's address, so fields changed after this call, such as the layer
// or the destination, still reach the tasks. The block has to stay alive until the last pass has
// returned.
TaskFuncParams recordOf(MP_PaletteParamBlock& block, MP_Params* params)
{
    TaskFuncParams record{};
    record.params = params;
    record.variables = &block;
    return record;
}

// Frame weight of the picture at (x, y): 1 keeps the pixel, 0 is the frame
// colour; `inside` false in the frame band itself.
float frameWeight(const MP_PaletteParamBlock& b, int x, int y, bool& inside)
{
    const float w = static_cast<float>(b.frame.width);
    const float h = static_cast<float>(b.frame.height);
    const float m = MP_min(w, h);
    // The band is b.width times the longer side on both axes. At 200 x 100 and b.width 0.1, by
    // loses 0.1 * 200 / 100 = 0.2 of the height and bx 0.1 * 100 / 100 = 0.1 of the width, 20
    // pixels each. What remains is the distance from the band as a fraction of that side, negative
    // within the band.
    const float by = 0.5f - MP_fabs((h - 1.0f - static_cast<float>(y)) / h - 0.5f) - b.width * w / m;
    const float bx = 0.5f - MP_fabs((w - 1.0f - static_cast<float>(x)) / w - 0.5f) - b.width * h / m;
    inside = by >= 0.0f && by <= 1.0f && bx >= 0.0f && bx <= 1.0f;
    // Returning here also keeps negative values away from the power and the table index below.
    if (!inside)
        return 0.0f;
    // The kernel adds 0.1 to the scaled rounding setting, so this is a setting of 0: square
    // corners and full weight up to the band.
    if (b.exponent <= 0.1f)
        return 1.0f;
    // With exponent 0.35 and by = bx = 0.1, each term is about 0.447, the sum 0.893 and its eighth
    // power 0.41. A sum above 1 keeps the pixel whole. The bx term comes from the table, so
    // MP_TaskPre1_calcPixelBorder must have filled it with this same exponent.
    const float s = MP_pow(by, b.exponent) + MP_temp_table[MP_TableIndex(bx)];
    if (s < 0.0f)
        return 0.0f;
    if (s > 1.0f)
        return 1.0f;
    const float s2 = s * s;
    const float s4 = s2 * s2;
    return s4 * s4;
}

// The frame's blend pass of a drawn layer: the source as base, the layer as
// effect.
void layerRows(const MP_PaletteParamBlock& b, MP_Params* params, int first, int end)
{
    const size_t w = static_cast<size_t>(b.frame.width);
    MP_FrameFullRows(b.frame, params, first, end, [&](int x, int y, const unsigned short*, const float*, float* e) {
        // The layer has the width of the frame and no padding between rows; each pixel is three
        // 16-bit words, scaled here to 0..1.
        const unsigned short* l = b.layer + (static_cast<size_t>(y) * w + static_cast<size_t>(x)) * 3;
        for (int c = 0; c < 3; ++c)
            e[c] = l[c] * MP_INV65535;
    });
}

void report(int row, int height)
{
    C_AddMessage(_category, static_cast<float>(row) / static_cast<float>(height) * _progressdelta + _progressstart);
}

// Finishes a kernel that drew its picture into `work`: copied as it is on the
// reduced path, blended with the source on the full one.
int finishLayer(MP_PaletteParamBlock& b, MP_Params* params, bool full, unsigned short* work, unsigned short* dest,
                unsigned short* blended)
{
    if (!full)
        return MP_FrameCopyResult(dest, work, b.frame.width, b.frame.height);
    // The blend pass reads the work image and writes a second picture, which
    // is then the result.
    b.layer = work;
    // Redirected before the pass starts, so a cancelled blend has written only to the scratch
    // buffer. The source stays in b.frame as the base of the blend.
    b.frame.destination = blended;
    // This task serves the C64 kernel as well, since it depends only on b.frame and b.layer.
    if (const int r = MP_FrameRunSlices(MP_TaskLayer_calcPixelHalftone, recordOf(b, params), b.frame.height,
                                        MP_FrameBandCount(b.frame.height), MP_FrameSliceCount(), 0,
                                        MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;
    return MP_FrameCopyResult(dest, blended, b.frame.width, b.frame.height);
}

} // namespace

int MP_C64NearestColour(int r, int g, int b)
{
    int best = 0;
    // Larger than any distance between 8-bit colours, which is at most 3 * 255 * 255 = 195075, so
    // entry 0 is taken at first.
    int distance = 134217727;
    for (int i = 0; i < 16; ++i)
    {
        const int dg = g - MP_C64Palette[i][1];
        const int dr = r - MP_C64Palette[i][0];
        const int db = b - MP_C64Palette[i][2];
        // All channels weigh the same: (100, 100, 100) is 3 * 8 * 8 = 192 away from entry 12 and 3
        // * 32 * 32 = 3072 from entry 11, so 12 wins.
        const int d = dg * dg + dr * dr + db * db;
        if (d < distance)
        {
            distance = d;
            best = i;
        }
    }
    return best;
}

extern "C" {

// The range in the task counts table entries here, not picture rows. Entry i holds i / 65535
// raised to the rounding exponent, which replaces one of the two powers per pixel in frameWeight.
void MP_TaskPre1_calcPixelBorder(TaskFuncParams task)
{
    const float p = blockOf(task).exponent;
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_temp_table[i] = MP_pow(static_cast<float>(i) * MP_INV65535, p);
}

void MP_Task_calcPixelBorder(TaskFuncParams task)
{
    const MP_PaletteParamBlock& b = blockOf(task);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         bool inside;
                         const float k = frameWeight(b, x, y, inside);
                         // Both s and e run from 0 to 1, so the frame colour enters as it is; the
                         // reduced task below works in 16-bit words and scales it by 65535.
                         for (int c = 0; c < 3; ++c)
                             e[c] = s[c] * k + b.colour[c] * (1.0f - k);
                     });
}

void MP_Task_calcPixelBorderReduced(TaskFuncParams task)
{
    const MP_PaletteParamBlock& b = blockOf(task);
    MP_FrameReducedRows(b.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        bool inside;
        const float k = frameWeight(b, x, y, inside);
        for (int i = 0; i < 3; ++i)
        {
            // The colour is clamped before scaling and the sum again before the cast, because
            // converting a float that the integer type cannot hold is undefined.
            const float v = static_cast<float>(c[i]) * k + MP_clamp(b.colour[i], 0.0f, 1.0f) * 65535.0f * (1.0f - k);
            d[i] = static_cast<unsigned short>(static_cast<int>(MP_clamp(v, 0.0f, 65535.0f)));
        }
    });
}

void MP_TaskLayer_calcPixelHalftone(TaskFuncParams task) { layerRows(blockOf(task), task.params, task.y_start, task.y_end); }

int MP_calcPixelBorder(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                       unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    MP_PaletteParamBlock b{};
    b.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, dest, 0, 1.0f, 4};
    // The 4 is the geometry set p[4], the same index the frame block received above.
    if (const int r = MP_calcPrepareGeometry(b.frame.width, b.frame.height, 4, params); r != MP_SUCCESS)
        return r;
    b.exponent = 0.25f * params->p[0][0] + 0.1f;
    // A setting of 1 gives 0.321 of the longer side. At 200 x 100 that takes 0.642 of the height
    // from each edge, more than half, so the frame colour covers the whole picture.
    b.width = params->p[1][0] * 0.32f + 0.001f;
    for (int c = 0; c < 3; ++c)
        b.colour[c] = params->p[2][2 + c];
    const TaskFuncParams record = recordOf(b, params);
    // Needs b.exponent to be set, and has to finish before the main pass reads the table.
    if (const int r = MP_FrameTablePass(MP_TaskPre1_calcPixelBorder, record); r != MP_SUCCESS)
        return r;
    const bool full = MP_FrameSetLayer(b.frame, params, 3);
    return MP_FrameMainPass(full ? MP_Task_calcPixelBorder : MP_Task_calcPixelBorderReduced, record, b.frame.height,
                            8, MP_FramePass::Committed);
}

int MP_calcPixelHalftone(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                         unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Work image and, on the full path, the blended picture.
    auto* work = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(pixels, 2, 6)));
    if (!work)
        return MP_OUTOFMEMORY;
    MP_PaletteParamBlock b{};
    b.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 4};
    if (const int r = MP_calcPrepareGeometry(w, h, 4, params); r != MP_SUCCESS)
        return r;
    const bool full = MP_FrameSetLayer(b.frame, params, 3);
    // Dots touch only the pixels within their radius, so the gaps between them show the source
    // copied here. One pixel takes 6 bytes.
    std::memcpy(work, source, pixels * 6);

    const float psf = params->previewscalingfactor;
    const float intensity = params->p[1][0];
    const float d = params->p[0][0] * 48.0f * psf + 2.0f;
    // Half the distance between dot centres. A size of 0.5 at psf 1 gives d = 26 and v = 26, so
    // centres lie 52 pixels apart.
    const int v = std::max(1, MP_FrameTruncControl(d + 0.05f, 1, 1 << 20));
    // Runs from 1 at a setting of 0 to 4 at 1; a higher exponent shrinks the dots of mid tones
    // while black keeps its full radius.
    const float shape = (params->p[2][0] + 1.0f) * (params->p[2][0] + 1.0f);
    // Dots read the source and replace what earlier dots wrote: the result
    // does not depend on whether the caller passed one buffer or two.
    int row = 0;
    for (int yc = -2 * v;; yc += 2 * v, ++row)
    {
        if (MP_UI_GetIsCalculatingCancelRequest())
            return MP_CANCELLED;
        // Every other row is shifted by v, half a column step, which makes the staggered pattern.
        for (int xc = (row % 2 == 0) ? -v : -2 * v;; xc += 2 * v)
        {
            // The window reaches v pixels to each side of the centre and is clipped to the
            // picture. A centre at -v keeps column 0 only, one at -2 * v keeps nothing, and the
            // count test then skips the dot.
            const int y0 = std::max(yc - v, 0), y1 = std::min(yc + v, h - 1);
            const int x0 = std::max(xc - v, 0), x1 = std::min(xc + v, w - 1);
            int64_t sum = 0;
            int64_t count = 0;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                {
                    const unsigned short* c = source + (static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 3;
                    sum += (c[0] + c[2] + 2 * c[1]) >> 2;
                    ++count;
                }
            if (count > 0)
            {
                const int64_t mean = sum / count;
                // The factor is close to the square root of 2, so over black the dot reaches the
                // window's corners: d = 26 gives a radius of 36.8. At half darkness it is 18.4
                // with shape 1 and 2.3 with shape 4. White gives 0.
                const float J = d * 1.414f * MP_pow(static_cast<float>(65535 - mean) * MP_INV65535, shape);
                if (J > psf)
                {
                    const int reach = static_cast<int>(J);
                    const int j2 = static_cast<int>(J * J);
                    // The factor is 14-bit fixed point, 16384 standing for 1. It is 1 - intensity
                    // at the centre and grows with the squared distance to 1 at the rim. At
                    // intensity 1 the centre is black and a pixel at half the squared radius gets
                    // 8192, half its source value.
                    const float K = (1.0f / (J * J)) * intensity * 16384.0f;
                    const float base = 16384.0f * (1.0f - intensity);
                    for (int y = std::max(yc - reach, 0); y <= std::min(yc + reach, h - 1); ++y)
                        for (int x = std::max(xc - reach, 0); x <= std::min(xc + reach, w - 1); ++x)
                        {
                            const int q = (x - xc) * (x - xc) + (y - yc) * (y - yc);
                            if (q >= j2)
                                continue;
                            const int f = static_cast<int>(static_cast<float>(q) * K + base);
                            const size_t at = (static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 3;
                            for (int c = 0; c < 3; ++c)
                                work[at + c] = static_cast<unsigned short>(
                                    std::clamp((static_cast<int64_t>(f) * source[at + c]) >> 14, int64_t{0},
                                               int64_t{65535}));
                        }
                }
            }
            // Tested after drawing, so the last centre lies on or beyond the right edge and its
            // dot can still reach back into the picture. The row loop ends in the same way.
            if (xc >= w)
                break;
        }
        if (yc % 1024 == 0 && yc > 0)
            report(std::min(yc, h), h);
        if (yc >= h)
            break;
    }
    return finishLayer(b, params, full, work, dest, work + pixels * 3);
}

int MP_calcPixelC64(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                    unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    auto* work = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(pixels, 2, 6)));
    if (!work)
        return MP_OUTOFMEMORY;
    MP_PaletteParamBlock b{};
    b.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 2};
    // Cell height from 1 to 10. The added 0.05 stops a product just under a whole number from
    // losing a step; a setting of 0.5 gives 5.55, so cells 5 high and 10 wide.
    const int ch = MP_FrameTruncControl(9.0f * params->p[0][0] + 1.0f + 0.05f, 1, 10);
    const int cw = 2 * ch;
    if (const int r = MP_calcPrepareGeometry(w, h, 2, params); r != MP_SUCCESS)
        return r;
    const bool full = MP_FrameSetLayer(b.frame, params, 1);
    for (int y0 = 0; y0 < h; y0 += ch)
    {
        if (MP_UI_GetIsCalculatingCancelRequest())
            return MP_CANCELLED;
        const int y1 = std::min(y0 + ch, h);
        for (int x0 = 0; x0 < w; x0 += cw)
        {
            const int x1 = std::min(x0 + cw, w);
            int64_t sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += source[(static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 3 + c];
            // Cells at the right and bottom edges are cut short, so the count uses the clipped
            // sizes. It is at least 1, because x0 < w and y0 < h.
            const int64_t count = static_cast<int64_t>(y1 - y0) * (x1 - x0);
            // The shift brings the 16-bit means to the palette's 8 bits: 25700 becomes 100. Entry
            // 12 is written back as 108 * 256 = 27648, and palette white as 65280 rather than
            // 65535.
            const int index = MP_C64NearestColour(static_cast<int>(sum[0] / count) >> 8,
                                                  static_cast<int>(sum[1] / count) >> 8,
                                                  static_cast<int>(sum[2] / count) >> 8);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c)
                        work[(static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 3 + c] =
                            static_cast<unsigned short>(MP_C64Palette[index][c] * 256);
        }
        if (y1 % 1024 == 0)
            report(y1, h);
    }
    return finishLayer(b, params, full, work, dest, work + pixels * 3);
}

} // extern "C"
