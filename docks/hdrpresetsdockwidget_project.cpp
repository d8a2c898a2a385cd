// The presets dock's part of a project: which tile was selected, where the
// tile area was scrolled to, and a copy of every preset the user changed in
// the dock without saving or resetting it, so the changed chain comes back
// with the project.
#include "hdrpresetsdockwidget.h"

#include "hdrpresetgroupbox.h"
#include "postprocessing/CPostProcessing.h"

#include "Helper_Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

namespace {

QString FileNameOf(const CPostProcessing* chain)
{
    const QString path = chain->m_strSettingsPath;
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool IsChanged(const HDRPresetGroupBox* tile)
{
    return tile->m_pResetButton && tile->m_pResetButton->isEnabled();
}

} // namespace

void HDRPresetsDockWidget::SaveProject(QSettings& settings, const QString& dataFolder) const
{
    int selected = -1;
    for (int i = 0; i < PresetCount(); ++i)
        if (m_vecPresetGroupBoxes[static_cast<size_t>(i)]->IsLabelHighlighted())
            selected = i;
    settings.setValue(QStringLiteral("PresetsDock/Selected"), selected);
    settings.setValue(QStringLiteral("PresetsDock/ScrollVerPos"), m_pTileScrollArea->verticalScrollBar()->value());
    settings.setValue(QStringLiteral("PresetsDock/ScrollHorPos"), m_pTileScrollArea->horizontalScrollBar()->value());
    // The dock has no category buttons yet, so there are no "Filter/Button"
    // keys to write.

    const QDir folder(dataFolder);
    for (const QFileInfo& stale :
         folder.entryInfoList({QStringLiteral("colorpp_*.ini"), QStringLiteral("talvenpp_*.ini")}, QDir::Files))
        QFile::remove(stale.filePath());

    for (const HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        if (!IsChanged(tile))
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
    const int selected = settings.value(QStringLiteral("PresetsDock/Selected"), 0).toInt();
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
        const unsigned stamp = QSettings(file.filePath(), QSettings::IniFormat).value(QStringLiteral("TimeStamp")).toUInt();
        HDRPresetGroupBox* match = nullptr;
        for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
            const CPostProcessing* chain = tile->m_pPostProcessing;
            if (name.contains(QLatin1String("_vu_")) ? tile->m_bUserPreset && chain->m_uiTimeStamp == stamp
                : name.contains(QLatin1String("_va_")) ? chain->m_uiTimeStamp == stamp
                                                        : !tile->m_bUserPreset && FileNameOf(chain) == name) {
                match = tile;
                break;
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
        match->SetReloadButtonEnabledState(true);
    }
}
