#include "MP_calc_hdr.h"

#include <algorithm>
#include <cstdint>

namespace
{
struct PaletteEntry
{
    unsigned short r, g, b;
};

// Magenta (1,0,1), blue, cyan, green, yellow, red (1,0,0) with linear steps:
// entry i lies at position 5i / 256 along the five segments.
const PaletteEntry* luminancePalette()
{
    static const auto table = [] {
        static PaletteEntry entries[256];
        static const float stops[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
        for (int i = 0; i < 256; ++i) {
            const float position = 5.0f * static_cast<float>(i) / 256.0f;
            const int segment = std::min(4, static_cast<int>(position));
            const float t = position - static_cast<float>(segment);
            float c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = stops[segment][k] + (stops[segment + 1][k] - stops[segment][k]) * t;
            entries[i] = {static_cast<unsigned short>(c[0] * 65535.0f), static_cast<unsigned short>(c[1] * 65535.0f),
                          static_cast<unsigned short>(c[2] * 65535.0f)};
        }
        return entries;
    }();
    return table;
}
} // namespace

int MP_UI_calcHDRLuminanceMap(const MP_HDR_DATA* data, int firstRow, int endRow)
{
    if (!data || !data->image || !data->output)
        return MP_ZEROPOINTER;
    const int first = std::max(0, firstRow);
    const int end = std::min(data->height, endRow);
    if (data->width <= 0 || first >= end)
        return MP_SUCCESS;
    const PaletteEntry* palette = luminancePalette();
    const int64_t width = data->width;
    for (int64_t y = first; y < end; ++y) {
        const unsigned short* s = data->image + y * width * 3;
        unsigned short* d = data->output + y * width * 3;
        for (int64_t x = 0; x < width; ++x, s += 3, d += 3) {
            const unsigned mean = (static_cast<unsigned>(s[0]) + s[1] + s[2]) / 3;
            const PaletteEntry& e = palette[mean >> 8];
            d[0] = e.r;
            d[1] = e.g;
            d[2] = e.b;
        }
    }
    return MP_SUCCESS;
}
