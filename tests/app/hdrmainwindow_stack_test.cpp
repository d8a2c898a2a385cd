// Stacking frames into a master frame, with the questions answered and the
// frames and references made by ImageMagick: bias frames average like
// ImageMagick's mean, light frames (shifted, turned, darker) come out close
// to the first one, frames are taken in sorted order and name the result,
// and the remembered format is written only after a good save.
#include "hdrmainwindow.h"

#include "exposure.h"
#include "exposureseries.h"

#include "app_test_support.h"
#include "temporary_tmpdir.h"
#include "window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "MP_calc.h"

namespace {

const char* const kPhoto = "/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG";

QString run(const QString& program, const QStringList& args, int* rc = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    if (rc)
        *rc = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

struct SStackAsker : HDRMainWindow::ISeriesAsker
{
    int kind = 0;
    QStringList frames;
    QString savePath, saveStart, selected;
    // Answers of the save dialog before savePath, one per time it shows.
    QStringList saveAnswers;
    int saveAsked = 0;
    bool openResult = false;
    int yesNoAsked = 0;
    int Choose(const QString&, const QString&, const QStringList&, const QString&, int) override { return kind; }
    void SetCancelText(const QString&) override {}
    QStringList OpenFiles(const QString&, const QString&, const QString&) override { return frames; }
    QString SaveFile(const QString&, const QString& start, const QString&, QString* filter) override
    {
        saveStart = start;
        selected = filter ? *filter : QString();
        ++saveAsked;
        const QString answer = saveAnswers.isEmpty() ? savePath : saveAnswers.takeFirst();
        // The user picks the type the typed name ends in.
        const int type = HDRMainWindow::SaveFormatIndex(answer);
        if (filter && type >= 0)
            *filter = HDRMainWindow::SaveFormatFilterText(type);
        return answer;
    }
    void Inform(const QString&, const QString&) override {}
    bool YesNo(const QString&, const QString&) override
    {
        ++yesNoAsked;
        return openResult;
    }
};

class StackTest : public AppTest::WindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        WindowTest::SetUp();
        HDRMainWindow::s_pSeriesAsker = &asker;
    }
    void TearDown() override
    {
        HDRMainWindow::s_pSeriesAsker = nullptr;
        WindowTest::TearDown();
    }
    QString file(const QString& name) const { return QDir(home()).filePath(name); }
    bool make(const QStringList& args)
    {
        int rc = 0;
        run("convert", args, &rc);
        return rc == 0 && QFile::exists(args.last());
    }
    // The largest difference of two pictures in 16-bit steps.
    double maxDifference(const QString& a, const QString& b)
    {
        return run("convert", {a, b, "-compose", "difference", "-composite", "-depth", "16", "-format",
                               "%[fx:maxima*65535]", "info:"})
            .toDouble();
    }
    double rmse(const QString& a, const QString& b)
    {
        // "compare" prints "absolute (normalised)" to standard error.
        const QString out = run("compare", {"-metric", "RMSE", a, b, "null:"});
        const int open = out.indexOf('(');
        return open < 0 ? 1.0 : out.mid(open + 1, out.indexOf(')') - open - 1).toDouble();
    }
    QString storedFormat()
    {
        return run("python3",
                   {"-c", "import configparser,sys;c=configparser.ConfigParser();c.read(sys.argv[1]);"
                          "print(c.get('General','lastSavedStackFormat',fallback='none'))",
                    file(".lastsaveformat-probe")});
    }
    SStackAsker asker;
    // The run makes its working folder in the temporary folder: one of the
    // test's own.
    TestSupport::TemporaryTmpDir temp;
};

} // namespace

