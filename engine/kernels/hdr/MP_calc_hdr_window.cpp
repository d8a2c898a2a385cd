// The neighbourhood weight kernels: a plane of per-pixel values (luminance,
// detail, chroma ...) built once, then per pixel a sum over the window (or
// over the four direct neighbours at radius 1), rated through tables of the
// 65,536 levels or of a signed level difference d at entry 65,536 + d.
#include "MP_calc_hdr_frame.h"
#include "MP_calc_hdr_weights.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_math.h"
#include "MP_calc_tm.h"
#include "MP_localexp.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Scales the sum of four table values in the radius 1 form of the linear kernel. Four entries of
// 65,535 give about 16, so this is sixteen times their mean as a fraction of full scale, while the
// window form uses the mean itself.
constexpr float kInv16383 = 6.1038882e-05f;

// A product used as a table index: truncated, held to 0..65535.
inline int heldIndex(float s)
{
    // The test is written as a negation so that NaN also becomes 0. The upper limit is checked
    // before the cast, because converting a float beyond the int range is undefined. 40000.7 gives
    // 40000.
    return !(s > 0.0f) ? 0 : (s >= 65535.0f ? 65535 : static_cast<int>(s));
}

// Table entry of a signed level difference d.
inline int diffIndex(int d)
{
    // Two 16-bit levels differ by -65,535 to 65,535, which lands on entries 1 to 131,071. A table
    // read this way therefore needs 131,072 entries, and both halves must be filled.
    return 65536 + d;
}

// Returns the scratch buffer as a typed plane, or null, which the callers turn into
// MP_OUTOFMEMORY. A kernel calls this once; the ones that need a second array at the same time
// take it from MP_malloc and free it themselves.
template <class T>
T* scratchPlane(const MP_HDRVars& v, size_t bytesPerPixel)
{
    return static_cast<T*>(MP_UpdateBuffer(MP_FrameBufferBytes(static_cast<size_t>(v.width),
                                                               static_cast<size_t>(v.height), bytesPerPixel)));
}

// The spatial weights exp(-(dx^2 + dy^2) / r^2) over every offset the
// window reaches (E = 1 at radius 1).
int spatialTable(const MP_HDRVars& v)
{
    // The radius must be at least 1, since its square is a divisor. The table has to cover
    // walk.reach, the farthest offset that the window rows will ask for.
    const int r = v.walk.radius;
    return MP_calcPixelTMkernelexptable(v.walk.reach, 65535.0f / static_cast<float>(r * r));
}

// Range weight 1 / (|d| / 65535 + 0.001) and the day-night factor x gain.
void fillRangeAndDaynight(const MP_HDRVars& v, int first, int end, float gain)
{
    // Entries i and -i are written together, so bands over 0..65,535 fill both halves without
    // touching each other's entries. The 0.001 bounds the weight: an equal level gets 1000, the
    // largest difference about 0.999, and none gets zero, which keeps later divisions by the
    // weight sum defined.
    for (int i = first; i < end; ++i) {
        const float x = MP_HDRLevelValue(i);
        const float w = 1.0f / (x + 0.001f);
        MP_temp4_table[diffIndex(i)] = w;
        MP_temp4_table[diffIndex(-i)] = w;
        // Depends on the centre pixel's level alone, so it can be looked up after the window sum.
        // With daynight 0.25 a level near 0.75 gives 0.5 x weight x gain.
        MP_temp5_table[i] = (1.0f - MP_fabs(v.daynight - x)) * v.weight * gain;
    }
}

// Exposure-corrected level int(x^globalev x 65535) into MP_itemp_table.
void fillExposureLevels(const MP_HDRVars& v, int first, int end)
{
    for (int i = first; i < end; ++i)
        MP_itemp_table[i] = MP_TableIndex(MP_pow(MP_HDRLevelValue(i), v.globalev));
}

// Weight of a value first clamped to 0..1 and then shaped by `roots` square
// roots (its 2^roots-th root).
inline unsigned short rootWeight(float v, int roots)
{
    // NaN fails the comparison and becomes 0. Square roots keep 0..1 within 0..1, so no second
    // clamp is needed before the cast. They lift small values: with two roots 0.0001 becomes 0.1.
    v = !(v > 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v);
    for (int k = 0; k < roots; ++k)
        v = std::sqrt(v);
    return static_cast<unsigned short>(static_cast<int>(v * MP_HDR_MUL + MP_HDR_ADD));
}

