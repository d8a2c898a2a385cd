// The history store: one small INI file per loaded set of pictures and per
// saved project, numbered by a running index, with a thumbnail of the
// result beside it, in "History/" of the per-user data folder. It lives
// across runs; the history browser lists it and reopens its entries.
//
// Every file is written beside its target and renamed over it, so an entry
// or the index is either old or new, never half written; an entry file is
// always written afresh, never merged into what an older file of that
// number held.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// What an entry records of the current work.
struct SHistoryWork
{
    bool m_bHasSeries = false;
    // The series' pictures that are not synthetic, in series order.
    QStringList m_ImagePaths;
    bool m_bHasMaster = false;
    QString m_strCameraData;
    unsigned m_uiWidth = 0;
    unsigned m_uiHeight = 0;
    // The result picture (RGB48); null when there is none.
    const unsigned short* m_pResult = nullptr;
    int m_iResultWidth = 0;
    int m_iResultHeight = 0;
};

class CHistoryStore
{
public:
    static constexpr int kMaxProjectEntries = 100;
    static constexpr int kMaxPictureEntries = 250;
    static constexpr int kNoDay = 134217727;

    // userDataPath: the per-user data folder, with or without trailing "/".
    explicit CHistoryStore(const QString& userDataPath);

    // The history folder with a trailing "/".
    QString GetHistoryPath() const { return m_strPath; }
    // "Index" of "index.ini", 0 when missing.
    int GetHistoryIndex() const;
    bool SetHistoryIndex(int index);
    QString EntryPath(int index) const;
    // The thumbnail beside an entry file: "hist_" -> "image_" and ".ini" ->
    // ".png" in the file name only.
    static QString ThumbnailPath(const QString& entryPath);

    // Writes a new entry, removes older entries of the same work and
    // enforces the limits. Returns the new index, -1 when nothing was
    // written.
    int CreateEntry(bool isProject, const QString& projectPath, const SHistoryWork& work);

    static bool IsEntryValid(const QString& entryPath);
    bool IsEntryValid(int index) const { return IsEntryValid(EntryPath(index)); }
    static bool IsEntryProject(const QString& entryPath);
    bool IsEntryProject(int index) const { return IsEntryProject(EntryPath(index)); }
    void RemoveDoubleEntriesByIndex(int index);
    // Appends the valid entries, oldest first; either list may be null.
    // progress(i, n) is called every 64th index and at the last one.
    void CreateLists(QStringList* projectList, QStringList* pictureList, bool wantProjectEntries,
                     bool wantPictureEntries, const std::function<void(int, int)>& progress = {}) const;
    void CreateList(QStringList* list, bool wantProjectEntries, bool wantPictureEntries) const;
    void CleanupEntries();
    // Deletes every file of the folder whose name contains a dot.
    void ClearAll();

    // Entry readers; the defaults stand for missing keys.
    static int GetEntryProductFamily(const QString& entryPath);
    static int GetEntryImages(const QString& entryPath);
    static QString GetEntryProjectPath(const QString& entryPath);
    static int GetEntryJulianDay(const QString& entryPath);
    static QString GetEntryCameraData(const QString& entryPath);
    static int GetEntryWidth(const QString& entryPath);
    static int GetEntryHeight(const QString& entryPath);
    static QStringList GetEntryFilePaths(const QString& entryPath);
    static QString GetEntryTimeDate(const QString& entryPath);
    // When the entry was added, as the history browser shows it: its day in
    // the default QLocale's long form (the interface language's), read from
    // its day number so that an entry written in another language reads in
    // today's, then ", " and its time as written. GetEntryTimeDate for an
    // entry without a day number.
    static QString GetEntryAddedText(const QString& entryPath);

    // The thumbnail size for a result of w x h: about 50,000 pixels.
    static void ThumbnailSize(int w, int h, int* tw, int* th);

private:
    int HighestEntryNumber() const;
    // The numbers from first to last that have an entry file, ascending.
    std::vector<int> EntryNumbers(int first, int last) const;
    QString m_strPath;
};
