// The "Kratzer/Sensorverunreinigungen" group of the post-processing dock:
// opens the stencil painter, in which the user copies picture areas over
// scratches and sensor dust, and switches those copies on and off in the
// chain. The engine's stencil copy mode follows the active button except
// while the painter is being opened.
#pragma once

#include <QGroupBox>

class HDRPostProcessingDockWidget;
class QPushButton;
class QSettings;

class PPStencilPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit PPStencilPanel(HDRPostProcessingDockWidget* dock);

    // Stencil copy mode := 1 while the active button is checked, else 0.
    void SetStencilActiveModefromButton();
    bool IsActive() const;
    // The open button follows whether the main window has the painter.
    void UpdateOpenButton();

    // "PostProcessingDock/StencilActive", applied only when present; the
    // caller sets the mode from the button after loading.
    void SaveProject(QSettings& settings) const;
    void LoadProject(QSettings& settings);

    QPushButton* m_pStencilOpenButton = nullptr;
    QPushButton* m_pStencilActiveButton = nullptr;

public slots:
    void stencilOpenButtonClicked();
    void stencilActiveButtonClicked();

private:
    HDRPostProcessingDockWidget* m_pDock;
};
