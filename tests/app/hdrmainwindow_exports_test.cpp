// Pictures of the series written for other programs, read back by outside
// clients: the series with its weights as alpha (ImageMagick for the alpha
// and the encoding, exiftool for the metadata taken over from the master),
// the files handed to the external editor, and the depth map as a grey
// picture.
#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"

#include "recording_program.h"
#include "window_test_support.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include <vector>

namespace {

const char* const kCanonPhoto = "/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG";

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return QStringLiteral("(timeout)");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The file question answered with a fixed path; records the start name.
struct SAsker : HDRMainWindow::ISeriesAsker
{
    QString answer, start, title;
    int Choose(const QString&, const QString&, const QStringList&, const QString&, int) override { return -1; }
    void SetCancelText(const QString&) override {}
    QString SaveFile(const QString& t, const QString& s, const QString&, QString*) override
    {
        title = t;
        start = s;
        return answer;
    }
    void Inform(const QString&, const QString&) override {}
    bool YesNo(const QString&, const QString&) override { return false; }
};

class ExportsTest : public AppTest::WindowTest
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
    // A small photo (the Canon sample cut down) as the current series.
    bool openPhoto()
    {
        const QString path = file("photo.jpg");
        QProcess::execute("convert", {QString::fromLatin1(kCanonPhoto), "-resize", "640x480!", path});
        if (!QFile::exists(path))
            return false;
        window->loadImage(path);
        return window->m_pExposureSeries && !window->m_pExposureSeries->m_vecExposures.isEmpty();
    }
    SAsker asker;
};

} // namespace

TEST_F(ExportsTest, AlphaComesFromTheClampedWeightsExceptForTheFirstPicture)
{
    if (!QFile::exists(QString::fromLatin1(kCanonPhoto)))
        GTEST_SKIP() << "the sample photo is not installed";
    const int w = 4, h = 2;
    std::vector<unsigned short> image(size_t(w) * h * 3, 0x8080);
    // Top row: 60000 + 10000 (clamped to full); bottom row: 1000 - 2000 (none).
    std::vector<unsigned short> automatic{60000, 60000, 60000, 60000, 1000, 1000, 1000, 1000};
    std::vector<short> manual{10000, 10000, 10000, 10000, -2000, -2000, -2000, -2000};
    const struct
    {
        const char* name;
        int alphaFlag;
        const char* top;
        const char* bottom;
        const char* depth;
    } cases[] = {
        {"a_01.tiff", 0, "65535", "65535", "16"},
        {"a_02.tiff", 1, "65535", "0", "16"},
        {"b_01.tif", 0, "255", "255", "8"},
        {"b_02.tif", 1, "255", "0", "8"},
    };
    for (const auto& c : cases) {
        const QString path = file(c.name);
        ASSERT_TRUE(window->ExportExposureFile(path, image.data(), automatic.data(), manual.data(), w, h, c.alphaFlag,
                                               QString::fromLatin1(kCanonPhoto)))
            << c.name;
        EXPECT_EQ(run("identify", {"-format", "%[colorspace] %[channels] %z %C", path}),
                  QStringLiteral("sRGB srgba %1 None").arg(c.depth))
            << c.name;
        // The alpha of a top and a bottom pixel, in the file's own range.
        const QString quantum = QString::fromLatin1(c.depth) == "16" ? "65535" : "255";
        EXPECT_EQ(run("convert", {path, "-alpha", "extract", "-depth", c.depth, "-format",
                                  "%[fx:round(p{0,0}.r*" + quantum + ")] %[fx:round(p{3,1}.r*" + quantum + ")]",
                                  "info:"}),
                  QStringLiteral("%1 %2").arg(c.top, c.bottom))
            << c.name;
        // The colour is kept (16-bit as it is, 8-bit its high byte).
        EXPECT_EQ(run("convert", {path, "-alpha", "off", "-depth", c.depth, "-format", "%[fx:round(p{1,0}.g*" + quantum + ")]",
                                  "info:"}),
                  QString::fromLatin1(c.depth) == "16" ? "32896" : "128")
            << c.name;
        // The master's colour profile (this library's TIFF encoder leaves
        // the camera's EXIF entries out).
        EXPECT_EQ(run("exiftool", {"-s3", "-ProfileDescription", path}), QStringLiteral("GIMP built-in sRGB"))
            << c.name;
    }
    // Another extension, typed by hand, writes nothing.
    EXPECT_FALSE(window->ExportExposureFile(file("c_01.png"), image.data(), automatic.data(), manual.data(), w, h, 1,
                                            QString()));
    EXPECT_FALSE(QFile::exists(file("c_01.png")));
}

