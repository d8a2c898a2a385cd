// The main window's long work under its progress window, as the user sees
// it: which window each operation opens (title, categories, log), when it
// appears, that the messages land in it and not on the terminal, written as
// the interface language writes them, and the stop button of a chain run,
// which keeps the picture and lets the user start again.
#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdroperatorlistwidget.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "hdrpreviewlabel.h"
#include "hdrprogresswindow.h"
#include "PPOptimiserPanel.h"
#include "SePa_MaskContainer.h"
#include "SePa_MaskControls.h"
#include "SePa_Thumbnail.h"
#include "selectivepainter.h"
#include "options.h"
#include "postprocessing/CPostProcessing.h"
#include "progress/HDRProgressThread.h"

#include "MP_settings.h"

#include "modal_script_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QScopeGuard>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// One progress window the program opened, as it was when its scope ended.
struct SSeenWindow
{
    QString title;
    QString log;
    std::set<unsigned int> categories; // open in its scope while it showed reports
    qint64 shownAfterMs = -1;          // from the scope's start; -1: never shown
    qint64 endedAfterMs = 0;
    bool stopButton = false;
    bool continueButton = false;
    bool tilesRunning = false; // the presets dock's preview timer at the end
};

struct SSeenWindows
{
    std::vector<SSeenWindow> ended;
    // Called when a window appears, so that a test can act on it as a user.
    std::function<void(HDRProgressWindow&)> onShown;

    std::vector<SSeenWindow> titled(const QString& part) const
    {
        std::vector<SSeenWindow> found;
        for (const SSeenWindow& w : ended)
            if (w.title.contains(part))
                found.push_back(w);
        return found;
    }
};

// The program's own progress window, noting what it showed.
class RecordingProgressWindow : public HDRProgressWindow
{
public:
    explicit RecordingProgressWindow(SSeenWindows& seen) : m_Seen(seen) { m_Clock.start(); }

    void showWindow() override
    {
        HDRProgressWindow::showWindow();
        m_Entry.shownAfterMs = m_Clock.elapsed();
        noteCategories();
        if (m_Seen.onShown)
            m_Seen.onShown(*this);
    }
    void repaintWindow() override
    {
        noteCategories();
        HDRProgressWindow::repaintWindow();
    }
    void hideWindow() override
    {
        m_Entry.title = windowTitle();
        m_Entry.log = Log()->toPlainText();
        m_Entry.stopButton = !StopButton()->isHidden();
        m_Entry.continueButton = !ContinueButton()->isHidden();
        m_Entry.endedAfterMs = m_Clock.elapsed();
        m_Entry.tilesRunning = g_pHDRPresetsDockWidget && g_pHDRPresetsDockWidget->IsPreviewTimerActive();
        m_Seen.ended.push_back(m_Entry);
        HDRProgressWindow::hideWindow();
    }

private:
    void noteCategories()
    {
        HDRProgressThread* scope = HDRProgressThread::Instance();
        if (!scope || scope->Window() != static_cast<IProgressWindow*>(this))
            return;
        for (unsigned int id = 0; id < kProgressCategoryCount; ++id)
            if (scope->GetCategory(id))
                m_Entry.categories.insert(id);
    }

    SSeenWindows& m_Seen;
    SSeenWindow m_Entry;
    QElapsedTimer m_Clock;
};

// What the program writes to standard error while it lives.
class CStandardErrorCapture : public AppTest::CDescriptorCapture
{
public:
    CStandardErrorCapture() : CDescriptorCapture(2) {}
};

