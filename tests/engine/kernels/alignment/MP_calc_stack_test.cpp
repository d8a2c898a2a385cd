// Stack accumulation, calibration frames and sigma clipping; the mean and the
// median of a stack are checked against ImageMagick's -evaluate-sequence.
#include "MP_calc_stack.h"

#include "MP_params.h"
#include "ppm_test_support.h"
#include "tm_test_support.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

namespace {

class StackTest : public StartupKernelTest
{
protected:
    void SetUp() override
    {
        StartupKernelTest::SetUp();
        MP_UI_SetIdealThreadCount(3);
    }
};

TEST_F(StackTest, BiasDarkAndFlatCalibration)
{
    const int w = 9, h = 7;
    // Bias above the sample gives 0.
    Picture p = uniformPicture(w, h, 1000, 500, 70), bias = uniformPicture(w, h, 200, 600, 70);
    ASSERT_EQ(MP_UI_CalibrateBiasFrame(p.data(), bias.data(), w, h), MP_SUCCESS);
    EXPECT_EQ(p[0], 800);
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[2], 0);

    // A dark frame without hot samples leaves the picture, for 1 to 3 passes.
    const Picture scene = testPicture(w, h, 4), cold = uniformPicture(w, h, 10, 10, 10);
    for (int passes : {1, 2, 3}) {
        Picture q = scene;
        ASSERT_EQ(MP_UI_CalibrateDarkFrame(passes, q.data(), cold.data(), w, h, 1, 100), MP_SUCCESS);
        EXPECT_EQ(q, scene);
    }
    // One hot red pixel: a black picture takes its clear neighbours' mean in
    // red; a window that is hot all over takes the plain mean. A negative
    // radius counts as 0 (the pixel alone, hot: its own value).
    Picture dark = cold;
    dark[(3 * w + 4) * 3] = 60000;
    Picture black = uniformPicture(w, h, 0, 0, 0);
    black[(3 * w + 4) * 3] = 50000;
    Picture repaired = black;
    ASSERT_EQ(MP_UI_CalibrateDarkFrame(1, repaired.data(), dark.data(), w, h, 1, 100), MP_SUCCESS);
    // The clear mean (0) blended with the pixel by its own brightness l.
    float wr = 0, wg = 0, wb = 0;
    MP_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    const int l = (50000 * static_cast<int>(wr * 16384.0f)) >> 16;
    EXPECT_EQ(repaired[(3 * w + 4) * 3], (50000 * l) >> 14);
    Picture lone = black;
    ASSERT_EQ(MP_UI_CalibrateDarkFrame(1, lone.data(), dark.data(), w, h, -3, 100), MP_SUCCESS);
    EXPECT_EQ(lone[(3 * w + 4) * 3], 50000);
    EXPECT_EQ(lone[(3 * w + 4) * 3 + 1], 0);

    // A uniform grey flat changes nothing, at any strength.
    const Picture grey = uniformPicture(w, h, 30000, 30000, 30000);
    for (float s : {0.0f, 0.5f, 1.0f}) {
        Picture q = scene;
        ASSERT_EQ(MP_UI_CalibrateFlatFrame(q.data(), grey.data(), w, h, s), MP_SUCCESS);
        for (size_t i = 0; i < q.size(); ++i)
            ASSERT_NEAR(q[i], scene[i], 1) << s;
    }
    // A pure red flat pixel in a neutral flat, strength 1: red output 0.
    Picture flat = grey;
    flat[0] = 30000;
    flat[1] = flat[2] = 0;
    Picture q = uniformPicture(w, h, 20000, 20000, 20000);
    ASSERT_EQ(MP_UI_CalibrateFlatFrame(q.data(), flat.data(), w, h, 1.0f), MP_SUCCESS);
    EXPECT_EQ(q[0], 0);
}

TEST_F(StackTest, GeometryMapAndBorder)
{
    const int w = 8, h = 6;
    MP_Params params{};
    std::vector<unsigned short> map(static_cast<size_t>(w) * h, 1);
    ASSERT_EQ(MP_UI_calcPixelGeomtries(w, h, 0, map.data(), 0, 0, &params), MP_SUCCESS);
    EXPECT_EQ(map, std::vector<unsigned short>(map.size(), 65535));
    Picture p = testPicture(w, h, 2);
    const Picture keep = p;
    ASSERT_EQ(MP_UI_calcPixelGeomtriesBorder(w, h, p.data(), map.data()), MP_SUCCESS);
    EXPECT_EQ(p, keep);
    // A zero left half: the columns near its edge are lightened.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            map[y * w + x] = 0;
    ASSERT_EQ(MP_UI_calcPixelGeomtriesBorder(w, h, p.data(), map.data()), MP_SUCCESS);
    EXPECT_EQ(p[(2 * w + 3) * 3], (keep[(2 * w + 3) * 3] + 65535) >> 1);
    EXPECT_EQ(p[(2 * w + 0) * 3], keep[(2 * w + 0) * 3]);
    EXPECT_EQ(p[(2 * w + 7) * 3], keep[(2 * w + 7) * 3]);
}

