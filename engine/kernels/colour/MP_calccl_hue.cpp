/*
 * Changes a pixel according to its hue or its likeness to fixed reference colours, and holds the
 * HSV conversion and colour distance that other colour kernels use. Hue shift and hue exposure
 * find the pixel's 60-degree sector and weight that sector's slider by the nearness to its centre.
 * Palette and spectrum add up eight sliders, weighted by the likeness to eight references. The
 * entry points check the arguments, turn sliders into signed amounts, prepare the geometry and
 * start the standard pass. Hue shift must also fill four shared lookup tables before its pass.
 */
#include "MP_calccl_hue.h"

#include "MP_calccl_frame.h"
#include "MP_math.h"

#include <cmath>

MP_CCHSV MP_CCRGBtoHSV(float r, float g, float b)
{
    // The maximum is the value. Black leaves early, because the saturation is a division by V.
    const float V = MP_max(MP_max(r, g), b);
    if (!(V != 0.0f))
        return {0.0f, 0.0f, 0.0f};
    float d = V - MP_min(MP_min(r, g), b);
    if (!(d > 0.0f))
        d = 0.001f;
    float h;
    // h counts in sixths of the circle: the maximum channel sets the base 0, 2 or 4, and the other
    // two move it by up to 1 either way. (1, 0.5, 0) gives 0.5, so 30 degrees.
    if (r == V)
        h = (g - b) / d;
    else if (g == V)
        h = (b - r) / d + 2.0f;
    else
        h = (r - g) / d + 4.0f;
    float H = 60.0f * h;
    // Just the red case can go below zero, when blue exceeds green: (1, 0, 0.5) gives -30, stored
    // as 330.
    if (H < 0.0f)
        H += 360.0f;
    return {H, d / V, V};
}

void MP_CCHSVtoRGB(const MP_CCHSV& hsv, float* rgb)
{
    // The whole part picks the sixth of the circle, the fraction f says how far into it the hue
    // lies.
    const float sector = std::floor(hsv.h / 60.0f);
    const float f = hsv.h / 60.0f - sector;
    // A hue outside the circle (or no number) must still pick a sector.
    int k = MP_FrameTruncControl(sector, -6, 12);
    // C++ keeps the sign of a remainder, so 6 is added before the second one: sector -1 becomes 5
    // and 6 becomes 0.
    k = ((k % 6) + 6) % 6;
    const float V = hsv.v;
    // p is the smallest channel; q falls from V to p across a sector, while t rises from p to V.
    const float p = V * (1.0f - hsv.s);
    const float q = V * (1.0f - hsv.s * f);
    const float t = V * (1.0f - hsv.s * (1.0f - f));
    // In each row one channel is V and one is p, and the third ramps between them. Hue 90 with s =
    // V = 1 has k = 1 and f = 0.5, which gives (0.5, 1, 0).
    const float table[6][3] = {{V, t, p}, {q, V, p}, {p, V, t}, {p, q, V}, {t, p, V}, {V, p, q}};
    rgb[0] = table[k][0];
    rgb[1] = table[k][1];
    rgb[2] = table[k][2];
}

float MP_CCColourDistance(const float* rgb, const float* reference)
{
    // With the small offset black has a direction too, that of grey, and is not normalised from
    // length zero.
    float n[3] = {rgb[0] + 0.001f, rgb[1] + 0.001f, rgb[2] + 0.001f};
    MP_normalize(&n[0], &n[1], &n[2]);
    // For non-negative channels and a unit reference the sum stays below about 2.42: the extreme
    // is one primary against an equal mix of the other two.
    return MP_fabs(n[0] - reference[0]) + MP_fabs(n[1] - reference[1]) + MP_fabs(n[2] - reference[2]);
}

