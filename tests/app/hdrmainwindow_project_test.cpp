// The project commands of the main window: saving, opening and resetting
// the work through the window's own actions, questions and dialogs.
#include "hdrmainwindow.h"

#include "exposure.h"
#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdrinfodockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "PPGrainPanel.h"
#include "options.h"
#include "project/projectmanager.h"
#include "postprocessing/CPostProcessing.h"

#include "MP_settings.h"

#include "app_test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

#include <memory>

namespace {

// Drives a real main window through loading, changing, saving, opening and resetting work, and
// checks the files, the window's state and what it told or asked the user. The static hooks of the
// window replace its message boxes, save question and file dialog: they record each call in the
// fixture's lists and return the answer a test has put in place beforehand. A test therefore sets
// answer and dialogAnswer first, triggers the command, then reads messages, questions and dialogs.
// The lists grow until a test clears them, so checks for an exact list depend on a clear before
// the command.
class ProjectCommandsTest : public AppTest::HomeTest
{
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        MP_ResetSettingsToStaticValues();
        // Comes after the reset of the settings, so that the mode holds whatever value the reset
        // leaves behind.
        MP_UI_SetAskForSaveProjectMode(1); // as the engine starts up
        COptions::getInstance();
        // The load errors and the project messages go into one list without their titles, so an
        // empty list means that neither hook has reported anything.
        HDRMainWindow::s_LoadErrorReport = [this](const QString&, const QString& text) { messages << text; };
        HDRMainWindow::s_ProjectMessage = [this](const QString&, const QString& text) { messages << text; };
        HDRMainWindow::s_ProjectSaveQuestion = [this](bool withCancel) {
            questions << withCancel;
            return answer;
        };
        // The start path is recorded behind "save:" or "open:", so one list shows both which
        // dialog was asked for and where it would have started. Nothing blocks on a real dialog.
        HDRMainWindow::s_ProjectFileDialog = [this](const QString& start, const QString&, bool save) {
            dialogs << (save ? "save:" : "open:") + start;
            return dialogAnswer;
        };
        // Built after the hooks are in place, so that whatever the constructor reports or asks
        // reaches the fixture too.
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
    }
    void TearDown() override
    {
        // The window goes first, while the hooks and the options it may still use exist. The hooks
        // are static and capture this fixture, so they must be emptied before it dies, or a later
        // window would call into a destroyed object.
        window.reset();
        HDRMainWindow::s_LoadErrorReport = nullptr;
        HDRMainWindow::s_ProjectMessage = nullptr;
        HDRMainWindow::s_ProjectSaveQuestion = nullptr;
        HDRMainWindow::s_ProjectFileDialog = nullptr;
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }
    // Has ImageMagick draw a gradient of 37 x 23 pixels under the home folder; the extension in
    // the name selects the file format. A convert that fails or cannot be started gives a non-zero
    // code and so a null string, which callers check before loading. A subfolder in the name must
    // already exist.
    QString makePicture(const QString& name)
    {
        const QString path = QDir(QDir::homePath()).filePath(name);
        const int rc = QProcess::execute("convert", {"-size", "37x23", "gradient:red-blue", "-depth", "16", path});
        return rc == 0 ? path : QString();
    }
    QByteArray picture() const
    {
        // Needs a loaded series with at least one exposure. Six bytes are taken per pixel, so a
        // picture of 37 x 23 gives 37 * 23 * 6 = 5106 bytes. The width is widened before
        // multiplying, so the product is not computed in int. QByteArray copies the bytes, so the
        // result outlives the series.
        const CExposure* e = window->m_pExposureSeries->m_vecExposures[0];
        return QByteArray(reinterpret_cast<const char*>(e->m_pBuffer), qsizetype(e->m_iWidth) * e->m_iHeight * 6);
    }
    // A change of the work: another preset clicked on its tile. The program
    // marks the recalculated work unsaved.
    void change()
    {
        // The counter rises before it is used: the first call in a test clicks tile 1, the next
        // one tile 2. No tile is clicked twice in a test, so a call does not select the preset of
        // an earlier one again.
        HDRPresetGroupBox* tile = window->m_pPresetsDockWidget->GetPresetGroupBox(++m_uiTile);
        AppTest::sendMouse(tile->m_pLabel, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        AppTest::sendMouse(tile->m_pLabel, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);
        EXPECT_EQ(window->m_pCurrentPostProcessing, tile->m_pPostProcessing);
        EXPECT_TRUE(window->saveProjectAct->isEnabled());
    }
    unsigned m_uiTile = 0;

    std::unique_ptr<HDRMainWindow> window;
    QStringList messages;
    QList<bool> questions;
    QStringList dialogs;
    // What the save question returns: 1 saves first, 0 gives the work up, -1 cancels the command.
    // The default of 0 lets tests that don't care about the question go on.
    int answer = 0;
    // The path the file dialog returns. Left null, it acts as a dialog the user has cancelled.
    QString dialogAnswer;
};

} // namespace

