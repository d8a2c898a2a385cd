// The series commands of the main window: the artificial exposure series
// read back by ImageMagick, the analysis verdicts and pruning (on a photo
// and dark and blurred copies of it), and the RAW
// and synthetic-exposure entry points with recording stand-ins.
#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "rawmoduledesc.h"
#include "hdroptionswindow.h"
#include "imagefileaccess.h"
#include "modelsettings.h"
#include "options.h"
#include "syntheticseries.h"

#include "MP_settings.h"
#include "MP_zoom.h"

#include "window_test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Waits up to 60 seconds for the program and returns its standard output followed by its error
// output, trimmed. Both are joined because ImageMagick's compare prints its metric on the error
// channel. A crash is reported through exitCode as -1, so it cannot be mistaken for a normal exit
// with 0.
QString run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

// Answers the questions from a list and records what was asked.
struct SAsker : HDRMainWindow::ISeriesAsker
{
    // Consumed from the front, one entry per question. Once the list is empty Choose returns -1,
    // which the tests also use for closing or cancelling, so an unexpected further question ends
    // the command and still shows up in asked.
    QVector<int> answers;
    // The reply to every yes-or-no question. It stays false in these tests, so a finished series
    // is offered for editing but the offer is declined.
    bool openInEditor = false;
    QStringList asked, informed;
    QString lastInformative;
    int yesNoAsked = 0;
    int Choose(const QString& text, const QString& informative, const QStringList&, const QString&, int) override
    {
        asked << text;
        lastInformative = informative;
        return answers.isEmpty() ? -1 : answers.takeFirst();
    }
    void SetCancelText(const QString&) override {}
    QString SaveFile(const QString&, const QString&, const QString&, QString*) override { return {}; }
    // Keeps the title only. The list is not cleared between commands, so comparing it as a whole
    // covers every command run so far in the test.
    void Inform(const QString& title, const QString&) override { informed << title; }
    bool YesNo(const QString&, const QString&) override
    {
        ++yesNoAsked;
        return openInEditor;
    }
};

// Stands in for the RAW module. All three methods append to one list, so a test can check the
// order across them and not just that each was called.
struct SRecorder : HDRMainWindow::IRawAdjust
{
    QStringList calls;
    void SetUndoPoint(HDRMainWindow&) override { calls << QStringLiteral("undo"); }
    void Show(HDRMainWindow&) override { calls << QStringLiteral("show"); }
    void CalcRAWAdjust(HDRMainWindow&, CExposureSeries&, MP_RAWADJUST_DATA data) override
    {
        // Of the whole data block only the first value is kept, which is enough to recognise it:
        // 0.25f is recorded as "develop 0.25".
        calls << QStringLiteral("develop %1").arg(data.afValues[0]);
    }
};

