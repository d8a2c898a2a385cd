// Exposure fusion of the record's slot into a float bitmap or an RGB48
// picture, the fusion curve and metric, the fusion sums of several pictures,
// and the depth and motion side maps.
#include "MP_calc_hdr.h"

#include "MP_alloc.h"
#include "MP_math.h"
#include "MP_pretables.h"
#include "MP_settings.h"
#include "MP_stripejobs.h"
#include "MP_tasks.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Lower bound of a slot's weight in the float fusion, so that a raw weight of 0 or less still
// counts a little and the sum over the slots stays above zero.
constexpr float kFloorWeight = 1.5259022e-05f; // 1 / 65535

// The 16-bit fusions treat a slot with one of these missing as absent and write black.
bool slotComplete(const MP_HDR_DATA* d) { return d->image && d->aweight && d->mweight; }

// Automatic weight plus twice the manual-weight curve at the painted value.
inline int rawWeight(const MP_HDR_DATA* d, int64_t i)
{
    // The offset moves painted values from -32768 upwards onto table indices from 0. i counts
    // pixels, not samples.
    return d->aweight[i] + 2 * MP_mwtemp_table[d->mweight[i] + 32768];
}

// Rows of the record clipped to the picture; false when nothing is left.
bool clipRows(const MP_HDR_DATA* d, int* first, int* end)
{
    *first = std::max(0, *first);
    *end = std::min(d->height, *end);
    // Rows -5 to 120 of a picture 100 high become 0 to 100. The end row is exclusive, and both
    // arguments are changed even when the result is false.
    return d->width > 0 && *first < *end;
}

// The fusions cast scan lines to float and write width * 3 values to each, which holds only for an
// RGBF bitmap of exactly the record's size.
bool bitmapFits(FIBITMAP* bitmap, const MP_HDR_DATA* d)
{
    return FreeImage_GetImageType(bitmap) == FIT_RGBF && static_cast<int>(FreeImage_GetWidth(bitmap)) == d->width &&
           static_cast<int>(FreeImage_GetHeight(bitmap)) == d->height;
}

// The complete slots the float fusions read: the record's list when it has
// entries, else its own slot.
std::vector<MP_HDR_EXPOSURE> fusionSlots(const MP_HDR_DATA* d)
{
    // The entries are copied as pointers, so the images stay with the record. Incomplete entries
    // are dropped, and a list with no complete entry gives an empty result rather than falling
    // back to the record's own slot.
    std::vector<MP_HDR_EXPOSURE> slots;
    if (d->exposures && d->exposurecount > 0) {
        for (int k = 0; k < d->exposurecount; ++k)
            if (d->exposures[k].image && d->exposures[k].weight && d->exposures[k].mweight)
                slots.push_back(d->exposures[k]);
    } else if (slotComplete(d)) {
        slots.push_back({d->image, d->aweight, d->mweight});
    }
    return slots;
}

// The fused value of one pixel and channel: the slots' samples, each times
// its weight over the pixel's sum of weights (1 up to rounding for a single
// slot). `weights` holds one entry per slot.
template <typename Real>
void fuseRow(const std::vector<MP_HDR_EXPOSURE>& slots, int64_t width, int64_t y, Real* out, Real* weights,
             bool doublePrecision)
{
    // Raw weights 300 and 100 become shares 0.75 and 0.25, so samples 65535 and 0 fuse to 0.75.
    // The output is on a 0..1 scale, three values per pixel.
    for (int64_t x = 0; x < width; ++x) {
        const int64_t i = y * width + x;
        Real sum = 0;
        for (size_t k = 0; k < slots.size(); ++k) {
            const int raw = slots[k].weight[i] + 2 * MP_mwtemp_table[slots[k].mweight[i] + 32768];
            // raw is an integer, so testing for less than 1 gives the same floor of 1 / 65535 as
            // the float branch.
            if (doublePrecision)
                weights[k] = raw < 1 ? Real(1) / Real(65535) : Real(raw) / Real(65535);
            else
                weights[k] = static_cast<Real>(std::max(kFloorWeight, static_cast<float>(raw) / 65535.0f));
            sum += weights[k];
        }
        // The sum is 0 when there are no slots; the factor is then 0 and the pixel comes out
        // black.
        const Real inverse = sum > 0 ? Real(1) / sum : sum;
        Real v[3] = {0, 0, 0};
        for (size_t k = 0; k < slots.size(); ++k)
            for (int c = 0; c < 3; ++c)
                v[c] += static_cast<Real>(slots[k].image[i * 3 + c]) / Real(65535) * (weights[k] * inverse);
        out[x * 3] = v[0];
        out[x * 3 + 1] = v[1];
        out[x * 3 + 2] = v[2];
    }
}

