// The plug-in's own small text and file tools: it links no library, so it
// carries an INI reader for "plugin.ini", an XML writer for "Data.lif", and
// path, folder and file-descriptor helpers. Bad arguments throw EError.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads a small INI file (1 to 1022 bytes, at most 16 entries). Lines may end
// with LF or CRLF, and a last line without an end counts too: the settings
// library that writes "plugin.ini" on Linux ends lines with LF alone.
class CIniFileReader
{
public:
    static constexpr std::uint32_t kMaxEntries = 16;
    static constexpr std::uint32_t kTextSize = 1024;

    CIniFileReader() { Close(); }
    ~CIniFileReader() { Close(); }
    CIniFileReader(const CIniFileReader&) = delete;
    CIniFileReader& operator=(const CIniFileReader&) = delete;

    bool Load(const std::string& path);
    // The value of key in section (only entries between that section's line
    // and the next section line count), or the default. Throws EError for a
    // null section or key or a reader without entries.
    const char* GetValue(const char* section, const char* key, const char* defaultValue) const;
    void Close();

    std::uint32_t EntryCount() const { return m_uEntryCount; }

private:
    bool Parse();

    struct SEntry
    {
        std::int32_t kind;  // 0 none, 1 section, 2 key and value
        std::int32_t name;  // offset into the text, -1 for none
        std::int32_t value; // offset into the text, -1 for none
    };

    int m_iFile = -1;
    std::uint32_t m_uTextLength = 0;
    std::uint32_t m_uEntryCount = 0;
    SEntry m_Entries[kMaxEntries];
    char m_Text[kTextSize];
};

// Collects an XML document in memory and writes it in one piece. Element text
// is escaped and the document is UTF-8 (the declaration names no encoding,
// which means UTF-8). The file appears under its name only when it was
// written whole: it goes to a temporary name first and is renamed.
class CXmlFileWriter
{
public:
    CXmlFileWriter() = default;
    ~CXmlFileWriter() { Close(); }
    CXmlFileWriter(const CXmlFileWriter&) = delete;
    CXmlFileWriter& operator=(const CXmlFileWriter&) = delete;

    bool Open(const std::string& path);
    void BeginElement(const char* name, bool lineEnd);
    void EndElement(const char* name);
    void WriteElement(const char* name, const std::string& text);
    void WriteElement(const char* name, int value);
    // True when the whole text was written.
    bool Write();
    // True when the file was complete and took its name.
    bool Close();

    const std::string& Text() const { return m_Text; }

private:
    int m_iFile = -1;
    bool m_bWritten = false;
    std::string m_Path;
    std::string m_TempPath;
    std::string m_Text;
};

std::string EscapeXmlText(const std::string& text);

// Paths use "/"; a folder may be given with or without its final separator.
std::string AddTrailingSeparator(const std::string& path);
std::string RemoveTrailingSeparator(const std::string& path);
std::string JoinPath(const std::string& folder, const std::string& name);

bool DirectoryExists(const std::string& path);
// One level, mode 0700.
bool CreateFolder(const std::string& path);
// Plain files directly in the folder (no folders, no "." or "..").
std::vector<std::string> ListFolderFiles(const std::string& folder);
// Deletes the listed names of the folder that `isOwnFile` accepts; failures
// are ignored.
void DeleteFilesInFolder(const std::string& folder, bool (*isOwnFile)(const std::string& name));

// Trims blanks and tabs at both ends in place; gives the first kept character.
char* TrimBlanks(char* text);

// File descriptor helpers. Opening gives false (and -1) on failure and throws
// EError for an empty path; reads and writes throw on a closed descriptor, a
// null buffer or a count of 0 and succeed only when the whole count moved.
bool OpenFileForWriting(const std::string& path, int& fd);
bool OpenFileForReading(const std::string& path, int& fd);
bool CloseFile(int& fd);
bool ReadFileBytes(int fd, void* buffer, std::uint64_t count);
bool WriteFileBytes(int fd, const void* buffer, std::uint64_t count);
