// Photo and theme mosaics.
#include "MP_calc_artworkfx_mosaic.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_zoom.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Rebuilds a picture as a grid of small tiles, choosing for each tile the stored candidate block
// closest to the picture beneath it. The shared driver runs in a fixed order: it sizes the tiles,
// fills the candidate store through mosaic_createblock, queues one task per tile row, waits, then
// blends or copies the finished layer into the destination. Photo candidates are cut from the
// source itself, theme candidates from a texture. Tasks reach everything through one parameter
// block on the driver's stack, so they must have finished before the driver returns. The store is
// complete before the first task reads it, and each task writes only its own rows of the layer,
// which is why no locks are needed.
MP_MosaicParamBlock& blockOf(const TaskFuncParams& task) { return *static_cast<MP_MosaicParamBlock*>(task.variables); }

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
using Words = std::unique_ptr<unsigned short[], FreeDeleter>;

Words allocate(size_t words) { return Words(static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(words, 2, 1)))); }

// Exponents below 1 brighten and those above 1 darken, while 0 and 65535 stay where they are. The
// result is truncated: 16384 with exponent 0.5 gives 32767.
unsigned short gammaOf(unsigned short c, float exponent)
{
    return static_cast<unsigned short>(static_cast<int>(std::pow(c * (1.0f / 65535.0f), exponent) * 65535.0f));
}

// Block of the transform: rows and columns optionally reversed.
void transform(int width, int height, const unsigned short* src, unsigned short* dst, float exponent, bool rows,
               bool columns)
{
    for (int r = 0; r < height; ++r)
    {
        // Source row r lands in the mirrored row, so with a height of 4 row 0 goes to row 3. Since
        // pixels change places, src and dst must be separate buffers.
        const int tr = rows ? height - 1 - r : r;
        for (int c = 0; c < width; ++c)
        {
            const int tc = columns ? width - 1 - c : c;
            const unsigned short* s = src + (static_cast<size_t>(r) * width + c) * 3;
            unsigned short* d = dst + (static_cast<size_t>(tr) * width + tc) * 3;
            for (int k = 0; k < 3; ++k)
                d[k] = gammaOf(s[k], exponent);
        }
    }
}

// Tile size of fraction d on a side of `size`: at least 5 pixels.
int tileSide(int size, float d)
{
    const int t = MP_FrameTruncControl(static_cast<float>(size) * d, 0, INT_MAX);
    // The floor of 5 keeps tiles usable in small pictures: 400 pixels at 0.008 come to 3.2 and are
    // raised to 5, while 1920 pixels give 15. A tile can therefore be larger than the picture,
    // which the tile task handles by clipping.
    return t <= 4 ? 5 : t;
}

