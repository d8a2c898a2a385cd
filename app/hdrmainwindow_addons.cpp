// Add-on packages: installing a package (an INI file that names the
// folders beside it holding its operator definitions, presets and textures)
// into "Addons/" of the per-user data folder, the registry that lists what
// it installed, the start-up clean-up and check, the information window and
// the removal. A package's names are outside input: every file it brings
// must be a plain file inside the package's folder, and every file the
// program deletes must lie inside "Addons/".
#include "hdrmainwindow.h"

#include "hdrdialogs.h"
#include "hdroptionswindow.h"

#include "Helper_IniValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include <iostream>

#include "MP_calc.h"

// When set, this hook answers for the dialogs in addonMessage, so no window opens. Its return
// value counts as the user's reply to a question (kind 2).
std::function<bool(int kind, const QString& title, const QString& text)> HDRMainWindow::s_AddonMessage;

namespace {

const QString kAddonFilter = QStringLiteral("lumetra Addon (*.lmaddon)");
// Compared with the result of Addon::Composite for a package's version. The version text
// "V6.63.03376" is spelled out separately in AddonImport and AddonInformationHtml, so a new
// program version has to change all three places.
constexpr int kProgramVersion = 66303376;

// A name from a package that may only be one plain folder or file name
// (empty: the package's own folder).
bool isPlainName(const QString& name)
{
    // An empty name passes, so callers that need a real name test for that themselves. Both slash
    // kinds are refused because either may separate folders, and "." and ".." because they would
    // point at the folder itself or climb out of it.
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && name != QLatin1String(".") &&
           name != QLatin1String("..") && !name.contains(QChar(0));
}

// The part of a registry path after its last "/Addons/", when that is a
// plain path inside the add-on folder; empty otherwise. Registries keep full
// paths, which no longer match once the per-user folder has moved.
QString relativeToAddons(const QString& fullPath)
{
    // The last match is taken, so a user folder that itself lies below some other "Addons" folder
    // still resolves to the innermost one.
    const int at = fullPath.lastIndexOf(QStringLiteral("/Addons/"));
    if (at < 0)
        return QString();
    // "/Addons/" is 8 characters long, so "/home/u/Addons/textures/a.dat" becomes
    // "textures/a.dat".
    const QString relative = fullPath.mid(at + 8);
    const QStringList parts = relative.split(QLatin1Char('/'));
    // Files lie either directly in "Addons/" or one folder below it, so at most two parts are
    // accepted. A path ending in a slash leaves an empty last part and is refused in the loop.
    if (parts.size() > 2)
        return QString();
    for (const QString& part : parts)
        if (part.isEmpty() || !isPlainName(part))
            return QString();
    return relative;
}

// Everything up to the last dot of the package name is kept: "demo.v2.lmaddon" gets "demo.v2.ini".
// Import, check and removal must all use this function, or they would look for different
// registries.
QString registryOf(const QString& folder, const QString& packageName)
{
    return folder + QFileInfo(packageName).completeBaseName() + QStringLiteral(".ini");
}

// The relative paths a registry lists, with their flags.
struct SRegistryEntry
{
    // Path below "Addons/", or empty when relativeToAddons refused the stored one. Code that opens
    // or deletes a file must test for empty first, since "Addons/" plus nothing is the folder
    // itself.
    QString relative;
    // The path exactly as stored; used for log output, not for opening files.
    QString full;
    bool remove = false;
    bool checkSize = false;
    // Tells a missing size entry from a stored size of 0; the start-up check treats the missing
    // one as a mismatch.
    bool hasSize = false;
    qint64 size = 0;
};

// Reads the numbered keys name0, remove0, checksize0, size0 and so on up to Amount. A file that is
// missing, or whose Amount is absent, not a number or not positive, gives an empty list and sets
// hasAmount to false, which callers take as "no registry". Entries with a refused path stay in the
// list with an empty relative path.
QVector<SRegistryEntry> readRegistry(const QString& path, bool* hasAmount = nullptr)
{
    QVector<SRegistryEntry> entries;
    QSettings registry(path, QSettings::IniFormat);
    const int amount = registry.value(QStringLiteral("Amount"), 0).toInt();
    if (hasAmount)
        *hasAmount = registry.contains(QStringLiteral("Amount")) && amount > 0;
    // The cap bounds the work and memory when a registry claims a huge Amount, because missing
    // keys would still each produce an entry.
    for (int n = 0; n < amount && n < 100000; ++n) {
        SRegistryEntry e;
        e.full = registry.value(QStringLiteral("name%1").arg(n)).toString();
        e.relative = relativeToAddons(e.full);
        e.remove = registry.value(QStringLiteral("remove%1").arg(n), false).toBool();
        e.checkSize = registry.value(QStringLiteral("checksize%1").arg(n), false).toBool();
        e.hasSize = registry.contains(QStringLiteral("size%1").arg(n));
        e.size = registry.value(QStringLiteral("size%1").arg(n), 0).toLongLong();
        entries << e;
    }
    return entries;
}

// Returns bare names without the folder, sorted by name, and an empty list for a folder that
// doesn't exist. The sorting also decides which slot a package gets in AddonLoadAllInformation.
QStringList filesIn(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

} // namespace

// Resets the structure first and then overwrites only the fields whose keys the package has, so
// nothing from a previous package survives and absent keys keep the defaults of sAddon. Callers
// judge the result by its family and version, as there is no return value.
void HDRMainWindow::AddonLoadToStructure(QString path, sAddon* addon)
{
    *addon = sAddon{};
    // A package with a value whose decoding would ask for far more than the
    // file holds reads as an empty one, which no family matches.
    if (!QFileInfo(path).isFile() || !Helper::IniFileValuesAreBounded(path))
        return;
    QSettings package(path, QSettings::IniFormat);
    auto text = [&](const char* key, QString* field) {
        if (package.contains(QLatin1String(key)))
            *field = package.value(QLatin1String(key)).toString();
    };
    auto flag = [&](const char* key, bool* field) {
        if (package.contains(QLatin1String(key)))
            *field = package.value(QLatin1String(key)).toBool();
    };
    auto number = [&](const char* key, int* field) {
        if (package.contains(QLatin1String(key)))
            *field = package.value(QLatin1String(key)).toInt();
    };
    text("Addon/name", &addon->strName);
    flag("Addon/textures_2d", &addon->bTextures2d);
    flag("Addon/textures_3d", &addon->bTextures3d);
    flag("Addon/textures_an", &addon->bTexturesAn);
    flag("Addon/textures_li", &addon->bTexturesLi);
    flag("Addon/textures_nat", &addon->bTexturesNat);
    flag("Addon/textures_cd0", &addon->bTexturesCd0);
    flag("Addon/textures_cd2", &addon->bTexturesCd2);
    text("Addon/ppxml", &addon->strPPXml);
    text("Addon/settings", &addon->strSettings);
    text("Addon/textures", &addon->strTextures);
    text("Addon/xml", &addon->strXml);
    text("Addon/presets", &addon->strPresets);
    // Read as 64 bits and then narrowed, so a hash written as an unsigned number still arrives:
    // 4294967295 becomes -1, whereas toInt() would fail on it and give 0.
    if (package.contains(QStringLiteral("Addon/hash")))
        addon->iHash = std::int32_t(package.value(QStringLiteral("Addon/hash")).toLongLong());
    number("Addon/addonversion", &addon->iAddonVersion);
    number("Addon/family", &addon->iFamily);
    number("Addon/majorversion", &addon->iMajorVersion);
    number("Addon/minorversion", &addon->iMinorVersion);
    number("Addon/buildversion", &addon->iBuildVersion);
    // Keeps only the file name of the XML entry, whichever slash it uses: "data\ops/x.xml" becomes
    // "x.xml". Without a slash, cut is -1 and mid(0) keeps the whole text.
    const int cut = std::max(addon->strPPXml.lastIndexOf(QLatin1Char('/')), addon->strPPXml.lastIndexOf(QLatin1Char('\\')));
    addon->strPPXml = addon->strPPXml.mid(cut + 1);
}

QString HDRMainWindow::AddonGetXmlName(int slot) const
{
    return slot >= 0 && slot < Addon::kSlots ? m_Addons[slot].strPPXml : QString();
}

QString HDRMainWindow::AddonGetPresetPrefix(int slot) const
{
    return slot >= 0 && slot < Addon::kSlots ? m_Addons[slot].strPresets : QString();
}

// Lists names in slot order, leaving out slots without an XML name and those AddonIsValid rejects.
QStringList HDRMainWindow::AddonXmlNames() const
{
    QStringList names;
    for (int slot = 0; slot < Addon::kSlots; ++slot)
        if (!AddonGetXmlName(slot).isEmpty() && AddonIsValid(slot))
            names << AddonGetXmlName(slot);
    return names;
}

// kind 0 is an information, 1 a warning and 2 a yes/no question. Without the hook, only a question
// can return true.
bool HDRMainWindow::addonMessage(int kind, const QString& title, const QString& text)
{
    if (s_AddonMessage)
        return s_AddonMessage(kind, title, text);
    if (kind == 2)
        return HDRMessageBox::Ask(this, title, text, tr("Ja"), tr("Nein"), false);
    HDRMessageBox box(this, kind == 1 ? QMessageBox::Warning : QMessageBox::Information, title, text, QString(),
                      tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
    return false;
}

QString HDRMainWindow::productEditionText() const
{
    // Looked up in the "Program" translation context instead of this class's own, so tr() would
    // not find the same entries.
    return QCoreApplication::translate("Program", "VERSION_NAME ZAROD") + QStringLiteral(" ") +
           QCoreApplication::translate("Program", "ZAROD VERSION_PRO");
}

// Checks compatibility, plans all copies, verifies the whole plan, then copies and writes the
// registry. It returns true only if every file and the registry were written. The slots in
// m_Addons are not reloaded here; the new package becomes active through AddonLoadAllInformation
// at the next start.
bool HDRMainWindow::AddonImport(QString path)
{
    if (path.isEmpty())
        return false;
    // Both calls also run for packages refused further down; only an empty path, as from a
    // cancelled dialog, skips them.
    HandleValue(QStringLiteral("m_iAddonImported"), 1);
    OnlineStatisticCallCounter(QStringLiteral("0601_AddonImport"));
    // The split into folder and name below searches for '/' only.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    sAddon addon;
    AddonLoadToStructure(path, &addon);
    if (addon.iFamily != Addon::kFamily || addon.iHash != Addon::kHash) {
        addonMessage(1, tr("Warnung"), tr("Dieses Addon ist nicht kompatibel zu") + " " + productEditionText());
        return false;
    }
    if (Addon::Composite(addon.iMajorVersion, addon.iMinorVersion, addon.iBuildVersion) > kProgramVersion) {
        addonMessage(1, tr("Warnung"),
                     tr("Dieses Addon benötigt mindestens die Programmversion") + " V" +
                         QString::asprintf("%d.%d.%d", addon.iMajorVersion, addon.iMinorVersion,
                                           addon.iBuildVersion) +
                         "\r\n\r\n" + tr("Ihre Programmversion ist") + " " + "V6.63.03376");
        return false;
    }
    // "/d/demo/x.lmaddon" splits into "/d/demo/" and "x.lmaddon". A bare file name leaves the
    // folder empty, which makes packageRoot empty too and so refuses the import below.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString packageFolder = path.left(slash + 1);
    const QString packageName = path.mid(slash + 1);
    const QString A = m_sUserFolder + QStringLiteral("Addons/");

    // Every source is planned and checked before anything is copied: plain
    // names, real files (no links) inside the package's folder, and never
    // a file of "Addons/" itself.
    QString refusal;
    for (const QString* name : {&addon.strXml, &addon.strSettings, &addon.strTextures})
        if (!isPlainName(*name))
            refusal = *name;
    if (addon.strPPXml.isEmpty() || !isPlainName(addon.strPPXml))
        refusal = addon.strPPXml;
    const QString packageRoot = QFileInfo(packageFolder).canonicalFilePath();
    // The folder has to exist before its canonical path is taken: canonicalFilePath() returns an
    // empty string for a missing one, and addonRoot + "/" would then match every absolute Unix
    // path and refuse every package.
    QDir().mkpath(A);
    const QString addonRoot = QFileInfo(A).canonicalFilePath();
    struct SCopy
    {
        QString source, destination;
        int group; // 0 package and XML, 1 presets, 2 textures
    };
    // The order matters: index 0 is the package, 1 its XML, then all presets, then all textures.
    // The remove and checksize flags in the registry are derived from these positions.
    QVector<SCopy> plan;
    auto sub = [&](const QString& folder) { return folder.isEmpty() ? packageFolder : packageFolder + folder + "/"; };
    plan.push_back({path, A + packageName, 0});
    plan.push_back({sub(addon.strXml) + addon.strPPXml, A + "xml/" + addon.strPPXml, 0});
    // The folders are listed only once their names have passed, so a refused name is not used to
    // search the disk.
    if (refusal.isEmpty()) {
        for (const QString& name : filesIn(sub(addon.strSettings), QStringLiteral("*.ini")))
            plan.push_back({sub(addon.strSettings) + name, A + "settings/" + name, 1});
        for (const QString& name : filesIn(sub(addon.strTextures), QStringLiteral("*.dat")))
            plan.push_back({sub(addon.strTextures) + name, A + "textures/" + name, 2});
    }
    for (const SCopy& c : plan) {
        if (!refusal.isEmpty())
            break;
        const QFileInfo source(c.source);
        if (!source.exists())
            continue; // a missing file is a copy failure, listed below
        const QString canonical = source.canonicalFilePath();
        // The slash after packageRoot keeps "/d/demo2/x" from counting as inside "/d/demo".
        // Sources inside "Addons/" are refused because the copy loop deletes each destination
        // first, which could delete the source itself. The last test covers a link in the folder
        // directly holding the file.
        if (source.isSymLink() || !source.isFile() || packageRoot.isEmpty() ||
            !canonical.startsWith(packageRoot + "/") || canonical.startsWith(addonRoot + "/") ||
            QFileInfo(QFileInfo(c.source).absolutePath()).isSymLink())
            refusal = c.source;
    }
    if (!refusal.isEmpty()) {
        addonMessage(1, tr("Warnung"), tr("Das Addon wurde nicht importiert: unzulässige Datei") + "\r\n\r\n" +
                                           refusal);
        return false;
    }

    QDir().mkpath(A + "xml");
    QDir().mkpath(A + "settings");
    QDir().mkpath(A + "textures");
    QStringList failed;
    // 0 can stand for "none found" because indexes 0 and 1 belong to the package and its XML. With
    // two presets and three textures the values become 2 and 4; with textures only, both become 2;
    // with neither, both become the plan's size.
    int presetsFrom = 0, texturesFrom = 0;
    for (int n = 0; n < plan.size(); ++n) {
        if (plan[n].group == 1 && presetsFrom == 0)
            presetsFrom = n;
        if (plan[n].group == 2 && texturesFrom == 0)
            texturesFrom = n;
        // QFile::copy() doesn't overwrite, so a file from an earlier import has to go first.
        QFile::remove(plan[n].destination);
        if (!QFile::copy(plan[n].source, plan[n].destination))
            failed << plan[n].source;
    }
    if (presetsFrom == 0)
        presetsFrom = texturesFrom ? texturesFrom : int(plan.size());
    if (texturesFrom == 0)
        texturesFrom = int(plan.size());

    {
        // Written even when a copy failed, so files that did arrive are listed and the clean-up
        // leaves them alone. clear() drops the entries of an earlier import under the same
        // registry name.
        QSettings registry(registryOf(A, packageName), QSettings::IniFormat);
        registry.clear();
        registry.setValue(QStringLiteral("Amount"), int(plan.size()));
        for (int n = 0; n < plan.size(); ++n) {
            QFile file(plan[n].destination);
            // Sizes are cut to 32 bits, and AddonLoadAllInformation cuts the same way before
            // comparing. A file of 3000000000 bytes is -1294967296 on both sides; changing only
            // one side would reject it.
            const qint32 size = file.open(QIODevice::ReadOnly) ? qint32(file.size()) : 0;
            registry.setValue(QStringLiteral("name%1").arg(n), plan[n].destination);
            registry.setValue(QStringLiteral("size%1").arg(n), size);
            // Only the package and its XML are deleted directly by AddonRemove. Presets and
            // textures go in AddonCleanupFiles once no registry lists them.
            registry.setValue(QStringLiteral("remove%1").arg(n), n <= 1);
            // Presets are exempt from the size check, so editing one doesn't deactivate the
            // add-on. With presetsFrom 2 and texturesFrom 4, entries 2 and 3 are skipped and the
            // others checked.
            registry.setValue(QStringLiteral("checksize%1").arg(n), n < presetsFrom || n >= texturesFrom);
        }
        // Forces the write now, so that status() reports whether it reached the disk.
        registry.sync();
        if (registry.status() != QSettings::NoError)
            failed << registryOf(A, packageName);
    }
    if (!failed.isEmpty()) {
        addonMessage(1, tr("Warnung"),
                     tr("Das Addon wurde nicht vollständig importiert. Fehlende Dateien:") + "\r\n\r\n" +
                         failed.join(QStringLiteral("\r\n")));
        return false;
    }
    addonMessage(0, tr("Addon importiert"),
                 tr("Das Addon wurde erfolgtreich importiert.") + "\r\n\r\n\r\n" + tr("NEUSTART erforderlich:") +
                     "\r\n\r\n" +
                     tr("Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut."));
    // Removing the name first keeps it listed once when the same package is imported again in this
    // session.
    m_AddonsImported.removeAll(packageName);
    m_AddonsImported << packageName;
    return true;
}

void HDRMainWindow::importAddonClicked()
{
    const QString results = m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS) : QString();
    // Without an options window results is empty, so the branch that uses m_pOptionsWindow is not
    // reached with a null pointer.
    const QString start = results.isEmpty() ? pathfromFolderSettings(QStringLiteral("lastDialogPath"))
                                            : m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_PRESETS);
    QString selected = kAddonFilter;
    const QString path =
        s_TextureFileDialog ? s_TextureFileDialog(tr("Addon importieren"), start, kAddonFilter, selected, false)
                            : QFileDialog::getOpenFileName(this, tr("Addon importieren"), start, kAddonFilter, &selected);
    AddonImport(path);
}

