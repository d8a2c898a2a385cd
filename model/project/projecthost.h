// What project saving, opening and resetting need of the windows above the
// model: questions and messages, file dialogs, options, the series and the
// docks. The main window implements it; every operation has the behaviour of
// a program without windows as its default, so the model runs (and is
// tested) without any.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class IProjectHost
{
public:
    virtual ~IProjectHost() = default;

    // --- Questions and messages -----------------------------------------
    // The question about unsaved work: 1 "Ja", 0 "Nein" (or closed), -1
    // "Abbrechen" (only offered with bWithCancel).
    virtual int AskSaveQuestion(bool bWithCancel)
    {
        (void)bWithCancel;
        return 0;
    }
    // "Beispielprojekte können nicht überschrieben werden."
    virtual void ShowExampleNotOverwritable() {}
    // "Projektdateien unvollständig." (missing, short or damaged files).
    virtual void ShowProjectIncomplete() {}
    // "Projektdateien sind nicht kompatibel."
    virtual void ShowProjectIncompatible() {}
    // A save that failed: the text the progress window got at level 2.
    virtual void ShowSaveFailed(const QString& text) { (void)text; }

    // --- File dialogs and options ---------------------------------------
    // Empty when cancelled.
    virtual QString AskSaveFileName(const QString& startPath, const QString& filter)
    {
        (void)startPath;
        (void)filter;
        return {};
    }
    virtual QString AskOpenFileName(const QString& startFolder, const QString& filter)
    {
        (void)startFolder;
        (void)filter;
        return {};
    }
    // Option "Sicherheitsabfragen immer anzeigen".
    virtual bool SafetyQuestionsOn() const { return true; }
    // Option "paths/projects" (empty: use the remembered dialog folder).
    virtual QString ProjectsFolder() const { return {}; }
    virtual QString LastDialogPath() const { return m_strLastDialogPath; }
    virtual void SetLastDialogPath(const QString& path) { m_strLastDialogPath = path; }
    // The series' merged file name of at most 30 characters.
    virtual QString SuggestedProjectName() const { return {}; }
    // The sections that every project file the program ever wrote holds,
    // however old its writer: a file without one of them was cut short or
    // damaged. A newer file also names the sections it was written with, and
    // is held to those as well.
    virtual QStringList ProjectSections() const { return {}; }

    // --- Window state ----------------------------------------------------
    // The enabled state of "Projekt speichern": the work has unsaved
    // changes. The program keeps it in its action, which any change of the
    // work enables.
    virtual bool UnsavedChanges() const { return m_bUnsaved; }
    virtual void SetUnsavedChanges(bool unsaved) { m_bUnsaved = unsaved; }
    // The enabled state of "Projekt speichern unter...": pictures are loaded.
    virtual bool CanSaveAs() const { return m_bCanSaveAs; }
    virtual void SetCanSaveAs(bool enabled) { m_bCanSaveAs = enabled; }
    // The exposure series dock is hidden: the window is in post-processing.
    virtual bool IsPostProcessingMode() const { return false; }
    virtual void UpdateWindowTitle() {}
    virtual void HistoryCreateEntry() {}
    virtual void CountUsage(const char* event) { (void)event; }
    // A tool dialog or window of the reset's list is closed, the interface
    // shown again ("CloseControlled()").
    virtual void CloseToolWindows() {}

    // --- Series and docks --------------------------------------------------
    virtual bool HasSeries() const { return false; }
    // Creates the series; it registers itself as a project participant.
    virtual void CreateSeries() {}
    virtual void DeleteSeries() {}
    virtual bool SeriesHasPictures() const { return HasSeries(); }
    // Hands the fusion dock's method and parameters to the series.
    virtual void ApplyFusionSettingsToSeries() {}
    // Clears the series' remembered state and computes the result.
    virtual void ComputeResult() {}
    // Shows the post-processing docks (true) or the series docks.
    virtual void PostLoad(bool bPostProcessing) { (void)bPostProcessing; }

    // --- Reset steps without model state of their own, in reset order ----
    enum class EResetStep
    {
        EndPaintMode,
        DeGhostValues,
        StopPreviews,
        HandOverState,
        ResetAreas,
        ClearSearchFilter,
        ClearExposureDockStates,
        EditExposureLatitude,
        HideAllSubWindows,
        ClearEngineBuffers,
        OptionsInit,
        ResetPresets,
        ClearPreviews,
        ResetPanels,
        ResetFusionPreset,
        ResetDepthMap,
        ResetIntensity,
        ResetExposurePreset,
        ResetSubWindows,
        StartScreen
    };
    virtual void RunResetStep(EResetStep step) { (void)step; }

    // --- Timeline ---------------------------------------------------------
    virtual void SetUndoLevel(int level) { (void)level; }
    // The thumbnail holds up to 160 x 120 RGB48 pixels (fewer when the
    // stored file is short).
    virtual void ResetTimeline() {}
    virtual void AddTimelineItem(const QByteArray& thumbnail, int index, const QString& label, bool current)
    {
        (void)thumbnail;
        (void)index;
        (void)label;
        (void)current;
    }
    virtual void ShowTimeline() {}
    virtual void AutoDeleteTimeline() {}
    // The entry of the timeline that shows the current work, -1 when the work
    // moved on from every point; without a timeline the newest one.
    virtual int CurrentTimelineEntry(int newest) const { return newest; }
    // Marks that entry alone as the current one (-1: none).
    virtual void SelectTimelineEntry(int index) { (void)index; }
    // The preset tiles compute their pictures of the opened work again.
    virtual void RestartPresetPreviews() {}

private:
    QString m_strLastDialogPath;
    bool m_bUnsaved = false;
    bool m_bCanSaveAs = false;
};
