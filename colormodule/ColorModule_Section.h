// The colour replacement module's section of a project: "ColorModule.ini" in
// the subfolder "ColorModule" of the project's data folder, holding the file
// version, the dialog's display options and the layers. The dialog saves and
// loads its section through these functions.
#pragma once

#include "ColorModule_Data.h"

#include <QPair>
#include <QSettings>
#include <QString>

#include <stdexcept>

namespace ColorModule {

// The display panel's options as they are kept in a project.
struct SDisplayOptions
{
    bool m_bRealtimeUpdate = true;
    int m_iMMColor = 0; // modified-mask colour index, 0 white
    int m_iPMColor = 0; // pick-mask colour, 0 black, 1 white

    // Group "DisplayControls"; loaded values are stored as read, a missing
    // key keeps the current value.
    void tSave(QSettings& settings, const QString& dataFolder) const;
    void tLoad(QSettings& settings, const QString& dataFolder, QPair<int, int>& version);
};

// A section that could not be written; the file written before stays.
class CExceptionSectionWrite : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct SProjectSection
{
    static const QString STR_DIR_NAME;
    static const QString ID_FILE_VERSION_MAJOR;
    static const QString ID_FILE_VERSION_MINOR;
    static const int iLAYER_LIMIT = SDataRecord::iLAYER_SLOTS;

    static QString SettingsFilepath(const QString& folder);

    // Writes the section into a temporary file of the subfolder and renames it
    // into place, then removes the subfolder's other files. Throws
    // CExceptionSectionWrite when the subfolder or the file cannot be written.
    static void Save(const QString& dataFolder, const SDisplayOptions& display, const LayerList& layers);

    // Empties the layers, then reads the section when its file exists and its
    // major version is 1 (at most the first six layers). False when nothing
    // was read. Throws Helper::CExceptionIOFailure for a file with a value
    // the settings library cannot decode within the file's own bytes.
    static bool Load(const QString& dataFolder, SDisplayOptions& display, LayerList& layers);

    // The top-level "Layer" count and one group "Layer%1" per layer; loading
    // reads at most the first six.
    static void SaveLayers(QSettings& settings, const QString& folder, const LayerList& layers);
    static void LoadLayers(QSettings& settings, const QString& folder, QPair<int, int>& version, LayerList& layers);
};

} // namespace ColorModule
