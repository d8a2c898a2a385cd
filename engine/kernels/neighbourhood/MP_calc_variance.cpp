// Window denoisers over the luminance plane, each deciding per pixel from
// the luminance variation in its window how far to replace the pixel by a
// window statistic:
//   variance denoise: the bilateral mean colour, kept back by the weighted
//     mean of (|difference|)^sharpness;
//   flatten denoise: the pixel's colour scaled to the window's mean
//     luminance where the mean absolute difference is small;
//   banding denoise: the bilateral mean colour over a wide, thinned window
//     where the weighted mean difference is small;
//   colour denoise: the chromaticity of the bilateral mean at the pixel's own
//     luminance (step 4 through the window);
//   detail recovery: where the processed picture still shows local
//     structure, its luminance moves back towards the picture before
//     processing.
// All but the flatten denoise write the shared scratch buffer and copy it
// over the destination at the end, so they run in place; the flatten denoise
// reads of the source only the pixel it writes.
#include "MP_calc_nb.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_nbframe.h"
#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_spline.h"
#include "MP_temptables.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct FreeDeleter
{
    void operator()(void* p) const { free(p); }
};
using Plane = std::unique_ptr<unsigned short[], FreeDeleter>;

struct WindowBlock
{
    MP_NBBlock nb;                  // frame.source: the picture the window reads
    const unsigned short* original; // recovery: the picture before processing
    float strength;                 // "Intensität" (flatten, banding, colour, recovery)
    float exponent;                 // variance: sharpness exponent; flatten, banding: detail exponent
};

WindowBlock& blockOf(const TaskFuncParams& t)
{
    return *static_cast<WindowBlock*>(t.variables);
}

size_t pixelOf(const MP_NBWalk& w, int x, int y)
{
    return static_cast<size_t>(y) * static_cast<size_t>(w.width) + static_cast<size_t>(x);
}

void curveTable(const TaskFuncParams& t)
{
    const float* c = t.params->p[2];
    MP_cubicSplineTable(t.y_start, t.y_end, MP_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
}

// A difference table mirrored around entry 65536: f(i / 65535) at 65536 +- i.
template <class F>
void evenTable(float* table, int first, int end, F&& f)
{
    for (int i = first; i < end; ++i)
        table[65536 + i] = table[65536 - i] = f(static_cast<float>(i) * MP_INV65535);
}

// Centre luminance of the full path, from the source colour on 0..1, held
// to the tables.
int centreOf(const MP_Params* p, const float* s, float& l)
{
    l = p->lumr * s[0] + p->lumg * s[1] + p->lumb * s[2];
    const int c = static_cast<int>(65535.0f * l);
    return c < 0 ? 0 : (c > 65535 ? 65535 : c);
}

// Visits the window samples of (x, y): sample(index, plane value, spatial
// weight).
template <class Sample>
void walkWindow(const WindowBlock& v, const short* lx, int x, int y, Sample&& sample)
{
    const unsigned short* lum = v.nb.lum;
    MP_NBForEachSample(v.nb.walk, lx, x, y,
                       [&](size_t i, int dx, int dy) { sample(i, static_cast<int>(lum[i]), MP_NBSpatial(dy, dx)); });
}

// Weighted sums of a bilateral window: the weight, the weighted colour and
// one further weighted measure of the kernel.
struct BilateralSums
{
    float weight = 0.0f;
    float rgb[3] = {0.0f, 0.0f, 0.0f};
    float measure = 0.0f;
};

template <class Weigh>
BilateralSums bilateral(const WindowBlock& v, const short* lx, int x, int y, Weigh&& weigh)
{
    BilateralSums s;
    const unsigned short* src = v.nb.frame.source;
    walkWindow(v, lx, x, y, [&](size_t i, int n, float spatial) {
        float measure = 0.0f;
        const float w = weigh(n, spatial, measure);
        const unsigned short* rgb = src + i * 3;
        s.weight += w;
        s.measure += measure;
        s.rgb[0] += w * rgb[0];
        s.rgb[1] += w * rgb[1];
        s.rgb[2] += w * rgb[2];
    });
    return s;
}

// Reduced path: effect(x, y, c, out) gives the new 16-bit values (unclamped)
// or false when the pixel keeps its value (a window without samples).
template <class Effect>
void reducedRows(const TaskFuncParams& t, Effect&& effect)
{
    const WindowBlock& v = blockOf(t);
    MP_FrameReducedRows(v.nb.frame, t.y_start, t.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        float out[3];
        if (!effect(x, y, c, out))
        {
            MP_NBCopyPixel(c, d);
            return;
        }
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = MP_NBClamp16(out[ch]);
    });
}

