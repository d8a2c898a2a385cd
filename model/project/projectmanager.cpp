#include "project/projectmanager.h"

#include "project/databufferstore.h"
#include "project/undostore.h"

#include "Helper_IniValues.h"

#include "project.h"
#include "progress/HDRProgressThread.h"
#include "usagecounter.h"

#include "MP_calc.h"
#include "MP_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

constexpr unsigned kSaveCategory = 9;
constexpr unsigned kLoadCategory = 10;
constexpr unsigned kUndoCategory = 16;
constexpr unsigned kErrorLevel = 2;
constexpr int kMaxStaleUndoFolders = 50000;
// The general key naming the sections a save wrote.
const QString kSectionsKey = QStringLiteral("Sections");

QString Tr(const char* text)
{
    return QCoreApplication::translate("HDRMainWindow", text);
}

QString StagedFile(const QString& projectFile)
{
    return projectFile + QStringLiteral(".new");
}
QString StagedData(const QString& dataFolder)
{
    return dataFolder + QStringLiteral(".new");
}
QString ParkedData(const QString& dataFolder)
{
    return dataFolder + QStringLiteral(".old");
}

QString UndoFolderName(int i)
{
    return QStringLiteral("temp%1").arg(i);
}

// rename(2) replaces an existing target in one step, which QFile::rename
// does not: the project file is never missing between old and new.
bool ReplaceByRename(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool Exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool Fault(CProjectManager::FaultHook hook, const char* step)
{
    return hook && !hook(step);
}

// Names a save writes directly into a data folder: buffer pieces and
// settings files. Other files there belong to someone else and are kept.
bool IsProjectFileName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^(.*\.dat\d*|.*\.ini|undo\.png)$)"));
    return pattern.match(name).hasMatch();
}

bool IsUndoFolderName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^temp\d+$)"));
    return pattern.match(name).hasMatch();
}

void PrintTiming(double start, const char* label)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf(" %11.4f ms - %s \r\n", MP_UI_CalcTimeDifference(start), label);
}

} // namespace

CProjectManager::CProjectManager(IProjectHost& host, const QString& userDataPath)
    : m_strUserDataPath(userDataPath.endsWith(QLatin1Char('/')) ? userDataPath : userDataPath + QLatin1Char('/'))
    , m_strProjectSaveFilter(Tr("Zarod-Lumetra Projektdatei") + QStringLiteral("(*") + kProjectExtension
                             + QStringLiteral(")"))
    , m_strProjectOpenFilter(m_strProjectSaveFilter + QStringLiteral(";;") + Tr("Zarod-Lumetra Projektdatei")
                             + QStringLiteral("(*") + kSiblingProjectExtension + QStringLiteral(")"))
    , m_rHost(host)
{
    m_strUndoPath = m_strUserDataPath;
    m_Folders.AddRemovableRoot(m_strUserDataPath);
}

QString CProjectManager::ProjectFolder(const QString& projectFile)
{
    const int slash = projectFile.lastIndexOf(QLatin1Char('/'));
    return slash >= 0 ? projectFile.left(slash) : QString();
}

