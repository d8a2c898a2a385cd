#include "hdrstatisticwindow.h"

// Passes the parent to QDialog and adds no widgets of its own.
HDRStatisticWindow::HDRStatisticWindow(QWidget* parent)
    : QDialog(parent)
{
}
