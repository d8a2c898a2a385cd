// The batch window: scans a source folder, shows each picture found as a
// series with a preview of the chosen preset, and turns every checked series
// into a file of the chosen format, through the preset or as a 32-bit HDR
// fusion; as image-data browser it opens one series as a project.
#pragma once

#include "hdrdialogs.h"

#include "exposure.h"
#include "imagefileaccess.h"
#include "imagefilewriter.h"
#include "modelsettings.h"

#include <QMutex>
#include <QRecursiveMutex>
#include <QThread>
#include <QVarLengthArray>
#include <QVector>
#include <atomic>
#include <functional>
#include <memory>

class CExposureBatch;
class CPostProcessing;
class HDRBatchExposureWidget;
class HDRExposureLabel;
class HDROperatorDockWidget;
class HDRPresetsDockWidget;
class HDRProgressThread;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
struct FIBITMAP;

namespace GUI {
class CComboBox;
class CLineEdit;
} // namespace GUI

class HDRBatchWindow;

// Loads one file of the source folder in the background.
class HDRBatchLoadThread : public QThread
{
public:
    HDRBatchLoadThread() = default;
    void run() override;

    QString m_strPath;
    FIBITMAP* m_pImage = nullptr;
    float m_fLuminance = -1.0f;
    // Why the file gave no picture.
    CImageFileAccess::ELoadProblem m_eProblem = CImageFileAccess::ELoadProblem::None;
};

// Posts one preview request per series to the GUI thread, each stamped with
// its pass, so requests of a stopped pass are dropped on arrival.
class HDRBatchPreviewsThread : public QThread
{
    Q_OBJECT
public:
    HDRBatchPreviewsThread(quint32 count, quint32 pass)
        : m_uiCount(count)
        , m_uiPass(pass)
    {
    }
    void run() override;

    quint32 m_uiCount = 0;
    quint32 m_uiPass = 0;
    std::atomic<bool> m_bStop{false};

signals:
    void calculatePreview(quint32 uiPreviewIdx, quint32 uiPass);
};

// What a run needs, taken on the GUI thread at its start: the worker reads
// no widget.
struct SBatchRunJob
{
    quint32 m_uiIndex = 0;
    bool m_bChecked = false;
    QString m_strTitle;
    QVector<SExposure> m_vecFiles;
};

class HDRBatchProcessThread : public QThread
{
    Q_OBJECT
public:
    explicit HDRBatchProcessThread(HDRBatchWindow* window);
    ~HDRBatchProcessThread() override;
    void run() override;

signals:
    void removeBatchExposure(quint32 index);
    void fileSaved(const QString& path);

private:
    friend class HDRBatchWindow;
    // One series; true when its file was saved.
    bool ProcessSeries(const SBatchRunJob& job);

    HDRBatchWindow* m_pBatchWindow;
    QVector<SBatchRunJob> m_vecJobs;
    bool m_bHDR = false;
    QString m_strTarget;
    QString m_strExtension;
    std::unique_ptr<CPostProcessing> m_pChain;
    QString m_strKernel;
    std::vector<float> m_vecParameters;
    float m_fSigmoid = 0.5f;
    int m_iSaved = 0;
    // Checked series, those the run reached and those that gave no file.
    int m_iChecked = 0;
    int m_iReached = 0;
    int m_iFailedCount = 0;
    bool m_bFailed = false;
    SImageWriterOptions m_WriterOptions;
    SModelSettings m_Settings;
};

class HDRBatchWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operatorDock, HDRPresetsDockWidget* presetsDock);
    ~HDRBatchWindow() override;

    void setWindowMode(int mode);
    void setHDRMode(int mode);
    int GetHDRMode() const { return m_iHDRMode; }
    int GetWindowMode() const { return m_iWindowMode; }
    void setDragDropFolder(const QString& folder) { m_strDragDropFolder = folder; }
    void setWindowSize(bool bCompact);
    static bool caseInsensitiveGreaterThan(const QString& a, const QString& b);

    // Save formats (the per-user "batchsaveformat.ini").
    void FillFormatComboBox();
    int SaveFormatFromSettings() const;
    void SaveFormatToSettings(int index) const;
    void SetFormatComboBoxIndexToDefault();
    static QString SaveFormatFilePath();

    // The series list.
    HDRBatchExposureWidget* addBatchExposureSeries(CExposureBatch* picture);
    bool appendToBatchExposureSeries(int index, CExposureBatch* picture);
    void refreshBatchExposures();
    void clearBatchExposures();
    unsigned getNumVisibleBatchExposures() const;
    void SetContextMenuEnabledAndConnect(HDRBatchExposureWidget* widget);
    void clearPreviewLabel();
    void SetResortOptionsVisible();

    // Loading and previews.
    void startImageLoading();
    void stopImageLoading();
    bool startLoadThreads();
    void startPreviewCalculation(int iOnly1, int iOnly2, bool bWithHDR);
    void stopPreviewCalculation();
    void startBatchProcess();
    // The resort run; returns when every series has been handled.
    void RunResort();

    QStringList m_lstSelectedFiles;
    QVector<SExposure> m_vecSeriesToOpen;

    QGroupBox* m_pFileFilterGroupBox = nullptr;
    QGroupBox* m_pProcessingGroupBox = nullptr;
    QGroupBox* m_pOutputGroupBox = nullptr;
    HDROperatorDockWidget* m_pHDROperatorDock = nullptr;
    HDRPresetsDockWidget* m_pPresetsDock = nullptr;
    QCheckBox* m_pRecursiveCheckBox = nullptr;
    GUI::CLineEdit* m_pSourceLineEdit = nullptr;
    QPushButton* m_pSourceButton = nullptr;
    QString m_strSavedInfoText;
    GUI::CComboBox* m_pMatchModeComboBox = nullptr;
    QLabel* m_pTargetFormatLabel = nullptr;
    GUI::CComboBox* m_pTargetFormatComboBox = nullptr;
    GUI::CComboBox* m_pFileTypeComboBox = nullptr;
    GUI::CLineEdit* m_pTextFilterLineEdit = nullptr;
    GUI::CLineEdit* m_pTargetLineEdit = nullptr;
    QPushButton* m_pTargetButton = nullptr;
    GUI::CComboBox* m_pHDRPresetComboBox = nullptr;
    QLabel* m_pPPPresetLabel = nullptr;
    GUI::CComboBox* m_pPPPresetComboBox = nullptr;
    QCheckBox* m_pPanoramaCheckBox = nullptr;
    QCheckBox* m_pOptimizerCheckBox = nullptr;
    int m_iSavedPanoramaMode = 0;
    int m_iSavedKernelOutput = 0;
    int m_iSavedStructureType = 0;
    int m_iSavedTonemappingMultipleMode = 0;
    QString m_strImagesTitle;
    QGroupBox* m_pImagesGroupBox = nullptr;
    QScrollArea* m_pSeriesScrollArea = nullptr;
    QWidget* m_pSeriesContainer = nullptr;
    QVBoxLayout* m_pSeriesLayout = nullptr;
    QVarLengthArray<HDRBatchExposureWidget*, 256> m_vecBatchExposures;
    QLabel* m_pStatusLabel = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    HDRProgressThread* m_pProgressThread = nullptr;
    std::atomic<bool> m_bCancelRequested{false};
    QPushButton* m_pDefaultButton = nullptr;
    QLabel* m_pResortIndentLabels[3] = {};
    QCheckBox* m_pResortCheckBox = nullptr;
    QLabel* m_pRenameMaskLabel = nullptr;
    GUI::CLineEdit* m_pRenameMaskLineEdit = nullptr;
    QPushButton* m_pRenameMaskDefaultButton = nullptr;
    QCheckBox* m_pDeleteOriginalsCheckBox = nullptr;
    QCheckBox* m_pSubfolderPerSeriesCheckBox = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pCloseBrowserButton = nullptr;
    QPushButton* m_pStartButton = nullptr;
    bool m_bStartRequested = false;
    QString m_strDragDropFolder;
    bool m_bLoading = false;
    QString m_strSourceFolder;
    QVector<QThread*> m_vecLoadThreads;
    // The files of the scan that gave no picture of a series, each with what
    // is wrong with it; a run counts them as skipped.
    QStringList m_vecRefusedFiles;
    unsigned m_uiLoadedCount = 0;
    int m_iRunningLoadThreads = 0;
    HDRBatchPreviewsThread* m_pPreviewsThread = nullptr;
    bool m_bPreviewsReady = false;
    quint32 m_uiPreviewPass = 0;
    int m_iPreviewOnlyIdx1 = -1;
    int m_iPreviewOnlyIdx2 = -1;
    HDRBatchProcessThread* m_pProcessThread = nullptr;
    QRecursiveMutex m_Mutex;
    QString m_strTextFilter;
    bool m_bPreviewWithHDR = true;
    int m_iWindowMode = 0;
    int m_iHDRMode = 0;
    // Per run: series saved, and whether any save or series failed.
    int m_iSavedCount = 0;
    int m_iFailedCount = 0;
    int m_iSkippedCount = 0;
    bool m_bRunFailed = false;

    static unsigned s_uiCurrentPPPresetIdx;
    static HDRBatchExposureWidget* s_pCurrentlyCutBatchExposure;
    static HDRExposureLabel* s_pCurrentlyCutExposureLabel;
    static QLabel* s_pPreviewLabel;
    static HDRExposureLabel* s_pCurrentExposureLabel;
    static bool s_bContextMenuOpen;
    static unsigned s_uiNumExposuresPerSeries;
    static unsigned s_uiNumExposureSeries;

    // A test hook: directory dialogs answer from here instead of asking.
    static std::function<QString(const QString& title, const QString& start)> s_DirectoryQuestion;

