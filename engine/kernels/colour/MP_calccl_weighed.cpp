/*
 * Stretches and bends the tones of 16-bit three-channel pictures, with points and curves that come
 * from sliders or are measured from histograms. An effect that still has to be blended is computed
 * into a picture of its own, so the source stays readable until the last pass even when it is also
 * the destination. Kernels run each other as steps: the automatic RGB transform calls the plain
 * one in a loop, and dynamic brightness chains the gradation kernel with the weighed points. Such
 * steps get a private record from MP_CCStepRecord, so the caller's blend and geometry settings
 * take effect once, at the end. Stages share the record (lummin, lummax, curve blocks) and the
 * progress globals.
 */
#include "MP_calccl_weighed.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calccl_frame.h"
#include "MP_calccl_gradation.h"
#include "MP_calccl_points.h"
#include "MP_math.h"
#include "MP_settings.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// One entry for each 16-bit value, so a stored sample can index a table without a range check.
constexpr int kTableEntries = 65536;
// Both the number of histograms allocated and the number of slices requested in weighedBW; the two
// must stay equal, because a slice's index selects its histogram.
constexpr int kHistograms = 8;

// A buffer of the engine's allocator, freed with the scope; null on failure.
template <class T>
std::unique_ptr<T[], decltype(&std::free)> allocate(size_t bytes)
{
    // The deleter is std::free, so ownership may only be given to memory that came from MP_malloc.
    return {static_cast<T*>(MP_malloc(bytes)), &std::free};
}

// Size of a picture with three 16-bit samples per pixel and no padding between rows; the row
// offsets in the loops below rely on that layout.
size_t pictureBytes(int w, int h)
{
    return MP_ArrayBytes(static_cast<size_t>(w), static_cast<size_t>(h), 3 * sizeof(unsigned short));
}

// ---------------------------------------------------------------------------
// Weighed black and white points

struct EffectVars
{
    MP_FrameBlock frame;
    // Same size and layout as the frame's picture, since both are addressed with the same pixel
    // index.
    const unsigned short* effect;
};

// Blend mode 0 with an opacity below 1 and no geometry: the mix in integers.
void opacityTask(TaskFuncParams t)
{
    const EffectVars& v = *static_cast<const EffectVars*>(t.variables);
    // The opacity as a 14-bit weight: 0.5 gives 8192. The two weights add up to 16384, so equal
    // input and effect values come back unchanged, and the largest sum, 65535 * 16384, still fits
    // 32 bits. An opacity above 1 would make 16384u - d wrap around.
    const unsigned d = static_cast<unsigned>(static_cast<int>(16384.0f * v.frame.opacity));
    const unsigned short* effect = v.effect;
    MP_CCReducedRows(v.frame, t.y_start, t.y_end, [&](size_t i, const unsigned short* in, unsigned short* out) {
        const unsigned short* e = effect + i * 3;
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<unsigned short>((in[c] * (16384u - d) + e[c] * d) >> 14);
    });
}

struct HistogramVars
{
    const unsigned short* source;
    int width;
    unsigned* histograms; // kHistograms x kTableEntries
};

// Each slice counts into the histogram of its index, so no two tasks share
// counters; the sum on the calling thread does not depend on the split.
void histogramTask(TaskFuncParams t)
{
    const HistogramVars& v = *static_cast<const HistogramVars*>(t.variables);
    // thread_index must stay below kHistograms, otherwise the slice would count past the end of
    // the buffer.
    unsigned* hist = v.histograms + static_cast<size_t>(t.thread_index) * kTableEntries;
    // The bounds count samples, not pixels, because all three channels go into one histogram. The
    // product is formed in size_t so that it does not overflow int on large pictures.
    const size_t first = static_cast<size_t>(t.y_start) * static_cast<size_t>(v.width) * 3;
    const size_t end = static_cast<size_t>(t.y_end) * static_cast<size_t>(v.width) * 3;
    for (size_t i = first; i < end; ++i)
        ++hist[v.source[i]];
}