// A press and a release of the left button in the middle of the widget.
void click(QWidget* w)
{
    const QPoint centre = w->rect().center();
    AppTest::sendMouse(w, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    AppTest::sendMouse(w, QEvent::MouseButtonRelease, centre, Qt::NoButton);
}

class ProgressWindowsTest : public AppTest::WindowTest
{
protected:
    void SetUp() override
    {
        // From the window's first scope on, as the program's start does.
        HDRProgressThread::SetWindowFactory([this] { return std::make_unique<RecordingProgressWindow>(seen); });
        WindowTest::SetUp();
        MP_UI_SetShowExecuteKernelOutput(0);
        HDRMainWindow::s_SaveRecalculationQuestion = [](bool) { return true; };
        seen.ended.clear();
        // A window that waits for "Fortfahren" gets it, as the user would.
        QObject::connect(&m_Continue, &QTimer::timeout, &m_Continue, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<HDRProgressWindow*>(w); p && p->isVisible() && !p->ContinueButton()->isHidden())
                    click(p->ContinueButton());
        });
        m_Continue.start(100);
    }
    void TearDown() override
    {
        m_Continue.stop();
        HDRMainWindow::s_SaveRecalculationQuestion = nullptr;
        WindowTest::TearDown();
        HDRProgressThread::SetWindowFactory(nullptr);
    }
    QString file(const QString& name) const { return QDir(home()).filePath(name); }
    // The phone photo (or ImageMagick's rose), at the given size.
    QString photoAt(const QString& name, const QString& geometry)
    {
        const QString source = AppTest::photoPath();
        if (source.isEmpty())
            return {};
        const int rc = QProcess::execute("convert", {source, "-resize", geometry, "-quality", "92", file(name)});
        return rc == 0 ? file(name) : QString();
    }
    QImage shown() const { return window->m_pImagePreview->m_pPreviewLabel->pixmap().toImage(); }
    QListWidgetItem* catalogueItem(const QString& kernel) const
    {
        HDRPostProcessingDockWidget* dock = window->m_pPostProcessingDockWidget;
        const COperatorCatalogue& c = dock->Catalogue();
        for (int i = 0; i < c.Count(); ++i)
            if (c.Entry(i).record.Kernel == kernel)
                return dock->m_vlOperatorItems[static_cast<size_t>(i)];
        return nullptr;
    }
    // Runs the options dialog as the user does: `edit` changes its controls,
    // then "OK".
    void applyOptions(const std::function<void(HDROptionsWindow&)>& edit)
    {
        HDROptionsWindow* options = window->m_pOptionsWindow;
        QTimer::singleShot(0, options, [options, edit] {
            edit(*options);
            click(options->m_pOkButton);
        });
        window->propertiesAct->trigger();
    }
    // The series' step in a window of its own, the chain's window after it.
    bool seriesStepThenChain() const
    {
        size_t step = seen.ended.size();
        for (size_t i = 0; i < seen.ended.size(); ++i)
            if (seen.ended[i].categories == std::set<unsigned int>{3} && step == seen.ended.size())
                step = i;
        for (size_t i = step + 1; i < seen.ended.size(); ++i)
            if (seen.ended[i].title.contains("Tonemapping") && seen.ended[i].shownAfterMs >= 0)
                return true;
        return false;
    }
    // The preview after a stopped run: the picture from before the run with
    // the stop notice over its middle rows (the stop sign 64 rows above the
    // centre, the text "Berechnung abgebrochen" in white below it) and
    // nothing else changed. An empty text when it is so.
    static std::string stopNoticeOver(const QImage& now, const QImage& before)
    {
        if (now.size() != before.size() || now.isNull())
            return "the preview changed its size";
        const int w = now.width(), h = now.height();
        const int first = h / 2 - 64 - 128, end = h / 2 + 14 + 100;
        for (int y = 0; y < h; ++y)
            if ((y < first || y >= end) &&
                std::memcmp(now.constScanLine(y), before.constScanLine(y), static_cast<size_t>(w) * 4) != 0)
                return "row " + std::to_string(y) + " outside the notice changed";
        // The white bar across the stop sign's centre, and white text.
        const QColor bar = now.pixelColor(w / 2, h / 2 - 64);
        if (bar.red() < 128 || bar.green() < 128 || bar.blue() < 128)
            return "no stop sign at the centre";
        int white = 0;
        for (int y = h / 2 + 14; y < end; ++y)
            for (int x = 0; x < w; ++x)
                white += now.pixelColor(x, y).lightness() > 240 && before.pixelColor(x, y).lightness() <= 240;
        return white > 200 ? std::string() : "no text below the sign";
    }
    static quint64 resultChecksum()
    {
        const QSize size = CPostProcessing::GetBufferSize();
        const auto* bytes = reinterpret_cast<const char*>(CPostProcessing::GetBuffer());
        return bytes ? qHash(QByteArrayView(bytes, qsizetype(size.width()) * size.height() * 6)) : 0;
    }
    static QString identify(const QString& path)
    {
        QProcess p;
        p.start("identify", {"-format", "%w %h %z", path});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    SSeenWindows seen;
    QTimer m_Continue;
};

} // namespace

