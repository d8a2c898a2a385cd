// Undo points of the main window: the level icons, making a point, taking
// it back and restoring it, the clean-up, and failures that must show and
// change nothing. Files are read back by outside tools.
#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrtimelinedockwidget.h"
#include "options.h"
#include "project/projectmanager.h"
#include "project/undostore.h"

#include "MP_settings.h"

#include "app_test_support.h"
#include "readonly_folder.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSettings>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>

#include <memory>
#include <vector>

namespace {

// Runs a real main window in a test home folder with its dialogs replaced by hooks. Three of the
// hooks collect their texts in one list, so a test can demand exactly one message or none,
// whichever part of the program reported it.
class UndoTest : public AppTest::HomeTest
{
protected:
    // The settings are reset and the options created before the window, and the hooks are in place
    // before its constructor runs, so that nothing reported during start-up opens a dialog.
    void SetUp() override
    {
        HomeTest::SetUp();
        MP_ResetSettingsToStaticValues();
        MP_UI_SetAskForSaveProjectMode(1);
        COptions::getInstance();
        HDRMainWindow::s_LoadErrorReport = [this](const QString&, const QString& text) { messages << text; };
        HDRMainWindow::s_ProjectMessage = [this](const QString&, const QString& text) { messages << text; };
        HDRMainWindow::s_UndoMessage = [this](const QString&, const QString& text) { messages << text; };
        // Returns the member at the time of the question, so a test can change the answer between
        // two points.
        HDRMainWindow::s_UndoQuestion = [this](const QString&, const QString&) { return cleanUp; };
        HDRMainWindow::s_ProjectSaveQuestion = [](bool) { return 0; };
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
    }
    // The window goes first, while the hooks and the options it may still use exist. The hooks
    // capture this fixture, so they must be cleared before it is destroyed.
    void TearDown() override
    {
        window.reset();
        HDRMainWindow::s_LoadErrorReport = nullptr;
        HDRMainWindow::s_ProjectMessage = nullptr;
        HDRMainWindow::s_UndoMessage = nullptr;
        HDRMainWindow::s_UndoQuestion = nullptr;
        HDRMainWindow::s_ProjectSaveQuestion = nullptr;
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }
    // Makes a 16-bit gradient with ImageMagick and loads it. The result is false when convert is
    // missing or fails, or when no series came of the file. The default 64 x 40 is not square on
    // purpose of the tests: a rotation shows in the width.
    bool loadPicture(const QString& name = "photo.png", const char* size = "64x40")
    {
        const QString path = QDir(QDir::homePath()).filePath(name);
        if (QProcess::execute("convert", {"-size", size, "gradient:red-blue", "-depth", "16", path}) != 0)
            return false;
        window->loadImage(path);
        return window->m_pExposureSeries != nullptr;
    }
    // Folder of one point, with a closing slash. Numbers start at 0 like m_iUndoLevel, so level 1
    // means that temp0 and temp1 exist.
    QString point(int n) const { return window->UndoFolder() + QString("temp%1/").arg(n); }

