// The relief kernels treat the luminance as a height field, estimate its
// slope at every pixel from a window of odd weights (separable: one weight
// per column, one per row), and light the surface from a direction set by a
// position control:
//   LightTuner    multiplies each pixel by the shading |cos|^e (1 + e / 2);
//   AddReflector  adds coloured light growing with the pixel's luminance and
//                 how directly it faces the reflector;
//   SoftRelief    shades a blurred luminance surface with a strong gain and
//                 tints the shaded colour towards a colour at its own
//                 luminance.
// They read the plane and their own pixel only, so they write the
// destination directly; panorama columns wrap by true modulo, computed, with
// no table to allocate.
#include "MP_calc_nbfx.h"

#include "MP_alloc.h"
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_calc_nbfxrun.h"
#include "MP_calccl_gradient.h"
#include "MP_math.h"
#include "MP_temptables.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

enum class Kind
{
    Tuner,
    Reflector,
    Relief,
};

struct ReliefBlock
{
    MP_NBBlock nb;
    Kind kind;
    int radius;
    float light[3];
    float lightLength; // |light|
    float exponent;
    float colour[3];   // reflector or tint colour
    float reflectorScale; // reflector: 1 / (largest channel + 0.001)
    float tint;        // soft relief: tint amount
    float* surface;    // one float per pixel, 0..1
    short* half;       // soft relief: half luminance before the blur
};

ReliefBlock& blockOf(const TaskFuncParams& t)
{
    return *static_cast<ReliefBlock*>(t.variables);
}

// Luminance in 14-bit weights of the record, right-shifted by `shift`.
template <class Store>
void luminanceRows(const ReliefBlock& v, const MP_Params* p, int first, int end, int shift, Store&& store)
{
    const int64_t wr = static_cast<int>(16384.0f * p->lumr);
    const int64_t wg = static_cast<int>(16384.0f * p->lumg);
    const int64_t wb = static_cast<int>(16384.0f * p->lumb);
    const size_t w = static_cast<size_t>(v.nb.frame.width);
    for (int y = first; y < end; ++y)
        for (size_t x = 0; x < w; ++x)
        {
            const size_t i = static_cast<size_t>(y) * w + x;
            const unsigned short* c = v.nb.frame.source + i * 3;
            store(i, (wg * c[1] + wr * c[0] + wb * c[2]) >> shift);
        }
}

void surfaceTask(TaskFuncParams t)
{
    ReliefBlock& v = blockOf(t);
    luminanceRows(v, t.params, t.y_start, t.y_end, 14,
                  [&](size_t i, int64_t L) { v.surface[i] = static_cast<float>(L) * MP_INV65535; });
}

void halfTask(TaskFuncParams t)
{
    ReliefBlock& v = blockOf(t);
    luminanceRows(v, t.params, t.y_start, t.y_end, 15, [&](size_t i, int64_t L) {
        v.half[i] = static_cast<short>(L > 32767 ? 32767 : (L < 0 ? 0 : L));
    });
}

void blurredSurfaceTask(TaskFuncParams t)
{
    ReliefBlock& v = blockOf(t);
    const size_t w = static_cast<size_t>(v.nb.frame.width);
    for (size_t i = static_cast<size_t>(t.y_start) * w; i < static_cast<size_t>(t.y_end) * w; ++i)
        v.surface[i] = static_cast<float>(v.half[i]) * 0.000030517578f;
}

void gainTable(TaskFuncParams t)
{
    const ReliefBlock& v = blockOf(t);
    const float e = v.exponent;
    for (int i = t.y_start; i < t.y_end; ++i)
        MP_temp_table[i] = std::pow(static_cast<float>(i) * MP_INV65535, e) * (e * 0.5f + 1.0f);
}

// Slope (gx, gy) of the surface at (x, y) against the centre value P.
void slope(const ReliefBlock& v, const short* lx, int x, int y, float P, float& gx, float& gy)
{
    const float* sw = MP_GradientSignedWeights();
    const float* aw = MP_GradientAbsoluteWeights();
    const int r = v.radius;
    const int w = v.nb.frame.width;
    const int h = v.nb.frame.height;
    float sx = 0.0f, ax = 0.0f, sy = 0.0f, ay = 0.0f;
    const int dyFirst = -r > -y ? -r : -y;
    const int dyLast = r < h - 1 - y ? r : h - 1 - y;
    for (int dy = dyFirst; dy <= dyLast; ++dy)
    {
        // A half width is odd, one more than an even radius at most.
        int hw = lx[MP_LOCALEXP_HALF + dy];
        hw = hw < 0 ? 0 : (hw > r + 1 ? r + 1 : hw);
        const float* row = v.surface + static_cast<size_t>(y + dy) * static_cast<size_t>(w);
        float rs = 0.0f;
        int count = 0;
        if (v.nb.walk.panorama && (x - hw < 0 || x + hw >= w))
        {
            for (int dx = -hw; dx <= hw; ++dx)
            {
                const int col = ((x + dx) % w + w) % w;
                const float d = P - row[col];
                sx += d * sw[dx];
                ax += aw[dx];
                rs += d;
            }
            count = 2 * hw + 1;
        }
        else
        {
            const int first = -hw > -x ? -hw : -x;
            const int last = hw < w - 1 - x ? hw : w - 1 - x;
            for (int dx = first; dx <= last; ++dx)
            {
                const float d = P - row[x + dx];
                sx += d * sw[dx];
                ax += aw[dx];
                rs += d;
            }
            count = last >= first ? last - first + 1 : 0;
        }
        sy += rs * sw[dy];
        ay += static_cast<float>(count) * aw[dy];
    }
    gx = ax > 0.0f ? sx / ax : sx;
    gy = ay > 0.0f ? sy / ay : sy;
}