// The program in English, as a user who chose it starts it: the catalogue is
// there before the window is built.
class EnglishProgressWindowsTest : public ProgressWindowsTest
{
protected:
    void SetUp() override
    {
        AppTest::application();
        ASSERT_TRUE(m_English.load(QStringLiteral(LUMETRA_BUILD_DIR "/translations/vezurizere_en_GB.qm")));
        QCoreApplication::installTranslator(&m_English);
        ProgressWindowsTest::SetUp();
    }
    void TearDown() override
    {
        ProgressWindowsTest::TearDown();
        QCoreApplication::removeTranslator(&m_English);
    }
    QTranslator m_English;
};

// Three pictures where a series holds one: the first is opened and one
// message names it, the two that were not, and the command that combines
// several frames. Every line of the loading windows is in English, none
// waits for "Continue", and nothing of it goes to the terminal. The quick
// check of the files never shows its window: it waits a second first.
TEST_F(EnglishProgressWindowsTest, MoreFilesThanASeriesHoldsOpenTheFirstAndSaySo)
{
    QStringList paths;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        paths << photoAt(name, "640x480!");
    ASSERT_FALSE(paths.contains(QString())) << "ImageMagick convert is needed";
    CStandardErrorCapture standardError;
    window->loadExposureLatitude(paths, true);
    const QString terminal = standardError.Take();
    ASSERT_NE(window->m_pExposureSeries, nullptr);
    ASSERT_EQ(window->m_pExposureSeries->m_vecExposures.size(), 1);
    EXPECT_EQ(window->m_pExposureSeries->m_pMaster->m_strFilePath, paths[0]);
    ASSERT_EQ(errors.size(), 1) << errors.join("; ").toStdString();
    EXPECT_EQ(errors[0], "A series holds a single picture. Opened: a.jpg\nNot opened: b.jpg, c.jpg\n"
                         "\u201CStack image sequence...\u201D in the \u201CFile\u201D menu combines several frames "
                         "into one picture.");

    const std::vector<SSeenWindow> checks = seen.titled("Load pictures");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].shownAfterMs, -1) << "the check of three small files was shown before its second";
    EXPECT_EQ(checks[0].categories, std::set<unsigned int>{1});
    EXPECT_TRUE(checks[0].log.contains("Checking file: c.jpg")) << checks[0].log.toStdString();

    QString logs;
    for (const SSeenWindow& w : seen.ended) {
        EXPECT_FALSE(w.continueButton) << w.title.toStdString() << ": " << w.log.toStdString();
        logs += w.title + QLatin1Char('\n') + w.log + QLatin1Char('\n');
    }
    for (const char* line : {"Loading picture: a.jpg", "a.jpg: Preparing the picture", "Computing the HDR picture",
                             "Fusing the exposure series"})
        EXPECT_TRUE(logs.contains(QLatin1String(line))) << line << " not in\n" << logs.toStdString();
    for (const char* german : {"Lade Bild", "Prüfe Datei", "Bild wird vorbereitet", "Berechne HDR-Bild",
                               "Fusioniere Belichtungsreihe", "maximale Anzahl", "nicht alle Bilder"})
        EXPECT_FALSE(logs.contains(QString::fromUtf8(german))) << german << " in\n" << logs.toStdString();
    EXPECT_TRUE(terminal.isEmpty()) << terminal.toStdString();
}

// The program in French, chosen as the user chooses it.
class FrenchProgressWindowsTest : public ProgressWindowsTest
{
protected:
    const char* InterfaceLocale() const override { return "fr_FR"; }
};