TEST_F(StackTest, BiasFramesAverageLikeImageMagicksMeanAndNameTheResultAfterTheFirstSortedFrame)
{
    QStringList frames;
    for (const char* name : {"b.tif", "a.tif", "A.tif"}) {
        const QString path = file(name);
        // Noise of a different seed in each frame, over a gradient.
        ASSERT_TRUE(make({"-size", "120x80", "gradient:gray20-gray70", "-seed",
                          QString::number(int(name[0]) + int(frames.size())), "-attenuate", "3", "+noise", "Gaussian",
                          "-depth", "16", "-type", "TrueColor", "-define", "tiff:alpha=unspecified", path}))
            << "ImageMagick convert is needed";
        frames << path;
    }
    ASSERT_TRUE(make({frames[0], frames[1], frames[2], "-evaluate-sequence", "Mean", "-depth", "16",
                      file("mean.tiff")}));

    asker.kind = 0;
    asker.frames = frames;
    // A save that fails brings the dialog back at the failed name; given up
    // there, nothing is remembered and nothing offered.
    asker.saveAnswers = QStringList{file("missing-folder/master.tiff"), QString()};
    window->loadAndStackImages();
    EXPECT_EQ(asker.saveAsked, 2);
    EXPECT_EQ(asker.saveStart, file("missing-folder/master.tiff"));
    asker.saveAsked = 0;
    EXPECT_EQ(asker.selected, QStringLiteral("TIFF 16-Bit (*.tiff)"));
    EXPECT_EQ(asker.yesNoAsked, 0);
    const QString ini = QDir(window->m_sUserFolder).filePath("lastsaveformat.ini");
    QFile::remove(file(".lastsaveformat-probe"));
    QFile::copy(ini, file(".lastsaveformat-probe"));
    EXPECT_EQ(storedFormat(), QStringLiteral("none"));

    asker.savePath = file("master.tiff");
    window->loadAndStackImages();
    EXPECT_TRUE(asker.saveStart.endsWith("/A_plus_2_Masterbias")) << asker.saveStart.toStdString();
    EXPECT_EQ(asker.saveAsked, 1);
    ASSERT_TRUE(QFile::exists(asker.savePath));
    EXPECT_EQ(asker.yesNoAsked, 1);
    EXPECT_EQ(run("identify", {"-format", "%w %h %z", asker.savePath}), QStringLiteral("120 80 16"));
    EXPECT_LE(maxDifference(asker.savePath, file("mean.tiff")), 1.0);
    QFile::remove(file(".lastsaveformat-probe"));
    QFile::copy(ini, file(".lastsaveformat-probe"));
    EXPECT_EQ(storedFormat(), QStringLiteral("2"));

    // A frame of another size is left out (the count in the name says so).
    ASSERT_TRUE(make({"-size", "80x120", "xc:gray50", "-depth", "16", file("c.tif")}));
    asker.frames << file("c.tif");
    asker.savePath = file("master2.png");
    // Through the "Datei" menu's action.
    window->stackImagesAct->trigger();
    EXPECT_TRUE(asker.saveStart.endsWith("/A_plus_2_Masterbias")) << asker.saveStart.toStdString();
    EXPECT_LE(maxDifference(asker.savePath, file("mean.tiff")), 1.0);
    QFile::remove(file(".lastsaveformat-probe"));
    QFile::copy(ini, file(".lastsaveformat-probe"));
    EXPECT_EQ(storedFormat(), QStringLiteral("7"));
}

TEST_F(StackTest, LightFramesAreMatchedTurnedAndAlignedToTheFirst)
{
    if (!QFile::exists(QString::fromLatin1(kPhoto)))
        GTEST_SKIP() << "the sample photo is not installed";
    // A detailed 480 x 360 cut of the photo; the frames see it moved by a
    // few pixels, upside down, and darker.
    ASSERT_TRUE(make({QString::fromLatin1(kPhoto), "-resize", "640x480!", "-depth", "16", file("scene.tiff")}));
    const QString crop = "480x360+%1+%2";
    ASSERT_TRUE(make({file("scene.tiff"), "-crop", crop.arg(80).arg(60), "+repage", file("f1.tiff")}));
    ASSERT_TRUE(make({file("scene.tiff"), "-crop", crop.arg(86).arg(57), "+repage", file("f2.tiff")}));
    ASSERT_TRUE(make({file("scene.tiff"), "-crop", crop.arg(77).arg(64), "+repage", "-rotate", "180", file("f3.tiff")}));
    ASSERT_TRUE(make({file("scene.tiff"), "-crop", crop.arg(82).arg(60), "+repage", "-evaluate", "multiply", "0.6",
                      file("f4.tiff")}));
    asker.frames = {file("f1.tiff"), file("f2.tiff"), file("f3.tiff"), file("f4.tiff")};
    ASSERT_TRUE(make({asker.frames[0], asker.frames[1], asker.frames[2], asker.frames[3], "-evaluate-sequence", "Mean",
                      file("plain.tiff")}));
    asker.kind = 3;
    asker.savePath = file("light.tiff");
    asker.openResult = true;
    window->loadAndStackImages();
    ASSERT_TRUE(QFile::exists(asker.savePath));
    EXPECT_TRUE(asker.saveStart.endsWith("/f1_plus_3_Masterlight")) << asker.saveStart.toStdString();
    // Away from the borders, which the moved frames do not fill.
    const auto inner = [&](const QString& path) {
        const QString out = file("inner-" + QFileInfo(path).fileName());
        make({path, "-crop", "440x320+20+20", "+repage", out});
        return out;
    };
    const double stacked = rmse(inner(asker.savePath), inner(file("f1.tiff")));
    const double plain = rmse(inner(file("plain.tiff")), inner(file("f1.tiff")));
    EXPECT_LT(stacked, 0.05);
    EXPECT_LT(stacked, plain / 2) << stacked << " against the plain mean's " << plain;
    // The saved master was opened as the new picture.
    ASSERT_TRUE(window->m_pExposureSeries);
    ASSERT_FALSE(window->m_pExposureSeries->m_vecExposures.isEmpty());
    EXPECT_EQ(window->m_pExposureSeries->m_vecExposures[0]->m_strFilePath, asker.savePath);
    // The run's engine settings are back.
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_GT(std::abs(r - g), 0.01f);
}

