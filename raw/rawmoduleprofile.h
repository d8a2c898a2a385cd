// Camera and user profiles of the RAW adjust window: one INI file ".prf" per
// profile in "Lumetra Series/Camera Profiles" or ".../User Camera Profiles",
// with a header (version, name, file-name hash, kind) and the active values.
// The hash ties a file to its own file name; it is an integrity tag against
// renamed or copied files, not a protection.
#pragma once

#include "rawmoduledata.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

class QSettings;

class CRawModuleProfile
{
public:
    struct SDesc
    {
        SDesc() = default;
        SDesc(const QString& id, int type)
            : strId(id)
            , iType(type)
        {
        }
        bool IsSet() const { return !strId.isEmpty(); }
        bool operator==(const SDesc& other) const { return strId == other.strId && iType == other.iType; }
        operator QVariant() const;
        // The key held by a combo box item; the default key for any other variant.
        static SDesc FromVariant(const QVariant& variant);

        QString strId;
        int iType = 0;
    };

    static constexpr const char pcPROFILE_EXTENSION[] = ".prf";
    static constexpr const char pcPROFILE_DIR_NAME[] = "Camera Profiles";
    static constexpr const char pcUSER_PROFILE_DIR_NAME[] = "User Camera Profiles";
    static constexpr const char pcUSER_PROFILE_BASE_NAME[] = "UserProfile%1";
    static constexpr const char pcHEADER_SECTION[] = "Header";
    static constexpr const char pcPARAM_SECTION[] = "Param";
    // Mixed into every file-name hash: files written with another salt fail
    // the check.
    static constexpr const char pcFILENAME_SALT[] = "5e9a03c7";
    static constexpr int kUserProfileCount = 250;

    CRawModuleProfile() { Clr(); }
    void Clr();
    bool IsSet() const { return !m_strFilename.isEmpty(); }
    QString GetName() const { return m_Data.strName; }
    void SetName(const QString& name) { m_Data.strName = name; }
    // The stem of a folder-free file name (".prf" taken off).
    void SetFilename(const QString& name);
    QString GetFullFilename() const { return m_strFilename + QString::fromLatin1(pcPROFILE_EXTENSION); }
    QString GetId() const { return sCreateId(m_strFilename); }
    SDesc GetDesc() const { return SDesc(GetId(), m_Data.iType); }
    QString GetDirName() const;
    QString GetFilePath() const { return GetDirName() + QLatin1Char('/') + GetFullFilename(); }
    // Writes the whole file anew through a temporary file renamed into
    // place, so that no key of an older file survives. False (nothing
    // changed on disk) when the folder or the file cannot be written, or
    // when the profile is not set.
    bool Store() const;
    bool Remove() const;
    // Same identity; file names and values are not compared.
    bool operator==(const CRawModuleProfile& other) const { return m_Data == other.m_Data; }

    static QString sCreateId(QString text) { return text.replace(QLatin1Char(' '), QLatin1Char('_')); }
    static QString sDirBaseName();
    static QString sDirName();
    static QString sUserDirName();
    static QString sCreateUserFullFilename(int n);
    // MD5 of the file name (stem and extension) followed by the salt, as 32
    // lowercase hexadecimal digits.
    static QString sHashFilename(const QString& fileName);

    // The record's part of a profile file: the header and every active
    // value; reading takes inactive and missing values from the defaults.
    static void StoreData(const SRawModuleData& data, QSettings& settings);
    static void RestoreData(SRawModuleData& data, const QSettings& settings, const SRawModuleData& defaults);
    static bool IsValid(const SRawModuleData& data, const QString& hash, int type);
    // A missing key, and a number that is not finite, give the default; a
    // text that is not a number reads 0.
    static float ReadFromSettings(const QSettings& settings, const QString& key, float defaultValue);
    static bool ReadFromSettings(const QSettings& settings, const QString& key, bool defaultValue);

    // The valid profiles of both folders: user profiles first, each folder
    // in name order.
    static QList<CRawModuleProfile> sReadProfiles(const SRawModuleData& defaults);
    // The lowest user profile file name not taken by a listed user profile;
    // empty when all are taken.
    static QString sNextUserFullFilename(const QList<CRawModuleProfile>& profiles);

    QString m_strFilename;
    SRawModuleData m_Data;
};

Q_DECLARE_METATYPE(CRawModuleProfile::SDesc)
