// Brush strokes: coats of textured stamps from large to small, each filled
// with the mean colour of the photograph under it. The stamp's shape is the
// high byte of its texture's green channel.
#include "MP_calc_paintingfx.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_artworkfx_relief.h"
#include "MP_calc_fxframe.h"
#include "MP_calc_mask.h"
#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_tmcolormap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Covers a picture with coats of brush stamps that shrink from coat to coat. Both drivers pick a
// stamp texture, allocate, seed the generator and fill a BrushBlock; paintCoats then sets the
// block for one coat, runs that coat in row slices and goes on to the next. Mean colours come from
// the source while strokes go into a private canvas, so stamps do not pick up one another's paint.
// The plain version starts on a copy of the photograph and may end with a relief; the watercolour
// version starts on white and places its stamps by a detail mask.
struct BrushBlock
{
    MP_FxBlock fx;                 // frame.source: `in`; layer: the canvas
    unsigned short* canvas;
    const unsigned short* texture; // RGB48 stamp
    int textureWidth, textureHeight;
    int half;                      // stamp half-size of the coat
    int spacing;                   // grid spacing
    int gridStart;                 // first grid row and column
    int gridEnd;                   // grid runs while below width/height + gridEnd
    const int* jitter;             // 65,536 entries
    int opacity;                   // a, 14-bit
    // A null pointer turns the band test in paintCoat off, so a stamp is then tried at each grid
    // point.
    const unsigned short* detail;  // Aqua: detail mask, else null
    int low, high;                 // Aqua: band of the coat
};

BrushBlock& brushOf(const TaskFuncParams& task) { return *static_cast<BrushBlock*>(task.variables); }

