/*
 * Quantises the picture in a single scan, left to right and top to bottom, over two images:
 * `dest`, original ahead of the current pixel and finished behind it, and the copy W, which
 * gathers the errors. Each pixel takes the value to quantise from W and the original to blend with
 * from `dest`. The argument check, buffer, geometry and the one cancel poll all come before the
 * first write, so an early return leaves the picture as it was.
 */
#include "MP_calccl_dither.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calccl_frame.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_tasks.h"

#include <cstring>

extern "C" {

int MP_calcPixelDitherFS(unsigned width, unsigned height, unsigned short*, unsigned short* dest, unsigned, unsigned,
                         MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, dest, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    const size_t bytes = MP_ArrayBytes(width, height, 6);
    // The working copy W, into which the diffused errors are added.
    auto* W = static_cast<unsigned short*>(MP_UpdateBuffer(bytes));
    if (!W)
        return MP_OUTOFMEMORY;
    if (const int r = MP_calcPrepareGeometry(w, h, 2, params); r != MP_SUCCESS)
        return r;
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    MP_FrameBlock frame{w, h, dest, dest, 0, 1.0f, 2};
    (void)MP_CCChooseFull(frame, params, 1);
    std::memcpy(W, dest, bytes);

    // The tiny exponent makes N fall steeply just above slider 0: 0.5^0.001 is about 0.99931,
    // which gives 0.00069 x 65503 + 32, about 77.4. From N = 512 on, e below is 0 and nothing is
    // spread.
    const float N = (1.0f - MP_pow(params->p[0][0], 0.001f)) * 65503.0f + 32.0f;
    const bool geometry = params->geometry_needed != 0;
    const size_t row = static_cast<size_t>(w) * 3;
    // Floyd-Steinberg weights over 16, scaled by 4 D / 65535 of the
    // neighbour's value D: shares of (D x weight x e) >> 11 with e in 1/512.
    auto spread = [&](size_t n, int weight, int e) {
        // n lies ahead of the scan, so dest[n] is still the original. D = 16384, weight 7 and e =
        // 10 add 560. As e is not negative, W only grows and needs no lower clamp.
        const int v = W[n] + ((dest[n] * weight * e) >> 11);
        W[n] = static_cast<unsigned short>(v > 65535 ? 65535 : v);
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * row + static_cast<size_t>(x) * 3;
            const float o[3] = {dest[i] * MP_INV65535, dest[i + 1] * MP_INV65535, dest[i + 2] * MP_INV65535};
            const float gm = geometry ? MP_FrameGeometryWeight(x, y, frame, params) : 1.0f;
            // A pixel outside the geometry passes nothing on: errors that reached it in W end
            // here.
            if (!(gm > 0.0f)) {
                for (int c = 0; c < 3; ++c)
                    dest[i + c] = MP_FrameWriteBack(o[c]);
                continue;
            }
            float q[3];
            for (int c = 0; c < 3; ++c) {
                const float v = W[i + c] * MP_INV65535;
                q[c] = static_cast<float>(static_cast<int>(N * v)) / N;
                // 0..15: q never exceeds v, and v - q stays below 1 / N.
                const int e = static_cast<int>((v - q[c]) * 512.0f);
                if (x + 1 < w)
                    spread(i + 3 + c, 7, e);
                if (y + 1 < h) {
                    if (x >= 1)
                        spread(i + row - 3 + c, 3, e);
                    spread(i + row + c, 5, e);
                    if (x + 1 < w)
                        spread(i + row + 3 + c, 1, e);
                }
            }
            float out[3];
            MP_FrameLayerBlend(frame, o, q, gm, out);
            for (int c = 0; c < 3; ++c)
                dest[i + c] = MP_FrameWriteBack(out[c]);
        }
        if (y % 1024 == 0)
            C_AddMessage(_category, (static_cast<float>(y) / static_cast<float>(h) * 0.3f + 0.7f) * _progressdelta +
                                        _progressstart);
    }
    return MP_SUCCESS;
}

} // extern "C"
