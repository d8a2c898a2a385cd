// The steps of the program start that leave files behind or read them:
// the program identifier, the family registration file, "plugin.ini", the
// installation run's language, the start-up log and the first-start page.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace Startup {

// The OpenCL probe beside the program: exit status 0 when a GPU device with
// a compiler is found.
inline constexpr char kProbeProgramName[] = "lumetra-clprobe";

// "COLOR_LUMETRA_6_3_V935OZE1".
QString ProgramId();

// The registration file through which the family's applications find each
// other: "<home>/Lumetra Series/Zarod Lumetra 6 Pro.ini".
QString VersionIniPath();
void WriteVersionIni();

// The family file's choice of the program among a program folder's file
// names, for a build that ships as ".exe" files beside helpers: of the names
// ending in ".exe" (any case), in character-code order, the last one that
// is not an OpenCL library, an uninstaller ("unins") or the OpenCL probe
// (all any case). Empty when none qualifies. This build's family file names
// the running executable itself.
QString ChooseProgramExecutable(QStringList fileNames);
// The display name of an executable: its name with every ".exe" removed, in
// any case.
QString ExecutableDisplayName(const QString& fileName);

// "plugin.ini" in the per-user folder, read by the filter plug-in.
void WritePluginIni();

// The locale an installation run's second argument asks for ("-Lang_DE",
// "-Lang_EN", "-Lang_FR", exact), or empty.
QString InstallationLocale(const QStringList& arguments);

// Runs the installation path when the first argument asks for it: writes
// "language.ini" when a language is given. True when the program should end.
bool HandleInstallationRun(const QStringList& arguments);

// Redirects std::cout into "startup.log" in the per-user folder, creating
// the folder first; the output stays on the console when the log cannot be
// opened. StopLogging restores the console.
bool StartLogging();
void StopLogging();

// The page "openbrowserpage" of "settings/link_color.ini" opens on the first
// two starts that configure one, counted in "oem.ini". Only web addresses
// (http, https) are opened. Returns whether the page was handed to opener.
bool HandleFirstStartPage(const QString& settingsFolder, const std::function<void(const QUrl&)>& opener);

} // namespace Startup
