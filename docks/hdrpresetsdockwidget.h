// The presets dock: the preset tiles with their preview pictures. Its subsystem fills it; until then the
// main window creates it with its object name and shows nothing in it.
#pragma once

#include "hdrdockwidget.h"

class HDRPresetsDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void GetInfoText(QString& text) override { text.clear(); }

    void StopAllPreviews() {}
    void CreateAllPreviews(bool) {}
    void resetLabelHighlights() {}

signals:
    void combineClicked();
};
