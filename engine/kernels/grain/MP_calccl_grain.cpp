#include "MP_calccl_grain.h"

#include "MP_alloc.h"
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_settings.h"
#include "MP_spline.h"
#include "MP_temptables.h"
#include "MP_zoom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Buffers a driver allocates for one call; freed on every path.
struct FreeDeleter
{
    void operator()(void* p) const { free(p); }
};
template <class T>
using Buffer = std::unique_ptr<T[], FreeDeleter>;

template <class T>
Buffer<T> allocate(size_t a, size_t b, size_t c = 1)
{
    return Buffer<T>(static_cast<T*>(MP_malloc(MP_FrameBufferBytes(a, b, c * sizeof(T)))));
}

MP_GrainParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<MP_GrainParamBlock*>(task.variables);
}

TaskFuncParams recordOf(MP_GrainParamBlock& block, MP_Params* params)
{
    TaskFuncParams record{};
    record.params = params;
    record.variables = &block;
    return record;
}

// The "Maskierung" curve over the task's table indices, as floats and as
// 14-bit weights for the reduced path.
void curveTableRows(const TaskFuncParams& task)
{
    const float* c = task.params->p[blockOf(task).curveblock];
    MP_cubicSplineTable(task.y_start, task.y_end, MP_temp_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3],
                        c[5], c[7], c[9], c[11]);
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_itemp_table[i] = static_cast<int>(MP_temp_table[i] * 16384.0f);
}

// Steps common to the three drivers once their buffers exist: the geometry
// preparation, the luminance weights and the curve table.
int prepareGrain(MP_GrainParamBlock& v, MP_Params* params, int width, int height, const unsigned short* source,
                 unsigned short* dest, int geometryBlock, int curveBlock, TaskFunc curveTask)
{
    v.frame.width = width;
    v.frame.height = height;
    v.frame.source = source;
    v.frame.destination = dest;
    v.frame.geometryblock = geometryBlock;
    v.curveblock = curveBlock;
    // 16383, not 16384: the index stays below 65536 for weights summing to 1.
    v.wr = static_cast<int>(params->lumr * 16383.0f);
    v.wg = static_cast<int>(params->lumg * 16383.0f);
    v.wb = static_cast<int>(params->lumb * 16383.0f);
    const int prepared = MP_calcPrepareGeometry(width, height, geometryBlock, params);
    if (prepared != MP_SUCCESS)
        return prepared;
    return MP_FrameTablePass(curveTask, recordOf(v, params));
}

// The main pass with the frame's full/reduced choice on the combo block and
// progress after every 8th band. It writes the destination, so it runs to
// its end once begun.
int grainMainPass(MP_GrainParamBlock& v, MP_Params* params, int comboBlock, TaskFunc full, TaskFunc reduced)
{
    const bool isFull = MP_FrameSetLayer(v.frame, params, comboBlock);
    return MP_FrameMainPass(isFull ? full : reduced, recordOf(v, params), v.frame.height, 8, MP_FramePass::Committed);
}

// Passes over the kernel's own buffers: the frame's bands without progress,
// dropped at a cancel request.
int grainPrePass(TaskFunc task, MP_GrainParamBlock& v, MP_Params* params, int rows)
{
    return MP_FrameMainPass(task, recordOf(v, params), rows, 0, MP_FramePass::Cancellable);
}

// Index of the pixel's luminance into the curve tables: bits 14..29 of the
// weighted channel sum, as the 32-bit sum would give them.
int luminanceIndex(const MP_GrainParamBlock& v, const unsigned short* c)
{
    const int64_t sum = int64_t{v.wr} * c[0] + int64_t{v.wg} * c[1] + int64_t{v.wb} * c[2];
    return static_cast<int>((sum >> 14) & 0xFFFF);
}

int grainChannel(int c, int g)
{
    return std::clamp(c + g, 0, 65535);
}

