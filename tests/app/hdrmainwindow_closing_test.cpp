// Closing the main window with unsaved work, and the title that names the
// document.
#include "hdrmainwindow.h"

#include "exposure.h"
#include "exposureseries.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "options.h"
#include "project/projectmanager.h"

#include "MP_settings.h"

#include "app_test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <memory>

namespace {

// Drives a real HDRMainWindow through loading, editing, saving and closing without a dialog
// blocking the run. Static hooks on the window class take the place of the message box, the save
// question and the file dialog: they record into messages and questions and reply from answer and
// dialogAnswer. A test therefore sets the replies before the action that asks for them, then
// compares the records, the window title and the undo files on disk.
class ClosingTest : public AppTest::HomeTest
{
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        MP_ResetSettingsToStaticValues();
        // Mode 1 makes close() ask about unsaved work; with 0 it closes silently.
        MP_UI_SetAskForSaveProjectMode(1);
        COptions::getInstance();
        // The hooks are static and capture this fixture, so they would dangle after the test if
        // TearDown did not null them.
        HDRMainWindow::s_ProjectMessage = [this](const QString&, const QString& text) { messages << text; };
        HDRMainWindow::s_ProjectSaveQuestion = [this](bool withCancel) {
            questions << withCancel;
            return answer;
        };
        HDRMainWindow::s_ProjectFileDialog = [this](const QString&, const QString&, bool) { return dialogAnswer; };
    }
    void TearDown() override
    {
        // The window goes first, while the hooks and the options object it may use still exist.
        window.reset();
        HDRMainWindow::s_ProjectMessage = nullptr;
        HDRMainWindow::s_ProjectSaveQuestion = nullptr;
        HDRMainWindow::s_ProjectFileDialog = nullptr;
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }
    // Returns a null string when convert exits with an error or cannot be started, so callers can
    // test isEmpty().
    QString makePicture(const QString& name, const QString& gradient = "gradient:red-blue")
    {
        const QString path = QDir(home()).filePath(name);
        const int rc = QProcess::execute("convert", {"-size", "37x23", gradient, "-depth", "16", path});
        return rc == 0 ? path : QString();
    }
    // A window with a picture, an undo point and an unsaved change: another
    // preset clicked on its tile.
    HDRMainWindow& openWithWork()
    {
        // make_unique builds the new window before the assignment frees an old one, so callers
        // reset window first to avoid having two alive.
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
        const QString photo = makePicture("photo.tif");
        EXPECT_FALSE(photo.isEmpty()) << "ImageMagick convert is needed";
        window->loadImage(photo);
        EXPECT_NE(window->m_pExposureSeries, nullptr);
        EXPECT_TRUE(window->SaveUndo());
        chooseTile(1);
        EXPECT_TRUE(window->saveProjectAct->isEnabled()) << "the recalculation is unsaved work";
        return *window;
    }
    void chooseTile(unsigned index)
    {
        HDRPresetGroupBox* tile = window->m_pPresetsDockWidget->GetPresetGroupBox(index);
        AppTest::sendMouse(tile->m_pLabel, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        AppTest::sendMouse(tile->m_pLabel, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);
        EXPECT_EQ(window->m_pCurrentPostProcessing, tile->m_pPostProcessing);
    }
    // UndoFolder() is joined without a separator, so it has to end in a slash. The call needs a
    // live window, which is why it comes before window.reset().
    bool undoPointExists() const { return QFileInfo(window->UndoFolder() + "temp0/undo.colorLumetra").isFile(); }

    std::unique_ptr<HDRMainWindow> window;
    QStringList messages;
    QList<bool> questions;
    // Reply to the save question: -1 cancels, 0 discards, 1 saves. A null dialogAnswer means the
    // file dialog was cancelled.
    int answer = 0;
    QString dialogAnswer;
};

TEST_F(ClosingTest, UnsavedWorkIsSavedDiscardedOrKept)
{
    const struct
    {
        const char* what;
        int answer;
        const char* saveAs;
        bool closes;
    } cases[] = {
        {"cancel", -1, "", false},
        {"save, but the name dialog was cancelled", 1, "", false},
        {"save, but the file cannot be written", 1, "no such folder/Closing", false},
        {"discard", 0, "", true},
        {"save", 1, "Closing", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HDRMainWindow& w = openWithWork();
        w.show();
        questions.clear();
        messages.clear();
        answer = c.answer;
        // saveAs also selects the outcome: empty cancels the name dialog, and a slash points into
        // a folder that does not exist, so the write fails and one message is expected.
        dialogAnswer = *c.saveAs ? home() + "/" + c.saveAs : QString();
        // close() only hides the window, which the fixture still owns, so w can be inspected until
        // the reset.
        EXPECT_EQ(w.close(), c.closes);
        EXPECT_EQ(questions, QList<bool>{true}) << "Save, Discard or Cancel";
        EXPECT_EQ(w.isVisible(), !c.closes);
        EXPECT_EQ(undoPointExists(), !c.closes) << "undo points go only with the window";
        // A failed write is said, not passed over.
        EXPECT_EQ(messages.size(), QString(c.saveAs).contains('/') ? 1 : 0) << messages.join("; ").toStdString();
        // Discard closes with an empty saveAs, giving false || true, so the action stays enabled.
        // Save gives false || false, so it is disabled.
        EXPECT_EQ(w.saveProjectAct->isEnabled(), !c.closes || !*c.saveAs) << "unsaved unless it was saved";
        window.reset();
    }
    // Only the last case writes this file. The dialog answer had no extension, so saving added it.
    const QJsonObject project = TestSupport::readIniWithPython(home() + "/Closing.colorLumetra");
    ASSERT_FALSE(project.contains("error")) << project.value("error").toString().toStdString();
    EXPECT_FALSE(project.isEmpty());
}

TEST_F(ClosingTest, NoQuestionAfterADeliveredHandOverOrWithoutWork)
{
    HDRMainWindow& w = openWithWork();
    w.show();
    // The filter's result was handed back: the host keeps the work.
    MP_UI_SetAskForSaveProjectMode(0);
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(questions.isEmpty());
    window.reset();

    // Asking is on again, so silence now can only come from having no work. questions is not
    // cleared in between and covers both closings.
    MP_UI_SetAskForSaveProjectMode(1);
    window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
    window->show();
    EXPECT_TRUE(window->close()) << "nothing loaded, nothing to ask";
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(ClosingTest, TitleNamesTheDocument)
{
    window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
    HDRMainWindow& w = *window;
    EXPECT_TRUE(w.windowTitle().endsWith("- V6.63.03376")) << w.windowTitle().toStdString();
    // The space and percent sign must reach the title unchanged.
    const QString single = makePicture("a 100%.tif");
    w.loadImage(single);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    const QString master = w.m_pExposureSeries->m_pMaster->m_strFilePath;
    // A picture as opened is no unsaved work: no mark before the name.
    EXPECT_TRUE(w.windowTitle().endsWith(" - " + master)) << "one picture: no count; " << w.windowTitle().toStdString();
    // Two more pictures join the series.
    for (int i = 0; i < 2; ++i) {
        auto* p = new CExposure;
        // CreateBuffer() takes no arguments, so the sizes are set beforehand.
        p->m_iWidth = w.m_pExposureSeries->m_pMaster->m_iWidth;
        p->m_iHeight = w.m_pExposureSeries->m_pMaster->m_iHeight;
        p->m_iWidthPrev = w.m_pExposureSeries->m_pMaster->m_iWidthPrev;
        p->m_iHeightPrev = w.m_pExposureSeries->m_pMaster->m_iHeightPrev;
        ASSERT_TRUE(p->CreateBuffer());
        // arg() applies to the literal alone, so a percent sign in the home path is left
        // untouched. No such file is created; the series just needs a name.
        p->m_strFilePath = home() + QString("/joined%1.tif").arg(i);
        w.m_pExposureSeries->AddExposure(p);
    }
    ASSERT_EQ(w.m_pExposureSeries->m_vecExposures.size(), 3);
    // The exposures were added directly to the series, so the title is refreshed by hand. Three
    // pictures less the master give (+2).
    w.updateWindowTitle();
    EXPECT_TRUE(w.windowTitle().endsWith(" - " + master + " (+2)")) << w.windowTitle().toStdString();

    // Saved as a project: its name without the mark; another preset marks it again.
    dialogAnswer = home() + "/trip.colorLumetra";
    ASSERT_TRUE(w.saveProjectAs());
    EXPECT_TRUE(w.windowTitle().endsWith(" - " + dialogAnswer)) << w.windowTitle().toStdString();
    // No refresh is called here: the click itself has to bring the mark back.
    chooseTile(2);
    EXPECT_TRUE(w.windowTitle().endsWith(" - *" + dialogAnswer)) << w.windowTitle().toStdString();

    // Batch processing leaves the title alone; the filter mode names nothing
    // but the unsaved mark.
    const QString before = w.windowTitle();
    MP_UI_SetIsBatchMode(1);
    // Without the project path a refresh would change the title, so an equal title shows that
    // batch mode skipped it.
    w.m_sProjectPath.clear();
    w.updateWindowTitle();
    EXPECT_EQ(w.windowTitle(), before);
    MP_UI_SetIsBatchMode(0);
    w.m_sPluginType = "FILTER";
    w.updateWindowTitle();
    // The mark is still there because the preset chosen above was never saved.
    EXPECT_TRUE(w.windowTitle().endsWith("- V6.63.03376 - *")) << w.windowTitle().toStdString();
    w.m_sPluginType.clear();

}

} // namespace
