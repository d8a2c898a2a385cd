// Starts the real program as the filter plug-in does: with the path of its
// hand-over file as the only argument.
#include "gui_test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <csignal>

namespace {

const QString kProgram = QStringLiteral(LUMETRA_BUILD_DIR "/bin/ColorLumetra");

QByteArray element(const char* name, const QString& text)
{
    // Escaping keeps the XML well-formed when a path holds markup characters: "A&B" is written as
    // "A&amp;B".
    return QByteArray("<") + name + ">" + text.toHtmlEscaped().toUtf8() + "</" + name + ">\r\n";
}

} // namespace

TEST(HandOverRun, AFilterHandOverOpensTheHostsPictureAndEndingWithoutHandBackWritesNothing)
{
    // Declared before the process, so it is destroyed after it: if an assertion returns early,
    // QProcess first kills the child, and only then is its home folder removed.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString exchange = home.path() + "/colorlumetrafilter-1000";
    ASSERT_TRUE(QDir().mkpath(exchange));
    const QString picture = exchange + "/ColorLumetra.ppm";
    ASSERT_EQ(QProcess::execute("convert", {"-size", "600x520", "gradient:red-blue", "-depth", "16", picture}), 0)
        << "ImageMagick convert is needed";
    const QString lif = exchange + "/Data.lif";
    QFile f(lif);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Import and export share one folder, so a handed-back result would appear beside the host's
    // picture, under the name checked at the end.
    f.write("<?xml version=\"1.0\"?>\r\n<General>\r\n" + element("SourceApplication", "HostEditor") +
            element("PluginType", "FILTER") + element("ImageCount", "1") + element("ImportPath", exchange) +
            element("SourcePath", "NA") + "<ImageList>\r\n" + element("Image0000", "ColorLumetra.ppm") +
            "</ImageList>\r\n" + element("ExportPath", exchange) + element("ExportImage", "ColorLumetra_Processed.ppm") +
            "</General>\r\n");
    // Flushes QFile's buffer; without it the program could read an incomplete hand-over file.
    f.close();

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LUMETRA_SPLASH_DELAY_MS", "0");
    process.setProcessEnvironment(env);
    // Joins standard error to standard output, so the marker awaited below is found on whichever
    // stream it comes.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(kProgram, {lif});
    ASSERT_TRUE(process.waitForStarted(10000));

    // The console goes into the start-up log while the window is built.
    const QByteArray loaded = "loadExposureLatitudeVecSExp() -> loaded \"" + picture.toUtf8() + "\" 600x520";
    QByteArray output, log;
    QElapsedTimer clock;
    clock.start();
    // Ends at the marker, after 30 seconds or when the program exits. Output accumulates, so a
    // marker split between two reads is still found, and the 200 ms waits keep the other two
    // conditions checked.
    while (!output.contains("Startup-Time:") && clock.elapsed() < 30000 && process.state() == QProcess::Running) {
        process.waitForReadyRead(200);
        output += process.readAll();
    }
    // If the log cannot be opened, `log` stays empty and the three expectations below fail.
    QFile logFile(home.path() + "/Zarod Lumetra 6 Pro/startup.log");
    if (logFile.open(QIODevice::ReadOnly))
        log = logFile.readAll();
    EXPECT_TRUE(log.contains("PluginType: FILTER")) << log.toStdString();
    EXPECT_TRUE(log.contains(loaded)) << log.toStdString();
    EXPECT_TRUE(log.contains("Set ImportApplication: HostEditor"));

    // Ending the program without handing back leaves no result for the
    // plug-in, which then reports the failure to its host.
    QThread::msleep(300);
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(20000));
    // A process killed by SIGTERM's default action would count as CrashExit, so NormalExit shows
    // that the program caught the signal and ended itself.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_FALSE(QFile::exists(exchange + "/ColorLumetra_Processed.ppm"));
    EXPECT_TRUE(QFile::exists(picture)) << "the host's picture is not the program's to delete";
}