int mosaic(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, MP_Params* params,
           bool theme)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    MP_MosaicParamBlock b{};
    b.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 4};
    const float fine = params->p[theme ? 1 : 0][0];
    // Higher fineness means smaller tiles. Over a control range of 0 to 1 the side falls from 0.03
    // of the picture to 0.004 for themes and 0.008 for photos.
    const float d = theme ? (1.0f - fine) * 0.026f + 0.004f : (1.0f - fine) * 0.022f + 0.008f;
    b.tileWidth = tileSide(w, d);
    b.tileHeight = tileSide(h, d);
    // The leading size_t makes the whole product run in size_t rather than int.
    b.blockLength = static_cast<size_t>(3) * b.tileWidth * b.tileHeight;
    b.tint = params->p[2][0];

    const unsigned short* texture = nullptr;
    int pw = 0, ph = 0, cuts = 1;
    if (theme)
    {
        // The added 0.05 keeps a control slightly below a step from falling into the slot before
        // it: 0.49 gives 1.03 and still selects slot 541.
        const int slot = MP_FrameTruncControl(2.0f * params->p[0][0] + 0.05f, 0, 2) + 540;
        texture = static_cast<const unsigned short*>(MP_UI_GetTexturePointer(slot));
        // Integer division drops the remainder, so up to five columns and rows at the texture's
        // right and bottom edges are not used.
        pw = MP_UI_GetTextureSizeX(slot) / 6;
        ph = MP_UI_GetTextureSizeY(slot) / 6;
        // A theme smaller than its 6 x 6 pieces has nothing to cut.
        if (!texture || pw < 1 || ph < 1)
            return MP_UnusableTextureSlot(slot);
        // 36 pieces in five gammas each. This must agree with what mosaic_createblock writes
        // without variants, as it sizes the store.
        b.blocks = 180;
    }
    else
    {
        // The control picks 1 to 10 cuts per side: 0.5 gives 5.509 and so 5 cuts.
        cuts = std::clamp(MP_FrameTruncControl((0.001f + params->p[1][0]) * 9.0f + 1.0f, 1, 10), 1, 10);
        // Each of the cuts x cuts rectangles yields five gammas in four orientations, hence 20
        // blocks. Ten cuts need 2000 blocks.
        b.blocks = 20 * cuts * cuts;
    }
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    Words layer = allocate(pixels * 3);
    Words store = allocate(b.blockLength * static_cast<size_t>(b.blocks));
    Words tile = allocate(b.blockLength);
    Words piece = theme ? allocate(static_cast<size_t>(pw) * ph * 3) : Words{};
    // The piece buffer is empty by design in the photo mosaic, so it is tested for themes only.
    if (!layer || !store || !tile || (theme && !piece))
        return MP_OUTOFMEMORY;
    b.layer = layer.get();
    b.store = store.get();

    // Holds the next free block while the store fills and turns negative when a scaling fails,
    // which ends both loops.
    int next = 0;
    if (theme)
    {
        // The full texture width is the row stride when a piece is cut out, so this slot
        // expression has to stay identical to the one above.
        const int tw = MP_UI_GetTextureSizeX(540 + MP_FrameTruncControl(2.0f * params->p[0][0] + 0.05f, 0, 2));
        for (int r = 0; r < 6 && next >= 0; ++r)
            for (int c = 0; c < 6 && next >= 0; ++c)
            {
                for (int y = 0; y < ph; ++y)
                    std::memcpy(piece.get() + static_cast<size_t>(y) * pw * 3,
                                texture + ((static_cast<size_t>(r) * ph + y) * tw + static_cast<size_t>(c) * pw) * 3,
                                static_cast<size_t>(pw) * 6);
                // The piece is already cut out, so the whole of it, 0 to 1 on both axes, is scaled
                // to the tile.
                next = mosaic_createblock(next, b.tileWidth, b.tileHeight, pw, ph, b.blockLength, 0.0f, 0.0f, 1.0f,
                                          1.0f, piece.get(), tile.get(), store.get(), false);
            }
    }
    else
    {
        const float n = static_cast<float>(cuts);
        // Cut-out (i, j) is row i, column j of an even grid: with 2 cuts, i = 0 and j = 1 cover
        // the upper right quarter.
        for (int i = 0; i < cuts && next >= 0; ++i)
            for (int j = 0; j < cuts && next >= 0; ++j)
                next = mosaic_createblock(next, b.tileWidth, b.tileHeight, w, h, b.blockLength,
                                          static_cast<float>(j) / n, static_cast<float>(i) / n,
                                          static_cast<float>(j + 1) / n, static_cast<float>(i + 1) / n, source,
                                          tile.get(), store.get(), true);
    }
    if (next < 0)
        return MP_CANCELLED;

    // One task per row of tiles, a wait after every T of them.
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    const int threads = MP_FrameThreadCount();
    int queued = 0;
    for (int y0 = 0; y0 < h; y0 += b.tileHeight)
    {
        record.y_start = y0;
        // The tile task works out its row count from y_start and the tile height and does not read
        // y_end.
        record.y_end = std::min(h, y0 + b.tileHeight);
        C_AddTask(MP_Task_calcPixelFotoMosaik, record);
        if (++queued % threads == 0)
        {
            C_WaitTasks();
            C_AddMessage(_category, static_cast<float>(y0) / static_cast<float>(h) * _progressdelta + _progressstart);
        }
    }
    C_WaitTasks();
    // Tested before the destination is touched, so a cancelled run leaves it as it was.
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;

    if (const int r = MP_calcPrepareGeometry(w, h, 4, params); r != MP_SUCCESS)
        return r;
    int result;
    // With a layer set up, the slices blend the mosaic into the picture; otherwise the mosaic is
    // copied over as it stands.
    if (MP_FrameSetLayer(b.frame, params, 3))
        result = MP_FrameRunSlices(theme ? MP_TaskLayer_calcPixelThemeMosaik : MP_TaskLayer_calcPixelFotoMosaik,
                                   record, h, MP_FrameBandCount(h), MP_FrameSliceCount(), 0,
                                   MP_FramePass::Committed);
    else
        result = MP_FrameCopyResult(dest, layer.get(), w, h);
    if (result == MP_SUCCESS)
        C_AddMessage(_category, _progressstart + _progressdelta);
    return result;
}

} // namespace

