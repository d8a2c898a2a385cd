/*
 * Blends a source pixel with an effect pixel by a numbered mode, in float RGB.
 * MP_calcLayerMethodOpacity is the full path: it has MP_calcLayerMethod compute the mode's result,
 * mixes that with the source by the opacity and clamps last. Called directly, MP_calcLayerMethod
 * returns raw values, which may lie outside 0..1 or not be numbers. Modes work channel by channel,
 * use a weight or decision shared by the whole pixel, or go through HSV or HSL.
 */
#include "MP_blend.h"

#include "MP_math.h"

#include <cmath>

namespace {

// Keeps the dividing modes finite for inputs in 0..1, where a divisor could otherwise reach zero.
constexpr float kEps = 0.001f;

// Calls f with the source value first and the effect value second; the asymmetric modes depend on
// that order.
template <typename F>
MP_RGBf perChannel(const MP_RGBf& s, const MP_RGBf& e, F f)
{
    return MP_RGBf{f(s.r, e.r), f(s.g, e.g), f(s.b, e.b)};
}

// t is the effect's share: 0 gives the source, 1 the effect.
float mix(float s, float e, float t)
{
    return s * (1.0f - t) + e * t;
}

float mean(const MP_RGBf& c)
{
    // The factor 0.333 makes white 0.999 rather than 1, so weights derived from it stop just short
    // of their end values.
    return 0.333f * (c.r + c.g + c.b);
}

float vividLight(float s, float e)
{
    // The source picks the branch: up to 0.5 it darkens the effect, above that it brightens it.
    // Results can go far outside 0..1: s = 0 and e = 0 give 1 - 1 / 0.001 = -999.
    return s <= 0.5f ? 1.0f - (1.0f - e) / (2.0f * s + kEps) : e / (2.0f * (1.0f - s) + kEps);
}

float atMostOne(float v)
{
    // Limits the top only; negative values pass through.
    return v < 1.0f ? v : 1.0f;
}

// The colour-space modes: the source's components with one or two taken from
// the effect (or combined), in HSV (modes 50..58) or HSL (60..68). `k` is the
// offset within the family.
MP_RGBf colourSpaceBlend(bool hsl, int k, const MP_RGBf& s, const MP_RGBf& e)
{
    float hs, ss, xs, he, se, xe;
    if (hsl) {
        MP_UI_RGBtoHSL(&hs, &ss, &xs, s.r, s.g, s.b);
        MP_UI_RGBtoHSL(&he, &se, &xe, e.r, e.g, e.b);
    } else {
        MP_UI_RGBtoHSV(&hs, &ss, &xs, s.r, s.g, s.b);
        MP_UI_RGBtoHSV(&he, &se, &xe, e.r, e.g, e.b);
    }
    // Starts from the source's components, so whatever a case leaves alone stays the source's.
    float h = hs, sat = ss, x = xs;
    switch (k) {
    case 0: h = he; break;
    case 1: sat = se; break;
    case 2: h = he; sat = se; break;
    case 3: x = xe; break;
    case 4:
        // Geometric means: saturations of 0.25 and 1 give 0.5. The hue stays the source's.
        sat = std::sqrt(se * ss);
        x = std::sqrt(xe * xs);
        break;
    case 5: x = xe < xs ? xe : xs; break;
    case 6: x = xe > xs ? xe : xs; break;
    case 7: sat = se < ss ? se : ss; break;
    // Reached for k = 8 only, as the caller passes 0..8.
    default: sat = se > ss ? se : ss; break;
    }
    MP_RGBf out;
    if (hsl)
        MP_UI_HSLtoRGB(&out.r, &out.g, &out.b, h, sat, x);
    else
        MP_UI_HSVtoRGB(&out.r, &out.g, &out.b, h, sat, x);
    return out;
}

// 0..1; a channel that is not a number becomes 0, so that the kernels'
// conversion to 16 bits always gets a number.
float clamp01(float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

} // namespace

// Computes the mode's result without opacity or a final clamp. In the lambdas a is the source's
// channel and b the effect's; modes that need the whole pixel work out a value first and capture
// it.
extern "C" MP_RGBf MP_calcLayerMethod(int mode, float sR, float sG, float sB, float eR, float eG, float eB)
{
    const MP_RGBf s{sR, sG, sB};
    const MP_RGBf e{eR, eG, eB};
    switch (mode) {
    case 1: return perChannel(s, e, [](float a, float b) { return a > b ? a : b; });
    case 2: return perChannel(s, e, [](float a, float b) { return a < b ? a : b; });
    case 3: return perChannel(s, e, [](float a, float b) { return a * b; });
    case 4: return perChannel(s, e, [](float a, float b) { return (a + b) * 0.5f; });
    case 5: return perChannel(s, e, [](float a, float b) { return std::sqrt(a * b * (a + b) * 0.5f); });
    // Goes past the effect by the same distance again: a = 0.2 and b = 0.5 give 0.8.
    case 6: return perChannel(s, e, [](float a, float b) { return a + 2.0f * (b - a); });
    case 7: return perChannel(s, e, [](float a, float b) { return std::fabs(b - a); });
    case 8: return perChannel(s, e, [](float a, float b) { return 1.0f - std::fabs(1.0f - b - a); });
    case 9: return perChannel(s, e, [](float a, float b) { return 1.0f - (1.0f - a) * (1.0f - b); });
    case 10: return perChannel(s, e, [](float a, float b) { return a + b - 2.0f * a * b; });
    case 11:
        return perChannel(s, e, [](float a, float b) { return a <= b ? a * a / (b + kEps) : b * b / (a + kEps); });
    case 12:
        return perChannel(s, e, [](float a, float b) {
            // Only the effect is held at 0 or above here, since its square root is taken below.
            const float c = b > 0.0f ? b : 0.0f;
            return a <= 0.5f ? c + (2.0f * a - 1.0f) * (c - c * c) : c + (2.0f * a - 1.0f) * (std::sqrt(c) - c);
        });
    case 13:
        return perChannel(s, e, [](float a, float b) {
            return a <= 0.5f ? 2.0f * a * b : 1.0f - 2.0f * (1.0f - a) * (1.0f - b);
        });
    case 14: return perChannel(s, e, [](float a, float b) { return b / (1.0f - a + kEps); });
    case 15: return perChannel(s, e, [](float a, float b) { return 1.0f - (1.0f - b) / (a + kEps); });
    case 16: return perChannel(s, e, [](float a, float b) { return a + b; });
    case 17: return perChannel(s, e, [](float a, float b) { return a + b - 1.0f; });
    case 18: return perChannel(s, e, [](float a, float b) { return b + 2.0f * a - 1.0f; });
    case 19: return perChannel(s, e, vividLight);
    case 20:
        return perChannel(s, e, [](float a, float b) {
            const float lo = 2.0f * a - 1.0f;
            const float hi = 2.0f * a;
            // Limits the effect to the band 2a - 1 to 2a: a = 0.8 and b = 0.3 give 0.6.
            return b < lo ? lo : (b > hi ? hi : b);
        });
    case 21: return perChannel(s, e, [](float a, float b) { return vividLight(a, b) < 0.5f ? 0.0f : 1.0f; });
    case 22: return perChannel(s, e, [](float a, float b) { return b * b / (1.0f - a + kEps); });
    case 23:
        return perChannel(s, e, [](float a, float b) {
            const float d = 1.0f - b;
            // An effect above 1 would make the divisor zero or negative, so the difference is held
            // at 0 before kEps is added.
            return a * a / ((d > 0.0f ? d : 0.0f) + kEps);
        });
    case 24:
        // Minimum minus maximum plus 1, which is 1 - |a - b|: equal channels give 1.
        return perChannel(s, e, [](float a, float b) { return (a < b ? a : b) - (a > b ? a : b) + 1.0f; });
    case 25: return perChannel(s, e, [](float a, float b) { return b / (a + kEps); });
    case 26: return perChannel(s, e, [](float a, float b) { return std::sqrt(a * a * a + b * b * b); });
    case 27: return perChannel(s, e, [](float a, float b) { return std::sqrt((a * a + b * b) * 0.5f); });
    case 28: {
        // The mean is taken over the effect, so each result depends on all three of its channels.
        const float me = mean(e);
        return perChannel(s, e, [me](float a, float b) { return b - 0.5f * (me - a); });
    }
    case 29: {
        const float me = mean(e);
        return perChannel(s, e, [me](float a, float b) { return b + 0.5f * (me - a); });
    }
    case 30: {
        // One decision for the whole pixel, from the effect's mean.
        const bool multiply = 0.33333f * (e.r + e.g + e.b) < 0.5f;
        // Unlike mode 13, which chooses its formula per channel from the source, all three
        // channels take the same one here.
        return perChannel(s, e, [multiply](float a, float b) {
            return multiply ? 2.0f * a * b : 1.0f - 2.0f * (1.0f - a) * (1.0f - b);
        });
    }
    case 31: return perChannel(s, e, [](float a, float b) { return a + b * (1.0f - b); });
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
    case 43:
    case 44: {
        // Mixes weighted by the source's brightness or colourfulness.
        const float ms = mean(s);
        // The effect's share, computed once so that all channels mix alike. For mode 33 it peaks
        // at a mean of 0.5 and is 0.5 at a mean of 0.25.
        float t = 0.0f;
        if (mode == 32)
            t = 1.0f - ms;
        else if (mode == 33)
            t = 1.0f - 2.0f * std::fabs(0.5f - ms);
        else if (mode == 34)
            t = ms;
        else if (mode == 43)
            t = (1.0f - ms) * (1.0f - ms);
        else if (mode == 44)
            t = ms * ms;
        else {
            // r is near 0 for greys and grows with the channels' distance from their mean. Pure
            // red has mean 0.333 and r of about 0.444, so mode 35 takes about 0.096 of the effect
            // and mode 36 about 0.816.
            const float r = 0.333f * (std::fabs(ms - s.r) + std::fabs(ms - s.g) + std::fabs(ms - s.b));
            const float grey = 1.0f - r;
            t = mode == 35 ? grey * grey * grey * grey : std::pow(r, 0.25f);
        }
        return perChannel(s, e, [t](float a, float b) { return mix(a, b, t); });
    }
    case 37: return MP_RGBf{e.r, s.g, s.b};
    case 38: return MP_RGBf{s.r, e.g, s.b};
    case 39: return MP_RGBf{s.r, s.g, e.b};
    case 40: return MP_RGBf{s.r, e.g, e.b};
    case 41: return MP_RGBf{e.r, s.g, e.b};
    case 42: return MP_RGBf{e.r, e.g, s.b};
    case 45: return perChannel(s, e, [](float a, float b) { return atMostOne(a + b); });
    case 46: {
        const float ms = mean(s);
        // The brighter the source pixel, the less of the effect is added.
        return perChannel(s, e, [ms](float a, float b) { return atMostOne(a + b * (1.0f - ms)); });
    }
    case 47: return perChannel(s, e, [](float a, float b) { return atMostOne(b + std::fabs(b - a)); });
    default:
        // The offset selects the same component rule in both families: 53 and 63 both give k = 3,
        // the effect's third component.
        if (mode >= 50 && mode <= 58)
            return colourSpaceBlend(false, mode - 50, s, e);
        if (mode >= 60 && mode <= 68)
            return colourSpaceBlend(true, mode - 60, s, e);
        // Numbers without a mode, such as 0, 48 or 59, return the effect unchanged.
        return e;
    }
}

extern "C" MP_RGBf MP_calcLayerMethodOpacity(int mode, float sR, float sG, float sB, float eR, float eG, float eB,
                                             float opacity)
{
    MP_RGBf e{eR, eG, eB};
    // Mode 0 and negative modes skip the blend, so the opacity mixes in the plain effect.
    if (mode > 0)
        e = MP_calcLayerMethod(mode, sR, sG, sB, eR, eG, eB);
    // Mixes the unclamped result: mode 16 with 0.8 and 0.6 gives 1.4, and at opacity 0.5 that
    // becomes 1.1, then 1. Clamping before the mix would give 0.9 instead.
    if (opacity < 1.0f) {
        const float keep = 1.0f - opacity;
        e = MP_RGBf{e.r * opacity + sR * keep, e.g * opacity + sG * keep, e.b * opacity + sB * keep};
    }
    // Also catches modes whose square root had a negative argument: those channels come out as 0.
    return MP_RGBf{clamp01(e.r), clamp01(e.g), clamp01(e.b)};
}
