/*
 * Evens out areas near a chosen base brightness while leaving textured areas alone. Two other
 * kernels first build a desaturated, detail-reduced version P in a private buffer; texturePass
 * then measures on the untouched source how flat each pixel's surroundings are, and mixPass blends
 * P with the source by flatness and by closeness to the base colour. mixPass reads the shared
 * tables MP_itemp_table and MP_itemp2_table, so both must be filled before it runs. The merge into
 * `dest` comes last, and a failing step returns before it.
 */
#include "MP_calccl_flatten.h"

#include "MP_alloc.h"
#include "MP_blur.h"
#include "MP_calccl_colour.h"
#include "MP_calccl_frame.h"
#include "MP_calccl_softlayer.h"
#include "MP_calccl_weighed.h"
#include "MP_math.h"
#include "MP_tasks.h"

#include <cstdlib>
#include <memory>

namespace {

// The result is null when MP_malloc fails, so callers must test it. The deleter matches the C
// allocation and frees the buffer on every early return.
template <class T>
std::unique_ptr<T[], decltype(&std::free)> allocate(size_t bytes)
{
    return {static_cast<T*>(MP_malloc(bytes)), &std::free};
}

struct FlattenVars
{
    const unsigned short* input;
    unsigned short* flattened; // P
    unsigned short* flatness;  // 65,535 where the picture is flat
    unsigned short* grey;      // (R + G + B) / 3
    int width, height;
};

// Mean absolute grey difference over the 7 x 7 window (cut at the edges):
// up to 2.5 % of full scale counts as flat, from 26.875 % on not at all.
void texturePass(TaskFuncParams t)
{
    const FlattenVars& v = *static_cast<const FlattenVars*>(t.variables);
    const size_t W = static_cast<size_t>(v.width);
    auto sumAt = [&v, W](int x, int y) {
        const unsigned short* p = v.input + (static_cast<size_t>(y) * W + static_cast<size_t>(x)) * 3;
        return static_cast<int>(p[0]) + p[1] + p[2];
    };
    // Rows can be split among tasks: the window reads only the input, and each task writes only
    // its own rows of flatness and grey.
    for (int y = t.y_start; y < t.y_end; ++y) {
        const int y0 = MP_imax(0, y - 3), y1 = MP_imin(v.height - 1, y + 3);
        for (int x = 0; x < v.width; ++x) {
            const int f = sumAt(x, y);
            const int x0 = MP_imax(0, x - 3), x1 = MP_imin(v.width - 1, x + 3);
            long long sum = 0;
            for (int yy = y0; yy <= y1; ++yy)
                for (int xx = x0; xx <= x1; ++xx) {
                    const int d = sumAt(xx, yy) - f;
                    sum += d < 0 ? -d : d;
                }
            const int n = (y1 - y0 + 1) * (x1 - x0 + 1);
            // A mean difference of 0.064 gives g = 0.04 and h = 2 x 0.2 = 0.4, so the stored
            // flatness is 0.6 of full scale. n is the count of the cut window, 16 in a corner
            // instead of 49, which keeps the mean comparable at the edges.
            const float g = (static_cast<float>(sum / 3) / static_cast<float>(n) / 65535.0f - 0.025f) / 0.975f;
            const float h = MP_clamp(2.0f * MP_sqrt(MP_clamp(g, 0.0f, 1.0f)), 0.0f, 1.0f);
            const size_t i = static_cast<size_t>(y) * W + static_cast<size_t>(x);
            v.flatness[i] = MP_FrameWriteBack(1.0f - h);
            v.grey[i] = static_cast<unsigned short>(f / 3);
        }
    }
}

// The flattened version through its brightness curve (MP_itemp2_table),
// mixed in by the base-colour weight and the flatness.
void mixPass(TaskFuncParams t)
{
    const FlattenVars& v = *static_cast<const FlattenVars*>(t.variables);
    const size_t first = static_cast<size_t>(t.y_start) * static_cast<size_t>(v.width);
    const size_t end = static_cast<size_t>(t.y_end) * static_cast<size_t>(v.width);
    for (size_t i = first; i < end; ++i) {
        const long long weight = MP_itemp_table[v.grey[i]];
        // Brings 0..65535 down to 0..16383, the 1/16384 units that the shift by 14 below removes
        // again.
        const long long A = v.flatness[i] >> 2;
        const unsigned short* S = v.input + i * 3;
        unsigned short* P = v.flattened + i * 3;
        for (int c = 0; c < 3; ++c) {
            // With S = 20000, a curve value of 30000, and weight and A both 8192, M is 25000 and
            // the result 22500. Table weights may reach 2^24 either way, hence the 64-bit
            // products. P[c] is read before it is overwritten, so the mix can run in place.
            const long long M = ((16384 - weight) * S[c] + weight * MP_itemp2_table[P[c]]) >> 14;
            P[c] = static_cast<unsigned short>((M * A + S[c] * (16384 - A)) >> 14);
        }
    }
}

TaskFuncParams recordOf(void* variables, MP_Params* params)
{
    TaskFuncParams record{};
    record.variables = variables;
    record.params = params;
    return record;
}

} // namespace

