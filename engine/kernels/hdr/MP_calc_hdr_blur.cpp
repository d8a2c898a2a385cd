// Linear blur of a weight map: repeated box filters of 2r values, along the
// rows and then along the columns, with running sums, on the calling thread.
#include "MP_calc_hdr_weights.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calccl_driverframe.h"
#include "MP_settings.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// (f x (sum >> 8)) >> 8: slightly below the mean, 65,408 for a map of
// 65,535 at r = 1.
inline unsigned short scaled(int64_t f, int64_t sum)
{
    return static_cast<unsigned short>((f * (sum >> 8)) >> 8);
}

// One row: window of positions x - r + 1 .. x + r, clamped to the row or
// (panorama) wrapped around it; r < width.
void blurRow(const unsigned short* in, unsigned short* out, int width, int r, int64_t f, bool panorama)
{
    auto at = [&](int x) -> int64_t {
        if (panorama)
            x = x < 0 ? x + width : (x >= width ? x - width : x);
        else
            x = x < 0 ? 0 : (x >= width ? width - 1 : x);
        return in[x];
    };
    int64_t sum = 0;
    for (int k = -r; k < r; ++k)
        sum += at(k);
    for (int x = 0; x < width; ++x) {
        sum += at(x + r);
        sum -= at(x - r);
        out[x] = scaled(f, sum);
    }
}

// All columns at once: the running sums of a whole row of columns.
void blurColumns(const unsigned short* in, unsigned short* out, int width, int height, int r, int64_t f,
                 int64_t* sums)
{
    auto row = [&](int y) {
        y = y < 0 ? 0 : (y >= height ? height - 1 : y);
        return in + static_cast<size_t>(y) * static_cast<size_t>(width);
    };
    for (int x = 0; x < width; ++x)
        sums[x] = 0;
    for (int k = -r; k < r; ++k) {
        const unsigned short* s = row(k);
        for (int x = 0; x < width; ++x)
            sums[x] += s[x];
    }
    for (int y = 0; y < height; ++y) {
        const unsigned short* add = row(y + r);
        const unsigned short* sub = row(y - r);
        unsigned short* o = out + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
            sums[x] += static_cast<int64_t>(add[x]) - sub[x];
            o[x] = scaled(f, sums[x]);
        }
    }
}

} // namespace

extern "C" int MP_calcPixelHDRlinBlurHorVer(unsigned width, unsigned height, unsigned short* source,
                                            unsigned short* dest, unsigned, unsigned, MP_Params* params)
{
    if (int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return width == 0 || height == 0 ? MP_SUCCESS : r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const size_t pixels = static_cast<size_t>(width) * height;
    const float ratio = params->p[0][0] / params->p[1][0];
    const int radius = MP_FrameTruncControl(ratio, 0, INT32_MAX - 1);
    // A pass count far beyond any use is held; each pass only smooths more.
    const int passes = MP_FrameTruncControl(params->p[1][0], 0, 10000);
    if (radius < 1 || passes < 1 || !(ratio >= 1.0f))
        return MP_SUCCESS;
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    // One pixel wide: no window of 2r values fits in a row (r would be 0), so
    // the map stays as it is.
    if (w == 1) {
        if (dest != source)
            std::memcpy(dest, source, pixels * sizeof(unsigned short));
        return MP_SUCCESS;
    }
    auto* sums = static_cast<int64_t*>(MP_malloc(MP_ArrayBytes(width, 1, sizeof(int64_t))));
    // The intermediate map holds 16-bit values whatever bytes per pixel the
    // caller names.
    auto* between = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 1, sizeof(unsigned short))));
    if (!sums || !between) {
        std::free(sums);
        std::free(between);
        return MP_OUTOFMEMORY;
    }
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const int r = std::min(radius, w - 1);
    const int64_t f = 65536 / (2 * static_cast<int64_t>(r));
    // Every pass after the first smooths the previous result, in place or
    // not.
    const unsigned short* in = source;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y) {
            const size_t row = static_cast<size_t>(y) * static_cast<size_t>(w);
            blurRow(in + row, between + row, w, r, f, panorama);
        }
        blurColumns(between, dest, w, h, r, f, sums);
        in = dest;
    }
    std::free(between);
    std::free(sums);
    return MP_SUCCESS;
}
