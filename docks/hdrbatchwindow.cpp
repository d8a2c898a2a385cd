/*
 * Passes the parent to QDialog and stores the two dock pointers.
 */
#include "hdrbatchwindow.h"

HDRBatchWindow::HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operatorDock, HDRPresetsDockWidget* presetsDock)
    : QDialog(parent)
    , m_pOperatorDock(operatorDock)
    , m_pPresetsDock(presetsDock)
{
}
