#include "nb_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const NBKernel& kVariance = nbKernel("MP_calcPixelDeNoiseVariance");
const NBKernel& kFlatten = nbKernel("MP_calcPixelDeNoiseFlatten");
const NBKernel& kBanding = nbKernel("MP_calcPixelDeNoiseBanding");
const NBKernel& kColour = nbKernel("MP_calcPixelDeNoiseColor");
const NBKernel& kRecover = nbKernel("MP_calcPixelDeNoiseRecover");
const NBKernel* const kWindowKernels[] = {&kVariance, &kFlatten, &kBanding, &kColour, &kRecover};

class WindowDenoisers : public KernelTest
{
};

int planeLum(const unsigned short* c)
{
    return (5460 * c[0] + 5462 * c[1] + 5460 * c[2]) >> 14;
}

// The variance denoise of (x, y) by its rule, in double precision: spatial
// weights exp(-trunc((dx^2 + dy^2) s) / 65535) over the record's window
// outline, range weights 1 / (|d| + 0.05) and the variance term |d|^sharp of
// the plane difference d on 0..1, the curve at 1.
double referenceVariance(const Picture& src, int w, int h, const MP_Params& p, int r, int x, int y, int ch,
                         float sharp)
{
    const double s = 65535.0 / (2.0 * r * r);
    const unsigned short* centre = &src[(static_cast<size_t>(y) * w + x) * 3];
    const int c = planeLum(centre);
    double lumsum = 0, lumd = 0, colour = 0;
    for (int dy = std::max(-r, -y); dy <= std::min(r, h - 1 - y); ++dy)
    {
        const int hw = p.lx[500 + dy];
        for (int dx = std::max(-hw, -x); dx <= std::min(hw, w - 1 - x); ++dx)
        {
            const unsigned short* n = &src[(static_cast<size_t>(y + dy) * w + x + dx) * 3];
            const double t = std::min(65535.0, std::floor((dx * dx + dy * dy) * s));
            const double d = std::abs(planeLum(n) - c) / 65535.0;
            const double weight = std::exp(-t / 65535.0) / (d + 0.05);
            lumsum += weight * std::pow(d, sharp * 0.999 + 0.001);
            lumd += weight;
            colour += weight * n[ch];
        }
    }
    const double H = lumsum / lumd;
    return H * centre[ch] + (1 - H) * colour / lumd;
}

// The variance denoise against its rule on a noisy picture, at the edges
// too, for a sharp and a soft setting.
TEST_F(WindowDenoisers, VarianceFollowsItsRule)
{
    const int w = 14, h = 10;
    const Picture src = testPicture(w, h, 7);
    for (float sharp : {0.0f, 1.0f})
    {
        MP_Params rec = nbRecord(kVariance, 0.008f); // radius 4
        rec.p[1][0] = sharp;
        const Picture out = runKernel(kVariance.driver, src, w, h, rec);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(at(out, w, x, y, ch), referenceVariance(src, w, h, rec, 4, x, y, ch, sharp), 2.0)
                        << sharp << " at " << x << "," << y;
    }
}

