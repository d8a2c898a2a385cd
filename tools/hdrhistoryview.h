// The history browser. Its subsystem fills it; until then the
// main window creates it with its object name and shows nothing in it.
#pragma once

#include <QDialog>

class HDRHistoryView : public QDialog
{
    Q_OBJECT
public:
    explicit HDRHistoryView(QWidget* parent);
};
