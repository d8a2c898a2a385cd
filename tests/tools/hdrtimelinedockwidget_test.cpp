// The undo timeline dock on folders of its own: deleting and renumbering
// points, failures that must show, notes, tooltips and the clean-up.
#include "hdrtimelinedockwidget.h"

#include "project/undostore.h"

#include "gui_test_support.h"
#include "readonly_folder.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <vector>

namespace {

// Takes the program's place behind the dock: it keeps the undo level, lets a test set the change
// counter and records saves, restores and error texts. It touches no files, so changes on disk
// come from the dock or from addPoints.
class FakeHost : public ITimelineHost
{
public:
    QString UndoFolder() const override { return folder; }
    int UndoLevel() const override { return level; }
    // Any negative level becomes -1, the value that stands for no points at all.
    void SetUndoLevel(int l) override { level = l < 0 ? -1 : l; }
    int ChangeCounter() const override { return changes; }
    bool SaveUndo() override
    {
        // Only counts the call; no new point appears in the folder or on the strip.
        ++saves;
        return true;
    }
    bool RestoreTimeline(int index) override
    {
        restored << index;
        return true;
    }
    void SetTimelineVisibleByEntryAmount() override {}
    bool SafetyQuestionsOn() const override { return safety; }
    void ReportError(const QString&, const QString& text) override { errors << text; }

    QString folder;
    int level = -1;
    int changes = 0;
    int saves = 0;
    bool safety = true;
    QList<int> restored;
    QStringList errors;
};

class TimelineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ensureApplication();
        // The slash is needed because point folders are formed by simple appending, as in folder +
        // "temp0/".
        host.folder = dir.path() + "/";
        dock = std::make_unique<HDRTimelineDockWidget>("Timeline Window", nullptr);
        dock->SetHost(&host);
    }
    void TearDown() override
    {
        // These hooks are static and would act on later tests. The free-space hook also refers to
        // a loop variable that no longer exists once its test has ended.
        HDRTimelineDockWidget::s_FreeSpaceQuery = nullptr;
        HDRTimelineDockWidget::s_Question = nullptr;
        HDRTimelineDockWidget::s_NoteInput = nullptr;
    }
    // Point i on disk (a project file naming it, a preview, its text) and
    // on the strip.
    void addPoints(int count, qint64 bytesEach = 10)
    {
        std::vector<unsigned short> thumbnail(160 * 120 * 3, 0x8000);
        for (int i = 0; i < count; ++i) {
            const QString point = host.folder + QString("temp%1/").arg(i);
            QDir().mkpath(point);
            QFile project(point + "undo.colorLumetra");
            ASSERT_TRUE(project.open(QIODevice::WriteOnly));
            // The file is filled with a letter of its own, 'a' for point 0 and 'b' for point 1, so
            // a point can still be recognised after its folder has been renumbered.
            project.write(QByteArray(bytesEach, char('a' + i)));
            project.close();
            QFile(point + "undo.png").open(QIODevice::WriteOnly);
            QSettings(point + "datetime.ini", QSettings::IniFormat).setValue("datetime", QString("point %1").arg(i));
            // The level is raised before the item is added, so the host already counts the point
            // the dock is being given.
            host.level = i;
            dock->AddItem(thumbnail.data(), 160, 120, i, QString("point %1").arg(i), true);
        }
    }
    // Gives the letter of the point now in folder i, or an empty array if the file cannot be
    // opened, so that a missing point fails the comparison.
    QByteArray pointContent(int i) const
    {
        QFile f(host.folder + QString("temp%1/undo.colorLumetra").arg(i));
        return f.open(QIODevice::ReadOnly) ? f.readAll().left(1) : QByteArray();
    }

    QTemporaryDir dir;
    // Declared before the dock and therefore destroyed after it; the dock holds a plain pointer to
    // it.
    FakeHost host;
    std::unique_ptr<HDRTimelineDockWidget> dock;
};

