// The HDR fusion settings dock. Its subsystem fills it; until then the
// main window creates it with its object name and shows nothing in it.
#pragma once

#include <QDockWidget>

class HDROperatorDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void ResetAllValues() {}
    void UpdateHDRContrastLabel() {}
};