TEST_F(ProjectCommandsTest, SaveAsThenOpenRestoresThePictureAndTheSavedState)
{
    HDRMainWindow& w = *window;
    const QString photo = makePicture("photo.tif");
    ASSERT_FALSE(photo.isEmpty()) << "ImageMagick convert is needed";
    w.loadImage(photo);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_TRUE(w.saveProjectAsAct->isEnabled()) << "loaded pictures can be saved as a project";
    change();
    // Taken before the save, because the reset further down deletes the series these bytes and the
    // size come from.
    const QByteArray before = picture();
    const int width = w.m_pExposureSeries->m_iWidth, height = w.m_pExposureSeries->m_iHeight;

    dialogAnswer = QDir::homePath() + "/Trip"; // chosen without the extension
    ASSERT_TRUE(w.saveProjectAs());
    ASSERT_EQ(dialogs.size(), 1);
    // Named after the picture, in the picture's folder: no folder is remembered yet.
    EXPECT_EQ(dialogs[0], "save:" + QDir::homePath() + "/photo");
    const QString project = QDir::homePath() + "/Trip.colorLumetra";
    EXPECT_EQ(w.Project().m_strProjectFile, project);
    EXPECT_TRUE(QFile::exists(project));
    // The picture data lies outside the project file, in a folder beside it with the same base
    // name: Trip.colorLumetra goes with Trip.colordata. Both must stay together for the project to
    // open.
    EXPECT_TRUE(QFileInfo(QDir::homePath() + "/Trip.colordata/CMap0000.dat").isFile());
    EXPECT_FALSE(w.saveProjectAct->isEnabled()) << "saved work has no unsaved changes";
    EXPECT_TRUE(w.windowTitle().endsWith(project)) << w.windowTitle().toStdString();

    // The start page: nothing unsaved, no question, the start screen.
    ASSERT_TRUE(w.newProjectFromAction());
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(w.m_pExposureSeries, nullptr);
    EXPECT_TRUE(w.Project().m_strProjectFile.isEmpty());
    EXPECT_FALSE(w.saveProjectAsAct->isEnabled());
    EXPECT_FALSE(w.m_pInfoDockWidgetStart->isHidden());

    // The project handed over by path (command line, drop) opens as saved.
    ASSERT_TRUE(w.InterpretReceivedMessage(project, false));
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.m_pExposureSeries->m_iWidth, width);
    EXPECT_EQ(w.m_pExposureSeries->m_iHeight, height);
    EXPECT_EQ(picture().size(), before.size());
    EXPECT_EQ(w.Project().m_strProjectFile, project);
    EXPECT_FALSE(w.saveProjectAct->isEnabled());
    EXPECT_TRUE(w.saveProjectAsAct->isEnabled());
    EXPECT_FALSE(w.m_pImagePreview->IsEmpty()) << "the opened picture shows";
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
}

