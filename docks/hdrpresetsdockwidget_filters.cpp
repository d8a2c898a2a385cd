// Which preset tiles the dock shows: one pressed category button out of
// thirteen (all, the user's, eleven themes, favourites), a search text that
// must occur in the preset's name or search tag, and a list of the tags the
// presets carry that fills the search text. Presets naming an effect the
// program lacks are never shown.
#include "hdrpresetsdockwidget.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstdio>

#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "MP_settings.h"
#include "PPOptimiserPanel.h"
#include "hdrpresetgroupbox.h"
#include "postprocessing/CPostProcessing.h"

namespace {

// Builds the dock's title area and works out which tiles are visible from the pressed category
// button and the search text. Both meet in setAllVisibleStates, which records the outcome in
// m_bVisible and then asks for a new layout. The search line and the tag list follow each other: a
// chosen tag sets the text, the changed text runs updateSearchFilterList, and that moves the list
// with its signals blocked so the two don't chase each other. The buttons are addressed by their
// order of creation, with "Alle" at 0 and the favourites at m_iFavouritesButtonIndex.
QString Tooltip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

QPushButton* TitleButton(QWidget* parent, const QString& text, const char* icon, const QString& tip, int w, int h)
{
    auto* b = new QPushButton(text, parent);
    // A null icon name gives a button with text only.
    if (icon)
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    b->setToolTip(Tooltip(tip));
    b->setFixedSize(w, h);
    return b;
}

QHBoxLayout* Row(QVBoxLayout* parent, int spacing)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    // The parent layout takes over the row, so callers must not delete it.
    parent->addLayout(row);
    return row;
}

} // namespace

