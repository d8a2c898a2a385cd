/*
 * Sets up a plain dialog on the given parent and adds nothing to it.
 */
#include "geometrypainter.h"

CGeometryPainter::CGeometryPainter(QWidget* parent)
    : QDialog(parent)
{
}
