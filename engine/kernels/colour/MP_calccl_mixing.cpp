/*
 * Recolours pictures of three 16-bit channels pixel by pixel, each new value depending on that
 * pixel alone. An entry point checks its arguments, packs frame and controls into a Vars struct,
 * prepares the geometry, fills lookup tables where its kernel needs them and then starts a row
 * pass. The kernels are stateless structs: effect works on floats from 0 to 1, reduced goes from
 * stored values to stored values, and the two must be changed together to keep giving the same
 * picture. The MP_temp tables and s_channelStore lie outside the Vars, so a fill has to be
 * complete before its row pass starts and must stay untouched until it ends.
 */
#include "MP_calccl_mixing.h"

#include "MP_calccl_frame.h"
#include "MP_math.h"

namespace {

// Reads the colour of a colour control: red, green, blue in entries 2..4.
inline void colourOf(const MP_Params* params, int block, float* c)
{
    c[0] = params->p[block][2];
    c[1] = params->p[block][3];
    c[2] = params->p[block][4];
}

// Vars must begin life through this helper: the value initialisation zeroes the kernel's own
// fields, which the caller then fills. The sizes are narrowed to int here, so the callers run
// MP_FrameCheckArguments first. `geometry` is the index of the geometry block in params->p, in
// these kernels the block right after the combo block.
template <class Vars>
Vars framed(unsigned short* source, unsigned short* dest, unsigned width, unsigned height, int geometry)
{
    Vars v{};
    v.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, dest, 0, 1.0f, geometry};
    return v;
}

// The argument check, the geometry preparation and the standard pass of K.
template <class K>
int runStandard(typename K::Vars& v, MP_Params* params, int combo)
{
    // Callers have already checked the arguments and filled v from params. This route suits
    // kernels without tables; one that needs a table has to fill it between these two steps and
    // therefore spells the sequence out itself.
    if (const int r = MP_calcPrepareGeometry(v.frame.width, v.frame.height, v.frame.geometryblock, params);
        r != MP_SUCCESS)
        return r;
    return MP_CCStandardPass<K>(v, params, combo);
}

// ---------------------------------------------------------------------------
// Greyscale

struct GreyVars
{
    MP_FrameBlock frame;
    float W[6]; // hue weights at 0, 60, ... 300 degrees
};

// The grey of channels c on any scale: the mean, weighted by the hue weight
// interpolated at the pixel's hue as far as the pixel is saturated.
inline float greyOf(const GreyVars& v, const float* c)
{
    // Apart from the 0.001 below, hue and saturation are ratios and do not depend on the scale of
    // c, which is why both paths can share this function.
    const float M = MP_max(MP_max(c[0], c[1]), c[2]);
    const float m = MP_min(MP_min(c[0], c[1]), c[2]);
    float d = M - m;
    if (!(d > 0.0f))
        d = 0.001f;
    // Black would divide by zero; its sum is 0, so the result is 0 whatever the weights are.
    const float S = M > 0.0f ? d / M : 0.0f;
    float h;
    // The largest channel picks the third of the hue circle, centred on 0 for red, 2 for green and
    // 4 for blue in units of 60 degrees. On a tie the earlier test wins: yellow (1, 1, 0) takes
    // the red branch and gets h = 1, the same hue the green branch would give.
    if (M == c[0])
        h = (c[1] - c[2]) / d;
    else if (M == c[1])
        h = (c[2] - c[0]) / d + 2.0f;
    else
        h = (c[0] - c[1]) / d + 4.0f;
    // Only the red branch can go negative, when blue exceeds green; adding a full turn moves those
    // hues to 300..360, the last sector.
    float H = 60.0f * h;
    if (H < 0.0f)
        H += 360.0f;
    // 60 times the weight interpolated between the two neighbouring hues.
    const int sector = H < 60.0f ? 0 : (H < 120.0f ? 1 : (H < 180.0f ? 2 : (H < 240.0f ? 3 : (H < 300.0f ? 4 : 5))));
    // Example: (1, 0.5, 0) has H = 30, sector 0 and upper = 60, so P = 30 W[0] + 30 W[1], the even
    // mix of the red and yellow weights times 60. In sector 5 the modulo leads back to W[0], which
    // closes the circle without a jump.
    const float upper = 60.0f * static_cast<float>(sector + 1);
    const float P = (upper - H) * v.W[sector] + (H - (upper - 60.0f)) * v.W[(sector + 1) % 6];
    // The factor 0.016666668 takes the 60 out of P again. With all weights at 1 the bracket is 1
    // and the plain mean remains; the less saturated the pixel, the less the weights count.
    return (P * S * 0.016666668f + (1.0f - S)) * (c[0] + c[1] + c[2]) * 0.3333f;
}

