// The presets dock's part of a project: which tile was selected, where the
// tile area was scrolled to, which category buttons were pressed, and a copy of every preset the user changed in
// the dock without saving or resetting it, so the changed chain comes back
// with the project.
#include "hdrpresetsdockwidget.h"

#include "hdrpresetgroupbox.h"
#include "postprocessing/CPostProcessing.h"

#include "Helper_Exceptions.h"
#include "Helper_IniValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

#include <cstdio>

namespace {

QString FileNameOf(const CPostProcessing* chain)
{
    const QString path = chain->m_strSettingsPath;
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

HDRPresetGroupBox* HDRPresetsDockWidget::NoteChainChanged(CPostProcessing* chain)
{
    if (!chain)
        return nullptr;
    // The flag describes the latest change only.
    const bool panelChange = chain->m_bPreviewOutdated;
    chain->m_bPreviewOutdated = false;
    HDRPresetGroupBox* tile = GetSelectedPresetGroupBox();
    if (!tile || tile->m_pPostProcessing != chain)
        return nullptr;
    // The chain differs from its file now: the reset offers the file again,
    // and projects and undo points keep the edited chain.
    if (chain->m_bResultOutdated && !panelChange)
        tile->MarkChanged();
    return tile;
}

void HDRPresetsDockWidget::SaveProject(QSettings& settings, const QString& dataFolder) const
{
    int selected = -1;
    for (int i = 0; i < PresetCount(); ++i)
        if (m_vecPresetGroupBoxes[static_cast<size_t>(i)]->IsLabelHighlighted())
            selected = i;
    settings.setValue(QStringLiteral("PresetsDock/Selected"), selected);
    // The position moves when presets are added; the file name names the
    // preset itself. Older readers go by the position.
    settings.setValue(QStringLiteral("PresetsDock/SelectedFile"),
                      selected >= 0 ? FileNameOf(m_vecPresetGroupBoxes[static_cast<size_t>(selected)]->m_pPostProcessing)
                                    : QString());
    settings.setValue(QStringLiteral("PresetsDock/ScrollVerPos"), m_pTileScrollArea->verticalScrollBar()->value());
    settings.setValue(QStringLiteral("PresetsDock/ScrollHorPos"), m_pTileScrollArea->horizontalScrollBar()->value());
    for (int i = 0; i < static_cast<int>(m_apFilterButtons.size()); ++i)
        settings.setValue(QStringLiteral("Filter/Button%1").arg(i), m_apFilterButtons[static_cast<size_t>(i)]->isChecked());

    const QDir folder(dataFolder);
    for (const QFileInfo& stale :
         folder.entryInfoList({QStringLiteral("colorpp_*.ini"), QStringLiteral("talvenpp_*.ini")}, QDir::Files))
        QFile::remove(stale.filePath());

    for (const HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        if (!tile->IsChanged())
            continue;
        CPostProcessing* chain = tile->m_pPostProcessing;
        // A changed preset that cannot be written would come back unchanged:
        // the project is not complete.
        if (!chain->ToSettings(folder.filePath(FileNameOf(chain)), false))
            throw Helper::CExceptionIOFailure();
    }
}

void HDRPresetsDockWidget::LoadProject(QSettings& settings, const QString& dataFolder)
{
    int selected = settings.value(QStringLiteral("PresetsDock/Selected"), 0).toInt();
    if (settings.contains(QStringLiteral("PresetsDock/SelectedFile"))) {
        const QString file = settings.value(QStringLiteral("PresetsDock/SelectedFile")).toString();
        selected = -1;
        for (int i = 0; i < PresetCount() && !file.isEmpty(); ++i)
            if (FileNameOf(m_vecPresetGroupBoxes[static_cast<size_t>(i)]->m_pPostProcessing) == file) {
                selected = i;
                break;
            }
    }
    // The selection mark decides which tile the previews' restart applies
    // to the picture; the highlight follows from it there.
    for (int i = 0; i < PresetCount(); ++i) {
        HDRPresetGroupBox* tile = m_vecPresetGroupBoxes[static_cast<size_t>(i)];
        tile->m_bCalculated = i == selected;
        tile->SetLabelHighlight(false);
    }
    m_iPendingScrollVerPos = settings.value(QStringLiteral("PresetsDock/ScrollVerPos"), 0).toInt();
    m_iPendingScrollHorPos = settings.value(QStringLiteral("PresetsDock/ScrollHorPos"), 0).toInt();

    QFileInfoList files = QDir(dataFolder).entryInfoList(
        {QStringLiteral("colorpp_v3_*.ini"), QStringLiteral("colorpp_vu_*.ini"), QStringLiteral("*_va_*.ini")},
        QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        const unsigned stamp = Helper::IniFileValuesAreBounded(file.filePath())
                                 ? QSettings(file.filePath(), QSettings::IniFormat).value(QStringLiteral("TimeStamp")).toUInt()
                                 : 0;
        HDRPresetGroupBox* match = nullptr;
        if (name.contains(QLatin1String("_vu_"))) {
            // Copies made in one second share a TimeStamp: the file name
            // tells them apart; a TimeStamp alone only when one tile has it.
            HDRPresetGroupBox* onlyStamp = nullptr;
            int stamps = 0;
            for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
                if (!tile->m_bUserPreset || tile->m_pPostProcessing->m_uiTimeStamp != stamp)
                    continue;
                if (FileNameOf(tile->m_pPostProcessing) == name) {
                    match = tile;
                    break;
                }
                onlyStamp = tile;
                ++stamps;
            }
            if (!match && stamps == 1)
                match = onlyStamp;
            if (!match && stamps > 1)
                std::printf("HDRPresetsDockWidget::LoadProject() -> %d user presets have the TimeStamp of %s, "
                            "none its name: skipped\n",
                            stamps, name.toLocal8Bit().constData());
        } else {
            for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
                const CPostProcessing* chain = tile->m_pPostProcessing;
                if (name.contains(QLatin1String("_va_")) ? chain->m_uiTimeStamp == stamp
                                                          : !tile->m_bUserPreset && FileNameOf(chain) == name) {
                    match = tile;
                    break;
                }
            }
        }
        if (!match)
            continue;
        CPostProcessing* chain = match->m_pPostProcessing;
        const QString own = chain->m_strSettingsPath;
        chain->SetSettingsPath(file.filePath());
        const bool read = chain->FromSettings();
        chain->SetSettingsPath(own);
        if (!read)
            throw Helper::CExceptionIOFailure();
        match->MarkChanged();
    }

