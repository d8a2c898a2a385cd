#include "hdrpresetcombinewindow.h"

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock)
    : QDialog(parent)
    , m_pPresetsDock(presetsDock)
{
}
