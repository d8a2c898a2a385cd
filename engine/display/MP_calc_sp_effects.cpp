/*
 * Lays painted mask layers into a picture: composites first, then textures, then the standard
 * effects in a fixed order. MP_UI_CalcSPEffects maps picture pixels to mask pixels, limits the
 * work to the brush area, copies the source there and lets each active layer change the
 * destination in place, so a step builds on those before it. The steps share one scratch buffer,
 * holding a luminance map or a blurred picture, and rebuild it when its marker names other
 * content. Rows run in parallel stripes: a standard effect writes only its own pixel and reads
 * neighbours only from the scratch buffer.
 */
#include "MP_calc_sp_effects.h"

#include "MP_alloc.h"
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_defs.h"
#include "MP_display_fit.h"
#include "MP_settings.h"
#include "MP_stripejobs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using MP_display::truncToInt;

namespace {

// The layer calculation also runs inside the operator chain, where its
// destination is the chain's own result: once begun, every step completes.
int runRows(TaskFunc body, void* args, int first, int end)
{
    return MP_RunStripes(body, args, first, end, MP_LightStripeCount(), MP_STRIPES_COMPLETE);
}

constexpr float kInv65535 = 1.52590219e-05f;

inline int clamp16(int v)
{
    return v < 0 ? 0 : (v > 65535 ? 65535 : v);
}

// A channel from a value 0..1: 0 below, 65,535 above, truncated between.
inline unsigned short fromUnit(float v)
{
    return static_cast<unsigned short>(v < 0.0f ? 0 : (v > 1.0f ? 65535 : truncToInt(v * 65535.0f)));
}

// --- Maps ----------------------------------------------------------------------

struct SMapArgs
{
    const SSePa_Data* d;
    // Width x height luminances, followed by two interleaved slopes per pixel; together they fill
    // the three values per pixel of the scratch buffer.
    unsigned short* map;
    int cx0, cx1; // columns
    // Read by the gradient task only; the luminance map passes 0.
    float factor;
};

void MP_Task_CalcSPLuminanceMap(TaskFuncParams p)
{
    const SMapArgs& a = *static_cast<const SMapArgs*>(p.variables);
    const int W = a.d->m_iImageWidth;
    for (int y = p.y_start; y < p.y_end; ++y) {
        const int64_t row = static_cast<int64_t>(y) * W;
        for (int x = a.cx0; x < a.cx1; ++x) {
            const unsigned short* s = a.d->m_pDestImage + (row + x) * 3;
            // 5,461 / 16,384 is just under a third, so this is an integer mean of the channels.
            // White gives 65,531, and its product 1,073,659,905 still fits a signed 32-bit int.
            a.map[row + x] = static_cast<unsigned short>(((s[0] + s[1] + s[2]) * 5461) >> 14);
        }
    }
}

// Reads the luminance plane and writes only the slope planes behind it, so stripes never read what
// another stripe is writing.
void MP_Task_CalcGradientFromLuminanceMap_3x3(TaskFuncParams p)
{
    const SMapArgs& a = *static_cast<const SMapArgs*>(p.variables);
    const int W = a.d->m_iImageWidth, H = a.d->m_iImageHeight;
    const int64_t plane = static_cast<int64_t>(W) * H;
    const unsigned short* L = a.map;
    unsigned short* slopes = a.map + plane;
    auto at = [&](int x, int y) { return static_cast<int>(L[static_cast<int64_t>(y) * W + x]); };
    auto store = [&](int g) {
        // Slopes are stored around 32,768, which means flat: a difference of 1,600 at factor 1
        // gives 100 + 32,768 = 32,868. With a factor of at most 1 the largest difference, 3 x
        // 65,535, moves the value by 12,288 at most, so nothing wraps at 16 bits.
        return static_cast<unsigned short>(((truncToInt(static_cast<float>(g) * a.factor) >> 4) + 32768) & 0xFFFF);
    };
    for (int y = p.y_start; y < p.y_end; ++y) {
        // Neighbours wrap round the picture: row 0 takes row H - 1 as the one above it. That keeps
        // the reads inside the plane, but an area at the border also depends on the opposite side.
        const int ya = y == 0 ? H - 1 : y - 1, yb = y == H - 1 ? 0 : y + 1;
        for (int x = a.cx0; x < a.cx1; ++x) {
            const int xl = x == 0 ? W - 1 : x - 1, xr = x == W - 1 ? 0 : x + 1;
            // Right column minus left column over three rows, and below it lower row minus upper
            // row over three columns; summing three differences damps noise in a single pixel.
            const int gh = (at(xr, ya) - at(xl, ya)) + (at(xr, y) - at(xl, y)) + (at(xr, yb) - at(xl, yb));
            const int gv = (at(x, yb) - at(x, ya)) + (at(xl, yb) - at(xl, ya)) + (at(xr, yb) - at(xr, ya));
            const int64_t i = (static_cast<int64_t>(y) * W + x) * 2;
            slopes[i] = store(gh);
            slopes[i + 1] = store(gv);
        }
    }
}

void buildMap(TaskFunc body, const SSePa_Data* d, unsigned short* map, int x0, int y0, int x1, int y1, int margin,
              float factor)
{
    // The area grows by the margin on all sides and is then cut to the picture, so later neighbour
    // reads find computed values except beyond the picture's border.
    SMapArgs a{d, map, std::max(0, x0 - margin), std::min(d->m_iImageWidth, x1 + margin), factor};
    runRows(body, &a, std::max(0, y0 - margin), std::min(d->m_iImageHeight, y1 + margin));
}

} // namespace

