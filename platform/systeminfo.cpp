/*
 * Reads machine facts from /proc/meminfo, statvfs and clock_gettime. physicalMemoryBytes only
 * fetches the text and leaves the search and conversion to parseMemTotal, which works on whatever
 * text it is given. Failed memory and file system queries come back as empty optionals, never as
 * zero.
 */
#include "systeminfo.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/statvfs.h>
#include <time.h>

namespace Platform {

std::optional<std::uint64_t> parseMemTotal(std::string_view meminfo)
{
    constexpr std::string_view key = "MemTotal:";
    std::size_t at = 0;
    // The key must start a line, so that a later key ending in the same text
    // cannot be taken for it.
    while ((at = meminfo.find(key, at)) != std::string_view::npos) {
        if (at == 0 || meminfo[at - 1] == '\n')
            break;
        // Steps past the rejected match; otherwise find would return the same place forever.
        at += key.size();
    }
    if (at == std::string_view::npos)
        return std::nullopt;

    std::size_t pos = at + key.size();
    // std::from_chars does not skip leading blanks, so they are passed over here.
    while (pos < meminfo.size() && (meminfo[pos] == ' ' || meminfo[pos] == '\t'))
        ++pos;
    std::uint64_t kib = 0;
    const char* first = meminfo.data() + pos;
    const char* last = meminfo.data() + meminfo.size();
    const auto [end, ec] = std::from_chars(first, last, kib);
    // Covers a missing number as well as one too large for 64 bits.
    if (ec != std::errc() || end == first)
        return std::nullopt;
    // The kernel writes the unit "kB" and means KiB.
    if (kib > UINT64_MAX / 1024)
        return std::nullopt;
    // A value of 16384 kB gives 16777216 bytes.
    return kib * 1024;
}

std::optional<std::uint64_t> physicalMemoryBytes()
{
    std::ifstream in("/proc/meminfo");
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    // Reads to the end of the stream, because files under /proc report no usable size in advance.
    text << in.rdbuf();
    return parseMemTotal(text.str());
}

std::optional<FileSystemStatistics> fileSystemStatistics(const char* path)
{
    if (!path)
        return std::nullopt;
    struct statvfs s;
    if (statvfs(path, &s) != 0)
        return std::nullopt;
    FileSystemStatistics r;
    // statvfs counts blocks in units of f_frsize, not f_bsize, so bytes are a block count times
    // this value.
    r.fragmentSize = s.f_frsize;
    r.totalBlocks = s.f_blocks;
    r.freeBlocks = s.f_bfree;
    return r;
}

MonotonicTime monotonicNow()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    MonotonicTime t;
    t.seconds = ts.tv_sec;
    // Whole microseconds, with the rest cut off: 1999 ns gives 1.
    t.microseconds = ts.tv_nsec / 1000;
    return t;
}

} // namespace Platform
