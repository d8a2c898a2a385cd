// The post-processing dock: the operator chain and its controls. Its subsystem fills it; until then the
// main window creates it with its object name and shows nothing in it.
#pragma once

#include <QDockWidget>

class HDRPostProcessingDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    // Marks the dock the user works in: ">> title <<".
    void SetHighlighted(bool highlighted);

    void SetInitialUserPath(const QString& path) { m_sUserPath = path; }
    void CollapsiblesFromSettings() {}
    void CollapsiblesToSettings() {}
    void UpdateRadarTooltip(const QString&) {}

signals:
    void updateCurrentPostProcessing();

private:
    QString m_sTitle;
    QString m_sUserPath;
};