// A negative category switches the progress messages off.
void progress(int category, float value)
{
    if (category >= 0)
        C_AddMessage(category, value);
}

// Shared by the stripes of one fusion sum. images holds count pointers to pictures of width x
// height with three samples per pixel, and the tasks write nothing but their own rows of out.
struct SumsVars
{
    unsigned short** images;
    unsigned short* out;
    int width, height, count;
};

const SumsVars& sumsOf(const TaskFuncParams& p) { return *static_cast<const SumsVars*>(p.variables); }

// Clamping comes before the conversion because a float outside the range of unsigned short has no
// defined result. The fraction is cut off, not rounded.
inline unsigned short clampSample(float v) { return static_cast<unsigned short>(std::clamp(v, 0.0f, 65535.0f)); }

// Walks the pixels of a stripe with the eight neighbours' offsets clamped to
// the picture; body(centre index, neighbour indices[8]).
template <typename Body>
void forEachNeighbourhood(const TaskFuncParams& p, Body body)
{
    // For the top left pixel of a picture 10 wide the neighbours are 0, 0, 1, 0, 1, 10, 10, 11, so
    // some of them are the centre itself and add no difference. Neighbours can lie in rows of
    // other stripes, so out must not overlap an input picture.
    const SumsVars& v = sumsOf(p);
    const int64_t w = v.width;
    for (int y = p.y_start; y < p.y_end; ++y) {
        const int64_t ya = std::max(0, y - 1), yb = std::min(v.height - 1, y + 1);
        for (int64_t x = 0; x < w; ++x) {
            const int64_t xl = std::max<int64_t>(0, x - 1), xr = std::min(w - 1, x + 1);
            const int64_t n[8] = {ya * w + xl, ya * w + x, ya * w + xr, y * w + xl,
                                  y * w + xr,  yb * w + xl, yb * w + x, yb * w + xr};
            body(y * w + x, n);
        }
    }
}

// The sum is at most 196605, which a float holds exactly.
inline float sumS(const unsigned short* img, int64_t i)
{
    return static_cast<float>(img[i * 3] + img[i * 3 + 1] + img[i * 3 + 2]);
}

// Sharpness of an image at a pixel: squared differences of S to the eight
// neighbours, without the 0.001 floor.
inline float sharpness(const unsigned short* img, int64_t centre, const int64_t* n)
{
    const float s = sumS(img, centre);
    float weight = 0.0f;
    for (int k = 0; k < 8; ++k) {
        // d is the difference of the channel means on a 0..1 scale. One neighbour that differs by
        // a tenth of the range adds 0.01, and the whole result stays at or below about 8.
        const float d = std::abs(sumS(img, n[k]) - s) / 65535.0f * 0.33333f;
        weight += d * d;
    }
    return weight;
}

// Common frame of the sharpness means: weigh fills one weight per image for the pixel, and the
// samples are averaged with them. The weights need not add up to 1, since the total divides them
// out.
template <typename Weigh>
void weightedMean(const TaskFuncParams& p, Weigh weigh)
{
    const SumsVars& v = sumsOf(p);
    // One buffer per stripe, so stripes share nothing they write. It is reused from pixel to
    // pixel, which means weigh has to set all count entries each time.
    std::vector<float> weights(static_cast<size_t>(std::max(0, v.count)));
    forEachNeighbourhood(p, [&](int64_t centre, const int64_t* n) {
        weigh(centre, n, weights.data());
        float total = 0.0f, acc[3] = {0, 0, 0};
        for (int k = 0; k < v.count; ++k) {
            total += weights[k];
            for (int c = 0; c < 3; ++c)
                acc[c] += weights[k] * static_cast<float>(v.images[k][centre * 3 + c]);
        }
        for (int c = 0; c < 3; ++c)
            v.out[centre * 3 + c] = clampSample(total > 0.0f ? acc[c] / total : 0.0f);
    });
}

