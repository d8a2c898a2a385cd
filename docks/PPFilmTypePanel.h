// The "Filmtyp" group of the post-processing dock: the film type list read
// from the shipped "filmtypes_color.xml", a switch that runs the film look
// before or after the operator list, and the intensity and graining sliders
// of the chosen type. The chain reads the choice through the dock's state
// and the rows through the table.
#pragma once

#include <QGroupBox>

#include "postprocessing/CFilmTypeTable.h"

class HDRPostProcessingDockWidget;
class HDRSlider;
class QPushButton;
class QSettings;

namespace GUI {
class CComboBox;
}

class PPFilmTypePanel : public QGroupBox
{
    Q_OBJECT

public:
    // Builds the group and reads the film types from `filmTypeFile`.
    PPFilmTypePanel(HDRPostProcessingDockWidget* dock, const QString& filmTypeFile);

    const CFilmTypeTable& Table() const { return m_Table; }
    // The row of the list's current entry; 0 without an entry.
    int SelectedRow() const;
    float Intensity() const;
    float Graining() const;

    // Applies the list's current entry: sliders, reset button, chains.
    void handleFilmTypIndexChanged();
    void SetFilmTypPrePost();

    void SaveProject(QSettings& settings) const;
    void LoadProject(QSettings& settings);

    QPushButton* m_pFilmTypBrowserButton = nullptr;
    QPushButton* m_pFilmTypResetButton = nullptr;
    GUI::CComboBox* m_pFilmTypComboBox = nullptr;
    QPushButton* m_pFilmTypPreButton = nullptr;
    QPushButton* m_pFilmTypPostButton = nullptr;
    HDRSlider* m_pFilmTypIntensitySlider = nullptr;
    HDRSlider* m_pFilmTypGrainingSlider = nullptr;

public slots:
    void filmTypIndexChanged();
    void filmTypResetButtonClicked();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void filmTypIntensitySliderChanged();
    void filmTypGrainingSliderChanged();
    // Every film type once in the variant browser; the pick is applied.
    void filmTypeTypBrowserButtonClicked();

private:
    // A change that alters every preset's result: the tiles' previews stop,
    // the picture is recomputed, the previews start again.
    void RecomputeWithPreviews();
    void ShowRowControls(int row);
    // Selects list position k without the list's signal and applies it.
    void SelectPosition(int k);

    HDRPostProcessingDockWidget* m_pDock;
    CFilmTypeTable m_Table;
};