// Runs the passes every window kernel shares: tables, plane, spatial weights
// (when `spatial`), then the weight pass.
template <class Tables, class Plane, class Rows>
int runPasses(MP_HDRVars& v, Tables& tables, Plane& plane, bool spatial, Rows& rows)
{
    // The order matters: several plane passes look values up in the tables, and the weight rows
    // read tables, plane and spatial weights. Each step ends the call on failure, so the weight
    // pass starts only when everything it reads is complete.
    if (int r = MP_HDRTablePass(tables); r != MP_SUCCESS)
        return r;
    if (int r = MP_HDRPlanePass(plane, v.height); r != MP_SUCCESS)
        return r;
    if (spatial)
        if (int r = spatialTable(v); r != MP_SUCCESS)
            return r;
    return MP_HDRWeightPass(rows, v.height);
}

// Sum of a float plane over the 4-neighbour rule and the centre.
template <class F>
inline float neighbourSum(const MP_HDRVars& v, int x, int y, F&& f)
{
    // Adds f at the four neighbour indices and nothing else. A caller that wants the centre as
    // well adds it itself, as the radius 1 form of runDetail does.
    size_t n[4];
    MP_HDRNeighbours4(v.width, v.height, x, y, n);
    return f(n[0]) + f(n[1]) + f(n[2]) + f(n[3]);
}

// Detail and rgbdetail share everything after their plane's per-pixel value:
// the four-sum plane, the window sum (step 1) and the rating.
template <class Detail>
int runDetail(MP_HDRVars& v, void (*fillCurve)(const MP_HDRVars&, int, int), Detail&& detail)
{
    // One allocation holds two float planes end to end: the detail value per pixel, then foursum.
    // fillCurve may use any shared table except MP_temp5_table, which this function fills itself
    // in the same pass.
    auto* plane = scratchPlane<float>(v, 2 * sizeof(float));
    if (!plane)
        return MP_OUTOFMEMORY;
    const size_t pixels = static_cast<size_t>(v.width) * static_cast<size_t>(v.height);
    float* foursum = plane + pixels;
    // The runs of four are built just for radii above 1. The neighbour form reads plane directly
    // and never touches foursum.
    const bool window = v.walk.radius > 1;
    auto tables = [&](int first, int end) {
        fillCurve(v, first, end);
        for (int i = first; i < end; ++i)
            MP_temp5_table[i] = (1.0f - MP_fabs(v.daynight - MP_HDRLevelValue(i))) * 0.2f * v.weight;
    };
    // The detail functions read the source and the curve table, never plane, and foursum reads
    // plane within its own row after that row is complete. Bands of rows therefore do not depend
    // on each other.
    auto planeRows = [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const size_t row = static_cast<size_t>(y) * static_cast<size_t>(v.width);
            for (int x = 0; x < v.width; ++x)
                plane[row + static_cast<size_t>(x)] = detail(x, y, row + static_cast<size_t>(x));
            // Runs of four for the window sums; the last three entries of a
            // row are never read.
            if (window)
                for (int x = 0; x + 3 < v.width; ++x) {
                    const float* d = plane + row + static_cast<size_t>(x);
                    foursum[row + static_cast<size_t>(x)] = d[0] + d[1] + d[2] + d[3];
                }
        }
    };
    auto rate = [&](float F, size_t pixel) {
        const unsigned short* c = v.source + pixel * 3;
        // 5461 / 16384 is close to one third, so this is the channel mean without a division.
        // White gives 196,605 x 5461 = 1,073,659,905, which still fits an int, and the shift
        // yields 65,531, inside the table.
        const int mean = ((c[0] + c[1] + c[2]) * 5461) >> 14;
        // F is a plain sum, not divided by the number of pixels, so a larger window raises it.
        // Dividing by 65,535 twice brings a sum of squared level differences to a 0..1 scale
        // before the root is taken.
        return MP_HDRWeight(std::sqrt(F * MP_INV65535 * MP_INV65535) * MP_temp5_table[mean]);
    };
    auto rows = [&](int first, int end) {
        MP_HDRWindowRows(
            v, first, end,
            [&](int x, int y, size_t pixel) {
                float F = 0.0f;
                // Step 1 is passed instead of walk.step because foursum covers four adjacent
                // columns. For a span of 10 to 16 the entry at 10 covers 10 to 13, and the second
                // loop adds 14, 15 and 16 singly. The test c + 3 <= x1 keeps a run from reaching
                // past the span.
                MP_HDRForEachSpan(v, x, y, 1, [&](size_t base, int x0, int x1, int) {
                    int c = x0;
                    for (; c + 3 <= x1; c += 4)
                        F += foursum[base + static_cast<size_t>(c)];
                    for (; c <= x1; ++c)
                        F += plane[base + static_cast<size_t>(c)];
                });
                return rate(F, pixel);
            },
            [&](int x, int y, size_t pixel) {
                const float F5 = plane[pixel] + neighbourSum(v, x, y, [&](size_t n) { return plane[n]; });
                return rate(F5, pixel);
            });
    };
    // No spatial weights are requested, because both forms sum the detail values unweighted.
    return runPasses(v, tables, planeRows, false, rows);
}