struct Greyscale
{
    using Vars = GreyVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    static void effect(const Vars& v, const MP_Params*, size_t, const unsigned short*, const float* o, float* e)
    {
        // Weights reach 2, so the clamp is needed: yellow (1, 1, 0) with W[1] = 2 gives 2 * 2 *
        // 0.3333 = 1.3332.
        e[0] = e[1] = e[2] = MP_clamp(greyOf(v, o), 0.0f, 1.0f);
    }
    static void reduced(const Vars& v, const MP_Params*, size_t, const unsigned short* in, unsigned short* out)
    {
        const float c[3] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
        out[0] = out[1] = out[2] = MP_CCStoreScaled(greyOf(v, c));
    }
};

// ---------------------------------------------------------------------------
// Sepia

struct SepiaVars
{
    MP_FrameBlock frame;
    float k[3];    // tint factors
    int w16[3];    // luminance weights x 16384
    int k16[3];    // tint factors x 16383
};

struct Sepia
{
    using Vars = SepiaVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    // Inside the mask the pixel becomes its luminance, tinted.
    static void effect(const Vars& v, const MP_Params* params, size_t, const unsigned short*, const float* o,
                       float* e)
    {
        // The mask is looked up by the luminance of the pixel itself: m = 0 keeps the pixel, m = 1
        // replaces it by k * L.
        const float L = MP_CCLuminance(params, o);
        const float m = MP_temp_table[MP_TableIndex(L)];
        for (int c = 0; c < 3; ++c)
            e[c] = o[c] * (1.0f - m) + v.k[c] * L * m;
    }
    // In 14-bit fixed point.
    static void reduced(const Vars& v, const MP_Params*, size_t, const unsigned short* in, unsigned short* out)
    {
        // The sum needs 64 bits: three products of up to 65535 * 16384 exceed the 32-bit range.
        // The shift by 14 divides by the 16384 in the weights.
        long long L16 = (static_cast<long long>(in[0]) * v.w16[0] + static_cast<long long>(in[1]) * v.w16[1] +
                         static_cast<long long>(in[2]) * v.w16[2]) >>
                        14;
        // Weights that add up to more than 1 could push the luminance past the last table entry.
        // The weights are bounded below by 0, so no lower limit is needed.
        L16 = L16 > 65535 ? 65535 : L16;
        const long long m16 = static_cast<long long>(16384.0f * MP_temp_table[L16]);
        for (int c = 0; c < 3; ++c) {
            // Both shares carry the factor 16384, m16 for the tinted luminance and the remainder
            // for the old value, and the outer shift removes it. With m16 = 8192, in[c] = 20000
            // and a tinted luminance of 30000 the result is 25000. The limits on the next line
            // catch tint factors above 1 and below 0 before the narrowing to 16 bits would wrap
            // them.
            const long long x = (in[c] * (16384 - m16) + m16 * ((L16 * v.k16[c]) >> 14)) >> 14;
            out[c] = static_cast<unsigned short>(x > 65535 ? 65535 : (x < 0 ? 0 : x));
        }
    }
};

// ---------------------------------------------------------------------------
// Negative

struct NegativeVars
{
    MP_FrameBlock frame;
};

struct Negative
{
    using Vars = NegativeVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    static void effect(const Vars&, const MP_Params*, size_t, const unsigned short*, const float* o, float* e)
    {
        for (int c = 0; c < 3; ++c)
            e[c] = 1.0f - o[c];
    }
    static void reduced(const Vars&, const MP_Params*, size_t, const unsigned short* in, unsigned short* out)
    {
        // The complement of a 16-bit value lies in 0..65535 again, so no clamp is needed.
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<unsigned short>(65535 - in[c]);
    }
};

// ---------------------------------------------------------------------------
// Colour mix

struct MixVars
{
    MP_FrameBlock frame;
    float s;
    float colour[3];
    // The 0.001 keeps the division in effect finite for a colour whose weighted luminance is 0.
    float n; // the colour's luminance + 0.001
};

