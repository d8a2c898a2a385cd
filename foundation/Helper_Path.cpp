#include "Helper_Path.h"

#include "userfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace Helper {

bool CopyPath(const QString& source, const QString& destination, bool overwrite, bool createParents)
{
    if (source.isEmpty() || destination.isEmpty())
        return false;
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists())
        return false;

    if (!sourceInfo.isDir()) {
        if (QFileInfo::exists(destination)) {
            if (!overwrite)
                return true;
            return QFile::remove(destination) && QFile::copy(source, destination);
        }
        return QFile::copy(source, destination);
    }

    const QFileInfo destinationInfo(destination);
    if (createParents && !destinationInfo.exists()) {
        // Only the parent path: the folder itself is made below, as without
        // the flag.
        QDir().mkpath(destinationInfo.absolutePath());
    }
    if (!QFileInfo(destination).isDir()) {
        QDir parent = QFileInfo(destination).absoluteDir();
        if (!parent.exists() || !parent.mkdir(QFileInfo(destination).fileName()))
            return false;
    }

    const QDir sourceDir(source);
    const QStringList entries =
        sourceDir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Unsorted);
    for (const QString& name : entries) {
        if (!CopyPath(source + "/" + name, destination + "/" + name, overwrite, createParents))
            return false;
    }
    return true;
}

QString GetAppDataPath()
{
    return Platform::homeFolder();
}

void CSleep::msleep(unsigned long milliseconds)
{
    QThread::msleep(milliseconds);
}

} // namespace Helper
