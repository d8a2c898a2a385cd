#include "MP_calccl_exposure.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calccl_frame.h"
#include "MP_math.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kTableEntries = 65536;

// ---------------------------------------------------------------------------
// Exposure value

struct ExposureVars
{
    MP_FrameBlock frame;
    float* scratch; // width x height x 3 floats: the curve's value per channel
    float lo, hi, k;
};

void exposureCurveTask(TaskFuncParams t)
{
    const ExposureVars& v = *static_cast<const ExposureVars*>(t.variables);
    const size_t w = static_cast<size_t>(v.frame.width);
    const size_t first = static_cast<size_t>(t.y_start) * w * 3;
    const size_t end = static_cast<size_t>(t.y_end) * w * 3;
    for (size_t i = first; i < end; ++i)
        v.scratch[i] = MP_temp_table[v.frame.source[i]];
}

// The stretch of the darkened range [lo, hi] by k (0 when brightening).
inline float exposureEffect(const ExposureVars& v, float s)
{
    return (1.0f - v.k) * s + (s - v.lo) * v.k / (v.hi - v.lo);
}

void exposureFullTask(TaskFuncParams t)
{
    const ExposureVars& v = *static_cast<const ExposureVars*>(t.variables);
    MP_CCFullRows<MP_CCRead::Plain>(v.frame, t.params, t.y_start, t.y_end,
                                    [&v](size_t i, const unsigned short*, const float*, float* e) {
                                        const float* s = v.scratch + i * 3;
                                        for (int c = 0; c < 3; ++c)
                                            e[c] = exposureEffect(v, s[c]);
                                    });
}

void exposureReducedTask(TaskFuncParams t)
{
    const ExposureVars& v = *static_cast<const ExposureVars*>(t.variables);
    MP_CCReducedRows(v.frame, t.y_start, t.y_end, [&v](size_t i, const unsigned short*, unsigned short* out) {
        const float* s = v.scratch + i * 3;
        for (int c = 0; c < 3; ++c) {
            const float e = exposureEffect(v, s[c]);
            out[c] = e < 0.0f ? 0 : (e > 1.0f ? 65535 : MP_FrameWriteBack(e));
        }
    });
}

// The range of the darkened picture: the smallest and largest channel sum of
// a pixel, a third of each.
void darkenedRange(const ExposureVars& v, size_t pixels, float& lo, float& hi)
{
    float smin = 1000000000.0f;
    float smax = 0.0f;
    for (size_t i = 0; i < pixels; ++i) {
        const float* s = v.scratch + i * 3;
        const float sum = s[0] + s[1] + s[2];
        smin = sum < smin ? sum : smin;
        smax = sum > smax ? sum : smax;
    }
    lo = smin / 3.0f;
    hi = smax / 3.0f;
    if (lo < 0.0f)
        lo = 0.0f;
    if (hi > 1.0f)
        hi = 1.0f;
}

// ---------------------------------------------------------------------------
// Synthetic exposure

struct SyntheticVars
{
    MP_FrameBlock frame;
    float offset;
    float lum[3];
};

// Every channel times a factor of the pixel's luminance, plus the offset.
template <bool Brighter>
void syntheticTask(TaskFuncParams t)
{
    const SyntheticVars& v = *static_cast<const SyntheticVars*>(t.variables);
    MP_CCReducedRows(v.frame, t.y_start, t.y_end, [&v](size_t, const unsigned short* in, unsigned short* out) {
        const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
        const float L = v.lum[0] * c[0] + v.lum[1] * c[1] + v.lum[2] * c[2];
        const float f = MP_temp_table[MP_TableIndex(L + 0.001f)];
        for (int k = 0; k < 3; ++k) {
            const float x = c[k] * f + v.offset;
            // One end of the range is reached only in the task's direction;
            // the other bound only keeps odd records from wrapping.
            if constexpr (Brighter)
                out[k] = x > 1.0f ? 65535 : (x > 0.0f ? MP_FrameWriteBack(x) : 0);
            else
                out[k] = x < 0.0f ? 0 : (x < 1.0f ? MP_FrameWriteBack(x) : 65535);
        }
    });
}

// ---------------------------------------------------------------------------
// Colour-space conversion

struct ConversionVars
{
    MP_FrameBlock frame;
    long long A[9]; // RGB to XYZ, x 1024
    long long B[9]; // XYZ to the working RGB, x 1024
};

void conversionTask(TaskFuncParams t)
{
    const ConversionVars& v = *static_cast<const ConversionVars*>(t.variables);
    const long long* A = v.A;
    const long long* B = v.B;
    MP_CCReducedRows(v.frame, t.y_start, t.y_end, [A, B](size_t, const unsigned short* in, unsigned short* out) {
        const long long R = in[0], G = in[1], Bl = in[2];
        // X is four times A . RGB: the two shifts bring the 1/1024 units of
        // both matrices back to the 16-bit scale. The sums are formed in 64
        // bits so that no coefficient can overflow them.
        long long X[3];
        for (int k = 0; k < 3; ++k)
            X[k] = (A[3 * k] * R + A[3 * k + 1] * G + A[3 * k + 2] * Bl) >> 8;
        for (int k = 0; k < 3; ++k) {
            const long long y = (B[3 * k] * X[0] + B[3 * k + 1] * X[1] + B[3 * k + 2] * X[2]) >> 12;
            out[k] = static_cast<unsigned short>(y < 0 ? 0 : (y > 65535 ? 65535 : y));
        }
    });
}

} // namespace

