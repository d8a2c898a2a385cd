#include "MP_calc_sp_draw.h"

#include <cmath>
#include <initializer_list>

namespace {

// A temperature of 0 K or below has no logarithm: the curve gives NaN there,
// which counts as the low end rather than passing through the clamp.
float temperatureFactor(float v)
{
    if (!(v > 0.0f))
        v = 0.0f;
    else if (v > 255.0f)
        v = 255.0f;
    const double f = static_cast<double>(v) / 255.0;
    return static_cast<float>(f * f);
}

} // namespace

extern "C" void MP_UI_GetRGBFromTemperatur(float* r, float* g, float* b, float kelvin)
{
    // No temperature (or none at all) gives no light; the fit's logarithm and
    // power are undefined there.
    if (!(kelvin > 0.0f)) {
        for (float* out : {r, g, b})
            if (out)
                *out = 0.0f;
        return;
    }
    const float a = static_cast<float>(std::pow(static_cast<double>(kelvin), -1.5));
    const float l = std::log(kelvin);
    const float red = kelvin >= 800.0f ? a * 56100000.0f + 148.0f : l * 36.09f - 2204.0f;
    const float green = kelvin > 6500.0f ? a * 35200000.0f + 184.0f : l * 100.04f - 623.6f;
    const float blue = l * 194.18f - 1448.6f;
    if (r)
        *r = temperatureFactor(red);
    if (g)
        *g = temperatureFactor(green);
    if (b)
        *b = temperatureFactor(blue);
}

extern "C" int MP_lineToArgbPitchBuffer(uint32_t* picture, int pitch, int width, int height, int red, int green,
                                        float x0, float y0, float x1, float y1, int blue)
{
    if (!picture)
        return -2;
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    float length = std::sqrt(dx * dx + dy * dy);
    long long dots = 1;
    if (length == 0.0f)
        length = 1.0f;
    else
        dots = length < static_cast<float>(height) ? static_cast<long long>(length) : height;
    const uint32_t colour = 0xFF000000u + static_cast<uint32_t>(red) * 65536u + static_cast<uint32_t>(green) * 256u +
                            static_cast<uint32_t>(blue);
    for (long long k = 0; k < dots; ++k) {
        const float step = static_cast<float>(k) + 0.5f;
        const float fx = step * dx / length + x0;
        const float fy = step * dy / length + y0;
        // Positions are truncated toward zero, so -0.5 still lands on 0.
        if (!(fx > -1.0f && fx < static_cast<float>(width) && fy > -1.0f && fy < static_cast<float>(height)))
            continue;
        const int x = static_cast<int>(fx);
        const int y = static_cast<int>(fy);
        picture[static_cast<size_t>(y) * static_cast<size_t>(pitch) + static_cast<size_t>(x)] = colour;
    }
    return 0;
}
