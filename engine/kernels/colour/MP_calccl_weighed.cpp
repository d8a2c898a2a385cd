#include "MP_calccl_weighed.h"

#include "MP_alloc.h"
#include "MP_calccl_frame.h"
#include "MP_calccl_gradation.h"
#include "MP_calccl_points.h"
#include "MP_settings.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kTableEntries = 65536;
constexpr int kHistograms = 8;

size_t pictureBytes(int w, int h)
{
    return MP_ArrayBytes(static_cast<size_t>(w), static_cast<size_t>(h), 3 * sizeof(unsigned short));
}

// ---------------------------------------------------------------------------
// The effect-image blend pass

struct EffectVars
{
    MP_FrameBlock frame;
    const unsigned short* effect;
};

void effectBlendTask(TaskFuncParams t)
{
    const EffectVars& v = *static_cast<const EffectVars*>(t.variables);
    const unsigned short* effect = v.effect;
    MP_CCFullRows<MP_CCRead::Plain>(v.frame, t.params, t.y_start, t.y_end,
                                    [effect](size_t i, const unsigned short*, const float*, float* e) {
                                        const unsigned short* p = effect + i * 3;
                                        e[0] = p[0] * MP_INV65535;
                                        e[1] = p[1] * MP_INV65535;
                                        e[2] = p[2] * MP_INV65535;
                                    });
}

// Blend mode 0 with an opacity below 1 and no geometry: the mix in integers.
void opacityTask(TaskFuncParams t)
{
    const EffectVars& v = *static_cast<const EffectVars*>(t.variables);
    const unsigned d = static_cast<unsigned>(static_cast<int>(16384.0f * v.frame.opacity));
    const unsigned short* effect = v.effect;
    MP_CCReducedRows(v.frame, t.y_start, t.y_end, [&](size_t i, const unsigned short* in, unsigned short* out) {
        const unsigned short* e = effect + i * 3;
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<unsigned short>((in[c] * (16384u - d) + e[c] * d) >> 14);
    });
}

// ---------------------------------------------------------------------------
// Weighed black and white points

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
    unsigned* hist = v.histograms + static_cast<size_t>(t.thread_index) * kTableEntries;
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
    black = 0.0f;
    white = 1.0f;
    bool whiteFound = false;
    unsigned long long cum = 0;
    const float upper = 1.0f - 0.25f * e;
    for (int j = 0; j < kTableEntries; ++j) {
        cum += hist[j];
        const float f = static_cast<float>(static_cast<double>(cum) / total);
        const float x = static_cast<float>(j) / 65535.0f;
        if (f <= e)
            black = x;
        if (!whiteFound && f > upper) {
            white = x;
            whiteFound = true;
        }
    }
}

int weighedBW(int w, int h, unsigned short* source, unsigned short* dest, MP_Params* params)
{
    const float s = params->p[0][0];
    float e = s * s * 0.25f + 0.00005f;
    e = !(e > 0.0f) ? 0.0f : (e > 1.0f ? 1.0f : e);
    MP_FrameBlock frame{w, h, source, dest, 0, 1.0f, 2};

    auto* hist = static_cast<unsigned*>(MP_malloc(kHistograms * kTableEntries * sizeof(unsigned)));
    if (!hist)
        return MP_OUTOFMEMORY;
    std::memset(hist, 0, kHistograms * kTableEntries * sizeof(unsigned));
    HistogramVars hv{source, w, hist};
    TaskFuncParams record{};
    record.variables = &hv;
    int r = MP_FrameRunSlices(&histogramTask, record, h, 1, kHistograms, 0, MP_FramePass::Cancellable);
    if (r != MP_SUCCESS) {
        std::free(hist);
        return r;
    }
    for (int k = 1; k < kHistograms; ++k)
        for (int j = 0; j < kTableEntries; ++j)
            hist[j] += hist[static_cast<size_t>(k) * kTableEntries + j];
    float black, white;
    findPoints(hist, static_cast<double>(w) * static_cast<double>(h) * 3.0, e, black, white);
    std::free(hist);
    C_AddMessage(_category, _progressstart + 0.5f * _progressdelta);

    if ((r = MP_calcPrepareGeometry(w, h, 2, params)) != MP_SUCCESS)
        return r;
    params->lummin = black;
    params->lummax = white;
    if (!MP_CCChooseFull(frame, params, 1)) {
        r = MP_calcPixelbwpoint(w, h, source, dest, 6, 6, params);
        if (r == MP_SUCCESS)
            C_AddMessage(_category, _progressstart + _progressdelta);
        return r;
    }
    auto* effect = static_cast<unsigned short*>(MP_malloc(pictureBytes(w, h)));
    if (!effect)
        return MP_OUTOFMEMORY;
    r = MP_calcPixelbwpoint(w, h, source, effect, 6, 6, params);
    if (r == MP_SUCCESS) {
        if (params->geometry_needed || frame.blendmode != 0) {
            r = MP_CCEffectBlendPass(w, h, source, effect, dest, frame.blendmode, frame.opacity, 2, params);
        } else {
            EffectVars v{frame, effect};
            r = MP_CCRowPass(&opacityTask, &v, params, h, 0);
        }
    }
    std::free(effect);
    if (r == MP_SUCCESS)
        C_AddMessage(_category, _progressstart + _progressdelta);
    return r;
}