// Sums of a range-weighted window: sum of W x M and of W.
struct RangeSums
{
    // mean() divides by w, so at least one sample with a positive weight must have been added.
    // Measures 0.5 and 0.2 with weights 2 and 1 give 1.2 / 3 = 0.4.
    float wm = 0.0f;
    float w = 0.0f;
    void add(float weight, float measure)
    {
        wm += weight * measure;
        w += weight;
    }
    float mean() const { return wm / w; }
};

// The centre's own weight and the weight at distance 1 of the 4-neighbour
// tasks of satlig and lumentropy.
inline float spatialAtOne()
{
    // localexp is a square grid stored row by row with offset (0, 0) in the middle, so one entry
    // further is dx = 1. The value is valid only after spatialTable has run for the current call.
    return localexp[static_cast<size_t>(MP_LOCALEXP_HALF) * MP_LOCALEXP_SIDE + MP_LOCALEXP_HALF + 1];
}
inline float spatialAtCentre()
{
    return localexp[static_cast<size_t>(MP_LOCALEXP_HALF) * MP_LOCALEXP_SIDE + MP_LOCALEXP_HALF];
}

// Takes dy first, while the sample callbacks receive dx first, so the arguments are swapped at
// each call.
inline float spatial(int dy, int dx)
{
    return MP_NBSpatial(dy, dx);
}

} // namespace

extern "C" {

int MP_calcPixelHDRlinear(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                          unsigned, MP_Params* params)
{
    MP_HDRVars v{};
    if (int r = MP_SUCCESS; !MP_HDROpen(v, width, height, source, dest, params, 16383.0f, r))
        return r;
    // Holds the uncorrected luminance. The exposure correction is applied on reading, through
    // MP_itemp2_table, so a 16-bit value per pixel is enough.
    auto* plane = scratchPlane<unsigned short>(v, sizeof(unsigned short));
    if (!plane)
        return MP_OUTOFMEMORY;
    auto tables = [&](int first, int end) {
        for (int i = first; i < end; ++i) {
            const float x = MP_HDRLevelValue(i);
            // The same value for a difference d and for -d.
            const int d = MP_TableIndex(MP_pow(x, v.bilateralpower));
            MP_itemp_table[diffIndex(i)] = d;
            MP_itemp_table[diffIndex(-i)] = d;
            MP_itemp2_table[i] = MP_TableIndex(MP_pow(x, v.globalev));
            // Uses the truncated level written by the line above, so that the radius 1 form rates
            // the centre by the same value t as the window form computes directly.
            MP_temp2_table[i] = (1.0f - MP_fabs(v.daynight - static_cast<float>(MP_itemp2_table[i]) * MP_INV65535)) *
                                v.weight;
        }
    };
    auto planeOnly = [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const size_t row = static_cast<size_t>(y) * static_cast<size_t>(v.width);
            for (int x = 0; x < v.width; ++x)
                plane[row + static_cast<size_t>(x)] = static_cast<unsigned short>(
                    MP_HDRLevel(v.source + (row + static_cast<size_t>(x)) * 3, v.lr, v.lg, v.lb));
        }
    };
    auto rows = [&](int first, int end) {
        MP_HDRWindowRows(
            v, first, end,
            [&](int x, int y, size_t pixel) {
                const int t = MP_itemp2_table[plane[pixel]];
                // A sample can add 65,535, so a 32-bit sum could overflow after 32,768 samples.
                // The integer sum also has no rounding error and does not depend on the order of
                // the samples.
                int64_t sum = 0;
                int count = 0;
                MP_HDRForEachSample(v, x, y, v.walk.step, [&](size_t n, int, int) {
                    sum += MP_itemp_table[diffIndex(MP_itemp2_table[plane[n]] - t)];
                    ++count;
                });
                // The sum is divided by the samples actually taken, so a step above 1 or a window
                // cut at the border does not lower the mean.
                const float value = (1.0f - MP_fabs(v.daynight - static_cast<float>(t) * MP_INV65535)) *
                                    (static_cast<float>(sum) * MP_INV65535) / static_cast<float>(count) * v.weight;
                return MP_HDRWeight(value);
            },
            [&](int x, int y, size_t pixel) {
                const int t = MP_itemp2_table[plane[pixel]];
                size_t n[4];
                MP_HDRNeighbours4(v.width, v.height, x, y, n);
                int s4 = 0;
                for (size_t k : n)
                    s4 += MP_itemp_table[diffIndex(MP_itemp2_table[plane[k]] - t)];
                // Four entries sum to at most 262,140, so a plain int is enough here. The
                // day-night factor and the weight come together from MP_temp2_table, indexed by
                // the uncorrected luminance.
                return MP_HDRWeight(static_cast<float>(s4) * kInv16383 * MP_temp2_table[plane[pixel]]);
            });
    };
    return runPasses(v, tables, planeOnly, false, rows);
}

