// The history of the main window: entries after loading pictures and saving
// a project, the browser's choice and opening an entry without writing one.
#include "hdrmainwindow.h"

#include "exposure.h"
#include "exposureseries.h"
#include "hdrhistoryview.h"
#include "options.h"
#include "project/historystore.h"
#include "project/projectmanager.h"

#include "MP_settings.h"

#include "app_test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <memory>

namespace {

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
        HDRMainWindow::s_ProjectSaveQuestion = [](bool) { return 0; };
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
    }
    void TearDown() override
    {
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
        if (QFile::exists(sample))
            return QFile::copy(sample, path) ? path : QString();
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
    EXPECT_EQ(store.GetHistoryIndex(), 2);
    EXPECT_FALSE(CHistoryStore::IsEntryProject(store.EntryPath(1)));
    EXPECT_EQ(CHistoryStore::GetEntryFilePaths(store.EntryPath(1)), QStringList{path});
    EXPECT_TRUE(CHistoryStore::IsEntryProject(store.EntryPath(2)));
    EXPECT_EQ(CHistoryStore::GetEntryProjectPath(store.EntryPath(2)), project);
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
    ASSERT_TRUE(w.newProject());
    ASSERT_EQ(w.m_pExposureSeries, nullptr);

    struct Case
    {
        int entry;
        bool project;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        HDRMainWindow::s_HistoryBrowserRun = [&](HDRHistoryView& browser) {
            browser.resetData();
            EXPECT_EQ(browser.m_lstAllImageEntries.size(), 1);
            EXPECT_EQ(browser.m_lstAllProjectEntries.size(), 1);
            browser.m_strSelectedEntry = w.History().EntryPath(c.entry);
        };
        w.historyShowAct->trigger();
        ASSERT_NE(w.m_pExposureSeries, nullptr) << c.entry;
        EXPECT_EQ(w.m_pExposureSeries->m_pMaster->m_strFilePath, path);
        EXPECT_EQ(w.Project().m_strProjectFile, c.project ? project : QString());
        EXPECT_EQ(w.History().GetHistoryIndex(), 2) << "opening an entry writes none";
        EXPECT_TRUE(QFileInfo::exists(w.History().EntryPath(1)));
        EXPECT_EQ(MP_UI_GetCreateHistoryMode(), 1);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
}

TEST_F(HistoryTest, TheFilterModeRefusesTheBrowser)
{
    HDRMainWindow& w = *window;
    bool ran = false;
    HDRMainWindow::s_HistoryBrowserRun = [&](HDRHistoryView&) { ran = true; };
    w.m_sPluginType = "FILTER";
    w.historyShow();
    EXPECT_FALSE(ran);
    EXPECT_EQ(messages.size(), 1);
}

} // namespace
