// Detail weights of a whole series and the earlier fusion metrics.
#include "hdr_test_support.h"

#include "MP_calc_hdr.h"
#include "MP_temptables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class HDRDetailTest : public KernelTest
{
};

// A series of n grey exposures of one size, exposure i at grey level
// levels[i] everywhere, with maps prefilled with `fill`.
struct Series
{
    int width, height;
    std::vector<Picture> pictures;
    std::vector<WeightMap> maps;
    std::vector<MP_HDR_EXPOSURE> list;
    MP_HDR_DATA data{};

    Series(int w, int h, const std::vector<int>& levels, unsigned short fill = 777) : width(w), height(h)
    {
        for (int v : levels) {
            const auto s = static_cast<unsigned short>(v);
            pictures.push_back(uniformPicture(w, h, s, s, s));
            maps.emplace_back(static_cast<size_t>(w) * h, fill);
        }
        for (size_t i = 0; i < levels.size(); ++i)
            list.push_back({pictures[i].data(), maps[i].data()});
        data.width = w;
        data.height = h;
        data.exposures = list.data();
    }
    int n() const { return static_cast<int>(list.size()); }
    // The exposures whose maps are `value` at every pixel.
    std::vector<int> everywhere(unsigned short value) const
    {
        std::vector<int> out;
        for (int i = 0; i < n(); ++i) {
            bool all = true;
            for (unsigned short v : maps[i])
                all = all && v == value;
            if (all)
                out.push_back(i);
        }
        return out;
    }
};

using Ints = std::vector<int>;

TEST_F(HDRDetailTest, CompressionTable)
{
    MP_calcDetailCompressionTable(0.0f);
    int lower = 0;
    for (int i = 0; i < 65536; ++i) {
        ASSERT_LE(MP_itemp_table[i], i);
        ASSERT_GE(MP_itemp_table[i], i - 1);
        lower += MP_itemp_table[i] != i;
    }
    EXPECT_GT(lower, 0);
    MP_calcDetailCompressionTable(0.5f);
    EXPECT_GT(MP_itemp_table[10000], 10000); // the lower half lifted
    EXPECT_LT(MP_itemp_table[55000], 55000); // the upper half lowered
}

TEST_F(HDRDetailTest, FormAMembers)
{
    const struct
    {
        const char* name;
        int (*driver)(MP_HDR_DATA*, int, int, int, float, float, float, float);
        Ints levels;
        Ints selected;
    } cases[] = {
        {"bright", MP_calcPixelHDRDetailCreateBright, {1000, 9000, 5000}, {1}},
        {"dark", MP_calcPixelHDRDetailCreateDark, {1000, 9000, 5000, 700}, {3}},
        {"bright tie", MP_calcPixelHDRDetailCreateBright, {4000, 4000}, {0}},
        {"dark tie", MP_calcPixelHDRDetailCreateDark, {4000, 4000, 4000}, {0}},
        {"simple median of 4", MP_calcPixelHDRDetailSimpleMedian, {100, 400, 300, 200}, {2}},
        {"simple median of 2", MP_calcPixelHDRDetailSimpleMedian, {900, 100}, {0}},
        // More exposures than the four-entry lists held.
        {"simple median of 5", MP_calcPixelHDRDetailSimpleMedian, {500, 100, 300, 200, 400}, {2}},
        {"one exposure", MP_calcPixelHDRDetailCreateSaturationMaximum, {3000}, {0}},
    };
    for (const auto& c : cases)
        for (int radius : {0, 1, 2}) {
            SCOPED_TRACE(std::string(c.name) + " radius " + std::to_string(radius));
            Series s(7, 6, c.levels);
            ASSERT_EQ(c.driver(&s.data, radius, s.n(), -1, 0.5f, 0.0f, 0.0f, 1.0f), MP_SUCCESS);
            EXPECT_EQ(s.everywhere(65535), c.selected);
            EXPECT_EQ(s.everywhere(0).size(), static_cast<size_t>(s.n()) - c.selected.size());
        }
}

