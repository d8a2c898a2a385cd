// Light drawing (edges that glow through widening blurred copies) and
// hatching (short slanted strokes in the colour under their middle).
#include "MP_calc_paintingfx.h"

#include "MP_alloc.h"
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_calc_fxframe.h"
#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// ---------------------------------------------------------------------------
// Light drawing

struct LightBlock
{
    // The tasks reach this block through task.variables. Two passes write the destination:
    // lightAdd piles up the glow there, and lightBlend later replaces it with the finished
    // picture.
    MP_FrameBlock frame;       // source: `in`; destination: the glow layer A
    unsigned short* edges;     // E
    float threshold;           // theta
    // Changes from step to step. The tasks read it through the shared pointer, so it may change
    // between passes but not during one.
    float gain;                // f of the current glow step
    float intensity;           // I
    // Runs from 1 to -1 as p[2][0] goes from 0 to 1. 1 turns the glow grey, 0 keeps its colour,
    // and below 0 each channel is pushed away from the mean.
    float grey;                // sigma
    // Share of the source colour left under the glow. At 0 and full geometry weight the glow
    // stands alone.
    float keep;                // b
};

LightBlock& lightOf(const TaskFuncParams& task) { return *static_cast<LightBlock*>(task.variables); }

// Fills E with the source colour scaled by edge strength. It reads neighbour rows of the source
// but writes just its own rows of E, so the slices can run side by side.
void lightEdges(TaskFuncParams task)
{
    const LightBlock& b = lightOf(task);
    const int w = b.frame.width;
    const int h = b.frame.height;
    const unsigned short* in = b.frame.source;
    // Mean of the three channels as 0..1. Clamped coordinates repeat the border pixels, so the 3x3
    // window needs no special case at the edges of the picture.
    auto q = [&](int u, int v) {
        const unsigned short* c =
            in + (static_cast<size_t>(std::clamp(v, 0, h - 1)) * w + std::clamp(u, 0, w - 1)) * 3;
        return static_cast<float>(c[0] + c[1] + c[2]) / 65535.0f / 3.0f;
    };
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < w; ++x)
        {
            // Left column minus right column with weights 1, 3, 1. The centre column cancels out,
            // and a flat area gives 0.
            const float gx = q(x - 1, y - 1) - q(x + 1, y - 1) + 3.0f * q(x - 1, y) - 3.0f * q(x + 1, y) +
                             q(x - 1, y + 1) - q(x + 1, y + 1);
            const float gy = q(x - 1, y - 1) + 3.0f * q(x, y - 1) + q(x + 1, y - 1) - q(x - 1, y + 1) -
                             3.0f * q(x, y + 1) - q(x + 1, y + 1);
            // Ramp from 0 at the threshold to 1 at a gradient of 1. With a threshold of 0.2, a
            // gradient of 0.6 gives 0.4 / 0.8 = 0.5, and stronger gradients are held at 1.
            const float e = MP_clamp((MP_sqrt(gx * gx + gy * gy) - b.threshold) / (1.0f - b.threshold), 0.0f, 1.0f);
            const size_t i = (static_cast<size_t>(y) * w + x) * 3;
            for (int c = 0; c < 3; ++c)
                b.edges[i + c] = static_cast<unsigned short>(static_cast<int>(static_cast<float>(in[i + c]) * e));
        }
}

// Adds E times the step's gain to the glow layer. The layer must start at zero and keeps its sum
// from one step to the next.
void lightAdd(TaskFuncParams task)
{
    const LightBlock& b = lightOf(task);
    const size_t first = static_cast<size_t>(task.y_start) * b.frame.width * 3;
    const size_t end = static_cast<size_t>(task.y_end) * b.frame.width * 3;
    // Works on single channel values, hence the factor 3 in the bounds. The sum is held at 65535,
    // since the cast to 16 bits would otherwise wrap bright spots round to dark.
    for (size_t i = first; i < end; ++i)
        b.frame.destination[i] = static_cast<unsigned short>(
            std::min(65535, static_cast<int>(static_cast<float>(b.frame.destination[i]) +
                                             static_cast<float>(b.edges[i]) * b.gain)));
}