void MP_CalcSPLuminanceMap(const SSePa_Data* d, unsigned short* map, int x0, int y0, int x1, int y1, int margin)
{
    buildMap(MP_Task_CalcSPLuminanceMap, d, map, x0, y0, x1, y1, margin, 0.0f);
}

void MP_CalcGradientFromLuminanceMap(const SSePa_Data* d, unsigned short* map, int x0, int y0, int x1, int y1,
                                     float factor, int margin)
{
    buildMap(MP_Task_CalcGradientFromLuminanceMap_3x3, d, map, x0, y0, x1, y1, margin, factor);
}

// --- Standard effects --------------------------------------------------------------

namespace {

struct SEffectArgs
{
    const SSePa_Data* d;
    SSePa_Area area;
    const unsigned short* mask;
    // What it holds depends on the slot: three channels of blurred picture for Blur, one luminance
    // per pixel for Sharpen, one blurred luminance for Details and Soften. The other effects
    // ignore it.
    const unsigned short* scratch;
    int k;           // intensity x 16,384
    float intensity;
};

// Per-pixel context handed to an effect: the pixel, its mask value and its
// index in the picture.
struct SPixel
{
    // Points into the destination, so an effect reads the result of the earlier steps and
    // overwrites it.
    unsigned short* c;
    int m;
    int64_t index;
    int x, y;
};

// One instance per effect, so the choice of effect is made once per step and not per pixel. Pixels
// whose mask is 0 are skipped and keep their exact value, without a round trip through float.
template <typename Effect>
void MP_Task_CalcSPEffects(TaskFuncParams p)
{
    const SEffectArgs& a = *static_cast<const SEffectArgs*>(p.variables);
    const int W = a.d->m_iImageWidth, MW = a.d->m_iMaskWidth;
    const Effect effect(a);
    for (int y = p.y_start; y < p.y_end; ++y) {
        const unsigned short* maskRow = a.mask + static_cast<int64_t>(a.area.rowmap[y]) * MW;
        for (int x = a.area.x0; x < a.area.x1; ++x) {
            const int m = maskRow[a.area.colmap[x]];
            if (m == 0)
                continue;
            const int64_t index = static_cast<int64_t>(y) * W + x;
            effect(SPixel{a.d->m_pDestImage + index * 3, m, index, x, y});
        }
    }
}

struct SWeights
{
    const SEffectArgs& a;
    explicit SWeights(const SEffectArgs& args) : a(args) {}
    // Weight in 1/16,384 steps. A full mask at intensity 1 gives 65,535 x 16,384 >> 16 = 16,383,
    // one short of the whole, so integer blends keep a trace of the old value.
    int w14(int m) const { return (m * a.k) >> 16; }
    // Shifts by 14 instead of 16 and divides by 65,535, so here a full mask at intensity 1 reaches
    // exactly 1.0.
    float w(int m) const { return static_cast<float>((m * a.k) >> 14) / 65535.0f; }
    // Like w, with the intensity first scaled by f: for f = 0.75 a full mask at intensity 1 gives
    // 49,151 / 65,535, just under 0.75.
    float wf(int m, float f) const
    {
        return static_cast<float>((m * truncToInt(a.intensity * f * 16384.0f)) >> 14) / 65535.0f;
    }
};

struct OriginalBlend : SWeights
{
    using SWeights::SWeights;
    void operator()(const SPixel& p) const
    {
        // Faint masks round to no weight: a mask value of 3 at intensity 1 gives 49,152 >> 16 = 0,
        // and the pixel stays as it is.
        const int w = w14(p.m);
        if (w <= 0)
            return;
        const unsigned short* h = a.d->m_pHDRImage + p.index * 3;
        for (int c = 0; c < 3; ++c)
            p.c[c] = static_cast<unsigned short>(((16384 - w) * p.c[c] + w * h[c]) >> 14);
    }
};

struct ExposeNeg : SWeights
{
    using SWeights::SWeights;
    // Blends towards the fourth power of 0.999 u, reached by squaring twice: at full weight 0.5
    // drops to about 0.062. The power never exceeds u, so the blend lies between the two and needs
    // no clamp.
    void operator()(const SPixel& p) const
    {
        const float W = w(p.m);
        for (int c = 0; c < 3; ++c) {
            const float u = static_cast<float>(p.c[c]) * kInv65535;
            float t = 0.999f * u;
            t = t * t;
            t = t * t;
            p.c[c] = static_cast<unsigned short>(truncToInt((t * W + u * (1.0f - W)) * 65535.0f));
        }
    }
};

struct Expose : SWeights
{
    using SWeights::SWeights;
    void operator()(const SPixel& p) const
    {
        const float W = w(p.m);
        for (int c = 0; c < 3; ++c) {
            const float u = static_cast<float>(p.c[c]) * kInv65535;
            // The offset of 0.001 keeps black off the table's first entry: u = 0 reads entry 65
            // and u = 1 reads entry 65,535. The min guards the table's end against float rounding.
            const int i = std::min(truncToInt((0.999f * u + 0.001f) * 65535.0f), 65535);
            p.c[c] = static_cast<unsigned short>(truncToInt((W * MP_qurt_table[i] + u * (1.0f - W)) * 65535.0f));
        }
    }
};

struct ColorIntensity : SWeights
{
    using SWeights::SWeights;
    // Pushes each channel away from the pixel's mean by up to twice its distance, so full weight
    // about triples the saturation: 40,000 / 30,000 / 20,000 becomes 59,998 / 30,000 / 0. The mean
    // is taken before the loop, because the channels are overwritten one by one, and the result
    // can leave the range, hence the clamp.
    void operator()(const SPixel& p) const
    {
        const int w = w14(p.m);
        const int avg = (p.c[0] + p.c[1] + p.c[2]) / 3;
        for (int c = 0; c < 3; ++c)
            p.c[c] = static_cast<unsigned short>(clamp16(p.c[c] + 2 * (((p.c[c] - avg) * w) >> 14)));
    }
};

struct ColorIntensityNeg : SWeights
{
    using SWeights::SWeights;
    // Blends towards the pixel's mean, so full weight leaves almost pure grey. The result lies
    // between channel and mean and needs no clamp.
    void operator()(const SPixel& p) const
    {
        const int w = w14(p.m);
        const int avg = (p.c[0] + p.c[1] + p.c[2]) / 3;
        for (int c = 0; c < 3; ++c)
            p.c[c] = static_cast<unsigned short>((p.c[c] * (16384 - w) + avg * w) >> 14);
    }
};

struct OriginalColor : SWeights
{
    using SWeights::SWeights;
    void operator()(const SPixel& p) const
    {
        const int w = w14(p.m);
        if (w <= 0)
            return;
        const unsigned short* h = a.d->m_pHDRImage + p.index * 3;
        const float f = static_cast<float>(4 * w) / 65535.0f;
        // Ratio of the present brightness to that of the HDR pixel. It scales the HDR colour so
        // that the pixel changes hue but keeps its brightness: a present sum of 60,000 and HDR
        // 10,000 / 20,000 / 0 give q = 2 and 20,000 / 40,000 / 0. The 0.001 makes two black pixels
        // give 1 instead of 0 / 0.
        const float q = (static_cast<float>(p.c[0]) + p.c[1] + p.c[2] + 0.001f) /
                        (static_cast<float>(h[0]) + h[1] + h[2] + 0.001f);
        for (int c = 0; c < 3; ++c) {
            const float v = static_cast<float>(h[c]) * q * f + static_cast<float>(p.c[c]) * (1.0f - f);
            // A strongly coloured HDR pixel scaled up by q can pass white in one channel, so the
            // top is cut; no term is negative.
            p.c[c] = static_cast<unsigned short>(v > 65535.0f ? 65535 : truncToInt(v));
        }
    }
};

struct Sharpen : SWeights
{
    using SWeights::SWeights;
    // Compares the pixel's luminance with the range of its 3 x 3 neighbourhood and turns its place
    // in that range into a gain J for all channels. Neighbours come from the luminance map, not
    // from the destination, which other pixels are changing meanwhile; at the border the edge
    // pixel is repeated.
    void operator()(const SPixel& p) const
    {
        const int W = a.d->m_iImageWidth, H = a.d->m_iImageHeight;
        const unsigned short* L = a.scratch;
        const int l = L[p.index];
        int mx = 0, mn = 65535;
        for (int dy = -1; dy <= 1; ++dy) {
            const int yy = std::clamp(p.y + dy, 0, H - 1);
            for (int dx = -1; dx <= 1; ++dx) {
                const int v = L[static_cast<int64_t>(yy) * W + std::clamp(p.x + dx, 0, W - 1)];
                mx = std::max(mx, v);
                mn = std::min(mn, v);
            }
        }
        if (mx > mn && l == 0) {
            // The formula's limit at luminance 0, without its division by 0.
            p.c[0] = p.c[1] = p.c[2] = 0;
            return;
        }
        const float Wt = w(p.m);
        float J = 1.0f;
        if (mx > mn) {
            float Hs = static_cast<float>(mx - mn) * 0.000457770657f, I;
            if (Hs > 1.5f) {
                Hs = 1.5f;
                I = -0.5f;
            } else {
                I = 1.0f - Hs;
            }
            const float den = static_cast<float>((mx >> 1) + 32768 - (mn >> 1)) * (static_cast<float>(l) / 65535.0f);
            // At full weight with a range of 20,000 to 40,000, a pixel at 40,000 gets J = 1.22 and
            // one at 20,000 gets 0.65, so the edge steepens. Weight 0 gives J = 1, no change.
            J = 1.0f - Wt + (I + Hs * static_cast<float>(l - (mn >> 1)) / den) * Wt;
        }
        for (int c = 0; c < 3; ++c) {
            const float u = static_cast<float>(p.c[c]) * kInv65535;
            // Adds half of the change again, which amounts to u x (1.5 J - 0.5): the J of 1.22
            // acts as about 1.34. A flat neighbourhood has no range to work with and keeps u.
            const float v = mx > mn ? (u * J - static_cast<float>(p.c[c]) / 65535.0f) * 0.5f + u * J : u;
            p.c[c] = fromUnit(v);
        }
    }
};

struct Blur : SWeights
{
    using SWeights::SWeights;
    void operator()(const SPixel& p) const
    {
        const int w = w14(p.m);
        // Blur is the one effect that reads three scratch values per pixel; with the layout of a
        // luminance map in the buffer it would mix in wrong data.
        const unsigned short* b = a.scratch + p.index * 3;
        for (int c = 0; c < 3; ++c)
            p.c[c] = static_cast<unsigned short>(((16384 - w) * p.c[c] + w * b[c]) >> 14);
    }
};

inline float clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// Applies the gain g of the detail effects to the three channels.
inline void applyGain(const SPixel& p, const float* rgb, float g)
{
    // One gain for all three channels keeps their ratio, and with it the hue, unless a channel is
    // cut at white.
    for (int c = 0; c < 3; ++c)
        p.c[c] = fromUnit(rgb[c] * g);
}

inline void unitChannels(const SPixel& p, float* rgb)
{
    for (int c = 0; c < 3; ++c)
        rgb[c] = std::max(static_cast<float>(p.c[c]) / 65535.0f, 1.0f / 65535.0f);
}

struct Details : SWeights
{
    using SWeights::SWeights;
    // Raises the pixel's contrast against its blurred surroundings. At full weight F is the cube
    // of mean / surroundings: grey 0.5 over surroundings of 0.4 has a ratio near 1.25, F near
    // 1.94, and ends at about 0.75.
    void operator()(const SPixel& p) const
    {
        const float s = w(p.m);
        float rgb[3];
        unitChannels(p, rgb);
        const float R = rgb[0], G = rgb[1], B = rgb[2];
        const float mean = (G + R + B) * 0.33333f;
        const float C = 1.0f / (static_cast<float>(a.scratch[p.index]) / 65535.0f + 0.001f);
        const float F1 = mean * C * s + (1.0f - s);
        const float F = (mean * F1 * C * s + (1.0f - s)) * F1;
        // Two brakes on the gain: d shrinks as F would move the mean further, and e falls from 1
        // at mid-grey to 0 at black and white, so the ends of the scale are hardly touched.
        const float d = 1.0f - std::fabs(mean - std::min(1.0f, F * mean));
        const float e = 1.0f - 4.0f * (0.5f - mean) * (0.5f - mean);
        const float G3 = (1.0f - e) + e * ((1.0f - d) + d * F);
        // The gain is measured after cutting each channel to 0..1, so a channel that hits white
        // lowers the gain of all three. The 0.001 avoids a division by 0 and costs a little
        // brightness.
        const float g =
            (clamp01(B * G3) + clamp01(G * G3) + clamp01(R * G3)) * 0.33333f / (mean + 0.001f);
        applyGain(p, rgb, g);
    }
};

// Details negative (factor 0.75) and Beauty (0.5): one formula.
template <int FactorPercent>
struct Soften : SWeights
{
    using SWeights::SWeights;
    // The counterpart of Details: the gain moves the pixel towards its surroundings. At ratio 1 D
    // and G3 are 1 and nothing is corrected; with factor 0.75 and full weight, grey 0.5 over
    // surroundings of 0.4 ends at about 0.40.
    void operator()(const SPixel& p) const
    {
        const float s = wf(p.m, static_cast<float>(FactorPercent) / 100.0f);
        float rgb[3];
        unitChannels(p, rgb);
        const float R = rgb[0], G = rgb[1], B = rgb[2];
        const float mean = (G + R + B) * 0.333333f;
        const float C = 1.0f / (static_cast<float>(a.scratch[p.index]) / 65535.0f + 0.001f);
        const float D = (s + 1.0f) - mean * C * s;
        // Full effect at mid-grey, falling in a straight line to none at black and white.
        const float t = 1.0f - 2.0f * std::fabs(0.5f - mean);
        const float G3 = (1.0f - t) + ((s + 1.0f) - D * mean * C * s) * D * t;
        const float g =
            (clamp01(B * G3) + clamp01(G * G3) + clamp01(R * G3)) * 0.33333f / (mean + 0.001f);
        applyGain(p, rgb, g);
    }
};

template <int Sign>
struct Contrast : SWeights
{
    using SWeights::SWeights;
    void operator()(const SPixel& p) const
    {
        // Scales the distance from mid-grey 32,767. Full weight nearly doubles it for Sign 1
        // (40,000 becomes 47,232) and nearly removes it for Sign -1 (40,000 becomes 32,767). The
        // product stays within 32 bits because K is at most 32,767.
        const int K = 16384 + Sign * w14(p.m);
        for (int c = 0; c < 3; ++c)
            p.c[c] = static_cast<unsigned short>(clamp16((((p.c[c] - 32767) * K) >> 14) + 32767));
    }
};

struct Redeyes : SWeights
{
    using SWeights::SWeights;
    // Changes only red, pulling it towards the mean h of green and blue. The pull t starts at a
    // ratio of 0.5 and is complete from about 1.83 on: red 0.8 with h = 0.4 has ratio 2 and drops
    // to 0.4. A neutral grey is pulled too, but towards its own value.
    void operator()(const SPixel& p) const
    {
        const int w = w14(p.m);
        const float r = static_cast<float>(p.c[0]) / 65535.0f;
        const float h = (static_cast<float>(p.c[1]) / 65535.0f + static_cast<float>(p.c[2]) / 65535.0f) * 0.5f;
        // With no green and blue the ratio is taken against 0.001, so a pure red still counts as
        // strongly red and goes to 0.
        const float q = r / (h > 0.0f ? h : 0.001f);
        float r2 = r;
        if (q > 0.500000119f) {
            float t = (q - 0.500000119f) * 0.75f, av;
            if (t > 1.0f) {
                t = 1.0f;
                av = 0.0f;
            } else {
                av = 1.0f - t;
            }
            r2 = av * r + t * h;
        }
        const int P = r2 < 0.0f ? 0 : (r2 > 1.0f ? 65535 * w : truncToInt(r2 * 65535.0f) * w);
        p.c[0] = static_cast<unsigned short>((P + (16384 - w) * truncToInt(r * 65535.0f)) >> 14);
    }
};

using EffectTask = void (*)(TaskFuncParams);

// Effect of each Standard slot (the subtype number).
constexpr EffectTask kStandardEffects[SEPA_STANDARD_COUNT] = {
    MP_Task_CalcSPEffects<OriginalBlend>,   // 0
    MP_Task_CalcSPEffects<ExposeNeg>,       // 1 darkens
    MP_Task_CalcSPEffects<Expose>,          // 2 brightens
    MP_Task_CalcSPEffects<ColorIntensity>,  // 3
    MP_Task_CalcSPEffects<ColorIntensityNeg>, // 4
    MP_Task_CalcSPEffects<OriginalColor>,   // 5
    MP_Task_CalcSPEffects<Sharpen>,         // 6
    MP_Task_CalcSPEffects<Blur>,            // 7
    MP_Task_CalcSPEffects<Details>,         // 8
    MP_Task_CalcSPEffects<Soften<75>>,      // 9 details negative
    MP_Task_CalcSPEffects<Contrast<1>>,     // 10
    MP_Task_CalcSPEffects<Contrast<-1>>,    // 11
    MP_Task_CalcSPEffects<Redeyes>,         // 12
    MP_Task_CalcSPEffects<Soften<50>>,      // 13 beauty
};

} // namespace

