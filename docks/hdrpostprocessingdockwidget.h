// The post-processing dock: the operator chain and its controls. Its subsystem fills it; until then the
// main window creates it with its object name and shows nothing in it.
#pragma once

#include "hdrdockwidget.h"

class HDRPostProcessingDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void GetInfoText(QString& text) override { text.clear(); }

    void SetInitialUserPath(const QString& path) { m_sUserPath = path; }
    void CollapsiblesFromSettings() {}
    void CollapsiblesToSettings() {}
    void UpdateRadarTooltip(const QString&) {}

signals:
    void updateCurrentPostProcessing();

private:
    QString m_sUserPath;
};
