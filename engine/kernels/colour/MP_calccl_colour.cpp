// Saturation, temperature, grey ink and colour filter. Each kernel is a small
// policy (its blocks, its read, its controls, its tables and its per-pixel
// effect for the full and the reduced task) that one driver template runs in
// the colour kernels' frame.
#include "MP_calccl_colour.h"

#include "MP_calccl_colour_avx2.h"
#include "MP_calccl_frame.h"
#include "MP_math.h"
#include "MP_streamrows.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

namespace {

// Per-call values of the family's tasks.
struct ColourVars
{
    MP_FrameBlock frame;
    float exponent;   // saturation curve power k (intensity, vibrance)
    float normaliser; // 1 / (ln 2)^k
    float strength;   // raw slider: vibrance s0, grey ink d
    float gamma[3];   // temperature: per-channel curve powers
    int weight[3];    // grey ink: luminance weights x 16384
    float filter[3];  // colour filter F
    float filterNorm; // 1 / (F_r + F_g + F_b), 1 when that sum is not positive
    float keep;       // colour filter: share of the pixel's own colour
    const float* read; // saturation, reduced task: 2 x 65536 entries, the
                       // lifted channel of a stored value and its curve value
    bool maskFlat;     // saturation: the mask curve is one value everywhere
};

// The saturation curve applied to a lifted colour o, masked by the mask curve
// in MP_temp2_table: the curve changes the ratios between the channels while
// their sum stays (until a channel reaches 1).
// t: the curve's values of the channels.
inline void saturateWith(const MP_Params* params, const float* o, const float* t, float* e)
{
    const float S = t[0] + t[1] + t[2];
    const float a = S > 0.0f ? (o[0] + o[1] + o[2]) / S : 1.0f;
    const float m = MP_temp2_table[MP_TableIndex(MP_CCLuminance(params, o))];
    for (int c = 0; c < 3; ++c)
        e[c] = o[c] * (1.0f - m) + MP_min(1.0f, a * t[c]) * m;
}

inline void saturate(const MP_Params* params, const float* o, float* e)
{
    const float t[3] = {MP_temp_table[MP_TableIndex(o[0])], MP_temp_table[MP_TableIndex(o[1])],
                        MP_temp_table[MP_TableIndex(o[2])]};
    saturateWith(params, o, t, e);
}

// The kernels. read: how channels are read; combo, geometry: their blocks;
// controls: per-call values; tables(first, end): their table slice (none
// when hasTables is false); effect: the full task's effect colour;
// reduced: the reduced task's stored pixel, unless ownReduced is false: then
// the reduced task stores the effect colour as it is.

// Blocks of the kernels with a mask curve in block 1.
struct CurveKernel
{
    static constexpr int combo = 2;
    static constexpr int geometry = 3;
    static constexpr bool hasTables = true;
    static constexpr bool ownReduced = true;
};

// Intensity and vibrance: the saturation curve and the mask curve.
struct SaturationKernel : CurveKernel
{
    static constexpr MP_CCRead read = MP_CCRead::Lifted;

    static void controls(ColourVars& v, const MP_Params* params)
    {
        v.strength = params->p[0][0];
        v.exponent = MP_calcLogCurveExponent(v.strength);
        v.normaliser = MP_calcLogCurveNormaliser(v.exponent);
    }
    static void tables(const ColourVars& v, const MP_Params* params, int first, int end)
    {
        MP_calcLogCurveTable(MP_temp_table, v.exponent, v.normaliser, first, end);
        MP_CCFillMaskCurve(MP_temp2_table, params, 1, first, end);
    }
};

struct Intensity : SaturationKernel
{
    static constexpr bool ownReduced = false;
    static constexpr auto vectorRows = &MP_CCIntensityAvx2;

