// A stand-in for another program: a small shell script that writes the
// arguments it was started with (NUL-separated) next to itself, so a test
// can check exactly what a started program received.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QThread>

namespace TestSupport {

class RecordingProgram
{
public:
    // Writes the script "<folder>/<name>" (executable) that records into
    // "<folder>/<name>.argv".
    RecordingProgram(const QString& folder, const QString& name = QStringLiteral("record-argv"))
        : m_Path(folder + QLatin1Char('/') + name), m_Record(m_Path + QStringLiteral(".argv"))
    {
        QFile script(m_Path);
        if (!script.open(QIODevice::WriteOnly))
            return;
        script.write("#!/bin/sh\n"
                     "out=\"$0.argv\"\n"
                     "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$out.part\" && mv \"$out.part\" \"$out\"\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString path() const { return m_Path; }
    bool ran() const { return QFile::exists(m_Record); }
    // The recorded arguments; waits up to timeoutMs for the program to run
    // (ran() tells whether it did).
    QStringList arguments(int timeoutMs = 10000) const
    {
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(m_Record) && clock.elapsed() < timeoutMs)
            QThread::msleep(20);
        QFile f(m_Record);
        if (!f.open(QIODevice::ReadOnly))
            return QStringList();
        QStringList args;
        for (const QByteArray& a : f.readAll().split('\0'))
            args << QString::fromUtf8(a);
        args.removeLast(); // after the last NUL
        return args;
    }
    void reset() const { QFile::remove(m_Record); }

private:
    QString m_Path;
    QString m_Record;
};

} // namespace TestSupport
