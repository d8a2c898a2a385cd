// Scene structure: every pixel sorted into up to four classes of a scene or
// tone type, by its luminance, a detail measure and its colour direction,
// each against the prototypes of the class; then softened masks, their
// false-colour view, and a blend through them.
#include "MP_calc_analysis.h"

#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "MP_stripejobs.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// Turns a picture into five 16-bit values per pixel, scores these against colour and tone rules,
// and marks the winning class in one of four masks. MP_calcStructureDetection runs that chain in a
// fixed order: feature buffer, cleared masks, classification, blur. The show and blend functions
// later take the finished masks with one factor each, to paint them in false colour or to mix a
// processed picture with its base. The tasks get their input through one StructureVars and work on
// their own rows, except the blur, which handles one whole mask per task.
constexpr int kValues = 5; // L, D, cr, cg, cb

// Each entry point zero-initialises this and fills only what its task reads, so an unset mask
// pointer is null and can be tested. Detection writes through masks, while show and blend read
// through cmasks.
struct StructureVars
{
    int width, height;
    const unsigned short* source;
    const unsigned short* second;
    unsigned short* structure;
    unsigned short* masks[4];
    const unsigned short* cmasks[4];
    unsigned short* destination;
    float factors[4];
    int colours[4];
    int type;
    float radius;
};

const StructureVars& varsOf(const TaskFuncParams& p) { return *static_cast<const StructureVars*>(p.variables); }

// ---- classification ----

struct Prototype
{
    float r, g, b; // colour, 0..255
    // Centre and half width for band(); lumTerm reads them only under PerPrototype.
    float t, w;    // luminance band
};

// Selects how strictly colourForm judges the likeness between a pixel's colour and a prototype.
enum EForm
{
    P,
    S2,
    N,
    S4,
    NPositive
};
enum ELum
{
    PerPrototype,
    Band55,          // band(l; 0.5, 0.5)
    Neutral3,        // max(band(l;.5,.5), band(l;.8,.8))
    Grey3,           // max(band(l;.5,.5), band(l;.7,.7), band(l;.9,.9))
    Snow3            // max(band(l;.3,.7), band(l;.5,.5), band(l;.8,.8))
};
enum EDetail
{
    D15,   // band(d; 0.15, 0.85)
    D05,   // band(d; 0.05, 0.95)
    D10,   // band(d; 0.1, 0.9)
    Flat,  // 1 - d
    // max(band(d; 0.1, 0.9), band(d; 0.3, 0.7))
    D10or30
};
enum EGate
{
    None,
    Green,        // g > 0.8 r and g > b
    Blue,         // b > r and b > g
    Red,          // r > g and r > b
    // all channel differences below 0.1
    Neutral10,
    // all channel differences below 0.15
    Neutral15,
    Neutral15Blue, // neutral(0.15) and b > r
    Sand,         // r > 0.95 g and r > b
    NotNeutral10,
    DeepBlue      // b > 1.2 r and b > 1.2 g
};

// The gate decides whether the class is possible at all; the remaining fields grade how well the
// pixel fits. A class scores as high as its best prototype.
struct ClassRule
{
    EGate gate;
    const Prototype* prototypes;
    int count;
    EForm form;
    ELum lum;
    EDetail detail;
};

// Prototype colours are directions, not brightnesses: divided by 255 they have a length of about
// 1, like the pixel colours they are compared with. For 147, 147, 147 the length is 254.6 / 255. A
// new entry needs the same scaling, or even a perfect hue match stays below a likeness of 1.
constexpr Prototype kGreens[] = {{144, 190, 55, .5f, .5f}, {148, 174, 114, .5f, .5f}, {154, 164, 122, .5f, .5f}};
constexpr Prototype kBlues[] = {{109, 144, 180, .5f, .5f}, {10, 121, 222, .5f, .5f}, {2, 58, 241, .5f, .5f}};
constexpr Prototype kNeutrals[] = {{147, 147, 147, .5f, .5f}, {139, 147, 156, .5f, .5f}};
constexpr Prototype kGrey[] = {{147, 147, 147, .5f, .5f}};
constexpr Prototype kBrick[] = {{188, 134, 107, .7f, .3f}, {188, 134, 107, .6f, .4f}, {245, 67, 34, .5f, .5f}};
constexpr Prototype kSand[] = {{160, 149, 132, .7f, .3f}, {190, 135, 105, .5f, .5f}, {165, 160, 113, .8f, .2f}};
constexpr Prototype kBlossom[] = {{254, 23, 14, .5f, .5f}, {207, 150, 2, .6f, .4f}, {151, 83, 188, .5f, .5f},
                                  {180, 160, 86, .5f, .5f}};
