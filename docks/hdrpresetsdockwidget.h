// The presets dock: the preset tiles with their preview pictures. Its subsystem fills it; until then the
// main window creates it with its object name and shows nothing in it.
#pragma once

#include <QDockWidget>

class HDRPresetsDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    // Marks the dock the user works in: ">> title <<".
    void SetHighlighted(bool highlighted);

    void StopAllPreviews() {}
    void CreateAllPreviews(bool) {}
    void resetLabelHighlights() {}

signals:
    void combineClicked();

private:
    QString m_sTitle;
};
