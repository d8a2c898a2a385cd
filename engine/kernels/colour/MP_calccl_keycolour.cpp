/*
 * Holds two kinds of colour kernel that take their curves from shared lookup tables. The sigmoid
 * kernel sends each channel through its own contrast curve, so a pixel costs three lookups. The
 * key colour kernel measures how far a pixel's colour direction lies from a chosen one and mixes a
 * strengthened colour with a grey; a template flag decides whether near or distant colours keep
 * their colour. Both check the arguments, prepare the geometry, fill the tables and then start the
 * standard pass, which must come last because its pixel functions read the tables.
 */
#include "MP_calccl_keycolour.h"

#include "MP_calccl_colour.h"
#include "MP_calccl_frame.h"
#include "MP_calccl_hue.h"
#include "MP_math.h"

namespace {

// ---------------------------------------------------------------------------
// Channel sigmoid. Its result is a function of each stored value alone, so
// the driver tabulates the three curves (red in MP_temp_table, green in
// MP_temp2_table, blue in MP_temp3_table) instead of a power and an
// exponential per sample.

struct SigmoidVars
{
    MP_FrameBlock frame;
};

struct Sigmoid
{
    using Vars = SigmoidVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    static void effect(const Vars&, const MP_Params*, size_t, const unsigned short* in, const float*, float* e)
    {
        // Indexed by the stored 16-bit values, so there is no rounding to a table position; the
        // tables need an entry for each value from 0 to 65535.
        e[0] = MP_temp_table[in[0]];
        e[1] = MP_temp2_table[in[1]];
        e[2] = MP_temp3_table[in[2]];
    }
    static void reduced(const Vars&, const MP_Params*, size_t, const unsigned short* in, unsigned short* out)
    {
        out[0] = MP_CCStoreScaled(MP_temp_table[in[0]] * 65535.0f);
        out[1] = MP_CCStoreScaled(MP_temp2_table[in[1]] * 65535.0f);
        out[2] = MP_CCStoreScaled(MP_temp3_table[in[2]] * 65535.0f);
    }
};

// The logistic curve of steepness k centred at 0.5 over x^a, normalised so
// that 0 and 1 stay.
struct SigmoidCurve
{
    // s0 and s1 are the raw logistic values at 0 and 1. They are derived from k, so the two must
    // change together.
    float a, k, s0, s1;