class SeriesCommandsTest : public AppTest::WindowTest
{
protected:
    // The two hooks are static members of HDRMainWindow and point into this fixture. They
    // therefore have to be cleared in TearDown, before the fixture object and its members are
    // destroyed.
    void SetUp() override
    {
        WindowTest::SetUp();
        HDRMainWindow::s_pSeriesAsker = &asker;
        HDRMainWindow::s_pRawAdjust = &recorder;
    }
    void TearDown() override
    {
        HDRMainWindow::s_pSeriesAsker = nullptr;
        HDRMainWindow::s_pRawAdjust = nullptr;
        // Withdraws the request the cancellation test sets, in case that test ends before doing so
        // itself.
        MP_UI_SetIsCalculatingCancelRequest(0);
        WindowTest::TearDown();
    }
    QString file(const QString& name) const { return QDir(home()).filePath(name); }
    // Converts the sample photo to the given name in the test's home folder and returns its path,
    // or an empty string on failure. The extra options stand after the resize and before the
    // output name, so they work on the small picture.
    QString photo(const QString& name, const QStringList& options = {})
    {
        const QString path = file(name);
        int rc = 0;
        // The exclamation mark forces exactly 640 by 480 whatever the proportions of the original,
        // so the picture size does not depend on the sample.
        QStringList args{QStringLiteral("/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG"),
                         QStringLiteral("-resize"), QStringLiteral("640x480!")};
        args << options << path;
        run(QStringLiteral("convert"), args, &rc);
        // Both conditions are needed: the exit code tells whether convert succeeded, and the file
        // check proves that there is something to load.
        return rc == 0 && QFile::exists(path) ? path : QString();
    }
    // A copy of the master, changed in memory by change (on the RGB48
    // full-size pixels), that joins the current series as batch processing
    // adds pictures; its preview is made from the changed pixels.
    CExposure* join(const QString& name, const std::function<void(unsigned short*, int, int)>& change)
    {
        // The copy takes its size and its pixels from the master, so without a loaded picture and
        // its full-size buffer there is nothing to join.
        const CExposure* master = window->m_pExposureSeries->m_pMaster;
        if (!master || !master->m_pBuffer)
            return nullptr;
        auto* p = new CExposure;
        // All four sizes are set before CreateBuffer, which takes no arguments and has only these
        // members to go by.
        p->m_iWidth = master->m_iWidth;
        p->m_iHeight = master->m_iHeight;
        p->m_iWidthPrev = master->m_iWidthPrev;
        p->m_iHeightPrev = master->m_iHeightPrev;
        if (!p->CreateBuffer()) {
            delete p;
            return nullptr;
        }
        p->m_strFileName = name;
        p->m_strFilePath = file(name);
        // Three values per pixel. The cast comes first so that the product is computed in size_t:
        // 640 x 480 x 3 gives 921600 values.
        const size_t values = static_cast<size_t>(p->m_iWidth) * p->m_iHeight * 3;
        std::copy(master->m_pBuffer, master->m_pBuffer + values, p->m_pBuffer);
        // Has to run before the preview is scaled below, or the preview would still show the
        // master's pixels.
        change(p->m_pBuffer, p->m_iWidth, p->m_iHeight);
        const float w = static_cast<float>(p->m_iWidth), h = static_cast<float>(p->m_iHeight);
        const float pw = static_cast<float>(p->m_iWidthPrev), ph = static_cast<float>(p->m_iHeightPrev);
        MP_UI_zoomPreviewPicture(p->m_pBuffer, p->m_pBufferPrev, pw, ph, pw, w, h, 0.0f, 0.0f, w, h);
        // Hands the picture to the series. The pointer returned to the test is for checking its
        // state, not for deleting it.
        window->m_pExposureSeries->AddExposure(p);
        return p;
    }
    // Scales each value to 1.2 percent and drops the fraction. Even white, 65535, ends at 786, so
    // the luminance of the copy lies below the 0.015 that the verdict table already counts as
    // dark.
    static void Darken(unsigned short* rgb, int w, int h)
    {
        for (size_t i = 0; i < static_cast<size_t>(w) * h * 3; ++i)
            rgb[i] = static_cast<unsigned short>(rgb[i] * 0.012);
    }
    // A box blur of radius 3, twice, in both directions.
    static void Blur(unsigned short* rgb, int w, int h) { BoxBlur(rgb, w, h, 3, 4); }
    // Passes alternate between rows and columns.
    static void BoxBlur(unsigned short* rgb, int w, int h, int radius, int passes)
    {
        std::vector<unsigned short> line;
        for (int pass = 0; pass < passes; ++pass) {
            const bool rows = pass % 2 == 0;
            const int lines = rows ? h : w, length = rows ? w : h;
            // Resized for each pass because rows and columns differ in length: at 640 by 480 a row
            // needs 1920 values and a column 1440.
            line.resize(static_cast<size_t>(length) * 3);
            for (int l = 0; l < lines; ++l) {
                // Gives channel c of the pixel at position k on line l. In a row pass the line
                // number selects the row, in a column pass it selects the column, so the averaging
                // below is written once for both directions.
                auto at = [&](int k, int c) -> unsigned short& {
                    const size_t px = rows ? static_cast<size_t>(l) * w + k : static_cast<size_t>(k) * w + l;
                    return rgb[px * 3 + c];
                };
                for (int k = 0; k < length; ++k)
                    for (int c = 0; c < 3; ++c) {
                        // An int has ample room: with radius 3 the largest sum is 7 x 65535 =
                        // 458745.
                        int sum = 0;
                        // Positions beyond the ends are clamped, so the border pixel is repeated
                        // and the divisor stays the same everywhere. At k = 0 with radius 3 the
                        // first pixel counts four times.
                        for (int d = -radius; d <= radius; ++d)
                            sum += at(std::clamp(k + d, 0, length - 1), c);
                        line[static_cast<size_t>(k) * 3 + c] = static_cast<unsigned short>(sum / (2 * radius + 1));
                    }
                // Copied back only after the whole line has been averaged. Writing in place would
                // feed values that are already blurred into the means of their neighbours.
                for (int k = 0; k < length; ++k)
                    for (int c = 0; c < 3; ++c)
                        at(k, c) = line[static_cast<size_t>(k) * 3 + c];
            }
        }
    }
    // Succeeds only if errors is empty afterwards, so a message left over from an earlier step of
    // the same test makes it fail as well. It can be called repeatedly; the photo is then
    // converted and loaded again under the same name.
    bool loadPhoto()
    {
        const QString path = photo(QStringLiteral("photo.png"));
        if (path.isEmpty())
            return false;
        window->loadImage(path);
        return errors.isEmpty() && window->m_pExposureSeries;
    }
    // The result the series commands start from, as a 16-bit PPM.
    QString writeResult(const QString& name)
    {
        int w = 0, h = 0;
        // Also fills w and h, which the header needs, so the call has to come before it.
        const unsigned short* buffer = window->GetActualResultBuffer(&w, &h);
        QByteArray bytes = QStringLiteral("P6\n%1 %2\n65535\n").arg(w).arg(h).toLatin1();
        for (qsizetype i = 0; i < static_cast<qsizetype>(w) * h * 3; ++i) {
            // A PPM with a maximum above 255 stores two bytes per value, high byte first: 0x1234
            // is written as 0x12, 0x34 on any machine.
            bytes.append(static_cast<char>(buffer[i] >> 8));
            bytes.append(static_cast<char>(buffer[i] & 0xff));
        }
        // The file object is local, so returning flushes and closes it, and ImageMagick finds the
        // complete picture afterwards.
        QFile f(file(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return file(name);
    }

    // GoogleTest creates a new fixture for each test, so answers and recorded calls start empty
    // every time.
    SAsker asker;
    SRecorder recorder;
};

TEST_F(SeriesCommandsTest, FivePicturesOfTwoEVByExposureRiseInBrightness)
{
    ASSERT_TRUE(loadPhoto()) << "ImageMagick and the forensics sample photo are needed";
    int w = 0, h = 0;
    ASSERT_NE(window->GetActualResultBuffer(&w, &h), nullptr);
    asker.answers = {1, 1, 0}; // five, +-2 EV, exposure
    window->createExposureSeries(file(QStringLiteral("shot.tiff")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    // Lower than any possible mean, so the first picture passes the comparison even if it were
    // entirely black.
    double last = -1.0;
    for (int i = 1; i <= 5; ++i) {
        // The number is put before the extension, padded to two digits and counted from one:
        // shot.tiff becomes shot_01.tiff to shot_05.tiff.
        const QString name = file(QStringLiteral("shot_%1.tiff").arg(i, 2, 10, QLatin1Char('0')));
        ASSERT_TRUE(QFile::exists(name)) << name.toStdString();
        // Prints width, height, bit depth and the mean brightness on a scale from 0 to 1,
        // separated by blanks. Because run also returns the error output, a warning from
        // ImageMagick would change the number of parts and stop at the size check.
        const QStringList seen = run("identify", {"-format", "%w %h %z %[fx:mean]", name}).split(' ');
        ASSERT_EQ(seen.size(), 4);
        EXPECT_EQ(seen[0].toInt(), w);
        EXPECT_EQ(seen[1].toInt(), h);
        EXPECT_EQ(seen[2], QStringLiteral("16"));
        EXPECT_GT(seen[3].toDouble(), last) << i;
        last = seen[3].toDouble();
    }
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("shot_06.tiff"))));
    // The editor is offered once for the whole series, not once for each picture.
    EXPECT_EQ(asker.yesNoAsked, 1);

    // The exposure moves evenly with the position t = i / (n - 1), while gamma is blended between
    // the two ends of the range with weight sqrt(t). For {1, 1, 5}, t is 0.25: the exposure is -2
    // + 0.25 x 4 = -1, and with sqrt(t) = 0.5 gamma is 3 x 0.5 + 0.35 x 0.5 = 1.675.
    struct Case
    {
        int range, i, n;
        float gamma, ev;
    } cases[] = {{0, 0, 3, 2.0f, -1.0f},
                 {0, 1, 3, 2.0f * (1.0f - std::sqrt(0.5f)) + 0.5f * std::sqrt(0.5f), 0.0f},
                 {0, 2, 3, 0.5f, 1.0f},
                 {1, 1, 5, 3.0f * 0.5f + 0.35f * 0.5f, -1.0f},
                 {3, 10, 11, 0.12f, 6.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(SyntheticSeries::Gamma(c.range, c.i, c.n), c.gamma, 1e-5f);
        EXPECT_NEAR(SyntheticSeries::ExposureValue(c.range, c.i, c.n), c.ev, 1e-5f);
    }
}

TEST_F(SeriesCommandsTest, GammaPicturesEqualImageMagicksPowerWithinOneLevel)
{
    ASSERT_TRUE(loadPhoto()) << "ImageMagick and the forensics sample photo are needed";
    const QString reference = writeResult(QStringLiteral("result.ppm"));
    asker.answers = {0, 0, 1}; // three, +-1 EV, gamma
    window->createExposureSeries(file(QStringLiteral("g.tiff")));
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    for (int i = 0; i < 3; ++i) {
        // For the three pictures this gives 2.0, about 0.9393 and 0.5, so the series runs from
        // darker through nearly unchanged to brighter.
        const float p = SyntheticSeries::Gamma(0, i, 3);
        const QString expected = file(QStringLiteral("expected%1.tiff").arg(i));
        // ImageMagick applies the power to values scaled to 0 to 1, so with 2.0 a mid grey of 0.5
        // becomes 0.25. QString::number writes a decimal point in every locale, as convert
        // expects.
        run("convert", {reference, "-evaluate", "pow", QString::number(p, 'f', 6), "-depth", "16", expected});
        // PAE is the largest difference of any single value. The output has the form "1
        // (1.5e-05)", and the part before the blank is the difference in levels. The exit code is
        // not looked at because compare also returns non-zero for pictures that merely differ.
        const QString metric = run("compare", {"-metric", "PAE", file(QStringLiteral("g_%1.tiff").arg(i + 1, 2, 10,
                                                                                                      QLatin1Char('0'))),
                                               expected, "null:"});
        EXPECT_LE(metric.section(' ', 0, 0).toDouble(), 1.0) << p << " " << metric.toStdString();
    }
}

TEST_F(SeriesCommandsTest, ACancelledOrUnwritableSeriesOffersNothing)
{
    ASSERT_TRUE(loadPhoto()) << "ImageMagick and the forensics sample photo are needed";
    // A cancel request makes the exposure run skip its work: nothing is
    // written from the unwritten buffer and no editor is offered.
    MP_UI_SetIsCalculatingCancelRequest(1);
    // Three pictures, +-2 EV, by exposure. The exposure way is chosen because it is the one that
    // does the cancellable calculation.
    asker.answers = {0, 1, 0};
    window->createExposureSeries(file(QStringLiteral("c.tiff")));
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("c_01.tiff"))));
    EXPECT_EQ(asker.yesNoAsked, 0);
    EXPECT_FALSE(errors.isEmpty());

    // Files that cannot be written are reported and not offered.
    errors.clear();
    asker.answers = {0, 1, 1};
    window->createExposureSeries(file(QStringLiteral("missing/folder/x.tiff")));
    // One message per picture: a failed write does not stop the attempts for the remaining ones.
    EXPECT_EQ(errors.size(), 3);
    // The counter has not been reset since the cancelled run, so zero here covers both series.
    EXPECT_EQ(asker.yesNoAsked, 0);

    // Cancelling a question ends the command without a trace.
    asker.answers = {0, -1};
    // The first question is answered and the second, for the range, is cancelled, so the command
    // ends before any picture is calculated.
    window->createExposureSeries(file(QStringLiteral("none.tiff")));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("none_01.tiff"))));
}