// Main pass rows of every grain kernel; offset(x, y, g) gives the signed
// grain offset of each channel at the pixel.
template <class Offset>
void grainFullRows(const TaskFuncParams& task, Offset&& offset)
{
    const MP_GrainParamBlock& v = blockOf(task);
    MP_FrameFullRows(v.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short* c, const float* s, float* e) {
                         int g[3];
                         offset(x, y, g);
                         const float k = MP_temp_table[luminanceIndex(v, c)];
                         for (int ch = 0; ch < 3; ++ch)
                             e[ch] = s[ch] * (1.0f - k) +
                                     k * static_cast<float>(grainChannel(c[ch], g[ch])) * MP_INV65535;
                     });
}

template <class Offset>
void grainReducedRows(const TaskFuncParams& task, Offset&& offset)
{
    const MP_GrainParamBlock& v = blockOf(task);
    MP_FrameReducedRows(v.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        int g[3];
        offset(x, y, g);
        const int w = MP_itemp_table[luminanceIndex(v, c)];
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = static_cast<unsigned short>(((16384 - w) * c[ch] + w * grainChannel(c[ch], g[ch])) >> 14);
    });
}

size_t pixelIndex(const MP_GrainParamBlock& v, int x, int y)
{
    return static_cast<size_t>(y) * static_cast<size_t>(v.frame.width) + static_cast<size_t>(x);
}

auto addedOffset(const MP_GrainParamBlock& v)
{
    return [&v](int x, int y, int* g) { g[0] = g[1] = g[2] = v.noise[pixelIndex(v, x, y)]; };
}

auto fractalOffset(const MP_GrainParamBlock& v)
{
    return [&v](int x, int y, int* g) { g[0] = g[1] = g[2] = v.grainmap[pixelIndex(v, x, y)] - MP_GRAIN_NEUTRAL; };
}

auto analogOffset(const MP_GrainParamBlock& v)
{
    return [&v](int x, int y, int* g) {
        const unsigned short* layer = v.layers + pixelIndex(v, x, y) * MP_GRAIN_LAYERS;
        int64_t sum = -int64_t{MP_GRAIN_LAYERS} * MP_GRAIN_NEUTRAL;
        for (int k = 0; k < MP_GRAIN_LAYERS; ++k)
            sum += layer[k];
        for (int ch = 0; ch < 3; ++ch)
            g[ch] = static_cast<int>((v.tint[ch] * sum) >> 14);
    };
}

// Seeds `count` random streams from the engine generator and advances each
// `advance` times; the engine seed must be set before.
void seedStreams(int count, int advance)
{
    for (int i = 0; i < count; ++i)
    {
        const int hi = MP_rand();
        const int lo = MP_rand();
        MP_UI_SetArrayRandomSeed(i, hi * 65536 + lo);
        for (int n = 0; n < advance; ++n)
        {
            const int nhi = MP_ArrayRand(i);
            const int nlo = MP_ArrayRand(i);
            MP_UI_SetArrayRandomSeed(i, nhi * 65536 + nlo);
        }
    }
}

// One step of the engine generator on a private state.
int nextRandom(unsigned& state)
{
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 32767u);
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelAddGrain(TaskFuncParams task)
{
    curveTableRows(task);
}

void MP_TaskPre1_calcPixelFractalGrain(TaskFuncParams task)
{
    curveTableRows(task);
}

void MP_TaskPre1_calcPixelAnalogGrain(TaskFuncParams task)
{
    curveTableRows(task);
}

void MP_Task_calcPixelAddGrain(TaskFuncParams task)
{
    grainFullRows(task, addedOffset(blockOf(task)));
}

void MP_Task_calcPixelAddGrainReduced(TaskFuncParams task)
{
    grainReducedRows(task, addedOffset(blockOf(task)));
}

void MP_Task_calcPixelFractalGrain(TaskFuncParams task)
{
    grainFullRows(task, fractalOffset(blockOf(task)));
}

void MP_Task_calcPixelFractalGrainReduced(TaskFuncParams task)
{
    grainReducedRows(task, fractalOffset(blockOf(task)));
}