// The program's own kind box: the wide buttons keep their own sheets, the
// cancel button wears the cancel look, and cancelling stacks nothing.
TEST_F(StackTest, TheKindBoxGivesLightFramesAndCancelTheirOwnSheets)
{
    HDRMainWindow::s_pSeriesAsker = nullptr;
    QPushButton probe;
    window->SetButtonStyleCancel(&probe);
    const QString cancelLook = probe.styleSheet();

    struct SSeen
    {
        QString text;
        QString sheet;
        int minimumWidth = 0;
    };
    QVector<SSeen> seen;
    QString boxSheet;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        boxSheet = box->styleSheet();
        QPushButton* cancel = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            auto* button = qobject_cast<QPushButton*>(b);
            button->ensurePolished();
            seen.append({button->text(), button->styleSheet(), button->minimumSizeHint().width()});
            if (box->buttonRole(b) == QMessageBox::RejectRole)
                cancel = button;
        }
        ASSERT_NE(cancel, nullptr);
        cancel->click();
    });
    poll.start();
    window->loadAndStackImages();
    poll.stop();

    ASSERT_EQ(seen.size(), 5);
    EXPECT_TRUE(boxSheet.contains("min-width:120px; min-height: 30px;")) << boxSheet.toStdString();
    EXPECT_FALSE(boxSheet.contains("STYLE_")) << "style codes are filled";
    const QStringList order = {"Biasframes", "Darkframes", "Flatframes", "Lightframes", "Abbrechen"};
    QStringList texts;
    for (const SSeen& s : seen)
        texts << s.text;
    // The box may lay its buttons out in its own order.
    for (const QString& t : order)
        EXPECT_TRUE(texts.contains(t)) << t.toStdString();
    for (const SSeen& s : seen) {
        SCOPED_TRACE(s.text.toStdString());
        if (s.text == "Abbrechen") {
            EXPECT_EQ(s.sheet, cancelLook);
        } else if (s.text == "Lightframes") {
            EXPECT_EQ(s.sheet, QStringLiteral("QPushButton { min-width:150px; }"));
            EXPECT_GE(s.minimumWidth, 150);
        } else {
            EXPECT_EQ(s.sheet, QStringLiteral("QPushButton { min-width:120px; }"));
            EXPECT_GE(s.minimumWidth, 120);
            EXPECT_LT(s.minimumWidth, 150);
        }
    }
    // Cancelled: no picture was opened.
    EXPECT_FALSE(window->m_pExposureSeries);
}