    static void effect(const ColourVars&, const MP_Params* params, const unsigned short*, const float* o, float* e)
    {
        saturate(params, o, e);
    }
    // The reduced task's pixel from the lifted channels and their curve values.
    static void reducedFrom(const ColourVars&, const MP_Params* params, const float* o, const float* t,
                            unsigned short* out)
    {
        float e[3];
        saturateWith(params, o, t, e);
        for (int c = 0; c < 3; ++c)
            out[c] = MP_FrameWriteBack(e[c]);
    }
};

struct Vibrance : SaturationKernel
{
    static constexpr auto vectorRows = &MP_CCVibranceAvx2;

    // Share of the saturated colour: small for pixels that are saturated
    // already and, when saturating, for hues near 30 degrees (skin).
    static float weight(float s0, const float* o)
    {
        const float mx = MP_max(MP_max(o[0], o[1]), o[2]);
        const float mn = MP_min(MP_min(o[0], o[1]), o[2]);
        float d = mx - mn;
        if (d <= 0.0f)
            d = 0.001f;
        const float S = d / mx;
        float h;
        if (mx == o[0])
            h = (o[1] - o[2]) / d;
        else if (mx == o[1])
            h = (o[2] - o[0]) / d + 2.0f;
        else
            h = (o[0] - o[1]) / d + 4.0f;
        float H = 60.0f * h;
        if (H < 0.0f)
            H += 360.0f;
        const float q = H >= 30.0f ? MP_fabs(210.0f - H) / 180.0f : (150.0f + H) / 180.0f;
        if (s0 >= 0.5f)
            return 1.0f - 0.5f * (MP_sqrt(q) + S);
        return 1.0f - (0.6f * S * S + 0.4f * s0);
    }
    static void effect(const ColourVars& v, const MP_Params* params, const unsigned short*, const float* o, float* e)
    {
        const float w = weight(v.strength, o);
        float s[3];
        saturate(params, o, s);
        for (int c = 0; c < 3; ++c)
            e[c] = o[c] * (1.0f - w) + s[c] * w;
    }
    static void reduced(const ColourVars& v, const MP_Params* params, const unsigned short* in, unsigned short* out)
    {
        const float o[3] = {MP_CCChannel<read>(in[0]), MP_CCChannel<read>(in[1]), MP_CCChannel<read>(in[2])};
        const float t[3] = {MP_temp_table[MP_TableIndex(o[0])], MP_temp_table[MP_TableIndex(o[1])],
                            MP_temp_table[MP_TableIndex(o[2])]};
        reducedFrom(v, params, o, t, out);
    }
    static void reducedFrom(const ColourVars& v, const MP_Params* params, const float* o, const float* t,
                            unsigned short* out)
    {
        const float w = weight(v.strength, o);
        float s[3];
        saturateWith(params, o, t, s);
        for (int c = 0; c < 3; ++c)
            out[c] = MP_CCStoreScaled(s[c] * w * 65535.0f + o[c] * (65535.0f - w * 65535.0f));
    }
};

struct Temperature : CurveKernel
{
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    static constexpr bool ownReduced = false;
    static const float* mask() { return MP_temp4_table; }

