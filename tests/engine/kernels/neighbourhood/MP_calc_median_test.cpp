#include "MP_calc_median9.h"
#include "nb_test_support.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const NBKernel& kMedian = nbKernel("MP_calcPixelDeNoiseMedian");
const NBKernel& kGapfill = nbKernel("MP_calcPixelDeNoiseGapfill");

class MedianKernels : public KernelTest
{
};

using Window = std::array<unsigned short, 9>;

// Both compare-exchange forms give the fifth of the nine sorted values: for
// every window of zeros and ones (which by the 0-1 principle covers every
// order of nine values) and for a table of random, equal, two-valued,
// sorted and reversed windows.
TEST_F(MedianKernels, BothNetworksGiveTheFifthOfNine)
{
    std::vector<Window> windows;
    for (int bits = 0; bits < 512; ++bits)
    {
        Window w{};
        for (int i = 0; i < 9; ++i)
            w[i] = static_cast<unsigned short>((bits >> i) & 1 ? 65535 : 0);
        windows.push_back(w);
    }
    TestNoise noise(5);
    for (int k = 0; k < 200; ++k)
    {
        const auto v = noise.samples<unsigned short>(9, 0, 65535);
        windows.push_back(Window{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]});
    }
    windows.push_back(Window{7, 7, 7, 7, 7, 7, 7, 7, 7});
    windows.push_back(Window{3, 9, 3, 9, 3, 9, 3, 9, 3});
    windows.push_back(Window{9, 3, 9, 3, 9, 3, 9, 3, 9});
    windows.push_back(Window{1, 2, 3, 4, 5, 6, 7, 8, 9});
    windows.push_back(Window{9, 8, 7, 6, 5, 4, 3, 2, 1});
    windows.push_back(Window{65535, 0, 65535, 0, 1, 65534, 2, 65533, 32768});
    for (const Window& w : windows)
    {
        Window sorted = w;
        std::sort(sorted.begin(), sorted.end());
        Window cells = w;
        EXPECT_EQ(MP_Median9Rows(w.data()), sorted[4]);
        EXPECT_EQ(MP_Median9Network(cells.data()), sorted[4]);
    }
}

// ImageMagick for the reference median: pictures go out and come back as
// 16-bit binary PPM.
class MedianAgainstImageMagick : public KernelTest
{
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_convert = QStandardPaths::findExecutable("convert");
        m_compare = QStandardPaths::findExecutable("compare");
        if (m_convert.isEmpty() || m_compare.isEmpty())
            GTEST_SKIP() << "ImageMagick (package imagemagick) is not installed; median comparison skipped";
    }

    QString path(const char* name) const { return m_dir.filePath(name); }

    static bool writePpm16(const QString& file, int w, int h, const Picture& pic)
    {
        QByteArray data = QByteArray("P6\n") + QByteArray::number(w) + " " + QByteArray::number(h) + "\n65535\n";
        for (unsigned short v : pic)
        {
            data.append(static_cast<char>(v >> 8));
            data.append(static_cast<char>(v & 0xFF));
        }
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    }

    // Runs a tool; its standard error (where compare writes its metric).
    static bool run(const QString& program, const QStringList& args, QString* err = nullptr)
    {
        QProcess p;
        p.start(program, args);
        const bool finished = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit;
        const QString e = QString::fromLocal8Bit(p.readAllStandardError());
        if (err)
            *err = e;
        if (!finished || (p.exitCode() != 0 && !err))
            ADD_FAILURE() << program.toStdString() << " " << args.join(' ').toStdString() << ": " << e.toStdString();
        return finished;
    }

    QTemporaryDir m_dir;
    QString m_convert;
    QString m_compare;
};