int MP_calcPixelHDRdetail(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                          unsigned, MP_Params* params)
{
    MP_HDRVars v{};
    if (int r = MP_SUCCESS; !MP_HDROpen(v, width, height, source, dest, params, 16383.0f, r))
        return r;
    auto curve = [](const MP_HDRVars& vv, int first, int end) {
        // The exponent is the square root of globalev, so globalev 4 squares the level. The result
        // stays a float on the 0..65,535 scale, which keeps small differences that an integer
        // table would drop.
        const float e = std::sqrt(vv.globalev);
        for (int i = first; i < end; ++i)
            MP_temp_table[i] = MP_pow(MP_HDRLevelValue(i), e) * 65535.0f;
    };
    auto L = [&](size_t pixel) { return MP_temp_table[MP_HDRLevel(v.source + pixel * 3, v.lr, v.lg, v.lb)]; };
    // The plane value is the sum of squared differences to the four neighbours: differences of 3,
    // 0, 4 and 0 give 25, and a flat area gives 0. runDetail then adds these values up over the
    // window.
    return runDetail(v, curve, [&](int x, int y, size_t pixel) {
        const float c = L(pixel);
        return neighbourSum(v, x, y, [&](size_t n) {
            const float d = L(n) - c;
            return d * d;
        });
    });
}

int MP_calcPixelHDRrgbdetail(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                             unsigned, MP_Params* params)
{
    MP_HDRVars v{};
    if (int r = MP_SUCCESS; !MP_HDROpen(v, width, height, source, dest, params, 16383.0f, r))
        return r;
    auto curve = [](const MP_HDRVars& vv, int first, int end) {
        // Here the exponent is globalev to the power 1.5, so globalev 4 gives 8. The curve is
        // applied to each channel by itself and not to the luminance.
        const float e = MP_pow(vv.globalev, 1.5f);
        for (int i = first; i < end; ++i)
            MP_itemp_table[i] = MP_TableIndex(MP_pow(MP_HDRLevelValue(i), e));
    };
    return runDetail(v, curve, [&](int x, int y, size_t pixel) {
        const unsigned short* c = v.source + pixel * 3;
        return neighbourSum(v, x, y, [&](size_t n) {
            const unsigned short* o = v.source + n * 3;
            int m = 0;
            // Each neighbour counts with its largest channel difference: 10, 300 and 40 give 300.
            // The value is linear in the levels, unlike the squared one of the detail kernel,
            // though both go through the same rating.
            for (int ch = 0; ch < 3; ++ch)
                m = std::max(m, std::abs(MP_itemp_table[o[ch]] - MP_itemp_table[c[ch]]));
            return static_cast<float>(m);
        });
    });
}

