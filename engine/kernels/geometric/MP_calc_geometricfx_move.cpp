// Mirrors, offset, chromatic shift, glass pane and dissolve (see
// MP_calc_geometricfx.h for their controls).
#include "MP_calc_geometricfx.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_interpol.h"
#include "MP_interpol_taps.h"
#include "MP_math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// The task values of this file: one kernel of it runs at a time.
MP_GeometricMoveBlock TaskParamsV;

// The record is passed to tasks by value, but its variables pointer leads all of them to the same
// block, so a task must only read it and the block must outlive the pass.
const MP_GeometricMoveBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<const MP_GeometricMoveBlock*>(task.variables);
}

// Index in 16-bit elements, not bytes: in a picture 100 wide, pixel (2, 1) starts at (1 * 100 + 2)
// * 3 = 306. Both factors are widened before multiplying, so large pictures do not overflow int. x
// and y must not be negative.
size_t pixelIndex(int width, int x, int y)
{
    return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
}

// A NaN fails the first comparison and becomes 0.
float clamp01(float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// ---------------------------------------------------------------------------
// Mirrors: the effect colour of pixel (x, y) from its partner across the
// line; Vertical mirrors rows instead of columns.
template <bool Vertical>
void mirrorEffect(const MP_GeometricMoveBlock& v, int x, int y, float* e)
{
    const MP_FrameBlock& f = v.fx.frame;
    const unsigned short* s = f.source + pixelIndex(f.width, x, y);
    for (int c = 0; c < 3; ++c)
        e[c] = s[c] * MP_INV65535;
    const int pos = Vertical ? y : x;
    const int size = Vertical ? f.height : f.width;
    // The partner lies as far behind line m as the pixel lies before it: with m = 50, position 30
    // gets 70.
    const int k = 2 * v.m - pos;
    float wSelf, wPartner;
    if (v.d < 0.0f && pos < v.m && k < size)
    {
        // The sign of d picks the side that changes, its size the share of the partner: d = -0.25
        // mixes 0.75 of the pixel with 0.25 of the partner. Here pos < m makes k larger than m, so
        // only the upper bound needs a test.
        wSelf = v.d + 1.0f;
        wPartner = -v.d;
    }
    else if (v.d > 0.0f && pos > v.m && k >= 0)
    {
        // On this side k is smaller than pos, so only the lower bound needs a test. Pixels on the
        // line, or without a partner in the picture, keep their own colour.
        wSelf = 1.0f - v.d;
        wPartner = v.d;
    }
    else
        return;
    const unsigned short* p = f.source + (Vertical ? pixelIndex(f.width, x, k) : pixelIndex(f.width, k, y));
    for (int c = 0; c < 3; ++c)
        e[c] = e[c] * wSelf + (p[c] * MP_INV65535) * wPartner;
}

template <bool Vertical>
void mirrorFull(TaskFuncParams task)
{
    const MP_GeometricMoveBlock& v = blockOf(task);
    MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) { mirrorEffect<Vertical>(v, x, y, e); });
}

// Uses the same mirrorEffect as the full path, so both give the same picture. No clamp is needed
// before writing back: with d within -1..1 the colour is a weighted mean of two values in 0..1.
template <bool Vertical>
void mirrorReduced(TaskFuncParams task)
{
    const MP_GeometricMoveBlock& v = blockOf(task);
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short*, unsigned short* d) {
        float e[3];
        mirrorEffect<Vertical>(v, x, y, e);
        for (int c = 0; c < 3; ++c)
            d[c] = MP_FrameWriteBack(e[c]);
    });
}

// ---------------------------------------------------------------------------
// Chromatic shift: each channel sampled nearer the centre by its own factor.
struct ChromaticSample
{
    float X[3], Y[3];
};

