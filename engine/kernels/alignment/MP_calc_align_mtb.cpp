// Median threshold bitmaps, their smoothing and the congruence measures.
#include "MP_calc_align.h"
#include "MP_calc_align_frame.h"

#include "MP_alloc.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_stripejobs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Turns 16-bit RGB pictures into bitmaps of brightness bands, smooths them and measures how far
// two bitmaps agree. convertToMTB counts luminance indices in a histogram, finds percentile limits
// and builds a table from index to band, which MP_remapMTBfromtable applies to the pixels. The
// limits follow each picture's own distribution, so differently exposed pictures can give similar
// bitmaps. The smoothing functions need a second bitmap as scratch and leave their result in the
// first. The bitmap measures give the share of equal pixels, so both sides should have gone
// through the same conversion and smoothing.
constexpr int kBins = 16384;
constexpr int kTopIndex = kBins - 1;

// Integer luminance weights of the engine's float weights (truncated).
void integerWeights(int* WR, int* WG, int* WB)
{
    // A weight of 0.3 becomes 4915. Cutting off the fractions keeps the integer sum at or below
    // 16384 as long as the float weights add up to 1 at most.
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    *WR = static_cast<int>(r * 16384.0f);
    *WG = static_cast<int>(g * 16384.0f);
    *WB = static_cast<int>(b * 16384.0f);
}

// Luminance index 0..16383. Weights that sum above 1 would reach past the
// histogram and the band table, so the index is limited to them.
inline int lumIndex(const unsigned short* p, int WR, int WG, int WB)
{
    // A 16-bit sample times a weight scaled by 16384, shifted down by 16, gives a 14-bit index:
    // white with weights adding up to 16384 gives 65535 * 16384 >> 16 = 16383. The sum is taken in
    // 64 bits because larger weights could pass the int range.
    const int64_t l = (static_cast<int64_t>(p[0]) * WR + static_cast<int64_t>(p[1]) * WG +
                       static_cast<int64_t>(p[2]) * WB) >> 16;
    return l < 0 ? 0 : (l > kTopIndex ? kTopIndex : static_cast<int>(l));
}

// Arguments shared by the remap stripes, which only read them; each stripe writes its own rows of
// bitmap.
struct RemapVars
{
    const unsigned short* picture;
    unsigned char* bitmap;
    int width;
    int WR, WG, WB;
    const unsigned char* table;
};

void taskRemapMTB(TaskFuncParams p)
{
    const RemapVars& v = *static_cast<const RemapVars*>(p.variables);
    MP_remapMTB(v.picture, v.bitmap, v.width, p.y_start, p.y_end, v.WR, v.WG, v.WB, v.table);
}

// One conversion: thresholds in percent (ascending), the level count, and
// which limits are reported as low, mid and high.
struct MTBVariant
{
    int count;            // number of limits
    double percent[11];   // the limits' percentages
    bool integerCounts;   // 12 levels: thresholds in integer arithmetic
    bool twoLevel;        // only the last limit separates the bands
    // Positions in percent of the limits handed back to the caller: for 12 levels, 1, 5 and 9 pick
    // 17, 50 and 83 percent.
    int lowIndex, midIndex, highIndex;
};

// There is a single split, at 95 percent; the limits at 17 and 50 percent are found only to be
// reported as low and mid.
constexpr MTBVariant kMTB2 = {3, {17, 50, 95}, false, true, 0, 1, 2};
constexpr MTBVariant kMTB4 = {3, {17, 50, 83}, false, false, 0, 1, 2};
constexpr MTBVariant kMTB6 = {5, {17, 33, 50, 66, 83}, false, false, 0, 2, 4};
constexpr MTBVariant kMTB12 = {11, {8, 17, 25, 33, 42, 50, 58, 66, 74, 83, 92}, true, false, 1, 5, 9};

