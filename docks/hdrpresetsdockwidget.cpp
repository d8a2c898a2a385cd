/*
 * Fills a dock with one tile per preset file and keeps the tiles in a single vector, whose order
 * is also the order on screen. A click on a tile leaves as a signal that carries the tile's chain;
 * applying it is the receiver's work. Previews are computed in small portions by a timer from a
 * copy of the current picture, so SetPreviewSource has to deliver that picture before ticks can do
 * anything, and CreateAllPreviews starts a new round. The order of the presets lives in their file
 * names, so moving a tile swaps files as well as vector entries. A global pointer and a shared
 * count let short-lived helper objects pause the timer from elsewhere.
 */
#include "hdrpresetsdockwidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "GUI_AppServices.h"
#include "MP_calc.h"
#include "hdrpresetgroupbox.h"
#include "postprocessing/CPostProcessing.h"
#include "userfolders.h"
#include "usagecounter.h"

// Set near the end of the constructor and cleared by the destructor. While it is null,
// HDRPresetTimerStopHelper only counts and touches no timer.
HDRPresetsDockWidget* g_pHDRPresetsDockWidget = nullptr;
// The constructor calls this to learn the add-ons, so it has to be set before the dock is built;
// left empty, the dock gets no add-on tiles.
std::function<QList<HDRPresetsDockWidget::SAddonPresets>()> HDRPresetsDockWidget::s_AddonPresets;
// Number of helpers alive at the moment, shared by all of them, so that nested pauses end only
// with the last one.
unsigned int HDRPresetTimerStopHelper::m_uiRefCnt = 0;

namespace {
// Milliseconds between two timer ticks; the event loop handles input in these gaps.
constexpr int kPreviewInterval = 20;
// Part of the file name pattern: with 3, SystemPresetPaths looks for "colorpp_v3_*.ini", and
// presets of other numbers are not listed.
constexpr int kSystemPresetVersion = 3;
} // namespace