// Full path: effect(x, y, s, e) fills the effect colour on 0..1 or gives
// false when the pixel keeps its value.
template <class Effect>
void fullRows(const TaskFuncParams& t, Effect&& effect)
{
    const WindowBlock& v = blockOf(t);
    MP_FrameFullRows(v.nb.frame, t.params, t.y_start, t.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         if (!effect(x, y, s, e))
                         {
                             e[0] = s[0];
                             e[1] = s[1];
                             e[2] = s[2];
                         }
                     });
}

// Reduced and full rows of a kernel that mixes each pixel with the mean
// colour m of its window by one measure of the window: estimate(x, y, c,
// measure, m) from the centre luminance c (m on the 16-bit scale; false for
// a window without samples), and mix(pixel, m, measure, q, out) with the
// curve value q at c, on either scale. The full path takes its centre from
// the plane or, with floatCentre, from the float luminance of the colour.
template <class Estimate, class Mix>
void meanMixReduced(const TaskFuncParams& t, Estimate&& estimate, Mix&& mix)
{
    const WindowBlock& v = blockOf(t);
    reducedRows(t, [&](int x, int y, const unsigned short* c, float* out) {
        const int L = v.nb.lum[pixelOf(v.nb.walk, x, y)];
        float measure = 0.0f;
        float m[3];
        if (!estimate(x, y, L, measure, m))
            return false;
        const float c0[3] = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])};
        mix(c0, m, measure, MP_temp2_table[L], out);
        return true;
    });
}

template <class Estimate, class Mix>
void meanMixFull(const TaskFuncParams& t, bool floatCentre, Estimate&& estimate, Mix&& mix)
{
    const WindowBlock& v = blockOf(t);
    fullRows(t, [&](int x, int y, const float* s, float* e) {
        float l = 0.0f;
        const int c = floatCentre ? centreOf(t.params, s, l) : v.nb.lum[pixelOf(v.nb.walk, x, y)];
        float measure = 0.0f;
        float m[3];
        if (!estimate(x, y, c, measure, m))
            return false;
        for (float& ch : m)
            ch *= MP_INV65535;
        mix(s, m, measure, MP_temp2_table[c], e);
        return true;
    });
}

// ------------------------------------------------------------ variance

// H, the weighted mean of the variance term, and the bilateral mean m
// (16-bit scale) of the window of (x, y) around centre luminance c.
bool varianceSums(const WindowBlock& v, const short* lx, int x, int y, int c, float& H, float* m)
{
    const BilateralSums s = bilateral(v, lx, x, y, [&](int n, float spatial, float& measure) {
        const int d = 65536 + n - c;
        const float w = spatial * MP_temp4_table[d];
        measure = w * MP_temp_table[d];
        return w;
    });
    if (!(s.weight > 0.0f))
        return false;
    H = s.measure / s.weight;
    for (int ch = 0; ch < 3; ++ch)
        m[ch] = s.rgb[ch] / s.weight;
    return true;
}

void varianceMix(const float* c, const float* m, float H, float q, float* out)
{
    for (int ch = 0; ch < 3; ++ch)
    {
        const float e = H * c[ch] + (1.0f - H) * m[ch];
        out[ch] = c[ch] * (1.0f - q) + e * q;
    }
}

// ------------------------------------------------------------ flatten

// The factor of the flatten denoise at centre luminance c (l on 0..1), or
// false for a window without samples.
bool flattenFactor(const WindowBlock& v, const short* lx, int x, int y, int c, float l, float& factor)
{
    int64_t sum = 0;
    int64_t spread = 0;
    int count = 0;
    walkWindow(v, lx, x, y, [&](size_t, int n, float) {
        sum += n;
        spread += n > c ? n - c : c - n;
        ++count;
    });
    // A window that the loop step thins to nothing (the first row with a
    // step of 3 or more) has no mean: the pixel keeps its value.
    if (count == 0)
        return false;
    const float perSample = MP_INV65535 / static_cast<float>(count);
    const float mean = static_cast<float>(sum) * perSample;
    const float index = static_cast<float>(spread) * perSample * 1048560.0f;
    const float detail = MP_temp_table[index > 65535.0f ? 65535 : static_cast<int>(index)];
    const float q = MP_temp2_table[c];
    factor = (1.0f - q) + q * (mean / (l + 0.001f) * (1.0f - detail) + detail);
    return true;
}