TEST_F(ProjectCommandsTest, TheSaveQuestionNeverDiscardsWorkWhoseSaveDidNotHappen)
{
    HDRMainWindow& w = *window;
    const QString photo = makePicture("work.png");
    ASSERT_FALSE(photo.isEmpty());
    w.loadImage(photo);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    change();
    // Kept to compare identity: the same pointer afterwards shows that the work was neither
    // dropped nor loaded anew.
    CExposureSeries* series = w.m_pExposureSeries;

    struct Case
    {
        const char* what;
        int answer;
        QString dialog;
        bool resets;
    };
    // Three ways for a save not to happen: the question is cancelled, the question is answered
    // with yes but the name dialog returns nothing, or a name is chosen in a place where no folder
    // can be created. In all of them the command must return false.
    const Case cases[] = {
        {"Abbrechen", -1, QString(), false},
        {"Ja, name dialog cancelled", 1, QString(), false},
        {"Ja, folder not writable", 1, "/proc/no/such/folder/x.colorLumetra", false},
    };
    for (const Case& c : cases) {
        questions.clear();
        messages.clear();
        answer = c.answer;
        dialogAnswer = c.dialog;
        EXPECT_FALSE(w.newProject()) << c.what;
        // Checked before the second command, which asks again. The list must hold one entry, and
        // its true says that the question offered a cancel.
        EXPECT_EQ(questions, QList<bool>{true}) << c.what;
        EXPECT_EQ(w.m_pExposureSeries, series) << c.what << ": the work stays";
        EXPECT_TRUE(w.saveProjectAct->isEnabled()) << c.what << ": still unsaved";
        // Opening another project asks the same question and stops the same way.
        EXPECT_FALSE(w.openProject(QDir::homePath() + "/other.colorLumetra")) << c.what;
        EXPECT_EQ(w.m_pExposureSeries, series) << c.what;
    }
    // The messages are cleared at the start of each round, so what is left here comes from the
    // last case, the folder that cannot be written.
    EXPECT_FALSE(messages.isEmpty()) << "the failed save was reported";

    // Loading another picture starts a new project: it asks the same question,
    // and a cancel keeps the work and loads nothing.
    const QString other = makePicture("other.png");
    ASSERT_FALSE(other.isEmpty());
    questions.clear();
    answer = -1;
    w.loadImage(other);
    EXPECT_EQ(questions, QList<bool>{true});
    EXPECT_EQ(w.m_pExposureSeries, series);
    EXPECT_TRUE(w.saveProjectAct->isEnabled());

    answer = 0; // "Nein": the work is given up on purpose
    EXPECT_TRUE(w.newProject());
    EXPECT_EQ(w.m_pExposureSeries, nullptr);
    EXPECT_FALSE(w.saveProjectAct->isEnabled());
}

TEST_F(ProjectCommandsTest, RecoveryProjectWrittenByTheCrashPathOpensAtTheNextStart)
{
    HDRMainWindow& w = *window;
    const QString recovery = w.m_sUserFolder + "Recover.colorLumetra";
    EXPECT_FALSE(w.SaveProjectFromFilePath(recovery)) << "nothing loaded, nothing to recover";
    EXPECT_FALSE(QFile::exists(recovery));

    const QString photo = makePicture("crash.png");
    ASSERT_FALSE(photo.isEmpty());
    w.loadImage(photo);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    change();
    // Copied now, since the series is destroyed together with the window below.
    const int width = w.m_pExposureSeries->m_iWidth;
    ASSERT_TRUE(w.SaveProjectFromFilePath(recovery));
    ASSERT_TRUE(QFile::exists(recovery));
    // Ends the first window before the second is built, as a restart would. The reference w is
    // dangling from here on, so the rest goes through window.
    window.reset();

    // Must be set before the window is built, because the constructor asks the question and loads
    // the recovery project. It is emptied right afterwards so that no later window in this process
    // inherits the answer.
    HDRMainWindow::s_RecoveryQuestion = [] { return true; };
    window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
    HDRMainWindow::s_RecoveryQuestion = nullptr;
    ASSERT_NE(window->m_pExposureSeries, nullptr) << "the recovered work is loaded";
    EXPECT_EQ(window->m_pExposureSeries->m_iWidth, width);
    EXPECT_FALSE(QFile::exists(recovery)) << "opened, so the recovery copy is gone";
    EXPECT_TRUE(window->Project().m_strProjectFile.isEmpty()) << "the recovered work has no file of its own";
    EXPECT_TRUE(window->saveProjectAct->isEnabled()) << "and counts as unsaved";
}

