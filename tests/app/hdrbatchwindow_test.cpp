#include "hdrbatchwindow.h"

#include "hdrbatchexposurewidget.h"
#include "hdrprogresswindow.h"
#include "input_test_support.h"
#include "wait_until.h"
#include "window_test_support.h"

#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "enginelock.h"
#include "exposureseries.h"
#include "hdrinfodockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "PPStructurePanel.h"
#include "postprocessing/CPostProcessing.h"
#include "PPMultipleTonemappingPanel.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrrawdevelopmentwindow.h"
#include "imagefileaccess.h"
#include "progress/HDRProgressThread.h"

#include "MP_settings.h"

#include <FreeImage.h>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QComboBox>
#include <QJsonObject>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTextEdit>

#include <algorithm>
#include <iostream>
#include <memory>
#include <atomic>

#include <unistd.h>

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
            shade = (shade + 25) % 200; // the green part stays a colour value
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
    bool waitFor(const std::function<bool()>& done, int ms = 60000) { return TestSupport::waitUntil(done, ms); }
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
    // A run in the progress window, whose log as last shown goes to *log.
    bool run(QString* log)
    {
        HDRProgressWindow::RegisterFactory();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, batch, [log] {
            HDRProgressThread* scope = HDRProgressThread::Instance();
            if (auto* progress = scope ? dynamic_cast<HDRProgressWindow*>(scope->Window()) : nullptr)
                *log = progress->Log()->toPlainText();
        });
        poll.start(10);
        return run();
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

// A batch run tone-maps each operator once: the light effect chosen in the
// post-processing dock is daylight while the window is open and comes back,
// with its buttons untouched, when it is left.
TEST_F(BatchWindowTest, TheLightEffectIsDaylightWhileTheWindowIsOpen)
{
    PPMultipleTonemappingPanel* light = window->m_pPostProcessingDockWidget->MultipleTonemappingPanel();
    light->m_pTMNightButton->click();
    ASSERT_EQ(MP_UI_GetTonemappingMultipleMode(), 2);
    open(0);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_TRUE(light->m_pTMNightButton->isChecked());
    batch->close();
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 2);
    EXPECT_TRUE(light->m_pTMNightButton->isChecked());
}