// Paints the stamps of the grid whose rows reach [first, end) of the canvas.
// Every task walks the whole grid and writes only its own rows, so the
// picture does not depend on the number of tasks.
void paintCoat(const BrushBlock& b, int first, int end)
{
    const int w = b.fx.frame.width;
    const int h = b.fx.frame.height;
    const int n2 = 2 * b.half;
    // Texture rows per canvas row: a 256-row stamp with half 64 gives 2.0, so stamp row 127 reads
    // texture row 254.
    const float rowScale = static_cast<float>(b.textureHeight) / static_cast<float>(n2);
    const float colScale = static_cast<float>(b.textureWidth) / static_cast<float>(n2);
    const unsigned short* in = b.fx.frame.source;
    for (int t = b.gridStart; t < h + b.gridEnd; t += b.spacing)
        for (int v = b.gridStart; v < w + b.gridEnd; v += b.spacing)
        {
            if (b.detail)
            {
                // The mask is read at the grid point before jitter. Grid points may lie outside
                // the picture, hence the clamp to the nearest edge pixel.
                const int d = b.detail[static_cast<size_t>(std::clamp(t, 0, h - 1)) * w + std::clamp(v, 0, w - 1)];
                if (d < b.low || d >= b.high)
                    continue;
            }
            // Mixes the grid position into a table index. It turns negative left of or above the
            // picture, and the & 0xFFFF below brings it back to 0..65535.
            const int hash = static_cast<int>(static_cast<float>(v) * 0.1415926f * 17.0f +
                                              static_cast<float>(t) * 0.71281826f * 31.0f);
            // ~hash reads the table from its other end (index 65535 - i against i), so the
            // vertical and horizontal offsets of one stamp differ without a second hash.
            const int top = t + b.jitter[~hash & 0xFFFF] - b.half;
            const int left = v + b.jitter[hash & 0xFFFF] - b.half;
            const int y0 = std::max(top, 0), y1 = std::min(top + n2, h);
            const int x0 = std::max(left, 0), x1 = std::min(left + n2, w);
            // Skips stamps outside the picture or this slice before the costly averaging.
            if (y0 >= y1 || x0 >= x1 || y1 <= first || y0 >= end)
                continue;
            auto mask = [&](int x, int y) {
                // The min guards against float rounding that would step one row past the texture.
                const int ty = std::min(static_cast<int>(rowScale * static_cast<float>(y - top)), b.textureHeight - 1);
                const int tx = std::min(static_cast<int>(colScale * static_cast<float>(x - left)), b.textureWidth - 1);
                return b.texture[(static_cast<size_t>(ty) * b.textureWidth + tx) * 3 + 1] >> 8;
            };
            // 64-bit sums: a large stamp holds millions of pixels.
            int64_t sum[3] = {0, 0, 0};
            int64_t covered = 0;
            // Averages over the whole visible stamp, not just this slice's rows. Tasks sharing a
            // stamp thus get the same colour, and no seam shows at the slice border.
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (mask(x, y) > 3)
                    {
                        const unsigned short* c = in + (static_cast<size_t>(y) * w + x) * 3;
                        sum[0] += c[0] >> 3;
                        sum[1] += c[1] >> 3;
                        sum[2] += c[2] >> 3;
                        ++covered;
                    }
            // A stamp with no visible pixel above the threshold would divide by zero below.
            if (covered == 0)
                continue;
            // The sums dropped three bits per sample, which the factor 8 restores in scale: 65535
            // becomes 8191 and comes back as 65528.
            int mean[3];
            for (int c = 0; c < 3; ++c)
                mean[c] = static_cast<int>(sum[c] / covered) * 8;
            for (int y = std::max(y0, first); y < std::min(y1, end); ++y)
                for (int x = x0; x < x1; ++x)
                {
                    const int m = mask(x, y);
                    if (m <= 3)
                        continue;
                    unsigned short* X = b.canvas + (static_cast<size_t>(y) * w + x) * 3;
                    for (int c = 0; c < 3; ++c)
                    {
                        // First the opacity mixes mean and canvas in 14 bits, then the stamp shape
                        // mixes that with the canvas again in 8 bits. The largest product sum,
                        // 65535 * 16384, still fits an int.
                        const int Y = (mean[c] * b.opacity + (16384 - b.opacity) * X[c]) >> 14;
                        // m reaches at most 255 of 256, so even a full stamp keeps a trace of the
                        // old canvas: Y 65280 over black gives 65025.
                        X[c] = static_cast<unsigned short>((Y * m + X[c] * (256 - m)) >> 8);
                    }
                }
        }
}

void coatTask(TaskFuncParams task) { paintCoat(brushOf(task), task.y_start, task.y_end); }

// Owns the working buffers of one run. The destructor releases them on each early return too, and
// free accepts the null pointers of a partial allocation.
struct BrushBuffers
{
    unsigned short* canvas = nullptr;
    int* jitter = nullptr;
    unsigned short* luminance = nullptr;
    unsigned short* detail = nullptr;
    ~BrushBuffers()
    {
        std::free(canvas);
        std::free(jitter);
        std::free(luminance);
        std::free(detail);
    }
};

// Seeds the engine's generator with 305419896 and reseeds it `times` times
// from two draws each.
void seedStrokes(int times)
{
    // A fixed start makes the strokes repeatable: equal settings give equal pictures, and each
    // step of `times` moves to another pattern. Call it before the first coat draws its jitter.
    MP_UI_SetRandomSeed(305419896);
    for (int i = 0; i < times; ++i)
    {
        // Masking to 15 bits keeps (a << 16) + b within a positive int.
        const int a = MP_rand() & 0x7FFF;
        const int b = MP_rand() & 0x7FFF;
        MP_UI_SetRandomSeed((a << 16) + b);
    }
}

