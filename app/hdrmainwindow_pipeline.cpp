// The main road of the program: opening pictures into a new exposure series,
// the first calculation of the operator chain and the refresh of the central
// preview after each change.
#include "hdrmainwindow.h"

#include "geometrypainter.h"

#include "chainprogress.h"

#include "hdrrawdevelopmentwindow.h"

#include "enginelock.h"
#include "project/projectmanager.h"
#include "exposureseries.h"
#include "hdrcomparedockwidget.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrhistogramdockwidget.h"
#include "hdrinfodockwidget.h"
#include "hdrtimelinedockwidget.h"
#include "hdrimagepreview.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpresetsdockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "imageloader.h"
#include "modelsettings.h"
#include "options.h"
#include "postprocessing/CPostProcessing.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QScopedValueRollback>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QToolBar>

#include <cstdlib>
#include <iostream>
#include <iterator>

#include "GUI_MessageBox.h"
#include "MP_calc_display.h"
#include "MP_settings.h"

std::function<void(const QString&, const QString&)> HDRMainWindow::s_LoadErrorReport;
HDRMainWindow::ILoadDialogs* HDRMainWindow::s_pLoadDialogs = nullptr;

namespace {

// What the preview reads of the application, answered from the main window.
class CPreviewHost : public QObject, public IImagePreviewHost
{
public:
    explicit CPreviewHost(HDRMainWindow* window) : QObject(window), m_pWindow(window) {}
    ~CPreviewHost() override
    {
        if (HDRImagePreview::Host() == this)
            HDRImagePreview::SetHost(nullptr);
    }
    bool PreviewModeFlag() const override { return COptions::getInstance().m_bPreviewMode; }
    bool RealTimeModeFlag() const override { return COptions::getInstance().m_bRealTimeMode; }
    CExposureSeries* Series() const override { return m_pWindow->m_pExposureSeries; }
    QPixmap SourceImage() override { return m_pWindow->GetSourceImage(); }
    QPixmap ResultImage() override { return m_pWindow->GetResultImage(); }
    QString ReplaceStyleSheetCodes(const QString& text) const override
    {
        return m_pWindow->ReplaceStyleSheetCodes(text, 0);
    }
    void ChangePending() override { m_pWindow->noteRecalculation(); }
    void UpdateRadarLabel(float x, float y) override
    {
        if (m_pWindow->m_pPostProcessingDockWidget)
            m_pWindow->m_pPostProcessingDockWidget->UpdateRadarLabel(x, y);
    }
    bool PostProcessingDockVisible() const override
    {
        return m_pWindow->m_pPostProcessingDockWidget && m_pWindow->m_pPostProcessingDockWidget->isVisible();
    }
    void Mirror() override { m_pWindow->Mirror(); }
    void Flip() override { m_pWindow->Flip(); }
    void RotateLeft() override { m_pWindow->RotateLeft(); }
    void RotateRight() override { m_pWindow->RotateRight(); }
    void ImageCrop() override { m_pWindow->OnImageCrop(); }

    // The chain shown when no preset has been chosen: no operator, so the
    // result is the HDR picture itself.
    CPostProcessing m_DefaultChain;

private:
    HDRMainWindow* m_pWindow;
};

CPreviewHost* s_pPreviewHost = nullptr;

constexpr unsigned int kCheckProgressDelayMs = 1000;

// The working picture of the series: the preview-size one in preview mode.
struct SWorkingPicture
{
    const unsigned short* buffer = nullptr;
    int width = 0;
    int height = 0;
};

// A run that the user may stop works in this second buffer while the
// result the preview shows stays where it is; the two change places, so
// keeping the result costs no copy. Stopped, the result comes back; done,
// the old one waits here for the next run.
struct SSpareResult
{
    unsigned short* buffer = nullptr;
    QSize size;
} s_SpareResult;

SWorkingPicture workingPicture(const CExposureSeries* series)
{
    if (!series)
        return {};
    const bool preview = COptions::getInstance().m_bPreviewMode;
    if (preview && series->m_pBufferPrev)
        return {series->m_pBufferPrev, series->m_iWidthPrev, series->m_iHeightPrev};
    if (series->m_pBuffer)
        return {series->m_pBuffer, series->m_iWidth, series->m_iHeight};
    return {series->m_pBufferPrev, series->m_iWidthPrev, series->m_iHeightPrev};
}

} // namespace

void HDRMainWindow::connectPipeline()
{
    s_pPreviewHost = new CPreviewHost(this);
    HDRImagePreview::SetHost(s_pPreviewHost);
    connectSeriesHDRHost();
    if (m_pImagePreview) {
        // The main window's handlers run before the preview's own reactions.
        connect(m_pImagePreview, &HDRImagePreview::previewModeButtonToggled, this, &HDRMainWindow::previewModeToggled);
        connect(m_pImagePreview, &HDRImagePreview::realTimeButtonToggled, this, &HDRMainWindow::realTimeModeToggled);
        connect(m_pImagePreview, &HDRImagePreview::refreshButtonClicked, this, &HDRMainWindow::refreshClicked);
    }
    if (loadImageAct) {
        loadImageAct->setEnabled(true);
        connect(loadImageAct, &QAction::triggered, this, [this] { loadImageFromAction(); });
    }
    if (postProcessingAct)
        connect(postProcessingAct, &QAction::triggered, this, &HDRMainWindow::postProcessing);
    if (saveResultImageAct)
        connect(saveResultImageAct, &QAction::triggered, this, [this] { saveResultImage(); });
    if (createExposureSeriesAct)
        connect(createExposureSeriesAct, &QAction::triggered, this, [this] { createExposureSeries(); });
    if (stackImagesAct)
        connect(stackImagesAct, &QAction::triggered, this, &HDRMainWindow::loadAndStackImages);
    // Enabled once a picture is loaded.
    if (rawModuleAct)
        connect(rawModuleAct, &QAction::triggered, this, &HDRMainWindow::rawModule);
}

