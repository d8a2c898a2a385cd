#include "MP_calc_nlmdenoise.h"
#include "MP_catalogue.h"
#include "MP_dispatch.h"
#include "MP_temptables.h"
#include "openclmanager.h"
#include "tm_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Where each denoise kernel keeps its controls.
struct Denoiser
{
    const char* name;
    KernelDriver kernel;
    int curveBlock;
    int comboBlock;
    int geometryBlock;
};

const Denoiser kLumHD{"MP_calcPixelDeNoiseLumHD", MP_calcPixelDeNoiseLumHD, 2, 3, 4};
const Denoiser kLumUHD{"MP_calcPixelDeNoiseLumUHD", MP_calcPixelDeNoiseLumUHD, 2, 3, 4};
const Denoiser kLumU2HD{"MP_calcPixelDeNoiseLumU2HD", MP_calcPixelDeNoiseLumU2HD, 2, 3, 4};
const Denoiser kLumIterHD{"MP_calcPixelDeNoiseLumIterHD", MP_calcPixelDeNoiseLumIterHD, 3, 4, 5};
const Denoiser kChromaHD{"MP_calcPixelDeNoiseHD", MP_calcPixelDeNoiseHD, 2, 3, 4};
const Denoiser kAll[] = {kLumHD, kLumUHD, kLumU2HD, kLumIterHD, kChromaHD};

class NLMDenoise : public KernelTest
{
protected:
    // Defaults of the catalogue: "Schärfe" 0.3, "Qualität" at the small
    // end (the wide windows would be slow on test pictures), curve at 1.
    static MP_Params controls(const Denoiser& d, float strength = 0.3f, float quality = 0.223f, float curve = 1.0f)
    {
        MP_Params p = baseRecord(1);
        p.p[0][0] = strength;
        p.p[1][0] = quality;
        setCurve(p, d.curveBlock, curve, curve, curve, curve, curve, curve);
        p.p[d.comboBlock][1] = 100.0f;
        return p;
    }
};

// Noise of +-amplitude on a smooth picture, and the smooth picture.
Picture noisy(const Picture& clean, int amplitude, uint32_t seed)
{
    TestNoise noise(seed);
    Picture out = clean;
    for (auto& v : out)
    {
        const int n = static_cast<int>(noise.next() % static_cast<uint32_t>(2 * amplitude + 1)) - amplitude;
        v = static_cast<unsigned short>(std::clamp(static_cast<int>(v) + n, 0, 65535));
    }
    return out;
}

Picture smooth(int w, int h)
{
    Picture pic(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(static_cast<size_t>(y) * w + x) * 3 + c] =
                    static_cast<unsigned short>(15000 + 300 * x + 200 * y + 5000 * c);
    return pic;
}

double meanError(const Picture& a, const Picture& b)
{
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
    return sum / static_cast<double>(a.size());
}

// Every channel is the source or one below (the write-back truncates).
void expectKept(const Picture& out, const Picture& src, const char* what)
{
    for (size_t i = 0; i < src.size(); ++i)
    {
        ASSERT_LE(out[i], src[i]) << what << " at " << i;
        ASSERT_GE(out[i] + 1, src[i]) << what << " at " << i;
    }
}

TEST_F(NLMDenoise, FilterWidthFollowsStrengthAndPreviewScale)
{
    EXPECT_FLOAT_EQ(MP_NLMFilterWidth(0.3f, 1.0f, 0.09f), 0.09f * 0.09f + 0.000001f);
    EXPECT_FLOAT_EQ(MP_NLMFilterWidth(0.3f, 1.0f, 0.27f), 0.27f * 0.09f + 0.000001f);
    EXPECT_FLOAT_EQ(MP_NLMFilterWidth(0.0f, 1.0f, 0.09f), 0.000001f);
    // Half-size preview: 0.146 of the full-size width.
    const float full = MP_NLMFilterWidth(0.5f, 1.0f, 0.09f) - 0.000001f;
    const float half = MP_NLMFilterWidth(0.5f, 0.5f, 0.09f) - 0.000001f;
    EXPECT_NEAR(half / full, 0.5f * (1.0f - std::sqrt(0.5f)), 1e-5f);
}