// Without a bitmap it only reports the limits. Without a picture there are no samples, and the
// limits all run out to 1.
void convertToMTB(const MTBVariant& variant, int job, const unsigned short* picture, unsigned char* bitmap, int width,
                  int height, float* low, float* mid, float* high)
{
    int WR, WG, WB;
    integerWeights(&WR, &WG, &WB);
    std::vector<int> histogram(kBins, 0);
    int64_t samples = 0;
    if (picture && width > 0 && height > 0) {
        int xstep = 1, ystep = 1;
        if (!variant.twoLevel) {
            // Sampling on a coarse lattice keeps the histogram cheap: a width of 4000 gives a step
            // of 10 and 400 columns, while widths below 800 are read in full. The two-level split
            // counts every pixel.
            xstep = std::max(1, width / 400);
            ystep = std::max(1, height / 400);
        }
        for (int64_t y = 0; y < height; y += ystep) {
            const unsigned short* row = picture + y * width * 3;
            for (int64_t x = 0; x < width; x += xstep) {
                ++histogram[lumIndex(row + x * 3, WR, WG, WB)];
                ++samples;
            }
        }
    }

    // Limit k: the first index, from the previous limit on, whose cumulative
    // count exceeds its threshold; only indices up to 16382 are tested.
    float fraction[11];
    int boundary[11];
    int64_t cumulative = 0;
    int index = 0;
    cumulative = histogram[0];
    bool exhausted = false;
    // The percentages ascend, so a single walk through the histogram serves all limits. Take 40
    // samples at index 10 and 60 at index 500 with four levels: the thresholds are 17, 50 and 83,
    // the running count is 40 from index 10 and 100 from index 500, and the limits become 10, 500
    // and 500.
    for (int k = 0; k < variant.count; ++k) {
        int64_t threshold;
        if (variant.integerCounts) {
            const int p = static_cast<int>(variant.percent[k]);
            threshold = p == 25 ? samples / 4 : (p == 50 ? samples / 2 : samples * p / 100);
        } else {
            threshold = static_cast<int64_t>(static_cast<double>(samples) * variant.percent[k] / 100.0);
        }
        // With few samples a threshold can be 0, for example 17 percent of 5. The comparison with
        // <= then still passes over the empty indices at the start.
        while (!exhausted && cumulative <= threshold) {
            if (++index > kTopIndex - 1)
                exhausted = true;
            else
                cumulative += histogram[index];
        }
        // Once the walk has run out, the remaining limits get the top value too. A picture with
        // all samples at index 16383 ends up here with each limit at 1.
        if (exhausted) {
            fraction[k] = 1.0f;
            boundary[k] = kTopIndex;
        } else {
            fraction[k] = static_cast<float>(index) * (1.0f / 16383.0f);
            boundary[k] = static_cast<int>(fraction[k] * 16383.0f);
        }
    }

    unsigned char table[kBins];
    if (variant.twoLevel) {
        // Indices from the last limit on become 1, the rest 0. The limit is 16383 at most, so the
        // upper part holds at least one entry.
        const int b = boundary[variant.count - 1];
        std::memset(table, 0, static_cast<size_t>(b));
        std::memset(table + b, 1, static_cast<size_t>(kBins - b));
    } else {
        // Band k covers boundary k-1 .. boundary k - 1; equal boundaries leave
        // a band empty, and the top band always holds 16383.
        int start = 0;
        for (int band = 0; band <= variant.count; ++band) {
            // The limits 10, 500 and 500 give band 0 for indices 0 to 9, band 1 for 10 to 499, an
            // empty band 2, and band 3 from 500 on. The max keeps the length passed to memset from
            // going below zero.
            const int end = band < variant.count ? std::max(start, boundary[band]) : kBins;
            std::memset(table + start, band, static_cast<size_t>(end - start));
            start = end;
        }
    }
    if (bitmap && picture)
        MP_remapMTBfromtable(job, picture, bitmap, width, height, WR, WG, WB, table);
    if (low)
        *low = fraction[variant.lowIndex];
    if (mid)
        *mid = fraction[variant.midIndex];
    if (high)
        *high = fraction[variant.highIndex];
}

struct SmoothVars
{
    int width, height;
    const unsigned char* source;
    unsigned char* destination;
};

