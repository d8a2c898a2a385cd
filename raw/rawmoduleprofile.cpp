/*
 * Reads, checks, writes and names profile files kept as INI files in two folders, one for each
 * kind. Reading goes folder by folder: each file is tested for bounded values, restored over the
 * defaults and accepted only if its header fits its own file name and folder. Writing goes the
 * other way through a temporary file that is renamed over the old one. The kind in the data, 1 for
 * user profiles, decides the folder, so it must be set before a path is asked for. The key helpers
 * are shared by reading and writing, which keeps both on the same INI sections.
 */
#include "rawmoduleprofile.h"

#include "rawmodulegroupdata.h"
#include "userfolders.h"

#include "Helper_IniValues.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>

namespace
{
using V = SRawModuleData;

// The text is passed as an argument and not as the format, so a percent sign in a profile name
// prints as it stands. Characters outside Latin-1 are replaced.
void log(const QString& text) { std::printf("%s\n", text.toLatin1().constData()); }

// QSettings takes the part before the slash as the INI section, so a value lands under [Param] and
// a header entry under [Header].
QString paramKey(const QString& name) { return QString::fromLatin1(CRawModuleProfile::pcPARAM_SECTION) + '/' + name; }
QString headerKey(const char* name)
{
    return QString::fromLatin1(CRawModuleProfile::pcHEADER_SECTION) + '/' + QLatin1String(name);
}

// Appends to the list without clearing it, which lets sReadProfiles collect both folders in one. A
// rejected file is logged and skipped, and the rest are still read.
void readFolder(const QString& folder, int type, const SRawModuleData& defaults, QList<CRawModuleProfile>& out)
{
    // Name order: which of two profiles with one key wins must not depend
    // on the file system.
    const QStringList names = QDir(folder).entryList(
        {QStringLiteral("*") + QString::fromLatin1(CRawModuleProfile::pcPROFILE_EXTENSION)}, QDir::Files,
        QDir::Name);
    for (const QString& name : names) {
        // Profiles are shared between users: a value whose decoding would ask
        // for far more than the file holds makes it no profile of ours.
        if (!Helper::IniFileValuesAreBounded(folder + '/' + name)) {
            log(QStringLiteral("Profile isn't valid: ") + name);
            continue;
        }
        const QSettings settings(folder + '/' + name, QSettings::IniFormat);
        SRawModuleData data;
        CRawModuleProfile::RestoreData(data, settings, defaults);
        // The hash is computed from the name found on disk, extension included. A file renamed
        // from A.prf to B.prf still carries the hash of A.prf and is refused.
        if (CRawModuleProfile::IsValid(data, CRawModuleProfile::sHashFilename(name), type)) {
            CRawModuleProfile profile;
            profile.m_Data = data;
            profile.SetFilename(name);
            out.append(profile);
        } else {
            log(QStringLiteral("Profile isn't valid: ") + name);
        }
    }
}
} // namespace

CRawModuleProfile::SDesc::operator QVariant() const { return QVariant::fromValue(*this); }

// Tests for the exact type instead of relying on conversion, so an empty or foreign variant gives
// a key for which IsSet is false.
CRawModuleProfile::SDesc CRawModuleProfile::SDesc::FromVariant(const QVariant& variant)
{
    return variant.metaType() == QMetaType::fromType<SDesc>() ? variant.value<SDesc>() : SDesc();
}

void CRawModuleProfile::Clr()
{
    m_strFilename.clear();
    m_Data.Clr();
}

void CRawModuleProfile::SetFilename(const QString& name)
{
    m_strFilename.clear();
    if (name.isEmpty())
        return;
    QString stem = name;
    // Only the last dot counts, and the four characters removed are those of ".prf": "a.b.prf"
    // becomes "a.b". A dot in first place is not taken as the start of an extension.
    const qsizetype dot = stem.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        stem.remove(dot, 4);
    if (!stem.isEmpty())
        m_strFilename = stem;
}

// Any kind other than 1 maps to the camera folder. Changing iType on a loaded profile therefore
// makes Store and Remove act in the other folder.
QString CRawModuleProfile::GetDirName() const { return m_Data.iType == 1 ? sUserDirName() : sDirName(); }

QString CRawModuleProfile::sDirBaseName()
{
    return Platform::homeFolder() + QLatin1Char('/') + QLatin1String(Platform::kFamilyFolderName);
}
QString CRawModuleProfile::sDirName() { return sDirBaseName() + '/' + QLatin1String(pcPROFILE_DIR_NAME); }
QString CRawModuleProfile::sUserDirName() { return sDirBaseName() + '/' + QLatin1String(pcUSER_PROFILE_DIR_NAME); }

