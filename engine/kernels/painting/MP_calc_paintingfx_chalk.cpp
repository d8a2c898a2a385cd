// Chalk drawing: strokes of chalk where the picture has detail, each in the
// picture's own hue at full brightness, broken up by a texture, on a board
// of a chosen colour mixed with the photograph.
#include "MP_calc_paintingfx.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_fxframe.h"
#include "MP_calc_nb.h"
#include "MP_geometry.h"
#include "MP_interpol.h"
#include "MP_math.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Draws chalk strokes over a coloured board, in passes that each feed the next. The smoothed
// photograph yields a colour map and, through MP_temp_table, a detail map; the detail map is
// spread into round strokes, which a texture then breaks up. After the coverage is scaled to full
// range, effectLayer mixes chalk and board and overwrites the smoothed buffer with the result, so
// the colour and detail passes have to be finished by then. The destination is written in the last
// step, by a plain copy or by the blend.
struct ChalkBlock
{
    // Has to stay the first member: the final pass hands MP_Task_blendPixel the address of the
    // whole ChalkBlock, where it expects an MP_FxBlock.
    MP_FxBlock fx;                 // frame.source: `in`; layer: the effect layer (the smoothed buffer)
    unsigned short* smoothed;      // smoothed picture, later the effect layer
    unsigned short* colours;       // colour map
    unsigned short* detail;        // detail map
    unsigned short* character;     // chalk coverage
    const unsigned char* texture;  // 8-bit RGB
    int textureWidth, textureHeight;
    float scale;                   // texture scale s
    float gamma;                   // detail exponent
    float radius;                  // largest stroke radius c
    int bleach;                    // B, 14-bit
    float photo;                   // g, share of the photograph in the board
    float board[3];
};

ChalkBlock& chalkOf(const TaskFuncParams& task) { return *static_cast<ChalkBlock*>(task.variables); }

size_t at(const ChalkBlock& b, int x, int y) { return static_cast<size_t>(y) * b.fx.frame.width + x; }

void colourMap(TaskFuncParams task)
{
    const ChalkBlock& b = chalkOf(task);
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < b.fx.frame.width; ++x)
        {
            const size_t i = at(b, x, y) * 3;
            float f[3];
            for (int c = 0; c < 3; ++c)
            {
                // Bleaching pulls each channel towards white: B = 8192 lifts 0 to 32768. The + 1
                // keeps black above zero, so normalizing and the division by the largest channel
                // stay defined.
                const int w = ((b.bleach * 65535 + b.smoothed[i + c] * (16384 - b.bleach)) >> 14) + 1;
                f[c] = static_cast<float>(w) * MP_INV65535;
            }
            MP_normalize(&f[0], &f[1], &f[2]);
            // Scales the brightest channel to full and keeps the ratios: 20000, 10000, 5000
            // without bleaching become about 65535, 32769 and 16386.
            const float k = 65535.0f / MP_max(f[0], MP_max(f[1], f[2]));
            for (int c = 0; c < 3; ++c)
                b.colours[i + c] = static_cast<unsigned short>(static_cast<int>(f[c] * k));
        }
}

void detailTable(TaskFuncParams task)
{
    const ChalkBlock& b = chalkOf(task);
    // Raises the difference to gamma, cuts off the lowest fifth and stretches the rest back to
    // full range. With gamma 0.5, inputs up to 2621 give 0 and 16384 gives about 24576.
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_temp_table[i] =
            MP_max(0.0f, MP_pow(static_cast<float>(i) * MP_INV65535, b.gamma) - 0.2f) / 0.8f * 65535.0f;
}

void detailMap(TaskFuncParams task)
{
    const ChalkBlock& b = chalkOf(task);
    const int w = b.fx.frame.width;
    const int h = b.fx.frame.height;
    auto sum = [&](int x, int y) {
        // Neighbours outside the picture repeat the edge pixel, so the border adds no false
        // detail.
        const unsigned short* c = b.smoothed + at(b, std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)) * 3;
        return c[0] + c[1] + c[2];
    };
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int S = sum(x, y);
            int total = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy)
                        total += std::abs(S - sum(x + dx, y + dy));
            // Mean difference to the eight neighbours, brought back to one channel so that it
            // stays within 0..65535 and can index the table. Four neighbours differing by 6000 in
            // the channel sum give 24000, then 3000, then 1000.
            const int D = (total >> 3) / 3;
            b.detail[at(b, x, y)] = static_cast<unsigned short>(static_cast<int>(MP_temp_table[D]));
        }
}

