// The RAW adjust window. Its subsystem fills it; until then the
// main window creates it with its object name and shows nothing in it.
#pragma once

#include <QDialog>

class CRawModule : public QDialog
{
    Q_OBJECT
public:
    explicit CRawModule(QWidget* parent);
    // Runs the window for the current series and hands accepted settings to
    // the main window. The window's controls are not part of this build:
    // it returns at once without accepting.
    void Show() {}
};
