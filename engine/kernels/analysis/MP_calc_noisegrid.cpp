// Noise measured in flat sample cells: a grid search ranks cells by their
// brightness range into seven categories and keeps their rectangles; the
// grid estimate averages the noise of the rectangles with weights that fall
// steeply with the category.
#include "MP_calc_analysis.h"

#include "MP_alloc.h"
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_settings.h"
#include "MP_stripejobs.h"
#include "MP_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Number of valid entries in the parallel arrays below. The search refills them and the measuring
// and display functions read them without a lock, so these calls must not overlap.
int NoiseGridam = 0;
int NoiseGridk[MP_NOISEGRID_CAPACITY];
// The bounds are fractions of the picture size, not pixels, which lets the same rectangles be
// measured on the full picture and on its reduced copy.
float NoiseGridx1[MP_NOISEGRID_CAPACITY];
float NoiseGridx2[MP_NOISEGRID_CAPACITY];
float NoiseGridy1[MP_NOISEGRID_CAPACITY];
float NoiseGridy2[MP_NOISEGRID_CAPACITY];
// Noise last measured for the rectangle at full size; the search resets it to 0.
float NoiseGridv[MP_NOISEGRID_CAPACITY];
int NoiseGridkmin = 7;
// The display shows categories NoiseGridkmin to NoiseGridkmin + NoiseGridkspread; the measurement
// ignores this range and weights by category instead.
int NoiseGridkspread = 1;
// Raw high-pass total of the latest whole-picture estimate, before normalising. It is 0 when that
// picture was too small.
float VarianceSum = 0.0f;

