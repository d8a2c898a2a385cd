// The histogram dock. Its subsystem fills it; until then the
// main window creates it with its object name and shows nothing in it.
#pragma once

#include <QDockWidget>

class HDRHistogramDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();
};