// Computes a shrink factor K for each channel from the pixel's distance to (px, py), then pulls
// the position towards the middle of the picture. K is at most 1, so the result lies between pixel
// and middle, which is what channelSample relies on. The distance is measured from (px, py), but
// the pull is always towards the middle.
ChromaticSample chromaticPositions(const MP_GeometricMoveBlock& v, int x, int y)
{
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // Dividing by the shorter side gives both axes the same unit, so the falloff is circular in
    // pictures that are not square. For 200 x 100, px = 0.5 and x = 150, u is 2 * (0.75 - 0.5) =
    // 0.5.
    const float A = std::min(v.W, v.H);
    const float u = (v.W / A) * ((1.0f / v.W) * fx - v.px);
    const float w = (v.H / A) * ((1.0f / v.H) * fy - v.py);
    const float M = u * u + w * w;
    ChromaticSample s;
    for (int c = 0; c < 3; ++c)
    {
        // r8 stays just above 8 at most and sc is not negative, so k is about 2 or more and the
        // root is never zero. A larger sc brings K closer to 1 and moves that channel less. With k
        // = 2, u = 0.5 and w = 0, K is about 0.970, and x = 150 in a width of 200 samples near
        // 148.5.
        const float k = v.sc[c] + 10.0f - v.r8;
        const float K = k / sqrtf(k * k + M);
        s.X[c] = (fx - 0.5f * v.W) * K + 0.5f * v.W;
        s.Y[c] = (fy - 0.5f * v.H) * K + 0.5f * v.H;
    }
    return s;
}

// The 14-bit bilinear interpolation of one channel; (X, Y) lies inside.
int channelSample(const MP_FrameBlock& f, float X, float Y, int c)
{
    using namespace mp_interpol;
    const Taps tx = clampTaps(X, f.width);
    const Taps ty = clampTaps(Y, f.height);
    return blend16(f.source, quad<int64_t>(f.width, tx, ty), tx.f, ty.f, c);
}

// ---------------------------------------------------------------------------
// Glass pane: the slope texture's red and blue at (tx, ty) refract and shade.
void glassEffect(const MP_GeometricMoveBlock& v, int x, int y, float* e)
{
    const MP_FrameBlock& f = v.fx.frame;
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // Texels per picture pixel. Subtracting half the picture puts texel 0 at the middle, so a
    // change of scale grows the pattern from there. With th = 512, H = 1024 and scale 1 the factor
    // is 0.5, and row 0 reads ty = -256; the texture sampler therefore has to accept negative
    // coordinates.
    const float kyy = static_cast<float>(v.th) * (v.scale * (1.0f / v.H));
    const float ty = fy * kyy - 0.5f * v.H * kyy;
    const float kxx = static_cast<float>(v.tw) * ((1.0f / v.W) * v.scale);
    const float tx = fx * kxx - 0.5f * v.W * kxx;
    float tr, tg, tb;
    MP_tex2D16intBilinearSeemless(v.tw, v.th, v.texture, tx, ty, &tr, &tg, &tb);
    // A texture value of 0.5 means a flat surface; 0..1 maps to slopes of 2..-2.
    const float nx = -(4.0f * tr - 2.0f);
    const float ny = -(4.0f * tb - 2.0f);
    // Dot product of the surface normal (nx, ny, 1) and the light direction (lx, ly, 1), neither
    // normalised yet. Dividing by both lengths gives the cosine, so shade runs from -0.5, for
    // faces turned away from the light, to 0.5. Flat glass under a centred light gives 1 / 1 - 0.5
    // = 0.5.
    const float l = v.lx * nx + v.ly * ny + 1.0f;
    const float shade =
        l > 0.0f ? l / sqrtf((nx * nx + ny * ny + 1.0f) * (v.ly * v.ly + v.lx * v.lx + 1.0f)) - 0.5f : -0.5f;
    float s[3];
    // Refraction moves the sample by at most 2.5 % of the picture size at b = 1, since tr - 0.5
    // and tb - 0.5 stay within half a unit.
    MP_tex2D16intBilinear(f.width, f.height, f.source, fx + v.W * 0.05f * v.b * (tr - 0.5f),
                          fy + v.b * (v.H * 0.05f) * (tb - 0.5f), &s[0], &s[1], &s[2]);
    // b = 0 gives factor 1 and no displacement, so the picture is unchanged. At b = 1 the factor
    // runs from 0.5 to 1.5, so the colour can exceed 1.
    const float k = v.b * v.b * shade + 1.0f;
    for (int c = 0; c < 3; ++c)
        e[c] = s[c] * k;
}