namespace {

constexpr float kInv65535 = 1.0f / 65535.0f;
// Square root of pi / 2, which turns the mean absolute value of Gaussian noise into its standard
// deviation.
constexpr float kSqrtHalfPi = 1.2533141f;

inline int64_t channelSum(const unsigned short* picture, int64_t w, int64_t x, int64_t y)
{
    const unsigned short* p = picture + (y * w + x) * 3;
    return static_cast<int64_t>(p[0]) + p[1] + p[2];
}

// |3 x 3 high-pass| of R + G + B at (x, y).
inline int64_t highPass3(const unsigned short* picture, int64_t w, int64_t x, int64_t y)
{
    // Reads one pixel beyond (x, y) on each side, so callers must keep that margin. The weights of
    // each row and column sum to 0: flat areas, even gradients and straight horizontal or vertical
    // edges cancel, while a single pixel raised by 10 gives 40.
    auto S = [&](int dx, int dy) { return channelSum(picture, w, x + dx, y + dy); };
    const int64_t h = S(-1, -1) - 2 * S(0, -1) + S(1, -1) - 2 * S(-1, 0) + 4 * S(0, 0) - 2 * S(1, 0) + S(-1, 1) -
                      2 * S(0, 1) + S(1, 1);
    return h < 0 ? -h : h;
}

// The weights of both larger kernels also sum to 0 and are symmetric, so constant areas and linear
// gradients give no response.
constexpr int kKernel5[5][5] = {
    {0, -1, 2, -1, 0}, {-1, 2, -4, 2, -1}, {2, -4, 8, -4, 2}, {-1, 2, -4, 2, -1}, {0, -1, 2, -1, 0}};
constexpr int kKernel7[7][7] = {{0, 0, 1, -2, 1, 0, 0},   {0, 1, -2, 4, -2, 1, 0},  {1, -2, 4, -8, 4, -2, 1},
                                {-2, 4, -8, 12, -8, 4, -2}, {1, -2, 4, -8, 4, -2, 1}, {0, 1, -2, 4, -2, 1, 0},
                                {0, 0, 1, -2, 1, 0, 0}};

// Job description shared by the two measuring tasks. The whole-picture task fills sliceSums, the
// rectangle task reads the four bounds arrays and fills values; the pointers a job does not use
// are null. The buffers belong to the caller and must outlive the run.
struct GridVars
{
    int width, height, step, window;
    const unsigned short* picture;
    double* sliceSums;
    // rectangle tasks
    const int* left;
    const int* right;
    const int* top;
    const int* bottom;
    float* values;
};

// N must be odd and (x, y) at least N / 2 pixels from the borders, since nothing is clipped here.
template <int N, typename Kernel>
int64_t highPassN(const unsigned short* picture, int64_t w, int64_t x, int64_t y, const Kernel& k)
{
    int64_t h = 0;
    for (int j = 0; j < N; ++j)
        for (int i = 0; i < N; ++i)
            if (k[j][i])
                h += k[j][i] * channelSum(picture, w, x + i - N / 2, y + j - N / 2);
    return h < 0 ? -h : h;
}

void taskMultiSize(TaskFuncParams p)
{
    const GridVars& v = *static_cast<const GridVars*>(p.variables);
    const int64_t w = v.width;
    const int half = v.window / 2;
    double sum = 0.0;
    // Three rows are left out at the top and bottom for each window size, matching the height - 6
    // of the normaliser. With a step above 1 each stripe counts from its own first row, so the
    // stripe bounds decide which rows are sampled.
    for (int64_t y = std::max(3, p.y_start); y < std::min(p.y_end, v.height - 3); y += v.step)
        for (int64_t x = half; x < w - half; x += v.step) {
            if (v.window == 5)
                sum += static_cast<double>(highPassN<5>(v.picture, w, x, y, kKernel5));
            else if (v.window == 7)
                sum += static_cast<double>(highPassN<7>(v.picture, w, x, y, kKernel7));
            else
                sum += static_cast<double>(highPass3(v.picture, w, x, y));
        }
    // The larger kernels respond more strongly (their absolute weights add up to 48 and 112
    // against 16), so their sums are scaled down. The slot is assigned, not added to, which needs
    // one stripe per thread_index and no lock.
    v.sliceSums[p.thread_index] = sum * (v.window == 5 ? 0.6 : (v.window == 7 ? 0.32 : 1.0));
}

void taskRectangles(TaskFuncParams p)
{
    const GridVars& v = *static_cast<const GridVars*>(p.variables);
    // The stripe bounds are rectangle numbers here, not picture rows. Each task writes only its
    // own values.
    for (int i = p.y_start; i < p.y_end; ++i)
        v.values[i] = MP_CalcOptimizeDeNoiseValuePattern3x3(v.left[i], v.right[i], v.top[i], v.bottom[i], v.width,
                                                             v.height, v.step, v.picture);
}

// Measures every stored rectangle of category above 0 on a picture of
// width x height and returns the weighted mean with weights e^((7 - k) f).
float measureRectangles(const unsigned short* picture, int width, int height, int step, float exponentFactor,
                        bool store)
{
    // The lists hold only the rectangles that are measured; index leads from a list position back
    // to the entry in the store.
    std::vector<int> index, left, right, top, bottom;
    for (int i = 0; i < NoiseGridam; ++i) {
        if (NoiseGridk[i] <= 0)
            continue;
        index.push_back(i);
        left.push_back(static_cast<int>(static_cast<float>(width) * NoiseGridx1[i]));
        right.push_back(static_cast<int>(static_cast<float>(width) * NoiseGridx2[i]));
        top.push_back(static_cast<int>(static_cast<float>(height) * NoiseGridy1[i]));
        bottom.push_back(static_cast<int>(static_cast<float>(height) * NoiseGridy2[i]));
    }
    std::vector<float> values(index.size(), 0.0f);
    GridVars v{width, height, step, 3, picture, nullptr, left.data(), right.data(), top.data(), bottom.data(),
               values.data()};
    MP_RunStripes(taskRectangles, &v, 0, static_cast<int>(index.size()), MP_StripeCount(), MP_STRIPES_COMPLETE);
    double weighted = 0.0, weights = 0.0;
    for (size_t j = 0; j < index.size(); ++j) {
        // With factor 1 a rectangle of category 1 weighs e^6, about 403, and one of category 7
        // weighs 1, so the flattest cells decide the result. Factor 1.25 raises the 403 to about
        // 1808.
        const double e = std::exp(static_cast<double>(7 - NoiseGridk[index[j]]) * exponentFactor);
        weighted += e * values[j];
        weights += e;
        // Left out for the reduced copy, whose values would otherwise replace those of the full
        // picture.
        if (store)
            NoiseGridv[index[j]] = values[j];
    }
    return weights > 0.0 ? static_cast<float>(weighted / weights) : 0.0f;
}

// A reduced copy at a third of the size, or an empty vector.
std::vector<unsigned short> reducedCopy(const unsigned short* picture, int width, int height, int* rw, int* rh)
{
    *rw = static_cast<int>(0.333 * width);
    *rh = static_cast<int>(0.333 * height);
    std::vector<unsigned short> copy;
    // A side under 3 pixels cannot hold the 3 x 3 window: 9 pixels reduce to 2 and are refused, 10
    // reduce to 3.
    if (*rw < 3 || *rh < 3)
        return copy;
    // A failed allocation and a failed zoom both end in an empty vector, so callers have one test
    // and simply go without the second measurement.
    try {
        copy.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    } catch (...) {
        return copy;
    }
    if (MP_MT_zoomPreviewPicture(picture, copy.data(), static_cast<float>(*rw), static_cast<float>(*rh),
                                 static_cast<float>(*rw), static_cast<float>(width), static_cast<float>(height), 0.0f,
                                 0.0f, static_cast<float>(width), static_cast<float>(height)) != MP_SUCCESS)
        copy.clear();
    return copy;
}

// Shared by both display passes. The edge flags are bytes rather than packed bits, so stripes
// writing neighbouring pixels do not touch the same element.
struct ShowVars
{
    int width, height;
    unsigned short* picture;
    const short* mask;
    std::vector<unsigned char>* edge;
};

void taskShow1(TaskFuncParams p)
{
    const ShowVars& v = *static_cast<const ShowVars*>(p.variables);
    for (int64_t i = static_cast<int64_t>(p.y_start) * v.width; i < static_cast<int64_t>(p.y_end) * v.width; ++i) {
        if (v.mask[i] > 12287)
            continue;
        unsigned short* q = v.picture + i * 3;
        // Keeps a quarter of the contrast around mid grey: black becomes 24575 and white 40959, so
        // the area outside looks faded but stays readable.
        const int grey = ((((q[0] + 2 * q[1] + q[2]) >> 2) - 32767) >> 2) + 32767;
        q[0] = q[1] = q[2] = static_cast<unsigned short>(grey);
    }
}

// Finds the edge pixels of the rectangles' outline; the painting follows in
// the calling thread, since its squares reach into other slices' rows.
void taskShow2(TaskFuncParams p)
{
    const ShowVars& v = *static_cast<const ShowVars*>(p.variables);
    const int64_t w = v.width;
    for (int64_t y = std::max(1, p.y_start); y < std::min(p.y_end, v.height - 1); ++y)
        for (int64_t x = 1; x < w - 1; ++x) {
            // Counts how many of the pixel and its four neighbours lie inside. 0 means wholly
            // outside and 5 wholly inside; only a mixture is outline.
            int count = 0;
            for (int64_t i : {y * w + x, (y - 1) * w + x, (y + 1) * w + x, y * w + x - 1, y * w + x + 1})
                count += v.mask[i] > 12287;
            (*v.edge)[y * w + x] = count >= 1 && count <= 4;
        }
}

} // namespace