// Black point: x of the last j whose cumulative fraction is at most e (0
// when none); white point: x of the first j whose fraction exceeds
// 1 - 0.25 e (1 when none).
void findPoints(const unsigned* hist, double total, float e, float& black, float& white)
{
    // With 100 samples and e = 0.05, of which 3 are 0 and 4 are 1000, the fraction is 0.03 up to j
    // = 999 and 0.07 from there on, so black is 999/65535. The upper limit is then 0.9875, and
    // white is the value at which the 99th sample is reached. The defaults remain when no entry
    // qualifies. `total` must not be 0.
    black = 0.0f;
    white = 1.0f;
    bool whiteFound = false;
    unsigned long long cum = 0;
    const float upper = 1.0f - 0.25f * e;
    for (int j = 0; j < kTableEntries; ++j) {
        cum += hist[j];
        const float f = static_cast<float>(static_cast<double>(cum) / total);
        const float x = static_cast<float>(j) / 65535.0f;
        // The cumulative fraction never falls, so overwriting black on each hit leaves the last
        // matching entry; white needs the flag because it wants the first.
        if (f <= e)
            black = x;
        if (!whiteFound && f > upper) {
            white = x;
            whiteFound = true;
        }
    }
}

using PointKernel = int (*)(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, MP_Params*);

// Measures the two points, passes them to the `points` kernel through the record, and blends only
// when the record asks for it. The histogram stage comes first and writes nothing to the
// destination, so a cancel there costs nothing.
int weighedBW(int w, int h, unsigned short* source, unsigned short* dest, MP_Params* params, PointKernel points)
{
    const float s = params->p[0][0];
    // The slider acts squared: 0 gives 0.00005, 0.5 gives 0.06255 and 1 gives 0.25005 as the share
    // of samples cut at the dark end. The bright end loses a quarter of that share.
    float e = s * s * 0.25f + 0.00005f;
    // Written as !(e > 0) so that a NaN also becomes 0.
    e = !(e > 0.0f) ? 0.0f : (e > 1.0f ? 1.0f : e);
    MP_FrameBlock frame{w, h, source, dest, 0, 1.0f, 2};

    // The block below ends the life of the histograms before the effect picture is allocated.
    float black, white;
    {
        auto hist = allocate<unsigned>(kHistograms * kTableEntries * sizeof(unsigned));
        if (!hist)
            return MP_OUTOFMEMORY;
        // The tasks only increment, so the counters have to start at zero.
        std::memset(hist.get(), 0, kHistograms * kTableEntries * sizeof(unsigned));
        HistogramVars hv{source, w, hist.get()};
        TaskFuncParams record{};
        record.variables = &hv;
        // Exactly eight slices whatever the thread count.
        const int r = MP_FrameRunSlices(&histogramTask, record, h, 1, kHistograms, 0, MP_FramePass::Cancellable);
        if (r != MP_SUCCESS)
            return r;
        // The other seven histograms are added into the first one, which then serves as the total
        // without further memory.
        unsigned* sum = hist.get();
        for (int k = 1; k < kHistograms; ++k)
            for (int j = 0; j < kTableEntries; ++j)
                sum[j] += sum[static_cast<size_t>(k) * kTableEntries + j];
        // The total counts samples, three per pixel, to match what histogramTask counted.
        findPoints(sum, static_cast<double>(w) * static_cast<double>(h) * 3.0, e, black, white);
    }
    C_AddMessage(_category, _progressstart + 0.5f * _progressdelta);

    if (const int r = MP_calcPrepareGeometry(w, h, 2, params); r != MP_SUCCESS)
        return r;
    // The stretch kernel gets its points through these two fields of the caller's record, so they
    // must be set before either call of `points` below.
    params->lummin = black;
    params->lummax = white;
    int r;
    // Without a layer the stretch goes straight into the destination and no second picture is
    // needed.
    if (!MP_CCChooseFull(frame, params, 1)) {
        r = points(w, h, source, dest, 6, 6, params);
    } else {
        auto effect = allocate<unsigned short>(pictureBytes(w, h));
        if (!effect)
            return MP_OUTOFMEMORY;
        // The source must survive this step, since the blend reads it again; writing to `dest`
        // here would destroy it when both are one buffer.
        r = points(w, h, source, effect.get(), 6, 6, params);
        if (r == MP_SUCCESS) {
            // Geometry or a blend mode other than 0 needs the general pass; a plain opacity mix is
            // left to the integer task.
            if (params->geometry_needed || frame.blendmode != 0) {
                r = MP_CCEffectBlendPass(w, h, source, effect.get(), dest, frame.blendmode, frame.opacity, 2, params);
            } else {
                EffectVars v{frame, effect.get()};
                r = MP_CCRowPass(&opacityTask, &v, params, h, 0);
            }
        }
    }
    if (r == MP_SUCCESS)
        C_AddMessage(_category, _progressstart + _progressdelta);
    return r;
}

