#include "textureselector.h"

// Builds a bare QDialog belonging to the given parent.
CTextureSelector::CTextureSelector(QWidget* parent)
    : QDialog(parent)
{
}
