// Weight-map brushes, de-ghosting of an exposure against the reference, and
// the re-exposure of a picture toward a target luminance. Everything here
// runs in the calling thread: several jobs (one per exposure) run these at
// once, each on its own exposure's buffers.
#include "MP_calc_hdr.h"

#include "MP_alloc.h"
#include "MP_blur.h"
#include "MP_lumstat.h"
#include "MP_params.h"
#include "MP_pretables.h"
#include "MP_settings.h"
#include "MP_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Paints signed 16-bit weight maps with brushes, finds moving content by comparing three-class
// luminance maps, and searches for the tone curve that brings a picture to a target luminance.
// MP_CalcDeGhost has one of the two converters sort the picture into 0 (dark), 1 (bright) and 2
// (uncertain), compares that with the reference map block by block, and paints a negative round
// stroke into the preview and full-size maps where they disagree. The two task functions work on a
// range of rows: one merges several signed maps into one weight map, the other uses weights to
// pull colours toward a reference. The two OptimizeSingleExpose functions try curves on a
// quarter-size copy and only then change the full picture and the preview in place.
constexpr int kBins = 16384;

// Share 0..1 of the full amount a brush of `type` gives at offset (dx, dy),
// or a negative number outside its shape.
float brushShare(int type, int dx, int dy, int r, float size)
{
    // Working on absolute offsets makes the shapes symmetric, except the triangles (6 and 7),
    // which also need the sign of dy. Shares fall linearly from the centre in types 1, 3, 4, 5, 8
    // and 9 and are a flat 0.25 in types 2, 6 and 7.
    const int ax = std::abs(dx), ay = std::abs(dy);
    switch (type) {
    case 1:
        return 1.0f - static_cast<float>(std::max(ax, ay)) / size;
    case 2:
        return 0.25f;
    case 3:
        // A diamond that peaks at one half: with r = 10, offset (3, 2) gives (1 - 5/10) x 0.5 =
        // 0.25.
        return ax + ay < r ? (1.0f - static_cast<float>(ax + ay) / static_cast<float>(r)) * 0.5f : -1.0f;
    case 4:
        // Doubling ay makes the fall-off reach zero at half the height: with size 16, dy = 8
        // counts as 16 and gives 0. Case 5 is the same shape turned by 90 degrees.
        return ay <= r / 2 ? 1.0f - static_cast<float>(std::max(ax, 2 * ay)) / size : -1.0f;
    case 5:
        return ax <= r / 2 ? 1.0f - static_cast<float>(std::max(2 * ax, ay)) / size : -1.0f;
    case 6: // apex up: rows yi - r/2 .. below yi + r/2 widen downward
        return dy >= -(r / 2) && dy < r / 2 && ax <= dy + r / 2 ? 0.25f : -1.0f;
    case 7:
        return dy >= -(r / 2) && dy < r / 2 && ax <= r / 2 - dy ? 0.25f : -1.0f;
    case 8:
        // A thin bar, r / 8 rows to either side of the centre; a radius below 8 leaves a single
        // row. Case 9 is the upright bar.
        return ay <= r / 8 ? 1.0f - static_cast<float>(std::max(ax, 8 * ay)) / size : -1.0f;
    case 9:
        return ax <= r / 8 ? 1.0f - static_cast<float>(std::max(8 * ax, ay)) / size : -1.0f;
    default:
        return -1.0f;
    }
}

// The lower limit is -32767, not -32768, so that a painted value can be negated within a short.
// The sum is taken in 64 bits, so a large amount saturates instead of wrapping.
inline short addClamped(short old, int64_t amount)
{
    return static_cast<short>(std::clamp<int64_t>(old + amount, -32767, 32767));
}

// Sizes beyond any picture are cut so that the integer radius stays exact.
constexpr float kLargestBrush = 1.0e6f;