QString CProjectManager::BaseName(const QString& projectFile)
{
    const QString file = projectFile.mid(projectFile.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? file.left(dot) : file;
}

QString CProjectManager::DataFolder(const QString& projectFile)
{
    // Only the ending marks a sibling project: a folder that happens to have
    // the sibling's extension in its name does not.
    const bool sibling = projectFile.endsWith(QLatin1String(kSiblingProjectExtension));
    return ProjectFolder(projectFile) + QLatin1Char('/') + BaseName(projectFile)
         + QLatin1String(sibling ? kSiblingDataExtension : kDataExtension);
}

void CProjectManager::AllowRemovalFor(const QString& projectFile)
{
    const QString data = DataFolder(projectFile);
    m_Folders.AddRemovableRoot(data);
    m_Folders.AddRemovableRoot(StagedData(data));
    m_Folders.AddRemovableRoot(ParkedData(data));
}

// --- Recovery -----------------------------------------------------------------

bool CProjectManager::RecoverInterruptedSave(const QString& projectFile)
{
    const QString data = DataFolder(projectFile);
    const QString stagedFile = StagedFile(projectFile);
    const QString stagedData = StagedData(data);
    const QString parked = ParkedData(data);
    AllowRemovalFor(projectFile);

    // The staged file and folder are complete before the old folder is
    // parked; so a parked folder beside a staged file means the swap had
    // begun and is finished here, and without a parked folder the swap never
    // began and the staged parts are thrown away.
    bool ok = true;
    if (Exists(parked) && Exists(stagedFile)) {
        if (!Exists(data)) {
            if (Exists(stagedData))
                ok = QDir().rename(stagedData, data);
            else
                ok = QDir().rename(parked, data) && QFile::remove(stagedFile);
        }
        if (ok && Exists(stagedFile))
            ok = ReplaceByRename(stagedFile, projectFile);
    }
    if (Exists(parked) && !Exists(stagedFile))
        ok = m_Folders.removeDir(parked) && ok;
    if (!Exists(parked)) {
        if (Exists(stagedFile))
            ok = QFile::remove(stagedFile) && ok;
        ok = m_Folders.removeDir(stagedData) && ok;
    }
    return ok;
}

// --- Saving ---------------------------------------------------------------------

bool CProjectManager::FailSave(const QString& text)
{
    HDRProgressThread::AddMessage(kSaveCategory, text, kErrorLevel);
    m_rHost.ShowSaveFailed(text);
    return false;
}

bool CProjectManager::CarryOver(const QString& oldData, const QString& staging, bool timeline)
{
    // What the old data folder holds besides the files this save writes
    // again stays with the project: subfolders (participants' own folders,
    // undo copies that are not replaced) and foreign files.
    const QFileInfo oldInfo(oldData);
    if (!oldInfo.isDir() || oldInfo.isSymLink())
        return true;
    bool ok = true;
    const QFileInfoList entries =
        QDir(oldData).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink())
            continue;
        const QString target = staging + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            if (timeline && IsUndoFolderName(entry.fileName()))
                continue; // replaced by the current undo points below
            ok = CFolderOperations::copyDir(entry.filePath(), target, true) && ok;
        } else if (!IsProjectFileName(entry.fileName())) {
            ok = QFile::copy(entry.filePath(), target) && ok;
        }
    }
    return ok;
}

bool CProjectManager::CopyUndoPoints(const QString& staging, QString& error)
{
    for (int i = 0; i <= m_iUndoLevel; ++i) {
        const QString source = m_strUndoPath + UndoFolderName(i);
        const QString destination = staging + QLatin1Char('/') + UndoFolderName(i);
        std::printf("copyDir: %s -> %s\n", qPrintable(source), qPrintable(destination));
        if (!m_Folders.removeDir(destination) || !CFolderOperations::copyDir(source, destination, true)
            || Fault(s_pFaultHook, "undo")) {
            error = destination;
            return false;
        }
        HDRProgressThread::AddMessage(kSaveCategory, float(i + 1) / float(m_iUndoLevel + 1) * 0.25f + 0.75f);
    }
    QSettings timeline(staging + QStringLiteral("/timeline.ini"), QSettings::IniFormat);
    timeline.setValue(QStringLiteral("undolevel"), m_iUndoLevel);
    // Which point the saved work is, if any: opening marks that one again.
    timeline.setValue(QStringLiteral("selected"), m_rHost.CurrentTimelineEntry(m_iUndoLevel));
    timeline.sync();
    if (timeline.status() != QSettings::NoError) {
        error = staging + QStringLiteral("/timeline.ini");
        return false;
    }
    return true;
}

bool CProjectManager::WriteStaged(const QString& iniPath, const QString& staging, const QString& dataFolder,
                                  QString& error)
{
    const bool timeline = MP_UI_GetSaveTimeLineMode() != 0;
    if (!CarryOver(dataFolder, staging, timeline) || Fault(s_pFaultHook, "carry")) {
        error = dataFolder;
        return false;
    }

    QSettings settings(iniPath, QSettings::IniFormat);
    settings.clear();
    settings.setValue(QStringLiteral("Version"), kVersion);
    settings.setValue(QStringLiteral("PostProcessing"), m_rHost.IsPostProcessingMode());
    settings.setValue(QStringLiteral("SaveMode"), m_iSaveMode);
    settings.setValue(QStringLiteral("IsActualProjectUndo"), m_bIsActualProjectUndo);

    // Participants report their failures by throwing; a participant left
    // without a registry slot makes Save return false. Either way the
    // project would be incomplete.
    bool participants = false;
    try {
        participants = IProject::Save(settings, staging);
    } catch (const std::exception& e) {
        std::printf("saveProjectFile() -> participant failed: %s\n", e.what());
    }
    if (!participants || Fault(s_pFaultHook, "participants")) {
        error = dataFolder;
        return false;
    }
    // What this save wrote: a file that lacks one of these sections later
    // was cut short. The general section comes first in the file, so even a
    // file cut early keeps enough of the list to show it.
    settings.setValue(kSectionsKey, settings.childGroups());

    if (timeline && !CopyUndoPoints(staging, error))
        return false;

    settings.sync();
    if (settings.status() != QSettings::NoError || Fault(s_pFaultHook, "ini")) {
        error = m_strProjectFile;
        return false;
    }
    return true;
}

