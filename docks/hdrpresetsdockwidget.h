// The presets dock: one tile per preset file (the shipped system presets,
// then the user's presets) with a preview of the current picture processed
// with that preset. Previews are computed one by one on a timer so the
// interface stays responsive.
#pragma once

#include <QPushButton>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

#include "hdrdockwidget.h"
#include "project.h"

class CPostProcessing;
class HDRPresetGroupBox;
class QGridLayout;
class QScrollArea;

namespace GUI {
class CComboBox;
class CLineEdit;
} // namespace GUI

// A category button of the presets dock: its key is compared with each
// preset's "Category" exactly; its name is the caption without the count.
class _QPushButton : public QPushButton
{
public:
    using QPushButton::QPushButton;
    QString m_strCategoryKey;
    QString m_strCategoryName;
};

class HDRPresetsDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPresetsDockWidget() override;

    void GetInfoText(QString& text) override;

    // The project's "PresetsDock" group and the copies of changed presets
    // (hdrpresetsdockwidget_project.cpp).
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;
    // The main window's report that the post-processing dock changed its
    // current chain: the highlighted tile that holds the chain counts as
    // changed (its reset and save buttons are enabled) when the chain itself
    // was edited, not only a panel value that every preset shares. Returns
    // that tile, null when no highlighted tile holds the chain. Consumes the
    // chain's panel-change flag.
    HDRPresetGroupBox* NoteChainChanged(CPostProcessing* chain);

    // Where the presets are found: the system presets in "settings" beside
    // the program's bin folder, the user's presets in the per-user folder.
    static QString SystemPresetFolder();
    static QStringList SystemPresetPaths(const QString& folder);
    static QStringList UserPresetPaths(const QString& folder);
    // The add-on presets: each valid add-on with a preset prefix, in slot
    // order, as the main window lists them; their files lie in
    // "Addons/settings/" of the per-user folder. Without the list (no main
    // window) there are none.
    struct SAddonPresets
    {
        QString xmlName;
        QString prefix;
    };
    static std::function<QList<SAddonPresets>()> s_AddonPresets;
    static QStringList AddonPresetPaths(const QString& folder, const QString& prefix);
    static QString MissingPresetsMessage();

    HDRPresetGroupBox* CreateHDRPresetGroupBox(const QString& path, bool bEditable);
    HDRPresetGroupBox* GetPresetGroupBox(unsigned index) { return m_vecPresetGroupBoxes[index]; }
    HDRPresetGroupBox* GetSelectedPresetGroupBox() const;
    int PresetCount() const { return static_cast<int>(m_vecPresetGroupBoxes.size()); }
    void ReLayout();
    void ScrollToActivePreset();
    void ScrollToEnd();
    void ResetAllPresets();
    void SetAllFilmTypes(int type);
    void SetAllGreyScale(float colour, float saturation);
    void SetAllStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool show, int c0, int c1,
                             int c2, int c3);
    void SetDynamicStyleSheets() {}

    // Filters and categories (hdrpresetsdockwidget_filters.cpp).
    static constexpr int kCategoryButtonCount = 13;
    _QPushButton* CreateCategoryButton(QWidget* parent, const QString& name, const QString& key, int height);
    void SelectFirstVisiblePreset();
    void EnableFilterButtons();
    void UpdateFilterButtonsTexts();
    void FillFilterTagComboBoxFromPresets();
    void ClearSearchFilter();
    QString GetActiveCategoryName() const;
    bool IsFilterButtonChecked(int index) const;
    void SelectFilterButton(int index);
    _QPushButton* FilterButton(int index) const
    {
        return index >= 0 && index < static_cast<int>(m_apFilterButtons.size())
            ? m_apFilterButtons[static_cast<size_t>(index)]
            : nullptr;
    }
    GUI::CLineEdit* SearchLineEdit() const { return m_pSearchLineEdit; }
    GUI::CComboBox* TagComboBox() const { return m_pTagComboBox; }
    QStringList SearchTags() const { return m_slSearchTags; }
    int FavouritesButtonIndex() const { return m_iFavouritesButtonIndex; }

    // Preset files (hdrpresetsdockwidget_files.cpp). The new user preset's
    // path is reserved by creating its file, empty, so no later caller and
    // no copy can take or overwrite an existing preset; an empty path when
    // none could be created.
    Q_INVOKABLE QString createNewPresetFilePath();
    static int CheckSettingsImportable(const QString& path);
    // The import of chosen files without its dialogs: the report as HTML.
    QString ImportPresetFiles(const QStringList& paths);
    // The dialogs, replaceable by tests: open several files, save one file
    // (both answer empty when cancelled), and the report box.
    static std::function<QStringList(QWidget* parent, const QString& title, const QString& start,
                                     const QString& filter)>
        s_OpenFilesDialog;
    static std::function<QString(QWidget* parent, const QString& title, const QString& start, const QString& filter)>
        s_SaveFileDialog;
    static std::function<void(QWidget* parent, const QString& title, const QString& html)> s_ReportBox;
    // Where the file dialogs start: the options' presets folder or the last
    // folder used, handed in by the main window; the home folder without.
    static std::function<QString()> s_DialogStartFolder;
    // A yes/no question of the dock (the preset browser's warning);
    // replaceable by tests. True for yes.
    static std::function<bool(QWidget* parent, const QString& title, const QString& text)> s_Question;
    // The gallery's folder dialog, replaceable by tests: the chosen folder,
    // empty when cancelled.
    static std::function<QString(QWidget* parent, const QString& title, const QString& start)> s_FolderDialog;
    // A text as one file or folder name of the gallery: no separators or
    // characters other systems refuse, never "." or "..", at most 100
    // characters.
    static QString SafeFileName(const QString& text);

    // What a click on a tile's picture does: clear the highlights, apply the
    // tile's preset, highlight the tile.
    void LabelClicked(HDRPresetGroupBox* tile);
    // Computes a tile's preview from the dock's preview picture (the
    // combine window's tiles); false without a picture.
    bool ComputeTilePreview(HDRPresetGroupBox* tile);

    // Previews. The picture they start from is the current series' reduced
    // result, handed in by the main window; without one a tick does nothing.
    // The dock keeps its own copy, so a series replaced or deleted later can
    // never leave a tick reading freed memory. `fullSize` is the series'
    // full size, which the chain scales its radii by (empty: `size`); a null
    // picture forgets the source.
    void SetPreviewSource(const unsigned short* picture, QSize size, QSize fullSize = QSize());
    bool HasPreviewSource() const { return !m_vecPreviewSource.empty(); }
    void CreateAllPreviews(bool);
    // The category whose previews a tick computes first: the key of the
    // first pressed category button after "Alle"; empty for "Alle".
    QString PreferredPreviewCategory() const;
    void StopAllPreviews();
    void ClearAllPreviews();
    // The main window's pause guard stops and restarts only the timer.
    void PausePreviews();
    void ResumePreviews();
    bool IsPreviewTimerActive() const { return m_PreviewTimer.isActive(); }

    // The last failure to write a preset or the favourites list, as shown
    // to the user; empty when none happened.
    QString LastWriteError() const { return m_strLastWriteError; }