// Collects every file in "textures/" and "settings/", strikes out what any registry lists, and
// deletes the rest. A file shared by several add-ons therefore stays until the last registry
// naming it is gone. Files in "xml/" and the packages themselves are never candidates.
void HDRMainWindow::AddonCleanupFiles()
{
    const QString A = m_sUserFolder + QStringLiteral("Addons/");
    QStringList candidates;
    for (const QString& sub : {QStringLiteral("textures/"), QStringLiteral("settings/")})
        for (const QString& name : filesIn(A + sub, QStringLiteral("*.*")))
            candidates << sub + name; // relative to "Addons/"
    std::cout << "Removing unused Addon files..." << std::endl;
    for (const QString& registry : filesIn(A, QStringLiteral("*.ini"))) {
        for (const SRegistryEntry& e : readRegistry(A + registry)) {
            if (e.relative.isEmpty())
                continue;
            // A listed texture also protects its siblings in other formats: "textures/a.dat" keeps
            // "textures/a.jpg" and "textures/a.tif" as well. The second replacement works on the
            // result of the first, so the order counts.
            QString listed = e.relative;
            candidates.removeAll(listed);
            listed.replace(QStringLiteral(".dat"), QStringLiteral(".jpg"));
            candidates.removeAll(listed);
            listed.replace(QStringLiteral(".jpg"), QStringLiteral(".tif"));
            candidates.removeAll(listed);
        }
    }
    for (const QString& candidate : candidates) {
        std::cout << " Removing: " << (A + candidate).toStdString() << std::endl;
        QFile::remove(A + candidate);
    }
    std::cout << "Removing unused Addon directories..." << std::endl;
    // rmdir() refuses a folder that still holds anything, so subfolders or files the listing
    // doesn't show keep it in place.
    for (const QString& sub : {QStringLiteral("textures"), QStringLiteral("settings"), QStringLiteral("xml")}) {
        if (QDir(A + sub).exists() && filesIn(A + sub, QStringLiteral("*.*")).isEmpty() && QDir(A).rmdir(sub))
            std::cout << (A + sub).toStdString() << std::endl;
    }
    // Has to follow the loop, since "Addons" can't be removed while one of its subfolders exists.
    if (QDir(A).exists() && filesIn(A, QStringLiteral("*.*")).isEmpty() && QDir(m_sUserFolder).rmdir("Addons"))
        std::cout << A.toStdString() << std::endl;
    std::cout << std::string(61, '_') << std::endl;
}

