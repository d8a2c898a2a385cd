#include "MP_calccl_blur.h"

#include "blur_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

using namespace blurtest;

namespace {

const KernelCase kGauss{"MP_calcPixelGaussSmooth", 1, 2, true, [](MP_Params& p) { p.p[0][0] = 0.1f; }};
const KernelCase kHor{"MP_calcPixelHorBlur", 3, 4, true, [](MP_Params& p) {
                          p.p[0][0] = 0.0f;
                          setLine(p, 1, 0.4f, 0.5f, 0.6f, 0.5f);
                          flatCurve(p, 2, 1.0f);
                      }};
const KernelCase kVer{"MP_calcPixelVerBlur", 3, 4, true, [](MP_Params& p) {
                          p.p[0][0] = 0.0f;
                          setLine(p, 1, 0.5f, 0.4f, 0.5f, 0.6f);
                          flatCurve(p, 2, 1.0f);
                      }};
const KernelCase kDir{"MP_calcPixelDirBlur", 3, 4, true, [](MP_Params& p) {
                          p.p[0][0] = 0.8f;
                          setLine(p, 1, 0.4f, 0.55f, 0.6f, 0.45f);
                          flatCurve(p, 2, 1.0f);
                      }};
const KernelCase kRadial{"MP_calcPixelRadialBlur", 2, 3, true, [](MP_Params& p) {
                             p.p[0][0] = 0.3f;
                             p.p[1][0] = 0.55f;
                         }};

class BlurKernels : public BlurKernelTest
{
};

TEST_F(BlurKernels, FrameRules)
{
    for (const KernelCase& k : {kGauss, kHor, kVer, kDir, kRadial})
        checkFrameRules(k, *defaults(k));
}

// Each channel through the frame's write-back: (int)(v / 65535 x 65535).
Picture throughWriteBack(Picture p)
{
    for (auto& v : p)
        v = static_cast<unsigned short>(static_cast<int>(static_cast<float>(v) * MP_INV65535 * 65535.0f));
    return p;
}

TEST_F(BlurKernels, NeutralControlsReturnTheSource)
{
    const Picture source = rampPicture(37, 23, 1);
    struct Row
    {
        const KernelCase* kernel;
        std::function<void(MP_Params&)> neutral;
    };
    const Row rows[] = {
        {&kGauss, [](MP_Params& p) { p.p[0][0] = 0.0f; }},
        // Radius 3 on a 23-pixel side: r / 4 is 0, no pass.
        {&kGauss, [](MP_Params& p) { p.p[0][0] = std::pow(3.5f / (23 * 0.48f), 1.0f / 1.3f); }},
        // A horizontal line whose ends share x has no length; glow 0.
        {&kHor, [](MP_Params& p) { setLine(p, 1, 0.5f, 0.1f, 0.5f, 0.9f); }},
        {&kVer, [](MP_Params& p) { setLine(p, 1, 0.1f, 0.5f, 0.9f, 0.5f); }},
        // A curve at 0 keeps every pixel, whatever the blur.
        {&kHor, [](MP_Params& p) { flatCurve(p, 2, 0.0f); }},
        {&kDir, [](MP_Params& p) { flatCurve(p, 2, 0.0f); }},
        // A direction line of length 0: one sample, the pixel itself.
        {&kDir, [](MP_Params& p) { p.p[0][0] = 0.0f; setLine(p, 1, 0.3f, 0.3f, 0.3f, 0.3f); }},
        {&kRadial, [](MP_Params& p) { p.p[0][0] = 0.0f; }},
    };
    for (const Row& row : rows)
    {
        auto params = defaults(*row.kernel);
        row.neutral(*params);
        const Picture out = run(row.kernel->name, source, 37, 23, *params);
        EXPECT_EQ(out, throughWriteBack(source)) << row.kernel->name;
    }
}

// Four passes of the box blur against four ImageMagick window means of the
// same size: equal but for the fixed-point mean, which runs low by about
// 128 / (2r + 1) per step (so the smallest windows stay out). ImageMagick's
// window mean is slow on large windows: the picture stays small.
TEST_F(BlurKernels, GaussianIsFourWindowMeansOfImageMagick)
{
    if (std::system("convert -version > /dev/null 2>&1") != 0 || std::system("compare -version > /dev/null 2>&1"))
        GTEST_SKIP() << "ImageMagick is not installed";
    const int w = 80;
    const int h = 48;
    const Picture source = rampPicture(w, h, 2);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("lumetra-gauss-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string in = (dir / "in.ppm").string();
    ASSERT_TRUE(writePPM16(in, source, w, h));
    for (int box : {3, 6})
    {
        SCOPED_TRACE(box);
        // r = 4 x box, from "Radius" through r = p^1.3 x min(w, h) x 0.48.
        auto params = defaults(kGauss);
        params->p[0][0] = std::pow((4.0f * box + 0.5f) / (h * 0.48f), 1.0f / 1.3f);
        const std::string ours = (dir / ("ours" + std::to_string(box) + ".ppm")).string();
        ASSERT_TRUE(writePPM16(ours, run(kGauss.name, source, w, h, *params), w, h));
        const std::string theirs = (dir / ("theirs" + std::to_string(box) + ".ppm")).string();
        const std::string side = std::to_string(2 * box + 1);
        const std::string window = side + "x" + side;
        const std::string mean = " -statistic Mean " + window;
        ASSERT_EQ(std::system(("MAGICK_THREAD_LIMIT=1 convert " + in + " -virtual-pixel edge" + mean + mean + mean + mean + " -depth 16 " +
                               theirs)
                                  .c_str()),
                  0);
        const std::string metric = (dir / "mae.txt").string();
        std::system(("MAGICK_THREAD_LIMIT=1 compare -metric MAE " + ours + " " + theirs + " null: 2> " + metric).c_str());
        std::ifstream text(metric);
        std::string line;
        std::getline(text, line);
        const size_t open = line.find('(');
        ASSERT_NE(open, std::string::npos) << line;
        const double mae = std::stod(line.substr(open + 1));
        EXPECT_LT(mae, 0.005) << line;
        EXPECT_GT(mae, 0.0) << "no blur at all";
    }
    std::filesystem::remove_all(dir);
}

TEST_F(BlurKernels, StreakGlowAndRadiusLimits)
{
    // Glow 1 under a curve at 1: a flat bright area rises to
    // min(1, 2 s^2 x 0.707) where the blur changes nothing.
    const Picture bright = flatPicture(20, 10, 52000, 40000, 30000);
    auto glow = defaults(kHor);
    glow->p[0][0] = 1.0f;
    const Picture lifted = run(kHor.name, bright, 20, 10, *glow);
    for (int c = 0; c < 3; ++c)
    {
        const float s = bright[c] * MP_INV65535;
        const float q = std::min(1.0f, (s * s + s * s) * 0.707f);
        EXPECT_NEAR(lifted[c], q * 65535.0f, 2.0f) << c;
    }

    // The vertical radius is limited by the height whatever the width: a
    // 2-pixel-wide column of 9 rows blurs with radius 8, not 1.
    const Picture column = rampPicture(2, 9, 3);
    auto tall = defaults(kVer);
    setLine(*tall, 1, 0.5f, 0.0f, 0.5f, 100.0f);
    const Picture out = run(kVer.name, column, 2, 9, *tall);
    for (int y = 0; y < 9; ++y)
        for (int i = 0; i < 6; ++i)
        {
            double mean = 0.0;
            for (int k = -8; k <= 8; ++k)
                mean += column[std::clamp(y + k, 0, 8) * 6 + i];
            mean /= 17.0;
            EXPECT_NEAR(out[y * 6 + i], mean, 24.0) << y << " " << i;
        }
}

TEST_F(BlurKernels, DirectionalMeanOfALongLineKeepsWhite)
{
    // 0.25 x 5200 px gives a thinning step of 2; a preview limit of 333
    // samples (odd) once made the mean 167 x 2 / 333 of white, which wrapped.
    const int w = 5200;
    const Picture white = flatPicture(w, 2, 65535, 65535, 65535);
    auto params = defaults(kDir);
    setLine(*params, 1, 0.0f, 0.5f, 1.0f, 0.5f);
    params->previewscalingfactor = 0.667f;
    for (float glow : {0.0f, 0.8f})
    {
        params->p[0][0] = glow;
        EXPECT_EQ(run(kDir.name, white, w, 2, *params), white) << glow;
    }
}

TEST_F(BlurKernels, DirectionalEdgesRepeatOrWrap)
{
    // A horizontal segment 8 px long (line of 32 px): one bright column at
    // the right edge reaches pixels at the left edge only in panorama mode.
    const int w = 32;
    Picture picture = flatPicture(w, 3, 0, 0, 0);
    for (int y = 0; y < 3; ++y)
        picture[(y * w + w - 1) * 3 + 1] = 65535;
    auto params = defaults(kDir);
    params->p[0][0] = 0.0f;
    setLine(*params, 1, 0.0f, 0.5f, 1.0f, 0.5f);
    const Picture plain = run(kDir.name, picture, w, 3, *params);
    EXPECT_EQ(plain[1 * w * 3 + 1], 0);
    EXPECT_GT(plain[(1 * w + w - 2) * 3 + 1], 0);
    MP_UI_SetPanoramaMode(1);
    const Picture pano = run(kDir.name, picture, w, 3, *params);
    MP_UI_SetPanoramaMode(0);
    // Samples at offsets -4..3 from column 0 reach columns 28..31.
    EXPECT_EQ(pano[1 * w * 3 + 1], 65535 / 8);
    EXPECT_EQ(pano[(1 * w + 4) * 3 + 1], 0);
}

TEST_F(BlurKernels, RadialBlurAtTheCentreAndCorners)
{
    const int w = 40;
    const int h = 30;
    const Picture source = rampPicture(w, h, 4);
    auto params = defaults(kRadial);
    params->p[0][0] = 1.0f;
    params->p[1][0] = 1.0f; // the longest arc
    const Picture out = run(kRadial.name, source, w, h, *params);
    // Every sample at the centre is the centre pixel.
    const size_t centre = (static_cast<size_t>(h / 2) * w + w / 2) * 3;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[centre + c], source[centre + c], 1);
    // Elsewhere the arc mixes other pixels in.
    EXPECT_GT(maxDifference(out, source), 1000);
}

} // namespace
