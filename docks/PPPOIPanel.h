// The "Point of Interest" group of the post-processing dock: a point on the
// picture with a size that operators with a geometry control centre on in
// full-size runs. The panel writes the engine's point-of-interest record;
// saving can leave the point out of the written result.
#pragma once

#include <QGroupBox>

#include <functional>

class HDRPositionPicker;
class HDRPostProcessingDockWidget;
class HDRSlider;
class QPushButton;
class QSettings;

class PPPOIPanel : public QGroupBox
{
    Q_OBJECT

public:
    // The options window's "bei Aktivierung automatisch volle Auflösung
    // aktivieren"; the main window sets it. Unset: off.
    static std::function<bool()> s_AutoFullSizeOnActivate;

    explicit PPPOIPanel(HDRPostProcessingDockWidget* dock);

    void UpdatePOIArea();
    void ResetPOIArea();
    // Switch the point off before a result is written and on again after.
    void PreparePOIforSaveImage(bool recalc);
    void RecoverPOIforSaveImage(bool recalc);
    // Whether saving has to leave the point out: on, and remove-on-save on.
    bool IsRemovedOnSave() const;

    void SaveProject(QSettings& settings) const;
    void LoadProject(QSettings& settings);

    QPushButton* m_pPOIResetButton = nullptr;
    QPushButton* m_pPOIButton = nullptr;
    QPushButton* m_pPOIOnSaveRemoveButton = nullptr;
    HDRSlider* m_pPOISizeSlider = nullptr;
    HDRPositionPicker* m_pPOIPositionPicker = nullptr;

public slots:
    void POIButtonClicked();
    void POIResetButtonClicked();
    void POISliderChanged();
    void POIPositionChanged();

private:
    void MovePreviewToPoint() const;

    HDRPostProcessingDockWidget* m_pDock;
};
