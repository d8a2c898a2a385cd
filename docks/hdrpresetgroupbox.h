// One preset tile: the preset's name as title, a preview of the current
// picture processed with the preset, and the buttons to mark it as
// favourite, copy it, reset it to its file and, on the user's own presets,
// save, rename, delete and tag it. The tile owns the preset's chain, read
// from the preset file.
#pragma once

#include "hdrexposurelabel.h"

#include <QGroupBox>
#include <QSize>

class CPostProcessing;
class QPushButton;

class HDRPresetGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    HDRPresetGroupBox(QWidget* parent, bool bEditable);
    ~HDRPresetGroupBox() override;

    // Reads the preset and sets buttons, favourite state and title.
    void SetSettingsPath(const QString& path);

    void SetLabelHighlight(bool highlighted);
    bool IsLabelHighlighted() const { return m_bHighlighted; }
    // Processes `picture` (RGB, 16 bit per channel) scaled to the label size
    // with the tile's chain and shows the result. False when there is no
    // picture or the shared preview buffer could not be made. `fullSize` is
    // the size of the picture the preview stands for (empty: `size`): the
    // chain scales its radii by it, so a tile looks like the full result.
    bool UpdatePostProcessingInternal(const unsigned short* picture, QSize size, QSize fullSize = QSize());
    void UpdateLabelPixmap();
    void ClearLabel();
    void SetReloadButtonEnabledState(bool enabled);
    // The chain differs from its file: reset and (where the tile has one)
    // save are offered.
    void MarkChanged();
    // The reset button is enabled exactly while the chain differs from its
    // file (since it was read, saved or reset).
    bool IsChanged() const;
    void SetFavouriteIcon();
    void HideAllButtons();
    // Reads the chain again from the preset file, as the reset and a
    // project's reset do, and says so (chainReadFromFile).
    void ReadChainFromFile();

    // "favourites.ini" in the per-user data folder. One rule for every
    // comparison: paths match without regard to letter case, so a favourite
    // stored with other case is found and can be unmarked too. Writing
    // replaces the file atomically; false when it could not be written (the
    // old list then stays).
    static bool IsInFavouritesList(const QString& path);
    static bool HandleFavouritesList(bool bAdd, const QString& path);
    static QString FavouritesFilePath();

    CPostProcessing* m_pPostProcessing = nullptr;
    HDRExposureLabel* m_pLabel = nullptr;
    QPushButton* m_pFavouriteButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pCopyButton = nullptr;
    // Only editable tiles have these four; of those only user presets show them.
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pRenameButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pTagButton = nullptr;
    bool m_bUserPreset = false;
    bool m_bCalculated = false;
    bool m_bPreviewCalculated = false;
    bool m_bVisible = true;
    bool m_bEditable = false;
    bool m_bMissingEffect = false;

    static constexpr int kLabelWidth = 230;
    static constexpr int kLabelHeight = 160;

signals:
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void favouritePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    // The preset's search tag changed: the dock's tag list is built anew.
    void searchTagChanged();
    void writeFailed(const QString& message);
    // The chain was read again from its file: a view of its operators shows
    // ones the chain no longer holds.
    void chainReadFromFile(CPostProcessing* pPostProcessing);

public slots:
    void labelClicked();
    void favouriteClicked();
    void copyClicked();
    void reloadButtonClicked();
    void reloadClicked(bool bForceUpdate, bool askforreload);
    void saveClicked();
    void renameClicked();
    void deleteClicked();
    void tagClicked();
    void moveUpClicked();
    void moveDownClicked();

private:
    // The tile's questions (true for "Ja") and text inputs (false when
    // cancelled, else the text as typed).
    bool ask(const QString& title, const QString& text);
    bool input(const QString& title, const QString& label, QString& text);
    // Writes the chain to its file; the reset and save buttons go off.
    bool writeChain();
    bool m_bHighlighted = false;
};
