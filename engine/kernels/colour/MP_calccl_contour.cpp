/*
 * Builds a signed 16-bit helper layer, blurs it and overlays it on the picture in place, to give
 * soft contour, intensive glow and border light. The three entry points differ in how they fill
 * the layer and share combine, which prepares the geometry, fills the mask curve, builds and blurs
 * the layer and then mixes it in over the rows. The layer has to be finished before the mixing
 * starts, since the contour and glow layers are read from the same buffer that the mixing
 * overwrites. A slider value becomes a signed strength k: its size goes to the mixing and its sign
 * decides whether the layer is inverted.
 */
#include "MP_calccl_contour.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calccl_frame.h"
#include "MP_calccl_softlayer.h"
#include "MP_math.h"
#include "MP_settings.h"

#include <cstdlib>
#include <memory>

namespace {

// Takes a size in bytes, not a number of elements. On failure the pointer is null, which the
// callers test before use.
template <class T>
std::unique_ptr<T[], decltype(&std::free)> allocate(size_t bytes)
{
    return {static_cast<T*>(MP_malloc(bytes)), &std::free};
}

// Blur size: an even number of pixels relative to the larger side, so a
// preview gets the same blur relative to its size.
int blurSize(int w, int h, float share)
{
    // Half the size is truncated and then doubled, which makes the result even: a larger side of
    // 1000 with share 0.075 gives 37.5, then 37, then 74. Very small pictures can give 0. The
    // limit of 2^29 keeps the doubled value within int.
    const float f = 0.5f * static_cast<float>(MP_imax(w, h)) * share;
    return 2 * MP_FrameTruncControl(f, 0, 1 << 29);
}

struct LayerVars
{
    MP_FrameBlock frame; // the picture, in place
    const short* layer;  // one plane, or three (red, green, blue)
    float s;             // |k|
};

// ---------------------------------------------------------------------------
// Soft contour

struct ContourLayerVars
{
    const unsigned short* picture;
    int width, height;
    short* layer;
    // Each slice uses the row of its own thread_index, so slices running side by side do not
    // disturb each other. The buffer needs width entries for every slice.
    int* columns; // one row of column sums per slice of a band
    bool invert;
};

// Weighs green double; the result stays within 0..65535, and a full 7 x 7 window of such values
// sums to about 3.2 million, well within int.
inline int contourValue(const unsigned short* p)
{
    return (p[0] + 2 * p[1] + p[2]) >> 2;
}

// A three-level map: brighter, darker or level with the 7 x 7 neighbourhood
// (cut at the picture's edges), on average over the neighbours.
void contourLayerTask(TaskFuncParams t)
{
    const ContourLayerVars& v = *static_cast<const ContourLayerVars*>(t.variables);
    int* columns = v.columns + static_cast<size_t>(t.thread_index) * static_cast<size_t>(v.width);
    const size_t W = static_cast<size_t>(v.width);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const int y0 = MP_imax(0, y - 3), y1 = MP_imin(v.height - 1, y + 3);
        const int rows = y1 - y0 + 1;
        for (int x = 0; x < v.width; ++x) {
            int sum = 0;
            // The column sums are formed anew for every row instead of being carried down, so a
            // band can start at any row without needing the one above.
            for (int yy = y0; yy <= y1; ++yy)
                sum += contourValue(v.picture + (static_cast<size_t>(yy) * W + x) * 3);
            columns[x] = sum;
        }
        int window = 0;
        // The window for x = 0 holds columns 0 to 3, since those to the left do not exist; the
        // loop below slides it from there.
        for (int x = 0; x <= MP_imin(v.width - 1, 3); ++x)
            window += columns[x];
        for (int x = 0; x < v.width; ++x) {
            if (x > 0) {
                // Moving to x brings in column x + 3 and drops column x - 4, each only if it lies
                // in the picture. At x = 4 column 7 enters and column 0 leaves, which leaves 1 to
                // 7.
                if (x + 3 < v.width)
                    window += columns[x + 3];
                if (x - 4 >= 0)
                    window -= columns[x - 4];
            }
            // The count follows the cut window: 7 x 7 - 1 = 48 neighbours inside, 4 x 4 - 1 = 15
            // in a corner, and 0 for a picture of one pixel, where the division is skipped.
            const int cols = MP_imin(v.width - 1, x + 3) - MP_imax(0, x - 3) + 1;
            const int n = rows * cols - 1;
            const int centre = contourValue(v.picture + (static_cast<size_t>(y) * W + x) * 3);
            // Sum of (centre - neighbour) over the neighbours, averaged in
            // integers (towards zero).
            const long long d = n > 0 ? (static_cast<long long>(n) * centre - (window - centre)) / n : 0;
            // Because the average is truncated, a mean difference below 1 counts as level: a total
            // of 40 over 48 neighbours gives d = 0.
            const int sign = d > 0 ? 16383 : (d < 0 ? -16383 : 0);
            // Brighter, level and darker become 32767, 16384 and 1. The inverted map is 32767
            // minus these, namely 0, 16383 and 32766, so both fit a short without going negative.
            v.layer[static_cast<size_t>(y) * W + x] = static_cast<short>(v.invert ? 16383 - sign : 16384 + sign);
        }
    }
}