// Flat areas: the flatten denoise darkens by l / (l + 0.001) with the curve
// at 1, 9 % at 1 % luminance and 0.2 % at mid-grey; the banding and variance
// denoise keep them; the colour denoise at "Intensität" 0 and the recovery
// of a picture equal to its unprocessed copy are identities on any picture.
TEST_F(WindowDenoisers, FlatAndNeutralResults)
{
    const int w = 11, h = 8;
    for (int level : {655, 32768})
    {
        const Picture flat = uniformPicture(w, h, level, level, level);
        MP_Params rec = nbRecord(kFlatten);
        const Picture out = runKernel(kFlatten.driver, flat, w, h, rec);
        const double l = planeLum(&flat[0]) / 65535.0;
        EXPECT_NEAR(at(out, w, 5, 4), level * (l / (l + 0.001)), 1.0) << level;
        EXPECT_NEAR(at(out, w, 5, 4), level * (level == 655 ? 0.91 : 0.998), level * 0.002) << level;
        for (const NBKernel* k : {&kBanding, &kVariance})
        {
            MP_Params r = nbRecord(*k);
            EXPECT_LE(maxDifference(runKernel(k->driver, flat, w, h, r), flat), 1) << k->name;
        }
    }

    const Picture src = testPicture(w, h, 19);
    MP_Params rec = nbRecord(kColour);
    rec.p[1][0] = 0.0f;
    EXPECT_LE(maxDifference(runKernel(kColour.driver, src, w, h, rec), src), 1);

    rec = nbRecord(kRecover);
    Picture before = src, processed = src;
    ASSERT_EQ(kRecover.driver(w, h, before.data(), processed.data(), 6, 6, &rec), MP_SUCCESS);
    EXPECT_LE(maxDifference(processed, src), 1);
}

// The flatten denoise changes little where the window has structure (its
// mean difference saturates the detail index), and the banding denoise
// dissolves shallow steps but keeps strong edges.
TEST_F(WindowDenoisers, FlattenAndBandingKeepStructure)
{
    const int w = 24, h = 12;
    const Picture edges = greyPicture(w, h, [](int x, int y) { return (x / 2 + y / 2) % 2 ? 50000 : 10000; });
    MP_Params rec = nbRecord(kFlatten);
    rec.p[1][0] = 1.0f;
    EXPECT_LE(maxDifference(runKernel(kFlatten.driver, edges, w, h, rec), edges), 200);
    // The banding denoise's range weights let a little of the other side in.
    rec = nbRecord(kBanding);
    rec.p[1][0] = 1.0f;
    EXPECT_LE(maxDifference(runKernel(kBanding.driver, edges, w, h, rec), edges), 40000 * 0.02);

    // Bands 40 levels apart every 3 columns: the steps shrink.
    const Picture bands = greyPicture(w, h, [](int x, int) { return 30000 + 40 * (x / 3); });
    const Picture out = runKernel(kBanding.driver, bands, w, h, rec);
    int steepest = 0;
    for (int x = 4; x < w - 5; ++x)
        steepest = std::max(steepest, std::abs(at(out, w, x + 1, 6) - at(out, w, x, 6)));
    EXPECT_LT(steepest, 40);
}

// The colour denoise keeps each pixel's luminance and takes the colour of
// its window: chroma noise on a grey picture of one luminance shrinks.
TEST_F(WindowDenoisers, ColourDenoiseKeepsLuminanceAndEvensColour)
{
    const int w = 24, h = 16;
    TestNoise noise(3);
    Picture src(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < src.size(); i += 3)
    {
        const int d = static_cast<int>(noise.next() % 8001) - 4000;
        src[i] = static_cast<unsigned short>(30000 + d);
        src[i + 1] = static_cast<unsigned short>(30000 - d);
        src[i + 2] = 30000;
    }
    MP_Params rec = nbRecord(kColour, 0.024f); // radius 12: step 4
    rec.p[1][0] = 1.0f;
    const Picture out = runKernel(kColour.driver, src, w, h, rec);
    double before = 0, after = 0;
    for (size_t i = 0; i < src.size(); i += 3)
    {
        EXPECT_NEAR(planeLum(&out[i]), planeLum(&src[i]), 30.0);
        before += std::abs(src[i] - src[i + 1]);
        after += std::abs(out[i] - out[i + 1]);
    }
    EXPECT_LT(after, before * 0.5);
}