// The extension is included, so 7 gives "UserProfile7.prf".
QString CRawModuleProfile::sCreateUserFullFilename(int n)
{
    return QString::fromLatin1(pcUSER_PROFILE_BASE_NAME).arg(n) + QLatin1String(pcPROFILE_EXTENSION);
}

// Expects the name with its extension and without a folder. Changing the order of name and salt,
// or the encoding, would make IsValid refuse the profiles already stored.
QString CRawModuleProfile::sHashFilename(const QString& fileName)
{
    const QByteArray text = (fileName + QLatin1String(pcFILENAME_SALT)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

// Every failure before the rename leaves the old profile as it was, and the temporary file is
// removed when its object goes out of scope.
bool CRawModuleProfile::Store() const
{
    if (!IsSet())
        return false;
    const QString folder = GetDirName();
    if (!QDir().mkpath(folder))
        return false;
    // Created in the target folder so that the rename stays within one file system. Its ".tmp"
    // ending keeps it out of readFolder's "*.prf" filter.
    QTemporaryFile temporary(folder + QStringLiteral("/.profile-XXXXXX.tmp"));
    if (!temporary.open())
        return false;
    // A store merges into the profile that is there: only the keys written
    // change, so a value inactive now (a small picture has no clarity, say)
    // keeps what an earlier store gave it. A file with a value the settings
    // library cannot decode within its own bytes is no profile (the reading
    // skipped it) and is replaced whole.
    QFile existing(GetFilePath());
    // If no old file opens, the temporary file stays empty and the profile is written from
    // nothing.
    if (existing.open(QIODevice::ReadOnly)) {
        const QByteArray old = existing.readAll();
        if (existing.error() != QFileDevice::NoError)
            return false;
        if (Helper::IniValuesAreBounded(old) && temporary.write(old) != old.size())
            return false;
    }
    // Closing flushes the copied bytes before QSettings opens the same file by name; the file
    // itself stays on disk.
    temporary.close();
    {
        QSettings settings(temporary.fileName(), QSettings::IniFormat);
        StoreData(m_Data, settings);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    // rename() replaces the old file in one step: a reader sees the old
    // profile or the new one, never a mixture.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(GetFilePath()).constData())
        != 0)
        return false;
    // The file now bears the profile's name, so there is nothing left to delete under the
    // temporary one.
    temporary.setAutoRemove(false);
    return true;
}

// The IsSet test keeps an empty stem from turning into the path of a file called just ".prf".
bool CRawModuleProfile::Remove() const { return IsSet() && QFile::remove(GetFilePath()); }

// Inactive values are left out, not removed: a key already in the settings keeps its value, which
// the merge in Store relies on.
void CRawModuleProfile::StoreData(const SRawModuleData& data, QSettings& settings)
{
    settings.setValue(headerKey("iVersionMajor"), data.iVersionMajor);
    settings.setValue(headerKey("iVersionMinor"), data.iVersionMinor);
    settings.setValue(headerKey("strName"), data.strName);
    settings.setValue(headerKey("strHash"), data.strHash);
    settings.setValue(headerKey("iType"), data.iType);
    log(QStringLiteral("SRawModuleData::Store() -> File: ") + settings.fileName());
    for (int i = 0; i < V::kValueCount; ++i) {
        const auto id = static_cast<V::EValueFloat>(i);
        const QString name = V::GetValueName(id);
        if (CRawModuleContentManagement::sIsValueActive(id))
            settings.setValue(paramKey(name), QVariant::fromValue(data.GetValue(id)));
        else
            log(QStringLiteral("  SRawModuleData::WriteToSettings() -> Skipping unused value '") + name + "'.");
    }
    for (int i = 0; i < V::kSwitchCount; ++i) {
        const auto id = static_cast<V::EValueBool>(i);
        const QString name = V::GetValueName(id);
        if (CRawModuleContentManagement::sIsValueActive(id))
            settings.setValue(paramKey(name), data.GetValue(id));
        else
            log(QStringLiteral("  SRawModuleData::WriteToSettings() -> Skipping unused value '") + name + "'.");
    }
}

// Clears the data first, so nothing from an earlier profile remains. Missing header numbers read 0
// and missing texts read empty; deciding whether that is acceptable is left to IsValid.
void CRawModuleProfile::RestoreData(SRawModuleData& data, const QSettings& settings, const SRawModuleData& defaults)
{
    data.Clr();
    data.iVersionMajor = settings.value(headerKey("iVersionMajor")).toInt();
    data.iVersionMinor = settings.value(headerKey("iVersionMinor")).toInt();
    data.strName = settings.value(headerKey("strName")).toString();
    data.strHash = settings.value(headerKey("strHash")).toString();
    data.iType = settings.value(headerKey("iType")).toInt();
    log(QStringLiteral("SRawModuleData::Restore() -> File: ") + settings.fileName());
    for (int i = 0; i < V::kValueCount; ++i) {
        const auto id = static_cast<V::EValueFloat>(i);
        const QString name = V::GetValueName(id);
        if (CRawModuleContentManagement::sIsValueActive(id)) {
            // The type of the default selects the float or the bool reader; the switches below use
            // the same call.
            data.SetValue(id, ReadFromSettings(settings, paramKey(name), defaults.GetValue(id)));
        } else {
            log(QStringLiteral("  SRawModuleData::ReadFromSettings() -> Skipping unused value '") + name
                + "' -> Using default.");
            data.SetValue(id, defaults.GetValue(id));
        }
    }
    for (int i = 0; i < V::kSwitchCount; ++i) {
        const auto id = static_cast<V::EValueBool>(i);
        const QString name = V::GetValueName(id);
        if (CRawModuleContentManagement::sIsValueActive(id)) {
            data.SetValue(id, ReadFromSettings(settings, paramKey(name), defaults.GetValue(id)));
        } else {
            log(QStringLiteral("  SRawModuleData::ReadFromSettings() -> Skipping unused value '") + name
                + "' -> Using default.");
            data.SetValue(id, defaults.GetValue(id));
        }
    }
}

// Stops at the first failed test and logs that one alone. The type is the one expected for the
// folder, so a user profile (1) placed among the camera profiles (0) is refused; a missing major
// version reads 0 and fails as well.
bool CRawModuleProfile::IsValid(const SRawModuleData& data, const QString& hash, int type)
{
    if (data.strName.isEmpty() || data.strHash.isEmpty()) {
        log(QStringLiteral("strName isn't valid: ") + data.strName);
        return false;
    }
    if (data.iType != type) {
        log(QStringLiteral("iType isn't valid: %1 - Expected: %2").arg(data.iType).arg(type));
        return false;
    }
    if (data.strHash != hash) {
        log(QStringLiteral("strHash isn't valid: ") + data.strHash);
        return false;
    }
    if (data.iVersionMajor <= 0) {
        log(QStringLiteral("iVersionMajor isn't valid: %1").arg(data.iVersionMajor));
        return false;
    }
    return true;
}

float CRawModuleProfile::ReadFromSettings(const QSettings& settings, const QString& key, float defaultValue)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return defaultValue;
    const float number = value.toFloat();
    // A NaN would pass every clamp and reach the kernels.
    return std::isfinite(number) ? number : defaultValue;
}

// Only an empty text, "0" and "false" in any case mean false; any other text, even "no", reads as
// true. A missing key gives the default instead.
bool CRawModuleProfile::ReadFromSettings(const QSettings& settings, const QString& key, bool defaultValue)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return defaultValue;
    const QString text = value.toString();
    return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

// A profile's key includes its kind, so files of the same name in the two folders remain distinct
// entries.
QList<CRawModuleProfile> CRawModuleProfile::sReadProfiles(const SRawModuleData& defaults)
{
    QList<CRawModuleProfile> profiles;
    readFolder(sUserDirName(), 1, defaults, profiles);
    readFolder(sDirName(), 0, defaults, profiles);
    return profiles;
}

// Tries the numbers from 0 to 249 in order, so gaps are filled first: with 0 and 2 taken the
// result is "UserProfile1.prf". Camera profiles of the same name do not count, and only the list
// is consulted, not the folder.
QString CRawModuleProfile::sNextUserFullFilename(const QList<CRawModuleProfile>& profiles)
{
    for (int n = 0; n < kUserProfileCount; ++n) {
        const QString name = sCreateUserFullFilename(n);
        bool taken = false;
        for (const CRawModuleProfile& p : profiles)
            taken = taken || (p.m_Data.iType == 1 && p.GetFullFilename() == name);
        if (!taken)
            return name;
    }
    return QString();
}