// Runs one effect over the area. The caller has to make sure that the slot's mask is not null and
// that the scratch buffer holds what this effect reads; neither is tested here.
void MP_CalcSPEffects_Standard(const SSePa_Data* d, int slot, const SSePa_Area& area, const unsigned short* scratch)
{
    if (slot < 0 || slot >= SEPA_STANDARD_COUNT)
        return;
    SEffectArgs a{d, area, d->m_apStandardMask[slot], scratch,
                  truncToInt(d->m_afStandardIntensity[slot] * 16384.0f), d->m_afStandardIntensity[slot]};
    runRows(kStandardEffects[slot], &a, area.y0, area.y1);
}

// --- The layer calculation ------------------------------------------------------------

namespace {

// What the scratch buffer holds; a preparation whose content is there already
// is skipped.
enum class EScratch
{
    None,
    Luminance,
    BlurredPicture,
    Details,
    // Built like the Details map but kept apart, because the Details step has changed the
    // destination by then and the luminance must be taken anew.
    DetailsNeg,
    // Shared by textures and Beauty. Textures also need the slopes behind the map; Beauty reads
    // the first plane only, so it can use a map built without them.
    TextureBeauty
};

struct SCopyArgs
{
    const SSePa_Data* d;
    int x0, x1;
};

void MP_Task_CopySourceRows(TaskFuncParams p)
{
    const SCopyArgs& a = *static_cast<const SCopyArgs*>(p.variables);
    for (int y = p.y_start; y < p.y_end; ++y) {
        const int64_t at = (static_cast<int64_t>(y) * a.d->m_iImageWidth + a.x0) * 3;
        // Only the area's columns are copied; the rest of the destination row keeps what it held.
        std::memcpy(a.d->m_pDestImage + at, a.d->m_pSourceImage + at,
                    static_cast<size_t>(a.x1 - a.x0) * 3 * sizeof(unsigned short));
    }
}

void timing(const char* label, double start)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("%6.2f ms - %s \r\n", MP_UI_CalcTimeDifference(start), label);
}

