/*
 * Reads a small INI text, writes an XML file and wraps the POSIX calls for paths, folders and
 * descriptors. The INI reader loads the whole file into one fixed buffer, cuts it into strings in
 * place and keeps only offsets, which GetValue searches in file order. The XML writer collects its
 * text in memory; Open, the element calls, Write and Close must come in that order, because Close
 * gives the file its name only after a successful Write. Both move their bytes through
 * TransferAll.
 */
#include "pluginfiles.h"

#include "pluginglobals.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool CIniFileReader::Load(const std::string& path)
{
    Close();
    int fd = -1;
    if (!OpenFileForReading(path, fd))
        return false;
    bool loaded = false;
    off_t length = ::lseek(fd, 0, SEEK_END);
    if (length < 0)
        length = 0;
    // The upper limit is 1024 - 2 = 1022 bytes, which leaves room for the terminator set below. A
    // length of 0 must stop here because ReadFileBytes throws for it. Finding the length moved the
    // file offset to the end, so it goes back to 0 before the read.
    if (length >= 1 && length <= static_cast<off_t>(kTextSize - 2) && ::lseek(fd, 0, SEEK_SET) == 0) {
        m_uTextLength = static_cast<std::uint32_t>(length);
        if (ReadFileBytes(fd, m_Text, m_uTextLength)) {
            m_Text[m_uTextLength] = '\0';
            loaded = Parse();
        }
    }
    CloseFile(fd);
    return loaded;
}

// Cuts the text in place and stores offsets into m_Text. For "[A]\nk = v\n" the entries become {1,
// 1, -1} and {2, 4, 8}: the section name at 1, the key at 4, the value at 8. Lines of neither form
// are skipped, and reading stops once the entry table is full.
bool CIniFileReader::Parse()
{
    std::uint32_t position = 0;
    while (position < m_uTextLength && m_uEntryCount < kMaxEntries) {
        char* line = m_Text + position;
        char* end = std::strchr(line, '\n');
        if (end) {
            *end = '\0';
            position = static_cast<std::uint32_t>(end - m_Text) + 1;
        } else {
            position = m_uTextLength;
        }
        const std::size_t length = std::strlen(line);
        // After the cut at the LF, a CRLF line still ends in CR. TrimBlanks removes only blanks
        // and tabs, so the CR would stay in the value.
        if (length > 0 && line[length - 1] == '\r')
            line[length - 1] = '\0';

        char* open = std::strchr(line, '[');
        char* close = std::strchr(line, ']');
        char* equals = std::strchr(line, '=');
        if (open && close) {
            *open = ' ';
            *close = ' ';
            m_Entries[m_uEntryCount++] = {1, static_cast<std::int32_t>(TrimBlanks(line) - m_Text), -1};
        } else if (equals) {
            *equals = '\0';
            const char* key = TrimBlanks(line);
            const char* value = TrimBlanks(equals + 1);
            m_Entries[m_uEntryCount++]
                = {2, static_cast<std::int32_t>(key - m_Text), static_cast<std::int32_t>(value - m_Text)};
        }
    }
    return m_uEntryCount > 0;
}

const char* CIniFileReader::GetValue(const char* section, const char* key, const char* defaultValue) const
{
    if (!section || !key || m_uTextLength == 0 || m_uEntryCount == 0)
        throw EErrorInternal;
    bool inSection = false;
    // Each section line switches inSection on or off, so a section that appears twice is searched
    // in both places and the first matching key wins. Names compare case-sensitively. The pointer
    // given back lies in m_Text and holds only until the next Load or Close.
    for (std::uint32_t i = 0; i < m_uEntryCount; ++i) {
        const SEntry& entry = m_Entries[i];
        const char* name = m_Text + entry.name;
        if (entry.kind == 1)
            inSection = std::strcmp(name, section) == 0;
        else if (entry.kind == 2 && inSection && std::strcmp(name, key) == 0)
            return m_Text + entry.value;
    }
    return defaultValue;
}

// Also sets up a new reader: the constructor calls it because the entry and text arrays have no
// initial values of their own.
void CIniFileReader::Close()
{
    CloseFile(m_iFile);
    m_uTextLength = 0;
    m_uEntryCount = 0;
    for (SEntry& entry : m_Entries)
        entry = {0, -1, -1};
    std::memset(m_Text, 0, sizeof m_Text);
}

