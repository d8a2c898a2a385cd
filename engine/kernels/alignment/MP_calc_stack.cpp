/*
 * Calibrates and combines frames of interleaved 16-bit RGB samples: it sums them, subtracts bias,
 * repairs hot pixels, levels them with a flat frame, reduces several to one by clipping, and draws
 * geometry opacity maps and their borders. The exported functions check their arguments, fill a
 * StackVars or ClipVars on their own stack and pass it to MP_RunStripes, whose tasks handle rows
 * y_start to y_end - 1. Stripes share that struct but write separate rows, so no locks are used.
 * The dark frame repair needs an order: flags first, then passes that swap two buffers.
 */
#include "MP_calc_stack.h"

#include "MP_calc.h"
#include "MP_defs.h"
#include "MP_geometry.h"
#include "MP_lumstat.h"
#include "MP_math.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "MP_stripejobs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// One struct serves several tasks. Callers value-initialise it and set just the fields their task
// reads; the rest stay zero or null.
struct StackVars
{
    int width, height;
    unsigned short* picture;
    const unsigned short* frame; // bias, dark or flat frame, or the added picture
    unsigned int* accumulator;
    // dark frame
    const unsigned short* darkSource;
    unsigned short* darkDestination;
    unsigned short* flags;
    int radius, threshold;
    int WR, WG, WB;
    // flat frame
    float L, sR, sG, sB, strength, wr, wg, wb;
    // geometry
    unsigned short* map;
    const unsigned short* mapIn;
    MP_Params* params;
};

const StackVars& varsOf(const TaskFuncParams& p) { return *static_cast<const StackVars*>(p.variables); }

// An index in samples, widened before multiplying: row 30000 at width 30000 starts at
// 2,700,000,000, beyond a 32-bit int.
int64_t rowStart(const StackVars& v, int y) { return static_cast<int64_t>(y) * v.width * 3; }

// Adds to what the accumulator already holds, so it must be cleared before the first frame. From
// zero, 32 bits hold 65537 frames at full scale.
void taskAddToStack(TaskFuncParams p)
{
    const StackVars& v = varsOf(p);
    for (int64_t i = rowStart(v, p.y_start); i < rowStart(v, p.y_end); ++i)
        v.accumulator[i] += v.frame[i];
}

// The difference is taken as int and stops at 0: 100 - 130 gives 0, where a 16-bit wrap would give
// 65506.
void taskBias(TaskFuncParams p)
{
    const StackVars& v = varsOf(p);
    for (int64_t i = rowStart(v, p.y_start); i < rowStart(v, p.y_end); ++i)
        v.picture[i] = static_cast<unsigned short>(std::max(0, v.picture[i] - v.frame[i]));
}

// Bits 0 to 2 mark the pixel's own hot channels; bits 4 to 6 add those of its four direct
// neighbours. A pixel whose left neighbour alone is hot in red gets 0x10, a pixel hot in red
// itself 0x11. At the picture edge the pixel stands in for the missing neighbour.
void taskDarkFlags(TaskFuncParams p)
{
    const StackVars& v = varsOf(p);
    const int64_t w = v.width;
    auto hot = [&](int64_t x, int64_t y) {
        const unsigned short* d = v.frame + (y * w + x) * 3;
        return (d[0] > v.threshold ? 1 : 0) | (d[1] > v.threshold ? 2 : 0) | (d[2] > v.threshold ? 4 : 0);
    };
    for (int64_t y = p.y_start; y < p.y_end; ++y)
        for (int64_t x = 0; x < w; ++x) {
            const int own = hot(x, y);
            const int near = own | hot(x, std::max<int64_t>(0, y - 1)) | hot(x, std::min<int64_t>(v.height - 1, y + 1)) |
                             hot(std::max<int64_t>(0, x - 1), y) | hot(std::min<int64_t>(w - 1, x + 1), y);
            v.flags[y * w + x] = static_cast<unsigned short>(own | (near << 4));
        }
}

