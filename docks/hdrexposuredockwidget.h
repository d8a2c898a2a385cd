// The exposure-series dock: the pictures of the loaded series. Its subsystem fills it; until then the
// main window creates it with its object name and shows nothing in it.
#pragma once

#include <QDockWidget>

class HDRExposureDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
};
