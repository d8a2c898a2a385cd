/*
 * Measures 16-bit RGB pictures (averages, extremes, percentiles, white value), takes a border
 * colour from a 32-bit buffer, draws a histogram and derives the engine's luminance weights from a
 * picture. Luminance figures start from engineWeights, which fetches the current weights once per
 * call. Threaded statistics go through runRowStatistic: it fills the shared TaskParamsV, stripes
 * write one slot per picture row, and the caller adds the slots in row order and frees them.
 * Because that block is shared, two threaded statistics must not overlap.
 * MP_UI_SetLuminanceRGBFromBuffer stores new weights in the engine, so luminance figures taken
 * afterwards depend on it having run.
 */
#include "MP_lumstat.h"

#include "MP_alloc.h"
#include "MP_calc_sp_draw.h"
#include "MP_defs.h"
#include "MP_settings.h"
#include "MP_stripejobs.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

struct Weights
{
    float r, g, b;
};

// Callers fetch the weights once and pass them down, so one result cannot mix two settings if the
// engine's weights change while rows are being summed.
Weights engineWeights()
{
    Weights w{};
    MP_UI_GetLuminanzConvRGB(&w.r, &w.g, &w.b);
    return w;
}

// Weights as fixed-point integers with `bits` fraction bits, truncated.
struct FixedWeights
{
    int r, g, b;
};

// Truncation can make the three integers add up to less than one: thirds at 8 bits give 85 each,
// 255 in total, so a white pixel becomes (255 * 65535) >> 8 = 65279 instead of 65535. At 14 bits
// the same weights add up to 16383 of 16384, a much smaller loss.
FixedWeights fixedWeights(const Weights& w, int bits)
{
    const float one = static_cast<float>(1 << bits);
    return FixedWeights{static_cast<int>(w.r * one), static_cast<int>(w.g * one), static_cast<int>(w.b * one)};
}

// Sizes arrive as floats and are truncated; anything below 1 (or not a
// number) is an empty size.
int sizeOf(float v)
{
    // Written as a negated comparison because not-a-number fails every ordered comparison and so
    // lands here too.
    if (!(v >= 1.0f))
        return 0;
    // 2147483520 is the largest float below 2^31. Larger values do not fit an int and converting
    // them would be undefined, so they are pinned to INT_MAX.
    return v >= 2147483520.0f ? INT_MAX : static_cast<int>(v);
}

// Not-a-number passes through unchanged, since both comparisons are false for it.
float clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

const unsigned short* pixelAt(const unsigned short* picture, int width, int x, int y)
{
    // Widened before multiplying, because y * width * 3 can exceed the int range in large
    // pictures. x and y must not be negative: the cast would turn them into huge offsets.
    return picture + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
}

// Luminance, red, green and blue sums of one row, each divided by 65535.
// Rows below 30,000 pixels sum their channels in 32-bit integers (which
// cannot overflow below 32,768 pixels); wider rows sum in float.
struct RowSums
{
    float lum, r, g, b;
};

// The serial and the threaded full averages both call this, so they work from identical row
// values.
RowSums rowSums(const unsigned short* row, int width, const Weights& w)
{
    if (width < 30000) {
        int sr = 0, sg = 0, sb = 0;
        for (int x = 0; x < width; ++x) {
            sr += row[3 * x];
            sg += row[3 * x + 1];
            sb += row[3 * x + 2];
        }
        // The integer sums are exact up to this point; each is rounded once here, instead of at
        // every addition as in the float path below.
        const float fr = static_cast<float>(sr), fg = static_cast<float>(sg), fb = static_cast<float>(sb);
        return RowSums{(fr * w.r + fg * w.g + fb * w.b) / 65535.0f, fr / 65535.0f, fg / 65535.0f, fb / 65535.0f};
    }
    // A float holds every integer only up to 2^24, which about 257 white pixels already reach, so
    // sums of wide rows round as they grow. Keeping the sums per row limits that drift to one row.
    float lum = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
    for (size_t x = 0; x < static_cast<size_t>(width); ++x) {
        const float pr = row[3 * x], pg = row[3 * x + 1], pb = row[3 * x + 2];
        lum += pr * w.r + pg * w.g + pb * w.b;
        r += pr;
        g += pg;
        b += pb;
    }
    return RowSums{lum / 65535.0f, r / 65535.0f, g / 65535.0f, b / 65535.0f};
}

