// Edge and detail enhancers: a bilateral walk over the luminance plane
// measures how much brighter or darker a pixel is than its surroundings, and
// the pixel's colour is scaled by a factor built from that measure. The range
// weight falls with the luminance difference, so strong edges count little
// and halos stay small.
#include "MP_calc_nb.h"

#include "MP_calc.h"
#include "MP_calc_nbframe.h"
#include "MP_calc_tm.h"
#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_spline.h"
#include "MP_temptables.h"

#include <cmath>

namespace {

// Three kernels share one driver. An entry point puts its settings into an EnhanceBlock, and
// runEnhance builds the luminance plane, the spatial weights and the lookup tables before it
// starts the row pass. For each pixel the row pass asks the kernel's factor function for a gain k
// and multiplies all three channels by it. The table pass must be complete before the row pass,
// and the two must belong to the same kernel, because MP_temp_table and MP_temp4_table change
// roles between kernels.
struct EnhanceBlock
{
    MP_NBBlock nb;
    float detail;      // Enhance: macro detail p[1][0]
    float microdetail; // p[2][0]
    float power;       // ColorEnhance, ArtworkEnhance: exponent of the detail table
    float hue[3];      // ColorEnhance: the chosen colour's direction
};

// The record's variables pointer must point to an EnhanceBlock. runEnhance sets it to the block on
// its caller's stack, so it holds only while that call runs.
EnhanceBlock& blockOf(const TaskFuncParams& t)
{
    return *static_cast<EnhanceBlock*>(t.variables);
}

// Difference tables are written mirrored around entry 65536: an even one
// holds f(i) at 65536 +- i, an odd one -f(i) at 65536 + i and f(i) at
// 65536 - i, so a neighbour brighter than the reference reads -f.
template <class F>
void evenTable(float* table, int first, int end, F&& f)
{
    // Luminance differences run from -65535 to 65535, so lookups touch entries 1 to 131071. Bands
    // with separate i ranges write separate entries.
    for (int i = first; i < end; ++i)
        table[65536 + i] = table[65536 - i] = f(static_cast<float>(i) * MP_INV65535);
}

template <class F>
void oddTable(float* table, int first, int end, F&& f)
{
    for (int i = first; i < end; ++i)
    {
        // At i = 0 both writes hit entry 65536 and the second one stays, so equal luminance reads
        // +f(0).
        const float v = f(static_cast<float>(i) * MP_INV65535);
        table[65536 + i] = -v;
        table[65536 - i] = v;
    }
}

float rangeWeight(float q)
{
    // The 0.001 caps the weight of an equal neighbour at 1000 instead of dividing by zero. A
    // difference of 0.1 weighs about 9.9 and one of 1 about 1.
    return 1.0f / (q + 0.001f);
}

// |C| of a colour on 0..1.
float magnitude(const float* s)
{
    return std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
}

// Full and reduced rows of a kernel whose effect is the colour times a
// factor. factor(x, y, c, s, full, k) gives k, or false when the pixel keeps
// its value (a window without samples, a pixel far from the chosen hue).
template <class Factor>
void enhanceFullRows(const TaskFuncParams& t, Factor&& factor)
{
    const EnhanceBlock& v = blockOf(t);
    MP_FrameFullRows(v.nb.frame, t.params, t.y_start, t.y_end,
                     [&](int x, int y, const unsigned short* c, const float* s, float* e) {
                         // The row must still write e when the factor function declines, so k
                         // falls back to 1 and the colour passes through unscaled.
                         float k = 1.0f;
                         if (!factor(x, y, s, true, k))
                             k = 1.0f;
                         for (int ch = 0; ch < 3; ++ch)
                             e[ch] = s[ch] * k;
                         (void)c;
                     });
}

template <class Factor>
void enhanceReducedRows(const TaskFuncParams& t, Factor&& factor)
{
    const EnhanceBlock& v = blockOf(t);
    MP_FrameReducedRows(v.nb.frame, t.y_start, t.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const float s[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
        float k = 1.0f;
        if (!factor(x, y, s, false, k))
        {
            // Copying the 16-bit values spares an unchanged pixel the trip through float scaling
            // and back.
            MP_NBCopyPixel(c, d);
            return;
        }
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = MP_NBStore(s[ch] * k);
    });
}

size_t pixelOf(const MP_NBWalk& w, int x, int y)
{
    // The index counts pixels, as the plane has one value per pixel, not three. Widening before
    // the product keeps large pictures from overflowing int.
    return static_cast<size_t>(y) * static_cast<size_t>(w.width) + static_cast<size_t>(x);
}

// --------------------------------------------------------------- Enhance

bool enhanceFactor(const EnhanceBlock& v, const MP_Params* params, int x, int y, const float* s, bool full, float& k)
{
    const MP_NBWalk& w = v.nb.walk;
    const int c = v.nb.lum[pixelOf(w, x, y)];
    float W = 0.0f;
    float D = 0.0f;
    MP_NBForEachSample(w, params->lx, x, y, [&](size_t sample, int dx, int dy) {
        const int n = v.nb.lum[sample];
        // The entry depends on neighbour minus pixel. A neighbour brighter by 16384 has q of about
        // 0.25 and adds -0.5 times its weight to D, so D is positive where the pixel outshines its
        // surroundings.
        const float weight = MP_NBSpatial(dy, dx) * MP_temp_table[65536 + n - c];
        W += weight;
        D += weight * MP_temp4_table[65536 + n - c];
    });
    // A window without samples has no measure: the pixel keeps its value.
    if (!(W > 0.0f))
        return false;
    const float lumdet = (1.0f / W) * D;
    // Macro scales the colour by the same share at any brightness. Micro divides by the colour's
    // length, so after the multiplication the added amount is nearly independent of how bright the
    // pixel is; the 0.001 keeps black from dividing by zero.
    const float macro = 1.0f + lumdet * MP_TM_MAKRO_MUL;
    const float micro = 1.0f + lumdet * MP_TM_MIKRO_MUL / (magnitude(s) + 0.001f);
    const float inner = (1.0f - v.microdetail) * macro + v.microdetail * micro;
    // Detail 0 gives I = 1, which leaves the pixel unchanged; detail 1 gives the whole macro and
    // micro blend.
    const float I = v.detail * inner + (1.0f - v.detail);
    // The full path takes the value through 0..1 and truncates, so rounding may select a
    // neighbouring entry. The reduced path uses the plane value directly.
    const int index = full ? (static_cast<int>(static_cast<float>(c) * MP_INV65535 * 65535.0f) & 0xFFFF) : c;
    // The curve at the pixel's own luminance limits the effect: T = 0 gives k = 1, and T = 0.5
    // with I = 1.4 gives k = 1.2.
    const float T = MP_temp3_table[index];
    k = (1.0f - T) + T * I;
    return true;
}

// --------------------------------------------------------------- ColorEnhance

bool colorEnhanceFactor(const EnhanceBlock& v, const MP_Params* params, int x, int y, const float* s, bool,
                        float& k)
{
    // Dividing by the length leaves only the colour's direction, so t compares hue and saturation
    // but not brightness. Equal directions give t near 0.
    const float inv = 1.0f / (magnitude(s) + 0.001f);
    const float t = std::fabs(v.hue[0] - s[0] * inv) + std::fabs(v.hue[1] - s[1] * inv) +
                    std::fabs(v.hue[2] - s[2] * inv);
    const float scaled = (1.0f - 0.333333f * t) * 65535.0f;
    const int index = static_cast<int>(scaled) & 0xFFFF;
    // The 24th-power table makes the selection narrow, and this line maps 0.1..1 to 0..1. The
    // table drops below 0.1 at an input of about 0.909, so pixels with t above about 0.27 stay
    // unchanged.
    const float h = (MP_temp2_table[index] - 0.1f) / 0.9f;
    // Far from the chosen hue: unchanged, and no window walk at all.
    if (!(h > 0.0f))
        return false;
    const MP_NBWalk& w = v.nb.walk;
    const int c = v.nb.lum[pixelOf(w, x, y)];
    // The small start value replaces the empty-window test of the other kernels: without samples J
    // is 0 and k comes out as 1.
    float W = 0.0001f;
    float J0 = 0.0f;
    MP_NBForEachSample(w, params->lx, x, y, [&](size_t sample, int dx, int dy) {
        const int n = v.nb.lum[sample];
        // Here MP_temp4_table holds the range weights and MP_temp_table the signed detail, the
        // reverse of enhanceFactor.
        const float weight = MP_NBSpatial(dy, dx) * MP_temp4_table[65536 + n - c];
        W += weight;
        J0 += weight * MP_temp_table[65536 + n - c];
    });
    const float J = (1.0f / W) * J0;
    // With h = 1, microdetail 0 and J = 0.2 the gain is 1.2; h = 0.5 halves the change to 1.1.
    k = (1.0f - h) + h * (v.microdetail * (1.0f + 5.0f * J * inv) + (1.0f - v.microdetail) * (1.0f + J));
    return true;
}

// --------------------------------------------------------------- ArtworkEnhance

bool artworkFactor(const EnhanceBlock& v, const MP_Params* params, int x, int y, const float*, bool, float& k)
{
    // Two walks over the same window: the first finds its bilateral mean around the pixel, the
    // second measures the detail around that mean instead of around the pixel's own value.
    const MP_NBWalk& w = v.nb.walk;
    const int c = v.nb.lum[pixelOf(w, x, y)];
    float A = 0.0f;
    float B = 0.0f;
    MP_NBForEachSample(w, params->lx, x, y, [&](size_t sample, int dx, int dy) {
        const int n = v.nb.lum[sample];
        const float weight = MP_NBSpatial(dy, dx) * MP_temp4_table[65536 + n - c];
        A += weight * static_cast<float>(n);
        B += weight;
    });
    if (!(B > 0.0f))
        return false;
    // The bilateral mean of the window; rounding may not push it off the
    // 16-bit range the tables are read at.
    const float mean = ((A * MP_INV65535) / B) * 65535.0f;
    // Values that are not above zero, NaN included, become 0, and fractions are cut off. This
    // keeps 65536 + n - m inside the mirrored tables.
    const int m = mean >= 65535.0f ? 65535 : (mean > 0.0f ? static_cast<int>(mean) : 0);
    float W = 0.0f;
    float S = 0.0f;
    MP_NBForEachSample(w, params->lx, x, y, [&](size_t sample, int dx, int dy) {
        const int n = v.nb.lum[sample];
        const float weight = MP_NBSpatial(dy, dx) * MP_temp4_table[65536 + n - m];
        W += weight;
        S += weight * MP_temp_table[65536 + n - m];
    });
    // Neighbours equal to the mean read 0, so a flat window gives k = 1. Mostly darker neighbours
    // raise k above 1, mostly brighter ones lower it.
    k = S / W + 1.0f;
    return true;
}

// --------------------------------------------------------------- drivers

using FactorFunc = bool (*)(const EnhanceBlock&, const MP_Params*, int, int, const float*, bool, float&);

// The factor function is a template argument, so each kernel gets its own row task, and the lambda
// supplies the block and parameters the row loop does not know.
template <FactorFunc Factor>
void fullTask(const TaskFuncParams& t)
{
    enhanceFullRows(t, [&](int x, int y, const float* s, bool full, float& k) {
        return Factor(blockOf(t), t.params, x, y, s, full, k);
    });
}

template <FactorFunc Factor>
void reducedTask(const TaskFuncParams& t)
{
    enhanceReducedRows(t, [&](int x, int y, const float* s, bool full, float& k) {
        return Factor(blockOf(t), t.params, x, y, s, full, k);
    });
}

// The kernel's own values of the common driver.
struct EnhanceKind
{
    int comboBlock;
    int geometryBlock;
    bool halfFactor; // spatial factor 65535 / (2 r^2), else 65535 / r^2
    // The table task must fill every table that the full and reduced tasks read, so these three
    // are chosen together.
    TaskFunc tables;
    TaskFunc full;
    TaskFunc reduced;
};

int runEnhance(const EnhanceKind& kind, EnhanceBlock& v, unsigned width, unsigned height, unsigned short* source,
               unsigned short* dest, MP_Params* params)
{
    int result = MP_SUCCESS;
    // When opening fails or ends the call early, the code it left in result is returned and
    // nothing further is prepared.
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, kind.geometryBlock, result))
        return result;
    const int w = v.nb.frame.width;
    const int h = v.nb.frame.height;
    // The window must be settled before its radius is read for the spatial factor below.
    MP_NBSettleWindow(v.nb.walk, params);

    unsigned short* plane = MP_NBScratchPlane(w, h);
    if (!plane)
        return MP_OUTOFMEMORY;
    // The factor functions read luminance through this pointer, so it must be set before the row
    // pass; the plane's contents follow further down.
    v.nb.lum = plane;
    if (const int r = MP_calcPrepareGeometry(w, h, kind.geometryBlock, params); r != MP_SUCCESS)
        return r;
    const TaskFuncParams record = MP_NBRecord(&v, params);
    const int radius = v.nb.walk.radius;
    // For a radius of 10 the full factor is 655.35 and the half factor 327.675.
    const float factor =
        kind.halfFactor ? MP_NBHalfFactor(radius) : 65535.0f / static_cast<float>(radius * radius);
    // Each preparation step runs only if the one before succeeded, and the first error code is
    // returned before dest is processed by the row pass.
    int r = MP_NBLuminancePlane(source, plane, nullptr, w, h, params);
    if (r == MP_SUCCESS)
        r = MP_NBSpatialTable(v.nb.walk, factor);
    if (r == MP_SUCCESS)
        r = MP_FrameTablePass(kind.tables, record);
    if (r != MP_SUCCESS)
        return r;
    // The layer setup also decides between the full and reduced row tasks, so it comes before the
    // main pass.
    const bool full = MP_FrameSetLayer(v.nb.frame, params, kind.comboBlock);
    return MP_FrameMainPass(full ? kind.full : kind.reduced, record, h, 1, MP_FramePass::Committed);
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelEnhance(TaskFuncParams t)
{
    evenTable(MP_temp_table, t.y_start, t.y_end, rangeWeight);
    // The square root lifts faint differences: 0.01 counts as 0.1.
    oddTable(MP_temp4_table, t.y_start, t.y_end, [](float q) { return std::sqrt(q); });
    // The curve's values lie interleaved in p[3]: the even entries go in as one group of six, the
    // odd ones as the other.
    const float* c = t.params->p[3];
    MP_cubicSplineTable(t.y_start, t.y_end, MP_temp3_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
}

void MP_TaskPre1_calcPixelColorEnhance(TaskFuncParams t)
{
    // In a table task y_start and y_end count table entries, not picture rows. The exponent must
    // already be in the block.
    const float power = blockOf(t).power;
    evenTable(MP_temp4_table, t.y_start, t.y_end, rangeWeight);
    oddTable(MP_temp_table, t.y_start, t.y_end, [power](float q) { return std::pow(q, power); });
    // An input of 0.9 yields about 0.08, already under the 0.1 cut in colorEnhanceFactor.
    for (int i = t.y_start; i < t.y_end; ++i)
        MP_temp2_table[i] = std::pow(static_cast<float>(i) * MP_INV65535, 24.0f);
}

void MP_TaskPre1_calcPixelArtworkEnhance(TaskFuncParams t)
{
    const float power = blockOf(t).power;
    evenTable(MP_temp4_table, t.y_start, t.y_end, rangeWeight);
    oddTable(MP_temp_table, t.y_start, t.y_end, [power](float q) { return std::pow(q, power); });
}

void MP_Task_calcPixelEnhance(TaskFuncParams t)
{
    fullTask<enhanceFactor>(t);
}

void MP_Task_calcPixelEnhanceReduced_split(TaskFuncParams t)
{
    reducedTask<enhanceFactor>(t);
}

void MP_Task_calcPixelColorEnhance(TaskFuncParams t)
{
    fullTask<colorEnhanceFactor>(t);
}

void MP_Task_calcPixelColorEnhanceReduced_split(TaskFuncParams t)
{
    reducedTask<colorEnhanceFactor>(t);
}

void MP_Task_calcPixelArtworkEnhance(TaskFuncParams t)
{
    fullTask<artworkFactor>(t);
}

void MP_Task_calcPixelArtworkEnhanceReduced_split(TaskFuncParams t)
{
    reducedTask<artworkFactor>(t);
}

int MP_calcPixelEnhance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                        unsigned, MP_Params* params)
{
    EnhanceBlock v{};
    if (params)
    {
        v.detail = params->p[1][0];
        v.microdetail = params->p[2][0];
    }
    static const EnhanceKind kind{4, 5, true, MP_TaskPre1_calcPixelEnhance, MP_Task_calcPixelEnhance,
                                  MP_Task_calcPixelEnhanceReduced_split};
    return runEnhance(kind, v, width, height, source, dest, params);
}