// Fills the slots from the packages in "Addons/", in name order; packages beyond Addon::kSlots are
// ignored. State 0 with bValid means active, 1 an unsuitable family or a version newer than the
// program, 2 a file whose size differs. A suitable package without a usable registry keeps the
// defaults of sAddon.
void HDRMainWindow::AddonLoadAllInformation()
{
    std::cout << "Loading Addons..." << std::endl;
    for (sAddon& addon : m_Addons)
        addon = sAddon{};
    const QString A = m_sUserFolder + QStringLiteral("Addons/");
    const QStringList packages = filesIn(A, QStringLiteral("*.lmaddon"));
    for (int slot = 0; slot < packages.size() && slot < Addon::kSlots; ++slot) {
        sAddon& addon = m_Addons[slot];
        AddonLoadToStructure(A + packages[slot], &addon);
        if (addon.iFamily == Addon::kFamily &&
            Addon::Composite(addon.iMajorVersion, addon.iMinorVersion, addon.iBuildVersion) <= kProgramVersion) {
            bool hasAmount = false;
            const QVector<SRegistryEntry> entries = readRegistry(registryOf(A, packages[slot]), &hasAmount);
            if (hasAmount) {
                addon.iState = 0;
                addon.bValid = true;
                for (const SRegistryEntry& e : entries) {
                    if (!e.checkSize)
                        continue;
                    // Checked where the file is now, below this "Addons/".
                    QFile file(e.relative.isEmpty() ? QString() : A + e.relative);
                    // A file that is missing or can't be opened counts as size 0, the same value
                    // AddonImport stores for one it couldn't open.
                    const qint64 actual = file.open(QIODevice::ReadOnly) ? qint64(qint32(file.size())) : 0;
                    if (!e.hasSize || e.size != actual) {
                        addon.bValid = false;
                        addon.iState = 2;
                        std::cout << " Addon File " << e.full.toStdString() << " -> wrong size: " << e.size << "/"
                                  << actual << std::endl;
                        break;
                    }
                }
            }
        } else {
            addon.iState = 1;
        }
        std::cout << " Addon '" << addon.strName.toStdString() << "' " << (addon.bValid ? "accepted" : "rejected")
                  << std::endl;
    }
    std::cout << std::string(61, '_') << std::endl;
}