int takeStamp(BrushBlock& b, int slot)
{
    if (MP_CheckTextureSlot(slot) != MP_SUCCESS)
        return MP_EMPTYTEXTURE;
    // Six bytes per texel are three 16-bit channels, the layout paintCoat indexes with * 3 + 1.
    if (MP_UI_GetTextureItemsize(slot) != 6)
        return MP_UnusableTextureSlot(slot);
    // Borrowed from the texture slot; BrushBuffers does not free it.
    b.texture = static_cast<const unsigned short*>(MP_UI_GetTexturePointer(slot));
    b.textureWidth = MP_UI_GetTextureSizeX(slot);
    b.textureHeight = MP_UI_GetTextureSizeY(slot);
    return MP_SUCCESS;
}

int allocate(BrushBuffers& buf, unsigned width, unsigned height, bool aqua)
{
    const size_t pixels = MP_FrameBufferBytes(width, height, 1);
    buf.canvas = static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(pixels, 6, 1)));
    // Each allocation is tried only if the one before succeeded, so testing the last pointer tells
    // whether all did.
    buf.jitter = buf.canvas ? static_cast<int*>(MP_malloc(65536 * sizeof(int))) : nullptr;
    if (aqua && buf.jitter)
    {
        buf.luminance = static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(pixels, 2, 1)));
        buf.detail = buf.luminance ? static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(pixels, 2, 1))) : nullptr;
        return buf.detail ? MP_SUCCESS : MP_OUTOFMEMORY;
    }
    return buf.jitter ? MP_SUCCESS : MP_OUTOFMEMORY;
}

// Runs the coats; coat(k) sets the block for coat k (0..coats-1).
template <class Coat>
int paintCoats(BrushBlock& b, MP_Params* params, int coats, Coat&& coat)
{
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    for (int k = 0; k < coats; ++k)
    {
        // Runs on the calling thread before the slices start, since the tasks read the block and
        // jitter table that it rewrites.
        coat(k);
        // Coats have to finish in order because each blends over the last. Every slice walks the
        // whole grid and repeats the averaging of stamps on its border, so extra slices cost extra
        // work.
        if (const int r = MP_FrameRunRowSlices(coatTask, record, b.fx.frame.height, MP_FrameThreadCount(),
                                               MP_FramePass::Cancellable);
            r != MP_SUCCESS)
            return r;
        if (k % 4 == 0)
            C_AddMessage(_category, _progressstart + static_cast<float>(k + 1) / static_cast<float>(coats) *
                                                         _progressdelta * 0.9f);
    }
    return MP_SUCCESS;
}

// The canvas over the source into the canvas itself (blend mode, opacity,
// geometry) when the combo or geometry asks for it.
int blendCanvas(BrushBlock& b, MP_Params* params, int combo)
{
    if (!MP_FrameSetLayer(b.fx.frame, params, combo))
        return MP_SUCCESS;
    TaskFuncParams record{};
    record.params = params;
    // The blend writes into the private canvas, so a cancel at this point still leaves dest as it
    // was.
    b.fx.frame.destination = b.canvas;
    b.fx.layer = b.canvas;
    // The blend task gets the inner MP_FxBlock, not the BrushBlock used by the coats.
    record.variables = &b.fx;
    return MP_FrameMainPass(MP_Task_blendPixel, record, b.fx.frame.height, 0, MP_FramePass::Cancellable);
}

} // namespace