// The unit's block of task variables: one statistic of this unit runs at a
// time. Stripes
// write per-row results, which the caller adds in row order, so a result
// does not depend on how the rows were split.
struct StatVars
{
    const unsigned short* picture;
    int width;
    int height;
    Weights weights;
    int rowStep;   // weight estimate: sampled rows and pixels
    // Distance between sampled pixels within a row; it must be at least 1 or weightedColourOfRow
    // would not advance.
    int pixelStep;
    float* rows;   // per-row results
};
// Overwritten by runRowStatistic before its stripes start and only read while they run. The serial
// branch of the weight estimate uses a local StatVars instead and leaves this one alone.
StatVars TaskParamsV;

// Valid only for tasks started with the address of a StatVars, as runRowStatistic does; the cast
// cannot check it.
const StatVars& varsOf(const TaskFuncParams& p)
{
    return *static_cast<const StatVars*>(p.variables);
}

// Runs `body` over the picture's rows on the task pool with per-row results
// of `perRow` floats; returns the results (caller frees) or null when they
// cannot be allocated. Statistics only read, so their stripes always run in
// full: a cancel request cannot turn them into an invented value.
float* runRowStatistic(TaskFunc body, const unsigned short* picture, int width, int height, const Weights& w,
                       int perRow, int stripes, int rowStep, int pixelStep)
{
    // The buffer is not cleared here, so a body has to write each slot its caller later adds. A
    // body that skips rows, like the weight estimate, needs a caller that skips the same ones.
    float* rows = static_cast<float*>(MP_malloc(MP_ArrayBytes(static_cast<size_t>(height), perRow, sizeof(float))));
    if (!rows)
        return nullptr;
    TaskParamsV = StatVars{picture, width, height, w, rowStep, pixelStep, rows};
    // Callers add up the rows as soon as this function returns, so they rely on the stripes having
    // finished by then.
    MP_RunStripes(body, &TaskParamsV, 0, height, stripes, MP_STRIPES_COMPLETE);
    return rows;
}

// Mid-grey-weighted colour sums of the sampled pixels of one row: w * r,
// w * g, w * b and w, with w = 1.5 - |r + g + b - 1.5|.
void weightedColourOfRow(const StatVars& v, int y, float* out)
{
    float swr = 0.0f, swg = 0.0f, swb = 0.0f, sw = 0.0f;
    for (int x = 0; x < v.width; x += v.pixelStep) {
        const unsigned short* p = pixelAt(v.picture, v.width, x, y);
        const float r = p[0] / 65535.0f, g = p[1] / 65535.0f, b = p[2] / 65535.0f;
        // Black (sum 0) and white (sum 3) get weight 0, a sum of 1.5 gets the full 1.5, and pure
        // red (sum 1) gets 1.0. Crushed and blown-out pixels therefore hardly affect the colour
        // estimate.
        const float w = 1.5f - std::fabs(r + g + b - 1.5f);
        swr += w * r;
        swg += w * g;
        swb += w * b;
        sw += w;
    }
    out[0] = swr;
    out[1] = swg;
    out[2] = swb;
    out[3] = sw;
}

// ---- histogram picture ------------------------------------------------------

constexpr uint32_t kHistogramBackground = 0xFF202020u;
constexpr uint32_t kHistogramGrid = 0xFF606060u;

// Float to int for positions that may lie far outside the picture: values
// beyond the int range are pinned instead of converted (undefined).
int pinnedInt(float v)
{
    // Not-a-number also ends up at the lower bound. The limits of one thousand million leave
    // headroom for callers that subtract the result from a picture height without overflowing an
    // int.
    if (!(v > -1.0e9f))
        return -1000000000;
    if (v > 1.0e9f)
        return 1000000000;
    return static_cast<int>(v);
}

// Dotted grid lines: rows H - 1, H - 1 - t, ... and columns 0, u, 2u, ...
// with t = H / 5 and u = W / 5; without the full grid only those of them that
// are an outer row or column. A spacing of 0 (areas below 5 pixels) gives
// only the first line.
void drawGrid(uint32_t* out, int pitch, int W, int H, bool fullGrid)
{
    auto at = [&](int x, int y) -> uint32_t& {
        return out[static_cast<size_t>(y) * static_cast<size_t>(pitch) + static_cast<size_t>(x)];
    };
    const int t = H / 5;
    // Counting starts at the bottom row, so row 0 gets a line only if H - 1 is a multiple of t: H
    // = 101 gives rows 100, 80, 60, 40, 20 and 0, while H = 100 ends at row 19. Columns behave the
    // same way from the left edge.
    for (int y = H - 1; y >= 0; y -= t) {
        if (fullGrid || y == H - 1 || y == 0)
            for (int x = 0; x < W; x += 2)
                at(x, y) = kHistogramGrid;
        // A step of 0 would keep y where it is and loop forever.
        if (t == 0)
            break;
    }
    const int u = W / 5;
    for (int x = 0; x < W; x += u) {
        if (fullGrid || x == 0 || x == W - 1)
            for (int y = 0; y < H; y += 2)
                at(x, y) = kHistogramGrid;
        if (u == 0)
            break;
    }
}

} // namespace

