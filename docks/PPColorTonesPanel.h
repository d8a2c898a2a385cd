// The "Farbtonungen" group of the post-processing dock: two-colour toning
// from a hue (the tone colour) and its complement, eight ready-made tonings
// as buttons and opacity, saturation and hue sliders. The dock builds it
// hidden; no mode shows it and its state stays out of projects. The chain
// reads the values through the dock's state.
#pragma once

#include <QGroupBox>

class HDRPostProcessingDockWidget;
class HDRSlider;
class QPushButton;
struct SPostProcessingDockState;

class PPColorTonesPanel : public QGroupBox
{
    Q_OBJECT

public:
    // A ready-made toning: relative opacity, saturation and hue.
    struct SPreset
    {
        float intensity;
        float saturation;
        float angle;
    };
    static const SPreset kPresets[8];

    explicit PPColorTonesPanel(HDRPostProcessingDockWidget* dock);

    // The checked button's number (the highest when several are), 0 when none.
    int GetColorTonesMode() const;
    float GetColorTonesIntensity() const;
    float GetColorTonesSaturation() const;
    float GetColorTonesAngle() const;
    // The tone colour and its complement at the hue slider's value; every
    // output may be null.
    void GetColorTonesColors(float* r1, float* g1, float* b1, float* r2, float* g2, float* b2) const;
    // The saturation slider's groove: from the unsaturated to the saturated
    // tone colour.
    QString SaturationGradient() const;
    void SetColorTonesSaturationSliderStylesheet();
    // Sliders shown and reset enabled only while a toning is chosen.
    void UpdateColorTonesArea();

    void FillState(SPostProcessingDockState& state) const;

    QPushButton* m_apColorTonesButtons[8] = {};
    QPushButton* m_pColorTonesResetButton = nullptr;
    HDRSlider* m_pColorTonesAngleSlider = nullptr;
    HDRSlider* m_pColorTonesSaturationSlider = nullptr;
    HDRSlider* m_pColorTonesIntensitySlider = nullptr;

public slots:
    void ColorTonesChanged();
    void colortonesButtonClicked();

private:
    HDRPostProcessingDockWidget* m_pDock;
};
