#include "hdrshortcutwindow.h"

HDRShortcutWindow::HDRShortcutWindow(QWidget* parent)
    : QDialog(parent)
{
}