// ---------------------------------------------------------------------------
// Weighed channels

struct ChannelStretchVars
{
    MP_FrameBlock frame;
    float black[3];
    // 1 / (1 - black), which puts full scale back at 1 after the black point is subtracted.
    float factor[3];
};

// Channel c: the black point to 0, full scale stays.
void channelStretchTask(TaskFuncParams t)
{
    const ChannelStretchVars& v = *static_cast<const ChannelStretchVars*>(t.variables);
    // With black 0.2 and factor 1.25 an input of 0.2 becomes 0, 0.6 becomes 0.5 and 1 stays 1.
    MP_CCReducedRows(v.frame, t.y_start, t.y_end, [&v](size_t, const unsigned short* in, unsigned short* out) {
        for (int c = 0; c < 3; ++c) {
            // Divided, not multiplied by 1/65535: a channel whose black
            // point stays 0 comes back unchanged.
            const float g = (static_cast<float>(in[c]) / 65535.0f - v.black[c]) * v.factor[c];
            out[c] = g < 0.0f ? 0 : (g > 1.0f ? 65535 : MP_FrameWriteBack(g));
        }
    });
}

// ---------------------------------------------------------------------------
// RGB transform

struct TransformCurve
{
    // A value v maps to ((v - black) / (white - black)) ^ gamma, with the quotient held to 0..1.
    float black; // the value that maps to 0
    float white;
    float gamma;
};

// Channel c's black point b, gamma slider s and white point w.
TransformCurve transformCurve(float b, float s, float w)
{
    // For sliders within 0..1 white lies in 0.001..1 and so is never 0.
    const float white = 0.001f + 0.999f * w;
    float black = 0.999f * b;
    // A white point under the black point pulls black down to just below it, which keeps white -
    // black positive for the division in rgbTransform. With b = 0.8 and w = 0.5, white is 0.5005
    // and black falls from 0.7992 to 0.4995, then to about 0.487 by the factor 0.975.
    if (white < 0.999f * b)
        black = white - 0.001f;
    // The middle of the slider gives u = 0 and exponent 1. s = 0 gives 1.99 (darker), s = 1 gives
    // 0.01 (brighter), and s = 0.75 gives about 0.65. The power 1.5 makes the slider gentle around
    // the middle.
    const float u = (1.0f - s) * 2.0f - 1.0f;
    return {0.975f * black, white, 1.0f + MP_sign(u) * MP_pow(MP_fabs(u), 1.5f) * 0.99f};
}

