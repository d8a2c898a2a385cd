// Procedural stand-ins for the artwork textures. Each picture is a pure
// function of its slot, so runs are repeatable.
#include "MP_calc_artworkfx_textures.h"

#include "MP_alloc.h"
#include "MP_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Eight 64-row bands of cubes, band s - 1 for cube size s: a hexagon seen
// from a corner, 4s + 2 pixels across at the band's top left (a cell of
// half size P = r + 2s + 1 reads 2P pixels, so the "Rand" r is the gap),
// three faces shaded 1.2, 0.9 and 0.6 (65535 stands for 1.5); red 0 outside.
unsigned short* cubes(int& w, int& h)
{
    w = 50;
    h = 512;
    auto* p = static_cast<unsigned short*>(MP_calloc(static_cast<size_t>(w) * h * 3, 2));
    if (!p)
        return nullptr;
    for (int band = 0; band < 8; ++band)
    {
        const int size = 4 * (band + 1) + 2;
        const float half = static_cast<float>(size) / 2.0f;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
            {
                const float u = (static_cast<float>(x) + 0.5f) / half - 1.0f;
                const float v = (static_cast<float>(y) + 0.5f) / half - 1.0f;
                if (std::fabs(u) > 0.95f || std::fabs(v) + 0.5f * std::fabs(u) > 0.95f)
                    continue;
                const float shade = v < -0.5f * std::fabs(u) ? 1.2f : (u < 0.0f ? 0.9f : 0.6f);
                const auto s = static_cast<unsigned short>(shade / 1.5f * 65535.0f);
                unsigned short* t = p + ((static_cast<size_t>(band) * 64 + y) * w + x) * 3;
                t[0] = s;
                t[1] = s;
                t[2] = s;
            }
    }
    return p;
}

// A soft bright disc on black, 64 x 64, equal in all six bubble slots.
unsigned short* bubble(int& w, int& h)
{
    w = h = 64;
    auto* p = static_cast<unsigned short*>(MP_calloc(static_cast<size_t>(w) * h * 3, 2));
    if (!p)
        return nullptr;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const float dx = (static_cast<float>(x) - 31.5f) / 31.5f;
            const float dy = (static_cast<float>(y) - 31.5f) / 31.5f;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r >= 1.0f)
                continue;
            // A ring brighter at the rim, with a highlight at the upper left.
            const float ring = r * r * r;
            const float hl = std::max(0.0f, 1.0f - 4.0f * ((dx + 0.4f) * (dx + 0.4f) + (dy + 0.4f) * (dy + 0.4f)));
            const float v = std::min(1.0f, 0.6f * ring + hl);
            unsigned short* t = p + (static_cast<size_t>(y) * w + x) * 3;
            t[0] = static_cast<unsigned short>(v * 50000.0f);
            t[1] = static_cast<unsigned short>(v * 56000.0f);
            t[2] = static_cast<unsigned short>(v * 65535.0f);
        }
    return p;
}

// 8-bit stripes (flags) or a shape on a light ground (motifs), coloured by
// the slot.
unsigned char* overlay(int slot, bool flag, int& w, int& h)
{
    w = flag ? 90 : 80;
    h = 60;
    auto* p = static_cast<unsigned char*>(MP_malloc(static_cast<size_t>(w) * h * 3));
    if (!p)
        return nullptr;
    const unsigned char hues[6][3] = {{200, 30, 40}, {30, 140, 60}, {250, 210, 40},
                                      {20, 60, 170}, {250, 250, 250}, {20, 20, 20}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const unsigned char* c;
            if (flag)
                c = hues[(slot + (slot % 2 ? x * 3 / w : y * 3 / h)) % 6];
            else
            {
                const float dx = static_cast<float>(x - w / 2) / static_cast<float>(w / 3);
                const float dy = static_cast<float>(y - h / 2) / static_cast<float>(h / 3);
                const bool inside = slot % 2 ? dx * dx + dy * dy < 1.0f : std::fabs(dx) + std::fabs(dy) < 1.0f;
                c = inside ? hues[slot % 6] : hues[4];
            }
            unsigned char* t = p + (static_cast<size_t>(y) * w + x) * 3;
            t[0] = c[0];
            t[1] = c[1];
            t[2] = c[2];
        }
    return p;
}

// 6 x 6 pieces of 12 x 12 pixels, each its own colour and gradient.
unsigned short* theme(int slot, int& w, int& h)
{
    w = h = 72;
    auto* p = static_cast<unsigned short*>(MP_malloc(static_cast<size_t>(w) * h * 6));
    if (!p)
        return nullptr;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int piece = (y / 12) * 6 + x / 12;
            const int k = piece + slot * 7;
            unsigned short* t = p + (static_cast<size_t>(y) * w + x) * 3;
            const int shade = (x % 12 + y % 12) * 600;
            t[0] = static_cast<unsigned short>((k * 9973) % 50000 + shade);
            t[1] = static_cast<unsigned short>((k * 7919) % 50000 + shade);
            t[2] = static_cast<unsigned short>((k * 6007) % 50000 + shade);
        }
    return p;
}

