#include "Helper_Path.h"

#include "userfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace Helper {

namespace {

// The path with every link of its existing part resolved, so that a folder
// reached through a link compares equal to its target; the part that does
// not exist yet is appended as it is.
QString ResolvedPath(const QString& path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    while (!QFileInfo::exists(existing) && existing != QLatin1String("/")) {
        rest = QLatin1Char('/') + QFileInfo(existing).fileName() + rest;
        existing = QFileInfo(existing).absolutePath();
    }
    QString resolved = QFileInfo(existing).canonicalFilePath();
    if (resolved == QLatin1String("/"))
        resolved.clear();
    return resolved + rest;
}

} // namespace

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

    // A folder copied into itself or a folder inside it would find its own
    // copy among its entries and grow without end: refused, as cp does.
    const QString from = sourceInfo.canonicalFilePath();
    const QString to = ResolvedPath(destination);
    if (to == from || to.startsWith(from + QLatin1Char('/')))
        return false;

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
