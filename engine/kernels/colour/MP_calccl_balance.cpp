/*
 * Measures the mean colour of the darkest and of the brightest samples of a picture and stretches
 * each channel linearly between the two. Both entry points check their arguments, take one work
 * block, measure the source and pass two points per channel to runBalance. They differ in whether
 * the points are softened first and whether each channel has its own sliders. runBalance turns
 * points and sliders into an offset and a factor, fills one table per channel and starts either
 * the table task or fullTask, which computes the stretch in floating point. Measuring must be over
 * before the row pass may write to a shared buffer.
 */
#include "MP_calccl_balance.h"

#include "MP_alloc.h"
#include "MP_calccl_frame.h"
#include "MP_math.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// One entry for each 16-bit value; the histogram and the three tables are all indexed this way.
constexpr int kTableEntries = 65536;

struct BalanceVars
{
    // The table pointers lead into the work block of the entry point, so they hold only as long as
    // that block lives.
    MP_CCLookupVars lookup; // frame and the three channel tables
    float low[3];
    float scale[3]; // 1 / (high - low)
};

// The measured mean colours of the darkest and the brightest samples.
struct Measurement
{
    float dark[3];
    float bright[3];
};

// Every o-th pixel in both directions, o from the shorter side.
int sampleStep(int w, int h)
{
    // A 6000 x 4000 picture has a shorter side of 4000, so o is 4 and 1500 x 1000 samples are
    // read. Beyond 1500 the step no longer grows.
    const int m = MP_imin(w, h);
    return m <= 500 ? 1 : (m <= 1000 ? 2 : (m <= 1500 ? 3 : 4));
}

// Shadow share s and light share t select the darkest and brightest samples
// by their channel mean; their mean colours are the measurement.
Measurement measure(const unsigned short* source, int w, int h, float s, float t, unsigned* histogram)
{
    const int o = sampleStep(w, h);
    std::memset(histogram, 0, kTableEntries * sizeof(unsigned));
    long long N = 0;
    for (int y = 0; y < h; y += o)
        for (int x = 0; x < w; x += o) {
            const unsigned short* p = source + (static_cast<size_t>(y) * static_cast<size_t>(w) + x) * 3;
            // The three values add up to at most 196605, and 196605 x 0.33333 is about 65534.3, so
            // even pure white lands in bin 65534.
            const float mean = static_cast<float>(p[0] + p[1] + p[2]) * 0.33333f;
            ++histogram[mean >= 65535.0f ? 65535 : static_cast<int>(mean)];
            ++N;
        }

    const float Nf = static_cast<float>(N);
    // s = 1 (slider at 0.5) stands for 0.25 %: of 1,000,000 samples A is about 2500, and shadow is
    // the first bin where the count from below reaches it. With s = 0 bin 0 already passes.
    const float a = s * 0.0025f * Nf;
    // The negated test also turns NaN into 0, and the upper limit keeps the value within the range
    // of long long.
    const long long A = !(a > 0.0f) ? 0 : static_cast<long long>(MP_min(a, 4.6e18f));
    int shadow = kTableEntries - 1;
    long long sum = 0;
    for (int i = 0; i < kTableEntries; ++i) {
        sum += histogram[i];
        if (sum >= A) {
            shadow = i;
            break;
        }
    }
    const float b = Nf * (1.0f - t * 0.0025f);
    const long long B = !(b > 0.0f) ? 0 : static_cast<long long>(MP_min(b, 4.6e18f));
    int light = 0;
    // After the subtraction this counts the samples darker than bin i. With t = 1 and 1,000,000
    // samples B is about 997,500, so roughly 2500 samples or more lie in bin light and above.
    long long below = N;
    for (int i = kTableEntries - 1; i >= 0; --i) {
        below -= histogram[i];
        if (below <= B) {
            light = i;
            break;
        }
    }

    // The test compares the untruncated mean with the truncated bins.
    const float darkLimit = static_cast<float>(shadow) / 65535.0f;
    const float brightLimit = static_cast<float>(light) / 65535.0f;
    // Double, because a float sum over a million samples would lose part of the small addends.
    double darkSum[3] = {}, brightSum[3] = {};
    long long darkCount = 0, brightCount = 0;
    for (int y = 0; y < h; y += o)
        for (int x = 0; x < w; x += o) {
            const unsigned short* p = source + (static_cast<size_t>(y) * static_cast<size_t>(w) + x) * 3;
            const float c[3] = {p[0] * MP_INV65535, p[1] * MP_INV65535, p[2] * MP_INV65535};
            const float q = (c[0] + c[1] + c[2]) * 0.33333f;
            if (q <= darkLimit) {
                for (int k = 0; k < 3; ++k)
                    darkSum[k] += c[k];
                ++darkCount;
            }
            // Not an else branch: in a flat picture one sample can belong to both ends.
            if (q >= brightLimit) {
                for (int k = 0; k < 3; ++k)
                    brightSum[k] += c[k];
                ++brightCount;
            }
        }
    Measurement m{};
    for (int k = 0; k < 3; ++k) {
        // If no sample passes a limit, the point falls back to 0 or 1, which leaves that end of
        // the channel unstretched.
        m.dark[k] = darkCount ? static_cast<float>(darkSum[k] / static_cast<double>(darkCount)) : 0.0f;
        m.bright[k] = brightCount ? static_cast<float>(brightSum[k] / static_cast<double>(brightCount)) : 1.0f;
    }
    return m;
}