TEST_F(SeriesCommandsTest, VerdictTablesThresholdAndSampling)
{
    using E = HDRMainWindow::SAnalysedPicture;
    // Each pair is sharpness, then luminance. Leaving out the second argument makes all pictures
    // active.
    auto judge = [](std::vector<std::pair<double, double>> sl, std::vector<bool> active = {}) {
        QVector<E> entries;
        for (size_t i = 0; i < sl.size(); ++i) {
            E e;
            e.m_dSharpness = sl[i].first;
            e.m_dLuminance = sl[i].second;
            e.m_bActive = active.empty() || active[i];
            entries.append(e);
        }
        HDRMainWindow::JudgeAnalysedPictures(entries);
        return entries;
    };
    auto lum = judge({{0, 0.005}, {0, 0.3}, {0, 0.9}, {0, 0.95}, {0, 0.015}});
    // Negative is too dark and positive too bright, but the number is not a plain measure of
    // severity. On the dark side the extreme 0.005 gets -2 and 0.015 gets -1, while on the bright
    // side the extreme 0.95 gets 1 and the milder 0.9 gets 2.
    const int lumExpected[] = {-2, 0, 2, 1, -1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(lum[i].m_iLuminance, lumExpected[i]) << i;

    // Sharpness is judged against the neighbours, but the ratio alone does not decide: 0.1 beside
    // 0.2 gets the mild verdict 1, and 0.05 beside 0.09 gets 2 although it is closer to its
    // neighbour. A single picture has nothing to be compared with, and values as low as 0.0005 are
    // not judged.
    struct Case
    {
        std::vector<double> s;
        std::vector<int> verdicts;
    } cases[] = {{{0.2, 0.05, 0.2}, {0, 2, 0}},
                 {{0.2, 0.1, 0.2}, {0, 1, 0}},
                 {{0.05, 0.09}, {2, 0}},
                 {{0.2}, {0}},
                 {{0.0005, 0.1, 0.0005}, {0, 0, 0}}};
    for (const Case& c : cases) {
        std::vector<std::pair<double, double>> sl;
        for (double s : c.s)
            sl.emplace_back(s, 0.5);
        const QVector<E> judged = judge(sl);
        for (size_t i = 0; i < c.s.size(); ++i)
            EXPECT_EQ(judged[static_cast<qsizetype>(i)].m_iSharpness, c.verdicts[i]) << c.s[0] << " " << i;
    }
    // An inactive picture gets no verdict but serves as a neighbour.
    const QVector<E> inactive = judge({{0.05, 0.005}, {0.2, 0.5}}, {false, true});
    // If active, its luminance of 0.005 would have earned -2, as in the table above.
    EXPECT_EQ(inactive[0].m_iLuminance, 0);
    EXPECT_EQ(inactive[0].m_iSharpness, 0);
    EXPECT_EQ(inactive[1].m_iSharpness, 0);

    // 655.35 is one hundredth of the full scale of 65535, and with four pictures it is halved. A
    // count of zero gives the same as one instead of dividing by zero.
    EXPECT_DOUBLE_EQ(HDRMainWindow::SignificanceThreshold(4), 327.675);
    EXPECT_DOUBLE_EQ(HDRMainWindow::SignificanceThreshold(1), 655.35);
    EXPECT_DOUBLE_EQ(HDRMainWindow::SignificanceThreshold(0), 655.35);
    // The first two entries pin the limit exactly: a picture of one million pixels already takes
    // the larger step, one pixel fewer does not.
    const std::pair<std::int64_t, int> steps[] = {{999999, 1}, {1000000, 2}, {6000000, 3}, {10000000, 4},
                                                  {20000000, 5}};
    for (const auto& [pixels, step] : steps)
        EXPECT_EQ(HDRMainWindow::SharpnessStep(pixels), step) << pixels;
}

TEST_F(SeriesCommandsTest, AnalysisFindsTheDarkAndTheBlurredCopyAndDeactivatesOnRequest)
{
    ASSERT_TRUE(loadPhoto()) << "ImageMagick and the forensics sample photo are needed";
    CExposure* dark = join(QStringLiteral("dark.png"), Darken);
    CExposure* blurred = join(QStringLiteral("blurred.png"), Blur);
    ASSERT_TRUE(dark && blurred);
    ASSERT_EQ(window->m_pExposureSeries->m_vecExposures.size(), 3);
    asker.answers = {-1}; // close
    window->AnalyseExposureSeries();
    // Only pictures with a verdict are named in the report, so the untouched photo must be absent.
    // Closing the question leaves the flags alone, which is why both copies are still active.
    const QString report = window->m_sLastAnalysisReport;
    EXPECT_TRUE(report.contains(QStringLiteral("dark.png"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("blurred.png"))) << report.toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("photo.png"))) << report.toStdString();
    EXPECT_TRUE(dark->m_bActive && blurred->m_bActive);

    asker.answers = {0}; // deactivate the exposure problems
    window->AnalyseExposureSeries();
    // The first choice depends on what was found. With exposure problems present it switches off
    // those pictures only, so the blurred copy stays active until the next analysis.
    EXPECT_FALSE(dark->m_bActive);
    EXPECT_TRUE(blurred->m_bActive);
    asker.answers = {0}; // now only the blurred copy is judged
    window->AnalyseExposureSeries();
    EXPECT_FALSE(blurred->m_bActive);
    // Brings back all pictures at once, including those switched off by two separate analyses.
    window->ResetAnalyseExposureSeries();
    for (const CExposure* p : window->m_pExposureSeries->m_vecExposures)
        EXPECT_TRUE(p->m_bActive);
}