extern "C" {

int MP_calcPixelExposureValue(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const float ev = (params->p[0][0] - 0.5f) * 2.0f;
    const float adj = (params->p[1][0] - 0.5f) * 2.0f;
    const float x = (0.1f * adj + ev) / 1.1f;

    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    auto* scratch = static_cast<float*>(MP_UpdateBuffer(MP_ArrayBytes(pixels, 3, sizeof(float))));
    if (!scratch)
        return MP_OUTOFMEMORY;

    // Brightening: gains up to 6.5 with exponents down to 1/1.5; darkening:
    // gains down to 1/4.75 with exponents up to 2. Entries are not capped.
    const float a = MP_fabs(x);
    const float e = 1.0f / (1.0f + 0.5f * MP_sign(x) * a * a);
    const float g = x >= 0.0f ? 1.0f + 5.5f * a : 1.0f / (1.0f + 3.75f * a);
    auto curve = [e, g](int first, int end) {
        for (int i = first; i < end; ++i)
            MP_temp_table[i] = MP_pow(static_cast<float>(i) * MP_INV65535 * g, e);
    };
    if (const int r = MP_CCTablePass(curve); r != MP_SUCCESS)
        return r;

    ExposureVars v{};
    v.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 3};
    v.scratch = scratch;
    if (const int r = MP_CCRowPass(&exposureCurveTask, &v, params, h, 8, MP_FramePass::Cancellable); r != MP_SUCCESS)
        return r;

    v.lo = 0.0f;
    v.hi = 1.0f;
    v.k = 0.0f;
    if (x < 0.0f) {
        darkenedRange(v, pixels, v.lo, v.hi);
        v.k = 0.1f * a;
        if (v.lo >= v.hi)
            v.hi = v.lo + 0.001f;
    }
    if (const int r = MP_calcPrepareGeometry(w, h, 3, params); r != MP_SUCCESS)
        return r;
    const bool full = MP_CCChooseFull(v.frame, params, 2);
    return MP_CCRowPass(full ? &exposureFullTask : &exposureReducedTask, &v, params, h, 0);
}

int MP_calcPixelReExposePicture(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // Exactly 1 for equal values; below 1 (brighter) for a larger new value.
    const float q = MP_pow(1.5f - params->p[1][0], 1.3f) / MP_pow(1.5f - params->p[0][0], 1.3f);
    std::unique_ptr<unsigned short[], decltype(&std::free)> table(
        static_cast<unsigned short*>(MP_malloc(kTableEntries * sizeof(unsigned short))), &std::free);
    if (!table)
        return MP_OUTOFMEMORY;
    unsigned short* entries = table.get();
    auto fill = [entries, q](int first, int end) {
        for (int i = first; i < end; ++i) {
            const float y = MP_pow(static_cast<float>(i) * MP_INV65535, q) * 65535.0f;
            // An exponent that is no number or negative (values outside the
            // controls' range) must not make the conversion undefined.
            entries[i] = !(y > 0.0f) ? 0 : (y >= 65535.0f ? 65535 : static_cast<unsigned short>(static_cast<int>(y)));
        }
    };
    if (const int r = MP_CCTablePass(fill); r != MP_SUCCESS)
        return r;
    MP_CCLookupVars v{MP_FrameBlock{w, h, source, dest, 0, 1.0f, 0}, {entries, entries, entries}};
    return MP_CCRowSplit(&MP_CCLookupTask, &v, params, h);
}

int MP_calcPixelSyntheticExposePicture(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                       unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const float value = params->p[0][0];
    const bool brighter = value > 0.5f;
    const float u = brighter ? (value - 0.5f) * 2.0f : (0.5f - value) * 2.0f;
    const float exponent = brighter ? 1.0f / (1.0f + 2.0f * u) : 1.0f + 2.0f * u;
    SyntheticVars v{};
    v.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 0};
    v.offset = brighter ? 0.5f * u : -0.125f * u;
    v.lum[0] = params->lumr;
    v.lum[1] = params->lumg;
    v.lum[2] = params->lumb;
    // Entry 0 (infinite when brightening) is never read: the index of a
    // luminance is taken at L + 0.001.
    auto fill = [exponent](int first, int end) {
        for (int i = first; i < end; ++i)
            MP_temp_table[i] = MP_pow(static_cast<float>(i) * MP_INV65535, exponent - 1.0f);
    };
    if (const int r = MP_CCTablePass(fill); r != MP_SUCCESS)
        return r;
    return MP_CCRowSplit(brighter ? &syntheticTask<true> : &syntheticTask<false>, &v, params, h);
}

int MP_calcPixelColorSpaceConversion(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                     unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    ConversionVars v{};
    v.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 0};
    // Coefficients of any value stay defined; the picture model's matrices
    // lie far inside the clamp.
    for (int k = 0; k < 9; ++k) {
        v.A[k] = MP_FrameTruncControl(params->p[3][k] * 1024.0f, -(1 << 24), 1 << 24);
        v.B[k] = MP_FrameTruncControl(params->p[4][k] * 1024.0f, -(1 << 24), 1 << 24);
    }
    return MP_CCRowPass(&conversionTask, &v, params, h, 0);
}

} // extern "C"