QWidget* HDRPresetsDockWidget::CreateTitleWidget()
{
    auto* title = new QWidget(m_pContentWidget);
    auto* column = new QVBoxLayout(title);
    column->setContentsMargins(2, 0, 2, 2);
    column->setSpacing(2);
    // Keeps the title area at the size its layout asks for, so it doesn't stretch with the dock.
    column->setSizeConstraint(QLayout::SetFixedSize);

    struct SCategory
    {
        const char* name;
        const char* key;
        int height;
    };
    // The order matters: "Alle" must come first, and the favourites must stand at
    // m_iFavouritesButtonIndex. QT_TR_NOOP only marks the names for translation; tr() in the loop
    // translates them. A height of 0 leaves the button's height alone.
    const SCategory categories[kCategoryButtonCount] = {
        {QT_TR_NOOP("Alle"), "", 20},
        {QT_TR_NOOP("Benutzer"), "user", 20},
        {QT_TR_NOOP("Natürlich"), "natural", 0},
        {QT_TR_NOOP("Surreal"), "surreal", 0},
        {QT_TR_NOOP("Landschaft"), "landscape", 0},
        {QT_TR_NOOP("Architektur"), "architecture", 0},
        {QT_TR_NOOP("Portrait"), "portrait", 0},
        {QT_TR_NOOP("Künstlerisch"), "artistic", 0},
        {QT_TR_NOOP("Zeichnungen"), "painting", 0},
        {QT_TR_NOOP("Fotostil"), "fotostyle", 0},
        {QT_TR_NOOP("Lichteffekt"), "lightfx", 0},
        {QT_TR_NOOP("Kirlian"), "kirlian", 0},
        {QT_TR_NOOP("Favouriten"), "favourites", 18},
    };
    QHBoxLayout* row = nullptr;
    for (int i = 0; i < kCategoryButtonCount; ++i) {
        // Starts a new row for every second button, so the thirteenth, the favourites, gets a row
        // to itself.
        if (i % 2 == 0)
            row = Row(column, 16);
        _QPushButton* b = CreateCategoryButton(title, tr(categories[i].name), QString::fromLatin1(categories[i].key),
                                               categories[i].height);
        row->addWidget(b);
    }
    _QPushButton* favourites = m_apFilterButtons[static_cast<size_t>(m_iFavouritesButtonIndex)];
    // As wide as two category buttons plus 4: 2 * 140 + 4 = 284.
    favourites->setFixedWidth(2 * m_apFilterButtons.front()->width() + 4);
    favourites->setIcon(QIcon::fromTheme(QStringLiteral("PresetFavourite"), QIcon()));

    // W is the 140 set in CreateCategoryButton, so the wide tool buttons become 123 and the import
    // and export buttons 122.
    const int W = m_apFilterButtons.front()->width();
    QHBoxLayout* tools = Row(column, 16);
    tools->setAlignment(Qt::AlignLeft);
    m_pGalleryButton = TitleButton(title, QString(), "Gallery", tr("tooltip Galerie erstellen"), W - 17, 26);
    m_pPresetBrowserButton = TitleButton(title, QString(), "HDRBrowser", tr("tooltip PresetBrowser erstellen"), 30, 26);
    m_pCombineButton =
        TitleButton(title, QString(), "PresetCombiner", tr("tooltip Votreinstellungen kombinieren"), W - 17, 26);
    tools->addWidget(m_pGalleryButton);
    tools->addWidget(m_pPresetBrowserButton);
    tools->addWidget(m_pCombineButton);
    QHBoxLayout* files = Row(column, 16);
    files->setAlignment(Qt::AlignLeft);
    m_pImportButton = TitleButton(title, tr("Preset Import"), nullptr, tr("Tooltip Preset Import"), W - 18, 28);
    m_pShopButton = TitleButton(title, QString(), "ShopPage", tr("Tooltip Shop"), 32, 32);
    m_pExportButton = TitleButton(title, tr("Preset Export"), nullptr, tr("Tooltip Preset Export"), W - 18, 28);
    files->addWidget(m_pImportButton);
    files->addWidget(m_pShopButton);
    files->addWidget(m_pExportButton);
    connect(m_pGalleryButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::galleryButtonClicked);
    connect(m_pCombineButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::combineButtonClicked);
    connect(m_pPresetBrowserButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::presetBrowserButtonClicked);
    connect(m_pImportButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::importButtonClicked);
    connect(m_pShopButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::shopButtonClicked);
    connect(m_pExportButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::exportButtonClicked);

    QHBoxLayout* search = Row(column, 0);
    m_pSearchLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QStringLiteral("LineeditSearch"), title);
    m_pSearchLineEdit->setToolTip(Tooltip(tr("Tooltip PP Preset Suchfilter")));
    m_pSearchLineEdit->setMaxLength(100);
    m_pSearchLineEdit->setFixedSize(142, 24);
    m_pSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // textChanged also fires for setText, which is how a tag chosen in the list reaches
    // updateSearchFilterList.
    connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRPresetsDockWidget::updateSearchFilterList);
    m_pTagComboBox = new GUI::CComboBox(title);
    m_pTagComboBox->setToolTip(Tooltip(tr("Tooltip PP Preset SearchTag Combobox")));
    m_pTagComboBox->setMaxVisibleItems(20);
    m_pTagComboBox->setFixedSize(142, 24);
    m_pTagComboBox->setStyleSheet(QStringLiteral("font: 10px;"));
    // This signal also fires when code changes the index, so code that moves the list without
    // meaning a choice must block its signals.
    connect(m_pTagComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRPresetsDockWidget::filterTagComboBoxIndexChanged);
    search->addWidget(m_pSearchLineEdit);
    search->addSpacing(2);
    search->addWidget(m_pTagComboBox);
    return title;
}

void HDRPresetsDockWidget::shopButtonClicked()
{
    if (IOptimizerMainWindow* window = PPOptimiserPanel::MainWindow())
        window->Homepage();
}

