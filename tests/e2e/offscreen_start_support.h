// The program started offscreen in a home folder of its own, as a user's
// start with a file on the command line, and ended the way the desktop ends
// it: a termination request (SIGTERM).
#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <csignal>

namespace E2E {

// Starts the program; false when it could not be started.
inline bool LaunchOffscreen(QProcess& process, const QString& home, const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LUMETRA_SPLASH_DELAY_MS", "0");
    env.insert("LUMETRA_FORCE_CPU", "1");
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(LUMETRA_BUILD_DIR "/bin/ColorLumetra"), arguments);
    return process.waitForStarted(10000);
}

// Starts the program and waits until its window runs ("Startup-Time:");
// false, with the output so far in output, when it did not come up.
inline bool StartOffscreen(QProcess& process, const QString& home, const QStringList& arguments, QByteArray& output)
{
    if (!LaunchOffscreen(process, home, arguments))
        return false;
    QElapsedTimer clock;
    clock.start();
    while (!output.contains("Startup-Time:") && clock.elapsed() < 60000 && process.state() == QProcess::Running) {
        process.waitForReadyRead(200);
        output += process.readAll();
    }
    return output.contains("Startup-Time:");
}

// The termination request a little after the start settled; true when the
// program ended within 30 seconds.
inline bool Terminate(QProcess& process)
{
    QThread::msleep(300);
    ::kill(pid_t(process.processId()), SIGTERM);
    return process.waitForFinished(30000);
}

} // namespace E2E