void mosaic_gamma(int width, int height, const unsigned short* src, unsigned short* dst, float exponent)
{
    transform(width, height, src, dst, exponent, false, false);
}

// Reverses the rows only, which turns the block upside down.
void mosaic_mirror(int width, int height, const unsigned short* src, unsigned short* dst, float exponent)
{
    transform(width, height, src, dst, exponent, true, false);
}

// Reverses the columns only, which swaps left and right.
void mosaic_flip(int width, int height, const unsigned short* src, unsigned short* dst, float exponent)
{
    transform(width, height, src, dst, exponent, false, true);
}

// Reversing both amounts to a half turn.
void mosaic_mirrorflip(int width, int height, const unsigned short* src, unsigned short* dst, float exponent)
{
    transform(width, height, src, dst, exponent, true, true);
}

// Scales the rectangle once into the scratch tile and derives every block from that, so tile is
// overwritten by each call. The store needs room for 5 blocks from `first`, or 20 with variants.
int mosaic_createblock(int first, int tw, int th, int sw, int sh, size_t blockLength, float x0, float y0, float x1,
                       float y1, const unsigned short* src, unsigned short* tile, unsigned short* store,
                       bool variants)
{
    const float fw = static_cast<float>(sw);
    const float fh = static_cast<float>(sh);
    if (MP_MT_zoomPreviewPicture(src, tile, static_cast<float>(tw), static_cast<float>(th), static_cast<float>(tw), fw,
                                 fh, x0 * fw, y0 * fh, x1 * fw, y1 * fh) != MP_SUCCESS)
        return -1;
    int k = first;
    for (const float e : {0.25f, 0.5f, 1.0f, 2.0f, 4.0f})
    {
        // With variants the order is plain, mirrored, flipped, turned within each gamma: for first
        // = 20, the flipped block of gamma 1 is 20 + 2 x 4 + 2 = 30.
        mosaic_gamma(tw, th, tile, store + static_cast<size_t>(k++) * blockLength, e);
        if (!variants)
            continue;
        mosaic_mirror(tw, th, tile, store + static_cast<size_t>(k++) * blockLength, e);
        mosaic_flip(tw, th, tile, store + static_cast<size_t>(k++) * blockLength, e);
        mosaic_mirrorflip(tw, th, tile, store + static_cast<size_t>(k++) * blockLength, e);
    }
    return k;
}

