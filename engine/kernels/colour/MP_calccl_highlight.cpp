/*
 * Darkens bright pixels in bright surroundings in four rounds on a scratch copy, then merges that
 * copy into the picture. Each round runs three steps in a fixed order: layerTask derives a
 * luminance layer from the copy, the layer is blurred in place, and recoverTask uses it to alter
 * the copy. The next round therefore starts from pixels already changed. Both tasks read two
 * shared lookup tables, which must be filled before the first round.
 */
#include "MP_calccl_highlight.h"

#include "MP_alloc.h"
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_calccl_frame.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_tmcolormap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// State shared by both row tasks. The pointers are borrowed from the entry function, whose buffers
// must outlive every pass.
struct RecoverVars
{
    unsigned short* working; // RGB48 working copy
    unsigned short* layer;
    const unsigned short* colmap; // null: fixed weights
    int width;
    int w14[3];  // luminance weights x 16384
    // The blurred layer scales this value per pixel to give d in recoverTask.
    int strength; // trunc(16384 S)
};

// The contrast-raised luminance of the working copy.
void layerTask(TaskFuncParams t)
{
    const RecoverVars& v = *static_cast<const RecoverVars*>(t.variables);
    const size_t first = static_cast<size_t>(t.y_start) * static_cast<size_t>(v.width);
    const size_t end = static_cast<size_t>(t.y_end) * static_cast<size_t>(v.width);
    for (size_t i = first; i < end; ++i) {
        const unsigned short* p = v.working + i * 3;
        long long Y;
        if (v.colmap) {
            const unsigned short* m = v.colmap + i * 3;
            // 64-bit products are needed, since a 16-bit weight times a 16-bit sample, summed over
            // three channels, can exceed 32 bits. The shift by 15 treats 32768 as a weight of one.
            Y = (static_cast<long long>(m[0]) * p[0] + static_cast<long long>(m[1]) * p[1] +
                 static_cast<long long>(m[2]) * p[2]) >>
                15;
        } else {
            Y = (static_cast<long long>(v.w14[1]) * p[1] + static_cast<long long>(v.w14[0]) * p[0] +
                 static_cast<long long>(v.w14[2]) * p[2]) >>
                14;
        }
        // The weights may add up to more than one, so the index is capped at the table's last
        // entry: white with three full weights gives 196605 and is read at 65535.
        v.layer[i] = static_cast<unsigned short>(MP_itemp_table[Y > 65535 ? 65535 : Y]);
    }
}

