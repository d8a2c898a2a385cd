#include "stencilpainter.h"

// Leaves all setup to QDialog, which receives the parent.
CStencilPainter::CStencilPainter(QWidget* parent)
    : QDialog(parent)
{
}
