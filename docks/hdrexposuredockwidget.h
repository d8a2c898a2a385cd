// The exposure-series dock: the pictures of the loaded series. Its subsystem fills it; until then the
// main window creates it with its object name and shows nothing in it.
#pragma once

#include "hdrdockwidget.h"

class HDRExposureDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void GetInfoText(QString& text) override { text.clear(); }
};
