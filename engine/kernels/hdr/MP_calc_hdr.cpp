#include "MP_calc_hdr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
struct PaletteEntry
{
    unsigned short r, g, b;
};

using PaletteStops = float[6][3];

// 256 entries with linear steps between six colour points: entry i lies at
// position 5i / 256 along the five segments.
void buildPalette(const PaletteStops& stops, PaletteEntry* entries)
{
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
}

// Magenta, blue, cyan, green, yellow, red.
const PaletteEntry* luminancePalette()
{
    static const auto table = [] {
        static PaletteEntry entries[256];
        static const PaletteStops stops = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
        buildPalette(stops, entries);
        return entries;
    }();
    return table;
}

// Greyish violet through blue, cyan and green to yellow and red.
const PaletteEntry* motionPalette()
{
    static const auto table = [] {
        static PaletteEntry entries[256];
        static const PaletteStops stops = {{0.7f, 0.5f, 0.7f}, {0.4f, 0.4f, 0.8f}, {0.3f, 0.9f, 0.9f},
                                           {0.2f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.1f}, {1.0f, 0.0f, 0.0f}};
        buildPalette(stops, entries);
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

int MP_UI_calcMotionMap(const MP_HDR_DATA* data, int firstRow, int endRow)
{
    if (!data || !data->output)
        return MP_ZEROPOINTER;
    const int first = std::max(0, firstRow);
    const int end = std::min(data->height, endRow);
    if (data->width <= 0 || first >= end)
        return MP_SUCCESS;
    const PaletteEntry* palette = motionPalette();
    const int64_t width = data->width;
    for (int64_t i = first * width; i < end * width; ++i) {
        // The spread of R + G + B over the exposures; the record holds one,
        // so its largest and smallest sum coincide and every pixel shows the
        // first entry, as with no picture at all.
        int index = 0;
        if (data->image) {
            const int s = data->image[i * 3] + data->image[i * 3 + 1] + data->image[i * 3 + 2];
            const float e = static_cast<float>(s - s) / 65535.0f * 0.33333f;
            index = std::clamp(static_cast<int>(std::sqrt(e) * 255.0f), 0, 255);
        }
        data->output[i * 3] = palette[index].r;
        data->output[i * 3 + 1] = palette[index].g;
        data->output[i * 3 + 2] = palette[index].b;
    }
    return MP_SUCCESS;
}