// ---------------------------------------------------------------------------
// Dynamic brightness

// The six curve points of "Intensität" i and "Kompression" c into block 0.
void brightnessCurve(MP_Params& q, float i, float c)
{
    const float m = (i - 0.5f) * 2.0f;
    const float d = i - 0.5f;
    const float k = (d < 0.0f ? -d : d) * 2.0f * c;
    float y[4] = {0.2f + 0.16f * k, 0.4f + 0.08f * k, 0.6f - 0.08f * k, 0.8f - 0.16f * k};
    static constexpr float kDarken[4] = {0.15f, 0.24f, 0.26f, 0.19f};
    static constexpr float kBrighten[4] = {0.16f, 0.21f, 0.19f, 0.14f};
    for (int n = 0; n < 4; ++n)
        y[n] += (m < 0.0f ? kDarken[n] : kBrighten[n]) * m;
    const float points[12] = {0.0f, 0.0f, 0.2f, y[0], 0.4f, y[1], 0.6f, y[2], 0.8f, y[3], 1.0f, 1.0f};
    std::memcpy(q.p[0], points, sizeof(points));
}

// A private copy of the caller's record for a step: blend mode 0, opacity
// 100 and no geometry.
MP_Params stepRecord(const MP_Params* params)
{
    MP_Params q = *params;
    q.p[1][0] = 0.0f;
    q.p[1][1] = 100.0f;
    std::memset(q.p[2], 0, sizeof(q.p[2]));
    return q;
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
    MP_FrameBlock frame{w, h, source, dest, 0, 1.0f, 3};
    auto* effect = static_cast<unsigned short*>(MP_malloc(pictureBytes(w, h)));
    if (!effect)
        return MP_OUTOFMEMORY;

    MP_Params curve = stepRecord(params);
    brightnessCurve(curve, params->p[0][0], params->p[1][0]);
    int r = MP_calcPixelGradationLagrange(width, height, source, effect, srcBpp, dstBpp, &curve);
    if (r == MP_SUCCESS && twice) {
        MP_Params again = curve;
        r = MP_calcPixelGradationLagrange(width, height, effect, effect, dstBpp, dstBpp, &again);
    }
    if (r == MP_SUCCESS)
        r = MP_calcPrepareGeometry(w, h, 3, params);
    const bool layered = r == MP_SUCCESS && MP_CCChooseFull(frame, params, 2);
    if (r == MP_SUCCESS) {
        MP_Params points = stepRecord(params);
        points.p[0][0] = 0.0f; // the spread at its minimum
        unsigned short* target = twice && !layered ? dest : effect;
        r = MP_calcPixelWeighedBW(width, height, effect, target, dstBpp, dstBpp, &points);
        if (target == dest) {
            std::free(effect);
            return r;
        }
    }
    if (r == MP_SUCCESS) {
        if (layered)
            r = MP_CCEffectBlendPass(w, h, source, effect, dest, frame.blendmode, frame.opacity, 3, params);
        else if (MP_UI_GetIsCalculatingCancelRequest())
            r = MP_CANCELLED;
        else
            std::memcpy(dest, effect, pictureBytes(w, h));
    }
    std::free(effect);
    return r;
}

} // namespace

int MP_CCEffectBlendPass(int width, int height, const unsigned short* source, const unsigned short* effect,
                         unsigned short* dest, int blendmode, float opacity, int geometryBlock, MP_Params* params)
{
    EffectVars v{MP_FrameBlock{width, height, source, dest, blendmode, opacity, geometryBlock}, effect};
    return MP_CCRowPass(&effectBlendTask, &v, params, height, 0);
}

extern "C" {

int MP_calcPixelWeighedBW(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                          unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    return weighedBW(static_cast<int>(width), static_cast<int>(height), source, dest, params);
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

} // extern "C"