extern "C" {

float MP_CalcOptimizeDeNoiseValuePattern3x3(int left, int right, int top, int bottom, int width, int height,
                                            int step, const unsigned short* picture)
{
    if (!picture || width < 3 || height < 3)
        return 0.0f;
    step = std::max(1, step);
    // The bounds are cut to leave the one-pixel margin of the high-pass; right and bottom are
    // exclusive. This also admits stored rectangles that reach beyond a small picture.
    const int x1 = std::max(1, left), x2 = std::min(right, width - 1);
    const int y1 = std::max(1, top), y2 = std::min(bottom, height - 1);
    // Rectangles too small for the normaliser below measure nothing.
    const int64_t rows = (y2 - y1 - 2) / step - 2;
    // The 6 is the norm of the 3 x 3 kernel, the square root of 36. A rectangle of 20 x 20 at step
    // 1 gives 16 rows and 6 x 18 - 12 = 96 columns, a divisor of 1536. At step 1 a side needs at
    // least 5 pixels.
    const int64_t columns = 6 * ((x2 - x1 - 2) / step) - 12;
    // Each count is tested by itself, because two negative ones would multiply to a positive
    // divisor.
    if (rows <= 0 || columns <= 0)
        return 0.0f;
    double sum = 0.0;
    for (int64_t y = y1; y < y2; y += step)
        for (int64_t x = x1; x < x2; x += step)
            sum += static_cast<double>(highPass3(picture, width, x, y));
    // The factor 0.33333 brings the sum of three channels back to one, and kInv65535 scales it to
    // the 16-bit range.
    return static_cast<float>(10.0 * sum * 0.33333 * kInv65535 * kSqrtHalfPi / static_cast<double>(rows * columns));
}

void MP_UI_FindBestDeNoiseRectangles(int width, int height, const unsigned short* picture)
{
    const double start = MP_UI_GetActualTime();
    // The cell side is a fiftieth of the longer picture side, but at least 20: 3000 x 2000 gives
    // 60, 640 x 480 gives 20. The half side c is also the offset of the first centre.
    int b = std::max(width, height) / 50, c = b / 2;
    if (b < 20) {
        b = 20;
        c = 10;
    }
    // Emptied before the arguments are checked, so a refused call leaves no old rectangles and the
    // estimate falls back to the whole picture.
    NoiseGridam = 0;
    if (!picture || width <= 0 || height <= 0)
        return;
    // Half of the remainder goes before the first cell, which centres the grid: a width of 650
    // with cells of 20 starts at 5.
    const int mx = (width % b) / 2, my = (height % b) / 2;
    const int64_t w = width;
    for (int cy = my + c; cy < height - c + my; cy += b)
        for (int cx = mx + c; cx < width - c + mx; cx += b) {
            int64_t shifted = 0, lowest = 65535, highest = 0, count = 0;
            // The window of (2c - 1)^2 pixels, kept inside the picture.
            for (int y = std::max(0, cy - c + 1); y <= std::min(height - 1, cy + c - 1); ++y)
                for (int x = std::max(0, cx - c + 1); x <= std::min(width - 1, cx + c - 1); ++x) {
                    const unsigned short* q = picture + (y * w + x) * 3;
                    shifted += (q[0] + q[1] + q[2]) >> 8;
                    const int64_t grey = (q[0] + q[1] + q[2]) / 3;
                    lowest = std::min(lowest, grey);
                    highest = std::max(highest, grey);
                    ++count;
                }
            if (!count)
                continue;
            // Each pixel was shifted by 8 bits when summed, so the mean is a multiple of 256: a
            // cell of grey 10000 sums 117 per pixel and yields 39 x 256 = 9984.
            const int64_t mean = (shifted / 3 / count) << 8;
            const int64_t range = highest - lowest;
            static const int percent[7] = {10, 21, 33, 46, 60, 75, 91};
            for (int j = 1; j <= 7; ++j) {
                // The allowed range grows from 6400 in category 1 to 59392 in category 7, while
                // the mean must keep 1024 x j away from both ends. A cell with range 7000 and mean
                // 9984 fails category 1 and lands in category 2, whose limit is 13568. A range of
                // 0 is refused, since a constant cell, such as a clipped one, would count as free
                // of noise.
                const int64_t limit = static_cast<int64_t>(percent[j - 1] * 256 / 100) * 256;
                if (range > 0 && range < limit && mean >= 1024 * j && mean < 65536 - 1024 * j) {
                    if (NoiseGridam < MP_NOISEGRID_CAPACITY) {
                        NoiseGridk[NoiseGridam] = j;
                        NoiseGridx1[NoiseGridam] = static_cast<float>(cx - c) / static_cast<float>(width);
                        NoiseGridx2[NoiseGridam] = static_cast<float>(cx + c) / static_cast<float>(width);
                        NoiseGridy1[NoiseGridam] = static_cast<float>(cy - c) / static_cast<float>(height);
                        NoiseGridy2[NoiseGridam] = static_cast<float>(cy + c) / static_cast<float>(height);
                        NoiseGridv[NoiseGridam] = 0.0f;
                        ++NoiseGridam;
                    }
                    // The first match is the lowest category, so a cell enters the store at most
                    // once.
                    break;
                }
            }
        }
    // Without a suitable cell one rectangle of twice the cell side in the middle stands in, as
    // category 1. In a very small picture its fractions fall outside 0..1; the users of the store
    // clamp the bounds.
    if (NoiseGridam == 0) {
        NoiseGridk[0] = 1;
        NoiseGridx1[0] = static_cast<float>(width / 2 - b) / static_cast<float>(width);
        NoiseGridx2[0] = static_cast<float>(width / 2 + b) / static_cast<float>(width);
        NoiseGridy1[0] = static_cast<float>(height / 2 - b) / static_cast<float>(height);
        NoiseGridy2[0] = static_cast<float>(height / 2 + b) / static_cast<float>(height);
        NoiseGridv[0] = 0.0f;
        NoiseGridam = 1;
    }
    NoiseGridkmin = 7;
    for (int i = 0; i < NoiseGridam; ++i)
        NoiseGridkmin = std::min(NoiseGridkmin, NoiseGridk[i]);
    NoiseGridkspread = 0;
    // Widens the category range until it holds more than 15 rectangles or takes in the whole
    // store. With 10 cells in category 1 and 8 in category 2, spread 0 counts 10 and spread 1
    // counts 18, so the result is 1.
    for (int spread = 0;; ++spread) {
        int count = 0;
        for (int i = 0; i < NoiseGridam; ++i)
            count += NoiseGridk[i] >= NoiseGridkmin && NoiseGridk[i] <= NoiseGridkmin + spread;
        std::printf("NoiseGridkspread: %d - Count: %d\r\n", spread, count);
        if (count > 15)
            break;
        NoiseGridkspread = spread + 1;
        if (NoiseGridkspread > 7 || count >= NoiseGridam)
            break;
    }
    std::printf("%11.4f ms Best Rectangles of %dx%d - Found: %d - Min.Category: %d\r\n",
                MP_UI_CalcTimeDifference(start), b, b, NoiseGridam, NoiseGridkmin);
}

float MP_MT_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* picture, int step, int window)
{
    const double start = MP_UI_GetActualTime();
    step = std::max(1, step);
    if (window != 5 && window != 7)
        window = 3;
    VarianceSum = 0.0f;
    // Same normaliser as for a rectangle, with a margin of 3 pixels on each side: 1000 x 800 at
    // step 1 gives 5952 columns and 792 rows.
    const int64_t columns = 6 * ((width - 6) / step) - 12;
    const int64_t rows = (height - 6) / step - 2;
    float result = 0.0f;
    // Pictures too small for the normaliser have no estimate (0).
    if (picture && columns > 0 && rows > 0) {
        // The same number sizes the sums and is passed to the run, so that thread_index stays
        // inside the vector.
        const int slices = std::max(1, MP_StripeCount());
        std::vector<double> sums(static_cast<size_t>(slices), 0.0);
        GridVars v{width, height, step, window, picture, sums.data(), nullptr, nullptr, nullptr, nullptr, nullptr};
        MP_RunStripes(taskMultiSize, &v, 0, height, slices, MP_STRIPES_COMPLETE);
        double total = 0.0;
        // Adding in slot order keeps the floating-point total independent of which stripe finishes
        // first.
        for (double s : sums)
            total += s;
        VarianceSum = static_cast<float>(total);
        result = static_cast<float>(10.0 * total * 0.33333 * kInv65535 * kSqrtHalfPi /
                                    static_cast<double>(columns * rows));
    }
    if (MP_UI_GetAnimMode() != 1)
        std::printf("%11.4f ms Estimate DeNoise (%dx%d) - %f\r\n", MP_UI_CalcTimeDifference(start), window, window,
                    50.0f * result);
    return result;
}