// The console names every active picture with its verdicts on its line,
// in the words of the analysis: series of up to three pictures (as batch
// processing builds them), each a photo with copies made flat at a
// luminance or blurred, run through the exposure dock.
TEST_F(SeriesCommandsTest, AnalysisPrintsEachPicturesVerdictsAfterItsLine)
{
    using Change = std::function<void(unsigned short*, int, int)>;
    // Fills the picture with one grey, the fraction cut off: 0.004 becomes 262 of 65535. Such a
    // picture has no detail at all, yet only a luminance verdict is expected for it.
    const auto flat = [](double luminance) -> Change {
        return [luminance](unsigned short* rgb, int w, int h) {
            std::fill(rgb, rgb + static_cast<size_t>(w) * h * 3, static_cast<unsigned short>(luminance * 65535.0));
        };
    };
    const Change copy = [](unsigned short*, int, int) {};
    // A single pass over five neighbours along the rows, much weaker than Blur, to land on the
    // milder verdict.
    const Change slightBlur = [](unsigned short* rgb, int w, int h) { BoxBlur(rgb, w, h, 2, 1); };
    struct SFrame
    {
        const char* name;
        Change change;
        // The exact rest of the line after the file name, separator included; empty means no
        // verdict.
        const char* verdicts;
    };
    const struct
    {
        std::vector<SFrame> frames;
    } series[] = {
        {{{"verydark.png", flat(0.004), " - sehr dunkel"}, {"dark.png", flat(0.015), " - dunkel"}}},
        {{{"verybright.png", flat(0.97), " - sehr hell"}, {"bright.png", flat(0.895), " - hell"}}},
        {{{"sharp.png", copy, ""}, {"blurred.png", Blur, " - unscharf"}}},
        {{{"sharp.png", copy, ""}, {"slight.png", slightBlur, " - leicht unscharf"}}},
    };
    for (const auto& s : series) {
        // Loading the photo anew starts each round with a fresh series, so the copies of the
        // previous round do not serve as neighbours.
        ASSERT_TRUE(loadPhoto()) << "ImageMagick and the forensics sample photo are needed";
        for (const SFrame& f : s.frames)
            ASSERT_TRUE(join(QString::fromLatin1(f.name), f.change));
        asker.answers = {-1}; // close
        // Captures descriptor 1, standard output, and has to exist before the analysis prints.
        AppTest::CDescriptorCapture console(1);
        window->m_pExposureSeriesDock->analyseExposureSeries();
        const QString printed = console.Take();
        std::vector<SFrame> expected = s.frames;
        // The photo opens each series and must come out without a verdict, whatever copies stand
        // beside it.
        expected.push_back({"photo.png", copy, ""});
        for (const SFrame& f : expected) {
            // The name must follow the three-digit number directly, so the pattern for dark.png
            // does not match the line of verydark.png. Escaping keeps the dot of the extension
            // literal.
            const QRegularExpression line(QStringLiteral("(?m)^\\d{3}: %1(.*)$")
                                              .arg(QRegularExpression::escape(QString::fromLatin1(f.name))));
            const QRegularExpressionMatch m = line.match(printed);
            ASSERT_TRUE(m.hasMatch()) << f.name << "\n" << printed.toStdString();
            EXPECT_EQ(m.captured(1).toStdString(), f.verdicts)
                << f.name << "\n" << printed.toStdString();
        }
    }
}