    static void controls(ColourVars& v, const MP_Params* params)
    {
        // 0.35385185 is 5,777 K on the slider's scale: no cast there.
        const float t0 = 0.35385185f;
        const float t = params->p[0][0];
        float red, green, blue;
        if (static_cast<double>(t) > 0.353851852) {
            const float u = t - t0;
            red = 1.0f - 0.7f * u / 0.64614815f;
            green = 1.0f - 0.12f * u / 0.64614815f;
            blue = 1.0f + 0.6f * u / 0.64614815f;
        } else {
            const float u = t0 - t;
            red = 1.0f + 0.4f * u / t0;
            green = 1.0f + 0.05f * u / t0;
            blue = 1.0f - 0.3f * u / t0;
        }
        v.gamma[0] = MP_clamp(red - 0.5f * (MP_fabs(1.0f - green) - MP_fabs(1.0f - blue)), 0.0f, 4.0f);
        v.gamma[1] = MP_clamp(green - 0.5f * (MP_fabs(1.0f - red) - MP_fabs(1.0f - blue)), 0.0f, 4.0f);
        v.gamma[2] = MP_clamp(blue - 0.5f * (MP_fabs(1.0f - red) - MP_fabs(1.0f - green)), 0.0f, 4.0f);
    }
    static void tables(const ColourVars& v, const MP_Params* params, int first, int end)
    {
        MP_CCFillMaskCurve(MP_temp4_table, params, 1, first, end);
        for (int i = first; i < end; ++i) {
            const float x = static_cast<float>(i) * MP_INV65535;
            MP_temp_table[i] = MP_pow(x, v.gamma[0]);
            MP_temp2_table[i] = MP_pow(x, v.gamma[1]);
            MP_temp3_table[i] = MP_pow(x, v.gamma[2]);
        }
    }
    // The stored channels index the curves directly.
    static void effect(const ColourVars&, const MP_Params* params, const unsigned short* in, const float* o, float* e)
    {
        const float m = MP_temp4_table[MP_TableIndex(MP_CCLuminance(params, o))];
        e[0] = o[0] * (1.0f - m) + m * MP_temp_table[in[0]];
        e[1] = o[1] * (1.0f - m) + m * MP_temp2_table[in[1]];
        e[2] = o[2] * (1.0f - m) + m * MP_temp3_table[in[2]];
    }
};

struct GreyInk : CurveKernel
{
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    static const float* mask() { return MP_temp_table; }

    static void controls(ColourVars& v, const MP_Params* params)
    {
        v.strength = params->p[0][0];
        const float lum[3] = {params->lumr, params->lumg, params->lumb};
        for (int c = 0; c < 3; ++c)
            v.weight[c] = MP_FrameTruncControl(16384.0f * lum[c], 0, 16384);
    }
    static void tables(const ColourVars&, const MP_Params* params, int first, int end)
    {
        MP_CCFillMaskCurve(MP_temp_table, params, 1, first, end);
    }
    // Bleaches every channel towards white by d x m.
    static void effect(const ColourVars& v, const MP_Params* params, const unsigned short*, const float* o, float* e)
    {
        const float d = v.strength;
        const float m = MP_temp_table[MP_TableIndex(MP_CCLuminance(params, o))];
        for (int c = 0; c < 3; ++c)
            e[c] = o[c] * (1.0f - m) + (o[c] * (1.0f - d) + d) * m;
    }
    // The mask index from 14-bit integer weights, which can pick the
    // neighbouring entry of the full task's.
    static void reduced(const ColourVars& v, const MP_Params*, const unsigned short* in, unsigned short* out)
    {
        const long long sum = static_cast<long long>(in[0]) * v.weight[0] +
                              static_cast<long long>(in[1]) * v.weight[1] +
                              static_cast<long long>(in[2]) * v.weight[2];
        const long long index = sum >> 14;
        const float m = MP_temp_table[index > 65535 ? 65535 : index];
        const float d = v.strength;
        const float gain = 1.0f - m + m * (1.0f - d);
        const float lift = 65535.0f * d * m;
        for (int c = 0; c < 3; ++c)
            out[c] = MP_CCStoreScaled(static_cast<float>(in[c]) * gain + lift);
    }
};

struct Filter
{
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    static constexpr int combo = 3;
    static constexpr int geometry = 4;
    static constexpr bool hasTables = false;
    static constexpr bool ownReduced = true;
    static constexpr auto vectorRows = &MP_CCFilterAvx2;

