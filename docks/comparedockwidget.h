// The compare dock: the source and the result side by side. Its subsystem
// fills it; until then the main window creates it with its object name and
// shows nothing in it.
#pragma once

#include <QDockWidget>

class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    // Redraws when visible; false without drawing when hidden.
    bool Refresh() { return isVisible(); }

signals:
    void SigClosed();
};