extern "C" {

void MP_Task_calcPixelFotoMosaik(TaskFuncParams task)
{
    const MP_MosaicParamBlock& b = blockOf(task);
    const int w = b.frame.width;
    const int h = b.frame.height;
    const int y0 = task.y_start;
    const int tw = b.tileWidth;
    const int rows = std::min(b.tileHeight, h - y0);
    for (int x0 = 0; x0 < w; x0 += tw)
    {
        // Tiles at the right edge are cut off. The block keeps its full row stride of tw, so only
        // its left columns are compared and drawn.
        const int cols = std::min(tw, w - x0);
        // Best match: the first block of the smallest total, a candidate
        // dropped once its running total reaches the best.
        long long best = 2147483647;
        int chosen = 0;
        for (int k = 0; k < b.blocks; ++k)
        {
            const unsigned short* block = b.store + static_cast<size_t>(k) * b.blockLength;
            long long total = 0;
            int r = 0;
            for (; r < rows; ++r)
            {
                const unsigned short* s = b.frame.source + ((static_cast<size_t>(y0) + r) * w + x0) * 3;
                const unsigned short* q = block + static_cast<size_t>(r) * tw * 3;
                long long row = 0;
                for (int i = 0; i < cols * 3; ++i)
                    row += std::abs(static_cast<int>(s[i]) - static_cast<int>(q[i]));
                // Dropping eight bits per row keeps the totals small but ignores fine differences:
                // a row sum of 255 counts as 0, one of 700 as 2.
                total += row >> 8;
                if (total >= best)
                    break;
            }
            // A candidate that left early has r below rows and is ignored. After a total of 0,
            // every later candidate leaves at its first row.
            if (r == rows && total < best)
            {
                best = total;
                chosen = k;
            }
        }
        long long sum[3] = {0, 0, 0};
        for (int r = 0; r < rows; ++r)
        {
            const unsigned short* s = b.frame.source + ((static_cast<size_t>(y0) + r) * w + x0) * 3;
            for (int c = 0; c < cols; ++c)
                for (int k = 0; k < 3; ++k)
                    sum[k] += s[c * 3 + k];
        }
        const long long count = std::max(1, rows * cols);
        const int avg[3] = {static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count),
                            static_cast<int>(sum[2] / count)};
        // The tile's mean brightness from 0 to 1. The floor of 0.001 keeps the division by e below
        // defined for a black tile.
        const float e = MP_max(0.001f, static_cast<float>(avg[0] + avg[1] + avg[2]) / 3.0f * (1.0f / 65535.0f));
        const unsigned short* block = b.store + static_cast<size_t>(chosen) * b.blockLength;
        for (int r = 0; r < rows; ++r)
        {
            unsigned short* out = b.layer + ((static_cast<size_t>(y0) + r) * w + x0) * 3;
            const unsigned short* q = block + static_cast<size_t>(r) * tw * 3;
            for (int c = 0; c < cols; ++c)
            {
                const float m = static_cast<float>(q[c * 3] + q[c * 3 + 1] + q[c * 3 + 2]) / 3.0f * (1.0f / 65535.0f);
                for (int k = 0; k < 3; ++k)
                {
                    // The average colour is scaled by the block pixel's brightness relative to the
                    // tile's. For an average of (30000, 20000, 10000), a block pixel of mean 20000
                    // returns about that colour and one of mean 40000 about twice it.
                    float tinted = static_cast<float>(avg[k]) * m * (1.0f / e);
                    // Written as a negated comparison so that a NaN is replaced as well as an
                    // overshoot.
                    if (!(tinted <= 65535.0f))
                        tinted = 65535.0f;
                    const float v = tinted * b.tint + static_cast<float>(q[c * 3 + k]) * (1.0f - b.tint);
                    out[c * 3 + k] = static_cast<unsigned short>(static_cast<int>(MP_clamp(v, 0.0f, 65535.0f)));
                }
            }
        }
    }
}

void MP_TaskLayer_calcPixelFotoMosaik(TaskFuncParams task)
{
    // The layer's colour replaces the source colour entirely here; mixing it with the picture is
    // left to MP_FrameFullRows.
    const MP_MosaicParamBlock& b = blockOf(task);
    const size_t w = static_cast<size_t>(b.frame.width);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) {
                         const unsigned short* l = b.layer + (static_cast<size_t>(y) * w + static_cast<size_t>(x)) * 3;
                         for (int c = 0; c < 3; ++c)
                             e[c] = l[c] * MP_INV65535;
                     });
}

void MP_TaskLayer_calcPixelThemeMosaik(TaskFuncParams task) { MP_TaskLayer_calcPixelFotoMosaik(task); }

int MP_calcPixelFotoMosaik(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    return mosaic(width, height, source, dest, params, false);
}

int MP_calcPixelThemeMosaik(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                            unsigned, MP_Params* params)
{
    return mosaic(width, height, source, dest, params, true);
}

} // extern "C"
