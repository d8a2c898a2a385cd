/*
 * Writes and reads the module's part of a project as one INI file. Save builds the complete file
 * under a temporary name, with the version first, then the display options, then the layers, and
 * only then renames it over the old one. Load goes the other way and checks the file and its major
 * version before it touches the display options. The key and group names are shared by both
 * directions, so a change on one side needs the same change on the other.
 */
#include "ColorModule_Section.h"

#include "Helper_Exceptions.h"
#include "Helper_IniValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <iostream>

namespace ColorModule {

// These names are the file format: under another version key, an existing file would read as
// version -1 and Load would return false.
const QString SProjectSection::STR_DIR_NAME = QStringLiteral("ColorModule");
const QString SProjectSection::ID_FILE_VERSION_MAJOR = QStringLiteral("VersionMajor");
const QString SProjectSection::ID_FILE_VERSION_MINOR = QStringLiteral("VersionMinor");

namespace {

// Load accepts only this major version, so raising it shuts out sections written before. The minor
// version is written and handed on to the loading functions, but Load does not compare it.
const int kVersionMajor = 1;
const int kVersionMinor = 0;

// Numbering starts at 0, so six layers use Layer0 to Layer5 beside the plain "Layer" key that
// holds their count.
QString layerGroup(int k)
{
    return QStringLiteral("Layer%1").arg(k);
}

} // namespace

void SDisplayOptions::tSave(QSettings& settings, const QString& /*dataFolder*/) const
{
    settings.beginGroup(QStringLiteral("DisplayControls"));
    settings.setValue("m_bRealtimeUpdate", m_bRealtimeUpdate);
    settings.setValue("m_iMMColor", m_iMMColor);
    settings.setValue("m_iPMColor", m_iPMColor);
    settings.endGroup();
}

void SDisplayOptions::tLoad(QSettings& settings, const QString& /*dataFolder*/, QPair<int, int>& /*version*/)
{
    settings.beginGroup(QStringLiteral("DisplayControls"));
    m_bRealtimeUpdate = settings.value("m_bRealtimeUpdate", m_bRealtimeUpdate).toBool();
    m_iMMColor = settings.value("m_iMMColor", m_iMMColor).toInt();
    m_iPMColor = settings.value("m_iPMColor", m_iPMColor).toInt();
    settings.endGroup();
}

QString SProjectSection::SettingsFilepath(const QString& folder)
{
    return folder + "/" + "ColorModule.ini";
}

void SProjectSection::Save(const QString& dataFolder, const SDisplayOptions& display, const LayerList& layers)
{
    std::cout << "CColorModule::SaveProject() -> " << dataFolder.toStdString() << std::endl;
    const QString folder = dataFolder + "/" + STR_DIR_NAME;
    if (!QDir().mkpath(folder))
        throw CExceptionSectionWrite("The folder " + folder.toStdString() + " cannot be created.");

    // The old section stays in place until the new one is complete: a failed
    // write must not lose it.
    const QString target = SettingsFilepath(folder);
    QTemporaryFile temp(folder + "/ColorModule.XXXXXX.tmp");
    if (!temp.open())
        throw CExceptionSectionWrite("The file " + target.toStdString() + " cannot be written.");
    // Only the unique name is needed from here on; QSettings opens the file itself by that name.
    temp.close();
    {
        QSettings s(temp.fileName(), QSettings::IniFormat);
        s.setValue(ID_FILE_VERSION_MAJOR, kVersionMajor);
        s.setValue(ID_FILE_VERSION_MINOR, kVersionMinor);
        std::cout << "CColorModule::SaveProject() -> Saving data version  V" << kVersionMajor << "."
                  << kVersionMinor << std::endl;
        display.tSave(s, folder);
        SaveLayers(s, folder, layers);
        // Forces the write now, because status() can report a failed write only after the data
        // went to disk. The QSettings object then ends with this block, before the file is
        // renamed.
        s.sync();
        if (s.status() != QSettings::NoError)
            throw CExceptionSectionWrite("The file " + target.toStdString() + " cannot be written.");
    }
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        throw CExceptionSectionWrite("The file " + target.toStdString() + " cannot be written.");
    // The temporary name is gone after the rename. Until here auto-removal stays on, so an
    // exception on the way also deletes the half-made file.
    temp.setAutoRemove(false);

    // The section is the folder's only content; what an earlier save left
    // beside it goes.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    // Removes files only, hidden ones included; subfolders are not listed and stay. Absolute paths
    // are compared because dataFolder may be relative.
    for (const QFileInfo& f : files)
        if (f.absoluteFilePath() != QFileInfo(target).absoluteFilePath())
            QFile::remove(f.absoluteFilePath());
}

bool SProjectSection::Load(const QString& dataFolder, SDisplayOptions& display, LayerList& layers)
{
    std::cout << "CColorModule::tLoadProject() -> " << dataFolder.toStdString() << std::endl;
    // The layers are emptied even when the result is false, while the display options keep their
    // values in that case.
    layers.clear();
    const QString folder = dataFolder + "/" + STR_DIR_NAME;
    const QString file = SettingsFilepath(folder);
    if (!QFileInfo(folder).isDir() || !QFileInfo::exists(file))
        return false;
    // The section travels with a shared project: a value whose decoding
    // would ask for far more than the file holds fails the load, found
    // before the settings library decodes it.
    if (!Helper::IniFileValuesAreBounded(file))
        throw Helper::CExceptionIOFailure();
    QSettings s(file, QSettings::IniFormat);
    QPair<int, int> version(s.value(ID_FILE_VERSION_MAJOR, -1).toInt(), s.value(ID_FILE_VERSION_MINOR, -1).toInt());
    std::cout << "CColorModule::tLoadProject() -> Found data version  V" << version.first << "." << version.second
              << std::endl;
    // A file without version keys gives -1 and is turned away here as well.
    if (version.first != kVersionMajor)
        return false;
    display.tLoad(s, folder, version);
    LoadLayers(s, folder, version, layers);
    return true;
}

void SProjectSection::SaveLayers(QSettings& settings, const QString& folder, const LayerList& layers)
{
    std::cout << "ColorModule::CColorControls::tSave()" << std::endl;
    settings.setValue(QStringLiteral("Layer"), static_cast<int>(layers.size()));
    for (int k = 0; k < layers.size(); ++k) {
        settings.beginGroup(layerGroup(k));
        layers[k].tSave(settings, folder);
        settings.endGroup();
    }
}

void SProjectSection::LoadLayers(QSettings& settings, const QString& folder, QPair<int, int>& version,
                                 LayerList& layers)
{
    std::cout << "ColorModule::CColorControls::tLoad()" << std::endl;
    layers.clear();
    const int count = settings.value(QStringLiteral("Layer"), 0).toInt();
    // The count comes from the file and is not relied on: 9 reads six layers, and a negative
    // number reads none.
    for (int k = 0; k < count && k < iLAYER_LIMIT; ++k) {
        // A fresh object for each layer, so that no value of the layer before can carry over.
        SLayerData l;
        settings.beginGroup(layerGroup(k));
        l.tLoad(settings, folder, version);
        settings.endGroup();
        layers.append(l);
    }
}

} // namespace ColorModule