    SigmoidCurve(float exponent, float steepness)
        : a(exponent), k(steepness), s0(1.0f / (1.0f + MP_exp(steepness))),
          s1(1.0f / (1.0f + MP_exp(-steepness)))
    {
    }
    float operator()(float x) const
    {
        // The exponent moves the middle of the curve: the input whose power a equals 0.5 comes out
        // as 0.5.
        const float y = MP_pow(x, a);
        const float s = 1.0f / (1.0f + MP_exp(-(2.0f * y - 1.0f) * k));
        // With a = 1 and k = 2.5 an input of 0.25 gives s = 0.223; s0 is 0.076 and s1 is 0.924, so
        // the result is about 0.17. Steepness is at least 1 for sliders in 0..1, which keeps s1 -
        // s0 above zero.
        return (s - s0) / (s1 - s0);
    }
};

// ---------------------------------------------------------------------------
// Key colour: MP_temp_table the grey curve, MP_temp2_table (log2(1 + x))^3.

struct KeyVars
{
    MP_FrameBlock frame;
    float key[3]; // the key colour's direction, unit length
};

template <bool Inverse>
struct KeyColour
{
    using Vars = KeyVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    static void effect(const Vars& v, const MP_Params* params, size_t, const unsigned short*, const float* o,
                       float* e)
    {
        // A third of the channel sum, 0 for the key's own direction and at most about 0.8, so 1 -
        // D stays positive.
        const float D = MP_CCColourDistance(o, v.key) * 0.333333f;
        const float G = MP_temp_table[MP_TableIndex(MP_CCLuminance(params, o))];
        // The cube of log2(1 + x) spreads the channels apart; I restores
        // their sum: more saturated at nearly the same brightness.
        float t[3];
        for (int c = 0; c < 3; ++c)
            t[c] = MP_temp2_table[MP_TableIndex(o[c])];
        const float T = t[0] + t[1] + t[2];
        const float I = T > 0.0f ? (o[0] + o[1] + o[2]) / T : 1.0f;
        float colour[3];
        for (int c = 0; c < 3; ++c)
            colour[c] = MP_min(1.0f, t[c] * I);
        float share; // of the strengthened colour
        if constexpr (Inverse) {
            // Colours with D below 1/6 turn fully grey. Beyond that the share climbs quickly: D =
            // 0.5 gives d = 0.4 and a share of 1 - 0.6^4, about 0.87.
            const float d = D * 1.2f - 0.2f;
            if (d < 0.0f) {
                share = 0.0f;
            } else {
                const float q = (1.0f - d) * (1.0f - d);
                share = 1.0f - q * q;
            }
        } else {
            // The eighth power makes the colour fade fast with distance: D = 0.1 leaves a share of
            // 0.43, D = 0.3 about 0.06.
            const float q = (1.0f - D) * (1.0f - D);
            const float q4 = q * q;
            share = q4 * q4;
        }
        for (int c = 0; c < 3; ++c)
            e[c] = colour[c] * share + G * (1.0f - share);
    }
    static void reduced(const Vars& v, const MP_Params* params, size_t i, const unsigned short* in,
                        unsigned short* out)
    {
        const float o[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
        float e[3];
        effect(v, params, i, in, o, e);
        for (int c = 0; c < 3; ++c)
            out[c] = MP_CCStoreClamped(e[c]);
    }
};

template <bool Inverse>
int keyColour(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    KeyVars v{};
    v.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, dest, 0, 1.0f, 3};
    // The same 0.001 that MP_CCColourDistance adds to a pixel, so a pixel of exactly the key
    // colour has distance 0. It also gives a black key a direction.
    for (int c = 0; c < 3; ++c)
        v.key[c] = params->p[1][2 + c] + 0.001f;
    MP_normalize(&v.key[0], &v.key[1], &v.key[2]);
    if (const int r = MP_calcPrepareGeometry(v.frame.width, v.frame.height, 3, params); r != MP_SUCCESS)
        return r;
    // The power 3 here and in the table call below must agree, since the normaliser belongs to
    // that power.
    const float normaliser = MP_calcLogCurveNormaliser(3.0f);
    auto fill = [params, normaliser](int first, int end) {
        MP_CCFillMaskCurve(MP_temp_table, params, 0, first, end);
        MP_calcLogCurveTable(MP_temp2_table, 3.0f, normaliser, first, end);
    };
    if (const int r = MP_CCTablePass(fill); r != MP_SUCCESS)
        return r;
    return MP_CCStandardPass<KeyColour<Inverse>>(v, params, 2);
}

} // namespace

extern "C" {

int MP_calcPixelSigmoidColor(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    SigmoidVars v{};
    v.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, dest, 0, 1.0f, 7};
    // One exponent and one steepness slider per channel: exponents run from 1.5 down to 0.5, with
    // 1 at the slider's middle, and steepness from 1 to 4.
    const SigmoidCurve curves[3] = {SigmoidCurve(1.5f - params->p[0][0], 3.0f * params->p[1][0] + 1.0f),
                                    SigmoidCurve(1.5f - params->p[2][0], 3.0f * params->p[3][0] + 1.0f),
                                    SigmoidCurve(1.5f - params->p[4][0], 3.0f * params->p[5][0] + 1.0f)};
    if (const int r = MP_calcPrepareGeometry(v.frame.width, v.frame.height, 7, params); r != MP_SUCCESS)
        return r;
    // Captures the curves by reference, so they have to live until the table pass is done.
    auto fill = [&curves](int first, int end) {
        for (int i = first; i < end; ++i) {
            const float x = static_cast<float>(i) * MP_INV65535;
            MP_temp_table[i] = curves[0](x);
            MP_temp2_table[i] = curves[1](x);
            MP_temp3_table[i] = curves[2](x);
        }
    };
    if (const int r = MP_CCTablePass(fill); r != MP_SUCCESS)
        return r;
    return MP_CCStandardPass<Sigmoid>(v, params, 6);
}

int MP_calcPixelSinCity(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                        unsigned, MP_Params* params)
{
    // Colours near the key stay coloured, the others go to grey.
    return keyColour<false>(width, height, source, dest, params);
}

int MP_calcPixelInvSinCity(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    // The reverse choice: colours near the key go to grey.
    return keyColour<true>(width, height, source, dest, params);
}

} // extern "C"