// Builds the tiles in the order system, add-on, user, and this becomes their order in the vector.
// The tag list, the highlights, the filter buttons and the visible states are worked out from the
// tiles, so those calls have to follow the last CreateHDRPresetGroupBox.
HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setContentsMargins(5, 11, 5, 11);
    // The tile area scrolls the tiles; the dock's own area around it never
    // scrolls and lets the dock's background through.
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setStyleSheet(GUI::ReplaceStyleSheetCodes(
        QStringLiteral("QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }")));
    setMinimumHeight(300);

    m_pTitleWidget = CreateTitleWidget();
    m_pContentLayout->addWidget(m_pTitleWidget);
    m_pTileScrollArea = new QScrollArea(m_pContentWidget);
    m_pTileScrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTileScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTileScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTileScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto* tiles = new QWidget(m_pTileScrollArea);
    m_pGridLayout = new QGridLayout(tiles);
    m_pGridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The scroll area does not resize its widget by itself; this constraint makes the tile widget
    // follow the size of the grid, so the scroll range grows and shrinks with the tiles laid out.
    m_pGridLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pGridLayout->setContentsMargins(2, 2, 2, 2);
    m_pGridLayout->setSpacing(5);
    m_pTileScrollArea->setWidget(tiles);
    m_pContentLayout->addWidget(m_pTileScrollArea);

    QElapsedTimer clock;
    clock.start();
    const QStringList system = SystemPresetPaths(SystemPresetFolder());
    std::printf(" %lld ms - System getPresetsFromFolder\n", static_cast<long long>(clock.restart()));
    if (system.isEmpty()) {
        // Without its presets the program is incomplete: say so and stop
        // rather than show an empty dock.
        QMessageBox::critical(nullptr, QStringLiteral("Critical error"), MissingPresetsMessage());
        std::exit(-1);
    }
    for (const QString& path : system)
        CreateHDRPresetGroupBox(path, false);
    std::printf(" %lld ms - System CreatePresetGroupBoxes\n", static_cast<long long>(clock.restart()));
    if (s_AddonPresets) {
        // Two add-ons with one prefix would list the same files: each file
        // becomes one tile, under the first add-on.
        QSet<QString> added;
        // All add-ons share this folder, so a file found under two prefixes yields the same path
        // string and the set recognises it.
        const QString folder = Platform::userDataFolder() + QStringLiteral("Addons/settings/");
        for (const SAddonPresets& addon : s_AddonPresets()) {
            for (const QString& path : AddonPresetPaths(folder, addon.prefix))
                if (!added.contains(path)) {
                    added.insert(path);
                    CreateHDRPresetGroupBox(path, true);
                }
            std::printf(" %lld ms - Addon %s CreatePresetGroupBoxes\n", static_cast<long long>(clock.restart()),
                        addon.xmlName.toLocal8Bit().constData());
        }
    }
    const QStringList user = UserPresetPaths(Platform::userDataFolder());
    std::printf(" %lld ms - User getPresetsFromFolder\n", static_cast<long long>(clock.restart()));
    for (const QString& path : user)
        CreateHDRPresetGroupBox(path, true);
    std::printf(" %lld ms - User CreatePresetGroupBoxes\n", static_cast<long long>(clock.restart()));

    // The main window applies a preset and computes its preview; a parent
    // without those slots (a test's plain widget) is not wired.
    if (parent && parent->metaObject()->indexOfSlot("updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*)") >= 0)
        connect(this, SIGNAL(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*)), parent,
                SLOT(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*)));
    // indexOfSlot expects the normalised signature, without blanks or parameter names. A blank
    // added to the text would make it return -1 and the signal would silently stay unconnected.
    // The two overloads are looked up separately, so a parent may offer just one of them.
    if (parent &&
        parent->metaObject()->indexOfSlot("updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*,bool)") >= 0)
        connect(this, SIGNAL(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*, bool)), parent,
                SLOT(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*, bool)));
    // Only wired here, not started: CreateAllPreviews and ResumePreviews start the timer.
    connect(&m_PreviewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);
    std::printf(" %lld ms - Connect\n", static_cast<long long>(clock.restart()));
    FillFilterTagComboBoxFromPresets();
    std::printf(" %lld ms - FillFilterTagComboBoxFromPresets\n", static_cast<long long>(clock.restart()));
    // From here on a HDRPresetTimerStopHelper reaches this dock's timer.
    g_pHDRPresetsDockWidget = this;
    resetLabelHighlights();
    std::printf(" %lld ms - resetLabelHighlights\n", static_cast<long long>(clock.restart()));
    EnableFilterButtons();
    std::printf(" %lld ms - EnableFilterButtons\n", static_cast<long long>(clock.restart()));
    setAllVisibleStates();
    std::printf(" %lld ms - ActivateFirstPresetInCategory\n", static_cast<long long>(clock.restart()));
    std::fflush(stdout);
}

// Stops the timer first so that no tick can meet a half-emptied vector. The tiles are children of
// the scrolled widget, but are deleted here by hand so that their chains are gone before
// CPostProcessing::DeleteBuffer runs; a deleted child leaves its parent's list, so Qt does not
// delete it a second time.
HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    const double start = MP_UI_GetActualTime();
    m_PreviewTimer.stop();
    while (!m_vecPresetGroupBoxes.empty()) {
        delete m_vecPresetGroupBoxes.back();
        m_vecPresetGroupBoxes.pop_back();
    }
    CPostProcessing::DeleteBuffer();
    std::cout << "~HDRPresetsDockWidget: " << int(MP_UI_CalcTimeDifference(start)) << " ms" << std::endl;
    // If another dock has meanwhile entered itself, its pointer must survive the end of this one.
    if (g_pHDRPresetsDockWidget == this)
        g_pHDRPresetsDockWidget = nullptr;
}

// Cuts the last path component off the program's folder and appends "settings": a program in
// /opt/app/bin reads /opt/app/settings/. The trailing slash is part of the result.
QString HDRPresetsDockWidget::SystemPresetFolder()
{
    QString dir = QCoreApplication::applicationDirPath();
    dir.truncate(dir.lastIndexOf(QLatin1Char('/')));
    return dir + QStringLiteral("/settings/");
}