// ------------------------------------------------------------ banding

bool bandingSums(const WindowBlock& v, const short* lx, int x, int y, int c, float& K, float* m)
{
    const BilateralSums s = bilateral(v, lx, x, y, [&](int n, float spatial, float& measure) {
        const int d = n > c ? n - c : c - n;
        const float w = spatial * MP_temp3_table[d];
        measure = w * static_cast<float>(d);
        return w;
    });
    if (!(s.weight > 0.0f))
        return false;
    const float index = 32.0f * (s.measure / s.weight);
    K = MP_temp_table[index > 65535.0f ? 65535 : static_cast<int>(index)];
    for (int ch = 0; ch < 3; ++ch)
        m[ch] = s.rgb[ch] / s.weight;
    return true;
}

void bandingMix(const float* c, const float* m, float K, float q, float* out)
{
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = c[ch] * (1.0f - q) + (m[ch] * (1.0f - K) + c[ch] * K) * q;
}

// ------------------------------------------------------------ colour

bool colourMean(const WindowBlock& v, const short* lx, int x, int y, int c, float* m)
{
    const BilateralSums s = bilateral(v, lx, x, y, [&](int n, float spatial, float&) {
        return spatial * MP_temp4_table[65536 + n - c];
    });
    // With a step of 4 the centre column is never on the grid: a picture one
    // pixel wide gives a window without samples, which keeps the pixel.
    if (!(s.weight > 0.0f))
        return false;
    for (int ch = 0; ch < 3; ++ch)
        m[ch] = s.rgb[ch] / s.weight;
    return true;
}

// ------------------------------------------------------------ recovery

// The recovered colour (0..1) of the processed pixel P, or false for a
// window without samples.
bool recoverPixel(const WindowBlock& v, const MP_Params* p, const short* lx, int x, int y, const float* P, float* out)
{
    const float E = p->lumr * P[0] + p->lumg * P[1] + p->lumb * P[2];
    const int c = static_cast<int>(65535.0f * E);
    float S = 0.0f;
    float T = 0.0f;
    walkWindow(v, lx, x, y, [&](size_t, int n, float spatial) {
        S += spatial;
        T += spatial * static_cast<float>(c > n ? c - n : n - c);
    });
    if (!(S > 0.0f))
        return false;
    const float detail = MP_clamp(4.0f * T / S / 65535.0f, 0.0f, 1.0f);
    const float h = v.strength * detail;
    const unsigned short* o = v.original + pixelOf(v.nb.walk, x, y) * 3;
    const float I = p->lumr * (o[0] * MP_INV65535) + p->lumg * (o[1] * MP_INV65535) + p->lumb * (o[2] * MP_INV65535);
    const float ratio = E > 0.0f ? I / E : I;
    const float q = MP_temp2_table[c < 0 ? 0 : (c > 65535 ? 65535 : c)];
    for (int ch = 0; ch < 3; ++ch)
    {
        const float xv = P[ch];
        float back = (1.0f - xv * h) * xv + xv * ratio * (xv * h);
        back = back < 1.0f ? back : 1.0f;
        out[ch] = xv * (1.0f - q) + back * q;
    }
    return true;
}

// ------------------------------------------------------------ driver

struct WindowKind
{
    float scale;        // radius = scale x p[0][0] x previewscalingfactor x unit_kernel_multiplier
    bool third;         // colour: ((50 x p[0][0]) / 3) x previewscalingfactor x unit_kernel_multiplier
    MP_NBStepRule rule;
    bool spatial;       // fills the spatial weights
    bool writesDest;    // flatten: plane in the scratch buffer, pixels straight into the destination
    bool processed;     // recovery: the window reads the destination, the source is the picture before
    int progressEvery;
    TaskFunc tables;
    TaskFunc full;
    TaskFunc reduced;
};