int MP_calcPixelHDRlumrgb(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                          unsigned, MP_Params* params)
{
    MP_HDRVars v{};
    if (int r = MP_SUCCESS; !MP_HDROpen(v, width, height, source, dest, params, 16384.0f, r))
        return r;
    auto* plane = scratchPlane<int>(v, 2 * sizeof(int)); // (luminance, chroma) per pixel
    if (!plane)
        return MP_OUTOFMEMORY;
    auto tables = [&](int first, int end) {
        for (int j = first; j < end; ++j)
            MP_temp_table[j] = MP_pow(4.0f * MP_HDRLevelValue(j), v.bilateralpower);
        fillRangeAndDaynight(v, first, end, 1.0f);
    };
    auto planeRows = [&](int first, int end) {
        for (size_t p = static_cast<size_t>(first) * v.width; p < static_cast<size_t>(end) * v.width; ++p) {
            const unsigned short* c = v.source + p * 3;
            const int lum = MP_HDRLevel(c, v.lr, v.lg, v.lb);
            plane[2 * p] = lum;
            plane[2 * p + 1] = (std::abs(c[0] - lum) + std::abs(c[1] - lum) + std::abs(c[2] - lum)) >> 2;
        }
    };
    const float lumr = params->lumr, lumg = params->lumg, lumb = params->lumb;
    auto rows = [&](int first, int end) {
        MP_HDRWindowRows(
            v, first, end,
            [&](int x, int y, size_t pixel) {
                const unsigned short* c = v.source + pixel * 3;
                const float F = c[0] * MP_INV65535 * lumr + c[1] * MP_INV65535 * lumg + c[2] * MP_INV65535 * lumb;
                const int H = MP_TableIndex(F);
                // The neighbours' chroma is judged relative to the centre's brightness, so the
                // same colour difference counts more in a dark pixel. The 0.001 limits the factor
                // to about 1000 at black; the product can then exceed the table, which is why
                // heldIndex is used.
                const float I = 1.0f / (F + 0.001f);
                RangeSums s;
                MP_HDRForEachSample(v, x, y, v.walk.step, [&](size_t n, int dx, int dy) {
                    const int chroma = heldIndex(I * static_cast<float>(plane[2 * n + 1]));
                    s.add(spatial(dy, dx) * MP_temp4_table[diffIndex(H - plane[2 * n])], MP_temp_table[chroma]);
                });
                return MP_HDRWeight((1.0f - MP_fabs(v.daynight - F)) * s.mean() * v.weight);
            },
            [&](int x, int y, size_t pixel) {
                const int lc = plane[2 * pixel];
                const float m = MP_temp4_table[diffIndex(lc)];
                size_t n[4];
                MP_HDRNeighbours4(v.width, v.height, x, y, n);
                RangeSums s;
                for (size_t k : n) {
                    const int chroma = heldIndex(m * static_cast<float>(plane[2 * k + 1]));
                    // The four neighbours lie at the same distance, so a common spatial weight
                    // would cancel in the mean and is left out.
                    s.add(MP_temp4_table[diffIndex(lc - plane[2 * k])], MP_temp_table[chroma]);
                }
                return MP_HDRWeight(MP_temp5_table[lc] * s.mean());
            });
    };
    return runPasses(v, tables, planeRows, true, rows);
}

int MP_calcPixelHDRloglinear(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                             unsigned, MP_Params* params)
{
    MP_HDRVars v{};
    if (int r = MP_SUCCESS; !MP_HDROpen(v, width, height, source, dest, params, 16383.0f, r))
        return r;
    // Replaces the value set by MP_HDROpen, so it must come after that call and before logTable
    // reads it. It maps p[1][0] from 0..1 to 2..0.001.
    v.bilateralpower = (1.0f - params->p[1][0]) * 1.999f + 0.001f;
    // Must stay a power of two, because logEntry wraps its index with kLogSteps - 1 as a bit mask.
    constexpr int kLogSteps = 524288;
    auto* plane = scratchPlane<float>(v, 2 * sizeof(float)); // (e, log2 e) per pixel
    auto* logdiff = static_cast<float*>(MP_malloc(kLogSteps * sizeof(float)));
    // Either request may fail alone. Freeing a null pointer does nothing, so one branch covers
    // both cases; plane is not freed because it lies in the scratch buffer.
    if (!plane || !logdiff) {
        std::free(logdiff);
        return MP_OUTOFMEMORY;
    }
    auto tables = [&](int first, int end) {
        for (int i = first; i < end; ++i) {
            MP_temp2_table[i] = MP_pow(MP_HDRLevelValue(i), v.globalev);
            MP_temp3_table[i] = std::log(MP_temp2_table[i]) / std::log(2.0f);
        }
    };
    auto logTable = [&](int first, int end) {
        const float K = 1.0f / 524287.0f;
        // An exponent within 0.001 of 1 skips the power call for every entry. p[1][0] = 0.5 gives
        // 1.0005 and takes this path.
        const bool linear = MP_fabs(1.0f - v.bilateralpower) <= 0.001f;
        for (int j = first; j < end; ++j) {
            // The table position is squared before the power is applied: entry 262,144 holds about
            // 0.25 and the last entry 1. Working in float avoids the int overflow that j x j would
            // cause.
            const float q = static_cast<float>(j) * (static_cast<float>(j) * K) * K;
            logdiff[j] = linear ? q : MP_pow(q, v.bilateralpower);
        }
    };
    auto planeRows = [&](int first, int end) {
        for (size_t p = static_cast<size_t>(first) * v.width; p < static_cast<size_t>(end) * v.width; ++p) {
            const int L = MP_HDRLevel(v.source + p * 3, v.lr, v.lg, v.lb);
            plane[2 * p] = MP_temp2_table[L];
            plane[2 * p + 1] = MP_temp3_table[L];
        }
    };
    // A difference of logarithms that is not finite (a black pixel) counts as
    // no difference.
    auto logDistance = [](float a, float b) {
        const float d = MP_fabs(a - b);
        return std::isfinite(d) ? d : 0.0f;
    };
    auto logEntry = [&](float d) {
        // The product is formed in double, and values too large for the 64-bit cast read entry 0.
        // The mask wraps larger differences: 1.0 reads the last entry, while 1.5 gives 786,430,
        // which wraps to 262,142, an entry of about 0.25.
        const double s = static_cast<double>(d) * 524287.0;
        return logdiff[s < 9.0e18 ? static_cast<int64_t>(s) & (kLogSteps - 1) : 0];
    };
    auto rows = [&](int first, int end) {
        MP_HDRWindowRows(
            v, first, end,
            [&](int x, int y, size_t pixel) {
                const float ec = plane[2 * pixel], lc = plane[2 * pixel + 1];
                RangeSums s;
                MP_HDRForEachSample(v, x, y, v.walk.step, [&](size_t n, int dx, int dy) {
                    // Range weight by the exposure-corrected luminance, which
                    // stays finite where the logarithm does not.
                    s.add(spatial(dy, dx) / (MP_fabs(plane[2 * n] - ec) + 0.001f),
                          logEntry(logDistance(plane[2 * n + 1], lc)));
                });
                const float value = (1.0f - MP_fabs(v.daynight - ec)) * s.mean() * v.weight * 150.0f;
                // The gain of 150 is applied before the clamp to 0..1, and the fourth root
                // afterwards spreads the small values that remain.
                return rootWeight(value, 2);
            },
            [&](int x, int y, size_t pixel) {
                const float ec = plane[2 * pixel], lc = plane[2 * pixel + 1];
                size_t n[4];
                MP_HDRNeighbours4(v.width, v.height, x, y, n);
                RangeSums s;
                for (size_t k : n) {
                    const float d = logDistance(plane[2 * k + 1], lc);
                    // In this form the range weight falls with the logarithmic difference itself,
                    // not with the difference of the corrected luminance. The spatial weight is
                    // left out, being equal for the four neighbours.
                    s.add(1.0f / (d + 0.001f), logEntry(d));
                }
                // A pixel brighter than daynight keeps the full factor, and just the darker ones
                // lose: daynight 0.8 and ec 0.3 give 0.5. The window form lowers the factor on
                // both sides.
                const float factor = v.daynight < ec ? 1.0f : 1.0f - (v.daynight - ec);
                return rootWeight(factor * 150.0f * v.weight * s.mean(), 2);
            });
    };
    // The two tables differ in length, so they need separate passes. They run here, and runPasses
    // gets an empty table function. Errors fall through to the common exit, so that logdiff is
    // freed on failure too.
    int r = MP_HDRTablePass(tables);
    if (r == MP_SUCCESS)
        r = MP_HDRTablePass(logTable, kLogSteps);
    if (r == MP_SUCCESS) {
        auto none = [](int, int) {};
        r = runPasses(v, none, planeRows, true, rows);
    }
    // The weight rows read logdiff, so it can be released only after runPasses has returned.
    std::free(logdiff);
    return r;
}