// Repairs all three channels of a pixel as soon as one near bit is set. It reads neighbours from
// the source, so source and destination must be different buffers, and unflagged pixels are copied
// because the next pass reads the destination as a whole picture.
void taskDarkRepair(TaskFuncParams p)
{
    const StackVars& v = varsOf(p);
    const int64_t w = v.width;
    for (int64_t y = p.y_start; y < p.y_end; ++y)
        for (int64_t x = 0; x < w; ++x) {
            const unsigned short* s = v.darkSource + (y * w + x) * 3;
            unsigned short* d = v.darkDestination + (y * w + x) * 3;
            if (!(v.flags[y * w + x] & 0x70)) {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
                continue;
            }
            int64_t clear[3] = {0, 0, 0}, clearCount[3] = {0, 0, 0}, all[3] = {0, 0, 0}, count = 0;
            for (int64_t yy = std::max<int64_t>(0, y - v.radius); yy <= std::min<int64_t>(v.height - 1, y + v.radius);
                 ++yy)
                for (int64_t xx = std::max<int64_t>(0, x - v.radius); xx <= std::min<int64_t>(w - 1, x + v.radius);
                     ++xx) {
                    const unsigned short* q = v.darkSource + (yy * w + xx) * 3;
                    const int f = v.flags[yy * w + xx];
                    ++count;
                    for (int c = 0; c < 3; ++c) {
                        all[c] += q[c];
                        if (!(f & (1 << c))) {
                            clear[c] += q[c];
                            ++clearCount[c];
                        }
                    }
                }
            // The pixel's own brightness decides how much of it survives: dark pixels take the
            // average, bright ones keep their value. With weights adding up to 16384, grey 32768
            // gives l = 8192 and k = 8192, so an average of 1000 yields (1000 + 32768) / 2 =
            // 16884.
            const int64_t l = std::clamp<int64_t>(
                (static_cast<int64_t>(v.WG) * s[1] + static_cast<int64_t>(v.WR) * s[0] + static_cast<int64_t>(v.WB) * s[2]) >>
                    16,
                0, 16383);
            const int64_t k = 16384 - l;
            for (int c = 0; c < 3; ++c) {
                // Averages samples not hot in this channel, or the whole window if there are none.
                // count is at least 1, since the window contains the pixel itself.
                const int64_t a = clearCount[c] ? clear[c] / clearCount[c] : all[c] / count;
                d[c] = static_cast<unsigned short>(std::min<int64_t>(65535, (a * k + s[c] * l) >> 14));
            }
        }
}

void taskFlat(TaskFuncParams p)
{
    const StackVars& v = varsOf(p);
    // Flat samples stay on the 16-bit scale; L x 65535 brings the mean there.
    const float inv = 1.0f / 65535.0f;
    for (int64_t i = rowStart(v, p.y_start); i < rowStart(v, p.y_end); i += 3) {
        const float FR = v.frame[i], FG = v.frame[i + 1], FB = v.frame[i + 2];
        const float lumF = std::max(inv, v.wr * FR + v.wg * FG + v.wb * FB);
        const float sumF = std::max(inv, FR + FG + FB);
        const float s = v.strength;
        const float gain = s * v.L * 65535.0f / lumF + (1.0f - s);
        const float shares[3] = {v.sR, v.sG, v.sB};
        const float F[3] = {FR, FG, FB};
        for (int c = 0; c < 3; ++c) {
            // Both shares are scaled so that 1 is neutral: a mean share of 1.0 against 1.2 in this
            // flat pixel gives a factor of 0.8 at full strength.
            const float out = static_cast<float>(v.picture[i + c]) * gain * (1.0f + s * (shares[c] - 3.0f * F[c] / sumF));
            v.picture[i + c] = out > 65535.0f ? 65535 : (out < 0.0f ? 0 : static_cast<unsigned short>(out));
        }
    }
}

void taskGeometryMap(TaskFuncParams p)
{
    const StackVars& v = varsOf(p);
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v.width; ++x)
            v.map[static_cast<int64_t>(y) * v.width + x] =
                v.params->geometry_needed == 0
                    ? 65535
                    : static_cast<unsigned short>(
                          MP_calcGeometryMethodOpacity(x, y, v.width, v.height, 3, v.params) * 65535.0f);
}