TEST_F(HDRDetailTest, SigmaGradesAndBubbleCounts)
{
    Series one(4, 3, {3000});
    ASSERT_EQ(MP_calcPixelHDRDetailSigma(&one.data, 0, 1, -1, 0.5f, 0.0f, 0, 1), MP_SUCCESS);
    EXPECT_EQ(one.everywhere(0), Ints{0});
    Series equal(4, 3, {3000, 3000, 3000});
    ASSERT_EQ(MP_calcPixelHDRDetailSigma(&equal.data, 0, 3, -1, 0.5f, 0.0f, 0, 1), MP_SUCCESS);
    EXPECT_EQ(equal.everywhere(0), (Ints{0, 1, 2}));
    // Three close exposures and one far off: k = sigma x 1.0 at spread 0.5.
    Series graded(4, 3, {3000, 3100, 3050, 60000});
    ASSERT_EQ(MP_calcPixelHDRDetailSigma(&graded.data, 0, 4, -1, 0.5f, 0.0f, 0, 1), MP_SUCCESS);
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(graded.maps[i][0], 43690);
    EXPECT_EQ(graded.maps[3][0], 0);

    Series bubble(5, 4, {1000, 1050, 3000, 9000});
    ASSERT_EQ(MP_calcPixelHDRDetailLumBubble(&bubble.data, 1, 0, 4, -1, 0.0f, 0, 1), MP_SUCCESS);
    EXPECT_EQ(bubble.everywhere(65535), (Ints{0, 1}));
    Series none(5, 4, {1000, 1050, 3000, 9000});
    ASSERT_EQ(MP_calcPixelHDRDetailLumBubble(&none.data, 0, 0, 4, -1, 0.0f, 0, 1), MP_SUCCESS);
    EXPECT_EQ(none.everywhere(65535), (Ints{0, 1, 2, 3}));
}