int MP_calcPixelHDRquadriclinear(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned, unsigned, MP_Params* params)
{
    MP_HDRVars v{};
    if (int r = MP_SUCCESS; !MP_HDROpen(v, width, height, source, dest, params, 16384.0f, r))
        return r;
    auto* plane = scratchPlane<unsigned short>(v, sizeof(unsigned short));
    if (!plane)
        return MP_OUTOFMEMORY;
    auto tables = [&](int first, int end) {
        // Must come before the loop below, which reads the range weights that this call has just
        // written for the same band.
        fillRangeAndDaynight(v, first, end, 150.0f);
        fillExposureLevels(v, first, end);
        for (int i = first; i < end; ++i) {
            // The entry already contains one range weight besides the power of the difference. The
            // neighbour form sums it as it stands, while the window form multiplies it by w, which
            // carries the range weight again.
            const float t = MP_pow(MP_HDRLevelValue(i), 4.0f * v.bilateralpower) * MP_temp4_table[diffIndex(i)];
            MP_temp_table[diffIndex(i)] = t;
            MP_temp_table[diffIndex(-i)] = t;
        }
    };
    auto planeRows = [&](int first, int end) {
        // Stores exposure-corrected levels, so the table pass must be finished first. Differences
        // taken later are between corrected levels and need no further lookup.
        for (size_t p = static_cast<size_t>(first) * v.width; p < static_cast<size_t>(end) * v.width; ++p)
            plane[p] = static_cast<unsigned short>(MP_itemp_table[MP_HDRLevel(v.source + p * 3, v.lr, v.lg, v.lb)]);
    };
    auto rows = [&](int first, int end) {
        MP_HDRWindowRows(
            v, first, end,
            [&](int x, int y, size_t pixel) {
                const int P = plane[pixel];
                float A = 0.0f, B = 0.0f;
                MP_HDRForEachSample(v, x, y, v.walk.step, [&](size_t n, int dx, int dy) {
                    const int d = diffIndex(P - plane[n]);
                    const float w = spatial(dy, dx) * MP_temp4_table[d];
                    A += w;
                    B += w * MP_temp_table[d];
                });
                // A cannot be zero once a sample was taken, as the range weights are positive. The
                // gain of 150 is already in MP_temp5_table, and three square roots make this an
                // eighth root.
                return rootWeight(MP_temp5_table[P] / A * B, 3);
            },
            [&](int x, int y, size_t pixel) {
                const int P = plane[pixel];
                size_t n[4];
                MP_HDRNeighbours4(v.width, v.height, x, y, n);
                float num = 0.0f, den = 0.0f;
                for (size_t k : n) {
                    num += MP_temp_table[diffIndex(P - plane[k])];
                    den += MP_temp4_table[diffIndex(P - plane[k])];
                }
                return rootWeight(MP_temp5_table[P] * num / den, 3);
            });
    };
    return runPasses(v, tables, planeRows, true, rows);
}