// The first green appears twice with different luminance bands so that dark foliage is caught as
// well: at l = 0.1 the first band gives 0.2 and the second 0.875.
constexpr Prototype kForest[] = {{144, 190, 55, .5f, .5f}, {144, 190, 55, .2f, .8f}, {148, 174, 114, .5f, .5f},
                                 {154, 164, 122, .5f, .5f}, {180, 160, 86, .6f, .4f}};
constexpr Prototype kAutumn[] = {{254, 23, 14, .5f, .5f}, {207, 150, 2, .6f, .4f}, {215, 116, 75, .4f, .6f}};
// The grey entry has a narrow band around 0.9, so it favours bright clouds: it gives 0.5 at l =
// 0.85 and reaches 0 at 0.8.
constexpr Prototype kSkyClouds[] = {{109, 144, 180, .5f, .5f}, {10, 121, 222, .5f, .5f}, {2, 58, 241, .5f, .5f},
                                    {147, 147, 147, .9f, .1f}};

// Takes the count from the list itself, so the two cannot drift apart; the list must be a real
// array, not a pointer.
#define RULE(gate, list, form, lum, detail) {gate, list, static_cast<int>(std::size(list)), form, lum, detail}

// Classes 1..3 of the scene types 1..7 (class 4 takes the rest).
const ClassRule kScenes[7][3] = {
    {RULE(Green, kGreens, S2, PerPrototype, D15), RULE(Blue, kBlues, P, PerPrototype, D05),
     RULE(Neutral10, kNeutrals, N, Neutral3, D10)},
    {RULE(Blue, kBlues, P, PerPrototype, D05), RULE(Red, kBrick, P, PerPrototype, D15),
     RULE(Neutral10, kGrey, N, Grey3, Flat)},
    {RULE(Sand, kSand, S4, PerPrototype, D15), RULE(Blue, kBlues, P, PerPrototype, D05),
     RULE(Neutral15Blue, kNeutrals, N, Neutral3, D10or30)},
    {RULE(Blue, kBlues, P, PerPrototype, D05), RULE(NotNeutral10, kBlossom, P, PerPrototype, D10),
     RULE(Green, kGreens, P, Band55, Flat)},
    {RULE(Green, kForest, P, PerPrototype, Flat), RULE(NotNeutral10, kAutumn, P, PerPrototype, D10),
     RULE(None, kSkyClouds, P, PerPrototype, D05)},
    {RULE(Red, kBrick, P, PerPrototype, D15), RULE(Green, kGreens, S2, PerPrototype, D15),
     RULE(None, kSkyClouds, P, PerPrototype, D05)},
    {RULE(Neutral15, kNeutrals, NPositive, Snow3, D10), RULE(DeepBlue, kBlues, P, Band55, Flat),
     RULE(Green, kGreens, S4, Band55, Flat)},
};

// A triangle that is 1 at x = t and falls to 0 at a distance of w: band(0.35; 0.5, 0.5) is 0.7.
// Beyond that distance it goes negative, and w must not be 0.
inline float band(float x, float t, float w) { return 1.0f - std::abs(t - x) / w; }

inline bool neutral(float r, float g, float b, float e)
{
    return std::abs(r - g) < e && std::abs(r - b) < e && std::abs(g - b) < e;
}

