#include "hdrbatchwindow.h"

#include "hdrbatchexposurewidget.h"
#include "hdrprogresswindow.h"
#include "window_test_support.h"

#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "progress/HDRProgressThread.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class BatchWindowTest : public AppTest::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        batch = window->m_pBatchWindow;
        ASSERT_NE(batch, nullptr);
        source = home() + "/quelle";
        target = home() + "/ziel";
        QDir().mkpath(source);
        QDir().mkpath(target);
        connect();
        // No folder dialog ever opens in these tests.
        HDRBatchWindow::s_DirectoryQuestion = [](const QString&, const QString&) { return QString(); };
    }
    void TearDown() override
    {
        if (batch && batch->isVisible())
            batch->close();
        HDRProgressThread::SetWindowFactory(nullptr);
        HDRBatchWindow::s_DirectoryQuestion = nullptr;
        WindowTest::TearDown();
    }
    void connect()
    {
        QObject::connect(batch, &HDRBatchWindow::batchRunEnded, batch, [this](int saved, bool failed) {
            ended = true;
            savedCount = saved;
            runFailed = failed;
        });
    }
    // Pictures of 600 x 500 pixels, each in its own colour.
    static void makePictures(const QString& folder, const QStringList& names)
    {
        int shade = 40;
        for (const QString& name : names) {
            const QString colour = QString("rgb(%1,%2,%3)").arg(shade).arg(200 - shade).arg(90);
            shade += 25;
            ASSERT_EQ(QProcess::execute("convert", {"-size", "600x500", "gradient:" + colour + "-white",
                                                     folder + "/" + name}),
                      0)
                << "ImageMagick is needed";
        }
    }
    void open(int hdrMode)
    {
        batch->setWindowMode(0);
        batch->setHDRMode(hdrMode);
        batch->show();
        // Titles without the file's extension, which the options' default
        // would add.
        HDRBatchExposureWidget::s_bAddExtension = false;
        QCoreApplication::processEvents();
    }
    bool waitFor(const std::function<bool()>& done, int ms = 60000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
    void scan(const QString& folder)
    {
        batch->m_pSourceLineEdit->setText(folder);
        ASSERT_TRUE(waitFor([this] { return !batch->m_bLoading && batch->m_bPreviewsReady; }));
    }
    QStringList titles() const
    {
        QStringList t;
        for (HDRBatchExposureWidget* w : batch->m_vecBatchExposures)
            t << (w ? w->title() : QString("-"));
        return t;
    }
    bool run()
    {
        ended = false;
        batch->m_pTargetLineEdit->setText(target);
        batch->startClicked();
        return waitFor([this] { return ended; }, 180000);
    }
    static QString identify(const QString& path)
    {
        QProcess p;
        p.start("identify", {"-format", "%m %z %[fx:w]x%[fx:h]", path});
        p.waitForFinished();
        return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
    }

    HDRBatchWindow* batch = nullptr;
    QString source, target;
    bool ended = false;
    int savedCount = 0;
    bool runFailed = false;
};

TEST_F(BatchWindowTest, SaveFormatsAreRememberedPerMode)
{
    open(0);
    EXPECT_EQ(batch->m_pTargetFormatComboBox->currentText(), "Jpeg 8-Bit (*.jpg)");
    EXPECT_FALSE(QFileInfo::exists(HDRBatchWindow::SaveFormatFilePath()));
    batch->m_pTargetFormatComboBox->setCurrentIndex(3);
    batch->setHDRMode(1);
    batch->FillFormatComboBox();
    EXPECT_EQ(batch->m_pTargetFormatComboBox->currentText(), "Radiance RGBE (*.hdr)");
    EXPECT_TRUE(batch->m_pPPPresetComboBox->isHidden());
    batch->m_pTargetFormatComboBox->setCurrentIndex(2);
    batch->setHDRMode(0);
    batch->FillFormatComboBox();
    EXPECT_EQ(batch->m_pTargetFormatComboBox->currentText(), "PNG 16-Bit (*.png)");
    QProcess python;
    python.start("python3", {"-c",
                             "import configparser,sys;c=configparser.ConfigParser();c.read(sys.argv[1]);"
                             "print(c['General']['saveformat_pp'],c['General']['saveformat_fusion'])",
                             HDRBatchWindow::SaveFormatFilePath()});
    ASSERT_TRUE(python.waitForFinished());
    EXPECT_EQ(QString::fromLatin1(python.readAllStandardOutput()).trimmed(), "3 2");
}