// Adds a stroke to the part of the map it covers; positive values raise the weights and negative
// ones lower them. Type 0 is the round brush with its own formula, the other types take their
// share from brushShare.
void brushPaint(int type, int width, int height, short* buffer, float x, float y, float size, float value)
{
    // The comparison of size with itself is false only for NaN. An infinite size passes here and
    // is cut by the next step.
    if (!buffer || width <= 0 || height <= 0 || !std::isfinite(x) || !std::isfinite(y) || !(size == size))
        return;
    size = std::min(size, kLargestBrush);
    // Clamping comes before the cast because converting a float outside the integer's range is
    // undefined. The limits leave plenty of room in 64 bits to add or subtract the radius.
    const int64_t xi = static_cast<int64_t>(std::clamp(x, -4.0e9f, 4.0e9f));
    const int64_t yi = static_cast<int64_t>(std::clamp(y, -4.0e9f, 4.0e9f));
    const int64_t r = std::max<int64_t>(0, static_cast<int64_t>(size));
    // Leaves early when the square around the centre does not touch the map, so strokes wholly
    // beside the picture cost almost nothing.
    if (xi + r < 0 || yi + r < 0 || xi - r >= width || yi - r >= height)
        return;
    float v = std::clamp(value, -1.0f, 1.0f);
    const int64_t w = width;
    if (type == 0) {
        // The round brush is a paraboloid, value x (r² - d²) / size². With size 10 and value 1 the
        // centre gets about 32,767, a pixel at distance 5 about 24,575 and the rim 0. As r is the
        // truncated size, a size of 10.9 reaches only 100 / 118.81 of the full amount at the
        // centre.
        if (size > 0.0f)
            v = v / (size * size);
        const float scale = v * 32767.0f;
        for (int64_t row = std::max<int64_t>(0, yi - r); row <= std::min<int64_t>(height - 1, yi + r); ++row) {
            const int64_t dy = row - yi;
            // Not negative, because the loop keeps |dy| within r. Its root is the half-width of
            // the circle in this row, so f - dx² below stays at or above 0 as well.
            const int64_t f = r * r - dy * dy;
            // Double precision, because f can reach 10^12 for the largest brush, more digits than
            // a float holds.
            const int64_t e = static_cast<int64_t>(std::sqrt(static_cast<double>(f)));
            for (int64_t col = std::max<int64_t>(0, xi - e); col <= std::min<int64_t>(width - 1, xi + e); ++col) {
                const int64_t dx = col - xi;
                const int64_t amount = static_cast<int64_t>(static_cast<float>(f - dx * dx) * scale);
                buffer[row * w + col] = addClamped(buffer[row * w + col], amount);
            }
        }
        return;
    }
    const float full = v * 32767.0f;
    for (int64_t row = std::max<int64_t>(0, yi - r); row <= std::min<int64_t>(height - 1, yi + r); ++row)
        for (int64_t col = std::max<int64_t>(0, xi - r); col <= std::min<int64_t>(width - 1, xi + r); ++col) {
            const float share = brushShare(type, static_cast<int>(col - xi), static_cast<int>(row - yi),
                                           static_cast<int>(r), size);
            // A negative share marks a pixel outside the shape; without the skip it would be
            // painted with the opposite sign.
            if (share < 0.0f && type != 1)
                continue;
            buffer[row * w + col] = addClamped(buffer[row * w + col], static_cast<int64_t>(share * full));
        }
}

// Luminance index 0..16383 with integer weights; weights summing above 1
// would index past the histogram and the class table, so it is limited.
inline int lumIndex(const unsigned short* p, int WR, int WG, int WB)
{
    // A 16-bit sample times a weight scaled by 16,384 has 30 bits; the shift leaves the 14 bits of
    // a bin index. White with weights that sum to 16,384 gives 16,383.
    const int64_t l = (static_cast<int64_t>(p[0]) * WR + static_cast<int64_t>(p[1]) * WG +
                       static_cast<int64_t>(p[2]) * WB) >> 16;
    return static_cast<int>(std::clamp<int64_t>(l, 0, kBins - 1));
}

// Scales the user's luminance weights to 14-bit integers. Truncation can make the sum fall short
// of 16,384: 0.299, 0.587 and 0.114 become 4898, 9617 and 1867, so white lands in bin 16,381
// instead of 16,383.
void integerWeights(int* WR, int* WG, int* WB)
{
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    *WR = static_cast<int>(r * 16384.0f);
    *WG = static_cast<int>(g * 16384.0f);
    *WB = static_cast<int>(b * 16384.0f);
}

// The 0..255 value of the local threshold map's method.
inline int localValue(int method, const unsigned short* p, int WR, int WG, int WB)
{
    // Every method ends in 8 bits: weighted luminance, (R + 2G + B) / 4, the largest channel, or
    // the spread between largest and smallest channel, which is 0 for any grey. An unknown method
    // gives 0 for every pixel.
    switch (method) {
    case 0: {
        // The histogram has 256 bins: weights above 1 are cut there.
        const int64_t l = (static_cast<int64_t>(p[0]) * WR + static_cast<int64_t>(p[1]) * WG +
                           static_cast<int64_t>(p[2]) * WB) >> 22;
        return static_cast<int>(std::clamp<int64_t>(l, 0, 255));
    }
    case 1:
        // Four times 65,535 is 262,140, and shifted by 10 that is 255, so no clamp is needed.
        return (p[0] + 2 * p[1] + p[2]) >> 10;
    case 2:
        return std::max(p[0], std::max(p[1], p[2])) >> 8;
    case 3:
        return (std::max(p[0], std::max(p[1], p[2])) - std::min(p[0], std::min(p[1], p[2]))) >> 8;
    default:
        return 0;
    }
}