// Tests the normalised colour direction, so the answer depends on hue and saturation and not on
// how bright the pixel is.
bool gateHolds(EGate gate, float r, float g, float b)
{
    switch (gate) {
    case None: return true;
    case Green: return g > 0.8f * r && g > b;
    case Blue: return b > r && b > g;
    case Red: return r > g && r > b;
    case Neutral10: return neutral(r, g, b, 0.1f);
    case Neutral15: return neutral(r, g, b, 0.15f);
    case Neutral15Blue: return neutral(r, g, b, 0.15f) && b > r;
    case Sand: return r > 0.95f * g && r > b;
    case NotNeutral10: return !neutral(r, g, b, 0.1f);
    case DeepBlue: return b > 1.2f * r && b > 1.2f * g;
    }
    return false;
}

// Where several bands are combined, the highest one counts, which widens the accepted range:
// Neutral3 at l = 0.9 gives max(0.2, 0.875) = 0.875.
float lumTerm(ELum lum, const Prototype& p, float l)
{
    switch (lum) {
    case PerPrototype: return band(l, p.t, p.w);
    case Band55: return band(l, 0.5f, 0.5f);
    case Neutral3: return std::max(band(l, 0.5f, 0.5f), band(l, 0.8f, 0.8f));
    case Grey3: return std::max({band(l, 0.5f, 0.5f), band(l, 0.7f, 0.7f), band(l, 0.9f, 0.9f)});
    case Snow3: return std::max({band(l, 0.3f, 0.7f), band(l, 0.5f, 0.5f), band(l, 0.8f, 0.8f)});
    }
    return 0.0f;
}

float detailTerm(EDetail detail, float d)
{
    switch (detail) {
    case D15: return band(d, 0.15f, 0.85f);
    case D05: return band(d, 0.05f, 0.95f);
    case D10: return band(d, 0.1f, 0.9f);
    case Flat: return 1.0f - d;
    case D10or30: return std::max(band(d, 0.1f, 0.9f), band(d, 0.3f, 0.7f));
    }
    return 0.0f;
}

// Stretches the likeness c so that 1 stays 1 while the zero point moves up: 0.25 for N, 0.5 for S2
// and 0.75 for S4. A likeness of 0.9 becomes 0.9 with P, 0.867 with N, 0.8 with S2 and 0.6 with
// S4.
float colourForm(EForm form, float c)
{
    switch (form) {
    case P: return c;
    case S2: return 2.0f * (c - 0.5f);
    case N: return (c - 0.25f) / 0.75f;
    case S4: return 4.0f * (c - 0.75f);
    case NPositive: return std::max(0.0f, (c - 0.25f) / 0.75f);
    }
    return 0.0f;
}

// Multiplies colour, luminance and detail for each prototype and keeps the highest product. A
// pixel matching the first of kBlues exactly, with l = 0.25 and d = 0.05, scores 1 x 0.5 x 1 =
// 0.5. As best starts at 0, a negative product cannot win.
float score(const ClassRule& rule, float l, float d, float r, float g, float b)
{
    if (!gateHolds(rule.gate, r, g, b))
        return 0.0f;
    float best = 0.0f;
    for (int i = 0; i < rule.count; ++i) {
        const Prototype& p = rule.prototypes[i];
        const float dr = r - p.r / 255.0f, dg = g - p.g / 255.0f, db = b - p.b / 255.0f;
        // Two directions of length 1 without negative parts are at most sqrt(2) apart, as pure red
        // and pure green are. The factor 1 / sqrt(2) maps that distance to a likeness of 0 and an
        // exact match to 1.
        const float c = 1.0f - std::sqrt(dr * dr + dg * dg + db * db) * 0.70710677f;
        best = std::max(best, colourForm(rule.form, c) * lumTerm(rule.lum, p, l) * detailTerm(rule.detail, d));
    }
    return best;
}