void MP_Task_calcPixelAnalogGrain(TaskFuncParams task)
{
    grainFullRows(task, analogOffset(blockOf(task)));
}

void MP_Task_calcPixelAnalogGrainReduced(TaskFuncParams task)
{
    grainReducedRows(task, analogOffset(blockOf(task)));
}

// ---------------------------------------------------------------- added grain

void MP_TaskPre2_calcPixelAddGrain(TaskFuncParams task)
{
    const MP_GrainParamBlock& v = blockOf(task);
    const int64_t a2 = 2 * int64_t{v.amplitude};
    const uint32_t seedTerm = v.seed * 2134756169u;
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        // A hash of the position and the engine seed, in 32-bit arithmetic
        // modulo 2^32: the noise is the same however the rows are sliced.
        const uint32_t uy = static_cast<uint32_t>(y);
        short* out = v.noise + pixelIndex(v, 0, y);
        for (int x = 0; x < v.frame.width; ++x)
        {
            const uint32_t ux = static_cast<uint32_t>(x);
            const uint32_t a = 12639234u + 667927u * uy + ux * (565169u + 51379u * uy);
            const uint32_t b = 236u + 7u * uy + ux * (17u + uy);
            const uint32_t n = a * b + seedTerm;
            const int64_t r = (n >> 16) & 32767u;
            out[x] = static_cast<short>(((r * a2) >> 15) - v.amplitude);
        }
    }
}

int MP_calcPixelAddGrain(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                         unsigned, MP_Params* params)
{
    const int checked = MP_FrameCheckArguments(width, height, source, dest, params);
    if (checked != MP_SUCCESS)
        return checked;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    Buffer<short> noise = allocate<short>(width, height);
    if (!noise)
        return MP_OUTOFMEMORY;

    MP_GrainParamBlock v{};
    int result = prepareGrain(v, params, w, h, source, dest, 4, 2, MP_TaskPre1_calcPixelAddGrain);
    if (result != MP_SUCCESS)
        return result;

    const float size = static_cast<float>(std::max(w, h));
    v.amplitude = MP_FrameTruncControl(params->p[0][0] * 32766.0f * size / 4000.0f + 1.0f, 0, 32767);
    v.seed = static_cast<unsigned>(MP_UI_GetRandomSeed());
    v.noise = noise.get();
    result = grainPrePass(MP_TaskPre2_calcPixelAddGrain, v, params, h);
    if (result != MP_SUCCESS)
        return result;

    // Smoothing: "Glättung" 0 still blurs over 3 x 3 pixels.
    const float kernel = std::max(params->p[1][0] * 0.05f * size * 0.48f - 1.0f, 1.0f);
    const int passes = kernel >= 3.0f ? 3 : (kernel >= 2.0f ? 2 : 1);
    if (MP_UI_GetPanoramaMode() == 0)
    {
        result = MP_MT_BlurSignedShortBufferKernelSize(MP_FrameTruncControl(kernel, 1, INT32_MAX), passes, w, h,
                                                       noise.get(), noise.get(), 2, 2);
    }
    else
    {
        auto blur = std::make_unique<MP_Params>();
        blur->p[0][0] = kernel;
        blur->p[1][0] = static_cast<float>(passes);
        result = MP_BlurSignedShortBufferNoClip(w, h, noise.get(), noise.get(), 2, 2, blur.get());
    }
    // Unsmoothed noise would be another picture: a failed smoothing fails
    // the kernel before it writes anything.
    if (result != MP_SUCCESS)
        return result;

    v.noise = noise.get();
    return grainMainPass(v, params, 3, MP_Task_calcPixelAddGrain, MP_Task_calcPixelAddGrainReduced);
}

// -------------------------------------------------------------- fractal grain

