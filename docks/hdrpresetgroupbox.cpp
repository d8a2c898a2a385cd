/*
 * Shows one preset as a tile with a preview, its title and buttons for the actions on it. The tile
 * owns a chain that SetSettingsPath() loads from the preset's file and writeChain() writes back.
 * Whether chain and file differ is kept in the enabled state of the reset button. Favourites live
 * in one text file shared by all tiles. Copying, deleting and moving are only announced by
 * signals, so the receiver has to carry them out.
 */
#include "hdrpresetgroupbox.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QTextStream>
#include <QVBoxLayout>

#include "GUI_AppServices.h"
#include "hdrdialogs.h"
#include "userfolders.h"
#include "postprocessing/CPostProcessing.h"
#include "usagecounter.h"

namespace {

QString framedTooltip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

// The parent owns the button, so callers need not delete it.
QPushButton* smallButton(QWidget* parent, const char* icon, const QString& tooltip)
{
    auto* button = new QPushButton(parent);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    button->setToolTip(framedTooltip(tooltip));
    button->setMaximumSize(18, 18);
    return button;
}

// A missing or unreadable file counts as an empty list. Blank lines are dropped, so the result
// holds just paths.
QStringList readFavourites()
{
    QStringList lines;
    QFile file(HDRPresetGroupBox::FavouritesFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

} // namespace

// With bEditable false the save, rename, delete and tag buttons are not created. Code that uses
// those four pointers has to test them for null.
HDRPresetGroupBox::HDRPresetGroupBox(QWidget* parent, bool bEditable)
    : QGroupBox(parent), m_pPostProcessing(new CPostProcessing), m_bEditable(bEditable)
{
    auto* layout = new QHBoxLayout(this);
    // The tile takes its size from its contents and cannot be resized by the user or an outer
    // layout.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(8);

    m_pLabel = new HDRExposureLabel(this);
    m_pLabel->SetFixedSize(kLabelWidth, kLabelHeight);
    m_pLabel->m_bKeepChecked = true;
    m_pLabel->m_iBorderWidth = 3;
    layout->addWidget(m_pLabel);
    // labelClicked exists both as a slot without arguments and as a signal carrying the tile;
    // qOverload<> picks the slot.
    connect(m_pLabel, &HDRExposureLabel::clicked, this, qOverload<>(&HDRPresetGroupBox::labelClicked));

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(15);
    m_pFavouriteButton = smallButton(this, "PresetFavouriteUnselected", tr("Favourit"));
    m_pFavouriteButton->setCheckable(true);
    column->addWidget(m_pFavouriteButton);
    column->addSpacing(8);
    m_pCopyButton = smallButton(this, "PresetCopy", tr("Duplizieren"));
    column->addWidget(m_pCopyButton);
    m_pResetButton = smallButton(this, "PresetToDefault", tr("Zurücksetzen"));
    column->addWidget(m_pResetButton);
    if (m_bEditable) {
        m_pSaveButton = smallButton(this, "PresetSave", tr("Einstellungen speichern"));
        column->addWidget(m_pSaveButton);
        m_pRenameButton = smallButton(this, "PresetEdit", tr("Umbenennen"));
        column->addWidget(m_pRenameButton);
        m_pDeleteButton = smallButton(this, "PresetDelete", tr("Löschen"));
        column->addWidget(m_pDeleteButton);
        column->addSpacing(8);
        m_pTagButton = smallButton(this, "PresetSearchTag", tr("Suchfilter setzen"));
        column->addWidget(m_pTagButton);
        connect(m_pSaveButton, &QPushButton::clicked, this, &HDRPresetGroupBox::saveClicked);
        connect(m_pRenameButton, &QPushButton::clicked, this, &HDRPresetGroupBox::renameClicked);
        connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRPresetGroupBox::deleteClicked);
        connect(m_pTagButton, &QPushButton::clicked, this, &HDRPresetGroupBox::tagClicked);
    }
    layout->addLayout(column);

    connect(m_pFavouriteButton, &QPushButton::clicked, this, &HDRPresetGroupBox::favouriteClicked);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPresetGroupBox::reloadButtonClicked);
    connect(m_pCopyButton, &QPushButton::clicked, this, &HDRPresetGroupBox::copyClicked);
    SetLabelHighlight(false);
    adjustSize();
}

