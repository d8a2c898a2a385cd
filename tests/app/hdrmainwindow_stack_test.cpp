// Stacking frames into a master frame, with the questions answered and the
// frames and references made by ImageMagick: bias frames average like
// ImageMagick's mean, light frames (shifted, turned, darker) come out close
// to the first one, frames are taken in sorted order and name the result,
// and the remembered format is written only after a good save.
#include "hdrmainwindow.h"

#include "exposureseries.h"

#include "window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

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
    bool openResult = false;
    int yesNoAsked = 0;
    int Choose(const QString&, const QString&, const QStringList&, const QString&, int) override { return kind; }
    void SetCancelText(const QString&) override {}
    QStringList OpenFiles(const QString&, const QString&, const QString&) override { return frames; }
    QString SaveFile(const QString&, const QString& start, const QString&, QString* filter) override
    {
        saveStart = start;
        selected = filter ? *filter : QString();
        return savePath;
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
    // A save that fails: nothing remembered, nothing offered.
    asker.savePath = file("missing-folder/master.tiff");
    window->loadAndStackImages();
    EXPECT_TRUE(asker.saveStart.endsWith("/A_plus_2_Masterbias")) << asker.saveStart.toStdString();
    EXPECT_EQ(asker.selected, QStringLiteral("TIFF 16-Bit (*.tiff)"));
    EXPECT_EQ(asker.yesNoAsked, 0);
    const QString ini = QDir(window->m_sUserFolder).filePath("lastsaveformat.ini");
    QFile::remove(file(".lastsaveformat-probe"));
    QFile::copy(ini, file(".lastsaveformat-probe"));
    EXPECT_EQ(storedFormat(), QStringLiteral("none"));

    asker.savePath = file("master.tiff");
    window->loadAndStackImages();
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
