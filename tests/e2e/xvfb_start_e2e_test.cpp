// The program on a real X server (Xvfb) rather than the offscreen platform:
// it opens a photo, shows it with the first preset applied, and ends cleanly.
#include "gui_test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral(LUMETRA_BUILD_DIR "/bin/ColorLumetra");

class XvfbRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            GTEST_SKIP() << "Xvfb is not installed (package xvfb)";
        ASSERT_TRUE(home.isValid());
        // A display number of our own, free of other test runs on the machine.
        for (int n = 200 + static_cast<int>(::getpid() % 500); n < 1200; ++n)
            if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
                !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) {
                display = n;
                break;
            }
        ASSERT_GT(display, 0);
        server.start(xvfb, {QStringLiteral(":%1").arg(display), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"});
        ASSERT_TRUE(server.waitForStarted(10000));
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)) && clock.elapsed() < 10000)
            QThread::msleep(50);
        ASSERT_TRUE(QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display))) << "Xvfb did not come up";
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            if (!server.waitForFinished(5000))
                server.kill();
        }
    }

    QTemporaryDir home;
    QProcess server;
    QProcess program;
    int display = 0;
};

} // namespace

TEST_F(XvfbRun, OpensAPhotoOnAnXServerAndEndsCleanly)
{
    const QString photo = home.path() + "/photo.jpg";
    ASSERT_EQ(QProcess::execute("convert", {"rose:", "-resize", "900x600", photo}), 0) << "ImageMagick is needed";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("DISPLAY", QStringLiteral(":%1").arg(display));
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("LUMETRA_SPLASH_DELAY_MS", "0");
    env.insert("LANG", "de_DE.UTF-8");
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(kProgram, {photo});
    ASSERT_TRUE(program.waitForStarted(10000));

    QElapsedTimer clock;
    clock.start();
    const QByteArray loaded = "loadExposureLatitudeVecSExp() -> loaded \"" + photo.toUtf8() + "\"";
    QByteArray output;
    QByteArray log;
    while ((!log.contains(loaded) || !log.contains("Startup-Time:")) && clock.elapsed() < 30000 &&
           program.state() == QProcess::Running) {
        program.waitForReadyRead(200);
        output += program.readAll();
        QFile file(home.path() + "/Zarod Lumetra 6 Pro/startup.log");
        if (file.open(QIODevice::ReadOnly))
            log = output + file.readAll();
    }
    ASSERT_EQ(program.state(), QProcess::Running) << output.toStdString();
    EXPECT_TRUE(log.contains(loaded)) << log.toStdString();
    EXPECT_TRUE(log.contains("Startup-Time:")) << log.toStdString();

    // Let the window and the preset tiles draw on the server for a moment.
    QThread::msleep(500);
    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(20000));
    output += program.readAll();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << output.toStdString();
}