void MP_TaskPre2_calcPixelFractalGrain(TaskFuncParams task)
{
    const MP_GrainParamBlock& v = blockOf(task);
    // Every level restarts the stream of its stripe.
    unsigned state = v.streams[task.thread_index];
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        short* out = v.levelnoise + static_cast<size_t>(y) * static_cast<size_t>(v.levelwidth);
        for (int x = 0; x < v.levelwidth; ++x)
            out[x] = static_cast<short>(((nextRandom(state) * v.amplitude) >> 14) - v.amplitude);
    }
}

void MP_Task_calcPixelFractalGrainAddToMap(TaskFuncParams task)
{
    const MP_GrainParamBlock& v = blockOf(task);
    const size_t first = static_cast<size_t>(task.y_start) * static_cast<size_t>(v.levelwidth);
    const size_t end = static_cast<size_t>(task.y_end) * static_cast<size_t>(v.levelwidth);
    for (size_t i = first; i < end; ++i)
        v.grainmap[i] = static_cast<unsigned short>(std::clamp(v.grainmap[i] + v.levelnoise[i], 0, 65535));
}

int MP_calcPixelFractalGrain(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned, unsigned, MP_Params* params)
{
    const int checked = MP_FrameCheckArguments(width, height, source, dest, params);
    if (checked != MP_SUCCESS)
        return checked;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);

    // The streams come first, so that they are set as documented even when
    // an allocation then fails. "Zufall" picks the pattern by advancing them.
    MP_UI_SetRandomSeed(MP_GRAIN_SEED);
    for (int i = 0; i < 17351; ++i)
        MP_rand();
    seedStreams(8, MP_FrameTruncControl(1000.0f * params->p[1][0], 0, 1000));

    Buffer<short> levelnoise = allocate<short>(width, height);
    Buffer<unsigned short> target = allocate<unsigned short>(width, height);
    Buffer<unsigned short> grainmap = allocate<unsigned short>(width, height);
    if (!levelnoise || !target || !grainmap)
        return MP_OUTOFMEMORY;

    MP_GrainParamBlock v{};
    int result = prepareGrain(v, params, w, h, source, dest, 5, 3, MP_TaskPre1_calcPixelFractalGrain);
    if (result != MP_SUCCESS)
        return result;

    memset(grainmap.get(), 127, MP_FrameBufferBytes(width, height, 2));
    v.grainmap = grainmap.get();
    v.levelnoise = levelnoise.get();
    for (int i = 0; i < 8; ++i)
        v.streams[i] = static_cast<unsigned>(MP_arrayrandomseed[i]);

    const int levels = MP_FrameTruncControl(50.0f * params->p[2][0], 0, 50);
    const int strength = MP_FrameTruncControl(powf(params->p[0][0], 0.75f) * 32766.0f + 1.0f, 0, 32767);
    v.amplitude = static_cast<int>(static_cast<float>(strength) / (sqrtf(static_cast<float>(levels)) + 1.0f));

    for (int k = 0; k <= levels; ++k)
    {
        const int b = levels - k;
        const int lw = w / std::max(1, b + 1);
        const int lh = h / std::max(1, b + 1);
        const int nw = w / std::max(1, b);
        const int nh = h / std::max(1, b);
        // Levels grow with k: only the coarsest are ever skipped, and the map
        // stays neutral until the first level that runs.
        if (lw <= 15 || lh <= 15 || nw <= 15 || nh <= 15)
            continue;
        v.levelwidth = lw;
        // Always 8 stripes with one stream each, whatever the thread count.
        result = MP_FrameRunRowSlices(MP_TaskPre2_calcPixelFractalGrain, recordOf(v, params), lh, 8,
                                      MP_FramePass::Cancellable);
        if (result == MP_SUCCESS)
            result = grainPrePass(MP_Task_calcPixelFractalGrainAddToMap, v, params, lh);
        if (result == MP_SUCCESS && k < levels)
        {
            // Enlarge the map to the next level's size; its stride becomes nw.
            result = MP_MT_zoomWeightBufferInterpolate(grainmap.get(), target.get(), static_cast<float>(nw),
                                                       static_cast<float>(nh), static_cast<float>(nw),
                                                       static_cast<float>(lw), static_cast<float>(lh), 0.0f, 0.0f,
                                                       static_cast<float>(lw), static_cast<float>(lh));
            if (result == MP_SUCCESS)
                memcpy(grainmap.get(), target.get(),
                       MP_FrameBufferBytes(static_cast<size_t>(nw), static_cast<size_t>(nh), 2));
        }
        if (result != MP_SUCCESS)
            return result;
    }
    C_AddMessage(_category, _progressstart + _progressdelta);

    return grainMainPass(v, params, 4, MP_Task_calcPixelFractalGrain, MP_Task_calcPixelFractalGrainReduced);
}