    // Projects written before the dock had category buttons carry no
    // "Filter" keys: they show all presets rather than none.
    const bool hasFilterKeys = settings.contains(QStringLiteral("Filter/Button0"));
    for (int i = 0; i < static_cast<int>(m_apFilterButtons.size()); ++i)
        m_apFilterButtons[static_cast<size_t>(i)]->setChecked(
            hasFilterKeys ? settings.value(QStringLiteral("Filter/Button%1").arg(i), false).toBool() : i == 0);
    EnableFilterButtons();
    QPushButton* all = FilterButton(0);
    QPushButton* user = FilterButton(1);
    QPushButton* favourites = FilterButton(m_iFavouritesButtonIndex);
    auto showAll = [&] {
        all->setChecked(true);
        user->setChecked(false);
    };
    if (favourites && favourites->isChecked()) {
        if (!favourites->isEnabled()) {
            favourites->setChecked(false);
            showAll();
        } else {
            for (const HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
                if (tile->m_bCalculated &&
                    !HDRPresetGroupBox::IsInFavouritesList(tile->m_pPostProcessing->m_strSettingsPath)) {
                    favourites->setChecked(false);
                    showAll();
                }
        }
    }
    if (user && !user->isEnabled() && user->isChecked())
        showAll();
    filterButtonClicked();
    std::fflush(stdout);
}
