// The window that combines presets. Its subsystem fills it; until then the
// main window creates it with its object name and shows nothing in it.
#pragma once

#include <QDialog>

class HDRPresetsDockWidget;

class HDRPresetCombineWindow : public QDialog
{
    Q_OBJECT
public:
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock);

private:
    HDRPresetsDockWidget* m_pPresetsDock;
};
