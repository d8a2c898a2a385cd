// The program on a real X server (Xvfb) rather than the offscreen platform:
// it opens a photo, shows it with the first preset applied, and ends cleanly;
// the zoom keys and fit change the picture on the screen.
#include "gui_test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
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

namespace {

// Where the red test picture is on the screen and how large: the rectangle
// around the longest horizontal run of pure red pixels. The preset tiles
// beside the preview show the same red picture, but smaller.
QRect redBox(const QImage& shot)
{
    auto red = [&](int x, int y) {
        const QRgb c = shot.pixel(x, y);
        return qRed(c) > 200 && qGreen(c) < 40 && qBlue(c) < 40;
    };
    QRect run;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width();) {
            if (!red(x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < shot.width() && red(end, y))
                ++end;
            if (end - x > run.width())
                run = QRect(x, y, end - x, 1);
            x = end;
        }
    if (run.isEmpty())
        return {};
    const int cx = run.center().x();
    int top = run.top(), bottom = run.top();
    while (top > 0 && red(cx, top - 1))
        --top;
    while (bottom + 1 < shot.height() && red(cx, bottom + 1))
        ++bottom;
    return QRect(run.left(), top, run.width(), bottom - top + 1);
}

} // namespace

TEST_F(XvfbRun, ZoomKeysAndFitChangeThePictureOnTheScreen)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        GTEST_SKIP() << "xdotool is not installed (package xdotool)";
    // Pure red, larger than the view: the first picture is fitted into it.
    const QString photo = home.path() + "/rot.png";
    ASSERT_EQ(QProcess::execute("convert", {"-size", "1800x1200", "xc:red", photo}), 0) << "ImageMagick is needed";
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

    auto tool = [&](const QString& exe, const QStringList& args) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(exe, args);
        p.waitForFinished(20000);
        return p.readAllStandardOutput();
    };
    auto screenshot = [&] {
        QImage shot;
        for (int attempt = 0; attempt < 5 && shot.isNull(); ++attempt)
            shot = QImage::fromData(tool(QStringLiteral("import"), {"-window", "root", "png:-"}), "PNG");
        return shot;
    };
    // Waits until the red picture on the screen differs from `before` (or,
    // with an empty `before`, until it appears) and stays put between two
    // looks, so a repaint in progress is not measured.
    auto waitForBox = [&](const QRect& before) {
        QElapsedTimer clock;
        clock.start();
        QRect previous, box;
        do {
            QThread::msleep(150);
            previous = box;
            box = redBox(screenshot());
        } while ((box.isEmpty() || box == before || box != previous) && clock.elapsed() < 15000);
        return box;
    };

    const QRect fitted = waitForBox(QRect());
    ASSERT_FALSE(fitted.isEmpty()) << program.readAll().toStdString();
    // Fitted, not the smallest zoom: the picture fills most of the view's
    // limiting side and is shown whole, in its own proportions.
    EXPECT_GT(std::max(fitted.width() / 1600.0, fitted.height() / 1000.0), 0.3) << fitted.width() << "x" << fitted.height();
    EXPECT_NEAR(double(fitted.width()) / fitted.height(), 1.5, 0.02);

    const QByteArray window = tool(xdotool, {"search", "--sync", "--onlyvisible", "--class", "ColorLumetra"})
                                  .split('\n')
                                  .first();
    ASSERT_FALSE(window.isEmpty());
    tool(xdotool, {"windowfocus", "--sync", QString::fromLatin1(window)});

    tool(xdotool, {"key", "minus"});
    const QRect out1 = waitForBox(fitted);
    EXPECT_LT(out1.width(), fitted.width());
    tool(xdotool, {"key", "minus"});
    const QRect out2 = waitForBox(out1);
    EXPECT_LT(out2.width(), out1.width());
    // One step up lands on the same zoom as one step down from there.
    tool(xdotool, {"key", "plus"});
    const QRect in1 = waitForBox(out2);
    EXPECT_EQ(in1.size(), out1.size());
    // Fit brings back the first picture exactly.
    tool(xdotool, {"key", "f"});
    const QRect back = waitForBox(in1);
    EXPECT_EQ(back, fitted);

    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 0);
}
