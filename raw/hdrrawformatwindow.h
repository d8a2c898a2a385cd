// The list of supported cameras. Its subsystem fills it; until then the
// main window creates it with its object name and shows nothing in it.
#pragma once

#include <QDialog>

class HDRRawformatWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRRawformatWindow(QWidget* parent);
};
