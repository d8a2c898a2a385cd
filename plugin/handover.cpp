#include "handover.h"

#include "convertbuffer.h"
#include "pluginfiles.h"
#include "pluginglobals.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr char kExchangeFolderPrefix[] = "colorlumetrafilter-";
constexpr char kProcessedSuffix[] = "_Processed";
constexpr char kPluginIniName[] = "plugin.ini";

const char* ExtensionOf(std::int32_t formatType)
{
    switch (formatType) {
    case kFormatRGB8:
    case kFormatRGB16:
    case kFormatGrey8:
    case kFormatGrey16: return "ppm";
    case kFormatRGB32:
    case kFormatGrey32: return "pfm";
    default: return nullptr;
    }
}

// Only a folder that this user owns and nobody else can enter may hold the
// exchange files: another user must not be able to swap the image or the
// hand-over file between our writing and the application's reading.
bool IsPrivateFolder(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
           && (info.st_mode & 077) == 0;
}

} // namespace

bool GetTempFolderPath(std::string& path)
{
    path.clear();
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = (tmp && tmp[0] == '/') ? tmp : "/tmp";
    if (folder.size() > kPluginPathSize - 1)
        return false;
    path = AddTrailingSeparator(folder);
    return true;
}

bool GetProfileFolderPath(std::string& path)
{
    path.clear();
    std::string home;
    if (const char* env = std::getenv("HOME"); env && env[0] == '/') {
        home = env;
    } else {
        passwd entry;
        passwd* found = nullptr;
        char buffer[4096];
        if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) != 0 || !found || !found->pw_dir
            || found->pw_dir[0] != '/')
            return false;
        home = found->pw_dir;
    }
    path = AddTrailingSeparator(home);
    return true;
}

bool IsExchangeFileName(const std::string& name)
{
    std::string base = name;
    if (base.size() > 5 && base.compare(base.size() - 5, 5, ".part") == 0)
        base.resize(base.size() - 5);
    if (base == kLifFileName)
        return true;
    for (const std::int32_t type : {kFormatRGB16, kFormatRGB32}) {
        std::string exportName, processedName;
        GetExportFileName(type, exportName);
        GetProcessedFileName(type, processedName);
        if (base == exportName || base == processedName)
            return true;
    }
    return false;
}

bool GetFilterFolderPath(std::string& path, bool emptyIt)
{
    path.clear();
    std::string temp;
    if (!GetTempFolderPath(temp))
        return false;
    const std::string folder = JoinPath(temp, kExchangeFolderPrefix + std::to_string(::getuid()));
    if (!DirectoryExists(folder)) {
        if (!CreateFolder(folder) && errno != EEXIST)
            return false;
    } else if (emptyIt && IsPrivateFolder(folder)) {
        DeleteFilesInFolder(folder, IsExchangeFileName);
    }
    if (!IsPrivateFolder(folder))
        return false;
    path = folder;
    return true;
}

bool IsAllowedFileNameChar(char c)
{
    static constexpr char kAllowed[] = "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ0123456789+-()_";
    return c != '\0' && std::strchr(kAllowed, c) != nullptr;
}

std::string SanitizeFileName(const std::string& name)
{
    std::string sanitized = name;
    for (char& c : sanitized)
        if (!IsAllowedFileNameChar(c))
            c = '_';
    return sanitized;
}

std::string GetExportBaseName()
{
    return SanitizeFileName(kApplicationName);
}

bool GetExportFileName(std::int32_t formatType, std::string& name)
{
    name = GetExportBaseName();
    const char* extension = ExtensionOf(formatType);
    if (name.empty() || !extension) {
        name.clear();
        return false;
    }
    name += '.';
    name += extension;
    return true;
}

bool GetProcessedFileName(std::int32_t formatType, std::string& name)
{
    name = GetExportBaseName();
    const char* extension = ExtensionOf(formatType);
    if (name.empty() || !extension) {
        name.clear();
        return false;
    }
    name += kProcessedSuffix;
    name += '.';
    name += extension;
    return true;
}

