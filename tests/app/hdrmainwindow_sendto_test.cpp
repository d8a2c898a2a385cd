#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "hdroptionswindow.h"
#include "options.h"

#include "MP_settings.h"

#include "ini_claim.h"
#include "recording_program.h"
#include "window_reports_test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>

#include <cstdlib>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SendToTest : public AppTest::WindowReportsTest
{
protected:
    // The temporary folder is a member and so already exists here, created under the original
    // TMPDIR.
    void SetUp() override
    {
        WindowReportsTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
        // Copied into a string at once, because the pointer from getenv may become invalid when
        // setenv changes the variable.
        if (const char* old = std::getenv("TMPDIR"))
            oldTmp = old;
        setenv("TMPDIR", tmp.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override
    {
        // The window goes first, while TMPDIR still names the folder it worked with.
        window.reset();
        // An empty string stands for "was not set"; a TMPDIR that was set but empty is therefore
        // removed as well.
        if (oldTmp.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", oldTmp.c_str(), 1);
        WindowReportsTest::TearDown();
    }
    HDRMainWindow& start()
    {
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
        return *window;
    }
    // Opens a picture and points external slot 0 at the recording program;
    // files go to the temporary export folder.
    HDRMainWindow& startWithPicture(const TestSupport::RecordingProgram& program, int format)
    {
        // The format is a combo box index; the tests expect 0 to give an 8-bit .tif, 1 a .jpg and
        // 2 a 16-bit .tiff.
        HDRMainWindow& w = start();
        source = picture(home() + "/first picture.png");
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_FALSE(source.isEmpty()) << "ImageMagick convert is needed";
        w.loadImage(source);
        w.m_pOptionsWindow->m_pExternalLineEdit[0]->setText(program.path());
        w.m_pOptionsWindow->m_pSaveFormatComboBox->setCurrentIndex(format);
        // Checked by default: files go next to the source picture.
        w.m_pOptionsWindow->m_pUseOriginalPathCheckBox->setChecked(false);
        return w;
    }
    // Writes one ini entry; its keys reach the disk when the local QSettings is destroyed on
    // return. With executable set, an empty file of that name is created in the apps folder, but
    // no execute permission is given: for being listed, its presence is enough.
    void registry(const QString& file, const QString& name, int family, int version, bool executable,
                  const QString& application = QString())
    {
        QDir().mkpath(home() + "/Lumetra Series");
        QDir().mkpath(home() + "/apps");
        QSettings ini(home() + "/Lumetra Series/" + file, QSettings::IniFormat);
        ini.setValue("Application", application.isEmpty() ? "id." + name : application);
        ini.setValue("Path", home() + "/apps");
        ini.setValue("Display_Name", name);
        ini.setValue("Version_Family", family);
        ini.setValue("Version_Version", version);
        if (executable)
            QFile(home() + "/apps/" + name).open(QIODevice::WriteOnly);
    }
    // Ends in a slash so that file names can be appended directly; the user id is part of the
    // folder name.
    QString exportFolder() const { return tmp.path() + "/COLORLumetraExport-" + QString::number(::getuid()) + "/"; }

    QTemporaryDir tmp;
    std::string oldTmp;
    QString source;
};

} // namespace

// Expected order: families ascend 0, 1, 2, maximum, and within family 0 version 4 (AppB4) precedes
// version 2 (AppA2). Codes 1/3 and 1/5 are left out although their files exist, as are a negative
// family, an entry without its program file and an ini without keys.
TEST_F(SendToTest, FamilyApplicationsAreListedByCodeAndTheChoiceIsRemembered)
{
    registry("a.ini", "AppA2", 0, 2, true);
    registry("b.ini", "AppB4", 0, 4, true);
    registry("c.ini", "AppC", 2, 0, true);
    registry("d.ini", "Self", 1, 3, true);
    registry("e.ini", "Five", 1, 5, true);
    registry("f.ini", "NoProgram", 0, 4, false);
    // Both entries share name, code and program file and differ only in the application id, which
    // shows that equal names are not merged.
    registry("g.ini", "Dup", 1, 1, true, "first");
    registry("h.ini", "Dup", 1, 1, true, "second");
    registry("i.ini", "Negative", -1, 1, true);
    QFile(home() + "/Lumetra Series/j.ini").open(QIODevice::WriteOnly); // no keys at all
    registry("k.ini", "Claims", 0, 4, true);
    {
        // Without the added value this entry would be listed like AppB4, so its absence below
        // comes from that value alone.
        QFile claims(home() + "/Lumetra Series/k.ini"); // a value that would reserve gigabytes
        ASSERT_TRUE(claims.open(QIODevice::Append));
        claims.write("[General]\nnote=" + TestSupport::IniValueClaimingGigabytes() + "\n");
    }
    // The largest int as family must still sort last; a sort key calculated from family and
    // version could overflow here.
    registry("l.ini", "LastFamily", std::numeric_limits<int>::max(), 0, true);
    // The unnamed QSettings is destroyed at the end of the statement, so the choice is on disk
    // before the window starts.
    QSettings(userFolder() + "selectedexternal.ini", QSettings::IniFormat).setValue("Selected", "Dup");

    HDRMainWindow& w = start();
    EXPECT_EQ(w.m_LumetraSeriesNames, (QStringList{"AppB4", "AppA2", "Dup", "Dup", "AppC", "LastFamily"}));
    EXPECT_EQ(w.m_LumetraSeriesApplications,
              (QStringList{"id.AppB4", "id.AppA2", "first", "second", "id.AppC", "id.LastFamily"}));
    ASSERT_EQ(w.selectedLumetraComboBox->count(), 6);
    EXPECT_EQ(w.selectedLumetraComboBox->currentIndex(), 3) << "the later of two equal names";

    // Changing the index is enough to store the choice, and what is stored is the name, not the
    // position.
    w.selectedLumetraComboBox->setCurrentIndex(1);
    const QJsonObject ini = TestSupport::readIniWithPython(userFolder() + "selectedexternal.ini");
    EXPECT_EQ(ini.value("General").toObject().value("Selected").toString(), "AppA2");
}

TEST_F(SendToTest, WithoutFamilyApplicationsNothingIsOfferedOrWritten)
{
    HDRMainWindow& w = start();
    EXPECT_TRUE(w.m_LumetraSeriesNames.isEmpty());
    w.setupToolBar(true);
    EXPECT_FALSE(w.toolBar->actions().contains(w.sendResultImageToLumetraAct));
    // Even a direct call must not create the file when there is nothing to select.
    w.SaveSelectedLumetraVersionToIni();
    EXPECT_FALSE(QFile::exists(userFolder() + "selectedexternal.ini"));
}

TEST_F(SendToTest, AnExternalSlotGetsExactlyTheWrittenFileFromAPrivateFolder)
{
    const TestSupport::RecordingProgram program(home());
    HDRMainWindow& w = startWithPicture(program, 2);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_TRUE(w.sendResultImageToAct->isEnabled());

    // Slots are counted from 1 here, so 1 means the line edit at index 0.
    w.sendResultImageToNoAction(1);
    const QString first = exportFolder() + "first picture.tiff";
    // Comparing the whole list also proves that the space in the file name does not split it into
    // two arguments.
    EXPECT_EQ(program.arguments(), QStringList{first});
    EXPECT_EQ(AppTest::identify(first), "600 520 16");
    struct stat info = {};
    ASSERT_EQ(::lstat(QFile::encodeName(exportFolder()).constData(), &info), 0);
    // The mask drops the file type bits; 0700 leaves access to the owner only.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // What else lies there is not ours: a foreign file, a picture of another
    // kind and a link (whose target must stay untouched) survive the next send.
    QFile(exportFolder() + "notes.txt").open(QIODevice::WriteOnly);
    QFile(exportFolder() + "other.jpeg").open(QIODevice::WriteOnly);
    const QString target = home() + "/precious.tif";
    QFile(target).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(target, exportFolder() + "link.tif"));
    program.reset();
    // The new format changes the extension, so the second file cannot simply overwrite the first;
    // if the .tiff is gone, it was deleted.
    w.m_pOptionsWindow->m_pSaveFormatComboBox->setCurrentIndex(1);
    w.sendResultImageTo();
    const QString second = exportFolder() + "first picture.jpg";
    EXPECT_EQ(program.arguments(), QStringList{second});
    EXPECT_EQ(AppTest::identify(second), "600 520 8");
    EXPECT_FALSE(QFile::exists(first)) << "the earlier send's file is removed";
    EXPECT_TRUE(QFile::exists(exportFolder() + "notes.txt"));
    EXPECT_TRUE(QFile::exists(exportFolder() + "other.jpeg"));
    EXPECT_TRUE(QFileInfo(exportFolder() + "link.tif").isSymLink());
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_TRUE(reports.isEmpty()) << reports.join("; ").toStdString();
}

TEST_F(SendToTest, TheMasterFolderGetsPrefixedNamesAndNeverLosesAFile)
{
    const TestSupport::RecordingProgram program(home());
    HDRMainWindow& w = startWithPicture(program, 0);
    w.m_pOptionsWindow->m_pUseOriginalPathCheckBox->setChecked(true);
    w.m_pOptionsWindow->m_pExportPrefixLineEdit->setText("Export");
    // An empty suffix must add nothing, not even a separator: "Export" + "_" + "first picture" +
    // ".tif".
    w.m_pOptionsWindow->m_pExportSuffixLineEdit->setText("");
    w.sendResultImageTo();
    const QString plain = home() + "/Export_first picture.tif";
    EXPECT_EQ(program.arguments(), QStringList{plain});
    EXPECT_EQ(AppTest::identify(plain), "600 520 8");

    program.reset();
    // The plain name is now taken, so the same send has to add date and time (eight digits,
    // underscore, six digits) and leave the first file in place.
    w.sendResultImageTo();
    const QStringList args = program.arguments();
    ASSERT_EQ(args.size(), 1);
    // The home path is escaped because it may contain characters with a meaning in a regular
    // expression.
    EXPECT_TRUE(QRegularExpression("^" + QRegularExpression::escape(home()) +
                                   "/Export_first picture_\\d{8}_\\d{6}\\.tif$")
                    .match(args[0])
                    .hasMatch())
        << args[0].toStdString();
    EXPECT_TRUE(QFile::exists(args[0]));
    EXPECT_TRUE(QFile::exists(plain));
}

TEST_F(SendToTest, ProgramsThatAreNoAbsoluteExecutableAreRefused)
{
    const TestSupport::RecordingProgram program(home());
    HDRMainWindow& w = startWithPicture(program, 0);
    const QString plainFile = home() + "/not executable";
    QFile(plainFile).open(QIODevice::WriteOnly);
    // In turn: a bare name, a command line with arguments, an absolute path to nothing, and an
    // existing file without execute permission.
    for (const QString& bad : {QString("record-argv"), QString("sh -c 'touch pwned'"), home() + "/missing", plainFile}) {
        SCOPED_TRACE(bad.toStdString());
        reports.clear();
        w.m_pOptionsWindow->m_pExternalLineEdit[0]->setText(bad);
        w.sendResultImageToNo(1);
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports[0], bad + ": App konnte nicht gestartet werden.");
    }
    EXPECT_FALSE(program.ran());
    EXPECT_FALSE(QFile::exists(exportFolder() + "first picture.tif")) << "checked before anything is written";

    // Without a program the message says so and where it is set; nothing is
    // written beside the picture either (where files go by default).
    w.m_pOptionsWindow->m_pUseOriginalPathCheckBox->setChecked(true);
    w.m_pOptionsWindow->m_pExternalLineEdit[0]->setText(QString());
    reports.clear();
    // A disabled QAction ignores trigger(), so the message also shows that the action stays
    // enabled without a program.
    w.sendResultImageToAct->trigger();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0], "Es ist kein externes Programm eingestellt.\nEs wird unter Extras > Einstellungen... im "
                          "Reiter „Export“ festgelegt.");
    // The source picture is a .png in this same folder and does not match the filter.
    EXPECT_EQ(QDir(home()).entryList({"*.tif"}), QStringList());
}