TEST_F(HDRDetailTest, ConsensusBands)
{
    const struct
    {
        const char* name;
        int (*driver)(MP_HDR_DATA*, int, int, int, int, float, float, float);
        Ints levels;
        int p;
        Ints selected;
    } cases[] = {
        // Two runs of two; the brighter has the smaller spread (50 < 100).
        {"median p=1", MP_calcPixelHDRDetailMedian, {1000, 1100, 5000, 5050}, 1, {2, 3}},
        {"median p=30", MP_calcPixelHDRDetailMedian, {1000, 1100, 5000, 5050}, 30, {0, 1, 2, 3}},
        // Equal values sort in descending exposure order: position 0 is
        // the highest index.
        {"median p=0 ties", MP_calcPixelHDRDetailMedian, {2000, 2000, 2000}, 0, {2}},
        {"median far apart", MP_calcPixelHDRDetailMedian, {1000, 9000}, 2, {0}},
        {"rgb median", MP_calcPixelHDRDetailRGBMedian, {1000, 1100, 5000, 5050}, 1, {2, 3}},
        {"rgb median ties", MP_calcPixelHDRDetailRGBMedian, {2000, 2000}, 0, {0}},
        {"multi median", MP_calcPixelHDRDetailMultiMedian, {1000, 1100, 5000, 5050, 5060}, 1, {2, 3, 4}},
        {"median of 5", MP_calcPixelHDRDetailMedian, {1000, 1100, 5000, 5050, 5060}, 1, {2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Series s(6, 5, c.levels);
        ASSERT_EQ(c.driver(&s.data, c.p, 1, s.n(), -1, 0.0f, 0.0f, 1.0f), MP_SUCCESS);
        EXPECT_EQ(s.everywhere(65535), c.selected);
        EXPECT_EQ(s.everywhere(0).size(), static_cast<size_t>(s.n()) - c.selected.size());
    }
    // Reveal: 0 inside the band, growing with the square of the distance.
    Series r(6, 5, {1000, 1100, 5000});
    ASSERT_EQ(MP_calcPixelHDRDetailRevealLum(&r.data, 1, 0, 3, -1, 0.0f, 0.0f, 1.0f), MP_SUCCESS);
    EXPECT_EQ(r.everywhere(0), (Ints{0, 1}));
    const int d = static_cast<int>(MP_itemp_table[5000] - MP_itemp_table[1100]) / 16;
    EXPECT_EQ(r.maps[2][0], d * d / 256);
}

// The RGB reveal stripe task: plain window means whose columns are cut at
// the picture's edges; exposures outside the band get the squared distance,
// those inside keep their map.
TEST_F(HDRDetailTest, RGBRevealTaskWeighsOutsideTheBandOnly)
{
    const int w = 5, h = 3;
    Series s(w, h, {1000, 1000, 9000});
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            s.pictures[0][static_cast<size_t>(y) * w * 3 + c] = 4000;
    MP_HDR_DETAIL_TASKBLOCK block{&s.data, 1, s.n(), 1};
    TaskFuncParams task{};
    task.y_start = 0;
    task.y_end = h;
    task.variables = &block;
    MP_Task_calcPixelHDRDetailRevealRGB(task);
    const auto weight = [](int distance) { return (distance / 16) * (distance / 16) / 256; };
    for (int y = 0; y < h; ++y) {
        SCOPED_TRACE(y);
        // Column 0 sees columns 0 and 1: exposure 0 means 2500, the band is
        // exposure 1 alone.
        EXPECT_EQ(s.maps[0][static_cast<size_t>(y) * w], weight(1500));
        EXPECT_EQ(s.maps[1][static_cast<size_t>(y) * w], 777);
        EXPECT_EQ(s.maps[2][static_cast<size_t>(y) * w], weight(8000));
        // From column 2 on exposures 0 and 1 agree and keep their maps.
        for (int x = 2; x < w; ++x) {
            EXPECT_EQ(s.maps[0][static_cast<size_t>(y) * w + x], 777) << x;
            EXPECT_EQ(s.maps[1][static_cast<size_t>(y) * w + x], 777) << x;
            EXPECT_EQ(s.maps[2][static_cast<size_t>(y) * w + x], weight(8000)) << x;
        }
    }
    // Only the stripe's rows are written; radius 0 compares the pixels
    // themselves, and the largest distance gives 65,504.
    Series far(4, 4, {0, 65535});
    MP_HDR_DETAIL_TASKBLOCK single{&far.data, 0, far.n(), 1};
    task.y_start = 1;
    task.y_end = 2;
    task.variables = &single;
    MP_Task_calcPixelHDRDetailRevealRGB(task);
    EXPECT_EQ(far.maps[0][0], 777);
    EXPECT_EQ(far.maps[1][4], 65504);
    EXPECT_EQ(far.maps[0][4], 777);
    EXPECT_EQ(far.maps[1][8], 777);
}

TEST_F(HDRDetailTest, NarrowTallAndRefusedRuns)
{
    for (auto size : {std::pair{1, 9}, std::pair{3, 5}, std::pair{1, 100000}}) {
        SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
        Series s(size.first, size.second, {1000, 3000, 5000, 7000, 9000});
        EXPECT_EQ(MP_calcPixelHDRDetailMedian(&s.data, 30, 4, 5, -1, 0.2f, 0, 1), MP_SUCCESS);
        EXPECT_EQ(MP_calcPixelHDRDetailCreateBright(&s.data, 4, 5, -1, 0, 0.2f, 0, 1), MP_SUCCESS);
        EXPECT_EQ(s.everywhere(65535), Ints{4});
    }
    Series s(4, 4, {1000, 3000});
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_calcPixelHDRDetailCreateBright(&s.data, 1, 2, -1, 0, 0, 0, 1), MP_CANCELLED);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(s.everywhere(777), (Ints{0, 1}));
    MP_SetAllocationFailureAfter(0);
    EXPECT_EQ(MP_calcPixelHDRDetailMedian(&s.data, 1, 1, 2, -1, 0, 0, 1), MP_OUTOFMEMORY);
    MP_SetAllocationFailureAfter(-1);
    EXPECT_EQ(s.everywhere(777), (Ints{0, 1}));
    s.list[1].weight = nullptr;
    EXPECT_EQ(MP_calcPixelHDRDetailMedian(&s.data, 1, 1, 2, -1, 0, 0, 1), MP_ZEROPOINTER);
}

// ---- earlier fusion metrics ----

const KernelDriver kEarly[] = {MP_calcPixelHDRdistance, MP_calcPixelHDRrgrbgb, MP_calcPixelHDRgradient,
                               MP_calcPixelHDRentropy};

TEST_F(HDRDetailTest, EarlierMetricsWeightRange)
{
    const Picture pic = testPicture(17, 13, 6);
    for (KernelDriver d : kEarly) {
        MP_Params p = weightRecord(3);
        p.p[0][0] = 0.06f;
        p.p[1][0] = 0.3f;
        p.p[3][0] = 0.5f;
        p.p[2][0] = 0.0f; // gain 0
        WeightMap m = runWeights(d, pic, 17, 13, p);
        EXPECT_EQ(*std::max_element(m.begin(), m.end()), 1);
        p.p[2][0] = 0.9f;
        m = runWeights(d, pic, 17, 13, p);
        EXPECT_GE(minOf(m), 1);
        EXPECT_GT(*std::max_element(m.begin(), m.end()), 1);
    }
    // Flat grey: no gradient, no colour difference.
    for (KernelDriver d : {MP_calcPixelHDRgradient, MP_calcPixelHDRrgrbgb}) {
        MP_Params p = weightRecord(2);
        p.p[0][0] = 0.04f;
        p.p[2][0] = 1.0f;
        const WeightMap m = runWeights(d, uniformPicture(9, 8, 20000, 20000, 20000), 9, 8, p);
        EXPECT_EQ(*std::max_element(m.begin(), m.end()), 1);
    }
    // 100,000 rows (a progress interval of 0) and radii past the tables.
    MP_Params p = weightRecord(500);
    p.p[0][0] = 0.0f;
    p.p[2][0] = 0.5f;
    EXPECT_GE(minOf(runWeights(MP_calcPixelHDRentropy, testPicture(1, 100000, 2), 1, 100000, p)), 1);
    p.p[0][0] = 20.0f;
    EXPECT_GE(minOf(runWeights(MP_calcPixelHDRdistance, testPicture(5, 4, 2), 5, 4, p)), 1);
}

} // namespace