void HDRMainWindow::SetPreviewRadiusText(const QString& text)
{
    if (m_pImagePreview)
        m_pImagePreview->SetRadiusText(text);
}

void HDRMainWindow::releasePipeline()
{
    std::free(s_SpareResult.buffer);
    s_SpareResult = {};
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    m_pCurrentPostProcessing = nullptr;
}

void HDRMainWindow::reportLoadError(const QString& text)
{
    m_sLastLoadError = text;
    std::cout << "HDRMainWindow::loadExposureLatitude() -> " << text.toStdString() << std::endl;
    if (s_LoadErrorReport)
        s_LoadErrorReport(tr("Fehler"), text);
    else
        GUI::Information(this, tr("Fehler"), text, tr("OK"), true);
}

void HDRMainWindow::ShowFilterPluginModeInformation(int type)
{
    static const char* const texts[] = {
        QT_TR_NOOP("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."),
        QT_TR_NOOP("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."),
        QT_TR_NOOP("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."),
        QT_TR_NOOP("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."),
        QT_TR_NOOP("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen "
                   "Sie den Stand-Alone-Modus."),
        QT_TR_NOOP("Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden."),
    };
    if (type < 0 || type >= static_cast<int>(std::size(texts)))
        return;
    const QString text = tr(texts[type]);
    if (s_LoadErrorReport)
        s_LoadErrorReport(tr("Info"), text);
    else
        GUI::Information(this, tr("Info"), text, tr("Ok"), true);
}

QString HDRMainWindow::LoadDialogStartFolder(int optionFolder, bool handOverSource) const
{
    QString folder = pathfromFolderSettings(QStringLiteral("lastDialogPath"));
    const QString option = m_pOptionsWindow ? m_pOptionsWindow->GetPath(optionFolder) : QString();
    if (!option.isEmpty())
        folder = option;
    if (handOverSource && !m_sSourcePath.isEmpty())
        folder = m_sSourcePath;
    return DialogStartFolder(folder);
}

void HDRMainWindow::RememberLoadDialogFolder(int optionFolder, const QString& chosen) const
{
    if (chosen.isEmpty())
        return;
    if (m_pOptionsWindow && !m_pOptionsWindow->GetPath(optionFolder).isEmpty())
        return;
    pathToFolderSettings(chosen, QStringLiteral("lastDialogPath"), true);
}

QStringList HDRMainWindow::AskLoadDialog(bool several, const QString& title, int optionFolder, bool handOverSource,
                                         QString* filter)
{
    const QString start = LoadDialogStartFolder(optionFolder, handOverSource);
    QStringList chosen;
    if (s_pLoadDialogs)
        chosen = several ? s_pLoadDialogs->OpenFiles(title, start, m_sLoadImageFilter, filter)
                         : QStringList{s_pLoadDialogs->OpenFile(title, start, m_sLoadImageFilter, filter)};
    else if (several)
        chosen = QFileDialog::getOpenFileNames(this, title, start, m_sLoadImageFilter, filter);
    else
        chosen = QStringList{QFileDialog::getOpenFileName(this, title, start, m_sLoadImageFilter, filter)};
    chosen.removeAll(QString());
    return chosen;
}

QString HDRMainWindow::ImageFileDialog()
{
    const QString path = AskLoadDialog(false, tr("Bild einladen"), HDROptionsWindow::PATH_SINGLE, true, nullptr).value(0);
    RememberLoadDialogFolder(HDROptionsWindow::PATH_SINGLE, path);
    return path;
}

QStringList HDRMainWindow::ImageFilesDialog()
{
    return AskLoadDialog(true, tr("Bilder auswählen"), HDROptionsWindow::PATH_SINGLE, false, nullptr);
}

QStringList HDRMainWindow::ImageFilesDialogSRTrainImages()
{
    const QStringList paths = ImageFilesDialog();
    if (!paths.isEmpty())
        RememberLoadDialogFolder(HDROptionsWindow::PATH_SINGLE, paths.first());
    return paths;
}

