// Multi-scale Retinex with colour restoration: the picture is blurred in the
// logarithmic domain at up to five Gaussian scales (a recursive Gaussian of
// fixed cost per sample whatever the sigma), the log ratio of each channel to
// its blurred surround is restored by the channel's share of the colour,
// stretched to 16 bits around a fixed centre, and mixed into the source by a
// curve over the pixel's mean brightness, a layer method, an opacity and the
// geometry masks. The luminance form blurs the luminance once and applies
// its term to all three channels.
#include "MP_calc_tm_frame.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_spline.h"
#include "MP_tmcolormap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" {
float RetinexScales[8];
}

namespace {

constexpr int kMaxWorkers = 32;

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Owned = std::unique_ptr<T[], FreeDeleter>;

template <class T>
Owned<T> allocate(size_t count)
{
    return Owned<T>(static_cast<T*>(MP_malloc(MP_ArrayBytes(count, 1, sizeof(T)))));
}

// Values every pass of one multi-scale run reads.
struct ScaleRun
{
    int width;
    int height;
    const unsigned short* source;
    const unsigned short* colmap; // luminance form in the adaptive mode
    float lum[3];
    int channel;                  // 0..2, or 3 for the luminance sum slot
    bool first;                   // first sigma: the sum starts
    float* A;
    float* B;
    float* O;                     // three floats per pixel
    float* lines;                 // two line buffers per worker
    size_t lineLength;
    MP_RXcoefs coefs;
    int lineCount;                // lines of the current filter pass
    size_t lineStep, sampleStride, lineLengthSamples;
    const float* in;
    float* out;
    unsigned short* result;
    int scales;
    float spread;
};

int runSlices(TaskFunc body, ScaleRun& run, int count, int workers)
{
    return MP_RunStripes(body, &run, 0, count, workers, MP_STRIPES_STOP);
}

void taskPrepare(TaskFuncParams t)
{
    const ScaleRun& r = *static_cast<const ScaleRun*>(t.variables);
    for (int64_t p = t.y_start; p < t.y_end; ++p) {
        const unsigned short* c = r.source + p * 3;
        float v;
        if (r.channel < 3) {
            v = static_cast<float>(c[r.channel]);
        } else if (r.colmap) {
            const unsigned short* m = r.colmap + p * 3;
            v = (c[0] * static_cast<float>(m[0]) + c[1] * static_cast<float>(m[1]) + c[2] * static_cast<float>(m[2])) *
                (1.0f / 32767.0f);
        } else {
            v = c[0] * r.lum[0] + c[1] * r.lum[1] + c[2] * r.lum[2];
        }
        r.A[p] = v / 256.0f + 1.0f;
    }
}

void taskSmooth(TaskFuncParams t)
{
    const ScaleRun& r = *static_cast<const ScaleRun*>(t.variables);
    float* w = r.lines + static_cast<size_t>(t.thread_index) * 2 * r.lineLength;
    float* y = w + r.lineLength;
    for (int64_t line = t.y_start; line < t.y_end; ++line) {
        const size_t start = static_cast<size_t>(line) * r.lineStep;
        MP_RX_gausssmooth(r.in + start, r.out + start, w, y, static_cast<int>(r.lineLengthSamples),
                          static_cast<int>(r.sampleStride), &r.coefs);
    }
}

void taskSum(TaskFuncParams t)
{
    const ScaleRun& r = *static_cast<const ScaleRun*>(t.variables);
    const int slot = r.channel < 3 ? r.channel : 2;
    for (int64_t p = t.y_start; p < t.y_end; ++p) {
        const float l = std::log(r.A[p]);
        r.O[p * 3 + slot] = r.first ? l : r.O[p * 3 + slot] + l;
    }
}

void taskSaturate(TaskFuncParams t)
{
    const ScaleRun& r = *static_cast<const ScaleRun*>(t.variables);
    const float N = static_cast<float>(r.scales);
    const bool luminance = r.channel == 3;
    for (int64_t p = t.y_start; p < t.y_end; ++p) {
        const unsigned short* c = r.source + p * 3;
        float* o = r.O + p * 3;
        const float G = o[2];
        const float S = std::log(static_cast<float>(c[0]) + c[1] + c[2] + 3.0f);
        for (int ch = 0; ch < 3; ++ch) {
            float J = static_cast<float>(c[ch]) + 1.0f;
            if (luminance && c[ch] < 7)
                J = 8.0f; // very dark channels count as 7
            const float sum = luminance ? G : o[ch];
            o[ch] = (std::log(128.0f * J) - S) * (std::log(J) - sum / N);
        }
    }
}

void taskFinalize(TaskFuncParams t)
{
    const ScaleRun& r = *static_cast<const ScaleRun*>(t.variables);
    const float low = 20.0f - 3.0f * r.spread;
    float range = 6.0f * r.spread;
    if (range == 0.0f)
        range = 1.0f;
    const float k = 65535.0f / range;
    for (int64_t i = t.y_start; i < t.y_end; ++i) {
        const float v = k * (r.O[i] - low);
        r.result[i] = !(v >= 0.0f) ? 0 : (v > 65535.0f ? 65535 : static_cast<unsigned short>(static_cast<int>(v)));
    }
}

// The multi-scale step of either form; MP_OUTOFMEMORY when a buffer cannot be
// had, MP_CANCELLED on a cancel request (the result buffer is then partial).
int multiscale(const unsigned short* source, unsigned short* result, int width, int height, int scales, float spread,
               float start, float step, int category, const unsigned short* colmap, const MP_Params* params,
               bool luminance)
{
    const int workers = std::clamp(MP_UI_GetIdealThreadCount(), 1, kMaxWorkers);
    const int N = std::clamp(scales, 1, 5);
    const int scale = std::clamp(std::max(width, height) / 20, 20, 250);
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    auto* O = static_cast<float*>(MP_UpdateBuffer(MP_ArrayBytes(pixels, 3, sizeof(float))));
    const size_t lineLength = static_cast<size_t>(std::max(width, height)) + 3;
    Owned<float> A = allocate<float>(pixels), B = allocate<float>(pixels);
    Owned<float> lines = allocate<float>(lineLength * 2 * static_cast<size_t>(workers));
    if (!O || !A || !B || !lines)
        return MP_OUTOFMEMORY;
    MP_RX_retinex_scales_distribution(RetinexScales, N, scale);

    ScaleRun run{};
    run.width = width;
    run.height = height;
    run.source = source;
    run.colmap = colmap;
    run.lum[0] = params->lumr;
    run.lum[1] = params->lumg;
    run.lum[2] = params->lumb;
    run.A = A.get();
    run.B = B.get();
    run.O = O;
    run.lines = lines.get();
    run.lineLength = lineLength;
    run.result = result;
    run.scales = N;
    run.spread = spread;
    const int P = static_cast<int>(std::min<size_t>(pixels, INT32_MAX));
    int done = 0;
    const int channels = luminance ? 1 : 3;
    for (int c = 0; c < channels; ++c) {
        run.channel = luminance ? 3 : c;
        if (int r = runSlices(taskPrepare, run, P, workers); r != MP_SUCCESS)
            return r;
        for (int i = 0; i < N; ++i) {
            MP_RX_compute_coefs3(&run.coefs, RetinexScales[i]);
            // Rows of A into B, then columns of B back into A.
            run.in = run.A;
            run.out = run.B;
            run.lineStep = static_cast<size_t>(width);
            run.sampleStride = 1;
            run.lineLengthSamples = static_cast<size_t>(width);
            if (int r = runSlices(taskSmooth, run, height, workers); r != MP_SUCCESS)
                return r;
            run.in = run.B;
            run.out = run.A;
            run.lineStep = 1;
            run.sampleStride = static_cast<size_t>(width);
            run.lineLengthSamples = static_cast<size_t>(height);
            if (int r = runSlices(taskSmooth, run, width, workers); r != MP_SUCCESS)
                return r;
            run.first = i == 0;
            if (int r = runSlices(taskSum, run, P, workers); r != MP_SUCCESS)
                return r;
            ++done;
            C_AddMessage(category, start + static_cast<float>(done) * 0.7f * step / static_cast<float>(channels * N));
        }
    }
    C_AddMessage(category, start + 0.7f * step);
    run.channel = luminance ? 3 : 0;
    if (int r = runSlices(taskSaturate, run, P, workers); r != MP_SUCCESS)
        return r;
    C_AddMessage(category, start + 0.8f * step);
    const size_t values = pixels * 3;
    if (values > static_cast<size_t>(INT32_MAX))
        return MP_BADSIZE;
    if (int r = runSlices(taskFinalize, run, static_cast<int>(values), workers); r != MP_SUCCESS)
        return r;
    C_AddMessage(category, start + 0.9f * step);
    return MP_SUCCESS;
}

// Mask table: the curve of p[5] over the mean brightness, times the strength.
struct MaskTable
{
    const MP_Params* params;
    float strength;
    void operator()(int first, int end) const
    {
        const float* c = params->p[5];
        MP_cubicSplineTable(first, end, MP_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7],
                            c[9], c[11]);
        for (int i = first; i < end; ++i)
            MP_temp2_table[i] *= strength;
    }
};

