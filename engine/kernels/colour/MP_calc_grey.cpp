/*
 * Two row-parallel passes over RGB48 pictures: one mixes a picture into another in place, the
 * other turns a picture grey after weighting its channels. Each entry point checks its arguments,
 * packs them into a small block on its own stack and has MP_RunStripes call a task on row ranges.
 * The tasks only read that block and write just the rows they were given, so they need no locking.
 * The block's address stays valid only because the run returns after its last slice.
 */
#include "MP_calc_grey.h"

#include "MP_defs.h"
#include "MP_stripejobs.h"

#include <algorithm>
#include <cmath>

namespace {

struct BlendVars
{
    const unsigned short* first;
    unsigned short* second;
    int width;
    int k; // factor with 13 fractional bits
};

struct GreyVars
{
    const unsigned short* source;
    unsigned short* destination;
    int width;
    // Channel weights, 0.1 to 1 for a strength within 0..1; a strength outside that can make them
    // negative.
    float wR, wG, wB;
};

// Hue sectors of the filter: red, yellow, green, cyan, blue, magenta.
constexpr float kFilter[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                 {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

inline unsigned short greySample(float v)
{
    // The negated test also catches NaN, whose conversion to an integer would be undefined.
    if (!(v > 0.0f))
        return 0;
    return v > 65535.0f ? 65535 : static_cast<unsigned short>(v);
}

// Hands the formula the three weighted channels and the sum of the weights. A pixel is read in
// full before its grey is written, so source and destination may be the same buffer.
template <typename Formula>
void greyRows(TaskFuncParams p, Formula formula)
{
    const GreyVars& v = *static_cast<const GreyVars*>(p.variables);
    const int64_t w = v.width;
    for (int64_t i = p.y_start * w; i < p.y_end * w; ++i) {
        const unsigned short* s = v.source + i * 3;
        const float r = v.wR * static_cast<float>(s[0]), g = v.wG * static_cast<float>(s[1]),
                    b = v.wB * static_cast<float>(s[2]);
        const unsigned short grey = greySample(formula(r, g, b, v.wR + v.wG + v.wB));
        unsigned short* d = v.destination + i * 3;
        d[0] = d[1] = d[2] = grey;
    }
}

} // namespace

extern "C" {

void MP_task_blendBufferIntensity(TaskFuncParams p)
{
    const BlendVars& v = *static_cast<const BlendVars*>(p.variables);
    const int64_t w = v.width;
    for (int64_t i = p.y_start * w * 3; i < p.y_end * w * 3; ++i) {
        const int64_t first = v.first[i];
        // With first 1000, second 2000 and factor 0.5, k is 4096 and 4096 x 1000 >> 13 adds 500,
        // giving 1500.
        const int64_t d = first + ((static_cast<int64_t>(v.k) * (v.second[i] - first)) >> 13);
        // Factors outside 0..1 extrapolate: 1000 and 40000 at factor 2 give 79000, stored as
        // 65535.
        v.second[i] = static_cast<unsigned short>(std::clamp<int64_t>(d, 0, 65535));
    }
}

int MP_blendBufferIntensity(const unsigned short* first, unsigned short* second, int width, int height,
                            float factor)
{
    if (!first || !second)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    BlendVars v{first, second, width, static_cast<int>(8192.0f * factor)};
    return MP_RunStripes(MP_task_blendBufferIntensity, &v, 0, height, MP_StripeCount(), MP_STRIPES_FINISH);
}

void MP_task_calcGreyConversionMode1(TaskFuncParams p)
{
    // Dividing by the weight sum keeps a neutral pixel at its own value, whatever the filter.
    greyRows(p, [](float r, float g, float b, float s) { return s > 0.0f ? (r + g + b) / s : r + g + b; });
}

void MP_task_calcGreyConversionMode2(TaskFuncParams p)
{
    // No division by the weights here: at strength 0 each is 0.5, so the result is half the
    // largest channel.
    greyRows(p, [](float r, float g, float b, float) { return std::max(r, std::max(g, b)); });
}

void MP_task_calcGreyConversionMode3(TaskFuncParams p)
{
    greyRows(p, [](float r, float g, float b, float) {
        return (std::max(r, std::max(g, b)) + std::min(r, std::min(g, b))) / 2.0f;
    });
}

void MP_task_calcGreyConversionMode4(TaskFuncParams p)
{
    greyRows(p, [](float r, float g, float b, float s) {
        const float luma = 0.299f * r + 0.587f * g + 0.114f * b;
        return s > 0.0f ? luma / s : luma;
    });
}

int MP_UI_calcGreyConversion(int mode, const unsigned short* source, unsigned short* destination, int width,
                             int height, float position, float strength)
{
    static const TaskFunc tasks[4] = {MP_task_calcGreyConversionMode1, MP_task_calcGreyConversionMode2,
                                      MP_task_calcGreyConversionMode3, MP_task_calcGreyConversionMode4};
    // Tested first, since the mode indexes the task table below.
    if (mode < 1 || mode > 4)
        return MP_BADSIZE;
    if (!source || !destination)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // The sectors form a wheel: a position below 0 (or past 6) is taken round
    // it instead of reading before the table.
    const float turns = std::isfinite(position) ? std::floor(position / 6.0f) : 0.0f;
    // Position -1 gives turns -1 and wheel 5, magenta; a NaN or infinite position falls back to 0,
    // red.
    const float wheel = std::isfinite(position) ? position - 6.0f * turns : 0.0f;
    // A position just below 0 can round to a wheel of exactly 6, which the remainder takes back to
    // 0. It also makes red the neighbour of magenta.
    const int i0 = static_cast<int>(wheel) % 6, i1 = (static_cast<int>(wheel) + 1) % 6;
    const float f = wheel - std::floor(wheel);
    float w[3];
    // Position 5.25 at strength 1 mixes three quarters magenta with one quarter red: weights 1,
    // 0.1 and 0.775.
    for (int c = 0; c < 3; ++c)
        w[c] = ((1.0f - f) * kFilter[i0][c] + f * kFilter[i1][c]) * strength + (1.0f - strength) * 0.5f;
    GreyVars v{source, destination, width, w[0], w[1], w[2]};
    return MP_RunStripes(tasks[mode - 1], &v, 0, height, MP_StripeCount(), MP_STRIPES_FINISH);
}

} // extern "C"