extern "C" {

// Fills the weight by grey value, in 1/16384: highest at the base brightness a, 0 from distance d
// on. G widens d from 0.1 to 0.25, so d is not 0 for G in 0..1. With G = 1 and S = 1, a grey
// 0.1875 away gets sqrt(1 - 0.75) = 0.5, stored as 8191.
void MP_table_calcPixelFlattenLuminance(float a, float S, float G)
{
    const float d = 0.15f * G + 0.1f;
    for (int i = 0; i < 65536; ++i) {
        const float distance = MP_clamp(MP_fabs(a - static_cast<float>(i) / 65535.0f), 0.0f, d);
        const float near = MP_clamp(MP_sqrt(1.0f - distance / d), 0.0f, 1.0f);
        MP_itemp_table[i] = MP_FrameTruncControl(near * 16383.0f * S, -(1 << 24), 1 << 24);
    }
}

int MP_calcPixelFlattenLuminance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    auto flattened = allocate<unsigned short>(MP_ArrayBytes(width, height, 6));
    auto flatness = allocate<unsigned short>(MP_ArrayBytes(width, height, 2));
    auto grey = allocate<unsigned short>(MP_ArrayBytes(width, height, 2));
    if (!flattened || !flatness || !grey)
        return MP_OUTOFMEMORY;
    const float S = params->p[0][0];
    const float G = params->p[1][0];
    // Exponent of the brightness curve: 1.95 (darker) at 0, exactly neutral 1 at 0.5, and 0.05
    // (brighter) at 1.
    const float q = (1.0f - params->p[2][0]) * 1.9f + 0.05f;
    const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

    // Each kernel step reports over one half of the span.
    _progressdelta *= 0.5f;
    // The higher the strength, the more desaturated: at S = 1 every pixel
    // becomes the grey of its channel mean.
    MP_Params step = MP_CCStepRecord(params, 2, 0);
    step.p[0][0] = 0.25f - 0.25f * S;
    MP_CCSetCurve(step, 1, flat);
    if (const int r = MP_calcPixelColorIntensity(width, height, source, flattened.get(), srcBpp, dstBpp, &step);
        r != MP_SUCCESS)
        return r;
    _progressstart += _progressdelta;
    // "Details" 0: pixels brighter than their surroundings darken, darker
    // ones brighten.
    step = MP_CCStepRecord(params, 3, 0);
    step.p[0][0] = G;
    step.p[1][0] = 0.0f;
    MP_CCSetCurve(step, 2, flat);
    if (const int r = MP_calcPixelSoftDetail(width, height, flattened.get(), flattened.get(), dstBpp, dstBpp, &step);
        r != MP_SUCCESS)
        return r;
    _progressstart += _progressdelta;

    FlattenVars v{source, flattened.get(), flatness.get(), grey.get(), w, h};
    const TaskFuncParams record = recordOf(&v, params);
    if (const int r = MP_FrameMainPass(&texturePass, record, h, 0, MP_FramePass::Cancellable); r != MP_SUCCESS)
        return r;
    // Softens the flatness map in place, so that the mix does not jump where flat and textured
    // areas meet. It has to happen between texturePass, which writes the map, and mixPass, which
    // reads it.
    if (const int r = MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, w, h, flatness.get(), flatness.get(), 2, 2);
        r != MP_SUCCESS)
        return r;
    // The base colour's three channels start at the third value of p[3]; their weighted luminance
    // becomes the centre of the weight table.
    const float* base = params->p[3] + 2;
    MP_table_calcPixelFlattenLuminance(params->lumr * base[0] + params->lumg * base[1] + params->lumb * base[2], S, G);
    // The brightness curve of a channel of P, one entry per stored value.
    auto curve = [q](int first, int end) {
        for (int i = first; i < end; ++i)
            MP_itemp2_table[i] = MP_FrameTruncControl(MP_pow(static_cast<float>(i) / 65535.0f, q) * 65535.0f, 0, 65535);
    };
    if (const int r = MP_CCTablePass(curve); r != MP_SUCCESS)
        return r;
    if (const int r = MP_FrameMainPass(&mixPass, record, h, 0, MP_FramePass::Cancellable); r != MP_SUCCESS)
        return r;
    return MP_CCMergeEffect(w, h, source, flattened.get(), dest, params, 4, 5);
}

} // extern "C"