// Raises a map value to v unless it holds more already. Cones of several
// stripes overlap, and the maximum does not depend on who writes first.
void raise(unsigned short* cell, unsigned short v)
{
    // Relaxed order is enough, since the value of this one cell is all that counts. A failed
    // exchange reloads `old`, and the loop ends once the cell holds v or more.
    unsigned short old = __atomic_load_n(cell, __ATOMIC_RELAXED);
    while (old < v && !__atomic_compare_exchange_n(cell, &old, v, true, __ATOMIC_RELAXED, __ATOMIC_RELAXED))
    {
    }
}

void characterMap(TaskFuncParams task)
{
    const ChalkBlock& b = chalkOf(task);
    const int w = b.fx.frame.width;
    const int h = b.fx.frame.height;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int o = b.detail[at(b, x, y)];
            // Stronger detail draws a wider stroke as well as a denser one; a radius that
            // truncates to 0 draws nothing.
            const int r = static_cast<int>(static_cast<float>(o) / 65535.0f * b.radius);
            if (r <= 0)
                continue;
            const float r2 = static_cast<float>(r * r);
            // The ranges are clipped to the picture but not to the stripe, so a stroke may write
            // rows belonging to another task; hence the atomic raise.
            for (int dy = std::max(-r + 1, -y); dy <= std::min(r - 1, h - 1 - y); ++dy)
                for (int dx = std::max(-r + 1, -x); dx <= std::min(r - 1, w - 1 - x); ++dx)
                {
                    const int d2 = dx * dx + dy * dy;
                    if (d2 >= r * r)
                        continue;
                    // Coverage falls from o at the centre to nothing at the rim. With o = 32768
                    // and a largest radius of 20, r is 10, and a pixel 5 away gets 24576.
                    const int v = static_cast<int>((1.0f - static_cast<float>(d2) / r2) * static_cast<float>(o));
                    if (v > 0)
                        raise(&b.character[at(b, x + dx, y + dy)], static_cast<unsigned short>(v));
                }
        }
}

void textureOnCharacters(TaskFuncParams task)
{
    const ChalkBlock& b = chalkOf(task);
    const int w = b.fx.frame.width;
    const float m = static_cast<float>(std::max(w, b.fx.frame.height));
    const float tw = static_cast<float>(b.textureWidth);
    const float th = static_cast<float>(b.textureHeight);
    // Both axes are divided by the longer side, so the grain keeps its proportions on pictures
    // that are not square.
    const float du = tw * b.scale / m;
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        const float v = (static_cast<float>(y) / m - 0.5f) * th * b.scale;
        // Starts afresh for each row, with the texture origin at the middle of the longer side, so
        // a row does not depend on which task draws it.
        float u = (0.0f / m - 0.5f) * tw * b.scale;
        for (int x = 0; x < w; ++x, u += du)
        {
            const int sample = MP_tex2D8intBilinearSeemlessGToInt(b.textureWidth, b.textureHeight, b.texture, u, v);
            unsigned short& a = b.character[at(b, x, y)];
            // Multiplies the coverage by the grain in 14 bits: a sample of 32768 halves it.
            a = static_cast<unsigned short>(((sample >> 2) * a) >> 14);
        }
    }
}