TEST_F(SeriesCommandsTest, PruningNeverRemovesTheLastPicture)
{
    ASSERT_TRUE(loadPhoto()) << "ImageMagick and the forensics sample photo are needed";
    CExposureSeries& series = *window->m_pExposureSeries;
    ASSERT_EQ(series.m_vecExposures.size(), 1);
    CExposure* only = series.m_vecExposures.front();
    const bool preview = COptions::getInstance().m_bPreviewMode;
    // Pruning looks at the weights of the current mode, so the test has to fill the preview buffer
    // or the full-size one accordingly, with the matching size below.
    unsigned short* weights = preview ? only->m_pAWeightBufferPrev : only->m_pAWeightBuffer;
    ASSERT_NE(weights, nullptr);
    const int w = preview ? series.m_iWidthPrev : series.m_iWidth, h = preview ? series.m_iHeightPrev : series.m_iHeight;
    // One weight per pixel, not per colour value. All zero means the picture contributes nothing,
    // the clearest case for removal.
    std::fill(weights, weights + static_cast<size_t>(w) * h, 0);
    asker.answers = {0, 0, -1}; // weight-based, remove, do not reload
    window->RemoveUnusedImagesFromExposureSeries();
    ASSERT_EQ(asker.asked.size(), 3);
    EXPECT_EQ(asker.asked[1], QStringLiteral("Ungenutztes Bild entfernen?"));
    // The removal was confirmed, and the only picture stays nevertheless.
    EXPECT_EQ(series.m_vecExposures.size(), 1);

    // Nothing below the threshold: only the information box.
    std::fill(weights, weights + static_cast<size_t>(w) * h, 40000);
    asker.asked.clear();
    asker.answers = {0};
    window->RemoveUnusedImagesFromExposureSeries();
    EXPECT_EQ(asker.asked.size(), 1);
    // The list was not cleared after the first run, so the single entry also shows that the first
    // run raised no such box.
    EXPECT_EQ(asker.informed, QStringList{QStringLiteral("Keine ungenutzten Bilder gefunden")});
}