TEST_F(BatchWindowTest, ScanListsEachPictureAsASeriesNewestOnTop)
{
    makePictures(source, {"IMG_0001.JPG", "IMG_0002.JPG", "IMG_0003.JPG"});
    QFile(source + "/readme.txt").open(QIODevice::WriteOnly);
    ASSERT_EQ(QProcess::execute("convert", {"-size", "300x300", "xc:gray", source + "/klein.png"}), 0);
    open(0);
    scan(source);
    // Loaded from the last name to the first; the list shows its end on top,
    // and the 300-pixel picture is refused.
    EXPECT_EQ(titles(), QStringList({"IMG_0003", "IMG_0002", "IMG_0001"}));
    EXPECT_EQ(batch->m_pStatusLabel->text(), "Bilder anpassen oder Berechnung starten");
    EXPECT_EQ(batch->m_pProgressBar->value(), 100);
    EXPECT_EQ(batch->m_pImagesGroupBox->title(), "Bilder: 3");
    EXPECT_FALSE(batch->m_vecBatchExposures[0]->Thumbnail(0)->pixmap().isNull());

    // A text filter and a file type narrow the list; the same folder chosen
    // again in the dialog scans again.
    batch->m_pFileTypeComboBox->setCurrentIndex(2); // Jpeg
    batch->m_pTextFilterLineEdit->setText("0002");
    batch->filterTextChanged();
    ASSERT_TRUE(waitFor([this] { return !batch->m_bLoading && batch->m_bPreviewsReady; }));
    EXPECT_EQ(titles(), QStringList({"IMG_0002"}));
    batch->m_pTextFilterLineEdit->setText(QString());
    batch->filterTextChanged();
    ASSERT_TRUE(waitFor([this] { return !batch->m_bLoading && batch->m_bPreviewsReady; }));
    HDRBatchWindow::s_DirectoryQuestion = [this](const QString&, const QString&) { return source; };
    batch->selectSource();
    EXPECT_TRUE(batch->m_bLoading || !batch->m_bPreviewsReady);
    ASSERT_TRUE(waitFor([this] { return !batch->m_bLoading && batch->m_bPreviewsReady; }));
    EXPECT_EQ(titles().size(), 3);

    // A source that does not exist empties the list.
    batch->m_pSourceLineEdit->setText(home() + "/fehlt");
    EXPECT_TRUE(batch->m_vecBatchExposures.isEmpty());
    EXPECT_EQ(batch->m_pStatusLabel->text(), "Bitte gültigen Quell & Zielordner wählen...");
}

TEST_F(BatchWindowTest, PresetRunSavesUnderFreeNames)
{
    makePictures(source, {"Bild.jpg", "Zwei.jpg"});
    makePictures(target, {"Bild.jpg", "Bild_0.jpg"});
    const QByteArray before = [&] {
        QFile f(target + "/Bild.jpg");
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    open(0);
    scan(source);
    batch->m_pTargetFormatComboBox->setCurrentIndex(1);
    ASSERT_TRUE(run());
    EXPECT_FALSE(runFailed);
    EXPECT_EQ(savedCount, 2);
    EXPECT_EQ(identify(target + "/Bild_1.jpg"), "JPEG 8 600x500");
    EXPECT_EQ(identify(target + "/Zwei.jpg"), "JPEG 8 600x500");
    QFile f(target + "/Bild.jpg");
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), before);
    // The run ends with the window back at its defaults.
    EXPECT_TRUE(batch->m_vecBatchExposures.isEmpty());
    EXPECT_EQ(batch->m_pStartButton->text(), "Starten");
}

TEST_F(BatchWindowTest, HDRRunWritesFloatFilesUnderFreeNames)
{
    makePictures(source, {"Bild.jpg"});
    QFile taken(target + "/Bild.exr");
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("taken");
    taken.close();
    struct Case
    {
        int format;
        const char* file;
        const char* identified;
    };
    const Case cases[] = {{1, "Bild_0.exr", nullptr}, {2, "Bild.tif", "TIFF 32 600x500"}, {0, "Bild.hdr", "HDR 16 600x500"}};
    for (const Case& c : cases) {
        open(1);
        scan(source);
        batch->m_pTargetFormatComboBox->setCurrentIndex(c.format);
        ASSERT_TRUE(run()) << c.file;
        EXPECT_FALSE(runFailed) << c.file;
        if (c.identified) {
            EXPECT_EQ(identify(target + "/" + c.file), c.identified);
            continue;
        }
        // No reader of this format here: its magic number and a float size.
        QFile written(target + "/" + c.file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.file;
        EXPECT_EQ(written.read(4), QByteArray("\x76\x2f\x31\x01", 4));
        EXPECT_GT(written.size(), 600 * 500);
    }
}

TEST_F(BatchWindowTest, CancelDuringTheSecondSeriesSavesItAndStops)
{
    makePictures(source, {"A.jpg", "B.jpg", "C.jpg", "D.jpg", "E.jpg"});
    open(0);
    scan(source);
    int passed = 0;
    batch->m_pTargetLineEdit->setText(target);
    // The stop request reaches the worker as it leaves the second series:
    // a request made any time during that series is read there.
    HDRBatchWindow* w = batch;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, batch, [&] {
        if (w->m_pProcessThread && !w->m_pProcessThread->property("hooked").toBool()) {
            w->m_pProcessThread->setProperty("hooked", true);
            QObject::connect(
                w->m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, w->m_pProcessThread,
                [&, w](quint32) {
                    if (++passed == 2)
                        w->progressCancelRequested();
                },
                Qt::DirectConnection);
        }
    });
    poll.start(0);
    ASSERT_TRUE(run());
    poll.stop();
    // The list's top (its end, A) runs first: A and B were done, C was not
    // started.
    EXPECT_EQ(savedCount, 2);
    EXPECT_TRUE(QFileInfo::exists(target + "/A.jpg"));
    EXPECT_TRUE(QFileInfo::exists(target + "/B.jpg"));
    EXPECT_FALSE(QFileInfo::exists(target + "/C.jpg"));
}