TEST_F(ProjectCommandsTest, FileDialogsStartInTheRememberedThePicturesOrTheUsersPicturesFolder)
{
    HDRMainWindow& w = *window;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Guards the comparisons below: the pictures folder has to lie in the home folder the test
    // runs in.
    ASSERT_TRUE(pictures.startsWith(QDir::homePath()));
    EXPECT_EQ(w.DialogStartFolder(QString()), pictures) << "nothing loaded, nothing remembered";
    EXPECT_EQ(w.DialogStartFolder(QDir::homePath() + "/gone"), pictures) << "a remembered folder that is gone";
    // dialogAnswer is still null, so the dialog counts as cancelled and only its start folder
    // matters.
    w.openProject(); // the open dialog of an empty start
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0], "open:" + pictures);

    ASSERT_TRUE(QDir().mkpath(QDir::homePath() + "/shots"));
    const QString photo = makePicture("shots/photo.png");
    ASSERT_FALSE(photo.isEmpty());
    w.loadImage(photo);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.DialogStartFolder(QString()), QDir::homePath() + "/shots");
    // A remembered folder that exists wins over the folder of the loaded picture.
    EXPECT_EQ(w.DialogStartFolder(QDir::tempPath()), QDir::tempPath());
}

TEST_F(ProjectCommandsTest, DamagedProjectIsReportedAndLeavesTheStartScreen)
{
    HDRMainWindow& w = *window;
    const QString photo = makePicture("damaged.png");
    ASSERT_FALSE(photo.isEmpty());
    w.loadImage(photo);
    change();
    const QString project = QDir::homePath() + "/Damaged.colorLumetra";
    ASSERT_TRUE(w.SaveProjectFromFilePath(project));
    // The preset change may still count as unsaved, so the question is answered with no and the
    // reset goes ahead.
    answer = 0;
    ASSERT_TRUE(w.newProject());

    QFile piece(QDir::homePath() + "/Damaged.colordata/CMap0000.dat");
    // Cuts the picture data to half its length while the project file itself stays whole, so the
    // damage can only show when the data is read.
    ASSERT_TRUE(piece.resize(piece.size() / 2));
    EXPECT_FALSE(w.openProject(project));
    EXPECT_TRUE(messages.contains("Projektdateien unvollständig.")) << messages.join("; ").toStdString();
    EXPECT_EQ(w.m_pExposureSeries, nullptr);
    EXPECT_TRUE(w.Project().m_strProjectFile.isEmpty());
    EXPECT_FALSE(w.saveProjectAct->isEnabled());

    // The same message in the English interface: asked under the context the
    // translation file holds it in.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(LUMETRA_BUILD_DIR "/translations/vezurizere_en_GB.qm")));
    QCoreApplication::installTranslator(&english);
    messages.clear();
    EXPECT_FALSE(w.openProject(project));
    QCoreApplication::removeTranslator(&english);
    EXPECT_TRUE(messages.contains("Project files incomplete.")) << messages.join("; ").toStdString();
}

// An older project may lack the general keys, each of which has its
// default; a project without one of the sections every save writes was cut
// short or damaged: it is reported, and the work on screen stays.
TEST_F(ProjectCommandsTest, AProjectWithoutAGeneralKeyOpensOneWithoutASectionIsDamaged)
{
    HDRMainWindow& w = *window;
    const QString photo = makePicture("older.png");
    ASSERT_FALSE(photo.isEmpty());
    const QString project = QDir::homePath() + "/Older.colorLumetra";
    w.loadImage(photo);
    ASSERT_TRUE(w.SaveProjectFromFilePath(project));
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The complete file is kept in memory, so each round starts from it and lacks just the one
    // entry it removes.
    const QByteArray saved = file.readAll();
    file.close();
    const struct
    {
        const char* removed;
        bool opens;
    } cases[] = {
        {"Version", true},       {"SaveMode", true},           {"PostProcessing", true},
        {"IsActualProjectUndo", true},                         {"ExposureDock", false},
        {"OperatorDock", false}, {"PostProcessingDock", false}, {"PresetsDock", false},
        {"Filter", false},       {"ExposureSeries", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(saved);
        file.close();
        // The temporary QSettings writes the file back when it is destroyed at the end of this
        // statement, before the project is opened. remove() takes a key or a whole section with
        // its keys, and matches full names: removing "PostProcessing" leaves the section
        // "PostProcessingDock" alone.
        QSettings(project, QSettings::IniFormat).remove(QString::fromLatin1(c.removed));
        // Puts fresh work on screen in each round, so that the pointer taken below belongs to this
        // round and not to a project opened in the one before.
        w.loadImage(photo);
        ASSERT_NE(w.m_pExposureSeries, nullptr);
        CExposureSeries* series = w.m_pExposureSeries;
        messages.clear();
        EXPECT_EQ(w.openProject(project), c.opens);
        if (c.opens) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
            EXPECT_EQ(w.Project().m_strProjectFile, project);
        } else {
            EXPECT_EQ(messages, QStringList{"Projektdateien unvollständig."});
            EXPECT_EQ(w.m_pExposureSeries, series) << "the work on screen stays";
        }
    }
}

