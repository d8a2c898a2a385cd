// The dock's preset files: the next user preset's name, copying a preset as
// a user preset, exporting the selected one, and importing preset files with
// their compatibility check and report.
#include "hdrpresetsdockwidget.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>

#include <cstdio>

#include "hdrdialogs.h"
#include "Helper_IniValues.h"
#include "hdrpresetgroupbox.h"
#include "postprocessing/CPostProcessing.h"
#include "usagecounter.h"
#include "userfolders.h"

// Creates, copies, exports and imports preset files, with the dialogs held in replaceable
// functions. Copying and importing both reserve a name with createNewPresetFilePath, fill that
// file and then hand it to createNewPresetFromFilePath for its tile; if filling fails, the
// reserved file is removed again. An import first passes CheckSettingsImportable, whose number
// decides the section of the report in which the file is listed.
std::function<QStringList(QWidget*, const QString&, const QString&, const QString&)>
    HDRPresetsDockWidget::s_OpenFilesDialog = [](QWidget* parent, const QString& title, const QString& start,
                                                 const QString& filter) {
        // The dialog preselects this filter and writes the user's choice back into it, so it needs
        // a copy that may change.
        QString selected = filter;
        return QFileDialog::getOpenFileNames(parent, title, start, filter, &selected);
    };
std::function<QString(QWidget*, const QString&, const QString&, const QString&)> HDRPresetsDockWidget::s_SaveFileDialog =
    [](QWidget* parent, const QString& title, const QString& start, const QString& filter) {
        QString selected = filter;
        return QFileDialog::getSaveFileName(parent, title, start, filter, &selected);
    };
std::function<void(QWidget*, const QString&, const QString&)> HDRPresetsDockWidget::s_ReportBox =
    [](QWidget* parent, const QString& title, const QString& html) {
        HDRMessageBox box(parent, QMessageBox::Information, title, html, QString(), QStringLiteral("Ok"));
        box.exec();
    };
std::function<QString()> HDRPresetsDockWidget::s_DialogStartFolder;

namespace {

const QString kImportFilter = QStringLiteral("ini (*.ini)");

QString StartFolder()
{
    // Calling an empty std::function throws, so it is tested first. An unset function and an empty
    // answer both lead to the home folder.
    const QString folder = HDRPresetsDockWidget::s_DialogStartFolder ? HDRPresetsDockWidget::s_DialogStartFolder()
                                                                      : QString();
    return folder.isEmpty() ? QDir::homePath() : folder;
}

// Copies a preset file unchanged onto a path reserved for it; the target
// holds either its old content or the whole copy.
bool CopyPresetFile(const QString& source, const QString& target, QString& error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        error = in.errorString();
        return false;
    }
    const QByteArray content = in.readAll();
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failure
    // before that leaves the reserved file as it was.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        error = out.errorString();
        return false;
    }
    // A short write counts as a failure, and then commit() isn't tried.
    if (out.write(content) != content.size() || !out.commit()) {
        error = out.errorString();
        out.cancelWriting();
        return false;
    }
    return true;
}

} // namespace