    std::unique_ptr<HDRMainWindow> window;
    QStringList messages;
    bool cleanUp = true;
};

// setUndoLevel takes the index of the newest point, hence points - 1, and 0 points become level
// -1. Ten is the last count with its own icon; from 11 points on the icon is the one ending in
// 10p.
TEST_F(UndoTest, TheUndoActionShowsTheNumberOfPoints)
{
    struct Case
    {
        int points;
        const char* icon;
        bool enabled;
    };
    const QImage base(":/icons/silk/16x16/UndoLaden.png");
    for (const Case c : {Case{0, "UndoLaden", false}, Case{1, "UndoLaden01", true}, Case{10, "UndoLaden10", true},
                         Case{11, "UndoLaden10p", true}}) {
        window->setUndoLevel(c.points - 1);
        EXPECT_EQ(window->getUndoAct->property("iconName").toString(), c.icon) << c.points;
        EXPECT_EQ(window->getUndoAct->isEnabled(), c.enabled) << c.points;
        const QImage icon(QString(":/icons/silk/16x16/%1.png").arg(c.icon));
        ASSERT_FALSE(icon.isNull()) << c.icon;
        EXPECT_EQ(icon.size(), QSize(16, 16));
        // QImage treats pictures of different pixel formats as unequal. Both are brought to one
        // format first, so that a difference means different pixels.
        if (c.points > 0)
            EXPECT_NE(icon.convertToFormat(QImage::Format_ARGB32), base.convertToFormat(QImage::Format_ARGB32))
                << "the number is drawn on " << c.icon;
    }
}

// Walks through the whole life of two points. The rotation between them changes the width, so the
// width alone tells which state is loaded.
TEST_F(UndoTest, SetTakeBackAndRestore)
{
    HDRMainWindow& w = *window;
    ASSERT_TRUE(loadPicture()) << "ImageMagick convert is needed";
    EXPECT_TRUE(w.setUndoAct->isEnabled());
    const int width = w.m_pExposureSeries->m_iWidth;

    ASSERT_TRUE(w.SaveUndo());
    // The level is the index of the newest point, so the first point gives 0 and an empty store
    // -1.
    EXPECT_EQ(w.m_iUndoLevel, 0);
    EXPECT_EQ(w.m_iChangeCounter, 2);
    EXPECT_TRUE(QFileInfo(point(0) + "undo.colorLumetra").isFile());
    // The raw thumbnail has 160 x 120 pixels with three 16-bit values: 160 x 120 x 3 x 2 = 115200
    // bytes.
    EXPECT_EQ(QFileInfo(point(0) + "undo.dat").size(), 115200);
    EXPECT_TRUE(QFileInfo(point(0) + "undo.png").isFile());
    // A finished point stands under its final name, and no staging folder may be left beside it.
    EXPECT_FALSE(QFileInfo::exists(w.UndoFolder() + "staging-temp0"));
    EXPECT_EQ(w.m_pTimelineDock->GetEntryAmount(), 1);
    EXPECT_TRUE(w.m_pTimelineDock->IsSelected(0));
    EXPECT_TRUE(w.Project().m_strProjectFile.isEmpty()) << "the point's file is not the user's project";

    // Outside readers: the INI keys and the raw thumbnail against the preview.
    const QJsonObject ini = TestSupport::readIniWithPython(point(0) + "datetime.ini");
    ASSERT_EQ(ini["General"].toObject().keys(), QStringList{"datetime"});
    QProcess compare;
    // The raw file has no header, so size, depth and byte order must be given before it. The
    // exclamation mark forces the preview to 160 x 120 whatever its own proportions, as compare
    // needs equal sizes.
    compare.start("compare", {"-metric", "RMSE", "-size", "160x120", "-depth", "16", "-endian", "LSB",
                              "rgb:" + point(0) + "undo.dat", "(", point(0) + "undo.png", "-resize", "160x120!", ")",
                              "null:"});
    ASSERT_TRUE(compare.waitForFinished(20000));
    // ImageMagick prints the metric to the error stream. The exit code is not used, because
    // compare also returns non-zero for pictures that merely differ.
    const QString metric = QString::fromLatin1(compare.readAllStandardError());
    // The text has the form 655.35 (0.01), and the part in brackets is the error as a share of the
    // full range. Here 0.01 would be read and lies under the limit of 0.03, which leaves room for
    // different scaling.
    const double rmse = metric.section('(', 1).section(')', 0, 0).toDouble();
    EXPECT_LT(rmse, 0.03) << metric.toStdString();

    // Turns 64 x 40 into 40 x 64, so the second point holds a picture of another width than the
    // first.
    w.RotateRight();
    ASSERT_NE(w.m_pExposureSeries->m_iWidth, width);
    ASSERT_TRUE(w.SaveUndo());
    EXPECT_EQ(w.m_iUndoLevel, 1);

    // Restoring point 0 keeps both points; taking the newest back removes it.
    ASSERT_TRUE(w.RestoreTimeline(0));
    EXPECT_EQ(w.m_pExposureSeries->m_iWidth, width);
    EXPECT_EQ(w.m_iUndoLevel, 1);
    EXPECT_EQ(w.m_pTimelineDock->GetEntryAmount(), 2);
    // Takes back point 1, the rotated picture, although point 0 was restored just before. The
    // action works from the newest point, not from the one last shown, and removes its folder and
    // its timeline entry.
    w.getUndoAct->trigger();
    EXPECT_NE(w.m_pExposureSeries->m_iWidth, width) << "the newest point is back";
    EXPECT_EQ(w.m_iUndoLevel, 0);
    EXPECT_FALSE(QFileInfo::exists(point(1)));
    EXPECT_EQ(w.m_pTimelineDock->GetEntryAmount(), 1);
    // The last point brings back the first width and leaves level -1, which also turns the action
    // off.
    w.getUndoAct->trigger();
    EXPECT_EQ(w.m_pExposureSeries->m_iWidth, width);
    EXPECT_EQ(w.m_iUndoLevel, -1);
    EXPECT_FALSE(w.getUndoAct->isEnabled());
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
}

// Saving the project clears the mark in the title, and making a point must not set it again.
// Restoring does set it, as the work may now differ from the saved file.
TEST_F(UndoTest, ARestoreMarksTheWorkChanged)
{
    HDRMainWindow& w = *window;
    ASSERT_TRUE(loadPicture());
    const QString project = QDir::homePath() + "/mine.colorLumetra";
    ASSERT_TRUE(w.SaveProjectFromFilePath(project));
    ASSERT_TRUE(w.SaveUndo());
    EXPECT_FALSE(w.windowTitle().contains("*"));
    ASSERT_TRUE(w.RestoreTimeline(0));
    EXPECT_TRUE(w.saveProjectAct->isEnabled());
    EXPECT_TRUE(w.windowTitle().contains("*" + project)) << w.windowTitle().toStdString();
    // A restore opens the point's own project file, but the user's project must stay the target of
    // the next save.
    EXPECT_EQ(w.Project().m_strProjectFile, project);
}

TEST_F(UndoTest, AFailedRestoreKeepsThePointAndTheWork)
{
    HDRMainWindow& w = *window;
    ASSERT_TRUE(loadPicture());
    ASSERT_TRUE(w.SaveUndo());
    // Kept for its address alone. The same address after the attempt shows that the work was not
    // thrown away before the point proved readable.
    CExposureSeries* series = w.m_pExposureSeries;
    // Removes the point's project file and leaves its folder, so the point still looks present but
    // cannot be opened.
    ASSERT_TRUE(QFile::remove(point(0) + "undo.colorLumetra"));
    w.getUndoAct->trigger();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(w.m_pExposureSeries, series) << "the work was not reset";
    EXPECT_EQ(w.m_iUndoLevel, 0);
    EXPECT_TRUE(QFileInfo::exists(point(0)));
    EXPECT_EQ(w.m_pTimelineDock->GetEntryAmount(), 1);
}

// The first point is made while the folder still accepts writes, so the failure can be checked
// against a store that already holds something.
TEST_F(UndoTest, AReadOnlyFolderMakesTheSaveFailVisiblyAndChangeNothing)
{
    HDRMainWindow& w = *window;
    ASSERT_TRUE(loadPicture());
    ASSERT_TRUE(w.SaveUndo());
    const QByteArray before = QFile(point(0) + "undo.dat").open(QIODevice::ReadOnly) ? QByteArray("x") : QByteArray();
    TestSupport::ReadOnlyFolder blocked(w.UndoFolder());
    if (!blocked.Usable())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    // This call alone meets the blocked folder. The release follows at once, and the checks then
    // read the folder in its normal state.
    EXPECT_FALSE(w.SaveUndo());
    blocked.Release();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(w.m_iUndoLevel, 0);
    EXPECT_EQ(w.m_pTimelineDock->GetEntryAmount(), 1);
    // A save that fails must not leave a half-made temp1 behind, which a later count of the
    // folders could take for a point.
    EXPECT_FALSE(QFileInfo::exists(point(1)));
    EXPECT_EQ(QFileInfo(point(0) + "undo.dat").size(), 115200);
}

// The choice is the index in the options list, not a number of points. Index 0 keeps 1 point, so
// two points become one if the question is answered with yes and stay two with no. Index 1 cuts
// six points to five, and index 5 leaves six alone.
TEST_F(UndoTest, CleanUpAfterANewPointFollowsTheMaximum)
{
    HDRMainWindow& w = *window;
    ASSERT_TRUE(loadPicture());
    struct Case
    {
        int choice;
        bool answer;
        int points;
        int left;
    };
    for (const Case c : {Case{0, true, 2, 1}, Case{0, false, 2, 2}, Case{1, true, 6, 5}, Case{5, true, 6, 6}}) {
        w.m_pTimelineDock->m_bRestoring = false;
        // Deletes from the newest point down until the level is -1. The loop relies on DeleteItem
        // lowering the level, and the assertion ends it if a deletion fails.
        while (w.m_iUndoLevel >= 0)
            ASSERT_TRUE(w.m_pTimelineDock->DeleteItem(w.m_iUndoLevel));
        w.m_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(c.choice);
        w.m_pOptionsWindow->m_pUndoSafetyMemSpinBox->setValue(1);
        cleanUp = c.answer;
        // Goes through the action, as the user does, so the clean-up is checked after each new
        // point and not just once at the end.
        for (int i = 0; i < c.points; ++i)
            w.setUndoAct->trigger();
        EXPECT_EQ(w.m_iUndoLevel + 1, c.left) << c.choice << c.answer;
        EXPECT_EQ(w.m_pTimelineDock->GetEntryAmount(), c.left);
        // A separate store counts the folders on disk, so the window, the timeline and the files
        // must all give the same number.
        EXPECT_EQ(CUndoStore(CUndoStore::SAttach{}, w.UndoFolder()).CountPoints(), c.left);
    }
}

// Saves a project with two points, damages its copy of the timeline, and opens it again. The undo
// folder must be rebuilt from what is really there.
TEST_F(UndoTest, TheProjectCarriesThePointsAndOpensThemAgain)
{
    HDRMainWindow& w = *window;
    ASSERT_TRUE(loadPicture());
    ASSERT_TRUE(w.SaveUndo());
    ASSERT_TRUE(w.SaveUndo());
    const QString project = QDir::homePath() + "/carried.colorLumetra";
    ASSERT_TRUE(w.SaveProjectFromFilePath(project));
    const QString data = QDir::homePath() + "/carried.colordata/";
    // Level 1 stands for two points, counted from 0.
    EXPECT_EQ(TestSupport::readIniWithPython(data + "timeline.ini")["General"].toObject()["undolevel"].toString(), "1");
    EXPECT_TRUE(QFileInfo(data + "temp1/undo.colorLumetra").isFile());

    // A damaged carried timeline: a level beyond the folders and a short
    // thumbnail.
    QSettings(data + "timeline.ini", QSettings::IniFormat).setValue("undolevel", 7);
    // Leaves 100 of the 115200 bytes, too few for a thumbnail. The point's project file is
    // untouched, so the point itself can still be restored.
    QFile::resize(data + "temp0/undo.dat", 100);
    // Empties the timeline first, so that the entries seen after opening must come from the
    // project's own folder.
    ASSERT_TRUE(w.newProject());
    EXPECT_EQ(w.m_pTimelineDock->GetEntryAmount(), 0);
    ASSERT_TRUE(w.openProject(project));
    // The stored level of 7 must give way to the folders found, temp0 and temp1, and the short
    // thumbnail must not cost point 0 its entry.
    EXPECT_EQ(w.m_iUndoLevel, 1);
    EXPECT_EQ(w.m_pTimelineDock->GetEntryAmount(), 2);
    EXPECT_TRUE(QFileInfo(point(1) + "undo.colorLumetra").isFile());
    EXPECT_TRUE(w.getUndoAct->isEnabled());
}

} // namespace

