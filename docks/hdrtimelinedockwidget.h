// The undo timeline dock. Its subsystem fills it; until then the
// main window creates it with its object name and shows nothing in it.
#pragma once

#include <QDockWidget>

class HDRTimelineDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    int GetEntryAmount() const { return 0; }

signals:
    void SigClosed();
};