namespace {

// ---------------------------------------------------------------------------
// Hue sectors

// The sector of hue H (lower bounds belong to it: 0 red, 1 yellow, ... 5
// violet) and the weight 1 - d / 30 at distance d from its centre.
struct Sector
{
    int index;
    float weight;
};

inline Sector sectorOf(float H)
{
    // Red straddles the end of the scale, so its distance is measured from 360 on one side and
    // from 0 on the other: 345 and 15 both get weight 0.5.
    if (H >= 330.0f || H < 30.0f)
        return {0, 1.0f - (H >= 330.0f ? 360.0f - H : H) / 30.0f};
    const int k = H < 90.0f ? 1 : (H < 150.0f ? 2 : (H < 210.0f ? 3 : (H < 270.0f ? 4 : 5)));
    // The weight is 1 at the centre and falls to 0 at the borders, so the sliders of two
    // neighbouring sectors meet without a jump. Hue 100 lies 20 degrees from the centre 120 and
    // gets about 0.33.
    return {k, 1.0f - MP_fabs(H - 60.0f * static_cast<float>(k)) / 30.0f};
}

struct SectorVars
{
    MP_FrameBlock frame;
    float amount[6]; // turns in degrees (shift) or exposures (expose)
};

// Hue shift: the tables hold x^0.1 (MP_temp_table), x^0.6 (MP_temp2_table),
// x^0.8 (MP_temp3_table) and the square root (MP_temp4_table).
struct HueShift
{
    using Vars = SectorVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;

    // The turned colour t and the mixing weight W of plain channels c.
    static float turn(const Vars& v, const float* c, float* t)
    {
        // Hue, saturation and value of the squared channels.
        MP_CCHSV hsv = MP_CCRGBtoHSV(c[0] * c[0], c[1] * c[1], c[2] * c[2]);
        // These defaults serve black, which has no hue. Its value of 0 keeps the turned colour
        // black whatever the shift.
        float w = 1.0f;
        float shift = v.amount[0];
        if (hsv.v != 0.0f) {
            const Sector s = sectorOf(hsv.h);
            shift = v.amount[s.index];
            // The sector's weight exponent: 1, 1, 0.8, 0.6, 0.5, 0.6.
            switch (s.index) {
            // An exponent below 1 widens a sector's influence: a weight of 0.5 counts as about
            // 0.57 here, 0.66 for cyan and violet and 0.71 for blue.
            case 2:
                w = MP_temp3_table[MP_TableIndex(s.weight)];
                break;
            case 3:
            case 5:
                w = MP_temp2_table[MP_TableIndex(s.weight)];
                break;
            case 4:
                w = MP_sqrt(s.weight);
                break;
            default:
                w = s.weight;
                break;
            }
        }
        hsv.h += shift;
        // One turn back is enough, since the shift is at most 180 degrees either way for sliders
        // in 0..1.
        if (hsv.h < 0.0f)
            hsv.h += 360.0f;
        if (hsv.h >= 360.0f)
            hsv.h -= 360.0f;
        int index;
        // A very dark grey can arrive with a saturation above 1, which must be cut before it
        // serves as a table index. The fixed indices are those of the limits: 0.001 * 65535 cut to
        // a whole number is 65.
        if (hsv.s > 1.0f) {
            hsv.s = 1.0f;
            index = 65535;
        } else if (hsv.s < 0.001f) {
            hsv.s = 0.001f;
            index = 65;
        } else {
            index = static_cast<int>(hsv.s * 65535.0f);
        }
        // Saturation to the power 0.1 changes slowly: 0.1 still gives about 0.79 and the floor
        // 0.001 about 0.5. The turned colour therefore fades out only towards grey, where it
        // hardly differs from the source.
        const float sigma = MP_temp_table[index];
        float squared[3];
        MP_CCHSVtoRGB(hsv, squared);
        // The square root undoes the squaring at the start, so t is back on the scale of the
        // source channels.
        for (int k = 0; k < 3; ++k)
            t[k] = MP_temp4_table[MP_TableIndex(squared[k])];
        return sigma * w;
    }
    static void effect(const Vars& v, const MP_Params*, size_t, const unsigned short*, const float* o, float* e)
    {
        float t[3];
        const float W = turn(v, o, t);
        for (int k = 0; k < 3; ++k)
            e[k] = (1.0f - W) * o[k] + W * t[k];
    }
    static void reduced(const Vars& v, const MP_Params*, size_t, const unsigned short* in, unsigned short* out)
    {
        const float o[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
        float t[3];
        const float W = turn(v, o, t);
        // The same mix as in effect, carried out on the 0..65535 scale of the stored values. Both
        // functions take colour and weight from turn, so a change to the mixing has to be made in
        // both.
        for (int k = 0; k < 3; ++k)
            out[k] = MP_CCStoreScaled((65535.0f - 65535.0f * W) * o[k] + 65535.0f * W * t[k]);
    }
};

struct HueExpose
{
    using Vars = SectorVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;