TEST_F(SeriesCommandsTest, RawEntryPointsReachTheStandIn)
{
    // Without a series nothing is developed.
    MP_RAWADJUST_DATA data{};
    data.afValues[0] = 0.25f;
    window->UpdateRAWAdjust(data);
    EXPECT_TRUE(recorder.calls.isEmpty());
    // Without a series this call has to return without touching anything.
    window->syntheticExposure(nullptr);

    ASSERT_TRUE(loadPhoto()) << "ImageMagick and the forensics sample photo are needed";
    QCheckBox* undo = window->m_pOptionsWindow ? window->m_pOptionsWindow->m_pAutoUndoRAWCheckBox : nullptr;
    ASSERT_NE(undo, nullptr);
    undo->setChecked(true);
    window->rawModule();
    undo->setChecked(false);
    window->rawModule();
    window->UpdateRAWAdjust(data);
    // With the box ticked the undo point is set before the module is shown; without it the module
    // is shown directly. The last entry shows that the first value reaches the development
    // unchanged.
    EXPECT_EQ(recorder.calls, (QStringList{"undo", "show", "show", "develop 0.25"}));

    // A synthetic picture joins a series of two; the entry hands -1, which
    // the series takes as the neutral exposure 0.5.
    ASSERT_NE(join(QStringLiteral("second.png"), Darken), nullptr);
    CExposureSeries& series = *window->m_pExposureSeries;
    ASSERT_EQ(series.m_vecExposures.size(), 2);
    window->syntheticExposure(nullptr);
    ASSERT_EQ(series.m_vecExposures.size(), 3);
    EXPECT_TRUE(series.m_vecExposures.back()->m_bSynthetic);
    EXPECT_FLOAT_EQ(series.m_vecExposures.back()->m_fExposureValue, 0.5f);
}