bool CProjectManager::saveProjectFile()
{
    m_iSaveMode = 8;
    DataBufferSettings().m_iSaveMode = m_iSaveMode;
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(kSaveCategory, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt speichern"));
    HDRProgressThread::AddMessage(kSaveCategory, 0.001f);

    const QString projectFile = m_strProjectFile;
    const QString dataFolder = DataFolder(projectFile);
    const QString stagedFile = StagedFile(projectFile);
    const QString staging = StagedData(dataFolder);
    const QString notCreated = QStringLiteral(" ") + Tr("konnte nicht erstellt werden");
    const QString fileError = Tr("Dateifehler:") + QStringLiteral(" ");

    if (projectFile.isEmpty())
        return FailSave(fileError + projectFile + notCreated);
    RecoverInterruptedSave(projectFile);
    {
        QFile probe(stagedFile);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return FailSave(fileError + projectFile + notCreated);
    }
    if (!m_Folders.removeDir(staging) || !QDir().mkpath(staging)) {
        QFile::remove(stagedFile);
        return FailSave(fileError + dataFolder + notCreated);
    }

    QString error;
    if (!WriteStaged(stagedFile, staging, dataFolder, error)) {
        // The old project was never touched; only the staged parts go.
        QFile::remove(stagedFile);
        m_Folders.removeDir(staging);
        return FailSave(fileError + error + notCreated);
    }

    // The swap. Each step is a rename; a crash between two of them is
    // finished by RecoverInterruptedSave, a failed rename is undone here.
    const QString parked = ParkedData(dataFolder);
    const bool hadData = Exists(dataFolder);
    auto undo = [&](bool dataSwapped) {
        if (dataSwapped)
            QDir().rename(dataFolder, staging);
        if (hadData)
            QDir().rename(parked, dataFolder);
        else
            QDir().rmdir(parked);
        QFile::remove(stagedFile);
        m_Folders.removeDir(staging);
        return FailSave(fileError + projectFile + notCreated);
    };
    if (Fault(s_pFaultHook, "park") || !(hadData ? QDir().rename(dataFolder, parked) : QDir().mkpath(parked))) {
        QFile::remove(stagedFile);
        m_Folders.removeDir(staging);
        return FailSave(fileError + dataFolder + notCreated);
    }
    if (Fault(s_pFaultHook, "data") || !QDir().rename(staging, dataFolder))
        return undo(false);
    if (Fault(s_pFaultHook, "file") || !ReplaceByRename(stagedFile, projectFile))
        return undo(true);
    // The new project is complete from here on; a parked folder that cannot
    // be removed now is removed by the next recovery.
    m_Folders.removeDir(parked);

    HDRProgressThread::AddMessage(kSaveCategory, 1.0f);
    SetUnsavedChanges(false);
    m_rHost.UpdateWindowTitle();
    return true;
}

bool CProjectManager::saveProject()
{
    if (m_strProjectFile.isEmpty())
        return saveProjectAs();
    if (m_bExampleProject) {
        m_rHost.ShowExampleNotOverwritable();
        return false;
    }
    if (!saveProjectFile())
        return false;
    m_rHost.HistoryCreateEntry();
    return true;
}

bool CProjectManager::saveProjectAs()
{
    QString folder = m_rHost.LastDialogPath();
    const QString projects = m_rHost.ProjectsFolder();
    if (!projects.isEmpty())
        folder = projects;
    QString name = m_rHost.SuggestedProjectName();
    if (name.isEmpty())
        name = Tr("MyProject");
    QString chosen = m_rHost.AskSaveFileName(folder + QLatin1Char('/') + name, m_strProjectSaveFilter);
    if (chosen.isEmpty())
        return false;
    if (projects.isEmpty())
        m_rHost.SetLastDialogPath(QFileInfo(chosen).absolutePath());
    if (!chosen.endsWith(QLatin1String(kProjectExtension)))
        chosen += QLatin1String(kProjectExtension);
    m_strProjectFile = chosen;
    m_rHost.CountUsage("m_iProjectsSaved");
    Helper::CountUsageEvent(QStringLiteral("0105_SaveProject"));
    if (!saveProjectFile())
        return false;
    m_rHost.HistoryCreateEntry();
    return true;
}

bool CProjectManager::saveProjectUndo()
{
    return m_strProjectFile.isEmpty() ? saveProjectAs() : saveProjectFile();
}

int CProjectManager::askToSaveProject(bool bWithCancel)
{
    if (m_bExampleProject || !m_rHost.SafetyQuestionsOn())
        return 0;
    int result = m_rHost.AskSaveQuestion(bWithCancel);
    if (result != 1 && result != -1)
        result = 0;
    if (result == -1 && !bWithCancel)
        result = 0;
    // A save that was chosen but did not happen (name dialog cancelled,
    // write failed) must not let the caller go on and discard the work.
    if (result == 1 && !saveProject())
        return -1;
    return result;
}

bool CProjectManager::SaveProjectFromFilePath(const QString& strPath)
{
    if (!CanSaveAs())
        return false;
    m_strProjectFile = strPath;
    return saveProject();
}

// --- Opening --------------------------------------------------------------------

void CProjectManager::FailOpen()
{
    m_strProjectFile.clear();
    m_rHost.UpdateWindowTitle();
}

bool CProjectManager::offerTheWorkForReplacement()
{
    if (!m_rHost.HasSeries())
        return true;
    // As the reset begins: what the tool windows show belongs to the work
    // that is to go, and they close before the question.
    m_rHost.CloseToolWindows();
    return offerUnsavedWork();
}

bool CProjectManager::openProject(const QString& strPath)
{
    if (!offerTheWorkForReplacement())
        return false;
    QString path = strPath;
    if (path.isEmpty()) {
        QString folder = m_rHost.LastDialogPath();
        const QString projects = m_rHost.ProjectsFolder();
        if (!projects.isEmpty())
            folder = projects;
        path = m_rHost.AskOpenFileName(folder, m_strProjectOpenFilter);
        if (!path.isEmpty() && projects.isEmpty())
            m_rHost.SetLastDialogPath(QFileInfo(path).absolutePath());
        m_rHost.CountUsage("m_iProjectsLoaded");
        Helper::CountUsageEvent(QStringLiteral("0104_LoadProject"));
        if (path.isEmpty())
            return false;
    }
    return openInPlaceOfTheWork(path, false);
}

bool CProjectManager::openExampleProject(const QString& strPath)
{
    if (!offerTheWorkForReplacement())
        return false;
    return openInPlaceOfTheWork(strPath, true);
}

bool CProjectManager::openInPlaceOfTheWork(const QString& projectFile, bool example)
{
    if (!CanOpen(projectFile))
        return false;
    // The work was offered for saving already: "Nein" gave it up.
    if (m_rHost.HasSeries() && !resetProject(false))
        return false;
    if (example)
        m_bExampleProject = true;
    m_strProjectFile = projectFile;
    return LoadProjectFile();
}

bool CProjectManager::CanOpen(const QString& projectFile)
{
    if (!projectFile.isEmpty())
        RecoverInterruptedSave(projectFile);
    if (projectFile.isEmpty() || !QFileInfo(projectFile).isFile() || !QFileInfo(DataFolder(projectFile)).isDir()) {
        m_rHost.ShowProjectIncomplete();
        return false;
    }
    // A value whose decoding would ask for far more than the file holds
    // makes the file as unreadable as a damaged one; it is found before the
    // settings library decodes it.
    if (!Helper::IniFileValuesAreBounded(projectFile)) {
        m_rHost.ShowProjectIncomplete();
        return false;
    }
    QSettings settings(projectFile, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        m_rHost.ShowProjectIncomplete();
        return false;
    }
    if (settings.value(QStringLiteral("Version"), 0).toInt() > kVersion) {
        m_rHost.ShowProjectIncompatible();
        return false;
    }
    // The general keys may be missing from an older file (each has its
    // default). So may the sections its writer did not have yet, which the
    // loaders read as their defaults; but a file that names the sections it
    // was written with lacks none of them unless it was cut short, and none
    // lacks what every writer wrote.
    const QStringList required = m_rHost.ProjectSections() + settings.value(kSectionsKey).toStringList();
    const QStringList present = settings.childGroups();
    for (const QString& section : required)
        if (!present.contains(section)) {
            std::printf("CanOpen() -> no section %s in %s\n", qPrintable(section), qPrintable(projectFile));
            m_rHost.ShowProjectIncomplete();
            return false;
        }
    return true;
}

bool CProjectManager::openProjectFile()
{
    if (!CanOpen(m_strProjectFile)) {
        FailOpen();
        return false;
    }
    return LoadProjectFile();
}

bool CProjectManager::LoadProjectFile()
{
    const QString projectFile = m_strProjectFile;
    const QString dataFolder = DataFolder(projectFile);
    QSettings settings(projectFile, QSettings::IniFormat);
    m_iSaveMode = settings.value(QStringLiteral("SaveMode"), 3).toInt();
    std::printf("Loading with Mode: %d\n", m_iSaveMode);
    DataBufferSettings().m_iSaveMode = m_iSaveMode;

    m_rHost.CreateSeries();
    bool loaded = false;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kLoadCategory, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt laden"));
        HDRProgressThread::AddMessage(kLoadCategory, 0.001f);
        try {
            loaded = IProject::Load(settings, dataFolder);
        } catch (const std::exception& e) {
            std::printf("openProjectFile() -> participant failed: %s\n", e.what());
        }
    }
    if (!loaded) {
        // Participants may hold part of the project now; the reset takes
        // every one of them back to its defaults, so nothing half-loaded
        // stays in use.
        m_rHost.ShowProjectIncomplete();
        const bool ask = MP_UI_GetAskForSaveProjectMode();
        MP_UI_SetAskForSaveProjectMode(0);
        resetProject();
        MP_UI_SetAskForSaveProjectMode(ask);
        FailOpen();
        return false;
    }

    m_rHost.ApplyFusionSettingsToSeries();
    if (!m_rHost.SeriesHasPictures()) {
        resetProject();
        return false;
    }
    m_rHost.ComputeResult();
    m_rHost.PostLoad(settings.value(QStringLiteral("PostProcessing"), false).toBool());
    SetCanSaveAs(true);
    SetUnsavedChanges(false);

    RecoverTimeline(dataFolder);

    if (projectFile.endsWith(QLatin1String(kSiblingProjectExtension))) {
        m_strProjectFile.chop(static_cast<int>(qstrlen(kSiblingProjectExtension)));
        m_strProjectFile += QLatin1String(kProjectExtension);
    }
    m_rHost.UpdateWindowTitle();
    return true;
}

