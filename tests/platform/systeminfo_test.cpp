#include "systeminfo.h"

#include <gtest/gtest.h>

#include <QStorageInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

TEST(PlatformMemory, ParsesMemTotalInKibibytes)
{
    struct Case
    {
        const char* text;
        std::optional<std::uint64_t> bytes;
    };
    const Case cases[] = {
        {"MemTotal:       16384000 kB\nMemFree:  1 kB\n", 16384000ull * 1024},
        {"MemFree:         1000 kB\nMemTotal: 4096 kB\n", 4096ull * 1024},
        // A key that merely ends in the same text is not the total.
        {"HugeMemTotal: 7 kB\nMemTotal: 8 kB\n", 8ull * 1024},
        {"MemFree: 1000 kB\n", std::nullopt},
        {"MemTotal: kB\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Platform::parseMemTotal(c.text), c.bytes) << c.text;
}

TEST(PlatformMemory, MatchesThePhysicalPageCount)
{
    const auto bytes = Platform::physicalMemoryBytes();
    ASSERT_TRUE(bytes.has_value());
    const double pages = static_cast<double>(sysconf(_SC_PHYS_PAGES)) * static_cast<double>(sysconf(_SC_PAGE_SIZE));
    // Both describe the same memory; they differ by what the kernel keeps for
    // itself at boot, well under a few percent.
    EXPECT_NEAR(static_cast<double>(*bytes), pages, pages * 0.05);
}

TEST(PlatformFileSystem, AgreesWithQtStorageInfo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto stats = Platform::fileSystemStatistics(dir.path().toLocal8Bit().constData());
    ASSERT_TRUE(stats.has_value());
    const QStorageInfo info(dir.path());
    const double total = static_cast<double>(stats->fragmentSize) * static_cast<double>(stats->totalBlocks);
    EXPECT_DOUBLE_EQ(total, static_cast<double>(info.bytesTotal()));
    const double free = static_cast<double>(stats->fragmentSize) * static_cast<double>(stats->freeBlocks);
    // Free blocks include the administrator's reserve, so they are at least
    // what a user may still write; the file system may change in between.
    EXPECT_GE(free + 64.0 * 1024 * 1024, static_cast<double>(info.bytesAvailable()));
    EXPECT_LE(free, total);
}

TEST(PlatformFileSystem, MissingPathOrNullFails)
{
    EXPECT_FALSE(Platform::fileSystemStatistics("/no/such/folder/anywhere").has_value());
    EXPECT_FALSE(Platform::fileSystemStatistics(nullptr).has_value());
}

TEST(PlatformClock, IsMonotonicWithMicroseconds)
{
    const Platform::MonotonicTime a = Platform::monotonicNow();
    usleep(2000);
    const Platform::MonotonicTime b = Platform::monotonicNow();
    const std::int64_t us = (b.seconds - a.seconds) * 1000000 + (b.microseconds - a.microseconds);
    EXPECT_GE(us, 2000);
    EXPECT_LT(us, 2000000);
    EXPECT_GE(b.microseconds, 0);
    EXPECT_LT(b.microseconds, 1000000);
}

} // namespace
