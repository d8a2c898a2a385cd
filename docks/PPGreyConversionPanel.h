// The "Grauwandlung" group of the post-processing dock: the colour filter of
// black-and-white work as a hue and an intensity, with nine buttons that set
// both at once. The values go to the current chain, to every preset tile's
// chain and into the project; no step of the chain reads them yet, so they
// do not change the picture. No dock mode shows the group.
#pragma once

#include <QGroupBox>

#include <array>

class HDRPostProcessingDockWidget;
class HDRSlider;
class QPushButton;
class QSettings;

class PPGreyConversionPanel : public QGroupBox
{
    Q_OBJECT

public:
    // The buttons in their row: reset, then white to violet.
    static constexpr int kFilterCount = 9;

    explicit PPGreyConversionPanel(HDRPostProcessingDockWidget* dock);

    // Hue and intensity as relative slider positions (neutral: 0.5 and 0).
    float Hue() const;
    float Intensity() const;
    // The reset button is enabled exactly while the values are not neutral.
    void SetGreyScaleResetEnabled();

    // The colour-spectrum variant of the panel is not offered: these give
    // their neutral answers.
    int GetGreyColorspaceModeFromButton() const { return 1; }
    void GetFarbSpektrumColorValues(float* red, float* orange, float* yellow, float* green, float* cyan, float* blue,
                                    float* purple, float* magenta) const;

    void SaveProject(QSettings& settings) const;
    // Both keys or neither: a project with only one of them loads neutral.
    void LoadProject(QSettings& settings);

    std::array<QPushButton*, kFilterCount> m_apFarbfilterButtons = {};
    QPushButton* m_pFarbfilterResetButton = nullptr;
    HDRSlider* m_pGreyScaleColorSlider = nullptr;
    HDRSlider* m_pGreyScaleIntensitySlider = nullptr;

public slots:
    void farbfilterButtonClicked();
    void greyScaleColorSliderChanged();
    void greyScaleIntensitySliderChanged();
    // Hands the values to every chain and recomputes.
    void GreyScaleChanged();

private:
    HDRPostProcessingDockWidget* m_pDock;
};