void HDRMainWindow::removeAddonClicked()
{
    const QString A = m_sUserFolder + QStringLiteral("Addons/");
    int count = 0;
    // Deactivated add-ons count too, so that a package that is too new or has changed files can
    // still be removed.
    for (const sAddon& addon : m_Addons)
        count += addon.bValid || addon.iState != 0 ? 1 : 0;
    if (count == 0 || filesIn(A, QStringLiteral("*.lmaddon")).isEmpty()) {
        addonMessage(1, tr("Warnung"), tr("Es konnten keine importierten Addons gefunden werden."));
        return;
    }
    QString selected = kAddonFilter;
    QString path = s_TextureFileDialog
                       ? s_TextureFileDialog(tr("Addon entfernen"), A, kAddonFilter, selected, false)
                       : QFileDialog::getOpenFileName(this, tr("Addon entfernen"), A, kAddonFilter, &selected);
    if (path.isEmpty())
        return;
    HandleValue(QStringLiteral("m_iAddonDeleted"), 1);
    OnlineStatisticCallCounter(QStringLiteral("0602_AddonDelete"));
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only the file name of the selection is used. AddonRemove applies it to "Addons/", so
    // choosing a file of the same name elsewhere does not delete that other file.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (!addonMessage(2, tr("Addon entfernen"), name + "\r\n\r\n" + tr("Wollen Sie das Addon wirklich entfernen?")))
        return;
    AddonRemove(name);
    addonMessage(0, tr("Addon entfernt"),
                 tr("Das Addon wurde erfolgtreich entfernt.") + "\r\n\r\n\r\n" + tr("NEUSTART erforderlich:") +
                     "\r\n\r\n" + tr("Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam."));
    m_AddonsRemoved.removeAll(name);
    m_AddonsRemoved << name;
}