TEST_F(TimelineTest, DeletingAnEntryRenumbersFoldersAndTooltips)
{
    addPoints(4);
    // Points a, b, c, d become a, c, d: temp2 moves to temp1 and temp3 to temp2, and the newest
    // index drops from 3 to 2.
    ASSERT_TRUE(dock->DeleteItem(1));
    EXPECT_EQ(dock->GetEntryAmount(), 3);
    EXPECT_EQ(host.level, 2);
    EXPECT_EQ(dock->m_iNewestIndex, 2);
    EXPECT_EQ(pointContent(0), "a");
    EXPECT_EQ(pointContent(1), "c");
    EXPECT_EQ(pointContent(2), "d");
    EXPECT_FALSE(QFileInfo::exists(host.folder + "temp3"));
    EXPECT_EQ(dock->Texts(), (QVector<QString>{"point 0", "point 2", "point 3"}));
    // The texts travel with their points, but the preview path in each tooltip has to follow the
    // new folder number.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(dock->Tooltips()[i].contains(QString("/temp%1/undo.png").arg(i))) << dock->Tooltips()[i].toStdString();
    EXPECT_TRUE(host.errors.isEmpty());
}

TEST_F(TimelineTest, ABlockedRenameIsReportedAndTheStripShowsTheDisk)
{
    addPoints(4);
    TestSupport::ReadOnlyFolder blocked(host.folder + "temp2");
    // The read-only state may have no effect, for example for a user with full rights; the rename
    // would then succeed and there would be nothing to test.
    if (!blocked.Usable())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    EXPECT_FALSE(dock->DeleteItem(1));
    // Released before the checks, so that the folder can be read and removed again even when one
    // of them ends the test.
    blocked.Release();
    ASSERT_EQ(host.errors.size(), 1);
    EXPECT_TRUE(host.errors[0].contains("temp2"));
    // temp1 is gone and temp2 could not move down: the points that can be
    // reached without a gap are what the strip shows.
    EXPECT_EQ(dock->GetEntryAmount(), 1);
    EXPECT_EQ(host.level, 0);
    EXPECT_EQ(pointContent(0), "a");
}

TEST_F(TimelineTest, TheNoteIsShownLiterallyAndStoredWhole)
{
    addPoints(1);
    // Replaces the input dialog: the text is changed in place, and true means that it was
    // accepted.
    HDRTimelineDockWidget::s_NoteInput = [](QString& text) {
        text = "<b>x</b> and a note longer than twenty-seven";
        return true;
    };
    dock->NoteButton(0)->click();
    const QString tooltip = dock->Tooltips()[0];
    // Tooltips can be read as rich text, so the note's own tags must be escaped while the preview
    // image beside them remains real markup.
    EXPECT_TRUE(tooltip.contains("&lt;b&gt;x&lt;/b&gt;")) << tooltip.toStdString();
    EXPECT_FALSE(tooltip.contains("<b>x"));
    EXPECT_TRUE(tooltip.contains("src=\"file://")) << tooltip.toStdString();
    // The title keeps 24 characters and adds three dots, 27 in all; the file below must still hold
    // the whole note.
    EXPECT_EQ(dock->Frame(0)->title(), QString("<b>x</b> and a note long..."));
    const QJsonObject ini = TestSupport::readIniWithPython(host.folder + "temp0/datetime.ini");
    EXPECT_EQ(ini["General"].toObject()["datetime"].toString(), "<b>x</b> and a note longer than twenty-seven");
}

TEST_F(TimelineTest, LoadKeepsAnyChangeAsAPointFirst)
{
    addPoints(2);
    struct Case
    {
        int changes;
        int saves;
    };
    // With two points on the strip, a counter of 2 means nothing new to keep. At 3 or 4 the state
    // is saved once before loading, however many changes there are.
    for (const Case c : {Case{2, 0}, Case{3, 1}, Case{4, 1}}) {
        host.saves = 0;
        host.changes = c.changes;
        dock->LoadButton(0)->click();
        EXPECT_EQ(host.saves, c.saves) << c.changes;
    }
    // Each of the three clicks restores point 0, with or without a save before it.
    EXPECT_EQ(host.restored, (QList<int>{0, 0, 0}));
    EXPECT_TRUE(dock->IsSelected(0));
}

TEST_F(TimelineTest, DeleteAsksAndNoKeepsThePoint)
{
    addPoints(2);
    HDRTimelineDockWidget::s_Question = [](const QString&, const QString&) { return false; };
    dock->DeleteButton(0)->click();
    EXPECT_EQ(dock->GetEntryAmount(), 2);
    HDRTimelineDockWidget::s_Question = [](const QString&, const QString&) { return true; };
    dock->DeleteButton(0)->click();
    EXPECT_EQ(dock->GetEntryAmount(), 1);
    // Point b has moved down to folder 0, so it was a that was deleted.
    EXPECT_EQ(pointContent(0), "b");
}