// Mirror direction and line (a column, or a row for the vertical mirror).
int fillMirror(MP_GeometricMoveBlock& v, const MP_Params* params, bool vertical)
{
    // The middle of the slider, 0.5, gives d = 0 and leaves the picture as it is; the ends replace
    // one side completely.
    v.d = params->p[0][0] * 2.0f - 1.0f;
    // W and H are read here, so they must be set in the block before this runs.
    const float size = vertical ? v.H : v.W;
    const float pos = vertical ? params->p[1][1] : params->p[1][0];
    // Beyond the picture no pixel has a partner inside it; the clamp only
    // keeps the integer conversion defined.
    v.m = MP_FrameTruncControl(size * pos, -1, static_cast<int>(size) + 1);
    return MP_SUCCESS;
}

// ---------------------------------------------------------------------------
// Dissolve.

// Two 15-bit draws as one 30-bit seed, the first draw the high half.
template <class Draw>
int seedFromDraws(Draw&& draw)
{
    // Two separate statements fix the order of the draws, which the operands of a single sum would
    // not. With both halves masked to 15 bits the largest result stays below 2^31. Draws of 1 and
    // 2 give 65538.
    const int high = draw() & 0x7fff;
    const int low = draw() & 0x7fff;
    return (high << 16) + low;
}

// Also the number of random streams the driver seeds before each pass; another value would change
// the pattern.
constexpr int kDissolveStripes = 16;

int runDissolveStripes(TaskFunc task, TaskFuncParams record, int rows, MP_FramePass pass)
{
    // Fixed stripes: each owns a random stream, so the pattern depends on
    // the picture only, never on the thread count.
    return MP_FrameRunSlices(task, record, rows, 1, kDissolveStripes, 0, pass);
}

} // namespace

extern "C" {

// These plain functions give the template instances C linkage, which a template cannot have, so
// that they can be handed over as tasks.
void MP_Task_calcPixelHorMirror(TaskFuncParams task) { mirrorFull<false>(task); }
void MP_Task_calcPixelHorMirrorReduced(TaskFuncParams task) { mirrorReduced<false>(task); }
void MP_Task_calcPixelVerMirror(TaskFuncParams task) { mirrorFull<true>(task); }
void MP_Task_calcPixelVerMirrorReduced(TaskFuncParams task) { mirrorReduced<true>(task); }

void MP_Task_calcPixelOffset(TaskFuncParams task)
{
    const MP_GeometricMoveBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    MP_FrameFullRows(f, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) {
                         // ox and oy are fractions of the picture size. With ox = 0.25 and W =
                         // 400, column 350 reads column 450, so the sampler has to accept
                         // positions outside the picture.
                         MP_tex2D16intBilinearSeemless(f.width, f.height, f.source,
                                                       static_cast<float>(x) + v.ox * v.W,
                                                       static_cast<float>(y) + v.oy * v.H, &e[0], &e[1], &e[2]);
                     });
}

void MP_Task_calcPixelOffsetReduced(TaskFuncParams task)
{
    const MP_GeometricMoveBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    MP_FrameReducedRows(f, task.y_start, task.y_end, [&](int x, int y, const unsigned short*, unsigned short* d) {
        int rgb[3];
        // This sampler returns integers that are stored as they are, without the float colour and
        // write-back the other reduced paths use.
        MP_tex2D16intBilinearSeemlessToInt(f.width, f.height, f.source, static_cast<float>(x) + v.ox * v.W,
                                           static_cast<float>(y) + v.oy * v.H, &rgb[0], &rgb[1], &rgb[2]);
        for (int c = 0; c < 3; ++c)
            d[c] = static_cast<unsigned short>(rgb[c]);
    });
}