_QPushButton* HDRPresetsDockWidget::CreateCategoryButton(QWidget* parent, const QString& name, const QString& key,
                                                         int height)
{
    auto* b = new _QPushButton(name, parent);
    b->m_strCategoryKey = key;
    b->m_strCategoryName = name;
    b->setFixedWidth(140);
    b->setCheckable(true);
    // The first button made starts pressed, because the list is still empty at this point; the
    // button must therefore be added to the list after this line.
    b->setChecked(m_apFilterButtons.empty());
    if (MP_UI_GetShowExecuteKernelOutput()) {
        std::printf(" Create Preset Category: %s\n", name.toLocal8Bit().constData());
        std::fflush(stdout);
    }
    if (height > 0)
        b->setFixedHeight(height);
    connect(b, &QPushButton::clicked, this, &HDRPresetsDockWidget::filterButtonClicked);
    // Names and buttons are appended together, so the same index fits both lists.
    m_slCategoryNames << name;
    m_apFilterButtons.push_back(b);
    return b;
}

void HDRPresetsDockWidget::filterButtonClicked()
{
    // sender() is null when the slot is called directly. Then, as for a button not in the list,
    // the pressed buttons stay as they are and only the visibility is worked out again.
    auto* sent = dynamic_cast<_QPushButton*>(sender());
    if (sent && std::find(m_apFilterButtons.begin(), m_apFilterButtons.end(), sent) == m_apFilterButtons.end())
        sent = nullptr;
    // A search works under "Alle", so another category drops the text. This must happen before
    // setAllVisibleStates reads it.
    if (sent && sent != m_apFilterButtons.front())
        ClearSearchFilter();
    // A click toggles a checkable button, so pressing the active one again would release it.
    // Setting every button here keeps exactly the clicked one pressed.
    if (sent)
        for (_QPushButton* b : m_apFilterButtons)
            b->setChecked(b == sent);
    setAllVisibleStates();
    if (!sent)
        return;
    HDRPresetGroupBox* highlighted = nullptr;
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->IsLabelHighlighted()) {
            highlighted = tile;
            break;
        }
    // A highlighted preset that is still visible stays applied and is just scrolled to; otherwise
    // the first visible one takes over.
    if (highlighted && highlighted->m_bVisible)
        ScrollToActivePreset();
    else
        SelectFirstVisiblePreset();
}

void HDRPresetsDockWidget::setAllVisibleStates()
{
    // Nothing below shows a tile directly; the loop only records m_bVisible, and the layout
    // follows from it.
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->hide();
    const bool all = IsFilterButtonChecked(0);
    const bool favourites = IsFilterButtonChecked(m_iFavouritesButtonIndex);
    // Without a search line the text is empty, and since every string contains the empty string,
    // the search then hides nothing.
    const QString text = m_pSearchLineEdit ? m_pSearchLineEdit->text() : QString();
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        const CPostProcessing* chain = tile->m_pPostProcessing;
        bool visible = false;
        // "Alle" goes before the favourites, and these before the themes. If several theme buttons
        // were pressed, a preset matching one of them would show; with no button pressed none
        // does.
        if (all) {
            visible = true;
        } else if (favourites) {
            visible = HDRPresetGroupBox::IsInFavouritesList(chain->m_strSettingsPath);
        } else {
            for (int i = 1; i < static_cast<int>(m_apFilterButtons.size()); ++i)
                if (i != m_iFavouritesButtonIndex && m_apFilterButtons[static_cast<size_t>(i)]->isChecked() &&
                    chain->m_strCategory == m_apFilterButtons[static_cast<size_t>(i)]->m_strCategoryKey)
                    visible = true;
        }
        // Comes after the category test so that it overrules it, even under "Alle".
        if (tile->m_bMissingEffect)
            visible = false;
        // One hit in either the name or the search tag is enough, and case doesn't matter.
        if (visible && !chain->GetDisplayNameWithCategory().contains(text, Qt::CaseInsensitive) &&
            !chain->m_strSearchTagText.contains(text, Qt::CaseInsensitive))
            visible = false;
        tile->m_bVisible = visible;
    }
    // The dock lays its tiles out at its first resize, not while it is built.
    if (m_bFirstSetAllVisibleStates)
        m_bFirstSetAllVisibleStates = false;
    else
        ReLayout();
}