// The run's working folder in the temporary folder: made as the run starts
// (also when the kind box is cancelled) for this user alone, and made again
// after a batch when something removed it. A file or a link someone put in
// its place is left as it is, never followed, and the run stacks all the
// same, only without measuring the folder's volume.
TEST_F(StackTest, TheWorkingFolderIsThisUsersOwnAndNothingInItsPlaceIsFollowed)
{
    const QString folder = temp.path() + "/LumetraStacking-" + QString::number(::getuid());
    const QString elsewhere = file("elsewhere");
    QStringList frames;
    for (const char* name : {"a.tif", "b.tif"}) {
        frames << file(name);
        ASSERT_TRUE(make({"-size", "120x80", "gradient:gray30-gray60", "-depth", "16", "-type", "TrueColor",
                          frames.last()}))
            << "ImageMagick convert is needed";
    }
    enum class EPlace { Nothing, RemovedDuringTheRun, AFile, ALink };
    struct SCase
    {
        const char* what;
        EPlace place;
        bool cancelKind;
    };
    const SCase cases[] = {{"cancelled at the kind box", EPlace::Nothing, true},
                           {"removed while the frames load", EPlace::RemovedDuringTheRun, false},
                           {"a file in its place", EPlace::AFile, false},
                           {"a link in its place", EPlace::ALink, false}};
    int n = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(folder);
        QDir(folder).removeRecursively();
        if (c.place == EPlace::AFile) {
            QFile planted(folder);
            ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
            planted.write("not yours");
        }
        if (c.place == EPlace::ALink) {
            ASSERT_TRUE(QFile::link(elsewhere, folder));
        }
        if (c.place == EPlace::RemovedDuringTheRun)
            HDRMainWindow::s_StackFrameConverter = [&folder](FIBITMAP* bitmap, unsigned short* picture) {
                QDir(folder).removeRecursively();
                return CExposure::own_FreeImage_ConvertToRGB16(bitmap, picture, true);
            };
        asker.kind = c.cancelKind ? -1 : 0;
        asker.frames = frames;
        asker.savePath = file(QString("master%1.tiff").arg(++n));
        AppTest::CDescriptorCapture console(1);
        window->stackImagesAct->trigger();
        const QString log = console.Take();
        HDRMainWindow::s_StackFrameConverter = nullptr;
        const QFileInfo made(folder);
        if (c.place == EPlace::Nothing || c.place == EPlace::RemovedDuringTheRun) {
            ASSERT_TRUE(made.isDir() && !made.isSymLink());
            struct stat info = {};
            ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0700u);
            EXPECT_EQ(info.st_uid, ::getuid());
        }
        if (c.place == EPlace::AFile) {
            EXPECT_TRUE(made.isFile() && !made.isSymLink());
            QFile planted(folder);
            ASSERT_TRUE(planted.open(QIODevice::ReadOnly));
            EXPECT_EQ(planted.readAll(), QByteArray("not yours"));
        }
        if (c.place == EPlace::ALink) {
            EXPECT_TRUE(made.isSymLink());
            EXPECT_FALSE(QFileInfo::exists(elsewhere)) << "the link was followed";
        }
        if (c.cancelKind) {
            EXPECT_FALSE(QFile::exists(asker.savePath));
            continue;
        }
        EXPECT_TRUE(QFile::exists(asker.savePath));
        // The volume is measured only in a folder of this user's own.
        EXPECT_EQ(log.contains("Total HD:"), c.place == EPlace::RemovedDuringTheRun) << log.toStdString();
    }
}

// A frame whose conversion fails is not stacked: its buffer holds nothing of
// it. The others are, and the name counts only them.
TEST_F(StackTest, AFrameThatCannotBeConvertedIsLeftOut)
{
    QStringList frames;
    for (const char* name : {"a.tif", "b.tif", "c.tif"}) {
        frames << file(name);
        ASSERT_TRUE(make({"-size", "120x80", "gradient:gray30-gray60", "-seed", QString::number(frames.size()),
                          "-attenuate", "3", "+noise", "Gaussian", "-depth", "16", "-type", "TrueColor", frames.last()}))
            << "ImageMagick convert is needed";
    }
    ASSERT_TRUE(make({frames[0], frames[2], "-evaluate-sequence", "Mean", "-depth", "16", file("mean.tiff")}));
    // The second frame's conversion fails, as it does without memory for
    // the library's copy of the frame.
    int calls = 0;
    HDRMainWindow::s_StackFrameConverter = [&calls](FIBITMAP* bitmap, unsigned short* picture) {
        return ++calls != 2 && CExposure::own_FreeImage_ConvertToRGB16(bitmap, picture, true);
    };
    asker.kind = 0;
    asker.frames = frames;
    asker.savePath = file("master.tiff");
    window->loadAndStackImages();
    HDRMainWindow::s_StackFrameConverter = nullptr;
    EXPECT_EQ(calls, 3);
    ASSERT_TRUE(QFile::exists(asker.savePath));
    EXPECT_TRUE(asker.saveStart.endsWith("/a_plus_1_Masterbias")) << asker.saveStart.toStdString();
    EXPECT_LE(maxDifference(asker.savePath, file("mean.tiff")), 1.0);
}

