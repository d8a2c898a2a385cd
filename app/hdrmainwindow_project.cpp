// The main window's side of project files: it owns the project state
// (CProjectManager) and answers what saving, opening and resetting ask of
// the windows - the questions and messages, the file dialogs, the options,
// the series and the docks. The project commands of the menus end here.
#include "hdrmainwindow.h"

#include "geometrypainter.h"
#include "hdrslider.h"
#include "rawmodule.h"
#include "hdrhistoryview.h"
#include "hdrshortcutwindow.h"
#include "hdraboutwindow.h"
#include "cropwindow.h"
#include "hdrpanoramaview.h"
#include "sequenceplayer.h"
#include "srcomparewindow.h"
#include "stencilpainter.h"

#include "hdrcomparedockwidget.h"

#include "hdrbenchmarkwindow.h"

#include "modelsettings.h"
#include "selectivepainter.h"

#include "enginelock.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdralgorithmbrowser.h"
#include "hdrgradientwindow.h"
#include "hdrpresetcombinewindow.h"
#include "hdrtmstylewindow.h"
#include "hdrdialogs.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdrrawformatwindow.h"
#include "hdrimagepreview.h"
#include "hdrinfodockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "PPGrainPanel.h"
#include "PPPOIPanel.h"
#include "hdrpresetsdockwidget.h"
#include "hdrtimelinedockwidget.h"
#include "options.h"
#include "postprocessing/CPostProcessing.h"
#include "project/databufferstore.h"
#include "project/projectmanager.h"

#include "Helper_ImageBuffer.h"
#include "MP_calc.h"
#include "MP_settings.h"
#include "MP_tmcolormap.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSettings>
#include <QToolBar>

#include <iostream>

// Connects the window's project commands to CProjectManager and answers its requests through
// CMainWindowProjectHost. A command first takes over the buffer option where files are read or
// written, then calls the manager, which calls back into the host for questions, file names, the
// series, the docks and the single reset steps. Whether there is unsaved work is held solely in
// the enabled state of saveProjectAct. connectProject() must run before the commands, and
// releaseProject() ends their use. The three static hooks, when set, take the place of the
// dialogs.
std::function<QString(const QString&, const QString&, bool)> HDRMainWindow::s_ProjectFileDialog;
// The hook's result goes to the caller unchanged, so it has to use the values of the built-in
// questions: 1 for yes, 0 for no and, if its argument is true, -1 for cancel.
std::function<int(bool)> HDRMainWindow::s_ProjectSaveQuestion;
// Receives title and text of a message; no box opens while it is set.
std::function<void(const QString&, const QString&)> HDRMainWindow::s_ProjectMessage;

namespace {

// Built at the first call and kept until the program ends, so the address given to Helper stays
// valid. releaseProject() relies on getting the same object here to recognise its own
// registration.
CDataBufferService& DataBufferService()
{
    static CDataBufferService service;
    return service;
}

} // namespace

// What the project code asks of the program, answered by the main window.
class CMainWindowProjectHost : public IProjectHost
{
    // The translation files hold these texts under this class's name, which
    // is also the context the translation tools find for them.
    Q_DECLARE_TR_FUNCTIONS(CMainWindowProjectHost)

public:
    // The window is borrowed, not owned. It creates this host in connectProject() and deletes it
    // in releaseProject(), so the pointer holds for the host's whole life.
    explicit CMainWindowProjectHost(HDRMainWindow* window) : m_pWindow(window) {}