void CProjectManager::RecoverTimeline(const QString& dataFolder)
{
    const QString timelineFile = dataFolder + QStringLiteral("/timeline.ini");
    if (!QFileInfo::exists(timelineFile) || !Helper::IniFileValuesAreBounded(timelineFile))
        return;
    if (m_rHost.IsPostProcessingMode())
        m_rHost.RunResetStep(IProjectHost::EResetStep::StopPreviews);
    QSettings timeline(timelineFile, QSettings::IniFormat);
    // A level above the carried folders (a damaged or hand-edited file)
    // would list points that do not exist: it ends at the last one present.
    int carried = 0;
    while (QFileInfo(dataFolder + QLatin1Char('/') + UndoFolderName(carried)).isDir())
        ++carried;
    const int level =
        std::min(carried - 1, std::max(-1, timeline.value(QStringLiteral("undolevel"), 0).toInt()));
    m_iUndoLevel = level;
    m_rHost.SetUndoLevel(level);
    if (level >= 0)
        m_rHost.ShowTimeline();

    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(kUndoCategory, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo recovery"));
    HDRProgressThread::AddMessage(kUndoCategory, 0.0f);
    for (int i = 0; i <= level; ++i) {
        const QString source = dataFolder + QLatin1Char('/') + UndoFolderName(i);
        const QString destination = m_strUndoPath + UndoFolderName(i);
        std::printf("copyDir: %s -> %s\n", qPrintable(source), qPrintable(destination));
        m_Folders.removeDir(destination);
        CFolderOperations::copyDir(source, destination, true);
        HDRProgressThread::AddMessage(kUndoCategory, float(i + 1) / float(level + 1) * 0.8f);
    }
    m_rHost.ResetTimeline();
    // Files written before the key existed mark the newest point.
    const int selected = timeline.value(QStringLiteral("selected"), level).toInt();
    for (int l = 0; l <= level; ++l) {
        const QString folder = dataFolder + QLatin1Char('/') + UndoFolderName(l) + QLatin1Char('/');
        const QByteArray thumbnail = CUndoStore::ReadThumbnail(folder + QStringLiteral("undo.dat"));
        const QString label =
            CUndoStore::ReadIniValue(folder + QStringLiteral("datetime.ini"), QStringLiteral("datetime")).toString();
        m_rHost.AddTimelineItem(thumbnail, l, label, l == level);
        HDRProgressThread::AddMessage(kUndoCategory, float(l + 1) / float(level + 1) * 0.2f + 0.8f);
    }
    m_rHost.SelectTimelineEntry(selected >= -1 && selected <= level ? selected : level);
    HDRProgressThread::AddMessage(kUndoCategory, 1.0f);
    m_rHost.AutoDeleteTimeline();
    if (m_rHost.IsPostProcessingMode())
        m_rHost.RestartPresetPreviews();
}

// --- Reset ------------------------------------------------------------------------

bool CProjectManager::offerUnsavedWork()
{
    return !MP_UI_GetAskForSaveProjectMode() || !HasUnsavedChanges() || askToSaveProject(true) != -1;
}

bool CProjectManager::resetProject(bool askFirst)
{
    using Step = IProjectHost::EResetStep;
    const bool timing = MP_UI_GetShowExecuteKernelOutput() != 0;
    const char* dashes = "--------------------------------------------------";
    if (timing)
        std::printf("%s\n----------------- newProject() -------------------\n%s\n", dashes, dashes);
    auto timed = [&](const char* label, auto&& work) {
        const double start = MP_UI_GetActualTime();
        work();
        PrintTiming(start, label);
    };
    auto step = [&](Step s) { m_rHost.RunResetStep(s); };

    timed("CloseControlled()", [&] { m_rHost.CloseToolWindows(); });
    if (!m_rHost.HasSeries())
        return true;
    timed("endPaintMode()", [&] { step(Step::EndPaintMode); });
    timed("SetDeGhostValuesFromRAWDevelopment()", [&] { step(Step::DeGhostValues); });
    if (askFirst && !offerUnsavedWork())
        return false;
    if (m_rHost.IsPostProcessingMode())
        step(Step::StopPreviews);
    m_bExampleProject = false;
    step(Step::HandOverState);
    timed("Reset Areas", [&] { step(Step::ResetAreas); });
    step(Step::ClearSearchFilter);
    timed("ClearAllSelectedExposureDockStates()", [&] { step(Step::ClearExposureDockStates); });
    timed("SAFE_DELETE(m_pExposureSeries)", [&] { m_rHost.DeleteSeries(); });
    timed("editExposureLatitude()", [&] { step(Step::EditExposureLatitude); });
    timed("hideAllSubWindows()", [&] { step(Step::HideAllSubWindows); });
    timed("MP_ClearBuffer()", [&] { step(Step::ClearEngineBuffers); });
    timed("g_Options.init()", [&] { step(Step::OptionsInit); });
    timed("ResetAllPresets()", [&] { step(Step::ResetPresets); });
    timed("ClearAllPreviews()", [&] { step(Step::ClearPreviews); });
    timed("ResetRadar, POI, SelectivePainter", [&] { step(Step::ResetPanels); });
    timed("m_pHDROperatorDock->ResetPreset()", [&] { step(Step::ResetFusionPreset); });
    timed("Reset DepthMap", [&] { step(Step::ResetDepthMap); });
    step(Step::ResetIntensity);
    step(Step::ResetExposurePreset);
    timed("Reset SubWindows", [&] { step(Step::ResetSubWindows); });
    SetUnsavedChanges(false);
    SetCanSaveAs(false);
    m_strProjectFile.clear();
    m_iUndoLevel = -1;
    m_rHost.SetUndoLevel(-1);
    timed("updateDockWidgets(eNONE)", [&] { step(Step::StartScreen); });
    if (timing)
        std::printf("%s\n", dashes);
    m_rHost.UpdateWindowTitle();
    return true;
}