int runWindow(const WindowKind& kind, WindowBlock& v, unsigned width, unsigned height, unsigned short* source,
              unsigned short* dest, MP_Params* params)
{
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 4, result))
        return result;
    const int w = v.nb.frame.width;
    const int h = v.nb.frame.height;
    const float size =
        kind.third ? ((50.0f * params->p[0][0]) / 3.0f) * params->previewscalingfactor * params->unit_kernel_multiplier
                   : MP_NBRadiusOf(params, kind.scale);
    // The radius is held to the 500 offsets of the spatial weights and the
    // window outline.
    MP_NBSettleWindowOfSize(v.nb.walk, params, size, kind.rule);

    Plane plane;
    unsigned short* lum = nullptr;
    unsigned short* out = nullptr;
    if (kind.writesDest)
    {
        lum = MP_NBScratchPlane(w, h);
        out = dest;
    }
    else
    {
        plane.reset(static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(w, h, 2))));
        lum = plane.get();
        out = lum ? static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(w, h, 6))) : nullptr;
    }
    if (!lum || !out)
        return MP_OUTOFMEMORY;
    if (const int r = MP_calcPrepareGeometry(w, h, 4, params); r != MP_SUCCESS)
        return r;
    v.nb.lum = lum;
    if (kind.processed)
    {
        v.original = source;
        v.nb.frame.source = dest;
    }
    const TaskFuncParams record = MP_NBRecord(&v, params);
    int r = MP_NBLuminancePlane(v.nb.frame.source, lum, nullptr, w, h, params);
    if (r == MP_SUCCESS && kind.spatial)
        r = MP_NBSpatialTable(v.nb.walk, MP_NBHalfFactor(v.nb.walk.radius));
    if (r == MP_SUCCESS)
        r = MP_FrameTablePass(kind.tables, record);
    if (r != MP_SUCCESS)
        return r;
    const bool full = MP_FrameSetLayer(v.nb.frame, params, 3);
    v.nb.frame.destination = out;
    // The threads take each band's rows one at a time: with fixed slices a
    // band waited for the slowest, and a thread slowed by other programs held
    // up every band of these long passes.
    r = MP_FrameRunSharedRows(full ? kind.full : kind.reduced, record, h, MP_FrameBandCount(h), kind.progressEvery,
                              kind.writesDest ? MP_FramePass::Committed : MP_FramePass::Cancellable);
    return kind.writesDest ? r : MP_NBCommit(r, v.nb.frame, dest, out);
}

} // namespace

extern "C" {

// ------------------------------------------------------------ variance

void MP_TaskPre1_calcPixelDeNoiseVariance(TaskFuncParams t)
{
    curveTable(t);
    const float exponent = blockOf(t).exponent;
    evenTable(MP_temp_table, t.y_start, t.y_end, [exponent](float u) { return std::pow(u, exponent); });
    evenTable(MP_temp4_table, t.y_start, t.y_end, [](float u) { return 1.0f / (u + 0.05f); });
}

void MP_Task_calcPixelDeNoiseVarianceReduced_split(TaskFuncParams t)
{
    const WindowBlock& v = blockOf(t);
    meanMixReduced(
        t, [&](int x, int y, int c, float& H, float* m) { return varianceSums(v, t.params->lx, x, y, c, H, m); },
        varianceMix);
}

void MP_Task_calcPixelDeNoiseVariance(TaskFuncParams t)
{
    const WindowBlock& v = blockOf(t);
    meanMixFull(
        t, false, [&](int x, int y, int c, float& H, float* m) { return varianceSums(v, t.params->lx, x, y, c, H, m); },
        varianceMix);
}

int MP_calcPixelDeNoiseVariance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                unsigned, unsigned, MP_Params* params)
{
    WindowBlock v{};
    if (params)
        v.exponent = params->p[1][0] * 0.999f + 0.001f;
    static const WindowKind kind{50.0f,
                                 false,
                                 MP_NBStepRule::Every,
                                 true,
                                 false,
                                 false,
                                 1,
                                 MP_TaskPre1_calcPixelDeNoiseVariance,
                                 MP_Task_calcPixelDeNoiseVariance,
                                 MP_Task_calcPixelDeNoiseVarianceReduced_split};
    return runWindow(kind, v, width, height, source, dest, params);
}

