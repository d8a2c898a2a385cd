// The "intelligenter Farbraum (SCA)" group of the post-processing dock: four
// levels of how the luminance the tonal operators work on adapts to the
// picture. A level sets the options' two luminance switches and the engine's
// per-pixel mode together.
#pragma once

#include <QGroupBox>

#include <functional>

class HDRPostProcessingDockWidget;
class QPushButton;
class QSettings;

namespace GUI {
class CComboBox;
}

class PPSCAPanel : public QGroupBox
{
    Q_OBJECT

public:
    // The options window's automatic and per-pixel luminance switches; the
    // main window sets it before it builds the dock. Unset: only the engine
    // mode changes.
    static std::function<void(bool automatic, bool perPixel)> s_SetLuminanceAutoMode;

    explicit PPSCAPanel(HDRPostProcessingDockWidget* dock);

    // Applies the level of the combo's current index.
    void SetSCAByComboBoxIndex();
    bool IsDisplayOn() const;

    void SaveProject(QSettings& settings) const;
    void LoadProject(QSettings& settings);

    GUI::CComboBox* m_pSCAComboBox = nullptr;
    QPushButton* m_pSCAActiveButton = nullptr;

public slots:
    void SCAComboBoxClicked();
    void SCAActiveButtonClicked();

private:
    HDRPostProcessingDockWidget* m_pDock;
};