// Mixes glow and source and writes the result over the glow. This works in place because a pixel
// needs no glow value but its own, which is read before it is replaced.
void lightBlend(TaskFuncParams task)
{
    const LightBlock& b = lightOf(task);
    const MP_FrameBlock& f = b.frame;
    MP_Params* p = task.params;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < f.width; ++x)
        {
            const size_t i = (static_cast<size_t>(y) * f.width + x) * 3;
            const unsigned short* in = f.source + i;
            unsigned short* a = f.destination + i;
            const float c0[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            const float g = p->geometry_needed ? MP_FrameGeometryWeight(x, y, f, p) : 1.0f;
            // Where the geometry weight is 0 the source colour goes out unchanged. It still has to
            // be written, because the destination holds glow at this point.
            float out[3] = {c0[0], c0[1], c0[2]};
            if (g > 0.0f)
            {
                const float glow[3] = {a[0] * MP_INV65535, a[1] * MP_INV65535, a[2] * MP_INV65535};
                // Grey part of the glow. With b.grey at -1, a glow of (0.6, 0.3, 0.3) has a mean
                // of about 0.4, and red becomes 0.6 * 2 - 0.4 = 0.8 while the others drop to 0.2.
                const float grey = (glow[0] + glow[1] + glow[2]) * 0.3333f * b.grey;
                float e[3];
                for (int c = 0; c < 3; ++c)
                    e[c] = MP_min(1.0f, c0[c] * (1.0f - g) +
                                            (c0[c] * b.keep + (glow[c] * (1.0f - b.grey) + grey) * b.intensity) * g);
                MP_FrameLayerBlend(f, c0, e, g, out);
            }
            for (int c = 0; c < 3; ++c)
                a[c] = MP_FrameWriteBack(out[c]);
        }
}

// ---------------------------------------------------------------------------
// Hatching

// Strokes of one chunk per table: start column, start row, strength, half
// length, and the drawn flag (65535 until a task draws the stroke).
constexpr int kChunk = 65536;
constexpr int kNotDrawn = 65535;

struct HatchBlock
{
    MP_FrameBlock frame; // source: `in` (the untouched picture); destination: the canvas
    float slope;         // columns per row
    int strokes;         // strokes of the current chunk
};

HatchBlock& hatchOf(const TaskFuncParams& task) { return *static_cast<HatchBlock*>(task.variables); }

// Draws stroke j if its rows r0 to r1 all lie in [y0, y1). Otherwise it leaves stroke and flag
// alone for a later task with a wider range, so stripe tasks do not draw into each other's rows.
void drawStroke(const HatchBlock& b, int j, int y0, int y1)
{
    if (MP_itemp_table[j] != kNotDrawn)
        return;
    const int w = b.frame.width;
    const int h = b.frame.height;
    const float X = MP_temp_table[j];
    const float ys = MP_temp2_table[j];
    const float O = MP_temp3_table[j];
    const float H = MP_temp4_table[j];
    const int r0 = static_cast<int>(ys);
    const float D = 2.0f * H;
    int r1 = r0 + static_cast<int>(D);
    if (r0 < y0 || r1 >= y1)
        return;
    // Set before the test against the picture, so that a stroke wholly above or below it counts as
    // settled too.
    MP_itemp_table[j] = 0;
    if (r0 >= h || r1 < 0)
        return;
    unsigned short* canvas = b.frame.destination;
    // The clamp gives a stroke whose middle lies outside the picture the colour of the nearest
    // border pixel.
    const int cx = std::clamp(static_cast<int>(X + b.slope * H), 0, w - 1);
    const int cy = std::clamp(static_cast<int>(ys + H), 0, h - 1);
    // Taken from the canvas, not the source, so a stroke picks up the colour of strokes drawn
    // earlier at that spot. The order of drawing therefore shows in the result.
    const unsigned short* sample = canvas + (static_cast<size_t>(cy) * w + cx) * 3;
    // A copy, because the loop below may paint over the sampled pixel before the stroke is
    // finished.
    const int C[3] = {sample[0], sample[1], sample[2]};
    r1 = std::min(r1, h - 1);
    float x = X;
    for (int y = r0, t = 0; y < r1; ++y, ++t, x += b.slope)
    {
        const int xi = static_cast<int>(x);
        // Skipped rows still advance t and x, so the visible part of the stroke keeps its slant
        // and its fade.
        if (xi < 0 || xi >= w || y < 0)
            continue;
        const float u = static_cast<float>(t) / D;
        // Opacity climbs from 0 to 1 over the first 80 percent of the stroke and falls back to 0
        // over the rest: u = 0.4 gives 0.5, and u = 0.9 gives 1 - 5 * 0.1 = 0.5.
        const float a = u < 0.8f ? 1.25f * u : 1.0f - 5.0f * (u - 0.8f);
        const float wL = (1.0f - (x - static_cast<float>(xi))) * O * a;
        unsigned short* px = canvas + (static_cast<size_t>(y) * w + xi) * 3;
        // Fixed-point weight. The two weights add up to 16383, so 65535 * 16383 still fits a
        // 32-bit int before the shift by 14.
        const int wi = static_cast<int>(16383.0f * wL);
        for (int c = 0; c < 3; ++c)
            px[c] = static_cast<unsigned short>((px[c] * (16383 - wi) + C[c] * wi) >> 14);
        if (xi + 1 < w)
        {
            const int wr = static_cast<int>(16383.0f * ((1.0f - wL) * O * a));
            for (int c = 0; c < 3; ++c)
                px[3 + c] = static_cast<unsigned short>((px[3 + c] * (16383 - wr) + C[c] * wr) >> 14);
        }
    }
}

