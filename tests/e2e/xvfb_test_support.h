// The program on a real X server (Xvfb) of its own: a fixture that starts the
// server on a display no other server shares, a home folder per test, and helpers to start the
// program there, wait for lines of its console and start-up log, look for
// its windows with xdotool and end it with SIGTERM.
#pragma once

#include "gui_test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace TestSupport {

inline const QString kProgram = QStringLiteral(LUMETRA_BUILD_DIR "/bin/ColorLumetra");

// Where the red test picture is on the screen and how large: the rectangle
// around the longest horizontal run of pure red pixels. The preset tiles
// beside the preview show the same red picture, but smaller.
inline QRect redBox(const QImage& shot)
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

class XvfbRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            GTEST_SKIP() << "Xvfb is not installed (package xvfb)";
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(startServer(xvfb)) << serverReport;
        env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("DISPLAY", QStringLiteral(":%1").arg(display));
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("LUMETRA_SPLASH_DELAY_MS", "0");
        env.insert("LANG", "de_DE.UTF-8");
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

    // Starts the program with its console merged into one channel; through
    // `launcher` (a command that executes the program in its own process,
    // such as setpriv) when one is set.
    void start(const QStringList& arguments, const QString& workingFolder = QString())
    {
        output.clear();
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        if (!workingFolder.isEmpty())
            program.setWorkingDirectory(workingFolder);
        if (launcher.isEmpty())
            program.start(executable, arguments);
        else
            program.start(launcher.front(), launcher.mid(1) + QStringList{executable} + arguments);
        ASSERT_TRUE(program.waitForStarted(10000));
    }

    // Reads what the program printed so far and notices its end. A test
    // that waits must keep doing this: QProcess reads the program's pipe
    // only when asked, and a program whose pipe is full stops at its next
    // line.
    void drainProgram()
    {
        if (program.state() != QProcess::NotRunning)
            program.waitForReadyRead(0);
        output += program.readAll();
    }

    // Waits about `ms` milliseconds while serving the program's console.
    void pause(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        for (qint64 left = ms; left > 0; left = ms - clock.elapsed()) {
            if (program.state() == QProcess::NotRunning || !program.waitForReadyRead(int(std::min<qint64>(left, 50))))
                QThread::msleep(ulong(std::min<qint64>(left, 50)));
            output += program.readAll();
        }
    }

    // The console so far followed by the start-up log, which holds what the
    // program printed while it was starting.
    QByteArray consoleAndLog()
    {
        drainProgram();
        QFile file(home.path() + "/Zarod Lumetra 6 Pro/startup.log");
        return file.open(QIODevice::ReadOnly) ? output + file.readAll() : output;
    }

    // Waits until every text is in the console or the log (false after the
    // timeout or when the program ended).
    bool waitFor(const QByteArrayList& texts, int timeoutMs = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const QByteArray all = consoleAndLog();
            if (std::all_of(texts.begin(), texts.end(), [&all](const QByteArray& t) { return all.contains(t); }))
                return true;
            if (clock.elapsed() > timeoutMs || program.state() != QProcess::Running)
                return false;
            pause(200);
        }
    }

    // Starts the server on a display of its own. Xvfb's -displayfd picks a
    // number without its lock file and takes over the socket file of a
    // server that already has the number, so two tests started together
    // could end up on one display. Instead the server gets a random number
    // far above those that servers picking the lowest free one use, and its
    // lock file decides: a server that finds the number taken ends, and the
    // next number is tried. It listens on its socket file only (-nolisten
    // local), so a client cannot reach another server under the same number
    // through the abstract socket, which X clients try first. Nor does it
    // start over when its last client leaves (-noreset): a program that
    // connects while the server starts over after a short tool call is
    // refused.
    bool startServer(const QString& xvfb)
    {
        server.setProcessChannelMode(QProcess::MergedChannels);
        for (int attempt = 0; attempt < 20; ++attempt) {
            display = 1000 + int(QRandomGenerator::global()->bounded(30000));
            server.start(xvfb, {QStringLiteral(":%1").arg(display), "-screen", "0", screenSize, "-nolisten", "tcp",
                                "-nolisten", "local", "-noreset"});
            if (!server.waitForStarted(10000))
                continue;
            if (serverAnswers(20000) && !abstractSocketTaken())
                return true;
            serverReport = "Xvfb on :" + std::to_string(display) + ": " + server.readAll().toStdString();
            server.kill();
            server.waitForFinished(5000);
        }
        return false;
    }

    // Whether the server answers an X client's opening request (byte order,
    // protocol 11.0, no authorisation) with success on its socket file within
    // the time; false as soon as the server ends.
    bool serverAnswers(int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs && server.state() == QProcess::Running) {
            QLocalSocket socket;
            socket.connectToServer(QStringLiteral("/tmp/.X11-unix/X%1").arg(display));
            if (socket.waitForConnected(1000)) {
                const char opening[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
                socket.write(opening, sizeof opening);
                socket.waitForBytesWritten(1000);
                while (socket.bytesAvailable() < 1 && clock.elapsed() < timeoutMs &&
                       socket.state() == QLocalSocket::ConnectedState)
                    socket.waitForReadyRead(200);
                if (socket.bytesAvailable() > 0)
                    return socket.read(1) == QByteArray(1, 1);
            }
            server.waitForFinished(50);
        }
        return false;
    }

    // Whether some other server listens on the abstract socket of our number.
    bool abstractSocketTaken() const
    {
        const QByteArray name = "/tmp/.X11-unix/X" + QByteArray::number(display);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            return false;
        const bool taken =
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), socklen_t(sizeof(sa_family_t) + 1 + name.size())) == 0;
        ::close(fd);
        return taken;
    }

    // For failure messages: what the program printed, and whether it is
    // still running or how it ended.
    std::string programReport()
    {
        if (program.state() != QProcess::NotRunning)
            program.waitForFinished(200);
        drainProgram();
        std::string state;
        if (program.state() == QProcess::Running)
            state = "the program is still running";
        else if (program.exitStatus() == QProcess::CrashExit)
            state = "the program crashed";
        else
            state = "the program ended with exit code " + std::to_string(program.exitCode());
        return state + "; it printed:\n" + consoleAndLog().toStdString();
    }

    // Runs an X tool (xdotool, import) against the test's server, serving
    // the program's console meanwhile.
    QByteArray tool(const QString& exe, const QStringList& arguments)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(exe, arguments);
        QElapsedTimer clock;
        clock.start();
        while (!p.waitForFinished(50) && p.state() != QProcess::NotRunning && clock.elapsed() < 20000)
            drainProgram();
        return p.readAllStandardOutput();
    }

    // Whether a visible window whose title is exactly `title` shows within
    // the timeout. Skips the test when xdotool is missing.
    bool windowShows(const QString& title, int timeoutMs = 20000) { return windowIsShown(title, true, timeoutMs); }
    // Whether it is gone within the timeout.
    bool windowGoes(const QString& title, int timeoutMs = 10000) { return windowIsShown(title, false, timeoutMs); }
    bool windowIsShown(const QString& title, bool shown, int timeoutMs)
    {
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool.isEmpty()) {
            ADD_FAILURE() << "xdotool is not installed (package xdotool)";
            return false;
        }
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            const bool found =
                !tool(xdotool, {"search", "--onlyvisible", "--name", "^" + QRegularExpression::escape(title) + "$"})
                     .trimmed()
                     .isEmpty();
            if (found == shown)
                return true;
            pause(200);
        }
        return false;
    }

    // The whole screen as the user sees it; null when ImageMagick's import
    // cannot take it.
    QImage screenshot()
    {
        QImage shot;
        for (int attempt = 0; attempt < 5 && shot.isNull(); ++attempt)
            shot = QImage::fromData(tool(QStringLiteral("import"), {"-window", "root", "png:-"}), "PNG");
        return shot;
    }

    // Waits until the red picture on the screen differs from `before` (or,
    // with an empty `before`, until it appears) and stays put between two
    // looks, so a repaint in progress is not measured.
    QRect waitForRedBox(const QRect& before, int timeoutMs = 15000)
    {
        QElapsedTimer clock;
        clock.start();
        QRect previous, box;
        do {
            pause(150);
            previous = box;
            box = redBox(screenshot());
        } while ((box.isEmpty() || box == before || box != previous) && clock.elapsed() < timeoutMs);
        return box;
    }

    // The program's peak resident memory in kilobytes so far.
    qint64 peakMemoryKb() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(program.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong();
        return -1;
    }

    // Sends SIGTERM and waits for the end; true when the program ended
    // normally with exit code 0 within the time.
    bool terminate(int timeoutMs = 20000)
    {
        ::kill(pid_t(program.processId()), SIGTERM);
        if (!program.waitForFinished(timeoutMs))
            return false;
        output += program.readAll();
        return program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
    }

    // Width x height x depth of the server's screen; a fixture may set it in
    // its constructor.
    QString screenSize = QStringLiteral("1600x1000x24");
    // The program that start() runs: the build's, or a copy of it.
    QString executable = kProgram;
    QStringList launcher;
    QTemporaryDir home;
    QProcess server;
    QProcess program;
    QProcessEnvironment env;
    QByteArray output;
    std::string serverReport;
    int display = -1;
};

} // namespace TestSupport