void effectLayer(TaskFuncParams task)
{
    const ChalkBlock& b = chalkOf(task);
    const unsigned short* in = b.fx.frame.source;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < b.fx.frame.width; ++x)
        {
            const size_t i = at(b, x, y);
            const float C = static_cast<float>(b.character[i]) * MP_INV65535;
            for (int c = 0; c < 3; ++c)
            {
                // The board is the photograph mixed with the chosen colour: 20000 at photo 0.5
                // with a board value of 0.2 gives about 16553. A quarter coverage of full chalk on
                // top makes 28798.
                const float board = static_cast<float>(in[3 * i + c]) * b.photo + 65535.0f * b.board[c] * (1.0f - b.photo);
                b.smoothed[3 * i + c] = static_cast<unsigned short>(
                    static_cast<int>(static_cast<float>(b.colours[3 * i + c]) * C + (1.0f - C) * board));
            }
        }
}

// Owns the four maps for the length of the run. The block's pointers, including fx.layer, point
// into them, so it has to outlive the final blend.
struct ChalkBuffers
{
    unsigned short* smoothed = nullptr;
    unsigned short* colours = nullptr;
    unsigned short* detail = nullptr;
    unsigned short* character = nullptr;
    ~ChalkBuffers()
    {
        std::free(smoothed);
        std::free(colours);
        std::free(detail);
        std::free(character);
    }
};

} // namespace