TEST_F(SendToTest, NothingIsStartedWhenTheResultWasNotWritten)
{
    const TestSupport::RecordingProgram program(home());
    HDRMainWindow& w = startWithPicture(program, 0);
    // The program itself is valid, so the refusal can only come from the extension.
    EXPECT_FALSE(w.saveResultImageAndSendTo(program.path(), false, ".xyz"));
    EXPECT_EQ(reports.size(), 1);

    reports.clear();
    w.m_bExampleProject = true;
    w.sendResultImageTo();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0], "Beispielprojekte können nicht exportiert werden.");
    // Reset so that the next case is not stopped by the example project check instead of the
    // unknown host.
    w.m_bExampleProject = false;

    // An unknown host application sends nowhere.
    w.m_sImportApplication = "Somebody";
    w.SendToImportApplication();
    // A started program runs as a separate process and needs time to leave its record; checking at
    // once could miss it.
    QThread::msleep(300);
    EXPECT_FALSE(program.ran());
}

TEST_F(SendToTest, TheChosenFamilyApplicationAndTheHostGetTheFile)
{
    const TestSupport::RecordingProgram family(home(), "family-app");
    // No placeholder file is requested, because QFile::copy below does not overwrite an existing
    // file and would leave the empty one in place.
    registry("family.ini", "family-app", 0, 4, false, family.path());
    QDir().mkpath(home() + "/apps");
    QFile::copy(family.path(), home() + "/apps/family-app");
    const TestSupport::RecordingProgram program(home());
    HDRMainWindow& w = startWithPicture(program, 1);
    ASSERT_EQ(w.m_LumetraSeriesNames, QStringList{"family-app"});
    w.sendResultImageToLumetra();
    EXPECT_EQ(family.arguments(), QStringList{exportFolder() + "first picture.jpg"});

    // Back to the host the pictures came from: its slot (entry 2) is chosen.
    w.m_pOptionsWindow->m_pExternalLineEdit[1]->setText(program.path());
    w.m_sImportApplication = "HostEditor";
    w.SendToImportApplication();
    EXPECT_EQ(program.arguments(), QStringList{exportFolder() + "first picture.jpg"});
    // Slots 0 and 1 both hold the same program here, so the recorded arguments cannot tell them
    // apart; only this index shows which slot was chosen.
    EXPECT_EQ(w.m_pOptionsWindow->m_iExternalIndex, 1);
    EXPECT_TRUE(COptions::getInstance().m_bPreviewMode) << "the preview mode is as it was";
}
