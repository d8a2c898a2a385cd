// The project state of the main window and the operations that save, open
// and reset the whole work. A project is an INI file "<base>.colorLumetra"
// beside its data folder "<base>.colordata"; every registered participant
// writes its own keys and files.
//
// Saving never writes over the current project in place: the new INI file
// and data folder are built beside the old ones ("<file>.new",
// "<data>.new"), and only when both are complete are they swapped in by
// renames, the old data folder being parked as "<data>.old" for the moment
// of the swap. A save that stops at any point (error, crash, kill) leaves
// either the old or the new project; RecoverInterruptedSave, run before
// every save and open, finishes or undoes a swap that was cut short.
#pragma once

#include "project/folderoperations.h"
#include "project/projecthost.h"

#include <QString>

class CProjectManager
{
public:
    static constexpr const char* kProjectExtension = ".colorLumetra";
    static constexpr const char* kDataExtension = ".colordata";
    static constexpr const char* kSiblingProjectExtension = ".photoLumetra";
    static constexpr const char* kSiblingDataExtension = ".photodata";
    static constexpr int kVersion = 300;

    // userDataPath: the per-user data folder, with or without trailing "/".
    CProjectManager(IProjectHost& host, const QString& userDataPath);

    // --- State (main-window members) ------------------------------------
    QString m_strProjectFile;
    int m_iSaveMode = 8;
    bool m_bIsActualProjectUndo = false;
    bool m_bExampleProject = false;
    int m_iUndoLevel = -1;
    QString m_strUserDataPath; // with a trailing "/"
    // The folder holding the undo points "temp%d" of this run, with a
    // trailing "/": the project save copies them from there and opening a
    // project with a timeline puts them back there.
    QString m_strUndoPath;
    const QString m_strProjectSaveFilter;
    const QString m_strProjectOpenFilter;

    // saveProjectAct: enabled exactly while the work has unsaved changes.
    // Both flags live with the host (the program's actions).
    bool HasUnsavedChanges() const { return m_rHost.UnsavedChanges(); }
    void SetUnsavedChanges(bool unsaved) { m_rHost.SetUnsavedChanges(unsaved); }
    // saveProjectAsAct: enabled while pictures are loaded.
    bool CanSaveAs() const { return m_rHost.CanSaveAs(); }
    void SetCanSaveAs(bool enabled) { m_rHost.SetCanSaveAs(enabled); }

    // --- Names derived from a project file -------------------------------
    static QString ProjectFolder(const QString& projectFile);
    static QString BaseName(const QString& projectFile);
    // The data folder: ".photodata" for a sibling project, else ".colordata".
    static QString DataFolder(const QString& projectFile);

    // --- Saving -----------------------------------------------------------
    // Writes the project to m_strProjectFile. True when the project file, every
    // participant and the undo copies were written and swapped in; otherwise
    // the old project stays as it was, the failure is reported and the work
    // stays unsaved.
    bool saveProjectFile();
    // Saves under the current name (asks for one when there is none);
    // refuses an example project. True when saved.
    bool saveProject();
    // Asks for a name, then saves. False when cancelled or failed.
    bool saveProjectAs();
    bool saveProjectUndo();
    // 1 saved, 0 no question or "Nein", -1 cancel: the user's "Abbrechen",
    // and also a save that was chosen but cancelled or failed, so that the
    // operation that asked never discards the unsaved work.
    int askToSaveProject(bool bWithCancel);
    bool SaveProjectFromFilePath(const QString& strPath);

    // --- Opening ------------------------------------------------------------
    // Asks about unsaved work, asks for a file when strPath is empty, and
    // opens it in place of the work. The work goes only once the file is
    // found sound (CanOpen): a cancel or a damaged file on the way leaves it
    // as it was. True when a project was opened.
    bool openProject(const QString& strPath);
    // Opens an example project; it is protected against overwriting.
    bool openExampleProject(const QString& strPath);
    bool openProjectFile();
    // Whether projectFile can be opened: it and its data folder exist, it is
    // of a version this program reads, and it holds every section that every
    // writer wrote (IProjectHost::ProjectSections) and every section it names
    // as written with. Otherwise the host shows why and nothing else
    // changes. Finishes an interrupted save of the file first.
    bool CanOpen(const QString& projectFile);

    // --- Reset ---------------------------------------------------------------
    // The save question of a reset, when the work has unsaved changes: false
    // when the user cancelled it or its save did not happen.
    bool offerUnsavedWork();
    // False when the save question was cancelled (or its save failed); the
    // work is then as it was. Without askFirst the question is not asked
    // (the caller has offered the work already).
    bool resetProject(bool askFirst = true);
    bool newProject() { return resetProject(); }

    // Finishes or undoes a save of projectFile that was cut short. Returns
    // false when leftovers could not be cleared.
    bool RecoverInterruptedSave(const QString& projectFile);

    CFolderOperations& Folders() { return m_Folders; }
    // Test hook: called with a step name at each point where a save can be
    // cut short; returning false makes the save fail there.
    using FaultHook = bool (*)(const char* step);
    static void SetFaultHook(FaultHook hook) { s_pFaultHook = hook; }

private:
    IProjectHost& m_rHost;
    CFolderOperations m_Folders;
    static inline FaultHook s_pFaultHook = nullptr;

    void AllowRemovalFor(const QString& projectFile);
    bool FailSave(const QString& text);
    bool WriteStaged(const QString& iniPath, const QString& stagingFolder, const QString& dataFolder,
                     QString& error);
    bool CarryOver(const QString& oldData, const QString& staging, bool timeline);
    bool CopyUndoPoints(const QString& staging, QString& error);
    void RecoverTimeline(const QString& dataFolder);
    void FailOpen();
    // Opens m_strProjectFile, which CanOpen has found sound.
    bool LoadProjectFile();
    // The tool windows closed and the save question asked, when there is
    // work; false when the user kept it.
    bool offerTheWorkForReplacement();
    bool openInPlaceOfTheWork(const QString& projectFile, bool example);
};