int MP_calcPixelColorEnhance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                             unsigned, unsigned, MP_Params* params)
{
    EnhanceBlock v{};
    if (params)
    {
        // The setting moves the exponent from 1 at 0 to 0.5 at 1, so a difference of 0.04 counts
        // as 0.04 or as 0.2.
        v.power = 1.0f - 0.5f * params->p[1][0];
        v.microdetail = params->p[2][0];
        // The small offset gives a black choice a direction too: three equal components, the
        // direction of grey.
        float r = params->p[3][2] + 0.001f;
        float g = params->p[3][3] + 0.001f;
        float b = params->p[3][4] + 0.001f;
        MP_normalize(&r, &g, &b);
        v.hue[0] = r;
        v.hue[1] = g;
        v.hue[2] = b;
    }
    static const EnhanceKind kind{4, 5, true, MP_TaskPre1_calcPixelColorEnhance, MP_Task_calcPixelColorEnhance,
                                  MP_Task_calcPixelColorEnhanceReduced_split};
    return runEnhance(kind, v, width, height, source, dest, params);
}

int MP_calcPixelArtworkEnhance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned, unsigned, MP_Params* params)
{
    EnhanceBlock v{};
    // The exponent runs from 0.501 at setting 0 to 0.001 at 1. Near 0.001 almost any difference
    // counts as a full 1, so mainly its sign matters; the added 0.001 keeps the exponent above
    // zero there, so equal values still read 0.
    if (params)
        v.power = 0.5f - 0.5f * params->p[1][0] + 0.001f;
    // This kernel uses the full spatial factor, twice the half factor of the other two at the same
    // radius, and its own combo and geometry blocks.
    static const EnhanceKind kind{2, 3, false, MP_TaskPre1_calcPixelArtworkEnhance, MP_Task_calcPixelArtworkEnhance,
                                  MP_Task_calcPixelArtworkEnhanceReduced_split};
    return runEnhance(kind, v, width, height, source, dest, params);
}

} // extern "C"