// Lists the files sorted by name, which fixes the order of the system tiles. A folder that does
// not exist gives an empty list, and the constructor then ends the program.
QStringList HDRPresetsDockWidget::SystemPresetPaths(const QString& folder)
{
    QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral("colorpp_v%1_*.ini").arg(kSystemPresetVersion)}, QDir::Files, QDir::Name);
    QStringList paths;
    for (const QString& name : names)
        paths << dir.filePath(name);
    return paths;
}

// Sorted by name too: this is why SwapPresetFiles can make a new order last by exchanging the
// contents of two files.
QStringList HDRPresetsDockWidget::UserPresetPaths(const QString& folder)
{
    QDir dir(folder);
    QStringList paths;
    for (const QString& name : dir.entryList({QStringLiteral("colorpp_vu_*.ini")}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

// Returns the files whose names begin with the prefix, sorted by name. An empty prefix is refused
// because its pattern would be "*.ini" and match every preset in the folder. Prefixes may still
// overlap: "film" also finds the files of "film2", which is a second reason for the constructor to
// drop paths it has already added.
QStringList HDRPresetsDockWidget::AddonPresetPaths(const QString& folder, const QString& prefix)
{
    // The prefix is a plain name start: with a separator or a wildcard it
    // would reach other files than the add-on's own.
    if (prefix.isEmpty() || prefix.contains(QRegularExpression(QStringLiteral("[/\\\\*?\\[\\]]"))))
        return {};
    QDir dir(folder);
    QStringList paths;
    for (const QString& name : dir.entryList({prefix + QStringLiteral("*.ini")}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

QString HDRPresetsDockWidget::MissingPresetsMessage()
{
    return QStringLiteral("No post-processing presets found! Please reinstall...");
}

void HDRPresetsDockWidget::GetInfoText(QString& text)
{
    m_strInfoText = tr("HDRPresetsDockWidget color") + tr("HDRPresetsDockWidget PresetCombiner") +
                    tr("HDRPresetsDockWidget PresetImportExport") + QStringLiteral("</br>");
    text = m_strInfoText;
}

// Makes a tile, reads its preset, connects it and appends it to the vector. It neither places the
// tile in the grid nor updates the filter buttons; callers do that afterwards. The preset is read
// before the connections are made, so signals sent during this first reading do not reach the
// dock.
HDRPresetGroupBox* HDRPresetsDockWidget::CreateHDRPresetGroupBox(const QString& path, bool bEditable)
{
    auto* tile = new HDRPresetGroupBox(m_pTileScrollArea->widget(), bEditable);
    tile->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip Preset Groupbox") + QStringLiteral("</p></H3><p></p>"));
    tile->SetSettingsPath(path);
    // Both slots hang on the same signal and Qt calls them in the order of connection: first the
    // preset is passed on, then all highlights are cleared. A highlight set during the first slot
    // would therefore not outlive the second.
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::labelClicked);
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::resetLabelHighlights);
    connect(tile, &HDRPresetGroupBox::favouritePresetClicked, this, &HDRPresetsDockWidget::favouritePresetClicked);
    connect(tile, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetsDockWidget::copyPresetClicked);
    connect(tile, &HDRPresetGroupBox::movePresetUpClicked, this, &HDRPresetsDockWidget::movePresetUpClicked);
    connect(tile, &HDRPresetGroupBox::movePresetDownClicked, this, &HDRPresetsDockWidget::movePresetDownClicked);
    connect(tile, &HDRPresetGroupBox::writeFailed, this, &HDRPresetsDockWidget::reportWriteFailure);
    connect(tile, &HDRPresetGroupBox::deletePresetClicked, this, &HDRPresetsDockWidget::deletePresetClicked);
    connect(tile, &HDRPresetGroupBox::searchTagChanged, this, &HDRPresetsDockWidget::FillFilterTagComboBoxFromPresets);
    connect(tile, &HDRPresetGroupBox::chainReadFromFile, this, &HDRPresetsDockWidget::presetChainReadFromFile);
    // Every later tile takes the size of the first one, since ReLayout derives the number of
    // columns from the first tile's width alone.
    if (!m_vecPresetGroupBoxes.empty())
        tile->setFixedSize(m_vecPresetGroupBoxes.front()->size());
    m_vecPresetGroupBoxes.push_back(tile);
    return tile;
}

// Adds a tile for an existing preset file and brings it into view. With button 0 (all) or 1 (user
// presets) checked, the new tile belongs to the current view and a new layout is enough; under
// another filter it might stay hidden, so the view changes to the user presets. The new tile is
// the last in the vector, hence the scroll to the end.
void HDRPresetsDockWidget::createNewPresetFromFilePath(QString FilePath)
{
    HDRPresetGroupBox* tile = CreateHDRPresetGroupBox(FilePath, true);
    EnableFilterButtons();
    if (IsFilterButtonChecked(0) || IsFilterButtonChecked(1)) {
        ReLayout();
    } else {
        // Show the user presets without letting the switch apply another.
        m_bAutoSelect = false;
        SelectFilterButton(1);
        m_bAutoSelect = true;
    }
    tile->reloadClicked(true, false);
    ScrollToEnd();
}

// Places the visible tiles row by row without gaps and fits the scroll area to the dock. Docked
// there is one column. Floating, the width decides: with tiles 240 wide and a dock 800 wide, 800 /
// 248 gives 3 columns, and the fourth visible tile (placed = 3) lands in row 1, column 0. A narrow
// window still gets one column, which also keeps the divisor above zero.
void HDRPresetsDockWidget::ReLayout()
{
    if (m_vecPresetGroupBoxes.empty())
        return;
    const int tileWidth = m_vecPresetGroupBoxes.front()->width();
    const int columns = isFloating() ? std::max(1, width() / (tileWidth + 8)) : 1;
    // All tiles leave the grid first; otherwise those now filtered out would keep their old cells
    // and others would be laid over them.
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        m_pGridLayout->removeWidget(tile);
        tile->hide();
    }
    int placed = 0;
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        // A tile with a missing effect stays out of the grid even when the filters would show it.
        if (!tile->m_bVisible || tile->m_bMissingEffect)
            continue;
        // Counts only placed tiles, not vector positions, so hidden ones leave no empty cell.
        m_pGridLayout->addWidget(tile, placed / columns, placed % columns);
        tile->show();
        ++placed;
    }
    // Widens only the gap between rows; between columns the 5 from the constructor remains.
    m_pGridLayout->setVerticalSpacing(20);
    if (width() - 12 > 0)
        m_pTileScrollArea->setFixedWidth(width() - 12);
    // What is left below the title: a docked height of 700 with a title of 100 gives 545, floating
    // 570. Very small docks would give zero or less, and the scroll area then keeps its previous
    // height.
    const int h = height() - (m_pTitleWidget ? m_pTitleWidget->height() : 0) - 55 + (isFloating() ? 25 : 0);
    if (h > 0)
        m_pTileScrollArea->setFixedHeight(h);
}

void HDRPresetsDockWidget::resizeEvent(QResizeEvent* event)
{
    HDRDockWidget::resizeEvent(event);
    ReLayout();
}

void HDRPresetsDockWidget::showEvent(QShowEvent* event)
{
    if (isFloating()) {
        // Docked, setFixedWidth sets minimum and maximum alike, so a floating dock needs its
        // maximum raised again to Qt's upper limit for widgets, or it could not be widened to
        // several columns.
        setMinimumWidth(312);
        setMaximumWidth(16777215);
    } else {
        setFixedWidth(312);
    }
    m_pContentWidget->adjustSize();
    HDRDockWidget::showEvent(event);
}

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    emit updatePostProcessing(pPresetGroupBox->m_pPostProcessing, pPresetGroupBox);
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->SetLabelHighlight(false);
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->m_bCalculated = false;
}

// Returns the first highlighted tile in vector order, or null when none is highlighted; callers
// have to check for that.
HDRPresetGroupBox* HDRPresetsDockWidget::GetSelectedPresetGroupBox() const
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->IsLabelHighlighted())
            return tile;
    return nullptr;
}