// A 4 x 1 grey row with only the red weight: every estimate written out by
// hand from the patch distances of the clipped plus-shaped patch (K = 1,
// L = 1 at "Qualität" 0).
TEST_F(NLMDenoise, TinyRowMatchesTheHandComputedEstimate)
{
    const float v[4] = {10000, 20000, 22000, 30000};
    Picture src;
    for (float x : v)
        src.insert(src.end(), {static_cast<unsigned short>(x), static_cast<unsigned short>(x),
                               static_cast<unsigned short>(x)});
    MP_Params p = controls(kLumHD, 0.3f, 0.0f);
    p.lumr = 1.0f;
    p.lumg = 0.0f;
    p.lumb = 0.0f;
    const Picture out = runKernel(MP_calcPixelDeNoiseLumHD, src, 4, 1, p);

    const float c = MP_INV65535;
    const float h = MP_NLMFilterWidth(0.3f, 1.0f, 0.09f);
    const float e1 = std::exp(-1.0f);
    auto weight = [&](float z, float g) {
        const int index = static_cast<int>((65535.0f / g) * z);
        const float d = static_cast<float>(index) / 65535.0f;
        return std::exp(-(d * d) / (h * h));
    };
    auto sq = [&](float a, float b) { return (a - b) * c * (a - b) * c; };
    // Pixel 0 sees positions 0 and 1 with the patch {0, +1}.
    const float w01 = weight(sq(v[1], v[0]) + e1 * sq(v[2], v[1]), 1.0f + e1);
    // Pixel 1: positions 1 and 2 with {-1, 0, +1}; pixel 2: 1 and 2.
    const float w12 = weight(sq(v[2], v[1]) + e1 * sq(v[1], v[0]) + e1 * sq(v[3], v[2]), 1.0f + 2.0f * e1);
    // Pixel 3: positions 2 and 3 with {-1, 0}.
    const float w23 = weight(sq(v[3], v[2]) + e1 * sq(v[2], v[1]), 1.0f + e1);
    const float expected[4] = {(v[0] + w01 * v[1]) / (1.0f + w01), (v[1] + w12 * v[2]) / (1.0f + w12),
                               (v[2] + w12 * v[1]) / (1.0f + w12), (v[3] + w23 * v[2]) / (1.0f + w23)};
    for (int x = 0; x < 4; ++x)
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(out[x * 3 + ch], expected[x], 1.5) << "pixel " << x;
    // The weights are neither 0 nor 1, so the test sees the distances.
    EXPECT_GT(w12, 0.05f);
    EXPECT_LT(w12, 0.95f);
}

