#include "nb_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

const NBKernel& kAverage = nbKernel("MP_calcPixelDeNoiseAverage");
const NBKernel& kSubAverage = nbKernel("MP_calcPixelSubDeNoiseAverage");

class AverageKernels : public KernelTest
{
};

struct Weights
{
    float r, g, b;
};

const Weights kRec601{0.299f, 0.587f, 0.114f};
const Weights kRec709{0.2125f, 0.7154f, 0.0721f};

void setWeights(MP_Params& p, const Weights& w)
{
    p.lumr = w.r;
    p.lumg = w.g;
    p.lumb = w.b;
}

// The integer luminance both kernels use: weights of 16383 parts.
int lum16383(const Weights& w, const unsigned short* c)
{
    return static_cast<int>((int64_t{c[0]} * static_cast<int>(w.r * 16383.0f) +
                             int64_t{c[1]} * static_cast<int>(w.g * 16383.0f) +
                             int64_t{c[2]} * static_cast<int>(w.b * 16383.0f)) >>
                            14);
}

// The centre luminance of the average denoise, from the colour on 0..1.
int centreLum(const Weights& w, const unsigned short* c)
{
    const float s[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
    return static_cast<int>((w.r * s[0] + w.g * s[1] + w.b * s[2]) * 65535.0f);
}

const unsigned short* px(const Picture& p, int w, int x, int y)
{
    return &p[(static_cast<size_t>(y) * w + x) * 3];
}

// The average denoise of channel ch at (x, y) by its rule, the curve at 1:
// the eight neighbours' weights (|Lc - Li| / 65535)^(p + 0.005), a = their
// sum / 9, and a x c + (1 - a) x the window mean.
double referenceAverage(const Picture& src, int w, int h, int x, int y, int ch, float sharpness, const Weights& wt,
                        bool panorama)
{
    const int Lc = centreLum(wt, px(src, w, x, y));
    double a = 0.0, sum = 0.0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
        {
            const int yy = std::clamp(y + dy, 0, h - 1);
            const int xx = panorama ? (x + dx + w) % w : std::clamp(x + dx, 0, w - 1);
            const unsigned short* n = px(src, w, xx, yy);
            sum += n[ch];
            if (dx != 0 || dy != 0)
                a += std::pow(std::abs(Lc - lum16383(wt, n)) / 65535.0, sharpness + 0.005);
        }
    a /= 9.0;
    const double c = px(src, w, x, y)[ch];
    return a * c + (1.0 - a) * sum / 9.0;
}

// A table of pictures, sharpness values, weights and edge modes against the
// rule: every pixel within one unit.
TEST_F(AverageKernels, AverageFollowsItsRule)
{
    struct Case
    {
        int w, h;
        float sharpness;
        Weights weights;
        bool panorama;
    };
    const Case cases[] = {{7, 5, 0.1f, kRec601, false}, {7, 5, 1.0f, kRec709, true}, {1, 4, 0.5f, kRec601, false},
                          {5, 1, 0.0f, kRec709, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " p" << c.sharpness << " pano" << c.panorama);
        const Picture src = testPicture(c.w, c.h, 23);
        MP_Params rec = nbRecord(kAverage);
        rec.p[0][0] = c.sharpness;
        setWeights(rec, c.weights);
        MP_UI_SetPanoramaMode(c.panorama);
        const Picture out = runKernel(kAverage.driver, src, c.w, c.h, rec);
        MP_UI_SetPanoramaMode(0);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_NEAR(at(out, c.w, x, y, ch),
                                referenceAverage(src, c.w, c.h, x, y, ch, c.sharpness, c.weights, c.panorama), 1.0)
                        << x << "," << y;
    }
}

// A neighbour whose 16383-part luminance equals the centre's float luminance
// gets weight 0 and so counts fully towards the mean: white neighbours
// (65523 with the usual weights, not 65535) around a centre whose luminance
// is 65523 pull it to the window mean, while with "Schärfe" 0 a neighbour a
// single unit off would weigh about 0.95.
TEST_F(AverageKernels, AverageWeighsLuminanceIn16383Parts)
{
    unsigned short white[3] = {65535, 65535, 65535};
    ASSERT_EQ(lum16383(kRec601, white), 65523);
    unsigned short g = 65500;
    for (unsigned short v = 65500; v < 65535; ++v)
    {
        const unsigned short c[3] = {v, v, v};
        if (centreLum(kRec601, c) == 65523)
        {
            g = v;
            break;
        }
    }
    const Picture src = greyPicture(3, 3, [&](int x, int y) { return x == 1 && y == 1 ? g : 65535; });
    MP_Params rec = nbRecord(kAverage);
    rec.p[0][0] = 0.0f;
    setWeights(rec, kRec601);
    const Picture out = runKernel(kAverage.driver, src, 3, 3, rec);
    EXPECT_NEAR(at(out, 3, 1, 1), (g + 8.0 * 65535) / 9.0, 1.0);
    EXPECT_GT(at(out, 3, 1, 1), g + 5);
}

// The sub-pass average of channel ch at (x, y) by its rule (integer
// luminances of 16383 parts, the blended luminance divided by the sample
// count), in 64-bit integers and double precision.
double referenceSub(const Picture& src, int w, int h, int x, int y, int ch, float A, float B, const Weights& wt,
                    bool panorama)
{
    std::vector<int> rows, cols;
    for (int d = -1; d <= 1; ++d)
    {
        if (panorama)
        {
            if (y + d >= 0 && y + d < h)
                rows.push_back(y + d);
            cols.push_back((x + d + w) % w);
        }
        else
        {
            rows.push_back(std::clamp(y + d, 0, h - 1));
            if (x + d >= 0 && x + d < w)
                cols.push_back(x + d);
        }
    }
    const int64_t J = static_cast<int64_t>(rows.size() * cols.size());
    int64_t S[3] = {0, 0, 0};
    for (int r : rows)
        for (int c : cols)
            for (int k = 0; k < 3; ++k)
                S[k] += px(src, w, c, r)[k];
    const int64_t wr = static_cast<int>(wt.r * 16383.0f), wg = static_cast<int>(wt.g * 16383.0f),
                  wb = static_cast<int>(wt.b * 16383.0f);
    const unsigned short* C = px(src, w, x, y);
    const int64_t E = lum16383(wt, C);
    const int64_t Ml = ((wr * S[0] + wg * S[1] + wb * S[2]) / J) >> 14;
    const int64_t P = static_cast<int>(B * 16384.0f);
    const int64_t BL = (Ml * P + E * (16384 - P)) >> 14;
    const int64_t D = E - BL / J;
    const double L = std::abs(static_cast<double>(D)) / J / 65535.0;
    return C[ch] + A * B * (1.0 - L) * (static_cast<double>(S[ch]) / J - C[ch]);
}

// Bright windows (whose weighted sums pass 2^31 - 1), the sample count of 9,
// 6 at the edges that leave out a column (or, in panorama mode, a row) and 3
// on a picture one pixel wide (one pixel high in panorama mode), against the
// rule.
TEST_F(AverageKernels, SubPassFollowsItsRule)
{
    struct Case
    {
        int w, h;
        Weights weights;
        bool panorama;
        bool bright;
    };
    const Case cases[] = {{6, 4, kRec709, false, true}, {6, 4, kRec601, true, true}, {1, 5, kRec601, false, false},
                          {5, 1, kRec709, true, false}, {4, 3, kRec601, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " pano" << c.panorama);
        TestNoise noise(31);
        const auto values = noise.samples<unsigned short>(static_cast<size_t>(c.w) * c.h * 3, c.bright ? 60000 : 0,
                                                          65535);
        const Picture src(values.begin(), values.end());
        if (c.bright)
        {
            const int64_t wr = static_cast<int>(c.weights.r * 16383.0f), wg = static_cast<int>(c.weights.g * 16383.0f),
                          wb = static_cast<int>(c.weights.b * 16383.0f);
            ASSERT_GT((wr + wg + wb) * 9 * 60000, int64_t{INT32_MAX});
        }
        MP_Params rec = nbRecord(kSubAverage);
        rec.p[0][0] = 1.0f;
        rec.p[1][0] = 1.0f;
        setWeights(rec, c.weights);
        MP_UI_SetPanoramaMode(c.panorama);
        const Picture out = runKernel(kSubAverage.driver, src, c.w, c.h, rec);
        MP_UI_SetPanoramaMode(0);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_NEAR(at(out, c.w, x, y, ch),
                                referenceSub(src, c.w, c.h, x, y, ch, 1.0f, 1.0f, c.weights, c.panorama), 1.0)
                        << x << "," << y;
    }
}

// A or B at 0 give the picture back exactly; a uniform picture comes back
// within one unit.
TEST_F(AverageKernels, SubPassNeutralValues)
{
    const int w = 9, h = 6;
    const Picture src = testPicture(w, h, 41);
    for (const auto& ab : {std::pair{0.0f, 0.8f}, std::pair{0.8f, 0.0f}})
    {
        MP_Params rec = nbRecord(kSubAverage);
        rec.p[0][0] = ab.first;
        rec.p[1][0] = ab.second;
        EXPECT_EQ(runKernel(kSubAverage.driver, src, w, h, rec), src) << ab.first << " " << ab.second;
    }
    const Picture flat = uniformPicture(w, h, 1000, 33000, 65535);
    MP_Params rec = nbRecord(kSubAverage);
    rec.p[0][0] = 1.0f;
    rec.p[1][0] = 1.0f;
    EXPECT_LE(maxDifference(runKernel(kSubAverage.driver, flat, w, h, rec), flat), 1);
}

// The chain's mix passes 1 in long series (about 1.43 at 20 passes): the
// value then overshoots the window mean, and a channel beyond the 16-bit
// range is held at 0 or 65535 instead of wrapping round.
TEST_F(AverageKernels, SubPassMixAboveOneStaysInRange)
{
    // A lone light pixel on black and a lone dark one on white.
    const int w = 8, h = 3;
    const Picture src = greyPicture(w, h, [](int x, int y) {
        if (x < 4)
            return x == 1 && y == 1 ? 10000 : 0;
        return x == 6 && y == 1 ? 55535 : 65535;
    });
    MP_Params rec = nbRecord(kSubAverage);
    rec.p[0][0] = 1.0f;
    rec.p[1][0] = 1.43f;
    setWeights(rec, kRec601);
    const Picture out = runKernel(kSubAverage.driver, src, w, h, rec);
    int clampedLow = 0, clampedHigh = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const double r = referenceSub(src, w, h, x, y, 0, 1.0f, 1.43f, kRec601, false);
            clampedLow += r < 0.0;
            clampedHigh += r > 65535.0;
            EXPECT_NEAR(at(out, w, x, y), std::clamp(r, 0.0, 65535.0), 1.0) << x << "," << y;
        }
    EXPECT_GT(clampedLow, 0);
    EXPECT_GT(clampedHigh, 0);
    EXPECT_EQ(at(out, w, 1, 1), 0);
    EXPECT_EQ(at(out, w, 6, 1), 65535);
}

} // namespace