// With "Schärfe" 1 and the curve at 1 the kernel is the plain 3 x 3 median
// with repeated edges: on random 16-bit data it equals ImageMagick's
// "-statistic Median 3x3" pixel for pixel.
TEST_F(MedianAgainstImageMagick, SharpnessOneIsThePlainMedian)
{
    const int w = 61, h = 37;
    TestNoise noise(13);
    const auto values = noise.samples<unsigned short>(static_cast<size_t>(w) * h * 3, 0, 65535);
    const Picture src(values.begin(), values.end());
    ASSERT_TRUE(writePpm16(path("in.ppm"), w, h, src));
    ASSERT_TRUE(run(m_convert, {path("in.ppm"), "-statistic", "Median", "3x3", "-depth", "16", path("theirs.ppm")}));

    MP_Params rec = nbRecord(kMedian);
    rec.p[0][0] = 1.0f;
    const Picture out = runKernel(kMedian.driver, src, w, h, rec);
    ASSERT_TRUE(writePpm16(path("ours.ppm"), w, h, out));
    QString metric;
    ASSERT_TRUE(run(m_compare, {"-metric", "AE", path("ours.ppm"), path("theirs.ppm"), "null:"}, &metric));
    EXPECT_EQ(metric.trimmed().split(' ').first(), QStringLiteral("0")) << metric.toStdString();
}