// Relies on its caller for a type of 1 to 10, four masks that are not null, and masks cleared to
// 0, because it writes only the pixels that belong to a class.
void classify(TaskFuncParams p)
{
    const StructureVars& v = varsOf(p);
    const int64_t w = v.width;
    for (int64_t i = static_cast<int64_t>(p.y_start) * w; i < static_cast<int64_t>(p.y_end) * w; ++i) {
        const unsigned short* s = v.structure + i * kValues;
        const float l = s[0] / 65535.0f, d = s[1] / 65535.0f, r = s[2] / 65535.0f, g = s[3] / 65535.0f,
                    b = s[4] / 65535.0f;
        if (v.type <= 7) {
            const ClassRule* rules = kScenes[v.type - 1];
            const float s1 = score(rules[0], l, d, r, g, b), s2 = score(rules[1], l, d, r, g, b),
                        s3 = score(rules[2], l, d, r, g, b);
            // The fourth class is the default when no score reaches 0.05. On a tie the earlier
            // class wins, so scores of 0.4, 0.4 and 0.1 mark only the first mask.
            int k = 3;
            if (s1 >= 0.05f && s1 >= s2 && s1 >= s3)
                k = 0;
            else if (s2 >= 0.05f && s2 >= s1 && s2 >= s3)
                k = 1;
            else if (s3 >= 0.05f && s3 >= s1 && s3 >= s2)
                k = 2;
            // Full membership is 32,767 and not 65,535 because the blur reads the masks as signed
            // 16-bit values.
            v.masks[k][i] = 32767;
            continue;
        }
        float sc[3];
        // Type 8 sorts by detail: d = 0.3 goes to the first mask, 0.1 to the second and 0.05 to
        // the third. The common factor f leaves the ranking alone but lifts dark pixels over the
        // 0.05 threshold more easily.
        if (v.type == 8) {
            const float f = 1.0f / (l + 0.001f);
            sc[0] = band(d, 0.2f, 0.8f) * f;
            sc[1] = band(d, 0.1f, 0.9f) * f;
            sc[2] = band(d, 0.05f, 0.95f) * f;
        } else if (v.type == 9) {
            // Type 9 sorts by luminance into bright, middle and dark. For l = 0.8 the three bands
            // give about 0.93, 0.33 and 0.23, so the first mask is set.
            const float x = l + 0.001f;
            sc[0] = band(x, 0.75f, 0.75f);
            sc[1] = band(x, 0.4f, 0.6f);
            sc[2] = band(x, 0.15f, 0.85f);
        } else {
            // Type 10 sorts by distance from the grey direction, whose parts are 147 / 255 each.
            // Pure grey has x near 0 and scores 0.68, 0.86 and 0.94, which sets the third mask;
            // pure red has x of about 0.65 and sets the first.
            const float q = 0.5764706f;
            const float x = std::sqrt((r - q) * (r - q) + (g - q) * (g - q) + (b - q) * (b - q)) / 1.4142135f;
            sc[0] = band(x, 0.24f, 0.76f);
            sc[1] = band(x, 0.12f, 0.88f);
            sc[2] = band(x, 0.06f, 0.94f);
        }
        // Ties set several masks.
        for (int k = 0; k < 3; ++k)
            if (sc[k] >= 0.05f && sc[k] >= sc[(k + 1) % 3] && sc[k] >= sc[(k + 2) % 3])
                v.masks[k][i] = 32767;
    }
}

