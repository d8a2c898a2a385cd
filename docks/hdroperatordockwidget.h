// The HDR fusion settings dock. Its subsystem fills it; until then the
// main window creates it with its object name and shows nothing in it.
#pragma once

#include "hdrdockwidget.h"

class HDROperatorDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void GetInfoText(QString& text) override { text.clear(); }

    void ResetAllValues() {}
    void UpdateHDRContrastLabel() {}
};