namespace {

// Empties the exchange folder of our old files and puts the path of the named
// file into `target`. A path too long for the array would name another file
// once cut, so it is refused.
std::int16_t PrepareExchangePath(char (&target)[kPluginPathSize], std::int32_t formatType,
                                 bool (*fileName)(std::int32_t, std::string&))
{
    CopyPluginPath(target, std::string());
    std::string folder, name;
    if (!GetFilterFolderPath(folder, true) || !fileName(formatType, name))
        return PluginResult::kParamError;
    const std::string path = JoinPath(folder, name);
    if (path.size() > kPluginPathSize - 1)
        return PluginResult::kParamError;
    CopyPluginPath(target, path);
    return PluginResult::kNoError;
}

} // namespace

std::int16_t CPluginGlobals::PrepareExportPath()
{
    CheckPluginGlobals();
    return PrepareExchangePath(exportPath, GetImageFormatType(filterRecord), GetExportFileName);
}

std::int16_t CPluginGlobals::PrepareProcessedPath()
{
    CheckPluginGlobals();
    return PrepareExchangePath(processedPath, GetImageFormatType(filterRecord), GetProcessedFileName);
}

std::int16_t CPluginGlobals::WriteLifFile()
{
    CheckPluginGlobals();
    std::string folder, exportName, processedName;
    const std::int32_t type = GetImageFormatType(filterRecord);
    if (!GetFilterFolderPath(folder, false) || !GetExportFileName(type, exportName)
        || !GetProcessedFileName(type, processedName))
        return PluginResult::kParamError;
    const std::string path = JoinPath(folder, kLifFileName);
    if (path.size() > kPluginPathSize - 1)
        return PluginResult::kParamError;
    CXmlFileWriter writer;
    if (!writer.Open(path))
        return PluginResult::kParamError;
    CopyPluginPath(lifPath, path);
    const char* kind = pluginType == 1 ? "FILTER" : pluginType == 0 ? "EXPORT" : "UNKNOWN";
    writer.BeginElement("General", true);
    writer.WriteElement("SourceApplication", std::string("HostEditor"));
    writer.WriteElement("PluginType", std::string(kind));
    writer.WriteElement("ImageCount", 1);
    writer.WriteElement("ImportPath", folder);
    writer.WriteElement("SourcePath", std::string("NA"));
    writer.BeginElement("ImageList", true);
    writer.WriteElement("Image0000", exportName);
    writer.EndElement("ImageList");
    writer.WriteElement("ExportPath", folder);
    writer.WriteElement("ExportImage", processedName);
    writer.EndElement("General");
    // An incomplete hand-over file must not start the application.
    const bool written = writer.Write();
    if (!writer.Close() || !written)
        return PluginResult::kParamError;
    return PluginResult::kNoError;
}

bool FindApplicationPath(std::string& path)
{
    path.clear();
    std::string profile;
    if (!GetProfileFolderPath(profile))
        return false;
    const std::string iniPath = JoinPath(JoinPath(profile, kApplicationUserFolderName), kPluginIniName);
    CIniFileReader reader;
    if (!reader.Load(iniPath))
        return false;
    const char* value = reader.GetValue("General", "ApplicationPath", nullptr);
    if (value && value[0] != '\0')
        path = AddTrailingSeparator(value);
    reader.Close();
    return !path.empty();
}

std::int16_t CApplicationStarter::Run(bool wait)
{
    std::string folder;
    if (!FindApplicationPath(folder))
        return PluginResult::kApplicationNotStarted;
    // Whatever "plugin.ini" says, only a program of our name in an absolute
    // folder is started, directly and with an argument vector: no shell sees
    // the folder or the hand-over path.
    const std::string executable = JoinPath(folder, kApplicationName);
    struct stat info;
    if (executable[0] != '/' || ::stat(executable.c_str(), &info) != 0 || !S_ISREG(info.st_mode)
        || ::access(executable.c_str(), X_OK) != 0)
        return PluginResult::kApplicationNotStarted;
    std::string argument = m_Argument;
    char* argv[] = {const_cast<char*>(executable.c_str()), argument.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, executable.c_str(), nullptr, nullptr, argv, environ) != 0)
        return PluginResult::kApplicationNotStarted;
    if (!wait)
        return PluginResult::kNoError;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, 0);
        if (done == pid)
            return PluginResult::kNoError;
        if (done < 0 && errno == EINTR)
            continue;
        return PluginResult::kApplicationNotStarted;
    }
}