// Fills the five values per pixel that classify and the show functions read: luminance, detail,
// and the colour as a direction of length 1. It reads neighbouring rows from source but writes
// only its own rows, so slices do not disturb each other.
void taskStructureBuffer(TaskFuncParams p)
{
    const StructureVars& v = varsOf(p);
    const int64_t w = v.width, h = v.height;
    auto L = [&](int64_t x, int64_t y) {
        // Neighbours wrap around at all four borders.
        x = (x + w) % w;
        // Adding the size first keeps the remainder from going negative: with a height of 100, row
        // -1 becomes 99 and row 100 becomes 0.
        y = (y + h) % h;
        const unsigned short* q = v.source + (y * w + x) * 3;
        return static_cast<int>((q[0] + 2 * q[1] + q[2]) >> 2);
    };
    for (int64_t y = p.y_start; y < p.y_end; ++y)
        for (int64_t x = 0; x < w; ++x) {
            const int l = L(x, y);
            // Sums the absolute differences to the eight neighbours, with the four direct ones
            // counted twice, so the weights total 12.
            const int S = 2 * (std::abs(L(x, y - 1) - l) + std::abs(L(x, y + 1) - l) + std::abs(L(x - 1, y) - l) +
                               std::abs(L(x + 1, y) - l)) +
                          std::abs(L(x - 1, y - 1) - l) + std::abs(L(x + 1, y - 1) - l) +
                          std::abs(L(x - 1, y + 1) - l) + std::abs(L(x + 1, y + 1) - l);
            unsigned short* s = v.structure + (y * w + x) * kValues;
            s[0] = static_cast<unsigned short>(l);
            // The factor is 1 / (12 x 65,535), which makes the root's argument the mean difference
            // relative to full scale. The root lifts faint texture: a mean difference of 1 % is
            // stored as 0.1 of the range. The limit keeps rounding from pushing the value past 16
            // bits.
            s[1] = static_cast<unsigned short>(
                std::min(65535.0f, 65535.0f * std::sqrt(static_cast<float>(S) * 1.2715851e-6f)));
            const unsigned short* q = v.source + (y * w + x) * 3;
            const float R = q[0], G = q[1], B = q[2];
            const float n = R * R + G * G + B * B;
            if (n > 0.0f) {
                // Dividing by the length removes brightness, so (30000, 40000, 0) and its half
                // both become about 0.6, 0.8 and 0 of full scale.
                const float root = std::sqrt(n);
                s[2] = static_cast<unsigned short>(65535.0f * R / root);
                s[3] = static_cast<unsigned short>(65535.0f * G / root);
                s[4] = static_cast<unsigned short>(65535.0f * B / root);
            } else {
                s[2] = s[3] = s[4] = 37836; // 65535 / sqrt(3)
            }
        }
}

// Blurs one complete mask in place. For this task y_start is a mask number from 0 to 3 and not a
// picture row.
void taskBlur(TaskFuncParams p)
{
    const StructureVars& v = varsOf(p);
    // The masks hold 0 or 32,767 at this point, so reading them as signed values does not change
    // them.
    short* mask = reinterpret_cast<short*>(v.masks[p.y_start]);
    if (!mask)
        return;
    // Each task has its own parameter block, so the four blurs can run at the same time.
    MP_Params params{};
    params.p[0][0] = v.radius;
    params.p[1][0] = 2.0f;
    if (MP_UI_GetPanoramaMode())
        MP_BlurSignedShortBufferNoClip(v.width, v.height, mask, mask, 2, 2, &params);
    else
        MP_BlurSignedShortBuffer(v.width, v.height, mask, mask, 2, 2, &params);
}

// Adds up the four class colours, each scaled by its mask and factor. A missing mask contributes
// nothing, and a pixel outside all masks turns black.
void taskShow(TaskFuncParams p)
{
    const StructureVars& v = varsOf(p);
    for (int64_t i = static_cast<int64_t>(p.y_start) * v.width; i < static_cast<int64_t>(p.y_end) * v.width; ++i) {
        int64_t k[4];
        for (int m = 0; m < 4; ++m)
            k[m] = v.cmasks[m] ? static_cast<int64_t>(v.factors[m] * 1.1968044e-7f * 65536.0f *
                                                      static_cast<float>(v.cmasks[m][i]))
                               : 0;
        for (int c = 0; c < 3; ++c) {
            // Colours are packed as 0xRRGGBB, so the shifts for the three channels are 16, 8 and
            // 0.
            const int shift = 16 - 8 * c;
            int64_t sum = 0;
            for (int m = 0; m < 4; ++m)
                sum += ((v.colours[m] >> shift) & 0xff) * k[m];
            // Overlapping masks or large factors can add up past full scale, so the sum is limited
            // before it is narrowed.
            v.destination[i * 3 + c] = static_cast<unsigned short>(std::clamp<int64_t>(sum, 0, 65535));
        }
    }
}