// One pass over the input, so the ampersands it inserts are not escaped again. "R&D" grows from 3
// to 7 bytes.
std::string EscapeXmlText(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&apos;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

bool CXmlFileWriter::Open(const std::string& path)
{
    Close();
    if (path.empty())
        throw EErrorInternal;
    m_Path = path;
    // The temporary file sits in the same folder as the final one, which keeps the rename in Close
    // within one file system.
    m_TempPath = path + ".part";
    if (!OpenFileForWriting(m_TempPath, m_iFile)) {
        m_Path.clear();
        m_TempPath.clear();
        return false;
    }
    m_Text = "<?xml version=\"1.0\"?>\r\n";
    return true;
}

void CXmlFileWriter::BeginElement(const char* name, bool lineEnd)
{
    if (!name)
        throw EErrorInternal;
    m_Text += '<';
    m_Text += name;
    m_Text += '>';
    if (lineEnd)
        m_Text += "\r\n";
}

void CXmlFileWriter::EndElement(const char* name)
{
    if (!name)
        throw EErrorInternal;
    m_Text += "</";
    m_Text += name;
    m_Text += ">\r\n";
}

void CXmlFileWriter::WriteElement(const char* name, const std::string& text)
{
    BeginElement(name, false);
    m_Text += EscapeXmlText(text);
    EndElement(name);
}

void CXmlFileWriter::WriteElement(const char* name, int value)
{
    // Holds the longest int, "-2147483648", with its 11 characters and the terminator.
    char buffer[12] = {};
    std::snprintf(buffer, sizeof buffer, "%d", value);
    WriteElement(name, std::string(buffer));
}

bool CXmlFileWriter::Write()
{
    if (m_iFile < 0)
        return false;
    // Sends the whole text from the current file offset, so call it once for each Open; a second
    // call would append the document again.
    m_bWritten = WriteFileBytes(m_iFile, m_Text.data(), m_Text.size());
    return m_bWritten;
}

bool CXmlFileWriter::Close()
{
    bool complete = false;
    if (m_iFile >= 0) {
        const bool closed = CloseFile(m_iFile);
        // The close comes before the rename because a write error may surface only there. If any
        // of the three conditions fails, the temporary file is deleted and a file already at
        // m_Path stays as it was.
        complete = closed && m_bWritten && ::rename(m_TempPath.c_str(), m_Path.c_str()) == 0;
        if (!complete)
            ::unlink(m_TempPath.c_str());
    }
    m_bWritten = false;
    m_Path.clear();
    m_TempPath.clear();
    m_Text.clear();
    return complete;
}

std::string AddTrailingSeparator(const std::string& path)
{
    if (path.empty() || path.back() == '/')
        return path;
    return path + '/';
}

std::string RemoveTrailingSeparator(const std::string& path)
{
    if (!path.empty() && path.back() == '/')
        return path.substr(0, path.size() - 1);
    return path;
}

// An empty folder gives the bare name, without a leading separator.
std::string JoinPath(const std::string& folder, const std::string& name)
{
    return AddTrailingSeparator(folder) + name;
}

bool DirectoryExists(const std::string& path)
{
    if (path.empty())
        throw EErrorInternal;
    struct stat info;
    return ::stat(RemoveTrailingSeparator(path).c_str(), &info) == 0;
}

bool CreateFolder(const std::string& path)
{
    if (path.empty())
        throw EErrorInternal;
    // Also false when the path already exists or its parent is missing.
    return ::mkdir(path.c_str(), 0700) == 0;
}

std::vector<std::string> ListFolderFiles(const std::string& folder)
{
    std::vector<std::string> names;
    if (folder.empty())
        return names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info;
        // lstat looks at a symbolic link itself, so a link to a folder is listed like a plain
        // file.
        if (::lstat(JoinPath(folder, name).c_str(), &info) == 0 && !S_ISDIR(info.st_mode))
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

void DeleteFilesInFolder(const std::string& folder, bool (*isOwnFile)(const std::string& name))
{
    if (folder.empty())
        throw EErrorInternal;
    // The list is complete before the first deletion, so the folder is not changed while it is
    // being read. A null isOwnFile accepts every name.
    for (const std::string& name : ListFolderFiles(folder))
        if (!isOwnFile || isOwnFile(name))
            ::unlink(JoinPath(folder, name).c_str());
}

// The result points into the given text, which lets Parse turn it into an offset. A text of blanks
// alone gives the empty string at its terminator.
char* TrimBlanks(char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    std::size_t length = std::strlen(text);
    while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\t'))
        text[--length] = '\0';
    return text;
}

bool OpenFileForWriting(const std::string& path, int& fd)
{
    if (path.empty())
        throw EErrorInternal;
    // Empties an existing file, and fails when the last part of the path is a symbolic link. Mode
    // 0600 applies only to a file created here.
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    return fd >= 0;
}

bool OpenFileForReading(const std::string& path, int& fd)
{
    if (path.empty())
        throw EErrorInternal;
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return fd >= 0;
}

bool CloseFile(int& fd)
{
    if (fd < 0)
        return true;
    const bool closed = ::close(fd) == 0;
    // Forgetting the number makes a second close harmless; the system may already have given it to
    // another file.
    fd = -1;
    return closed;
}

namespace {

// Moves exactly `count` bytes with `transfer` (read or write), going on after
// interruptions and partial transfers.
template <typename Buffer, typename Transfer>
bool TransferAll(int fd, Buffer* buffer, std::uint64_t count, Transfer transfer)
{
    if (fd < 0 || !buffer || count == 0)
        throw EErrorInternal;
    std::uint64_t done = 0;
    while (done < count) {
        const ssize_t n = transfer(fd, static_cast<Buffer*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A read that gives 0 has met the end of the file, so a file shorter than count is a
        // failure.
        if (n <= 0)
            return false;
        // If 400 of 1000 bytes moved, the next round starts at byte 400 and asks for 600.
        done += static_cast<std::uint64_t>(n);
    }
    return true;
}

} // namespace

bool ReadFileBytes(int fd, void* buffer, std::uint64_t count)
{
    return TransferAll(fd, static_cast<char*>(buffer), count, ::read);
}

bool WriteFileBytes(int fd, const void* buffer, std::uint64_t count)
{
    return TransferAll(fd, static_cast<const char*>(buffer), count, ::write);
}