HDRPresetGroupBox::~HDRPresetGroupBox()
{
    // The chain is a plain pointer without a Qt parent, so it must be deleted by hand.
    delete m_pPostProcessing;
}

// Binds the tile to a preset file and loads it. Changes not yet saved in the chain are lost. The
// favourite button becomes visible again, so a tile meant to have no buttons needs
// HideAllButtons() afterwards.
void HDRPresetGroupBox::SetSettingsPath(const QString& path)
{
    // The user's own presets are recognised by "_vu_" anywhere in the path, folders included.
    m_bUserPreset = path.contains(QLatin1String("_vu_"));
    m_pFavouriteButton->show();
    // Add-on presets are editable tiles too, but only the user's own show
    // the buttons that change the file.
    for (QPushButton* b : {m_pRenameButton, m_pTagButton, m_pSaveButton, m_pDeleteButton})
        if (b)
            b->setVisible(m_bUserPreset);
    // A freshly loaded chain equals its file, so the tile starts as unchanged.
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
    // The path must be set first, since FromSettings() without an argument reads from it.
    m_pPostProcessing->SetSettingsPath(path);
    m_bMissingEffect = !m_pPostProcessing->FromSettings();
    // setChecked() sends no clicked signal, so showing the mark does not write the favourites
    // file. It does not change the icon either, hence the next call.
    m_pFavouriteButton->setChecked(IsInFavouritesList(path));
    SetFavouriteIcon();
    setTitle(m_pPostProcessing->GetDisplayNameWithCategory());
}

void HDRPresetGroupBox::SetLabelHighlight(bool highlighted)
{
    m_bHighlighted = highlighted;
    m_pLabel->SetChecked(highlighted);
}

// Computes the preview from a picture already in memory. An empty picture or a failed buffer
// set-up returns false and leaves the label as it was.
bool HDRPresetGroupBox::UpdatePostProcessingInternal(const unsigned short* picture, QSize size, QSize fullSize)
{
    if (picture == nullptr || size.isEmpty())
        return false;
    // The working buffer belongs to the CPostProcessing class and not to one chain. Filling it,
    // processing and fetching the pixmap must follow one another, with no other tile's preview in
    // between.
    if (!CPostProcessing::InitBuffer(picture, size, QSize(kLabelWidth, kLabelHeight), true))
        return false;
    // Process() is told the size of the full picture even though the buffer is small. For a 600 x
    // 400 preview of a 6000 x 4000 picture it gets 6000 and 4000; without a full size it gets 600
    // and 400.
    if (fullSize.isEmpty())
        fullSize = size;
    m_pPostProcessing->Process(static_cast<unsigned>(fullSize.width()), static_cast<unsigned>(fullSize.height()), true);
    UpdateLabelPixmap();
    return true;
}

void HDRPresetGroupBox::UpdateLabelPixmap()
{
    const QPixmap pixmap = CPostProcessing::CreatePixmap(false, true);
    // If no pixmap could be made, the previous preview stays.
    if (!pixmap.isNull())
        m_pLabel->setPixmap(pixmap);
}

void HDRPresetGroupBox::ClearLabel()
{
    m_pLabel->clear();
}

// Also changes what IsChanged() reports, because the button itself holds that state. The save
// button is not touched.
void HDRPresetGroupBox::SetReloadButtonEnabledState(bool enabled)
{
    m_pResetButton->setEnabled(enabled);
}

void HDRPresetGroupBox::MarkChanged()
{
    m_pResetButton->setEnabled(true);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(true);
}

// There is no separate flag: MarkChanged() enables the reset button, while loading and successful
// saving disable it.
bool HDRPresetGroupBox::IsChanged() const
{
    return m_pResetButton->isEnabled();
}