// Mixes base and processed picture in fixed point, where an alpha of 16,384 stands for the
// processed picture alone. The result replaces the processed picture, so each pixel must be
// blended only once.
void taskBlend(TaskFuncParams p)
{
    const StructureVars& v = varsOf(p);
    for (int64_t i = static_cast<int64_t>(p.y_start) * v.width; i < static_cast<int64_t>(p.y_end) * v.width; ++i) {
        int64_t A = 0;
        for (int m = 0; m < 4; ++m)
            if (v.cmasks[m])
                A += static_cast<int64_t>(v.factors[m] * 16384.0f) * v.cmasks[m][i];
        // Factor 1 on a full mask gives 16,384 x 32,767 >> 15 = 16,383, almost the whole processed
        // value. Larger factors go beyond it, up to 32,767, which nearly doubles the change from
        // base to processed.
        const int64_t alpha = A < (int64_t{1} << 30) ? A >> 15 : 32767;
        for (int c = 0; c < 3; ++c) {
            // With factor 0.5 on a full mask alpha is 8,191, so a base of 10,000 and a processed
            // value of 20,000 give 14,999. Above 16,384 the base gets a negative weight, so J can
            // leave the valid range on either side and is limited below.
            const int64_t J = v.source[i * 3 + c] * (16384 - alpha) + v.destination[i * 3 + c] * alpha;
            v.destination[i * 3 + c] =
                static_cast<unsigned short>(J < 0 ? 0 : (J >= (int64_t{1} << 30) ? 65535 : std::min<int64_t>(65535, J >> 14)));
        }
    }
}

// Copies values out of the feature buffer for viewing: three successive ones for a colour, or a
// single one repeated into all channels as grey. The offset first must match the order in which
// taskStructureBuffer stores them.
void showValues(unsigned short* destination, int width, int height, const unsigned short* structure, int first,
                bool colour)
{
    if (!destination || !structure || width <= 0 || height <= 0)
        return;
    const int64_t n = static_cast<int64_t>(width) * height;
    for (int64_t i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            destination[i * 3 + c] = structure[i * kValues + first + (colour ? c : 0)];
}

} // namespace