TEST_F(SeriesCommandsTest, AppliedRawDevelopmentChangesTheSeriesOnlyAwayFromNeutral)
{
    // The program's own development instead of the recorder.
    HDRMainWindow::s_pRawAdjust = nullptr;
    ASSERT_TRUE(loadPhoto()) << "ImageMagick and the forensics sample photo are needed";
    CExposureSeries& series = *window->m_pExposureSeries;
    CExposure* picture = series.m_vecExposures.front();
    ASSERT_NE(picture->m_pBuffer, nullptr);
    const size_t values = static_cast<size_t>(picture->m_iWidth) * picture->m_iHeight * 3;
    // A copy of the pixels, because the development writes its result into the picture's own
    // buffer.
    const std::vector<unsigned short> before(picture->m_pBuffer, picture->m_pBuffer + values);
    // Reads the buffer through the picture at each call, so it gives the mean of the current
    // pixels.
    auto mean = [&] {
        double sum = 0.0;
        for (size_t i = 0; i < values; ++i)
            sum += picture->m_pBuffer[i];
        return sum / static_cast<double>(values);
    };

    // The window's untouched values, at which every step is neutral.
    const SRawModuleData neutral = CRawModuleValueContainer(nullptr).DefaultData();
    window->UpdateRAWAdjust(neutral.m_Data);
    // Exact equality: the neutral values may not change a single level, not even by rounding.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), picture->m_pBuffer));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();

    const double neutralMean = mean();
    // Starts as a copy of the neutral data, so the exposure is the only value that differs and the
    // rise of more than 20 percent must come from it.
    SRawModuleData brighter = neutral;
    brighter.SetValue(SRawModuleData::eEXPOSE_EV, 0.55f);
    window->UpdateRAWAdjust(brighter.m_Data);
    EXPECT_GT(mean(), neutralMean * 1.2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

} // namespace
