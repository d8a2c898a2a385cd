/*
 * Rasterises straight lines into an interleaved buffer of three 16-bit samples per pixel. Each
 * exported function rejects a null buffer, then hands walkLine a lambda that walkLine calls
 * synchronously with integer pixel positions. The walk knows nothing of the picture's size, so the
 * lambdas test bounds before they form a pointer or write.
 */
#include "MP_calc_sp_lines.h"

#include "MP_defs.h"
#include "MP_display_fit.h"

#include <cmath>
#include <cstdint>

using MP_display::truncToInt;

namespace {

// Lines longer than this are cut: no picture of the engine is that wide, and
// a corrupt coordinate must not keep the caller's thread busy for ever.
constexpr int64_t kMaxPoints = int64_t(1) << 26;

// Calls plot(x, y) for every point of the line; plot skips what is outside.
template <typename PlotFn>
void walkLine(float x0, float y0, float x1, float y1, PlotFn plot)
{
    float dx = x1 - x0, dy = y1 - y0;
    const float len = std::sqrt(dx * dx + dy * dy);
    int64_t n = 1;
    // A NaN length fails both this test and the comparison with zero, which is how it reaches the
    // early return.
    if (len > 0.0f) {
        // The limit is compared before the cast because converting a float too large for int64_t
        // is undefined. A length of 2.9 gives 2 points, 0.6 gives none.
        n = len < static_cast<float>(kMaxPoints) ? static_cast<int64_t>(len) : kMaxPoints;
        dx /= len;
        dy /= len;
    } else if (!(len == 0.0f)) {
        return; // NaN coordinates draw nothing
    } else {
        dx = dy = 0.0f;
    }
    for (int64_t i = 0; i < n; ++i) {
        // Each position is computed from the start, so rounding does not build up over steps. From
        // x = 10 to 13 on a level line, the samples 10.5, 11.5 and 12.5 give pixels 10, 11 and 12.
        const float t = static_cast<float>(i) + 0.5f;
        plot(truncToInt(x0 + t * dx), truncToInt(y0 + t * dy));
    }
}

inline unsigned short* pixelAt(unsigned short* buffer, int width, int x, int y)
{
    // Widened before multiplying, so large pictures do not overflow int. With width 100, pixel (2,
    // 1) starts at sample 306.
    return buffer + (static_cast<int64_t>(y) * width + x) * 3;
}

inline bool inside(int x, int y, int width, int height)
{
    return x >= 0 && x < width && y >= 0 && y < height;
}

} // namespace

extern "C" int MP_lineToBuffer(unsigned short* buffer, int width, int height, unsigned short red,
                               unsigned short green, unsigned short blue, float x0, float y0, float x1, float y1)
{
    if (!buffer)
        return MP_ZEROPOINTER;
    walkLine(x0, y0, x1, y1, [&](int x, int y) {
        if (!inside(x, y, width, height))
            return;
        unsigned short* p = pixelAt(buffer, width, x, y);
        p[0] = red;
        p[1] = green;
        p[2] = blue;
    });
    return MP_SUCCESS;
}

extern "C" int MP_lineToBufferOpacity(unsigned short* buffer, int width, int height, unsigned short red,
                                      unsigned short green, unsigned short blue, float x0, float y0, float x1,
                                      float y1, float opacity)
{
    if (!buffer)
        return MP_ZEROPOINTER;
    const float colour[3] = {red, green, blue};
    walkLine(x0, y0, x1, y1, [&](int x, int y) {
        if (!inside(x, y, width, height))
            return;
        unsigned short* p = pixelAt(buffer, width, x, y);
        for (int c = 0; c < 3; ++c) {
            // Blends with the buffer's current value, so a pixel hit by two successive points, as
            // on a diagonal, is blended twice. Old 1000, colour 5000 and opacity 0.25 give 2000.
            const float v = static_cast<float>(p[c]) * (1.0f - opacity) + colour[c] * opacity;
            // Opacity itself is not limited, so the clamp keeps the result within 16 bits.
            p[c] = static_cast<unsigned short>(truncToInt(MP_display::clampf(v, 0.0f, 65535.0f)));
        }
    });
    return MP_SUCCESS;
}

extern "C" int MP_lineToBuffer3x3(unsigned short* buffer, int width, int height, unsigned short red,
                                  unsigned short green, unsigned short blue, float x0, float y0, float x1, float y1)
{
    if (!buffer)
        return MP_ZEROPOINTER;
    walkLine(x0, y0, x1, y1, [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                // Tested per pixel of the block, not at its centre: a centre at x = -1 still
                // paints column 0.
                if (!inside(x + dx, y + dy, width, height))
                    continue;
                unsigned short* p = pixelAt(buffer, width, x + dx, y + dy);
                p[0] = red;
                p[1] = green;
                p[2] = blue;
            }
        }
    });
    return MP_SUCCESS;
}