extern "C" {

// The caller owns structure and must provide room for width x height x 5 values. The three show
// functions for luminance, detail and chrominance expect this layout.
void MP_calcStructureBuffer(const unsigned short* source, int width, int height, unsigned short* structure)
{
    if (!source || !structure || width <= 0 || height <= 0)
        return;
    StructureVars v{};
    v.width = width;
    v.height = height;
    v.source = source;
    v.structure = structure;
    MP_RunStripes(taskStructureBuffer, &v, 0, height, MP_StripeCount(), MP_STRIPES_COMPLETE);
}

// Writes the class masks of one picture. A null mask is allowed, but then no classification takes
// place and the masks that were passed come back empty.
void MP_calcStructureDetection(int type, const unsigned short* source, const unsigned short* second, int width,
                               int height, unsigned short* mask1, unsigned short* mask2, unsigned short* mask3,
                               unsigned short* mask4, float smoothness)
{
    if (!source || width <= 0 || height <= 0)
        return;
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    auto* structure = static_cast<unsigned short*>(MP_UpdateBuffer(pixels * kValues * sizeof(unsigned short)));
    // Without the feature buffer nothing can be classified, so the function leaves before touching
    // the masks, which keep their former content.
    if (!structure) {
        MP_ClearBuffer();
        return;
    }
    StructureVars v{};
    v.width = width;
    v.height = height;
    v.source = source;
    v.second = second;
    v.structure = structure;
    v.masks[0] = mask1;
    v.masks[1] = mask2;
    v.masks[2] = mask3;
    v.masks[3] = mask4;
    v.type = type;
    MP_RunStripes(taskStructureBuffer, &v, 0, height, MP_StripeCount(), MP_STRIPES_COMPLETE);
    // Clearing has to come before classify, which sets members but does not reset the other
    // pixels.
    for (unsigned short* m : v.masks)
        if (m)
            std::memset(m, 0, pixels * sizeof(unsigned short));
    const bool allMasks = mask1 && mask2 && mask3 && mask4;
    // The range check protects the lookup in kScenes, and the mask check protects classify, which
    // writes without testing for null.
    if (type >= 1 && type <= 10 && allMasks)
        MP_RunStripes(classify, &v, 0, height, MP_StripeCount(), MP_STRIPES_COMPLETE);
    // The blur radius follows the longer side, so the softness looks alike at different picture
    // sizes. With 4000 pixels and a smoothness of 0.25 it is 1920 x 0.125 x 0.5 = 120. Negative
    // smoothness counts as 0, because its power would not be a number.
    v.radius = static_cast<float>(std::max(width, height)) * 0.48f *
               (std::pow(std::max(0.0f, smoothness), 1.5f) * 0.5f);
    // One task per mask; its number travels as the first row.
    MP_RunStripes(taskBlur, &v, 0, 4, 4, MP_STRIPES_COMPLETE);
    // Released only here because classify reads the feature buffer; the blur works on the masks
    // alone.
    MP_ClearBuffer();
}

// Overwrites the whole destination with the false-colour view. Each mask comes with its own factor
// and colour, and a null mask is left out.
void MP_showStructureDetection(const unsigned short* /*source*/, unsigned short* destination, int width, int height,
                               const unsigned short* mask1, const unsigned short* mask2, const unsigned short* mask3,
                               const unsigned short* mask4, float f1, float f2, float f3, float f4, int c1, int c2,
                               int c3, int c4)
{
    if (!destination || width <= 0 || height <= 0)
        return;
    StructureVars v{};
    v.width = width;
    v.height = height;
    v.destination = destination;
    v.cmasks[0] = mask1;
    v.cmasks[1] = mask2;
    v.cmasks[2] = mask3;
    v.cmasks[3] = mask4;
    const float f[4] = {f1, f2, f3, f4};
    const int c[4] = {c1, c2, c3, c4};
    std::copy(f, f + 4, v.factors);
    std::copy(c, c + 4, v.colours);
    MP_RunStripes(taskShow, &v, 0, height, MP_StripeCount(), MP_STRIPES_COMPLETE);
}

// Base stays unchanged and processed receives the result. Where no mask covers a pixel alpha is 0,
// so processed falls back to the base value there.
void MP_blendStructureDetection(const unsigned short* base, unsigned short* processed, int width, int height,
                                const unsigned short* mask1, const unsigned short* mask2,
                                const unsigned short* mask3, const unsigned short* mask4, float f1, float f2, float f3,
                                float f4)
{
    if (!base || !processed || width <= 0 || height <= 0)
        return;
    StructureVars v{};
    v.width = width;
    v.height = height;
    v.source = base;
    v.destination = processed;
    v.cmasks[0] = mask1;
    v.cmasks[1] = mask2;
    v.cmasks[2] = mask3;
    v.cmasks[3] = mask4;
    const float f[4] = {f1, f2, f3, f4};
    std::copy(f, f + 4, v.factors);
    MP_RunStripes(taskBlend, &v, 0, height, MP_StripeCount(), MP_STRIPES_COMPLETE);
}

// Starts at offset 2, so the three parts of the colour direction become R, G and B; brightness is
// absent from this view.
void MP_showStructureChrominance(const unsigned short*, unsigned short* destination, int width, int height,
                                 const unsigned short* structure)
{
    showValues(destination, width, height, structure, 2, true);
}

// Offset 1 is the detail measure. It is stored after the root, so the view shows faint texture
// brighter than its plain difference.
void MP_showStructureDetail(const unsigned short*, unsigned short* destination, int width, int height,
                            const unsigned short* structure)
{
    showValues(destination, width, height, structure, 1, false);
}

void MP_showStructureLuminance(const unsigned short*, unsigned short* destination, int width, int height,
                               const unsigned short* structure)
{
    showValues(destination, width, height, structure, 0, false);
}

} // extern "C"
