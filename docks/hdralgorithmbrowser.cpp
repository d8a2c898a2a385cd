#include "hdralgorithmbrowser.h"

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent)
    : QDialog(parent)
{
}
