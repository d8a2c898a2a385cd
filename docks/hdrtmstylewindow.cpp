#include "hdrtmstylewindow.h"

HDRTMStyleWindow::HDRTMStyleWindow(QWidget* parent)
    : QDialog(parent)
{
}
