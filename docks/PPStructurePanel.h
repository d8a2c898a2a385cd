// The "Struktur-Assistent" group of the post-processing dock: a scene kind
// (structure type 1 to 10, 0 for none) names up to four regions of the
// picture, each with a weight and a colour, plus one smoothing value. The
// group keeps the four weights of every type apart, so switching back to a
// type brings its weights back. Every change goes to the chains of all preset
// tiles; while "show detection" is on, the chains skip the optimiser passes.
// No dock mode shows the group; the batch window and the project still set
// and read its type.
#pragma once

#include <QGroupBox>

#include <array>

class HDRPostProcessingDockWidget;
class HDRSlider;
class QPushButton;
class QSettings;

class PPStructurePanel : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int kTypeCount = 11;
    static constexpr int kRegionCount = 4;

    explicit PPStructurePanel(HDRPostProcessingDockWidget* dock);

    // Shows type `type`'s buttons, slider names, grooves and colours; the
    // slider values and the per-type memory stay. A type outside 0..10 only
    // unchecks every type button. Nothing is handed over or recomputed.
    void setStructureType(int type);
    // The highest checked type button; 0 when none is checked.
    int getStructureType() const;
    // Sets the five sliders quietly; hands nothing over, keeps the memory.
    void setStructureSliderValues(float smoothing, float value1, float value2, float value3, float value4);

    float RegionValue(int region) const;
    float Smoothing() const;
    bool IsShowDetectionOn() const;
    int RegionColour(int region) const { return m_aiStructureColors[static_cast<size_t>(region)]; }
    float RememberedValue(int type, int region) const
    {
        return m_afStructureRecoverValues[static_cast<size_t>(type)][static_cast<size_t>(region)];
    }

    void SaveProject(QSettings& settings) const;
    // A project brings no structure back: the panel starts at type 0 with
    // its default sliders.
    void LoadProject(QSettings& settings);

    std::array<QPushButton*, kTypeCount> m_apStructureTypButtons = {};
    QPushButton* m_pStructureShowButton = nullptr;
    QPushButton* m_pStructureToZeroButton = nullptr;
    QPushButton* m_pStructureToFullButton = nullptr;
    QWidget* m_pStructureLineTop = nullptr;
    QWidget* m_pStructureLineBottom = nullptr;
    std::array<HDRSlider*, kRegionCount> m_apStructureSliders = {};
    HDRSlider* m_pStructureSmoothSlider = nullptr;

public slots:
    void structureTypButtonClicked();
    void structureSliderChanged();
    void structureTypToZeroButtonClicked();
    void structureTypToFullButtonClicked();

private:
    // The type's data to every preset tile's chain.
    void HandOver(int type);
    void RememberRegionValues(int type);
    // Both the zero and the full button: all four regions to `value`.
    void SetAllRegions(float value);

    HDRPostProcessingDockWidget* m_pDock;
    std::array<int, kRegionCount> m_aiStructureColors = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    std::array<std::array<float, kRegionCount>, kTypeCount> m_afStructureRecoverValues = {};
};