void taskHorSmooth4x4(TaskFuncParams p)
{
    const SmoothVars& v = *static_cast<const SmoothVars*>(p.variables);
    MP_hor_smoothMTB4x4(v.width, v.height, p.y_start, p.y_end, v.source, v.destination);
}

// Running box sum of `taps` samples per output (offsets -before..taps-before-1),
// indices clamped, along a line of n samples read with `at`.
template <typename Read, typename Write>
void boxLine(int n, int before, int taps, Read at, Write put)
{
    int sum = 0;
    for (int k = -before; k < taps - before; ++k)
        sum += at(std::clamp(k, 0, n - 1));
    for (int i = 0; i < n; ++i) {
        put(i, sum);
        // The sample leaving the window is read again after put has run for index i, so put must
        // not write into the line being read.
        sum += at(std::min(i + taps - before, n - 1)) - at(std::max(i - before, 0));
    }
}

// Works in place: the caller's array is reordered, and only p[4] is meant to be used afterwards.
int medianOf9(int* p)
{
    auto sort2 = [](int& a, int& b) {
        if (a > b)
            std::swap(a, b);
    };
    // The classic 19-exchange median network of nine values.
    sort2(p[1], p[2]); sort2(p[4], p[5]); sort2(p[7], p[8]);
    sort2(p[0], p[1]); sort2(p[3], p[4]); sort2(p[6], p[7]);
    sort2(p[1], p[2]); sort2(p[4], p[5]); sort2(p[7], p[8]);
    sort2(p[0], p[3]); sort2(p[5], p[8]); sort2(p[4], p[7]);
    sort2(p[3], p[6]); sort2(p[1], p[4]); sort2(p[2], p[5]);
    sort2(p[4], p[7]); sort2(p[4], p[2]); sort2(p[6], p[4]);
    sort2(p[4], p[2]);
    return p[4];
}

struct CongruenceVars
{
    const unsigned char* a;
    const unsigned char* b;
    int width, height;
    // A stripe adds up in local variables and writes its own two slots once at the end, so the
    // stripes need no lock.
    int64_t* counts; // two per stripe: straight, rotated
    bool rotated;
};

void taskCongruenceFull(TaskFuncParams p)
{
    const CongruenceVars& v = *static_cast<const CongruenceVars*>(p.variables);
    const int64_t w = v.width;
    const int64_t total = w * v.height;
    int64_t straight = 0, turned = 0;
    for (int64_t y = p.y_start; y < p.y_end; ++y) {
        const unsigned char* a = v.a + y * w;
        const unsigned char* b = v.b + y * w;
        for (int64_t x = 0; x < w; ++x)
            straight += a[x] == b[x];
        if (v.rotated) {
            // B turned by 180 degrees: its pixel (x, y) is b[total - 1 - index].
            const unsigned char* br = v.b + (total - 1 - y * w);
            // In a 3 x 2 bitmap total is 6, so the pixel (1, 1) at index 4 is compared with b[1],
            // which is (1, 0). Stripes at the top of A read rows at the bottom of B, which is
            // possible because neither bitmap is written.
            for (int64_t x = 0; x < w; ++x)
                turned += a[x] == br[-x];
        }
    }
    v.counts[2 * p.thread_index] = straight;
    v.counts[2 * p.thread_index + 1] = turned;
}

// Straight and rotated counts over every pixel, on the main task list. Read-
// only statistics: stripes that a cancel drops run in the calling thread, so
// the counts are never too low.
bool countCongruence(const unsigned char* a, const unsigned char* b, int width, int height, bool rotated,
                     int64_t* straight, int64_t* turned)
{
    const int stripes = std::max(1, MP_UI_GetIdealThreadCount());
    std::vector<int64_t> counts;
    try {
        // The zeros matter for stripes that get no rows, as all slots are added up below. A failed
        // allocation is turned into false here because the callers are extern "C" functions and
        // should not let an exception out.
        counts.assign(static_cast<size_t>(2 * stripes), 0);
    } catch (...) {
        return false;
    }
    CongruenceVars v{a, b, width, height, counts.data(), rotated};
    MP_RunStripes(taskCongruenceFull, &v, 0, height, stripes, MP_STRIPES_COMPLETE);
    *straight = 0;
    *turned = 0;
    for (int i = 0; i < stripes; ++i) {
        *straight += counts[2 * i];
        *turned += counts[2 * i + 1];
    }
    return true;
}

} // namespace