extern "C" {

// Quick estimate from every 4th pixel of every 4th row, in integer arithmetic on the calling
// thread. A null picture or an empty size returns 0, the same value as a black picture.
float MP_UI_GetAverageLuminance(const unsigned short* picture, float width, float height)
{
    const int w = sizeOf(width), h = sizeOf(height);
    if (!picture || w == 0 || h == 0)
        return 0.0f;
    const FixedWeights f = fixedWeights(engineWeights(), 8);
    float total = 0.0f;
    long long samples = 0;
    for (int y = 0; y < h; y += 4) {
        long long rowSum = 0;
        for (int x = 0; x < w; x += 4) {
            const unsigned short* p = pixelAt(picture, w, x, y);
            // The shift removes the 8 fraction bits of the weights, leaving a 16-bit luminance.
            // With weights 64, 128 and 64 a white pixel gives 65535, which the scaling by 1/65536
            // below turns into just under 1.0.
            rowSum += (f.g * p[1] + f.r * p[0] + f.b * p[2]) >> 8;
            ++samples;
        }
        total += static_cast<float>(rowSum) * (1.0f / 65536.0f);
    }
    // The mean divides by (h / 4) x (w / 4) samples, which is empty below 4
    // pixels in a direction; such pictures divide by the samples taken.
    long long divisor = static_cast<long long>(h >> 2) * static_cast<long long>(w >> 2);
    if (divisor == 0)
        divisor = samples;
    return clamp01(total / static_cast<float>(divisor));
}

// Exact counterpart of the sampled average: reads all pixels on the calling thread, needs no
// buffer and does not touch TaskParamsV.
float MP_UI_GetAverageLuminanceFull(const unsigned short* picture, float width, float height)
{
    const int w = sizeOf(width), h = sizeOf(height);
    if (!picture || w == 0 || h == 0)
        return 0.0f;
    const Weights weights = engineWeights();
    float total = 0.0f;
    for (int y = 0; y < h; ++y)
        total += rowSums(pixelAt(picture, w, 0, y), w, weights).lum;
    return clamp01(total / (static_cast<float>(w) * static_cast<float>(h)));
}

void MP_task_GetAverageLuminanceFull(TaskFuncParams p)
{
    const StatVars& v = varsOf(p);
    // Slots are indexed by the picture row, not by the position within the stripe, so stripes
    // write to disjoint places and need no locking.
    for (int y = p.y_start; y < p.y_end; ++y)
        v.rows[y] = rowSums(pixelAt(v.picture, v.width, 0, y), v.width, v.weights).lum;
}

// Adds the same row values in the same order as MP_UI_GetAverageLuminanceFull and so arrives at
// the same mean. It also returns 0 when the row buffer cannot be allocated.
float MP_MT_GetAverageLuminanceFull(const unsigned short* picture, float width, float height)
{
    const int w = sizeOf(width), h = sizeOf(height);
    if (!picture || w == 0 || h == 0)
        return 0.0f;
    float* rows = runRowStatistic(&MP_task_GetAverageLuminanceFull, picture, w, h, engineWeights(), 1,
                                  MP_LightStripeCount(), 1, 1);
    if (!rows)
        return 0.0f;
    float total = 0.0f;
    for (int y = 0; y < h; ++y)
        total += rows[y];
    std::free(rows);
    return clamp01(total / (static_cast<float>(w) * static_cast<float>(h)));
}

void MP_task_GetAverageLumRGBFull(TaskFuncParams p)
{
    const StatVars& v = varsOf(p);
    for (int y = p.y_start; y < p.y_end; ++y) {
        const RowSums s = rowSums(pixelAt(v.picture, v.width, 0, y), v.width, v.weights);
        // Four floats per row; their order, luminance, red, green, blue, has to match the outputs
        // array in MP_MT_GetAverageLumRGBFull.
        float* out = v.rows + 4 * static_cast<size_t>(y);
        out[0] = s.lum;
        out[1] = s.r;
        out[2] = s.g;
        out[3] = s.b;
    }
}

// Any output pointer may be null and is then skipped. A null picture, an empty size or a failed
// allocation still writes 0 to the others, so callers do not read stale values.
void MP_MT_GetAverageLumRGBFull(const unsigned short* picture, float* luminance, float* red, float* green,
                                float* blue, float width, float height)
{
    float mean[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    const int w = sizeOf(width), h = sizeOf(height);
    float* rows = picture && w > 0 && h > 0
                      ? runRowStatistic(&MP_task_GetAverageLumRGBFull, picture, w, h, engineWeights(), 4,
                                        MP_LightStripeCount(), 1, 1)
                      : nullptr;
    if (rows) {
        for (int y = 0; y < h; ++y)
            for (int k = 0; k < 4; ++k)
                mean[k] += rows[4 * static_cast<size_t>(y) + k];
        const float pixels = static_cast<float>(w) * static_cast<float>(h);
        for (float& m : mean)
            m = clamp01(m / pixels);
        std::free(rows);
    }
    float* outputs[4] = {luminance, red, green, blue};
    for (int k = 0; k < 4; ++k)
        if (outputs[k])
            *outputs[k] = mean[k];
}

// Mean luminance in which middle tones count most: the weight is the square root of 1 - 2 * |0.5 -
// l|, which is 1 at l = 0.5, about 0.71 at 0.25 and 0 at black and white.
float MP_UI_GetAverageMidtoneLuminanceFull(const unsigned short* picture, float width, float height)
{
    const int w = sizeOf(width), h = sizeOf(height);
    if (!picture || w == 0 || h == 0)
        return 0.0f;
    const Weights wt = engineWeights();
    double weighted = 0.0, weights = 0.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned short* p = pixelAt(picture, w, x, y);
            const float l = (wt.r * p[0] + wt.g * p[1] + wt.b * p[2]) / 65535.0f;
            // Weights that add up to a hair above 1 put white a hair above
            // 1.0; its weight is 0, not the root of a negative number.
            const float m = 1.0f - 2.0f * std::fabs(0.5f - l);
            const float wgt = m > 0.0f ? std::sqrt(m) : 0.0f;
            weighted += l * wgt;
            weights += wgt;
        }
    // The floor of 0.001 avoids 0 / 0 when no pixel carries weight: a black picture returns 0.
    return clamp01(static_cast<float>(weighted / (weights > 0.001 ? weights : 0.001)));
}

// Reads all pixels and does not clamp, so weights adding up to more than 1 can give a maximum
// above 1.0.
void MP_UI_GetMinMaxLuminance(const unsigned short* picture, float* minimum, float* maximum, float width,
                              float height)
{
    const int w = sizeOf(width), h = sizeOf(height);
    const FixedWeights f = fixedWeights(engineWeights(), 14);
    // With no pixel to read these starting values remain: the minimum comes out at about 2.0 and
    // the maximum at 0. A minimum above the maximum thus marks an empty result.
    long long lo = 2147483647LL, hi = 0;
    if (picture)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned short* p = pixelAt(picture, w, x, y);
                const long long s = static_cast<long long>(f.g) * p[1] + static_cast<long long>(f.r) * p[0] +
                                    static_cast<long long>(f.b) * p[2];
                lo = s < lo ? s : lo;
                hi = s > hi ? s : hi;
            }
    // 65535 x 16384: the sum of a white pixel with weights adding up to 1.
    if (minimum)
        *minimum = static_cast<float>(lo) / 1073725440.0f;
    if (maximum)
        *maximum = static_cast<float>(hi) / 1073725440.0f;
}