signals:
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox, bool bPreview);
    void combineClicked();
    // A restart wants the series' current picture as the tiles' source: the
    // owner of the series hands it over with SetPreviewSource before any
    // tile is drawn.
    void previewSourceWanted();
    // A tile and its chain are about to be deleted: nobody may keep the chain.
    void presetChainDeleted(CPostProcessing* pPostProcessing);
    // A tile's chain was read again from its file (its reset, a project's
    // reset): its operators are new.
    void presetChainReadFromFile(CPostProcessing* pPostProcessing);

public slots:
    void createNewPresetFromFilePath(QString FilePath);
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void resetLabelHighlights();
    void resetCalculatedStates();
    void favouritePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox);
    void createOnePreview();
    void combineButtonClicked();
    void shopButtonClicked();
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void exportButtonClicked();
    void importButtonClicked();
    void presetBrowserButtonClicked();
    void galleryButtonClicked();
    void reportWriteFailure(const QString& message);
    void filterButtonClicked();
    void setAllVisibleStates();
    void filterTagComboBoxIndexChanged(int index);
    void updateSearchFilterList();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

public:
    QPushButton* m_pGalleryButton = nullptr;
    QPushButton* m_pPresetBrowserButton = nullptr;
    QPushButton* m_pCombineButton = nullptr;
    QPushButton* m_pImportButton = nullptr;
    QPushButton* m_pShopButton = nullptr;
    QPushButton* m_pExportButton = nullptr;

private:
    QWidget* CreateTitleWidget();
    bool SwapPresetFiles(HDRPresetGroupBox* a, HDRPresetGroupBox* b);
    void MovePreset(HDRPresetGroupBox* tile, int direction);
    // Computes the first tile of the category (any, when empty) whose preview
    // is not up to date; false when there is none.
    bool createPreviewOfCategory(const QString& category);

    QScrollArea* m_pTileScrollArea = nullptr;
    QGridLayout* m_pGridLayout = nullptr;
    std::vector<HDRPresetGroupBox*> m_vecPresetGroupBoxes;
    int m_iPendingScrollVerPos = -1;
    int m_iPendingScrollHorPos = -1;
    QString m_strInfoText;
    QTimer m_PreviewTimer;
    int m_iPreviewsRunning = 0;
    std::vector<unsigned short> m_vecPreviewSource;
    QSize m_PreviewSourceSize;
    QSize m_PreviewFullSize;
    QString m_strLastWriteError;

    QWidget* m_pTitleWidget = nullptr;
    std::vector<_QPushButton*> m_apFilterButtons;
    QStringList m_slCategoryNames;
    int m_iFavouritesButtonIndex = 12;
    bool m_bAutoSelect = true;
    bool m_bFirstSetAllVisibleStates = true;
    GUI::CLineEdit* m_pSearchLineEdit = nullptr;
    GUI::CComboBox* m_pTagComboBox = nullptr;
    QStringList m_slSearchTags;
};

// Pauses the preview timer while the main window recomputes the picture;
// the last guard to end starts it again.
class HDRPresetTimerStopHelper
{
public:
    HDRPresetTimerStopHelper();
    ~HDRPresetTimerStopHelper();
    HDRPresetTimerStopHelper(const HDRPresetTimerStopHelper&) = delete;
    HDRPresetTimerStopHelper& operator=(const HDRPresetTimerStopHelper&) = delete;
    static unsigned int m_uiRefCnt;
};

extern HDRPresetsDockWidget* g_pHDRPresetsDockWidget;