extern "C" {

// Converts the rows from firstRow up to, but not including, endRow. The table needs 16384 entries,
// since lumIndex can return any index up to 16383.
void MP_remapMTB(const unsigned short* picture, unsigned char* bitmap, int width, int firstRow, int endRow, int WR,
                 int WG, int WB, const unsigned char* table)
{
    const int64_t w = width;
    for (int64_t y = firstRow; y < endRow; ++y) {
        const unsigned short* s = picture + y * w * 3;
        unsigned char* d = bitmap + y * w;
        for (int64_t x = 0; x < w; ++x)
            d[x] = table[lumIndex(s + x * 3, WR, WG, WB)];
    }
}

void MP_remapMTBfromtable(int job, const unsigned short* picture, unsigned char* bitmap, int width, int height,
                          int WR, int WG, int WB, const unsigned char* table)
{
    if (!picture || !bitmap || !table || width <= 0 || height <= 0)
        return;
    // v and the table built by convertToMTB live on the stack, which works because RunJobStripes
    // waits for its stripes.
    RemapVars v{picture, bitmap, width, WR, WG, WB, table};
    Align::RunJobStripes(job, taskRemapMTB, &v, height, MP_UI_GetIdealThreadCount());
}

void MP_convertToMTB2(int job, const unsigned short* picture, unsigned char* bitmap, int width, int height,
                      float* low, float* mid, float* high)
{
    convertToMTB(kMTB2, job, picture, bitmap, width, height, low, mid, high);
}

void MP_convertToMTB4(int job, const unsigned short* picture, unsigned char* bitmap, int width, int height,
                      float* low, float* mid, float* high)
{
    convertToMTB(kMTB4, job, picture, bitmap, width, height, low, mid, high);
}

void MP_convertToMTB6(int job, const unsigned short* picture, unsigned char* bitmap, int width, int height,
                      float* low, float* mid, float* high)
{
    convertToMTB(kMTB6, job, picture, bitmap, width, height, low, mid, high);
}

void MP_convertToMTB12(int job, const unsigned short* picture, unsigned char* bitmap, int width, int height,
                       float* low, float* mid, float* high)
{
    convertToMTB(kMTB12, job, picture, bitmap, width, height, low, mid, high);
}

void MP_convertToMTB(int job, const unsigned short* picture, unsigned char* bitmap, int width, int height,
                     float* low, float* mid, float* high)
{
    // Only 2 and 6 have a case of their own; any other setting gives four levels. The bitmaps of
    // two pictures can be compared only if the setting stayed the same between their conversions.
    switch (MP_UI_GetAlignMTBSize()) {
    case 2:
        MP_convertToMTB2(job, picture, bitmap, width, height, low, mid, high);
        break;
    case 6:
        MP_convertToMTB6(job, picture, bitmap, width, height, low, mid, high);
        break;
    default:
        MP_convertToMTB4(job, picture, bitmap, width, height, low, mid, high);
        break;
    }
}

// Averages the pixels x - 1 to x + 2 and drops the fraction: a sum of 9 gives 2. Source and
// destination have to be different buffers, because boxLine reads samples again after their output
// was written.
void MP_hor_smoothMTB4x4(int width, int /*height*/, int firstRow, int endRow, const unsigned char* source,
                         unsigned char* destination)
{
    const int64_t w = width;
    for (int64_t y = firstRow; y < endRow; ++y) {
        const unsigned char* s = source + y * w;
        unsigned char* d = destination + y * w;
        boxLine(width, 1, 4, [s](int i) { return static_cast<int>(s[i]); },
                [d](int i, int sum) { d[i] = static_cast<unsigned char>(sum >> 2); });
    }
}

void MP_smoothMTB4x4(int job, int width, int height, unsigned char* bitmap, unsigned char* scratch)
{
    if (!bitmap || !scratch || width <= 0 || height <= 0)
        return;
    // Four samples add up to 1020 at most, so a short per column is enough. If the allocation
    // fails, the bitmap stays unsmoothed.
    unsigned short* columns = static_cast<unsigned short*>(MP_malloc(static_cast<size_t>(width) * sizeof(short)));
    if (!columns)
        return;
    SmoothVars v{width, height, bitmap, scratch};
    // The horizontal pass goes from bitmap to scratch and the vertical one back from scratch to
    // bitmap, so neither reads its own output. The vertical pass needs the rows above and below,
    // so it starts after all horizontal stripes are done.
    Align::RunJobStripes(job, taskHorSmooth4x4, &v, height, MP_UI_GetIdealThreadCount());

    // Vertical pass with one running sum per column: rows y-1..y+2, clamped.
    const int64_t w = width;
    auto row = [&](int y) { return scratch + static_cast<int64_t>(std::clamp(y, 0, height - 1)) * w; };
    for (int64_t x = 0; x < w; ++x)
        columns[x] = static_cast<unsigned short>(row(-1)[x] + row(0)[x] + row(1)[x] + row(2)[x]);
    for (int y = 0; y < height; ++y) {
        unsigned char* d = bitmap + static_cast<int64_t>(y) * w;
        // Row y + 3 enters the window and row y - 1 leaves it, which turns the sums for y into
        // those for y + 1.
        const unsigned char* add = row(y + 3);
        const unsigned char* sub = row(y - 1);
        for (int64_t x = 0; x < w; ++x) {
            d[x] = static_cast<unsigned char>(columns[x] >> 2);
            columns[x] = static_cast<unsigned short>(columns[x] + add[x] - sub[x]);
        }
    }
    std::free(columns);
}

void MP_smoothMTBNxN(int /*job*/, int radius, int width, int height, unsigned char* bitmap, unsigned char* scratch)
{
    if (!bitmap || !scratch || width <= 0 || height <= 0)
        return;
    // The window is 2 * n samples wide and reaches from n - 1 before the pixel to n after it. Only
    // the width limits n; in a low picture the clamped rows repeat the edge rows instead.
    const int n = radius < width ? radius : width - 1;
    // A window needs at least one sample on each side; one pixel wide
    // pictures and radii of 0 or less stay as they are.
    if (n <= 0)
        return;
    int* columns = static_cast<int*>(MP_malloc(static_cast<size_t>(width) * sizeof(int)));
    if (!columns)
        return;
    // The division by the window length becomes a multiplication in 20-bit fixed point. For n = 4
    // the factor is 131072, and a sum of 20 gives 2621440 >> 20 = 2. A window of 2 * n samples of
    // 255 keeps the product below 2^28, so it fits an int.
    const int factor = (1 << 20) / (2 * n);
    const int64_t w = width;
    for (int64_t y = 0; y < height; ++y) {
        const unsigned char* s = bitmap + y * w;
        unsigned char* d = scratch + y * w;
        boxLine(width, n - 1, 2 * n, [s](int i) { return static_cast<int>(s[i]); },
                [d, factor](int i, int sum) { d[i] = static_cast<unsigned char>((factor * sum) >> 20); });
    }
    // Vertical: the same window over the rows of the scratch.
    auto row = [&](int y) { return scratch + static_cast<int64_t>(std::clamp(y, 0, height - 1)) * w; };
    // Sets up the sums for row 0 from rows -(n - 1) to n; the rows above the picture repeat row 0.
    for (int64_t x = 0; x < w; ++x) {
        columns[x] = 0;
        for (int k = -(n - 1); k <= n; ++k)
            columns[x] += row(k)[x];
    }
    for (int y = 0; y < height; ++y) {
        unsigned char* d = bitmap + static_cast<int64_t>(y) * w;
        // For the next output row, y + n + 1 enters and y - n + 1 leaves. The sums are updated
        // after the output is written, so columns always belongs to the current y at the top of
        // the loop.
        const unsigned char* add = row(y + n + 1);
        const unsigned char* sub = row(y - n + 1);
        for (int64_t x = 0; x < w; ++x) {
            d[x] = static_cast<unsigned char>((factor * columns[x]) >> 20);
            columns[x] += add[x] - sub[x];
        }
    }
    std::free(columns);
}

void MP_smoothMTB(int job, int radius, int width, int height, unsigned char* bitmap, unsigned char* scratch)
{
    // Both paths give the same result for radius 2: the general one then also covers x - 1 to x +
    // 2, and its factor is exactly a quarter. The 4x4 path differs in running its horizontal pass
    // in stripes, while the general one stays in the calling thread.
    if (radius == 2 && width > 4 && height > 4)
        MP_smoothMTB4x4(job, width, height, bitmap, scratch);
    else
        MP_smoothMTBNxN(job, radius, width, height, bitmap, scratch);
}

void MP_smoothmedianMTB3x3(int /*job*/, int width, int height, unsigned char* bitmap, unsigned char* scratch)
{
    if (!bitmap || !scratch || width <= 0 || height <= 0)
        return;
    const int64_t w = width;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The medians go to scratch and are copied back at the end, so each one sees
            // unfiltered neighbours. At the border the clamped edge pixels count more than once.
            int v[9];
            int k = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    v[k++] = bitmap[std::clamp(y + dy, 0, height - 1) * w + std::clamp(x + dx, 0, width - 1)];
            scratch[y * w + x] = static_cast<unsigned char>(medianOf9(v));
        }
    }
    std::memcpy(bitmap, scratch, static_cast<size_t>(w * height));
}