// The normalised share of the slot's weight in 15-bit fixed point (2^30 / S
// times the weight, both halved first so the product fits).
int32_t integerShare(int raw)
{
    // The floor of 32 keeps the division away from zero and limits the inverse to 2^25.
    const int32_t weight = std::max(32, raw);
    const int32_t inverse = (1 << 30) / weight;
    // Weight 1024 gives 2^19 * 2^9 >> 15 = 8192, and weight 1000 gives 536870 * 500 >> 15 = 8191.
    // A full share is thus 2^13 or slightly less, which is the scale the callers remove again.
    return static_cast<int32_t>((static_cast<int64_t>(inverse >> 1) * (weight >> 1)) >> 15);
}

// The 16-bit fusions: pixel(raw weight, samples or null for an incomplete
// slot, output pixel) for every pixel of the rows.
template <typename Pixel>
int fuse16(MP_HDR_DATA* data, int firstRow, int endRow, Pixel pixel)
{
    // These fusions read the record's own slot and ignore its list of exposures.
    if (!data || !data->output)
        return MP_ZEROPOINTER;
    // An empty row range counts as success, with nothing written.
    if (!clipRows(data, &firstRow, &endRow))
        return MP_SUCCESS;
    const bool complete = slotComplete(data);
    const int64_t w = data->width;
    // w is 64-bit, so the pixel indices do not overflow on large pictures.
    for (int64_t i = firstRow * w; i < endRow * w; ++i)
        pixel(complete ? rawWeight(data, i) : 0, complete ? data->image + i * 3 : nullptr, data->output + i * 3);
    return MP_SUCCESS;
}

// Checks the arguments once for all stripes, so the tasks can use the image pointers and divide by
// sums over count images without tests of their own.
int runFusionSums(TaskFunc body, unsigned short** images, unsigned short* out, int width, int height, int count)
{
    if (!images || !out)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || count <= 0)
        return MP_BADSIZE;
    for (int k = 0; k < count; ++k)
        if (!images[k])
            return MP_ZEROPOINTER;
    SumsVars v{images, out, width, height, count};
    // The output is written only when the run has started; a run that has
    // begun completes, so no half-written picture is left behind.
    return MP_RunStripes(body, &v, 0, height, MP_LightStripeCount(), MP_STRIPES_FINISH);
}

} // namespace

