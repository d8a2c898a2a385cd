/*
 * Mixes a pixel's channels with their values on a logarithmic curve, by a weight that comes from
 * the pixel's luminance. Both entry points check the arguments, derive the curve exponents from
 * the sliders, prepare the geometry, fill the shared tables and then run over the rows. The tables
 * have to be complete before the row pass starts, because the pixel code reads them without any
 * check. Light and shadow colouring hands its pixel code to the common MP_CCStandardPass, while
 * highlight protection runs its own row task, once or several times over a working copy.
 */
#include "MP_calccl_colourlight.h"

#include "MP_alloc.h"
#include "MP_calccl_colour.h"
#include "MP_calccl_frame.h"
#include "MP_math.h"
#include "MP_settings.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// ---------------------------------------------------------------------------
// Light and shadow colouring: MP_temp_table the lights' curve,
// MP_temp2_table the shadows'.

struct ColourLightVars
{
    MP_FrameBlock frame;
    long long w14[3]; // luminance weights x 16384
};

// The pixel code that MP_CCStandardPass is instantiated with: effect computes the coloured pixel,
// and reduced stores that result directly, without blend mode, opacity or geometry.
struct ColourLight
{
    using Vars = ColourLightVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    static void effect(const Vars& v, const MP_Params*, size_t, const unsigned short* in, const float* x, float* e)
    {
        // The sum is formed in 64 bits because three weights of up to 16384 times 65535 can reach
        // about 3.2 x 10^9, beyond a 32-bit int. Weights adding up to more than 16384 can push Y
        // above 65535, hence the cap that follows.
        long long Y = (v.w14[1] * in[1] + v.w14[0] * in[0] + v.w14[2] * in[2]) >> 14;
        Y = Y > 65535 ? 65535 : Y;
        const bool light = Y >= 32767;
        const float* T = light ? MP_temp_table : MP_temp2_table;
        const float y = static_cast<float>(Y) / 65535.0f;
        // F is the share of the curve: near 0 at mid-grey and 1 at either end. For example Y =
        // 49151 gives y = 0.75 and F = 0.5, and Y = 0 gives F = 1.
        const float F = light ? 2.0f * (y - 0.5f) : 2.0f * (0.5f - y);
        // The stored values index the table directly, so it must be filled for the whole range
        // 0..65535.
        const float t[3] = {T[in[0]], T[in[1]], T[in[2]]};
        const float sum = t[0] + t[1] + t[2];
        // The rescaling keeps the channel sum: a grey pixel keeps its value.
        const float J = sum > 0.0f ? F * (x[0] + x[1] + x[2]) / sum : F;
        // A single channel can pass 1 although the sum stays: with F = 1, x = (1, 0.5, 0) and t =
        // (1, 0.2, 0), J is 1.25 and the first channel becomes 1.25. The caller has to clamp when
        // it stores.
        for (int c = 0; c < 3; ++c)
            e[c] = x[c] * (1.0f - F) + t[c] * J;
    }
    static void reduced(const Vars& v, const MP_Params* params, size_t i, const unsigned short* in,
                        unsigned short* out)
    {
        const float x[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
        float e[3];
        effect(v, params, i, in, x, e);
        for (int c = 0; c < 3; ++c)
            out[c] = MP_CCStoreClamped(e[c]);
    }
};

// The curve power of a slider value s: 0.025 at 0, 1.3 at 0.5, 6.25 at 1.
float powerOf(float s)
{
    // For s in 0..1 the argument stays within 0.01..1, so the exponent is never asked for at 0.
    return MP_calcLogCurveExponent(0.99f * s + 0.01f);
}

// ---------------------------------------------------------------------------
// Highlight protection: MP_temp_table the curve.

struct ProtectVars
{
    MP_FrameBlock frame;
    // Strength of the gain towards the weighted mean; at 0 that gain is 1 and the curve alone
    // acts.
    float S;
};

// The effect of a pixel x with luminance D inside 0..1 (exclusive).
inline void protect(const ProtectVars& v, const float* x, float D, float* e)
{
    // The cube keeps the effect out of the darker tones: D = 0.5 gives a weight of 0.125, D = 0.9
    // one of 0.729.
    const float D3 = D * D * D;
    const float I = v.S * D3;
    // J and D are both divisors below. J is 0 for a pixel with all channels at 1, and the range
    // test on D in protectTask runs before this function is called.
    const float J = (1.0f - x[0]) + (1.0f - x[1]) + (1.0f - x[2]);
    // Channels are weighted by their distance from 1, so a full channel counts for nothing: x =
    // (1, 0.5, 0) gives J = 1.5 and a mean of 0.5 / 1.5 x 0.5 = 0.167.
    float mean = 0.0f;
    for (int c = 0; c < 3; ++c)
        mean += (1.0f - x[c]) / J * x[c];
    const float g = 1.0f - I + I * mean / D;
    float t[3];
    for (int c = 0; c < 3; ++c)
        t[c] = MP_temp_table[MP_TableIndex(x[c])];
    const float T = t[0] + t[1] + t[2];
    // Scales the curve values back to the pixel's channel sum; a zero sum would divide by 0, so K
    // is then 1.
    const float K = T > 0.0f ? (x[0] + x[1] + x[2]) / T : 1.0f;
    for (int c = 0; c < 3; ++c)
        e[c] = x[c] * g * (1.0f - D3) + MP_min(1.0f, K * t[c]) * D3;
}

// The only pixel task: always blend mode, opacity and geometry; a pixel of
// luminance 0 or 1 (or beyond) and one outside the geometry pass unchanged.
void protectTask(TaskFuncParams t)
{
    const ProtectVars& v = *static_cast<const ProtectVars*>(t.variables);
    MP_Params* params = t.params;
    const MP_FrameBlock& f = v.frame;
    for (int y = t.y_start; y < t.y_end; ++y)
        for (int x = 0; x < f.width; ++x) {
            // The casts come before the products because three values per pixel can take the index
            // beyond int on a large picture.
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(f.width) + static_cast<size_t>(x)) * 3;
            const unsigned short* in = f.source + i;
            unsigned short* out = f.destination + i;
            const float o[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            const float D = MP_CCLuminance(params, o);
            const float gm = params->geometry_needed ? MP_FrameGeometryWeight(x, y, f, params) : 1.0f;
            // Written as a negation so that a luminance or weight that is not a number also ends
            // up in the copying branch. The copy is needed when the destination is a separate
            // buffer.
            if (!(D > 0.0f && D < 1.0f) || !(gm > 0.0f)) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
                continue;
            }
            float e[3], c[3];
            protect(v, o, D, e);
            MP_FrameLayerBlend(f, o, e, gm, c);
            // The pixel is written after all its channels have been read into o, which is what
            // lets source and destination be the same buffer.
            for (int k = 0; k < 3; ++k)
                out[k] = MP_FrameWriteBack(c[k]);
        }
}

} // namespace

