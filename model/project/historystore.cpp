/*
 * Records work as numbered INI files and reads them back as lists and single values. CreateEntry
 * is the main path: it picks the next number, saves it as the index, writes the entry and its
 * thumbnail, deletes duplicates and then trims to the limits. Apart from the folder path all state
 * is on disk and is read again at each call. The index is also the upper bound for listing and for
 * the duplicate search, so an entry numbered above it is passed over. Reads go through Readable
 * first, which makes a damaged file count as a missing one.
 */
#include "project/historystore.h"

#include "imagefilewriter.h"
#include "project/atomicfile.h"

#include "Helper_IniValues.h"

#include "MP_calc.h"
#include "MP_defs.h"
#include "MP_settings.h"
#include "MP_zoom.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <new>
#include <vector>

namespace {

QString WithSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// Pads to five digits, so 7 gives "ImagePath_00007". Writer and readers share this form, and
// changing it would orphan the pictures of existing entries.
QString ImageKey(int i)
{
    return QStringLiteral("ImagePath_%1").arg(i, 5, 10, QLatin1Char('0'));
}

// An entry is whole or absent, and no key of an older file of its name
// survives.
bool WriteIniAfresh(const QString& path, const std::function<void(QSettings&)>& fill)
{
    return AtomicFile::WriteIni(path, fill, false);
}

// An index or entry with a value whose decoding would ask for far more than
// the file holds reads as missing, as a deleted one does.
bool Readable(const QString& path)
{
    return Helper::IniFileValuesAreBounded(path);
}

// Opens the file anew for each value. The fallback covers a missing key and an unreadable file,
// but not a value of the wrong kind: text where a number belongs becomes 0 in the caller's toInt.
QVariant ReadValue(const QString& path, const QString& key, const QVariant& fallback = {})
{
    if (!Readable(path))
        return fallback;
    return QSettings(path, QSettings::IniFormat).value(key, fallback);
}

// The highest i whose key ImageKey(i) the entry holds, -1 for none. No
// picture lies past it, however large "Images" is.
int LastImageKey(const QSettings& s)
{
    // This is the highest number, not a count: keys 0 and 4 alone give 4, and callers add one to
    // get a length.
    int last = -1;
    for (const QString& key : s.childKeys()) {
        if (!key.startsWith(QLatin1String("ImagePath_")))
            continue;
        bool ok = false;
        const int i = key.mid(10).toInt(&ok);
        // Converting back rejects other spellings: "ImagePath_7" parses as 7, but a look-up would
        // ask for "ImagePath_00007".
        if (ok && i > last && ImageKey(i) == key)
            last = i;
    }
    return last;
}

// What makes two entries the same work. Date, time, camera data and picture size are left out, so
// recording the same work again on another day still counts as a duplicate.
struct SEntryKeys
{
    bool m_bProject = false;
    // The number the file states, which can differ from the length of m_Images.
    int m_iImages = 0;
    QString m_strProject;
    QStringList m_Images;
};

// 'images' caps how many paths are read; with 0 only the other fields are filled. A missing or
// unreadable file gives the defaults.
SEntryKeys ReadKeys(const QString& path, int images)
{
    SEntryKeys keys;
    if (!QFileInfo::exists(path) || !Readable(path))
        return keys;
    const QSettings s(path, QSettings::IniFormat);
    keys.m_bProject = s.value(QStringLiteral("IsProject"), false).toBool();
    keys.m_iImages = s.value(QStringLiteral("Images"), 0).toInt();
    keys.m_strProject = s.value(QStringLiteral("ProjectPath")).toString();
    // A missing key reads as empty: the list ends at its last picture, so
    // two entries that differ only in missing against empty keys compare
    // equal, and a damaged "Images" of billions costs no more than the keys
    // the file holds.
    const int count = std::min(images, LastImageKey(s) + 1);
    for (int i = 0; i < count; ++i)
        keys.m_Images << s.value(ImageKey(i)).toString();
    // Only the tail is trimmed: "a", "", "" becomes "a", while an empty path between two filled
    // ones stays and keeps the later positions right.
    while (!keys.m_Images.isEmpty() && keys.m_Images.last().isEmpty())
        keys.m_Images.removeLast();
    return keys;
}

void Timing(const char* text)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("%s\n", text);
}

} // namespace