float MP_calcMTBcongruence(const unsigned char* a, const unsigned char* b, int width, int height)
{
    if (!a || !b)
        return 0.0f;
    int64_t equal = 0, compared = 0;
    const int64_t w = width;
    // Compares every fourth pixel of every fourth row, about a sixteenth of the bitmap: 8 x 8
    // pixels give 4 comparisons. Width and height must be above 0, or there is nothing to divide
    // by.
    for (int64_t y = 0; y < height; y += 4) {
        const unsigned char* ra = a + y * w;
        const unsigned char* rb = b + y * w;
        for (int64_t x = 0; x < w; x += 4) {
            equal += ra[x] == rb[x];
            ++compared;
        }
    }
    return static_cast<float>(equal) / static_cast<float>(compared);
}

float MP_calcMTBcongruenceFull(const unsigned char* a, const unsigned char* b, int width, int height)
{
    if (!a || !b)
        return 0.0f;
    // Counts in the calling thread and over every pixel. The size must not be empty, since the
    // result is divided by total.
    const int64_t total = static_cast<int64_t>(width) * height;
    int64_t equal = 0;
    for (int64_t i = 0; i < total; ++i)
        equal += a[i] == b[i];
    return static_cast<float>(equal) / static_cast<float>(total);
}

// Gives the same share as MP_calcMTBcongruenceFull, but counted in stripes. A result of 0 can also
// mean a null bitmap or that the counters could not be allocated.
float MP_MT_calcMTBcongruenceFull(const unsigned char* a, const unsigned char* b, int width, int height)
{
    if (!a || !b)
        return 0.0f;
    int64_t straight = 0, turned = 0;
    if (!countCongruence(a, b, width, height, false, &straight, &turned))
        return 0.0f;
    return static_cast<float>(straight) / static_cast<float>(static_cast<int64_t>(width) * height);
}