TEST_F(StackTest, SigmaClippingCases)
{
    const unsigned short values[5] = {100, 101, 102, 103, 60000};
    std::vector<Picture> frames;
    for (unsigned short v : values)
        frames.push_back(uniformPicture(1, 1, v, v, v));
    std::vector<const unsigned short*> ptrs;
    for (const Picture& f : frames)
        ptrs.push_back(f.data());
    int out[3] = {0, 0, 0}, rr = 0, rg = 0, rb = 0;
    MP_MT_CalcSigmaClipping(2, 5, 0, 1, 1, ptrs.data(), 1.0f, 1.0f, out, &rr, &rg, &rb);
    EXPECT_EQ(out[0], 101);
    EXPECT_EQ(rr, 1);
    MP_MT_CalcSigmaClipping(2, 5, 0, 1, 1, ptrs.data(), 3.0f, 3.0f, out, &rr, &rg, &rb);
    EXPECT_EQ(out[0], 12081);
    EXPECT_EQ(rr, 1);
    MP_MT_CalcSigmaClipping(1, 2, 0, 1, 1, ptrs.data() + 3, 1.0f, 1.0f, out, &rr, &rg, &rb);
    EXPECT_EQ(out[1], 60000); // the upper middle of two
    MP_MT_CalcSigmaClipping(3, 1, 0, 1, 1, ptrs.data(), 1.0f, 1.0f, out, &rr, &rg, &rb);
    EXPECT_EQ(out[2], 100);
    // All rejected: 0 and N rejected; unknown mode writes nothing.
    rr = 0;
    MP_MT_CalcSigmaClipping(2, 5, 0, 1, 1, ptrs.data(), -10.0f, -10.0f, out, &rr, &rg, &rb);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(rr, 5);
    out[0] = 77;
    MP_MT_CalcSigmaClipping(4, 5, 0, 1, 1, ptrs.data(), 1.0f, 1.0f, out, &rr, &rg, &rb);
    EXPECT_EQ(out[0], 77);
}

class StackAgainstImageMagick : public StackTest
{
protected:
    void SetUp() override
    {
        StackTest::SetUp();
        m_convert = QStandardPaths::findExecutable("convert");
        if (m_convert.isEmpty() || !m_dir.isValid())
            GTEST_SKIP() << "ImageMagick's convert is not installed (package imagemagick)";
    }
    bool convert(const QStringList& args)
    {
        QProcess p;
        p.start(m_convert, args);
        const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!ok)
            ADD_FAILURE() << "convert " << args.join(' ').toStdString() << ": " << p.readAllStandardError().toStdString();
        return ok;
    }
    QString m_convert;
    QTemporaryDir m_dir;
};

TEST_F(StackAgainstImageMagick, MeanAndMedianOfFiveFrames)
{
    const int w = 23, h = 17, n = 5;
    std::vector<Picture> frames;
    QStringList names;
    // Grey frames: ImageMagick's median takes the pixel of median intensity,
    // which is the median of each channel only when the channels agree.
    for (int k = 0; k < n; ++k) {
        Picture f = testPicture(w, h, 40 + k);
        for (size_t i = 0; i < f.size(); i += 3)
            f[i + 1] = f[i + 2] = f[i];
        frames.push_back(f);
        names << m_dir.filePath(QStringLiteral("f%1.ppm").arg(k));
        ASSERT_TRUE(writePpm16(names.last(), w, h, frames.back()));
    }
    std::vector<unsigned int> acc(frames[0].size(), 0);
    for (const Picture& f : frames)
        ASSERT_EQ(MP_UI_calcAddToStack(w, h, acc.data(), f.data()), MP_SUCCESS);
    std::vector<const unsigned short*> ptrs;
    for (const Picture& f : frames)
        ptrs.push_back(f.data());
    std::vector<int> median(frames[0].size(), -1);
    int rr = 0, rg = 0, rb = 0;
    MP_MT_CalcSigmaClipping(1, n, 0, h, w, ptrs.data(), 1.0f, 1.0f, median.data(), &rr, &rg, &rb);

    for (const char* method : {"Mean", "Median"}) {
        SCOPED_TRACE(method);
        const QString out = m_dir.filePath(QStringLiteral("%1.ppm").arg(method));
        ASSERT_TRUE(convert(QStringList(names) << "-evaluate-sequence" << method << "-depth" << "16" << out));
        Ppm expected;
        ASSERT_TRUE(readPpm16(out, expected));
        ASSERT_EQ(expected.samples.size(), acc.size());
        for (size_t i = 0; i < acc.size(); ++i) {
            const int ours = std::string(method) == "Mean" ? static_cast<int>(acc[i] / n) : median[i];
            ASSERT_NEAR(ours, expected.samples[i], 1) << i;
        }
    }
}

} // namespace