// Soft contour and border light: E over the luminance Y, each channel scaled
// and masked.
template <int Kind> // 0 contour, 2 border light
struct LayerOverlay
{
    using Vars = LayerVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    static float luminance(const float* x)
    {
        // The contour uses the same 1:2:1 weighting as contourValue, so the luminance being
        // overlaid matches the one its layer was built from.
        return Kind == 0 ? (x[0] + 2.0f * x[1] + x[2]) * 0.25f : (x[0] + x[1] + x[2]) * 0.33333f;
    }
    static float gain(const Vars& v, size_t i, float Y)
    {
        // Brings the layer to 0..1, with its mid-grey level 16384 at about 0.5.
        const float b = static_cast<float>(v.layer[i]) / 32767.0f;
        // The overlaid luminance divided by the old one is the channel factor; the 0.001 avoids a
        // division by 0 on black. A strength above 1 extrapolates and may go negative, hence the
        // floor: s = 3 with a ratio of 0.5 gives 1 - 3 + 1.5 = -0.5, stored as 0. With s = 0 the
        // gain is 1.
        return MP_max(0.0f, 1.0f - v.s + v.s * MP_CCOverlay(Y, b) / (Y + 0.001f));
    }
    static void effect(const Vars& v, const MP_Params*, size_t i, const unsigned short*, const float* x, float* e)
    {
        const float Y = luminance(x);
        // The mask curve is looked up by the pixel's luminance, so one share m applies to all
        // three channels.
        const float m = MP_temp2_table[MP_TableIndex(Y)];
        const float E = gain(v, i, Y);
        for (int c = 0; c < 3; ++c)
            e[c] = x[c] * (1.0f - m) + MP_min(1.0f, E * x[c]) * m;
    }
    static void reduced(const Vars& v, const MP_Params* params, size_t i, const unsigned short* in,
                        unsigned short* out)
    {
        const float x[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
        // The contour goes through effect and so caps each channel at 1 before the mask mixes it
        // in.
        if constexpr (Kind == 0) {
            float e[3];
            effect(v, params, i, in, x, e);
            for (int c = 0; c < 3; ++c)
                out[c] = MP_FrameWriteBack(e[c]);
        } else {
            // One gain per pixel on the stored scale, capped after mixing.
            const float Y = luminance(x);
            const float m = MP_temp2_table[MP_TableIndex(Y)];
            // Mixing first gives another result than effect for bright channels: with x = 0.8,
            // gain 2 and m = 0.5, effect yields 0.4 + 0.5 = 0.9, while here G = 1.5 takes the
            // channel to 1.2 and it is capped at the store.
            const float G = (1.0f - m) + m * gain(v, i, Y);
            for (int c = 0; c < 3; ++c)
                out[c] = MP_CCStoreScaled(static_cast<float>(in[c]) * G);
        }
    }
};

// ---------------------------------------------------------------------------
// Intensive glow: three planes, each overlaid on its own channel.

struct GlowLayerVars
{
    const unsigned short* picture;
    int width;
    short* planes; // red, green, blue, width x height each
    // Distance between the planes: channel c of pixel i lies at c x plane + i.
    size_t plane;  // values per plane
    bool invert;
};

void glowLayerTask(TaskFuncParams t)
{
    const GlowLayerVars& v = *static_cast<const GlowLayerVars*>(t.variables);
    const size_t first = static_cast<size_t>(t.y_start) * static_cast<size_t>(v.width);
    const size_t end = static_cast<size_t>(t.y_end) * static_cast<size_t>(v.width);
    for (size_t i = first; i < end; ++i)
        for (int c = 0; c < 3; ++c) {
            // Halving takes 0..65535 to 0..32767, the non-negative range of a short, which is also
            // the scale that Glow divides by.
            const int value = v.picture[i * 3 + c] >> 1;
            v.planes[c * v.plane + i] = static_cast<short>(v.invert ? 32767 - value : value);
        }
}

struct GlowVars
{
    MP_FrameBlock frame;
    const short* planes;
    size_t plane;
    float s;
};

// Unlike LayerOverlay, each channel gets its own gain from its own blurred plane, so the colour
// ratios can change; the mask share is still one per pixel, taken from the channel mean.
struct Glow
{
    using Vars = GlowVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    static void effect(const Vars& v, const MP_Params*, size_t i, const unsigned short*, const float* x, float* e)
    {
        const float m = MP_temp2_table[MP_TableIndex((x[0] + x[1] + x[2]) * 0.3333f)];
        for (int c = 0; c < 3; ++c) {
            const float b = static_cast<float>(v.planes[c * v.plane + i]) / 32767.0f;
            // The gain is floored at 0 as a strength of up to 2 can make it negative: a ratio of
            // 0.4 with s = 2 gives 0.8 - 1 = -0.2. The final product with x[c] keeps a black
            // channel black.
            const float E = MP_max(0.0f, MP_CCOverlay(x[c], b) / (x[c] + 0.001f) * v.s + (1.0f - v.s)) * x[c];
            e[c] = x[c] * (1.0f - m) + MP_min(1.0f, E) * m;
        }
    }
    static void reduced(const Vars& v, const MP_Params* params, size_t i, const unsigned short* in,
                        unsigned short* out)
    {
        const float x[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
        float e[3];
        effect(v, params, i, in, x, e);
        for (int c = 0; c < 3; ++c)
            out[c] = MP_FrameWriteBack(e[c]);
    }
};

// ---------------------------------------------------------------------------
// Border light: a mid-grey plane whose four one-pixel borders carry the
// slider values; the blur turns them into ramps.

struct BorderLayerVars
{
    int width, height;
    short* layer;
    float left, right, top, bottom;
    bool invert;
};

void borderLayerTask(TaskFuncParams t)
{
    const BorderLayerVars& v = *static_cast<const BorderLayerVars*>(t.variables);
    auto value = [&v](float x) {
        // For x in 0..1 both q and 32767 - q fit a short; 0.5 gives 16383, next to the mid-grey of
        // the inside.
        const int q = MP_FrameTruncControl(x * 32767.0f, -32767, 32767);
        return static_cast<short>(v.invert ? 32767 - q : q);
    };
    const size_t W = static_cast<size_t>(v.width);
    for (int y = t.y_start; y < t.y_end; ++y) {
        short* row = v.layer + static_cast<size_t>(y) * W;
        // The first and last rows are filled over their full width, so the four corners carry the
        // top and bottom values rather than the left and right ones.
        if (y == v.height - 1 || y == 0) {
            // On a picture one row high the bottom value wins.
            const short q = value(y == v.height - 1 ? v.bottom : v.top);
            for (int x = 0; x < v.width; ++x)
                row[x] = q;
            continue;
        }
        // The inside is the same for both signs of k, since inverting 16384 would move it by just
        // one step.
        for (int x = 1; x < v.width - 1; ++x)
            row[x] = 16384;
        row[0] = value(v.left);
        // On a picture one column wide the right value wins.
        row[v.width - 1] = value(v.right);
    }
}

// The common end of the three drivers: geometry, mask curve, the layer
// blurred, the combination over the rows.
struct Blocks
{
    // Indices into params->p: the block of the mask curve, that of blend mode and opacity, and
    // that of the geometry.
    int mask, combo, geometry;
};

// Runs the steps in a fixed order and returns the first error. Nothing before the final pass
// writes to the picture, so a failure or cancel while the layer is built or blurred leaves it
// unchanged. The layer is passed as a callable so that it is built after the geometry and the mask
// curve have succeeded.
template <class K, class Layer>
int combine(typename K::Vars& v, MP_Params* params, const Blocks& b, Layer&& buildAndBlur)
{
    const int w = v.frame.width, h = v.frame.height;
    if (const int r = MP_calcPrepareGeometry(w, h, b.geometry, params); r != MP_SUCCESS)
        return r;
    auto mask = [params, &b](int first, int end) { MP_CCFillMaskCurve(MP_temp2_table, params, b.mask, first, end); };
    if (const int r = MP_CCTablePass(mask); r != MP_SUCCESS)
        return r;
    if (const int r = buildAndBlur(); r != MP_SUCCESS)
        return r;
    return MP_CCStandardPass<K>(v, params, b.combo);
}

// The record keeps the bare pointer, so the variables must stay alive until the pass using it has
// returned.
TaskFuncParams recordOf(void* variables, MP_Params* params)
{
    TaskFuncParams record{};
    record.variables = variables;
    record.params = params;
    return record;
}

} // namespace

extern "C" {

// The source argument is ignored: the picture is read from and written to dest, which is why dest
// is also checked in its place.
int MP_calcPixelSoftContour(unsigned width, unsigned height, unsigned short*, unsigned short* dest, unsigned,
                            unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, dest, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    auto layer = allocate<short>(MP_ArrayBytes(width, height, sizeof(short)));
    auto columns = allocate<int>(MP_ArrayBytes(width, static_cast<size_t>(MP_FrameSliceCount()), sizeof(int)));
    if (!layer || !columns)
        return MP_OUTOFMEMORY;
    // Runs from -3 to 3 for a slider in 0..1, with 0 and so no effect at 0.5.
    const float k = 6.0f * params->p[1][0] - 3.0f;
    LayerVars v{MP_FrameBlock{w, h, dest, dest, 0, 1.0f, 4}, layer.get(), MP_fabs(k)};
    return combine<LayerOverlay<0>>(v, params, Blocks{2, 3, 4}, [&]() {
        ContourLayerVars lv{dest, w, h, layer.get(), columns.get(), k < 0.0f};
        if (const int r = MP_FrameMainPass(&contourLayerTask, recordOf(&lv, params), h, 0,
                                           MP_FramePass::Cancellable);
            r != MP_SUCCESS)
            return r;
        // The share of 0.05 to 0.1 gives a blur of about 5 to 10 percent of the larger side, for
        // instance 50 to 100 pixels at 1000.
        return MP_CCBlurSignedLayer(layer.get(), w, h, blurSize(w, h, 0.05f + 0.05f * params->p[0][0]), 2,
                                    MP_UI_GetPanoramaMode() != 0, nullptr);
    });
}

int MP_calcPixelSoftRGBContrast(unsigned width, unsigned height, unsigned short*, unsigned short* dest, unsigned,
                                unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, dest, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    // The cast makes the product a size_t one, so it does not wrap at 32 bits where size_t is
    // wider.
    const size_t plane = static_cast<size_t>(width) * height;
    auto planes = allocate<short>(MP_ArrayBytes(plane, 3, sizeof(short)));
    if (!planes)
        return MP_OUTOFMEMORY;
    const float k = 2.0f * params->p[1][0];
    GlowVars v{MP_FrameBlock{w, h, dest, dest, 0, 1.0f, 4}, planes.get(), plane, MP_fabs(k)};
    return combine<Glow>(v, params, Blocks{2, 3, 4}, [&]() {
        GlowLayerVars lv{dest, w, planes.get(), plane, k < 0.0f};
        if (const int r = MP_FrameMainPass(&glowLayerTask, recordOf(&lv, params), h, 0, MP_FramePass::Cancellable);
            r != MP_SUCCESS)
            return r;
        // A much smaller blur than for the contour, 0.5 to 3 percent of the larger side, and the
        // same for all three planes.
        const int size = blurSize(w, h, 0.005f + 0.025f * params->p[0][0]);
        for (int c = 0; c < 3; ++c)
            if (const int r = MP_CCBlurSignedLayer(planes.get() + c * plane, w, h, size, 2,
                                                   MP_UI_GetPanoramaMode() != 0, nullptr);
                r != MP_SUCCESS)
                return r;
        return MP_SUCCESS;
    });
}

int MP_calcPixelSoftBorderlight(unsigned width, unsigned height, unsigned short*, unsigned short* dest, unsigned,
                                unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, dest, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    // A plain pointer that is not freed here, unlike the layers of the other two functions.
    auto* layer = static_cast<short*>(MP_UpdateBuffer(MP_ArrayBytes(width, height, sizeof(short))));
    if (!layer)
        return MP_OUTOFMEMORY;
    // Runs from -4 to 4 for a slider in 0..1, with 0 at 0.5.
    const float k = 8.0f * params->p[1][0] - 4.0f;
    LayerVars v{MP_FrameBlock{w, h, dest, dest, 0, 1.0f, 8}, layer, MP_fabs(k)};
    return combine<LayerOverlay<2>>(v, params, Blocks{6, 7, 8}, [&]() {
        // The border sliders are turned round before they are stored: 0 gives a border of 32767
        // and 1 gives 0, before any inversion by the sign of k.
        BorderLayerVars lv{w, h, layer, 1.0f - params->p[2][0], 1.0f - params->p[3][0], 1.0f - params->p[4][0],
                           1.0f - params->p[5][0], k < 0.0f};
        // One task over all rows.
        if (const int r = MP_FrameRunRowSlices(&borderLayerTask, recordOf(&lv, params), h, 1,
                                               MP_FramePass::Cancellable);
            r != MP_SUCCESS)
            return r;
        // The edges are repeated, also in panorama mode: a border is a border.
        return MP_CCBlurSignedLayer(layer, w, h, blurSize(w, h, 0.05f + 0.25f * params->p[0][0]), 2, false,
                                    nullptr);
    });
}

} // extern "C"
