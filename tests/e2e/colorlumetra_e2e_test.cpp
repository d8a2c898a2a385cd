// Starts the real program as a user would, with a home folder of its own.
#include "gui_test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>

#include <csignal>

namespace {

// Runs the built executable as a child process and judges it from outside, by its exit, its
// console output and the files it leaves in a temporary home folder. The fixture prepares the
// environment and each test then starts the process itself with its own arguments. One run ends by
// itself; the others are ended with SIGTERM, but only after "Startup-Time:" has appeared on the
// console. Files are read back for their contents after the process has ended.
const QString kProgram = QStringLiteral(LUMETRA_BUILD_DIR "/bin/ColorLumetra");

class ProgramRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QFile::exists(kProgram)) << kProgram.toStdString();
        // Starts from the caller's environment so that search paths and the like survive; only the
        // entries below are replaced.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LUMETRA_SPLASH_DELAY_MS", "0");
        // The log check for "Selected Locale: de_DE" rests on this value, while the installation
        // run has to override it with -Lang_FR and store fr_FR.
        env.insert("LANG", "de_DE.UTF-8");
        process.setProcessEnvironment(env);
        // With both channels merged, one readAll() returns standard output and standard error in
        // the order they arrived.
        process.setProcessChannelMode(QProcess::MergedChannels);
    }
    QString userFolder() const { return home.path() + "/Zarod Lumetra 6 Pro/"; }

    // Declared before the process, so it is destroyed after it: when a test stops early, QProcess
    // first kills the child, and only then is its home folder removed.
    QTemporaryDir home;
    QProcess process;
};

TEST_F(ProgramRun, InstallationRunWritesItsFilesAndEnds)
{
    process.start(kProgram, {"-InitializeAndExit", "-Lang_FR"});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    const QJsonObject plugin = TestSupport::readIniWithPython(userFolder() + "plugin.ini");
    EXPECT_EQ(plugin.value("General").toObject().value("ApplicationPath").toString(),
              QStringLiteral(LUMETRA_BUILD_DIR "/bin"));
    const QJsonObject language = TestSupport::readIniWithPython(userFolder() + "language.ini");
    EXPECT_EQ(language.value("General").toObject().value("locale").toString().toStdString(), "fr_FR");
    const QJsonObject family =
        TestSupport::readIniWithPython(home.path() + "/Lumetra Series/Zarod Lumetra 6 Pro.ini").value("General").toObject();
    // These keys need only be present; of their values just the display name is compared.
    for (const char* key : {"Path", "Display_Name", "Application", "Version_Family", "Version_Version",
                            "Version_Major", "Version_Minor", "Version_Build"})
        EXPECT_TRUE(family.contains(key)) << key;
    EXPECT_EQ(family.value("Display_Name").toString().toStdString(), "ColorLumetra");
    EXPECT_FALSE(QFile::exists(userFolder() + "startup.log")) << "the installation run starts nothing else";
}

TEST_F(ProgramRun, StartsShowsItsWindowAndShutsDownCleanlyOnTerminate)
{
    QElapsedTimer clock;
    clock.start();
    process.start(kProgram, {});
    ASSERT_TRUE(process.waitForStarted(10000));
    QByteArray output;
    // The text is collected across reads because the marker may arrive in pieces. The clock was
    // started before the process, so the 30 seconds include its launch.
    while (!output.contains("Startup-Time:") && clock.elapsed() < 30000) {
        process.waitForReadyRead(200);
        output += process.readAll();
    }
    ASSERT_TRUE(output.contains("Startup-Time:")) << output.toStdString();
    // The window is shown on the first turn of the event loop.
    QThread::msleep(300);
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(20000));
    // Picks up what was written during shutdown, which the check for "Termination requested" may
    // need.
    output += process.readAll();
    // A process that SIGTERM kills outright is reported as CrashExit, so NormalExit shows that the
    // signal was handled.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("Termination requested"));

    QFile log(userFolder() + "startup.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << "the first start has its log";
    const QByteArray logText = log.readAll();
    EXPECT_TRUE(logText.startsWith("Programm-ID: COLOR_LUMETRA_6_3_V935OZE1\nProgramm-Version: 6.63.3376\n"));
    EXPECT_TRUE(logText.contains("Selected Locale: de_DE"));
    EXPECT_TRUE(logText.contains(" ms - MainWindow Init"));
    // The style readers' lines (the defaults: no "stylecode.ini" yet) stand
    // inside the step that reads them, in their order.
    const QRegularExpression styleStep(
        "\\d+ ms - Create m_pHDRStatistic\n"
        "StyleCodeFromFolderSettings: 2\nStyleColorFromFolderSettings: 5f5f5f\n"
        "StyleBorderFromFolderSettings: 0\nStyleFontSizeFromFolderSettings: 1\n"
        "\\d+ ms - setStyleSheetFromCSS\n");
    EXPECT_TRUE(styleStep.match(QString::fromUtf8(logText)).hasMatch()) << logText.toStdString();
    // The docks' steps are logged there too.
    EXPECT_TRUE(logText.contains(" ms - createShortCuts\n"));
    EXPECT_TRUE(logText.contains(" ms - Clear Data\n"));
    EXPECT_TRUE(logText.contains(" ms - SetupDockWidgetByMode\n"));
    EXPECT_TRUE(logText.contains("Starting..."));
    EXPECT_TRUE(QFile::exists(userFolder() + "window.ini")) << "closing saved the layout";
    EXPECT_EQ(TestSupport::readIniWithPython(userFolder() + "options.ini").value("external").toObject().size(), 29);
}

} // namespace

TEST_F(ProgramRun, OpensThePictureItIsStartedWith)
{
    const QString picture = home.path() + "/start picture.png";
    ASSERT_EQ(QProcess::execute("convert", {"-size", "600x400", "gradient:red-blue", picture}), 0)
        << "ImageMagick convert is needed";
    QElapsedTimer clock;
    clock.start();
    process.start(kProgram, {picture});
    ASSERT_TRUE(process.waitForStarted(10000));
    QByteArray output;
    // The short side grows from 400 to 500, a factor of 1.25, so the width becomes 600 * 1.25 =
    // 750.
    const QByteArray loaded = "loadExposureLatitudeVecSExp() -> loaded \"" + picture.toUtf8() + "\" 750x500"; // short side raised to 500
    // The console goes into the program's start-up log once logging runs.
    QByteArray log;
    // Also stops when the program ends early, instead of waiting out the time limit.
    while (!log.contains(loaded) && clock.elapsed() < 30000 && process.state() == QProcess::Running) {
        process.waitForReadyRead(200);
        output += process.readAll();
        QFile file(userFolder() + "startup.log");
        // The file is read whole on each round, so log is rebuilt rather than appended to.
        if (file.open(QIODevice::ReadOnly))
            log = output + file.readAll();
    }
    // Not an ASSERT, so that the program is still terminated in the normal way after a miss.
    EXPECT_TRUE(log.contains(loaded)) << log.toStdString();
    // The picture opens while the window is built; the termination handler
    // runs once the event loop has started.
    while (!output.contains("Startup-Time:") && clock.elapsed() < 30000) {
        process.waitForReadyRead(200);
        output += process.readAll();
    }
    QThread::msleep(300);
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(20000));
    output += process.readAll();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << output.toStdString();
}
