// The batch window. Its subsystem fills it; until then the main window
// creates it with its object name and shows nothing in it.
#pragma once

#include <QDialog>

class HDROperatorDockWidget;
class HDRPresetsDockWidget;

class HDRBatchWindow : public QDialog
{
    Q_OBJECT
public:
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operatorDock, HDRPresetsDockWidget* presetsDock);

private:
    HDROperatorDockWidget* m_pOperatorDock;
    HDRPresetsDockWidget* m_pPresetsDock;
};
