// The exposure-series dock: the series' first picture as one entry
// (thumbnails, weight, exposure value, activation, delete) and the HDR
// weight preset, whose selection is the dock's section of a project file.
// Everything the user does in the entry goes to the main window (through
// IExposureDockHost), which changes the series and calls UpdateDisplay.
#pragma once

#include "hdrdockwidget.h"
#include "hdrexposuregroupbox.h"
#include "project.h"

class CExposureSeries;
class IExposureDockHost;

namespace GUI {
class CComboBox;
}

class HDRExposureDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    // The host is the main window; null leaves the entry's signals unconnected.
    HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags(),
                          IExposureDockHost* host = nullptr);
    ~HDRExposureDockWidget() override;

    void GetInfoText(QString& text) override;
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    void UpdateDisplay(CExposureSeries* series, bool picturesOnly);
    void ScrollToCenter();
    void ClearAllSelectedStates(CExposureSeries* series);
    int GetGroupboxIndexByPointer(HDRExposureGroupBox* box) const { return box && box == m_pGroupBox ? 0 : -1; }
    HDRExposureGroupBox* GetGroupboxPointerByIndex(int i) const { return i == 0 ? m_pGroupBox : nullptr; }
    CExposure* GetExposureByWeightColor(EWeightColor::EWeightColor color) const;
    void ClearAllWeightColors() {}
    void AutoSelectWeightColors() {}
    QString StoredTitle() const { return m_Title; }

    HDRExposureGroupBox* m_pGroupBox = nullptr;
    int m_iNumShown = 0;
    GUI::CComboBox* m_pPresetComboBox = nullptr;

public slots:
    void resetLabelHighlights();
    void invertOrder();
    void removeUnused();
    void resetAnalyseExposureSeries();
    void analyseExposureSeries();
    void selectWeightColor() {}
    void comboBoxIndexChanged(int index);
    void weightPresetButtonClicked() {}
    void ResetPresetToIndex(int idx);
    void SetWeightPresetButtonByComboBoxIndex() {}

private:
    IExposureDockHost* m_pHost = nullptr;
};