float MP_MT_GetOptimizeDeNoiseValue(int width, int height, const unsigned short* picture, int step)
{
    const double start = MP_UI_GetActualTime();
    if (!picture || width <= 0 || height <= 0)
        return 0.0f;
    step = std::max(1, step);
    float g = 0.0f;
    int rw = 0, rh = 0;
    if (NoiseGridam > 0) {
        // Only this full-size pass stores its values per rectangle.
        g = measureRectangles(picture, width, height, step, 1.0f, true);
        std::printf("Estimate DeNoise (100%%) - %f\r\n", 50.0f * g);
        // Cells shrink to a third in the copy. Just above this size a cell of about 20 pixels
        // keeps 6 or 7, little more than the 5 that a measurement needs at step 1.
        if (width > 1049 && height > 1050) {
            const std::vector<unsigned short> copy = reducedCopy(picture, width, height, &rw, &rh);
            if (!copy.empty()) {
                const float g3 = measureRectangles(copy.data(), rw, rh, step, 1.25f, false);
                std::printf("Estimate DeNoise ( 33%%) - %f\r\n", 50.0f * g3);
                // Noise that survives the reduction is coarse. The correction starts from 0 at
                // twice the fine value, so the result does not jump: g = 0.1 and g3 = 0.3 give
                // about 0.133.
                if (g3 > 2.0f * g) {
                    std::printf("Adapting Noise value from %f to ", g);
                    g = g + (g3 - 2.0f * g) * 0.333f;
                    std::printf("%f\n", g);
                }
            }
        }
    } else {
        g = MP_MT_CalcOptimizeDeNoiseValue(width, height, picture, step, 3);
        const std::vector<unsigned short> copy = reducedCopy(picture, width, height, &rw, &rh);
        if (!copy.empty()) {
            // This second call also overwrites VarianceSum, which then belongs to the reduced
            // copy.
            const float g3 = MP_MT_CalcOptimizeDeNoiseValue(rw, rh, copy.data(), step, 3);
            if (g3 > g)
                g = 0.5f * g3 + 0.5f * g;
        }
    }
    // 1102500 is 1050 x 1050. Smaller pictures get a lower estimate by the root of their area
    // share: 525 x 525 has a quarter of the area, so g = 0.4 becomes 0.5 x 0.4 x 0.5 = 0.1.
    const float area = std::clamp(static_cast<float>(width) * static_cast<float>(height) / 1102500.0f, 0.0f, 1.0f);
    const float result = std::clamp(std::sqrt(area) * g * 0.5f, 0.0f, 1.999f);
    std::printf("%11.4f ms Estimate DeNoise (All) - %f\r\n", MP_UI_CalcTimeDifference(start), 100.0f * result);
    return result;
}