// Every pixel whose patches and window lie inside the picture against its
// weighted mean written out directly, in double precision, from the patch
// distances. The picture has several full tiles of such pixels and short
// last ones, across and down; both patch radii, narrow to wide windows.
TEST_F(NLMDenoise, InteriorPixelsMatchTheDirectWeightedMean)
{
    struct Case
    {
        Denoiser d;
        float quality;
        int K;
        int L;
    } cases[] = {{kLumHD, 0.0f, 1, 1},    {kLumIterHD, 0.6f, 1, 6}, {kLumHD, 0.223f, 2, 3},
                 {kLumHD, 0.34f, 2, 4},   {kLumHD, 0.45f, 2, 5},    {kLumHD, 1.0f, 2, 10},
                 {kLumUHD, 0.0f, 2, 11}};
    const int w = 300;
    const float strength = 0.3f;
    const double h = MP_NLMFilterWidth(strength, 1.0f, 0.09f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.d.name) + " L " + std::to_string(c.L));
        const int M = c.K + c.L;
        const int ht = 2 * M + 11;
        // A repeating texture, so that distant patches match, under noise.
        Picture clean(static_cast<size_t>(w) * ht * 3);
        for (int y = 0; y < ht; ++y)
            for (int x = 0; x < w; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    clean[(static_cast<size_t>(y) * w + x) * 3 + ch] =
                        static_cast<unsigned short>(20000 + (x * 97 + y * 53) % 6000 + 4000 * ch);
        const Picture src = noisy(clean, 2500, 21);
        MP_Params p = controls(c.d, strength, c.quality);
        const Picture out = runKernel(c.d.kernel, src, w, ht, p);

        auto value = [&](int x, int y, int ch) {
            return static_cast<float>(src[(static_cast<size_t>(y) * w + x) * 3 + ch]) * MP_INV65535;
        };
        auto luminance = [&](int x, int y) {
            return p.lumr * value(x, y, 0) + p.lumg * value(x, y, 1) + p.lumb * value(x, y, 2);
        };
        int checked = 0;
        for (int y = M; y < ht - M; ++y)
            for (int x = M; x < w - M; ++x)
            {
                double sum = 0.0, e[3] = {0.0, 0.0, 0.0};
                for (int sy = -c.L; sy <= c.L; ++sy)
                    for (int sx = -(c.L - std::abs(sy)); sx <= c.L - std::abs(sy); ++sx)
                    {
                        double z = 0.0, g = 0.0;
                        for (int dy = -c.K; dy <= c.K; ++dy)
                            for (int dx = -(c.K - std::abs(dy)); dx <= c.K - std::abs(dy); ++dx)
                            {
                                const double gd = std::exp(-static_cast<double>(dx * dx + dy * dy));
                                const double d = static_cast<double>(luminance(x + sx + dx, y + sy + dy)) -
                                                 static_cast<double>(luminance(x + dx, y + dy));
                                z += gd * d * d;
                                g += gd;
                            }
                        const double q = std::floor(65535.0 * z / g) / 65535.0;
                        const double weight = std::exp(-(q * q) / (h * h));
                        sum += weight;
                        for (int ch = 0; ch < 3; ++ch)
                            e[ch] += weight * value(x + sx, y + sy, ch);
                    }
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(out[(static_cast<size_t>(y) * w + x) * 3 + ch], 65535.0 * e[ch] / sum, 1.5)
                        << x << "," << y << " channel " << ch;
                ++checked;
            }
        EXPECT_EQ(checked, (w - 2 * M) * 11);
        // The filter did something: the weights are neither all 1 nor all 0.
        EXPECT_GT(maxDifference(out, src), 1000);
    }
}

TEST_F(NLMDenoise, FlatPictureStaysFlat)
{
    const Picture flat = uniformPicture(23, 17, 30000, 12345, 50001);
    for (const Denoiser& d : kAll)
    {
        MP_Params p = controls(d, 1.0f, 1.0f);
        expectKept(runKernel(d.kernel, flat, 23, 17, p), flat, d.name);
    }
}

// Strength 0 leaves only exact patch matches; the "Maskierung" curve at 0
// takes none of the estimate; a 1 x 1 picture is its own estimate.
TEST_F(NLMDenoise, NoOpControlsKeepThePicture)
{
    const Picture src = testPicture(21, 13, 5);
    const Picture dot = uniformPicture(1, 1, 40000, 20000, 100);
    for (const Denoiser& d : kAll)
    {
        MP_Params zero = controls(d, 0.0f);
        expectKept(runKernel(d.kernel, src, 21, 13, zero), src, d.name);
        MP_Params none = controls(d, 1.0f, 0.223f, 0.0f);
        expectKept(runKernel(d.kernel, src, 21, 13, none), src, d.name);
        MP_Params one = controls(d, 1.0f);
        expectKept(runKernel(d.kernel, dot, 1, 1, one), dot, d.name);
        // Opacity 0 in the full path: the source.
        MP_Params clear = controls(d, 1.0f);
        clear.p[d.comboBlock][1] = 0.0f;
        expectKept(runKernel(d.kernel, src, 21, 13, clear), src, d.name);
    }
}

