// The history store on a folder of its own: numbering, doubles, limits,
// validity and the files read back by outside tools.
#include "project/historystore.h"

#include "ini_claim.h"
#include "model_test_support.h"

#include <QDate>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSettings>

#include <utility>
#include <vector>

namespace {

// Gives each test real files to name in entries and a second reader for the INI files, so the
// format is checked by something other than the QSettings the tests themselves write with.
class HistoryStoreTest : public ModelTest
{
protected:
    // An empty file is enough here, because the tests need the path to exist and not a decodable
    // picture. The local QFile closes it on return.
    QString file(const QString& name)
    {
        const QString path = Path(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }
    SHistoryWork pictures(const QStringList& paths)
    {
        SHistoryWork w;
        w.m_bHasSeries = true;
        w.m_ImagePaths = paths;
        return w;
    }
    // Returns the General section as Python's configparser reads it. The strict parser rejects
    // duplicate keys, and optionxform = str keeps the case of key names, which would otherwise be
    // lowered. If the script fails there is no JSON, and the result is an empty object.
    static QJsonObject ini(const QString& path)
    {
        static const char* script = R"PY(
import configparser, json, sys
p = configparser.RawConfigParser(interpolation=None, strict=True)
p.optionxform = str
with open(sys.argv[1], encoding="utf-8") as f:
    p.read_file(f)
print(json.dumps({s: dict(p.items(s)) for s in p.sections()}))
)PY";
        QByteArray out;
        Run("/usr/bin/python3", {"-c", script, path}, &out);
        return QJsonDocument::fromJson(out).object()["General"].toObject();
    }
};

TEST_F(HistoryStoreTest, EntriesAreNumberedFromOneWithTheirKeys)
{
    CHistoryStore store(m_Dir.path());
    const QString a = file("a.jpg");
    // Three 16-bit values per pixel, 720,000 in all. The work holds a bare pointer into this
    // vector, so it has to stay alive until CreateEntry returns.
    std::vector<unsigned short> result(size_t(600) * 400 * 3, 0x4000);
    SHistoryWork work = pictures({a});
    work.m_bHasMaster = true;
    work.m_strCameraData = "Maker Camera";
    work.m_uiWidth = 600;
    work.m_uiHeight = 400;
    work.m_pResult = result.data();
    work.m_iResultWidth = 600;
    work.m_iResultHeight = 400;
    // Taken on both sides of the call, so the entry's moment can be checked against an interval
    // instead of one exact time.
    const QDateTime before = QDateTime::currentDateTime();
    ASSERT_EQ(store.CreateEntry(false, QString(), work), 1);
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_TRUE(QFileInfo::exists(m_Dir.path() + "/History/hist_000000001.ini"));
    EXPECT_EQ(ini(m_Dir.path() + "/History/index.ini").keys(), QStringList{"Index"});
    EXPECT_EQ(ini(m_Dir.path() + "/History/index.ini")["Index"].toString(), "1");
    const QJsonObject keys = ini(store.EntryPath(1));
    // QJsonObject returns its keys sorted, so the expected list is alphabetical and says nothing
    // about the order in the file.
    EXPECT_EQ(keys.keys(), (QStringList{"CameraData", "Date", "Height", "ImagePath_00000", "Images", "IsProject",
                                        "NumberOfDay", "ProductFamily", "Time", "Width"}));
    EXPECT_EQ(keys["IsProject"].toString(), "false");
    EXPECT_EQ(keys["ImagePath_00000"].toString(), a);
    // Its date, time and day number are one moment of the clock while it
    // was made, in the interface language's forms: around midnight, too.
    const QLocale shown;
    // QSettings puts quotes around a value that contains a comma, as a long date may, and
    // configparser leaves them in place.
    const auto value = [&keys](const char* key) { return keys[key].toString().remove(QLatin1Char('"')); };
    const QDateTime made = shown.toDateTime(value("Date") + " " + value("Time"),
                                            shown.dateFormat(QLocale::LongFormat) + " " +
                                                shown.timeFormat(QLocale::LongFormat));
    const auto text = [](const QDateTime& t) { return t.toString(Qt::ISODateWithMs).toStdString(); };
    // The written time has no milliseconds, so the lower bound is cut to the full second. With
    // before at 12:00:05.730, an entry made at 12:00:05.900 reads as 12:00:05.000, which would
    // otherwise seem too early.
    EXPECT_TRUE(made >= before.addMSecs(-before.time().msec()) && made <= after)
        << value("Date").toStdString() << ", " << value("Time").toStdString() << " read as "
        << text(made) << ", not from " << text(before) << " to " << text(after);
    EXPECT_EQ(keys["NumberOfDay"].toString().toLongLong(), made.date().toJulianDay());

    // The thumbnail: an 8-bit PNG of about 50,000 pixels at the aspect 3:2.
    QByteArray out;
    // The format string asks for file type, width, height and bit depth, which gives the four
    // fields split below.
    ASSERT_TRUE(Run("/usr/bin/identify", {"-format", "%m %w %h %z", m_Dir.path() + "/History/image_000000001.png"},
                    &out));
    const QStringList f = QString::fromLatin1(out).split(' ');
    ASSERT_EQ(f.size(), 4);
    EXPECT_EQ(f[0], "PNG");
    EXPECT_EQ(f[3], "8");
    // The tolerances leave room for rounding to whole pixels: 274 x 183, for instance, has 50,142
    // pixels and a ratio of 1.497.
    EXPECT_NEAR(f[1].toDouble() * f[2].toDouble(), 50000.0, 600.0);
    EXPECT_NEAR(f[1].toDouble() / f[2].toDouble(), 1.5, 0.01);

    const QString project = file("p.colorLumetra");
    // The year is read before and after as well, so a run across New Year still passes.
    const int yearBefore = QDate::currentDate().year();
    ASSERT_EQ(store.CreateEntry(true, project, SHistoryWork{}), 2);
    const int yearAfter = QDate::currentDate().year();
    // A project entry stores its path in ProjectPath and carries none of the picture keys, which
    // is why its width reads as -1 below.
    EXPECT_EQ(ini(store.EntryPath(2)).keys(),
              (QStringList{"Date", "IsProject", "NumberOfDay", "ProductFamily", "ProjectPath", "Time"}));
    const QString dated = CHistoryStore::GetEntryTimeDate(store.EntryPath(2));
    EXPECT_TRUE(dated.contains(QString::number(yearBefore)) || dated.contains(QString::number(yearAfter)))
        << dated.toStdString();
    EXPECT_EQ(CHistoryStore::GetEntryWidth(store.EntryPath(2)), -1);
    EXPECT_EQ(CHistoryStore::GetEntryJulianDay(Path("none.ini")), CHistoryStore::kNoDay);
    // Date and time are joined by a comma and a space even when both are missing.
    EXPECT_EQ(CHistoryStore::GetEntryTimeDate(Path("none.ini")), ", ");
}

// When an entry was added reads in the language of today's interface: its
// day from its day number, whatever language wrote its date; an entry
// without a day number keeps its written date.
TEST_F(HistoryStoreTest, TheAddedTextTakesTheDayInTodaysLanguage)
{
    const QString written = Path("hist_000000001.ini");
    {
        // The block ends the life of the QSettings object, which writes the file before the getter
        // reads it.
        QSettings s(written, QSettings::IniFormat);
        s.setValue("Date", "Thursday, 5 March 2026");
        s.setValue("Time", "14:07:00 UTC");
        s.setValue("NumberOfDay", int(QDate(2026, 3, 5).toJulianDay()));
    }
    const QString noDay = Path("hist_000000002.ini");
    QSettings(noDay, QSettings::IniFormat).setValue("Date", "Thursday, 5 March 2026");
    // The default locale applies to the whole process. Both texts are fetched first and the system
    // locale is set again before anything is compared, so French does not leak into later tests.
    QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    const QString french = CHistoryStore::GetEntryAddedText(written);
    const QString kept = CHistoryStore::GetEntryAddedText(noDay);
    QLocale::setDefault(QLocale::system());
    // Only the date is translated; the time stays as it was written.
    EXPECT_EQ(french.toStdString(), "jeudi 5 mars 2026, 14:07:00 UTC");
    // This entry has no Time key, hence the separator with nothing after it.
    EXPECT_EQ(kept.toStdString(), "Thursday, 5 March 2026, ");
}

TEST_F(HistoryStoreTest, TheSameWorkLeavesOneEntryAnotherOrderTwo)
{
    CHistoryStore store(m_Dir.path());
    const QStringList three = {file("1.jpg"), file("2.jpg"), file("3.jpg")};
    store.CreateEntry(false, QString(), pictures(three));
    store.CreateEntry(false, QString(), pictures(three));
    QStringList list;
    store.CreateList(&list, true, true);
    // The repeated work took number 2 and entry 1 was dropped: the newer of two doubles survives.
    EXPECT_EQ(list, QStringList{store.EntryPath(2)});
    store.CreateEntry(false, QString(), pictures({three[1], three[0], three[2]}));
    // The list still holds entry 2 from the previous call, yet exactly two entries are expected,
    // so CreateList replaces what it is given.
    store.CreateList(&list, true, true);
    EXPECT_EQ(list, (QStringList{store.EntryPath(2), store.EntryPath(3)}));

    const QString project = file("p.colorLumetra");
    store.CreateEntry(true, project, SHistoryWork{});
    store.CreateEntry(true, project, SHistoryWork{});
    store.CreateEntry(true, file("q.colorLumetra"), SHistoryWork{});
    QStringList projects;
    QStringList images;
    store.CreateLists(&projects, &images, true, true);
    // The three calls made entries 4, 5 and 6. Entry 5 repeats the project of entry 4 and
    // displaces it, while q has a path of its own. The two picture entries, 2 and 3, are
    // untouched.
    EXPECT_EQ(projects, (QStringList{store.EntryPath(5), store.EntryPath(6)}));
    EXPECT_EQ(images.size(), 2);
}

TEST_F(HistoryStoreTest, TheLimitRemovesTheOldestAndItsThumbnailButNoInvalidEntry)
{
    CHistoryStore store(m_Dir.path());
    // Entry 1 names a project that goes away: invalid, not counted, kept.
    const QString gone = file("gone.colorLumetra");
    store.CreateEntry(true, gone, SHistoryWork{});
    QFile::remove(gone);
    // These become entries 2 to 101. Each names a different project, so none is removed as a
    // double and exactly 100 are valid.
    for (int i = 0; i < 100; ++i)
        store.CreateEntry(true, file(QString("p%1.colorLumetra").arg(i)), SHistoryWork{});
    QFile(m_Dir.path() + "/History/image_000000002.png").open(QIODevice::WriteOnly);
    EXPECT_TRUE(QFileInfo::exists(store.EntryPath(2)));
    // Entry 2 is the oldest valid one; the 101st valid entry removes it.
    store.CreateEntry(true, file("last.colorLumetra"), SHistoryWork{});
    QStringList projects;
    // A null pointer is accepted for the kind that is not asked for.
    store.CreateLists(&projects, nullptr, true, false);
    EXPECT_EQ(projects.size(), 100);
    EXPECT_FALSE(QFileInfo::exists(store.EntryPath(2)));
    EXPECT_FALSE(QFileInfo::exists(m_Dir.path() + "/History/image_000000002.png"));
    EXPECT_TRUE(QFileInfo::exists(store.EntryPath(1)));
    EXPECT_FALSE(store.IsEntryValid(1));
}

TEST_F(HistoryStoreTest, ValidityFollowsTheKeysAndTheFiles)
{
    CHistoryStore store(m_Dir.path());
    // No entry is created through the store here, so the folder must be made before QSettings can
    // write into it.
    QDir().mkpath(store.GetHistoryPath());
    const QString a = file("a.jpg");
    struct Case
    {
        const char* name;
        QStringList keys; // key=value
        bool valid;
    };
    // Zero pictures is a valid count, but a count of 1 needs both the path key and an existing
    // file. The last three rows fail on the family, the missing IsProject and the missing
    // ProjectPath.
    const Case cases[] = {
        {"pictures", {"IsProject=false", "ProductFamily=1", "Images=1", "ImagePath_00000=" + a}, true},
        {"no pictures", {"IsProject=false", "ProductFamily=1", "Images=0"}, true},
        {"picture gone", {"IsProject=false", "ProductFamily=1", "Images=1", "ImagePath_00000=" + Path("x.jpg")}, false},
        {"path missing", {"IsProject=false", "ProductFamily=1", "Images=1"}, false},
        {"other family", {"IsProject=false", "ProductFamily=2", "Images=0"}, false},
        {"no kind", {"ProductFamily=1", "Images=0"}, false},
        {"project without path", {"IsProject=true", "ProductFamily=1"}, false},
    };
    int i = 0;
    for (const Case& c : cases) {
        const QString path = store.EntryPath(++i);
        {
            QSettings s(path, QSettings::IniFormat);
            // Splits at the first equals sign only, so a path that contains one stays whole.
            for (const QString& kv : c.keys)
                s.setValue(kv.section('=', 0, 0), kv.section('=', 1));
        }
        EXPECT_EQ(CHistoryStore::IsEntryValid(path), c.valid) << c.name;
    }
}

// An index or entry with a value whose decoding would ask for gigabytes
// reads as a missing one: no entry, the getters' defaults, and new entries
// go on from the files on disk.
TEST_F(HistoryStoreTest, AFileWithAValueClaimingGigabytesReadsAsMissing)
{
    CHistoryStore store(m_Dir.path());
    QDir().mkpath(store.GetHistoryPath());
    // Appended to contents that are otherwise well formed, so the claim alone can be the reason
    // why a file is refused.
    const QByteArray claim = "Note=" + TestSupport::IniValueClaimingGigabytes() + "\n";
    const auto write = [](const QString& path, const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(store.GetHistoryPath() + "index.ini", "[General]\nIndex=7\n" + claim);
    const QString entry = store.EntryPath(1);
    write(entry, "[General]\nIsProject=false\nProductFamily=1\nImages=1\nImagePath_00000=" + file("a.jpg").toUtf8()
                     + "\nWidth=640\n" + claim);
    // The 7 in the file is not used, just as the family 1 and width 640 of the entry give way to
    // -1 below.
    EXPECT_EQ(store.GetHistoryIndex(), 0);
    EXPECT_FALSE(CHistoryStore::IsEntryValid(entry));
    EXPECT_EQ(CHistoryStore::GetEntryProductFamily(entry), -1);
    EXPECT_EQ(CHistoryStore::GetEntryWidth(entry), -1);
    EXPECT_TRUE(CHistoryStore::GetEntryFilePaths(entry).isEmpty());
    QStringList both;
    store.CreateList(&both, true, true);
    EXPECT_TRUE(both.isEmpty());
    // With the index unreadable, the number follows the highest file on disk: entry 1 exists, so 2
    // comes next, not 8. The refused entry still occupies its number.
    EXPECT_EQ(store.CreateEntry(false, QString(), pictures({file("b.jpg")})), 2);
}

TEST_F(HistoryStoreTest, WithoutTheIndexNewEntriesFollowTheFilesAndAreWrittenAfresh)
{
    CHistoryStore store(m_Dir.path());
    const QString project = file("p.colorLumetra");
    store.CreateEntry(true, project, SHistoryWork{});
    store.CreateEntry(false, QString(), pictures({file("a.jpg")}));
    ASSERT_TRUE(QFile::remove(store.GetHistoryPath() + "index.ini"));
    // Numbering from 1 again would write into entry 1 and keep its keys.
    ASSERT_EQ(store.CreateEntry(false, QString(), pictures({file("b.jpg")})), 3);
    EXPECT_TRUE(QFileInfo::exists(store.EntryPath(1)));
    EXPECT_TRUE(QFileInfo::exists(store.EntryPath(2)));
    // ProjectPath belongs to entry 1; finding it here would mean that the new entry was written
    // over old keys.
    EXPECT_FALSE(ini(store.EntryPath(3)).contains("ProjectPath"));
    // Creating the entry also wrote the lost index again.
    EXPECT_EQ(store.GetHistoryIndex(), 3);

    // The index file goes with the entries, so nothing on disk remains to continue from and
    // numbering restarts at 1.
    store.ClearAll();
    EXPECT_EQ(QDir(store.GetHistoryPath()).entryList(QDir::Files).size(), 0);
    EXPECT_EQ(store.CreateEntry(true, project, SHistoryWork{}), 1);
}

TEST_F(HistoryStoreTest, NothingIsWrittenInBatchOrWhileAnEntryOpens)
{
    CHistoryStore store(m_Dir.path());
    // Mode 0 makes CreateEntry return -1 and leave the index at 0. The mode is set outside the
    // store, so it has to be put back to 1 afterwards.
    MP_UI_SetCreateHistoryMode(0);
    EXPECT_EQ(store.CreateEntry(true, file("p.colorLumetra"), SHistoryWork{}), -1);
    MP_UI_SetCreateHistoryMode(1);
    EXPECT_EQ(store.GetHistoryIndex(), 0);
    // Works on the path text alone, without such a file. The folder hist_x has to keep its name:
    // the prefix is exchanged in the file name only.
    EXPECT_EQ(CHistoryStore::ThumbnailPath("/home/hist_x/History/hist_000000007.ini"),
              "/home/hist_x/History/image_000000007.png");
}

// A damaged index or picture count (up to 2^31) used to mean billions of
// look-ups or empty paths: listing, the doubles and a new entry cost no more
// than the files on disk.
TEST_F(HistoryStoreTest, DamagedCountsCostNoMoreThanTheFilesHold)
{
    CHistoryStore store(m_Dir.path());
    QDir().mkpath(store.GetHistoryPath());
    const QString a = file("a.jpg");
    const QString c = file("c.jpg");
    const auto write = [&](const QString& path, const QStringList& keys) {
        QSettings s(path, QSettings::IniFormat);
        for (const QString& kv : keys)
            s.setValue(kv.section('=', 0, 0), kv.section('=', 1));
    };
    const QStringList base = {"IsProject=false", "ProductFamily=1"};
    // The largest 32-bit int, so that adding one would overflow.
    write(store.GetHistoryPath() + "index.ini", {"Index=2147483647"});
    // Entry 1 claims two billion pictures and names one, entry 2 is intact, and entry 3 has a gap
    // at position 1.
    write(store.EntryPath(1), base + QStringList{"Images=2000000000", "ImagePath_00000=" + a});
    write(store.EntryPath(2), base + QStringList{"Images=1", "ImagePath_00000=" + a});
    write(store.EntryPath(3), base + QStringList{"Images=3", "ImagePath_00000=" + a, "ImagePath_00002=" + c});

    QElapsedTimer timer;
    timer.start();
    QStringList projects;
    QStringList pictures;
    std::vector<std::pair<int, int>> reported;
    // Collects each progress report as a pair of position and total.
    store.CreateLists(&projects, &pictures, true, true, [&](int i, int n) { reported.emplace_back(i, n); });
    EXPECT_TRUE(projects.isEmpty());
    // Entries 1 and 3 each lack a path they claim, which makes them invalid and keeps them off the
    // list.
    EXPECT_EQ(pictures, QStringList{store.EntryPath(2)});
    ASSERT_FALSE(reported.empty());
    // Progress still ends at the full total, although the numbers in between are not looked up one
    // by one.
    EXPECT_EQ(reported.back(), std::make_pair(2147483647, 2147483647));

    struct Case
    {
        int entry;
        QStringList paths;
    };
    // Missing paths at the end are cut off, while a gap in the middle stays as an empty string: in
    // entry 3, c keeps position 2.
    const Case cases[] = {{1, {a}}, {2, {a}}, {3, {a, QString(), c}}};
    for (const Case& k : cases)
        EXPECT_EQ(CHistoryStore::GetEntryFilePaths(store.EntryPath(k.entry)), k.paths) << k.entry;

    // Entry 4 holds the same pictures as entry 1, one of them written empty
    // instead of missing: a double, and entry 1 goes.
    write(store.EntryPath(4), base + QStringList{"Images=2000000000", "ImagePath_00000=" + a, "ImagePath_00001="});
    store.RemoveDoubleEntriesByIndex(4);
    EXPECT_FALSE(QFileInfo::exists(store.EntryPath(1)));
    // Entry 2 names the same picture, but its count is 1 and not 2000000000, so it is no double of
    // entry 4.
    EXPECT_TRUE(QFileInfo::exists(store.EntryPath(2)));
    EXPECT_TRUE(QFileInfo::exists(store.EntryPath(3)));

    // The index cannot count on past the int range; the entries on disk go on.
    EXPECT_EQ(store.CreateEntry(true, file("p.colorLumetra"), SHistoryWork{}), 5);
    // The new entry followed file 4 on disk, and its number replaced the damaged index.
    EXPECT_EQ(store.GetHistoryIndex(), 5);

    // A damaged index below the limit goes on as it stands, and its entry
    // far above the others is listed as quickly as they are.
    write(store.GetHistoryPath() + "index.ini", {"Index=200000000"});
    // Here adding one stays within the int range, so the index is believed even though the highest
    // file is entry 5.
    EXPECT_EQ(store.CreateEntry(true, file("q.colorLumetra"), SHistoryWork{}), 200000001);
    QStringList list;
    store.CreateList(&list, true, false);
    // Both project entries appear in ascending order, across a gap of almost 200 million unused
    // numbers.
    EXPECT_EQ(list, (QStringList{store.EntryPath(5), store.EntryPath(200000001)}));
    // The timer has run since before the first listing, so the five seconds cover every step
    // above. Trying each number up to the index would take far longer.
    EXPECT_LT(timer.elapsed(), 5000);
}

} // namespace