// "Schärfe" 0 gives the picture back; a lone dark pixel and a line one pixel
// wide take the surrounding value, while the corner of a larger area keeps
// its own; a curve of 0 keeps every pixel of that luminance.
TEST_F(MedianKernels, MedianRemovesOutliersAndKeepsAreas)
{
    const int w = 12, h = 9;
    const Picture noisy = testPicture(w, h, 3);
    MP_Params rec = nbRecord(kMedian);
    rec.p[0][0] = 0.0f;
    EXPECT_EQ(runKernel(kMedian.driver, noisy, w, h, rec), noisy);

    const Picture src = greyPicture(w, h, [](int x, int y) {
        if (x == 2 && y == 2)
            return 1000; // lone dark pixel
        if (x == 5)
            return 50000; // vertical line
        if (x >= 8 && y >= 5)
            return 40000; // area in the corner
        return 20000;
    });
    rec = nbRecord(kMedian);
    rec.p[0][0] = 1.0f;
    const Picture out = runKernel(kMedian.driver, src, w, h, rec);
    EXPECT_EQ(at(out, w, 2, 2), 20000);
    EXPECT_EQ(at(out, w, 5, 4), 20000);
    EXPECT_EQ(at(out, w, 8, 5), 20000); // four of nine in the area: the corner goes
    EXPECT_EQ(at(out, w, 9, 6), 40000);
    EXPECT_EQ(at(out, w, 11, 8), 40000);

    setCurve(rec, kMedian.curveBlock, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(runKernel(kMedian.driver, src, w, h, rec), src);
}

// ------------------------------------------------------------ gap fill

constexpr int kBackground = 30000;

// The spread the gap fill measures for a grey pixel v on the grey
// background: its float luminance against the background's integer one.
int spreadOf(int v)
{
    const float f = static_cast<float>(v) * MP_INV65535;
    const int Lc = static_cast<int>((0.3333f * f + 0.3334f * f + 0.3333f * f) * 65535.0f);
    const int Li = (kBackground * (5460 + 5462 + 5460)) >> 14;
    return Lc - Li;
}

// A value after the gap fill's pass through the 0..1 scale (a few levels
// come back one lower).
int roundTrip(int v)
{
    return static_cast<int>(static_cast<float>(v) * MP_INV65535 * 65535.0f);
}

// One pixel `offset` above a flat grey background, the rest background.
Picture lonePixel(int w, int h, int x0, int y0, int offset)
{
    return greyPicture(w, h, [&](int x, int y) { return x == x0 && y == y0 ? kBackground + offset : kBackground; });
}

MP_Params gapRecord(float threshold, float passes, float softening)
{
    MP_Params rec = nbRecord(kGapfill);
    rec.p[0][0] = threshold;
    rec.p[1][0] = passes;
    rec.p[2][0] = softening;
    return rec;
}

// A spread equal to the threshold reads as detail and stays; one unit less
// is filled. A spread equal to the floor (a quarter of a threshold below
// 0.08) is filled; one unit less stays.
TEST_F(MedianKernels, GapfillThresholdAndFloorEdges)
{
    const int w = 5, h = 5, offset = 600;
    const Picture src = lonePixel(w, h, 2, 2, offset);
    const int spread = spreadOf(kBackground + offset);
    struct Case
    {
        float threshold;
        bool filled;
    };
    const Case cases[] = {
        {static_cast<float>(spread) * MP_INV65535, false},
        {static_cast<float>(spread + 1) * MP_INV65535, true},
        {4.0f * (static_cast<float>(spread) * MP_INV65535), true},
        {4.0f * (static_cast<float>(spread + 1) * MP_INV65535), false},
    };
    for (const Case& c : cases)
    {
        MP_Params rec = gapRecord(c.threshold, 0.0f, 0.0f);
        const Picture out = runKernel(kGapfill.driver, src, w, h, rec);
        EXPECT_EQ(at(out, w, 2, 2), roundTrip(c.filled ? kBackground : kBackground + offset)) << c.threshold;
    }
}

// Threshold and softening fall from pass to pass: T0 (n - j) / n and
// S0 (n - j) / n. With T0 = 0.06, spreads of 0.03, 0.0125, 0.004 and 0.07
// are filled by one pass (only the first), three passes (also the second,
// whose floor is 0.01) and ten passes (also the third, from the ninth pass
// on, whose floor is 0.003); 0.07 never. A filled pixel takes the share S of
// its window mean of the pass that fills it: 0.9, 0.6 and 0.18 of S0 = 0.9.
TEST_F(MedianKernels, GapfillScheduleOverPasses)
{
    const int w = 20, h = 5;
    const int offsets[4] = {1966, 819, 262, 4587};
    Picture src = uniformPicture(w, h, kBackground, kBackground, kBackground);
    for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 3; ++c)
            src[(2 * static_cast<size_t>(w) + 2 + 5 * k) * 3 + c] = static_cast<unsigned short>(kBackground + offsets[k]);
    struct Case
    {
        float passes;      // slider: 1, 3 or 10 passes
        bool filled[4];
        int softened;      // the pixel the softening case fills
        float share;       // its share of the mean
    };
    const Case cases[] = {{0.0f, {true, false, false, false}, 0, 0.9f},
                          {0.25f, {true, true, false, false}, 1, 0.6f},
                          {1.0f, {true, true, true, false}, 2, 0.18f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.passes);
        MP_Params rec = gapRecord(0.06f, c.passes, 0.0f);
        const Picture out = runKernel(kGapfill.driver, src, w, h, rec);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(at(out, w, 2 + 5 * k, 2), roundTrip(c.filled[k] ? kBackground : kBackground + offsets[k])) << k;

        rec = gapRecord(0.06f, c.passes, 0.9f);
        const Picture soft = runKernel(kGapfill.driver, src, w, h, rec);
        const double expected = kBackground + c.share * offsets[c.softened] / 9.0;
        EXPECT_NEAR(at(soft, w, 2 + 5 * c.softened, 2), expected, 1.0);
    }
}

// "Grenzwert" 0 fills nothing; blend mode, opacity and geometry act once,
// in the layer pass: opacity 0 gives the source back.
TEST_F(MedianKernels, GapfillNeutralCases)
{
    const int w = 9, h = 7;
    const Picture src = lonePixel(w, h, 4, 3, 900);
    MP_Params rec = gapRecord(0.0f, 1.0f, 0.5f);
    EXPECT_LE(maxDifference(runKernel(kGapfill.driver, src, w, h, rec), src), 1);
    rec = gapRecord(0.3f, 1.0f, 0.5f);
    rec.p[kGapfill.comboBlock][1] = 0.0f;
    EXPECT_LE(maxDifference(runKernel(kGapfill.driver, src, w, h, rec), src), 1);
    rec.p[kGapfill.comboBlock][1] = 100.0f;
    EXPECT_NE(runKernel(kGapfill.driver, src, w, h, rec), src);
}

} // namespace