struct ColourMix
{
    using Vars = MixVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    // With s = 1 the pixel becomes the colour at the pixel's luminance.
    static void effect(const Vars& v, const MP_Params* params, size_t, const unsigned short*, const float* o,
                       float* e)
    {
        // Dividing by n cancels the colour's own brightness, so v.colour * q has about s times the
        // pixel's luminance. With s = 1, colour (1, 0, 0), lumr = 0.3 and L = 0.15, q is 0.15 /
        // 0.301 = 0.498, whose luminance is again about 0.15. A dark colour can therefore yield
        // channels above 1.
        const float q = v.s * MP_CCLuminance(params, o) / v.n;
        for (int c = 0; c < 3; ++c)
            e[c] = o[c] * (1.0f - v.s) + v.colour[c] * q;
    }
    static void reduced(const Vars& v, const MP_Params* params, size_t i, const unsigned short* in,
                        unsigned short* out)
    {
        // Goes through effect on the 0..1 scale, so the formula exists once; the results can leave
        // that range and are clamped on storing.
        const float o[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
        float e[3];
        effect(v, params, i, in, o, e);
        for (int c = 0; c < 3; ++c)
            out[c] = MP_CCStoreClamped(e[c]);
    }
};

// ---------------------------------------------------------------------------
// Original blend: the frame's source is the picture to change (the
// destination); the original comes from `original`.

struct BlendVars
{
    MP_FrameBlock frame;
    const unsigned short* original;
    // Runs from -1 to 1: 0 leaves the picture alone, 1 gives the original, negative values move
    // away from it.
    float a;
};

struct OriginalBlend
{
    using Vars = BlendVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    static void effect(const Vars& v, const MP_Params* params, size_t i, const unsigned short*, const float* D,
                       float* e)
    {
        const unsigned short* O = v.original + i * 3;
        // The mask follows the luminance of the picture being changed, not that of the original.
        const float m = MP_temp2_table[MP_TableIndex(MP_CCLuminance(params, D))];
        // With a = -1 the inner bracket is 2 D - O: D = 0.6 and O = 0.5 give 0.7, so the
        // difference from the original is doubled.
        for (int c = 0; c < 3; ++c)
            e[c] = D[c] * (1.0f - m) + (O[c] * MP_INV65535 * v.a + D[c] * (1.0f - v.a)) * m;
    }
    static void reduced(const Vars& v, const MP_Params* params, size_t i, const unsigned short* in,
                        unsigned short* out)
    {
        const unsigned short* O = v.original + i * 3;
        const float D[3] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
        // The blend itself runs on the stored scale, but the table index expects a luminance on
        // 0..1, hence the factor.
        const float m = MP_temp2_table[MP_TableIndex(MP_CCLuminance(params, D) * MP_INV65535)];
        for (int c = 0; c < 3; ++c)
            out[c] = MP_CCStoreScaled(D[c] * (1.0f - m) + (static_cast<float>(O[c]) * v.a + D[c] * (1.0f - v.a)) * m);
    }
};

// ---------------------------------------------------------------------------
// Channel exchange

struct ExchangeVars
{
    MP_FrameBlock frame;
    // Mixing shares, 0 leaving a pair as it is, 0.5 making both the mean and 1 swapping them.
    float a, b, c;
};

// Three mixes of two channels each: red with green, blue with red, green with
// blue. Every step stays within the range of its inputs.
inline void exchange(const ExchangeVars& v, const float* x, float* y)
{
    // The order matters, since each mix feeds the next: R1 goes into the second, G1 and B2 into
    // the third. With all shares at 1, (r, g, b) becomes (g, r, b), then (b, r, g), then (b, g,
    // r). Each mix keeps the sum of its two channels, so the sum of all three is kept as well.
    const float R1 = x[0] * (1.0f - v.a) + x[1] * v.a;
    const float G1 = x[1] * (1.0f - v.a) + x[0] * v.a;
    const float B2 = x[2] * (1.0f - v.b) + R1 * v.b;
    const float R2 = R1 * (1.0f - v.b) + x[2] * v.b;
    const float G3 = G1 * (1.0f - v.c) + B2 * v.c;
    const float B3 = B2 * (1.0f - v.c) + G1 * v.c;
    y[0] = R2;
    y[1] = G3;
    y[2] = B3;
}

struct ChannelExchange
{
    using Vars = ExchangeVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    static void effect(const Vars& v, const MP_Params*, size_t, const unsigned short*, const float* o, float* e)
    {
        exchange(v, o, e);
    }
    static void reduced(const Vars& v, const MP_Params*, size_t, const unsigned short* in, unsigned short* out)
    {
        const float x[3] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
        float y[3];
        exchange(v, x, y);
        for (int c = 0; c < 3; ++c)
            out[c] = MP_CCStoreScaled(y[c]);
    }
};

// ---------------------------------------------------------------------------
// Colour balance and channel gamma: a power curve per channel in
// MP_temp_table (red), MP_temp2_table (green), MP_temp3_table (blue), indexed
// by the stored value.

struct GammaVars
{
    MP_FrameBlock frame;
};

// The stored results of the three curves, trunc(curve x 65535), filled beside
// them in the table pass: the reduced task is then three 16-bit lookups.
unsigned short s_channelStore[3][65536];

struct ChannelCurves
{
    using Vars = GammaVars;
    static constexpr MP_CCRead read = MP_CCRead::Plain;
    // Ignores the float input: the tables have one entry per stored value, so in[c] is the exact
    // index and no rounding comes in.
    static void effect(const Vars&, const MP_Params*, size_t, const unsigned short* in, const float*, float* e)
    {
        e[0] = MP_temp_table[in[0]];
        e[1] = MP_temp2_table[in[1]];
        e[2] = MP_temp3_table[in[2]];
    }
    static void reduced(const Vars&, const MP_Params*, size_t, const unsigned short* in, unsigned short* out)
    {
        out[0] = s_channelStore[0][in[0]];
        out[1] = s_channelStore[1][in[1]];
        out[2] = s_channelStore[2][in[2]];
    }
};

// Shared by colour balance and channel gamma, which differ only in whether the exponents are
// corrected by one another.
int channelCurves(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, MP_Params* params,
                  bool balance)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    float x[3], e[3];
    // Maps the control to an exponent from 1.995 at p = 0 through 1 at p = 0.5, the identity, to
    // 0.005 at p = 1, so a higher control brightens the channel. This loop has to finish first,
    // because the correction below reads the exponents of the other two channels.
    for (int c = 0; c < 3; ++c)
        x[c] = (1.0f - params->p[c][0]) * 1.99f + 0.005f;
    for (int c = 0; c < 3; ++c) {
        e[c] = x[c];
        if (balance) {
            // Any move of another channel from 1, up or down, lowers this exponent by half its
            // distance. With controls 0.5, 0.5, 0.75, x is (1, 1, 0.5025) and e becomes (0.75125,
            // 0.75125, 0.5025). The lower clamp prevents a negative exponent, whose power has no
            // finite value at 0.
            const float others = MP_fabs(1.0f - x[(c + 1) % 3]) + MP_fabs(1.0f - x[(c + 2) % 3]);
            e[c] = MP_clamp(x[c] - 0.5f * others, 0.0f, 4.0f);
        }
    }
    // Writes only the entries first to end - 1, each from its own index, so the range can be
    // filled in separate pieces. The exponents are captured by reference and live only as long as
    // this call.
    auto fill = [&e](int first, int end) {
        for (int i = first; i < end; ++i) {
            const float v = static_cast<float>(i) * MP_INV65535;
            MP_temp_table[i] = MP_pow(v, e[0]);
            MP_temp2_table[i] = MP_pow(v, e[1]);
            MP_temp3_table[i] = MP_pow(v, e[2]);
            s_channelStore[0][i] = MP_FrameWriteBack(MP_temp_table[i]);
            s_channelStore[1][i] = MP_FrameWriteBack(MP_temp2_table[i]);
            s_channelStore[2][i] = MP_FrameWriteBack(MP_temp3_table[i]);
        }
    };
    auto v = framed<GammaVars>(source, dest, width, height, 4);
    if (const int r = MP_calcPrepareGeometry(v.frame.width, v.frame.height, 4, params); r != MP_SUCCESS)
        return r;
    if (const int r = MP_CCTablePass(fill); r != MP_SUCCESS)
        return r;
    // The fill has served both tasks, so this choice may come after it.
    const bool full = MP_CCChooseFull(v.frame, params, 3);
    return MP_CCSharedRowPass(full ? &MP_CCFullTask<ChannelCurves> : &MP_CCReducedTask<ChannelCurves>, &v, params,
                              v.frame.height);
}

} // namespace