void HDRMainWindow::loadImageFromAction(QString path, bool newProject)
{
    if (m_sPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    loadImage(path, newProject);
}

void HDRMainWindow::loadImage(QString path, bool newProject)
{
    if (m_sPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    // The work on screen is offered for saving before a new picture is
    // chosen; a cancel leaves it as it is, with no dialog in between. It
    // stays on screen until the new picture has loaded.
    const QScopedValueRollback<bool> offered(m_bUnsavedWorkOffered);
    if (newProject && m_pExposureSeries && !m_bUnsavedWorkOffered) {
        if (!offerUnsavedWork())
            return;
        m_bUnsavedWorkOffered = true;
    }
    if (path.isEmpty()) {
        QString filter = fileFilterFromSettings();
        path = AskLoadDialog(false, tr("color lumetra Einzelbild laden"), HDROptionsWindow::PATH_SINGLE, false, &filter)
                   .value(0);
        if (path.isEmpty())
            return;
        RememberLoadDialogFolder(HDROptionsWindow::PATH_SINGLE, path);
        fileFilterToSettings(filter);
    }
    HandleValue(QStringLiteral("m_iSingleImagesLoaded"), 1);
    loadExposureLatitude(QStringList{path}, newProject);
}

void HDRMainWindow::loadExposureLatitudeFromAction(QStringList paths, bool newProject)
{
    if (m_sPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    loadExposureLatitude(paths, newProject);
}

void HDRMainWindow::loadExposureLatitude(QStringList paths, bool newProject)
{
    const QScopedValueRollback<bool> offered(m_bUnsavedWorkOffered);
    if (newProject && m_pExposureSeries && !m_bUnsavedWorkOffered) {
        if (!offerUnsavedWork())
            return;
        m_bUnsavedWorkOffered = true;
    }
    if (paths.isEmpty()) {
        QString filter = fileFilterFromSettings();
        paths = AskLoadDialog(true, tr("Bildsequenz laden"), HDROptionsWindow::PATH_SERIES, false, &filter);
        if (!paths.isEmpty()) {
            RememberLoadDialogFolder(HDROptionsWindow::PATH_SERIES, paths.first());
            fileFilterToSettings(filter);
            HandleValue(QStringLiteral("m_iExposureSeriesLoaded"), 1);
            HandleValue(QStringLiteral("m_iExposureSeriesImagesLoaded"), int(paths.size()));
            HandleValue(QStringLiteral("m_iSeriesHighestImageAmount"), int(paths.size()));
        }
    }
    if (paths.isEmpty())
        return;
    m_sLastLoadError.clear();
    // Every file is checked in parallel before anything of the current
    // series is given up: a file that is no picture, or one too large to
    // work on, leaves it as it was.
    QStringList candidates;
    LoadProblems refused;
    {
        // The check of a few files is quick: its window waits a second.
        const HDRProgressThread progress(1, kCheckProgressDelayMs);
        CImageLoader loader;
        // The refused files are named below, once, in one message.
        loader.m_bReportProblems = false;
        for (const QString& p : paths)
            loader.Enqueue(p, false);
        loader.Load();
        for (int i = 0; i < paths.size(); ++i) {
            if (i < loader.m_vecBitmaps.size() && loader.m_vecBitmaps[i])
                candidates << paths[i];
            else
                refused.append({loader.m_vecProblems.value(i, CImageFileAccess::ELoadProblem::NotAPicture), paths[i]});
        }
    }
    // A series holds one picture: the first file that loads is opened, the
    // others are named in the load's one message. A file that passed its
    // check may still fail to decode; the next one is tried then.
    QString kept;
    QStringList notOpened;
    {
        // The attempts' problems wait for the one message below.
        LoadProblems* const collecting = m_pCollectedLoadProblems;
        m_pCollectedLoadProblems = &refused;
        const auto restore = qScopeGuard([this, collecting] { m_pCollectedLoadProblems = collecting; });
        for (const QString& candidate : std::as_const(candidates)) {
            if (!kept.isEmpty()) {
                notOpened << candidate;
                continue;
            }
            const qsizetype before = refused.size();
            const CExposureSeries* current = m_pExposureSeries;
            QVector<SExposure> picture(1);
            picture[0].m_strPath = candidate;
            loadExposureLatitudeVecSExp(picture, newProject);
            if (refused.size() > before)
                continue;
            // Loaded (a series of its own), or the user kept the current
            // work (the save question, the RAW loading options), which may
            // show this very file.
            if (m_pExposureSeries && m_pExposureSeries != current && m_pExposureSeries->m_pMaster
                && m_pExposureSeries->m_pMaster->m_strFilePath == candidate)
                kept = candidate;
            else
                break;
        }
    }
    if (kept.isEmpty()) {
        if (!refused.isEmpty())
            reportLoadProblems(refused);
    } else if (!notOpened.isEmpty() || !refused.isEmpty()) {
        reportSeveralFiles(kept, notOpened, refused);
    }
}

QStringList HDRMainWindow::LoadProblemLines(const LoadProblems& refused)
{
    QStringList lines;
    QVector<CImageFileAccess::ELoadProblem> reasons;
    for (const auto& entry : refused)
        if (!reasons.contains(entry.first))
            reasons.append(entry.first);
    for (CImageFileAccess::ELoadProblem reason : reasons) {
        // A path that names no file, or a folder, is given whole: its name
        // alone may not say which one was meant.
        const bool whole = reason == CImageFileAccess::ELoadProblem::NotAFile
                           || reason == CImageFileAccess::ELoadProblem::Folder;
        QStringList names;
        for (const auto& entry : refused)
            if (entry.first == reason)
                names << (whole ? entry.second : QFileInfo(entry.second).fileName());
        // Reason and names as the language writes them ("… : …" in French).
        lines << tr("%1: %2").arg(CLoadThread::ProblemText(reason), names.join(QStringLiteral(", ")));
    }
    return lines;
}

void HDRMainWindow::reportLoadProblems(const LoadProblems& refused)
{
    if (m_pCollectedLoadProblems) {
        *m_pCollectedLoadProblems += refused;
        return;
    }
    reportLoadError(LoadProblemLines(refused).join(QLatin1Char('\n')));
}

void HDRMainWindow::reportSeveralFiles(const QString& kept, const QStringList& notOpened, const LoadProblems& refused)
{
    QStringList lines = LoadProblemLines(refused);
    lines << tr("Eine Bildserie enthält ein einzelnes Bild. Geöffnet wurde: %1").arg(QFileInfo(kept).fileName());
    if (!notOpened.isEmpty()) {
        QStringList names;
        for (const QString& path : notOpened)
            names << QFileInfo(path).fileName();
        lines << tr("Nicht geöffnet: %1").arg(names.join(QStringLiteral(", ")));
    }
    QString stack = stackImagesAct ? stackImagesAct->text() : tr("Bildsequenz stapeln...");
    stack.remove(QLatin1Char('&'));
    const QString menu = fileMenu ? fileMenu->title().remove(QLatin1Char('&')) : tr("Datei");
    lines << tr("Mehrere Aufnahmen fasst „%1“ im Menü „%2“ zu einem Bild zusammen.").arg(stack, menu);
    const QString text = lines.join(QLatin1Char('\n'));
    std::cout << "HDRMainWindow::loadExposureLatitude() -> " << text.toStdString() << std::endl;
    if (s_LoadErrorReport)
        s_LoadErrorReport(tr("Info"), text);
    else
        GUI::Information(this, tr("Info"), text, tr("OK"), true);
}

bool HDRMainWindow::prepareExposureSeries()
{
    bool result = true;
    if (!m_pExposureSeries) {
        if (m_pRAWDevelopmentWindow && MP_UI_GetRawDevOnLoadMode() == 1
            && m_pRAWDevelopmentWindow->m_pShowAgainCheckBox->isChecked()) {
            rawDevelopment();
            result = m_pRAWDevelopmentWindow->m_bConfirmed;
        }
        if (m_pHDROperatorDock)
            m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
        m_pExposureSeries = new CExposureSeries();
    }
    StoreHDROperatorInSeries();
    TakeRawLoadingOptions();
    return result;
}

void HDRMainWindow::TakeRawLoadingOptions()
{
    if (!m_pRAWDevelopmentWindow)
        return;
    // The float-map row order belongs to the hand-over, not to the window.
    const bool topDown = ModelSettings().m_Raw.m_bFloatMapRowsTopDown;
    ModelSettings().m_Raw = m_pRAWDevelopmentWindow->GetRawLoadingOptions();
    ModelSettings().m_Raw.m_bFloatMapRowsTopDown = topDown;
}

void HDRMainWindow::rawDevelopment()
{
    if (!m_pRAWDevelopmentWindow)
        return;
    m_pRAWDevelopmentWindow->exec();
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << "rawDevelopment: " << (m_pRAWDevelopmentWindow->m_bConfirmed ? 1 : 0) << std::endl;
}

std::function<bool(const QString&, const QString&)> HDRMainWindow::s_ResetQuestion;

bool HDRMainWindow::askResetQuestion(const QString& title, const QString& text)
{
    if (!SafetyQuestionsOn())
        return true;
    if (s_ResetQuestion)
        return s_ResetQuestion(title, text);
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.SetYesIsStandardButton();
    box.exec();
    return box.YesClicked();
}

void HDRMainWindow::resetInterfaceSettings()
{
    if (!askResetQuestion(tr("Interface zurücksetzen"),
                          tr("Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?")))
        return;
    OnlineStatisticCallCounter(QStringLiteral("0503_ResetUI"));
    // As the user's choices, so that every handler of the menus runs.
    styleSheetAct[2]->activate(QAction::Trigger);
    fontSizeAct[1]->activate(QAction::Trigger);
    restoreDefaultWindowStateAct->activate(QAction::Trigger);
}

void HDRMainWindow::resetGfxCalcSettings()
{
    if (!askResetQuestion(tr("Berechnungseinstellungen zurücksetzen"),
                          tr("Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?")))
        return;
    OnlineStatisticCallCounter(QStringLiteral("0504_ResetCalcSettings"));
    const bool postProcessing = postProcessingAct && postProcessingAct->isChecked();
    if (postProcessing && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    if (m_pRAWDevelopmentWindow) {
        m_pRAWDevelopmentWindow->ResetToDefaultValues();
        // The recalculation below reads the loading options of the model,
        // which otherwise follow the window only when it closes.
        TakeRawLoadingOptions();
    }
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->OptimizeReset();
    if (m_pOptionsWindow)
        m_pOptionsWindow->ResetToDefaults(false, false, true, false, false);
    if (postProcessing) {
        if (m_pPresetsDockWidget)
            m_pPresetsDockWidget->CreateAllPreviews(true);
        return;
    }
    if (m_pExposureSeries) {
        m_pExposureSeries->HasStateChanged(true);
        {
            QMutexLocker<QRecursiveMutex> lock(&EngineLock());
            m_pExposureSeries->HDR(false, true);
        }
        updateExposureDisplay(true, true, false);
    }
}

void HDRMainWindow::rawDevelopmentActionClicked()
{
    OnlineStatisticCallCounter(QStringLiteral("0209_ImagePreparation"));
    rawDevelopment();
}

bool HDRMainWindow::offerUnsavedWork()
{
    return Project().offerUnsavedWork();
}

bool HDRMainWindow::resetForNewPictures()
{
    // The question was answered already: "Nein" left the work unsaved, and
    // asking again would ask about work the user has given up.
    const int ask = MP_UI_GetAskForSaveProjectMode();
    if (m_bUnsavedWorkOffered)
        MP_UI_SetAskForSaveProjectMode(0);
    const bool reset = newProject();
    MP_UI_SetAskForSaveProjectMode(ask);
    return reset;
}

void HDRMainWindow::loadExposureLatitudeVecSExp(QVector<SExposure>& pictures, bool newProject)
{
    // The series built aside sets the global when it is made and clears it
    // when a failed load drops it; the docks read the picture on screen.
    const auto currentSeries = qScopeGuard([this] { g_pExposureSeries = m_pExposureSeries; });
    CExposureSeries* previous = m_pExposureSeries;
    // The new series is built aside; it replaces the current one only once
    // it holds a picture, so a failed load keeps what the user had.
    m_pExposureSeries = nullptr;
    if (!prepareExposureSeries()) {
        // The user left the RAW loading options without confirming: the
        // load stops, and the work on screen stays as it was, as after a
        // cancel in the file dialog or the save question.
        delete m_pExposureSeries;
        m_pExposureSeries = previous;
        return;
    }
    CExposureSeries* series = m_pExposureSeries;
    if (!newProject && previous) {
        series->m_strKernel = previous->m_strKernel;
        std::copy(&previous->m_afParams[0][0], &previous->m_afParams[0][0] + MP_MAX_PARAMETER * MP_MAX_PARAMETERSETS,
                  &series->m_afParams[0][0]);
    }
    {
        // Loading and preparing, and each step of the loading options that
        // is on: alignment, exposure optimisation, de-ghosting.
        const SRawLoadingOptions& raw = ModelSettings().m_Raw;
        const bool align = raw.m_bAlignmentGroup &&
                           (raw.m_bAlignmentDisplacement || raw.m_bAlignmentDetail || raw.m_bAlignmentMicroDetails);
        const unsigned int steps = 3 + (align ? 1 : 0) + (raw.m_bOptimizeGroup ? 1 : 0) + (raw.m_bDeGhostGroup ? 1 : 0);
        const HDRProgressThread progress(steps, getProgressThreadDelay());
        // A new project's series is not the work yet: its first fusion does
        // not mark the current work changed.
        if (newProject)
            m_pExposureSeries = previous;
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        series->RememberState();
        series->AddSeries(pictures);
        m_pExposureSeries = series;
    }
    if (series->m_vecExposures.isEmpty()) {
        // The check passed on the file's header, but its content could not
        // be read as a whole picture.
        QVector<QPair<CImageFileAccess::ELoadProblem, QString>> refused;
        for (const SExposure& e : pictures)
            refused.append({series->m_eLoadProblem, e.m_strPath});
        delete series;
        m_pExposureSeries = previous;
        reportLoadProblems(refused);
        return;
    }
    if (newProject) {
        // A new picture starts a new project, once it is known to load: the
        // reset offers unsaved work for saving first (unless the load asked
        // before its dialog), and a cancelled or failed save keeps that work
        // and drops the new picture.
        m_pExposureSeries = previous;
        if (!resetForNewPictures()) {
            m_pExposureSeries = previous;
            delete series;
            return;
        }
        previous = m_pExposureSeries; // the reset has released the old series
        m_pExposureSeries = series;
        StoreHDROperatorInSeries();
        // The series was weighed before the reset put the exposure dock's
        // preset back: it is weighed as the dock now shows.
        series->CalcGlobalHDRWeightsBySelectedIndex();
    }
    if (m_pCurrentPostProcessing && m_pCurrentPostProcessing->m_pAccordingExposureSeries == previous)
        m_pCurrentPostProcessing->SetAccordingExposureSeries(nullptr);
    delete previous;
    // A new project's first result is fitted into the view again.
    if (newProject)
        m_bFirstCalculation = true;
    std::cout << "HDRMainWindow::loadExposureLatitudeVecSExp() -> loaded \""
              << (series->m_pMaster ? series->m_pMaster->m_strFilePath.toStdString() : std::string()) << "\" "
              << series->m_iWidth << "x" << series->m_iHeight << std::endl;
    HandleValue(QStringLiteral("m_iRawDevMotiv%1")
                    .arg(m_pRAWDevelopmentWindow ? m_pRAWDevelopmentWindow->getImageTypeIndex() : 0),
                1);
    postLoad(false, false);
    HistoryCreateEntry(false);
    // The first fusion and the preset the load applies give the picture as
    // opened: nothing of the user's is unsaved until the first edit.
    if (newProject) {
        Project().SetUnsavedChanges(false);
        updateWindowTitle();
    }
}

void HDRMainWindow::postLoad(bool fromProject, bool postProcessingMode)
{
    const bool working = !fromProject || postProcessingMode;
    // The effects find their textures from the first opened picture on.
    LoadAllTexturesIfNeeded();
    MP_UI_SetDisplayGammaHDRMode(0);
    updateExposureDisplay(false, true, false);
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->setVisible(!working);
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->setVisible(!working);
    if (m_pExifDock && showExifAct)
        m_pExifDock->setVisible(showExifAct->isChecked());
    if (m_pHistogramDock && showHistogramMenuAct)
        m_pHistogramDock->setVisible(showHistogramMenuAct->isChecked());
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->setVisible(working);
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->setVisible(working);
    m_pLastProcessedChain = nullptr;
    if (m_pImagePreview) {
        m_pImagePreview->setVisible(true);
        m_pImagePreview->SetPreviewButtonVisible(MP_UI_GetPreviewScalingFactor() < 1.0f);
    }
    if (toolBar)
        toolBar->setVisible(true);
    if (toolBarImage)
        toolBarImage->setVisible(true);
    if (m_pExposureSeries && m_pExposureSeries->HasStateChanged(true) && m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
    // The start screen gives way to the information dock of the work.
    if (m_pInfoDockWidgetStart)
        m_pInfoDockWidgetStart->setVisible(false);
    if (m_pInfoDockWidget && showInfoAct) {
        showInfoAct->setEnabled(true);
        m_pInfoDockWidget->EnableFixedSize(true);
        m_pInfoDockWidget->setVisible(showInfoAct->isChecked());
    }
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->ScrollToCenter();
    if (frameColorAct)
        frameColorAct->setEnabled(true);
    if (saveProjectAsAct)
        saveProjectAsAct->setEnabled(true);
    for (QAction* undo : {setUndoAct, timelineWindowAct, rawModuleAct})
        if (undo)
            undo->setEnabled(true);
    setupToolBar(true);
    if (working)
        postProcessing();
    else
        updateDockWidgets(DOCK_EXPOSURE);
    if (m_pCompareDock && compareWindowAct)
        m_pCompareDock->setVisible(compareWindowAct->isChecked());
    if (m_pTimelineDock && timelineWindowAct)
        m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
    FitToScreenOnFirstCalculation();
}

void HDRMainWindow::updateExposureDisplay(bool showSelected, bool updatePreview, bool dockFlag)
{
    QAction* const actions[] = {postProcessingAct,   saveResultImageAct,         printResultImageAct,
                                clipboardResultImageAct, showExifAct,           showHistogramAct,
                                showHistogramMenuAct,  sendResultImageToAct,     sendResultImageToLumetraAct,
                                createExposureSeriesAct, sequencePlayerAct,    panoramaViewAct,
                                showFullscreenAct};
    const bool hasPictures = m_pExposureSeries && !m_pExposureSeries->m_vecExposures.isEmpty();
    if (hasPictures) {
        if (showSelected && m_pSelectedExposure) {
            if (updatePreview && m_pImagePreview) {
                CExposure* e = m_pSelectedExposure;
                QPixmap pm;
                if (m_bSelectedExposureColour) {
                    pm = e->CreatePixmap(-1, -1);
                } else {
                    pm = e->CreatePixmapFromWeightmap(-1, -1);
                    updateDockHistogram(e, false);
                }
                if (!pm.isNull())
                    m_pImagePreview->SetPixmap(pm);
            }
        } else {
            if (updatePreview && m_pImagePreview) {
                const QPixmap pm = m_pExposureSeries->CreatePixmap(-1, -1);
                if (!pm.isNull())
                    m_pImagePreview->SetPixmap(pm);
                updateDockHistogram(m_pExposureSeries, false);
            }
            m_pSelectedExposure = nullptr;
            if (m_pExposureSeriesDock)
                m_pExposureSeriesDock->resetLabelHighlights();
        }
        if (m_pExifDock)
            m_pExifDock->UpdateExif(m_pExposureSeries->m_pMaster);
        if (m_pExposureSeriesDock)
            m_pExposureSeriesDock->UpdateDisplay(m_pExposureSeries, dockFlag);
    } else {
        if (m_pImagePreview)
            m_pImagePreview->Clear();
        if (m_pExposureSeriesDock) {
            m_pExposureSeriesDock->UpdateDisplay(nullptr, dockFlag);
            m_pExposureSeriesDock->resetLabelHighlights();
        }
        if (showHistogramAct)
            showHistogramAct->setIcon(QIcon::fromTheme(QStringLiteral("histogramm")));
    }
    for (QAction* a : actions)
        if (a)
            a->setEnabled(hasPictures);
}

bool HDRMainWindow::applyChainAtWorkingSize(CPostProcessing* chain)
{
    const SWorkingPicture w = workingPicture(m_pExposureSeries);
    if (!chain || !w.buffer)
        return false;
    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    chain->SetAccordingExposureSeries(m_pExposureSeries);
    // Only a result the preview shows is worth keeping; without one a
    // stopped run puts its source picture back, which the preview shows.
    const bool keep = m_pLastProcessedChain && ChainProgress::Stoppable();
    if (keep)
        CPostProcessing::ExchangeBuffer(s_SpareResult.buffer, s_SpareResult.size);
    const QSize size(w.width, w.height);
    if (!CPostProcessing::InitBuffer(w.buffer, size, size, false)) {
        if (keep)
            CPostProcessing::ExchangeBuffer(s_SpareResult.buffer, s_SpareResult.size);
        reportLoadError(tr("Nicht genügend Speicher für die Berechnung."));
        return false;
    }
    m_bChainRunCancelled = false;
    chain->Process(static_cast<unsigned>(m_pExposureSeries->m_iWidth),
                   static_cast<unsigned>(m_pExposureSeries->m_iHeight), false);
    if (m_bChainRunCancelled) {
        if (keep)
            CPostProcessing::ExchangeBuffer(s_SpareResult.buffer, s_SpareResult.size);
        else
            CPostProcessing::InitBuffer(w.buffer, size, size, false);
        // The notice goes over the preview only: the result to save and to
        // work on stays the picture the user had.
        if (m_pImagePreview) {
            const QPixmap pm = CPostProcessing::CreateCancelledPixmap();
            if (!pm.isNull())
                m_pImagePreview->SetPixmap(pm);
        }
        std::cout << "HDRMainWindow::applyChainAtWorkingSize() -> stopped by the user" << std::endl;
        return false;
    }
    // The result holds every change now, a panel value's too.
    chain->m_bPreviewOutdated = false;
    m_pLastProcessedChain = chain;
    return true;
}

void HDRMainWindow::ChainRunCancelled()
{
    m_bChainRunCancelled = true;
    if (m_pImagePreview) {
        m_pImagePreview->SetRefreshButtonEnabled(true);
        // The caller's own "up to date" after the run must not switch it off.
        m_pImagePreview->SetNextRefreshButtonEnabledIgnore(true);
    }
}

void HDRMainWindow::showChainResult()
{
    if (!m_pImagePreview)
        return;
    const QPixmap pm = CPostProcessing::CreatePixmap(true, false);
    if (!pm.isNull())
        m_pImagePreview->SetPixmap(pm);
    updateDockHistogram(nullptr, true);
}

void HDRMainWindow::updateCurrentPostProcessing()
{
    const HDRPresetTimerStopHelper pause;
    CPostProcessing* chain = m_pCurrentPostProcessing;
    if (!chain || !m_pExposureSeries || !workingPicture(m_pExposureSeries).buffer || !m_pImagePreview)
        return;
    updateDockWidgets(DOCK_POSTPROCESSING);
    if (!COptions::getInstance().m_bRealTimeMode) {
        m_pImagePreview->SetRefreshButtonEnabled(true);
        updateSelectedPresetTile(chain, false);
        return;
    }
    updateSelectedPresetTile(chain, true);
    if (chain->m_bForceRecalc || chain->m_bResultOutdated || m_pLastProcessedChain != chain) {
        const CChainProgressScope progress(m_pPostProcessingDockWidget, getProgressThreadDelay());
        if (applyChainAtWorkingSize(chain))
            showChainResult();
    }
    UpdateCompareWindow();
    // The geometry painter shows the result it edits; it follows every
    // recalculation (nothing while it is hidden).
    if (m_pGeometryPainter)
        m_pGeometryPainter->Refresh();
}

void HDRMainWindow::postProcessing()
{
    if (sender() == postProcessingAct && postProcessingAct && postProcessingAct->isCheckable() &&
        !postProcessingAct->isChecked()) {
        updateDockWidgets(DOCK_PRESETS);
        postProcessingAct->setChecked(true);
        return;
    }
    if (!m_pExposureSeries)
        return;
    MP_UI_SetDisplayGammaHDRMode(0);
    if (m_pImagePreview)
        m_pImagePreview->EnableShowLimits();
    // Without real-time mode a change in the exposure view waits for the
    // refresh: it is fused now, so that the chain works on it.
    if (!COptions::getInstance().m_bRealTimeMode && m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible())
        refreshClicked();
    // The presets dock restarts its tiles and applies the selected preset
    // (the first one after a load); without presets the chain without
    // operators shows the HDR picture.
    const CChainProgressScope progress(m_pPostProcessingDockWidget, getProgressThreadDelay());
    if (!restartPresetPreviews()) {
        if (!m_pCurrentPostProcessing)
            m_pCurrentPostProcessing = &s_pPreviewHost->m_DefaultChain;
        CPostProcessing* chain = m_pCurrentPostProcessing;
        chain->m_bForceRecalc = true;
        if (applyChainAtWorkingSize(chain))
            showChainResult();
        chain->m_bForceRecalc = false;
    }
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
    if (m_pExifDock)
        m_pExifDock->UpdateExif(m_pExposureSeries->m_pMaster);
    updateDockWidgets(DOCK_PRESETS);
    UpdateCompareWindow();
}

void HDRMainWindow::showSeriesForEditing()
{
    MP_UI_SetDisplayGammaHDRMode(1);
    if (m_pImagePreview)
        m_pImagePreview->DisableShowLimits();
    // Without pictures this also disables the commands that need a result.
    updateExposureDisplay(false, true, false);
}

void HDRMainWindow::editExposureLatitude()
{
    showSeriesForEditing();
    if (m_pExposureSeriesDock && !m_pExposureSeriesDock->isVisible())
        showResultImage();
    m_pCurrentPostProcessing = nullptr;
    updateDockWidgets(DOCK_EXPOSURE);
    UpdateCompareWindow();
}

void HDRMainWindow::editWeightMaps(bool)
{
    showSeriesForEditing();
    UpdateCompareWindow();
}

void HDRMainWindow::refreshClicked()
{
    m_bChainRunCancelled = false;
    // The view decides what is refreshed: the fusion in the exposure view,
    // the chain in the post-processing view.
    const bool exposureView = m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible();
    if (m_pExposureSeries && m_pCurrentPostProcessing && !exposureView) {
        COptions& options = COptions::getInstance();
        const bool realTime = options.m_bRealTimeMode;
        const bool force = m_pCurrentPostProcessing->m_bForceRecalc;
        options.m_bRealTimeMode = true;
        m_pCurrentPostProcessing->m_bForceRecalc = true;
        updateCurrentPostProcessing();
        options.m_bRealTimeMode = realTime;
        m_pCurrentPostProcessing->m_bForceRecalc = force;
    } else if (m_pExposureSeries && !m_pExposureSeries->m_vecExposures.isEmpty() && m_pImagePreview &&
               m_pImagePreview->GetRefreshButtonEnabled()) {
        bool done = false;
        {
            QMutexLocker<QRecursiveMutex> lock(&EngineLock());
            done = m_pExposureSeries->HDR(false, true);
        }
        if (done)
            updateExposureDisplay(true, true, true);
    }
    // A run the user stopped leaves the button for starting it again.
    if (m_pImagePreview && !m_bChainRunCancelled) {
        m_pImagePreview->SetNextRefreshButtonEnabledIgnore(false);
        m_pImagePreview->SetRefreshButtonEnabled(false);
    }
}

void HDRMainWindow::realTimeModeToggled(bool on)
{
    COptions::getInstance().m_bRealTimeMode = on;
    if (on)
        refreshClicked();
    else if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
}

void HDRMainWindow::previewModeToggled(bool on)
{
    const HDRPresetTimerStopHelper pause;
    COptions::getInstance().m_bPreviewMode = on;
    // The picture model reads the flag from its own settings record.
    ModelSettings().m_bPreviewMode = on;
    if (!m_pExposureSeries || m_pExposureSeries->m_vecExposures.isEmpty())
        return;
    const bool exposureView = m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible();
    const bool withChain = m_pCurrentPostProcessing && !exposureView;
    bool shown = false;
    {
        // The series' step, and the chain after it, at the new size.
        HDRProgressThread progress(withChain ? 1 + ChainProgress::CategoryCount(m_pPostProcessingDockWidget) : 1,
                                   getProgressThreadDelay());
        {
            QMutexLocker<QRecursiveMutex> lock(&EngineLock());
            m_pExposureSeries->HasStateChanged(true);
            m_pExposureSeries->HDR(false, true);
        }
        if (withChain) {
            if (HDRProgressThread::Instance() == &progress)
                ChainProgress::Open(m_pPostProcessingDockWidget);
            shown = applyChainAtWorkingSize(m_pCurrentPostProcessing);
            UpdateCompareWindow();
        }
    }
    if (shown)
        showChainResult();
    else if (!withChain)
        updateExposureDisplay(true, true, true);
    if (m_pImagePreview) {
        m_pImagePreview->SetRefreshButtonEnabled(false);
        m_pImagePreview->actualSizeClicked();
    }
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->UpdateHDRContrastLabel();
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->UpdateRadarLabel(-1.0f, -1.0f);
}

void HDRMainWindow::showLimitsClicked()
{
    if (!m_pExposureSeries)
        return;
    if (m_pCurrentPostProcessing) {
        m_pCurrentPostProcessing->m_bForceRecalc = true;
        updateCurrentPostProcessing();
        m_pCurrentPostProcessing->m_bForceRecalc = false;
        if (m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(false);
    } else {
        updateExposureDisplay(true, true, false);
    }
}

bool HDRMainWindow::fuseSeriesAgain(bool force)
{
    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    m_pExposureSeries->HasStateChanged(true);
    HDRProgressThread scope(1, 0);
    return m_pExposureSeries->HDR(force, true);
}

void HDRMainWindow::showHeatmapClicked()
{
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->SetDepthmapGroupboxVisible(MP_UI_GetHeatmapMode() == 1);
    if (!m_pExposureSeries)
        return;
    // The heat map is drawn by the fusion: it runs again although the
    // pictures did not change.
    if (!fuseSeriesAgain(false))
        return;
    // Where the fused picture is not on screen (the post-processing view
    // with its docks) only the exposure dock follows.
    const bool exposureView = m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible();
    updateExposureDisplay(true, IsFullscreen() || exposureView, true);
}

bool HDRMainWindow::OpenPictureFromMessage(const QString& path)
{
    const QFileInfo info(path);
    // Projects are opened by the project subsystem, not as pictures.
    if (!info.isFile() || path.endsWith(kProjectExtension, Qt::CaseInsensitive))
        return false;
    loadImage(info.absoluteFilePath(), true);
    return m_pExposureSeries != nullptr && m_pExposureSeries->m_pMaster &&
           m_pExposureSeries->m_pMaster->m_strFilePath == info.absoluteFilePath();
}
