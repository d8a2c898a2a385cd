// A folder on a small FAT file system, as on a camera's memory card: its
// names ignore case. The file system is made in an image file and mounted in
// user space (dosfstools and fusefat), so no kernel driver or loop device is
// needed; where that cannot be done, Path() is empty and Reason() says why.
#pragma once

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

class CFatFolder
{
public:
    CFatFolder()
    {
        const QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.vfat"),
                                                            {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        const QString fuse = QStandardPaths::findExecutable(QStringLiteral("fusefat"));
        m_sUnmount = QStandardPaths::findExecutable(QStringLiteral("fusermount"));
        if (mkfs.isEmpty() || fuse.isEmpty() || m_sUnmount.isEmpty()) {
            m_sReason = QStringLiteral("mkfs.vfat (dosfstools), fusefat and fusermount are needed");
            return;
        }
        if (!QFile::exists(QStringLiteral("/dev/fuse"))) {
            m_sReason = QStringLiteral("this machine has no /dev/fuse");
            return;
        }
        const QString image = m_Dir.filePath(QStringLiteral("card.img"));
        const QString mountPoint = m_Dir.filePath(QStringLiteral("card"));
        QFile file(image);
        if (!m_Dir.isValid() || !QDir().mkpath(mountPoint) || !file.open(QIODevice::WriteOnly)
            || !file.resize(32 * 1024 * 1024)) {
            m_sReason = QStringLiteral("no room for the file system's image");
            return;
        }
        file.close();
        if (!run(mkfs, {image})) {
            m_sReason = QStringLiteral("mkfs.vfat failed: ") + m_sOutput;
            return;
        }
        if (!run(fuse, {QStringLiteral("-o"), QStringLiteral("rw+"), image, mountPoint})) {
            m_sReason = QStringLiteral("fusefat could not mount: ") + m_sOutput;
            return;
        }
        m_sPath = mountPoint;
    }
    ~CFatFolder()
    {
        // Lazily when a file there is still open: the mount never outlives
        // the test.
        if (!m_sPath.isEmpty() && !run(m_sUnmount, {QStringLiteral("-u"), m_sPath}))
            run(m_sUnmount, {QStringLiteral("-uz"), m_sPath});
    }
    CFatFolder(const CFatFolder&) = delete;
    CFatFolder& operator=(const CFatFolder&) = delete;

    // The mounted folder; empty when it could not be had.
    const QString& Path() const { return m_sPath; }
    const QString& Reason() const { return m_sReason; }

private:
    bool run(const QString& program, const QStringList& args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        const bool ended = p.waitForFinished(60000);
        m_sOutput = QString::fromLocal8Bit(p.readAll()).trimmed();
        return ended && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QTemporaryDir m_Dir;
    QString m_sPath;
    QString m_sReason;
    QString m_sUnmount;
    QString m_sOutput;
};