QString HDRPresetsDockWidget::createNewPresetFilePath()
{
    const QString folder = Platform::userDataFolder();
    // One above the highest number in use, so a hand-made name without a
    // number or a number past six digits never leads back to a taken name.
    static const QRegularExpression numbered(QStringLiteral("^colorpp_vu_(\\d+)\\.ini$"));
    // Starting at -1 makes the first file in an empty folder number 0, colorpp_vu_000000.ini.
    qlonglong highest = -1;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("colorpp_vu_*.ini")}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch m = numbered.match(name);
        bool ok = false;
        const qlonglong n = m.hasMatch() ? m.captured(1).toLongLong(&ok) : -1;
        // A number too long for toLongLong leaves ok false and is passed over. The 2^53 bound
        // keeps the start low enough that counting up below can't overflow.
        if (ok && n > highest && n < (1LL << 53))
            highest = n;
    }
    for (qlonglong n = highest + 1, tries = 0; tries < 1000; ++n, ++tries) {
        // Folder and name are joined without a separator, so the folder must already end in one.
        // Six digits are the least width: 42 becomes 000042, while 1234567 keeps its seven digits.
        const QString path = folder + QStringLiteral("colorpp_vu_%1.ini").arg(n, 6, 10, QLatin1Char('0'));
        QFile file(path);
        // Created here and only here: another file of that name is never
        // reused, whoever made it.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        // If the file exists after the failed open, the name is taken, perhaps since the folder
        // was listed, and the next number is tried, up to 1000 in total.
        if (!file.exists())
            break; // the folder refuses new files
    }
    return QString();
}

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName)
{
    if (!pPresetGroupBox)
        return;
    const QString path = createNewPresetFilePath();
    if (path.isEmpty()) {
        reportWriteFailure(tr("Die Voreinstellung konnte nicht kopiert werden: %1").arg(Platform::userDataFolder()));
        return;
    }
    // The copy gets the typed name, the category "user" and a new
    // TimeStamp; the source preset stays exactly as it was.
    CPostProcessing* chain = pPresetGroupBox->m_pPostProcessing;
    // ToSettings writes the chain's own fields, so the copy's values are put in for the write and
    // the old ones put back afterwards. They are restored before the result is looked at, so a
    // failed write leaves the source preset unchanged too.
    const QString name = chain->m_strDisplayName;
    const QString category = chain->m_strCategory;
    const unsigned stamp = chain->m_uiTimeStamp;
    chain->m_strDisplayName = DisplayName;
    chain->m_strCategory = QStringLiteral("user");
    chain->m_uiTimeStamp = static_cast<unsigned>(QDateTime::currentSecsSinceEpoch());
    const bool written = chain->ToSettings(path, false);
    chain->m_strDisplayName = name;
    chain->m_strCategory = category;
    chain->m_uiTimeStamp = stamp;
    if (!written) {
        // Removes the file that createNewPresetFilePath reserved, so that a failed copy leaves no
        // preset file behind.
        QFile::remove(path);
        reportWriteFailure(tr("Die Voreinstellung konnte nicht kopiert werden: %1").arg(path));
        return;
    }
    createNewPresetFromFilePath(path);
}

void HDRPresetsDockWidget::exportButtonClicked()
{
    HDRPresetGroupBox* selected = nullptr;
    // There is no break, so the last highlighted tile would win if there were several.
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->IsLabelHighlighted())
            selected = tile;
    if (!selected)
        return;
    CPostProcessing* chain = selected->m_pPostProcessing;
    QString proposal = chain->GetDisplayNameWithCategory();
    if (proposal.isEmpty())
        proposal = tr("MyPreset");
    const QString path =
        s_SaveFileDialog(this, tr("Preset exportieren"), StartFolder() + QStringLiteral("/") + proposal, kImportFilter);
    if (path.isEmpty())
        return;
    // Counted once a path is chosen, before the write; a cancelled dialog isn't counted.
    Helper::CountUsage(QStringLiteral("m_iPresetsExported"));
    Helper::CountUsageEvent(QStringLiteral("0604_PresetExport"));
    if (!chain->ToSettings(path, true))
        reportWriteFailure(tr("Die Voreinstellung konnte nicht exportiert werden: %1").arg(path));
}

// Returns 0 when the file may be imported, 1 to 3 for a faulty file, 4 for an unsuitable version,
// 5 for a preset already installed and 6 for one that belongs to an add-on. ImportPresetFiles
// switches on these numbers, so both must change together.
int HDRPresetsDockWidget::CheckSettingsImportable(const QString& path)
{
    // A value whose decoding would ask for far more than the file holds
    // makes the preset faulty; it is found before the settings library
    // decodes it.
    if (!Helper::IniFileValuesAreBounded(path))
        return 1;
    QSettings candidate(path, QSettings::IniFormat);
    // Later checks overwrite earlier results: a file without TimeStamp and without Category ends
    // with 3. The caller reports 1, 2 and 3 alike.
    int result = 0;
    if (!candidate.contains(QStringLiteral("TimeStamp")))
        result = 1;
    if (!candidate.contains(QStringLiteral("DisplayName")))
        result = 2;
    if (!candidate.contains(QStringLiteral("Category")))
        result = 3;
    const QStringList versionKeys{QStringLiteral("VersionFamily"), QStringLiteral("VersionMajor"),
                                  QStringLiteral("VersionMinor"), QStringLiteral("VersionBuild")};
    // The version is judged only when all four keys are there; a preset lacking one of them isn't
    // refused for its version.
    if (std::all_of(versionKeys.begin(), versionKeys.end(), [&](const QString& k) { return candidate.contains(k); })) {
        if (candidate.value(versionKeys[0]).toInt() != 1)
            result = 4;
        // Packs the three parts into one number to compare: major 6, minor 63, build 3376 gives
        // 60000000 + 6300000 + 3376 = 66303376, which just passes, while build 3377 returns 4.
        const qlonglong version = candidate.value(versionKeys[1]).toLongLong() * 10000000LL +
            candidate.value(versionKeys[2]).toLongLong() * 100000LL + candidate.value(versionKeys[3]).toLongLong();
        if (version > 66303376LL)
            return 4;
    }
    // Stops here for a refused file, so the installed presets aren't read for nothing.
    if (result != 0)
        return result;
    // Tested before the comparison with the installed presets, so 6 takes precedence over 5.
    if (path.contains(QLatin1String("pp_va_")))
        return 6;
    const QString stamp = candidate.value(QStringLiteral("TimeStamp")).toString();
    const QString name = candidate.value(QStringLiteral("DisplayName")).toString();
    const QString category = candidate.value(QStringLiteral("Category")).toString();
    QStringList installed = SystemPresetPaths(SystemPresetFolder());
    installed += UserPresetPaths(Platform::userDataFolder());
    for (const QString& other : installed) {
        // Installed files get the same check as the candidate before QSettings decodes their
        // values; one that fails it can't count as a duplicate.
        if (!Helper::IniFileValuesAreBounded(other))
            continue;
        const QSettings s(other, QSettings::IniFormat);
        // All three values must match as text. The file name and the effect settings play no part,
        // so a preset edited without changing these three still counts as present.
        if (s.value(QStringLiteral("TimeStamp")).toString() == stamp &&
            s.value(QStringLiteral("DisplayName")).toString() == name &&
            s.value(QStringLiteral("Category")).toString() == category)
            result = 5;
    }
    return result;
}