struct BlendVars
{
    MP_TMLayerPass pass;
    const unsigned short* result;
    MP_Params* params;
};

void taskBlendFull(TaskFuncParams t)
{
    const BlendVars& b = *static_cast<const BlendVars*>(t.variables);
    MP_TMFullRows(b.pass, b.params, t.y_start, t.y_end, [&](size_t pixel, int, int, const float* x, float* e) {
        const unsigned short* r = b.result + pixel * 3;
        const float m = MP_temp2_table[MP_TMIndex16((x[0] + x[1] + x[2]) * 0.33333f * 65535.0f)];
        for (int c = 0; c < 3; ++c)
            e[c] = x[c] * (1.0f - m) + static_cast<float>(r[c]) * MP_INV65535 * m;
    });
}

void taskBlendReduced(TaskFuncParams t)
{
    const BlendVars& b = *static_cast<const BlendVars*>(t.variables);
    const size_t first = static_cast<size_t>(t.y_start) * static_cast<size_t>(b.pass.width);
    const size_t end = static_cast<size_t>(t.y_end) * static_cast<size_t>(b.pass.width);
    for (size_t p = first; p < end; ++p) {
        const unsigned short* s = b.pass.source + p * 3;
        const unsigned short* r = b.result + p * 3;
        unsigned short* d = b.pass.dest + p * 3;
        const float m = MP_temp2_table[MP_TMIndex16((static_cast<float>(s[0]) + s[1] + s[2]) * 0.33333f)];
        for (int c = 0; c < 3; ++c)
            d[c] = MP_NBClamp16(static_cast<float>(s[c]) * (1.0f - m) + static_cast<float>(r[c]) * m);
    }
}