void HDRPresetsDockWidget::ScrollToActivePreset()
{
    HDRPresetGroupBox* target = m_vecPresetGroupBoxes.empty() ? nullptr : m_vecPresetGroupBoxes.front();
    // A highlighted tile hidden by the filters does not count as a target; the first tile of the
    // vector is used instead.
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->m_bVisible && tile->IsLabelHighlighted()) {
            target = tile;
            break;
        }
    if (target)
        m_pTileScrollArea->ensureWidgetVisible(target, 50, 50);
}

void HDRPresetsDockWidget::ScrollToEnd()
{
    m_pTileScrollArea->verticalScrollBar()->setValue(m_pTileScrollArea->verticalScrollBar()->maximum());
    m_pTileScrollArea->horizontalScrollBar()->setValue(m_pTileScrollArea->horizontalScrollBar()->maximum());
}

void HDRPresetsDockWidget::ResetAllPresets()
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        tile->ReadChainFromFile();
        // The reset button's state is what tells whether a chain differs from its file, so it has
        // to go off once the chain has been read again.
        tile->SetReloadButtonEnabledState(false);
    }
}

// Changes the chains in memory only. Nothing here restarts the previews or marks the tiles as
// changed; the same holds for the two setters below.
void HDRPresetsDockWidget::SetAllFilmTypes(int type)
{
    for (auto it = m_vecPresetGroupBoxes.rbegin(); it != m_vecPresetGroupBoxes.rend(); ++it)
        (*it)->m_pPostProcessing->SetFilmTyp(type);
}