int MP_calcPixelHDRsatlig(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                          unsigned, MP_Params* params)
{
    MP_HDRVars v{};
    if (int r = MP_SUCCESS; !MP_HDROpen(v, width, height, source, dest, params, 16384.0f, r))
        return r;
    const size_t pixels = static_cast<size_t>(v.width) * static_cast<size_t>(v.height);
    auto* plane = scratchPlane<int>(v, 2 * sizeof(int)); // (brightness, min-to-max ratio)
    // A separate array, because the scratch buffer already holds the two ints per pixel. It is
    // freed on the allocation failure below and after runPasses, whatever that returns.
    auto* lum = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 1, sizeof(unsigned short))));
    if (!plane || !lum) {
        std::free(lum);
        return MP_OUTOFMEMORY;
    }
    auto tables = [&](int first, int end) {
        for (int i = first; i < end; ++i) {
            const float t = MP_pow(MP_HDRLevelValue(i), v.bilateralpower);
            MP_temp_table[diffIndex(i)] = t;
            MP_temp_table[diffIndex(-i)] = t;
        }
        fillRangeAndDaynight(v, first, end, 10.0f);
    };
    auto planeRows = [&](int first, int end) {
        for (size_t p = static_cast<size_t>(first) * v.width; p < static_cast<size_t>(end) * v.width; ++p) {
            const unsigned short* c = v.source + p * 3;
            lum[p] = static_cast<unsigned short>(MP_HDRLevel(c, v.lr, v.lg, v.lb));
            const int mx = MP_HDRMax3(c);
            const int mn = std::min<int>(c[0], std::min(c[1], c[2]));
            plane[2 * p] = mx;
            // The test for zero avoids dividing by the maximum of a black pixel, which gets ratio
            // 0, the same as a fully saturated colour. A minimum of 10,000 and a maximum of 40,000
            // give 16,383; a grey pixel gives 65,535.
            plane[2 * p + 1] = mx > 0 ? static_cast<int>(static_cast<float>(mn) / static_cast<float>(mx) * 65535.0f) : 0;
        }
    };
    // Adds the shaped difference in ratio and the one in brightness. The table is symmetric, so
    // the order of n and c does not change the result.
    auto measure = [&](size_t n, size_t c) {
        return MP_temp_table[diffIndex(plane[2 * n + 1] - plane[2 * c + 1])] +
               MP_temp_table[diffIndex(plane[2 * n] - plane[2 * c])];
    };
    auto rows = [&](int first, int end) {
        // Read inside the rows and not before runPasses, because the spatial table is filled only
        // just before the weight pass. The centre's weight b includes the range weight for
        // difference 0, which is 1000.
        const float a = spatialAtOne();
        const float b = spatialAtCentre() * MP_temp4_table[diffIndex(0)];
        MP_HDRWindowRows(
            v, first, end,
            [&](int x, int y, size_t pixel) {
                RangeSums s;
                MP_HDRForEachSample(v, x, y, v.walk.step, [&](size_t n, int dx, int dy) {
                    // The range weight compares luminances from lum, while the measure compares
                    // ratio and brightness from plane.
                    s.add(spatial(dy, dx) * MP_temp4_table[diffIndex(lum[pixel] - lum[n])], measure(n, pixel));
                });
                return rootWeight(MP_temp5_table[lum[pixel]] * s.mean(), 1);
            },
            [&](int x, int y, size_t pixel) {
                size_t n[4];
                MP_HDRNeighbours4(v.width, v.height, x, y, n);
                float num = 0.0f, den = 0.0f;
                for (size_t k : n) {
                    const float K = MP_temp4_table[diffIndex(lum[pixel] - lum[k])];
                    // The factor a does not cancel here as it would in a plain mean, because the
                    // centre's weight b joins the denominator. The centre's own measure is that of
                    // two zero differences, which is 0 for a positive bilateralpower, so the
                    // numerator loses nothing.
                    num += K * measure(k, pixel) * a;
                    den += K * a;
                }
                // The centre counts in the denominator only.
                return rootWeight(MP_temp5_table[lum[pixel]] * num / (den + b), 1);
            });
    };
    const int r = runPasses(v, tables, planeRows, true, rows);
    std::free(lum);
    return r;
}

