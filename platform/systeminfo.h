// Queries of the machine the program runs on: physical memory, the file
// system that holds a path, and a monotonic clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Platform {

// Physical memory in bytes, from the "MemTotal" line of /proc/meminfo.
// Empty when the file cannot be read or has no such line.
std::optional<std::uint64_t> physicalMemoryBytes();

// The "MemTotal" value of a /proc/meminfo text, converted from kB to bytes.
std::optional<std::uint64_t> parseMemTotal(std::string_view meminfo);

struct FileSystemStatistics
{
    std::uint64_t fragmentSize = 0; // bytes per block of the counts below
    std::uint64_t totalBlocks = 0;
    std::uint64_t freeBlocks = 0;   // including those reserved for the administrator
};

// Statistics of the file system that holds path; empty when the query fails.
std::optional<FileSystemStatistics> fileSystemStatistics(const char* path);

struct MonotonicTime
{
    std::int64_t seconds = 0;
    std::int64_t microseconds = 0; // 0..999999
};

// The monotonic clock: only differences of two readings mean anything, and
// they never run backwards when the wall clock is set.
MonotonicTime monotonicNow();

} // namespace Platform
