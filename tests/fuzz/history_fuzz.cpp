// The history of earlier runs as the program finds it in "History/" of the
// per-user data folder: the index "index.ini" and one small INI file per
// entry, "hist_000000001.ini" onwards. Each input is read the way the
// history browser lists and shows the entries, and the way loading pictures
// or saving a project adds an entry (doubles removed, limits enforced).
//
// Input layout: byte 0 holds choices (bits 0-2: the entry whose doubles are
// removed; bit 3: a new entry is written, bit 4: of a project); the rest is
// the text of "index.ini", then up to eight entry files, entry 1 first,
// each after the separator "\n#ENTRY#\n". The pictures "a.jpg", "b.tif" and
// the project "work.colorLumetra" exist in the working folder, so entries
// naming them by relative path are valid.
#include "fuzz_input.h"
#include "project/historystore.h"

#include "MP_settings.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::string_view kSeparator = "\n#ENTRY#\n";
constexpr int kMaxEntries = 8;

// The user folder, beside the pictures the entries may name.
const QString& UserFolder()
{
    static const QString folder = [] {
        const std::string base = FuzzInput::Folder();
        if (::chdir(base.c_str()) != 0)
            std::abort();
        for (const char* name : {"a.jpg", "b.tif", "work.colorLumetra"})
            FuzzInput::WriteFile(reinterpret_cast<const std::uint8_t*>("x"), 1, name);
        MP_UI_SetIsBatchMode(0);
        MP_UI_SetCreateHistoryMode(1);
        return QString::fromStdString(base + "/user/");
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const unsigned choices = data[0];
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

    CHistoryStore store(UserFolder());
    const std::string folder = store.GetHistoryPath().toStdString();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    std::size_t begin = 0;
    int entries = 0;
    for (int part = 0; begin <= input.size() && part <= kMaxEntries; ++part) {
        const std::size_t end = std::min(input.find(kSeparator, begin), input.size());
        const std::string_view bytes = input.substr(begin, end - begin);
        const std::string name =
            part == 0 ? std::string("index.ini")
                      : store.EntryPath(part).mid(store.GetHistoryPath().size()).toStdString();
        FuzzInput::WriteFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                             "user/History/" + name);
        entries = part;
        begin = end + kSeparator.size();
    }

    // The history browser: both lists, then what it shows of each entry.
    (void)store.GetHistoryIndex();
    QStringList projects;
    QStringList pictures;
    store.CreateLists(&projects, &pictures, true, true, [](int, int) {});
    QStringList both;
    store.CreateList(&both, true, true);
    for (int i = 1; i <= entries; ++i) {
        const QString path = store.EntryPath(i);
        (void)store.IsEntryValid(i);
        (void)store.IsEntryProject(i);
        (void)CHistoryStore::GetEntryProductFamily(path);
        (void)CHistoryStore::GetEntryImages(path);
        (void)CHistoryStore::GetEntryProjectPath(path);
        (void)CHistoryStore::GetEntryJulianDay(path);
        (void)CHistoryStore::GetEntryCameraData(path);
        (void)CHistoryStore::GetEntryWidth(path);
        (void)CHistoryStore::GetEntryHeight(path);
        (void)CHistoryStore::GetEntryFilePaths(path);
        (void)CHistoryStore::GetEntryTimeDate(path);
        (void)CHistoryStore::ThumbnailPath(path);
    }

    // A new entry reads the index and every older entry; without one, the
    // same readers run for an entry already there.
    if (choices & 8) {
        SHistoryWork work;
        work.m_bHasSeries = true;
        work.m_ImagePaths = {QStringLiteral("a.jpg"), QStringLiteral("b.tif")};
        (void)store.CreateEntry((choices & 16) != 0, QStringLiteral("work.colorLumetra"), work);
    } else {
        store.RemoveDoubleEntriesByIndex(int(choices & 7) + 1);
        store.CleanupEntries();
    }
    return 0;
}
