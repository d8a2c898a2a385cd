// The weight kernels that rate a pixel by itself: one table over the 65,536
// levels per call (every power and logarithm once per level), then per pixel
// an integer level and a lookup.
#include "MP_calc_hdr_frame.h"
#include "MP_calc_hdr_weights.h"

#include "MP_calc.h"
#include "MP_math.h"

#include <cmath>

namespace {

// Which level of a pixel indexes the table.
enum class Level
{
    Luminance, // 14-bit luminance with the weights x 16,383
    MaxChannel,
};

// A kernel whose 16-bit table (in the scratch buffer) is entry(x, i) mapped
// through the weight mapping, read per pixel at its level.
template <class Metric>
int runTableKernel(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, MP_Params* params,
                   Level level, Metric&& metric)
{
    // The order is fixed: MP_HDROpen must succeed before v is used, the table must be complete
    // before the weight pass reads it, and any failure returns before the weight pass starts, so
    // no row of the map has been written by then.
    MP_HDRVars v{};
    if (int r = MP_SUCCESS; !MP_HDROpen(v, width, height, source, dest, params, 16383.0f, r))
        return r;
    // One entry for each value a 16-bit channel or level can take, 131,072 bytes in all, so the
    // lookup needs no range check. Both passes use this pointer.
    auto* table = static_cast<unsigned short*>(MP_UpdateBuffer(65536 * sizeof(unsigned short)));
    if (!table)
        return MP_OUTOFMEMORY;
    // A band writes just its own entries and reads none, so bands may run in any order. The metric
    // gets the level twice, as a scaled value and as the integer i, because maxentropy works from
    // the integer.
    auto fill = [&](int first, int end) {
        for (int i = first; i < end; ++i)
            table[i] = MP_HDRWeight(metric(MP_HDRLevelValue(i), i));
    };
    if (const int r = MP_HDRTablePass(fill); r != MP_SUCCESS)
        return r;
    auto rows = [&](int first, int end) {
        // The level is chosen once per band of rows and not inside the pixel loop, so each form
        // gets its own inlined lookup.
        if (level == Level::MaxChannel)
            MP_HDRPointRows(v, first, end, [&](size_t, const unsigned short* c) { return table[MP_HDRMax3(c)]; });
        else
            MP_HDRPointRows(v, first, end,
                            [&](size_t, const unsigned short* c) { return table[MP_HDRLevel(c, v.lr, v.lg, v.lb)]; });
    };
    return MP_HDRWeightPass(rows, v.height);
}

// Distance from a white point shifted by daynight; globalev is a factor here.
auto absdistMetric(const MP_Params* params)
{
    const float daynight = params->p[3][0];
    // The base is doubled, so p[2][0] = 0.5 gives 1 and leaves the rating unscaled. Smaller
    // settings lower it and larger ones raise it, as a power.
    const float weight = MP_pow(2.0f * params->p[2][0], HDR_WEIGHT_POWER);
    const float globalev = params->p[5][0];
    // Captures copies, so the returned metric does not depend on params or on this function's
    // locals. With daynight 0.5 the white point h is 1.25, and x = 0.5 rates 1 x weight x (0.75 x
    // globalev / 1.25) = 0.6 x weight x globalev.
    return [=](float x, int) {
        const float h = 1.0f + 0.5f * daynight;
        return (1.0f - MP_fabs(daynight - x)) * weight * (MP_fabs(h - x) * globalev / h);
    };
}

} // namespace