void HDRPresetsDockWidget::SetAllGreyScale(float colour, float saturation)
{
    for (auto it = m_vecPresetGroupBoxes.rbegin(); it != m_vecPresetGroupBoxes.rend(); ++it) {
        (*it)->m_pPostProcessing->SetGreyScaleColor(colour);
        (*it)->m_pPostProcessing->SetGreyScaleSaturation(saturation);
    }
}

void HDRPresetsDockWidget::SetAllStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool show,
                                               int c0, int c1, int c2, int c3)
{
    for (auto it = m_vecPresetGroupBoxes.rbegin(); it != m_vecPresetGroupBoxes.rend(); ++it)
        (*it)->m_pPostProcessing->SetStructureData(type, v0, v1, v2, v3, v4, show, c0, c1, c2, c3);
}

// The favourites may have become empty or gained an entry, so the buttons are updated first. If
// that disabled the checked favourites button, nothing is left to show and the view returns to all
// presets; otherwise the favourites are filtered again. Under any other filter the visible tiles
// stay as they are.
void HDRPresetsDockWidget::favouritePresetClicked(HDRPresetGroupBox*)
{
    EnableFilterButtons();
    _QPushButton* favourites = FilterButton(m_iFavouritesButtonIndex);
    if (!favourites)
        return;
    if (!favourites->isEnabled() && favourites->isChecked()) {
        SelectFilterButton(0);
    } else if (favourites->isChecked()) {
        // Filter the favourites view anew.
        favourites->setChecked(false);
        // The button was unchecked just before so that this click checks it again and runs the
        // filter; clicking it while checked would switch it off. A disabled button ignores
        // click(), which is why that case is handled first.
        favourites->click();
    }
}