QString HDRPresetsDockWidget::ImportPresetFiles(const QStringList& paths)
{
    enum { eImported, ePresent, eIncompatible, eFaulty, eAddon, eFailed, eSections };
    const QString green = QStringLiteral("<font color=\"#5fbf5f\">");
    const QString red = QStringLiteral("<font color=\"#bf5f5f\">");
    // The headings stand in the order of the enum, which indexes them. Each one opens a font tag
    // that stays open while names are appended and is closed when the parts are joined.
    QString sections[eSections] = {
        green + tr("Importierte Presets:"),       red + tr("Bereits vorhandene Presets:"),
        red + tr("Inkompatible Presets:"),        red + tr("Fehlerhafte Presets:"),
        red + tr("Zu Addons gehörende Presets:"), red + tr("Nicht importierte Presets:"),
    };
    bool used[eSections] = {};
    auto list = [&](int section, const QString& line) {
        sections[section] += line;
        used[section] = true;
    };
    for (QString path : paths) {
        // With one kind of separator the name is what follows the last slash. Without a slash
        // lastIndexOf gives -1, and mid(0) keeps the whole text.
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        switch (CheckSettingsImportable(path)) {
        case 0: {
            Helper::CountUsage(QStringLiteral("m_iPresetsImported"));
            Helper::CountUsageEvent(QStringLiteral("0603_PresetImport"));
            const QString target = createNewPresetFilePath();
            // This text is for the case that no name could be reserved; CopyPresetFile replaces it
            // with its own when it fails.
            QString error = tr("kein neuer Dateiname im Benutzerordner");
            if (target.isEmpty() || !CopyPresetFile(path, target, error)) {
                // Listed with what failed, and no tile for a file not there.
                if (!target.isEmpty())
                    QFile::remove(target);
                list(eFailed, QStringLiteral("<br/> - ") + name + QStringLiteral(" (") + error + QStringLiteral(")"));
                break;
            }
            // The tile is made only after the copy is complete, since it is built from the new
            // file.
            createNewPresetFromFilePath(target);
            list(eImported, QStringLiteral("<br/> - ") + name);
            break;
        }
        case 1:
        case 2:
        case 3:
            list(eFaulty, QStringLiteral("<br/> - ") + name);
            break;
        case 4:
            list(eIncompatible, QStringLiteral("<br/> -  ") + name);
            break;
        case 5:
            list(ePresent, QStringLiteral("<br/> - ") + name);
            break;
        default:
            list(eAddon, QStringLiteral("<br/> - ") + name);
            break;
        }
    }
    QStringList parts;
    // The report has its own order, with failed copies right after the imported files. Sections
    // without an entry are left out.
    for (int s : {eImported, eFailed, ePresent, eIncompatible, eFaulty, eAddon})
        if (used[s])
            parts << sections[s] + QStringLiteral("</font>");
    // Done once after the loop, because the new presets may bring new search tags.
    FillFilterTagComboBoxFromPresets();
    return parts.join(QStringLiteral("<br/><br/>"));
}

void HDRPresetsDockWidget::importButtonClicked()
{
    const QStringList paths = s_OpenFilesDialog(this, tr("Presets importieren"), StartFolder(), kImportFilter);
    if (paths.isEmpty())
        return;
    const QString report = ImportPresetFiles(paths);
    s_ReportBox(this, tr("Preset Import Messagetitle"), report);
}
