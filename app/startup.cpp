/*
 * Keeps small ini files for the program start and moves std::cout into a log file and back. The
 * functions that write an ini file share one pattern: build the path, pass it to
 * Config::CheckIniFile, open it with QSettings, set the values and call sync. The only state held
 * between calls is the log stream and the saved console buffer, which StartLogging sets and
 * StopLogging releases. StopLogging must therefore run before the program ends and before any
 * further StartLogging.
 */
#include "startup.h"

#include "inifile.h"
#include "userfolders.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <fstream>
#include <iostream>

namespace Startup {

namespace {
// The buffer std::cout had before the redirection. Null means that std::cout is not redirected,
// which is how StopLogging knows whether there is anything to restore.
std::streambuf* consolebuffer = nullptr;
// While the log is active std::cout writes through this stream's buffer, so the stream has to
// outlive the redirection.
std::ofstream filestr;
} // namespace

QString ProgramId()
{
    return QStringLiteral("COLOR_LUMETRA_%1_%2_V935OZE1").arg(Helper::kVersionMajor).arg(Helper::kVersionFamilyMember);
}

QString VersionIniPath()
{
    return Platform::familyFolder() + QLatin1String(Platform::kUserDataFolderName) + QStringLiteral(".ini");
}

void WriteVersionIni()
{
    // The check comes before the QSettings object on the same path is created, so QSettings reads
    // the file as the check leaves it.
    Config::CheckIniFile(VersionIniPath());
    QSettings settings(VersionIniPath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Path"), QCoreApplication::applicationDirPath());
    // Linux programs carry no bundle property list: the display name is the
    // executable's file name and siblings start the program by its path.
    const QString executable = QCoreApplication::applicationFilePath();
    settings.setValue(QStringLiteral("Display_Name"), ExecutableDisplayName(QFileInfo(executable).fileName()));
    settings.setValue(QStringLiteral("Application"), QFileInfo(executable).absoluteFilePath());
    settings.setValue(QStringLiteral("Version_Family"), Helper::kVersionFamily);
    settings.setValue(QStringLiteral("Version_Version"), Helper::kVersionFamilyMember);
    settings.setValue(QStringLiteral("Version_Major"), Helper::kVersionMajor);
    settings.setValue(QStringLiteral("Version_Minor"), Helper::kVersionMinor);
    settings.setValue(QStringLiteral("Version_Build"), Helper::kVersionBuild);
    settings.sync();
}

// Takes the list by value, so sorting leaves the caller's list as it was.
QString ChooseProgramExecutable(QStringList fileNames)
{
    // Plain code-unit order: upper case sorts before lower case.
    std::sort(fileNames.begin(), fileNames.end());
    QString chosen;
    for (const QString& name : fileNames) {
        if (!name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
            continue;
        // The probe is compared by display name, so "lumetra-clprobe.exe" is skipped although the
        // constant carries no ending.
        if (name.contains(QLatin1String("OpenCL"), Qt::CaseInsensitive) ||
            name.contains(QLatin1String("unins"), Qt::CaseInsensitive) ||
            ExecutableDisplayName(name).compare(QLatin1String(kProbeProgramName), Qt::CaseInsensitive) == 0)
            continue;
        // No early exit: each later match overwrites the earlier one, so the last in sort order
        // wins. From "B.exe", "a.exe" and "unins000.exe" the result is "a.exe".
        chosen = name;
    }
    return chosen;
}

QString ExecutableDisplayName(const QString& fileName)
{
    QString name = fileName;
    // Removes the text wherever it stands, not just at the end: "a.exe.bak" becomes "a.bak".
    name.remove(QLatin1String(".exe"), Qt::CaseInsensitive);
    return name;
}

void WritePluginIni()
{
    const QString path = Platform::userDataFolder() + QStringLiteral("plugin.ini");
    Config::CheckIniFile(path);
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("ApplicationPath"), QCoreApplication::applicationDirPath());
    settings.setValue(QStringLiteral("MaxImages"), 1);
    settings.sync();
}

QString InstallationLocale(const QStringList& arguments)
{
    // Index 0 is the program itself and index 1 the installation switch, so a language needs at
    // least three entries.
    if (arguments.size() < 3)
        return QString();
    const QString& language = arguments.at(2);
    if (language == QLatin1String("-Lang_DE"))
        return QStringLiteral("de_DE");
    if (language == QLatin1String("-Lang_EN"))
        return QStringLiteral("en_GB");
    if (language == QLatin1String("-Lang_FR"))
        return QStringLiteral("fr_FR");
    return QString();
}

bool HandleInstallationRun(const QStringList& arguments)
{
    if (arguments.size() < 2 || arguments.at(1) != QLatin1String("-InitializeAndExit"))
        return false;
    const QString locale = InstallationLocale(arguments);
    // An unknown or absent language leaves "language.ini" untouched, yet the run still counts as
    // handled and returns true.
    if (!locale.isEmpty()) {
        const QString path = Platform::userDataFolder() + QStringLiteral("language.ini");
        Config::CheckIniFile(path);
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("locale"), locale);
        settings.sync();
    }
    return true;
}

bool StartLogging()
{
    // On the very first start nothing has created the per-user folder yet.
    QDir().mkpath(Platform::userDataFolder());
    // Truncation means the log holds the latest start only.
    filestr.open(QFile::encodeName(Platform::userDataFolder() + QStringLiteral("startup.log")).constData(),
                 std::ios::out | std::ios::trunc);
    if (!filestr.is_open())
        return false;
    // rdbuf installs the file's buffer and returns the previous one, which is kept for
    // StopLogging.
    consolebuffer = std::cout.rdbuf(filestr.rdbuf());
    return true;
}

void StopLogging()
{
    if (consolebuffer) {
        // Flush while the file's buffer is still installed, then swap, then close the file: after
        // the swap a flush would reach the console instead.
        std::cout.flush();
        std::cout.rdbuf(consolebuffer);
        consolebuffer = nullptr;
    }
    if (filestr.is_open())
        filestr.close();
}

bool HandleFirstStartPage(const QString& settingsFolder, const std::function<void(const QUrl&)>& opener)
{
    const QString linkPath = settingsFolder + QStringLiteral("link_color.ini");
    if (!QFile::exists(linkPath))
        return false;
    const QString page = QSettings(linkPath, QSettings::IniFormat).value(QStringLiteral("openbrowserpage")).toString();
    if (page.isEmpty())
        return false;
    const QString oemPath = Platform::userDataFolder() + QStringLiteral("oem.ini");
    Config::CheckIniFile(oemPath);
    // Asked before QSettings opens the file, so a missing file starts the count at 1.
    const bool existed = QFile::exists(oemPath);
    QSettings oem(oemPath, QSettings::IniFormat);
    const uint loaded = existed ? oem.value(QStringLiteral("loaded"), 0u).toUInt() + 1u : 1u;
    oem.setValue(QStringLiteral("loaded"), loaded);
    oem.sync();
    // The stored count goes 1, 2, 3 and on: the first two starts pass and the third stops here. It
    // has already been saved, so a page refused below for its scheme uses up a start as well.
    if (loaded > 2)
        return false;
    const QUrl url(page);
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return false;
    opener(url);
    return true;
}

} // namespace Startup