extern "C" {

int MP_calcPixelHDRaverage(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    MP_HDRVars v{};
    if (int r = MP_SUCCESS; !MP_HDROpen(v, width, height, source, dest, params, 16383.0f, r))
        return r;
    // The parameter is read after MP_HDROpen has succeeded. The weight does not depend on the
    // picture, so it is worked out once and the rows just store it.
    const unsigned short value = MP_HDRWeight(MP_clamp(params->p[2][0], 0.0f, 1.0f));
    auto rows = [&](int first, int end) {
        unsigned short* d = v.dest + static_cast<size_t>(first) * static_cast<size_t>(v.width);
        // The map has one value per pixel, so the band is a single run of n entries with no factor
        // of 3. The factors are widened before the product, which could pass the int range for a
        // large picture.
        const size_t n = static_cast<size_t>(end - first) * static_cast<size_t>(v.width);
        for (size_t i = 0; i < n; ++i)
            d[i] = value;
    };
    return MP_HDRWeightPass(rows, v.height);
}

int MP_calcPixelFastHDRentropy(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned, unsigned, MP_Params* params)
{
    // These values are needed to build the metric before runTableKernel gets to open the call, so
    // a null params is replaced by zeros here. The null pointer itself is still passed on, and
    // MP_HDROpen decides the result.
    const float daynight = params ? params->p[3][0] : 0.0f;
    const float weight = params ? MP_pow(2.0f * params->p[2][0], HDR_WEIGHT_POWER) : 0.0f;
    const float globalev = params ? params->p[5][0] : 0.0f;
    return runTableKernel(width, height, source, dest, params, Level::Luminance, [=](float x, int) {
        // No logarithm is involved: the rating falls as the level nears white and peaks towards
        // daynight. With daynight 0 and globalev and weight 1, x = 0.25 gives 0.75 x 0.75 =
        // 0.5625.
        const float e = MP_pow(x, globalev);
        return (1.0f - MP_fabs(daynight - e)) * MP_fabs(1.0f - e) * globalev * weight;
    });
}

int MP_calcPixelFastHDRmaxentropy(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                  unsigned, unsigned, MP_Params* params)
{
    const float daynight = params ? params->p[3][0] : 0.0f;
    const float weight = params ? MP_pow(2.0f * params->p[2][0], HDR_WEIGHT_POWER) : 0.0f;
    const float globalev = params ? params->p[5][0] : 0.0f;
    return runTableKernel(width, height, source, dest, params, Level::MaxChannel, [=](float, int i) {
        // The 0.001 keeps level 0 off the logarithm's pole.
        const float e = MP_pow((0.999f * static_cast<float>(i) + 0.001f) * MP_INV65535, globalev);
        // Zero at e = 1 and largest near e = 0.37, where it is about 0.53, so without extra gain
        // from weight the rating stays well below 1.
        const float ent = -e * MP_log2(e);
        return MP_clamp((1.0f - MP_fabs(daynight - ent)) * ent * weight, 0.0f, 1.0f);
    });
}

int MP_calcPixelFastHDRabsdist(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned, unsigned, MP_Params* params)
{
    // absdistMetric reads params while the arguments are being built, before MP_HDROpen runs, so
    // the null test has to come first.
    if (!params)
        return MP_ZEROPOINTER;
    return runTableKernel(width, height, source, dest, params, Level::Luminance, absdistMetric(params));
}

int MP_calcPixelFastHDRrgbabsdist(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                  unsigned, unsigned, MP_Params* params)
{
    if (!params)
        return MP_ZEROPOINTER;
    return runTableKernel(width, height, source, dest, params, Level::MaxChannel, absdistMetric(params));
}

int MP_calcPixelFastHDRdistance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                unsigned, unsigned, MP_Params* params)
{
    const float daynight = params ? params->p[3][0] : 0.0f;
    const float weight = params ? MP_pow(2.0f * params->p[2][0], HDR_WEIGHT_POWER) : 0.0f;
    const float globalev = params ? params->p[5][0] : 0.0f;
    // Maps p[1][0] from 0..1 to 1.991..0.001, so over that range the exponent stays above zero. A
    // small exponent flattens the mid-grey peak.
    const float bp = params ? (1.0f - params->p[1][0]) * 1.99f + 0.001f : 1.0f;
    return runTableKernel(width, height, source, dest, params, Level::Luminance, [=](float x, int) {
        // For l = 0.25 the logarithm below is that of 1.5, about 0.585, which is then raised to
        // bp. l = 0.75 gives the same value.
        const float l = MP_pow(x, globalev);
        // 1 at mid-grey, 0 at black and white.
        const float m = MP_pow(MP_log2(2.0f - 2.0f * MP_fabs(0.5f - l)), bp);
        return MP_clamp((1.0f - MP_fabs(daynight - m)) * m * weight, 0.0f, 1.0f);
    });
}

int MP_calcPixelFastHDRrgrbgb(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned, unsigned, MP_Params* params)
{
    // This kernel does not use runTableKernel because it multiplies two lookups at different
    // indices: the channel difference and the luminance. The weights are scaled by 16,384 here, so
    // that the shift by 14 divides the scale out again.
    MP_HDRVars v{};
    if (int r = MP_SUCCESS; !MP_HDROpen(v, width, height, source, dest, params, 16384.0f, r))
        return r;
    auto fill = [&](int first, int end) {
        for (int i = first; i < end; ++i) {
            const float x = MP_HDRLevelValue(i);
            // These tables are shared with other kernels, which fill them with other curves, so
            // their contents hold for this call only and must be rebuilt each time.
            MP_temp_table[i] = MP_pow(x, v.bilateralpower);
            MP_temp2_table[i] = (1.0f - MP_fabs(v.daynight - MP_pow(x, v.globalev))) * v.weight;
        }
    };
    if (const int r = MP_HDRTablePass(fill); r != MP_SUCCESS)
        return r;
    auto rows = [&](int first, int end) {
        MP_HDRPointRows(v, first, end, [&](size_t, const unsigned short* c) {
            const int R = c[0], G = c[1], B = c[2];
            // Each channel difference weighted by the third channel's weight.
            int64_t a = (static_cast<int64_t>(std::abs(R - B)) * v.lg + static_cast<int64_t>(std::abs(R - G)) * v.lb +
                         static_cast<int64_t>(std::abs(G - B)) * v.lr) >> 14;
            // Channel weights that sum to more than 1 could push the difference past the table's
            // last entry, so it is held there. A grey pixel has three zero differences and reads
            // entry 0.
            a = a > 65535 ? 65535 : a;
            const int b = MP_HDRLevel(c, v.lr, v.lg, v.lb);
            return MP_HDRWeight(MP_temp_table[a] * MP_temp2_table[b]);
        });
    };
    return MP_HDRWeightPass(rows, v.height);
}

} // extern "C"