// Looks at the 13 pixels within two steps and lightens those where zero and non-zero map values
// meet, halfway to white: 1001 becomes 33268. Coordinates are clamped, so the picture edge alone
// does not count as a border.
void taskGeometryBorder(TaskFuncParams p)
{
    const StackVars& v = varsOf(p);
    static const int offsets[13][2] = {{0, -2}, {-1, -1}, {0, -1}, {1, -1}, {-2, 0}, {-1, 0}, {0, 0},
                                       {1, 0},  {2, 0},   {-1, 1}, {0, 1},  {1, 1},  {0, 2}};
    const int64_t w = v.width;
    for (int64_t y = p.y_start; y < p.y_end; ++y)
        for (int64_t x = 0; x < w; ++x) {
            bool zero = false, other = false;
            for (const auto& o : offsets) {
                const int64_t xx = std::clamp<int64_t>(x + o[0], 0, w - 1), yy = std::clamp<int64_t>(y + o[1], 0, v.height - 1);
                (v.mapIn[yy * w + xx] == 0 ? zero : other) = true;
            }
            if (zero && other)
                for (int c = 0; c < 3; ++c) {
                    unsigned short& s = v.picture[(y * w + x) * 3 + c];
                    s = static_cast<unsigned short>((s + 65535) >> 1);
                }
        }
}

// Fixed point with 14 fractional bits, matching the shifts in taskDarkRepair: 0.25 becomes 4096.
void integerWeights(int* WR, int* WG, int* WB)
{
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    *WR = static_cast<int>(r * 16384.0f);
    *WG = static_cast<int>(g * 16384.0f);
    *WB = static_cast<int>(b * 16384.0f);
}

int run(TaskFunc body, StackVars& v)
{
    return MP_RunStripes(body, &v, 0, v.height, MP_LightStripeCount(), MP_STRIPES_FINISH);
}

// Filled by position in MP_MT_CalcSigmaClipping, so the field order must match the initialiser
// there.
struct ClipVars
{
    int mode, count, rows, width, first;
    const unsigned short* const* frames;
    float kappaLow, kappaHigh;
    int* output;
    int* rejected; // three per stripe
};

// Reduces N samples per channel to one value. Mode 1 takes the median, mode 2 averages samples
// near the median, and mode 3 averages samples near the mean of their sorted neighbours. A null
// frame or failed allocation ends the stripe with its output rows unwritten.
void taskSigmaClipping(TaskFuncParams p)
{
    const ClipVars& v = *static_cast<const ClipVars*>(p.variables);
    const int N = v.count;
    for (int k = 0; k < N; ++k)
        if (!v.frames[k])
            return;
    std::vector<unsigned short> samples[3];
    try {
        for (auto& s : samples)
            s.resize(static_cast<size_t>(N));
    } catch (...) {
        return;
    }
    int rejected[3] = {0, 0, 0};
    const int64_t w = v.width;
    for (int64_t r = p.y_start; r < p.y_end; ++r)
        for (int64_t x = 0; x < w; ++x) {
            // The frames hold just the requested rows, the output the whole picture: with first =
            // 200, frame row 0 goes to output row 200.
            int* out = v.output + ((v.first + r) * w + x) * 3;
            for (int c = 0; c < 3; ++c) {
                unsigned short* s = samples[c].data();
                int64_t sum = 0;
                for (int k = 0; k < N; ++k) {
                    s[k] = v.frames[k][(r * w + x) * 3 + c];
                    sum += s[k];
                }
                const float mu = static_cast<float>(sum) / static_cast<float>(N) / 65535.0f;
                float variance = 0.0f;
                if (v.mode != 1)
                    for (int k = 0; k < N; ++k) {
                        const float d = s[k] / 65535.0f - mu;
                        variance += d * d;
                    }
                const float sigma = std::sqrt(variance / static_cast<float>(N));
                // The median and the windows of mode 3 need sorted samples. For even N, s[N / 2]
                // is the upper middle one: the third smallest of four.
                MP_UI_quickSortInsertion_ushort_single(s, 0, N - 1);
                int kept = 0;
                int64_t keptSum = 0;
                int result = 0;
                if (v.mode == 1) {
                    result = s[N / 2];
                    kept = 1;
                } else if (v.mode == 2) {
                    // Samples 100, 100, 100, 100 and 1000 have a mean of 280 and a sigma of 360 on
                    // the 16-bit scale. With both kappas at 1.5 the upper bound is about 640, so
                    // 1000 is rejected and the result is 100.
                    const float m = s[N / 2] / 65535.0f;
                    const int lower = static_cast<int>((m - v.kappaLow * sigma) * 65535.0f);
                    const int upper = static_cast<int>((m + v.kappaHigh * sigma) * 65535.0f);
                    for (int k = 0; k < N; ++k)
                        if (s[k] >= lower && s[k] <= upper) {
                            ++kept;
                            keptSum += s[k];
                        }
                } else {
                    for (int k = 0; k < N; ++k) {
                        // Up to four sorted neighbours on either side, fewer at the ends: k = 0
                        // sees at most five samples, a middle one nine.
                        const int lo = std::max(0, k - 4), hi = std::min(N, k + 5);
                        int64_t windowSum = 0;
                        for (int j = lo; j < hi; ++j)
                            windowSum += s[j];
                        const float lambda = static_cast<float>(windowSum) / static_cast<float>(hi - lo);
                        const int lower = static_cast<int>(lambda - 65535.0f * v.kappaLow * sigma);
                        const int upper = static_cast<int>(lambda + 65535.0f * v.kappaHigh * sigma);
                        if (s[k] >= lower && s[k] <= upper) {
                            ++kept;
                            keptSum += s[k];
                        }
                    }
                }
                if (v.mode != 1)
                    result = kept ? static_cast<int>(keptSum / kept) : 0;
                out[c] = result;
                rejected[c] += N - kept;
            }
        }
    // Counted locally and stored once in the stripe's own three slots, so stripes do not write to
    // each other's counters.
    for (int c = 0; c < 3; ++c)
        v.rejected[p.thread_index * 3 + c] = rejected[c];
}

} // namespace