// -------------------------------------------------------------- analogue grain

void MP_Task_calcPixelAnalogGrainNoiseMap(TaskFuncParams task)
{
    const MP_GrainParamBlock& v = blockOf(task);
    const int layer = task.thread_index;
    const int step = task.thread_count;
    const int w = v.frame.width;
    const int h = v.frame.height;
    const int tw = v.shapewidth;
    const int th = v.shapeheight;

    // Finer layers have smaller grains.
    float s = v.grainsize;
    for (int i = 0; i <= layer; ++i)
        s = 0.9f * s + 0.1f;
    const float f = v.layeramplitude * (1.0f / 65535.0f) * 32639.0f;
    unsigned state = static_cast<unsigned>(MP_arrayrandomseed[layer]);

    // Footprint columns of one grain: target column (wrapped) and shape
    // column, computed once per grain, not per row. s <= 11 keeps a
    // footprint within 24 columns.
    std::array<size_t, 32> columns{};
    std::array<int, 32> shapeColumns{};
    const float cell = 2.0f * s;
    for (int row = 0;; ++row)
    {
        const float cy0 = -s + static_cast<float>(row) * cell;
        if (!(cy0 < static_cast<float>(h) + s))
            break;
        for (int col = 0;; ++col)
        {
            const float cx0 = -s + static_cast<float>(col) * cell;
            if (!(cx0 < static_cast<float>(w) + s))
                break;
            const int r1 = nextRandom(state);
            const int r2 = nextRandom(state);
            const int r3 = nextRandom(state);
            const float x = cx0 + static_cast<float>(r1 - 16383) * s / 16384.0f;
            const float y = cy0 + static_cast<float>(r2 - 16383) * s / 16384.0f;
            const int q = static_cast<int>(static_cast<float>(r3 - 16383) * f);

            const int x0 = static_cast<int>(x - s);
            const int x1 = static_cast<int>(x + s);
            const int count = std::min(x1 - x0 + 1, static_cast<int>(columns.size()));
            for (int i = 0; i < count; ++i)
            {
                const int X = x0 + i;
                // Grains wrap around every edge: the grain tiles seamlessly.
                columns[static_cast<size_t>(i)] = static_cast<size_t>(((X % w) + w) % w);
                shapeColumns[static_cast<size_t>(i)] = std::clamp(
                    static_cast<int>(static_cast<float>(tw / 2) + (x - static_cast<float>(X)) * static_cast<float>(tw / 2) / s),
                    0, tw - 1);
            }
            const int y0 = static_cast<int>(y - s);
            const int y1 = static_cast<int>(y + s);
            for (int Y = y0; Y <= y1; ++Y)
            {
                const int ty = std::clamp(
                    static_cast<int>(static_cast<float>(th / 2) + (y - static_cast<float>(Y)) * static_cast<float>(th / 2) / s),
                    0, th - 1);
                const unsigned short* shapeRow = v.shape + static_cast<size_t>(ty) * static_cast<size_t>(tw);
                unsigned short* targetRow =
                    v.layers + static_cast<size_t>(((Y % h) + h) % h) * static_cast<size_t>(w) * static_cast<size_t>(step);
                for (int i = 0; i < count; ++i)
                {
                    unsigned short& value = targetRow[columns[static_cast<size_t>(i)] * static_cast<size_t>(step) +
                                                      static_cast<size_t>(layer)];
                    value = static_cast<unsigned short>(value + ((q * shapeRow[shapeColumns[static_cast<size_t>(i)]]) >> 14));
                }
            }
        }
    }
}