// Has to be called after each change of the checked state, since the icon does not follow by
// itself.
void HDRPresetGroupBox::SetFavouriteIcon()
{
    m_pFavouriteButton->setIcon(QIcon::fromTheme(m_pFavouriteButton->isChecked()
                                                     ? QStringLiteral("PresetFavourite")
                                                     : QStringLiteral("PresetFavouriteUnselected"),
                                                 QIcon()));
}

void HDRPresetGroupBox::HideAllButtons()
{
    for (QPushButton* b : {m_pFavouriteButton, m_pRenameButton, m_pTagButton, m_pResetButton, m_pCopyButton,
                           m_pDeleteButton, m_pSaveButton})
        if (b)
            b->hide();
    // Removes the highlight as well, so a tile without buttons also appears unselected.
    m_bHighlighted = false;
    m_pLabel->UpdateStyle(false);
}

QString HDRPresetGroupBox::FavouritesFilePath()
{
    return Platform::userDataFolder() + QStringLiteral("favourites.ini");
}

// Paths are compared without regard to case, as in HandleFavouritesList().
bool HDRPresetGroupBox::IsInFavouritesList(const QString& path)
{
    return readFavourites().contains(path, Qt::CaseInsensitive);
}

// Rewrites the whole list with the path added or removed. Adding a path that is already there
// succeeds without writing. Removing takes out every matching line, so duplicates go too. False
// means that the file on disk is unchanged.
bool HDRPresetGroupBox::HandleFavouritesList(bool bAdd, const QString& path)
{
    QStringList lines = readFavourites();
    if (bAdd) {
        if (lines.contains(path, Qt::CaseInsensitive))
            return true;
        lines << path;
    } else {
        lines.removeIf([&](const QString& line) { return line.compare(path, Qt::CaseInsensitive) == 0; });
    }
    // QSaveFile writes to a temporary file and replaces the old list in commit(). A failure before
    // that keeps the old favourites.
    QSaveFile file(FavouritesFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QByteArray content;
    for (const QString& line : lines)
        content += line.toUtf8() + '\n';
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void HDRPresetGroupBox::labelClicked()
{
    // The highlight is set after the signal, so the tile ends up highlighted even if a receiver
    // clears the highlight of all tiles.
    emit labelClicked(this);
    SetLabelHighlight(true);
}

void HDRPresetGroupBox::favouriteClicked()
{
    // The click has already switched the button, so this is the state the user wants and not the
    // one in the file.
    const bool marked = m_pFavouriteButton->isChecked();
    if (!HandleFavouritesList(marked, m_pPostProcessing->m_strSettingsPath)) {
        // The list on disk did not change: show the state it still has.
        m_pFavouriteButton->setChecked(!marked);
        emit writeFailed(tr("Die Favoritenliste konnte nicht gespeichert werden: %1").arg(FavouritesFilePath()));
    }
    SetFavouriteIcon();
    emit favouritePresetClicked(this);
}

// Asks for the name and passes it on; the receiver of the signal makes the copy. The suggestion is
// the old name with a suffix, so "Abend" becomes "Abend (Kopie)" in the untranslated text.
void HDRPresetGroupBox::copyClicked()
{
    HDRInputDialog dialog(this, tr("Voreinstellung kopieren"), tr("Vergeben sie einen Namen:"),
                          m_pPostProcessing->GetDisplayName() + QStringLiteral(" (") + tr("Kopie") + QStringLiteral(")"),
                          tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    Helper::CountUsage(QStringLiteral("m_iPresetCreated"));
    Helper::CountUsageEvent(QStringLiteral("0605_PresetCreated"));
    emit copyPresetClicked(this, dialog.textValue());
}

void HDRPresetGroupBox::reloadButtonClicked()
{
    reloadClicked(true, true);
    Helper::CountUsageEvent(QStringLiteral("0608_PresetToDefault"));
}

// Drops the changes in the chain by reading the file again. The question appears only if the
// caller asks for it and security queries are switched on.
void HDRPresetGroupBox::reloadClicked(bool bForceUpdate, bool askforreload)
{
    if (askforreload && GUI::IsSecurityQueryChecked()
        && !ask(tr("Voreinstellung zurücksetzen"),
                tr("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?").arg(m_pPostProcessing->GetDisplayName())))
        return;
    ReadChainFromFile();
    m_pPostProcessing->m_bForceRecalc = bForceUpdate;
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
    // Reloading also selects the tile, with the same two steps as a click on the preview.
    emit labelClicked(this);
    SetLabelHighlight(true);
}

// The signal is sent even when reading reports a missing effect, so receivers still learn that the
// chain's contents were replaced.
void HDRPresetGroupBox::ReadChainFromFile()
{
    m_bMissingEffect = !m_pPostProcessing->FromSettings();
    emit chainReadFromFile(m_pPostProcessing);
}

bool HDRPresetGroupBox::ask(const QString& title, const QString& text)
{
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
    box.exec();
    return box.YesClicked();
}

// The text is both the suggestion and the result. On false it is unchanged, so callers can simply
// return.
bool HDRPresetGroupBox::input(const QString& title, const QString& label, QString& text)
{
    HDRInputDialog dialog(this, title, label, text, tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.textValue();
    return true;
}

// Writes the entire chain to its own file. Once that has worked, chain and file agree and the tile
// counts as unchanged.
bool HDRPresetGroupBox::writeChain()
{
    if (!m_pPostProcessing->ToSettings(false)) {
        // The file keeps its old content, so the tile still differs from it.
        emit writeFailed(tr("Die Voreinstellung konnte nicht gespeichert werden: %1")
                             .arg(m_pPostProcessing->m_strSettingsPath));
        return false;
    }
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
    return true;
}

void HDRPresetGroupBox::saveClicked()
{
    // The result can be ignored, because writeChain() reports a failure itself.
    writeChain();
}

void HDRPresetGroupBox::renameClicked()
{
    QString name = m_pPostProcessing->GetDisplayName();
    if (!input(tr("Voreinstellung umbenennen"), tr("Vergeben sie einen neuen Namen:"), name))
        return;
    Helper::CountUsage(QStringLiteral("m_iPresetRenamed"));
    Helper::CountUsageEvent(QStringLiteral("0607_PresetRenamed"));
    m_pPostProcessing->m_strDisplayName = name;
    setTitle(m_pPostProcessing->GetDisplayNameWithCategory());
    // The name is stored with the rest of the chain, so renaming also saves any other pending
    // changes.
    writeChain();
}

void HDRPresetGroupBox::deleteClicked()
{
    if (GUI::IsSecurityQueryChecked()
        && !ask(tr("Voreinstellung löschen"),
                tr("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?").arg(m_pPostProcessing->GetDisplayName())))
        return;
    // The path leaves the favourites before the signal, while the tile and its chain certainly
    // still exist. The preset file itself is not deleted here.
    HandleFavouritesList(false, m_pPostProcessing->m_strSettingsPath);
    Helper::CountUsage(QStringLiteral("m_iPresetDeleted"));
    Helper::CountUsageEvent(QStringLiteral("0606_PresetDeleted"));
    // Stays the last statement: nothing uses the tile afterwards, so a receiver may dispose of it.
    emit deletePresetClicked(this);
}

void HDRPresetGroupBox::tagClicked()
{
    QString tag = m_pPostProcessing->m_strSearchTagText;
    if (!input(tr("Suchfilter setzen"), tr("Vergeben Sie einen Suchfilter für diese Voreinstellung."), tag))
        return;
    // Both fields get the same text, so the tag in use and the one offered for the next edit stay
    // equal. As with renaming, other pending changes are saved along with it.
    m_pPostProcessing->m_strSearchTag = tag;
    m_pPostProcessing->m_strSearchTagText = tag;
    writeChain();
    // Sent after the chain has its new tag, so a receiver that filters the tiles sees the new
    // value.
    emit searchTagChanged();
}

// Changes no order itself. Both directions add to the same usage counter and differ just in the
// signal they send.
void HDRPresetGroupBox::moveUpClicked()
{
    Helper::CountUsage(QStringLiteral("m_iPresetResorted"));
    emit movePresetUpClicked(this);
}

void HDRPresetGroupBox::moveDownClicked()
{
    Helper::CountUsage(QStringLiteral("m_iPresetResorted"));
    emit movePresetDownClicked(this);
}


