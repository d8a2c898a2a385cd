// The history of the main window: entries after loading pictures and saving
// a project, the browser's choice and opening an entry without writing one.
#include "hdrmainwindow.h"

#include "exposure.h"
#include "exposureseries.h"
#include "hdrhistoryview.h"
#include "hdrtimelinedockwidget.h"
#include "options.h"
#include "project/historystore.h"
#include "project/projectmanager.h"

#include "MP_settings.h"

#include "app_test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <memory>

namespace {

// Drives a real HDRMainWindow and reads back what its actions leave in the history store, whose
// entries count from 1. The fixture puts its own functions into the window's static hooks, so
// reports land in `messages` and questions get an answer without a dialog. Tests load pictures,
// save or clear projects, then check the store through `History()`. Where the browser would run, a
// test sets `s_HistoryBrowserRun` and makes the choice itself.
class HistoryTest : public AppTest::HomeTest
{
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        MP_ResetSettingsToStaticValues();
        COptions::getInstance();
        HDRMainWindow::s_LoadErrorReport = [this](const QString&, const QString& text) { messages << text; };
        HDRMainWindow::s_ProjectMessage = [this](const QString&, const QString& text) { messages << text; };
        // Gives 0 whatever the argument, so `newProject()` can go through in a test without anyone
        // to answer.
        HDRMainWindow::s_ProjectSaveQuestion = [](bool) { return 0; };
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
    }
    void TearDown() override
    {
        // The window goes first, while the hooks and the options it was built with still exist.
        // The hooks are static and hold `this` or locals of a test body, so they must be emptied
        // before the next test.
        window.reset();
        HDRMainWindow::s_LoadErrorReport = nullptr;
        HDRMainWindow::s_ProjectMessage = nullptr;
        HDRMainWindow::s_ProjectSaveQuestion = nullptr;
        HDRMainWindow::s_HistoryBrowserRun = nullptr;
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }
    // A real photo where the package is installed, else one made here.
    QString photo()
    {
        const QString sample = "/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG";
        const QString path = QDir(QDir::homePath()).filePath("photo.jpg");
        // `QFile::copy` does not overwrite: a second call in the same home would return an empty
        // path, which the callers assert against.
        if (QFile::exists(sample))
            return QFile::copy(sample, path) ? path : QString();
        // A missing or crashing `convert` gives a negative result, hence an empty path too.
        return QProcess::execute("convert", {"-size", "640x480", "plasma:", path}) == 0 ? path : QString();
    }

    std::unique_ptr<HDRMainWindow> window;
    QStringList messages;
};

TEST_F(HistoryTest, APhotoOpenedAndSavedAsAProjectLeavesTwoEntries)
{
    HDRMainWindow& w = *window;
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty());
    w.loadImage(path);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    const QString project = QDir::homePath() + "/trip.colorLumetra";
    ASSERT_TRUE(w.SaveProjectFromFilePath(project));
    CHistoryStore& store = w.History();
    // The load wrote entry 1 and the save entry 2; the index is the number of the newest entry.
    EXPECT_EQ(store.GetHistoryIndex(), 2);
    EXPECT_FALSE(CHistoryStore::IsEntryProject(store.EntryPath(1)));
    EXPECT_EQ(CHistoryStore::GetEntryFilePaths(store.EntryPath(1)), QStringList{path});
    EXPECT_TRUE(CHistoryStore::IsEntryProject(store.EntryPath(2)));
    EXPECT_EQ(CHistoryStore::GetEntryProjectPath(store.EntryPath(2)), project);
    // A project entry lists its pictures as well as the project file.
    EXPECT_EQ(CHistoryStore::GetEntryFilePaths(store.EntryPath(2)), QStringList{path});
    for (int i = 1; i <= 2; ++i)
        EXPECT_TRUE(QFileInfo(CHistoryStore::ThumbnailPath(store.EntryPath(i))).isFile()) << i;
    EXPECT_GT(CHistoryStore::GetEntryWidth(store.EntryPath(1)), 0);

    // An undo point adds no entry.
    ASSERT_TRUE(w.SaveUndo());
    EXPECT_EQ(store.GetHistoryIndex(), 2);
}

