#include "MP_aperture.h"

#include "MP_alloc.h"
#include "MP_calc.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Whether the point (px, py), relative to the centre and in units of the
// outer radius, lies inside the shape.
bool inside(int shape, double px, double py)
{
    const double r = std::sqrt(px * px + py * py);
    if (shape == 0)
        return r <= 0.92;
    if (shape == 1)
        return r <= 0.92 && r >= 0.62;
    // A regular polygon with a corner at the top: the distance from the
    // centre to its edge in the direction of the point.
    const int blades = shape + 3;
    const double sector = 2.0 * kPi / blades;
    double angle = std::atan2(px, -py);
    angle = std::fmod(angle + 2.0 * kPi, sector) - 0.5 * sector;
    return r * std::cos(angle) <= 0.92 * std::cos(0.5 * sector);
}

} // namespace

extern "C" {

unsigned short* MP_MakeApertureTexture(int shape, int size)
{
    if (size < 1 || size > 255)
        return nullptr;
    shape = ((shape % MP_APERTURE_SHAPES) + MP_APERTURE_SHAPES) % MP_APERTURE_SHAPES;
    auto* pixels = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(static_cast<size_t>(size), size, 6)));
    if (!pixels)
        return nullptr;
    // Coverage from 4 x 4 samples per pixel gives the edges their softness.
    constexpr int kSub = 4;
    const double half = 0.5 * size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            int hits = 0;
            for (int j = 0; j < kSub; ++j)
                for (int i = 0; i < kSub; ++i)
                {
                    const double px = (x + (i + 0.5) / kSub - half) / half;
                    const double py = (y + (j + 0.5) / kSub - half) / half;
                    hits += inside(shape, px, py);
                }
            const auto v = static_cast<unsigned short>(hits * 65535 / (kSub * kSub));
            unsigned short* p = pixels + (static_cast<size_t>(y) * size + x) * 3;
            p[0] = v;
            p[1] = v;
            p[2] = v;
        }
    return pixels;
}

int MP_FillEmptyApertureSlots(void)
{
    int filled = 0;
    const int ranges[2][2] = {{MP_APERTURE_BOKEH_FIRST, MP_APERTURE_BOKEH_LAST},
                              {MP_APERTURE_LIGHT_FIRST, MP_APERTURE_LIGHT_LAST}};
    const size_t bytes = MP_ArrayBytes(MP_APERTURE_SIZE, MP_APERTURE_SIZE, 6);
    // The fifty slots repeat seven shapes: each is drawn once (its 4 x 4
    // samples per pixel are most of a start of the kernel runner) and
    // copied into the other slots of its shape.
    const unsigned short* drawn[MP_APERTURE_SHAPES] = {};
    for (const auto& range : ranges)
        for (int slot = range[0]; slot <= range[1]; ++slot)
        {
            if (MP_UI_GetTexturePointer(slot))
                continue;
            const int shape = (slot - range[0]) % MP_APERTURE_SHAPES;
            unsigned short* pixels = nullptr;
            if (drawn[shape])
            {
                pixels = static_cast<unsigned short*>(MP_malloc(bytes));
                if (pixels)
                    std::memcpy(pixels, drawn[shape], bytes);
            }
            else
                pixels = MP_MakeApertureTexture(shape, MP_APERTURE_SIZE);
            if (!pixels)
                return filled;
            MP_UI_SetTextureData(slot, MP_APERTURE_SIZE, MP_APERTURE_SIZE, pixels, 6);
            drawn[shape] = pixels;
            ++filled;
        }
    return filled;
}

} // extern "C"