// Removes the preset's file, its tile and its chain, then repairs the view. An unknown tile
// returns before anything is touched, its file included.
void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox* tile)
{
    const auto it = std::find(m_vecPresetGroupBoxes.begin(), m_vecPresetGroupBoxes.end(), tile);
    if (it == m_vecPresetGroupBoxes.end())
        return;
    // The applied preset goes too: another one takes its place below.
    const bool chosen = tile->IsLabelHighlighted() || tile->m_bCalculated;
    QFile::remove(tile->m_pPostProcessing->m_strSettingsPath);
    // The tile leaves the vector before the signal goes out, so a receiver that walks the tiles no
    // longer meets it.
    m_vecPresetGroupBoxes.erase(it);
    // Sent while the chain still exists, because the tile owns it and takes it along on the next
    // line. Receivers must let go of the pointer now.
    emit presetChainDeleted(tile->m_pPostProcessing);
    delete tile;
    EnableFilterButtons();
    _QPushButton* favourites = FilterButton(m_iFavouritesButtonIndex);
    _QPushButton* user = FilterButton(1);
    // When the deleted preset was the last one of the favourites or user view, its button is now
    // disabled yet still checked; the dock then falls back to all presets instead of an empty
    // view.
    if (favourites && !favourites->isEnabled() && favourites->isChecked()) {
        SelectFilterButton(0);
    } else if (user && !user->isEnabled() && user->isChecked()) {
        SelectFilterButton(0);
    } else {
        ReLayout();
        if (chosen)
            SelectFirstVisiblePreset();
    }
    // The deleted preset may have been the only one with its tag.
    FillFilterTagComboBoxFromPresets();
}

void HDRPresetsDockWidget::movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    MovePreset(pPresetGroupBox, -1);
}

void HDRPresetsDockWidget::movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    MovePreset(pPresetGroupBox, +1);
}

// Moves a tile one place up (-1) or down (+1) in the vector. With the categories A, B, A, moving
// the last tile up is allowed because an A lies further ahead; it then changes places with the B
// next to it, giving A, A, B. At the edge of its category the tile stays where it is.
void HDRPresetsDockWidget::MovePreset(HDRPresetGroupBox* tile, int direction)
{
    const auto found = std::find(m_vecPresetGroupBoxes.begin(), m_vecPresetGroupBoxes.end(), tile);
    if (found == m_vecPresetGroupBoxes.end())
        return;
    const int i = static_cast<int>(found - m_vecPresetGroupBoxes.begin());
    const int n = static_cast<int>(m_vecPresetGroupBoxes.size());
    // Only within a category: there must be a tile of the same category
    // in that direction, though the direct neighbour may be another one.
    bool sameCategoryAhead = false;
    for (int k = i + direction; k >= 0 && k < n; k += direction)
        if (m_vecPresetGroupBoxes[static_cast<size_t>(k)]->m_pPostProcessing->m_strCategory ==
            tile->m_pPostProcessing->m_strCategory) {
            sameCategoryAhead = true;
            break;
        }
    if (!sameCategoryAhead)
        return;
    // The index is within range: the search above found a match in this direction, so at least one
    // neighbour exists there.
    HDRPresetGroupBox* neighbour = m_vecPresetGroupBoxes[static_cast<size_t>(i + direction)];
    // The vector follows only after the files have been exchanged, so the order on screen and the
    // order read at the next start agree.
    if (!SwapPresetFiles(tile, neighbour))
        return;
    std::swap(m_vecPresetGroupBoxes[static_cast<size_t>(i)], m_vecPresetGroupBoxes[static_cast<size_t>(i + direction)]);
    ReLayout();
}

