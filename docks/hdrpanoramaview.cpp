/*
 * Builds an empty dialog that passes its parent to QDialog.
 */
#include "hdrpanoramaview.h"

HDRPanoramaView::HDRPanoramaView(QWidget* parent)
    : QDialog(parent)
{
}