// French writes a space before a colon: where the loading windows join a
// file's name and what happens to it, and in every other line they show.
// Opened one after the other through the menu's open dialog, as the user
// does: an empty file, which the check refuses; a picture so thin that no
// workable size reaches its short side, which the series refuses (both
// named in a box the same way); a photo, whose name and chain the docks'
// titles then join the same way.
TEST_F(FrenchProgressWindowsTest, TheLoadingLogAndTheDockTitlesPutASpaceBeforeEveryColon)
{
    const QString photo = photoAt("A.jpg", "640x480!");
    const QString thin = file("Mince.jpg");
    ASSERT_FALSE(photo.isEmpty()) << "ImageMagick convert is needed";
    ASSERT_EQ(QProcess::execute("convert", {"-size", "16000x3", "xc:gray", thin}), 0);
    ASSERT_TRUE(QFile(file("Leer.jpg")).open(QIODevice::WriteOnly));
    window->show();
    for (const QString& path : {file("Leer.jpg"), thin, photo}) {
        AppTest::ModalScript script;
        // The file's path typed into the dialog's name field, then Return.
        script.then([path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name)
                return false;
            name->setText(path);
            AppTest::keyClick(name, Qt::Key_Return);
            return true;
        });
        window->loadImageAct->trigger();
        ASSERT_TRUE(script.finished()) << "no open dialog for " << path.toStdString();
    }
    ASSERT_NE(window->m_pExposureSeries, nullptr);
    EXPECT_EQ(window->m_pExposureSeries->m_pMaster->m_strFilePath, photo);
    ASSERT_EQ(errors.size(), 2) << errors.join('\n').toStdString();
    EXPECT_EQ(errors[0], QStringLiteral("Le fichier n'est pas une image : Leer.jpg"));
    EXPECT_EQ(errors[1], QStringLiteral("La résolution de l'image est trop faible : Mince.jpg"));

    QStringList lines;
    for (const SSeenWindow& w : seen.ended)
        lines += w.log.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const char* joined : {"Vérification du fichier : Leer.jpg", "Chargement de l'image : Mince.jpg",
                               "Chargement de l'image : A.jpg", "A.jpg : Préparation de l'image"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(joined)))
            << joined << " not in\n" << lines.join('\n').toStdString();
    const QRegularExpression glued(QStringLiteral("[^\\s][:;?!]"));
    for (const QString& line : std::as_const(lines))
        EXPECT_FALSE(line.contains(glued)) << line.toStdString();
    // The docks then name the picture and its chain the same way.
    EXPECT_EQ(window->m_pExifDock->windowTitle(), QStringLiteral("Informations EXIF : A.jpg"));
    EXPECT_TRUE(window->m_pPostProcessingDockWidget->windowTitle().startsWith(QStringLiteral("Mode expert : ")))
        << window->m_pPostProcessingDockWidget->windowTitle().toStdString();
}

// Each recalculation of the chain on a small photo: the "Tonemapping"
// window with its categories and stop button; an optimiser pass adds its
// category, a preview-mode switch the series' step; saving has its own
// window while the preset tiles wait; applied options recalculate at once.
// A change of the fusion dock has its window and brings that dock forward.
TEST_F(ProgressWindowsTest, EveryRecalculationHasItsWindow)
{
    const QString path = photoAt("photo.jpg", "1600x1200!");
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    HDRMainWindow& w = *window;
    w.show();
    CStandardErrorCapture standardError;

    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    std::vector<SSeenWindow> chain = seen.titled("Tonemapping");
    ASSERT_FALSE(chain.empty()) << "opening ran the chain without its window";
    EXPECT_EQ(chain.back().categories, std::set<unsigned int>{5});
    EXPECT_GE(chain.back().shownAfterMs, 0);
    EXPECT_TRUE(chain.back().stopButton);
    EXPECT_TRUE(chain.back().log.startsWith("Berechne Post Processing")) << chain.back().log.toStdString();

    // An optimiser correction of the second pass: its category joins.
    seen.ended.clear();
    click(w.m_pPostProcessingDockWidget->OptimiserPanel()->m_aOptimizer[eOptimizerContrast].pButton);
    chain = seen.titled("Tonemapping");
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].categories, (std::set<unsigned int>{5, 13}));

    // Leaving the preview mode: the series' step and the chain, in one window.
    seen.ended.clear();
    click(w.m_pImagePreview->m_pPreviewModeButton);
    ASSERT_FALSE(COptions::getInstance().m_bPreviewMode);
    ASSERT_EQ(seen.ended.size(), 1u);
    EXPECT_EQ(seen.ended[0].categories, (std::set<unsigned int>{3, 5, 13}));
    EXPECT_TRUE(seen.ended[0].title.contains("Tonemapping"));
    EXPECT_FALSE(seen.ended[0].tilesRunning);

    // Saving: the writer's lines in the window of the save; no tile is made
    // meanwhile, and all are made anew afterwards.
    seen.ended.clear();
    ASSERT_EQ(w.saveResultImage(file("result.tiff")), 0);
    const std::vector<SSeenWindow> saves = seen.titled("Bild speichern");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].categories, std::set<unsigned int>{4});
    EXPECT_TRUE(saves[0].log.startsWith("Speichern wird vorbereitet.")) << saves[0].log.toStdString();
    EXPECT_TRUE(saves[0].log.contains("Speichern erfolgreich")) << saves[0].log.toStdString();
    EXPECT_FALSE(saves[0].tilesRunning);
    EXPECT_TRUE(w.m_pPresetsDockWidget->IsPreviewTimerActive());
    EXPECT_EQ(identify(file("result.tiff")), "1600 1200 16");

    // Back in the preview mode, a smaller preview size in the options: the
    // preview shows it as soon as the dialog closes.
    click(w.m_pImagePreview->m_pPreviewModeButton);
    ASSERT_TRUE(COptions::getInstance().m_bPreviewMode);
    const QSize before = shown().size();
    seen.ended.clear();
    applyOptions([](HDROptionsWindow& o) { o.m_pPreviewSizeSpinBox->setValue(0.3); });
    EXPECT_LT(shown().width(), before.width()) << "the new preview size waited for another recalculation";
    EXPECT_TRUE(seriesStepThenChain()) << "the windows after the options";
    EXPECT_TRUE(w.m_pPresetsDockWidget->IsPreviewTimerActive());

    // The fusion dock in front (its tab), another HDR operator chosen: the
    // series' step under its window, and the fusion dock stays in front.
    w.m_pHDROperatorDock->setVisible(true);
    ASSERT_FALSE(w.m_pPostProcessingDockWidget->isVisible());
    seen.ended.clear();
    auto* operators = w.m_pHDROperatorDock->m_pOperatorListWidget;
    ASSERT_GT(operators->count(), 1);
    operators->setCurrentRow(operators->currentRow() == 0 ? 1 : 0);
    ASSERT_EQ(seen.ended.size(), 1u);
    EXPECT_EQ(seen.ended[0].categories, std::set<unsigned int>{3});
    EXPECT_TRUE(w.m_pHDROperatorDock->isVisible());
    EXPECT_TRUE(w.m_pExposureSeriesDock->isVisible());

    const QString terminal = standardError.Take();
    EXPECT_FALSE(terminal.contains("Speichern")) << terminal.toStdString();
}