// Turns the nine sliders into three lookup tables and runs one table pass, into the destination
// or, when a layer is wanted, into an effect picture that is blended afterwards.
int rgbTransform(int w, int h, unsigned short* source, unsigned short* dest, MP_Params* params)
{
    TransformCurve curves[3];
    for (int c = 0; c < 3; ++c)
        curves[c] = transformCurve(params->p[3 * c][0], params->p[3 * c + 1][0], params->p[3 * c + 2][0]);
    MP_FrameBlock frame{w, h, source, dest, 0, 1.0f, 10};
    if (const int r = MP_calcPrepareGeometry(w, h, 10, params); r != MP_SUCCESS)
        return r;
    const bool layered = MP_CCChooseFull(frame, params, 9);
    // The curve of a channel depends on the stored value alone: one table of
    // 65,536 entries per channel instead of a power per sample.
    auto* tables = static_cast<unsigned short*>(MP_UpdateBuffer(3 * kTableEntries * sizeof(unsigned short)));
    if (!tables)
        return MP_OUTOFMEMORY;
    // Fills entries first..end-1 of all three tables; calls with separate ranges touch separate
    // entries, so ranges can be filled independently.
    auto fill = [tables, &curves](int first, int end) {
        for (int c = 0; c < 3; ++c) {
            const TransformCurve& k = curves[c];
            const float scale = 1.0f / (k.white - k.black);
            for (int i = first; i < end; ++i) {
                float x = (static_cast<float>(i) * MP_INV65535 - k.black) * scale;
                // The limit has to come before the power: a negative base with a fractional
                // exponent has no real result.
                x = x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x);
                tables[c * kTableEntries + i] = MP_FrameWriteBack(MP_pow(x, k.gamma));
            }
        }
    };
    // The tables must be complete before the lookup pass starts reading them.
    if (const int r = MP_CCTablePass(fill); r != MP_SUCCESS)
        return r;
    // Declared outside the branch because the buffer has to live until the final blend.
    std::unique_ptr<unsigned short[], decltype(&std::free)> effect(nullptr, &std::free);
    if (layered) {
        effect.reset(static_cast<unsigned short*>(MP_malloc(pictureBytes(w, h))));
        if (!effect)
            return MP_OUTOFMEMORY;
    }
    MP_CCLookupVars v{MP_FrameBlock{w, h, source, layered ? effect.get() : dest, 0, 1.0f, 10},
                      {tables, tables + kTableEntries, tables + 2 * kTableEntries}};
    // Into the kernel's own effect image the pass may stop at a cancel.
    const MP_FramePass pass = layered ? MP_FramePass::Cancellable : MP_FramePass::Committed;
    // The direct pass is Committed because stopping it halfway would leave the destination partly
    // converted.
    if (const int r = MP_CCRowPass(&MP_CCLookupTask, &v, params, h, 8, pass); r != MP_SUCCESS)
        return r;
    if (!layered)
        return MP_SUCCESS;
    return MP_CCEffectBlendPass(w, h, source, effect.get(), dest, frame.blendmode, frame.opacity, 10, params);
}

// First index whose cumulative count reaches `count` in a cumulated
// histogram; 65,535 when none does.
int firstReaching(const unsigned long long* cum, long long count)
{
    // With cumulative counts 0, 3, 7 a count of 5 gives index 2. A count of 0 or less is met by
    // the first entry and gives 0.
    for (int i = 0; i < kTableEntries; ++i)
        if (static_cast<long long>(cum[i]) >= count)
            return i;
    return kTableEntries - 1;
}

// Cumulated histograms of the three channels of every `step`-th pixel of
// every `step`-th row; returns the number of samples.
long long channelHistograms(const unsigned short* picture, int w, int h, int step, unsigned long long* cum)
{
    // `cum` must hold three tables of kTableEntries, one after the other. They are plain counts
    // first and are cumulated in place once all samples are in.
    std::memset(cum, 0, 3 * kTableEntries * sizeof(unsigned long long));
    long long samples = 0;
    for (int y = 0; y < h; y += step) {
        const unsigned short* row = picture + static_cast<size_t>(y) * static_cast<size_t>(w) * 3;
        for (int x = 0; x < w; x += step) {
            for (int c = 0; c < 3; ++c)
                ++cum[c * kTableEntries + row[static_cast<size_t>(x) * 3 + c]];
            // Counted once per pixel, not per channel, so the last cumulative entry of each
            // channel equals the returned number. A 5 x 5 picture with step 2 gives 9.
            ++samples;
        }
    }
    for (int c = 0; c < 3; ++c)
        for (int i = 1; i < kTableEntries; ++i)
            cum[c * kTableEntries + i] += cum[c * kTableEntries + i - 1];
    return samples;
}