    static void controls(ColourVars& v, const MP_Params* params)
    {
        // The six sector colours at 0, 60, ... 300 degrees.
        static constexpr float sectors[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                                {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};
        const float h = 6.0f * params->p[0][0];
        // Hues outside the slider's range go round the circle; a negative
        // remainder would pick no sector at all.
        const int whole = MP_FrameTruncControl(h, -(1 << 24), 1 << 24);
        const int i = (whole % 6 + 6) % 6;
        const int j = (i + 1) % 6;
        const float f = std::isfinite(h) ? h - std::floor(h) : 0.0f;
        const float A = 4.0f * params->p[1][0];
        for (int c = 0; c < 3; ++c) {
            const float hue = sectors[i][c] * (1.0f - f) + sectors[j][c] * f;
            v.filter[c] = hue * A + (1.0f - A) * 0.5f;
        }
        const float sum = v.filter[0] + v.filter[1] + v.filter[2];
        v.filterNorm = sum > 0.0f ? 1.0f / sum : 1.0f;
        v.keep = 1.0f - params->p[2][0];
    }
    static void tables(const ColourVars&, const MP_Params*, int, int) {}

    // The filtered brightness v of a pixel x, capped at full scale `top` (1,
    // or 65535 on the stored scale). The effect scales the pixel to v, and
    // with keep k = 0 it becomes the grey v.
    static float brightness(const ColourVars& v, const float* x, float top)
    {
        const float b = (v.filter[0] * x[0] + v.filter[1] * x[1] + v.filter[2] * x[2]) * v.filterNorm;
        return MP_min(b, top);
    }
    static void effect(const ColourVars& v, const MP_Params*, const unsigned short*, const float* o, float* e)
    {
        const float b = brightness(v, o, 1.0f);
        const float a = (o[0] + o[1] + o[2]) * 0.33333f;
        for (int c = 0; c < 3; ++c)
            e[c] = MP_clamp(o[c] * (b / MP_max(0.001f, a)) * v.keep + b * (1.0f - v.keep), 0.0f, 1.0f);
    }
    // On the stored scale: the mean is floored at 0.001 of a step, not of
    // full scale, so very dark pixels come out brighter than in the full task.
    static void reduced(const ColourVars& v, const MP_Params*, const unsigned short* in, unsigned short* out)
    {
        const float X[3] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
        const float b = brightness(v, X, 65535.0f);
        const float a = (X[0] + X[1] + X[2]) * 0.33333f;
        for (int c = 0; c < 3; ++c)
            out[c] = MP_CCStoreScaled(X[c] * (b / MP_max(0.001f, a)) * v.keep + b * (1.0f - v.keep));
    }
};

template <class K>
void fullTask(TaskFuncParams t)
{
    const ColourVars& v = *static_cast<const ColourVars*>(t.variables);
    const MP_Params* params = t.params;
    MP_CCFullRows<K::read>(v.frame, t.params, t.y_start, t.y_end,
                           [&](size_t, const unsigned short* in, const float* o, float* e) {
                               K::effect(v, params, in, o, e);
                           });
}

// The reduced task's stored pixel.
template <class K>
inline void reducedPixel(const ColourVars& v, const MP_Params* params, const unsigned short* in, unsigned short* out)
{
    if constexpr (K::ownReduced) {
        K::reduced(v, params, in, out);
    } else {
        const float o[3] = {MP_CCChannel<K::read>(in[0]), MP_CCChannel<K::read>(in[1]),
                            MP_CCChannel<K::read>(in[2])};
        float e[3];
        K::effect(v, params, in, o, e);
        for (int c = 0; c < 3; ++c)
            out[c] = MP_FrameWriteBack(e[c]);
    }
}

template <class K>
void reducedTask(TaskFuncParams t)
{
    const ColourVars& v = *static_cast<const ColourVars*>(t.variables);
    const MP_Params* params = t.params;
    MP_CCReducedRows(v.frame, t.y_start, t.y_end, [&](size_t, const unsigned short* in, unsigned short* out) {
        reducedPixel<K>(v, params, in, out);
    });
}

// Saturation kernels: the reduced task reads each channel's lifted value and
// curve value from the per-call table instead of computing them per pixel.
template <class K>
concept ReadTables = requires(const ColourVars& v, const MP_Params* p, const float* f, unsigned short* out) {
    K::reducedFrom(v, p, f, f, out);
};

// Rows of a reduced task in chunks streamed to the destination: eight
// pixels at a time by the kernel's vector task where the processor has one,
// the rest by `pixel(in, out)`.
template <class K, class Pixel>
void streamedRows(const ColourVars& v, const MP_Params* params, int first, int end, Pixel&& pixel)
{
    MP_CCVectorControls vc{};
    const bool vector = MP_CCVectorTasks();
    if (vector) {
        vc = MP_CCVectorControls{{params->lumr, params->lumg, params->lumb},
                                 MP_temp2_table,
                                 v.maskFlat,
                                 v.read ? v.read + 65536 : nullptr,
                                 v.strength,
                                 {v.filter[0], v.filter[1], v.filter[2]},
                                 v.filterNorm,
                                 v.keep};
    }
    const MP_FrameBlock& f = v.frame;
    MP_StreamRows(f.source, f.destination, f.width, first, end,
                  [&](const unsigned short* in, unsigned short* out, int n) {
                      int i = vector ? K::vectorRows(vc, in, out, n) : 0;
                      for (; i < n; ++i)
                          pixel(in + 3 * i, out + 3 * i);
                  });
}

template <class K>
void readTableTask(TaskFuncParams t)
{
    const ColourVars& v = *static_cast<const ColourVars*>(t.variables);
    const MP_Params* params = t.params;
    const float* lifted = v.read;
    const float* curve = v.read + 65536;
    streamedRows<K>(v, params, t.y_start, t.y_end, [&](const unsigned short* in, unsigned short* out) {
        const float o[3] = {lifted[in[0]], lifted[in[1]], lifted[in[2]]};
        const float c[3] = {curve[in[0]], curve[in[1]], curve[in[2]]};
        K::reducedFrom(v, params, o, c, out);
    });
}

// The colour filter's reduced task, streamed and in vectors; the per-pixel
// reducedTask stays the reference (vector tasks switched off).
template <class K>
void streamedReducedTask(TaskFuncParams t)
{
    const ColourVars& v = *static_cast<const ColourVars*>(t.variables);
    const MP_Params* params = t.params;
    streamedRows<K>(v, params, t.y_start, t.y_end,
                    [&](const unsigned short* in, unsigned short* out) { K::reduced(v, params, in, out); });
}

// True when the mask table holds one value (bit for bit) in every entry.
bool flatMask(const float* table)
{
    for (int i = 1; i < 65536; ++i)
        if (std::memcmp(&table[i], &table[0], sizeof(float)) != 0)
            return false;
    return true;
}

// The table of readTableTask, filled after the curve table; false when it
// cannot be had (the per-pixel task runs then).
template <class K>
bool runReadTables(ColourVars& v, MP_Params* params, int height, int& result)
{
    if (!MP_CCChannelTablesEnabled())
        return false;
    std::unique_ptr<float[]> table(new (std::nothrow) float[2 * 65536]);
    if (!table)
        return false;
    for (int x = 0; x < 65536; ++x) {
        const float o = MP_CCChannel<K::read>(static_cast<unsigned short>(x));
        table[x] = o;
        table[65536 + x] = MP_temp_table[MP_TableIndex(o)];
    }
    v.read = table.get();
    v.maskFlat = flatMask(MP_temp2_table);
    result = MP_CCRowPass(&readTableTask<K>, &v, params, height);
    v.read = nullptr;
    return true;
}

// Kernels whose channels mix only through the mask value: with a mask curve
// that is one value everywhere, every stored channel is a function of that
// channel alone.
template <class K>
concept ChannelWise = requires { K::mask(); };

// Runs the reduced task of a channel-wise kernel as table look-ups when its
// mask is flat: entry x of channel c is channel c of the reduced pixel of the
// grey (x, x, x), which the per-pixel task would store for any pixel whose
// channel c is x. Returns false (nothing run) when the tables do not apply.
template <class K>
bool runChannelTables(const ColourVars& v, MP_Params* params, int height, int& result)
{
    if (!MP_CCChannelTablesEnabled() || !flatMask(K::mask()))
        return false;
    std::unique_ptr<unsigned short[]> table(new (std::nothrow) unsigned short[3 * 65536]);
    if (!table)
        return false;
    // Filled in slices on the task pool like the kernel's own tables: on one
    // thread this loop alone costs a tenth of the look-up pass.
    unsigned short* entries = table.get();
    auto fill = [&v, params, entries](int first, int end) {
        for (int x = first; x < end; ++x) {
            const unsigned short in[3] = {static_cast<unsigned short>(x), static_cast<unsigned short>(x),
                                          static_cast<unsigned short>(x)};
            unsigned short out[3];
            reducedPixel<K>(v, params, in, out);
            entries[x] = out[0];
            entries[65536 + x] = out[1];
            entries[2 * 65536 + x] = out[2];
        }
    };
    if (const int r = MP_CCTablePass(fill); r != MP_SUCCESS) {
        result = r;
        return true;
    }
    MP_CCLookupVars lv{v.frame, {entries, entries + 65536, entries + 2 * 65536}};
    result = MP_CCRowPass(&MP_CCLookupTask, &lv, params, height);
    return true;
}

template <class K>
int drive(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, MP_Params* params)
{
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (w <= 0 || h <= 0)
        return MP_SUCCESS;
    ColourVars v{};
    v.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, K::geometry};
    K::controls(v, params);
    if (const int r = MP_calcPrepareGeometry(w, h, K::geometry, params); r != MP_SUCCESS)
        return r;
    if constexpr (K::hasTables) {
        auto fill = [&v, params](int first, int end) { K::tables(v, params, first, end); };
        if (const int r = MP_CCTablePass(fill); r != MP_SUCCESS)
            return r;
    }
    const bool full = MP_CCChooseFull(v.frame, params, K::combo);
    if constexpr (ChannelWise<K>) {
        int result = MP_SUCCESS;
        if (!full && runChannelTables<K>(v, params, h, result))
            return result;
    }
    if constexpr (ReadTables<K>) {
        int result = MP_SUCCESS;
        if (!full && runReadTables<K>(v, params, h, result))
            return result;
    }
    if constexpr (std::is_same_v<K, Filter>) {
        if (!full && MP_CCVectorTasks())
            return MP_CCRowPass(&streamedReducedTask<K>, &v, params, h);
    }
    return MP_CCRowPass(full ? &fullTask<K> : &reducedTask<K>, &v, params, h);
}

} // namespace