namespace {

// A 16-bit grey picture read back by ImageMagick, 0..1.
std::vector<double> grey(const QString& path, int w, int h)
{
    QProcess p;
    p.start("convert", {path, "-colorspace", "gray", "-depth", "16", "-endian", "LSB", "gray:-"});
    p.waitForFinished(60000);
    const QByteArray raw = p.readAllStandardOutput();
    std::vector<double> out;
    if (raw.size() != qsizetype(w) * h * 2)
        return out;
    out.resize(size_t(w) * h);
    const auto* v = reinterpret_cast<const unsigned char*>(raw.constData());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = (v[2 * i] | (v[2 * i + 1] << 8)) / 65535.0;
    return out;
}

std::vector<double> gaussian(const std::vector<double>& in, int w, int h, double sigma)
{
    if (sigma <= 0.0)
        return in;
    const int r = int(std::ceil(3 * sigma));
    std::vector<double> k(size_t(2 * r + 1));
    double sum = 0;
    for (int i = -r; i <= r; ++i)
        sum += k[size_t(i + r)] = std::exp(-i * i / (2 * sigma * sigma));
    for (double& v : k)
        v /= sum;
    std::vector<double> tmp(in.size()), out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double a = 0;
            for (int i = -r; i <= r; ++i)
                a += k[size_t(i + r)] * in[size_t(y) * w + std::clamp(x + i, 0, w - 1)];
            tmp[size_t(y) * w + x] = a;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double a = 0;
            for (int i = -r; i <= r; ++i)
                a += k[size_t(i + r)] * tmp[size_t(std::clamp(y + i, 0, h - 1)) * w + x];
            out[size_t(y) * w + x] = a;
        }
    return out;
}

// How a picture compares with the sharp scene it shows, over the inner
// part: the blur (Gaussian sigma, pixels) that makes the scene look most
// like it after a brightness fit, which is how much wider its edges are (a
// misaligned stack shows as blur as well); and its noise, what is left of it
// after that fit where the scene is flat, so that neither texture nor the
// alignment counts.
struct SComparison
{
    double blur = -1;
    double noise = 1;
};

SComparison compareWithScene(const std::vector<double>& picture, const std::vector<double>& scene, int w, int h)
{
    const int margin = 24;
    const auto inner = [&](auto body) {
        for (int y = margin; y < h - margin; ++y)
            for (int x = margin; x < w - margin; ++x)
                body(size_t(y) * w + x);
    };
    SComparison best;
    double bestError = 1e18, bestGain = 1, bestOffset = 0;
    std::vector<double> bestScene;
    for (int step = 0; step <= 30; ++step) {
        const double sigma = step * 0.1;
        std::vector<double> b = gaussian(scene, w, h, sigma);
        double sx = 0, sy = 0, sxx = 0, sxy = 0, n = 0;
        inner([&](size_t i) { sx += b[i], sy += picture[i], sxx += b[i] * b[i], sxy += b[i] * picture[i], n += 1; });
        const double gain = (n * sxy - sx * sy) / (n * sxx - sx * sx), offset = (sy - gain * sx) / n;
        double e = 0;
        inner([&](size_t i) { e += std::pow(picture[i] - (gain * b[i] + offset), 2); });
        if (e < bestError) {
            bestError = e, best.blur = sigma, bestGain = gain, bestOffset = offset;
            bestScene = std::move(b);
        }
    }
    const std::vector<double> smooth = gaussian(scene, w, h, 1.0);
    double e = 0, n = 0;
    inner([&](size_t i) {
        if (std::hypot(smooth[i + 1] - smooth[i - 1], smooth[i + w] - smooth[i - w]) > 0.004)
            return;
        e += std::pow(picture[i] - (bestGain * bestScene[i] + bestOffset), 2);
        n += 1;
    });
    best.noise = n > 1000 ? std::sqrt(e / n) : 1.0;
    return best;
}

} // namespace

