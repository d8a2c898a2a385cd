// Threshold bitmaps: the reported band limits and the bands of typical
// pictures, the smoothing windows, and the congruence measures.
#include "align_test_support.h"

#include <cmath>

namespace {

class MTBTest : public AlignTest
{
};

struct LevelCase
{
    const char* name;
    int w, h;
    std::function<void(Picture&, int, int)> fill;
    float low, mid, high; // expected, or NaN to skip
    float tolerance;
};

TEST_F(MTBTest, ReportedLevelsOfTypicalPictures)
{
    // Red alone, so that white reaches the top luminance index 16383.
    MP_UI_SetLuminanzConvRGB(1.0f, 0.0f, 0.0f);
    const float skip = NAN;
    const LevelCase cases[] = {
        {"empty", 0, 0, [](Picture&, int, int) {}, 1.0f, 1.0f, 1.0f, 0.0f},
        {"black", 40, 30, [](Picture& p, int, int) { std::fill(p.begin(), p.end(), 0); }, 0.0f, 0.0f, 0.0f, 0.0f},
        {"flat grey", 40, 30, [](Picture& p, int, int) { std::fill(p.begin(), p.end(), 30000); }, skip, skip, skip,
         0.0f},
        // 20 % of the pixels white: the 83 % limit is never found.
        {"17% saturated", 50, 40,
         [](Picture& p, int w, int h) {
             for (int i = 0; i < w * h; ++i)
                 for (int c = 0; c < 3; ++c)
                     p[i * 3 + c] = (i % 5 == 0) ? 65535 : static_cast<unsigned short>(i * 20);
         },
         skip, skip, 1.0f, 0.0f},
        {"gradient", 400, 10,
         [](Picture& p, int w, int h) {
             for (int y = 0; y < h; ++y)
                 for (int x = 0; x < w; ++x)
                     for (int c = 0; c < 3; ++c)
                         p[(y * w + x) * 3 + c] = static_cast<unsigned short>(x * 65535 / (w - 1));
         },
         0.17f, 0.50f, 0.83f, 0.01f},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        Picture p(static_cast<size_t>(c.w) * c.h * 3, 0);
        c.fill(p, c.w, c.h);
        Bitmap b(static_cast<size_t>(c.w) * c.h + 1, 99);
        float low = -1, mid = -1, high = -1;
        MP_convertToMTB(-1, p.data(), b.data(), c.w, c.h, &low, &mid, &high);
        if (!std::isnan(c.low)) {
            EXPECT_NEAR(low, c.low, c.tolerance);
        }
        if (!std::isnan(c.mid)) {
            EXPECT_NEAR(mid, c.mid, c.tolerance);
        }
        if (!std::isnan(c.high)) {
            EXPECT_NEAR(high, c.high, c.tolerance);
        }
        if (std::string(c.name) == "black") {
            // All limits at index 0: every pixel falls into the top band.
            for (int i = 0; i < c.w * c.h; ++i)
                ASSERT_EQ(b[i], 3);
        }
        if (std::string(c.name) == "flat grey") {
            for (int i = 1; i < c.w * c.h; ++i)
                ASSERT_EQ(b[i], b[0]);
        }
        if (std::string(c.name) == "gradient") {
            // Bands rise from left to right in four runs of about the
            // percentages' widths.
            EXPECT_EQ(b[0], 0);
            EXPECT_EQ(b[399], 3);
            EXPECT_EQ(b[100], 1);
            EXPECT_EQ(b[300], 2);
        }
    }
}

TEST_F(MTBTest, LevelCountSettingChoosesTheVariant)
{
    const int w = 400, h = 4;
    Picture p(static_cast<size_t>(w) * h * 3);
    for (int i = 0; i < w * h; ++i)
        p[i * 3] = p[i * 3 + 1] = p[i * 3 + 2] = static_cast<unsigned short>((i % w) * 164);
    Bitmap b(static_cast<size_t>(w) * h);
    for (const auto& [setting, top] : {std::pair{2, 1}, {4, 3}, {6, 5}, {5, 3}}) {
        MP_UI_SetAlignMTBSize(setting);
        float high = 0;
        MP_convertToMTB(-1, p.data(), b.data(), w, h, nullptr, nullptr, &high);
        EXPECT_EQ(*std::max_element(b.begin(), b.end()), top) << setting;
        // Two levels separate at 95 %: only the brightest 5 % are band 1.
        if (setting == 2) {
            EXPECT_NEAR(high, 0.95f, 0.01f);
            EXPECT_NEAR(std::count(b.begin(), b.end(), 1) / double(b.size()), 0.05, 0.01);
        }
    }
    float low = 0, mid = 0, high = 0;
    MP_convertToMTB12(-1, p.data(), b.data(), w, h, &low, &mid, &high);
    EXPECT_EQ(*std::max_element(b.begin(), b.end()), 11);
    EXPECT_NEAR(mid, 0.5f, 0.01f);
}

TEST_F(MTBTest, WeightsAboveOneStayInsideTheTables)
{
    // 1.2 x 3 would index past the 16,384 entries without the limit; the
    // last entry answers for them.
    const Picture p = uniformPicture(4, 4, 65535, 65535, 65535);
    std::vector<unsigned char> table(16384, 0);
    table[16383] = 7;
    Bitmap b(16, 0);
    const int weight = static_cast<int>(1.2f * 16384.0f);
    MP_remapMTBfromtable(-1, p.data(), b.data(), 4, 4, weight, weight, weight, table.data());
    EXPECT_EQ(b, Bitmap(16, 7));
}

TEST_F(MTBTest, SmoothingWindows)
{
    // A constant bitmap stays; a single pixel of band 3 vanishes (3 >> 2).
    Bitmap flat(64, 2), scratch(64);
    MP_smoothMTB(-1, 2, 8, 8, flat.data(), scratch.data());
    EXPECT_EQ(flat, Bitmap(64, 2));
    Bitmap dot(64, 0);
    dot[3 * 8 + 3] = 3;
    MP_smoothMTB(-1, 2, 8, 8, dot.data(), scratch.data());
    EXPECT_EQ(dot, Bitmap(64, 0));

    // 4 x 4 box x-1..x+2, y-1..y+2, each pass rounded down: a 2 x 2 block of
    // band 8 at (3..4, 3..4) gives 16 / 4 = 4 in the rows, then 8 / 4 = 2 on
    // (2..4, 2..4); at (5, 5) only 2 / 4 is left.
    Bitmap block(64, 0);
    for (int y = 3; y < 5; ++y)
        for (int x = 3; x < 5; ++x)
            block[y * 8 + x] = 8;
    MP_smoothMTB(-1, 2, 8, 8, block.data(), scratch.data());
    EXPECT_EQ(block[3 * 8 + 3], 2);
    EXPECT_EQ(block[2 * 8 + 2], 2);
    EXPECT_EQ(block[4 * 8 + 4], 2);
    EXPECT_EQ(block[5 * 8 + 5], 0);
    EXPECT_EQ(block[1 * 8 + 1], 0);

    // A 4 x 4 picture goes through the N x N path with n = 2 (window of
    // 4 samples x-1..x+2 too): the same result as the 4 x 4 box there.
    Bitmap small(16, 0), small4(16, 0), s16(16);
    for (int i : {5, 6, 9, 10})
        small[i] = small4[i] = 8;
    MP_smoothMTB(-1, 2, 4, 4, small.data(), s16.data());
    MP_smoothMTBNxN(-1, 2, 4, 4, small4.data(), s16.data());
    EXPECT_EQ(small, small4);
    EXPECT_EQ(small[5], 2);

    // Radius 0 and a one pixel wide picture are left alone.
    Bitmap keep = {1, 2, 3, 0};
    MP_smoothMTBNxN(-1, 0, 2, 2, keep.data(), s16.data());
    EXPECT_EQ(keep, (Bitmap{1, 2, 3, 0}));
    MP_smoothMTBNxN(-1, 3, 1, 4, keep.data(), s16.data());
    EXPECT_EQ(keep, (Bitmap{1, 2, 3, 0}));

    // The 3 x 3 median removes a lone pixel and keeps an edge.
    Bitmap edge(25, 0);
    for (int y = 0; y < 5; ++y)
        edge[y * 5 + 3] = edge[y * 5 + 4] = 2;
    edge[2 * 5 + 1] = 2;
    Bitmap s25(25);
    MP_smoothmedianMTB3x3(-1, 5, 5, edge.data(), s25.data());
    EXPECT_EQ(edge[2 * 5 + 1], 0);
    EXPECT_EQ(edge[2 * 5 + 3], 2);
}

TEST_F(MTBTest, JobStripesGiveTheSameBitmapAsTheCallingThread)
{
    const int w = 97, h = 61;
    const Picture p = testPicture(w, h, 7);
    Bitmap serial(static_cast<size_t>(w) * h), striped(serial.size()), s1(serial.size()), s2(serial.size());
    MP_convertToMTB(-1, p.data(), serial.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(-1, 2, w, h, serial.data(), s1.data());
    // 7 and an index past the task lists (it runs in the calling thread).
    for (int job : {7, 40}) {
        MP_convertToMTB(job, p.data(), striped.data(), w, h, nullptr, nullptr, nullptr);
        MP_smoothMTB(job, 2, w, h, striped.data(), s2.data());
        EXPECT_EQ(serial, striped) << job;
    }
}

TEST_F(MTBTest, CongruenceMeasures)
{
    const int w = 9, h = 7;
    Bitmap a(static_cast<size_t>(w) * h), b;
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = static_cast<unsigned char>(i % 4);
    b = a;
    EXPECT_EQ(MP_calcMTBcongruence(a.data(), b.data(), w, h), 1.0f);
    EXPECT_EQ(MP_calcMTBcongruenceFull(a.data(), b.data(), w, h), 1.0f);
    EXPECT_EQ(MP_MT_calcMTBcongruenceFull(a.data(), b.data(), w, h), 1.0f);
    b[1] = 3;
    EXPECT_FLOAT_EQ(MP_calcMTBcongruenceFull(a.data(), b.data(), w, h), 62.0f / 63.0f);
    EXPECT_FLOAT_EQ(MP_MT_calcMTBcongruenceFull(a.data(), b.data(), w, h), 62.0f / 63.0f);
    EXPECT_EQ(MP_calcMTBcongruence(nullptr, b.data(), w, h), 0.0f);
    EXPECT_EQ(MP_calcMTBcongruenceFull(a.data(), nullptr, w, h), 0.0f);

    // A 3 x 3 bitmap is sampled only at (0, 0).
    Bitmap c3(9, 1), d3(9, 0);
    d3[0] = 1;
    EXPECT_EQ(MP_calcMTBcongruence(c3.data(), d3.data(), 3, 3), 1.0f);

    // Straight against turned: a point-symmetric bitmap is equal both ways,
    // a left-right gradient only straight; a null bitmap writes nothing.
    Bitmap sym = {1, 2, 1, 3, 4, 3, 1, 2, 1};
    float straight = -1, rotated = -1;
    MP_MT_calcMTBcongruenceFull_plusRotate180(sym.data(), sym.data(), 3, 3, &straight, &rotated);
    EXPECT_EQ(straight, 1.0f);
    EXPECT_EQ(rotated, 1.0f);
    Bitmap ramp = {0, 1, 2, 0, 1, 2};
    MP_MT_calcMTBcongruenceFull_plusRotate180(ramp.data(), ramp.data(), 3, 2, &straight, &rotated);
    EXPECT_FLOAT_EQ(rotated, 2.0f / 6.0f);
    straight = rotated = -1;
    MP_MT_calcMTBcongruenceFull_plusRotate180(nullptr, ramp.data(), 3, 2, &straight, &rotated);
    EXPECT_EQ(straight, -1.0f);
}

TEST_F(MTBTest, PictureCongruenceAndComparability)
{
    const int w = 64, h = 48;
    const Picture p = renderScene(w, h);
    const Picture darker = renderScene(w, h, 0.5);
    // Two exposures of one scene agree far better than two scenes.
    EXPECT_GT(MP_UI_CalcImageCongruence(p.data(), darker.data(), w, h), 0.8f);
    EXPECT_LT(MP_UI_CalcImageCongruence(p.data(), testPicture(w, h, 3).data(), w, h), 0.6f);
    EXPECT_EQ(MP_UI_CalcImageCongruence(nullptr, p.data(), w, h), 0.0f);
    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(p.data(), w, h), 1);
    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(uniformPicture(w, h, 0, 0, 0).data(), w, h), 0);
    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(uniformPicture(w, h, 65535, 65535, 65535).data(), w, h), 0);
    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(nullptr, w, h), 0);

    const Bitmap ref = referenceBitmap(p, w, h);
    Bitmap bitmap(ref.size()), scratch(ref.size());
    EXPECT_EQ(MP_UI_CalcImageCongruenceConstantSrc(3, ref.data(), scratch.data(), bitmap.data(), p.data(), w, h),
              1.0f);

    // Colour congruence: equal colour directions give 1, whatever the level.
    EXPECT_NEAR(MP_calcRGBcongruenceFull(p.data(), p.data(), w, h), 1.0f, 1e-6);
    const Picture red = uniformPicture(4, 4, 60000, 0, 0), green = uniformPicture(4, 4, 0, 60000, 0);
    EXPECT_NEAR(MP_calcRGBcongruenceFull(red.data(), green.data(), 4, 4), 1.0f - std::sqrt(2.0f), 1e-6);
}

} // namespace