TEST_F(NLMDenoise, ReducesNoise)
{
    const int w = 48, h = 40;
    const Picture clean = smooth(w, h);
    const Picture src = noisy(clean, 2500, 11);
    const double before = meanError(src, clean);
    for (const Denoiser& d : kAll)
    {
        // The widest window (U2HD at 0.5: radius 25) would average the
        // gradient itself away on so small a picture.
        MP_Params p = controls(d, 0.6f, d.kernel == MP_calcPixelDeNoiseLumU2HD ? 0.1f : 0.5f);
        const double after = meanError(runKernel(d.kernel, src, w, h, p), clean);
        EXPECT_LT(after, 0.7 * before) << d.name << " " << after << " " << before;
    }
}

TEST_F(NLMDenoise, ResultDoesNotDependOnThreadsOrPlacement)
{
    // Wide enough for several column runs per luminance task, none of them
    // a multiple of the run length, and tall enough for interior pixels at
    // the UHD radius; the geometry case takes the full workers.
    const int w = 133, h = 41;
    const Picture src = noisy(smooth(w, h), 3000, 3);
    for (const Denoiser& d : kAll)
    {
        MP_UI_SetIdealThreadCount(1);
        MP_Params p1 = controls(d, 0.5f, 0.4f);
        const Picture one = runKernel(d.kernel, src, w, h, p1);
        MP_Params g1 = controls(d, 0.5f, 0.4f);
        setGeometryEllipse(g1.p[d.geometryBlock], 0.3f, 0.6f, 0.35f, 0.5f);
        const Picture geometryOne = runKernel(d.kernel, src, w, h, g1);
        for (const int threads : {3, 7, 8})
        {
            MP_UI_SetIdealThreadCount(threads);
            MP_Params pn = controls(d, 0.5f, 0.4f);
            EXPECT_EQ(runKernel(d.kernel, src, w, h, pn), one) << d.name << " " << threads;
            MP_Params gn = controls(d, 0.5f, 0.4f);
            setGeometryEllipse(gn.p[d.geometryBlock], 0.3f, 0.6f, 0.35f, 0.5f);
            EXPECT_EQ(runKernel(d.kernel, src, w, h, gn), geometryOne) << d.name << " " << threads;
        }
        Picture inPlace = src;
        MP_Params pi = controls(d, 0.5f, 0.4f);
        ASSERT_EQ(d.kernel(w, h, inPlace.data(), inPlace.data(), 6, 6, &pi), MP_SUCCESS);
        EXPECT_EQ(inPlace, one) << d.name;
    }
}

TEST_F(NLMDenoise, FullPathAgreesWithTheReducedPath)
{
    // Mode 69 selects no blend mode but forces the full workers.
    const Picture src = noisy(smooth(30, 22), 2000, 8);
    for (const Denoiser& d : kAll)
    {
        MP_Params reduced = controls(d, 0.5f);
        MP_Params full = controls(d, 0.5f);
        full.p[d.comboBlock][0] = 69.0f;
        EXPECT_EQ(runKernel(d.kernel, src, 30, 22, full), runKernel(d.kernel, src, 30, 22, reduced)) << d.name;
    }
}

// Qualität outside 0..1 (an edited preset) is held to the ten table entries,
// and the U2HD window to radius 50.
TEST_F(NLMDenoise, QualityOutsideItsRangeIsClamped)
{
    const Picture src = noisy(smooth(24, 18), 2000, 4);
    for (const Denoiser& d : {kLumHD, kLumU2HD, kChromaHD})
    {
        MP_Params top = controls(d, 0.5f, 1.0f);
        const Picture atOne = runKernel(d.kernel, src, 24, 18, top);
        MP_Params huge = controls(d, 0.5f, 1e9f);
        EXPECT_EQ(runKernel(d.kernel, src, 24, 18, huge), atOne) << d.name;
        MP_Params bottom = controls(d, 0.5f, 0.0f);
        const Picture atZero = runKernel(d.kernel, src, 24, 18, bottom);
        MP_Params negative = controls(d, 0.5f, -7.0f);
        EXPECT_EQ(runKernel(d.kernel, src, 24, 18, negative), atZero) << d.name;
        MP_Params nan = controls(d, 0.5f, std::nanf(""));
        EXPECT_EQ(runKernel(d.kernel, src, 24, 18, nan), atZero) << d.name;
    }
}