// Everything after the buffers: mask table, multi-scale step, geometry and
// the blend into the destination (which may be the source).
int retinexRun(int w, int h, unsigned short* source, unsigned short* dest, MP_Params* params, unsigned short* R,
               unsigned short* M, bool luminance, bool closingMessage)
{
    const float s = luminance ? MP_pow(params->p[1][0], 0.8f) : params->p[1][0];
    const float a = luminance ? 1.25f + 2.25f * params->p[2][0] : 1.0f + 1.5f * params->p[2][0];
    const int N = std::clamp(MP_FrameTruncControl(1.0f + 4.0f * params->p[0][0], 1, 5), 1, 5);
    const float start = _progressstart;
    const float step = _progressdelta;
    const int category = _category;
    const bool adaptive = luminance && MP_TMColmapInUse();
    if (adaptive)
        if (int r = MP_calcTMcalcColmap(source, M, w, h, 6, 6, 0.25f); r != MP_SUCCESS)
            return r;
    MaskTable table{params, s};
    if (int r = MP_TMTablePass(table); r != MP_SUCCESS)
        return r;
    int r = multiscale(source, R, w, h, N, a, start, step, category, adaptive ? M : nullptr, params, luminance);
    if (r != MP_SUCCESS)
        return r;
    if ((r = MP_calcPrepareGeometry(w, h, MP_TM_GEOMETRYBLOCK, params)) != MP_SUCCESS)
        return r;
    BlendVars b{};
    MP_TMReadLayer(params, 6, b.pass.blendmode, b.pass.opacity);
    b.pass.width = w;
    b.pass.height = h;
    b.pass.source = source;
    b.pass.dest = dest;
    b.pass.geometryblock = MP_TM_GEOMETRYBLOCK;
    b.result = R;
    b.params = params;
    const bool full = b.pass.blendmode > 0 || b.pass.opacity < 1.0f || params->geometry_needed != 0;
    TaskFuncParams task{};
    task.params = params;
    task.variables = &b;
    r = MP_TMRunBands(full ? taskBlendFull : taskBlendReduced, task, h, 0, MP_TMPass::Committed);
    if (r == MP_SUCCESS && closingMessage)
        C_AddMessage(category, start + step);
    return r;
}

int retinexDriver(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, MP_Params* params,
                  bool luminance)
{
    if (!source || !dest || !params)
        return MP_ZEROPOINTER;
    if (width == 0 || height == 0)
        return MP_SUCCESS;
    if (width > INT32_MAX || height > INT32_MAX)
        return MP_BADSIZE;
    const size_t pixels = static_cast<size_t>(width) * height;
    Owned<unsigned short> R = allocate<unsigned short>(pixels * 3);
    Owned<unsigned short> M = luminance ? allocate<unsigned short>(pixels * 3) : nullptr;
    if (!R || (luminance && !M)) {
        C_AddMessage(_category, _progressstart + _progressdelta);
        return MP_OUTOFMEMORY;
    }
    return retinexRun(static_cast<int>(width), static_cast<int>(height), source, dest, params, R.get(), M.get(),
                      luminance, true);
}

} // namespace

