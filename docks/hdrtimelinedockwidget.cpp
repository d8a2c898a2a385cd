#include "hdrtimelinedockwidget.h"

// Gives the dock an empty QWidget as its content.
HDRTimelineDockWidget::HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setWidget(new QWidget(this));
}