    // --- Questions and messages ---------------------------------------------
    int AskSaveQuestion(bool bWithCancel) override
    {
        if (HDRMainWindow::s_ProjectSaveQuestion)
            return HDRMainWindow::s_ProjectSaveQuestion(bWithCancel);
        return bWithCancel ? askWithCancel() : askYesNo();
    }
    void ShowExampleNotOverwritable() override
    {
        message(QMessageBox::Information, tr("Projekt überschreiben nicht nöglich"),
                tr("Beispielprojekte können nicht überschrieben werden."), tr("Ok"),
                QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
    }
    void ShowProjectIncomplete() override
    {
        // This message does not go through message(), because it shows a plain QMessageBox with a
        // Cancel button; the hook therefore has to be tested here as well.
        if (HDRMainWindow::s_ProjectMessage) {
            HDRMainWindow::s_ProjectMessage(tr("Warnung"), tr("Projektdateien unvollständig."));
            return;
        }
        QMessageBox::warning(m_pWindow, tr("Warnung"), tr("Projektdateien unvollständig."), QMessageBox::Cancel);
    }
    void ShowProjectIncompatible() override
    {
        message(QMessageBox::Warning, tr("Warnung"), tr("Projektdateien sind nicht kompatibel."), tr("Ok"),
                QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    }
    void ShowSaveFailed(const QString& text) override
    {
        // The progress window shows the level-2 message only while it is
        // open; the user must not miss that the work was not saved.
        message(QMessageBox::Critical, tr("Projekt speichern"), text, tr("Ok"),
                QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    }

    // --- File dialogs and options -------------------------------------------
    QString AskSaveFileName(const QString& startPath, const QString& filter) override
    {
        // The last argument tells the shared hook which dialog it stands for: true for saving,
        // false for opening.
        if (HDRMainWindow::s_ProjectFileDialog)
            return HDRMainWindow::s_ProjectFileDialog(startPath, filter, true);
        // Qt returns a null string when the user cancels, and it is passed on as it is.
        return QFileDialog::getSaveFileName(m_pWindow, tr("Projekt speichern"), startPath, filter);
    }
    QString AskOpenFileName(const QString& startFolder, const QString& filter) override
    {
        if (HDRMainWindow::s_ProjectFileDialog)
            return HDRMainWindow::s_ProjectFileDialog(startFolder, filter, false);
        return QFileDialog::getOpenFileName(m_pWindow, tr("Projekt laden"), startFolder, filter);
    }
    bool SafetyQuestionsOn() const override
    {
        // Without an options window the questions stay on, so unsaved work is not dropped silently
        // just because the setting cannot be read.
        return !m_pWindow->m_pOptionsWindow || m_pWindow->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked();
    }
    QString ProjectsFolder() const override
    {
        // An empty field is caught before GetPath() is asked, so the caller gets a null string for
        // "no folder set" whatever GetPath() makes of an empty entry.
        if (!m_pWindow->m_pOptionsWindow
            || m_pWindow->m_pOptionsWindow->m_pPathLineEdit[HDROptionsWindow::PATH_PROJECTS]->text().isEmpty())
            return QString();
        return m_pWindow->m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_PROJECTS);
    }
    // The project dialogs start where the result dialog would, never at the
    // file-system root.
    QString LastDialogPath() const override
    {
        return m_pWindow->DialogStartFolder(m_pWindow->pathfromFolderSettings(QStringLiteral("lastDialogPath")));
    }
    void SetLastDialogPath(const QString& path) override
    {
        m_pWindow->pathToFolderSettings(path, QStringLiteral("lastDialogPath"), false);
    }
    QString SuggestedProjectName() const override
    {
        // A series of one picture is named after that picture.
        const CExposureSeries* series = m_pWindow->m_pExposureSeries;
        // The name comes from the master exposure, so a series without one yields no suggestion.
        if (!series || !series->m_pMaster)
            return QString();
        // Only the last suffix is dropped and the rest cut to 30 characters: "/a/shot.01.tif"
        // gives "shot.01".
        return QFileInfo(series->m_pMaster->m_strFilePath).completeBaseName().left(30);
    }
    QStringList ProjectSections() const override
    {
        // Only the series' group: every writer that could keep a picture
        // wrote it. The docks' groups came one by one (a project saved
        // before the presets dock had category buttons has no "Filter"), and
        // the sibling program's files need not have them; their loaders take
        // a missing group as the dock's defaults.
        return {QStringLiteral("ExposureSeries")};
    }

    // --- Window state ---------------------------------------------------------
    bool UnsavedChanges() const override { return m_pWindow->saveProjectAct->isEnabled(); }
    // Enabling or disabling the action is all that is needed: connectProject() ties its
    // enabledChanged signal to updateWindowTitle(), so the mark in the title follows by itself.
    void SetUnsavedChanges(bool unsaved) override { m_pWindow->saveProjectAct->setEnabled(unsaved); }
    bool CanSaveAs() const override { return m_pWindow->saveProjectAsAct->isEnabled(); }
    void SetCanSaveAs(bool enabled) override { m_pWindow->saveProjectAsAct->setEnabled(enabled); }
    bool IsPostProcessingMode() const override
    {
        // All conditions must hold: there is a series, the exposure dock exists but is hidden, and
        // the post-processing action is checked. The action alone is not enough while the exposure
        // dock is still showing.
        return m_pWindow->m_pExposureSeries && m_pWindow->m_pExposureSeriesDock
            && !m_pWindow->m_pExposureSeriesDock->isVisible() && m_pWindow->postProcessingAct->isChecked();
    }
    void UpdateWindowTitle() override
    {
        // The window keeps its own copy of the path, so it is refreshed before the title is built.
        // This reads m_pProject and therefore works only once connectProject() has stored the
        // manager there.
        m_pWindow->m_sProjectPath = m_pWindow->m_pProject->m_strProjectFile;
        m_pWindow->updateWindowTitle();
    }
    void HistoryCreateEntry() override { m_pWindow->HistoryCreateEntry(true); }
    void CountUsage(const char* event) override { m_pWindow->HandleValue(QString::fromLatin1(event), 1); }
    void CloseToolWindows() override
    {
        // The same pattern holds for every window below: one that was not created or is not
        // visible is left alone, the others are ended through CloseControlled().
        if (m_pWindow->m_pAboutWindow && m_pWindow->m_pAboutWindow->isVisible())
            m_pWindow->m_pAboutWindow->CloseControlled();
        if (m_pWindow->m_pShortcutWindow && m_pWindow->m_pShortcutWindow->isVisible())
            m_pWindow->m_pShortcutWindow->CloseControlled();
        if (m_pWindow->m_pHistoryView && m_pWindow->m_pHistoryView->isVisible())
            m_pWindow->m_pHistoryView->CloseControlled();
        // The tool dialogs: whatever they show belongs to the work that goes.
        for (GUI::CDialog* tool : {static_cast<GUI::CDialog*>(m_pWindow->m_pRawModule),
                                   static_cast<GUI::CDialog*>(m_pWindow->m_pSelectivePainter),
                                   static_cast<GUI::CDialog*>(m_pWindow->m_pCropWindow)})
            if (tool && tool->isVisible())
                tool->CloseControlled();
        if (m_pWindow->m_pRawformatWindow && m_pWindow->m_pRawformatWindow->isVisible())
            m_pWindow->m_pRawformatWindow->CloseControlled();
        if (m_pWindow->m_pOptionsWindow && m_pWindow->m_pOptionsWindow->isVisible())
            m_pWindow->m_pOptionsWindow->CloseControlled();
        if (m_pWindow->m_pBenchmarkWindow && m_pWindow->m_pBenchmarkWindow->isVisible())
            m_pWindow->m_pBenchmarkWindow->CloseControlled();
        if (m_pWindow->m_pGeometryPainter && m_pWindow->m_pGeometryPainter->isVisible())
            m_pWindow->m_pGeometryPainter->CloseControlled();
        if (m_pWindow->m_pAlgorithmBrowser && m_pWindow->m_pAlgorithmBrowser->isVisible())
            m_pWindow->m_pAlgorithmBrowser->CloseControlled();
        if (m_pWindow->m_pGradientWindow && m_pWindow->m_pGradientWindow->isVisible())
            m_pWindow->m_pGradientWindow->CloseControlled();
        if (m_pWindow->m_pTMStyleWindow && m_pWindow->m_pTMStyleWindow->isVisible())
            m_pWindow->m_pTMStyleWindow->CloseControlled();
        if (m_pWindow->m_pStencilPainter && m_pWindow->m_pStencilPainter->isVisible())
            m_pWindow->m_pStencilPainter->CloseControlled();
        if (m_pWindow->m_pPresetCombineWindow && m_pWindow->m_pPresetCombineWindow->isVisible())
            m_pWindow->m_pPresetCombineWindow->CloseControlled();
        if (m_pWindow->m_pSequencePlayer && m_pWindow->m_pSequencePlayer->isVisible())
            m_pWindow->m_pSequencePlayer->CloseControlled();
        if (m_pWindow->m_pPanoramaView && m_pWindow->m_pPanoramaView->isVisible())
            m_pWindow->m_pPanoramaView->CloseControlled();
        if (m_pWindow->m_pSRCompareWindow && m_pWindow->m_pSRCompareWindow->isVisible())
            m_pWindow->m_pSRCompareWindow->CloseControlled();
        // trigger() flips a checkable action, so it is called only while full screen is on;
        // otherwise this would switch it on.
        if (m_pWindow->showFullscreenAct && m_pWindow->showFullscreenAct->isChecked())
            m_pWindow->showFullscreenAct->trigger();
    }

    // --- Series and docks -------------------------------------------------------
    bool HasSeries() const override { return m_pWindow->m_pExposureSeries != nullptr; }
    void CreateSeries() override
    {
        // The old series goes first, through the path that also clears the pointers to it;
        // overwriting m_pExposureSeries directly would leak it and leave those pointers behind.
        DeleteSeries();
        m_pWindow->m_pExposureSeries = new CExposureSeries();
    }
    void DeleteSeries() override { m_pWindow->releaseProjectSeries(); }
    bool SeriesHasPictures() const override
    {
        return m_pWindow->m_pExposureSeries && !m_pWindow->m_pExposureSeries->m_vecExposures.isEmpty();
    }
    void ApplyFusionSettingsToSeries() override { m_pWindow->StoreHDROperatorInSeries(); }
    void ComputeResult() override
    {
        CExposureSeries* series = m_pWindow->m_pExposureSeries;
        if (!series)
            return;
        // Held until the method returns, so the state change and the calculation run as one step
        // for the engine.
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        series->HasStateChanged(true);
        // The flag is true only during HDR() and then returns to its previous value, however the
        // method is left. Declared after the lock, it is put back before the engine is released.
        const QScopedValueRollback keep(m_pWindow->m_bKeepRestoredWeights, true);
        series->HDR(false, true);
    }
    void PostLoad(bool bPostProcessing) override { m_pWindow->postLoad(true, bPostProcessing); }

    // The step travels as an int and is cast back in runProjectResetStep(), so both sides must use
    // the same enumeration.
    void RunResetStep(EResetStep step) override { m_pWindow->runProjectResetStep(static_cast<int>(step)); }

    // --- Timeline -----------------------------------------------------------------
    void SetUndoLevel(int level) override { m_pWindow->setUndoLevel(level); }
    void ResetTimeline() override
    {
        if (m_pWindow->m_pTimelineDock)
            m_pWindow->m_pTimelineDock->Reset();
    }
    void AddTimelineItem(const QByteArray& thumbnail, int index, const QString& label, bool current) override
    {
        (void)current; // the newest entry added is the selected one
        // The array must hold 16-bit values for a picture of 160 x 120 pixels; its length is not
        // handed on, so a thumbnail of another size would be misread.
        if (m_pWindow->m_pTimelineDock)
            m_pWindow->m_pTimelineDock->AddItem(reinterpret_cast<const unsigned short*>(thumbnail.constData()), 160,
                                                120, index, label, current);
    }
    void ShowTimeline() override
    {
        // The action is enabled first because trigger() does nothing on a disabled one. If it is
        // already checked it is left alone, since another trigger would hide the timeline again.
        if (m_pWindow->timelineWindowAct && !m_pWindow->timelineWindowAct->isChecked()) {
            m_pWindow->timelineWindowAct->setEnabled(true);
            m_pWindow->timelineWindowAct->trigger();
        }
    }
    void AutoDeleteTimeline() override { m_pWindow->AutoDeleteTimeline(false); }
    int CurrentTimelineEntry(int) const override
    {
        HDRTimelineDockWidget* timeline = m_pWindow->m_pTimelineDock;
        // Gives the first selected entry. Without a timeline the loop does not start, and as with
        // an empty selection the result is -1. The argument is not used.
        for (int i = 0; timeline && i < timeline->GetEntryAmount(); ++i)
            if (timeline->IsSelected(i))
                return i;
        return -1;
    }
    void SelectTimelineEntry(int index) override
    {
        if (!m_pWindow->m_pTimelineDock)
            return;
        // The old selection is cleared first, so that the new entry replaces it instead of joining
        // it.
        m_pWindow->m_pTimelineDock->SetAllUnselected();
        m_pWindow->m_pTimelineDock->SetSelectedByIndex(index);
    }
    void RestartPresetPreviews() override { m_pWindow->restartPresetPreviews(); }

private:
    void message(QMessageBox::Icon icon, const QString& title, const QString& text, const QString& button,
                 const QString& style)
    {
        // With the hook set, the call returns at once; otherwise exec() blocks until the user has
        // closed the box.
        if (HDRMainWindow::s_ProjectMessage) {
            HDRMainWindow::s_ProjectMessage(title, text);
            return;
        }
        HDRMessageBox box(m_pWindow, icon, title, text, QString(), button);
        box.setStyleSheet(style);
        box.exec();
    }

    int askYesNo()
    {
        HDRMessageBox box(m_pWindow, QMessageBox::Question, tr("Warnung"), tr("Projekt nicht gespeichert. Speichern?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        // Anything but a click on yes counts as no, closing the box included. This form does not
        // return -1, so the caller cannot learn of a cancel from it.
        return box.YesClicked() ? 1 : 0;
    }

    // Returns 1 for yes, 0 for no and -1 for cancel. The texts match askYesNo(), but a plain
    // QMessageBox is used because a third button is needed.
    int askWithCancel()
    {
        QMessageBox box;
        // All three buttons have the action role, so Qt finds no escape button among them and the
        // Esc key does not close the box. The answer is therefore read from the clicked button and
        // not from the result of exec().
        QPushButton* yes = box.addButton(tr("Ja"), QMessageBox::ActionRole);
        QPushButton* no = box.addButton(tr("Nein"), QMessageBox::ActionRole);
        QPushButton* cancel = box.addButton(tr("Abbrechen"), QMessageBox::ActionRole);
        (void)no;
        m_pWindow->SetButtonStyleCancel(cancel);
        box.setIcon(QMessageBox::Question);
        box.setText(tr("Warnung"));
        box.setInformativeText(tr("Projekt nicht gespeichert. Speichern?"));
        // The STYLE_ codes are not valid Qt style syntax; they have to be replaced with the
        // current colours and radius before the sheet is set.
        box.setStyleSheet(m_pWindow->ReplaceStyleSheetCodes(
            QStringLiteral("QLabel{color: #STYLE_TEXTCOLOR;} QMessageBox{background-color: #STYLE_BACKGROUND;}"
                           "QPushButton{min-width: 85px; min-height: 20px;"
                           " background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3,"
                           " stop:1 #STYLE_BACKGROUND+2);"
                           " border: 1px solid qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BORDERCOLOR+1,"
                           " stop:1 #STYLE_BORDERCOLOR+3);"
                           " border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1;}"
                           "QPushButton:hover{background-color: #STYLE_MAINCOLOR-2;"
                           " border: 1px solid #STYLE_MAINCOLOR+3;}"),
            0x7fffffff));
        box.exec();
        if (box.clickedButton() == yes)
            return 1;
        if (box.clickedButton() == cancel)
            return -1;
        // No is what remains once yes and cancel are ruled out, which is why its pointer is not
        // compared.
        return 0;
    }

    HDRMainWindow* m_pWindow;
};

void HDRMainWindow::connectProject()
{
    // The image-buffer batches of the participants write through the store;
    // its split option is taken over from the options now and before every
    // save or open.
    Helper::SetDataBufferService(&DataBufferService());
    takeOverDataBufferSettings();

    // The manager gets a reference to the host, so the host must exist first and be deleted last.
    m_pProjectHost = new CMainWindowProjectHost(this);
    m_pProject = new CProjectManager(*m_pProjectHost, m_sUserFolder);

    // The lambdas drop the checked flag of triggered() and the bool result of the commands. These
    // entries use the FromAction variants, which hold the check for filter plug-in mode; saving
    // has no such check.
    connect(newProjectAct, &QAction::triggered, this, [this] { newProjectFromAction(); });
    connect(openProjectAct, &QAction::triggered, this, [this] { openProjectFromAction(QString()); });
    connect(saveProjectAct, &QAction::triggered, this, [this] { saveProject(); });
    connect(saveProjectAsAct, &QAction::triggered, this, [this] { saveProjectAs(); });
    // The title's unsaved mark follows the action, whoever enables it.
    connect(saveProjectAct, &QAction::enabledChanged, this, &HDRMainWindow::updateWindowTitle);
    newProjectAct->setEnabled(true);
    openProjectAct->setEnabled(true);
    // The example projects are opened only where the installation has them.
    QAction* const examples[] = {example1Act, example2Act, example3Act};
    for (int i = 0; i < 3; ++i) {
        if (!examples[i])
            continue;
        // The number is stored in the action and read back by exampleProject(), so one slot serves
        // all three. The second action carries 2 and opens the file named 2 plus the project
        // extension; if that file is missing the action is disabled.
        examples[i]->setData(i + 1);
        connect(examples[i], &QAction::triggered, this, &HDRMainWindow::exampleProject);
        examples[i]->setEnabled(QFileInfo::exists(ExampleProjectPath(i + 1)));
    }
}

void HDRMainWindow::releaseProject()
{
    // The manager is deleted before the host it refers to. Setting the pointers to null makes a
    // second call harmless and lets SaveProjectFromFilePath() see that the project is gone.
    delete m_pProject;
    m_pProject = nullptr;
    delete m_pProjectHost;
    m_pProjectHost = nullptr;
    // Only our own registration is withdrawn; a service that someone else has set in the meantime
    // stays.
    if (Helper::GetDataBufferService() == &DataBufferService())
        Helper::SetDataBufferService(nullptr);
}

void HDRMainWindow::takeOverDataBufferSettings()
{
    // Without the options window or its check box the store keeps the value it has.
    if (m_pOptionsWindow && m_pOptionsWindow->m_pMultithreadCompressionCheckBox)
        DataBufferSettings().m_bMultithreadCompression = m_pOptionsWindow->m_pMultithreadCompressionCheckBox->isChecked();
}

QString HDRMainWindow::ExampleProjectPath(int number)
{
    // Built from the program's own folder and not from the working directory, so the result does
    // not depend on where the program was started. The ".." stays in the path as written.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../examples/color/") + QString::number(number)
         + kProjectExtension;
}

CProjectManager& HDRMainWindow::Project()
{
    // Valid only between connectProject() and releaseProject(), as the pointer is not tested.
    return *m_pProject;
}

// Ends the life of the current series. First every pointer listed here lets go of it, then it is
// deleted under the engine lock, so a calculation that holds the lock can finish before its data
// goes. Without a series nothing happens.
void HDRMainWindow::releaseProjectSeries()
{
    CExposureSeries* series = m_pExposureSeries;
    if (!series)
        return;
    // Chains keep the series they last ran on; none may point at it after
    // it is gone.
    if (m_pCurrentPostProcessing && m_pCurrentPostProcessing->m_pAccordingExposureSeries == series)
        m_pCurrentPostProcessing->SetAccordingExposureSeries(nullptr);
    // Cleared without a comparison, unlike the current chain above: it only remembers what ran
    // last, and that no longer means anything without the series.
    m_pLastProcessedChain = nullptr;
    m_pSelectedExposure = nullptr;
    m_pExposureSeries = nullptr;
    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    delete series;
}

// Carries out one step of a project reset; which steps run, and in what order, is up to the
// caller. Most docks and windows are tested for null, so these steps can also run while parts of
// the window do not exist. There is no default branch: an unknown value does nothing, and
// compilers that check enum switches can report a step added without a case.
void HDRMainWindow::runProjectResetStep(int stepValue)
{
    using Step = IProjectHost::EResetStep;
    switch (static_cast<Step>(stepValue)) {
    case Step::EndPaintMode:
        if (m_pOptionsWindow)
            m_pOptionsWindow->SetLuminanceRGBBySliderValues();
        MP_UI_SetDisplayGammaHDRMode(0);
        break;
    case Step::DeGhostValues:
        if (m_pHDROperatorDock)
            m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
        break;
    case Step::StopPreviews:
        if (m_pPresetsDockWidget)
            m_pPresetsDockWidget->StopAllPreviews();
        break;
    case Step::HandOverState:
        SetImportApplication(QStringLiteral("none"), QString());
        // Once this is empty, the FILTER checks in the commands below no longer apply, so new and
        // open work as in the normal program.
        m_sPluginType.clear();
        m_sSourcePath.clear();
        m_sExportImage.clear();
        m_sImportPath.clear();
        m_sExportPath.clear();
        ModelSettings().m_Raw.m_bFloatMapRowsTopDown = false;
        break;
    case Step::ResetAreas:
        if (m_pPostProcessingDockWidget) {
            PPGrainPanel* grain = m_pPostProcessingDockWidget->GrainPanel();
            // The option decides only whether the grain settings are reset; the area is updated
            // either way.
            if (m_pOptionsWindow && m_pOptionsWindow->m_pResetGrainEngineCheckBox->isChecked()) {
                grain->GrainAnalogReset();
                grain->GrainFraktalReset();
            }
            grain->GrainAreaUpdate();
        }
        break;
    case Step::ClearSearchFilter:
        if (m_pPresetsDockWidget) {
            m_pPresetsDockWidget->ClearSearchFilter();
            // The tiles the text hid show again with it.
            m_pPresetsDockWidget->setAllVisibleStates();
        }
        break;
    case Step::ClearExposureDockStates:
        ClearAllSelectedExposureDockStates();
        break;
    case Step::EditExposureLatitude:
        editExposureLatitude();
        break;
    case Step::HideAllSubWindows:
        // Locks the compare dock while the other windows go. The lock is lifted in the
        // ResetSubWindows step, so a sequence that runs this one must run that one later.
        if (m_pCompareDock)
            m_pCompareDock->SetUpdateLocked(true, false);
        hideAllSubWindows();
        break;
    case Step::ClearEngineBuffers: {
        // The engine's buffers must not be freed while a calculation uses them. The braces of this
        // case limit the lock to the two calls.
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        MP_ClearBuffer();
        MP_free_TMcalcColmap();
        break;
    }
    case Step::OptionsInit:
        // The options are set back before the preview returns to its initial buttons. The two
        // actions are disabled with it, as the preview is empty from here on.
        COptions::getInstance().init();
        if (m_pImagePreview) {
            m_pImagePreview->Clear();
            m_pImagePreview->SetInitialButtonState();
        }
        if (frameColorAct)
            frameColorAct->setEnabled(false);
        if (rawModuleAct)
            rawModuleAct->setEnabled(false);
        break;
    case Step::ResetPresets:
        if (m_pPresetsDockWidget)
            m_pPresetsDockWidget->ResetAllPresets();
        break;
    case Step::ClearPreviews:
        if (m_pPresetsDockWidget)
            m_pPresetsDockWidget->ClearAllPreviews();
        break;
    case Step::ResetPanels:
        if (m_pPostProcessingDockWidget) {
            // The radar label is first reset and then cleared, so it ends up empty.
            m_pPostProcessingDockWidget->ResetAllFilterButtons();
            m_pPostProcessingDockWidget->ResetRadarLabel();
            m_pPostProcessingDockWidget->ClearRadarLabel();
            m_pPostProcessingDockWidget->ResetSelectivePainterArea();
            m_pPostProcessingDockWidget->POIPanel()->ResetPOIArea();
        }
        if (m_pSelectivePainter)
            m_pSelectivePainter->Clear();
        break;
    case Step::ResetFusionPreset:
        if (m_pHDROperatorDock)
            m_pHDROperatorDock->ResetPreset();
        break;
    case Step::ResetDepthMap:
        if (m_pHDROperatorDock)
            m_pHDROperatorDock->ResetDepthmap();
        break;
    case Step::ResetIntensity:
        if (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->m_pIntensitySlider)
            m_pPostProcessingDockWidget->m_pIntensitySlider->SetToCenterValue();
        break;
    case Step::ResetExposurePreset:
        if (m_pExposureSeriesDock)
            m_pExposureSeriesDock->ResetPresetToIndex(1);
        break;
    case Step::ResetSubWindows:
        if (m_pCompareDock) {
            // Reset while updates are still locked, and unlocked only afterwards, so the dock does
            // not update from a half-reset state.
            m_pCompareDock->Reset();
            m_pCompareDock->SetUpdateLocked(false, false);
        }
        if (m_pExifDock) {
            m_pExifDock->ClearExif();
            m_pExifDock->ShowDefaultCategories();
        }
        // A new document starts without clone corrections or crop.
        if (m_pStencilPainter)
            m_pStencilPainter->Clear();
        if (m_pCropWindow)
            m_pCropWindow->Reset(true, false);
        if (m_pSequencePlayer)
            m_pSequencePlayer->Clear();
        if (m_pPanoramaView)
            m_pPanoramaView->resetClicked();
        break;
    // Brings the window back to its state without a document: empty timeline, no undo, change
    // counter at 0, and the start info dock in place of the normal one.
    case Step::StartScreen:
        if (m_pTimelineDock) {
            m_pTimelineDock->Reset();
            // Has to follow Reset(), because visibility goes by the number of entries and the old
            // ones would still count.
            SetTimelineVisibleByEntryAmount();
        }
        m_iChangeCounter = 0;
        for (QAction* a : {setUndoAct, getUndoAct, timelineWindowAct})
            if (a)
                a->setEnabled(false);
        m_bFirstCalculation = true;
        setupToolBar(false);
        updateDockWidgets(DOCK_NONE);
        // This step needs both info docks to exist. Both get the welcome text, but only the start
        // dock is shown; the other is hidden and its action disabled.
        m_pInfoDockWidget->EnableFixedSize(false);
        m_pInfoDockWidget->hide();
        m_pInfoDockWidget->UpdateText(m_sWelcomeText);
        if (showInfoAct)
            showInfoAct->setEnabled(false);
        m_pInfoDockWidgetStart->UpdateText(m_sWelcomeText);
        m_pInfoDockWidgetStart->show();
        break;
    }
}

// --- Commands --------------------------------------------------------------------

bool HDRMainWindow::newProjectFromAction()
{
    // In filter plug-in mode the menu command only shows an explanation. newProject() has no such
    // check, so code that calls it directly still gets its reset.
    if (m_sPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(1);
        return false;
    }
    return newProject();
}

bool HDRMainWindow::newProject()
{
    return resetProject();
}

bool HDRMainWindow::resetProject()
{
    // The result is the manager's own and is passed through newProject() unchanged, so callers can
    // tell whether the reset took place.
    return m_pProject->resetProject();
}

bool HDRMainWindow::openProjectFromAction(QString path)
{
    // The same split as for new projects: the check sits in the command, while openProject()
    // itself works in either mode.
    if (m_sPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(1);
        return false;
    }
    return openProject(path);
}

bool HDRMainWindow::openProject(QString path)
{
    // Done before each open or save, so a change in the options window takes effect with the next
    // file without a signal of its own.
    takeOverDataBufferSettings();
    return m_pProject->openProject(path);
}

bool HDRMainWindow::openProjectFile()
{
    takeOverDataBufferSettings();
    return m_pProject->openProjectFile();
}

void HDRMainWindow::exampleProject()
{
    if (m_sPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    // sender() is set only while a signal is being delivered. Called directly, this slot finds no
    // action, gets number 0 and returns.
    const auto* action = qobject_cast<QAction*>(sender());
    const int number = action ? action->data().toInt() : 0;
    // toInt() gives 0 for an action without stored data, so this also catches one that
    // connectProject() did not number.
    if (number < 1 || number > 3)
        return;
    takeOverDataBufferSettings();
    m_pProject->openExampleProject(ExampleProjectPath(number));
}

bool HDRMainWindow::saveProject()
{
    takeOverDataBufferSettings();
    return m_pProject->saveProject();
}

bool HDRMainWindow::saveProjectAs()
{
    takeOverDataBufferSettings();
    return m_pProject->saveProjectAs();
}

int HDRMainWindow::askToSaveProject(bool withCancel)
{
    // No buffer option is taken over here; a save that goes through saveProject() does that
    // itself.
    return m_pProject->askToSaveProject(withCancel);
}

bool HDRMainWindow::SaveProjectFromFilePath(const QString& path)
{
    // Unlike the commands above, this can be called before connectProject() or after
    // releaseProject() and then reports false.
    if (!m_pProject)
        return false;
    takeOverDataBufferSettings();
    return m_pProject->SaveProjectFromFilePath(path);
}