// Only builds the path; the folder itself is created by CreateEntry.
CHistoryStore::CHistoryStore(const QString& userDataPath)
    : m_strPath(WithSlash(userDataPath) + QStringLiteral("History/"))
{
}

int CHistoryStore::GetHistoryIndex() const
{
    return ReadValue(m_strPath + QStringLiteral("index.ini"), QStringLiteral("Index"), 0).toInt();
}

bool CHistoryStore::SetHistoryIndex(int index)
{
    return WriteIniAfresh(m_strPath + QStringLiteral("index.ini"),
                          [&](QSettings& s) { s.setValue(QStringLiteral("Index"), index); });
}

// Pads to nine digits: 42 gives "hist_000000042.ini". A larger number simply gets a longer name.
QString CHistoryStore::EntryPath(int index) const
{
    return m_strPath + QStringLiteral("hist_%1.ini").arg(index, 9, 10, QLatin1Char('0'));
}

QString CHistoryStore::ThumbnailPath(const QString& entryPath)
{
    // Splitting off the name first keeps a folder that happens to contain "hist_" or ".ini"
    // unchanged. Without any slash the whole string is the name.
    const int slash = int(entryPath.lastIndexOf(QLatin1Char('/')));
    QString name = entryPath.mid(slash + 1);
    name.replace(QStringLiteral("hist_"), QStringLiteral("image_"));
    name.replace(QStringLiteral(".ini"), QStringLiteral(".png"));
    return entryPath.left(slash + 1) + name;
}

int CHistoryStore::HighestEntryNumber() const
{
    // Exactly nine digits always fit an int, so the conversion below needs no overflow check.
    static const QRegularExpression pattern(QStringLiteral(R"(^hist_(\d{9})\.ini$)"));
    int highest = 0;
    for (const QString& name : QDir(m_strPath).entryList({QStringLiteral("hist_*.ini")}, QDir::Files)) {
        const QRegularExpressionMatch m = pattern.match(name);
        if (m.hasMatch())
            highest = std::max(highest, m.captured(1).toInt());
    }
    return highest;
}

