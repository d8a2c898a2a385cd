#include "hdrpostprocessingdockwidget.h"

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}
