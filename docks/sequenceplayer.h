// The picture sequence player. Its subsystem fills it; until then the
// main window creates it with its object name and shows nothing in it.
#pragma once

#include <QDialog>

class CSequencePlayer : public QDialog
{
    Q_OBJECT
public:
    explicit CSequencePlayer(QWidget* parent);
};
