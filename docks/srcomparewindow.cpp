#include "srcomparewindow.h"

// Constructs a plain QDialog under the given parent.
CSRCompareWindow::CSRCompareWindow(QWidget* parent)
    : QDialog(parent)
{
}