// Measures the match as it stands and with b turned by 180 degrees in one pass. With a null bitmap
// or a failed allocation the outputs are not written, so the caller should set them beforehand.
void MP_MT_calcMTBcongruenceFull_plusRotate180(const unsigned char* a, const unsigned char* b, int width, int height,
                                               float* straight, float* rotated)
{
    if (!a || !b)
        return;
    int64_t s = 0, r = 0;
    if (!countCongruence(a, b, width, height, true, &s, &r))
        return;
    const float total = static_cast<float>(static_cast<int64_t>(width) * height);
    if (straight)
        *straight = static_cast<float>(s) / total;
    if (rotated)
        *rotated = static_cast<float>(r) / total;
}

// For repeated comparisons with one reference, whose bitmap the caller has already converted and
// smoothed in the same way. Here only the picture is converted; afterwards bitmap holds its
// smoothed bands, and scratch is overwritten.
float MP_UI_CalcImageCongruenceConstantSrc(int job, const unsigned char* reference, unsigned char* scratch,
                                           unsigned char* bitmap, const unsigned short* picture, int width,
                                           int height)
{
    MP_convertToMTB(job, picture, bitmap, width, height, nullptr, nullptr, nullptr);
    MP_smoothMTB(job, 2, width, height, bitmap, scratch);
    return MP_calcMTBcongruenceFull(reference, bitmap, width, height);
}