extern "C" {

int MP_calcPixelGreyscale(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                          unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    auto v = framed<GreyVars>(source, dest, width, height, 7);
    // The middle setting 0.5 becomes weight 1, which makes the conversion the plain mean.
    for (int k = 0; k < 6; ++k)
        v.W[k] = 2.0f * params->p[k][0];
    return runStandard<Greyscale>(v, params, 6);
}

int MP_calcPixelSepia(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                      unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    auto v = framed<SepiaVars>(source, dest, width, height, 3);
    float colour[3];
    colourOf(params, 1, colour);
    const float t = (colour[0] + colour[1] + colour[2]) / 3.0f;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    for (int c = 0; c < 3; ++c) {
        // Subtracting the mean and adding 1 makes the three factors average 1: a grey tint gives
        // (1, 1, 1), pure red about (1.667, 0.667, 0.667). The tint thus shifts the hue without
        // depending on how bright the chosen colour is.
        v.k[c] = colour[c] - t + 1.0f;
        v.w16[c] = MP_FrameTruncControl(16384.0f * lum[c], 0, 16384);
        // Factors may be negative if the colour entries leave 0..1, so the bounds are symmetric;
        // they also keep the products in reduced well within 64 bits.
        v.k16[c] = MP_FrameTruncControl(16383.0f * v.k[c], -(1 << 20), 1 << 20);
    }
    if (const int r = MP_calcPrepareGeometry(v.frame.width, v.frame.height, 3, params); r != MP_SUCCESS)
        return r;
    // Block 0 shapes the mask, and Sepia reads it from MP_temp_table in both paths. A failed or
    // cancelled fill returns before any row is started.
    auto mask = [params](int first, int end) { MP_CCFillMaskCurve(MP_temp_table, params, 0, first, end); };
    if (const int r = MP_CCTablePass(mask); r != MP_SUCCESS)
        return r;
    return MP_CCStandardPass<Sepia>(v, params, 2);
}

int MP_calcPixelNegative(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                         unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    auto v = framed<NegativeVars>(source, dest, width, height, 1);
    return runStandard<Negative>(v, params, 0);
}

int MP_calcPixelColorMix(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                         unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    auto v = framed<MixVars>(source, dest, width, height, 3);
    v.s = params->p[0][0];
    colourOf(params, 1, v.colour);
    // Black has no direction: the normalised grey instead.
    if (!(v.colour[0] * v.colour[0] + v.colour[1] * v.colour[1] + v.colour[2] * v.colour[2] > 0.0f))
        v.colour[0] = v.colour[1] = v.colour[2] = 0.57734996f;
    // Computed after the replacement of black, so that n belongs to the colour actually mixed in.
    v.n = v.colour[0] * params->lumr + v.colour[1] * params->lumg + v.colour[2] * params->lumb + 0.001f;
    return runStandard<ColourMix>(v, params, 2);
}

int MP_calcPixelOriginalBlend(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                              unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    // The picture to change is the destination, changed in place.
    auto v = framed<BlendVars>(dest, dest, width, height, 3);
    // Only read; the frame has dest on both sides.
    v.original = source;
    v.a = 2.0f * params->p[0][0] - 1.0f;
    if (const int r = MP_calcPrepareGeometry(v.frame.width, v.frame.height, 3, params); r != MP_SUCCESS)
        return r;
    // This mask goes to MP_temp2_table, where OriginalBlend looks it up; the table here and in the
    // kernel must be changed together.
    auto mask = [params](int first, int end) { MP_CCFillMaskCurve(MP_temp2_table, params, 1, first, end); };
    if (const int r = MP_CCTablePass(mask); r != MP_SUCCESS)
        return r;
    return MP_CCStandardPass<OriginalBlend>(v, params, 2);
}

int MP_calcPixelColorExchange(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                              unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    auto v = framed<ExchangeVars>(source, dest, width, height, 4);
    v.a = params->p[0][0];
    v.b = params->p[1][0];
    v.c = params->p[2][0];
    return runStandard<ChannelExchange>(v, params, 3);
}

int MP_calcPixelColorBalance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                             unsigned, MP_Params* params)
{
    return channelCurves(width, height, source, dest, params, true);
}

int MP_calcPixelGammaColor(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    return channelCurves(width, height, source, dest, params, false);
}

} // extern "C"
