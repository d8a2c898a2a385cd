// The "Filmkorn" group of the post-processing dock: analogue grain from a
// grain texture (form, ISO, size, effect area) and fractal grain (ISO,
// quality), each with its own switch, reset and random seed. The chain reads
// the settings through the dock's state at every full run.
#pragma once

#include <QGroupBox>

class HDRPostProcessingDockWidget;
class HDRSlider;
class QPushButton;
class QSettings;
struct SPostProcessingDockState;

class PPGrainPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit PPGrainPanel(HDRPostProcessingDockWidget* dock);

    // The ISO sliders' groove: twenty flat grey bands.
    static QString ISOGrooveGradient();
    // The next seed of a random button; it follows from the old seed alone.
    static float NextSeed(float seed);

    void GrainAnalogReset();
    void GrainFraktalReset();
    // Visibility and enabled states in line with the settings.
    void GrainAreaUpdate();
    void GrainRecalcImage();

    void FillState(SPostProcessingDockState& state) const;
    void SaveProject(QSettings& settings) const;
    void LoadProject(QSettings& settings);

    QPushButton* m_pGrainAnalogButton = nullptr;
    QPushButton* m_pGrainAnalogResetButton = nullptr;
    QPushButton* m_pGrainAnalogRandomButton = nullptr;
    float m_pGrainAnalogRandomValue = 0.5f;
    QPushButton* m_apGrainAnalogFormButtons[6] = {};
    HDRSlider* m_pGrainAnalogISOSlider = nullptr;
    HDRSlider* m_pGrainAnalogSizeSlider = nullptr;
    QPushButton* m_apGrainAnalogMaskButtons[4] = {};
    QPushButton* m_pGrainFraktalButton = nullptr;
    QPushButton* m_pGrainFraktalResetButton = nullptr;
    QPushButton* m_pGrainFraktalRandomButton = nullptr;
    float m_pGrainFraktalRandomValue = 0.5f;
    HDRSlider* m_pGrainFraktalISOSlider = nullptr;
    HDRSlider* m_pGrainFraktalIterationSlider = nullptr;

public slots:
    void GrainAnalogButtonClicked();
    void GrainAnalogResetButtonClicked();
    void GrainAnalogRandomButtonClicked();
    void GrainAnalogFormButtonClicked();
    void GrainAnalogMaskButtonClicked();
    void GrainAnalogISOSliderChanged();
    void GrainAnalogSizeSliderChanged();
    void GrainFraktalButtonClicked();
    void GrainFraktalResetButtonClicked();
    void GrainFraktalRandomButtonClicked();
    void GrainFraktalISOSliderChanged();
    void GrainFraktalIterationSliderChanged();

private:
    // Radio behaviour of the form and effect-area groups.
    template <size_t N>
    void SelectInGroup(QPushButton* const (&group)[N], QObject* clicked);
    void UpdateAndRecalc();

    HDRPostProcessingDockWidget* m_pDock;
};