extern "C" {

void MP_RX_retinex_scales_distribution(float* sigmas, int count, int scale)
{
    const float spanDivisor = static_cast<float>(std::max(1, count - 1));
    for (int i = 0; i < count; ++i) {
        const float f = static_cast<float>(i) / spanDivisor;
        sigmas[i] = 2.0f + f * f * static_cast<float>(scale) * 0.5f;
    }
}

void MP_RX_compute_coefs3(MP_RXcoefs* c, float sigma)
{
    const float q = sigma >= 2.5f ? 0.98711f * sigma - 0.9633f : 3.97156f - 4.14554f * std::sqrt(1.0f - 0.26891f * sigma);
    const float q2 = q * q;
    const float q3 = q2 * q;
    c->b0 = 1.57825f + 2.44413f * q + 1.4281f * q2 + 0.422205f * q3;
    c->b1 = 2.44413f * q + 2.85619f * q2 + 1.26661f * q3;
    c->b2 = -(1.4281f * q2 + 1.26661f * q3);
    c->b3 = 0.422205f * q3;
    c->B = 1.0f - (c->b1 + c->b2 + c->b3) / c->b0;
}

void MP_RX_gausssmooth(const float* in, float* out, float* w, float* y, int n, int stride, const MP_RXcoefs* c)
{
    if (n <= 0)
        return;
    const size_t s = static_cast<size_t>(stride);
    // Three samples of history before the line: its first value.
    w[0] = w[1] = w[2] = in[0];
    for (int k = 0; k < n; ++k)
        w[k + 3] = c->B * in[static_cast<size_t>(k) * s] + (c->b1 * w[k + 2] + c->b2 * w[k + 1] + c->b3 * w[k]) / c->b0;
    // y[k] lives at y[k]; three samples after the line hold its last forward
    // value.
    y[n] = y[n + 1] = y[n + 2] = w[n + 2];
    for (int k = n - 1; k >= 0; --k) {
        y[k] = c->B * w[k + 3] + (c->b1 * y[k + 1] + c->b2 * y[k + 2] + c->b3 * y[k + 3]) / c->b0;
        out[static_cast<size_t>(k) * s] = y[k];
    }
}

void MP_RX_gausssmooth_hor(const float* in, float* out, float* w, float* y, int n, const MP_RXcoefs* c)
{
    MP_RX_gausssmooth(in, out, w, y, n, 1, c);
}

void MP_RX_compute_mean_var(const float* values, float* mean, float* deviation, int count, int stride)
{
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < 3; ++k)
            sum += values[static_cast<size_t>(i) * stride + k];
    const double m = count > 0 && stride > 0 ? sum / (static_cast<double>(count) * stride) : 0.0;
    double sq = 0.0;
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < 3; ++k) {
            const double d = values[static_cast<size_t>(i) * stride + k] - m;
            sq += d * d;
        }
    *mean = static_cast<float>(m);
    *deviation = static_cast<float>(count > 0 && stride > 0 ? std::sqrt(sq / (static_cast<double>(count) * stride)) : 0.0);
}

int MP_MultiscaleRetinex(const unsigned short* source, unsigned short* result, int width, int height, int channels,
                         int scales, float spread, float progressStart, float progressStep, int category,
                         const MP_Params* params)
{
    (void)channels;
    return multiscale(source, result, width, height, scales, spread, progressStart, progressStep, category, nullptr,
                      params, false);
}

int MP_MultiscaleLumRetinex(const unsigned short* source, unsigned short* result, int width, int height, int channels,
                            int scales, float spread, float progressStart, float progressStep, int category,
                            const MP_Params* params, const unsigned short* colmap)
{
    (void)channels;
    return multiscale(source, result, width, height, scales, spread, progressStart, progressStep, category,
                      MP_TMColmapInUse() ? colmap : nullptr, params, true);
}

int MP_calcPixelRetinex(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                        unsigned, MP_Params* params)
{
    return retinexDriver(width, height, source, dest, params, false);
}

int MP_calcPixelLumRetinex(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    return retinexDriver(width, height, source, dest, params, true);
}

int MP_ITER_calcPixelRetinex(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                             unsigned, MP_Params* params, unsigned short* result)
{
    if (!result)
        return MP_OUTOFMEMORY;
    if (!source || !dest || !params)
        return MP_ZEROPOINTER;
    if (width == 0 || height == 0)
        return MP_SUCCESS;
    return retinexRun(static_cast<int>(width), static_cast<int>(height), source, dest, params, result, nullptr, false,
                      false);
}

int MP_ITER_calcPixelLumRetinex(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                unsigned, unsigned, MP_Params* params, unsigned short* result, unsigned short* colmap)
{
    if (!result || !colmap)
        return MP_OUTOFMEMORY;
    if (!source || !dest || !params)
        return MP_ZEROPOINTER;
    if (width == 0 || height == 0)
        return MP_SUCCESS;
    return retinexRun(static_cast<int>(width), static_cast<int>(height), source, dest, params, result, colmap, true,
                      false);
}

} // extern "C"