// Deletes the files flagged for removal and then the registry. Without a usable registry nothing
// is deleted, because only the registry tells which files belong to the package.
void HDRMainWindow::AddonRemove(const QString& packageName)
{
    const QString A = m_sUserFolder + QStringLiteral("Addons/");
    if (!isPlainName(packageName) || packageName.isEmpty())
        return;
    const QString registry = registryOf(A, packageName);
    bool hasAmount = false;
    const QVector<SRegistryEntry> entries = readRegistry(registry, &hasAmount);
    if (!hasAmount)
        return;
    // What another add-on still lists stays.
    QStringList shared;
    // Paths are compared relative to "Addons/", so registries written before the user folder moved
    // still match.
    for (const QString& other : filesIn(A, QStringLiteral("*.ini")))
        if (A + other != registry)
            for (const SRegistryEntry& e : readRegistry(A + other))
                shared << e.relative;
    for (const SRegistryEntry& e : entries)
        if (e.remove && !e.relative.isEmpty() && !shared.contains(e.relative))
            QFile::remove(A + e.relative);
    // Without this registry its presets and textures are no longer listed, and the next
    // AddonCleanupFiles deletes those no other add-on names.
    QFile::remove(registry);
}

void HDRMainWindow::infoAddonClicked()
{
    addonMessage(0, tr("Addon Information"), AddonInformationHtml());
}