// Every task walks the whole chunk, and drawStroke picks out the strokes that belong to its rows.
void hatchStrokes(TaskFuncParams task)
{
    const HatchBlock& b = hatchOf(task);
    for (int j = 0; j < b.strokes; ++j)
        drawStroke(b, j, task.y_start, task.y_end);
}

} // namespace

extern "C" {

void MP_TaskSobel_calcPixelLightPaint(TaskFuncParams task) { lightEdges(task); }
void MP_TaskAdd_calcPixelLightPaint(TaskFuncParams task) { lightAdd(task); }
void MP_TaskBlend_calcPixelLightPaint(TaskFuncParams task) { lightBlend(task); }
void MP_Task_calcPixelHatching(TaskFuncParams task) { hatchStrokes(task); }
// Expects an MP_FxBlock in task.variables, not the HatchBlock that the stroke tasks use.
void MP_TaskLayer_calcPixelHatching(TaskFuncParams task) { MP_Task_blendPixel(task); }

int MP_calcPixelLightPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const size_t bytes = MP_FrameBufferBytes(width, height, 6);
    auto* edges = static_cast<unsigned short*>(MP_malloc(bytes));
    // Zeroed because lightAdd adds to what is there. If either allocation fails glow is null, and
    // freeing a null `edges` does nothing.
    auto* glow = edges ? static_cast<unsigned short*>(MP_calloc(bytes, 1)) : nullptr;
    if (!glow)
    {
        std::free(edges);
        return MP_OUTOFMEMORY;
    }
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const float psf = params->previewscalingfactor;
    LightBlock b{};
    // The last value is the same geometry index that goes to MP_calcPrepareGeometry below; the two
    // must agree.
    b.frame = MP_FrameBlock{w, h, source, glow, 0, 1.0f, 6};
    b.edges = edges;
    b.intensity = 6.0f * params->p[0][0] * (1.0f - 0.3f * psf);
    // Below 1, so that the edge ramp never divides by zero.
    b.threshold = MP_min(0.95f * params->p[1][0], 0.999f);
    b.grey = (1.0f - params->p[2][0]) * 2.0f - 1.0f;
    const int steps = MP_FrameTruncControl(1.0f + 9.0f * params->p[3][0], 1, 10);
    b.keep = params->p[4][0];
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    int r = MP_calcPrepareGeometry(w, h, 6, params);
    if (r == MP_SUCCESS)
        r = MP_FrameMainPass(lightEdges, record, h, 0, MP_FramePass::Cancellable);
    if (r == MP_SUCCESS)
        C_AddMessage(_category, _progressstart + 0.25f * _progressdelta);
    const float reach = MP_pow(psf, 0.85f);
    for (int i = 0; r == MP_SUCCESS && i < steps; ++i)
    {
        // The gain falls from 0.30 in the first step to 0.21 in the tenth, so the wider copies of
        // the edges count for less.
        b.gain = (0.3f - 0.01f * static_cast<float>(i)) * reach;
        r = MP_FrameMainPass(lightAdd, record, h, 0, MP_FramePass::Cancellable);
        // E is blurred in place, so each blur widens the one before it. The last step skips it,
        // since no later lightAdd would read the result.
        if (r == MP_SUCCESS && i + 1 < steps)
        {
            // A blur that cannot get its buffer leaves E as it was for the
            // next step; the drawing still completes.
            MP_MT_BlurUnsignedShort3BufferKernelSize(MP_FrameTruncControl(30.0f * psf, 0, 1 << 20), 2, w, h, edges,
                                                     edges, 6, 6);
            if (MP_UI_GetIsCalculatingCancelRequest())
                r = MP_CANCELLED;
        }
        if (r == MP_SUCCESS)
            C_AddMessage(_category, _progressstart + (0.25f + 0.5f * static_cast<float>(i + 1) / static_cast<float>(steps)) *
                                                         _progressdelta);
    }
    if (r == MP_SUCCESS)
    {
        // Must come before the blend pass, which hands this frame to MP_FrameLayerBlend.
        MP_FrameSetLayer(b.frame, params, 5);
        r = MP_FrameMainPass(lightBlend, record, h, 0, MP_FramePass::Cancellable);
    }
    if (r == MP_SUCCESS)
    {
        C_AddMessage(_category, _progressstart + _progressdelta);
        // `dest` is first touched here, so an error or a cancel in the passes above leaves it as
        // it was.
        r = MP_FrameCopyResult(dest, glow, w, h);
    }
    std::free(edges);
    std::free(glow);
    return r;
}

