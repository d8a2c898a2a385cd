// Circle detection, quality estimates, noise sample rectangles and scene
// structure: their defining cases and the inputs that used to break them.
#include "MP_calc_analysis.h"

#include "MP_calc.h"
#include "tm_test_support.h"

#include <cmath>
#include <set>

namespace {

using AnalysisTest = StartupKernelTest;

TEST_F(AnalysisTest, HoughCircleTracingAndDetection)
{
    const int w = 31, h = 31;
    std::vector<unsigned short> map(static_cast<size_t>(w) * h, 0);
    MP_HoughCircle_AccumulateCircle(map.data(), w, h, 15, 15, 5);
    int total = 0, distinct = 0;
    for (unsigned short v : map) {
        total += v;
        distinct += v > 0;
    }
    EXPECT_EQ(total, 36);
    EXPECT_EQ(distinct, 28);
    EXPECT_EQ(map[(15 + 3) * w + 15 + 4], 2);
    std::fill(map.begin(), map.end(), 0);
    MP_HoughCircle_AccumulateCircle(map.data(), w, h, 15, 15, 1);
    EXPECT_EQ(map[15 * w + 16], 3);
    // Points outside are skipped; a full entry stays full.
    map[0] = 65535;
    MP_HoughCircle_AccumulateCircle(map.data(), w, h, 0, 0, 1);
    EXPECT_EQ(map[0], 65535);

    // A drawn ring of radius 8: the detection peaks at its centre.
    Picture p = uniformPicture(w, h, 10000, 10000, 10000);
    for (int a = 0; a < 360; ++a) {
        const int x = 15 + static_cast<int>(std::lround(8 * std::cos(a * M_PI / 180)));
        const int y = 15 + static_cast<int>(std::lround(8 * std::sin(a * M_PI / 180)));
        for (int c = 0; c < 3; ++c)
            p[(y * w + x) * 3 + c] = 60000;
    }
    std::vector<short> edges(map.size());
    MP_HoughCircle_CreateSobelEdges(p.data(), edges.data(), w, h, 20000);
    MP_HoughCircle_Detect(edges.data(), map.data(), w, h, 8);
    MP_HoughCircle_NormalizeHoughMap(map.data(), w, h, 8);
    const auto peak = std::max_element(map.begin(), map.end()) - map.begin();
    EXPECT_NEAR(peak % w, 15, 1);
    EXPECT_NEAR(peak / w, 15, 1);
    Picture painted = p;
    MP_HoughCircle_PaintCircles(painted.data(), p.data(), map.data(), w, h, 8, 65000);
    // A uniform picture has no edges and nothing is painted.
    const Picture flat = uniformPicture(w, h, 5000, 5000, 5000);
    MP_HoughCircle_CreateSobelEdges(flat.data(), edges.data(), w, h, 1);
    MP_HoughCircle_Detect(edges.data(), map.data(), w, h, 0);
    EXPECT_EQ(std::count(map.begin(), map.end(), 0), w * h);
}

TEST_F(AnalysisTest, QualityEstimatesOfPlainPictures)
{
    const Picture grey = uniformPicture(40, 30, 32768, 32768, 32768);
    EXPECT_NEAR(MP_UI_CalcQualityGammaValue(40, 30, grey.data()), 0.5f, 1e-4);
    EXPECT_EQ(MP_UI_CalcQualityColorValue(40, 30, grey.data()), 0.0f);
    EXPECT_EQ(MP_UI_CalcQualitySaturationValue(40, 30, grey.data(), 1.0f), 0.0f);
    // Black weighs nothing, white almost nothing: a black and white picture
    // is rated by its white pixels.
    Picture bw = uniformPicture(40, 30, 0, 0, 0);
    for (size_t i = 0; i < bw.size() / 2; ++i)
        bw[i] = 65535;
    EXPECT_NEAR(MP_UI_CalcQualityGammaValue(40, 30, bw.data()), 1.0f, 1e-3);
    float brilliance = -1, brightness = -1;
    MP_UI_CalcQualityBrillanceBrightnessValue(40, 30, grey.data(), &brilliance, &brightness);
    EXPECT_NEAR(brilliance, 0.0f, 1e-3);
    EXPECT_NEAR(brightness, 0.5f, 0.01f);
    // Too small for the smallest reduction.
    EXPECT_EQ(MP_UI_CalcQualityDetailsValue(60, 60, testPicture(60, 60, 1).data()), 0.0f);
    EXPECT_GT(MP_UI_CalcQualityDetailsValue(160, 120, testPicture(160, 120, 1).data()), 0.0f);
    float noise = -1, sharp = -1;
    MP_UI_CalcQualityDenoiseSharpenValue(40, 30, grey.data(), nullptr, 1, 1, &noise, &sharp, 0);
    EXPECT_EQ(noise, 0.0f);
    EXPECT_EQ(MP_UI_CalcDetailValue(10, 2, grey.data(), 1), 0.0f);
    EXPECT_EQ(MP_UI_CalcDetailValue(40, 30, grey.data(), 1), 0.0f);
}

TEST_F(AnalysisTest, NoiseRectanglesAndGridEstimate)
{
    // A uniform picture: no cell has a range, one centred rectangle of
    // category 1 is used.
    const Picture flat = uniformPicture(200, 150, 30000, 30000, 30000);
    MP_UI_FindBestDeNoiseRectangles(200, 150, flat.data());
    ASSERT_EQ(NoiseGridam, 1);
    EXPECT_EQ(NoiseGridk[0], 1);
    EXPECT_EQ(NoiseGridkmin, 1);
    EXPECT_EQ(MP_MT_GetOptimizeDeNoiseValue(200, 150, flat.data(), 1), 0.0f);
    // Grey noise in flat mid-grey: cells of category 1, a positive estimate
    // that never passes 1.999.
    Picture noisy = flat;
    TestNoise n(3);
    for (size_t i = 0; i < noisy.size(); i += 3)
        noisy[i] = noisy[i + 1] = noisy[i + 2] = static_cast<unsigned short>(30000 + n.next() % 2000);
    MP_UI_FindBestDeNoiseRectangles(200, 150, noisy.data());
    EXPECT_GT(NoiseGridam, 15);
    EXPECT_EQ(NoiseGridkmin, 1);
    const float g = MP_MT_GetOptimizeDeNoiseValue(200, 150, noisy.data(), 1);
    EXPECT_GT(g, 0.0f);
    EXPECT_LE(g, 1.999f);
    // Rectangles too small for the normaliser give 0, not a division by zero.
    EXPECT_EQ(MP_CalcOptimizeDeNoiseValuePattern3x3(10, 13, 10, 13, 200, 150, 1, noisy.data()), 0.0f);
    EXPECT_EQ(MP_MT_CalcOptimizeDeNoiseValue(8, 8, noisy.data(), 1, 5), 0.0f);
    EXPECT_GT(MP_MT_CalcOptimizeDeNoiseValue(200, 150, noisy.data(), 1, 7), 0.0f);
    Picture shown = noisy;
    MP_UI_ShowDeNoiseRectangles(200, 150, shown.data());
    EXPECT_NE(shown, noisy);
}

TEST_F(AnalysisTest, StructureMasksViewsAndBlend)
{
    const int w = 16, h = 8;
    // Left half black, right half a saturated blue.
    Picture p = uniformPicture(w, h, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) {
            p[(y * w + x) * 3] = 5000;
            p[(y * w + x) * 3 + 1] = 20000;
            p[(y * w + x) * 3 + 2] = 50000;
        }
    std::vector<unsigned short> m[4];
    for (auto& mask : m)
        mask.assign(static_cast<size_t>(w) * h, 7);
    MP_calcStructureDetection(1, p.data(), nullptr, w, h, m[0].data(), m[1].data(), m[2].data(), m[3].data(), 0.0f);
    // Black is neutral: "Wolken/Nebel" or "andere", never green or blue sky.
    EXPECT_EQ(m[0][2 * w + 2], 0);
    EXPECT_EQ(m[1][2 * w + 2], 0);
    EXPECT_EQ(m[2][2 * w + 2] + m[3][2 * w + 2], 32767);
    // The blue half is blue sky; smoothness 0 keeps the edges hard.
    EXPECT_EQ(m[1][2 * w + 12], 32767);
    for (const auto& mask : m)
        for (unsigned short v : mask)
            ASSERT_TRUE(v == 0 || v == 32767);

    // Views: a full mask at factor 1 in white is 65535 everywhere.
    std::vector<unsigned short> full(static_cast<size_t>(w) * h, 32767), none(full.size(), 0);
    Picture view(p.size());
    MP_showStructureDetection(nullptr, view.data(), w, h, full.data(), none.data(), none.data(), none.data(), 1.0f,
                              1.0f, 1.0f, 1.0f, 0xFFFFFF, 0, 0, 0);
    EXPECT_EQ(view, Picture(p.size(), 65535));
    // Blend: no mask gives the base, a full mask almost the processed picture.
    const Picture base = uniformPicture(w, h, 1000, 1000, 1000);
    Picture processed = uniformPicture(w, h, 50000, 50000, 50000);
    MP_blendStructureDetection(base.data(), processed.data(), w, h, none.data(), none.data(), none.data(),
                               none.data(), 1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(processed, base);
    processed = uniformPicture(w, h, 50000, 50000, 50000);
    MP_blendStructureDetection(base.data(), processed.data(), w, h, full.data(), none.data(), none.data(),
                               none.data(), 1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_NEAR(processed[0], 50000, 4);

    // The detail measure wraps around: differing left and right borders show.
    std::vector<unsigned short> structure(static_cast<size_t>(w) * h * 5);
    MP_calcStructureBuffer(p.data(), w, h, structure.data());
    EXPECT_GT(structure[(2 * w + 0) * 5 + 1], 0);
    EXPECT_EQ(structure[(2 * w + 3) * 5 + 1], 0);
    EXPECT_EQ(structure[(2 * w + 3) * 5 + 2], 37836);
    MP_showStructureLuminance(nullptr, view.data(), w, h, structure.data());
    EXPECT_EQ(view[0], 0);
}

} // namespace
