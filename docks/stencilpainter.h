// The stencil painter (sensor-fault correction). Its subsystem fills it; until then the
// main window creates it with its object name and shows nothing in it.
#pragma once

#include <QDialog>

class CStencilPainter : public QDialog
{
    Q_OBJECT
public:
    explicit CStencilPainter(QWidget* parent);
};