// The journey on a 24-megapixel photo: loading, applied options and
// saving a 16-bit TIFF each show their window after the delay the option
// gives; a chain with a luminance denoiser at full size shows its window
// after half a second with the option "nach 1/2 Sekunden", its stop button
// ends the run within a second, keeps the picture and shows the stop notice
// over it, and the refresh button starts it again.
TEST_F(ProgressWindowsTest, AStoppedRunOnA24MegapixelPhotoKeepsThePicture)
{
    const QString path = photoAt("photo24.jpg", "6000x4000!");
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    HDRMainWindow& w = *window;
    w.show();

    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    ASSERT_EQ(w.m_pExposureSeries->m_iWidth, 6000);
    const std::vector<SSeenWindow> builds = seen.titled("Bildvorbereitung");
    ASSERT_FALSE(builds.empty());
    EXPECT_GE(builds.front().shownAfterMs, 0);
    // "At once": the window shows with the first report of the work, which
    // on a loaded two-core machine can come more than half a second after
    // the start.
    constexpr qint64 kAtOnceMs = 1000;
    EXPECT_LT(builds.front().shownAfterMs, kAtOnceMs) << "\"ProgressBar Immer\" shows the load at once";
    for (const SSeenWindow& check : seen.titled("Bilder laden"))
        EXPECT_TRUE(check.shownAfterMs == -1 || check.shownAfterMs >= 1000) << check.shownAfterMs;

    // Options applied: the series' step and the chain show their windows.
    seen.ended.clear();
    applyOptions([](HDROptionsWindow& o) { o.m_pQualitySlider->SetValueF(0.2f); });
    EXPECT_TRUE(seriesStepThenChain()) << "the windows after the options";

    // Saving a 16-bit TIFF recalculates at full size first, then writes.
    seen.ended.clear();
    ASSERT_EQ(w.saveResultImage(file("result.tiff")), 0);
    const std::vector<SSeenWindow> saves = seen.titled("Bild speichern");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_GE(saves[0].shownAfterMs, 0);
    EXPECT_LT(saves[0].shownAfterMs, kAtOnceMs);
    EXPECT_TRUE(saves[0].log.contains("Speichern erfolgreich")) << saves[0].log.toStdString();
    EXPECT_EQ(identify(file("result.tiff")), "6000 4000 16");

    // Full size, and windows only after half a second from now on.
    click(w.m_pImagePreview->m_pPreviewModeButton);
    ASSERT_FALSE(COptions::getInstance().m_bPreviewMode);
    w.m_pOptionsWindow->m_pProgressBarComboBox->setCurrentIndex(1);
    const QImage before = shown();
    const quint64 resultBefore = resultChecksum();
    ASSERT_EQ(CPostProcessing::GetBufferSize(), QSize(6000, 4000));

    // The stop button, 100 ms after the window appeared.
    QElapsedTimer sinceStop;
    seen.onShown = [&](HDRProgressWindow& progress) {
        QTimer::singleShot(100, &progress, [&progress, &sinceStop] {
            ASSERT_TRUE(progress.StopButton()->isEnabled());
            sinceStop.start();
            click(progress.StopButton());
        });
    };
    // The luminance denoiser the catalogue offers (the unmasked ones it does
    // not), at its defaults: on many cores over before the stop could come.
    // The run gets one stripe, whatever machine the test runs on: about two
    // seconds on a current core, so the stop at some 600 ms meets it running
    // on a core three times as fast, and on two cores the window's own
    // thread keeps a core to click with.
    const int threads = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(1);
    const auto restoreThreads = qScopeGuard([threads] { MP_UI_SetIdealThreadCount(threads); });
    QListWidgetItem* denoiser = catalogueItem("MP_calcPixelMaskDeNoiseLumHD");
    ASSERT_NE(denoiser, nullptr);
    seen.ended.clear();
    QElapsedTimer runTime;
    runTime.start();
    ASSERT_NE(w.m_pPostProcessingDockWidget->addNewOperator(denoiser), nullptr);
    ASSERT_TRUE(sinceStop.isValid()) << "the run ended after " << runTime.elapsed()
                                     << " ms, before its window appeared and its stop button was clicked";
    const qint64 stopMs = sinceStop.elapsed();
    ASSERT_EQ(seen.titled("Tonemapping").size(), 1u);
    const SSeenWindow run = seen.titled("Tonemapping")[0];
    EXPECT_GE(run.shownAfterMs, 450) << "\"nach 1/2 Sekunden\"";
    EXPECT_LT(stopMs, 1000) << "the stop button took " << stopMs << " ms to end the run";
    EXPECT_EQ(stopNoticeOver(shown(), before), "") << "the stopped run changed the shown picture";
    EXPECT_EQ(resultChecksum(), resultBefore) << "the stopped run left a half-done result to save";
    EXPECT_TRUE(w.m_pImagePreview->GetRefreshButtonEnabled());

    // Started again with the refresh button, and stopped again.
    sinceStop.invalidate();
    seen.ended.clear();
    click(w.m_pImagePreview->m_pRefreshButton);
    ASSERT_TRUE(sinceStop.isValid()) << "refresh did not start the run again";
    EXPECT_LT(sinceStop.elapsed(), 1000);
    EXPECT_EQ(seen.titled("Tonemapping").size(), 1u);
    EXPECT_EQ(stopNoticeOver(shown(), before), "");
    EXPECT_EQ(resultChecksum(), resultBefore);
    EXPECT_TRUE(w.m_pImagePreview->GetRefreshButtonEnabled());
    seen.onShown = nullptr;
}

