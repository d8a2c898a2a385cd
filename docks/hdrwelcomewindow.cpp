#include "hdrwelcomewindow.h"

HDRWelcomeWindow::HDRWelcomeWindow(const QString& text, const QString& userFolder, QWidget* parent)
    : QDialog(parent)
    , m_sText(text)
    , m_sUserFolder(userFolder)
{
}