// Lookup table for a linear gain chosen by a slider value p around the neutral 0.5. The same
// distance to either side gives reciprocal gains: 0.75 multiplies by 6, 0.25 by 1/6, and the ends
// 1 and 0 by 11 and 1/11.
struct GainTable
{
    std::vector<int> entries;
    bool build(float p)
    {
        const float a = (p - 0.5f) * 2.0f;
        float gain = std::abs(a) * 10.0f + 1.0f;
        if (a < 0.0f)
            gain = 1.0f / gain;
        // The exception is turned into a result here, so that it does not leave through the extern
        // "C" functions that build the table.
        try {
            entries.resize(65536);
        } catch (...) {
            return false;
        }
        // Brightened values stop at 65,535, so every entry fits the 16-bit samples applyTable
        // writes.
        for (int i = 0; i < 65536; ++i)
            entries[i] = static_cast<int>(std::min(static_cast<float>(i) * gain, 65535.0f));
        return true;
    }
};

// Fills a gamma table whose exponent is 1 when p equals reference. With reference 0.5, p = 1 gives
// about 0.41 and lifts a quarter-bright sample to about 0.57, while p = 0 gives about 1.69 and
// lowers it to about 0.10; 0 and 65,535 stay fixed. Both arguments must lie below 1.5, or the base
// of the power is no longer positive.
bool buildPowerTable(std::vector<int>& table, float reference, float p)
{
    const float e = std::pow(1.5f - p, 1.3f) / std::pow(1.5f - reference, 1.3f);
    try {
        table.resize(65536);
    } catch (...) {
        return false;
    }
    for (int i = 0; i < 65536; ++i)
        table[i] = static_cast<int>(std::pow(static_cast<float>(i) / 65535.0f, e) * 65535.0f);
    return true;
}

// Each sample is read before its own position is written, so source and destination may be the
// same buffer. The table must have 65,536 entries, one for every 16-bit value.
void applyTable(const std::vector<int>& table, int width, int height, const unsigned short* source,
                unsigned short* destination)
{
    const int64_t samples = static_cast<int64_t>(width) * height * 3;
    for (int64_t i = 0; i < samples; ++i)
        destination[i] = static_cast<unsigned short>(table[source[i]]);
}

// A quarter-size copy of the preview: at least 2 x 2.
struct Quarter
{
    int w, h;
    std::vector<unsigned short> pixels;
    bool make(const unsigned short* preview, int pw, int ph)
    {
        // The floor of 2 keeps tiny previews usable: a preview 6 wide would otherwise shrink to a
        // width of 1.
        w = std::max(2, pw / 4);
        h = std::max(2, ph / 4);
        try {
            pixels.resize(static_cast<size_t>(w) * h * 3);
        } catch (...) {
            return false;
        }
        const float fw = static_cast<float>(pw), fh = static_cast<float>(ph);
        // False therefore stands for a failed zoom as well as a failed allocation; the callers
        // treat both alike.
        return MP_UI_zoomPreviewPicture(preview, pixels.data(), static_cast<float>(w), static_cast<float>(h),
                                        static_cast<float>(w), fw, fh, 0.0f, 0.0f, fw, fh) == MP_SUCCESS;
    }
};

using CurveFunction = int (*)(int, int, const unsigned short*, unsigned short*, int, int, MP_Params*);

// The curve the search found, in place on the full picture and then on the
// preview; a neutral parameter (0.5) changes nothing.
void applyFound(CurveFunction curve, MP_Params& params, int fullWidth, int fullHeight, unsigned short* full,
                int previewWidth, int previewHeight, unsigned short* preview)
{
    // The exact comparison works because both searches can yield precisely 0.5: one starts from
    // that constant, the other also computes it as 5000 / 10000. Skipping the curve also avoids
    // the truncation of a pass through the table.
    if (params.p[1][0] == 0.5f)
        return;
    curve(fullWidth, fullHeight, full, full, 6, 6, &params);
    curve(previewWidth, previewHeight, preview, preview, 6, 6, &params);
}

} // namespace