void HDRPresetsDockWidget::SelectFirstVisiblePreset()
{
    // updateSearchFilterList switches this off while it clicks "Alle", so typing a search doesn't
    // apply another preset.
    if (!m_bAutoSelect)
        return;
    // With no visible tile the loop ends without touching the highlight or the applied preset.
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        if (!tile->m_bVisible)
            continue;
        resetCalculatedStates();
        resetLabelHighlights();
        tile->SetLabelHighlight(true);
        labelClicked(tile);
        ScrollToActivePreset();
        return;
    }
}

void HDRPresetsDockWidget::EnableFilterButtons()
{
    // Starts at 1, so "Alle" isn't disabled here even when there are no presets.
    // updateSearchFilterList relies on that, as a disabled button ignores click().
    for (int i = 1; i < static_cast<int>(m_apFilterButtons.size()); ++i) {
        _QPushButton* b = m_apFilterButtons[static_cast<size_t>(i)];
        bool any = false;
        for (const HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
            if (!tile->m_bMissingEffect && tile->m_pPostProcessing->m_strCategory == b->m_strCategoryKey) {
                any = true;
                break;
            }
        b->setEnabled(any);
    }
    // Must follow the loop above, which judged this button by its key like a category; here the
    // favourites list decides instead.
    if (_QPushButton* fav = FilterButton(m_iFavouritesButtonIndex)) {
        bool any = false;
        for (const HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
            if (!tile->m_bMissingEffect &&
                HDRPresetGroupBox::IsInFavouritesList(tile->m_pPostProcessing->m_strSettingsPath)) {
                any = true;
                break;
            }
        fav->setEnabled(any);
    }
    UpdateFilterButtonsTexts();
}

void HDRPresetsDockWidget::UpdateFilterButtonsTexts()
{
    QStringList favourites;
    for (int i = 0; i < static_cast<int>(m_apFilterButtons.size()); ++i) {
        _QPushButton* b = m_apFilterButtons[static_cast<size_t>(i)];
        int count = 0;
        for (const HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
            if (tile->m_bMissingEffect)
                continue;
            // Counts the whole category whatever button is pressed or text is searched. Seven
            // usable presets with the key "user" give "Benutzer: 7"; a count of zero shows the
            // name alone.
            if (i == 0 ||
                (i == m_iFavouritesButtonIndex
                     ? HDRPresetGroupBox::IsInFavouritesList(tile->m_pPostProcessing->m_strSettingsPath)
                     : tile->m_pPostProcessing->m_strCategory == b->m_strCategoryKey))
                ++count;
        }
        // The name and its count joined as the interface language writes them
        // (French puts a space before the colon).
        b->setText(count > 0 ? tr("%1: %2").arg(b->m_strCategoryName).arg(count) : b->m_strCategoryName);
    }
}

void HDRPresetsDockWidget::FillFilterTagComboBoxFromPresets()
{
    if (!m_pTagComboBox)
        return;
    // Clearing and refilling the list changes its index, and without the blocker
    // filterTagComboBoxIndexChanged would overwrite the search text.
    const QSignalBlocker block(m_pTagComboBox);
    m_slSearchTags.clear();
    m_pTagComboBox->clear();
    // This list runs parallel to the combo box entries, so both must grow together. The two fixed
    // entries hold empty texts: 0 is shown for a typed text that is no known tag, 1 for no search.
    m_slSearchTags << QString() << QString();
    m_pTagComboBox->addItem(tr("SearchTag Benutzer"));
    m_pTagComboBox->addItem(tr("SearchTag leer"));
    static const QRegularExpression words(QStringLiteral("\\W+"));
    for (const HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        const QString tag = tile->m_pPostProcessing->m_strSearchTagText;
        if (tag.isEmpty())
            continue;
        if (!m_slSearchTags.contains(tag)) {
            m_slSearchTags << tag;
            m_pTagComboBox->addItem(QIcon::fromTheme(QStringLiteral("AddonItem"), QIcon()), tag);
        }
        // The tag "Night Sky" adds itself, then "Night" and "Sky". A later "Night City" adds
        // itself and "City", as "Night" is already there, and a one-word tag isn't added twice.
        for (const QString& word : tag.split(words, Qt::SkipEmptyParts))
            if (!m_slSearchTags.contains(word)) {
                m_slSearchTags << word;
                m_pTagComboBox->addItem(QIcon::fromTheme(QStringLiteral("AddonItemPart"), QIcon()), word);
            }
    }
    m_pTagComboBox->setCurrentIndex(1);
}

void HDRPresetsDockWidget::filterTagComboBoxIndexChanged(int index)
{
    // The check also covers -1, which a combo box reports when nothing is selected. Choosing entry
    // 0 or 1 empties the search line.
    if (index >= 0 && index < m_slSearchTags.size())
        m_pSearchLineEdit->setText(m_slSearchTags[index]);
}

void HDRPresetsDockWidget::updateSearchFilterList()
{
    const QString text = m_pSearchLineEdit->text();
    if (!IsFilterButtonChecked(0) && !text.isEmpty()) {
        // A search always looks through all presets, keeping the selection.
        m_bAutoSelect = false;
        // click() runs filterButtonClicked before it returns. The text survives, because that slot
        // clears it only for the other buttons.
        m_apFilterButtons.front()->click();
        m_bAutoSelect = true;
    }
    {
        // Without the blocker, moving the list to entry 0 would set the empty text and erase what
        // the user is typing.
        const QSignalBlocker block(m_pTagComboBox);
        if (text.isEmpty()) {
            m_pTagComboBox->setCurrentIndex(1);
        } else {
            // The match must be exact. With "Night Sky", "Night" and "Sky" at 2, 3 and 4, the text
            // "Night" selects 3, while "Nig" stays at 0. The search starts at 2 to skip the fixed
            // entries.
            int found = 0;
            for (int i = 2; i < m_slSearchTags.size(); ++i)
                if (m_slSearchTags[i] == text) {
                    found = i;
                    break;
                }
            m_pTagComboBox->setCurrentIndex(found);
        }
    }
    // Needed when "Alle" was already pressed or the text became empty, since no click has
    // refreshed the tiles then.
    setAllVisibleStates();
}

// Both fields are reset with their signals blocked, so updateSearchFilterList doesn't run. The
// caller has to refresh the visibility itself, as filterButtonClicked does.
void HDRPresetsDockWidget::ClearSearchFilter()
{
    if (m_pSearchLineEdit) {
        const QSignalBlocker block(m_pSearchLineEdit);
        m_pSearchLineEdit->clear();
    }
    if (m_pTagComboBox) {
        const QSignalBlocker block(m_pTagComboBox);
        m_pTagComboBox->setCurrentIndex(1);
    }
}

// Gives the name without the count shown on the button, and an empty string when no button is
// pressed.
QString HDRPresetsDockWidget::GetActiveCategoryName() const
{
    QString name;
    for (const _QPushButton* b : m_apFilterButtons)
        if (b->isChecked())
            name = b->m_strCategoryName;
    return name;
}

bool HDRPresetsDockWidget::IsFilterButtonChecked(int index) const
{
    const _QPushButton* b = FilterButton(index);
    // An index out of range gives a null button and so counts as not pressed.
    return b && b->isChecked();
}

void HDRPresetsDockWidget::SelectFilterButton(int index)
{
    if (_QPushButton* b = FilterButton(index))
        b->click();
}