extern "C" {

int MP_calcPixelColorLightShadow(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    ColourLightVars v{};
    v.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, dest, 0, 1.0f, 3};
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    // A luminance weight of 1.0 becomes 16384, which the shift by 14 in effect undoes.
    for (int c = 0; c < 3; ++c)
        v.w14[c] = MP_FrameTruncControl(lum[c] * 16384.0f, 0, 16384);
    const float pL = powerOf(params->p[0][0]);
    const float pS = powerOf(params->p[1][0]);
    const float nL = MP_calcLogCurveNormaliser(pL);
    const float nS = MP_calcLogCurveNormaliser(pS);
    if (const int r = MP_calcPrepareGeometry(v.frame.width, v.frame.height, 3, params); r != MP_SUCCESS)
        return r;
    // Both curves are filled over the same index range, so one table pass completes them. The
    // exponents and normalisers are captured by value and computed once.
    auto fill = [=](int first, int end) {
        MP_calcLogCurveTable(MP_temp_table, pL, nL, first, end);
        MP_calcLogCurveTable(MP_temp2_table, pS, nS, first, end);
    };
    if (const int r = MP_CCTablePass(fill); r != MP_SUCCESS)
        return r;
    return MP_CCStandardPass<ColourLight>(v, params, 2);
}

int MP_calcPixelHighlightProtect(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    // The slider gives 1 pass at 0, 5 at 0.5 (5.5 truncated) and 10 at 1.
    const int n = MP_FrameTruncControl(9.0f * params->p[0][0] + 1.0f, 1, 10);
    // More passes colour less each.
    const float u = MP_sqrt(static_cast<float>(20 - n) / 20.0f) * 0.45f * params->p[2][0] + 0.25f;
    // With the colour slider at 1, u is about 0.69 for one pass and 0.57 for ten; with it at 0, u
    // is 0.25 whatever the number of passes.
    const float p = MP_calcLogCurveExponent(u);
    const float normaliser = MP_calcLogCurveNormaliser(p);
    ProtectVars v{};
    v.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 4};
    v.S = params->p[1][0];
    if (const int r = MP_calcPrepareGeometry(w, h, 4, params); r != MP_SUCCESS)
        return r;
    auto fill = [=](int first, int end) { MP_calcLogCurveTable(MP_temp_table, p, normaliser, first, end); };
    if (const int r = MP_CCTablePass(fill); r != MP_SUCCESS)
        return r;
    // Only the blend mode and opacity are wanted: the task always blends.
    (void)MP_CCChooseFull(v.frame, params, 3);
    TaskFuncParams record{};
    // The record holds a pointer to v, not a copy, so the buffers exchanged in v.frame further
    // down reach the tasks without rebuilding the record.
    record.variables = &v;
    record.params = params;
    // With two buffers every pass gives the result of the first.
    if (source != dest || n == 1)
        return MP_FrameMainPass(&protectTask, record, h, 0, MP_FramePass::Committed);
    // In place the passes build on each other. They run on a working copy,
    // so that a cancel between them leaves the picture as it was.
    const size_t bytes = MP_ArrayBytes(width, height, 6);
    // Held with std::free so that the early returns on failure or cancel release the copy as well.
    std::unique_ptr<unsigned short[], decltype(&std::free)> work(static_cast<unsigned short*>(MP_malloc(bytes)),
                                                                 &std::free);
    if (!work)
        return MP_OUTOFMEMORY;
    std::memcpy(work.get(), source, bytes);
    // Reading and writing the same copy makes each pass start from the result of the one before.
    v.frame.source = v.frame.destination = work.get();
    for (int pass = 0; pass < n; ++pass)
        if (const int r = MP_FrameMainPass(&protectTask, record, h, 0, MP_FramePass::Cancellable); r != MP_SUCCESS)
            return r;
    // Catches a cancel that arrives around the last pass; from the final copy on, the picture is
    // changed.
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    std::memcpy(dest, work.get(), bytes);
    return MP_SUCCESS;
}

} // extern "C"