// For each of three fractions, finds the luminance at or below which that share of the sampled
// pixels lies, by counting into 16384 bins and walking up the running total.
void MP_UI_CalcHistogramPercentil(const unsigned short* picture, int width, int height, float* p1, float* p2,
                                  float* p3, float fraction1, float fraction2, float fraction3, int step)
{
    float result[3] = {0.0f, 0.0f, 0.0f};
    if (picture && height >= 1) {
        constexpr int kBins = 16384;
        std::vector<long long> bins(kBins, 0);
        const FixedWeights f = fixedWeights(engineWeights(), 14);
        // A step below 1 would keep both loops from advancing.
        if (step < 1)
            step = 1;
        long long samples = 0;
        for (int y = 0; y < height; y += step)
            for (int x = 0; x < width; x += step) {
                const unsigned short* p = pixelAt(picture, width, x, y);
                // The weighted sum carries 14 + 16 bits; dropping 16 leaves a 14-bit bin. White
                // with weights adding up to 1 is 1073725440 >> 16 = 16383, the last bin.
                long long bin = (static_cast<long long>(f.g) * p[1] + static_cast<long long>(f.r) * p[0] +
                                 static_cast<long long>(f.b) * p[2]) >> 16;
                // Needed for weights that are negative or add up to more than 1, whose bins would
                // lie outside the array.
                bin = bin < 0 ? 0 : (bin >= kBins ? kBins - 1 : bin);
                ++bins[static_cast<size_t>(bin)];
                ++samples;
            }
        const float fractions[3] = {fraction1, fraction2, fraction3};
        for (int k = 0; k < 3; ++k) {
            const float fr = fractions[k] > 0.0f ? (fractions[k] < 1.0f ? fractions[k] : 1.0f) : 0.0f;
            const long long target = static_cast<long long>(fr * static_cast<float>(samples));
            long long running = 0;
            for (int i = 0; i < kBins; ++i) {
                running += bins[static_cast<size_t>(i)];
                // With 1000 samples and a fraction of 0.5 the target is 500, and the first bin
                // whose running total reaches 500 wins. A fraction of 0 has target 0, which bin 0
                // meets even when it is empty, so the result is 0.
                if (running >= target) {
                    result[k] = static_cast<float>(i) / 16384.0f;
                    break;
                }
            }
        }
    }
    float* outputs[3] = {p1, p2, p3};
    for (int k = 0; k < 3; ++k)
        if (outputs[k])
            *outputs[k] = result[k];
}

