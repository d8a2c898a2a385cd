// One series of the batch window's list: a row of thumbnails of its
// pictures, a preview of the series processed with the chosen preset, and
// the series name as title. It owns its preview-size series; before a run
// it keeps only the pictures' paths.
#pragma once

#include "hdrexposurelabel.h"

#include "exposure.h"

#include <QGroupBox>
#include <QVarLengthArray>
#include <QVector>

class CExposureSeries;
class CPostProcessing;
class QAction;

// The batch series are the batch window's own: building or deleting one
// (on any thread, under the engine lock) must not change which series the
// main window's docks read.
struct SKeepMainSeries
{
    SKeepMainSeries();
    ~SKeepMainSeries();
    CExposureSeries* m_pSaved;
};

// A thumbnail: its picture scaled to fit inside a one-pixel margin.
class _HDRExposureLabel : public HDRExposureLabel
{
    Q_OBJECT
public:
    explicit _HDRExposureLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class HDRPreviewLabel : public _HDRExposureLabel
{
    Q_OBJECT
public:
    using _HDRExposureLabel::_HDRExposureLabel;

signals:
    void SigDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class HDRBatchExposureWidget : public QGroupBox
{
    Q_OBJECT
public:
    explicit HDRBatchExposureWidget(int mode);
    ~HDRBatchExposureWidget() override;

    bool AddExposureBatch(CExposureBatch* picture);
    CExposure* RemoveExposureBatch(HDRExposureLabel* label, bool deletePicture);
    float CalculateMatch(CExposureBatch* picture) const;
    void RefreshExposureSeries(bool bForce);
    void GenerateFileName();

    // The preview with the HDR fusion settings and the chain given; on the
    // GUI thread, under the engine lock.
    void CalculatePreview(bool withHDR, const QString& kernel, const float* parameterBlock, CPostProcessing* chain);

    void RememberFilePaths();
    void DeleteExposureSeries();
    HDRExposureLabel* FindExposureLabel(HDRExposureLabel* label) const;
    int PictureCount() const;

    void SetContextMenuEnabled(bool enabled) { m_bContextMenuEnabled = enabled; }
    bool IsContextMenuEnabled() const { return m_bContextMenuEnabled; }
    HDRPreviewLabel* PreviewLabel() const { return m_pPreviewLabel; }
    HDRExposureLabel* Thumbnail(int i) const { return m_vecExposureLabels.value(i); }

    QVarLengthArray<HDRExposureLabel*, 256> m_vecExposureLabels;
    HDRPreviewLabel* m_pPreviewLabel = nullptr;
    CExposureSeries* m_pExposureSeries = nullptr;
    QVector<SExposure> m_vecFilePaths;
    QAction* m_pOpenAsProjectAction = nullptr;
    QAction* m_pDeactivateAction = nullptr;
    QAction* m_pRemoveSeriesAction = nullptr;
    QAction* m_pNewSeriesAction = nullptr;
    QAction* m_pCutAction = nullptr;
    QAction* m_pPasteAction = nullptr;
    QAction* m_pRemovePictureAction = nullptr;
    bool m_bContextMenuEnabled = false;
    HDRExposureLabel* m_pContextLabel = nullptr;
    int m_iWindowMode = 0;

    // Whether the options' "automatically add the file extension" box is on;
    // read by GenerateFileName. Set by the window from the options.
    static bool s_bAddExtension;

signals:
    void openSeriesAsProject();
    void removeSeries();
    void createNewSeries(HDRExposureLabel* label);
    void cutExposure(HDRExposureLabel* label);
    void pasteExposure();
    void removeExposure(HDRExposureLabel* label);

public slots:
    void labelEntered();
    void labelLeft();
    void contextMenuClicked();
    void OnPreviewDoubleClicked();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