// The order persists through the file names, so the two presets exchange
// files. Both are first written beside their targets and only then renamed
// over them: a failed write leaves both presets as they were.
bool HDRPresetsDockWidget::SwapPresetFiles(HDRPresetGroupBox* a, HDRPresetGroupBox* b)
{
    CPostProcessing* chainA = a->m_pPostProcessing;
    CPostProcessing* chainB = b->m_pPostProcessing;
    // Copied before anything changes: the chains receive new paths at the end, and both old ones
    // are needed until then.
    const QString pathA = chainA->m_strSettingsPath;
    const QString pathB = chainB->m_strSettingsPath;
    const QString scratchA = pathA + QStringLiteral(".swap");
    const QString scratchB = pathB + QStringLiteral(".swap");
    // Each scratch file is named after its target, not its content. With A in 01.ini and B in
    // 02.ini, 01.ini.swap receives B's chain and 02.ini.swap A's. If the first write fails, the
    // second is not tried.
    const bool written = chainB->ToSettings(scratchA, false) && chainA->ToSettings(scratchB, false);
    if (!written || std::rename(QFile::encodeName(scratchA).constData(), QFile::encodeName(pathA).constData()) != 0) {
        QFile::remove(scratchA);
        QFile::remove(scratchB);
        reportWriteFailure(tr("Die Voreinstellungen konnten nicht umsortiert werden: %1, %2").arg(pathA, pathB));
        return false;
    }
    // At this point 02.ini still holds B's preset, since the failed rename left it alone; only
    // 01.ini has been overwritten.
    if (std::rename(QFile::encodeName(scratchB).constData(), QFile::encodeName(pathB).constData()) != 0) {
        // pathA already holds B's preset; put A's back so neither is lost.
        chainA->ToSettings(pathA, false);
        QFile::remove(scratchB);
        reportWriteFailure(tr("Die Voreinstellungen konnten nicht umsortiert werden: %1, %2").arg(pathA, pathB));
        return false;
    }
    // Assigned only when both renames have succeeded, so that on every failure above each chain
    // still points to its own file.
    chainA->SetSettingsPath(pathB);
    chainB->SetSettingsPath(pathA);
    return true;
}

void HDRPresetsDockWidget::reportWriteFailure(const QString& message)
{
    m_strLastWriteError = message;
    std::printf("%s\n", message.toLocal8Bit().constData());
    std::fflush(stdout);
    // Not modal: a failed write must not stop the preview timer or a test.
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void HDRPresetsDockWidget::combineButtonClicked()
{
    Helper::CountUsage(QStringLiteral("m_iPresetCombinerOpened"));
    Helper::CountUsageEvent(QStringLiteral("0405_PresetCombiner"));
    emit combineClicked();
}

// Takes a copy, so the caller's buffer need not outlive the call. It must hold width * height * 3
// values without padding: 230 x 160 pixels are 110400 values. A null picture or an empty size
// leaves the dock without a source. The casts come before the multiplication so that large
// pictures do not overflow an int.
void HDRPresetsDockWidget::SetPreviewSource(const unsigned short* picture, QSize size, QSize fullSize)
{
    m_vecPreviewSource.clear();
    m_PreviewSourceSize = QSize();
    m_PreviewFullSize = QSize();
    if (picture == nullptr || size.isEmpty())
        return;
    const size_t samples = static_cast<size_t>(size.width()) * static_cast<size_t>(size.height()) * 3;
    m_vecPreviewSource.assign(picture, picture + samples);
    m_PreviewSourceSize = size;
    m_PreviewFullSize = fullSize.isEmpty() ? size : fullSize;
}

// Gives the key of the first checked filter button after the one for all. An empty result means
// any category, just as createPreviewOfCategory reads it.
QString HDRPresetsDockWidget::PreferredPreviewCategory() const
{
    // "Alle" stands first and prefers nothing.
    for (size_t i = 1; i < m_apFilterButtons.size(); ++i)
        if (m_apFilterButtons[i]->isChecked())
            return m_apFilterButtons[i]->m_strCategoryKey;
    return QString();
}

// Computes at most one preview, that of the first tile still waiting in the category, and returns
// whether it found one.
bool HDRPresetsDockWidget::createPreviewOfCategory(const QString& category)
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        // Tiles the filters hide are computed too: they are up to date when
        // a filter shows them.
        if (tile->m_bPreviewCalculated)
            continue;
        if (!category.isEmpty() && tile->m_pPostProcessing->m_strCategory != category)
            continue;
        tile->UpdatePostProcessingInternal(m_vecPreviewSource.data(), m_PreviewSourceSize, m_PreviewFullSize);
        // Set whatever the result was: a tile whose preview fails would otherwise be tried again
        // on every tick and block those behind it.
        tile->m_bPreviewCalculated = true;
        // Restarts the interval after the work, so a slow preview is still followed by the full
        // pause.
        m_PreviewTimer.start(kPreviewInterval);
        return true;
    }
    return false;
}

