// Colour replacement layers: the per-layer selection tables, the two masks the
// module shows, and the layer pass over an RGB48 picture.
#include "MP_calc_cm.h"

#include "MP_calc.h"
#include "MP_defs.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_stripejobs.h"
#include "MP_temptables.h"

#include <cmath>
#include <cstdio>
#include <cstring>

extern "C" {
// Holds one layer's weights at a time. MP_CM_CreateRGBTable overwrites it from MP_CM_RGB2HSVtable
// and MP_temp_table, then the selection mask or the layer pass looks pixels up in it. The order is
// therefore fixed: fall-off table, weight table, pixel pass, and only then the next layer. The
// pickability mask and MP_CM_GetColorIntensityFromRGB work without it.
unsigned short MP_CM_RGBtable[MP_CM_RGB2HSV_LEVELS * MP_CM_RGB2HSV_LEVELS * MP_CM_RGB2HSV_LEVELS];
}

namespace {

constexpr int kLevels = MP_CM_RGB2HSV_LEVELS;
// Hue margin per saturation margin: the soft edge is measured along the rim of
// a wheel of radius 1, whose circumference is 2 pi.
constexpr float kTwoPi = 6.2831855f;

// Every stripe must run: the tables are trusted by the passes after them, and
// a layer pass that has begun writing its destination must finish it.
int runRows(TaskFunc body, void* args, int rows)
{
    // Callers pass a struct from their own stack and read the results straight afterwards, so they
    // depend on the stripes being finished when this returns.
    return MP_RunStripes(body, args, 0, rows, MP_LightStripeCount(), MP_STRIPES_COMPLETE);
}

// Keeps the top 7 bits of each channel, so colours that differ only in the low 9 bits share one
// weight. For example (65535, 0, 512) gives levels 127, 0, 1 and index 127 * 16384 + 0 + 1 =
// 2080769.
inline int64_t tableIndex(const unsigned short* px)
{
    return (static_cast<int64_t>(px[0] >> 9) << 14) + (static_cast<int64_t>(px[1] >> 9) << 7) + (px[2] >> 9);
}

// A NaN fails the first comparison and becomes 0, which keeps the later conversion to an integer
// defined.
inline float clamp01(float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// Takes off one turn at most, so the input must lie below 2; exactly 1 becomes 0.
inline float wrapAbove(float h)
{
    return h >= 1.0f ? h - 1.0f : h;
}

// The soft-edge weight of a colour outside the inner ranges but inside the
// widened ones: the fall-off of the dimension that lies outside, or the
// smaller of both, squared.
inline float softEdge(float h, float s, float h0, float h1, float s0, float s1, float hm, float sm)
{
    // A fall-off left at 0 means that dimension is inside its range and does not limit the weight.
    // With sm = 0.2 and a saturation 0.1 below s0, hue inside, fs is 0.5 and the squared result
    // 0.25. The divisions need a margin above 0: with zero softness the callers do not get here,
    // as the widened range equals the inner one or the branch is skipped.
    float fs = 0.0f;
    if (s < s0)
        fs = 1.0f - (s0 - s) / sm;
    else if (s > s1)
        fs = 1.0f - (s - s1) / sm;
    float fh = 0.0f;
    if (h < h0)
        fh = 1.0f - (h0 - h) / hm;
    else if (h > h1)
        fh = 1.0f - (h - h1) / hm;
    float w;
    if (fh > 0.0f)
        w = fs > 0.0f ? (fh < fs ? fh : fs) : fh;
    else
        w = fs;
    return w * w;
}

inline float valueFalloff(float vl, float x)
{
    if (!(vl > x))
        return 1.0f;
    // The floor of 0.001 keeps the divisor above zero for tiny vl, and e stays within 0..1 for x
    // from 0 up. The fourth power holds the weight high until the colour is quite dark: vl = 0.5
    // and x = 0.25 give e = 0.5 and a weight of 0.9375, while x = 0 gives 0.
    const float e = (vl - x) / (vl > 0.001f ? vl : 0.001f);
    return 1.0f - e * e * e * e;
}

// --- Tables --------------------------------------------------------------------

struct SVTable
{
    float vl;
};

void MP_task_CreateVTable(TaskFuncParams p)
{
    const SVTable& t = *static_cast<const SVTable*>(p.variables);
    for (int i = p.y_start; i < p.y_end; ++i)
        MP_temp_table[i] = valueFalloff(t.vl, static_cast<float>(i) / 65535.0f);
}

struct SRGBTable
{
    int inverted;
    float h0, h1, s0, s1, sm, hm, shift;
};

void MP_task_CM_CreateRGBTable(TaskFuncParams p)
{
    const SRGBTable& t = *static_cast<const SRGBTable*>(p.variables);
    for (int r = p.y_start; r < p.y_end; ++r) {
        // A row here is one red level, a block of 128 * 128 entries, so stripes write separate
        // parts of the table. Red level 2 starts at entry 32768.
        const int64_t first = static_cast<int64_t>(r) * kLevels * kLevels;
        for (int64_t i = first; i < first + kLevels * kLevels; ++i) {
            const unsigned short* hsv = MP_CM_RGB2HSVtable + i * 3;
            // The colour's hue gets the same turn as the range limits in t; comparing an unturned
            // hue with them would select the wrong colours.
            const float h = wrapAbove(static_cast<float>(hsv[0]) / 65535.0f + t.shift);
            const float s = static_cast<float>(hsv[1]) / 65535.0f;
            float w = 0.0f;
            if (h >= t.h0 - t.hm && h <= t.h1 + t.hm && s >= t.s0 - t.sm && s <= t.s1 + t.sm) {
                if (h >= t.h0 && h <= t.h1 && s >= t.s0 && s <= t.s1)
                    w = 1.0f;
                else
                    w = softEdge(h, s, t.h0, t.h1, t.s0, t.s1, t.hm, t.sm);
                // Reads the fall-off by the colour's 16-bit value, so MP_temp_table must already
                // hold this layer's curve.
                w *= MP_temp_table[hsv[2]];
            }
            // Inverting after the fall-off means that colours dropped for being too dark count as
            // selected in an inverted layer.
            if (t.inverted)
                w = 1.0f - w;
            MP_CM_RGBtable[i] = static_cast<unsigned short>(static_cast<int>(w * 65535.0f));
        }
    }
}

// --- Masks ---------------------------------------------------------------------

struct SMask
{
    const unsigned short* src;
    unsigned short* dst;
    int width;
    float satMin, satMax, valMin, valMax;
};

// The row walk of both masks: `op` turns one RGB48 pixel into a mask value.
template<typename Op>
void maskRows(TaskFuncParams p, Op op)
{
    // Both pictures are tightly packed, without row padding: at width 100, row 2 starts at value
    // 600 of the source and value 200 of the mask. The 64-bit product avoids overflow on large
    // pictures.
    const SMask& m = *static_cast<const SMask*>(p.variables);
    for (int y = p.y_start; y < p.y_end; ++y) {
        const int64_t row = static_cast<int64_t>(y) * m.width;
        const unsigned short* s = m.src + row * 3;
        unsigned short* d = m.dst + row;
        for (int x = 0; x < m.width; ++x, s += 3)
            d[x] = op(m, s);
    }
}

void MP_task_CreateGrey16MaskBySelection(TaskFuncParams p)
{
    maskRows(p, [](const SMask&, const unsigned short* s) { return MP_CM_RGBtable[tableIndex(s)]; });
}

void MP_task_CreateGrey16MaskByPickablilty(TaskFuncParams p)
{
    maskRows(p, [](const SMask& m, const unsigned short* s) -> unsigned short {
        float sat, val;
        MP_UI_RGBtoSV(&sat, &val, s[0] * MP_INV65535, s[1] * MP_INV65535, s[2] * MP_INV65535);
        // Both ends of the two ranges count as pickable.
        const bool pickable = sat >= m.satMin && sat <= m.satMax && val >= m.valMin && val <= m.valMax;
        return pickable ? 0 : 65535;
    });
}

// --- Layer pass ----------------------------------------------------------------

struct SLayer
{
    // May equal dst: a pixel is read and written at the same position only, so stripes do not
    // disturb one another.
    const unsigned short* src;
    unsigned short* dst;
    int width;
    bool first; // the first layer that runs copies unselected pixels over
    float dH, dS, dV, cS, cV;
};

void MP_task_CalcCMLayer(TaskFuncParams p)
{
    const SLayer& l = *static_cast<const SLayer*>(p.variables);
    for (int y = p.y_start; y < p.y_end; ++y) {
        const int64_t row = static_cast<int64_t>(y) * l.width * 3;
        const unsigned short* s = l.src + row;
        unsigned short* d = l.dst + row;
        for (int x = 0; x < l.width; ++x, s += 3, d += 3) {
            const float w = static_cast<float>(MP_CM_RGBtable[tableIndex(s)]) / 65535.0f;
            // Later layers can skip an unselected pixel because their source is the destination,
            // which already holds it.
            if (w <= 0.0f) {
                if (l.first) {
                    d[0] = s[0];
                    d[1] = s[1];
                    d[2] = s[2];
                }
                continue;
            }
            // The copy is needed when working in place: the blend below still reads the original
            // channels after the first ones have been overwritten.
            const float in[3] = {s[0] * MP_INV65535, s[1] * MP_INV65535, s[2] * MP_INV65535};
            float h, sat, v;
            MP_UI_RGBtoHSV(&h, &sat, &v, in[0], in[1], in[2]);
            // One correction is enough while the shift stays within one turn either way: 0.9 + 0.3
            // = 1.2 becomes 0.2.
            h += l.dH;
            if (h < 0.0f)
                h += 1.0f;
            else if (h > 1.0f)
                h -= 1.0f;
            // The shift comes first, then the contrast stretches around 0.5: with dS = 0 and cS =
            // 2, a saturation of 0.7 becomes 0.9.
            sat = clamp01((l.dS + sat - 0.5f) * l.cS + 0.5f);
            v = clamp01(l.dV + v);
            float out[3];
            MP_UI_HSVtoRGB(&out[0], &out[1], &out[2], h, sat, v);
            for (int c = 0; c < 3; ++c) {
                // Value contrast acts on the RGB channels, and the result is mixed with the
                // original by the selection weight. With cV = 1, w = 0.25, out = 0.8 and in = 0.4
                // the channel becomes 0.2 + 0.3 = 0.5. Clamping is needed because the contrast can
                // leave 0..1.
                const float o = clamp01(((out[c] - 0.5f) * l.cV + 0.5f) * w + in[c] * (1.0f - w));
                d[c] = static_cast<unsigned short>(static_cast<int>(o * 65535.0f));
            }
        }
    }
}

bool timing()
{
    return MP_UI_GetShowExecuteKernelOutput() != 0;
}

// Time of the end of the previous MP_UI_CalcCMEffects call; 0 before the first.
double g_lastCalcEnd = 0.0;

} // namespace

extern "C" void MP_CM_CreateVTable(float vl)
{
    SVTable t{vl};
    runRows(MP_task_CreateVTable, &t, 65536);
}

extern "C" void MP_CM_CreateRGBTable(int inverted, float hueMin, float hueMax, float satMin, float satMax, float value,
                                     float softness)
{
    (void)value; // the fall-off table was built for it
    SRGBTable t{};
    t.inverted = inverted;
    t.s0 = satMin;
    t.s1 = satMax;
    // Half the softness lies beyond each end of the range: softness 0.2 widens saturation by 0.1
    // and hue by about 0.016 per side.
    t.sm = softness * 0.5f;
    t.hm = t.sm / kTwoPi;
    float h0 = hueMin, h1 = hueMax, shift = 0.0f;
    // Turn the hue circle so that the widened range does not cross hue 0;
    // every table hue is turned by the same amount below.
    if (h0 > h1 || h1 + t.hm >= 1.0f) {
        // Places the lower soft edge at hue 0. With h0 = 0.9, h1 = 0.1 and hm = 0.02 the shift is
        // 0.12 and the range becomes 0.02..0.22; a hue of 0.95 turns to 0.07 and lies inside.
        shift = t.hm + 1.0f - h0;
        h1 = wrapAbove(h1 + shift);
        h0 = t.hm;
    }
    // Not entered after the turn above, which leaves h0 equal to hm. Here only the lower margin
    // crosses 0: h0 = 0.01 with hm = 0.02 moves the range up by 0.01.
    if (h0 - t.hm < 0.0f) {
        shift = t.hm - h0;
        h1 = wrapAbove(h1 + shift);
        h0 = t.hm;
    }
    t.h0 = h0;
    t.h1 = h1;
    t.shift = shift;
    runRows(
        MP_task_CM_CreateRGBTable,
        &t, kLevels);
}

extern "C" float MP_CM_GetColorIntensityFromRGB(float r, float g, float b, float hueMin, float hueMax, float satMin,
                                                float satMax, float value, float softness, int inverted, int print)
{
    float h, s, v;
    MP_UI_RGBtoHSV(&h, &s, &v, r, g, b);
    float h0 = hueMin, h1 = hueMax;
    const float s0 = satMin, s1 = satMax, sf = softness, vl = value;
    if (print) {
        printf("-------------------------------------------------------------------- \r\n");
        printf("In -> h:(%f,%f), s:(%f,%f), v:%f - sm:%f \r\n", h0, h1, s0, s1, v, sf);
        printf("   -> rgb(%f,%f,%f) -> hsv(%f,%f,%f) \r\n", r, g, b, h, s, v);
    }
    if (h1 < h0) {
        // Turns the range to start at 0: 0.9..0.1 becomes 0..0.2, and a hue of 0.95 becomes 0.05.
        h1 = h1 + 1.0f - h0;
        h = wrapAbove(h + 1.0f - h0);
        h0 = 0.0f;
    }
    float w = 0.0f;
    if (h >= h0 && h <= h1 && s >= s0 && s <= s1) {
        w = 1.0f;
    } else if (sf > 0.0f) {
        const float sm = sf * 0.5f;
        const float hm = sm / kTwoPi;
        // Tries the hue one turn lower, so that it can meet a soft edge reaching below 0: for a
        // range 0..0.2 with hm = 0.02, 0.99 becomes -0.01 and gets a hue fall-off of 0.5. If it
        // then lies below the lower edge, the next test adds the turn back, which also serves
        // ranges ending near 1.
        if (h > h1 + hm)
            h -= 1.0f;
        if (h < h0 - hm)
            h += 1.0f;
        if (h0 - hm < h && h < h1 + hm && s0 - sm < s && s < s1 + sm)
            w = softEdge(h, s, h0, h1, s0, s1, hm, sm);
    }
    if (w > 0.0f && v < vl)
        w *= valueFalloff(vl, v);
    if (inverted)
        w = 1.0f - w;
    return w;
}

namespace {

int maskArgs(const unsigned short* src, const unsigned short* dst, int width, int height)
{
    // Pointers are tested before the size, so a null picture with a bad size reports
    // MP_ZEROPOINTER.
    if (!src || !dst)
        return MP_ZEROPOINTER;
    if (width < 1 || height < 1)
        return MP_BADSIZE;
    return MP_SUCCESS;
}

} // namespace

extern "C" int MP_CM_CreateGrey16MaskBySelection(int inverted, const unsigned short* src, unsigned short* dst,
                                                 int width, int height, float hueMin, float hueMax, float satMin,
                                                 float satMax, float value, float softness)
{
    const double start = MP_UI_GetActualTime();
    const int rc = maskArgs(src, dst, width, height);
    if (rc != MP_SUCCESS)
        return rc;
    // The fall-off table has to come first, since the weight table multiplies it in. Both replace
    // whatever layer was prepared before.
    MP_CM_CreateVTable(value);
    MP_CM_CreateRGBTable(inverted, hueMin, hueMax, satMin, satMax, value, softness);
    // The four limits stay 0 because the selection lookup does not read them.
    SMask m{src, dst, width, 0, 0, 0, 0};
    runRows(
        MP_task_CreateGrey16MaskBySelection,
        &m, height);
    if (timing())
        printf("%6.2f ms - MP_CM_CreateGrey16MaskBySelection \r\n", MP_UI_CalcTimeDifference(start));
    return MP_SUCCESS;
}

extern "C" int MP_CM_CreateGrey16MaskByPickablilty(const unsigned short* src, unsigned short* dst, int width,
                                                   int height, float satMin, float satMax, float valMin, float valMax)
{
    const double start = MP_UI_GetActualTime();
    const int rc = maskArgs(src, dst, width, height);
    if (rc != MP_SUCCESS)
        return rc;
    // No table is built here, so the weights of the layer prepared last remain in MP_CM_RGBtable.
    SMask m{src, dst, width, satMin, satMax, valMin, valMax};
    runRows(
        MP_task_CreateGrey16MaskByPickablilty,
        &m, height);
    if (timing())
        printf(" %6.2f ms - MP_CM_CreateGrey16MaskByPickablilty \r\n", MP_UI_CalcTimeDifference(start));
    return MP_SUCCESS;
}

int MP_UI_CalcCMEffects(const ColorModule::SDataRecord* data)
{
    const double start = MP_UI_GetActualTime();
    if (timing()) {
        printf("---------------------------------------------------\r\n");
        printf("%6.2f ms - Time since last MP_UI_CalcCMEffects\r\n", MP_UI_CalcTimeDifference(g_lastCalcEnd));
    }
    if (!data || !data->pSrcBuffer || !data->pDstBuffer)
        return MP_ZEROPOINTER;
    if (data->iWidth < 1 || data->iHeight < 1)
        return MP_BADSIZE;

    // Stays true until a layer has run; it picks the source buffer, the copying of unselected
    // pixels and the plain copy at the end.
    bool first = true;
    for (int i = 0; i < ColorModule::SDataRecord::iLAYER_SLOTS; ++i) {
        if (!data->iActive[i])
            continue;
        const float h0 = data->fSrcHueMin[i], h1 = data->fSrcHueMax[i];
        const float s0 = data->fSrcSatMin[i], s1 = data->fSrcSatMax[i];
        double t = MP_UI_GetActualTime();
        // Tables are rebuilt for each active layer, and from the second one on the lookup uses
        // colours the earlier layers have already changed, so slot order affects the result.
        MP_CM_CreateVTable(data->fSrcVal[i]);
        MP_CM_CreateRGBTable(data->iInverted[i], h0, h1, s0, s1, data->fSrcVal[i], data->fSrcSoftness[i]);
        if (timing())
            printf(" Layer % 2d: %6.2f ms - MP_CM_CreateRGBTable \r\n", i, MP_UI_CalcTimeDifference(t));

        SLayer l{};
        l.src = first ? data->pSrcBuffer : data->pDstBuffer;
        l.dst = data->pDstBuffer;
        l.width = data->iWidth;
        l.first = first;
        // The middle of the hue range, taken around the circle when it wraps: 0.9..0.1 gives
        // fmod(1.0, 1) = 0, where a plain average would give 0.5, the opposite hue.
        const float hc = h0 > h1 ? std::fmod((h0 + h1 + 1.0f) * 0.5f, 1.0f) : (h0 + h1) * 0.5f;
        l.dH = data->fDstHue[i] - hc;
        // The distance from the middle of the saturation range to the target, enlarged for wider
        // ranges: 0.2..0.6 with target 0.8 gives 1.2 * 0.4 = 0.48.
        l.dS = ((s1 - s0) * 0.5f + 1.0f) * (data->fDstSat[i] - (s0 + s1) * 0.5f);
        l.dV = data->fDstVal[i] - data->fSrcVal[i];
        // A setting of 0.5 is neutral (factor 1). Below that the square root softens the effect:
        // 0.125 gives 0.25, then 0.5.
        l.cS = 2.0f * data->fDstSatContrast[i];
        if (l.cS < 1.0f)
            l.cS = std::sqrt(l.cS);
        // Also neutral at 0.5, as 0.95 + 0.05 = 1. The offset keeps a setting of 0 from flattening
        // the channels completely: the factor is then sqrt(0.05), about 0.22.
        l.cV = 1.9f * data->fDstValContrast[i] + 0.05f;
        if (l.cV < 1.0f)
            l.cV = std::sqrt(l.cV);

        t = MP_UI_GetActualTime();
        runRows(
            MP_task_CalcCMLayer,
            &l, data->iHeight);
        if (timing())
            printf(" Layer % 2d: %6.2f ms - MP_CM_CalcCMLayer \r\n", i, MP_UI_CalcTimeDifference(t));
        first = false;
    }
    // Skipped when both pointers are equal, as the picture is already in place and memcpy does not
    // allow overlapping buffers. The size_t casts keep the byte count from overflowing int.
    if (first && data->pSrcBuffer != data->pDstBuffer)
        std::memcpy(data->pDstBuffer, data->pSrcBuffer,
                    static_cast<size_t>(data->iWidth) * static_cast<size_t>(data->iHeight) * 3 * sizeof(unsigned short));

    if (timing())
        printf("%6.2f ms - MP_UI_CalcCMEffects Full \r\n", MP_UI_CalcTimeDifference(start));
    g_lastCalcEnd = MP_UI_GetActualTime();
    return MP_SUCCESS;
}
