// A home folder of its own for each test, so the options file of one test
// never reaches another, and the run of a small Python client.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class ScopedHome
{
public:
    ScopedHome() : m_old(qgetenv("HOME")) { qputenv("HOME", m_dir.path().toUtf8()); }
    ~ScopedHome() { qputenv("HOME", m_old); }
    QString DataFolder() const { return m_dir.path() + QStringLiteral("/Zarod Lumetra 6 Pro/"); }
    void WriteDataFile(const QString& name, const QByteArray& content) const
    {
        QDir().mkpath(DataFolder());
        QFile file(DataFolder() + name);
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

// Runs a Python script with arguments; its standard output, or the failure
// text with a marker at the front.
inline QString RunPython(const QString& script, const QStringList& arguments)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return QStringLiteral("FAILED: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput());
}
