// The "Lichtwirkung" group of the post-processing dock: how many times each
// tone-mapping operator runs (daylight once, dusk twice, night three times)
// and how strongly the tone-mapping operators protect edges. Both are engine
// settings, so they hold for every chain. No dock mode shows the group; it is
// built hidden and keeps its state for batch runs and projects.
#pragma once

#include <QGroupBox>

class HDRPostProcessingDockWidget;
class HDRSlider;
class QPushButton;
class QSettings;

class PPMultipleTonemappingPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit PPMultipleTonemappingPanel(HDRPostProcessingDockWidget* dock);

    // The engine mode from the buttons: the last checked of daylight, dusk,
    // night wins; with none checked the mode stays.
    void setTonemappingMultipleModeByButtonState();
    // The buttons from the engine mode; a mode other than 1 or 2 shows
    // daylight.
    void setTonemappingMultipleButtonStateByMode();

    void SaveProject(QSettings& settings) const;
    void LoadProject(QSettings& settings);

    QPushButton* m_pTMDaylightButton = nullptr;
    QPushButton* m_pTMDuskButton = nullptr;
    QPushButton* m_pTMNightButton = nullptr;
    HDRSlider* m_pTMEdgeProtectSlider = nullptr;

public slots:
    void tonemappingMultipleButtonClicked();
    void tonemappingEdgeProtectSliderClicked();

private:
    HDRPostProcessingDockWidget* m_pDock;
};