// Positions are computed once per pixel, then each channel is read at its own place. The integer
// sample is scaled to 0..1 here, while the reduced path stores it unscaled.
void MP_Task_calcPixelChromaticMove(TaskFuncParams task)
{
    const MP_GeometricMoveBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    MP_FrameFullRows(f, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) {
                         const ChromaticSample s = chromaticPositions(v, x, y);
                         for (int c = 0; c < 3; ++c)
                             e[c] = static_cast<float>(channelSample(f, s.X[c], s.Y[c], c)) * MP_INV65535;
                     });
}

void MP_Task_calcPixelChromaticMoveReduced(TaskFuncParams task)
{
    const MP_GeometricMoveBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    MP_FrameReducedRows(f, task.y_start, task.y_end, [&](int x, int y, const unsigned short*, unsigned short* d) {
        const ChromaticSample s = chromaticPositions(v, x, y);
        for (int c = 0; c < 3; ++c)
            d[c] = static_cast<unsigned short>(channelSample(f, s.X[c], s.Y[c], c));
    });
}

void MP_Task_calcPixelGlasStruct(TaskFuncParams task)
{
    const MP_GeometricMoveBlock& v = blockOf(task);
    MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) { glassEffect(v, x, y, e); });
}

void MP_Task_calcPixelGlasStructReduced(TaskFuncParams task)
{
    const MP_GeometricMoveBlock& v = blockOf(task);
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short*, unsigned short* d) {
        float e[3];
        glassEffect(v, x, y, e);
        // Shading can lift the colour above 1, so it is limited before the conversion to 16 bits.
        for (int c = 0; c < 3; ++c)
            d[c] = MP_FrameWriteBack(clamp01(e[c]));
    });
}

// Replaces each pixel by a random neighbour up to three pixels away on each axis. Neighbours may
// lie in rows of another stripe, so source and destination must be different buffers.
void MP_Task_calcPixelDissolve(TaskFuncParams task)
{
    // Eight entries, so three random bits pick one without bias. Zero appears twice: a quarter of
    // the draws leave an axis unmoved, and the offsets average to zero.
    static constexpr int kOffsets[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
    const MP_GeometricMoveBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    // The state is a local copy and is not written back, so the driver has to reseed the streams
    // before each pass or the same pattern would repeat.
    uint32_t z = static_cast<uint32_t>(MP_arrayrandomseed[task.thread_index]);
    const int g = v.g;
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        unsigned short* d = f.destination + pixelIndex(f.width, 0, y);
        const unsigned short* own = f.source + pixelIndex(f.width, 0, y);
        for (int x = 0; x < f.width; ++x, d += 3, own += 3)
        {
            // Unsigned arithmetic makes the generator wrap modulo 2^32. The index comes from bits
            // 16 to 18, because the lowest bits of such a generator repeat after short periods.
            z = z * 214013u + 2531011u;
            const int dx = kOffsets[(z >> 16) & 7];
            z = z * 214013u + 2531011u;
            const int dy = kOffsets[(z >> 16) & 7];
            // Positions beyond an edge fall back to the edge pixel: x = 1 with dx = -3 reads
            // column 0.
            int sx = std::max(0, x + dx);
            if (sx >= f.width)
                sx = f.width - 1;
            int sy = std::max(0, y + dy);
            if (sy >= f.height)
                sy = f.height - 1;
            const unsigned short* s = f.source + pixelIndex(f.width, sx, sy);
            // The weights add up to 256. With g = 64, a neighbour of 1000 and an own value of 2000
            // give (192000 + 128000) >> 8 = 1250. The own value is that of this pass's source,
            // thus of the previous pass.
            for (int c = 0; c < 3; ++c)
                d[c] = g == 0 ? s[c] : static_cast<unsigned short>((s[c] * (256 - g) + g * own[c]) >> 8);
        }
    }
}

void MP_Taskblend_calcPixelDissolve(TaskFuncParams task)
{
    MP_FxBlendRows(blockOf(task).fx, task.params, task.y_start, task.y_end);
}

int MP_calcPixelHorMirror(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                          unsigned, MP_Params* params)
{
    return MP_FxDispatch({2, 3, MP_Task_calcPixelHorMirror, MP_Task_calcPixelHorMirrorReduced, nullptr, 8}, TaskParamsV,
                         width, height, in, out, params, [params](MP_GeometricMoveBlock& v) {
                             return fillMirror(v, params, false);
                         });
}

