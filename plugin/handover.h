// Handing the image to the application: the private exchange folder, the file
// names, "Data.lif", finding the application through "plugin.ini" and
// starting it.
#pragma once

#include <cstdint>
#include <string>

// Must match the per-user data folder name of the application
// (Platform::kUserDataFolderName); a test holds the two together.
inline constexpr char kApplicationUserFolderName[] = "Zarod Lumetra 6 Pro";
inline constexpr char kApplicationName[] = "ColorLumetra";
inline constexpr char kLifFileName[] = "Data.lif";

// $TMPDIR (when absolute) or "/tmp", with a final "/".
bool GetTempFolderPath(std::string& path);
// $HOME, or the password database's home folder, with a final "/".
bool GetProfileFolderPath(std::string& path);
// The exchange folder: one per user ("colorlumetrafilter-<uid>" in the
// temporary folder), created with mode 0700 and refused unless it is a real
// folder owned by this user that nobody else may enter. When asked to empty
// it, only the files this plug-in writes there are deleted.
bool GetFilterFolderPath(std::string& path, bool emptyIt);
// True for the names of the files the plug-in and the application exchange.
bool IsExchangeFileName(const std::string& name);

bool IsAllowedFileNameChar(char c);
std::string SanitizeFileName(const std::string& name);
std::string GetExportBaseName();
// By the depth class of the host's format type: "ppm" for 8 and 16 bits,
// "pfm" for 32 bits; false (and an empty name) otherwise.
bool GetExportFileName(std::int32_t formatType, std::string& name);
bool GetProcessedFileName(std::int32_t formatType, std::string& name);

// The folder that holds the application, with a final "/".
bool FindApplicationPath(std::string& path);

class CApplicationStarter
{
public:
    explicit CApplicationStarter(std::string argument) : m_Argument(std::move(argument)) {}
    // Starts the application (an absolute path to an existing executable,
    // the argument as its one argument, no shell) and, when asked, waits
    // until it has ended. 0 or kApplicationNotStarted.
    std::int16_t Run(bool wait);

private:
    std::string m_Argument;
};