TEST_F(BatchWindowTest, SaveFormatsAreRememberedPerMode)
{
    testing::internal::CaptureStdout();
    open(0);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(batch->m_pTargetFormatComboBox->currentText(), "Jpeg 8-Bit (*.jpg)");
    // The remembered entry is selected as a choice is: printed and written back.
    EXPECT_NE(log.find("index: 1\n"), std::string::npos) << log;
    EXPECT_EQ(TestSupport::readIniWithPython(HDRBatchWindow::SaveFormatFilePath())
                  .value("General").toObject().value("saveformat_pp").toString(),
              "1");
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

// Each preset is listed under its tile's name: its category, then its own
// name, the category not twice.
TEST_F(BatchWindowTest, PresetListNamesTheCategoryOnce)
{
    open(0);
    QComboBox* list = batch->m_pPPPresetComboBox;
    ASSERT_GT(list->count(), 0);
    bool kirlian = false;
    for (int i = 0; i < list->count(); ++i) {
        const QStringList words = list->itemText(i).split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(words.size(), 2) << list->itemText(i).toStdString();
        EXPECT_NE(words[0].compare(words[1], Qt::CaseInsensitive), 0) << list->itemText(i).toStdString();
        kirlian = kirlian || words[0].compare("kirlian", Qt::CaseInsensitive) == 0;
    }
    EXPECT_TRUE(kirlian);
}

// While the window is open the structure assistant stands at no type; every
// way out brings the user's type back, once. Neither step hands anything to
// the preset chains.
TEST_F(BatchWindowTest, StructureTypeIsNoneWhileTheWindowIsOpen)
{
    HDRPostProcessingDockWidget* dock = window->m_pPostProcessingDockWidget;
    ASSERT_NE(dock, nullptr);
    ASSERT_NE(window->m_pPresetsDockWidget, nullptr);
    ASSERT_GT(window->m_pPresetsDockWidget->PresetCount(), 0);
    const CPostProcessing& chain = *window->m_pPresetsDockWidget->GetPresetGroupBox(0)->m_pPostProcessing;
    dock->StructurePanel()->m_apStructureTypButtons[4]->click();
    ASSERT_EQ(chain.m_iStructureType, 4);
    const struct
    {
        int type;
        const char* way;
    } cases[] = {{4, "close"}, {10, "reject"}, {7, "cancel"}, {0, "close"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        dock->setStructureType(c.type);
        open(0);
        EXPECT_EQ(dock->getStructureType(), 0);
        EXPECT_TRUE(dock->StructurePanel()->m_apStructureTypButtons[0]->isChecked());
        EXPECT_EQ(chain.m_iStructureType, 4);
        if (QString(c.way) == "reject")
            batch->reject();
        else if (QString(c.way) == "cancel")
            batch->cancelClicked();
        else
            batch->close();
        EXPECT_FALSE(batch->isVisible());
        EXPECT_EQ(dock->getStructureType(), c.type);
        // A second leave finds batch mode off and restores nothing.
        dock->setStructureType(2);
        batch->close();
        EXPECT_EQ(dock->getStructureType(), 2);
    }
    EXPECT_EQ(chain.m_iStructureType, 4);
}

// Restoring the minimised window is no new opening: the user's structure type
// and panorama mode stay saved for the way out, and the folders and switches
// chosen in the window stay as they are. The next opening resets them again.
TEST_F(BatchWindowTest, RestoringTheMinimisedWindowKeepsTheUsersSettings)
{
    HDRPostProcessingDockWidget* dock = window->m_pPostProcessingDockWidget;
    ASSERT_NE(dock, nullptr);
    dock->setStructureType(4);
    ASSERT_EQ(MP_UI_GetPanoramaMode(), 0);
    open(0);
    batch->m_pTargetLineEdit->setText(target);
    batch->m_pPanoramaCheckBox->click();
    ASSERT_EQ(MP_UI_GetPanoramaMode(), 1);

    ASSERT_EQ(TestSupport::minimiseAndRestore(batch), 1) << "the restore must arrive as a spontaneous show";

    EXPECT_TRUE(batch->isVisible());
    EXPECT_EQ(batch->m_pTargetLineEdit->text(), target);
    EXPECT_TRUE(batch->m_pPanoramaCheckBox->isChecked());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_EQ(dock->getStructureType(), 0);
    batch->close();
    EXPECT_EQ(dock->getStructureType(), 4);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);

    open(0);
    EXPECT_TRUE(batch->m_pTargetLineEdit->text().isEmpty());
    EXPECT_FALSE(batch->m_pPanoramaCheckBox->isChecked());
    EXPECT_EQ(dock->getStructureType(), 0);
    batch->close();
    EXPECT_EQ(dock->getStructureType(), 4);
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

// Files of the folder that give no picture are named in the log, with what
// is wrong with each, and the run counts them as skipped: a damaged JPEG, an
// empty one, a text file named as a picture and (for a user other than the
// superuser, who reads everything) one that may not be read.
TEST_F(BatchWindowTest, FilesTheScanRefusesAreNamedAndCountedAsSkipped)
{
    makePictures(source, {"Bild.jpg"});
    QFile whole(source + "/Bild.jpg");
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const auto write = [this](const QString& name, const QByteArray& content) {
        QFile f(source + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    write("Kaputt.jpg", bytes.left(bytes.size() / 2));
    write("Leer.jpg", QByteArray());
    write("Notiz.tif", "kein Bild\n");
    QStringList told = {"Kaputt.jpg: Die Datei ist beschädigt", "Leer.jpg: Datei ist kein Bild",
                        "Notiz.tif: Datei ist kein Bild"};
    if (::geteuid() != 0) {
        write("Gesperrt.jpg", bytes);
        ASSERT_TRUE(QFile::setPermissions(source + "/Gesperrt.jpg", QFileDevice::WriteOwner));
        told << "Gesperrt.jpg: Die Datei kann nicht gelesen werden (keine Leseberechtigung)";
    }
    write("liesmich.txt", "kein Bild\n");

    open(0);
    MP_UI_SetShowExecuteKernelOutput(1);
    AppTest::CDescriptorCapture console(1);
    scan(source);
    MP_UI_SetShowExecuteKernelOutput(0);
    const QString log = console.Take();
    EXPECT_EQ(titles(), QStringList({"Bild"}));
    EXPECT_TRUE(log.contains(QString("Batchfiles before Extension Filter: %1\n").arg(told.size() + 2))) << log.toStdString();
    EXPECT_TRUE(log.contains(QString("Batchfiles after Extension Filter: %1\n").arg(told.size() + 1))) << log.toStdString();
    for (const QString& line : told) {
        EXPECT_TRUE(log.contains("Batch scan skipped " + source + "/" + line)) << line.toStdString();
    }

    // The run's log names them again; its summary counts them.
    QString runLog;
    ASSERT_TRUE(run(&runLog));
    EXPECT_FALSE(runFailed);
    EXPECT_EQ(savedCount, 1);
    for (const QString& line : told)
        EXPECT_TRUE(runLog.contains("Übersprungen - " + line)) << line.toStdString() << " not in " << runLog.toStdString();
    EXPECT_EQ(batch->m_pStatusLabel->text(), QString("Geschrieben: 1, übersprungen: %1, fehlgeschlagen: 0 - Zielordner: ")
                                                     .arg(told.size()) +
                                                 QDir::toNativeSeparators(target));
}

// The batch in French, as a user who chose French starts it.
class FrenchBatchWindowTest : public BatchWindowTest
{
protected:
    const char* InterfaceLocale() const override { return "fr_FR"; }
};

// French writes a space before a colon: the run's log joins a label and what
// it names so, the skipped file and its reason too, and none of its lines
// glues a colon, semicolon, question or exclamation mark to the word before.
TEST_F(FrenchBatchWindowTest, TheRunLogPutsASpaceBeforeEveryColon)
{
    makePictures(source, {"A.jpg"});
    QFile(source + "/Leer.jpg").open(QIODevice::WriteOnly);
    open(0);
    scan(source);
    QString runLog;
    ASSERT_TRUE(run(&runLog));
    EXPECT_FALSE(runFailed);
    EXPECT_EQ(savedCount, 1);
    const QStringList lines = runLog.split('\n', Qt::SkipEmptyParts);
    for (const char* joined : {"Ignoré - Leer.jpg : Le fichier n'est pas une image", "Préparation de l'image : A",
                               "Post-traitement : A"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(joined))) << joined << " not in " << runLog.toStdString();
    const QRegularExpression glued(QStringLiteral("[^\\s][:;?!]"));
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(glued)) << line.toStdString();
    EXPECT_EQ(batch->m_pStatusLabel->text(),
              QString::fromUtf8("Écrits : 1, ignorés : 1, échoués : 0 - dossier cible : ") + QDir::toNativeSeparators(target));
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
    // The run ends with the window at its defaults (no folders, an empty
    // list, a start button that starts), and where the reset's prompt would
    // stand it says what it wrote and where.
    EXPECT_EQ(batch->m_pStatusLabel->text(),
              "Geschrieben: 2, übersprungen: 0, fehlgeschlagen: 0 - Zielordner: " + QDir::toNativeSeparators(target));
    EXPECT_TRUE(batch->m_pSourceLineEdit->text().isEmpty());
    EXPECT_TRUE(batch->m_pTargetLineEdit->text().isEmpty());
    EXPECT_TRUE(batch->m_vecBatchExposures.isEmpty());
    EXPECT_EQ(batch->m_pStartButton->text(), "Starten");
    EXPECT_TRUE(batch->m_pStartButton->isEnabled());
}

// The progress window, keeping its log as it was when its scope ended.
class LogKeepingProgressWindow : public HDRProgressWindow
{
public:
    explicit LogKeepingProgressWindow(QString& log) : m_Log(log) {}
    void hideWindow() override
    {
        m_Log = Log()->toPlainText();
        HDRProgressWindow::hideWindow();
    }

private:
    QString& m_Log;
};

// A series whose picture has gone since the scan is handled as well: the
// count line after it counts it, so the last line reads "3/3".
TEST_F(BatchWindowTest, TheCountLineCountsEverySeriesTheRunHandled)
{
    makePictures(source, {"A.jpg", "B.jpg", "C.jpg"});
    open(0);
    scan(source);
    ASSERT_EQ(batch->getNumVisibleBatchExposures(), 3u);
    ASSERT_TRUE(QFile::remove(source + "/B.jpg"));
    QString log;
    HDRProgressThread::SetWindowFactory([&log]() -> std::unique_ptr<IProgressWindow> {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            return nullptr;
        return std::make_unique<LogKeepingProgressWindow>(log);
    });
    ASSERT_TRUE(run());
    EXPECT_EQ(savedCount, 2);
    QStringList counts;
    for (const QString& line : log.split('\n', Qt::SkipEmptyParts))
        if (line.contains(" abgeschlossen"))
            counts << line.section(' ', 0, 0);
    EXPECT_EQ(counts.join(' ').toStdString(), "1/3 2/3 3/3") << log.toStdString();
    EXPECT_TRUE(log.contains("Belichtungsreihe konnte nicht geladen werden.")) << log.toStdString();
    EXPECT_EQ(batch->m_pStatusLabel->text(),
              "Geschrieben: 2, übersprungen: 0, fehlgeschlagen: 1 - Zielordner: " + QDir::toNativeSeparators(target));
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
    // ".tif32" is written as ".tif": a second run finds that name taken.
    const Case cases[] = {{1, "Bild_0.exr", nullptr},
                          {2, "Bild.tif", "TIFF 32 600x500"},
                          {2, "Bild_0.tif", "TIFF 32 600x500"},
                          {0, "Bild.hdr", "HDR 16 600x500"}};
    for (const Case& c : cases) {
        // Each format from a freshly opened window.
        if (batch->isVisible())
            batch->close();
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

// Stopped with the progress window's stop button while the second of nine
// series is saved: that series is finished, the run stops before the third,
// and the window says it was stopped, counting the seven series it did not
// reach apart from the file the scan skipped.
TEST_F(BatchWindowTest, CancelDuringTheSecondSeriesSavesItAndStops)
{
    const QStringList names = {"A.jpg", "B.jpg", "C.jpg", "D.jpg", "E.jpg", "F.jpg", "G.jpg", "H.jpg", "I.jpg"};
    makePictures(source, names);
    QFile(source + "/Leer.jpg").open(QIODevice::WriteOnly);
    HDRProgressWindow::RegisterFactory();
    window->show();
    open(0);
    scan(source);
    ASSERT_EQ(batch->getNumVisibleBatchExposures(), 9u);
    batch->m_pTargetLineEdit->setText(target);
    // The worker waits as it leaves the second series until the user's
    // click on the stop button has come, so the click falls within that
    // series at any speed. The hook runs on the worker and captures nothing:
    // what it reads is set before the run starts.
    static std::atomic<int> s_passed;
    static std::atomic<bool> s_clicked;
    s_passed = 0;
    s_clicked = false;
    HDRBatchWindow* w = batch;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, batch, [w] {
        if (w->m_pProcessThread && !w->m_pProcessThread->property("hooked").toBool()) {
            w->m_pProcessThread->setProperty("hooked", true);
            QObject::connect(
                w->m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, w->m_pProcessThread,
                [](quint32) {
                    if (++s_passed != 2)
                        return;
                    QElapsedTimer clock;
                    clock.start();
                    while (!s_clicked && clock.elapsed() < 60000)
                        QThread::msleep(5);
                },
                Qt::DirectConnection);
        }
        HDRProgressThread* scope = HDRProgressThread::Instance();
        auto* progress = scope ? dynamic_cast<HDRProgressWindow*>(scope->Window()) : nullptr;
        if (s_passed == 2 && !s_clicked && progress && progress->StopButton()->isVisible()) {
            Input::click(progress->StopButton());
            s_clicked = true;
        }
    });
    poll.start(0);
    ended = false;
    Input::click(batch->m_pStartButton);
    ASSERT_TRUE(waitFor([this] { return ended; }, 180000));
    poll.stop();
    EXPECT_TRUE(s_clicked);
    // The list's top (its end, A) runs first: A and B were done, C was not
    // started.
    EXPECT_EQ(savedCount, 2);
    EXPECT_TRUE(QFileInfo::exists(target + "/A.jpg"));
    EXPECT_TRUE(QFileInfo::exists(target + "/B.jpg"));
    EXPECT_FALSE(QFileInfo::exists(target + "/C.jpg"));
    // The window is back at its defaults with an empty list, and the
    // summary of the stopped run stands where the user reads it.
    EXPECT_TRUE(batch->m_vecBatchExposures.isEmpty());
    EXPECT_TRUE(batch->m_pSourceLineEdit->text().isEmpty());
    EXPECT_TRUE(batch->m_pTargetLineEdit->text().isEmpty());
    EXPECT_EQ(batch->m_pStartButton->text(), "Starten");
    EXPECT_TRUE(batch->m_pStartButton->isEnabled());
    EXPECT_EQ(batch->m_pStatusLabel->text(),
              "Abgebrochen - geschrieben: 2, nicht erreicht: 7, übersprungen: 1, fehlgeschlagen: 0 - Zielordner: " +
                  QDir::toNativeSeparators(target));
    for (const QString& name : names.mid(2))
        EXPECT_FALSE(QFileInfo::exists(target + "/" + name)) << name.toStdString();
    // The folder chosen again lists every series anew.
    s_passed = 100;
    scan(source);
    EXPECT_EQ(batch->getNumVisibleBatchExposures(), 9u);
    EXPECT_EQ(batch->m_pStatusLabel->text(), "Bilder anpassen oder Berechnung starten");
}

// The RAW loading options prepare RAW files: the batch asks for them once
// for a source folder that holds RAW files, never for one without, and
// never in the image-data browser.
// Counts the openings of a window.
class ShowCounter : public QObject
{
public:
    int shown = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            ++shown;
        return false;
    }
};

// The loading options prepare every picture of a batch, a JPEG too: the
// batch entry of the Extras menu shows them first, always, and goes on to
// the batch window however they are left. The window itself asks no more,
// whatever its folders hold; the image-data browser does not ask.
TEST_F(BatchWindowTest, TheBatchEntryShowsTheLoadingOptionsFirstAndTheWindowAsksNoMore)
{
    HDRRAWDevelopmentWindow* raw = window->m_pRAWDevelopmentWindow;
    ASSERT_NE(raw, nullptr);
    QAction* batchEntry = nullptr;
    QAction* browserEntry = nullptr;
    for (QAction* menu : window->menuBar()->actions())
        for (QAction* a : menu->menu() ? menu->menu()->actions() : QList<QAction*>()) {
            if (menu->text().remove('&') == "Extras" && a->text() == "Stapelverarbeitung...")
                batchEntry = a;
            if (a->text() == "Bilddaten-Browser...")
                browserEntry = a;
        }
    ASSERT_NE(batchEntry, nullptr);
    ASSERT_NE(browserEntry, nullptr);
    makePictures(source, {"A.jpg"});
    const QString cameraRaw = "/usr/share/doc/rawtran/IMG_5952.CR2";
    const QString raws = home() + "/roh";
    QDir().mkpath(raws);
    const bool withRaw = QFile::copy(cameraRaw, raws + "/IMG_5952.CR2");
    if (!withRaw)
        std::cout << "[   INFO   ] no RAW folder: needs the camera RAW of the Debian package rawtran-doc" << std::endl;
    ShowCounter shows;
    raw->installEventFilter(&shows);
    Input::ModalAnswers answers;

    // The options window is answered wherever it opens, also while the
    // batch window scans its folder.
    enum class ELeave { Confirm, Escape, Close };
    ELeave leave = ELeave::Confirm;
    bool batchWasOpen = false;
    QTimer optionsAnswer;
    QObject::connect(&optionsAnswer, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != raw || !raw->isVisible())
            return;
        batchWasOpen = batchWasOpen || batch->isVisible();
        if (leave == ELeave::Confirm)
            Input::click(raw->m_pContinueButton);
        else if (leave == ELeave::Escape)
            Input::key(raw, Qt::Key_Escape);
        else
            raw->close();
    });
    optionsAnswer.start(20);

    for (ELeave way : {ELeave::Confirm, ELeave::Escape, ELeave::Close}) {
        SCOPED_TRACE(int(way));
        leave = way;
        shows.shown = 0;
        batchWasOpen = false;
        int shownWhileScanning = -1;
        answers.act([&](QWidget* modal) {
            if (modal != batch)
                return false;
            scan(source);
            if (withRaw) {
                batch->m_pSourceLineEdit->clear();
                scan(raws);
                EXPECT_EQ(batch->getNumVisibleBatchExposures(), 1u);
                batch->reloadClicked();
                EXPECT_TRUE(waitFor([this] { return !batch->m_bLoading && batch->m_bPreviewsReady; }));
            }
            shownWhileScanning = shows.shown;
            batch->close();
            return true;
        });
        batchEntry->trigger();
        EXPECT_TRUE(answers.Done());
        answers.Clear();
        EXPECT_FALSE(batchWasOpen) << "the options come before the batch window";
        EXPECT_EQ(shownWhileScanning, 1);
        EXPECT_EQ(shows.shown, 1);
        batch->m_pSourceLineEdit->clear();
    }

    shows.shown = 0;
    answers.act([&](QWidget* modal) {
        if (modal != batch)
            return false;
        scan(withRaw ? raws : source);
        batch->close();
        return true;
    });
    browserEntry->trigger();
    EXPECT_TRUE(answers.Done());
    EXPECT_EQ(shows.shown, 0);
    raw->removeEventFilter(&shows);
}

// What the user confirms in the loading options that the batch entry shows
// first reaches the batch's pictures: the working size typed there (a
// percentage of the pixel count) is the size of the file the batch writes
// from a camera RAW.
TEST_F(BatchWindowTest, TheLoadingOptionsConfirmedAtTheBatchEntryReachTheBatchsPictures)
{
    const QString cameraRaw = "/usr/share/doc/rawtran/IMG_5952.CR2";
    if (!QFileInfo::exists(cameraRaw))
        GTEST_SKIP() << "needs the camera RAW of the Debian package rawtran-doc";
    const QString raws = home() + "/roh";
    QDir().mkpath(raws);
    ASSERT_TRUE(QFile::copy(cameraRaw, raws + "/IMG_5952.CR2"));
    HDRRAWDevelopmentWindow* raw = window->m_pRAWDevelopmentWindow;
    ASSERT_NE(raw, nullptr);
    // The 3522 x 2348 pixels the RAW decodes to, each side times the square
    // root of the percentage, truncated to whole per cent (50 and 31).
    struct Case
    {
        const char* percent;
        QString written;
    };
    const Case cases[] = {{"25", "JPEG 8 1761x1174"}, {"10", "JPEG 8 1091x727"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        QDir(target).removeRecursively();
        QDir().mkpath(target);
        Input::ModalAnswers answers;
        answers.act([&](QWidget* modal) {
            if (modal != raw)
                return false;
            QLineEdit* field = raw->m_pScaleSpinBox->findChild<QLineEdit*>();
            Input::click(field);
            Input::key(raw, Qt::Key_A, Qt::ControlModifier);
            Input::type(raw, c.percent);
            Input::click(raw->m_pContinueButton);
            return true;
        });
        answers.act([&](QWidget* modal) {
            if (modal != batch)
                return false;
            batch->m_pSourceLineEdit->setText(raws);
            EXPECT_TRUE(waitFor([this] { return !batch->m_bLoading && batch->m_bPreviewsReady; }));
            batch->m_pTargetLineEdit->setText(target);
            ended = false;
            Input::click(batch->m_pStartButton);
            EXPECT_TRUE(waitFor([this] { return ended; }, 180000));
            batch->close();
            return true;
        });
        ASSERT_TRUE(Input::showActive(window.get()));
        Input::key(window.get(), Qt::Key_B, Qt::ControlModifier);
        EXPECT_TRUE(answers.Done());
        EXPECT_EQ(savedCount, 1);
        const QStringList written = QDir(target).entryList({"*.jpg"}, QDir::Files);
        ASSERT_EQ(written.size(), 1) << written.join(' ').toStdString();
        EXPECT_EQ(identify(target + "/" + written.first()), c.written);
    }
}

// The post-processing buffer the main window shows is shared with the batch
// run, which fills it at its own pictures' size: the window hands it out
// with the size it has.
TEST_F(BatchWindowTest, TheShownResultKeepsItsOwnSizeAfterABatch)
{
    ASSERT_EQ(QProcess::execute("convert", {"-size", "1000x800", "plasma:", "-seed", "5", home() + "/shown.png"}), 0);
    window->loadImage(home() + "/shown.png");
    ASSERT_NE(window->m_pExposureSeries, nullptr);
    ASSERT_TRUE(window->postProcessingAct->isChecked());
    makePictures(source, {"klein.jpg"});
    open(0);
    scan(source);
    ASSERT_TRUE(run());
    ASSERT_EQ(savedCount, 1);
    batch->close();
    int w = 0, h = 0;
    const unsigned short* shown = window->GetActualResultBuffer(&w, &h);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(QSize(w, h), CPostProcessing::GetBufferSize());
    EXPECT_EQ(QSize(w, h), QSize(600, 500));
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
        if (batch->isVisible())
            batch->close();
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

// The list filled straight from one decoded picture, as the load threads
// would, so that hundreds of series cost no file scans.
void fillList(HDRBatchWindow* batch, const QString& path, int count)
{
    FIBITMAP* bitmap = CImageFileAccess::MP_FreeImage_Load(2, path, 1);
    ASSERT_NE(bitmap, nullptr);
    for (int i = 0; i < count; ++i) {
        QMutexLocker<QRecursiveMutex> engine(&EngineLock());
        auto* picture = new CExposureBatch();
        ASSERT_TRUE(picture->Load(path, bitmap) && picture->Prepare(bitmap, -1.0f));
        batch->addBatchExposureSeries(picture);
        if (batch->m_vecBatchExposures.last()->m_pExposureSeries)
            batch->m_vecBatchExposures.last()->m_pExposureSeries->RemoveFullSizeBuffer();
    }
    FreeImage_Unload(bitmap);
}

int previewsShown(const HDRBatchWindow* batch)
{
    int n = 0;
    for (HDRBatchExposureWidget* w : batch->m_vecBatchExposures)
        if (w && !w->PreviewLabel()->pixmap().isNull())
            ++n;
    return n;
}

TEST_F(BatchWindowTest, PreviewsUpTo249SeriesNoneFrom250AndLimitedPasses)
{
    makePictures(source, {"Bild.jpg"});
    struct Case
    {
        int series;
        int only1, only2;
        int previews;
    };
    const Case cases[] = {{249, -1, -1, 249}, {250, -1, -1, 0}, {10, 3, 7, 2}};
    open(0);
    for (const Case& c : cases) {
        batch->clearBatchExposures();
        fillList(batch, source + "/Bild.jpg", c.series);
        ASSERT_EQ(batch->m_vecBatchExposures.size(), c.series);
        // A new series shows its first picture where the preview goes: only
        // what the pass computes may appear there.
        for (HDRBatchExposureWidget* w : batch->m_vecBatchExposures)
            w->PreviewLabel()->clear();
        batch->startPreviewCalculation(c.only1, c.only2, true);
        ASSERT_TRUE(waitFor([this] { return batch->m_bPreviewsReady; }, 300000)) << c.series;
        EXPECT_EQ(previewsShown(batch), c.previews) << c.series;
        if (c.only1 >= 0) {
            EXPECT_FALSE(batch->m_vecBatchExposures[c.only1]->PreviewLabel()->pixmap().isNull());
            EXPECT_FALSE(batch->m_vecBatchExposures[c.only2]->PreviewLabel()->pixmap().isNull());
        }
        // The bar runs over the whole list either way.
        EXPECT_EQ(batch->m_pProgressBar->value(), batch->m_pProgressBar->maximum()) << c.series;
        EXPECT_EQ(batch->m_pStatusLabel->text(), "Bilder anpassen oder Berechnung starten");
    }
}

TEST_F(BatchWindowTest, AutomaticGroupingJoinsTheExposuresOfOneScene)
{
    // One textured scene at three exposures, a fourth exposure of it (the
    // series is full at three), another scene twice, the first scene at
    // another size, and a nearly black frame.
    const auto make = [this](const QStringList& args) {
        ASSERT_EQ(QProcess::execute("convert", args), 0) << args.join(' ').toStdString();
    };
    make({"-seed", "7", "-size", "800x600", "plasma:", source + "/scene.png"});
    make({"-seed", "91", "-size", "800x600", "plasma:", "-rotate", "90", "-resize", "800x600!",
          source + "/other.png"});
    make({source + "/scene.png", "-evaluate", "multiply", "0.6", source + "/a_dark.jpg"});
    make({source + "/scene.png", source + "/a_mid.jpg"});
    make({source + "/scene.png", "-evaluate", "multiply", "1.3", source + "/a_light.jpg"});
    make({source + "/scene.png", "-evaluate", "multiply", "0.8", source + "/a_fourth.jpg"});
    make({source + "/other.png", source + "/b_mid.jpg"});
    make({source + "/other.png", "-evaluate", "multiply", "0.7", source + "/b_dark.jpg"});
    make({source + "/scene.png", "-resize", "1000x750!", source + "/c_big.jpg"});
    make({"-size", "800x600", "xc:rgb(1,1,1)", source + "/d_black.jpg"});
    QFile::remove(source + "/scene.png");
    QFile::remove(source + "/other.png");
    open(0);
    batch->m_pMatchModeComboBox->setCurrentIndex(0); // "Automatische Zuordnung"
    scan(source);
    QStringList series;
    int pictures = 0;
    for (HDRBatchExposureWidget* w : batch->m_vecBatchExposures) {
        ASSERT_NE(w, nullptr);
        QStringList names;
        for (CExposure* p : std::as_const(w->m_pExposureSeries->m_vecExposures))
            names << QFileInfo(p->m_strFilePath).baseName().left(1);
        names.removeDuplicates();
        series << names.join("") + QString::number(w->PictureCount());
        pictures += w->PictureCount();
    }
    series.sort();
    // Which three of the four "a" exposures fill their series depends on
    // the order the threads finish in.
    EXPECT_EQ(series, QStringList({"a3", "b2", "c1"}));
    EXPECT_EQ(pictures, 6);
    EXPECT_EQ(HDRBatchWindow::s_uiNumExposuresPerSeries, 0u);
}

// Each series as the base names of its pictures, "-" for a hidden one.
QStringList seriesContents(const HDRBatchWindow* batch)
{
    QStringList all;
    for (HDRBatchExposureWidget* w : batch->m_vecBatchExposures) {
        if (!w || w->isHidden()) {
            all << "-";
            continue;
        }
        QStringList names;
        for (CExposure* p : std::as_const(w->m_pExposureSeries->m_vecExposures))
            names << QFileInfo(p->m_strFilePath).baseName();
        names.sort();
        all << names.join('+');
    }
    return all;
}

// The pictures whose thumbnails are shown greyed.
QStringList greyedPictures(const HDRBatchWindow* batch)
{
    QStringList names;
    for (HDRBatchExposureWidget* w : batch->m_vecBatchExposures)
        for (int i = 0; w && i < w->PictureCount(); ++i)
            if (!w->Thumbnail(i)->isEnabled())
                names << QFileInfo(w->m_pExposureSeries->m_vecExposures[i]->m_strFilePath).baseName();
    return names;
}

TEST_F(BatchWindowTest, PicturesMoveBetweenSeriesByCutPasteSplitAndRemove)
{
    makePictures(source, {"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    ASSERT_EQ(QProcess::execute("convert", {"-size", "800x600", "gradient:red-white", source + "/gross.jpg"}), 0);
    open(0);
    batch->m_pMatchModeComboBox->setCurrentIndex(1); // "Einzelbilder"
    scan(source);
    ASSERT_EQ(seriesContents(batch), QStringList({"gross", "d", "c", "b", "a"}));

    // No menu offers these edits: the slots are reached by name, as a
    // series widget's signals would reach them.
    const auto wire = [this](HDRBatchExposureWidget* w) {
        QObject::connect(w, SIGNAL(cutExposure(HDRExposureLabel*)), batch,
                         SLOT(contextMenuCutExposure(HDRExposureLabel*)), Qt::UniqueConnection);
        QObject::connect(w, SIGNAL(pasteExposure()), batch, SLOT(contextMenuPasteExposure()), Qt::UniqueConnection);
        QObject::connect(w, SIGNAL(removeExposure(HDRExposureLabel*)), batch,
                         SLOT(contextMenuRemoveExposure(HDRExposureLabel*)), Qt::UniqueConnection);
        QObject::connect(w, SIGNAL(createNewSeries(HDRExposureLabel*)), batch,
                         SLOT(contextCreateNewSeries(HDRExposureLabel*)), Qt::UniqueConnection);
    };
    enum Edit { Cut, Paste, Remove, Split, PasteFromOutside };
    struct Step
    {
        Edit edit;
        int series;
        const char* picture; // the thumbnail the menu was opened on
        QStringList contents;
        QStringList greyed;
        QString imagesTitle;
    };
    const Step steps[] = {
        {Cut, 3, "b", {"gross", "d", "c", "b", "a"}, {"b"}, "Bilder: 5"},
        // A second cut gives the first picture back.
        {Cut, 4, "a", {"gross", "d", "c", "b", "a"}, {"a"}, "Bilder: 5"},
        // The emptied series is hidden.
        {Paste, 2, nullptr, {"gross", "d", "a+c", "b", "-"}, {}, "Bilder: 4"},
        {Paste, 3, nullptr, {"gross", "d", "a+c", "b", "-"}, {}, "Bilder: 4"}, // nothing cut
        {Cut, 0, "gross", {"gross", "d", "a+c", "b", "-"}, {"gross"}, "Bilder: 4"},
        // Another size stays in its series.
        {Paste, 2, nullptr, {"gross", "d", "a+c", "b", "-"}, {}, "Bilder: 4"},
        {Cut, 3, "b", {"gross", "d", "a+c", "b", "-"}, {"b"}, "Bilder: 4"},
        {Paste, 2, nullptr, {"gross", "d", "a+b+c", "-", "-"}, {}, "Bilder: 3"},
        // A full series refuses a fourth picture, which goes back.
        {Cut, 1, "d", {"gross", "d", "a+b+c", "-", "-"}, {"d"}, "Bilder: 3"},
        {Paste, 2, nullptr, {"gross", "d", "a+b+c", "-", "-"}, {}, "Bilder: 3"},
        // Split: the new series is appended (titled with the list's length).
        {Split, 2, "a", {"gross", "d", "b+c", "-", "-", "a"}, {}, "Bilder: 6"},
        // Removing the cut picture ends the cut; its emptied series hides.
        {Cut, 5, "a", {"gross", "d", "b+c", "-", "-", "a"}, {"a"}, "Bilder: 6"},
        {Remove, 5, "a", {"gross", "d", "b+c", "-", "-", "-"}, {}, "Bilder: 3"},
        {Remove, 2, "b", {"gross", "d", "c", "-", "-", "-"}, {}, "Bilder: 3"},
        // Splitting the only picture off hides the series it leaves.
        {Split, 1, "d", {"gross", "-", "c", "-", "-", "-", "d"}, {}, "Bilder: 7"},
        // A paste from outside the list does nothing, the cut stays.
        {Cut, 2, "c", {"gross", "-", "c", "-", "-", "-", "d"}, {"c"}, "Bilder: 7"},
        {PasteFromOutside, 6, nullptr, {"gross", "-", "c", "-", "-", "-", "d"}, {"c"}, "Bilder: 7"},
    };
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(++n);
        for (HDRBatchExposureWidget* w : batch->m_vecBatchExposures)
            wire(w);
        HDRBatchExposureWidget* w = batch->m_vecBatchExposures[step.series];
        w->m_pContextLabel = nullptr;
        for (int i = 0; step.picture && i < w->PictureCount(); ++i)
            if (QFileInfo(w->m_pExposureSeries->m_vecExposures[i]->m_strFilePath).baseName() == step.picture)
                w->m_pContextLabel = w->Thumbnail(i);
        ASSERT_TRUE(!step.picture || w->m_pContextLabel);
        switch (step.edit) {
        case Cut: w->m_pCutAction->trigger(); break;
        case Paste: w->m_pPasteAction->trigger(); break;
        case Remove: w->m_pRemovePictureAction->trigger(); break;
        case Split: w->m_pNewSeriesAction->trigger(); break;
        case PasteFromOutside: QMetaObject::invokeMethod(batch, "contextMenuPasteExposure"); break;
        }
        ASSERT_TRUE(waitFor([this] { return batch->m_bPreviewsReady; }));
        EXPECT_EQ(seriesContents(batch), step.contents);
        EXPECT_EQ(greyedPictures(batch), step.greyed);
        EXPECT_EQ(batch->m_pImagesGroupBox->title(), step.imagesTitle);
        if (step.edit == Split) {
            EXPECT_TRUE(batch->m_vecBatchExposures.last()->IsContextMenuEnabled());
            EXPECT_EQ(batch->m_vecBatchExposures.last()->title(), step.picture);
        }
    }
    EXPECT_EQ(batch->m_pStatusLabel->text(), "Bilder anpassen oder Berechnung starten");

    // A run after the edits saves the visible series under their titles.
    ASSERT_TRUE(run());
    EXPECT_EQ(savedCount, 3);
    EXPECT_FALSE(runFailed);
    QStringList saved = QDir(target).entryList(QDir::Files);
    saved.sort();
    EXPECT_EQ(saved, QStringList({"c.jpg", "d.jpg", "gross.jpg"}));
}

// A dialog's info switch: the checkable button with the "Informationen" tip.
QPushButton* infoSwitch(QWidget* dialog)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->isCheckable() && b->toolTip().contains("Informationen"))
            return b;
    return nullptr;
}

TEST_F(BatchWindowTest, RawOptionsOpenBesideTheWindowAndGiveItsInfoColumnBack)
{
    HDRRAWDevelopmentWindow* raw = window->m_pRAWDevelopmentWindow;
    ASSERT_NE(raw, nullptr);
    ASSERT_NE(g_pInfoDockWidget, nullptr);
    open(0);
    QPushButton* batchInfo = infoSwitch(batch);
    QPushButton* rawInfo = infoSwitch(raw);
    ASSERT_NE(batchInfo, nullptr);
    ASSERT_NE(rawInfo, nullptr);
    const QString remembered = g_pInfoDockWidget->m_sSavedText;
    // Reached by name only, as no control of the window offers it; it
    // returns at once, with the options window open beside the batch window.
    ASSERT_TRUE(QMetaObject::invokeMethod(batch, "prepare"));
    EXPECT_TRUE(raw->isVisible());
    EXPECT_TRUE(batch->isVisible());
    // The user switches the information off (or on) in the options window,
    // whose closing hands that to the main window's action.
    g_pInfoDockWidget->m_sSavedText = "changed while the options window was open";
    rawInfo->setChecked(!batchInfo->isChecked());
    raw->close();
    EXPECT_FALSE(raw->isVisible());
    EXPECT_EQ(g_pInfoDockWidget->m_sSavedText, remembered);
    EXPECT_TRUE(g_pInfoDockWidget->isHidden());
    EXPECT_EQ(window->IsShowInfoActChecked(), rawInfo->isChecked());
    EXPECT_EQ(batchInfo->isChecked(), rawInfo->isChecked());

    // With the batch window closed, a closing options window leaves the
    // remembered text alone.
    batch->close();
    ASSERT_TRUE(QMetaObject::invokeMethod(batch, "prepare"));
    g_pInfoDockWidget->m_sSavedText = "kept";
    raw->close();
    EXPECT_EQ(g_pInfoDockWidget->m_sSavedText, "kept");
}

TEST_F(BatchWindowTest, ABatchJpegKeepsTheCameraModelOfItsPhoto)
{
    const QString photo = "/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG";
    if (!QFileInfo::exists(photo) || QStandardPaths::findExecutable("exiftool").isEmpty())
        GTEST_SKIP() << "needs the Debian packages forensics-samples-files and libimage-exiftool-perl";
    ASSERT_TRUE(QFile::copy(photo, source + "/IMG_1054.JPG"));
    open(0);
    scan(source);
    batch->m_pTargetFormatComboBox->setCurrentIndex(1); // JPEG
    ASSERT_TRUE(run());
    EXPECT_FALSE(runFailed);
    QProcess exiftool;
    exiftool.start("exiftool", {"-s", "-s", "-s", "-Model", target + "/IMG_1054.jpg"});
    ASSERT_TRUE(exiftool.waitForFinished());
    EXPECT_EQ(QString::fromUtf8(exiftool.readAllStandardOutput()).trimmed(), "Canon PowerShot SX530 HS");
    EXPECT_EQ(identify(target + "/IMG_1054.jpg"), "JPEG 8 1280x960");
}

// The window with 20 series and their previews, and the progress window with
// its log during a run. With LUMETRA_SCREENSHOT_DIR set both are saved there
// (scripts/screenshot-batch-windows.sh).
TEST_F(BatchWindowTest, TwentySeriesWithPreviewsAndTheProgressLogOfTheirRun)
{
    QStringList names;
    for (int i = 1; i <= 20; ++i) {
        const QString name = QString("IMG_%1.jpg").arg(i, 4, 10, QChar('0'));
        ASSERT_EQ(QProcess::execute("convert", {"-seed", QString::number(i), "-size", "800x600", "plasma:",
                                                "-blur", "0x2", source + "/" + name}),
                  0);
        names << name;
    }
    HDRProgressWindow::RegisterFactory();
    window->show();
    open(0);
    scan(source);
    ASSERT_EQ(batch->m_vecBatchExposures.size(), 20);
    for (HDRBatchExposureWidget* w : batch->m_vecBatchExposures)
        EXPECT_FALSE(w->PreviewLabel()->pixmap().isNull());
    const QString folder = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    const auto save = [&folder](QWidget* w, const char* name) {
        if (folder.isEmpty())
            return;
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300)
            QCoreApplication::processEvents();
        EXPECT_TRUE(w->grab().save(folder + "/" + name)) << name;
    };
    save(batch, "batch-window.png");

    // During the run the progress window shows its log; taken once it holds
    // the lines of a few saved series.
    bool taken = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, batch, [&] {
        HDRProgressThread* scope = HDRProgressThread::Instance();
        auto* progress = scope ? dynamic_cast<HDRProgressWindow*>(scope->Window()) : nullptr;
        if (taken || !progress || !progress->isVisible() || progress->Log()->isHidden())
            return;
        if (progress->Log()->toPlainText().count("Speichere") < 3)
            return;
        taken = true;
        EXPECT_TRUE(progress->StopButton()->isVisible());
        save(progress, "batch-progress.png");
    });
    poll.start(20);
    ASSERT_TRUE(run());
    poll.stop();
    EXPECT_TRUE(taken);
    EXPECT_FALSE(runFailed);
    EXPECT_EQ(savedCount, 20);
}

} // namespace