TEST_F(ExportsTest, TheSeriesGoesToTheEditorOnlyAsWrittenFiles)
{
    ASSERT_TRUE(openPhoto()) << "ImageMagick convert is needed";
    TestSupport::RecordingProgram editor(home());
    window->m_pOptionsWindow->m_pExternalLineEdit[0]->setText(editor.path());
    window->m_pOptionsWindow->m_iExternalIndex = 0;

    asker.answer = file("reihe.tiff");
    window->exportExposureSeries();
    EXPECT_EQ(asker.title, QStringLiteral("Belichtungsreihe exportieren"));
    EXPECT_TRUE(asker.start.endsWith("/photo")) << asker.start.toStdString();
    const QStringList args = editor.arguments();
    ASSERT_EQ(args, QStringList{file("reihe_01.tiff")});
    const CExposure* picture = window->m_pExposureSeries->m_vecExposures[0];
    const int width = MP_UI_GetPreviewScalingFactor() < 1.0f ? picture->m_iWidth : picture->m_iWidthPrev;
    EXPECT_EQ(run("identify", {"-format", "%w %z %[channels]", args[0]}), QStringLiteral("%1 16 srgba").arg(width));

    // A name the writer refuses: no file, no editor, a message.
    editor.reset();
    errors.clear();
    window->exportExposureSeries(file("reihe.png"));
    EXPECT_FALSE(QFile::exists(file("reihe_01.png")));
    EXPECT_EQ(errors, QStringList{"Es wurde keine Datei exportiert."});
    EXPECT_FALSE(editor.ran());

    // As a host's filter nothing is asked or written.
    window->m_sPluginType = QStringLiteral("FILTER");
    asker.start.clear();
    window->exportExposureSeries();
    EXPECT_TRUE(asker.start.isEmpty());
    EXPECT_FALSE(editor.ran());
    window->m_sPluginType.clear();
}

TEST_F(ExportsTest, TheDepthMapIsSavedAsItsGreenSample)
{
    // Without a series or a depth map there is a message, not a crash.
    window->SaveDepthMap();
    EXPECT_EQ(errors, QStringList{"Es ist keine Tiefenkarte vorhanden."});
    ASSERT_TRUE(openPhoto()) << "ImageMagick convert is needed";
    errors.clear();
    window->SaveDepthMap();
    EXPECT_EQ(errors, QStringList{"Es ist keine Tiefenkarte vorhanden."});
    EXPECT_TRUE(asker.start.isEmpty());
    errors.clear();

    CExposureSeries& series = *window->m_pExposureSeries;
    const int w = 5, h = 3;
    series.m_pDepthMap = static_cast<unsigned short*>(std::malloc(sizeof(unsigned short) * w * h * 3));
    for (int i = 0; i < w * h; ++i) {
        series.m_pDepthMap[3 * i] = 100;
        series.m_pDepthMap[3 * i + 1] = 40000;
        series.m_pDepthMap[3 * i + 2] = 7;
    }
    series.m_iDepthMapWidth = w;
    series.m_iDepthMapHeight = h;
    // The results folder wins over a hand-over's folder (only masks use it).
    window->m_sSourcePath = file("handover");
    for (const char* name : {"depth.tiff", "depth.tif"}) {
        asker.answer = file(name);
        window->SaveDepthMap();
        EXPECT_EQ(asker.title, QStringLiteral("Tiefenkarte speichern"));
        EXPECT_TRUE(asker.start.endsWith("/photo_depthmap")) << asker.start.toStdString();
        EXPECT_FALSE(asker.start.startsWith(file("handover")));
        const bool sixteen = QString::fromLatin1(name).endsWith("tiff");
        EXPECT_EQ(run("convert", {file(name), "-depth", sixteen ? "16" : "8", "-format",
                                  "%w %h %z %[fx:round(p{2,1}.r*" + QString(sixteen ? "65535" : "255")
                                      + ")] %[fx:round(p{2,1}.g*" + QString(sixteen ? "65535" : "255")
                                      + ")] %[fx:round(p{2,1}.b*" + QString(sixteen ? "65535" : "255") + ")]",
                                  "info:"}),
                  sixteen ? "5 3 16 40000 40000 40000" : "5 3 8 156 156 156")
            << name;
    }
    window->m_sSourcePath.clear();
    // The fusion dock's save button asks the same way.
    asker.start.clear();
    asker.answer.clear();
    window->m_pHDROperatorDock->m_pDepthmapSaveButton->click();
    EXPECT_TRUE(asker.start.endsWith("/photo_depthmap")) << asker.start.toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}
