// The steps of the program start that leave files behind or read them:
// the program identifier, the family registration file, "plugin.ini", the
// installation run's language, the start-up log and the first-start page.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace Startup {

// "COLOR_LUMETRA_6_3_V935OZE1".
QString ProgramId();

// The registration file through which the family's applications find each
// other: "<home>/Lumetra Series/Zarod Lumetra 6 Pro.ini".
QString VersionIniPath();
void WriteVersionIni();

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
