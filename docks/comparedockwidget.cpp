/*
 * Gives the dock one empty content widget, which the dock owns.
 */
#include "comparedockwidget.h"

CCompareDockWidget::CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(parent, flags)
{
    setWidget(new QWidget(this));
}