    // The factor of all three channels; at the neutral setting L / (L +
    // 0.001), which darkens very dark pixels slightly.
    static float factor(const Vars& v, const MP_Params* params, const float* c)
    {
        const MP_CCHSV hsv = MP_CCRGBtoHSV(c[0] * c[0], c[1] * c[1], c[2] * c[2]);
        const float L = MP_CCLuminance(params, c);
        // For black, S = 0 switches the slider off, and the luminance of 0 makes the factor 0.
        float w = 1.0f, S = 0.0f, a = v.amount[0];
        if (hsv.v != 0.0f) {
            const Sector s = sectorOf(hsv.h);
            a = v.amount[s.index];
            // Rounding must not push the weight below zero, because the square root is taken of
            // it.
            w = MP_max(0.0f, s.weight);
            S = hsv.s;
        }
        // A hue of 15 has weight 0.5; with S = 0.8 and a = 0.5 the first part is 1 + 0.707 * 0.8 *
        // 0.5, about 1.28. The 0.001 keeps the division defined for black.
        return (1.0f + MP_sqrt(w) * S * a) * L / (L + 0.001f);
    }
    static void effect(const Vars& v, const MP_Params* params, size_t, const unsigned short*, const float* o,
                       float* e)
    {
        const float F = factor(v, params, o);
        for (int k = 0; k < 3; ++k)
            e[k] = MP_clamp(o[k] * F, 0.0f, 1.0f);
    }
    static void reduced(const Vars& v, const MP_Params* params, size_t, const unsigned short* in,
                        unsigned short* out)
    {
        const float o[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
        const float F = factor(v, params, o);
        for (int k = 0; k < 3; ++k)
            out[k] = MP_CCStoreClamped(o[k] * F);
    }
};

// ---------------------------------------------------------------------------
// Reference colours

constexpr float kReferences[8][3] = {{1.0f, 0.01f, 0.01f}, {1.0f, 0.5f, 0.01f},  {1.0f, 1.0f, 0.01f},
                                     {0.01f, 1.0f, 0.01f}, {0.01f, 1.0f, 1.0f},  {0.01f, 0.01f, 1.0f},
                                     {1.0f, 0.01f, 1.0f},  {1.0f, 0.05f, 0.5f}};

struct PaletteVars
{
    MP_FrameBlock frame;
    // Signed strength for each reference, -1..1, where 0 leaves the saturation alone.
    float amount[8];
    float reference[8][3]; // of unit length
};

// sim raised to the reference's exponent by repeated multiplication.
inline float similarityPower(int k, float s)
{
    const float s2 = s * s;
    // The larger the exponent, the narrower the range of colours a slider reaches: a similarity of
    // 0.9 counts as 0.81 for reference 5 but about 0.28 for those in the default case, 1, 2, 6 and
    // 7.
    switch (k) {
    case 0:
        return s2 * s2;
    case 3:
        return s * s * s;
    case 4:
        return s * s * s * s * s * s * s;
    case 5:
        return s2;
    default: {
        const float s6 = s2 * s2 * s2;
        return s6 * s6;
    }
    }
}

template <bool Spectrum>
struct Palette
{
    using Vars = PaletteVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;

