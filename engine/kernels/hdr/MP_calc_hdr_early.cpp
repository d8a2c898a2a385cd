// Earlier fusion metrics: single-threaded weight kernels that average a
// per-pixel measure over the window with bilateral weights, spatial
// closeness divided by the luminance difference to the centre.
#include "MP_calc_hdr_frame.h"
#include "MP_calc_hdr_weights.h"

#include "MP_calc.h"
#include "MP_localexp.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_tasks.h"

#include <cmath>

namespace {

// Chooses what is averaged over the window in runEarly(); Distance and Entropy also get a
// luminance plane computed in advance.
enum class Metric
{
    Distance,
    Rgrbgb,
    Gradient,
    Entropy,
};

struct Rgb
{
    float r, g, b;
};

inline Rgb channels(const unsigned short* c)
{
    return {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
}

// Progress every `interval` rows; a picture of 100,000 rows or more would
// make the interval 0.
inline int progressInterval(int height)
{
    // The interval shrinks as the picture grows: 1999 rows report every 50th row, 40 times in all.
    // Callers use it as a modulus, so it must not be 0.
    const int i = 100000 / (height + 1);
    return i < 1 ? 1 : i;
}

int runEarly(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, MP_Params* params,
             Metric metric)
{
    MP_HDRVars v{};
    // When opening fails, the code it left in r is returned and no weight is written here.
    if (int r = MP_SUCCESS; !MP_HDROpen(v, width, height, source, dest, params, 16384.0f, r))
        return r;
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    const int w = v.width, h = v.height;
    const int radius = v.walk.radius;
    const int step = v.walk.step;
    // Scales squared distances by the squared radius, so radius 4 gives 1/16. Radii of 0 and 1 use
    // 1, which avoids a division by zero.
    const float q = radius <= 1 ? 1.0f : 1.0f / static_cast<float>(radius * radius);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const int interval = progressInterval(h);
    auto report = [&](int y) {
        if (y % interval == 0)
            C_AddMessage(_category,
                         static_cast<float>(y) / static_cast<float>(h) * _progressdelta + _progressstart);
    };
    auto lumOf = [&](const unsigned short* c) {
        const Rgb x = channels(c);
        return lr * x.r + lg * x.g + lb * x.b;
    };
    float* lum = nullptr;
    if (metric == Metric::Distance || metric == Metric::Entropy) {
        lum = static_cast<float*>(MP_UpdateBuffer(
            MP_FrameBufferBytes(static_cast<size_t>(w), static_cast<size_t>(h), sizeof(float))));
        if (!lum)
            return MP_OUTOFMEMORY;
        for (int y = 0; y < h; ++y) {
            if (metric == Metric::Entropy)
                report(y);
            for (int x = 0; x < w; ++x) {
                const size_t p = static_cast<size_t>(y) * w + x;
                lum[p] = lumOf(source + p * 3);
            }
        }
    }
    if (metric == Metric::Distance) {
        // The added 0.001 keeps the exponent above zero when the parameter is 0.
        const float e = 0.001f + 1.99f * params->p[1][0];
        const int reach = v.walk.reach;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                // The scaled distance is cut to a whole table index: at radius 4 the offset (3, 3)
                // gives 18 / 16 and uses entry 1, while offsets shorter than the radius share
                // entry 0. The reach must stay within MP_LOCALEXP_HALF for the index to remain in
                // the square.
                const float s = static_cast<float>(dx * dx + dy * dy) * q;
                localexp[static_cast<size_t>(MP_LOCALEXP_HALF + dy) * MP_LOCALEXP_SIDE + MP_LOCALEXP_HALF + dx] =
                    MP_exp_table[s >= 65535.0f ? 65535 : static_cast<int>(s)];
            }
        MP_temp_table[0] = 0.0f;
        for (int i = 1; i < 65536; ++i) {
            const float x = static_cast<float>(i) * MP_INV65535;
            // Scores middle luminance above both ends: with e = 1, a value of 0.5 gives 0.25,
            // while values near 0 or 1 give almost nothing.
            MP_temp_table[i] = x * MP_pow(1.0f - x, e);
        }
    }
    // Uses the prepared plane where there is one and otherwise computes the luminance from the
    // source, so the loop below serves all four metrics.
    auto lumAt = [&](size_t p) { return lum ? lum[p] : lumOf(source + p * 3); };
    for (int y = 0; y < h; ++y) {
        report(y);
        for (int x = 0; x < w; ++x) {
            const size_t centre = static_cast<size_t>(y) * w + x;
            const float Lc = lumAt(centre);
            const Rgb c = channels(source + centre * 3);
            float W = 0.0f, S = 0.0f, SR = 0.0f, SG = 0.0f, SB = 0.0f;
            MP_HDRForEachSample(v, x, y, step, [&](size_t n, int dx, int dy) {
                const float Ln = lumAt(n);
                const float s = metric == Metric::Distance ? MP_NBSpatial(dy, dx)
                                                           : expf(-static_cast<float>(dx * dx + dy * dy) * q);
                // Samples of similar luminance dominate the mean. The 0.001 bounds the quotient:
                // with s = 1, equal luminance gives 1000 and a difference of 0.1 about 9.9.
                const float omega = s / (MP_fabs(Lc - Ln) + 0.001f);
                W += omega;
                switch (metric) {
                case Metric::Distance:
                    S += omega * MP_temp_table[MP_TableIndex(Ln)];
                    break;
                case Metric::Rgrbgb: {
                    const Rgb o = channels(source + n * 3);
                    // Each channel difference is weighted by the luminance factor of the channel
                    // not in the pair. Grey samples have no differences, so the base is 0.
                    S += omega * powf(MP_fabs(o.r - o.g) * lb + MP_fabs(o.r - o.b) * lg + MP_fabs(o.g - o.b) * lr,
                                      v.bilateralpower);
                    break;
                }
                case Metric::Gradient: {
                    const Rgb o = channels(source + n * 3);
                    // Differences are taken against the centre pixel and kept per channel; they
                    // are joined by the luminance factors after the loop.
                    SR += omega * MP_fabs(o.r - c.r);
                    SG += omega * MP_fabs(o.g - c.g);
                    SB += omega * MP_fabs(o.b - c.b);
                    break;
                }
                case Metric::Entropy:
                    // The shifted argument keeps the logarithm finite at black, where it is 0.001,
                    // and makes it 0 at white. A luminance of 0.5 contributes about 0.499.
                    S -= omega * Ln * MP_log2(0.999f * Ln + 0.001f);
                    break;
                }
            });
            const float mean = metric == Metric::Gradient ? lr * SR / W + lg * SG / W + lb * SB / W : S / W;
            // With daynight 0.5, a centre luminance of 0.9 scales the mean by 0.6. The clamp holds
            // the result to 0..1 before it is turned into a map value.
            const float value = MP_clamp((1.0f - MP_fabs(v.daynight - Lc)) * mean * v.weight, 0.0f, 1.0f);
            dest[centre] = MP_HDRWeight(value);
        }
    }
    return MP_SUCCESS;
}

} // namespace

extern "C" {

// The two unnamed arguments are accepted but ignored, here and in the three entries below.
int MP_calcPixelHDRdistance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                            unsigned, MP_Params* params)
{
    return runEarly(width, height, source, dest, params, Metric::Distance);
}

int MP_calcPixelHDRrgrbgb(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                          unsigned, MP_Params* params)
{
    return runEarly(width, height, source, dest, params, Metric::Rgrbgb);
}

int MP_calcPixelHDRgradient(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                            unsigned, MP_Params* params)
{
    return runEarly(width, height, source, dest, params, Metric::Gradient);
}

int MP_calcPixelHDRentropy(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    return runEarly(width, height, source, dest, params, Metric::Entropy);
}

} // extern "C"