// ------------------------------------------------------------ flatten

void MP_TaskPre1_calcPixelDeNoiseFlatten(TaskFuncParams t)
{
    curveTable(t);
    const float exponent = blockOf(t).exponent;
    for (int i = t.y_start; i < t.y_end; ++i)
        MP_temp_table[i] = std::pow(static_cast<float>(i) * MP_INV65535, exponent);
}

void MP_Task_calcPixelDeNoiseFlattenReduced_split(TaskFuncParams t)
{
    const WindowBlock& v = blockOf(t);
    reducedRows(t, [&](int x, int y, const unsigned short* c, float* out) {
        const int L = v.nb.lum[pixelOf(v.nb.walk, x, y)];
        float factor = 1.0f;
        if (!flattenFactor(v, t.params->lx, x, y, L, static_cast<float>(L) * MP_INV65535, factor))
            return false;
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = static_cast<float>(c[ch]) * factor;
        return true;
    });
}

void MP_Task_calcPixelDeNoiseFlatten(TaskFuncParams t)
{
    const WindowBlock& v = blockOf(t);
    fullRows(t, [&](int x, int y, const float* s, float* e) {
        float l = 0.0f;
        const int c = centreOf(t.params, s, l);
        float factor = 1.0f;
        if (!flattenFactor(v, t.params->lx, x, y, c, l, factor))
            return false;
        for (int ch = 0; ch < 3; ++ch)
        {
            const float o = s[ch] * factor;
            e[ch] = o < 1.0f ? o : 1.0f;
        }
        return true;
    });
}

int MP_calcPixelDeNoiseFlatten(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned, unsigned, MP_Params* params)
{
    WindowBlock v{};
    if (params)
        v.exponent = params->p[1][0] * 1.49f + 0.01f;
    static const WindowKind kind{50.0f,
                                 false,
                                 MP_NBStepRule::Loopstep,
                                 false,
                                 true,
                                 false,
                                 1,
                                 MP_TaskPre1_calcPixelDeNoiseFlatten,
                                 MP_Task_calcPixelDeNoiseFlatten,
                                 MP_Task_calcPixelDeNoiseFlattenReduced_split};
    return runWindow(kind, v, width, height, source, dest, params);
}

// ------------------------------------------------------------ banding

void MP_TaskPre1_calcPixelDeNoiseBanding(TaskFuncParams t)
{
    curveTable(t);
    const float exponent = blockOf(t).exponent;
    for (int i = t.y_start; i < t.y_end; ++i)
    {
        const float u = static_cast<float>(i) * MP_INV65535;
        MP_temp3_table[i] = 1.0f / (u + 0.01f);
        MP_temp_table[i] = std::pow(u, exponent);
    }
}

void MP_Task_calcPixelDeNoiseBandingReduced_split(TaskFuncParams t)
{
    const WindowBlock& v = blockOf(t);
    meanMixReduced(
        t, [&](int x, int y, int c, float& K, float* m) { return bandingSums(v, t.params->lx, x, y, c, K, m); },
        bandingMix);
}

// The full path measures the centre from the float colour.
void MP_Task_calcPixelDeNoiseBanding(TaskFuncParams t)
{
    const WindowBlock& v = blockOf(t);
    meanMixFull(
        t, true, [&](int x, int y, int c, float& K, float* m) { return bandingSums(v, t.params->lx, x, y, c, K, m); },
        bandingMix);
}

int MP_calcPixelDeNoiseBanding(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned, unsigned, MP_Params* params)
{
    WindowBlock v{};
    if (params)
        v.exponent = params->p[1][0] * 1.45f + 0.05f;
    static const WindowKind kind{500.0f,
                                 false,
                                 MP_NBStepRule::Loopstep,
                                 true,
                                 false,
                                 false,
                                 1,
                                 MP_TaskPre1_calcPixelDeNoiseBanding,
                                 MP_Task_calcPixelDeNoiseBanding,
                                 MP_Task_calcPixelDeNoiseBandingReduced_split};
    return runWindow(kind, v, width, height, source, dest, params);
}

// ------------------------------------------------------------ colour