TEST_F(HistoryTest, OpeningAnEntryWritesNone)
{
    HDRMainWindow& w = *window;
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty());
    w.loadImage(path);
    const QString project = QDir::homePath() + "/trip.colorLumetra";
    ASSERT_TRUE(w.SaveProjectFromFilePath(project));
    // Clears the loaded series, so that a series found after the first pass below must come from
    // the history entry.
    ASSERT_TRUE(w.newProject());
    ASSERT_EQ(w.m_pExposureSeries, nullptr);

    struct Case
    {
        int entry;
        bool project;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        // Takes the place of the user: `resetData()` fills the lists, and the path put in
        // `m_strSelectedEntry` is what the action opens once this returns.
        HDRMainWindow::s_HistoryBrowserRun = [&](HDRHistoryView& browser) {
            browser.resetData();
            EXPECT_EQ(browser.m_lstAllImageEntries.size(), 1);
            EXPECT_EQ(browser.m_lstAllProjectEntries.size(), 1);
            browser.m_strSelectedEntry = w.History().EntryPath(c.entry);
        };
        w.historyShowAct->trigger();
        ASSERT_NE(w.m_pExposureSeries, nullptr) << c.entry;
        EXPECT_EQ(w.m_pExposureSeries->m_pMaster->m_strFilePath, path);
        // Entry 1 is a plain picture and leaves no project file; entry 2 brings back the saved
        // path.
        EXPECT_EQ(w.Project().m_strProjectFile, c.project ? project : QString());
        EXPECT_EQ(w.History().GetHistoryIndex(), 2) << "opening an entry writes none";
        EXPECT_TRUE(QFileInfo::exists(w.History().EntryPath(1)));
        // Checked in each pass, so opening an entry may not leave the mode changed for the loads
        // that follow.
        EXPECT_EQ(MP_UI_GetCreateHistoryMode(), 1);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
}

TEST_F(HistoryTest, TheFilterModeRefusesTheBrowser)
{
    HDRMainWindow& w = *window;
    bool ran = false;
    HDRMainWindow::s_HistoryBrowserRun = [&](HDRHistoryView&) { ran = true; };
    // Set after the window was built, so `historyShow()` has to look at the type when called. The
    // refusal shows as exactly one message.
    w.m_sPluginType = "FILTER";
    w.historyShow();
    EXPECT_FALSE(ran);
    EXPECT_EQ(messages.size(), 1);
}

} // namespace

namespace {

// The timeline with three points and the browser with twelve entries, as a
// user sees them. With LUMETRA_SCREENSHOT_DIR set
// (scripts/screenshot-timeline-history.sh) both are kept as pictures.
TEST_F(HistoryTest, TheTimelineShowsThreePointsAndTheBrowserTwelveEntries)
{
    HDRMainWindow& w = *window;
    const QString shots = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    QStringList pictures;
    const char* const kinds[] = {"plasma:", "gradient:orange-navy", "radial-gradient:yellow-darkgreen",
                                 "plasma:fractal"};
    for (int i = 0; i < 12; ++i) {
        const QString path = QDir(QDir::homePath()).filePath(QString("holiday_%1.jpg").arg(i, 2, 10, QChar('0')));
        // Every third picture is upright: 0, 3, 6 and 9 take kinds 0, 3, 2 and 1, so each kind
        // comes once upright and twice wide.
        ASSERT_EQ(QProcess::execute("convert", {"-size", i % 3 ? "480x320" : "320x400", kinds[i % 4], path}), 0);
        pictures << path;
    }
    for (const QString& p : pictures)
        w.loadImage(p);
    ASSERT_EQ(w.History().GetHistoryIndex(), 12);

    w.show();
    // Each edit followed by `SaveUndo()` makes one timeline point. Points count from 0, so the
    // newest of three is 2.
    w.RotateRight();
    ASSERT_TRUE(w.SaveUndo());
    w.Mirror();
    ASSERT_TRUE(w.SaveUndo());
    w.RotateRight();
    ASSERT_TRUE(w.SaveUndo());
    EXPECT_EQ(w.m_pTimelineDock->GetEntryAmount(), 3);
    EXPECT_TRUE(w.m_pTimelineDock->isVisible());
    EXPECT_TRUE(w.m_pTimelineDock->IsSelected(2));
    if (!shots.isEmpty()) {
        // Lets pending layout and paint events run before the window is grabbed.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(w.grab().save(shots + "/timeline.png"));
    }

    HDRHistoryView& browser = *w.m_pHistoryView;
    browser.show();
    EXPECT_EQ(browser.m_lstImageEntries.size(), 12);
    // The carousel glides onto the newest entry, which the pointer hovers.
    browser.m_pViewArea->m_ptMouse = QPoint(browser.m_iViewWidth / 2, browser.m_iViewHeight / 2 + 20);
    for (int i = 0; i < 80; ++i)
        browser.calcView();
    EXPECT_EQ(browser.m_strHoveredEntry, w.History().EntryPath(12));
    if (!shots.isEmpty())
        EXPECT_TRUE(browser.grab().save(shots + "/history-browser.png"));
    // Printed but not checked, as the time depends on the machine.
    std::printf("carousel frame: %.2f ms\n", double(browser.m_pViewLabel->m_fFrameTimeMs));
    browser.done(0);
}

} // namespace
