/*
 * Computes toning colours from a hue. Colors blends linearly between neighbouring wheel anchors,
 * once for the hue and once for its opposite; Saturate takes its colour as plain numbers and
 * shares just the null-tolerant output helper.
 */
#include "postprocessing/CColorTones.h"

#include <algorithm>
#include <cmath>

namespace {

// The wheel's anchors at its sixths: red, yellow, green, cyan, blue, magenta,
// never fully without a channel.
const float kAnchors[6][3] = {
    {1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
    {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f},
};

void wheel(float h, float* rgb)
{
    // A hue of 0.25 gives t = 1.5, halfway between yellow and green: (0.55, 1, 0.1).
    const float t = 6.0f * h;
    const float f = t - std::floor(t);
    const int k = static_cast<int>(t);
    const int i0 = ((k % 6) + 6) % 6;
    const int i1 = (i0 + 1) % 6;
    for (int c = 0; c < 3; ++c)
        rgb[c] = kAnchors[i0][c] * (1.0f - f) + kAnchors[i1][c] * f;
}

void put(float* out, float value)
{
    if (out)
        *out = value;
}

} // namespace

namespace ColorTones {

void Colors(float h, float* r1, float* g1, float* b1, float* r2, float* g2, float* b2)
{
    float first[3];
    float second[3];
    wheel(h, first);
    float h2 = h + 0.5f;
    if (h2 > 1.0f)
        h2 -= 1.0f;
    wheel(h2, second);
    put(r1, first[0]);
    put(g1, first[1]);
    put(b1, first[2]);
    put(r2, second[0]);
    put(g2, second[1]);
    put(b2, second[2]);
}

void Saturate(float r, float g, float b, float power, float* outR, float* outG, float* outB)
{
    // The offset keeps the exponent above 0 at power 0, where pow(0, 0) = 1 would turn black into
    // grey.
    const float p = power + 0.01f;
    const float rp = std::pow(r, p);
    const float gp = std::pow(g, p);
    const float bp = std::pow(b, p);
    const float n = std::max(std::sqrt(rp * rp + gp * gp + bp * bp), 0.001f);
    put(outR, rp / n);
    put(outG, gp / n);
    put(outB, bp / n);
}

} // namespace ColorTones
