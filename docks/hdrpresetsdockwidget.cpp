#include "hdrpresetsdockwidget.h"

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
    , m_sTitle(title)
{
    setWidget(new QWidget(this));
}

void HDRPresetsDockWidget::SetHighlighted(bool highlighted)
{
    setWindowTitle(highlighted ? QStringLiteral(">> ") + m_sTitle + QStringLiteral(" <<") : m_sTitle);
}