extern "C" {

void MP_Task_calcPixelPaintbrush(TaskFuncParams task) { coatTask(task); }
void MP_Task_calcPixelAquaPaintbrush2(TaskFuncParams task) { coatTask(task); }
void MP_TaskLayer_calcPixelPaintbrush(TaskFuncParams task) { MP_Task_blendPixel(task); }
void MP_TaskLayer_calcPixelAquaPaintbrush(TaskFuncParams task) { MP_Task_blendPixel(task); }

int MP_calcPixelPaintbrush(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    BrushBlock b{};
    // The 0.05 absorbs rounding in stored controls: 2.9999 for the fourth stamp becomes 3.0499 and
    // truncates to 3, not 2.
    if (const int r = takeStamp(b, 440 + MP_FrameTruncControl(31.0f * params->p[0][0] + 0.05f, 0, 31));
        r != MP_SUCCESS)
        return r;
    BrushBuffers buf;
    if (const int r = allocate(buf, width, height, false); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // The relief step gets the geometry block as it came in.
    auto relief = std::make_unique<MP_Params>(*params);
    if (const int r = MP_calcPrepareGeometry(w, h, 8, params); r != MP_SUCCESS)
        return r;
    // Places that no stamp reaches keep showing the photograph.
    std::memcpy(buf.canvas, source, static_cast<size_t>(w) * h * 6);
    b.fx.frame = MP_FrameBlock{w, h, source, buf.canvas, 0, 1.0f, 8};
    b.fx.params = params;
    b.canvas = buf.canvas;
    b.jitter = buf.jitter;
    const int coats = MP_FrameTruncControl(95.0f * params->p[1][0] + 5.0f, 5, 100);
    // Half-size of the first coat: a 256-texel stamp at size 0.5 and preview factor 1 gives 384.
    // The preview factor keeps strokes in proportion on a reduced picture.
    const float A = static_cast<float>(b.textureWidth) * (params->p[2][0] * params->previewscalingfactor) * 3.0f;
    b.opacity = MP_FrameTruncControl(16384.0f * params->p[3][0], 0, 16384);
    seedStrokes(MP_FrameTruncControl(1000.0f * params->p[4][0], 0, 1000));
    // Stamps larger than the picture cover it whole; the cap keeps the
    // stamp arithmetic in range.
    const float cap = static_cast<float>(std::max(w, h)) + 1.0f;
    int r = paintCoats(b, params, coats, [&](int k) {
        // Shrinks linearly towards a fifth of A. With ten coats and A = 384 the last coat, k = 9,
        // has 0.28 * 384, cut to 107.
        const float hs = (static_cast<float>(k) / static_cast<float>(coats) * -0.8f + 1.0f) * A;
        // At least 1, because 2 * half is the grid step, the modulus of the jitter and the divisor
        // of the texture scale.
        b.half = std::max(1, MP_FrameTruncControl(MP_min(hs, cap), 0, 1 << 24));
        b.spacing = 2 * b.half;
        b.gridStart = -b.half;
        b.gridEnd = b.half;
        // A new table per coat, drawn in sequence on this thread so that task timing cannot change
        // the strokes. A non-negative draw gives offsets from -half to half - 1.
        for (int i = 0; i < 65536; ++i)
            buf.jitter[i] = MP_rand() % (2 * b.half) - b.half;
    });
    if (r == MP_SUCCESS)
        r = blendCanvas(b, params, 7);
    // The relief works on the canvas after blending, in place, and is left out at strengths up to
    // 0.01.
    if (r == MP_SUCCESS && params->p[5][0] > 0.01f)
    {
        MP_Params& copy = *relief;
        copy.p[0][0] = 0.1f;
        copy.p[1][0] = 0.5f;
        copy.p[2][0] = params->p[6][0];
        copy.p[2][1] = params->p[6][1];
        copy.p[3][0] = 0.0f;
        copy.p[3][1] = 100.0f * params->p[5][0];
        // Moves this effect's geometry block from slot 8 to slot 4 of the copy, leaving params
        // itself alone.
        std::memcpy(copy.p[4], copy.p[8], sizeof copy.p[4]);
        r = MP_calcPixelWaxPaint(width, height, buf.canvas, buf.canvas, srcBpp, dstBpp, &copy);
    }
    if (r != MP_SUCCESS)
        return r;
    return MP_FrameCopyResult(dest, buf.canvas, w, h);
}

int MP_calcPixelAquaPaintbrush(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    BrushBlock b{};
    if (const int r = takeStamp(b, 770 + MP_FrameTruncControl(15.0f * params->p[0][0] + 0.05f, 0, 15));
        r != MP_SUCCESS)
        return r;
    BrushBuffers buf;
    if (const int r = allocate(buf, width, height, true); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (const int r = MP_calcPrepareGeometry(w, h, 8, params); r != MP_SUCCESS)
        return r;
    MP_MaskLumPicVars lum{source, buf.luminance, nullptr, w, h, params};
    TaskFuncParams record{};
    record.params = params;
    record.variables = &lum;
    if (const int r = MP_FrameRunRowSlices(MP_TaskPreLumPic_calcPixelMask, record, h, MP_FrameSliceCount(),
                                           MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;
    // Builds the mask that assigns places to coats: luminance first, then detail, then
    // normalizing, each step reading the result of the one before.
    MP_Mask_CalcDetailMask(1, MP_FrameSliceCount(), w, h, buf.luminance, buf.detail, params->p[3][0], 0.0f, 1.0f,
                           params);
    MP_Mask_Normalize(buf.detail, w, h, params);
    // No result of the two mask calls is tested, so the cancel flag is asked here before the mask
    // is used.
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    // Sets each channel to 65535: bare spots stay white like paper.
    std::memset(buf.canvas, 0xFF, static_cast<size_t>(w) * h * 6);
    b.fx.frame = MP_FrameBlock{w, h, source, buf.canvas, 0, 1.0f, 8};
    b.fx.params = params;
    b.canvas = buf.canvas;
    b.jitter = buf.jitter;
    b.detail = buf.detail;
    const int coats = MP_FrameTruncControl(19.0f * params->p[1][0] + 2.0f, 2, 21);
    // Starts at one percent, so opacity 0 still gives 163 of 16384 and leaves faint strokes.
    b.opacity = MP_FrameTruncControl(16384.0f * (0.01f + 0.99f * params->p[2][0]), 0, 16384);
    const float fineness = 1.0f + params->p[4][0];
    const float R = 1.0f - 0.9f * params->p[5][0];
    seedStrokes(MP_FrameTruncControl(1000.0f * params->p[6][0], 0, 1000));
    const float L = static_cast<float>(coats);
    const float cap = static_cast<float>(std::max(w, h)) + 1.0f;
    int r = paintCoats(b, params, coats, [&](int k) {
        const float kf = static_cast<float>(k);
        // A higher exponent shrinks the later coats faster: halfway, at k/L = 0.5, a 256-texel
        // stamp gives N = 129 with fineness 1 and 65 with fineness 2.
        const float size = MP_pow(1.0f - 0.99f * kf / L, fineness) * static_cast<float>(b.textureWidth) *
                           params->previewscalingfactor;
        const int N = MP_FrameTruncControl(MP_min(size, cap), 0, 1 << 24);
        b.half = N < 2 ? 2 : N;
        // Half the stamp apart, and at least one pixel: a spacing of 0
        // would never leave its grid row.
        b.spacing = std::max(1, N / 2);
        b.gridStart = -N;
        b.gridEnd = N;
        // Low mask values take the early large stamps, high ones the late small stamps. R widens
        // the band into neighbouring coats: with L = 10 and k = 5 it spans 16383 to 55704 at R =
        // 1, but about 31129 to 40959 at R = 0.1. Limits below 0 or above 65535 are harmless,
        // being plain ints.
        b.low = static_cast<int>((kf + L * -0.25f * R) / L * 65535.0f);
        b.high = static_cast<int>((kf + 1.0f + L * 0.25f * R) / L * 65535.0f);
        // Below N = 2 the modulus N >> 1 would be zero, so those stamps stay on the grid. N = 9
        // gives offsets from -2 to 1 for non-negative draws.
        for (int i = 0; i < 65536; ++i)
            buf.jitter[i] = N < 2 ? 0 : MP_rand() % (N >> 1) - (N >> 2);
    });
    if (r == MP_SUCCESS)
        r = blendCanvas(b, params, 7);
    if (r != MP_SUCCESS)
        return r;
    return MP_FrameCopyResult(dest, buf.canvas, w, h);
}

} // extern "C"