// A new project resets the grain only while the option asks for it; the
// grain area follows the switches either way.
TEST_F(ProjectCommandsTest, ANewProjectResetsTheGrainWhenTheOptionIsOn)
{
    HDRMainWindow& w = *window;
    PPGrainPanel& grain = *w.m_pPostProcessingDockWidget->GrainPanel();
    const QString photo = makePicture("grain.png");
    ASSERT_FALSE(photo.isEmpty());
    for (const bool option : {false, true}) {
        SCOPED_TRACE(option);
        w.loadImage(photo); // a reset without pictures has nothing to do
        w.m_pOptionsWindow->m_pResetGrainEngineCheckBox->setChecked(option);
        // The clicks toggle, so they switch the grain on only if it was off before. Every round
        // must therefore begin with both switches off.
        grain.m_pGrainAnalogButton->click();
        grain.m_pGrainFraktalButton->click();
        grain.m_apGrainAnalogFormButtons[2]->click();
        answer = 0;
        ASSERT_TRUE(w.newProject());
        EXPECT_EQ(grain.m_pGrainAnalogButton->isChecked(), !option);
        EXPECT_EQ(grain.m_pGrainFraktalButton->isChecked(), !option);
        EXPECT_EQ(grain.m_apGrainAnalogFormButtons[2]->isChecked(), !option);
        EXPECT_EQ(grain.m_pGrainAnalogRandomButton->isEnabled(), !option);
        // With the option off the grain has survived the new project. It is reset by hand here, or
        // the clicks of the next round would switch it off instead of on.
        if (!option) {
            grain.GrainAnalogReset();
            grain.GrainFraktalReset();
        }
    }
}

// The build makes three example projects beside the program; each action
// opens its own, in the post-processing view with the preset it was saved
// with, and a save never overwrites it.
TEST_F(ProjectCommandsTest, EachExampleOpensFromItsActionAndIsNeverOverwritten)
{
    // The engine's settings as the program's start gives them: the examples
    // must open in the program, which reads picture data packed.
    MP_SetStartupSettings();
    HDRMainWindow& w = *window;
    w.m_sProgramTextureFolder = w.m_sUserFolder + "no-program-textures/";
    const QString example = HDRMainWindow::ExampleProjectPath(3);
    ASSERT_TRUE(QFileInfo::exists(example)) << "the build makes " << example.toStdString();
    QFile file(example);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes of the example before the refused save, compared with a second reading afterwards.
    const QByteArray before = file.readAll();
    file.close();
    for (QAction* a : {w.example1Act, w.example2Act, w.example3Act})
        EXPECT_TRUE(a->isEnabled());

    w.example3Act->trigger();
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.m_pExposureSeries->m_iWidth, 512);
    EXPECT_EQ(w.m_pExposureSeries->m_iHeight, 512);
    EXPECT_TRUE(w.postProcessingAct->isChecked());
    ASSERT_NE(w.m_pCurrentPostProcessing, nullptr);
    EXPECT_EQ(w.m_pCurrentPostProcessing->m_strDisplayName, "Analogfilm");
    EXPECT_FALSE(w.m_pImagePreview->IsEmpty());
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();

    // The opened example has a project file, yet saving to it must return false and give the
    // message, leaving the file byte for byte as it was.
    EXPECT_FALSE(w.saveProject());
    EXPECT_EQ(messages, QStringList{"Beispielprojekte können nicht überschrieben werden."});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();

    // Another example opens in its place, with its own picture and preset.
    w.example1Act->trigger();
    ASSERT_NE(w.m_pCurrentPostProcessing, nullptr);
    EXPECT_EQ(w.m_pCurrentPostProcessing->m_strDisplayName, "Klare Weite");
    EXPECT_EQ(w.Project().m_strProjectFile, HDRMainWindow::ExampleProjectPath(1));
}