extern "C" {

float MP_calcLogCurveExponent(float strength)
{
    float s = strength;
    if (s < 0.5f)
        s = s * 0.25f;
    return s >= 0.5f ? (s - 0.375f) * 10.0f : s * 10.0f;
}

float MP_calcLogCurveNormaliser(float exponent)
{
    return static_cast<float>(1.0 / std::pow(std::log(2.0), static_cast<double>(exponent)));
}

void MP_calcLogCurveTable(float* table, float exponent, float normaliser, int first, int end)
{
    for (int i = first; i < end; ++i)
        table[i] = MP_pow(MP_log(1.0f + static_cast<float>(i) * MP_INV65535), exponent) * normaliser;
}

int MP_calcPixelColorIntensity(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned, unsigned, MP_Params* params)
{
    return drive<Intensity>(width, height, source, dest, params);
}

int MP_calcPixelColorVibrance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned, unsigned, MP_Params* params)
{
    return drive<Vibrance>(width, height, source, dest, params);
}

int MP_calcPixelColorTemperature(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned, unsigned, MP_Params* params)
{
    return drive<Temperature>(width, height, source, dest, params);
}

int MP_calcPixelColorTint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                          unsigned, MP_Params* params)
{
    return drive<GreyInk>(width, height, source, dest, params);
}

int MP_calcPixelColorFilter(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                            unsigned, unsigned, MP_Params* params)
{
    return drive<Filter>(width, height, source, dest, params);
}

} // extern "C"