void MP_TaskPre1_calcPixelDeNoiseColor(TaskFuncParams t)
{
    curveTable(t);
    evenTable(MP_temp4_table, t.y_start, t.y_end, [](float u) { return 1.0f / (u + 0.001f); });
}

void MP_Task_calcPixelDeNoiseColorReduced(TaskFuncParams t)
{
    const WindowBlock& v = blockOf(t);
    const MP_Params* p = t.params;
    reducedRows(t, [&](int x, int y, const unsigned short* c, float* out) {
        const int L = v.nb.lum[pixelOf(v.nb.walk, x, y)];
        float m[3];
        if (!colourMean(v, p->lx, x, y, L, m))
            return false;
        // m scaled to the pixel's own luminance keeps the luminance detail
        // and takes the window's channel ratios.
        const float J = static_cast<float>(L) / (p->lumr * m[0] + p->lumg * m[1] + p->lumb * m[2] + 0.001f) *
                        v.strength;
        const float q = MP_temp2_table[L];
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = static_cast<float>(c[ch]) * ((1.0f - q) + q * (1.0f - v.strength)) + m[ch] * J * q;
        return true;
    });
}

void MP_Task_calcPixelDeNoiseColor(TaskFuncParams t)
{
    const WindowBlock& v = blockOf(t);
    const MP_Params* p = t.params;
    fullRows(t, [&](int x, int y, const float* s, float* e) {
        const int L = v.nb.lum[pixelOf(v.nb.walk, x, y)];
        float m[3];
        if (!colourMean(v, p->lx, x, y, L, m))
            return false;
        for (float& ch : m)
            ch *= MP_INV65535;
        const float J = (static_cast<float>(L) * MP_INV65535) /
                        (p->lumr * m[0] + p->lumg * m[1] + p->lumb * m[2] + 0.001f) * v.strength;
        const float q = MP_temp2_table[L];
        for (int ch = 0; ch < 3; ++ch)
        {
            float r = m[ch] * J + (1.0f - v.strength) * s[ch];
            r = r < 1.0f ? r : 1.0f;
            e[ch] = r * q + s[ch] * (1.0f - q);
        }
        return true;
    });
}

int MP_calcPixelDeNoiseColor(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned, unsigned, MP_Params* params)
{
    WindowBlock v{};
    if (params)
        v.strength = params->p[1][0];
    static const WindowKind kind{0.0f,
                                 true,
                                 MP_NBStepRule::Fourth,
                                 true,
                                 false,
                                 false,
                                 4,
                                 MP_TaskPre1_calcPixelDeNoiseColor,
                                 MP_Task_calcPixelDeNoiseColor,
                                 MP_Task_calcPixelDeNoiseColorReduced};
    return runWindow(kind, v, width, height, source, dest, params);
}

// ------------------------------------------------------------ recovery

void MP_TaskPre1_calcPixelDeNoiseRecover(TaskFuncParams t)
{
    curveTable(t);
}

void MP_Task_calcPixelDeNoiseRecoverReduced(TaskFuncParams t)
{
    const WindowBlock& v = blockOf(t);
    reducedRows(t, [&](int x, int y, const unsigned short* c, float* out) {
        const float P[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
        if (!recoverPixel(v, t.params, t.params->lx, x, y, P, out))
            return false;
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = static_cast<float>(MP_NBStore(out[ch]));
        return true;
    });
}

void MP_Task_calcPixelDeNoiseRecover(TaskFuncParams t)
{
    const WindowBlock& v = blockOf(t);
    fullRows(t, [&](int x, int y, const float* s, float* e) { return recoverPixel(v, t.params, t.params->lx, x, y, s, e); });
}

int MP_calcPixelDeNoiseRecover(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned, unsigned, MP_Params* params)
{
    WindowBlock v{};
    if (params)
        v.strength = params->p[1][0];
    static const WindowKind kind{50.0f,
                                 false,
                                 MP_NBStepRule::Fourth,
                                 true,
                                 false,
                                 true,
                                 1,
                                 MP_TaskPre1_calcPixelDeNoiseRecover,
                                 MP_Task_calcPixelDeNoiseRecover,
                                 MP_Task_calcPixelDeNoiseRecoverReduced};
    return runWindow(kind, v, width, height, source, dest, params);
}

} // extern "C"