float MP_UI_CalcImageCongruence(const unsigned short* a, const unsigned short* b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height);
    unsigned char* ba = static_cast<unsigned char*>(MP_malloc(bytes));
    unsigned char* bb = static_cast<unsigned char*>(MP_malloc(bytes));
    unsigned char* scratch = static_cast<unsigned char*>(MP_malloc(bytes));
    float result = 0.0f;
    if (ba && bb && scratch) {
        // Job -1 keeps the conversion and smoothing in the calling thread. Both pictures take the
        // same steps, and they can share the scratch because they are handled one after the other.
        MP_convertToMTB(-1, a, ba, width, height, nullptr, nullptr, nullptr);
        MP_smoothMTB(-1, 2, width, height, ba, scratch);
        MP_convertToMTB(-1, b, bb, width, height, nullptr, nullptr, nullptr);
        MP_smoothMTB(-1, 2, width, height, bb, scratch);
        result = MP_calcMTBcongruenceFull(ba, bb, width, height);
    }
    // free accepts null, so this also covers the case where only some of the three buffers were
    // allocated; the result is then still 0.
    std::free(ba);
    std::free(bb);
    std::free(scratch);
    return result;
}

int MP_UI_CalcImageCongruencePossible(const unsigned short* picture, int width, int height)
{
    if (!picture || width <= 0 || height <= 0)
        return 0;
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height);
    unsigned char* bitmap = static_cast<unsigned char*>(MP_malloc(bytes));
    unsigned char* scratch = static_cast<unsigned char*>(MP_malloc(bytes));
    int possible = 0;
    if (bitmap && scratch) {
        float low = 0.0f, mid = 0.0f, high = 0.0f;
        MP_convertToMTB(-1, picture, bitmap, width, height, &low, &mid, &high);
        // The picture is refused when nearly all of it is very bright or very dark. low above 0.97
        // means that the limit at 17 percent lies at index 15892 or higher; high below 0.03 means
        // that the upper limit, 83 percent or 95 with two levels, lies at index 491 or lower.
        possible = (low > 0.97f || high < 0.03f) ? 0 : 1;
    }
    std::free(bitmap);
    std::free(scratch);
    return possible;
}

float MP_calcRGBcongruenceFull(const unsigned short* a, const unsigned short* b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    const int64_t total = static_cast<int64_t>(width) * height;
    float sum = 0.0f;
    for (int64_t i = 0; i < total; ++i) {
        float ar = a[i * 3] / 65535.0f, ag = a[i * 3 + 1] / 65535.0f, ab = a[i * 3 + 2] / 65535.0f;
        float br = b[i * 3] / 65535.0f, bg = b[i * 3 + 1] / 65535.0f, bb = b[i * 3 + 2] / 65535.0f;
        MP_normalize(&ar, &ag, &ab);
        MP_normalize(&br, &bg, &bb);
        // Each pixel pair adds the length of the difference between its two colours after
        // MP_normalize. The result is 1 minus the mean of these lengths, so unlike the bitmap
        // measures it is not a share of equal pixels.
        sum += MP_length(ar - br, ag - bg, ab - bb);
    }
    return 1.0f - sum / static_cast<float>(total);
}

} // extern "C"