void fullTask(TaskFuncParams t)
{
    const BalanceVars& v = *static_cast<const BalanceVars*>(t.variables);
    MP_CCFullRows<MP_CCRead::Plain>(v.lookup.frame, t.params, t.y_start, t.y_end,
                                    [&v](size_t, const unsigned short*, const float* o, float* e) {
                                        // Unlike the table entries, the result is not limited to
                                        // 0..1 here.
                                        for (int c = 0; c < 3; ++c)
                                            e[c] = (o[c] - v.low[c]) * v.scale[c];
                                    });
}

// shadow, light: the points per channel; sh, li: the slider values (2 p).
int runBalance(int w, int h, unsigned short* source, unsigned short* dest, MP_Params* params, const float* shadow,
               const float* light, const float* sh, const float* li, unsigned short* tables, int combo, int geometry)
{
    BalanceVars v{};
    v.lookup = MP_CCLookupVars{MP_FrameBlock{w, h, source, dest, 0, 1.0f, geometry},
                               {tables, tables + kTableEntries, tables + 2 * kTableEntries}};
    for (int c = 0; c < 3; ++c) {
        // Shadow 0.1, light 0.8 and both sliders at 0.25 give a = b = 0.5, low 0.05, high 0.4 +
        // 0.5 = 0.9 and a scale of 1 / 0.85 = 1.18. Slider 0 gives low 0 and high 1, so the
        // channel keeps its values. Above 0.5 a and b stay at 1 and only the measured share grows.
        const float a = MP_min(1.0f, sh[c]);
        const float b = MP_min(1.0f, li[c]);
        const float low = shadow[c] * a;
        float high = light[c] * b + (1.0f - b);
        // Equal or crossed points would make the divisor zero or negative; the gap of 0.001 gives
        // a scale of about 1000 instead.
        if (low >= high)
            high = low + 0.001f;
        v.low[c] = low;
        v.scale[c] = 1.0f / (high - low);
    }
    auto fill = [&v, tables](int first, int end) {
        for (int c = 0; c < 3; ++c)
            for (int i = first; i < end; ++i) {
                const float x = (static_cast<float>(i) * MP_INV65535 - v.low[c]) * v.scale[c];
                tables[c * kTableEntries + i] = x < 0.0f ? 0 : (x > 1.0f ? 65535 : MP_FrameWriteBack(x));
            }
    };
    // Neither this pass nor the geometry step is given the destination, so an early return leaves
    // the picture as it was.
    if (const int r = MP_CCTablePass(fill); r != MP_SUCCESS)
        return r;
    if (const int r = MP_calcPrepareGeometry(w, h, geometry, params); r != MP_SUCCESS)
        return r;
    // The tasks reach v by address, so it must stay unchanged and alive until the row pass has
    // returned.
    const bool full = MP_CCChooseFull(v.lookup.frame, params, combo);
    return full ? MP_CCRowPass(&fullTask, &v, params, h) : MP_CCRowPass(&MP_CCLookupTask, &v.lookup, params, h);
}

