// The variant browser of the HDR algorithms. Its subsystem fills it; until then the
// main window creates it with its object name and shows nothing in it.
#pragma once

#include <QDialog>

class HDRAlgorithmBrowser : public QDialog
{
    Q_OBJECT
public:
    explicit HDRAlgorithmBrowser(QWidget* parent);
};
