// The exposure strip of the RAW adjust window: one entry per picture of the
// series that is developed (not synthetic, dark or flat), each with a
// thumbnail developed with the window's values, its file name and the
// master's mark. A click selects the picture for the large preview.
#pragma once

#include "GUI_ScrollArea.h"
#include "rawmodulelabel.h"

#include <QGroupBox>
#include <QVarLengthArray>

class CRawModuleExposure;
class QLabel;
class QSignalMapper;
class QVBoxLayout;

class CRawModuleExposureLabel : public CRawModuleLabel
{
    Q_OBJECT
public:
    explicit CRawModuleExposureLabel(CRawModuleExposure* exposure);
    ~CRawModuleExposureLabel() override;

    void Init();
    void Exit();
    void Update(bool recalculate, const SRawModuleData& data);
    void DrawSelectedFrame(QPainter& painter);

    CCalcBuffer* GetCalcBuffer() override { return &g_usImageBuffer; }
    void SpecialUpdate(const SRawModuleImageParam&) override {}

    // One buffer for all thumbnails: only one calculation runs at a time,
    // and each thumbnail keeps its result as its own pixmap.
    static CCalcBuffer g_usImageBuffer;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CRawModuleExposure* m_pExposure;
};

class CRawModuleExposureSeries;

class CRawModuleExposure : public QGroupBox
{
    Q_OBJECT
public:
    explicit CRawModuleExposure(CRawModuleExposureSeries* series);
    ~CRawModuleExposure() override;

    void Init();
    void Exit();
    void SetSourceIdx(unsigned int index) { m_uiSourceIdx = index; }
    unsigned int GetSourceIdx() const { return m_uiSourceIdx; }
    void SetMaster(bool master) { m_bMaster = master; }
    bool IsMaster() const { return m_bMaster; }
    void Select(bool selected);
    bool IsSelected() const { return m_bSelected; }
    bool NeedsCalc() const { return m_pLabel->NeedsCalc(); }
    void Update(bool recalculate, const SRawModuleData& data) { m_pLabel->Update(recalculate, data); }
    void UpdateTitle();
    CRawModuleExposureLabel* Label() const { return m_pLabel; }

signals:
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    CRawModuleExposureSeries* m_pSeries;
    bool m_bSelected = false;
    bool m_bMaster = false;
    unsigned int m_uiSourceIdx = static_cast<unsigned int>(-1);
    CRawModuleExposureLabel* m_pLabel = nullptr;
    QLabel* m_pMasterLabel = nullptr;
};

class CRawModuleExposureSeries : public GUI::CScrollArea
{
    Q_OBJECT
public:
    explicit CRawModuleExposureSeries(QWidget* parent);
    ~CRawModuleExposureSeries() override;

    void Init();
    void Exit();
    void Update(bool recalculate, const SRawModuleData& data);
    void SelectExposure(int index);
    void DeselectAll();
    int GetSelectedExposureIdx() const;
    unsigned int GetSelectedExposureSourceIdx() const;
    unsigned int GetNumExposures() const { return static_cast<unsigned int>(m_vExposures.size()); }
    unsigned int GetNumNeedsCalc() const;
    void AdjustScrollAera();
    CRawModuleExposure* Exposure(int index) const { return m_vExposures.value(index); }

signals:
    // The window's update flags; the thumbnails' requests pass through here.
    void SigUpdate(quint32 flags);

public slots:
    void OnExposureClicked(int index);
    void OnSliderValueChanged(int value);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* m_pLayout = nullptr;
    QSignalMapper* m_pSignalMapper = nullptr;
    QVarLengthArray<CRawModuleExposure*, 256> m_vExposures;
};