    static void colour(const Vars& v, const float* c, float* e)
    {
        // The references overlap, so a pixel gathers a share from each of the eight sliders. A
        // third of the distance stays below 1, which keeps the similarity positive.
        float sum = 0.0f;
        for (int k = 0; k < 8; ++k)
            sum += v.amount[k] * similarityPower(k, 1.0f - 0.3333f * MP_CCColourDistance(c, v.reference[k]));
        MP_CCHSV hsv = MP_CCRGBtoHSV(c[0], c[1], c[2]);
        // The square root lets pale colours react more than in proportion, while greys still move
        // little: s = 0.04 with a sum of 0.5 becomes 0.14.
        hsv.s = MP_clamp(hsv.s + MP_sqrt(hsv.s) * sum, 0.001f, 1.0f);
        // A colour made more saturated is also made darker.
        if constexpr (Spectrum)
            hsv.v = MP_clamp(hsv.v - 0.5f * sum, 0.001f, 1.0f);
        MP_CCHSVtoRGB(hsv, e);
    }
    static void effect(const Vars& v, const MP_Params*, size_t, const unsigned short*, const float* o, float* e)
    {
        colour(v, o, e);
    }
    static void reduced(const Vars& v, const MP_Params*, size_t, const unsigned short* in, unsigned short* out)
    {
        const float o[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
        float e[3];
        colour(v, o, e);
        for (int k = 0; k < 3; ++k)
            out[k] = MP_CCStoreClamped(e[k]);
    }
};

template <class K, class Vars>
int runPrepared(Vars& v, MP_Params* params, int combo, int progressEvery)
{
    if (const int r = MP_calcPrepareGeometry(v.frame.width, v.frame.height, v.frame.geometryblock, params);
        r != MP_SUCCESS)
        return r;
    return MP_CCStandardPass<K>(v, params, combo, progressEvery);
}

template <bool Spectrum>
int palette(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    PaletteVars v{};
    v.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, dest, 0, 1.0f, 9};
    for (int k = 0; k < 8; ++k) {
        v.amount[k] = 2.0f * params->p[k][0] - 1.0f;
        for (int c = 0; c < 3; ++c)
            v.reference[k][c] = kReferences[k][c];
        // MP_CCColourDistance expects references of unit length. Doing it here costs one
        // normalisation per reference and call, not one per pixel.
        MP_normalize(&v.reference[k][0], &v.reference[k][1], &v.reference[k][2]);
    }
    return runPrepared<Palette<Spectrum>>(v, params, 8, 4);
}

} // namespace

extern "C" {

int MP_calcPixelHueShift(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                         unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    SectorVars v{};
    v.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, dest, 0, 1.0f, 7};
    for (int k = 0; k < 6; ++k)
        v.amount[k] = 360.0f * params->p[k][0] - 180.0f;
    // The curves do not depend on the sliders, but the tables are shared with kernels that store
    // other curves in them, so they are filled again on each call.
    auto fill = [](int first, int end) {
        for (int i = first; i < end; ++i) {
            const float x = static_cast<float>(i) * MP_INV65535;
            MP_temp_table[i] = MP_pow(x, 0.1f);
            MP_temp2_table[i] = MP_pow(x, 0.6f);
            MP_temp3_table[i] = MP_pow(x, 0.8f);
            MP_temp4_table[i] = MP_sqrt(x);
        }
    };
    if (const int r = MP_CCTablePass(fill); r != MP_SUCCESS)
        return r;
    return runPrepared<HueShift>(v, params, 6, 8);
}

int MP_calcPixelHueExpose(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                          unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    SectorVars v{};
    v.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, dest, 0, 1.0f, 7};
    for (int k = 0; k < 6; ++k)
        v.amount[k] = 2.0f * params->p[k][0] - 1.0f;
    // Uses no lookup tables, so no table pass comes before the geometry and the pixel pass.
    return runPrepared<HueExpose>(v, params, 6, 8);
}

int MP_calcPixelColorPalette(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                             unsigned, MP_Params* params)
{
    return palette<false>(width, height, source, dest, params);
}

int MP_calcPixelColorSpectrum(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned, unsigned, MP_Params* params)
{
    return palette<true>(width, height, source, dest, params);
}

} // extern "C"
