#include "cropwindow.h"

CCropWindow::CCropWindow(QWidget* parent)
    : QDialog(parent)
{
}