int MP_calcPixelAnalogGrain(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                            unsigned, MP_Params* params)
{
    const int checked = MP_FrameCheckArguments(width, height, source, dest, params);
    if (checked != MP_SUCCESS)
        return checked;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);

    const int slot = MP_GRAIN_TEXTURE_FIRST +
                     MP_FrameTruncControl(17.0f * params->p[0][0] + 0.05f, 0,
                                          MP_GRAIN_TEXTURE_LAST - MP_GRAIN_TEXTURE_FIRST);
    const int tw = MP_UI_GetTextureSizeX(slot);
    const int th = MP_UI_GetTextureSizeY(slot);
    const auto* texture = static_cast<const unsigned short*>(MP_UI_GetTexturePointer(slot));
    const float strength = sqrtf(std::max(0.0f, params->p[1][0]));

    // Tint factors relative to the strongest channel; no tint is white.
    float tint[3] = {params->p[5][2], params->p[5][3], params->p[5][4]};
    const float strongest = std::max({tint[0], tint[1], tint[2]});
    for (float& t : tint)
        t = strongest > 0.0f ? t / strongest : 1.0f;

    const int slotCheck = MP_CheckTextureSlot(slot);
    if (slotCheck != MP_SUCCESS)
        return slotCheck;
    Buffer<unsigned short> shape = allocate<unsigned short>(static_cast<size_t>(tw), static_cast<size_t>(th));
    auto* layers = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 2 * MP_GRAIN_LAYERS)));
    if (!shape || !layers)
        return MP_OUTOFMEMORY;

    MP_GrainParamBlock v{};
    int result = prepareGrain(v, params, w, h, source, dest, 7, 4, MP_TaskPre1_calcPixelAnalogGrain);
    if (result != MP_SUCCESS)
        return result;

    // The grain's shape is the green channel of the texture.
    const size_t texels = static_cast<size_t>(tw) * static_cast<size_t>(th);
    for (size_t i = 0; i < texels; ++i)
        shape[i] = texture[i * 3 + 1];

    // "ISO" changes the pattern as well as the strength; "Zufall" only the
    // pattern.
    MP_UI_SetRandomSeed(MP_GRAIN_SEED);
    seedStreams(MP_GRAIN_LAYERS, MP_FrameTruncControl(253.0f * strength, 0, 253) +
                                     MP_FrameTruncControl(1000.0f * params->p[3][0], 0, 1000));

    memset(layers, 127, MP_FrameBufferBytes(width, height, 2 * MP_GRAIN_LAYERS));
    v.layers = layers;
    v.shape = shape.get();
    v.shapewidth = tw;
    v.shapeheight = th;
    // 1..11 pixels for sizes and preview factors within 0..1; the limits keep
    // the cell walk finite for any control value.
    const float size = powf(std::max(0.0f, params->p[2][0]), 1.5f) * 10.0f * params->previewscalingfactor + 1.0f;
    v.grainsize = size >= 1.0f ? std::min(size, 11.0f) : 1.0f;
    v.layeramplitude = strength / 7.0f;
    for (int c = 0; c < 3; ++c)
        v.tint[c] = static_cast<int>(tint[c] * 16384.0f);

    // One task per layer, each writing only its own interleaved slots; the
    // frame's slices of seven "rows" give each layer its number.
    result = MP_FrameRunRowSlices(MP_Task_calcPixelAnalogGrainNoiseMap, recordOf(v, params), MP_GRAIN_LAYERS,
                                  MP_GRAIN_LAYERS, MP_FramePass::Cancellable);
    if (result != MP_SUCCESS)
        return result;

    return grainMainPass(v, params, 6, MP_Task_calcPixelAnalogGrain, MP_Task_calcPixelAnalogGrainReduced);
}

} // extern "C"
