/*
 * Sets up a plain dialog that only passes its parent on.
 */
#include "hdrrawdevelopmentwindow.h"

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent)
    : QDialog(parent)
{
}