extern "C" {

void MP_TaskColMap_calcPixelChalkPaint(TaskFuncParams task) { colourMap(task); }
void MP_TaskDetMapTab_calcPixelChalkPaint(TaskFuncParams task) { detailTable(task); }
void MP_TaskDetMap_calcPixelChalkPaint(TaskFuncParams task) { detailMap(task); }
void MP_TaskChaMap_calcPixelChalkPaint(TaskFuncParams task) { characterMap(task); }
void MP_TaskTextChaMap_calcPixelChalkPaint(TaskFuncParams task) { textureOnCharacters(task); }
void MP_TaskToImage_calcPixelChalkPaint(TaskFuncParams task) { effectLayer(task); }
void MP_TaskLayer_calcPixelChalkPaint(TaskFuncParams task) { MP_Task_blendPixel(task); }

int MP_calcPixelChalkPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int type = MP_FrameTruncControl(3.0f * params->p[0][0] + 0.05f, 0, 3);
    const int slot = 510 + type;
    if (MP_CheckTextureSlot(slot) != MP_SUCCESS)
        return MP_EMPTYTEXTURE;
    // Three bytes per texel, as the 8-bit RGB sampler in textureOnCharacters reads them.
    if (MP_UI_GetTextureItemsize(slot) != 3)
        return MP_UnusableTextureSlot(slot);
    const size_t pixels = MP_FrameBufferBytes(width, height, 1);
    ChalkBuffers buf;
    buf.smoothed = static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(pixels, 6, 1)));
    buf.colours = buf.smoothed ? static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(pixels, 6, 1))) : nullptr;
    buf.detail = buf.colours ? static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(pixels, 2, 1))) : nullptr;
    // Must start at zero, because raise compares with what is in the cell and pixels without a
    // stroke are not written.
    buf.character = buf.detail ? static_cast<unsigned short*>(MP_calloc(pixels, 2)) : nullptr;
    if (!buf.character)
        return MP_OUTOFMEMORY;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);

    // Smoothing by the min/max denoiser at its soft end, no curve, no blend.
    auto smoothing = std::make_unique<MP_Params>(*params);
    MP_Params& s = *smoothing;
    s.p[0][0] = 1.0f;
    // Six curve points at 0, 0.2 and so on up to 1, each with the value 1: a flat curve.
    for (int k = 0; k < 6; ++k)
    {
        s.p[1][2 * k] = 0.2f * static_cast<float>(k);
        s.p[1][2 * k + 1] = 1.0f;
    }
    s.p[2][0] = 0.0f;
    s.p[2][1] = 100.0f;
    std::memset(s.p[3], 0, sizeof s.p[3]);
    // Switched off in the copy, as geometry belongs to the final blend; the maps must line up with
    // the untransformed source.
    s.geometry_needed = 0;
    // The later passes read the smoothed picture: without it there is no
    // drawing to make.
    if (const int r = MP_calcPixelDeNoiseMinMax(width, height, source, buf.smoothed, srcBpp, dstBpp, &s);
        r != MP_SUCCESS)
        return r;

    ChalkBlock b{};
    b.fx.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 7};
    b.fx.layer = buf.smoothed;
    b.fx.params = params;
    b.smoothed = buf.smoothed;
    b.colours = buf.colours;
    b.detail = buf.detail;
    b.character = buf.character;
    b.texture = static_cast<const unsigned char*>(MP_UI_GetTexturePointer(slot));
    b.textureWidth = MP_UI_GetTextureSizeX(slot);
    b.textureHeight = MP_UI_GetTextureSizeY(slot);
    // The exponent runs from 0.9 at detail 0 to 0.25 at 1. A smaller one lifts weak differences
    // above the cut in detailTable, so more strokes appear. The max keeps a negative control out
    // of the root.
    b.gamma = (1.0f - MP_pow(MP_max(params->p[1][0], 0.0f), 0.5f)) * 0.65f + 0.25f;
    const float fine = params->p[2][0];
    // Two percent of the longer side but at least 7 pixels, halved at full fineness: a side of
    // 6000 gives 120 down to 60.
    b.radius = ((1.0f - fine) * 0.5f + 0.5f) * MP_max(7.0f, 0.02f * static_cast<float>(std::max(w, h)));
    // Strokes wider than the picture add nothing but time.
    b.radius = MP_min(b.radius, static_cast<float>(std::max(w, h)) + 1.0f);
    // The number of times the texture repeats along the longer side: 12 at fineness 0.5, or 4.8
    // for types 1 and 2.
    b.scale = (fine * 20.0f + 2.0f) * (type == 1 || type == 2 ? 0.4f : 1.0f);
    b.bleach = MP_FrameTruncControl(16384.0f * params->p[3][0], 0, 16384);
    b.photo = params->p[4][0];
    for (int c = 0; c < 3; ++c)
        b.board[c] = params->p[5][2 + c];

    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    int r = MP_FrameMainPass(colourMap, record, h, 0, MP_FramePass::Cancellable);
    // Fills the shared MP_temp_table with this run's gamma and must come before detailMap, which
    // looks its values up there.
    if (r == MP_SUCCESS)
        r = MP_FrameTablePass(detailTable, record);
    if (r == MP_SUCCESS)
        r = MP_FrameMainPass(detailMap, record, h, 0, MP_FramePass::Cancellable);
    if (r == MP_SUCCESS)
        r = MP_FrameMainPass(characterMap, record, h, 1, MP_FramePass::Cancellable);
    if (r == MP_SUCCESS)
        r = MP_FrameMainPass(textureOnCharacters, record, h, 0, MP_FramePass::Cancellable);
    if (r != MP_SUCCESS)
        return r;
    const unsigned short top = *std::max_element(buf.character, buf.character + pixels);
    // A picture without detail leaves no coverage. The scaling is then skipped, as it would divide
    // by zero, and the board alone remains.
    if (top > 0)
    {
        // Texture and detail curve leave the strokes weaker than full, so the strongest is
        // stretched to 65535. With top = 40000, a cell of 20000 becomes about half coverage.
        const float k = 1.0f / (static_cast<float>(top) * MP_INV65535);
        for (size_t i = 0; i < pixels; ++i)
            buf.character[i] = static_cast<unsigned short>(
                std::min(65535, static_cast<int>(static_cast<float>(buf.character[i]) * k)));
    }
    // From here on buf.smoothed holds the finished effect instead of the smoothed photograph.
    if (const int e = MP_FrameMainPass(effectLayer, record, h, 0, MP_FramePass::Cancellable); e != MP_SUCCESS)
        return e;
    if (const int e = MP_calcPrepareGeometry(w, h, 7, params); e != MP_SUCCESS)
        return e;
    if (!MP_FrameSetLayer(b.fx.frame, params, 6))
        return MP_FrameCopyResult(dest, buf.smoothed, w, h);
    // The earlier passes fill private buffers and can stop at a cancel. This one writes dest
    // itself, where stopping halfway would leave a mixed picture, so it runs as Committed.
    return MP_FrameMainPass(MP_TaskLayer_calcPixelChalkPaint, record, h, 0, MP_FramePass::Committed);
}

} // extern "C"