// Unlike HighestEntryNumber this accepts any number of digits, so a number too large for an int
// has to be caught through 'ok'.
std::vector<int> CHistoryStore::EntryNumbers(int first, int last) const
{
    static const QRegularExpression pattern(QStringLiteral(R"(^hist_(\d+)\.ini$)"));
    std::vector<int> numbers;
    for (const QString& name : QDir(m_strPath).entryList({QStringLiteral("hist_*.ini")}, QDir::Files)) {
        const QRegularExpressionMatch m = pattern.match(name);
        bool ok = false;
        const int i = m.hasMatch() ? m.captured(1).toInt(&ok) : 0;
        // Only the names EntryPath gives: "hist_7.ini" is no entry 7.
        if (ok && i >= first && i <= last && EntryPath(i).endsWith(QLatin1Char('/') + name))
            numbers.push_back(i);
    }
    // Names do not sort like numbers past nine digits: "hist_1000000000.ini" comes before
    // "hist_999999999.ini". Ascending numbers are what makes the lists run from oldest to newest.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

void CHistoryStore::ThumbnailSize(int w, int h, int* tw, int* th)
{
    // Dividing both sides by s keeps the aspect ratio. For 6000 x 4000, s is about 21.9 and the
    // result 273 x 182. A small picture is enlarged: 100 x 100 gives 223 x 223. The product is
    // formed in float because it could overflow an int. A side never falls below 1, while an empty
    // picture gives 0 x 0.
    const float s = std::sqrt(float(w) * float(h) / 50000.0f);
    *tw = s > 0.0f ? std::max(1, int(float(w) / s)) : 0;
    *th = s > 0.0f ? std::max(1, int(float(h) / s)) : 0;
}

int CHistoryStore::CreateEntry(bool isProject, const QString& projectPath, const SHistoryWork& work)
{
    // Nothing is recorded in batch mode or with any history mode other than 1.
    if (MP_UI_GetIsBatchMode() != 0 || MP_UI_GetCreateHistoryMode() != 1)
        return -1;
    if (!QDir().mkpath(m_strPath))
        return -1;
    // Without "index.ini" (deleted, unreadable) the numbers of the entries
    // on disk go on; an old entry is never written over.
    // An index at the end of the int range (a damaged file) cannot go on;
    // the numbers of the entries on disk can.
    const int stored = GetHistoryIndex();
    const int highest = HighestEntryNumber();
    // Stored 12 with entry 15 on disk gives 16; stored 20 with the same files gives 21, so numbers
    // of deleted entries are not used again.
    const int index = (stored < std::numeric_limits<int>::max() ? std::max(stored, highest) : highest) + 1;
    // The index goes first. If writing the entry then fails, only an unused number remains, which
    // the listing tolerates; in the other order an entry could end up above the index and be left
    // out of the lists.
    if (!SetHistoryIndex(index))
        return -1;
    const QString entry = EntryPath(index);
    // One reading of the clock: an entry made at midnight keeps the date
    // its time belongs to.
    const QDateTime now = QDateTime::currentDateTime();
    const bool written = WriteIniAfresh(entry, [&](QSettings& s) {
        s.setValue(QStringLiteral("IsProject"), isProject);
        if (isProject)
            s.setValue(QStringLiteral("ProjectPath"), projectPath);
        // For display only, so in the default locale's forms: those of the
        // interface language.
        s.setValue(QStringLiteral("Date"), QLocale().toString(now.date(), QLocale::LongFormat));
        s.setValue(QStringLiteral("Time"), QLocale().toString(now.time(), QLocale::LongFormat));
        // The day number does not depend on a language, so GetEntryAddedText can format it anew.
        s.setValue(QStringLiteral("NumberOfDay"), int(now.date().toJulianDay()));
        s.setValue(QStringLiteral("ProductFamily"), 1);
        if (work.m_bHasSeries) {
            for (int i = 0; i < work.m_ImagePaths.size(); ++i)
                s.setValue(ImageKey(i), work.m_ImagePaths[i]);
            // Written only with a series. A picture entry without this key is not valid, whereas a
            // project entry needs just its project path.
            s.setValue(QStringLiteral("Images"), int(work.m_ImagePaths.size()));
            if (work.m_bHasMaster) {
                s.setValue(QStringLiteral("CameraData"), work.m_strCameraData);
                s.setValue(QStringLiteral("Width"), work.m_uiWidth);
                s.setValue(QStringLiteral("Height"), work.m_uiHeight);
            }
        }
    });
    if (!written)
        return -1;
    // A thumbnail left from an older entry of this number would otherwise be shown for the new one
    // whenever no new picture is made.
    QFile::remove(ThumbnailPath(entry));
    if (work.m_bHasSeries && work.m_pResult && work.m_iResultWidth > 0 && work.m_iResultHeight > 0) {
        int tw = 0;
        int th = 0;
        ThumbnailSize(work.m_iResultWidth, work.m_iResultHeight, &tw, &th);
        std::vector<unsigned short> thumbnail;
        try {
            // Three 16-bit values per pixel. If memory runs out the buffer stays empty and the
            // entry goes without a thumbnail, which is not treated as a failure.
            thumbnail.resize(size_t(tw) * size_t(th) * 3);
        } catch (const std::bad_alloc&) {
            thumbnail.clear();
        }
        if (!thumbnail.empty()
            && MP_MT_zoomPreviewPicture(work.m_pResult, thumbnail.data(), float(tw), float(th), float(tw),
                                        float(work.m_iResultWidth), float(work.m_iResultHeight), 0.0f, 0.0f,
                                        float(work.m_iResultWidth), float(work.m_iResultHeight))
                   == MP_SUCCESS) {
            CImageFileWriter::SaveImageFile(m_strPath + QStringLiteral("image_%1.pn8").arg(index, 9, 10, QLatin1Char('0')),
                                            thumbnail.data(), 95, false, nullptr, tw, th, QString(),
                                            SImageWriterOptions());
        }
    }
    // Duplicates go first so that they do not use up places under the limits and push out other
    // entries.
    RemoveDoubleEntriesByIndex(index);
    CleanupEntries();
    return index;
}

// One missing picture file makes the whole entry invalid, so a listed entry could be reopened in
// full at the time of the check.
bool CHistoryStore::IsEntryValid(const QString& entryPath)
{
    if (!QFileInfo::exists(entryPath) || !Readable(entryPath))
        return false;
    const QSettings s(entryPath, QSettings::IniFormat);
    if (!s.contains(QStringLiteral("IsProject")) || !s.contains(QStringLiteral("ProductFamily"))
        || s.value(QStringLiteral("ProductFamily")).toInt() != 1)
        return false;
    // A project entry is judged by its project file alone; picture paths it also holds are not
    // looked at.
    if (s.value(QStringLiteral("IsProject")).toBool()) {
        return s.contains(QStringLiteral("ProjectPath"))
            && QFileInfo(s.value(QStringLiteral("ProjectPath")).toString()).isFile();
    }
    if (!s.contains(QStringLiteral("Images")))
        return false;
    const int images = s.value(QStringLiteral("Images")).toInt();
    // A damaged, huge "Images" needs no cap here, since the loop ends at the first key that is
    // missing. With 0 the entry is valid.
    for (int i = 0; i < images; ++i) {
        if (!s.contains(ImageKey(i)) || !QFileInfo(s.value(ImageKey(i)).toString()).isFile())
            return false;
    }
    return true;
}

bool CHistoryStore::IsEntryProject(const QString& entryPath)
{
    return ReadValue(entryPath, QStringLiteral("IsProject"), false).toBool();
}

// Keeps entry k and deletes every other entry up to the index that records the same work, along
// with its thumbnail.
void CHistoryStore::RemoveDoubleEntriesByIndex(int k)
{
    const int n = GetHistoryIndex();
    if (n < 0)
        return;
    // Read twice: the first pass only fetches the picture count, which then serves as the cap for
    // reading the paths of this entry and of the others.
    const int images = std::max(0, ReadKeys(EntryPath(k), 0).m_iImages);
    const SEntryKeys mine = ReadKeys(EntryPath(k), images);
    // A missing entry has nothing to delete: only the files on disk are
    // looked at, so a damaged index of billions costs no more than they.
    for (const int j : EntryNumbers(0, n)) {
        if (j == k)
            continue;
        const QString path = EntryPath(j);
        const SEntryKeys other = ReadKeys(path, images);
        // Paths are compared in order, so the same pictures in another sequence are different
        // work.
        if (other.m_bProject != mine.m_bProject || other.m_iImages != mine.m_iImages
            || other.m_strProject != mine.m_strProject || other.m_Images != mine.m_Images)
            continue;
        QFile::remove(path);
        QFile::remove(ThumbnailPath(path));
    }
}

// Both pointers may name the same list, as CreateList passes them; projects and pictures then
// stand mixed in number order.
void CHistoryStore::CreateLists(QStringList* projectList, QStringList* pictureList, bool wantProjectEntries,
                                bool wantPictureEntries, const std::function<void(int, int)>& progress) const
{
    const int n = GetHistoryIndex();
    // A number without a file is no valid entry: only the files on disk are
    // looked at, so a damaged index (up to 2^31) cannot stall the browser on
    // billions of look-ups.
    int reported = 0;
    for (const int i : EntryNumbers(1, n)) {
        const QString path = EntryPath(i);
        if (IsEntryValid(path)) {
            if (IsEntryProject(path)) {
                if (wantProjectEntries && projectList)
                    projectList->append(path);
            } else if (wantPictureEntries && pictureList) {
                pictureList->append(path);
            }
        }
        // Compares blocks of 64 instead of testing for multiples, since numbers can be missing:
        // entries 5, 70, 100 and 130 report at 70 and 130. The last index is left to the call
        // after the loop.
        if (progress && i / 64 != reported / 64 && i != n) {
            progress(i, n);
            reported = i;
        }
    }
    // Made even when entry n has no file, so a progress display still reaches its end.
    if (progress && n >= 1)
        progress(n, n);
}

void CHistoryStore::CreateList(QStringList* list, bool wantProjectEntries, bool wantPictureEntries) const
{
    if (!list)
        return;
    list->clear();
    CreateLists(list, list, wantProjectEntries, wantPictureEntries);
}

// Only valid entries are counted and trimmed. An entry whose pictures are gone takes no place
// under the limits and is not deleted here.
void CHistoryStore::CleanupEntries()
{
    const char* dashes = "---------------------------------------------------------------";
    Timing(dashes);
    Timing("CleanupHistoryEntries");
    QStringList projects;
    QStringList pictures;
    CreateLists(&projects, &pictures, true, true);
    std::printf("Project entries found: %d - %d allowed\n", int(projects.size()), kMaxProjectEntries);
    std::printf("Image entries found: %d - %d allowed\n", int(pictures.size()), kMaxPictureEntries);
    const auto trim = [](const QStringList& list, int limit) {
        // The lists run oldest first, so the surplus is at the front: 103 projects with a limit of
        // 100 lose the first three. Below the limit the bound is negative and nothing happens.
        for (int i = 0; i < int(list.size()) - limit; ++i) {
            const QString thumbnail = ThumbnailPath(list[i]);
            std::printf("Remove: %s\nRemove: %s\n", qPrintable(list[i]), qPrintable(thumbnail));
            QFile::remove(list[i]);
            QFile::remove(thumbnail);
        }
    };
    trim(projects, kMaxProjectEntries);
    trim(pictures, kMaxPictureEntries);
    Timing(dashes);
}

// Takes "index.ini" along with entries and thumbnails, so once all are gone numbering starts again
// at 1. Failed deletions are not reported.
void CHistoryStore::ClearAll()
{
    const QDir dir(m_strPath);
    for (const QString& name : dir.entryList({QStringLiteral("*.*")}, QDir::Files | QDir::Hidden))
        QFile::remove(m_strPath + name);
}

int CHistoryStore::GetEntryProductFamily(const QString& entryPath)
{
    return ReadValue(entryPath, QStringLiteral("ProductFamily"), -1).toInt();
}

// A missing count reads as 1 here, but as 0 in the duplicate comparison of ReadKeys.
int CHistoryStore::GetEntryImages(const QString& entryPath)
{
    return ReadValue(entryPath, QStringLiteral("Images"), 1).toInt();
}

QString CHistoryStore::GetEntryProjectPath(const QString& entryPath)
{
    return ReadValue(entryPath, QStringLiteral("ProjectPath")).toString();
}

int CHistoryStore::GetEntryJulianDay(const QString& entryPath)
{
    return ReadValue(entryPath, QStringLiteral("NumberOfDay"), kNoDay).toInt();
}

QString CHistoryStore::GetEntryCameraData(const QString& entryPath)
{
    return ReadValue(entryPath, QStringLiteral("CameraData")).toString();
}

int CHistoryStore::GetEntryWidth(const QString& entryPath)
{
    return ReadValue(entryPath, QStringLiteral("Width"), -1).toInt();
}

int CHistoryStore::GetEntryHeight(const QString& entryPath)
{
    return ReadValue(entryPath, QStringLiteral("Height"), -1).toInt();
}

// A missing key inside the range yields an empty path, so positions still match the series.
// "Images" 5 with keys only up to 2 gives three paths. Whether the files exist is not checked.
QStringList CHistoryStore::GetEntryFilePaths(const QString& entryPath)
{
    QStringList paths;
    if (!Readable(entryPath))
        return paths;
    const QSettings s(entryPath, QSettings::IniFormat);
    if (!s.contains(QStringLiteral("Images")))
        return paths;
    // Nothing past the last picture key the entry holds: a damaged
    // "Images" of billions would fill the memory with empty paths.
    const int images = std::min(s.value(QStringLiteral("Images")).toInt(), LastImageKey(s) + 1);
    for (int i = 0; i < images; ++i)
        paths << s.value(ImageKey(i)).toString();
    return paths;
}

QString CHistoryStore::GetEntryTimeDate(const QString& entryPath)
{
    return ReadValue(entryPath, QStringLiteral("Date")).toString() + QStringLiteral(", ")
         + ReadValue(entryPath, QStringLiteral("Time")).toString();
}

QString CHistoryStore::GetEntryAddedText(const QString& entryPath)
{
    bool known = false;
    // With no fallback given, a missing key leaves 'known' false, just as a value that is not a
    // number does.
    const int day = ReadValue(entryPath, QStringLiteral("NumberOfDay")).toInt(&known);
    if (!known)
        return GetEntryTimeDate(entryPath);
    return QLocale().toString(QDate::fromJulianDay(day), QLocale::LongFormat) + QStringLiteral(", ") +
           ReadValue(entryPath, QStringLiteral("Time")).toString();
}