extern "C" {

// Works in two passes: the first fuses the rows into the bitmap and finds the range of brightness,
// the second stretches that range to 0..1 and applies the gamma. The range covers the given rows
// alone, so fusing a picture in separate parts would stretch each part differently.
int MP_UI_calcHDRfusionIntegralf32toFiBitmap(MP_HDR_DATA* data, int firstRow, int endRow, int category)
{
    if (!data || !data->bitmap)
        return MP_ZEROPOINTER;
    if (!bitmapFits(data->bitmap, data))
        return MP_BADSIZE;
    const int height = data->height;
    int first = firstRow, end = endRow;
    const bool rows = clipRows(data, &first, &end);
    const int64_t w = data->width;
    // Without its row buffer the fusion cannot run; the bitmap keeps
    // whatever it held and the caller must not save it.
    std::unique_ptr<float, decltype(&std::free)> line(
        static_cast<float*>(MP_malloc(MP_ArrayBytes(static_cast<size_t>(std::max<int64_t>(w, 1)), 3, sizeof(float)))),
        &std::free);
    if (!line)
        return MP_OUTOFMEMORY;
    const std::vector<MP_HDR_EXPOSURE> slots = fusionSlots(data);
    std::vector<float> weights(slots.size());
    // Start values outside the 0..1 range of the fused samples, so the first pixel replaces the
    // minimum.
    float minimum = 100000.0f, maximum = 0.0f;
    for (int y = first; rows && y < end; ++y) {
        if (y % 128 == 0)
            progress(category, 0.4f * static_cast<float>(y) / static_cast<float>(height));
        fuseRow<float>(slots, w, y, line.get(), weights.data(), false);
        // FreeImage stores the bottom row first, so picture row y is scan line height - 1 - y.
        float* scan = reinterpret_cast<float*>(FreeImage_GetScanLine(data->bitmap, height - 1 - y));
        for (int64_t x = 0; x < w * 3; x += 3) {
            const float* v = line.get() + x;
            scan[x] = v[0];
            scan[x + 1] = v[1];
            scan[x + 2] = v[2];
            // The range is taken from the mean of the three channels, so a single channel can lie
            // outside it.
            const float mean = (v[0] + v[1] + v[2]) / 3.0f;
            minimum = std::min(minimum, mean);
            maximum = std::max(maximum, mean);
        }
    }
    // A picture of one brightness has no range to stretch: it is left at
    // scale 1 instead of dividing by zero.
    const float scale = maximum != minimum ? 1.0f / (maximum - minimum) : 1.0f;
    progress(category, 0.25f);
    const float gamma = MP_UI_GetHDRGammaValue();
    for (int y = first; rows && y < end; ++y) {
        if (y % 128 == 0)
            progress(category, 0.4f + 0.4f * static_cast<float>(y) / static_cast<float>(height));
        float* scan = reinterpret_cast<float*>(FreeImage_GetScanLine(data->bitmap, height - 1 - y));
        for (int64_t x = 0; x < w * 3; ++x) {
            // With a minimum of 0.2 and a scale of 2, a sample of 0.1 is raised to 0, 0.45 becomes
            // 0.5 and 0.9 becomes 1.4. Values above 1 are kept, as the bitmap holds floats.
            const float v = std::max(0.0f, (scan[x] - minimum) * scale);
            scan[x] = MP_pow(v, gamma);
        }
    }
    progress(category, 0.8f);
    return MP_SUCCESS;
}

// Double precision variant that keeps the fused rows in a buffer of its own and rounds to float
// when writing the bitmap. Unlike the float version it takes the range from single samples instead
// of pixel means, so the stretched values stay within 0..1.
int MP_UI_calcHDRfusionf64toFiBitmap(MP_HDR_DATA* data, int firstRow, int endRow, int category)
{
    if (!data || !data->bitmap)
        return MP_ZEROPOINTER;
    if (!bitmapFits(data->bitmap, data))
        return MP_BADSIZE;
    const int height = data->height;
    int first = firstRow, end = endRow;
    if (!clipRows(data, &first, &end))
        return MP_SUCCESS;
    const int64_t w = data->width;
    // Eight bytes per sample: 4000 x 3000 pixels take 288 MB, which makes a failed allocation a
    // case to expect. It is turned into an error code before the bitmap is touched.
    std::vector<double> copy;
    try {
        copy.resize(static_cast<size_t>(w) * static_cast<size_t>(end - first) * 3);
    } catch (...) {
        return MP_OUTOFMEMORY;
    }
    const std::vector<MP_HDR_EXPOSURE> slots = fusionSlots(data);
    std::vector<double> weights(slots.size());
    double minimum = 1e300, maximum = -1e300;
    for (int y = first; y < end; ++y) {
        if (y % 128 == 0)
            progress(category, 0.4f * static_cast<float>(y) / static_cast<float>(height));
        // The buffer starts at the first clipped row, not at row 0 of the picture.
        double* row = copy.data() + static_cast<size_t>(y - first) * w * 3;
        fuseRow<double>(slots, w, y, row, weights.data(), true);
        float* scan = reinterpret_cast<float*>(FreeImage_GetScanLine(data->bitmap, height - 1 - y));
        for (int64_t x = 0; x < w * 3; ++x) {
            // A first, unstretched version; the second pass replaces it from the double values.
            scan[x] = static_cast<float>(row[x]);
            minimum = std::min(minimum, row[x]);
            maximum = std::max(maximum, row[x]);
        }
    }
    std::printf("Min: %40.38lf - Max: %40.38lf\r\n", minimum, maximum);
    progress(category, 0.25f);
    // A picture of one value would divide by zero; with a range of 1 it becomes 0 throughout.
    const double range = maximum != minimum ? maximum - minimum : 1.0;
    const double gamma = MP_UI_GetHDRGammaValue();
    double smallest = 1e300, largest = 0.0;
    for (int y = first; y < end; ++y) {
        if (y % 128 == 0)
            progress(category, 0.4f + 0.4f * static_cast<float>(y) / static_cast<float>(height));
        double* row = copy.data() + static_cast<size_t>(y - first) * w * 3;
        float* scan = reinterpret_cast<float*>(FreeImage_GetScanLine(data->bitmap, height - 1 - y));
        for (int64_t x = 0; x < w * 3; ++x) {
            // The lower bound of 0 matters for the power: a negative base with a fractional
            // exponent gives NaN.
            const double v = std::pow(std::max(0.0, (row[x] - minimum) / range), gamma);
            scan[x] = static_cast<float>(v);
            // Zeros are left out of the minimum, because a contrast ratio against 0 has no finite
            // value.
            if (v > 0.0)
                smallest = std::min(smallest, v);
            largest = std::max(largest, v);
        }
    }
    // Without a positive value smallest is still 1e300 and largest 0. Setting both to 0 makes the
    // contrast below print as 0.
    if (smallest > largest)
        smallest = largest;
    std::printf("Min: %40.38lf - Max: %40.38lf\r\n", smallest, largest);
    // A range from 0.001 to 1 is a contrast of 1000, or about 9.97 EV.
    const double contrast = smallest > 0.0 ? largest / smallest : 0.0;
    std::printf("Kontrast: %lf -> EV: %lf\r\n", contrast, contrast > 0.0 ? std::log2(contrast) : 0.0);
    progress(category, 0.8f);
    return MP_SUCCESS;
}

void MP_calcHDRSigmoidCoefficients(float* slope, float* offset, float* low, float* high, float s)
{
    const float a = std::abs(s - 0.5f) * 2.0f * 0.7f + 0.1f;
    const float b = 1.732f - 1.722f * s;
    if (slope)
        *slope = a;
    if (offset)
        *offset = b;
    if (low)
        *low = 1.0f / (b * std::exp(5.0f * a) + 1.0f);
    if (high)
        *high = 1.0f / (b * std::exp(-5.0f * a) + 1.0f);
}

// Weight of a colour under the chosen metric, for channels in 0..1. The metrics differ mainly in
// how they treat dark pixels: black scores 1 in metrics 0 to 2, 0.9 in 3, 0.19 in 4 and 0.1 in 5
// and 6.
float MP_calcHDRfusionMetricValue(int metric, float r, float g, float b)
{
    const float m = (r + g + b) * 0.33333f;
    // The 0.01 keeps q at 0.1 for black, so the metrics that multiply by q do not drop to 0 there.
    const float q = std::sqrt(0.99f * m + 0.01f);
    const float p = r * g * b;
    float v = 0.0f;
    switch (metric) {
    case 0: v = 1.0f - m; break;
    case 1: v = (1.0f - p) * (1.0f - p); break;
    case 2: v = 1.0f - std::min(r, std::min(g, b)); break;
    case 3: v = (1.0f - q) * (1.0f - m); break;
    case 4: v = 0.1f * (1.0f - m) + 0.9f * q * (1.0f - p); break;
    case 5: v = 0.1f * (1.0f - m) + 0.9f * m * (1.0f - p); break;
    case 6: v = (1.0f - m) * (1.0f - m) * q * (1.0f - p); break;
    default: break;
    }
    const float L = MP_UI_GetIntegralHDRFusionLightProtect();
    // Compresses the metric into L..1: with L = 0.2 a value of 0.5 becomes 0.6. An unknown metric
    // has v = 0 and returns L itself.
    return L + (1.0f - L) * v;
}

int MP_UI_64_calcHDRfusion(MP_HDR_DATA* data, int firstRow, int endRow)
{
    return fuse16(data, firstRow, endRow, [](int raw, const unsigned short* sample, unsigned short* out) {
        uint64_t acc[3] = {0, 0, 0};
        if (sample) {
            const uint32_t weight = static_cast<uint32_t>(std::max(32, raw));
            // The weight times its own truncated inverse, so g is 2^31 or slightly less and still
            // fits 32 unsigned bits. Weight 1000 gives 2147483000, and a sample of 65535 then
            // comes out as 65534 after the shift by 31.
            const uint32_t g = static_cast<uint32_t>((uint64_t{1} << 31) / weight) * weight;
            for (int c = 0; c < 3; ++c)
                acc[c] += static_cast<uint64_t>(g) * sample[c];
        }
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<unsigned short>(std::min<uint64_t>(65535, acc[c] >> 31));
    });
}

int MP_UI_32_calcHDRfusion(MP_HDR_DATA* data, int firstRow, int endRow)
{
    return fuse16(data, firstRow, endRow, [](int raw, const unsigned short* sample, unsigned short* out) {
        int32_t acc[3] = {0, 0, 0};
        if (sample) {
            // With a share of at most 8192 the product stays below 2^29 and fits int32_t. A share
            // of 8191 turns 65535 into 65527.
            const int32_t g = integerShare(raw);
            for (int c = 0; c < 3; ++c)
                acc[c] += g * sample[c];
        }
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<unsigned short>(std::clamp(acc[c] >> 13, 0, 65535));
    });
}

int MP_UI_calcHDRfusionIntegral(MP_HDR_DATA* data, int firstRow, int endRow)
{
    return fuse16(data, firstRow, endRow, [](int raw, const unsigned short* sample, unsigned short* out) {
        float acc[3] = {0, 0, 0};
        if (sample) {
            // The constant is 2^-29, so a full share of 8192 becomes 1 / 65536 and brings the
            // sample into 0..1 in the same step. The output loop scales back by 65535.
            const float factor = static_cast<float>(integerShare(raw)) * (1.0f / 536870912.0f);
            for (int c = 0; c < 3; ++c)
                acc[c] += static_cast<float>(sample[c]) * factor;
        }
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<unsigned short>(std::clamp(static_cast<int>(65535.0f * acc[c]), 0, 65535));
    });
}

// The 64-bit variant is the default; it loses less to truncation than the two built on
// integerShare.
int MP_UI_calcHDRfusion(MP_HDR_DATA* data, int firstRow, int endRow)
{
    if (!data || !data->output)
        return MP_ZEROPOINTER;
    return MP_UI_64_calcHDRfusion(data, firstRow, endRow);
}

// Leaves the maps untouched; the fusions normalise the weights pixel by pixel as they read them.
int MP_UI_normalizeWeightmaps(MP_HDR_DATA* /*data*/, int /*firstRow*/, int /*endRow*/, int /*unused*/)
{
    return MP_SUCCESS;
}

// The integer mean drops the fraction: 10, 11 and 11 give 10.
void MP_task_calcFusionSums_average(TaskFuncParams p)
{
    const SumsVars& v = sumsOf(p);
    const int64_t w = v.width;
    for (int64_t i = p.y_start * w; i < p.y_end * w; ++i)
        for (int c = 0; c < 3; ++c) {
            int64_t sum = 0;
            for (int k = 0; k < v.count; ++k)
                sum += v.images[k][i * 3 + c];
            v.out[i * 3 + c] = static_cast<unsigned short>(std::clamp<int64_t>(sum / std::max(1, v.count), 0, 65535));
        }
}

void MP_task_calcFusionSums_sharpness(TaskFuncParams p)
{
    const SumsVars& v = sumsOf(p);
    weightedMean(p, [&](int64_t centre, const int64_t* n, float* weights) {
        // The added 0.001 lets flat areas, where no image shows detail, become a plain average.
        // Sharpness 0.009 against 0 gives weights 0.010 and 0.001, a ratio of 10 to 1.
        for (int k = 0; k < v.count; ++k)
            weights[k] = sharpness(v.images[k], centre, n) + 0.001f;
    });
}

// Weighs each channel by its own sharpness, so red and blue of one output pixel can come mainly
// from different images.
void MP_task_calcFusionSums_rgbsharpness(TaskFuncParams p)
{
    const SumsVars& v = sumsOf(p);
    forEachNeighbourhood(p, [&](int64_t centre, const int64_t* n) {
        for (int c = 0; c < 3; ++c) {
            float total = 0.0f, acc = 0.0f;
            for (int k = 0; k < v.count; ++k) {
                const unsigned short* img = v.images[k];
                const float s = static_cast<float>(img[centre * 3 + c]);
                float weight = 0.001f;
                for (int j = 0; j < 8; ++j) {
                    const float d = std::abs(static_cast<float>(img[n[j] * 3 + c]) - s) / 65535.0f;
                    weight += d * d;
                }
                total += weight;
                acc += weight * s;
            }
            // Each image adds at least 0.001 to total, so the division needs no test as long as
            // count is above 0.
            v.out[centre * 3 + c] = clampSample(acc / total);
        }
    });
}

// Copies the pixel of the sharpest image unchanged instead of mixing, so no new colours arise but
// neighbouring pixels can switch between images.
void MP_task_calcFusionSums_maxsharpness(TaskFuncParams p)
{
    const SumsVars& v = sumsOf(p);
    forEachNeighbourhood(p, [&](int64_t centre, const int64_t* n) {
        int bestImage = 0;
        float best = -1.0f;
        for (int k = 0; k < v.count; ++k) {
            const float s = sharpness(v.images[k], centre, n) + 0.001f;
            // The strict comparison leaves ties to the earlier image, and the start value of -1
            // lets the first image win in flat areas.
            if (s > best) {
                best = s;
                bestImage = k;
            }
        }
        for (int c = 0; c < 3; ++c)
            v.out[centre * 3 + c] = v.images[bestImage][centre * 3 + c];
    });
}

void MP_task_calcFusionSums_normmaxsharpness(TaskFuncParams p)
{
    const SumsVars& v = sumsOf(p);
    weightedMean(p, [&](int64_t centre, const int64_t* n, float* weights) {
        // Starting at 0.001 keeps the division defined when no image shows detail.
        float largest = 0.001f;
        for (int k = 0; k < v.count; ++k) {
            weights[k] = sharpness(v.images[k], centre, n);
            largest = std::max(largest, weights[k]);
        }
        for (int k = 0; k < v.count; ++k)
            weights[k] = std::max(0.001f, weights[k] / largest);
    });
}

// Stretches the weights between the least and the most sharp image, which separates them more than
// dividing by the largest: 0.02, 0.015 and 0.01 become 1, 0.5 and 0.001.
void MP_task_calcFusionSums_normminmaxsharpness(TaskFuncParams p)
{
    const SumsVars& v = sumsOf(p);
    weightedMean(p, [&](int64_t centre, const int64_t* n, float* weights) {
        float largest = -1.0f, smallest = 1e30f;
        for (int k = 0; k < v.count; ++k) {
            weights[k] = sharpness(v.images[k], centre, n);
            largest = std::max(largest, weights[k]);
            smallest = std::min(smallest, weights[k]);
        }
        // When the images are equally sharp the floor avoids a division by zero, all weights
        // become 0.001 and the result is their plain average.
        const float range = std::max(0.001f, largest - smallest);
        for (int k = 0; k < v.count; ++k)
            weights[k] = std::max(0.001f, (weights[k] - smallest) / range);
    });
}

int MP_MT_calcFusionSums_Average(unsigned short** images, unsigned short* out, int width, int height, int count)
{
    return runFusionSums(MP_task_calcFusionSums_average, images, out, width, height, count);
}

// Uses the per-channel weighting, not the task that picks a single sharpest image.
int MP_MT_calcFusionSums_Sharpest(unsigned short** images, unsigned short* out, int width, int height, int count)
{
    return runFusionSums(MP_task_calcFusionSums_rgbsharpness, images, out, width, height, count);
}

// Fills the clipped rows with one constant, 65535 when inverted and 0 otherwise. output and the
// slot's planes must be present, but their contents do not enter the map.
int MP_UI_calcDepthMapFusion(MP_HDR_DATA* data, int firstRow, int endRow, int invert)
{
    if (!data || !data->output || !data->depthoutput || !slotComplete(data))
        return MP_ZEROPOINTER;
    if (!clipRows(data, &firstRow, &endRow))
        return MP_SUCCESS;
    const int64_t w = data->width;
    std::fill(data->depthoutput + firstRow * w, data->depthoutput + endRow * w,
              static_cast<unsigned short>(invert ? 65535 : 0));
    return MP_SUCCESS;
}

} // extern "C"
