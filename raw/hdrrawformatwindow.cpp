#include "hdrrawformatwindow.h"

HDRRawformatWindow::HDRRawformatWindow(QWidget* parent)
    : QDialog(parent)
{
}
