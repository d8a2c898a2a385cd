#include "MP_calc_kirlianfx.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_kirlianfx_front.h"
#include "MP_localexp.h"
#include "MP_settings.h"
#include "painting_test_support.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <random>
#include <regex>
#include <string>
#include <vector>

using namespace paintingtest;

namespace {

void colour(MP_Params& p, int block, float r, float g, float b)
{
    p.p[block][2] = r;
    p.p[block][3] = g;
    p.p[block][4] = b;
}

// Small radii (psf 0.2) keep the pictures of the tests small.
const KernelCase kKirlian{"MP_calcPixelKirlian", 8, 9, true, [](MP_Params& p) {
                              p.previewscalingfactor = 0.2f;
                              p.p[0][0] = 0.4f;
                              p.p[1][0] = 0.5f;
                              p.p[2][0] = 0.35f;
                              p.p[3][0] = 1.0f;
                              p.p[4][0] = 1.0f;
                              p.p[5][0] = 0.7f;
                              p.p[6][0] = 0.3f;
                              colour(p, 7, 1.0f, 1.0f, 1.0f);
                          }};
// "Kohäsion" 0.5 and "Unruhe" 0, as the defaults: straight streaks.
const KernelCase kStraight{"MP_calcPixelKirlian", 8, 9, true, [](MP_Params& p) {
                               kKirlian.defaults(p);
                               p.p[5][0] = 0.5f;
                               p.p[6][0] = 0.0f;
                           }};
const KernelCase kSoft{"MP_calcPixelSoftKirlian", 3, 4, true, [](MP_Params& p) {
                           p.previewscalingfactor = 0.2f;
                           p.p[0][0] = 0.4f;
                           p.p[1][0] = 0.495f;
                           p.p[2][0] = 0.25f;
                       }};
const KernelCase kFluid{"MP_calcPixelFluidKirlian", 3, 4, true, [](MP_Params& p) {
                            p.previewscalingfactor = 0.2f;
                            p.p[0][0] = 0.35f;
                            p.p[1][0] = 0.748f;
                            p.p[2][0] = 0.95f;
                        }};
const KernelCase kFire{"MP_calcPixelFire", 8, 9, true, [](MP_Params& p) {
                           p.previewscalingfactor = 0.2f;
                           p.p[0][0] = 0.25f;
                           p.p[1][0] = 0.5f;
                           p.p[2][0] = 0.4f;
                           p.p[3][0] = 0.5f;
                           p.p[4][0] = 0.5f;
                           p.p[5][0] = 0.5f;
                           colour(p, 7, 0.7f, 0.22f, 0.05f);
                       }};
const KernelCase kSmoke{"MP_calcPixelSmoke", 8, 9, true, [](MP_Params& p) {
                            p.previewscalingfactor = 0.2f;
                            p.p[0][0] = 0.25f;
                            p.p[2][0] = 0.75f;
                            p.p[3][0] = 0.5f;
                            p.p[4][0] = 0.4f;
                            p.p[5][0] = 0.7f;
                            colour(p, 7, 0.1f, 0.1f, 0.1f);
                        }};

class StreakKernels : public PaintingKernelTest
{
protected:
    // The stage times go to standard output with the engine's kernel output.
    void SetUp() override
    {
        PaintingKernelTest::SetUp();
        MP_UI_SetShowExecuteKernelOutput(0);
    }
};

TEST_F(StreakKernels, FrameRules)
{
    for (const KernelCase& k : {kKirlian, kStraight, kSoft, kFluid, kFire})
        checkFrameRules(k, *withWindow(k, 5));
}

// Straight streaks are drawn run by run from their start and step, each
// task into its own blocks of the glow layer. Against the points one by
// one: the points of a box are one range, and the runs cover it in order,
// each a whole stretch of one cell. Steps along one axis, across, of a
// whole cell, longer than a cell and small ones, in both directions.
TEST(KirlianLine, RunsAndClipsFollowEveryPoint)
{
    constexpr int64_t one = int64_t{1} << MP_KIRLIAN_FIXED_BITS;
    std::vector<MP_KirlianLine> lines = {
        {{5 * one, 7 * one}, {0, 0}},           {{5 * one, 7 * one}, {one, 0}},
        {{5 * one, 7 * one}, {0, -one}},        {{5 * one, 7 * one}, {-one, one}},
        {{0, 0}, {one / 3, one / 7}},           {{39 * one, 29 * one}, {-one / 4, -3 * one / 10}},
        {{20 * one, 3 * one}, {5 * one / 2, 1}}, {{12 * one, 12 * one}, {-81920, 81920}},
        {{1 * one, 28 * one}, {3, -2}},
    };
    std::mt19937 random(7);
    for (int k = 0; k < 400; ++k)
    {
        std::uniform_int_distribution<int> cell(0, 39 * one), step(-3 * one, 3 * one);
        lines.push_back({{cell(random), cell(random) * 29 / 39}, {step(random) >> (k % 8), step(random) >> (k % 5)}});
    }
    const int boxes[][4] = {{0, 40, 0, 30}, {10, 17, 4, 30}, {0, 40, 12, 13}, {31, 40, 0, 9}, {6, 6, 0, 30}};
    for (const MP_KirlianLine& line : lines)
        for (const auto& box : boxes)
        {
            SCOPED_TRACE(testing::Message() << line.start[0] << "," << line.start[1] << " step " << line.step[0]
                                            << "," << line.step[1] << " box " << box[0] << ".." << box[1] << " x "
                                            << box[2] << ".." << box[3]);
            const int64_t points = 300;
            std::vector<int64_t> inside;
            for (int64_t i = 0; i < points; ++i)
            {
                int c[2];
                MP_KirlianLineCell(line, i, c);
                if (c[0] >= box[0] && c[0] < box[1] && c[1] >= box[2] && c[1] < box[3])
                    inside.push_back(i);
            }
            int64_t first = 0, end = points;
            MP_KirlianLineClip(line, box[0], box[1], box[2], box[3], first, end);
            if (inside.empty())
            {
                EXPECT_EQ(first, end);
                continue;
            }
            ASSERT_EQ(first, inside.front());
            ASSERT_EQ(end, inside.back() + 1);
            ASSERT_EQ(end - first, static_cast<int64_t>(inside.size()));
            int64_t next = first;
            int last[2] = {-1, -1};
            constexpr int64_t pitch = 1000;
            MP_KirlianLineRuns(line, first, end, pitch, 1, [&](int64_t cell, int64_t i, int64_t r) {
                const int x = static_cast<int>(cell % pitch), y = static_cast<int>(cell / pitch);
                EXPECT_EQ(i, next);
                EXPECT_GT(r, 0);
                EXPECT_FALSE(x == last[0] && y == last[1]) << "a run ended in its own cell at " << i;
                for (int64_t j = i; j < i + r; ++j)
                {
                    int c[2];
                    MP_KirlianLineCell(line, j, c);
                    EXPECT_EQ(c[0], x) << j;
                    EXPECT_EQ(c[1], y) << j;
                }
                last[0] = x;
                last[1] = y;
                next = i + r;
            });
            EXPECT_EQ(next, end);
        }
}

// A straight streak's runs add into their cells what its points add one by
// one: point j its weight times colour + j delta. Weights of no pattern (a
// shift of the weights by a point shows), lines along an axis, across, of
// steps above a cell and of none, whole and clipped to a block.
TEST(KirlianLine, RunsAddWhatEveryPointAdds)
{
    constexpr int64_t one = int64_t{1} << MP_KIRLIAN_FIXED_BITS;
    constexpr int w = 40, h = 30, points = 300;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> weight(0.0001, 0.01);
    // One pair past the last point, as the kernel's table has.
    std::vector<double> weights(points + 1), sums(2 * (points + 2), 0.0);
    for (int j = 0; j <= points; ++j)
    {
        weights[j] = weight(random);
        sums[2 * j + 2] = sums[2 * j] + weights[j];
        sums[2 * j + 3] = sums[2 * j + 1] + j * weights[j];
    }
    const float colour[3] = {0.9f, 0.2f, 0.5f}, delta[3] = {-0.002f, 0.0015f, 0.001f};
    const MP_KirlianLine lines[] = {
        {{3 * one, 7 * one}, {one / 9, 0}},
        {{35 * one, 2 * one}, {-one / 5, one / 7}},
        {{20 * one, 28 * one}, {one / 30, -one / 11}},
        {{1 * one, 1 * one}, {5 * one / 2, 3 * one / 2}},
        {{12 * one, 12 * one}, {0, 0}},
        {{39 * one, 29 * one}, {-one / 4, -3 * one / 10}},
    };
    const int boxes[][4] = {{0, w, 0, h}, {10, 26, 5, 20}};
    for (const MP_KirlianLine& line : lines)
        for (const auto& box : boxes)
        {
            SCOPED_TRACE(testing::Message() << "step " << line.step[0] << "," << line.step[1] << " box " << box[0]);
            int64_t first = 0, end = points;
            MP_KirlianLineClip(line, box[0], box[1], box[2], box[3], first, end);
            ASSERT_LT(first, end);
            std::vector<double> want(static_cast<size_t>(w) * h * 4, 0.0);
            for (int64_t j = first; j < end; ++j)
            {
                int c[2];
                MP_KirlianLineCell(line, j, c);
                for (int k = 0; k < 3; ++k)
                    want[(static_cast<size_t>(c[1]) * w + c[0]) * 4 + k] +=
                        weights[j] * (colour[k] + static_cast<double>(j) * delta[k]);
            }
            std::vector<float> layer(want.size(), 0.0f);
            MP_KirlianAddRuns(layer.data(), w, line, first, end, sums.data(), colour, delta);
            const double largest = *std::max_element(want.begin(), want.end());
            for (size_t i = 0; i < want.size(); ++i)
                ASSERT_NEAR(layer[i], want[i], 1e-5 * largest) << "cell " << i / 4 % w << "," << i / 4 / w;
        }
}

// Straight streaks hundreds of pixels long cross the blocks of the glow
// layer that the tasks own: at any thread count the blocks are cut
// elsewhere, and the picture is the same, to the bit, though the layer
// sums floats, whose sum follows the order of the additions.
TEST_F(StreakKernels, LongStraightStreaksGiveOnePictureAtAnyThreadCount)
{
    const int w = 360, h = 1040; // two bands of blocks
    Picture source = rampPicture(w, h, 40);
    for (int y = 500; y < 530; ++y)
        for (int x = 160; x < 190; ++x)
            for (int c = 0; c < 3; ++c)
                source[(static_cast<size_t>(y) * w + x) * 3 + c] = 65000;
    auto p = withWindow(kStraight, 5);
    p->p[3][0] = 0.0f; // the glow alone
    const Picture one = runAtThreads(kStraight.name, source, w, h, *p, 1);
    int lit = 0;
    for (size_t i = 0; i < one.size(); i += 3)
        lit += one[i] > 0;
    EXPECT_GT(lit, w * h / 10);
    for (int threads : {2, 3, 5, 8, 13})
        EXPECT_EQ(runAtThreads(kStraight.name, source, w, h, *p, threads), one) << threads << " threads";
}

// The run walk, with its blocks, clips and the largest sum of its float
// layer, against the point-by-point form on the whole picture: a
// photo-like picture of ramps and shapes, the shipped glow preset's
// controls (colorpp_v3_0035_kirlian_glow.ini), full size. It keeps within
// 3 levels of 255; the point-by-point form steps in floats, so a point near
// a cell border may land in the cell beside. (Every weight shifted by a
// point would scale the glow by q, which the normalisation takes out, and
// move its colours by a step, a fraction of a level: RunsAddWhatEveryPointAdds
// holds the runs to their points for that.)
TEST_F(StreakKernels, RunWalkKeepsToThePointByPointForm)
{
    const int w = 160, h = 120;
    Picture source = rampPicture(w, h, 35);
    auto paint = [&](int x0, int y0, int r, unsigned short red, unsigned short green, unsigned short blue) {
        for (int y = std::max(0, y0 - r); y < std::min(h, y0 + r); ++y)
            for (int x = std::max(0, x0 - r); x < std::min(w, x0 + r); ++x)
                if ((x - x0) * (x - x0) + (y - y0) * (y - y0) < r * r)
                {
                    unsigned short* c = source.data() + (static_cast<size_t>(y) * w + x) * 3;
                    c[0] = red, c[1] = green, c[2] = blue;
                }
    };
    paint(45, 40, 14, 64000, 60000, 52000); // a bright lamp
    paint(115, 80, 22, 9000, 7000, 12000);  // a dark shape
    paint(120, 25, 6, 62000, 12000, 8000);  // a red light
    auto p = withWindow(kStraight, 25);
    p->previewscalingfactor = 1.0f;
    const float preset[] = {0.4f, 0.3f, 0.2f, 1.0f, 1.0f, 0.5f, 0.0f};
    for (int k = 0; k < 7; ++k)
        p->p[k][0] = preset[k];
    colour(*p, 7, 0.4f, 0.698f, 1.0f);
    MP_UI_SetIdealThreadCount(4);
    const Picture runs = run(kStraight.name, source, w, h, *p);
    MP_KirlianAllowRunWalk(false);
    const Picture points = run(kStraight.name, source, w, h, *p);
    MP_KirlianAllowRunWalk(true);
    MP_UI_SetIdealThreadCount(8);
    ASSERT_GT(maxDifference(points, source), 40 * 257) << "the fixture must glow";
    int changed = 0;
    for (size_t i = 0; i < runs.size(); ++i)
        changed += runs[i] != points[i];
    EXPECT_LE(maxDifference(runs, points), 3 * 257) << changed << " of " << runs.size() << " values differ";
}

// Smoke starts streaks on every second column counted from each band's
// first, so its picture follows the thread count; at one count it is the
// same on every run, in place or not.
TEST_F(StreakKernels, SmokeIsRepeatableAtFixedThreads)
{
    const int w = 61, h = 47;
    const Picture source = rampPicture(w, h, 12);
    for (int threads : {1, 8})
    {
        auto p = withWindow(kSmoke, 5);
        const Picture a = runAtThreads(kSmoke.name, source, w, h, *p, threads);
        EXPECT_NE(a, source);
        EXPECT_EQ(runAtThreads(kSmoke.name, source, w, h, *p, threads), a);
        MP_UI_SetIdealThreadCount(threads);
        EXPECT_EQ(runInPlace(kSmoke.name, source, w, h, *p), a);
        MP_UI_SetIdealThreadCount(8);
    }
}

// Smoke at a fixed thread count (its strokes follow it): a cancel between
// any two stages it reports, a cancel before it starts (out of place) and a
// failed allocation anywhere return their codes with the destination as it
// was.
TEST_F(StreakKernels, SmokeCancelAndFailureLeaveTheDestination)
{
    const int w = 61, h = 47;
    const Picture source = rampPicture(w, h, 12);
    const auto p = withWindow(kSmoke, 5);
    for (int threads : {1, 8})
    {
        SCOPED_TRACE(threads);
        MP_UI_SetIdealThreadCount(threads);
        EXPECT_GT(checkCancelAtEveryReport(kSmoke.name, source, w, h, *p), 1);
        EXPECT_GT(checkEveryAllocationFailure(kSmoke.name, source, w, h, *p), 1);
        MP_UI_SetIdealThreadCount(8);
    }
    MP_UI_SetIsCalculatingCancelRequest(1);
    const Picture out = run(kSmoke.name, source, w, h, *p, MP_CANCELLED);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(out, Picture(source.size(), 0));
}

// At the largest streak radius a window row may reach one column past the
// radius; the gradient map reads the distance weights of every offset it
// reaches, and the kernel fills all of them itself: with the shared weight
// table full of NaN beforehand the picture is the same. (AddressSanitizer
// cannot see a read of stale weights: the table is one large array.)
TEST_F(StreakKernels, LargestRadiusFillsEveryWeightItReads)
{
    const int w = 120, h = 90;
    const Picture source = rampPicture(w, h, 21);
    auto p = withWindow(kKirlian, 50); // odd widths: the centre row reaches 51, held to R + 1
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 2.0f;
    ASSERT_EQ(MP_KirlianRadius(p.get()), MP_KIRLIAN_MAX_RADIUS);
    const Picture plain = run(kKirlian.name, source, w, h, *p);
    ASSERT_NE(plain, source);
    std::fill(std::begin(localexp), std::end(localexp), std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(run(kKirlian.name, source, w, h, *p), plain);
}

// A flat picture has no relief: no streak starts, and the Kirlian result is
// "Original" times the (flat) smoothed picture.
TEST_F(StreakKernels, FlatKirlianIsOriginalTimesSmoothed)
{
    const int w = 30, h = 22;
    const unsigned short level = 40000;
    const Picture flat = flatPicture(w, h, level, level, level);
    for (float original : {1.0f, 0.5f, 0.0f})
    {
        auto p = withWindow(kKirlian, 5);
        p->p[3][0] = original;
        const Picture out = run(kKirlian.name, flat, w, h, *p);
        const float e = static_cast<float>(level) * MP_INV65535 * original;
        for (size_t i = 0; i < out.size(); i += 7)
            EXPECT_NEAR(out[i], static_cast<int>(e * 65535.0f), 1) << original;
    }
}

// "Basis" 0.5 gives a streak no direction and no cohesion (and "Unruhe" 0
// no random push): every streak stays on its start pixel, so pixels far
// from the one that stands out get no glow. "Basis" 1 sends the streaks
// away.
TEST_F(StreakKernels, BasisHalfKeepsStreaksOnTheirPixel)
{
    const int w = 60, h = 60;
    const Picture spot = lonePixel(w, h, 20000, 60000, 30, 30);
    auto still = withWindow(kKirlian, 5);
    still->previewscalingfactor = 0.04f;
    still->p[4][0] = 0.5f;
    still->p[6][0] = 0.0f;
    auto moving = std::make_unique<MP_Params>(*still);
    moving->p[4][0] = 1.0f;
    const Picture a = run(kKirlian.name, spot, w, h, *still);
    const Picture b = run(kKirlian.name, spot, w, h, *moving);
    int farChanged = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::max(std::abs(x - 30), std::abs(y - 30)) > 8)
            {
                EXPECT_NEAR(pixel(a, w, x, y)[0], 20000, 1) << x << "," << y;
                farChanged += std::abs(pixel(b, w, x, y)[0] - 20000) > 1;
            }
    EXPECT_GT(farChanged, 0);
}

// Liquify and fire never touch the caller's source: after a run, a failed
// allocation and a cancel, out of place, `in` is bit-identical.
TEST_F(StreakKernels, SourceStaysOnSuccessFailureAndCancel)
{
    const int w = 37, h = 29;
    const Picture source = rampPicture(w, h, 6);
    for (const KernelCase& k : {kFluid, kFire})
    {
        SCOPED_TRACE(k.name);
        const MP_KernelDriver driver = MP_UI_getKernelDriver(k.name);
        for (int failAfter : {-1, 0, 1, 2, 3, 4, 5})
        {
            Picture in = source;
            Picture out(source.size(), 7);
            auto p = withWindow(k, 5);
            MP_SetAllocationFailureAfter(failAfter);
            const int r = driver(w, h, in.data(), out.data(), 6, 6, p.get());
            MP_SetAllocationFailureAfter(-1);
            EXPECT_EQ(in, source) << failAfter;
            if (r != MP_SUCCESS)
            {
                EXPECT_EQ(out, Picture(source.size(), 7)) << failAfter;
            }
        }
        Picture in = source;
        Picture out(source.size(), 7);
        auto p = withWindow(k, 5);
        MP_UI_SetIsCalculatingCancelRequest(1);
        EXPECT_EQ(driver(w, h, in.data(), out.data(), 6, 6, p.get()), MP_CANCELLED);
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(in, source);
        EXPECT_EQ(out, Picture(source.size(), 7));
    }
}

// "Kohäsion" 0.5 stops the soft paths on their pixel: the source comes back.
TEST_F(StreakKernels, SoftKirlianWithoutCohesionReturnsTheSource)
{
    const int w = 25, h = 19;
    const Picture source = rampPicture(w, h, 2);
    auto p = withWindow(kSoft, 5);
    p->p[2][0] = 0.5f;
    EXPECT_LE(maxDifference(run(kSoft.name, source, w, h, *p), source), 1);
}

// With the engine's kernel output the soft Kirlian prints its stages in
// their order, the field preparation and the clearing among them; fire and
// smoke print their transpositions; the liquify effect prints none.
TEST_F(StreakKernels, StageLinesOfEachEffect)
{
    const int w = 31, h = 23;
    const Picture source = rampPicture(w, h, 4);
    const struct
    {
        const KernelCase& kernel;
        std::vector<std::string> stages;
    } cases[] = {
        {kSoft,
         {"create tables", "create gradient data", "smooth gradient data", "mul gradients", "clear particles",
          "calc streaks", "merge"}},
        {kFluid, {}},
        {kFire,
         {"reduce LocalContrast", "create tables", "create gradient data", "smooth gradient data", "Rotate Buffer",
          "calc streaks", "rotate Back", "normalize glow", "merge base", "soften", "merge"}},
        {kSmoke,
         {"reduce LocalContrast", "create tables", "create gradient data", "smooth gradient data",
          "create alldata vector field", "Rotate Buffer", "calc streaks", "soften", "merge"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kernel.name);
        auto p = withWindow(c.kernel, 5);
        MP_UI_SetShowExecuteKernelOutput(1);
        testing::internal::CaptureStdout();
        run(c.kernel.name, source, w, h, *p);
        const std::string out = testing::internal::GetCapturedStdout();
        MP_UI_SetShowExecuteKernelOutput(0);
        std::vector<std::string> stages;
        // The normalisation's line ends in its factor.
        const std::regex line(R"( *[0-9]+\.[0-9]{2} ms ([^\r\n]+?)( - [-0-9.e]+)?\r\n)");
        for (auto m = std::sregex_iterator(out.begin(), out.end(), line); m != std::sregex_iterator(); ++m)
            stages.push_back((*m)[1]);
        EXPECT_EQ(stages, c.stages) << out;
    }
}

// "Kohäsion" 0.5 leaves the liquify path only its pull: it rises 0.15 pixels
// a step more each step, so four points from the centre of row y are rows y,
// y, y and y - 1; row 0's path leaves the top after three. The paths walk a
// transposed copy: in the fixed-point form (sides below 32767) and in the
// float form (a wider picture) each pixel keeps its own column.
TEST_F(StreakKernels, LiquifyWithoutCohesionRisesStraightUp)
{
    for (const int w : {9, 32768})
    {
        SCOPED_TRACE(w);
        const int h = 7;
        Picture source(static_cast<size_t>(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                unsigned short* c = source.data() + (static_cast<size_t>(y) * w + x) * 3;
                c[0] = static_cast<unsigned short>(4000 + 8000 * y);
                c[1] = static_cast<unsigned short>((x * 37) % 60000);
                c[2] = static_cast<unsigned short>(60000 - 9000 * y);
            }
        auto p = withWindow(kFluid, 2);
        p->previewscalingfactor = 0.25f; // sqrt(psf) x 0.09 x 100 = 4 points
        p->p[1][0] = 0.09f;
        p->p[2][0] = 0.5f;
        const Picture out = run(kFluid.name, source, w, h, *p);
        for (int y = 0; y < h; ++y)
            for (int x : {0, 1, w / 2, w - 1})
                for (int k = 0; k < 3; ++k)
                {
                    const int own = pixel(source, w, x, y)[k];
                    const int mean = y == 0 ? own : (3 * own + pixel(source, w, x, y - 1)[k]) / 4;
                    EXPECT_NEAR(pixel(out, w, x, y)[k], mean, 1) << x << "," << y << " channel " << k;
                }
    }
}

// Liquify and fire transpose the caller's picture while their paths and
// flames run: in place, a cancel at any report and a failed allocation
// anywhere still leave the picture as it was, and the soft Kirlian's passes
// likewise.
TEST_F(StreakKernels, CancelAndFailureLeaveThePictureInPlace)
{
    const int w = 45, h = 33;
    const Picture source = rampPicture(w, h, 9);
    for (const KernelCase& k : {kSoft, kFluid, kFire})
    {
        const auto p = withWindow(k, 5);
        EXPECT_GT(checkCancelAtEveryReport(k.name, source, w, h, *p), 0);
        EXPECT_GT(checkEveryAllocationFailure(k.name, source, w, h, *p), 1);
    }
}

// Without wind the flames rise from what stands out: the glow of a bright
// square lies above it, not below nor beside it, in the fixed-point form and
// in the float form (a side of 32767 or more). ("Aura" 0: the sharp glow
// only.)
TEST_F(StreakKernels, FlamesRiseFromWhatStandsOut)
{
    for (const int w : {80, 32768})
    {
        SCOPED_TRACE(w);
        const int h = 80, x0 = w / 2, y0 = 60;
        Picture square = flatPicture(w, h, 8000, 8000, 8000);
        for (int y = y0 - 3; y < y0 + 3; ++y)
            for (int x = x0 - 3; x < x0 + 3; ++x)
                for (int c = 0; c < 3; ++c)
                    square[(static_cast<size_t>(y) * w + x) * 3 + c] = 60000;
        auto p = withWindow(kFire, 5);
        p->p[3][0] = 0.0f;
        const Picture out = run(kFire.name, square, w, h, *p);
        auto glow = [&](int dx, int dy) {
            long sum = 0;
            for (int d = 6; d <= 14; ++d)
                sum += pixel(out, w, x0 + d * dx, y0 + d * dy)[0] - 8000;
            return sum;
        };
        EXPECT_GT(glow(0, -1), 4 * std::max({glow(0, 1), glow(1, 0), glow(-1, 0), 100L}));
    }
}

} // namespace
