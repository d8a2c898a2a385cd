/*
 * Runs several colour steps on each pixel in a fixed order: smoothing, dark-tone desaturation,
 * channel gains and two matrices. The entry point derives the constants of these steps from the
 * record once, and the row tasks share them read-only. The tasks read the source and write a
 * scratch buffer, which is copied to the destination only after the complete pass has succeeded
 * and no cancel is pending.
 */
#include "MP_calccl_prepass.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calccl_frame.h"
#include "MP_math.h"
#include "MP_settings.h"

#include <cstring>

namespace {

struct PrePassVars
{
    MP_FrameBlock frame; // destination: the scratch buffer
    float s;             // smoothing strength, negative: off
    float f;             // dark-tone strength
    float gain[3];       // white balance
    float A[9], B[9];
    float lum[3];
    int w14[3];          // luminance weights x 16383
    float range;         // 1 + (1 - s^4) x 10
    float t;             // s^0.25
    bool panorama;
};

// Takes channels on the stored 0..65535 scale and returns a value on 0..1.
inline float luminance(const PrePassVars& v, const float* c)
{
    return (v.lum[0] * c[0] + v.lum[1] * c[1] + v.lum[2] * c[2]) * MP_INV65535;
}

// Flat areas: the pixel is scaled towards its 3 x 3 window's mean luminance,
// keeping its colour; at edges (a large range) nothing changes.
void smooth(const PrePassVars& v, int x, int y, float* c, float& M)
{
    const MP_FrameBlock& f = v.frame;
    int vmax = -1, vmin = 1 << 30, count = 0;
    long long sum = 0;
    for (int yy = MP_imax(0, y - 1); yy <= MP_imin(f.height - 1, y + 1); ++yy)
        for (int dx = -1; dx <= 1; ++dx) {
            // Columns outside the picture wrap in panorama mode, so -1 becomes width - 1, and are
            // left out otherwise. A corner pixel then averages 4 values instead of 9.
            int xx = x + dx;
            if (v.panorama)
                xx = (xx + f.width) % f.width;
            else if (xx < 0 || xx >= f.width)
                continue;
            const unsigned short* p = f.source + (static_cast<size_t>(yy) * static_cast<size_t>(f.width) + xx) * 3;
            // Computed in int, which holds as long as the three weights total no more than 32768.
            const int V = (v.w14[0] * p[0] + v.w14[1] * p[1] + v.w14[2] * p[2]) >> 14;
            vmax = MP_imax(vmax, V);
            vmin = MP_imin(vmin, V);
            sum += V;
            ++count;
        }
    // With no difference in the window, the mean equals the pixel's own luminance and there is
    // nothing to smooth.
    if (vmax - vmin <= 0)
        return;
    // Q fades with the contrast of the window. For s = 0.5 the range factor is 10.375, so a
    // difference of 3158 gives Q of about 0.5, and from 6317 on Q is 0 and the pixel stays.
    const float Q = 1.0f - MP_min(1.0f, static_cast<float>(vmax - vmin) * MP_INV65535 * v.range);
    const float mean = static_cast<float>(sum) / static_cast<float>(count);
    // Ratio of the mean to the pixel's own luminance; the 0.001 keeps it finite for black.
    const float P = mean * MP_INV65535 / (static_cast<float>(MP_TableIndex(M)) * MP_INV65535 + 0.001f);
    for (int k = 0; k < 3; ++k)
        c[k] = v.t * (c[k] * (1.0f - Q) + c[k] * P * Q) + (1.0f - v.t) * c[k];
    // The dark-tone step that follows must judge the smoothed pixel, so its luminance is renewed.
    M = luminance(v, c);
}

void prePassTask(TaskFuncParams t)
{
    const PrePassVars& v = *static_cast<const PrePassVars*>(t.variables);
    MP_CCReducedRows(v.frame, t.y_start, t.y_end, [&v](size_t i, const unsigned short* in, unsigned short* out) {
        float c[3] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
        float M = luminance(v, c);
        if (v.s >= 0.0f) {
            // The index counts over the whole picture, not the task's rows. The window may
            // therefore reach into rows of another task, which works because the source is not
            // written during the pass.
            const int x = static_cast<int>(i % static_cast<size_t>(v.frame.width));
            const int y = static_cast<int>(i / static_cast<size_t>(v.frame.width));
            smooth(v, x, y, c, M);
        }
        // Dark tones towards their own grey: weight f at black, 0 at mid-grey.
        if (M < 0.5f) {
            // M = 0.25 gives q = 0.25, a quarter of grey at full strength. At 0.5 the weight
            // reaches 0, so there is no step at the limit.
            const float q = ((0.5f - M) * 2.0f) * ((0.5f - M) * 2.0f);
            for (int k = 0; k < 3; ++k)
                c[k] = v.f * (c[k] * (1.0f - q) + q * M * 65535.0f) + (1.0f - v.f) * c[k];
        }
        for (int k = 0; k < 3; ++k)
            c[k] *= v.gain[k];
        // The first product must be complete before the second matrix is applied, as each output
        // channel uses all three sums.
        float X[3];
        for (int k = 0; k < 3; ++k)
            X[k] = v.A[3 * k] * c[0] + v.A[3 * k + 1] * c[1] + v.A[3 * k + 2] * c[2];
        for (int k = 0; k < 3; ++k) {
            const float y = v.B[3 * k] * X[0] + v.B[3 * k + 1] * X[1] + v.B[3 * k + 2] * X[2];
            out[k] = MP_CCStoreScaled(y);
        }
    });
}

} // namespace

extern "C" {

int MP_calcPixelCombinedPrePass(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const size_t bytes = MP_ArrayBytes(static_cast<size_t>(width), static_cast<size_t>(height), 6);
    auto* scratch = static_cast<unsigned short*>(MP_UpdateBuffer(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    PrePassVars v{};
    v.frame = MP_FrameBlock{w, h, source, scratch, 0, 1.0f, 0};
    v.s = params->p[0][0];
    v.f = params->p[1][0];
    const float* white = params->p[2];
    // 0.33333 is not a third: a white value of 1, 1, 1 gives gains of 0.99999.
    const float a = (white[0] + white[1] + white[2]) * 0.33333f + 1.0f;
    // Not squared: a white value of 1, 0.9, 0.8 gives gains of about 0.9, 1 and 1.1.
    for (int k = 0; k < 3; ++k)
        v.gain[k] = a - white[k];
    std::memcpy(v.A, params->p[3], sizeof(v.A));
    std::memcpy(v.B, params->p[4], sizeof(v.B));
    v.lum[0] = params->lumr;
    v.lum[1] = params->lumg;
    v.lum[2] = params->lumb;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    for (int k = 0; k < 3; ++k)
        v.w14[k] = MP_FrameTruncControl(lum[k] * 16383.0f, 0, 16383);
    // Skipped for a negative s, whose fourth root would not be a real number; range and t are then
    // never read.
    if (v.s >= 0.0f) {
        v.range = 1.0f + (1.0f - MP_pow(v.s, 4.0f)) * 10.0f;
        v.t = MP_pow(v.s, 0.25f);
    }
    v.panorama = MP_UI_GetPanoramaMode() != 0;
    // Into the scratch buffer the pass may stop at a cancel; the copy then
    // does not happen.
    if (const int r = MP_CCRowPass(&prePassTask, &v, params, h, 0, MP_FramePass::Cancellable); r != MP_SUCCESS)
        return r;
    // A last look before the copy, which is not interrupted once begun.
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    std::memcpy(dest, scratch, bytes);
    return MP_SUCCESS;
}

} // extern "C"