int MP_calcPixelHDRlumentropy(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned, unsigned, MP_Params* params)
{
    MP_HDRVars v{};
    if (int r = MP_SUCCESS; !MP_HDROpen(v, width, height, source, dest, params, 16384.0f, r))
        return r;
    auto* plane = scratchPlane<unsigned short>(v, sizeof(unsigned short));
    if (!plane)
        return MP_OUTOFMEMORY;
    auto tables = [&](int first, int end) {
        for (int i = first; i < end; ++i) {
            const float x = MP_HDRLevelValue(i);
            // The power 0.1 makes the smallest differences count strongly: a difference of one
            // level already gives about 0.33, and the full range gives 1.
            const float t = MP_pow(x, 0.1f);
            MP_temp_table[diffIndex(i)] = t;
            MP_temp_table[diffIndex(-i)] = t;
            // The offset inside the logarithm keeps it finite at black, where the factor x makes
            // the entry 0. White also gives 0, and x = 0.5 gives about 0.5.
            MP_temp2_table[i] = -x * std::log(x * 0.999f + 0.001f) / std::log(2.0f);
            MP_temp3_table[i] = MP_pow(2.0f * x, v.bilateralpower);
        }
        fillRangeAndDaynight(v, first, end, 1.0f);
        fillExposureLevels(v, first, end);
    };
    auto planeRows = [&](int first, int end) {
        for (size_t p = static_cast<size_t>(first) * v.width; p < static_cast<size_t>(end) * v.width; ++p)
            plane[p] = static_cast<unsigned short>(MP_itemp_table[MP_HDRLevel(v.source + p * 3, v.lr, v.lg, v.lb)]);
    };
    // Entropy of n plus its difference to c, raised to bilateralpower
    // through the table of (2x)^bp at T / 2.
    auto measure = [&](int Pc, int Pn) {
        const float T = MP_temp2_table[Pn] + MP_temp_table[diffIndex(Pc - Pn)];
        // T is halved to fit the table: T = 1 reads entry 32,767, which holds about 1 to the
        // bilateralpower, and values above 2 use the last entry. NaN fails the comparison and
        // reads entry 0.
        const int index = !(T >= 0.0f) ? 0 : (T > 2.0f ? 65535 : static_cast<int>(T * 32767.5f) & 0xFFFF);
        return MP_temp3_table[index];
    };
    const float dn = MP_clamp(v.daynight, -1.0e6f, 1.0e6f);
    const int daynightLevel = static_cast<int>(65535.0f * dn);
    auto rows = [&](int first, int end) {
        const float a = spatialAtOne();
        const float b = spatialAtCentre() * MP_temp4_table[diffIndex(0)];
        MP_HDRWindowRows(
            v, first, end,
            [&](int x, int y, size_t pixel) {
                const int Pc = plane[pixel];
                RangeSums s;
                MP_HDRForEachSample(v, x, y, v.walk.step, [&](size_t n, int dx, int dy) {
                    s.add(spatial(dy, dx) * MP_temp4_table[diffIndex(Pc - plane[n])], measure(Pc, plane[n]));
                });
                const float f = 1.0f - static_cast<float>(std::abs(daynightLevel - Pc)) * MP_INV65535;
                return MP_HDRWeight(f * s.mean() * v.weight);
            },
            [&](int x, int y, size_t pixel) {
                const int Pc = plane[pixel];
                size_t n[4];
                MP_HDRNeighbours4(v.width, v.height, x, y, n);
                // Unlike in satlig, the centre counts in the numerator too: its difference is
                // zero, but its entropy need not be. Starting den at b also keeps the division
                // defined.
                float num = b * measure(Pc, Pc), den = b;
                for (size_t k : n) {
                    const float O = MP_temp4_table[diffIndex(Pc - plane[k])];
                    num += O * measure(Pc, plane[k]) * a;
                    den += O * a;
                }
                return MP_HDRWeight(MP_temp5_table[Pc] * num / den);
            });
    };
    return runPasses(v, tables, planeRows, true, rows);
}

} // extern "C"
