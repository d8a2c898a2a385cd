// The overview of the keyboard shortcuts. Its subsystem fills it; until then the
// main window creates it with its object name and shows nothing in it.
#pragma once

#include <QDialog>

class HDRShortcutWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRShortcutWindow(QWidget* parent);
};
