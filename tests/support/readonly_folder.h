// Makes a folder refuse writes, also for root (the tests run as root in
// CI): the permissions go to read-only and, where the file system allows,
// the folder is made immutable. Usable() tells whether it really refuses.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <unistd.h>

namespace TestSupport {

class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(QString path) : m_Path(std::move(path))
    {
        QFile::setPermissions(m_Path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
        if (geteuid() == 0)
            m_bImmutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_Path}) == 0;
    }
    ~ReadOnlyFolder() { Release(); }
    void Release()
    {
        if (m_bImmutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_Path});
        m_bImmutable = false;
        QFile::setPermissions(m_Path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                                          | QFile::WriteUser | QFile::ExeUser);
    }
    // True when a file cannot be created in the folder.
    bool Usable() const
    {
        QFile probe(m_Path + QStringLiteral("/.probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            return false;
        }
        return true;
    }

private:
    QString m_Path;
    bool m_bImmutable = false;
};

} // namespace TestSupport