// Three handheld shots of one scene, each moved by a few pixels, turned by
// a fraction of a degree and exposed differently, with sensor noise: their
// stack as light frames has edges no wider than the sharpest shot's and
// less noise than any one of them.
TEST_F(StackTest, HandheldShotsStackSharpAndWithLessNoise)
{
    if (!QFile::exists(QString::fromLatin1(kPhoto)))
        GTEST_SKIP() << "the sample photo is not installed";
    MP_UI_Init("", QThread::idealThreadCount());
    // The scene at twice the size of the shots, so that turning it
    // blurs a shot no more than a camera would.
    ASSERT_TRUE(make({QString::fromLatin1(kPhoto), "-resize", "1280x960!", "-depth", "16", file("scene.tiff")}));
    const int w = 480, h = 360;
    struct SShot
    {
        double angle, dx, dy, exposure; // exposure: the power the scene is raised to
    };
    const SShot shots[] = {{0.0, 0, 0, 1.0}, {0.35, 3, -2, 1.45}, {-0.3, -2, 3, 0.7}};
    const auto shoot = [&](const SShot& s, const QString& name, int seed) {
        QStringList args = {file("scene.tiff"), "-distort", "SRT",
                            QString("640,480 1 %1 %2,%3").arg(s.angle).arg(640 + 2 * s.dx).arg(480 + 2 * s.dy),
                            "-filter", "Box", "-resize", "640x480!", "-crop", QString("%1x%2+80+60").arg(w).arg(h),
                            "+repage", "-evaluate", "pow", QString::number(s.exposure)};
        if (seed > 0)
            args << "-seed" << QString::number(seed) << "-attenuate" << "0.4" << "+noise" << "Gaussian";
        args << "-depth" << "16" << "-type" << "TrueColor" << file(name);
        return make(args);
    };
    QStringList frames;
    for (int i = 0; i < 3; ++i) {
        frames << QString("shot%1.tiff").arg(i + 1);
        ASSERT_TRUE(shoot(shots[i], frames.last(), i + 1));
        ASSERT_TRUE(shoot(shots[i], QString("clean%1.tiff").arg(i + 1), 0));
    }
    asker.kind = 3;
    asker.frames.clear();
    for (const QString& f : frames)
        asker.frames << file(f);

    asker.savePath = file("stacked.tiff");
    window->loadAndStackImages();
    ASSERT_TRUE(QFile::exists(asker.savePath));

    // Each shot against its own sharp scene; the stack, and the plain mean
    // of the shots, against the first shot's, to which it is aligned.
    double sharpest = 1e9, leastNoise = 1e9;
    for (int i = 0; i < 3; ++i) {
        const std::vector<double> shot = grey(file(frames[i]), w, h);
        const std::vector<double> scene = grey(file(QString("clean%1.tiff").arg(i + 1)), w, h);
        ASSERT_FALSE(shot.empty() || scene.empty());
        const SComparison c = compareWithScene(shot, scene, w, h);
        sharpest = std::min(sharpest, c.blur);
        leastNoise = std::min(leastNoise, c.noise);
    }
    ASSERT_TRUE(make({asker.frames[0], asker.frames[1], asker.frames[2], "-evaluate-sequence", "Mean", file("plain.tiff")}));
    const std::vector<double> scene = grey(file("clean1.tiff"), w, h), stack = grey(asker.savePath, w, h),
                              plain = grey(file("plain.tiff"), w, h);
    ASSERT_FALSE(stack.empty() || plain.empty());
    const SComparison stacked = compareWithScene(stack, scene, w, h);
    const double stackBlur = stacked.blur, plainBlur = compareWithScene(plain, scene, w, h).blur;
    const double stackNoise = stacked.noise;
    std::printf("edges wider than the scene's by sigma: sharpest shot %.1f px, stack %.1f px, plain mean %.1f px; "
                "noise: least of the shots %.4f, stack %.4f\n",
                sharpest, stackBlur, plainBlur, leastNoise, stackNoise);
    // The alignment moves by whole pixels and turns by the angles of its
    // search grid, and resamples what it turns: up to about half a pixel of
    // blur is its precision; an unaligned stack is blurred by the shift.
    EXPECT_LE(stackBlur, sharpest + 0.6);
    EXPECT_GE(plainBlur, stackBlur + 1.0);
    EXPECT_LT(stackNoise, leastNoise * 0.8);
}