// The recovery moves the processed picture's luminance back to the
// unprocessed one where the processed picture shows structure; flat
// processed areas and black pixels stay. It reads both of its buffers, so
// it runs out of place here; 1 and 8 threads agree, and a cancel leaves the
// processed picture as it was.
TEST_F(WindowDenoisers, RecoveryBringsDetailBack)
{
    const int w = 30, h = 12;
    const Picture original = testPicture(w, h, 29);
    // Processed: a smoothed half (flat) and a darkened, still structured half.
    Picture processed = original;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                unsigned short& v = processed[(static_cast<size_t>(y) * w + x) * 3 + c];
                v = x < 15 ? (x == 2 && y == 2 ? 0 : 20000) : static_cast<unsigned short>(v * 3 / 4);
            }
    MP_Params rec = nbRecord(kRecover);
    rec.p[1][0] = 1.0f;
    auto run = [&](int threads) {
        MP_UI_SetIdealThreadCount(threads);
        Picture before = original, out = processed;
        MP_Params r = rec;
        EXPECT_EQ(kRecover.driver(w, h, before.data(), out.data(), 6, 6, &r), MP_SUCCESS);
        EXPECT_EQ(before, original);
        return out;
    };
    const Picture out = run(1);
    EXPECT_EQ(run(8), out);
    EXPECT_EQ(at(out, w, 2, 2), 0);
    EXPECT_NEAR(at(out, w, 6, 9), 20000, 1); // no structure within its window
    double gap = 0, recovered = 0;
    for (int y = 2; y < h - 2; ++y)
        for (int x = 18; x < w - 2; ++x)
        {
            gap += std::abs(at(processed, w, x, y) - at(original, w, x, y));
            recovered += std::abs(at(out, w, x, y) - at(original, w, x, y));
        }
    EXPECT_LT(recovered, gap * 0.9);

    MP_UI_SetIsCalculatingCancelRequest(1);
    Picture before = original, cancelled = processed;
    EXPECT_EQ(kRecover.driver(w, h, before.data(), cancelled.data(), 6, 6, &rec), MP_CANCELLED);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(cancelled, processed);
}

// Pictures one pixel wide or one row high: a grey picture stays grey (the
// flatten denoise darkens it by its flat-area factor, the colour denoise
// takes the plane's integer luminance, a few levels low), and where the step
// of 4 leaves a window without samples (the colour denoise and the
// recovery on a picture one pixel wide) the pixel keeps its value instead
// of dividing 0 by 0. With a loop step of 3 the flatten and banding denoise
// keep the first row, whose window holds no sample.
TEST_F(WindowDenoisers, ThinPicturesAndEmptyWindows)
{
    for (const auto& size : {std::pair{1, 21}, std::pair{21, 1}})
    {
        const int w = size.first, h = size.second;
        // The destination starts as the source: the recovery's processed
        // picture equals its unprocessed one.
        auto run = [&](const NBKernel& k, const Picture& src) {
            Picture in = src, out = src;
            MP_Params rec = nbRecord(k, 0.024f); // radius 12
            EXPECT_EQ(k.driver(w, h, in.data(), out.data(), 6, 6, &rec), MP_SUCCESS);
            return out;
        };
        const Picture grey = uniformPicture(w, h, 40000, 40000, 40000);
        const Picture noisy = testPicture(w, h, 2);
        for (const NBKernel* k : kWindowKernels)
        {
            SCOPED_TRACE(testing::Message() << k->name << " " << w << "x" << h);
            EXPECT_LE(maxDifference(run(*k, grey), grey), k == &kFlatten ? 70 : (k == &kColour ? 8 : 1));
            if (w == 1 && (k == &kColour || k == &kRecover))
                EXPECT_EQ(run(*k, noisy), noisy);
        }
    }

    const int w = 9, h = 6;
    const Picture src = testPicture(w, h, 12);
    for (const NBKernel* k : {&kFlatten, &kBanding})
    {
        MP_Params rec = nbRecord(*k, 0.0001f);
        rec.loopstep = 3;
        const Picture out = runKernel(k->driver, src, w, h, rec);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(at(out, w, x, 0, c), at(src, w, x, 0, c)) << k->name << " " << x;
    }
}

} // namespace