int MP_calcPixelHatching(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                         unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    // The strokes go on a canvas of our own, so that the blend asked for
    // still has the untouched picture in `source` and a cancel leaves `dest`
    // as it was.
    auto* canvas = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!canvas)
        return MP_OUTOFMEMORY;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    std::memcpy(canvas, source, static_cast<size_t>(w) * h * 6);
    const float psf = params->previewscalingfactor;
    const float density = 0.01f + 0.99f * params->p[0][0];
    // A picture of 1000 x 1000 at full density gets 2000 * 250 = 500000 strokes. The sum is taken
    // in 64 bits so that large sizes cannot overflow it.
    const int64_t wanted = static_cast<int64_t>(static_cast<float>(h + static_cast<int64_t>(w)) * 250.0f * density);
    // Strokes beyond the int range would never finish; the table works in chunks.
    const int N = static_cast<int>(std::clamp<int64_t>(wanted, 0, 1 << 30));
    const float length = (0.01f + 0.99f * params->p[1][0]) * MP_pow(static_cast<float>(h), 0.6f) * MP_sqrt(psf);
    const float strength = 0.4f * params->p[3][0];
    HatchBlock b{};
    b.frame = MP_FrameBlock{w, h, source, canvas, 0, 1.0f, 5};
    // From -2 to 2 columns per row; a control value of 0.5 gives upright strokes.
    b.slope = (params->p[2][0] - 0.5f) * 4.0f;
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    // The seed is fixed so that a repeated call starts from the same random numbers.
    MP_UI_SetRandomSeed(305419896);
    const int T = std::min(4, MP_FrameThreadCount());
    for (int s = 0; s < N; s += kChunk)
    {
        const int e = s + kChunk < N ? s + kChunk : N - 1;
        b.strokes = std::max(0, e - s);
        for (int j = 0; j < b.strokes; ++j)
        {
            // 15 random bits as 0 <= z < 1. The calls below use the numbers in the order column,
            // strength, length; changing that order changes the drawing.
            auto z = [] { return static_cast<float>(MP_rand() & 0x7FFF) / 32768.0f; };
            MP_temp_table[j] = (1.2f * z() - 0.1f) * static_cast<float>(w);
            // Start rows rise evenly with j from -0.2h to just under 1.2h, so each full chunk
            // covers the whole height and strokes can enter from above.
            MP_temp2_table[j] =
                (static_cast<float>(j) / static_cast<float>(e - s + 1) * 1.4f - 0.2f) * static_cast<float>(h);
            MP_temp3_table[j] = z() * strength;
            MP_temp4_table[j] = MP_max(1.0f, (0.5f * z() + 0.5f) * length);
            MP_itemp_table[j] = kNotDrawn;
        }
        if (MP_UI_GetIsCalculatingCancelRequest())
            return MP_CANCELLED;
        for (int k = 0; k < T; ++k)
        {
            // Neighbouring stripes share a bound, so no row is missed or doubled: h = 10 and T = 4
            // give 0-2, 2-5, 5-7 and 7-10.
            record.y_start = std::max(0, static_cast<int>(static_cast<int64_t>(k) * h / T));
            record.y_end = std::min(h, static_cast<int>(static_cast<int64_t>(k + 1) * h / T));
            C_AddTask(MP_Task_calcPixelHatching, record);
        }
        // The stripes must be finished first, because the strokes left over write to rows of more
        // than one stripe.
        C_WaitTasks();
        // Strokes across a stripe border or an edge of the picture.
        record.y_start = -h;
        record.y_end = 2 * h;
        C_AddTask(MP_Task_calcPixelHatching, record);
        // The next chunk refills the stroke tables and b.strokes, so no task may still be reading
        // them.
        C_WaitTasks();
        if (MP_UI_GetIsCalculatingCancelRequest())
            return MP_CANCELLED;
        C_AddMessage(_category, _progressstart + static_cast<float>(s) / static_cast<float>(N) * _progressdelta);
    }
    if (const int r = MP_calcPrepareGeometry(w, h, 5, params); r != MP_SUCCESS)
        return r;
    // Without a layer to blend, the canvas already is the result and is copied as it stands.
    if (!MP_FrameSetLayer(b.frame, params, 4))
        return MP_FrameCopyResult(dest, canvas, w, h);
    // The blend reads the source and the canvas pixel by pixel and writes
    // `dest`: it must run to its end once started.
    MP_FxBlock blend{};
    blend.frame = b.frame;
    // The strokes become the layer and `dest` takes the canvas's place as destination; the frame's
    // source is still the untouched picture.
    blend.frame.destination = dest;
    blend.layer = canvas;
    blend.params = params;
    record.variables = &blend;
    return MP_FrameMainPass(MP_TaskLayer_calcPixelHatching, record, h, 8, MP_FramePass::Committed);
}

} // extern "C"
