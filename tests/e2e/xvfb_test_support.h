// The program on a real X server (Xvfb) of its own: a fixture that starts the
// server on a display it picks itself, a home folder per test, and helpers to start the
// program there, wait for lines of its console and start-up log, look for
// its windows with xdotool and end it with SIGTERM.
#pragma once

#include "gui_test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <string>
#include <unistd.h>

namespace TestSupport {

inline const QString kProgram = QStringLiteral(LUMETRA_BUILD_DIR "/bin/ColorLumetra");

class XvfbRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            GTEST_SKIP() << "Xvfb is not installed (package xvfb)";
        ASSERT_TRUE(home.isValid());
        // The server picks a free display itself and reports its number
        // (-displayfd): looking for a free number first and starting the
        // server after it lets two tests started at once share one display.
        server.setProcessChannelMode(QProcess::SeparateChannels);
        server.start(xvfb, {"-displayfd", "1", "-screen", "0", screenSize, "-nolisten", "tcp"});
        ASSERT_TRUE(server.waitForStarted(10000));
        QByteArray reported;
        QElapsedTimer clock;
        clock.start();
        while (!reported.contains('\n') && clock.elapsed() < 20000 && server.state() == QProcess::Running) {
            server.waitForReadyRead(100);
            reported += server.readAllStandardOutput();
        }
        ASSERT_TRUE(reported.contains('\n'))
            << "Xvfb reported no display within 20 s: " << server.readAllStandardError().toStdString();
        bool number = false;
        display = reported.trimmed().toInt(&number);
        ASSERT_TRUE(number) << "Xvfb reported no display number: " << reported.toStdString();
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

    // Starts the program with its console merged into one channel.
    void start(const QStringList& arguments, const QString& workingFolder = QString())
    {
        output.clear();
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        if (!workingFolder.isEmpty())
            program.setWorkingDirectory(workingFolder);
        program.start(kProgram, arguments);
        ASSERT_TRUE(program.waitForStarted(10000));
    }

    // The console so far followed by the start-up log, which holds what the
    // program printed while it was starting.
    QByteArray consoleAndLog()
    {
        output += program.readAll();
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
            program.waitForReadyRead(200);
        }
    }

    // For failure messages: what the program printed, and whether it is
    // still running or how it ended.
    std::string programReport()
    {
        std::string state;
        if (program.state() == QProcess::Running)
            state = "the program is still running";
        else if (program.exitStatus() == QProcess::CrashExit)
            state = "the program crashed";
        else
            state = "the program ended with exit code " + std::to_string(program.exitCode());
        return state + "; it printed:\n" + consoleAndLog().toStdString();
    }

    // Runs an X tool (xdotool, import) against the test's server.
    QByteArray tool(const QString& exe, const QStringList& arguments)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(exe, arguments);
        p.waitForFinished(20000);
        return p.readAllStandardOutput();
    }

    // Whether a visible window whose title is exactly `title` shows within
    // the timeout. Skips the test when xdotool is missing.
    bool windowShows(const QString& title, int timeoutMs = 20000)
    {
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool.isEmpty()) {
            ADD_FAILURE() << "xdotool is not installed (package xdotool)";
            return false;
        }
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (!tool(xdotool, {"search", "--onlyvisible", "--name", "^" + QRegularExpression::escape(title) + "$"})
                     .trimmed()
                     .isEmpty())
                return true;
            QThread::msleep(200);
        }
        return false;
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
    QTemporaryDir home;
    QProcess server;
    QProcess program;
    QProcessEnvironment env;
    QByteArray output;
    int display = -1;
};

} // namespace TestSupport