// The selective painter's composite picture is read under the window the
// painter asks for ("Bild einladen"), not silently.
TEST_F(ProgressWindowsTest, ThePaintersCompositePictureLoadsUnderItsWindow)
{
    const QString path = photoAt("photo.jpg", "800x600!");
    const QString composite = photoAt("composite.jpg", "1024x768!");
    ASSERT_FALSE(path.isEmpty() || composite.isEmpty()) << "ImageMagick convert is needed";
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    CSelectivePainter* painter = w.findChild<CSelectivePainter*>(QStringLiteral("selective_painter_window"));
    ASSERT_NE(painter, nullptr);

    // The file dialog is answered as the user would: the picture, "Open".
    QTimer answer;
    answer.setInterval(50);
    QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(top); dialog && dialog->isVisible())
                if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                    name->setText(composite);
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(name, &enter);
                }
    });
    bool loaded = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, painter, [&] {
        if (!painter->isVisible())
            return;
        poll.stop();
        QApplication::processEvents();
        painter->GetMaskContainer()->OnSelectMask(CSePa_MaskDescription(CSePa_MaskDescription::eTYPE_COMPOSITE, 0u));
        seen.ended.clear();
        answer.start();
        click(painter->GetMaskControls()->CompositeThumbnail());
        answer.stop();
        loaded = painter->GetMaskContainer()->GetSelectedMaskParam().strCOM_ImagePath == composite;
        painter->OnClose();
    });
    poll.start();
    click(w.m_pPostProcessingDockWidget->m_pSelectivePainterOpenButton);
    ASSERT_TRUE(loaded) << "the composite picture was not taken";
    const std::vector<SSeenWindow> loads = seen.titled("Bild einladen");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].categories, std::set<unsigned int>{1});
    EXPECT_GE(loads[0].shownAfterMs, 0);
}