// A count threshold trunc(x) of a float held to 0 .. 2^62.
long long countOf(float x)
{
    // The negated test sends NaN to 0 as well.
    if (!(x > 0.0f))
        return 0;
    // 4.6e18 lies just below 2^62; converting a float beyond the range of long long would be
    // undefined.
    return x >= 4.6e18f ? (1LL << 62) : static_cast<long long>(x);
}

// ---------------------------------------------------------------------------
// Dynamic brightness

// The six curve points of "Intensität" i and "Kompression" c into block 0.
void brightnessCurve(MP_Params& q, float i, float c)
{
    // m runs from -1 (darkest) to 1 (brightest) for i in 0..1; at i = 0.5 both m and k are 0 and
    // the curve is the diagonal, whatever the compression.
    const float m = (i - 0.5f) * 2.0f;
    const float d = i - 0.5f;
    const float k = (d < 0.0f ? -d : d) * 2.0f * c;
    // k, the distance from the middle setting times the compression, draws the four inner points
    // towards 0.5, the outer ones twice as far. With i = 1 and c = 1 they are 0.36, 0.48, 0.52,
    // 0.64 here and 0.52, 0.69, 0.71, 0.78 after the brightening offsets are added.
    float y[4] = {0.2f + 0.16f * k, 0.4f + 0.08f * k, 0.6f - 0.08f * k, 0.8f - 0.16f * k};
    static constexpr float kDarken[4] = {0.15f, 0.24f, 0.26f, 0.19f};
    static constexpr float kBrighten[4] = {0.16f, 0.21f, 0.19f, 0.14f};
    for (int n = 0; n < 4; ++n)
        y[n] += (m < 0.0f ? kDarken[n] : kBrighten[n]) * m;
    // The ends stay at 0 and 1, so black and white themselves do not move.
    const float points[12] = {0.0f, 0.0f, 0.2f, y[0], 0.4f, y[1], 0.6f, y[2], 0.8f, y[3], 1.0f, 1.0f};
    MP_CCSetCurve(q, 0, points);
}

// twice: the curve is applied a second time, and the point step writes
// straight into the destination when no layer or geometry follows.
int dynamicLuminance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,
                     unsigned dstBpp, MP_Params* params, bool twice)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    auto effect = allocate<unsigned short>(pictureBytes(w, h));
    if (!effect)
        return MP_OUTOFMEMORY;

    // The curve fills twelve floats of block 0, so the blend settings of the step go into block 1.
    // The sliders are then read from `params`, because the copy's blocks have been cleared.
    MP_Params curve = MP_CCStepRecord(params, 1, 0);
    brightnessCurve(curve, params->p[0][0], params->p[1][0]);
    int r = MP_calcPixelGradationLagrange(width, height, source, effect.get(), srcBpp, dstBpp, &curve);
    if (r == MP_SUCCESS && twice) {
        // The second application works in place on the effect picture; the source is read only by
        // the first one.
        MP_Params again = curve;
        r = MP_calcPixelGradationLagrange(width, height, effect.get(), effect.get(), dstBpp, dstBpp, &again);
    }
    if (r != MP_SUCCESS)
        return r;
    // The geometry is prepared once, after the steps, which prepare (and so
    // replace) the engine's geometry tables for their own empty blocks.
    if (twice && !MP_CCLayered(params, 2, 3)) {
        MP_Params points = MP_CCStepRecord(params, 1, 0); // the spread at its minimum
        return MP_calcPixelWeighedBW(width, height, effect.get(), dest, dstBpp, dstBpp, &points);
    }
    // All blocks are cleared, so the spread slider is 0 and just 0.00005 of the samples is cut at
    // the dark end. The step runs in place, as its result still has to be merged.
    MP_Params points = MP_CCStepRecord(params, 1, 0);
    if ((r = MP_calcPixelWeighedBW(width, height, effect.get(), effect.get(), dstBpp, dstBpp, &points)) != MP_SUCCESS)
        return r;
    // Only here do the caller's own blend block 2 and geometry block 3 come into play.
    return MP_CCMergeEffect(w, h, source, effect.get(), dest, params, 2, 3);
}

} // namespace