// Averages each channel over every 4th pixel of every 4th row and returns the square of the mean,
// so a channel averaging 0.5 yields 0.25.
void MP_GetWhiteValueFromPicture(const unsigned short* picture, float* red, float* green, float* blue, float width,
                                 float height)
{
    const int w = sizeOf(width), h = sizeOf(height);
    long long sums[3] = {0, 0, 0};
    long long samples = 0;
    if (picture)
        for (int y = 0; y < h; y += 4)
            for (int x = 0; x < w; x += 4) {
                const unsigned short* p = pixelAt(picture, w, x, y);
                for (int c = 0; c < 3; ++c)
                    sums[c] += p[c];
                ++samples;
            }
    float* outputs[3] = {red, green, blue};
    for (int c = 0; c < 3; ++c) {
        // No sample: 0 / 0, not a number, as the callers expect.
        const float mean = static_cast<float>(sums[c]) / static_cast<float>(samples) / 65535.0f;
        if (outputs[c])
            *outputs[c] = mean * mean;
    }
}

void MP_UI_GetWhiteValue(const unsigned short* picture, float* red, float* green, float* blue, float temperature,
                         float width, float height)
{
    // A negative temperature selects measuring from the picture; zero, positive values and
    // not-a-number go to the temperature conversion, which does not use the picture.
    if (!(temperature < 0.0f))
        MP_UI_GetRGBFromTemperatur(red, green, blue, temperature);
    else
        MP_GetWhiteValueFromPicture(picture, red, green, blue, width, height);
}