// Histogram and tables in one block of the engine's allocator.
std::unique_ptr<unsigned short[], decltype(&std::free)> workBlock()
{
    // 65536 x (4 + 6) = 655,360 bytes, the three tables first and the histogram behind them.
    return {static_cast<unsigned short*>(MP_malloc(kTableEntries * (sizeof(unsigned) + 3 * sizeof(unsigned short)))),
            &std::free};
}

} // namespace

extern "C" {

int MP_calcPixelBalanceShadowLight(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                   unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    auto work = workBlock();
    if (!work)
        return MP_OUTOFMEMORY;
    unsigned short* tables = work.get();
    // The offset of 3 x 65536 x 2 = 393,216 bytes is a multiple of 4, so the unsigned counters are
    // aligned if the block is.
    auto* histogram = reinterpret_cast<unsigned*>(tables + 3 * kTableEntries);
    const float sh = 2.0f * params->p[0][0];
    const float li = 2.0f * params->p[1][0];
    const Measurement m = measure(source, w, h, sh, li, histogram);
    // The measured points move towards 0 and 1: the shadow points roughly
    // by the factor 1 - C, the light points rise, the lowest one most.
    const float C = MP_clamp(MP_max(MP_max(m.dark[0], m.dark[1]), m.dark[2]), 0.001f, 0.999f);
    const float D = MP_clamp(MP_min(MP_min(m.bright[0], m.bright[1]), m.bright[2]), 0.001f, 0.999f);
    float shadow[3], light[3];
    for (int c = 0; c < 3; ++c) {
        // Dark means of 0.1, 0.05 and 0.02 give C = 0.1, and the first becomes 1 - 0.9^0.9 = 0.09.
        // Bright means of 0.9, 0.8 and 0.7 give D = 0.7, which lifts 0.9 to 0.93 and 0.7 to 0.78.
        shadow[c] = 1.0f - MP_pow(1.0f - m.dark[c], 1.0f - C);
        light[c] = MP_pow(m.bright[c], D);
    }
    const float shs[3] = {sh, sh, sh}, lis[3] = {li, li, li};
    return runBalance(w, h, source, dest, params, shadow, light, shs, lis, tables, 2, 3);
}

int MP_calcPixelBalanceRGBShadowLight(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                      unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    auto work = workBlock();
    if (!work)
        return MP_OUTOFMEMORY;
    unsigned short* tables = work.get();
    auto* histogram = reinterpret_cast<unsigned*>(tables + 3 * kTableEntries);
    // One measurement serves all channels. Shadow sliders of 0.8, 0.25 and 0 take the share from
    // 1.6, so 0.4 %, while runBalance then applies the dark point fully to red, by half to green
    // and not at all to blue.
    const float sh[3] = {2.0f * params->p[0][0], 2.0f * params->p[2][0], 2.0f * params->p[4][0]};
    const float li[3] = {2.0f * params->p[1][0], 2.0f * params->p[3][0], 2.0f * params->p[5][0]};
    // The percentiles follow the largest slider of each kind.
    const Measurement m = measure(source, w, h, MP_max(MP_max(sh[0], sh[1]), sh[2]),
                                  MP_max(MP_max(li[0], li[1]), li[2]), histogram);
    return runBalance(w, h, source, dest, params, m.dark, m.bright, sh, li, tables, 6, 7);
}

} // extern "C"