signals:
    // The end of a run: series saved, and whether any failed.
    void batchRunEnded(int saved, bool failed);
    // A run saved this file (absolute path).
    void batchFileSaved(const QString& path);

public slots:
    void selectSource();
    void selectTarget();
    void pathChanged(const QString& text);
    void formatComboBoxIndexChanged(int index);
    void recursiveClicked();
    void filterTextChanged();
    void extensionSelected(int index);
    void matchModeSelected(int index);
    void operatorSelected(int index);
    void presetSelected(int index);
    void calculatePreview(quint32 uiPreviewIdx, quint32 uiPass);
    void allActiveClicked();
    void allInactiveClicked();
    void onepicSeriesClicked();
    void loadSelectedClicked() {}
    void defaultClicked();
    void resortOnlyClicked();
    void resortMaskLineEditTextChanged();
    void resortMaskDefaultButtonClicked();
    void reloadClicked();
    void stopClicked();
    void cancelClicked();
    void startClicked();
    void removeBatchExposure(quint32 index);
    void disableBatchExposure(quint32 index);
    void batchProcessFinished();
    void progressCancelRequested();
    void loadThreadFinished();
    void previewsThreadFinished();
    void panoramaModeClicked();
    void optimizerModeClicked();
    // The RAW options window shown beside the dialog, without blocking it,
    // and the dialog's info column put back when that window closes.
    void prepare();
    void rawDevelopmentClosed();
    void contextMenuOpenSeriesAsProject();
    void contextMenuRemoveSeries();
    // Moving single pictures between series. The series widgets declare
    // matching signals, but no menu offers them: they are reached by name.
    void contextMenuCutExposure(HDRExposureLabel* label);
    void contextMenuPasteExposure();
    void contextMenuRemoveExposure(HDRExposureLabel* label);
    void contextCreateNewSeries(HDRExposureLabel* label);
    void done(int result) override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void DoShowBatchWindowActions();
    void DoLeaveBatchWindowActions();
    void Rescan();
    void UpdateImagesTitle(int count);
    int IndexOfSender() const;
    void ClearCutState();
    std::unique_ptr<HDRBatchProcessThread> CreateRun();
};