TEST_F(BatchWindowTest, AStartDuringTheScanWaitsForThePreviews)
{
    makePictures(source, {"A.jpg", "B.jpg", "C.jpg", "D.jpg", "E.jpg", "F.jpg"});
    open(0);
    batch->m_pTargetLineEdit->setText(target);
    batch->m_pSourceLineEdit->setText(source);
    ASSERT_TRUE(waitFor([this] { return !batch->m_vecBatchExposures.isEmpty(); }));
    ASSERT_TRUE(batch->m_bLoading);
    ended = false;
    batch->startClicked();
    EXPECT_EQ(batch->m_pStartButton->text(), "starte...");
    EXPECT_FALSE(batch->m_pStartButton->isEnabled());
    ASSERT_TRUE(waitFor([this] { return ended; }, 180000));
    EXPECT_EQ(savedCount, 6);
}

TEST_F(BatchWindowTest, AFailedSaveEndsWaitingForContinue)
{
    makePictures(source, {"Bild.jpg"});
    HDRProgressWindow::RegisterFactory();
    open(0);
    scan(source);
    // A folder nobody may create files in, not even the super-user.
    target = "/proc";
    bool continueShown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, batch, [&] {
        HDRProgressThread* scope = HDRProgressThread::Instance();
        auto* progress = scope ? dynamic_cast<HDRProgressWindow*>(scope->Window()) : nullptr;
        if (progress && !progress->ContinueButton()->isHidden()) {
            continueShown = true;
            progress->ContinueButton()->click();
        }
    });
    poll.start(20);
    ASSERT_TRUE(run());
    poll.stop();
    EXPECT_TRUE(continueShown);
    EXPECT_TRUE(runFailed);
    EXPECT_EQ(savedCount, 0);
}

TEST_F(BatchWindowTest, ResortCopiesUnderMaskNames)
{
    makePictures(source, {"a.jpg", "b.jpg", "c.jpg"});
    struct Case
    {
        const char* mask;
        bool subfolders;
        bool deleteOriginals;
        QStringList expected; // files in the target, sub-folders as "dir/file"
        bool sourcesKept;
    };
    const Case cases[] = {
        {"Name_###_##", false, false, {"Name_001_01.jpg", "Name_002_01.jpg", "Name_003_01.jpg"}, true},
        {"", true, false, {"a/a.jpg", "b/b.jpg", "c/c.jpg"}, true},
        {"Serie#", false, true, {"Serie1_01.jpg", "Serie2_01.jpg", "Serie3_01.jpg"}, false},
    };
    for (const Case& c : cases) {
        QDir(target).removeRecursively();
        QDir().mkpath(target);
        makePictures(source, {"a.jpg", "b.jpg", "c.jpg"});
        open(0);
        scan(source);
        batch->m_pResortCheckBox->setChecked(true);
        batch->m_pRenameMaskLineEdit->setText(c.mask);
        batch->m_pSubfolderPerSeriesCheckBox->setChecked(c.subfolders);
        batch->m_pDeleteOriginalsCheckBox->setChecked(c.deleteOriginals);
        ASSERT_TRUE(run()) << c.mask;
        QStringList found;
        QDirIterator it(target, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(target).relativeFilePath(it.next());
        found.sort();
        EXPECT_EQ(found, c.expected) << c.mask;
        EXPECT_EQ(QFileInfo::exists(source + "/a.jpg"), c.sourcesKept) << c.mask;
    }
}

TEST_F(BatchWindowTest, ResortNeverDeletesAFileCopiedOntoItself)
{
    makePictures(source, {"a.jpg"});
    open(0);
    scan(source);
    batch->m_pResortCheckBox->setChecked(true);
    batch->m_pRenameMaskLineEdit->setText(QString());
    batch->m_pSubfolderPerSeriesCheckBox->setChecked(false);
    batch->m_pDeleteOriginalsCheckBox->setChecked(true);
    target = source;
    ASSERT_TRUE(run());
    EXPECT_TRUE(QFileInfo::exists(source + "/a.jpg"));
    EXPECT_TRUE(runFailed); // the copy onto itself was refused and logged
}

} // namespace