extern "C" {

int MP_UI_calcAddToStack(int width, int height, unsigned int* accumulator, const unsigned short* picture)
{
    if (!accumulator || !picture)
        return MP_ZEROPOINTER;
    StackVars v{};
    v.width = width;
    v.height = height;
    v.accumulator = accumulator;
    v.frame = picture;
    return width > 0 ? run(taskAddToStack, v) : MP_SUCCESS;
}

int MP_UI_CalibrateBiasFrame(unsigned short* picture, const unsigned short* bias, int width, int height)
{
    const double start = MP_UI_GetActualTime();
    int result = MP_ZEROPOINTER;
    if (picture && bias) {
        StackVars v{};
        v.width = width;
        v.height = height;
        v.picture = picture;
        v.frame = bias;
        result = width > 0 ? run(taskBias, v) : MP_SUCCESS;
    }
    std::printf("MP_UI_CalibrateBiasFrame: %f ms \r\n", MP_UI_CalcTimeDifference(start));
    return result;
}

int MP_UI_CalibrateDarkFrame(int iterations, unsigned short* picture, const unsigned short* dark, unsigned width,
                             int height, int radius, int threshold)
{
    const double start = MP_UI_GetActualTime();
    // A negative radius has no window: it is taken as 0, the pixel alone.
    radius = std::clamp(radius, 0, static_cast<int>(std::max<unsigned>(width, static_cast<unsigned>(std::max(height, 0)))));
    // An iteration count below 1 still gives one pass.
    const int passes = std::max(1, iterations);
    int result = MP_ZEROPOINTER;
    int ran = 0;
    if (picture && dark && width > 0 && height > 0 && width < 0x7fffffffu) {
        const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
        std::vector<unsigned short> second, flags;
        try {
            second.resize(pixels * 3);
            flags.resize(pixels);
        } catch (...) {
            // If just the flags failed to allocate, second is already filled; emptying it lets the
            // one test below cover both failures.
            second.clear();
        }
        if (second.empty()) {
            result = MP_OUTOFMEMORY;
        } else if (MP_UI_GetIsCalculatingCancelRequest()) {
            // Cancelling is tested here, before any pass, because from the second pass on the
            // picture itself is a destination.
            result = MP_CANCELLED;
        } else {
            StackVars v{};
            v.width = static_cast<int>(width);
            v.height = height;
            v.frame = dark;
            v.flags = flags.data();
            v.radius = radius;
            v.threshold = threshold;
            integerWeights(&v.WR, &v.WG, &v.WB);
            MP_RunStripes(taskDarkFlags, &v, 0, height, MP_LightStripeCount(), MP_STRIPES_COMPLETE);
            unsigned short* buffers[2] = {picture, second.data()};
            for (ran = 0; ran < passes; ++ran) {
                // Pass 0 reads the picture and writes second, pass 1 goes back, and so on. An odd
                // number of passes therefore ends in second and needs the copy below.
                v.darkSource = buffers[ran % 2];
                v.darkDestination = buffers[(ran + 1) % 2];
                MP_RunStripes(taskDarkRepair, &v, 0, height, MP_LightStripeCount(), MP_STRIPES_COMPLETE);
            }
            if (passes % 2 == 1)
                std::memcpy(picture, second.data(), pixels * 3 * sizeof(unsigned short));
            result = MP_SUCCESS;
        }
    }
    std::printf("MP_UI_CalibrateDarkFrame: s=%d, It=%d, sigma=%d - %f ms \r\n", radius, ran, threshold,
                MP_UI_CalcTimeDifference(start));
    return result;
}

int MP_UI_CalibrateFlatFrame(unsigned short* picture, const unsigned short* flat, int width, int height,
                             float strength)
{
    const double start = MP_UI_GetActualTime();
    float L = 0.5f, r = 0.5f, g = 0.5f, b = 0.5f;
    int result = MP_ZEROPOINTER;
    if (picture && flat && width > 0 && height > 0) {
        MP_MT_GetAverageLumRGBFull(flat, &L, &r, &g, &b, static_cast<float>(width), static_cast<float>(height));
        StackVars v{};
        v.width = width;
        v.height = height;
        v.picture = picture;
        v.frame = flat;
        // Scales the three shares to add up to 3: means of 0.5, 0.4 and 0.3 become 1.25, 1.0 and
        // 0.75. The floor avoids dividing by zero on a black flat.
        const float t = 3.0f / std::max(0.001f, (r + g + b) * 65535.0f);
        v.L = L;
        v.sR = r * 65535.0f * t;
        v.sG = g * 65535.0f * t;
        v.sB = b * 65535.0f * t;
        v.strength = strength;
        MP_UI_GetLuminanzConvRGB(&v.wr, &v.wg, &v.wb);
        result = run(taskFlat, v);
    }
    std::printf("MP_UI_CalibrateFlatFrame %f (%f,%f,%f): %f - %f ms \r\n", L, r, g, b, strength,
                MP_UI_CalcTimeDifference(start));
    return result;
}

int MP_UI_calcPixelGeomtries(int width, int height, int, unsigned short* map, int, int, MP_Params* params)
{
    if (!map || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // The preparation must come before the stripes, which share params; if it fails, its code is
    // returned and the map is not written.
    const int prepared = MP_calcPrepareGeometry(width, height, 0, params);
    if (prepared != MP_SUCCESS)
        return prepared;
    StackVars v{};
    v.width = width;
    v.height = height;
    v.map = map;
    v.params = params;
    return MP_RunStripes(taskGeometryMap, &v, 0, height, MP_StripeCount(), MP_STRIPES_FINISH);
}

int MP_UI_calcPixelGeomtriesBorder(int width, int height, unsigned short* picture, const unsigned short* map)
{
    if (!picture || !map)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    StackVars v{};
    v.width = width;
    v.height = height;
    v.picture = picture;
    v.mapIn = map;
    return MP_RunStripes(taskGeometryBorder, &v, 0, height, MP_StripeCount(), MP_STRIPES_FINISH);
}

// Handles rows firstRow to endRow - 1, so a picture can be processed in blocks. Invalid arguments
// return silently with the output and counters unchanged.
void MP_MT_CalcSigmaClipping(int mode, int count, int firstRow, int endRow, int width,
                             const unsigned short* const* frames, float kappaLow, float kappaHigh, int* output,
                             int* rejectedR, int* rejectedG, int* rejectedB)
{
    if (mode < 1 || mode > 3 || count < 1 || !frames || !output || width <= 0 || endRow <= firstRow ||
        firstRow < 0)
        return;
    const int stripes = 2 * std::max(1, MP_UI_GetIdealThreadCount());
    // Zero-filled, so stripes that got no rows or returned early add nothing to the totals.
    std::vector<int> rejected(static_cast<size_t>(stripes) * 3, 0);
    ClipVars v{mode, count, endRow - firstRow, width, firstRow, frames, kappaLow, kappaHigh, output,
               rejected.data()};
    if (MP_RunStripes(taskSigmaClipping, &v, 0, endRow - firstRow, stripes, MP_STRIPES_FINISH) != MP_SUCCESS)
        return;
    // Counts are added to the caller's values, so they build up over several blocks and must be
    // cleared before the first. A null counter is skipped.
    int* counters[3] = {rejectedR, rejectedG, rejectedB};
    for (int s = 0; s < stripes; ++s)
        for (int c = 0; c < 3; ++c)
            if (counters[c])
                *counters[c] += rejected[static_cast<size_t>(s) * 3 + c];
}

} // extern "C"