// Chalk grain (slots 510..513, 8-bit RGB, the green channel sampled): value
// noise of two octaves, coarser for the higher slots, tiling seamlessly.
unsigned char* chalk(int slot, int& w, int& h)
{
    w = h = 64;
    auto* p = static_cast<unsigned char*>(MP_malloc(static_cast<size_t>(w) * h * 3));
    if (!p)
        return nullptr;
    auto lattice = [slot](int x, int y) {
        // Unsigned: the hash wraps round on purpose.
        uint32_t v = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                     static_cast<uint32_t>(slot) * 83492791u;
        v ^= v >> 13;
        v *= 0x5bd1e995u;
        v ^= v >> 15;
        return static_cast<float>(v & 0xFFFF) / 65535.0f;
    };
    auto noise = [&](int x, int y, int cell) {
        const int n = w / cell;
        const float fx = static_cast<float>(x % cell) / static_cast<float>(cell);
        const float fy = static_cast<float>(y % cell) / static_cast<float>(cell);
        const int x0 = x / cell, y0 = y / cell, x1 = (x0 + 1) % n, y1 = (y0 + 1) % n;
        const float top = lattice(x0, y0) * (1 - fx) + lattice(x1, y0) * fx;
        const float bottom = lattice(x0, y1) * (1 - fx) + lattice(x1, y1) * fx;
        return top * (1 - fy) + bottom * fy;
    };
    const int coarse = 4 << (slot - 510 > 1 ? 1 : 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const float v = 0.35f + 0.45f * noise(x, y, coarse) + 0.2f * noise(x, y, 2);
            unsigned char* t = p + (static_cast<size_t>(y) * w + x) * 3;
            t[0] = t[1] = t[2] = static_cast<unsigned char>(std::min(255.0f, v * 255.0f));
        }
    return p;
}

// Brush stamps (slots 440..471 and 770..785, RGB48, the stamp's mask in the
// high byte of green): a disc with a soft edge, and for every other slot
// bristle streaks across it.
unsigned short* stamp(int slot, int& w, int& h)
{
    w = h = 48;
    auto* p = static_cast<unsigned short*>(MP_calloc(static_cast<size_t>(w) * h * 3, 2));
    if (!p)
        return nullptr;
    const bool bristled = slot % 2 == 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const float dx = (static_cast<float>(x) - 23.5f) / 23.5f;
            const float dy = (static_cast<float>(y) - 23.5f) / 23.5f;
            const float r = std::sqrt(dx * dx + dy * dy);
            float m = std::clamp((1.0f - r) * 4.0f, 0.0f, 1.0f);
            if (bristled)
                m *= 0.55f + 0.45f * std::fabs(std::sin(static_cast<float>(y) * 1.7f + static_cast<float>(slot)));
            const auto v = static_cast<unsigned short>(m * 65535.0f);
            unsigned short* t = p + (static_cast<size_t>(y) * w + x) * 3;
            t[0] = t[1] = t[2] = v;
        }
    return p;
}

bool fill(int slot, int& filled)
{
    if (MP_UI_GetTexturePointer(slot))
        return true;
    int w = 0, h = 0, item = 6;
    void* pixels = nullptr;
    if (slot == 3)
        pixels = cubes(w, h);
    else if (slot >= 40 && slot <= 45)
        pixels = bubble(w, h);
    else if (slot >= 540 && slot <= 542)
        pixels = theme(slot, w, h);
    else if ((slot >= 440 && slot <= 471) || (slot >= 770 && slot <= 785))
        pixels = stamp(slot, w, h);
    else if (slot >= 510 && slot <= 513)
    {
        pixels = chalk(slot, w, h);
        item = 3;
    }
    else
    {
        pixels = overlay(slot, slot >= 360 && slot <= 391, w, h);
        item = 3;
    }
    if (!pixels)
        return false;
    MP_UI_SetTextureData(slot, w, h, pixels, item);
    ++filled;
    return true;
}

} // namespace

extern "C" int MP_FillEmptyArtworkSlots(void)
{
    int filled = 0;
    const int ranges[][2] = {{3, 3}, {40, 45}, {360, 391}, {420, 429}, {440, 471}, {480, 497}, {510, 513}, {540, 542}, {770, 785}};
    for (const auto& range : ranges)
        for (int slot = range[0]; slot <= range[1]; ++slot)
            if (!fill(slot, filled))
                return filled;
    return filled;
}