void MP_UI_ShowDeNoiseRectangles(int width, int height, unsigned short* picture)
{
    const double start = MP_UI_GetActualTime();
    if (picture && width > 2 && height > 2) {
        const int64_t w = width;
        std::vector<short> mask;
        try {
            mask.assign(static_cast<size_t>(w) * height, 0);
        } catch (...) {
            mask.clear();
        }
        // If the mask could not be allocated the picture stays as it is.
        if (!mask.empty()) {
            for (int i = 0; i < NoiseGridam; ++i) {
                if (NoiseGridk[i] < NoiseGridkmin || NoiseGridk[i] > NoiseGridkmin + NoiseGridkspread)
                    continue;
                const int x1 = std::clamp(static_cast<int>(width * NoiseGridx1[i]), 0, width - 1);
                const int x2 = std::clamp(static_cast<int>(width * NoiseGridx2[i]), 0, width - 1);
                const int y1 = std::clamp(static_cast<int>(height * NoiseGridy1[i]), 0, height - 1);
                const int y2 = std::clamp(static_cast<int>(height * NoiseGridy2[i]), 0, height - 1);
                for (int64_t y = y1; y <= y2; ++y)
                    std::fill(mask.begin() + y * w + x1, mask.begin() + y * w + x2 + 1, 32767);
            }
            // The mask is blurred in place, so it is no longer just 0 or 32767; both passes below
            // cut it at the same level, 12287, which keeps the outline on the border of the greyed
            // area.
            const int r = std::max(width, height) / 50;
            if (r >= 1)
                MP_MT_BlurSignedShortBufferKernelSize(r, std::min(2, r), width, height, mask.data(), mask.data(), 2,
                                                      2);
            // Starts at 0 because taskShow2 skips the outermost pixels.
            std::vector<unsigned char> edge(mask.size(), 0);
            ShowVars v{width, height, picture, mask.data(), &edge};
            // Greying has to be finished before the outline is painted, or it would dull outline
            // pixels outside the rectangles from 53739 to 38010.
            MP_RunStripes(taskShow1, &v, 0, height, MP_StripeCount(), MP_STRIPES_COMPLETE);
            MP_RunStripes(taskShow2, &v, 0, height, MP_StripeCount(), MP_STRIPES_COMPLETE);
            // Thickens the outline with the picture size: squares of 3 x 3 below 2000 pixels, 7 x
            // 7 at 4000.
            const int d = std::max(width, height) / 2000;
            for (int64_t y = 1; y < height - 1; ++y)
                for (int64_t x = 1; x < w - 1; ++x) {
                    if (!edge[y * w + x])
                        continue;
                    for (int64_t yy = std::max<int64_t>(0, y - d - 1); yy <= std::min<int64_t>(height - 1, y + d + 1);
                         ++yy)
                        for (int64_t xx = std::max<int64_t>(0, x - d - 1); xx <= std::min<int64_t>(w - 1, x + d + 1);
                             ++xx) {
                            unsigned short* q = picture + (yy * w + xx) * 3;
                            q[0] = q[1] = q[2] = 53739;
                        }
                }
        }
    }
    std::printf("%11.4f ms MP_UI_ShowDeNoiseRectangles\r\n", MP_UI_CalcTimeDifference(start));
}

} // extern "C"