// Blurred luminance of the destination with margin `margin` and a box blur of
// that radius in `passes` passes: the map of Details, Beauty and textures.
void blurredLuminance(const SSePa_Data* d, unsigned short* scratch, const SSePa_Area& r, int margin, int passes)
{
    // The margin equals the blur radius, so the first pass has computed luminance around the whole
    // area.
    MP_CalcSPLuminanceMap(d, scratch, r.x0, r.y0, r.x1, r.y1, margin);
    // A blur that cannot get its work buffer leaves the map unblurred.
    MP_MT_BlurUnsignedShortBufferKernelSize(margin, passes, d->m_iImageWidth, d->m_iImageHeight, scratch, scratch,
                                            2, 2);
}

} // namespace

// Checks the record, builds the lookup tables and the area, copies the source, then runs the
// layers. A null record or picture and failed memory return an error before a pixel changes; an
// empty picture counts as success.
extern "C" int MP_UI_CalcSPEffects(const SSePa_Data* record)
{
    const double start = MP_UI_GetActualTime();
    if (!record || !record->m_pHDRImage || !record->m_pSourceImage || !record->m_pDestImage)
        return MP_ZEROPOINTER;
    // Records come from project files: the engine works on a copy whose
    // values are held to their ranges.
    SSePa_Data data = *record;
    data.Sanitize();
    const SSePa_Data* d = &data;
    const int W = d->m_iImageWidth, H = d->m_iImageHeight, MW = d->m_iMaskWidth, MH = d->m_iMaskHeight;
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    // Without a mask size no mask can be read: the pictures are still copied.
    const bool masks = MW > 0 && MH > 0;

    auto* colmap = static_cast<int*>(MP_malloc(MP_ArrayBytes(static_cast<size_t>(W), 1, sizeof(int))));
    auto* rowmap = static_cast<int*>(MP_malloc(MP_ArrayBytes(static_cast<size_t>(H), 1, sizeof(int))));
    // Zero-filled: several steps read past the part their preparation wrote
    // (the wrapped gradient, the blur's reach beyond the margin), and a
    // recomputed brush area must not depend on what memory held before.
    // Fresh zero pages cost only where a step touches them.
    auto* scratch = static_cast<unsigned short*>(
        MP_calloc(MP_ArrayBytes(static_cast<size_t>(W) * static_cast<size_t>(H), 3, 1), sizeof(unsigned short)));
    if (!colmap || !rowmap || !scratch) {
        std::free(colmap);
        std::free(rowmap);
        std::free(scratch);
        return MP_OUTOFMEMORY;
    }
    // Nearest lookup by truncation: with a 1,000 wide mask on a 4,000 wide picture, column 2,002
    // reads mask column 500. The clamp keeps float rounding inside the mask.
    for (int x = 0; x < W; ++x)
        colmap[x] = masks ? std::clamp(truncToInt(static_cast<float>(x) * MW / W), 0, MW - 1) : 0;
    for (int y = 0; y < H; ++y)
        rowmap[y] = masks ? std::clamp(truncToInt(static_cast<float>(y) * MH / H), 0, MH - 1) : 0;

    // Bounds are half-open and in mask pixels. If either brush coordinate is negative they stay at
    // the whole mask.
    int mx0 = 0, mx1 = MW, my0 = 0, my1 = MH;
    if (d->m_iBrushX >= 0 && d->m_iBrushY >= 0) {
        // Size 1 is a diameter of 1,024, so 512 turns it into a radius: 0.25 gives 128, and a
        // brush at 100 covers 0 to 228. A real position with size 0 gives an empty area, in which
        // nothing is painted or copied.
        const int r = truncToInt(d->m_fBrushSizeRel * 512.0f);
        // 64 bits, so that position plus radius cannot overflow before it is clamped.
        const int64_t bx = d->m_iBrushX, by = d->m_iBrushY;
        mx0 = static_cast<int>(std::clamp<int64_t>(bx - r, 0, MW));
        mx1 = static_cast<int>(std::clamp<int64_t>(bx + r, 0, MW));
        my0 = static_cast<int>(std::clamp<int64_t>(by - r, 0, MH));
        my1 = static_cast<int>(std::clamp<int64_t>(by + r, 0, MH));
    }
    SSePa_Area area{0, 0, W, H, colmap, rowmap};
    if (masks) {
        const float fMW = static_cast<float>(MW), fMH = static_cast<float>(MH);
        // Converts the bounds to picture pixels: mask column 228 of 1,000 ends the area at 912 in
        // a 4,000 wide picture.
        area.x0 = std::clamp(truncToInt(static_cast<float>(mx0) / fMW * W), 0, W);
        area.x1 = std::clamp(truncToInt(static_cast<float>(W) * (static_cast<float>(mx1) / fMW)), 0, W);
        area.y0 = std::clamp(truncToInt(static_cast<float>(my0) / fMH * H), 0, H);
        area.y1 = std::clamp(truncToInt(static_cast<float>(H) * (static_cast<float>(my1) / fMH)), 0, H);
    }

    // Effects work in place, so a separate destination first gets the source back and a repeated
    // call does not pile up. With one shared buffer the copy is skipped and the layers go onto
    // what is there.
    if (d->m_pDestImage != d->m_pSourceImage && area.x1 > area.x0) {
        SCopyArgs copy{d, area.x0, area.x1};
        runRows(MP_Task_CopySourceRows, &copy, area.y0, area.y1);
    }

    EScratch content = EScratch::None;
    if (masks) {
        for (int c = 0; c < SEPA_COMPOSITE_COUNT; ++c) {
            if (!d->m_apCompositeMask[c] || !d->m_apCompositeImage[c] || d->m_aiCompositeActive[c] != 1 ||
                !(d->m_afCompositeIntensity[c] > 0.0f))
                continue;
            double t = MP_UI_GetActualTime();
            MP_Pre_CalcSPEffects_Composite(d, c);
            if (MP_UI_GetShowExecuteKernelOutput())
                printf("%6.2f ms - Composite create table \r\n", MP_UI_CalcTimeDifference(t));
            t = MP_UI_GetActualTime();
            MP_CalcSPEffects_Composite(d, c, area);
            if (MP_UI_GetShowExecuteKernelOutput())
                printf("%6.2f ms - Compositemask: %d - Active: %d - Scale:%f - Scroll H:%f V:%f \r\n",
                       MP_UI_CalcTimeDifference(t), c, d->m_aiCompositeActive[c],
                       static_cast<double>(d->m_afCompositeZoom[c]), static_cast<double>(d->m_afCompositeScrollH[c]),
                       static_cast<double>(d->m_afCompositeScrollV[c]));
        }

        // Slot numbers are not covered by Sanitize, so their range is tested here before they are
        // used as a table index.
        for (int t = 0; t < SEPA_TEXTURE_COUNT; ++t) {
            if (!d->m_apTextureMask[t] || d->m_aiTextureActive[t] != 1 || !(d->m_afTextureIntensity[t] > 0.0f) ||
                d->m_aiTextureIdx[t] < 0 || d->m_aiTextureIdx[t] >= MP_MAX_TEXTURES)
                continue;
            // Built once, from the destination after the composites but before the first texture;
            // later textures reuse it although the picture has changed meanwhile.
            if (content != EScratch::TextureBeauty) {
                // Margin and blur radius are 2 % of the longer side: 4,010 pixels give 80.
                const int o = truncToInt(static_cast<float>(std::max(W, H)) * 0.02f);
                double s = MP_UI_GetActualTime();
                MP_CalcSPLuminanceMap(d, scratch, area.x0, area.y0, area.x1, area.y1, o);
                timing("MP_CalcSPLuminanceMap", s);
                s = MP_UI_GetActualTime();
                MP_MT_BlurUnsignedShortBufferKernelSize(o, 2, W, H, scratch, scratch, 2, 2);
                timing("MP_MT_BlurUnsignedShortBufferKernelSize", s);
                s = MP_UI_GetActualTime();
                // The upper limit of 1 is what keeps the stored slopes within 16 bits.
                const float f = std::clamp(std::pow(MP_UI_GetPreviewScalingFactorFromResolution(MW, MH, W, H), 0.9f),
                                           0.001f, 1.0f);
                MP_CalcGradientFromLuminanceMap(d, scratch, area.x0, area.y0, area.x1, area.y1, f, 1);
                timing("MP_CalcGradientFromLuminanceMap", s);
                content = EScratch::TextureBeauty;
            }
            double s = MP_UI_GetActualTime();
            MP_Pre_CalcSPEffects_Texture(d, t);
            timing("Phongtable", s);
            s = MP_UI_GetActualTime();
            const unsigned char* uv = MPPreUV_CalcSPEffects_Texture(d, t);
            timing("Create UV-Map", s);
            s = MP_UI_GetActualTime();
            MP_CalcSPEffects_Texture(d, t, area, scratch, uv);
            if (MP_UI_GetShowExecuteKernelOutput())
                printf("%6.2f ms - Texturemask: %d - Index:%d - Scale:%f - Phong:%f \r\n", MP_UI_CalcTimeDifference(s),
                       t, d->m_aiTextureIdx[t], static_cast<double>(d->m_afTextureScale[t]),
                       static_cast<double>(d->m_afTextureSpecularity[t]));
        }

        struct SStep
        {
            int slot;
            EScratch needs;
            const char* label;
        };
        // The effects run in this order, not by slot number, and since they stack, changing it
        // changes the picture. Blur replaces a map left by the textures, so Beauty then builds its
        // own; Sharpen comes last and sees the result of all the others.
        static constexpr SStep kOrder[] = {
            {7, EScratch::BlurredPicture, "MP_CalcSPEffects_Blur"},
            {0, EScratch::None, "MP_CalcSPEffects_OriginalBlend"},
            {12, EScratch::None, "MP_CalcSPEffects_Redeyes"},
            {13, EScratch::TextureBeauty, "MP_CalcSPEffects_Beauty"},
            {1, EScratch::None, nullptr},
            {2, EScratch::None, nullptr},
            {8, EScratch::Details, "MP_CalcSPEffects_Details"},
            {9, EScratch::DetailsNeg, "MP_CalcSPEffects_Details_Neg"},
            {5, EScratch::None, nullptr},
            {3, EScratch::None, "MP_CalcSPEffects_ColorIntensity"},
            {4, EScratch::None, "MP_CalcSPEffects_ColorIntensity_Neg"},
            {10, EScratch::None, nullptr},
            {11, EScratch::None, nullptr},
            {6, EScratch::Luminance, "MP_CalcSPEffects_Sharpen"},
        };
        for (const SStep& step : kOrder) {
            const int n = step.slot;
            if (!d->m_apStandardMask[n] || d->m_aiStandardActive[n] != 1 || !(d->m_afStandardIntensity[n] > 0.0f))
                continue;
            const double s = MP_UI_GetActualTime();
            // A step that needs nothing leaves the marker alone, so content stays valid for a
            // later step even across changes to the destination.
            if (step.needs != EScratch::None && step.needs != content) {
                // At least 3, so that small pictures are blurred too: 100 pixels would give only
                // 2.
                const int o2 = std::max(3, truncToInt(static_cast<float>(std::max(W, H)) * 0.02f));
                switch (step.needs) {
                case EScratch::BlurredPicture:
                    // Fills all three planes with the blurred source, whatever the brush area,
                    // with a size of a tenth of the longer side: 400 for 4,000 pixels.
                    MP_MT_BlurUnsignedShort3BufferKernelSize(std::max(W, H) / 10, 2, W, H, d->m_pSourceImage, scratch,
                                                             6, 6);
                    break;
                case EScratch::Luminance:
                    // A margin of 1 is enough, since Sharpen looks one pixel to each side.
                    MP_CalcSPLuminanceMap(d, scratch, area.x0, area.y0, area.x1, area.y1, 1);
                    break;
                default:
                    // Serves Details, its negative, and Beauty when no texture map is at hand.
                    blurredLuminance(d, scratch, area, o2, 3);
                    break;
                }
                content = step.needs;
            }
            MP_CalcSPEffects_Standard(d, n, area, scratch);
            // Steps without a label run the same but print no time.
            if (step.label)
                timing(step.label, s);
        }
    }

    std::free(colmap);
    std::free(rowmap);
    std::free(scratch);
    timing("MP_UI_CalcSPEffects Full", start);
    return MP_SUCCESS;
}
