#include "rawmodule.h"

// Forwards the parent to QDialog and creates no controls.
CRawModule::CRawModule(QWidget* parent)
    : QDialog(parent)
{
}