// A channel moves towards its square by the share d / 16384, which grows
// with the strength and the blurred layer around the pixel, weighted by the
// root of the pixel's own luminance; weakly saturated results keep the old
// channel ratios, scaled to the new mean.
void recoverTask(TaskFuncParams t)
{
    const RecoverVars& v = *static_cast<const RecoverVars*>(t.variables);
    const size_t first = static_cast<size_t>(t.y_start) * static_cast<size_t>(v.width);
    const size_t end = static_cast<size_t>(t.y_end) * static_cast<size_t>(v.width);
    for (size_t i = first; i < end; ++i) {
        unsigned short* p = v.working + i * 3;
        // With strength 0.5 (8192) and a layer value of 65535, d is 8191, just under half of
        // 16384.
        const long long d = (static_cast<long long>(v.strength) * v.layer[i]) >> 16;
        const long long root = static_cast<long long>(16384.0f * MP_sqrt_table[(p[0] + 2 * p[1] + p[2]) >> 2]);
        long long C2[3];
        for (int c = 0; c < 3; ++c) {
            const long long C = p[c];
            // Example with d = 8191: C = 32768 has the square 16384 in the table, so C1 becomes
            // 24577.
            const long long C1 = (C * (16384 - d) + d * MP_itemp2_table[C]) >> 14;
            // The root limits the change in dark pixels: at a root of 0.1 only a tenth of the step
            // from C to C1 is taken, near white almost all of it.
            C2[c] = (root * C1 + C * (16384 - root)) >> 14;
        }
        const long long lo = std::min({C2[0], C2[1], C2[2]});
        const long long hi = std::max({C2[0], C2[1], C2[2]});
        // F is the root of the new saturation: 0 for grey, which takes only the rescaled old
        // channels, and 1 when one channel is zero and another is not, which takes C2 alone. The
        // divisor of at least 1 covers black pixels.
        const float F = std::sqrt(static_cast<float>(hi - lo) / static_cast<float>(hi > 1 ? hi : 1));
        const float N = 0.3333f * static_cast<float>(C2[0] + C2[1] + C2[2]);
        // The lower bound keeps N / O finite for a black pixel.
        const float O = MP_max(0.001f, 0.3333f * static_cast<float>(p[0] + p[1] + p[2]));
        for (int c = 0; c < 3; ++c)
            p[c] = MP_CCStoreScaled(static_cast<float>(C2[c]) * F + static_cast<float>(p[c]) * (N / O) * (1.0f - F));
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

int MP_calcPixelHighlightRecover(unsigned width, unsigned height, unsigned short*, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    // The destination is checked in both roles because it is also the input.
    if (const int r = MP_FrameCheckArguments(width, height, dest, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    const size_t pixels = static_cast<size_t>(width) * height;
    std::unique_ptr<unsigned short[], decltype(&std::free)> layer(
        static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 1, 2))), &std::free);
    std::unique_ptr<unsigned short[], decltype(&std::free)> colmap(
        static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 3, 2))), &std::free);
    auto* working = static_cast<unsigned short*>(MP_UpdateBuffer(MP_ArrayBytes(pixels, 3, 2)));
    if (!layer || !colmap || !working)
        return MP_OUTOFMEMORY;

    const float c = 1.0f + params->p[2][0];
    auto tables = [c](int first, int end) {
        for (int i = first; i < end; ++i) {
            const float x = static_cast<float>(i) * MP_INV65535;
            // Exponents above 1 push midtones down: with c = 2, entry 32768 becomes 16384, so the
            // layer favours highlights.
            MP_itemp_table[i] = static_cast<int>(MP_clamp(MP_pow(x, c), 0.0f, 1.0f) * 65535.0f);
            MP_itemp2_table[i] = static_cast<int>(x * x * 65535.0f);
        }
    };
    if (const int r = MP_CCTablePass(tables); r != MP_SUCCESS)
        return r;

    // All rounds write to this copy only, so an error or cancellation before the final merge
    // leaves the picture as it was.
    std::memcpy(working, dest, MP_ArrayBytes(pixels, 3, 2));
    RecoverVars v{};
    v.working = working;
    v.layer = layer.get();
    v.width = w;
    v.strength = MP_FrameTruncControl(16384.0f * params->p[0][0], -(1 << 24), 1 << 24);
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    // Clamping at zero keeps the luminance sum, and with it the table index, from going negative.
    for (int k = 0; k < 3; ++k)
        v.w14[k] = MP_FrameTruncControl(lum[k] * 16384.0f, 0, 16384);
    // The passes do not change the picture, so one map holds for all four.
    if (MP_TMColmapInUse()) {
        if (const int r = MP_calcTMcalcColmap(dest, colmap.get(), w, h, static_cast<int>(srcBpp),
                                              static_cast<int>(dstBpp), params->p[0][0]);
            r != MP_SUCCESS)
            return r;
        v.colmap = colmap.get();
    }
    const float g = params->p[1][0];
    const float f = 0.5f * static_cast<float>(MP_imax(w, h)) * (0.15f * g * g + 0.001f);
    // The blur size follows the longer side: 6000 pixels with p[1] = 0.5 give f = 115.5, truncated
    // to 115, hence size 230. The cap of 2^29 lets the doubling fit an int.
    const int size = 2 * MP_FrameTruncControl(f, 0, 1 << 29);
    const TaskFuncParams record = recordOf(&v, params);
    for (int pass = 1; pass <= 4; ++pass) {
        if (const int r = MP_FrameMainPass(&layerTask, record, h, 0, MP_FramePass::Cancellable); r != MP_SUCCESS)
            return r;
        int r;
        if (MP_UI_GetPanoramaMode()) {
            // This blur takes its size and the value 2 through a parameter record; the other
            // branch passes the same two as arguments.
            MP_Params blur{};
            blur.p[0][0] = static_cast<float>(size);
            blur.p[1][0] = 2.0f;
            r = MP_BlurUnsignedShortBufferNoClip(w, h, layer.get(), layer.get(), 2, 2, &blur);
        } else {
            r = MP_MT_BlurUnsignedShortBufferKernelSize(size, 2, w, h, layer.get(), layer.get(), 2, 2);
        }
        // Without its work memory the blur leaves the layer unblurred: no
        // result is made from it.
        if (r != MP_SUCCESS)
            return r;
        if ((r = MP_FrameMainPass(&recoverTask, record, h, 0, MP_FramePass::Cancellable)) != MP_SUCCESS)
            return r;
        // Each finished round advances the progress by a quarter of this step's share.
        C_AddMessage(_category, _progressstart + static_cast<float>(pass) * 0.25f * _progressdelta);
    }
    return MP_CCMergeEffect(w, h, dest, working, dest, params, 3, 4);
}

} // extern "C"