TEST_F(TimelineTest, ResetKeepsEntriesOnlyWhileRestoring)
{
    addPoints(2);
    // The flag spares the entries for a single Reset, which clears it again; the second Reset then
    // empties the strip.
    dock->m_bRestoring = true;
    dock->Reset();
    EXPECT_EQ(dock->GetEntryAmount(), 2);
    EXPECT_EQ(dock->m_iNewestIndex, -1);
    EXPECT_FALSE(dock->m_bRestoring);
    dock->Reset();
    EXPECT_EQ(dock->GetEntryAmount(), 0);
    EXPECT_EQ(dock->windowTitle(), "Timeline Window");
}

TEST(TimelineAmount, CleanUpAmountsByMaximumAndFreeSpace)
{
    struct Case
    {
        const char* name;
        int newest;
        double used;
        double free;
        int max;
        double minFree;
        int expected;
    };
    // The newest index is one less than the number of points, so 5 with a maximum of 5 means one
    // too many. For space, 2 GB over four points is 0.5 GB each, and 10 - 8 = 2 GB missing takes 4
    // points. The result is -1 when nothing is to be deleted or a size is negative.
    const Case cases[] = {
        {"maximum 1, one point", 0, 1.0, 100.0, 1, 1.0, -1},
        {"maximum 1, one point, disk full", 0, 1.0, 0.5, 1, 1.0, -1},
        {"maximum 1, two points", 1, 1.0, 100.0, 1, 1.0, 1},
        {"maximum 5, six points", 5, 1.0, 100.0, 5, 1.0, 1},
        {"maximum 5, five points", 4, 1.0, 100.0, 5, 1.0, -1},
        {"any, enough space", 40, 1.0, 100.0, 134217727, 1.0, -1},
        {"2 GB missing, four points of 2 GB", 3, 2.0, 8.0, 134217727, 10.0, 4},
        {"disk query failed", 3, 2.0, -1.0, 5, 1.0, -1},
        {"nothing used", 3, -1.0, 8.0, 1, 1.0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CUndoStore::AutoDeleteAmount(c.newest, c.used, c.free, c.max, c.minFree), c.expected) << c.name;
    EXPECT_EQ(CUndoStore::MaxPointsForChoice(5), 134217727);
    // A choice outside the known ones falls back to the smallest maximum.
    EXPECT_EQ(CUndoStore::MaxPointsForChoice(9), 1);
}

TEST_F(TimelineTest, CleanUpDeletesOldestFirstAndKeepsTheNewest)
{
    struct Case
    {
        const char* name;
        int points;
        int max;
        double freeGB;
        double minFree;
        int left;
    };
    const Case cases[] = {
        {"maximum 1", 2, 1, 100.0, 1.0, 1},
        {"maximum 5", 6, 5, 100.0, 1.0, 5},
        {"any with room", 6, 134217727, 100.0, 1.0, 6},
        {"too little free space", 4, 134217727, 0.5, 10.0, 1},
    };
    for (const Case& c : cases) {
        // Reset keeps the entries while this flag is set, and they would then mix with the next
        // case's points.
        dock->m_bRestoring = false;
        dock->Reset();
        QDir(host.folder).removeRecursively();
        QDir().mkpath(host.folder);
        addPoints(c.points, 1000);
        // Captures the current case by reference, which is valid only during this pass; the next
        // pass installs a new one.
        HDRTimelineDockWidget::s_FreeSpaceQuery = [&](const QString&) { return c.freeGB; };
        // In the last case 9.5 GB are missing, which four files of 1000 bytes can never free, so
        // deleting goes on until just the newest point is left.
        dock->AutoDeleteCheck(c.max, c.minFree, 99);
        EXPECT_EQ(dock->GetEntryAmount(), c.left) << c.name;
        EXPECT_EQ(host.level, c.left - 1) << c.name;
        // The newest point is always the last one left.
        EXPECT_EQ(pointContent(c.left - 1), QByteArray(1, char('a' + c.points - 1))) << c.name;
    }
}

} // namespace