// Shows the state found at start-up from m_Addons, followed by this session's imports and
// removals, which take effect after a restart. The plain "none found" text is returned only when
// both parts are empty.
QString HDRMainWindow::AddonInformationHtml() const
{
    const QString green = QStringLiteral("<font color=\"#5fbf5f\">"), red = QStringLiteral("<font color=\"#bf5f5f\">"),
                  yellow = QStringLiteral("<font color=\"#bfbf5f\">");
    QString html;
    bool any = false;
    for (const sAddon& addon : m_Addons) {
        // Skips slots that hold no package or a suitable one without a usable registry, the same
        // condition removeAddonClicked uses for counting.
        if (!addon.bValid && addon.iState == 0)
            continue;
        any = true;
        QString status;
        if (addon.iState == 0)
            status = " " + tr("aktiv");
        else if (addon.iState == 1)
            status = " " + tr("deaktiviert") + " - " + tr("erfordert") + " " + productEditionText() + " " +
                     "V6.63.03376";
        else
            status = " " + tr("deaktiviert") + " - " + tr("veränderte Dateien wurden festgestellt.");
        html += (addon.bValid && addon.iState == 0 ? green : red) + tr("Addon") + " -> " + addon.strName + " - " +
                status + "</font>" + "<br/><br/>";
    }
    if (!any && m_AddonsImported.isEmpty() && m_AddonsRemoved.isEmpty())
        return tr("Es konnten keine importierten Addons gefunden werden.");
    if (!m_AddonsImported.isEmpty() || !m_AddonsRemoved.isEmpty()) {
        html += "<br/>" + yellow + tr("NEUSTART erforderlich") + "</font>" + "<br/><br/>";
        for (const QString& name : m_AddonsImported)
            html += green + name + " - " + tr("Aktivierung") + "</font>" + "<br/><br/>";
        for (const QString& name : m_AddonsRemoved)
            html += red + name + " - " + tr("Deaktivierung") + "</font>" + "<br/><br/>";
    }
    return html;
}
