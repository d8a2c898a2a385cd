// The undo folders as the program finds them below "Undo/" of the per-user
// data folder: the run folders and lock files that earlier runs left (a run
// that crashed leaves a stale lock, by which the next start removes its
// folder), and this run's own points "temp0", "temp1", ... with their
// timeline thumbnails "undo.dat". Each input is read the way the program
// does at start (stale runs removed), while it runs (points counted,
// thumbnails read, space summed) and at its end (all points removed).
//
// Input layout: entries separated by "\n#FILE#\n", each a path below
// "Undo/" on its first line, then the file's bytes. A path ending in "/" is
// a folder, one ending in "@" a symbolic link to a folder outside the undo
// root. This run's folder is "run-0-0/", held by its lock "run-0-0.lock"
// while the input is read. Removal must never reach outside the undo root:
// the harness aborts when the folder the links point to lost its file.
#include "fuzz_input.h"
#include "project/undostore.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

constexpr std::string_view kSeparator = "\n#FILE#\n";
constexpr int kMaxEntries = 16;
constexpr const char* kRun = "run-0-0";
// Points looked at beyond those on disk: a gap ends the count.
constexpr int kPointsLooked = 4;

// A path below the undo root: plain names, no "." or ".." steps.
bool IsPlainPath(std::string_view path)
{
    if (path.empty() || path.size() > 200 || path.front() == '/')
        return false;
    for (const char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'
                        || c == '-' || c == '_' || c == '/';
        if (!plain)
            return false;
    }
    std::size_t begin = 0;
    while (begin < path.size()) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string_view step = path.substr(begin, end - begin);
        if (step.empty() || step == "." || step == "..")
            return false;
        begin = end + 1;
    }
    return path != std::string_view(std::string(kRun) + ".lock");
}

struct SFolders
{
    std::string user;
    std::string undo;
    std::string outside;
    std::string sentinel;
    SFolders()
        : user(FuzzInput::Folder() + "/user/"), undo(user + "Undo/"), outside(FuzzInput::Folder() + "/outside"),
          sentinel(outside + "/keep.txt")
    {
    }
};

const SFolders& Folders()
{
    static const SFolders folders;
    return folders;
}

void CheckOutsideKept(const char* step)
{
    if (!std::filesystem::exists(Folders().sentinel)) {
        std::fprintf(stderr, "undo fuzz: %s removed a file outside the undo root\n", step);
        std::abort();
    }
}

// A real folder below the undo root, reached without following a link.
bool InsideUndoRoot(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path real = fs::canonical(folder, error);
    if (error || !fs::is_directory(real, error))
        return false;
    const fs::path root = fs::canonical(Folders().undo, error);
    if (error)
        return false;
    const auto [rootEnd, realAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return rootEnd == root.end();
}

void Lay(std::string_view entry)
{
    namespace fs = std::filesystem;
    const std::size_t newline = std::min(entry.find('\n'), entry.size());
    std::string_view path = entry.substr(0, newline);
    const std::string_view bytes = entry.substr(std::min(newline + 1, entry.size()));
    std::error_code ignored;
    if (path.size() > 1 && path.back() == '/') {
        path.remove_suffix(1);
        if (IsPlainPath(path))
            fs::create_directories(Folders().undo + std::string(path), ignored);
    } else if (path.size() > 1 && path.back() == '@') {
        path.remove_suffix(1);
        if (!IsPlainPath(path))
            return;
        const fs::path link = Folders().undo + std::string(path);
        fs::create_directories(link.parent_path(), ignored);
        fs::create_directory_symlink(Folders().outside, link, ignored);
    } else if (IsPlainPath(path)) {
        const fs::path file = Folders().undo + std::string(path);
        fs::create_directories(file.parent_path(), ignored);
        // An earlier entry may have laid a file or a link where this path
        // needs a folder: such an entry cannot be laid and is skipped.
        if (!InsideUndoRoot(file.parent_path()) || fs::is_directory(file) || fs::is_symlink(file))
            return;
        FuzzInput::WriteFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                             "user/Undo/" + std::string(path));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace fs = std::filesystem;
    const SFolders& folders = Folders();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::error_code ignored;
    fs::remove_all(folders.undo, ignored);
    fs::create_directories(folders.undo + kRun, ignored);
    fs::create_directories(folders.outside, ignored);
    FuzzInput::WriteFile(reinterpret_cast<const std::uint8_t*>("keep"), 4, "outside/keep.txt");

    std::size_t begin = 0;
    for (int entry = 0; begin < input.size() && entry < kMaxEntries; ++entry) {
        const std::size_t end = std::min(input.find(kSeparator, begin), input.size());
        Lay(input.substr(begin, end - begin));
        begin = end + kSeparator.size();
    }

    // This run holds its lock, as the program does from its start.
    QLockFile lock(QString::fromStdString(folders.undo + kRun + ".lock"));
    lock.setStaleLockTime(0);
    (void)lock.tryLock(0);
    CUndoStore store(CUndoStore::SAttach{}, QString::fromStdString(folders.undo + kRun));

    // At start: what earlier runs left.
    (void)CUndoStore::RemoveStaleRuns(QString::fromStdString(folders.user));
    CheckOutsideKept("RemoveStaleRuns");

    // While running: the timeline reads its points.
    const int points = store.CountPoints();
    for (int n = 0; n < points + kPointsLooked; ++n) {
        (void)store.PointExists(n);
        (void)CUndoStore::ReadThumbnail(store.PointFolder(n) + QStringLiteral("undo.dat"));
    }
    (void)store.UsedBytes(points - 1);
    (void)store.UsedBytes(points + kPointsLooked);

    // At the end: every point goes.
    store.RemoveAllPoints([](int, int) {});
    CheckOutsideKept("RemoveAllPoints");
    lock.unlock();
    return 0;
}
