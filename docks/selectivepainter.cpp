#include "selectivepainter.h"

// Only hands the parent on to the QDialog base.
CSelectivePainter::CSelectivePainter(QWidget* parent)
    : QDialog(parent)
{
}