float lum(const MP_Params* p, const float* c)
{
    return p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
}

// One tint step: the direction of colour + tint at the luminance of `of`.
void tintStep(const ReliefBlock& v, const MP_Params* p, const float* dir, const float* of, const float* shaded,
              float* out)
{
    float u[3] = {v.colour[0] + dir[0], v.colour[1] + dir[1], v.colour[2] + dir[2]};
    const float N = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
    if (N > 0.0f)
    {
        const float inv = 1.0f / std::sqrt(N);
        for (float& c : u)
            c *= inv;
    }
    else
        u[0] = u[1] = u[2] = 0.57734996f;
    const float R = lum(p, of) / (lum(p, u) + 0.001f) * v.tint;
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = u[ch] * R + shaded[ch] * (1.0f - v.tint);
}

// The effect colour of pixel (x, y) with channels c on 0..1; for the light
// tuner also the gain alone (its reduced path scales the 16-bit words).
void effect(const ReliefBlock& v, const MP_Params* p, int x, int y, const float* c, float* e, float& gain)
{
    const size_t pixel = MP_NBFXPixel(v.nb.walk, x, y);
    const float P = v.kind == Kind::Relief ? lum(p, c) : v.surface[pixel];
    float gx, gy;
    slope(v, p->lx, x, y, P, gx, gy);
    const float* L = v.light;
    if (v.kind == Kind::Reflector)
    {
        const float a = (gx * L[0] + L[1] * gy + L[2] * 0.125f) / (std::sqrt(gx * gx + gy * gy + 0.015625f) * v.lightLength);
        const float M = 0.95f * P * (std::pow(std::fabs(a), v.exponent) * (1.0f + v.exponent * 0.5f)) * v.lightLength;
        for (int ch = 0; ch < 3; ++ch)
            e[ch] = c[ch] + v.colour[ch] * v.reflectorScale * M;
        return;
    }
    if (v.kind == Kind::Relief)
    {
        gx *= 40.0f;
        gy *= 40.0f;
    }
    const float a = (L[0] * gx + L[1] * gy + L[2]) / (std::sqrt(gy * gy + gx * gx + 1.0f) * v.lightLength);
    gain = MP_temp_table[MP_NBFXIndex16(std::fabs(a) * 65535.0f)];
    if (v.kind == Kind::Tuner)
    {
        for (int ch = 0; ch < 3; ++ch)
            e[ch] = c[ch] * gain;
        return;
    }
    const float S[3] = {c[0] * gain, c[1] * gain, c[2] * gain};
    float T1[3];
    tintStep(v, p, S, S, S, T1);
    tintStep(v, p, T1, T1, S, e);
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = e[ch] < 0.0f ? 0.0f : (e[ch] > 1.0f ? 1.0f : e[ch]);
}

void fullTask(TaskFuncParams t)
{
    const ReliefBlock& v = blockOf(t);
    MP_FrameFullRows(v.nb.frame, t.params, t.y_start, t.y_end,
                     [&](int x, int y, const unsigned short*, const float* u, float* e) {
                         float gain;
                         effect(v, t.params, x, y, u, e, gain);
                     });
}

void reducedTask(TaskFuncParams t)
{
    const ReliefBlock& v = blockOf(t);
    MP_FrameReducedRows(v.nb.frame, t.y_start, t.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const float u[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
        float e[3];
        float gain = 1.0f;
        effect(v, t.params, x, y, u, e, gain);
        if (v.kind == Kind::Tuner)
        {
            for (int ch = 0; ch < 3; ++ch)
                d[ch] = MP_NBClamp16(static_cast<float>(c[ch]) * gain);
            return;
        }
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = MP_NBStore(e[ch]);
    });
}

// Light tuner and reflector: w(k) = sign(k) / (s pi) exp(-k^2 / s), s = r^2,
// the derivative of a Gaussian of width r.
void gaussianSlopeWeights(int r)
{
    float* sw = MP_GradientSignedWeights();
    float* aw = MP_GradientAbsoluteWeights();
    const float s = static_cast<float>(r * r);
    for (int k = -(r + 1); k <= r + 1; ++k)
    {
        const float kf = static_cast<float>(k);
        sw[k] = MP_sign(kf) / (s * 3.1415927f) * std::exp(-(kf * kf) / s);
        aw[k] = MP_fabs(sw[k]);
    }
}

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};