int MP_calcPixelVerMirror(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                          unsigned, MP_Params* params)
{
    return MP_FxDispatch({2, 3, MP_Task_calcPixelVerMirror, MP_Task_calcPixelVerMirrorReduced, nullptr, 8}, TaskParamsV,
                         width, height, in, out, params, [params](MP_GeometricMoveBlock& v) {
                             return fillMirror(v, params, true);
                         });
}

int MP_calcPixelOffset(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned, unsigned,
                       MP_Params* params)
{
    return MP_FxDispatch({2, 3, MP_Task_calcPixelOffset, MP_Task_calcPixelOffsetReduced, nullptr, 8}, TaskParamsV,
                         width, height, in, out, params, [params](MP_GeometricMoveBlock& v) {
                             // Slider 0.5 means no shift. At 0.75 ox is -0.25: each pixel reads a
                             // quarter of the width to its left, so the picture moves right.
                             v.ox = 1.0f - params->p[0][0] - 0.5f;
                             v.oy = 1.0f - params->p[1][0] - 0.5f;
                             return MP_SUCCESS;
                         });
}

int MP_calcPixelChromaticMove(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                              unsigned, MP_Params* params)
{
    return MP_FxDispatch({5, 6, MP_Task_calcPixelChromaticMove, MP_Task_calcPixelChromaticMoveReduced, nullptr, 8},
                         TaskParamsV, width, height, in, out, params, [params](MP_GeometricMoveBlock& v) {
                             // The sliders stay within 0..1; outside it the root
                             // and the channel factor would not be defined.
                             v.r8 = MP_pow(clamp01(params->p[0][0]) + 0.001f, 0.125f) * 8.0f;
                             // The eighth root of the slider plus 0.001. That small term keeps it
                             // at about 0.42 or more, so the division below is defined even at
                             // slider 0.
                             const float rr = v.r8 * 0.125f;
                             for (int c = 0; c < 3; ++c)
                                 v.sc[c] = clamp01(params->p[1 + c][0]) * 0.25f / rr;
                             // Centre of the distance falloff as fractions of the picture.
                             v.px = params->p[4][0];
                             v.py = params->p[4][1];
                             return MP_SUCCESS;
                         });
}

int MP_calcPixelGlasStruct(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                           unsigned, MP_Params* params)
{
    return MP_FxDispatch({3, 4, MP_Task_calcPixelGlasStruct, MP_Task_calcPixelGlasStructReduced, nullptr, 4},
                         TaskParamsV, width, height, in, out, params, [params](MP_GeometricMoveBlock& v) {
                             constexpr int kSlot = 2;
                             // The slopes are read as 16-bit texels: a slot of
                             // another form would be read past its end.
                             if (MP_CheckTextureSlot(kSlot) != MP_SUCCESS || MP_UI_GetTextureItemsize(kSlot) != 6)
                                 return MP_UnusableTextureSlot(kSlot);
                             // The block keeps the pointer, not a copy, so the texture memory must
                             // stay valid until the pass has ended.
                             v.texture = static_cast<const unsigned short*>(MP_UI_GetTexturePointer(kSlot));
                             v.tw = MP_UI_GetTextureSizeX(kSlot);
                             v.th = MP_UI_GetTextureSizeY(kSlot);
                             // Slider 0..1 gives 0.1..2.6. At a scale of zero every pixel would
                             // read the same texel.
                             v.scale = params->p[0][0] * 2.5f + 0.1f;
                             v.b = params->p[1][0];
                             // Slider 0.5 on both axes puts the light straight above the pane.
                             v.lx = params->p[2][0] - 0.5f;
                             v.ly = params->p[2][1] - 0.5f;
                             return MP_SUCCESS;
                         });
}