// Luminance weights summing to more than 1 give luminances above 1: the
// curve and weight indices stay inside their tables.
TEST_F(NLMDenoise, LuminanceAboveOneStaysInTheTables)
{
    const Picture bright = uniformPicture(9, 9, 65535, 65535, 65535);
    MP_Params p = controls(kLumHD, 0.5f);
    setCurve(p, 2, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    p.lumr = p.lumg = p.lumb = 3.0f;
    // Clamped to the top of the curve: the full estimate, which is flat.
    expectKept(runKernel(kLumHD.kernel, bright, 9, 9, p), bright, "bright");
}

std::vector<float> g_reports;
void record(int, float progress)
{
    g_reports.push_back(progress);
}

TEST_F(NLMDenoise, LuminanceBandsWithoutRowsStillReport)
{
    // U2HD at radius 50: band factor 6 on a picture of one row; five bands
    // hold no row.
    const Picture src = testPicture(4, 1, 2);
    MP_Params p = controls(kLumU2HD, 0.5f, 1.0f);
    g_reports.clear();
    C_SetMessageHandler(record);
    Picture out(src.size());
    Picture in = src;
    ASSERT_EQ(MP_UI_executeKernel(kLumU2HD.name, 4, 1, in.data(), out.data(), 6, 6, &p, 0, 0.25f, 0.5f),
              MP_SUCCESS);
    C_SetMessageHandler(nullptr);
    ASSERT_EQ(g_reports.size(), 6u);
    EXPECT_FLOAT_EQ(g_reports.front(), 0.25f + 0.5f / 6.0f);
    EXPECT_FLOAT_EQ(g_reports.back(), 0.75f);
}

TEST_F(NLMDenoise, EveryKernelRunsByName)
{
    const Picture src = testPicture(16, 12, 6);
    for (const Denoiser& d : kAll)
    {
        Picture in = src;
        Picture out(src.size());
        MP_Params p = controls(d);
        EXPECT_EQ(MP_UI_executeKernel(d.name, 16, 12, in.data(), out.data(), 6, 6, &p, 0, 0.0f, 1.0f), MP_SUCCESS)
            << d.name;
        MP_Params q = controls(d);
        EXPECT_EQ(out, runKernel(d.kernel, src, 16, 12, q)) << d.name;
    }
}

TEST_F(NLMDenoise, OutOfMemoryLeavesTheDestination)
{
    const Picture src = testPicture(20, 14, 7);
    // The luminance tasks' distance scratch is allocated before any task runs.
    for (const Denoiser& d : {kLumHD, kLumUHD, kLumU2HD, kLumIterHD})
    {
        Picture picture = src;
        MP_Params p = controls(d);
        MP_SetAllocationFailureAfter(0);
        EXPECT_EQ(d.kernel(20, 14, picture.data(), picture.data(), 6, 6, &p), MP_OUTOFMEMORY) << d.name;
        MP_SetAllocationFailureAfter(-1);
        EXPECT_EQ(picture, src) << d.name;
    }
    // A scratch buffer that cannot be had.
    for (const Denoiser& d : kAll)
    {
        Picture picture = src;
        MP_Params p = controls(d);
        EXPECT_EQ(d.kernel(1u << 30, 1u << 30, picture.data(), picture.data(), 6, 6, &p), MP_OUTOFMEMORY) << d.name;
        EXPECT_EQ(picture, src) << d.name;
    }
}

bool g_cancelOnReport = false;
void cancelOnReport(int, float)
{
    if (g_cancelOnReport)
        MP_UI_SetIsCalculatingCancelRequest(1);
}

TEST_F(NLMDenoise, CancelLeavesTheDestination)
{
    const Picture src = testPicture(64, 300, 9);
    for (const Denoiser& d : kAll)
    {
        // Requested before the call, and at the first progress report.
        MP_UI_SetIsCalculatingCancelRequest(1);
        Picture picture = src;
        MP_Params p = controls(d);
        EXPECT_EQ(d.kernel(64, 300, picture.data(), picture.data(), 6, 6, &p), MP_CANCELLED) << d.name;
        EXPECT_EQ(picture, src) << d.name;
        MP_UI_SetIsCalculatingCancelRequest(0);

        MP_UI_SetIdealThreadCount(1);
        g_cancelOnReport = true;
        C_SetMessageHandler(cancelOnReport);
        MP_Params q = controls(d, 0.3f, 0.0f);
        EXPECT_EQ(MP_UI_executeKernel(d.name, 64, 300, picture.data(), picture.data(), 6, 6, &q, 0, 0.0f, 1.0f),
                  MP_CANCELLED)
            << d.name;
        EXPECT_EQ(picture, src) << d.name;
        g_cancelOnReport = false;
        C_SetMessageHandler(nullptr);
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_UI_SetIdealThreadCount(8);
    }
}

// One set in the left half: the right half keeps its source through the
// float conversion, the left half is denoised.
TEST_F(NLMDenoise, GeometryLimitsTheFilter)
{
    const int w = 60, h = 30;
    const Picture src = noisy(smooth(w, h), 3000, 12);
    for (const Denoiser& d : kAll)
    {
        MP_Params p = controls(d, 0.6f);
        setGeometryEllipse(p.p[d.geometryBlock], 0.2f, 0.4f, 0.25f, 0.5f);
        const Picture out = runKernel(d.kernel, src, w, h, p);
        int changedLeft = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                {
                    const size_t i = (static_cast<size_t>(y) * w + x) * 3 + c;
                    if (x >= w / 2)
                        ASSERT_NEAR(out[i], src[i], 1) << d.name << " " << x << "," << y;
                    else
                        changedLeft += std::abs(out[i] - src[i]) > 100;
                }
        EXPECT_GT(changedLeft, 200) << d.name;
    }
}

// Pixels outside every mask need no estimate, so a mask of a few thousand
// pixels costs far less than the whole picture. A wide window, so that the
// filtering outweighs the passes every pixel takes; best of five timings
// each, so that a moment of another program's load does not decide.
TEST_F(NLMDenoise, ASmallGeometryMaskCostsOnlyItsPixels)
{
    const int w = 800, h = 600;
    const Picture src = noisy(smooth(w, h), 3000, 15);
    auto best = [&](bool masked) {
        double seconds = 1e9;
        for (int i = 0; i < 5; ++i)
        {
            MP_Params p = controls(kLumU2HD, 0.6f, 0.4f);
            if (masked)
                setGeometryEllipse(p.p[kLumU2HD.geometryBlock], 0.03f, 0.03f, 0.5f, 0.5f);
            const auto start = std::chrono::steady_clock::now();
            const Picture out = runKernel(kLumU2HD.kernel, src, w, h, p);
            seconds = std::min(seconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            EXPECT_NE(out, src) << (masked ? "masked" : "whole");
        }
        return seconds;
    };
    const double whole = best(false);
    const double small = best(true);
    EXPECT_LT(small, 0.2 * whole) << "whole " << whole << " s, small mask " << small << " s";
}

// Every kernel runs through the kernel runner's CPU path, in place as the
// operator chain runs it; the catalogue names its curve and geometry blocks.
TEST_F(NLMDenoise, ReachableThroughTheKernelRunner)
{
    const Picture src = noisy(smooth(24, 16), 3000, 14);
    for (const Denoiser& d : kAll)
    {
        SCOPED_TRACE(d.name);
        EXPECT_EQ(MP_UI_isKernelBuilt(d.name), 1);
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(d.name), d.geometryBlock);
        EXPECT_EQ(MP_UI_getKernelSplineIndex(d.name), d.curveBlock);
        auto rec = std::make_unique<MP_Params>(controls(d, 0.8f));
        Picture pic = src;
        auto* data = reinterpret_cast<float*>(pic.data());
        ASSERT_EQ(OpenCLManager::executeKernel(d.name, 24, 16, data, data, 6, 6, rec.get(), -1, 0.0f, 1.0f, true, true),
                  MP_SUCCESS);
        EXPECT_NE(pic, src);
    }
}

} // namespace