void HDRPresetsDockWidget::createOnePreview()
{
    // Marks a tick in progress, which StopAllPreviews checks; both ends of the method must keep
    // the count balanced, so do not add an early return in between.
    ++m_iPreviewsRunning;
    // No picture yet (no series loaded): nothing to preview. Hidden, the
    // timer keeps running and the previews continue once the dock shows.
    if (isVisible() && HasPreviewSource()) {
        // The tiles of the category the user looks at fill first; a second
        // preview of any category follows in the same tick.
        createPreviewOfCategory(PreferredPreviewCategory());
        createPreviewOfCategory(QString());
    }
    --m_iPreviewsRunning;
}

// Starts a new round of previews. The applied tile goes first, through the receiver of
// updatePostProcessing; without one, the first visible tile is taken, and if the filters hide them
// all, the first of the vector. The timer then fills the others.
void HDRPresetsDockWidget::CreateAllPreviews(bool)
{
    StopAllPreviews();
    // The picture may have changed since the last restart (a RAW
    // development, a crop, a turn): every tile starts from the current one.
    emit previewSourceWanted();
    HDRPresetGroupBox* active = nullptr;
    // No break here: every applied tile is highlighted, and the last one found becomes the active
    // one.
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->m_bCalculated) {
            tile->SetLabelHighlight(true);
            active = tile;
        }
    if (!active)
        for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
            if (tile->m_bVisible) {
                tile->SetLabelHighlight(true);
                active = tile;
                break;
            }
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->m_bPreviewCalculated = false;
    if (!active && !m_vecPresetGroupBoxes.empty())
        active = m_vecPresetGroupBoxes.front();
    if (active) {
        emit updatePostProcessing(active->m_pPostProcessing, active, true);
        // Must come after the loop that clears these flags; it keeps the timer from computing the
        // active tile a second time.
        active->m_bPreviewCalculated = true;
        emit updatePostProcessing(active->m_pPostProcessing, active, false);
    }
    m_PreviewTimer.start(kPreviewInterval);
    // A remembered scroll position is used once; -1 means that none is waiting, while 0 is a valid
    // position.
    if (m_iPendingScrollVerPos >= 0) {
        m_pTileScrollArea->verticalScrollBar()->setValue(m_iPendingScrollVerPos);
        m_iPendingScrollVerPos = -1;
    }
    if (m_iPendingScrollHorPos >= 0) {
        m_pTileScrollArea->horizontalScrollBar()->setValue(m_iPendingScrollHorPos);
        m_iPendingScrollHorPos = -1;
    }
}

void HDRPresetsDockWidget::StopAllPreviews()
{
    m_PreviewTimer.stop();
    QElapsedTimer clock;
    clock.start();
    while (m_iPreviewsRunning > 0 && clock.elapsed() < 2000) {
    }
}

void HDRPresetsDockWidget::PausePreviews()
{
    m_PreviewTimer.stop();
}

void HDRPresetsDockWidget::ResumePreviews()
{
    m_PreviewTimer.start(kPreviewInterval);
}

// The timer remains stopped afterwards, so the labels are not refilled until ResumePreviews or
// CreateAllPreviews starts it.
void HDRPresetsDockWidget::ClearAllPreviews()
{
    m_PreviewTimer.stop();
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->ClearLabel();
}

// Pauses the previews for as long as the object lives. Only the step from 0 to 1 stops the timer:
// with two nested helpers the count goes 1, 2, 1, 0, and the previews resume at the final 0. The
// count has no locking and a QTimer belongs to its thread, so use helpers on the GUI thread only.
HDRPresetTimerStopHelper::HDRPresetTimerStopHelper()
{
    if (m_uiRefCnt++ == 0 && g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->PausePreviews();
}

HDRPresetTimerStopHelper::~HDRPresetTimerStopHelper()
{
    // Keeps the unsigned count from wrapping below zero to a huge value, after which the timer
    // would not be resumed.
    if (m_uiRefCnt > 0)
        --m_uiRefCnt;
    if (m_uiRefCnt == 0 && g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->ResumePreviews();
}