// Runs the scatter task several times between two scratch buffers and only then writes out, either
// through the blend pass or as a plain copy. A cancel during the scatter passes therefore leaves
// out untouched.
int MP_calcPixelDissolve(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                         unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // At least one pass, so last always holds a finished result after the loop. The preview factor
    // lowers the count for smaller previews: slider 0.5 at factor 0.5 gives 1 + 12.25, cut to 13.
    const int passes = MP_FrameTruncControl(1.0f + params->p[0][0] * 49.0f * params->previewscalingfactor, 1, 50);
    const int redraws = MP_FrameTruncControl(100.0f * params->p[1][0], 0, 100);
    const size_t bytes = MP_FrameBufferBytes(width, height, 3 * sizeof(unsigned short));
    auto* first = static_cast<unsigned short*>(MP_malloc(bytes));
    auto* second = static_cast<unsigned short*>(MP_malloc(bytes));
    // Every exit after the allocations goes through here. free accepts null, so it also serves
    // when only one allocation succeeded.
    auto release = [&](int result) {
        std::free(first);
        std::free(second);
        return result;
    };
    if (!first || !second)
        return release(MP_OUTOFMEMORY);

    MP_GeometricMoveBlock& v = TaskParamsV;
    // Clears values an earlier kernel left in the shared block. The record points to this block,
    // so later changes to v reach the following passes without a new record.
    v = MP_GeometricMoveBlock{};
    v.W = static_cast<float>(width);
    v.H = static_cast<float>(height);
    // At most 64 of 256, so a pixel keeps no more than a quarter of its own value per pass.
    v.g = MP_FrameTruncControl(0.25f * params->p[2][0] * 256.0f, 0, 64);
    v.fx.frame.width = w;
    v.fx.frame.height = h;
    v.fx.params = params;
    TaskFuncParams record{};
    record.params = params;
    record.variables = &v;

    // A fixed seed gives the same picture for the same controls on every run.
    MP_UI_SetRandomSeed(305419896);
    const unsigned short* source = in;
    unsigned short* last = second;
    for (int i = 0; i < passes; ++i)
    {
        // All streams are seeded before the stripes start. MP_rand continues from pass to pass, so
        // each pass gets a new pattern.
        for (int j = 0; j < kDissolveStripes; ++j)
        {
            MP_UI_SetArrayRandomSeed(j, seedFromDraws(MP_rand));
            // Each redraw reseeds the stream from its own next two draws; the slider thus selects
            // another pattern, not a stronger effect.
            for (int k = 0; k < redraws; ++k)
                MP_UI_SetArrayRandomSeed(j, seedFromDraws([j] { return MP_ArrayRand(j); }));
        }
        // The buffers take turns: in to second, second to first, first to second. A pass never
        // reads the buffer it writes, and in is only read.
        last = i % 2 == 0 ? second : first;
        v.fx.frame.source = source;
        v.fx.frame.destination = last;
        if (runDissolveStripes(MP_Task_calcPixelDissolve, record, h, MP_FramePass::Cancellable) != MP_SUCCESS)
            return release(MP_CANCELLED);
        source = last;
        // The scatter passes fill the first 90 % of the progress range: after 5 of 10 passes it
        // stands at 45 %.
        C_AddMessage(_category, static_cast<float>(i + 1) * 0.9f / static_cast<float>(passes) * _progressdelta +
                                    _progressstart);
    }

    if (const int r = MP_calcPrepareGeometry(w, h, 4, params); r != MP_SUCCESS)
        return release(r);
    v.fx.frame.geometryblock = 4;
    int result;
    if (MP_FrameSetLayer(v.fx.frame, params, 3))
    {
        // The loop left source on a scratch buffer. The blend needs the untouched input there,
        // with the dissolved picture as the layer.
        v.fx.frame.source = in;
        v.fx.frame.destination = out;
        v.fx.layer = last;
        result = runDissolveStripes(MP_Taskblend_calcPixelDissolve, record, h, MP_FramePass::Committed);
    }
    else
        result = MP_FrameCopyResult(out, last, w, h);
    if (result == MP_SUCCESS)
        C_AddMessage(_category, _progressstart + _progressdelta);
    // The buffers are freed only here, after the blend or copy has finished reading last.
    return release(result);
}

} // extern "C"