// Averages bands along the four edges. Rows must follow each other without padding, since the
// width doubles as the row distance.
void MP_UI_GetBorderColorFromBuffer(int width, int height, const uint32_t* picture, unsigned char* red,
                                    unsigned char* green, unsigned char* blue)
{
    long long sums[3] = {0, 0, 0};
    long long samples = 0;
    auto add = [&](int x, int y) {
        const uint32_t p = picture[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
        sums[0] += (p >> 16) & 0xFF;
        sums[1] += (p >> 8) & 0xFF;
        sums[2] += p & 0xFF;
        ++samples;
    };
    if (picture && width > 0 && height > 0) {
        // A band is a 25th of the side, at most 10 pixels: a height of 100 gives 4 rows at the top
        // and 4 at the bottom, 250 and more give 10. Sampled corner pixels can fall into both a
        // row band and a column band and then count twice.
        const int rowBand = height / 25 < 10 ? height / 25 : 10;
        const int columnBand = width / 25 < 10 ? width / 25 : 10;
        for (int k = 0; k < rowBand; ++k)
            for (int x = 0; x < width; x += 4) {
                add(x, k);
                add(x, height - 1 - k);
            }
        for (int k = 0; k < columnBand; ++k)
            for (int y = 0; y < height; y += 4) {
                add(k, y);
                add(width - 1 - k, y);
            }
    }
    // A picture below 25 pixels in both directions has no band: black.
    unsigned char* outputs[3] = {red, green, blue};
    for (int c = 0; c < 3; ++c)
        if (outputs[c])
            *outputs[c] = static_cast<unsigned char>(samples > 0 ? sums[c] / samples : 0);
}

// Rows that are not sampled keep their slots unwritten; the caller steps through the buffer with
// the same row step and so does not read them.
void MP_task_SetLuminanceRGBFromBuffer(TaskFuncParams p)
{
    const StatVars& v = varsOf(p);
    for (int y = p.y_start; y < p.y_end; ++y)
        if (y % v.rowStep == 0)
            weightedColourOfRow(v, y, v.rows + 4 * static_cast<size_t>(y));
}

// Derives luminance weights from the picture's average colour and stores them in the engine, where
// engineWeights picks them up for later statistics. Equal thirds are stored whenever no usable
// estimate results.
void MP_UI_SetLuminanceRGBFromBuffer(const unsigned short* picture, int width, int height, int threaded)
{
    const float third = 1.0f / 3.0f;
    if (!picture) {
        MP_UI_SetLuminanzConvRGB(third, third, third);
        return;
    }
    // Sampled rows: every 2nd row of the picture on the task pool, every 4th
    // on the calling thread. The threaded sampling counts rows from the top
    // of the picture, not from each stripe, so that it does not depend on the
    // number of stripes.
    const int step = threaded ? 2 : 4;
    double sums[4] = {0.0, 0.0, 0.0, 0.0};
    if (width > 0 && height > 0) {
        float* rows = nullptr;
        if (threaded) {
            int stripes = MP_StripeCount();
            stripes = stripes < 32 ? stripes : 32;
            rows = runRowStatistic(&MP_task_SetLuminanceRGBFromBuffer, picture, width, height, engineWeights(), 4,
                                   stripes, step, step);
        } else {
            rows = static_cast<float*>(MP_malloc(MP_ArrayBytes(static_cast<size_t>(height), 4, sizeof(float))));
            if (rows) {
                const StatVars v{picture, width, height, engineWeights(), step, step, rows};
                for (int y = 0; y < height; y += step)
                    weightedColourOfRow(v, y, rows + 4 * static_cast<size_t>(y));
            }
        }
        if (rows) {
            for (int y = 0; y < height; y += step)
                for (int k = 0; k < 4; ++k)
                    sums[k] += rows[4 * static_cast<size_t>(y) + k];
            std::free(rows);
        }
    }
    float r = 0.0f, g = 0.0f, b = 0.0f;
    // A failed allocation, an empty size, or a picture of only black and white pixels leaves the
    // weight sum at 0. The colour then stays 0, 0, 0 and ends at the equal thirds below.
    if (sums[3] > 0.0) {
        r = static_cast<float>(sums[0] / sums[3]);
        g = static_cast<float>(sums[1] / sums[3]);
        b = static_cast<float>(sums[2] / sums[3]);
    }
    float c = r + g + b;
    c = c > 0.001f ? c : 0.001f;
    r /= c;
    g /= c;
    b /= c;
    // Raising to 1.01 and normalising again increases the ratio between channels a little per
    // round, until one falls to 0.2 or below or 100 rounds are done. A ratio ends at most at about
    // its 2.7th power (1.01^100). Equal channels stay equal, and a colour with a channel already
    // at 0.2 or less is not changed.
    for (int i = 0; i < 100 && r > 0.2f && g > 0.2f && b > 0.2f; ++i) {
        r = std::pow(r, 1.01f);
        g = std::pow(g, 1.01f);
        b = std::pow(b, 1.01f);
        float s = r + g + b;
        s = s > 0.001f ? s : 0.001f;
        r /= s;
        g /= s;
        b /= s;
    }
    // Rounding can leave the sum a hair above 1, which the range test below would reject.
    const float s = r + g + b;
    if (s > 1.0f) {
        r /= s;
        g /= s;
        b /= s;
    }
    const float total = r + g + b;
    // Sums outside the range, and not-a-number, which fails both comparisons, fall back to equal
    // thirds.
    if (total > 0.95f && total <= 1.0f)
        MP_UI_SetLuminanzConvRGB(r, g, b);
    else
        MP_UI_SetLuminanzConvRGB(third, third, third);
}

// Draws a histogram of W by H pixels into a 32-bit buffer: background and grid, count, smooth,
// scale, fill, curves, grid again. Returns 0 on success or for an empty area, -1 when the bins
// cannot be allocated, and -2 without a buffer or picture; a missing picture still gets the
// background and grid.
int MP_UI_calcHistogram(const unsigned short* picture, uint32_t* out, int pitch, int pictureWidth, int pictureHeight,
                        int W, int H, int showLuminance, int showRed, int showGreen, int showBlue, int cumulative,
                        int fullGrid)
{
    if (!out)
        return -2;
    const bool empty = W < 1 || H < 1;
    // Bins red, green, blue, luminance and a work row, W + 1 each; allocated
    // before anything is drawn, so that a failure leaves the picture as it was.
    int* bins = nullptr;
    if (picture && !empty) {
        bins = static_cast<int*>(MP_malloc(MP_ArrayBytes(static_cast<size_t>(W) + 1, 5, sizeof(int))));
        if (!bins)
            return -1;
    }
    // The pitch counts pixels, not bytes, because it indexes 32-bit elements.
    auto at = [&](int x, int y) -> uint32_t& {
        return out[static_cast<size_t>(y) * static_cast<size_t>(pitch) + static_cast<size_t>(x)];
    };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            at(x, y) = kHistogramBackground;
    drawGrid(out, pitch, W, H, fullGrid == 1);
    // Bins exist only with a picture and a non-empty area, so neither of these two early returns
    // has anything to free.
    if (!picture)
        return -2;
    if (empty)
        return 0;

    const size_t stride = static_cast<size_t>(W) + 1;
    int* hist[4] = {bins, bins + stride, bins + 2 * stride, bins + 3 * stride}; // red, green, blue, luminance
    int* work = bins + 4 * stride;
    for (size_t i = 0; i < 5 * stride; ++i)
        bins[i] = 0;

    const Weights wt = engineWeights();
    const FixedWeights f = fixedWeights(wt, 8);
    // About 150 samples per direction whatever the size: 3000 pixels give a step of 20, and
    // anything below 750 uses the minimum of 4. That keeps counts small and the cost nearly
    // constant.
    const int sy = pictureHeight / 150 > 4 ? pictureHeight / 150 : 4;
    const int sx = pictureWidth / 150 > 4 ? pictureWidth / 150 : 4;
    // Bin W is the spare slot that catches luminance above the scale; the drawing below stops at W
    // - 1 and does not show it.
    auto clampBin = [W](long long b) { return static_cast<size_t>(b < 0 ? 0 : (b > W ? W : b)); };
    for (int y = 0; y < pictureHeight; y += sy)
        for (int x = 0; x < pictureWidth; x += sx) {
            const unsigned short* p = pixelAt(picture, pictureWidth, x, y);
            // Both branches map 0..65535 onto the W columns: with W = 256 the value 32768 falls
            // into bin 128.
            if (W <= 16383) {
                for (int c = 0; c < 3; ++c)
                    ++hist[c][clampBin((static_cast<long long>(W) * p[c]) >> 16)];
                const long long l = (static_cast<long long>(f.g) * p[1] + static_cast<long long>(f.r) * p[0] +
                                     static_cast<long long>(f.b) * p[2]) >> 8;
                ++hist[3][clampBin((W * l) >> 16)];
            } else {
                for (int c = 0; c < 3; ++c)
                    ++hist[c][clampBin(static_cast<long long>(p[c] / 65536.0f * static_cast<float>(W)))];
                const float l = p[0] / 65536.0f * wt.r + p[1] / 65536.0f * wt.g + p[2] / 65536.0f * wt.b;
                ++hist[3][clampBin(pinnedInt(l * static_cast<float>(W)))];
            }
        }

    int e = 0;
    if (W >= 50) {
        // The smoothing radius grows with the width: W = 600 gives 4, so 9 bins are averaged.
        // Below 50 columns e stays 0 and the counts remain as they are.
        e = W / 150 > 1 ? W / 150 : 1;
        for (int* h : hist) {
            for (int i = 0; i < W; ++i) {
                long long s = 0;
                for (int k = -e; k <= e; ++k) {
                    const int j = i + k < 0 ? 0 : (i + k > W - 1 ? W - 1 : i + k);
                    s += h[j];
                }
                // The factor 64 keeps fractions that integer division would drop: a single count
                // averaged over 3 bins becomes 21 instead of 0. It cancels out later, as the scale
                // is taken from the same bins. Results go to the work row because neighbouring
                // bins still need the old counts.
                work[i] = static_cast<int>(64 * s / (2 * e + 1));
            }
            for (int i = 0; i < W; ++i)
                h[i] = work[i];
        }
    }
    if (cumulative)
        for (int* h : hist)
            for (int i = 1; i < W; ++i)
                h[i] += h[i - 1];

    const bool shown[4] = {showRed != 0, showGreen != 0, showBlue != 0, showLuminance != 0};
    // The scale leaves out the smoothed edge bins; at least one bin counts.
    int first = e + 1 < W - 1 ? e + 1 : W - 1;
    // W = 256 with e = 1 counts bins 2 to 253. Peaks of pure black or white at the edges thus do
    // not flatten the rest, but they can exceed the scale and reach above the picture.
    int last = W - e - 2 < W - 1 ? W - e - 2 : W - 1;
    last = last < first ? first : last;
    // Starting at 1 avoids a division by zero when the counted bins are empty or no curve is
    // shown.
    int scale = 1;
    for (int c = 0; c < 4; ++c)
        if (shown[c])
            for (int i = first; i <= last; ++i)
                scale = hist[c][i] > scale ? hist[c][i] : scale;

    const float fh = static_cast<float>(H);
    // A bin equal to the scale reaches row 0 and an empty one gives H, below the last row, so
    // nothing is filled. Bins left out of the scale can give negative rows, hence the limits to 0
    // below.
    auto top = [&](int c, int j) { return H - pinnedInt(static_cast<float>(hist[c][j]) / scale * fh); };
    for (int j = 0; j < W; ++j) {
        const int grey = static_cast<int>(static_cast<float>(j) / static_cast<float>(W) * 255.0f);
        int tops[4];
        int highest = H;
        for (int c = 0; c < 4; ++c) {
            // Hidden curves get H and so fill nothing; with luminance hidden, the colour areas
            // extend down to the bottom row.
            tops[c] = shown[c] ? top(c, j) : H;
            if (c < 3 && tops[c] < highest)
                highest = tops[c];
        }
        const int lumTop = tops[3] < 0 ? 0 : tops[3];
        for (int y = highest < 0 ? 0 : highest; y < lumTop && y < H; ++y) {
            uint32_t& px = at(j, y);
            uint32_t colour = 0xFF000000u;
            for (int c = 0; c < 3; ++c) {
                const int shift = 16 - 8 * c;
                int v = static_cast<int>((px >> shift) & 0xFF);
                // Adds the column's grey, which brightens from left to right, to the channels
                // whose curve covers this row. Overlapping areas mix, red and green towards
                // yellow, and the grid drawn earlier shows through.
                if (tops[c] <= y)
                    v = v + grey > 255 ? 255 : v + grey;
                colour |= static_cast<uint32_t>(v) << shift;
            }
            px = colour;
        }
        const uint32_t greyPixel = 0xFF000000u | static_cast<uint32_t>(grey) * 0x010101u;
        for (int y = lumTop; y < H; ++y)
            at(j, y) = greyPixel;
    }

    // Same order as hist and shown: red, green, blue, luminance.
    const int lineColour[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (int j = 0; j + 1 < W; ++j)
        for (int c = 0; c < 4; ++c) {
            if (!shown[c])
                continue;
            // Subtracting 0.9 before truncation usually puts the line one row below the top of its
            // area: a bin at full scale with H = 100 lands on row 1, not 0. An empty bin gives row
            // H, just outside the picture.
            const float y0 = static_cast<float>(H - pinnedInt(static_cast<float>(hist[c][j]) / scale * fh - 0.9f));
            const float y1 =
                static_cast<float>(H - pinnedInt(static_cast<float>(hist[c][j + 1]) / scale * fh - 0.9f));
            // Blue is passed last, after the coordinates, separate from red and green.
            MP_lineToArgbPitchBuffer(out, pitch, W, H, lineColour[c][0], lineColour[c][1], static_cast<float>(j), y0,
                                     static_cast<float>(j + 1), y1, lineColour[c][2]);
        }

    // Drawn a second time because the areas and curves have painted over the first grid.
    drawGrid(out, pitch, W, H, fullGrid == 1);
    std::free(bins);
    return 0;
}

} // extern "C"
