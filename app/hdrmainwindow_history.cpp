// The history of past work: an entry after every picture load and project
// save (CHistoryStore), the browser that lists them and the opening of a
// chosen entry.
#include "hdrmainwindow.h"

#include "exposure.h"
#include "exposureseries.h"
#include "hdrhistoryview.h"
#include "hdrpresetsdockwidget.h"
#include "progress/HDRProgressThread.h"
#include "project/historystore.h"
#include "project/projectmanager.h"

#include "MP_calc.h"
#include "MP_settings.h"

#include <QAction>
#include <QCoreApplication>

#include <cstdio>
#include <iostream>

// Links the main window to one history store that is created on first use. Loaded work is gathered
// into a plain record and handed to the store, which writes the entry. The browser fetches its
// lists through callbacks set in connectHistory, and the path it leaves behind decides whether a
// project or a set of pictures is opened. Entry writing is switched off globally during that
// opening, so looking back does not itself add history.
std::function<void(HDRHistoryView&)> HDRMainWindow::s_HistoryBrowserRun;

namespace {

constexpr unsigned kHistoryCategory = 27;

} // namespace

CHistoryStore& HDRMainWindow::History()
{
    // The folder is read only when the store is created: a later change of m_sUserFolder does not
    // reach a store that already exists.
    if (!m_pHistoryStore)
        m_pHistoryStore = std::make_unique<CHistoryStore>(m_sUserFolder);
    return *m_pHistoryStore;
}

void HDRMainWindow::connectHistory()
{
    // Called for its side effect alone: the store exists from here on, even without a view.
    History();
    if (m_pHistoryView)
        m_pHistoryView->SetSource(
            [this](QStringList* projects, QStringList* pictures) {
                CreateHistoryLists(projects, pictures, true, true, true);
            },
            [this] { HistoryClearAll(); });
    // Run this once per window: a second connect would make each trigger call historyShow twice.
    connect(historyShowAct, &QAction::triggered, this, &HDRMainWindow::historyShow);
    historyShowAct->setEnabled(true);
}

void HDRMainWindow::HistoryCreateEntry(bool isProject)
{
    // The filter plug-in's exchange picture goes once the host has the
    // result back: an entry would lead to a file that is no more.
    if (!isProject && m_sPluginType == QLatin1String("FILTER"))
        return;
    SHistoryWork work;
    const CExposureSeries* series = m_pExposureSeries;
    // Without a series the record keeps its defaults and still goes to the store, whose return
    // value tells whether an entry came of it.
    if (series) {
        work.m_bHasSeries = true;
        // Null and synthetic exposures are left out: three loaded pictures with two synthetic ones
        // between them give three paths.
        for (const CExposure* e : series->m_vecExposures)
            if (e && !e->m_bSynthetic)
                work.m_ImagePaths << e->m_strFilePath;
        if (series->m_pMaster) {
            work.m_bHasMaster = true;
            work.m_strCameraData = series->GetProfileName(false);
            work.m_uiWidth = unsigned(series->m_pMaster->m_iWidth);
            work.m_uiHeight = unsigned(series->m_pMaster->m_iHeight);
        }
        work.m_pResult = GetActualResultBuffer(&work.m_iResultWidth, &work.m_iResultHeight);
    }
    const QString project = m_pProject ? Project().m_strProjectFile : QString();
    // Index 0 is a valid entry, only a negative result means none was made. The view then keeps
    // its position.
    if (History().CreateEntry(isProject, project, work) >= 0 && m_pHistoryView)
        m_pHistoryView->ResetPosition(isProject);
}

QString HDRMainWindow::GetHistoryPath()
{
    return History().GetHistoryPath();
}

int HDRMainWindow::GetHistoryIndex()
{
    return History().GetHistoryIndex();
}

void HDRMainWindow::SetHistoryIndex(int index)
{
    History().SetHistoryIndex(index);
}

void HDRMainWindow::CreateHistoryLists(QStringList* projectList, QStringList* pictureList, bool wantProjectEntries,
                                       bool wantPictureEntries, bool withProgress)
{
    const double start = MP_UI_GetActualTime();
    if (withProgress) {
        // Lives to the end of this block, so it spans the static progress calls below.
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kHistoryCategory, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Verlauf aktualisieren"));
        // The casts keep the fraction: step 3 of 12 reports 0.25, where integer division would
        // give 0.
        History().CreateLists(projectList, pictureList, wantProjectEntries, wantPictureEntries, [](int i, int n) {
            HDRProgressThread::AddMessage(kHistoryCategory, float(i) / float(n));
        });
        HDRProgressThread::AddMessage(kHistoryCategory, 1.0f);
    } else {
        History().CreateLists(projectList, pictureList, wantProjectEntries, wantPictureEntries);
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("CreateHistoryLists: %f ms\n", MP_UI_CalcTimeDifference(start));
}

void HDRMainWindow::HistoryClearAll()
{
    History().ClearAll();
}

void HDRMainWindow::historyShow()
{
    if (m_sPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(3);
        return;
    }
    HandleValue(QStringLiteral("m_iHistoryBrowserOpened"), 1);
    OnlineStatisticCallCounter(QStringLiteral("0201_HistoryBrowser"));
    // Read once before the browser runs, so stopping and restarting the previews follow the same
    // answer.
    const bool postProcessing = postProcessingAct && postProcessingAct->isChecked();
    if (postProcessing && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    if (s_HistoryBrowserRun)
        s_HistoryBrowserRun(*m_pHistoryView);
    else
        m_pHistoryView->exec();
    // Empty means nothing was chosen; only then are the stopped previews built again here.
    const QString chosen = m_pHistoryView->m_strSelectedEntry;
    if (!chosen.isEmpty())
        LoadFromHistoryEntry(chosen);
    else if (postProcessing && m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
}

void HDRMainWindow::LoadFromHistoryEntry(const QString& entryPath)
{
    // Opening an entry loads pictures or a project like the user would,
    // but writes no entry of its own and removes none.
    MP_UI_SetCreateHistoryMode(0);
    if (CHistoryStore::IsEntryProject(entryPath)) {
        OnlineStatisticCallCounter(QStringLiteral("0111_HistoryLoadProject"));
        openProject(CHistoryStore::GetEntryProjectPath(entryPath));
    } else {
        OnlineStatisticCallCounter(QStringLiteral("0110_HistoryLoadImage"));
        // An entry without pictures would open the file dialog instead.
        const QStringList paths = CHistoryStore::GetEntryFilePaths(entryPath);
        if (!paths.isEmpty())
            loadExposureLatitude(paths, true);
    }
    // Both branches come through here, so entries are written again even when the entry held no
    // pictures and nothing was loaded.
    MP_UI_SetCreateHistoryMode(1);
}

void HDRMainWindow::LoadFromHistoryEntry(int index)
{
    LoadFromHistoryEntry(History().EntryPath(index));
}