int runRelief(Kind kind, unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
              MP_Params* params)
{
    ReliefBlock v{};
    v.kind = kind;
    const int geometry = kind == Kind::Tuner ? 4 : (kind == Kind::Reflector ? 3 : 7);
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, geometry, result))
        return result;
    const int w = v.nb.frame.width;
    const int h = v.nb.frame.height;
    const float scale = params->previewscalingfactor * params->unit_kernel_multiplier;
    const float size = kind == Kind::Reflector ? 25.0f * scale : 50.0f * params->p[0][0] * scale;
    v.radius = MP_FrameTruncControl(size, 1, MP_GRADIENT_MAXRADIUS);

    const float* position = params->p[kind == Kind::Tuner ? 2 : (kind == Kind::Reflector ? 0 : 4)];
    const float spread = kind == Kind::Relief ? 0.95f : 0.5f;
    v.light[0] = (position[0] - 0.5f) * spread;
    v.light[1] = spread * (position[1] - 0.5f);
    v.light[2] = kind == Kind::Reflector ? 0.15f : 0.1f;
    v.lightLength = std::sqrt(v.light[0] * v.light[0] + v.light[1] * v.light[1] + v.light[2] * v.light[2]);
    v.exponent = kind == Kind::Tuner ? params->p[1][0] * 2.0f + 0.001f
                                     : (kind == Kind::Reflector ? 4.001f : 0.001f + params->p[1][0] * 1.5f);
    const float* colour = params->p[kind == Kind::Reflector ? 1 : 5];
    for (int ch = 0; ch < 3; ++ch)
        v.colour[ch] = colour[2 + ch];
    v.reflectorScale = 1.0f / (MP_max(MP_max(v.colour[0], v.colour[1]), v.colour[2]) + 0.001f);
    v.tint = params->p[3][0];

    v.surface = static_cast<float*>(MP_UpdateBuffer(MP_FrameBufferBytes(w, h, sizeof(float))));
    std::unique_ptr<short, FreeDeleter> half;
    if (kind == Kind::Relief)
    {
        half.reset(static_cast<short*>(MP_malloc(MP_FrameBufferBytes(w, h, sizeof(short)))));
        v.half = half.get();
    }
    if (!v.surface || (kind == Kind::Relief && !half))
        return MP_OUTOFMEMORY;

    const TaskFuncParams record = MP_NBRecord(&v, params);
    const int slices = MP_FrameSliceCount();
    int r;
    if (kind == Kind::Relief)
    {
        r = MP_FrameRunRowSlices(halfTask, record, h, slices, MP_FramePass::Cancellable);
        if (r != MP_SUCCESS)
            return r;
        // Two box passes of radius Rb, wrapping at all four edges.
        const int Rb = static_cast<int>(MP_max(static_cast<float>(w), static_cast<float>(h)) *
                                        (0.001f + params->p[2][0] * 0.05f) * 0.5f);
        auto blur = std::make_unique<MP_Params>();
        blur->p[0][0] = static_cast<float>(2 * Rb);
        blur->p[1][0] = 2.0f;
        r = MP_BlurSignedShortBufferNoClip(w, h, v.half, v.half, 2, 2, blur.get());
        if (r != MP_SUCCESS)
            return r == MP_CANCELLED ? r : MP_OUTOFMEMORY;
        r = MP_FrameRunRowSlices(blurredSurfaceTask, record, h, slices, MP_FramePass::Cancellable);
        MP_GradientFillWeights(v.radius);
    }
    else
    {
        r = MP_FrameRunRowSlices(surfaceTask, record, h, slices, MP_FramePass::Cancellable);
        gaussianSlopeWeights(v.radius);
    }
    if (r != MP_SUCCESS)
        return r;

    MP_NBFXPlan plan;
    plan.table = kind == Kind::Reflector ? nullptr : gainTable;
    plan.full = fullTask;
    plan.reduced = reducedTask;
    plan.comboBlock = kind == Kind::Tuner ? 3 : (kind == Kind::Reflector ? 2 : 6);
    plan.ownOutput = false;
    plan.plane = false;
    return MP_NBFXRun(v.nb, &v, params, plan);
}

} // namespace

extern "C" {

int MP_calcPixelLightTuner(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    return runRelief(Kind::Tuner, width, height, source, dest, params);
}

int MP_calcPixelAddReflector(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                             unsigned, MP_Params* params)
{
    return runRelief(Kind::Reflector, width, height, source, dest, params);
}

int MP_calcPixelSoftRelief(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    return runRelief(Kind::Relief, width, height, source, dest, params);
}

} // extern "C"