// The post-processing dock's copy result to source: an undo point first,
// then the result (here the HDR result at full size) becomes the master's
// picture; taking the point back brings the old picture back.
TEST_F(UndoTest, CopyResultToSourceSavesAnUndoPointFirst)
{
    HDRMainWindow& w = *window;
    ASSERT_TRUE(loadPicture());
    QPushButton* copy = w.m_pPostProcessingDockWidget->m_pCopyToOriginalButton;
    ASSERT_TRUE(copy->isEnabled()) << "the main window registers its tool windows";
    // In preview mode the result is not the full-size picture this test needs. The button toggles,
    // so it is pressed only when the mode is on.
    if (COptions::getInstance().m_bPreviewMode)
        w.m_pImagePreview->m_pPreviewModeButton->toggle();
    ASSERT_FALSE(COptions::getInstance().m_bPreviewMode);
    CExposureSeries& series = *w.m_pExposureSeries;
    CExposure* master = series.m_pMaster;
    // Number of 16-bit values in the picture, 64 x 40 x 3 = 7680 for the default size.
    const size_t n = size_t(series.m_iWidth) * series.m_iHeight * 3;
    // Copied by value, because the button overwrites the master's buffer.
    const std::vector<unsigned short> before(master->m_pBuffer, master->m_pBuffer + n);
    int rw = 0, rh = 0;
    unsigned short* current = w.GetActualResultBuffer(&rw, &rh);
    ASSERT_TRUE(current);
    ASSERT_EQ(size_t(rw) * rh * 3, n);
    // Fills the result with a pattern unlike the gradient, so that source and result cannot be
    // confused. Values wrap at 65536: i = 2115 gives 65565, stored as 29.
    for (size_t i = 0; i < n; ++i)
        current[i] = static_cast<unsigned short>(i * 31u);
    const std::vector<unsigned short> result(current, current + n);

    copy->click();
    EXPECT_EQ(w.m_iUndoLevel, 0);
    EXPECT_EQ(std::vector<unsigned short>(master->m_pBuffer, master->m_pBuffer + n), result);
    // The restored picture is read through the window again afterwards, since a restore can
    // replace the series and leave the earlier references stale.
    w.getUndoAct->trigger();
    // The point brings the picture back as the project stores it (within
    // 0.1 % of the range), not the copied result.
    const unsigned short* restored = w.m_pExposureSeries->m_pMaster->m_pBuffer;
    int worst = 0;
    for (size_t i = 0; i < n; ++i)
        worst = std::max(worst, std::abs(int(restored[i]) - int(before[i])));
    // The project's storage is not exact to the last bit. A difference of 64 is about 0.098 % of
    // 65535.
    EXPECT_LE(worst, 64);
    // Guards against a restore that does nothing and leaves the copied result in the master.
    EXPECT_NE(std::vector<unsigned short>(restored, restored + n), result);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
}