extern "C" {

void MP_UI_BrushPaint(int width, int height, short* buffer, float x, float y, float size, float value)
{
    brushPaint(MP_UI_GetBrushTypeMode(), width, height, buffer, x, y, size, value);
}

void MP_UI_BrushPaintRound(int width, int height, short* buffer, float x, float y, float size, float value)
{
    brushPaint(0, width, height, buffer, x, y, size, value);
}

// Smooths the map under the brush: copies a square window around it, blurs the copy, then blends
// the copy back with a weight that depends on the brush shape. As the blur works on the copy, no
// pixel is mixed with neighbours that this stroke has already changed.
void MP_UI_BrushSmooth(int width, int height, short* buffer, float x, float y, float size)
{
    // Written as a negated comparison so that a NaN size is rejected together with negative ones.
    if (!buffer || width <= 0 || height <= 0 || !std::isfinite(x) || !std::isfinite(y) || !(size >= 0.0f))
        return;
    // Bounds the window, whose memory grows with the square of the size.
    size = std::min(size, static_cast<float>(std::max(width, height)));
    const int xi = static_cast<int>(x), yi = static_cast<int>(y), r = static_cast<int>(size);
    // The 35 extra values on either side match the 35 given to the blur, so pixels at the brush
    // rim are smoothed with real neighbours. For r = 10 the window is 90 wide and covers xi - 45
    // to xi + 44.
    const int n = 2 * r + 70;
    const int left = xi - r - 35, top = yi - r - 35;
    std::vector<short> window;
    try {
        window.resize(static_cast<size_t>(n) * n);
    } catch (...) {
        return;
    }
    const bool wrap = MP_UI_GetPainterPanoramaMode() == 1;
    const int64_t w = width;
    for (int j = 0; j < n; ++j) {
        const int64_t row = std::clamp(top + j, 0, height - 1);
        for (int i = 0; i < n; ++i) {
            int col = left + i;
            // The remainder of a negative column is negative in C++, hence the added width: column
            // -3 of 100 becomes 97. Without wrapping, the edge column is repeated, as the rows are
            // in either mode.
            col = wrap ? ((col % width) + width) % width : std::clamp(col, 0, width - 1);
            window[static_cast<size_t>(j) * n + i] = buffer[row * w + col];
        }
    }
    MP_Params params{};
    params.p[0][0] = 35.0f;
    params.p[1][0] = 1.0f;
    MP_BlurSignedShortBuffer(n, n, window.data(), window.data(), 2, 2, &params);
    const int type = MP_UI_GetBrushTypeMode();
    // Translates picture coordinates to the window; valid only for positions inside the square
    // copied above.
    auto blurred = [&](int row, int col) {
        return static_cast<float>(window[static_cast<size_t>(row - top) * n + (col - left)]);
    };
    if (type == 0) {
        const float size2 = size > 0.0f ? size * size : 1.0f;
        for (int row = std::max(0, yi - r); row < std::min(yi + r, height - 1); ++row) {
            const int dy = row - yi;
            const int f = r * r - dy * dy;
            const int e = static_cast<int>(std::sqrt(static_cast<float>(f)));
            for (int col = std::max(0, xi - e); col < std::min(xi + e, width - 1); ++col) {
                const int dx = col - xi;
                // The same paraboloid as the round paint brush, used as a blend factor. With size
                // 10, a pixel at distance 5 has H = 0.75, so a value of 1000 over a blurred 200
                // becomes 250 + 150 = 400.
                const float H = static_cast<float>(f - dx * dx) / size2;
                short& v = buffer[static_cast<int64_t>(row) * w + col];
                v = static_cast<short>(static_cast<float>(v) * (1.0f - H) + blurred(row, col) * H);
            }
        }
        return;
    }
    // Other shapes: the blurred window at their share, at most one half.
    for (int row = std::max(0, yi - r); row <= std::min(yi + r, height - 1); ++row)
        for (int col = std::max(0, xi - r); col <= std::min(xi + r, width - 1); ++col) {
            // The cap of one half leaves the flat shapes at 0.25. Pixels outside the shape come
            // back negative and are skipped by the next test.
            const float H = std::min(0.5f, brushShare(type, col - xi, row - yi, r, size > 0 ? size : 1.0f));
            if (H <= 0.0f)
                continue;
            short& v = buffer[static_cast<int64_t>(row) * w + col];
            v = static_cast<short>(static_cast<float>(v) * (1.0f - H) + blurred(row, col) * H);
        }
}

// Classifies by the picture's own brightness distribution: the bounds are the luminances near its
// 45th and 55th percentile, so two exposures of one scene get similar maps. The map, lower and
// upper may each be null when not wanted.
void MP_convertToDeGhostMTB(const unsigned short* picture, unsigned char* map, int width, int height, float* lower,
                            float* upper)
{
    // These values stay when there is no usable picture or no crossing is found; MP_CalcDeGhost
    // takes a lower bound of 0 as a sign to give up.
    float lo = 0.0f, hi = 1.0f;
    if (picture && width > 0 && height > 0) {
        int WR, WG, WB;
        integerWeights(&WR, &WG, &WB);
        std::vector<int64_t> histogram(kBins, 0);
        // Thins large pictures to a grid: 2000 rows are read in steps of 5, giving 400. Below 800
        // rows the step is 1.
        const int sy = std::max(1, height / 400), sx = std::max(1, width / 400);
        int64_t n = 0;
        for (int64_t y = 0; y < height; y += sy)
            for (int64_t x = 0; x < width; x += sx, ++n)
                ++histogram[lumIndex(picture + (y * width + x) * 3, WR, WG, WB)];
        const int64_t lowCount = n * 45 / 100, highCount = n * 55 / 100;
        int64_t cumulative = 0;
        // The running count only grows, so each bound is set at most once, to the bin just before
        // the one that reaches its count. With 1000 samples, 440 up to bin 5000 and 460 up to bin
        // 5001, the 450 is passed there and lo becomes 5000 / 16383. If bin 0 alone reaches the
        // count, the starting value stays.
        for (int i = 0; i < kBins - 1; ++i) {
            const int64_t upTo = cumulative + histogram[i];
            const int64_t next = upTo + histogram[i + 1];
            if (upTo < lowCount && next >= lowCount)
                lo = static_cast<float>(i) / 16383.0f;
            if (upTo < highCount && next >= highCount)
                hi = static_cast<float>(i) / 16383.0f;
            cumulative = upTo;
        }
        if (map) {
            unsigned char table[kBins];
            const int upperIndex = static_cast<int>(hi * 16383.0f), lowerIndex = static_cast<int>(lo * 16383.0f);
            // Both bounds belong to the uncertain class 2. One table entry per bin spares the
            // comparisons for each pixel.
            for (int i = 0; i < kBins; ++i)
                table[i] = i > upperIndex ? 1 : (i < lowerIndex ? 0 : 2);
            const int64_t pixels = static_cast<int64_t>(width) * height;
            for (int64_t i = 0; i < pixels; ++i)
                map[i] = table[lumIndex(picture + i * 3, WR, WG, WB)];
        }
    }
    if (lower)
        *lower = lo;
    if (upper)
        *upper = hi;
}

// Classifies each pixel against its own neighbourhood instead of the whole picture, which copes
// with uneven light at the cost of a sort per pixel.
void MP_convertToDeGhostMTBlocal(const unsigned short* picture, unsigned char* map, int width, int height,
                                 float* lower, float* upper)
{
    // These are the percentile ranks used below, not luminances. They are set even when the
    // function returns early, and they always pass the range check in MP_CalcDeGhost.
    if (lower)
        *lower = 0.45f;
    if (upper)
        *upper = 0.55f;
    if (!picture || !map || width <= 0 || height <= 0)
        return;
    const int method = MP_UI_GetDeGhostLocalMethod();
    static const int radii[4] = {4, 6, 5, 4};
    // An unknown method gets radius 0: the window is then the pixel alone, both bounds equal its
    // value, and the class is 2.
    const int K = method >= 0 && method < 4 ? radii[method] : 0;
    int WR, WG, WB;
    integerWeights(&WR, &WG, &WB);
    const int64_t w = width;
    std::vector<unsigned short> values;
    try {
        values.resize(static_cast<size_t>(w) * height);
        for (int64_t i = 0; i < w * height; ++i)
            values[i] = static_cast<unsigned short>(localValue(method, picture + i * 3, WR, WG, WB));
    } catch (...) {
        values.clear(); // each window reads the picture itself
    }
    auto valueAt = [&](int64_t x, int64_t y) {
        return values.empty() ? localValue(method, picture + (y * w + x) * 3, WR, WG, WB)
                              : static_cast<int>(values[y * w + x]);
    };
    // A diamond of radius K has 2K² + 2K + 1 cells, 85 for the largest radius 6. This size must
    // grow if a larger entry is put into radii.
    int window[2 * 6 * 6 + 2 * 6 + 1];
    for (int64_t y = 0; y < height; ++y)
        for (int64_t x = 0; x < width; ++x) {
            int n = 0;
            for (int dy = -K; dy <= K; ++dy) {
                const int64_t yy = y + dy;
                if (yy < 0 || yy >= height)
                    continue;
                // The row narrows as it moves away from the centre, which makes the window a
                // diamond. It is cut at the borders, not wrapped: in a corner of a large picture,
                // radius 4 leaves 15 of 41 cells.
                const int span = K - std::abs(dy);
                for (int64_t xx = std::max<int64_t>(0, x - span); xx <= std::min<int64_t>(w - 1, x + span); ++xx)
                    window[n++] = valueAt(xx, yy);
            }
            // The smallest bin whose count up to it exceeds a count is the
            // sample of that rank in sorted order.
            std::sort(window, window + n);
            // n is at least 1, since the pixel itself is always in its window. For 41 cells the
            // ranks are 18 and 22, two to either side of the median at 20.
            const int low = window[n * 45 / 100], high = window[n * 55 / 100];
            const int v = valueAt(x, y);
            unsigned char c;
            if (method == 0)
                c = (high < v && v <= 247) ? 1 : ((v >= low || v <= 8) ? 2 : 0);
            else
                c = v > high ? 1 : (v < low ? 0 : 2);
            map[y * w + x] = c;
        }
}

// Returns 1 if at least one block was painted, 0 if none was, or an error code. The reference map
// must have the preview's size and the same 0, 1, 2 classes; both manual maps are added to, not
// cleared first.
int MP_CalcDeGhost(int width, int height, int fullWidth, int fullHeight, const unsigned short* picture,
                   const unsigned char* referenceMap, float strength, short* manualPreview, short* manualFull)
{
    if (!picture || !referenceMap)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return 0;
    const int64_t w = width;
    std::vector<unsigned char> map;
    try {
        map.resize(static_cast<size_t>(w) * height);
    } catch (...) {
        return MP_OUTOFMEMORY;
    }
    const bool local = MP_UI_GetDeGhostLocalMode() != 0;
    float lower = 0.0f, upper = 1.0f;
    if (local)
        MP_convertToDeGhostMTBlocal(picture, map.data(), width, height, &lower, &upper);
    else
        MP_convertToDeGhostMTB(picture, map.data(), width, height, &lower, &upper);
    // A higher strength lowers the share of mismatches a block needs: at strength 1 it is 0.08 for
    // the global map and 0.12 for the local one.
    const float minError = (local ? 0.18f : 0.14f) - 0.06f * strength;
    std::printf("DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", minError, lower, upper);
    // Percentiles this close to either end mean a nearly black or nearly white picture, whose
    // classes say little about movement.
    if (lower <= 0.02f || lower >= 0.98f || upper <= 0.02f || upper >= 0.98f)
        return 0;

    // Parallel jobs de-ghost different exposures at once: they paint with the
    // round brush directly instead of switching the engine's brush type.
    const bool panorama = MP_UI_GetPainterPanoramaMode() == 1;
    float f = MP_UI_GetPreviewScalingFactor();
    if (!(f > 0.0f))
        f = 1.0f;
    // Large blocks come first, so a broad disagreement is settled by a few big strokes and the
    // small blocks are left with what remains.
    std::vector<int> sizes = {16, 14, 12, 10, 8, 6, 4};
    if (MP_UI_GetDeGhostLocalMethod() == 3) {
        sizes.push_back(2);
        sizes.push_back(1);
    }
    int result = 0;
    for (int B : sizes) {
        // The radius shrinks more slowly than the block: 66 for blocks of 16, about 21.8 for
        // blocks of 4. Strokes therefore reach well past their block and blend into their
        // neighbours.
        const float S = 66.0f * std::pow(static_cast<float>(B) / 16.0f, 0.8f);
        for (int y0 = 0; y0 < height; y0 += B)
            for (int x0 = 0; x0 < width; x0 += B) {
                const int y1 = std::min(height, y0 + B), x1 = std::min(width, x0 + B);
                int uncertain = 0, mismatch = 0;
                for (int64_t y = y0; y < y1; ++y)
                    for (int64_t x = x0; x < x1; ++x) {
                        const int r = referenceMap[y * w + x], e = map[y * w + x];
                        // Amounts to "either class is 2". Only a clear 0 against a clear 1 counts
                        // as a mismatch, and equal clear classes count as neither.
                        if ((r == 2 && e == 2) || (r != e && (r == 2 || e == 2)))
                            ++uncertain;
                        else if (r != e)
                            ++mismatch;
                    }
                // The real number of pixels, as blocks at the right and bottom edges are cut. A
                // full block of 16 at strength 1 with the global map needs at least 21 mismatches
                // and at most 166 uncertain pixels out of 256.
                const float t = static_cast<float>((y1 - y0) * (x1 - x0));
                if (static_cast<float>(mismatch) / t <= minError || static_cast<float>(uncertain) / t >= 0.65f)
                    continue;
                // Marks the block as uncertain in the local copy, so that smaller blocks falling
                // mostly inside it reach the 0.65 limit and are not painted again.
                for (int64_t y = y0; y < y1; ++y)
                    std::fill(map.begin() + y * w + x0, map.begin() + y * w + x1, 2);
                // Negative, so the stroke lowers the weights. The fourth root strengthens small
                // shares: a mismatch of 0.1 at strength 1 already gives about -0.56.
                const float value = -strength * std::pow(static_cast<float>(mismatch) / t, 0.25f);
                const float cx = static_cast<float>(x0 + B / 2), cy = static_cast<float>(y0 + B / 2);
                MP_UI_BrushPaintRound(width, height, manualPreview, cx, cy, S, value);
                // In a panorama the left and right edges meet, so a stroke across one continues at
                // the other. With width 1000, a centre at 8 and radius 66, the copy at 1008 covers
                // columns 942 to 999.
                if (panorama) {
                    MP_UI_BrushPaintRound(width, height, manualPreview, cx + width, cy, S, value);
                    MP_UI_BrushPaintRound(width, height, manualPreview, cx - width, cy, S, value);
                }
                // Dividing by the preview scale gives full-size coordinates: at a factor of 0.25,
                // preview column 100 becomes 400 and the radius grows fourfold.
                MP_UI_BrushPaintRound(fullWidth, fullHeight, manualFull, cx / f, cy / f, S / f, value);
                if (panorama) {
                    MP_UI_BrushPaintRound(fullWidth, fullHeight, manualFull, cx / f + fullWidth, cy / f, S / f, value);
                    MP_UI_BrushPaintRound(fullWidth, fullHeight, manualFull, cx / f - fullWidth, cy / f, S / f, value);
                }
                result = 1;
            }
    }
    return result;
}

// Merges the maps for rows y_start up to, but not including, y_end. Negative table values add up
// at half their size, while of the positive ones only the largest counts and is subtracted:
// -20000, -30000 and 4000 give 10000 + 15000 - 4000 = 21000. The result lies between 0 and 32767.
void MP_task_CalcDeGhostSumManualWeights(TaskFuncParams p)
{
    const MP_DeGhostSumVars& v = *static_cast<const MP_DeGhostSumVars*>(p.variables);
    const int64_t w = v.width;
    for (int64_t i = p.y_start * w; i < p.y_end * w; ++i) {
        int e = 0, s = 0;
        for (int k = 0; k < v.count; ++k) {
            // The offset turns the signed range -32768..32767 into table indices 0..65535.
            const int value = MP_mwtemp_table[v.maps[k][i] + 32768];
            if (value >= 0)
                e = std::max(e, value);
            else
                s += (-value) >> 1;
        }
        v.out[i] = static_cast<short>(std::max(0, std::min(s, 32767) - e));
    }
}

// Scales each pixel in place toward the brightness of the reference, as far as its weight says.
// One factor serves all three channels, which keeps their proportions unless one is clipped.
void MP_task_CalcDeGhostLuminanceBalance(TaskFuncParams p)
{
    const MP_DeGhostBalanceVars& v = *static_cast<const MP_DeGhostBalanceVars*>(p.variables);
    const int64_t w = v.width;
    for (int64_t i = p.y_start * w; i < p.y_end * w; ++i) {
        unsigned short* c = v.picture + i * 3;
        const int sum = c[0] + c[1] + c[2];
        // Black has no brightness to scale, and the division below would be by zero.
        if (sum == 0)
            continue;
        const unsigned short* r = v.reference + i * 3;
        const float l = static_cast<float>(v.weights[i]) / 16383.0f;
        // Mixes the full correction with 1: a pixel sum of 30000 against 60000 in the reference
        // gives factor 2 at weight 16383 and about 1.5 at half that. Larger weights count as full.
        const float factor = static_cast<float>(r[0] + r[1] + r[2]) / static_cast<float>(sum) * std::min(l, 1.0f) +
                             (l <= 1.0f ? 1.0f - l : 0.0f);
        for (int k = 0; k < 3; ++k) {
            const float product = static_cast<float>(c[k]) * factor;
            c[k] = product > 65535.0f ? 65535 : static_cast<unsigned short>(product);
        }
    }
}

int MP_CalcDeGhostLuminanceBalance(void) { return 0; }

int MP_calcOptimizeReExposePicture_ByExposureValue(int width, int height, const unsigned short* source,
                                                   unsigned short* destination, int, int, MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    GainTable table;
    if (!table.build(params->p[1][0]))
        return MP_OUTOFMEMORY;
    applyTable(table.entries, width, height, source, destination);
    return MP_SUCCESS;
}

// Predicts the mean luminance the gain would produce, looking the samples up without writing them.
// The picture stays as it was, so a search can measure many gains on the same copy.
float MP_getAvgLum_OptimizeReExposePicture_ByExposureValue(int width, int height, const unsigned short* picture,
                                                           MP_Params* params)
{
    if (!picture || !params || width <= 0 || height <= 0)
        return 0.0f;
    GainTable table;
    if (!table.build(params->p[1][0]))
        return 0.0f;
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    const int64_t wr = static_cast<int64_t>(r * 4096.0f), wg = static_cast<int64_t>(g * 4096.0f),
                  wb = static_cast<int64_t>(b * 4096.0f);
    const int* T = table.entries.data();
    const int64_t pixels = static_cast<int64_t>(width) * height;
    float total = 0.0f;
    // Four pixels are summed exactly in integers before they go into the float total, which means
    // fewer roundings than adding every pixel.
    for (int64_t i = 0; i < pixels; i += 4) {
        int64_t group = 0;
        for (int64_t k = i; k < std::min(pixels, i + 4); ++k) {
            const unsigned short* p = picture + k * 3;
            group += wr * T[p[0]] + wg * T[p[1]] + wb * T[p[2]];
        }
        total += static_cast<float>(group);
    }
    // Undoes the pixel count, the sample range and the 4096 of the weights; the result runs from 0
    // to 1 if the weights sum to 1.
    return total / static_cast<float>(pixels) / 65535.0f / 4096.0f;
}

int MP_calcOptimizeReExposePicture_ByGammaCorrection(int width, int height, const unsigned short* source,
                                                     unsigned short* destination, int, int, MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    std::vector<int> table;
    if (!buildPowerTable(table, params->p[0][0], params->p[1][0]))
        return MP_OUTOFMEMORY;
    applyTable(table, width, height, source, destination);
    return MP_SUCCESS;
}

int MP_UI_OptimizeSingleExpose_ByExposureValue(int fullWidth, int fullHeight, int previewWidth, int previewHeight,
                                               unsigned short* full, unsigned short* /*unused*/, float current,
                                               float target, unsigned short* preview)
{
    // Close enough already. This comes before the pointer check, so such a call succeeds even with
    // null pictures.
    if (std::abs(current - target) <= 0.001f)
        return MP_SUCCESS;
    if (!full || !preview)
        return MP_ZEROPOINTER;
    Quarter quarter;
    if (!quarter.make(preview, previewWidth, previewHeight))
        return MP_OUTOFMEMORY;
    MP_Params params{};
    float best = 1.0f, bestP = 0.5f;
    int bestK = 1000;
    // Tries k in steps of 1/10000 and keeps it only if strictly closer to the target, so the first
    // of equal results wins. With move set, the centre for the next, finer round follows.
    auto measure = [&](int k, bool move) {
        const float p = std::clamp(static_cast<float>(k) / 10000.0f, 0.0f, 1.0f);
        params.p[1][0] = p;
        const float l =
            MP_getAvgLum_OptimizeReExposePicture_ByExposureValue(quarter.w, quarter.h, quarter.pixels.data(), &params);
        if (std::abs(l - target) < best) {
            best = std::abs(l - target);
            bestP = p;
            if (move)
                bestK = k;
        }
    };
    // Four rounds narrow the range, which works because a larger p never darkens the picture. A
    // best of 3000 leads to 2100..3900 in hundreds, 3400 then to 3310..3490 in tens, and the last
    // loop to single steps. That takes at most 68 measurements instead of 10,001.
    for (int k = 0; k <= 10000; k += 1000)
        measure(k, true);
    for (const int step : {100, 10}) {
        // A copy is needed, as measure moves bestK while the loop still depends on its starting
        // point.
        const int centre = bestK;
        for (int k = std::max(0, centre - 9 * step); k <= std::min(10000, centre + 9 * step); k += step)
            measure(k, true);
    }
    const int centre = bestK;
    for (int k = std::max(0, centre - 9); k <= std::min(10000, centre + 9); ++k)
        measure(k, false);
    // params still holds the last value tried, not the best one.
    params.p[1][0] = bestP;
    applyFound(MP_calcOptimizeReExposePicture_ByExposureValue, params, fullWidth, fullHeight, full, previewWidth,
               previewHeight, preview);
    return MP_SUCCESS;
}

int MP_UI_OptimizeSingleExpose_ByGammaCorrection(int fullWidth, int fullHeight, int previewWidth, int previewHeight,
                                                 unsigned short* full, unsigned short* /*unused*/, float current,
                                                 float target, unsigned short* preview)
{
    if (std::abs(current - target) <= 0.001f)
        return MP_SUCCESS;
    if (!full || !preview)
        return MP_ZEROPOINTER;
    // The curve is applied in place, so every round starts again from the untouched copy;
    // otherwise the gammas would pile up.
    Quarter kept, working;
    if (!kept.make(preview, previewWidth, previewHeight) || !working.make(preview, previewWidth, previewHeight))
        return MP_OUTOFMEMORY;
    MP_Params params{};
    params.p[0][0] = 0.5f;
    // l is the distance from the neutral 0.5 in units of 1/128, and step is the signed change of
    // the halving search. The first try, l = 64, is p = 1 when brightening and p = 0 when
    // darkening.
    int step = 64, l = 64;
    float best = current, bestP = 0.5f, m = current - target;
    std::vector<int> table;
    while (std::abs(m) > 0.001f) {
        working.pixels = kept.pixels;
        // The direction is fixed by current and target for the whole search; only the distance l
        // varies.
        const float p = current > target ? 0.5f - static_cast<float>(l) * 0.5f / 64.0f
                                         : (current < target ? 0.5f + static_cast<float>(l) * 0.5f / 64.0f : 0.5f);
        if (buildPowerTable(table, 0.5f, p))
            applyTable(table, working.w, working.h, working.pixels.data(), working.pixels.data());
        const float t = MP_UI_GetAverageMidtoneLuminanceFull(working.pixels.data(), static_cast<float>(working.w),
                                                             static_cast<float>(working.h));
        m = t - target;
        // best holds a luminance here, not a distance, and starts with the unchanged picture's, so
        // a curve is kept only if it beats leaving the picture alone.
        if (std::abs(best - target) > std::abs(m)) {
            best = t;
            bestP = p;
        }
        // The step halves from 64 to 32 and so on to 1, then 0, which ends the loop after at most
        // seven rounds. When brightening, a first try that is too bright goes to l = 32 (p =
        // 0.75), one that is too dark to l = 96 (p = 1.25). l cannot exceed 127, so p stays below
        // the 1.5 where buildPowerTable would fail.
        const int u = std::abs(step) == 1 ? 0 : std::abs(step / 2);
        step = t >= target ? -u : u;
        // A step is negative when the result is still at or above the target. When darkening that
        // calls for more distance, when brightening for less, hence the opposite signs.
        l = current > target ? l - step : l + step;
        if (step == 0)
            break;
    }
    params.p[1][0] = bestP;
    applyFound(MP_calcOptimizeReExposePicture_ByGammaCorrection, params, fullWidth, fullHeight, full, previewWidth,
               previewHeight, preview);
    return MP_SUCCESS;
}

} // extern "C"