// The fields outside the blocks are copied from the caller, and whatever a step writes into its
// record, such as lummin and lummax, stays in the copy.
MP_Params MP_CCStepRecord(const MP_Params* params, int comboBlock, int clearFrom)
{
    MP_Params q = *params;
    for (int b = clearFrom; b < MP_MAX_PARAMETER; ++b)
        std::memset(q.p[b], 0, sizeof(q.p[b]));
    // Set after the clearing loop, because the combo block normally lies in the cleared range.
    q.p[comboBlock][0] = 0.0f;
    q.p[comboBlock][1] = 100.0f;
    q.geometry_needed = 0;
    return q;
}

void MP_CCSetCurve(MP_Params& record, int block, const float (&points)[12])
{
    // `points` is a reference to an array, so sizeof gives all twelve floats and not the size of a
    // pointer; the block must have room for them.
    std::memcpy(record.p[block], points, sizeof(points));
}

extern "C" {

int MP_calcPixelWeighedBW(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                          unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    return weighedBW(static_cast<int>(width), static_cast<int>(height), source, dest, params, MP_calcPixelbwpoint);
}

int MP_calcPixelHalfWeighedBW(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    return weighedBW(static_cast<int>(width), static_cast<int>(height), source, dest, params,
                     MP_calcPixelhalfbwpoint);
}

// Measures each channel by itself, stretches it into an effect picture and merges that with the
// source, so the channels can shift against each other and a colour cast can change.
int MP_calcPixelWeighedRGB(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    auto effect = allocate<unsigned short>(pictureBytes(w, h));
    auto cum = allocate<unsigned long long>(3 * kTableEntries * sizeof(unsigned long long));
    if (!effect || !cum)
        return MP_OUTOFMEMORY;
    channelHistograms(source, w, h, 1, cum.get());
    ChannelStretchVars v{};
    v.frame = MP_FrameBlock{w, h, source, effect.get(), 0, 1.0f, 4};
    // Each channel has one sample per pixel, so here the fractions are taken of the pixel count,
    // not of three times that as in weighedBW.
    const double pixels = static_cast<double>(w) * static_cast<double>(h);
    for (int c = 0; c < 3; ++c) {
        // The fraction t of the darkest values of the channel becomes 0.
        const float t = 0.0001f + 0.25f * MP_pow(params->p[c][0], 1.5f);
        const unsigned long long* channel = cum.get() + c * kTableEntries;
        // Stays 0 when more than the fraction t of the channel already has the value 0. A slider
        // of 0.25 gives t = 0.03135.
        v.black[c] = 0.0f;
        for (int j = 0; j < kTableEntries; ++j)
            if (t >= static_cast<float>(static_cast<double>(channel[j]) / pixels))
                v.black[c] = static_cast<float>(j) / 65535.0f;
        // A black point of 0.2 gives 1.25; the test avoids a division by zero if the black point
        // were 1.
        v.factor[c] = 1.0f - v.black[c] > 0.0f ? 1.0f / (1.0f - v.black[c]) : 1.0f;
    }
    cum.reset();
    TaskFuncParams record{};
    record.variables = &v;
    record.params = params;
    // The pass writes only into the effect picture, so it may stop at a cancel without touching
    // the destination.
    if (const int r = MP_FrameRunRowSlices(&channelStretchTask, record, h, MP_FrameThreadCount(),
                                           MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;
    C_AddMessage(_category, _progressstart + 0.5f * _progressdelta);
    const int r = MP_CCMergeEffect(w, h, source, effect.get(), dest, params, 3, 4);
    if (r == MP_SUCCESS)
        C_AddMessage(_category, _progressstart + _progressdelta);
    return r;
}

int MP_calcPixelRGBTransform(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                             unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int r = rgbTransform(static_cast<int>(width), static_cast<int>(height), source, dest, params);
    // In the automatic transform this call is one step of many, and _progressdelta is then already
    // cut down to that step's share.
    C_AddMessage(_category, _progressstart + _progressdelta);
    return r;
}

// Fixes black and white points from the source once, then finds each channel's gamma slider by
// halving steps: transform, measure the median, move the slider, repeat.
int MP_calcPixelAutoRGBTransform(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    auto effect = allocate<unsigned short>(pictureBytes(w, h));
    auto cum = allocate<unsigned long long>(3 * kTableEntries * sizeof(unsigned long long));
    if (!effect || !cum)
        return MP_OUTOFMEMORY;
    // Blocks 0 to 8 receive the nine sliders in each round, so the blend settings sit in block 9.
    MP_Params step = MP_CCStepRecord(params, 9, 0);

    channelHistograms(source, w, h, 1, cum.get());
    float black[3], white[3];
    // A picture of 1000 x 1000 pixels gives about 2500 and 999990. Below 400 pixels the black
    // count truncates to 0, and the black point is then 0.
    const long long blackCount = countOf(static_cast<float>(w) * 0.0025f * static_cast<float>(h));
    const long long whiteCount = countOf(static_cast<float>(w) * 0.99999f * static_cast<float>(h));
    for (int c = 0; c < 3; ++c) {
        black[c] = static_cast<float>(firstReaching(cum.get() + c * kTableEntries, blackCount)) * MP_INV65535;
        white[c] = static_cast<float>(firstReaching(cum.get() + c * kTableEntries, whiteCount)) * MP_INV65535;
    }

    // Between 5 and 11 rounds; a slider of 0.5 gives 3 + 5 = 8.
    const int n = MP_FrameTruncControl(params->p[1][0] * 6.0f, 0, 6) + 5;
    _progressdelta /= static_cast<float>(n);
    // The target is in stored values, 0.5 being 32768. The limits -1 and 65536 lie outside the
    // range of a median, so a target there pushes the gamma the same way in every round.
    const int target = MP_FrameTruncControl(params->p[0][0] * 65536.0f, -1, 65536);
    float gamma[3] = {0.5f, 0.5f, 0.5f};
    // The steps 0.25, 0.125, 0.0625 and so on add up to less than 0.5, so a slider that starts at
    // 0.5 stays inside 0..1.
    float stepSize = 0.25f;
    for (int k = 0; k < n; ++k) {
        for (int c = 0; c < 3; ++c) {
            step.p[3 * c][0] = black[c];
            step.p[3 * c + 1][0] = gamma[c];
            step.p[3 * c + 2][0] = white[c];
        }
        // Every round starts again from the source, so rounding and clipping do not build up from
        // round to round.
        if (const int r = MP_calcPixelRGBTransform(width, height, source, effect.get(), srcBpp, dstBpp, &step);
            r != MP_SUCCESS)
            return r;
        // The medians from a quarter of the pixels.
        const long long samples = channelHistograms(effect.get(), w, h, 2, cum.get());
        for (int c = 0; c < 3; ++c) {
            const int median = firstReaching(cum.get() + c * kTableEntries, samples / 2);
            // A median above the target means the channel is too bright; a lower slider gives a
            // larger exponent in transformCurve and so a darker channel.
            gamma[c] += target < median ? -stepSize : stepSize;
        }
        _progressstart += _progressdelta;
        stepSize *= 0.5f;
    }
    return MP_CCMergeEffect(w, h, source, effect.get(), dest, params, 2, 3);
}

int MP_calcPixelDynamicLuminance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    return dynamicLuminance(width, height, source, dest, srcBpp, dstBpp, params, false);
}

int MP_calcPixelDoubleDynamicLuminance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                       unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    return dynamicLuminance(width, height, source, dest, srcBpp, dstBpp, params, true);
}

// Builds a gradation curve whose inner points lean towards the cumulative luminance distribution,
// then leaves the picture, the blend and the geometry to the gradation kernel.
int MP_calcPixelHistogramEqualize(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                  unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    constexpr int kCounters = 16384;
    auto counts = allocate<unsigned long long>(kCounters * sizeof(unsigned long long));
    if (!counts)
        return MP_OUTOFMEMORY;
    unsigned long long* c = counts.get();
    std::memset(c, 0, kCounters * sizeof(unsigned long long));
    // With weights that add up to 1, white gives at most 16383 * 65535 >> 16 = 16382, so the
    // result fits the 14-bit counters.
    const long long wr = static_cast<long long>(params->lumr * 16383.0f);
    const long long wg = static_cast<long long>(params->lumg * 16383.0f);
    const long long wb = static_cast<long long>(params->lumb * 16383.0f);
    // A 14-bit luminance of every third pixel of every third row.
    for (unsigned y = 0; y < height; y += 3) {
        const unsigned short* row = source + static_cast<size_t>(y) * width * 3;
        for (unsigned x = 0; x < width; x += 3) {
            const unsigned short* p = row + static_cast<size_t>(x) * 3;
            const long long k = (wr * p[0] + wg * p[1] + wb * p[2]) >> 16;
            // Other weights, negative ones included, could lead outside the table, hence the
            // limits.
            ++c[k < 0 ? 0 : (k >= kCounters ? kCounters - 1 : k)];
        }
    }
    // The ten darkest and the nine brightest counters take no part.
    for (int k = 10; k < 16374; ++k)
        c[k + 1] += c[k];
    // The sum runs from counter 10 to counter 16374, so this entry holds every sample that takes
    // part.
    const double total = static_cast<double>(c[16374]);
    // Counters at 0.2, 0.4, 0.6 and 0.8 of the 16384, matching the x positions in kX.
    static constexpr int kAt[4] = {3276, 6553, 9830, 13107};
    static constexpr float kX[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    static constexpr float kShare[4] = {0.35f, 0.7f, 0.7f, 0.35f};
    // Has to be read before MP_CCSetCurve overwrites block 0 with the curve.
    const float s = params->p[0][0];
    float points[12] = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};
    // A picture with no sample between those counters (all black or all
    // white) has no distribution to follow: the points stay on y = x.
    if (total > 0.0)
        for (int k = 0; k < 4; ++k) {
            const float C = static_cast<float>(static_cast<double>(c[kAt[k]]) / total);
            // At full strength a cumulative share of 0.7 at x = 0.4 gives y = 0.4 + 0.7 * 0.3 =
            // 0.61. The outer points follow the distribution half as strongly as the middle ones,
            // and strength 0 leaves y = x.
            points[2 * k + 3] = kX[k] + kShare[k] * s * (C - kX[k]);
        }
    MP_CCSetCurve(*params, 0, points);
    // Cuts the value to a whole number; up to 2^24 a float holds whole numbers exactly.
    params->p[1][0] = static_cast<float>(MP_FrameTruncControl(params->p[1][0], -(1 << 24), 1 << 24));
    params->p[1][1] = params->p[1][1] * 0.01f * 100.0f;
    // The caller's own record is passed on, not a step record, so its blend and geometry blocks
    // take effect inside this call.
    return MP_calcPixelGradationLagrange(width, height, source, dest, srcBpp, dstBpp, params);
}

} // extern "C"