// Without a saved undo point the source pictures are not touched.
TEST_F(UndoTest, AFailedUndoPointStopsCopyResultToSource)
{
    HDRMainWindow& w = *window;
    ASSERT_TRUE(loadPicture());
    // Makes a good point first, so there is an undo folder to block and a level that must stay as
    // it is.
    ASSERT_TRUE(w.SaveUndo());
    if (COptions::getInstance().m_bPreviewMode)
        w.m_pImagePreview->m_pPreviewModeButton->toggle();
    CExposureSeries& series = *w.m_pExposureSeries;
    CExposure* master = series.m_pMaster;
    const size_t n = size_t(series.m_iWidth) * series.m_iHeight * 3;
    const std::vector<unsigned short> before(master->m_pBuffer, master->m_pBuffer + n);
    int rw = 0, rh = 0;
    unsigned short* current = w.GetActualResultBuffer(&rw, &rh);
    ASSERT_TRUE(current);
    ASSERT_EQ(size_t(rw) * rh * 3, n);
    // Makes the result differ from the source. Without that, a forbidden copy would go unnoticed
    // in the comparison at the end.
    for (size_t i = 0; i < n; ++i)
        current[i] = static_cast<unsigned short>(i * 31u);
    TestSupport::ReadOnlyFolder blocked(w.UndoFolder());
    if (!blocked.Usable())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    w.m_pPostProcessingDockWidget->m_pCopyToOriginalButton->click();
    blocked.Release();
    EXPECT_EQ(messages.size(), 1) << "the failed save is reported";
    // The whole buffer is compared, so even a partial copy before the failure would show.
    EXPECT_EQ(std::vector<unsigned short>(master->m_pBuffer, master->m_pBuffer + n), before);
    EXPECT_EQ(w.m_iUndoLevel, 0);
}
